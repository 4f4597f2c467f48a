// The victory conditions of the early-war scenarios judged on their own maps: Egypt's city points
// on land and at sea, the Polish points, the 1792 city points, the Italian campaign, Marengo and
// Austerlitz.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryFixture.h"
#include "scenarios/early/Austerlitz.h"
#include "scenarios/early/EgyptNavalScenario.h"
#include "scenarios/early/EgyptScenario.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/LaMarseillaise.h"
#include "scenarios/early/Marengo.h"
#include "scenarios/early/TheItalianCampaignIntroductory.h"
#include "units/Leader.h"

namespace {

using victory_test::VictoryTest;
using C = Constants;
using T = VictoryConditionType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// The naval scenario as its own rules will play it, Malta and Bonaparte's return counting.
class EgyptUnderNavalRules : public EgyptNavalScenario {
 public:
  // The one change from EgyptNavalScenario: the city points take in Malta and Bonaparte's return
  // when the scenario in play answers true here.
  bool IsUsingCampaignNavalRules() const override { return true; }
};

// Cases start from PlayEmpty, since the fixture starts no game of its own, and then call
// HoldCities to reach a known score.
class EgyptVictoryTest : public VictoryTest {
 protected:
  // The scenario's own set-up stands Bonaparte on Toulon, a city of France: the board is cleared so
  // that only the places a case holds count.
  template <class S>
  void PlayEmpty() {
    // Play must come first: it starts the new game whose forces the next line removes.
    Play<S>();
    GD::RemoveAllForcesAndTheirUnits();
  }
  // The pro-French side holds the first `count` places of Cairo, Acre, Alexandria, Damietta, Gaza.
  static void HoldCities(int count) {
    // The order fixes the score of each count, because the two places worth two points lead: 1
    // gives 2 points, 2 gives 4, 3 gives 5, 4 gives 6 and 5 gives 7.
    const std::vector<std::string_view> places = {C::City_Cairo, C::City_Acre, C::City_Alexandria, C::City_Damietta,
                                                  C::City_Gaza};
    // Places past `count` go to the anti-French side instead of being left alone, so a second call
    // with a smaller count would not keep cities from the first.
    for (int i = 0; i < int(places.size()); ++i) Control(places[std::size_t(i)], i < count ? PFR : AFR);
  }
};

// Two major cities at two points make 4, and Alexandria, Damietta and Gaza add one each for 7.
// Malta then changes nothing, because plain EgyptScenario does not play by the campaign naval
// rules.
TEST_F(EgyptVictoryTest, CitiesCountOneAndTheTwoMajorCitiesTwo) {
  PlayEmpty<EgyptScenario>();
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 0);
  HoldCities(2);
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 4) << "Cairo and Acre";
  HoldCities(5);
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 7);
  Control(C::City_Malta, PFR);
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 7) << "Malta counts only under the campaign naval rules";
}

// The same four cities, 6 points, win on land and draw at sea, where the fifth city and the
// seventh point are needed. Each row checks both the winner and the exact list of conditions that
// hold, so a draw must show up as the Draw condition and not just as no winner.
TEST_F(EgyptVictoryTest, FivePointsAreADrawOnLandAndSixAPFRMarginalVictoryThatAtSeaIsStillADraw) {
  struct Case {
    bool naval;
    int cities;
    SideType winner;
    T holding;
  };
  const std::vector<Case> cases = {
      {false, 3, SideType::None, T::Draw},    // Cairo, Acre, Alexandria: 5 points
      {false, 4, PFR, T::Egypt_PFRMarginal},  // and Damietta: 6
      {true, 3, SideType::None, T::Draw},        {true, 4, SideType::None, T::Draw},
      {true, 5, PFR, T::EgyptNaval_PFRMarginal},  // 7
  };
  for (const Case& c : cases) {
    // The scenario is a template argument and so has to be chosen by a branch. Either branch
    // starts a new game, which keeps the cities of one row out of the next.
    if (c.naval)
      PlayEmpty<EgyptNavalScenario>();
    else
      PlayEmpty<EgyptScenario>();
    HoldCities(c.cities);
    // Called after the game is started, because it reads the end year from the scenario in play
    // and moves the calendar to January of the year after it.
    EndTheGame();
    EXPECT_EQ(GD::scenario()->VictoriusSide(), c.winner) << c.naval << " " << c.cities;
    EXPECT_EQ(Holding(), std::vector<T>{c.holding}) << c.naval << " " << c.cities;
  }
}

