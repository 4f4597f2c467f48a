// The fate of leaders and admirals: its reset, healing and the casualty roll.
#include "units/Commander.h"

#include <algorithm>

#include "infra/DiceUtil.h"

void Commander::ResetStatus() {
  status = LeaderStatus::None;
  hasFoughtThisCombatPhase = false;
}

void Commander::Heal() { monthsInjury = std::max(0, monthsInjury - 1); }

bool Commander::RollCasualty(int threshold, bool mayBeHurt, bool mayBeKilled) {
  if (DiceUtil::SumDX(6, 2) < threshold || !mayBeHurt) return false;
  int die = DiceUtil::DX(6);
  if (die == 6 && mayBeKilled) {
    status = LeaderStatus::Killed;
  } else {
    status = LeaderStatus::Injured;
    monthsInjury = die;
  }
  return true;
}
