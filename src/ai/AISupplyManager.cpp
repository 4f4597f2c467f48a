// The supply model's build for a side, its spread from each source, the area one depot further out,
// new sources and the hexes from which a depot would feed a hex.
#include "ai/AISupplyManager.h"

#include <algorithm>
#include <string>

#include "forces/LandForce.h"
#include "infra/Enum.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/MapHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

// The land move cost one spread may run up, counted from its source or from the last depot that
// set the count back to 0. The total is tested, not the step: from a hex at cost 1 a step of 2
// gives 3 and is entered, from a hex at cost 2 the same step gives 4 and is not.
constexpr int kSupplyReach = 3;
constexpr std::size_t kNationSlots = 64;

// The tables by nation are plain arrays of 64 entries indexed with this. Types numbered 64 apart
// would share an entry (70 lands on 6), so the nation numbers in use have to stay below 64.
std::size_t Slot(NationType type) { return std::size_t(type) % kNationSlots; }

std::string Name(NationType type) { return EnumName(type); }

}  // namespace

AISupplyManagerSingleton& AISupplyManagerSingleton::Instance() {
  static AISupplyManagerSingleton instance;
  return instance;
}

// Dropping the grid makes the next BeginWork rebuild the tables by cell, even when the same map is
// still in play. Until then Contains has no cell index and searches the lists themselves.
void AISupplyManagerSingleton::Reset() {
  side = SideType::None;
  mainSupplySourcesPerNationType.clear();
  mainSuppliedHexesPerNationType.clear();
  mainSuppliedHexesPerNationType_OuterRing.clear();
  virtualSuppliedHexesPerNationType.clear();
  virtualSuppliedHexesPerNationType_OuterRing.clear();
  directSupplyingHexes.clear();
  supplyDepotCache.clear();
  supplyDepotValueCache.clear();
  forceHexes.clear();
  built_ = false;
  virtualMapsExist_ = false;
  probes_.clear();
  nearFields_.clear();
  membership_.clear();
  grid_.reset();
}

// Opens a unit of work: what Facts has read of a cell holds until the next call. `side` must be
// set first, since whether the computer plays it is read here. The public entry points that spread
// supply call this before Expand, which counts on the tables being sized for the current map.
void AISupplyManagerSingleton::BeginWork() {
  auto grid = GD::map();
  std::size_t cells = grid ? std::size_t(grid->hexCount()) : 0;
  // The size is compared as well as the pointer: after Reset both pointers are null when no map is
  // loaded, and only the size shows that tables of the old map are still held.
  if (grid != grid_ || facts_.size() != cells) {
    // Another map: the scratch and every table by cell index start again.
    grid_ = grid;
    facts_.assign(cells, CellFacts());
    hexOf_.assign(cells, -1);
    for (std::size_t i = 0; i < cells; ++i) hexOf_[i] = grid->Item(int(i))->hexNumber;
    cost_.assign(cells, 0);
    costStamp_.assign(cells, 0);
    depotStamp_.assign(cells, 0);
    resultStamp_.assign(cells, 0);
    inNext_.assign(cells, 0);
    inNextStamp_.assign(cells, 0);
    membership_.clear();
    nearFields_.clear();
    probes_.clear();
    // The counters go back to 0 together with the stamps. Each is raised before its first use, so
    // a stamp of 0 matches no expansion or pass, and clearing these arrays between spreads is not
    // needed.
    work_ = 0;
    expansion_ = 0;
    passStamp_ = 0;
  }
  // In the two neutral tables -1 means not asked yet, 0 no and 1 yes; in the table of majors
  // Undefined means not asked yet.
  enterNeutral_.assign(kNationSlots, -1);
  traceNeutral_.assign(kNationSlots, -1);
  majorOf_.assign(kNationSlots, NationType::Undefined);
  computerSide_ = GD::IsSidePlayedByComputer(side);
  ++work_;
  frozen_ = HexTerrain::IsFrozen();
  auto scenario = GD::scenario();
  flood_ = scenario && hooks::Map(scenario)->IsFlood();
  // The table is keyed by the bare address of a list and holds it weakly, so it keeps no list
  // alive. Entries whose list is gone are dropped here, or they would pile up as builds replace
  // their lists.
  for (auto it = membership_.begin(); it != membership_.end();)
    it = it->second.list.expired() ? membership_.erase(it) : std::next(it);
}

