// Tests of land supply on the map of Europe: sources, depot chains, enemies and neutrals on the
// line, limited sources and the global check, France holding the west of the map and Austria the east.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/LandSearchMemo.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "state/ObservedMap.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"

namespace {

constexpr int kParis = 2516;

// The movement hooks of the fixture plus every supply hook, each one settable.
class SupplyScenario : public forces_test::MovementScenario {
 public:
  bool ForceIsAutomaticallySupplied(const LandForce& force, const ::Color&) const override {
    return automatic.contains(force.number);
  }
  bool ForceIsSuppliedAfterNavalMove() const override { return afterNavalMove; }
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType) const override { return throughNeutral; }
  bool UseOfLimitedSupplyUnits() const override { return limited; }
  bool LimitedSupplyUnitsInland() const override { return inland; }

  std::set<int> automatic;
  bool afterNavalMove = false;
  bool throughNeutral = false;
  bool limited = false;
  bool inland = false;
};

class SupplyTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    supply = UseScenario<SupplyScenario>();
    europe = InstallEurope(true);
  }

  std::shared_ptr<LandForce> French(int hex, int steps) { return Place(hex, Units(LandUnitType::I, steps)); }
  std::shared_ptr<LandForce> Austrian(int hex, int steps) {
    return Place(hex, Units(LandUnitType::I, steps, NationType::AU));
  }
  static std::vector<int> PathOf(const LandForce& force, NationType type = NationType::FR) {
    auto found = force.supplyPath.find(type);
    return found == force.supplyPath.end() ? std::vector<int>{-999} : found->second;
  }

  std::shared_ptr<SupplyScenario> supply;
  std::shared_ptr<HexGrid> europe;
};

TEST_F(SupplyTest, AForceOnItsCapitalIsSuppliedThereWithoutASearch) {
  auto force = French(kParis, 3);
  LandForceGroup newly = LandForce::GlobalSupplyCheck();
  EXPECT_EQ(PathOf(*force), (std::vector<int>{kParis}));
  EXPECT_EQ(force->supplyOrder.at(NationType::FR), 0);
  EXPECT_TRUE(force->IsFullySupplied());
  EXPECT_FALSE(force->IsPartyiallySupplied());
  EXPECT_EQ(force->OutOfSupplyCombatSteps(), 0);
  ASSERT_EQ(newly.Count(), 1);
  EXPECT_EQ(newly[0], force);
  EXPECT_TRUE(test_support::LogContains("Global supply check end"));
  // Supplied before the second check, it is not newly supplied by it.
  EXPECT_EQ(LandForce::GlobalSupplyCheck().Count(), 0);
}

TEST_F(SupplyTest, ADepotChainPassesSupplyOnAndIsCutWhenTheDepotMovesAway) {
  auto a = French(2514, 2);
  auto b = French(2511, 2);
  LandForce::GlobalSupplyCheck();
  EXPECT_EQ(PathOf(*a), (std::vector<int>{kParis}));
  EXPECT_EQ(PathOf(*b), (std::vector<int>{kParis, 2514}));
  EXPECT_EQ(b->supplyOrder.at(NationType::FR), 1);
  EXPECT_EQ(a->supplyOrder.at(NationType::FR), 0);
  EXPECT_TRUE(a->ActAsSupplyDepot());
  EXPECT_FALSE(b->ActAsSupplyDepot());

  a->previousHexNumber = 2514;
  a->SetHexNumber(2914);
  a->CheckSupplyAndPropagate();
  EXPECT_TRUE(b->IsOutOfSupply(france->color()));
  EXPECT_EQ(PathOf(*b), std::vector<int>{});
  EXPECT_EQ(b->SupplyOrder(NationType::FR), -1);
  EXPECT_EQ(b->supplyOrder.at(NationType::FR), -1);
}

TEST_F(SupplyTest, AnEnemyOutsideTheCityOfAHexBlocksTheTraceAndOneInsideDoesNot) {
  auto force = French(2515, 2);
  auto enemy = Austrian(2515, 1);
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(force->IsOutOfSupply(france->color()));
  enemy->inCity = true;
  LandForce::GlobalSupplyCheck();
  EXPECT_EQ(PathOf(*force), (std::vector<int>{kParis}));
}

