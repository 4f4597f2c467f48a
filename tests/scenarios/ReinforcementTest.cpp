// Reinforcements: whether they may arrive or offer a choice, the filters, the splitting of removals,
// the base schedule and replacements, and their placement and removal on a small map.
#include <gtest/gtest.h>

#include "scenarios/ReinforcementFixture.h"
#include "state/GD.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace forces_test {
namespace {

using test_support::ScriptRolls;

// Takes reinforcements through their whole course: whether they may come, how a removal is split
// between map, force pool and player, how records are placed automatically, at random or by hand,
// and how replacements are paid for. The fixture's Arrival and Removal build the records; forces,
// pool and scenario flags are shared state and must be set before the call under test, as must
// scripted rolls. Results are then read from the returned report, from the record's own stacks,
// which the calls change in place, and from the map, where a removed unit may stay in its force,
// marked destroyed.
int Marked(const LandForce& force) {
  int marked = 0;
  for (const auto& unit : force.GetLandUnits()) marked += unit->isDestroyed() ? 1 : 0;
  return marked;
}

TEST_F(ReinforcementTest, MayArriveFollowsTheStacksTheMonthAndTheLocation) {
  grid->AddTerrain(TerrainType::City, 303);
  Place(304, Units(LandUnitType::I, 1, NationType::AU));  // enemy combat steps make 304 invalid
  struct Case {
    const char* name;
    std::shared_ptr<Reinforcement> reinforcement;
    bool mayArrive;
  };
  auto none = std::make_shared<Reinforcement>();
  // 304 is closed at present, but the record is for August, and hexes are tested for validity only
  // in the month in play.
  auto laterInvalid =
      Reinforcement::Schedule(1805, 8, {Group(Units(LandUnitType::I, 1))},
                              std::make_shared<MapLocationHexes>(std::vector<int>{304}), ReinforcementType::Scheduled);
  std::vector<Case> cases = {
      {"no stack at all", none, false},
      {"a removal without a place", Removal({Group(Units(LandUnitType::I, 1))}), true},
      {"another month, no valid hex now", laterInvalid, true},
      {"this month, no valid hex", Arrival({Group(Units(LandUnitType::I, 1))}, {304}), false},
      {"this month, a valid hex", Arrival({Group(Units(LandUnitType::I, 1))}, {303}), true},
  };
  // Made a removal so that the missing stack alone decides: as the second case shows, a removal
  // may come without any hex.
  none->type = ReinforcementType::Removal;
  for (const auto& c : cases) EXPECT_EQ(c.reinforcement->MayArrive(), c.mayArrive) << c.name;
}

TEST_F(ReinforcementTest, ValidReinforcementsDropForcePoolItemsAndKeepProductionOnes) {
  // The force pool item is dropped although 303 is a valid hex, and the production item below is
  // kept although it has no hex at all. Only the two scheduled records are judged by their places.
  auto pool = Arrival({Group(Units(LandUnitType::I, 1))}, {303}, ReinforcementType::ForcePool);
  auto production = Arrival({Group(Units(LandUnitType::I, 1))}, {}, ReinforcementType::Production);
  auto lost = Arrival({Group(Units(LandUnitType::I, 1))}, {});
  auto fine = Arrival({Group(Units(LandUnitType::I, 1))}, {303});
  std::vector<std::shared_ptr<Reinforcement>> list = {pool, production, lost, fine};

  auto valid = Reinforcement::ValidReinforcements(list);

  EXPECT_EQ(valid, (std::vector<std::shared_ptr<Reinforcement>>{production, fine}));
  // The filter returns a new list; the caller's list keeps its four entries.
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(ReinforcementTest, TwoStacksOfferAChoiceEvenAtOneHexAndOneStackOnlyThroughItsPlaces) {
  // Stacks are alternative compositions, of which one arrives, so two of them are a choice even
  // when the hex is fixed.
  EXPECT_TRUE(Arrival({Group(Units(LandUnitType::I, 1)), Group(Units(LandUnitType::C, 1))}, {303})->HasChoice());
  EXPECT_FALSE(Arrival({Group(Units(LandUnitType::I, 1))}, {303})->HasChoice());
  EXPECT_TRUE(Arrival({Group(Units(LandUnitType::I, 1))}, {303, 305})->HasChoice());
}

TEST_F(ReinforcementTest, ARemovalMarksItsRecordsDestroyedAndAClonesSharesTheLocation) {
  auto removal = Removal({Group(Units(LandUnitType::I, 2))});
  auto clone = removal->Clone();

  EXPECT_TRUE(removal->stacks[0]->First()->isDestroyed());
  // The location is one shared object, so a change to it would show in both records. Stacks and
  // units are copied, so splitting or placing one record leaves the other's units alone.
  EXPECT_EQ(clone->locations, removal->locations);
  EXPECT_NE(clone->stacks[0], removal->stacks[0]);
  EXPECT_NE(clone->stacks[0]->First(), removal->stacks[0]->First());
  EXPECT_EQ(clone->side, SideType::ProFrench);
}

TEST_F(ReinforcementTest, SplittingARemovalWithSurplusOnTheMapLeavesTheWholeChoiceToThePlayer) {
  Place(303, Units(LandUnitType::I, 3));
  auto removal = Removal({Group(Units(LandUnitType::I, 2))});

  auto part = removal->SplitRemovalReinforcement();

  // Three infantry stand on the map and two are asked for, so which two is open. The returned part
  // carries the whole demand of 2, and the removal keeps its stack, emptied but not erased.
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->stacks.size(), 1u);
  EXPECT_EQ(part->stacks[0]->Count(), 2);
  EXPECT_EQ(removal->stacks[0]->Count(), 0);
}

TEST_F(ReinforcementTest, SplittingARemovalShortOnTheMapListsTheMapUnitAndTakesTheRestFromThePool) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 4);
  auto standing = Place(303, Units(LandUnitType::I, 1));
  auto removal = Removal({Group(Units(LandUnitType::I, 2))});

  auto part = removal->SplitRemovalReinforcement();

  ASSERT_EQ(removal->stacks[0]->Count(), 1);
  // The record now holds the very unit on the map, not a like one, so that destroying it acts on
  // the standing force.
  EXPECT_EQ(removal->stacks[0]->First(), standing->GetLandUnits()[0]);
  // Two asked for less one on the map leaves one for the pool to give: 4 - 1 = 3.
  EXPECT_EQ(InPool(LandUnitType::I), 3);
  // One force holds French combat steps: one placeholder of France's colour.
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->stacks[0]->Count(), 1);
  auto placeholder = part->stacks[0]->First();
  EXPECT_EQ(placeholder->type(), LandUnitType::None);
  EXPECT_EQ(placeholder->owningNationType, NationType::FR);
  EXPECT_TRUE(placeholder->isDestroyed());
}

