/*
 * Refreshes the movement and battle marks of a counter from the force or fleet it shows. Each Set
 * works out whether its part applies, writes text and tint, and ends by showing or hiding the
 * part. The three lights share one gate in the base class and differ in Lit, which is asked after
 * the gate has passed. The two battle parts share their Set methods and differ in the side they
 * speak for and in the flag that forces them on. Nothing here changes the force.
 */
#include "view/counters/CounterMoveParts.h"

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterPartSupport.h"
#include "widgets/WindowKinds.h"

using namespace counter_parts;

namespace {

// An overspent allowance is written as zero: -2 gives "0", 3 gives "3".
std::string Allowance(int remaining) { return std::to_string(std::max(0, remaining)); }

int FleetCount(const NavalForce& fleet) { return fleet.navalUnits() ? fleet.navalUnits()->Count() : 0; }

// The tint of a land force's marker: withdrawn, first into battle, any other.
Color LandTint(const LandForce& force) {
  // Withdrawal outranks being first into battle, so a force that is both is orange.
  if (force.hasWithdrawn) return ImageUtil::colorMainThemeOrange;
  return force.firstIntoBattle ? Colors::Cyan : Colors::Lime;
}

}  // namespace

// Movement allowance.

void MapPieceComponentMovementAllowance::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  // The force's own flag shows the number in any segment and even after its move is over. Without
  // it, the force must still be able to move and a movement segment must be running.
  if (force->showMovementAllowance || (force->MightMove() && !force->MoveStepOver())) {
    SetText(Allowance(force->MovementAllowanceRemaining()));
    SetColor(Colors::White);
    return Show(force->showMovementAllowance || CurrentSegmentIs<MovementSegment>());
  }
  Show(false);
}

void MapPieceComponentMovementAllowance::Set(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet || !fleet->MightMove() || fleet->MoveStepOver()) return Show(false);
  SetText(Allowance(fleet->MovementAllowanceRemaining()));
  SetColor(Colors::White);
  Show(CurrentSegmentIs<NavalMovementSegment>());
}

// Movement lights.

void MapPieceComponentMoveStatusLight::Light(bool gate, bool lit) {
  // A light that goes out keeps its last tint, which does not matter while it is hidden.
  if (gate && lit) SetColor(Colors::Cyan);
  Show(gate && lit);
}

void MapPieceComponentMoveStatusLight::Set(const std::shared_ptr<LandForce>& force) {
  // An unknown display state counts as not friendly, so the light stays off.
  bool gate = force && FriendlyDisplay().value_or(false) && force->Count() > 0;
  if (gate) {
    auto movement = std::dynamic_pointer_cast<MovementSegment>(CurrentSegment());
    // The side asked about is the one whose movement segment runs, not the force's own.
    gate = movement && GD::IsSidePlayedByHuman(movement->side) && !WindowKinds::LogShown();
  }
  // The gate is tested again before Lit because the force may be null when it is closed.
  Light(gate, gate && Lit(*force));
}

void MapPieceComponentMoveStatusLight::Set(const std::shared_ptr<NavalForce>& fleet) {
  // Unlike land forces, fleets are not asked whether a person plays the moving side.
  bool gate = fleet && FriendlyDisplay().value_or(false) && FleetCount(*fleet) > 0 &&
              CurrentSegmentIs<NavalMovementSegment>() && !WindowKinds::LogShown();
  Light(gate, gate && Lit(*fleet));
}

void MapPieceComponentMoveStatusTop::Set(const std::shared_ptr<LandForce>& force) {
  // The rulebook's sample counters light it whatever the segment.
  if (force && force->showMovementStatusTop) return Show(true);
  MapPieceComponentMoveStatusLight::Set(force);
}

