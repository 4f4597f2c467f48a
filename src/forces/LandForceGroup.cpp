// Land force groups: per-force views, colours, steps, battle leader, morale, odds and overrun.
#include "forces/LandForceGroup.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceReplay.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {
// Treats several land forces as one body: it adds up their steps, finds their main colours,
// commander, morale and odds, and sorts or merges them. The main colours rest on combat steps and
// in turn settle the nation, the side and which leaders may command. MayOverrun runs through its
// bars and exceptions before it relies on OddsRatio, and both look up the enemy forces in the hex
// afresh. Filtered views are new groups, whereas Merge, Surrender and the objective setters act on
// the member forces themselves.
bool IsCombat(const std::shared_ptr<LandUnit>& unit) { return unit->IsCombat(); }

bool ColorIn(const ::Color& color, const std::vector<::Color>& colors) {
  return std::any_of(colors.begin(), colors.end(), [&color](const ::Color& c) { return Nation::SameColor(c, color); });
}

// The highest leadership of the leaders by that measure; 0 when none is above 0.
int Best(const std::vector<std::shared_ptr<Leader>>& leaders, int (Leader::*leaderShip)() const) {
  int best = 0;
  for (const auto& leader : leaders) best = std::max(best, ((*leader).*leaderShip)());
  return best;
}
}  // namespace

std::shared_ptr<LandUnitGroup> LandForceGroup::LandUnits() const { return AllUnits(); }

std::vector<std::shared_ptr<Leader>> LandForceGroup::Leaders() const {
  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& force : units_)
    if (force)
      for (const auto& leader : force->Leaders()) leaders.push_back(leader);
  return leaders;
}

std::vector<std::shared_ptr<Leader>> LandForceGroup::LeadersKept(const UnitPredicate& keep) const {
  std::vector<std::shared_ptr<Leader>> leaders;
  // Forces are walked from last to first, but the units within each from first to last.
  // BattleLeader draws from this list by position, so another order would give another leader for
  // the same roll.
  for (auto force = units_.rbegin(); force != units_.rend(); ++force)
    if (*force)
      for (const auto& unit : (*force)->UnitsInPlace())
        if (unit && keep(unit))
          if (auto leader = AsLeader(unit)) leaders.push_back(std::move(leader));
  return leaders;
}

std::shared_ptr<LandUnitGroup> LandForceGroup::DestroyedUnits() const {
  auto units = std::make_shared<LandUnitGroup>();
  for (const auto& force : units_)
    if (force) units->Add(force->DestroyedUnits());
  return units;
}

int LandForceGroup::CombatSteps(bool ignoreDestroyed) const {
  return Sum([ignoreDestroyed](const LandForcePtr& force) { return force->CombatSteps(ignoreDestroyed); });
}

int LandForceGroup::InfantrySteps(bool ignoreDestroyed) const {
  return Sum([ignoreDestroyed](const LandForcePtr& force) { return force->InfantrySteps(ignoreDestroyed); });
}

int LandForceGroup::CavalrySteps(bool ignoreDestroyed) const {
  return Sum([ignoreDestroyed](const LandForcePtr& force) { return force->CavalrySteps(ignoreDestroyed); });
}

int LandForceGroup::CombatSteps(LandUnitType unitType, bool ignoreDestroyed) const {
  return Sum([=](const LandForcePtr& force) { return force->CombatSteps(unitType, ignoreDestroyed); });
}

int LandForceGroup::LeaderSPCapacity() const {
  return Sum([](const LandForcePtr& force) { return force->LeaderSPCapacity(); });
}

int LandForceGroup::RemainingLeaderSPCapacity() const {
  return Sum([](const LandForcePtr& force) { return force->RemainingLeaderSPCapacity(); });
}

int LandForceGroup::LandUnitCountByNation(NationType nationType) const { return UnitCountByNation(nationType); }

std::shared_ptr<LandUnitGroup> LandForceGroup::PotentialCargoNonLeaderUnits() const {
  auto units = std::make_shared<LandUnitGroup>();
  for (const auto& unit : LandUnits()->ToList())
    if (!IsLeader(unit) && unit->mayBeTransportedBySea) units->Add(unit);
  return units;
}

