// A real window over the fixture game's map in June 1805, with the HUD built and the game begun,
// for the tests of the organisation window: its channel is at hand and emptied after each test.
#pragma once

#include <memory>

#include "channels/OrganizeForceGameEvent.h"
#include "infra/GameEvent.h"
#include "ui/GameWindowFixture.h"

namespace organize_window_test {

class OrganizeWindowFixture : public game_window_test::GameWindowFixture {
 protected:
  void AfterForcesPlaced() override { channel = GE::GetOrCreate<OrganizeForceGameEvent>(); }

  std::shared_ptr<OrganizeForceGameEvent> channel;
};

}  // namespace organize_window_test
