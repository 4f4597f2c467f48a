// Battle readings shared by the battle screens, the join and pincer dialogs and the event log.
#include "operations/BattleReadings.h"

#include <algorithm>
#include <cstdlib>

#include "forces/LandForce.h"
#include "infra/Enum.h"
#include "infra/LocalizeManager.h"
#include "map/HexConnection.h"
#include "map/HexTerrain.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "units/Leader.h"

namespace {

bool Holds(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// A side has charged when it is in the battle's cavalryCharge list; both sides can be in it at
// once.
bool Charged(const LandBattle& battle, SideType side) {
  return std::find(battle.cavalryCharge.begin(), battle.cavalryCharge.end(), side) != battle.cavalryCharge.end();
}

}  // namespace

std::string RatioText(BattleRatioType ratio) {
  switch (ratio) {
    case BattleRatioType::R4vs1:
      return "4:1";
    case BattleRatioType::R2vs1:
      return "2:1";
    case BattleRatioType::R3vs2:
      return "3:2";
    case BattleRatioType::R1vs1:
      return "1:1";
  }
  return "";
}

// The naval test comes first because a side with unescorted transports makes the odds irrelevant:
// the text is then the transport label alone. Otherwise a 2:1 ratio with modifier -1 gives "2:1
// -1", and a modifier of 0 adds nothing.
std::string RatioAndModifierText(const Battle& battle, bool forLog) {
  if (auto naval = dynamic_cast<const NavalBattle*>(&battle);
      naval && naval->SideWithUnescortedTransports() != SideType::None)
    return L::Str("Table_NavalCombat_Transport");
  const bool recorded = battle.diceRolled();
  std::string text = RatioText(recorded ? battle.ratio : battle.LargerForceVSSmallerForceRatio());
  // The stored modifier is used in more cases than the stored ratio: the ratio depends on
  // diceRolled alone, while this also reads the stored value for the log or once combat has
  // occurred this round.
  int modifier = recorded || forLog || battle.combatOccuredThisRound ? battle.modifier : battle.CombatTableModifier();
  if (modifier > 0) text += " +" + std::to_string(modifier);
  if (modifier < 0) text += " -" + std::to_string(std::abs(modifier));
  return text;
}

// The words are built from letters found in the enum constant's name, so renaming a constant
// changes the text. A name holding R, 2 and K, with damage 1, gives "Retreat, 2x Sunk, 1x Damaged"
// in English.
std::string NavalLossText(NavalCombatLossType result, int damage) {
  const std::string name = EnumName(result);
  std::vector<std::string> parts;
  // The two "All" results are tested first because their names also hold a C or a K and would
  // otherwise be read as counted losses.
  if (Holds(name, "AllC")) {
    parts.push_back(L::Str("NavalCombatLossType_AllCaptured"));
  } else if (Holds(name, "AllK")) {
    parts.push_back(L::Str("NavalCombatLossType_AllSunk"));
  } else {
    if (Holds(name, "R")) parts.push_back(L::Str("NavalCombatLossType_Retreat"));
    std::string counted;
    // The "1x" is written only for the plain C and K results; another name without a 2 gets its
    // loss word with no count.
    if (Holds(name, "2"))
      counted = "2x ";
    else if (result == NavalCombatLossType::C || result == NavalCombatLossType::K)
      counted = "1x ";
    if (Holds(name, "C")) counted += L::Str("NavalCombatLossType_Captured");
    if (Holds(name, "K")) counted += L::Str("NavalCombatLossType_Sunk");
    if (!counted.empty()) parts.push_back(counted);
  }
  if (damage >= 1) parts.push_back(std::to_string(damage) + "x " + L::Str("NavalCombatLossType_Damaged"));
  // Joined only between parts, so a lone retreat reads without a dangling comma.
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// The rows mirror the terms of LandBattle::AttackerModifier before it is bounded, with defender
// terms shown as positive figures in their own column. Morale 3 against 2 and leadership 1 against
// 0 give 4 and 2, a difference of +2 for the attacker. A term added there needs a row here too.
std::vector<LandBattleModifierInfoData> LandBattleModifierRows(const LandBattle& battle) {
  std::vector<LandBattleModifierInfoData> rows;
  const SideType attacker = battle.attackerSide;
  const SideType defender = battle.defenderSide();
  const bool rolled = battle.diceRolled();
  // Once the dice are rolled the morale used in the round is shown, since the losses may have
  // changed the live value. Before that it is computed now, demoralization included.
  auto morale = [&](SideType side) {
    return rolled ? battle.MoraleUsedDuringBattleRound(side) : battle.Morale(side, false);
  };
  rows.push_back({L::Str("LandUnit_Morale"), morale(attacker), morale(defender)});
  rows.push_back({L::Str("LandUnit_Leadership"), battle.attackingLeader ? battle.attackingLeader->LeaderShip() : 0,
                  battle.defendingLeader ? battle.defendingLeader->LeaderShip() : 0});
  if (battle.EntranchmentInUse() > 0) rows.push_back({L::Str("Entrenchment"), 0, battle.EntranchmentInUse()});
  auto scenario = GD::scenario();
  if (battle.TerrainTakenIntoAccount()) {
    // Listed in the order the table modifier takes them, a sea crossing before a river, so the
    // rows add up to the modifier the round is fought at.
    const int from = battle.attackHexNumber;
    const int to = battle.defenseHexNumber;
    if (HexTerrain::SeaCrossing(from, to))
      rows.push_back({L::Str("Terrain_SeaCrossing"), 0, HexConnection::LandBattleModifier(HexSideType::SeaCrossing)});
    else if (HexTerrain::RiverCrossing(from, to))
      rows.push_back({L::Str("Terrain_River"), 0, HexConnection::LandBattleModifier(HexSideType::River)});
    // Terrain is read from the defended hex alone and gets a row only when it helps the defender.
    TerrainType terrain = HexTerrain::TerrainGivingModifier(to);
    int terrainModifier = HexTerrain::LandBattleModifier(to);
    if (terrain != TerrainType::None && terrainModifier > 0)
      rows.push_back({HexTerrain::DisplayedName(terrain), 0, terrainModifier});
  }
  if (battle.IsAssault() && scenario) {
    int drm = hooks::Battles(scenario)->CityAssaultDefenderDRM(battle.defenseHexNumber);
    if (drm != 0) rows.push_back({L::Str("Assault"), 0, drm});
  }
  if (battle.IsPincerAttack()) rows.push_back({L::Str("ScenarioOption_ManoeuvreSurLesArrieres"), 1, 0});
  // One row serves both sides, so when both charged it shows 1 and 1, which cancel out.
  if (Charged(battle, attacker) || Charged(battle, defender))
    rows.push_back(
        {L::Str("ScenarioOption_CavalryCharge"), Charged(battle, attacker) ? 1 : 0, Charged(battle, defender) ? 1 : 0});
  if (scenario && (hooks::Battles(scenario)->SideBattleDRM(attacker) != 0 ||
                   hooks::Battles(scenario)->SideBattleDRM(defender) != 0))
    rows.push_back({L::Str("Scenario"), hooks::Battles(scenario)->SideBattleDRM(attacker),
                    hooks::Battles(scenario)->SideBattleDRM(defender)});
  return rows;
}

// A force that is not on the attacker's side is measured against the attackers. The search covers
// all committed forces of the opposing side, in a city or not, and stops at the first match, so
// the 3 is taken off once: a modifier of 2 becomes -1.
int PincerAttackModifier(const LandForce& force, const LandBattle& battle) {
  int modifier = force.PincerAttackModifier();
  const SideType opposite = force.side() == battle.attackerSide ? battle.defenderSide() : battle.attackerSide;
  for (const auto& enemy : battle.AllCommittedForces(opposite))
    if (enemy && enemy->HasLeader(LeaderName::Wellington)) return modifier - 3;
  return modifier;
}

// With a modifier of +1 a natural 6 makes 7 and is shown as 6; with -1 a natural 1 makes 0 and is
// shown as 1. Without a scenario the natural die stands.
int JoinBattleShownDie(const LandForce& force, int naturalDie) {
  auto scenario = GD::scenario();
  int shown = naturalDie + (scenario ? hooks::Battles(scenario)->ForceJoinBattleModifier(force) : 0);
  return std::clamp(shown, 1, 6);
}

// Index 0 stands for face 1. These are shown faces, with the scenario's modifier already in: a
// minimum of 4 marks indexes 3 to 5, and a minimum above 6 marks none.
std::array<bool, 6> JoinBattleSuccessfulFaces(const LandForce& force) {
  std::array<bool, 6> faces{};
  for (int face = 1; face <= 6; ++face) faces[std::size_t(face - 1)] = face >= force.MinimumRollToJoinBattle();
  return faces;
}

// Here the faces are natural ones and the modifier is added in the test: a minimum of 5 with
// modifier 2 marks faces 3 to 6.
std::array<bool, 6> PincerAttackSuccessfulFaces(const LandForce& force, int modifier) {
  std::array<bool, 6> faces{};
  for (int face = 1; face <= 6; ++face)
    faces[std::size_t(face - 1)] = face + modifier >= force.MinimumRollForAPincerAttack();
  return faces;
}
