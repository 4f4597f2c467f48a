// The wars off the map over scripted months: how they start, run and end, what they take from
// the map and what they send back, and their saved element.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LogEventXMLParser.h"
#include "infra/LocalizeManager.h"
#include "scenarios/ReinforcementFixture.h"
#include "scenarios/ScenarioXMLParser.h"
#include "support/TestSupport.h"
#include "units/ForeignWar.h"
#include "units/ForeignWarXMLParser.h"
#include "units/LandUnit.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

using forces_test::ReinforcementTest;
using test_support::LogContains;
using test_support::ScriptedRollsLeft;
using test_support::ScriptRolls;
using S = ForeignWarStatus;
using W = ForeignWarType;

// The tests share one route: AddWar puts a war in the scenario, EndTurn runs the monthly step on
// it with scripted dice, and Entries reads back what that step logged. The dice, the calendar and
// the log carry over from one EndTurn to the next within a test, so the order of the calls
// matters.
class ForeignWarTest : public ReinforcementTest {
 protected:
  // The segment object is kept because EndTurn runs this same one again for each month of a test.
  void SetUp() override {
    ReinforcementTest::SetUp();
    endOfTurn = SetSegment<EndOfTurnSegment>(GameSequence::ENDOFTURN, SideType::None);
  }

  // The scenario and the test hold the same object, so a test sees the step's changes through the
  // returned pointer. The status is written directly, without Prepare or Start, so the countdown
  // keeps its initial value; a test that needs the twelve months calls Prepare itself. Wars step
  // in the order they were added, which decides who takes the first scripted dice.
  std::shared_ptr<ForeignWar> AddWar(W type, S status = S::Peace) {
    auto war = std::make_shared<ForeignWar>(type);
    war->status = status;
    scenario->foreignWars.push_back(war);
    return war;
  }

  // One end of turn with the dice given: the wars take their step and the calendar moves on.
  void EndTurn(std::vector<int> rolls = {}) {
    ScriptRolls(std::move(rolls));
    // Set again on each call, since the calendar has moved on after the previous one and the wars
    // take their step only at the end of the turn.
    sequence->segmentNumber = GameSequence::ENDOFTURN;
    endOfTurn->PrepareRun();
    // A leftover die fails the test, so the length of the list also states how many rolls are
    // expected: one for a war at peace, two for one ongoing or in preparation, none for one that
    // has just started, just ended or is over.
    EXPECT_EQ(ScriptedRollsLeft(), 0u);
  }

  // Picks the war entries out of the common log in log order, so that sizes count war steps only.
  // The vector is built anew on each call and the log grows through the test, so a later call can
  // return more than an earlier one.
  static std::vector<std::shared_ptr<ForeignWarLogEvent>> Entries() {
    std::vector<std::shared_ptr<ForeignWarLogEvent>> entries;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<ForeignWarLogEvent>(entry)) entries.push_back(war);
    return entries;
  }

  // The unit carries the war it serves, so pass the same type as that of the war it is then added
  // to. It is handed out as a LandUnit and goes through AddLandUnit like an ordinary unit.
  static std::shared_ptr<LandUnit> Support(W war) {
    auto unit = std::make_shared<ForeignWarSupportUnit>();
    unit->foreignWarType = war;
    return unit;
  }

  std::shared_ptr<EndOfTurnSegment> endOfTurn;
};

