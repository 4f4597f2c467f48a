// The questions the computer asks of its supply model: supplied steps, what a moving group needs,
// which reserves could feed a hex, and the value of a supply depot on each force's hex.
#include <array>
#include <cmath>
#include <string>

#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "infra/Color.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

constexpr std::size_t kNationSlots = 64;

// The supply units of a colour that may feed the units of the group on the hex: the group's own,
// those of every force standing there (the group's own force again when it stands there) and the
// hex's limited capacity. Asked once per colour of a call.
struct FeedingSupply {
  static constexpr int kColours = 8;
  std::array<::Color, kColours> colours;
  std::array<int, kColours> counts{};
  int known = 0;

  int For(const ::Color& colour, const LandUnitGroup& units, int hex) {
    for (int i = 0; i < known; ++i)
      if (Nation::SameColor(colours[std::size_t(i)], colour)) return counts[std::size_t(i)];
    int n = 0;
    for (const auto& unit : units)
      if (unit && unit->IsSupply() && Nation::SameColor(unit->color(), colour)) ++n;
    for (const auto& force : GD::RegisteredForcesAtHex(hex))
      if (force && force->LandUnits)
        for (const auto& unit : *force->LandUnits)
          if (unit && unit->IsSupply() && Nation::SameColor(unit->color(), colour)) ++n;
    auto scenario = GD::scenario();
    auto grid = GD::map();
    if (scenario && grid && hooks::Supply(scenario)->UseOfLimitedSupplyUnits())
      n += grid->LimitedSupplyCapacity(colour, hex);
    if (known < kColours) {
      colours[std::size_t(known)] = colour;
      counts[std::size_t(known)] = n;
      ++known;
    }
    return n;
  }
};

// What one call knows of each colour it met: its major nation and whether the model's areas hold
// the call's hex for it. Asked once per colour, as every unit of a colour gets the same answers.
struct ColourFacts {
  ::Color colour;
  NationType key = NationType::Undefined;
  bool inArea = false;
};

int CombatUnits(const LandUnitGroup& units) {
  int count = 0;
  for (const auto& unit : units)
    if (unit && unit->IsCombat()) ++count;
  return count;
}

}  // namespace

int AISupplyManagerSingleton::SuppliedCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply) {
  if (!grid_ || grid_ != GD::map()) BeginWork();
  int count = 0;
  // The budget of one call is keyed by (major nation, hex); the hex is the call's own, so the
  // nation alone tells the keys apart.
  std::array<int, kNationSlots> used{};
  FeedingSupply feeding;
  constexpr int kColours = 8;
  std::array<ColourFacts, kColours> seen;
  int known = 0;
  auto factsOf = [&](const ::Color& colour) {
    ColourFacts facts;
    facts.colour = colour;
    facts.key = Nation::MajorNationTypeFromColor(colour);
    auto main = mainSuppliedHexesPerNationType.find(facts.key);
    facts.inArea = main != mainSuppliedHexesPerNationType.end() && Contains(main->second, hex);
    if (!facts.inArea && useVirtualSupply) {
      auto area = virtualSuppliedHexesPerNationType.find({facts.key, 1});
      facts.inArea = area != virtualSuppliedHexesPerNationType.end() && Contains(area->second, hex);
    }
    return facts;
  };
  for (const auto& unit : units) {
    if (!unit || !unit->IsCombat()) continue;
    ::Color colour = unit->color();
    const ColourFacts* facts = nullptr;
    for (int i = 0; i < known && !facts; ++i)
      if (Nation::SameColor(seen[std::size_t(i)].colour, colour)) facts = &seen[std::size_t(i)];
    ColourFacts uncached;
    if (!facts) {
      ColourFacts& slot = known < kColours ? seen[std::size_t(known++)] : uncached;
      slot = factsOf(colour);
      facts = &slot;
    }
    NationType key = facts->key;
    if (facts->inArea) {
      ++count;
      continue;
    }
    int n = feeding.For(colour, units, hex);
    int& budget = used[std::size_t(key) % kNationSlots];
    if (budget < n) {
      ++budget;
      ++count;
    }
  }
  return count;
}

int AISupplyManagerSingleton::UnsuppliedCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply) {
  return CombatUnits(units) - SuppliedCombatSteps(units, hex, useVirtualSupply);
}

bool AISupplyManagerSingleton::IsFullySupplied(const LandForce& force) {
  return IsFullySupplied(force, force.hexNumber());
}

bool AISupplyManagerSingleton::IsFullySupplied(const LandForce& force, int atHex) {
  if (force.SupplyPoints() >= 1) return true;
  if (!force.LandUnits) return force.CombatSteps(false) == 0;
  return SuppliedCombatSteps(*force.LandUnits, atHex, false) == force.CombatSteps(false);
}

int AISupplyManagerSingleton::RatioCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply) {
  int supplied = SuppliedCombatSteps(units, hex, useVirtualSupply);
  int unsupplied = CombatUnits(units) - supplied;
  return int(std::ceil(double(supplied) + 0.5 * double(unsupplied)));
}

AISupplyManagerSingleton::SupplyNeeds AISupplyManagerSingleton::ForceSupplyNeeded(const LandForceGroup& forces, int hex,
                                                                                  bool autoSupply) {
  auto units = forces.LandUnits();
  if (!units) return {};
  return ForceSupplyNeeded(forces, *units, hex, autoSupply);
}

