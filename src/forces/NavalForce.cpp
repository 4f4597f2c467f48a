// Naval forces: construction and copies, units, identity, steps, battle bookkeeping, places, cargo and the <NF>
// element.
#include "forces/NavalForce.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

// One attribute of <NF>: a blank, the name and the quoted value; `spaced` adds the blank the
// element puts after some values.
std::string Attribute(const char* name, const std::string& value, bool spaced = false) {
  // Only the value is escaped; the name goes in as it stands, so callers pass plain literals.
  // After a spaced value two blanks precede the next attribute, because each attribute also brings
  // its own leading blank.
  return std::string(" ") + name + "=\"" + XmlEscape(value) + "\"" + (spaced ? " " : "");
}

}  // namespace

double NavalForce::RatioValue(NavalRatioType ratio) {
  switch (ratio) {
    case NavalRatioType::R1vs2:
      return 0.5;
    case NavalRatioType::R2vs3:
      // Written with floating-point operands, since 2 / 3 in integers would give 0.
      return 2.0 / 3.0;
    case NavalRatioType::R1vs1:
      return 1.0;
    case NavalRatioType::R3vs2:
      return 1.5;
    case NavalRatioType::R2vs1:
      return 2.0;
    case NavalRatioType::R3vs1:
      return 3.0;
  }
  return 0;
}

NavalForce::NavalForce() { SetDefaultValues(); }

// The defaults come first because they install a fresh empty group, which would replace the one
// passed in. A null group leaves that empty one in place.
NavalForce::NavalForce(std::shared_ptr<::NavalUnitGroup> navalUnits, std::optional<std::string> nickName) {
  SetDefaultValues();
  if (navalUnits) NavalUnits = std::move(navalUnits);
  this->nickName = std::move(nickName);
}

NavalForce::NavalForce(const NavalUnitPtr& navalUnit) {
  SetDefaultValues();
  NavalUnits = std::make_shared<::NavalUnitGroup>(navalUnit);
}

// Puts every setting back to the state of a fleet that is nowhere: hex -1, number -1, no sea area.
// The new group is installed before CleanUpBattleData, which walks the units, so units of a former
// group keep their casualty status. The nick name is not touched.
void NavalForce::SetDefaultValues() {
  SetHexNumber(-1);
  hexBeforePlayerMove = -1;
  NavalUnits = std::make_shared<::NavalUnitGroup>();
  hasMoved = false;
  mayUndoMove = false;
  number = -1;
  lastMoving = false;
  seaAreaName = SeaAreaName::None;
  ResetLossRules();
  CleanUpBattleData();
  hasIntercepted = false;
  hasRunTheBlockade = false;
  hasFailedToRunTheBlockade = false;
  navalInterceptionMode = NavalInterceptionMode::Conditional;
  navalInterceptionMinRatio = NavalRatioType::R1vs1;
  navalInterceptionMaxRatio = NavalRatioType::R2vs1;
  navalInterception_ExtendRatioAgainstWeakTarget = true;
  navalInterceptionPriority = NavalInterceptionPriorityType::Medium;
  attrition = 0;
}

// hexBeforePlayerMove, lastMoving and mayUndoMove are not copied either, so the target keeps its
// own values for them.
void NavalForce::ReplicateForce(const NavalForce& force) {
  SetHexNumber(force.hexNumber());
  hasMoved = force.hasMoved;
  battleNumber = force.battleNumber;
  hasWithdrawn = force.hasWithdrawn;
  nickName = force.nickName;
  navalInterceptionMode = force.navalInterceptionMode;
  navalInterceptionMinRatio = force.navalInterceptionMinRatio;
  navalInterceptionMaxRatio = force.navalInterceptionMaxRatio;
  navalInterception_ExtendRatioAgainstWeakTarget = force.navalInterception_ExtendRatioAgainstWeakTarget;
  navalInterceptionPriority = force.navalInterceptionPriority;
  hasIntercepted = force.hasIntercepted;
  hasRunTheBlockade = force.hasRunTheBlockade;
  hasFailedToRunTheBlockade = force.hasFailedToRunTheBlockade;
  attrition = force.attrition;
}

