// The naval move window: the sea area it opens on, the coastal hex taken at once or asked about,
// the port-entry choice for an own port under blockade, and a fleet with cargo at sea held in the
// window only while it can still land it.
#include <gtest/gtest.h>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/MoveOption.h"
#include "infra/LocalizeManager.h"
#include "operations/NavalBattle.h"
#include "screens/NavalScreensFixture.h"
#include "screens/naval/NavalMoveViewController.h"
#include "widgets/UIGameMessageBox.h"

namespace naval_screens_test {
namespace {

using N = NationType;
using S = SeaAreaName;

// Runs the move window against a scripted HUD: a move is either carried out at once, held in the
// port-entry panel, or put as a question in the message box. The tests check the fleet's hex and
// sea area before and after the answer.
class NavalMoveWindowTest : public NavalScreensTest {
 protected:
  void SetUp() override {
    NavalScreensTest::SetUp();
    NavalSegments(1350);
    window = NavalMoveViewController::Build(root.get());
    MakeStack();
    // Gives the HUD a real message box, so a test can answer a question through OnCancel or
    // OnValidate.
    windowsHud->box = UIGameMessageBox::Build(root.get());
  }
  // Loads one French land unit on the fleet's first squadron, so the fleet must hold at least one.
  static void Carry(const std::shared_ptr<NavalForce>& fleet) {
    (*fleet)[0]->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  }
  // Collects the seas in the order the rows show them, which lets a test compare order and number
  // together.
  std::vector<S> RowSeas() const {
    std::vector<S> seas;
    for (auto* row : window->Rows()) seas.push_back(row->name);
    return seas;
  }
  NavalMoveViewController* window = nullptr;
};

// When several coasts hold the port, the later sea in the map's order wins, so Brest opens on the
// Atlantic and not on the North Sea. A fleet at sea opens on its own sea area, and a hex on no
// coast gives None.
TEST_F(NavalMoveWindowTest, AFleetInPortOpensOnTheLastSeaAreaWhoseCoastHoldsThePort) {
  // Brest lies on the coasts of the North Sea and of the Atlantic, which the map lists later.
  auto fleet = Fleet(N::FR, kBrest, 2);
  window->Set(fleet);
  EXPECT_EQ(window->selectedSeaAreaName, S::AtlanticOcean);
  auto atSea = FleetAtSea(N::FR, S::BalticSea, 1);
  EXPECT_EQ(NavalMoveViewController::DefaultSelectedSeaArea(*atSea), S::BalticSea);
  auto inland = Fleet(N::FR, 202, 1);
  EXPECT_EQ(NavalMoveViewController::DefaultSelectedSeaArea(*inland), S::None);
}

TEST_F(NavalMoveWindowTest, EachReachableSeaAreaIsARowAndATapChoosesIt) {
  auto fleet = Fleet(N::FR, kBrest, 2);
  window->Set(fleet);
  const auto reachable = fleet->ReachableSeaAreasBySeaMovement();
  ASSERT_EQ(window->Rows().size(), reachable.size());
  std::size_t i = 0;
  // The rows must follow the order of the reachable seas, so each is compared by position and not
  // merely looked up.
  for (const auto& [sea, cost] : reachable) EXPECT_EQ(window->Rows()[i++]->name, sea);
  auto* baltic = window->Rows()[1];
  baltic->OnAction();
  EXPECT_EQ(window->selectedSeaAreaName, baltic->name);
  // The comparison is with the tapped row's own name, and covers the other rows too: choosing one
  // sea has to clear the light on the rest.
  for (auto* row : window->Rows()) EXPECT_EQ(row->isSelected(), row->name == baltic->name);
  // Fewer seas on the next fleet: the surplus rows are hidden, not left over.
  auto tired = FleetAtSea(N::FR, S::EasternMed, 1);
  // ExpandMovementAllowance uses points up. With four gone only two seas stay in reach, fewer than
  // the rows shown before.
  tired->ExpandMovementAllowance(4);
  window->Set(tired);
  EXPECT_EQ(RowSeas(), (std::vector<S>{S::EasternMed, S::WesternMed}));
}

// With three points spent, Brest is the only coastal hex left in reach. There is nothing to
// choose, so PickCoastalHex moves the fleet without a further question and closes the window.
TEST_F(NavalMoveWindowTest, ASingleReachableCoastalHexIsTakenAtOnce) {
  auto fleet = FleetAtSea(N::FR, S::AtlanticOcean, 1);
  fleet->ExpandMovementAllowance(3);
  window->Set(fleet);
  ASSERT_EQ(window->coastalHexes.size(), 1u);
  EXPECT_TRUE(window->CoastalShown());
  window->PickCoastalHex();
  EXPECT_EQ(fleet->hexNumber(), kBrest);
  EXPECT_EQ(fleet->seaAreaName, S::None);
  EXPECT_FALSE(window->isVisible());
}

// Who owns the port decides, not merely who lies before it. French-owned Brest under an English
// blockade opens the choice between running and attacking; English Plymouth under a French one is
// entered directly.
TEST_F(NavalMoveWindowTest, AnOwnBlockadedPortOpensTheEntryPanelAndAnEnemyOneIsEnteredAtOnce) {
  auto blockaders = Fleet(N::EN, kBrest, 2);
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  windowsHud->ShowWindow(window);
  window->Set(fleet);
  window->MoveTo(kBrest);
  EXPECT_EQ(window->mode, NavalMoveSubWindowMode::BlockadedPortEntry);
  EXPECT_TRUE(window->PortEntryShown());
  EXPECT_TRUE(window->BlockadeRowsShown());
  EXPECT_EQ(fleet->seaAreaName, S::NorthSea) << "nothing moves before the choice";
  // Cancelling goes back to the main panel with the fleet still at sea, and the same port can then
  // be tried again.
  window->CancelPortEntry();
  EXPECT_EQ(window->mode, NavalMoveSubWindowMode::Main);
  window->MoveTo(kBrest);
  // Running the blockade only opens its die dialog. The HUD must be handed the very fleet that
  // blockades the port, since that dialog rolls against it.
  window->RunTheblockade();
  EXPECT_EQ(hud->Count("ShowBlockadeWindow"), 1);
  EXPECT_EQ(hud->blockaders, blockaders);

  // Plymouth is England's: blockaded by a French fleet, a French fleet simply sails in.
  Fleet(N::FR, kPlymouth, 1);
  auto second = FleetAtSea(N::FR, S::NorthSea, 1);
  window->Set(second);
  window->MoveTo(kPlymouth);
  EXPECT_EQ(window->mode, NavalMoveSubWindowMode::Main);
  EXPECT_EQ(second->hexNumber(), kPlymouth);
}

TEST_F(NavalMoveWindowTest, AttackingTheBlockadersStartsABattleForThePortAndChargesTheEntry) {
  auto blockaders = Fleet(N::EN, kBrest, 2);
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 3);
  window->Set(fleet);
  // Taken before MoveTo, so the single point counted below covers the whole entry, including
  // anything charged when the panel opens.
  const int before = fleet->MovementAllowanceRemaining();
  window->MoveTo(kBrest);
  // Here the entering fleet is the attacker, unlike after a failed run, where the blockaders
  // attack. The battle still records an entry into Brest by the blockaded side.
  window->AttackPortBlockaders();
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->attackerSide, SideType::ProFrench);
  EXPECT_TRUE(battle->IsForceCommitted(*blockaders));
  EXPECT_EQ(battle->blockadedSide, SideType::ProFrench);
  EXPECT_EQ(battle->blockadeRunDirection, RunTheBlockadeDirection::Entry);
  EXPECT_EQ(battle->hexNumber, kBrest);
  EXPECT_EQ(before - fleet->MovementAllowanceRemaining(), 1);
}

