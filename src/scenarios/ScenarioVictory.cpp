// The scenario's victory: its conditions built by the factory, each side's victory points, the
// winner and the level of the victory. The winner and the level read the end of the game and the
// online game's header, which sit above the scenario base.
#include <algorithm>
#include <cmath>

#include "infra/Constants.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"
#include "scenario/VictoryCondition.h"
#include "scenario/VictoryItem.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

namespace {
bool GameEnded() {
  auto sequence = GD::GameSequence();
  return sequence && sequence->GameEnds();
}

// The header of an online game that has ended; null otherwise.
std::shared_ptr<GameHeader> EndedOnlineHeader() {
  if (!GD::IsMultiPlayerGame() || !GameEnded()) return nullptr;
  return GD::GameHeader();
}
}  // namespace

void VictoryHooks::AddVictoryCondition(VictoryConditionType type) {
  if (auto condition = VictoryCondition::BuildCondition(type)) victoryConditions.push_back(std::move(condition));
}

bool VictoryHooks::HasVictoryCondition(VictoryConditionType type) const {
  return std::any_of(victoryConditions.begin(), victoryConditions.end(),
                     [type](const auto& condition) { return condition && condition->type == type; });
}

int VictoryHooks::TotalVPForSide(SideType side) const {
  double total = 0;
  for (const auto& item : VictoryItems())
    if (item && item->IsApplicable(side)) total += item->Score(side);
  // The sum, not each item, is rounded, halves to the even neighbour.
  return static_cast<int>(std::nearbyint(total));
}

// Fallback conditions are not judged here: they stand for "the other side did not win", and
// their own tests ask this winner, so judging them here would never end.
SideType VictoryHooks::VictoriusSide() const {
  if (auto header = EndedOnlineHeader(); header && header->victoriusSide != SideType::None)
    return header->victoriusSide;
  if (immediateVictoryConditionType != VictoryConditionType::None) {
    auto condition = VictoryCondition::BuildCondition(immediateVictoryConditionType);
    return condition ? condition->side : SideType::None;
  }
  if (!GameEnded()) return SideType::None;
  for (const auto& condition : victoryConditions)
    if (condition && condition->side != SideType::None && !condition->CheckLast() && condition->IsFulfilled())
      return condition->side;
  for (const auto& condition : victoryConditions)
    if (condition && condition->side != SideType::None && condition->CheckLast()) return condition->side;
  return SideType::None;
}

std::string VictoryHooks::Result() const {
  if (auto header = EndedOnlineHeader(); header && !header->victoryLevel.empty()) return header->victoryLevel;
  int highest = -9999999;
  int lowest = 9999999;
  for (SideType side : Sides()) {
    int points = TotalVPForSide(side);
    highest = std::max(highest, points);
    lowest = std::min(lowest, points);
  }
  if (lowest < 1 || highest / lowest >= 2) return std::string(Constants::Victory_Overwhelming);
  return std::string(Constants::Victory_Draw);
}
