// The movement side of the land force: entering hexes, allowance, forced march, overrun, the
// may-move family, the move itself and the end of a move with its leaders split off.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "forces/ComputerMovement.h"
#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/MoveOption.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;
}  // namespace

// Checks one hex from where the force stands, with a memo that lives for this call alone. A search
// over many hexes should call the overload below with one shared memo, so that owners, sides and
// nation types looked up once can serve again.
bool LandForce::MayMoveIntoHex(int hex, bool supplyCheck, bool ignoreBorders) const {
  LandSearchMemo memo;
  return MayMoveIntoHex(hexNumber(), hex, supplyCheck, ignoreBorders, memo);
}

// The tests run from the ground to the stack: ownership, neutrality, terrain, the hex side
// crossed, and stacking last. fromHex may differ from the force's own hex, which lets a path
// search ask about steps further along a route. Without a map, or in a hex without an owner in
// play, the answer is no.
bool LandForce::MayMoveIntoHex(int fromHex, int hex, bool supplyCheck, bool ignoreBorders, LandSearchMemo& memo) const {
  const auto& grid = memo.Map();
  if (!grid) return false;
  const auto& owner = memo.OwningNation(hex);
  if (!owner || owner->IsNotInPlay()) return false;
  // A force may enter neutral ground of its own nation freely. For another neutral nation the
  // scenario must consent, and with no scenario loaded entry is refused.
  if (owner->nationType() != memo.NationTypeOf(*this) && owner->IsNeutral()) {
    auto scenario = GD::scenario();
    if (!scenario || !hooks::Movement(scenario)->ForceMayEnterNeutralNation(*this, owner->nationType())) return false;
  }
  if (grid->HexHasTerrain(hex, TerrainType::Hidden)) return false;
  if (grid->IsHexConnection(fromHex, hex, HexSideType::AllSea)) return false;
  // For a supply check only the ground counts, so stacking and home-country limits are left out.
  if (supplyCheck) return true;
  return MayStackIn(hex, ignoreBorders, memo);
}

// Answers whether this force could stand in the hex with the friendly forces already there. Enemy
// forces and empty ones are passed over, so their presence does not refuse the hex here.
bool LandForce::MayStackIn(int hex, bool ignoreBorders, LandSearchMemo& memo) const {
  const ::LandUnitGroup& units = UnitsInPlace();
  // Most hexes hold no other force: the force's own side and units are read once one stands there.
  bool ownKnown = false;
  bool holdsNonStacking = false;
  SideType ownSide = SideType::None;
  for (const auto& other : GD::RegisteredForcesAtHex(hex)) {
    if (other.get() == this || other->Count() < 1) continue;
    if (!ownKnown) {
      ownSide = memo.SideOf(*this);
      holdsNonStacking = std::any_of(units.begin(), units.end(), [](const LandUnitPtr& u) { return !u->MayStack(); });
      ownKnown = true;
    }
    if (memo.SideOf(*other) != ownSide) continue;
    // One non-stacking unit on either side of the pairing is enough to refuse: this force's own
    // units are tested once, the other force's units each time.
    if (holdsNonStacking) return false;
    for (const auto& unit : *other->LandUnits)
      if (!unit->MayStack()) return false;
  }
  // Ignoring borders lifts only the home-country limit below; the stacking refusals above have
  // already been applied.
  if (ignoreBorders) return true;
  for (const auto& unit : units)
    if (!unit->MayLeaveHomeCountry() && !unit->InHomeCountry(hex)) return false;
  return true;
}

std::vector<std::shared_ptr<MoveOption>> LandForce::ReachableHexesByLandMovement(bool useForcedMarching,
                                                                                 bool onlyOneHex) {
  auto grid = GD::map();
  if (!grid) return {};
  return grid->ReachableHexesByLandMovement(*this, useForcedMarching, onlyOneHex);
}

std::vector<std::shared_ptr<MoveOption>> LandForce::ReachableHexesByLandMovement(bool useForcedMarching,
                                                                                 bool onlyOneHex,
                                                                                 bool scenarioEndCleaning) {
  auto grid = GD::map();
  if (!grid) return {};
  return grid->ReachableHexesByLandMovement(*this, useForcedMarching, onlyOneHex, scenarioEndCleaning);
}

// Starts from the forced-march options and keeps those that extraMP extra points can pay for. With
// less than one extra point it falls back on the ordinary move.
std::vector<std::shared_ptr<MoveOption>> LandForce::ReachableHexesByLandMovementWithExtraMP(int extraMP,
                                                                                            bool onlyOneHex) {
  if (extraMP < 1) return ReachableHexesByLandMovement(false, false);
  auto options = ReachableHexesByLandMovement(true, onlyOneHex);
  // Runs from the end because erasing an entry shifts the ones after it, which have been examined
  // by then.
  for (int i = int(options.size()) - 1; i >= 0; --i)
    if (!options[std::size_t(i)]->IsCompatibleWithForcedMarching(extraMP)) options.erase(options.begin() + i);
  return options;
}

