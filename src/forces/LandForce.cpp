// The land force: state and copies, look-ups, side and nation, units, leaders, counter type, home
// country, adjacency, morale, entrenchment, clean-up and the besieged position.
#include "forces/LandForce.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "forces/LandSearchMemo.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

using segment_rules::CurrentSegmentIs;

// The -1 given without a map fails the test for 1 or more in IsEntrenched, so a force whose
// entrenchmentHex comes from here still reads as not entrenched.
int LandForce::OffMapHex() {
  auto grid = GD::map();
  return grid ? grid->outOfMapMinimalHex : -1;
}

LandForce::LandForce() { SetDefaultValues(); }

// The defaults have to come first: SetDefaultValues creates a new unit group and clears nickName,
// so running it later would throw away both arguments. A null landUnits leaves the empty group
// from the defaults in place.
LandForce::LandForce(std::shared_ptr<::LandUnitGroup> landUnits, std::optional<std::string> name) {
  SetDefaultValues();
  if (landUnits) LandUnits = std::move(landUnits);
  nickName = std::move(name);
}

LandForce::LandForce(const LandUnitPtr& landUnit) {
  SetDefaultValues();
  if (landUnit) LandUnits->Add(landUnit);
}

// Also runs from the constructors, where the virtual SetHexNumber resolves to LandForce's own
// version even while a derived object is being built.
void LandForce::SetDefaultValues() {
  int offMap = OffMapHex();
  previousHexNumber = offMap;
  hexBeforePlayerMove = offMap;
  previousHexBeforePlayerMove = offMap;
  lastKnownHex = 0;
  previousLastKnowHex = 0;
  inCity = false;
  replays.clear();
  // A new list rather than a cleared one, since a replay may hold the old list object and would
  // lose its path with it.
  replayMoveHexPath = std::make_shared<std::vector<int>>();
  firstIntoBattle = false;
  hasAdvancedAfterCombat = false;
  hasAttemptedToJoinBattle = false;
  hasAttemptedAPincerAttack = false;
  hasAttemptedAPincerAttackWithSucess = false;
  entrenchmentHex = offMap;
  ResetSupply();
  outOfsupplyAtTheStartOfTheMovementPhase = false;
  distanceToNearestSupplysourceCache.clear();
  attrition = 0;
  hasForcedMarch = false;
  hasMovedBySea = false;
  objectiveHex = -1;
  hasMobilized = false;
  // Replacing the group leaves the old one untouched for anyone else who still holds it; clearing
  // it would empty it for them too.
  LandUnits = std::make_shared<::LandUnitGroup>();
  demoralizedLevel = 0;
  siegeValue = 0;
  preferredRetreatHex = -1;
  isDummy = false;
  withDrawalOptionsCache.reset();
  willGetDoubleAttrition = false;
  showMovementAllowance = showMovementStatusTop = hideOutOfSupply = showAttackingHex = false;
  showDefendingHex = showEntrenched = showSiegeValue = false;
  // Goes through the setter, so a force that stood elsewhere is reported to GD as having left its
  // hex. This happens before the number is reset below, so GD still sees the force under its old
  // number.
  SetHexNumber(0);
  number = -1;
  nickName.reset();
  battleNumber = -1;
  hasMoved = mayUndoMove = hasWithdrawn = false;
}

