// The generator of the battle-outcome table: plain battles of dummy forces of one kind a side,
// computed without terrain or supply, one row per strength pair, modifier, morale pair and assault flag.
#include "ai/AIBattleCache.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

// Writes the outcome table as text by fighting one small artificial battle per row.
// GenerateCachedBattles walks the ranges; for each accepted combination it builds a force per side
// whose unit kind stands for the morale, adds leaders that bring the total to the wanted modifier,
// scores the battle and appends its key and result. A morale outside 0 to 3 yields an empty group,
// which the leader step tolerates. Leaders and the assault flag must be set between Create and
// Score.
LandForceGroup SimulatedLandBattle::GenerateDummyLandForceGroup(int morale, int quantity) {
  NationType nation = NationType::FR;
  LandUnitType type = LandUnitType::None;
  switch (morale) {
    case 0:
      type = LandUnitType::P;
      break;
    case 1:
      nation = NationType::It;
      type = LandUnitType::I;
      break;
    case 2:
      type = LandUnitType::I;
      break;
    case 3:
      type = LandUnitType::GI;
      break;
    default:
      return LandForceGroup();
  }
  auto force = std::make_shared<LandForce>();
  for (int i = 0; i < quantity; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
  LandForceGroup group;
  group.Add(force);
  return group;
}

// With k = 2, attacker morale 1 and defender morale 3, x = 3 + 2 - 1 = 4: the attacker's leader
// gets 4, which less the morale gap of 2 leaves the modifier 2. A negative x goes to the
// defender's leader as -x.
void SimulatedLandBattle::GenerateDummyLeaders(int k, int moraleAtt, int moraleDef, bool assault,
                                               LandForceGroup& attacking, LandForceGroup& defending,
                                               std::shared_ptr<::Leader>& attackingLeader,
                                               std::shared_ptr<::Leader>& defendingLeader) {
  // The leaders make up what the morale difference leaves of the modifier; an assault ignores it.
  int x = moraleDef + (assault ? 0 : k) - moraleAtt;
  if (x < 0) {
    attackingLeader = ::Leader::BuildLeaderForSimulation(NationType::AU, 0);
    defendingLeader = ::Leader::BuildLeaderForSimulation(NationType::FR, -x);
  } else {
    attackingLeader = ::Leader::BuildLeaderForSimulation(NationType::FR, x);
    defendingLeader = ::Leader::BuildLeaderForSimulation(NationType::AU, 0);
  }
  // The leader joins the first force as a unit; with an empty group it is still returned to the
  // caller.
  if (attacking.Count() > 0 && attacking.ToList().front() && attackingLeader)
    attacking.ToList().front()->AddLandUnit(attackingLeader);
  if (defending.Count() > 0 && defending.ToList().front() && defendingLeader)
    defending.ToList().front()->AddLandUnit(defendingLeader);
}

std::string SimulatedLandBattle::GenerateCachedBattles(const CacheRanges& ranges,
                                                       const std::function<void(const std::string&)>& afterPass) {
  std::string text;
  if (ranges.withHeader) text += std::string(AIBattleCache::HEADER) + "\n";
  for (int k = ranges.minDrm; k <= ranges.maxDrm; ++k)
    for (int i = ranges.minMoraleAtt; i <= ranges.maxMoraleAtt; ++i) {
      for (int l = ranges.minMoraleDef; l <= ranges.maxMoraleDef; ++l) {
        for (int a = 0; a <= 1; ++a) {
          // Assault rows need a defender morale of at least 1 and, with the next test, come from
          // modifier 0 alone; ranges without 0 give none.
          if (a == 1 && (k == -kMaxDrm || k == kMaxDrm || l == 0)) continue;
          // The assault cancels terrain and the modifier is all leaders and morale: one pass holds all.
          if (a == 1 && k != 0) continue;
          for (int m = ranges.minSP; m <= ranges.maxSP; ++m) {
            // Leaves 1 to 24, then 28, 32, 36, 40, 44 and 48, the values that rounding can return.
            if (!ProceedSPForCaching(m)) continue;
            for (int j = ranges.minSP; j <= ranges.maxSP; ++j) {
              if (!ProceedSPForCaching(j)) continue;
              // Both bounds are strict: 8 attacking steps meet defenders from 3 up to, but not
              // including, 32.
              if (a == 0 && !(m < 4 * j && j < 4 * m)) continue;
              // For an assault 8 attacking steps meet defenders from 2 to 15.
              if (a == 1 && !(m < 8 * j && j < 2 * m)) continue;
              // Built anew for each row, since the leaders are added into the forces and would
              // pile up in reused ones.
              LandForceGroup attacking = GenerateDummyLandForceGroup(i, m);
              LandForceGroup defending = GenerateDummyLandForceGroup(l, j);
              std::shared_ptr<::Leader> attackingLeader;
              std::shared_ptr<::Leader> defendingLeader;
              GenerateDummyLeaders(k, i, l, a == 1, attacking, defending, attackingLeader, defendingLeader);
              auto battle = Create(attacking, defending, 0, -1, SideType::ProFrench);
              // The dummy leaders command whatever the colours of their troops.
              battle->AssignLeader(attackingLeader, true);
              battle->AssignLeader(defendingLeader, false);
              battle->isAssault = a == 1;
              // Must run before ExpectedValueString, which reads the finished states; true keeps
              // the score from being taken out of the table being made.
              battle->Score(true);
              text += std::to_string(m) + ";" + std::to_string(j) + ";" + std::to_string(k) + ";" + std::to_string(i) +
                      ";" + std::to_string(l) + ";" + std::to_string(a) + ";" + battle->ExpectedValueString() + "\n";
            }
          }
        }
        // Receives all text since the start, header included, not just the rows of this pass.
        if (afterPass) afterPass(text);
      }
    }
  return text;
}
