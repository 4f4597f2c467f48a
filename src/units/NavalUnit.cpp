// Naval units: damage, morale and sort keys, cargo, capture, production, likeness, searches and the <NU> element.
#include "units/NavalUnit.h"

#include <algorithm>
#include <typeinfo>

#include "infra/DiceUtil.h"
#include "infra/XmlText.h"
#include "scenario/BattleHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"

namespace {

// False when no game sequence exists, so the milder figures then apply: 4 movement points and a
// transport capacity of 10.
bool IsWinter() {
  auto sequence = GD::GameSequence();
  return sequence && sequence->IsWinter();
}

// The nation is tested first, so the scenario is asked only for SP and Pt. A yes raises the repair
// cost from 1 to 6 and multiplies the production cost by 6.
bool SpecialProductionRules(NationType nationType) {
  if (nationType != NationType::SP && nationType != NationType::Pt) return false;
  auto scenario = GD::scenario();
  return scenario && hooks::Reinforcements(scenario)->FollowSpecialProductionRules(nationType);
}

// The closing blank lets callers join attributes without separators. Only the value is escaped, so
// the name must already be valid XML.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
}

}  // namespace

NavalUnit::NavalUnit(NavalUnitType type, std::string className) : type_(type), className_(std::move(className)) {
  SetDefaultValues();
}

void NavalUnit::SetDefaultValues() {
  _NationType = NationType::FR;
  // The name starts as the class name, so className_ has to be initialised before the constructor
  // body calls this method.
  _Name = className_;
  moved = false;
  displayOrder = 0;
  movementAllowanceUsed = 0;
  damageStatus = NavalUnitDamageStatus::None;
  damageStatusBeforeCasualty = NavalUnitDamageStatus::None;
  isDummy = false;
  // Each unit gets a group of its own; a shared one would make loading one ship load another.
  cargo = std::make_shared<LandUnitGroup>();
  foreignWarType = ForeignWarType::None;
  buildStatus = NavalUnitBuildStatus::NotStarted;
}

// Lets const methods such as Group() hand out a mutable pointer. While a constructor runs no
// shared pointer owns the object yet, so the answer is null there.
NavalUnitPtr NavalUnit::Self() const {
  auto self = weak_from_this().lock();
  return std::const_pointer_cast<NavalUnit>(self);
}

// Damage.

void NavalUnit::ClearDamage() {
  damageStatus = NavalUnitDamageStatus::None;
  damageStatusBeforeCasualty = NavalUnitDamageStatus::None;
}

// A sunk ship stays sunk on further hits. The status before the casualty is left alone, so
// MoraleBeforeCasualty() still answers for the state before the hit.
void NavalUnit::Damage() {
  if (damageStatus == NavalUnitDamageStatus::None)
    damageStatus = NavalUnitDamageStatus::Damaged;
  else if (damageStatus == NavalUnitDamageStatus::Damaged)
    damageStatus = NavalUnitDamageStatus::Sunk;
}

void NavalUnit::Repair() {
  if (damageStatus == NavalUnitDamageStatus::Damaged) ClearDamage();
}

int NavalUnit::RepairCost() const { return SpecialProductionRules(_NationType) ? 6 : 1; }

void NavalUnit::DestroyWithoutRecordingLoss(bool state) {
  // False gives an intact ship whatever the status was, so a damaged ship comes back whole too.
  damageStatus = state ? NavalUnitDamageStatus::Sunk : NavalUnitDamageStatus::None;
}

// Place and identity.

bool NavalUnit::IsAdmiral() const { return dynamic_cast<const Admiral*>(this) || type_ == NavalUnitType::Admiral; }

// Morale and the sort keys.

int NavalUnit::BaseMorale() const {
  switch (_NationType) {
    case NationType::EN:
      return 3;
    case NationType::FR:
    case NationType::De:
    case NationType::Pt:
      return 2;
    default:
      return 1;
  }
}

// Only the Damaged status costs a point: a sunk ship keeps its base morale, and a damaged one of
// base morale 1 falls to 0.
int NavalUnit::Morale() const { return BaseMorale() - (isDamaged() ? 1 : 0); }

int NavalUnit::MoraleBeforeCasualty() const {
  return BaseMorale() - (damageStatusBeforeCasualty == NavalUnitDamageStatus::Damaged ? 1 : 0);
}

// Base morale outweighs all the other terms together. A damaged EN squadron, with EN a major
// nation, gives 3000 + 500 + 10 - 200 = 3310; the lowest value at morale 2 is 1800, still above
// the highest at morale 1, 1510.
int NavalUnit::LossValue() const {
  int value = BaseMorale() * 1000;
  if (type_ == NavalUnitType::S) value += 500;
  auto own = nation();
  if (own && own->isMajor) value += 10;
  if (isDamaged()) value -= 200;
  return value;
}