void LandForce::ReplicateForce(const LandForce& force) {
  // Uses the setter rather than a plain field write, so that copying onto a force keeps the index
  // of forces by hex in step.
  SetHexNumber(force.hexNumber());
  previousLastKnowHex = force.lastKnownHex;
  hasMoved = force.hasMoved;
  hasMovedBySea = force.hasMovedBySea;
  hasForcedMarch = force.hasForcedMarch;
  previousHexNumber = force.previousHexNumber;
  hexBeforePlayerMove = force.hexBeforePlayerMove;
  previousHexBeforePlayerMove = force.previousHexBeforePlayerMove;
  // The move path stays one list with the source's replay.
  replayMoveHexPath = force.replayMoveHexPath;
  inCity = force.inCity;
  // Each copy gets lists of its own, so that a later append to one path leaves the other alone.
  supplyPath = force.supplyPath;
  battleNumber = force.battleNumber;
  firstIntoBattle = force.firstIntoBattle;
  hasWithdrawn = force.hasWithdrawn;
  hasAdvancedAfterCombat = force.hasAdvancedAfterCombat;
  hasAttemptedToJoinBattle = force.hasAttemptedToJoinBattle;
  hasAttemptedAPincerAttack = force.hasAttemptedAPincerAttack;
  hasAttemptedAPincerAttackWithSucess = force.hasAttemptedAPincerAttackWithSucess;
  entrenchmentHex = force.entrenchmentHex;
  demoralizedLevel = force.demoralizedLevel;
  siegeValue = force.siegeValue;
  nickName = force.nickName;
  outOfsupplyAtTheStartOfTheMovementPhase = force.outOfsupplyAtTheStartOfTheMovementPhase;
  objectiveHex = force.objectiveHex;
  willGetDoubleAttrition = force.willGetDoubleAttrition;
  hasMobilized = force.hasMobilized;
}

std::shared_ptr<LandForce> LandForce::CloneWithoutLandUnits() const {
  auto clone = std::make_shared<LandForce>();
  clone->ReplicateForce(*this);
  return clone;
}

// When the source has no unit group, the clone keeps the empty one its constructor made, so a
// clone starts with a group either way.
std::shared_ptr<LandForce> LandForce::Clone() const {
  auto clone = CloneWithoutLandUnits();
  if (LandUnits) clone->LandUnits = LandUnits->Clone();
  return clone;
}

// The old hex is read before the base class overwrites it, and GD is told only afterwards, so it
// finds the new hex on the force and receives the old one as an argument. Writing the same hex
// again reports nothing.
void LandForce::SetHexNumber(int value) {
  int old = hexNumber();
  Force::SetHexNumber(value);
  if (old != value) GD::OnForceHexChanged(*this, old);
}

// The three tables describe the same traces, keyed by nation, and go together: clearing the paths
// alone would leave an order or a limited-source mark behind for a path that no longer exists.
void LandForce::ResetSupply() {
  supplyPath.clear();
  supplyOrder.clear();
  useLimitedsupplySource.clear();
}

void LandForce::CleanUpBattleData() {
  hasWithdrawn = firstIntoBattle = hasAdvancedAfterCombat = false;
  hasAttemptedToJoinBattle = hasAttemptedAPincerAttack = hasAttemptedAPincerAttackWithSucess = false;
  // The same-battle test in ConfirmedSupplyDepotOn needs a battle number of at least 1, so a force
  // reset to -1 is not matched with another uncommitted one.
  battleNumber = -1;
}

void LandForce::GlobalClearCache() {
  for (const auto& force : GD::GetForces(false)) force->ClearCache();
}

// No unit count is needed here: a force without units has side None, so a question about a real
// side passes it over. A number that no longer resolves to a force is skipped.
LandForceGroup LandForce::Forces(SideType side) {
  LandForceGroup forces;
  for (int number : GD::GetForceNumbers())
    if (auto force = GD::GetForce(number); force && force->side() == side) forces.Add(force);
  return forces;
}

LandForceGroup LandForce::ForcesInHex(int hexNumber) {
  LandForceGroup forces;
  for (const auto& force : GD::RegisteredForcesAtHex(hexNumber))
    if (force->Count() > 0) forces.Add(force);
  return forces;
}

// The two branches differ in how they search: the hex itself is read from the registry's list for
// that hex, while the surroundings need a pass over the forces in play, each tested for standing
// on one of the neighbouring hexes.
LandForceGroup LandForce::ForcesInHex(SideType side, int hexNumber, bool adjacentHex) {
  LandForceGroup forces;
  if (!adjacentHex) {
    for (const auto& force : GD::RegisteredForcesAtHex(hexNumber))
      if (force->Count() > 0 && force->side() == side) forces.Add(force);
    return forces;
  }
  // Around the hex, in registry order like every list of forces in play.
  auto grid = GD::map();
  // Without a map the set of hexes stays empty, and so does the answer.
  const HexesAround hexes = grid ? grid->AdjacentLandHexNumbers(hexNumber) : HexesAround{};
  for (const auto& force : GD::GetForces(false))
    if (force->side() == side && hexes.Contains(force->hexNumber())) forces.Add(force);
  return forces;
}

