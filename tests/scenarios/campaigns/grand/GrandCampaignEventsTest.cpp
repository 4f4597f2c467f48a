// The grand campaign's scripted events between segments, with scripted dice: invasions and the
// fall of Madrid, Bernadotte, prisoner exchanges, the coalition's returns, liberations, Tilsit, the
// German states, typhus, Spain's entry track, and Napoleon's return and end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "eventlog/UnitLogEvents.h"
#include "infra/LocalizeManager.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using grand_test::GrandCampaignRulesTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;
using U = LandUnitType;
using P = LeaderName;

// Sets up a state, scripts the dice where a roll decides, and calls BeforeNextSegment, which
// applies whatever events the date and segment call for. The results are read back from the event
// keys, the sides, the pools and the log. The calendar does not move by itself, so a test passes
// through time by setting each date in turn, and state from one run is still there in the next.
// Dice are scripted before the run that is to use them. The number here matches no segment, so
// CurrentSegment is null and only the steps that need no segment run.
constexpr int kNoSegment = 7777;
// The first digit gives the half of the turn, 1 for the French and 2 for the coalition, and the
// other digits name the same step in both halves, as in 1505 and 2505.
constexpr int kProFrenchBeginTurn = 1100, kAntiFrenchBeginTurn = 2100;
constexpr int kProFrenchAttrition = 1505, kAntiFrenchAttrition = 2505;
constexpr int kProFrenchAlliance = 1520, kAntiFrenchAlliance = 2520;
constexpr int kProFrenchMovement = 1570;
constexpr int kProFrenchSiege = 1805;

class GrandCampaignEventsTest : public GrandCampaignRulesTest {
 protected:
  // Sets the date and runs the step between segments exactly once. Calling it twice with later
  // dates is how the tests check that an event does not repeat.
  void Run(int year, int month, int segment) {
    At(year, month, segment);
    campaign->BeforeNextSegment();
  }
  // Converts a date to the absolute turn that the event keys store, so expected values can be
  // written as dates.
  static int Turn(int year, int month) { return GD::GameSequence()->AbsoluteTurn(year, month); }
  // Filters the log by dynamic type and keeps its order, so back() is the latest scenario entry.
  // Entries of other types, such as exchanges and wars, are left out.
  static std::vector<std::shared_ptr<ScenarioLogEvent>> ScenarioEntries() {
    std::vector<std::shared_ptr<ScenarioLogEvent>> found;
    for (const auto& entry : GD::logEventManager()->Get())
      if (auto said = std::dynamic_pointer_cast<ScenarioLogEvent>(entry)) found.push_back(said);
    return found;
  }
  static LandUnitPtr Named(P name) { return std::make_shared<Leader>(name); }
  // A null group counts as not holding the leader, so callers may pass the result of a lookup that
  // found nothing. Units that are not leaders give a null from AsLeader and are skipped.
  static bool Holds(const std::shared_ptr<LandUnitGroup>& group, P name) {
    return group && group->Has([name](const LandUnitPtr& unit) {
      auto leader = AsLeader(unit);
      return leader && leader->leaderName == name;
    });
  }
};

TEST_F(GrandCampaignEventsTest, WithoutASegmentTheFirstSixStepsStillRun) {
  Place(Hex("Madrid"), N::FR, 1);
  GD::map()->GetControl("Madrid", S::ProFrench);
  Run(1808, 3, kNoSegment);
  // Guards the premise: if the number ever matched a real segment, the test would no longer cover
  // the case without one.
  ASSERT_EQ(GD::GameSequence()->CurrentSegment(), nullptr);
  EXPECT_EQ(campaign->EventValue(GC::GCG_MADRIDFR), Turn(1808, 3));
  EXPECT_EQ(PoolCount(N::SP, U::I, N::FR), 1);
  // Madrid is still French a month later. The pool count staying at 1 shows that the fall is paid
  // for once and not at every run.
  Run(1808, 4, kNoSegment);
  EXPECT_EQ(PoolCount(N::SP, U::I, N::FR), 1);
}

