// A scenario whose hooks the tests control and watch, and a fixture with a fresh game state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenario/Scenario.h"
#include "scenario/TutorialScenario.h"
#include "sequence/GameSequence.h"
#include "support/TestSupport.h"

namespace test_support {

// Every hook the game state calls appends its name to `calls` (SetUp with its side).
class TestScenario : public Scenario {
 public:
  void InitAlignment() override { calls.push_back("InitAlignment"); }
  void DefineVictoryConditions() override { calls.push_back("DefineVictoryConditions"); }
  void SetUp(SideType side) override { calls.push_back("SetUp " + EnumName(side)); }
  void PostSetUp() override { calls.push_back("PostSetUp"); }
  void Reload() override {
    calls.push_back("Reload");
    Scenario::Reload();
  }
  void UpdateAIStrategy() override { calls.push_back("UpdateAIStrategy"); }
  std::vector<SideType> Sides() const override { return sides; }
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? proFrenchMain : antiFrenchMain;
  }
  std::string Result() const override { return result; }
  SideType VictoriusSide() const override { return victoriusSide; }

  std::vector<std::string> calls;
  std::vector<SideType> sides{SideType::ProFrench, SideType::AntiFrench};
  NationType proFrenchMain = NationType::FR;
  NationType antiFrenchMain = NationType::EN;
  std::string result;
  SideType victoriusSide = SideType::None;
};

class TestTutorial : public TutorialScenario {
 public:
  explicit TestTutorial(int steps = 0) {
    for (int i = 0; i < steps; ++i)
      tutorialSteps.push_back(std::make_shared<TutorialStep>(TutorialStepType::None, "", false));
  }
};

// A sequence that records when it is asked to run or resume, next to `calls`.
class RecordingSequence : public GameSequence {
 public:
  explicit RecordingSequence(std::vector<std::string>* record) : record_(record) {}
  void Run() override { record_->push_back("Run"); }
  void Resume() override { record_->push_back("Resume"); }

 private:
  std::vector<std::string>* record_;
};

// A fresh game state, user settings, scene registrations and cloud service for every test.
class GameStateTest : public PellmoorTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace test_support
