// The game-state object: emptying, new games, the loaders, the start of play and saving.
#include "game/GameData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "ai/AIComputerOpponent.h"
#include "channels/GameGameEvent.h"
#include "channels/LandMoveGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "engine/Folders.h"
#include "eventlog/LogEventManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/ComputerHooks.h"
#include "scenario/OptionHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialScenario.h"
#include "sequence/GameSequence.h"
#include "sequence/GameSequenceXMLParser.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/AI.h"
#include "state/Nation.h"
#include "state/ScenarioSlot.h"
#include "state/SceneViews.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"

namespace {
std::shared_ptr<GameData>& SharedInstance() {
  static std::shared_ptr<GameData> instance;
  return instance;
}

// Parses a document text; false, with the parser's complaint logged, when it is not well-formed.
bool ParseDocument(pugi::xml_document& document, const std::string& text) {
  pugi::xml_parse_result parsed = document.load_string(text.c_str(), pugi::parse_default);
  if (parsed) return true;
  LogUtil::LogException(std::runtime_error(std::string("XML document: ") + parsed.description()));
  return false;
}
}  // namespace

// The containers exist from the start, so that nothing meets a missing table before the first
// game is set up.
GameData::GameData() {
  _LogEventManager = std::make_shared<LogEventManager>();
  capturedLandUnits = std::make_shared<LandUnitGroup>();
  landForcePool = std::make_shared<LandUnitGroup>();
  landForcePoolTemp = std::make_shared<LandUnitGroup>();
  navalForcePool = std::make_shared<NavalUnitGroup>();
  navalForcePoolTemp = std::make_shared<NavalUnitGroup>();
  // The settings sit below the run of a game and reach its read/write-error notification here.
  UserData::onReadWriteError = [] { GE::GetOrCreate<RuntimeGameEvent>()->SendReadWriteError(); };
  Nation::BumpOwnershipVersion();
}

// A registry that comes or goes changes every owner answer the map's table holds.
GameData::~GameData() { Nation::BumpOwnershipVersion(); }

const std::shared_ptr<GameData>& GameData::Instance() {
  auto& instance = SharedInstance();
  if (!instance) {
    instance = std::make_shared<GameData>();
    scenario_slot::current = &instance->scenario;
  }
  return instance;
}

void GameData::ResetForTests() {
  scenario_slot::current = nullptr;
  SharedInstance().reset();
}

std::shared_ptr<IMapView> GameData::mapView() {
  if (_Map.expired()) _Map = SceneViews::MapView();
  return _Map.lock();
}

std::shared_ptr<IMapBoxesView> GameData::portsView() {
  if (_PortsView.expired()) _PortsView = SceneViews::PortsView();
  return _PortsView.lock();
}

std::shared_ptr<IMapBoxesView> GameData::seaAreasView() {
  if (_SeaAreasView.expired()) _SeaAreasView = SceneViews::SeaAreasView();
  return _SeaAreasView.lock();
}

std::shared_ptr<IHud> GameData::hud() {
  if (_HUDManager.expired()) _HUDManager = SceneViews::Hud();
  if (auto found = _HUDManager.lock()) return found;
  static auto none = std::make_shared<NullHud>();
  return none;
}

std::shared_ptr<HexGrid> GameData::GetMap() {
  if (auto view = mapView()) return view->map();
  // Built again when the game now played is on another map than the one kept, so that a game
  // read after another checks its hexes against its own map.
  MapType wanted = scenario ? MapType(hooks::Core(scenario)->map) : MapType::MapEurope;
  if (!_BackUpMap || (scenario && _BackUpMapType != wanted)) {
    _BackUpMap = HexGrid::BuildMap(wanted);
    _BackUpMapType = wanted;
  }
  return _BackUpMap;
}

std::shared_ptr<::GameSequence> GameData::GameSequence() const {
  if (gameSequence) return gameSequence;
  if (!_EmptySequence) _EmptySequence = std::make_shared<::GameSequence>();
  return _EmptySequence;
}

bool GameData::IsHelpGame() const { return std::dynamic_pointer_cast<HelpScenario>(scenario) != nullptr; }

