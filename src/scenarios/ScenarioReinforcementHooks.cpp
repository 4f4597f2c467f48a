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

// The count grows for the leaders removed too, so a nation short of leaders loses every later one.
void ReinforcementHooks::CleanReinforcementForUnavailabaleLambdaLeaders(
    const std::vector<std::shared_ptr<Reinforcement>>& reinforcements,
    std::map<NationType, int>* unnamedLeadersPerNation) {
  std::map<NationType, int> own;
  auto& counts = unnamedLeadersPerNation ? *unnamedLeadersPerNation : own;
  for (auto it = reinforcements.rbegin(); it != reinforcements.rend(); ++it) {
    const auto& reinforcement = *it;
    if (!reinforcement || reinforcement->stacks.empty()) continue;
    for (const auto& stack : reinforcement->stacks) {
      if (!stack) continue;
      for (const auto& unit : stack->ToList()) {
        auto leader = std::dynamic_pointer_cast<Leader>(unit);
        if (!leader || !leader->IsLambda()) continue;
        int& used = counts[leader->nationType()];
        ++used;
        auto nation = GD::GetNation(leader->nationType());
        auto pool = nation ? nation->UnnamedLeadersPool() : nullptr;
        auto taken = nation ? nation->UsedUnnamedLeaders() : nullptr;
        int left = (pool ? pool->Count() : 0) - (taken ? taken->Count() : 0) - used;
        if (left < 0) stack->Remove(unit);
      }
    }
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
