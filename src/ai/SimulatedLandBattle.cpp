// Construction, kinds and strength rounding of the computer's simulated land battle.
#include "ai/SimulatedLandBattle.h"

#include "ai/AIBattleCache.h"
#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "infra/Watched.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

// Sets up a land battle that exists only for the computer's estimates and answers simple questions
// about it. The Create functions work in two steps: a constructor stores the groups, hexes and
// side, then InitAfterConstruction picks the leaders and resets the flags and the score. The form
// that takes a game battle first clones its forces and works out the attackers' supply, then
// carries the assault flag over. Strength rounding and the cache key at the end link such a battle
// to the rows of the outcome table.
SimulatedLandBattle::SimulatedLandBattle(LandForceGroup attacking, LandForceGroup defending, int attackingHex,
                                         int defendingHex, SideType attacker, SupplyPlan attackingSupplyPlan,
                                         SupportGroup attackingSupport, SupportGroup defendingSupport)
    : attackingForces(std::move(attacking)),
      defendingForces(std::move(defending)),
      attackingSupportGroup(std::move(attackingSupport)),
      defendingSupportGroup(std::move(defendingSupport)),
      attackingSupply(std::move(attackingSupplyPlan)) {
  attackHexNumber = attackingHex;
  defenseHexNumber = defendingHex;
  attackerSide = attacker;
  round = 0;
}

// The defending group, both support groups and the supply plan stay empty here. The null check
// matters because the first force supplies the attacking hex.
SimulatedLandBattle::SimulatedLandBattle(LandForceGroup attacking, int defendingHex, SideType attacker)
    : attackingForces(std::move(attacking)) {
  if (attackingForces.Count() > 0 && attackingForces.ToList().front())
    attackHexNumber = attackingForces.ToList().front()->hexNumber();
  defenseHexNumber = defendingHex;
  attackerSide = attacker;
  round = 0;
}

// Clears isAssault whatever it was, so a caller that wants an assault must set the flag after
// Create returns.
void SimulatedLandBattle::InitAfterConstruction() {
  AssignLeaders();
  isAssault = false;
  SetApproximation();
  computedScore = 0;
  isCacheComputation = false;
}

std::shared_ptr<SimulatedLandBattle> SimulatedLandBattle::Create(LandForceGroup attacking, LandForceGroup defending,
                                                                 int attackingHex, int defendingHex, SideType attacker,
                                                                 SupplyPlan attackingSupplyPlan,
                                                                 SupportGroup attackingSupport,
                                                                 SupportGroup defendingSupport) {
  auto battle = std::make_shared<SimulatedLandBattle>(std::move(attacking), std::move(defending), attackingHex,
                                                      defendingHex, attacker, std::move(attackingSupplyPlan),
                                                      std::move(attackingSupport), std::move(defendingSupport));
  battle->InitAfterConstruction();
  return battle;
}

std::shared_ptr<SimulatedLandBattle> SimulatedLandBattle::Create(LandForceGroup attacking, int defendingHex,
                                                                 SideType attacker) {
  auto battle = std::make_shared<SimulatedLandBattle>(std::move(attacking), defendingHex, attacker);
  battle->InitAfterConstruction();
  return battle;
}

std::shared_ptr<SimulatedLandBattle> SimulatedLandBattle::Create(const LandBattle& battle) {
  // Declared outside the inner block because the clones must outlive the guard, which covers the
  // cloning alone.
  LandForceGroup attacking;
  LandForceGroup defending;
  {
    // The copies' units are new and in no kept answer of the model: counting their set-up as a
    // change would make every force of the game work its side and colours out again.
    ModelFacts::QuietSetUp quiet;
    attacking = battle.AttackingForces().Clone();
    defending = battle.DefendingForces().Clone();
  }
  SupplyPlan supply;
  // Asked for the clones at the real attacking hex, and before the groups are moved into the new
  // battle. A nation listed twice keeps its last entry.
  for (const auto& [nation, type] : AISupplyManager::ForceSupplyNeeded(attacking, battle.attackHexNumber, true))
    supply[nation] = type;
  bool assault = battle.IsAssault();
  auto simulated = std::make_shared<SimulatedLandBattle>(
      std::move(attacking), std::move(defending), battle.attackHexNumber, battle.defenseHexNumber, battle.attackerSide,
      std::move(supply), SupportGroup{}, SupportGroup{});
  simulated->InitAfterConstruction();
  // Has to follow InitAfterConstruction, which sets the flag to false.
  simulated->isAssault = assault;
  return simulated;
}

bool SimulatedLandBattle::IsCapture() const {
  if (attackHexNumber != defenseHexNumber) return false;
  auto grid = GD::map();
  // Without a map a one-hex battle counts as a capture, and IsDefense says no. So exactly one of
  // the two holds when the hexes are equal, and neither when they differ.
  return !grid || grid->ControllingSide(defenseHexNumber) != attackerSide;
}

bool SimulatedLandBattle::IsDefense() const {
  if (attackHexNumber != defenseHexNumber) return false;
  auto grid = GD::map();
  return grid && grid->ControllingSide(defenseHexNumber) == attackerSide;
}

void SimulatedLandBattle::AssignLeader(std::shared_ptr<::Leader> leader, bool attack) {
  (attack ? attackingLeader : defendingLeader) = std::move(leader);
}

// The segment is read once, at this call; a battle kept into another segment holds its old setting
// until this runs again. Without a sequence or segment the score is not approximated.
void SimulatedLandBattle::SetApproximation() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  isApproximative = segment && segment->UseBattleCache();
}

int SimulatedLandBattle::RoundSPForCaching(int sp) {
  if (sp < 25) return sp;
  if (sp > 48) return 48;
  // For example 31 - 31 % 4 = 31 - 3 = 28, while 25, 26 and 27 all fall to 24, the last strength
  // kept exactly.
  return sp - sp % 4;
}

// The strengths go in unrounded and count the main groups only: AttackingForces and
// DefendingForces leave out the support groups.
AIBattleCacheEntry::AIBattleCacheEntry(const SimulatedLandBattle& battle)
    : attSP(battle.AttackingForces().CombatSteps(false)),
      defSP(battle.DefendingForces().CombatSteps(false)),
      drm(battle.AttackerModifier()),
      moraleAtt(battle.Morale(battle.attackerSide, false)),
      moraleDef(battle.Morale(battle.defenderSide(), false)),
      isAssault(battle.isAssault) {}
