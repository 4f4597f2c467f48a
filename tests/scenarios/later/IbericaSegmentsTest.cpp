// What happens between the segments of a Peninsular month, keyed on the kind and side of the
// segment left: Madrid's militia, the Rhenish and Swiss purge of December 1813, supply carts turned
// into map tokens and then limited sources, the English supply at sea, and the token marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using N = NationType;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Holds the game's map and counts the refreshes of the token marks.
class TokenMarksView : public NullMapView {
 public:
  explicit TokenMarksView(std::shared_ptr<HexGrid> map) : map_(std::move(map)) {}
  std::shared_ptr<HexGrid> map() const override { return map_; }
  void SetMap(std::shared_ptr<HexGrid> map) override { map_ = std::move(map); }
  void ResetMapPieces() override {}
  void Create() override {}
  void UpdateTokenUnits() override { ++tokenRefreshes; }
  // Starts at zero with the new view made for each test, and nothing resets it within one.
  int tokenRefreshes = 0;

 private:
  std::shared_ptr<HexGrid> map_;
};

// Replaces the map view for the length of a test. The new view is given the map of the started
// game, so it can only be made after Start.
class IbericaSegmentsTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    war = std::dynamic_pointer_cast<IbericaScenario>(Start(ScenarioTitle::PeninsulaWar));
    ASSERT_NE(war, nullptr);
    marks = std::make_shared<TokenMarksView>(Map());
    SceneViews::SetMapView(marks);
    RemoveAllForces();
  }
  void TearDown() override {
    // The earlier view goes back before the base class tears down, so that the teardown does not
    // run against the counting view.
    SceneViews::SetMapView(mapView);
    EarlyScenarioTest::TearDown();
  }
  // Leaves a segment of that kind and side, numbered as in the month, in that month.
  template <class Kind>
  void Leave(int number, SideType side, int year = 1810, int month = 3) {
    // Clearing the segments leaves the given one as the only candidate, and segmentNumber must
    // equal its key for it to be current. The date has to be set before BeforeNextSegment, because
    // some of the rules depend on the month.
    auto sequence = GD::GameSequence();
    sequence->segments.clear();
    sequence->segments[number] = std::make_shared<Kind>(side);
    sequence->segmentNumber = number;
    SetMonth(year, month);
    war->BeforeNextSegment();
  }
  static int PoolCount(N nation, U type) {
    int count = 0;
    for (const auto& unit : GD::LandForcePool()->ToList())
      count += unit->nationType() == nation && unit->type() == type ? 1 : 0;
    return count;
  }
  static bool InPool(const LandUnitPtr& unit) {
    // Compares pointers and not nation and type, so it must walk the pool's own units; an equal
    // copy would not match.
    for (const auto& pooled : *GD::LandForcePoolUncloned())
      if (pooled == unit) return true;
    return false;
  }
  static LandUnitPtr FirstPooledMilitia() {
    // Follows the order of the pool and returns the first Spanish militia, or null when there is
    // none.
    for (const auto& unit : *GD::LandForcePoolUncloned())
      if (unit->nationType() == N::SP && unit->type() == U::M) return unit;
    return nullptr;
  }
  std::shared_ptr<IbericaScenario> war;
  std::shared_ptr<TokenMarksView> marks;
};

