// Undo within a phase: the snapshots of the land forces, the fleets, the log and the land pool,
// how each is put back, and what must let go of the forces an undo replaces.
#include <pugixml.hpp>
#include <string_view>

#include "channels/LandMoveGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "eventlog/LogEventManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceXMLParser.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "forces/NavalForceXMLParser.h"
#include "forces/NavalMoveManager.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "operations/LandBattleXMLParser.h"
#include "operations/LossGameEvent.h"
#include "state/ForceDisplayManager.h"
#include "state/SceneViews.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// A snapshot is read by the saved game's own readers; a text that is not the expected section
// must not take the forces out of play before that is known.
bool ParseSection(pugi::xml_document& document, const std::string& xml, std::string_view rootName) {
  pugi::xml_parse_result parsed = document.load_string(xml.c_str(), pugi::parse_default);
  if (!parsed) {
    LogUtil::LogMessage("Snapshot of " + std::string(rootName) + " is damaged (" + parsed.description() +
                        "); the game is left as it was");
    return false;
  }
  if (std::string_view(document.document_element().name()) != rootName) {
    LogUtil::LogMessage("Snapshot of " + std::string(rootName) + " holds <" + document.document_element().name() +
                        ">; the game is left as it was");
    return false;
  }
  return true;
}

// Copies of the entries: a snapshot keeps them as they were when it was recorded, and the log
// restored from it gets copies of its own, so that neither a later read mark nor an edit of the
// restored entries reaches the snapshot.
std::vector<std::shared_ptr<LogEvent>> Copies(const std::vector<std::shared_ptr<LogEvent>>& entries) {
  std::vector<std::shared_ptr<LogEvent>> copies;
  copies.reserve(entries.size());
  for (const auto& entry : entries)
    if (entry) copies.push_back(entry->Clone());
  return copies;
}

std::vector<std::shared_ptr<LogEvent>> Entries(const LogEventManager& log) {
  std::vector<std::shared_ptr<LogEvent>> entries;
  for (int i = 0; i < log.count(); ++i) entries.push_back(log[i]);
  return Copies(entries);
}

}  // namespace

std::string GameData::GetNavalForcesXML() const {
  std::string text = "<NavalForces>\n";
  for (const auto& [number, fleet] : _NavalForces)
    if (fleet && fleet->Count() > 0) text += fleet->ToXML();
  return text + "</NavalForces>\n";
}

// The computer records one after each of its moves: the text is written into a buffer kept
// between snapshots and copied out once, at its full size.
void GameData::RecordForceSnapshot() {
  _ForceSnapshotBuffer.clear();
  AppendLandForcesXML(_ForceSnapshotBuffer);
  _ForcesSnapshots.emplace_back(_ForceSnapshotBuffer);
}
void GameData::RecordNavalForceSnapshot() { _NavalForcesSnapshots.push_back(GetNavalForcesXML()); }
void GameData::RecordLandForcePoolSnapshot() { _LandForcePoolSnapshots.push_back(landForcePool->Clone()); }

void GameData::RecordLogsSnapshot() {
  _LogsSnapshots.push_back(_LogEventManager ? Entries(*_LogEventManager) : std::vector<std::shared_ptr<LogEvent>>{});
}

void GameData::ClearLastForceSnapshot() {
  if (!_ForcesSnapshots.empty()) _ForcesSnapshots.pop_back();
}
void GameData::ClearLastNavalForceSnapshot() {
  if (!_NavalForcesSnapshots.empty()) _NavalForcesSnapshots.pop_back();
}
void GameData::ClearLastLogsSnapshot() {
  if (!_LogsSnapshots.empty()) _LogsSnapshots.pop_back();
}
void GameData::ClearLastLandForcePoolSnapshot() {
  if (!_LandForcePoolSnapshots.empty()) _LandForcePoolSnapshots.pop_back();
}

bool GameData::LoadLandForcesFromXML(const std::string& xml) {
  pugi::xml_document document;
  if (!ParseSection(document, xml, "LandForces")) return false;
  ForcesXMLParser::Parse(document.document_element());
  return true;
}

bool GameData::LoadNavalForcesFromXML(const std::string& xml) {
  pugi::xml_document document;
  if (!ParseSection(document, xml, "NavalForces")) return false;
  NavalForcesXMLParser::Parse(document.document_element());
  return true;
}

// Land forces.

