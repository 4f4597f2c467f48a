// Tests of the computer's reshaping of its stacks: cavalry, garrisons, infantry dealt to leaders,
// splits that lessen attrition after a battle, objectives and mobilisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "forces/BattleFixture.h"
#include "forces/LandForceAI.h"
#include "infra/PathUtil.h"
#include "persistence/FileManager.h"
#include "support/TestSupport.h"

namespace {

using forces_test::BattleTest;
using forces_test::RecordingMoveController;

constexpr int kHome = 505;
// The advance tests spell this hex out as " 506" in the strings they expect from the move
// controller, so a new value here means changing those strings as well.
constexpr int kAhead = 506;

// The computer-detachment and mobilisation hooks of the scenario, settable.
class DetachmentScenario : public forces_test::BattleScenario {
 public:
  bool AIForceMayDetachCavalry(const LandForce&) const override { return mayDetachCavalry; }
  int AIAttritonThreshold() const override { return threshold; }
  // A leader without an entry answers -1. The weighted draw test sets no capacities and still
  // expects both leaders to take infantry, so there -1 must not count as a capacity that is used
  // up.
  int MaximumMovableCombatSteps(LeaderName name) const override {
    auto found = capacities.find(name);
    return found == capacities.end() ? -1 : found->second;
  }
  bool MayForceMobilize(const LandForce&) const override { return mayMobilize; }
  int MinimumRollToMobilize(const LandForce&) const override { return minimumRoll; }
  // Nothing is rolled here. The hook stores the force's hasMobilized flag as it stands at the
  // moment of the call, which lets a test prove that the flag was set before the scenario was
  // asked, and how often it was asked.
  void Mobilize(LandForce& force) override { mobilizedWhenAsked.push_back(force.hasMobilized); }

  bool mayDetachCavalry = true;
  // Starts at the AI's own constant; a test lowers it to show that the scenario's answer, not the
  // constant, decides whether a stack is small.
  int threshold = land_force_ai::kAIAttritionThresold;
  std::map<LeaderName, int> capacities;
  bool mayMobilize = true;
  int minimumRoll = 6;
  std::vector<bool> mobilizedWhenAsked;
};

class LandForceAITest : public BattleTest {
 protected:
  // The base set-up runs first because its scenario is then replaced. The three fixture pointers
  // and GameData must all hold the same object: if one kept the old scenario, settings made
  // through detachment would not reach code that asks by that route.
  void SetUp() override {
    BattleTest::SetUp();
    detachment = std::make_shared<DetachmentScenario>();
    battleScenario = detachment;
    movement = detachment;
    scenario = detachment;
    GameData::Instance()->scenario = detachment;
    // The recording controller takes the place of a real one, so an advance ordered by the AI
    // shows up as a string in moves->calls. The forces themselves stay on their hex, and the split
    // tests rely on that when they look for them there.
    moves = std::make_shared<RecordingMoveController>();
    MoveManager::Install(moves);
    // A fixed seed keeps the unscripted leader draws the same from run to run.
    test_support::SeedRandom(1302);
  }

  static int Count(const LandForce& force, const std::function<bool(const LandUnitPtr&)>& predicate) {
    return int(force.GetAllLandUnits(predicate).size());
  }
  // The three type tests use dynamic_cast, so a unit of a derived class counts as its base kind
  // too, and a null unit counts as none of them.
  static bool IsInfantry(const LandUnitPtr& unit) { return dynamic_cast<const Infantry*>(unit.get()) != nullptr; }
  static bool IsCavalry(const LandUnitPtr& unit) { return dynamic_cast<const Cavalry*>(unit.get()) != nullptr; }
  static bool IsLeader(const LandUnitPtr& unit) { return dynamic_cast<const Leader*>(unit.get()) != nullptr; }

