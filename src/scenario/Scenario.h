// The rules strategy object of a game: its identity, options and the hooks every rule consults.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Option.h"
#include "scenario/ScenarioTitle.h"
#include "state/GameType.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "units/LeaderName.h"

class CombatLandUnit;
class HexGrid;
class LandUnit;
class Leader;

// Scenario classes override the hooks; the base gives the default answers.
class Scenario : public std::enable_shared_from_this<Scenario> {
 public:
  virtual ~Scenario() = default;

  // A new scenario of that title; a plain Scenario for a title without a class of its own.
  static std::shared_ptr<Scenario> BuildScenario(ScenarioTitle name);
  // A new map model for the scenario's map variant.
  std::shared_ptr<HexGrid> Map() const;

  // Dates and sides.
  virtual int StartMonth() const { return startMonth; }
  virtual int StartYear() const { return startYear; }
  virtual int EndMonth() const { return endMonth; }
  virtual int EndYear() const { return endYear; }
  // The sides in set-up order.
  virtual std::vector<SideType> Sides() const { return {SideType::ProFrench, SideType::AntiFrench}; }
  // The side at that position of Sides; None outside the list.
  SideType Side(int order) const;
  virtual NationType MainNationType(SideType side) const {
    return side == SideType::ProFrench ? NationType::FR : NationType::EN;
  }

  // Set-up and lifecycle hooks, called by the game state in this order for a new game.
  virtual void InitAlignment() {}
  virtual void DefineVictoryConditions() {}
  virtual void SetUp(SideType) {}
  virtual void PostSetUp() {}
  // Makes this scenario the current scenario of the game state.
  virtual void Reload();
  virtual void UpdateAIStrategy() {}

  // Results: the localisation key of the victory level, and the winning side.
  virtual std::string Result() const { return ""; }
  virtual SideType VictoriusSide() const { return SideType::None; }
  virtual bool MayUnitsBeCaptured() const { return false; }

  // Terrain: whether swamps, lakes and clear desert freeze in winter, and whether rivers are in
  // flood (an unbridged river or sea crossing then costs 2 instead of 1).
  virtual bool DoMarshesFreezeInWinter() const { return true; }
  virtual bool IsFlood() const { return false; }
  virtual bool UseForcePool() const { return false; }

  // Land units and leaders.
  // The unit's morale; by default its base morale.
  virtual int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const;
  // A value of 0 or more replaces the unit's own loss value for the computer opponent.
  virtual double AILossValue(const LandUnit&, bool /*useMorale*/) const { return -1; }
  // The leader's leadership; by default his printed leadership.
  virtual int LeaderMorale(const Leader& leader) const;
  // Above 0, overrides the combat steps the leader may move with.
  virtual int MaximumMovableCombatSteps(LeaderName) const { return -1; }
  virtual bool MayLeaderBeInjuredDuringBattle(LeaderName) const { return true; }
  virtual bool MayLeaderBeKilledDuringBattle(LeaderName) const { return true; }
  virtual bool LandUnitMayMoveBySea(const LandUnit&) const { return true; }
  // By default the unit's own answer.
  virtual bool MayLandUnitGoToForcePool(const LandUnit& unit) const;
  // A notice that the unit was destroyed.
  virtual void OnLandUnitDestroyed(const std::shared_ptr<LandUnit>&) {}
  virtual bool FollowSpecialProductionRules(NationType) const { return false; }
  virtual bool IsUsingSpecialSpanishPortugueseProductionRules() const { return false; }
  virtual bool IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() const { return true; }
  virtual bool GreaterPoland() const { return false; }

  // Options.
  bool IsOptionPlayed(OptionType type) const { return options.contains(type); }
  std::vector<OptionType> GetOptionNames() const;
  void ResetOptions() { options.clear(); }
  // Replaces the options by new ones of the given types.
  void SetOptions(const std::vector<OptionType>& optionTypes);
  // Adds the options named in an options string; "?" marks one awaiting confirmation.
  void LoadOptionsFromString(std::string_view list);
  // The option names joined by " -- ", "?" behind each awaiting confirmation.
  std::string OptionsToString() const;
  // In an online game on the joining device: confirms the awaited options and drops those
  // that do not stay.
  void ConfirmOptions(GameType type);

  int startYear = 1805;
  int startMonth = 1;
  int endYear = 1815;
  int endMonth = 12;
  // The map variant handed to the map factory.
  int map = 0;
  ScenarioTitle title = ScenarioTitle::Help;
  GameType gameType = GameType::Solo;
  // The side played by the computer; None for no computer opponent.
  SideType aiSide = SideType::None;
  // No real game behind it (the rulebook's scenario).
  bool isDummy = false;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> options;
  bool optionsAtRandom = false;
  // Scenario event flags, saved with the scenario.
  tsl::ordered_map<std::string, std::string> events;
};

// The rulebook's scenario: its examples are shown on the map, no game is played.
class HelpScenario : public Scenario {
 public:
  HelpScenario() {
    title = ScenarioTitle::Help;
    isDummy = true;
  }
};