void GameData::InitGameData() {
  _DynamicReinforcementElementsRead = 0;
  _LandForcesRead.clear();
  auto view = mapView();
  if (auto grid = GetMap()) grid->InitData();
  if (view) view->ResetMapPieces();
  hud();
  // The production die belongs to one game: a new game must not inherit the last game's.
  ProductionSegment::ResetDieRoll();
  _LogEventManager = std::make_shared<LogEventManager>();
  landUnitsLost.clear();
  landUnitsLostTemp.clear();
  capturedLandUnits = std::make_shared<LandUnitGroup>();
  injuredLeaders.clear();
  AI::leader_uncoveredMoves = 0;
  AIComputerOpponent::StartGame();
  killedLeaders.clear();
  injuredAdmirals.clear();
  killedAdmirals.clear();
  capturedAdmirals.clear();
  dynamicLandReinforcements.clear();
  dynamicNavalReinforcements.clear();
  savedProductionPoints.clear();
  landForcePool = std::make_shared<LandUnitGroup>();
  landForcePoolTemp = std::make_shared<LandUnitGroup>();
  navalForcePool = std::make_shared<NavalUnitGroup>();
  navalForcePoolTemp = std::make_shared<NavalUnitGroup>();
  saveSlot1P = 0;
  scenario.reset();
  gameDataVersion = "0.0";
  _Forces.clear();
  _NavalForces.clear();
  _ClonedForcesPicture.clear();
  _ForcesSnapshots.clear();
  _LandForcePoolSnapshots.clear();
  _NavalForcesSnapshots.clear();
  _LandBattlesSnapshots.clear();
  _LogsSnapshots.clear();
  _Scenarios = Scenario::ListOfScenariosAvailabaleToThePlayer();
  nickName.reset();
  _Nations.clear();
  Nation::BumpOwnershipVersion();
  landBattles.clear();
  navalBattles.clear();
  // The battles being fought belong to the game left behind; a load names its own.
  currentLandBattle.reset();
  currentNavalBattle.reset();
  CombatLossSegment::ResetCache();
  NavalCombatLossSegment::ResetCache();
  // The naval move controller holds the fleet of a retreat under way, which belongs to this game only.
  NavalMoveManagerSingleton::InstallIntoFacade();
  LandForce::ResetLimitedSupplySourceCache();
  // A queued segment of the game left behind must never run in the next one.
  if (gameSequence) gameSequence->ResetScheduling();
  gameSequence.reset();
  _EmptySequence.reset();
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  // The land move controller's march and retreat belong to the game left behind.
  if (auto forcedMarch = GE::Get<LandMoveGameEvent>())
    forcedMarch->Reset();
  else
    MoveManager::ResetGameState();
  if (auto ports = portsView()) ports->Clear();
  if (auto seas = seaAreasView()) seas->Clear();
}

void GameData::NewGame(std::shared_ptr<Scenario> newScenario) {
  InitGameData();
  scenario = newScenario;
  if (!scenario) {
    LogUtil::LogMessage("NewGame without a scenario", engine::LogType::Error);
    return;
  }
  if (auto view = mapView()) view->SetMap(scenario->Map());
  if (IsMultiPlayerGame()) {
    auto header = GameHeader();
    hooks::Core(scenario)->optionsAtRandom = header->optionsAtRandom;
    hooks::Options(scenario)->LoadOptionsFromString(header->options);
    hooks::Options(scenario)->ConfirmOptions(GameType::Online);
  } else if (!hooks::Core(scenario)->optionsAtRandom) {
    UD::RecordOptionsPreferences(*scenario);
  }
  gameSequence = std::make_shared<::GameSequence>(scenario);
  if (!IsMultiPlayerGame()) saveSlot1P = FileManager::NextAvailableSoloGameSlotNumber();
  if (!std::dynamic_pointer_cast<HelpScenario>(scenario)) InitMapElements();
  SetUpScenario(scenario);
  LogUtil::LogMessage("scenario reload");
  hooks::Core(scenario)->Reload();
  if (IsAIGame()) hooks::Computer(scenario)->UpdateAIStrategy();
  if (!hooks::Core(scenario)->isDummy) GE::GetOrCreate<ScenarioLoadEvent>()->SendOnMapGridInitiated();
}

void GameData::NewGame(ScenarioTitle scenarioName) { NewGame(Scenario::BuildScenario(scenarioName)); }

