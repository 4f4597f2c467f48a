// The computer's supply model on a small synthetic map: the spread from a source, its outer ring,
// depots, enemies, neutrals, the area one depot further out, new sources and direct-supplying hexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/AISupplyManager.h"
#include "map/SupplyTestMap.h"

namespace ai_test {
namespace {

using map_test::SupplyMapTest;

// Takes a copy, so the list under test keeps its order. Vectors compare element by element, and
// most checks here care about which hexes are supplied and not about when the spread reached them.
std::vector<int> Sorted(std::vector<int> hexes) {
  std::sort(hexes.begin(), hexes.end());
  return hexes;
}

bool Has(const std::vector<int>& hexes, int hex) { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); }

// The supply worker is a singleton that outlives a test, so it is reset on both sides of each one.
// The tests then either spread supply from one source with ExpandSupplyFrom or let
// InitSupplySources find the sources itself.
class AISupplyModelTest : public SupplyMapTest {
 protected:
  void SetUp() override {
    SupplyMapTest::SetUp();
    Supply().Reset();
    // Tests that call ExpandSupplyFrom directly skip the build that would choose a side, so the
    // side is set by hand, here and again after a reset inside a loop.
    Supply().side = SideType::ProFrench;
  }
  void TearDown() override {
    Supply().Reset();
    SupplyMapTest::TearDown();
  }

  static AISupplyManagerSingleton& Supply() { return AISupplyManagerSingleton::Instance(); }

  static std::vector<int> Main(NationType nation = NationType::FR) {
    // Looks the nation up with find, because the index operator would add an entry and spoil the
    // checks on which nations have one. A missing entry and an empty list look alike through this
    // helper, so tests that need the difference ask the map itself.
    auto found = Supply().mainSuppliedHexesPerNationType.find(nation);
    return found == Supply().mainSuppliedHexesPerNationType.end() ? std::vector<int>() : *found->second;
  }
  static std::vector<int> Ring(NationType nation = NationType::FR) {
    auto found = Supply().mainSuppliedHexesPerNationType_OuterRing.find(nation);
    return found == Supply().mainSuppliedHexesPerNationType_OuterRing.end() ? std::vector<int>() : *found->second;
  }
  static std::vector<int> Virtual(NationType nation, int depth) {
    // The second part of the key is the depth: 0 is the main area and 1 the area one depot further
    // out.
    auto found = Supply().virtualSuppliedHexesPerNationType.find({nation, depth});
    return found == Supply().virtualSuppliedHexesPerNationType.end() ? std::vector<int>() : *found->second;
  }

  // The centre's neighbour in that slot.
  int Neighbour(int hex, int slot) const {
    // Converts the hex number to a grid index, takes the neighbour's index and turns it back into
    // a number. The slot must lead to a hex on the map, as the item is used at once. The tests use
    // slot 1 for east and slot 4 for west.
    int index = grid->NeighborIndices(grid->IndexOfHex(hex))[std::size_t(slot)];
    return grid->Item(index)->hexNumber;
  }
  bool Adjacent(int a, int b) const { return grid->AirDistance(a, b) == 1; }

  // A French major city at the centre with a French force beside it, the computer playing
  // `computer`.
  void CityAtCentre(SideType computer) {
    // Must run before the build, which reads the computer's side and looks for the city as a
    // source. Whether the French are then the computer's or a person's decides if enemies block
    // supply.
    supplyScenario->aiSide = computer;
    grid->AddTerrain(TerrainType::MajorCity, kCentre);
    Place(kCentre, NationType::FR, {LandUnitType::I});
  }
};

TEST_F(AISupplyModelTest, OnClearGroundSupplyReachesThreeHexesAndTheThirdIsTheOuterRing) {
  // A clear hex costs 1 to enter, so the limit of 3 is reached after three hexes. Those at
  // distance 3 have no supply left to pass on and make up the outer ring.
  std::vector<int> added = Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);

  EXPECT_EQ(Sorted(Main()), Sorted(Within(kCentre, 3)));
  EXPECT_EQ(Main().front(), kCentre) << "the source joins first";
  EXPECT_EQ(Sorted(Ring()), Sorted(AtDistance(kCentre, 3)));
  EXPECT_EQ(added, Ring()) << "the expansion answers what it added to the ring, in order";
}

