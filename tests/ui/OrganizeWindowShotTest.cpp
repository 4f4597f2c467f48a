// The organise-task-force window in a real window over the drawn map of the fixture game: detaching two stacks
// with the mouse and confirming, merging the forces of a hex, and loading a fleet at a port.
#include <gtest/gtest.h>

#include <filesystem>

#include "channels/OrganizeForceGameEvent.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/HUDFixture.h"
#include "hud/HUDStatusWidgets.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenes/HUDScene.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/FixtureGame.h"
#include "support/InterfaceFakes.h"
#include "support/RecordingViews.h"
#include "ui/OrganizeWindowFixture.h"
#include "ui/WindowEvents.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"

namespace {

using Mode = OrganizeTFModeType;

// Drives the organise window through the channel the fixture keeps. Each test sets the mode and
// the forces there, then calls Open, moves pieces with clicks and reads the result from the forces
// themselves. The channel has to be ready before the window is shown.
class OrganizeWindowShotTest : public organize_window_test::OrganizeWindowFixture {
 protected:
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "organize/" + name, 3); }
  void ClickOn(const UIElement* element) {
    ASSERT_GT(element->drawnWidth, 0);
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    window_events::Step(2);
  }
  // ASSERT cannot be used in a function that returns a value, so these checks only record a
  // failure and the pointer is returned in any case.
  OrganizeTaskForceViewController* Open(Mode mode) {
    auto* organize = hud->ShowWindow<OrganizeTaskForceViewController>();
    window_events::Step(3);
    EXPECT_EQ(hud->CurrentWindow(), organize);
    EXPECT_EQ(channel->mode(), mode);
    return organize;
  }
};

TEST_F(OrganizeWindowShotTest, APlayerDetachesTwoStacksWithTheMouseAndConfirms) {
  ASSERT_FALSE(forces.empty());
  auto army = forces.front();
  // Counted now, because the army itself shrinks when units are detached.
  int units = army->Count();
  // Clearing comes first, as it would otherwise drop the force set two lines further down.
  channel->ClearForces();
  channel->SetMode(Mode::Detach);
  channel->SetDetachingForce(army);
  auto* organize = Open(Mode::Detach);
  ASSERT_NE(organize, nullptr);
  auto pieces = organize->_ListUnitsLeft->Pieces();
  ASSERT_GE(pieces.size(), 2u);
  ClickOn(pieces[0]);
  ClickOn(pieces[1]);
  // The second click adds to the selection and does not replace it.
  EXPECT_TRUE(pieces[0]->selected && pieces[1]->selected);
  ClickOn(organize->_LeftToRight);
  auto detached = channel->selectedForceRight()->landForce();
  ASSERT_GT(detached->Count(), 0);
  // Units are moved, not copied: what the detached force gained, the army lost.
  EXPECT_EQ(detached->Count() + army->Count(), units);
  Shot("Detach.png");

  ClickOn(organize->_Validate);
  EXPECT_EQ(hud->CurrentWindow(), nullptr) << "confirming closes the window";
  EXPECT_EQ(GD::GetForce(detached->number), detached) << "the detached force is in play";
  EXPECT_EQ(detached->hexNumber(), army->hexNumber());
}

TEST_F(OrganizeWindowShotTest, TheForcesOfAHexMergeAndEscapeKeepsTheMerge) {
  auto second = MergeWithASecondForce();
  auto* organize = Open(Mode::Merge);
  // Both forces of the hex are listed, as both counters were picked on the map.
  ASSERT_EQ(organize->_ListLeft->Counters().size(), 2u);
  for (auto* piece : organize->_ListUnitsRight->Pieces()) ClickOn(piece);
  ClickOn(organize->_RightToLeft);
  EXPECT_EQ(second->Count(), 0);
  Shot("Merge.png");
  // The step banner stays over the windows, above their titles.
  HUDStepIndicator* banner = hud->_StepIndicator.Get();
  ASSERT_TRUE(banner && banner->isVisible());
  UITextLabel* title = organize->_Title;
  ASSERT_NE(title, nullptr);
  // Positions grow downwards, so the banner's lower edge must not pass the top of the title.
  EXPECT_LE(banner->drawnY + banner->drawnHeight, title->drawnY);
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  window_events::Step(2);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  // Escape closes the window without undoing the move, and a force left with no units is removed
  // from play.
  EXPECT_EQ(GD::GetForce(second->number), nullptr) << "the emptied force left play";
}

TEST_F(OrganizeWindowShotTest, AFleetLoadsTroopsAtItsPort) {
  int port = map->GetHexFromName("Brest");
  // The name must be found on the map before the hex can be used to place forces.
  ASSERT_GT(port, 0);
  auto troops = std::make_shared<LandForce>();
  // The leader is the one piece loaded later; the three units after him stay ashore, so the cargo
  // counts 1 and not 4.
  troops->AddLandUnit(std::make_shared<Leader>(LeaderName::Ney));
  for (int i = 0; i < 3; ++i) troops->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  GD::SetNewForceInPlayInHex(troops, port);
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::T, 2));
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 1));
  GD::SetNewNavalForceInPlayInHex(fleet, port);
  channel->ClearForces();
  channel->SetMode(Mode::Load);
  channel->SetDetachingNavalForce(fleet);
  // Both snapshots come after the troops and the fleet are placed and before the window opens, so
  // they record the position before any loading.
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  auto* organize = Open(Mode::Load);
  ASSERT_FALSE(organize->_ListUnitsLeft->Pieces().empty());
  // Pieces are told apart by the first unit of their stack, and only one led by a leader is
  // clicked.
  for (auto* piece : organize->_ListUnitsLeft->Pieces())
    if (piece->land->First()->IsLeaderUnit()) ClickOn(piece);
  ClickOn(organize->_LeftToRight);
  auto ship = channel->selectedNavalUnitRight()->navalUnit();
  EXPECT_EQ(ship->Cargo()->Count(), 1);
  Shot("Load.png");
  // Cancel closes the window as confirming does, here with a unit already moved aboard.
  ClickOn(organize->_Cancel);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
}

}  // namespace
