// The siege window and its entries.
#include "screens/decisions/SiegeViewController.h"

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnitGroup.h"
#include "widgets/IHudOperations.h"

namespace {
constexpr float kPieceSide = 70;

}  // namespace

// Fills the row from the force as it now stands, and may run again on a row that showed another
// force. A null force only clears the held pointer: the hex, result, die and pieces keep what they
// had.
void SiegeEntity::Set(const std::shared_ptr<LandForce>& force) {
  _BesiegedForce = force;
  if (!force) return;
  hex = force->hexNumber();
  auto grid = GD::map();
  if (_Hex) _Hex->text = grid ? grid->DisplayedLocation(hex) : std::to_string(hex);
  // The outcome is read back from the combat steps left, not passed in, so losses must be applied
  // before this runs: 3 steps left gives the hold text, 0 the surrender text.
  resultKey_ = force->NonDestroyedCombatSteps() > 0 ? "Siege_Hold" : "Siege_Surrender";
  if (_TextResult) _TextResult->text = L::Str(resultKey_);

  auto scenario = GD::scenario();
  int die = scenario ? hooks::Core(scenario)->GetSiegeDieRoll(hex) : 0;
  // Only 1 to 6 count as a face; anything else, including the 0 used without a scenario, becomes 0
  // for no die. A 4 stays 4, a 7 turns into 0.
  dieFace_ = die >= 1 && die <= 6 ? die : 0;
  if (!dieFace_) LogUtil::LogMessage("SiegeEntity.Set: no siege die recorded at hex " + std::to_string(hex));
  // An empty group still answers a colour (the first nation's), so the besiegers are counted first.
  auto besiegers = force->BesiegedBy();
  // With neither a besieger colour nor a main nation, dieColor_ keeps its last value, white on a
  // new entry.
  auto colors = besiegers.Count() > 0 ? besiegers.MainColors() : std::vector<::Color>{};
  if (!colors.empty())
    dieColor_ = colors.front();
  else if (auto nation = force->MainNation())
    dieColor_ = nation->color();
  if (_Chance) {
    _Chance->Object()->SetActive(dieFace_ > 0);
    // A face of 4 picks "Dice4". "Dice0" can be set too, but only on an object just made inactive.
    _Chance->picture = "Dice" + std::to_string(dieFace_);
    _Chance->color = dieColor_;
  }

  std::vector<std::shared_ptr<LandUnitGroup>> stacks;
  if (force->landUnits()) stacks = force->landUnits()->AllStacks(OrganizeForceStackingType::Compact, 0, false);
  DecisionWidgets::FillStackPieces(_ListRoot, stacks, kPieceSide);
}

std::vector<StackPiece*> SiegeEntity::Pieces() const { return DecisionWidgets::ShownStackPieces(_ListRoot); }

void SiegeEntity::GoToMap() {
  PlayClickSound();
  // Both callbacks hold a raw this, so they may run only while this entry exists.
  MapLook::Start(
      Object(), L::Str("Step_Siege"), [this] { OnStartSelector(); }, [this] { OnStopSelector(); });
}

void SiegeEntity::OnStartSelector() {
  if (auto hud = IHudOperations::Registered()) {
    hud->HideCommandPanel(false);
    hud->HideCurrentWindow();
  }
  // The hex is marked even when no HUD is registered; only the hiding depends on the HUD.
  MapLook::MarkHex(hex);
}

// Relies on _Window, which NewEntry sets, to tell the map look which window it ends for.
void SiegeEntity::OnStopSelector() { MapLook::End(_Window); }

void SiegeEntity::OnDestroy() {
  _BesiegedForce.reset();
  _Hex = _TextResult = nullptr;
  _Chance = nullptr;
  _ListRoot = nullptr;
  _Window = nullptr;
}

