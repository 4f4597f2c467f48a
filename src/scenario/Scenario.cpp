// The scenario base: sides, reload, options, the event keys and the provinces of its year.
#include "scenario/Scenario.h"

#include "infra/Constants.h"
#include "infra/SeparatedText.h"
#include "scenario/TutorialScenario.h"
#include "state/GD.h"
#include "state/Nation.h"

SideType Scenario::Side(int order) const {
  std::vector<SideType> sides = Sides();
  if (order < 0 || order >= int(sides.size())) return SideType::None;
  return sides[std::size_t(order)];
}

void Scenario::Reload() { GD::SetScenario(shared_from_this()); }

std::vector<OptionType> Scenario::GetOptionNames() const {
  std::vector<OptionType> names;
  for (const auto& [type, option] : options) names.push_back(type);
  return names;
}

void Scenario::SetOptions(const std::vector<OptionType>& optionTypes) {
  ResetOptions();
  for (OptionType type : optionTypes)
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
}

void Scenario::LoadOptionsFromString(std::string_view list) {
  if (list.empty()) return;
  for (const std::string& piece : separated_text::Split(list, Constants::Separator)) {
    std::size_t mark = piece.find(Constants::OptionToBeConfirmed);
    bool toBeConfirmed = mark != std::string::npos;
    std::string_view name = toBeConfirmed ? std::string_view(piece).substr(0, mark) : std::string_view(piece);
    auto option = Option::BuildOptionFromName(name);
    if (!option) continue;
    option->toBeConfirmed = toBeConfirmed;
    options[option->name] = option;
  }
}

std::string Scenario::OptionsToString() const {
  std::vector<separated_text::OptionEntry> entries;
  for (const auto& [type, option] : options)
    if (option) entries.push_back({EnumName(type), option->toBeConfirmed});
  return separated_text::JoinOptions(entries);
}

std::string Scenario::AnnexedKey(NationType nationType) { return "ANNEXED_" + EnumName(nationType); }

std::string Scenario::ConqueredKey(NationType nationType) { return "CONQUERED_" + EnumName(nationType); }

void Scenario::OnAlignmentChange(Nation& nation) {
  nation.ResetTerritory();
  nation.TakeControlOverTerritory(nation.side);
}

// A tutorial keeps Austria whole, whatever its year.
bool Scenario::DalmatiaPartOfAustria() const {
  return dynamic_cast<const TutorialScenario*>(this) || StartYear() < 1806 || StartYear() > 1813;
}

bool Scenario::IsTirolPartOfAustria() const {
  return dynamic_cast<const TutorialScenario*>(this) || StartYear() < 1806 || StartYear() > 1813;
}

bool Scenario::IsVenetiaPartOfAustria() const {
  return dynamic_cast<const TutorialScenario*>(this) || StartYear() < 1806 || StartYear() > 1814;
}

bool Scenario::IsWesternGaliciaPartOfAustria() const { return StartYear() <= 1809 || StartYear() > 1812; }

int Scenario::AIGarrisonNeedAtHex(int hex) const {
  auto found = aiGarrisonNeeds.find(hex);
  return found == aiGarrisonNeeds.end() ? 0 : found->second;
}
