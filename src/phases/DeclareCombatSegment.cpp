// The declare-combat segment x590: the person's attacks from the map, the computer's planned ones.
#include <memory>
#include <string>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "phases/BattleSegmentSupport.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"

namespace {

// A force with no combat steps left never counts, whatever MayAttack and MayPincerAttack answer;
// with steps left, either kind of attack is enough.
bool MayOpenAnAttack(const LandForce& force) {
  return force.CombatSteps(false) > 0 && (force.MayAttack() || force.MayPincerAttack());
}

}  // namespace

std::string DeclareCombatSegment::Title() const { return L::Str("Step_DeclareCombat"); }

std::string DeclareCombatSegment::Details() const { return L::Str("Step_DeclareCombat_Details"); }

bool DeclareCombatSegment::SomethingToDoThisSegment() const {
  for (const auto& force : LandForce::Forces(side))
    if (MayOpenAnAttack(*force)) return true;
  return false;
}

// The regrouping comes before the question, so SomethingToDoThisSegment reads the forces as they
// now stand. The result is false only for a human side with no force able to open an attack; a
// computer side gets true even with nothing to attack.
bool DeclareCombatSegment::PrepareRun() {
  GD::Save();
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);
  return !GD::IsSidePlayedByHuman(side) || SomethingToDoThisSegment();
}

void DeclareCombatSegment::PlayerRun() {
  // Each snapshot list is emptied before its first record, so the oldest snapshot is the state at
  // the start of this phase.
  GD::EmptyLandBattlesSnapshots();
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
}

bool DeclareCombatSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  if (GD::IsSidePlayedByComputer(side)) return false;
  auto force = battle_segments::ForceOfMapPiece(mapPiece);
  return force && force->side() == side && MayOpenAnAttack(*force);
}

// The question is raised only when no force of the side has a battle number and at least one could
// make an ordinary attack. A single committed force silences it, and a force that could only make
// a pincer attack does not raise it.
bool DeclareCombatSegment::ShouldAskConfirmationBeforeNextSegment() const {
  if (GD::IsSidePlayedByComputer(side)) return false;
  bool committed = false;
  bool mayAttack = false;
  for (const auto& force : LandForce::Forces(side)) {
    if (force->battleNumber > 0) committed = true;
    if (force->CombatSteps(false) > 0 && force->MayAttack()) mayAttack = true;
  }
  return !committed && mayAttack;
}

std::string DeclareCombatSegment::ConfirmationMessageBeforeNextSegment() const {
  return L::Str("Step_DeclareCombat_Warning");
}

bool DeclareCombatSegment::DeclareAttack(const std::shared_ptr<LandForce>& force, int hex) {
  if (!force) return false;
  auto battle = LandBattle::Init(force, hex);
  if (!battle) {
    LogUtil::LogMessage("Declare land combat refused, no battle number left: " + std::to_string(force->hexNumber()) +
                        ", " + std::to_string(hex));
    return false;
  }
  // The whole battle is synchronized, not just the force passed in, so the display of every
  // committed force follows the new battle.
  for (const auto& committed : battle->AllCommittedForces()) ForceDisplayManager::Synchronize(committed, true);
  return true;
}

void DeclareCombatSegment::AIRun() {
  int count = 0;
  for (const auto& attack : BattleDecisions::Get().LandAttacks(side)) {
    ++count;
    LogUtil::LogMessage("Declare land combat " + std::to_string(count));
    LandForceGroup gathered;
    for (const auto& force : LandForce::ForcesInHex(side, attack.attackHexNumber, false))
      if (force->CombatSteps(false) > 0) gathered.Add(force);
    if (gathered.Count() == 0) continue;
    // The table is read again for every plan, so battles declared earlier in this loop count too.
    // With a battle from hex 10 against hex 11 in the table, a plan from 10 against 12 is passed
    // over because 10 already attacks, and so is one from 13 against 11 because 11 is already
    // attacked.
    bool used = false;
    for (const auto& [number, battle] : GD::landBattles())
      if (battle &&
          (battle->attackHexNumber == attack.attackHexNumber || battle->defenseHexNumber == attack.defenseHexNumber))
        used = true;
    if (used) continue;
    LogUtil::LogMessage("Declare land combat atthex, defhex, att groups" + std::to_string(attack.attackHexNumber) +
                        ", " + std::to_string(attack.defenseHexNumber) + ", " + std::to_string(gathered.Count()));
    // Only the first gathered force is handed over; the others serve the emptiness test and the
    // log. The test above guarantees that gathered[0] exists.
    DeclareAttack(gathered[0], attack.defenseHexNumber);
  }
  GD::Save();
  GD::GameSequence()->Run();
}
