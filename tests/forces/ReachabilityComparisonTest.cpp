// The land reachability search against a plain reference search kept here: on seeded random
// positions on the map of Europe, both give the same options, in the same order, with the same
// distances, marks and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/LandSearchMemo.h"
#include "map/HexGrid.h"
#include "state/Side.h"

namespace {

using OptionPtr = std::shared_ptr<MoveOption>;

// One such unit is enough to make the whole force non-stacking; a force without units gives false.
bool HoldsNonStackingUnit(const LandForce& force) {
  for (const auto& unit : *force.LandUnits)
    if (!unit->MayStack()) return true;
  return false;
}

// The search pass by pass, each improvement making a whole option with its own copy of the path.
std::vector<OptionPtr> ReferenceReachable(LandForce& force, bool useForcedMarching, bool onlyOneHex) {
  // The memo lives for one call, so the reference carries nothing over from an earlier search.
  // That is what lets it expose tables the real search has kept too long.
  LandSearchMemo memo;
  auto scenario = GD::scenario();
  if (force.ContainsAUnitWhichCannotMove()) return {};
  int base = force.MovementAllowanceRemaining();
  // The three extra points need both the caller's wish and the force's permission; otherwise the
  // allowance is what is left of the base.
  int allowance = base + (useForcedMarching && force.MayForcedMarch() ? 3 : 0);
  int origin = force.hexNumber();
  SideType side = force.side();
  SideType enemySide = Side::Opposite(side);
  std::vector<OptionPtr> order;
  std::map<int, std::size_t> at;
  auto get = [&](int hex) -> OptionPtr {
    auto found = at.find(hex);
    return found == at.end() ? nullptr : order[found->second];
  };
  // A better option takes over the slot of the one it replaces, so the order stays that of first
  // discovery. The tests compare whole lists, and appending the improved option instead would
  // change the order.
  auto put = [&](const OptionPtr& option) {
    auto found = at.find(option->hex);
    if (found != at.end()) {
      order[found->second] = option;
      return;
    }
    at[option->hex] = order.size();
    order.push_back(option);
  };
  // The origin is stored at distance 0 so that the first pass has an option to extend. It is left
  // out of the result at the end.
  put(std::make_shared<MoveOption>(origin, 0, CellMoveStatusType::MoveOrigin, std::vector<int>{origin}));
  // Each flag is set by a single unit of that kind, so one restricted unit binds the whole force.
  bool nonStacking = false, homeBound = false, oneHex = false;
  for (const auto& unit : *force.LandUnits) {
    nonStacking = nonStacking || !unit->MayStack();
    homeBound = homeBound || !unit->MayLeaveHomeCountry();
    oneHex = oneHex || unit->OneHexMovement();
  }
  std::vector<int> originNeighbors = force.AdjacentLandHexesAsInt(origin, origin, false, false, memo);
  auto isOriginNeighbor = [&](int hex) {
    return std::find(originNeighbors.begin(), originNeighbors.end(), hex) != originNeighbors.end();
  };
  // Empty forces and besieged ones do not count as enemies, so they neither need an overrun nor
  // stop the search.
  auto enemyAt = [&](int hex) {
    for (const auto& other : GD::RegisteredForcesAtHex(hex))
      if (other->Count() > 0 && other->side() == enemySide && !other->InBesiegedPosition()) return true;
    return false;
  };
  // The force itself is skipped by address, since it may be registered in the hex being asked
  // about. Side does not matter here: friends and enemies both count.
  auto otherForceAt = [&](int hex, bool onlyNonStacking) {
    for (const auto& other : GD::RegisteredForcesAtHex(hex))
      if (other.get() != &force && other->Count() > 0 && (!onlyNonStacking || HoldsNonStackingUnit(*other)))
        return true;
    return false;
  };
  std::vector<int> current{origin};
  while (!current.empty()) {
    std::vector<int> next;
    for (int k : current) {
      // A hex with an enemy may have been reached by an overrun and stays an option, but the
      // search does not go on from it.
      if (enemyAt(k)) continue;
      // The option is read when the hex is expanded, not when it was queued, so an improvement
      // found in between is already used.
      OptionPtr kOption = get(k);
      for (int n : force.AdjacentLandHexesAsInt(k, k, true, true, memo)) {
        if (n == origin) continue;
        // A hex next to the origin may be entered from the origin or from another of its
        // neighbours, but not from farther out, even if that way would be cheaper.
        if (k != origin && !isOriginNeighbor(k) && isOriginNeighbor(n)) continue;
        if (scenario && !scenario->ForceMayMoveIntoHex(force, n)) continue;
        if (nonStacking && otherForceAt(n, false)) continue;
        if (homeBound && !force.AreUnitsWhichCannotLeaveThierNationInInHomeCountry(n)) continue;
        int cost = kOption->distance + memo.LandMoveCost(k, n);
        bool enemy = enemyAt(n);
        if (enemy) {
          // An enemy hex that may not be overrun is dropped altogether. One that may be costs its
          // overrun on top of the move, and the sum must still fit the allowance.
          if (!force.MayOverrun(n)) continue;
          cost += force.OverrunCost(n);
        }
        if (cost > allowance) continue;
        // The real cost is tested against the allowance before this line, and then the whole
        // allowance is recorded. With 3 points, a step costing 1 is stored as 3, and the check on
        // distance below keeps the hex from being expanded.
        int distance = oneHex ? allowance : cost;
        OptionPtr known = get(n);
        // The comparison is strict, so of two equally cheap paths the one found first stays.
        if (!known || known->distance > distance) {
          std::vector<int> path = kOption->HexPath();
          path.push_back(n);
          auto option = std::make_shared<MoveOption>(n, distance, CellMoveStatusType::None, std::move(path));
          bool occupiable = scenario && scenario->MayOccupyCity(side, n);
          // The marks count the points beyond the base: with 2 points left, a hex at 4 gets
          // ForcedMarch2. The allowance caps the excess at 3, so the last mark covers exactly that
          // case. An overrun is added beside a forced-march mark but takes the place of MoveOK.
          if (distance > base && useForcedMarching) {
            int extra = distance - base;
            option->AddMoveStatus(extra == 1   ? CellMoveStatusType::ForcedMarch1
                                  : extra == 2 ? CellMoveStatusType::ForcedMarch2
                                               : CellMoveStatusType::ForcedMarch3);
            if (enemy || occupiable) option->AddMoveStatus(CellMoveStatusType::Overrun);
          } else {
            option->AddMoveStatus(enemy || occupiable ? CellMoveStatusType::Overrun : CellMoveStatusType::MoveOK);
          }
          put(option);
          // A hex that uses up the whole allowance is an option but needs no expansion.
          if (distance < allowance) next.push_back(n);
        }
        // An earlier hex of this pass may have improved k and queued it again. Since k is being
        // expanded with that better option already, its entry is taken out of the next pass.
        auto again = std::find(next.begin(), next.end(), k);
        if (again != next.end()) next.erase(again);
      }
    }
    // The first pass expands just the origin, so stopping here leaves its direct neighbours.
    if (onlyOneHex) break;
    current = std::move(next);
  }
  std::vector<OptionPtr> options;
  // Hexes holding another force's non-stacking unit are removed after the search and not during
  // it, so paths may still lead through them.
  for (const auto& option : order)
    if (option->hex != origin && !otherForceAt(option->hex, true)) options.push_back(option);
  return options;
}

class ReachabilityComparisonTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    europe = InstallEurope(true);
  }
  std::shared_ptr<HexGrid> europe;
};

