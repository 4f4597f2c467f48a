// The options a player switches on before a game: scenario variants, general rules and feature modules.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>

#include "infra/Enum.h"
#include "state/ScenarioTitle.h"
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

  // A new option of the class of that type, with its name, favoured side and scope; null for
  // None and for a type that is not a member.
  static std::shared_ptr<Option> BuildOptionFromName(OptionType type);
  // The text read as an OptionType name; null when it names no type.
  static std::shared_ptr<Option> BuildOptionFromName(std::string_view text);

  virtual bool MayBeActivatedDuringPlay() const { return false; }
  // The localised name and description the option rows show.
  virtual std::string DisplayName() const;
  virtual std::string Description() const;
  // The side under which the options screen lists the option for that scenario.
  virtual SideType AdvantagingSideForScenarioTitle(ScenarioTitle) const { return advantagingSide; }
  // Ticked when a screen opens; a feature module ticked so is added when a game starts.
  virtual bool SelectedBydefault() const { return false; }
  // Told after the player ticked (true) or unticked the option's row.
  virtual void Select(bool /*state*/) {}
  // A feature module rather than a rule of the scenario.
  virtual bool isFeature() const { return false; }
  // Clears the mark of an online game's option awaiting the other player; answers whether the
  // option stays: a plain option always, a module only when selected by default.
  bool Confirm();
  // The saved <Option> element, on one line.
  std::string ToXML() const;

  OptionType name = OptionType::None;
  OptionScope scope = OptionScope::Scenario;
  bool isMandatory = false;
  SideType advantagingSide = SideType::None;
  tsl::ordered_map<OptionType, std::string> linkedOptions;
  bool toBeConfirmed = false;
};

// An option standing for a feature module.
class Module : public Option {
 public:
  bool isFeature() const override { return true; }
  bool visible = true;
};

// The option classes: each names its localisation keys; Build sets their name, side and scope.
#define PELLMOOR_OPTION_CLASS(Class, Base, NameKey, DescriptionKey)    \
  class Class : public Base {                                          \
   public:                                                             \
    std::string DisplayName() const override;                          \
    std::string Description() const override;                          \
    static constexpr std::string_view displayNameKey = NameKey;        \
    static constexpr std::string_view descriptionKey = DescriptionKey; \
  }

PELLMOOR_OPTION_CLASS(Option_Austerlitz_Shorter, Option, "Scenario_Austerlitz_Option_Shorter",
                      "Scenario_Austerlitz_Option_Shorter_Description");
PELLMOOR_OPTION_CLASS(Option_Austerlitz_Longer, Option, "Scenario_Austerlitz_Option_Longer",
                      "Scenario_Austerlitz_Option_Longer_Description");
PELLMOOR_OPTION_CLASS(Option_Marengo_Charles, Option, "Scenario_Marengo_Option_Charles",
                      "Scenario_Marengo_Option_Charles_Description");
PELLMOOR_OPTION_CLASS(Option_Marengo_Moreau, Option, "Scenario_Marengo_Option_Moreau",
                      "Scenario_Marengo_Option_Moreau_Description");
PELLMOOR_OPTION_CLASS(Option_StruggleOfNations_Soult, Option, "Scenario_StruggleOfNations_Option_Soult",
                      "Scenario_StruggleOfNations_Option_Soult_Description");
PELLMOOR_OPTION_CLASS(Option_CavalryCharge, Option, "ScenarioOption_CavalryCharge",
                      "ScenarioOption_CavalryCharge_Desc");
PELLMOOR_OPTION_CLASS(Option_FrenchImperialGuard, Option, "ScenarioOption_FrenchImperialGuard",
                      "ScenarioOption_FrenchImperialGuard_Desc");
PELLMOOR_OPTION_CLASS(Option_ManoeuvreSurLesArrieres, Option, "ScenarioOption_ManoeuvreSurLesArrieres",
                      "ScenarioOption_ManoeuvreSurLesArrieres_Desc");
PELLMOOR_OPTION_CLASS(Option_Egypt_Plague, Option, "Scenario_Egypt_Plague", "Scenario_Egypt_Plague_Description");
PELLMOOR_OPTION_CLASS(Option_Wagram_Poland, Option, "Scenario_Wagram_Option_Poland",
                      "Scenario_Wagram_Option_Poland_Description");
PELLMOOR_OPTION_CLASS(Option_Wagram_Tyrol, Option, "Scenario_Wagram_Option_Tyrol",
                      "Scenario_Wagram_Option_Tyrol_Description");
PELLMOOR_OPTION_CLASS(Option_Kosciuszko_Turkey, Option, "Scenario_Kosciuszko_Option_Turkey",
                      "Scenario_Kosciuszko_Option_Turkey_Description");
PELLMOOR_OPTION_CLASS(Option_Kosciuszko_Partisans, Option, "Scenario_SpecialRules_Partisans",
                      "Scenario_Kosciuszko_SpecialRules_Partisans");
// It shares the Austerlitz variant's name text.
PELLMOOR_OPTION_CLASS(Option_Kosciuzsko_Longer, Option, "Scenario_Austerlitz_Option_Longer",
                      "Scenario_Kosciuszko_Option_Longer_Description");

// The two feature modules remember their choice in the user settings, not as option preferences;
// their setting answers SelectedBydefault and Select stores into it (scenarios/OptionModules.cpp,
// above the settings).
class Option_LocalAttrition : public Module {
 public:
  std::string DisplayName() const override;
  std::string Description() const override;
  bool SelectedBydefault() const override;
  void Select(bool state) override;
  static constexpr std::string_view displayNameKey = "Step_Attrition_Local";
  static constexpr std::string_view descriptionKey = "Step_Attrition_Local_Details";
};

class Option_AutoLosses : public Module {
 public:
  std::string DisplayName() const override;
  std::string Description() const override;
  bool SelectedBydefault() const override;
  void Select(bool state) override;
  static constexpr std::string_view displayNameKey = "Option_AutoLosses";
  static constexpr std::string_view descriptionKey = "Option_AutoLosses_Details";
};
