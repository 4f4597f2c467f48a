// The facade's forwards and its own logic: the battle tables and the per-side log lists.
#include "state/GD.h"

#include <algorithm>

#include "eventlog/LogEventManager.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "sequence/GameSequence.h"
#include "state/ForcesByHex.h"
#include "state/ObservedMap.h"
#include "state/ScenarioSlot.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/Leader.h"

// Gives static access to the one GameData object, which is built on first use. Simple calls pass
// straight through to it, while the battle tables, the per-side log lists and the renaming of
// saves are worked out here on its fields. Battles are kept by number, and the battle being fought
// is held in a separate pointer. New losses and pool units wait in temporary tables until
// ApplyTempLossAndForcePool, which Save also runs, moves them over. Simulation mode changes what
// adding and saving do, so callers must leave it before they expect lasting results.
const std::shared_ptr<GameData>& GD::shared() { return GameData::Instance(); }
// Empties the existing GameData object rather than replacing it, so the scenario slot still points
// at a valid field, which then holds null.
void GD::Clear() { shared()->InitGameData(); }
// Read through the slot, which follows the game's scenario field, while there is a game; asking for
// the game makes one otherwise.
std::shared_ptr<Scenario> GD::scenario() {
  // The slot is set when the GameData object is built, so before that the lines below build the
  // object and return its null scenario.
  if (const auto* slot = scenario_slot::current) return *slot;
  return shared()->scenario;
}
// Gives a plain pointer without sharing ownership. It must not be kept across Clear, NewGame or
// SetScenario, which can release the scenario.
Scenario* GD::CurrentScenario() {
  if (const auto* slot = scenario_slot::current) return slot->get();
  return shared()->scenario.get();
}
void GD::OnBeginGame() { shared()->OnBeginGame(); }
// Changes the field alone. Clearing, map elements, sequence and set-up are the work of NewGame.
void GD::SetScenario(std::shared_ptr<Scenario> scenario) { shared()->scenario = std::move(scenario); }
// Gives the scene view's map when there is a view, otherwise a kept copy that is rebuilt when the
// scenario uses another map type.
std::shared_ptr<HexGrid> GD::map() { return shared()->GetMap(); }

namespace {
// Not owned: whoever pins a grid must keep it alive for as long as the pin lasts.
HexGrid* pinnedMap = nullptr;
}  // namespace

// The map stays alive: the game's view or its kept copy holds it.
HexGrid* observed_map::Get() { return pinnedMap ? pinnedMap : GD::shared()->GetMap().get(); }
// Null means that no grid is pinned. Unlike Get, this does not fall back to the game's map.
HexGrid* observed_map::Pinned() { return pinnedMap; }
// Remembers the earlier pin so that pins can nest. With A pinned and then B, Get gives B; when B's
// pin ends it gives A, and after A's the game's own map. Pins must therefore end in reverse order.
observed_map::Pin::Pin(HexGrid* grid) : previous_(pinnedMap) { pinnedMap = grid; }
observed_map::Pin::~Pin() { pinnedMap = previous_; }
// Can be null when no scene view exists, whereas hud falls back to a NullHud.
std::shared_ptr<IMapView> GD::mapView() { return shared()->mapView(); }
std::shared_ptr<IHud> GD::hud() { return shared()->hud(); }
std::shared_ptr<GameSequence> GD::GameSequence() { return shared()->GameSequence(); }
// Asking for an unregistered nation builds and registers it. The reference points into the
// registry, so it must not outlive a Clear.
const std::shared_ptr<Nation>& GD::GetNation(NationType type) { return shared()->GetNation(type); }
std::vector<std::shared_ptr<Nation>> GD::AllNations() { return shared()->AllNations(); }
SideType GD::GetSide(int order) { return shared()->GetSide(order); }
std::string GD::GameDataVersion() { return shared()->gameDataVersion; }

