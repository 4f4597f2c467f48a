// The running victory-point totals of each side while the score table is drawn.
#pragma once

#include <map>

#include "infra/GameEvent.h"
#include "state/SideType.h"

class VictoryScoreGameEvent : public GameEvent {
 public:
  // A fresh table holding 0 for every side of the scenario; empty without a scenario.
  void Reset() override;
  // A side not yet in the table starts at 0.
  void AddScore(double score, SideType side);
  // 0 for a side not in the table.
  double Total(SideType side) const;

  std::map<SideType, double> totalPerSide;
};