TEST_F(SupplyTest, ACitySourceHeldByAnEnemyNotInABesiegedPositionSuppliesNobody) {
  auto force = French(2515, 2);
  auto enemy = Austrian(kParis, 1);
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(force->IsOutOfSupply(france->color()));
  GD::RemoveForceFromPlay(enemy);
  LandForce::GlobalSupplyCheck();
  EXPECT_FALSE(force->IsOutOfSupply(france->color()));
}

TEST_F(SupplyTest, ALimitedSourceServesUpToItsCapacityUntilItsCacheIsReset) {
  supply->limited = true;
  europe->AddLimitedSupplySource(france->color(), 4424, 3);
  auto first = French(4424, 2);
  auto second = French(4424, 2);
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(test_support::LogContains("last chance with supply units"));
  EXPECT_EQ(PathOf(*first), (std::vector<int>{4424}));
  EXPECT_TRUE(first->useLimitedsupplySource.at(NationType::FR));
  EXPECT_EQ(first->supplyOrder.at(NationType::FR), 0);
  EXPECT_TRUE(second->IsOutOfSupply(france->color()));
  EXPECT_EQ(LandForce::usedSupplyPoints().at("FR4424"), 2);

  // A global check does not give the points back: the first force is now refused too.
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(first->IsOutOfSupply(france->color()));
  LandForce::ResetLimitedSupplySourceCache();
  LandForce::GlobalSupplyCheck();
  EXPECT_FALSE(first->IsOutOfSupply(france->color()));
  EXPECT_TRUE(second->IsOutOfSupply(france->color()));
}

TEST_F(SupplyTest, ALimitedSourceOffTheForcesHexServesOnlyInland) {
  supply->limited = true;
  europe->AddLimitedSupplySource(france->color(), 4424, 3);
  auto force = French(4524, 2);
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(force->IsOutOfSupply(france->color()));
  supply->inland = true;
  LandForce::ResetLimitedSupplySourceCache();
  LandForce::GlobalSupplyCheck();
  EXPECT_EQ(PathOf(*force), (std::vector<int>{4424}));
}

TEST_F(SupplyTest, TheLineRunsThroughANeutralNationOnlyWithTheHook) {
  movement->mayEnterNeutral = true;
  auto neutral = GD::GetNation(NationType::Ba);
  neutral->side = SideType::Neutral;
  neutral->AddTerritory(2512);
  france->hexes.erase(std::find(france->hexes.begin(), france->hexes.end(), 2512));
  ASSERT_EQ(europe->OwningNation(2512), neutral);
  French(2514, 2);
  auto b = French(2511, 2);
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(b->IsOutOfSupply(france->color()));
  supply->throughNeutral = true;
  LandForce::GlobalSupplyCheck();
  EXPECT_EQ(PathOf(*b), (std::vector<int>{kParis, 2514}));
}

TEST_F(SupplyTest, SupplyUnitsAndLoneNeutralNationsAreNeverOutOfSupply) {
  auto neutral = GD::GetNation(NationType::Ba);
  neutral->side = SideType::Neutral;
  auto bavarians = Place(2913, Units(LandUnitType::I, 2, NationType::Ba));
  auto withSupply = Place(2914, Join(Units(LandUnitType::I, 2), Units(LandUnitType::Supply, 1)));
  LandForce::GlobalSupplyCheck();
  EXPECT_FALSE(bavarians->IsOutOfSupply(neutral->color()));
  EXPECT_FALSE(bavarians->IsOutOfSupply(france->color()));
  EXPECT_FALSE(withSupply->IsOutOfSupply(france->color()));
  EXPECT_FALSE(withSupply->IsOutOfSupply(austria->color()));
  EXPECT_TRUE(withSupply->IsFullySupplied());
  EXPECT_EQ(withSupply->SupplyPoints(), 1);
  // An expeditionary step makes the neutral force trace like any other.
  (*bavarians)[0]->expeditionaryForce = NationType::FR;
  EXPECT_TRUE(bavarians->IsOutOfSupply(neutral->color()));
}

