// The fixture of the simulated-battle tests: the computer's fixture game with a scenario whose
// computer hooks are settable, supply areas set by hand and forces built by kind.
#pragma once

#include <memory>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "map/HexTerrain.h"
#include "units/Leader.h"

namespace ai_test {

class SimulatedBattleScenario : public AIScenario {
 public:
  int AICityValue(int hex, SideType, bool) const override { return hex == valuedHex ? cityValue : 0; }
  double AISideLossReduction(const LandBattle&, SideType side) const override {
    return side == reducedSide ? lossReduction : 0;
  }
  bool SideHasCavalrySuperiority(SideType side) const override { return side == cavalrySuperior; }

  int valuedHex = -1;
  int cityValue = 0;
  SideType reducedSide = SideType::None;
  double lossReduction = 0;
  SideType cavalrySuperior = SideType::None;
};

class SimulatedBattleTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    hooks = std::make_shared<SimulatedBattleScenario>();
    hooks->gameType = GameType::SoloAI;
    hooks->aiSide = SideType::AntiFrench;
    hooks->endYear = 1806;
    hooks->endMonth = 12;
    GameData::Instance()->scenario = hooks;
    // Austria moves in the second half of the turn, so its own attacks are not the enemy's.
    GD::GameSequence()->segments[2570] = segment;
    GD::GameSequence()->segmentNumber = 2570;
    Supply().Reset();
    // Two neighbours in Austria where a battle takes no terrain modifier.
    auto grid = GD::map();
    for (int hex : grid->AllOnMapHexes())
      if (HexGrid::ColumnFromHex(hex) >= 30 && grid->HexWithNumber(hex + 1) &&
          HexTerrain::LandBattleModifier(hex, hex + 1) == 0) {
        attackHex = hex;
        defenseHex = hex + 1;
        break;
      }
    // Austria is supplied on both hexes, France only where it defends.
    Supply().mainSuppliedHexesPerNationType[NationType::AU] =
        std::make_shared<std::vector<int>>(std::vector<int>{attackHex, defenseHex});
    Supply().mainSuppliedHexesPerNationType[NationType::FR] =
        std::make_shared<std::vector<int>>(std::vector<int>{defenseHex});
  }
  void TearDown() override {
    Supply().Reset();
    AITest::TearDown();
  }

  static AISupplyManagerSingleton& Supply() { return AISupplyManagerSingleton::Instance(); }
  static LandForceGroup Group(std::vector<LandForcePtr> forces) { return LandForceGroup(std::move(forces)); }
  static std::vector<LandUnitType> Many(int n, LandUnitType type) {
    return std::vector<LandUnitType>(std::size_t(n), type);
  }

  // A supplied force of n units of the kind, off the registry: simulations need not find it in play.
  LandForcePtr Force(NationType nation, int n, LandUnitType type = LandUnitType::I) const {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < n; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    if (n > 0)
      force->SetSupplyPath({attackHex}, Nation::MajorNationTypeFromColor(force->LandUnits->ToList()[0]->color()));
    return force;
  }

  // Austria attacking from attackHex into defenseHex, the groups as given, no leaders.
  std::shared_ptr<SimulatedLandBattle> Battle(LandForceGroup attacking, LandForceGroup defending,
                                              SimulatedLandBattle::SupportGroup attackingSupport = {},
                                              SimulatedLandBattle::SupportGroup defendingSupport = {}) {
    auto battle =
        SimulatedLandBattle::Create(std::move(attacking), std::move(defending), attackHex, defenseHex,
                                    SideType::AntiFrench, {}, std::move(attackingSupport), std::move(defendingSupport));
    battle->AssignLeader(nullptr, true);
    battle->AssignLeader(nullptr, false);
    return battle;
  }

  // The sum of the chances of the finished states.
  static double FinishedChance(const SimulatedLandBattle& battle) {
    double sum = 0;
    for (const auto& state : battle.States())
      if (state.isOver) sum += state.chanceToOccur;
    return sum;
  }

  std::shared_ptr<SimulatedBattleScenario> hooks;
  int attackHex = 0;
  int defenseHex = 0;
};

}  // namespace ai_test