  // The unit counts of the forces in play on the hex, in force order.
  static std::vector<int> Sizes(int hex) {
    std::vector<int> sizes;
    for (const auto& force : LandForce::ForcesInHex(hex)) sizes.push_back(force->Count());
    return sizes;
  }

  // A test's shared pointer keeps a force alive after it has left the game, so a non-null pointer
  // proves nothing. The force counts as in play only if the game data still returns this same
  // object under its number.
  static bool InPlay(const std::shared_ptr<LandForce>& force) { return GD::GetForce(force->number) == force; }

  // The force in play holding that very unit.
  static std::shared_ptr<LandForce> Holder(const LandUnitPtr& unit) {
    // Units change forces during a split, so the tests follow a unit rather than a stack. The
    // search gives null when no force holds the unit, and callers that dereference the result
    // assert on it or on the outcome first.
    for (const auto& force : GD::GetForces(false))
      if (force->landUnits()->Contains(unit)) return force;
    return nullptr;
  }

  std::shared_ptr<DetachmentScenario> detachment;
  std::shared_ptr<RecordingMoveController> moves;
};

// Cavalry.

TEST_F(LandForceAITest, EachCavalryUnitOfAStackOfTwoStepsOrMoreBecomesAForceOfItsOwn) {
  // The sizes are compared in force order, with the old stack ahead of the forces split from it.
  // Two infantry with two cavalry therefore give {2, 1, 1}, while two cavalry alone give {1, 1}:
  // both units leave, and the emptied stack goes out of play. A single cavalry unit is already a
  // force of its own and stays.
  struct Case {
    std::string name;
    int infantry;
    int cavalry;
    bool allowed;
    // The unit counts in play on the hex afterwards, whether the stack is still in play, and the
    // cavalry left in it.
    std::vector<int> sizes;
    bool stackInPlay;
    int cavalryLeft;
  };
  const std::vector<Case> cases{
      {"one cavalry alone", 0, 1, true, {1}, true, 1},
      {"two cavalry alone", 0, 2, true, {1, 1}, false, 0},
      {"cavalry beside infantry", 2, 2, true, {2, 1, 1}, true, 0},
      {"no cavalry", 3, 0, true, {3}, true, 0},
      {"the scenario refuses", 2, 2, false, {4}, true, 2},
  };
  for (const Case& c : cases) {
    // The cases share one hex, so forces left from the case before would appear in Sizes().
    GD::RemoveAllForcesAndTheirUnits();
    detachment->mayDetachCavalry = c.allowed;
    auto stack = Place(kHome, Join(Units(LandUnitType::I, c.infantry), Units(LandUnitType::C, c.cavalry)));
    land_force_ai::AIDetachCavalery(*stack);
    EXPECT_EQ(Sizes(kHome), c.sizes) << c.name;
    EXPECT_EQ(InPlay(stack), c.stackInPlay) << c.name;
    if (c.stackInPlay) {
      EXPECT_EQ(Count(*stack, IsCavalry), c.cavalryLeft) << c.name;
    }
  }
}

TEST_F(LandForceAITest, DetachedCavalryTakesTheStacksStateOnItsHex) {
  auto stack = Place(kHome, Join(Units(LandUnitType::I, 1), Units(LandUnitType::C, 1)));
  stack->hasMoved = true;
  stack->objectiveHex = 909;
  // The list is taken before the split because the stack no longer holds the cavalry afterwards.
  // Join puts the infantry first, which makes units[1] the cavalry unit.
  std::vector<LandUnitPtr> units = stack->GetLandUnits();
  land_force_ai::AIDetachCavalery(*stack);
  auto cavalry = Holder(units[1]);
  ASSERT_NE(cavalry, nullptr);
  // If the cavalry were still in the old stack, the state checks below would pass without anything
  // having been copied.
  ASSERT_NE(cavalry, stack);
  EXPECT_EQ(cavalry->Count(), 1);
  EXPECT_TRUE(IsCavalry((*cavalry)[0]));
  EXPECT_TRUE(cavalry->hasMoved);
  EXPECT_EQ(cavalry->objectiveHex, 909);
}

// Garrisons.

TEST_F(LandForceAITest, TheFirstInfantryUpToTheHexsNeedStaysAsAGarrisonWithItsMovementSpent) {
  // The expected garrison is the smaller of the need and the infantry present. A need of 3 with 2
  // infantry leaves 2 behind, and the 2 cavalry remain in the stack; a need of 1 with 3 infantry
  // leaves 1 and keeps 2.
  struct Case {
    int need;
    int infantry;
    int cavalry;
    int garrison;
  };
  // A need of 0 or a stack without infantry leaves nothing behind.
  const std::vector<Case> cases{{3, 2, 2, 2}, {1, 3, 0, 1}, {0, 3, 0, 0}, {2, 0, 2, 0}};
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    // GarrisonNeeds() hands out a shared map, so entries written by an earlier case or test are
    // wiped before this need is set.
    AIMoveManager::GarrisonNeeds().clear();
    AIMoveManager::GarrisonNeeds()[kHome] = c.need;
    std::vector<LandUnitPtr> infantry = Units(LandUnitType::I, c.infantry);
    // The cavalry stands ahead of the infantry in the stack, so a garrison made of the leading
    // units whatever their type would fail the checks below.
    auto stack = Place(kHome, Join(Units(LandUnitType::C, c.cavalry), infantry));
    land_force_ai::AIDetachGarrison(*stack);
    const std::string label = "need " + std::to_string(c.need) + " on " + std::to_string(c.infantry) + " infantry";
    if (c.garrison == 0) {
      EXPECT_EQ(Sizes(kHome), std::vector<int>{c.infantry + c.cavalry}) << label;
      continue;
    }
    auto garrison = Holder(infantry.front());
    ASSERT_NE(garrison, nullptr) << label;
    ASSERT_NE(garrison, stack) << label;
    EXPECT_EQ(garrison->Count(), c.garrison) << label;
    EXPECT_EQ(Count(*garrison, IsInfantry), c.garrison) << label;
    // The first infantry units in stack order stay behind.
    for (int i = 0; i < c.garrison; ++i) EXPECT_EQ(Holder(infantry[std::size_t(i)]), garrison) << label;
    // The garrison must have no movement left, or it could march off the hex it was left to hold.
    // The stack it came from must still be able to move, which is checked below.
    EXPECT_LE(garrison->MovementAllowanceRemaining(), 0) << label;
    EXPECT_EQ(garrison->hexNumber(), kHome) << label;
    const int rest = c.infantry + c.cavalry - c.garrison;
    EXPECT_EQ(InPlay(stack), rest > 0) << label;
    if (rest > 0) {
      EXPECT_EQ(stack->Count(), rest) << label;
      EXPECT_GT(stack->MovementAllowanceRemaining(), 0) << label;
    }
  }
}