// Reads a cell once per unit of work and hands back the stored entry. A force that moves after
// that is not seen before the next BeginWork. The reference stays good during a spread because
// only BeginWork resizes the table.
const AISupplyManagerSingleton::CellFacts& AISupplyManagerSingleton::Facts(int index, int hex) {
  CellFacts& facts = facts_[std::size_t(index)];
  if (facts.stamp == work_) return facts;
  facts = CellFacts();
  facts.stamp = work_;
  auto owner = grid_->OwningNation(hex);
  facts.closed = !owner || owner->IsNotInPlay() || grid_->HexHasTerrain(hex, TerrainType::Hidden);
  if (owner && owner->IsNeutral()) facts.neutralOwner = owner->nationType();
  facts.ownerSideNotInPlay = grid_->OwningSide(hex) == SideType::NotInPlay;
  SideType enemySide = Side::Opposite(side);
  int enemySteps = 0;
  int neutralSteps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex)) {
    if (!force || force->Count() < 1) continue;
    // Besieged forces and those in a city do not make a hex enemy-held. The remaining forces are
    // added up, and one combat step among them is enough.
    if (force->GetSide() == enemySide && !force->IsBesieged() && !force->inCity)
      enemySteps += force->CombatSteps(false);
    if (facts.neutralOwner == NationType::Undefined) continue;
    // Only the neutral's own troops hold its territory, not an expeditionary force of it.
    auto single = force->SingleNation();
    // A stack without a single nation is skipped, so the neutral's troops in a mixed stack do not
    // count as holding the hex.
    if (!single || single->nationType() != facts.neutralOwner) continue;
    bool ownTroops = std::any_of(force->LandUnits->begin(), force->LandUnits->end(), [](const LandUnitPtr& unit) {
      return unit && unit->expeditionaryForce == NationType::Undefined;
    });
    if (ownTroops) neutralSteps += force->CombatSteps(false);
  }
  facts.enemy = enemySteps > 0;
  facts.neutralUnits = neutralSteps > 0;
  return facts;
}

// One byte per cell, 1 when the list holds that hex, so that Contains need not search the list. It
// is filled on first use and after that follows only Append and Erase: a list that has been asked
// about here must not be changed in any other way.
std::vector<std::uint8_t>& AISupplyManagerSingleton::MembershipOf(const HexList& list) {
  auto& entry = membership_[list.get()];
  // A new list can be allocated at the address of a freed one. Comparing the weak pointer with the
  // list itself exposes this, and the bytes are filled again from the new list.
  if (entry.list.lock() != list || entry.in.size() != facts_.size()) {
    entry.list = list;
    entry.in.assign(facts_.size(), 0);
    for (int hex : *list) {
      int index = grid_ ? grid_->IndexOfHex(hex) : -1;
      if (index >= 0) entry.in[std::size_t(index)] = 1;
    }
  }
  return entry.in;
}

bool AISupplyManagerSingleton::Contains(const HexList& list, int hex) {
  if (!list) return false;
  int index = grid_ ? grid_->IndexOfHex(hex) : -1;
  // A hex off the map has no byte, though a list may hold it: Expand records a source that is off
  // the map.
  if (index < 0) return std::find(list->begin(), list->end(), hex) != list->end();
  return MembershipOf(list)[std::size_t(index)] != 0;
}

void AISupplyManagerSingleton::Append(const HexList& list, int hex) {
  int index = grid_ ? grid_->IndexOfHex(hex) : -1;
  if (index >= 0) MembershipOf(list)[std::size_t(index)] = 1;
  list->push_back(hex);
}

void AISupplyManagerSingleton::Erase(const HexList& list, int hex) {
  auto found = std::find(list->begin(), list->end(), hex);
  if (found == list->end()) return;
  list->erase(found);
  int index = grid_ ? grid_->IndexOfHex(hex) : -1;
  // The byte is cleared only when no second copy of the hex is left in the list, as just one copy
  // is removed above.
  if (index >= 0 && std::find(list->begin(), list->end(), hex) == list->end())
    MembershipOf(list)[std::size_t(index)] = 0;
}

