// Tests of merging, splitting and regrouping land stacks: who may merge or detach in which segment,
// the state merged stacks share, the task forces splits put in play, depots and the regroup passes.
#include <gtest/gtest.h>

#include <functional>

#include "forces/ForcesFixture.h"
#include "forces/LandForceReplay.h"
#include "operations/LandBattle.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;

// The merge and detach hooks of the scenario, settable, with a record of the forces put in play.
class OrganizeScenario : public forces_test::MovementScenario {
 public:
  bool MayForceMerge(const LandForce&) const override { return mayMerge; }
  bool MayForceDetach(const LandForce&) const override { return mayDetach; }
  void OnForceDidDetach(LandForce& force) override { detached.push_back(force.number); }
  bool AIForceMayDetachSupplyDepot(const LandForce&) const override { return mayDepot; }
  int AISupplyDepotSize(SideType) const override { return depotSize; }

  bool mayMerge = true;
  bool mayDetach = true;
  bool mayDepot = true;
  int depotSize = 1;
  std::vector<int> detached;
};

// A cavalry step that may leave before a battle round.
class ScreeningCavalry : public Cavalry {
 public:
  bool MayWithdrawBeforeBattleRound() const override { return true; }
};

class LandForceOrganizeTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    organize = UseScenario<OrganizeScenario>();
    // A second major power of the French side, with a colour of its own and no territory.
    spain = Major(NationType::SP, SideType::ProFrench, {1, 0, 0, 1}, 3, 1, 0);
  }

  static std::shared_ptr<Leader> Named(LeaderName name) { return std::make_shared<Leader>(name); }

  static int CountOf(const LandForce& force, const std::function<bool(const LandUnitPtr&)>& predicate) {
    return int(force.GetAllLandUnits(predicate).size());
  }
  static bool IsLeader(const LandUnitPtr& unit) { return dynamic_cast<const Leader*>(unit.get()) != nullptr; }
  static bool IsCombat(const LandUnitPtr& unit) { return dynamic_cast<const CombatLandUnit*>(unit.get()) != nullptr; }

  std::shared_ptr<LandBattle> Battle(int number, int hex) {
    auto battle = std::make_shared<LandBattle>();
    battle->number = number;
    battle->defenseHexNumber = hex;
    GD::AddLandBattle(battle);
    return battle;
  }

  // Sets the current segment by kind name; the names are those of the tables below.
  void SetSegmentNamed(const std::string& kind) {
    const std::map<std::string, std::function<void()>> setters{
        {"Movement", [this] { SetSegment<MovementSegment>(1570, SideType::ProFrench); }},
        {"Reinforcement", [this] { SetSegment<ReinforcementSegment>(1540, SideType::ProFrench); }},
        {"Removal", [this] { SetSegment<RemovalSegment>(1560, SideType::ProFrench); }},
        {"Attrition", [this] { SetSegment<AttritionSegment>(1530, SideType::ProFrench); }},
        {"DeclareCombat", [this] { SetSegment<DeclareCombatSegment>(1580, SideType::ProFrench); }},
        {"LandCombat", [this] { SetSegment<LandCombatSegment>(1600, SideType::ProFrench); }},
        {"CityShelter", [this] { SetSegment<CityShelterSegment>(1590, SideType::ProFrench); }},
        {"BeginTurn", [this] { SetSegment<BeginTurnSegment>(110, SideType::ProFrench); }},
        {"CounterAttack", [this] { SetSegment<CounterAttackSegment>(1620, SideType::ProFrench); }},
        {"VoluntaryWithdrawal", [this] { SetSegment<VoluntaryWithdrawalSegment>(1610, SideType::ProFrench); }},
        {"SiegeRoll", [this] { SetSegment<SiegeRollSegment>(1700, SideType::ProFrench); }},
        {"None",
         [this] {
           sequence->segments.clear();
           sequence->segmentNumber = 0;
         }},
    };
    setters.at(kind)();
  }

  std::shared_ptr<OrganizeScenario> organize;
  std::shared_ptr<Nation> spain;
};

