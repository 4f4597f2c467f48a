// The computer opponent's evaluator of a land battle: a battle never registered in the game, fought
// by groups of forces that need not stand where it would take place.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>

#include "ai/AIForceSupplyType.h"
#include "forces/LandForceGroup.h"
#include "operations/LandBattle.h"
#include "state/NationType.h"

class SimulatedLandBattle : public LandBattle {
 public:
  using SupportGroup = tsl::ordered_map<int, LandForceGroup>;
  using SupplyPlan = tsl::ordered_map<NationType, AIForceSupplyType>;

  // Battle rounds played out for one score.
  static constexpr int ROUNDS_MOUVEMENTSTEP = 2;

  // The groups and maps are kept as given; the factory below picks the leaders.
  SimulatedLandBattle(LandForceGroup attacking, LandForceGroup defending, int attackingHex, int defendingHex,
                      SideType attacker, SupplyPlan attackingSupplyPlan, SupportGroup attackingSupport,
                      SupportGroup defendingSupport);
  // The forces alone, attacking from the hex of the first of them (off the map when there is none).
  SimulatedLandBattle(LandForceGroup attacking, int defendingHex, SideType attacker);

  // Construction followed by the leaders of both sides and the approximation of the current segment.
  static std::shared_ptr<SimulatedLandBattle> Create(LandForceGroup attacking, LandForceGroup defending,
                                                     int attackingHex, int defendingHex, SideType attacker,
                                                     SupplyPlan attackingSupplyPlan = {},
                                                     SupportGroup attackingSupport = {},
                                                     SupportGroup defendingSupport = {});
  static std::shared_ptr<SimulatedLandBattle> Create(LandForceGroup attacking, int defendingHex, SideType attacker);

  LandForceGroup AttackingForces() const override { return attackingForces; }
  using LandBattle::AttackingForces;
  LandForceGroup DefendingForces() const override { return defendingForces; }
  bool IsAssault() const override { return isAssault; }

  // One hex taken by forces of a side that does not control it.
  bool IsCapture() const;
  // One hex held by forces of the side that controls it.
  bool IsDefense() const;
  void AssignLeader(std::shared_ptr<::Leader> leader, bool attack);
  // The score may come from the outcome table while the current segment says so (the movement
  // segment), or as set.
  void SetApproximation();
  void SetApproximation(bool state) { isApproximative = state; }

  // The table's strength rounding: exact below 25, multiples of 4 down to 24 up to 48, 48 above.
  static int RoundSPForCaching(int sp);
  static bool ProceedSPForCaching(int sp) { return RoundSPForCaching(sp) == sp; }

  LandForceGroup attackingForces;
  LandForceGroup defendingForces;
  SupportGroup attackingSupportGroup;
  SupportGroup defendingSupportGroup;
  SupplyPlan attackingSupply;
  bool isApproximative = false;
  bool isCacheComputation = false;
  bool isAssault = false;
  double computedScore = 0;

 private:
  void InitAfterConstruction();
};
