// The computer's land movement phase: its steps, the land-attack rounds and the moves that keep a
// force supplied. Each call plays one step, or one round, and hands the frame back.
#include <algorithm>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"

namespace {

// Every step of the phase ends here before returning, so the sequence calls MoveLandForces again
// for the next step. Without a running sequence it does nothing.
void ResumeSequence() {
  if (auto sequence = GD::GameSequence()) sequence->Resume();
}

// A force without a main nation answers Undefined, so the sort and the supply calls in SplitForces
// need no null check.
NationType MainNationType(const LandForce& force) {
  auto nation = force.MainNation();
  return nation ? nation->nationType() : NationType::Undefined;
}

// A null list and an empty one both count as no supply.
bool HasDirectSupply(int hex, NationType nation) {
  auto hexes = AISupplyManager::DirectSupplyingHexes(hex, nation);
  return hexes && !hexes->empty();
}

// While no map exists, every hex counts as off the map.
bool OnMap(int hex) {
  auto grid = GD::map();
  return grid && grid->IsHexOnMap(hex);
}

std::string Hexes(int attackHex, int defenseHex) {
  return std::to_string(attackHex) + ", " + std::to_string(defenseHex);
}

}  // namespace

// Works as a state machine: the steps already recorded on the segment decide which block runs,
// each block records its own step, and control returns after one block. The order of the blocks is
// the order of the phase, so a new step needs both its own test and its own record, or it would
// run again on every call.
void AIMoveManagerSingleton::MoveLandForces(Segment& segment) {
  LogUtil::LogMessage("AI MoveLandForces");
  if (segment.HasStepBeenPerformed(SegmentStepType::End)) return;
  if (!segment.HasStepBeenPerformed(SegmentStepType::AIMove_SupplyCoverage)) {
    StartPhase(segment);
    segment.StepPerformed(SegmentStepType::AIMove_SupplyCoverage);
    ResumeSequence();
    return;
  }
  auto scenario = GD::scenario();
  // Scripted moves come before the search for attacks, so the search works from the positions they
  // leave.
  if (!segment.HasStepBeenPerformed(SegmentStepType::AIMove_InitAttack)) {
    LogUtil::LogMessage("AIScriptedMoves()");
    if (scenario) hooks::Computer(scenario)->AIScriptedMoves();
    LogUtil::LogMessage("IdentifyForceAttackOpportunities start");
    AIBattleManager::IdentifyForceAttackOpportunities();
    LogUtil::LogMessage("IdentifyForceAttackOpportunities end");
    segment.StepPerformed(SegmentStepType::AIMove_InitAttack);
    ResumeSequence();
    return;
  }
  if (!segment.HasStepBeenPerformed(SegmentStepType::AIMove_SplitForces)) {
    SplitForces();
    // Splitting changes which forces stand where, so the battle cache filled by the first search
    // is emptied before the search runs again.
    AIBattleManager::ClearCache();
    LogUtil::LogMessage("IdentifyForceAttackOpportunities start");
    if (!GD::FindLeader(LeaderName::Napoleon)) LogUtil::LogMessage("Napoleon is not here");
    AIBattleManager::IdentifyForceAttackOpportunities();
    LogUtil::LogMessage("IdentifyForceAttackOpportunities end");
    segment.StepPerformed(SegmentStepType::AIMove_SplitForces);
    ResumeSequence();
    return;
  }
  if (!segment.HasStepBeenPerformed(SegmentStepType::AIMove_LandAttacks)) {
    // The step is recorded only when the rounds are over. Until then each call finds it open and
    // plays one more round.
    if (LandAttackRound()) segment.StepPerformed(SegmentStepType::AIMove_LandAttacks);
    ResumeSequence();
    return;
  }
  if (!segment.HasStepBeenPerformed(SegmentStepType::AIMove_MoveReserves)) {
    LogUtil::LogMessage("AI Move Reserves");
    MoveReserves();
    segment.StepPerformed(SegmentStepType::AIMove_MoveReserves);
    ResumeSequence();
    return;
  }
  if (!segment.HasStepBeenPerformed(SegmentStepType::AIMove_MoveLeaders)) {
    LogUtil::LogMessage("AI Move Leaders");
    DetachAllLeaders();
    if (scenario) hooks::Computer(scenario)->AIMobilize();
    MoveLeaders();
    // The step goes to the segment remembered by StartPhase if it still exists, otherwise to the
    // one passed in.
    auto recorded = moveSegment.lock();
    (recorded ? *recorded : segment).StepPerformed(SegmentStepType::AIMove_MoveLeaders);
    ResumeSequence();
    return;
  }
  // Reached only once every step above is recorded. End is recorded before the sequence runs on,
  // so a further call with this segment returns at the top.
  LogUtil::LogMessage("global supply check");
  LandForce::GlobalSupplyCheck();
  LogUtil::LogMessage("Fin AI Move");
  if (auto hud = GD::hud()) hud->EnableUIInteractions(true);
  segment.StepPerformed(SegmentStepType::End);
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

// The side is set first because the enemy list and the supply sources below are built from it. The
// plans of the previous phase must go before any attack is searched for, or its committed forces
// would be taken out of the new attacks.
void AIMoveManagerSingleton::StartPhase(Segment& segment) {
  LogUtil::LogMessage("Debut AI Move");
  side = segment.side;
  // Only a weak reference is kept, and only when the segment passed in is the sequence's current
  // one. In other cases it stays empty and MoveLandForces falls back on its argument.
  moveSegment.reset();
  if (auto sequence = GD::GameSequence())
    if (auto current = sequence->CurrentSegment(); current.get() == &segment) moveSegment = current;
  moveHexesPerForce.clear();
  landAttacks.clear();
  committedForcesToBattle = LandForceGroup();
  enemyCommittedForcesToBattle = LandForceGroup();
  landAttackHexes.clear();
  landAttackedHexes.clear();
  garrisonNeeds.clear();
  // With the stored zones gone, the next request for hedgehogs asks the scenario again.
  hedgehogs.clear();
  newMoveHexes.clear();
  enemyForces = LandForce::Forces(Side::Opposite(side));
  // The counter is static and outlives the phase. Left at its old value, it would make
  // LandAttackRound stop early or at once.
  AIMoveManager::round = 0;
  AIBattleManager::ClearCache();
  AISupplyManager::InitSupplySources(side);
}

// First the unmoved forces shed depots, cavalry, garrisons and infantry, then the forces that may
// not move are used to extend the supply sources. The second part must come last so that it sees
// the depots just dropped.
void AIMoveManagerSingleton::SplitForces() {
  LogUtil::LogMessage("Split Forces");
  AISupplyManager::UpdateSupplyDepotCache();
  // The forces are gathered before anything is detached, so a force created by a split is not
  // itself visited by the loop.
  std::vector<LandForcePtr> forces;
  for (const auto& force : LandForce::Forces(side))
    if (force && !force->hasMoved) forces.push_back(force);
  ListExtensions::Shuffle(forces);
  LogUtil::LogMessage("Split Forces count = " + std::to_string(forces.size()));
  auto scenario = GD::scenario();
  for (int i = int(forces.size()) - 1; i >= 0; --i) {
    const auto& force = forces[std::size_t(i)];
    auto nation = force->MainNation();
    if (nation && scenario) {
      const ::Color color = nation->color();
      const NationType type = nation->nationType();
      // A depot is left only where the city is not already a source, the force can spare one, its
      // supply order is not negative and the hex is worth more than 9. A value of exactly 9 leaves
      // no depot.
      if (!hooks::Supply(scenario)->IsCitySupplySource(force->hexNumber(), *force, color) &&
          force->CanDetachSupplyDepots() && force->SupplyOrder(type) >= 0 &&
          AISupplyManager::SupplyDepotValue(force->hexNumber(), type) > 9)
        force->DetachSupplyDepot(color, -1);
    }
    land_force_ai::AIDetachCavalery(*force);
    land_force_ai::AIDetachGarrison(*force);
    land_force_ai::AIDetachInfantry(*force);
  }
  const LandForceGroup statics = StaticForces();
  std::vector<LandForcePtr> depots(statics.begin(), statics.end());
  // Highest supply order first. The sort is stable, so forces of equal order keep the random order
  // StaticForces gave them.
  std::stable_sort(depots.begin(), depots.end(), [](const LandForcePtr& a, const LandForcePtr& b) {
    return a->SupplyOrder(MainNationType(*a)) > b->SupplyOrder(MainNationType(*b));
  });
  LogUtil::LogMessage("Depot Forces count = " + std::to_string(depots.size()));
  for (const auto& depot : depots) {
    const NationType type = MainNationType(*depot);
    // Direct supply is tested for each force in its turn, after the updates made for those before
    // it, so the sorted order can decide which forces extend the network.
    if (HasDirectSupply(depot->hexNumber(), type)) AISupplyManager::UpdateSupplySources(type, {depot->hexNumber()});
  }
  LogUtil::LogMessage("Split Forces end");
}

// Takes the best battles on offer and handles them one by one. It answers true only when the round
// limit is reached or no battle is found; a round cut short by a cancelled attack still counts.
bool AIMoveManagerSingleton::LandAttackRound() {
  auto scenario = GD::scenario();
  const int maxAttacks = scenario ? hooks::Computer(scenario)->MaxLandAttacks() : AIBattleManager::MAXATTACKS;
  // With a limit of 3, rounds 0, 1 and 2 are played and the fourth call ends the step.
  if (AIMoveManager::round >= maxAttacks) return true;
  // The hexes reached are gathered afresh each round, and the battles of one round add to the same
  // lists.
  ClearMoveHexes();
  LogUtil::LogMessage("BestLandAttack Start " + std::to_string(AIMoveManager::round));
  auto battles = AIBattleManager::BestLandAttacks(side, true, -1);
  if (battles.empty()) return true;
  // The order matters: forces committed by one battle are taken out of the battles handled after
  // it.
  ListExtensions::Shuffle(battles);
  for (const auto& battle : battles) {
    if (!battle) continue;
    // A cancelled battle drops the rest of the list and skips the search below. The next call
    // starts by asking for a new list.
    if (!HandleLandAttack(battle)) {
      ++AIMoveManager::round;
      return false;
    }
  }
  LogUtil::LogMessage("IdentifyForceAttackOpportunities start");
  AIBattleManager::IdentifyForceAttackOpportunities();
  LogUtil::LogMessage("IdentifyForceAttackOpportunities end");
  LogUtil::LogMessage("BestLandAttacks End");
  ++AIMoveManager::round;
  return false;
}

// Settles how each attacking nation is supplied. Main and OutOfSupply stand as planned, Undefined
// becomes Drop, Reserve falls back to Drop when no reserve can be sent, and Drop falls back to
// OutOfSupply when no attacker can leave a depot. The cancel flag is only ever raised here, never
// cleared.
void AIMoveManagerSingleton::SupplyAttack(SimulatedLandBattle& battle, bool& cancel) {
  const int attackHex = battle.attackHexNumber;
  for (const ::Color& color : battle.attackingForces.CombatStepsColors()) {
    const NationType nation = Nation::MajorNationTypeFromColor(color);
    auto entry = battle.attackingSupply.find(nation);
    AIForceSupplyType plan = entry == battle.attackingSupply.end() ? AIForceSupplyType::Undefined : entry->second;
    if (plan == AIForceSupplyType::Main || plan == AIForceSupplyType::OutOfSupply) continue;
    if (plan == AIForceSupplyType::Undefined) plan = AIForceSupplyType::Drop;
    if (plan == AIForceSupplyType::Reserve) {
      // Drop is set in advance, so every failure below leads into the depot branch. Only a reserve
      // that is actually sent restores Reserve.
      plan = AIForceSupplyType::Drop;
      auto reserves = AISupplyManager::ReserveForcesMobilizedToSupplyHex(nation, attackHex);
      // Small reserves are preferred by entering the draw more often: 5 minus the combat steps, at
      // least once. One step gives 4 entries, three steps give 2, and four or more give 1.
      std::vector<LandForcePtr> weighted;
      for (const auto& reserve : reserves)
        if (reserve)
          for (int w = std::max(1, 5 - reserve->NonDestroyedCombatSteps()); w > 0; --w) weighted.push_back(reserve);
      if (!weighted.empty()) {
        LandForcePtr reserve = weighted[std::size_t(DiceUtil::DX(int(weighted.size())) - 1)];
        std::vector<int> hexes;
        // Only options already in the cache are used. A reserve without a cached list finds no hex
        // here, and the plan stays Drop.
        auto cached = moveHexesPerForce.find(reserve);
        if (auto supplying = AISupplyManager::DirectSupplyingHexes(attackHex, nation);
            supplying && cached != moveHexesPerForce.end())
          for (int hex : *supplying)
            if (MoveOption::ContainsHexNumber(*cached->second, hex)) hexes.push_back(hex);
        // One of the hexes that can supply the attack and that the reserve can reach is drawn,
        // each with the same chance.
        if (!hexes.empty()) {
          const int hex = hexes[std::size_t(DiceUtil::DX(int(hexes.size())) - 1)];
          land_force_ai::LogMove(*reserve, hex, "Supply move");
          MoveManager::MoveOnMapByAI(reserve, hex, true);
          reserve->EndMove(false);
          // Committing the reserve keeps later battles from using it, and recording the hex lets
          // the supply update after a confirmed attack start from it.
          committedForcesToBattle.AddUnique(reserve);
          AddMoveHex(*reserve, hex);
          plan = AIForceSupplyType::Reserve;
        }
      }
    }
    if (plan == AIForceSupplyType::Drop) {
      auto mobilised = AISupplyManager::ReserveForcesMobilizedToSupplyHex(nation, attackHex);
      // A candidate is an attacker that can drop a depot of its first main colour and is also
      // among the forces able to supply the attack hex.
      std::vector<LandForcePtr> candidates;
      for (const auto& force : battle.attackingForces) {
        if (!force) continue;
        auto colors = force->MainColors();
        if (colors.empty() || !force->CanDetachSupplyDepot(colors.front())) continue;
        if (std::find(mobilised.begin(), mobilised.end(), force) != mobilised.end()) candidates.push_back(force);
      }
      if (candidates.empty()) {
        plan = AIForceSupplyType::OutOfSupply;
        LogUtil::LogMessage("supply strategy: OOS");
        const double score = battle.Score(false);
        LogUtil::LogMessage("New score= " + std::to_string(score));
        // A score equal to the threshold lets the attack go on.
        if (score < AIBattleManager::AttackThreshold(&battle)) cancel = true;
      } else {
        LandForcePtr depotForce = candidates[std::size_t(DiceUtil::DX(int(candidates.size())) - 1)];
        // The list cannot be empty here, since candidates without a main colour were turned away
        // above.
        const ::Color depotColor = depotForce->MainColors().front();
        const NationType depotNation = Nation::MajorNationTypeFromColor(depotColor);
        auto option = MoveOptionToReach(depotForce, attackHex);
        // At most two depots are dropped, the second only if the attack hex still lacks direct
        // supply after the first.
        for (int drop = 0; drop < 2; ++drop) {
          if (drop == 1 && HasDirectSupply(attackHex, depotNation)) break;
          // Without a way to the attack within the march it may make, the depot stays where the force stands.
          int dropHex = depotForce->hexNumber();
          if (option && option->RequiredForcedMarching()) {
            auto path = ForcedMarchingPath(depotForce, attackHex, option->ExtraMPNeeded(), true);
            if (path && !path->hexes.empty()) {
              const auto& hexes = path->hexes;
              // The start of the path is the fallback. The search runs back from the hex before
              // the destination and stops at the first supplied one: on a path of five hexes it
              // tries indices 3, 2 and 1.
              dropHex = hexes.front();
              for (int i = int(hexes.size()) - 2; i >= 1; --i)
                if (HasDirectSupply(hexes[std::size_t(i)], depotNation)) {
                  dropHex = hexes[std::size_t(i)];
                  break;
                }
            }
          }
          depotForce->DetachSupplyDepot(depotColor, dropHex);
          AddMoveHex(*depotForce, dropHex);
          committedForcesToBattle.AddUnique(depotForce);
          LogUtil::LogMessage("detach depot at " + std::to_string(dropHex));
        }
      }
    }
    // HandleLandAttack reads this entry once the attack is confirmed, to skip the nations left out
    // of supply.
    battle.attackingSupply[nation] = plan;
  }
}

// Gives up the battle and releases its essential forces for other attacks. Nothing is moved back,
// and a reserve or depot force committed for supply stays committed unless it is among the
// essential ones.
void AIMoveManagerSingleton::CancelLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle,
                                              const LandForceGroup& essential) {
  LogUtil::LogMessage("Attack cancelled " + Hexes(battle->attackHexNumber, battle->defenseHexNumber));
  std::erase(landAttacks, battle);
  for (const auto& force : essential) committedForcesToBattle.Remove(force);
}

