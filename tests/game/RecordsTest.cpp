// The records the game state keeps to rebuild armies and fleets: land losses and their commit, the
// force pools, the dynamic reinforcements by month and the saved production points.
#include <gtest/gtest.h>

#include <map>

#include "forces/ForcesFixture.h"
#include "game/GameData.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using U = LandUnitType;
using Key = std::pair<NationType, ProductionCityType>;

class RecordsScenario : public forces_test::MovementScenario {
 public:
  // A key without an entry answers 0, and 0 is a real cap, so a test that saves with the check on
  // has to set its maximum first.
  int MaximumSavedProductionPoints(NationType nation, ProductionCityType type) const override {
    auto found = maxima.find({nation, type});
    return found == maxima.end() ? 0 : found->second;
  }
  // With poolAllowed true the base scenario's rule decides; with false every unit is refused
  // without asking it.
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override {
    return poolAllowed && Scenario::MayLandUnitGoToForcePool(unit);
  }

  std::map<Key, int> maxima;
  bool poolAllowed = true;
};

class RecordsTest : public forces_test::ForcesTest {
 protected:
  // The scenario goes in after the base set-up, and game is fetched last. Tests reach the tables
  // through game to see what the GD calls hide, such as a key stored with 0 or losses still
  // waiting for their commit.
  void SetUp() override {
    ForcesTest::SetUp();
    records = UseScenario<RecordsScenario>();
    game = GD::shared();
  }

  static LandUnitPtr Unit(U type, N nation = N::FR) { return LandUnit::BuildLandUnit(nation, type); }

  std::shared_ptr<RecordsScenario> records;
  std::shared_ptr<GameData> game;
};

// The same text is the key of landUnitsLost, which RemoveLossTest looks up as "PR,C". A change of
// separator or order would miss entries stored under the old form.
TEST(LossKeyTest, IsTheNationNameACommaAndTheUnitTypeName) {
  EXPECT_EQ(GameData::LandUnitLossKey(N::AU, U::I), "AU,I");
  EXPECT_EQ(GameData::LandUnitLossKey(N::FR, U::GI), "FR,GI");
}

// Losses in committed are recorded and committed before the test proper, those in recorded are
// added one call at a time afterwards, and afterCommit is the total once they are committed too.
struct CommitCase {
  const char* name;
  int committed;
  std::vector<int> recorded;
  int afterCommit;
};

class LossCommitTest : public RecordsTest, public ::testing::WithParamInterface<CommitCase> {};

// TwoOnThree, traced: 3 are committed, two calls add 1 each, the answer is still 3, and the second
// commit makes it 5. The waiting table must be empty after a commit, or the next one would count
// the same losses again.
TEST_P(LossCommitTest, RecordedLossesCountOnlyOnceCommitted) {
  const auto& c = GetParam();
  // With 0 nothing is recorded beforehand, so FirstLosses commits onto a key that does not exist
  // yet.
  if (c.committed > 0) {
    GD::AddLandLoss(N::AU, U::I, c.committed);
    GD::ApplyTempLossAndForcePool();
  }
  for (int quantity : c.recorded) GD::AddLandLoss(N::AU, U::I, quantity);
  EXPECT_EQ(GD::GetLandLosses(N::AU, U::I), c.committed) << "a loss not yet committed is not seen";
  GD::ApplyTempLossAndForcePool();
  EXPECT_EQ(GD::GetLandLosses(N::AU, U::I), c.afterCommit);
  EXPECT_TRUE(game->landUnitsLostTemp.empty());
  EXPECT_EQ(GD::GetLandLosses(N::AU, U::C), 0);
}

