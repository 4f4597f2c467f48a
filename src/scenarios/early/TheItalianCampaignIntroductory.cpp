// The Italian campaign of 1796: its armies, schedule, supply cities, victory and computer tuning.
#include "scenarios/early/TheItalianCampaignIntroductory.h"

#include <string_view>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace early_scenario;

namespace {
// AICityValue gives these cities a base of 10 and the outer ones 3. No name stands in both lists,
// so a city falls into one group at most, and the counts of the two groups stay separate.
constexpr std::string_view kKeyCities[] = {"Genoa", "Turin", "Toulon", "Milan"};
constexpr std::string_view kOuterCities[] = {"Mantua", "Innsbruck", "Venice"};

bool IsKeyCity(int hex) {
  for (std::string_view name : kKeyCities)
    if (IsPlace(hex, name)) return true;
  return false;
}
bool IsOuterCity(int hex) {
  for (std::string_view name : kOuterCities)
    if (IsPlace(hex, name)) return true;
  return false;
}
// Taking the array by reference lets the compiler work out its length, so a city can be added to
// either list without changing a count here. The thresholds in AICityValue are fixed numbers,
// though, and would need another look.
template <std::size_t N>
int HeldByProFrench(const std::string_view (&names)[N]) {
  int count = 0;
  for (std::string_view name : names)
    if (ControllerOf(name) == SideType::ProFrench) ++count;
  return count;
}
}  // namespace

// As the reset starts from a clean alignment, it has to come before the sides are given. The three
// minor nations join the anti-French side if they are found.
void TheItalianCampaignIntroductory::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({NationType::FR}, SideType::ProFrench);
  Nation::AddNationsToSide({NationType::AU}, SideType::AntiFrench);
  for (NationType type : {NationType::Ba, NationType::It, NationType::Rc})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::AntiFrench, false);
}

void TheItalianCampaignIntroductory::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
}

void TheItalianCampaignIntroductory::ProFrenchSetUp() {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  // Four leaders share one force of 11 infantry and 1 cavalry, so nearly the whole French army
  // starts in a single hex. These positions are given by hex number and depend on the map's
  // numbering.
  SetUpForce({P::Bonaparte, P::Massena, P::Augereau, P::Lambda_FR_A, {11, N::FR, U::I}, {1, N::FR, U::C}}, 1623);
  SetUpForce({P::Lambda_FR_B, {2, N::FR, U::I}, {1, N::FR, U::C}}, 1622);
}