// With friendly set and adjacentHex false, the answer includes this force itself when it is
// registered on its hex and holds units. Callers that want only its companions have to leave it
// out.
LandForceGroup LandForce::ForcesInHex(bool friendly, bool adjacentHex) const {
  SideType wanted = friendly ? side() : Side::Opposite(side());
  return ForcesInHex(wanted, hexNumber(), adjacentHex);
}

LandUnitPtr LandForce::operator[](int index) const { return LandUnits ? (*LandUnits)[index] : nullptr; }

SideType LandForce::GetSide() const {
  // Count() gives 0 for a missing unit group, so this one test also protects the dereference
  // below.
  if (Count() < 1) return SideType::None;
  return LandUnits->Facts().side;
}

// The shared empty group lets a force without a unit group get the same answer as one whose group
// is empty, with no separate rule for it here.
std::shared_ptr<Nation> LandForce::MainNation() const {
  static const ::LandUnitGroup kNoUnits;
  return (LandUnits ? *LandUnits : kNoUnits).MainNation();
}

// The count is tested first so that an empty force never gets as far as dereferencing its main
// nation.
NationType LandForce::nationType() const { return Count() < 1 ? NationType::Undefined : MainNation()->nationType(); }

NationType LandForce::ExpeditionaryForce() const {
  return LandUnits ? LandUnits->ExpeditionaryForce() : NationType::Undefined;
}

void LandForce::RemoveExpeditionaryForce() {
  if (LandUnits) LandUnits->RemoveExpeditionaryForce();
}

std::vector<NationType> LandForce::CombatStepsNationTypes() const {
  if (!LandUnits) return {};
  return LandUnits->Facts().combatNationTypes;
}

std::shared_ptr<Nation> LandForce::SingleNation() const {
  if (!LandUnits) return nullptr;
  // Exactly one entry is needed: an empty list, as for a force without combat units, gives null
  // just as a list of two nations does.
  const std::vector<NationType>& types = LandUnits->Facts().combatNationTypes;
  return types.size() == 1 ? GD::GetNation(types.front()) : nullptr;
}

// In a const method weak_from_this yields a pointer to const, hence the cast. The fallback uses
// the aliasing constructor with an empty owner: the pointer is not null but keeps nothing alive,
// so it must not be kept longer than the force itself.
std::shared_ptr<LandForce> LandForce::Self() const {
  if (auto owned = std::const_pointer_cast<LandForce>(weak_from_this().lock())) return owned;
  // A force that no shared pointer holds (a value in a test or a temporary) is referred to
  // without being owned.
  return std::shared_ptr<LandForce>(std::shared_ptr<LandForce>(), const_cast<LandForce*>(this));
}

LandForceGroup LandForce::landForceGroup() const {
  LandForceGroup group;
  group.Add(Self());
  return group;
}

// A force's own answers are those of the group of it alone, counted on its units directly.
std::vector<::Color> LandForce::MainColors() const {
  const std::vector<::Color>& nationColors = Nation::NationsColors();
  if (!LandUnits) return nationColors.empty() ? nationColors : std::vector<::Color>{nationColors.front()};
  const ::LandUnitGroup& units = *LandUnits;
  // The first measure is combat steps per colour, those marked destroyed included, so marking a
  // proposed loss does not change the force's main colours.
  auto result = LandForceGroup::ColorsWithMost(
      nationColors, [&units](const ::Color& color) { return units.CombatSteps(color, false); });
  if (!result.empty()) return result;
  // Reached when no colour stands out by combat steps, as with leaders alone: now the units of
  // each colour are counted. If that names none either, the first nation colour is used, so the
  // result is empty only when there are no nation colours at all.
  result = LandForceGroup::ColorsWithMost(nationColors,
                                          [&units](const ::Color& color) { return units.UnitsOfColor(color); });
  if (result.empty() && !nationColors.empty()) result = {nationColors.front()};
  return result;
}

std::vector<::Color> LandForce::CombatStepsColors() const {
  return LandUnits ? LandUnits->CombatStepsColors() : std::vector<::Color>();
}