TEST_F(IbericaSegmentsTest, MadridRaisesTheVeryFirstMilitiaOfThePoolAfterTheAlliedAttrition) {
  const int madrid = Hex("Madrid");
  auto defenders = Place(madrid, N::SP, 1);
  const int pooled = PoolCount(N::SP, U::M);
  ASSERT_EQ(pooled, 10);
  // Remembered before any segment is left, because later the test must prove that this very object
  // moved.
  auto militia = FirstPooledMilitia();
  // The first two calls each miss one condition, the side and then the kind of segment, and must
  // leave the pool at 10. The third meets both and takes it to 9.
  Leave<AttritionSegment>(1505, PFR);
  EXPECT_EQ(PoolCount(N::SP, U::M), pooled) << "not after the French attrition";
  Leave<MovementSegment>(2570, AFR);
  EXPECT_EQ(PoolCount(N::SP, U::M), pooled) << "not after another kind of segment";
  Leave<AttritionSegment>(2505, AFR);
  EXPECT_EQ(PoolCount(N::SP, U::M), pooled - 1) << "one militia a month";
  auto units = defenders->GetLandUnits();
  // One infantry was placed, so the militia must be the second unit, added behind it in the same
  // force.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[1], militia) << "the very unit taken from the pool";
  EXPECT_FALSE(InPool(militia)) << "no unit stands on the map and in the pool";
  // Searches all forces and not just Madrid's, since a unit shared between pool and map could be
  // lost or raised twice.
  for (const auto& unit : *GD::LandForcePoolUncloned())
    for (const auto& force : later_war::ForcesInPlay(false))
      for (const auto& onMap : force->GetLandUnits()) EXPECT_NE(unit, onMap);
}

TEST_F(IbericaSegmentsTest, NoMilitiaWithoutAlliedSoldiersInMadrid) {
  const int madrid = Hex("Madrid");
  auto leader = std::make_shared<LandForce>();
  leader->AddLandUnit(std::make_shared<Leader>(LeaderName::Cuesta));
  GD::SetNewForceInPlayInHex(leader, madrid);
  Leave<AttritionSegment>(2505, AFR);
  EXPECT_EQ(PoolCount(N::SP, U::M), 10) << "a leader alone holds no combat step";
  // The leader is still in the hex, so this covers a French garrison beside an allied leader:
  // soldiers are present, but not allied ones.
  Place(madrid, N::FR, 2);
  Leave<AttritionSegment>(2505, AFR);
  EXPECT_EQ(PoolCount(N::SP, U::M), 10);
}

TEST_F(IbericaSegmentsTest, TheRhenishAndSwissLeaveThePoolInDecember1813) {
  // The Italian unit is the control: it sits in the pool with the others and must outlast the
  // purge.
  GD::AddToForcePool(LandUnit::BuildLandUnits(N::Rc, U::I, 2));
  GD::AddToForcePool(LandUnit::BuildLandUnits(N::Sz, U::I, 1));
  GD::AddToForcePool(LandUnit::BuildLandUnits(N::It, U::I, 1));
  GD::ApplyTempLossAndForcePool();
  // Here the kind of segment is right but the month is not; the next call has the month right and
  // the kind wrong. Only the third has both, and it empties the pool of both nations at once.
  Leave<AttritionSegment>(1505, PFR, 1813, 11);
  EXPECT_EQ(PoolCount(N::Rc, U::I), 2) << "November";
  Leave<ReinforcementSegment>(1550, PFR, 1813, 12);
  EXPECT_EQ(PoolCount(N::Rc, U::I), 2) << "only after an attrition segment";
  Leave<AttritionSegment>(1505, PFR, 1813, 12);
  EXPECT_EQ(PoolCount(N::Rc, U::I), 0);
  EXPECT_EQ(PoolCount(N::Sz, U::I), 0);
  EXPECT_EQ(PoolCount(N::It, U::I), 1);
}