// The name field becomes part of the test's name, so it must be unique within the suite and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Arithmetic, LossCommitTest,
                         ::testing::Values(CommitCase{"OneOnThree", 3, {1}, 4}, CommitCase{"TwoOnThree", 3, {1, 1}, 5},
                                           CommitCase{"FirstLosses", 0, {2}, 2}, CommitCase{"NoneRecorded", 3, {}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RemoveLossCase {
  const char* name;
  int committed;
  int removed;
  bool keyStays;
  int left;
};

class RemoveLossTest : public RecordsTest, public ::testing::WithParamInterface<RemoveLossCase> {};

// Removal works on the committed table at once, with no commit after it. Taking 3 from 2 erases
// the key instead of leaving -1, and taking 1 from 3 keeps it with 2.
TEST_P(RemoveLossTest, ARemovalBelowOneDropsTheKeyAndAnAbsentKeyStaysAbsent) {
  const auto& c = GetParam();
  if (c.committed > 0) {
    GD::AddLandLoss(N::PR, U::C, c.committed);
    GD::ApplyTempLossAndForcePool();
  }
  GD::RemoveLandLoss(N::PR, U::C, c.removed);
  // GetLandLosses answers 0 both for an absent key and for one holding 0, so the key has to be
  // looked for in the table itself.
  EXPECT_EQ(game->landUnitsLost.contains("PR,C"), c.keyStays);
  EXPECT_EQ(GD::GetLandLosses(N::PR, U::C), c.left);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, RemoveLossTest,
                         ::testing::Values(RemoveLossCase{"AllOfThem", 2, 2, false, 0},
                                           RemoveLossCase{"MoreThanThere", 2, 3, false, 0},
                                           RemoveLossCase{"Some", 3, 1, true, 2},
                                           RemoveLossCase{"AbsentKey", 0, 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordsTest, ALandUnitReachesThePoolCleanedOnlyAtTheCommit) {
  auto unit = Unit(U::I);
  // The flag is raised before the unit is handed over, so the check after the commit shows that it
  // was cleared on the way into the pool.
  unit->destroyed = true;
  GD::AddToForcePool(std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{unit, Unit(U::C)}));
  // A null group is accepted and adds nothing: the waiting pool still counts 2.
  GD::AddToForcePool(std::shared_ptr<LandUnitGroup>());
  EXPECT_EQ(GD::LandForcePool()->Count(), 0);
  EXPECT_EQ(game->landForcePoolTemp->Count(), 2);

  GD::ApplyTempLossAndForcePool();

  ASSERT_EQ(GD::LandForcePoolUncloned()->Count(), 2);
  // Because the pool shares the unit with the caller, cleaning it changes the caller's object as
  // well. Code that wants to alter the pool must go through LandForcePoolUncloned, since changes
  // to the clones, like the Clear below, are lost.
  EXPECT_EQ((*GD::LandForcePoolUncloned())[0], unit) << "the pool holds the unit itself";
  EXPECT_FALSE(unit->destroyed);
  auto clone = GD::LandForcePool();
  EXPECT_NE((*clone)[0], unit) << "LandForcePool answers clones";
  clone->Clear();
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), 2);
}

// The statuses the ship has when handed over, and the build status it must have once committed. No
// damage is expected in any case.
struct ShipCase {
  const char* name;
  NavalUnitDamageStatus damage;
  NavalUnitBuildStatus build;
  NavalUnitBuildStatus buildInPool;
};

class NavalPoolTest : public RecordsTest, public ::testing::WithParamInterface<ShipCase> {};

// Only the sunk ship loses its build progress and goes from Completed to NotStarted. The damaged
// one stays Completed, and the intact one stays LaidDown, so entering the pool does not reset the
// build status as such.
TEST_P(NavalPoolTest, ShipsEnterThePoolUndamagedAndASunkOneIsBuiltAgain) {
  const auto& c = GetParam();
  auto ship = NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::S);
  ship->damageStatus = c.damage;
  ship->buildStatus = c.build;
  GD::AddToForcePool(std::vector<NavalUnitPtr>{ship});
  EXPECT_EQ(GD::NavalForcePool()->Count(), 0);
  GD::ApplyTempLossAndForcePool();
  auto pool = game->navalForcePool;
  ASSERT_EQ(pool->Count(), 1);
  EXPECT_EQ((*pool)[0], ship);
  EXPECT_EQ(ship->damageStatus, NavalUnitDamageStatus::None);
  // The status remembered from before a casualty has to be cleared along with the current one, or
  // the old damage could still be read from a ship that counts as undamaged.
  EXPECT_EQ(ship->DamageStatusBeforeCasualty(), NavalUnitDamageStatus::None);
  EXPECT_EQ(ship->buildStatus, c.buildInPool);
}

