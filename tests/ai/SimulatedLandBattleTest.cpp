// The computer's simulated land battle as a land battle: its groups, hexes, kinds and the key it
// looks its outcome up by.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/AIFixture.h"
#include "ai/SimulatedLandBattle.h"
#include "units/Leader.h"

namespace ai_test {
namespace {

using U = LandUnitType;

// Builds on AITest directly rather than on the simulated-battle fixture, so forces are placed on
// named hexes and Create is called with its arguments in sight.
class SimulatedLandBattleTest : public AITest {
 protected:
  static LandForceGroup Group(std::vector<LandForcePtr> forces) { return LandForceGroup(std::move(forces)); }
};

TEST_F(SimulatedLandBattleTest, TheBattleFightsWithTheGroupsItWasGiven) {
  const int vienna = Hex("Vienna");
  auto attacker = Place(vienna, NationType::AU, {U::I, U::I, U::I});
  // The defenders need not stand where the battle would be.
  auto defender = Place(Hex("Paris"), NationType::FR, {U::I});
  auto battle =
      SimulatedLandBattle::Create(Group({attacker}), Group({defender}), vienna, vienna + 1, SideType::AntiFrench);
  EXPECT_EQ(battle->AttackingForces().ToList(), (std::vector<LandForcePtr>{attacker}));
  EXPECT_EQ(battle->DefendingForces().ToList(), (std::vector<LandForcePtr>{defender}));
  EXPECT_EQ(battle->LargerSide(), SideType::AntiFrench) << "the size rules see the simulated groups";
  EXPECT_FALSE(battle->IsAssault());
  battle->isAssault = true;
  EXPECT_TRUE(battle->IsAssault());
  EXPECT_EQ(battle->number, 0);
  EXPECT_DOUBLE_EQ(battle->computedScore, 0);

  // The entry takes its values from the battle when it is built, so isAssault has to be set before
  // this line for the key to carry it. Strengths are the steps of the two groups, 3 and 1;
  // modifier and morale must equal what the battle itself reports.
  AIBattleCacheEntry entry(*battle);
  EXPECT_EQ(entry.attSP, 3);
  EXPECT_EQ(entry.defSP, 1);
  EXPECT_EQ(entry.drm, battle->AttackerModifier());
  EXPECT_EQ(entry.moraleAtt, battle->Morale(SideType::AntiFrench, false));
  EXPECT_TRUE(entry.isAssault);
}

TEST_F(SimulatedLandBattleTest, TheForcesAloneAttackFromTheHexOfTheFirst) {
  const int vienna = Hex("Vienna");
  auto first = Place(vienna, NationType::AU, {U::I});
  auto second = Place(vienna + 1, NationType::AU, {U::I});
  auto battle = SimulatedLandBattle::Create(Group({first, second}), Hex("Paris"), SideType::AntiFrench);
  EXPECT_EQ(battle->attackHexNumber, vienna);
  EXPECT_EQ(battle->defenseHexNumber, Hex("Paris"));
  EXPECT_EQ(battle->DefendingForces().Count(), 0);
  // With no force there is no first one to take a hex from, so the battle gets the out-of-map
  // number.
  EXPECT_EQ(SimulatedLandBattle::Create(Group({}), Hex("Paris"), SideType::AntiFrench)->attackHexNumber,
            LandBattle::kOutOfMapHex);
}

TEST_F(SimulatedLandBattleTest, OneHexIsACaptureOrADefenceByWhoControlsIt) {
  struct Case {
    const char* place;
    bool capture, defense;
  };
  // The Austrian force stands on the target itself, so both hexes of the battle are the same.
  // Paris, held by the enemy, makes it a capture; Vienna, held by its own side, a defence.
  const std::vector<Case> cases{{"Paris", true, false}, {"Vienna", false, true}};
  for (const Case& c : cases) {
    auto force = Place(Hex(c.place), NationType::AU, {U::I});
    auto battle = SimulatedLandBattle::Create(Group({force}), Hex(c.place), SideType::AntiFrench);
    EXPECT_EQ(battle->IsCapture(), c.capture) << c.place;
    EXPECT_EQ(battle->IsDefense(), c.defense) << c.place;
  }
  auto force = Place(Hex("Vienna"), NationType::AU, {U::I});
  auto proper = SimulatedLandBattle::Create(Group({force}), Hex("Vienna") + 1, SideType::AntiFrench);
  EXPECT_FALSE(proper->IsCapture());
  EXPECT_FALSE(proper->IsDefense());
}

TEST_F(SimulatedLandBattleTest, OnlyTheMovementSegmentApproximatesByTheTable) {
  auto force = Place(Hex("Vienna"), NationType::AU, {U::I});
  auto moving = SimulatedLandBattle::Create(Group({force}), Hex("Paris"), SideType::AntiFrench);
  EXPECT_TRUE(moving->isApproximative);
  // The segment is put in its slot before the number points there. A battle created from then on
  // starts without the approximation, and SetApproximation can still turn it on.
  GD::GameSequence()->segments[1580] = std::make_shared<AttritionSegment>();
  GD::GameSequence()->segmentNumber = 1580;
  auto later = SimulatedLandBattle::Create(Group({force}), Hex("Paris"), SideType::AntiFrench);
  EXPECT_FALSE(later->isApproximative);
  later->SetApproximation(true);
  EXPECT_TRUE(later->isApproximative);
  auto ney = std::make_shared<Leader>(LeaderName::Ney);
  // The false assigns the leader to the defending side; the attacker's leader must not become him
  // as well.
  later->AssignLeader(ney, false);
  EXPECT_EQ(later->defendingLeader, ney);
  EXPECT_NE(later->attackingLeader, ney);
}

}  // namespace
}  // namespace ai_test
