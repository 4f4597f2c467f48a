// The scenario's identity, dates and sides, its saved data, event flags and dice: what every family of hooks reads.
#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "infra/Watched.h"
#include "scenario/AIStrategy.h"
#include "scenario/Option.h"
#include "scenario/VictoryConditionType.h"
#include "state/GameType.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/ScenarioTitle.h"
#include "state/SideType.h"

class ForeignWar;
class Hedgehog;
class HexGrid;
class Reinforcement;
class VictoryCondition;
class Scenario;

// What every scenario holds and every family of its hooks may read: identity, dates, sides, the
// per-game data saved with it, the event flags and the dice of the half-turn.
class ScenarioCore {
 public:
  virtual ~ScenarioCore() = default;

  // Event-flag keys of the diplomacy screen, set to "1" when the player attempts an alignment or
  // an expeditionary force this turn.
  static constexpr std::string_view ALLIANCE_ATTEMPTED = "ALLIANCE_ATTEMPTED";
  static constexpr std::string_view EXPFORCE_ATTEMPTED = "EXPFORCE_ATTEMPTED";
  // Prefixes of the per-nation flags, followed by the nation's name.
  static constexpr std::string_view GCG_CONQUERED = "CONQUERED_";
  static constexpr std::string_view GCG_INVASION = "INVASION_";
  static constexpr std::string_view GCG_ANNEXED = "ANNEXED_";
  // The cached alliance modifier while it is not computed.
  static constexpr int ALLIANCE_NOCACHE = -999;

  // Identity, dates and texts.
  // The localised "Scenario_" + the title's name.
  static std::string DisplayTitle(ScenarioTitle title);
  virtual std::string History() const;
  // Empty when the scenario has no notes (the notes button is shown only with text).
  virtual std::string Notes() const;
  virtual int StartMonth() const { return startMonth; }
  virtual int EndMonth() const { return endMonth; }
  virtual int StartYear() const { return startYear; }
  virtual int EndYear() const { return endYear; }
  // The sides in set-up order; the first plays the 1xxx segments.
  virtual std::vector<SideType> Sides() const { return {SideType::ProFrench, SideType::AntiFrench}; }
  // True shows the flag of SpecificControlFlag on the side's city control markers.
  virtual bool UseSpecificControlFlag(SideType) const { return false; }
  virtual NationType SpecificControlFlag(SideType) const { return NationType::Undefined; }
  virtual bool IsCompatibleWithGameType(GameType type) const {
    return type == GameType::Solo || type == GameType::Online;
  }
  virtual bool MayPlayerPicksSide(SideType side) const { return side != SideType::None; }
  virtual std::string DisplayTitle() const { return DisplayTitle(title); }
  // A warning about the computer opponent's play, shown by the game-mode window.
  virtual std::string AIDisclaimer() const { return ""; }
  // Makes this the current scenario of the game state and rebuilds the victory conditions,
  // which are not saved.
  virtual void Reload() = 0;
  // The map scene's play list for the side played on the device.
  virtual std::vector<std::string> MusicPlayList(SideType side) const;

  // Sides, the computer side and the calendar.
  // The side at that position of Sides; None outside the list.
  SideType Side(int order) const;
  void AssignAISide(SideType side) { aiSide = side; }
  std::vector<AIStrategy>& AIStrategies() { return aiStrategies; }
  // StartYear and StartMonth as decimal text.
  std::string Year() const { return std::to_string(StartYear()); }
  std::string MonthNumber() const { return std::to_string(StartMonth()); }
  // "Jan 1805 - Dec 1815", the months in their localised short names.
  std::string StartEndYearMonth() const;
  // The turn of the last month of play, counted from 1 at the start; it reads the end fields,
  // not the end hooks.
  int AbsoluteTurnEnd() const { return (endYear - StartYear()) * 12 + endMonth - StartMonth() + 1; }
  // The calendar month and year of an absolute turn (1 is the start month).
  int AbsoluteMonth(int absoluteTurn) const;
  int AbsoluteYear(int absoluteTurn) const;
  // Whether the scenario is of those kinds; false for none.
  static bool IsHistorical(const ScenarioCore* scenario);
  static bool IsTutorial(const ScenarioCore* scenario);

  // Event flags of nations: "CONQUERED_", "INVASION_" or "ANNEXED_" and the nation's name.
  static std::string ConqueredKey(NationType nationType);
  static std::string InvasionKey(NationType nationType);
  static std::string AnnexedKey(NationType nationType);
  // The first war of that type in `foreignWars`, or null; defined with the wars in scenarios/ForeignWarRules.cpp.
  std::shared_ptr<::ForeignWar> ForeignWar(ForeignWarType type) const;
  // How many times the major power was conquered; 0 without a readable flag.
  int NbTimesMPConqered(NationType nationType) const;
  // The number an event flag holds: a whole number from 0 to 1,000. A missing flag reads 0; any
  // other text (not a number, out of range) reads 0 with a line in the technical log.
  int EventValue(std::string_view key) const;
  bool HasEvent(std::string_view key) const;

