// How reinforcements change the map and the pools: automatic placement and removal, placement at
// random and at the hex the player chose, tokens replaced by arriving units, replacements taken
// from the pool or the losses, and the taking away of leaders, admirals and like units.
#include <algorithm>
#include <optional>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "scenarios/ReinforcementSupport.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/Admiral.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

using reinforcement_support::IsRemovalType;

namespace {

// Changes the map and the pools for a reinforcement along three routes: automatic when nothing is
// left to choose, at random, or from the counters selected in the HUD. Each land route drops the
// tokens the arriving units replace and takes arriving leaders off the injured table. The
// automatic and random routes pass new land forces to TraceSupply, which checks supply at once or
// queues them in the shared batchedForces until the outermost SupplyBatch ends. Automatic removals
// take like units from the map first and, where the scenario uses a force pool, draw the shortfall
// from it through TakeFromForcePool, which may hand back placeholders for the player to settle.
bool UsesForcePool() {
  auto scenario = GD::scenario();
  return scenario && scenario->UseForcePool();
}

// Each force counts once, however many steps it holds: forces with 4, 1 and 0 steps of the colour
// give 2. TakeFromForcePool uses this as the limit on placeholders.
int ForcesHoldingColour(const ::Color& colour) {
  int count = 0;
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && force->CombatSteps(colour, false) > 0) ++count;
  return count;
}

bool IsCombatUnit(const LandUnitPtr& unit) { return dynamic_cast<const CombatLandUnit*>(unit.get()) != nullptr; }

void CleanUpAllFleets() {
  for (const auto& fleet : GD::GetNavalForces(false)) fleet->CleanUp(true);
}

// The stack (of the list) that holds that very group's units; null when none does.
template <class G>
std::shared_ptr<G> StackHolding(const std::vector<std::shared_ptr<G>>& stackList, const std::shared_ptr<G>& picked) {
  for (const auto& stack : stackList)
    if (stack && stack->Contains(picked)) return stack;
  return nullptr;
}

// After TakePicked the list holds just the stack picked from, so the sum is what remains of that
// composition.
template <class G>
int UnitsLeft(const std::vector<std::shared_ptr<G>>& stackList) {
  int count = 0;
  for (const auto& stack : stackList) count += stack ? stack->Count() : 0;
  return count;
}

// The picked groups that stand in one of the stacks, taken out of it; the stack list then holds
// only that stack, as the other compositions are no longer offered. A group found in no stack
// is left out with a log line.
template <class G>
std::shared_ptr<G> TakePicked(std::vector<std::shared_ptr<G>>& stackList, const std::vector<std::shared_ptr<G>>& picked,
                              bool& anyValid) {
  auto placed = std::make_shared<G>();
  for (const auto& group : picked) {
    auto stack = group ? StackHolding(stackList, group) : nullptr;
    if (!stack) {
      LogUtil::LogMessage("PlaceOnMapAt: a picked counter is in no stack of the reinforcement; ignored");
      continue;
    }
    // Set only on success and never cleared here, so the caller must pass it in as false. While it
    // stays false the stack list is unchanged.
    anyValid = true;
    // Over a copy: the bar may hand over the stack itself.
    for (const auto& unit : group->ToList()) {
      placed->Add(unit);
      stack->Remove(unit);
    }
    // A later pick from another composition is now found in no stack and is ignored, so one call
    // cannot mix two compositions.
    stackList = {stack};
  }
  return placed;
}

// The forces placed while a supply batch is open; empty when none is.
std::optional<std::vector<std::shared_ptr<LandForce>>> batchedForces;

// Traces the new force's supply now, or at the end of the open batch.
void TraceSupply(const std::shared_ptr<LandForce>& force) {
  // No force came into play, so there is nothing to trace.
  if (!force) return;
  if (batchedForces)
    batchedForces->push_back(force);
  else
    force->CheckSupplyAndPropagate();
}

}  // namespace

Reinforcement::SupplyBatch::SupplyBatch() {
  // A batch opened inside another leaves outer_ unset and its forces join the open list; only the
  // outermost one traces.
  if (batchedForces) return;
  // The engaged optional, even with an empty list, is what tells TraceSupply that a batch is open.
  batchedForces.emplace();
  outer_ = true;
}

