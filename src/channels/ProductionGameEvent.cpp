// The production phase's entries and repair rows.
#include "channels/ProductionGameEvent.h"

// Keeps the production entries and naval repair rows in lists that start empty and are replaced,
// never null, so the lookups and the repair total can walk them unchecked.
void ProductionGameEvent::Clear() {
  _Rules = std::make_shared<GameEntityRulesList>();
  _ProductionEntities = std::make_shared<ProductionEntities>();
  _NavalRepairEntities = std::make_shared<NavalRepairEntities>();
}

::ProductionEntity* ProductionGameEvent::ProductionEntity(MinorNationGroupType groupType) const {
  // The pointer returned is owned by the entry in the list; do not keep it across Clear or
  // CleanLandProduction.
  for (const auto& entity : *_ProductionEntities)
    if (entity && entity->minorNationsGroup == groupType) return entity.get();
  return nullptr;
}

::ProductionEntity* ProductionGameEvent::ProductionEntity(NationType nationType) const {
  for (const auto& entity : *_ProductionEntities)
    if (entity && entity->nationType == nationType) return entity.get();
  return nullptr;
}

tsl::ordered_map<NationType, int> ProductionGameEvent::NavalRepairPerNation() const {
  tsl::ordered_map<NationType, int> total;
  for (const auto& row : *_NavalRepairEntities) {
    auto* entity = row.Get();
    if (!entity) continue;
    // A nation not yet met starts at 0. Rows of A 2, B 1 and then B 3 total A 2, B 4.
    for (const auto& [nation, points] : entity->NavalRepairPerNation()) total[nation] += points;
  }
  return total;
}