void GameData::SetUpScenario(const std::shared_ptr<Scenario>& setUpScenario) {
  LogUtil::LogMessage("scenario setup");
  setUpScenario->InitAlignment();
  setUpScenario->DefineVictoryConditions();
  for (SideType side : setUpScenario->Sides()) {
    LogUtil::LogMessage("side setUp " + EnumName(side));
    setUpScenario->SetUp(side);
  }
  LogUtil::LogMessage("post side setup");
  setUpScenario->PostSetUp();
}

void GameData::InitMapElements() {
  auto grid = GetMap();
  if (grid) {
    if (auto ports = portsView()) ports->Create(*grid);
    if (auto seas = seaAreasView()) seas->Create(*grid);
  }
  if (auto view = mapView()) view->Create();
}

bool GameData::LoadSavedGame_1P(int slotNumber) {
  // The file is read and checked whole before the game in memory is cleared: a save that cannot
  // be loaded leaves that game as it was.
  std::string path = FileManager::PathForSaveSlot(slotNumber);
  auto text = PathUtil::ReadFile(path);
  if (!text) {
    LogUtil::LogException(std::runtime_error("Cannot read " + path));
    return false;
  }
  pugi::xml_document document;
  if (!ParseDocument(document, *text)) {
    LogUtil::LogMessage("The save " + path + " is no XML; the game in memory is left as it was");
    return false;
  }
  if (!LoadXML(document.document_element())) return false;
  saveSlot1P = slotNumber;
  return true;
}

bool GameData::LoadTutorial(ScenarioTitle title) {
  auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(Scenario::BuildScenario(title));
  if (!tutorial) return false;
  std::string resource = std::string(PathData::TutorialDataDirName) + "/" + tutorial->XmlFileName();
  auto text = engine::LoadTextResource(resource);
  if (!text) {
    LogUtil::LogException(std::runtime_error("Cannot read the tutorial position " + resource));
    return false;
  }
  pugi::xml_document document;
  if (!ParseDocument(document, *text) || !LoadXML(document.document_element())) {
    InitGameData();
    return false;
  }
  // A position naming another game would be played, and saved, as that game.
  auto loaded = std::dynamic_pointer_cast<TutorialScenario>(scenario);
  if (!loaded || loaded->title != title) {
    LogUtil::LogException(std::runtime_error("The tutorial position " + resource + " holds another game"));
    InitGameData();
    return false;
  }
  saveSlot1P = -1;
  return true;
}

bool GameData::LoadSavedGame_Online(std::shared_ptr<::GameHeader> header, std::function<void(bool)> onLoaded) {
  if (!header) return false;
  // The game in memory stays as it is until the downloaded document is known to load.
  std::weak_ptr<GameData> self = weak_from_this();
  GM::GetCloudGame(
      header->gameName, [self, header, onLoaded](GameManagerReturnType returnType, std::shared_ptr<OnlineGame> game) {
        auto gameData = self.lock();
        if (!gameData) return;
        auto report = [&onLoaded, &gameData, &header](bool loaded) {
          // A game that could not be read is not the current game: nothing may save under its name.
          if (!loaded && gameData->GameHeader() == header) gameData->SetGameHeader(nullptr);
          if (onLoaded) onLoaded(loaded);
        };
        if (returnType != GameManagerReturnType::OK || !game) {
          LogUtil::LogMessage("Error while loading online game");
          report(false);
          return;
        }
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_string(game->data.c_str(), pugi::parse_default);
        if (!parsed) {
          LogUtil::LogMessage("Error while parsing online game");
          LogUtil::LogException(std::runtime_error(parsed.description()));
          report(false);
          return;
        }
        if (nesting::IsXmlTooDeep(document)) {
          nesting::LogTooDeep("Error while parsing online game");
          report(false);
          return;
        }
        if (auto fault = CheckDocument(document.document_element())) {
          LogUtil::LogMessage("The online game " + header->gameName + " cannot be loaded: " + *fault +
                              "; the game in memory is left as it was");
          report(false);
          return;
        }
        gameData->SetGameHeader(header);
        if (!gameData->LoadXML(document.document_element())) {
          report(false);
          return;
        }
        if (!game->tempMessages.empty()) {
          pugi::xml_document messages;
          pugi::xml_parse_result read = messages.load_string(game->tempMessages.c_str(), pugi::parse_default);
          if (read && nesting::IsXmlTooDeep(messages)) {
            nesting::LogTooDeep("Error while parsing temp messages");
          } else if (read && gameData->_LogEventManager) {
            gameData->_LogEventManager->SetTempMessages(messages.document_element());
          } else {
            LogUtil::LogMessage("Error while parsing temp messages");
            LogUtil::LogException(std::runtime_error(read.description()));
          }
        }
        LogUtil::LogMessage("Online game loaded");
        report(true);
        try {
          GM::DeleteCloudGameEmailMessageId(game, [](GameManagerReturnType) {});
        } catch (const std::exception& e) {
          LogUtil::LogMessage("Error while deleting Clod email msg");
          LogUtil::LogException(e);
        }
      });
  return true;
}

