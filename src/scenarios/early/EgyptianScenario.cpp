// The shared rules of the Egypt scenarios: Nile and city supply, attrition, morale, battles, and
// the alliance, force-pool and text answers both scenarios give alike.
#include "scenarios/early/EgyptianScenario.h"

#include <algorithm>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/EuropeanMap.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {
// The supply, siege and Nile rules look these names up on the current map through Hex() and
// Controller() at each call, so no hex number is cached and every spelling must match the map's
// own place name.
constexpr std::string_view Aswan = "Aswan";
constexpr std::string_view Cairo = "Cairo";
constexpr std::string_view Alexandria = "Alexandria";
constexpr std::string_view Kosseir = "Kosseir";
constexpr std::string_view Toulon = "Toulon";
constexpr std::string_view ElArish = "El Arish";

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// Without a game sequence this answers 0, which a caller testing for an early turn, such as the
// Alexandria rule below, takes as the opening of the game.
int AbsoluteTurnNow() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}

// The months in which France gets an infantry replacement.
const std::vector<YearMonth>& FrenchReplacementMonths() {
  static const std::vector<YearMonth> months = {{1798, 8}, {1798, 10}, {1798, 12}, {1799, 2},
                                                {1799, 4}, {1799, 6},  {1799, 8},  {1799, 10}};
  return months;
}

// A missing pool counts as an empty one, so the replacement builders below then offer no more than
// potential replacements.
int InForcePool(NationType nationType, LandUnitType unitType) {
  auto pool = GD::LandForcePoolUncloned();
  if (!pool) return 0;
  return int(std::count_if(pool->begin(), pool->end(), [&](const auto& unit) {
    return unit && unit->nationType() == nationType && unit->type() == unitType;
  }));
}
}  // namespace

EgyptianScenario::EgyptianScenario() { baseHexMP = 2; }

// Without a map the answer is -1, a number no real hex carries. PlaceStack relies on this and
// refuses negative hexes.
int EgyptianScenario::Hex(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(place) : -1;
}

SideType EgyptianScenario::Controller(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->ControllingSide(place) : SideType::None;
}

::Color EgyptianScenario::NationColor(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  return nation ? nation->color() : ::Color{};
}

// Besieging forces without combat steps add nothing, so a city counts as free of siege when this
// sum is 0, even if a force is formally besieging it.
int EgyptianScenario::BesiegingCombatSteps(SideType side, int hex) {
  int steps = 0;
  for (const auto& force : LandForce::ForcesInHex(side, hex, false))
    if (force && force->IsBesieging()) steps += force->CombatSteps(false);
  return steps;
}

int EgyptianScenario::CombatStepsAt(SideType side, int hex) {
  int steps = 0;
  for (const auto& force : LandForce::ForcesInHex(side, hex, false))
    if (force) steps += force->CombatSteps(false);
  return steps;
}

// Both conditions are needed: a French Cairo under siege by even one combat step closes the river,
// and so does an unbesieged Cairo in other hands.
bool EgyptianScenario::MayTheNileSupplyTheFrench() const {
  return Controller(Cairo) == SideType::ProFrench && BesiegingCombatSteps(SideType::AntiFrench, Hex(Cairo)) == 0;
}

bool EgyptianScenario::ForceIsAutomaticallySupplied(const LandForce& force, const ::Color& color) const {
  // River supply reaches only the hexes of the Nile border; a force one step away from them has to
  // trace supply by the other rules.
  if (!Contains(EuropeanMap::NilBorder(), force.hexNumber())) return false;
  bool french = Nation::SameColor(color, NationColor(NationType::FR));
  // The event set by RollForTheNile blocks this line only. The Aswan test that follows does not
  // read it, but still needs Cairo to be French and unbesieged.
  if (french && !HasEvent(EGYPT_NONILESUPPLY) && MayTheNileSupplyTheFrench()) return true;
  // A French-held Aswan keeps the river open despite the cut.
  if (french && Controller(Aswan) == SideType::ProFrench && MayTheNileSupplyTheFrench()) return true;
  // Mamelukes draw on the river from the other end: Aswan must be anti-French, and the enemy of
  // the force's side must have no besieging combat steps at Cairo. Who holds Cairo is not asked
  // here, and the event flag plays no part.
  if (!Nation::SameColor(color, NationColor(NationType::Mn)) || Controller(Aswan) != SideType::AntiFrench) return false;
  return BesiegingCombatSteps(Side::Opposite(force.GetSide()), Hex(Cairo)) == 0;
}

