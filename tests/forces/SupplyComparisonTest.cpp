// The global supply check against a plain reference trace, over seeded random positions on the map
// of Europe: the same paths, orders and limited-source draws with the same dice. The reference, as
// the check, searches again for a force whose earlier search failed only when some force supplied
// since stands on a hex that search tested; without that rule it traces the same tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/LandSearchMemo.h"
#include "infra/DiceUtil.h"
#include "infra/RandomSource.h"
#include "map/HexCellGroup.h"
#include "map/HexGrid.h"
#include "state/Side.h"

namespace {

// Limited sources are switched on per trial, and so is one answer of the city rule per hex, side
// and colour, which its default rule allows.
class LimitedScenario : public forces_test::MovementScenario {
 public:
  bool UseOfLimitedSupplyUnits() const override { return limited; }
  bool LimitedSupplyUnitsInland() const override { return inland; }
  bool CitySourceReadsOnlyHexSideAndColour() const override { return shared && KeepsDefaultCitySource(*this); }
  bool limited = false;
  bool inland = false;
  bool shared = true;
};

// A city rule that reads the force as well: only a force of an even number draws on the city.
class PickyScenario : public LimitedScenario {
 public:
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override {
    return force.number % 2 == 0 && LimitedScenario::IsCitySupplySource(hex, force, color, forceHex);
  }
};

// The trace written the plain way: one breadth-first search per force, asking the game for every
// fact it needs as it goes.
namespace reference {

bool EnemyOnHex(int hex, SideType side, bool outsideCity) {
  for (const auto& enemy : LandForce::ForcesInHex(Side::Opposite(side), hex, false))
    if (outsideCity ? !enemy->inCity : !enemy->InBesiegedPosition()) return true;
  return false;
}

bool DrawsOnLimitedSource(const LandForce& force, NationType type) {
  auto found = force.useLimitedsupplySource.find(type);
  return found != force.useLimitedsupplySource.end() && found->second;
}

bool ConfirmedDepot(int hex, const LandForce& force, const ::Color& color) {
  NationType type = Nation::MajorNationTypeFromColor(color);
  if (DrawsOnLimitedSource(force, type) || hex == force.hexNumber()) return false;
  LandForceGroup friends = LandForce::ForcesInHex(force.GetSide(), hex, false);
  int steps = 0;
  for (const auto& other : friends) {
    if (other->IsBesieged() || other->IsOutOfSupply(color)) continue;
    auto path = other->supplyPath.find(type);
    bool through = path != other->supplyPath.end() &&
                   std::find(path->second.begin(), path->second.end(), force.hexNumber()) != path->second.end();
    if (through || DrawsOnLimitedSource(*other, type)) continue;
    steps += other->CombatSteps(color, true);
  }
  if (steps < 1) return false;
  auto stored = force.supplyOrder.find(type);
  if (stored == force.supplyOrder.end()) return true;
  int cap = std::max(0, stored->second - 1);
  for (const auto& other : friends) {
    auto theirs = other->supplyOrder.find(type);
    if (theirs != other->supplyOrder.end() && theirs->second <= stored->second && theirs->second <= cap) return true;
  }
  return false;
}

// Whether the search ran to its end and failed. With `failureHolds` a force that reaches the search
// fails at once; `tested` gets the hexes the search tested as depots.
bool Trace(LandForce& force, const ::Color& color, bool limited, LandSearchMemo& memo, bool failureHolds = false,
           std::vector<int>* tested = nullptr) {
  auto scenario = GD::scenario();
  auto grid = GD::map();
  NationType type = Nation::MajorNationTypeFromColor(color);
  int range =
      limited ? (scenario->LimitedSupplyUnitsInland() ? LandForce::kLimitedSupplyRange : 0) : LandForce::kSupplyRange;
  if (!force.IsOutOfSupply(type)) return false;
  int steps = force.CombatSteps(color, true);
  if (steps == 0) {
    force.supplyPath.erase(type);
    return false;
  }
  force.ResetSupply(type);
  if (limited && !scenario->UseOfLimitedSupplyUnits()) return false;
  const int own = force.hexNumber();
  if (scenario->ForceIsAutomaticallySupplied(force, color) || scenario->IsCitySupplySource(own, force, color)) {
    force.AppendSupplyPath(own, type);
    return false;
  }
  // One order of the neighbour slots (6 for the force's own hex) for the whole search, drawn
  // whether it searches or not.
  const std::array<int, 7> ranks = LandForce::DrawSupplySlotRanks();
  auto slotOf = [&](int h, int a) {
    const std::array<int, 6>& around = grid->NeighborIndices(grid->IndexOfHex(h));
    const auto at = std::find(around.begin(), around.end(), grid->IndexOfHex(a));
    return a != h && at != around.end() ? int(at - around.begin()) : 6;
  };
  if (failureHolds) {
    force.supplyPath[type] = {};
    return true;
  }
  if (tested) tested->clear();
  auto depotAt = [&](int a) {
    if (tested) tested->push_back(a);
    return ConfirmedDepot(a, force, color);
  };
  const SideType side = force.GetSide();
  std::unordered_map<int, int> best{{own, 0}};
  std::vector<int> frontier{own};
  bool found = false;
  while (!found && !frontier.empty()) {
    std::vector<int> next;
    for (int h : frontier) {
      if (found) break;
      if (EnemyOnHex(h, side, true) || grid->HexContainsNeutralUnits(h)) continue;
      HexCellGroup candidates;
      if (range >= 1) candidates = force.AdjacentLandHexes(own, h, true, false, memo);
      if (limited && h == own) candidates.Add(grid->HexWithNumber(own));
      std::vector<int> ordered = candidates.Hexes();
      std::stable_sort(ordered.begin(), ordered.end(), [&](int x, int y) {
        return ranks[std::size_t(slotOf(h, x))] < ranks[std::size_t(slotOf(h, y))];
      });
      for (int a : ordered) {
        if (found) break;
        int cost = a == own ? 0 : best[h] + memo.LandMoveCost(a, h);
        if (cost > range || grid->OwningSide(a) == SideType::NotInPlay) continue;
        auto owner = grid->OwningNation(a);
        if (owner && owner->IsNeutral() &&
            !scenario->ForceMayTraceSupplyThroughNeutralNation(force, owner->nationType())) {
          bool foreigner = false;
          for (const auto& unit : *force.LandUnits)
            if (unit->EffectiveNationType() != owner->nationType()) foreigner = true;
          if (foreigner) continue;
        }
        if (limited) {
          std::string key = HexGrid::LimitedSupplySourceKey(color, a);
          auto& used = LandForce::usedSupplyPoints();
          int consumed = used.contains(key) ? used.at(key) : 0;
          bool serves = grid->LimitedSupplyCapacity(color, a) - consumed >= steps;
          for (const auto& holder : LandForce::ForcesInHex(a))
            if (!serves && Nation::SameColor(holder->color(), color) && holder->SupplyPoints() - consumed >= steps)
              serves = true;
          if (serves) {
            force.AppendSupplyPath(a, type);
            force.supplyOrder[type] = 0;
            force.useLimitedsupplySource[type] = true;
            used[key] += steps;
            found = true;
          }
        } else if (scenario->IsCitySupplySource(a, force, color) && !EnemyOnHex(a, side, false)) {
          force.AppendSupplyPath(a, type);
          cost = 0;
          found = true;
        } else if (depotAt(a)) {
          std::vector<std::shared_ptr<LandForce>> depots;
          for (const auto& other : LandForce::ForcesInHex(a))
            if (other->IsSupplied(color) && !other->IsBesieged()) depots.push_back(other);
          if (!depots.empty()) {
            auto depot = depots[std::size_t(DiceUtil::DX(int(depots.size())) - 1)];
            auto path = depot->supplyPath.find(type);
            if (path != depot->supplyPath.end()) {
              std::vector<int> hexes = path->second;
              force.AppendSupplyPath(hexes, type);
            }
          }
          force.AppendSupplyPath(a, type);
          cost = 0;
          found = true;
        }
        auto known = best.find(a);
        if (known == best.end() || cost < known->second) {
          best[a] = cost;
          if (!found) next.push_back(a);
        }
        next.erase(std::remove(next.begin(), next.end(), h), next.end());
      }
    }
    frontier = std::move(next);
  }
  if (!found) force.supplyPath[type] = {};
  return !found;
}

bool Holds(const LandForce& force, const ::Color& color) { return force.CombatSteps(color, true) > 0; }

// The number of searches spared.
int GlobalCheck(bool searchAgainOnlyAfterAChange = true) {
  int spared = 0;
  auto scenario = GD::scenario();
  LandForceGroup scope = GD::GetForces(false);
  LandSearchMemo memo;
  for (const auto& force : scope) {
    force->ResetSupply();
    for (const auto& color : force->CombatStepsColors()) {
      NationType type = Nation::MajorNationTypeFromColor(color);
      force->supplyPath[type] = {};
      force->useLimitedsupplySource[type] = false;
    }
  }
  for (const auto& color : Nation::NationsColors()) {
    if (scope.CombatSteps(color, true) == 0) continue;
    NationType type = Nation::MajorNationTypeFromColor(color);
    // Per force, the forces supplied before its last failed search and the hexes it tested; per
    // hex, the forces supplied when it last gained one.
    std::unordered_map<const LandForce*, std::pair<int, std::vector<int>>> failures;
    std::unordered_map<int, int> gained;
    int gains = 0;
    int previous = 0;
    for (int pass = 0;; ++pass) {
      std::vector<std::pair<int, LandForcePtr>> selected;
      for (const auto& force : scope)
        if (Holds(*force, color) &&
            (force->IsOutOfSupply(color) || (pass == 0 && scenario->ForceIsAutomaticallySupplied(*force, color))))
          selected.emplace_back(force->SupplyOrder(Nation::MajorNationType(force->nationType())), force);
      std::stable_sort(selected.begin(), selected.end(),
                       [](const auto& a, const auto& b) { return a.first > b.first; });
      for (const auto& [order, force] : selected) {
        force->supplyOrder[type] = pass;
        bool holds = false;
        auto failure = failures.find(force.get());
        if (searchAgainOnlyAfterAChange && failure != failures.end()) {
          holds = true;
          for (int hex : failure->second.second)
            if (gained.contains(hex) && gained[hex] > failure->second.first) holds = false;
        }
        const bool wasOut = force->IsOutOfSupply(color);
        std::vector<int> tested;
        const bool failed = Trace(*force, color, false, memo, holds, &tested);
        if (holds && failed) ++spared;
        force->supplyOrder[type] = force->SupplyOrder(type);
        if (!failed)
          failures.erase(force.get());
        else if (!holds)
          failures[force.get()] = {gains, tested};
        if (wasOut && force->IsSupplied(color)) gained[force->hexNumber()] = ++gains;
      }
      int supplied = 0;
      for (const auto& force : scope)
        if (Holds(*force, color) && force->IsSupplied(color)) ++supplied;
      if (supplied <= previous) break;
      previous = supplied;
    }
  }
  if (scenario->UseOfLimitedSupplyUnits())
    for (const auto& force : scope)
      if (!force->IsFullySupplied())
        for (const auto& color : force->CombatStepsColors()) Trace(*force, color, true, memo);
  return spared;
}

}  // namespace reference

class SupplyComparisonTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    limits = UseScenario<LimitedScenario>();
    europe = InstallEurope(true);
  }
  void TearDown() override {
    RandomSource::ForTests::Reset();
    ForcesTest::TearDown();
  }

  // Every force's supply tables, written out, and the points drawn from limited sources.
  static std::string Tables() {
    std::string text;
    for (const auto& force : GD::GetForces(false)) {
      text += std::to_string(force->number) + ":";
      for (const auto& [type, path] : force->supplyPath) {
        text += " " + EnumName(type) + "[";
        for (int hex : path) text += std::to_string(hex) + ",";
        text += "]";
      }
      for (const auto& [type, order] : force->supplyOrder) text += " o" + EnumName(type) + "=" + std::to_string(order);
      for (const auto& [type, used] : force->useLimitedsupplySource)
        text += " l" + EnumName(type) + "=" + (used ? "1" : "0");
      text += "\n";
    }
    for (const auto& [key, points] : LandForce::usedSupplyPoints()) text += key + "=" + std::to_string(points) + "\n";
    return text;
  }

  static void Forget() {
    for (const auto& force : GD::GetForces(false)) {
      force->supplyPath.clear();
      force->supplyOrder.clear();
      force->useLimitedsupplySource.clear();
    }
    LandForce::ResetLimitedSupplySourceCache();
  }

  // The global check's tables after a check from nothing, which must be the plain search's.
  static std::string ExpectTheCheckTracesAsThePlainSearch(unsigned trial) {
    Forget();
    RandomSource::ForTests::Seed(trial);
    reference::GlobalCheck();
    std::string expected = Tables();

    Forget();
    RandomSource::ForTests::Seed(trial);
    LandForce::GlobalSupplyCheck();
    EXPECT_EQ(Tables(), expected);
    return expected;
  }

  // Forces of both nations, mostly in their own half and some deep in the other, often sharing
  // hexes so that depots, enemy blocks and chains all occur; every third trial draws on limited
  // sources.
  void PlaceTrial(unsigned trial) {
    const std::vector<int>& land = europe->AllOnMapHexes();
    int paris = europe->GetHexFromName("Paris");
    int vienna = europe->GetHexFromName("Vienna");
    NewGameOfTwoNations(*europe, limits);
    limits->limited = trial % 3 == 2;
    limits->inland = trial % 6 == 5;
    limits->shared = trial % 4 != 3;

    std::mt19937 draw(1000 + trial);
    // Around the capitals, where lines are short enough to be traced, and anywhere else.
    std::vector<int> near;
    for (int hex : land)
      if (europe->AirDistance(hex, paris) <= 7 || (vienna >= 0 && europe->AirDistance(hex, vienna) <= 7))
        near.push_back(hex);
    for (int i = 0; i < 60; ++i) {
      int hex = (i % 4 == 3) ? land[draw() % land.size()] : near[draw() % near.size()];
      bool west = HexGrid::ColumnFromHex(hex) < 29;
      NationType nation = (draw() % 5 == 0) != west ? NationType::FR : NationType::AU;
      auto units = Units(LandUnitType::I, 1 + int(draw() % 3), nation);
      if (draw() % 6 == 0) units.push_back(LandUnit::BuildLandUnit(nation, LandUnitType::Supply));
      auto force = Place(hex, units);
      if (draw() % 8 == 0) force->inCity = true;
      if (limits->limited && draw() % 3 == 0) europe->AddLimitedSupplySource(force->color(), hex, 1 + int(draw() % 4));
    }
  }

  std::shared_ptr<LimitedScenario> limits;
  std::shared_ptr<HexGrid> europe;
};

