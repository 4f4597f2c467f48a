// Fleet losses and regrouping: the loss pre-selection, attrition, attack and withdrawal, merging, picking up, detaching
// and splitting.
#include <gtest/gtest.h>

#include "forces/NavalFixture.h"
#include "infra/ListExtensions.h"
#include "operations/LossRulesEntity.h"
#include "units/NavalUnitGroup.h"

namespace naval_test {
namespace {

using D = NavalUnitDamageStatus;
using R = GameEntityRulesType;

// Fixture for losses and regrouping. The tests set the rows of a loss result with SetRows, let a
// fleet choose its losses, then compare the marks on the ships with those rows.
class NavalLossesTest : public NavalTest {
 protected:
  // Counts ships whose damage differs from what they had before the casualties. Older damage does
  // not count, so 0 means that a search left no trace.
  static int Changed(const NavalForce& fleet) {
    int n = 0;
    for (const auto& unit : fleet.GetNavalUnits())
      if (unit->damageStatus != unit->damageStatusBeforeCasualty) ++n;
    return n;
  }

  // 96 ships of six nations and colours, whole and damaged squadrons and transports.
  static std::shared_ptr<NavalForce> LargeMixedFleet() {
    auto fleet = FleetAtSea(N::FR, S::NorthSea, 0);
    // Six nations, two types and two states with 8 ships each make 6 x 2 x 2 x 8 = 192 ships in 24
    // stacks.
    const N nations[] = {N::FR, N::EN, N::SP, N::RU, N::Sw, N::Da};
    float shade = 0;
    for (N nation : nations) {
      GD::GetNation(nation)->counterBackgroundColor = {shade, 0.5f, 0.5f, 1};
      shade += 0.1f;
      for (T type : {T::S, T::T})
        for (bool damaged : {false, true})
          for (int i = 0; i < 8; ++i) {
            auto ship = NavalUnit::BuildNavalUnit(nation, type);
            if (damaged) ship->Damage();
            // The reset must follow the damage: it turns the present state into the one before
            // casualties. Without it the 96 damaged ships would already count as changed before
            // any loss is chosen.
            ship->ResetCasuatyStatus();
            fleet->AddNavalUnit(ship);
          }
    }
    return fleet;
  }

  // A French port on the North Sea coast at 503.
  void AddCalais() {
    grid->AddTerrain({TerrainType::City, TerrainType::Port}, 503);
    grid->AddNameOnMap(503, "Calais");
    grid->ports.push_back(std::make_shared<Port>("Calais", 3, 3));
  }

