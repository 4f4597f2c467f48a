// The loss rule check of land and naval loss rows.
#include "operations/LossRulesEntity.h"

#include <algorithm>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// Without a sequence or a current segment the answer is false, so the Cavalry row then falls back
// to the battle's figures.
bool InAttritionSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && std::dynamic_pointer_cast<AttritionSegment>(segment) != nullptr;
}

// A null group gives 0, which makes the Cavalry row hold in the attrition segment.
int GroupCavalrySteps(const LandForceGroup* forces) {
  int steps = 0;
  if (forces)
    for (const auto& force : forces->ToList())
      if (force) steps += force->CavalrySteps(false);
  return steps;
}

std::vector<NavalUnitPtr> Ships(const NavalForceGroup* forces) {
  std::vector<NavalUnitPtr> ships;
  if (!forces) return ships;
  for (const auto& force : forces->ToList())
    if (force)
      for (const auto& ship : force->GetNavalUnits())
        if (ship) ships.push_back(ship);
  return ships;
}

// The ships' loss counts of this loss step: straight sunk (intact to sunk), newly damaged (intact
// to damaged) and damaged then sunk.
struct NavalCasualties {
  int sunk = 0;
  int damaged = 0;
  int damagedThenSunk = 0;
};

// The three cases exclude each other. A ship that was already sunk, or already damaged and still
// just damaged, before this step falls in none of them, so earlier losses don't count again.
NavalCasualties CountCasualties(const std::vector<NavalUnitPtr>& ships, bool onlyEnglish) {
  NavalCasualties counts;
  for (const auto& ship : ships) {
    if (onlyEnglish && ship->nationType() != NationType::EN) continue;
    NavalUnitDamageStatus now = ship->DamageStatus();
    NavalUnitDamageStatus before = ship->DamageStatusBeforeCasualty();
    if (now == NavalUnitDamageStatus::Sunk && before != NavalUnitDamageStatus::Damaged && before != now)
      ++counts.sunk;
    else if (now == NavalUnitDamageStatus::Damaged && before == NavalUnitDamageStatus::None)
      ++counts.damaged;
    else if (now == NavalUnitDamageStatus::Sunk && before == NavalUnitDamageStatus::Damaged)
      ++counts.damagedThenSunk;
  }
  return counts;
}

bool NewCasualty(const NavalUnit& ship) {
  return ship.DamageStatus() != NavalUnitDamageStatus::None && ship.DamageStatus() != ship.DamageStatusBeforeCasualty();
}

// Captures are marked on the fleets, not on the ships: the ships a fleet holds that it has marked
// to be captured, and the ships still free to be taken (afloat and neither marked nor a casualty
// of this step).
struct NavalCaptures {
  int marked = 0;
  int free = 0;
};

NavalCaptures CountCaptures(const NavalForceGroup* forces) {
  NavalCaptures counts;
  if (!forces) return counts;
  for (const auto& force : forces->ToList()) {
    if (!force) continue;
    const auto& toCapture = force->UnitsToCapture();
    for (const auto& ship : force->GetNavalUnits()) {
      // A ship that became a casualty in this step counts neither as marked nor as free, even if
      // its fleet has it on the capture list.
      if (!ship || !ship->IsShip() || NewCasualty(*ship)) continue;
      if (std::find(toCapture.begin(), toCapture.end(), ship) != toCapture.end())
        ++counts.marked;
      else if (!ship->isDestroyed())
        ++counts.free;
    }
  }
  return counts;
}

}  // namespace

// A checklist of one row: the constructor binds the forces and battles, Add picks the row's test,
// Marked counts the destroyed units, and Record writes the verdict that AllHold then answers. Add
// has to come before Record, which walks the added rows.
bool LossRulesEntity::Validate(GameEntityRulesData& data, const ILossRulesHandler* handler) {
  CountedLossRows rows(handler);
  rows.Add(data);
  const LandLossCounts marked = rows.Marked();
  rows.Record(marked);
  return rows.AllHold(marked);
}

LandLossCounts& LandLossCounts::operator+=(const LandLossCounts& other) {
  steps += other.steps;
  inColor += other.inColor;
  ofMorale += other.ofMorale;
  cavalry += other.cavalry;
  guards += other.guards;
  return *this;
}

