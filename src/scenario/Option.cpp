// Building, naming, confirming and saving options.
#include "scenario/Option.h"

#include "infra/LocalizeManager.h"
#include "infra/XmlText.h"

namespace {

// Turns an option type, or its name as text, into an object of the matching class, and gives
// options their texts, confirmation and saved form. One table ties each type to a maker, a scope
// and a favoured side; the text overload of the builder parses the name and hands over to the type
// overload, which reads that table. The saved element holds only the name and the confirmation
// mark, so scope and side come from the table again when an option is rebuilt by name.
struct OptionClass {
  OptionType type;
  std::shared_ptr<Option> (*make)();
  OptionScope scope;
  SideType advantagingSide;
};

// Gives every class a maker of the same signature, so that the table can hold them as plain
// function pointers.
template <class T>
std::shared_ptr<Option> Make() {
  return std::make_shared<T>();
}

constexpr SideType Pro = SideType::ProFrench;
constexpr SideType Anti = SideType::AntiFrench;

// Rows are found by type, not by position, so their order is free. A type without a row, such as
// None, cannot be built.
const OptionClass kClasses[] = {
    {OptionType::Austerlitz_Shorter, Make<Option_Austerlitz_Shorter>, OptionScope::Scenario, Anti},
    {OptionType::Austerlitz_Longer, Make<Option_Austerlitz_Longer>, OptionScope::Scenario, Pro},
    {OptionType::Marengo_Charles, Make<Option_Marengo_Charles>, OptionScope::Scenario, Anti},
    {OptionType::Marengo_Moreau, Make<Option_Marengo_Moreau>, OptionScope::Scenario, Anti},
    {OptionType::StruggleOfNations_Soult, Make<Option_StruggleOfNations_Soult>, OptionScope::Scenario, Anti},
    {OptionType::CavalryCharge, Make<Option_CavalryCharge>, OptionScope::Game, Anti},
    {OptionType::FrenchImperialGuard, Make<Option_FrenchImperialGuard>, OptionScope::Game, Pro},
    {OptionType::ManoeuvreSurLesArrieres, Make<Option_ManoeuvreSurLesArrieres>, OptionScope::Game, Pro},
    {OptionType::Egypt_Plague, Make<Option_Egypt_Plague>, OptionScope::Scenario, Anti},
    {OptionType::Wagram_Poland, Make<Option_Wagram_Poland>, OptionScope::Scenario, Pro},
    {OptionType::Wagram_Tyrol, Make<Option_Wagram_Tyrol>, OptionScope::Scenario, Anti},
    {OptionType::Kosciuszko_Turkey, Make<Option_Kosciuszko_Turkey>, OptionScope::Scenario, Pro},
    {OptionType::Kosciuszko_Partisans, Make<Option_Kosciuszko_Partisans>, OptionScope::Scenario, Pro},
    {OptionType::Kosciuzsko_Longer, Make<Option_Kosciuzsko_Longer>, OptionScope::Scenario, Anti},
    {OptionType::LocalAttrition, Make<Option_LocalAttrition>, OptionScope::Scenario, SideType::Both},
    {OptionType::AutoLosses, Make<Option_AutoLosses>, OptionScope::Scenario, SideType::Both},
};

}  // namespace

std::shared_ptr<Option> Option::BuildOptionFromName(OptionType type) {
  for (const OptionClass& entry : kClasses) {
    if (entry.type != type) continue;
    auto option = entry.make();
    // The constructors leave the name at None, and saving and the base texts both read it.
    option->name = type;
    option->scope = entry.scope;
    option->advantagingSide = entry.advantagingSide;
    return option;
  }
  return nullptr;
}

std::shared_ptr<Option> Option::BuildOptionFromName(std::string_view text) {
  // Text that names no type becomes None, which has no row, so the caller gets null.
  return BuildOptionFromName(ParseEnum<OptionType>(text, OptionType::None));
}

std::string Option::DisplayName() const { return L::Str(EnumName(name)); }

// The base key for Egypt_Plague would be "Egypt_Plague_Description"; the classes below use their
// own keys instead.
std::string Option::Description() const { return L::Str(EnumName(name) + "_Description"); }

bool Option::Confirm() {
  // The mark goes even when the answer is false; dropping the option is left to the caller.
  toBeConfirmed = false;
  return !isFeature() || SelectedBydefault();
}

std::string Option::ToXML() const {
  std::string text = "<Option name=\"" + XmlEscape(EnumName(name)) + "\" ";
  // The attribute is written only when set, so its absence means confirmed.
  if (toBeConfirmed) text += "toBeConfirmed=\"YES\" ";
  return text + "/>\n";
}

// Inside each member the key names resolve to that class's own constants.
#define PELLMOOR_OPTION_TEXTS(Class)                                        \
  std::string Class::DisplayName() const { return L::Str(displayNameKey); } \
  std::string Class::Description() const { return L::Str(descriptionKey); }

// A new option class needs a line here as well as a table row, or its declared text overrides stay
// undefined and linking fails.
PELLMOOR_OPTION_TEXTS(Option_Austerlitz_Shorter)
PELLMOOR_OPTION_TEXTS(Option_Austerlitz_Longer)
PELLMOOR_OPTION_TEXTS(Option_Marengo_Charles)
PELLMOOR_OPTION_TEXTS(Option_Marengo_Moreau)
PELLMOOR_OPTION_TEXTS(Option_StruggleOfNations_Soult)
PELLMOOR_OPTION_TEXTS(Option_CavalryCharge)
PELLMOOR_OPTION_TEXTS(Option_FrenchImperialGuard)
PELLMOOR_OPTION_TEXTS(Option_ManoeuvreSurLesArrieres)
PELLMOOR_OPTION_TEXTS(Option_Egypt_Plague)
PELLMOOR_OPTION_TEXTS(Option_Wagram_Poland)
PELLMOOR_OPTION_TEXTS(Option_Wagram_Tyrol)
PELLMOOR_OPTION_TEXTS(Option_Kosciuszko_Turkey)
PELLMOOR_OPTION_TEXTS(Option_Kosciuszko_Partisans)
PELLMOOR_OPTION_TEXTS(Option_Kosciuzsko_Longer)
PELLMOOR_OPTION_TEXTS(Option_LocalAttrition)
PELLMOOR_OPTION_TEXTS(Option_AutoLosses)