bool EgyptianScenario::OasisIsSupplySource(const ::Color& color) const {
  return Nation::SameColor(color, NationColor(NationType::Mn)) && Controller(Cairo) == SideType::ProFrench &&
         Controller(Aswan) == SideType::ProFrench;
}

// Works through the grants in turn and returns at the first that fits. City grants need a city
// free of enemy besiegers; a besieged city skips that block and can still qualify through the
// northern edge or the oasis at the end. The last parameter is unused, as no grant depends on the
// hex of the force.
bool EgyptianScenario::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid) return false;
  bool french = Nation::SameColor(color, NationColor(NationType::FR));
  bool mameluke = Nation::SameColor(color, NationColor(NationType::Mn));
  bool turkish = Nation::SameColor(color, NationColor(NationType::TU));
  SideType side = force.GetSide();
  if (grid->HasCity(hex) && BesiegingCombatSteps(Side::Opposite(side), hex) == 0) {
    // A city the force's side does not hold supplies nothing, whatever the later steps would say:
    // this holds for the dummy forces of the supply marks and the computer too.
    if (grid->ControllingSide(hex) != side) return false;
    // Alexandria feeds the French on absolute turns below 3 only; from turn 3 on they depend on
    // Cairo, Toulon or the river.
    if (french && hex == Hex(Alexandria) && AbsoluteTurnNow() < 3) return true;
    if (mameluke && hex == Hex(Kosseir)) return true;
    // Cairo needs a second condition for the French: either Aswan is French too, or Bonaparte's
    // force stands in Cairo or next to it, at air distance 0 or 1. A Bonaparte who is not with a
    // force does not help.
    if (french && hex == Hex(Cairo)) {
      if (Controller(Aswan) == SideType::ProFrench) return true;
      auto bonaparte = GD::FindLeader(LeaderName::Bonaparte);
      auto bonaparteForce = bonaparte ? bonaparte->FindForce() : nullptr;
      if (bonaparteForce && grid->AirDistance(bonaparteForce->hexNumber(), hex) < 2) return true;
    }
    if (french && hex == Hex(Toulon)) return true;
    // A port supplies the Turks only while a force with a Turkish unit and some combat steps is
    // there. The steps of the whole force count, not just those of its Turkish units.
    if (turkish && grid->HexHasTerrain(hex, TerrainType::Port)) {
      int steps = 0;
      for (const auto& other : LandForce::ForcesInHex(hex)) {
        if (!other) continue;
        auto units = other->GetLandUnits();
        if (std::any_of(units.begin(), units.end(), [](const auto& u) { return u->nationType() == NationType::TU; }))
          steps += other->CombatSteps(false);
      }
      if (steps > 0) return true;
    }
    // The control test above has already passed, so these cities serve the Mamelukes only while
    // their own side holds them.
    if (mameluke && (hex == Hex(Cairo) || hex == Hex(Aswan) || hex == Hex(ElArish))) return true;
    // Once Turkey is on the anti-French side, cities in its territory feed the Mamelukes as well;
    // while it is neutral this grant is closed.
    if (mameluke) {
      auto turkey = GD::GetNation(NationType::TU);
      if (turkey && turkey->side == SideType::AntiFrench && Contains(turkey->Territory(), hex)) return true;
    }
  }
  // This stands outside the city block on purpose of the rule: an edge hex needs neither a city
  // nor freedom from besiegers.
  if (turkish && Contains(NorthEdgeHexes(), hex)) return true;
  // The oasis list belongs to EuropeanMap, so on another kind of grid the cast gives null and the
  // oasis is passed over.
  auto europe = std::dynamic_pointer_cast<EuropeanMap>(grid);
  if (europe && Contains(europe->BawitiOasis(), hex) && OasisIsSupplySource(color)) return true;
  return false;
}