// The old game is cleared before the scenario is checked, so a null scenario logs an error and
// leaves an empty game.
void GD::NewGame(std::shared_ptr<Scenario> scenario) { shared()->NewGame(std::move(scenario)); }
void GD::NewGame(ScenarioTitle scenarioName) { shared()->NewGame(scenarioName); }
bool GD::LoadGame(int slot) {
  // Returning here skips the reset below, because after a failed load the earlier game may still
  // be the current one.
  if (!shared()->LoadSavedGame_1P(slot)) return false;
  // A slot given up for the game left behind is no longer this game's to reclaim.
  FileManager::ResetGameState();
  return true;
}
// A title that is no tutorial, or an unreadable resource, leaves the game in memory alone. A
// document that fails to load or holds another title leaves an emptied game.
bool GD::LoadTutorial(ScenarioTitle title) { return shared()->LoadTutorial(title); }
// True means that the request was started, not that the game has loaded; the outcome reaches
// onLoaded later. A null header returns false without calling onLoaded.
bool GD::LoadGame_Online(std::shared_ptr<::GameHeader> header, std::function<void(bool)> onLoaded) {
  return shared()->LoadSavedGame_Online(std::move(header), std::move(onLoaded));
}

void GD::AddNickNameInGame(const std::string& nickName) {
  shared()->nickName = nickName;
  // Save does nothing in simulation mode or for help and tutorial games, so there the name stays
  // in memory only.
  shared()->Save(true);
}

// Renames a save by loading it, so on success the saved game replaces the one in memory.
bool GD::AddNickName(const SavedGameSummary& summary) {
  if (!LoadGame(summary.slotNumber)) {
    LogUtil::LogMessage("Cannot rename the save of slot " + std::to_string(summary.slotNumber) + ": it does not load");
    return false;
  }
  // Must follow the load, since the name belongs to the game now in memory. The load has also set
  // the save slot, so Save writes back to the same slot.
  shared()->nickName = summary.nickName;
  shared()->Save(false);
  return true;
}

// Moves pending losses and pool units into their lasting tables before writing. An online game is
// also sent to the cloud.
void GD::Save() { shared()->Save(true); }

SideType GD::SidePlayedByHumanPlayerOnThisDevice() { return shared()->SidePlayedByHumanPlayerOnThisDevice(); }
SideType GD::AISide() { return shared()->AISide(); }
bool GD::IsAIGame() { return shared()->IsAIGame(); }
bool GD::IsMultiPlayerGame() { return shared()->IsMultiPlayerGame(); }
std::shared_ptr<GameHeader> GD::GameHeader() { return shared()->GameHeader(); }
void GD::SetGameHeader(std::shared_ptr<::GameHeader> gameHeader) { shared()->SetGameHeader(std::move(gameHeader)); }

// Builds a new group on each call, leaving out null entries and, unless keepEmptyForces is set,
// forces whose count is zero.
LandForceGroup GD::GetForces(bool keepEmptyForces) { return shared()->GetForces(keepEmptyForces); }
// This is the live table, including empty forces, so adding or removing forces while looping over
// it can invalidate the loop.
const tsl::ordered_map<int, std::shared_ptr<LandForce>>& GD::RegisteredForces() { return shared()->_Forces; }
const tsl::ordered_map<NationType, std::shared_ptr<Nation>>& GD::RegisteredNations() {
  return shared()->RegisteredNations();
}
const std::vector<std::shared_ptr<LandForce>>& GD::RegisteredForcesAtHex(int hex) {
  return shared()->RegisteredForcesAtHex(hex);
}
// A span owns nothing, so it must not be kept once the underlying table may have changed.
std::span<const forces_by_hex::List> forces_by_hex::Table() { return GD::shared()->RegisteredForcesByHexNumber(); }
void GD::OnForceHexChanged(const LandForce& force, int oldHex) { shared()->OnForceHexChanged(force, oldHex); }