TEST_F(LandForceOrganizeTest, MergingIsAllowedPerSegmentColourAndMove) {
  struct Case {
    std::string segment;
    bool sameColour;
    bool firstMoved;
    bool firstMayMerge;
    bool secondMayMerge;
  };
  const std::vector<Case> cases{
      {"Movement", true, false, true, true},
      {"Movement", true, true, false, true},
      {"Movement", false, false, false, false},
      {"Reinforcement", false, false, false, false},
      {"Removal", false, false, true, true},
      {"Removal", true, true, true, true},
      {"DeclareCombat", true, false, true, true},
      {"SiegeRoll", false, false, true, true},
      {"Attrition", true, false, false, false},
      {"LandCombat", true, false, false, false},
      {"CityShelter", true, false, false, false},
      {"BeginTurn", true, false, false, false},
      {"CounterAttack", true, false, false, false},
      // Outside any battle a stack may neither withdraw nor advance after combat.
      {"VoluntaryWithdrawal", true, false, false, false},
      // Without a current segment no segment rule applies.
      {"None", false, false, true, true},
  };
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    SetSegmentNamed(c.segment);
    auto first = Place(606, Units(LandUnitType::I, 2));
    auto second = Place(606, Units(LandUnitType::I, 2, c.sameColour ? NationType::FR : NationType::SP));
    first->hasMoved = c.firstMoved;
    EXPECT_EQ(first->MayMerge(), c.firstMayMerge) << c.segment << " same colour " << c.sameColour;
    EXPECT_EQ(second->MayMerge(), c.secondMayMerge) << c.segment << " same colour " << c.sameColour;
  }
}

TEST_F(LandForceOrganizeTest, AForcedMarchAloneAlsoForbidsMergingInTheMovementSegment) {
  auto first = Place(606, Units(LandUnitType::I, 2));
  Place(606, Units(LandUnitType::I, 2));
  first->hasForcedMarch = true;
  EXPECT_FALSE(first->MayMerge());
}

TEST_F(LandForceOrganizeTest, AStackAloneOfItsColourInTheMovementSegmentMayNotMerge) {
  auto alone = Place(606, Units(LandUnitType::I, 2));
  // Of the other side on the same hex: does not count.
  Place(606, Units(LandUnitType::I, 2, NationType::AU));
  EXPECT_FALSE(alone->MayMerge());
}

TEST_F(LandForceOrganizeTest, ACommittedStackInPlayNeverMerges) {
  SetSegmentNamed("DeclareCombat");
  Battle(4, 607);
  auto committed = Place(606, Units(LandUnitType::I, 2));
  auto free = Place(606, Units(LandUnitType::I, 2));
  committed->battleNumber = 4;
  EXPECT_FALSE(committed->MayMerge());
  // The rule binds the committed stack only.
  EXPECT_TRUE(free->MayMerge());
}

TEST_F(LandForceOrganizeTest, TheScenarioAndReadOnlyModeForbidMerging) {
  SetSegmentNamed("Removal");
  auto force = Place(606, Units(LandUnitType::I, 2));
  Place(606, Units(LandUnitType::I, 2));
  ASSERT_TRUE(force->MayMerge());
  organize->mayMerge = false;
  EXPECT_FALSE(force->MayMerge());
  organize->mayMerge = true;
  // Past the scenario's last month the game has ended and may only be watched.
  sequence->year = organize->EndYear() + 1;
  ASSERT_TRUE(GD::ReadOnlyMode());
  EXPECT_FALSE(force->MayMerge());
}

TEST_F(LandForceOrganizeTest, DetachingIsAllowedPerSegmentAndAfterAMove) {
  struct Case {
    std::string segment;
    bool expected;
  };
  const std::vector<Case> cases{
      {"Movement", true},       {"Removal", true},        {"SiegeRoll", true},      {"None", true},
      {"Attrition", false},     {"DeclareCombat", false}, {"LandCombat", false},    {"CityShelter", false},
      {"Reinforcement", false}, {"BeginTurn", false},     {"CounterAttack", false}, {"VoluntaryWithdrawal", false},
  };
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    SetSegmentNamed(c.segment);
    auto force = Place(606, Units(LandUnitType::I, 2));
    force->hasMoved = true;
    force->hasForcedMarch = true;
    EXPECT_EQ(force->MayDetach(), c.expected) << c.segment;
  }
}

TEST_F(LandForceOrganizeTest, OneUnitTheComputerSideTheScenarioAndReadOnlyModeForbidDetaching) {
  auto single = Place(606, Units(LandUnitType::I, 1));
  auto force = Place(605, Units(LandUnitType::I, 3));
  EXPECT_FALSE(single->MayDetach());
  ASSERT_TRUE(force->MayDetach());

  organize->mayDetach = false;
  EXPECT_FALSE(force->MayDetach());
  organize->mayDetach = true;

  organize->aiSide = SideType::ProFrench;
  EXPECT_FALSE(force->MayDetach());
  organize->aiSide = SideType::AntiFrench;
  EXPECT_TRUE(force->MayDetach());

  sequence->year = organize->EndYear() + 1;
  EXPECT_FALSE(force->MayDetach());
}