TEST_F(ReachabilityComparisonTest, SearchMatchesTheReferenceOnRandomPositions) {
  const std::vector<int>& hexes = europe->AllOnMapHexes();
  // The fixed seed repeats the same positions on every run with the same standard library, so a
  // failing round can be run again. Another library may draw other numbers from the same seed.
  std::mt19937 random(20260512);
  const LandUnitType kinds[] = {LandUnitType::I, LandUnitType::C, LandUnitType::I, LandUnitType::C};
  int compared = 0, withOverrun = 0;
  for (int round = 0; round < 12; ++round) {
    NewGameOfTwoNations(*europe, movement);
    movement->mayEnterNeutral = round % 2 == 0;
    movement->occupiableCities = {2516, 2633, 3212};
    // A crowd around a centre, so that searches meet friends, enemies and blocked hexes.
    int centre = hexes[std::uniform_int_distribution<std::size_t>(0, hexes.size() - 1)(random)];
    std::vector<int> near = europe->LandHexesWithinRange(0, 6, centre);
    // Last round's hexes go first. The round then blocks at most three, and fewer when a draw
    // repeats.
    movement->blockedHexes.clear();
    for (int i = 0; i < 3 && !near.empty(); ++i)
      movement->blockedHexes.insert(near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(random)]);
    std::vector<std::shared_ptr<LandForce>> movers;
    for (int i = 0; i < 14; ++i) {
      int hex = near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(random)];
      // Of the 14 forces, numbers 2, 5, 8 and 11 are Austrian with three units each, and the other
      // ten are French with one or two. The ten French ones are searched, which makes 80
      // comparisons a round.
      NationType nation = i % 3 == 2 ? NationType::AU : NationType::FR;
      auto force = Place(hex, Units(kinds[i % 4], 1 + i % 3, nation));
      if (nation == NationType::FR) movers.push_back(force);
    }
    for (const auto& mover : movers) {
      for (int spent : {0, 2}) {
        // The reset makes each spending start from the full allowance; without it the 2 points
        // would come on top of what was spent before.
        mover->ResetMovementAllowance();
        if (spent > 0) mover->ExpandMovementAllowance(spent, false);
        for (bool forced : {false, true})
          for (bool oneHex : {false, true}) {
            // Both searches run on the same force one after the other, so the comparison also
            // relies on the first leaving the force as it was.
            auto expected = Rows(ReferenceReachable(*mover, forced, oneHex));
            auto found = Rows(europe->ReachableHexesByLandMovement(*mover, forced, oneHex, false));
            ASSERT_EQ(found, expected) << "round " << round << " force at " << mover->hexNumber() << " spent " << spent
                                       << (forced ? " forced" : "") << (oneHex ? " one hex" : "");
            ++compared;
            // This counts rows and not searches, so one search can add several.
            for (const auto& row : expected)
              if (row.find("Overrun") != std::string::npos) ++withOverrun;
          }
      }
    }
  }
  // The positions must have exercised the search, enemies and marks included.
  EXPECT_GT(compared, 100);
  EXPECT_GT(withOverrun, 0);
}

