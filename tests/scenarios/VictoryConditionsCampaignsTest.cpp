// The victory conditions of the two long campaigns: the final campaign's Russia in and after
// December 1812 and Paris, and the grand campaign's ports, conquests, invasions, production cities
// and the draw at Napoleon's end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "map/Port.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryFixture.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"

namespace {

using victory_test::VictoryTest;
using C = Constants;
using T = VictoryConditionType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Each test starts with France controlling and garrisoning Warsaw, Smolensk and Moscow. The
// victory in Russia then depends on the date and on what the test itself changes.
class FinalGloryVictoryTest : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    // The scenario has to be in play before cities are given to a side and forces are placed,
    // since both act on the current game.
    Play<TheFinalGlory>();
    for (std::string_view place : {C::City_Warsaw, C::City_Smolensk, C::City_Moscow}) {
      Control(place, PFR);
      Place(place, NationType::FR, 2);
    }
  }
};

TEST_F(FinalGloryVictoryTest, RussiaCannotBeWonBeforeDecember1812) {
  struct Case {
    int year;
    int month;
    bool holds;
  };
  // January 1813 is here because its month number is lower than 12: a check that compared the
  // month without the year would refuse it. November and December 1812 mark the limit from both
  // sides.
  for (const Case& c : std::vector<Case>{{1812, 11, false}, {1812, 12, true}, {1813, 1, true}, {1812, 5, false}}) {
    SetMonth(c.year, c.month);
    EXPECT_EQ(Holds(T::FinalGlory_Russia), c.holds) << c.year << "-" << c.month;
  }
}

TEST_F(FinalGloryVictoryTest, RussiaIsNotWonWithAGarrisonShutInOnTheRoad) {
  // The date already allows the victory, so the siege is the one thing that can make it fail. The
  // garrison in Warsaw is French and the besieger Russian.
  SetMonth(1812, 12);
  ShutIn(C::City_Warsaw, NationType::FR, NationType::RU);
  EXPECT_FALSE(Holds(T::FinalGlory_Russia));
}

TEST_F(FinalGloryVictoryTest, ParisIsHeldWhileEveryAlliedForceThereIsShutIn) {
  // Losing Moscow takes the victory in Russia out of the way, which leaves Paris to decide the
  // result.
  Control(C::City_Moscow, AFR);
  EndTheGame();
  Place(C::City_Paris, NationType::FR, 3);
  Place(C::City_Paris, NationType::RU, 2, {.inCity = true});
  Place(C::City_Paris, NationType::PR, 1, {.inCity = true});
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::FinalGlory_Paris});
  // This Austrian force is placed without inCity, so it is not shut in as the Russians and
  // Prussians are. That one force is enough to cost France the city, and the fallback that denies
  // France the victory holds instead.
  Place(C::City_Paris, NationType::AU, 1);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::DenyProFrenchVictory});
}

class GrandCampaignVictoryTest : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    scenario = Play<TheGrandCampaign>();
  }
  // The count is taken from the map at each call, so the loop in HoldPorts sees the effect of the
  // port it has just handed over.
  int Ports() const { return GD::map()->NbControlledPortCities(PFR); }
  // Every port held by the coalition but those of the places, which France holds; then further
  // ports for France, in the map's order, until it holds `count`.
  void HoldPorts(const std::vector<std::string_view>& places, int count) {
    // Everything is reset first, so the helper can be called again with another count. The count
    // may not be lower than the number of ports among the places, as the helper only adds to them.
    // An ASSERT here leaves the helper, not the test that called it.
    for (const auto& port : GD::map()->ports) Control(port->hexNumber(), AFR);
    for (std::string_view place : places) Control(place, PFR);
    for (const auto& port : GD::map()->ports)
      if (Ports() < count) Control(port->hexNumber(), PFR);
    ASSERT_EQ(Ports(), count);
  }
  // France holds Paris and, of its production cities and then its allies' of 1805, count - 1
  // others; the rest are the coalition's.
  void HoldProductionCities(int count) {
    Control(C::City_Paris, PFR);
    auto grid = GD::map();
    // All the cities are taken away before any is given back, so the result does not depend on an
    // earlier call. Paris is left out of the reset below and stays French throughout.
    for (const auto& nation : GD::AllNations())
      if (nation->side == PFR && nation->nationType() != NationType::FR)
        for (int hex : nation->ProductionCityHexes()) Control(hex, AFR);
    for (int hex : GD::GetNation(NationType::FR)->ProductionCityHexes())
      if (hex != Hex(C::City_Paris)) Control(hex, AFR);
    // The condition is asked again before each city, so handing over stops once the count is
    // reached. Cities that do not count for victory may change hands on the way without harm to
    // the total.
    for (int hex : GD::GetNation(NationType::FR)->ProductionCityHexes())
      if (grid->NbControlledProductionCitiesForVictory(PFR) < count) Control(hex, PFR);
    // The campaign counts few of France's own cities as producing; its allies' make up the rest.
    for (const auto& nation : GD::AllNations())
      if (nation->side == PFR && nation->nationType() != NationType::FR)
        for (int hex : nation->ProductionCityHexes())
          if (grid->NbControlledProductionCitiesForVictory(PFR) < count) Control(hex, PFR);
    ASSERT_EQ(grid->NbControlledProductionCitiesForVictory(PFR), count);
  }
  // Spain invaded in 1808 (turn 30 from September 1805) and Russia in 1812 (turn 80).
  void Invade() {
    // Events hold text, so the turns are strings. The cases below show where the years change:
    // turn 41 already counts as 1809 for Spain, and turn 89 as 1813 for Russia.
    scenario->events[Scenario::InvasionKey(NationType::SP)] = "30";
    scenario->events[Scenario::InvasionKey(NationType::RU)] = "80";
  }
  std::shared_ptr<TheGrandCampaign> scenario;
};