// Gives the one-unit force that stands in for a nation in the movement and supply rules, built
// once per nation and then only moved. It also sets probeNation_, which the caller must copy
// before asking for another nation's probe.
LandForce& AISupplyManagerSingleton::Probe(NationType nationType, int hex) {
  auto found = probes_.find(nationType);
  if (found == probes_.end()) {
    auto probe = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nationType, LandUnitType::I));
    NationType counted = probe->nationType();
    found = probes_.emplace(nationType, std::make_pair(std::move(probe), counted)).first;
  }
  // Never in play: its hex write touches no index of the registry.
  LandForce& probe = *found->second.first;
  probeNation_ = found->second.second;
  probe.SetHexNumber(hex);
  return probe;
}

NationType AISupplyManagerSingleton::MajorOf(NationType type) {
  if (type == NationType::Undefined) return type;
  NationType& known = majorOf_[Slot(type)];
  if (known == NationType::Undefined) known = Nation::MajorNationType(type);
  return known;
}

// The answer is kept by owner alone, although the rule is asked with the probe where it stands. It
// therefore holds for one nation and one source only, and BeginExpansion wipes it before each
// spread.
bool AISupplyManagerSingleton::MayEnterNeutral(LandForce& probe, NationType owner) {
  std::int8_t& known = enterNeutral_[Slot(owner)];
  if (known < 0) {
    auto scenario = GD::scenario();
    known = scenario && hooks::Movement(scenario)->ForceMayEnterNeutralNation(probe, owner) ? 1 : 0;
  }
  return known == 1;
}

bool AISupplyManagerSingleton::MayTraceThroughNeutral(LandForce& probe, NationType owner) {
  std::int8_t& known = traceNeutral_[Slot(owner)];
  if (known < 0) {
    auto scenario = GD::scenario();
    known = scenario && hooks::Supply(scenario)->ForceMayTraceSupplyThroughNeutralNation(probe, owner) ? 1 : 0;
  }
  return known == 1;
}

// Returns the neighbours supply may step into as bits, bit s for slot s: 5, binary 101, means
// slots 0 and 2. Off-map cells, sea sides, closed hexes and neutrals the probe may not enter are
// left out. Enemy troops and the right to trace supply through a neutral are not tested here; the
// two spreads do that themselves.
std::uint8_t AISupplyManagerSingleton::SupplyNeighbourMask(LandForce& probe, NationType probeNation, int standingHex,
                                                           int index, int hex) {
  // The rule tests the side between the hex the probe stands on and the hex expanded: an expanded
  // hex across water from the source leads nowhere.
  if (standingHex != hex && grid_->IsHexConnection(standingHex, hex, HexSideType::AllSea)) return 0;
  const auto& around = grid_->NeighborIndices(index);
  std::uint8_t sea = grid_->SeaSideMask(index);
  std::uint8_t mask = 0;
  for (int slot = 0; slot < 6; ++slot) {
    int n = around[std::size_t(slot)];
    if (n < 0 || (sea >> slot & 1u)) continue;
    const CellFacts& facts = Facts(n, HexOf(n));
    if (facts.closed) continue;
    if (facts.neutralOwner != NationType::Undefined && facts.neutralOwner != probeNation &&
        !MayEnterNeutral(probe, facts.neutralOwner))
      continue;
    mask |= std::uint8_t(1u << slot);
  }
  return mask;
}

// Marks the cells within MAINSOURCE_MAXDISTANCE of a hex where the nation has combat units. Null
// means no such hex is known, and Expand then spreads without this limit. The field is kept until
// InitSupplySources gathers the force hexes again or the map changes, so moves in between do not
// shift it.
const std::vector<std::uint8_t>* AISupplyManagerSingleton::NearField(NationType nationType) {
  auto hexes = forceHexes.find(nationType);
  if (hexes == forceHexes.end() || !hexes->second || hexes->second->empty()) return nullptr;
  auto found = nearFields_.find(nationType);
  if (found != nearFields_.end()) return &found->second;
  std::vector<std::uint8_t> field(facts_.size(), 0);
  constexpr int reach = AISupplyManager::MAINSOURCE_MAXDISTANCE;
  std::vector<int> seen;
  for (int forceHex : *hexes->second) {
    // A hex is listed once for each force on it, so two stacks on one hex would otherwise mark the
    // same area twice.
    if (std::find(seen.begin(), seen.end(), forceHex) != seen.end()) continue;
    seen.push_back(forceHex);
    int row = HexGrid::RowFromHex(forceHex);
    int column = HexGrid::ColumnFromHex(forceHex);
    // No hex farther than `reach` rows or columns lies within `reach` air hexes.
    for (int r = std::max(0, row - reach); r <= row + reach; ++r)
      for (int c = std::max(0, column - reach); c <= std::min(99, column + reach); ++c) {
        int hex = HexGrid::HexNumberFromAbsoluteRowAbsoluteColumn(r, c);
        int index = grid_->IndexOfHex(hex);
        if (index >= 0 && grid_->AirDistance(forceHex, hex) <= reach) field[std::size_t(index)] = 1;
      }
  }
  return &nearFields_.emplace(nationType, std::move(field)).first->second;
}