// MainColors is evaluated once, before the first unit is added, so the added infantry cannot
// change which colours are walked.
void LandForce::FillWithSingleColoredSP() {
  for (const ::Color& color : MainColors()) {
    if (LandUnits && LandUnits->CombatSteps(color) > 0) continue;
    NationType major = Nation::MajorNationTypeFromColor(color);
    AddLandUnit(LandUnit::BuildLandUnit(major, LandUnitType::I));
  }
}

void LandForce::EnsureUnits() {
  if (!LandUnits) LandUnits = std::make_shared<::LandUnitGroup>();
}

std::vector<LandUnitPtr> LandForce::GetLandUnits() const {
  return LandUnits ? LandUnits->ToList() : std::vector<LandUnitPtr>();
}

// The reference leads straight into LandUnits, so it must not be held across a change or
// replacement of the group. Walks that may change units, such as Surrender, take the list from
// GetLandUnits instead.
const ::LandUnitGroup& LandForce::UnitsInPlace() const {
  static const ::LandUnitGroup none;
  return LandUnits ? *LandUnits : none;
}

std::vector<LandUnitPtr> LandForce::GetAllLandUnits(const ::LandUnitGroup::Predicate& predicate) const {
  std::vector<LandUnitPtr> units;
  for (const auto& unit : UnitsInPlace())
    if (predicate(unit)) units.push_back(unit);
  return units;
}

// A force without a group answers with a new empty group rather than null, because AllStacks and
// RandomLandUnit dereference the result at once.
std::shared_ptr<::LandUnitGroup> LandForce::GetAllLandUnitsAsGroup(const ::LandUnitGroup::Predicate& predicate) const {
  return LandUnits ? LandUnits->GetAll(predicate) : std::make_shared<::LandUnitGroup>();
}

std::vector<LandUnitGroupPtr> LandForce::AllStacks() const {
  return LandUnits ? LandUnits->AllStacks() : std::vector<LandUnitGroupPtr>();
}

std::vector<LandUnitGroupPtr> LandForce::AllStacks(const ::LandUnitGroup::Predicate& predicate) const {
  return GetAllLandUnitsAsGroup(predicate)->AllStacks();
}

void LandForce::AddLandUnit(const LandUnitPtr& unit) {
  EnsureUnits();
  // Only unique units are checked for being held already; an ordinary unit given twice is passed
  // to the group twice.
  if (!unit || (unit->IsUnique() && LandUnits->Contains(unit))) return;
  LandUnits->Add(unit);
}

// Passes the list straight to the group, without the test for unique units that AddLandUnit makes.
void LandForce::AddLandUnits(const std::vector<LandUnitPtr>& units) {
  EnsureUnits();
  LandUnits->Add(units);
}

void LandForce::AddLandUnits(const LandUnitGroupPtr& units) {
  EnsureUnits();
  LandUnits->Add(units);
}

void LandForce::AddLandUnits(const std::vector<LandUnitGroupPtr>& groups) {
  for (const auto& group : groups) AddLandUnits(group);
}

void LandForce::RemoveLandUnit(const LandUnitPtr& unit) {
  EnsureUnits();
  LandUnits->Remove(unit);
}

void LandForce::RemoveLandUnits(const std::vector<LandUnitPtr>& units) {
  for (const auto& unit : units) RemoveLandUnit(unit);
}

void LandForce::RemoveLandUnits(const LandUnitGroupPtr& units) {
  if (units) RemoveLandUnits(units->ToList());
}

void LandForce::RemoveLandUnits(const ::LandUnitGroup::Predicate& predicate) {
  EnsureUnits();
  LandUnits->Remove(predicate);
}

void LandForce::RemoveAllLandUnits() {
  EnsureUnits();
  LandUnits->Clear();
}

// Removal comes before the addition. Were this force its own target, a unique unit added first
// would be refused as already held and then removed, and so lost. Whether the unit was held here
// is not checked: the target receives it either way.
void LandForce::TransferLandUnit(const LandUnitPtr& unit, const std::shared_ptr<LandForce>& targetForce) {
  if (!unit || !targetForce) return;
  RemoveLandUnit(unit);
  targetForce->AddLandUnit(unit);
}

