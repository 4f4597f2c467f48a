// The Peninsular War's shared rules: production by the month and by the cities still held, the
// Spaniards tied to Spain, the English sailing along the coasts, the at-sea hex, Gibraltar and victory.
#include <algorithm>
#include <string>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "map/HexGrid.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/IbericaSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType SP = NationType::SP;
constexpr NationType EN = NationType::EN;

bool IsSpanish(const LandUnitPtr& unit) { return unit && unit->nationType() == SP; }

}  // namespace

// Units without combat value, such as a leader that is not a combat unit, are refused a return to
// the force pool.
bool IbericaScenario::MayLandUnitGoToForcePool(const LandUnit& unit) const { return unit.IsCombat(); }

std::vector<NationType> IbericaScenario::NationsWithIndivualProduction(SideType side) const {
  if (side == PFR) return {NationType::FR};
  return {EN, SP};
}

// The flag is ignored, so production and other uses get the same answer. A side other than the two
// gets an empty list.
std::vector<MinorNationGroupType> IbericaScenario::MinorNationsGroups(SideType side, bool) const {
  if (side == AFR) return {MinorNationGroupType::Portugual};
  if (side == PFR) return {MinorNationGroupType::AllFR};
  return {};
}

// Portugal may draw on England's points and the AllFR group on those of France. Spain gets an
// empty list, so its points stay with its own units.
std::vector<MinorNationGroupType> IbericaScenario::MinorNationsGroupsWhichMayUseProductionFromMajorNation(
    NationType majorNationType) const {
  if (majorNationType == EN) return {MinorNationGroupType::Portugual};
  if (majorNationType == NationType::FR) return {MinorNationGroupType::AllFR};
  return {};
}

// A city is lost to the count when two things hold together: the anti-French side does not control
// it, and a pro-French force with combat steps stands there. A city under French control but
// without such a garrison still pays. Madrid is worth 6, another major or capital city 2, a plain
// one 1: Madrid, one major city and three plain ones give 6 + 2 + 3 = 11.
int IbericaScenario::CityPoints(NationType nationType) {
  auto grid = GD::map();
  auto nation = GD::GetNation(nationType);
  if (!grid || !nation) return 0;
  int madrid = grid->GetHexFromName("Madrid");
  int points = 0;
  for (int hex : nation->CityHexes()) {
    if (grid->ControllingSide(hex) != AFR && iberica::HoldsCombatSteps(PFR, hex)) continue;
    if (hex == madrid)
      points += 6;
    else
      points += grid->HasMajorOrCapitalCity(hex) ? 2 : 1;
  }
  return points;
}

// France and England follow the calendar, while Spain and Portugal are paid by the state of the
// map, whatever the date. A nation not named here gets nothing.
ProductionTriple IbericaScenario::ProductionPoints(NationType nationType, const YearMonth& ym) const {
  const int year = ym.year;
  const int month = ym.month;
  double points = 0;
  switch (nationType) {
    case NationType::FR:
      // The branches are read in order, and each relies on the earlier ones having failed. France
      // gets 0 until May 1808, 1 from June 1808 to June 1809, 2 from July 1809 to June 1812, 1 for
      // the rest of 1812, 0.3 in 1813 and 0.2 afterwards.
      if (year == 1808 && month < 6)
        points = 0;
      else if (year == 1808 || (year == 1809 && month < 7))
        points = 1;
      else if (year < 1812 || (year == 1812 && month < 7))
        points = 2;
      else if (year == 1812)
        points = 1;
      else
        points = year == 1813 ? 0.3 : 0.2;
      break;
    case NationType::EN:
      // England gets 0 until July 1808, 1 from August 1808 to the end of 1810, 1.3 in 1811, 1 in
      // 1812 and 0.3 afterwards.
      if (year == 1808 && month < 8)
        points = 0;
      else if (year < 1811)
        points = 1;
      else if (year == 1811)
        points = 1.3;
      else
        points = year == 1812 ? 1 : 0.3;
      break;
    case NationType::SP:
    case NationType::Pt:
      points = CityPoints(nationType);
      break;
    default:
      break;
  }
  return {points, 0, 0};
}

