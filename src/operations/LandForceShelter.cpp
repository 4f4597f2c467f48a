// Whether a force committed to a battle may take shelter inside the city of its hex.
#include <memory>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "sequence/CurrentSegment.h"
#include "sequence/Segment.h"
#include "state/GD.h"

bool LandForce::MaySeekShelterInCity() const {
  auto battle = CommittedBattle();
  if (!battle) return false;
  // The cast gives null when the current segment is not a BattleRoundSegment, so in other segments
  // the answer is no.
  auto segment = std::dynamic_pointer_cast<BattleRoundSegment>(segment_rules::CurrentSegment());
  if (!segment) return false;
  auto grid = GD::map();
  int hex = hexNumber();
  if (!grid || !grid->HasCity(hex) || !segment->ForceMaySeekShelterInCity(*this)) return false;
  SideType own = side();
  if (grid->ControllingSide(hex) != own) return false;
  // A single committed force of the same side on another hex denies shelter to this one too, even
  // though it stands in the city's hex.
  for (const auto& other : battle->CommittedForces(own))
    if (other->hexNumber() != hex) return false;
  // Shelter comes before fighting: once the round's combat has occurred, the force can't withdraw
  // inside.
  if (battle->isOver || battle->defenseHexNumber != hex || battle->combatOccuredThisRound) return false;
  return own == battle->defenderSide();
}