namespace {
// The most a force progresses towards a destination in one turn of the estimate below.
constexpr double MAXPROGRESSPERTURN = 4.0;
// The estimate's land distances are not searched further than this.
constexpr int TURNSTOREACH_MAXDISTANCE = 25;
}  // namespace

// A quick estimate from air distance alone, at the full pace and without winter or late-start
// losses. The last hex is not counted: a distance of 10 leaves 9, and 9 / 4.0 rounds up to 3
// turns. The cap of 25 limits the result to 6.
int LandForce::TurnsToReachByAirAtLeast(const HexGrid& grid, int hex) const {
  if (hex == hexNumber()) return 1;
  int distance = std::min(grid.AirDistance(hexNumber(), hex), TURNSTOREACH_MAXDISTANCE) - 1;
  return distance <= 0 ? 1 : std::max(1, int(std::ceil(distance / MAXPROGRESSPERTURN)));
}

// Plays the coming turns forward, adding each turn's progress until the land distance is covered.
// The result counts the current turn as 1, and standing in the hex already also gives 1.
int LandForce::TurnsToReach(int hex) {
  if (hex == hexNumber()) return 1;
  auto sequence = GD::GameSequence();
  // If the side's movement segment is over, or this force has already moved, progress can begin
  // only next turn.
  bool lateThisTurn = sequence->SegmentAlreadyPastThisTurn<MovementSegment>(side()) || hasMoved;
  int firstTurn = lateThisTurn ? 2 : 1;
  if (!HasLeader()) {
    std::vector<LandUnitPtr> units = GetLandUnits();
    if (std::any_of(units.begin(), units.end(), [](const LandUnitPtr& u) { return !u->MayMoveByItself(); }))
      firstTurn = 2;
  }
  auto grid = GD::map();
  int distance =
      (grid ? grid->LandDistance(hexNumber(), hex, TURNSTOREACH_MAXDISTANCE, this) : TURNSTOREACH_MAXDISTANCE) - 1;
  // A distant goal is ruled out for a stack holding even one expeditionary unit; 100 is returned
  // as a turn count too high to be of use.
  if (distance > kExpeditionaryForceMaxDistance) {
    std::vector<LandUnitPtr> units = GetLandUnits();
    if (std::any_of(units.begin(), units.end(),
                    [](const LandUnitPtr& u) { return u->expeditionaryForce != NationType::Undefined; }))
      return 100;
  }
  int area = grid ? grid->GetMapArea(hexNumber()) : 0;
  double perTurn = area == 1 || area == 4 ? 3.8 : MAXPROGRESSPERTURN;
  int french = 0;
  for (const auto& unit : GetLandUnits())
    if (unit->IsCombat() && unit->nationType() == NationType::FR) ++french;
  // The stack is slowed when its French combat units make up less than half its combat steps. With
  // 5 steps and 2 French units, 5 > 4 takes 0.2 off the pace; with 3 French units it does not.
  if (CombatSteps(false) > 2 * french) perTurn -= 0.2;
  int left = sequence->TurnsLeft(side());
  if (left < 1) return firstTurn;
  double progress = 0;
  for (int i = 1; i <= left; ++i) {
    progress += perTurn;
    // One turn is one month. For i = 1 and firstTurn = 1 this is 0, the current month; a late
    // start shifts it to 1. From December, one month ahead gives (12 - 1 + 1) % 12 + 1 = 1,
    // January.
    int monthsAhead = i + firstTurn - 2;
    int month = ((sequence->month - 1 + monthsAhead) % 12 + 12) % 12 + 1;
    if (GameSequence::IsWinter(month)) progress -= 0.2;
    // For a remaining distance of 9 at pace 4.0 outside winter, progress runs 4, 8, 12, so i = 3
    // is the first to reach it and an on-time start returns 3.
    if (progress >= distance) return firstTurn + i - 1;
  }
  // The goal is not reached in the turns left, so the answer is one more than the last turn tried.
  return firstTurn + left;
}

// The slowest unit sets the pace of the stack. An empty force yields 99999 rather than 0, so it is
// not taken for a force that cannot move.
int LandForce::MovementAllowance() const {
  if (Count() < 1) return 99999;
  int smallest = 99999;
  for (const auto& unit : UnitsInPlace()) smallest = std::min(smallest, unit->MovementAllowance());
  return smallest;
}