// The clone begins with the defaults, and whatever ReplicateForce leaves out stays at them: number
// -1, no sea area, an empty group. A copy of a fleet at sea therefore has hex 0 but answers false
// to AtSea() until it is placed with PlaceAtSea.
std::shared_ptr<NavalForce> NavalForce::CloneWithoutNavalUnits() const {
  auto clone = std::make_shared<NavalForce>();
  clone->ReplicateForce(*this);
  return clone;
}

std::shared_ptr<NavalForce> NavalForce::Clone() const {
  auto clone = CloneWithoutNavalUnits();
  // The group is cloned rather than shared, so adding or removing units in the clone leaves this
  // fleet's group alone.
  if (NavalUnits) clone->NavalUnits = NavalUnits->Clone();
  return clone;
}

// Units.

::NavalUnitGroup& NavalForce::Units() {
  // NavalUnits is a public pointer and may have been set to null. The changing methods go through
  // here and get a group in any case, while the const ones test the pointer and answer as for an
  // empty fleet.
  if (!NavalUnits) NavalUnits = std::make_shared<::NavalUnitGroup>();
  return *NavalUnits;
}

std::shared_ptr<::NavalUnitGroup> NavalForce::NavalUnitGroup() const {
  // The group is new but the units in it are the fleet's own: removing one from it leaves the
  // fleet as it was, whereas changing a unit changes the fleet's unit.
  return std::make_shared<::NavalUnitGroup>(GetNavalUnits());
}

std::vector<NavalUnitPtr> NavalForce::GetNavalUnits() const {
  // Returned by value, so a caller can loop over the list while the fleet gains or loses units.
  return NavalUnits ? NavalUnits->ToList() : std::vector<NavalUnitPtr>{};
}

std::vector<NavalUnitPtr> NavalForce::GetAllNavalUnits(const NavalUnit::Predicate& predicate) const {
  std::vector<NavalUnitPtr> units;
  // An empty predicate lets every unit through.
  for (const auto& unit : GetNavalUnits())
    if (!predicate || predicate(unit)) units.push_back(unit);
  return units;
}

std::shared_ptr<::NavalUnitGroup> NavalForce::GetAllNavalUnitsAsGroup(const NavalUnit::Predicate& predicate) const {
  return std::make_shared<::NavalUnitGroup>(GetAllNavalUnits(predicate));
}

NavalUnitPtr NavalForce::operator[](int index) const { return NavalUnits ? (*NavalUnits)[index] : nullptr; }

void NavalForce::AddNavalUnit(const NavalUnitPtr& unit) {
  if (!unit) return;
  // Only a unique unit is looked up first and skipped when already there; any other unit goes
  // straight to the group.
  if (unit->IsUnique() && Units().Contains(unit)) return;
  Units().Add(unit);
}

void NavalForce::AddNavalUnits(const std::vector<NavalUnitPtr>& units) {
  for (const auto& unit : units) AddNavalUnit(unit);
}

void NavalForce::AddNavalUnits(const std::shared_ptr<::NavalUnitGroup>& units) {
  if (units) AddNavalUnits(units->ToList());
}

void NavalForce::AddNavalUnits(const std::vector<std::shared_ptr<::NavalUnitGroup>>& groups) {
  for (const auto& group : groups) AddNavalUnits(group);
}

void NavalForce::RemoveNavalUnit(const NavalUnitPtr& unit) { Units().Remove(unit); }

void NavalForce::RemoveNavalUnits(const std::vector<NavalUnitPtr>& units) {
  for (const auto& unit : units) RemoveNavalUnit(unit);
}

void NavalForce::RemoveNavalUnits(const std::shared_ptr<::NavalUnitGroup>& units) {
  if (units) RemoveNavalUnits(units->ToList());
}

void NavalForce::RemoveNavalUnits(const std::vector<std::shared_ptr<::NavalUnitGroup>>& groups) {
  for (const auto& group : groups) RemoveNavalUnits(group);
}

NavalUnitPtr NavalForce::RandomNavalUnit() const { return NavalUnits ? NavalUnits->GetRandomUnit() : nullptr; }

void NavalForce::RemoveDestroyedUnits() { Units().CleanDestroyedUnits(); }

void NavalForce::ResurrectDestroyedUnits() {
  for (const auto& unit : GetNavalUnits())
    if (unit->isDestroyed()) unit->Resurrect();
}

