// The production rules of an entry and the test behind each rule type.
#include <algorithm>
#include <string>

#include "infra/LocalizeManager.h"
#include "operations/ProductionEntity.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

using Type = GameEntityRulesType;

// The key is turned into text here, through L::Str, so a rule holds the wording and not the key.
// The warning flag plays no part in the tests below: a warning is marked invalid in the same way
// as a hard rule.
std::shared_ptr<GameEntityRulesData> Rule(Type type, const char* key, bool warning) {
  return std::make_shared<GameEntityRulesData>(type, L::Str(key), warning, 0);
}

// Used for entries outside TheGrandCampaign, and inside it for nations without a storage rule of
// their own.
std::shared_ptr<GameEntityRulesData> StorageRule() {
  return Rule(Type::ProductionStorage, "Step_Production_Storage", true);
}

bool IsIberian(const Scenario& scenario) {
  return hooks::Core(&scenario)->title == ScenarioTitle::PeninsulaWar ||
         hooks::Core(&scenario)->title == ScenarioTitle::Spain;
}

// Reads the scenario's points for France, not the rounded or remaining points of an entry, so
// purchases made in the window do not change the answer.
bool FranceHasTwoGeneralPoints(const Scenario& scenario) {
  return hooks::Reinforcements(&scenario)->ProductionPoints(NationType::FR).general >= 2;
}

// How many of the nations produce for the side played on this device.
int ProducingForThisDevice(const Scenario& scenario, std::initializer_list<NationType> nations) {
  // A nation counts once even when both tests below hold. With De controlled and also listed, Sw
  // listed and Po neither, the answer is 2, enough for Build to add the Baltic rule.
  SideType mine = GD::SidePlayedByHumanPlayerOnThisDevice();
  auto listed = hooks::Reinforcements(&scenario)->NationsWithIndivualProduction(mine);
  int count = 0;
  for (NationType nation : nations) {
    auto found = GD::GetNation(nation);
    if ((found && found->SideControllingProduction() == mine) ||
        std::find(listed.begin(), listed.end(), nation) != listed.end())
      ++count;
  }
  return count;
}

// A stack is judged by its first unit alone. The caller must have ruled out an empty stack, since
// the first unit is read without a test.
LandUnitType FirstType(const ProductionPiece& piece) { return piece.land->First()->type(); }