TEST_F(SupplyComparisonTest, TheGlobalCheckTracesWhatThePlainSearchTracesOnRandomPositions) {
  int supplied = 0;
  int chained = 0;
  for (unsigned trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PlaceTrial(trial);
    std::string expected = ExpectTheCheckTracesAsThePlainSearch(trial);

    // Checked again over the tables the first check left, as every check after the first is.
    LandForce::ResetLimitedSupplySourceCache();
    RandomSource::ForTests::Seed(trial);
    LandForce::GlobalSupplyCheck();
    EXPECT_EQ(Tables(), expected);

    for (const auto& force : GD::GetForces(false)) {
      if (!force->IsOutOfSupply(NationType::FR) || !force->IsOutOfSupply(NationType::AU)) ++supplied;
      for (const auto& [type, path] : force->supplyPath)
        if (path.size() > 1) ++chained;
    }
  }
  // The positions must exercise the trace, not only its early exits.
  EXPECT_GT(supplied, 100);
  EXPECT_GT(chained, 20);
}

// A subclass whose city rule reads more than the hex, side and colour does not inherit the sharing
// of its base: every force asks for itself and the check still traces what the plain search does.
TEST_F(SupplyComparisonTest, ACityRuleThatReadsTheForceIsAskedForEachForce) {
  EXPECT_TRUE(limits->CitySourceReadsOnlyHexSideAndColour());
  auto picky = UseScenario<PickyScenario>();
  limits = picky;
  EXPECT_FALSE(picky->CitySourceReadsOnlyHexSideAndColour());
  int supplied = 0;
  for (unsigned trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PlaceTrial(trial);
    ExpectTheCheckTracesAsThePlainSearch(trial);
    for (const auto& force : GD::GetForces(false))
      if (!force->IsOutOfSupply(NationType::FR) || !force->IsOutOfSupply(NationType::AU)) ++supplied;
  }
  EXPECT_GT(supplied, 20);
}