void NavalForce::RemoveAllUnitsFromTheGame() { Units().RemoveAllUnitsFromTheGame(); }

std::vector<NavalUnitGroupPtr> NavalForce::AllStacks() const {
  return NavalUnits ? NavalUnits->AllStacks() : std::vector<NavalUnitGroupPtr>{};
}

std::vector<NavalUnitGroupPtr> NavalForce::AllStacks(const NavalUnit::Predicate& predicate) const {
  // The stacks are formed from a temporary group of the matching units, so units that fail the
  // predicate neither appear in a stack nor influence one.
  return GetAllNavalUnitsAsGroup(predicate)->AllStacks();
}

std::vector<NavalUnitGroupPtr> NavalForce::AllStacks(const NavalUnit::Predicate& predicate,
                                                     OrganizeForceStackingType stackingType,
                                                     int requiredStepLoss) const {
  return GetAllNavalUnitsAsGroup(predicate)->AllStacks(stackingType, requiredStepLoss);
}

// Identity and display.

SideType NavalForce::GetSide() const {
  // The first unit speaks for the whole fleet. A fleet without units has side None, so code that
  // filters by side passes over it unless it asks for None.
  auto first = (*this)[0];
  return first ? first->GetSide() : SideType::None;
}

std::shared_ptr<Nation> NavalForce::MainNation() const {
  // A default Nation stands in when there is no group, so nationType() has an object to ask.
  return NavalUnits ? NavalUnits->MainNation() : std::make_shared<Nation>();
}

NationType NavalForce::nationType() const { return MainNation()->nationType(); }

std::vector<NationType> NavalForce::NationTypes() const {
  std::vector<NationType> types;
  auto units = GetNavalUnits();
  // The outer loop runs over the enumeration and not over the units, which gives the order and
  // keeps out duplicates: five ships of one nation yield a single entry.
  for (NationType type : EnumValues<NationType>())
    if (std::any_of(units.begin(), units.end(),
                    [type](const NavalUnitPtr& unit) { return unit->nationType() == type; }))
      types.push_back(type);
  return types;
}

std::shared_ptr<Nation> NavalForce::SingleNation() const {
  auto types = NationTypes();
  return types.size() == 1 ? GD::GetNation(types.front()) : nullptr;
}

NavalUnitPtr NavalForce::AdmiralOnCounter() const {
  // The search ends at the first unit that calls itself an admiral. When that unit is not an
  // Admiral object the cast gives null, and later admirals are not tried.
  for (const auto& unit : GetNavalUnits())
    if (unit->IsAdmiral()) return std::dynamic_pointer_cast<Admiral>(unit);
  return nullptr;
}

std::string NavalForce::DisplayedLocation() const {
  if (AtSea()) {
    auto seaArea = SeaArea::GetSeaArea(seaAreaName);
    return seaArea ? seaArea->DisplayedName() : EnumName(seaAreaName);
  }
  auto grid = GD::map();
  return grid ? grid->DisplayedLocation(hexNumber()) : std::to_string(hexNumber());
}

std::shared_ptr<NavalForceGroup> NavalForce::navalForceGroup() const {
  // Works only for a fleet held by a shared_ptr; one on the stack, or still under construction,
  // gets an empty group. The const is cast away because the group takes a pointer to a changeable
  // fleet.
  auto self = std::const_pointer_cast<NavalForce>(weak_from_this().lock());
  return self ? std::make_shared<NavalForceGroup>(self) : std::make_shared<NavalForceGroup>();
}

int NavalForce::Morale() const { return NavalForceGroup::MostCommonMorale(GetNavalUnits()); }

bool NavalForce::InSamePlaceAs(const NavalForce& other) const {
  // Both parts are needed: fleets in two different sea areas share hex 0, and fleets on two
  // different hexes share the area None.
  return seaAreaName == other.seaAreaName && hexNumber() == other.hexNumber();
}

// Steps.

int NavalForce::Steps(NavalUnitType unitType, bool ignoreDestroyed) const {
  auto units = GetNavalUnits();
  return int(std::count_if(units.begin(), units.end(), [unitType, ignoreDestroyed](const NavalUnitPtr& unit) {
    // Sunk ships stay in the count unless ignoreDestroyed is set: with three squadrons, one of
    // them sunk, SquadronSteps() is 3 and NonDestroyedSquadronSteps() is 2.
    return unit->type() == unitType && !(ignoreDestroyed && unit->isDestroyed());
  }));
}

