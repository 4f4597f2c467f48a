// The computer's movement state on the map of Europe: shared move-option lists, one reachability
// search per force and phase, forced-march paths and modifiers, attacks added from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/ComputerMovement.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "infra/RandomSource.h"
#include "units/Leader.h"

namespace ai_test {
namespace {

using U = LandUnitType;

// Adds Vienna, Austrian ground in the AITest game, as the place where most forces start. Many
// tests read Worker().reachabilitySearches, which tells a cached answer from a new search even
// where the options would look the same.
class AIMoveManagerTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    vienna = Hex("Vienna");
    // A fatal failure in SetUp keeps the test body from running, so no test places forces on a hex
    // that was not found.
    ASSERT_GT(vienna, 0);
  }

  // The first cached option of the force that needs a forced march.
  static std::shared_ptr<MoveOption> ForcedMarchOption(const LandForcePtr& force) {
    // Asking for the list fills the force's cache, so this call already accounts for the one
    // search that callers count later. Overrun options are passed over even if they need a forced
    // march. The result is null when none fits, which callers must check.
    for (const auto& option : *AIMoveManager::MoveHexesPerForce(force))
      if (option->RequiredForcedMarching() && !option->HasMoveStatus(CellMoveStatusType::Overrun)) return option;
    return nullptr;
  }

  int vienna = 0;
};

TEST_F(AIMoveManagerTest, ForcesOnOneHexWithEqualAllowanceShareOneList) {
  auto first = Place(vienna, NationType::AU, {U::I, U::I});
  auto second = Place(vienna, NationType::AU, {U::I});
  auto list = AIMoveManager::MoveHexesPerForce(first);
  ASSERT_FALSE(list->empty());
  // The lists are compared as pointers: the second force must get the very same list, not an equal
  // one.
  EXPECT_EQ(AIMoveManager::MoveHexesPerForce(second), list);
  EXPECT_EQ(Worker().reachabilitySearches, 1);
  EXPECT_FALSE(MoveOption::ContainsHexNumber(*list, vienna)) << "the own hex is no option";
  list->push_back(std::make_shared<MoveOption>(vienna, 0, CellMoveStatusType::MoveOrigin));
  EXPECT_NE(AIMoveManager::MoveOptionToReach(second, vienna), nullptr) << "an appended option shows in both";
  // The cache is keyed by the forces in the order they were first asked about.
  std::vector<LandForcePtr> keys;
  for (const auto& [force, options] : AIMoveManager::MoveHexesPerForce()) keys.push_back(force);
  EXPECT_EQ(keys, (std::vector<LandForcePtr>{first, second}));
}

TEST_F(AIMoveManagerTest, NoListIsSharedWhenTheScenarioRefusesOrAllowancesDiffer) {
  struct Case {
    const char* label;
    bool reuse;
    int spent;
  };
  const std::vector<Case> cases{{"the scenario refuses", false, 0}, {"allowances differ", true, 1}};
  for (const Case& c : cases) {
    StartGame();
    scenario->reuse = c.reuse;
    auto first = Place(vienna, NationType::AU, {U::I, U::I});
    auto second = Place(vienna, NationType::AU, {U::I});
    // Spending 0 leaves the allowances equal, so in the first case only the scenario's refusal
    // separates the lists; in the second, spending 1 does it although sharing is allowed.
    second->ExpandMovementAllowance(c.spent, false);
    EXPECT_NE(AIMoveManager::MoveHexesPerForce(first), AIMoveManager::MoveHexesPerForce(second)) << c.label;
    // The count starts again with each StartGame, so 2 means one search for each force of this
    // case.
    EXPECT_EQ(Worker().reachabilitySearches, 2) << c.label;
  }
}