// Supply is settled first, then the essential forces march, and the attack is recorded only if at
// least one arrives and the score holds. Support forces and new supply sources follow only after
// that, so a cancelled attack does not set them in motion.
bool AIMoveManagerSingleton::HandleLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle) {
  SimulatedLandBattle& b = *battle;
  // a. Forces already promised elsewhere leave this attack.
  for (const auto& force : LandForceGroup(b.attackingForces))
    if (committedForcesToBattle.Contains(force)) b.attackingForces.Remove(force);
  // A copy, so that later changes to the battle cannot alter who is sent in support at the end.
  const SimulatedLandBattle::SupportGroup support = b.attackingSupportGroup;
  // b.
  bool cancel = false;
  SupplyAttack(b, cancel);
  // c.
  LogUtil::LogMessage("force in attack: " + Hexes(b.attackHexNumber, b.defenseHexNumber));
  // d.
  LandForceGroup essential = AIBattleManager::EssentialLandForces(b);
  // With no essential force left the battle is passed over rather than cancelled: true lets the
  // round go on to the next one.
  if (essential.Count() == 0) return true;
  // e.
  essential.SortBySPDesc();
  LogUtil::LogMessage("Essential force in attack: " + std::to_string(essential.Count()));
  b.Score(false);
  // The threshold is taken once, so every later score of this battle is held against the same
  // value.
  const double threshold = AIBattleManager::AttackThreshold(&b);
  auto rescore = [&]() {
    const double score = b.Score(false);
    LogUtil::LogMessage("New score= " + std::to_string(score));
    return score;
  };
  // f. Each force's way to the attack hex, looked up once so that both passes test the same option.
  std::vector<std::shared_ptr<MoveOption>> options;
  // A force that already stands on the attack hex has its way there without a march.
  for (const auto& force : essential) {
    auto option = MoveOptionToReach(force, b.attackHexNumber);
    if (!option && force->hexNumber() == b.attackHexNumber)
      option = std::make_shared<MoveOption>(b.attackHexNumber, 0, CellMoveStatusType::MoveOrigin);
    options.push_back(option);
  }
  bool moved = false;
  // A force that marched in the first pass has had its move: the second pass leaves it as it stands.
  std::vector<bool> done(options.size(), false);
  // Forced marches go first because they can fall short. If the score without a failed marcher is
  // too low, the attack is dropped before the forces with an ordinary move have left their hexes.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < essential.Count(); ++i) {
      const LandForcePtr force = essential[i];
      const auto& option = options[std::size_t(i)];
      if (done[std::size_t(i)]) continue;
      bool move = false;
      bool leave = false;
      // A force with no way to the attack is skipped in the first pass and leaves the battle in
      // the second. A cancel raised by SupplyAttack also comes through here, and ends the battle
      // at the first force before anything marches.
      if (!option || cancel) {
        leave = pass == 1;
      } else if (pass == 0) {
        move = option->RequiredForcedMarching();
      } else {
        move = !option->RequiredForcedMarching();
        leave = !move;
      }
      if (move) {
        done[std::size_t(i)] = true;
        land_force_ai::LogMove(*force, b.attackHexNumber, "move to attack");
        if (force->hexNumber() != b.attackHexNumber) MoveManager::MoveOnMapByAI(force, b.attackHexNumber, true);
        // Success is judged by where the force now stands, so a force that was already on the
        // attack hex counts as arrived.
        if (force->hexNumber() == b.attackHexNumber) {
          LogUtil::LogMessage("Moved at " + std::to_string(force->hexNumber()));
          committedForcesToBattle.AddUnique(force);
          cancel = false;
          moved = true;
        } else {
          // A force that stopped short no longer counts as an attacker, and the attack survives
          // only if the others still reach the threshold.
          LogUtil::LogMessage("Failed move stop at " + std::to_string(force->hexNumber()));
          b.attackingForces.Remove(force);
          cancel = rescore() < threshold;
        }
        // The hex where the force really stands is recorded, even when that is short of the
        // attack.
        AddMoveHex(*force, force->hexNumber());
      } else if (leave) {
        b.attackingForces.Remove(force);
        if (rescore() < threshold) cancel = true;
      }
      if (cancel) {
        CancelLandAttack(battle, essential);
        return false;
      }
    }
  }
  // g.
  if (!moved) {
    CancelLandAttack(battle, essential);
    return false;
  }
  LogUtil::LogMessage("Land attack confirmed " + Hexes(b.attackHexNumber, b.defenseHexNumber));
  if (b.defendingForces.Count() > 0) committedForcesToBattle.AddUnique(b.defendingForces[0]);
  // Several battles can share an attack or a defence hex, so each hex is listed once.
  if (std::find(landAttackHexes.begin(), landAttackHexes.end(), b.attackHexNumber) == landAttackHexes.end())
    landAttackHexes.push_back(b.attackHexNumber);
  if (std::find(landAttackedHexes.begin(), landAttackedHexes.end(), b.defenseHexNumber) == landAttackedHexes.end())
    landAttackedHexes.push_back(b.defenseHexNumber);
  if (std::find(landAttacks.begin(), landAttacks.end(), battle) == landAttacks.end()) landAttacks.push_back(battle);
  for (const auto& [hex, group] : support)
    for (const auto& force : group) {
      if (!force) continue;
      MoveManager::MoveOnMapByAI(force, hex, true);
      AddMoveHex(*force, hex);
      committedForcesToBattle.AddUnique(force);
    }
  // Supply spreads only after all marches, from the hexes each nation reached in this round. A
  // nation attacking out of supply is skipped, and one that reached no new hex passes an empty
  // list.
  for (const ::Color& color : b.attackingForces.CombatStepsColors()) {
    const NationType nation = Nation::MajorNationTypeFromColor(color);
    auto entry = b.attackingSupply.find(nation);
    if (entry != b.attackingSupply.end() && entry->second == AIForceSupplyType::OutOfSupply) continue;
    auto hexes = newMoveHexes.find(nation);
    AISupplyManager::UpdateSupplySources(nation, hexes == newMoveHexes.end() ? std::vector<int>{} : hexes->second);
  }
  LogUtil::LogMessage("End supply source");
  return true;
}