// The blockade can lift while the panel is open. Both actions must look for the blockaders again
// when pressed, because a fleet remembered from the opening of the panel may have sailed.
TEST_F(NavalMoveWindowTest, WhenTheBlockadeHasGoneThePortEntryActionsDoNothing) {
  auto blockaders = Fleet(N::EN, kBrest, 2);
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 3);
  window->Set(fleet);
  window->MoveTo(kBrest);
  blockaders->PlaceAtSea(S::BalticSea);
  // Redraws the panel after the English have gone to the Baltic, and the blockade rows disappear.
  // The two actions below are then called directly, so they must refuse by themselves and not rely
  // on hidden buttons.
  window->UpdateView();
  EXPECT_FALSE(window->BlockadeRowsShown());
  window->AttackPortBlockaders();
  window->RunTheblockade();
  EXPECT_EQ(GD::currentNavalBattle(), nullptr);
  EXPECT_EQ(hud->Count("ShowBlockadeWindow"), 0);
  EXPECT_EQ(fleet->seaAreaName, S::NorthSea);
}

TEST_F(NavalMoveWindowTest, AnEnemyHeldCoastAsksThenLogsAnInterceptionAndStartsABattle) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 3);
  // Two points are spent first, which limits the coastal hexes in reach; the checks below make
  // sure 506 is still one of them and is marked as a battle.
  fleet->ExpandMovementAllowance(2);
  Fleet(N::EN, 506, 1);
  window->Set(fleet);
  ASSERT_TRUE(window->coastalHexes.contains(506));
  ASSERT_EQ(window->coastalHexes.at(506)->status, CellMoveStatusType::Battle);
  window->MoveTo(506);
  EXPECT_EQ(windowsHud->lastMessage, L::Str("Step_NavalMove_Attack"));
  EXPECT_EQ(fleet->seaAreaName, S::NorthSea) << "nothing happens before the answer";
  // Answering no must leave the fleet at sea and create no battle, and must also let the same hex
  // be asked about again.
  windowsHud->box->OnCancel();
  EXPECT_EQ(GD::currentNavalBattle(), nullptr);
  EXPECT_EQ(fleet->seaAreaName, S::NorthSea);

  window->MoveTo(506);
  windowsHud->box->OnValidate();
  // The fleet is on the hex before the fight is resolved. The battle takes that hex, and the
  // sequence jumps from 1350 to the battle segment 1220.
  EXPECT_EQ(fleet->hexNumber(), 506);
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->hexNumber, 506);
  // The interception came from a move, so the battle is not a stationary one. It is still logged
  // as a success for both sides, with the single English squadron as the force intercepted.
  EXPECT_FALSE(battle->isStationaryInterception);
  auto entries = Entries<InterceptionLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->success);
  EXPECT_EQ(entries[0]->side, SideType::Both);
  EXPECT_EQ(entries[0]->interceptedForce->Count(), 1);
  EXPECT_EQ(sequence->segmentNumber, 1220);
}

