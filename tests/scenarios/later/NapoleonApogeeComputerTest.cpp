// The 1806-1807 computer opponent's tuning on the map of Europe: garrisons, defensive zones, what
// cities are worth, destinations, leader scores, attack and withdrawal thresholds, and the weighted
// choice of a Baltic port for a Russian landing under scripted dice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForceAI.h"
#include "scenario/AIStrategy.h"
#include "scenario/Hedgehog.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Puts the 1806-1807 scenario into a chosen month with the computer on a chosen side, then asks
// its tuning functions for their answers. October 1806 is turn 1 and July 1807 turn 10, and many
// expected numbers change at a turn in between. City values and defensive zones are kept once
// found, so a test calls At, or clears them by hand, before it expects a changed position to show.
// Control of cities, placed forces and scripted dice supply the rest of each case.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr SideType NONE = SideType::None;
using N = NationType;
using U = LandUnitType;

class NapoleonApogeeComputerTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    apogee = std::dynamic_pointer_cast<NapoleonApogee>(Start(ScenarioTitle::NapoleonApogee));
    // A failed cast also gives null, and a fatal failure in SetUp keeps the test body from running
    // on it.
    ASSERT_NE(apogee, nullptr);
    AIMoveManager::SetHedgehogs({});
  }
  void TearDown() override {
    // The battle manager and the hedgehogs are shared by the whole process and outlive the
    // fixture, so they are reset here before the next test can see them.
    AIBattleManagerSingleton::Instance().Reset();
    AIMoveManager::SetHedgehogs({});
    test_support::ScriptRolls({});
    EarlyScenarioTest::TearDown();
  }
  // The computer plays the side in the month, its tables of the last phase forgotten.
  void At(SideType computer, int year, int month) {
    // The side and the month are set before the tables are cleared, so the next question is
    // answered for the new position. Without the clearing, a test that calls At in a loop would
    // read the answers of an earlier month.
    apogee->AssignAISide(computer);
    SetMonth(year, month);
    apogee->ResetAICityValueCache();
    AIMoveManager::SetHedgehogs({});
  }
  void InMovement(SideType side) {
    // The sequence jumps straight to the side's first movement segment without playing those
    // before it. If the side has none, the sequence stays where it was.
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<MovementSegment>())
      if (sequence->segments.at(number)->side == side) {
        sequence->segmentNumber = number;
        return;
      }
  }
  int Need(std::string_view place) const {
    auto needs = apogee->AIGarrisonNeeds();
    // The answer -1 means the city has no entry, which differs from an entry of 0. A French
    // computer gives -1 for Memel in October 1806, while the coalition gives 0 in May 1807.
    auto found = needs.find(Hex(place));
    return found == needs.end() ? -1 : found->second;
  }
  std::vector<std::vector<int>> Zones() const {
    // Zones are compared in order, and so are the hexes inside each; the sizes they ask for are
    // not part of the comparison.
    std::vector<std::vector<int>> zones;
    for (const auto& zone : apogee->Hedgehogs()) zones.push_back(zone->AllHexes());
    return zones;
  }
  int Value(std::string_view place, SideType grabbing, bool siege) const {
    return apogee->AICityValue(Hex(place), grabbing, siege);
  }
  // A bridge adds one point to a city's value, but not when the question is asked for a siege.
  static int Bridge(std::string_view place) { return Map()->HasBridge(Hex(place)) ? 1 : 0; }
  static std::shared_ptr<LandForce> Stack(int hex, std::vector<later_war::StackEntry> entries) {
    auto force = std::make_shared<LandForce>(later_war::BuildEntries(entries), std::nullopt);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  static LandForceGroup Group(std::initializer_list<std::shared_ptr<LandForce>> forces) {
    LandForceGroup group;
    for (const auto& force : forces) group.Add(force);
    return group;
  }
  std::shared_ptr<NapoleonApogee> apogee;
};

