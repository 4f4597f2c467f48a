// The land unit model: defaults, side, force look-up, movement, destruction, factories, equality and <LU>.
#include "units/LandUnit.h"

#include <typeinfo>

#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "infra/XmlText.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "scenario/TerritoryHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

// className_ has to be set before the reset, which copies it into _Name. The constructors of the
// derived classes run after this one and put their own displayOrder over the 0 set here.
LandUnit::LandUnit(LandUnitType type, std::string className) : className_(std::move(className)) {
  ResetUnitValues();
  type_ = type;
}

void LandUnit::ResetUnitValues() {
  _NationType = NationType::FR;
  owningNationType = NationType::Undefined;
  expeditionaryForce = NationType::Undefined;
  _Name = className_;
  moved = false;
  movementAllowanceUsed = 0;
  replacingTokenType = LandUnitType::None;
  displayOrder = 0;
  destroyed = false;
  isDummy = false;
  replacingToken = false;
  mayBeTransportedBySea = true;
  foreignWarType = ForeignWarType::None;
}

void LandUnit::SetDefaultValues() { ResetUnitValues(); }

// A unit serving in an expeditionary force takes the side of that force's nation, not of its own.
SideType LandUnit::GetSide() const {
  if (expeditionaryForce != NationType::Undefined) return GD::GetNation(expeditionaryForce)->side;
  return GameEntity::GetSide();
}

// The new object is built from nation and type, which selects the concrete class; CopyAttributes
// then carries over the state, including movement and destruction.
LandUnitPtr LandUnit::Clone() const {
  LandUnitPtr clone = BuildLandUnit(_NationType, type_);
  CopyAttributes(*clone);
  return clone;
}

// Null when no shared pointer holds the unit, where shared_from_this would throw. The const cast
// is needed because a const method gets a pointer to const.
LandUnitPtr LandUnit::Self() const { return std::const_pointer_cast<LandUnit>(weak_from_this().lock()); }

void LandUnit::CopyAttributes(LandUnit& clone) const {
  clone.SetNationType(_NationType);
  clone.owningNationType = owningNationType;
  clone.expeditionaryForce = expeditionaryForce;
  clone.SetName(_Name);
  clone.moved = moved;
  clone.movementAllowanceUsed = movementAllowanceUsed;
  clone.destroyed = destroyed;
  clone.foreignWarType = foreignWarType;
}

::Color LandUnit::CounterForegroundColor() const {
  // A unit with an owning nation is drawn in that nation's satellite colour.
  if (owningNationType != NationType::Undefined) return owningNation()->SatelliteCounterForegroundColor();
  return nation()->CounterForegroundColor();
}

// Without a scenario there is no rule to ask, and the answer is yes.
bool LandUnit::MayLeaveHomeCountry() const {
  auto scenario = GD::scenario();
  return !scenario || hooks::Movement(scenario)->LandUnitMayMoveBySea(*this);
}

// Both the permission to leave home and the scenario's sea rule must hold.
bool LandUnit::MayMoveBySea() const {
  auto scenario = GD::scenario();
  return MayLeaveHomeCountry() && (!scenario || hooks::Movement(scenario)->LandUnitMayMoveBySea(*this));
}

// Where the rules allow capture, the unit is handed over undestroyed, then leaves the map, and no
// loss is recorded. Otherwise it is destroyed and counted as a loss.
void LandUnit::Surrender() {
  auto scenario = GD::scenario();
  if (scenario && hooks::Supply(scenario)->MayUnitsBeCaptured()) {
    destroyed = false;
    GD::CaptureLandUnit(Self());
    RemoveFromMap();
    return;
  }
  DestroyRecordLoss(LandUnitLossCause::Surrender, true);
}

double LandUnit::AILossValue(bool useMorale) const {
  auto scenario = GD::scenario();
  if (scenario) {
    double value = hooks::Battles(scenario)->AILossValue(*this, useMorale);
    // A negative answer from the scenario means it sets no value of its own; zero is a real answer
    // and is returned.
    if (value >= 0) return value;
  }
  return 0;
}

bool LandUnit::InHomeCountry(int hex) const { return nation()->ContainsHex(hex); }

// lossRecorded_ makes repeated calls count one loss at most. A unit first destroyed without
// recording can still be counted by a later call that asks for it. Leaders are marked destroyed
// but never counted.
void LandUnit::DestroyRecordLoss(LandUnitLossCause, bool recordLoss) {
  destroyed = true;
  if (!recordLoss || type_ == LandUnitType::Leader || lossRecorded_) return;
  lossRecorded_ = true;
  GD::AddLandLoss(EffectiveNationType(), type_, 1);
}

