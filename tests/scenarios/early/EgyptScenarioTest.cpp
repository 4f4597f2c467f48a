// The land scenario of Egypt: set-up, the schedule as a function of the pool and the month, the
// events at the end of segments under scripted dice, Turkey's entry, the landing and victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGridTypes.h"
#include "scenario/MapLocation.h"
#include "scenario/Option.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/early/EgyptFixture.h"
#include "scenarios/early/EgyptScenario.h"
#include "state/GameEntityRulesData.h"
#include "support/TestSupport.h"

namespace {

using egypt_test::EgyptTest;
using RT = ReinforcementType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType Mn = NationType::Mn;
constexpr NationType TU = NationType::TU;

// The helpers pick entries out of the schedule and the log by what they contain, so the tests do
// not depend on entries of other nations. Tests that run several cases assign a new game to
// scenario, which also gives them fresh events and a fresh log.
class EgyptScenarioTest : public EgyptTest {
 protected:
  void SetUp() override {
    EgyptTest::SetUp();
    scenario = Empty<EgyptScenario>();
  }

  // The entries whose first stack holds a unit of the nation and type, in list order.
  static std::vector<std::shared_ptr<Reinforcement>> Of(const std::vector<std::shared_ptr<Reinforcement>>& list,
                                                        NationType nation, LandUnitType type) {
    std::vector<std::shared_ptr<Reinforcement>> found;
    for (const auto& entry : list) {
      // Entries without land stacks are skipped, since the next line reads the first one.
      if (entry->stacks.empty()) continue;
      const auto& stack = *entry->stacks[0];
      // Nation and type must match on the same unit, and one such unit is enough. A mixed stack
      // can therefore be found by its rarest unit, as the Turkish landing is by its supply unit.
      if (std::any_of(stack.begin(), stack.end(),
                      [&](const auto& u) { return u->nationType() == nation && u->type() == type; }))
        found.push_back(entry);
    }
    return found;
  }
  // Empty when the entry's location is not a list of hexes, so a comparison with real hexes fails
  // and nothing is dereferenced.
  static std::vector<int> Hexes(const std::shared_ptr<Reinforcement>& entry) {
    auto hexes = std::dynamic_pointer_cast<MapLocationHexes>(entry->locations);
    return hexes ? hexes->hexes : std::vector<int>{};
  }
  // The type of the single French replacement asked for that month; Scheduled stands for none.
  RT FrenchEntry(int year, int month) const {
    auto found = Of(scenario->TurnReinforcement({year, month}), FR, LandUnitType::I);
    // More than one entry yields Points, which no test expects, so a duplicate replacement fails
    // the test and does not pass for the first one.
    if (found.size() != 1) return found.empty() ? RT::Scheduled : RT::Points;
    return found[0]->type;
  }
  // The Mameluke replacement at the place for the month, Scheduled for none.
  RT MamelukeEntry(int year, int month, std::string_view place) const {
    for (const auto& entry : Of(scenario->TurnReinforcement({year, month}), Mn, LandUnitType::C))
      if (entry->type != RT::Scheduled && Hexes(entry) == std::vector<int>{Hex(place)}) return entry->type;
    return RT::Scheduled;
  }
  // Compares the stored message key, not the translated text.
  static int LogCount(const std::string& message) {
    int count = 0;
    for (const auto& entry : GD::GetLogEvents())
      if (entry->RawMessage() == message) ++count;
    return count;
  }
  // Counts only entries that announce Turkey joining the coalition and are addressed to both
  // sides.
  static int WarEntries() {
    int count = 0;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        if (war->nationType == TU && war->onside == AFR && war->side == SideType::Both) ++count;
    return count;
  }