// The group should be a separate object from this force's own LandUnits: removal takes its units
// out of LandUnits one by one, so the very same object would be empty by the time it is added to
// the target.
void LandForce::TransferLandUnits(const LandUnitGroupPtr& group, const std::shared_ptr<LandForce>& targetForce) {
  if (!group || !targetForce) return;
  RemoveLandUnits(group);
  targetForce->AddLandUnits(group);
}

LandUnitPtr LandForce::RandomLandUnit() const { return LandUnits ? LandUnits->GetRandomUnit() : nullptr; }

LandUnitPtr LandForce::RandomLandUnit(const ::LandUnitGroup::Predicate& predicate) const {
  return GetAllLandUnitsAsGroup(predicate)->GetRandomUnit();
}

void LandForce::RemoveDestroyedUnits() {
  EnsureUnits();
  LandUnits->CleanDestroyedUnits();
}

void LandForce::ResurrectDestroyedUnits() {
  for (const auto& unit : GetLandUnits())
    if (unit->isDestroyed()) unit->Resurrect();
}

void LandForce::RemoveAllUnitsFromTheGame() {
  EnsureUnits();
  LandUnits->RemoveAllUnitsFromTheGame();
}

void LandForce::Surrender() {
  // The walk runs over a list of its own, which stays valid if a unit's surrender changes the
  // force's group.
  std::vector<LandUnitPtr> units = GetLandUnits();
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) (*unit)->Surrender();
}

void LandForce::Disband() {
  EnsureUnits();
  LandUnits->DestroyAllUnits(LandUnitLossCause::Disband);
}

// Each infantry unit counts as one step. With three infantry units, one of them marked destroyed,
// the answer is 2 when ignoreDestroyed is set and 3 when it is not.
int LandForce::InfantrySteps(bool ignoreDestroyed) const {
  int steps = 0;
  for (const auto& unit : UnitsInPlace())
    if (unit->IsInfantry() && !(ignoreDestroyed && unit->isDestroyed())) ++steps;
  return steps;
}

int LandForce::CombatSteps(LandUnitType unitType, bool ignoreDestroyed) const {
  int steps = 0;
  for (const auto& unit : UnitsInPlace())
    if (unit->type() == unitType && !(ignoreDestroyed && unit->isDestroyed())) ++steps;
  return steps;
}

std::shared_ptr<::LandUnitGroup> LandForce::DestroyedUnits() const {
  return GetAllLandUnitsAsGroup([](const LandUnitPtr& unit) { return unit->isDestroyed(); });
}

bool LandForce::HasLeader() const {
  for (const auto& unit : UnitsInPlace())
    if (AsLeader(unit.get())) return true;
  return false;
}

bool LandForce::HasLeader(LeaderName name) const {
  for (const auto& unit : UnitsInPlace())
    if (const Leader* leader = AsLeader(unit.get()); leader && leader->leaderName == name) return true;
  return false;
}

int LandForce::LeaderCount() const {
  int count = 0;
  for (const auto& unit : UnitsInPlace())
    if (AsLeader(unit.get())) ++count;
  return count;
}

std::vector<std::shared_ptr<Leader>> LandForce::Leaders() const {
  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& unit : UnitsInPlace())
    if (auto leader = AsLeader(unit)) leaders.push_back(leader);
  return leaders;
}

std::shared_ptr<Leader> LandForce::BestLeader() const { return LandUnits ? LandUnits->BestLeader() : nullptr; }

// Picks in one pass over the leaders in unit order. Leaders outside the main colours are passed
// over, even a prevailing one, so the result can be null for a force that does have leaders.
std::shared_ptr<Leader> LandForce::BattleLeader() const {
  std::vector<::Color> colors = MainColors();
  LeaderName prevailing = LeaderName::None;
  // Without a committed battle or a scenario the prevailing name stays None, and leadership alone
  // decides.
  if (auto battle = CommittedBattle())
    if (auto scenario = GD::scenario()) prevailing = hooks::Battles(scenario)->PrevailingLeaderInBattle(*battle);
  std::shared_ptr<Leader> best;
  for (const auto& leader : Leaders()) {
    bool ofMainColor = colors.empty() || std::any_of(colors.begin(), colors.end(), [&leader](const ::Color& color) {
                         return Nation::SameColor(leader->color(), color);
                       });
    if (!ofMainColor) continue;
    // Returns at once, whatever the leadership of the leaders already seen.
    if (prevailing != LeaderName::None && leader->leaderName == prevailing) return leader;
    // The strict comparison keeps the earlier leader on a tie: with leaderships 1, 2 and 2 the
    // second leader is chosen.
    if (!best || leader->LeaderShip() > best->LeaderShip()) best = leader;
  }
  return best;
}

