// The production phase's entries: what each producer builds this turn and the naval repairs, with the window's rule
// rows.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

#include "infra/InterfaceRef.h"
#include "operations/ProductionEntity.h"
#include "state/GameEntityRulesData.h"
#include "state/GameEntityRulesGameEvent.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"

class LandUnitGroup;
class NavalUnitGroup;

// A naval-repair row of the window: one port with damaged ships.
class INavalRepairEntity {
 public:
  virtual ~INavalRepairEntity() = default;
  // The repair points this row spends, per nation, in the order the nations were met.
  virtual tsl::ordered_map<NationType, int> NavalRepairPerNation() const = 0;
  // Carries out the repairs selected on the row, at confirmation.
  virtual void Repair() = 0;
};

// The production entries are the model the window draws: they and their selections outlive the window,
// so that the reinforcement segment of the same side reads what was bought. The repair rows are the
// window's widgets: the channel refers to them and a destroyed row reads as none.
class ProductionGameEvent : public GameEntityRulesGameEvent {
 public:
  using ProductionEntities = ::ProductionEntities;
  using NavalRepairEntities = std::vector<InterfaceRef<INavalRepairEntity>>;

  void SetRules(std::shared_ptr<GameEntityRulesList> rules) { _Rules = std::move(rules); }
  void AddEntity(std::shared_ptr<::ProductionEntity> entity) { _ProductionEntities->push_back(std::move(entity)); }
  void AddEntity(InterfaceRef<INavalRepairEntity> entity) { _NavalRepairEntities->push_back(entity); }
  // New empty lists: a window that still holds the old ones keeps them as they were.
  void Clear();
  void CleanLandProduction() { _ProductionEntities = std::make_shared<ProductionEntities>(); }
  void ClearNavalRepairEntities() { _NavalRepairEntities = std::make_shared<NavalRepairEntities>(); }
  // The first production entry of that group, or of that nation; null when there is none.
  ::ProductionEntity* ProductionEntity(MinorNationGroupType groupType) const;
  ::ProductionEntity* ProductionEntity(NationType nationType) const;
  // The repair points of every naval-repair row added up per nation, nations in the order first met.
  tsl::ordered_map<NationType, int> NavalRepairPerNation() const;

  const std::shared_ptr<GameEntityRulesList>& rules() const { return _Rules; }
  const std::shared_ptr<ProductionEntities>& productionEntities() const { return _ProductionEntities; }
  const std::shared_ptr<NavalRepairEntities>& navalRepairEntities() const { return _NavalRepairEntities; }
  OrganizeForceStackingType stackingType() const { return _stackingType; }

 private:
  std::shared_ptr<GameEntityRulesList> _Rules = std::make_shared<GameEntityRulesList>();
  OrganizeForceStackingType _stackingType = OrganizeForceStackingType::Mixed;
  std::shared_ptr<ProductionEntities> _ProductionEntities = std::make_shared<ProductionEntities>();
  std::shared_ptr<NavalRepairEntities> _NavalRepairEntities = std::make_shared<NavalRepairEntities>();
};