TEST_F(LandForceOrganizeTest, MergedStacksShareTheWorstDemoralisation) {
  struct Case {
    int first;
    int second;
    int expected;
  };
  for (const Case& c : std::vector<Case>{{1, 2, 2}, {2, 1, 2}, {1, 1, 1}, {0, 3, 3}, {0, 0, 0}}) {
    auto a = Place(606, Units(LandUnitType::I, 2));
    auto b = Place(606, Units(LandUnitType::I, 2));
    a->demoralizedLevel = c.first;
    b->demoralizedLevel = c.second;
    LandForce::MergeForcesCleanUp(LandForceGroup(std::vector<LandForcePtr>{a, b}));
    EXPECT_EQ(a->demoralizedLevel, c.expected) << c.first << "+" << c.second;
    EXPECT_EQ(b->demoralizedLevel, c.expected) << c.first << "+" << c.second;
  }
}

TEST_F(LandForceOrganizeTest, EntrenchmentOnTheStacksOwnHexSpreadsToEveryMergedStack) {
  auto dug = Place(606, Units(LandUnitType::I, 3));
  auto open = Place(606, Units(LandUnitType::I, 2));
  auto stale = Place(605, Units(LandUnitType::I, 2));
  dug->Entrench(606);
  LandForce::MergeForcesCleanUp(LandForceGroup(std::vector<LandForcePtr>{open, dug}));
  EXPECT_TRUE(open->IsEntrenched());
  EXPECT_TRUE(dug->IsEntrenched());

  // A mark left on a hex the stack no longer stands on is no entrenchment.
  auto other = Place(605, Units(LandUnitType::I, 2));
  stale->entrenchmentHex = 606;
  LandForce::MergeForcesCleanUp(LandForceGroup(std::vector<LandForcePtr>{stale, other}));
  EXPECT_FALSE(other->IsEntrenched());
  EXPECT_FALSE(stale->IsEntrenched());
}

TEST_F(LandForceOrganizeTest, BattleFlagsOfAnyMergedStackSpreadToAll) {
  auto a = Place(606, Units(LandUnitType::I, 2));
  auto b = Place(606, Units(LandUnitType::I, 2));
  auto c = Place(606, Units(LandUnitType::I, 2));
  b->firstIntoBattle = true;
  c->hasAttemptedAPincerAttackWithSucess = true;
  LandForce::MergeForcesCleanUp(LandForceGroup(std::vector<LandForcePtr>{a, b, c}));
  for (const auto& force : {a, b, c}) {
    EXPECT_TRUE(force->firstIntoBattle);
    EXPECT_TRUE(force->hasAttemptedAPincerAttackWithSucess);
  }
  // Neither flag is raised when no stack had it.
  auto d = Place(607, Units(LandUnitType::I, 2));
  auto e = Place(607, Units(LandUnitType::I, 2));
  LandForce::MergeForcesCleanUp(LandForceGroup(std::vector<LandForcePtr>{d, e}));
  EXPECT_FALSE(d->firstIntoBattle);
  EXPECT_FALSE(e->hasAttemptedAPincerAttackWithSucess);
}

TEST_F(LandForceOrganizeTest, TheFirstStackWithStepsOfTheNationGivesItsSupplyPathToEveryStackOfThatColour) {
  // Holds a French path without a French step: passed over.
  auto spanish = Place(606, Units(LandUnitType::I, 2, NationType::SP));
  auto first = Place(606, Units(LandUnitType::I, 2));
  auto second = Place(606, Units(LandUnitType::I, 2));
  spanish->SetSupplyPath({606, 506, 406}, NationType::FR);
  spanish->SetSupplyPath({606, 605}, NationType::SP);
  first->SetSupplyPath({606, 605, 604}, NationType::FR);
  second->SetSupplyPath({606, 707}, NationType::FR);
  // An empty path gives nothing, even from a stack of the colour.
  second->SetSupplyPath({}, NationType::SP);

  LandForce::MergeForcesCleanUp(LandForceGroup(std::vector<LandForcePtr>{spanish, first, second}));

  const std::vector<int> french{606, 605, 604};
  EXPECT_EQ(first->supplyPath[NationType::FR], french);
  EXPECT_EQ(second->supplyPath[NationType::FR], french);
  EXPECT_EQ(second->supplyPath[NationType::SP], std::vector<int>{});
  EXPECT_EQ(spanish->supplyPath[NationType::SP], (std::vector<int>{606, 605}));
  // The Spanish stack has no French step, so it keeps the path it had.
  EXPECT_EQ(spanish->supplyPath[NationType::FR], (std::vector<int>{606, 506, 406}));

  // Each stack holds a list of its own.
  first->AppendSupplyPath(603, NationType::FR);
  EXPECT_EQ(second->supplyPath[NationType::FR], french);
}

