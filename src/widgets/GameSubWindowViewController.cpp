// The HUD's stack of dialogs.
#include "widgets/GameSubWindowViewController.h"

#include <imgui.h>

#include <algorithm>

#include "engine/CanvasScaler.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/LogUtil.h"
#include "widgets/UIPainter.h"

// A backdrop already set in _ModalPanel is kept; otherwise the first one found among the children
// is taken. The dialogs have to be collected before HideAll, which walks that list.
void GameSubWindowViewController::Awake() {
  GetViews();
  if (!_ModalPanel)
    if (auto backdrops = engine::SceneObjectExtensions::GetComponentsInChildren<HUDModalBackdrop>(Object());
        !backdrops.empty())
      _ModalPanel = backdrops.front()->Object()->GetHandle();
  if (auto* backdrop = _ModalPanel.Get(); backdrop && backdrop->ActiveSelf()) backdrop->SetActive(false);
  HideAll();
}

void GameSubWindowViewController::GetViews() {
  _Views.clear();
  for (auto* view : engine::SceneObjectExtensions::GetComponentsInChildren<SubWindowViewController>(Object()))
    _Views.emplace_back(view);
  LogUtil::LogMessage("Nb of subviews = " + std::to_string(_Views.size()));
}

// Null for an index out of range; callers also test the result for indexes within it, since a
// reference may no longer give a dialog.
SubWindowViewController* GameSubWindowViewController::Item(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return _Views[std::size_t(index)].Get();
}

void GameSubWindowViewController::Show(SubWindowViewController* view, bool modal) {
  // typeid of a dereferenced null pointer throws std::bad_typeid, so a null view passes the type
  // void, which matches no dialog: the visible ones are hidden and nothing is shown.
  ShowExact(view, view ? typeid(*view) : typeid(void), modal);
}

void GameSubWindowViewController::ShowExact(SubWindowViewController* view, const std::type_info& type, bool modal) {
  if (_Views.empty()) return;
  SubWindowViewController* shown = nullptr;
  for (int i = 0; i < count(); ++i) {
    SubWindowViewController* each = Item(i);
    if (!each) continue;
    // Both the pointer and the exact class must match. The requested dialog is only remembered
    // here and shown after the loop, once the others have been told to hide; if it was already
    // visible, it is not hidden in between.
    if (view && each == view && typeid(*each) == type)
      shown = each;
    else if (each->isVisible())
      each->Hide(true);
  }
  if (!shown) return;
  shown->Show(true);
  if (modal) {
    // Keeps one entry per dialog, so showing the same modal dialog twice does not list it twice.
    if (std::find(modalShown_.begin(), modalShown_.end(), InterfaceRef<SubWindowViewController>(shown)) ==
        modalShown_.end())
      modalShown_.emplace_back(shown);
    SetBackdrop(true);
  }
}

SubWindowViewController* GameSubWindowViewController::Current() const {
  for (int i = 0; i < count(); ++i)
    if (SubWindowViewController* view = Item(i); view && view->isVisible()) return view;
  return nullptr;
}

void GameSubWindowViewController::HideCurrent() {
  // Runs while the dialog is still visible, so the pruning in SetBackdrop keeps its entry;
  // OnViewHidden or a later switch-off removes it.
  SetBackdrop(false);
  if (SubWindowViewController* current = Current()) current->Hide(true);
}

void GameSubWindowViewController::HideAll() {
  for (int i = 0; i < count(); ++i)
    if (SubWindowViewController* view = Item(i); view && view->isVisible()) view->Hide(true);
  // Comes after the loop so that the pruning can drop the dialogs that have stopped being visible
  // by then.
  SetBackdrop(false);
}

bool GameSubWindowViewController::isBackdropOn() const {
  auto* backdrop = _ModalPanel.Get();
  return backdrop && backdrop->ActiveSelf();
}

void GameSubWindowViewController::OnViewHidden(SubWindowViewController* view) {
  // The reporting dialog is dropped even if it still counts as visible. With modal dialogs A and B
  // listed and B visible, hiding A leaves one entry and the backdrop stays; hiding B then empties
  // the list and switches it off.
  std::erase_if(modalShown_, [view](const InterfaceRef<SubWindowViewController>& each) {
    return !each || each.Get() == view || !each->isVisible();
  });
  if (modalShown_.empty()) SetBackdrop(false);
}

void GameSubWindowViewController::SetBackdrop(bool on) {
  // Switching off forgets dead and invisible entries but keeps visible ones. The backdrop object
  // itself is touched only when its state really changes.
  if (!on)
    modalShown_.erase(std::remove_if(modalShown_.begin(), modalShown_.end(),
                                     [](const auto& each) { return !each || !each->isVisible(); }),
                      modalShown_.end());
  if (auto* backdrop = _ModalPanel.Get(); backdrop && backdrop->ActiveSelf() != on) backdrop->SetActive(on);
}

void HUDModalBackdrop::Paint(UIPaintContext&) {
  // A dialog that dims by itself needs no second veil.
  bool dialogDims = false;
  if (engine::SceneObject* parent = Object()->Parent())
    for (const auto& sibling : parent->Children())
      if (sibling.get() != Object() && sibling->ActiveSelf())
        if (auto* panel = sibling->GetComponent<UIPanel>(); panel && panel->modal) dialogDims = true;
  ImGuiIO& io = ImGui::GetIO();
  BeginOverlayWindow(this, "Backdrop", ImVec2(0, 0), io.DisplaySize, 0);
  // The veil's opacity is dim times the group's alpha: 0.5 with a group at 0.5 gives 0.25, so it
  // fades along with its canvas group.
  float alpha = engine::CanvasGroup::EffectiveAlpha(Object());
  if (!dialogDims)
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(0, 0), io.DisplaySize,
                                              ImGui::ColorConvertFloat4ToU32(ImVec4(0, 0, 0, dim * alpha)));
  // Clicks meant for the map land here.
  if (engine::CanvasGroup::BlocksRaycasts(Object())) {
    // An unseen item over the whole display takes the clicks. This does not depend on dialogDims:
    // with a dialog that dims by itself no veil is drawn, yet clicks are still caught.
    ImGui::InvisibleButton("##veil", io.DisplaySize);
    UINavigation::Instance().VeilWhatIsPainted();
  }
  EndOverlayWindow();
}
