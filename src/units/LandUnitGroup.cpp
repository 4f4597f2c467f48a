// Land unit groups: removals, operators, counts, main nation, leaders and group-wide changes.
#include "units/LandUnitGroup.h"

#include <algorithm>
#include <cmath>

#include "infra/DiceUtil.h"
#include "infra/Watched.h"
#include "scenario/BattleHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/ScenarioSlot.h"
#include "units/Leader.h"

// Gathers land units into one group and answers for them together: step counts, worn colours, main
// nation, side, best leader, and changes made to the whole group. Answers that need many units
// read at once come from Facts(), which keeps a computed set and rebuilds it in RecomputeFacts()
// when one of its keys has moved. Simple counts and GetSide() read the units directly. Losses take
// two stages: DestroyAllUnits() flags and settles the units but leaves them in the group, and
// CleanDestroyedUnits() later drops them, using the settled mark to avoid pooling or announcing a
// unit twice.
LandUnitGroup::LandUnitGroup(const std::vector<std::shared_ptr<Leader>>& units) {
  for (const auto& leader : units) Add(leader);
}

int LandUnitGroup::NbSimilarUnitsContained(const LandUnitPtr& aUnit) const {
  return int(std::count_if(units_.begin(), units_.end(),
                           [&aUnit](const LandUnitPtr& unit) { return unit->IsSimilar(aUnit); }));
}

void LandUnitGroup::AddUnique(const LandUnitPtr& unit) {
  if (unit && !Contains(unit)) units_.push_back(unit);
}

// Each unit passes through the single-unit check, so one that appears twice in the incoming group
// is added once.
void LandUnitGroup::AddUnique(const LandUnitGroupPtr& group) {
  if (!group) return;
  for (const auto& unit : group->ToList()) AddUnique(unit);
}

// Removing.

bool LandUnitGroup::RemoveUnit(const LandUnitPtr& aUnit, bool useSimilar) {
  if (!useSimilar) return RemoveFirst(aUnit);
  RemoveLastSimilar(aUnit);
  return true;
}

// Moves the drawn units into a new group, which is empty but not null when nbUnits is zero or
// negative.
LandUnitGroupPtr LandUnitGroup::RemoveUnitsAtRandom(int nbUnits) {
  auto removed = std::make_shared<LandUnitGroup>();
  // Fixed before the loop because Count() shrinks with each removal: asking 5 of a group of 3
  // makes 3 draws.
  int draws = std::min(nbUnits, Count());
  for (int i = 0; i < draws; ++i) {
    LandUnitPtr unit = GetRandomUnit();
    removed->Add(unit);
    // Without the similarity search, so the unit that leaves is the drawn one and not a lookalike.
    RemoveUnit(unit, false);
  }
  return removed;
}

LandUnitGroupPtr LandUnitGroup::Infantries() const {
  return All()->GetAll([](const LandUnitPtr& unit) { return unit->IsInfantry(); });
}

// Counts.

namespace {
// A unit carries the bits of its base classes too, so one cavalry step is counted both as Cavalry
// and as Combat.
int CountOf(const std::vector<LandUnitPtr>& units, LandUnitKind kind, bool ignoreDestroyed) {
  return int(std::count_if(units.begin(), units.end(), [kind, ignoreDestroyed](const LandUnitPtr& unit) {
    return unit->IsKind(kind) && !(ignoreDestroyed && unit->destroyed);
  }));
}
}  // namespace

int LandUnitGroup::CombatSteps(bool ignoreDestroyed) const {
  return CountOf(units_, LandUnitKind::Combat, ignoreDestroyed);
}

int LandUnitGroup::CombatSteps(const ::Color& color) const { return CombatSteps(color, false); }