// The exact inverse of +=, so a search can take back the share of a unit it unmarks. A new count
// needs a line in both operators, in Of and in Marked.
LandLossCounts& LandLossCounts::operator-=(const LandLossCounts& other) {
  steps -= other.steps;
  inColor -= other.inColor;
  ofMorale -= other.ofMorale;
  cavalry -= other.cavalry;
  guards -= other.guards;
  return *this;
}

// Each kind of group falls back to the channel's on its own, so a handler may supply the land
// forces while the fleets come from the channel. A group that is empty but not null still replaces
// the channel's.
CountedLossRows::CountedLossRows(const ILossRulesHandler* handler) {
  auto loss = GE::Get<LossGameEvent>();
  _LandForces = handler ? handler->landForces() : nullptr;
  if (!_LandForces && loss) _LandForces = loss->forces();
  _NavalForces = handler ? handler->navalForces() : nullptr;
  if (!_NavalForces && loss) _NavalForces = loss->navalForces();
  // Tested after the fallback: an empty naval group from the handler means no fleets, not the
  // channel's fleets. The naval damage, loss, capture and Nelson rows then hold.
  if (_NavalForces && _NavalForces->Count() == 0) _NavalForces = nullptr;

  if (_LandForces && _LandForces->Count() > 0 && (*_LandForces)[0])
    _Side = (*_LandForces)[0]->side();
  else if (_NavalForces && (*_NavalForces)[0])
    _Side = (*_NavalForces)[0]->side();
  // Needs _Side, since the leader, morale and losses of the battle are asked for that side.
  BindBattles(loss.get());
  // Comes after BindBattles, which sets the channel's figure and would overwrite this one. Zero is
  // a real override; a negative figure keeps the channel's.
  if (handler && handler->lossToTake() >= 0) _LossToTake = handler->lossToTake();
}

CountedLossRows::CountedLossRows(const LossGameEvent& loss, SideType side)
    : _Side(side), _LandForces(loss.forces()), _NavalForces(loss.navalForces()) {
  if (_NavalForces && _NavalForces->Count() == 0) _NavalForces = nullptr;
  BindBattles(&loss);
}

// With a null channel there is no battle and the loss to take is 0, so rows that depend on a
// battle keep their default of holding.
void CountedLossRows::BindBattles(const LossGameEvent* loss) {
  _LandBattle = loss ? loss->landBattle() : nullptr;
  _NavalBattle = loss ? loss->navalBattle() : nullptr;
  _LossToTake = loss ? loss->lossToTake : 0;
  if (_LandBattle) {
    if (auto leader = _LandBattle->Leader(_Side)) {
      _HasLeaderColor = true;
      _LeaderColor = leader->color();
    }
    _HasMorale = true;
    _Morale = _LandBattle->Morale(_Side, true);
    // Both conditions are needed: a side that lost morale but just 1 step owes no cavalry, while
    // with 2 steps it does.
    _CavalryDueInBattle = _LandBattle->MoraleLoss(_Side) > 0 && _LandBattle->StepLoss(_Side) > 1;
  }
}

// Fills the mutable lists once. Units that join or leave the forces afterwards are not noticed, so
// the forces must keep their make-up while this object is in use; marks may change freely.
void CountedLossRows::GatherMembers() const {
  if (_MembersGathered) return;
  _MembersGathered = true;
  if (_LandForces)
    for (const auto& force : _LandForces->ToList()) {
      if (!force) continue;
      for (const auto& unit : force->GetLandUnits())
        if (auto combat = unit ? AsCombat(unit.get()) : nullptr) _Members.push_back(combat);
    }
  // Sorted by address so that Of can find a unit by binary search; a unit standing in two places
  // gives two adjacent equal entries.
  _MembersByAddress.assign(_Members.begin(), _Members.end());
  std::sort(_MembersByAddress.begin(), _MembersByAddress.end());
}

