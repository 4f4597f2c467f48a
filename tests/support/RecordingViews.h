// Recording stand-ins for the HUD, the map view, the counter displays and the naval move controller.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "channels/LossChoice.h"
#include "forces/MoveOption.h"
#include "forces/NavalMoveManager.h"
#include "infra/Enum.h"
#include "map/HexCellView.h"
#include "operations/LandBattle.h"
#include "state/SceneViews.h"

namespace test_support {

// Every call appends its name (with its argument where it has one) to `calls`; a confirmation
// waits in `pendingConfirmation` until the test confirms or cancels it.
class RecordingHud : public NullHud {
 public:
  void UpdateView() override { calls.push_back("UpdateView"); }
  void ShowForceInfo(const std::shared_ptr<LandForce>&) override { calls.push_back("ShowForceInfo"); }
  void ShowNavalForceInfo(const std::shared_ptr<NavalForce>&) override { calls.push_back("ShowNavalForceInfo"); }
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
  void UpdateMoveBadge() override { calls.push_back("UpdateMoveBadge"); }
  void ShowCommandPanel(bool animated) override {
    calls.push_back(animated ? "ShowCommandPanel true" : "ShowCommandPanel false");
  }
  void ShowForcedMarchWindow(const std::shared_ptr<LandForce>& force,
                             const std::shared_ptr<ForcedMarchingMoveOption>& path) override {
    calls.push_back("ShowForcedMarchWindow");
    forcedMarchForce = force;
    forcedMarchPath = path;
  }
  void ShowLossChoice(const std::shared_ptr<LossChoiceRequest>& request) override {
    calls.push_back("ShowLossChoice");
    lossChoice = request;
  }
  void ShowSiegeWindow(const std::shared_ptr<LandForceGroup>& forces) override {
    calls.push_back("ShowSiegeWindow");
    siegeForces = forces;
  }
  void ShowAllianceWindow() override { calls.push_back("ShowAllianceWindow"); }
  void ShowProductionWindow(const std::vector<NationType>& nations,
                            const std::vector<MinorNationGroupType>& groups) override {
    calls.push_back("ShowProductionWindow");
    productionNations = nations;
    productionGroups = groups;
  }
  void ShowBattleWindow(const std::shared_ptr<LandBattle>& battle) override {
    calls.push_back("ShowBattleWindow " + std::to_string(battle ? battle->number : -1));
    battleWindow = battle;
  }
  void ShowReinforcementNotification(const std::vector<std::shared_ptr<Reinforcement>>& automatic,
                                     const std::vector<std::shared_ptr<Reinforcement>>& choices) override {
    calls.push_back("ShowReinforcementNotification");
    notifiedAutomatic = automatic;
    notifiedChoices = choices;
  }
  std::shared_ptr<IHudMapSelector> HUDMapSelector() override { return placementBar; }
  int Count(const std::string& call) const {
    int count = 0;
    for (const auto& made : calls) count += made == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> calls;
  std::function<void()> pendingConfirmation;
  // What the last forced-march window and loss window were opened on.
  std::shared_ptr<LandForce> forcedMarchForce;
  std::shared_ptr<ForcedMarchingMoveOption> forcedMarchPath;
  std::shared_ptr<LossChoiceRequest> lossChoice;
  // What the last siege and production windows were opened on.
  std::shared_ptr<LandForceGroup> siegeForces;
  std::vector<NationType> productionNations;
  std::vector<MinorNationGroupType> productionGroups;
  // The battle of the last battle window shown.
  std::shared_ptr<LandBattle> battleWindow;
  // What the last reinforcement notification window was opened on.
  std::vector<std::shared_ptr<Reinforcement>> notifiedAutomatic;
  std::vector<std::shared_ptr<Reinforcement>> notifiedChoices;
  // The placement bar the test fills; none unless set.
  std::shared_ptr<IHudMapSelector> placementBar;
};

// The HUD's placement bar with the counters the test picked.
class FakePlacementBar : public IHudMapSelector {
 public:
  std::vector<std::shared_ptr<LandUnitGroup>> SelectedMapPieces() const override { return land; }
  std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const override { return naval; }
  int SelectedSP() const override { return sp; }

