// Naval force groups: per-fleet and casualty views, steps, colours, morale, odds, admirals, cargo, merging and battle
// losses.
#include "forces/NavalForceGroup.h"

#include <algorithm>

#include "forces/NavalForce.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using Status = NavalUnitDamageStatus;

NavalForceGroup::UnitPredicate OfColor(const ::Color& color) {
  // The colour is captured by value, so the predicate can outlive the argument it was made from. A
  // null unit matches no colour.
  return [color](const NavalUnitPtr& unit) { return unit && Nation::SameColor(unit->Color(), color); };
}

}  // namespace

std::shared_ptr<NavalUnitGroup> NavalForceGroup::NavalUnits() const { return AllUnits(); }

int NavalForceGroup::NavalUnitCountByNation(NationType nationType) const { return UnitCountByNation(nationType); }

bool NavalForceGroup::MatchesNavalUnit(const std::shared_ptr<NavalUnit>& unit) const { return MatchesUnit(unit); }

int NavalForceGroup::SquadronSteps() const {
  return Sum([](const NavalForcePtr& fleet) { return fleet->SquadronSteps(); });
}

int NavalForceGroup::TransportSteps() const {
  return Sum([](const NavalForcePtr& fleet) { return fleet->TransportSteps(); });
}

NavalForceGroup NavalForceGroup::NewCasualties() const {
  return ForEachKeep([](const NavalUnitPtr& unit) {
    // A unit counts only when its mark changed in this step and the new mark is a casualty. One
    // that was damaged before and is still damaged stays out; one that went from damaged to sunk
    // is in.
    return unit->damageStatus != Status::None && unit->damageStatus != unit->damageStatusBeforeCasualty;
  });
}

NavalForceGroup NavalForceGroup::NewStraightLost() const {
  return ForEachKeep([](const NavalUnitPtr& unit) {
    // Together with NewDamagedOrLost this splits the sunk units by their earlier mark, so no unit
    // shows up in both views. The last test drops units that already carried their present mark
    // before the step.
    return unit->isDestroyed() && unit->damageStatusBeforeCasualty != Status::Damaged &&
           unit->damageStatus != unit->damageStatusBeforeCasualty;
  });
}

NavalForceGroup NavalForceGroup::NewDamaged() const {
  return ForEachKeep([](const NavalUnitPtr& unit) {
    return unit->damageStatus != unit->damageStatusBeforeCasualty && unit->damageStatus == Status::Damaged &&
           unit->damageStatusBeforeCasualty == Status::None;
  });
}

NavalForceGroup NavalForceGroup::NewDamagedOrLost() const {
  return ForEachKeep([](const NavalUnitPtr& unit) {
    return unit->isDestroyed() && unit->damageStatusBeforeCasualty == Status::Damaged;
  });
}

int NavalForceGroup::OddsRatio(int hex) const {
  constexpr int kNoEnemy = 99999;
  auto first = (*this)[0];
  if (!first) return kNoEnemy;
  auto enemy = NavalForce::NavalForcesInHex(Side::Opposite(first->side()), hex, false);
  int enemySteps = enemy.Steps();
  // The test on steps guards the division below: enemy fleets without a squadron or transport are
  // present but count zero. Whole-number division then gives 3 for 7 steps against 2, and 0 for 1
  // against 2.
  if (enemy.Count() == 0 || enemySteps == 0) return kNoEnemy;
  return Steps() / enemySteps;
}

std::vector<::Color> NavalForceGroup::MainColors() const {
  auto colors = Nation::NationsColors();
  // The member pointer lets one lambda rank the colours by either kind of step. Transports are
  // counted only when the squadron ranking comes back empty, so a single squadron outweighs any
  // number of transports.
  auto mostOf = [this, &colors](int (NavalForceGroup::*steps)() const) {
    return ColorsWithMost(colors,
                          [this, steps](const ::Color& color) { return (ForEachKeep(OfColor(color)).*steps)(); });
  };
  auto result = mostOf(&NavalForceGroup::SquadronSteps);
  if (!result.empty()) return result;
  return mostOf(&NavalForceGroup::TransportSteps);
}

