// What a change of sides does on the map of Europe: the nation's side takes back the empty cities
// of its territory, and the stacks holding its units are split by colour, the weaker of two sides
// sharing a hex retreats and leaders left without troops rejoin their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forces/BattleFixture.h"
#include "forces/NavalForce.h"
#include "map/HexGrid.h"
#include "state/Nation.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

using forces_test::ForcesTest;
using forces_test::RecordingMoveController;
using LT = LandUnitType;
using N = NationType;
using S = SideType;

// Lets a single test run the same change of sides with and without the campaign naval rules. They
// are off unless a test turns them on.
class CampaignNavalScenario : public forces_test::MovementScenario {
 public:
  bool IsUsingCampaignNavalRules() const override { return navalRules; }
  bool navalRules = false;
};

// The map of Europe split between France (west of column 29) and Austria; Prussia, a grey major,
// has just joined France and owns Berlin and Dresden.
class AlignmentChangeTest : public ForcesTest {
 protected:
  // The scenario and the map come first because Hex looks city names up on the installed map.
  // Prussia is then set up by hand as it stands after the change, since the tests call only what
  // follows from a change of sides, not the change itself.
  void SetUp() override {
    ForcesTest::SetUp();
    campaign = UseScenario<CampaignNavalScenario>();
    europe = InstallEurope(true);
    prussia = GD::GetNation(N::PR);
    prussia->isMajor = true;
    // A grey of its own keeps the Prussian counters apart from the Austrian ones when stacks are
    // split by colour.
    prussia->counterBackgroundColor = {0.5f, 0.5f, 0.5f, 1};
    prussia->side = S::ProFrench;
    // Clearing the territory first leaves Berlin and Dresden as the only home hexes, so Munich,
    // Hanover and Warsaw count as abroad for Prussia.
    prussia->hexes.clear();
    for (const char* city : {"Berlin", "Dresden"}) prussia->AddTerritory(Hex(city));
    moves = std::make_shared<RecordingMoveController>();
    // The recording controller notes the retreats it is asked for in its list of calls, which
    // Retreated reads back.
    MoveManager::Install(moves);
    test_support::SeedRandom(7);
  }
  // Both controllers are removed before the base fixture is torn down. The naval one is installed
  // by one test only, but clearing it here covers that test even when an assertion leaves it
  // early.
  void TearDown() override {
    MoveManager::Install(nullptr);
    NavalMoveManager::Install(nullptr);
    ForcesTest::TearDown();
  }

  // Gives each row of a table its own game within one test. Pointers fetched before the call
  // belong to the game before it, so nations and hexes must be looked up again afterwards. The
  // framework's own final TearDown then matches the last SetUp.
  void Fresh() {
    TearDown();
    SetUp();
  }

  int Hex(const std::string& place) const { return europe->GetHexFromName(place); }

  // The forces of the side on the hex.
  static LandForceGroup At(S side, int hex) { return LandForce::ForcesInHex(side, hex, false); }

  // The force each automatic retreat was asked for, sorted by number.
  std::vector<std::shared_ptr<LandForce>> Retreated() const {
    std::vector<int> numbers;
    // The prefix is 13 characters long with its trailing space, so substr(13) starts at the
    // number: "auto retreat 12" gives 12. Calls of other kinds are skipped.
    for (const auto& call : moves->calls)
      if (call.rfind("auto retreat ", 0) == 0) numbers.push_back(std::stoi(call.substr(13)));
    // Sorting makes the comparison independent of the order in which the hexes were handled. The
    // numbers are compared as integers, so 9 comes before 10.
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::shared_ptr<LandForce>> forces;
    // Forces are looked up when Retreated is called, so it belongs after the split, when the new
    // stacks have their numbers.
    for (int number : numbers) forces.push_back(GD::GetForce(number));
    return forces;
  }

  std::shared_ptr<CampaignNavalScenario> campaign;
  std::shared_ptr<HexGrid> europe;
  std::shared_ptr<Nation> prussia;
  std::shared_ptr<RecordingMoveController> moves;
};