// Infantry over the leaders.

TEST_F(LandForceAITest, ALeaderTakesInfantryUntilHisCapacityIsUsedUpAndTheRestStays) {
  // Each infantry unit uses one point of capacity, so Lannes takes 2 of the 5 and has 0 remaining.
  // The other 3 stay in the old stack with the cavalry, which is not dealt out, while the leader
  // himself moves to the new force.
  detachment->capacities[LeaderName::Lannes] = 2;
  auto lannes = NamedLeader(LeaderName::Lannes);
  auto stack = Place(kHome, Join({lannes}, Join(Units(LandUnitType::I, 5), Units(LandUnitType::C, 1))));
  land_force_ai::AIDetachInfantry(*stack);
  auto led = Holder(lannes);
  ASSERT_NE(led, nullptr);
  ASSERT_NE(led, stack);
  EXPECT_EQ(Count(*led, IsInfantry), 2);
  EXPECT_EQ(led->RemainingLeaderSPCapacity(), 0);
  EXPECT_EQ(Count(*stack, IsInfantry), 3);
  EXPECT_EQ(Count(*stack, IsCavalry), 1);
  EXPECT_EQ(Count(*stack, IsLeader), 0);
}

TEST_F(LandForceAITest, ALeaderWhoseCapacityIsUsedLeavesTheDrawAndTheOthersTakeTheRest) {
  // Lannes (leadership 2) fills the first five entries of the draw, the generic leader (0) the
  // sixth; the first draw gives Lannes his one step, after which only the other is drawn.
  detachment->leaderships[LeaderName::Lannes] = 2;
  detachment->leaderships[LeaderName::Lambda_FR_A] = 0;
  // A capacity of one step is used up by the first unit Lannes receives. From then on a single
  // leader is left in the draw, the result no longer depends on a die, and one scripted roll is
  // enough.
  detachment->capacities[LeaderName::Lannes] = 1;
  auto lannes = NamedLeader(LeaderName::Lannes);
  auto lambda = NamedLeader(LeaderName::Lambda_FR_A);
  std::vector<LandUnitPtr> infantry = Units(LandUnitType::I, 5);
  auto stack = Place(kHome, Join({lannes, lambda}, infantry));
  test_support::ScriptRolls({3});
  land_force_ai::AIDetachInfantry(*stack);
  // No scripted roll may be left over. Otherwise the 3 was not what picked Lannes, and the checks
  // below could pass by chance.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  EXPECT_EQ(Holder(infantry[0]), Holder(lannes));
  EXPECT_EQ(Count(*Holder(lannes), IsInfantry), 1);
  EXPECT_EQ(Count(*Holder(lambda), IsInfantry), 4);
  // Every unit was dealt: the stack is empty and out of play.
  EXPECT_FALSE(InPlay(stack));
}

