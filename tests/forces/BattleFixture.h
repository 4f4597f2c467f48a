// The fixture of the battle tests: the forces grid with battle hooks, battles entered in the
// game's table, supply and segment helpers, and a move controller that records its calls.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/MoveManager.h"
#include "operations/LandBattle.h"
#include "scenario/Option.h"

namespace forces_test {

// The battle hooks of the scenario, each one settable.
class BattleScenario : public MovementScenario {
 public:
  std::vector<int> AmphibiousLandingHexes(const LandForce&) const override { return landingHexes; }
  bool ForceMayAttack(const LandForce&, int hex) const override { return !forbiddenAttacks.contains(hex); }
  bool ForceMayJoinBattle(const LandForce&, const LandBattle&) const override { return mayJoin; }
  bool ForceMayWithdrawFromBattle(const LandForce&) const override { return mayWithdraw; }
  bool MayForceWithdrawBySea(const LandForce&) const override { return mayWithdrawBySea; }
  bool AllianceInUse() const override { return alliances; }
  int LeaderMorale(const Leader& leader) const override {
    auto found = leaderships.find(leader.leaderName);
    return found == leaderships.end() ? Scenario::LeaderMorale(leader) : found->second;
  }

  std::vector<int> landingHexes;
  std::set<int> forbiddenAttacks;
  bool mayJoin = true;
  bool mayWithdraw = true;
  bool mayWithdrawBySea = false;
  bool alliances = false;
  std::map<LeaderName, int> leaderships;
};

// Cavalry that may leave before a battle round starts.
class SkirmishCavalry : public Cavalry {
 public:
  bool MayWithdrawBeforeBattleRound() const override { return true; }
};

// Records the moves the rules ask for.
class RecordingMoveController : public IMoveController {
 public:
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) override {
    calls.push_back("advance " + std::to_string(force ? force->number : -1) + " " + std::to_string(hex));
  }
  void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea) override {
    calls.push_back("retreat " + std::to_string(hex) + " " + std::to_string(firstForce ? firstForce->number : -1) +
                    (bySea ? " sea" : ""));
  }
  void AutoRetreat(const std::shared_ptr<LandForce>& force) override {
    calls.push_back("auto retreat " + std::to_string(force ? force->number : -1));
  }
  std::vector<std::string> calls;
};

class BattleTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    battleScenario = UseScenario<BattleScenario>();
  }
  void TearDown() override {
    MoveManager::Install(nullptr);
    ForcesTest::TearDown();
  }

  // A clean game for the next case of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }

  // A battle entered in the table: attack from one hex on another.
  std::shared_ptr<LandBattle> AddBattle(int number, int attackHex, int defenseHex, SideType attacker) {
    auto battle = std::make_shared<LandBattle>();
    battle->number = number;
    battle->attackHexNumber = attackHex;
    battle->defenseHexNumber = defenseHex;
    battle->attackerSide = attacker;
    battle->round = 1;
    GD::AddLandBattle(battle);
    return battle;
  }

  // Commits the force to the battle, as one of the forces that opened it unless joining.
  static void Commit(const std::shared_ptr<LandForce>& force, const LandBattle& battle, bool first = true) {
    force->battleNumber = battle.number;
    force->firstIntoBattle = first;
  }

  // Every combat step of the force is in supply of its main nation.
  static void Supply(const std::shared_ptr<LandForce>& force) {
    for (NationType type : force->CombatStepsNationTypes()) force->SetSupplyPath({force->hexNumber()}, type);
  }

  void MakeCity(int hex) { grid->HexWithNumber(hex)->ResetTerrain(TerrainType::City); }

  // The device may only watch: the game has passed its last month.
  void MakeReadOnly() {
    battleScenario->aiSide = SideType::AntiFrench;
    sequence->year = battleScenario->EndYear() + 1;
  }

  void PlayOption(OptionType option) {
    auto played = battleScenario->GetOptionNames();
    played.push_back(option);
    battleScenario->SetOptions(played);
  }

  static LandUnitPtr NamedLeader(LeaderName name) { return std::make_shared<Leader>(name); }

  std::shared_ptr<BattleScenario> battleScenario;
};

// One battle in the table: a supplied pro-French force on 505 attacks two Austrian steps on 506.
class OneBattleTest : public BattleTest {
 protected:
  void SetUpBattle(int attackerSteps) {
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    attacker = Place(505, Units(LandUnitType::I, attackerSteps));
    defender = Place(506, Units(LandUnitType::I, 2, NationType::AU));
    Supply(attacker);
    Commit(attacker, *battle);
    Commit(defender, *battle);
  }

  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

}  // namespace forces_test