// True when a stack on the hex has a supply path for this nation through a depot already stamped
// in this expansion, and MayLandMove(true) is false for it. The source is the first depot and each
// restart adds one, so depots chain: a stack at B fed through source A restarts there, then one at
// C fed through B.
bool AISupplyManagerSingleton::IsDepotRestart(int hex, NationType nat) const {
  for (const auto& force : GD::RegisteredForcesAtHex(hex)) {
    // A stack emptied during the phase stays registered until it is cleaned up, but no save holds
    // it: it is no depot, so that a game read back spreads supply as the one played on.
    if (!force || force->Count() < 1) continue;
    auto path = force->supplyPath.find(nat);
    if (path == force->supplyPath.end() || path->second.empty()) continue;
    bool throughDepot = std::any_of(path->second.begin(), path->second.end(), [&](int step) {
      int index = grid_->IndexOfHex(step);
      return index >= 0 && depotStamp_[std::size_t(index)] == expansion_;
    });
    if (throughDepot && !force->MayLandMove(true)) return true;
  }
  return false;
}

void AISupplyManagerSingleton::AddToSupplied(int hex, NationType nat, bool virtually, int depth) {
  // The pointer shares the list in the table, so what Append adds shows up there and for whoever
  // already holds the list.
  HexList list;
  if (virtually) {
    auto& slot = virtualSuppliedHexesPerNationType[{nat, depth}];
    if (!slot) slot = std::make_shared<std::vector<int>>();
    list = slot;
  } else {
    auto& slot = mainSuppliedHexesPerNationType[nat];
    if (!slot) slot = std::make_shared<std::vector<int>>();
    list = slot;
  }
  if (!Contains(list, hex)) Append(list, hex);
}

// Returns a copy, because the list Expand hands back is scratch that the next expansion clears.
std::vector<int> AISupplyManagerSingleton::ExpandSupplyFrom(int supplySource, NationType nationType, bool virtually,
                                                            int depth) {
  BeginWork();
  return Expand(supplySource, nationType, virtually, depth);
}

void AISupplyManagerSingleton::BeginExpansion() {
  ++expansion_;
  std::fill(enterNeutral_.begin(), enterNeutral_.end(), std::int8_t(-1));
  std::fill(traceNeutral_.begin(), traceNeutral_.end(), std::int8_t(-1));
}

