// Fleet losses and regrouping: the loss pre-selection, attrition, attack and withdrawal, merging, detaching and
// division by colour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/Combinations.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/ListExtensions.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "operations/LossGameEvent.h"
#include "operations/LossRulesEntity.h"
#include "operations/NavalBattle.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/CurrentSegment.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"

using segment_rules::CurrentSegmentIs;

namespace {

// A fleet without a nation counts as not neutral.
bool IsNeutralNation(const NavalForce& fleet) {
  auto nation = fleet.nation();
  return nation && nation->IsNeutral();
}

// The sum of the loss values of the sunk ships.
int SunkLossValue(const std::vector<NavalUnitPtr>& ships) {
  int value = 0;
  for (const auto& ship : ships)
    if (ship->isDestroyed()) value += ship->LossValue();
  return value;
}

// The marks of one trial, in the order the ships take them: the sunk, then the damaged, then the
// captured ones.
void MarkTrial(const std::vector<NavalUnitPtr>& ships, int lossToTake, int damageToTake) {
  // The position in the list decides the fate: with 2 to sink and 1 to damage among 4 ships, ships
  // 0 and 1 are destroyed, 2 is damaged and 3 stays unmarked as the captured one.
  for (int i = 0; i < int(ships.size()); ++i) {
    if (i < lossToTake)
      ships[std::size_t(i)]->Destroy();
    else if (i < lossToTake + damageToTake)
      ships[std::size_t(i)]->Damage();
  }
}

// Puts back the status kept from before the casualties, not a fixed undamaged one.
void UndoTrial(const std::vector<NavalUnitPtr>& ships) {
  for (const auto& ship : ships) ship->damageStatus = ship->damageStatusBeforeCasualty;
}

// Merges, per side of the scenario in its order, the fleets of each group.
void MergePerSide(const std::vector<NavalForceGroup>& groups) {
  // Without a scenario both sides are still handled, ProFrench first.
  auto scenario = GD::scenario();
  std::vector<SideType> sides =
      scenario ? hooks::Core(scenario)->Sides() : std::vector<SideType>{SideType::ProFrench, SideType::AntiFrench};
  for (const auto& group : groups)
    for (SideType side : sides) {
      NavalForceGroup ofSide = group.Side(side);
      if (ofSide.Count() > 0) ofSide.Merge();
    }
}

// Groups fleets by a key, groups in the order of their first fleet.
template <class Key, class KeyOf>
std::vector<NavalForceGroup> GroupBy(const std::vector<NavalForcePtr>& fleets, KeyOf keyOf) {
  // The two lists run in parallel: the key at an index belongs to the group at the same index. The
  // linear search asks only for equality of the key and keeps the order of first appearance, which
  // a sorted map would lose.
  std::vector<Key> keys;
  std::vector<NavalForceGroup> groups;
  for (const auto& fleet : fleets) {
    Key key = keyOf(*fleet);
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) {
      keys.push_back(key);
      groups.emplace_back();
      groups.back().Add(fleet);
    } else {
      groups[std::size_t(found - keys.begin())].Add(fleet);
    }
  }
  return groups;
}

}  // namespace