TEST_F(AISupplyModelTest, AHexFirstReachedAtThreeLeavesTheRingWhenACheaperPathReachesIt) {
  // The mountain next to the source costs 3 straight in, 1 + 1 through a pass from a hex beside both.
  for (bool pass : {false, true}) {
    Supply().Reset();
    Supply().side = SideType::ProFrench;
    // The two neighbours touch each other, as the assertion confirms, so the mountain can be
    // entered from the source or by way of the hex beside it.
    int mountain = Neighbour(kCentre, 1);
    int beside = Neighbour(kCentre, 0);
    ASSERT_TRUE(Adjacent(mountain, beside));
    grid->AddTerrain(TerrainType::HighMountain, mountain);
    if (pass) grid->AddHexConnection(beside, mountain, HexSideType::MountainPass);
    // The map keeps the costs it computed; they are the map's as it was laid down.
    grid->landMoveCostCache.clear();

    std::vector<int> added = Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);
    EXPECT_TRUE(Has(Main(), mountain)) << "pass " << pass;
    // Without the pass the mountain costs 3, the full limit, and is on the ring. With it the way
    // round costs 1 + 1 = 2, so supply can go on from there and the hex must come off the ring,
    // even if the dearer path found it first.
    EXPECT_EQ(Has(Ring(), mountain), !pass) << "pass " << pass;
    // The answer of the call has to drop the hex as well. Otherwise a caller using that list would
    // treat the mountain as a ring hex while the stored ring does not.
    EXPECT_EQ(Has(added, mountain), !pass) << "pass " << pass;
  }
}

TEST_F(AISupplyModelTest, ASuppliedHexBesideAnUnreachableHexIsOnTheRingButNotBesideAnEnemy) {
  int blocked = Neighbour(Neighbour(kCentre, 1), 1);
  ASSERT_EQ(grid->AirDistance(kCentre, blocked), 2);
  // The hexes next to the source that also touch the blocked one. At distance 1 they are well
  // inside the limit, so they can be on the ring for no reason but that neighbour.
  std::vector<int> besideBlocked;
  for (int hex : AtDistance(kCentre, 1))
    if (Adjacent(hex, blocked)) besideBlocked.push_back(hex);
  ASSERT_FALSE(besideBlocked.empty());
  struct Case {
    bool mountain;
    bool expectOnRing;
  };
  // The enemy row comes first because the mountain, once laid, stays on the map. As a mountain the
  // blocked hex costs 1 + 3 = 4 by the cheapest way, which is over the limit of 3, so its
  // neighbours count as the edge of supply. An enemy stops supply too but does not make an edge.
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    Supply().Reset();
    Supply().side = SideType::ProFrench;
    GD::RemoveAllForcesAndTheirUnits();
    if (c.mountain) {
      grid->AddTerrain(TerrainType::HighMountain, blocked);
      grid->landMoveCostCache.clear();
    } else {
      Place(blocked, NationType::AU, {LandUnitType::I});
    }
    Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);
    EXPECT_FALSE(Has(Main(), blocked)) << "mountain " << c.mountain;
    for (int hex : besideBlocked) EXPECT_EQ(Has(Ring(), hex), c.expectOnRing) << "mountain " << c.mountain;
  }
}

TEST_F(AISupplyModelTest, ASourceTheSearchMayNotExpandSuppliesOnlyItself) {
  struct Case {
    const char* label;
    NationType occupant;
    SideType computer;
    bool neutralSource;
    bool onlyItself;
  };
  // The same enemy on the source stops the spread when the computer plays the French and is
  // ignored when a person does. The neutral row comes last, since the change of owner is not
  // undone in the loop.
  for (const Case& c : {Case{"enemy, computer side", NationType::AU, SideType::ProFrench, false, true},
                        Case{"enemy, human side", NationType::AU, SideType::AntiFrench, false, false},
                        Case{"neutral troops", NationType::Sz, SideType::ProFrench, true, true}}) {
    Supply().Reset();
    GD::RemoveAllForcesAndTheirUnits();
    supplyScenario->aiSide = c.computer;
    // Both permissions are granted in all three rows, so in the neutral row it is the troops that
    // stop the spread and not the territory.
    supplyScenario->enterNeutral = supplyScenario->traceNeutral = true;
    if (c.neutralSource) GiveTo(NationType::Sz, SideType::Neutral, {kCentre});
    Place(kCentre, c.occupant, {LandUnitType::I});
    Supply().side = SideType::ProFrench;
    Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);
    // A source that may not be expanded is still supplied itself, so the shortest possible answer
    // is one hex and not an empty list.
    std::vector<int> expected = c.onlyItself ? std::vector<int>{kCentre} : Sorted(Within(kCentre, 3));
    EXPECT_EQ(Sorted(Main()), expected) << c.label;
  }
}

