// The final campaign's movement, combat, attrition and supply answers, the events between
// segments (the satellites' desertion, Austria's and Sweden's course, Prussia and Saxony changing
// sides, the invasion of France and the Low Countries, Poland, the Peninsula's powers) and victory.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using U = LandUnitType;
using P = LeaderName;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType EN = NationType::EN;

// An unknown nation counts as not neutral, so in ForceMayAttack its troops still weigh as ordinary
// enemies.
bool IsNeutral(NationType type) {
  auto nation = GD::GetNation(type);
  return nation && nation->IsNeutral();
}

// The test looks at who owns the hex, not at who stands on it. A hex without an owner gives false.
bool OwnedByNeutralAustria(const HexGrid& grid, int hex) {
  auto owner = grid.OwningNation(hex);
  return owner && owner->nationType() == AU && owner->IsNeutral();
}

// The nation turns neutral; the one entry of the log says so for both sides.
void RevertWithEntry(NationType type) {
  auto nation = GD::GetNation(type);
  if (!nation) return;
  nation->RevertToNeutrality(false);
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = type;
  entry->onside = SideType::Neutral;
  GD::AddLogEvent(entry);
}

void RemoveFromPool(const std::vector<NationType>& nations) {
  GD::RemoveFromForcePool([&nations](const std::shared_ptr<LandUnit>& unit) {
    return unit && std::find(nations.begin(), nations.end(), unit->nationType()) != nations.end();
  });
}

// Forces that pass the filter but have no combat steps add nothing, so 0 means either an empty hex
// or one where nobody of that kind can fight. Callers rely on this when they compare with 0 or 1.
int CombatStepsAt(int hex, const std::function<bool(const LandForce&)>& which) {
  int steps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force && which(*force)) steps += force->CombatSteps(false);
  return steps;
}

// This asks who controls the city, not who stands in it, so it is only as fresh as the last
// control check on the map.
bool HeldByAllies(std::string_view city) { return early_scenario::ControllerOf(city) == AFR; }

}  // namespace

// The neutrality rules can only refuse a move. Whatever passes them still has to satisfy the rules
// of the Russian campaign called at the end. Without a map nothing is refused.
bool TheFinalGlory::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  auto grid = GD::map();
  if (!grid) return true;
  auto single = force.SingleNation();
  // A neutral stack stays where it is unless each of its units serves as an expeditionary force: a
  // single unit marked Undefined holds back the whole stack.
  if (single && single->IsNeutral())
    for (const auto& unit : force.GetLandUnits())
      if (unit->expeditionaryForce == NationType::Undefined) return false;
  // Only a neutral nation's own land can hold neutral troops: the owner is looked up once.
  auto owner = grid->OwningNation(hex);
  // Neutral land is open as long as no neutral units stand on the hex. Austria is stricter: its
  // hexes stay closed even when empty, apart from the exception below.
  if (owner && owner->IsNeutral()) {
    if (grid->HexContainsNeutralUnits(hex)) return false;
    if (owner->nationType() == AU) {
      // Polish troops caught in neutral Galicia may still leave it over open country.
      auto here = grid->OwningNation(force.hexNumber());
      // All parts must hold: the stack is purely Polish, it already stands on an Austrian hex and
      // the target has no city. A Polish stack in Warsaw therefore cannot use this to step into
      // Galicia, while one already inside can cross it hex by hex.
      bool polishWayOut =
          single && single->nationType() == NationType::Po && !grid->HasCity(hex) && here && here->nationType() == AU;
      if (!polishWayOut) return false;
    }
  }
  return TheCampaignInRussia::ForceMayMoveIntoHexCode(force, hex);
}

// Only the steps of enemies at war count, so a hex with neutral troops or with leaders alone is no
// target. The general rules of the base class are asked last and can still refuse.
bool TheFinalGlory::ForceMayAttack(const LandForce& force, int hex) const {
  SideType enemy = Side::Opposite(force.side());
  int steps = CombatStepsAt(
      hex, [enemy](const LandForce& other) { return other.side() == enemy && !IsNeutral(other.nationType()); });
  if (steps == 0) return false;
  auto grid = GD::map();
  // Neutral Austrian ground shelters whoever is on it: Polish troops still in Galicia cannot be
  // attacked there, although they are at war.
  if (grid && OwnedByNeutralAustria(*grid, hex)) return false;
  return HistoricalScenario::ForceMayAttack(force, hex);
}