TEST_F(SupplyTest, AutomaticallySuppliedForcesKeepAnEmptyPathAndAreNotNewlySupplied) {
  auto force = French(2913, 2);
  supply->automatic.insert(force->number);
  LandForceGroup newly = LandForce::GlobalSupplyCheck();
  EXPECT_EQ(newly.Count(), 0);
  EXPECT_FALSE(force->IsOutOfSupply(france->color()));
  EXPECT_EQ(PathOf(*force), std::vector<int>{});
  EXPECT_EQ(force->supplyOrder.at(NationType::FR), -1);
}

TEST_F(SupplyTest, TheSideNeverNarrowsTheScopeAndAnEmptyScopeStopsEarly) {
  auto french = French(kParis, 1);
  auto austrian = Austrian(2633, 1);
  EXPECT_EQ(LandForce::GlobalSupplyCheck(SideType::ProFrench).Count(), 2);
  EXPECT_EQ(PathOf(*austrian, NationType::AU), (std::vector<int>{2633}));

  LandForceGroup none;
  EXPECT_EQ(LandForce::GlobalSupplyCheck(none).Count(), 0);
  EXPECT_TRUE(test_support::LogContains("Nb forces in scope : 0 / 2"));
  EXPECT_EQ(french->SupplyOrder(NationType::FR), 0);
}

TEST_F(SupplyTest, SupplyTableWritersAndReadOuts) {
  auto force = French(2913, 2);
  EXPECT_EQ(force->SupplyOrder(NationType::FR), 100);
  force->SetSupplyOrder(7, NationType::FR);
  EXPECT_EQ(force->SupplyOrder(NationType::FR), 7);
  force->SetSupplyPath({}, NationType::FR);
  EXPECT_EQ(force->SupplyOrder(NationType::FR), -1);
  force->AppendSupplyPath(std::vector<int>{2516, 2514, 2516}, NationType::FR);
  force->AppendSupplyPath(2514, NationType::FR);
  EXPECT_EQ(PathOf(*force), (std::vector<int>{2516, 2514}));
  EXPECT_EQ(force->SupplyOrder(NationType::FR), 1);
  EXPECT_TRUE(force->SupplyPathGoesThroughHex(2514));
  EXPECT_FALSE(force->SupplyPathGoesThroughHex(2913));
  force->useLimitedsupplySource[NationType::FR] = true;
  force->ResetSupply(NationType::FR);
  EXPECT_EQ(PathOf(*force), std::vector<int>{});
  EXPECT_FALSE(force->supplyOrder.contains(NationType::FR));
  EXPECT_FALSE(force->useLimitedsupplySource.at(NationType::FR));

  // The lone-leader clean-up drops the first colour without a live step, one per call.
  force->SetSupplyPath({2516}, NationType::AU);
  force->RemoveSupplyForLoneLeader();
  EXPECT_FALSE(force->supplyPath.contains(NationType::AU));
  EXPECT_TRUE(force->supplyPath.contains(NationType::FR));
}

// The loop writes the order of the nation it traces again after each trace: wherever the key stood
// among the force's other orders, it ends last, and saved games list the keys in that order.
TEST_F(SupplyTest, TheTracedNationsOrderEndsLastAmongTheOrdersTheForceKeeps) {
  for (bool frenchFirst : {true, false}) {
    SCOPED_TRACE(frenchFirst ? "the French order first" : "the French order last");
    auto force = French(2514, 2);
    if (frenchFirst) force->SetSupplyOrder(5, NationType::FR);
    force->SetSupplyOrder(7, NationType::AU);
    if (!frenchFirst) force->SetSupplyOrder(5, NationType::FR);
    LandForceGroup alone;
    alone.Add(force);
    LandForce::SupplyLoopCheck(alone);
    std::vector<NationType> keys;
    for (const auto& [type, order] : force->supplyOrder) keys.push_back(type);
    EXPECT_EQ(keys, (std::vector<NationType>{NationType::AU, NationType::FR}));
    EXPECT_EQ(force->supplyOrder.at(NationType::FR), 0);
    EXPECT_EQ(force->supplyOrder.at(NationType::AU), 7);
    EXPECT_EQ(PathOf(*force), (std::vector<int>{kParis}));
    GD::RemoveForceFromPlay(force);
  }
}

