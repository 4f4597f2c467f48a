// The victory conditions of the two long campaigns: the final campaign's Russia and Paris, and
// the grand campaign's graded outcomes from conquests, ports, production cities and invasions.
#include <initializer_list>
#include <optional>
#include <string>

#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryTerms.h"
#include "state/GD.h"

using namespace victory_terms;

namespace {
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Without a scenario the count is 0, which fails an "at least once" test but meets a "never
// conquered" one. MarginalGradeOpen still fails then, because InvasionYear finds no scenario
// either.
int Conquests(NationType type) {
  const Scenario* scenario = CurrentScenario();
  return scenario ? scenario->NbTimesMPConqered(type) : 0;
}

// Counts for the pro-French side only; without a map it gives 0, the same as holding no port.
int PortCities() {
  auto grid = GD::map();
  return grid ? grid->NbControlledPortCities(PFR) : 0;
}

int ProductionCities() {
  auto grid = GD::map();
  return grid ? grid->NbControlledProductionCitiesForVictory(PFR) : 0;
}

// Stops at the first place that fails; an empty list would give true.
bool AllShownAsProFrench(std::initializer_list<std::string_view> places) {
  for (std::string_view place : places)
    if (!ShownAsControlling(PFR, place)) return false;
  return true;
}

// The year of the turn kept under the nation's invasion key; a text that is not a number reads
// as turn 0. No year without the key.
std::optional<int> InvasionYear(NationType type) {
  const Scenario* scenario = CurrentScenario();
  if (!scenario) return std::nullopt;
  std::string key = Scenario::InvasionKey(type);
  if (!scenario->HasEvent(key)) return std::nullopt;
  return scenario->AbsoluteYear(scenario->EventValue(key));
}

// The limit is inclusive: with 1808, an invasion in 1808 passes and one in 1809 does not. A nation
// never invaded fails whatever the year.
bool InvadedBy(NationType type, int year) {
  std::optional<int> invaded = InvasionYear(type);
  return invaded && *invaded <= year;
}

// What both marginal grades ask, in order: the end of the game, France never conquered, Paris
// held and nobody there besieged, Spain invaded by 1808 and Russia by 1812.
bool MarginalGradeOpen() {
  if (!GameEnded() || Conquests(NationType::FR) != 0 || !Controls(PFR, Constants::City_Paris)) return false;
  int paris = HexOf(Constants::City_Paris);
  // A besieged force of either side closes the grade even while Paris still counts as controlled.
  if (HasForce(PFR, paris, Besieged) || HasForce(AFR, paris, Besieged)) return false;
  return InvadedBy(NationType::SP, 1808) && InvadedBy(NationType::RU, 1812);
}

}  // namespace

std::string VictoryCondition_FinalGlory_Russia::Wording() const { return L::Str("Scenario_FinalGlory_Victory_Russia"); }
bool VictoryCondition_FinalGlory_Russia::CanBeFulfilled() const {
  int year = CurrentYear();
  // December 1812 is the first month that passes, November fails, and January 1813 passes through
  // its year although its month is not 12.
  bool winterOf1812 = year > 1812 || (year == 1812 && CurrentMonth() == 12);
  return winterOf1812 && ProFrenchHoldsTheRoadToMoscow();
}

std::string VictoryCondition_FinalGlory_Paris::Wording() const { return L::Str("Scenario_FinalGlory_Victory_Paris"); }
bool VictoryCondition_FinalGlory_Paris::CanBeFulfilled() const {
  // Control alone is not enough: a single anti-French step counted under NotShutIn in the city
  // spoils it.
  return Controls(PFR, Constants::City_Paris) && Steps(AFR, Constants::City_Paris, NotShutIn) == 0;
}

std::string VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_EN::Wording() const {
  return L::Str("Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_EN");
}
bool VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_EN::CanBeFulfilled() const {
  // The count is of conquests, so a second one changes nothing.
  return Conquests(NationType::EN) >= 1;
}