// Takes the colours from the cached facts, where entry i belongs to units_[i], so only the
// destroyed flag and the kind are read from the units here.
int LandUnitGroup::CombatSteps(const ::Color& color, bool ignoreDestroyed) const {
  const std::vector<::Color>& colors = Facts().unitColors;
  int steps = 0;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    const LandUnit& unit = *units_[i];
    if (unit.IsCombat() && Nation::SameColor(colors[i], color) && !(ignoreDestroyed && unit.isDestroyed())) ++steps;
  }
  return steps;
}

int LandUnitGroup::UnitsOfColor(const ::Color& color) const {
  const std::vector<::Color>& colors = Facts().unitColors;
  return int(std::count_if(colors.begin(), colors.end(),
                           [&color](const ::Color& worn) { return Nation::SameColor(worn, color); }));
}

int LandUnitGroup::CavalrySteps(bool ignoreDestroyed) const {
  return CountOf(units_, LandUnitKind::Cavalry, ignoreDestroyed);
}
int LandUnitGroup::InfantrySteps() const { return CountOf(units_, LandUnitKind::Infantry, false); }
int LandUnitGroup::NbLeaders() const { return int(std::count_if(units_.begin(), units_.end(), IsLeader)); }

// Nation, side, colours and leaders.

namespace {
// Compares objects, not names: a single leader listed twice still counts as one.
bool HoldsSeveralLeaders(const std::vector<LandUnitPtr>& units) {
  const LandUnit* first = nullptr;
  for (const auto& unit : units) {
    if (!unit->IsLeaderUnit()) continue;
    if (!first)
      first = unit.get();
    else if (unit.get() != first)
      return true;
  }
  return false;
}

// The nation an empty group answers; one object shared by every call, never registered.
const std::shared_ptr<Nation>& PlaceholderNation() {
  static const std::shared_ptr<Nation> placeholder = std::make_shared<Nation>();
  return placeholder;
}

}  // namespace

// Decides in three stages: a sole neutral nation, then the major power whose colour most combat
// steps wear, then the first unit's nation. readsLeadership reports whether the answer hung on
// comparing leaders' leadership, which the other cache keys do not cover, so that Facts() knows to
// check those values again.
std::shared_ptr<Nation> LandUnitGroup::ComputeMainNation(bool& readsLeadership) const {
  readsLeadership = false;
  std::vector<NationType> neutrals;
  for (const auto& unit : units_) {
    // A neutral unit serving as an expeditionary force counts for the side it serves, so it does
    // not make the group neutral.
    if (!unit->nation()->IsNeutral() || unit->expeditionaryForce != NationType::Undefined) continue;
    NationType type = unit->owningNationType != NationType::Undefined ? unit->owningNationType : unit->nationType();
    if (std::find(neutrals.begin(), neutrals.end(), type) == neutrals.end()) neutrals.push_back(type);
  }
  // Exactly one distinct neutral nation settles the answer at once, even when other units
  // outnumber its own. With two or more, the count by colour decides.
  if (neutrals.size() == 1) return GD::GetNation(neutrals.front());

  // Each combat step's colour is asked once, not once per major power.
  std::vector<::Color> combatColors;
  // Colours are read from the units and not from Facts(), because Facts() calls this method to
  // fill itself and would recurse.
  for (const auto& unit : units_)
    if (unit->IsCombat()) combatColors.push_back(unit->color());
  // Null stands for the placeholder until some nation wins.
  std::shared_ptr<Nation> candidate;
  int bestCount = 0;
  bool leaderKnown = false;
  std::shared_ptr<Leader> leader;
  // With one leader object the best is that one whatever his leadership; with more, a tie broken
  // after the last outright win leaves the answer to their leadership.
  const bool severalLeaders = HoldsSeveralLeaders(units_);
  for (const auto& major : Nation::MajorNationsInPlay()) {
    ::Color majorColor = major->color();
    int count = int(std::count_if(combatColors.begin(), combatColors.end(), [&majorColor](const ::Color& color) {
      return Nation::SameColor(color, majorColor);
    }));
    // An outright win discards earlier ties, and with them their dependence on leadership. With
    // counts 2, 2, 3 the second power sets the flag and the third clears it.
    if (count > bestCount) {
      candidate = major;
      bestCount = count;
      readsLeadership = false;
    } else if (count == bestCount) {
      // bestCount starts at 0, so a power without steps also ties until some power wins. That is
      // how a group of leaders alone can still take its best leader's nation.
      readsLeadership = readsLeadership || severalLeaders;
      if (!leaderKnown) {
        leader = BestLeader();
        leaderKnown = true;
      }
      // The tie goes to the leader's own nation, which may be a minor aligned by default with the
      // tied power. If the leader fits neither test, the earlier candidate stays.
      if (leader && (leader->nationType() == major->nationType() ||
                     leader->nation()->DefaultAlignedWith() == major->nationType()))
        candidate = leader->nation();
    }
  }
  if (candidate && candidate->nationType() != NationType::Undefined) return candidate;
  if (!units_.empty()) return units_.front()->nation();
  return candidate ? candidate : PlaceholderNation();
}

