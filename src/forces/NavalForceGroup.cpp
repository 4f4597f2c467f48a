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
  return [color](const NavalUnitPtr& unit) { return unit && Nation::SameColor(unit->Color(), color); };
}

// The colours, in nation-colour order, at which `steps` is highest and above 0.
std::vector<::Color> MostSteps(const NavalForceGroup& group, const std::vector<::Color>& colors,
                               int (NavalForceGroup::*steps)() const) {
  std::vector<::Color> result;
  int best = 0;
  for (const auto& color : colors) {
    int n = (group.ForEachKeep(OfColor(color)).*steps)();
    if (n > best) {
      result = {color};
      best = n;
    } else if (n > 0 && n == best) {
      result.push_back(color);
    }
  }
  return result;
}

}  // namespace

NavalForceGroup NavalForceGroup::ForEachKeep(const UnitPredicate& unitPredicate) const {
  NavalForceGroup views;
  for (int i = Count() - 1; i >= 0; --i) {
    const auto& fleet = _Units[std::size_t(i)];
    if (!fleet) continue;
    auto units = fleet->GetNavalUnits();
    auto view = fleet->CloneWithoutNavalUnits();
    view->AddNavalUnits(units);
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
      if (!unitPredicate(*unit)) view->RemoveNavalUnit(*unit);
    views.Add(view);
  }
  return views;
}

NavalForceGroup NavalForceGroup::Clone() const { return CloneTheListAndContent(); }

std::shared_ptr<NavalUnitGroup> NavalForceGroup::NavalUnits() const {
  auto units = std::make_shared<NavalUnitGroup>();
  for (const auto& fleet : _Units)
    if (fleet) units->Add(fleet->GetNavalUnits());
  return units;
}

int NavalForceGroup::NavalUnitCountByNation(NationType nationType) const {
  int count = 0;
  for (const auto& unit : NavalUnits()->ToList())
    if (unit->nationType() == nationType) ++count;
  return count;
}

bool NavalForceGroup::MatchesNavalUnit(const std::shared_ptr<NavalUnit>& unit) const {
  return NavalUnits()->Matches(unit);
}

int NavalForceGroup::SquadronSteps() const {
  int steps = 0;
  for (const auto& fleet : _Units)
    if (fleet) steps += fleet->SquadronSteps();
  return steps;
}

int NavalForceGroup::TransportSteps() const {
  int steps = 0;
  for (const auto& fleet : _Units)
    if (fleet) steps += fleet->TransportSteps();
  return steps;
}

NavalForceGroup NavalForceGroup::NewCasualties() const {
  return ForEachKeep([](const NavalUnitPtr& unit) {
    return unit->damageStatus != Status::None && unit->damageStatus != unit->damageStatusBeforeCasualty;
  });
}

NavalForceGroup NavalForceGroup::NewStraightLost() const {
  return ForEachKeep([](const NavalUnitPtr& unit) {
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
  if (enemy.Count() == 0 || enemySteps == 0) return kNoEnemy;
  return Steps() / enemySteps;
}

std::vector<::Color> NavalForceGroup::MainColors() const {
  auto colors = Nation::NationsColors();
  auto result = MostSteps(*this, colors, &NavalForceGroup::SquadronSteps);
  if (!result.empty()) return result;
  return MostSteps(*this, colors, &NavalForceGroup::TransportSteps);
}

NavalForceGroup NavalForceGroup::SortedNavalForcesByColor() const {
  NavalForceGroup sorted;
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
  return DiceUtil::RandomItemFromCollection(Admirals());
}

void NavalForceGroup::KillAdmiralsIfAlone() {
  if (Steps() > 0) return;
  auto admirals = Admirals();
  for (auto admiral = admirals.rbegin(); admiral != admirals.rend(); ++admiral) (*admiral)->KillIfAlone();
}

std::shared_ptr<LandUnitGroup> NavalForceGroup::Cargo() const {
  auto cargo = std::make_shared<LandUnitGroup>();
  for (const auto& fleet : _Units)
    if (fleet) cargo->Add(fleet->Cargo());
  return cargo;
}

void NavalForceGroup::Merge() {
  if (Count() < 2) return;
  auto target = (*this)[0];
  if (!target) return;
  for (int i = 1; i < Count(); ++i) {
    auto fleet = (*this)[i];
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
  for (const auto& unit : Cargo()->ToList())
    if (dynamic_cast<const ProductionPointUnit*>(unit.get()))
      GD::ConsumeSavedProduction({unit->nationType(), ProductionCityType::Production}, 1);
  RemoveDestroyedUnits();
}

std::shared_ptr<NavalForceGroup> operator+(std::shared_ptr<NavalForceGroup> uA,
                                           const std::shared_ptr<NavalForceGroup>& uB) {
  if (!uA) uA = std::make_shared<NavalForceGroup>();
  if (uB) uA->Add(NavalForceGroup(*uB));
  return uA;
}