  // One French and one English squadron must lose one sunk and one damaged: a single
  // combination, whose one trial shuffle decides which ship sinks. The seed is chosen so that the
  // trial's shuffle draws `trialDraw` and a second shuffle would swap the two ships.
  void ExpectTheValidatedArrangement(int trialDraw) {
    std::uint64_t seed = 1;
    // The loop has no bound and ends at the first seed that yields the wanted pair. Each draw has
    // two outcomes, so about one seed in four will do.
    for (;; ++seed) {
      test_support::SeedRandom(seed);
      int first = ListExtensions::RngRange(0, 2);
      // The second draw stands for a shuffle that should not happen. If the marks were applied
      // after shuffling again, this 0 would swap the ships and the checks below would fail.
      int second = ListExtensions::RngRange(0, 2);
      if (first == trialDraw && second == 0) break;
    }
    auto fleet = Fleet(N::FR, kBrest, 1);
    auto french = (*fleet)[0];
    auto english = NavalUnit::BuildNavalUnit(N::EN, T::S);
    fleet->AddNavalUnit(english);
    auto event = SetRows({Row(R::NavalLoss, 1)});
    // Seeding again must come right before the search, since the trials above used up draws. Any
    // random draw added in between would shift the shuffle away from the one that was picked.
    test_support::SeedRandom(seed);
    ASSERT_TRUE(fleet->PreComputeLosses(1, 1, 0));
    // The candidates stand in loss order, French first; a draw of 0 swaps them.
    const bool frenchSunk = trialDraw == 1;
    EXPECT_EQ(french->damageStatus, frenchSunk ? D::Sunk : D::Damaged);
    EXPECT_EQ(english->damageStatus, frenchSunk ? D::Damaged : D::Sunk);
    for (const auto& row : *event->rules()) EXPECT_TRUE(LossRulesEntity::Validate(*row, nullptr));
  }
};

TEST_F(NavalLossesTest, ThreeShipsCannotLoseFour) {
  auto fleet = Fleet(N::FR, kBrest, 2, 1);
  SetRows({Row(R::NavalLoss, 2)});
  // Two sunk, one damaged and one captured need four ships, but two squadrons and a transport are
  // three. The request is refused as a whole and nothing is marked, not even in part.
  EXPECT_FALSE(fleet->PreComputeLosses(2, 1, 1));
  EXPECT_EQ(Changed(*fleet), 0);
  EXPECT_TRUE(fleet->UnitsToCapture().empty());
  // With the rows cleared even a single loss is refused, although there are ships enough to take
  // it.
  GE::GetOrCreate<LossGameEvent>()->Clear();
  EXPECT_FALSE(fleet->PreComputeLosses(1, 0, 0)) << "no rule to satisfy";
}

// A draw of 1 leaves the pair in order and a draw of 0 swaps it. Both are run because an
// arrangement that ignored the draw would still pass one of them.
TEST_F(NavalLossesTest, TheMarksAppliedAreTheTrialKeptInItsOrder) { ExpectTheValidatedArrangement(1); }

TEST_F(NavalLossesTest, TheMarksAppliedAreTheTrialKeptInItsSwappedOrder) { ExpectTheValidatedArrangement(0); }

TEST_F(NavalLossesTest, TheCheapestValidShipsAreSunkAndTrialsLeaveNoTrace) {
  auto fleet = Fleet(N::FR, kBrest, 2);
  auto english = NavalUnit::BuildNavalUnit(N::EN, T::S);
  fleet->AddNavalUnit(english);
  SetRows({Row(R::NavalLoss, 1)});
  test_support::SeedRandom(7);
  ASSERT_TRUE(fleet->PreComputeLosses(1, 0, 0));
  // Either French squadron may be the one that sinks, so only the English one is named. The two
  // counts after it show that no rejected trial left a mark behind.
  EXPECT_EQ(english->damageStatus, D::None);
  EXPECT_EQ(CountStatus(*fleet, D::Sunk), 1);
  EXPECT_EQ(CountStatus(*fleet, D::None), 2);
  EXPECT_EQ(GE::GetOrCreate<LossGameEvent>()->lossToTake, 1);
}

// A proposal may still be changed: the ship to be captured stays put until the losses are confirmed.
TEST_F(NavalLossesTest, CapturesAreOnlyMarkedUntilConfirmed) {
  auto fleet = Fleet(N::FR, kBrest, 1);
  auto ship = (*fleet)[0];
  // A row with the value 0 is still needed, because a search without any row is refused.
  SetRows({Row(R::NavalLoss, 0)});
  ASSERT_TRUE(fleet->PreComputeLosses(0, 0, 1));
  EXPECT_EQ(fleet->UnitsToCapture(), (std::vector<NavalUnitPtr>{ship}));
  EXPECT_TRUE(fleet->navalUnits()->Contains(ship));
  EXPECT_EQ(ship->nationType(), N::FR);
  // Confirming removes the ship from the fleet, hands it to the enemy nation and empties the list
  // of captures, so nothing is left to be confirmed twice.
  fleet->ConfirmCaptures();
  EXPECT_FALSE(fleet->navalUnits()->Contains(ship));
  EXPECT_EQ(ship->nationType(), N::EN);
  EXPECT_TRUE(fleet->UnitsToCapture().empty());
}

// The ships to be taken are others than those sunk or damaged, and the rows of the result hold once
// the arrangement is marked.
TEST_F(NavalLossesTest, CapturesArePreSelectedBesideSinkingOrDamage) {
  struct Case {
    const char* what;
    int sunk, damaged, captured;
  };
  const Case cases[] = {
      {"captures with damage and no sinking", 0, 1, 1},
      {"captures beside sinking", 1, 0, 2},
      {"captures alone", 0, 0, 2},
  };
  for (const Case& c : cases) {
    // Four ships leave some untouched in every case: one sunk and two captured, for example, spare
    // one.
    auto fleet = Fleet(N::FR, kBrest, 4);
    std::vector<GameEntityRulesData> rows{Row(R::NavalCapture, c.captured)};
    // Rows are added only for losses asked for; the capture row is always there, so the search has
    // a rule to meet.
    if (c.sunk > 0) rows.push_back(Row(R::NavalLoss, c.sunk));
    if (c.damaged > 0) rows.push_back(Row(R::NavalDamage, c.damaged));
    auto event = SetRows(rows);
    ASSERT_TRUE(fleet->PreComputeLosses(c.sunk, c.damaged, c.captured)) << c.what;
    const auto& marked = fleet->UnitsToCapture();
    ASSERT_EQ(int(marked.size()), c.captured) << c.what;
    // A ship to be captured carries no damage mark, so the counts that follow concern the other
    // ships only.
    for (const auto& ship : marked) EXPECT_EQ(ship->damageStatus, D::None) << c.what;
    EXPECT_EQ(CountStatus(*fleet, D::Sunk), c.sunk) << c.what;
    EXPECT_EQ(CountStatus(*fleet, D::Damaged), c.damaged) << c.what;
    for (const auto& row : *event->rules()) EXPECT_TRUE(LossRulesEntity::Validate(*row, nullptr)) << c.what;
    // The fleet has to go before the next case, or its marked ships would still lie in the same
    // port.
    GD::RemoveNavalForceFromPlay(fleet);
  }
}

// 192 ships in 24 loss stacks: the search stops at the first valid arrangement of the cheapest.
TEST_F(NavalLossesTest, TheSearchIsBoundedOnALargeFleet) {
  auto fleet = LargeMixedFleet();
  SetRows({Row(R::NavalDamage, 8)});
  ASSERT_TRUE(fleet->PreComputeLosses(0, 8, 0));
  // Exactly 8 also shows that the marks of rejected trials were taken back, since leftovers would
  // raise the count.
  EXPECT_EQ(Changed(*fleet), 8);
}

// Rows no arrangement can meet (nine damaged ships out of a damage of eight) must not keep the
// search busy through billions of arrangements.
TEST_F(NavalLossesTest, ASearchWithoutAnyValidArrangementGivesUpAndLeavesNoMark) {
  auto fleet = LargeMixedFleet();
  // The row asks for 9 damaged ships while the call hands out 8, so each trial fails and only the
  // limit on trials ends the search.
  SetRows({Row(R::NavalDamage, 9)});
  EXPECT_FALSE(fleet->PreComputeLosses(0, 8, 0));
  EXPECT_EQ(Changed(*fleet), 0);
  // The result is false here just as for a fleet with too few ships, so the log is what tells the
  // two apart.
  EXPECT_TRUE(test_support::LogContains("Naval loss search gave up after 20000 of"));
}

TEST_F(NavalLossesTest, AttritionDamagesByStepsAtSeaOnly) {
  struct Case {
    int steps, damaged;
  };
  // Half the steps, rounded up, fits each row except 6, which gives 4 and not 3. Treat these as
  // table values and do not replace them with that formula.
  const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {8, 4}};
  for (const auto& c : cases) {
    auto fleet = FleetAtSea(N::EN, S::NorthSea, c.steps);
    EXPECT_EQ(fleet->CheckAttrition(), c.damaged) << c.steps;
    EXPECT_EQ(fleet->attrition, c.damaged);
    EXPECT_EQ(CountStatus(*fleet, D::Damaged), c.damaged) << c.steps;
    ASSERT_EQ(fleet->lossRules()->size(), 1u);
    EXPECT_EQ((*fleet->lossRules())[0]->ruleType, R::NavalDamage);
    EXPECT_EQ((*fleet->lossRules())[0]->value, c.damaged);
    GD::RemoveNavalForceFromPlay(fleet);
  }
  auto inPort = Fleet(N::EN, kPlymouth, 5);
  // In port the check returns 0 and leaves the earlier attrition of 7 alone. The neutral fleet at
  // sea below also gets 0, but there the stored value is reset.
  inPort->attrition = 7;
  EXPECT_EQ(inPort->CheckAttrition(), 0);
  EXPECT_EQ(inPort->attrition, 7);
  EXPECT_EQ(CountStatus(*inPort, D::Damaged), 0);