namespace {
// Walks the list of nation colours, so the result follows that list's order and not the order of
// the units. Nations that share a colour yield one entry. unitColors must be parallel to units.
std::vector<::Color> ColorsOf(const std::vector<LandUnitPtr>& units, const std::vector<::Color>& unitColors,
                              bool combatOnly) {
  std::vector<::Color> colors;
  for (const auto& color : Nation::NationsColors()) {
    bool worn = false;
    for (std::size_t i = 0; i < units.size() && !worn; ++i)
      worn = (!combatOnly || units[i]->IsCombat()) && Nation::SameColor(unitColors[i], color);
    bool listed = std::any_of(colors.begin(), colors.end(),
                              [&color](const ::Color& seen) { return Nation::SameColor(seen, color); });
    if (worn && !listed) colors.push_back(color);
  }
  return colors;
}
}  // namespace

LandUnitGroup::DerivedFacts LandUnitGroup::ComputeFacts() const {
  bool readsLeadership = false;
  return ComputeFacts(readsLeadership);
}

LandUnitGroup::DerivedFacts LandUnitGroup::ComputeFacts(bool& readsLeadership) const {
  DerivedFacts facts;
  facts.mainNation = ComputeMainNation(readsLeadership);
  for (const auto& unit : units_) {
    // The first unit with an expeditionary nation sets it for the group; later ones are ignored.
    if (facts.expeditionaryForce == NationType::Undefined && unit->expeditionaryForce != NationType::Undefined)
      facts.expeditionaryForce = unit->expeditionaryForce;
    if (unit->IsSupply()) ++facts.supplyUnits;
    if (unit->IsCombat() && std::find(facts.combatNationTypes.begin(), facts.combatNationTypes.end(),
                                      unit->nationType()) == facts.combatNationTypes.end())
      facts.combatNationTypes.push_back(unit->nationType());
  }
  std::sort(facts.combatNationTypes.begin(), facts.combatNationTypes.end());
  // One entry per unit, combat or not, in the order of units_: the lookups by index in ColorsOf
  // and CombatSteps depend on it.
  facts.unitColors.reserve(units_.size());
  for (const auto& unit : units_) facts.unitColors.push_back(unit->color());
  facts.combatColors = ColorsOf(units_, facts.unitColors, true);
  // One expeditionary unit is enough to give the whole group the side of the nation it serves,
  // ahead of the main nation's.
  if (units_.empty())
    facts.side = SideType::None;
  else if (facts.expeditionaryForce != NationType::Undefined)
    facts.side = GD::GetNation(facts.expeditionaryForce)->side;
  else
    facts.side = facts.mainNation->side;
  return facts;
}

namespace {
// GD::CurrentScenario without asking for the game on every read.
const Scenario* ObservedScenario() {
  const auto* slot = scenario_slot::current;
  return slot ? slot->get() : GD::CurrentScenario();
}
}  // namespace

