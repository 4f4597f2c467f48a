// A real window over the fixture game's map in June 1805, with the HUD built and the game begun,
// for the tests of the organisation window: its channel is at hand and emptied after each test.
#pragma once

#include <memory>

#include "channels/OrganizeForceGameEvent.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "support/InterfaceFakes.h"
#include "ui/GameWindowFixture.h"
#include "units/LandUnit.h"

namespace organize_window_test {

class OrganizeWindowFixture : public game_window_test::GameWindowFixture {
 protected:
  void AfterForcesPlaced() override { channel = GE::GetOrCreate<OrganizeForceGameEvent>(); }

  // A second force of two cavalry units in the first force's hex, both counters of the hex picked
  // on the map, and the channel set to merge them: the window shown next merges the two.
  std::shared_ptr<LandForce> MergeWithASecondForce() {
    int hex = forces.front()->hexNumber();
    auto second = std::make_shared<LandForce>();
    for (int i = 0; i < 2; ++i) second->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
    GD::SetNewForceInPlayInHex(second, hex);
    // The channel holds the picked cell weakly: the fixture keeps it.
    pickedCell = std::make_shared<interface_fakes::CellView>();
    pickedCell->Put({interface_fakes::MakeCounter(forces.front())->Object()->GetHandle(),
                     interface_fakes::MakeCounter(second)->Object()->GetHandle()});
    GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetCurrentCell(pickedCell);
    channel->ClearForces();
    channel->SetMode(OrganizeTFModeType::Merge);
    return second;
  }

  std::shared_ptr<interface_fakes::CellView> pickedCell;
  std::shared_ptr<OrganizeForceGameEvent> channel;
};

}  // namespace organize_window_test