// A spared search draws its order of the slots as a full one does, and a failed search draws
// nothing else: sparing the searches whose failure holds changes neither the tables nor the dice,
// limited sources included.
TEST_F(SupplyComparisonTest, SparingTheSearchesWhoseFailureHoldsTracesTheSameTablesWithTheSameDice) {
  int spared = 0;
  for (unsigned trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PlaceTrial(trial);

    Forget();
    RandomSource::ForTests::Seed(trial);
    EXPECT_EQ(reference::GlobalCheck(false), 0);
    const std::string everySearch = Tables();
    const std::uint64_t drawsOfEverySearch = RandomSource::ForTests::Fingerprint();

    Forget();
    RandomSource::ForTests::Seed(trial);
    spared += reference::GlobalCheck(true);
    EXPECT_EQ(Tables(), everySearch);
    EXPECT_EQ(RandomSource::ForTests::Fingerprint(), drawsOfEverySearch);
  }
  EXPECT_GT(spared, 20);
}

// What a check keeps for the next one (the map's steps as the trace reads them, per cell) must not
// outlive the state it was read from: after each writer a check that follows another traces what the
// plain search traces from nothing.
TEST_F(SupplyComparisonTest, ACheckAfterAChangeToTheGameTracesAsThePlainSearch) {
  const int paris = europe->GetHexFromName("Paris");
  auto enemyOf = [&](const LandForcePtr& force) {
    return force->GetSide() == SideType::ProFrench ? NationType::AU : NationType::FR;
  };
  auto firstInCity = [] {
    for (const auto& force : GD::GetForces(false))
      if (force->inCity && force->Count() > 0) return force;
    return LandForcePtr();
  };
  const std::vector<std::pair<std::string, std::function<void()>>> writers = {
      {"a force moves",
       [&] {
         const LandForcePtr mover = GD::GetForces(false)[0];
         mover->previousHexNumber = mover->hexNumber();
         mover->SetHexNumber(europe->AdjacentLandHexesAsInt(mover->hexNumber()).front());
       }},
      {"an enemy enters a hex",
       [&] {
         const LandForcePtr held = GD::GetForces(false)[1];
         Place(europe->AdjacentLandHexesAsInt(held->hexNumber()).front(), Units(LandUnitType::I, 3, enemyOf(held)));
       }},
      {"an enemy enters a city", [&] { Place(paris, Units(LandUnitType::I, 3, NationType::AU)); }},
      {"a nation leaves the war", [&] { austria->side = SideType::Neutral; }},
      {"a nation leaves play", [&] { austria->RemoveFromPlay(); }},
      {"a city changes hands", [&] { europe->GetControl(paris, SideType::AntiFrench); }},
      {"a siege starts",
       [&] {
         const LandForcePtr besieged = firstInCity();
         ASSERT_TRUE(besieged);
         besieged->siegeValue = 1;
         Place(besieged->hexNumber(), Units(LandUnitType::I, 2, enemyOf(besieged)));
         ASSERT_TRUE(besieged->IsBesieged());
       }},
  };
  for (const auto& [name, write] : writers)
    for (unsigned trial : {0u, 1u}) {
      SCOPED_TRACE(name + ", trial " + std::to_string(trial));
      PlaceTrial(trial);
      Forget();
      RandomSource::ForTests::Seed(trial);
      LandForce::GlobalSupplyCheck();
      const std::string before = Tables();
      write();
      const std::string after = ExpectTheCheckTracesAsThePlainSearch(trial);
      // With the same dice, a writer that changed no table would show nothing.
      EXPECT_NE(after, before);
    }
}