// Leaders add nothing. Unlike PotentialCargoNonLeaderUnits, the sum does not look at
// mayBeTransportedBySea, so it can cover units which that list leaves out.
int LandForceGroup::CargoValue() const {
  int value = 0;
  for (const auto& unit : LandUnits()->ToList())
    if (!IsLeader(unit)) value += unit->CargoValue();
  return value;
}

bool LandForceGroup::MatchesLandUnit(const std::shared_ptr<LandUnit>& unit) const { return MatchesUnit(unit); }

// Counted force by force, from each force's kept unit colours, rather than over a list of all units.
int LandForceGroup::CombatSteps(const ::Color& color, bool ignoreDestroyed) const {
  int steps = 0;
  for (const auto& force : units_)
    if (force && force->LandUnits) steps += force->LandUnits->CombatSteps(color, ignoreDestroyed);
  return steps;
}

std::vector<::Color> LandForceGroup::CombatStepsColors() const {
  std::vector<::Color> colors;
  // Going through the nation colours fixes the order of the result; the ColorIn test keeps a
  // colour shared by two nations from being listed twice.
  for (const ::Color& color : Nation::NationsColors())
    if (CombatSteps(color, false) > 0 && !ColorIn(color, colors)) colors.push_back(color);
  return colors;
}

LandForceGroup LandForceGroup::StepLosses() const {
  return ForEachKeep([](const std::shared_ptr<LandUnit>& unit) { return IsCombat(unit) && unit->isDestroyed(); });
}

std::vector<::Color> LandForceGroup::MainColors() const {
  const std::vector<::Color>& nationColors = Nation::NationsColors();
  // Steps marked destroyed count too, so losses not yet removed do not shift the main colour. With
  // 5, 5 and 2 steps in three colours, the first two are answered.
  auto result = ColorsWithMost(nationColors, [this](const ::Color& color) { return CombatSteps(color, false); });
  if (!result.empty()) return result;
  // Reached when no nation colour has a combat step, as with leaders on their own; every unit of
  // the colour then counts, whatever its kind.
  result = ColorsWithMost(nationColors, [this](const ::Color& color) {
    int worn = 0;
    for (const auto& force : units_)
      if (force && force->LandUnits) worn += force->LandUnits->UnitsOfColor(color);
    return worn;
  });
  // A force the siege split has not filled yet still has a colour to be supplied for: without
  // units of any nation colour the first one is answered.
  if (result.empty() && !nationColors.empty()) result = {nationColors.front()};
  return result;
}

// Only the first main colour decides. When two colours tie, the one earlier in nation-colour order
// gives the nation, and through it the side.
NationType LandForceGroup::MainNationType() const {
  std::vector<::Color> colors = MainColors();
  return colors.empty() ? NationType::Undefined : Nation::MajorNationTypeFromColor(colors.front());
}

SideType LandForceGroup::side() const { return GD::GetNation(MainNationType())->side; }

LandForceGroup LandForceGroup::SortedForcesByColor() const {
  LandForceGroup views;
  // Only main colours get views, so units of a weaker colour appear in none of them.
  for (const ::Color& color : MainColors())
    views.Add(ForEachKeep(
        [&color](const std::shared_ptr<LandUnit>& unit) { return Nation::SameColor(unit->color(), color); }));
  return views;
}

int LandForceGroup::BestPrintedLeaderShip() const { return Best(Leaders(), &Leader::PrintedLeaderShip); }

int LandForceGroup::BestLeaderShip() const { return Best(Leaders(), &Leader::LeaderShip); }

