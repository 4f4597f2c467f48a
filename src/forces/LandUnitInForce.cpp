// A land unit among the forces: the force that holds it, its loss value in that force, the forces
// and hexes holding units like it, its leaving the map; a leader's redeployment and removal. These
// walk the forces, so they are defined above them.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

// Builds a new force for each match instead of returning the registered one. It carries the
// number, nation type and hex of the real force but lists only the matching units, which are the
// same unit objects. Changing the list of such a force leaves the real stack as it was, while
// changing a unit in it changes the real unit.
std::shared_ptr<LandForceGroup> LandUnit::FindForcesWithSimilarUnitsOnMap(bool isDestroyed) const {
  auto found = std::make_shared<LandForceGroup>();
  auto forces = GD::GetForces(false);
  // Walked from last to first, so the groups, hexes and types derived from this result come in the
  // reverse of the order GetForces gives.
  for (int i = forces.Count() - 1; i >= 0; --i) {
    auto force = forces[i];
    auto copy = std::make_shared<LandForce>();
    copy->number = force->number;
    copy->SetNationType(force->nationType());
    copy->SetHexNumber(force->hexNumber());
    for (const auto& unit : *force->LandUnits)
      if (unit->IsSimilar(Self()) && unit->destroyed == isDestroyed) copy->LandUnits->Add(unit);
    // Forces without a match are dropped; with no match at all the caller gets an empty group, not
    // null.
    if (copy->Count() > 0) found->Add(copy);
  }
  return found;
}

std::shared_ptr<LandForceGroup> LandUnit::FindForcesWithSimilarUnitsOnMap(bool isDestroyed, int hex) const {
  auto onHex = std::make_shared<LandForceGroup>();
  auto found = FindForcesWithSimilarUnitsOnMap(isDestroyed);
  for (const auto& force : *found)
    if (force->hexNumber() == hex) onHex->Add(force);
  return onHex;
}

namespace {
// The forces passed in already hold matching units alone, so their lists are joined without a
// second test.
std::shared_ptr<LandUnitGroup> UnitsOf(const LandForceGroup& forces) {
  auto units = std::make_shared<LandUnitGroup>();
  for (const auto& force : forces) units->Add(force->LandUnits);
  return units;
}
}  // namespace

std::shared_ptr<LandUnitGroup> LandUnit::FindSimilarUnitsOnMap(bool isDestroyed) const {
  return UnitsOf(*FindForcesWithSimilarUnitsOnMap(isDestroyed));
}

std::shared_ptr<LandUnitGroup> LandUnit::FindSimilarUnitsOnMap(bool isDestroyed, int hex) const {
  return UnitsOf(*FindForcesWithSimilarUnitsOnMap(isDestroyed, hex));
}

// Each hex is listed once, in the order first met, even when several forces with similar units
// share it.
std::vector<int> LandUnit::FindHexesWithSimilarUnitsOnMap(bool isDestroyed) const {
  std::vector<int> hexes;
  auto found = FindForcesWithSimilarUnitsOnMap(isDestroyed);
  for (const auto& force : *found)
    if (std::find(hexes.begin(), hexes.end(), force->hexNumber()) == hexes.end()) hexes.push_back(force->hexNumber());
  return hexes;
}

std::vector<LandUnitType> LandUnit::FindTypesOfSimilarUnitsOnMap(bool isDestroyed) const {
  std::vector<LandUnitType> types;
  auto found = FindSimilarUnitsOnMap(isDestroyed);
  for (const auto& unit : *found)
    if (std::find(types.begin(), types.end(), unit->type()) == types.end()) types.push_back(unit->type());
  return types;
}

// Counter pictures.

bool LandUnit::InHomeCountry() const {
  // A unit that stands in no force counts as at home.
  auto force = FindForce();
  return !force || InHomeCountry(force->hexNumber());
}

// A null force counts as in supply, so the value is then not lowered.
int CombatLandUnit::LossValue(const std::shared_ptr<LandForce>& force) const {
  return LossValue(force && force->IsOutOfSupply(color()));
}

int CombatLandUnit::LossValue(bool outOfSupply) const { return LossValue(DefaultMorale(), *nation(), outOfSupply); }