// An empty list means that the force cannot sail. The rules on the force itself come first, then
// what is left of the side's transport, and only then are the ports gathered.
std::vector<int> TheFinalGlory::ForceReachHexesByNavalMove(const LandForce& force) const {
  auto grid = GD::map();
  if (!grid || force.hasMoved) return {};
  auto colors = force.MainColors();
  auto english = early_scenario::NationColor(EN);
  // The test for an empty list is needed because all_of is true when there is nothing to look at,
  // which would let a force without colours pass as English.
  if (colors.empty() ||
      !std::all_of(colors.begin(), colors.end(), [&](const ::Color& c) { return Nation::SameColor(c, english); }))
    return {};
  int here = force.hexNumber();
  if (!grid->HexHasTerrain(here, TerrainType::Port) || !grid->HasCity(here)) return {};
  // The fleet carries two combat steps and one leader a turn for the whole side.
  int steps = 0;
  // No counter is stored. What has been used is worked out at each call from the forces marked as
  // moved by sea, so the limit depends on that mark being kept on them.
  int leaders = 0;
  for (const auto& other : later_war::ForcesInPlay(false)) {
    if (!other->hasMovedBySea || other->side() != AFR) continue;
    steps += other->CombatSteps(false);
    leaders += int(other->Leaders().size());
  }
  // If one step and one leader have sailed, 2 - 1 = 1 step and 1 - 1 = 0 leaders remain: another
  // single step may go, but not with a leader. Both limits must hold together.
  if (force.CombatSteps(false) > 2 - steps || int(force.Leaders().size()) > 1 - leaders) return {};
  std::vector<int> ports;
  for (int hex : grid->CityHexes())
    if (grid->HexHasTerrain(hex, TerrainType::Port) && grid->ControllingSide(hex) == AFR) ports.push_back(hex);
  return ports;
}

// Davout's limit of 15 applies only while the special Russian rules run. Afterwards he falls back
// to the general table like the other leaders.
int TheFinalGlory::MaximumMovableCombatSteps(LeaderName leader) const {
  if (leader == P::Davout && SpecialRussianRulesInUse()) return 15;
  return HistoricalScenario::MaximumMovableCombatSteps(leader);
}

// Russian units other than CC have morale 3 while their force stands in map area 4. The value
// follows the position, so it changes as soon as the force leaves the area, and a unit without a
// force on the map gets the general value.
int TheFinalGlory::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  if (unit.nationType() == RU && unit.type() != U::CC) {
    auto grid = GD::map();
    auto force = unit.FindForce();
    if (grid && force && force->hexNumber() > 0 && grid->GetMapArea(force->hexNumber()) == 4) return 3;
  }
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

// Once the Russian rules are over, one combat unit that is not French-coloured Guard is enough to
// lose the -1 for the whole stack. Units that are not combat units are passed over.
int TheFinalGlory::ForceGetAttritionBonus(const LandForce& force) const {
  if (SpecialRussianRulesInUse()) return HistoricalScenario::ForceGetAttritionBonus(force);
  auto french = early_scenario::NationColor(FR);
  for (const auto& unit : force.GetLandUnits()) {
    auto combat = std::dynamic_pointer_cast<CombatLandUnit>(unit);
    if (combat && !(combat->IsGuard() && Nation::SameColor(combat->color(), french))) return 0;
  }
  return -1;
}

// Only Austria is restricted here: a line through it serves a stack whose combat units are all
// Austrian. Leaders of other nations in the stack do no harm.
bool TheFinalGlory::ForceMayTraceSupplyThroughNeutralNation(const LandForce& force, NationType nationType) const {
  if (nationType != AU) return true;
  for (const auto& unit : force.GetLandUnits())
    if (unit->IsCombat() && unit->nationType() != AU) return false;
  return true;
}

