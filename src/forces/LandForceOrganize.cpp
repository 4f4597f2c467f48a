// The organisation side of the land force: who may merge or split, the state merged stacks share,
// the task forces that splits put in play, supply depots and the regroup passes over the map.
#include <algorithm>
#include <tuple>

#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;

bool IsCombat(const LandUnitPtr& unit) { return unit->IsCombat(); }
bool IsExpeditionary(const LandUnitPtr& unit) { return unit->expeditionaryForce != NationType::Undefined; }

// The force built here is not yet in play; DetachTaskForces gives it a hex and registers it.
// Callers take the units out of their old stack first.
std::shared_ptr<LandForce> TaskForce(const std::vector<LandUnitPtr>& units) {
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(units);
  return force;
}

// The nation colours without repeats: two nations sharing a colour must not hand the same units to
// two forces.
std::vector<::Color> DistinctNationColors() {
  std::vector<::Color> colors;
  for (const ::Color& color : Nation::NationsColors())
    if (std::none_of(colors.begin(), colors.end(), [&color](const ::Color& c) { return Nation::SameColor(c, color); }))
      colors.push_back(color);
  return colors;
}

}  // namespace

// Decides whether a merge may be offered for this force: first the segment, then the scenario's
// veto, then who else stands in the hex.
bool LandForce::SatistyMergeRequirement() const {
  if (GD::ReadOnlyMode()) return false;
  if (CurrentSegmentIs<ReinforcementSegment, AttritionSegment, LandCombatSegment, CityShelterSegment, BeginTurnSegment,
                       CounterAttackSegment>())
    return false;
  bool movement = CurrentSegmentIs<MovementSegment>();
  // During movement a stack that has moved is barred, so fresh units cannot be joined to spent
  // ones.
  if (movement && (hasMoved || hasForcedMarch)) return false;
  // In these battle segments only a force that may withdraw, or advance after combat, can be
  // rearranged.
  if (CurrentSegmentIs<VoluntaryWithdrawalSegment, MandatoryWithdrawalSegment, JoinBattleSegment>() &&
      !MayWithDrawFromBattle() && !MayAdvanceAfterCombat(true))
    return false;
  if (auto scenario = GD::scenario(); scenario && !hooks::Movement(scenario)->MayForceMerge(*this)) return false;
  LandForceGroup friends = ForcesInHex(side(), hexNumber(), false);
  // During movement a merge needs a partner of the same colour. The force itself is among those
  // counted, hence the minimum of 2.
  if (movement) {
    const ::Color own = color();
    int sameColor = 0;
    for (const auto& force : friends)
      if (Nation::SameColor(force->color(), own)) ++sameColor;
    if (sameColor < 2) return false;
  }
  if (CommittedBattle())
    for (const auto& force : friends)
      if (force->CommittedBattle()) return false;
  return true;
}

// Gives all stacks of a merge the same state: the worst demoralization and any entrenchment,
// first-into-battle or pincer mark that one of them holds. Levels 0 and 2 leave both at 2. Two
// passes are needed, because the last stack's state must also reach the first.
void LandForce::MergeForcesCleanUp(const LandForceGroup& forces) {
  if (forces.Count() < 1) return;
  int demoralization = 0;
  bool entrenched = false, first = false, pincer = false;
  tsl::ordered_map<NationType, std::vector<int>> combinedPaths;
  for (const auto& force : forces) {
    if (!force) continue;
    demoralization = std::max(demoralization, force->demoralizedLevel);
    entrenched = entrenched || force->IsEntrenched();
    first = first || force->firstIntoBattle;
    pincer = pincer || force->hasAttemptedAPincerAttackWithSucess;
    for (const auto& [nation, path] : force->supplyPath) {
      // The first non-empty path found for a nation is the one kept, provided its stack still has
      // combat steps in that nation's colour.
      if (combinedPaths.contains(nation) || path.empty()) continue;
      if (force->CombatSteps(GD::GetNation(nation)->color(), false) > 0) combinedPaths[nation] = path;
    }
    land_force_replay::UpdateReplayLandUnits(*force);
    force->CleanUp(true);
  }
  for (const auto& force : forces) {
    if (!force) continue;
    if (entrenched) force->Entrench(force->hexNumber());
    if (first) force->firstIntoBattle = true;
    if (pincer) force->hasAttemptedAPincerAttackWithSucess = true;
    force->demoralizedLevel = demoralization;
    // A stack receives only the paths for colours it has combat steps in, looked up under the
    // colour's major nation.
    for (const ::Color& color : force->CombatStepsColors()) {
      auto path = combinedPaths.find(Nation::MajorNationTypeFromColor(color));
      // A copy each: the stacks must not share one list.
      if (path != combinedPaths.end()) force->supplyPath[path->first] = path->second;
    }
  }
  // Only the first force's hex is redrawn, so the group must stand in a single hex.
  if (auto grid = GD::map(); grid && forces[0])
    if (auto cell = grid->HexWithNumber(forces[0]->hexNumber())) cell->RefreshMapPieceStack();
}

