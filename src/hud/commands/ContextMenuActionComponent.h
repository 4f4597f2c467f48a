// The base of a command row of the map context menu: bound to the force the menu shows.
#pragma once

#include <memory>

#include "engine/SceneObject.h"

class LandForce;
class NavalForce;

// A row shows itself exactly when it applies to the force now; the commands themselves derive
// from it.
class ContextMenuActionComponent : public engine::Component {
 public:
  virtual void Set(const std::shared_ptr<LandForce>& force) {
    landForce_ = force;
    Show(ShouldBeVisible());
  }
  virtual void Set(const std::shared_ptr<NavalForce>& force) {
    navalForce_ = force;
    Show(ShouldBeVisible());
  }
  virtual bool ShouldBeVisible() const { return false; }
  void Show(bool state) {
    if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
  }

 protected:
  std::weak_ptr<LandForce> landForce_;
  std::weak_ptr<NavalForce> navalForce_;
};