// Clearing the loss marks as well lets a later destruction of the same unit be counted again.
void LandUnit::Resurrect() {
  destroyed = false;
  lossRecorded_ = false;
  lossSettled_ = false;
}

// The unit returns to the pool alive and free of its expeditionary force and foreign war; its
// nation and owning nation stay.
void LandUnit::CleanBeforeenteringForcePool() {
  Resurrect();
  expeditionaryForce = NationType::Undefined;
  foreignWarType = ForeignWarType::None;
}

// Morale enters for combat units alone; the nation part comes from the effective nation, not
// necessarily the unit's own.
int LandUnit::DisplayOrder() const {
  auto combat = AsCombat(this);
  return DisplayOrder(combat ? combat->Morale() : 0, NationDisplayOrder(EffectiveNationType()));
}

// Leaves a band of numbers for each major nation with its minors behind it. A major nation of
// display order 2 gives 2000, a minor aligned with it by default 2400, and a minor without a
// patron 10400.
int LandUnit::NationDisplayOrder(NationType effective) {
  const auto& owner = GD::GetNation(effective);
  if (owner->isMajor) return owner->displayOrder * 1000;
  NationType patron = owner->DefaultAlignedWith();
  return patron != NationType::Undefined ? GD::GetNation(patron)->displayOrder * 1000 + 400 : 10400;
}

int LandUnit::DisplayOrder(int morale, int nationOrder) const {
  int order = displayOrder + nationOrder;
  if (destroyed)
    order += moved ? 100 : 0;
  else
    order += 200;
  // Morale and leadership are subtracted, so better units of a kind get lower numbers. A living
  // infantry unit with displayOrder 60, nation part 1000 and morale 2 comes to 60 + 1000 + 200 - 2
  // = 1258.
  if (IsCombat()) order -= morale;
  if (auto leader = AsLeader(this)) order -= leader->LeaderShip();
  return order;
}

// Chooses the concrete class for a type; a type without a case becomes a plain CombatLandUnit. The
// nation is left as the constructor set it.
LandUnitPtr LandUnit::BuildLandUnit(LandUnitType type) {
  switch (type) {
    case LandUnitType::C:
    case LandUnitType::CC:
    case LandUnitType::GC:
    case LandUnitType::CT:
    case LandUnitType::CX:
      return std::make_shared<Cavalry>(type);
    case LandUnitType::I:
    case LandUnitType::K:
    case LandUnitType::IG:
    case LandUnitType::GI:
    case LandUnitType::L:
    case LandUnitType::M:
    case LandUnitType::P:
      return std::make_shared<Infantry>(type);
    case LandUnitType::Leader:
      // The type alone does not say which leader is meant, so a placeholder name is used. The
      // overload that takes a unit keeps the real name.
      return std::make_shared<Leader>(LeaderName::Lambda);
    case LandUnitType::Supply:
      return std::make_shared<SupplyUnit>();
    case LandUnitType::Production:
    case LandUnitType::Production_Naval:
    case LandUnitType::Production_Landwehr:
      return std::make_shared<ProductionPointUnit>(type);
    case LandUnitType::ForeignWarSupport:
      return std::make_shared<ForeignWarSupportUnit>();
    default:
      return std::make_shared<CombatLandUnit>(type);
  }
}

LandUnitPtr LandUnit::BuildLandUnit(NationType nationType, LandUnitType type) {
  LandUnitPtr unit = BuildLandUnit(type);
  unit->SetNationType(nationType);
  return unit;
}

// Makes a fresh unit of the same kind, unlike Clone: movement, destruction and owning nation are
// not taken over. Leaders are handled first, because building by type would lose their name.
LandUnitPtr LandUnit::BuildLandUnit(const LandUnitPtr& aUnit) {
  if (!aUnit) return nullptr;
  if (auto leader = AsLeader(aUnit.get())) return std::make_shared<Leader>(leader->leaderName);
  return BuildLandUnit(aUnit->nationType(), aUnit->type());
}

// Each pass builds a separate object; a quantity of zero or less gives an empty group, not null.
std::shared_ptr<LandUnitGroup> LandUnit::BuildLandUnits(NationType nationType, LandUnitType type, int quantity,
                                                        NationType owningNationType) {
  auto group = std::make_shared<LandUnitGroup>();
  for (int i = 0; i < quantity; ++i) {
    LandUnitPtr unit = BuildLandUnit(nationType, type);
    unit->owningNationType = owningNationType;
    group->Add(unit);
  }
  return group;
}

std::vector<LandUnitType> LandUnit::NonTokenLandUnitTypes() {
  using T = LandUnitType;
  return {T::C, T::GC, T::CC, T::CT, T::I, T::K, T::GI, T::L, T::M, T::P, T::Leader};
}