// The answer has two halves: SourceByPeriod decides whether date, colour and place make the hex a
// source, while this method demands control by the force's own side and no unbesieged enemy on it.
bool TheFinalGlory::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const {
  // The supply search asks this of every hex it reaches: an enemy not shut in on the hex denies it
  // whatever the other rules say, so that look at the forces comes last, for a source only.
  auto grid = GD::map();
  if (!grid || hex < 1 || grid->ControllingSide(hex) != force.side()) return false;
  return SourceByPeriod(*grid, hex, force, color, forceHex) &&
         !early_scenario::UnbesiegedCombatStepsAt(Side::Opposite(force.side()), hex);
}

// The rules are tried in order and the first that applies settles the matter, so moving a block
// changes results. The general rule is reached only by colours and dates that nothing above has
// answered.
bool TheFinalGlory::SourceByPeriod(const HexGrid& grid, int hex, const LandForce& force, const ::Color& color,
                                   int forceHex) const {
  const YearMonth today = CurrentYearMonth();
  const int year = today.year;
  const int month = today.month;
  auto english = early_scenario::NationColor(EN);
  // From 1814 the English colour draws supply from any coastal hex. A port that is not coastal in
  // this sense needs a friendly force with English steps on it.
  if (year >= 1814 && Nation::SameColor(color, english)) {
    if (grid.HasCoastalHex(hex)) return true;
    if (grid.HexHasTerrain(hex, TerrainType::Port) && CombatStepsAt(hex, [&](const LandForce& other) {
                                                        return other.side() == force.side() &&
                                                               other.CombatSteps(english, false) > 0;
                                                      }) > 0)
      return true;
  }
  if (SpecialRussianRulesInUse()) {
    // A recaptured hex is refused before any colour is looked at, so even a city in the home
    // territory of its holder is no source while these rules run.
    if (grid.HasHexBeenRecaptured(hex)) return false;
    for (NationType home : {PR, AU, RU})
      if (Nation::SameColor(color, early_scenario::NationColor(home)))
        return grid.HasCity(hex) && early_scenario::InHomeTerritoryOfColor(hex, color);
    // France lives off the depots it held before the invasion, never off captured Russian cities.
    if (Nation::SameColor(color, early_scenario::NationColor(FR)))
      return grid.HasHexBeenInitallyControlled(hex, PFR) && grid.HasMajorOrCapitalCity(hex);
  }
  // Russian-coloured forces can use Stralsund from May to July 1813. With the special Russian
  // rules in use this is never reached for them, since the loop above has already answered for
  // their colour.
  if (year == 1813 && month >= 5 && month <= 7 && early_scenario::IsPlace(hex, "Stralsund") &&
      Nation::SameColor(color, early_scenario::NationColor(RU)))
    return true;
  return HistoricalScenario::IsCitySupplySource(hex, force, color, forceHex);
}

// The result is the Swedish hexes among Stralsund and its direct neighbours. A missing map leaves
// the hex at -1, and the early return then also protects the use of the map in the loop.
std::vector<int> TheFinalGlory::SwedishPomerania() {
  auto grid = GD::map();
  auto sweden = GD::GetNation(NationType::Sw);
  int stralsund = grid ? grid->GetHexFromName("Stralsund") : -1;
  std::vector<int> hexes;
  if (!sweden || stralsund < 1) return hexes;
  for (int hex : sweden->Territory())
    if (grid->AirDistance(hex, stralsund) <= 1) hexes.push_back(hex);
  return hexes;
}

// True comes back only at the first call for a key, which lets callers hang one-time effects on
// it. The turn is stored as text, and the reinforcement schedule later counts from it to place
// arrivals one turn after the event.
bool TheFinalGlory::RecordOnce(std::string_view key) {
  if (HasEvent(key)) return false;
  auto sequence = GD::GameSequence();
  events[std::string(key)] = std::to_string(sequence ? sequence->AbsoluteTurn() : 0);
  return true;
}

