// The naval invasion of Egypt: set-up at Toulon, the invasion flag and what it unlocks, the naval
// schedule and the city points under the campaign naval rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/NavalForce.h"
#include "infra/LocalizeManager.h"
#include "map/SeaArea.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/early/EgyptFixture.h"
#include "scenarios/early/EgyptNavalScenario.h"
#include "state/GameType.h"
#include "support/TestSupport.h"
#include "units/Admiral.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using egypt_test::EgyptTest;
using RT = ReinforcementType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType Mn = NationType::Mn;
constexpr const char* kInvaded = "EGYPT_INVADED";

// Each test starts from the empty board that Empty leaves behind and places the few forces it
// needs. Most tests then set the month and the current segment, call BeforeNextSegment by hand and
// read the events or the control of a city, so no turn is played through.
class EgyptNavalScenarioTest : public EgyptTest {
 protected:
  void SetUp() override {
    EgyptTest::SetUp();
    scenario = Empty<EgyptNavalScenario>();
  }
  // A fleet of squadrons only, with no admiral. The force handed back is the one GD returns after
  // putting it in play, not the local pointer.
  static std::shared_ptr<NavalForce> Fleet(int hex, NationType nation, int squadrons) {
    auto fleet =
        std::make_shared<NavalForce>(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, squadrons), std::nullopt);
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }
  std::shared_ptr<EgyptNavalScenario> scenario;
};

TEST_F(EgyptNavalScenarioTest, SetUpPutsTheArmyAndFleetAtToulonAndNelsonAtSea) {
  // Empty has taken Russia out of play and put it on no side, so its place in the coalition below
  // can only come from this call.
  scenario->InitAlignment();
  EXPECT_EQ(GD::GetNation(NationType::RU)->side, AFR);
  EXPECT_EQ(GD::GetNation(NationType::TU)->side, SideType::Neutral);
  // The French are set up first, and the indices below rest on that order: the Toulon army and
  // fleet come at 0, the coalition's forces after them.
  scenario->SetUp(PFR);
  scenario->SetUp(AFR);
  auto forces = GD::GetForces(false);
  // Fatal on a wrong count, because forces[8] is read below.
  ASSERT_EQ(forces.Count(), 9);
  EXPECT_EQ(forces[0]->hexNumber(), Hex("Toulon"));
  EXPECT_EQ(forces[0]->CombatSteps(false), 15);
  EXPECT_EQ(forces[8]->hexNumber(), Hex("Alexandria"));
  auto fleets = GD::GetNavalForces(false);
  ASSERT_EQ(fleets.Count(), 2);
  EXPECT_EQ(fleets[0]->hexNumber(), Hex("Toulon"));
  EXPECT_EQ(fleets[0]->navalUnits()->Count(), 9);
  EXPECT_EQ(fleets[1]->seaAreaName, SeaAreaName::WesternMed);
  EXPECT_EQ(fleets[1]->navalInterceptionMode, NavalInterceptionMode::Always);
  EXPECT_EQ(fleets[1]->navalInterceptionMinRatio, NavalRatioType::R1vs2);
  EXPECT_TRUE(scenario->IsUsingCampaignNavalRules());
  EXPECT_TRUE(scenario->DoubleTransportCapacity());
}