// The same trace and propagation as a single arrival's, over all the placed forces at once.
Reinforcement::SupplyBatch::~SupplyBatch() {
  if (!outer_) return;
  // The list is taken out and the batch closed before tracing, so that the shared state is ready
  // for the next batch and a force placed from here on is traced at once.
  auto placed = std::move(*batchedForces);
  batchedForces.reset();
  if (placed.empty()) return;
  // Cleared before the trace so that it does not rest on entries from before the arrivals, and
  // again at the end so that none of its own outlive it.
  LandForce::ResetLimitedSupplySourceCache();
  LandForceGroup scope;
  // AddUnique matters where arrivals lie close together: a force affected by two of them enters
  // the check once.
  for (const auto& force : placed)
    for (const auto& other : force->ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(false, false))
      scope.AddUnique(other);
  LandForceGroup newly = LandForce::GlobalSupplyCheck(scope);
  // Each round checks the forces affected by those the previous check returned, until a check
  // returns none.
  while (newly.Count() > 0) {
    LandForceGroup affected;
    for (const auto& force : newly)
      for (const auto& other : force->ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(true, true))
        affected.AddUnique(other);
    newly = LandForce::GlobalSupplyCheck(affected);
  }
  LandForce::ResetLimitedSupplySourceCache();
}

void reinforcement_support::TakeFromForcePool(LandUnitGroup& group, int times,
                                              const std::function<void(const std::shared_ptr<LandUnit>&)>& placeholder,
                                              const std::function<void(const std::shared_ptr<LandUnit>&)>& taken) {
  for (int repetition = 0; repetition < times && group.Count() > 0; ++repetition) {
    auto unit = group.First();
    // Counted afresh for each unit, since the units of a group may differ in colour.
    int holders = ForcesHoldingColour(unit->color());
    GD::RemoveFromForcePool(unit);
    // Moves the next unit to the front; without it First would return the same unit on each pass.
    group.Remove(unit);
    if (taken) taken(unit);
    // With times 5, a group of 3 and 2 holders, three units leave the pool, passes 0 and 1 give a
    // placeholder and pass 2 gives none. `taken` has been called by then, so it hears of all
    // three.
    if (repetition >= holders || !placeholder) continue;
    NationType major = Nation::MajorNationTypeFromColor(unit->color());
    // For FR the placeholder is built under the Undefined nation, so the owning nation set next is
    // what still tells whose it is.
    auto stand = LandUnit::BuildLandUnit(major == NationType::FR ? NationType::Undefined : major, LandUnitType::None);
    stand->owningNationType = major;
    placeholder(stand);
  }
}

namespace {

// The war a ForeignWar reinforcement commits what it takes to; none for the other kinds.
std::shared_ptr<ForeignWar> ReceivingWar(ReinforcementType type, ForeignWarType warType) {
  // A null war turns the commit callbacks of the removals into no-ops, so a plain Removal runs
  // through the same code.
  if (type != ReinforcementType::ForeignWar) return nullptr;
  auto scenario = GD::scenario();
  return scenario ? scenario->ForeignWar(warType) : nullptr;
}

}  // namespace

// ---- Automatic placement ------------------------------------------------------------------------

