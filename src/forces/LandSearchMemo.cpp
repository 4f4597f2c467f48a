// The answers kept for the length of one land search.
#include "forces/LandSearchMemo.h"

#include <algorithm>
#include <cstdint>

#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/HexGridCitySources.h"
#include "map/HexTerrain.h"
#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {
std::uint64_t lastSerial = 0;
}  // namespace

LandSearchMemo::LandSearchMemo() : serial_(++lastSerial), grid_(GD::map()) {}

const std::shared_ptr<Nation>& LandSearchMemo::OwningNation(int hex) {
  return owners_.Get(hex, [&] { return grid_ ? grid_->OwningNation(hex) : nullptr; });
}

namespace {
// The first slot to probe for the key in a table of `mask` + 1 slots.
std::size_t FirstSlot(const LandForce* key, std::uint64_t salt, std::size_t mask) {
  // Forces are aligned: the low bits of their address tell nothing.
  const std::uint64_t mixed =
      ((std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 4) ^ (salt << 48)) * 0x9E3779B97F4A7C15ull;
  return std::size_t(mixed >> 32) & mask;
}
}  // namespace

namespace {
// The slot of the force in a side table: its own, or the free one where it belongs.
template <class Answer>
std::size_t SideSlotOf(const std::vector<Answer>& table, const LandForce* key) {
  const std::size_t mask = table.size() - 1;
  std::size_t at = FirstSlot(key, 0, mask);
  while (table[at].force && table[at].force != key) at = (at + 1) & mask;
  return at;
}

// The slot of the force and nation in a table of supply without a path, likewise.
template <class Answer>
std::size_t SupplySlotOf(const std::vector<Answer>& table, const LandForce* key, NationType nation) {
  const std::size_t mask = table.size() - 1;
  std::size_t at = FirstSlot(key, std::uint64_t(nation), mask);
  while (table[at].force && (table[at].force != key || table[at].type != nation)) at = (at + 1) & mask;
  return at;
}
}  // namespace

SideType LandSearchMemo::SideOf(const LandForce& force) {
  if (sides_.empty()) sides_.resize(64);
  const std::size_t at = SideSlotOf(sides_, &force);
  if (sides_[at].force) return sides_[at].side;
  const SideType side = force.side();
  KnowSide(force, side);
  return side;
}

void LandSearchMemo::KnowSide(const LandForce& force, SideType side) {
  if (sides_.empty()) sides_.resize(64);
  std::size_t at = SideSlotOf(sides_, &force);
  if (sides_[at].force) return;
  if (2 * (sideCount_ + 1) > sides_.size()) {
    std::vector<SideAnswer> grown(2 * sides_.size());
    for (const SideAnswer& kept : sides_)
      if (kept.force) grown[SideSlotOf(grown, kept.force)] = kept;
    sides_.swap(grown);
    at = SideSlotOf(sides_, &force);
  }
  sides_[at] = {&force, side};
  ++sideCount_;
}

void LandSearchMemo::ExpectForces(std::size_t count) {
  // At most half full: a side per force, and supply without a path for a nation or two of each.
  auto slotsFor = [](std::size_t answers) {
    std::size_t slots = 64;
    while (slots < 2 * answers + 2) slots *= 2;
    return slots;
  };
  if (sides_.empty()) sides_.resize(slotsFor(count));
  if (suppliedWithoutPath_.empty()) suppliedWithoutPath_.resize(std::max<std::size_t>(512, slotsFor(2 * count)));
  // The registry lists these forces and a few empty ones: the check reads most of them.
  standing_.reserve(count + count / 4);
}

NationType LandSearchMemo::NationTypeOf(const LandForce& force) {
  return nations_.Get(&force, [&] { return force.nationType(); });
}

void LandSearchMemo::KnowWeather() {
  if (weatherKnown_) return;
  frozen_ = HexTerrain::IsFrozen();
  const Scenario* scenario = GD::CurrentScenario();
  flood_ = scenario && hooks::Map(scenario)->IsFlood();
  weatherKnown_ = true;
}

int LandSearchMemo::LandMoveCost(int fromHex, int toHex) {
  if (!grid_) return 1;
  KnowWeather();
  return HexTerrain::LandMoveCost(*grid_, fromHex, toHex, frozen_, flood_);
}

const HexGrid::LandSteps& LandSearchMemo::StepsOfIndex(int index) {
  static const HexGrid::LandSteps none;
  if (!grid_) return none;
  if (!stepsPrepared_) {
    KnowWeather();
    grid_->PrepareLandSteps(frozen_, flood_);
    stepsPrepared_ = true;
  }
  return grid_->LandStepsOf(index);
}