// The common last step of every split here: it puts the new forces in play with this stack's state
// and tidies up this stack. Units must already have been moved over. The source may be in the
// group and is skipped, as are forces without units.
void LandForce::DetachTaskForces(const LandForceGroup& forces) {
  // The source may be held by the force table alone, which its clean-up empties.
  auto self = Self();
  std::vector<LandForcePtr> invalid, placed;
  for (const auto& force : forces) {
    if (!force || force.get() == this) continue;
    // A new force must have no hex yet or share this stack's hex. One set elsewhere does not enter
    // play, and its units come back to this stack below.
    if (force->hexNumber() > 0 && force->hexNumber() != hexNumber()) {
      invalid.push_back(force);
      continue;
    }
    if (force->Count() < 1) continue;
    int hex = force->hexNumber() >= 1 ? force->hexNumber() : hexNumber();
    // State and replay data are filled in before registration, so the force is complete when it
    // appears in play.
    force->ReplicateForce(*this);
    land_force_replay::InitReplay(*force, *this);
    GD::SetNewForceInPlayInHex(force, hex);
    placed.push_back(force);
  }
  // The units must return before the clean-up at the end, which has to see the stack with its
  // final contents.
  for (const auto& force : invalid) {
    LogUtil::LogMessage("Processing invalid TF");
    AddLandUnits(force->GetLandUnits());
    force->RemoveAllLandUnits();
  }
  auto scenario = GD::scenario();
  // A second loop, so that all the new forces are on the map before the scenario hears of the
  // first one.
  for (const auto& force : placed) {
    force->RemoveSupplyForLoneLeader();
    force->CleanUp(true);
    if (scenario) hooks::Movement(scenario)->OnForceDidDetach(*force);
    land_force_replay::UpdateReplayLandUnits(*force);
  }
  CleanUp(true);
}

// Returns the new force even when nothing matched or no units were given; it is then empty and
// does not enter play.
std::shared_ptr<LandForce> LandForce::DetachSubForce(const std::shared_ptr<::LandUnitGroup>& detachingUnits) {
  auto self = Self();
  auto detached = std::make_shared<LandForce>();
  if (detachingUnits)
    for (const auto& wanted : *detachingUnits) {
      // Units are matched by likeness, not identity, so the caller may pass copies. Each match
      // leaves the stack at once and ends the inner loop, so asking for two similar units takes
      // two different ones.
      for (const auto& unit : GetLandUnits())
        if (unit->IsSimilar(wanted)) {
          RemoveLandUnit(unit);
          detached->AddLandUnit(unit);
          break;
        }
    }
  LandForceGroup pair(std::vector<LandForcePtr>{self, detached});
  DetachTaskForces(pair);
  return detached;
}