TEST_F(ForeignWarTest, TheTurkoRussianWarReturnsToPeaceAndBreaksOutAgainInALaterJanuaryTheAmericanWarStaysOver) {
  sequence->year = 1806;
  sequence->month = 1;
  auto turkish = AddWar(W::TurkoRussian);
  auto american = AddWar(W::American);
  EndTurn({1, 1});  // both break out in January
  EXPECT_EQ(turkish->status, S::JustStarted);
  EXPECT_EQ(american->status, S::JustStarted);
  ASSERT_EQ(Entries().size(), 2u);
  EXPECT_TRUE(Entries()[0]->isMajor);
  EXPECT_EQ(Entries()[0]->dieRoll1, 1);
  // A war at peace rolls a single die, so the second stays at 0 in its entry.
  EXPECT_EQ(Entries()[0]->dieRoll2, 0);
  EndTurn();  // both become ongoing without a roll
  EXPECT_EQ(turkish->status, S::Ongoing);
  // An ongoing war rolls two dice, so four are needed here, and 6 + 6 reaches the 12 that ends
  // each of them.
  EndTurn({6, 6, 6, 6});  // both end
  EXPECT_EQ(turkish->status, S::JustEnded);
  EXPECT_EQ(american->status, S::JustEnded);
  // No dice again: this step only settles the ended wars. The two part ways here, as peace lets a
  // war roll again while Over is final.
  EndTurn();
  EXPECT_EQ(turkish->status, S::Peace);
  EXPECT_EQ(american->status, S::Over);
  // Four ends of turn have passed since January, so the loop below runs from May to December. It
  // gives one die a month, which the Turko-Russian war uses up; the American war, being over,
  // rolls none. An unchanged count shows that those rolls leave no entry either.
  std::size_t logged = Entries().size();
  // Until the next January the peace die is rolled but counts for nothing.
  while (sequence->month != 1) EndTurn({1});
  EXPECT_EQ(Entries().size(), logged);
  EXPECT_EQ(turkish->status, S::Peace);
  // The same die of 1 that did nothing for eight months starts the war now, so the month alone
  // makes the difference.
  EndTurn({1});
  EXPECT_EQ(turkish->status, S::JustStarted);
  EXPECT_EQ(american->status, S::Over);
}

TEST_F(ForeignWarTest, APeaceRollOtherThanOneInJanuaryIsLoggedAsAMinorEntry) {
  sequence->year = 1806;
  sequence->month = 1;
  auto american = AddWar(W::American);
  EndTurn({4});
  EXPECT_EQ(american->status, S::Peace);
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_FALSE(Entries()[0]->isMajor);
  EXPECT_EQ(Entries()[0]->dieRoll1, 4);
  // The entry has its own view of the war, and a failed roll must leave it at peace there too.
  EXPECT_EQ(Entries()[0]->war->status, S::Peace);
}

TEST_F(ForeignWarTest, TheRussoSwedishWarRollsFromTheSixthTurnAfterTilsitWhateverTheMonth) {
  auto war = AddWar(W::RussoSwedish);
  EndTurn({1});
  EXPECT_EQ(war->status, S::Peace) << "no roll counts before Tilsit";
  // The value of the event is the turn on which it happened, and the war counts from it. The loop
  // below covers the differences 0 to 5, where a 1 neither starts the war nor is logged; the roll
  // after it is made at a difference of 6.
  scenario->events["GCG_TILSIT"] = std::to_string(sequence->AbsoluteTurn());
  for (int turn = 0; turn < 6; ++turn) EndTurn({1});
  EXPECT_EQ(war->status, S::Peace);
  EXPECT_TRUE(Entries().empty());
  EndTurn({3});  // the sixth turn after: counts, but a 3 starts nothing
  // The entry is what tells this turn from the six before it: the status is Peace in both cases,
  // but only a roll that counts is logged.
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(war->status, S::Peace);
  EndTurn({1});
  EXPECT_EQ(war->status, S::JustStarted);
}

// With nothing committed, 1 + 2 stays far below the 12 needed to start, so only the countdown
// acts. Eleven ends of turn take it from 12 to 1, and the twelfth brings it to 0 and ends the war
// without its ever having been ongoing.
TEST_F(ForeignWarTest, TheIrishRebellionNeverStartedEndsAtTheTwelfthEndOfTurnCountingItsOwnMonth) {
  auto irish = AddWar(W::IrishRebellion);
  irish->Prepare();
  EXPECT_EQ(irish->status, S::InPreparation);
  EXPECT_EQ(irish->remainingTurns, 12);
  for (int month = 1; month < 12; ++month) EndTurn({1, 2});
  EXPECT_EQ(irish->status, S::InPreparation);
  EXPECT_EQ(irish->remainingTurns, 1);
  EndTurn({1, 2});
  EXPECT_EQ(irish->status, S::JustEnded);
  EXPECT_EQ(irish->remainingTurns, 0);
  auto last = Entries().back();
  EXPECT_TRUE(last->isMajor);
  EXPECT_EQ(last->reason, "Log_ForeignWar_IrelandTime");
  // Two dice were rolled in this step as well, but the last entry reports that time has run out,
  // so it carries no die.
  EXPECT_EQ(last->dieRoll1, 0);
  EndTurn();
  EXPECT_EQ(irish->status, S::Over);
}

