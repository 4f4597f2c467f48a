// The supply check: re-tracing a scope of land forces pass after pass, finding the forces a change
// may affect, and propagating newly supplied forces.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/SupplyTables.h"
#include "infra/LogUtil.h"
#include "infra/ScratchLease.h"
#include "map/HexGrid.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

bool HoldsSteps(const LandForce& force, const ::Color& color) { return force.CombatSteps(color, true) > 0; }

// The scenario is the check's, asked once: no rule a check asks replaces it.
bool AutomaticallySupplied(const Scenario* scenario, const LandForce& force, const ::Color& color) {
  return scenario && hooks::Supply(scenario)->ForceIsAutomaticallySupplied(force, color);
}

// LandForce::IsFullySupplied with the memo's answers of supply without a path; a force class with
// its own supply answers is asked them.
// The major nation of a colour, from the check's list of colours where it is one of them.
NationType MajorOf(const ::Color& color, const std::vector<::Color>& colors, const std::vector<NationType>& types) {
  for (std::size_t c = 0; c < colors.size(); ++c)
    if (colors[c] == color) return types[c];
  return Nation::MajorNationTypeFromColor(color);
}

// What FullySupplied reads of a force that no trace changes, read once per check: the major
// nation and the steps of each colour it wears, and its steps in all.
struct SupplyShape {
  // A force class with its own supply answers, or one wearing more colours than kept, is asked.
  bool asked = true;
  bool supplyUnits = false;
  std::size_t count = 0;
  static constexpr std::size_t kFew = 4;
  std::array<NationType, kFew> types{};
  std::array<int, kFew> steps{};
  int total = 0;
};

SupplyShape ShapeOf(const LandForce& force, const std::vector<::Color>& checkColors,
                    const std::vector<NationType>& checkTypes) {
  SupplyShape shape;
  if (typeid(force) != typeid(LandForce) || !force.LandUnits) return shape;
  const auto& facts = force.LandUnits->Facts();
  shape.asked = false;
  if (facts.supplyUnits > 0) {
    shape.supplyUnits = true;
    return shape;
  }
  if (facts.combatColors.size() > SupplyShape::kFew) {
    shape.asked = true;
    return shape;
  }
  // The colours copied first: asking about steps may bring the facts up to date.
  std::array<::Color, SupplyShape::kFew> colors;
  shape.count = facts.combatColors.size();
  std::copy(facts.combatColors.begin(), facts.combatColors.end(), colors.begin());
  for (std::size_t c = 0; c < shape.count; ++c) {
    shape.types[c] = MajorOf(colors[c], checkColors, checkTypes);
    shape.steps[c] = force.CombatSteps(colors[c], false);
  }
  shape.total = force.CombatSteps(false);
  return shape;
}

// With `holdsPath`, whether the force holds a path of a nation is asked of it instead of the
// force's tables.
template <class HoldsPath>
bool FullySupplied(const LandForce& force, const SupplyShape& shape, LandSearchMemo& memo, HoldsPath&& holdsPath) {
  if (shape.asked) return force.IsFullySupplied();
  if (shape.supplyUnits) return true;
  int supplied = 0;
  for (std::size_t c = 0; c < shape.count; ++c)
    if (holdsPath(shape.types[c]) || memo.SuppliedWithoutPath(force, shape.types[c])) supplied += shape.steps[c];
  return supplied == shape.total;
}

bool FullySupplied(const LandForce& force, const SupplyShape& shape, LandSearchMemo& memo) {
  return FullySupplied(force, shape, memo, [&force](NationType type) { return HoldsSupplyPath(force, type); });
}

// Whether the force's path and limited-source tables hold the keys a check writes for its colours,
// in that order: then emptying them in place leaves the tables, key order included, as clearing
// and writing them again would.
bool KeepsKeysOf(const LandForce& force, const SupplyShape& shape) {
  if (shape.asked || shape.supplyUnits || !force.LandUnits || shape.count == 0) return false;
  std::array<NationType, SupplyShape::kFew> keys{};
  std::size_t count = 0;
  for (std::size_t c = 0; c < shape.count; ++c)
    if (std::find(keys.begin(), keys.begin() + count, shape.types[c]) == keys.begin() + count)
      keys[count++] = shape.types[c];
  if (force.supplyPath.size() != count || force.useLimitedsupplySource.size() != count) return false;
  std::size_t at = 0;
  for (const auto& [type, path] : force.supplyPath)
    if (type != keys[at++]) return false;
  at = 0;
  for (const auto& [type, used] : force.useLimitedsupplySource)
    if (type != keys[at++]) return false;
  return true;
}