// Compares what a unit is, not its identity or its movement: a moved and an unmoved unit can be
// equal. Group equality and stacks rest on this, so a field added here splits stacks.
bool LandUnit::operator==(const LandUnit& other) const {
  if (this == &other) return true;
  // The classes must match before the cast to Leader at the end, which relies on it.
  if (typeid(*this) != typeid(other)) return false;
  if (type_ != other.type_ || _NationType != other._NationType || owningNationType != other.owningNationType ||
      destroyed != other.destroyed || replacingToken != other.replacingToken)
    return false;
  auto leader = AsLeader(this);
  return !leader || leader->leaderName == static_cast<const Leader&>(other).leaderName;
}

// Two nulls are equal, and null never equals a unit.
bool LandUnit::Equal(const LandUnitPtr& uA, const LandUnitPtr& uB) {
  if (!uA || !uB) return !uA && !uB;
  return *uA == *uB;
}

std::string LandUnit::ToXMLWithoutHeaders() const {
  std::string text;
  AppendXMLWithoutHeaders(text);
  return text;
}

// Type and nation are always written, the other attributes just when they differ from their
// defaults, which keeps saves short. Each attribute ends in a space, so the next one or the
// closing of the element can follow directly.
void LandUnit::AppendXMLWithoutHeaders(std::string& text) const {
  text += "t=\"";
  text += EnumName(type_);
  text += "\" n=\"";
  text += EnumName(_NationType);
  text += "\" ";
  if (owningNationType != NationType::Undefined) {
    text += "on=\"";
    text += EnumName(owningNationType);
    text += "\" ";
  }
  if (expeditionaryForce != NationType::Undefined) {
    text += "ef=\"";
    text += EnumName(expeditionaryForce);
    text += "\" ";
  }
  if (movementAllowanceUsed > 0) {
    text += "mau=\"";
    text += std::to_string(movementAllowanceUsed);
    text += "\" ";
  }
  if (destroyed) text += "x=\"YES\" ";
}

std::string LandUnit::ToXML(int quantity) const {
  std::string text;
  AppendXML(text, quantity);
  return text;
}

void LandUnit::AppendXML(std::string& text, int quantity) const {
  text += "<LU ";
  AppendXMLWithoutHeaders(text);
  // A single leader is written without a quantity; other units carry one even when it is 1.
  if (type_ != LandUnitType::Leader || quantity > 1) {
    text += "q=\"";
    text += std::to_string(quantity);
    text += "\" ";
  }
  text += "/>\n";
}

// True for SP and Pt units without an owning nation when the scenario uses the special rules. If
// it limits them to invaded nations, the unit's nation must also have been invaded.
bool LandUnit::UsesSpanishPortugueseCost() const {
  if (owningNationType != NationType::Undefined) return false;
  if (_NationType != NationType::SP && _NationType != NationType::Pt) return false;
  auto scenario = GD::scenario();
  if (!scenario || !hooks::Reinforcements(scenario)->IsUsingSpecialSpanishPortugueseProductionRules()) return false;
  return !hooks::Reinforcements(scenario)->IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() ||
         nation()->HasBeenInvaded();
}

// Combat units.

double CombatLandUnit::AILossValue(bool useMorale) const {
  auto scenario = GD::scenario();
  if (scenario) {
    double value = hooks::Battles(scenario)->AILossValue(*this, useMorale);
    if (value >= 0) return value;
  }
  // Without a value from the scenario, cost is the base. With cost 1 and default morale 2, morale
  // adds 0.1 for 1.1, and an expeditionary unit counts 0.7 of that, 0.77.
  double value = ProductionCost();
  if (useMorale) value += (DefaultMorale() - 1) * 0.1;
  if (expeditionaryForce != NationType::Undefined) value *= 0.7;
  return value;
}

// The scenario has the last word on morale; BaseMorale is the answer when none is loaded.
int CombatLandUnit::DefaultMorale() const {
  auto scenario = GD::scenario();
  return scenario ? hooks::Battles(scenario)->CombatLandUnitDefaultMorale(*this) : BaseMorale();
}

int CombatLandUnit::LossValue() const { return LossValue(FindForce()); }

// Takes one point from units of a conquered nation, never going below 0: 2 becomes 1 and 0 stays
// 0. Units with an owning nation are exempt, as are nations conquered by their default patron and
// the nation pairs listed below.
int CombatLandUnit::ConqueredMorale(int morale) const {
  if (owningNationType != NationType::Undefined) return morale;
  auto own = nation();
  NationType conqueror = own->conqueringNationType;
  if (conqueror == NationType::Undefined || conqueror == own->DefaultAlignedWith()) return morale;
  if (_NationType == NationType::Sw) return morale;
  if (_NationType == NationType::Sa && conqueror == NationType::FR) return morale;
  if (_NationType == NationType::Ho && conqueror == NationType::EN) return morale;
  return morale > 0 ? morale - 1 : 0;
}

