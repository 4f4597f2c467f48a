// Tests of the naval segments of a half-turn: the order x200 to x380, the losses in x250 only, the pursuit back to
// x220, the end of the battles and the unload with its blockade check and production delivered by sea.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "channels/LossChoice.h"
#include "eventlog/LogEventManager.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalFixture.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/RandomSource.h"
#include "operations/LossRulesEntity.h"
#include "sequence/GameSequence.h"
#include "support/RecordingViews.h"
#include "units/LandUnit.h"
#include "units/NavalUnitGroup.h"

namespace naval_test {
namespace {

class LendingScenario : public NavalScenario {
 public:
  int NbProductionPointsNationMayReceiveBySea(NationType) const override { return cap; }
  bool FollowSpecialProductionRules(NationType nation) const override { return special.contains(nation); }
  bool MayChooseLosses() const override { return mayChooseLosses; }
  int cap = 0;
  bool mayChooseLosses = true;
  std::set<NationType> special;
};

class NavalSegmentsTest : public NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    lending = std::make_shared<LendingScenario>();
    scenario = lending;
    GameData::Instance()->scenario = lending;
    NavalMoveManagerSingleton::InstallIntoFacade();
    SceneViews::SetHud(hud);
    // The rows are kept per battle number, and every test's battle is the first.
    NavalCombatLossSegment::ResetCache();
    auto sequence = GD::GameSequence();
    sequence->segments.clear();
    const SideType s = SideType::ProFrench;
    const SideType o = SideType::AntiFrench;
    sequence->segments[1200] = std::make_shared<StationaryInterceptionSegment>(s);
    sequence->segments[1220] = std::make_shared<NavalCombatSegment>(s);
    sequence->segments[1240] = std::make_shared<NavalCombatLossSegment>(s);
    sequence->segments[1250] = std::make_shared<NavalCombatLossSegment>(o);
    sequence->segments[1260] = std::make_shared<PursuitSegment>(s);
    sequence->segments[1270] = std::make_shared<PursuitSegment>(o);
    sequence->segments[1300] = std::make_shared<NavalRetreatSegment>(s);
    sequence->segments[1310] = std::make_shared<NavalRetreatSegment>(o);
    sequence->segments[1320] = std::make_shared<EndOfNavalBattleSegment>(s);
    sequence->segments[1350] = std::make_shared<NavalMovementSegment>(s);
    sequence->segments[1380] = std::make_shared<UnloadSegment>(s);
    sequence->segments[1400] = std::make_shared<Segment>(s);
  }
  void TearDown() override {
    RandomSource::ForTests::Reset();
    NavalTest::TearDown();
  }

  // The numbers the sequence passes from `from` until it next reaches `until`, both included.
  static std::vector<int> Walk(int from, int until) {
    auto sequence = GD::GameSequence();
    sequence->segmentNumber = from;
    std::vector<int> numbers{from};
    for (int guard = 0; guard < 30; ++guard) {
      sequence->Run();
      numbers.push_back(sequence->segmentNumber);
      if (sequence->segmentNumber == until) break;
    }
    return numbers;
  }

  std::shared_ptr<LendingScenario> lending;
  std::shared_ptr<test_support::RecordingHud> hud = std::make_shared<test_support::RecordingHud>();
};

TEST_F(NavalSegmentsTest, WithoutAnInterceptorTheStationaryInterceptionGoesStraightToNavalMovement) {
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
  RandomSource::ForTests::ScriptNextDraws({6});
  ASSERT_TRUE(NavalBattle::StationaryInterception(french));
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->isStationaryInterception);
  EXPECT_EQ(battle->DefendingForces().Count(), 2);
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 1220);
  EXPECT_TRUE(french->hasIntercepted);
}

TEST_F(NavalSegmentsTest, AnInterceptedMoveGoesThroughTheBattleSegmentsAndBackToNavalMovement) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 2);
  auto battle = NavalBattle::Init(english, french, false);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(Walk(1350, 1350), (std::vector<int>{1350, 1220, 1240, 1250, 1260, 1270, 1300, 1310, 1320, 1350}));
  EXPECT_TRUE(GD::navalBattles().empty());
  EXPECT_EQ(GD::currentNavalBattle(), nullptr);
  EXPECT_EQ(french->battleNumber, -1);
  EXPECT_EQ(Walk(1350, 1400), (std::vector<int>{1350, 1380, 1400}));
}

TEST_F(NavalSegmentsTest, TheRoundsLossesLeaveInTheOpponentsLossSegmentOnly) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 2);
  auto battle = NavalBattle::Init(french, english, false);
  (*english)[0]->Destroy();
  auto sequence = GD::GameSequence();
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
  auto ship = (*english)[0];
  SetRows({Row(GameEntityRulesType::NavalLoss, 0)});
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
  const auto taken = french->UnitsToCapture().front();
  Walk(1220, 1260);
  EXPECT_EQ(taken->nationType(), N::EN);
  EXPECT_EQ(GD::NavalForcePool()->Count(), 1) << "the pool answers copies";
  ASSERT_EQ(french->Count(), 1);
  EXPECT_NE((*french)[0], taken);
  EXPECT_TRUE((*french)[0]->isDamaged());
  EXPECT_EQ(english->Count(), 4);
}

