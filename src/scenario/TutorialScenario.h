// Tutorials: scenarios that walk the player through the rules in guided steps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "scenario/Scenario.h"

// Xml: the tutorial starts from a prepared position read from a data file.
enum class TutorialLoadingType { New = 0, Xml = 1 };
PELLMOOR_ENUM_NAMES(TutorialLoadingType, New, Xml);

// One guided step of a tutorial.
class TutorialStep {
 public:
  virtual ~TutorialStep() = default;
  std::string text;
  // The player must act before the next step.
  bool playerMustAct = false;
};

class TutorialScenario : public Scenario {
 public:
  // The name of the tutorial's stored start position.
  virtual std::string XmlFileName() const { return ""; }
  // Whether the game is left when the tutorial ends.
  virtual bool QuitAtTheEnd() const { return false; }

  TutorialLoadingType loadingType = TutorialLoadingType::New;
  std::vector<std::shared_ptr<TutorialStep>> tutorialSteps;
};