const HexGrid::LandSteps& LandSearchMemo::StepsOf(int hex) { return StepsOfIndex(IndexOf(hex)); }

std::uint64_t LandSearchMemo::StepsStamp() {
  // A cell's steps bear the stamp they were made under, made again when it has moved.
  if (!grid_ || CellCount() == 0) return 0;
  return StepsOfIndex(0).stamp;
}

namespace {
template <class Ask>
bool KeptPerCell(std::vector<signed char>& kept, int index, int cells, Ask ask) {
  if (index < 0) return ask();
  if (kept.size() != std::size_t(cells)) kept.assign(std::size_t(cells), 0);
  signed char& known = kept[std::size_t(index)];
  if (known == 0) known = ask() ? 2 : 1;
  return known == 2;
}
}  // namespace

bool LandSearchMemo::HoldsNeutralUnits(int hex, int index) {
  if (!grid_) return false;
  // Only a hex of a neutral nation can hold its units.
  if (index >= 0 && !StepsOfIndex(index).neutralCell) return false;
  return KeptPerCell(neutralUnits_, index, CellCount(), [&] { return grid_->HexContainsNeutralUnits(hex); });
}

bool LandSearchMemo::AskHoldsForces(int hex, int index) {
  if (index < 0 || index >= CellCount()) return !GD::RegisteredForcesAtHex(hex).empty();
  ReadStanding(hex, index);
  return forces_[std::size_t(index)] == 2;
}

LandSearchMemo::StandingForce LandSearchMemo::StandingEntryOf(const LandForce& force, bool live, SideType side) {
  StandingForce kept;
  kept.force = &force;
  kept.live = live;
  if (live) kept.side = side;
  kept.inCity = force.inCity;
  kept.besiegedPosition = force.InBesiegedPosition();
  // LandForce::IsBesieged, its position read once.
  kept.besieged = live && force.siegeValue > 0 && kept.besiegedPosition;
  return kept;
}

LandSearchMemo::StandingForce LandSearchMemo::ReadStandingForce(const LandForce& force) {
  const bool live = force.Count() > 0;
  // The side of an empty force is never asked.
  return StandingEntryOf(force, live, live ? SideOf(force) : SideType::None);
}

void LandSearchMemo::ReadStanding(int hex, std::vector<StandingForce>& into) {
  for (const auto& force : GD::RegisteredForcesAtHex(hex)) into.push_back(ReadStandingForce(*force));
}

void LandSearchMemo::MarkSides(StandingSpan& span) const {
  span.outsideCity = 0;
  span.unbesieged = 0;
  for (std::size_t at = span.first; at < span.first + span.count; ++at) {
    const StandingForce& kept = standing_[at];
    if (!kept.live || unsigned(kept.side) >= 32) continue;
    if (!kept.inCity) span.outsideCity |= 1u << unsigned(kept.side);
    if (!kept.besiegedPosition) span.unbesieged |= 1u << unsigned(kept.side);
  }
}

void LandSearchMemo::KnowAllStanding(std::span<const std::shared_ptr<LandForce>> inPlay,
                                     std::span<const StandingForce> read, std::span<const int> hexes) {
  if (CellCount() <= 0 || read.size() != inPlay.size() || hexes.size() != inPlay.size()) return;
  SizeCellTables();
  // Every reading of a cell counts itself first.
  if (!standing_.empty() || registryReads_ != 0) return;
  // The registry lists each hex's forces in its own order, as GD::RegisteredForcesAtHex does: each
  // cell's entries are counted first, then placed in that order.
  struct Placed {
    int cell;
    StandingForce entry;
  };
  // Kept between checks, so that a check allocates nothing for it.
  static std::vector<Placed> placed;
  placed.clear();
  std::size_t next = 0;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force) continue;
    const bool walked = next < inPlay.size() && inPlay[next].get() == force.get();
    const int hex = walked ? hexes[next] : force->hexNumber();
    const int cell = IndexOf(hex);
    if (cell >= 0 && cell < CellCount()) {
      placed.push_back({cell, walked && read[next].force ? read[next] : ReadStandingForce(*force)});
      if (walked) placed.back().entry.inPlayAt = int(next);
    }
    if (walked) ++next;
  }
  // No force on any other cell.
  std::fill(forces_.begin(), forces_.end(), 1);
  // Each cell's first place, given where its first entry comes; outsideCity counts the entries
  // placed until the last one, when the sides are marked.
  constexpr std::uint32_t kUnplaced = ~std::uint32_t{0};
  for (const Placed& entry : placed) {
    StandingSpan& span = standingAt_[std::size_t(entry.cell)];
    if (forces_[std::size_t(entry.cell)] == 1) {
      forces_[std::size_t(entry.cell)] = 2;
      span = {kUnplaced, 0, 0, 0};
    }
    ++span.count;
  }
  standing_.resize(placed.size());
  std::uint32_t taken = 0;
  for (const Placed& entry : placed) {
    StandingSpan& span = standingAt_[std::size_t(entry.cell)];
    if (span.first == kUnplaced) {
      span.first = taken;
      span.outsideCity = 0;
      taken += span.count;
    }
    standing_[span.first + span.outsideCity++] = entry.entry;
    if (span.outsideCity == span.count) MarkSides(span);
  }
}