// The computer has no naval play, so it cannot carry the army from Toulon: the voyage is offered
// to players only, unlike the land scenario of Egypt.
TEST_F(EgyptNavalScenarioTest, TheVoyageIsOfferedToPlayersOnly) {
  EXPECT_TRUE(scenario->IsCompatibleWithGameType(GameType::Solo));
  EXPECT_TRUE(scenario->IsCompatibleWithGameType(GameType::Online));
  EXPECT_FALSE(scenario->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_FALSE(scenario->IsCompatibleWithGameType(GameType::HotSeat));
}

TEST_F(EgyptNavalScenarioTest, TextsJoinTheNavalScenariosOwnToThoseOfEgypt) {
  EXPECT_EQ(scenario->History(), L::Str("Scenario_EgyptNaval_Description") + "\n\n" + L::Str("Scenario_Egypt_History"));
  EXPECT_EQ(scenario->Notes(), L::Str("Scenario_EgyptNaval_Notes") + "\n\n" + L::Str("Scenario_Egypt_Notes"));
  // A missing summary becomes an empty string, which fails the prefix check below instead of
  // throwing here.
  std::string summary = scenario->SpecialRulesSummary().value_or("");
  // With a start position of 0, rfind can match only at the front, so a result of 0 means "begins
  // with" and anything else gives npos.
  EXPECT_EQ(summary.rfind("<b>" + L::Str("Scenario_Egypt") + "</b>\n" + L::Str("Scenario_EgyptNaval_Mameluke") + "\n" +
                              L::Str("Scenario_EgyptNaval_FrenchInvasion") + "\n\n<b>",
                          0),
            0u);
  EXPECT_EQ(summary.substr(summary.size() - 2), "\n\n");
  EXPECT_EQ(scenario->VictoryConditionsText(SideType::None),
            VictoryCondition::BuildCondition(VictoryConditionType::Egypt_Draw)->DisplayText());
  EXPECT_EQ(scenario->AtSeaHex(), -1) << "the naval scenario has no at-sea hex";
}

TEST_F(EgyptNavalScenarioTest, AFrenchFleetAloneOnAMamelukeHexSetsTheInvasionFlag) {
  SetMonth(1798, 7);
  ASSERT_TRUE(AtSegment<NavalMovementSegment>(PFR));
  // A French fleet in its home port must leave the flag alone. It stays on the map for the rest of
  // the test, so the flag set later is due to the second fleet.
  Fleet(Hex("Toulon"), FR, 2);
  scenario->BeforeNextSegment();
  EXPECT_FALSE(scenario->Invaded());
  Fleet(Hex("Alexandria"), FR, 2);
  scenario->BeforeNextSegment();
  EXPECT_EQ(scenario->EventValue(kInvaded), 2);
  // Both fleets still stand where they were. Only the month moves on, so a value written anew each
  // turn would show up as something other than July's 2.
  SetMonth(1798, 8);
  scenario->BeforeNextSegment();
  EXPECT_EQ(scenario->EventValue(kInvaded), 2) << "never changed once set";
}

TEST_F(EgyptNavalScenarioTest, TheMamelukesWaitForTheInvasion) {
  // The empty leader list is spelled out only because the unit type is the parameter after it.
  auto mamelukes = Put(947, Mn, 1, {}, LandUnitType::C);
  EXPECT_FALSE(scenario->ForceMayMoveIntoHex(*mamelukes, 946));
  EXPECT_FALSE(scenario->MayForceSufferAttrition(*mamelukes));
  // Writing the event directly stands in for the French landing, so this test judges only what the
  // flag unlocks. Events are stored as text and EventValue reads them as numbers.
  scenario->events[kInvaded] = "2";
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*mamelukes, 946));
  EXPECT_TRUE(scenario->MayForceSufferAttrition(*mamelukes));
}

TEST_F(EgyptNavalScenarioTest, BonaparteMarchesInlandAndCairoFallsOnlyInTheLandingTurn) {
  // Two forces alike in hex, nation and steps that differ only in their leader, so the different
  // answers below come from the leader.
  auto bonaparte = Put(1045, FR, 3, {LeaderName::Bonaparte});
  auto kleber = Put(1045, FR, 3, {LeaderName::Kleber});
  SetMonth(1798, 7);
  // The value 2 belongs to July 1798, the same value the fleet test gets for that month. It stays
  // 2 when the month becomes August below, and that mismatch is what ends the landing turn.
  scenario->events[kInvaded] = "2";
  EXPECT_TRUE(scenario->MayForceLandMoveAfterNavalMove(*bonaparte));
  EXPECT_FALSE(scenario->MayForceLandMoveAfterNavalMove(*kleber));
  Control("Cairo", AFR);
  // Here Cairo passes at the end of the French siege segment. In the land scenario it is the
  // coalition's siege segment that does it.
  ASSERT_TRUE(AtSegment<SiegeSegment>(PFR));
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), PFR) << "no coalition combat step in Cairo";
  SetMonth(1798, 8);
  EXPECT_FALSE(scenario->MayForceLandMoveAfterNavalMove(*bonaparte));
  // Cairo turned French a moment ago, so it must be handed back before the August check can show
  // anything.
  Control("Cairo", AFR);
  scenario->BeforeNextSegment();
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), AFR) << "a later turn";
}

TEST_F(EgyptNavalScenarioTest, TheNileIsRolledForOnlyAfterTheInvasion) {
  SetMonth(1798, 8);
  ASSERT_TRUE(AtSegment<BeginTurnSegment>(PFR));
  Control("Cairo", PFR);
  // Five steps are few enough for the roll to be made; the land scenario's test shows that six in
  // Cairo prevent it.
  Put(Hex("Cairo"), FR, 5);
  // Two dice for two calls: the number left tells which call rolled. It must be 2 after the first
  // and 1 after the second, and a 2 is low enough to cut the Nile.
  test_support::ScriptRolls({2, 2});
  scenario->BeforeNextSegment();
  EXPECT_FALSE(scenario->HasEvent("EGYPT_NONILESUPPLY"));
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 2u) << "no roll before the landing";
  scenario->events[kInvaded] = "1";
  scenario->BeforeNextSegment();
  EXPECT_TRUE(scenario->HasEvent("EGYPT_NONILESUPPLY"));
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
  // One die is still waiting; clearing it keeps it out of later tests.
  test_support::ScriptRolls({});
}

