// The answers kept for the length of one land search.
#include "forces/LandSearchMemo.h"

#include <algorithm>
#include <cstdint>

#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"

LandSearchMemo::LandSearchMemo() : grid_(GD::map()) {}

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

SideType LandSearchMemo::SideOf(const LandForce& force) {
  auto slotOf = [](const std::vector<SideAnswer>& table, const LandForce* key) {
    const std::size_t mask = table.size() - 1;
    std::size_t at = FirstSlot(key, 0, mask);
    while (table[at].force && table[at].force != key) at = (at + 1) & mask;
    return at;
  };
  if (sides_.empty()) sides_.resize(64);
  std::size_t at = slotOf(sides_, &force);
  if (sides_[at].force) return sides_[at].side;
  const SideType side = force.side();
  if (2 * (sideCount_ + 1) > sides_.size()) {
    std::vector<SideAnswer> grown(2 * sides_.size());
    for (const SideAnswer& kept : sides_)
      if (kept.force) grown[slotOf(grown, kept.force)] = kept;
    sides_.swap(grown);
    at = slotOf(sides_, &force);
  }
  sides_[at] = {&force, side};
  ++sideCount_;
  return side;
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
  return KeptPerCell(forces_, index, CellCount(), [&] { return !GD::RegisteredForcesAtHex(hex).empty(); });
}

bool LandSearchMemo::SuppliedWithoutPath(const LandForce& force, NationType type) {
  auto slotOf = [](const std::vector<SupplyAnswer>& table, const LandForce* key, NationType nation) {
    const std::size_t mask = table.size() - 1;
    std::size_t at = FirstSlot(key, std::uint64_t(nation), mask);
    while (table[at].force && (table[at].force != key || table[at].type != nation)) at = (at + 1) & mask;
    return at;
  };
  if (suppliedWithoutPath_.empty()) suppliedWithoutPath_.resize(512);
  std::size_t at = slotOf(suppliedWithoutPath_, &force, type);
  if (suppliedWithoutPath_[at].force) return suppliedWithoutPath_[at].supplied;
  const bool supplied = force.IsSuppliedWithoutPath(type);
  if (2 * (suppliedCount_ + 1) > suppliedWithoutPath_.size()) {
    std::vector<SupplyAnswer> grown(2 * suppliedWithoutPath_.size());
    for (const SupplyAnswer& kept : suppliedWithoutPath_)
      if (kept.force) grown[slotOf(grown, kept.force, kept.type)] = kept;
    suppliedWithoutPath_.swap(grown);
    at = slotOf(suppliedWithoutPath_, &force, type);
  }
  suppliedWithoutPath_[at] = {&force, type, supplied};
  ++suppliedCount_;
  return supplied;
}

signed char* LandSearchMemo::CitySources(SideType side, bool dummy, const ::Color& color, bool standingOn) {
  if (citySourcesShared_ == 0) {
    const Scenario* scenario = GD::CurrentScenario();
    citySourcesShared_ = grid_ && scenario && hooks::Supply(scenario)->CitySourceReadsOnlyHexSideAndColour() ? 2 : 1;
  }
  if (citySourcesShared_ != 2) return nullptr;
  for (CitySourceAnswers& kept : citySources_)
    if (kept.side == side && kept.dummy == dummy && kept.color == color && kept.standingOn == standingOn)
      return kept.cells.data();
  citySources_.push_back(
      {side, dummy, color, standingOn, std::vector<signed char>(std::size_t(std::max(1, CellCount())), 0)});
  return citySources_.back().cells.data();
}
