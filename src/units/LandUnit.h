// Land unit steps: one counter step each (infantry, cavalry, tokens, supply, production), of a nation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/GameEntity.h"
#include "state/LandUnitType.h"

class LandForce;
class LandForceGroup;
class LandUnit;
class LandUnitGroup;

using LandUnitPtr = std::shared_ptr<LandUnit>;

// The classes a unit object belongs to, one bit per class of the hierarchy below; a unit carries
// the bits of its class and of every base. Kind tests on hot paths read them instead of casting.
enum class LandUnitKind : std::uint16_t {
  None = 0,
  Combat = 1 << 0,
  Cavalry = 1 << 1,
  Infantry = 1 << 2,
  Token = 1 << 3,
  Supply = 1 << 4,
  ForeignWarSupport = 1 << 5,
  ProductionPoint = 1 << 6,
  Leader = 1 << 7
};
PELLMOOR_FLAG_NAMES(LandUnitKind, None, Combat, Cavalry, Infantry, Token, Supply, ForeignWarSupport, ProductionPoint,
                    Leader);
PELLMOOR_FLAG_OPERATORS(LandUnitKind)

// A field of a unit whose every assignment takes a new number from one sequence that all units
// share, and so does the field of every new unit: a reading of units kept beside their numbers is
// current while each number stands, and a unit made where a dropped one stood never passes for it.
// The model is changed from one thread.
template <class T>
class StampedField {
 public:
  StampedField() : stamp_(Next()) {}
  explicit StampedField(const T& value) : value_(value), stamp_(Next()) {}
  StampedField(const StampedField& other) : value_(other.value_), stamp_(Next()) {}
  StampedField& operator=(const StampedField& other) { return *this = other.value_; }
  StampedField& operator=(const T& value) {
    value_ = value;
    stamp_ = Next();
    return *this;
  }

  operator const T&() const { return value_; }  // NOLINT: reads like the plain field
  const T& get() const { return value_; }
  std::uint64_t stamp() const { return stamp_; }

 private:
  static std::uint64_t Next() { return ++sequence_; }
  static inline std::uint64_t sequence_ = 0;
  T value_{};
  std::uint64_t stamp_;
};

// A unit knows its nation but not its hex or force: its force is found by searching the forces in
// play for this very object. The members that walk the forces (FindForce, the loss value in a
// force, InHomeCountry, RemoveFromMap, the likeness searches over the map, and Leader's Redeploy
// and RemoveFromMap) are defined above the forces, in forces/LandUnitInForce.cpp. Units are shared by identity; "the
// same unit" is the same pointer. No unit is a plain LandUnit.
class LandUnit : public GameEntity, public std::enable_shared_from_this<LandUnit> {
 public:
  LandUnitType type() const { return type_; }
  // The class tests, answering as a cast to that class would.
  LandUnitKind kind() const { return kind_; }
  bool IsKind(LandUnitKind kind) const { return (kind_ & kind) == kind && kind != LandUnitKind::None; }
  bool IsCombat() const { return IsKind(LandUnitKind::Combat); }
  bool IsCavalry() const { return IsKind(LandUnitKind::Cavalry); }
  bool IsInfantry() const { return IsKind(LandUnitKind::Infantry); }
  bool IsToken() const { return IsKind(LandUnitKind::Token); }
  bool IsSupply() const { return IsKind(LandUnitKind::Supply); }
  bool IsProductionPoint() const { return IsKind(LandUnitKind::ProductionPoint); }
  bool IsLeaderUnit() const { return IsKind(LandUnitKind::Leader); }
  // Eliminated but still held until its force is cleaned up.
  bool isDestroyed() const { return destroyed; }
  std::uintptr_t hashCode() const { return reinterpret_cast<std::uintptr_t>(this); }
  // Back to the values every constructor starts from (the kind's own values are not set again).
  virtual void SetDefaultValues();

  // The expeditionary nation's side when set, else the owning nation's, else the nation's.
  SideType GetSide() const override;
  bool IsNeutral() const { return GetSide() == SideType::Neutral; }

