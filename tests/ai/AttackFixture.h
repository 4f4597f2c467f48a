// The fixture of the attack survey and attack choice tests: the simulated-battle game with valued
// hexes, settable thresholds and move options given by hand, so that each position is exact.
#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/SimulatedBattleFixture.h"
#include "forces/MoveOption.h"
#include "support/TestSupport.h"

namespace ai_test {

class AttackScenario : public SimulatedBattleScenario {
 public:
  int AICityValue(int hex, SideType side, bool siege) const override {
    auto found = std::find(valued.begin(), valued.end(), hex);
    if (found != valued.end()) return siege ? siegeCityValue : cityValue;
    return SimulatedBattleScenario::AICityValue(hex, side, siege);
  }
  bool AICavalryCityGrabbing() const override { return cavalryGrabs; }
  double AIAttackThreshold(const LandBattle&) const override { return threshold; }
  double AIAttackThreshold() const override { return threshold; }
  double AISecondAttackThreshold(SideType) const override { return secondShare; }
  // Asked just before the join roll, so a test may script that roll here.
  int ForceJoinBattleModifier(const LandForce&) const override {
    if (!joinRolls.empty()) {
      test_support::ScriptRolls({joinRolls.front()});
      joinRolls.erase(joinRolls.begin());
    }
    return joinModifier;
  }
  double AIVolontaryWithdrawThreshold(const LandBattle&) const override { return withdrawThreshold; }

  std::vector<int> valued;
  int siegeCityValue = 0;
  bool cavalryGrabs = true;
  double threshold = 0.15;
  double secondShare = 0.3;
  int joinModifier = 0;
  mutable std::vector<int> joinRolls;
  double withdrawThreshold = 0;
};

class AttackTest : public SimulatedBattleTest {
 protected:
  void SetUp() override {
    SimulatedBattleTest::SetUp();
    attack = std::make_shared<AttackScenario>();
    attack->gameType = GameType::SoloAI;
    attack->aiSide = SideType::AntiFrench;
    attack->endYear = 1806;
    attack->endMonth = 12;
    attack->cityValue = 2;
    GameData::Instance()->scenario = attack;
    hooks = attack;
    Battles().Reset();
    AIMoveManagerSingleton::Instance().Reset();
    test_support::SeedRandom(11);
  }
  void TearDown() override {
    test_support::ScriptRolls({});
    Battles().Reset();
    AIMoveManagerSingleton::Instance().Reset();
    SimulatedBattleTest::TearDown();
  }

  static AIBattleManagerSingleton& Battles() { return AIBattleManagerSingleton::Instance(); }

  // The land neighbours of the hex that are on the map, in the grid's order.
  static std::vector<int> LandNeighbours(int hex) {
    LandForce probe;
    std::vector<int> hexes;
    for (int neighbour : probe.AdjacentLandHexesAsInt(hex, false, true))
      if (GD::map()->HexWithNumber(neighbour)) hexes.push_back(neighbour);
    return hexes;
  }

  // A hex of the column range whose land neighbours, at least `count` of them, all have land
  // neighbours of their own and hold no city, so the position is plain open ground.
  static int OpenHex(int minColumn, int maxColumn, std::size_t count = 4) {
    auto grid = GD::map();
    for (int hex : grid->AllOnMapHexes()) {
      int column = HexGrid::ColumnFromHex(hex);
      if (column < minColumn || column > maxColumn || grid->HasCity(hex)) continue;
      auto around = LandNeighbours(hex);
      if (around.size() < count) continue;
      bool plain = std::none_of(around.begin(), around.end(), [&](int h) { return grid->HasCity(h); });
      if (plain) return hex;
    }
    return -1;
  }

  // A city hex of the column range with at least two land neighbours that hold no city: the only
  // kind of hex a side holds.
  static int CityHex(int minColumn, int maxColumn) {
    auto grid = GD::map();
    for (int hex : grid->AllOnMapHexes()) {
      int column = HexGrid::ColumnFromHex(hex);
      if (column < minColumn || column > maxColumn || !grid->HasCity(hex)) continue;
      auto around = LandNeighbours(hex);
      if (std::count_if(around.begin(), around.end(), [&](int h) { return !grid->HasCity(h); }) >= 2) return hex;
    }
    return -1;
  }

  // The force's options this phase are exactly these hexes, the first being its own.
  static void GiveOptions(const LandForcePtr& force, const std::vector<int>& hexes) {
    auto list = std::make_shared<MoveOptionList>();
    for (int hex : hexes)
      list->push_back(std::make_shared<MoveOption>(
          hex, hex == force->hexNumber() ? 0 : 1,
          hex == force->hexNumber() ? CellMoveStatusType::MoveOrigin : CellMoveStatusType::MoveOK));
    AIMoveManagerSingleton::Instance().moveHexesPerForce[force] = list;
  }

  static int Occurrences(const LandForceGroup& group, const LandForcePtr& force) {
    return int(std::count(group.begin(), group.end(), force));
  }

  std::shared_ptr<AttackScenario> attack;
};

}  // namespace ai_test