TEST_F(GrandCampaignEventsTest, RussiaCountsAsInvadedOnlyFrom1810) {
  // The force stays in Vilna through both runs, so the date alone separates the two answers.
  Place(Hex("Vilna"), N::FR, 25);
  Run(1809, 12, kNoSegment);
  EXPECT_FALSE(campaign->HasEvent(Scenario::InvasionKey(N::RU)));
  Run(1810, 1, kNoSegment);
  EXPECT_EQ(campaign->EventValue(Scenario::InvasionKey(N::RU)), Turn(1810, 1));
}

TEST_F(GrandCampaignEventsTest, AnInvadedEnglandRaisesLandwehrAndMilitiaOnce) {
  Place(Hex("Dover"), N::FR, 1);
  Run(1806, 3, kNoSegment);
  // Dover is still occupied at this second run. Totals of 1 and 2 afterwards mean that it added
  // nothing to the first.
  Run(1806, 4, kNoSegment);
  EXPECT_EQ(PoolCount(N::EN, U::L), 1);
  EXPECT_EQ(PoolCount(N::EN, U::M), 2);
}

TEST_F(GrandCampaignEventsTest, BernadotteLeavesFrenchServiceAndACapturedOneGoesHomeNotToThePool) {
  struct Case {
    const char* where;
    std::function<void()> put;
  };
  // A leader can be in any of these four places, and each has its own store. The loop checks all
  // four stores after every case, so a Bernadotte removed from one but dropped into another is
  // caught.
  const std::vector<Case> cases = {
      {"on the map",
       [] {
         Place(Hex("Hamburg"), {Named(P::Bernadotte), LandUnit::BuildLandUnit(N::FR, U::I)});
       }},
      {"in the pool",
       [] {
         GD::AddToForcePool(Named(P::Bernadotte));
         GD::ApplyTempLossAndForcePool();
       }},
      {"captured", [] { GD::CaptureLandUnit(Named(P::Bernadotte)); }},
      {"injured", [] { GD::InjureLeader(P::Bernadotte, 2); }},
  };
  for (const Case& c : cases) {
    // Starts over so that the leader exists only where this case puts him.
    StartGame();
    c.put();
    Run(1810, 8, kProFrenchBeginTurn);
    EXPECT_FALSE(GD::FindLeader(P::Bernadotte)) << c.where;
    EXPECT_FALSE(Holds(GD::LandForcePool(), P::Bernadotte)) << c.where;
    EXPECT_TRUE(GD::CapturedLeaders().empty()) << c.where;
    EXPECT_TRUE(GD::InjuredLeaders().empty()) << c.where;
  }
}

TEST_F(GrandCampaignEventsTest, PrisonersAreExchangedOneForOneInJanuaryAndNothingIsToldWithoutPairs) {
  GD::CaptureLandUnit(LandUnit::BuildLandUnit(N::FR, U::I));
  GD::CaptureLandUnit(LandUnit::BuildLandUnit(N::FR, U::C));
  // Two French captives and no coalition one make no pair, so even in January nothing is exchanged
  // and nothing is logged.
  Run(1807, 1, kProFrenchBeginTurn);
  EXPECT_EQ(GD::GetCapturedLandUnits()->Count(), 2);
  EXPECT_TRUE(GD::logEventManager()->Get().empty());

  GD::CaptureLandUnit(LandUnit::BuildLandUnit(N::EN, U::I));
  // A pair now exists, but it is February, so all three stay captive until the next January.
  Run(1807, 2, kProFrenchBeginTurn);
  EXPECT_EQ(GD::GetCapturedLandUnits()->Count(), 3);
  Run(1808, 1, kProFrenchBeginTurn);
  // One French and one English unit leave, 3 - 2 = 1. The single log entry also shows that the
  // earlier runs wrote none.
  EXPECT_EQ(GD::GetCapturedLandUnits()->Count(), 1);
  ASSERT_EQ(GD::logEventManager()->Get().size(), 1u);
  auto exchange = std::dynamic_pointer_cast<PrisonerExchangeLogEvent>(GD::logEventManager()->Get()[0]);
  ASSERT_TRUE(exchange);
  ASSERT_EQ(exchange->units->Count(), 2);
  EXPECT_EQ(exchange->units->ToList()[0]->GetSide(), S::ProFrench);
  EXPECT_EQ(exchange->units->ToList()[1]->GetSide(), S::AntiFrench);
}