  // Per-kind answers.
  virtual LandUnitPtr Clone() const;
  // The counter picture name; empty shows no picture.
  virtual std::string Symbol() const { return ""; }
  virtual std::string DisplayedType() const { return EnumName(type_); }
  virtual std::string DisplayedName() const { return name(); }
  virtual ::Color CounterForegroundColor() const;
  // A unique unit stands at most once in a force.
  virtual bool IsUnique() const { return false; }
  virtual bool MayMoveByItself() const { return false; }
  virtual int MovementAllowance() const { return 3; }
  virtual bool OneHexMovement() const { return false; }
  virtual bool MayStack() const { return true; }
  // Stays in its own force when the forces of a hex are merged.
  virtual bool StacksAside() const { return false; }
  virtual bool MayForcedMarch() const { return movementAllowanceUsed <= MovementAllowance(); }
  virtual bool MayWithdrawBeforeBattleRound() const { return false; }
  virtual bool MayLeaveHomeCountry() const;
  virtual void Surrender();
  virtual bool MayGoToForcePool() const { return true; }
  virtual double AILossValue(bool useMorale) const;
  // In production points.
  virtual double ProductionCost() const { return 0; }
  virtual int CargoValue() const { return 0; }
  // The attributes of the <LU> element, each followed by one blank.
  std::string ToXMLWithoutHeaders() const;
  // The same attributes appended to `text`, for writers that reuse one buffer.
  virtual void AppendXMLWithoutHeaders(std::string& text) const;

  // Where the unit stands.
  std::shared_ptr<LandForce> FindForce() const;
  LandUnitType ReplacedByType() const { return type_ == LandUnitType::CT ? LandUnitType::C : LandUnitType::None; }
  bool InHomeCountry() const;
  bool InHomeCountry(int hex) const;
  bool MayMoveBySea() const;

  // Movement bookkeeping.
  int MovementAllowanceRemaining() const { return MovementAllowance() - movementAllowanceUsed; }
  void EndMove() { movementAllowanceUsed = 99; }
  void ResetMovementAllowance() { movementAllowanceUsed = 0; }
  void ExpandMovementAllowance(int pts) { movementAllowanceUsed += pts; }

  // Destruction. Recording a loss counts the unit once in the game's land losses, however often
  // it is asked; a revived unit or one cleaned for the force pool may be lost again.
  void DestroyWithoutRecordingLoss(bool state) { destroyed = state; }
  void Destroy(LandUnitLossCause cause) { DestroyRecordLoss(cause, true); }
  void Destroy(bool recordLoss) { DestroyRecordLoss(LandUnitLossCause::None, recordLoss); }
  void DestroyRecordLoss(LandUnitLossCause cause, bool recordLoss);
  void Resurrect();
  void CleanBeforeenteringForcePool();
  // Leaves its force (if any) with no points spent.
  virtual void RemoveFromMap();

  // Whether the loss of the unit was counted, and whether its force-pool entry and scenario notice
  // were made, since it was last revived.
  bool lossRecorded() const { return lossRecorded_; }
  bool lossSettled() const { return lossSettled_; }
  void MarkLossSettled() { lossSettled_ = true; }

  // Likeness (see LandUnitSimilarity.cpp; the searches over the map in forces/LandUnitInForce.cpp).
  bool IsSimilar(const LandUnitPtr& unit) const;
  std::shared_ptr<LandForceGroup> FindForcesWithSimilarUnitsOnMap(bool isDestroyed) const;
  std::shared_ptr<LandForceGroup> FindForcesWithSimilarUnitsOnMap(bool isDestroyed, int hex) const;
  std::shared_ptr<LandUnitGroup> FindSimilarUnitsOnMap(bool isDestroyed) const;
  std::shared_ptr<LandUnitGroup> FindSimilarUnitsOnMap(bool isDestroyed, int hex) const;
  std::vector<int> FindHexesWithSimilarUnitsOnMap(bool isDestroyed) const;
  std::vector<LandUnitType> FindTypesOfSimilarUnitsOnMap(bool isDestroyed) const;

  // The sort key of display order (lower first).
  int DisplayOrder() const;
  // The same for a combat step whose morale was read already, with the part its effective nation
  // gives (NationDisplayOrder) known.
  int DisplayOrder(int morale, int nationOrder) const;
  // The part of display order that a unit's effective nation gives: its own standing among the
  // great powers, or for a minor that of its patron.
  static int NationDisplayOrder(NationType effective);

  // Copies nation, owning nation, expeditionary nation, name, moved, points spent, destroyed and
  // foreign war into the clone.
  void CopyAttributes(LandUnit& clone) const;

  // Factories: the class built follows the kind; kind Leader gives the generic leader Lambda.
  static LandUnitPtr BuildLandUnit(LandUnitType type);
  static LandUnitPtr BuildLandUnit(NationType nationType, LandUnitType type);
  // For a leader a leader of the same name, else a unit of the same kind and nation.
  static LandUnitPtr BuildLandUnit(const LandUnitPtr& aUnit);
  static std::shared_ptr<LandUnitGroup> BuildLandUnits(NationType nationType, LandUnitType type, int quantity,
                                                       NationType owningNationType = NationType::Undefined);
  static std::vector<LandUnitType> NonTokenLandUnitTypes();