// Morale weighs most but does not settle the order alone: a plain neutral unit of morale 5 gives
// 5000 - 800 = 4200, below a guard cavalry unit of morale 4 from a major, non-neutral nation at
// 4000 + 500 + 100 + 10 = 4610.
int CombatLandUnit::LossValue(int morale, const Nation& own, bool outOfSupply) const {
  int value = morale * 1000;
  if (IsCavalry()) value += 500;
  if (IsGuard()) value += 100;
  if (own.isMajor) value += 10;
  if (own.IsNeutral()) value -= 800;
  if (outOfSupply) value -= 50;
  return value;
}

std::shared_ptr<LandForce> LandUnit::FindForce() const {
  std::vector<std::shared_ptr<LandForce>> holders;
  // The registry is walked in place: this is asked once per unit of every loss sort.
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && force->LandUnits->Contains(this)) holders.push_back(force);
  if (holders.empty()) return nullptr;
  if (holders.size() == 1) return holders.front();
  // A unit belongs to one force; two holders mean a corrupted stack, and one is taken at random.
  LogUtil::LogMessage("Land unit " + EnumName(type_) + " " + EnumName(_NationType) + " stands in " +
                      std::to_string(holders.size()) + " forces");
  // With two holders the index is 0 or 1. Repeated calls may then name different forces, so
  // callers here ask once and keep the answer.
  return holders[std::size_t(DiceUtil::DX(int(holders.size())) - 1)];
}

void LandUnit::RemoveFromMap() {
  movementAllowanceUsed = 0;
  if (auto force = FindForce()) force->RemoveLandUnit(Self());
}

// Moves the leader to a random one of the nearest forces. A leader in no force is left alone, and
// one with no force to go to surrenders.
void Leader::Redeploy() {
  auto force = FindForce();
  if (!force) return;
  auto candidates = force->NearestForces(false, true, true);
  if (!candidates || candidates->Count() == 0) {
    Surrender();
    return;
  }
  auto target = candidates->RandomItem();
  if (!target) return;
  LandUnitPtr self = Self();
  // Between these two calls both forces may list the leader, so a FindForce there could meet two
  // holders.
  target->AddLandUnit(self);
  force->RemoveLandUnit(self);
}

void Leader::RemoveFromMap(bool mayBeReplacedByGenericLeader, bool demote) {
  movementAllowanceUsed = 0;
  auto force = FindForce();
  if (force) {
    force->RemoveLandUnit(Self());
    auto own = nation();
    // A replacement is sought only while the pool holds more leaders than are in use.
    if (mayBeReplacedByGenericLeader && own->UnnamedLeadersPool()->Count() > own->UsedUnnamedLeaders()->Count()) {
      auto candidates = own->AvailableUnnamedLeaders();
      if (demote) {
        int printed = PrintedLeaderShip();
        // Printed 0 or 1 gives 0, and 2 or more gives 1, so a leader printed 3 is followed by one
        // of level 1. If none of that level is available, level 0 is tried.
        int target = printed == 0 ? 0 : (printed >= 2 ? 1 : printed - 1);
        auto ofLevel = [](int level) {
          return [level](const LandUnitPtr& unit) {
            auto leader = AsLeader(unit.get());
            return leader && leader->PrintedLeaderShip() == level;
          };
        };
        auto narrowed = candidates->GetAll(ofLevel(target));
        candidates = narrowed->Count() > 0 ? narrowed : own->AvailableUnnamedLeaders()->GetAll(ofLevel(0));
      }
      auto replacement = AsLeader(candidates->First());
      if (replacement) {
        NationType nationType = _NationType;
        LeaderName replacementName = replacement->leaderName;
        // The removal below is told only the name, so the nation is checked here first.
        bool pooled = GD::LandForcePool()
                          ->GetAll([nationType, replacementName](const LandUnitPtr& unit) {
                            auto leader = AsLeader(unit.get());
                            return leader && leader->IsLambda() && leader->nationType() == nationType &&
                                   leader->leaderName == replacementName;
                          })
                          ->Count() > 0;
        if (pooled) GD::RemoveFromForcePool(replacementName);
        force->AddLandUnit(replacement);
        // The replacement must already be in the force, since Redeploy starts from FindForce. With
        // no combat steps left there, it moves on at once.
        if (force->NonDestroyedCombatSteps() == 0) replacement->Redeploy();
      }
    }
  }
  // Runs even when the leader stood in no force; any other status records nothing.
  switch (status) {
    case LeaderStatus::Captured:
      GD::CaptureLandUnit(Self());
      break;
    case LeaderStatus::Injured:
      GD::InjureLeader(leaderName, monthsInjury);
      break;
    case LeaderStatus::Killed:
      GD::KillLeader(leaderName);
      break;
    default:
      break;
  }
}