  std::shared_ptr<EgyptScenario> scenario;
};

TEST_F(EgyptScenarioTest, SetUpPutsTheArmyAtAlexandriaAndTheGarrisonsInOrder) {
  // Repeats by the scenario's own means what Empty arranged by hand, so the four checks below
  // cover its alignment.
  scenario->InitAlignment();
  EXPECT_EQ(GD::GetNation(FR)->side, PFR);
  EXPECT_EQ(GD::GetNation(Mn)->side, AFR);
  EXPECT_EQ(GD::GetNation(NationType::EN)->side, AFR);
  EXPECT_EQ(GD::GetNation(TU)->side, SideType::Neutral);
  // The French go first, and so their army is forces[0] below.
  scenario->SetUp(PFR);
  scenario->SetUp(AFR);
  auto forces = GD::GetForces(false);
  std::vector<int> hexes;
  std::vector<int> steps;
  for (const auto& force : forces) {
    hexes.push_back(force->hexNumber());
    steps.push_back(force->CombatSteps(false));
  }
  // The two lists run in parallel. The fifth force, at 1354 with 3 steps, is the one checked below
  // for Djezzar; the eighth, at 846 with 4, is Murad's.
  EXPECT_EQ(hexes, (std::vector<int>{1045, 1352, 1452, 1553, 1354, 947, 948, 846}));
  EXPECT_EQ(steps, (std::vector<int>{15, 2, 1, 2, 3, 1, 3, 4}));
  auto army = forces[0]->GetLandUnits();
  // Fatal on a wrong size, since units up to index 19 are read next. The positions pin the order
  // of the stack as well as its contents.
  ASSERT_EQ(army.size(), 20u);
  EXPECT_EQ(AsLeader(army[0])->leaderName, LeaderName::Bonaparte);
  EXPECT_EQ(AsLeader(army[15])->leaderName, LeaderName::Desaix);
  EXPECT_EQ(army[16]->type(), LandUnitType::C);
  EXPECT_EQ(AsLeader(army[19])->leaderName, LeaderName::Kleber);
  EXPECT_TRUE(forces[4]->HasLeader(LeaderName::Djezzar));
  EXPECT_TRUE(forces[7]->HasLeader(LeaderName::Murad));
}

TEST_F(EgyptScenarioTest, TurkishForcesMayNotMoveWhileTurkeyIsNeutralUnlessExpeditionary) {
  auto turks = Put(Hex("Gaza"), TU, 2);
  EXPECT_FALSE(scenario->ForceMayMoveIntoHex(*turks, 1351));
  auto expedition = Put(Hex("Jaffa"), TU, 1);
  // The mark is set on every unit, not on the force. It lets these Turks move while Turkey is
  // still neutral.
  for (const auto& unit : expedition->GetLandUnits()) unit->expeditionaryForce = NationType::EN;
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*expedition, 1451));
  OnSide(AFR, {TU});
  // The very force that was refused above may now make the same move, so neutrality was the only
  // thing holding it.
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*turks, 1351));
}

TEST_F(EgyptScenarioTest, FrenchReplacementsArePromisedOnlyAsFarAsThePoolReaches) {
  SetMonth(1798, 8);
  EXPECT_EQ(FrenchEntry(1798, 8), RT::PotentialReplacement) << "empty pool";
  EXPECT_EQ(FrenchEntry(1798, 10), RT::PotentialReplacement);
  // Two units are shared out over the replacement months to come, in order: August and October get
  // one each, and December, the third, is left with a possibility.
  Pool(FR, LandUnitType::I, 2);
  EXPECT_EQ(FrenchEntry(1798, 8), RT::Replacement);
  EXPECT_EQ(FrenchEntry(1798, 10), RT::Replacement);
  EXPECT_EQ(FrenchEntry(1798, 12), RT::PotentialReplacement);
  EXPECT_EQ(FrenchEntry(1798, 9), RT::Scheduled) << "not a replacement month";
  // August has passed and its entry is gone, so the same two units now reach October and December.
  SetMonth(1798, 10);
  EXPECT_EQ(FrenchEntry(1798, 8), RT::Scheduled) << "a month gone by";
  EXPECT_EQ(FrenchEntry(1798, 12), RT::Replacement) << "now second of the months to come";
  auto entry = Of(scenario->TurnReinforcement({1798, 10}), FR, LandUnitType::I)[0];
  // The order of the hexes counts too: Cairo comes before Alexandria.
  EXPECT_EQ(Hexes(entry), (std::vector<int>{Hex("Cairo"), Hex("Alexandria")}));
}