  GD::GetNation(N::Sw)->side = SideType::Neutral;
  GD::GetNation(N::Sw)->counterBackgroundColor = {0.3f, 0.3f, 0.3f, 1};
  auto neutral = FleetAtSea(N::Sw, S::BalticSea, 5);
  neutral->attrition = 2;
  EXPECT_EQ(neutral->CheckAttrition(), 0);
  EXPECT_EQ(neutral->attrition, 0);
}

TEST_F(NavalLossesTest, WithdrawalPorts) {
  AddCalais();
  auto blockaded = Fleet(N::FR, kBrest, 2);
  auto blockader = Fleet(N::EN, kBrest, 2);
  // With an enemy fleet in the same port the only choice is to stay, so its own hex comes back.
  // Once the blockader is gone, that hex is no longer offered.
  EXPECT_EQ(blockaded->WithdrawalPorts(), (std::vector<int>{kBrest}));
  GD::RemoveNavalForceFromPlay(blockader);
  // Brest lies on two seas; its own port is never a way out.
  EXPECT_EQ(blockaded->WithdrawalPorts(), (std::vector<int>{503}));
  EXPECT_TRUE(blockaded->WithdrawalSeas().empty());

  auto atSea = FleetAtSea(N::FR, S::NorthSea, 1);
  // Brest and Calais are both within reach, yet one port is returned. The test checks the number
  // and not which port it is.
  test_support::SeedRandom(3);
  EXPECT_EQ(atSea->WithdrawalPorts().size(), 1u);
  // Two infantry units in Brest settle the choice between the ports.
  LandForceOn(N::FR, kBrest, LandUnitType::I, 2);
  EXPECT_EQ(atSea->WithdrawalPorts(), (std::vector<int>{kBrest}));
  EXPECT_EQ(atSea->WithdrawalSeas(), (std::vector<S>{S::BalticSea}));
}

TEST_F(NavalLossesTest, AFleetWithNeitherPortNorSeaSurrenders) {
  // The new sea has no port and no neighbouring sea on this map, so the North Sea and the Baltic
  // are no way out although they exist.
  grid->seaAreas.push_back(std::make_shared<SeaArea>(S::RedSea, 0, 0));
  auto fleet = FleetAtSea(N::FR, S::RedSea, 2);
  auto ship = (*fleet)[0];
  EXPECT_TRUE(fleet->WithdrawalPorts().empty());
  EXPECT_TRUE(fleet->WithdrawalSeas().empty());
  fleet->Surrender();
  EXPECT_FALSE(fleet->IsInPlay());
  EXPECT_EQ(ship->nationType(), N::EN);
}

TEST_F(NavalLossesTest, WithdrawingAfterALostRound) {
  auto battle = std::make_shared<NavalBattle>();
  battle->number = 4;
  battle->winnerSide = SideType::AntiFrench;
  GD::AddNavalBattle(battle);
  auto loser = FleetAtSea(N::FR, S::NorthSea, 2);
  auto winner = FleetAtSea(N::EN, S::NorthSea, 2);
  // Belonging to the side that lost is not enough; the fleet must have joined the battle through
  // StartBattle.
  EXPECT_FALSE(loser->ShouldWithdraw()) << "not committed";
  loser->StartBattle(*battle);
  winner->StartBattle(*battle);
  EXPECT_TRUE(loser->ShouldWithdraw());
  EXPECT_FALSE(winner->ShouldWithdraw());
  for (const auto& ship : winner->GetNavalUnits()) ship->Destroy();
  EXPECT_FALSE(winner->ShouldWithdraw()) << "sunk ships keep their morale";
  // Having reason to withdraw is not yet a duty. The duty begins in the retreat segment and ends
  // as soon as hasWithdrawn is set.
  EXPECT_FALSE(loser->MustWithdraw());
  SetSegment<NavalRetreatSegment>(1300, SideType::ProFrench);
  EXPECT_TRUE(loser->MustWithdraw());
  loser->hasWithdrawn = true;
  EXPECT_FALSE(loser->MustWithdraw());
}

TEST_F(NavalLossesTest, SquadronsOnAnOpenCoastMayAttackEnemyFleetsThere) {
  auto fleet = Fleet(N::FR, 504, 1);
  EXPECT_FALSE(fleet->MayAttack());
  // A lone enemy transport is target enough, but the attacker needs a squadron of its own.
  Fleet(N::EN, 504, 0, 1);
  EXPECT_TRUE(fleet->MayAttack());
  EXPECT_FALSE(Fleet(N::FR, 504, 0, 2)->MayAttack()) << "no squadron";
  auto inPort = Fleet(N::FR, kBrest, 2);
  Fleet(N::EN, kBrest, 1);
  // An enemy in the same hex does not allow an attack from inside a port, unlike on the open coast
  // at 504.
  EXPECT_FALSE(inPort->MayAttack());
}

TEST_F(NavalLossesTest, MergeRequirement) {
  auto fleet = Fleet(N::FR, kBrest, 1);
  EXPECT_TRUE(fleet->MayMerge());
  fleet->hasMoved = true;
  EXPECT_FALSE(fleet->MayMerge()) << "moved in naval movement";
  SetSegment<UnloadSegment>(1360, SideType::ProFrench);
  EXPECT_TRUE(fleet->MayMerge());
  fleet->hasMoved = false;
  // Running the blockade bars merging only while hasMoved is false. A failed run or an
  // interception bars it even after moving, so each flag is cleared before the next is tried.
  fleet->hasRunTheBlockade = true;
  EXPECT_FALSE(fleet->MayMerge()) << "ran the blockade without moving";
  fleet->hasMoved = true;
  EXPECT_TRUE(fleet->MayMerge());
  fleet->hasFailedToRunTheBlockade = true;
  EXPECT_FALSE(fleet->MayMerge());
  fleet->hasFailedToRunTheBlockade = false;
  fleet->hasIntercepted = true;
  EXPECT_FALSE(fleet->MayMerge());
  fleet->hasIntercepted = false;

  auto battle = std::make_shared<NavalBattle>();
  battle->number = 1;
  GD::AddNavalBattle(battle);
  fleet->StartBattle(*battle);
  EXPECT_FALSE(fleet->MayMerge()) << "committed to a battle";
  fleet->CleanUpBattleData();
  // The flags are again those that allowed merging before the battle, so this refusal comes from
  // the segment alone.
  SetSegment<AttritionSegment>(1900, SideType::ProFrench);
  EXPECT_FALSE(fleet->MayMerge());
}

TEST_F(NavalLossesTest, AMovedFleetPicksUpUnmovedOnesInItsPlace) {
  auto mover = Fleet(N::FR, 504, 1);
  auto waiting = Fleet(N::FR, 504, 2);
  // This fleet lies in another hex and the next one is an enemy, so neither may be picked up.
  Fleet(N::FR, 503, 1);
  Fleet(N::EN, 504, 1);
  EXPECT_FALSE(mover->MayPickUp());
  mover->hasMoved = true;
  mover->SetLastMoving();
  auto pickable = mover->PickableNavalForces();
  ASSERT_EQ(pickable.Count(), 1);
  EXPECT_EQ(pickable[0], waiting);
  EXPECT_FALSE(mover->MayPickUp(*mover));

  // The group holds the mover itself as well. It must not be merged into itself or leave play: 1 +
  // 2 ships make 3.
  mover->MergeTaskForcesIntoThisOne(NavalForceGroup({waiting, mover}));
  EXPECT_EQ(mover->Count(), 3);
  EXPECT_FALSE(waiting->IsInPlay());
  EXPECT_TRUE(mover->IsInPlay());
}

TEST_F(NavalLossesTest, RegroupingLeavesOneFleetPerPlace) {
  auto placeholder = std::make_shared<NavalDummyUnit>(T::Port);
  placeholder->SetNationType(N::FR);
  Fleet(N::FR, kBrest, 1);
  Fleet(N::FR, kBrest, 2)->AddNavalUnit(placeholder);
  Fleet(N::FR, 503, 1);
  FleetAtSea(N::FR, S::NorthSea, 1);
  FleetAtSea(N::FR, S::NorthSea, 1, 1);
  FleetAtSea(N::FR, S::BalticSea, 1);
  auto english = Fleet(N::EN, kBrest, 1);
  NavalForce::RegroupAllForces(SideType::ProFrench);

  auto fleets = NavalForce::NavalForces(SideType::ProFrench);
  std::vector<std::pair<int, S>> places;
  int units = 0;
  for (const auto& fleet : fleets) {
    places.emplace_back(fleet->hexNumber(), fleet->seaAreaName);
    units += fleet->Count();
  }
  // Brest holds 1 + 3 units, 503 has 1, the North Sea 1 + 2 and the Baltic 1, which makes 9. No
  // unit may be lost or doubled by the merging.
  EXPECT_EQ(units, 9);
  // The placeholder stands aside in a fleet of its own.
  EXPECT_EQ(std::count(places.begin(), places.end(), std::pair{kBrest, S::None}), 2);
  EXPECT_EQ(std::count(places.begin(), places.end(), std::pair{NavalForce::kAtSeaHex, S::NorthSea}), 1);
  // One fleet each for Brest, 503, the North Sea and the Baltic, and one more for the placeholder.
  EXPECT_EQ(fleets.Count(), 5);
  EXPECT_TRUE(english->IsInPlay());
}

TEST_F(NavalLossesTest, BlockadersOfOnePortBecomeOneFleet) {
  auto blockaded = Fleet(N::FR, kBrest, 1);
  auto first = Fleet(N::EN, kBrest, 1);
  auto second = Fleet(N::EN, kBrest, 1);
  auto elsewhere = Fleet(N::EN, 504, 1);
  auto elsewhereToo = Fleet(N::EN, 504, 1);
  // Only the English fleets lying in the enemy's port are joined, into the first of them. The pair
  // at 504 stays apart, although it is just as close together.
  NavalForce::RegroupAllBlocakingForces();
  EXPECT_EQ(first->Count(), 2);
  EXPECT_FALSE(second->IsInPlay());
  EXPECT_EQ(blockaded->Count(), 1);
  EXPECT_TRUE(elsewhere->IsInPlay());
  EXPECT_TRUE(elsewhereToo->IsInPlay());
}

TEST_F(NavalLossesTest, SplittingByColourAtSeaKeepsEveryUnitInTheSea) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2, 1);
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(N::EN, T::S, 2));
  fleet->SplitByColor();
  // The old fleet is not kept for one of the colours: it leaves play, and both parts are reported
  // as detached.
  EXPECT_FALSE(fleet->IsInPlay());
  auto fleets = GD::GetNavalForces(false);
  ASSERT_EQ(fleets.Count(), 2);
  int units = 0;
  for (const auto& part : fleets) {
    EXPECT_EQ(part->seaAreaName, S::NorthSea);
    EXPECT_EQ(part->hexNumber(), NavalForce::kAtSeaHex);
    EXPECT_EQ(part->NationTypes().size(), 1u);
    units += part->Count();
  }
  EXPECT_EQ(units, 5);
  EXPECT_EQ(naval->detached.size(), 2u);
}

