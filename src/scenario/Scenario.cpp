// The scenario base: identity and texts, the calendar, sides, reload, options, the event keys, the
// kept dice, the automatic victory check and the provinces of its year.
#include "scenario/Scenario.h"

#include <algorithm>
#include <charconv>

#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/SeparatedText.h"
#include "scenario/Marches.h"
#include "scenario/TutorialScenario.h"
#include "scenario/VictoryCondition.h"
#include "state/GD.h"
#include "state/Nation.h"

// Gives the default answers of a scenario's hooks from its own fields, the nations held by GD and
// the localised texts. A new scenario first gets a zero in allianceVP for each of its sides, on
// the finished object because Sides may be overridden; Reload later makes it current and defines
// its victory conditions. Options go through Option::BuildOptionFromName into the options map and
// back to text. Event flags are texts under string keys, and a die that was not rolled has no
// entry and reads 0.
void Scenario::InitAfterConstruction() {
  allianceVP.clear();
  for (SideType side : Sides()) allianceVP[side] = 0;
}

std::string ScenarioCore::DisplayTitle(ScenarioTitle scenarioTitle) {
  return L::Str("Scenario_" + EnumName(scenarioTitle));
}

std::string ScenarioCore::History() const { return history ? L::Str(*history) : ""; }

std::string ScenarioCore::Notes() const { return notes ? L::Str(*notes) : ""; }

// shared_from_this needs a shared_ptr that already owns the scenario, so this cannot run in a
// constructor. The scenario becomes current in GD before its conditions are defined.
void Scenario::Reload() {
  GD::SetScenario(shared_from_this());
  DefineVictoryConditions();
}

std::string SetUpHooks::DisplayedAlignment(NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  return nation ? nation->DisplayedAlignment() : "";
}

// The reset comes first: run after the next line, it would undo France's place on its side.
void SetUpHooks::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({NationType::FR}, SideType::ProFrench);
}

std::string AllianceHooks::AllianceVictoryDescription() const {
  return L::Str("Alliance_Victory_Description") + " (" + std::to_string(AllianceVPNapoleon()) + ") \n" +
         L::Str("Alliance_Victory_Description2");
}

// A nation GD does not find answers false, and so does a neutral one whose timed neutrality is
// still 1 or more.
bool AllianceHooks::MayDoWNation(NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  return nation && nation->TimedNeutrality() < 1 && nation->IsNeutral();
}

// The options are built anew on each call and are not those in play, so changing one leaves the
// options map as it was.
tsl::ordered_map<OptionType, std::shared_ptr<Option>> OptionHooks::AvailableOptions() const {
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> available;
  for (OptionType type :
       {OptionType::ManoeuvreSurLesArrieres, OptionType::CavalryCharge, OptionType::FrenchImperialGuard})
    if (auto option = Option::BuildOptionFromName(type)) available[type] = option;
  return available;
}

std::vector<std::string> ScenarioCore::MusicPlayList(SideType) const { return Marches::All(); }

SideType ScenarioCore::Side(int order) const {
  std::vector<SideType> sides = Sides();
  if (order < 0 || order >= int(sides.size())) return SideType::None;
  return sides[std::size_t(order)];
}

std::string ScenarioCore::StartEndYearMonth() const {
  return L::Str("Month_Short_" + std::to_string(StartMonth())) + " " + std::to_string(StartYear()) + " - " +
         L::Str("Month_Short_" + std::to_string(EndMonth())) + " " + std::to_string(EndYear());
}

// The turns count forward from the start, so the month offset below is never negative for a
// turn of the game; a turn before the start keeps the same arithmetic.
int ScenarioCore::AbsoluteMonth(int absoluteTurn) const {
  // With a start in month 9, turn 5 gives m = 13: (13 - 1) % 12 + 1 is month 1, and AbsoluteYear
  // adds (13 - 1) / 12 = 1 year. Taking 1 off first keeps m = 12 in December of the same year.
  int m = StartMonth() + absoluteTurn - 1;
  return (m - 1) % 12 + 1;
}

int ScenarioCore::AbsoluteYear(int absoluteTurn) const {
  int m = StartMonth() + absoluteTurn - 1;
  return StartYear() + (m - 1) / 12;
}

bool ScenarioCore::IsHistorical(const ScenarioCore* scenario) {
  return dynamic_cast<const HistoricalScenario*>(scenario) != nullptr;
}

bool ScenarioCore::IsTutorial(const ScenarioCore* scenario) {
  return dynamic_cast<const TutorialScenario*>(scenario) != nullptr;
}

std::string ScenarioCore::ConqueredKey(NationType nationType) {
  return std::string(GCG_CONQUERED) + EnumName(nationType);
}

std::string ScenarioCore::InvasionKey(NationType nationType) {
  return std::string(GCG_INVASION) + EnumName(nationType);
}

std::string ScenarioCore::AnnexedKey(NationType nationType) { return std::string(GCG_ANNEXED) + EnumName(nationType); }

