// The production checklist's rows.
#include "screens/production/ProductionRulesEntity.h"

#include "infra/GameEvent.h"

void ProductionRulesEntity::Validate() {
  if (!_Data || !isVisible()) return;
  Validate(*_Data, RuleHandler());
  ShowValid(_Data->isValid);
}

bool ProductionRulesEntity::Validate(GameEntityRulesData& rule, const ProductionRulesHandler* handler) {
  rule.isValid = true;
  if (!GameRunning()) return false;
  auto channel = GE::GetOrCreate<ProductionGameEvent>();
  // Locking keeps the entry alive during the check. An unset or expired entry goes on as null, as
  // it does for the window's own checklist.
  auto entry = handler ? handler->entry.lock() : nullptr;
  return ProductionRules::Validate(rule, entry.get(), *channel->productionEntities());
}

ProductionRulesHandler* ProductionRulesEntity::RuleHandler() const {
  // Starts at the parent and climbs, so the nearest enclosing checklist wins.
  for (auto* object = Object() ? Object()->Parent() : nullptr; object; object = object->Parent())
    if (auto* handler = object->GetComponent<ProductionRulesHandler>()) return handler;
  return nullptr;
}