int CombatLandUnit::NationMorale() const {
  switch (_NationType) {
    case NationType::FR:
    case NationType::RU:
    case NationType::EN:
      return 2;
    // Po units reach 2 only while the scenario reports GreaterPoland; without a scenario they have
    // 1.
    case NationType::Po: {
      auto scenario = GD::scenario();
      return scenario && hooks::Territory(scenario)->GreaterPoland() ? 2 : 1;
    }
    default:
      return 1;
  }
}

// Cavalry.

Cavalry::Cavalry(LandUnitType type) : CombatLandUnit(type, "Cavalry") {
  // The base constructor has already reset the fields, so the values set here stand.
  AddKind(LandUnitKind::Cavalry);
  displayOrder = 30;
  if (type == LandUnitType::CT) mayBeTransportedBySea = false;
  if (type == LandUnitType::C) replacingTokenType = LandUnitType::CT;
}

// The special cost is tested before the ordinary one. A C unit costs 2, or 1 when it replaces a
// token; under the special cost it is 12 or 6.
double Cavalry::ProductionCost() const {
  if (type_ == LandUnitType::CT) return UsesSpanishPortugueseCost() ? 6 : 1;
  if (UsesSpanishPortugueseCost()) return replacingToken ? 6 : 12;
  switch (type_) {
    case LandUnitType::CC:
      return 1;
    case LandUnitType::GC:
      return 3;
    default:
      return replacingToken ? 1 : 2;
  }
}

// A GC unit starts from 3 whatever its nation, so conquest leaves it 2. CC and CT have no morale.
int Cavalry::BaseMorale() const {
  switch (type_) {
    case LandUnitType::C:
    case LandUnitType::CX:
      return ConqueredMorale(NationMorale());
    case LandUnitType::GC:
      return ConqueredMorale(3);
    default:
      return 0;
  }
}

// Infantry.

Infantry::Infantry(LandUnitType type) : CombatLandUnit(type, "Infantry") {
  AddKind(LandUnitKind::Infantry);
  displayOrder = 60;
}

bool Infantry::MayForcedMarch() const { return type_ != LandUnitType::P && LandUnit::MayForcedMarch(); }

// M and P units are refused before the scenario is asked.
bool Infantry::MayLeaveHomeCountry() const {
  return type_ != LandUnitType::M && type_ != LandUnitType::P && LandUnit::MayLeaveHomeCountry();
}

// Under the special cost, M units cost 4 and the other infantry 6, whatever the ordinary table
// says.
double Infantry::ProductionCost() const {
  if (UsesSpanishPortugueseCost()) return type_ == LandUnitType::M ? 4 : 6;
  switch (type_) {
    case LandUnitType::GI:
      return 2;
    case LandUnitType::L:
    case LandUnitType::P:
    case LandUnitType::M:
      return 0.5;
    default:
      return 1;
  }
}

int Infantry::BaseMorale() const {
  switch (type_) {
    case LandUnitType::I:
    case LandUnitType::K:
      return ConqueredMorale(NationMorale());
    case LandUnitType::GI:
      return ConqueredMorale(3);
    default:
      return 0;
  }
}

// Tokens and production.

SupplyUnit::SupplyUnit() : TokenUnit(LandUnitType::Supply, "SupplyUnit") {
  AddKind(LandUnitKind::Supply);
  displayOrder = 100;
}

ForeignWarSupportUnit::ForeignWarSupportUnit() : TokenUnit(LandUnitType::ForeignWarSupport, "ForeignWarSupportUnit") {
  AddKind(LandUnitKind::ForeignWarSupport);
  displayOrder = 90;
}

ProductionPointUnit::ProductionPointUnit() : LandUnit(LandUnitType::Production, "ProductionPointUnit") {
  AddKind(LandUnitKind::ProductionPoint);
  displayOrder = 150;
}

// Asks the scenario about this nation's production rules, not about invasion or owning nation as
// UsesSpanishPortugueseCost does. Without a scenario a point costs 1.
double ProductionPointUnit::ProductionCost() const {
  bool special = (_NationType == NationType::SP || _NationType == NationType::Pt) && GD::scenario() &&
                 hooks::Reinforcements(GD::scenario())->FollowSpecialProductionRules(_NationType);
  return special ? 6 : 1;
}

ProductionCityType ProductionPointUnit::ProductionType() const {
  switch (type_) {
    case LandUnitType::Production_Landwehr:
      return ProductionCityType::Landwehr;
    case LandUnitType::Production_Naval:
      return ProductionCityType::Naval;
    default:
      return ProductionCityType::Production;
  }
}