// The loss search sees one fleet holding the ships of all the side's fleets in the battle; the
// ships it marks must still leave the fleets they sail in.
TEST_F(NavalSegmentsTest, EachFleetOfASideGivesUpItsOwnShipsTaken) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 6);
  auto first = FleetAtSea(N::EN, S::NorthSea, 1);
  auto second = FleetAtSea(N::EN, S::NorthSea, 1);
  const NavalUnitPtr ships[] = {(*first)[0], (*second)[0]};
  auto battle = NavalBattle::Init(french, true);
  ASSERT_EQ(battle->DefendingForces().Count(), 2);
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

// The person is asked only what the result leaves open: ships to sink or damage, with ships left
// over once the sunk and the taken are counted.
TEST_F(NavalSegmentsTest, TheLossStepWaitsForAPersonOnlyWhenTheResultLeavesShipsToChoose) {
  using R = NavalCombatLossType;
  struct Case {
    const char* what;
    R result;
    int damage;
    int ships;
    bool mayChooseLosses;
    bool waits;
  };
  const Case cases[] = {
      {"one sunk and one damaged of three", R::K, 1, 3, true, true},
      {"damage alone", R::D, 1, 2, true, true},
      {"a capture alone", R::C, 0, 3, true, false},
      {"every ship sunk", R::K2, 0, 2, true, false},
      {"no loss at all", R::None, 0, 2, true, false},
      {"the scenario takes the losses itself", R::K, 1, 3, false, false},
  };
  auto segment = std::dynamic_pointer_cast<NavalCombatLossSegment>(GD::GameSequence()->segments[1240]);
  for (const Case& c : cases) {
    for (const auto& fleet : GD::GetNavalForces(false)) GD::RemoveNavalForceFromPlay(fleet);
    GD::ClearNavalBattles();
    auto english = FleetAtSea(N::EN, S::NorthSea, 4);
    auto french = FleetAtSea(N::FR, S::NorthSea, c.ships);
    auto battle = NavalBattle::Init(english, french, false);
    battle->defenderResult = c.result;
    battle->defenderDamage = c.damage;
    lending->mayChooseLosses = c.mayChooseLosses;
    GD::GameSequence()->segmentNumber = 1240;
    EXPECT_EQ(segment->PrepareRun(), c.waits) << c.what;
  }
}

// Three French squadrons must lose one ship sunk and one damaged; the person sinks another ship than
// the one pre-selected, and that is the ship the round takes.
TEST_F(NavalSegmentsTest, ThePersonsChoiceInTheLossWindowIsWhatTheRoundTakes) {
  lending->AssignAISide(SideType::AntiFrench);
  auto english = FleetAtSea(N::EN, S::NorthSea, 4);
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto battle = NavalBattle::Init(english, french, false);
  battle->defenderResult = NavalCombatLossType::K;
  battle->defenderDamage = 1;
  battle->PreComputeLosses(SideType::ProFrench);
  ASSERT_EQ(CountStatus(*french, NavalUnitDamageStatus::Sunk), 1);
  ASSERT_EQ(CountStatus(*french, NavalUnitDamageStatus::Damaged), 1);
  auto sequence = GD::GameSequence();
  sequence->segmentNumber = 1220;
  sequence->Run();
  sequence->RunNextScheduledSegment();
  EXPECT_EQ(sequence->segmentNumber, 1240);
  ASSERT_EQ(hud->Count("ShowLossChoice"), 1);
  auto request = hud->lossChoice;
  EXPECT_FALSE(request->mayCancel);
  EXPECT_FALSE(request->destroyLosses);
  EXPECT_TRUE(request->globalRules);
  EXPECT_EQ(request->forces, nullptr);
  ASSERT_TRUE(request->navalForces);
  ASSERT_EQ(request->navalForces->Count(), 1);
  auto shown = (*request->navalForces)[0];
  EXPECT_NE(shown, french) << "a fleet that only holds the side's ships for the window";
  EXPECT_EQ(shown->GetNavalUnits(), french->GetNavalUnits());
  EXPECT_EQ(shown->seaAreaName, S::NorthSea);
  auto loss = GE::GetOrCreate<LossGameEvent>();
  EXPECT_EQ(loss->navalBattle(), battle);
  EXPECT_EQ(loss->lossToTake, 2);
  ASSERT_EQ(loss->rules()->size(), 2u) << "the ships lost and the damage";

  NavalUnitPtr preSelected, intact;
  for (const auto& ship : french->GetNavalUnits()) {
    if (ship->isDestroyed()) preSelected = ship;
    if (ship->DamageStatus() == NavalUnitDamageStatus::None) intact = ship;
  }
  ASSERT_TRUE(preSelected && intact);
  ASSERT_TRUE(LossChoiceRequest::CycleNavalDamage(NavalUnitGroup({preSelected})));
  EXPECT_FALSE(LossRulesEntity::Validate(*loss->rules()->front(), nullptr)) << "no ship sunk now";
  for (int tap = 0; tap < 2; ++tap) ASSERT_TRUE(LossChoiceRequest::CycleNavalDamage(NavalUnitGroup({intact})));
  for (const auto& row : *loss->rules()) EXPECT_TRUE(LossRulesEntity::Validate(*row, nullptr)) << row->textKey;

  request->Validate();
  sequence->RunNextScheduledSegment();
  EXPECT_GT(sequence->segmentNumber, 1250) << "the sequence ran on past the computer's loss step";
  EXPECT_FALSE(french->navalUnits()->Contains(intact));
  EXPECT_TRUE(french->navalUnits()->Contains(preSelected));
  EXPECT_EQ(french->Count(), 2);
  EXPECT_EQ(CountStatus(*french, NavalUnitDamageStatus::Damaged), 1);
}