TEST_F(AlignmentChangeTest, TheWeakerSideRetreatsAtHomeWhileAbroadTheChangingNationAlwaysGivesWay) {
  // One Austrian stack per hex holds the Prussians who were its allies until now.
  const int berlin = Hex("Berlin"), dresden = Hex("Dresden"), munich = Hex("Munich"), vienna = Hex("Vienna");
  // The first two hexes are Prussian home cities with the strengths swapped, 2 against 3 and 3
  // against 2. Munich repeats the strengths of Dresden abroad, so any difference between those two
  // comes from the place alone.
  Place(berlin, Join(Units(LT::I, 2, N::PR), Units(LT::I, 3, N::AU)));
  Place(dresden, Join(Units(LT::I, 3, N::PR), Units(LT::I, 2, N::AU)));
  Place(munich, Join(Units(LT::I, 3, N::PR), Units(LT::I, 2, N::AU)));
  // A stack without Prussians serves as the control: splitting must leave the very same force
  // object on its hex.
  auto austrians = Place(vienna, Units(LT::I, 4, N::AU));

  campaign->SplitForcesAfterAlignmentChange(*prussia);

  for (int hex : {berlin, dresden, munich}) {
    // The counts are asserted, not merely expected, because the next line and the list of expected
    // retreats index element 0 of these groups.
    ASSERT_EQ(At(S::ProFrench, hex).Count(), 1) << hex;
    ASSERT_EQ(At(S::AntiFrench, hex).Count(), 1) << hex;
    EXPECT_EQ(At(S::ProFrench, hex)[0]->nationType(), N::PR) << hex;
  }
  // Berlin: 3 Austrian steps against 2 at home; Dresden: 2 against 3 at home, the Prussians stay;
  // Munich: abroad they go whatever the odds.
  auto expected = std::vector<std::shared_ptr<LandForce>>{At(S::ProFrench, berlin)[0], At(S::ProFrench, munich)[0]};
  // Retreated returns its forces sorted by number, so the expected pair has to be put in the same
  // order before the vectors can be equal.
  std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a->number < b->number; });
  EXPECT_EQ(Retreated(), expected);
  EXPECT_EQ(At(S::AntiFrench, vienna).ToList(), std::vector<LandForcePtr>{austrians}) << "untouched";
}

TEST_F(AlignmentChangeTest, UnitsServingWithANationNowOnTheOtherSideLoseTheirMark) {
  auto england = GD::GetNation(N::EN);
  // England is put on Austria's side so that the two marks differ in one respect: the Prussian
  // serves a nation that is now an enemy, the Austrian one that is still an ally.
  england->side = S::AntiFrench;
  auto prussian = LandUnit::BuildLandUnit(N::PR, LT::I);
  prussian->expeditionaryForce = N::AU;
  auto austrian = LandUnit::BuildLandUnit(N::AU, LT::I);
  austrian->expeditionaryForce = N::EN;
  Place(Hex("Vienna"), Join({prussian, austrian}, Units(LT::I, 2, N::AU)));

  campaign->SplitForcesAfterAlignmentChange(*prussia);
  EXPECT_EQ(prussian->expeditionaryForce, N::Undefined) << "Prussia now fights Austria";
  EXPECT_EQ(austrian->expeditionaryForce, N::EN) << "Austria and England stay allies";
  // The Prussian does not just lose his mark, he also leaves the Austrian stack and stands in
  // Vienna in a force of his own side.
  EXPECT_EQ(At(S::ProFrench, Hex("Vienna")).Count(), 1);
}

TEST_F(AlignmentChangeTest, LeadersLeftWithoutTroopsBesideEnemyTroopsRejoinTheirOwn) {
  const int warsaw = Hex("Warsaw"), hanover = Hex("Hanover");
  auto blucher = std::make_shared<Leader>(LeaderName::Blucher);
  auto charles = std::make_shared<Leader>(LeaderName::Charles);
  auto england = GD::GetNation(N::EN);
  // England becomes a major with a red of its own, so that in Warsaw its troops and the Prussian
  // leader fall into different colour groups.
  england->isMajor = true;
  england->side = S::AntiFrench;
  england->counterBackgroundColor = {1, 0, 0, 1};
  // Blucher alone among English troops; Charles alone among Prussian troops.
  Place(warsaw, Join(Units(LT::I, 2, N::EN), {blucher}));
  Place(hanover, Join(Units(LT::I, 2, N::PR), {charles}));
  // One army per nation gives each stranded leader a place to go. The expectations compare force
  // pointers, so he must join this stack and not a new one.
  auto prussianArmy = Place(Hex("Berlin"), Units(LT::I, 3, N::PR));
  auto austrianArmy = Place(Hex("Vienna"), Units(LT::I, 3, N::AU));

  campaign->SplitForcesAfterAlignmentChange(*prussia);
  EXPECT_EQ(blucher->FindForce(), prussianArmy);
  EXPECT_EQ(charles->FindForce(), austrianArmy);
  // Zero steps show that Blucher left no pro-French troops behind in Warsaw, while Hanover keeps
  // the 2 Prussian steps that were there.
  EXPECT_EQ(At(S::ProFrench, warsaw).CombatSteps(false), 0);
  EXPECT_EQ(At(S::ProFrench, hanover).CombatSteps(false), 2) << "the Prussians keep Hanover";
  // Each hex held troops of one side and only a leader of the other, so the leaders are moved
  // without an automatic retreat being asked for.
  EXPECT_TRUE(Retreated().empty()) << "no troops faced enemy troops";
}

