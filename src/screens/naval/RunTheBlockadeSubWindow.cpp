// The run-the-blockade dialog.
#include "screens/naval/RunTheBlockadeSubWindow.h"

#include <algorithm>

#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "widgets/UIToolkit.h"

// Runs one attempt to pass a blockade, from the odds through the die roll to its effect on the
// fleets. Set stores the two fleets and the direction, clears the last outcome and works out the
// table that SucceedingFaces turns into winning die faces. Roll then fixes the outcome in result,
// and Engage applies that stored outcome without rolling again. SetText follows mode, which is 0
// before the roll and 1 once there is a result to tell.
void RunTheBlockadeSubWindow::Set(const std::shared_ptr<NavalForce>& moving,
                                  const std::shared_ptr<NavalForce>& blockading, RunTheBlockadeDirection aDirection) {
  movingForce = moving;
  blockadingForce = blockading;
  direction = aDirection;
  result = BlockadeResult::Fight;
  Restart();
  // GetTable takes references, so a missing fleet gives an empty table, and SucceedingFaces then
  // reports no winning face.
  tableResult = movingForce && blockadingForce ? BlocakdeTable::GetTable(*movingForce, *blockadingForce)
                                               : std::map<int, BlockadeResult>{};
  UpdateView();
  if (movingForce) CenterMapOn(*movingForce);
  PlaceAwayFromFleet();
  HideContextMenu();
}

std::array<bool, 6> RunTheBlockadeSubWindow::SucceedingFaces() const {
  std::array<bool, 6> faces{};
  // Faces run from 1 to 6 but the array from 0 to 5: an Escape on face 5 sets faces[4]. A face
  // absent from the table stays false.
  for (const auto& [face, outcome] : tableResult)
    if (face >= 1 && face <= 6) faces[std::size_t(face - 1)] = outcome == BlockadeResult::Escape;
  return faces;
}

void RunTheBlockadeSubWindow::Roll() {
  dieRoll = std::clamp(DiceUtil::D6(), 1, 6);
  // Both fleets are dereferenced unchecked, so a roll may only follow a Set with two fleets.
  result = NavalBattle::BlockadeResultForFace(*movingForce, *blockadingForce, dieRoll);
  movingForce->hasRunTheBlockade = true;
}

void RunTheBlockadeSubWindow::Engage() {
  if (!movingForce || !blockadingForce) return;
  NavalBattle::ApplyBlockadeRun(movingForce, blockadingForce, direction, result);
  Synch();
}

void RunTheBlockadeSubWindow::SetText() {
  if (Title) Title->text = L::Str("Force_Menu_RunTheBlockade");
  if (Subtitle) Subtitle->text = mode == 0 ? L::Str("RunTheBlockade_1") + "\n" : std::string();
  std::string text;
  if (mode == 1) {
    // A lost run reads the same in both directions; only a successful one has separate texts for
    // leaving a port and for entering it.
    if (result == BlockadeResult::Fight)
      text = L::Str("RunTheBlockade_KO");
    else
      text = L::Str(direction == RunTheBlockadeDirection::Exit ? "RunTheBlockade_OK" : "RunTheBlockade_Entry");
  }
  if (TextResult) TextResult->text = text;
  if (TextWarning) TextWarning->text = L::Str("NoCancel");
}

void RunTheBlockadeSubWindow::OnDestroy() {
  movingForce.reset();
  blockadingForce.reset();
  NavalRollSubWindow::OnDestroy();
}

RunTheBlockadeSubWindow* RunTheBlockadeSubWindow::Build(engine::SceneObject* subWindows) {
  auto object = engine::SceneObject::Create("RunTheBlockade", subWindows);
  auto* window = object->AddComponent<RunTheBlockadeSubWindow>();
  BuildInto(window, object.get());
  return window;
}