void TheItalianCampaignIntroductory::AntiFrenchSetUp() {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  SetUpForce({P::Lambda_AU_D, {4, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Genoa"));
  SetUpForce({P::Lambda_AU_E, {1, N::AU, U::I}, {1, N::AU, U::C}}, 1625);
  SetUpForce({P::Beaulieu, {5, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Turin"));
  SetUpForce({P::Lambda_AU_C, {1, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Milan"));
  SetUpForce({{1, N::AU, U::C}}, 1627);
}

// A source must be a major or capital city controlled by the force's side, with no unbesieged
// enemy combat steps in it. After that the color decides whose territory counts.
bool TheItalianCampaignIntroductory::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color,
                                                        int /*forceHex*/) const {
  auto grid = GD::map();
  if (!grid || hex <= 0) return false;
  SideType side = force.GetSide();
  if (grid->ControllingSide(hex) != side) return false;
  if (UnbesiegedCombatStepsAt(Side::Opposite(side), hex)) return false;
  if (!grid->HasMajorOrCapitalCity(hex)) return false;
  auto inTerritory = [hex](NationType type) {
    auto nation = GD::GetNation(type);
    return nation && nation->TerritoryContains(hex);
  };
  if (Nation::SameColor(color, NationColor(NationType::FR))) return inTerritory(NationType::FR);
  // Austrian troops may draw supply from the territory of the three minor nations that
  // InitAlignment brings in beside them, as well as from their own. French troops have France
  // alone, and another color finds no source.
  if (Nation::SameColor(color, NationColor(NationType::AU)))
    return inTerritory(NationType::AU) || inTerritory(NationType::It) || inTerritory(NationType::Rc) ||
           inTerritory(NationType::Ba);
  return false;
}

// Each side has one condition to show. For another side the type stays None and the text is empty,
// as it is when the condition cannot be built.
std::string TheItalianCampaignIntroductory::VictoryConditionsText(SideType side) const {
  VictoryConditionType type = VictoryConditionType::None;
  if (side == SideType::AntiFrench) type = VictoryConditionType::DenyProFrenchVictory;
  if (side == SideType::ProFrench) type = VictoryConditionType::TheItalianCampaign_France;
  if (type == VictoryConditionType::None) return "";
  auto condition = VictoryCondition::BuildCondition(type);
  return condition ? condition->DisplayText() : "";
}

// Infantry of the two main nations may go to the pool. Cavalry, leaders and units of other nations
// may not.
bool TheItalianCampaignIntroductory::MayLandUnitGoToForcePool(const LandUnit& unit) const {
  return unit.type() == LandUnitType::I && (unit.nationType() == NationType::FR || unit.nationType() == NationType::AU);
}

// Dated arrivals are chosen by the month asked for, while Massena and Beaulieu are looked up as
// the game stands now. Asking for July 1796 before and after one of them is lost can therefore
// give different lists.
std::vector<std::shared_ptr<Reinforcement>> TheItalianCampaignIntroductory::TurnReinforcement(
    const YearMonth& ym) const {
  using N = NationType;
  using U = LandUnitType;
  using R = ReinforcementType;
  auto list = HistoricalScenario::TurnReinforcement(ym);
  auto add = [&list](std::shared_ptr<Reinforcement> reinforcement) {
    if (reinforcement) list.push_back(std::move(reinforcement));
  };
  // The arrival is dated with the month being asked about, so a call must stand inside the test
  // for its month to keep to the schedule.
  auto stackAt = [&ym](std::initializer_list<StackPart> parts, std::shared_ptr<MapLocation> where) {
    return Reinforcement::Schedule(ym.year, ym.month, {BuildStack(parts)}, std::move(where), R::Scheduled);
  };
  auto lyon = [] { return std::make_shared<MapLocationHexes>(std::vector<std::string>{"Lyon"}); };
  if (ym == YearMonth(1796, 5)) {
    add(stackAt({LeaderName::Kellerman, {3, N::FR, U::I}, {1, N::FR, U::C}}, lyon()));
    add(Reinforcement::Schedule(1796, 5, N::FR, U::I, 1, std::string("Toulon"), R::Scheduled));
  }
  if (ym == YearMonth(1796, 7)) {
    // Joubert joins Massena while Massena is on the map, else any supplied French force.
    std::shared_ptr<MapLocation> joubertAt;
    if (GD::FindLeader(LeaderName::Massena))
      joubertAt = std::make_shared<MapLocationWithLeader>(LeaderName::Massena);
    else
      joubertAt = std::make_shared<MapLocationColor>(NationColor(Leader::GetNationType(LeaderName::Joubert)));
    add(stackAt({LeaderName::Joubert}, joubertAt));
    add(Reinforcement::Schedule(1796, 7, N::FR, U::I, 1, std::string("Lyon"), R::Scheduled));
    add(stackAt({LeaderName::Wurmser,
                 LeaderName::Quasdanovich,
                 LeaderName::Davidovich,
                 LeaderName::Meszaros,
                 {4, N::AU, U::I},
                 {1, N::AU, U::C}},
                std::make_shared<MapLocationHexes>(std::vector<std::string>{"Innsbruck"})));
    // Beaulieu leaves in the month Wurmser arrives. The entry holds the leader found in play, not
    // a newly built one, and has no map location because it is a removal. If he is already gone,
    // nothing is added.
    if (auto beaulieu = GD::FindLeader(LeaderName::Beaulieu))
      add(Reinforcement::Schedule(1796, 7, {std::make_shared<LandUnitGroup>(LandUnitPtr(beaulieu))},
                                  std::make_shared<MapLocationNone>(), R::Removal));
  }
  if (ym == YearMonth(1796, 8)) {
    add(Reinforcement::Schedule(1796, 8, N::FR, U::I, 1, std::string("Lyon"), R::Scheduled));
    add(Reinforcement::Schedule(1796, 8, N::AU, U::I, 1, std::string("Innsbruck"), R::Scheduled));
  }
  if (ym == YearMonth(1796, 9)) {
    add(Reinforcement::Schedule(1796, 9, N::FR, U::I, 2, std::string("Lyon"), R::Scheduled));
    add(Reinforcement::Schedule(1796, 9, N::FR, U::I, 1, std::string("Toulon"), R::Scheduled));
    add(Reinforcement::Schedule(1796, 9, N::AU, U::I, 2, std::string("Munich"), R::Scheduled));
  }
  // Replacements stand outside the month tests, so they are tried for each month asked, one
  // infantry a side. Where no replacement comes back, add drops the null.
  add(ScheduleReplacement(SideType::AntiFrench, ym, N::AU, U::I, 1, std::make_shared<MapLocationHexes>("Munich")));
  add(ScheduleReplacement(SideType::ProFrench, ym, N::FR, U::I, 1, std::make_shared<MapLocationHexes>("Lyon")));
  return list;
}

std::optional<std::string> TheItalianCampaignIntroductory::SpecialRulesSummary() const {
  return RulesSummary({
      RulesSection("Alliance", "Scenario_SpecialRules_NoAlliance"),
      RulesSection("Scenario_SpecialRules_Supply", "Scenario_TheItalianCampaign_SpecialRules_Supply"),
      RulesSection("Scenario_SpecialRules_OutOfPlay", "Scenario_TheItalianCampaign_SpecialRules_OutOfPlay"),
      RulesSection("Nation_AU", "Scenario_TheItalianCampaign_SpecialRules_Austria"),
      RulesSection("Bonaparte", "Scenario_TheItalianCampaign_Bonaparte"),
  });
}

// The French computer player attacks and the Austrian one defends. A side that is not pro-French
// gets Defense.
void TheItalianCampaignIntroductory::UpdateAIStrategy() {
  AddAIStrategy(aiSide == SideType::ProFrench ? AIStrategy::Attack : AIStrategy::Defense);
}

int TheItalianCampaignIntroductory::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto grid = GD::map();
  auto sequence = GD::GameSequence();
  if (!grid || hex <= 0) return 0;
  int ownTurnsLeft = sequence->TurnsLeft(aiSide);
  int otherTurnsLeft = sequence->TurnsLeft(Side::Opposite(aiSide));
  int keyCount = HeldByProFrench(kKeyCities);
  int outerCount = HeldByProFrench(kOuterCities);
  bool key = IsKeyCity(hex), outer = IsOuterCity(hex);
  int value = outer ? 3 : key ? 10 : 0;
  // Once the French hold two key cities and an outer one, a key city still in coalition hands is
  // worth 10 * 10 = 100, as it would be their third. When they hold three or more, an outer city
  // rises from 3 to 30. If neither applies, the last turn makes a key city 50 and an outer one 15,
  // and with two turns left they are 20 and 6.
  if ((key && keyCount == 2 && outerCount >= 1 && grid->ControllingSide(hex) == SideType::AntiFrench) ||
      (keyCount > 2 && outer))
    value *= 10;
  else if (ownTurnsLeft <= 1)
    value *= 5;
  else if (ownTurnsLeft == 2)
    value *= 2;
  // Points for supply and the bridge are added after the multiplier, so a city in neither list can
  // still reach 2. A source of the grabbing side's own needs time left to be of use and no siege.
  // One of the enemy's counts while the enemy still has turns to play.
  bool frenchSource = IsCitySupplySource(hex, NationType::FR);
  bool austrianSource = IsCitySupplySource(hex, NationType::AU);
  if (frenchSource || austrianSource) {
    bool own = (grabbingSide == SideType::ProFrench && frenchSource) ||
               (grabbingSide == SideType::AntiFrench && austrianSource);
    if (own) {
      if (ownTurnsLeft > 1 && !siege) value += 1;
    } else if (otherTurnsLeft > 0) {
      value += 1;
    }
  }
  if (!siege && grid->HasBridge(hex)) value += 1;
  return value;
}

tsl::ordered_map<int, int> TheItalianCampaignIntroductory::AIGarrisonNeeds() const {
  struct Need {
    std::string_view city;
    int proFrench;
    int antiFrench;
  };
  // The first number is the need when the computer plays the French, the second when it plays the
  // coalition. Toulon, for example, needs 1 French step but 2 from the coalition, and Innsbruck
  // the reverse.
  static constexpr Need kNeeds[] = {{"Toulon", 1, 2},    {"Genoa", 2, 2},  {"Milan", 2, 2}, {"Turin", 2, 2},
                                    {"Innsbruck", 2, 1}, {"Mantua", 2, 2}, {"Venice", 1, 1}};
  tsl::ordered_map<int, int> garrison;
  // The table has just two columns, so another side returns here and does not fall into the
  // coalition's figures below.
  if (aiSide != SideType::ProFrench && aiSide != SideType::AntiFrench) return garrison;
  for (const Need& need : kNeeds) {
    int hex = PlaceHex(need.city);
    if (hex > 0 && !garrison.contains(hex))
      garrison[hex] = aiSide == SideType::ProFrench ? need.proFrench : need.antiFrench;
  }
  // This runs last because it adjusts the finished table, and cities missing from the map have
  // been left out by then.
  AIAdjustedGarrisonNeed(garrison);
  return garrison;
}

std::vector<int> TheItalianCampaignIntroductory::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  std::vector<int> hexes;
  auto grid = GD::map();
  if (!grid) return hexes;
  SideType side = force.GetSide();
  if (side == SideType::ProFrench) {
    // The French skip cities they already control, so their destinations dwindle as the campaign
    // succeeds. The order of the names is kept in the result.
    for (std::string_view name : {"Toulon", "Turin", "Innsbruck", "Venice", "Milan", "Mantua"}) {
      int hex = PlaceHex(name);
      if (hex > 0 && grid->ControllingSide(hex) != SideType::ProFrench) hexes.push_back(hex);
    }
  } else if (side == SideType::AntiFrench) {
    // Control is not tested for the coalition, so its forces can also be directed to a city their
    // own side holds.
    for (std::string_view name : {"Toulon", "Turin", "Milan", "Mantua"}) {
      int hex = PlaceHex(name);
      if (hex > 0) hexes.push_back(hex);
    }
  }
  return hexes;
}