// The weights are 2 x 2 + 1 = 5 for Lannes and 2 x 0 + 1 = 1 for the generic leader, six entries
// in all. No capacity is set, so both stay in the draw for the three units.
TEST_F(LandForceAITest, TheDrawWeighsEachLeaderByTwiceHisLeadershipPlusOne) {
  detachment->leaderships[LeaderName::Lannes] = 2;
  detachment->leaderships[LeaderName::Lambda_FR_A] = 0;
  auto lannes = NamedLeader(LeaderName::Lannes);
  auto lambda = NamedLeader(LeaderName::Lambda_FR_A);
  std::vector<LandUnitPtr> infantry = Units(LandUnitType::I, 3);
  auto stack = Place(kHome, Join({lannes, lambda}, infantry));
  // Entries 1 to 5 are Lannes's, entry 6 the generic leader's.
  test_support::ScriptRolls({5, 6, 1});
  land_force_ai::AIDetachInfantry(*stack);
  // One roll is used for each infantry unit in stack order. The rolls 5 and 6 lie on either side
  // of the border between the two leaders' entries, so a weight that is off by one shows up here.
  EXPECT_EQ(Holder(infantry[0]), Holder(lannes));
  EXPECT_EQ(Holder(infantry[1]), Holder(lambda));
  EXPECT_EQ(Holder(infantry[2]), Holder(lannes));
}

TEST_F(LandForceAITest, InfantryIsNotDealtWithoutTwoCombatStepsALeaderOrInfantry) {
  // The first row has a leader and one infantry unit and still counts as a single combat step,
  // because the leader adds none. The other two rows have enough units but lack a leader or
  // infantry.
  struct Case {
    std::string name;
    std::vector<LandUnitPtr> units;
  };
  const std::vector<Case> cases{
      {"one step", Join({NamedLeader(LeaderName::Lannes)}, Units(LandUnitType::I, 1))},
      {"no leader", Units(LandUnitType::I, 3)},
      {"no infantry", Join({NamedLeader(LeaderName::Lannes)}, Units(LandUnitType::C, 2))},
  };
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    auto stack = Place(kHome, c.units);
    land_force_ai::AIDetachInfantry(*stack);
    // One force holding as many units as were placed shows that nothing was split off. The next
    // check shows that it is still the original force and not a replacement.
    EXPECT_EQ(Sizes(kHome), std::vector<int>{int(c.units.size())}) << c.name;
    EXPECT_TRUE(InPlay(stack)) << c.name;
  }
}