Reinforcement::Ptr Reinforcement::PlaceAutomaticallyOnMap() {
  // A null result has several meanings: a choice is still open, a removal or pool transfer is
  // complete, or no place was found. Otherwise the result is a clone, showing either the arrival
  // or the placeholders a removal leaves to the player.
  if (HasChoice()) return nullptr;
  bool naval = !navalStacks.empty();
  if (IsRemovalType(type) && !naval) {
    auto placeholders = std::make_shared<LandUnitGroup>();
    auto first = stacks.empty() ? nullptr : stacks[0];
    auto war = ReceivingWar(type, foreignWarType);
    auto commit = [&war](const LandUnitPtr& unit) {
      if (war) war->AddLandUnit(unit);
    };
    if (first) {
      // Leaders are removed by name, apart from the counting of like units, and are committed to
      // the war even when they were not on the map.
      for (const auto& unit : *first)
        if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) {
          RemoveLeader(leader->leaderName);
          commit(unit);
        }
      // Noted before anything goes, so that each record takes away at most one like unit.
      std::vector<LandUnitPtr> noted;
      for (const auto& unit : *first) {
        if (!IsCombatUnit(unit)) continue;
        auto likes = unit->FindSimilarUnitsOnMap(false);
        if (likes && likes->Count() > 0) noted.push_back(unit);
      }
      // The records of the sub-stacks settled here; the others take one like unit each below.
      std::vector<const LandUnit*> done;
      if (UsesForcePool()) {
        for (const auto& g : first->AllStacks()) {
          if (!g || g->Count() == 0 || !IsCombatUnit(g->First())) continue;
          auto likes = g->First()->FindSimilarUnitsOnMap(false);
          int likeCount = likes ? likes->Count() : 0;
          // With 2 to remove and 5 alike on the map the surplus is 3. Zero or less means that all
          // the like units go and the pool covers what is missing.
          int surplus = likeCount - g->Count();
          auto holders = g->First()->FindForcesWithSimilarUnitsOnMap(false);
          // Spread over several forces, the surplus is left to the random removal below.
          if (surplus > 0 && (!holders || holders->Count() != 1)) continue;
          // Noted before TakeFromForcePool takes units out of the group, as those could no longer
          // be listed afterwards.
          for (const auto& unit : *g) done.push_back(unit.get());
          if (surplus > 0) {
            // The search answers copies of the forces; the units go from the force in play.
            auto force = GD::GetForce((*holders)[0]->number);
            // Draws at random as many units as the record asks for, at most as many as there are.
            for (int i = 0; force && i < g->Count() && likes->Count() > 0; ++i) {
              auto victim = (*likes)[DiceUtil::DX(likes->Count()) - 1];
              force->RemoveLandUnit(victim);
              // Keeps the same unit from being drawn twice.
              likes->Remove(victim);
              commit(victim);
            }
            continue;
          }
          // Counts only the units really taken from a force. With 4 to remove and 3 taken, one is
          // owed by the pool.
          int removed = 0;
          if (likes)
            for (const auto& like : *likes)
              if (auto force = like->FindForce()) {
                force->RemoveLandUnit(like);
                commit(like);
                ++removed;
              }
          reinforcement_support::TakeFromForcePool(
              *g, g->Count() - removed, [&](const std::shared_ptr<LandUnit>& stand) { placeholders->Add(stand); },
              commit);
        }
      }
      // Without a force pool `done` is empty, so all noted records are settled here. The
      // comparison is by address, as several records may be alike. The record itself is committed,
      // not the unit lost on the map.
      for (const auto& unit : noted)
        if (std::find(done.begin(), done.end(), unit.get()) == done.end()) {
          RemoveLandUnit(unit);
          commit(unit);
        }
    }
    if (placeholders->Count() > 0) {
      placeholders->MarkAllUnitsAsDestroyed(true);
      // The report shows the placeholders in place of the scheduled units; this object keeps its
      // own stack.
      auto report = Clone();
      if (report->stacks.empty())
        report->stacks.push_back(placeholders);
      else
        report->stacks[0] = placeholders;
      return report;
    }
  } else if (IsRemovalType(type)) {
    // Removals without naval stacks took the branch above, so index 0 exists here, though the
    // stack may be null.
    auto first = navalStacks[0];
    auto war = ReceivingWar(type, foreignWarType);
    auto commit = [&war](const std::shared_ptr<NavalUnit>& unit) {
      if (war) war->AddNavalUnit(unit);
    };
    if (first) {
      for (const auto& unit : *first)
        if (auto admiral = std::dynamic_pointer_cast<Admiral>(unit)) {
          RemoveAdmiral(admiral->admiralName);
          commit(unit);
        }
      for (const auto& g : first->AllStacks()) {
        if (!g || g->Count() == 0) continue;
        // Sunk ships do not count as present, otherwise they could satisfy a removal in place of
        // ships afloat.
        auto likes = g->First()->FindSimilarUnitsOnMap(
            [](const std::shared_ptr<NavalUnit>& ship) { return ship->DamageStatus() != NavalUnitDamageStatus::Sunk; });
        int likeCount = likes ? likes->Count() : 0;
        // With 2 to remove and 2 or fewer afloat, all of them go and nothing is drawn; from 3 on,
        // the draw below applies.
        if (likeCount - g->Count() < 1) {
          if (likes)
            for (const auto& like : *likes)
              if (auto fleet = like->FindForce()) {
                fleet->RemoveNavalUnit(like);
                commit(like);
              }
        } else {
          auto holders = g->First()->FindForcesWithSimilarUnitsOnMap([](const std::shared_ptr<NavalUnit>& ship) {
            return ship->DamageStatus() != NavalUnitDamageStatus::Sunk;
          });
          // The draw is made only when a single fleet holds all the like ships; spread over
          // several, none is taken here.
          if (!holders || holders->Count() != 1) continue;
          auto fleet = GD::GetNavalForce((*holders)[0]->number);
          for (int i = 0; fleet && i < g->Count() && likes->Count() > 0; ++i) {
            auto victim = (*likes)[DiceUtil::DX(likes->Count()) - 1];
            fleet->RemoveNavalUnit(victim);
            likes->Remove(victim);
            commit(victim);
          }
        }
      }
    }
    // The ships were taken straight out of their fleets, so the fleets are tidied once, after all
    // groups are done.
    CleanUpAllFleets();
    return nullptr;
  }
  // Units bound for the pool need no location, hence this stands before the location test.
  if (type == ReinforcementType::ForcePool) {
    for (const auto& stack : stacks) GD::AddToForcePool(stack);
    for (const auto& stack : navalStacks) GD::AddToForcePool(stack);
    GD::ApplyTempLossAndForcePool();
    return nullptr;
  }

  // Arrival.
  if (!locations) return nullptr;
  if (naval) {
    // A sea area puts the fleet at sea, in the first area listed; any other location is asked for
    // hexes.
    if (auto seas = std::dynamic_pointer_cast<MapLocationSeaArea>(locations)) {
      if (seas->seas.empty()) return nullptr;
      GD::SetNewNavalForceInPlayAtSea(std::make_shared<NavalForce>(navalStacks[0], std::nullopt), seas->seas[0]);
      return Clone();
    }
    auto hexes = locations->Hexes(side, GetYearMonth());
    if (hexes.empty()) return nullptr;
    GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(navalStacks[0], std::nullopt), hexes[0]);
    return Clone();
  }
  if (stacks.empty() || !stacks[0]) return nullptr;
  auto hexes = locations->Hexes(side, GetYearMonth());
  // A returning leader without a place stays injured, to be offered again next month.
  if (hexes.empty()) return nullptr;
  RemoveTokenFromMap(hexes[0], *stacks[0]);
  // An arrived leader leaves the injured table, or his return would be scheduled again next month.
  for (const auto& unit : *stacks[0])
    if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) DeployLeader(leader->leaderName);
  // Inside an open SupplyBatch the force is only queued, so its supply state is not yet settled
  // when this returns.
  TraceSupply(GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(stacks[0], std::nullopt), hexes[0]));
  return Clone();
}

