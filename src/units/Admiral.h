// Admirals: named naval leaders with their casualty check, and the log entry of their fate.
#pragma once

#include "eventlog/LogEvent.h"
#include "state/AdmiralName.h"
#include "state/LeaderName.h"
#include "units/Commander.h"
#include "units/NavalUnit.h"

// An admiral is no step: he moves with his fleet and does not go to the force pool.
class Admiral : public NavalUnit, public Commander {
 public:
  static constexpr int kCasualtyThreshold = 11;

  explicit Admiral(AdmiralName name);
  // An admiral of that kind without a name.
  explicit Admiral(NavalUnitType type);

  static NationType GetNationType(AdmiralName name) {
    return name == AdmiralName::Nelson ? NationType::EN : NationType::Undefined;
  }
  int LeaderShip() const { return admiralName == AdmiralName::Nelson ? 1 : 0; }
  int PrintedLeaderShip() const { return LeaderShip(); }
  // Generic admirals carry "Lambda" in their name; no admiral name does today.
  bool IsLambda() const;

  // Two dice at the threshold or above injure (or, on a six, kill) him; otherwise he is
  // redeployed when allowed. The resulting status.
  LeaderStatus CheckCasualty(bool mayRedeploy);
  // An admiral standing in a fleet is captured.
  void Redeploy();
  void Surrender() override;
  // Leaves his fleet, and his fate is recorded.
  void RemoveFromMap();
  // Killed when his fleet has no step left and is at sea or outside a port; the fleet leaves play.
  void KillIfAlone();

  NavalUnitPtr Clone() const override;
  bool IsSimilar(const NavalUnitPtr& unit) const override;
  std::string Symbol() const override { return EnumName(admiralName); }
  std::string DisplayedName() const override { return EnumName(admiralName); }
  bool MayMoveByItself() const override { return false; }
  bool MayGoToForcePool() const override { return false; }
  void DestroyWithoutRecordingLoss(bool state) override;
  std::string ToXMLWithoutHeaders() const override;

  AdmiralName admiralName = AdmiralName::None;

 private:
  void SetAdmiralDefaults(AdmiralName name);
};