TEST_F(AISupplyModelTest, AnImmobileDepotFedThroughTheSourceRestartsTheCount) {
  int depot = Neighbour(Neighbour(Neighbour(kCentre, 1), 1), 1);
  ASSERT_EQ(grid->AirDistance(kCentre, depot), 3);
  struct Case {
    const char* label;
    LandUnitType unit;
    bool pathThroughSource;
    bool restarts;
    // The stack lost its units in the phase and is still registered: a save does not hold it.
    bool emptied = false;
  };
  // A restart needs three things together: units in the stack, a stack that may not move, and a
  // supply path through this source. Each row after the first takes away one of them.
  for (const Case& c : {Case{"infantry depot fed by the source", LandUnitType::I, true, true},
                        Case{"a stack that may move", LandUnitType::C, true, false},
                        Case{"fed from elsewhere", LandUnitType::I, false, false},
                        Case{"an emptied stack", LandUnitType::I, true, false, true}}) {
    Supply().Reset();
    Supply().side = SideType::ProFrench;
    GD::RemoveAllForcesAndTheirUnits();
    auto force = Place(depot, NationType::FR, {c.unit});
    if (c.emptied) {
      // An emptied stack cannot move either, as the assertions show, so a test of movement alone
      // would take it for a depot. The count of its units has to be looked at too.
      force->RemoveLandUnits([](const LandUnitPtr&) { return true; });
      ASSERT_EQ(force->Count(), 0);
      ASSERT_FALSE(force->MayLandMove(true));
      ASSERT_EQ(GD::RegisteredForcesAtHex(depot).size(), 1u);
    }
    // In the other path hex 101 stands where the source would be, so the depot draws its supply
    // from somewhere else.
    force->SetSupplyPath(c.pathThroughSource ? std::vector<int>{depot, kCentre} : std::vector<int>{depot, 101},
                         NationType::FR);
    Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);
    // One hex past the depot, at distance 4 from the source. It is out of reach at 3 + 1 unless
    // the count begins again at the depot.
    int beyond = Neighbour(depot, 1);
    ASSERT_EQ(grid->AirDistance(kCentre, beyond), 4);
    EXPECT_EQ(Has(Main(), beyond), c.restarts) << c.label;
    // With a restart, everything within 3 of the depot is supplied, up to 6 hexes from the source.
    // Without one, the hexes around the depot are supplied exactly when they lie within 3 of the
    // source.
    for (int hex : Within(depot, 3)) EXPECT_EQ(Has(Main(), hex), c.restarts || grid->AirDistance(kCentre, hex) <= 3);
  }
}

TEST_F(AISupplyModelTest, SupplyEntersOnlyHexesNearTheNationsForces) {
  const int farWest = 601;
  // The force hexes are filled in by hand, so the distance limit is measured from this one hex and
  // not from forces on the map.
  Supply().forceHexes[NationType::FR] = std::make_shared<std::vector<int>>(std::vector<int>{farWest});
  Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);
  for (int hex : Main()) {
    // The source itself is exempt from the check, as it joins before the spread looks at other
    // hexes.
    if (hex != kCentre) {
      EXPECT_LE(grid->AirDistance(farWest, hex), AISupplyManager::MAINSOURCE_MAXDISTANCE) << hex;
    }
  }
  // The centre lies right at the edge of the permitted distance: one step east is too far from the
  // force hex and one step west is still near enough, though both cost the same to enter.
  int eastNeighbour = Neighbour(kCentre, 1);
  ASSERT_GT(grid->AirDistance(farWest, eastNeighbour), AISupplyManager::MAINSOURCE_MAXDISTANCE);
  EXPECT_FALSE(Has(Main(), eastNeighbour)) << "not even at a cost of 1";
  EXPECT_TRUE(Has(Main(), Neighbour(kCentre, 4)));
}

TEST_F(AISupplyModelTest, NeutralTerritoryNeedsBothScenarioPermissionsAndHexesOutOfPlayNone) {
  int east = Neighbour(kCentre, 1);
  struct Case {
    SideType owner;
    bool enter;
    bool trace;
    bool supplied;
  };
  // The four neutral rows run through the combinations of the two permissions, and just the one
  // with both lets supply in. The last row keeps both permissions and changes the owner, to show
  // that they do not open a hex that is out of play.
  for (const Case& c : {Case{SideType::Neutral, false, false, false}, Case{SideType::Neutral, true, false, false},
                        Case{SideType::Neutral, false, true, false}, Case{SideType::Neutral, true, true, true},
                        Case{SideType::NotInPlay, true, true, false}}) {
    Supply().Reset();
    Supply().side = SideType::ProFrench;
    supplyScenario->enterNeutral = c.enter;
    supplyScenario->traceNeutral = c.trace;
    GiveTo(NationType::Sz, c.owner, {east});
    Supply().ExpandSupplyFrom(kCentre, NationType::FR, false, 0);
    EXPECT_EQ(Has(Main(), east), c.supplied) << EnumName(c.owner) << " enter " << c.enter << " trace " << c.trace;
  }
}