// Builds one key from the nation, damage, moved flag and kind. A damaged transport that has moved,
// of a major nation with display order 2 and with its own order 0, gets 2000 + 400 + 100 + 50 =
// 2550.
int NavalUnit::DisplayOrder() const {
  int order = displayOrder;
  auto own = nation();
  if (own && own->isMajor) {
    order += own->displayOrder * 1000;
  } else {
    // A minor nation is keyed 400 above its default patron. Without a patron, or without a nation
    // at all, the key starts at 10400, as if the patron had display order 10.
    NationType patron = own ? own->DefaultAlignedWith() : NationType::Undefined;
    order += patron != NationType::Undefined ? GD::GetNation(patron)->displayOrder * 1000 + 400 : 10400;
  }
  if (damageStatus == NavalUnitDamageStatus::Sunk)
    order += 200;
  else if (damageStatus == NavalUnitDamageStatus::Damaged)
    order += 400;
  else
    order += 600;
  if (moved) order += 100;
  if (type_ == NavalUnitType::T) order += 50;
  return order;
}

// Movement.

int NavalUnit::MovementAllowance() const { return IsWinter() ? 3 : 4; }

// Points spent can exceed the allowance, which depends on the season: 4 points spent against a
// winter allowance of 3 must answer 0, not -1.
int NavalUnit::MovementAllowanceRemaining() const { return std::max(0, MovementAllowance() - movementAllowanceUsed); }

// Cargo.

void NavalUnit::SetCargo(const std::shared_ptr<LandUnitGroup>& units) {
  // The units are taken first: the group may be this very cargo.
  std::vector<LandUnitPtr> incoming = units ? units->ToList() : std::vector<LandUnitPtr>{};
  EmptyCargo();
  for (const auto& unit : incoming) AddCargo(unit);
}

void NavalUnit::AddCargo(const std::shared_ptr<LandUnit>& unit) {
  if (!unit) return;
  // The cargo field is public and may have been set to null, so the group is made again on demand.
  if (!cargo) cargo = std::make_shared<LandUnitGroup>();
  cargo->Add(unit);
}

void NavalUnit::AddCargo(const std::shared_ptr<LandUnitGroup>& units) {
  if (!units) return;
  // Goes through the virtual single-unit overload, so the port placeholder's own handling also
  // applies to whole groups.
  for (const auto& unit : units->ToList()) AddCargo(unit);
}

void NavalUnit::AddCargo(const std::vector<std::shared_ptr<LandUnitGroup>>& groups) {
  for (const auto& group : groups) AddCargo(group);
}

void NavalUnit::RemoveCargo(const std::shared_ptr<LandUnit>& unit) {
  if (cargo && unit) cargo->Remove(unit);
}

void NavalUnit::RemoveCargo(const std::shared_ptr<LandUnitGroup>& units) {
  if (!units) return;
  for (const auto& unit : units->ToList()) RemoveCargo(unit);
}

void NavalUnit::RemoveCargo(const std::vector<std::shared_ptr<LandUnitGroup>>& groups) {
  for (const auto& group : groups) RemoveCargo(group);
}

void NavalUnit::EmptyCargo() {
  // Empties the group in place, so holders of the pointer from Cargo() see the change. The virtual
  // RemoveCargo is not run for the units.
  if (cargo) cargo->Clear();
}

bool NavalUnit::HasCargo() const { return cargo && cargo->Count() > 0; }

int NavalUnit::CargoValue() const { return cargo ? cargo->CargoValue() : 0; }

int NavalUnit::CargoLeaderValue() const { return cargo ? cargo->CargoLeaderValue() : 0; }

bool NavalUnit::HasFullCargo() const {
  int capacity = CargoCapacity();
  // With capacity 10, a cargo of 9 already counts as full and one of 8 does not. The test for at
  // least 1 keeps a squadron, whose capacity is 0, from ever being full.
  return HasCargo() && capacity >= 1 && CargoValue() + 1 >= capacity;
}

bool NavalUnit::IsCargoCapacitySuperseded() const {
  if (!IsShip()) return false;
  return CargoValue() > CargoCapacity() || CargoLeaderValue() > CargoLeaderCapacity();
}

// An exact fit is allowed: 4 points beside 6 fill a capacity of 10. Units that are not ships
// accept anything, and a null group counts as 0.
bool NavalUnit::MayLoadCargo(const std::shared_ptr<LandUnitGroup>& units) const {
  if (!IsShip()) return true;
  int value = units ? units->CargoValue() : 0;
  int leaders = units ? units->CargoLeaderValue() : 0;
  return value + CargoValue() <= CargoCapacity() && leaders + CargoLeaderValue() <= CargoLeaderCapacity();
}