void EmptyInPlace(LandForce& force) {
  for (auto it = force.supplyPath.begin(); it != force.supplyPath.end(); ++it) it.value().clear();
  for (auto it = force.useLimitedsupplySource.begin(); it != force.useLimitedsupplySource.end(); ++it)
    it.value() = false;
  force.supplyOrder.clear();
}

bool DrawsOnLimitedSource(const LandForce& force, NationType type) {
  const bool* found = FindValue(force.useLimitedsupplySource, type);
  return found && *found;
}

// Nation::SameColor, answered at once where the colours are equal, as a unit's and its nation's
// mostly are.
bool SameColour(const ::Color& a, const ::Color& b) { return a == b || Nation::SameColor(a, b); }

// The forces' standing entries as a walk of them reads them (LandSearchMemo::KnowAllStanding), by
// force, and their hexes.
struct WalkedStanding {
  std::vector<LandSearchMemo::StandingForce> entries;
  std::vector<int> hexes;
};

// Which forces hold live combat steps of which colour, by colour, then force: most forces wear one
// colour of many, and only a colour some combat unit wears can hold steps, which the force's kept
// colours tell at once. The memo given learns each force's side from the same reading, and its
// nation (stepNations, by force). Given shapes, the same walk of each force's units also makes its
// shape (ShapeOf), with checkTypes the major nations of the colours; given standing, each force's
// standing entry.

std::vector<char> HoldingByColour(const std::vector<LandForcePtr>& forces, const std::vector<::Color>& colors,
                                  LandSearchMemo* memo = nullptr, std::vector<SupplyShape>* shapes = nullptr,
                                  const std::vector<NationType>* checkTypes = nullptr,
                                  WalkedStanding* standing = nullptr) {
  // Sizes and data read once: the writes into the char tables below could alias any of them.
  const std::size_t forceCount = forces.size();
  const std::size_t colourCount = colors.size();
  const ::Color* const colours = colors.data();
  std::vector<char> holds(colourCount * forceCount, 0);
  if (memo) memo->stepNations.assign(forceCount, NationType::Undefined);
  if (shapes) shapes->assign(forceCount, SupplyShape());
  if (standing) {
    standing->entries.assign(forceCount, LandSearchMemo::StandingForce());
    standing->hexes.resize(forceCount);
  }
  // Which of the check's colours each of them is the same colour as, compared once: a worn colour
  // equal to one of them is the same colour as exactly the ones that one is.
  constexpr std::size_t kSetColours = 32;
  const bool colourSets = colourCount <= kSetColours;
  std::array<std::uint32_t, kSetColours> sameAs{};
  if (colourSets)
    for (std::size_t k = 0; k < colourCount; ++k)
      for (std::size_t c = 0; c < colourCount; ++c)
        if (SameColour(colours[k], colours[c])) sameAs[k] |= 1u << c;
  for (std::size_t i = 0; i < forceCount; ++i) {
    const LandForce& force = *forces[i];
    // LandForce::GetSide and nationType from the facts read here; a force class may answer
    // otherwise.
    const bool plain = typeid(force) == typeid(LandForce);
    if (memo && (!plain || !force.LandUnits)) memo->stepNations[i] = force.nationType();
    if (standing) standing->hexes[i] = force.hexNumber();
    if (!force.LandUnits) continue;
    // Read once: the units' steps are counted below without asking the group again, and nothing
    // in the walk brings the facts up to date.
    const auto& facts = force.LandUnits->Facts();
    if (memo && plain) {
      const bool empty = force.Count() < 1;
      memo->KnowSide(force, empty ? SideType::None : facts.side);
      memo->stepNations[i] = empty              ? NationType::Undefined
                             : facts.mainNation ? facts.mainNation->nationType()
                                                : force.nationType();
      // What the memo reads of a force standing on a hex, while the force is at hand: read hex by
      // hex later, the forces would each be brought in from memory again.
      if (standing) standing->entries[i] = LandSearchMemo::StandingEntryOf(force, !empty, facts.side);
    }
    const std::vector<::Color>& worn = facts.combatColors;
    // Bit c: the force wears the check's colour c (colourSets only).
    std::uint32_t wearing = 0;
    bool wearsAny = false;
    if (colourSets) {
      for (const ::Color& color : worn) {
        std::size_t k = 0;
        while (k < colourCount && !(color == colours[k])) ++k;
        if (k < colourCount) {
          wearing |= sameAs[k];
          continue;
        }
        for (std::size_t c = 0; c < colourCount; ++c)
          if (SameColour(color, colours[c])) wearing |= 1u << c;
      }
      wearsAny = wearing != 0;
    } else {
      for (std::size_t c = 0; c < colourCount; ++c) {
        const bool wears =
            std::any_of(worn.begin(), worn.end(), [&](const ::Color& color) { return SameColour(color, colours[c]); });
        holds[c * forceCount + i] = wears ? 1 : 0;
        wearsAny = wearsAny || wears;
      }
    }
    SupplyShape* shape = shapes && plain ? &(*shapes)[i] : nullptr;
    if (shape) {
      shape->asked = false;
      if (facts.supplyUnits > 0) {
        shape->supplyUnits = true;
        shape = nullptr;
      } else if (worn.size() > SupplyShape::kFew) {
        shape->asked = true;
        shape = nullptr;
      } else {
        shape->count = worn.size();
        for (std::size_t c = 0; c < shape->count; ++c) shape->types[c] = MajorOf(worn[c], colors, *checkTypes);
      }
    }
    if (!wearsAny && !shape) continue;
    // LandForce::CombatSteps by colour, live (for the colours worn) and in all, in one walk.
    const std::vector<::Color>& unitColors = facts.unitColors;
    std::size_t at = 0;
    std::array<int, 8> live{};
    const bool fewColours = colourCount <= live.size();
    for (const auto& unit : *force.LandUnits) {
      const std::size_t u = at++;
      if (!unit->IsCombat()) continue;
      if (shape) {
        ++shape->total;
        for (std::size_t c = 0; c < shape->count; ++c)
          if (SameColour(unitColors[u], worn[c])) ++shape->steps[c];
      }
      if (unit->isDestroyed() || !fewColours) continue;
      if (colourSets) {
        for (std::uint32_t left = wearing; left != 0; left &= left - 1) {
          const int c = std::countr_zero(left);
          if (SameColour(unitColors[u], colours[c])) ++live[std::size_t(c)];
        }
      } else {
        for (std::size_t c = 0; c < colourCount; ++c)
          if (holds[c * forceCount + i] && SameColour(unitColors[u], colours[c])) ++live[c];
      }
    }
    for (std::size_t c = 0; c < colourCount; ++c) {
      const bool wears = colourSets ? ((wearing >> c) & 1u) != 0 : holds[c * forceCount + i] != 0;
      if (wears) holds[c * forceCount + i] = (fewColours ? live[c] > 0 : HoldsSteps(force, colours[c])) ? 1 : 0;
    }
  }
  return holds;
}

