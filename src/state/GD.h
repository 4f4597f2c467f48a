// The static facade through which every subsystem reaches the game state.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/AdmiralName.h"
#include "state/LandUnitType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/ScenarioTitle.h"
#include "state/SideType.h"

class Admiral;
class GameData;
class GameHeader;
class GameSequence;
class HexGrid;
class IHud;
class IMapView;
class LandBattle;
class LandForce;
class LandForceGroup;
class LandUnit;
class LandUnitGroup;
class Leader;
class LogEvent;
class LogEventManager;
class MessageLogEvent;
class Nation;
class NavalBattle;
class NavalForce;
class NavalForceGroup;
class NavalUnit;
class NavalUnitGroup;
enum class SeaAreaName;
class SavedGameSummary;
class Scenario;
struct YearMonth;

class GD {
 public:
  // The game-state object itself: asked inside nearly every loop of the rules, so no copy is made.
  static const std::shared_ptr<GameData>& shared();
  static void Clear();
  static std::shared_ptr<Scenario> scenario();
  // The same scenario observed, without sharing it: for identity tests and hot reads that cannot
  // replace it.
  static Scenario* CurrentScenario();
  // Makes the scenario the game's current scenario (what a scenario's Reload does).
  static void SetScenario(std::shared_ptr<Scenario> scenario);
  static std::shared_ptr<HexGrid> map();
  static std::shared_ptr<IMapView> mapView();
  static std::shared_ptr<IHud> hud();
  static std::shared_ptr<::GameSequence> GameSequence();
  // The registry's own pointer: the registry keeps its nations in place until the game is cleared.
  static const std::shared_ptr<Nation>& GetNation(NationType type);
  static std::vector<std::shared_ptr<Nation>> AllNations();
  static SideType GetSide(int order);
  static std::string GameDataVersion();

  // Lifecycle.
  static void NewGame(std::shared_ptr<Scenario> scenario);
  static void NewGame(ScenarioTitle scenarioName);
  // False, with the game in memory left as it was, when the slot's save cannot be loaded.
  static bool LoadGame(int slot);
  static bool LoadTutorial(ScenarioTitle title);
  // Asks for the online game's document; onLoaded learns whether it could be read (a document
  // that cannot be leaves the game in memory as it was).
  static bool LoadGame_Online(std::shared_ptr<::GameHeader> header, std::function<void(bool)> onLoaded = {});
  // Runs a new game's sequence, or resumes a loaded one's, once the game has begun.
  static void OnBeginGame();
  // Names the current game and saves it.
  static void AddNickNameInGame(const std::string& nickName);
  // Loads the summary's solo save, gives it the summary's nickname and saves it with the version
  // it was written with; a save that does not load is left as it is (false).
  static bool AddNickName(const SavedGameSummary& summary);
  // Saves the game with the application's version.
  static void Save();

  // Players and sides.
  static SideType SidePlayedByHumanPlayerOnThisDevice();
  static SideType AISide();
  static bool IsAIGame();
  static bool IsMultiPlayerGame();
  static std::shared_ptr<::GameHeader> GameHeader();
  static void SetGameHeader(std::shared_ptr<::GameHeader> gameHeader);
  // The players' forwards (GameDataPlayers.cpp).
  static bool IsSidePlayedByHuman(SideType side);
  static bool IsSidePlayedByComputer(SideType side);
  static SideType OppositeSideToTheHumanPlayerOnThisDevice();
  static bool ReadOnlyMode();
  static SideType GetSide(NationType type);