bool EgyptianScenario::HexDisplayedAsSupplySource(int hex, const ::Color& color) const {
  if (Nation::SameColor(color, NationColor(NationType::TU)) && HexGrid::RowFromHex(hex) == 15) return true;
  if (OasisIsSupplySource(color)) return true;
  return HistoricalScenario::HexDisplayedAsSupplySource(hex, color);
}

// A force with any Mameluke combat steps and no Mameluke leader gets a flat 2 in place of the base
// bonus, not on top of it. One Mameluke leader of any rank is enough to bring the base rule back.
int EgyptianScenario::ForceGetAttritionBonus(const LandForce& force) const {
  if (force.CombatSteps(NationColor(NationType::Mn), false) > 0) {
    auto leaders = force.Leaders();
    if (std::none_of(leaders.begin(), leaders.end(),
                     [](const auto& leader) { return leader && leader->nationType() == NationType::Mn; }))
      return 2;
  }
  return HistoricalScenario::ForceGetAttritionBonus(force);
}

// Three things must coincide: a rolled 6, the plague option in play and a hex on the Nile border.
// Away from the river a 6 has no such effect.
bool EgyptianScenario::MayForceSufferDoubleAttrition(const LandForce& force, int dieRoll) const {
  return dieRoll == 6 && IsOptionPlayed(OptionType::Egypt_Plague) &&
         Contains(EuropeanMap::NilBorder(), force.hexNumber());
}

int EgyptianScenario::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  if (unit.nationType() == NationType::FR && (unit.type() == LandUnitType::I || unit.type() == LandUnitType::C)) {
    auto force = unit.FindForce();
    if (force && !force->HasLeader(LeaderName::Bonaparte) && !force->HasLeader(LeaderName::Desaix)) return 1;
  }
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

namespace {
// The best leadership among the side's committed forces; 0 without a leader.
int BestLeadership(const LandBattle& battle, SideType side) {
  // Starting from 0 means a side without leaders, or with none rated above 0, still gets a usable
  // rating for the loss reduction roll.
  int best = 0;
  for (const auto& force : battle.CommittedForces(side))
    if (force)
      for (const auto& leader : force->Leaders())
        if (leader) best = std::max(best, leader->LeaderShip());
  return best;
}
}  // namespace

double EgyptianScenario::FrenchLossReductionChance(int leadership) {
  // Of six faces, leadership + 2 succeed: with leadership 1 the faces 4, 5 and 6 pass, giving 3/6
  // = 0.5. From leadership 4 upwards every face passes and the clamp holds the result at 1. Change
  // this together with the roll in SideLossReduction.
  return std::clamp((leadership + 2) / 6.0, 0.0, 1.0);
}

double EgyptianScenario::AISideLossReduction(const LandBattle& battle, SideType side) const {
  if (side != SideType::ProFrench) return 0.0;
  return FrenchLossReductionChance(BestLeadership(battle, side));
}

int EgyptianScenario::SideLossReduction(const LandBattle& battle, SideType side) const {
  if (side != SideType::ProFrench) return 0;
  int leadership = BestLeadership(battle, side);
  // The die is thrown on every call, so two calls for the same battle can differ; a caller that
  // needs one consistent result must keep it.
  return leadership + DiceUtil::DX(6) > 4 ? 1 : 0;
}

// Alliance: the anti-French side rolls from August 1798 with Turkey's modifier.
bool EgyptianScenario::AllianceInUse() const {
  auto sequence = GD::GameSequence();
  return sequence && (sequence->year > 1798 || sequence->month > 7);
}