TEST_F(GrandCampaignEventsTest, AustriaConqueredTwiceNeitherRejoinsNorBringsPrussiaIn) {
  OnSide(S::Neutral, {N::AU, N::PR});
  Conquered(N::AU, 2);
  // A fall on turn 2 is long past by March 1807, which is turn 19, so it is the count of two and
  // not a recent defeat that holds Austria back.
  Of(N::AU)->lastConqueredAbsoluteTurn = 2;
  test_support::ScriptRolls({6, 6, 6, 6});
  Run(1807, 3, kAntiFrenchAlliance);
  EXPECT_EQ(Of(N::AU)->side, S::Neutral);
  EXPECT_EQ(Of(N::PR)->side, S::Neutral);
  // With the count lowered to one, Austria rejoins a month later, and no new dice are scripted for
  // it.
  Conquered(N::AU, 1);
  Run(1807, 4, kAntiFrenchAlliance);
  EXPECT_EQ(Of(N::AU)->side, S::AntiFrench);
}

TEST_F(GrandCampaignEventsTest, RussiasLiberationIsToldOnceWhileItsConsequencesHoldAtEverySegment) {
  Key(Scenario::InvasionKey(N::RU), "60");
  OnSide(S::ProFrench, {N::AU, N::PR});
  for (int month = 3; month <= 5; ++month) {
    Run(1812, month, kAntiFrenchAlliance);
    EXPECT_EQ(Of(N::AU)->side, S::Neutral) << month;
    EXPECT_EQ(Of(N::PR)->side, S::Neutral) << month;
    // Puts both back on France's side so that the next run has something to undo. Without this the
    // later months would find them neutral already and prove nothing.
    OnSide(S::ProFrench, {N::AU, N::PR});
  }
  // The key still holds March after three runs, so later runs do not overwrite the turn of the
  // liberation.
  EXPECT_EQ(campaign->EventValue(GC::GCG_RU_LIBERATED), Turn(1812, 3));
  int told = 0;
  for (const auto& entry : ScenarioEntries())
    if (entry->RawMessage() == "Scenario_GrandCampaign_Log_RussiaLiberated") ++told;
  EXPECT_EQ(told, 1);
}