// Splitting to lessen attrition.

class LessenAttritionTest : public LandForceAITest {
 protected:
  // A French stack of that many infantry on the home hex, supplied along a path that does not run
  // through its own hex unless asked.
  std::shared_ptr<LandForce> Stack(int infantry, bool supplied) {
    // Without the supply path the stack is simply out of supply, which the tests use to keep units
    // from advancing.
    auto stack = Place(kHome, Units(LandUnitType::I, infantry));
    if (supplied) stack->SetSupplyPath({405, 305}, NationType::FR);
    return stack;
  }
  // Another French force drawing its supply through the home hex makes the stack a depot.
  void MakeDepot() {
    // The supply user stands on 504 so that it does not appear among the forces counted on the
    // home hex.
    auto user = Place(504, Units(LandUnitType::I, 1));
    user->SetSupplyPath({kHome, 405}, NationType::FR);
  }
};

TEST_F(LessenAttritionTest, FewerThanTwoHexesChangeNothing) {
  // An empty list and a list with just the stack's own hex both leave nowhere to spread to. The
  // call must return without splitting or advancing even though the advance is asked for and the
  // stack has 8 steps.
  for (const std::vector<int>& hexes : {std::vector<int>{}, std::vector<int>{kHome}}) {
    GD::RemoveAllForcesAndTheirUnits();
    auto stack = Stack(8, true);
    land_force_ai::AIDetachToLessenAttrition(*stack, hexes, true);
    EXPECT_TRUE(InPlay(stack));
    EXPECT_EQ(stack->Count(), 8);
    EXPECT_TRUE(moves->calls.empty());
  }
}

TEST_F(LessenAttritionTest, ASmallDepotIsNotSplitAndAdvancesWholeOnlyWhenFullySupplied) {
  // A depot is small while its steps are below the threshold: 5 is below 6, so it is kept whole,
  // but with the threshold lowered to 5 it no longer is and gets split. Going ahead whole needs
  // both full supply and the advance flag.
  struct Case {
    std::string name;
    int steps;
    bool supplied;
    bool advance;
    int threshold;
    // Whether the stack advances whole, stays whole, or is split.
    std::string outcome;
  };
  const std::vector<Case> cases{
      {"five supplied steps", 5, true, true, 6, "advances"},
      {"five steps out of supply", 5, false, true, 6, "stays"},
      {"without the advance", 5, true, false, 6, "stays"},
      {"the scenario's lower threshold", 5, true, true, 5, "split"},
  };
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    // The controller keeps adding to its list, so the calls of the case before must go or the
    // exact comparison below would fail.
    moves->calls.clear();
    detachment->threshold = c.threshold;
    auto stack = Stack(c.steps, c.supplied);
    MakeDepot();
    land_force_ai::AIDetachToLessenAttrition(*stack, {kAhead, kHome}, c.advance);
    // Only the end of the old stack is checked for a split. The sizes of the new forces belong to
    // the next test.
    if (c.outcome == "split") {
      EXPECT_FALSE(InPlay(stack)) << c.name;
      continue;
    }
    EXPECT_TRUE(InPlay(stack)) << c.name;
    EXPECT_EQ(stack->Count(), c.steps) << c.name;
    std::vector<std::string> expected;
    if (c.outcome == "advances") expected.push_back("advance " + std::to_string(stack->number) + " 506");
    EXPECT_EQ(moves->calls, expected) << c.name;
  }
}