// ---- Placement at random and at a chosen hex ----------------------------------------------------

Reinforcement::Ptr Reinforcement::PlaceAtRandomOnMap() {
  // Both results are cleared first, so that after a null return they do not show the units of an
  // earlier call.
  placedLand = nullptr;
  placedNaval = nullptr;
  if (!locations) return nullptr;
  auto hexes = locations->Hexes(side, GetYearMonth());
  if (hexes.empty()) return nullptr;
  auto scenario = GD::scenario();
  if (stacks.empty()) {
    if (navalStacks.empty()) return nullptr;
    // The roll starts at 1, hence the subtraction: with 3 stacks it gives index 0, 1 or 2.
    auto drawn = navalStacks[std::size_t(DiceUtil::DX(int(navalStacks.size())) - 1)];
    placedNaval = std::make_shared<NavalUnitGroup>();
    if (!drawn) return weak_from_this().lock();
    for (const auto& ship : drawn->ToList()) {
      // Drawn anew for each ship, so the ships of one stack can land in different ports, each as a
      // force of its own.
      int hex = hexes[std::size_t(DiceUtil::DX(int(hexes.size())) - 1)];
      auto alone = std::make_shared<NavalUnitGroup>(ship);
      GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(alone, std::nullopt), hex);
      placedNaval->Add(ship);
      if (scenario) scenario->OnReinforcementArrival(*alone, hex);
    }
    return weak_from_this().lock();
  }
  auto drawn = stacks[std::size_t(DiceUtil::DX(int(stacks.size())) - 1)];
  placedLand = std::make_shared<LandUnitGroup>();
  if (!drawn) return weak_from_this().lock();
  for (const auto& unit : drawn->ToList()) {
    // Earlier units may have used up the location (partisans take only empty hexes).
    int hex = scenario ? scenario->DefaultReinforcementLocation(*this) : hexes[0];
    // A value below 1 means no hex. The unit is skipped and the loop goes on, so placedLand may
    // hold fewer units than the stack drawn.
    if (hex < 1) {
      LogUtil::LogMessage("PlaceAtRandomOnMap: no hex left for " + unit->name() + "; not placed");
      continue;
    }
    auto alone = std::make_shared<LandUnitGroup>(unit);
    TraceSupply(GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(alone, std::nullopt), hex));
    RemoveTokenFromMap(hex, *alone);
    if (scenario) scenario->OnReinforcementArrival(*alone, hex);
    if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) DeployLeader(leader->leaderName);
    placedLand->Add(unit);
  }
  // Returns this object, not a clone, with the arrivals in placedLand; null when not one unit
  // found a hex.
  return placedLand->Count() > 0 ? weak_from_this().lock() : nullptr;
}