// Moves about half the stack into a new force. With fewer than two leaders one half would have
// none, so an empty force is returned and the stack stays whole.
std::shared_ptr<LandForce> LandForce::SplitInTwo() {
  auto self = Self();
  auto half = std::make_shared<LandForce>();
  int leaders = int(Leaders().size());
  if (leaders < 2) return half;
  // Shuffling first makes it a matter of chance which leaders and units go.
  LandUnits->Shuffle();
  const int allUnits = Count();
  // The leader share rounds up: of 3 leaders, 2 go. The combat share is measured against all
  // units, leaders included, so a stack of 2 leaders and 8 combat units gives up 1 leader and 5
  // combat units. Units that are neither stay behind.
  int givenLeaders = 0, givenCombat = 0;
  std::vector<LandUnitPtr> given;
  for (const auto& unit : GetLandUnits()) {
    if (IsLeader(unit)) {
      if (2 * givenLeaders < leaders) {
        ++givenLeaders;
        given.push_back(unit);
      }
    } else if (IsCombat(unit) && 2 * givenCombat < allUnits) {
      ++givenCombat;
      given.push_back(unit);
    }
  }
  RemoveLandUnits(given);
  half->AddLandUnits(given);
  DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{self, half}));
  return half;
}

// Takes only the combat units of the colour; everything else stays. With none to take it returns
// null and leaves the stack as it was.
std::shared_ptr<LandForce> LandForce::DetachAllUnitsFromColor(const ::Color& color) {
  auto self = Self();
  std::vector<LandUnitPtr> units = GetAllLandUnits(
      [&color](const LandUnitPtr& unit) { return IsCombat(unit) && Nation::SameColor(unit->color(), color); });
  if (units.empty()) return nullptr;
  RemoveLandUnits(units);
  auto detached = TaskForce(units);
  DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{self, detached}));
  return detached;
}

// Divides the stack by nation colour and, within a colour, keeps expeditionary units apart from
// the rest. If that gives fewer than two parts nothing changes. Otherwise every part, the first
// included, moves to a clone, and this stack keeps only units of no nation colour.
void LandForce::SplitByColor() {
  auto self = Self();
  std::vector<std::vector<LandUnitPtr>> parts;
  for (const ::Color& color : DistinctNationColors()) {
    std::vector<LandUnitPtr> expeditionary, others;
    for (const auto& unit : GetLandUnits())
      if (Nation::SameColor(unit->color(), color)) (IsExpeditionary(unit) ? expeditionary : others).push_back(unit);
    if (!expeditionary.empty()) parts.push_back(std::move(expeditionary));
    if (!others.empty()) parts.push_back(std::move(others));
  }
  if (parts.size() < 2) return;
  LandForceGroup split;
  for (const auto& part : parts) {
    auto force = CloneWithoutLandUnits();
    // Out of this stack before the new force enters play, which drops leaders already on the map.
    RemoveLandUnits(part);
    force->AddLandUnits(part);
    split.Add(force);
  }
  DetachTaskForces(split);
}

void LandForce::DetachUnitsWhichMayWithdrawBeforeBattleRound() {
  auto self = Self();
  std::vector<LandUnitPtr> units =
      GetAllLandUnits([](const LandUnitPtr& unit) { return unit->MayWithdrawBeforeBattleRound(); });
  // There is no split when nobody may withdraw, when the number who may equals the stack's combat
  // steps, or outside a committed battle.
  if (units.empty() || int(units.size()) == CombatSteps(false) || !CommittedBattle()) return;
  RemoveLandUnits(units);
  auto detached = TaskForce(units);
  DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{self, detached}));
  // Must come after DetachTaskForces, which copies this stack's state onto the new force and would
  // overwrite an earlier setting.
  detached->firstIntoBattle = false;
}

void LandForce::GlobalDetachUnitsWhichMayWithdrawBeforeBattleRound() {
  LandForceGroup forces = GD::GetForces(false);
  // The group is taken before the first split, so the forces the splits create are not visited in
  // their turn.
  for (int i = forces.Count() - 1; i >= 0; --i)
    if (forces[i]->MightWithdrawBeforeBattleRound()) forces[i]->DetachUnitsWhichMayWithdrawBeforeBattleRound();
}

