// Tests of the naval segments of a half-turn: the order x200 to x380, the losses in x250 only, the pursuit back to
// x220, the end of the battles and the unload with its blockade check and production delivered by sea.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "eventlog/LogEventManager.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalFixture.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/RandomSource.h"
#include "sequence/GameSequence.h"
#include "units/LandUnit.h"

namespace naval_test {
namespace {

// Lets a test set the two answers that matter for production by sea. `cap` is one number for
// whichever nation is asked, while `special` lists the nations under the special rules. By default
// the cap is 0 and no nation is special.
class LendingScenario : public NavalScenario {
 public:
  int NbProductionPointsNationMayReceiveBySea(NationType) const override { return cap; }
  bool FollowSpecialProductionRules(NationType nation) const override { return special.contains(nation); }
  int cap = 0;
  std::set<NationType> special;
};

// Replaces the sequence's segments with a short half-turn in which `s` is the side whose turn it
// is and `o` its opponent. Tests set `segmentNumber` and then call `Run` themselves, directly or
// through `Walk`, so no frames are stepped. Several battle calls also change the number on their
// own, which the tests check without a run.
class NavalSegmentsTest : public NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    lending = std::make_shared<LendingScenario>();
    // One object is shared by the fixture and the game data, so a cap changed through `lending` is
    // what the segments see.
    scenario = lending;
    GameData::Instance()->scenario = lending;
    NavalMoveManagerSingleton::InstallIntoFacade();
    // The rows are kept per battle number, and every test's battle is the first.
    NavalCombatLossSegment::ResetCache();
    auto sequence = GD::GameSequence();
    // Only the numbers added below may remain, or the walks would pass through segments the
    // expected lists do not name.
    sequence->segments.clear();
    const SideType s = SideType::ProFrench;
    const SideType o = SideType::AntiFrench;
    sequence->segments[1200] = std::make_shared<StationaryInterceptionSegment>(s);
    sequence->segments[1220] = std::make_shared<NavalCombatSegment>(s);
    // Both loss segments are the same class and differ only in side. The ships leave in the
    // opponent's, 1250, so swapping `s` and `o` here would change when they go.
    sequence->segments[1240] = std::make_shared<NavalCombatLossSegment>(s);
    sequence->segments[1250] = std::make_shared<NavalCombatLossSegment>(o);
    sequence->segments[1260] = std::make_shared<PursuitSegment>(s);
    sequence->segments[1270] = std::make_shared<PursuitSegment>(o);
    sequence->segments[1300] = std::make_shared<NavalRetreatSegment>(s);
    sequence->segments[1310] = std::make_shared<NavalRetreatSegment>(o);
    sequence->segments[1320] = std::make_shared<EndOfNavalBattleSegment>(s);
    sequence->segments[1350] = std::make_shared<NavalMovementSegment>(s);
    sequence->segments[1380] = std::make_shared<UnloadSegment>(s);
    // A plain segment that gives the walk past the unload a number to stop at.
    sequence->segments[1400] = std::make_shared<Segment>(s);
  }
  void TearDown() override {
    // Scripted draws are shared state. Any left over would be drawn by the next test.
    RandomSource::ForTests::Reset();
    NavalTest::TearDown();
  }

  // The numbers the sequence passes from `from` until it next reaches `until`, both included.
  static std::vector<int> Walk(int from, int until) {
    auto sequence = GD::GameSequence();
    sequence->segmentNumber = from;
    std::vector<int> numbers{from};
    // The target is compared only after a run, so `Walk(1350, 1350)` makes a full round trip
    // instead of stopping at once. If the target is never reached, the loop ends after 30 runs
    // with 31 numbers, and a comparison with the expected list fails instead of hanging.
    for (int guard = 0; guard < 30; ++guard) {
      sequence->Run();
      numbers.push_back(sequence->segmentNumber);
      if (sequence->segmentNumber == until) break;
    }
    return numbers;
  }

  std::shared_ptr<LendingScenario> lending;
};

TEST_F(NavalSegmentsTest, WithoutAnInterceptorTheStationaryInterceptionGoesStraightToNavalMovement) {
  // The fleets lie in different seas, so there is nobody to intercept and `PrepareRun` answers
  // false.
  FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::BalticSea, 2);
  auto sequence = GD::GameSequence();
  sequence->segmentNumber = 1200;
  auto segment = std::dynamic_pointer_cast<StationaryInterceptionSegment>(sequence->segments[1200]);
  EXPECT_FALSE(segment->PrepareRun());
  EXPECT_EQ(Walk(1200, 1350), (std::vector<int>{1200, 1350}));
  // An enemy in the same sea gives the step something to do; with no battle begun it still jumps.
  english->PlaceAtSea(S::NorthSea);
  sequence->segmentNumber = 1200;
  EXPECT_TRUE(segment->PrepareRun());
  EXPECT_TRUE(segment->ShouldAskConfirmationBeforeNextSegment());
  EXPECT_EQ(Walk(1200, 1350), (std::vector<int>{1200, 1350}));
}