TEST_F(SupplyTest, StepsOfAColourWithoutALineAreOutOfSupplyBesideSuppliedOnes) {
  auto force = Place(kParis, Join(Units(LandUnitType::I, 2), Units(LandUnitType::I, 1, NationType::AU)));
  LandForce::GlobalSupplyCheck();
  EXPECT_FALSE(force->IsOutOfSupply(france->color()));
  EXPECT_TRUE(force->IsOutOfSupply(austria->color()));
  EXPECT_EQ(force->SuppliedCombatSteps(), 2);
  EXPECT_EQ(force->OutOfSupplyCombatSteps(), 1);
  EXPECT_TRUE(force->IsPartyiallySupplied());
  EXPECT_FALSE(force->IsFullySupplied());
}

TEST_F(SupplyTest, OnItsOwnSourceAForceIsAtNoDistanceAndKeepsItsCache) {
  auto force = French(kParis, 2);
  auto table = force->DistanceToNearestsupplySource(france->color(), -1, false, false);
  ASSERT_EQ(table.size(), 7u);
  for (const auto& [hex, distance] : table) EXPECT_EQ(distance, 0) << hex;
  EXPECT_TRUE(force->distanceToNearestSupplysourceCache.empty());
  // Ignoring its own hex, it searches from there and finds another source further away.
  auto ignoring = force->DistanceToNearestsupplySource(france->color(), kParis, false, false);
  EXPECT_GT(ignoring.at(kParis), 0);
  EXPECT_EQ(force->distanceToNearestSupplysourceCache.at({kParis, false}), ignoring.at(kParis));
}

TEST_F(SupplyTest, TheDistanceCountsMovesTowardTheForceAndSuppliedFriendsCount) {
  auto near = French(2514, 2);
  auto table = near->DistanceToNearestsupplySource(-1, false, false);
  EXPECT_EQ(table.begin()->first, 2514);
  EXPECT_EQ(table.at(2514), HexTerrain::LandMoveCost(2515, 2514) + HexTerrain::LandMoveCost(kParis, 2515));
  EXPECT_TRUE(test_support::LogContains("check nearest supply"));
  EXPECT_FALSE(test_support::LogContains("check nearest supply by air on all hexes Cities"));

  LandForce::GlobalSupplyCheck();
  auto far = French(2511, 2);
  auto viaFriend = far->DistanceToNearestsupplySource(france->color(), -1, false, false);
  EXPECT_EQ(viaFriend.at(2511), HexTerrain::LandMoveCost(2512, 2511) + HexTerrain::LandMoveCost(2513, 2512) +
                                    HexTerrain::LandMoveCost(2514, 2513));
}

TEST_F(SupplyTest, EnemyCombatUnitsOnItsHexLeaveAForceTheAirDistanceFallback) {
  auto force = French(2514, 2);
  Austrian(2514, 1);
  auto table = force->DistanceToNearestsupplySource(france->color(), -1, false, false);
  EXPECT_TRUE(test_support::LogContains("check nearest supply by air on all hexes Cities"));
  EXPECT_TRUE(test_support::LogContains("check nearest supply end"));
  for (const auto& [hex, distance] : table) EXPECT_EQ(distance, europe->AirDistance(2514, kParis)) << hex;

  auto through = force->DistanceToNearestsupplySource(france->color(), -1, false, true);
  EXPECT_EQ(through.at(2514), HexTerrain::LandMoveCost(2515, 2514) + HexTerrain::LandMoveCost(kParis, 2515));
  EXPECT_EQ(force->distanceToNearestSupplysourceCache.at({2514, true}), through.at(2514));
}

