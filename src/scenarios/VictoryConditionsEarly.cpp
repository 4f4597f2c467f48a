// The victory conditions of the early-war scenarios: the Italian campaign, Egypt, the Polish war
// of 1792, the 1792 campaign in the west, Marengo and Austerlitz.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "scenario/Scenario.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryTerms.h"
#include "scenarios/early/Kosciuszko.h"
#include "state/GD.h"
#include "state/Nation.h"

using namespace victory_terms;

namespace {
// Judges whether the victory conditions of the early scenarios hold and supplies their texts. A
// condition pairs Wording, which fetches its localized text, with CanBeFulfilled, which reads
// control, combat steps, nations and scenario counters afresh on each call and stores nothing. The
// Egypt, Kosciuszko and LaMarseillaise classes reduce a list of cities to a point total and
// compare it with fixed limits. The Egypt draw and LaMarseillaise hold only once the game has
// ended, while the other tests judge the position as it stands.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// A nation the game does not have yields an empty list, so callers simply find no city and need no
// null test.
std::vector<int> CityHexesOf(NationType type) {
  auto nation = GD::GetNation(type);
  return nation ? nation->CityHexes() : std::vector<int>();
}

// Bonaparte's force, the first on the map that holds him, stands on a city of France.
bool BonaparteOnACityOfFrance() {
  for (const auto& force : GD::GetForces(false)) {
    if (!force || !force->HasLeader(LeaderName::Bonaparte)) continue;
    // The first force that holds him settles the answer: off a French city it is false, and no
    // later force is looked at.
    return Contains(CityHexesOf(NationType::FR), force->hexNumber());
  }
  return false;
}
}  // namespace

std::string VictoryCondition_TheItalianCampaign_France::Wording() const {
  return L::Str("Scenario_TheItalianCampaign_Victory_France");
}
// The four cities of the loop are all required, then one of the three below is enough. A name the
// map does not know counts as not controlled, so among the four it fails the whole condition.
bool VictoryCondition_TheItalianCampaign_France::CanBeFulfilled() const {
  for (std::string_view place :
       {Constants::City_Genoa, Constants::City_Turin, Constants::City_Toulon, Constants::City_Milan})
    if (!Controls(PFR, place)) return false;
  return Controls(PFR, Constants::City_Venice) || Controls(PFR, Constants::City_Mantua) ||
         Controls(PFR, Constants::City_Innsbruck);
}

std::vector<std::string> VictoryCondition_Egypt::Cities() {
  return {std::string(Constants::City_Alexandria), std::string(Constants::City_Damietta),
          std::string(Constants::City_Aswan),      std::string(Constants::City_ElArish),
          std::string(Constants::City_Jaffa),      std::string(Constants::City_Gaza),
          std::string(Constants::City_Jerusalem),  std::string(Constants::City_Kosseir)};
}

// Kept apart from Cities because each of these scores 2 instead of 1; a city put in both lists
// would score 3.
std::vector<std::string> VictoryCondition_Egypt::MajorCities() {
  return {std::string(Constants::City_Acre), std::string(Constants::City_Cairo)};
}

// Adds up pro-French control only; anti-French control subtracts nothing. Eight cities at 1 and
// two major ones at 2 give at most 12, and the naval rules raise that to 14 with Malta and the
// point for Bonaparte. Alexandria, Gaza, Cairo and Acre alone give 1 + 1 + 2 + 2 = 6.
int VictoryCondition_Egypt::CityPoints() {
  const Scenario* scenario = CurrentScenario();
  bool navalRules = scenario && scenario->IsUsingCampaignNavalRules();
  std::vector<std::string> cities = Cities();
  if (navalRules) cities.emplace_back(Constants::City_Malta);
  int points = 0;
  for (const std::string& place : cities)
    if (Controls(PFR, place)) points += 1;
  for (const std::string& place : MajorCities())
    if (Controls(PFR, place)) points += 2;
  if (navalRules && BonaparteOnACityOfFrance()) points += 1;
  return points;
}

std::string VictoryCondition_Egypt_PFRDecisive::Wording() const {
  return L::Str("Scenario_Egypt_Reinforcement_Victory_PFRDecisive");
}
// The limits divide the total without overlap: 9 and up here, 6 to 8 for the pro-French marginal,
// 3 and 4 for the anti-French marginal, 2 and below for the anti-French decisive. A total of 5
// belongs to none of them, so moving one limit means checking its neighbour.
bool VictoryCondition_Egypt_PFRDecisive::CanBeFulfilled() const { return CityPoints() >= 9; }

std::string VictoryCondition_Egypt_PFRMarginal::Wording() const {
  return L::Str("Scenario_Egypt_Reinforcement_Victory_PFRMarginal");
}
bool VictoryCondition_Egypt_PFRMarginal::CanBeFulfilled() const {
  int points = CityPoints();
  return points >= 6 && points <= 8;
}

