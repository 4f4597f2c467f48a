// The set-up list.
#include "hud/dialogs/SetUpWindow.h"

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/PrefabManager.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

// Shows the forces still to be placed as a grid of counters, which are kept and reused from one
// listing to the next. Once the game has begun, enabling the window asks ForcesToSetUp for the
// current list, and UpdateTFList matches it by position to the counters already under the root,
// makes the lacking ones through the helper here and hides the surplus. ShownCounters depends on
// that hiding, since it tells listed counters from spare ones by their active flag alone.
MapPieceUIForce* NewCounter(engine::SceneObject* root) {
  MapPieceUIForce* view = PM::Get<MapPieceUIForce>(root);
  if (!view) {
    auto object = engine::SceneObject::Create("Counter", root);
    CounterTemplates::BuildParts(*object, CounterTemplates::LandForceParts());
    view = object->AddComponent<MapPieceUIForce>();
  }
  // A template made for the map has no face of its own in a list of the interface.
  if (!view->Object()->GetComponent<UICounterFace>())
    view->Object()->AddComponent<UICounterFace>()->preferredSize = {SetUpWindow::kCounterSide,
                                                                    SetUpWindow::kCounterSide};
  return view;
}

}  // namespace

std::vector<std::shared_ptr<LandForce>> SetUpWindow::ForcesToSetUp() {
  std::vector<std::shared_ptr<LandForce>> forces;
  auto scenario = GD::scenario();
  if (!scenario) return forces;
  auto segment = GD::GameSequence()->CurrentSegment();
  // Without a current segment the side is None, which switches off the neutral test below and
  // leaves just the forces of the local side.
  SideType segmentSide = segment ? segment->side : SideType::None;
  SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
  for (const auto& force : GD::GetForces(false)) {
    // An empty set of set-up hexes means the scenario gives this force nowhere to be placed, so it
    // is dropped before its side is looked at.
    if (!force || hooks::SetUp(scenario)->ForceSetUpHexes(*force).empty()) continue;
    bool neutralHandled = segmentSide != SideType::None &&
                          hooks::SetUp(scenario)->SideHandlingNeutralSetUp(force->nationType()) == segmentSide;
    if (force->side() == local || neutralHandled) forces.push_back(force);
  }
  return forces;
}

void SetUpWindow::OnEnableView() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // Before the game has begun the list is left as it is.
  if (GE::TryGet(runtime) && runtime->gameBegan()) UpdateTFList();
}

void SetUpWindow::UpdateTFList() {
  engine::SceneObject* root = Root();
  std::vector<MapPieceUIForce*> views;
  // Hidden counters are collected too, so they can be used again; destroyed ones that are still
  // among the children are passed over.
  for (const auto& child : root->Children())
    if (auto* view = child->GetComponent<MapPieceUIForce>(); view && !child->IsDestroyed()) views.push_back(view);
  auto forces = ForcesToSetUp();
  // Runs to the longer of the two lists. With 5 counters and 3 forces, 0 to 2 are filled and 3 and
  // 4 hidden; with 2 counters and 4 forces, two more are made.
  for (std::size_t i = 0; i < std::max(views.size(), forces.size()); ++i) {
    if (i >= forces.size()) {
      views[i]->Object()->SetActive(false);
      continue;
    }
    MapPieceUIForce* view = i < views.size() ? views[i] : NewCounter(root);
    view->SetSize(kCounterSide);
    view->Object()->SetActive(true);
    view->Set(forces[i]);
  }
}

std::vector<MapPieceUIForce*> SetUpWindow::ShownCounters() const {
  std::vector<MapPieceUIForce*> shown;
  for (const auto& child : Root()->Children())
    if (auto* view = child->GetComponent<MapPieceUIForce>(); view && child->ActiveSelf()) shown.push_back(view);
  return shown;
}

SetUpWindow* SetUpWindow::Build(engine::SceneObject* subWindows) {
  using engine::SceneObject;
  // The width follows from the grid below: 6 columns of 72 + 12 give 504, and 60 more for the
  // margins makes 564. The 12 is the 8 added to the cell plus the 4 of spacing, so a change to
  // either belongs here too.
  SceneObject* object = DecisionWidgets::ModalDialog(subWindows, "SetUp", kCountersPerRow * (kCounterSide + 12) + 60,
                                                     {0.25f, 0.2f}, {0.75f, 0.8f});
  auto* window = object->AddComponent<SetUpWindow>();
  DecisionWidgets::Title(object, "SetUp_Title");
  auto* details = DecisionWidgets::Label(object, "Details", 20, false);
  details->alignment = UITextAlignment::Centre;
  details->Object()->AddComponent<UILocalizedText>()->key = "SetUp_List";
  auto list = SceneObject::Create("Counters", object);
  auto* grid = list->AddComponent<UIGridLayout>();
  grid->cellSize = {kCounterSide + 8, kCounterSide + 8};
  grid->spacing = {4, 4};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = kCountersPerRow;
  // From here on Root() is the grid. Left unset, it would fall back to the dialog, and the
  // counters would land beside the title and the buttons.
  window->_RootList = list.get();
  auto buttons = SceneObject::Create("Buttons", object);
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  auto* close =
      DecisionWidgets::TippedButton(buttons.get(), "ButtonOK", "SetUp_Close", "SetUp_Close_Tooltip", {220, 50});
  BindClick(close, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnConfirm);
  return window;
}