// While battles are being joined the counter shows the best leader directly. In other segments
// BattleLeader comes first, and BestLeader steps in when no leader is of a main colour.
std::shared_ptr<Leader> LandForce::LeaderOnCounter() const {
  if (CurrentSegmentIs<JoinBattleSegment>()) return BestLeader();
  auto leader = BattleLeader();
  return leader ? leader : BestLeader();
}

int LandForce::LeaderSPCapacity() const {
  int capacity = 0;
  for (const auto& leader : Leaders()) capacity += leader->MaximumMovableCombatSteps();
  return capacity;
}

// Each combat unit that cannot move by itself uses one point of the leaders' capacity. Leaders
// able to move 6 steps with 4 such units leave room for 2; with 8 such units the answer is 0, not
// -2.
int LandForce::RemainingLeaderSPCapacity() const {
  int carried = 0;
  for (const auto& unit : UnitsInPlace())
    if (unit->IsCombat() && !unit->MayMoveByItself()) ++carried;
  return std::max(0, LeaderSPCapacity() - carried);
}

// Counts the units by kind, then tests the counts in a fixed order. Each unit falls under the
// first kind that matches, and the later tests rely on what the earlier ones have ruled out, so
// the tests cannot be reordered freely.
ForceType LandForce::GetForceType() const {
  int leaders = 0, cavalry = 0, infantry = 0, supply = 0, tokens = 0, production = 0;
  auto cavalryUnits = std::make_shared<::LandUnitGroup>();
  auto infantryUnits = std::make_shared<::LandUnitGroup>();
  for (const auto& unit : UnitsInPlace()) {
    if (IsLeader(unit)) {
      ++leaders;
    } else if (unit->IsCavalry()) {
      ++cavalry;
      cavalryUnits->Add(unit);
    } else if (unit->IsInfantry()) {
      ++infantry;
      infantryUnits->Add(unit);
    } else if (unit->IsSupply()) {
      ++supply;
    } else if (unit->IsToken()) {
      ++tokens;
    } else if (unit->IsProductionPoint()) {
      ++production;
    }
  }
  // One leader settles the type, whatever else the force holds.
  if (leaders >= 1) return ForceType::Leader;
  // Production points do not stand in the way here, but a single cavalry, infantry or token unit
  // does; the supply units then no longer influence the type.
  if (supply >= 1 && cavalry + infantry + tokens == 0) return ForceType::SingleSupply;
  if (infantry >= 1 && (cavalry >= 1 || tokens >= 1)) return ForceType::Mixed;
  if (infantry == 0 && tokens >= 1) return cavalry >= 1 ? ForceType::Mixed : ForceType::Token;
  // Production points count only when no cavalry or infantry is present; beside one infantry unit
  // they are ignored.
  if (cavalry + infantry == 0 && production >= 1) return ForceType::Token;
  // Mixed forces and tokens have been dealt with above, so only cavalry can be left here among the
  // fighting kinds. Stacks are counted, not units: three cavalry units in one stack are
  // SingleCavalry, while two stacks make Cavalry.
  if (cavalry >= 1) return cavalryUnits->AllStacks().size() >= 2 ? ForceType::Cavalry : ForceType::SingleCavalry;
  if (infantry >= 1) return infantryUnits->AllStacks().size() >= 2 ? ForceType::Infantry : ForceType::SingleInfantry;
  // Also the answer for a force whose units match none of the kinds counted above.
  return ForceType::Empty;
}

// Only combat units are asked, so a force of leaders alone, or one without units, answers true.
bool LandForce::AreAllStepsInInHomeCountry() const {
  for (const auto& unit : UnitsInPlace())
    if (unit->IsCombat() && !unit->nation()->ContainsHex(hexNumber())) return false;
  return true;
}