// The answers the computer keeps until it clears them go with the saved game: a scenario read back
// answers as the one that found them, although the position has changed since.
TEST_F(NapoleonApogeeComputerTest, TheKeptCityValuesAndZonesAreSavedAndAnsweredAgain) {
  At(AFR, 1806, 10);
  const int east = Hex("Warsaw");
  // Asking for the value and the zones is what fills the two tables; the text written below holds
  // just what has been asked for.
  const int value = apogee->AICityValue(east, AFR, false);
  const auto zones = Zones();
  ASSERT_FALSE(zones.empty());
  const std::string text = apogee->AICachesToXML();
  EXPECT_NE(text.find("<CityValues v=\""), std::string::npos) << text;
  EXPECT_NE(text.find("<Hedgehogs>\n<Zone z=\""), std::string::npos) << text;

  apogee->ResetAICityValueCache();
  Control(east, SideType::ProFrench);
  // This proves that a fresh answer would now differ, so the old value further down can only come
  // from the saved text.
  ASSERT_NE(apogee->AICityValue(east, AFR, false), value) << "the position has changed";
  // The question just asked has stored the new answer, which must go before the saved one is read.
  apogee->ResetAICityValueCache();
  pugi::xml_document document;
  // The text holds two elements side by side, and the wrapper gives the loop one parent whose
  // children it can walk.
  ASSERT_TRUE(document.load_string(("<ScenarioCaches>" + text + "</ScenarioCaches>").c_str()));
  for (const auto& cache : document.first_child().children()) apogee->ReadAICaches(cache);
  EXPECT_EQ(apogee->AICityValue(east, AFR, false), value) << "the kept answer";
  EXPECT_EQ(Zones(), zones);
  EXPECT_EQ(apogee->AICachesToXML(), text);

  apogee->ResetAICityValueCache();
  EXPECT_EQ(apogee->AICachesToXML(), "") << "nothing kept, nothing written";
  // Both entries are dropped: the second has an unknown side and a value that is no number, but
  // the first is refused as well although its side is a real one. They are counted in one message.
  ASSERT_TRUE(document.load_string("<CityValues v=\"1,ProFrench,0 ; 5 -- 99999,Martians,2 ; x -- \" />"));
  apogee->ReadAICaches(document.first_child());
  EXPECT_TRUE(test_support::LogContains("2 entries that name no city value are dropped"));
}

TEST_F(NapoleonApogeeComputerTest, WithoutAComputerSideTheFortressesStillNeedGarrisons) {
  At(NONE, 1806, 10);
  EXPECT_EQ(Need("Posen"), 1);
  EXPECT_EQ(Need("Thorn"), 3);
  EXPECT_EQ(Need("Stettin"), 1);
  EXPECT_EQ(Need("Breslau"), 1);
  // Using at() requires an entry for each victory city, since a missing one throws instead of
  // passing as 0.
  for (int hex : NapoleonApogee::VictoryCities()) {
    if (early_scenario::IsAnyPlace(hex, {"Posen", "Thorn", "Stettin", "Breslau"})) continue;
    EXPECT_EQ(apogee->AIGarrisonNeeds().at(hex), 1) << hex;
  }
  EXPECT_TRUE(apogee->Hedgehogs().empty());
}