TEST_F(NavalSegmentsTest, AStationaryInterceptionBeginsABattleAgainstEveryEnemyThereAndGoesToNavalCombat) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto first = FleetAtSea(N::EN, S::NorthSea, 1);
  auto second = FleetAtSea(N::EN, S::NorthSea, 1);
  GD::GameSequence()->segmentNumber = 1200;
  // The scripted six makes the interception succeed, so the test does not depend on chance.
  RandomSource::ForTests::ScriptNextDraws({6});
  ASSERT_TRUE(NavalBattle::StationaryInterception(french));
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->isStationaryInterception);
  // Two enemy fleets in the sea give one battle with two defenders, not two battles.
  EXPECT_EQ(battle->DefendingForces().Count(), 2);
  // The interception itself moves the sequence from 1200 to 1220. No `Run` was called.
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 1220);
  EXPECT_TRUE(french->hasIntercepted);
}

TEST_F(NavalSegmentsTest, AnInterceptedMoveGoesThroughTheBattleSegmentsAndBackToNavalMovement) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 2);
  auto battle = NavalBattle::Init(english, french, false);
  ASSERT_NE(battle, nullptr);
  // The open battle sends 1350 back to 1220, and 1320 returns to 1350 once the battle has ended.
  EXPECT_EQ(Walk(1350, 1350), (std::vector<int>{1350, 1220, 1240, 1250, 1260, 1270, 1300, 1310, 1320, 1350}));
  EXPECT_TRUE(GD::navalBattles().empty());
  EXPECT_EQ(GD::currentNavalBattle(), nullptr);
  // -1 marks a fleet that is in no battle.
  EXPECT_EQ(french->battleNumber, -1);
  // The same start now goes forward, because no battle is left to send it back.
  EXPECT_EQ(Walk(1350, 1400), (std::vector<int>{1350, 1380, 1400}));
}

TEST_F(NavalSegmentsTest, TheRoundsLossesLeaveInTheOpponentsLossSegmentOnly) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 2);
  auto battle = NavalBattle::Init(french, english, false);
  (*english)[0]->Destroy();
  auto sequence = GD::GameSequence();
  // Two single runs carry out 1240 and then 1250, so the fleet can be counted between them. A
  // destroyed ship still counts in its fleet until the second.
  sequence->segmentNumber = 1240;
  sequence->Run();
  EXPECT_EQ(english->Count(), 2) << "x240 takes nothing";
  sequence->Run();
  EXPECT_EQ(english->Count(), 1) << "x250 removes the sunk ship";
  EXPECT_EQ(battle->lastSegmentNumberDone, 1250);
}

TEST_F(NavalSegmentsTest, MarkedCapturesAreCarriedOutInTheOpponentsLossSegment) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, english, false);
  // Kept before the walk, because the fleet no longer holds the ship afterwards.
  auto ship = (*english)[0];
  SetRows({Row(GameEntityRulesType::NavalLoss, 0)});
  // This only marks the ship. It changes nation later, when the walk runs the loss segments.
  ASSERT_TRUE(english->PreComputeLosses(0, 0, 1));
  Walk(1240, 1260);
  EXPECT_FALSE(english->navalUnits()->Contains(ship));
  EXPECT_EQ(ship->nationType(), N::FR);
}

// Four English squadrons against two French: a six reads None for the English and C for the French,
// with one damage. One French ship is taken, the other stays damaged.
TEST_F(NavalSegmentsTest, ARoundWithACaptureResultTakesAShipInTheOpponentsLossSegment) {
  auto english = FleetAtSea(N::EN, S::NorthSea, 4);
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  const auto ships = french->GetNavalUnits();
  auto battle = NavalBattle::Init(english, french, false);
  GD::GameSequence()->segmentNumber = 1220;
  RandomSource::ForTests::ScriptNextDraws({6});
  battle->PlayRound();
  ASSERT_EQ(battle->defenderResult, NavalCombatLossType::C);
  ASSERT_EQ(french->UnitsToCapture().size(), 1u);
  // Copied out now, since the ship is no longer in the French fleet after the walk.
  const auto taken = french->UnitsToCapture().front();
  Walk(1220, 1260);
  EXPECT_EQ(taken->nationType(), N::EN);
  EXPECT_EQ(GD::NavalForcePool()->Count(), 1) << "the pool answers copies";
  ASSERT_EQ(french->Count(), 1);
  EXPECT_NE((*french)[0], taken);
  EXPECT_TRUE((*french)[0]->isDamaged());
  // The captured ship takes English nationality but does not join the fleet that beat it, which
  // keeps its four. It is the one ship counted in the pool above.
  EXPECT_EQ(english->Count(), 4);
}