void CountedLossRows::Add(GameEntityRulesData& data) {
  // The default is to hold: a row whose condition does not apply here, such as a colour row with
  // no leader, can't block the checklist.
  Bound bound{&data, Test::Always, data.value};
  const bool hasNavalGroup = _NavalForces != nullptr;
  // Rows that depend on ships are judged now and frozen as Always or Never. After a change to ship
  // damage or capture marks, new rows must be bound.
  auto constant = [](bool holds) { return holds ? Test::Always : Test::Never; };
  switch (data.ruleType) {
    case GameEntityRulesType::CombatLossColor:
      if (_HasLeaderColor) bound.test = Test::InColor;
      break;
    case GameEntityRulesType::CombatLossMorale:
      if (_LandBattle) {
        bound.test = Test::OfMorale;
      } else if (_NavalBattle) {
        // At least half of the row's value, rounded up, must be new casualties of the battle
        // round's morale. For a value of 3, one ship gives 2 and fails, two give 4 and hold.
        int morale = _NavalBattle->MoraleUsedDuringBattleRound(_Side);
        int ofMorale = 0;
        for (const auto& ship : Ships(_NavalForces.get()))
          if (NewCasualty(*ship) && ship->MoraleBeforeCasualty() == morale) ++ofMorale;
        bound.test = constant(2 * ofMorale >= data.value);
      }
      break;
    // In the attrition segment the battle's figures are not looked at: a marked cavalry unit is
    // needed unless the group has no cavalry steps at all.
    case GameEntityRulesType::Cavalry:
      // Cavalry steps count destroyed ones too, so no mark changes that total.
      if (InAttritionSegment())
        bound.test = GroupCavalrySteps(_LandForces.get()) == 0 ? Test::Always : Test::Cavalry;
      else if (_CavalryDueInBattle)
        bound.test = Test::Cavalry;
      break;
    case GameEntityRulesType::LossSteps:
      bound.test = Test::Steps;
      break;
    case GameEntityRulesType::CombatLossGuard:
      if (_LandBattle) bound.test = Test::Guard;
      break;
    case GameEntityRulesType::CombatLossCavalryCharge:
      if (_LandBattle) bound.test = Test::Cavalry;
      break;
    case GameEntityRulesType::NavalDamage:
      if (hasNavalGroup) {
        NavalCasualties c = CountCasualties(Ships(_NavalForces.get()), false);
        // Ships damaged and then sunk may serve as sinkings or as damage. The spare is how many of
        // them the sinkings still need; the rest count as damage. With 5 to take, a value of 2 and
        // 1 straight sunk, spare is 2; 1 damaged and 3 damaged then sunk give 1 + (3 - 2) = 2, and
        // the row holds.
        int spare = std::max(0, _LossToTake - data.value - c.sunk);
        bound.test = constant(data.value == c.damaged + std::max(0, c.damagedThenSunk - spare));
      }
      break;
    case GameEntityRulesType::NavalLoss:
      if (hasNavalGroup) {
        NavalCasualties c = CountCasualties(Ships(_NavalForces.get()), false);
        // Straight sinkings may not exceed the value, but ships damaged then sunk can fill a gap.
        // For a value of 3, 2 sunk and 1 damaged then sunk hold; 4 sunk fail.
        bound.test =
            constant(c.sunk == data.value || (c.sunk < data.value && c.sunk + c.damagedThenSunk >= data.value));
      }
      break;
    case GameEntityRulesType::NavalCapture:
      // The loss search marks captures only on the arrangement it keeps: while it tries, the row
      // asks that enough ships be left free to be taken.
      if (hasNavalGroup) {
        NavalCaptures c = CountCaptures(_NavalForces.get());
        // Too many marks fail, too few pass if free ships can make up the rest: for a value of 2,
        // 1 marked and 1 free hold, 3 marked fail.
        bound.test = constant(c.marked == data.value || (c.marked < data.value && c.marked + c.free >= data.value));
      }
      break;
    case GameEntityRulesType::NavalLossNelson: {
      if (!hasNavalGroup) break;
      std::vector<NavalUnitPtr> ships = Ships(_NavalForces.get());
      // The admiral is looked for among all the ships, whatever their nation or damage; the
      // casualties below are the English ones alone.
      bool hasAdmiral = std::any_of(ships.begin(), ships.end(), [](const auto& ship) { return ship->IsAdmiral(); });
      if (!hasAdmiral) break;
      NavalCasualties c = CountCasualties(ships, true);
      // Ships damaged then sunk count once for each one beyond what the loss needs after straight
      // sinkings. With 4 to take, 1 sunk and 4 damaged then sunk, that is 1 + (4 - 3) = 2, and 2 *
      // 2 >= 4 holds.
      bound.test = constant(
          2 * (c.sunk + c.damaged + std::max(0, c.damagedThenSunk - std::max(0, _LossToTake - c.sunk))) >= _LossToTake);
      break;
    }
    default:
      break;
  }
  // Rows that hold by default are kept as well, so that Record writes their isValid too.
  _Rows.push_back(bound);
}

