/*
 * Gives the counter parts their colours, a random unit to show, and a quick way from a unit to its
 * force. An index built on the stack becomes the live one, and ForceOf consults it until it is
 * destroyed.
 */
#include "view/counters/CounterPartSupport.h"

#include "forces/LandForce.h"
#include "infra/RandomSource.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace counter_parts {

Color CounterGround(const Color& nationColour) {
  // Built once, on the first call, and compared by colour, so any nation colour that matches it is
  // deepened too. The alpha passed in is kept.
  static const Color kFrenchBlue = Nation::BuildNation(NationType::FR)->counterBackgroundColor;
  if (Nation::SameColor(nationColour, kFrenchBlue)) return {0.26f, 0.44f, 0.76f, nationColour.a};
  return nationColour;
}

Color Background(const std::shared_ptr<Nation>& nation) {
  return nation ? CounterGround(nation->CounterBackgroundColor()) : Color(1, 1, 1, 1);
}

Color Foreground(const std::shared_ptr<Nation>& nation) {
  return nation ? nation->CounterForegroundColor() : Color(0, 0, 0, 1);
}

std::shared_ptr<Nation> NationOf(NationType type) {
  return type == NationType::Undefined ? nullptr : GD::GetNation(type);
}

std::shared_ptr<LandUnit> ShownUnit(const LandUnitGroup* units) {
  if (!units || units->Count() == 0) return nullptr;
  return (*units)[RandomSource::CosmeticRange(0, units->Count())];
}

}  // namespace counter_parts

namespace {
CounterForceIndex*& Live() {
  static CounterForceIndex* live = nullptr;
  return live;
}
}  // namespace

CounterForceIndex::CounterForceIndex() : outer_(Live()) {
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0) continue;
    for (const auto& unit : *force->LandUnits) {
      const LandUnit* key = unit.get();
      // The first force found stays in the table. A second raises the count to 2, and ForceOf then
      // leaves the table aside for that unit.
      if (++holders_[key] == 1) table_[key] = force;
    }
  }
  Live() = this;
}

// Puts back the index that was live before, so nested ones must end in reverse order.
CounterForceIndex::~CounterForceIndex() { Live() = outer_; }

std::shared_ptr<LandForce> CounterForceIndex::ForceOf(const LandUnit& unit) {
  CounterForceIndex* index = Live();
  if (!index) return unit.FindForce();
  auto held = index->holders_.find(&unit);
  // A unit in no registered force gets null at once, without a search.
  if (held == index->holders_.end()) return nullptr;
  if (held->second > 1) return unit.FindForce();
  return index->table_.at(&unit);
}