TEST_F(ReinforcementTest, ARemovalOfALeaderOffTheMapTakesNothingInHisPlaceAndOneOnTheMapGoesAsBefore) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 2);
  auto massena = std::make_shared<Leader>(LeaderName::Massena);
  auto army = Place(303, Join({massena}, Units(LandUnitType::I, 2)));
  // Ney is wounded, so no counter of him stands anywhere on the map.
  GD::InjureLeader(LeaderName::Ney, 2);
  auto removal =
      Removal({Group({std::make_shared<Leader>(LeaderName::Ney), std::make_shared<Leader>(LeaderName::Massena)})});

  // A null part means nothing is left for the player to choose. Ney is dropped without a
  // placeholder, and the record's Massena becomes the one on the map.
  EXPECT_EQ(removal->SplitRemovalReinforcement(), nullptr);
  ASSERT_EQ(removal->stacks[0]->Count(), 1);
  EXPECT_EQ(removal->stacks[0]->First(), massena);
  EXPECT_EQ(InPool(LandUnitType::I), 2);

  // Works on the stack that the split has already cut down to Massena. He alone is marked in an
  // army of three, the pool keeps its 2 infantry, and Ney stays in the injured table.
  EXPECT_EQ(removal->PlaceAutomaticallyOnMap(), nullptr);
  EXPECT_TRUE(massena->isDestroyed());
  EXPECT_EQ(Marked(*army), 1);
  EXPECT_EQ(InPool(LandUnitType::I), 2);
  EXPECT_EQ(GD::InjuredLeaders().size(), 1u);
}

