// The production window's rows.
#include "channels/ProductionGameEvent.h"

void ProductionGameEvent::Clear() {
  _Rules = std::make_shared<GameEntityRulesList>();
  _ProductionEntities = std::make_shared<ProductionEntities>();
  _NavalRepairEntities = std::make_shared<NavalRepairEntities>();
}

IProductionEntity* ProductionGameEvent::ProductionEntity(MinorNationGroupType groupType) const {
  for (const auto& row : *_ProductionEntities)
    if (auto* entity = row.Get(); entity && entity->minorNationsGroup() == groupType) return entity;
  return nullptr;
}

IProductionEntity* ProductionGameEvent::ProductionEntity(NationType nationType) const {
  for (const auto& row : *_ProductionEntities)
    if (auto* entity = row.Get(); entity && entity->nationType() == nationType) return entity;
  return nullptr;
}

tsl::ordered_map<NationType, int> ProductionGameEvent::NavalRepairPerNation() const {
  tsl::ordered_map<NationType, int> total;
  for (const auto& row : *_NavalRepairEntities) {
    auto* entity = row.Get();
    if (!entity) continue;
    for (const auto& [nation, points] : entity->NavalRepairPerNation()) total[nation] += points;
  }
  return total;
}