TEST_F(EgyptScenarioTest, MamelukeReplacementsAtAswanAndFromDecemberAtKosseir) {
  SetMonth(1798, 8);
  Control("Aswan", AFR);
  Control("Kosseir", AFR);
  EXPECT_EQ(MamelukeEntry(1798, 8, "Aswan"), RT::PotentialReplacement) << "empty pool";
  // One unit covers one month. August gets it, and September, which was no different before,
  // remains a possibility.
  Pool(Mn, LandUnitType::C, 1);
  EXPECT_EQ(MamelukeEntry(1798, 8, "Aswan"), RT::Replacement) << "this month";
  EXPECT_EQ(MamelukeEntry(1798, 9, "Aswan"), RT::PotentialReplacement) << "next month";
  EXPECT_EQ(MamelukeEntry(1798, 11, "Kosseir"), RT::Scheduled) << "no Kosseir replacement before December";
  // From December Kosseir has a replacement of its own, and the single unit in the pool makes the
  // current month's entry firm there.
  SetMonth(1798, 12);
  EXPECT_EQ(MamelukeEntry(1798, 12, "Kosseir"), RT::Replacement);
  EXPECT_EQ(MamelukeEntry(1799, 3, "Kosseir"), RT::PotentialReplacement);
  // Each place gives a replacement only while the coalition controls it; with both French, neither
  // has an entry left.
  Control("Kosseir", PFR);
  Control("Aswan", PFR);
  EXPECT_EQ(MamelukeEntry(1798, 12, "Kosseir"), RT::Scheduled) << "Kosseir French";
  EXPECT_EQ(MamelukeEntry(1798, 12, "Aswan"), RT::Scheduled) << "Aswan French";
}

TEST_F(EgyptScenarioTest, ArrivalsComeInTheirMonthsAtTheirPlaces) {
  SetMonth(1798, 9);
  auto hassan = Of(scenario->TurnReinforcement({1798, 10}), Mn, LandUnitType::C);
  ASSERT_FALSE(hassan.empty());
  // Hassan's arrival is a scheduled entry and stands before any replacement of the same nation and
  // type in the list.
  EXPECT_EQ(hassan[0]->type, RT::Scheduled);
  EXPECT_EQ(Hexes(hassan[0]), std::vector<int>{Hex("Aswan")});
  EXPECT_EQ(AsLeader((*hassan[0]->stacks[0])[0])->leaderName, LeaderName::Hassan);
  for (int month = 1; month <= 10; ++month) {
    // The landing is recognised by the supply units it brings. Going through ten months shows that
    // it comes in July and at no other time.
    auto landing = Of(scenario->TurnReinforcement({1799, month}), TU, LandUnitType::Supply);
    if (month == 7) {
      ASSERT_EQ(landing.size(), 1u);
      EXPECT_EQ(Hexes(landing[0]), std::vector<int>{EgyptScenario::kAtSeaHex});
      EXPECT_EQ(landing[0]->stacks[0]->CombatSteps(false), 6);
    } else {
      EXPECT_TRUE(landing.empty()) << month;
    }
  }
  auto edge = Of(scenario->TurnReinforcement({1799, 4}), TU, LandUnitType::I);
  ASSERT_EQ(edge.size(), 1u);
  // The April troops may arrive at any hex of the north edge, not at the sea hex used by the
  // landing.
  EXPECT_EQ(Hexes(edge[0]), EgyptianScenario::NorthEdgeHexes());
}