// A search keeps its working tables from one search to the next. After each kind of change of the
// game, a search of the force searched just before gives the reference's options again, and not
// the ones it gave before the change.
TEST_F(ReachabilityComparisonTest, KeptSearchTablesFollowEachChangeOfTheGame) {
  const int paris = europe->GetHexFromName("Paris");
  ASSERT_GT(paris, 0);
  const std::vector<int> ring1 = europe->LandHexesWithinRange(1, 1, paris);
  const std::vector<int> ring2 = europe->LandHexesWithinRange(2, 2, paris);
  const std::vector<int> beyond = europe->LandHexesWithinRange(12, 12, paris);
  // The changes below read ring1 up to index 2, ring2 at 0 and beyond up to 1. The assertions stop
  // the test before an index could run past the end.
  ASSERT_GE(ring1.size(), 3u);
  ASSERT_GE(ring2.size(), 1u);
  ASSERT_GE(beyond.size(), 2u);
  struct Position {
    std::shared_ptr<LandForce> mover, enemyNear, enemyFar;
  };
  struct Change {
    const char* name;
    std::function<void(Position&)> apply;
  };
  // The functions capture the rings and the fixture by reference and run inside this test, while
  // all of these still exist.
  const Change changes[] = {
      {"an enemy force moves into reach", [&](Position& at) { at.enemyFar->SetHexNumber(ring1[0]); }},
      {"an enemy force moves out of reach", [&](Position& at) { at.enemyNear->SetHexNumber(beyond[1]); }},
      {"the searching force moves", [&](Position& at) { at.mover->SetHexNumber(ring1[1]); }},
      {"a force is made", [&](Position&) { Place(ring1[1], Units(LandUnitType::I, 1, NationType::AU)); }},
      {"a force is removed", [&](Position& at) { GD::RemoveForceFromPlay(at.enemyNear); }},
      {"a hex changes control",
       [&](Position&) {
         // The hex leaves France before the neutral nation takes it, so it does not end up with
         // two holders.
         auto neutral = GD::GetNation(NationType::Sz);
         neutral->side = SideType::Neutral;
         france->RemoveTerritory(ring1[2]);
         neutral->AddTerritory(ring1[2]);
       }},
      {"the sides change", [&](Position&) { austria->side = SideType::ProFrench; }},
  };
  for (const Change& change : changes) {
    // Each change starts from a new game, so the effects of one do not reach the next.
    NewGameOfTwoNations(*europe, movement);
    // With neutral ground closed, handing a hex beside Paris to a neutral nation has to change the
    // options.
    movement->mayEnterNeutral = false;
    Position at;
    at.mover = Place(paris, Units(LandUnitType::C, 2));
    at.enemyNear = Place(ring2[0], Units(LandUnitType::I, 1, NationType::AU));
    at.enemyFar = Place(beyond[0], Units(LandUnitType::I, 1, NationType::AU));
    const auto before = Rows(europe->ReachableHexesByLandMovement(*at.mover, true, false, false));
    // Agreement before the change shows that a later difference comes from the change and not from
    // the position.
    ASSERT_EQ(before, Rows(ReferenceReachable(*at.mover, true, false))) << change.name;
    change.apply(at);
    // The same force is searched again with the same arguments, the case in which tables kept from
    // the first search would be reused.
    const auto after = Rows(europe->ReachableHexesByLandMovement(*at.mover, true, false, false));
    EXPECT_EQ(after, Rows(ReferenceReachable(*at.mover, true, false))) << change.name;
    // A change without effect on the options would let stale tables pass the check above, so each
    // change must alter the answer.
    EXPECT_NE(after, before) << change.name << " changed nothing the search answers";
  }
}

}  // namespace
