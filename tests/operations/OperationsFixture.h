// The fixture of the battle-model tests: the battle grid of the force tests with the scenario's
// odds, modifier, loss, assault, cavalry and alliance hooks settable, a running game, and a helper
// that commits forces to a battle entered in the table.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "forces/BattleFixture.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"

namespace operations_test {

class RoundScenario : public forces_test::BattleScenario {
 public:
  double HighestRatio() const override { return highestRatio; }
  int SideLossReduction(const LandBattle&, SideType side) const override {
    auto found = lossReduction.find(side);
    return found == lossReduction.end() ? 0 : found->second;
  }
  int CityAssaultDefenderDRM(int) const override { return assaultDRM; }
  int SideBattleDRM(SideType side) const override {
    auto found = battleDRM.find(side);
    return found == battleDRM.end() ? 0 : found->second;
  }
  bool CityMayBeAssaulted(int hex) const override { return !unassailable.contains(hex); }
  bool SideHasCavalrySuperiority(SideType side) const override { return cavalrySuperiority.contains(side); }
  bool AllianceInUse() const override { return allianceInUse; }
  bool AlliancePhaseDeleted() const override { return alliancePhaseDeleted; }

  double highestRatio = 4.0;
  std::map<SideType, int> lossReduction;
  int assaultDRM = 0;
  std::map<SideType, int> battleDRM;
  std::set<int> unassailable;
  std::set<SideType> cavalrySuperiority;
  bool allianceInUse = false;
  bool alliancePhaseDeleted = false;
};

class OperationsTest : public forces_test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    rules = UseScenario<RoundScenario>();
    battleScenario = rules;
    // Infantry and cavalry of both sides fight at morale 3 unless a case says otherwise.
    rules->morales[LandUnitType::I] = 3;
    rules->morales[LandUnitType::C] = 3;
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    CombatLossSegment::ResetCache();
  }

  void TearDown() override {
    CombatLossSegment::ResetCache();
    BattleTest::TearDown();
  }

  // A supplied force of the side's nation, committed to the battle as one of its first forces.
  std::shared_ptr<LandForce> Fighting(const std::shared_ptr<LandBattle>& battle, int hex,
                                      const std::vector<LandUnitPtr>& units, bool first = true) {
    auto force = Place(hex, units);
    Supply(force);
    Commit(force, *battle, first);
    return force;
  }

  static std::vector<LandUnitPtr> French(LandUnitType type, int quantity) {
    return Units(type, quantity, NationType::FR);
  }
  static std::vector<LandUnitPtr> Austrian(LandUnitType type, int quantity) {
    return Units(type, quantity, NationType::AU);
  }

  std::shared_ptr<RoundScenario> rules;
};

}  // namespace operations_test