TEST_F(NavalSegmentsTest, ASuccessfulPursuitByTheWinnerSendsTheBattleBackToItsCombatWithTheRoundRaised) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, english, false);
  battle->winnerSide = SideType::ProFrench;
  battle->diceRolled = true;
  auto sequence = GD::GameSequence();
  sequence->segmentNumber = 1260;
  ASSERT_TRUE(french->MayPursue());
  RandomSource::ForTests::ScriptNextDraws({6});
  EXPECT_TRUE(NavalBattle::Pursue(french));
  EXPECT_EQ(battle->round, 2);
  EXPECT_EQ(battle->pursuingSide, SideType::ProFrench);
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
  RandomSource::ForTests::ScriptNextDraws({1});
  EXPECT_FALSE(NavalBattle::Pursue(french));
  EXPECT_TRUE(battle->pursuitFailed);
  EXPECT_EQ(sequence->segmentNumber, 1270);
  // With the English gone no pursuit is allowed: the pursuit segment marks it failed.
  battle->pursuitFailed = false;
  battle->pursuitAttempted = false;
  english->CleanUpBattleData();
  auto pursuit = std::dynamic_pointer_cast<PursuitSegment>(sequence->segments[1270]);
  EXPECT_FALSE(pursuit->SomethingToDoThisSegment(*battle));
  EXPECT_TRUE(battle->pursuitFailed);
}

TEST_F(NavalSegmentsTest, TheLoserRetreatsInItsRetreatSegmentToItsPort) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, english, false);
  battle->winnerSide = SideType::ProFrench;
  auto sequence = GD::GameSequence();
  sequence->segmentNumber = 1310;
  auto retreat = std::dynamic_pointer_cast<NavalRetreatSegment>(sequence->segments[1310]);
  ASSERT_TRUE(retreat->PrepareRun());
  retreat->PlayerRun();
  EXPECT_EQ(english->hexNumber(), kPlymouth);
  EXPECT_TRUE(english->hasWithdrawn);
  EXPECT_FALSE(retreat->ShouldAskConfirmationBeforeNextSegment());
}

TEST_F(NavalSegmentsTest, AWeakBlockaderRetreatsInTheUnloadWhicheverSideItBelongsTo) {
  // One English squadron blockading Brest faces two French ones in the port.
  Fleet(N::FR, kBrest, 2);
  auto blockader = Fleet(N::EN, kBrest, 1);
  blockader->PlaceAtSea(S::NorthSea);
  blockader->PlaceAtHex(kBrest);
  ASSERT_TRUE(blockader->IsBlockadingAPort(false));
  ASSERT_FALSE(blockader->IsBlockadingAPort(true));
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
  const std::vector<Case> cases = {
      {{{N::FR, 3}}, false, 2, 2, 1},
      {{{N::FR, 3}}, true, 12, 2, 1},
      {{{N::FR, 1}, {N::FR, 2}}, false, 2, 2, 1},
      {{{N::FR, 1}, {N::SP, 2}}, false, 2, 1, 2},
      {{{N::EN, 2}}, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
    GD::logEventManager()->Clear();
    england->SetProductionPointReceived(0);
    lending->cap = 2;
    lending->special = c.special ? std::set<NationType>{N::EN} : std::set<NationType>{};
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
      forces.push_back(GD::SetNewForceInPlayInHex(force, hex++));
    }
    UnloadSegment(SideType::ProFrench).AutoUnload();
    int delivered = GD::SavedProductionPoints(N::EN, ProductionCityType::Production) - 10;
    EXPECT_EQ(delivered, c.receivedByEngland);
    EXPECT_EQ(10 - GD::SavedProductionPoints(N::FR, ProductionCityType::Production), c.francePaid);
    int points = 0;
    std::size_t entries = 0;
    for (const auto& entry : GD::logEventManager()->Get())
      if (auto lend = std::dynamic_pointer_cast<LendLeaseLogEvent>(entry)) {
        ++entries;
        points += lend->pts;
        EXPECT_EQ(lend->receivingNation, N::EN);
      }
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(england->ProductionPointReceived(), points);
    for (const auto& force : forces) EXPECT_FALSE(force->IsInPlay()) << "every token is removed";
  }
}

}  // namespace
}  // namespace naval_test