// Gives 10, or 7 in winter, doubled to 20 or 14 by the scenario. As the season counts at the time
// of the call, a load of 9 that fits before winter supersedes the capacity once winter comes.
int NavalUnit::CargoCapacity() const {
  if (type_ != NavalUnitType::T) return 0;
  int capacity = IsWinter() ? 7 : 10;
  auto scenario = GD::scenario();
  if (scenario && hooks::Battles(scenario)->DoubleTransportCapacity()) capacity *= 2;
  return capacity;
}

// Capture.

// Production.

double NavalUnit::ProductionCost() const {
  // A laid down ship costs 3 and any other 2; under the special rules these become 18 and 12.
  double cost = buildStatus == NavalUnitBuildStatus::LaidDown ? 3 : 2;
  return SpecialProductionRules(_NationType) ? cost * 6 : cost;
}

int NavalUnit::ProductionTime() const {
  if (type_ != NavalUnitType::S && type_ != NavalUnitType::T) return 0;
  if (buildStatus == NavalUnitBuildStatus::Completed) return type_ == NavalUnitType::S ? 3 : 2;
  // Each call rolls afresh, so a caller needing one stable duration must keep the result.
  // Completed ships returned above with a fixed 3 or 2 and never get the extra turns below.
  int turns = DiceUtil::SumDX(6, type_ == NavalUnitType::S ? 3 : 2);
  if (_NationType == NationType::EN && GD::GetNation(NationType::RU)->side != SideType::AntiFrench) turns += 2;
  return turns;
}

// Likeness.

bool NavalUnit::IsSimilar(const NavalUnitPtr& unit) const {
  // Damage is not compared here; Equal() adds that. A loaded ship is not similar even to itself,
  // which is why Equal() tests for identity first.
  return unit && unit->_NationType == _NationType && unit->type_ == type_ && unit->buildStatus == buildStatus &&
         !HasCargo() && !unit->HasCargo();
}

bool NavalUnit::IsSimilarForLosscomputation(const NavalUnitPtr& unit) const {
  if (!unit) return false;
  // Kind None is a wildcard, matching any unit before colour and morale are looked at.
  if (type_ == NavalUnitType::None || unit->type_ == NavalUnitType::None) return true;
  if (type_ != unit->type_ || !Nation::SameColor(Color(), unit->Color())) return false;
  // Current morale decides, not nation or damage: within one colour, a damaged ship of base morale
  // 2 matches an intact one of base morale 1.
  return Morale() == unit->Morale();
}

bool NavalUnit::Equal(const NavalUnitPtr& uA, const NavalUnitPtr& uB) {
  if (uA == uB) return true;
  if (!uA || !uB) return false;
  const NavalUnit& a = *uA;
  const NavalUnit& b = *uB;
  // Through references typeid compares the dynamic classes, so a placeholder never equals a plain
  // unit of the same kind.
  if (typeid(a) != typeid(b)) return false;
  return uA->IsSimilar(uB) && uA->buildStatus == uB->buildStatus && uA->damageStatus == uB->damageStatus &&
         uA->damageStatusBeforeCasualty == uB->damageStatusBeforeCasualty;
}

// Searches of the map.

std::shared_ptr<NavalForceGroup> NavalUnit::FindForcesWithSimilarUnitsOnMap() const {
  return FindForcesWithSimilarUnitsOnMap(Predicate());
}

std::shared_ptr<NavalForceGroup> NavalUnit::FindForcesWithSimilarUnitsOnMap(NavalUnitDamageStatus status) const {
  return FindForcesWithSimilarUnitsOnMap([status](const NavalUnitPtr& unit) { return unit->damageStatus == status; });
}

std::shared_ptr<NavalUnitGroup> NavalUnit::FindSimilarUnitsOnMap() const { return FindSimilarUnitsOnMap(Predicate()); }

// Counter pictures and texts.

std::string NavalUnit::Symbol() const {
  std::string symbol;
  if (type_ == NavalUnitType::S)
    symbol = "War_Ship";
  else if (type_ == NavalUnitType::T)
    symbol = "Transport_Ship";
  else
    return "";
  // Tested before the sunk case, so a ship not yet started shows the damaged picture whatever its
  // damage status.
  if (isDamaged() || buildStatus == NavalUnitBuildStatus::NotStarted) return symbol + "_Damaged";
  if (isDestroyed()) return symbol + "_Sunk";
  return symbol;
}