// The war's leader is like any Russian leader of his printed leadership 2; the map holds one of 0.
TEST_F(ReinforcementTest, AForeignWarAskingALeaderLikeNoneOnTheMapTakesNoUnitInHisPlace) {
  reinf->forcePool = true;
  auto infantry = LandUnit::BuildLandUnit(NationType::RU, LandUnitType::I);
  Place(1110, {std::make_shared<Leader>(LeaderName::Lambda_RU_A), infantry});
  auto war = Reinforcement::Schedule(1805, 6,
                                     {Group({std::make_shared<Leader>(LeaderName::ForeignWar_RU),
                                             LandUnit::BuildLandUnit(NationType::RU, LandUnitType::I)})},
                                     std::make_shared<MapLocationRemoval>(), ReinforcementType::ForeignWar);

  // Leader and infantry were asked for. The infantry is matched with the one in 1110; the leader
  // finds no match and leaves neither a placeholder nor a claim on another unit.
  EXPECT_EQ(war->SplitRemovalReinforcement(), nullptr);
  ASSERT_EQ(war->stacks[0]->Count(), 1);
  EXPECT_EQ(war->stacks[0]->First(), infantry);
}

TEST_F(ReinforcementTest, ANavalRemovalOfShipsWithNoLikeShipOnTheMapIsDroppedFromBothParts) {
  auto ship = NavalUnit::BuildNavalUnit(NavalUnitType::S);
  ship->SetNationType(NationType::FR);
  auto removal = Reinforcement::Schedule(1805, 6, {std::make_shared<NavalUnitGroup>(ship)},
                                         std::make_shared<MapLocationRemoval>(), ReinforcementType::Removal);

  EXPECT_EQ(removal->SplitRemovalNavalReinforcement(), nullptr);
  // The naval stack stays in the list with no ships in it, so callers must expect empty stacks
  // after a split.
  ASSERT_EQ(removal->navalStacks.size(), 1u);
  EXPECT_EQ(removal->navalStacks[0]->Count(), 0);
  EXPECT_TRUE(ship->isDestroyed());
}

TEST_F(ReinforcementTest, UnnamedLeadersBeyondTheNationsPoolAreDroppedCountingFromTheLastReinforcement) {
  // Russia has three unnamed leaders; one stands on the map.
  Place(1110,
        {std::make_shared<Leader>(LeaderName::Lambda_RU_A), LandUnit::BuildLandUnit(NationType::RU, LandUnitType::I)});
  auto early = Arrival({Group({std::make_shared<Leader>(LeaderName::Lambda_RU_B)})}, {303});
  auto late = Arrival(
      {Group({std::make_shared<Leader>(LeaderName::Lambda_RU_B), std::make_shared<Leader>(LeaderName::Lambda_RU_C)})},
      {303});

  Scenario::CleanReinforcementForUnavailabaleLambdaLeaders({early, late}, nullptr);

  // Three leaders less the one on the map leaves two. The later record is served first and uses
  // both, so the earlier one gets none and its stack ends empty.
  EXPECT_EQ(late->stacks[0]->Count(), 2);
  EXPECT_EQ(early->stacks[0]->Count(), 0);
}

TEST_F(ReinforcementTest, AnUnnamedLeaderAlreadyInPlayComesAsAFreeCounterOfHisLeadershipLeftToNoOtherRecord) {
  using N = LeaderName;
  auto leader = [](LeaderName name) -> LandUnitPtr { return std::make_shared<Leader>(name); };
  // In play: A and C (leadership 1) and F (0) on the map, B (1) a prisoner.
  Place(1110, Join({leader(N::Lambda_FR_A), leader(N::Lambda_FR_C)}, Units(LandUnitType::I, 1)));
  Place(505, Join({leader(N::Lambda_FR_F)}, Units(LandUnitType::I, 1)));
  GD::CaptureLandUnit(leader(N::Lambda_FR_B));
  // Walked from the last: D is free and kept; both alternatives naming C take E, the last free
  // counter of leadership 1; F takes G; the earlier D, now taken, takes H, as G is spoken for.
  auto firstD = Arrival({Group({leader(N::Lambda_FR_D)})}, {303});
  auto f = Arrival({Group({leader(N::Lambda_FR_F)})}, {303});
  auto c = Arrival({Group({leader(N::Lambda_FR_C)}), Group({leader(N::Lambda_FR_C)})}, {303});
  auto lastD = Arrival({Group({leader(N::Lambda_FR_D)})}, {303});

  Scenario::CleanReinforcementForUnavailabaleLambdaLeaders({firstD, f, c, lastD}, nullptr);

  // Gives None unless the stack holds exactly one unit, so a dropped leader shows as a wrong name
  // instead of a read from an empty stack. The cast holds because these stacks contain only
  // leaders.
  auto name = [](const std::shared_ptr<Reinforcement>& r, std::size_t stack) {
    return r->stacks[stack]->Count() == 1 ? std::static_pointer_cast<Leader>(r->stacks[stack]->First())->leaderName
                                          : N::None;
  };
  EXPECT_EQ(name(lastD, 0), N::Lambda_FR_D);
  EXPECT_EQ(name(c, 0), N::Lambda_FR_E);
  // Both stacks may name E because only one of the two alternatives will ever arrive.
  EXPECT_EQ(name(c, 1), N::Lambda_FR_E);
  EXPECT_EQ(name(f, 0), N::Lambda_FR_G);
  EXPECT_EQ(name(firstD, 0), N::Lambda_FR_H);
}

