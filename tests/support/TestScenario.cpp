// The game-state fixture: every process-wide object of the game state starts anew.
#include "support/TestScenario.h"

#include "game/GameData.h"
#include "online/CloudServices.h"
#include "persistence/UserData.h"
#include "state/SceneViews.h"

namespace test_support {

namespace {
void ForgetGameState() {
  GameData::ResetForTests();
  UD::ResetForTests();
  SceneViews::ResetForTests();
  GM::Install(nullptr);
}
}  // namespace

void GameStateTest::SetUp() {
  PellmoorTest::SetUp();
  ForgetGameState();
}

void GameStateTest::TearDown() {
  ForgetGameState();
  PellmoorTest::TearDown();
}

}  // namespace test_support