std::string VictoryCondition_EgyptNaval_PFRDecisive::Wording() const {
  return L::Str("Scenario_EgyptNaval_Victory_PFRDecisive");
}
// One point more than VictoryCondition_Egypt_PFRDecisive asks, as the naval rules add points to
// the same total: 9 is decisive there but only marginal here.
bool VictoryCondition_EgyptNaval_PFRDecisive::CanBeFulfilled() const { return CityPoints() >= 10; }

std::string VictoryCondition_EgyptNaval_PFRMarginal::Wording() const {
  return L::Str("Scenario_EgyptNaval_Victory_PFRMarginal");
}
bool VictoryCondition_EgyptNaval_PFRMarginal::CanBeFulfilled() const {
  int points = CityPoints();
  return points >= 7 && points <= 9;
}

std::string VictoryCondition_Egypt_Draw::Wording() const {
  return WithScore("Scenario_Victory_Draw", " (", CityPoints());
}
// Asks the scenario for the winner instead of testing the total, so the limits of the other
// conditions are not repeated here. The total in the wording is for display only.
bool VictoryCondition_Egypt_Draw::CanBeFulfilled() const {
  const Scenario* scenario = CurrentScenario();
  return scenario && GameEnded() && scenario->VictoriusSide() == SideType::None;
}

std::string VictoryCondition_Egypt_AFRDecisive::Wording() const {
  return L::Str("Scenario_Egypt_Reinforcement_Victory_AFRDecisive");
}
bool VictoryCondition_Egypt_AFRDecisive::CanBeFulfilled() const { return CityPoints() <= 2; }

std::string VictoryCondition_Egypt_AFRMarginal::Wording() const {
  return L::Str("Scenario_Egypt_Reinforcement_Victory_AFRMarginal");
}
bool VictoryCondition_Egypt_AFRMarginal::CanBeFulfilled() const {
  int points = CityPoints();
  return points == 3 || points == 4;
}

std::string VictoryCondition_Kosciuszko_AFR_Partition::Wording() const {
  return L::Str("Scenario_Kosciuszko_Victory_AFR_Partition");
}
bool VictoryCondition_Kosciuszko_AFR_Partition::CanBeFulfilled() const {
  const Scenario* scenario = CurrentScenario();
  // Needs a counter of at least 2; a single one is not enough.
  return scenario && scenario->allianceSeven > 1;
}

std::string VictoryCondition_Kosciuszko_AFR_Warsaw::Wording() const {
  return L::Str("Scenario_Kosciuszko_Victory_AFR_Warsaw");
}
// Warsaw is a must, and at least 4 of the listed alliance cities come on top. Control alone counts
// here: enemy steps on the hex do not matter, unlike in PolishCityPoints.
bool VictoryCondition_Kosciuszko_AFR_Warsaw::CanBeFulfilled() const {
  if (!Controls(AFR, Constants::City_Warsaw)) return false;
  std::vector<int> cities = Kosciuszko::AllianceCityHexes(AFR);
  return std::count_if(cities.begin(), cities.end(), [](int hex) { return Controls(AFR, hex); }) >= 4;
}

// Scores Warsaw, then both sides' alliance cities, then the alliance counters. A negative total is
// possible and means the condition fails. Warsaw held with enemy steps on it gives 1, one alliance
// city lost gives -1 and sevens in the lead give -2, so the total is -2.
int VictoryCondition_Kosciuszko_PFR::PolishCityPoints() {
  int points = 0;
  int warsaw = HexOf(Constants::City_Warsaw);
  // Enemy steps on the hex halve the gain from 2 to 1 but wipe out the loss from -2 to 0. Warsaw
  // controlled by neither side scores nothing.
  if (Controls(PFR, warsaw))
    points += Steps(AFR, warsaw) == 0 ? 2 : 1;
  else if (Controls(AFR, warsaw))
    points += Steps(PFR, warsaw) == 0 ? -2 : 0;
  // A city counts for its controller only when the other side has no steps on the hex; a contested
  // one scores 0 either way.
  for (int hex : Kosciuszko::AllianceCityHexes(AFR)) {
    if (Controls(PFR, hex) && Steps(AFR, hex) == 0)
      points += 1;
    else if (Controls(AFR, hex) && Steps(PFR, hex) == 0)
      points -= 1;
  }
  // These cities can only add points: losing one costs the point but brings no penalty.
  for (int hex : Kosciuszko::AllianceCityHexes(PFR))
    if (Controls(PFR, hex) && Steps(AFR, hex) == 0) points += 1;
  const Scenario* scenario = CurrentScenario();
  // A tie counts as the zeros leading, and so does a missing scenario. The swing between the two
  // cases is 4 points, as much as Warsaw's full range.
  bool zerosLeading = !scenario || scenario->allianceZero >= scenario->allianceSeven;
  return points + (zerosLeading ? 2 : -2);
}

std::string VictoryCondition_Kosciuszko_PFR::Wording() const {
  return WithScore("Scenario_Kosciuszko_Victory_PFR", "\n\n(", PolishCityPoints());
}
bool VictoryCondition_Kosciuszko_PFR::CanBeFulfilled() const { return PolishCityPoints() >= 0; }

