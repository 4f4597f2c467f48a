// The naval repair rows of the production window: which ports get a row, what the picked stacks
// cost per nation, picking and dropping, repairing, the row's size, and the fleets a row leaves out.
#include <gtest/gtest.h>

#include "channels/ProductionGameEvent.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "forces/NavalFixture.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "screens/production/NavalRepairEntity.h"
#include "screens/production/ProductionViewController.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/ScreenUtil.h"

namespace naval_test {
namespace {

// Lets a test choose which nations follow the special production rules. An empty set means that
// none do.
class RepairScenario : public NavalScenario {
 public:
  bool FollowSpecialProductionRules(NationType nation) const override { return special.contains(nation); }
  std::set<NationType> special;
};

// Gives France and Spain to the same side, so that one row can hold stacks of two nations, and
// counts the updates raised on the production channel.
class NavalRepairTest : public NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    // The same object is kept under its own type as well, so a test can change the special nations
    // after the game has taken it as its scenario.
    repair = std::make_shared<RepairScenario>();
    scenario = repair;
    GameData::Instance()->scenario = repair;
    auto spain = GD::GetNation(N::SP);
    // Spain joins the French side here, so its ships are among those the active side produces for.
    spain->side = SideType::ProFrench;
    // The channel is reached through a global registry and holds a pointer to this fixture.
    // TearDown must remove the same pair, or a later update would call into a destroyed object.
    GE::GetOrCreate<ProductionGameEvent>()->onUpdate.Add(this, &NavalRepairTest::CountUpdate);
    root = engine::SceneObject::Create("Rows");
  }
  void TearDown() override {
    GE::GetOrCreate<ProductionGameEvent>()->onUpdate.Remove(this, &NavalRepairTest::CountUpdate);
    // The rows are released first, before the screen settings and the game behind them are reset.
    root.reset();
    // Undoes the phone mode and screen size that the layout test sets; both are global and would
    // change the row sizes in later tests.
    ScreenUtil::SetMobileForTests(false);
    engine::Screen::ResetForTests();
    engine::Engine::ResetForTests();
    NavalTest::TearDown();
  }
  void CountUpdate() { ++updates; }

  // A fleet in play on the hex whose first `damaged` squadrons are damaged.
  static std::shared_ptr<NavalForce> DamagedFleet(N nation, int hex, int squadrons, int damaged) {
    // The damaged count must not exceed the number of squadrons, as it is used directly as an
    // index.
    auto fleet = Fleet(nation, hex, squadrons);
    auto ships = fleet->GetNavalUnits();
    for (int i = 0; i < damaged; ++i) ships[std::size_t(i)]->SetDamageStatus(NavalUnitDamageStatus::Damaged);
    return fleet;
  }
  static int Damaged(const NavalForce& fleet) {
    int n = 0;
    for (const auto& ship : fleet.GetNavalUnits()) n += ship->isDamaged() ? 1 : 0;
    return n;
  }

  // Builds a new row on each call and drops the answer of Set. A test that expects a port to be
  // refused calls Set itself.
  NavalRepairEntity* Row(int port) {
    auto* row = NavalRepairEntity::Build(root.get());
    row->Set(port);
    return row;
  }

  std::shared_ptr<RepairScenario> repair;
  std::shared_ptr<engine::SceneObject> root;
  int updates = 0;
};

// Two French fleets at Brest give the port one entry, not two. Of their three squadrons two are
// damaged, and only those two appear in the row's stacks; the sound one is left out.
TEST_F(NavalRepairTest, OnlyPortsWithShipsTheActiveSideProducesForGetARow) {
  DamagedFleet(N::FR, kBrest, 2, 1);
  DamagedFleet(N::FR, kBrest, 1, 1);
  DamagedFleet(N::EN, kPlymouth, 2, 2);  // England's production is the other side's
  EXPECT_EQ(NavalRepairEntity::AllPortsWithReparableNavalUnits(), (std::vector<int>{kBrest}));

  auto* brest = Row(kBrest);
  EXPECT_EQ(brest->portHex, kBrest);
  int shown = 0;
  for (auto* piece : brest->mapPiecesNaval) shown += piece->naval->Count();
  EXPECT_EQ(shown, 2);
  // Set answers false for a port with nothing the active side can repair, so the caller can tell
  // that the row is not to be used.
  EXPECT_FALSE(NavalRepairEntity::Build(root.get())->Set(kPlymouth));
}

