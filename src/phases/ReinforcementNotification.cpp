// The notification window's rules: placing the choices at chosen hexes, logging what was placed.
#include "phases/ReinforcementNotification.h"

#include <algorithm>

#include "eventlog/ReinforcementLogEvent.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

ReinforcementNotification::ReinforcementNotification(std::shared_ptr<ReinforcementSegment> segment,
                                                     ReinforcementList automatic, ReinforcementList choices)
    : segment_(segment), automatic_(std::move(automatic)), choices_(std::move(choices)) {}

std::shared_ptr<Reinforcement> ReinforcementNotification::Current() const {
  return current_ < choices_.size() ? choices_[current_] : nullptr;
}

std::vector<int> ReinforcementNotification::Hexes() const {
  auto choice = Current();
  auto sequence = GD::GameSequence();
  if (!choice || !choice->locations || !sequence) return {};
  return choice->locations->Hexes(choice->side, YearMonth(sequence->year, sequence->month));
}

int ReinforcementNotification::PlaceAt(int hex) {
  auto choice = Current();
  if (!choice) return -1;
  auto offered = Hexes();
  if (std::find(offered.begin(), offered.end(), hex) == offered.end()) return -1;
  int result = choice->PlaceOnMapAt(hex, logReinforcements_, logNavalReinforcements_);
  if (result == 0) Next();
  return result;
}

void ReinforcementNotification::Next() {
  if (current_ < choices_.size()) ++current_;
}

void ReinforcementNotification::EndPlacement() {
  auto segment = segment_.lock();
  if (!logReinforcements_.empty() || !logNavalReinforcements_.empty()) {
    auto log = std::make_shared<ReinforcementLogEvent>();
    log->rollingSide = segment ? segment->side : SideType::None;
    log->dieRoll = ProductionSegment::DieRoll();
    log->side = SideType::Both;
    for (const auto& group : logReinforcements_) log->units->Add(group);
    for (const auto& group : logNavalReinforcements_) log->navalUnits->Add(group);
    GD::AddLogEvent(log);
    logReinforcements_.clear();
    logNavalReinforcements_.clear();
  }
  if (segment && !Current()) segment->allReinforcementPlaced = true;
}