void GameData::RestoreForcesFromSnapshot(std::size_t index, bool fromFirst) {
  pugi::xml_document document;
  if (!ParseSection(document, _ForcesSnapshots[index], "LandForces")) return;
  RemoveAllForcesAndTheirUnits();
  ForcesXMLParser::Parse(document.document_element());
  if (fromFirst) {
    _ForcesSnapshots.clear();
    RecordForceSnapshot();
  } else {
    _ForcesSnapshots.pop_back();
  }
  AfterLandForcesRestored();
}

void GameData::RestoreForcesFromFirstSnapshot() {
  if (!_ForcesSnapshots.empty()) RestoreForcesFromSnapshot(0, true);
}

void GameData::RestoreForcesFromLastSnapshot() {
  std::size_t n = _ForcesSnapshots.size();
  if (n == 0) return;
  if (n < 3) {
    RestoreForcesFromFirstSnapshot();
    return;
  }
  RestoreForcesFromSnapshot(n - 2, false);
}

void GameData::AfterLandForcesRestored() {
  // The caches hold the forces and supply answers of the forces just taken out of play.
  LandForce::ResetLimitedSupplySourceCache();
  MoveManager::ForgetForces();
  if (auto forcedMarch = GE::Get<LandMoveGameEvent>()) forcedMarch->Reset();
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  if (auto organize = GE::Get<OrganizeForceGameEvent>()) {
    organize->ClearForces();
    organize->SetDetachingForce(nullptr);
  }
  // A battle finds its forces by their battle number, which the snapshot kept; its leaders are
  // objects, so they become the restored leaders of the same name.
  for (const auto& [number, battle] : landBattles) {
    if (!battle) continue;
    if (battle->attackingLeader)
      if (auto restored = LeaderOnMap(battle->attackingLeader->leaderName)) battle->attackingLeader = restored;
    if (battle->defendingLeader)
      if (auto restored = LeaderOnMap(battle->defendingLeader->leaderName)) battle->defendingLeader = restored;
  }
  ForceDisplayManager::RebuildAll();
}

// Fleets.

void GameData::RestoreNavalForcesFromSnapshot(std::size_t index, bool fromFirst) {
  pugi::xml_document document;
  if (!ParseSection(document, _NavalForcesSnapshots[index], "NavalForces")) return;
  NavalForceDisplayManager::RemoveAll();
  NavalForceGroup fleets = GetNavalForces(false);
  for (int i = fleets.Count() - 1; i >= 0; --i) {
    fleets[i]->RemoveAllUnitsFromTheGame();
    RemoveNavalForce(fleets[i]);
  }
  NavalForcesXMLParser::Parse(document.document_element());
  if (fromFirst) {
    _NavalForcesSnapshots.clear();
    RecordNavalForceSnapshot();
  } else {
    _NavalForcesSnapshots.pop_back();
  }
  AfterNavalForcesRestored();
}

void GameData::RestoreNavalForcesFromFirstSnapshot() {
  if (!_NavalForcesSnapshots.empty()) RestoreNavalForcesFromSnapshot(0, true);
}

void GameData::RestoreNavalForcesFromLastSnapshot() {
  std::size_t n = _NavalForcesSnapshots.size();
  if (n == 0) return;
  if (n < 3) {
    RestoreNavalForcesFromFirstSnapshot();
    return;
  }
  RestoreNavalForcesFromSnapshot(n - 2, false);
}

void GameData::AfterNavalForcesRestored() {
  NavalMoveManager::ForgetForces();
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  if (auto organize = GE::Get<OrganizeForceGameEvent>()) {
    organize->ClearForces();
    organize->SetDetachingNavalForce(nullptr);
  }
  NavalForceDisplayManager::RemoveAll();
  NavalForceDisplayManager::DisplayAll();
}

// Land battles. Forces refer to their battle by number, so a battle read back serves the forces
// of the same snapshot moment; the land forces are restored before the battles.

std::string GameData::GetLandBattlesXML() const { return LandBattle::LandBattlesToXML(); }

void GameData::RecordLandBattlesSnapshot() { _LandBattlesSnapshots.push_back(GetLandBattlesXML()); }

void GameData::ClearLastLandBattlesSnapshot() {
  if (!_LandBattlesSnapshots.empty()) _LandBattlesSnapshots.pop_back();
}

