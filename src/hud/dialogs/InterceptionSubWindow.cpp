// The interception and pursuit dialog.
#include "hud/dialogs/InterceptionSubWindow.h"

#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/SeaArea.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "widgets/UIToolkit.h"

// Lets a fleet try to intercept or pursue with one die, and hands the outcome to the naval battle
// rules. Set must come first: it resets the attempt and fixes the minimum roll, from which both
// the table of faces and the verdict are taken. The base dialog then drives the rest, calling Roll
// on the first confirmation and Engage when the rolled dialog closes. The current segment decides,
// each time it is asked, whether the texts and rules are those of a stationary interception or of
// a pursuit.
void InterceptionSubWindow::Set(const std::shared_ptr<NavalForce>& fleet) {
  force = fleet;
  Restart();
  // Read before UpdateView, which fills the table from it. Without a fleet it is 7, one more than
  // the highest face.
  minimumRoll_ = force ? force->MinimumRollToIntercept(force->seaAreaName) : 7;
  UpdateView();
  if (force) CenterMapOn(*force);
  PlaceAwayFromFleet();
  HideContextMenu();
}

bool InterceptionSubWindow::IsStationaryInterception() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && std::dynamic_pointer_cast<StationaryInterceptionSegment>(segment);
}

std::array<bool, 6> InterceptionSubWindow::SucceedingFaces() const {
  std::array<bool, 6> faces{};
  // Faces count from 1 and slots from 0, so face 6 goes to slot 5. Success uses the same test and
  // the same stored minimum.
  for (int face = 1; face <= 6; ++face) faces[std::size_t(face - 1)] = NavalForce::FaceIntercepts(face, minimumRoll_);
  return faces;
}

// False until the die is rolled, whatever dieRoll holds.
bool InterceptionSubWindow::Success() const { return mode == 1 && NavalForce::FaceIntercepts(dieRoll, minimumRoll_); }

// The attempt is recorded here and not in Engage, so that the save the base dialog makes right
// after the roll already contains it.
void InterceptionSubWindow::Roll() {
  dieRoll = std::clamp(DiceUtil::D6(), 1, 6);
  NavalBattle::RecordInterceptionAttempt(force, IsStationaryInterception());
}

// The fleet's display is synchronized only when the rules report true, but the sea menu is
// refreshed in either case.
void InterceptionSubWindow::Engage() {
  if (!force) return;
  const bool success = Success();
  if (IsStationaryInterception()) {
    if (NavalBattle::ApplyStationaryInterception(force, success)) Synch();
  } else if (NavalBattle::ApplyPursuit(force, success)) {
    Synch();
  }
  if (auto hud = GD::hud()) hud->RefreshContextalMenuSea();
}

// Before the roll the subtitle lists what affects it and the result is blank; after it the
// subtitle is blank and the result is shown. The warning stays in both states.
void InterceptionSubWindow::SetText() {
  const bool stationary = IsStationaryInterception();
  auto sequence = GD::GameSequence();
  const bool winter = sequence && sequence->IsWinter();
  auto sea = force ? SeaArea::GetSeaArea(force->seaAreaName) : nullptr;
  bool admiral = false;
  if (force)
    for (const auto& unit : force->GetNavalUnits())
      if (unit && unit->IsAdmiral()) admiral = true;
  std::string subtitle;
  std::string result;
  std::string warning = L::Str("NoCancel");
  if (stationary) {
    if (Title) Title->text = L::Str("Step_StationaryInterception");
    if (mode == 0) {
      subtitle = L::Str("NavalInterception_1") + "\n" + L::Str("NavalInterception_1a");
      if (sea && sea->interceptionModifier > 0) subtitle += L::Str("NavalInterception_1b");
    }
    warning += ". " + L::Str("NavalInterception_Warning");
  } else {
    if (Title) Title->text = L::Str("Step_NavalPursuit");
    if (mode == 0) {
      subtitle = L::Str("NavalPursuit_1") + "\n";
      if (sea && sea->interceptionModifier > 0) subtitle += L::Str("NavalPursuit_1b");
    }
  }
  if (mode == 0) {
    if (winter) subtitle += L::Str("NavalInterception_1d");
    if (admiral) subtitle += L::Str("NavalInterception_1c");
  } else {
    // The result's key is put together from two parts: a failed pursuit reads "NavalPursuit_KO".
    const std::string prefix = stationary ? "NavalInterception" : "NavalPursuit";
    result = L::Str(prefix + (Success() ? "_OK" : "_KO"));
  }
  if (Subtitle) Subtitle->text = mode == 0 ? subtitle : std::string();
  if (TextResult) TextResult->text = mode == 1 ? result : std::string();
  if (TextWarning) TextWarning->text = warning;
}

// The fleet is released before the base class clears the widgets.
void InterceptionSubWindow::OnDestroy() {
  force.reset();
  NavalRollSubWindow::OnDestroy();
}

InterceptionSubWindow* InterceptionSubWindow::Build(engine::SceneObject* subWindows) {
  auto object = engine::SceneObject::Create("Interception", subWindows);
  auto* window = object->AddComponent<InterceptionSubWindow>();
  BuildInto(window, object.get());
  return window;
}