TEST_F(NapoleonApogeeComputerTest, GarrisonsOfEachSide) {
  // A need can fall over time as well as rise: Lubeck asks for 2 in January 1807 and has no entry
  // in March, while Memel keeps its 2 until April and drops to 0 in May.
  struct Case {
    SideType computer;
    int year;
    int month;
    const char* place;
    int need;
  };
  for (const Case& c : std::vector<Case>{
           {PFR, 1806, 10, "Königsberg", 5},
           {PFR, 1806, 10, "Warsaw", 5},
           {PFR, 1806, 10, "Berlin", 1},
           {PFR, 1806, 10, "Thorn", 3},
           {PFR, 1806, 10, "Hamburg", 1},
           {PFR, 1806, 10, "Memel", -1},
           {AFR, 1806, 10, "Memel", 2},
           {AFR, 1806, 10, "Cassel", 2},
           {AFR, 1807, 1, "Lubeck", 2},
           {AFR, 1807, 3, "Lubeck", -1},
           {AFR, 1807, 3, "Memel", 2},
           {AFR, 1807, 4, "Memel", 2},
           {AFR, 1807, 5, "Memel", 0},
           {AFR, 1807, 3, "Prague", 1},
           {AFR, 1807, 3, "Königsberg", 5},
           {AFR, 1807, 3, "Warsaw", 5},
           {AFR, 1807, 3, "Leipzig", 2},
           {AFR, 1807, 3, "Thorn", 3},
       }) {
    At(c.computer, c.year, c.month);
    EXPECT_EQ(Need(c.place), c.need) << EnumName(c.computer) << " " << c.year << "-" << c.month << " " << c.place;
  }
  // The coalition's first turn leaves its cities to the army; later it holds the last of them hard.
  const int plain = Hex("Hanover");
  At(AFR, 1806, 10);
  EXPECT_EQ(apogee->AIGarrisonNeeds().at(plain), 0);
  At(AFR, 1807, 3);
  EXPECT_EQ(apogee->AIGarrisonNeeds().at(plain), 2) << "many cities still held";
  // Garrison needs follow control at once, with no cache to clear: Hanover goes from 2 to 10 as
  // the last coalition city and to 5 when a second one is handed back.
  for (int hex : NapoleonApogee::VictoryCities()) Control(hex, PFR);
  Control(plain, AFR);
  EXPECT_EQ(apogee->AIGarrisonNeeds().at(plain), 10) << "the last city";
  // The list is held in a local so that begin and end belong to the same container.
  const auto cities = NapoleonApogee::VictoryCities();
  Control(*std::find_if(cities.begin(), cities.end(), [&](int hex) { return hex != plain; }), AFR);
  EXPECT_EQ(apogee->AIGarrisonNeeds().at(plain), 5) << "one of the last two";
  // With every port French, Memel needs nobody; Austria at war guards Saxony.
  for (const char* port : {"Lubeck", "Stralsund", "Stettin"}) Control(port, PFR);
  // The entry remains with a need of 0; it is not removed, or Need would answer -1.
  EXPECT_EQ(Need("Memel"), 0);
  GD::GetNation(N::AU)->side = AFR;
  EXPECT_EQ(Need("Dresden"), 2);
  EXPECT_EQ(Need("Magdeburg"), 2);
}

TEST_F(NapoleonApogeeComputerTest, DefensiveZonesByTurnAndSide) {
  const int thorn = Hex("Thorn"), warsaw = Hex("Warsaw"), konigsberg = Hex("Königsberg"), posen = Hex("Posen");
  using Z = std::vector<std::vector<int>>;
  // The zone around Thorn stays the same from October to February while the other zones move with
  // the month. From January it comes first in the list, with Warsaw after it.
  At(AFR, 1806, 10);
  EXPECT_EQ(Zones(), (Z{{3229, 3329, 3428}, {3536, thorn, 3736}}));
  At(AFR, 1806, 11);
  EXPECT_EQ(Zones(), (Z{{3231, 3331, 3431, 3532}, {3536, thorn, 3736}}));
  At(AFR, 1806, 12);
  EXPECT_EQ(Zones(), (Z{{posen, 3434, 3534, 3633}, {3536, thorn, 3736}}));
  At(AFR, 1807, 1);
  EXPECT_EQ(Zones(), (Z{{3536, thorn, 3736}, {warsaw, 3436}}));
  At(AFR, 1807, 2);
  EXPECT_EQ(Zones(), (Z{{3536, thorn, 3736}, {warsaw, 3436}, {konigsberg, 3836}}));
  // Control is changed before At, so the zones are worked out afresh with the city lost. Warsaw's
  // zone then grows from two hexes to five.
  Control("Königsberg", PFR);
  At(AFR, 1807, 1);
  EXPECT_EQ(Zones(), (Z{{3536, thorn, 3736}, {warsaw, 3436, 3326, 3226, 3437}}));
  // Index 1 is the Warsaw zone, and 3326 is one of the hexes added to it.
  EXPECT_EQ(apogee->Hedgehogs()[1]->Size(3326), SizeType::S);
  Control("Königsberg", AFR);
  // Losing Warsaw removes the Thorn zone too, although Thorn is still held; what remains is
  // Königsberg with one hex more than before.
  Control("Warsaw", PFR);
  At(AFR, 1807, 2);
  EXPECT_EQ(Zones(), (Z{{konigsberg, 3836, 3837}}));
  // The French hold their Polish conquests in the winter months only.
  Control("Thorn", PFR);
  // Warsaw is still French from the step above, so the computer now holds the three cities its
  // February zones are built on.
  Control("Posen", PFR);
  At(PFR, 1807, 1);
  EXPECT_EQ(Zones(), Z{});
  At(PFR, 1807, 2);
  EXPECT_EQ(Zones(), (Z{{warsaw}, {thorn, 3634}, {posen, 3534, 3433}}));
  At(PFR, 1807, 4);
  EXPECT_EQ(Zones(), Z{});
  // February gave the French three zones, so the empty answer here is due to there being no
  // computer side.
  At(NONE, 1807, 2);
  EXPECT_EQ(Zones(), Z{});
}