// A fleet at sea can still carry the number of its last hex, so the hex alone does not prove that
// it is in port. The sea area has to be checked both when ports are listed and when a row gathers
// its ships.
TEST_F(NavalRepairTest, AFleetAtSeaOnThePortsHexIsNeitherListedNorRepaired) {
  auto atSea = DamagedFleet(N::FR, kBrest, 2, 2);
  atSea->seaAreaName = S::AtlanticOcean;  // at sea, its hex still the port's
  EXPECT_TRUE(NavalRepairEntity::AllPortsWithReparableNavalUnits().empty());

  auto inPort = DamagedFleet(N::FR, kBrest, 1, 1);
  auto* row = Row(kBrest);
  ASSERT_EQ(row->mapPiecesNaval.size(), 1u);
  EXPECT_EQ(row->mapPiecesNaval[0]->naval->Count(), 1);
  row->OnNavalUnitsSelected(row->mapPiecesNaval[0]);
  row->Repair();
  EXPECT_EQ(Damaged(*inPort), 0);
  // Repair runs with the fleet at sea on the same hex number, and its two damaged ships must come
  // out unchanged.
  EXPECT_EQ(Damaged(*atSea), 2);
}

// The dearer price needs both Spain and the special rules: 2 ships x 6 = 12. Spain without them
// pays 2 x 1 = 2, and France pays 3 x 1 = 3 even with the rules switched on for it.
TEST_F(NavalRepairTest, ARepairCostsOnePointAShipAndSixForSpainUnderTheSpecialRules) {
  struct Case {
    N nation;
    bool special;
    int ships;
    int cost;
  };
  for (const Case& c : {Case{N::SP, true, 2, 12}, Case{N::SP, false, 2, 2}, Case{N::FR, true, 3, 3}}) {
    SCOPED_TRACE(EnumName(c.nation) + (c.special ? " special" : " normal"));
    // Clears the fleets of the case before; a Spanish stack left at Brest would add a second
    // nation to the French cost.
    for (const auto& fleet : GD::GetNavalForces(true)) GD::RemoveNavalForceFromPlay(fleet);
    repair->special = {};
    if (c.special) repair->special = {c.nation};
    DamagedFleet(c.nation, kBrest, c.ships, c.ships);
    auto* row = Row(kBrest);
    ASSERT_FALSE(row->mapPiecesNaval.empty());
    EXPECT_TRUE(row->NavalRepairPerNation().empty());  // nothing picked yet
    // The ships may be spread over several stacks, so each one is picked to reach the full cost.
    for (auto* piece : row->mapPiecesNaval) row->OnNavalUnitsSelected(piece);
    auto cost = row->NavalRepairPerNation();
    ASSERT_EQ(cost.size(), 1u);
    EXPECT_EQ(cost.begin()->first, c.nation);
    EXPECT_EQ(cost.begin()->second, c.cost);
  }
}

// The same call picks a stack and, on a second press, drops it. Each change raises one update: two
// picks and one drop make three.
TEST_F(NavalRepairTest, EachPickAndDropRaisesAnUpdateAndTheCostCountsThePickedStacksOnly) {
  DamagedFleet(N::FR, kBrest, 1, 1);
  DamagedFleet(N::SP, kBrest, 1, 1);
  repair->special = {N::SP};
  auto* row = Row(kBrest);
  ASSERT_EQ(row->mapPiecesNaval.size(), 2u);
  // The order of the two stacks is not assumed; the nation of the first ship tells which is which.
  auto* french =
      row->mapPiecesNaval[0]->naval->First()->nationType() == N::FR ? row->mapPiecesNaval[0] : row->mapPiecesNaval[1];
  auto* spanish = french == row->mapPiecesNaval[0] ? row->mapPiecesNaval[1] : row->mapPiecesNaval[0];

  row->OnNavalUnitsSelected(french);
  row->OnNavalUnitsSelected(spanish);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(row->NavalRepairPerNation()[N::FR], 1);
  EXPECT_EQ(row->NavalRepairPerNation()[N::SP], 6);
  row->OnNavalUnitsSelected(spanish);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(spanish->selected);
  // A dropped nation disappears from the costs instead of staying with a zero, so this asks
  // contains; the index operator would give 0 in either case.
  EXPECT_FALSE(row->NavalRepairPerNation().contains(N::SP));

  // A missing counter or one without ships changes nothing and raises nothing.
  row->OnNavalUnitsSelected(nullptr);
  // A counter with an empty group has no first ship to take a nation from, so it must be turned
  // away before it is selected.
  auto* stray = DecisionWidgets::NewStackPiece(root.get(), true, 64);
  stray->Set(std::make_shared<NavalUnitGroup>());
  row->OnNavalUnitsSelected(stray);
  EXPECT_EQ(updates, 3);
}