TEST_F(EgyptScenarioTest, TheLandingForceFindsTheAtSeaHexOnTheMapInJuly1799) {
  OnSide(AFR, {TU});
  // The landing force has to stand on this hex, so the map must not hide it, although its
  // neighbour 1345 is hidden.
  EXPECT_FALSE(GD::map()->HexHasTerrain(EgyptScenario::kAtSeaHex, TerrainType::Hidden));
  EXPECT_TRUE(GD::map()->HexHasTerrain(1345, TerrainType::Hidden)) << "the rest of the sea stays hidden";
  SetMonth(1799, 7);
  auto landing = Of(scenario->TurnReinforcement({1799, 7}), TU, LandUnitType::Supply);
  ASSERT_EQ(landing.size(), 1u);
  // Asks the location itself which hexes are open to the side in that month, where the Hexes
  // helper only reads the stored list.
  EXPECT_EQ(landing[0]->locations->Hexes(AFR, {1799, 7}), std::vector<int>{EgyptScenario::kAtSeaHex});
}

TEST_F(EgyptScenarioTest, IdentityOptionsAndPools) {
  EXPECT_TRUE(scenario->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_TRUE(scenario->IsCompatibleWithGameType(GameType::Online));
  EXPECT_FALSE(scenario->IsCompatibleWithGameType(GameType::HotSeat));
  EXPECT_EQ(scenario->baseHexMP, 2);
  EXPECT_EQ(scenario->MainNationType(PFR), FR);
  // Turkey counts as the coalition's main nation even while it is still neutral.
  EXPECT_EQ(scenario->MainNationType(AFR), TU);
  auto options = scenario->AvailableOptions();
  EXPECT_TRUE(options.contains(OptionType::Egypt_Plague));
  // Exactly one option more than the base class offers, so the plague is the scenario's only
  // addition.
  EXPECT_EQ(options.size(), scenario->HistoricalScenario::AvailableOptions().size() + 1);
  // Nation and type both matter: the unit type that returns to the pool for the Mamelukes does not
  // do so for the French.
  EXPECT_TRUE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(FR, LandUnitType::I)));
  EXPECT_TRUE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(Mn, LandUnitType::C)));
  EXPECT_FALSE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(FR, LandUnitType::C)));
  EXPECT_FALSE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(TU, LandUnitType::I)));
  EXPECT_TRUE(scenario->UseForcePool());
  EXPECT_TRUE(scenario->UseReplacement());
  EXPECT_FALSE(scenario->IsUsingCampaignNavalRules());
}

TEST_F(EgyptScenarioTest, FirstTurnRollsNothingAndRemovesNothing) {
  SetMonth(1798, 7);
  ASSERT_TRUE(AtSegment<BeginTurnSegment>(PFR));
  // Everything is ready for a cut: the flag is set, Aswan is hostile, Cairo holds few French steps
  // and the die is a 1. In July none of it is looked at, so the flag stays and the die is not
  // used.
  scenario->events["EGYPT_NONILESUPPLY"] = "YES";
  Control("Aswan", AFR);
  Put(Hex("Cairo"), FR, 3);
  test_support::ScriptRolls({1});
  scenario->BeforeNextSegment();
  EXPECT_TRUE(scenario->HasEvent("EGYPT_NONILESUPPLY"));
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
}

TEST_F(EgyptScenarioTest, TheNileIsCutOnOneToThreeWithFiveFrenchStepsInCairoAndNeverWithSix) {
  // RollsUsed tells a die that failed to cut from a die that was never thrown.
  struct Case {
    int steps;
    int die;
    bool cut;
    std::size_t rollsUsed;
  };
  // Both limits are covered: 3 is the last die that cuts and 4 the first that does not, while a
  // sixth step in Cairo settles the matter without a roll.
  for (const Case& c : std::vector<Case>{{5, 1, true, 1}, {5, 3, true, 1}, {5, 4, false, 1}, {6, 1, false, 0}}) {
    // The log is counted at the end of each case, so each needs a game with an empty log.
    scenario = Empty<EgyptScenario>();
    SetMonth(1798, 9);
    ASSERT_TRUE(AtSegment<BeginTurnSegment>(PFR));
    Control("Aswan", AFR);
    Control("Cairo", PFR);
    Put(Hex("Cairo"), FR, c.steps);
    // Last turn's cut is in place beforehand. It does not last by itself: the die of 4 and the six
    // steps must both clear it.
    scenario->events["EGYPT_NONILESUPPLY"] = "YES";
    test_support::ScriptRolls({c.die});
    scenario->BeforeNextSegment();
    EXPECT_EQ(scenario->HasEvent("EGYPT_NONILESUPPLY"), c.cut) << c.steps << " steps, die " << c.die;
    // One die was scripted, so one minus those left is the number thrown.
    EXPECT_EQ(1u - test_support::ScriptedRollsLeft(), c.rollsUsed) << c.steps << " steps";
    EXPECT_EQ(LogCount("Scenario_Egypt_NoNile"), c.cut ? 1 : 0);
    test_support::ScriptRolls({});
  }
}