TEST_F(ReinforcementTest, ReplacementsAreProjectedFromThePoolMonthByMonth) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 5);
  sequence->segmentNumber = 1560;  // the side's movement is still to come
  auto location = std::make_shared<MapLocationHexes>(std::vector<int>{303});
  struct Case {
    YearMonth month;
    ReinforcementType type;
    int units;
  };
  // With 5 in the pool and 2 wanted each month, June and July take 2 each and August the last 1.
  // For September nothing is left, so the full 2 come back as merely potential.
  std::vector<Case> cases = {{{1805, 6}, ReinforcementType::Replacement, 2},
                             {{1805, 7}, ReinforcementType::Replacement, 2},
                             {{1805, 8}, ReinforcementType::Replacement, 1},
                             {{1805, 9}, ReinforcementType::PotentialReplacement, 2}};
  for (const auto& c : cases) {
    auto made = reinf->ScheduleReplacement(SideType::ProFrench, c.month, NationType::FR, LandUnitType::I, 2, location);
    EXPECT_EQ(made->type, c.type) << c.month.month;
    EXPECT_EQ(made->stacks[0]->Count(), c.units) << c.month.month;
  }
  // Forced to the present, every month looks like this one.
  auto forced =
      reinf->ScheduleReplacement(SideType::ProFrench, {1805, 9}, NationType::FR, LandUnitType::I, 2, location, 0);
  // Reckoned from today's pool of 5, without the earlier months' shares taken off, September gets
  // its 2 as a real replacement.
  EXPECT_EQ(forced->type, ReinforcementType::Replacement);
  EXPECT_EQ(forced->stacks[0]->Count(), 2);
}

TEST_F(ReinforcementTest, OnceTheSideHasMovedNextMonthsReplacementIsWhole) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 3);
  // Only the two segments set here remain, so the segment number alone tells whether the side's
  // movement at 1570 is still ahead (1560) or over (1600).
  sequence->segments.clear();
  auto movement = std::make_shared<MovementSegment>(SideType::ProFrench);
  sequence->segments[1570] = movement;
  sequence->segments[1600] = std::make_shared<RemovalSegment>(SideType::ProFrench);
  auto location = std::make_shared<MapLocationHexes>(std::vector<int>{303});

  sequence->segmentNumber = 1560;
  auto before =
      reinf->ScheduleReplacement(SideType::ProFrench, {1805, 7}, NationType::FR, LandUnitType::I, 2, location);
  sequence->segmentNumber = 1600;
  auto after = reinf->ScheduleReplacement(SideType::ProFrench, {1805, 7}, NationType::FR, LandUnitType::I, 2, location);

  // The pool stays at 3 throughout. Before the movement June's 2 are still set aside, which leaves
  // 1 for July; afterwards they are no longer deducted and July gets its full 2.
  EXPECT_EQ(before->stacks[0]->Count(), 1);
  EXPECT_EQ(after->stacks[0]->Count(), 2);
}

