// What the start of a game, the option rows and the joining device of an online game do to the
// scenario's options.
#include "infra/DiceUtil.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"
#include "state/GD.h"

// Fills, changes and prunes the scenario's option table, keyed by option type. At the start
// PrepareOptionsForNewGame adds random picks and default modules, TickOption then follows single
// choices, and ConfirmOptions drops what the joining device cannot confirm. They share the
// toBeConfirmed mark, set for online games and read at confirmation.
void OptionHooks::PrepareOptionsForNewGame(GameType type) {
  const bool online = type == GameType::Online;
  if (optionsAtRandom) {
    ResetOptions();
    for (const auto& [optionType, option] : AvailableOptions())
      if (option && !option->isFeature() && DiceUtil::DX(2) == 1) options[optionType] = option;
  }
  // Runs after the random draw because ResetOptions there would otherwise undo these defaults.
  for (const auto& module : AvailableFeatureModules()) {
    if (!module->SelectedBydefault() || options.contains(module->name)) continue;
    module->toBeConfirmed = online;
    options[module->name] = module;
  }
  if (!online) return;
  if (auto header = GD::GameHeader()) header->options = OptionsToString();
}

void OptionHooks::TickOption(const std::shared_ptr<Option>& option, bool state, GameType type) {
  if (!option || option->name == OptionType::None) return;
  if (state) {
    option->toBeConfirmed = type == GameType::Online;
    options[option->name] = option;
  } else {
    options.erase(option->name);
  }
  option->Select(state);
}

void OptionHooks::ConfirmOptions(GameType type) {
  auto header = GD::GameHeader();
  if (!header || type != GameType::Online || header->gameType != GameType::Online) return;
  std::vector<OptionType> dropped;
  for (auto& [optionType, option] : options)
    if (option && option->toBeConfirmed && !option->Confirm()) dropped.push_back(optionType);
  // Erased after the walk, since erasing inside it would invalidate the loop's iterator.
  for (OptionType optionType : dropped) options.erase(optionType);
}