INSTANTIATE_TEST_SUITE_P(Ships, NavalPoolTest,
                         ::testing::Values(ShipCase{"Sunk", NavalUnitDamageStatus::Sunk,
                                                    NavalUnitBuildStatus::Completed, NavalUnitBuildStatus::NotStarted},
                                           ShipCase{"Damaged", NavalUnitDamageStatus::Damaged,
                                                    NavalUnitBuildStatus::Completed, NavalUnitBuildStatus::Completed},
                                           ShipCase{"Intact", NavalUnitDamageStatus::None,
                                                    NavalUnitBuildStatus::LaidDown, NavalUnitBuildStatus::LaidDown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordsTest, RemovalTakesTheLastSimilarUnitsOfTheCommittedPoolOnly) {
  auto first = Unit(U::I);
  auto cavalry = Unit(U::C);
  auto last = Unit(U::I);
  auto ney = std::make_shared<Leader>(LeaderName::Ney);
  GD::AddToForcePool(std::vector<LandUnitPtr>{first, cavalry, last, ney});
  GD::ApplyTempLossAndForcePool();
  // Added after the commit, this unit stays in the waiting pool, where a removal must not find it.
  auto waiting = Unit(U::C);
  GD::AddToForcePool(waiting);

  GD::RemoveFromForcePool(Unit(U::I));
  EXPECT_EQ(GD::LandForcePoolUncloned()->ToList(), (std::vector<LandUnitPtr>{first, cavalry, ney}));
  GD::RemoveFromForcePool(LeaderName::Ney);
  // Two are asked for but the committed pool holds one C. The second request finds nothing and
  // does not fall through to the waiting C.
  GD::RemoveFromForcePool(std::vector<LandUnitPtr>{Unit(U::C), Unit(U::C)});
  EXPECT_EQ(GD::LandForcePoolUncloned()->ToList(), (std::vector<LandUnitPtr>{first}));
  EXPECT_EQ(game->landForcePoolTemp->ToList(), (std::vector<LandUnitPtr>{waiting}));
  // The form with a condition takes out whatever meets it; first is the last unit left by now, so
  // the pool ends empty.
  GD::RemoveFromForcePool([](const LandUnitPtr& unit) { return unit->type() == U::I; });
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), 0);
}

// The pool holds two squadrons and then the transport. Removing an S takes the second squadron, so
// the search from the end skips ships that do not match. The caller's group keeps its ships after
// being added, which is why it can still be indexed here.
TEST_F(RecordsTest, NavalRemovalTakesTheLastSimilarShip) {
  auto squadrons = NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::S, 2);
  auto transport = NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::T);
  GD::AddToForcePool(squadrons);
  GD::AddToForcePool(transport);
  GD::ApplyTempLossAndForcePool();
  GD::RemoveFromForcePool(NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::S));
  EXPECT_EQ(game->navalForcePool->ToList(), (std::vector<NavalUnitPtr>{(*squadrons)[0], transport}));
  GD::RemoveFromForcePool(std::vector<NavalUnitPtr>{NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::T)});
  EXPECT_EQ(game->navalForcePool->ToList(), (std::vector<NavalUnitPtr>{(*squadrons)[0]}));
}

// The two halves differ: for land units the committed pool is cleaned, for ships the waiting one.
// A ship damaged after its commit therefore keeps its damage through CleanForcePool.
TEST_F(RecordsTest, CleaningForProductionTouchesTheCommittedLandPoolAndTheWaitingShipsOnly) {
  auto pooled = Unit(U::I);
  GD::AddToForcePool(pooled);
  GD::ApplyTempLossAndForcePool();
  pooled->destroyed = true;
  auto committedShip = NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::S);
  GD::AddToForcePool(committedShip);
  GD::ApplyTempLossAndForcePool();
  // The damage is given after the commit because the commit would have removed it. The next ship
  // is left uncommitted on purpose, so that one ship stands in each pool when the cleaning runs.
  committedShip->damageStatus = NavalUnitDamageStatus::Damaged;
  auto waitingShip = NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::S);
  GD::AddToForcePool(waitingShip);
  waitingShip->damageStatus = NavalUnitDamageStatus::Damaged;

  GD::CleanForcePool();

  EXPECT_FALSE(pooled->destroyed);
  EXPECT_EQ(waitingShip->damageStatus, NavalUnitDamageStatus::None);
  EXPECT_EQ(committedShip->damageStatus, NavalUnitDamageStatus::Damaged);
}