TEST_F(AISupplyModelTest, ABuildForTheComputerCoversBothSidesAndTheAreaOneDepotBeyond) {
  CityAtCentre(SideType::ProFrench);
  int east = Neighbour(kCentre, 1);
  Place(east, NationType::AU, {LandUnitType::I});

  Supply().InitSupplySources(SideType::ProFrench);

  // The French city is the one source found. The French force stands on the same hex and does not
  // add a second entry.
  EXPECT_EQ(*Supply().mainSupplySourcesPerNationType.at(NationType::FR), std::vector<int>{kCentre});
  EXPECT_TRUE(Supply().mainSuppliedHexesPerNationType_OuterRing.count(NationType::AU))
      << "every acting nation gets its entry, sources or none";
  EXPECT_TRUE(Supply().mainSuppliedHexesPerNationType.at(NationType::AU)->empty());
  EXPECT_FALSE(Has(Main(), east)) << "the enemy blocks the computer's supply";
  EXPECT_EQ(Supply().virtualSuppliedHexesPerNationType.at({NationType::FR, 0}),
            Supply().mainSuppliedHexesPerNationType.at(NationType::FR))
      << "depth 0 is the main list itself";
  EXPECT_EQ(Supply().virtualSuppliedHexesPerNationType_OuterRing.at({NationType::FR, 0}),
            Supply().mainSuppliedHexesPerNationType_OuterRing.at(NationType::FR));
  std::vector<int> beyond = Virtual(NationType::FR, 1);
  // The further area starts from the ring of the main one. It may therefore share ring hexes with
  // it but must not run back over the inner hexes.
  for (int hex : beyond) EXPECT_TRUE(!Has(Main(), hex) || Has(Ring(), hex)) << hex << " spreads outward only";
  // Five hexes west is over the main limit of 3, but the ring at distance 3 passes supply on for
  // another 2, so the hex belongs to depth 1.
  int fiveOut = Neighbour(Neighbour(Neighbour(Neighbour(Neighbour(kCentre, 4), 4), 4), 4), 4);
  EXPECT_TRUE(Has(beyond, fiveOut));
  EXPECT_FALSE(Has(Main(), fiveOut));
}

TEST_F(AISupplyModelTest, ABuildForAPersonKeepsToTheSideIgnoresEnemiesAndLeavesTheVirtualArea) {
  CityAtCentre(SideType::AntiFrench);
  int east = Neighbour(kCentre, 1);
  Place(east, NationType::AU, {LandUnitType::I});
  // A marker list. The last check compares pointers, so a build that replaced it would be noticed
  // even if the content were equal.
  auto before = std::make_shared<std::vector<int>>(std::vector<int>{101});
  Supply().virtualSuppliedHexesPerNationType[{NationType::FR, 1}] = before;

  // The side built is not the one the computer plays, which makes this a build for a person: the
  // other side's nations get no entry and enemy forces do not block.
  Supply().InitSupplySources(SideType::ProFrench);

  EXPECT_TRUE(Supply().mainSuppliedHexesPerNationType.count(NationType::FR));
  EXPECT_FALSE(Supply().mainSuppliedHexesPerNationType.count(NationType::AU));
  EXPECT_FALSE(Supply().mainSuppliedHexesPerNationType_OuterRing.count(NationType::AU));
  EXPECT_TRUE(Has(Main(), east)) << "enemies never block a person's supply";
  EXPECT_EQ(Supply().virtualSuppliedHexesPerNationType.at({NationType::FR, 1}), before);
}