// Battle bookkeeping.

void NavalForce::CleanUpBattleData() {
  // The marks in unitsToCapture are left alone here, since they have to last until the captures
  // are confirmed or chosen anew.
  battleNumber = -1;
  hasWithdrawn = false;
  for (const auto& unit : GetNavalUnits()) unit->ResetCasuatyStatus();
}

void NavalForce::ResetCasuatyStatus() {
  for (const auto& fleet : GD::GetNavalForces(false))
    for (const auto& unit : fleet->GetNavalUnits()) unit->ResetCasuatyStatus();
}

bool NavalForce::HasLossToChoose(bool) const {
  auto units = GetNavalUnits();
  return std::any_of(units.begin(), units.end(), [](const NavalUnitPtr& unit) { return unit->isDestroyed(); });
}

int NavalForce::OddsRatio(int hex) const { return navalForceGroup()->OddsRatio(hex); }

void NavalForce::Surrender() {
  // The loop runs over a copy of the list, so a unit that leaves the fleet while surrendering
  // cannot upset it. CleanUp comes last, when the fate of every unit is settled, and takes an
  // emptied fleet out of play.
  auto units = GetNavalUnits();
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) (*unit)->Surrender();
  CleanUp(true);
}

// Life in play.

bool NavalForce::IsInPlay() const { return GD::GetNavalForce(number) != nullptr; }

// Places and movement points.

bool NavalForce::AtPort() const {
  // The sea is ruled out first because hex 0 is only a marker there and no place to look up a
  // port. Without a map the answer is false.
  if (AtSea()) return false;
  auto grid = GD::map();
  return grid && Port::GetPortAtHex(hexNumber()) && grid->ControllingSide(hexNumber()) == side();
}

void NavalForce::PlaceAtSea(SeaAreaName name) {
  // Area and hex change together: AtSea() looks only at the area, while look-ups by place compare
  // the hex. Setting one alone would make the two disagree.
  seaAreaName = name;
  SetHexNumber(kAtSeaHex);
}

void NavalForce::PlaceAtHex(int hex) {
  // Without clearing the area the fleet would still count as being at sea, whatever its hex.
  seaAreaName = SeaAreaName::None;
  SetHexNumber(hex);
}

int NavalForce::MovementAllowance() const {
  // The slowest unit sets the pace: allowances of 8, 6 and 7 give 6. The large start value
  // survives only when there are no units, so callers cannot read it as real points.
  int allowance = 99999;
  for (const auto& unit : GetNavalUnits()) allowance = std::min(allowance, unit->MovementAllowance());
  return allowance;
}

int NavalForce::MovementAllowanceRemaining() const {
  int remaining = 99999;
  for (const auto& unit : GetNavalUnits()) remaining = std::min(remaining, unit->MovementAllowanceRemaining());
  return remaining;
}

void NavalForce::ExpandMovementAllowance(int points) {
  for (const auto& unit : GetNavalUnits()) unit->ExpandMovementAllowance(points);
}

void NavalForce::ExpandAllMovementAllowance() {
  for (const auto& unit : GetNavalUnits()) unit->EndMove();
}

void NavalForce::ResetMovementAllowance() {
  for (const auto& unit : GetNavalUnits()) unit->ResetMovementAllowance();
  // A new allowance starts with a clean record of the moves, interceptions and blockade runs.
  // lastMoving and hexBeforePlayerMove are not changed here.
  hasMoved = false;
  hasFailedToRunTheBlockade = false;
  hasIntercepted = false;
  hasRunTheBlockade = false;
}

// Fleets by place.

NavalForceGroup NavalForce::NavalForces(SideType side) {
  NavalForceGroup fleets;
  for (int fleetNumber : GD::GetNavalForceNumbers()) {
    auto fleet = GD::GetNavalForce(fleetNumber);
    // The count is tested as well as the side, because an empty fleet reports side None and would
    // otherwise be returned when None is asked for.
    if (fleet && fleet->Count() > 0 && fleet->side() == side) fleets.Add(fleet);
  }
  return fleets;
}

