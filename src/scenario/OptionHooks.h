// The scenario's options: those offered, those played, and how a new or online game sets them.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Option.h"
#include "scenario/ScenarioCore.h"
#include "state/GameType.h"

// The options a scenario offers and plays (scenarios/ScenarioOptions.cpp).
class OptionHooks : public virtual ScenarioCore {
 public:
  virtual ~OptionHooks() = default;

  // New options of the three rules every scenario offers.
  virtual tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const;
  virtual tsl::ordered_map<OptionType, std::shared_ptr<Option>> MandatoryOptions() const { return {}; }
  std::vector<OptionType> GetOptionNames() const;
  void ResetOptions() { options.clear(); }
  // Replaces the options by new ones of the given types; a missing list keeps them.
  void SetOptions(const std::vector<OptionType>& optionTypes);
  void SetOptions(const std::optional<std::vector<OptionType>>& optionTypes);
  bool IsOptionToBeConfirmed(OptionType type) const;
  bool AreOptionsAvailableForThisScenario() const { return !AvailableOptions().empty(); }
  // New objects of the visible feature modules offered with every scenario.
  std::vector<std::shared_ptr<Option>> AvailableFeatureModules() const;
  // What the start of a game does to the options (scenarios/ScenarioOptions.cpp): options drawn
  // at random when asked for, each module ticked by default added (awaiting confirmation online),
  // and online the options string put into the game header.
  void PrepareOptionsForNewGame(GameType type);
  // The player ticked (or unticked) the option's row: it is added (or removed), then told.
  void TickOption(const std::shared_ptr<Option>& option, bool state, GameType type);
  // Adds the options named in an options string; "?" marks one awaiting confirmation.
  void LoadOptionsFromString(std::string_view list);
  // The option names joined by " -- ", "?" behind each awaiting confirmation.
  std::string OptionsToString() const;
  // In an online game on the joining device: confirms the awaited options and drops those
  // that do not stay.
  void ConfirmOptions(GameType type);
};