// The dice are worked out from the steps of the French stack, so the test holds whatever an
// infantry unit is worth. With 4 steps, for example, shortBy is 7: the dice 3 and 4 give 7 + 4 =
// 11 and fail, then 3 and 5 give 12 and start the rebellion.
TEST_F(ForeignWarTest, FrenchStepsAndTheBestFrenchLeaderStartTheRebellionWhichThenEndsOneEndOfTurnLater) {
  auto irish = AddWar(W::IrishRebellion);
  auto french = LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 2);
  irish->AddLandUnits(french);
  irish->AddLandUnits(LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 4));  // not French: no steps
  irish->Prepare();
  int frenchSteps = french->CombatSteps(false);
  // At least one step keeps shortBy at 10 or less, so that the raised second die below is at most
  // 6.
  ASSERT_GT(frenchSteps, 0);
  // Two dice just short of 12 with the French steps: no start, the countdown runs.
  int shortBy = 12 - frenchSteps - 1;
  ASSERT_GE(shortBy, 2);
  ASSERT_LE(shortBy, 12);
  EndTurn({shortBy / 2, shortBy - shortBy / 2});
  EXPECT_EQ(irish->status, S::InPreparation);
  EXPECT_EQ(irish->remainingTurns, 11);
  EndTurn({shortBy / 2, shortBy - shortBy / 2 + 1});  // one more: it starts, and does not count down
  EXPECT_EQ(irish->status, S::JustStarted);
  EXPECT_EQ(irish->remainingTurns, 11);
  // Going from JustStarted to Ongoing costs no month either, so the rebellion runs on what the
  // preparation left of its twelve.
  EndTurn();
  EXPECT_EQ(irish->status, S::Ongoing);
  EXPECT_EQ(irish->remainingTurns, 11);
  // Once ongoing, the rebellion rolls no dice and just counts down: ten months take it from 11 to
  // 1, and the next end of turn ends it.
  for (int month = 0; month < 10; ++month) EndTurn();
  EXPECT_EQ(irish->status, S::Ongoing);
  EXPECT_EQ(irish->DisplayedStatus(), L::Str("ForeignWar_Ongoing") + " (1)");
  EndTurn();
  EXPECT_EQ(irish->status, S::JustEnded);
}

// Massena is there to show that leaders do not add up: any leadership of his on top of Napoleon's
// 3 would lift the first roll from 11 to 12 and start the rebellion a month early.
TEST_F(ForeignWarTest, OnlyTheBestFrenchLeaderAddsHisPrintedLeadershipToTheStartRoll) {
  auto irish = AddWar(W::IrishRebellion);
  auto massena = std::make_shared<Leader>(LeaderName::Massena);
  auto napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
  ASSERT_EQ(napoleon->nationType(), NationType::FR);
  ASSERT_EQ(napoleon->PrintedLeaderShip(), 3);
  irish->AddLandUnit(massena);
  irish->AddLandUnit(napoleon);
  irish->Prepare();
  EndTurn({4, 4});  // 8 + 3 = 11
  EXPECT_EQ(irish->status, S::InPreparation);
  EndTurn({4, 5});  // 9 + 3 = 12
  EXPECT_EQ(irish->status, S::JustStarted);
}