NavalForceGroup NavalForce::NavalForcesInHex(SideType side, int hexNumber, bool adjacentHex) {
  NavalForceGroup fleets;
  std::vector<int> around;
  if (adjacentHex) {
    // Without a map the list stays empty, and a search of the neighbours finds nothing.
    if (auto grid = GD::map()) around = grid->AdjacentLandHexesAsInt(hexNumber);
  }
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet || fleet->side() != side) continue;
    int hex = fleet->hexNumber();
    // The flag replaces the hex by its neighbours instead of adding them: the hex itself is
    // compared only when the flag is off. With hex 0 and no flag, the side's fleets from all sea
    // areas match.
    bool here = adjacentHex ? std::find(around.begin(), around.end(), hex) != around.end() : hex == hexNumber;
    if (here) fleets.Add(fleet);
  }
  return fleets;
}

NavalForceGroup NavalForce::NavalForcesInHex(bool friendly, bool adjacentHex) const {
  // For a fleet at sea this passes hex 0 and can return fleets from other sea areas; InSamePlaceAs
  // tells those apart. With the flag off, the friendly search can also return this fleet itself.
  return NavalForcesInHex(friendly ? side() : Side::Opposite(side()), hexNumber(), adjacentHex);
}

NavalForceGroup NavalForce::NavalForcesInHex(int hexNumber) {
  NavalForceGroup fleets;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->hexNumber() == hexNumber) fleets.Add(fleet);
  return fleets;
}

// Cargo.

std::shared_ptr<LandUnitGroup> NavalForce::Cargo() const {
  return NavalUnits ? NavalUnits->Cargo() : std::make_shared<LandUnitGroup>();
}

bool NavalForce::MayLoad() const {
  // Loading takes at least one movement point, which MayUnload does not ask for.
  if (AtSea() || !segment_rules::CurrentSegmentIs<NavalMovementSegment>() || MovementAllowanceRemaining() < 1)
    return false;
  // Room for a leader is enough for a yes; whether anyone is waiting ashore is not checked here.
  // Only without such room does the answer depend on production.
  if (NavalUnits && NavalUnits->RemainingCargoLeaderCapacity() > 0) return true;
  return MayLoadProduction();
}

bool NavalForce::MayLoadProduction() const {
  if (!AtPort()) return false;
  auto scenario = GD::scenario();
  auto grid = GD::map();
  // The order matters: the reinforcement hooks are asked only once a scenario is known to exist.
  if (!scenario || !grid || !hooks::Reinforcements(scenario)->MayNationLendProductionBySea(nationType())) return false;
  auto owner = grid->OwningNation(hexNumber());
  // Control by the side is not enough: the hex must also belong to the fleet's own main nation, so
  // a port of an ally does not qualify.
  if (!owner || owner->nationType() != nationType() || grid->ControllingSide(hexNumber()) != side()) return false;
  if (hooks::Reinforcements(scenario)->NbProductionPointsNationMayLendBySea(nationType()) <= 0) return false;
  // Transports are matched by colour and not by nation type, so a transport of any nation sharing
  // the English colour will do.
  const ::Color english = GD::GetNation(NationType::EN)->color();
  for (const auto& unit : GetNavalUnits())
    if (unit && unit->type() == NavalUnitType::T && Nation::SameColor(unit->Color(), english)) return true;
  return false;
}

bool NavalForce::MayUnload() const {
  if (!segment_rules::CurrentSegmentIs<NavalMovementSegment>() || AtSea()) return false;
  // One enemy land force on the hex forbids landing, even if friendly forces stand there too.
  for (const auto& force : LandForce::ForcesInHex(hexNumber()))
    if (force && force->side() != side()) return false;
  return CargoLeaderValue() >= 1 || CargoValue() > 0;
}

