// The one game-state object of a running game: it owns every model object and carries the game
// from its start to its saved form.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "map/HexGridTypes.h"
#include "sequence/GameSequence.h"
#include "state/AdmiralName.h"
#include "state/LandUnitType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/ScenarioTitle.h"
#include "state/SideType.h"

class Admiral;
class GameHeader;
class HexGrid;
class IHud;
class IMapBoxesView;
class IMapView;
class LandBattle;
class LandForce;
class LandForceGroup;
class LandUnit;
class LandUnitGroup;
class Leader;
class LogEvent;
class LogEventManager;
class Nation;
class NavalBattle;
class NavalForce;
class NavalForceGroup;
enum class SeaAreaName;
class NavalUnit;
class NavalUnitGroup;
class Scenario;

// Starting or loading a game replaces every model object; the views and the HUD belong to
// their scenes and are only referred to.
class GameData : public std::enable_shared_from_this<GameData> {
 public:
  GameData();
  ~GameData();
  // The game-state object, created on first use.
  static const std::shared_ptr<GameData>& Instance();
  // Forgets the object, so that the next use starts from scratch (tests).
  static void ResetForTests();

  // Lifecycle. InitGameData empties every container of the game, its sequence and queue, and the
  // per-game state kept outside it (the loss and forced-march channels, the force caches), so
  // that nothing of one game reaches the next.
  void InitGameData();
  void NewGame(std::shared_ptr<Scenario> newScenario);
  void NewGame(ScenarioTitle scenarioName);
  bool LoadSavedGame_1P(int slotNumber);
  bool LoadTutorial(ScenarioTitle title);
  // True as soon as the download is requested; the game is read when it arrives, and onLoaded
  // learns then whether it could be (a failed read leaves the state as InitGameData does).
  bool LoadSavedGame_Online(std::shared_ptr<GameHeader> header, std::function<void(bool)> onLoaded = {});
  void InitMapElements();
  void SetUpScenario(const std::shared_ptr<Scenario>& setUpScenario);
  // Runs the sequence of a new game from its start, or resumes a loaded one.
  void OnBeginGame();
  void Save(bool updateAppVersion);
  void SaveOnlineGameLocally();
  // Shortens the event log to the entries a save keeps.
  void Pruin();
  // The <Logs> element: every entry to be saved, then the temporary messages; the last child of
  // the saved game and the journal's undo snapshot.
  std::string GetLogsXML() const;
  // Reads a <Logs> element into the journal; any other element is ignored.
  void ParseEventLog(const pugi::xml_node& element);

  // The saved-game document and its reader (GameDataDocument.cpp). A document comes from outside
  // (a file, or the other player's device), and is checked whole before anything of the game in
  // memory is cleared: one that is no XML, has another root, holds more than the budget below,
  // has no scenario or a section before it (other than <GameHeader>, <AI> and <Captured>), or a
  // battle, or a force or fleet in a battle, on a place its scenario's map lacks, is refused with
  // a log line and leaves the game in memory as it was; LoadXML then answers false. A force or
  // fleet outside any battle on such a place is refused alone.
  static constexpr int MAXDOCUMENTLANDUNITS = 20000;
  static constexpr int MAXDOCUMENTSHIPS = 5000;
  static constexpr int MAXDOCUMENTFORCES = 2000;
  // The most entries one list or dictionary of the root may bring.
  static constexpr int MAXROOTENTRIES = 2000;
  // More supply points than every unit of a game could draw from one source.
  static constexpr int MAXUSEDSUPPLYPOINTS = 99999;
  std::string ToXML(bool updateAppVersion) const;
  bool LoadXML(const pugi::xml_node& root);
  // Why the document cannot be loaded; none when it can. Changes nothing.
  static std::optional<std::string> CheckDocument(const pugi::xml_node& root);
  // Reads the document text in place of the game state, once it is known to load.
  bool LoadXMLText(const std::string& text);
  // The root's attributes: losses, leaders and admirals out of play, saved production points,
  // the production die, the nickname and the version.
  void ParseGameData(const pugi::xml_node& root);
  // The section readers: each acts on an element of its own name only and answers whether it was
  // its own; ParseScenario also answers false for a <Scenario> it could not read.
  bool ParseAI(const pugi::xml_node& node);
  bool ParseScenario(const pugi::xml_node& node);
  bool ParseGameSequence(const pugi::xml_node& node);
  bool ParseHexgrid(const pugi::xml_node& node);
  bool ParseForce(const pugi::xml_node& node);
  bool ParseNavalForce(const pugi::xml_node& node);
  bool ParseLandBattle(const pugi::xml_node& node);
  bool ParseNavalBattle(const pugi::xml_node& node);
  // The computer opponent's tables; the land forces must have been read before.
  bool ParseAIState(const pugi::xml_node& node);
  // The root's records of the turn under way, read once the tables they name are: the battles being
  // fought and the points the limited supply sources have given.
  void ReadRecordsOfTheTurn(const pugi::xml_node& root);
  // The section writers; each month writer gives an empty text without months.
  std::string GetLandForcePoolXML() const;
  std::string GetNavalForcePoolXML() const;
  std::string GetDynamicLandReinforcementXML() const;
  std::string GetDynamicNavalReinforcementXML() const;
  std::string GetNavalBattlesXML() const;
  // The <Nations> section: every nation in play, in registry order; and its reader, which acts
  // on a <Nations> element only.
  std::string GetNationsXML() const;
  void ParseNation(const pugi::xml_node& node);
  // The <LandForces> section, also the land-force undo snapshot: every force holding units, in
  // registry order.
  std::string GetLandForcesXML() const;
  void AppendLandForcesXML(std::string& text) const;