// A leader named by the scenario for this battle comes first. Otherwise the best leadership among
// the leaders of the main colours decides, and equals are drawn by die. The result is null when
// neither way yields a candidate.
std::shared_ptr<Leader> LandForceGroup::BattleLeader(const LandBattle* battle, bool simulation) const {
  std::vector<std::shared_ptr<Leader>> candidates;
  if (battle) {
    LeaderName prevailing =
        GD::scenario() ? hooks::Battles(GD::scenario())->PrevailingLeaderInBattle(*battle) : LeaderName::None;
    // The named leader is taken from any force of the group, whatever his colour, his leadership
    // or the size of his stack.
    for (const auto& leader : LeadersKept(IsLeader))
      if (leader->leaderName == prevailing) candidates = {leader};
  }
  if (candidates.empty()) {
    int largestSP = 0;
    for (const auto& force : units_)
      if (force) largestSP = std::max(largestSP, force->CombatSteps(false));
    std::vector<::Color> colors = MainColors();
    // Without a single combat step there is nothing to command, and only a leader named by the
    // scenario could have been chosen.
    if (largestSP > 0) {
      auto ofMainColour = [&colors](const std::shared_ptr<LandUnit>& unit) {
        return IsLeader(unit) && ColorIn(unit->color(), colors);
      };
      // In a real battle only leaders in the largest stacks compete; a simulation admits those of
      // every stack. With stacks of 8, 8 and 3 steps, a leader in the last is considered only in a
      // simulation.
      const auto pool = simulation ? LeadersKept(ofMainColour) : With([largestSP](const LandForcePtr& f) {
                                                                   return f && f->CombatSteps(false) == largestSP;
                                                                 }).LeadersKept(ofMainColour);
      // Starting below 0 lets a leader of leadership 0 become a candidate when nobody better is
      // there.
      int best = -1;
      for (const auto& leader : pool) {
        if (leader->LeaderShip() > best) {
          candidates = {leader};
          best = leader->LeaderShip();
        } else if (leader->LeaderShip() == best) {
          candidates.push_back(leader);
        }
      }
    }
  }
  if (candidates.empty()) return nullptr;
  // DX counts from 1, hence the subtraction: with three candidates the index runs from 0 to 2.
  return candidates[std::size_t(DiceUtil::DX(int(candidates.size())) - 1)];
}

int LandForceGroup::Morale(int demoralizedLevel, bool cityBonus) const {
  std::array<int, CombatLandUnit::kMaxMorale + 1> counts{};
  for (const auto& unit : LandUnits()->ToList()) {
    auto combat = std::dynamic_pointer_cast<CombatLandUnit>(unit);
    if (!combat) continue;
    int morale = combat->Morale();
    // A morale outside 0 to kMaxMorale is left out of the count, as it would index past the array.
    if (morale >= 0 && morale <= CombatLandUnit::kMaxMorale) ++counts[std::size_t(morale)];
  }
  return Morale(counts, demoralizedLevel, cityBonus);
}

// Finds the fullest morale level, then subtracts the demoralisation. With counts 3, 2, 4, 0, 0 and
// level 1, the fullest is 2 and the result 1. With the city bonus the counts become 0, 5, 4, 0, 0,
// so 1 is chosen and the result is 0.
int LandForceGroup::Morale(std::array<int, 5> counts, int demoralizedLevel, bool cityBonus) {
  // The signature spells out the size 5, so a change of kMaxMorale stops the build here instead of
  // leaving the loop to run past the array or skip a level.
  static_assert(CombatLandUnit::kMaxMorale + 1 == 5);
  if (cityBonus) {
    counts[1] += counts[0];
    counts[0] = 0;
  }
  int chosen = 0;
  int chosenCount = 0;
  // Only a strictly larger count replaces the choice, which is what gives ties to the lower
  // morale.
  for (int morale = cityBonus ? 1 : 0; morale <= CombatLandUnit::kMaxMorale; ++morale)
    if (counts[std::size_t(morale)] > chosenCount) {
      chosen = morale;
      chosenCount = counts[std::size_t(morale)];
    }
  return std::max(0, chosen - demoralizedLevel);
}

