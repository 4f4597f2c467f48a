// The alignment and expeditionary-force dialogs: their tables, their rolls and what they show after.
#include "screens/diplomacy/DiplomacyDialogs.h"

#include <cstdlib>

#include "hud/HUDManager.h"
#include "infra/LocalizeManager.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenarios/DiplomacyRules.h"
#include "screens/diplomacy/DiplomacyLayout.h"
#include "state/AllianceGameEvent.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnitGroup.h"

namespace {

void SetVisible(engine::SceneObject* object, bool state) {
  if (object) object->SetActive(state);
}
// Shows or hides a component through the object that carries it, so whatever else hangs on that
// object goes with it. A call with a SceneObject* takes the plain overload above, since a
// non-template wins when both match equally well.
template <class C>
void SetVisible(C* component, bool state) {
  if (component) SetVisible(component->Object(), state);
}
void SetText(UITextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

// After a roll: the countries are rebuilt at the window's next redraw, which comes at once.
void RefreshDiplomacyAndRedraw() {
  GE::GetOrCreate<AllianceGameEvent>()->RefreshDiplomacyPanel();
  if (auto* hud = HUDManager::Instance())
    if (auto* window = hud->CurrentWindow()) window->UpdateView();
}

}  // namespace

// The alignment roll.

void AlignCountrySubWindow::Set(NationType type, SideType side) {
  // Puts the window back to the stage before the roll, so one that was already used opens again
  // with all six faces. The fields are set before UpdateView, which reads them; its argument has
  // no effect while mode is 0.
  nationType = type;
  bySide = side;
  mode = 0;
  dieRoll = 0;
  success = false;
  UpdateView(false);
  if (auto nation = GD::GetNation(type); nation && Flag) {
    Flag->bundle = "land";
    Flag->picture = nation->Flag();
  }
}

// The outcomes are asked from the rules again on each call. While mode is 0 all six cells show;
// after the roll just the rolled one stays, so a roll of 4 leaves Table[3].
void AlignCountrySubWindow::FillTable() {
  int t = DiplomacyRules::RowModifier(nationType);
  // ProFrench takes the colour of FR; any other side value takes that of EN.
  auto identity = GD::GetNation(bySide == SideType::ProFrench ? NationType::FR : NationType::EN);
  for (int face = 1; face <= 6; ++face) {
    AlignCountryCell& cell = Table[std::size_t(face - 1)];
    std::string text = DiplomacyRules::AlignmentCell(t, face, bySide);
    if (cell.text && !text.empty()) cell.text->text = text;
    if (cell.image && identity) cell.image->color = identity->color();
    SetVisible(cell.object.Get(), mode == 0 || face == dieRoll);
  }
}

// The argument is read only in the result stage, where it picks the text; the table follows mode
// and dieRoll instead.
void AlignCountrySubWindow::UpdateView(bool succeeded) {
  SetVisible(PanelProba.Get(), mode == 0);
  SetVisible(PanelResult.Get(), mode == 1);
  if (mode == 0) {
    SetText(Subtitle, L::Str(bySide == SideType::AntiFrench ? "Diplomacy_Align_Probability_AFR"
                                                            : "Diplomacy_Align_Probability_PFR"));
    SetText(TextResult, "");
  } else {
    SetText(Subtitle, "");
    SetText(TextResult, L::Str(succeeded ? "Diplomacy_Align_OK" : "Diplomacy_Align_KO"));
  }
  SetVisible(ButtonCancel, mode == 0);
  FillTable();
  SetText(TextWarning, L::Str("NoCancel") + "\n" + L::Str("Diplomacy_Align_Once"));
}

void AlignCountrySubWindow::OnConfirm() {
  SceneViews::PlayAudioClip("battle_dice", -1);
  if (mode == 1) {
    Hide(true);
    return;
  }
  // A watching device may not roll for the game.
  if (auto* hud = HUDManager::Instance(); hud && !hud->MayChangeTheGame()) {
    Hide(true);
    return;
  }
  // The outcome is stored and mode set to 1 before the redraws, because FillTable picks the
  // remaining cell from mode and dieRoll.
  AlignmentAttempt attempt = DiplomacyRules::AttemptAlignment(nationType, bySide);
  dieRoll = attempt.dieRoll;
  success = attempt.success;
  mode = 1;
  RefreshDiplomacyAndRedraw();
  UpdateView(success);
}

void AlignCountrySubWindow::OnCancel() {
  PlayClickOnce();
  Hide(true);
}

// Goes straight to the rules, without a roll and without touching mode or the stored result.
void AlignCountrySubWindow::Align() { DiplomacyRules::BringOver(nationType, bySide); }

// Drops the pointers into the widget tree, which this window does not own, before the base class
// does its own part.
void AlignCountrySubWindow::OnDestroy() {
  Subtitle = TextResult = TextWarning = nullptr;
  ButtonOK = ButtonCancel = nullptr;
  Flag = nullptr;
  for (auto& cell : Table) cell = {};
  SubWindowViewController::OnDestroy();
}

// The expeditionary force.

void ExpForceSizeEntity::Set(const std::string& text, const std::shared_ptr<LandUnitGroup>& group) {
  units = group;
  SetText(_Text, text);
  // A null group becomes an empty list, which makes ShowStacks hide the land counters left from an
  // earlier call. The naval list is always empty here.
  DiplomacyLayout::ShowStacks(_Units.Get(), group ? group->AllStacks() : std::vector<std::shared_ptr<LandUnitGroup>>{},
                              {});
}

void ExpForceSubWindow::Set(NationType type) {
  nationType = type;
  dieRoll = dieRollStrength = mode = 0;
  rolledModifier = 0;
  UpdateView();
}

int ExpForceSubWindow::DRM() const { return DiplomacyRules::ExpeditionaryModifier(nationType); }

std::shared_ptr<LandUnitGroup> ExpForceSubWindow::ExpedtionaryForceUnits(int strength, NationType type) {
  return DiplomacyRules::ExpedtionaryForceUnits(strength, type);
}

// Uses the modifier kept from the roll and not DRM(), which asks the rules again and may answer
// differently once the request has been carried out.
std::shared_ptr<LandUnitGroup> ExpForceSubWindow::ExpedtionaryForceUnits() const {
  return ExpedtionaryForceUnits(DiplomacyRules::ExpeditionaryStrength(dieRollStrength, rolledModifier), nationType);
}

void ExpForceSubWindow::UpdateView() {
  auto scenario = GD::scenario();
  if (mode == 0) {
    SetText(Subtitle, L::Str("Diplomacy_ExpForce_Prerequisite") + "\n" + L::Str("Diplomacy_ExpForce_1"));
    SetVisible(ButtonCancel, !ScenarioCore::IsTutorial(hooks::Core(scenario)));
  } else {
    SetText(Subtitle, L::Str("Diplomacy_ExpForce_Result"));
    SetVisible(ButtonCancel, false);
  }
  // The index is both the row's place in sizes and the strength handed to the rules, so before the
  // roll the three rows preview the three sizes.
  for (int index = 0; index < 3; ++index) FillTable(index);
}

void ExpForceSubWindow::FillTable(int index) {
  if (index < 0 || index >= int(sizes.size()) || !sizes[std::size_t(index)]) return;
  ExpForceSizeEntity* row = sizes[std::size_t(index)];
  static const char* kLabels[3] = {"7+", "3-6", "2-"};
  auto units = ExpedtionaryForceUnits(index, nationType);
  if (mode == 0) {
    SetVisible(row, true);
    row->Set(kLabels[index], units);
    return;
  }
  // After the roll one size remains: if the strength comes out as 1, rows 0 and 2 are hidden and
  // row 1 has its label "3-6" replaced by the text built from the roll and its modifier.
  bool shown = DiplomacyRules::ExpeditionaryStrength(dieRollStrength, rolledModifier) == index;
  SetVisible(row, shown);
  if (shown) row->Set(DiplomacyRules::StrengthText(dieRollStrength, rolledModifier), units);
}

void ExpForceSubWindow::OnConfirm() {
  SceneViews::PlayAudioClip("battle_dice", -1);
  if (mode == 1) {
    Hide(true);
    return;
  }
  if (auto* hud = HUDManager::Instance(); hud && !hud->MayChangeTheGame()) {
    Hide(true);
    return;
  }
  ExpeditionaryForceRequest request = DiplomacyRules::RequestExpeditionaryForce(nationType);
  // All of the request's numbers are copied before UpdateView, since FillTable derives the row to
  // show and its text from them.
  dieRoll = request.dieRoll;
  dieRollStrength = request.strengthRoll;
  rolledModifier = request.modifier;
  mode = 1;
  RefreshDiplomacyAndRedraw();
  // A refusal, or an agreement with nothing to send, closes at once; a force is shown by its size.
  if (!request.force) {
    Hide(true);
    return;
  }
  UpdateView();
}

void ExpForceSubWindow::OnCancel() {
  PlayClickOnce();
  Hide(true);
}

void ExpForceSubWindow::OnDestroy() {
  Subtitle = TextWarning = nullptr;
  ButtonOK = ButtonCancel = nullptr;
  sizes = {nullptr, nullptr, nullptr};
  SubWindowViewController::OnDestroy();
}
