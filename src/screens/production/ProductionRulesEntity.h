// The checklist of a production entry and of the production window: its row, which tests a production rule over
// the entries of the production channel, and its handler.
#pragma once

#include <memory>

#include "channels/ProductionGameEvent.h"
#include "widgets/GameEntityRulesEntity.h"
#include "widgets/GameEntityRulesHandler.h"

class ProductionRulesHandler;

class ProductionRulesEntity : public GameEntityRulesEntity {
 public:
  void Validate() override;
  // Sets the rule's isValid and answers it; outside a game the rule stays unchecked and answers false.
  static bool Validate(GameEntityRulesData& rule, const ProductionRulesHandler* handler);
  ProductionRulesHandler* RuleHandler() const;
};

// Shown, it listens to the production channel, which it creates if need be; it checks only when
// the channel's update asks, since its entry is checked as it is built.
class ProductionRulesHandler : public GameEntityRulesHandler<ProductionRulesEntity, ProductionGameEvent> {
 public:
  // The entry whose rules the checklist shows; none for the window's own checklist.
  std::weak_ptr<ProductionEntity> entry;

 protected:
  void OnShow() override { Subscribe(*GE::GetOrCreate<ProductionGameEvent>()); }
};