// An unmoved force with exactly 0 left still lights this one; at -1 the bottom light takes over.
// By these rules the two never light together.
bool MapPieceComponentMoveStatusTop::Lit(const LandForce& force) const {
  return !force.hasMoved && force.MightMove() && force.MovementAllowanceRemaining() >= 0;
}
bool MapPieceComponentMoveStatusTop::Lit(const NavalForce& fleet) const { return !fleet.hasMoved && fleet.MightMove(); }

// With nothing left the light stays on while a forced march is open, and goes out once one has
// been made.
bool MapPieceComponentMoveStatus::Lit(const LandForce& force) const {
  return force.hasMoved && !force.hasForcedMarch &&
         (force.MovementAllowanceRemaining() > 0 || force.MayForcedMarch()) && !force.MoveStepOver();
}
bool MapPieceComponentMoveStatus::Lit(const NavalForce& fleet) const { return fleet.hasMoved && !fleet.MoveStepOver(); }

bool MapPieceComponentMoveStatusBottom::Lit(const LandForce& force) const {
  // A negative allowance means done even for a force that has not moved.
  return (force.hasMoved && force.MoveStepOver()) || force.MovementAllowanceRemaining() < 0;
}
bool MapPieceComponentMoveStatusBottom::Lit(const NavalForce& fleet) const {
  return fleet.hasMoved && fleet.MoveStepOver();
}

// Battle numbers.

bool MapPieceComponentBattle::Forced(const LandForce& force) const { return force.showAttackingHex; }
bool MapPieceComponentBattleHex::Forced(const LandForce& force) const { return force.showDefendingHex; }

// Tints the first image whose own switch is on. It asks ActiveSelf because Mark runs before Show,
// when the part itself may still be hidden.
void MapPieceComponentBattle::Mark(const Color& tint) {
  for (auto* image : engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(Object()))
    if (image->Object() && image->Object()->ActiveSelf()) {
      image->tint = tint;
      return;
    }
}

Color MapPieceComponentBattle::MarkerTint() const {
  for (auto* image : engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(Object()))
    if (image->Object() && image->Object()->ActiveSelf()) return image->tint;
  return Colors::White;
}

void MapPieceComponentBattle::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  // A forced number comes from the force itself and needs neither a committed battle nor a combat
  // segment.
  if (Forced(*force)) {
    SetText(std::to_string(force->battleNumber));
    Mark(LandTint(*force));
    return Show(true);
  }
  auto battle = force->CommittedBattle();
  if (!battle) return Show(false);
  bool combat = CurrentSegmentIs<DeclareCombatSegment>() || CurrentSegmentIs<BattleRoundSegment>();
  SetText(std::to_string(battle->number));
  Mark(LandTint(*force));
  SetColor(Colors::Black);
  // With this side test an attacking force shows its number in this part and a defending one in
  // MapPieceComponentBattleHex, never in both.
  Show(!battle->isOver && combat && force->side() == BattleSide(battle->attackerSide, battle->defenderSide()));
}

void MapPieceComponentBattle::Set(const std::shared_ptr<NavalForce>& fleet) {
  auto battle = fleet ? fleet->CommittedBattle() : nullptr;
  if (!battle || WindowKinds::LogShown()) return Show(false);
  SetText(std::to_string(battle->number));
  // Withdrawal comes first, then a running pursuit; any other committed fleet is cyan.
  Mark(fleet->hasWithdrawn          ? ImageUtil::colorMainThemeOrange
       : battle->IsPursuitOngoing() ? Colors::Lime
                                    : Colors::Cyan);
  SetColor(Colors::Black);
  // For fleets neither the segment nor the end of the battle is asked about.
  Show(fleet->side() == BattleSide(battle->attackerSide, battle->defenderSide()));
}

// Interception mark.

void MapPieceComponentHasIntercepted::Set(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return Show(false);
  SetText("X");
  SetColor(Foreground(fleet->MainNation()));
  auto game = GameData::Instance();
  // The mark is kept from a viewer to whom the fleet is not displayed as friendly.
  Show(fleet->hasIntercepted && game && game->IsFriendlyDisplay(*fleet));
}