// Moves the force at once if it would be fully supplied at the goal. Otherwise it first tries to
// leave a depot on the way, then moves whether or not that worked. The answer is the goal, not the
// hex where the force ended, so a caller that needs the position must ask the force.
int AIMoveManagerSingleton::MoveEnsuringSupply(const LandForcePtr& force, int finalHex) {
  if (!force) return -1;
  if (!OnMap(finalHex)) {
    LogUtil::LogMessage("MoveEnsuringSupply: hex " + std::to_string(finalHex) + " is not on the map; force " +
                        std::to_string(force->number) + " stays");
    return -1;
  }
  auto nation = force->MainNation();
  const NationType type = nation ? nation->nationType() : NationType::Undefined;
  auto units = force->LandUnits;
  if (units && AISupplyManager::UnsuppliedCombatSteps(*units, finalHex, false) == 0) {
    MoveManager::MoveOnMapByAI(force, finalHex, true);
    // The force's own hex is used, as the move may have ended short of the goal.
    AISupplyManager::UpdateSupplySources(type, {force->hexNumber()});
    return finalHex;
  }
  if (nation && force->CanDetachSupplyDepot(nation->color())) {
    auto option = MoveOptionToReach(force, finalHex);
    // Only a force able to drop a depot is held back when it has no option for the goal. Others go
    // straight to the move below.
    if (!option) return -1;
    auto path = ForcedMarchingPath(force, finalHex, option->ExtraMPNeeded(), true);
    // The first hex back from the destination where the force would be supplied gets the depot.
    auto walkBack = [&](const std::vector<int>& hexes) {
      // Both ends of the path are left out: with four hexes, index 2 is tried, then index 1.
      for (int i = int(hexes.size()) - 2; i >= 1; --i) {
        const int hex = hexes[std::size_t(i)];
        if (units && AISupplyManager::UnsuppliedCombatSteps(*units, hex, false) == 0) {
          ForceDetachSupplyDepot(force, hex);
          return true;
        }
      }
      return false;
    };
    if (path && !path->hexes.empty()) {
      const int origin = force->hexNumber();
      for (int attempt = 0; attempt < 2; ++attempt) {
        if (walkBack(path->hexes)) break;
        if (!HasDirectSupply(path->hexes.front(), type)) continue;
        // No hex on the way is supplied but the start is, so a depot is left at the start. If the
        // goal still lacks direct supply, the path is searched again with that depot in place.
        ForceDetachSupplyDepot(force, origin);
        if (!HasDirectSupply(finalHex, type) && walkBack(path->hexes)) break;
      }
    }
  }
  MoveManager::MoveOnMapByAI(force, finalHex, true);
  // A force that arrives short of supply must not be entered as a source for others.
  if (AISupplyManager::IsFullySupplied(*force)) AISupplyManager::UpdateSupplySources(type, {force->hexNumber()});
  return finalHex;
}

// Does nothing for a force without a depot to spare or without a main nation.
void AIMoveManagerSingleton::ForceDetachSupplyDepot(const LandForcePtr& force, int dropHex) {
  if (!force || !force->CanDetachSupplyDepots()) return;
  auto nation = force->MainNation();
  if (!nation) return;
  const NationType type = nation->nationType();
  force->DetachSupplyDepot(nation->color(), dropHex);
  LogUtil::LogMessage("detach depot at " + std::to_string(dropHex));
  // The drop hex, together with the force's present hex, becomes a source only when it lies within
  // the nation's main supply. A depot cut off from it is dropped but extends nothing.
  auto supplied = AISupplyManager::MainSuppliedHexes(type);
  if (supplied && std::find(supplied->begin(), supplied->end(), dropHex) != supplied->end())
    AISupplyManager::UpdateSupplySources(type, {dropHex, force->hexNumber()});
}
