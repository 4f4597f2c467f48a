// The run-the-blockade dialog: the blockade table for the two fleets, the roll (saved at once),
// then the fleet through or a battle the blockaders attack.
#pragma once

#include <map>
#include <memory>

#include "forces/NavalMoveManagerSingleton.h"
#include "hud/dialogs/NavalRollDialog.h"
#include "infra/Enum.h"
#include "operations/NavalBattle.h"

enum class RunTheBlockadeMode { Probabilities = 0, Result = 1 };
PELLMOOR_ENUM_NAMES(RunTheBlockadeMode, Probabilities, Result);

class RunTheBlockadeSubWindow : public NavalRollSubWindow {
 public:
  void Set(const std::shared_ptr<NavalForce>& moving, const std::shared_ptr<NavalForce>& blockading,
           RunTheBlockadeDirection aDirection);
  RunTheBlockadeMode Mode() const { return mode == 0 ? RunTheBlockadeMode::Probabilities : RunTheBlockadeMode::Result; }
  void OnDestroy() override;

  RunTheBlockadeDirection direction = RunTheBlockadeDirection::Exit;
  std::shared_ptr<NavalForce> movingForce;
  std::shared_ptr<NavalForce> blockadingForce;
  std::map<int, BlockadeResult> tableResult;
  BlockadeResult result = BlockadeResult::Fight;

  static RunTheBlockadeSubWindow* Build(engine::SceneObject* subWindows);

 protected:
  std::array<bool, 6> SucceedingFaces() const override;
  std::shared_ptr<NavalForce> Fleet() const override { return movingForce; }
  void Roll() override;
  void Engage() override;
  void SetText() override;
};