  // The map model: the map view's when there is one, else a grid kept for the scenario.
  std::shared_ptr<HexGrid> GetMap();
  std::shared_ptr<HexGrid> map() { return GetMap(); }
  std::shared_ptr<IMapView> mapView();
  std::shared_ptr<IMapBoxesView> portsView();
  std::shared_ptr<IMapBoxesView> seaAreasView();
  // The registered HUD, else one that does nothing.
  std::shared_ptr<IHud> hud();
  void SetHUD(std::shared_ptr<IHud> hudManager) { _HUDManager = hudManager; }

  // The game's sequence; without one, one stored empty sequence (no table, nothing queued), so
  // that what a caller sets on it is not lost between calls.
  std::shared_ptr<::GameSequence> GameSequence() const;
  // The rulebook's scenario is being shown.
  bool IsHelpGame() const;
  const std::vector<std::shared_ptr<Scenario>>& Scenarios() const { return _Scenarios; }
  std::shared_ptr<LogEventManager> logEventManager() const { return _LogEventManager; }
  void SetLogEventManager(std::shared_ptr<LogEventManager> manager) { _LogEventManager = std::move(manager); }

  // Simulation mode: the computer tries moves out; saving, log entries and new land battles
  // are suppressed. It survives InitGameData; SimulationScope ends it on every exit path.
  bool IsInSimulationMode() const { return isInSimulationMode; }
  void StartSimulationMode();
  void EndSimulationMode() { isInSimulationMode = false; }

  // Nations, in the order of their first request.
  const std::shared_ptr<Nation>& GetNation(NationType type);
  std::vector<std::shared_ptr<Nation>> AllNations() const;
  const tsl::ordered_map<NationType, std::shared_ptr<Nation>>& RegisteredNations() const { return _Nations; }

  // The land forces in play; empty forces only when asked for.
  LandForceGroup GetForces(bool keepEmptyForces) const;