// Nothing is committed by hand here. Both the loss and the unit are found in the committed tables
// afterwards, so callers of Save must expect pending records to have moved.
TEST_F(RecordsTest, SavingTheGameCommitsTheTemporaryTablesFirst) {
  GD::AddLandLoss(N::AU, U::I, 2);
  GD::AddToForcePool(Unit(U::I));
  GD::Save();
  EXPECT_EQ(GD::GetLandLosses(N::AU, U::I), 2);
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), 1);
  EXPECT_EQ(game->landForcePoolTemp->Count(), 0);
}

// With add the points go on top of stored, without it they replace it; check then limits the
// result to maximum. keyPresent tells a stored 0 from no entry.
struct SaveProductionCase {
  const char* name;
  int stored;  // -1: the key is absent
  int pts;
  bool add;
  bool check;
  int maximum;
  int expected;
  bool keyPresent;
};

class SaveProductionTest : public RecordsTest, public ::testing::WithParamInterface<SaveProductionCase> {};

// With 4 stored and a cap of 5, adding 3 gives 7 and is cut to 5; without the check it stays 7.
// Zero points mean two things: with add they are ignored and create no key, without add they store
// 0.
TEST_P(SaveProductionTest, StoresAddsAndCaps) {
  const auto& c = GetParam();
  Key key{N::FR, ProductionCityType::Production};
  // The starting value goes straight into the table, so neither the cap nor the rule for zero
  // points touches it before the call under test.
  if (c.stored >= 0) game->savedProductionPoints[key] = c.stored;
  records->maxima[key] = c.maximum;
  GD::SaveProduction(key, c.pts, c.add, c.check);
  EXPECT_EQ(GD::SavedProductionPoints(N::FR, ProductionCityType::Production), c.expected);
  EXPECT_EQ(game->savedProductionPoints.contains(key), c.keyPresent);
  // The key is the pair of nation and city type, so points saved for Production must not show up
  // under Naval.
  EXPECT_EQ(GD::SavedProductionPoints(N::FR, ProductionCityType::Naval), 0);
}