AISupplyManagerSingleton::SupplyNeeds AISupplyManagerSingleton::ForceSupplyNeeded(const LandForceGroup& forces,
                                                                                  const LandUnitGroup& units, int hex,
                                                                                  bool autoSupply) {
  SupplyNeeds needs;
  for (const ::Color& colour : units.CombatStepsColors()) {
    NationType key = Nation::MajorNationTypeFromColor(colour);
    int supplyPoints = 0;
    for (const auto& force : forces)
      if (force) supplyPoints += force->SupplyPoints(colour);
    // Once one colour carries its own supply, every later colour of the call counts as supplied.
    autoSupply = autoSupply || supplyPoints >= forces.CombatSteps(colour, true);
    if (autoSupply || UnsuppliedCombatSteps(units, hex, false) == 0) {
      needs[key] = AIForceSupplyType::Main;
      continue;
    }
    bool another = false;
    for (const auto& reserve : ReserveForcesMobilizedToSupplyHex(key, hex))
      another = another || !forces.Contains(reserve);
    if (another) {
      needs[key] = AIForceSupplyType::Reserve;
      continue;
    }
    // Asked again, as the reserve list is drawn anew at each call.
    bool ownForce = false;
    for (const auto& reserve : ReserveForcesMobilizedToSupplyHex(key, hex))
      ownForce = ownForce || forces.Contains(reserve);
    needs[key] = ownForce ? AIForceSupplyType::Drop : AIForceSupplyType::OutOfSupply;
  }
  return needs;
}

std::vector<std::shared_ptr<LandForce>> AISupplyManagerSingleton::ReserveForcesMobilizedToSupplyHex(
    NationType nationType, int hex) {
  std::vector<std::shared_ptr<LandForce>> mobilized;
  for (const auto& force : AIMoveManagerSingleton::Instance().MovableForces())
    if (force && CanAReserveForceSupplyThisHex(*force, nationType, hex)) mobilized.push_back(force);
  return mobilized;
}

bool AISupplyManagerSingleton::CanAReserveForceSupplyThisHex(const LandForce& reserveForce, NationType nationType,
                                                             int hex) {
  // Asking the registry for an absent nation would add one; such a nation has no units anyway.
  const auto& nations = GD::RegisteredNations();
  auto nation = nations.find(nationType);
  if (nation == nations.end() || !nation->second) return false;
  if (reserveForce.CombatSteps(nation->second->color()) == 0) return false;
  auto supplying = DirectSupplyingHexes(hex, nationType);
  auto& move = AIMoveManagerSingleton::Instance();
  auto shared = std::const_pointer_cast<LandForce>(reserveForce.weak_from_this().lock());
  auto cached = shared ? move.moveHexesPerForce.find(shared) : move.moveHexesPerForce.end();
  if (cached == move.moveHexesPerForce.end() || !cached->second) return false;
  if (move.committedForcesToBattle.Contains(&reserveForce)) return false;
  const auto& options = cached->second;
  for (const auto& option : *options)
    if (option && std::find(supplying->begin(), supplying->end(), option->hex) != supplying->end()) return true;
  return false;
}

void AISupplyManagerSingleton::UpdateSupplyDepotCache() {
  LogUtil::LogMessage("UpdateSupplyDepotCache() start");
  supplyDepotCache.clear();
  supplyDepotValueCache.clear();
  LandForce::ResetLimitedSupplySourceCache();
  LandForce::GlobalSupplyCheck();
  LandForce::ResetLimitedSupplySourceCache();

  LandForceGroup forces = GD::GetForces(false);
  // Each force's supply path is walked once: the forces whose path for a nation runs through a
  // hex, each once, in the order of the forces.
  tsl::ordered_map<std::pair<NationType, int>, std::vector<const LandForce*>, NationDepthHash> throughHex;
  for (const auto& force : forces) {
    if (!force) continue;
    for (const auto& [nation, path] : force->supplyPath)
      for (int hex : path) {
        auto& drawing = throughHex[{nation, hex}];
        if (drawing.empty() || drawing.back() != force.get()) drawing.push_back(force.get());
      }
  }
  for (const auto& force : forces) {
    if (!force) continue;
    int hex = force->hexNumber();
    bool friendly = force->GetSide() == side;
    for (const ::Color& colour : force->MainColors()) {
      NationType key = Nation::MajorNationTypeFromColor(colour);
      auto& hexes = supplyDepotCache[key];
      if (!hexes) hexes = std::make_shared<std::vector<int>>();
      if (std::find(hexes->begin(), hexes->end(), hex) == hexes->end()) hexes->push_back(hex);
      int& value = supplyDepotValueCache[{key, hex}];
      if (!friendly) continue;
      auto drawing = throughHex.find({key, hex});
      if (drawing == throughHex.end()) continue;
      for (const LandForce* other : drawing->second)
        if (other != force.get()) value += other->CombatSteps(colour, true);
    }
  }
  LogUtil::LogMessage("UpdateSupplyDepotCache() end");
}

int AISupplyManagerSingleton::SupplyDepotValue(int hex, NationType nationType) const {
  auto found = supplyDepotValueCache.find({nationType, hex});
  return found == supplyDepotValueCache.end() ? 0 : found->second;
}