// Each support unit is worth 1 on the end roll and is used up by it, whether or not the war ends.
// The Russian infantry adds nothing to the roll and stays committed, which is why the count comes
// back to 2 both times.
TEST_F(ForeignWarTest, ThreeSupportUnitsAddToOneEndRollOnly) {
  auto war = AddWar(W::TurkoRussian, S::Ongoing);
  for (int i = 0; i < 3; ++i) war->AddLandUnit(Support(W::TurkoRussian));
  war->AddLandUnits(LandUnit::BuildLandUnits(NationType::RU, LandUnitType::I, 2));
  EndTurn({4, 4});  // 8 + 3 = 11: not yet
  EXPECT_EQ(war->status, S::Ongoing);
  EXPECT_EQ(war->CommittedLandUnits()->Count(), 2) << "the support units served for that roll only";
  // The same dice are rolled again below with three new support units, so the bonus alone turns 9
  // into the 12 that ends the war.
  EndTurn({4, 5});  // 9 without support: still on
  EXPECT_EQ(war->status, S::Ongoing);
  war->AddLandUnit(Support(W::TurkoRussian));
  war->AddLandUnit(Support(W::TurkoRussian));
  war->AddLandUnit(Support(W::TurkoRussian));
  EndTurn({4, 5});  // 9 + 3 = 12
  EXPECT_EQ(war->status, S::JustEnded);
  EXPECT_EQ(war->CommittedLandUnits()->Count(), 2);
}

TEST_F(ForeignWarTest, EndRollModifiersOfEachWar) {
  struct Case {
    const char* name;
    W type;
    std::vector<std::string> events;
    SideType sweden;
    int die1, die2;
    S expected;
  };
  // The base rule is a total of 12 or more. Tilsit and the invasion of Russia count 1 each for the
  // Turko-Russian war, so 4 + 6 + 2 = 12 ends it. The Swedish war ignores Tilsit, and in the
  // pro-French case both dice are still rolled although 1 + 2 could not end it.
  const std::vector<Case> cases = {
      {"plain 11 does not end", W::TurkoRussian, {}, SideType::Neutral, 5, 6, S::Ongoing},
      {"plain 12 ends", W::TurkoRussian, {}, SideType::Neutral, 6, 6, S::JustEnded},
      {"Tilsit adds 1", W::TurkoRussian, {"GCG_TILSIT"}, SideType::Neutral, 5, 6, S::JustEnded},
      {"Tilsit and the invasion of Russia add 2",
       W::TurkoRussian,
       {"GCG_TILSIT", Scenario::InvasionKey(NationType::RU)},
       SideType::Neutral,
       4,
       6,
       S::JustEnded},
      {"Tilsit does nothing for Sweden", W::RussoSwedish, {"GCG_TILSIT"}, SideType::Neutral, 5, 6, S::Ongoing},
      {"Sweden pro-French ends it whatever the dice", W::RussoSwedish, {}, SideType::ProFrench, 1, 2, S::JustEnded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scenario. A war left over from the case before would take dice meant for
    // the next, and an old event would add to its roll; Sweden's side is set again in each pass
    // for the same reason.
    scenario->foreignWars.clear();
    scenario->events.clear();
    for (const auto& key : c.events) scenario->events[key] = "1";
    GD::GetNation(NationType::Sw)->side = c.sweden;
    auto war = AddWar(c.type, S::Ongoing);
    EndTurn({c.die1, c.die2});
    EXPECT_EQ(war->status, c.expected);
  }
}

TEST_F(ForeignWarTest, ADoubleOneEscalatesOnlyTheAmericanWar) {
  auto american = AddWar(W::American, S::Ongoing);
  EndTurn({1, 1});
  EXPECT_EQ(american->escalation, 1);
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(Entries()[0]->reason, "ForeignWar_Escalation");
  EXPECT_FALSE(Entries()[0]->isMajor);
  EXPECT_EQ(Entries()[0]->Text(), L::Str("Log_ForeignWar_Ongoing") + " (" + L::Str("ForeignWar_Escalation") + ")");

  // The American war must go first, otherwise it would take the two dice meant for the
  // Turko-Russian one. The log is not emptied, hence the reads from its back below.
  scenario->foreignWars.clear();
  auto turkish = AddWar(W::TurkoRussian, S::Ongoing);
  EndTurn({1, 1});
  EXPECT_EQ(turkish->escalation, 0);
  EXPECT_EQ(Entries().back()->reason, "");
  EXPECT_EQ(Entries().back()->dieRoll2, 1);
}

// Sweden changes sides in the very step that ends the war, not a month later when the war settles.
TEST_F(ForeignWarTest, SwedenOnTheAntiFrenchSideTurnsNeutralWhenItsWarEnds) {
  auto sweden = GD::GetNation(NationType::Sw);
  sweden->side = SideType::AntiFrench;
  auto war = AddWar(W::RussoSwedish, S::Ongoing);
  EndTurn({6, 6});
  EXPECT_EQ(war->status, S::JustEnded);
  EXPECT_EQ(sweden->Side(), SideType::Neutral);
}

// JustStarted is the status to test with, because at the end of a turn it becomes Ongoing without
// any roll. That it stays shows that the segment is checked before anything else happens.
TEST_F(ForeignWarTest, OutsideTheEndOfTurnSegmentTheMonthlyStepChangesNothing) {
  auto war = AddWar(W::American, S::JustStarted);
  SetSegment<MovementSegment>(1570, SideType::ProFrench);
  war->UpdateStatus();
  EXPECT_EQ(war->status, S::JustStarted);
}

// The English and the French units come back in separate reinforcements, in the order in which
// they were committed here. The war keeps its own units, since the reinforcements are built from
// copies.
TEST_F(ForeignWarTest, UnitsComingBackGoToTheForcePoolWhereTheirSideHasNoPlaceThisMonth) {
  Major(NationType::EN, SideType::AntiFrench, {1, 0, 0, 1}, 3, 12, 12);
  auto irish = AddWar(W::IrishRebellion, S::JustEnded);
  irish->AddLandUnits(LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 3));
  irish->AddLandUnits(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 2));
  auto back = irish->ReinforcementAtEnd();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->stacks[0]->Count(), 3);
  EXPECT_EQ(back[0]->stacks[0]->First()->nationType(), NationType::EN);
  EXPECT_EQ(back[1]->stacks[0]->Count(), 2);
  EXPECT_EQ(back[1]->stacks[0]->First()->nationType(), NationType::FR);
  for (const auto& reinforcement : back) EXPECT_EQ(reinforcement->type, ReinforcementType::ForcePool);
  EXPECT_NE(back[0]->stacks[0]->First(), irish->CommittedLandUnits()->First()) << "copies, not the war's own";

  auto american = AddWar(W::American, S::JustEnded);
  american->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 2));
  auto ships = american->ReinforcementAtEnd();
  ASSERT_EQ(ships.size(), 1u);
  EXPECT_EQ(ships[0]->navalStacks[0]->Count(), 2);

  auto turkish = AddWar(W::TurkoRussian, S::JustEnded);
  turkish->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 1));
  EXPECT_TRUE(turkish->ReinforcementAtEnd().empty()) << "only the American war returns ships";
}