// Spreads supply from one source in passes, cheapest known cost per cell, until a pass improves
// nothing. The cells reached join the nation's area, main or virtual at the given depth, and those
// on the edge join its outer ring. The result is the edge found by this spread, including hexes
// the ring held before; it is valid only until the next call.
const std::vector<int>& AISupplyManagerSingleton::Expand(int supplySource, NationType nationType, bool virtually,
                                                         int depth) {
  result_.clear();
  if (!grid_) return result_;
  NationType nat = MajorOf(nationType);
  BeginExpansion();
  int sourceIndex = grid_->IndexOfHex(supplySource);
  if (sourceIndex < 0) {
    // Without a cell there is nothing to spread from, yet the source itself still counts as
    // supplied. The edge stays empty.
    AddToSupplied(supplySource, nat, virtually, depth);
    return result_;
  }
  bool computerSide = computerSide_;
  LandForce& probe = Probe(nat, supplySource);
  NationType probeNation = probeNation_;
  const std::vector<std::uint8_t>* near = NearField(nat);

  // The outer ring is looked up, not created, until something joins it.
  HexList outer;
  auto findOuter = [&]() {
    if (outer) return;
    if (virtually) {
      auto found = virtualSuppliedHexesPerNationType_OuterRing.find({nat, depth});
      if (found != virtualSuppliedHexesPerNationType_OuterRing.end()) outer = found->second;
    } else {
      auto found = mainSuppliedHexesPerNationType_OuterRing.find(nat);
      if (found != mainSuppliedHexesPerNationType_OuterRing.end()) outer = found->second;
    }
  };
  auto createOuter = [&]() {
    findOuter();
    if (outer) return;
    auto& slot = virtually ? virtualSuppliedHexesPerNationType_OuterRing[{nat, depth}]
                           : mainSuppliedHexesPerNationType_OuterRing[nat];
    if (!slot) slot = std::make_shared<std::vector<int>>();
    outer = slot;
  };
  // The areas of the lower depths that virtual supply must not enter again.
  std::vector<HexList>& lower = lowerDepths_;
  lower.clear();
  if (virtually && virtualMapsExist_ && depth >= 1)
    for (int d = 0; d < depth; ++d) {
      auto found = virtualSuppliedHexesPerNationType.find({nat, d});
      if (found != virtualSuppliedHexesPerNationType.end() && found->second) lower.push_back(found->second);
    }

  result_.clear();
  reached_.clear();
  frontier_.clear();
  auto record = [&](int index, int value) {
    if (costStamp_[std::size_t(index)] != expansion_) reached_.push_back(index);
    costStamp_[std::size_t(index)] = expansion_;
    cost_[std::size_t(index)] = value;
  };
  // A cost counts only if it was stamped in this expansion; otherwise it is left over from an
  // earlier spread and the cell is still unreached.
  auto known = [&](int index) { return costStamp_[std::size_t(index)] == expansion_; };
  auto addOuter = [&](int hex, int index) {
    createOuter();
    if (!Contains(outer, hex)) Append(outer, hex);
    if (resultStamp_[std::size_t(index)] != expansion_) {
      resultStamp_[std::size_t(index)] = expansion_;
      result_.push_back(hex);
    }
  };
  record(sourceIndex, 0);
  frontier_.push_back(sourceIndex);
  depotStamp_[std::size_t(sourceIndex)] = expansion_;

  while (!frontier_.empty()) {
    next_.clear();
    ++passStamp_;
    for (int h : frontier_) {
      int hHex = HexOf(h);
      const CellFacts& hFacts = Facts(h, hHex);
      // A hex with the neutral's own units is entered and supplied but passes nothing on. Enemy
      // troops are stricter on a computer side: the hex is not entered at all, as tested below, so
      // here the check concerns the source. For a human side enemy troops do not stop the spread.
      if ((computerSide && hFacts.enemy) || hFacts.neutralUnits) continue;
      std::uint8_t mask = SupplyNeighbourMask(probe, probeNation, supplySource, h, hHex);
      const auto& around = grid_->NeighborIndices(h);
      for (int slot = 0; slot < 6; ++slot) {
        if (!(mask >> slot & 1u)) continue;
        int a = around[std::size_t(slot)];
        int aHex = HexOf(a);
        const CellFacts& aFacts = Facts(a, aHex);
        if (computerSide && aFacts.enemy) continue;
        bool allowed = !aFacts.ownerSideNotInPlay;
        if (aFacts.neutralOwner != NationType::Undefined && aFacts.neutralOwner != probeNation)
          allowed = allowed && MayTraceThroughNeutral(probe, aFacts.neutralOwner);
        for (const auto& area : lower)
          if (allowed && Contains(area, aHex)) allowed = false;
        int newCost = cost_[std::size_t(h)] + HexTerrain::LandMoveCost(*grid_, hHex, aHex, frozen_, flood_);
        bool isNear = allowed && (!near || (*near)[std::size_t(a)] != 0);
        bool spread = isNear;
        // A hex reached at exactly 3 is supplied and is also edge, unless a cheaper way is already
        // known: from cost 1 a step of 2 puts it in the ring.
        if (isNear && newCost == kSupplyReach) {
          if (!(known(a) && cost_[std::size_t(a)] < kSupplyReach)) addOuter(aHex, a);
        } else if (newCost > kSupplyReach) {
          // The step is too dear, so the hex it starts from becomes edge: at cost 2 with a step of
          // 2 the total is 4, h joins the ring and a stays out. This holds even when a is not
          // allowed. If a is already reached more cheaply the code goes on, since a depot there
          // may still bring its cost to 0.
          if (!known(a) || !(cost_[std::size_t(a)] < newCost)) {
            addOuter(hHex, h);
            continue;
          }
        }
        if (!spread) continue;
        // Runs after the edge test on purpose: a depot first reached at cost 3 has just joined the
        // ring, and with its cost now 0 the lines below take it out again.
        if (IsDepotRestart(aHex, nat)) {
          depotStamp_[std::size_t(a)] = expansion_;
          newCost = 0;
        }
        // Only a strictly lower cost queues the cell again. With equal costs accepted, two
        // neighbouring depots at 0 would queue each other without end.
        if (!known(a) || newCost < cost_[std::size_t(a)]) {
          record(a, newCost);
          next_.push_back(a);
          // Counts the copies of a cell in the next frontier, as one improved twice in a pass is
          // queued twice. The count tells whether the list need be searched at all, and the pass
          // stamp saves clearing it.
          if (inNextStamp_[std::size_t(a)] != passStamp_) {
            inNextStamp_[std::size_t(a)] = passStamp_;
            inNext_[std::size_t(a)] = 0;
          }
          ++inNext_[std::size_t(a)];
          findOuter();
          // A hex that can now be reached at 2 or less is no longer edge. One that joined the ring
          // at 3 and is then found by 1 + 1 = 2 leaves the ring and this spread's result alike, so
          // that no virtual supply starts from it.
          if (newCost <= 2 && outer && Contains(outer, aHex)) {
            Erase(outer, aHex);
            if (resultStamp_[std::size_t(a)] == expansion_) {
              resultStamp_[std::size_t(a)] = 0;
              result_.erase(std::find(result_.begin(), result_.end(), aHex));
            }
          }
        }
        // A hex is not expanded again in the next pass, even when a later neighbour improved it.
        if (inNextStamp_[std::size_t(h)] == passStamp_ && inNext_[std::size_t(h)] > 0) {
          next_.erase(std::find(next_.begin(), next_.end(), h));
          --inNext_[std::size_t(h)];
        }
      }
    }
    std::swap(frontier_, next_);
  }
  for (int index : reached_) AddToSupplied(HexOf(index), nat, virtually, depth);
  return result_;
}

