// The computer's defensive zones: size classes, capacities, fill tests over the forces on the map of
// Europe, the neighbourhood of a zone and the zones kept for a movement phase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "map/HexCell.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"

namespace ai_test {
namespace {

using U = LandUnitType;

// Capacity is asked in two ways: through a hex of a zone and directly by size class. The increased
// figure equals the normal one of the next class up, so S goes from 2 to 5, M from 5 to 10 and L
// from 10 to 20, while XL stays at 20.
TEST(HedgehogCapacity, BySizeAndThroughAHex) {
  struct Case {
    SizeType size;
    int capacity, increased;
  };
  // XS and Any hexes count as S; the sizes' own capacities stay 2.
  const std::vector<Case> cases{{SizeType::Any, 2, 5}, {SizeType::XS, 2, 5},  {SizeType::S, 2, 5},
                                {SizeType::M, 5, 10},  {SizeType::L, 10, 20}, {SizeType::XL, 20, 20}};
  for (const Case& c : cases) {
    Hedgehog zone;
    zone.AddHex(505, c.size);
    EXPECT_EQ(zone.Capacity(505, false), c.capacity) << EnumName(c.size);
    EXPECT_EQ(zone.Capacity(505, true), c.increased) << EnumName(c.size);
    EXPECT_EQ(zone.Capacity(606, false), 0) << "outside the zone";
  }
  // Asked directly, the two smallest classes do not grow: XS stays at 2, whereas the same class
  // listed for a hex gives 5 above, because the hex is treated as S.
  EXPECT_EQ(Hedgehog::Capacity(SizeType::XS, true), 2);
  EXPECT_EQ(Hedgehog::Capacity(SizeType::Any, true), 2);
  // A zone built from a hex number alone lists that hex as M, hence 5 and 10.
  EXPECT_EQ(Hedgehog(505).Capacity(505, false), 5);
  EXPECT_EQ(Hedgehog(505).Capacity(505, true), 10);
}

// Hex 505 is listed first as M and then as XL, hex 707 first as L and then as M. Both orders are
// tried, so neither the first nor the latest entry can win by its position.
TEST(HedgehogSize, TheLargestClassListingTheHexCounts) {
  Hedgehog zone(505);
  zone.AddHex(505, SizeType::XL);
  zone.AddHex(606, SizeType::XS);
  zone.AddHex(707, SizeType::L);
  zone.AddHex(707, SizeType::M);
  EXPECT_EQ(zone.Size(505), SizeType::XL);
  EXPECT_EQ(zone.Capacity(505, false), 20);
  EXPECT_EQ(zone.Size(606), SizeType::S);
  EXPECT_EQ(zone.Size(707), SizeType::L);
  // A size of S therefore does not prove that a hex belongs to the zone; Contains or a capacity of
  // 0 tells that.
  EXPECT_EQ(zone.Size(808), SizeType::S) << "also outside the zone";
}

TEST(HedgehogLists, KeepTheCallersListsAndEveryAddition) {
  auto hexes = std::make_shared<std::vector<int>>(std::vector<int>{505});
  Hedgehog zone(hexes);
  // The hex is added to the list after the zone was built, so the zone finds it only if it shares
  // the list. A zone that took a copy would miss it.
  hexes->push_back(606);
  EXPECT_TRUE(zone.Contains(606)) << "the caller's list is the zone's";
  EXPECT_EQ(zone.Hexes(SizeType::M), hexes);

  auto sizes = std::make_shared<Hedgehog::HexMap>();
  Hedgehog mapped(sizes);
  (*sizes)[SizeType::L] = std::make_shared<std::vector<int>>(std::vector<int>{707});
  EXPECT_TRUE(mapped.Contains(707));

  // Duplicates are kept. The S list becomes 505, 505 and the XL list 808, 505; S was added first,
  // so its hexes lead the joined list.
  Hedgehog twice;
  twice.AddHex(505, SizeType::S);
  twice.AddHexes({808, 505}, SizeType::XL);
  twice.AddHex(505, SizeType::S);
  EXPECT_EQ(twice.AllHexes(), (std::vector<int>{505, 505, 808, 505})) << "sizes in the order first added";
  EXPECT_EQ(*twice.Hexes(SizeType::Any), twice.AllHexes());
  EXPECT_TRUE(twice.Hexes(SizeType::M)->empty());
  twice.Hexes(SizeType::M)->push_back(909);
  EXPECT_FALSE(twice.Contains(909)) << "a missing size hands out a new list";
  twice.Clear();
  EXPECT_TRUE(twice.AllHexes().empty());

  // The null entry must be skipped, and hex 2, present in both zones, appears twice in the result.
  const std::vector<std::shared_ptr<Hedgehog>> zones{std::make_shared<Hedgehog>(std::vector<int>{1, 2}), nullptr,
                                                     std::make_shared<Hedgehog>(std::vector<int>{2, 3})};
  EXPECT_EQ(Hedgehog::AllHexes(zones), (std::vector<int>{1, 2, 2, 3}));
  EXPECT_TRUE(Hedgehog::ContainsHex(zones, 3));
  EXPECT_FALSE(Hedgehog::ContainsHex(zones, 4));
}

class HedgehogTest : public AITest {};

TEST_F(HedgehogTest, FillTestsCountTheSidesCombatStepsOnTheHex) {
  const int vienna = Hex("Vienna");
  ASSERT_GT(vienna, 0);
  // The hex counts as M, so 5 steps fill it and 10 fill it twice. With 3 Austrian steps 2 remain,
  // whether or not 6 French steps stand there too, and with 7 the remainder stops at 0 instead of
  // going negative.
  Hedgehog zone(vienna);
  struct Case {
    int austrian, french;
    bool filled, doubleFilled;
    int remaining;
  };
  const std::vector<Case> cases{{0, 0, false, false, 5}, {3, 0, false, false, 2}, {3, 6, false, false, 2},
                                {5, 0, true, false, 0},  {7, 0, true, false, 0},  {10, 0, true, true, 0}};
  for (const Case& c : cases) {
    // Place adds to what is on the map, so the forces of the previous case have to go first or the
    // steps would pile up.
    GD::RemoveAllForcesAndTheirUnits();
    if (c.austrian) Place(vienna, NationType::AU, std::vector<U>(std::size_t(c.austrian), U::I));
    if (c.french) Place(vienna, NationType::FR, std::vector<U>(std::size_t(c.french), U::I));
    const std::string label = std::to_string(c.austrian) + " Austrian steps, " + std::to_string(c.french) + " French";
    EXPECT_EQ(zone.IsHexFilled(vienna, SideType::AntiFrench), c.filled) << label;
    EXPECT_EQ(zone.IsHexDoubleFilled(vienna, SideType::AntiFrench), c.doubleFilled) << label;
    EXPECT_EQ(zone.RemainingCapacity(vienna, SideType::AntiFrench), c.remaining) << label;
    EXPECT_EQ(zone.AreAllHexesFilled(SideType::AntiFrench), c.filled) << label;
  }
  // A destroyed unit still stands on the hex.
  GD::RemoveAllForcesAndTheirUnits();
  // Five steps are exactly the capacity, so the hex would fall short at once if the destroyed unit
  // were left out of the count.
  auto force = Place(vienna, NationType::AU, std::vector<U>(5, U::I));
  force->GetLandUnits().front()->DestroyWithoutRecordingLoss(true);
  EXPECT_TRUE(zone.IsHexFilled(vienna, SideType::AntiFrench));
  // A hex outside the zone is filled, and a zone without hexes is.
  EXPECT_TRUE(zone.IsHexFilled(vienna + 1, SideType::AntiFrench));
  // Outside the zone there is no capacity to fill, so nothing remains; a zone without hexes is
  // filled because no hex of it is unfilled.
  EXPECT_EQ(zone.RemainingCapacity(vienna + 1, SideType::AntiFrench), 0);
  EXPECT_TRUE(Hedgehog().AreAllHexesFilled(SideType::AntiFrench));
}

TEST_F(HedgehogTest, AdjacencyCountsTheNeighboursOnlyOfTheHex) {
  const int vienna = Hex("Vienna");
  auto cell = GD::map()->HexWithNumber(vienna);
  ASSERT_TRUE(cell);
  const int neighbour = cell->GetNeighbors().front()->hexNumber;
  const std::vector<std::shared_ptr<Hedgehog>> zones{std::make_shared<Hedgehog>(vienna)};
  EXPECT_TRUE(Hedgehog::AdjacentToHex(zones, neighbour));
  EXPECT_FALSE(Hedgehog::AdjacentToHex(zones, vienna)) << "the hex itself does not count";
  EXPECT_FALSE(Hedgehog::AdjacentToHex(zones, -5)) << "a hex off the map has no neighbours";
  // Once the zone also holds the neighbour, Vienna borders a zone hex and the answer turns true,
  // although Vienna itself is in the zone.
  zones.front()->AddHex(neighbour, SizeType::S);
  EXPECT_TRUE(Hedgehog::AdjacentToHex(zones, vienna));
}

TEST_F(HedgehogTest, ThePhaseKeepsTheScenariosZonesAndAsksAgainWhileThereAreNone) {
  EXPECT_TRUE(AIMoveManager::Hedgehogs().empty());
  EXPECT_TRUE(AIMoveManager::Hedgehogs().empty());
  EXPECT_EQ(scenario->hedgehogQuestions, 2);
  scenario->zones = {std::make_shared<Hedgehog>(Hex("Vienna"))};
  EXPECT_EQ(AIMoveManager::Hedgehogs(), scenario->zones);
  // The scenario's list is emptied, yet the phase still has its one zone. The question count goes
  // from 2 to 3 with the call that found the zone and stays there, so a non-empty answer is kept
  // and not asked for again.
  scenario->zones.clear();
  EXPECT_EQ(AIMoveManager::Hedgehogs().size(), 1u);
  EXPECT_EQ(scenario->hedgehogQuestions, 3);
  // The scenario's attack threshold sees the computer's zones.
  auto battle = std::make_shared<LandBattle>();
  battle->attackHexNumber = Hex("Vienna") + 1;
  battle->defenseHexNumber = Hex("Vienna");
  EXPECT_DOUBLE_EQ(scenario->AIAttackThreshold(*battle), 0.15 * 0.8);
}

}  // namespace
}  // namespace ai_test