TEST_F(ReinforcementTest, AnInjuredLeaderReturnsInHisMonthToASuppliedForceOfHisColour) {
  GD::InjureLeader(LeaderName::Ney, 2);
  auto supplied = Place(505, Units(LandUnitType::I, 2));
  supplied->SetSupplyPath({505}, NationType::FR);
  Place(707, Units(LandUnitType::I, 2, NationType::AU))->SetSupplyPath({707}, NationType::AU);

  // Injured in June for 2 months, Ney is due in August; July must not offer him yet.
  EXPECT_TRUE(reinf->TurnReinforcement({1805, 7}).empty());
  auto list = reinf->TurnReinforcement({1805, 8});

  ASSERT_EQ(list.size(), 1u);
  auto returning = list[0];
  EXPECT_EQ(returning->type, ReinforcementType::Scheduled);
  ASSERT_NE(std::dynamic_pointer_cast<MapLocationColor>(returning->locations), nullptr);
  // The Austrian force in 707 is supplied too, but its colour is not Ney's, so it is no place for
  // him.
  EXPECT_EQ(returning->locations->Hexes(SideType::ProFrench, {1805, 8}), std::vector<int>{505});
}

TEST_F(ReinforcementTest, AOneStackArrivalWithOneValidHexArrivesWholeAsTheLowestFreeForce) {
  auto first = Place(303, Units(LandUnitType::I, 1));
  auto second = Place(304, Units(LandUnitType::I, 1));
  // Frees a number below that of the second force, so that taking the lowest free number differs
  // from simply counting on.
  GD::RemoveForceFromPlay(first);
  // Read before the placement, which uses this number up.
  int expected = GD::DetermineFirstFreeForceNumber();
  auto arrival = Arrival({Group(Units(LandUnitType::C, 3))}, {505});

  auto placed = arrival->PlaceAutomaticallyOnMap();

  ASSERT_NE(placed, nullptr);
  auto force = GD::GetForce(expected);
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(force->hexNumber(), 505);
  // All three cavalry form a single force here, unlike random placement, which makes one force per
  // unit.
  EXPECT_EQ(force->Count(), 3);
}

TEST_F(ReinforcementTest, AReinforcementWithAChoiceIsLeftAloneByAutomaticPlacement) {
  auto arrival = Arrival({Group(Units(LandUnitType::C, 1))}, {505, 506});
  // Two valid hexes are a choice even for a single stack: null is returned and nothing reaches the
  // map.
  EXPECT_EQ(arrival->PlaceAutomaticallyOnMap(), nullptr);
  EXPECT_EQ(OnMap(LandUnitType::C), 0);
}

// A returning leader whose place is gone stays injured and is offered again next month.
TEST_F(ReinforcementTest, AReturningLeaderWithoutAPlaceStaysInTheInjuredTable) {
  // A delay of 0 makes him due at once, and with no supplied French force on the map his location
  // offers no hex.
  GD::InjureLeader(LeaderName::Ney, 0);
  auto list = reinf->TurnReinforcement(Now());
  ASSERT_EQ(list.size(), 1u);

  EXPECT_EQ(list[0]->PlaceAutomaticallyOnMap(), nullptr);

  EXPECT_EQ(GD::InjuredLeaders().size(), 1u);
  EXPECT_EQ(reinf->TurnReinforcement(Now()).size(), 1u);
}

TEST_F(ReinforcementTest, ARemovalShortOnTheMapTakesTheMapUnitThePoolUnitsAndOnePlaceholderPerForce) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 5);
  Place(303, Units(LandUnitType::I, 1));
  Place(505, Units(LandUnitType::C, 1));
  auto removal = Removal({Group(Units(LandUnitType::I, 3))});

  auto report = removal->PlaceAutomaticallyOnMap();

  EXPECT_EQ(OnMap(LandUnitType::I), 0);
  // Three are asked for: the map gives 1 and the pool the other 2, so 5 - 2 = 3 stay in the pool.
  EXPECT_EQ(InPool(LandUnitType::I), 3);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->stacks[0]->Count(), 1);
  EXPECT_EQ(report->stacks[0]->First()->type(), LandUnitType::None);
}

TEST_F(ReinforcementTest, ARemovalWithSurplusInOneForceTakesExactlyItsCountFromThatForce) {
  reinf->forcePool = true;
  auto force = Place(303, Units(LandUnitType::C, 5));

  Removal({Group(Units(LandUnitType::C, 2))})->PlaceAutomaticallyOnMap();

  // With all five in one force there is nothing to choose between, so the two leave the force at
  // once: 5 - 2 = 3.
  EXPECT_EQ(force->Count(), 3);
}