TEST_F(AISupplyModelTest, ANewSourceWidensBothAreasAndEmptiesTheDirectSupplyCache) {
  CityAtCentre(SideType::ProFrench);
  // Four hexes out, one beyond the main area, so making it a source must add hexes to that area.
  int west = Neighbour(Neighbour(Neighbour(Neighbour(kCentre, 4), 4), 4), 4);
  Place(west, NationType::FR, {LandUnitType::I});
  Supply().InitSupplySources(SideType::ProFrench);
  // Keeps the pointer and not a copy, so the check for growth in place can tell an extended list
  // from a new one that replaced it.
  auto main = Supply().mainSuppliedHexesPerNationType.at(NationType::FR);
  // Holding the old list keeps its memory in use. A list built after the cache was emptied must
  // then have another address, so the pointer comparison at the end is reliable.
  auto cached = Supply().DirectSupplyingHexes(kCentre, NationType::FR);
  ASSERT_FALSE(Has(*main, west));
  // The size is noted as a number before the update, because the list itself may grow.
  std::size_t virtualBefore = Virtual(NationType::FR, 1).size();

  Supply().UpdateSupplySources(NationType::FR, {west});

  EXPECT_EQ(Supply().mainSuppliedHexesPerNationType.at(NationType::FR), main) << "grown in place";
  for (int hex : Within(west, 3)) EXPECT_TRUE(Has(*main, hex)) << hex;
  EXPECT_GT(Virtual(NationType::FR, 1).size(), virtualBefore);
  EXPECT_NE(Supply().DirectSupplyingHexes(kCentre, NationType::FR), cached);
}

TEST_F(AISupplyModelTest, DirectSupplyingHexesAreCostedInTheDirectionSupplyFlows) {
  Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(Within(kCentre, 5));
  struct Case {
    bool mountain;
    std::vector<int> expected;
  };
  // Supply flows into the centre, so the cost of entering the centre counts. On clear ground three
  // steps cost 3. With the mountain there, a neighbour pays 3 and a hex two away pays 1 + 3 = 4,
  // which is too much. Costed outward, the mountain would make no such difference. The centre
  // itself is in the first list and not in the second.
  for (const Case& c : {Case{false, Within(kCentre, 3)}, Case{true, AtDistance(kCentre, 1)}}) {
    // Needed in the second row, which asks for the same hex and nation and would otherwise get the
    // list cached for clear ground.
    Supply().ResetDirecTsupplyHexesCache();
    if (c.mountain) {
      grid->AddTerrain(TerrainType::HighMountain, kCentre);
      grid->landMoveCostCache.clear();
    }
    auto feeding = Supply().DirectSupplyingHexes(kCentre, NationType::FR);
    EXPECT_EQ(Sorted(*feeding), Sorted(c.expected)) << "mountain " << c.mountain;
    EXPECT_EQ(Supply().DirectSupplyingHexes(kCentre, NationType::FR), feeding) << "the cached list itself";
  }
}

TEST_F(AISupplyModelTest, DirectSupplyingHexesStopAtEnemiesAndAMinorNationsKeyFindsNothing) {
  Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(Within(kCentre, 5));
  // Just the French have an entry in the main area. The lookup uses the nation exactly as given
  // and answers with an empty list, not a null one.
  EXPECT_TRUE(Supply().DirectSupplyingHexes(kCentre, NationType::Ba)->empty());
  int east = Neighbour(kCentre, 1);
  Place(east, NationType::AU, {LandUnitType::I});
  // The French now belong to a person, for whom the main build ignores enemies. The direct search
  // is stricter: the hex is in the main area filled in above and is still left out once an enemy
  // stands on it.
  supplyScenario->aiSide = SideType::AntiFrench;
  EXPECT_FALSE(Has(*Supply().DirectSupplyingHexes(kCentre, NationType::FR), east))
      << "whoever plays the side, an enemy hex feeds nothing";
}

TEST_F(AISupplyModelTest, MainSuppliedHexesBuildsTheModelFirstButNeverRegistersANation) {
  CityAtCentre(SideType::ProFrench);
  // Counted before the call, because asking for a nation that is not in play must not bring it
  // into being as a side effect.
  std::size_t nations = GD::RegisteredNations().size();
  auto absent = Supply().MainSuppliedHexes(NationType::TU);
  EXPECT_TRUE(absent->empty());
  EXPECT_EQ(GD::RegisteredNations().size(), nations);
  EXPECT_EQ(Supply().side, SideType::ProFrench) << "nothing was built for a nation not in play";
  EXPECT_TRUE(Supply().mainSuppliedHexesPerNationType.empty());

  // Clears the side that SetUp put in, so the side seen after the next call comes from the build
  // that call starts.
  Supply().Reset();
  auto french = Supply().MainSuppliedHexes(NationType::FR);
  EXPECT_EQ(Supply().side, SideType::ProFrench);
  EXPECT_EQ(Sorted(*french), Sorted(Within(kCentre, 3)));
  EXPECT_EQ(french, Supply().mainSuppliedHexesPerNationType.at(NationType::FR)) << "the stored list itself";
}

}  // namespace
}  // namespace ai_test