// Concerns forces under a player's control: those of a side played by the computer are refused
// here, though the detach methods themselves do not ask.
bool LandForce::MayDetach() const {
  if (GD::IsSidePlayedByComputer(side()) || GD::ReadOnlyMode()) return false;
  if (Count() <= 1) return false;
  if (auto scenario = GD::scenario(); scenario && !hooks::Movement(scenario)->MayForceDetach(*this)) return false;
  if (CurrentSegmentIs<AttritionSegment, DeclareCombatSegment, LandCombatSegment, CityShelterSegment,
                       ReinforcementSegment, BeginTurnSegment, CounterAttackSegment>())
    return false;
  if (CurrentSegmentIs<VoluntaryWithdrawalSegment>() && !MayWithDrawFromBattle() && !MayAdvanceAfterCombat(true))
    return false;
  // Mandatory withdrawal asks whether the force must withdraw; the voluntary and join-battle
  // segments ask only whether it may.
  if (CurrentSegmentIs<MandatoryWithdrawalSegment>() && !MustWithdrawFromBattle() && !MayAdvanceAfterCombat(true))
    return false;
  if (CurrentSegmentIs<JoinBattleSegment>() && !MayWithDrawFromBattle() && !MayAdvanceAfterCombat(true)) return false;
  return true;
}

bool LandForce::CanDetachSupplyDepot(const ::Color& color) const {
  if (auto scenario = GD::scenario(); scenario && !hooks::Movement(scenario)->AIForceMayDetachSupplyDepot(*this))
    return false;
  if (CombatSteps(color, false) < 1) return false;
  // Another force that has moved and holds combat steps of this colour in the hex already stands
  // in for a depot, so no further one is allowed.
  LandForceGroup movedHere = ForcesInHex(hexNumber()).With([this](const LandForcePtr& force) {
    return force.get() != this && force->hasMoved;
  });
  return movedHere.CombatSteps(color, true) == 0;
}

bool LandForce::CanDetachSupplyDepots() const { return landForceGroup().CanDetachSupplyDepots(); }

// Leaves a small garrison of one colour behind. Null means it was not allowed; a returned depot
// may still be empty if the stack had no suitable units or the size is 0.
std::shared_ptr<LandForce> LandForce::DetachSupplyDepot(const ::Color& color, int dropHex) {
  auto self = Self();
  LogUtil::LogMessage("DetachSupplyDepot from,at " + std::to_string(hexNumber()) + ", " + std::to_string(dropHex));
  if (!CanDetachSupplyDepot(color)) return nullptr;
  std::vector<LandUnitPtr> infantry, cavalry;
  for (const auto& unit : GetLandUnits()) {
    if (!IsCombat(unit) || !Nation::SameColor(unit->color(), color)) continue;
    if (unit->IsInfantry())
      infantry.push_back(unit);
    else if (unit->IsCavalry())
      cavalry.push_back(unit);
  }
  // The two arms are shuffled separately so that infantry still goes first. With 2 infantry, 3
  // cavalry and a size of 3, both infantry and one random cavalry unit are taken.
  ListExtensions::Shuffle(infantry);
  ListExtensions::Shuffle(cavalry);
  infantry.insert(infantry.end(), cavalry.begin(), cavalry.end());
  auto scenario = GD::scenario();
  int size = scenario ? hooks::Computer(scenario)->AISupplyDepotSize(side()) : 1;
  // A negative size is treated as 0 before the conversion to an unsigned count, where it would
  // become huge.
  if (int(infantry.size()) > std::max(size, 0)) infantry.resize(std::size_t(std::max(size, 0)));
  RemoveLandUnits(infantry);
  auto depot = TaskForce(infantry);
  // The depot's move is ended at once, so its units cannot march on this turn.
  depot->ExpandAllMovementAllowance(false);
  DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{self, depot}));
  // The hex may be set only now: DetachTaskForces hands back the units of a force whose hex
  // differs from its source.
  if (dropHex > 0) depot->SetHexNumber(dropHex);
  return depot;
}