TEST_F(AIMoveManagerTest, AComputerMoveAndAForcedMarchSearchAskReachabilityOnce) {
  auto force = Place(vienna, NationType::AU, {U::I, U::I});
  auto option = ForcedMarchOption(force);
  ASSERT_NE(option, nullptr);
  // Again a comparison of pointers: the answer is the cached option itself, not a copy.
  EXPECT_EQ(AIMoveManager::MoveOptionToReach(force, option->hex), option);
  auto path = AIMoveManager::ForcedMarchingPath(force, option->hex, 1, false);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->hexes.back(), option->hex);
  EXPECT_EQ(Worker().reachabilitySearches, 1);
  EXPECT_NE(MoveOption::GetOption(*AIMoveManager::MoveHexesPerForce(force), vienna), nullptr)
      << "the search's origin joins the cached list";

  // A force of the human side is searched as before, its options not kept.
  auto french = Place(Hex("Paris"), NationType::FR, {U::I, U::I});
  // This asks the grid directly for a French force. The worker's count must stay at 1 and its
  // cache must gain no entry, as both serve the computer's side alone.
  GD::map()->ForcedMarchingPaths(*french, Hex("Paris") + 2, false);
  EXPECT_EQ(Worker().reachabilitySearches, 1);
  EXPECT_FALSE(AIMoveManager::MoveHexesPerForce().contains(french));

  AIMoveManager::ResetMoveHexes(*force);
  EXPECT_FALSE(AIMoveManager::MoveHexesPerForce().contains(force));
}

TEST_F(AIMoveManagerTest, TheComputersMoveReachesItsCachedOption) {
  auto force = Place(vienna, NationType::AU, {U::I, U::I, U::Leader});
  std::shared_ptr<MoveOption> plain;
  // The loop has no break, so the last option that is a plain move without forced march is used;
  // any of them would do.
  for (const auto& option : *AIMoveManager::MoveHexesPerForce(force))
    if (option->HasMoveStatus(CellMoveStatusType::MoveOK) && !option->RequiredForcedMarching()) plain = option;
  ASSERT_NE(plain, nullptr);
  MoveManager::MoveOnMapByAI(force, plain->hex, true);
  EXPECT_EQ(force->hexNumber(), plain->hex) << test_support::LoggedMessages().back();
  EXPECT_EQ(Worker().reachabilitySearches, 1);
  EXPECT_FALSE(AIMoveManager::MoveHexesPerForce().contains(force)) << "a move forgets the force's options";
}

// The method draws one path among those whose distance is within the given limit. The test builds
// the same list in the same order and scripts the die, so roll 1 must give fitting[0], roll 2
// fitting[1] and so on.
TEST_F(AIMoveManagerTest, AForcedMarchPathIsDrawnAmongThoseThatFit) {
  auto force = Place(vienna, NationType::AU, {U::I, U::I});
  auto option = ForcedMarchOption(force);
  ASSERT_NE(option, nullptr);
  auto paths = GD::map()->ForcedMarchingPaths(*force, option->hex, false);
  std::vector<std::vector<int>> fitting;
  for (const auto& path : paths)
    if (path->distance <= 1) fitting.push_back(path->hexes);
  ASSERT_FALSE(fitting.empty());
  for (std::size_t pick = 0; pick < fitting.size(); ++pick) {
    test_support::ScriptRolls({int(pick) + 1});
    auto path = AIMoveManager::ForcedMarchingPath(force, option->hex, 1, false);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->hexes, fitting[pick]) << "roll " << pick + 1;
  }
  EXPECT_EQ(AIMoveManager::ForcedMarchingPath(force, option->hex, -1, false), nullptr)
      << "no path needs less than nothing";
}

