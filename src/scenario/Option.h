// The options a player switches on before a game: scenario variants, general rules and feature modules.
#pragma once

#include <memory>
#include <string_view>

#include "infra/Enum.h"
#include "state/SideType.h"

enum class OptionType {
  None = 0,
  Austerlitz_Shorter = 2,
  Austerlitz_Longer = 3,
  Marengo_Charles = 4,
  Marengo_Moreau = 5,
  StruggleOfNations_Soult = 6,
  CavalryCharge = 7,
  FrenchImperialGuard = 8,
  ManoeuvreSurLesArrieres = 9,
  Egypt_Plague = 10,
  LocalAttrition = 11,
  Wagram_Poland = 12,
  Wagram_Tyrol = 13,
  Kosciuszko_Turkey = 14,
  Kosciuszko_Partisans = 15,
  Kosciuzsko_Longer = 16,
  AutoLosses = 18
};
PELLMOOR_ENUM_NAMES(OptionType, None, Austerlitz_Shorter, Austerlitz_Longer, Marengo_Charles, Marengo_Moreau,
                    StruggleOfNations_Soult, CavalryCharge, FrenchImperialGuard, ManoeuvreSurLesArrieres, Egypt_Plague,
                    LocalAttrition, Wagram_Poland, Wagram_Tyrol, Kosciuszko_Turkey, Kosciuszko_Partisans,
                    Kosciuzsko_Longer, AutoLosses);

// How the user settings remember the choice: per scenario title, or once for all scenarios.
enum class OptionScope { Global = 0, Game = 1, Scenario = 2 };
PELLMOOR_ENUM_NAMES(OptionScope, Global, Game, Scenario);

class Option {
 public:
  virtual ~Option() = default;

  // A new option of that type; null for None and for a type that is not a member.
  static std::shared_ptr<Option> BuildOptionFromName(OptionType type);
  // The text read as an OptionType name; null when it names no type.
  static std::shared_ptr<Option> BuildOptionFromName(std::string_view text);

  virtual bool SelectedBydefault() const { return false; }
  // A feature module rather than a rule of the scenario.
  virtual bool isFeature() const { return false; }
  // Clears the mark of an online game's option awaiting the other player; answers whether the
  // option stays: a plain option always, a module only when selected by default.
  bool Confirm();

  OptionType name = OptionType::None;
  OptionScope scope = OptionScope::Scenario;
  SideType advantagingSide = SideType::None;
  bool toBeConfirmed = false;
};

// An option standing for a feature module.
class Module : public Option {
 public:
  bool isFeature() const override { return true; }
  bool visible = true;
};
