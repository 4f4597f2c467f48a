// Which units may leave a battle before its round: cossacks by the cavalry balance, partisans by
// the ground and the enemy's cavalry, neither when their side attacks in the first round.
#include <gtest/gtest.h>

#include <string>

#include "forces/BattleFixture.h"
#include "units/LandUnit.h"

namespace {

using forces_test::BattleTest;

class WithdrawBeforeRoundTest : public BattleTest {};

// Each row builds a one-unit Austrian force and an enemy force, commits both to battle 1 and asks
// the unit once.
TEST_F(WithdrawBeforeRoundTest, CossacksAndPartisansByTheirOwnRules) {
  struct Case {
    const char* name;
    LandUnitType type;
    bool unitAttacks;
    int round;
    // Cavalry units placed beside the enemy's two infantry, so at 0 the enemy force still isn't
    // empty.
    int enemyCavalry;
    TerrainType ground;
    bool expected;
  };
  // Paired rows differ in one input: one cossack against one cavalry may leave, against two it may
  // not; attacking, it stays in round 1 but may leave in round 2.
  const Case cases[] = {
      {"cossacks defending, cavalry even", LandUnitType::CC, false, 1, 1, TerrainType::Clear, true},
      {"cossacks defending, enemy has more", LandUnitType::CC, false, 1, 2, TerrainType::Clear, false},
      {"cossacks attacking in round 1", LandUnitType::CC, true, 1, 0, TerrainType::Clear, false},
      {"cossacks attacking in round 2", LandUnitType::CC, true, 2, 0, TerrainType::Clear, true},
      {"partisans on open ground facing cavalry", LandUnitType::P, false, 1, 1, TerrainType::Clear, false},
      {"partisans on open ground, no enemy cavalry", LandUnitType::P, false, 1, 0, TerrainType::Clear, true},
      {"partisans in a forest facing cavalry", LandUnitType::P, false, 1, 1, TerrainType::Forest, true},
      {"partisans attacking in round 1", LandUnitType::P, true, 1, 0, TerrainType::Forest, false},
      {"plain cavalry", LandUnitType::C, false, 1, 0, TerrainType::Clear, false},
  };
  for (const Case& c : cases) {
    // Every row reuses battle number 1 and hexes 505 and 506, so each needs its own fresh start.
    Fresh();
    SCOPED_TRACE(c.name);
    // The attacker stands in 505 and the defender in 506; the unit is Austrian, so AntiFrench
    // attacks exactly when unitAttacks is true.
    auto battle = AddBattle(1, 505, 506, c.unitAttacks ? SideType::AntiFrench : SideType::ProFrench);
    battle->round = c.round;
    int unitHex = c.unitAttacks ? 505 : 506;
    int enemyHex = c.unitAttacks ? 506 : 505;
    // Only the unit's own hex gets the row's ground.
    grid->HexWithNumber(unitHex)->ResetTerrain(c.ground);
    auto unit = LandUnit::BuildLandUnit(NationType::AU, c.type);
    auto own = Place(unitHex, {unit});
    auto enemy = Place(enemyHex, Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, c.enemyCavalry)));
    Commit(own, *battle);
    Commit(enemy, *battle);
    // Checks the setup first, since a wrong side would make the expected value meaningless; a
    // failure here ends the whole test, skipping later rows.
    ASSERT_EQ(own->side(), SideType::AntiFrench);
    ASSERT_EQ(battle->attackerSide == SideType::AntiFrench, c.unitAttacks);
    EXPECT_EQ(unit->MayWithdrawBeforeBattleRound(), c.expected);
  }
}

TEST_F(WithdrawBeforeRoundTest, AUnitInNoBattleStays) {
  auto cossacks = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::CC);
  EXPECT_FALSE(cossacks->MayWithdrawBeforeBattleRound()) << "in no force";
  // Placed but not committed to a battle.
  Place(506, {cossacks});
  EXPECT_FALSE(cossacks->MayWithdrawBeforeBattleRound()) << "in a force of no battle";
}

}  // namespace