int LandForce::MovementAllowanceRemaining() const {
  if (Count() < 1) return 99999;
  int smallest = 99999;
  for (const auto& unit : UnitsInPlace()) smallest = std::min(smallest, unit->MovementAllowanceRemaining());
  return smallest;
}

void LandForce::ExpandMovementAllowance(int points, bool leaderOnly) {
  for (const auto& unit : GetLandUnits())
    if (!leaderOnly || IsLeader(unit)) unit->ExpandMovementAllowance(points);
}

// Spends the allowance by ending the move of each unit. Leaders can be exempted, which keeps their
// points for use after they leave the stack.
void LandForce::ExpandAllMovementAllowance(bool includingLeaders) {
  for (const auto& unit : GetLandUnits())
    if (includingLeaders || !IsLeader(unit)) unit->EndMove();
}

// Setting both flags also closes the forced march, since MayForcedMarch refuses once
// hasForcedMarch is set, and bars the stack from merging during movement.
void LandForce::EndMove(bool includingLeaders) {
  ExpandAllMovementAllowance(includingLeaders);
  hasMoved = true;
  hasForcedMarch = true;
}

// The flags must be set before DetachLeader, because the leaders' new forces take over this
// stack's state. The leaders' own allowance is left unspent.
void LandForce::EndMoveAndDetachAllLeaders() {
  ExpandAllMovementAllowance(false);
  hasMoved = true;
  hasForcedMarch = true;
  DetachLeader(LeaderName::None);
  // A stack left with its combat units supplied where it stopped feeds the computer's supply from
  // there; one of leaders alone has no nation left to feed.
  if (Count() < 1 || nationType() == NationType::Undefined) return;
  // The move is complete by now, so a standard exception from the supply update is logged and goes
  // no further.
  try {
    auto computer = ComputerMovement::Installed();
    if (computer && computer->IsFullySupplied(*this)) computer->UpdateSupplySources(nationType(), {hexNumber()});
  } catch (const std::exception& error) {
    LogUtil::LogMessage(std::string("EndMoveAndDetachAllLeaders() exception ") + error.what());
  }
}

// Gives each matching leader a force of his own; LeaderName::None matches them all. A leader must
// leave this stack before his new force is built, or he would belong to two forces at once.
void LandForce::DetachLeader(LeaderName leaderName) {
  std::vector<std::shared_ptr<Leader>> leaders = Leaders();
  if (leaders.empty()) return;
  auto self = Self();
  LandForceGroup detached;
  for (const auto& leader : leaders) {
    if (leaderName != LeaderName::None && leader->leaderName != leaderName) continue;
    RemoveLandUnit(leader);
    detached.Add(std::make_shared<LandForce>(LandUnitPtr(leader)));
  }
  // Each new force enters play with this stack's state, flags included.
  detached.Add(self);
  DetachTaskForces(detached);
}

void LandForce::ResetMovementAllowance() {
  for (const auto& unit : GetLandUnits()) unit->ResetMovementAllowance();
  hasMoved = hasForcedMarch = hasMovedBySea = hasMobilized = false;
}

// Takes the best single leader, not the sum: leaders able to move 6 and 8 steps give 8. Without a
// leader the result is 0.
int LandForce::MaximumNumberOfCombatStepsTheForceMayMoveWithALeader() const {
  int largest = 0;
  for (const auto& unit : UnitsInPlace())
    if (const Leader* leader = AsLeader(unit.get())) largest = std::max(largest, leader->MaximumMovableCombatSteps());
  return largest;
}

bool LandForce::MoveStepOver() const { return !MayForcedMarch() && MovementAllowanceRemaining() < 1; }

// A single unit that may not force march holds back the whole stack. After a sea move the scenario
// must grant permission, so without a scenario that case is refused, while its final veto simply
// falls away.
bool LandForce::MayForcedMarch() const {
  if (CombatSteps(false) < 1 || hasForcedMarch) return false;
  auto scenario = GD::scenario();
  if (hasMovedBySea && !(scenario && hooks::Supply(scenario)->MayForceLandMoveAfterNavalMove(*this))) return false;
  for (const auto& unit : UnitsInPlace())
    if (!unit->MayForcedMarch()) return false;
  return !scenario || hooks::Movement(scenario)->ForceMayForcedMarch(*this);
}

// Covers only the general conditions; whose segment it is and how much allowance is left are for
// the callers to test.
bool LandForce::CanMove() const {
  if (GD::ReadOnlyMode()) return false;
  if (!CurrentSegmentIs<MovementSegment>() && !CurrentSegmentIs<SetUpSegment>()) return false;
  if (Count() < 1) return false;
  return !InBesiegedPosition();
}

