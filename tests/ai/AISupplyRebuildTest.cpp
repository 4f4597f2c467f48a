// The rebuild of the computer's supply model for the player's side: at the start of the movement
// phase and after a move, an undo and a forced march, only where the scenario asks for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channels/LandMoveGameEvent.h"
#include "forces/MoveControllerFixture.h"
#include "infra/GameEvent.h"

namespace ai_test {
namespace {

// Runs four player actions, each with the scenario's answer off and then on, and counts how often
// the supply model gets initialised. The fixture installs a recording computer whose call log is
// emptied just before each action, so the count covers that action alone. With the answer on,
// exactly one rebuild is expected, which also catches a double one; with it off, none.
class RebuildScenario : public forces_test::MovementScenario {
 public:
  bool UseAISupplyCacheForPlayerMovement(SideType) const override { return asks; }
  bool asks = false;
};

class AISupplyRebuildTest : public forces_test::MoveControllerTest {
 protected:
  void SetUp() override {
    MoveControllerTest::SetUp();
    rebuild = UseScenario<RebuildScenario>();
    computer = std::make_shared<test_support::FakeComputerMovement>();
    ComputerMovement::Install(computer);
  }

  int Rebuilds() const {
    int count = 0;
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // The space at the end keeps a longer call name from counting.
    for (const auto& call : computer->calls) count += call.rfind("InitSupplySources ", 0) == 0 ? 1 : 0;
    return count;
  }

  std::shared_ptr<LandForce> Cavalry() {
    auto force = Place(606, Units(LandUnitType::C, 2));
    force->ExpandMovementAllowance(3, false);
    return force;
  }

  std::shared_ptr<RebuildScenario> rebuild;
  std::shared_ptr<test_support::FakeComputerMovement> computer;
};

TEST_F(AISupplyRebuildTest, ThePlayersActionsRebuildTheModelOnlyWhereTheScenarioAsks) {
  for (const char* action : {"a move", "an undo", "a forced march", "the movement phase's start"})
    for (bool asks : {false, true}) {
      // Two of the actions place a new cavalry force on 606, so the forces of the round before are
      // taken away first.
      GD::RemoveAllForcesAndTheirUnits();
      auto segment = SetSegment<MovementSegment>(1570, SideType::ProFrench);
      MoveManagerSingleton::StartPhaseSnapshots();
      rebuild->asks = asks;
      // Cleared after the segment and the snapshots are set up, so calls made by that preparation
      // do not count.
      computer->calls.clear();
      std::string label = action;
      if (label == "a move") {
        Drop(Cavalry(), 607);
      } else if (label == "an undo") {
        MoveManager::UndoAllMoves();
      } else if (label == "a forced march") {
        auto path = std::make_shared<ForcedMarchingMoveOption>(std::vector<int>{707, 807}, 1);
        MoveManagerSingleton::Instance().ResetForceDMarching();
        GE::GetOrCreate<LandMoveGameEvent>()->SendForcedMarchingResult(path->distance, 6, Cavalry(), path, false,
                                                                       false);
      } else {
        segment->PrepareRun();
      }
      EXPECT_EQ(Rebuilds(), asks ? 1 : 0) << label << ", asks " << asks;
    }
}

}  // namespace
}  // namespace ai_test
