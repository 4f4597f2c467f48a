// The naval rows of the map context menu: which rows a fleet is offered in each situation, the die of
// the interception rows, the gates of a watching device and of the phase's side, and the undo that
// centres on the place the fleet held before it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forces/NavalMoveManager.h"
#include "game/GameData.h"
#include "hud/commands/NavalCommands.h"
#include "operations/NavalBattle.h"
#include "screens/NavalScreensFixture.h"

namespace naval_screens_test {
namespace {

using N = NationType;
using S = SeaAreaName;

// Where the rows centred the map.
class CentringMapView : public test_support::RecordingMapView {
 public:
  // Records the first hex instead of moving a map, so a test can compare text such as "hex 12". An
  // empty list is recorded as -1, which keeps the call visible without reading past the end.
  void CenterOnBaryCenterHex(const std::vector<int>& hexes) override {
    centred.push_back("hex " + std::to_string(hexes.empty() ? -1 : hexes.front()));
  }
  std::vector<std::string> centred;
};
class CentringSeaAreas : public NullMapBoxesView {
 public:
  void Create(const HexGrid&) override {}
  void Clear() override {}
  // The sea's name goes into a list separate from the hexes of CentringMapView, so a test can tell
  // which of the two views was asked to centre.
  void CenterMapOn(SeaAreaName sea) override { centred.push_back(EnumName(sea)); }
  std::vector<std::string> centred;
};

class NavalCommandsTest : public NavalScreensTest {
 protected:
  // The recording views are registered after the base set-up, so that they replace whatever it had
  // registered. The rows are added last, once the views and the segment are in place. Tests about
  // interceptions switch to segment 1200 afterwards.
  void SetUp() override {
    NavalScreensTest::SetUp();
    centring = std::make_shared<CentringMapView>();
    centring->SetMap(grid);
    view = centring;
    SceneViews::SetMapView(view);
    SceneViews::SetSeaAreasView(seas);
    NavalSegments(1350);
    actions = engine::SceneObject::Create("Actions");
    NavalCommands::AddRows(actions.get());
  }
  // The rows offered to the fleet, by their caption keys.
  std::set<std::string> Offered(const std::shared_ptr<NavalForce>& fleet) {
    // The set is built afresh from the game as it stands at the call. Sets kept from earlier calls
    // do not change, so a test must ask again after it adds a fleet, a snapshot or a new segment.
    std::set<std::string> offered;
    for (const auto& child : actions->Children())
      if (auto* row = child->GetComponent<ContextMenuActionComponent>()) {
        // Set() comes first because it is what makes the row judge this fleet; before it,
        // offered() would speak of an earlier one. The check below also holds each row to showing
        // itself exactly when it is offered.
        row->Set(fleet);
        if (row->offered()) offered.insert(row->captionKey);
        EXPECT_EQ(row->offered(), row->isVisible()) << row->captionKey;
      }
    return offered;
  }
  // Finds a row by its component type and returns null when no child carries it. Unlike Offered(),
  // it does not call Set(), so the caller must do so before reading or clicking the row.
  template <class T>
  T* Row() {
    for (const auto& child : actions->Children())
      if (auto* row = child->GetComponent<T>()) return row;
    return nullptr;
  }