// Nation::MajorNationType, the answers kept in `majors`: no nation changes colour during a check.
NationType RankingMajorOf(NationType nation, std::vector<std::pair<NationType, NationType>>& majors) {
  for (const auto& [asked, major] : majors)
    if (asked == nation) return major;
  majors.emplace_back(nation, Nation::MajorNationType(nation));
  return majors.back().second;
}

// What a check of every force in play reads as it empties their tables, and the paths its loop
// leaves, kept between checks so that a check allocates only as its forces grow; a check begun
// while another runs has its own.
struct CheckScratch {
  std::vector<std::pair<NationType, int>> ranking;
  std::vector<char> held;
  std::vector<std::pair<NationType, NationType>> majors;
  bool busy = false;
};

// The loop's tables, kept between checks so that a check allocates only as its scope grows; a
// loop begun while another runs has tables of its own.
struct LoopTables {
  std::vector<char> supplied;
  std::vector<char> automatic;
  std::vector<char> out;
  std::vector<const LandForce*> sorted;
  std::vector<int> failedAt;
  std::vector<int> gainedAt;
  // The cells of gainedAt set since it was last all 0: emptying them spares clearing the map's
  // every cell for each colour.
  std::vector<int> gainedCells;
  std::vector<std::pair<int, std::size_t>> selected;
  std::vector<std::pair<int, std::size_t>> ranked;
  std::vector<int> orderCounts;
  std::vector<NationType> majors;
  std::vector<char> majorKnown;
  std::vector<int> orders;
  std::vector<char> orderKnown;
  std::vector<std::size_t> pending;
  std::vector<NationType> colourTypes;
};