// The loss search sees one fleet holding the ships of all the side's fleets in the battle; the
// ships it marks must still leave the fleets they sail in.
TEST_F(NavalSegmentsTest, EachFleetOfASideGivesUpItsOwnShipsTaken) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 6);
  auto first = FleetAtSea(N::EN, S::NorthSea, 1);
  auto second = FleetAtSea(N::EN, S::NorthSea, 1);
  const NavalUnitPtr ships[] = {(*first)[0], (*second)[0]};
  // This form is given only the attacker and finds the defenders itself, which the next check
  // confirms.
  auto battle = NavalBattle::Init(french, true);
  ASSERT_EQ(battle->DefendingForces().Count(), 2);
  // The result is set by hand, so no round has to be played. C2 claims two ships here, and each
  // fleet of one must mark its own.
  battle->defenderResult = NavalCombatLossType::C2;
  battle->PreComputeLosses(SideType::AntiFrench);
  EXPECT_EQ(first->UnitsToCapture(), std::vector<NavalUnitPtr>{ships[0]});
  EXPECT_EQ(second->UnitsToCapture(), std::vector<NavalUnitPtr>{ships[1]});
  Walk(1240, 1260);
  for (const auto& ship : ships) {
    EXPECT_EQ(ship->nationType(), N::FR);
    EXPECT_FALSE(first->navalUnits()->Contains(ship));
    EXPECT_FALSE(second->navalUnits()->Contains(ship));
  }
  EXPECT_EQ(french->Count(), 6);
}

TEST_F(NavalSegmentsTest, ASuccessfulPursuitByTheWinnerSendsTheBattleBackToItsCombatWithTheRoundRaised) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, english, false);
  // The winner and the rolled dice stand in for a played round. The assertion on `MayPursue`
  // confirms that the fleet may now pursue.
  battle->winnerSide = SideType::ProFrench;
  battle->diceRolled = true;
  auto sequence = GD::GameSequence();
  sequence->segmentNumber = 1260;
  ASSERT_TRUE(french->MayPursue());
  RandomSource::ForTests::ScriptNextDraws({6});
  EXPECT_TRUE(NavalBattle::Pursue(french));
  EXPECT_EQ(battle->round, 2);
  EXPECT_EQ(battle->pursuingSide, SideType::ProFrench);
  // A successful pursuit sets the number back from 1260 to 1220 by itself, without a run.
  EXPECT_EQ(sequence->segmentNumber, 1220);
}

TEST_F(NavalSegmentsTest, AFailedPursuitOrOneNotAllowedGoesOnToTheRetreat) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, english, false);
  battle->winnerSide = SideType::ProFrench;
  battle->diceRolled = true;
  auto sequence = GD::GameSequence();
  sequence->segmentNumber = 1260;
  // A one fails where the six of the previous test succeeds. Failure also moves the sequence on,
  // from 1260 to 1270.
  RandomSource::ForTests::ScriptNextDraws({1});
  EXPECT_FALSE(NavalBattle::Pursue(french));
  EXPECT_TRUE(battle->pursuitFailed);
  EXPECT_EQ(sequence->segmentNumber, 1270);
  // With the English gone no pursuit is allowed: the pursuit segment marks it failed.
  battle->pursuitFailed = false;
  // Both flags are put back because the failed die has already set them. Otherwise the last check
  // would pass on the old value.
  battle->pursuitAttempted = false;
  english->CleanUpBattleData();
  auto pursuit = std::dynamic_pointer_cast<PursuitSegment>(sequence->segments[1270]);
  // The question also writes to the battle: when no pursuit is allowed it sets `pursuitFailed`, so
  // calling it has an effect.
  EXPECT_FALSE(pursuit->SomethingToDoThisSegment(*battle));
  EXPECT_TRUE(battle->pursuitFailed);
}

TEST_F(NavalSegmentsTest, TheLoserRetreatsInItsRetreatSegmentToItsPort) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, english, false);
  battle->winnerSide = SideType::ProFrench;
  auto sequence = GD::GameSequence();
  // 1310 is the retreat segment of the opponent's side, which is the loser here because the
  // ProFrench side won.
  sequence->segmentNumber = 1310;
  auto retreat = std::dynamic_pointer_cast<NavalRetreatSegment>(sequence->segments[1310]);
  ASSERT_TRUE(retreat->PrepareRun());
  retreat->PlayerRun();
  EXPECT_EQ(english->hexNumber(), kPlymouth);
  EXPECT_TRUE(english->hasWithdrawn);
  // With the loser withdrawn there is nothing left to warn about.
  EXPECT_FALSE(retreat->ShouldAskConfirmationBeforeNextSegment());
}