// The check answers with the forces it brought into supply in some colour they count in: each of
// them once, whether the scope was every force in play or a few of them, and whatever the tables
// held before.
TEST_F(SupplyComparisonTest, TheCheckAnswersTheForcesItBroughtIntoSupply) {
  auto outByColour = [] {
    std::vector<std::pair<const LandForce*, std::size_t>> out;
    const std::vector<::Color> colors = Nation::NationsColors();
    for (const auto& force : GD::GetForces(false))
      for (std::size_t c = 0; c < colors.size(); ++c)
        if (force->CombatSteps(colors[c], true) > 0 &&
            !GD::scenario()->ForceIsAutomaticallySupplied(*force, colors[c]) && force->IsOutOfSupply(colors[c]))
          out.emplace_back(force.get(), c);
    return out;
  };
  auto expectNewlySupplied = [&](const std::function<LandForceGroup()>& check) {
    const auto before = outByColour();
    const LandForceGroup newly = check();
    const auto after = outByColour();
    std::vector<const LandForce*> expected;
    for (const auto& entry : before)
      if (std::find(after.begin(), after.end(), entry) == after.end() &&
          std::find(expected.begin(), expected.end(), entry.first) == expected.end())
        expected.push_back(entry.first);
    std::vector<const LandForce*> answered;
    for (const auto& force : newly) answered.push_back(force.get());
    std::sort(expected.begin(), expected.end());
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered, expected);
    return expected.size();
  };
  std::size_t brought = 0;
  for (unsigned trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PlaceTrial(trial);
    Forget();
    RandomSource::ForTests::Seed(trial);
    // From nothing, every force in play counts as out before.
    brought += expectNewlySupplied([] { return LandForce::GlobalSupplyCheck(); });
    // A force cut off: its own check finds it out, then a check of everyone brings it back.
    const LandForcePtr cut = GD::GetForces(false)[std::size_t(trial) % 7];
    cut->supplyPath.clear();
    brought += expectNewlySupplied([] { return LandForce::GlobalSupplyCheck(); });
    // A scope of a few forces, one of them listed twice.
    for (const auto& force : GD::GetForces(false)) force->supplyPath.clear();
    LandForceGroup few;
    for (std::size_t i = 0; i < 9; ++i) few.Add(GD::GetForces(false)[i]);
    few.Add(GD::GetForces(false)[0]);
    brought += expectNewlySupplied([&few] { return LandForce::GlobalSupplyCheck(few); });
  }
  // The positions must bring forces into supply, not only leave them as they were.
  EXPECT_GT(brought, 100u);
}

}  // namespace