TEST_F(SupplyTest, NearestForcesKeepTheCheapestAndTheirTies) {
  auto leader = Place(2514, {std::make_shared<Leader>(LeaderName::Ney)});
  auto onHex = French(2514, 1);
  auto west = French(2512, 1);
  auto farther = French(2510, 1);
  // The own hex is met again at the cost of going out and back, here that of 2512 too; met from
  // several neighbours, its forces still count once.
  ASSERT_EQ(HexTerrain::LandMoveCost(2513, 2514) + HexTerrain::LandMoveCost(2514, 2513), 2);
  auto nearest = leader->NearestForces(false, true, false);
  ASSERT_EQ(nearest->Count(), 2);
  EXPECT_TRUE(nearest->Contains(onHex));
  EXPECT_TRUE(nearest->Contains(west));
  // A redeployed leader never rejoins a force on its own hex.
  nearest = leader->NearestForces(false, true, true);
  ASSERT_EQ(nearest->Count(), 1);
  EXPECT_EQ((*nearest)[0], west);
  // A force two points away by another way joins the one at 2512.
  auto tie = French(2714, 1);
  ASSERT_EQ(HexTerrain::LandMoveCost(2513, 2514) + HexTerrain::LandMoveCost(2512, 2513), 2);
  ASSERT_EQ(HexTerrain::LandMoveCost(2614, 2514) + HexTerrain::LandMoveCost(2714, 2614), 2);
  nearest = leader->NearestForces(false, true, true);
  EXPECT_EQ(nearest->Count(), 2);
  EXPECT_TRUE(nearest->Contains(west));
  EXPECT_TRUE(nearest->Contains(tie));
  EXPECT_FALSE(leader->NearestForces(false, true, true)->Contains(farther));
  // Nothing within ten points: the nearest by air.
  auto enemy = Austrian(4524, 1);
  nearest = leader->NearestForces(true, false, true);
  ASSERT_EQ(nearest->Count(), 1);
  EXPECT_EQ((*nearest)[0], enemy);
}

TEST_F(SupplyTest, LoneLeadersCaughtByEnemyCombatUnitsRejoinTheirArmy) {
  auto alone = Place(2514, {std::make_shared<Leader>(LeaderName::Ney)});
  auto safe = Place(2913, {std::make_shared<Leader>(LeaderName::Lannes)});
  auto army = French(2512, 2);
  Austrian(2514, 1);
  LandForce::HandleLoneLeaders();
  EXPECT_TRUE(army->HasLeader(LeaderName::Ney));
  EXPECT_EQ(alone->Count(), 0);
  EXPECT_TRUE(safe->HasLeader(LeaderName::Lannes));
}

TEST_F(SupplyTest, TheSupplyCachesBelongToTheGameAndEmptyWithANewOne) {
  LandForce::usedSupplyPoints()["FR4424"] = 2;
  GD::Clear();
  EXPECT_TRUE(LandForce::usedSupplyPoints().empty());
  LandForce::usedSupplyPoints()["FR4424"] = 2;
  GameData::ResetForTests();
  EXPECT_TRUE(LandForce::usedSupplyPoints().empty());
}

// The trace lends its map to the city-source hook: a pin must nest and give the game's map back,
// or a hook asked later would read a map the game no longer plays on.
TEST_F(SupplyTest, APinnedMapIsLentWhileItsPinLivesAndTheGamesMapIsBackAfter) {
  ASSERT_EQ(observed_map::Get(), GD::map().get());
  HexGrid other;
  {
    const observed_map::Pin outer(&other);
    EXPECT_EQ(observed_map::Get(), &other);
    {
      const observed_map::Pin inner(europe.get());
      EXPECT_EQ(observed_map::Get(), europe.get());
    }
    EXPECT_EQ(observed_map::Get(), &other);
  }
  EXPECT_EQ(observed_map::Get(), GD::map().get());
  French(kParis, 3);
  LandForce::GlobalSupplyCheck();
  EXPECT_EQ(observed_map::Get(), GD::map().get());
}