void GameData::OnBeginGame() {
  auto request = GE::Get<ScenarioLoadEvent>();
  if (!request) {
    LogUtil::LogMessage("GD OnGameBegin - Null");
    return;
  }
  if (request->IsNewGame()) {
    LogUtil::LogMessage("GD OnGameBegin - Game Sequence Run");
    GameSequence()->Run();
  } else {
    LogUtil::LogMessage("GD OnGameBegin - Game Sequence Resume");
    GameSequence()->Resume();
  }
}

void GameData::Save(bool updateAppVersion) {
  if (isInSimulationMode) return;
  if (std::dynamic_pointer_cast<HelpScenario>(scenario) || std::dynamic_pointer_cast<TutorialScenario>(scenario))
    return;
  // A saved game holds no temporary loss or pool entry.
  ApplyTempLossAndForcePool();
  auto header = GameHeader();
  bool online = header && header->gameType == GameType::Online;
  if (online) {
    auto game = std::make_shared<OnlineGame>();
    game->data = ToXML(true);
    game->header = header;
    GM::SaveCloudGame(game, [](GameManagerReturnType returnType) {
      if (returnType != GameManagerReturnType::OK)
        LogUtil::LogMessage("Error while saving Online game:" + EnumName(returnType));
    });
    if (auto opponent = header->GetFirstOpponent()) {
      auto known = UD::shared()->playersByCloudID;
      if (opponent->cloudID() && known.contains(*opponent->cloudID()))
        UD::UpdatePlayer(opponent);
      else
        UD::AddPlayer(opponent);
    }
  }
  std::string document = ToXML(updateAppVersion);
  Pruin();
  SaveFileResult written = FileManager::SaveGameData(saveSlot1P, document);
  if (written == SaveFileResult::AccessDenied) {
    GE::GetOrCreate<RuntimeGameEvent>()->SendReadWriteError();
    LogUtil::LogMessage("Error while saving gamedata");
  } else if (written == SaveFileResult::Failed) {
    LogUtil::LogException(std::runtime_error("Could not write the save of slot " + std::to_string(saveSlot1P)));
  }
  if (online)
    UD::shared()->SetLastGame2P(header->gameName);
  else
    UD::shared()->SetLastGameSolo(saveSlot1P);
  UD::shared()->Save();
}

void GameData::SaveOnlineGameLocally() {
  auto header = GameHeader();
  if (!header || header->gameType != GameType::Online) return;
  // The players' text is handed over with the game but not part of the local copy.
  FileManager::CopyOnlineGameDataLocally(header->gameName, ToXML(true), "");
}

void GameData::Pruin() {
  if (!_LogEventManager) return;
  int total = _LogEventManager->count() + _LogEventManager->TempMessagesCount();
  if (total > LogEventManager::MAXLOGSENTRIES) _LogEventManager->Pruin(total - LogEventManager::MAXLOGSENTRIES);
}

std::string GameData::GetLogsXML() const {
  std::string text = "<Logs>";
  if (_LogEventManager)
    for (const auto& entry : _LogEventManager->Get())
      if (entry && entry->willBeSaved) text += entry->ToXML() + "\n";
  return text + "</Logs>\n";
}

void GameData::ParseEventLog(const pugi::xml_node& element) {
  if (_LogEventManager && std::string_view(element.name()) == "Logs") _LogEventManager->ParseEventLog(element);
}

// The computer's trial moves are undone from this one snapshot of the land forces.
void GameData::StartSimulationMode() {
  isInSimulationMode = true;
  _ForcesSnapshots.clear();
  RecordForceSnapshot();
}