TEST_F(EgyptScenarioTest, CairoTurnsFrenchAtTheEndOfTheFirstTurnWithoutCoalitionStepsInIt) {
  SetMonth(1798, 7);
  ASSERT_TRUE(AtSegment<SiegeSegment>(AFR));
  Control("Cairo", AFR);
  // A single Mameluke step in the city is enough to keep it for the coalition.
  Put(Hex("Cairo"), Mn, 1, {}, LandUnitType::C);
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), AFR) << "a Mameluke step holds it";
  // A new game takes that Mameluke off the board, leaving Cairo without coalition steps.
  scenario = Empty<EgyptScenario>();
  SetMonth(1798, 7);
  ASSERT_TRUE(AtSegment<SiegeSegment>(AFR));
  Control("Cairo", AFR);
  // With Cairo empty but the French siege segment current, nothing may happen yet.
  ASSERT_TRUE(AtSegment<SiegeSegment>(PFR));
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), AFR) << "only the coalition's siege segment";
  ASSERT_TRUE(AtSegment<SiegeSegment>(AFR));
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), PFR);
  SetMonth(1798, 8);
  // Cairo has just turned French and must be given back. Segment and empty city are as before, so
  // only the month can stop the change.
  Control("Cairo", AFR);
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), AFR) << "later it must be taken";
}

TEST_F(EgyptScenarioTest, ForcesStillAtSeaAreRemovedAtTheCoalitionSiegeSegmentOfJuly1799) {
  OnSide(AFR, {TU});
  SetMonth(1799, 6);
  ASSERT_TRUE(AtSegment<SiegeSegment>(AFR));
  // In June the force may still wait at sea, though the segment is already the right one.
  Put(EgyptScenario::kAtSeaHex, TU, 6, {LeaderName::Mustapha});
  scenario->BeforeNextSegment();
  EXPECT_EQ(LandForce::ForcesInHex(EgyptScenario::kAtSeaHex).Count(), 1) << "June";
  SetMonth(1799, 7);
  // A second force joins the first, so the zero below means that every force on the hex is removed
  // and not just one.
  Put(EgyptScenario::kAtSeaHex, TU, 2);
  scenario->BeforeNextSegment();
  EXPECT_EQ(LandForce::ForcesInHex(EgyptScenario::kAtSeaHex).Count(), 0);
}

TEST_F(EgyptScenarioTest, SupplyUnitsBecomeLimitedSourcesAfterAMovementSegment) {
  OnSide(AFR, {TU});
  SetMonth(1799, 7);
  // The two ordinary steps are there so that the force still has units after its supply units are
  // gone.
  auto depot = Put(1145, TU, 2);
  for (int i = 0; i < 2; ++i) depot->AddLandUnit(LandUnit::BuildLandUnit(TU, LandUnitType::Supply));
  // Makes sure there is something to convert; without it the zero below would prove nothing.
  ASSERT_GT(depot->SupplyUnits(), 0);
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  scenario->BeforeNextSegment();
  EXPECT_GT(depot->SupplyUnits(), 0) << "the other side's movement";
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  scenario->BeforeNextSegment();
  EXPECT_EQ(depot->SupplyUnits(), 0);
  // The supply is not lost but moved: it is now a capacity on the map, kept by colour and hex.
  EXPECT_GT(GD::map()->LimitedSupplyCapacity(ColorOf(TU), 1145), 0);
}