// Counts applied losses only. After AddLandLoss with 2 on a fresh game this still gives 0, and
// gives 2 once ApplyTempLossAndForcePool has run.
int GD::GetLandLosses(NationType nationType, LandUnitType unitType) {
  return shared()->GetLandLosses(nationType, unitType);
}
void GD::AddLandLoss(NationType nationType, LandUnitType unitType, int quantity) {
  shared()->AddLandLoss(nationType, unitType, quantity);
}
// The unit waits in the temporary pool, so LandForcePool does not show it yet. Null is ignored.
void GD::AddToForcePool(const std::shared_ptr<LandUnit>& unit) { shared()->AddToForcePool(unit); }
// Damage is cleared at once, and a destroyed unit goes back to the not-started build status,
// before the unit joins the temporary pool.
void GD::AddToForcePool(const std::shared_ptr<NavalUnit>& unit) { shared()->AddToForcePool(unit); }
// Empties the temporary tables after moving their contents, so a second call in a row adds nothing
// twice.
void GD::ApplyTempLossAndForcePool() { shared()->ApplyTempLossAndForcePool(); }
// Returns a clone; changing the group does not change the pool.
std::shared_ptr<LandUnitGroup> GD::LandForcePool() { return shared()->LandForcePool(); }
// Looks in the lasting pool only, so a leader still waiting in the temporary pool is not removed.
void GD::RemoveFromForcePool(LeaderName name) { shared()->RemoveFromForcePool(name); }
void GD::CaptureLandUnit(const std::shared_ptr<LandUnit>& unit) { shared()->CaptureLandUnit(unit); }
// Overwrites any earlier value: 3 months followed by 1 leaves 1, not 4.
void GD::InjureLeader(LeaderName name, int months) { shared()->InjureLeader(name, months); }
// Adds the name to the killed list once, however often it is called, and does not touch the
// injured list.
void GD::KillLeader(LeaderName name) { shared()->KillLeader(name); }

void GD::HeaLLeaders() { shared()->HeaLLeaders(); }

std::shared_ptr<Leader> GD::FindLeader(LeaderName leaderName) { return shared()->LeaderOnMap(leaderName); }

int GD::SavedProductionPoints(NationType nationType, ProductionCityType productionType) {
  return shared()->SavedProductionPoints(nationType, productionType);
}

void GD::ConsumeSavedProduction(std::pair<NationType, ProductionCityType> key, int pts) {
  shared()->ConsumeSavedProduction(key, pts);
}

const tsl::ordered_map<int, std::shared_ptr<LandBattle>>& GD::landBattles() { return shared()->landBattles; }
const tsl::ordered_map<int, std::shared_ptr<NavalBattle>>& GD::navalBattles() { return shared()->navalBattles; }
std::shared_ptr<LandBattle> GD::currentLandBattle() { return shared()->currentLandBattle; }
// Independent of the battle table: setting the current battle does not register it there.
void GD::SetCurrentLandBattle(std::shared_ptr<LandBattle> battle) { shared()->currentLandBattle = std::move(battle); }
std::shared_ptr<NavalBattle> GD::currentNavalBattle() { return shared()->currentNavalBattle; }
void GD::SetCurrentNavalBattle(std::shared_ptr<NavalBattle> battle) {
  shared()->currentNavalBattle = std::move(battle);
}

// A battle with a number already in the table replaces the old one and keeps its place in the
// order.
void GD::AddLandBattle(std::shared_ptr<LandBattle> battle) {
  if (!battle) return;
  auto game = shared();
  int number = battle->number;
  // The computer's trial moves must leave no battle behind them.
  if (game->IsInSimulationMode() && !game->landBattles.contains(number)) return;
  game->landBattles[number] = std::move(battle);
}

void GD::AddNavalBattle(std::shared_ptr<NavalBattle> battle) {
  if (!battle) return;
  int number = battle->number;
  shared()->navalBattles[number] = std::move(battle);
}

// Uses find rather than the index operator, which would insert a null battle for an unknown
// number.
std::shared_ptr<LandBattle> GD::GetLandBattle(int number) {
  auto& table = shared()->landBattles;
  auto found = table.find(number);
  return found == table.end() ? nullptr : found->second;
}

std::shared_ptr<NavalBattle> GD::GetNavalBattle(int number) {
  auto& table = shared()->navalBattles;
  auto found = table.find(number);
  return found == table.end() ? nullptr : found->second;
}

// Matches either end of a battle and returns the first in table order. If battle 1 runs from hex
// 12 to 13 and battle 2 from 13 to 14, hex 13 gives battle 1 when it was added first.
std::shared_ptr<LandBattle> GD::GetLandBattleByHex(int hex) {
  for (const auto& [number, battle] : shared()->landBattles)
    if (battle && (battle->attackHexNumber == hex || battle->defenseHexNumber == hex)) return battle;
  return nullptr;
}

// Erasing from an ordered table keeps the order of the others.
void GD::DeleteLandBattle(int number) { shared()->landBattles.erase(number); }
// Leaves the current battle pointer alone, so a deleted battle that is also current stays alive
// through it.
void GD::DeleteNavalBattle(int number) { shared()->navalBattles.erase(number); }

