// Toggles and the indexed toggle group.
#include "widgets/ToggleGroupAdvanced.h"

#include <algorithm>

#include "engine/SceneObjectExtensions.h"

// Keeps the state of toggles and gathers those under an object into an indexed group. A change
// through SetIsOn reaches the toggle's listeners, among them the one ForceUpdate adds, which
// passes it to the group's onValueChanged. The group stores that listener's id with each toggle to
// detach itself later.
void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  isOn_ = value;
  // Iterates a copy, since a listener may add or remove listeners and so invalidate the loop.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners)
    if (listener) listener(value);
}

int Toggle::AddValueChangedListener(std::function<void(bool)> listener) {
  // Ids start at 1 and are not reused, so a holder can keep 0 for no listener.
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Toggle::RemoveValueChangedListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

void ToggleGroupAdvanced::OnEnable() {
  if (_Toggles.empty()) ForceUpdate();
}

void ToggleGroupAdvanced::ForceUpdate() {
  std::vector<Member> collected;
  for (Toggle* toggle : engine::SceneObjectExtensions::GetComponentsInChildren<Toggle>(Object())) {
    InterfaceRef<Toggle> ref(toggle);
    auto known = std::find_if(_Toggles.begin(), _Toggles.end(), [&](const Member& m) { return m.toggle == ref; });
    if (known != _Toggles.end()) {
      // Keeps the existing listener; adding a second would announce each change twice.
      collected.push_back(*known);
      continue;
    }
    int listener = toggle->AddValueChangedListener([this](bool) { OnValueChanged(); });
    toggle->group = this;
    collected.push_back({ref, listener});
  }
  // Toggles no longer among the children stop forwarding to this group.
  for (auto& member : _Toggles)
    if (std::none_of(collected.begin(), collected.end(), [&](const Member& m) { return m.toggle == member.toggle; }))
      if (Toggle* toggle = member.toggle.Get()) {
        toggle->RemoveValueChangedListener(member.listener);
        // Another group may have claimed the toggle since.
        if (toggle->group == this) toggle->group = nullptr;
      }
  _Toggles = std::move(collected);
}

Toggle* ToggleGroupAdvanced::Item(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return _Toggles[std::size_t(index)].toggle.Get();
}

void ToggleGroupAdvanced::Select(int index) {
  // An index outside the range turns every toggle off: with three toggles, Select(-1) matches
  // none.
  for (int i = 0; i < count(); ++i)
    if (Toggle* toggle = Item(i)) toggle->SetIsOnWithoutNotify(i == index);
}

Toggle* ToggleGroupAdvanced::Selected() const {
  for (const auto& member : _Toggles)
    if (Toggle* toggle = member.toggle.Get(); toggle && toggle->isOn()) return toggle;
  return nullptr;
}

void ToggleGroupAdvanced::OnValueChanged() {
  if (onValueChanged) onValueChanged();
}

void ToggleGroupAdvanced::OnDestroy() {
  for (auto& member : _Toggles)
    if (Toggle* toggle = member.toggle.Get()) {
      // The listener captures this group, so it must go before the group does.
      toggle->RemoveValueChangedListener(member.listener);
      if (toggle->group == this) toggle->group = nullptr;
    }
  _Toggles.clear();
  onValueChanged = nullptr;
}