// Returns the number of units still to place from the chosen stack, or -1 when nothing was placed.
// Placing 2 of 5 returns 3, and 0 means the stack is used up. Each -1 leaves the stacks as they
// were, so the player can try again.
int Reinforcement::PlaceOnMapAt(int hex, std::vector<std::shared_ptr<LandUnitGroup>>& logReinforcements,
                                std::vector<std::shared_ptr<NavalUnitGroup>>& logNavalReinforcements) {
  auto hud = GD::hud();
  auto selector = hud ? hud->HUDMapSelector() : nullptr;
  if (!selector) return -1;
  auto scenario = GD::scenario();
  auto grid = GD::map();
  if (!navalStacks.empty()) {
    auto picked = selector->SelectedNavalMapPieces();
    if (picked.empty()) return -1;
    bool anyValid = false;
    auto placed = TakePicked(navalStacks, picked, anyValid);
    if (!anyValid) return -1;
    int remaining = UnitsLeft(navalStacks);
    for (const auto& unit : *placed)
      if (auto admiral = std::dynamic_pointer_cast<Admiral>(unit)) DeployAdmiral(admiral->admiralName);
    auto fleet = GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(placed, std::nullopt), hex);
    // The log gets a clone because the placed group now belongs to a force in play and can change
    // later.
    logNavalReinforcements.push_back(placed->Clone());
    if (auto display = SceneViews::NavalForceDisplay(); display && fleet) display->Synchronize(fleet, true);
    SceneViews::PlayAudioClip(placed->MovementSoundClipName(), -1);
    if (scenario) scenario->OnReinforcementArrival(*placed, hex);
    return remaining;
  }
  auto picked = selector->SelectedMapPieces();
  if (picked.empty()) return -1;
  // The limit itself is allowed: with a maximum of 3 and 1 already in the hex, 2 more pass and 3
  // are refused. This must precede TakePicked, which takes the counters out of the stacks.
  if (type == ReinforcementType::Replacement && scenario && grid &&
      scenario->MaxReplacementSPPerHex() < selector->SelectedSP() + grid->ReplacementsPerHex(hex))
    return -1;
  bool anyValid = false;
  auto placed = TakePicked(stacks, picked, anyValid);
  if (!anyValid) return -1;
  int remaining = UnitsLeft(stacks);
  for (const auto& unit : *placed)
    if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) DeployLeader(leader->leaderName);
  auto force = GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(placed, std::nullopt), hex);
  logReinforcements.push_back(placed->Clone());
  // Checked at once instead of through TraceSupply, so an open batch does not delay it.
  LandForce::GlobalSupplyCheck(std::vector<int>{hex});
  if (grid) grid->SetReplacementAtHex(hex, placed->CombatSteps(false));
  RemoveTokenFromMap(hex, *placed);
  if (scenario) scenario->OnReinforcementArrival(*placed, hex);
  // Comes after the token has gone and the scenario has reacted, so the display shows the final
  // state of the hex.
  if (auto display = SceneViews::LandForceDisplay(); display && force) display->Synchronize(force, true);
  SceneViews::PlayAudioClip(placed->MovementSoundClipName(), -1);
  return remaining;
}