TEST_F(EgyptScenarioTest, TurkeyEntersByASevenFromAugustWithARisingModifier) {
  // LowestDie is the smallest die that brings Turkey in.
  struct Case {
    int month;
    int lowestDie;
  };
  // The modifier is the month less 6, and the total must reach 7. August adds 2 and needs a 5,
  // September adds 3 and needs a 4, October adds 4 and needs a 3.
  for (const Case& c : std::vector<Case>{{8, 5}, {9, 4}, {10, 3}}) {
    for (int die = 1; die <= 6; ++die) {
      scenario = Empty<EgyptScenario>();
      SetMonth(1798, c.month);
      // The month has just been changed by hand, so whatever the scenario has kept about alliances
      // is dropped before the roll.
      scenario->ResetAllianceCache();
      ASSERT_TRUE(AtSegment<AllianceSegment>(AFR));
      test_support::ScriptRolls({die});
      // The roll is made on a segment built here, not through BeforeNextSegment.
      AllianceSegment(AFR).Roll();
      bool atWar = GD::GetNation(TU)->side == AFR;
      EXPECT_EQ(atWar, die >= c.lowestDie) << "1798-" << c.month << " die " << die;
      EXPECT_EQ(scenario->HasEvent(EgyptScenario::EGYPT_TURKEYATWAR), atWar);
      if (atWar) {
        // The event records the turn of entry, counted from July as 1, so August gives 2 and
        // October 4.
        EXPECT_EQ(scenario->EventValue(EgyptScenario::EGYPT_TURKEYATWAR), c.month - 6);
        EXPECT_EQ(WarEntries(), 1);
        EXPECT_TRUE(scenario->AlliancePhaseDeleted());
        EXPECT_EQ(scenario->AllianceCity(AFR), 0) << "no modifier once at war";
      }
      test_support::ScriptRolls({});
    }
  }
  scenario = Empty<EgyptScenario>();
  // In July the alliance roll does not exist yet, and neither side has a modifier.
  SetMonth(1798, 7);
  EXPECT_FALSE(scenario->AllianceInUse());
  EXPECT_EQ(scenario->AllianceCity(AFR), 0);
  EXPECT_EQ(scenario->AllianceCity(PFR), 0);
}

TEST_F(EgyptScenarioTest, TurkeyEntersInNovemberWithoutTheFlag) {
  SetMonth(1798, 10);
  ASSERT_TRUE(AtSegment<BeginTurnSegment>(AFR));
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(TU)->side, SideType::Neutral);
  // Nothing is rolled in November: Turkey joins at the start of the turn if the dice have not
  // brought it in before.
  SetMonth(1798, 11);
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(TU)->side, AFR);
  // The flag marks an entry by die roll, so an automatic entry must leave it unset.
  EXPECT_FALSE(scenario->HasEvent(EgyptScenario::EGYPT_TURKEYATWAR));
  EXPECT_EQ(WarEntries(), 1);
  // Turkey is now at war and the same call must do nothing; a second declaration would show as a
  // second log entry.
  scenario->BeforeNextSegment();
  EXPECT_EQ(WarEntries(), 1) << "once";
}