int ScenarioCore::NbTimesMPConqered(NationType nationType) const { return EventValue(ConqueredKey(nationType)); }

int ScenarioCore::EventValue(std::string_view key) const {
  auto found = events.find(std::string(key));
  if (found == events.end()) return 0;
  const std::string& text = found->second;
  int value = 0;
  // The number must fill the whole text: "12a" stops before the a and is refused. from_chars skips
  // no blanks and takes no plus sign, so " 3" and "+3" read 0 as well, and so does an empty text.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 1000) {
    LogUtil::LogMessage("Event flag " + std::string(key) + " holds \"" + text + "\", read as 0",
                        engine::LogType::Warning);
    return 0;
  }
  return value;
}

// Asks only whether the key is there; a flag holding "0" or unreadable text counts here, though
// EventValue reads it as 0.
bool ScenarioCore::HasEvent(std::string_view key) const { return events.contains(std::string(key)); }

std::vector<OptionType> OptionHooks::GetOptionNames() const {
  std::vector<OptionType> names;
  for (const auto& [type, option] : options) names.push_back(type);
  return names;
}

// Replaces the options in play. A type for which no option can be built is skipped, and a repeated
// type keeps one entry.
void OptionHooks::SetOptions(const std::vector<OptionType>& optionTypes) {
  ResetOptions();
  for (OptionType type : optionTypes)
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
}

// No list leaves the present options alone, while an empty list clears them.
void OptionHooks::SetOptions(const std::optional<std::vector<OptionType>>& optionTypes) {
  if (optionTypes) SetOptions(*optionTypes);
}

bool OptionHooks::IsOptionToBeConfirmed(OptionType type) const {
  auto found = options.find(type);
  return found != options.end() && found->second && found->second->toBeConfirmed;
}

std::vector<std::shared_ptr<Option>> OptionHooks::AvailableFeatureModules() const {
  std::vector<std::shared_ptr<Option>> modules;
  for (OptionType type : {OptionType::LocalAttrition, OptionType::AutoLosses}) {
    auto module = std::dynamic_pointer_cast<Module>(Option::BuildOptionFromName(type));
    if (module && module->visible) modules.push_back(module);
  }
  return modules;
}

// Adds to the options already there, without a reset. The confirmation mark ends the name:
// whatever follows it in a piece is dropped, and a name that builds no option is passed over.
void OptionHooks::LoadOptionsFromString(std::string_view list) {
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

std::string OptionHooks::OptionsToString() const {
  std::vector<separated_text::OptionEntry> entries;
  for (const auto& [type, option] : options)
    if (option) entries.push_back({EnumName(type), option->toBeConfirmed});
  return separated_text::JoinOptions(entries);
}

int ScenarioCore::GetSiegeDieRoll(int hex) const {
  auto found = siegeDieRolls.find(hex);
  return found == siegeDieRolls.end() ? 0 : found->second;
}

int ScenarioCore::GetAttritionLocalDieRoll(NationType nationType, int mapArea) const {
  auto found = attritionLocalDieRolls.find({nationType, mapArea});
  return found == attritionLocalDieRolls.end() ? 0 : found->second;
}

void VictoryHooks::CheckAutomaticVictory(SideType side) {
  for (const auto& condition : victoryConditions) {
    if (!condition || condition->side != side || !condition->GivesAutomaticVictory() || !condition->IsFulfilled())
      continue;
    // The first fulfilled condition in list order decides, and the rest are not looked at. The
    // type is recorded before GD::Save so that the scenario already carries it when the game is
    // saved.
    immediateVictoryConditionType = condition->type;
    LogUtil::LogMessage("Automatic victory " + EnumName(condition->type));
    GD::Save();
    return;
  }
}

void AllianceHooks::ResetAllianceData() {
  allianceZero = 0;
  allianceSeven = 0;
  allianceVP.clear();
}

void ScenarioCore::ResetAttritionDieRoll() {
  attritionGlobalDieRoll = 0;
  attritionLocalDieRolls.clear();
}

// A tutorial keeps Austria whole, whatever its year.
bool TerritoryHooks::DalmatiaPartOfAustria() const {
  return IsTutorial(this) || StartYear() < 1806 || StartYear() > 1813;
}

// False for a start from 1806 to 1813. The start year counts, not the year the game has reached,
// so the answer holds for the whole game.
bool TerritoryHooks::IsTirolPartOfAustria() const {
  return IsTutorial(this) || StartYear() < 1806 || StartYear() > 1813;
}

bool TerritoryHooks::IsVenetiaPartOfAustria() const {
  return IsTutorial(this) || StartYear() < 1806 || StartYear() > 1814;
}

// False only for a start in 1810, 1811 or 1812.
bool TerritoryHooks::IsWesternGaliciaPartOfAustria() const { return StartYear() <= 1809 || StartYear() > 1812; }