// The steps depend on their order: Prussia joins the allies first, so that the splitting of mixed
// stacks and the new army both meet it on its new side.
void TheFinalGlory::ChangePrussiaSide(int cityHex) {
  auto prussia = GD::GetNation(PR);
  if (!prussia) return;
  prussia->EnterWarOnSide(AFR, false);
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = PR;
  entry->onside = AFR;
  GD::AddLogEvent(entry);
  SplitForcesAfterAlignmentChange(*prussia);
  std::vector<later_war::StackEntry> army{{10, PR, U::I}, P::Lambda_PR_C, P::Blucher,   P::Bulow,
                                          P::Kleist,      {3, PR, U::C},  {8, PR, U::L}};
  // A leader stands on the map once: a named one already serving elsewhere stays where he is.
  std::vector<later_war::StackEntry> kept;
  for (const auto& part : army) {
    if (part.leader != P::None && GD::FindLeader(part.leader)) {
      LogUtil::LogMessage("Final campaign: " + EnumName(part.leader) +
                          " is already on the map and stays out of the new Prussian army");
      continue;
    }
    kept.push_back(part);
  }
  // Yorck is left out of the fixed list because his absence from the new army needs no entry in
  // the log.
  if (!GD::FindLeader(P::Yorck)) kept.emplace_back(P::Yorck);
  auto force = std::make_shared<LandForce>();
  if (auto units = later_war::BuildEntries(kept))
    for (const auto& unit : *units) force->AddLandUnit(unit);
  // From here on the force handed back by the placement is used, not the one built above. If none
  // comes back there is nothing to supply or display.
  auto placed = GD::SetNewForceInPlayInHex(force, cityHex);
  if (!placed) return;
  placed->AppendSupplyPath(cityHex, PR);
  if (auto display = SceneViews::LandForceDisplay()) display->Synchronize(placed, true);
}