// The forces selected for a pass by falling supply order, those of one order in the order given
// (a stable sort). Orders are small numbers, passes and path lengths, or 100 for a force without
// either: counted into their places, they need no comparisons.
void SortByFallingOrder(std::vector<std::pair<int, std::size_t>>& selected,
                        std::vector<std::pair<int, std::size_t>>& ranked, std::vector<int>& counts) {
  if (selected.size() < 2) return;
  auto [low, high] = std::minmax_element(selected.begin(), selected.end(),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
  const int least = low->first;
  const long span = long(high->first) - long(least) + 1;
  constexpr long kCounted = 1024;
  if (span > kCounted) {
    std::stable_sort(selected.begin(), selected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return;
  }
  counts.assign(std::size_t(span) + 1, 0);
  // counts[k] for the order `high - k` (falling); then each order's first place.
  const int most = high->first;
  for (const auto& entry : selected) ++counts[std::size_t(most - entry.first) + 1];
  for (std::size_t k = 1; k < counts.size(); ++k) counts[k] += counts[k - 1];
  ranked.resize(selected.size());
  for (const auto& entry : selected) ranked[std::size_t(counts[std::size_t(most - entry.first)]++)] = entry;
  selected.swap(ranked);
}

// The loop's tables and the notes of its traces, lent together.
template <class Note>
struct LoopScratch {
  LoopTables tables;
  std::vector<Note> notes;
  bool busy = false;
};

}  // namespace

LandForceGroup LandForce::GlobalSupplyCheck(SideType /*side*/, const LandForceGroup* forces) {
  LogUtil::LogMessage("Global supply check");
  LandForceGroup result;
  LandForceGroup inPlay = GD::GetForces(false);
  const LandForceGroup& scope = forces ? *forces : inPlay;
  std::vector<::Color> colors = Nation::NationsColors();
  // One memo for the whole check: no owner of a hex, no side of a force, no supply without a path
  // and no unit changes while it runs. It keeps each colour's major nation for the loop as well.
  LandSearchMemo memo;
  std::vector<NationType> types;
  for (const auto& color : colors) types.push_back(memo.MajorNationTypeOf(color));

  // Which forces of the game count in each colour, asked once: no unit and no scenario rule changes
  // while the check runs. By colour, then force in play.
  const std::vector<LandForcePtr>& forcesInPlay = inPlay.Items();
  // A check of every force asks the side of nearly all; one of a few forces, of a handful.
  const bool allInScope = scope.Count() >= inPlay.Count();
  if (allInScope) memo.ExpectForces(forcesInPlay.size());
  // A check of every force in play in registry order reads the shapes in the same walk.
  const bool scopeIsInPlay =
      allInScope && std::equal(scope.Items().begin(), scope.Items().end(), forcesInPlay.begin(), forcesInPlay.end());
  std::vector<SupplyShape> shapes;
  // Every force's trace reads the forces standing about it: in a check of every force of a large
  // game, nearly all, which are read at once in the walk; reading the map's every cell costs more
  // than reading a few forces where they stand.
  constexpr std::size_t kStandingReadInTheWalk = 32;
  const bool readStanding = scopeIsInPlay && forcesInPlay.size() >= kStandingReadInTheWalk;
  WalkedStanding walked;
  std::vector<char> counted =
      HoldingByColour(forcesInPlay, colors, allInScope ? &memo : nullptr, scopeIsInPlay ? &shapes : nullptr, &types,
                      readStanding ? &walked : nullptr);
  if (readStanding) memo.KnowAllStanding(forcesInPlay, walked.entries, walked.hexes);
  if (!allInScope) memo.stepNations.clear();
  memo.stepHolders.clear();
  for (const auto& force : forcesInPlay) memo.stepHolders.push_back(force.get());
  memo.stepColors = colors;
  memo.holdsSteps = counted;
  const Scenario* checkScenario = GD::CurrentScenario();
  for (std::size_t c = 0; c < colors.size(); ++c)
    for (std::size_t i = 0; i < forcesInPlay.size(); ++i)
      if (counted[c * forcesInPlay.size() + i])
        counted[c * forcesInPlay.size() + i] = !AutomaticallySupplied(checkScenario, *forcesInPlay[i], colors[c]);
  auto outOfSupply = [&memo](const LandForce& force, NationType type) {
    return !HoldsSupplyPath(force, type) && !memo.SuppliedWithoutPath(force, type);
  };
  std::vector<char> wasOut(counted.size());
  std::vector<char> wasFullySupplied;
  auto reset = [&](LandForce& force, std::size_t i) {
    if (KeepsKeysOf(force, shapes[i])) {
      EmptyInPlace(force);
      return;
    }
    force.ResetSupply();
    if (!force.LandUnits) return;
    // By position, each colour copied: the writes below leave the facts alone, but a nation asked
    // for may be registered.
    for (std::size_t c = 0; c < force.LandUnits->Facts().combatColors.size(); ++c) {
      const ::Color color = force.LandUnits->Facts().combatColors[c];
      NationType type = MajorOf(color, colors, types);
      force.supplyPath[type] = {};
      force.useLimitedsupplySource[type] = false;
    }
  };

  LogUtil::LogMessage("Nb forces in scope : " + std::to_string(scope.Count()) + " / " + std::to_string(inPlay.Count()));
  ScratchLease<CheckScratch> checkScratch;
  if (scopeIsInPlay) {
    // One walk of the forces reads what each held before and empties its tables: a force's own
    // answers read only its own tables, and the forces lie scattered in memory, so each is
    // brought in once instead of once per walk.
    wasFullySupplied.reserve(shapes.size());
    std::vector<std::pair<NationType, NationType>>& majors = checkScratch.get().majors;
    majors.clear();
    std::vector<std::pair<NationType, int>>& ranking = checkScratch.get().ranking;
    ranking.resize(forcesInPlay.size());
    for (std::size_t i = 0; i < forcesInPlay.size(); ++i) {
      LandForce& force = *forcesInPlay[i];
      for (std::size_t c = 0; c < colors.size(); ++c)
        wasOut[c * forcesInPlay.size() + i] = counted[c * forcesInPlay.size() + i] && outOfSupply(force, types[c]);
      wasFullySupplied.push_back(FullySupplied(force, shapes[i], memo) ? 1 : 0);
      reset(force, i);
      const NationType major = RankingMajorOf(memo.stepNations[i], majors);
      ranking[i] = {major, force.SupplyOrder(major)};
    }
    memo.emptiedRanking = &ranking;
    memo.pathsHeld = &checkScratch.get().held;
  } else {
    for (std::size_t c = 0; c < colors.size(); ++c)
      for (std::size_t i = 0; i < forcesInPlay.size(); ++i)
        wasOut[c * forcesInPlay.size() + i] =
            counted[c * forcesInPlay.size() + i] && outOfSupply(*forcesInPlay[i], types[c]);
    if (scope.Count() == 0) return result;
    shapes.reserve(std::size_t(scope.Count()));
    for (const auto& force : scope) shapes.push_back(ShapeOf(*force, colors, types));
    wasFullySupplied.reserve(shapes.size());
    for (int i = 0; i < scope.Count(); ++i)
      wasFullySupplied.push_back(FullySupplied(*scope[i], shapes[std::size_t(i)], memo) ? 1 : 0);
    for (int i = 0; i < scope.Count(); ++i) reset(*scope[i], std::size_t(i));
  }
  if (scope.Count() == 0) return result;
  SupplyLoopCheck(scope, memo);
  // Whether each force in play holds a path of each colour's major nation, as the loop left the
  // paths, where the loop could tell.
  const std::vector<char>& held = checkScratch.get().held;
  bool pathsKnown = scopeIsInPlay && memo.pathsHeld && held.size() == colors.size() * forcesInPlay.size();
  memo.pathsHeld = nullptr;

  const Scenario* scenario = GD::CurrentScenario();
  if (scenario && hooks::Supply(scenario)->UseOfLimitedSupplyUnits()) {
    // The last chance writes paths of its own.
    pathsKnown = false;
    LogUtil::LogMessage("last chance with supply units");
    for (int i = 0; i < scope.Count(); ++i)
      if (!FullySupplied(*scope[i], shapes[std::size_t(i)], memo))
        for (const auto& color : scope[i]->CombatStepsColors()) scope[i]->SupplyCheckInternal(color, true, memo);
  }
  auto holdsPath = [&](std::size_t i, const LandForce& force, NationType type) {
    if (pathsKnown)
      for (std::size_t c = 0; c < colors.size(); ++c)
        if (types[c] == type) return held[c * forcesInPlay.size() + i] != 0;
    return HoldsSupplyPath(force, type);
  };
  // Only a counter whose supply mark changed is redrawn.
  for (int i = 0; i < scope.Count(); ++i) {
    const LandForce& force = *scope[i];
    const auto pathOf = [&](NationType type) { return holdsPath(std::size_t(i), force, type); };
    if (FullySupplied(force, shapes[std::size_t(i)], memo, pathOf) != (wasFullySupplied[std::size_t(i)] != 0))
      ForceDisplayManager::Synchronize(scope[i], true);
  }

  for (std::size_t c = 0; c < colors.size(); ++c)
    for (std::size_t i = 0; i < forcesInPlay.size(); ++i) {
      const auto& force = forcesInPlay[i];
      // Out before implies counted.
      if (!wasOut[c * forcesInPlay.size() + i]) continue;
      if (!holdsPath(i, *force, types[c]) && !memo.SuppliedWithoutPath(*force, types[c])) continue;
      if (!result.Contains(force)) result.Add(force);
    }
  LogUtil::LogMessage("Global supply check end");
  return result;
}

void LandForce::SupplyLoopCheck(const LandForceGroup& forceScope) {
  LandSearchMemo memo;
  SupplyLoopCheck(forceScope, memo);
}

void LandForce::SupplyLoopCheck(const LandForceGroup& forceScope, LandSearchMemo& memo) {
  // The major nation of each force's nation, asked once: no nation changes colour during the check.
  std::vector<std::pair<NationType, NationType>> majors;
  const std::vector<LandForcePtr>& scope = forceScope.Items();
  const std::vector<::Color> colors = Nation::NationsColors();
  // The check over every force in play has found the holders already.
  const bool known = memo.stepHolders.size() == scope.size() && memo.stepColors == colors &&
                     std::equal(scope.begin(), scope.end(), memo.stepHolders.begin(),
                                [](const LandForcePtr& force, const LandForce* held) { return force.get() == held; });
  const std::vector<char> holding = known ? memo.holdsSteps : HoldingByColour(scope, colors);
  ScratchLease<LoopScratch<SupplyTraceNote>> lease;
  LoopTables& tables = lease.get().tables;
  // Only a force's own trace changes its path, so the loop keeps whether each force is out of
  // supply; a force listed twice in the scope is asked each time instead.
  tables.sorted.clear();
  for (const auto& force : scope) tables.sorted.push_back(force.get());
  std::sort(tables.sorted.begin(), tables.sorted.end());
  const bool listedOnce = std::adjacent_find(tables.sorted.begin(), tables.sorted.end()) == tables.sorted.end();
  std::vector<SupplyTraceNote>& notes = lease.get().notes;
  if (notes.size() < scope.size()) notes.resize(scope.size());
  // The check that emptied these forces' tables read each one's ranking nation and order as it
  // went, and knows that none holds a path.
  const std::vector<std::pair<NationType, int>>* ranking = memo.emptiedRanking;
  const bool emptied = known && listedOnce && ranking && ranking->size() == scope.size() && memo.pathsHeld;
  memo.emptiedRanking = nullptr;
  // The major nation whose order ranks each force, asked once per force: no force changes its
  // units during the check.
  tables.majors.resize(scope.size());
  tables.majorKnown.assign(scope.size(), emptied ? 1 : 0);
  if (emptied)
    for (std::size_t i = 0; i < scope.size(); ++i) tables.majors[i] = (*ranking)[i].first;
  auto rankingMajor = [&](std::size_t i) {
    if (!tables.majorKnown[i]) {
      tables.majors[i] = RankingMajorOf(
          known && memo.stepNations.size() == scope.size() ? memo.stepNations[i] : scope[i]->nationType(), majors);
      tables.majorKnown[i] = 1;
    }
    return tables.majors[i];
  };
  // The order that ranks each force, kept once read: only the force's own trace of its ranking
  // nation changes it, and the loop writes that order itself. The passes then read the forces'
  // orders from one array instead of from each force's tables, scattered in memory.
  tables.orders.resize(scope.size());
  tables.orderKnown.assign(scope.size(), emptied ? 1 : 0);
  if (emptied)
    for (std::size_t i = 0; i < scope.size(); ++i) tables.orders[i] = (*ranking)[i].second;
  auto rankingOrder = [&](std::size_t i) {
    if (!listedOnce) return scope[i]->SupplyOrder(rankingMajor(i));
    if (!tables.orderKnown[i]) {
      tables.orders[i] = scope[i]->SupplyOrder(rankingMajor(i));
      tables.orderKnown[i] = 1;
    }
    return tables.orders[i];
  };
  // Whether each force holds a path of each colour's major nation, by colour, then force: known
  // from the emptied tables, then from each trace, so that the check reads no force's tables
  // again after the loop.
  std::vector<char>* held = emptied ? memo.pathsHeld : nullptr;
  std::vector<NationType>& colourTypes = tables.colourTypes;
  colourTypes.clear();
  if (emptied) {
    held->assign(colors.size() * scope.size(), 0);
    for (const auto& color : colors) colourTypes.push_back(memo.MajorNationTypeOf(color));
  } else if (memo.pathsHeld) {
    memo.pathsHeld->clear();
  }
  for (std::size_t c = 0; c < colors.size(); ++c) {
    const ::Color& color = colors[c];
    const char* holds = holding.data() + c * scope.size();
    if (std::none_of(holds, holds + scope.size(), [](char held) { return held != 0; })) continue;
    NationType type = memo.MajorNationTypeOf(color);
    // What no trace changes, asked once per force holding steps of the colour: whether it is in
    // supply whatever its path or supplied by the scenario.
    std::vector<char>& supplied = tables.supplied;
    std::vector<char>& automatic = tables.automatic;
    supplied.assign(scope.size(), 0);
    automatic.assign(scope.size(), 0);
    const Scenario* scenario = GD::CurrentScenario();
    for (std::size_t i = 0; i < scope.size(); ++i) {
      if (!holds[i]) continue;
      supplied[i] = memo.SuppliedWithoutPath(*scope[i], type);
      automatic[i] = AutomaticallySupplied(scenario, *scope[i], color);
    }
    auto asked = [&](std::size_t i) -> char { return !supplied[i] && !HoldsSupplyPath(*scope[i], type); };
    std::vector<char>& out = tables.out;
    out.assign(scope.size(), 0);
    for (std::size_t i = 0; i < scope.size(); ++i)
      if (holds[i]) out[i] = emptied ? !supplied[i] && !(*held)[c * scope.size() + i] : asked(i);
    auto outOfSupply = [&](std::size_t i) { return listedOnce ? out[i] != 0 : asked(i) != 0; };
    // The traces of the colour read the forces' places in supply from these tables where the memo
    // placed the same forces in the same order; a loop run inside a trace leaves them as it found them.
    struct LoopSupplyShown {
      LandSearchMemo& memo;
      LandSearchMemo::LoopSupply before;
      ~LoopSupplyShown() { memo.loopSupply = before; }
    } shown{memo, memo.loopSupply};
    memo.loopSupply = known && listedOnce ? LandSearchMemo::LoopSupply{holds, out.data(), scope.size()}
                                          : LandSearchMemo::LoopSupply{};
    // A failed search tests every hex within reach, and what it meets there changes during the
    // loop only where a force becomes supplied: a force's failure holds while none of the hexes it
    // tested has gained one. The forces supplied so far count the changes; each hex keeps the
    // count when it last gained a supplied force, each failed force the count at its failure.
    std::vector<int>& failedAt = tables.failedAt;
    std::vector<int>& gainedAt = tables.gainedAt;
    failedAt.assign(scope.size(), -1);
    const std::size_t cells = std::size_t(std::max(0, memo.CellCount()));
    if (gainedAt.size() != cells) {
      gainedAt.assign(cells, 0);
    } else {
      for (int cell : tables.gainedCells) gainedAt[std::size_t(cell)] = 0;
    }
    tables.gainedCells.clear();
    int gainedOutside = 0;
    int gains = 0;
    auto unchangedSince = [&](const std::vector<int>& cells, int since) {
      for (int cell : cells)
        if ((cell < 0 || std::size_t(cell) >= gainedAt.size() ? gainedOutside : gainedAt[std::size_t(cell)]) > since)
          return false;
      return true;
    };
    // The forces a pass traces, in scope order. Only a traced force changes, and after the first
    // pass only a force out of supply is traced: each pass narrows the list of the one before
    // instead of walking the whole scope, and the forces in supply are counted as the traces go.
    // A force listed twice is asked each time instead.
    std::vector<std::size_t>& pending = tables.pending;
    pending.clear();
    int inSupply = 0;
    if (listedOnce)
      for (std::size_t i = 0; i < scope.size(); ++i) {
        if (!holds[i]) continue;
        if (out[i] || automatic[i]) pending.push_back(i);
        inSupply += out[i] ? 0 : 1;
      }
    int pass = 0;
    int previous = 0;
    while (true) {
      std::vector<std::pair<int, std::size_t>>& selected = tables.selected;
      selected.clear();
      if (listedOnce) {
        for (std::size_t i : pending) selected.emplace_back(rankingOrder(i), i);
      } else {
        for (std::size_t i = 0; i < scope.size(); ++i)
          if (holds[i] && (outOfSupply(i) || (pass == 0 && automatic[i]))) selected.emplace_back(rankingOrder(i), i);
      }
      SortByFallingOrder(selected, tables.ranked, tables.orderCounts);
      for (const auto& [order, i] : selected) {
        const auto& force = scope[i];
        if (holds[i]) EntryOf(force->supplyOrder, type) = pass;
        SupplyTraceNote& note = notes[i];
        note.failureHolds = failedAt[i] >= 0 && unchangedSince(note.depotCells, failedAt[i]);
        note.loopKnows = true;
        note.suppliedWithoutPath = supplied[i] != 0;
        note.automatic = automatic[i] != 0;
        const bool wasOut = outOfSupply(i);
        force->SupplyCheckInternal(color, false, memo, &note);
        const bool holdsPath = HoldsSupplyPath(*force, type);
        out[i] = !supplied[i] && !holdsPath;
        if (emptied)
          for (std::size_t k = 0; k < colors.size(); ++k)
            if (colourTypes[k] == type) (*held)[k * scope.size() + i] = holdsPath;
        const int written = force->SupplyOrder(type);
        EntryOf(force->supplyOrder, type) = written;
        if (listedOnce && tables.orderKnown[i] && rankingMajor(i) == type) tables.orders[i] = written;
        if (!note.failed) {
          failedAt[i] = -1;
        } else if (!note.failureHolds) {
          failedAt[i] = gains;
        }
        inSupply += int(wasOut) - int(outOfSupply(i));
        if (wasOut && !outOfSupply(i)) {
          ++gains;
          const int cell = memo.IndexOf(force->hexNumber());
          if (cell < 0 || std::size_t(cell) >= gainedAt.size()) {
            gainedOutside = gains;
          } else {
            gainedAt[std::size_t(cell)] = gains;
            tables.gainedCells.push_back(cell);
          }
        }
      }
      int count = inSupply;
      if (listedOnce) {
        pending.erase(std::remove_if(pending.begin(), pending.end(), [&out](std::size_t i) { return out[i] == 0; }),
                      pending.end());
      } else {
        count = 0;
        for (std::size_t i = 0; i < scope.size(); ++i)
          if (holds[i] && !outOfSupply(i)) ++count;
      }
      ++pass;
      if (count <= previous) break;
      previous = count;
    }
  }
}

LandForceGroup LandForce::CheckSupply() {
  LandForceGroup alone;
  alone.Add(Self());
  return GlobalSupplyCheck(alone);
}

void LandForce::CheckSupplyAndPropagate() {
  ResetLimitedSupplySourceCache();
  LandForceGroup newly = GlobalSupplyCheck(ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(false, false));
  while (newly.Count() > 0) {
    LogUtil::LogMessage("Supply check propagation, new suppied forces = " + std::to_string(newly.Count()));
    LandForceGroup affected;
    for (const auto& force : newly)
      for (const auto& other : force->ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(true, true))
        affected.AddUnique(other);
    newly = GlobalSupplyCheck(affected);
  }
  ResetLimitedSupplySourceCache();
}

LandForceGroup LandForce::ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(
    bool supplyCheckAlreadyDoneForCurrentForce, bool onlyForUnsuppliedForces) {
  LandForceGroup result;
  auto self = Self();
  if (!supplyCheckAlreadyDoneForCurrentForce) result.AddUnique(self);
  SideType side = GetSide();
  LandForceGroup inPlay = GD::GetForces(false);
  if (!onlyForUnsuppliedForces)
    for (const auto& other : inPlay)
      if (other.get() != this && other->GetSide() == side && other->SupplyPathGoesThroughHex(previousHexNumber))
        result.AddUnique(other);

  auto grid = GD::map();
  if (!grid) return result;
  std::vector<::Color> mainColors = MainColors();
  for (const auto& near : inPlay) {
    if (near.get() == this || near->CombatSteps(false) < 1) continue;
    if (grid->AirDistance(near->hexNumber(), hexNumber()) > kSupplyCheckAirDistance &&
        grid->AirDistance(near->hexNumber(), previousHexNumber) > kSupplyCheckAirDistance)
      continue;
    if (onlyForUnsuppliedForces) {
      bool concerned = false;
      for (const auto& color : mainColors)
        if (HoldsSteps(*near, color) && IsSupplied(color)) concerned = true;
      if (!concerned) continue;
    }
    bool taken = near->GetSide() != side;
    if (!taken) {
      if (near->SupplyPathGoesThroughHex(previousHexNumber)) {
        taken = true;
      } else {
        for (const auto& color : mainColors) {
          if (!HoldsSteps(*near, color)) continue;
          bool outAndServable =
              near->IsOutOfSupply(color) && (!supplyCheckAlreadyDoneForCurrentForce || IsSupplied(color));
          if (outAndServable || DrawsOnLimitedSource(*near, Nation::MajorNationTypeFromColor(color))) taken = true;
        }
      }
    }
    if (!taken) continue;
    result.AddUnique(near);
    for (const auto& dependent : inPlay)
      if (dependent.get() != this && dependent->SupplyPathGoesThroughHex(near->hexNumber()))
        result.AddUnique(dependent);
  }
  return result;
}

LandForceGroup LandForce::GlobalSupplyCheck(const std::vector<int>& hexes) {
  LandForceGroup gathered;
  if (auto grid = GD::map()) {
    for (int hex : hexes)
      for (const auto& force : GD::GetForces(false))
        if (grid->AirDistance(force->hexNumber(), hex) <= kSupplyCheckAirDistance) gathered.AddUnique(force);
  }
  LandForceGroup scope;
  for (const auto& force : gathered)
    for (const auto& other : force->ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(false, false))
      scope.AddUnique(other);
  return GlobalSupplyCheck(scope);
}