TEST_F(ForeignWarTest, RequiredUnitsFollowTheWarAndTheStateOfTheGame) {
  struct Case {
    W type;
    bool tilsit;
    int land, naval;
  };
  // Before Tilsit the Turko-Russian war asks for one land and one naval unit more than after it,
  // 13 and 1 against 12 and 0. A war of type None still gives stacks that can be counted, just
  // empty ones.
  for (const auto& c : std::vector<Case>{{W::IrishRebellion, false, 4, 0},
                                         {W::RussoSwedish, false, 12, 6},
                                         {W::TurkoRussian, false, 13, 1},
                                         {W::TurkoRussian, true, 12, 0},
                                         {W::American, false, 4, 4},
                                         {W::None, false, 0, 0}}) {
    SCOPED_TRACE(EnumName(c.type) + (c.tilsit ? " after Tilsit" : ""));
    scenario->events.clear();
    if (c.tilsit) scenario->events["GCG_TILSIT"] = "1";
    ForeignWar war(c.type);
    EXPECT_EQ(war.RequiredLandUnits()->Count(), c.land);
    EXPECT_EQ(war.RequiredNavalUnits()->Count(), c.naval);
  }
  // The last case of the loop left no events, so only the sides of Spain and Portugal differ from
  // the Russo-Swedish case above; they raise its land units from 12 to 15.
  GD::GetNation(NationType::SP)->side = SideType::ProFrench;
  GD::GetNation(NationType::Pt)->side = SideType::Neutral;
  EXPECT_EQ(ForeignWar(W::RussoSwedish).RequiredLandUnits()->Count(), 15) << "England sends help";
  ForeignWar war(W::American);
  // A caller that needs the same units twice has to keep the stack, as units from two calls cannot
  // be matched by pointer.
  EXPECT_NE(war.RequiredLandUnits()->First(), war.RequiredLandUnits()->First()) << "new units on each call";
}