// In NoCapAllowsNothing the maximum of 0 is applied like any other: 2 plus 3 is cut to 0, and the
// key is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveProductionTest,
    ::testing::Values(SaveProductionCase{"AddedAndCapped", 4, 3, true, true, 5, 5, true},
                      SaveProductionCase{"AddedUnderTheCap", 1, 3, true, true, 5, 4, true},
                      SaveProductionCase{"AddedUncapped", 4, 3, true, false, 5, 7, true},
                      SaveProductionCase{"ReplacedAndCapped", 4, 9, false, true, 5, 5, true},
                      SaveProductionCase{"ReplacedUncapped", 4, 2, false, false, 5, 2, true},
                      SaveProductionCase{"ZeroWithAddChangesNothing", 4, 0, true, true, 5, 4, true},
                      SaveProductionCase{"ZeroWithAddStoresNothing", -1, 0, true, false, 5, 0, false},
                      SaveProductionCase{"ZeroWithoutAddResets", 4, 0, false, true, 5, 0, true},
                      SaveProductionCase{"ZeroWithoutAddStoresTheKey", -1, 0, false, false, 5, 0, true},
                      SaveProductionCase{"NoCapAllowsNothing", 2, 3, true, true, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConsumeCase {
  const char* name;
  int stored;  // -1: the key is absent
  int pts;
  int expected;
  bool keyPresent;
};

class ConsumeTest : public RecordsTest, public ::testing::WithParamInterface<ConsumeCase> {};

// Spending 7 of 4 leaves 0 and keeps the key, unlike a land loss, whose key is dropped at that
// point. A negative amount is ignored, so -2 leaves 4 and does not raise it to 6. An absent key is
// not created.
TEST_P(ConsumeTest, NeverGoesBelowZeroAndIgnoresNothingToSpend) {
  const auto& c = GetParam();
  Key key{N::AU, ProductionCityType::Landwehr};
  if (c.stored >= 0) game->savedProductionPoints[key] = c.stored;
  GD::ConsumeSavedProduction(key, c.pts);
  EXPECT_EQ(GD::SavedProductionPoints(key.first, key.second), c.expected);
  EXPECT_EQ(game->savedProductionPoints.contains(key), c.keyPresent);
}

INSTANTIATE_TEST_SUITE_P(Table, ConsumeTest,
                         ::testing::Values(ConsumeCase{"MoreThanStored", 4, 7, 0, true},
                                           ConsumeCase{"Part", 4, 3, 1, true}, ConsumeCase{"Zero", 4, 0, 4, true},
                                           ConsumeCase{"Negative", 4, -2, 4, true},
                                           ConsumeCase{"AbsentKey", -1, 3, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class DynamicReinforcementTest : public RecordsTest {
 protected:
  // June 1805 is the current month for these tests; what counts as still to come is measured
  // against it.
  void SetUp() override {
    RecordsTest::SetUp();
    sequence->year = 1805;
    sequence->month = 6;
  }
  // Returns the group it passed in. For a month not yet in the table that is the stored group
  // itself, so tests can compare pointers; for a known month only its units would be appended to
  // the group already there.
  LandUnitGroupPtr Month(int year, int month, U type) {
    auto group = std::make_shared<LandUnitGroup>(Unit(type));
    GD::AddDynamicLandReinforcement({year, month}, group);
    return group;
  }
};

// Year counts before month: January 1806 is included although 1 is below 6, and December 1804 is
// not although 12 is above it. June itself counts. The result follows the order of adding, with
// July ahead of June, and is not sorted by date.
TEST_F(DynamicReinforcementTest, ToComeHoldsTheCurrentMonthAndLaterInTableOrder) {
  auto july = Month(1805, 7, U::GI);
  auto may = Month(1805, 5, U::I);
  auto june = Month(1805, 6, U::C);
  auto nextYear = Month(1806, 1, U::L);
  auto lastYear = Month(1804, 12, U::I);

  auto toCome = GD::DynamicLandReinforcementToCome();

  EXPECT_EQ(toCome->ToList(), (std::vector<LandUnitPtr>{(*july)[0], (*june)[0], (*nextYear)[0]}));
  // A month that has passed is left out of the result above but stays in the table and can still
  // be asked for by its date.
  EXPECT_EQ(GD::DynamicLandReinforcement({1805, 5}), may);
}

TEST_F(DynamicReinforcementTest, ANewMonthStoresTheCallersGroupAndAKnownMonthAppends) {
  auto group = std::make_shared<LandUnitGroup>();
  GD::AddDynamicLandReinforcement({1805, 8}, group);
  auto late = Unit(U::C);
  // The unit is added through the caller's pointer after the group was stored, and the table sees
  // it. A caller that goes on using its group is therefore changing the game's reinforcements.
  group->Add(late);
  EXPECT_EQ(GD::DynamicLandReinforcement({1805, 8}), group);
  EXPECT_TRUE(GD::DynamicLandReinforcementToCome()->Contains(late));

  auto more = Unit(U::I);
  GD::AddDynamicLandReinforcement({1805, 8}, std::make_shared<LandUnitGroup>(more));
  // The second call adds to the first caller's group and does not replace it, so that group now
  // holds both units.
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{late, more}));
}

TEST_F(DynamicReinforcementTest, AnAbsentMonthAnswersAnEmptyGroupThatIsNotStored) {
  auto none = GD::DynamicLandReinforcement({1810, 1});
  // Filling the returned group has no effect on the game, as the next question shows. New units
  // have to go in through AddDynamicLandReinforcement.
  none->Add(Unit(U::I));
  EXPECT_EQ(GD::DynamicLandReinforcement({1810, 1})->Count(), 0);
  EXPECT_TRUE(game->dynamicLandReinforcements.empty());
  EXPECT_EQ(GD::DynamicNavalReinforcement({1810, 1})->Count(), 0);
}

TEST_F(DynamicReinforcementTest, RemovalsKeepTheMonthAndLeaveAbsentMonthsAbsent) {
  auto french = Unit(U::I);
  auto austrian = Unit(U::I, N::AU);
  auto cavalry = Unit(U::C);
  auto group = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{french, austrian, cavalry});
  GD::AddDynamicLandReinforcement({1805, 9}, group);

  // Here a group names exact objects, unlike removal from the force pool: a new C does not take
  // out the cavalry unit that resembles it.
  GD::RemoveLandDynamicReinforcement({1805, 9}, std::make_shared<LandUnitGroup>(Unit(U::C)));
  EXPECT_EQ(group->Count(), 3) << "only those very objects leave";
  // Removal by side goes by the nation of each unit, so the Austrian one leaves and the two French
  // ones keep their order.
  GD::RemoveLandDynamicReinforcement({1805, 9}, SideType::AntiFrench);
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{french, cavalry}));
  GD::RemoveLandDynamicReinforcement({1805, 9}, [](const LandUnitPtr& unit) { return unit->type() == U::C; });
  GD::RemoveLandDynamicReinforcement({1805, 9}, std::make_shared<LandUnitGroup>(french));
  EXPECT_EQ(group->Count(), 0);
  ASSERT_EQ(game->dynamicLandReinforcements.size(), 1u) << "an emptied month stays in the table";
  // Removing from a month that was never added must not create an empty entry for it, so the table
  // still has one month.
  GD::RemoveLandDynamicReinforcement({1805, 10}, SideType::ProFrench);
  EXPECT_EQ(game->dynamicLandReinforcements.size(), 1u);
}