int EgyptianScenario::AllianceCity(SideType side) const {
  if (side != SideType::AntiFrench) return 0;
  auto sequence = GD::GameSequence();
  auto turkey = GD::GetNation(NationType::TU);
  if (!sequence || !turkey || !turkey->IsNeutral()) return 0;
  // The offset counts months from now to August 1798: positive before it, 0 in it, negative after.
  // The value therefore grows as time passes, 2 in August, 2 - (-1) = 3 in September and 4 in
  // October, until Turkey stops being neutral.
  int months = sequence->MonthOffset(1798, 8);
  if (months > 0) return 0;
  return 2 - months;
}

std::string EgyptianScenario::AllianceCityDescription() const {
  return L::Str("Scenario_Egypt_AllianceCity") + "\n" + L::Str("Scenario_Egypt_AllianceAuto");
}

std::string EgyptianScenario::AllianceOnSevenDescription() const {
  return L::Str("Scenario_Egypt_Alliance7") + "\n\n" + L::Str("Alliance_Deleted");
}

void EgyptianScenario::TurkeyEntersTheWar() {
  auto turkey = GD::GetNation(NationType::TU);
  if (!turkey) return;
  turkey->EnterWarOnSide(SideType::AntiFrench, false);
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = NationType::TU;
  entry->onside = SideType::AntiFrench;
  GD::AddLogEvent(entry);
}

void EgyptianScenario::TurkeyEntersTheWarInNovember() {
  auto sequence = GD::GameSequence();
  auto turkey = GD::GetNation(NationType::TU);
  // The neutrality test keeps a Turkey that has already joined, for example through a seven on the
  // alliance roll, from being entered and logged a second time.
  if (sequence && turkey && sequence->IsNow(1798, 11) && turkey->IsNeutral()) TurkeyEntersTheWar();
}

void EgyptianScenario::RollForTheNile(bool rollAllowed) {
  // The old cut is lifted before any early return, so it lapses even when no roll is allowed or
  // when Cairo is strongly held, with 6 or more French steps.
  events.erase(std::string(EGYPT_NONILESUPPLY));
  if (!rollAllowed || CombatStepsAt(SideType::ProFrench, Hex(Cairo)) > 5) return;
  if (DiceUtil::DX(6) > 3) return;
  events[std::string(EGYPT_NONILESUPPLY)] = "YES";
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = NationType::FR;
  entry->SetMessage("Scenario_Egypt_NoNile");
  GD::AddLogEvent(entry);
}

bool EgyptianScenario::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  // A force barred from moving at all is refused first. After that, a force of one neutral nation
  // is held back as soon as a single unit lacks an expeditionary assignment; if all have one, the
  // base rule decides.
  if (!ForceMayMove(force)) return false;
  auto nation = force.SingleNation();
  if (nation && nation->IsNeutral()) {
    auto units = force.GetLandUnits();
    if (std::any_of(units.begin(), units.end(),
                    [](const auto& unit) { return unit && unit->expeditionaryForce == NationType::Undefined; }))
      return false;
  }
  return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
}

bool EgyptianScenario::MayLandUnitGoToForcePool(const LandUnit& unit) const {
  // These two pairs are the ones FrenchReplacement and MamelukeReplacement count in the pool, so a
  // change here also changes how many replacements turn out real.
  return (unit.nationType() == NationType::FR && unit.type() == LandUnitType::I) ||
         (unit.nationType() == NationType::Mn && unit.type() == LandUnitType::C);
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> EgyptianScenario::AvailableOptions() const {
  auto options = HistoricalScenario::AvailableOptions();
  if (auto plague = Option::BuildOptionFromName(OptionType::Egypt_Plague)) options[OptionType::Egypt_Plague] = plague;
  return options;
}

std::shared_ptr<Reinforcement> EgyptianScenario::FrenchReplacement(const YearMonth& ym) {
  auto sequence = GD::GameSequence();
  if (!sequence) return nullptr;
  int position = 0;
  bool listed = false;
  for (const YearMonth& month : FrenchReplacementMonths()) {
    // Past months are skipped before the comparison, so they take no place in the count, and
    // asking for a past month ends in null.
    if (sequence->IsPast(month)) continue;
    if (month.year == ym.year && month.month == ym.month) {
      listed = true;
      break;
    }
    ++position;
  }
  if (!listed) return nullptr;
  int inPool = InForcePool(NationType::FR, LandUnitType::I);
  // Each earlier month still to come claims one pooled unit. In September 1798, December has
  // position 1 behind October: with 2 infantry in the pool it is a real replacement, with 1 it is
  // only potential.
  auto type =
      inPool < 1 || position >= inPool ? ReinforcementType::PotentialReplacement : ReinforcementType::Replacement;
  return Reinforcement::Schedule(
      ym.year, ym.month, {LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 1)},
      std::make_shared<MapLocationHexes>(std::vector<std::string>{std::string(Cairo), std::string(Alexandria)}), type);
}