TEST_F(GrandCampaignEventsTest, NapoleonReturnsAtTwelveMonthsWhateverTheDieNeverBeforeThreeAndOnHisModifierBetween) {
  struct Case {
    int t, die;
    bool returns;
  };
  // Only Bavaria stays with France: the modifier at t = 11 is -floor(11/3) - 1 = -4, at t = 3 it is -2.
  std::vector<Case> cases = {{12, 6, true}, {2, 1, false}, {3, 2, true}, {3, 3, false}};
  // Napoleon returns when die plus modifier is zero or less: at 11 months 4 - 4 = 0 returns and 5
  // - 4 = 1 does not. The limits override this sum. At 2 months it would be 1 - 1 = 0, yet he
  // stays; at 12 months 6 - 5 = 1, yet he returns.
  for (int face = 1; face <= 6; ++face) cases.push_back({11, face, face <= 4});
  for (const Case& c : cases) {
    StartGame();
    // Clears France's side, France included, so that the modifier depends on Bavaria alone and the
    // later check can see France brought back by the return.
    for (const auto& nation : GD::AllNations())
      if (nation->side == S::ProFrench) nation->side = S::Neutral;
    OnSide(S::ProFrench, {N::Ba});
    const int exile = Turn(1808, 1);
    Key(GC::GCG_NAPO_EXILE, std::to_string(exile));
    auto due = std::make_shared<LandUnitGroup>();
    due->Add(Named(P::Napoleon));
    // Napoleon is already due in January 1809. An earlier return must move him to the current
    // month and leave the old slot without him.
    GD::AddDynamicLandReinforcement({1809, 1}, due);
    const int year = 1808 + (c.t / 12), month = 1 + (c.t % 12);
    At(year, month, kProFrenchAlliance);
    if (c.t == 3) {
      EXPECT_EQ(campaign->NapoleonReturnModifier(), -2);
    }
    if (c.t == 11) {
      EXPECT_EQ(campaign->NapoleonReturnModifier(), -4);
    }
    test_support::ScriptRolls({c.die});
    campaign->BeforeNextSegment();
    const std::string name = std::to_string(c.t) + " months, die " + std::to_string(c.die);
    EXPECT_EQ(campaign->HasEvent(GC::GCG_NAPO_RETURN), c.returns) << name;
    // At 12 months the current month is January 1809 itself, so both lookups read the same slot
    // and must both find him; hence the extra condition on each line.
    EXPECT_EQ(Holds(GD::DynamicLandReinforcement({1809, 1}), P::Napoleon), !c.returns || c.t == 12) << name;
    EXPECT_EQ(Holds(GD::DynamicLandReinforcement({year, month}), P::Napoleon), c.returns || c.t == 12) << name;
    EXPECT_FALSE(campaign->HasEvent(GC::GCG_NAPO_END)) << name;
    auto entries = ScenarioEntries();
    ASSERT_EQ(entries.size(), 1u) << name;
    EXPECT_EQ(entries.back()->RawMessage(),
              L::Str(c.returns ? "Scenario_GrandCampaign_Napo_Return" : "Scenario_GrandCampaign_Napo_ExileStill"))
        << name;
    // The die is recorded only on a return; an exile that goes on logs 0.
    EXPECT_EQ(entries.back()->dieRoll1, c.returns ? c.die : 0) << name;
    EXPECT_EQ(Of(N::FR)->side, c.returns ? S::ProFrench : S::Neutral) << name;
  }
}

TEST_F(GrandCampaignEventsTest, AtAModifierOfMinusTwoTheEndComesOnlyWithADoubleOne) {
  const std::vector<const char*> cities = {"Brussels", "Liege", "Antwerp", "Amsterdam", "Geneva", "Zurich",
                                           "Genoa",    "Turin", "Milan",   "Venice",    "Mantua"};
  for (const char* city : cities) GD::map()->GetControl(city, S::AntiFrench);
  // Gives two of the eleven cities back to France, leaving nine with the coalition. The modifier
  // is then asserted, because the dice below are chosen to fit exactly -2.
  GD::map()->GetControl("Milan", S::ProFrench);
  GD::map()->GetControl("Venice", S::ProFrench);
  Key(GC::GCG_NAPO_RETURN, "100");
  At(1815, 3, kProFrenchAlliance);
  ASSERT_EQ(campaign->EndGameModifier(), -2);
  // 1 + 2 - 2 = 1 is not enough, while the double one further down gives 1 + 1 - 2 = 0 and ends
  // the game.
  test_support::ScriptRolls({1, 2});
  campaign->BeforeNextSegment();
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_NAPO_END));
  EXPECT_EQ(ScenarioEntries().back()->RawMessage(), L::Str("Scenario_GrandCampaign_Log_EndGame_KO"));
  test_support::ScriptRolls({1, 1});
  campaign->BeforeNextSegment();
  EXPECT_TRUE(campaign->HasEvent(GC::GCG_NAPO_END));
  auto end = ScenarioEntries().back();
  // The modifier is appended after a fixed plus sign, so a negative one reads "(+-2)".
  EXPECT_EQ(end->RawMessage(), L::Str("Scenario_GrandCampaign_Log_EndGame_OK") + "\n(+-2)");
  EXPECT_EQ(end->drm, -2);
  EXPECT_TRUE(end->isMajor);
}

