// What one nation or group of minor nations may buy in a production phase: its points, the stacks
// of the force pools it is offered, the player's selection and the production rules of its checklist.
// The production window draws these; the reinforcement segment reads their selections.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenario/ReinforcementHooks.h"
#include "state/GameEntityRulesData.h"
#include "state/NationType.h"

class LandUnitGroup;
class NavalUnitGroup;

// One offered stack: land stacks come first, ship stacks after them, in one row of pieces.
struct ProductionPiece {
  std::shared_ptr<LandUnitGroup> land;
  std::shared_ptr<NavalUnitGroup> naval;
  bool selected = false;
  bool shown = false;

  bool IsEmpty() const;
  // Production cost of the first unit times the unit count.
  double Cost() const;
};

class ProductionEntity;
using ProductionEntities = std::vector<std::shared_ptr<ProductionEntity>>;

class ProductionEntity {
 public:
  static constexpr int kProducitonMulitplierSPPT = 6;

  // Fills the entry from the pools and the scenario. The other entries are those already built
  // this refresh: the rules tested during the rebuild see only them. Answers whether the entry has
  // anything to offer; an entry is shown whatever the answer.
  bool Set(NationType nation, MinorNationGroupType group, const ProductionEntities& built = {});
  bool Set(NationType nation, const ProductionEntities& built = {}) {
    return Set(nation, MinorNationGroupType::None, built);
  }
  bool Set(MinorNationGroupType group, const ProductionEntities& built = {}) {
    return Set(NationType::Undefined, group, built);
  }

  const ProductionTriple& InitialProductionPoints() const { return initialProductionPoints; }
  // The scenario's points of the month rounded by the die, plus the stored points.
  void RoundInitialProductionPoints();
  // Up when the tenths reach the die, in double precision: stored games were rounded that way.
  static double RoundWithDie(double value, int die);
  // Lent points are not included.
  ProductionTriple RemainingProductionPoints() const;
  ProductionTriple SpentProductionPoints() const;
  // The units of every selected, non-empty stack, in display order.
  std::shared_ptr<LandUnitGroup> SelectedLandUnits() const;
  std::shared_ptr<NavalUnitGroup> SelectedNavalUnits() const;
  std::vector<std::shared_ptr<LandUnitGroup>> SelectedLandMapPieces() const;
  std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const;
  void UpdateProductionPoints(const ProductionTriple& extra) { extraProductionPoints = extra; }

  // A tap on a land or a ship piece, by its index among its kind: toggles it; false (ignored) for
  // a missing piece or an empty stack.
  bool OnLandUnitsSelected(int index);
  bool OnNavalUnitsSelected(int index);

  // Confirmation: unspent points stored (major nations only), then the bought units taken out of
  // the pools; a production token is stored and deselected so that it does not arrive.
  void SaveUnsuedProduction();
  void RemoveProductionFromForcePool();
  void Clear();

  // The entry's production rules, rebuilt with the entry.
  void BuildProductionRules();
  // Tests every rule against the entries given (the entries registered so far).
  void UpdateRules(const ProductionEntities& entries);
  bool AllValid() const;

  bool IsNation() const { return nationType != NationType::Undefined; }
  // The shown pieces of each kind, in display order.
  std::vector<ProductionPiece*> LandPieces();
  std::vector<ProductionPiece*> NavalPieces();
  std::vector<const ProductionPiece*> LandPieces() const;
  std::vector<const ProductionPiece*> NavalPieces() const;

  NationType nationType = NationType::Undefined;
  MinorNationGroupType minorNationsGroup = MinorNationGroupType::None;
  ProductionTriple initialProductionPoints;
  ProductionTriple extraProductionPoints;
  // The minor nations the entry produces for.
  std::vector<NationType> minorNations;
  // Every piece built so far, shown or not: pieces are reused by position, so a refresh that
  // offers the same stacks in the same order keeps the selection.
  std::vector<ProductionPiece> pieces;
  // The naval repair points of this nation, taken by the owner from the repair entries.
  int navalRepairPoints = 0;
  // The die the points were rounded with.
  int die = 0;
  // The heading: a flag, or the group's displayed name.
  std::string flag;
  std::string groupText;
  std::shared_ptr<GameEntityRulesList> rules = std::make_shared<GameEntityRulesList>();

 private:
  void BuildCandidates(std::vector<std::shared_ptr<LandUnit>>& land, std::vector<std::shared_ptr<NavalUnit>>& naval);
  void BuildPieces(const std::vector<std::shared_ptr<LandUnit>>& land,
                   const std::vector<std::shared_ptr<NavalUnit>>& naval);
};

// The production rules: which rules an entry gets and the test of each rule type.
class ProductionRules {
 public:
  static GameEntityRulesList Build(const ProductionEntity& entry);
  // The screen's own rule: the budget.
  static std::shared_ptr<GameEntityRulesData> BudgetRule();
  // Sets and answers the rule's isValid; `entry` is the entry holding the rule, null for the screen's.
  static bool Validate(GameEntityRulesData& rule, const ProductionEntity* entry, const ProductionEntities& entries);
};

// The lending of majors to the minor groups they may lend to, after every rebuild: each group's
// general shortfall is lent by its lender.
void LendProduction(const ProductionEntities& entries);