std::shared_ptr<Reinforcement> EgyptianScenario::MamelukeReplacement(const YearMonth& ym, std::string_view place) {
  auto sequence = GD::GameSequence();
  if (!sequence || Controller(place) != SideType::AntiFrench) return nullptr;
  int inPool = InForcePool(NationType::Mn, LandUnitType::C);
  int offset = sequence->MonthOffset(ym);
  // With 3 cavalry in the pool, offsets 0 to 2 are real and offset 3 is potential. The separate
  // test for an empty pool matters for a negative offset, which would otherwise pass as real.
  auto type = inPool < 1 || offset >= inPool ? ReinforcementType::PotentialReplacement : ReinforcementType::Replacement;
  return Reinforcement::Schedule(ym.year, ym.month, {LandUnit::BuildLandUnits(NationType::Mn, LandUnitType::C, 1)},
                                 std::make_shared<MapLocationHexes>(std::string(place)), type);
}

std::shared_ptr<LandUnitGroup> EgyptianScenario::Stack(const std::vector<StackEntry>& entries) {
  auto group = std::make_shared<LandUnitGroup>();
  for (const StackEntry& entry : entries) {
    // A named leader wins over the rest of the entry: its nation, type and count are then ignored.
    if (entry.leader != LeaderName::None)
      group->Add(LandUnitPtr(std::make_shared<Leader>(entry.leader)));
    else
      group->Add(LandUnit::BuildLandUnits(entry.nation, entry.type, entry.count));
  }
  return group;
}

void EgyptianScenario::PlaceStack(int hex, const std::vector<StackEntry>& entries) {
  // A bad hex costs only this stack; it is logged and the rest of the set-up goes on.
  if (hex < 0) {
    LogUtil::LogMessage("Egypt set-up: a stack has no hex on this map");
    return;
  }
  GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(Stack(entries), std::nullopt), hex);
}

std::string EgyptianScenario::Summary(const std::vector<Section>& sections) {
  std::string text;
  for (const auto& [title, body] : sections) {
    if (!text.empty()) text += "\n\n";
    text += "<b>" + title + "</b>\n" + body;
  }
  // The closing blank line is added even to an empty list, so the caller can append further text
  // directly.
  return text + "\n\n";
}

std::string EgyptianScenario::ConditionTexts(SideType side, VictoryConditionType pfrDecisive,
                                             VictoryConditionType pfrMarginal) {
  // A condition that cannot be built yields an empty text, leaving the separators in place instead
  // of failing.
  auto text = [](VictoryConditionType type) {
    auto condition = VictoryCondition::BuildCondition(type);
    return condition ? condition->DisplayText() : std::string();
  };
  if (side == SideType::AntiFrench)
    return text(VictoryConditionType::Egypt_AFRDecisive) + "\n\n" + text(VictoryConditionType::Egypt_AFRMarginal);
  if (side == SideType::ProFrench) return text(pfrDecisive) + "\n\n" + text(pfrMarginal);
  return text(VictoryConditionType::Egypt_Draw);
}
