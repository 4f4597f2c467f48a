// What leaders and admirals share: their fate in battle and the casualty roll that decides it.
#pragma once

#include <memory>

#include "state/LeaderName.h"

// A leader on land and an admiral at sea meet the same fates (injured for some months, killed,
// captured, redeployed) by the same roll; what each does next (leaving the map, the scenario's
// say on whether he may be hurt) stays with his own class.
class Commander {
 public:
  void SetStatus(LeaderStatus value) { status = value; }
  // The fate of the last battle round is forgotten; the months of injury are not.
  void ResetStatus();
  void InvolveInCombat(bool state) { hasFoughtThisCombatPhase = state; }
  // One month of injury less.
  void Heal();

  LeaderStatus status = LeaderStatus::None;
  int monthsInjury = 0;
  bool hasFoughtThisCombatPhase = false;

 protected:
  // Two dice at the threshold or above hurt a commander who may be hurt: a further six kills him
  // where he may be killed, any other die injures him for that many months. Answers whether he
  // was hurt; his status is left alone when he was not.
  bool RollCasualty(int threshold, bool mayBeHurt, bool mayBeKilled);

  // The log entry of his fate: Entry is the leader's or the admiral's entry, Name its name type.
  template <class Entry, class Name>
  std::shared_ptr<Entry> FateEntry(Name name) const {
    auto entry = std::make_shared<Entry>();
    entry->leaderName = name;
    entry->leaderStatus = status;
    entry->months = monthsInjury;
    return entry;
  }
};