  // Unit equality: the same object, or the same class, kind, nation, owning nation, destroyed flag
  // and token replacement (and a leader's name). Points spent and expeditionary nation are not
  // compared. Null equals only null.
  static bool Equal(const LandUnitPtr& uA, const LandUnitPtr& uB);
  bool operator==(const LandUnit& other) const;

  // The <LU> element of a stack of `quantity` units like this one.
  std::string ToXML(int quantity) const;
  void AppendXML(std::string& text, int quantity) const;

  // What a reading of the unit kept between loss searches checks besides the watched facts
  // (infra/Watched.h): it moves with every write of a field the reading sees that no counter
  // watches, and differs between any two units ever made. The class, kind and type are set once,
  // by the constructors.
  std::uint64_t ReadingStamp() const { return displayOrder.stamp(); }

  bool moved = false;
  int movementAllowanceUsed = 0;
  bool mayBeTransportedBySea = true;
  StampedField<int> displayOrder{0};
  bool destroyed = false;
  // A placeholder step whose counter hides its details.
  bool isDummy = false;
  // A cavalry step produced to replace a cavalry token on the map; neither saved nor cloned.
  bool replacingToken = false;
  LandUnitType replacingTokenType = LandUnitType::None;
  // The nation for whose side the step serves as an expeditionary force.
  Watched<NationType> expeditionaryForce{NationType::Undefined};
  ForeignWarType foreignWarType = ForeignWarType::None;

 protected:
  LandUnit(LandUnitType type, std::string className);
  // Each constructor adds the bit of its own class.
  void AddKind(LandUnitKind kind) { kind_ |= kind; }
  // The constructor defaults shared by every class.
  void ResetUnitValues();
  // The shared pointer that holds this unit; null for a unit no shared pointer holds.
  LandUnitPtr Self() const;
  // The Spanish-Portuguese cost rule of infantry and cavalry.
  bool UsesSpanishPortugueseCost() const;

  LandUnitType type_ = LandUnitType::None;

 private:
  std::string className_;
  LandUnitKind kind_ = LandUnitKind::None;
  bool lossRecorded_ = false;
  bool lossSettled_ = false;
};

// A unit that fights: each one is a combat step.
class CombatLandUnit : public LandUnit {
 public:
  static constexpr int kMaxMorale = 4;

  CombatLandUnit() : CombatLandUnit(LandUnitType::None) {}
  explicit CombatLandUnit(LandUnitType type) : LandUnit(type, "CombatLandUnit") { AddKind(LandUnitKind::Combat); }

  bool IsGuard() const { return type_ == LandUnitType::GC || type_ == LandUnitType::GI; }
  bool IsGeneric() const { return type_ == LandUnitType::CX; }
  double AILossValue(bool useMorale) const override;
  virtual int BaseMorale() const { return 0; }
  // The scenario's morale of the step when a scenario is loaded, else its base morale.
  int DefaultMorale() const;
  int Morale() const { return DefaultMorale(); }
  // The key of the loss order: the cheaper loss first. It looks the step's force up, so callers
  // that sort compute it once per unit.
  int LossValue() const;
  int LossValue(const std::shared_ptr<LandForce>& force) const;
  // The key with the force's supply of the step's colour already known.
  int LossValue(bool outOfSupply) const;
  // The same with the step's morale (DefaultMorale) and nation already read.
  int LossValue(int morale, const Nation& own, bool outOfSupply) const;

  bool IsSimilarTo(const CombatLandUnit& unit) const;
  bool IsSimilarForLosscomputation(const CombatLandUnit& unit) const;

 protected:
  CombatLandUnit(LandUnitType type, std::string className) : LandUnit(type, std::move(className)) {
    AddKind(LandUnitKind::Combat);
  }
  // One less for the steps of a nation conquered by a power it does not side with by default.
  int ConqueredMorale(int morale) const;
  // 2 for the great armies (and Poland while Greater Poland stands), 1 otherwise.
  int NationMorale() const;
  // The era suffix and nation prefix of a counter picture: "<prefix>_<word><suffix>".
  std::string CounterSymbol(const std::string& word, const std::string& eraSuffix) const;
};

// The unit as a combat step, or null when it is none; no cast is tried.
inline const CombatLandUnit* AsCombat(const LandUnit* unit) {
  return unit && unit->IsCombat() ? static_cast<const CombatLandUnit*>(unit) : nullptr;
}
inline std::shared_ptr<CombatLandUnit> AsCombat(const LandUnitPtr& unit) {
  return unit && unit->IsCombat() ? std::static_pointer_cast<CombatLandUnit>(unit) : nullptr;
}