  // Forces.
  static LandForceGroup GetForces(bool keepEmptyForces);
  // The registry itself, in registry order, empty forces included: for walks that must not copy it.
  static const tsl::ordered_map<int, std::shared_ptr<LandForce>>& RegisteredForces();
  // The nations built so far, in registry order: for walks that must not copy them.
  static const tsl::ordered_map<NationType, std::shared_ptr<Nation>>& RegisteredNations();
  // The registry's forwards (GameDataForces.cpp).
  static std::vector<int> GetForceNumbers();
  static std::shared_ptr<LandForce> GetForce(int number);
  static std::shared_ptr<LandForce> GetForce(const std::optional<std::string>& nickName);
  static void TakePictureOfForces();
  static std::shared_ptr<LandForce> GetClonedForce(int number);
  static int DetermineFirstFreeForceNumber();
  static std::shared_ptr<LandForce> SetNewForceInPlay(const std::shared_ptr<LandForce>& force);
  static std::shared_ptr<LandForce> SetNewForceInPlayInHex(const std::shared_ptr<LandForce>& force, int hexNumber);
  static void RemoveForceFromPlay(const std::shared_ptr<LandForce>& force);
  static void RetireForce(const std::shared_ptr<LandForce>& force);
  static void RemoveAllForcesAndTheirUnits();
  static LandForceGroup LocatedForcesFromSideAtHexNumber(SideType side, int hexNumber);
  // The registry's index of the forces in play by hex, kept in step by OnForceHexChanged.
  static const std::vector<std::shared_ptr<LandForce>>& RegisteredForcesAtHex(int hex);
  static void OnForceHexChanged(const LandForce& force, int oldHex);
  static NavalForceGroup GetNavalForces(bool keepEmptyForces);
  static std::vector<int> GetNavalForceNumbers();
  static std::shared_ptr<NavalForce> GetNavalForce(int number);
  static std::shared_ptr<NavalForce> SetNewNavalForceInPlay(const std::shared_ptr<NavalForce>& force);
  static std::shared_ptr<NavalForce> SetNewNavalForceInPlayInHex(const std::shared_ptr<NavalForce>& force,
                                                                 int hexNumber);
  static std::shared_ptr<NavalForce> SetNewNavalForceInPlayAtSea(const std::shared_ptr<NavalForce>& force,
                                                                 SeaAreaName name);
  static void RemoveNavalForceFromPlay(const std::shared_ptr<NavalForce>& force);

  // Land losses, the land force pool, prisoners and leaders' fates.
  static int GetLandLosses(NationType nationType, LandUnitType unitType);
  static void AddLandLoss(NationType nationType, LandUnitType unitType, int quantity);
  static void AddToForcePool(const std::shared_ptr<LandUnit>& unit);
  // A sunk ship is to be built again; every ship enters the temporary pool undamaged.
  static void AddToForcePool(const std::shared_ptr<NavalUnit>& unit);
  static void ApplyTempLossAndForcePool();
  static std::shared_ptr<LandUnitGroup> LandForcePool();
  static void RemoveFromForcePool(LeaderName name);
  static void CaptureLandUnit(const std::shared_ptr<LandUnit>& unit);
  static void InjureLeader(LeaderName name, int months);
  // One month of healing for every injured leader; a leader at 0 months stays in the table.
  static void HeaLLeaders();
  static void KillLeader(LeaderName name);
  // The first leader of that name in the non-empty land forces, in registry order; null when none.
  static std::shared_ptr<Leader> FindLeader(LeaderName leaderName);
  // Saved production: 0 for a key never saved; a consumption never leaves less than 0, and an
  // amount below 1 or an absent key changes nothing.
  static int SavedProductionPoints(NationType nationType, ProductionCityType productionType);
  static void ConsumeSavedProduction(std::pair<NationType, ProductionCityType> key, int pts);