// Only the French stacks are picked, and the Spanish ship in the same port shows that Repair goes
// by the picks and not by the port.
TEST_F(NavalRepairTest, RepairMendsTheShipsOfThePickedStacksAndLeavesTheOthersDamaged) {
  auto first = DamagedFleet(N::FR, kBrest, 2, 2);
  auto spanish = DamagedFleet(N::SP, kBrest, 1, 1);
  auto* row = Row(kBrest);
  for (auto* piece : row->mapPiecesNaval)
    if (piece->naval->First()->nationType() == N::FR) row->OnNavalUnitsSelected(piece);
  row->Repair();
  EXPECT_EQ(Damaged(*first), 0);
  // The status kept from before a casualty has to be cleared as well, or the mended ship would
  // still carry its old damage there.
  for (const auto& ship : first->GetNavalUnits())
    EXPECT_EQ(ship->DamageStatusBeforeCasualty(), NavalUnitDamageStatus::None);
  EXPECT_EQ(Damaged(*spanish), 1);
  // Brest stays listed because of the Spanish ship, so a repair does not by itself remove the
  // port.
  EXPECT_TRUE(NavalRepairEntity::AllPortsWithReparableNavalUnits() == std::vector<int>{kBrest});
}

TEST_F(NavalRepairTest, TheWindowsRepairPageKeepsItsPicksOverARefreshAndChargesTheNation) {
  DamagedFleet(N::FR, kBrest, 2, 2);
  auto* window = ProductionViewController::Build(root.get());
  window->Set({N::FR}, {});
  auto channel = GE::GetOrCreate<ProductionGameEvent>();
  ASSERT_EQ(channel->navalRepairEntities()->size(), 1u);
  // The channel hands out its repair entities under a more general type, so the cast checks that
  // the entry is this kind of row.
  auto* row = dynamic_cast<NavalRepairEntity*>(channel->navalRepairEntities()->front().Get());
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->mapPiecesNaval.empty());
  row->OnNavalUnitsSelected(row->mapPiecesNaval[0]);
  int picked = row->mapPiecesNaval[0]->naval->Count();

  window->Set({N::FR}, {});  // the refresh that the update brings to an open window

  ASSERT_EQ(channel->navalRepairEntities()->size(), 1u);
  // The row pointer from before the refresh is used again on purpose: the window must keep the row
  // for Brest and its picks. A rebuilt row would lose the player's choice each time a pick raises
  // an update.
  EXPECT_TRUE(row->mapPiecesNaval[0]->selected);
  EXPECT_EQ(channel->NavalRepairPerNation()[N::FR], picked);
  // The channel's total and the points charged to France must agree, since the nation pays for
  // what the rows show as picked.
  EXPECT_EQ(channel->ProductionEntity(N::FR)->navalRepairPoints, picked);

  // Stacks already picked are skipped, because selecting them again would drop them.
  for (auto* piece : row->mapPiecesNaval)
    if (!piece->selected) row->OnNavalUnitsSelected(piece);
  row->Repair();
  window->Set({N::FR}, {});
  EXPECT_TRUE(channel->navalRepairEntities()->empty());
  // With nothing left to repair the row leaves the channel and is switched off, but its object
  // still exists and can be asked.
  EXPECT_FALSE(row->Object()->ActiveSelf());
}

// At 13 stacks a line, 20 stacks need 13 + 7, so two lines of 180 make a height of 360. The width
// is 95 percent of 1880, which is 1786.
TEST_F(NavalRepairTest, TwentyStacksOnAPhoneScreenTakeTwoLinesOfThirteen) {
  ScreenUtil::SetMobileForTests(true);
  engine::Screen::SetForTests({});  // 1920 x 1080, 16:9
  EXPECT_EQ(NavalRepairEntity::MaxItemsOneSingleRow(), 13);
  Vector2 size = NavalRepairEntity::PreferredSize(20);
  EXPECT_FLOAT_EQ(size.y, 360);
  EXPECT_NEAR(size.x, 1880 * 0.95f, 0.5f);

  ScreenUtil::SetMobileForTests(false);
  EXPECT_EQ(NavalRepairEntity::MaxItemsOneSingleRow(), 14);
  // Off the phone a line holds 14. The fourteenth stack still fits on one line of 180, and the
  // fifteenth opens a second and doubles the height.
  EXPECT_FLOAT_EQ(NavalRepairEntity::PreferredSize(14).y, 180);
  EXPECT_FLOAT_EQ(NavalRepairEntity::PreferredSize(15).y, 360);
  DamagedFleet(N::FR, kBrest, 1, 1);
  auto* row = Row(kBrest);
  // A row set on a real port must pass the computed size to its layout: one damaged ship gives one
  // stack and a single line.
  EXPECT_FLOAT_EQ(row->_Layout->preferredSize.y, 180);
}

}  // namespace
}  // namespace naval_test
