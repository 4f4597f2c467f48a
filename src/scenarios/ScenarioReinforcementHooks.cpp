// The scenario's base reinforcement schedule (returning injured leaders and admirals), its default
// arrival hex, and what schedules call: replacements projected from the pool or the losses, and
// the removal of unnamed leaders that cannot be supplied.
#include <algorithm>

#include "infra/DiceUtil.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"

std::vector<std::shared_ptr<Reinforcement>> ReinforcementHooks::TurnReinforcement(const YearMonth& ym) const {
  std::vector<std::shared_ptr<Reinforcement>> list;
  auto sequence = GD::GameSequence();
  if (!sequence) return list;
  int offset = sequence->MonthOffset(ym);
  for (const auto& leader : GD::InjuredLeaders()) {
    if (!leader || leader->monthsInjury != offset) continue;
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {std::make_shared<LandUnitGroup>(LandUnitPtr(leader))},
                                           std::make_shared<MapLocationColor>(leader->color()),
                                           ReinforcementType::Scheduled));
  }
  for (const auto& admiral : GD::InjuredAdmirals()) {
    if (!admiral || admiral->monthsInjury != offset) continue;
    list.push_back(Reinforcement::Schedule(
        ym.year, ym.month, {std::make_shared<NavalUnitGroup>(std::shared_ptr<NavalUnit>(admiral))},
        std::make_shared<MapLocationPortHexes>(admiral->nationType()), ReinforcementType::Scheduled));
  }
  return list;
}

int ReinforcementHooks::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  if (!reinforcement.locations) return 0;
  auto hexes = reinforcement.locations->Hexes(reinforcement.side, reinforcement.GetYearMonth());
  if (hexes.empty()) return 0;
  return hexes[std::size_t(DiceUtil::DX(int(hexes.size())) - 1)];
}

NationType ReinforcementHooks::MajorNationTypeWhichMayLendProductionToAMinorGroup(
    MinorNationGroupType minorGroup) const {
  for (const auto& nation : Nation::MajorNationsInPlay()) {
    auto groups = MinorNationsGroupsWhichMayUseProductionFromMajorNation(nation->nationType());
    if (std::find(groups.begin(), groups.end(), minorGroup) != groups.end()) return nation->nationType();
  }
  return NationType::Undefined;
}

bool ReinforcementHooks::MayNationLendProduction(NationType nationType) const {
  return !MinorNationsGroupsWhichMayUseProductionFromMajorNation(nationType).empty();
}

