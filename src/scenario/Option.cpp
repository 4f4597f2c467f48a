// Building and confirming options.
#include "scenario/Option.h"

namespace {
bool IsMember(OptionType type) {
  for (OptionType member : EnumValues<OptionType>())
    if (member == type) return true;
  return false;
}
}  // namespace

std::shared_ptr<Option> Option::BuildOptionFromName(OptionType type) {
  if (type == OptionType::None || !IsMember(type)) return nullptr;
  std::shared_ptr<Option> option;
  if (type == OptionType::LocalAttrition || type == OptionType::AutoLosses)
    option = std::make_shared<Module>();
  else
    option = std::make_shared<Option>();
  option->name = type;
  if (type == OptionType::CavalryCharge || type == OptionType::FrenchImperialGuard ||
      type == OptionType::ManoeuvreSurLesArrieres)
    option->scope = OptionScope::Game;
  return option;
}

std::shared_ptr<Option> Option::BuildOptionFromName(std::string_view text) {
  return BuildOptionFromName(ParseEnum<OptionType>(text, OptionType::None));
}

bool Option::Confirm() {
  toBeConfirmed = false;
  return !isFeature() || SelectedBydefault();
}