std::string VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_RU::Wording() const {
  // Shows the same count the test uses, so the text and the result cannot drift apart.
  return WithCount("Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_RU", PortCities());
}
bool VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_RU::CanBeFulfilled() const {
  using C = Constants;
  // The bound is strict: 34 ports fail and 35 pass. The cities are checked first, so the ports are
  // not counted while one is missing.
  return AllShownAsProFrench({C::City_Moscow, C::City_Paris, C::City_Antwerp, C::City_Lisbon}) && PortCities() > 34;
}

std::string VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic::Wording() const {
  return WithCount("Scenario_GrandCampaign_Victory_FR_MarginalPossibleAutomatic", PortCities());
}
std::string
VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic::ConfirmationMessageToGoBeyongAutomaticVictory()
    const {
  return L::Str("Scenario_GrandCampaign_Victory_FR_MarginalPossibleAutomatic_Question");
}
bool VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic::CanBeFulfilled() const {
  using C = Constants;
  // Needs 19 ports or more, and three cities beyond the four of the decisive grade.
  return AllShownAsProFrench({C::City_Moscow, C::City_Paris, C::City_Antwerp, C::City_Lisbon, C::City_Corunna,
                              C::City_Konigsberg, C::City_Hamburg}) &&
         PortCities() > 18;
}

std::string VictoryCondition_GrandCampaign_Victory_FR_Marginal::Wording() const {
  return WithCount("Scenario_GrandCampaign_Victory_FR_Marginal", ProductionCities());
}
bool VictoryCondition_GrandCampaign_Victory_FR_Marginal::CanBeFulfilled() const {
  // Four production cities or more; the allied marginal grade takes three or fewer. Once the
  // shared gate is open exactly one of the two holds, so both bounds have to move together.
  return MarginalGradeOpen() && ProductionCities() > 3;
}

std::string VictoryCondition_GrandCampaign_Victory_AFR_Marginal::Wording() const {
  return WithCount("Scenario_GrandCampaign_Victory_EN_Marginal", ProductionCities());
}
bool VictoryCondition_GrandCampaign_Victory_AFR_Marginal::CanBeFulfilled() const {
  return MarginalGradeOpen() && ProductionCities() < 4;
}

std::string VictoryCondition_GrandCampaign_AFRDecisiveAutomatic::Wording() const {
  return L::Str("Scenario_GrandCampaign_Victory_EN_DecisiveAutomatic");
}
bool VictoryCondition_GrandCampaign_AFRDecisiveAutomatic::CanBeFulfilled() const {
  // One conquest of France is not enough here, yet it already closes both marginal grades, which
  // ask for none.
  return Conquests(NationType::FR) >= 2;
}

std::string VictoryCondition_GrandCampaign_AFRDecisive::Wording() const {
  return L::Str("Scenario_GrandCampaign_Victory_EN_Decisive");
}
// Decisive for the allies when no other grade with a side holds at the end.
bool VictoryCondition_GrandCampaign_AFRDecisive::CanBeFulfilled() const {
  const Scenario* scenario = CurrentScenario();
  // Stricter than MayBeFulfilled: any immediate condition, even one of this type, makes the test
  // fail.
  if (!scenario || !GameEnded() || scenario->immediateVictoryConditionType != VictoryConditionType::None) return false;
  // Leaving out its own type keeps the test from calling itself without end. The other conditions
  // pass their gate before their goal, so one that is closed does not stand in the way.
  for (const auto& other : scenario->victoryConditions)
    if (other && other->type != type && other->side != SideType::None && other->MayBeFulfilled() &&
        other->CanBeFulfilled())
      return false;
  return true;
}

std::string VictoryCondition_GrandCampaign_Draw::Wording() const {
  return L::Str("Scenario_GrandCampaign_Victory_Draw");
}
bool VictoryCondition_GrandCampaign_Draw::CanBeFulfilled() const {
  const Scenario* scenario = CurrentScenario();
  // The presence of the event is enough and its value is not read. The end of the game is not
  // asked either, since this condition is automatic.
  return scenario && scenario->events.contains("GCG_NAPO_END");
}