TEST_F(NavalSegmentsTest, AWeakBlockaderRetreatsInTheUnloadWhicheverSideItBelongsTo) {
  // One English squadron blockading Brest faces two French ones in the port.
  Fleet(N::FR, kBrest, 2);
  auto blockader = Fleet(N::EN, kBrest, 1);
  // The fleet goes out to sea and then to the port's hex so that it counts as blockading and not
  // as lying in port. The assertions below check this before the real test.
  blockader->PlaceAtSea(S::NorthSea);
  blockader->PlaceAtHex(kBrest);
  ASSERT_TRUE(blockader->IsBlockadingAPort(false));
  ASSERT_FALSE(blockader->IsBlockadingAPort(true));
  // The segment belongs to the ProFrench side and the blockader is English, so the check must not
  // be limited to fleets of the segment's own side.
  UnloadSegment(SideType::ProFrench).CheckBlockade();
  EXPECT_NE(blockader->hexNumber(), kBrest);
}

TEST_F(NavalSegmentsTest, ProductionBySeaCountsOneCapPerReceiverAndSumsItsGivers) {
  struct Case {
    std::vector<std::pair<N, int>> tokensPerForce;  // giver and count, one land force each
    bool special;
    int receivedByEngland;
    int francePaid;
    std::size_t entries;
  };
  // The cap is 2 throughout. Three French tokens deliver two and cost France two. Under the
  // special rules England gains 12 while France still pays 2. Forces of one and two French tokens
  // share the cap and make one log entry, since entries go by giver. With one French and two
  // Spanish tokens, France pays 1, the second point comes from Spain, and there are two entries.
  // England's own tokens deliver nothing and log nothing.
  const std::vector<Case> cases = {
      {{{N::FR, 3}}, false, 2, 2, 1},
      {{{N::FR, 3}}, true, 12, 2, 1},
      {{{N::FR, 1}, {N::FR, 2}}, false, 2, 2, 1},
      {{{N::FR, 1}, {N::SP, 2}}, false, 2, 1, 2},
      {{{N::EN, 2}}, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The cases share one game, so forces, log, points received and stocks are all reset before
    // each one.
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
    GD::logEventManager()->Clear();
    england->SetProductionPointReceived(0);
    lending->cap = 2;
    lending->special = c.special ? std::set<NationType>{N::EN} : std::set<NationType>{};
    // A stock of 10 lets both directions be read as a difference. In the first case England ends
    // at 12 and France at 8.
    for (N nation : {N::FR, N::SP, N::EN})
      GD::SaveProduction({nation, ProductionCityType::Production}, 10, false, false);
    int hex = 709;
    std::vector<std::shared_ptr<LandForce>> forces;
    for (const auto& [giver, count] : c.tokensPerForce) {
      auto force = std::make_shared<LandForce>();
      for (int i = 0; i < count; ++i) {
        auto token = LandUnit::BuildLandUnit(giver, LandUnitType::Production);
        ASSERT_NE(std::dynamic_pointer_cast<ProductionPointUnit>(token), nullptr);
        force->AddLandUnit(token);
      }
      // Each force gets its own hex, 709 and then 710, so a case with two forces really has two.
      forces.push_back(GD::SetNewForceInPlayInHex(force, hex++));
    }
    UnloadSegment(SideType::ProFrench).AutoUnload();
    int delivered = GD::SavedProductionPoints(N::EN, ProductionCityType::Production) - 10;
    EXPECT_EQ(delivered, c.receivedByEngland);
    EXPECT_EQ(10 - GD::SavedProductionPoints(N::FR, ProductionCityType::Production), c.francePaid);
    int points = 0;
    std::size_t entries = 0;
    // The log may hold other kinds of events. The cast passes over them, and only lending entries
    // are counted and summed.
    for (const auto& entry : GD::logEventManager()->Get())
      if (auto lend = std::dynamic_pointer_cast<LendLeaseLogEvent>(entry)) {
        ++entries;
        points += lend->pts;
        EXPECT_EQ(lend->receivingNation, N::EN);
      }
    EXPECT_EQ(entries, c.entries);
    // The nation's own counter must agree with the sum of the logged points, including the 12 of
    // the special case.
    EXPECT_EQ(england->ProductionPointReceived(), points);
    // This also covers tokens that delivered nothing, such as the third French one above the cap
    // and England's own.
    for (const auto& force : forces) EXPECT_FALSE(force->IsInPlay()) << "every token is removed";
  }
}

}  // namespace
}  // namespace naval_test
