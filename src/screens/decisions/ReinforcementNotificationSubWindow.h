// The notice of the reinforcement step: the counters that arrived on their own, how many choices
// remain, and the placement of those choices page by page through the map's hex picking.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "phases/ReinforcementNotification.h"
#include "widgets/SubWindowViewController.h"

class LandUnitGroup;
class NavalUnitGroup;
class Reinforcement;
class ReinforcementSelectorEntity;
class StackPiece;
class UIButton;
class UITextLabel;

class ReinforcementNotificationSubWindow : public SubWindowViewController {
 public:
  using ReinforcementList = std::vector<std::shared_ptr<Reinforcement>>;

  void Awake() override;
  void OnDestroy() override;

  // True in the reinforcement step that opened the notice, while choices remain, no window is open,
  // the interface is not blocked and no next phase has been asked for.
  bool ShoudBeDisplayed() const;
  void OnViewChange();
  void OnNextPhase() { nextPhaseAsked_ = true; }
  bool IsRemovalMode() const;

  void Set(const ReinforcementList& autoReinforcements, const ReinforcementList& choiceReinforcements);
  void FillTable();
  void AdjustAnchorsChoice(bool displayCenter);
  void OnConfirm() override;
  void OnCancel() override;
  void GoToChoices();

  void RefreshMapSelector();
  void CenteRMapOnChoices();
  // A pick on the map while the placement runs: the hex of a placement page, or the counter stack
  // clicked on a removal page.
  void OnSelect(engine::SceneObject* picked, int hex);
  void OnStartSelector();
  void OnStopSelector();
  void OnGlobalUndoSelector();
  void OnMapSelectorEntryParametersUpdated() { CenteRMapOnChoices(); }

  // What the notice shows, for the tests.
  std::vector<StackPiece*> ShownCounters() const;
  bool TextOnMapShown() const;
  bool TextChoicesShown() const;
  std::string TextChoicesText() const;
  bool TextChoicesCentred() const { return choicesCentred_; }
  ReinforcementNotification* rules() const { return rules_.get(); }
  // The reinforcement panel of the hex-picking bar, built under the bar when first needed.
  ReinforcementSelectorEntity* SelectorPanel();

  UITextLabel* TextOnMap = nullptr;
  UITextLabel* TextChoices = nullptr;
  engine::SceneObject* _ListRoot = nullptr;
  UIButton* ButtonOK = nullptr;
  UIButton* ButtonCancel = nullptr;
  ReinforcementList autoReinforcements;
  ReinforcementList choiceReinforcements;

  static ReinforcementNotificationSubWindow* Build(engine::SceneObject* subWindows);

 private:
  void Subscribe();
  void Unsubscribe();
  void SetUpSelector();

  std::unique_ptr<ReinforcementNotification> rules_;
  std::weak_ptr<ReinforcementSegment> segment_;
  bool subscribed_ = false;
  bool nextPhaseAsked_ = false;
  bool choicesCentred_ = false;
};