TEST_F(NapoleonApogeeComputerTest, CityValues) {
  // Brunswick and Cassel are worth one, a bridge aside, whatever the turn, side or siege.
  for (SideType computer : {PFR, AFR, NONE})
    for (int month : {10, 5})
      for (bool siege : {false, true})
        for (const char* city : {"Brunswick", "Cassel"}) {
          At(computer, month == 10 ? 1806 : 1807, month);
          // With a bridge the city is worth 2 in the open and 1 under siege; without one it is 1
          // in both.
          EXPECT_EQ(Value(city, PFR, siege), 1 + (siege ? 0 : Bridge(city)))
              << city << " " << EnumName(computer) << " " << month << (siege ? " siege" : "");
        }
  // Stettin is a French computer's trap before turn 5.
  struct Case {
    int year;
    int month;
    int value;
  };
  // January 1807 is turn 4 and February turn 5, so the change from -1 to 0 falls between the
  // second and third rows. With a bridge the open value becomes 0 and then 1.
  for (const Case& c : std::vector<Case>{{1806, 10, -1}, {1807, 1, -1}, {1807, 2, 0}, {1807, 6, 0}})
    for (bool siege : {false, true}) {
      At(PFR, c.year, c.month);
      EXPECT_EQ(Value("Stettin", AFR, siege), c.value + (siege ? 0 : Bridge("Stettin"))) << c.year << "-" << c.month;
    }
  // A victory city east of column 30 counts from turn 9, one west of it from turn 8.
  const int east = Hex("Breslau"), west = Hex("Magdeburg");
  // These guard the choice of cities: the expected values below hold only if the two stand on
  // different sides of the column limit.
  ASSERT_GE(HexGrid::ColumnFromHex(east), 31);
  ASSERT_LT(HexGrid::ColumnFromHex(west), 31);
  auto bridge = [](int hex) { return Map()->HasBridge(hex) ? 1 : 0; };
  At(PFR, 1807, 5);
  // May is turn 8, one too early for the eastern city, so its bridge is all that counts.
  EXPECT_EQ(apogee->AICityValue(east, PFR, false), bridge(east));
  EXPECT_EQ(apogee->AICityValue(west, PFR, false), 10 + bridge(west)) << "three turns left";
  At(PFR, 1807, 6);
  EXPECT_EQ(apogee->AICityValue(east, PFR, false), 20 + bridge(east)) << "two turns left";
  EXPECT_EQ(apogee->AICityValue(east, PFR, true), 18) << "besieged: one less, no bridge";
  // The city changes hands without At, which leaves the kept answer of 20 plus the bridge in
  // place. Clearing the table then brings out 8 plus the bridge.
  Control(east, PFR);
  EXPECT_EQ(apogee->AICityValue(east, PFR, false), 20 + bridge(east)) << "kept until the computer clears its cache";
  apogee->ResetAICityValueCache();
  EXPECT_EQ(apogee->AICityValue(east, PFR, false), 8 + bridge(east)) << "already held";
  // One turn left: 50 from the base value alone, no key-city bonus.
  At(PFR, 1807, 7);
  Control("Warsaw", AFR);
  EXPECT_EQ(Value("Warsaw", PFR, false), 50 + Bridge("Warsaw"));
  // Going back a month is harmless because At forgets the July answers first.
  At(PFR, 1807, 6);
  EXPECT_EQ(Value("Warsaw", PFR, false), 20 + 1 + Bridge("Warsaw")) << "a key city with turns to come";
  // Berlin draws the French early; the allies' own zones count.
  At(PFR, 1806, 10);
  // The siege form of the question leaves the bridge out of the sum, so only the month changes the
  // result, from 7 in October to 3 in January.
  EXPECT_EQ(Value("Berlin", PFR, true), 6 + 1);
  At(PFR, 1807, 1);
  EXPECT_EQ(Value("Berlin", PFR, true), 2 + 1);
  At(AFR, 1806, 10);
  // Hex 3229 belongs to the coalition's first zone in October 1806, as the zones test shows, and
  // is worth 2 although it is asked for by number and not as a city.
  EXPECT_EQ(apogee->AICityValue(3229, AFR, true), 2);
}