void Reinforcement::RemoveTokenFromMap(int hex, const LandUnitGroup& group) {
  bool tokenWent = false;
  for (const auto& unit : group.ToList()) {
    if (!unit || !unit->replacingToken) continue;
    // Serves only as a pattern for the search; it is never put on the map.
    auto token = LandUnit::BuildLandUnit(unit->nationType(), unit->replacingTokenType);
    auto likes = token->FindSimilarUnitsOnMap(false, hex);
    if (likes && likes->Count() > 0) {
      auto taken = likes->GetRandomUnit();
      if (auto force = taken->FindForce()) {
        force->RemoveLandUnit(taken);
        // The token may have been the last unit of its force.
        force->CleanUp(true);
      }
      tokenWent = true;
    }
    // Cleared whether or not a token was found, so a second call for the same unit removes nothing
    // more.
    unit->replacingToken = false;
  }
  // The hex view is refreshed only when something left the hex.
  if (!tokenWent) return;
  auto grid = GD::map();
  auto cell = grid ? grid->HexWithNumber(hex) : nullptr;
  if (auto view = cell ? cell->view() : nullptr) view->UpdateStatus(false);
}

// ---- Consumption and removal --------------------------------------------------------------------

void Reinforcement::ConsumeReplacements() {
  if (type != ReinforcementType::Replacement || stacks.empty() || !stacks[0]) return;
  bool pool = UsesForcePool();
  for (const auto& unit : stacks[0]->ToList()) {
    // The replacement no longer claims a token, so RemoveTokenFromMap will pass it over.
    unit->replacingToken = false;
    if (pool)
      GD::RemoveFromForcePool(unit);
    else
      GD::RemoveLandLoss(unit->nationType(), unit->type(), 1);
  }
}

// Covers both places a leader can be: the injured table and the map. One who is only in the table
// is simply dropped from it.
void Reinforcement::RemoveLeader(LeaderName leaderName) {
  GD::RemoveInjuredLeader(leaderName);
  if (auto leader = GD::FindLeader(leaderName)) RemoveLandUnit(leader);
}

void Reinforcement::RemoveAdmiral(AdmiralName admiralName) {
  GD::RemoveInjuredAdmiral(admiralName);
  if (auto admiral = GD::FindAdmiral(admiralName)) RemoveNavalUnit(admiral);
}

void Reinforcement::RemoveLandUnit(const std::shared_ptr<LandUnit>& unit) {
  if (!unit) return;
  // The unit passed in is a pattern; the one destroyed is a random like unit on the map, and none
  // is when no like is found.
  auto likes = unit->FindSimilarUnitsOnMap(false);
  if (!likes || likes->Count() == 0) return;
  (*likes)[DiceUtil::DX(likes->Count()) - 1]->Destroy(false);
}

int Reinforcement::RemoveNavalUnit(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return 0;
  auto likes = unit->FindSimilarUnitsOnMap(
      [](const std::shared_ptr<NavalUnit>& ship) { return ship->DamageStatus() != NavalUnitDamageStatus::Sunk; });
  if (!likes || likes->Count() == 0) return 0;
  auto victim = (*likes)[DiceUtil::DX(likes->Count()) - 1];
  // Read before Destroy, which may change it. Callers get the status the ship had until then, or 0
  // when there was no ship to take.
  int before = int(victim->DamageStatus());
  victim->Destroy();
  return before;
}

// Only ends the leader's stay in the injured table; putting him on the map is up to the placing
// methods.
void Reinforcement::DeployLeader(LeaderName leaderName) { GD::RemoveInjuredLeader(leaderName); }
void Reinforcement::DeployAdmiral(AdmiralName admiralName) { GD::RemoveInjuredAdmiral(admiralName); }
