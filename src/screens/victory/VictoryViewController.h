// The victory screen: how the game stands on victory points. A title with the state of the game
// and the level of the victory, each victory item with the points of both sides and their totals,
// the texts of the victory conditions, and a background and seal that follow the outcome.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

class Toggle;
class VictoryItem;

enum class VictoryCommandType { Score = 0, Info = 1, Losses = 2, Surrender = 3 };
PELLMOOR_ENUM_NAMES(VictoryCommandType, Score, Info, Losses, Surrender);

// A tab of the window: its toggle turning on sets the window's page.
class VictoryCommand : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void OnValueChanged(bool state);

  VictoryCommandType type = VictoryCommandType::Score;
  Toggle* _Toggle = nullptr;
};

// One victory item: its title and the points of each side it scores for.
class VictoryViewScoreDataEntry : public engine::Component {
 public:
  // Adds the points shown to the running totals of VictoryScoreGameEvent.
  void Set(const VictoryItem& item);
  void OnDestroy() override;

  UITextLabel* _Label = nullptr;
  UITextLabel* _ScoreFirstSide = nullptr;
  UITextLabel* _ScoreSecondSide = nullptr;
  UIImage* _Objective = nullptr;
};

class VictoryViewScoreTotal : public engine::Component {
 public:
  // The totals the rows added up.
  void UpdateView();
  void OnDestroy() override;

  UITextLabel* Label = nullptr;
  UITextLabel* _ScoreFirstSide = nullptr;
  UITextLabel* _ScoreSecondSide = nullptr;
};

class VictoryViewScorePanel : public engine::Component {
 public:
  // The flags of the scenario's two sides head the two columns.
  void Start() override;
  void OnDestroy() override;
  void UpdateView();
  // The rows shown, in the items' order.
  std::vector<VictoryViewScoreDataEntry*> ShownRows() const;

  std::function<VictoryViewScoreDataEntry*(engine::SceneObject*)> _Template;
  VictoryViewScoreTotal* _Total = nullptr;
  UIImage* _Flags[2] = {nullptr, nullptr};
  engine::Handle<engine::SceneObject> _ListRoot;
};

class VictoryViewInfoDataEntry : public engine::Component {
 public:
  void Set(const std::string& text);
  void OnDestroy() override { Label = nullptr; }

  UITextLabel* Label = nullptr;
};

// The victory conditions: a fixed header row, then one row of rich text per victory item.
class VictoryViewInfoPanel : public engine::Component {
 public:
  void UpdateView();
  void OnDestroy() override { _Template = nullptr; }
  // The item's title, in bold where the language allows it, over its description.
  static std::string ItemText(const VictoryItem& item);
  // The rows shown after the header, in the items' order.
  std::vector<VictoryViewInfoDataEntry*> ShownItemRows() const;

  std::function<VictoryViewInfoDataEntry*(engine::SceneObject*)> _Template;
  engine::Handle<engine::SceneObject> _ListRoot;
  // The header row's text.
  std::string headerKey = "Victory_Conditions_Intro";
};

// Nothing in this game records losses for this window; the panel stays empty and unoffered.
class VictoryViewLossesPanel : public engine::Component {};

class VictoryViewBackground : public engine::Component {
 public:
  void UpdateView();
  void OnDestroy() override { _ImgBg = nullptr; }
  // The picture of the window's ground: the score ground while the game runs or after a draw,
  // else the end of the game as the side played here saw it ("EndGame_PFR_Victory",
  // "EndGame_AFR_Defeat", "EndGame_PFR" when this device played neither or both sides).
  static std::string PictureName(bool ended, const std::string& result, SideType device, SideType winner);

  UIImage* _ImgBg = nullptr;
};

class VictoryViewMedal : public engine::Component {
 public:
  void UpdateView(VictoryCommandType mode);
  void OnDestroy() override { _ImgBg1 = _ImgBg2 = nullptr; }
  // The medal hung over the winner's seal at a decided end; empty without a winner.
  static std::string MedalPictureName(SideType winner);

  UIImage* _ImgBg1 = nullptr;
  UIImage* _ImgBg2 = nullptr;
};

// The ground of the window: a picture of the bundle, and the end pictures, which no bundle of
// this game holds, painted in the winner's colours.
class VictoryBackgroundPicture : public UIImage {
 public:
  void Paint(UIPaintContext& context) override;
  // The winner an end picture stands for; None for any other picture.
  static SideType WinnerOf(const std::string& picture);
};

class VictoryViewController : public BaseViewController, public ObjectivesWindowKind {
 public:
  void InitData() override;
  void Show(bool state, bool withAnimation) override;
  using BaseViewController::Show;
  void UpdateView() override;
  void OnDestroy() override;
  void SetMode(VictoryCommandType mode);
  VictoryCommandType mode() const { return _Mode; }

  // "Victory_CurrentScore" while the game runs; after its end "Victory_EnemySurrender" for a
  // surrender, else "Victory_FinalScore"; translated.
  static std::string Status();
  // The level of the victory with the winner's adjective in the order of "AdjFirst"; a draw, or
  // a level that no side has won yet, names no side.
  static std::string VictoryLevel();

  // Builds the window under the HUD's window stack, hidden.
  static VictoryViewController* Build(engine::SceneObject* windows);

  UITextLabel* _Title = nullptr;
  UITextLabel* _SubTitle = nullptr;
  VictoryViewBackground* _Background = nullptr;
  engine::Handle<engine::SceneObject> _MedalBackground;
  VictoryViewMedal* _Medal = nullptr;
  VictoryViewScorePanel* _ScorePanel = nullptr;
  VictoryViewInfoPanel* _InfoPanel = nullptr;
  VictoryViewLossesPanel* _LossesPanel = nullptr;
  VictoryCommandType _Mode = VictoryCommandType::Score;
  // The tabs, each marked selected while its page is shown.
  std::vector<VictoryCommand*> commands;
};