LandLossCounts CountedLossRows::Of(const LandUnit& unit) const {
  LandLossCounts counts;
  GatherMembers();
  // The width of the range is the number of places the unit stands in; it is 0 for a unit outside
  // the forces or one that is no combat unit.
  auto [first, last] = std::equal_range(_MembersByAddress.begin(), _MembersByAddress.end(), &unit);
  const int places = int(last - first);
  if (places == 0) return counts;
  // The cast is sound because the list holds just units that AsCombat accepted, and a unit not
  // found there has already returned.
  const CombatLandUnit& step = static_cast<const CombatLandUnit&>(unit);
  return Of(step, _HasLeaderColor ? step.color() : ::Color{}, _HasMorale ? step.Morale() : 0, places);
}

// Membership is not checked here: the caller vouches for the unit and its number of places.
// Whether the unit is marked plays no part, as the result is its share if it were.
LandLossCounts CountedLossRows::Of(const CombatLandUnit& step, const ::Color& color, int morale, int places) const {
  LandLossCounts counts;
  if (places <= 0) return counts;
  counts.steps = places;
  if (_HasLeaderColor && Nation::SameColor(color, _LeaderColor)) counts.inColor = places;
  if (_HasMorale && morale == _Morale) counts.ofMorale = places;
  if (step.IsCavalry()) counts.cavalry = places;
  if (step.IsGuard()) counts.guards = places;
  return counts;
}

// A unit counts as marked when it is destroyed. One standing in two places is met twice, which
// matches the places factor in Of, so sums kept with += and -= agree with a fresh count.
LandLossCounts CountedLossRows::Marked() const {
  LandLossCounts counts;
  GatherMembers();
  for (const CombatLandUnit* member : _Members)
    if (member->isDestroyed()) {
      ++counts.steps;
      if (_HasLeaderColor && Nation::SameColor(member->color(), _LeaderColor)) ++counts.inColor;
      if (_HasMorale && member->Morale() == _Morale) ++counts.ofMorale;
      if (member->IsCavalry()) ++counts.cavalry;
      if (member->IsGuard()) ++counts.guards;
    }
  return counts;
}

bool CountedLossRows::Holds(const Bound& bound, const LandLossCounts& counts) {
  switch (bound.test) {
    case Test::Always:
      return true;
    case Test::Never:
      return false;
    case Test::Steps:
      // Exact, so marking more steps than asked fails as well as marking fewer.
      return counts.steps == bound.value;
    case Test::InColor:
      // Doubling avoids the rounding of an integer half: values 3 and 4 both need 2 units, and a
      // value of 0 needs none.
      return 2 * counts.inColor >= bound.value;
    case Test::OfMorale:
      return 2 * counts.ofMorale >= bound.value;
    case Test::Cavalry:
      return counts.cavalry > 0;
    case Test::Guard:
      return counts.guards > 0;
  }
  return true;
}

// Stops at the first failing row and writes nothing, so a search can ask it for each trial; with
// no rows it answers true.
bool CountedLossRows::AllHold(const LandLossCounts& counts) const {
  for (const Bound& bound : _Rows)
    if (!Holds(bound, counts)) return false;
  return true;
}

// Goes through all the rows without stopping at a failure, so that none keeps an isValid from an
// earlier check.
void CountedLossRows::Record(const LandLossCounts& counts) const {
  for (const Bound& bound : _Rows) bound.row->isValid = Holds(bound, counts);
}