TEST_F(GrandCampaignVictoryTest, ThirtyFourPortsAreNotEnoughForTheDecisiveVictoryOverRussiaAndThirtyFiveAre) {
  const std::vector<std::string_view> places = {C::City_Moscow, C::City_Paris, C::City_Antwerp, C::City_Lisbon};
  // The places are held in both halves, so between 34 and 35 only the number of ports changes. The
  // text shown to the player carries the same count.
  HoldPorts(places, 34);
  EXPECT_FALSE(Holds(T::GrandCampaign_PFRDecisiveAutomatic_RU));
  EXPECT_EQ(Listed(T::GrandCampaign_PFRDecisiveAutomatic_RU)->DisplayText(),
            L::Str("Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_RU") + " [ 34 ]");
  HoldPorts(places, 35);
  EXPECT_TRUE(Holds(T::GrandCampaign_PFRDecisiveAutomatic_RU));
  Control(C::City_Moscow, AFR);
  EXPECT_FALSE(Holds(T::GrandCampaign_PFRDecisiveAutomatic_RU));
}

TEST_F(GrandCampaignVictoryTest, TheMarginalAutomaticVictoryNeedsSevenPlacesAndNineteenPorts) {
  const std::vector<std::string_view> places = {C::City_Moscow,  C::City_Paris,      C::City_Antwerp, C::City_Lisbon,
                                                C::City_Corunna, C::City_Konigsberg, C::City_Hamburg};
  HoldPorts(places, 18);
  EXPECT_FALSE(Holds(T::GrandCampaign_PFR_MarginalPossibleAutomatic));
  HoldPorts(places, 19);
  EXPECT_TRUE(Holds(T::GrandCampaign_PFR_MarginalPossibleAutomatic));
  // A neutral Konigsberg is enough to lose the victory: the place must be held by France, and it
  // does not matter that the coalition lacks it too.
  Control(C::City_Konigsberg, SideType::Neutral);
  EXPECT_FALSE(Holds(T::GrandCampaign_PFR_MarginalPossibleAutomatic));
}