ProductionTriple IbericaScenario::ProductionPoints(MinorNationGroupType minorGroup, SideType, const YearMonth&) const {
  // Madrid is no Portuguese city: the sum is the plain city count of Portugal.
  if (minorGroup == MinorNationGroupType::Portugual) return {double(CityPoints(NationType::Pt)), 0, 0};
  return {};
}

// Cavalry is not counted, because ForceMayMoveIntoHex refuses it any way out of Spain, whatever
// the numbers abroad.
IbericaScenario::SpaniardsAbroad IbericaScenario::CountSpaniardsAbroad() {
  SpaniardsAbroad abroad;
  for (const auto& other : later_war::ForcesInPlay(false)) {
    if (iberica::InTerritory(SP, other->hexNumber())) continue;
    for (const auto& unit : other->GetLandUnits()) {
      if (!IsSpanish(unit)) continue;
      if (unit->IsInfantry()) ++abroad.infantry;
      if (unit->IsLeaderUnit()) ++abroad.leaders;
    }
  }
  return abroad;
}

// Searches may be nested. Only the outermost one clears the count, so the inner ones share it.
void IbericaScenario::BeginForceSearch(const LandForce&) const {
  if (searchDepth_++ == 0) searchCount_.reset();
}

void IbericaScenario::EndForceSearch() const {
  // The count is dropped when the outermost search ends, since forces may move before the next
  // one. The test for a positive depth keeps an unmatched end from driving the counter below zero.
  if (searchDepth_ > 0 && --searchDepth_ == 0) searchCount_.reset();
}

// Judges one step of a force. The French pass at once, without the checks of the base class. The
// others may not enter the at-sea hex by an ordinary move, and Spaniards crossing out of Spain
// must fit the limit of two infantry units and one leader abroad.
bool IbericaScenario::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  SideType side = force.side();
  if (side == PFR) return true;
  if (side == AFR && hex == kAtSeaHex) return false;
  // Only the crossing from Spain to a hex outside it is tested. A force already abroad is part of
  // the count and may go on, and a force still in Spain is not in it, so its units are not counted
  // twice.
  if (!iberica::InTerritory(SP, hex) && iberica::InTerritory(SP, force.hexNumber())) {
    int infantry = 0, leaders = 0;
    bool cavalry = false, spanish = false;
    for (const auto& unit : force.GetLandUnits()) {
      if (!IsSpanish(unit)) continue;
      spanish = true;
      if (unit->IsInfantry()) ++infantry;
      if (unit->IsLeaderUnit()) ++leaders;
      if (unit->IsCavalry()) cavalry = true;
    }
    if (spanish) {
      // Nothing moves during a search: the Spaniards already abroad are counted once for it.
      SpaniardsAbroad abroad;
      if (searchDepth_ > 0) {
        // The count is made at the first crossing a search meets, so a search that stays clear of
        // the border does not pay for it.
        if (!searchCount_) searchCount_ = CountSpaniardsAbroad();
        abroad = *searchCount_;
      } else {
        abroad = CountSpaniardsAbroad();
      }
      // With one Spanish infantry unit abroad, a force with two more makes 3 and is refused as a
      // whole, whatever other nations' units it holds. A single one makes 2 and may pass.
      if (infantry + abroad.infantry > 2) return false;
      if (leaders + abroad.leaders > 1) return false;
      if (cavalry) return false;
    }
  }
  return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
}