TEST_F(EgyptNavalScenarioTest, TheNavalScheduleBringsAndTakesShips) {
  // Gives the type and first sea area of each naval entry of a month. Entries placed anywhere but
  // in a sea area are passed over. Comparing the whole list also catches an extra entry.
  auto naval = [this](int year, int month) {
    std::vector<std::pair<RT, SeaAreaName>> found;
    for (const auto& entry : scenario->TurnReinforcement({year, month}))
      if (entry->IsNaval())
        if (auto sea = std::dynamic_pointer_cast<MapLocationSeaArea>(entry->locations))
          found.push_back({entry->type, sea->seas.at(0)});
    return found;
  };
  // The current month stays August 1798 while the schedule is asked about later ones, since the
  // month asked for is an argument of its own.
  SetMonth(1798, 8);
  using P = std::pair<RT, SeaAreaName>;
  EXPECT_EQ(naval(1798, 10), (std::vector<P>{{RT::Removal, SeaAreaName::WesternMed}})) << "Nelson leaves";
  EXPECT_EQ(naval(1799, 1), (std::vector<P>{{RT::Scheduled, SeaAreaName::WesternMed}}));
  EXPECT_EQ(naval(1799, 7), (std::vector<P>{{RT::Scheduled, SeaAreaName::EasternMed}}));
  EXPECT_EQ(naval(1799, 8), (std::vector<P>{{RT::Scheduled, SeaAreaName::EasternMed}}));
  EXPECT_EQ(naval(1799, 10), (std::vector<P>{{RT::Scheduled, SeaAreaName::WesternMed}}));
  EXPECT_TRUE(naval(1799, 2).empty());
  for (const auto& entry : scenario->TurnReinforcement({1798, 10}))
    if (entry->type == RT::Removal) {
      ASSERT_EQ(entry->navalStacks.size(), 1u);
      const auto& ships = *entry->navalStacks[0];
      // The admiral comes first in the stack, so a count of 2 means Nelson and one more.
      ASSERT_EQ(ships.Count(), 2);
      auto nelson = std::dynamic_pointer_cast<Admiral>(ships[0]);
      ASSERT_TRUE(nelson);
      EXPECT_EQ(nelson->admiralName, AdmiralName::Nelson);
    }
  for (const auto& entry : scenario->TurnReinforcement({1799, 7}))
    if (entry->IsNaval()) {
      const auto& ships = *entry->navalStacks[0];
      ASSERT_EQ(ships.Count(), 5);
      EXPECT_EQ(ships[2]->Cargo()->Count(), 3) << "the first transport carries Mustapha too";
      EXPECT_EQ(ships[4]->Cargo()->Count(), 2);
    }
  // Two units in the pool cover the next two French replacement months, August and October.
  // December comes third and is only a possibility.
  Pool(FR, LandUnitType::I, 2);
  // Returns the first replacement listed for the month, whatever its nation; Scheduled stands for
  // none.
  auto french = [this](int month) {
    for (const auto& entry : scenario->TurnReinforcement({1798, month}))
      if (entry->type == RT::Replacement || entry->type == RT::PotentialReplacement) return entry->type;
    return RT::Scheduled;
  };
  EXPECT_EQ(french(8), RT::Replacement);
  EXPECT_EQ(french(10), RT::Replacement);
  EXPECT_EQ(french(12), RT::PotentialReplacement);
}

TEST_F(EgyptNavalScenarioTest, CityPointsDecideTheOutcome) {
  // Places lists what the French hold at the end; the other cities go to the coalition. Holding is
  // the one victory condition that must then be true.
  struct Case {
    std::vector<std::string_view> places;
    bool malta;
    SideType winner;
    VictoryConditionType holding;
  };
  // The totals beside the rows fit two points each for Cairo and Acre and one for each other
  // place. The second row is 2 + 2 + 1 + 1, plus 1 for Malta, which makes 7.
  const std::vector<Case> cases = {
      {{"Cairo", "Acre", "Alexandria", "Damietta", "Gaza", "Jaffa", "Jerusalem"},
       true,
       PFR,
       VictoryConditionType::EgyptNaval_PFRDecisive},                                                          // 10
      {{"Cairo", "Acre", "Alexandria", "Damietta"}, true, PFR, VictoryConditionType::EgyptNaval_PFRMarginal},  // 7
      {{"Cairo", "Acre", "Alexandria"}, false, SideType::None, VictoryConditionType::Draw},                    // 5
      {{"Cairo", "Acre"}, false, AFR, VictoryConditionType::Egypt_AFRMarginal},                                // 4
      {{"Cairo"}, false, AFR, VictoryConditionType::Egypt_AFRDecisive},                                        // 2
  };
  for (const Case& c : cases) {
    // EndTheGame finishes a game, so each case needs a new one. The fixture's own scenario pointer
    // still refers to the first game, which is why the checks below ask GD::scenario().
    Play<EgyptNavalScenario>();
    GD::RemoveAllForcesAndTheirUnits();
    // Order matters: every city goes to the coalition first and the case's places turn French
    // last, because a later Control call overrides an earlier one.
    for (std::string_view place : VictoryCondition_Egypt::Cities()) Control(place, AFR);
    for (std::string_view place : VictoryCondition_Egypt::MajorCities()) Control(place, AFR);
    Control("Malta", c.malta ? PFR : AFR);
    for (std::string_view place : c.places) Control(place, PFR);
    EndTheGame();
    EXPECT_EQ(GD::scenario()->VictoriusSide(), c.winner) << c.places.size();
    EXPECT_EQ(Holding(), std::vector<VictoryConditionType>{c.holding}) << c.places.size();
  }
}

}  // namespace