TEST_F(GrandCampaignVictoryTest, TheEndIsGradedByFranceParisTheInvasionsAndTheProductionCities) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    SideType winner;
    T holding;
  };
  // The first case is the starting position with nothing changed, a marginal French victory. The
  // others each alter one thing, so a different winner can be put down to that change alone.
  const std::vector<Case> cases = {
      {"four production cities", [] {}, PFR, T::GrandCampaign_PFR_Marginal},
      {"three production cities", [this] { HoldProductionCities(3); }, AFR, T::GrandCampaign_AFR_Marginal},
      {"Spain invaded in 1809", [this] { scenario->events[Scenario::InvasionKey(NationType::SP)] = "41"; }, AFR,
       T::GrandCampaign_AFR_Decisive},
      {"Russia never invaded", [this] { scenario->events.erase(Scenario::InvasionKey(NationType::RU)); }, AFR,
       T::GrandCampaign_AFR_Decisive},
      {"Russia invaded in 1813", [this] { scenario->events[Scenario::InvasionKey(NationType::RU)] = "89"; }, AFR,
       T::GrandCampaign_AFR_Decisive},
      {"an invasion turn that is no number reads as the first turn",
       [this] { scenario->events[Scenario::InvasionKey(NationType::SP)] = "soon"; }, PFR,
       T::GrandCampaign_PFR_Marginal},
      {"France conquered once", [this] { scenario->events[Scenario::ConqueredKey(NationType::FR)] = "1"; }, AFR,
       T::GrandCampaign_AFR_Decisive},
      {"Paris lost", [] { Control(C::City_Paris, AFR); }, AFR, T::GrandCampaign_AFR_Decisive},
      {"Paris besieged", [] { ShutIn(C::City_Paris, NationType::FR, NationType::EN); }, AFR,
       T::GrandCampaign_AFR_Decisive},
      {"an allied garrison besieged in Paris", [] { ShutIn(C::City_Paris, NationType::EN, NationType::FR); }, AFR,
       T::GrandCampaign_AFR_Decisive},
  };
  for (const Case& c : cases) {
    // Playing the scenario anew keeps events and sieges of one case out of the next. The cases
    // capture this and look up the scenario when they run, so they reach the new one.
    scenario = Play<TheGrandCampaign>();
    HoldProductionCities(4);
    Invade();
    EndTheGame();
    // The change comes last because it overwrites or undoes what the lines before set up, such as
    // an invasion turn or the four production cities.
    c.arrange();
    EXPECT_EQ(scenario->VictoriusSide(), c.winner) << c.name;
    // Comparing the whole list shows that the grades exclude one another: exactly one condition
    // holds at the end.
    EXPECT_EQ(Holding(), std::vector<T>{c.holding}) << c.name;
  }
}

TEST_F(GrandCampaignVictoryTest, AMissingInvasionKeyFailsBothMarginalGrades) {
  HoldProductionCities(4);
  EndTheGame();
  // The key for Spain is left unset, so neither marginal grade can hold, whether France has four
  // production cities or three. The coalition still wins, through the decisive grade that serves
  // as the fallback.
  scenario->events[Scenario::InvasionKey(NationType::RU)] = "80";
  EXPECT_FALSE(Holds(T::GrandCampaign_PFR_Marginal));
  HoldProductionCities(3);
  EXPECT_FALSE(Holds(T::GrandCampaign_AFR_Marginal));
  EXPECT_EQ(Listed(T::GrandCampaign_AFR_Marginal)->Wording(),
            L::Str("Scenario_GrandCampaign_Victory_EN_Marginal") + " [ 3 ]");
  EXPECT_EQ(scenario->VictoriusSide(), AFR);
}

// The event holds the number of conquests as text. One conquest does not end the game during play,
// though it decides the final grading in the test above; the second ends it at once.
TEST_F(GrandCampaignVictoryTest, FranceConqueredTwiceEndsTheCampaignAtOnce) {
  scenario->events[Scenario::ConqueredKey(NationType::FR)] = "1";
  scenario->CheckAutomaticVictory(AFR);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::None);
  scenario->events[Scenario::ConqueredKey(NationType::FR)] = "2";
  scenario->CheckAutomaticVictory(AFR);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::GrandCampaign_AFR_DecisiveAutomtic);
  EXPECT_EQ(scenario->VictoriusSide(), AFR);
}

TEST_F(GrandCampaignVictoryTest, EnglandConqueredEndsTheCampaignAtOnceForFrance) {
  // England needs to be conquered once, where France has to fall twice.
  scenario->events[Scenario::ConqueredKey(NationType::EN)] = "1";
  scenario->CheckAutomaticVictory(PFR);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::GrandCampaign_PFRDecisiveAutomatic_EN);
  EXPECT_EQ(scenario->VictoriusSide(), PFR);
}

TEST_F(GrandCampaignVictoryTest, NapoleonsEndGivesADrawAtTheNextCheckForNoSide) {
  scenario->CheckAutomaticVictory(SideType::None);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::None);
  scenario->events["GCG_NAPO_END"] = "100";
  // A check looks at conditions of the side it is given. The draw belongs to None, so the checks
  // for France and the coalition pass it by, and it is recorded by the third call.
  scenario->CheckAutomaticVictory(PFR);
  scenario->CheckAutomaticVictory(AFR);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::None) << "a draw has no side";
  scenario->CheckAutomaticVictory(SideType::None);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::GrandCampaign_Draw);
  EXPECT_EQ(scenario->VictoriusSide(), SideType::None);
  EXPECT_EQ(Holding(), std::vector<T>{T::GrandCampaign_Draw});
}

}  // namespace