// The order matters: the entry into France is read from positions, then control is brought up to
// date, and the city events after that read the control. Nothing happens during set-up, when
// positions are not yet final.
void TheFinalGlory::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  auto grid = GD::map();
  if (!segment || !grid || std::dynamic_pointer_cast<SetUpSegment>(segment) || !sequence->SetUpDone()) return;
  const SideType side = segment->side;
  const int year = sequence->year;
  const int month = sequence->month;
  const bool december1812 = year == 1812 && month == 12;
  const bool alliance = std::dynamic_pointer_cast<AllianceSegment>(segment) != nullptr;

  if (std::dynamic_pointer_cast<BeginTurnSegment>(segment)) {
    if (december1812 && side == PFR) RemoveFromPool(minorNationTypesWhichWillBecomeNutral);
    // The departing nations turn neutral only when the allied turn begins, so they are still
    // France's during the French half of December. Saxony is spared and stays on the French side
    // until the test on Dresden and Leipzig below.
    if (december1812 && side == AFR)
      for (NationType type : minorNationTypesWhichWillBecomeNutral)
        if (type != NationType::Sa) RevertWithEntry(type);
    if (Special1813RulesInUse() && side == PFR && GD::GetSide(AU) == PFR) RevertWithEntry(AU);
    if (year == 1813 && month == 3 && side == AFR)
      for (int hex : SwedishPomerania()) ExpellForeingUnitsFromOwnTerritory(hex, 1);
  }
  // The pool is swept a second time because units of these nations may have entered it since the
  // French turn began.
  if (december1812 && side == PFR && std::dynamic_pointer_cast<AttritionSegment>(segment))
    RemoveFromPool(minorNationTypesWhichWillBecomeNutral);

  // The key is tested before the search so that the forces are not scanned again at each segment
  // once France has been entered. One allied force with combat steps is enough; leaders alone do
  // not count.
  if (!HasEvent(NAPOLEONATBAY_FRANCE))
    if (auto france = GD::GetNation(FR))
      for (const auto& force : later_war::ForcesInPlay(false))
        if (force->side() == AFR && force->CombatSteps(false) > 0 && france->TerritoryContains(force->hexNumber())) {
          RecordOnce(NAPOLEONATBAY_FRANCE);
          break;
        }
  if (side == AFR) grid->GlobalControlCheck();
  // The territories are built from the key: once Warsaw falls, the duchy's hexes go back to Prussia
  // and Western Galicia to Austria at once, as a game read back builds them.
  if (HeldByAllies("Warsaw") && RecordOnce(POLAND_CONQUERED))
    for (NationType type : {NationType::Po, PR, AU})
      if (auto nation = GD::GetNation(type)) nation->ResetTerritory();
  // Each city has its own key because its arrivals are timed separately. RecordOnce stands on the
  // right of |= and so runs for each city held: if Amsterdam and Brussels fall together, both are
  // recorded and the two nations are called once.
  bool lowCountries = false;
  if (HeldByAllies("Amsterdam")) lowCountries |= RecordOnce(NAPOLEONATBAY_AMSTERDAM);
  if (HeldByAllies("Brussels")) lowCountries |= RecordOnce(NAPOLEONATBAY_BRUSSELS);
  if (HeldByAllies("Antwerp")) lowCountries |= RecordOnce(NAPOLEONATBAY_ANTWERP);
  if (lowCountries)
    for (NationType type : {EN, NationType::Ho})
      if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(AFR, false);

  // Saxony changes sides only in an alliance segment, after Prussia has done so, and only with
  // both cities in allied hands.
  if (Special1813RulesInUse() && alliance && GD::GetSide(PR) == AFR && GD::GetSide(NationType::Sa) == PFR &&
      HeldByAllies("Dresden") && HeldByAllies("Leipzig"))
    if (auto saxony = GD::GetNation(NationType::Sa)) saxony->EnterWarOnSide(AFR, true);

  // Berlin is tried before Königsberg, and the loop stops at the first city that qualifies, so
  // only one Prussian army is raised. Afterwards Prussia is on the allied side and the outer test
  // stays closed.
  if (GD::GetSide(PR) != AFR)
    for (const char* city : {"Berlin", "Königsberg"}) {
      int hex = grid->GetHexFromName(city);
      if (hex < 1 || grid->ControllingSide(hex) != AFR) continue;
      // Control alone is not enough: at least one fully supplied allied step must be on the hex,
      // and no French-side step may still be holding out there under siege.
      int allied = CombatStepsAt(hex, [](const LandForce& f) { return f.side() == AFR && f.IsFullySupplied(); });
      int shutIn = CombatStepsAt(hex, [](const LandForce& f) { return f.side() == PFR && f.InBesiegedPosition(); });
      if (allied < 1 || shutIn > 0) continue;
      ChangePrussiaSide(hex);
      break;
    }

  if (alliance && year == 1813 && month == 5 && side == AFR && IsNeutral(NationType::Sw))
    if (auto sweden = GD::GetNation(NationType::Sw)) sweden->EnterWarOnSide(AFR, true);

  // The Peninsula's powers enter in the month their stacks are scheduled for Barcelona and San
  // Sebastian. Either segment triggers this, so the call can be made more than once.
  if (year == 1814 && month == 1 && side == PFR &&
      (alliance || std::dynamic_pointer_cast<ReinforcementSegment>(segment)))
    for (NationType type : {EN, NationType::SP, NationType::Pt})
      if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(AFR, false);
}

void TheFinalGlory::DefineVictoryConditions() {
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type : {VictoryConditionType::FinalGlory_Paris, VictoryConditionType::FinalGlory_Russia,
                                    VictoryConditionType::DenyProFrenchVictory})
    AddVictoryCondition(type);
}

// The French side wins by its own conditions and sees both, Russia first. Any other side gets the
// text of denying them. A condition that cannot be built leaves an empty text.
std::string TheFinalGlory::VictoryConditionsText(SideType side) const {
  auto text = [](VictoryConditionType type) {
    auto condition = VictoryCondition::BuildCondition(type);
    return condition ? condition->DisplayText() : std::string();
  };
  if (side == PFR)
    return text(VictoryConditionType::FinalGlory_Russia) + "\n\n" + text(VictoryConditionType::FinalGlory_Paris);
  return text(VictoryConditionType::DenyProFrenchVictory);
}