void LandSearchMemo::KnowCellsWithForces() {
  // Only the cell of a registered force can have forces registered on it: the registry lists a
  // force on its hex. The cells not read yet are marked 3 where one stands, then every other
  // unread one is known empty.
  const std::size_t cells = forces_.size();
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force) continue;
    const int index = IndexOf(force->hexNumber());
    if (index >= 0 && std::size_t(index) < cells && forces_[std::size_t(index)] == 0) forces_[std::size_t(index)] = 3;
  }
  for (signed char& known : forces_) known = known == 0 ? 1 : known == 3 ? 0 : known;
}

void LandSearchMemo::SizeCellTables() {
  const std::size_t cells = std::size_t(CellCount());
  if (forces_.size() != cells) {
    forces_.assign(cells, 0);
    // Read only where forces_ says the cell was read.
    standingAt_.reset(new StandingSpan[cells]);
    registryReads_ = 0;
  }
}

const signed char* LandSearchMemo::AskForcesByCell() {
  if (CellCount() <= 0) return nullptr;
  SizeCellTables();
  return forces_.data();
}

void LandSearchMemo::ReadStanding(int hex, int index) {
  SizeCellTables();
  if (forces_[std::size_t(index)] != 0) return;
  // A search that meets many cells learns at once which cells no force stands on; one that meets
  // a few asks the registry of each.
  constexpr int kReadsBeforeSweep = 32;
  if (++registryReads_ == kReadsBeforeSweep) {
    KnowCellsWithForces();
    if (forces_[std::size_t(index)] != 0) return;
  }
  const std::size_t first = standing_.size();
  ReadStanding(hex, standing_);
  StandingSpan span{std::uint32_t(first), std::uint32_t(standing_.size() - first), 0, 0};
  MarkSides(span);
  standingAt_[std::size_t(index)] = span;
  forces_[std::size_t(index)] = standing_.size() == first ? 1 : 2;
}

LandSearchMemo::StandingForces LandSearchMemo::ReadStandingOn(int hex, int index) {
  if (index < 0 || index >= CellCount()) {
    // A hex without a cell is read again each time.
    outside_.clear();
    ReadStanding(hex, outside_);
    return outside_;
  }
  ReadStanding(hex, index);
  if (forces_[std::size_t(index)] != 2) return {};
  const StandingSpan span = standingAt_[std::size_t(index)];
  return StandingForces(standing_).subspan(span.first, span.count);
}

bool LandSearchMemo::SuppliedWithoutPath(StandingForce& standing, NationType type) {
  if (standing.withoutPathOf != type || type == NationType::Undefined) {
    standing.withoutPath = SuppliedWithoutPath(*standing.force, type);
    standing.withoutPathOf = type;
  }
  return standing.withoutPath;
}

int LandSearchMemo::KnownSuppliedWithoutPath(const StandingForce& standing, NationType type) const {
  if (standing.withoutPathOf == type && type != NationType::Undefined) return standing.withoutPath ? 1 : 0;
  if (suppliedWithoutPath_.empty() || !standing.force) return -1;
  const SupplyAnswer& kept = suppliedWithoutPath_[SupplySlotOf(suppliedWithoutPath_, standing.force, type)];
  return kept.force ? (kept.supplied ? 1 : 0) : -1;
}

bool LandSearchMemo::AskSideStandsOn(int hex, int index, SideType side, bool outsideCity) {
  for (const StandingForce& standing : StandingOn(hex, index))
    if (standing.live && standing.side == side && !(outsideCity ? standing.inCity : standing.besiegedPosition))
      return true;
  return false;
}

int LandSearchMemo::LiveSteps(StandingForce& standing, const ::Color& color) {
  if (!standing.stepsKnown || !(standing.stepsColor == color)) {
    standing.steps = standing.force->CombatSteps(color, true);
    standing.stepsColor = color;
    standing.stepsKnown = true;
  }
  return standing.steps;
}