TEST_F(SupplyTest, AnArrivalSuppliesTheForcesAroundItAndThePropagationStopsWhenNobodyIsNew) {
  auto b = French(2511, 2);
  LandForce::GlobalSupplyCheck();
  ASSERT_TRUE(b->IsOutOfSupply(france->color()));
  auto a = French(4424, 2);
  a->previousHexNumber = 4424;
  a->SetHexNumber(2514);
  a->CheckSupplyAndPropagate();
  EXPECT_EQ(PathOf(*b), (std::vector<int>{kParis, 2514}));
  EXPECT_TRUE(test_support::LogContains("Supply check propagation, new suppied forces = 2"));
  EXPECT_FALSE(test_support::LogContains("Supply check propagation, new suppied forces = 1"));
}

TEST_F(SupplyTest, ACheckAroundAHexOrOfOneForceLeavesTheOthersAlone) {
  auto nearParis = French(2514, 2);
  auto far = French(4424, 2);
  LandForceGroup newly = LandForce::GlobalSupplyCheck(2515);
  ASSERT_EQ(newly.Count(), 1);
  EXPECT_EQ(newly[0], nearParis);
  EXPECT_EQ(PathOf(*far), std::vector<int>{-999});
  EXPECT_EQ(far->CheckSupply().Count(), 0);
  EXPECT_EQ(PathOf(*far), std::vector<int>{});
}

// Registered from the far end of the chain, each link fails in the first pass and is supplied
// only once the link nearer Paris has been, a pass later; a force beside an unsupplied one
// fails every pass.
TEST_F(SupplyTest, AChainRegisteredFromItsFarEndIsSuppliedLinkByLinkOverLaterPasses) {
  auto third = French(2211, 2);
  auto second = French(2511, 2);
  auto stranded = French(4424, 2);
  auto strandedBeside = French(4425, 2);
  auto first = French(2514, 2);
  LandForceGroup newly = LandForce::GlobalSupplyCheck();
  EXPECT_EQ(PathOf(*first), (std::vector<int>{kParis}));
  EXPECT_EQ(PathOf(*second), (std::vector<int>{kParis, 2514}));
  EXPECT_EQ(PathOf(*third), (std::vector<int>{kParis, 2514, 2511}));
  EXPECT_EQ(third->supplyOrder.at(NationType::FR), 2);
  EXPECT_EQ(PathOf(*stranded), std::vector<int>{});
  EXPECT_EQ(PathOf(*strandedBeside), std::vector<int>{});
  EXPECT_EQ(stranded->supplyOrder.at(NationType::FR), -1);
  EXPECT_EQ(newly.Count(), 3);
}

TEST(SupplySlotRanksTest, EachDrawIsAPermutationAndEveryOrderOfTheSlotsComesUp) {
  RandomSource::ForTests::Seed(7);
  std::set<std::array<int, 7>> seen;
  for (int draw = 0; draw < 100000; ++draw) {
    const std::array<int, 7> ranks = LandForce::DrawSupplySlotRanks();
    std::array<int, 7> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
    seen.insert(ranks);
  }
  RandomSource::ForTests::Reset();
  EXPECT_EQ(seen.size(), 5040u);
}

// The trace looks up an all-sea side out of the force's hex only where the memo's table says the
// hex has one; the table must follow sides laid between checks, far pairs included.
TEST_F(SupplyTest, AnAllSeaSideLaidBetweenChecksIsSeenFromBothItsHexes) {
  const int inland = 2514;
  const int far = 2914;
  {
    LandSearchMemo before;
    EXPECT_FALSE(before.AllSeaLinked(before.IndexOf(inland)));
    EXPECT_FALSE(before.AllSeaLinked(before.IndexOf(far)));
  }
  europe->AddHexConnection(inland, far, HexSideType::River);
  {
    LandSearchMemo river;
    EXPECT_FALSE(river.AllSeaLinked(river.IndexOf(inland)));
  }
  europe->AddHexConnection(inland, far, HexSideType::AllSea);
  LandSearchMemo after;
  EXPECT_TRUE(after.AllSeaLinked(after.IndexOf(inland)));
  EXPECT_TRUE(after.AllSeaLinked(after.IndexOf(far)));
  EXPECT_FALSE(after.AllSeaLinked(after.IndexOf(kParis)));
  // A hex without a cell is always looked up.
  EXPECT_TRUE(after.AllSeaLinked(-1));
}