TEST_F(EgyptScenarioTest, TheLandingOffersTheCoastFreeOfFrenchCombatSteps) {
  OnSide(AFR, {TU});
  // With no French on the board the whole list is offered, which gives the measure for the check
  // below.
  EXPECT_EQ(scenario->PossibleAmphibiousLandingHexes(), EgyptScenario::LandingHexes());
  // Two steps close 1045. The force on 1146 has no steps, only Murat, and so leaves that hex open.
  Put(1045, FR, 2);
  Put(1146, FR, 0, {LeaderName::Murat});
  EXPECT_EQ(scenario->PossibleAmphibiousLandingHexes(), (std::vector<int>{1044, 1146, 1147, 1148}))
      << "a leader alone does not block";
  auto turks = Put(EgyptScenario::kAtSeaHex, TU, 2);
  // Four hexes, the same ones as above: the force at sea may reach whatever the landing offers.
  EXPECT_EQ(scenario->ForceReachHexesByNavalMove(*turks).size(), 4u);
  // A force that has already moved gets no landing in the same turn.
  turks->hasMoved = true;
  EXPECT_TRUE(scenario->ForceReachHexesByNavalMove(*turks).empty());
  // Standing on the sea hex is not enough, since a French force is offered no landing. The hex
  // itself also spares a force attrition and forbids it to entrench.
  auto french = Put(EgyptScenario::kAtSeaHex, FR, 1);
  EXPECT_TRUE(scenario->ForceReachHexesByNavalMove(*french).empty());
  EXPECT_FALSE(scenario->MayForceSufferAttrition(*french));
  EXPECT_FALSE(scenario->MayForceEntrench(*french));
  EXPECT_EQ(scenario->AtSeaHex(), 1346);
  EXPECT_EQ(scenario->HexesToEmphasize(), std::vector<int>{1346});
}

TEST_F(EgyptScenarioTest, TheMamelukeChecklistLineOnlyInCoalitionMovementAndBattles) {
  // The list depends on the current segment and its side, so each step below first moves to
  // another segment and then asks again.
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  auto rules = scenario->RuleSet();
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->ruleType, GameEntityRulesType::Egypt_Mameluke);
  EXPECT_EQ(rules[0]->textKey, L::Str("Scenario_Egypt_Mammeluke_Move"));
  EXPECT_FALSE(rules[0]->isWarning);
  // Still the coalition's turn, but neither movement nor battle, so the line disappears.
  ASSERT_TRUE(AtSegment<CityShelterSegment>(AFR));
  EXPECT_TRUE(scenario->RuleSet().empty());
  ASSERT_TRUE(AtSegment<LandCombatSegment>(AFR));
  EXPECT_EQ(scenario->RuleSet().size(), 1u);
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  EXPECT_TRUE(scenario->RuleSet().empty());
}

TEST_F(EgyptScenarioTest, CityPointsDecideTheOutcome) {
  struct Case {
    std::vector<std::string_view> places;
    SideType winner;
    VictoryConditionType holding;
  };
  // The totals fit two points each for Cairo and Acre and one for each other city. The first row
  // is 2 + 2 + 5, which makes 9; there is no Malta here to add a tenth, as in the naval scenario.
  const std::vector<Case> cases = {
      {{"Cairo", "Acre", "Alexandria", "Damietta", "Gaza", "Jaffa", "Jerusalem"},
       PFR,
       VictoryConditionType::Egypt_PFRDecisive},                                      // 9
      {{"Cairo", "Acre", "Alexandria"}, SideType::None, VictoryConditionType::Draw},  // 5
      {{"Cairo"}, AFR, VictoryConditionType::Egypt_AFRDecisive},                      // 2
  };
  for (const Case& c : cases) {
    Play<EgyptScenario>();
    // All cities start with the coalition and the case's places are given to the French
    // afterwards; the other way round the loops would take them back.
    for (std::string_view place : VictoryCondition_Egypt::Cities()) Control(place, AFR);
    for (std::string_view place : VictoryCondition_Egypt::MajorCities()) Control(place, AFR);
    for (std::string_view place : c.places) Control(place, PFR);
    EndTheGame();
    EXPECT_EQ(GD::scenario()->VictoriusSide(), c.winner) << c.places.size();
    // Comparing with a list of one demands that exactly this condition holds and no other beside
    // it.
    EXPECT_EQ(Holding(), std::vector<VictoryConditionType>{c.holding}) << c.places.size();
  }
  // A side's text joins its decisive and its marginal condition, in that order, with a blank line
  // between.
  EXPECT_EQ(GD::scenario()->VictoryConditionsText(PFR),
            VictoryCondition::BuildCondition(VictoryConditionType::Egypt_PFRDecisive)->DisplayText() + "\n\n" +
                VictoryCondition::BuildCondition(VictoryConditionType::Egypt_PFRMarginal)->DisplayText());
}