TEST_F(NapoleonApogeeComputerTest, DestinationsOfForcesWithoutOrders) {
  At(AFR, 1807, 2);
  auto prussian = Place(Hex("Danzig"), N::PR, 2);
  // Austria has to be on the coalition's side before its corps is placed and asked for
  // destinations.
  GD::GetNation(N::AU)->side = AFR;
  auto austrian = Place(Hex("Vienna"), N::AU, 2);
  auto french = Place(Hex("Warsaw"), N::FR, 2);
  auto frenchWest = Place(Hex("Mainz"), N::FR, 2);
  auto dest = [&](const std::shared_ptr<LandForce>& force) { return apogee->AIStrategicMove_DestinationHexes(*force); };
  // The lists are compared in order: the named cities come first, then the zone hexes. A city that
  // also lies in a zone stays in twice, since nothing here removes duplicates.
  std::vector<int> allied{Hex("Warsaw"), Hex("Königsberg")};
  for (int hex : Hedgehog::AllHexes(apogee->Hedgehogs())) allied.push_back(hex);
  EXPECT_EQ(dest(prussian), allied);
  // The month moves on without At, so both the zones and the city values have to be cleared by
  // hand. In March Berlin joins the named cities.
  SetMonth(1807, 3);
  AIMoveManager::SetHedgehogs({});
  apogee->ResetAICityValueCache();
  std::vector<int> spring{Hex("Warsaw"), Hex("Königsberg"), Hex("Berlin")};
  for (int hex : Hedgehog::AllHexes(apogee->Hedgehogs())) spring.push_back(hex);
  EXPECT_EQ(dest(prussian), spring);
  EXPECT_EQ(dest(austrian),
            (std::vector<int>{Hex("Dresden"), Hex("Leipzig"), Hex("Breslau"), Hex("Berlin"), Hex("Magdeburg")}));
  EXPECT_EQ(dest(frenchWest), std::vector<int>{Hex("Posen")});
  std::vector<int> notFrench;
  // A city that neither side controls counts as a destination too, since the test is for not being
  // French.
  for (int hex : NapoleonApogee::VictoryCities())
    if (Map()->ControllingSide(hex) != PFR) notFrench.push_back(hex);
  EXPECT_EQ(dest(french), notFrench);
  // An objective replaces the whole list, leaving Stettin alone.
  land_force_ai::SetAIObjective(*french, "Stettin");
  EXPECT_EQ(dest(french), std::vector<int>{Hex("Stettin")});
}