bool LandForce::MayLandMove(bool allowDetachPossiiblities) const {
  auto segment = CurrentSegment();
  if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == Side::Opposite(side())) return false;
  if (!CanMove()) return false;
  const ::LandUnitGroup& units = UnitsInPlace();
  if (std::none_of(units.begin(), units.end(), [](const LandUnitPtr& u) { return u->MayMoveByItself(); })) return false;
  // When detaching is allowed, one unit able to move by itself is enough, since the others can be
  // left behind.
  if (allowDetachPossiiblities) return true;
  bool carried = std::any_of(units.begin(), units.end(), [](const LandUnitPtr& u) { return !u->MayMoveByItself(); });
  if (carried && !HasLeader()) return false;
  // A leader caps the stack: with a best capacity of 8, a stack of 9 combat steps must shed a step
  // before it may move.
  if (HasLeader() && MaximumNumberOfCombatStepsTheForceMayMoveWithALeader() < CombatSteps(false)) return false;
  return true;
}

bool LandForce::MayMove(bool allowDetachPossiiblities) const {
  auto scenario = GD::scenario();
  auto segment = CurrentSegment();
  // In set-up the side placing the force is accepted at once, ahead of the scenario's veto and the
  // movement conditions. A neutral force answers to the side the scenario names for it.
  if (std::dynamic_pointer_cast<SetUpSegment>(segment)) {
    if (segment->side == side()) return true;
    if (IsNeutral() && scenario && segment->side == hooks::SetUp(scenario)->SideHandlingNeutralSetUp(nationType()))
      return true;
  }
  if ((scenario && !hooks::Movement(scenario)->ForceMayMove(*this)) || !CanMove()) return false;
  if (hasMovedBySea && !(scenario && hooks::Supply(scenario)->MayForceLandMoveAfterNavalMove(*this))) return false;
  // Any destination by sea is enough, even for a stack that could not move by land.
  if (scenario && !hooks::Movement(scenario)->ForceReachHexesByNavalMove(*this).empty()) return true;
  return MayLandMove(allowDetachPossiiblities);
}

// The cell plays no part in the answer. Asking ForceMayMove again matters in set-up, where MayMove
// can return true before it reaches that veto.
bool LandForce::MayMove(const std::shared_ptr<HexCell>&) const {
  auto scenario = GD::scenario();
  return MayMove(false) && (!scenario || hooks::Movement(scenario)->ForceMayMove(*this));
}

bool LandForce::ContainsAUnitWhichCannotMove() const {
  for (const auto& unit : UnitsInPlace())
    if (!unit->IsSupply() && unit->MovementAllowance() == 0) return true;
  return false;
}

// Tests only the right to move, not the destination or the path, which the caller must have chosen
// from valid options. A refusal changes nothing.
bool LandForce::Move(int destinationHexNumber, std::shared_ptr<std::vector<int>> hexPath, bool bySea) {
  if (!MayMove(false)) return false;
  // Both earlier positions must be saved before SetHexNumber, or the hex the force came from would
  // be lost.
  previousHexNumber = hexNumber();
  previousLastKnowHex = lastKnownHex;
  SetHexNumber(destinationHexNumber);
  // A missing path becomes an empty list, so that readers of the replay path find a list after
  // each move.
  replayMoveHexPath = hexPath ? std::move(hexPath) : std::make_shared<std::vector<int>>();
  hasMoved = true;
  if (bySea) hasMovedBySea = true;
  ForceDisplayManager::Synchronize(Self(), true);
  // The scenario is told last, when position, flags and display already show the finished move.
  if (auto scenario = GD::scenario()) hooks::Movement(scenario)->OnForceDidMove(*this);
  return true;
}

bool LandForce::MayOverrun(int hex) const { return landForceGroup().MayOverrun(hex); }

// Costs nothing where the scenario lets the side occupy the city, or at odds of 6 or more; odds of
// 5 cost 1 point.
int LandForce::OverrunCost(int hex) const {
  auto scenario = GD::scenario();
  if (scenario && hooks::Movement(scenario)->MayOccupyCity(side(), hex)) return 0;
  return OddsRatio(hex) < 6 ? 1 : 0;
}

bool LandForce::IsInPlay() const { return GD::GetForce(number) != nullptr; }

std::string LandForce::MovementSoundClipName() const { return LandUnits ? LandUnits->MovementSoundClipName() : ""; }

// Counts combat units that have spent any allowance, one for each unit whatever its strength, over
// the forces in play.
int LandForce::NbMovedSPPerNationExceptExpForce(NationType nationType) {
  int steps = 0;
  for (const auto& force : GD::GetForces(false))
    for (const auto& unit : *force->LandUnits)
      if (unit->IsCombat() && unit->nationType() == nationType && unit->movementAllowanceUsed > 0 &&
          unit->expeditionaryForce == NationType::Undefined)
        ++steps;
  return steps;
}