// Units are grouped by DefaultMorale, whereas the count for the group's morale reads Morale(), so
// a value listed here need not be one that was counted there.
std::vector<int> LandForceGroup::MoraleGroups() const {
  std::vector<int> groups;
  for (int morale = 0; morale <= CombatLandUnit::kMaxMorale; ++morale) {
    auto atMorale = [morale](const std::shared_ptr<LandUnit>& unit) {
      auto combat = std::dynamic_pointer_cast<CombatLandUnit>(unit);
      return combat && combat->DefaultMorale() == morale;
    };
    if (ForEachKeep(atMorale).CombatSteps(false) > 0) groups.push_back(morale);
  }
  return groups;
}

// The first force's side stands for the whole group when the enemy is looked up. As an example, 9
// own live steps against 2 enemy steps give 4.
int LandForceGroup::OddsRatio(int hex) const {
  if (Count() == 0 || !units_.front()) return 99999;
  LandForceGroup enemy = LandForce::ForcesInHex(Side::Opposite(units_.front()->side()), hex, false);
  // Checking for live enemy steps also keeps the divisor below from being 0.
  if (enemy.Count() == 0 || enemy.CombatSteps(true) == 0) return 99999;
  return CombatSteps(true) / enemy.CombatSteps(false);
}

// The order of the tests is part of the rule: the cases that allow an overrun outright come before
// the scenario's general ban, supply, cavalry and the odds, so none of those can overturn them.
bool LandForceGroup::MayOverrun(int hex) const {
  // An empty group has no first force to measure the enemy against.
  if (Count() == 0 || !units_.front()) return false;
  auto segment = GD::GameSequence()->CurrentSegment();
  if (!std::dynamic_pointer_cast<MovementSegment>(segment) || CombatSteps(false) == 0) return false;
  auto scenario = GD::scenario();
  // Where the scenario lets the side occupy the city, no enemy is needed in the hex and no odds
  // are asked.
  if (scenario && hooks::Movement(scenario)->MayOccupyCity(side(), hex)) return true;
  LandForceGroup enemy = LandForce::ForcesInHex(Side::Opposite(units_.front()->side()), hex, false);
  if (enemy.Count() == 0) return false;
  if (enemy.Has([](const LandForcePtr& f) { return f->HasLeader() && f->CombatSteps(false) == 0; })) return true;
  if (scenario && !hooks::Movement(scenario)->MayOverrun()) return false;
  // One stack that began the phase out of supply bars the whole group, provided it has combat
  // steps; a leader travelling alone does not.
  if (With([](const LandForcePtr& f) { return f && f->outOfsupplyAtTheStartOfTheMovementPhase; }).CombatSteps(false) >
      0)
    return false;
  // Equal numbers of live cavalry steps do not bar the overrun; only an enemy surplus does.
  if (enemy.CavalrySteps(true) > CavalrySteps(true)) return false;
  auto grid = GD::map();
  auto cell = grid ? grid->HexWithNumber(hex) : nullptr;
  if (cell && cell->HasCity() && enemy.CombatSteps(false) > 0) return false;
  if (enemy.CombatSteps(LandUnitType::P, false) > 0) return false;
  // With 14 live steps against 3 the odds are 4, enough in open ground but not in mountains or
  // against an entrenched force; 15 against 3 gives the 5 needed there.
  int odds = OddsRatio(hex);
  // Without a map or a cell the hex counts as not mountainous, and the lower threshold can apply.
  bool mountain = cell && (cell->HasTerrain(TerrainType::LowMountain) || cell->HasTerrain(TerrainType::HighMountain));
  if (mountain) return odds >= 5;
  if (enemy.Has([](const LandForcePtr& f) { return f->IsEntrenched(); })) return odds >= 5;
  return odds >= 4;
}

// The sign is turned round, positive when a is the weaker, so that the sort puts the strongest
// force first. Both pointers are read unchecked, so a group to be sorted must hold no null entry.
int LandForceGroup::CompareBySPDesc::Compare(const LandForcePtr& a, const LandForcePtr& b) const {
  int ka = a->CombatSteps(false), kb = b->CombatSteps(false);
  return ka < kb ? 1 : (ka > kb ? -1 : 0);
}