namespace {

bool HasName(const std::vector<LeaderName>& names, LeaderName name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The first counter of the nation's pool not in play, best of the printed leadership asked and
// then not named by another record; None when every counter is in play.
LeaderName FreeCounter(const LandUnitGroup& pool, int leadership, const std::vector<LeaderName>& inUse,
                       const std::vector<LeaderName>& named) {
  LeaderName best = LeaderName::None;
  int bestRank = 4;
  for (const auto& unit : pool) {
    auto leader = AsLeader(unit);
    if (!leader || HasName(inUse, leader->leaderName)) continue;
    int rank = (leader->PrintedLeaderShip() == leadership ? 0 : 2) + (HasName(named, leader->leaderName) ? 1 : 0);
    if (rank < bestRank) {
      best = leader->leaderName;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace

// The count grows for the leaders removed too, so a nation short of leaders loses every later one.
// Each unnamed leader is one counter of its nation's pool: a record naming a counter already in play
// (on the map or a prisoner), or one that a reinforcement met earlier in the pass keeps, takes a
// free counter of the same printed leadership instead, so that two counters of one name never stand
// in play. Alternative stacks of one reinforcement may name the same counter, as one of them comes.
void ReinforcementHooks::CleanReinforcementForUnavailabaleLambdaLeaders(
    const std::vector<std::shared_ptr<Reinforcement>>& reinforcements,
    std::map<NationType, int>* unnamedLeadersPerNation) {
  std::map<NationType, int> own;
  auto& counts = unnamedLeadersPerNation ? *unnamedLeadersPerNation : own;
  // Every unnamed name the records ask for: a substitute leaves it, when it can, to its record.
  std::vector<LeaderName> named;
  for (const auto& reinforcement : reinforcements)
    if (reinforcement)
      for (const auto& stack : reinforcement->stacks)
        if (stack)
          for (const auto& unit : *stack)
            if (auto leader = AsLeader(unit); leader && leader->IsLambda()) named.push_back(leader->leaderName);
  // The names in play of each nation met, and those kept by the reinforcements already walked.
  std::vector<NationType> nationsMet;
  std::vector<LeaderName> inUse;
  for (auto it = reinforcements.rbegin(); it != reinforcements.rend(); ++it) {
    const auto& reinforcement = *it;
    if (!reinforcement || reinforcement->stacks.empty()) continue;
    std::vector<LeaderName> kept;
    for (const auto& stack : reinforcement->stacks) {
      if (!stack) continue;
      std::vector<LeaderName> ofStack;
      for (const auto& unit : stack->ToList()) {
        auto leader = std::dynamic_pointer_cast<Leader>(unit);
        if (!leader || !leader->IsLambda()) continue;
        NationType nationType = leader->nationType();
        int& used = counts[nationType];
        ++used;
        auto nation = GD::GetNation(nationType);
        auto pool = nation ? nation->UnnamedLeadersPool() : nullptr;
        auto taken = nation ? nation->UsedUnnamedLeaders() : nullptr;
        int left = (pool ? pool->Count() : 0) - (taken ? taken->Count() : 0) - used;
        if (left < 0) {
          stack->Remove(unit);
          continue;
        }
        if (std::find(nationsMet.begin(), nationsMet.end(), nationType) == nationsMet.end()) {
          nationsMet.push_back(nationType);
          if (taken)
            for (const auto& other : *taken)
              if (auto inPlay = AsLeader(other)) inUse.push_back(inPlay->leaderName);
        }
        if (HasName(inUse, leader->leaderName) || HasName(ofStack, leader->leaderName)) {
          auto unavailable = inUse;
          unavailable.insert(unavailable.end(), ofStack.begin(), ofStack.end());
          LeaderName free = FreeCounter(*pool, leader->PrintedLeaderShip(), unavailable, named);
          if (free == LeaderName::None) {
            stack->Remove(unit);
            continue;
          }
          leader->leaderName = free;
        }
        ofStack.push_back(leader->leaderName);
      }
      kept.insert(kept.end(), ofStack.begin(), ofStack.end());
    }
    inUse.insert(inUse.end(), kept.begin(), kept.end());
  }
}

void ReinforcementHooks::AddReinforcement(std::shared_ptr<Reinforcement> reinforcement) {
  reinforcements.push_back(std::move(reinforcement));
}

void ReinforcementHooks::AddReinforcements(const std::vector<std::shared_ptr<Reinforcement>>& renf) {
  reinforcements.insert(reinforcements.end(), renf.begin(), renf.end());
}

std::shared_ptr<Reinforcement> ReinforcementHooks::ScheduleReplacement(SideType side, const YearMonth& ym,
                                                                       NationType nationType, LandUnitType unitType,
                                                                       int quantity,
                                                                       std::shared_ptr<MapLocation> location,
                                                                       int forcedOffset) const {
  auto sequence = GD::GameSequence();
  int offset = (!sequence || ym == GameSequence::GAMESEQUENCE_EACHMONTH) ? 0 : sequence->MonthOffset(ym);
  int effective = forcedOffset >= 0 ? forcedOffset : offset;
  int available = 0;
  if (UseForcePool()) {
    if (auto pool = GD::LandForcePoolUncloned())
      for (const auto& unit : *pool)
        if (unit && unit->nationType() == nationType && unit->type() == unitType) ++available;
  } else {
    available = GD::GetLandLosses(nationType, unitType);
  }
  // Once the side has moved this month, this month's replacement is spoken for and no longer
  // delays the next one.
  bool moved = sequence && sequence->SegmentAlreadyPastThisTurn<MovementSegment>(side);
  int extra = effective >= 1 && moved && forcedOffset <= 0 ? quantity : 0;
  int left = available - effective * quantity + extra;
  if (available >= 1 && left >= 1)
    return Reinforcement::Schedule(ym.year, ym.month,
                                   {LandUnit::BuildLandUnits(nationType, unitType, std::min(left, quantity))},
                                   std::move(location), ReinforcementType::Replacement);
  auto potential =
      Reinforcement::Schedule(ym.year, ym.month, {LandUnit::BuildLandUnits(nationType, unitType, quantity)},
                              std::move(location), ReinforcementType::Replacement);
  potential->SetType(ReinforcementType::PotentialReplacement);
  return potential;
}
