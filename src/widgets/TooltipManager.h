// The one floating tooltip panel of the game screen, its rows, its manager and the TM facade.
#pragma once

#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

struct ImFont;

// One row of the panel: a picture and a coloured text, each shown only when the entry has one.
class TooltipManagerEntityData : public engine::Component {
 public:
  void SetEntry(const TooltipEntry& entry);
  void SetIcon(const std::string& picture);
  void SetText(const std::string& text, Color color);
  void Show(bool state);

  std::string picture;
  bool pictureShown = false;
  std::string text;
  Color color = TooltipEntry::kWhite;
  bool textShown = false;
};

// The panel: rows reused from one tooltip to the next, placed beside the element and kept inside
// the screen clear of the command panel, fading in and out.
class TooltipManagerEntity : public UIElement {
 public:
  static constexpr float _FadeDelay = 0.4f;
  // The widest a line of text runs before it wraps, and the height each further line adds, in pixels.
  static constexpr float kTextWrap = 600;
  static constexpr float kLineHeight = 21;

  void Update() override;
  void Paint(UIPaintContext& context) override;
  bool PaintsChildren() const override { return false; }

  void Show(const UITooltipComponent& holder);
  void Show(const MapTooltipComponent& holder);
  // The fade: in for true, out for false, from the opacity reached.
  void Show(bool state);
  void Hide() { Show(false); }
  // Gone at once, without the fade.
  void HideNow();
  void Clear();
  void Add(const TooltipEntry& entry);
  void SetPosition(TooltipPositionType direction);
  // The anchor on the holder's side unless the panel would cover the element or the controls of its
  // row or column there; then on another side (the opposite one first). Sets the side taken.
  engine::Vec2 Place(const UITooltipComponent& holder);
  // The same rule on the map: the anchor clear of the element's counters and of the pointer (in
  // pixels from the bottom-left corner; negative when it is off the window).
  engine::Vec2 Place(const MapTooltipComponent& holder, engine::Vec2 pointer);
  engine::Vec2 TooltipPosition(const UITooltipComponent& holder) const;
  engine::Vec2 TooltipPosition(const MapTooltipComponent& holder) const;
  // The point a few pixels out from the edge of a box of that centre and extent, on the side taken.
  engine::Vec2 Beside(engine::Vec2 centre, engine::Vec2 extent) const;
  // The anchor moved so that the panel stays inside the screen's margins, clear of the command
  // panel; the left and bottom bounds win over the right and top ones.
  engine::Vec3 CheckScreenLimits(float x, float y) const;

  // The rows in child order.
  std::vector<TooltipManagerEntityData*> Rows() const;
  // The panel's size in pixels: measured from its rows when painted, estimated before that.
  engine::Vec2 size{0, 0};
  TooltipPositionType _Position = TooltipPositionType::Up;
  // The anchor point in pixels from the bottom-left corner, and the pivot (fractions of the size).
  engine::Vec2 anchor{0, 0};
  engine::Vec2 pivot{0.5f, 0};
  float opacity = 0;

 private:
  void EstimateSize();
  // The panel's size with the rows measured in that font, and each row's height when asked.
  engine::Vec2 MeasureRows(ImFont* font, std::vector<float>* rowHeights) const;
  float fadeFrom_ = 0, fadeTo_ = 0;
  double fadeStart_ = -1;
};

class TooltipManager : public engine::Component {
 public:
  // The scene's manager, looked up again when the one kept has gone; null in a scene without one.
  static TooltipManager* Instance();
  static void ResetForTests();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowTooltip(const MapTooltipComponent& holder);
  void ShowTooltip(const UITooltipComponent& holder);
  void HideTooltip(const TooltipHolder& holder);
  // Gone at once, without the fade: the holder's element is no longer shown.
  void HideTooltipNow(const TooltipHolder& holder);
  void HideTooltip();
  // The panel, created on first read.
  TooltipManagerEntity* tooltip();

  // The sound the tooltip now shown started; empty for none.
  std::string _SoundName;

 private:
  // The rows pass the checks: true with the sound to play, if any.
  bool Showable(const TooltipHolder& holder, std::string& sound) const;
  void Present(const std::string& sound);
  void StopOwnSound();
  engine::Handle<engine::SceneObject> tooltip_;
  int panel_ = 0;
  // The left button's press and whether the pointer has since carried it into a drag.
  engine::Vec2 pressedAt_{0, 0};
  bool dragging_ = false;
};

// The facade every part calls.
class TM {
 public:
  static void Show(const MapTooltipComponent& holder);
  static void Show(const UITooltipComponent& holder);
  static void Hide(const TooltipHolder& holder);
  static void HideNow(const TooltipHolder& holder);
  static void Hide();
  // Map tooltips wait while two fingers zoom or more than one finger touches; the map itself
  // asks none while its camera pans.
  static bool MapMayShowTooltips();
};