// The close button follows what the fleet can still do: shown in port, hidden at sea while a
// landing is possible, and shown again once the points are gone. Without that last step the player
// would be trapped in the window.
TEST_F(NavalMoveWindowTest, CargoAtSeaHoldsTheWindowOnlyWhileTheFleetCanStillLand) {
  auto fleet = Fleet(N::FR, kBrest, 1);
  Carry(fleet);
  window->Set(fleet);
  EXPECT_TRUE(window->CloseShown()) << "in port the cargo can stay";
  window->SelectSeaArea(S::NorthSea);
  windowsHud->ShowWindow(window);
  window->MoveToSelectedSeaArea();
  EXPECT_EQ(fleet->seaAreaName, S::NorthSea);
  EXPECT_TRUE(window->isVisible()) << "the window stays open with cargo at sea";
  window->SelectSeaArea(S::NorthSea);
  EXPECT_FALSE(window->CloseShown());
  EXPECT_TRUE(window->InfoShown());
  EXPECT_EQ(window->_Info->text, L::Str("NavalMove_CargoAtSea"));
  // Close itself must refuse, not only its button, because it can be called by other ways than a
  // tap.
  window->Close();
  EXPECT_TRUE(window->isVisible());
  // Out of points: nowhere left to go, so the player may close and the cargo stays aboard.
  fleet->ExpandMovementAllowance(fleet->MovementAllowanceRemaining());
  // Spending points does not redraw the window by itself here; the view is updated before the
  // close button is checked.
  window->UpdateView();
  EXPECT_TRUE(window->CloseShown());
  EXPECT_FALSE(window->InfoShown());
  window->Close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(fleet->HasCargo());
  // MayEscape stays false even now that Close has worked, so the two answers must not be taken for
  // one another.
  EXPECT_FALSE(window->MayEscape());
}

}  // namespace
}  // namespace naval_screens_test
