// The step panels of the HUD: their look, the table they are built from, and the plain panel that
// stands in for a step kind that no panel serves.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "widgets/UIToolkit.h"

class UIPaintContext;

// A panel with behaviour of its own, added to a panel object already laid out.
using TutorialPanelFactory = TutorialBaseComponent* (*)(engine::SceneObject* panel);
struct TutorialPanelEntry {
  TutorialStepType kind;
  TutorialPanelFactory make;
};
template <class Panel>
TutorialBaseComponent* MakeTutorialPanel(engine::SceneObject* panel) {
  return panel->AddComponent<Panel>();
}

// The panels of the lessons on the map (attrition, supply, movement, forced march, overrun,
// entrenchment, leader casualties, the rules panel) and those of the battle lessons (land attack,
// land combat, retreat, join battle, assault); one line per panel.
const std::vector<TutorialPanelEntry>& TutorialMapLessonPanels();
const std::vector<TutorialPanelEntry>& TutorialBattleLessonPanels();

// The docked frame of a panel: top centre of the map, right of the command panel (bottom centre
// while a full window is open), with the tutorial's title over the step text and the Next button.
class TutorialPanelFrame : public UIElement {
 public:
  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  // The running tutorial's heading, taken when the frame is painted.
  std::string title;
  float width = 600;
  // From the top (or bottom) of the screen.
  float top = 14;

 private:
  bool began_ = false;
  float savedX_ = 0, savedY_ = 0, savedWidth_ = 0, savedHeight_ = 0;
};

// Shows a step whose kind no other panel serves, with its Next button, so that the tutorial never
// stays blocked on a step nothing on screen could end; each such kind is logged once.
class TutorialFallbackPanel : public TutorialBaseComponent {
 public:
  void OnNextTutorialStep() override;
  void ShowHideButtonNext() override;

 private:
  std::set<TutorialStepType> logged_;
};

class TutorialPanels {
 public:
  // Every panel of the table, a plain panel for every other step kind, and the stand-in, under a
  // new holder of the HUD; every panel starts hidden.
  static engine::SceneObject* Build(engine::SceneObject* hud);
  static engine::SceneObject* Build(engine::SceneObject* hud, const std::vector<TutorialPanelEntry>& entries,
                                    const std::vector<TutorialStepType>& plainKinds);
  // Every step kind but None that no entry serves.
  static std::vector<TutorialStepType> PlainKinds(const std::vector<TutorialPanelEntry>& entries);
  // A panel object laid out with its text and Next button, without its component.
  static engine::SceneObject* BuildPanelObject(engine::SceneObject* parent, const std::string& name);
  // The table of both halves, in building order.
  static std::vector<TutorialPanelEntry> Entries();
};