// Three units stand on the map and the removal takes two, so one stays and two turn up in the war.
TEST_F(ForeignWarTest, AForeignWarRemovalCommitsTheUnitsItTakesToItsWar) {
  auto war = AddWar(W::RussoSwedish);
  Place(305, Units(LandUnitType::I, 3));
  auto removal = Reinforcement::Schedule(1805, 6, {Group(Units(LandUnitType::I, 2))},
                                         std::make_shared<MapLocationRemoval>(), ReinforcementType::ForeignWar);
  removal->foreignWarType = W::RussoSwedish;
  removal->PlaceAutomaticallyOnMap();
  EXPECT_EQ(OnMap(LandUnitType::I), 1);
  EXPECT_EQ(war->CommittedLandUnits()->Count(), 2);

  // This removal names the same war, so the name alone does not commit units: the reinforcement
  // type ForeignWar is needed too.
  auto plain = Removal({Group(Units(LandUnitType::I, 1))});
  plain->foreignWarType = W::RussoSwedish;
  plain->PlaceAutomaticallyOnMap();
  EXPECT_EQ(war->CommittedLandUnits()->Count(), 2) << "a plain removal commits nothing";
}

// Only the first of the two units is marked, so exactly one may arrive. It is the same object that
// stood in the force, not a copy, unlike the units that a war sends back at its end.
TEST_F(ForeignWarTest, UnitsMarkedForAWarLeaveTheirForceForItAtTheEndOfTheReinforcementStep) {
  auto war = AddWar(W::American);
  auto units = Units(LandUnitType::I, 2);
  units[0]->foreignWarType = W::American;
  units[0]->Destroy(false);
  Place(305, units);
  auto segment = SetSegment<ReinforcementSegment>(1800, SideType::ProFrench);
  segment->BeforeNextSegment();
  ASSERT_EQ(war->CommittedLandUnits()->Count(), 1);
  EXPECT_EQ(war->CommittedLandUnits()->First(), units[0]);
}

TEST_F(ForeignWarTest, StatusTextsAndFlags) {
  ForeignWar irish(W::IrishRebellion);
  EXPECT_EQ(irish.DisplayedText(), L::Str("ForeignWar_IrishRebellion"));
  EXPECT_EQ(irish.DisplayedStatus(), L::Str("ForeignWar_Peace"));
  irish.Prepare();
  // A value other than 12 makes a second Prepare visible: if it acted again, the countdown would
  // jump back to 12.
  irish.remainingTurns = 5;
  EXPECT_EQ(irish.DisplayedStatus(), L::Str("ForeignWar_InPreparation") + " (5)");
  irish.Prepare();
  EXPECT_EQ(irish.remainingTurns, 5) << "only a war at peace is prepared";
  EXPECT_EQ(irish.MajorNationInvolved(), NationType::EN);
  EXPECT_EQ(irish.OtherNationInvolved(), NationType::Ei);
  EXPECT_TRUE(ForeignWar(W::TurkoRussian).MayNationSupportTheWarWithProduction(NationType::RU));
  EXPECT_FALSE(ForeignWar(W::American).MayNationSupportTheWarWithProduction(NationType::EN));
  EXPECT_FALSE(ForeignWar(W::TurkoRussian).MayNationSupportTheWarWithProduction(NationType::EN));
  ForeignWar ongoing(W::American);
  ongoing.status = S::Ongoing;
  ongoing.Start();
  EXPECT_EQ(ongoing.status, S::Ongoing) << "a running war does not start again";
  EXPECT_FALSE(ongoing.MayEscalate());
}

// ---- Saved form ------------------------------------------------------------------------------