void GD::ClearLandBattles() {
  auto game = shared();
  game->landBattles.clear();
  game->currentLandBattle.reset();
  // These snapshots describe forces during the cleared battles. StartSimulationMode records into
  // the same list, so clearing here also drops its snapshot.
  game->_ForcesSnapshots.clear();
}

void GD::ClearNavalBattles() {
  auto game = shared();
  game->navalBattles.clear();
  game->currentNavalBattle.reset();
  game->_NavalForcesSnapshots.clear();
}

void GD::UpdateLandBattlesVictorySymbolOnMap() {
  for (const auto& [number, battle] : shared()->landBattles)
    if (battle) battle->UpdateVacatedHexStatus();
}

std::shared_ptr<LogEventManager> GD::logEventManager() { return shared()->logEventManager(); }

// Drops the event in simulation mode, so trial moves leave no trace in the log.
void GD::AddLogEvent(std::shared_ptr<LogEvent> logEvent) {
  auto log = logEventManager();
  if (shared()->IsInSimulationMode() || !log) return;
  log->Add(std::move(logEvent), true);
}

// Temporary messages count together with log entries towards the limit applied when the game is
// saved.
void GD::AddTempMessage(std::shared_ptr<MessageLogEvent> logEvent) {
  if (auto log = logEventManager()) log->AddTempMessage(std::move(logEvent), true);
}

std::vector<std::shared_ptr<LogEvent>> GD::GetLogEvents() {
  auto log = logEventManager();
  return log ? log->Get() : std::vector<std::shared_ptr<LogEvent>>{};
}

std::shared_ptr<LogEvent> GD::GetLogEvent(int index) {
  auto log = logEventManager();
  return log ? (*log)[index] : nullptr;
}

// Builds a fresh list of the visible entries for this side or for both, last entry first. A
// multiplayer game won by surrender gains an extra notice that is not stored in the log.
std::vector<std::shared_ptr<LogEvent>> GD::GetLogEventsForSide(SideType side) {
  std::vector<std::shared_ptr<LogEvent>> list;
  for (const auto& entry : GetLogEvents())
    if (entry && entry->visibleInLog && (entry->side == side || entry->side == SideType::Both)) list.push_back(entry);
  auto header = GameHeader();
  if (IsMultiPlayerGame() && header->victoryLevel == Constants::Victory_Surrender) {
    // Gives None for a missing or null player, so a header with fewer than two players can still
    // be read.
    auto playerSide = [&header](std::size_t index) {
      return index < header->players.size() && header->players[index] ? header->players[index]->side : SideType::None;
    };
    // If player 0 holds the winning side the loser is player 1; otherwise it is player 0.
    SideType loser = playerSide(0) == header->victoriusSide ? playerSide(1) : playerSide(0);
    auto notice = std::make_shared<ScenarioLogEvent>();
    notice->SetMessage(L::Str(Side::TranslationKey_The(loser)) + L::Str("Log_Surrender"));
    notice->side = SideType::Both;
    // The notice is made anew on each call, so its read mark has to be set each time.
    notice->ThisHasJustBeenReadByThisSide(SidePlayedByHumanPlayerOnThisDevice());
    list.push_back(notice);
  }
  // The notice was added last, so entries A and B plus the notice come out as notice, B, A.
  std::reverse(list.begin(), list.end());
  return list;
}

// Index 0 is the latest entry, or the surrender notice if there is one, so an index stops matching
// its entry when the log grows.
std::shared_ptr<LogEvent> GD::GetLogEventForSideAtIndex(SideType side, int index) {
  auto list = GetLogEventsForSide(side);
  // Negative values must be refused before the cast below, which would turn them into huge
  // positions.
  if (index < 0 || index >= int(list.size())) return nullptr;
  return list[std::size_t(index)];
}

// Discards earlier land force snapshots and records a new one, so calls must not be nested.
// SimulationScope pairs the start with its end.
void GD::StartSimulationMode() { shared()->StartSimulationMode(); }
void GD::EndSimulationMode() { shared()->EndSimulationMode(); }
bool GD::IsInSimulationMode() { return shared()->IsInSimulationMode(); }