TEST_F(NapoleonApogeeComputerTest, LeaderScores) {
  RemoveAllForces();
  auto russian = std::make_shared<Leader>(LeaderName::Bennigsen);
  auto french = std::make_shared<Leader>(LeaderName::Napoleon);
  auto prussian = std::make_shared<Leader>(LeaderName::Brunswick);
  const int kovno = Hex("Kovno");
  // The first months of 1807 are tried while the Baltic ports are free, and April gives the same
  // penalty as January.
  for (int month : {1, 2, 3, 4}) {
    At(AFR, 1807, month);
    EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*russian, kovno), -2.0) << month;
  }
  At(AFR, 1806, 11);
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*russian, kovno), -2.0) << "a Baltic port is free";
  // Taking the three ports lifts the November penalty from -2 to 0. In February it is back with
  // the ports still lost, so that month does not depend on them.
  for (const char* port : {"Lubeck", "Stralsund", "Stettin"}) Control(port, PFR);
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*russian, kovno), 0.0);
  At(AFR, 1807, 2);
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*russian, kovno), -2.0);
  // Napoleon is drawn to the Vistula; other leaders have no preference.
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*french, Hex("Thorn")), 0.0);
  const int nextToThorn = Map()->AdjacentLandHexesAsInt(Hex("Thorn")).front();
  // The penalty is a fifth of a point for each hex to the nearest of the three cities. Beside
  // Thorn that distance is 1 and the score -0.2. The minimum is used because the chosen neighbour
  // is whichever the map lists first.
  const int away =
      std::min({Map()->AirDistance(nextToThorn, Hex("Thorn")), Map()->AirDistance(nextToThorn, Hex("Warsaw")),
                Map()->AirDistance(nextToThorn, Hex("Königsberg"))});
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*french, nextToThorn), -0.2 * away);
  // This expects Thorn to be the nearest of the three as seen from Mainz.
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*french, Hex("Mainz")),
                   -0.2 * Map()->AirDistance(Hex("Mainz"), Hex("Thorn")));
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*prussian, Hex("Mainz")), 0.0);
  // In April 1807 Memel sends a general with a landing that may take a key city.
  Control("Lubeck", AFR);
  At(AFR, 1807, 4);
  test_support::ScriptRolls({1});
  const double memel = apogee->AILeaderMoveMinorScore(*russian, Hex("Memel"));
  // A general with a leadership above 1 scores 1 and a lesser one 10, so the weaker general is the
  // one drawn to Memel.
  EXPECT_DOUBLE_EQ(memel, russian->LeaderShip() > 1 ? 1.0 : 10.0);
  Stack(Hex("Leipzig"), {LeaderName::Blucher, {1, N::PR, U::I}});
  test_support::ScriptRolls({1});
  EXPECT_DOUBLE_EQ(apogee->AILeaderMoveMinorScore(*russian, Hex("Memel")), 0.0) << "an allied army fights in the west";
}