bool OneOf(LandUnitType type, std::initializer_list<LandUnitType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Null when the nation has no entry. That is an ordinary case, because during a rebuild the list
// holds just the entries built so far.
const ProductionEntity* EntryOf(const ProductionEntities& entries, NationType nation) {
  for (const auto& entry : entries)
    if (entry && entry->nationType == nation) return entry.get();
  return nullptr;
}

// The limit itself is allowed: with a limit of 5, 5 points left pass and 5.5 do not. A nation
// without an entry has nothing left over, so its rule passes.
bool NavalLeftAbove(const ProductionEntities& entries, NationType nation, double limit) {
  auto* entry = EntryOf(entries, nation);
  return entry && entry->RemainingProductionPoints().naval > limit;
}

// Two or more entries of the group, as seen by this device's side, spent something.
bool SeveralOfGroupSpent(const ProductionEntities& entries, MinorNationGroupType group) {
  auto members = Nation::MinorNationGroup(group, GD::SidePlayedByHumanPlayerOnThisDevice());
  int spending = 0;
  for (const auto& entry : entries) {
    if (!entry || std::find(members.begin(), members.end(), entry->nationType) == members.end()) continue;
    // The three kinds are added up, so an entry counts once however it spent. One nation spending
    // 1 general and 2 naval points gives a count of 1, which passes; a second nation spending
    // anything makes it 2.
    auto spent = entry->SpentProductionPoints();
    if (spent.general + spent.landwehr + spent.naval > 0) ++spending;
  }
  return spending >= 2;
}

// Answers whether the rule is broken; Validate stores the opposite. Storage, MilPart and
// FrenchSatellite look at the entry that holds the rule and pass without one, while the other
// cases look through the entries given. A rule type without a case here passes.
bool Fails(const GameEntityRulesData& rule, const ProductionEntity* entry, const ProductionEntities& entries) {
  switch (rule.ruleType) {
    case Type::ProductionStorage: {
      if (!entry) return false;
      // Broken while an unselected stack could still be paid for: with 2 general points left, a
      // stack whose first unit costs 2 breaks the rule, and with 1.5 left it does not. Landwehr
      // points are not considered.
      double left = entry->RemainingProductionPoints().general;
      for (const auto* piece : entry->LandPieces())
        if (!piece->selected && !piece->IsEmpty() && piece->land->First()->ProductionCost() <= left) return true;
      return false;
    }
    case Type::ProductionBudget:
      return std::any_of(entries.begin(), entries.end(), [](const auto& each) {
        if (!each) return false;
        auto left = each->RemainingProductionPoints();
        const auto& lent = each->extraProductionPoints;
        // General points, lent ones included, may cover a shortfall of another kind. With 2
        // general points, a naval balance of -1.5 leaves 0.5 and passes; with 1 general point it
        // leaves -0.5 and breaks the budget. A balance of exactly 0 is allowed.
        double g = left.general + lent.general;
        return g < 0 || g + left.landwehr + lent.landwehr < 0 || g + left.naval + lent.naval < 0;
      });
    case Type::ProductionSpPtMilPart: {
      if (!entry) return false;
      // Both facts are needed to break the rule: a selected stack of the first four types and an
      // unselected M or P stack. Buying nothing passes, and so does buying every M and P stack on
      // offer.
      bool regularBought = false, irregularLeft = false;
      for (const auto* piece : entry->LandPieces()) {
        if (piece->IsEmpty()) continue;
        LandUnitType type = FirstType(*piece);
        if (piece->selected && OneOf(type, {LandUnitType::I, LandUnitType::K, LandUnitType::C, LandUnitType::CT}))
          regularBought = true;
        if (!piece->selected && OneOf(type, {LandUnitType::M, LandUnitType::P})) irregularLeft = true;
      }
      return regularBought && irregularLeft;
    }
    case Type::ProductionFrenchSatellite: {
      // The group and the two general points are tested again here, although Build asked for them
      // too, so the rule passes if France's points have dropped since the rebuild.
      auto scenario = GD::scenario();
      if (!entry || entry->minorNationsGroup != MinorNationGroupType::AllFR || !scenario ||
          !FranceHasTwoGeneralPoints(*scenario))
        return false;
      bool foreignLeft = false, foreignBought = false;
      for (const auto* piece : entry->LandPieces()) {
        if (piece->IsEmpty() || piece->land->First()->nationType() == NationType::FR) continue;
        (piece->selected ? foreignBought : foreignLeft) = true;
      }
      return foreignLeft && !foreignBought;
    }
    case Type::ProductionSPLimit_FR:
      return std::any_of(entries.begin(), entries.end(),
                         [](const auto& each) { return each && each->SpentProductionPoints().naval > 5; });
    case Type::ProductionSPLimit_EN: {
      auto* england = EntryOf(entries, NationType::EN);
      if (!england) return false;
      auto spent = england->SpentProductionPoints();
      // Both limits are inclusive: spending exactly 2 general and 5 naval points passes. Either
      // one exceeded breaks the rule.
      return spent.general > 2 || spent.naval > 5;
    }
    case Type::ProductionStorage_EN:
      return std::any_of(entries.begin(), entries.end(),
                         [](const auto& each) { return each && each->RemainingProductionPoints().general > 5; });
    case Type::ProductionStorage_FR:
      return NavalLeftAbove(entries, NationType::FR, 5);
    case Type::ProductionStorage_SP:
      return NavalLeftAbove(entries, NationType::SP, 5);
    case Type::ProductionStorage_RU:
      return NavalLeftAbove(entries, NationType::RU, 5);
    case Type::Production_Baltic:
      return SeveralOfGroupSpent(entries, MinorNationGroupType::Baltic);
    case Type::Production_Western:
      return SeveralOfGroupSpent(entries, MinorNationGroupType::Western);
    default:
      return false;
  }
}

}  // namespace