TEST_F(ReinforcementTest, ARemovalWithSurplusOverTwoForcesDestroysTwoLikeUnitsAtRandom) {
  reinf->forcePool = true;
  auto one = Place(303, Units(LandUnitType::C, 3));
  auto other = Place(305, Units(LandUnitType::C, 2));
  ScriptRolls({1, 1});

  Removal({Group(Units(LandUnitType::C, 2))})->PlaceAutomaticallyOnMap();

  // The sums over both forces hold whichever two of the five cavalry the rolls pick. The marked
  // ones are still counted by their forces, hence 5 below.
  EXPECT_EQ(Marked(*one) + Marked(*other), 2);
  EXPECT_EQ(one->Count() + other->Count(), 5);
}

// Partisan hexes must be empty, so a stack of two can use up a location of one hex.
TEST_F(ReinforcementTest, AUnitLeftWithoutAHexAtRandomIsNotPlacedAndTheRestOfTheStackArrives) {
  grid->AddTerrain(TerrainType::Forest, 404);
  auto partisans =
      Reinforcement::Schedule(1805, 6, {Group(Units(LandUnitType::P, 2))},
                              std::make_shared<MapLocationPartisan>(NationType::FR), ReinforcementType::Replacement);

  auto placed = partisans->PlaceAtRandomOnMap();

  ASSERT_NE(placed, nullptr);
  // The first partisan fills 404, the only hex on offer, and so closes it to the second. The
  // report counts just the one that landed.
  EXPECT_EQ(placed->placedLand->Count(), 1);
  EXPECT_EQ(LandForce::ForcesInHex(404).Count(), 1);
  // A unit that found no place must not leave a force behind in hex 0.
  EXPECT_EQ(LandForce::ForcesInHex(0).Count(), 0);
  EXPECT_EQ(OnMap(LandUnitType::P), 1);
}

TEST_F(ReinforcementTest, AStackPlacedAtRandomMakesOneForcePerUnitAndTellsTheScenario) {
  auto arrival = Arrival({Group(Units(LandUnitType::I, 2)), Group(Units(LandUnitType::C, 3))}, {303, 505});
  // The first roll picks the second stack, the three cavalry; the other three rolls give each of
  // them a hex.
  ScriptRolls({2, 1, 2, 1});

  auto placed = arrival->PlaceAtRandomOnMap();

  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->placedLand->Count(), 3);
  EXPECT_EQ(OnMap(LandUnitType::C), 3);
  EXPECT_EQ(LandForce::ForcesInHex(303).Count() + LandForce::ForcesInHex(505).Count(), 3);
  // The scenario hears of each force separately, so three arrivals and not one for the stack.
  EXPECT_EQ(reinf->arrivals.size(), 3u);
}

TEST_F(ReinforcementTest, PlaceOnMapAtAnswersMinusOneZeroOrTheUnitsLeft) {
  auto infantry = Group(Units(LandUnitType::I, 2));
  auto cavalry = Group(Units(LandUnitType::C, 1));
  auto arrival = Arrival({infantry, cavalry}, {303, 505});
  std::vector<std::shared_ptr<LandUnitGroup>> land;
  std::vector<std::shared_ptr<NavalUnitGroup>> naval;

  EXPECT_EQ(arrival->PlaceOnMapAt(303, land, naval), -1);  // nothing picked

  bar->land = {Group({infantry->First()})};
  // The answer 1 is the infantryman still waiting, not a count of units placed.
  EXPECT_EQ(arrival->PlaceOnMapAt(303, land, naval), 1);
  // The other composition is no longer offered.
  EXPECT_EQ(arrival->stacks.size(), 1u);

  // infantry is the record's own stack, from which the first unit has been taken, so Item(0) is
  // now the remaining one.
  bar->land = {Group({infantry->Item(0)})};
  EXPECT_EQ(arrival->PlaceOnMapAt(505, land, naval), 0);
  // The lists passed in gather the groups placed over both calls; a call adds to them and doesn't
  // clear them.
  EXPECT_EQ(land.size(), 2u);
  EXPECT_EQ(OnMap(LandUnitType::I), 2);
  EXPECT_EQ(grid->ReplacementsPerHex(303), 1);
}