// Builds the supply model in a fixed order: force hexes, sources, main areas with their rings,
// then virtual supply for a computer side. Expand reads the force hexes through NearField, and
// virtual supply starts from the finished rings, so the steps cannot change places.
void AISupplyManagerSingleton::InitSupplySources(SideType forSide) {
  side = forSide;
  // Set before the work starts, so that MainSuppliedHexes, if asked during the build, does not
  // begin another one.
  built_ = true;
  mainSupplySourcesPerNationType.clear();
  ResetDirecTsupplyHexesCache();
  forceHexes.clear();
  probes_.clear();
  nearFields_.clear();
  BeginWork();
  auto scenario = GD::scenario();
  bool human = GD::IsSidePlayedByHuman(side);
  std::vector<NationType> nations;
  for (NationType n : Nation::ActionMajorNationsTypes()) {
    // For a human only the nations registered on that side are built; for the computer the whole
    // list is, with no test of side.
    if (human) {
      const auto& registered = GD::RegisteredNations();
      auto nation = registered.find(n);
      if (nation == registered.end() || !nation->second || nation->second->side != side) continue;
    }
    nations.push_back(n);
  }
  for (NationType n : nations) forceHexes[n] = std::make_shared<std::vector<int>>();
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() < 1) continue;
    for (NationType n : nations) {
      // Units are matched by their own nation, not by its major, and a force with combat units of
      // two listed nations is entered for both.
      bool holds = std::any_of(force->LandUnits->begin(), force->LandUnits->end(), [n](const LandUnitPtr& unit) {
        return unit && unit->IsCombat() && unit->nationType() == n;
      });
      if (holds) forceHexes[n]->push_back(force->hexNumber());
    }
  }
  for (NationType n : nations) {
    auto sources = std::make_shared<std::vector<int>>(
        scenario ? hooks::Supply(scenario)->MainSupplySources(n, AISupplyManager::MAINSOURCE_MAXDISTANCE)
                 : std::vector<int>());
    mainSupplySourcesPerNationType[n] = sources;
    LogUtil::LogMessage("Main source NationType, Count = " + Name(n) + ", " + std::to_string(sources->size()));
  }
  mainSuppliedHexesPerNationType.clear();
  mainSuppliedHexesPerNationType_OuterRing.clear();
  for (NationType n : nations) {
    auto sources = mainSupplySourcesPerNationType.find(n);
    if (sources == mainSupplySourcesPerNationType.end()) continue;
    // New lists are made rather than the old ones emptied: a caller still holding a list from an
    // earlier build keeps its contents unchanged.
    auto supplied = std::make_shared<std::vector<int>>();
    auto ring = std::make_shared<std::vector<int>>();
    mainSuppliedHexesPerNationType[n] = supplied;
    mainSuppliedHexesPerNationType_OuterRing[n] = ring;
    for (int source : *sources->second) Expand(source, n, false, 0);
    LogUtil::LogMessage("Expanded supply NationType, Count = " + Name(n) + ", " + std::to_string(supplied->size()) +
                        ", " + std::to_string(ring->size()));
  }
  if (GD::IsSidePlayedByComputer(side)) InitVirtualSupply();
}