// Cairo gives 2 and Malta 1, so the count stands at 3 before Bonaparte appears; his return makes
// it 4.
TEST_F(EgyptVictoryTest, UnderTheNavalRulesMaltaAndBonaparteBackOnACityOfFranceCountOneEach) {
  PlayEmpty<EgyptUnderNavalRules>();
  HoldCities(1);
  Control(C::City_Malta, PFR);
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 3);
  // One French step carries the leader. Alexandria is in anti-French hands after HoldCities(1), so
  // neither the city nor the leader standing there adds a point.
  auto bonaparte = Place(C::City_Alexandria, NationType::FR, 1);
  bonaparte->AddLandUnit(std::make_shared<Leader>(LeaderName::Bonaparte));
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 3) << "not yet in France";
  // The same force is put on Toulon directly, without playing a move, so Bonaparte's place is the
  // one thing that changes between the two counts.
  bonaparte->SetHexNumber(Hex(C::City_Toulon));
  EXPECT_EQ(VictoryCondition_Egypt::CityPoints(), 4);
}

// The condition is built directly instead of being looked up in the scenario's list, and the
// calendar is not moved: the wording shows the score as it stands now, 2 + 2 + 1 = 5.
TEST_F(EgyptVictoryTest, TheDrawShowsThePresentScore) {
  PlayEmpty<EgyptScenario>();
  HoldCities(3);
  auto draw = VictoryCondition::BuildCondition(T::Egypt_Draw);
  EXPECT_EQ(draw->Wording(), L::Str("Scenario_Victory_Draw") + " (" + L::Str("Victory_CurrentScore") + ": 5)");
}

// Warsaw and the cities of both alliance lists start held by neither side.
class KosciuszkoVictoryTest : public VictoryTest {
 protected:
  // The base set-up runs before Fresh, which starts a game and needs the state the base prepares.
  void SetUp() override {
    VictoryTest::SetUp();
    Fresh();
  }
  // Starts the game again from a known position. SetUp calls it for each test, and the table of
  // Polish points calls it again for each row.
  void Fresh() {
    scenario = Play<Kosciuszko>();
    // The scenario's own set-up holds every Polish city: the board is cleared so that only the
    // forces a case places count.
    GD::RemoveAllForcesAndTheirUnits();
    // Play puts only its own short list of nations on sides, and Poland is not among them, so it
    // joins the pro-French side here, after the new game has begun.
    OnSide(PFR, {NationType::Po});
    Control(C::City_Warsaw, SideType::Neutral);
    // A neutral city neither adds nor costs a point, so a score read after Fresh comes from the
    // alliance results alone until a case changes something.
    for (SideType side : {PFR, AFR})
      for (int hex : Kosciuszko::AllianceCityHexes(side)) Control(hex, SideType::Neutral);
  }
  // Kept as its own class so that tests can set allianceSeven. Fresh replaces it, so a pointer
  // copied earlier would belong to a game that is over.
  std::shared_ptr<Kosciuszko> scenario;
};

// The order of the hexes is checked as well as their values. SideType::None gets the same five
// cities as the anti-French side.
TEST_F(KosciuszkoVictoryTest, TheAllianceCitiesAreFoundOnTheMapByName) {
  EXPECT_EQ(Kosciuszko::AllianceCityHexes(PFR), (std::vector<int>{4441, 3948, 3047}));
  EXPECT_EQ(Kosciuszko::AllianceCityHexes(AFR), (std::vector<int>{3533, 3541, 3546, 3240, 2937}));
  EXPECT_EQ(Kosciuszko::AllianceCityHexes(SideType::None), Kosciuszko::AllianceCityHexes(AFR));
}

// The grid put in here has no place names, so each of the five lookups gives -1. The score stays
// at 2 instead of gaining or losing points for hexes that do not exist, and the Warsaw condition
// cannot be met.
TEST_F(KosciuszkoVictoryTest, PlacesTheMapDoesNotKnowAreHexMinusOneAndCountNothing) {
  auto unnamed = std::make_shared<map_test::TestGrid>(12, 11, 101);
  view->SetMap(unnamed);
  EXPECT_EQ(Kosciuszko::AllianceCityHexes(AFR), (std::vector<int>(5, -1)));
  EXPECT_EQ(VictoryCondition_Kosciuszko_PFR::PolishCityPoints(), 2) << "only the alliance results";
  EXPECT_FALSE(VictoryCondition::BuildCondition(T::Kosciuszko_AFR_Warsaw)->CanBeFulfilled());
}