// The trials mark the fleet's own ships; every trial is undone before the next one, and only the
// arrangement of ships the rules accepted is marked at the end.
bool NavalForce::PreComputeLosses(int lossToTake, int damageToTake, int captured) {
  // The rules must be set on the loss event before the call; without them nothing is marked and
  // the answer is false. NavalCombatLossSegment::RuleSet takes false as the sign to drop its last
  // row and search again.
  auto loss = GE::Get<LossGameEvent>();
  if (!loss || !loss->rules() || loss->rules()->empty()) return false;
  unitsToCapture.clear();
  auto self = std::const_pointer_cast<NavalForce>(weak_from_this().lock());
  // Validate is handed only the row, so the fleet and the total are put on the event before the
  // first trial.
  loss->SetNavalForces(std::make_shared<NavalForceGroup>(self));
  const int total = lossToTake + damageToTake + captured;
  loss->lossToTake = total;

  const std::shared_ptr<NavalBattle> battle = loss->navalBattle();
  const int morale = battle ? battle->MoraleUsedDuringBattleRound(side()) : Morale();
  std::shared_ptr<::NavalUnitGroup> scope;
  // In a battle the ships come from the battle's scope for the side, which can reach beyond a
  // single fleet; outside one, only this fleet's own ships count.
  if (battle) {
    scope = battle->NavalUnitScope(side());
  } else {
    scope = GetAllNavalUnitsAsGroup([](const NavalUnitPtr& unit) { return unit->IsShip(); });
  }

  int ofMorale = 0;
  for (const auto& unit : *scope)
    if (unit->Morale() == morale) ++ofMorale;
  // Half of the losses that ships of the used morale can bear, rounded up: a total of 5 with 3
  // such ships gives (3 + 1) / 2 = 2, with 8 such ships (5 + 1) / 2 = 3.
  const int half = (std::min(total, ofMorale) + 1) / 2;

  ::NavalUnitGroup candidates;
  for (const auto& stack : scope->AllStacksGroupingForLossPreComputation()) {
    int limit = total;
    // A stack with any ship of another morale offers at most total minus half: with a total of 5
    // and a half of 3, two ships. The other stacks offer up to the total, as no arrangement can
    // use more. This keeps the number of combinations down.
    if (battle && total >= 1 && std::any_of(stack->begin(), stack->end(), [morale](const NavalUnitPtr& unit) {
          return unit->Morale() != morale;
        }))
      limit = std::max(0, total - half);
    int taken = 0;
    for (const auto& unit : *stack) {
      if (taken++ >= limit) break;
      candidates.Add(unit);
    }
  }
  // The sort has to come before the combinations are built, because the early exits below settle
  // for valid arrangements met first.
  candidates.SortByLossValue();

  // The same bounds as the land search: beyond them a cheap valid arrangement is kept rather
  // than every one tried.
  const std::uint64_t count = Combinations<NavalUnitPtr>::CombinationCount(candidates.Count(), total);
  // chosen holds the valid arrangements that tie at the lowest sunk value so far; winner is filled
  // inside the loop only when the first valid one is taken at once.
  std::vector<std::vector<NavalUnitPtr>> chosen;
  std::vector<NavalUnitPtr> winner;
  int best = 99999;
  bool found = false;
  auto rules = loss->rules();
  Combinations<NavalUnitPtr> combinations(candidates.ToList(), total);
  std::uint64_t tried = 0;
  // With a total of 0 no trial is made and the method returns false.
  while (total > 0 && combinations.MoveNext()) {
    std::vector<NavalUnitPtr> arrangement = combinations.Current();
    // As marks go by position, the shuffle decides which ships of the combination sink, are
    // damaged or are captured. Each combination is tried with one such order.
    ListExtensions::Shuffle(arrangement);
    MarkTrial(arrangement, lossToTake, damageToTake);
    ++tried;
    bool valid = true;
    // The rows are checked against the marks now on the ships, so undoing them must wait until
    // after this loop.
    for (const auto& row : *rules)
      if (row && !LossRulesEntity::Validate(*row, nullptr)) {
        valid = false;
        break;
      }
    if (!valid) {
      UndoTrial(arrangement);
      // The limit on trials applies only while nothing valid has been found; after a first success
      // the search runs on to the other exits.
      if (!found && tried >= std::uint64_t(LandForce::kLossCheckMaximumTrials)) {
        LogUtil::LogMessage("Naval loss search gave up after " + std::to_string(tried) + " of " +
                            std::to_string(count) + " combinations without a valid one");
        break;
      }
      continue;
    }
    found = true;
    // At this many combinations the first valid arrangement wins outright, with no comparison of
    // loss values.
    if (count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold1)) {
      UndoTrial(arrangement);
      winner = arrangement;
      break;
    }
    // The sizes count ties at the current best value, since a better value empties the list. Once
    // 10 ties (or 100 in the middle range) are held, the next valid trial ends the search and is
    // itself discarded.
    const bool enoughOfTen = count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold10) && chosen.size() >= 10;
    const bool enoughOfHundred = count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold100) &&
                                 count < std::uint64_t(LandForce::kLossCheckCombinationThreshold10) &&
                                 chosen.size() >= 100;
    if (enoughOfTen || enoughOfHundred) {
      UndoTrial(arrangement);
      break;
    }
    // The value must be taken before the undo, as only ships still marked destroyed are counted;
    // damaged and captured ships add nothing. Trials worth 6, 4 and 4 leave the two worth 4 in the
    // list.
    int value = SunkLossValue(arrangement);
    if (value < best) {
      chosen.clear();
      best = value;
      chosen.push_back(arrangement);
    } else if (value == best) {
      chosen.push_back(arrangement);
    }
    UndoTrial(arrangement);
  }
  // A random pick among the ties, so that equal losses do not always fall on the same ships.
  if (winner.empty() && !chosen.empty()) winner = DiceUtil::RandomItemFromCollection(chosen);
  if (!winner.empty()) {
    // The winner was stored in its shuffled order, so marking it again gives exactly the
    // arrangement the rules accepted. With 2 sunk, 1 damaged and 2 captured, the ships at 3 and 4
    // are noted for capture; they surrender only in ConfirmCaptures.
    MarkTrial(winner, lossToTake, damageToTake);
    for (std::size_t i = std::size_t(lossToTake + damageToTake); i < winner.size(); ++i)
      unitsToCapture.push_back(winner[i]);
  }
  return found;
}