bool LandSearchMemo::SuppliedWithoutPath(const LandForce& force, NationType type) {
  if (suppliedWithoutPath_.empty()) suppliedWithoutPath_.resize(512);
  std::size_t at = SupplySlotOf(suppliedWithoutPath_, &force, type);
  if (suppliedWithoutPath_[at].force) return suppliedWithoutPath_[at].supplied;
  const bool supplied = AskSuppliedWithoutPath(force, type);
  if (2 * (suppliedCount_ + 1) > suppliedWithoutPath_.size()) {
    std::vector<SupplyAnswer> grown(2 * suppliedWithoutPath_.size());
    for (const SupplyAnswer& kept : suppliedWithoutPath_)
      if (kept.force) grown[SupplySlotOf(grown, kept.force, kept.type)] = kept;
    suppliedWithoutPath_.swap(grown);
    at = SupplySlotOf(suppliedWithoutPath_, &force, type);
  }
  suppliedWithoutPath_[at] = {&force, type, supplied};
  ++suppliedCount_;
  return supplied;
}

signed char* LandSearchMemo::AskCitySources(SideType side, bool dummy, const ::Color& color, bool standingOn) {
  if (citySourcesShared_ == 0) {
    const Scenario* scenario = GD::CurrentScenario();
    citySourcesShared_ = grid_ && scenario && hooks::Supply(scenario)->CitySourceReadsOnlyHexSideAndColour() ? 2 : 1;
  }
  if (citySourcesShared_ != 2) return nullptr;
  auto matches = [&](const CitySourceAnswers& kept) {
    return kept.side == side && kept.dummy == dummy && kept.standingOn == standingOn && kept.color == color;
  };
  std::size_t& last = lastCitySource_[standingOn ? 1 : 0];
  if (last < citySources_.size() && matches(citySources_[last])) return citySources_[last].cells.data();
  for (std::size_t at = 0; at < citySources_.size(); ++at)
    if (matches(citySources_[at])) {
      last = at;
      return citySources_[at].cells.data();
    }
  citySources_.push_back(
      {side, dummy, color, standingOn, std::vector<signed char>(std::size_t(std::max(1, CellCount())), 0)});
  last = citySources_.size() - 1;
  return citySources_.back().cells.data();
}

namespace {
// Per cell of one map, whether an all-sea side joins its hex to some hex and whether it holds a
// supply city; made again when the map's steps are (their stamp moves with every change of the hex
// sides) or for another map. The flat steps of a trace keep their cities under the same stamp.
struct CellMarks {
  std::weak_ptr<HexGrid> grid;
  const HexGrid* object = nullptr;
  std::uint64_t stamp = 0;
  std::vector<char> marks;
};
}  // namespace

bool LandSearchMemo::KnowCellMarks(int index) {
  if (!grid_ || index < 0 || index >= CellCount()) return false;
  if (cellMarks_.size() == std::size_t(CellCount())) return true;
  static CellMarks kept;
  const std::uint64_t stamp = StepsOfIndex(index).stamp;
  // The same map still alive: a new one at the old address has a new control block.
  const bool sameMap = kept.object == grid_.get() && !kept.grid.owner_before(grid_) && !grid_.owner_before(kept.grid);
  if (!sameMap || kept.stamp != stamp || kept.marks.size() != std::size_t(CellCount())) {
    kept.grid = grid_;
    kept.object = grid_.get();
    kept.stamp = stamp;
    kept.marks.assign(std::size_t(CellCount()), 0);
    for (const HexConnection& connection : grid_->GetHexConnections()) {
      if (!HasAllFlags(connection.type, HexSideType::AllSea)) continue;
      for (int hex : {connection.hexNumber1, connection.hexNumber2}) {
        const int at = IndexOf(hex);
        if (at >= 0 && std::size_t(at) < kept.marks.size()) kept.marks[std::size_t(at)] |= kAllSeaLinked;
      }
    }
    for (std::size_t at = 0; at < kept.marks.size(); ++at)
      if (city_sources::HoldsSupplyCity(grid_->CellAt(int(at)))) kept.marks[at] |= kSupplyCity;
  }
  // Copied: a search of another map may make the table again while this memo lives.
  cellMarks_ = kept.marks;
  return true;
}

bool LandSearchMemo::AskAllSeaLinked(int index) {
  return !KnowCellMarks(index) || (cellMarks_[std::size_t(index)] & kAllSeaLinked) != 0;
}

bool LandSearchMemo::AskHoldsSupplyCity(int index) {
  return KnowCellMarks(index) && (cellMarks_[std::size_t(index)] & kSupplyCity) != 0;
}

NationType LandSearchMemo::AskMajorNationTypeOf(const ::Color& color) {
  majorTypes_.emplace_back(color, Nation::MajorNationTypeFromColor(color));
  return majorTypes_.back().second;
}