TEST_F(LandForceOrganizeTest, MergingAnEmptiedStackTakesItOutOfPlay) {
  auto a = Place(606, Units(LandUnitType::I, 2));
  auto b = Place(606, Units(LandUnitType::I, 2));
  land_force_replay::AddReplay(
      *b, std::make_shared<LandForceReplay>(b->LandUnits, 605, 606, std::make_shared<std::vector<int>>()));
  LandForceGroup(std::vector<LandForcePtr>{a, b}).Merge();
  EXPECT_EQ(a->Count(), 4);
  EXPECT_EQ(b->Count(), 0);
  EXPECT_FALSE(b->IsInPlay());
  EXPECT_TRUE(a->IsInPlay());
  ASSERT_EQ(a->replays.size(), 1u);
  EXPECT_EQ(a->replays[0]->startHex, 605);
  // The single replay now shows every unit of the stack.
  EXPECT_EQ(a->replays[0]->units->Count(), 4);
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
}

TEST_F(LandForceOrganizeTest, MergeGathersIntoTheFirstStackWithLiveStepsAndLeavesTokensAside) {
  auto beaten = Place(606, Join(Units(LandUnitType::I, 2), Units(LandUnitType::ForeignWarSupport, 1)));
  for (const auto& unit : beaten->GetLandUnits())
    if (IsCombat(unit)) unit->destroyed = true;
  auto live = Place(606, Units(LandUnitType::C, 1));
  land_force_replay::AddReplay(
      *beaten, std::make_shared<LandForceReplay>(beaten->LandUnits, 505, 606, std::make_shared<std::vector<int>>()));
  land_force_replay::InitReplay(*live);

  LandForceGroup(std::vector<LandForcePtr>{beaten, live}).Merge();

  // The destroyed steps went over and were cleaned up there; the token stayed.
  EXPECT_EQ(live->Count(), 1);
  ASSERT_EQ(beaten->Count(), 1);
  EXPECT_EQ((*beaten)[0]->type(), LandUnitType::ForeignWarSupport);
  EXPECT_TRUE(beaten->IsInPlay());
  ASSERT_EQ(live->replays.size(), 2u);
  EXPECT_EQ(live->replays[0]->startHex, 606);
  EXPECT_EQ(live->replays[1]->startHex, 505);
}

TEST_F(LandForceOrganizeTest, SplitInTwoGivesHalfTheLeadersAndHalfTheUnitsInCombatSteps) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    test_support::SeedRandom(seed);
    GD::RemoveAllForcesAndTheirUnits();
    auto force = Place(606, Join(Join({Named(LeaderName::Ney), Named(LeaderName::Lannes)}, Units(LandUnitType::I, 3)),
                                 Join(Units(LandUnitType::C, 2), Units(LandUnitType::Supply, 1))));
    force->demoralizedLevel = 1;
    force->hasMoved = true;
    ASSERT_EQ(force->Count(), 8);

    auto half = force->SplitInTwo();

    ASSERT_TRUE(half->IsInPlay()) << seed;
    EXPECT_EQ(half->hexNumber(), 606);
    EXPECT_EQ(CountOf(*half, IsLeader), 1) << seed;
    EXPECT_EQ(CountOf(*half, IsCombat), 4) << seed;
    EXPECT_EQ(half->Count(), 5) << seed;
    EXPECT_EQ(CountOf(*force, IsLeader), 1) << seed;
    EXPECT_EQ(CountOf(*force, IsCombat), 1) << seed;
    EXPECT_EQ(force->Count(), 3) << seed;
    EXPECT_EQ(CountOf(*force, [](const LandUnitPtr& unit) { return unit->type() == LandUnitType::Supply; }), 1) << seed;
    // The new force carries the stack's state.
    EXPECT_EQ(half->demoralizedLevel, 1);
    EXPECT_TRUE(half->hasMoved);
  }
}

TEST_F(LandForceOrganizeTest, SplitInTwoOfAStackWithOneLeaderChangesNothing) {
  auto force = Place(606, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 4)));
  auto half = force->SplitInTwo();
  ASSERT_TRUE(half);
  EXPECT_EQ(half->Count(), 0);
  EXPECT_FALSE(half->IsInPlay());
  EXPECT_EQ(force->Count(), 5);
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
}