bool GameData::LoadLandBattlesFromXML(const std::string& xml) {
  pugi::xml_document document;
  if (!ParseSection(document, xml, "LandBattles")) return false;
  // The table is being put back, not added to: simulation mode must not drop battles that
  // already existed before the computer's trial moves.
  bool simulating = isInSimulationMode;
  isInSimulationMode = false;
  LandBattlesXMLParser().Parse(document.document_element());
  isInSimulationMode = simulating;
  return true;
}

bool GameData::LoadLogsFromXML(const std::string& xml) {
  pugi::xml_document document;
  if (!ParseSection(document, xml, "Logs")) return false;
  ParseEventLog(document.document_element());
  return true;
}

void GameData::RestoreLandBattlesFromSnapshot(std::size_t index, bool fromFirst) {
  // A damaged text leaves the battles as they were.
  pugi::xml_document document;
  if (!ParseSection(document, _LandBattlesSnapshots[index], "LandBattles")) return;
  std::string text = _LandBattlesSnapshots[index];
  int current = currentLandBattle ? currentLandBattle->number : 0;
  landBattles.clear();
  LoadLandBattlesFromXML(text);
  // The battle being fought is the restored battle of its number, not the one replaced.
  auto found = landBattles.find(current);
  currentLandBattle = found == landBattles.end() ? nullptr : found->second;
  if (fromFirst) {
    _LandBattlesSnapshots.clear();
    RecordLandBattlesSnapshot();
  } else {
    _LandBattlesSnapshots.pop_back();
  }
  ForceDisplayManager::RebuildAll();
  for (const auto& [number, battle] : landBattles)
    if (battle) battle->UpdateVacatedHexStatus();
  if (fromFirst)
    LogUtil::LogMessage("RestoreLandBattlesFromFristsnapshot battles.Count=" + std::to_string(landBattles.size()));
}

void GameData::RestoreLandBattlesFromFirstSnapshot() {
  if (_LandBattlesSnapshots.empty()) {
    landBattles.clear();
    currentLandBattle.reset();
    return;
  }
  RestoreLandBattlesFromSnapshot(0, true);
}

void GameData::RestoreLandBattlesFromLastSnapshot() {
  std::size_t n = _LandBattlesSnapshots.size();
  if (n == 0) return;
  if (n < 3) {
    RestoreLandBattlesFromFirstSnapshot();
    return;
  }
  RestoreLandBattlesFromSnapshot(n - 2, false);
}

// The log. Its temporary messages are no part of the snapshots and stay as they are.

void GameData::RestoreLogsFromFirstSnapshot() {
  if (_LogEventManager) _LogEventManager->Clear();
  if (_LogsSnapshots.empty() || !_LogEventManager) return;
  for (const auto& entry : Copies(_LogsSnapshots.front())) _LogEventManager->Add(entry, false);
  _LogsSnapshots.clear();
  RecordLogsSnapshot();
  hud()->UpdateLogs();
  hud()->UpdateView();
  LogUtil::LogMessage("RestoreLogsFromFristsnapshot battles.Count=" + std::to_string(landBattles.size()));
}

void GameData::RestoreLogsFromLastSnapshot() {
  std::size_t n = _LogsSnapshots.size();
  if (n == 0) return;
  if (n < 3 || !_LogEventManager) {
    RestoreLogsFromFirstSnapshot();
    return;
  }
  _LogEventManager->Clear();
  for (const auto& entry : Copies(_LogsSnapshots[n - 2])) _LogEventManager->Add(entry, false);
  _LogsSnapshots.pop_back();
  hud()->UpdateLogs();
  hud()->UpdateView();
}

// The land pool. The pool stays the same group, so that a holder of GD::LandForcePoolUncloned
// sees the restored units.

void GameData::RestoreLandForcePoolFromFirstSnapshot() {
  if (_LandForcePoolSnapshots.empty()) return;
  auto first = _LandForcePoolSnapshots.front();
  landForcePool->Clear();
  if (first) landForcePool->Add(first->Clone());
  _LandForcePoolSnapshots.clear();
  RecordLandForcePoolSnapshot();
}

void GameData::RestoreLandForcePoolFromLastSnapshot() {
  std::size_t n = _LandForcePoolSnapshots.size();
  if (n == 0) return;
  if (n < 3) {
    RestoreLandForcePoolFromFirstSnapshot();
    return;
  }
  landForcePool->Clear();
  if (auto entry = _LandForcePoolSnapshots[n - 2]) landForcePool->Add(entry->Clone());
  _LandForcePoolSnapshots.pop_back();
}