TEST_F(ReinforcementTest, PlaceOnMapAtRefusesAReplacementAboveTheHexCapAndAcceptsOtherKinds) {
  grid->SetReplacementAtHex(303, 1);
  auto replacement = Arrival({Group(Units(LandUnitType::I, 2))}, {303}, ReinforcementType::Replacement);
  auto scheduled = Arrival({Group(Units(LandUnitType::I, 2))}, {303});
  std::vector<std::shared_ptr<LandUnitGroup>> land;
  std::vector<std::shared_ptr<NavalUnitGroup>> naval;
  bar->sp = 2;

  bar->land = {replacement->stacks[0]};
  // 303 holds 1 already, and 2 more would make 3. The refusal is the same -1 as for an empty pick,
  // and the record keeps its stack.
  EXPECT_EQ(replacement->PlaceOnMapAt(303, land, naval), -1);
  bar->land = {scheduled->stacks[0]};
  EXPECT_EQ(scheduled->PlaceOnMapAt(303, land, naval), 0);
  // The cap does not stop a scheduled arrival, but its strength is still added to the hex: 1 + 2 =
  // 3. Later replacements there meet the higher count.
  EXPECT_EQ(grid->ReplacementsPerHex(303), 3);
}

// A counter from outside the reinforcement must not empty its stacks.
TEST_F(ReinforcementTest, PlaceOnMapAtIgnoresCountersFoundInNoStack) {
  auto arrival = Arrival({Group(Units(LandUnitType::I, 2))}, {303});
  std::vector<std::shared_ptr<LandUnitGroup>> land;
  std::vector<std::shared_ptr<NavalUnitGroup>> naval;

  bar->land = {Group(Units(LandUnitType::C, 1))};
  // No stack contains the cavalry, so the call counts as nothing picked and the stack of 2 is
  // untouched.
  EXPECT_EQ(arrival->PlaceOnMapAt(303, land, naval), -1);
  ASSERT_EQ(arrival->stacks.size(), 1u);
  EXPECT_EQ(arrival->stacks[0]->Count(), 2);

  bar->land = {Group(Units(LandUnitType::C, 1)), Group({arrival->stacks[0]->First()})};
  // A mixed pick is not refused as a whole: the known infantryman is placed, the foreign cavalry
  // is passed over, and 1 unit remains.
  EXPECT_EQ(arrival->PlaceOnMapAt(303, land, naval), 1);
  EXPECT_EQ(OnMap(LandUnitType::C), 0);
}

TEST_F(ReinforcementTest, AnArrivingCavalryTakesThePlaceOfOneOfTheTokensInItsHex) {
  auto tokens = Place(303, Units(LandUnitType::CT, 2));
  auto cavalry = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C);
  cavalry->replacingToken = true;
  cavalry->replacingTokenType = LandUnitType::CT;
  ScriptRolls({2});

  // Two tokens stand in the hex, and a die settles which one goes. The cavalry itself need not be
  // on the map for this call.
  Reinforcement::RemoveTokenFromMap(303, *Group({cavalry}));

  EXPECT_EQ(tokens->Count(), 1);
  EXPECT_FALSE(cavalry->replacingToken);

  auto elsewhere = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C);
  elsewhere->replacingToken = true;
  elsewhere->replacingTokenType = LandUnitType::CT;
  Reinforcement::RemoveTokenFromMap(505, *Group({elsewhere}));
  EXPECT_EQ(tokens->Count(), 1);
  // The flag is cleared even though 505 holds no token, so a second call for this unit would not
  // take one from another hex.
  EXPECT_FALSE(elsewhere->replacingToken);
}

TEST_F(ReinforcementTest, ReplacementsAreConsumedFromThePoolOrFromTheLosses) {
  FillPool(LandUnitType::I, 3);
  GD::AddLandLoss(NationType::FR, LandUnitType::I, 3);
  // Additions to losses and pool are gathered first and take effect with this call; FillPool makes
  // the same call for its own units.
  GD::ApplyTempLossAndForcePool();
  auto replacement = Arrival({Group(Units(LandUnitType::I, 2))}, {303}, ReinforcementType::Replacement);

  // The scenario uses no force pool yet, so the 2 infantry are paid for from the losses, 3 - 2 =
  // 1, and the pool keeps its 3.
  replacement->ConsumeReplacements();
  EXPECT_EQ(GD::GetLandLosses(NationType::FR, LandUnitType::I), 1);
  EXPECT_EQ(InPool(LandUnitType::I), 3);

  reinf->forcePool = true;
  // The same record can be charged again because consuming leaves its stacks alone. This time the
  // pool pays: 3 - 2 = 1.
  replacement->ConsumeReplacements();
  EXPECT_EQ(InPool(LandUnitType::I), 1);
}

}  // namespace
}  // namespace forces_test