// Spreads once more from each hex of the main ring, as if a depot stood there, to find the area
// one depot further out. Called after InitSupplySources it uses that unit of work; a new one is
// begun only if the map has changed.
void AISupplyManagerSingleton::InitVirtualSupply() {
  if (!grid_ || grid_ != GD::map()) BeginWork();
  if (!grid_) return;
  virtualSuppliedHexesPerNationType.clear();
  virtualSuppliedHexesPerNationType_OuterRing.clear();
  virtualMapsExist_ = true;
  constexpr int maxDepth = 1;
  LogUtil::LogMessage("Compute potiential Supply depth=" + std::to_string(maxDepth));
  for (NationType n : Nation::ActionMajorNationsTypes()) {
    auto supplied = mainSuppliedHexesPerNationType.find(n);
    auto ring = mainSuppliedHexesPerNationType_OuterRing.find(n);
    HexList depth0 = supplied != mainSuppliedHexesPerNationType.end() && supplied->second
                         ? supplied->second
                         : std::make_shared<std::vector<int>>();
    HexList ring0 = ring != mainSuppliedHexesPerNationType_OuterRing.end() && ring->second
                        ? ring->second
                        : std::make_shared<std::vector<int>>();
    // Depth 0 is the main list itself, not a copy, when there is one. Main supply added later by
    // UpdateSupplySources is thus barred to depth-1 spreads at once.
    virtualSuppliedHexesPerNationType[{n, 0}] = depth0;
    virtualSuppliedHexesPerNationType_OuterRing[{n, 0}] = ring0;
    auto area1 = std::make_shared<std::vector<int>>();
    auto ring1 = std::make_shared<std::vector<int>>();
    virtualSuppliedHexesPerNationType[{n, maxDepth}] = area1;
    virtualSuppliedHexesPerNationType_OuterRing[{n, maxDepth}] = ring1;
    // The depth-1 spread never writes the depth-0 ring, so walking it in place is safe.
    for (std::size_t i = 0; i < ring0->size(); ++i) Expand((*ring0)[i], n, true, maxDepth);
    LogUtil::LogMessage("Depth, nationType, items=" + std::to_string(maxDepth) + ", " + Name(n) + ", " +
                        std::to_string(area1->size()) + ", " + std::to_string(ring1->size()));
  }
  LogUtil::LogMessage("Compute potienial Supply end");
}

// Adds the supply of new sources to the standing tables without a rebuild; nothing already
// supplied is taken away. The main spreads all run before the virtual ones, so that these find the
// whole new main area closed to them.
void AISupplyManagerSingleton::UpdateSupplySources(NationType nationType, const std::vector<int>& newSources) {
  ResetDirecTsupplyHexesCache();
  BeginWork();
  NationType nat = MajorOf(nationType);
  edge_.clear();
  for (int source : newSources) {
    // This refers to Expand's scratch, which the next source overwrites, hence the copy into
    // edge_.
    const std::vector<int>& added = Expand(source, nat, false, 0);
    edge_.insert(edge_.end(), added.begin(), added.end());
  }
  if (!virtualMapsExist_) return;
  for (std::size_t i = 0; i < edge_.size(); ++i) Expand(edge_[i], nat, true, 1);
}