TEST_F(GrandCampaignEventsTest, TheTilsitQuestionBlocksTheProFrenchAllianceSegmentWithItsTexts) {
  At(1807, 6, kProFrenchAlliance);
  EXPECT_FALSE(campaign->BlockingWarningBeforeNextSegment());
  // With no question pending the message is an empty string, so callers can ask for it without
  // checking first.
  EXPECT_EQ(campaign->BlockingMessageBeforeNextSegment(), "");
  Conquered(N::AU, 1);
  Conquered(N::PR, 1);
  EXPECT_TRUE(campaign->BlockingWarningBeforeNextSegment());
  EXPECT_EQ(campaign->BlockingMessageBeforeNextSegment(), L::Str("Scenario_GrandCampaign_Tilsit_Now"));
  EXPECT_EQ(campaign->BlockingHeaderMessageBeforeNextSegment(), L::Str("Scenario_GrandCampaign_Tilsit_Now_Header"));
  // Fails if the text table gives back the key, which the comparison with L::Str could not notice.
  EXPECT_NE(campaign->BlockingMessageBeforeNextSegment(), "Scenario_GrandCampaign_Tilsit_Now");
  // Austria and Prussia are still conquered, so only the segment has changed. The null segment two
  // lines on must be handled as well.
  At(1807, 6, kProFrenchMovement);
  EXPECT_FALSE(campaign->BlockingWarningBeforeNextSegment());
  At(1807, 6, kNoSegment);
  EXPECT_FALSE(campaign->BlockingWarningBeforeNextSegment());
  At(1807, 6, kProFrenchAlliance);
  // Back in the segment that blocked before, the Tilsit key alone removes the question.
  Key(GC::GCG_TILSIT, "22");
  EXPECT_FALSE(campaign->BlockingWarningBeforeNextSegment());
}

TEST_F(GrandCampaignEventsTest, TheTilsitRollCountsSpainTheTurksAndRussianCitiesInFrenchHands) {
  Conquered(N::AU, 1);
  Conquered(N::PR, 1);
  OnSide(S::AntiFrench, {N::SP});
  GD::map()->GetControl(Of(N::RU)->MajorCities().front(), S::ProFrench);
  test_support::ScriptRolls({4});
  Run(1807, 6, kProFrenchAttrition);
  // The two modifiers cancel, so the stored value equals the die: 4 - 1 + 1 = 4.
  EXPECT_EQ(campaign->EventValue(GC::GCG_TILSIT_DIEROLL), 4 - 1 + 1);
  test_support::ScriptRolls({2});
  Run(1807, 7, kAntiFrenchAttrition);
  // The same modifiers on the scripted 2 would give 2. The value is still 4, so the first result
  // stands.
  EXPECT_EQ(campaign->EventValue(GC::GCG_TILSIT_DIEROLL), 4);
}

TEST_F(GrandCampaignEventsTest, WestphaliaFallsApartWhenTheCoalitionHoldsCasselAndBrunswickInItsTurn) {
  auto westphalia = Of(N::We);
  westphalia->Form(N::Undefined);
  westphalia->side = S::ProFrench;
  GD::map()->GetControl("Cassel", S::AntiFrench);
  GD::map()->GetControl("Brunswick", S::AntiFrench);
  // The cities are already lost, but this is France's half of the turn, so nothing may happen yet.
  // Only the segment changes before the next check.
  At(1809, 5, kProFrenchAttrition);
  EXPECT_FALSE(westphalia->MayUnform(S::AntiFrench));
  At(1809, 5, kAntiFrenchAttrition);
  EXPECT_TRUE(westphalia->MayUnform(S::AntiFrench));
  EXPECT_FALSE(westphalia->MayUnform(S::ProFrench));
  campaign->BeforeNextSegment();
  EXPECT_TRUE(westphalia->IsUnformed());
  bool told = false;
  for (const auto& entry : GD::logEventManager()->Get())
    if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry); war && war->nationType == N::We) told = true;
  EXPECT_TRUE(told);
  // Once it is unformed the same question gives false, so the collapse cannot be applied a second
  // time.
  EXPECT_FALSE(westphalia->MayUnform(S::AntiFrench));
}