// Unlike AreAllStepsInInHomeCountry this asks units of every kind, leaders included, but only
// those that may not leave home. With no such unit the answer is true.
bool LandForce::AreUnitsWhichCannotLeaveThierNationInInHomeCountry(int hex) const {
  int where = hex < 1 ? hexNumber() : hex;
  for (const auto& unit : UnitsInPlace())
    if (!unit->MayLeaveHomeCountry() && !unit->nation()->ContainsHex(where)) return false;
  return true;
}

namespace {

// The neighbours of hexNumber that the force may enter from there, in slot order, each as
// make(cell) gives it; they are asked from the last slot to the first.
int HexNumberOf(const std::shared_ptr<HexCell>& cell) { return cell->hexNumber; }

// Kept is the container to fill: by default a vector of whatever make returns, or HexesAround when
// the caller names it to avoid an allocation.
template <class Make, class Kept = std::vector<std::invoke_result_t<Make, std::shared_ptr<HexCell>>>>
Kept EnterableNeighbours(const LandForce& force, int standingHex, int hexNumber, bool supplyCheck, bool ignoreBorders,
                         LandSearchMemo& memo, Make make) {
  Kept kept;
  const auto& grid = memo.Map();
  auto cell = grid ? grid->HexWithNumber(hexNumber) : nullptr;
  // The all-sea test compares the hex the force stands on with the hex being expanded, so an
  // expanded hex across water from the force yields nothing at all.
  if (!cell || grid->IsHexConnection(standingHex, hexNumber, HexSideType::AllSea)) return kept;
  // Compiled only for containers that have reserve, which lets the same body fill a vector or a
  // HexesAround.
  if constexpr (requires { kept.reserve(std::size_t()); }) kept.reserve(std::size_t(cell->neighborCount()));
  for (int i = cell->neighborCount() - 1; i >= 0; --i) {
    // A slot may be null, and is tested before its hex number is read.
    auto slot = cell->GetNeighbor(i);
    if (slot && force.MayMoveIntoHex(hexNumber, slot->hexNumber, supplyCheck, ignoreBorders, memo))
      kept.push_back(make(slot));
  }
  // The walk collected the cells backwards: if slots 0, 2 and 5 may be entered they were stored as
  // 5, 2, 0 and are turned round here. In a HexesAround only the first count entries are filled,
  // so the reversal stops there; going further would bring unused entries to the front.
  if constexpr (std::is_same_v<Kept, HexesAround>)
    std::reverse(kept.hexes.begin(), kept.hexes.begin() + kept.count);
  else
    std::reverse(kept.begin(), kept.end());
  return kept;
}

}  // namespace

HexCellGroup LandForce::AdjacentLandHexes(int hexNumber, bool supplyCheck, bool ignoreBorders) const {
  // This memo lasts for a single call, so nothing read here carries over to a question asked after
  // forces have moved. A search that expands many hexes passes its own memo to the overload below.
  LandSearchMemo memo;
  return AdjacentLandHexes(this->hexNumber(), hexNumber, supplyCheck, ignoreBorders, memo);
}

HexCellGroup LandForce::AdjacentLandHexes(int standingHex, int hexNumber, bool supplyCheck, bool ignoreBorders,
                                          LandSearchMemo& memo) const {
  return HexCellGroup(EnterableNeighbours(*this, standingHex, hexNumber, supplyCheck, ignoreBorders, memo,
                                          [](const std::shared_ptr<HexCell>& cell) { return cell; }));
}

std::vector<int> LandForce::AdjacentLandHexesAsInt(int hexNumber, bool supplyCheck, bool ignoreBorders) const {
  LandSearchMemo memo;
  return AdjacentLandHexesAsInt(this->hexNumber(), hexNumber, supplyCheck, ignoreBorders, memo);
}

HexesAround LandForce::EnterableLandHexes(int hexNumber, bool supplyCheck, bool ignoreBorders) const {
  LandSearchMemo memo;
  // Kept can only be named after Make has been spelled out, which is why a named function is
  // passed here instead of a lambda as in the other callers.
  return EnterableNeighbours<decltype(&HexNumberOf), HexesAround>(*this, this->hexNumber(), hexNumber, supplyCheck,
                                                                  ignoreBorders, memo, &HexNumberOf);
}