std::shared_ptr<ForeignWar> ReadWar(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str())) << text;
  ForeignWarXMLParser reader;
  if (!reader.Parse(document.document_element())) return nullptr;
  return reader.war;
}

// The months are written for the war in preparation and the escalation once it is above 0; in the
// other cases the attribute is left out. The units follow as child elements.
TEST_F(ForeignWarTest, AWarAtPeaceIsSavedWithItsTypeAndStatusOnlyAPreparingOneAlsoWithItsMonths) {
  ForeignWar american(W::American);
  EXPECT_EQ(american.ToXML(), "<ForeignWar t=\"American\" s=\"Peace\" >\n</ForeignWar>\n");
  ForeignWar irish(W::IrishRebellion);
  irish.Prepare();
  EXPECT_EQ(irish.ToXML(), "<ForeignWar t=\"IrishRebellion\" s=\"InPreparation\" rt=\"12\" >\n</ForeignWar>\n");
  american.status = S::Ongoing;
  american.Escalate();
  american.AddLandUnits(LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 3));
  american.AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::T, 2));
  std::string text = american.ToXML();
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the text and leaves the unit elements to the round trip below.
  EXPECT_EQ(text.rfind("<ForeignWar t=\"American\" s=\"Ongoing\" esc=\"1\" >\n<LU ", 0), 0u) << text;
  auto read = ReadWar(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToXML(), text);
  EXPECT_EQ(read->CommittedLandUnits()->Count(), 3);
  EXPECT_EQ(read->CommittedNavalUnits()->Count(), 2);
}

// A bad value never makes the reader refuse the element; it is logged and replaced. An unknown
// type becomes None and an unknown status Peace, the months are held between 0 and 12, so 99 gives
// 12 and -3 gives 0, and an escalation that is negative or no number becomes 0.
TEST_F(ForeignWarTest, DamagedAndHostileWarElementsReadWithinBoundsAndLogLines) {
  struct Case {
    const char* text;
    W type;
    S status;
    int remaining, escalation;
    const char* logged;
  };
  for (const auto& c : std::vector<Case>{
           {R"(<ForeignWar t="Zulu" s="Nowhere" />)", W::None, S::Peace, 0, 0, "Zulu"},
           {R"(<ForeignWar t="IrishRebellion" s="Ongoing" rt="99" />)", W::IrishRebellion, S::Ongoing, 12, 0, "99"},
           {R"(<ForeignWar t="American" s="Ongoing" rt="-3" esc="-5" />)", W::American, S::Ongoing, 0, 0, "-5"},
           {R"(<ForeignWar t="American" esc="99999999999999" />)", W::American, S::Peace, 0, 0, "not a number"},
           {R"(<ForeignWar t="American" esc="x&lt;&amp;" />)", W::American, S::Peace, 0, 0, "x<&"},
       }) {
    SCOPED_TRACE(c.text);
    auto war = ReadWar(c.text);
    ASSERT_TRUE(war);
    EXPECT_EQ(war->type, c.type);
    EXPECT_EQ(war->status, c.status);
    EXPECT_EQ(war->remainingTurns, c.remaining);
    EXPECT_EQ(war->escalation, c.escalation);
    EXPECT_TRUE(LogContains(c.logged));
  }
  // The name of the element is the exception: another element is refused outright.
  EXPECT_EQ(ReadWar("<Option name=\"x\" />"), nullptr);
}

TEST_F(ForeignWarTest, TheScenarioSavesItsWarsAfterItsOptionsAndReadsThemBackInOrder) {
  auto american = AddWar(W::American);
  auto irish = AddWar(W::IrishRebellion);
  irish->AddLandUnits(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 2));
  irish->Prepare();
  // The option is needed for the order check: with no Option element in the text, find would
  // return npos, which is less than no position.
  scenario->options[OptionType::CavalryCharge] = Option::BuildOptionFromName(OptionType::CavalryCharge);
  std::string text = scenario->ToXML();
  EXPECT_LT(text.find("<Option "), text.find("<ForeignWar t=\"American\""));
  EXPECT_LT(text.find("<ForeignWar t=\"American\""), text.find("<ForeignWar t=\"IrishRebellion\""));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str()));
  ScenarioXMLParser parser;
  ASSERT_TRUE(parser.Parse(document.document_element()));
  ASSERT_EQ(parser.scenario->foreignWars.size(), 2u);
  EXPECT_EQ(parser.scenario->ForeignWar(W::IrishRebellion)->remainingTurns, 12);
  EXPECT_EQ(parser.scenario->ForeignWar(W::TurkoRussian), nullptr);
  // Equal text after a second save covers the order of the wars and their units as well, which the
  // checks above do not look at one by one.
  EXPECT_EQ(parser.scenario->ToXML(), text);
}