void SiegeViewController::Set(const std::shared_ptr<LandForceGroup>& forces) {
  besiegedForces = forces;
  auto entries = engine::SceneObjectExtensions::GetComponentsInChildren<SiegeEntity>(_ListRoot);
  std::size_t n = forces ? std::size_t(forces->Count()) : 0;
  // Rows are matched to forces by index and reused, so the loop runs to the larger count. With 3
  // rows and 2 forces, rows 0 and 1 are refilled and row 2 is hidden; with 1 row and 3 forces, two
  // rows are created.
  for (std::size_t i = 0; i < std::max(n, entries.size()); ++i) {
    SiegeEntity* entry = i < entries.size() ? entries[i] : nullptr;
    if (i >= n) {
      // Surplus rows are deactivated, not destroyed, which is why Entries() filters on ActiveSelf.
      if (entry) entry->Object()->SetActive(false);
      continue;
    }
    if (!entry) entry = NewEntry();
    // NewEntry gives null only when there is no list root.
    if (!entry) continue;
    entry->Object()->SetActive(true);
    entry->Set((*forces)[int(i)]);
  }
  DecisionSounds::Play("SND_Combat_Siege_Engines");
}

std::vector<SiegeEntity*> SiegeViewController::Entries() const {
  std::vector<SiegeEntity*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* entry = child->GetComponent<SiegeEntity>(); entry && child->ActiveSelf()) shown.push_back(entry);
  return shown;
}

void SiegeViewController::GoNext() {
  PlayClickSound();
  // The hide is requested before the sequence runs on, so whatever Run opens comes after it.
  Hide(true);
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

void SiegeViewController::InitData() {
  BaseViewController::InitData();
  // Drops the group only; each row still holds its own force until its next Set or its
  // destruction.
  besiegedForces.reset();
}

void SiegeViewController::OnDestroy() {
  besiegedForces.reset();
  // From here Entries() returns an empty list and NewEntry() null.
  _ListRoot = nullptr;
  BaseViewController::OnDestroy();
}

SiegeEntity* SiegeViewController::NewEntry() {
  if (!_ListRoot) return nullptr;
  using engine::SceneObject;
  auto object = SceneObject::Create("SiegeEntity", _ListRoot);
  object->AddComponent<UIHorizontalLayout>()->spacing = 18;
  auto* entry = object->AddComponent<SiegeEntity>();
  entry->_Window = this;
  auto texts = SceneObject::Create("Texts", object.get());
  texts->AddComponent<UIVerticalLayout>()->spacing = 4;
  entry->_Hex = DecisionWidgets::Label(texts.get(), "Hex", 22, true);
  entry->_Hex->preferredSize = {260, 0};
  entry->_TextResult = DecisionWidgets::Label(texts.get(), "Result", 20, false);
  entry->_TextResult->preferredSize = {260, 0};
  entry->_Chance = SceneObject::Create("Chance", object.get())->AddComponent<UIImage>();
  entry->_Chance->preferredSize = {56, 56};
  auto list = SceneObject::Create("Units", object.get());
  list->AddComponent<UIHorizontalLayout>()->spacing = 10;
  entry->_ListRoot = list.get();
  auto* button = DecisionWidgets::Button(object.get(), "GoToMap", "Siege_GoToMap");
  button->preferredSize = {160, 46};
  BindClick(button, entry, &SiegeEntity::GoToMap);
  return entry;
}

SiegeViewController* SiegeViewController::Build(engine::SceneObject* windows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("Siege", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.12f, 0.11f, 0.10f, 0.97f};
  // Room above for the step banner, which stays over the windows.
  panel->padding = 80;
  auto* window = object->AddComponent<SiegeViewController>();
  window->_HideCommandPanel = false;
  DecisionWidgets::Title(object.get(), "Siege_Title");
  auto list = SceneObject::Create("List", object.get());
  list->AddComponent<UIVerticalLayout>()->spacing = 16;
  window->_ListRoot = list.get();
  auto row = SceneObject::Create("Buttons", object.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  auto* next = DecisionWidgets::Button(row.get(), "Continue", "Validate");
  BindClick(next, window, &SiegeViewController::GoNext);
  return window;
}

void HUDManager::ShowSiegeWindow(const std::shared_ptr<LandForceGroup>& forces) {
  auto* window = GetWindow<SiegeViewController>();
  if (!window) return;
  // The rows are filled before the window is shown. A null group is accepted and leaves no row
  // active.
  window->Set(forces);
  ShowWindow(window);
}