void NavalForce::ConfirmCaptures() {
  std::vector<NavalUnitPtr> marked;
  // Swapping empties the list before any ship surrenders, so a second call does nothing. A ship
  // that has left the fleet since it was marked is passed over.
  marked.swap(unitsToCapture);
  for (const auto& ship : marked)
    if (NavalUnits && NavalUnits->Contains(ship)) ship->Surrender();
}

// A null ship, a ship of another fleet and one already marked are all ignored, so the list holds
// no duplicates.
void NavalForce::MarkToCapture(const NavalUnitPtr& ship) {
  if (!ship || !NavalUnits || !NavalUnits->Contains(ship)) return;
  if (std::find(unitsToCapture.begin(), unitsToCapture.end(), ship) == unitsToCapture.end())
    unitsToCapture.push_back(ship);
}

// Moves the marks from a temporary holder to the fleets that own the ships, since ConfirmCaptures
// acts only on a fleet's own units. Marks those fleets held before are replaced, and this fleet's
// list ends empty.
void NavalForce::HandOverCaptures(const NavalForceGroup& fleets) {
  std::vector<NavalUnitPtr> marked;
  marked.swap(unitsToCapture);
  for (const auto& fleet : fleets) {
    if (!fleet || fleet.get() == this) continue;
    fleet->unitsToCapture.clear();
    for (const auto& ship : marked)
      if (fleet->NavalUnits && fleet->NavalUnits->Contains(ship)) fleet->unitsToCapture.push_back(ship);
  }
}

int NavalForce::CheckAttrition() {
  auto scenario = GD::scenario();
  if (scenario && !hooks::Supply(scenario)->MayNavalForceSufferAttrition(*this)) return 0;
  if (IsNeutralNation(*this)) {
    attrition = 0;
    return 0;
  }
  attrition = AttritionTable::DamagedNavalUnits(Steps());
  if (attrition == 0) return 0;
  auto event = GE::GetOrCreate<LossGameEvent>();
  // The event is cleared before the total and the rules go in, and both must be there before the
  // search, which gives up without rules.
  event->Clear();
  event->lossToTake = attrition;
  BuildAttritionRules();
  event->SetRules(lossRules_);
  // Attrition only damages, so nothing is sunk or captured. The number returned is the table's
  // figure and does not depend on the outcome of the search.
  PreComputeLosses(0, attrition, 0);
  return attrition;
}

void NavalForce::BuildAttritionRules() {
  // The figure is worked out again from the steps, so the row does not depend on CheckAttrition
  // having set its field first.
  const int damaged = AttritionTable::DamagedNavalUnits(Steps());
  lossRules_ = std::make_shared<GameEntityRulesList>();
  lossRules_->push_back(std::make_shared<GameEntityRulesData>(
      GameEntityRulesType::NavalDamage, L::Str("CombatLoss_NavalDamage") + " (" + std::to_string(damaged) + ")", false,
      damaged));
}

bool NavalForce::MayAttack() const {
  if (IsNeutralNation(*this) || AtSea()) return false;
  auto grid = GD::map();
  if ((grid && grid->HexHasTerrain(hexNumber(), TerrainType::Port)) || !HasCombatShips()) return false;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->side() == Side::Opposite(side()) && fleet->InSamePlaceAs(*this)) return true;
  return false;
}