// Chooses the rules but tests none of them; Validate has to run before isValid says anything about
// the entry. The invasion and satellite rules come first and are added to whatever the title and
// nation bring. Without a scenario the list is empty.
GameEntityRulesList ProductionRules::Build(const ProductionEntity& entry) {
  GameEntityRulesList list;
  auto scenario = GD::scenario();
  if (!scenario) return list;
  NationType nation = entry.nationType;
  if (hooks::Reinforcements(scenario)->IsUsingSpecialSpanishPortugueseProductionRules()) {
    // The Portuguese group has Portugal for its only member.
    NationType invaded = entry.minorNationsGroup == MinorNationGroupType::Portugual ? NationType::Pt : nation;
    // A group entry other than the Portuguese one carries an undefined nation here and so matches
    // neither country.
    if (invaded == NationType::Pt || invaded == NationType::SP)
      if (auto found = GD::GetNation(invaded); found && found->HasBeenInvaded())
        list.push_back(Rule(Type::ProductionSpPtMilPart, "Step_Production_MilPart", false));
  }
  if (IsIberian(*scenario) && entry.minorNationsGroup == MinorNationGroupType::AllFR &&
      FranceHasTwoGeneralPoints(*scenario))
    list.push_back(
        Rule(Type::ProductionFrenchSatellite, "Scenario_PeninsulaWar_SpecialRules_FrenchProduction_Rule", false));
  // Every other title ends here with the plain storage rule; the nation table below belongs to
  // TheGrandCampaign alone.
  if (hooks::Core(scenario)->title != ScenarioTitle::TheGrandCampaign) {
    list.push_back(StorageRule());
    return list;
  }
  // A group entry has an undefined nation and falls through to the default, the plain storage
  // rule.
  switch (nation) {
    case NationType::De:
    case NationType::Po:
    case NationType::Sw:
      // The test behind this rule needs two spending entries before it can fail, so it is added
      // when at least two of the three nations produce for this device.
      if (ProducingForThisDevice(*scenario, {NationType::De, NationType::Sw, NationType::Po}) >= 2)
        list.push_back(Rule(Type::Production_Baltic, "Step_Production_Baltic", false));
      list.push_back(StorageRule());
      break;
    case NationType::Ho:
    case NationType::Pt:
      if (ProducingForThisDevice(*scenario, {NationType::Ho, NationType::Pt}) >= 2)
        list.push_back(Rule(Type::Production_Western, "Step_Production_Western", false));
      list.push_back(StorageRule());
      break;
    case NationType::EN:
      list.push_back(Rule(Type::ProductionSPLimit_EN, "Step_Production_SPLimit_EN", false));
      list.push_back(Rule(Type::ProductionStorage_EN, "Step_Production_Storage_EN", true));
      break;
    case NationType::FR:
      list.push_back(Rule(Type::ProductionSPLimit_FR, "Step_Production_SPLimit_FR", false));
      list.push_back(Rule(Type::ProductionStorage_FR, "Step_Production_Storage_FR", true));
      break;
    case NationType::RU:
      // Russia and Spain show the same text as France but keep rule types of their own, because
      // the type decides whose naval points are tested.
      list.push_back(Rule(Type::ProductionStorage_RU, "Step_Production_Storage_FR", true));
      break;
    case NationType::SP:
      list.push_back(Rule(Type::ProductionStorage_SP, "Step_Production_Storage_FR", true));
      break;
    default:
      list.push_back(StorageRule());
  }
  return list;
}

// Its test runs over all the entries, so it belongs to none of them and can be validated with a
// null entry.
std::shared_ptr<GameEntityRulesData> ProductionRules::BudgetRule() {
  return Rule(Type::ProductionBudget, "Step_Production_Budget", false);
}

bool ProductionRules::Validate(GameEntityRulesData& rule, const ProductionEntity* entry,
                               const ProductionEntities& entries) {
  // The result is overwritten at every call, so isValid reflects the last list of entries given.
  // It has to be tested again after a selection or a loan changes.
  rule.isValid = !Fails(rule, entry, entries);
  return rule.isValid;
}
