// What the HUD's dialogs and the decision screens build their windows from: titles, labels, buttons, counters and
// tappable stack pieces.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/dialogs/UnitInfoWindows.h"
#include "widgets/UIToolkit.h"

class LandUnitGroup;
class MapPieceUILandUnit;
class MapPieceUILandUnitGroup;
class MapPieceUINavalUnitGroup;
class NavalUnitGroup;

class DecisionSounds {
 public:
  // Through the HUD's sound player; nothing without one.
  static void Play(const std::string& name);
};

// A stack of a reinforcement or a siege drawn as a pile; it remembers whether the player picked it,
// and a click on it reaches `onTap`.
class StackPiece : public UICounterFace {
 public:
  void Set(const std::shared_ptr<LandUnitGroup>& stack);
  void Set(const std::shared_ptr<NavalUnitGroup>& stack);
  void SetSelected(bool state);
  void SetDashed(bool state);
  // A tap as the player's click gives it; the owner decides what it does.
  void Tap();
  void Paint(UIPaintContext& context) override;
  void OnDestroy() override;

  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  bool isNaval() const { return naval != nullptr; }

  std::shared_ptr<LandUnitGroup> land;
  std::shared_ptr<NavalUnitGroup> naval;
  bool selected = false;
  bool dashed = false;
  // A lost unit's word is written under its counter instead of across it, on the line its owner's
  // grid leaves below each counter (the loss window).
  bool lossUnder = false;
  static constexpr float kLossLineHeight = 22;
  std::function<void(StackPiece*)> onTap;

 private:
  void Mark();
};

class BaseViewController;
enum class HUDAuthorizationType;

// A look at the map from a window: the hex-picking selector as a dummy pick that changes nothing
// and inspects no stack under the pointer.
class MapLook {
 public:
  // Starts the look with the prompt; `onStart` and `onStop` run only while `owner` lives.
  static void Start(engine::SceneObject* owner, const std::string& prompt, std::function<void()> onStart,
                    std::function<void()> onStop);
  // The hex looked at: marked for battle and highlighted, its view redrawn, the camera on it.
  static void MarkHex(int hex);
  // The end of a look: click sound, the selector cleared, the map's move marks reset, the window shown again.
  static void End(BaseViewController* window);
};

// A column whose children stand one under the other and which takes its place in a row as one block.
class UIColumnGroup : public UIElement {
 public:
  float spacing = 6;
  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;
};

class DecisionWidgets {
 public:
  static UITextLabel* Label(engine::SceneObject* parent, const std::string& name, int size, bool bold);
  // A bold heading of the key's text.
  static UITextLabel* Title(engine::SceneObject* parent, const std::string& key);
  static UIButton* Button(engine::SceneObject* parent, const std::string& name, const std::string& key);
  // A dialog's hidden object under the parent: a modal panel of that width, centred on the screen,
  // whose anchors mark the part of the screen where the map ignores clicks.
  static engine::SceneObject* ModalDialog(engine::SceneObject* parent, const std::string& name, float width,
                                          Vector2 anchorMin, Vector2 anchorMax);
  struct BattleHeading {
    engine::SceneObject* row = nullptr;
    UITextLabel* title = nullptr;
    UITextLabel* place = nullptr;
  };
  // The header row of a full-screen battle window: its title and, beside it, the battle's place.
  static BattleHeading BuildBattleHeading(engine::SceneObject* window);
  // A button of that size with its tooltip shown above it.
  static UIButton* TippedButton(engine::SceneObject* parent, const std::string& name, const std::string& key,
                                const std::string& tooltipKey, Vector2 size);
  // A counter of one land unit, `side` high.
  static MapPieceUILandUnit* LandUnitCounter(engine::SceneObject* parent, float side);
  // A new stack piece under the parent: a pile of land units or of ships.
  static StackPiece* NewStackPiece(engine::SceneObject* parent, bool naval, float side);
  // Shows one stack piece per stack under the root, reusing the pieces already there and hiding
  // the rest; answers the pieces shown, in the stacks' order.
  static std::vector<StackPiece*> FillStackPieces(engine::SceneObject* root,
                                                  const std::vector<std::shared_ptr<LandUnitGroup>>& stacks,
                                                  float side);
  static std::vector<StackPiece*> FillStackPieces(engine::SceneObject* root,
                                                  const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks,
                                                  float side);
  // The stack pieces shown under the root, in their order; none for no root.
  static std::vector<StackPiece*> ShownStackPieces(const engine::SceneObject* root);

  // Whether the HUD lets the player take the action now; yes without a HUD.
  static bool Authorized(HUDAuthorizationType action);
  // Whether the HUD has blocked the interface, during the computer's turn or an animation.
  static bool InteractionsBlocked();
  // Whether a game has begun and not yet ended.
  static bool GameRunning();
  static void SetShown(engine::SceneObject* object, bool state);
  static void SetShown(UIElement* element, bool state);
};