namespace {

// The registry's entries by nation number, for the registry and the registry version they were
// found in: the supply and battle rules ask for a nation of each force several times per question,
// and the table's probe cost more than the rest of the answer. Adding a nation moves no entry (the
// values live in a deque); emptying or dropping a registry moves the version.
struct KeptNations {
  const GameData* game = nullptr;
  std::uint64_t version = 0;
  std::array<const std::shared_ptr<Nation>*, std::size_t(NationType::Wu) + 1> entries{};
};

KeptNations& Kept() {
  static KeptNations kept;
  return kept;
}

}  // namespace

const std::shared_ptr<Nation>& GameData::GetNation(NationType type) {
  KeptNations& kept = Kept();
  if (kept.game != this || kept.version != Nation::OwnershipVersion()) {
    kept.entries.fill(nullptr);
    kept.game = this;
    kept.version = Nation::OwnershipVersion();
  }
  const std::size_t slot = std::size_t(type);
  const bool keeps = slot < kept.entries.size();
  if (keeps && kept.entries[slot]) return *kept.entries[slot];
  auto found = _Nations.find(type);
  if (found != _Nations.end()) {
    if (keeps) kept.entries[slot] = &found->second;
    return found->second;
  }
  // The registry keeps its values in a deque: adding one moves none of the others.
  auto built = _Nations.insert({type, Nation::BuildNation(type)});
  Nation::BumpOwnershipVersion();
  return built.first->second;
}

std::vector<std::shared_ptr<Nation>> GameData::AllNations() const {
  std::vector<std::shared_ptr<Nation>> nations;
  for (const auto& [type, nation] : _Nations) nations.push_back(nation);
  return nations;
}

LandForceGroup GameData::GetForces(bool keepEmptyForces) const {
  LandForceGroup group;
  for (const auto& [number, force] : _Forces)
    if (force && (keepEmptyForces || force->Count() > 0)) group.Add(force);
  return group;
}

SimulationScope::SimulationScope() { GameData::Instance()->StartSimulationMode(); }
SimulationScope::~SimulationScope() { GameData::Instance()->EndSimulationMode(); }

std::string GameData::LandUnitLossKey(NationType nationType, LandUnitType unitType) {
  return EnumName(nationType) + "," + EnumName(unitType);
}

int GameData::GetLandLosses(NationType nationType, LandUnitType unitType) const {
  auto found = landUnitsLost.find(LandUnitLossKey(nationType, unitType));
  return found == landUnitsLost.end() ? 0 : found->second;
}

void GameData::AddLandLoss(NationType nationType, LandUnitType unitType, int quantity) {
  landUnitsLostTemp[LandUnitLossKey(nationType, unitType)] += quantity;
}

void GameData::AddToForcePool(const std::shared_ptr<LandUnit>& unit) {
  if (unit) landForcePoolTemp->Add(unit);
}

void GameData::AddToForcePool(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return;
  if (unit->isDestroyed()) unit->buildStatus = NavalUnitBuildStatus::NotStarted;
  unit->ClearDamage();
  navalForcePoolTemp->Add(unit);
}

void GameData::ApplyTempLossAndForcePool() {
  for (const auto& [key, quantity] : landUnitsLostTemp) landUnitsLost[key] += quantity;
  for (const auto& unit : *landForcePoolTemp) {
    unit->CleanBeforeenteringForcePool();
    landForcePool->Add(unit);
  }
  for (const auto& unit : *navalForcePoolTemp) {
    unit->ResetCasuatyStatus();
    navalForcePool->Add(unit);
  }
  landUnitsLostTemp.clear();
  landForcePoolTemp->Clear();
  navalForcePoolTemp->Clear();
}

std::shared_ptr<LandUnitGroup> GameData::LandForcePool() const { return landForcePool->All()->Clone(); }

void GameData::RemoveFromForcePool(LeaderName name) { landForcePool->RemoveUnit(std::make_shared<Leader>(name), true); }

void GameData::CaptureLandUnit(const std::shared_ptr<LandUnit>& unit) { capturedLandUnits->AddUnique(unit); }

void GameData::InjureLeader(LeaderName name, int months) { injuredLeaders[name] = months; }

void GameData::KillLeader(LeaderName name) {
  if (std::find(killedLeaders.begin(), killedLeaders.end(), name) == killedLeaders.end()) killedLeaders.push_back(name);
}

void GameData::SetNation(const std::shared_ptr<Nation>& nation) {
  if (!nation) return;
  _Nations[nation->nationType()] = nation;
  Nation::BumpOwnershipVersion();
}