NavalForceGroup NavalForceGroup::SortedNavalForcesByColor() const {
  NavalForceGroup sorted;
  // Units of a colour that is not among the main ones are left out, and a fleet holding two tied
  // main colours yields a view under each of them.
  for (const auto& color : MainColors()) sorted.Add(ForEachKeep(OfColor(color)));
  return sorted;
}

int NavalForceGroup::Morale() const { return MostCommonMorale(NavalUnits()->ToList()); }

int NavalForceGroup::MostCommonMorale(const std::vector<std::shared_ptr<NavalUnit>>& units) {
  int chosen = 0;
  int chosenCount = 0;
  for (int morale = 0; morale <= 4; ++morale) {
    int n = int(std::count_if(units.begin(), units.end(),
                              [morale](const NavalUnitPtr& unit) { return unit && unit->Morale() == morale; }));
    // The strict comparison is what gives ties to the lower value: with two units at 1 and two at
    // 3, the 1 is found first and the 3 cannot displace it. Null units are not counted.
    if (n > chosenCount) {
      chosen = morale;
      chosenCount = n;
    }
  }
  return std::max(0, chosen);
}

std::vector<int> NavalForceGroup::MoraleGroups() const {
  std::vector<int> groups;
  auto units = NavalUnits();
  for (int morale = 0; morale <= 3; ++morale)
    if (std::any_of(units->begin(), units->end(),
                    [morale](const NavalUnitPtr& unit) { return !unit->isDestroyed() && unit->Morale() == morale; }))
      groups.push_back(morale);
  return groups;
}

std::vector<std::shared_ptr<::Admiral>> NavalForceGroup::Admirals() const {
  std::vector<std::shared_ptr<::Admiral>> admirals;
  for (const auto& unit : NavalUnits()->ToList())
    if (auto admiral = std::dynamic_pointer_cast<::Admiral>(unit)) admirals.push_back(admiral);
  return admirals;
}

std::shared_ptr<::Admiral> NavalForceGroup::BestAdmiral() const {
  // Each call draws anew, so a caller that needs the same admiral twice has to keep the result.
  return DiceUtil::RandomItemFromCollection(Admirals());
}

void NavalForceGroup::KillAdmiralsIfAlone() {
  // Sunk ships still count as steps here, so admirals are spared until those ships have been
  // removed from their fleets.
  if (Steps() > 0) return;
  auto admirals = Admirals();
  for (auto admiral = admirals.rbegin(); admiral != admirals.rend(); ++admiral) (*admiral)->KillIfAlone();
}

std::shared_ptr<LandUnitGroup> NavalForceGroup::Cargo() const {
  auto cargo = std::make_shared<LandUnitGroup>();
  for (const auto& fleet : units_)
    if (fleet) cargo->Add(fleet->Cargo());
  return cargo;
}

void NavalForceGroup::Merge() {
  if (Count() < 2) return;
  auto target = (*this)[0];
  if (!target) return;
  for (int i = 1; i < Count(); ++i) {
    auto fleet = (*this)[i];
    // A fleet listed twice must not be merged into itself, which would take out and put back its
    // own units.
    if (!fleet || fleet == target) continue;
    for (const auto& unit : fleet->GetNavalUnits()) {
      if (unit->StacksAside()) continue;
      fleet->RemoveNavalUnit(unit);
      target->AddNavalUnit(unit);
    }
  }
  NavalForce::MergeNavalForcesCleanUp(*this);
}

// A token is charged each time this runs, whether or not its ship was lost: the game spends
// the carried production at every casualty step of the battle.
void NavalForceGroup::DestroyLossesDuringBattle() {
  // The tokens are charged while sunk ships are still in their fleets, one unit of production per
  // token: two tokens of one nation make two charges of 1.
  for (const auto& unit : Cargo()->ToList())
    if (dynamic_cast<const ProductionPointUnit*>(unit.get()))
      GD::ConsumeSavedProduction({unit->nationType(), ProductionCityType::Production}, 1);
  RemoveDestroyedUnits();
}

std::shared_ptr<NavalForceGroup> operator+(std::shared_ptr<NavalForceGroup> uA,
                                           const std::shared_ptr<NavalForceGroup>& uB) {
  if (!uA) uA = std::make_shared<NavalForceGroup>();
  // Add is handed a copy, so it reads a list apart from the one it extends, even when both
  // operands are the same group.
  if (uB) uA->Add(NavalForceGroup(*uB));
  return uA;
}