bool NavalForce::ShouldWithdraw() const {
  auto battle = CommittedBattle();
  if (!battle || hasWithdrawn) return false;
  // Morale below 1 forces even the winner out. Otherwise every side but the winner withdraws, so
  // with winnerSide at None both sides do.
  if (battle->Morale(side()) < 1) return true;
  return battle->winnerSide != side();
}

bool NavalForce::MustWithdraw() const { return CurrentSegmentIs<NavalRetreatSegment>() && ShouldWithdraw(); }

// Gives at most one port: the fleet's own hex when it is blockaded there, otherwise the best
// defended port under its side's control, or an empty list when there is none.
std::vector<int> NavalForce::WithdrawalPorts() const {
  if (IsBlockadedAtPort(true)) return {hexNumber()};
  std::vector<int> candidates =
      AtSea() ? SeaArea::ControlledPorts(seaAreaName, side()) : SeaArea::ControlledPorts(hexNumber(), side());
  // A fleet already in port must go elsewhere, so its own hex is no candidate.
  if (AtPort()) candidates.erase(std::remove(candidates.begin(), candidates.end(), hexNumber()), candidates.end());
  std::vector<int> scores;
  for (int hex : candidates) {
    LandForceGroup defenders =
        LandForce::ForcesInHex(side(), hex, false).With([](const LandForcePtr& force) { return !force->IsBesieged(); });
    // A port scores the combat steps of the side's land forces there that are not besieged. Scores
    // of 6, 9 and 9 keep the last two ports, and one of them is drawn at random; if all score 0,
    // all of them tie.
    scores.push_back(defenders.CombatSteps(false));
  }
  std::vector<int> kept;
  if (!scores.empty()) {
    int highest = *std::max_element(scores.begin(), scores.end());
    for (std::size_t i = 0; i < candidates.size(); ++i)
      if (scores[i] == highest) kept.push_back(candidates[i]);
  }
  if (kept.size() <= 1) return kept;
  ListExtensions::Shuffle(kept);
  return {kept.front()};
}

std::vector<SeaAreaName> NavalForce::WithdrawalSeas() const {
  return AtSea() ? AdjacentSeaAreaNames() : std::vector<SeaAreaName>{};
}

bool NavalForce::SatistyMergeRequirement() const {
  if (GD::ReadOnlyMode()) return false;
  if (CurrentSegmentIs<ReinforcementSegment, AttritionSegment, BeginTurnSegment, PursuitSegment,
                       StationaryInterceptionSegment>())
    return false;
  if (hasIntercepted) return false;
  // A committed fleet is itself a fleet of its side on its hex committed to a battle.
  if (CommittedBattle()) return false;
  if (CurrentSegmentIs<NavalMovementSegment>() && hasMoved) return false;
  // A failed run rules out merging altogether; after a successful one the fleet must have moved
  // first.
  return !hasFailedToRunTheBlockade && (!hasRunTheBlockade || hasMoved);
}

bool NavalForce::MayPickUp(const NavalForce& other) const {
  // The fleet on the move collects one that has not moved yet, and only while its own move step is
  // still open.
  return CurrentSegmentIs<NavalMovementSegment>() && &other != this && hasMoved && other.side() == side() &&
         !other.hasMoved && !MoveStepOver() && InSamePlaceAs(other);
}

NavalForceGroup NavalForce::PickableNavalForces() const {
  return GD::GetNavalForces(false).With([this](const NavalForcePtr& fleet) { return fleet && MayPickUp(*fleet); });
}

void NavalForce::MergeTaskForcesIntoThisOne(const NavalForceGroup& fleets) {
  if (fleets.Count() == 0) return;
  for (const auto& fleet : fleets) {
    if (!fleet || fleet.get() == this) continue;
    for (const auto& unit : fleet->GetNavalUnits()) {
      fleet->RemoveNavalUnit(unit);
      AddNavalUnit(unit);
    }
  }
  // The fleets given away are now empty, and CleanUp takes such fleets out of play. This fleet
  // joins the list so that its own destroyed units are removed too.
  NavalForceGroup cleaned = fleets;
  if (auto self = weak_from_this().lock()) cleaned.Add(self);
  MergeNavalForcesCleanUp(cleaned);
}

void NavalForce::MergeNavalForcesCleanUp(const NavalForceGroup& fleets) {
  if (fleets.Count() == 0) return;
  for (const auto& fleet : fleets)
    if (fleet) fleet->CleanUp(true);
  // The command panel counts the fleets still to move.
  GD::hud()->UpdateView();
}