  // The force registry (GameDataForces.cpp). Land and naval forces are numbered apart, each with
  // the lowest number no registered force holds (empty forces included); lists follow the order
  // forces were registered in.
  std::vector<int> GetForceNumbers() const;
  std::shared_ptr<LandForce> GetForce(int number) const;
  // The first non-empty force of that nickname; no name matches a force without one.
  std::shared_ptr<LandForce> GetForce(const std::optional<std::string>& nickName) const;
  void TakePictureOfForces();
  std::shared_ptr<LandForce> GetClonedForce(int number) const;
  // Drops from the force every leader already standing in a force in play, then registers it.
  // A number already in use is a caller's fault: it is logged and the force in place is kept.
  void AddForce(const std::shared_ptr<LandForce>& force);
  // Takes the force out of play and marks it a dummy.
  void RemoveForce(const std::shared_ptr<LandForce>& force);
  void RemoveAllForcesAndTheirUnits();
  int DetermineFirstFreeForceNumber() const;
  std::shared_ptr<LandForce> SetNewForceInPlay(const std::shared_ptr<LandForce>& force);
  std::shared_ptr<LandForce> SetNewForceInPlayInHex(const std::shared_ptr<LandForce>& force, int hexNumber);
  // Null is ignored.
  void RemoveForceFromPlay(const std::shared_ptr<LandForce>& force);
  void RetireForce(const std::shared_ptr<LandForce>& force) { RemoveForceFromPlay(force); }
  void RemoveForceFromPlayFromReload(const std::shared_ptr<LandForce>& force, bool /*reload*/) {
    RemoveForceFromPlay(force);
  }
  LandForceGroup LocatedForcesFromSideAtHexNumber(SideType side, int hexNumber);
  NavalForceGroup GetNavalForces(bool keepEmptyForces) const;
  std::vector<int> GetNavalForceNumbers() const;
  std::shared_ptr<NavalForce> GetNavalForce(int number) const;
  std::shared_ptr<NavalForce> GetNavalForce(const std::optional<std::string>& nickName) const;
  void AddNavalForce(const std::shared_ptr<NavalForce>& force);
  void RemoveNavalForce(const std::shared_ptr<NavalForce>& force);
  int DetermineFirstFreeNavalForceNumber() const;
  // Numbers and files the fleet; its ships count as built from then on.
  std::shared_ptr<NavalForce> SetNewNavalForceInPlay(const std::shared_ptr<NavalForce>& force);
  std::shared_ptr<NavalForce> SetNewNavalForceInPlayInHex(const std::shared_ptr<NavalForce>& force, int hexNumber);
  std::shared_ptr<NavalForce> SetNewNavalForceInPlayAtSea(const std::shared_ptr<NavalForce>& force, SeaAreaName name);
  void RemoveNavalForceFromPlay(const std::shared_ptr<NavalForce>& force);
  void RetireNavalForce(const std::shared_ptr<NavalForce>& force) { RemoveNavalForceFromPlay(force); }
  void RemoveNavalForceFromPlayFromReload(const std::shared_ptr<NavalForce>& force, bool /*reload*/) {
    RemoveNavalForceFromPlay(force);
  }
  // The registered land forces on the hex, empty ones included, in registry order: the index the
  // rules use instead of scanning every force.
  const std::vector<std::shared_ptr<LandForce>>& RegisteredForcesAtHex(int hex);
  // The flat part of that index, by hex number (forces_by_hex::Table).
  std::span<const std::vector<std::shared_ptr<LandForce>>> RegisteredForcesByHexNumber();
  // Keeps the index in step when a force's hex is written.
  void OnForceHexChanged(const LandForce& force, int oldHex);

  // Land losses and the land force pool: losses and pool entries wait in the temporary tables
  // until ApplyTempLossAndForcePool commits them.
  // "AU,I" for Austrian infantry.
  static std::string LandUnitLossKey(NationType nationType, LandUnitType unitType);
  int GetLandLosses(NationType nationType, LandUnitType unitType) const;
  void AddLandLoss(NationType nationType, LandUnitType unitType, int quantity);
  // A replacement arrived: the committed count goes down, and a count below 1 leaves the table.
  void RemoveLandLoss(NationType nationType, LandUnitType unitType, int quantity);
  void AddToForcePool(const std::shared_ptr<LandUnit>& unit);
  void AddToForcePool(const std::shared_ptr<NavalUnit>& unit);
  void ApplyTempLossAndForcePool();
  // A new group of clones of the pool's units, in display order.
  std::shared_ptr<LandUnitGroup> LandForcePool() const;
  std::shared_ptr<NavalUnitGroup> NavalForcePool() const;
  // Removes the last unit of the pool similar to a new leader of that name.
  void RemoveFromForcePool(LeaderName name);
  // Prisoners and leaders' fates; each object, resp. name, is recorded once.
  void CaptureLandUnit(const std::shared_ptr<LandUnit>& unit);
  void InjureLeader(LeaderName name, int months);
  void KillLeader(LeaderName name);