TEST_F(LandForceOrganizeTest, TaskForcesTakeTheSourceStateAndTheLowestFreeNumbers) {
  auto source = Place(606, Units(LandUnitType::I, 4));
  auto spare = Place(607, Units(LandUnitType::I, 1));
  auto gone = Place(608, Units(LandUnitType::I, 1));
  GD::RemoveForceFromPlay(gone);
  ASSERT_EQ(source->number, 1);
  ASSERT_EQ(spare->number, 2);
  source->demoralizedLevel = 2;
  source->hasMoved = true;
  source->nickName = "Armee du Nord";
  source->SetSupplyPath({606, 605}, NationType::FR);

  std::vector<LandUnitPtr> taken{(*source)[0], (*source)[1]};
  source->RemoveLandUnits(taken);
  auto task = std::make_shared<LandForce>();
  task->AddLandUnits(taken);
  source->DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{source, task}));

  ASSERT_TRUE(task->IsInPlay());
  EXPECT_EQ(task->number, 3);
  EXPECT_EQ(task->hexNumber(), 606);
  EXPECT_EQ(task->demoralizedLevel, 2);
  EXPECT_TRUE(task->hasMoved);
  EXPECT_EQ(task->nickName, std::optional<std::string>("Armee du Nord"));
  EXPECT_EQ(task->supplyPath[NationType::FR], (std::vector<int>{606, 605}));
  // Its path is a list of its own.
  source->AppendSupplyPath(604, NationType::FR);
  EXPECT_EQ(task->supplyPath[NationType::FR].size(), 2u);
  // Its replay starts where the source began its move and holds its own units.
  ASSERT_EQ(task->replays.size(), 1u);
  EXPECT_EQ(task->replays[0]->units->Count(), 2);
  EXPECT_EQ(organize->detached, std::vector<int>{3});
  EXPECT_EQ(source->Count(), 2);
}

TEST_F(LandForceOrganizeTest, ATaskForceOnAnotherHexHandsItsUnitsBackToTheSource) {
  auto source = Place(606, Units(LandUnitType::I, 2));
  auto elsewhere = std::make_shared<LandForce>();
  elsewhere->AddLandUnits(Units(LandUnitType::C, 2));
  elsewhere->SetHexNumber(707);
  auto valid = std::make_shared<LandForce>();
  valid->AddLandUnits(Units(LandUnitType::I, 1));

  source->DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{elsewhere, valid}));

  EXPECT_TRUE(test_support::LogContains("Processing invalid TF"));
  EXPECT_EQ(elsewhere->Count(), 0);
  EXPECT_FALSE(elsewhere->IsInPlay());
  EXPECT_EQ(source->Count(), 4);
  EXPECT_EQ(source->CavalrySteps(false), 2);
  EXPECT_TRUE(valid->IsInPlay());
  EXPECT_EQ(LandForce::ForcesInHex(707).Count(), 0);
  EXPECT_EQ(organize->detached, std::vector<int>{valid->number});
}

TEST_F(LandForceOrganizeTest, AnEmptiedSourceLeavesPlayAndAnEmptyTaskForceNeverEntersIt) {
  auto source = Place(606, Units(LandUnitType::I, 2));
  std::vector<LandUnitPtr> all = source->GetLandUnits();
  source->RemoveAllLandUnits();
  auto task = std::make_shared<LandForce>();
  task->AddLandUnits(all);
  auto empty = std::make_shared<LandForce>();
  source->DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{task, empty, source}));
  EXPECT_FALSE(source->IsInPlay());
  EXPECT_TRUE(task->IsInPlay());
  EXPECT_FALSE(empty->IsInPlay());
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
}

TEST_F(LandForceOrganizeTest, DetachSubForceTakesTheFirstSimilarUnitOfEachWanted) {
  auto force = Place(606, Join(Units(LandUnitType::I, 3), Units(LandUnitType::C, 1)));
  auto wanted = std::make_shared<LandUnitGroup>(
      Join(Units(LandUnitType::I, 2), Join(Units(LandUnitType::K, 1), Units(LandUnitType::C, 1))));
  auto firstInfantry = (*force)[0];

  auto sub = force->DetachSubForce(wanted);

  ASSERT_TRUE(sub->IsInPlay());
  // The grenadiers have no match and are passed over.
  EXPECT_EQ(sub->Count(), 3);
  EXPECT_EQ((*sub)[0], firstInfantry);
  EXPECT_EQ(sub->CavalrySteps(false), 1);
  EXPECT_EQ(force->Count(), 1);
  EXPECT_EQ((*force)[0]->type(), LandUnitType::I);

  auto none = force->DetachSubForce(std::make_shared<LandUnitGroup>(Units(LandUnitType::C, 1)));
  EXPECT_EQ(none->Count(), 0);
  EXPECT_FALSE(none->IsInPlay());
}

TEST_F(LandForceOrganizeTest, DetachAllUnitsFromColorTakesTheCombatStepsOfThatColourOnly) {
  auto force = Place(
      606, Join(Join(Units(LandUnitType::I, 2), Units(LandUnitType::I, 2, NationType::SP)), {Named(LeaderName::Ney)}));
  EXPECT_EQ(force->DetachAllUnitsFromColor(austria->color()), nullptr);
  EXPECT_EQ(force->Count(), 5);

  auto spanish = force->DetachAllUnitsFromColor(spain->color());
  ASSERT_TRUE(spanish);
  EXPECT_TRUE(spanish->IsInPlay());
  EXPECT_EQ(spanish->Count(), 2);
  EXPECT_EQ(spanish->nationType(), NationType::SP);
  EXPECT_EQ(force->Count(), 3);
}