void LandForce::RegroupAllLandForcesPerHexAndPerSide(bool separateForcesInCities) {
  LogUtil::LogMessage("RegroupAllLandForcesPerHexAndPerSide START");
  tsl::ordered_map<int, LandForceGroup> perHex;
  // All forces are sorted by hex before any merge, so merging does not disturb the list being
  // walked.
  for (const auto& force : GD::GetForces(false)) perHex[force->hexNumber()].Add(force);
  LogUtil::LogMessage("RegroupAllLandForcesPerHexAndPerSide Middle");
  auto sequence = GD::GameSequence();
  // Stacks that came by sea stay apart until the active side's movement has begun.
  bool seaApart = !sequence->SegmentAlreadyPastThisTurn<MovementSegment>(sequence->ActiveSide());
  for (const auto& [hex, forces] : perHex) {
    std::vector<std::pair<std::pair<SideType, int>, LandForceGroup>> perKey;
    for (const auto& force : forces) {
      // The number keeps four kinds of stack apart within a side: 1 in the open, -1 in a city, and
      // 10 or -10 for the same two after a sea move. Without separateForcesInCities the negative
      // values do not occur.
      int k = force->inCity && separateForcesInCities ? -1 : 1;
      if (force->hasMovedBySea && seaApart) k *= 10;
      std::pair<SideType, int> key{force->side(), k};
      auto found = std::find_if(perKey.begin(), perKey.end(), [&key](const auto& entry) { return entry.first == key; });
      if (found == perKey.end())
        perKey.emplace_back(key, LandForceGroup(force));
      else
        found->second.Add(force);
    }
    for (const auto& entry : perKey) entry.second.Merge();
  }
  LogUtil::LogMessage("RegroupAllLandForcesPerHexAndPerSide END");
}

// Splits the side's stacks by colour, then merges those in each hex that share main nation, colour
// and expeditionary status. Splitting first keeps a mixed stack from being filed whole under its
// main nation.
void LandForce::RegroupAllLandForcesPerHexAndColor(SideType side, bool seaAside) {
  LogUtil::LogMessage("Split by Color");
  LandForceGroup sideForces = GD::GetForces(false).Side(side);
  for (int i = sideForces.Count() - 1; i >= 0; --i) sideForces[i]->SplitByColor();
  LogUtil::LogMessage("group forces by color and hex");
  tsl::ordered_map<int, LandForceGroup> forcesPerHex;
  // The forces are fetched again because the splits above have put new ones in play. Stacks that
  // came by sea can be filed under the negative hex number: hex 1204 becomes -1204, so they do not
  // merge with those that came by land.
  for (const auto& force : GD::GetForces(false).Side(side))
    forcesPerHex[force->hasMovedBySea && seaAside ? -force->hexNumber() : force->hexNumber()].Add(force);
  LogUtil::LogMessage("loop on forcesPerHex.Values");
  struct Key {
    ::Color color;
    NationType mainNation;
    bool expeditionary;
  };
  for (const auto& [hex, forces] : forcesPerHex) {
    std::vector<std::pair<Key, LandForceGroup>> groups;
    for (const auto& force : forces) {
      auto nation = force->MainNation();
      Key key{nation->color(), nation->nationType(),
              force->LandUnits && std::any_of(force->LandUnits->begin(), force->LandUnits->end(), IsExpeditionary)};
      // The groups are searched one by one because colours are matched with Nation::SameColor,
      // which gives no ordering for a map key.
      auto found = std::find_if(groups.begin(), groups.end(), [&key](const auto& entry) {
        return entry.first.mainNation == key.mainNation && entry.first.expeditionary == key.expeditionary &&
               Nation::SameColor(entry.first.color, key.color);
      });
      if (found == groups.end())
        groups.emplace_back(key, LandForceGroup(force));
      else
        found->second.Add(force);
    }
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) group->second.Merge();
  }
  LogUtil::LogMessage("RegroupAllLandForcesPerHexAndColor END");
}