TEST_F(EgyptScenarioTest, TheSummaryHasElevenBoldSectionsAndEndsWithABlankLine) {
  std::string summary = scenario->SpecialRulesSummary().value_or("");
  int sections = 0;
  // Each search starts one character past the last find, so every opening tag is counted once.
  for (std::size_t at = summary.find("<b>"); at != std::string::npos; at = summary.find("<b>", at + 1)) ++sections;
  EXPECT_EQ(sections, 11);
  EXPECT_EQ(summary.rfind("<b>" + L::Str("Scenario_SpecialRules_Supply") + "</b>\n", 0), 0u);
  EXPECT_EQ(summary.substr(summary.size() - 2), "\n\n");
  // The two Mameluke texts must follow each other directly, with only a blank line between them.
  EXPECT_NE(
      summary.find(L::Str("Scenario_Egypt_Mammeluke_Attrition") + "\n\n" + L::Str("Scenario_Egypt_Mammeluke_Cav")),
      std::string::npos);
}

TEST_F(EgyptScenarioTest, ComputerPlacementOfFrenchReplacements) {
  scenario->AssignAISide(PFR);
  Control("Cairo", PFR);
  Control("Alexandria", PFR);
  // A pool large enough that the French entry does not depend on how many replacement months lie
  // ahead.
  Pool(FR, LandUnitType::I, 8);
  // Sets the month itself, so the cases need not run in date order. The -2 means that the month
  // had no French entry and cannot be mistaken for a hex.
  auto place = [this](int year, int month) {
    SetMonth(year, month);
    auto entry = Of(scenario->TurnReinforcement({year, month}), FR, LandUnitType::I);
    return entry.empty() ? -2 : scenario->DefaultReinforcementLocation(*entry[0]);
  };
  EXPECT_EQ(place(1799, 6), Hex("Alexandria")) << "June 1799 first";
  EXPECT_EQ(place(1799, 4), Hex("Cairo")) << "no garrison is short";
  // Cairo lost: the rules would still answer Cairo, which is no arrival hex now.
  Control("Cairo", AFR);
  EXPECT_EQ(place(1799, 4), Hex("Alexandria")) << "the usual placement instead";
  // A city in enemy hands has no garrison to fill.
  EXPECT_EQ(scenario->AIGarrisonNeedAtHex(Hex("Cairo")), 0);
}

TEST_F(EgyptScenarioTest, ComputerPlacementOfTheTurksOnTheNorthEdge) {
  OnSide(AFR, {TU});
  scenario->AssignAISide(AFR);
  // The whole edge is given to the coalition, so that the choice below is not narrowed by French
  // control of a hex.
  for (int hex : EgyptianScenario::NorthEdgeHexes()) Control(hex, AFR);
  SetMonth(1799, 4);
  auto entry = Of(scenario->TurnReinforcement({1799, 4}), TU, LandUnitType::I);
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_EQ(scenario->DefaultReinforcementLocation(*entry[0]), 1553) << "the first edge hex of the list";
  // The same entry is asked about again. Only the leader is new, and he draws the arrivals from
  // the first hex of the list to his own.
  Put(1556, TU, 1, {LeaderName::Djezzar});
  EXPECT_EQ(scenario->DefaultReinforcementLocation(*entry[0]), 1556) << "where a Turkish leader stands";
  // The entry belongs to the coalition, which the computer no longer plays, so its leader rule
  // does not apply. The test then asks only for some hex of the edge.
  scenario->AssignAISide(PFR);
  auto hexes = EgyptianScenario::NorthEdgeHexes();
  int chosen = scenario->DefaultReinforcementLocation(*entry[0]);
  EXPECT_NE(std::find(hexes.begin(), hexes.end(), chosen), hexes.end()) << "a human coalition: the usual placement";
}

}  // namespace