// A board with nothing held scores 2 from the alliance results. Warsaw moves that by 2 either way
// and Posen by 1, while Riga adds 1 when taken and costs nothing in Russian hands. Enemy troops in
// a held Warsaw halve its gain, 2 + 1 = 3, and Poles standing in a lost Warsaw or Posen cancel the
// loss.
TEST_F(KosciuszkoVictoryTest, PolishPointsCountWarsawTheCitiesOfBothListsAndTheAllianceResults) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    int points;
  };
  // The case that sets allianceSeven captures `this` and not the scenario pointer, so it reads the
  // member when it runs and reaches the game Fresh has just started.
  const std::vector<Case> cases = {
      {"nothing held", [] {}, 2},
      {"two sevens, no zero", [this] { scenario->allianceSeven = 2; }, -2},
      {"Warsaw held free", [] { Control(C::City_Warsaw, PFR); }, 4},
      {"Warsaw held with Russians in it",
       [] {
         Control(C::City_Warsaw, PFR);
         Place(C::City_Warsaw, NationType::RU, 1);
       },
       3},
      {"Warsaw lost", [] { Control(C::City_Warsaw, AFR); }, 0},
      {"Warsaw lost with Poles in it",
       [] {
         Control(C::City_Warsaw, AFR);
         Place(C::City_Warsaw, NationType::Po, 1);
       },
       2},
      {"Posen held", [] { Control(C::City_Posen, PFR); }, 3},
      {"Posen lost", [] { Control(C::City_Posen, AFR); }, 1},
      {"Posen lost with Poles in it",
       [] {
         Control(C::City_Posen, AFR);
         Place(C::City_Posen, NationType::Po, 1);
       },
       2},
      {"Riga taken", [] { Control(C::City_Riga, PFR); }, 3},
      {"Riga Russian", [] { Control(C::City_Riga, AFR); }, 2},
  };
  for (const Case& c : cases) {
    // Must come before arrange: control, forces and allianceSeven from the previous row would
    // otherwise be added to this one.
    Fresh();
    c.arrange();
    EXPECT_EQ(VictoryCondition_Kosciuszko_PFR::PolishCityPoints(), c.points) << c.name;
  }
}

// The alliance results give 2 and the loss of Warsaw takes 2, which is exactly the 0 Poland needs.
// Losing Cracow makes it -1, the victory passes to the other side, and the listed condition words
// that same score.
TEST_F(KosciuszkoVictoryTest, PolandWinsAtExactlyZeroPointsAndRussiaBelow) {
  Control(C::City_Warsaw, AFR);
  EndTheGame();
  // An ASSERT, since the winners checked below mean nothing unless the score really starts at the
  // threshold.
  ASSERT_EQ(VictoryCondition_Kosciuszko_PFR::PolishCityPoints(), 0);
  EXPECT_EQ(scenario->VictoriusSide(), PFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::Kosciuszko_PFR});
  Control(C::City_Cracow, AFR);
  EXPECT_EQ(scenario->VictoriusSide(), AFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::DenyProFrenchVictory});
  EXPECT_EQ(Listed(T::Kosciuszko_PFR)->Wording(),
            L::Str("Scenario_Kosciuszko_Victory_PFR") + "\n\n(" + L::Str("Victory_CurrentScore") + ": -1)");
}

// The calendar is not moved, because both conditions are judged during play. Warsaw and the four
// cities are needed together: Warsaw with three cities fails, and so do four cities once Warsaw is
// back in pro-French hands.
TEST_F(KosciuszkoVictoryTest, RussiaWinsAtOnceWithWarsawAndFourPolishCitiesOrASecondSeven) {
  Control(C::City_Warsaw, AFR);
  for (std::string_view place : {C::City_Posen, C::City_Grodno, C::City_Minsk}) Control(place, AFR);
  EXPECT_FALSE(Holds(T::Kosciuszko_AFR_Warsaw)) << "three of the five";
  Control(C::City_Cracow, AFR);
  EXPECT_TRUE(Holds(T::Kosciuszko_AFR_Warsaw));
  Control(C::City_Warsaw, PFR);
  EXPECT_FALSE(Holds(T::Kosciuszko_AFR_Warsaw));

  // The count is written straight into the scenario. One seven is not enough and the second is,
  // whatever the cities, as Warsaw is pro-French by now.
  scenario->allianceSeven = 1;
  EXPECT_FALSE(Holds(T::Kosciuszko_AFR_Partition));
  scenario->allianceSeven = 2;
  EXPECT_TRUE(Holds(T::Kosciuszko_AFR_Partition));
}