// A new game builds a new registry, which moves the registry's version: the game object itself
// need not be compared.
const LandUnitGroup::DerivedFacts& LandUnitGroup::Facts() const {
  // The returned reference points into the cache, and the next recomputation overwrites what it
  // refers to. Leadership is compared last, and only when the answer used it, so the usual hit
  // costs a few number comparisons.
  const FactsCache& cache = factsCache_;
  if (cache.valid && cache.unitsStamp == units_.Stamp() && cache.factsVersion == ModelFacts::Version() &&
      cache.registryVersion == Nation::OwnershipVersion() && cache.scenario == ObservedScenario() &&
      (!cache.readsLeadership || LeadershipUnchanged()))
    return cache.facts;
  return RecomputeFacts();
}

// The list holds plain leader pointers. Facts() compares the unit list's stamp first, so they are
// read only while the list is the one they were taken from.
bool LandUnitGroup::LeadershipUnchanged() const {
  for (const auto& [leader, leadership] : factsCache_.leadership)
    if (leader->LeaderShip() != leadership) return false;
  return true;
}

const LandUnitGroup::DerivedFacts& LandUnitGroup::RecomputeFacts() const {
  FactsCache& cache = factsCache_;
  // Cleared before the work and set again at the end, so an exception thrown midway leaves no
  // half-filled facts marked as current.
  cache.valid = false;
  cache.facts = ComputeFacts(cache.readsLeadership);
  // The keys are taken after the work, which may have registered a nation it asked for.
  cache.scenario = ObservedScenario();
  cache.factsVersion = ModelFacts::Version();
  cache.registryVersion = Nation::OwnershipVersion();
  cache.unitsStamp = units_.Stamp();
  cache.leadership.clear();
  // Records all leaders and not just the best one, since a rise in another's leadership could
  // change who is best.
  if (cache.readsLeadership)
    for (const auto& unit : units_)
      if (auto leader = AsLeader(unit.get())) cache.leadership.emplace_back(leader, leader->LeaderShip());
  cache.valid = true;
  return cache.facts;
}

// Asks the first unit only, so in a mixed group it can differ from the side in Facts(), which
// weighs the expeditionary force and the main nation.
SideType LandUnitGroup::GetSide() const { return units_.empty() ? SideType::None : units_.front()->GetSide(); }

void LandUnitGroup::RemoveExpeditionaryForce() {
  for (const auto& unit : units_) unit->expeditionaryForce = NationType::Undefined;
}

std::vector<::Color> LandUnitGroup::Colors() const { return ColorsOf(units_, Facts().unitColors, false); }
std::vector<::Color> LandUnitGroup::CombatStepsColors() const { return Facts().combatColors; }

std::shared_ptr<Leader> LandUnitGroup::BestLeader() const {
  std::shared_ptr<Leader> best;
  int bestLeaderShip = 0;
  for (const auto& unit : units_) {
    auto leader = AsLeader(unit.get());
    if (!leader) continue;
    int leaderShip = leader->LeaderShip();
    // The strict comparison lets the earlier leader win a tie, and the test for no leader yet
    // accepts the first one even with a leadership of 0.
    if (!best || leaderShip > bestLeaderShip) {
      best = std::static_pointer_cast<Leader>(unit);
      bestLeaderShip = leaderShip;
    }
  }
  return best;
}

int LandUnitGroup::BestLeaderShip() const {
  auto leader = BestLeader();
  return leader ? leader->LeaderShip() : 0;
}

// Group-wide changes.

