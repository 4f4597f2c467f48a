// Fitting an interface panel into the screen's safe area, clear of notches and rounded corners.
#pragma once

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "infra/Enum.h"
#include "infra/Vector.h"

// The rectangle of an interface panel: its anchors in fractions of the screen, from the
// bottom-left corner.
class PanelRect : public engine::Component {
 public:
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};
};

enum class SafeAreaBehavior { Translate = 0, Expand = 1, Shrink = 2, None = 3 };
PELLMOOR_ENUM_NAMES(SafeAreaBehavior, Translate, Expand, Shrink, None);

class UISafeArea : public engine::Component {
 public:
  // The change of a panel's anchors that fitting asks for.
  struct AnchorChange {
    Vector2 minChange;
    Vector2 maxChange;
    bool changed = false;
  };

  void Start() override;
  void Update() override { Refresh(); }

  // Fits the panel again when the safe area, the screen size or the orientation changed.
  void Refresh();
  engine::PixelRect GetSafeArea() const { return engine::Screen::Current().safeArea; }
  void ApplySafeArea(const engine::PixelRect& r);
  // The anchors' change for a safe area r on a screen of width by height pixels.
  AnchorChange ComputeChange(Vector2 anchorMin, Vector2 anchorMax, const engine::PixelRect& r, int width,
                             int height) const;

  PanelRect* Panel = nullptr;
  engine::PixelRect LastSafeArea;
  int LastScreenWidth = 0;
  int LastScreenHeight = 0;
  engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;
  SafeAreaBehavior behavior = SafeAreaBehavior::None;
  bool ignoreSafeArea_Top = false;
  bool ignoreSafeArea_Bottom = false;
  bool ignoreSafeArea_Left = false;
  bool ignoreSafeArea_Right = false;
  // How far the panel keeps clear of each inset, in percent.
  int safeAreaPercent = 60;
};