  std::shared_ptr<CentringMapView> centring;
  std::shared_ptr<CentringSeaAreas> seas = std::make_shared<CentringSeaAreas>();
  std::shared_ptr<engine::SceneObject> actions;
};

// The same French fleet is asked before and after the English one arrives in Brest. With the port
// free it may move; once blockaded it gets the two blockade rows and loses the move. At sea beside
// an enemy, in segment 1200, it gets the stationary interception.
TEST_F(NavalCommandsTest, TheRowsFollowTheFleetsSituation) {
  auto french = Fleet(N::FR, kBrest, 2);
  EXPECT_TRUE(Offered(french).contains("NavalForce_Menu_Move"));
  EXPECT_FALSE(Offered(french).contains("Force_Menu_RunTheBlockade")) << "no blockade yet";

  auto english = Fleet(N::EN, kBrest, 3);
  auto blockaded = Offered(french);
  EXPECT_TRUE(blockaded.contains("Force_Menu_RunTheBlockade"));
  EXPECT_TRUE(blockaded.contains("NavalForce_Menu_AttackTheBlockade"));
  EXPECT_FALSE(blockaded.contains("NavalForce_Menu_Move")) << "a blockaded fleet cannot sail";
  EXPECT_TRUE(Offered(english).empty()) << "the opponent's fleet offers nothing to this side";

  NavalSegments(1200);
  auto atSea = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  auto stationary = Offered(atSea);
  EXPECT_TRUE(stationary.contains("NavalForce_Menu_StationaryInterception"));
  EXPECT_FALSE(stationary.contains("NavalForce_Menu_Move")) << "moves belong to the movement segment";
  EXPECT_FALSE(stationary.contains("NavalForce_Menu_Unload")) << "never offered";
}

// Three snapshots are recorded so that even the undo-all row is offered at first. The empty set
// afterwards is then due to mayChange alone, since nothing else has changed between the two
// questions.
TEST_F(NavalCommandsTest, AWatchingDeviceIsOfferedNoRowThatChangesTheGame) {
  auto french = Fleet(N::FR, kBrest, 2);
  Fleet(N::EN, kBrest, 3);
  GD::RecordNavalForceSnapshot();
  GD::RecordNavalForceSnapshot();
  GD::RecordNavalForceSnapshot();
  EXPECT_TRUE(Offered(french).contains("NavalForce_Menu_UndoAll"));
  hud->mayChange = false;
  EXPECT_TRUE(Offered(french).empty());
}

// The rows depend on how many snapshots exist. With one there is nothing to go back to and neither
// row appears; with two, Undo is offered; with three, UndoAll as well.
TEST_F(NavalCommandsTest, TheUndoRowsNeedTheirSnapshotsAndThePhaseOfThisSide) {
  auto english = Fleet(N::EN, kPlymouth, 2);
  GD::RecordNavalForceSnapshot();
  EXPECT_FALSE(Offered(english).contains("NavalForce_Menu_Undo"));
  GD::RecordNavalForceSnapshot();
  auto two = Offered(english);
  EXPECT_TRUE(two.contains("NavalForce_Menu_Undo")) << "whatever the side of the fleet on the page";
  EXPECT_FALSE(two.contains("NavalForce_Menu_UndoAll"));
  GD::RecordNavalForceSnapshot();
  EXPECT_TRUE(Offered(english).contains("NavalForce_Menu_UndoAll"));
  // The computer plays the side whose phase runs: this device has nothing to undo.
  scenario->aiSide = SideType::ProFrench;
  // The three snapshots are still there, so the rows disappear because of the side the computer
  // plays and not for want of something to undo.
  auto computers = Offered(english);
  EXPECT_FALSE(computers.contains("NavalForce_Menu_Undo"));
  EXPECT_FALSE(computers.contains("NavalForce_Menu_UndoAll"));
}

// The die shows the lowest roll that succeeds. With the modifier at -4 no roll is enough:
// noFaceSucceeds is set, and the face stops at 6 because a die has nothing higher to show.
TEST_F(NavalCommandsTest, TheInterceptionDieShowsTheLowestFaceAndIsCrossedOutAboveSix) {
  NavalSegments(1200);
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  auto* row = Row<ContextMenuActionStationaryInterception>();
  ASSERT_NE(row, nullptr);
  row->Set(french);
  ASSERT_TRUE(row->offered());
  EXPECT_TRUE(row->die.shown);
  EXPECT_EQ(row->die.face, french->MinimumRollToIntercept(S::NorthSea));
  EXPECT_FALSE(row->die.noFaceSucceeds);
  Sea(S::NorthSea)->interceptionModifier = -4;
  // The die is worked out in Set(), so the row must be given the fleet again after the sea's
  // modifier changes.
  row->Set(french);
  EXPECT_TRUE(row->die.noFaceSucceeds);
  EXPECT_EQ(row->die.face, 6) << "never a face beyond the die";
}

// The fleet sails from Brest to the North Sea and the move is undone. The map must centre on the
// North Sea, where the fleet was when the undo was clicked, although the fleet itself ends up back
// in Brest. The place therefore has to be read before the undo replaces the fleet.
TEST_F(NavalCommandsTest, UndoingAMoveCentresOnTheSeaTheFleetHeldBeforeTheUndo) {
  auto french = Fleet(N::FR, kBrest, 2);
  // The phase's first snapshot, then the one taken before the move.
  for (int i = 0; i < 2; ++i) {
    GD::RecordForceSnapshot();
    GD::RecordNavalForceSnapshot();
  }
  NavalMoveManager::MoveToSeaArea(french, S::NorthSea);
  auto* row = Row<ContextMenuActionUndoNavalMove>();
  row->Set(french);
  ASSERT_TRUE(row->offered());
  row->OnClick();
  EXPECT_EQ(seas->centred, std::vector<std::string>{"NorthSea"});
  std::shared_ptr<NavalForce> restored;
  // The loop keeps the last fleet in the list, which is enough here because the test made one
  // fleet. It has to be fetched again: the old pointer no longer stands for the fleet in play, and
  // the row is later set with the new one.
  for (const auto& fleet : GD::GetNavalForces(false)) restored = fleet;
  ASSERT_NE(restored, nullptr);
  EXPECT_NE(restored, french) << "the undo put a new fleet in play";
  EXPECT_EQ(restored->hexNumber(), kBrest);

  // A move that ended in a port is undone with the map on that port's hex.
  restored->PlaceAtSea(S::NorthSea);
  // These snapshots hold the fleet at sea and must precede the move into port; they are the state
  // the second undo returns to.
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  NavalMoveManager::MoveToHex(restored, kBrest);
  row->Set(restored);
  ASSERT_TRUE(row->offered());
  row->OnClick();
  EXPECT_EQ(centring->centred.back(), "hex " + std::to_string(kBrest));
}

// Running the blockade opens a window and leaves the fleets as they are, so the attack row can
// still be offered afterwards. Attacking creates the battle: the blockaded French are the
// attackers, the English fleet is committed as well, and the run's direction is Exit.
TEST_F(NavalCommandsTest, TheBlockadeRowsOpenTheDiceOrABattleTheBlockadedFleetAttacks) {
  auto french = Fleet(N::FR, kBrest, 2);
  auto english = Fleet(N::EN, kBrest, 2);
  auto* run = Row<ContextMenuActionRunTheBlockade>();
  run->Set(french);
  ASSERT_TRUE(run->offered());
  run->OnClick();
  EXPECT_EQ(hud->Count("ShowBlockadeWindow"), 1);
  EXPECT_EQ(hud->blockadeRunner, french);
  EXPECT_EQ(hud->blockaders, english);

  auto* attack = Row<ContextMenuActionAttackTheBlockade>();
  attack->Set(french);
  ASSERT_TRUE(attack->offered());
  attack->OnClick();
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->attackerSide, SideType::ProFrench);
  EXPECT_TRUE(battle->IsForceCommitted(*english));
  EXPECT_EQ(battle->blockadedSide, SideType::ProFrench);
  EXPECT_EQ(battle->blockadeRunDirection, RunTheBlockadeDirection::Exit);
  // The set-up put the game at segment 1350; the click itself moves the sequence to 1220.
  EXPECT_EQ(sequence->segmentNumber, 1220) << "the movement segment hands over to the combat";
}

TEST_F(NavalCommandsTest, ThePickUpAndLoadRowsRecordBothSnapshots) {
  auto game = GameData::Instance();
  auto french = Fleet(N::FR, kBrest, 2);
  // Counts are compared with this starting value, as the set-up may already have recorded
  // snapshots. One click adds one, so the two rows lead to before + 1 and before + 2.
  const int before = game->navalForceSnapshotsCount();
  Row<ContextMenuActionLoad>()->Set(french);
  Row<ContextMenuActionLoad>()->OnClick();
  EXPECT_EQ(game->navalForceSnapshotsCount(), before + 1);
  Row<ContextMenuActionNavalEnRoutePickUp>()->Set(french);
  Row<ContextMenuActionNavalEnRoutePickUp>()->OnClick();
  EXPECT_EQ(game->navalForceSnapshotsCount(), before + 2);
}

}  // namespace
}  // namespace naval_screens_test