void LandUnitGroup::DestroyAllUnits(LandUnitLossCause cause) {
  auto scenario = GD::scenario();
  // Units already destroyed are left out, so their loss is not announced again here.
  auto intact = NonDestroyedUnits();
  for (const auto& unit : *intact) {
    // Only a scenario with a force pool sends its units there.
    if (scenario && hooks::Reinforcements(scenario)->UseForcePool() &&
        hooks::Reinforcements(scenario)->MayLandUnitGoToForcePool(*unit))
      GD::AddToForcePool(unit);
    unit->DestroyRecordLoss(cause, true);
    if (scenario) hooks::Battles(scenario)->OnLandUnitDestroyed(unit);
    // Tells CleanDestroyedUnits() that the pool entry and the scenario's notice are done for this
    // unit.
    unit->MarkLossSettled();
  }
}

void LandUnitGroup::CleanDestroyedUnits() {
  auto scenario = GD::scenario();
  // Runs from the back so that a removal does not shift the indices still to be visited. In a
  // group a, b, c with b and c destroyed, c goes at 2, b at 1, and a is still at 0.
  for (int i = Count() - 1; i >= 0; --i) {
    // A copy of the pointer, which keeps the unit alive through its removal from the group.
    LandUnitPtr unit = units_[std::size_t(i)];
    if (!unit->destroyed) continue;
    // Counts the loss of a unit that was destroyed without recording it; a loss already counted is
    // not counted twice.
    unit->DestroyRecordLoss(LandUnitLossCause::None, true);
    if (scenario && hooks::Reinforcements(scenario)->UseForcePool()) {
      // The unit returns to the pool intact and with no movement spent, and it is reset before the
      // scenario is asked whether it may go there. Without a force pool it keeps its destroyed
      // flag and is just dropped.
      unit->destroyed = false;
      unit->movementAllowanceUsed = 0;
      // A unit whose destruction was already settled is in the pool and was announced.
      if (!unit->lossSettled()) {
        if (hooks::Reinforcements(scenario)->MayLandUnitGoToForcePool(*unit)) GD::AddToForcePool(unit);
        hooks::Battles(scenario)->OnLandUnitDestroyed(unit);
        unit->MarkLossSettled();
      }
    }
    RemoveUnit(unit, false);
  }
  // Runs once after the whole pass, even when nothing was removed or no scenario is loaded.
  GD::ApplyTempLossAndForcePool();
}

std::string LandUnitGroup::MovementSoundClipName() const {
  int cavalry = CavalrySteps();
  if (cavalry >= 1 && NonDestroyedCavalrySteps() == 0) return "SND_Movement_Land_Cavalry";
  if (cavalry == 0) return "SND_Movement_Land_Infantry";
  // Cavalry are combat steps too, so the divisor is at least 1 here. One cavalry among 3 combat
  // steps gives 33.3, rounded to 33, and a draw of 33 or less plays the cavalry clip.
  double share = 100.0 * cavalry / CombatSteps(false);
  int p = int(std::nearbyint(share));
  return DiceUtil::D100() <= p ? "SND_Movement_Land_Cavalry" : "SND_Movement_Land_Infantry";
}

// Operators.

LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitPtr& unit) {
  if (!unit) return group;
  if (!group) group = std::make_shared<LandUnitGroup>();
  group->Add(unit);
  return group;
}

LandUnitGroupPtr operator+(const LandUnitPtr& unit, LandUnitGroupPtr group) { return std::move(group) + unit; }

// A null left side gets a fresh group filled from the other, so the result does not share the
// right-hand group object.
LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitGroupPtr& other) {
  if (!other) return group;
  if (!group) group = std::make_shared<LandUnitGroup>();
  group->Add(other);
  return group;
}

// Also works in place: the caller's own group loses the unit. A null group stays null.
LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitPtr& unit) {
  if (group) group->RemoveUnit(unit, false);
  return group;
}

LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitGroupPtr& other) {
  if (group) group->Remove(other);
  return group;
}

// Two nulls give null and not an empty group, so a sum of units can be null and must be tested.
LandUnitGroupPtr operator+(const LandUnitPtr& uA, const LandUnitPtr& uB) {
  if (!uA && !uB) return nullptr;
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(uA);
  group->Add(uB);
  return group;
}