::Color NavalUnit::CounterForegroundColor() const {
  auto own = nation();
  return own ? own->CounterForegroundColor() : ::Color();
}

// Copies and factories.

std::shared_ptr<NavalUnitGroup> NavalUnit::Group() const { return std::make_shared<NavalUnitGroup>(Self()); }

NavalUnitPtr NavalUnit::Clone() const {
  NavalUnitPtr clone = isDummy ? std::make_shared<NavalDummyUnit>(type_) : BuildNavalUnit(type_);
  // Must follow the factory, which marks ships as completed; copying then restores the real build
  // status. The clone keeps its own empty cargo.
  CopyAttributes(*clone);
  return clone;
}

void NavalUnit::CopyAttributes(NavalUnit& clone) const {
  clone.SetNationType(_NationType);
  clone.SetName(_Name);
  clone.moved = moved;
  clone.movementAllowanceUsed = movementAllowanceUsed;
  clone.damageStatusBeforeCasualty = damageStatusBeforeCasualty;
  clone.foreignWarType = foreignWarType;
  clone.buildStatus = buildStatus;
  clone.damageStatus = damageStatus;
}

NavalUnitPtr NavalUnit::BuildNavalUnit(NavalUnitType type) {
  if (type == NavalUnitType::Port) return std::make_shared<NavalDummyUnit>(type);
  auto unit = std::make_shared<NavalUnit>(type);
  unit->buildStatus = NavalUnitBuildStatus::Completed;
  return unit;
}

NavalUnitPtr NavalUnit::BuildNavalUnit(NationType nationType, NavalUnitType type) {
  auto unit = BuildNavalUnit(type);
  unit->SetNationType(nationType);
  return unit;
}

NavalUnitPtr NavalUnit::BuildNavalUnit(const NavalUnitPtr& aUnit) {
  if (!aUnit) return nullptr;
  // Only class, kind and nation are taken over: a damaged or half-built model still yields an
  // intact, completed ship.
  NavalUnitPtr unit = aUnit->isDummy ? std::make_shared<NavalDummyUnit>(aUnit->type_) : BuildNavalUnit(aUnit->type_);
  unit->SetNationType(aUnit->_NationType);
  return unit;
}

// A quantity of zero or less gives an empty group, not null.
std::shared_ptr<NavalUnitGroup> NavalUnit::BuildNavalUnits(NationType nationType, NavalUnitType type, int quantity) {
  auto group = std::make_shared<NavalUnitGroup>();
  for (int i = 0; i < quantity; ++i) group->Add(BuildNavalUnit(nationType, type));
  return group;
}

// The <NU> element.

std::string NavalUnit::ToXMLWithoutHeaders() const {
  std::string text = Attribute("t", EnumName(type_)) + Attribute("n", EnumName(_NationType));
  // From here on attributes are written only when they differ from the default, so a reader must
  // take a missing one as the default.
  if (owningNationType != NationType::Undefined) text += Attribute("on", EnumName(owningNationType));
  if (movementAllowanceUsed > 0) text += Attribute("mau", std::to_string(movementAllowanceUsed));
  if (damageStatus != NavalUnitDamageStatus::None) text += Attribute("ds", EnumName(damageStatus));
  if (damageStatusBeforeCasualty != NavalUnitDamageStatus::None)
    text += Attribute("dsb", EnumName(damageStatusBeforeCasualty));
  return text;
}

// Two intact, completed FR transports without an owning nation or spent points give t="T" n="FR"
// q="2" bs="Completed". Admirals carry no quantity, and the cargo written is this unit's alone, so
// loaded ships should not be counted together.
std::string NavalUnit::ToXML(int quantity) const {
  std::string text = "<NU " + ToXMLWithoutHeaders();
  if (!IsAdmiral()) text += Attribute("q", std::to_string(quantity));
  if (buildStatus != NavalUnitBuildStatus::None) text += Attribute("bs", EnumName(buildStatus));
  text += ">";
  if (HasCargo()) text += "\n" + cargo->ToXML();
  return text + "</NU>\n";
}

// The port placeholder.

NavalDummyUnit::NavalDummyUnit(NavalUnitType type) : NavalUnit(type, "NavalDummyUnit") { isDummy = true; }

std::shared_ptr<NavalUnitGroup> operator+(const NavalUnitPtr& uA, const NavalUnitPtr& uB) {
  // Only the case of two nulls is settled here; a single null is passed on and relies on the
  // group's Add to leave it out.
  if (!uA && !uB) return nullptr;
  auto group = std::make_shared<NavalUnitGroup>();
  group->Add(uA);
  group->Add(uB);
  return group;
}