TEST_F(LandForceOrganizeTest, SplitByColorSetsExpeditionaryUnitsApartFromTheOthersOfTheirColour) {
  auto force = Place(606, Units(LandUnitType::I, 3));
  (*force)[1]->expeditionaryForce = NationType::SP;
  force->demoralizedLevel = 1;

  force->SplitByColor();

  EXPECT_FALSE(force->IsInPlay());
  LandForceGroup onHex = LandForce::ForcesInHex(606);
  ASSERT_EQ(onHex.Count(), 2);
  // The expeditionary part comes first.
  EXPECT_EQ(onHex[0]->Count(), 1);
  EXPECT_EQ((*onHex[0])[0]->expeditionaryForce, NationType::SP);
  EXPECT_EQ(onHex[1]->Count(), 2);
  for (const auto& part : onHex) EXPECT_EQ(part->demoralizedLevel, 1);
}

TEST_F(LandForceOrganizeTest, SplitByColorOfASingleColourWithoutExpeditionaryUnitsDoesNothing) {
  auto force = Place(606, Join(Units(LandUnitType::I, 3), {Named(LeaderName::Ney)}));
  int number = force->number;
  force->SplitByColor();
  EXPECT_TRUE(force->IsInPlay());
  EXPECT_EQ(force->number, number);
  EXPECT_EQ(force->Count(), 4);
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
}

TEST_F(LandForceOrganizeTest, SplitByColorGivesOneForcePerNationColour) {
  auto force = Place(606, Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1, NationType::SP)));
  force->SplitByColor();
  LandForceGroup onHex = LandForce::ForcesInHex(606);
  ASSERT_EQ(onHex.Count(), 2);
  int french = 0, spanish = 0;
  for (const auto& part : onHex) {
    if (part->nationType() == NationType::FR) french = part->Count();
    if (part->nationType() == NationType::SP) spanish = part->Count();
  }
  EXPECT_EQ(french, 2);
  EXPECT_EQ(spanish, 1);
}

TEST_F(LandForceOrganizeTest, UnitsOfAColourOutsideTheNationColoursStayInTheStack) {
  auto prussia = GD::GetNation(NationType::PR);
  prussia->counterBackgroundColor = {0.5f, 0.5f, 0.5f, 1};
  auto force = Place(606, Join(Join(Units(LandUnitType::I, 2), Units(LandUnitType::I, 1, NationType::SP)),
                               Units(LandUnitType::I, 1, NationType::PR)));
  force->SplitByColor();
  ASSERT_TRUE(force->IsInPlay());
  ASSERT_EQ(force->Count(), 1);
  EXPECT_EQ(force->nationType(), NationType::PR);
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 3);
}

TEST_F(LandForceOrganizeTest, OnlyTheUnitsThatMayWithdrawBeforeTheRoundLeaveACommittedStack) {
  Battle(2, 606);
  auto force = Place(606, Units(LandUnitType::I, 2));
  force->AddLandUnit(std::make_shared<ScreeningCavalry>());
  force->battleNumber = 2;
  force->firstIntoBattle = true;

  force->DetachUnitsWhichMayWithdrawBeforeBattleRound();

  LandForceGroup onHex = LandForce::ForcesInHex(606);
  ASSERT_EQ(onHex.Count(), 2);
  auto screen = onHex[1];
  EXPECT_EQ(screen->Count(), 1);
  EXPECT_EQ(screen->battleNumber, 2);
  EXPECT_FALSE(screen->firstIntoBattle);
  EXPECT_TRUE(force->firstIntoBattle);
  EXPECT_EQ(force->Count(), 2);
}

TEST_F(LandForceOrganizeTest, UnitsThatMayWithdrawStayWhenTheyAreTheWholeStackOrItIsNotCommitted) {
  Battle(2, 606);
  auto screenOnly = Place(606, {std::make_shared<ScreeningCavalry>(), std::make_shared<ScreeningCavalry>()});
  screenOnly->battleNumber = 2;
  auto uncommitted = Place(605, Units(LandUnitType::I, 2));
  uncommitted->AddLandUnit(std::make_shared<ScreeningCavalry>());

  screenOnly->DetachUnitsWhichMayWithdrawBeforeBattleRound();
  uncommitted->DetachUnitsWhichMayWithdrawBeforeBattleRound();

  EXPECT_EQ(screenOnly->Count(), 2);
  EXPECT_EQ(uncommitted->Count(), 3);
  EXPECT_EQ(GD::GetForces(false).Count(), 2);
}