  // The rest of the records (GDRecords.cpp); see GameData for what each keeps.
  using LandUnitPredicate = std::function<bool(const std::shared_ptr<LandUnit>&)>;
  using NavalUnitPredicate = std::function<bool(const std::shared_ptr<NavalUnit>&)>;
  static void RemoveLandLoss(NationType nationType, LandUnitType unitType, int quantity);
  // The pool itself; LandForcePool and NavalForcePool answer clones.
  static std::shared_ptr<LandUnitGroup> LandForcePoolUncloned();
  static std::shared_ptr<NavalUnitGroup> NavalForcePool();
  // A null group is ignored.
  static void AddToForcePool(const std::vector<std::shared_ptr<LandUnit>>& units);
  static void AddToForcePool(const std::shared_ptr<LandUnitGroup>& units);
  static void AddToForcePool(const std::vector<std::shared_ptr<NavalUnit>>& units);
  static void AddToForcePool(const std::shared_ptr<NavalUnitGroup>& units);
  static void RemoveFromForcePool(const std::shared_ptr<LandUnit>& unit);
  static void RemoveFromForcePool(const std::shared_ptr<LandUnitGroup>& units);
  static void RemoveFromForcePool(const std::vector<std::shared_ptr<LandUnit>>& units);
  static void RemoveFromForcePool(const LandUnitPredicate& predicate);
  static void RemoveFromForcePool(const std::shared_ptr<NavalUnit>& unit);
  static void RemoveFromForcePool(const std::shared_ptr<NavalUnitGroup>& units);
  static void RemoveFromForcePool(const std::vector<std::shared_ptr<NavalUnit>>& units);
  static void CleanForcePool();
  // The group of that month, or a new empty group that is not stored.
  static std::shared_ptr<LandUnitGroup> DynamicLandReinforcement(const YearMonth& ym);
  static std::shared_ptr<NavalUnitGroup> DynamicNavalReinforcement(const YearMonth& ym);
  static std::shared_ptr<LandUnitGroup> DynamicLandReinforcementToCome();
  static void AddDynamicLandReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units);
  static void AddDynamicNavalReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units);
  static void RemoveLandDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units);
  static void RemoveLandDynamicReinforcement(const YearMonth& ym, SideType side);
  static void RemoveLandDynamicReinforcement(const YearMonth& ym, const LandUnitPredicate& predicate);
  static void RemoveNavalDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units);
  static void RemoveNavalDynamicReinforcement(const YearMonth& ym, SideType side);
  static void RemoveNavalDynamicReinforcement(const YearMonth& ym, const NavalUnitPredicate& predicate);
  static void SaveProduction(std::pair<NationType, ProductionCityType> key, int pts, bool add,
                             bool checkMaximumStorage);
  static void RemoveInjuredLeader(LeaderName name);
  static std::vector<std::shared_ptr<Leader>> InjuredLeaders();
  static bool IsLeaderKilled(LeaderName name);
  static std::vector<std::shared_ptr<Leader>> KilledLeaders();
  static std::vector<std::shared_ptr<Leader>> AllLeadersOnMap();
  static bool HasLeaderEverBeenOnPlay(LeaderName leaderName);
  static std::vector<std::shared_ptr<Leader>> CapturedLeaders();
  static std::shared_ptr<LandUnitGroup> GetLandUnitsEverywhere(const LandUnitPredicate& predicate);
  static void CaptureLandUnits(const std::shared_ptr<LandUnitGroup>& units);
  // The prisoners' group itself; with a predicate, a new group of the matching prisoners.
  static std::shared_ptr<LandUnitGroup> GetCapturedLandUnits();
  static std::shared_ptr<LandUnitGroup> GetCapturedLandUnits(const LandUnitPredicate& predicate);
  static void FreeLandUnit(const std::shared_ptr<LandUnit>& unit, bool backToForcePool);
  static void FreeLeader(LeaderName name, bool backToForcePool);
  static std::shared_ptr<LandUnitGroup> FreeLandUnits(const LandUnitPredicate& predicate, bool backToForcePool);
  static void InjureAdmiral(AdmiralName name, int months);
  static void RemoveInjuredAdmiral(AdmiralName name);
  static void HealAdmirals();
  static std::vector<std::shared_ptr<Admiral>> InjuredAdmirals();
  static void KillAdmiral(AdmiralName name);
  static bool IsAdmiralKilled(AdmiralName name);
  static std::vector<std::shared_ptr<Admiral>> KilledAdmirals();
  static void CaptureAdmiral(AdmiralName name);
  static std::vector<std::shared_ptr<Admiral>> CapturedAdmirals();
  static std::shared_ptr<Admiral> FindAdmiral(AdmiralName leaderName);
  static std::vector<std::shared_ptr<Admiral>> AllAdmiralsOnMap();

  // Undo snapshots of the land forces, the fleets, the land battles, the log and the land pool
  // (GDRecords.cpp).
  static void RecordForceSnapshot();
  static void RecordNavalForceSnapshot();
  static void RecordLogsSnapshot();
  static void RecordLandForcePoolSnapshot();
  static void EmptyForceSnapshots();
  static void EmptyNavalForceSnapshots();
  static void EmptyLogsSnapshots();
  static void EmptyLandForcePoolSnapshots();
  static void ClearLastForceSnapshot();
  static void ClearLastNavalForceSnapshot();
  static void ClearLastLogsSnapshot();
  static void ClearLastLandForcePoolSnapshot();
  static void RestoreForcesFromFirstSnapshot();
  static void RestoreForcesFromLastSnapshot();
  static void RestoreNavalForcesFromFirstSnapshot();
  static void RestoreNavalForcesFromLastSnapshot();
  static void RestoreLogsFromFirstSnapshot();
  static void RestoreLogsFromLastSnapshot();
  static void RestoreLandForcePoolFromFirstSnapshot();
  static void RestoreLandForcePoolFromLastSnapshot();
  static void RecordLandBattlesSnapshot();
  static void EmptyLandBattlesSnapshots();
  static void ClearLastLandBattlesSnapshot();
  static void RestoreLandBattlesFromFirstSnapshot();
  static void RestoreLandBattlesFromLastSnapshot();

  // Battles in progress, by battle number.
  static const tsl::ordered_map<int, std::shared_ptr<LandBattle>>& landBattles();
  static const tsl::ordered_map<int, std::shared_ptr<NavalBattle>>& navalBattles();
  static std::shared_ptr<LandBattle> currentLandBattle();
  // The land battle a battle segment is handling now.
  static void SetCurrentLandBattle(std::shared_ptr<LandBattle> battle);
  static std::shared_ptr<NavalBattle> currentNavalBattle();
  // Null forgets the battle being worked on.
  static void SetCurrentNavalBattle(std::shared_ptr<NavalBattle> battle);
  // Enters the battle under its number, replacing a battle of the same number; in simulation
  // mode a battle of a new number is not entered.
  static void AddLandBattle(std::shared_ptr<LandBattle> battle);
  static void AddNavalBattle(std::shared_ptr<NavalBattle> battle);
  static std::shared_ptr<LandBattle> GetLandBattle(int number);
  static std::shared_ptr<NavalBattle> GetNavalBattle(int number);
  // The first land battle, in table order, attacking from or defending that hex.
  static std::shared_ptr<LandBattle> GetLandBattleByHex(int hex);
  static void DeleteLandBattle(int number);
  static void DeleteNavalBattle(int number);
  // Empty the table and forget the battle being resolved; no undo of moves survives it.
  static void ClearLandBattles();
  static void ClearNavalBattles();
  static void UpdateLandBattlesVictorySymbolOnMap();

  // The event log.
  static std::shared_ptr<LogEventManager> logEventManager();
  // Ignored in simulation mode; otherwise appended, stamped with the game's month and year.
  static void AddLogEvent(std::shared_ptr<LogEvent> logEvent);
  static void AddTempMessage(std::shared_ptr<MessageLogEvent> logEvent);
  static std::vector<std::shared_ptr<LogEvent>> GetLogEvents();
  static std::shared_ptr<LogEvent> GetLogEvent(int index);
  // The entries shown to a side, newest first; a surrendered online game adds the notice first.
  static std::vector<std::shared_ptr<LogEvent>> GetLogEventsForSide(SideType side);
  static std::shared_ptr<LogEvent> GetLogEventForSideAtIndex(SideType side, int index);

  // Simulation mode.
  static void StartSimulationMode();
  static void EndSimulationMode();
  static bool IsInSimulationMode();
};