std::vector<std::string> VictoryCondition_LaMarseillaise::Cities() {
  return {std::string(Constants::City_Brussels),  std::string(Constants::City_Antwerp),
          std::string(Constants::City_Amsterdam), std::string(Constants::City_Ulm),
          std::string(Constants::City_Munich),    std::string(Constants::City_Innsbruck),
          std::string(Constants::City_Genoa),     std::string(Constants::City_Milan),
          std::string(Constants::City_Turin),     std::string(Constants::City_Mantua)};
}

// Each listed city gives 1 to the side that controls it, counted as plus or minus, and nothing
// when neither does. Three held by the pro-French, one by the anti-French and two unlisted French
// major cities lost make 3 - 1 - 2 = 0, which still fulfils the condition.
int VictoryCondition_LaMarseillaise::CityPoints() {
  int points = 0;
  std::vector<int> places = HexesOf(Cities());
  for (int hex : places) {
    if (Controls(PFR, hex))
      points += 1;
    else if (Controls(AFR, hex))
      points -= 1;
  }
  auto france = GD::GetNation(NationType::FR);
  // French major cities only cost points when lost; holding them earns none. Those already in the
  // list are passed over so that one loss is not subtracted twice.
  for (int hex : france ? france->MajorCities() : std::vector<int>())
    if (Controls(AFR, hex) && !Contains(places, hex)) points -= 1;
  return points;
}

std::string VictoryCondition_LaMarseillaise::Wording() const {
  return WithScore("Scenario_LaMarseillaise_Victory_City", " (", CityPoints());
}
// The city points decide only when neither capital was taken: the other side conditions are
// judged first.
bool VictoryCondition_LaMarseillaise::CanBeFulfilled() const {
  const Scenario* scenario = CurrentScenario();
  if (!scenario || !GameEnded()) return false;
  // Its own type is skipped so that it does not ask about itself. Conditions of no side and those
  // marked CheckLast do not stand in the way of the points.
  for (const auto& other : scenario->victoryConditions)
    if (other && other->type != type && other->side != SideType::None && !other->CheckLast() && other->IsFulfilled())
      return false;
  return CityPoints() >= 0;
}

std::string VictoryCondition_Marengo_AustriaNeutral::Wording() const {
  return L::Str("Scenario_Marengo_Victory_AustriaNeutral");
}
bool VictoryCondition_Marengo_AustriaNeutral::CanBeFulfilled() const {
  auto austria = GD::GetNation(NationType::AU);
  return austria && austria->IsNeutral();
}

std::string VictoryCondition_Marengo_ViennaBudapest::Wording() const {
  return L::Str("Scenario_Marengo_Victory_ViennaBudapest");
}
// Presence is enough, control is not asked: one fully or partially supplied step on either city
// fulfils it.
bool VictoryCondition_Marengo_ViennaBudapest::CanBeFulfilled() const {
  return Steps(PFR, Constants::City_Vienna, Supplied) > 0 || Steps(PFR, Constants::City_Budapest, Supplied) > 0;
}

std::string VictoryCondition_Marengo_NorthernItaly::Wording() const {
  return L::Str("Scenario_Marengo_Victory_NorthernItaly");
}
// Mantua, Milan and Venice must each hold supplied pro-French steps, and so must at least three
// further cities of Austria or Ba.
bool VictoryCondition_Marengo_NorthernItaly::CanBeFulfilled() const {
  std::vector<int> named = HexesOf(
      {std::string(Constants::City_Mantua), std::string(Constants::City_Milan), std::string(Constants::City_Venice)});
  for (int hex : named)
    if (Steps(PFR, hex, Supplied) == 0) return false;
  // Leaves out the three named cities, which would otherwise fill the quota by themselves, and
  // takes a hex listed under both nations once.
  std::vector<int> others;
  for (NationType type : {NationType::AU, NationType::Ba})
    for (int hex : CityHexesOf(type))
      if (!Contains(named, hex) && !Contains(others, hex)) others.push_back(hex);
  return std::count_if(others.begin(), others.end(), [](int hex) { return Steps(PFR, hex, Supplied) > 0; }) >= 3;
}

std::string VictoryCondition_Marengo_France::Wording() const { return L::Str("Scenario_Marengo_Victory_France"); }
bool VictoryCondition_Marengo_France::CanBeFulfilled() const {
  if (Steps(AFR, Constants::City_Paris, Supplied) > 0) return true;
  std::vector<int> cities = CityHexesOf(NationType::FR);
  // Paris cannot be among the five, since supplied steps there have already returned true above.
  return std::count_if(cities.begin(), cities.end(), [](int hex) { return Steps(AFR, hex, Supplied) > 0; }) >= 5;
}

std::string VictoryCondition_Austerlitz_Vienna::Wording() const { return L::Str("Scenario_Austerlitz_Victory_Vienna"); }
bool VictoryCondition_Austerlitz_Vienna::CanBeFulfilled() const {
  // One unbesieged step is enough; neither supply nor control of the city is asked.
  return Steps(PFR, Constants::City_Vienna, NotBesieged) > 0;
}