// Never returns null; a nation without an area gets an empty list. A list found is the live one,
// so it grows with later updates. Expand files areas under the major nation and this lookup does
// no such mapping.
AISupplyManagerSingleton::ReadOnlyHexList AISupplyManagerSingleton::MainSuppliedHexes(NationType nationType) {
  if (!built_) {
    // Asking the registry for an absent nation would add one, which a save would then write.
    const auto& registered = GD::RegisteredNations();
    auto nation = registered.find(nationType);
    SideType nationSide = nation != registered.end() && nation->second ? nation->second->side : SideType::NotInPlay;
    if (nationSide == SideType::ProFrench || nationSide == SideType::AntiFrench) InitSupplySources(nationSide);
  }
  auto found = mainSuppliedHexesPerNationType.find(nationType);
  if (found != mainSuppliedHexesPerNationType.end() && found->second) return found->second;
  return std::make_shared<const std::vector<int>>();
}

// Searches backwards from the hex for main supplied hexes from which a depot would reach it at a
// cost of 3 or less. Enemy troops block the way here whoever plays the side, and neither the
// distance to the nation's forces nor depot restarts play a part. The answer is cached by nation
// and hex, even when empty.
AISupplyManagerSingleton::ReadOnlyHexList AISupplyManagerSingleton::DirectSupplyingHexes(int hex,
                                                                                         NationType nationType) {
  auto cached = directSupplyingHexes.find({nationType, hex});
  if (cached != directSupplyingHexes.end() && cached->second) return cached->second;
  auto result = std::make_shared<std::vector<int>>();
  // The forces may have moved since the last build: the facts of the cells are asked again.
  BeginWork();
  int start = grid_ ? grid_->IndexOfHex(hex) : -1;
  if (start >= 0) {
    BeginExpansion();
    LandForce& probe = Probe(nationType, hex);
    NationType probeNation = probeNation_;
    auto supplied = mainSuppliedHexesPerNationType.find(nationType);
    HexList main = supplied != mainSuppliedHexesPerNationType.end() ? supplied->second : nullptr;
    frontier_.clear();
    reached_.clear();
    costStamp_[std::size_t(start)] = expansion_;
    cost_[std::size_t(start)] = 0;
    frontier_.push_back(start);
    while (!frontier_.empty()) {
      next_.clear();
      ++passStamp_;
      for (int h : frontier_) {
        int hHex = HexOf(h);
        const CellFacts& hFacts = Facts(h, hHex);
        if (hFacts.enemy || hFacts.neutralUnits) continue;
        std::uint8_t mask = SupplyNeighbourMask(probe, probeNation, hex, h, hHex);
        const auto& around = grid_->NeighborIndices(h);
        for (int slot = 0; slot < 6; ++slot) {
          if (!(mask >> slot & 1u)) continue;
          int a = around[std::size_t(slot)];
          int aHex = HexOf(a);
          const CellFacts& aFacts = Facts(a, aHex);
          bool allowed = !aFacts.enemy && !aFacts.ownerSideNotInPlay;
          if (aFacts.neutralOwner != NationType::Undefined && aFacts.neutralOwner != probeNation)
            allowed = allowed && MayTraceThroughNeutral(probe, aFacts.neutralOwner);
          // Supply flows from the depot toward the hex: the cost is that of entering h from a.
          int cost = cost_[std::size_t(h)] + HexTerrain::LandMoveCost(*grid_, aHex, hHex, frozen_, flood_);
          if (!allowed || cost > kSupplyReach) continue;
          // Tested before the cost comparison, so a hex counts even if this way to it is not the
          // cheapest. The starting hex can be listed too when it is main supplied: a step out and
          // back costs 1 + 1 = 2.
          if (main && Contains(main, aHex) && std::find(result->begin(), result->end(), aHex) == result->end())
            result->push_back(aHex);
          bool isKnown = costStamp_[std::size_t(a)] == expansion_;
          if (!isKnown || cost < cost_[std::size_t(a)]) {
            costStamp_[std::size_t(a)] = expansion_;
            cost_[std::size_t(a)] = cost;
            next_.push_back(a);
            if (inNextStamp_[std::size_t(a)] != passStamp_) {
              inNextStamp_[std::size_t(a)] = passStamp_;
              inNext_[std::size_t(a)] = 0;
            }
            ++inNext_[std::size_t(a)];
          }
          if (inNextStamp_[std::size_t(h)] == passStamp_ && inNext_[std::size_t(h)] > 0) {
            next_.erase(std::find(next_.begin(), next_.end(), h));
            --inNext_[std::size_t(h)];
          }
        }
      }
      std::swap(frontier_, next_);
    }
  }
  directSupplyingHexes[{nationType, hex}] = result;
  return result;
}