TEST_F(GrandCampaignEventsTest, FrenchTroopsEnteringSpainRaiseItsEntryLevelTheNegativeSumFloored) {
  Key(GC::GCG_TILSIT, "20");
  ASSERT_TRUE(campaign->UseEntry(N::SP));
  struct Case {
    int roll, raise;
  };
  for (const Case& c : std::vector<Case>{{6, 1}, {5, 0}}) {
    StartGame();
    // StartGame begins another game, so the Tilsit key set before the loop has to be written again
    // for the track to be in use.
    Key(GC::GCG_TILSIT, "20");
    Of(N::SP)->SetEntryLevel(5);
    auto entering = Place(Hex("Burgos"), N::FR, 5);
    // The force is placed directly on the map, so its move from Bordeaux has to be written by
    // hand; it then counts as having entered Spain this turn.
    entering->hasMoved = true;
    entering->hexBeforePlayerMove = Hex("Bordeaux");
    test_support::ScriptRolls({c.roll});
    Run(1808, 2, kProFrenchMovement);
    // From level 5, a 6 gives 6 and a 5 leaves it at 5.
    EXPECT_EQ(Of(N::SP)->EntryLevel(), 5 + c.raise) << c.roll;
  }
}

TEST_F(GrandCampaignEventsTest, AnArmyLandedInEnglandBySeaSuffersDoubleAttrition) {
  auto landed = Place(Hex("Dover"), N::FR, 4);
  landed->hasMovedBySea = true;
  auto marched = Place(Hex("Boulogne"), N::FR, 4);
  // Both forces came by sea, so the different result comes from where they stand: Dover is in
  // England and Boulogne is not.
  marched->hasMovedBySea = true;
  Run(1806, 8, kProFrenchMovement);
  EXPECT_TRUE(landed->willGetDoubleAttrition);
  EXPECT_FALSE(marched->willGetDoubleAttrition);
}

TEST_F(GrandCampaignEventsTest, TyphusBreaksOutOnDoubleSixFromJuly1810OrOnceRussiaIsInvaded) {
  // The dice would be enough, but June 1810 is a month too early. July then has the date without
  // the dice, and August has both.
  test_support::ScriptRolls({6, 6});
  Run(1810, 6, kProFrenchBeginTurn);
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_TYPHUS));
  test_support::ScriptRolls({6, 5});
  Run(1810, 7, kProFrenchBeginTurn);
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_TYPHUS));
  test_support::ScriptRolls({6, 6});
  Run(1810, 8, kProFrenchBeginTurn);
  EXPECT_EQ(campaign->EventValue(GC::GCG_TYPHUS), Turn(1810, 8));
}

TEST_F(GrandCampaignEventsTest, TheSiegeSegmentConquersAndTheAllianceSegmentClearsTheAttempts) {
  Key(Scenario::ALLIANCE_ATTEMPTED, "1");
  Key(Scenario::EXPFORCE_ATTEMPTED, "1");
  Run(1806, 3, kProFrenchAlliance);
  EXPECT_FALSE(campaign->HasEvent(Scenario::ALLIANCE_ATTEMPTED));
  EXPECT_FALSE(campaign->HasEvent(Scenario::EXPFORCE_ATTEMPTED));

  // Gives the coalition every Dutch capital city and puts an English force in Amsterdam before the
  // siege segment, the step at which the conquest is counted.
  for (int hex : Of(N::Ho)->CapitalCities()) GD::map()->GetControl(hex, S::AntiFrench);
  GD::map()->GetControl("Amsterdam", S::AntiFrench);
  Place(Hex("Amsterdam"), N::EN, 2);
  test_support::ScriptRolls({1, 1});
  Run(1806, 3, kProFrenchSiege);
  EXPECT_EQ(campaign->NbTimesMPConqered(N::Ho), 1);
}

}  // namespace