std::vector<int> LandForce::AdjacentLandHexesAsInt(bool supplyCheck, bool ignoreBorders) const {
  return AdjacentLandHexesAsInt(hexNumber(), supplyCheck, ignoreBorders);
}

std::vector<int> LandForce::AdjacentLandHexesAsInt(int standingHex, int hexNumber, bool supplyCheck, bool ignoreBorders,
                                                   LandSearchMemo& memo) const {
  return EnterableNeighbours(*this, standingHex, hexNumber, supplyCheck, ignoreBorders, memo,
                             [](const std::shared_ptr<HexCell>& cell) { return cell->hexNumber; });
}

// A force at level 2 demoralized by 2 more ends at 3, not 4.
void LandForce::Demoralize(int level) { demoralizedLevel = std::min(3, demoralizedLevel + level); }

// The scenario may forbid it, the hex must lie on the map, and major cities and capitals are ruled
// out before any steps are counted. Without a scenario nothing forbids it.
void LandForce::BuildEntrenchment() {
  auto scenario = GD::scenario();
  if (scenario && !hooks::Movement(scenario)->MayForceEntrench(*this)) return;
  auto grid = GD::map();
  if (!grid || !grid->HexWithNumber(hexNumber()) || !grid->IsHexOnMap(hexNumber())) {
    LogUtil::LogMessage("Build entranchment error " + std::to_string(hexNumber()));
    return;
  }
  if (grid->HexHasTerrain(hexNumber(), TerrainType::MajorCity) ||
      grid->HexHasTerrain(hexNumber(), TerrainType::Capital))
    return;
  LandForceGroup stayed;
  // Other forces of the side on the hex help to reach the number, provided they began the player's
  // move there and did not come by sea.
  for (const auto& force : ForcesInHex(side(), hexNumber(), false))
    if (force->hexBeforePlayerMove == force->hexNumber() && !force->hasMovedBySea) stayed.Add(force);
  // Steps marked destroyed count as well. Two forces that stayed with 2 and 1 steps make 3, which
  // is enough. Only this force's mark is set; its companions need a call of their own.
  if (stayed.CombatSteps(false) > 2) entrenchmentHex = hexNumber();
}

void LandForce::Disentrench() { entrenchmentHex = OffMapHex(); }

void LandForce::CheckEntrenchment() {
  // A mark below 1 is rewritten too, so that every cleared mark ends up with the same off-map
  // value.
  if (entrenchmentHex < 1 || entrenchmentHex != hexNumber()) entrenchmentHex = OffMapHex();
}

// An attrition of 2.5 costs 2 whole steps here; the remaining half is left to cavalryAttrition.
int LandForce::attritionLoss() const { return int(std::floor(attrition)); }

bool LandForce::cavalryAttrition() const {
  // Rounding up and down differ only when there is a fraction: 2.5 gives 3 and 2, so a cavalry
  // step is due if the force has cavalry, while 2.0 gives 2 twice and none is due.
  return std::ceil(attrition) > std::floor(attrition) && CavalrySteps(false) > 0;
}

void LandForce::GlobalCleanUp() {
  LandForceGroup forces = GD::GetForces(false);
  // CleanUp can take a force out of play, so the walk goes from last to first: a removal then does
  // not shift the forces still to be visited.
  for (int i = forces.Count() - 1; i >= 0; --i) forces[i]->CleanUp(true);
}

// A force neither in its city nor under siege is ruled out before the hex is searched.
bool LandForce::InBesiegedPosition() const {
  if (!inCity && siegeValue == 0) return false;
  int outsideCombatUnits = 0;
  for (const auto& enemy : ForcesInHex(hexNumber()))
    if (enemy.get() != this && enemy->side() != side() && !enemy->inCity)
      outsideCombatUnits += enemy->CombatSteps(false);
  return outsideCombatUnits > 0;
}

int LandForce::OddsRatio(int hex) const { return landForceGroup().OddsRatio(hex); }