// In the home country in May, supplied, a French stack of 6 loses 4 steps over the six faces and
// one of 5 loses none; a leaderless stack left on the home hex (garrison need 0) scores 0.7 a face
// for one infantry and its size a face for more, while the hex ahead needs a garrison of 6.
TEST_F(LessenAttritionTest, TheCheapestSplitIsChosenAndADepotKeepsACombatStepAtHome) {
  // One infantry left at home costs 6 x 0.7 = 4.2 and the 5 ahead cost nothing, against 4 for all
  // 6 ahead. The whole stack therefore goes ahead unless the depot rule demands a step at home.
  // Two at home would already cost 6 x 2 = 12, so the depot keeps just one.
  struct Case {
    bool depot;
    int home;
    int ahead;
  };
  // Without the depot rule every step goes ahead (score 4); a depot keeps one (4.2).
  for (const Case& c : {Case{false, 0, 6}, Case{true, 1, 5}}) {
    GD::RemoveAllForcesAndTheirUnits();
    moves->calls.clear();
    AIMoveManager::GarrisonNeeds()[kAhead] = 6;
    auto stack = Stack(6, true);
    if (c.depot) MakeDepot();
    land_force_ai::AIDetachToLessenAttrition(*stack, {kAhead, kHome}, true);
    const std::string label = c.depot ? "depot" : "not a depot";
    EXPECT_FALSE(InPlay(stack)) << label;
    // The new forces stand on the stack's hex; the controller moves those bound ahead.
    std::vector<int> sizes = Sizes(kHome);
    // Sorting makes the comparison independent of the order in which the new forces were created.
    std::sort(sizes.begin(), sizes.end());
    const std::vector<int> expected = c.home > 0 ? std::vector<int>{c.home, c.ahead} : std::vector<int>{c.ahead};
    EXPECT_EQ(sizes, expected) << label;
    // The new force's number is not known beforehand, so it is found by its size. This works
    // because the two parts differ in size: 1 and 5, or 6 alone.
    std::shared_ptr<LandForce> ahead;
    for (const auto& force : LandForce::ForcesInHex(kHome))
      if (force->Count() == c.ahead) ahead = force;
    ASSERT_NE(ahead, nullptr) << label;
    EXPECT_EQ(moves->calls, std::vector<std::string>{"advance " + std::to_string(ahead->number) + " 506"}) << label;
  }
}

TEST_F(LessenAttritionTest, UnitsOutOfSupplyStayHomeWhenAdvancing) {
  auto stack = Stack(6, false);
  std::vector<LandUnitPtr> units = stack->GetLandUnits();
  land_force_ai::AIDetachToLessenAttrition(*stack, {kAhead, 604, kHome}, true);
  EXPECT_TRUE(moves->calls.empty());
  // The six units may have been put in a new force, so the test follows the first unit and does
  // not ask the old stack.
  auto home = Holder(units.front());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->Count(), 6);
  EXPECT_EQ(home->hexNumber(), kHome);
}

TEST_F(LessenAttritionTest, WithoutTheAdvanceEverySplitForceStaysOnTheStacksHex) {
  AIMoveManager::GarrisonNeeds()[kAhead] = 6;
  auto stack = Stack(6, true);
  land_force_ai::AIDetachToLessenAttrition(*stack, {kAhead, kHome}, false);
  EXPECT_TRUE(moves->calls.empty());
  // The steps are added up over the forces on the hex, since this test does not fix how the stack
  // is divided, just that no step is lost or sent ahead.
  EXPECT_EQ(LandForce::ForcesInHex(kHome).CombatSteps(false), 6);
  EXPECT_EQ(LandForce::ForcesInHex(kAhead).Count(), 0);
}

TEST_F(LessenAttritionTest, AListWithoutTheStacksHexIsRefusedWithALogLine) {
  auto stack = Stack(6, true);
  // Two hexes are enough for a split, but neither is 505. The stack must be left as it was, with
  // the method's name in the log.
  land_force_ai::AIDetachToLessenAttrition(*stack, {kAhead, 604}, true);
  EXPECT_TRUE(InPlay(stack));
  EXPECT_EQ(stack->Count(), 6);
  EXPECT_TRUE(moves->calls.empty());
  EXPECT_TRUE(test_support::LogContains("AIDetachToLessenAttrition"));
}