TEST_F(IbericaSegmentsTest, OnlyTokensBecomeMapTokensAndAForceLeavesPlayOnlyWhenEmptied) {
  const int lisbon = Hex("Lisbon"), cadix = Hex("Cadix"), toledo = Hex("Toledo");
  // Three cases side by side: soldiers with a cart, a cart alone, and a cart of the other side.
  // The first force loses just its cart, the second has nothing left and goes, the third is
  // untouched.
  auto mixed = Place(lisbon, N::EN, 2);
  mixed->AddLandUnit(LandUnit::BuildLandUnit(N::EN, U::Supply));
  auto carts = Place(cadix, N::EN, 1, false, U::Supply);
  auto french = Place(toledo, N::FR, 1, false, U::Supply);
  Leave<ReinforcementSegment>(2550, AFR);
  EXPECT_EQ(Describe(*mixed), "2 EN I") << "the soldiers stay in their force";
  EXPECT_TRUE(GD::GetForces(false).Contains(mixed));
  EXPECT_FALSE(GD::GetForces(true).Contains(carts)) << "a force of carts alone leaves play";
  auto atLisbon = Map()->TokenUnitsAtHex(lisbon);
  auto atCadix = Map()->TokenUnitsAtHex(cadix);
  // A hex without tokens may give null, so both results are checked before they are counted.
  ASSERT_TRUE(atLisbon && atCadix);
  EXPECT_EQ(atLisbon->Count(), 1);
  EXPECT_EQ(atCadix->Count(), 1);
  EXPECT_TRUE(GD::GetForces(false).Contains(french)) << "the other side's carts wait for its own segment";
  EXPECT_EQ(Describe(*french), "1 FR Supply");
  EXPECT_GE(marks->tokenRefreshes, 1);
}

// With an empty sequence there is no current segment to supply a kind or side. The call must cope
// with that, refresh the marks exactly once and leave forces and carts as they were.
TEST_F(IbericaSegmentsTest, WithNoSegmentOnlyTheTokenMarksAreRefreshed) {
  auto carts = Place(Hex("Lisbon"), N::EN, 1, false, U::Supply);
  auto sequence = GD::GameSequence();
  sequence->segments.clear();
  sequence->segmentNumber = 0;
  ASSERT_EQ(sequence->CurrentSegment(), nullptr);
  const int forces = GD::GetForces(false).Count();
  war->BeforeNextSegment();
  EXPECT_EQ(marks->tokenRefreshes, 1);
  EXPECT_EQ(GD::GetForces(false).Count(), forces) << "no English supply, no tokens";
  EXPECT_EQ(Describe(*carts), "1 EN Supply");
  EXPECT_TRUE(LandForce::ForcesInHex(IbericaScenario::kAtSeaHex).ToList().empty());
}

TEST_F(IbericaSegmentsTest, TheEnglishSupplyOfTheMonthWaitsAtSeaAfterTheAlliedRemoval) {
  // The French removal comes first and must bring nothing, so the one force found afterwards can
  // only come from the allied one.
  Leave<RemovalSegment>(1560, PFR);
  EXPECT_TRUE(LandForce::ForcesInHex(IbericaScenario::kAtSeaHex).ToList().empty());
  Leave<RemovalSegment>(2560, AFR);
  auto atSea = LandForce::ForcesInHex(IbericaScenario::kAtSeaHex).ToList();
  ASSERT_EQ(atSea.size(), 1u);
  EXPECT_EQ(Describe(*atSea[0]), "5 EN Supply");
  EXPECT_EQ(atSea[0]->side(), AFR);
  EXPECT_EQ(atSea[0]->hexNumber(), IbericaScenario::kAtSeaHex);
  // The five units are supply carts, and a force with carts may not merge.
  EXPECT_FALSE(war->MayForceMerge(*atSea[0]));
}

TEST_F(IbericaSegmentsTest, CartsBecomeLimitedSourcesAfterTheirSidesMovement) {
  const int lisbon = Hex("Lisbon");
  auto english = Place(lisbon, N::EN, 1);
  english->AddLandUnit(LandUnit::BuildLandUnit(N::EN, U::Supply));
  // Limited supply is kept by colour and hex, so the lookup needs England's colour as well as
  // Lisbon.
  const ::Color colour = early_scenario::NationColor(N::EN);
  Leave<MovementSegment>(1570, PFR);
  EXPECT_EQ(english->SupplyPoints(), 1) << "the French movement leaves the English carts alone";
  Leave<MovementSegment>(2570, AFR);
  // The cart's point leaves the force and reappears as capacity on the map in the hex where the
  // force stands. Both sides are checked, or supply could vanish or be counted twice.
  EXPECT_EQ(english->SupplyPoints(), 0);
  EXPECT_GT(Map()->LimitedSupplyCapacity(colour, lisbon), 0);
}

}  // namespace