TEST_F(LandForceOrganizeTest, ADepotTakesInfantryFirstSpendsItsMovementAndStaysOnTheStacksHex) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    test_support::SeedRandom(seed);
    GD::RemoveAllForcesAndTheirUnits();
    auto force = Place(606, Join(Units(LandUnitType::C, 2), Units(LandUnitType::I, 1)));
    force->hasMoved = true;

    auto depot = force->DetachSupplyDepot(france->color(), 0);

    ASSERT_TRUE(depot) << seed;
    EXPECT_TRUE(depot->IsInPlay());
    EXPECT_EQ(depot->hexNumber(), 606);
    ASSERT_EQ(depot->Count(), 1);
    EXPECT_EQ((*depot)[0]->type(), LandUnitType::I) << seed;
    EXPECT_EQ((*depot)[0]->movementAllowanceUsed, 99);
    EXPECT_TRUE(depot->hasMoved);
    EXPECT_EQ(force->Count(), 2);
  }
  EXPECT_TRUE(test_support::LogContains("DetachSupplyDepot from,at 606, 0"));
}

TEST_F(LandForceOrganizeTest, ADepotOfTheScenarioSizeTakesCavalryWhenInfantryRunsOutAndMayBeDropped) {
  organize->depotSize = 3;
  auto force = Place(606, Join(Join(Units(LandUnitType::C, 2), Units(LandUnitType::I, 1)),
                               Join(Units(LandUnitType::I, 1, NationType::SP), {Named(LeaderName::Ney)})));
  auto depot = force->DetachSupplyDepot(france->color(), 505);
  ASSERT_TRUE(depot);
  EXPECT_EQ(depot->hexNumber(), 505);
  EXPECT_EQ(depot->Count(), 3);
  EXPECT_EQ(depot->InfantrySteps(false), 1);
  EXPECT_EQ(depot->CavalrySteps(false), 2);
  EXPECT_EQ(LandForce::ForcesInHex(505).Count(), 1);
  EXPECT_EQ(force->Count(), 2);
  EXPECT_TRUE(test_support::LogContains("DetachSupplyDepot from,at 606, 505"));
}

TEST_F(LandForceOrganizeTest, ADepotIsRefusedWithoutStepsOfTheColourOrBesideAMovedStackOfIt) {
  auto force = Place(606, Units(LandUnitType::I, 3));
  EXPECT_EQ(force->DetachSupplyDepot(spain->color(), 0), nullptr);
  EXPECT_FALSE(force->CanDetachSupplyDepot(spain->color()));
  EXPECT_TRUE(force->CanDetachSupplyDepot(france->color()));
  EXPECT_TRUE(force->CanDetachSupplyDepots());

  auto moved = Place(606, Units(LandUnitType::I, 1));
  moved->hasMoved = true;
  EXPECT_FALSE(force->CanDetachSupplyDepot(france->color()));
  // Destroyed steps of the moved stack do not count.
  (*moved)[0]->destroyed = true;
  EXPECT_TRUE(force->CanDetachSupplyDepot(france->color()));

  organize->mayDepot = false;
  EXPECT_FALSE(force->CanDetachSupplyDepot(france->color()));
  EXPECT_FALSE(force->CanDetachSupplyDepots());
  EXPECT_EQ(force->DetachSupplyDepot(france->color(), 0), nullptr);
  EXPECT_EQ(force->Count(), 3);
}

TEST_F(LandForceOrganizeTest, RegroupPerHexAndSideKeepsACityStackApartOnlyWhenAsked) {
  for (bool separate : {true, false}) {
    GD::RemoveAllForcesAndTheirUnits();
    auto inside = Place(606, Units(LandUnitType::I, 2));
    inside->inCity = true;
    Place(606, Units(LandUnitType::I, 2));
    Place(606, Units(LandUnitType::I, 1, NationType::SP));
    Place(606, Units(LandUnitType::I, 2, NationType::AU));
    Place(605, Units(LandUnitType::I, 1));

    LandForce::RegroupAllLandForcesPerHexAndPerSide(separate);

    LandForceGroup french = LandForce::ForcesInHex(SideType::ProFrench, 606, false);
    EXPECT_EQ(french.Count(), separate ? 2 : 1) << separate;
    EXPECT_EQ(french.CombatSteps(false), 5);
    EXPECT_EQ(LandForce::ForcesInHex(SideType::AntiFrench, 606, false).Count(), 1);
    EXPECT_EQ(LandForce::ForcesInHex(605).Count(), 1);
  }
  EXPECT_TRUE(test_support::LogContains("RegroupAllLandForcesPerHexAndPerSide START"));
  EXPECT_TRUE(test_support::LogContains("RegroupAllLandForcesPerHexAndPerSide Middle"));
  EXPECT_TRUE(test_support::LogContains("RegroupAllLandForcesPerHexAndPerSide END"));
}