TEST_F(AlignmentChangeTest, UnderTheCampaignNavalRulesAFleetFacingAsManyEnemySquadronsOutsideAPortRetreats) {
  auto fleets = std::make_shared<test_support::RecordingNavalMoveController>();
  NavalMoveManager::Install(fleets);
  const int berlin = Hex("Berlin");
  // The value -1 marks that nothing was found; the assertion after the search then stops the test
  // before a fleet is put on an invalid hex.
  int coast = -1;
  // Takes the first coastal hex without a port, so the test does not depend on a particular place
  // name for the open coast.
  for (int hex : europe->AllOnMapHexes())
    if (europe->HasCoastalHex(hex) && !europe->HexHasTerrain(hex, TerrainType::Port)) {
      coast = hex;
      break;
    }
  int port = europe->GetHexFromName("Lisbon");
  ASSERT_GT(coast, 0);
  ASSERT_TRUE(europe->HexHasTerrain(port, TerrainType::Port));
  // Builds one fleet holding squadrons of both nations, as two allies would have sailed before the
  // change.
  auto mixed = [](int prussian, int austrian) {
    auto fleet = std::make_shared<NavalForce>();
    for (int i = 0; i < prussian; ++i) fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(N::PR, NavalUnitType::S));
    for (int i = 0; i < austrian; ++i) fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(N::AU, NavalUnitType::S));
    return fleet;
  };
  GD::SetNewNavalForceInPlayInHex(mixed(1, 2), coast);
  // The port fleet is even, one against one, and still no retreat is expected from it, so the port
  // must be what shelters it.
  GD::SetNewNavalForceInPlayInHex(mixed(1, 1), port);
  Place(berlin, Units(LT::I, 1, N::PR));

  // The same two mixed fleets go through both runs. The first must leave them whole, or the second
  // could not turn two fleets into four.
  campaign->navalRules = false;
  campaign->SplitForcesAfterAlignmentChange(*prussia);
  EXPECT_EQ(GD::GetNavalForces(false).Count(), 2) << "no naval part without the campaign rules";

  campaign->navalRules = true;
  campaign->SplitForcesAfterAlignmentChange(*prussia);
  ASSERT_EQ(GD::GetNavalForces(false).Count(), 4);
  // On the coast one Prussian squadron faces two Austrian ones; in the port nobody retreats.
  ASSERT_EQ(fleets->retreated.size(), 1u);
  // The retreating fleet is identified by hex, side and strength, because it was created by the
  // split and the test holds no pointer to it.
  EXPECT_EQ(fleets->retreated[0]->hexNumber(), coast);
  EXPECT_EQ(fleets->retreated[0]->side(), S::ProFrench);
  EXPECT_EQ(fleets->retreated[0]->SquadronSteps(), 1);
}

TEST_F(AlignmentChangeTest, TheNationsSideTakesBackTheCitiesOfItsTerritoryThatNoEnemyTroopsHold) {
  struct Case {
    std::string name;
    std::vector<LandUnitPtr> inCassel;
    S controller;
  };
  // Only troops of the other side keep the city. A lone French leader does not count as holding
  // it, and Austrian troops are on the nation's own side, so they do not stand in the way.
  const std::vector<Case> cases = {
      {"nobody there", {}, S::AntiFrench},
      {"French troops hold it", Units(LT::I, 1, N::FR), S::ProFrench},
      {"a French leader alone", {std::make_shared<Leader>(LeaderName::Lannes)}, S::AntiFrench},
      {"Austrian troops there", Units(LT::I, 2, N::AU), S::AntiFrench},
  };
  for (const Case& c : cases) {
    Fresh();
    auto hesse = GD::GetNation(N::He);
    hesse->side = S::AntiFrench;
    int cassel = Hex("Cassel");
    // Cassel starts under pro-French control, so an anti-French result proves that it changed
    // hands, while the row with French troops must keep the starting value.
    europe->SetControl(cassel, "ProFrench");
    if (!c.inCassel.empty()) Place(cassel, c.inCassel);
    campaign->RestoreNationControlOverEmptyTerritory(*hesse);
    EXPECT_TRUE(hesse->ContainsHex(cassel)) << c.name << ": the territory is rebuilt";
    EXPECT_EQ(europe->ControllingSide(cassel), c.controller) << c.name;
  }
}

}  // namespace