TEST_F(AIMoveManagerTest, ByseaHexesJoinACachedListOnce) {
  auto force = Place(vienna, NationType::AU, {U::I, U::I});
  // The list is cached before the scenario names a sea hex, so Paris can only come in by being
  // added to an existing list.
  AIMoveManager::MoveHexesPerForce(force);
  scenario->bySea = {Hex("Paris")};
  // The second question must find the option added by the first; a second entry for Paris would
  // make the count below 2.
  for (int ask = 0; ask < 2; ++ask) {
    auto option = AIMoveManager::MoveOptionToReach(force, Hex("Paris"));
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->HasMoveStatus(CellMoveStatusType::BySea));
    // A move by sea is entered at the force's whole remaining allowance, whatever the distance on
    // the map.
    EXPECT_EQ(option->distance, force->MovementAllowanceRemaining());
  }
  int listed = 0;
  for (const auto& option : *AIMoveManager::MoveHexesPerForce(force)) listed += option->hex == Hex("Paris") ? 1 : 0;
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(Worker().reachabilitySearches, 1);
}

// The first flag needs all combat units to be French with at least one outside the Guard, the
// second needs them all to be French Guard. One unit of another nation clears both. With no combat
// unit nothing speaks against the Guard, so the second flag is true.
TEST_F(AIMoveManagerTest, ForcedMarchModifiersFollowTheCombatUnits) {
  struct Case {
    const char* label;
    std::vector<std::pair<NationType, U>> units;
    bool french, guard;
  };
  const std::vector<Case> cases{
      {"French line and Guard", {{NationType::FR, U::I}, {NationType::FR, U::GI}}, true, false},
      {"French Guard only", {{NationType::FR, U::GI}, {NationType::FR, U::GC}}, false, true},
      {"an Italian unit", {{NationType::FR, U::I}, {NationType::It, U::I}}, false, false},
      {"Austrians", {{NationType::AU, U::I}}, false, false},
      {"Guard beside an Austrian", {{NationType::FR, U::GI}, {NationType::AU, U::I}}, false, false},
      {"no combat unit", {}, false, true},
  };
  for (const Case& c : cases) {
    auto force = std::make_shared<LandForce>();
    for (auto [nation, type] : c.units) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    // The leader joins every force, the empty one included, to show that he does not count as a
    // combat unit.
    force->AddLandUnit(std::make_shared<Leader>(LeaderName::Ney));
    EXPECT_EQ(AIMoveManager::ForcedMarchingUseFrenchModifiers(*force), std::make_pair(c.french, c.guard)) << c.label;
  }
}

TEST_F(AIMoveManagerTest, AnAttackAddedTwiceIsListedTwice) {
  auto attacker = Place(vienna, NationType::AU, {U::I, U::I});
  auto cell = GD::map()->HexWithNumber(vienna);
  const int target = cell->GetNeighbors().front()->hexNumber;
  auto defender = Place(target, NationType::FR, {U::I});
  // An Austrian force on the defence hex, which must not appear among the defenders below.
  Place(target, NationType::AU, {U::C});
  auto battle = SimulatedLandBattle::Create(LandForceGroup(std::vector<LandForcePtr>{attacker}),
                                            LandForceGroup(std::vector<LandForcePtr>{defender}), vienna, target,
                                            SideType::AntiFrench);
  // Attacks are not checked for duplicates, so the same battle added twice also commits its
  // attacker and its defender twice.
  AIMoveManager::AddLandAttack(battle);
  AIMoveManager::AddLandAttack(battle);
  EXPECT_EQ(AIMoveManager::LandAttacks().size(), 2u);
  EXPECT_EQ(AIMoveManager::CommittedForcesToBattle(false).ToList(), (std::vector<LandForcePtr>{attacker, attacker}));
  EXPECT_EQ(AIMoveManager::CommittedForcesToBattle(true).ToList(), (std::vector<LandForcePtr>{defender, defender}))
      << "only the defender's side on the defence hex";
}