TEST_F(NavalLossesTest, DetachingPutsTaskForcesInPlayInThePlace) {
  auto fleet = Fleet(N::FR, 504, 3);
  // The clone takes over the hex but is not in play, so a ship can be moved into it before the
  // detachment is carried out.
  auto left = fleet->CloneWithoutNavalUnits();
  auto moved = (*fleet)[0];
  fleet->RemoveNavalUnit(moved);
  left->AddNavalUnit(moved);
  auto elsewhere = fleet->CloneWithoutNavalUnits();
  elsewhere->PlaceAtSea(S::NorthSea);
  elsewhere->AddNavalUnit(NavalUnit::BuildNavalUnit(N::FR, T::S));
  EXPECT_TRUE(fleet->MayDetach());
  // Only a task force in the fleet's own place is accepted. The one at sea stays out of play and
  // is not reported, and its ship was newly built, so the fleet keeps 3 - 1 = 2.
  fleet->DetachTaskForces(NavalForceGroup({left, elsewhere}));
  EXPECT_TRUE(left->IsInPlay());
  EXPECT_EQ(left->hexNumber(), 504);
  EXPECT_FALSE(elsewhere->IsInPlay());
  EXPECT_EQ(fleet->Count(), 2);
  EXPECT_EQ(naval->detached, (std::vector<int>{left->number}));
}

TEST_F(NavalLossesTest, MayDetach) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  EXPECT_TRUE(fleet->MayDetach());
  (*fleet)[0]->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  EXPECT_FALSE(fleet->MayDetach()) << "cargo at sea";
  EXPECT_FALSE(FleetAtSea(N::FR, S::NorthSea, 1)->MayDetach()) << "a single unit";
  auto inPort = Fleet(N::FR, kBrest, 2);
  // As with merging, having run the blockade forbids detaching until the fleet has also moved.
  inPort->hasRunTheBlockade = true;
  EXPECT_FALSE(inPort->MayDetach());
  inPort->hasMoved = true;
  EXPECT_TRUE(inPort->MayDetach());
  // The flags still allow detaching, so the pursuit segment alone forbids it.
  SetSegment<PursuitSegment>(1260, SideType::ProFrench);
  EXPECT_FALSE(inPort->MayDetach());
}

}  // namespace
}  // namespace naval_test
