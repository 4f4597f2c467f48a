// Toggles of the interface and a toggle group with indexed access: count, item, select by index, the one selected.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class ToggleGroupAdvanced;

// An on/off widget; the interface draws it and calls SetIsOn when the player flips it.
class Toggle : public engine::Component {
 public:
  bool isOn() const { return isOn_; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
  // Returns an id for RemoveValueChangedListener.
  int AddValueChangedListener(std::function<void(bool)> listener);
  void RemoveValueChangedListener(int id);

  ToggleGroupAdvanced* group = nullptr;

 private:
  bool isOn_ = false;
  int nextListener_ = 1;
  std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
};

class ToggleGroupAdvanced : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;

  // Takes every toggle among its children (its own object included); the new ones forward
  // their changes to this group.
  void ForceUpdate();
  int count() const { return int(_Toggles.size()); }
  // Null outside 0..count-1, and for a toggle destroyed since.
  Toggle* Item(int index) const;
  // Exactly the toggle at that position is on; no change is announced.
  void Select(int index);
  // The first toggle that is on, or null.
  Toggle* Selected() const;
  void OnValueChanged();

  std::function<void()> onValueChanged;

 private:
  struct Member {
    InterfaceRef<Toggle> toggle;
    int listener = 0;
  };
  std::vector<Member> _Toggles;
};