// A memo asks the registry of each hex it meets until it has met a few dozen, then learns at once
// which hexes no force stands on: its answers match the registry's either way.
TEST_F(SupplyTest, TheMemoKnowsWhichHexesHoldForcesBeforeAndAfterItLearnsThemAll) {
  auto first = French(2514, 1);
  French(2511, 2);
  auto enemy = Austrian(2515, 1);
  enemy->inCity = true;
  LandSearchMemo memo;
  ASSERT_TRUE(memo.HoldsForces(2514));
  int holding = 0;
  for (int hex : europe->AllOnMapHexes()) {
    const bool registered = !GD::RegisteredForcesAtHex(hex).empty();
    EXPECT_EQ(memo.HoldsForces(hex), registered) << hex;
    holding += registered ? 1 : 0;
  }
  EXPECT_EQ(holding, 3);
  const LandSearchMemo::StandingForces standing = memo.StandingOn(2514, memo.IndexOf(2514));
  ASSERT_EQ(standing.end() - standing.begin(), 1);
  EXPECT_EQ(standing.begin()->force, first.get());
  EXPECT_EQ(standing.begin()->side, first->side());
  EXPECT_TRUE(standing.begin()->live);
  EXPECT_TRUE(memo.SideStandsOn(2515, memo.IndexOf(2515), enemy->side(), false));
  EXPECT_FALSE(memo.SideStandsOn(2515, memo.IndexOf(2515), enemy->side(), true));
  EXPECT_TRUE(memo.StandingOn(kParis, memo.IndexOf(kParis)).empty());
}

// A check of every force hands the memo what it read of each force as it walked them, and the memo
// reads the rest of the registry: the forces on each hex, their order and what is read of them are
// those a memo reading hex by hex finds, empty and besieged forces and two sides on a hex included.
TEST_F(SupplyTest, StandingForcesReadAtOnceAreThoseReadHexByHex) {
  auto inCity = French(2514, 1);
  inCity->inCity = true;
  French(2514, 2);
  auto besieger = Austrian(2514, 3);
  Place(2514, {});
  French(2511, 2);
  auto besieged = Austrian(4424, 1);
  besieged->inCity = true;
  besieged->siegeValue = 1;
  French(4424, 2);
  const std::vector<LandForcePtr> inPlay = GD::GetForces(false).Items();
  // The walk read every other force; the memo reads the others itself.
  LandSearchMemo byHex;
  std::vector<LandSearchMemo::StandingForce> read(inPlay.size());
  std::vector<int> hexes;
  for (std::size_t i = 0; i < inPlay.size(); ++i) {
    hexes.push_back(inPlay[i]->hexNumber());
    if (i % 2 == 0)
      for (const auto& standing : byHex.StandingOn(hexes[i], byHex.IndexOf(hexes[i])))
        if (standing.force == inPlay[i].get()) read[i] = standing;
  }
  LandSearchMemo atOnce;
  atOnce.KnowAllStanding(inPlay, read, hexes);
  LandSearchMemo fresh;
  auto rows = [](LandSearchMemo::StandingForces standing) {
    std::vector<std::string> rows;
    for (const auto& entry : standing)
      rows.push_back(std::to_string(entry.force->number) + " " + EnumName(entry.side) + " " +
                     std::to_string(entry.live) + std::to_string(entry.inCity) +
                     std::to_string(entry.besiegedPosition) + std::to_string(entry.besieged));
    return rows;
  };
  int holding = 0;
  for (int hex : europe->AllOnMapHexes()) {
    const int index = fresh.IndexOf(hex);
    ASSERT_EQ(atOnce.HoldsForces(hex, index), fresh.HoldsForces(hex, index)) << hex;
    EXPECT_EQ(rows(atOnce.StandingOn(hex, index)), rows(fresh.StandingOn(hex, index))) << hex;
    for (SideType side : {SideType::ProFrench, SideType::AntiFrench})
      for (bool outside : {false, true})
        EXPECT_EQ(atOnce.SideStandsOn(hex, index, side, outside), fresh.SideStandsOn(hex, index, side, outside)) << hex;
    holding += fresh.HoldsForces(hex, index) ? 1 : 0;
  }
  EXPECT_EQ(holding, 3);
  EXPECT_EQ(rows(atOnce.StandingOn(2514, atOnce.IndexOf(2514))).size(), 4u);
  const LandSearchMemo::StandingForces underSiege = atOnce.StandingOn(4424, atOnce.IndexOf(4424));
  ASSERT_EQ(underSiege.size(), 2u);
  EXPECT_EQ(underSiege[0].force, besieged.get());
  EXPECT_TRUE(underSiege[0].besieged);
  EXPECT_EQ(underSiege[1].force->side(),
            besieger->GetSide() == SideType::AntiFrench ? SideType::ProFrench : SideType::AntiFrench);
}