class Cavalry : public CombatLandUnit {
 public:
  Cavalry() : Cavalry(LandUnitType::C) {}
  explicit Cavalry(LandUnitType type);

  std::string Symbol() const override;
  bool MayMoveByItself() const override { return type_ != LandUnitType::CT; }
  int MovementAllowance() const override { return type_ == LandUnitType::CT ? 0 : 4; }
  bool MayGoToForcePool() const override { return type_ != LandUnitType::CT; }
  // Cossacks slip away before a round unless their side opened the battle this round or the
  // enemy brought more cavalry (operations/LandUnitWithdrawal.cpp).
  bool MayWithdrawBeforeBattleRound() const override;
  double ProductionCost() const override;
  int CargoValue() const override { return 10; }
  int BaseMorale() const override;
};

class Infantry : public CombatLandUnit {
 public:
  Infantry() : Infantry(LandUnitType::I) {}
  explicit Infantry(LandUnitType type);

  std::string Symbol() const override;
  bool MayMoveByItself() const override { return type_ == LandUnitType::P; }
  int MovementAllowance() const override { return type_ == LandUnitType::IG ? 0 : 3; }
  bool OneHexMovement() const override { return type_ == LandUnitType::P; }
  bool MayStack() const override { return type_ != LandUnitType::P; }
  bool MayForcedMarch() const override;
  // Partisans slip away before a round off open ground, or where the enemy has no cavalry in the
  // battle, unless their side opened it this round (operations/LandUnitWithdrawal.cpp).
  bool MayWithdrawBeforeBattleRound() const override;
  bool MayLeaveHomeCountry() const override;
  bool MayGoToForcePool() const override { return type_ != LandUnitType::IG; }
  double ProductionCost() const override;
  int CargoValue() const override { return 5; }
  int BaseMorale() const override;
};

// Tokens stand on the map without moving: supply depots and foreign-war support.
class TokenUnit : public LandUnit {
 public:
  explicit TokenUnit(LandUnitType type) : TokenUnit(type, "TokenUnit") {}

  bool MayMoveByItself() const override { return false; }
  int MovementAllowance() const override { return 0; }
  bool MayForcedMarch() const override { return false; }
  bool MayGoToForcePool() const override { return false; }
  bool StacksAside() const override { return true; }

 protected:
  TokenUnit(LandUnitType type, std::string className) : LandUnit(type, std::move(className)) {
    AddKind(LandUnitKind::Token);
  }
};

class SupplyUnit : public TokenUnit {
 public:
  SupplyUnit();

  std::string Symbol() const override { return "Supply"; }
  std::string DisplayedType() const override { return "S"; }
  bool MayMoveByItself() const override { return true; }
  bool StacksAside() const override { return false; }
  int CargoValue() const override { return 2; }
};

class ForeignWarSupportUnit : public TokenUnit {
 public:
  ForeignWarSupportUnit();

  std::string Symbol() const override { return "Invest_BP_ForeignWar"; }
  std::string DisplayedType() const override { return ""; }
  bool MayMoveByItself() const override { return false; }
  bool StacksAside() const override { return true; }
  double ProductionCost() const override { return 1; }
  int CargoValue() const override { return 0; }

  // The war the support is invested in; distinct from the unit's own commitment, neither copied
  // nor saved.
  ForeignWarType foreignWarType = ForeignWarType::None;
};

class ProductionPointUnit : public LandUnit {
 public:
  // Production of any use, drawn after the other steps.
  ProductionPointUnit();
  explicit ProductionPointUnit(LandUnitType type) : LandUnit(type, "ProductionPointUnit") {
    AddKind(LandUnitKind::ProductionPoint);
  }

  std::string Symbol() const override { return Symbol(ProductionType()); }
  static std::string Symbol(ProductionCityType type);
  std::string DisplayedType() const override { return ""; }
  bool MayMoveByItself() const override { return false; }
  int MovementAllowance() const override { return 0; }
  bool MayForcedMarch() const override { return false; }
  bool MayGoToForcePool() const override { return false; }
  bool StacksAside() const override { return true; }
  double ProductionCost() const override;
  int CargoValue() const override { return 2; }

  ProductionCityType ProductionType() const;
  // The localised description of a token of that kind.
  std::string DisplayInfo() const { return DisplayInfo(type_); }
  static std::string DisplayInfo(LandUnitType type);
};