TEST_F(NapoleonApogeeComputerTest, ThresholdsAndShortAnswers) {
  At(AFR, 1806, 10);
  auto attackers = Place(3229, N::PR, 3);
  auto battle = SimulatedLandBattle::Create(Group({attackers}), 3228, AFR);
  ASSERT_NE(battle, nullptr);
  // The strategy list is emptied to show the plain threshold first; adding Defense raises it from
  // 0.15 to 1.0 with nothing else changed.
  apogee->AIStrategies().clear();
  EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*battle), 0.15) << "outside a movement phase";
  apogee->AddAIStrategy(AIStrategy::Defense);
  EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*battle), 1.0);
  InMovement(AFR);
  struct Case {
    int steps;
    int hex;
    double threshold;
  };
  Place(3228, N::FR, 1);
  // Against one French step, one or two allied steps give their own number as threshold, and three
  // jump to 20. Eight steps starting from 3229, a hex of the October zone, give 0.
  for (const Case& c : std::vector<Case>{{1, 3127, 1.0}, {2, 3127, 2.0}, {3, 3127, 20.0}, {8, 3229, 0.0}}) {
    auto force = Place(c.hex, N::PR, c.steps);
    auto simulated = SimulatedLandBattle::Create(Group({force}), 3228, AFR);
    EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*simulated), c.threshold) << c.steps << " steps from " << c.hex;
    // The force is taken out so that the next row's strength does not join steps already standing
    // in the hex.
    GD::RemoveForceFromPlay(force);
  }
  auto austrians = Place(3127, N::AU, 3);
  auto withAustrians = SimulatedLandBattle::Create(Group({austrians}), 3228, AFR);
  // The qualified call skips the scenario's own version and asks the base class, which shows that
  // a group with Austrians gets the general rule.
  EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*withAustrians), apogee->Scenario::AIAttackThreshold(*withAustrians));
  // The French computer goes for its objectives and otherwise waits for turn 5.
  apogee->AssignAISide(PFR);
  InMovement(PFR);
  auto french = Place(3127, N::FR, 3);
  auto frenchBattle = SimulatedLandBattle::Create(Group({french}), Hex("Leipzig"), PFR);
  EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*frenchBattle), 1.0);
  land_force_ai::SetAIObjective(*french, "Leipzig");
  EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*frenchBattle), 0.05);
  // With the objective gone, the month is the only thing that can explain the next threshold:
  // February is turn 5, and the general rule takes over.
  land_force_ai::ClearAIObjective(*french);
  SetMonth(1807, 2);
  EXPECT_DOUBLE_EQ(apogee->AIAttackThreshold(*frenchBattle), apogee->Scenario::AIAttackThreshold(*frenchBattle));

  // Both sides are asked while the computer plays the French, so the argument and not the
  // computer's side decides the answer.
  EXPECT_DOUBLE_EQ(apogee->AISecondAttackThreshold(PFR), 0.045);
  EXPECT_DOUBLE_EQ(apogee->AISecondAttackThreshold(AFR), 0.3);
  // The allies break off early battles readily in the first four turns.
  auto allied = SimulatedLandBattle::Create(Group({attackers}), 3228, AFR);
  // Here the French attack 3229, which makes the allies the defenders, the counterpart of the
  // battle above.
  auto defended = SimulatedLandBattle::Create(Group({french}), 3229, PFR);
  struct Withdraw {
    SideType computer;
    int year;
    int month;
    double attacking;
    double defending;
  };
  // The allies get 2 when attacking and 4 when defending up to January, turn 4. From February, or
  // with a French computer, both thresholds are 0.
  for (const Withdraw& w : std::vector<Withdraw>{
           {AFR, 1806, 10, 2.0, 4.0}, {AFR, 1807, 1, 2.0, 4.0}, {AFR, 1807, 2, 0, 0}, {PFR, 1806, 10, 0, 0}}) {
    At(w.computer, w.year, w.month);
    EXPECT_DOUBLE_EQ(apogee->AIVolontaryWithdrawThreshold(*allied), w.attacking) << w.year << "-" << w.month;
    EXPECT_DOUBLE_EQ(apogee->AIVolontaryWithdrawThreshold(*defended), w.defending) << w.year << "-" << w.month;
  }
  // Scaled "no value" stays no value: the units' own valuation decides.
  auto unit = LandUnit::BuildLandUnit(N::PR, U::I);
  struct Loss {
    int year;
    int month;
    double value;
  };
  // The base is -1, multiplied by 4 until December, by 2 in January and February and by 1 from
  // March. The result stays negative, which is what marks it as no value.
  for (const Loss& l :
       std::vector<Loss>{{1806, 10, -4.0}, {1806, 12, -4.0}, {1807, 1, -2.0}, {1807, 2, -2.0}, {1807, 3, -1.0}}) {
    At(AFR, l.year, l.month);
    EXPECT_DOUBLE_EQ(apogee->AILossValue(*unit, true), l.value) << l.year << "-" << l.month;
  }
  EXPECT_EQ(apogee->AIAllianceVPCity(PFR, Hex("Berlin")), 1);
  EXPECT_EQ(apogee->AIAllianceVPCity(AFR, Hex("Berlin")), 0);
  EXPECT_EQ(apogee->AIAllianceVPCity(PFR, Hex("Dresden")), 0);
  At(AFR, 1807, 1);
  EXPECT_FALSE(apogee->AILeaderMoveUseReinforcement());
  At(AFR, 1807, 2);
  EXPECT_TRUE(apogee->AILeaderMoveUseReinforcement());
  At(PFR, 1806, 10);
  EXPECT_TRUE(apogee->AILeaderMoveUseReinforcement());
  for (SideType computer : {PFR, AFR})
    for (int month : {10, 1, 5}) {
      At(computer, month == 10 ? 1806 : 1807, month);
      // Starting from an empty list shows that the update itself adds Defense, and adds it once.
      apogee->AIStrategies().clear();
      apogee->UpdateAIStrategy();
      EXPECT_EQ(apogee->AIStrategies(), std::vector<AIStrategy>{AIStrategy::Defense});
    }
}