TEST_F(AIMoveManagerTest, MovableAndStaticForcesOfThePhasesSide) {
  // No phase is running here to set the side, and MovableForces answers for this side only.
  Worker().side = SideType::AntiFrench;
  auto ready = Place(vienna, NationType::AU, {U::I, U::Leader});
  auto moved = Place(vienna, NationType::AU, {U::I, U::Leader});
  moved->hasMoved = true;
  // A leader without troops is not movable, just as the force that has moved and the French one
  // are not; only `ready` remains.
  Place(vienna, NationType::AU, {U::Leader});
  Place(Hex("Paris"), NationType::FR, {U::I});
  EXPECT_EQ(Worker().MovableForces().ToList(), (std::vector<LandForcePtr>{ready}));
  Worker().AddMoveHex(*ready, 5);
  // Unlike the attacks, a hex is kept once for each nation, so the repeated 5 leaves one entry.
  Worker().AddMoveHex(*ready, 5);
  EXPECT_EQ(Worker().newMoveHexes.at(NationType::AU), (std::vector<int>{5}));
  Worker().ClearMoveHexes();
  EXPECT_TRUE(Worker().newMoveHexes.empty());
}

// While a MovableForcesKept scope is open, the forces may be gathered once and reused, but each
// call must still shuffle them with the same draws. Otherwise the later dice of a seeded game
// would depend on whether a scope was open.
TEST_F(AIMoveManagerTest, KeptMovableForcesAreShuffledAsAFreshSearchAndFollowTheGameOnceTheScopeCloses) {
  Worker().side = SideType::AntiFrench;
  std::vector<LandForcePtr> ready{Place(vienna, NationType::AU, {U::I, U::Leader})};
  for (int hex : GD::map()->AdjacentLandHexesAsInt(vienna)) ready.push_back(Place(hex, NationType::AU, {U::C}));
  // Enough forces that two shuffles in a row can differ, and that ready[2] exists.
  ASSERT_GE(ready.size(), 4u);
  Place(Hex("Paris"), NationType::FR, {U::I});
  // Four answers in a row: the order of each and where the game's dice stand after them.
  auto answers = [&](bool kept) {
    RandomSource::ForTests::Seed(11);
    std::vector<std::vector<LandForcePtr>> orders;
    {
      // The optional lets one lambda run with and without the scope. Its block ends before the
      // fingerprint is taken, so closing the scope must not draw either.
      std::optional<AIMoveManagerSingleton::MovableForcesKept> scope;
      if (kept) scope.emplace();
      for (int call = 0; call < 4; ++call) orders.push_back(Worker().MovableForces().ToList());
    }
    return std::make_pair(orders, RandomSource::ForTests::Fingerprint());
  };
  const auto fresh = answers(false);
  const auto kept = answers(true);
  EXPECT_EQ(kept.first, fresh.first) << "the same forces, shuffled by the same draws";
  EXPECT_EQ(kept.second, fresh.second) << "no draw more or less";
  ASSERT_EQ(fresh.first.front().size(), ready.size());
  EXPECT_NE(fresh.first[0], fresh.first[1]) << "each call draws its own order";

  // A force that moved between two scopes is left out by the next one.
  ready[2]->hasMoved = true;
  {
    AIMoveManagerSingleton::MovableForcesKept scope;
    auto forces = Worker().MovableForces().ToList();
    EXPECT_EQ(forces.size(), ready.size() - 1);
    EXPECT_EQ(std::count(forces.begin(), forces.end(), ready[2]), 0);
  }
  // A new game under an open scope finds its own forces, not those kept from the last one.
  {
    AIMoveManagerSingleton::MovableForcesKept scope;
    // This call gathers the old game's forces under the open scope, so there is something outdated
    // to drop when the new game starts.
    EXPECT_EQ(Worker().MovableForces().Count(), int(ready.size()) - 1);
    StartGame();
    Worker().Reset();
    Worker().side = SideType::AntiFrench;
    auto only = Place(vienna, NationType::AU, {U::I, U::Leader});
    EXPECT_EQ(Worker().MovableForces().ToList(), (std::vector<LandForcePtr>{only}));
  }
}

}  // namespace
}  // namespace ai_test