bool NavalForce::DisplayUnloadActionRatherLoadAction() const {
  // From here on unloading is possible. It is the answer at once when loading is not possible; the
  // tests below only decide when both are.
  if (!MayUnload()) return false;
  if (!MayLoad()) return true;
  // A fleet still on the hex where its move began is offered loading.
  if (hexBeforePlayerMove == hexNumber()) return false;
  LandUnitGroup waiting;
  // Only combat units ashore are weighed; leaders waiting there do not influence the choice.
  for (const auto& force : LandForce::ForcesInHex(side(), hexNumber(), false))
    for (const auto& unit : force->GetLandUnits())
      if (dynamic_cast<const CombatLandUnit*>(unit.get())) waiting.Add(unit);
  // Unloading is offered when the troops ashore would not fill the free room: 3 waiting for 5
  // places gives unload, 5 waiting for 5 places gives load.
  return waiting.CargoValue() < (NavalUnits ? NavalUnits->RemainingCargoCapacity() : 0);
}

void NavalForce::Unload() {
  if (AtSea()) return;
  for (const auto& ship : GetNavalUnits()) {
    if (!ship->HasCargo()) continue;
    for (const auto& unit : ship->cargo->ToList()) UnloadAtHex(unit, hexNumber());
    // The hold is emptied only after all its units have been handled, since the loop reads them
    // from it. Units that UnloadAtHex left in their present force are struck from the cargo as
    // well.
    ship->EmptyCargo();
  }
}

void NavalForce::UnloadAtHex(const std::shared_ptr<LandUnit>& unit, int hex) {
  // A unit found in a land force is already ashore, and adding it again would put it in two
  // forces.
  if (!unit || unit->FindForce()) return;
  auto candidates = LandForce::ForcesInHex(unit->side(), hex, false);
  if (auto target = candidates[0]) {
    target->AddLandUnit(unit);
    return;
  }
  auto ashore = std::make_shared<LandForce>();
  // The unit joins before the force is put in play, so the force does not enter the map empty.
  ashore->AddLandUnit(unit);
  GD::SetNewForceInPlayInHex(ashore, hex);
}

// The <NF> element.

std::string NavalForce::ToXML() const {
  // Flags are written only when set, so a missing attribute means no: a fleet that has not moved
  // has no hm. The fleet's number and its loss rules are not written.
  std::string text = "<NF";
  text += Attribute("s", EnumName(side()), true);
  text += Attribute("h", std::to_string(hexNumber()), true);
  text += Attribute("hbm", std::to_string(hexBeforePlayerMove), true);
  // At sea the h attribute is 0, so the area's name is needed to tell where the fleet is.
  if (AtSea()) text += Attribute("san", EnumName(seaAreaName), true);
  if (nickName && !nickName->empty()) text += Attribute("nm", *nickName, true);
  if (hasMoved) text += Attribute("hm", "YES", true);
  if (lastMoving) text += Attribute("lm", "YES", true);
  // Both 0 and the reset value -1 mean no battle here and leave the attribute out.
  if (battleNumber > 0) text += Attribute("bn", std::to_string(battleNumber), true);
  if (hasWithdrawn) text += Attribute("hw", "YES", true);
  if (hasRunTheBlockade) text += Attribute("hrb", "YES", true);
  if (hasFailedToRunTheBlockade) text += Attribute("hfrb", "YES", true);
  if (hasIntercepted) text += Attribute("hi", "YES", true);
  text += Attribute("nim", EnumName(navalInterceptionMode));
  text += Attribute("niminr", EnumName(navalInterceptionMinRatio));
  text += Attribute("nimaxr", EnumName(navalInterceptionMaxRatio));
  if (navalInterception_ExtendRatioAgainstWeakTarget) text += Attribute("nier", "YES", true);
  text += Attribute("nip", EnumName(navalInterceptionPriority));
  if (attrition > 0) text += Attribute("att", std::to_string(attrition));
  text += ">\n";
  if (NavalUnits) text += NavalUnits->ToXML();
  // The ships a battle marked to be captured, until the losses are confirmed. Ships are written
  // grouped by what tells them apart, so a mark names a ship by the same attributes: ships alike
  // in all of them are alike in the game.
  if (!unitsToCapture.empty()) {
    // Each marked ship gets its own row with a quantity of 1, so two like ships marked give two
    // equal rows, and reading them back marks two ships.
    text += "<Capture>\n";
    for (const auto& ship : unitsToCapture)
      if (ship) text += "<NU " + ship->ToXMLWithoutHeaders() + "q=\"1\" />\n";
    text += "</Capture>\n";
  }
  return text + "</NF>\n";
}