TEST_F(NapoleonApogeeComputerTest, TheLandingPortIsDrawnByWeight) {
  RemoveAllForces();
  // With Stralsund lost, Lubeck and Stettin are the two ports left to draw from.
  Control("Stralsund", PFR);
  struct Month {
    int year;
    int month;
    bool landingTurn;
  };
  // The month and the flag must both fit: April 1807 gives no port with the flag set, yet the
  // draws below find one in the same month without it. No die is scripted for these rows.
  for (const Month& m : std::vector<Month>{
           {1806, 11, false}, {1807, 3, false}, {1807, 4, true}, {1807, 5, false}, {1807, 6, true}, {1807, 6, false}}) {
    At(AFR, m.year, m.month);
    EXPECT_EQ(apogee->NavalOpportunityToPortHex(m.landingTurn), -1) << m.year << "-" << m.month;
  }
  // Lubeck passes for six cities, Stettin for four: one die of ten.
  At(AFR, 1807, 4);
  struct Roll {
    int die;
    const char* port;
  };
  // The four dice test both ends of each share: 1 to 6 give Lubeck and 7 to 10 give Stettin.
  for (const Roll& r : std::vector<Roll>{{1, "Lubeck"}, {6, "Lubeck"}, {7, "Stettin"}, {10, "Stettin"}}) {
    test_support::ScriptRolls({r.die});
    EXPECT_EQ(apogee->NavalOpportunityToPortHex(false), Hex(r.port)) << r.die;
    // An empty queue shows that the die was really used, so the port did not come from a fixed
    // choice.
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  }
  test_support::ScriptRolls({11});
  EXPECT_THROW(apogee->NavalOpportunityToPortHex(false), std::exception) << "the draw is over ten entries";
  test_support::ScriptRolls({});
  for (const char* port : {"Lubeck", "Stettin"}) Control(port, PFR);
  EXPECT_EQ(apogee->NavalOpportunityToPortHex(false), -1) << "no port held";
}

TEST_F(NapoleonApogeeComputerTest, AKeyCityFallsWhenTheLandedRussiansOutnumberTheFrench) {
  RemoveAllForces();
  At(AFR, 1807, 5);
  const int lubeck = Hex("Lubeck"), hamburg = Hex("Hamburg");
  Place(Hex("Bremen"), N::FR, 4);
  for (int turns : {1, 2, 3}) {
    // The French strength that can gather at Hamburg is measured with one turn less than the
    // Russians have, and before the map is cleared, while the corps in Bremen is still standing.
    const int need = apogee->SPConcentration(PFR, hamburg, turns - 1, nullptr);
    // With two or more turns the Russians may be two steps short. If the French can gather 6, then
    // 4 are enough and 3 are not; with a single turn it takes the full 6.
    const int margin = turns >= 2 ? 2 : 0;
    for (int have : {need - margin - 1, need - margin}) {
      // The Russians of the previous pass must go, and the same French corps is put back so that
      // the measured need still holds.
      RemoveAllForces();
      Place(Hex("Bremen"), N::FR, 4);
      // A small need less the margin can fall below zero: a need of 0 with a margin of 2 gives -3.
      // No force can be placed then, so the expected answer is worked out from the steps placed
      // and not from have.
      const int placed = std::max(have, 0);
      if (placed > 0) Place(lubeck, N::RU, placed);
      EXPECT_EQ(apogee->MayKeyCityBeCaptured(lubeck, hamburg, turns), placed >= need - margin)
          << turns << " turns, " << have << " Russian steps against " << need;
    }
  }
  // If no French could reach Hamburg, the comparisons above would prove little, so the longest
  // reach must find some strength.
  EXPECT_GT(apogee->SPConcentration(PFR, hamburg, 2, nullptr), 0) << "the French corps is in reach";
}

}  // namespace