// The second call appends to ships, giving 2 plus 1. Removing by side takes the Austrian
// transport, removing by group takes one squadron, and the condition that accepts every ship takes
// the last, leaving the month with an empty group.
TEST_F(DynamicReinforcementTest, NavalMonthsBehaveAlike) {
  auto ships = NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::S, 2);
  auto austrian = NavalUnit::BuildNavalUnits(N::AU, NavalUnitType::T, 1);
  GD::AddDynamicNavalReinforcement({1806, 3}, ships);
  GD::AddDynamicNavalReinforcement({1806, 3}, austrian);
  EXPECT_EQ(GD::DynamicNavalReinforcement({1806, 3}), ships);
  EXPECT_EQ(ships->Count(), 3);
  GD::RemoveNavalDynamicReinforcement({1806, 3}, SideType::AntiFrench);
  EXPECT_EQ(ships->Count(), 2);
  GD::RemoveNavalDynamicReinforcement({1806, 3}, std::make_shared<NavalUnitGroup>((*ships)[0]));
  GD::RemoveNavalDynamicReinforcement({1806, 3}, [](const NavalUnitPtr&) { return true; });
  EXPECT_EQ(ships->Count(), 0);
  EXPECT_EQ(game->dynamicNavalReinforcements.size(), 1u);
}

TEST_F(RecordsTest, EmptyingTheGameEmptiesEveryRecord) {
  GD::AddLandLoss(N::AU, U::I, 1);
  // Without this commit the loss would still be waiting, and landUnitsLost would be empty before
  // Clear had done anything.
  GD::ApplyTempLossAndForcePool();
  GD::AddDynamicLandReinforcement({1805, 1}, std::make_shared<LandUnitGroup>(Unit(U::I)));
  GD::AddDynamicNavalReinforcement({1805, 1}, NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::S, 1));
  // Injured, killed and captured are asked for separately, so one admiral is entered in each
  // record and each has something to lose.
  GD::InjureAdmiral(AdmiralName::Nelson, 2);
  GD::KillAdmiral(AdmiralName::Nelson);
  GD::CaptureAdmiral(AdmiralName::Nelson);
  game->RecordLogsSnapshot();

  // The table checks below read through the pointer taken in SetUp, so Clear has to empty this
  // very object; putting a new game in its place would not be enough.
  GD::Clear();

  EXPECT_TRUE(game->landUnitsLost.empty());
  EXPECT_TRUE(game->dynamicLandReinforcements.empty());
  EXPECT_TRUE(game->dynamicNavalReinforcements.empty());
  EXPECT_TRUE(GD::InjuredAdmirals().empty());
  EXPECT_FALSE(GD::IsAdmiralKilled(AdmiralName::Nelson));
  EXPECT_TRUE(GD::CapturedAdmirals().empty());
  EXPECT_EQ(game->logsSnapshotsCount(), 0);
}

}  // namespace