// Objectives.

TEST_F(LandForceAITest, TheObjectiveIsThePlacesHexOrMinusOneForAnUnknownName) {
  grid->AddNameOnMap(909, "Testburg");
  auto stack = Place(kHome, Units(LandUnitType::I, 2));
  land_force_ai::SetAIObjective(*stack, "Testburg");
  EXPECT_EQ(stack->objectiveHex, 909);
  // An unknown name does not leave the earlier objective in place: 909 is overwritten with -1.
  land_force_ai::SetAIObjective(*stack, "Nowhere");
  EXPECT_EQ(stack->objectiveHex, -1);
  land_force_ai::SetAIObjective(*stack, 707);
  EXPECT_EQ(stack->objectiveHex, 707);
}

// Mobilisation.

TEST_F(LandForceAITest, MobilisationIsOfferedOnceInTheMovementSegmentToAStackThatHasNotMoved) {
  struct Case {
    std::string name;
    // The arrangement runs after the stack has been placed and receives it as an argument, because
    // each case has a new one.
    std::function<void(LandForce&)> arrange;
    bool expected;
  };
  const std::vector<Case> cases{
      {"offered", [](LandForce&) {}, true},
      {"the scenario refuses", [this](LandForce&) { detachment->mayMobilize = false; }, false},
      {"moved", [](LandForce& force) { force.hasMoved = true; }, false},
      {"already mobilised", [](LandForce& force) { force.hasMobilized = true; }, false},
      {"outside the movement segment",
       [this](LandForce&) { SetSegment<DeclareCombatSegment>(1580, SideType::ProFrench); }, false},
      {"watching only", [this](LandForce&) { MakeReadOnly(); }, false},
      {"besieged",
       [this](LandForce& force) {
         // The siege needs an enemy as well as the flags: the stack is inside the city, and three
         // Austrian units are put on the same hex.
         force.inCity = true;
         force.siegeValue = 1;
         Place(kHome, Units(LandUnitType::I, 3, NationType::AU));
       },
       false},
  };
  for (const Case& c : cases) {
    Fresh();
    auto stack = Place(kHome, Units(LandUnitType::I, 2));
    c.arrange(*stack);
    EXPECT_EQ(stack->MayMobilize(), c.expected) << c.name;
  }
}

TEST_F(LandForceAITest, TheMinimumRollIsTheScenariosAndSixByDefault) {
  auto stack = Place(kHome, Units(LandUnitType::I, 2));
  EXPECT_EQ(stack->MinimumRollToMobilize(), 6);
  // The second answer follows the changed setting at once, so the force must ask the scenario each
  // time and not keep the first value.
  detachment->minimumRoll = 4;
  EXPECT_EQ(stack->MinimumRollToMobilize(), 4);
}

TEST_F(LandForceAITest, MobilisingMarksTheStackBeforeTheScenarioRollsAndSavesTheGameAtOnce) {
  auto stack = Place(kHome, Units(LandUnitType::I, 2));
  const std::string save = FileManager::PathForSaveSlot(GameData::Instance()->saveSlot1P);
  // The save must not exist yet, or finding it after Mobilize() would prove nothing.
  ASSERT_FALSE(PathUtil::FileExists(save));
  stack->Mobilize();
  EXPECT_TRUE(stack->hasMobilized);
  // A single true means that the scenario was asked once and that the force was already marked by
  // then.
  EXPECT_EQ(detachment->mobilizedWhenAsked, std::vector<bool>{true});
  ASSERT_TRUE(PathUtil::FileExists(save));
  EXPECT_FALSE(stack->MayMobilize());
}

}  // namespace
