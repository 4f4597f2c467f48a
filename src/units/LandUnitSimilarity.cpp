// Likeness of land units, the searches of the map for like units, and what a counter shows.
#include <algorithm>

#include "infra/LocalizeManager.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

// The order of the tests matters: leaders are settled first, then colour wildcards, then infantry
// against cavalry, and nation and owner are compared only at the end. Likeness does not carry over
// from pair to pair: a CX step is like two cavalry steps of different types that need not be like
// each other.
bool LandUnit::IsSimilar(const LandUnitPtr& unit) const {
  if (!unit) return false;
  if (*this == *unit) return true;

  auto thisLeader = AsLeader(this);
  auto otherLeader = AsLeader(unit.get());
  if (bool(thisLeader) != bool(otherLeader)) return false;
  if (thisLeader) {
    bool sameNation = _NationType == unit->nationType();
    // A random leader is like a leader of its nation whose name is not generic: Random_AU matches
    // Charles but not Davout. Against a generic leader this rule does not apply and the names
    // decide.
    if ((thisLeader->IsRandom() && !otherLeader->IsLambda()) || (otherLeader->IsRandom() && !thisLeader->IsLambda()))
      return sameNation;
    // ForeignWar_RU, printed 2, is like Kutuzov, also 2, but not like Bennigsen, who has 1.
    if (thisLeader->IsForeignWar() || otherLeader->IsForeignWar())
      return sameNation && thisLeader->PrintedLeaderShip() == otherLeader->PrintedLeaderShip();
    return thisLeader->leaderName == otherLeader->leaderName;
  }

  // A step of no nation and no kind, owned by a power, stands for any step wearing its colour.
  auto colourWildcard = [](const LandUnit& wildcard, const LandUnit& other) {
    return wildcard.owningNationType != NationType::Undefined && wildcard.nationType() == NationType::Undefined &&
           wildcard.type() == LandUnitType::None && other.nationType() != NationType::Undefined;
  };
  // Once a wildcard is involved colour alone decides; kind and type are not asked.
  if (colourWildcard(*this, *unit) || colourWildcard(*unit, *this)) return Nation::SameColor(color(), unit->color());

  bool thisInfantry = IsInfantry();
  bool thisCavalry = IsCavalry();
  bool otherInfantry = unit->IsInfantry();
  bool otherCavalry = unit->IsCavalry();
  if ((thisInfantry && otherCavalry) || (thisCavalry && otherInfantry)) return false;
  // Type None is accepted whatever the nation or owner of the other unit, so this has to stand
  // before the type test below.
  if (type_ == LandUnitType::None || unit->type() == LandUnitType::None) return true;
  if ((type_ == LandUnitType::CX && otherCavalry) || (unit->type() == LandUnitType::CX && thisCavalry)) return true;
  if (type_ != unit->type()) return false;

  // An owned step of nation Minor stands for the steps of any minor sided by default with its owner.
  auto minorOf = [](const LandUnit& owned, const LandUnit& other) {
    // A Minor step owned by FR matches a step of a minor whose DefaultAlignedWith is FR. The types
    // are already known to be equal here, and an undefined nation is turned away before nation()
    // is asked.
    if (owned.owningNationType == NationType::Undefined || owned.nationType() != NationType::Minor) return false;
    if (other.nationType() == NationType::Undefined) return false;
    auto otherNation = other.nation();
    return !otherNation->isMajor && otherNation->DefaultAlignedWith() == owned.owningNationType;
  };
  if (minorOf(*this, *unit) || minorOf(*unit, *this)) return true;
  return _NationType == unit->nationType() && owningNationType == unit->owningNationType;
}

// Unlike IsSimilar, this gives type None no wildcard treatment and ignores the owner. AllStacks
// counts with it when it cuts for losses.
bool CombatLandUnit::IsSimilarTo(const CombatLandUnit& unit) const {
  return _NationType == unit.nationType() && type_ == unit.type();
}

// AllStacksGroupingForLossPreComputation carries the same test in its own form, and the two must
// agree. Different nations may match as long as colour, morale and major standing do.
bool CombatLandUnit::IsSimilarForLosscomputation(const CombatLandUnit& unit) const {
  if (type_ == LandUnitType::None || unit.type() == LandUnitType::None) return true;
  if (type_ != unit.type() || !Nation::SameColor(color(), unit.color()) || Morale() != unit.Morale()) return false;
  return nation()->isMajor == unit.nation()->isMajor;
}

// Searches of the map. Like the per-force views of force groups, the copies come in reverse
// table order and hold the map's own unit objects.

std::string CombatLandUnit::CounterSymbol(const std::string& word, const std::string& eraSuffix) const {
  // Returns without the era suffix, as does the Minor case below, which borrows the owner's
  // prefix.
  if (type_ == LandUnitType::P && _NationType == NationType::Po && IsInfantry())
    return GD::GetNation(NationType::FR)->Prefix() + "_" + word;
  if (_NationType == NationType::Minor && owningNationType != NationType::Undefined)
    return owningNation()->Prefix() + "_" + word;
  auto scenario = GD::scenario();
  // The suffix needs a scenario that starts in 1804 or earlier: C cavalry of FR shows Cavalry_1792
  // after its prefix in one starting in 1800, and plain Cavalry in one starting in 1809.
  std::string suffix = scenario && hooks::Core(scenario)->StartYear() <= 1804 ? eraSuffix : "";
  return nation()->Prefix() + "_" + word + suffix;
}

std::string Cavalry::Symbol() const {
  std::string word = "Cavalry";
  // A replacing token keeps the plain word whatever its type.
  if (!replacingToken && type_ == LandUnitType::CC) word = "Cossacks";
  if (!replacingToken && type_ == LandUnitType::GC) word = "Guard_Cavalry";
  bool republican = type_ == LandUnitType::C && _NationType == NationType::FR;
  return CounterSymbol(word, republican ? "_1792" : "");
}

std::string Infantry::Symbol() const {
  std::string word;
  switch (type_) {
    case LandUnitType::IG:
      word = "Garrison";
      break;
    case LandUnitType::GI:
      word = "Guard";
      break;
    case LandUnitType::L:
      word = "Landwehr";
      break;
    case LandUnitType::M:
      word = _NationType == NationType::EN ? "Landwehr" : "Militia";
      break;
    case LandUnitType::P:
      word = "Partisan";
      break;
    default:
      word = "Infantry";
      break;
  }
  std::string suffix;
  if (type_ == LandUnitType::I) {
    if (_NationType == NationType::FR)
      suffix = "_Republican";
    else if (_NationType == NationType::EN || _NationType == NationType::Po || _NationType == NationType::RU)
      suffix = "_1792";
  }
  return CounterSymbol(word, suffix);
}

std::string ProductionPointUnit::Symbol(ProductionCityType type) {
  switch (type) {
    case ProductionCityType::Landwehr:
      return "PP_Landwehr";
    case ProductionCityType::Naval:
      return "PP_NavalOnly";
    default:
      return "PP_AnyKind";
  }
}

std::string ProductionPointUnit::DisplayInfo(LandUnitType type) {
  // A type other than the two named here reads as Production_Any.
  std::string use = type == LandUnitType::Production_Landwehr ? "Production_Landwehr"
                    : type == LandUnitType::Production_Naval  ? "Production_Naval"
                                                              : "Production_Any";
  return L::Str("LandUnit_Production") + " - " + L::Str(use);
}