void NavalForce::RegroupAllForces(SideType side) {
  // Fleets in port are told apart by hex and those at sea by sea area, so the two kinds are
  // gathered separately, in full, before the first merge.
  std::vector<NavalForcePtr> inPort;
  std::vector<NavalForcePtr> atSea;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->side() == side) (fleet->AtSea() ? atSea : inPort).push_back(fleet);
  MergePerSide(GroupBy<int>(inPort, [](const NavalForce& fleet) { return fleet.hexNumber(); }));
  MergePerSide(GroupBy<SeaAreaName>(atSea, [](const NavalForce& fleet) { return fleet.seaAreaName; }));
}

void NavalForce::RegroupAllBlocakingForces() {
  auto grid = GD::map();
  if (!grid) return;
  std::vector<NavalForcePtr> blockaders;
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet || fleet->AtSea()) continue;
    auto port = Port::GetPortAtHex(fleet->hexNumber());
    // Only the blockading fleets are wanted: the port must be blockaded, the fleet must not itself
    // be shut in, and it must belong to the side opposed to the one controlling the hex.
    if (!port || fleet->IsBlockadedAtPort(false) || !port->IsBlockaded()) continue;
    if (fleet->side() != Side::Opposite(grid->ControllingSide(fleet->hexNumber()))) continue;
    blockaders.push_back(fleet);
  }
  MergePerSide(GroupBy<int>(blockaders, [](const NavalForce& fleet) { return fleet.hexNumber(); }));
}

void NavalForce::DetachTaskForces(const NavalForceGroup& fleets) {
  NavalForceGroup noted;
  for (const auto& fleet : fleets) {
    // Fleets in another place and empty ones are skipped. This fleet may be in the list: it is
    // cleaned up and reported to the scenario like the others, but not placed anew.
    if (!fleet || !fleet->InSamePlaceAs(*this)) continue;
    if (fleet->Count() == 0) continue;
    noted.Add(fleet);
    if (fleet.get() == this) continue;
    fleet->ReplicateForce(*this);
    GD::SetNewNavalForceInPlayInHex(fleet, hexNumber());
  }
  auto scenario = GD::scenario();
  // The scenario is told only after every new fleet has been placed.
  for (const auto& fleet : noted) {
    fleet->CleanUp(true);
    if (scenario) hooks::Movement(scenario)->OnForceDidDetach(*fleet);
  }
  // This fleet may not have been in the list, and it may have given away its last ship; the
  // clean-up then takes it out of play.
  CleanUp(true);
}

void NavalForce::SplitByColor() {
  // A copy of the list, because the loop below takes units out of the fleet while going through
  // it.
  const auto units = GetNavalUnits();
  NavalForceGroup noted;
  for (const auto& color : Nation::NationsColors()) {
    auto part = CloneWithoutNavalUnits();
    // Each part needs this fleet's place, or DetachTaskForces would skip it as being elsewhere.
    part->seaAreaName = seaAreaName;
    part->SetHexNumber(hexNumber());
    for (const auto& unit : units) {
      // A unit already gone to a fleet of an earlier colour stays there.
      if (!Nation::SameColor(unit->Color(), color) || !NavalUnits->Contains(unit)) continue;
      RemoveNavalUnit(unit);
      part->AddNavalUnit(unit);
    }
    // Colours without ships leave no part. Two ships of one colour and one of another give parts
    // of 2 and 1 and empty this fleet, while a unit whose colour matches none in the list stays
    // here.
    if (part->Count() > 0) noted.Add(part);
  }
  DetachTaskForces(noted);
}

bool NavalForce::MayDetach() const {
  if (GD::IsSidePlayedByComputer(side()) || GD::ReadOnlyMode()) return false;
  auto scenario = GD::scenario();
  if (Count() < 2 || (scenario && !hooks::Movement(scenario)->MayNavalForceDetach(*this))) return false;
  if (CurrentSegmentIs<AttritionSegment, BeginTurnSegment, PursuitSegment, StationaryInterceptionSegment>())
    return false;
  // A fleet carrying cargo can be divided on a hex but not at sea.
  if (AtSea() && HasCargo()) return false;
  return !hasFailedToRunTheBlockade && (!hasRunTheBlockade || hasMoved);
}