  bool IsOptionPlayed(OptionType type) const { return options.contains(type); }
  // The saved <Scenario> element with its children, every value escaped (scenarios/ScenarioXML.cpp).
  virtual std::string ToXML() const = 0;

  // The dice of this half-turn: 0 when not rolled.
  void SetSiegeDieRoll(int hex, int dieRoll) { siegeDieRolls[hex] = dieRoll; }
  int GetSiegeDieRoll(int hex) const;
  void SetAttritionGlobalDieRoll(int dieRoll) { attritionGlobalDieRoll = dieRoll; }
  int GetAttritionGlobalDieRoll() const { return attritionGlobalDieRoll; }
  void SetAttritionLocalDieRoll(NationType nationType, int mapArea, int dieRoll) {
    attritionLocalDieRolls[{nationType, mapArea}] = dieRoll;
  }
  int GetAttritionLocalDieRoll(NationType nationType, int mapArea) const;
  void ResetAttritionDieRoll();
  void ResetSiegeDieRoll() { siegeDieRolls.clear(); }

  int startYear = 1805;
  int startMonth = 1;
  int endYear = 1815;
  int endMonth = 12;
  // The map variant handed to the map factory: 0 Europe, 1 with Egypt, 2 with the world.
  int map = 0;
  ScenarioTitle title = ScenarioTitle::Help;
  // Localisation keys of the historical introduction and of the designer's notes.
  std::optional<std::string> history;
  std::optional<std::string> notes;
  // Picture keys of the scenario lists and of the loading screen.
  std::string imageName;
  std::string loadingImageName;
  GameType gameType = GameType::Solo;
  // The side played by the computer; None for no computer opponent.
  SideType aiSide = SideType::None;
  std::vector<AIStrategy> aiStrategies;
  // The computer divides its search radii, counted in hexes, by it.
  int baseHexMP = 1;
  // No real game behind it (the rulebook's scenario).
  bool isDummy = false;
  bool lastTurnCleanUpDone = false;
  // The condition that ended the game at once, if any.
  VictoryConditionType immediateVictoryConditionType = VictoryConditionType::None;
  std::vector<std::shared_ptr<VictoryCondition>> victoryConditions;
  std::vector<std::shared_ptr<Reinforcement>> reinforcements;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> options;
  bool optionsAtRandom = false;
  // One entry per side of Sides once built.
  tsl::ordered_map<SideType, int> allianceVP;
  // 0 while the alliance roll's 0 and 7 events have not occurred.
  int allianceZero = 0;
  int allianceSeven = 0;
  // The alliance-roll window; a scenario class sets its own.
  int allianceRollStart_Year = 1805;
  int allianceRollStart_Month = 1;
  int allianceRollEnd_Year = 1815;
  int allianceRollEnd_Month = 12;
  // A memo of AllianceDRMUnlimited, which a question may fill.
  mutable int allianceDRMUnlimitedCache = ALLIANCE_NOCACHE;
  // The wars off the map, in the order their month's steps run.
  std::vector<std::shared_ptr<::ForeignWar>> foreignWars;
  int attritionGlobalDieRoll = 0;
  struct NationAreaHash {
    std::size_t operator()(const std::pair<NationType, int>& key) const noexcept {
      return std::hash<long long>()((static_cast<long long>(key.first) << 32) ^ key.second);
    }
  };
  // By nation and map area.
  tsl::ordered_map<std::pair<NationType, int>, int, NationAreaHash> attritionLocalDieRolls;
  // By besieged hex.
  tsl::ordered_map<int, int> siegeDieRolls;
  // Scenario event flags, saved with the scenario; some nations' alignment reads them.
  WatchedTable<tsl::ordered_map<std::string, std::string>> events;
  // Caches of the scenario classes' AICityValue, by hex, grabbing side and siege, and Hedgehogs.
  std::map<std::tuple<int, SideType, bool>, int> aiCityValueCache;
  std::optional<std::vector<std::shared_ptr<Hedgehog>>> hedgehogCache;
  // The hexes of Gibraltar and Malta on the map they were looked up on (names do not change
  // during a game, ownership questions are frequent).
  struct DefaultOwnedPlaces {
    std::weak_ptr<const HexGrid> grid;
    std::vector<int> hexes;
  };
  mutable DefaultOwnedPlaces defaultOwnedPlaces;
};