int LandForceGroup::CompareBySP::Compare(const LandForcePtr& a, const LandForcePtr& b) const {
  int ka = a->CombatSteps(false), kb = b->CombatSteps(false);
  return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

LandForceGroup& LandForceGroup::SortBySPDesc() {
  if (!compareBySPDesc) compareBySPDesc = std::make_shared<CompareBySPDesc>();
  auto comparer = compareBySPDesc;
  auto& forces = units_.Edit();
  // std::sort is not stable: forces with equal steps may end up in any order among themselves.
  std::sort(forces.begin(), forces.end(),
            [&comparer](const LandForcePtr& a, const LandForcePtr& b) { return comparer->Compare(a, b) < 0; });
  return *this;
}

LandForceGroup& LandForceGroup::SortBySP() {
  if (!compareBySP) compareBySP = std::make_shared<CompareBySP>();
  auto comparer = compareBySP;
  auto& forces = units_.Edit();
  std::sort(forces.begin(), forces.end(),
            [&comparer](const LandForcePtr& a, const LandForcePtr& b) { return comparer->Compare(a, b) < 0; });
  return *this;
}

void LandForceGroup::Surrender(bool cleanup) {
  // Counting down keeps the lower positions valid should a force leave the group while it
  // surrenders or is cleaned up.
  for (int i = Count() - 1; i >= 0; --i)
    if (auto force = units_[std::size_t(i)]) {
      force->Surrender();
      force->CleanUp(cleanup);
    }
}

void LandForceGroup::SetAIObjective(int hex) {
  for (const auto& force : units_)
    if (force) force->objectiveHex = hex;
}

void LandForceGroup::ClearAIObjective() {
  for (const auto& force : units_)
    if (force) land_force_ai::ClearAIObjective(*force);
}

// The first force with live steps receives everything, even if a later one is stronger: with 0, 2
// and 7 live steps the second is the target.
void LandForceGroup::Merge() const {
  if (Count() < 2) return;
  LandForcePtr target;
  for (const auto& force : units_)
    if (force && force->NonDestroyedCombatSteps() > 0) {
      target = force;
      break;
    }
  if (!target) target = units_.front();
  if (!target) return;
  for (const auto& force : units_) {
    if (!force || force == target) continue;
    for (const auto& unit : force->GetLandUnits()) {
      // Tokens and production points keep to their own stack.
      if (unit->StacksAside()) continue;
      // The unit leaves its old force before it joins the target, so it is not listed in both at
      // once.
      force->RemoveLandUnit(unit);
      target->AddLandUnit(unit);
    }
    // Replays are collected while the source force still holds them, ahead of the clean-up, and
    // are merged in one go after the last force.
    land_force_replay::AddReplays(*target, force->replays);
  }
  land_force_replay::MergeReplays(*target);
  // This comes last because the clean-up works on the whole group and needs the units already in
  // their final place.
  LandForce::MergeForcesCleanUp(*this);
}

// The colours come from the group as a whole, so a force is asked only about those, not about a
// minor colour of its own.
bool LandForceGroup::CanDetachSupplyDepots() const {
  for (const ::Color& color : MainColors())
    for (const auto& force : units_)
      if (force && force->CanDetachSupplyDepot(color)) return true;
  return false;
}

std::shared_ptr<LandForceGroup> operator+(std::shared_ptr<LandForceGroup> uA,
                                          const std::shared_ptr<LandForceGroup>& uB) {
  if (!uB) return uA;
  if (!uA) uA = std::make_shared<LandForceGroup>();
  // A copy first, so that adding a group to itself appends each force once.
  std::vector<LandForcePtr> added = uB->ToList();
  for (const auto& force : added) uA->Add(force);
  return uA;
}

std::shared_ptr<LandForceGroup> operator-(std::shared_ptr<LandForceGroup> uA,
                                          const std::shared_ptr<LandForceGroup>& uB) {
  if (!uA) uA = std::make_shared<LandForceGroup>();
  if (!uB) return uA;
  // Copied first, since both operands may be the same group, and the loop would then shorten the
  // very list it walks.
  std::vector<LandForcePtr> removed = uB->ToList();
  for (const auto& force : removed) uA->Remove(force);
  return uA;
}