// A search that fails at once where no city and no supplied friend lies within the range's number
// of neighbours' steps relies on every land step entering the neighbour of its slot at a cost of at
// least 1, in every season.
TEST_F(SupplyTest, EveryLandStepEntersTheNeighbourOfItsSlotAndCostsAtLeastOne) {
  int steps = 0;
  for (bool frozen : {false, true})
    for (bool flood : {false, true}) {
      europe->PrepareLandSteps(frozen, flood);
      for (int index = 0; index < europe->hexCount(); ++index)
        for (const HexGrid::LandStep& step : europe->LandStepsOf(index)) {
          ASSERT_GE(step.costFrom, 1) << index;
          ASSERT_GE(step.slot, 0);
          ASSERT_LT(step.slot, 6);
          EXPECT_EQ(step.to, europe->NeighborIndices(index)[std::size_t(step.slot)]) << index;
          ++steps;
        }
    }
  EXPECT_GT(steps, 10000);
}

// On the small clear grid, rough ground on some neighbours of the leader's hex makes costs differ
// within one pass of the nearest-force search.
class NearestForcesGridTest : public forces_test::ForcesTest {};

TEST_F(NearestForcesGridTest, InOnePassCheaperForcesReplaceDearerOnesAndEqualOnesJoin) {
  grid->AddTerrain(TerrainType::Forest, std::vector<int>{605, 604});
  int rough = HexTerrain::LandMoveCost(706, 605);
  ASSERT_GT(rough, HexTerrain::LandMoveCost(507, 506));
  ASSERT_EQ(HexTerrain::LandMoveCost(705, 604), rough);
  auto leader = Place(505, {std::make_shared<Leader>(LeaderName::Ney)});
  auto dearFirst = Place(706, Units(LandUnitType::I, 1));
  auto cheap = Place(507, Units(LandUnitType::I, 1));
  auto cheapToo = Place(403, Units(LandUnitType::I, 1));
  auto dearLast = Place(705, Units(LandUnitType::I, 1));
  auto nearest = leader->NearestForces(false, true, true);
  EXPECT_EQ(nearest->Count(), 2);
  EXPECT_TRUE(nearest->Contains(cheap));
  EXPECT_TRUE(nearest->Contains(cheapToo));
  EXPECT_FALSE(nearest->Contains(dearFirst));
  EXPECT_FALSE(nearest->Contains(dearLast));
}

}  // namespace

TEST_F(SupplyTest, OnlyCountersWhoseSupplyChangedAreRedrawn) {
  auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
  SceneViews::SetLandForceDisplay(display);
  auto depot = French(2514, 2);
  auto chained = French(2511, 2);
  auto capital = French(kParis, 2);
  LandForce::GlobalSupplyCheck();
  display->synchronized.clear();
  LandForce::GlobalSupplyCheck();
  EXPECT_TRUE(display->synchronized.empty()) << "nothing changed";

  depot->SetHexNumber(2914);
  LandForce::GlobalSupplyCheck();
  ASSERT_TRUE(chained->IsOutOfSupply(france->color()));
  EXPECT_NE(std::find(display->synchronized.begin(), display->synchronized.end(), chained),
            display->synchronized.end());
  EXPECT_EQ(std::find(display->synchronized.begin(), display->synchronized.end(), capital),
            display->synchronized.end());
}
