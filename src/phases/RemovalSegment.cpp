// The removal segment x560: what the side still owes of the month's removals with a choice goes at
// random, then the map is tidied and the side's forces are readied for movement.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceReplay.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Reinforcement.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

// Settles the removals a side has not carried out by hand, then records where its land forces
// stand before movement. Preparation regroups the forces, sets the nations' received production
// points to zero and saves. The work on the map happens on leaving the segment: Removals picks the
// month's entries, the units still owed are removed, and only then are losses applied, forces
// regrouped and their starting state stored.
bool RemovalSegment::PrepareRun() {
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);
  for (const auto& nation : GD::AllNations())
    if (nation) nation->SetProductionPointReceived(0);
  GD::Save();
  return false;
}

std::string RemovalSegment::Title() const { return L::Str("Step_Removal"); }
std::string RemovalSegment::Details() const { return L::Str("Step_Removal_Details"); }

std::vector<std::shared_ptr<Reinforcement>> RemovalSegment::Removals(bool withChoice) const {
  std::vector<std::shared_ptr<Reinforcement>> found;
  auto sequence = GD::GameSequence();
  auto scenario = GD::scenario();
  if (!sequence || !scenario) return found;
  // Removals without a choice are listed only while the other side is active; those with a choice
  // skip this test.
  if (!withChoice && sequence->ActiveSide() == side) return found;
  auto list = hooks::Reinforcements(scenario)->TurnReinforcement(YearMonth(sequence->year, sequence->month));
  // The month's list is walked backwards, so the result holds the last entry first.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const auto& reinforcement = *it;
    if (!reinforcement) continue;
    bool removal =
        reinforcement->type == ReinforcementType::Removal || reinforcement->type == ReinforcementType::ForeignWar;
    if (removal && reinforcement->HasChoice() == withChoice && reinforcement->MayArrive() &&
        reinforcement->side == side)
      found.push_back(reinforcement);
  }
  return found;
}

void RemovalSegment::RemoveLandUnit(const std::shared_ptr<LandUnit>& unit) { Reinforcement::RemoveLandUnit(unit); }

// What the player already took away in the reinforcement step counts as done.
void RemovalSegment::BeforeNextSegment() {
  for (const auto& removal : Removals(true)) {
    if (removal->stacks.empty() || !removal->stacks[0]) continue;
    for (const auto& g : removal->stacks[0]->AllStacks()) {
      if (!g || g->Count() == 0) continue;
      auto taken = g->First()->FindSimilarUnitsOnMap(true);
      auto standing = g->First()->FindSimilarUnitsOnMap(false);
      // Units already marked reduce the debt, and the unmarked ones cap it. A group of 5 with 2
      // marked and 2 standing owes 3 but removes min(3, 2) = 2. With more marked than asked, the
      // number is negative and the loop does not run.
      int owed = g->Count() - (taken ? taken->Count() : 0);
      int n = std::min(owed, standing ? standing->Count() : 0);
      // The group's first unit is passed each time as the pattern to remove; the number of calls
      // was fixed before the first removal.
      for (int i = 0; i < n; ++i) RemoveLandUnit(g->First());
    }
  }
  LandForce::GlobalCleanUp();
  for (const auto& fleet : GD::GetNavalForces(false)) fleet->CleanUp(true);
  GD::ApplyTempLossAndForcePool();
  if (auto view = GD::mapView()) view->ShowCountries(false);
  LandForce::RegroupAllLandForcesPerHexAndColor(side, true);
  LandForce::RegroupAllLandForcesPerHexAndColor(SideType::Neutral, true);
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  // This comes after the regrouping, so the starting hexes are stored on the forces that will
  // actually move.
  for (const auto& force : LandForce::Forces(side)) {
    // The flag is only ever raised here; a supplied force keeps the value it had.
    if (!force->IsFullySupplied()) force->outOfsupplyAtTheStartOfTheMovementPhase = true;
    force->hexBeforePlayerMove = force->hexNumber();
    force->previousHexBeforePlayerMove = force->previousHexNumber;
    land_force_replay::InitReplay(*force);
  }
}
