// The attrition table of land forces and fleets.
#include "forces/AttritionTable.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {

// Rows by size class (0-2, 3-5, 6-10, 11-15, 16-20, 21 or more), columns by modified face 1..6.
constexpr double kTable[6][6] = {
    {0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 1},         {0, 0, 1, 1, 2.1, 2.1},
    {0, 1, 1, 2.1, 2.1, 3.1}, {1, 1, 2.1, 2.1, 3.1, 3.1}, {1, 2.1, 3.1, 3.1, 4.1, 5.1},
};

int SizeClass(int size) {
  if (size <= 2) return 0;
  if (size <= 5) return 1;
  if (size <= 10) return 2;
  if (size <= 15) return 3;
  if (size <= 20) return 4;
  return 5;
}

// A modifier can push a face below 1 or above 6, and callers subtract 1 to index an array, so an
// unbounded face would read outside it.
int BoundFace(int face) { return std::clamp(face, 1, 6); }

// Non-combat units never suffer attrition; an expeditionary or neutral combat unit is spared in
// its own nation's territory.
bool UnitMaySufferAttrition(const LandUnit& unit, const HexGrid* grid, int hex) {
  if (!unit.IsCombat()) return false;
  auto owner = grid ? grid->OwningNation(hex) : nullptr;
  // Without a map or an owner of the hex no combat unit is spared, and neither is one standing in
  // another nation's territory. The exemption below is tested only when owner and unit share a
  // nation.
  if (!owner || owner->nationType() != unit.nationType()) return true;
  auto own = unit.nation();
  bool neutral = own && own->IsNeutral();
  return !(unit.expeditionaryForce != NationType::Undefined || neutral);
}

}  // namespace

int AttritionTable::AttritionSize(const LandForce& force) {
  auto grid = GD::map();
  int size = 0;
  for (const auto& unit : force.UnitsInPlace())
    if (unit && UnitMaySufferAttrition(*unit, grid.get(), force.hexNumber())) ++size;
  return size;
}

// The terms are independent and simply add up. A force in winter (+1), short of supply (+1), in
// map area 4 (+1) and with all its steps at home (-1) gets 2 before the scenario's bonus. A
// missing sequence, scenario or map only drops its own term.
int AttritionTable::DieModifier(const LandForce& force) {
  int modifier = 0;
  auto sequence = GD::GameSequence();
  if (sequence && GameSequence::IsWinter(sequence->month)) ++modifier;
  if (auto scenario = GD::scenario()) modifier += hooks::Supply(scenario)->ForceGetAttritionBonus(force);
  if (!force.IsFullySupplied()) ++modifier;
  if (force.AreAllStepsInInHomeCountry()) --modifier;
  if (auto grid = GD::map()) {
    int area = grid->GetMapArea(force.hexNumber());
    if (area == 1 || area == 4) ++modifier;
  }
  if (force.IsBesieged()) ++modifier;
  return modifier;
}

// The face is bounded here, so a face plus modifier may be passed as it is: size 12 and face 8
// read the fourth row at face 6, which is 3.1.
double AttritionTable::TableValue(int size, int face) { return kTable[SizeClass(size)][BoundFace(face) - 1]; }

std::array<double, 6> AttritionTable::Faces(const LandForce& force) {
  // Size and modifier do not depend on the face, so they are worked out once. Size 8 with modifier
  // 2 reads faces 3 to 8 and yields 1, 1, 2.1, 2.1, 2.1, 2.1.
  const int size = AttritionSize(force);
  const int modifier = DieModifier(force);
  std::array<double, 6> faces{};
  for (int face = 1; face <= 6; ++face) faces[std::size_t(face - 1)] = TableValue(size, face + modifier);
  return faces;
}

std::map<int, double> AttritionTable::GetTable(const LandForce& force) {
  const std::array<double, 6> faces = Faces(force);
  std::map<int, double> table;
  for (int face = 1; face <= 6; ++face) table[face] = faces[std::size_t(face - 1)];
  return table;
}

// No die is involved, and the damage stops growing at six units: fleets of 6 and of 12 both have 4
// ships damaged.
int AttritionTable::DamagedNavalUnits(int nbNavalUnits) {
  if (nbNavalUnits < 1) return 0;
  if (nbNavalUnits <= 2) return 1;
  if (nbNavalUnits <= 4) return 2;
  if (nbNavalUnits == 5) return 3;
  return 4;
}

// The score is the sum over the six faces, not their average. The force itself serves as scratch
// space: each face's value is written to its attrition so that its own loss methods can be asked.
double AttritionTable::AIScore(LandForce& force, int drm, bool siege) {
  const std::array<double, 6> faces = Faces(force);
  const bool countGarrison = !siege && !force.HasLeader();
  int beyondGarrison = 0;
  if (countGarrison) {
    auto scenario = GD::scenario();
    beyondGarrison =
        force.InfantrySteps(false) - (scenario ? hooks::Computer(scenario)->AIGarrisonNeedAtHex(force.hexNumber()) : 0);
  }
  double score = 0;
  for (int face = 1; face <= 6; ++face) {
    // The force's own modifier is already in the array; drm only shifts which entry is read, so
    // with drm 2 both face 5 and face 6 read the last entry.
    force.attrition = faces[std::size_t(BoundFace(face + drm) - 1)];
    score += force.attritionLoss() + (force.cavalryAttrition() ? 1 : 0);
    // This is added once per face: three steps beyond the garrison need add 18 in total, a single
    // one 4.2, and none or a shortfall adds nothing.
    if (countGarrison) {
      if (beyondGarrison == 1)
        score += 0.7;
      else if (beyondGarrison >= 2)
        score += beyondGarrison;
    }
  }
  force.attrition = 0;
  return score;
}

double AttritionTable::AIScore(const LandForceGroup& forces, int drm, bool siege) {
  double score = 0;
  for (const auto& force : forces.ToList())
    if (force) score += AIScore(*force, drm, siege);
  return score;
}
