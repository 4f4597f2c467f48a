// The production phase's entries and confirmation.
#include "phases/ProductionPhase.h"

#include <algorithm>

#include "channels/ProductionGameEvent.h"
#include "infra/GameEvent.h"
#include "operations/ProductionEntity.h"

namespace {

// Keeps the production screen's state in one shared channel, which each method here fetches anew.
// Refresh rebuilds the entries, UpdateAllRules tests them again after a change, AllValid and
// StorageWarningFails read the results, and AfterConfirmation applies the purchase. The two
// readers test nothing themselves, so they are only as fresh as the last validation.
std::shared_ptr<ProductionGameEvent> Channel() { return GE::GetOrCreate<ProductionGameEvent>(); }

bool ListValid(const GameEntityRulesList& rules) {
  // A null rule passes, and so does a failed one that is only a warning.
  return std::all_of(rules.begin(), rules.end(),
                     [](const auto& rule) { return !rule || rule->isValid || rule->isWarning; });
}

}  // namespace

void ProductionPhase::Refresh(const std::vector<NationType>& nations, const std::vector<MinorNationGroupType>& groups) {
  auto channel = Channel();
  // Entries and repair points are taken before the clean-up, because the loops below still need
  // them.
  auto previous = channel->productionEntities();
  auto repairs = channel->NavalRepairPerNation();
  channel->CleanLandProduction();
  auto screenRules = std::make_shared<GameEntityRulesList>(GameEntityRulesList{ProductionRules::BudgetRule()});
  channel->SetRules(screenRules);
  std::size_t index = 0;
  auto next = [&]() {
    // Reuse goes by position: with two old entries, two nations and one group, the nations take
    // the old entries and the group gets a new one.
    auto entry = index < previous->size() ? (*previous)[index] : nullptr;
    ++index;
    return entry ? entry : std::make_shared<ProductionEntity>();
  };
  for (NationType nation : nations) {
    auto entry = next();
    auto found = repairs.find(nation);
    // Written even when it is zero, since a reused entry still holds the number of the previous
    // refresh.
    entry->navalRepairPoints = found == repairs.end() ? 0 : found->second;
    entry->Set(nation, *channel->productionEntities());
    channel->AddEntity(entry);
  }
  for (MinorNationGroupType group : groups) {
    auto entry = next();
    entry->navalRepairPoints = 0;
    entry->Set(group, *channel->productionEntities());
    channel->AddEntity(entry);
  }
  LendProduction(*channel->productionEntities());
  for (const auto& rule : *screenRules) ProductionRules::Validate(*rule, nullptr, *channel->productionEntities());
}

void ProductionPhase::UpdateAllRules() {
  auto channel = Channel();
  const auto& entries = *channel->productionEntities();
  for (const auto& entry : entries)
    if (entry) entry->UpdateRules(entries);
  for (const auto& rule : *channel->rules())
    if (rule) ProductionRules::Validate(*rule, nullptr, entries);
}

bool ProductionPhase::AllValid() {
  auto channel = Channel();
  if (!ListValid(*channel->rules())) return false;
  const auto& entries = *channel->productionEntities();
  return std::all_of(entries.begin(), entries.end(), [](const auto& entry) { return !entry || entry->AllValid(); });
}

bool ProductionPhase::StorageWarningFails() {
  for (const auto& entry : *Channel()->productionEntities()) {
    if (!entry) continue;
    for (const auto& rule : *entry->rules)
      if (rule && rule->ruleType == GameEntityRulesType::ProductionStorage && !rule->isValid) return true;
  }
  return false;
}

void ProductionPhase::AfterConfirmation() {
  auto channel = Channel();
  auto entries = channel->productionEntities();
  // Separate passes: every entry stores its unspent points before any entry takes units out of the
  // pool.
  for (const auto& entry : *entries)
    if (entry) entry->SaveUnsuedProduction();
  for (const auto& entry : *entries)
    if (entry) entry->RemoveProductionFromForcePool();
  for (const auto& row : *channel->navalRepairEntities())
    if (auto* repair = row.Get()) repair->Repair();
}