  // The rest of the records (GameDataRecords.cpp): removal from the committed pools only, so
  // that a unit still waiting in a temporary pool stays there until it is committed.
  void RemoveFromForcePool(const std::shared_ptr<LandUnit>& unit);
  void RemoveFromForcePool(const std::shared_ptr<LandUnitGroup>& units);
  void RemoveFromForcePool(const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate);
  void RemoveFromForcePool(const std::shared_ptr<NavalUnit>& unit);
  void RemoveFromForcePool(const std::shared_ptr<NavalUnitGroup>& units);
  // Readies the pools for production: the committed land pool and the waiting ships are cleaned.
  void CleanForcePool();
  // Units the rules schedule for a later month. A month stays in the table once added; a new
  // month stores the caller's very group, so that units added to it later arrive too.
  std::shared_ptr<LandUnitGroup> DynamicLandReinforcement(const YearMonth& ym) const;
  std::shared_ptr<NavalUnitGroup> DynamicNavalReinforcement(const YearMonth& ym) const;
  // The units of every month from the current one on, month after month in table order.
  std::shared_ptr<LandUnitGroup> DynamicLandReinforcementToCome() const;
  void AddDynamicLandReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units);
  void AddDynamicNavalReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units);
  void RemoveLandDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units);
  void RemoveLandDynamicReinforcement(const YearMonth& ym, SideType side);
  void RemoveLandDynamicReinforcement(const YearMonth& ym,
                                      const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate);
  void RemoveNavalDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units);
  void RemoveNavalDynamicReinforcement(const YearMonth& ym, SideType side);
  void RemoveNavalDynamicReinforcement(const YearMonth& ym,
                                       const std::function<bool(const std::shared_ptr<NavalUnit>&)>& predicate);
  // Production kept for later: 0 points with add change nothing, 0 without add reset the key;
  // the cap is the scenario's for the key.
  int SavedProductionPoints(NationType nationType, ProductionCityType productionType) const;
  void SaveProduction(std::pair<NationType, ProductionCityType> key, int pts, bool add, bool checkMaximumStorage);
  void ConsumeSavedProduction(std::pair<NationType, ProductionCityType> key, int pts);

  // Leaders and admirals out of play, and the prisoners (GameDataLeaders.cpp).
  void RemoveInjuredLeader(LeaderName name);
  // One month of healing for every injured leader; a leader at 0 months stays in the table.
  void HeaLLeaders();
  // New counters, one per record: the injured with their months, the killed with status Killed.
  std::vector<std::shared_ptr<Leader>> InjuredLeaders() const;
  bool IsLeaderKilled(LeaderName name) const;
  std::vector<std::shared_ptr<Leader>> KilledLeaders() const;
  // The first leader, in unit order, of each force in play that holds one.
  std::vector<std::shared_ptr<Leader>> AllLeadersOnMap() const;
  // On the map, killed, injured (however long ago), a prisoner, in the committed pool, or among
  // the dynamic reinforcements still to come, asked in that order.
  bool HasLeaderEverBeenOnPlay(LeaderName leaderName) const;
  // The leader objects among the prisoners, each marked Captured on the way.
  std::vector<std::shared_ptr<Leader>> CapturedLeaders() const;
  // Matching units of the forces in play, the prisoners, the committed pool (clones) and the
  // reinforcements to come, in that order.
  std::shared_ptr<LandUnitGroup> GetLandUnitsEverywhere(
      const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate) const;
  void CaptureLandUnits(const std::shared_ptr<LandUnitGroup>& units);
  // The prisoners' group itself.
  std::shared_ptr<LandUnitGroup> GetCapturedLandUnits() const { return capturedLandUnits; }
  std::shared_ptr<LandUnitGroup> GetCapturedLandUnits(
      const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate) const;
  // Releases a prisoner; with backToForcePool, into the committed pool when its kind and the
  // scenario allow it. A freed leader's status is None again.
  void FreeLandUnit(const std::shared_ptr<LandUnit>& unit, bool backToForcePool);
  void FreeLeader(LeaderName name, bool backToForcePool);
  std::shared_ptr<LandUnitGroup> FreeLandUnits(const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate,
                                               bool backToForcePool);
  // The <Captured> element.
  std::string GetCapturedLandUnitsXML() const;
  void InjureAdmiral(AdmiralName name, int months);
  void RemoveInjuredAdmiral(AdmiralName name);
  void HealAdmirals();
  std::vector<std::shared_ptr<Admiral>> InjuredAdmirals() const;
  void KillAdmiral(AdmiralName name);
  bool IsAdmiralKilled(AdmiralName name) const;
  std::vector<std::shared_ptr<Admiral>> KilledAdmirals() const;
  void CaptureAdmiral(AdmiralName name);
  // New counters, one per captured name, with status Captured.
  std::vector<std::shared_ptr<Admiral>> CapturedAdmirals() const;
  // The first admiral of that name in the fleets in play; null when none.
  std::shared_ptr<Admiral> FindAdmiral(AdmiralName leaderName) const;
  // The first admiral of each fleet in play that holds one.
  std::vector<std::shared_ptr<Admiral>> AllAdmiralsOnMap() const;

  // Undo snapshots (GameDataSnapshots.cpp). Each list holds the state when it was last emptied
  // and recorded, then one entry per accepted action; the last entry is the current state.
  void RecordForceSnapshot();
  void RecordNavalForceSnapshot();
  void RecordLogsSnapshot();
  void RecordLandForcePoolSnapshot();
  void RecordLandBattlesSnapshot();
  void EmptyForceSnapshots() { _ForcesSnapshots.clear(); }
  void EmptyNavalForceSnapshots() { _NavalForcesSnapshots.clear(); }
  void EmptyLogsSnapshots() { _LogsSnapshots.clear(); }
  void EmptyLandForcePoolSnapshots() { _LandForcePoolSnapshots.clear(); }
  void EmptyLandBattlesSnapshots() { _LandBattlesSnapshots.clear(); }
  void ClearLastForceSnapshot();
  void ClearLastNavalForceSnapshot();
  void ClearLastLogsSnapshot();
  void ClearLastLandForcePoolSnapshot();
  void ClearLastLandBattlesSnapshot();
  // Back to the first entry, which is then recorded again as the only one.
  void RestoreForcesFromFirstSnapshot();
  void RestoreNavalForcesFromFirstSnapshot();
  void RestoreLogsFromFirstSnapshot();
  void RestoreLandForcePoolFromFirstSnapshot();
  void RestoreLandBattlesFromFirstSnapshot();
  // Back to the entry before the last, which is dropped; with fewer than three entries, back to
  // the first.
  void RestoreForcesFromLastSnapshot();
  void RestoreNavalForcesFromLastSnapshot();
  void RestoreLogsFromLastSnapshot();
  void RestoreLandForcePoolFromLastSnapshot();
  void RestoreLandBattlesFromLastSnapshot();
  int forceSnapshotsCount() const { return int(_ForcesSnapshots.size()); }
  int navalForceSnapshotsCount() const { return int(_NavalForcesSnapshots.size()); }
  int logsSnapshotsCount() const { return int(_LogsSnapshots.size()); }
  int landForcePoolSnapshotsCount() const { return int(_LandForcePoolSnapshots.size()); }
  int landBattlesSnapshotsCount() const { return int(_LandBattlesSnapshots.size()); }
  // The <NavalForces> section, also the naval undo snapshot: every fleet holding units.
  std::string GetNavalForcesXML() const;
  // The <LandBattles> section, also the battles' undo snapshot: every battle of the table.
  std::string GetLandBattlesXML() const;
  // Read a section text with the saved game's readers; the forces enter play with fresh numbers.
  // False, with a log line and nothing changed, when the text is no such section.
  bool LoadLandForcesFromXML(const std::string& xml);
  bool LoadNavalForcesFromXML(const std::string& xml);
  bool LoadLandBattlesFromXML(const std::string& xml);
  // The saved sections of the prisoners, the force pools and the dynamic reinforcements
  // (GameDataXMLSections.cpp): each acts on an element of its own name only and answers whether
  // the element was its own. A pool read replaces the game's; a month's units join those already
  // scheduled for it. A saved game comes from outside: the dynamic-reinforcement elements read
  // since the game was last emptied are at most MAXDYNAMICREINFORCEMENTELEMENTS.
  static constexpr int MAXDYNAMICREINFORCEMENTELEMENTS = 400;
  bool ParseCaptured(const pugi::xml_node& node);
  bool ParseLandForcePool(const pugi::xml_node& node);
  bool ParseNavalForcePool(const pugi::xml_node& node);
  bool ParseDynamicLandReinforcement(const pugi::xml_node& node);
  bool ParseDynamicNavalReinforcement(const pugi::xml_node& node);
  // Appends the entries of a <Logs> text to the journal, keeping their dates.
  bool LoadLogsFromXML(const std::string& xml);
  // Puts a country object in the registry in place of the one of its type (set-ups and tests).
  void SetNation(const std::shared_ptr<Nation>& nation);

  // Players and sides.
  std::shared_ptr<::GameHeader> GameHeader() const;
  void SetGameHeader(std::shared_ptr<::GameHeader> gameHeader);
  // A game header exists and its game type is Online.
  bool IsMultiPlayerGame() const;
  // The scenario's game type is SoloAI; false without a scenario.
  bool IsAIGame() const;
  SideType AISide() const;
  SideType SidePlayedByHumanPlayerOnThisDevice() const;
  // The side at that position of the scenario's sides; None outside it or without scenario.
  SideType GetSide(int order) const;
  // The side of that nation once its nation object exists; None before.
  SideType GetSide(NationType type) const;
  // Players (GameDataPlayers.cpp).
  bool IsSidePlayedByHuman(SideType side) const;
  bool IsSidePlayedByComputer(SideType side) const;
  SideType OppositeSideToTheHumanPlayerOnThisDevice() const;
  // This device may only look at the game.
  bool ReadOnlyMode() const;
  // Whether the piece is shown with its full information on this device.
  bool IsFriendlyDisplay(const LandForce& force) const;
  bool IsFriendlyDisplay(const LandUnit& unit) const;
  bool IsFriendlyDisplay(const NavalForce& force) const;
  bool IsFriendlyDisplay(const NavalUnit& unit) const;

  std::optional<std::string> nickName;
  tsl::ordered_map<int, std::shared_ptr<LandForce>> _Forces;
  tsl::ordered_map<int, std::shared_ptr<LandForce>> _ClonedForcesPicture;
  tsl::ordered_map<int, std::shared_ptr<NavalForce>> _NavalForces;
  tsl::ordered_map<int, std::shared_ptr<NavalForce>> _ClonedNavalForcesPicture;
  std::vector<std::string> _ForcesSnapshots;
  // Scratch space of RecordForceSnapshot; its capacity is what is kept.
  std::string _ForceSnapshotBuffer;
  std::vector<std::shared_ptr<LandUnitGroup>> _LandForcePoolSnapshots;
  std::vector<std::string> _NavalForcesSnapshots;
  std::vector<std::string> _LandBattlesSnapshots;
  // The log's entries themselves, without the temporary messages, which an undo leaves alone.
  std::vector<std::vector<std::shared_ptr<LogEvent>>> _LogsSnapshots;
  std::shared_ptr<Scenario> scenario;
  std::shared_ptr<::GameSequence> gameSequence;
  tsl::ordered_map<int, std::shared_ptr<LandBattle>> landBattles;
  tsl::ordered_map<int, std::shared_ptr<NavalBattle>> navalBattles;
  std::shared_ptr<NavalBattle> currentNavalBattle;
  std::shared_ptr<LandBattle> currentLandBattle;
  // Land losses by loss key, committed and not yet committed.
  std::map<std::string, int> landUnitsLost;
  std::map<std::string, int> landUnitsLostTemp;
  std::shared_ptr<LandUnitGroup> capturedLandUnits;
  // Injured leaders with the months of injury left, and the killed leaders.
  std::map<LeaderName, int> injuredLeaders;
  std::vector<LeaderName> killedLeaders;
  std::map<AdmiralName, int> injuredAdmirals;
  std::vector<AdmiralName> killedAdmirals;
  std::vector<AdmiralName> capturedAdmirals;
  // Units scheduled by the rules, by month, in the order the months were first added.
  std::vector<std::pair<YearMonth, std::shared_ptr<LandUnitGroup>>> dynamicLandReinforcements;
  std::vector<std::pair<YearMonth, std::shared_ptr<NavalUnitGroup>>> dynamicNavalReinforcements;
  std::shared_ptr<LandUnitGroup> landForcePool;
  std::shared_ptr<LandUnitGroup> landForcePoolTemp;
  std::shared_ptr<NavalUnitGroup> navalForcePool;
  std::shared_ptr<NavalUnitGroup> navalForcePoolTemp;
  // Production points kept for later, by nation and kind of production city.
  std::map<std::pair<NationType, ProductionCityType>, int> savedProductionPoints;
  bool isInSimulationMode = false;
  // The version written in the loaded document; "0.0" until one is read.
  std::string gameDataVersion = "0.0";
  // The solo save slot; 0 when none, -1 for a tutorial position.
  int saveSlot1P = 0;

  // The first leader of that name in the forces in play, registry order; null when none.
  std::shared_ptr<Leader> LeaderOnMap(LeaderName name) const;

 private:
  // What refers into the land forces or the fleets is let go or pointed at the restored ones, and
  // the counters are built again.
  void AfterLandForcesRestored();
  void AfterNavalForcesRestored();
  // The first entry, or the one before the last, of a list put back (GameDataSnapshots.cpp).
  void RestoreForcesFromSnapshot(std::size_t index, bool fromFirst);
  void RestoreNavalForcesFromSnapshot(std::size_t index, bool fromFirst);
  void RestoreLandBattlesFromSnapshot(std::size_t index, bool fromFirst);

  std::shared_ptr<LogEventManager> _LogEventManager;
  std::weak_ptr<IMapView> _Map;
  std::weak_ptr<IMapBoxesView> _PortsView;
  std::weak_ptr<IMapBoxesView> _SeaAreasView;
  std::weak_ptr<IHud> _HUDManager;
  std::vector<std::shared_ptr<Scenario>> _Scenarios;
  tsl::ordered_map<NationType, std::shared_ptr<Nation>> _Nations;
  std::shared_ptr<HexGrid> _BackUpMap;
  // The variant _BackUpMap was built as (the grid itself says MapEurope for every variant).
  MapType _BackUpMapType = MapType::Undefined;
  int _DynamicReinforcementElementsRead = 0;
  // The land forces of the document being read, in its order: the computer's tables name them so.
  std::vector<std::shared_ptr<LandForce>> _LandForcesRead;
  mutable std::shared_ptr<::GameSequence> _EmptySequence;

  // The land forces by hex. Each registered force has a registration rank, and a hex's list is
  // kept in rank order; the index is rebuilt when the registry was changed behind its back.
  void RebuildForceIndex();
  void IndexForce(const std::shared_ptr<LandForce>& force, int hex);
  void UnindexForce(const LandForce* force, int hex);
  // The list of a hex: by hex number in a flat array for the numbers of a map, in the table beyond.
  std::vector<std::shared_ptr<LandForce>>& ForcesAtHexForIndex(int hex);
  // Hex numbers below this are kept in the flat array; the maps' numbers stay far below it.
  static constexpr int kFlatForceHexes = 1 << 15;
  std::vector<std::vector<std::shared_ptr<LandForce>>> _ForcesByHexNumber;
  std::unordered_map<int, std::vector<std::shared_ptr<LandForce>>> _ForcesByHex;
  std::unordered_map<const LandForce*, long long> _ForceRanks;
  long long _NextForceRank = 0;
  std::size_t _IndexedForces = 0;
};

// Keeps simulation mode on for one scope, and switches it off however the scope is left.
class SimulationScope {
 public:
  SimulationScope();
  ~SimulationScope();
  SimulationScope(const SimulationScope&) = delete;
  SimulationScope& operator=(const SimulationScope&) = delete;
};