  std::vector<std::shared_ptr<LandUnitGroup>> land;
  std::vector<std::shared_ptr<NavalUnitGroup>> naval;
  int sp = 0;
};

// A hex picker driven by the test: Pick stands for the player's click on a hex.
class FakeMapSelector : public IMapSelector {
 public:
  void Clear() override {
    onStart = nullptr;
    onSelect = nullptr;
    onStop = nullptr;
    lastSelectedHex = -1;
    doubleClicked = false;
  }
  void Start(const std::string& text) override {
    if (started) return;
    started = true;
    prompt = text;
    ++starts;
    if (onStart) onStart();
  }
  void Stop() override {
    started = false;
    auto stop = onStop;
    if (stop) stop();
    onStart = nullptr;
    onSelect = nullptr;
    onStop = nullptr;
  }
  bool Started() const override { return started; }
  void Pick(int hex, bool isDoubleClick) {
    lastSelectedHex = hex;
    doubleClicked = isDoubleClick;
    if (onSelect) onSelect(hex, isDoubleClick);
  }

  bool started = false;
  int starts = 0;
  std::string prompt;
};

// A hex view that knows its hex and counts the counters put into it.
class NumberedCellView : public NullHexCellView {
 public:
  explicit NumberedCellView(int hex) : NullHexCellView(hex) {}
  void Add(ILandForceCounter&) override { ++added; }

  int added = 0;
};

// Records the sound effects played.
class RecordingSounds : public ISoundEffects {
 public:
  void PlayAudioClip(const std::string& name, float) override { played.push_back(name); }
  std::vector<std::string> played;
};

// Holds the map model and records the view's calls of the turn's rules.
class RecordingMapView : public NullMapView {
 public:
  std::shared_ptr<HexGrid> map() const override { return map_; }
  void SetMap(std::shared_ptr<HexGrid> map) override { map_ = std::move(map); }
  void ResetMapPieces() override { calls.push_back("ResetMapPieces"); }
  void Create() override { calls.push_back("Create"); }
  void SelectNextMapPiece() override { calls.push_back("SelectNextMapPiece"); }
  void DisplayWeather() override { calls.push_back("DisplayWeather"); }
  void ResetAllMoveHexes() override { calls.push_back("ResetAllMoveHexes"); }
  void ShowDistance(int hex) override { calls.push_back("ShowDistance " + std::to_string(hex)); }
  void DisableNextDragUntilPointerUp() override { calls.push_back("DisableNextDragUntilPointerUp"); }
  std::shared_ptr<IHexCellView> GetOrCreateHexCellView(int hex) override {
    auto& cell = cells[hex];
    if (!cell) cell = std::make_shared<NumberedCellView>(hex);
    return cell;
  }
  void ShowForcedMarchPaths(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& paths) override {
    calls.push_back("ShowForcedMarchPaths " + std::to_string(paths.size()));
  }
  void HideForcedMarchPaths() override { calls.push_back("HideForcedMarchPaths"); }
  std::shared_ptr<IMapSelector> MapSelector_() override { return selector; }

  std::vector<std::string> calls;
  std::map<int, std::shared_ptr<NumberedCellView>> cells;
  std::shared_ptr<FakeMapSelector> selector = std::make_shared<FakeMapSelector>();

 private:
  std::shared_ptr<HexGrid> map_;
};

// Records each counter the rules had follow its force, by force number.
class RecordingLandForceDisplay : public NullLandForceDisplay {
 public:
  void Synchronize(const std::shared_ptr<LandForce>& force, bool) override { synchronized.push_back(force); }
  void SetOnTop(const std::shared_ptr<LandForce>& force) override { onTop.push_back(force); }
  void RebuildAll() override { ++rebuildAll; }
  std::vector<std::shared_ptr<LandForce>> synchronized;
  std::vector<std::shared_ptr<LandForce>> onTop;
  int rebuildAll = 0;
};

class RecordingNavalForceDisplay : public NullNavalForceDisplay {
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