// The war reader accepts an unknown type as None, but the scenario drops such a war, and it uses
// up none of the allowed places. Wars of the same type may repeat: those kept here are all
// American, and the three beyond the bound are dropped and logged.
TEST_F(ForeignWarTest, TheScenarioDropsWarsOfUnknownTypesAndBeyondItsBound) {
  std::string text = "<Scenario title=\"Help\" ><ForeignWar t=\"Boer\" s=\"Ongoing\" />";
  for (int i = 0; i < ScenarioXMLParser::MAXFOREIGNWARS + 3; ++i) text += "<ForeignWar t=\"American\" />";
  text += "</Scenario>";
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str()));
  ScenarioXMLParser parser;
  ASSERT_TRUE(parser.Parse(document.document_element()));
  EXPECT_EQ(int(parser.scenario->foreignWars.size()), ScenarioXMLParser::MAXFOREIGNWARS);
  EXPECT_TRUE(LogContains("Boer"));
  EXPECT_TRUE(LogContains("ForeignWar beyond"));
}

// ---- Journal -----------------------------------------------------------------------------------

TEST_F(ForeignWarTest, AnEntryKeepsTheWarAsItStoodAndSavesItAfterALineBreak) {
  auto war = AddWar(W::American, S::JustStarted);
  auto entry = war->AddLogEvent(1, 0, "", true);
  ASSERT_TRUE(entry->war);
  // The live war is changed after the entry was made. If the entry pointed to it, the old journal
  // line would start to tell of a war that is over.
  war->status = S::Over;
  EXPECT_EQ(entry->war->status, S::JustStarted) << "frozen at the moment of the entry";
  EXPECT_EQ(entry->Text(), L::Str("Log_ForeignWar_Started"));
  std::string text = entry->ToXML();
  EXPECT_NE(text.find(" >\n<ForeignWar t=\"American\" s=\"JustStarted\" >\n</ForeignWar>\n</fwle>"), std::string::npos)
      << text;
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str()));
  ForeignWarLogEventXMLParser reader;
  ASSERT_TRUE(reader.Parse(document.document_element()));
  auto read = reader.Get();
  ASSERT_TRUE(read && read->war);
  EXPECT_EQ(read->war->status, S::JustStarted);
  // The war inside the entry must survive the round trip too, as the text of the entry is chosen
  // from its status.
  EXPECT_EQ(read->ToXML(), text);
}

// JustEnded and Over share one text, while the other four statuses have one each.
TEST_F(ForeignWarTest, TheEntryTextFollowsTheKeptStatus) {
  struct Case {
    S status;
    const char* text;
  };
  for (const auto& c : std::vector<Case>{{S::Peace, "Log_ForeignWar_NotStarted"},
                                         {S::JustStarted, "Log_ForeignWar_Started"},
                                         {S::InPreparation, "Log_ForeignWar_InPreparation"},
                                         {S::Ongoing, "Log_ForeignWar_Ongoing"},
                                         {S::JustEnded, "Log_ForeignWar_Ended"},
                                         {S::Over, "Log_ForeignWar_Ended"}}) {
    ForeignWar war(W::TurkoRussian);
    war.status = c.status;
    ForeignWarLogEvent entry(&war);
    EXPECT_EQ(entry.Text(), L::Str(c.text));
  }
  // Without a war there is no status to choose a text from, so the result is empty even though a
  // reason is set.
  ForeignWarLogEvent none(nullptr);
  none.reason = "Log_ForeignWar_IrelandTime";
  EXPECT_EQ(none.Text(), "");
}

}  // namespace