// Gives the landing hexes of an English force, or an empty list when it may not sail. A force that
// has moved, or that holds a unit which cannot move, is refused first.
std::vector<int> IbericaScenario::ForceReachHexesByNavalMove(const LandForce& force) const {
  auto grid = GD::map();
  if (!grid || force.hasMoved || force.ContainsAUnitWhichCannotMove()) return {};
  ::Color england = early_scenario::NationColor(EN);
  // Asked at the end of every search: a force without a unit in England's colour cannot have it as
  // its main colour, and is answered before the colours are weighed.
  auto units = force.GetLandUnits();
  if (std::none_of(units.begin(), units.end(),
                   [&england](const LandUnitPtr& unit) { return unit && Nation::SameColor(unit->color(), england); }))
    return {};
  for (const ::Color& color : force.MainColors())
    if (!Nation::SameColor(color, england)) return {};
  // The force's own place is judged first: it needs no list of landing hexes to refuse.
  const bool atSea = force.hexNumber() == kAtSeaHex;
  // A force already at sea skips the tests of the coast and of the fleet's room, and goes straight
  // to the landing hexes.
  if (!atSea) {
    if (!grid->HasCoastalHex(force.hexNumber()) || iberica::HoldsCombatSteps(PFR, force.hexNumber())) return {};
    // The fleet carries two combat steps and one leader from the coast each month, in as many
    // sailings as the player likes.
    int steps = 0, leaders = 0;
    for (const auto& sailed : later_war::ForcesInPlay(false)) {
      if (sailed->side() != AFR || !sailed->hasMovedBySea) continue;
      steps += sailed->CombatSteps(false);
      leaders += int(sailed->Leaders().size());
    }
    // If one step and no leader have sailed, one step and one leader still fit: a force of two
    // steps is refused, a force of one step with a leader may go.
    if (force.CombatSteps(false) > 2 - steps || int(force.Leaders().size()) > 1 - leaders) return {};
  }
  std::vector<int> candidates = iberica::Territory(NationType::Pt);
  std::vector<int> spain = iberica::Territory(SP);
  candidates.insert(candidates.end(), spain.begin(), spain.end());
  candidates.push_back(grid->GetHexFromName("Gibraltar"));
  // The list is walked from its end, so erasing an entry does not shift those still to be looked
  // at. The coast is tested before the enemy and the force's own right to enter.
  for (std::size_t i = candidates.size(); i-- > 0;) {
    int hex = candidates[i];
    if (!grid->HasCoastalHex(hex) || iberica::HoldsCombatSteps(PFR, hex) || !force.MayMoveIntoHex(hex, false, false))
      candidates.erase(candidates.begin() + std::ptrdiff_t(i));
  }
  return candidates;
}

std::vector<std::shared_ptr<MoveOption>> IbericaScenario::ForceWithdrawalOptionsBySea(const LandForce&) const {
  return {std::make_shared<MoveOption>(kAtSeaHex, 1, CellMoveStatusType::MoveOK)};
}

bool IbericaScenario::MayForceSufferAttrition(const LandForce& force) const { return force.hexNumber() != kAtSeaHex; }

bool IbericaScenario::MayForceEntrench(const LandForce& force) const { return force.hexNumber() != kAtSeaHex; }

// MayForceDetach gives this same answer, so a force carrying supply points can neither merge nor
// split.
bool IbericaScenario::MayForceMerge(const LandForce& force) const { return force.SupplyPoints() == 0; }

// Gibraltar is closed to assault while at least one English combat unit stands there. Units of
// other nations, or English ones that are not combat units, do not protect it.
bool IbericaScenario::CityMayBeAssaulted(int hex) const {
  if (!early_scenario::IsPlace(hex, "Gibraltar")) return true;
  LandForceGroup defenders = LandForce::ForcesInHex(hex);
  for (const auto& force : defenders.ToList())
    for (const auto& unit : force->GetLandUnits())
      if (unit->IsCombat() && unit->nationType() == EN) return false;
  return true;
}

void IbericaScenario::DefineVictoryConditions() {
  // The base class defines its conditions first, and the four of this war are added after them.
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type : {VictoryConditionType::PeninsulaWar_PFR, VictoryConditionType::PeninsulaWar_AutoPFR,
                                    VictoryConditionType::PeninsulaWar_AutoAFR, VictoryConditionType::Draw})
    AddVictoryCondition(type);
}

std::string IbericaScenario::VictoryConditionsText(SideType side) const {
  // A condition that cannot be built gives an empty text instead of a null access.
  auto text = [](VictoryConditionType type) {
    auto condition = VictoryCondition::BuildCondition(type);
    return condition ? condition->DisplayText() : std::string();
  };
  if (side == AFR) return text(VictoryConditionType::PeninsulaWar_AutoAFR);
  if (side == PFR)
    return text(VictoryConditionType::PeninsulaWar_AutoPFR) + "\n\n" + text(VictoryConditionType::PeninsulaWar_PFR);
  return text(VictoryConditionType::Draw);
}
