// Stacks of the early scenarios' orders of battle and their look-ups of named places.
#include "scenarios/early/EarlyScenarioSupport.h"

#include "forces/LandForce.h"
#include "infra/Color.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace early_scenario {

// Builds stacks from short lists of parts and answers questions about named places, control, enemy
// presence and home territory. SetUpForce goes through BuildStack and then puts the force into
// play, while the place questions all rest on PlaceHex. Nothing is cached: each call reads the
// current map and game state.
std::shared_ptr<LandUnitGroup> BuildStack(std::initializer_list<StackPart> parts) {
  auto group = std::make_shared<LandUnitGroup>();
  for (const StackPart& part : parts) {
    if (part.leader != LeaderName::None)
      group->Add(LandUnitPtr(std::make_shared<Leader>(part.leader)));
    else if (part.count > 0)
      group->Add(LandUnit::BuildLandUnits(part.nation, part.type, part.count));
  }
  return group;
}

std::shared_ptr<LandForce> SetUpForce(std::initializer_list<StackPart> parts, int hex,
                                      std::optional<std::string> nickName) {
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(BuildStack(parts));
  // Set before the force enters play, so it is already named when it is registered. The caller
  // gets back what the registration returns.
  force->nickName = std::move(nickName);
  return GD::SetNewForceInPlayInHex(force, hex);
}

// Without a map the answer is -1. Callers treat zero or less as not found.
int PlaceHex(std::string_view name) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}

// The test for a positive hex matters: without it an invalid -1 would equal the -1 of a failed
// look-up.
bool IsPlace(int hex, std::string_view name) { return hex > 0 && hex == PlaceHex(name); }

bool IsAnyPlace(int hex, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (IsPlace(hex, name)) return true;
  return false;
}

// None stands for no map or an unknown name, so a comparison with either warring side fails.
SideType ControllerOf(std::string_view name) {
  auto grid = GD::map();
  int hex = PlaceHex(name);
  return grid && hex > 0 ? grid->ControllingSide(hex) : SideType::None;
}

Color NationColor(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  // The fallback keeps colour comparisons working when the nation does not exist.
  return nation ? nation->color() : Color{1, 1, 1, 1};
}

bool UnbesiegedCombatStepsAt(SideType side, int hex) {
  auto forces = LandForce::ForcesInHex(side, hex, false);
  for (const auto& force : forces.ToList())
    if (!force->IsBesieged() && force->CombatSteps(false) > 0) return true;
  return false;
}

int SuppliedCombatStepsAt(SideType side, int hex) {
  int steps = 0;
  auto forces = LandForce::ForcesInHex(side, hex, false);
  // Besieged forces count here, unlike in UnbesiegedCombatStepsAt; only supply decides.
  for (const auto& force : forces.ToList())
    if (force->IsFullySupplied() || force->IsPartyiallySupplied()) steps += force->CombatSteps(false);
  return steps;
}

bool InHomeTerritoryOfColor(int hex, const Color& color) {
  if (hex <= 0) return false;
  // Nations may share a counter colour, so the search goes on until one nation meets all the
  // conditions at once.
  for (const auto& nation : Nation::AllNations())
    if (nation->IsInPlay() && !nation->IsUnformed() && Nation::SameColor(nation->CounterBackgroundColor(), color) &&
        nation->TerritoryContains(hex))
      return true;
  return false;
}

std::string RulesSection(std::string_view heading, std::string_view body) {
  return "<b>" + L::Str(heading) + "</b>\n" + L::Str(body);
}

std::string RulesSummary(const std::vector<std::string>& sections) {
  std::string text;
  for (const auto& section : sections) {
    // The blank line goes in only once there is text, so the summary never starts with one. It
    // does end with one, and an empty list gives just that.
    if (!text.empty()) text += "\n\n";
    text += section;
  }
  return text + "\n\n";
}

}  // namespace early_scenario