class LaMarseillaiseVictoryTest : public VictoryTest {
 protected:
  // The ten places are made neutral for a score of 0 and Vienna is given to the coalition, so that
  // no capital decides the game before a case says so. The calendar already stands past the end
  // when a test begins.
  void SetUp() override {
    VictoryTest::SetUp();
    Play<LaMarseillaise>();
    GD::RemoveAllForcesAndTheirUnits();
    for (const std::string& place : VictoryCondition_LaMarseillaise::Cities()) Control(place, SideType::Neutral);
    Control(C::City_Vienna, AFR);
    EndTheGame();
  }
};

// Brussels and Ulm add one each and Mantua takes one away, which gives 1. Losing Lyon brings it to
// 0, and losing Dijon leaves it there because only major cities of France cost a point.
TEST_F(LaMarseillaiseVictoryTest, CityPointsCountTheTenPlacesAndTheMajorCitiesOfFranceLost) {
  EXPECT_EQ(VictoryCondition_LaMarseillaise::Cities(),
            (std::vector<std::string>{"Brussels", "Antwerp", "Amsterdam", "Ulm", "Munich", "Innsbruck", "Genoa",
                                      "Milan", "Turin", "Mantua"}));
  EXPECT_EQ(VictoryCondition_LaMarseillaise::CityPoints(), 0);
  Control(C::City_Brussels, PFR);
  Control(C::City_Ulm, PFR);
  Control(C::City_Mantua, AFR);
  EXPECT_EQ(VictoryCondition_LaMarseillaise::CityPoints(), 1);
  auto france = GD::GetNation(NationType::FR);
  auto has = [](const std::vector<int>& hexes, int hex) {
    return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
  };
  // These three checks fix what kind of city Lyon and Dijon are, so the two scores below test the
  // rule and not a chance of the map data.
  ASSERT_TRUE(has(france->MajorCities(), Hex(C::City_Lyon)));
  ASSERT_TRUE(has(france->CityHexes(), Hex(C::City_Dijon)));
  ASSERT_FALSE(has(france->MajorCities(), Hex(C::City_Dijon)));
  Control(C::City_Lyon, AFR);
  EXPECT_EQ(VictoryCondition_LaMarseillaise::CityPoints(), 0) << "a major city of France";
  Control(C::City_Dijon, AFR);
  EXPECT_EQ(VictoryCondition_LaMarseillaise::CityPoints(), 0) << "a city of France that is not a major city";
}

// Brussels won and Antwerp lost cancel out at 0, which is enough for France. Making Brussels
// neutral drops its point and leaves -1.
TEST_F(LaMarseillaiseVictoryTest, WithNeitherCapitalTakenZeroPointsGiveFranceTheVictoryAndMinusOneTheCoalition) {
  Control(C::City_Brussels, PFR);
  Control(C::City_Antwerp, AFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::LaMarseillaise});
  Control(C::City_Brussels, SideType::Neutral);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::DenyProFrenchVictory});
}

// Each capital is set against the points. Vienna wins for France with Antwerp lost and the score
// at -1; then Brussels and Genoa lift the score to 1, and the loss of Paris still gives the
// coalition the game.
TEST_F(LaMarseillaiseVictoryTest, ACapitalTakenDecidesWhateverThePoints) {
  Control(C::City_Antwerp, AFR);
  Control(C::City_Vienna, PFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::Vienna});
  Control(C::City_Vienna, AFR);
  Control(C::City_Brussels, PFR);
  Control(C::City_Genoa, PFR);
  Control(C::City_Paris, AFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR);
  // Denying France its victory holds whenever the coalition is the winner, by Paris too.
  EXPECT_EQ(Holding(), (std::vector<T>{T::Paris, T::DenyProFrenchVictory}));
}

// Genoa, Turin, Toulon and Milan are all required, and one of Venice, Mantua and Innsbruck must
// join them. Innsbruck completes the set, and losing Toulon breaks it although Innsbruck is still
// held.
TEST_F(VictoryTest, TheItalianCampaignIsWonAtOnceWithTheFourCitiesAndOneOfTheThree) {
  Play<TheItalianCampaignIntroductory>();
  for (std::string_view place : {C::City_Genoa, C::City_Turin, C::City_Toulon, C::City_Milan}) Control(place, PFR);
  for (std::string_view place : {C::City_Venice, C::City_Mantua, C::City_Innsbruck}) Control(place, AFR);
  EXPECT_FALSE(Holds(T::TheItalianCampaign_France));
  Control(C::City_Innsbruck, PFR);
  EXPECT_TRUE(Holds(T::TheItalianCampaign_France));
  Control(C::City_Toulon, AFR);
  EXPECT_FALSE(Holds(T::TheItalianCampaign_France));
}

