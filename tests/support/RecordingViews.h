// Recording stand-ins for the HUD, the map view, the counter displays and the naval move controller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forces/NavalMoveManager.h"
#include "infra/Enum.h"
#include "state/SceneViews.h"

namespace test_support {

// Every call appends its name (with its argument where it has one) to `calls`; a confirmation
// waits in `pendingConfirmation` until the test confirms or cancels it.
class RecordingHud : public IHud {
 public:
  void UpdateView() override { calls.push_back("UpdateView"); }
  void HideCurrentWindow() override { calls.push_back("HideCurrentWindow"); }
  void UpdateLogs() override { calls.push_back("UpdateLogs"); }
  void UpdateFlag() override { calls.push_back("UpdateFlag"); }
  void ShowStepIndicator() override { calls.push_back("ShowStepIndicator"); }
  void EnableUIInteractions(bool state) override {
    calls.push_back(state ? "EnableUIInteractions true" : "EnableUIInteractions false");
  }
  void ShowNewTurnWindow(SideType side) override { calls.push_back("ShowNewTurnWindow " + EnumName(side)); }
  void ShowScenarioInformation() override { calls.push_back("ShowScenarioInformation"); }
  void ShowBlockingMessage(const std::string& header, const std::string& message) override {
    calls.push_back("ShowBlockingMessage " + header + "|" + message);
  }
  void AskConfirmation(const std::string& message, std::function<void()> onConfirm) override {
    calls.push_back("AskConfirmation " + message);
    pendingConfirmation = std::move(onConfirm);
  }
  void ClearForNextPhase() override { calls.push_back("ClearForNextPhase"); }
  void RefreshContextalMenuLand() override { calls.push_back("RefreshContextalMenuLand"); }

  // Presses confirm on the pending question; false when none is pending.
  bool Confirm() {
    if (!pendingConfirmation) return false;
    auto confirm = std::move(pendingConfirmation);
    pendingConfirmation = nullptr;
    confirm();
    return true;
  }
  void Cancel() { pendingConfirmation = nullptr; }
  int Count(const std::string& call) const {
    int count = 0;
    for (const auto& made : calls) count += made == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> calls;
  std::function<void()> pendingConfirmation;
};

// Holds the map model and records the view's calls of the turn's rules.
class RecordingMapView : public IMapView {
 public:
  std::shared_ptr<HexGrid> map() const override { return map_; }
  void SetMap(std::shared_ptr<HexGrid> map) override { map_ = std::move(map); }
  void ResetMapPieces() override { calls.push_back("ResetMapPieces"); }
  void Create() override { calls.push_back("Create"); }
  void SelectNextMapPiece() override { calls.push_back("SelectNextMapPiece"); }
  void DisplayWeather() override { calls.push_back("DisplayWeather"); }
  void ResetAllMoveHexes() override { calls.push_back("ResetAllMoveHexes"); }

  std::vector<std::string> calls;

 private:
  std::shared_ptr<HexGrid> map_;
};

// Records each counter the rules had follow its force, by force number.
class RecordingLandForceDisplay : public ILandForceDisplay {
 public:
  void Synchronize(const std::shared_ptr<LandForce>& force, bool) override { synchronized.push_back(force); }
  void SetOnTop(const std::shared_ptr<LandForce>& force) override { onTop.push_back(force); }
  void RebuildAll() override { ++rebuildAll; }
  std::vector<std::shared_ptr<LandForce>> synchronized;
  std::vector<std::shared_ptr<LandForce>> onTop;
  int rebuildAll = 0;
};

class RecordingNavalForceDisplay : public INavalForceDisplay {
 public:
  void Synchronize(const std::shared_ptr<NavalForce>& fleet, bool) override { synchronized.push_back(fleet); }
  void SetOnTop(const std::shared_ptr<NavalForce>& fleet) override { onTop.push_back(fleet); }
  void DisplayAll() override {
    ++displayAll;
    calls.push_back("DisplayAll");
  }
  void RemoveAll() override { calls.push_back("RemoveAll"); }
  std::vector<std::shared_ptr<NavalForce>> synchronized;
  std::vector<std::shared_ptr<NavalForce>> onTop;
  int displayAll = 0;
  // DisplayAll and RemoveAll in the order they came.
  std::vector<std::string> calls;
};

// Records the fleets sent on an automatic retreat; moves nothing.
class RecordingNavalMoveController : public INavalMoveController {
 public:
  void AutoRetreat(const std::shared_ptr<NavalForce>& fleet) override { retreated.push_back(fleet); }
  std::vector<std::shared_ptr<NavalForce>> retreated;
};

}  // namespace test_support