TEST_F(LandForceOrganizeTest, RegroupPerHexAndSideKeepsSeaMovedStacksApartUntilTheActiveSideHasMoved) {
  struct Case {
    std::string name;
    bool movementToCome;
    int expected;
  };
  for (const Case& c : std::vector<Case>{{"movement to come", true, 2}, {"movement over", false, 1}}) {
    GD::RemoveAllForcesAndTheirUnits();
    SetSegment<RemovalSegment>(1560, SideType::ProFrench);
    if (c.movementToCome) {
      auto movementSegment = std::make_shared<MovementSegment>();
      movementSegment->side = SideType::ProFrench;
      sequence->segments[1570] = movementSegment;
    }
    ASSERT_EQ(sequence->ActiveSide(), SideType::ProFrench);
    auto landed = Place(606, Units(LandUnitType::I, 2));
    landed->hasMovedBySea = true;
    Place(606, Units(LandUnitType::I, 2));

    LandForce::RegroupAllLandForcesPerHexAndPerSide(false);

    EXPECT_EQ(LandForce::ForcesInHex(606).Count(), c.expected) << c.name;
  }
}

TEST_F(LandForceOrganizeTest, RegroupPerHexAndColourLeavesOneStackPerColourAndExpeditionaryStatus) {
  auto mixed = Place(606, Join(Units(LandUnitType::I, 2), Units(LandUnitType::I, 2, NationType::SP)));
  Place(606, Units(LandUnitType::C, 1));
  Place(606, Units(LandUnitType::C, 1, NationType::SP));
  auto expeditionary = Place(606, Units(LandUnitType::I, 1));
  (*expeditionary)[0]->expeditionaryForce = NationType::SP;
  auto enemy = Place(606, Units(LandUnitType::I, 2, NationType::AU));
  Place(606, Units(LandUnitType::I, 1, NationType::AU));

  LandForce::RegroupAllLandForcesPerHexAndColor(SideType::ProFrench);

  LandForceGroup french = LandForce::ForcesInHex(SideType::ProFrench, 606, false);
  ASSERT_EQ(french.Count(), 3);
  int frenchSteps = 0, spanishSteps = 0, expeditionarySteps = 0;
  for (const auto& force : french) {
    if (force->IsExpedtionaryForce())
      expeditionarySteps = force->Count();
    else if (force->nationType() == NationType::FR)
      frenchSteps = force->Count();
    else if (force->nationType() == NationType::SP)
      spanishSteps = force->Count();
  }
  EXPECT_EQ(frenchSteps, 3);
  EXPECT_EQ(spanishSteps, 3);
  EXPECT_EQ(expeditionarySteps, 1);
  // The other side is left alone.
  EXPECT_EQ(LandForce::ForcesInHex(SideType::AntiFrench, 606, false).Count(), 2);
  for (const char* line : {"Split by Color", "group forces by color and hex", "loop on forcesPerHex.Values",
                           "RegroupAllLandForcesPerHexAndColor END"})
    EXPECT_TRUE(test_support::LogContains(line)) << line;
}

TEST_F(LandForceOrganizeTest, RegroupPerHexAndColourKeepsSeaMovedStacksApartWhenAsked) {
  for (bool seaAside : {true, false}) {
    GD::RemoveAllForcesAndTheirUnits();
    auto landed = Place(606, Units(LandUnitType::I, 2));
    landed->hasMovedBySea = true;
    Place(606, Units(LandUnitType::I, 2));
    LandForce::RegroupAllLandForcesPerHexAndColor(SideType::ProFrench, seaAside);
    EXPECT_EQ(LandForce::ForcesInHex(606).Count(), seaAside ? 2 : 1) << seaAside;
  }
}

TEST_F(LandForceOrganizeTest, DetachedLeadersLeaveTheirSupplyPathWhenTheyHoldNoStepOfItsColour) {
  auto force = Place(606, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 2)));
  // A path for each major, so that whichever colour comes first is dropped from the lone leader.
  force->SetSupplyPath({606, 605}, NationType::FR);
  force->SetSupplyPath({606, 605}, NationType::SP);
  force->SetSupplyPath({606, 605}, NationType::AU);
  force->DetachLeader(LeaderName::None);
  LandForceGroup onHex = LandForce::ForcesInHex(606);
  ASSERT_EQ(onHex.Count(), 2);
  auto leader = onHex[1];
  ASSERT_TRUE(leader->HasLeader(LeaderName::Ney));
  EXPECT_EQ(leader->supplyPath.size(), 2u);
  EXPECT_EQ(force->supplyPath.size(), 3u);
  EXPECT_EQ(organize->detached, std::vector<int>{leader->number});
}

}  // namespace