// Nothing is cleared here: whatever the scenario sets up stays on the map beside the forces a case
// places. Bavaria has to be put on the anti-French side because Play does not do it.
class MarengoVictoryTest : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    Play<Marengo>();
    OnSide(AFR, {NationType::Ba});
  }
};

TEST_F(MarengoVictoryTest, AustriaNeutralEndsTheWarAtOnce) {
  EXPECT_FALSE(Holds(T::Marengo_AustriaNeutral));
  OnSide(SideType::Neutral, {NationType::AU});
  EXPECT_TRUE(Holds(T::Marengo_AustriaNeutral));
}

// Two French steps without supply do not count, while a single supplied step on the same hex does,
// so supply decides and not the number of steps.
TEST_F(MarengoVictoryTest, ViennaOrBudapestCountOnlySuppliedSteps) {
  Place(C::City_Budapest, NationType::FR, 2);
  EXPECT_FALSE(Holds(T::Marengo_ViennaBudapest)) << "out of supply";
  Place(C::City_Budapest, NationType::FR, 1, {.supplied = true});
  EXPECT_TRUE(Holds(T::Marengo_ViennaBudapest));
}

TEST_F(MarengoVictoryTest, NorthernItalyNeedsTheThreeCitiesAndThreeOtherCitiesOfAustriaAndBavaria) {
  for (std::string_view place : {C::City_Mantua, C::City_Milan, C::City_Venice})
    Place(place, NationType::FR, 1, {.supplied = true});
  std::vector<int> others;
  // The further cities are read from the nations' own lists, leaving out the three named ones,
  // which must not be counted twice.
  for (NationType type : {NationType::AU, NationType::Ba})
    for (int hex : GD::GetNation(type)->CityHexes())
      if (hex != Hex(C::City_Mantua) && hex != Hex(C::City_Milan) && hex != Hex(C::City_Venice)) others.push_back(hex);
  // Guards the indexes 0 to 2 used below.
  ASSERT_GE(others.size(), 3u);
  Place(others[0], NationType::FR, 1, {.supplied = true});
  Place(others[1], NationType::FR, 1, {.supplied = true});
  // This force has no supply path, so only two of the three further cities count until a supplied
  // step joins it.
  Place(others[2], NationType::FR, 1);
  EXPECT_FALSE(Holds(T::Marengo_NorthernItaly)) << "the third is out of supply";
  Place(others[2], NationType::FR, 1, {.supplied = true});
  EXPECT_TRUE(Holds(T::Marengo_NorthernItaly));
}

TEST_F(MarengoVictoryTest, TheCoalitionWinsAtOnceOnParisOrOnFiveCitiesOfFrance) {
  std::vector<int> cities = GD::GetNation(NationType::FR)->CityHexes();
  // Paris wins by itself and would spoil the count of four, so it is taken out. The erase works on
  // a local copy and leaves the nation's list as it was.
  std::erase(cities, Hex(C::City_Paris));
  ASSERT_GE(cities.size(), 5u);
  for (int i = 0; i < 4; ++i) Place(cities[std::size_t(i)], NationType::AU, 1, {.supplied = true});
  EXPECT_FALSE(Holds(T::Marengo_France));
  Place(cities[4], NationType::AU, 1, {.supplied = true});
  EXPECT_TRUE(Holds(T::Marengo_France));

  // A new game takes the five occupied cities off the board, so Paris has to meet the condition
  // alone.
  Play<Marengo>();
  Place(C::City_Paris, NationType::AU, 1, {.supplied = true});
  EXPECT_TRUE(Holds(T::Marengo_France));
}

// With the game over and no French force free in Vienna, the coalition wins. A garrison shut in by
// Austrians does not change that, but one French step outside the walls does, even without supply
// and with the Austrians still there.
TEST_F(VictoryTest, AusterlitzIsWonOnViennaByForcesThatAreNotBesieged) {
  Play<Austerlitz>();
  EndTheGame();
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR);
  ShutIn(C::City_Vienna, NationType::FR, NationType::AU);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR) << "the French in Vienna are besieged";
  Place(C::City_Vienna, NationType::FR, 1);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::Austerlitz_Vienna});
}

}  // namespace
