// Tests of the naval battle: the combat, damage and transport tables, the creation of a battle, the rounds, the
// blockade run and the loss rows of a side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/NavalFixture.h"
#include "infra/RandomSource.h"
#include "sequence/GameSequence.h"
#include "support/TestSupport.h"
#include "units/NavalUnitGroup.h"

namespace naval_test {
namespace {

using R = NavalCombatLossType;
using BR = BattleRatioType;

// Most tests here send two fleets through NavalBattle::Init, script one die, call ResolveRound and
// then read the battle's public fields. The tests of the loss rows skip the round: they set a
// result and a damage by hand and call PreComputeLosses, which leaves its rows in the
// LossGameEvent and its marks on the ships. The battle list, the row cache and the random source
// are shared by the whole program, so state has to be cleared between tests, and between the
// passes of a loop.
class NavalBattleTest : public NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    // The cache is static and keyed by battle number and side. Numbering starts at 1 again in a
    // new test, so rows left under "1ProFrench" would match this test's first battle.
    NavalCombatLossSegment::ResetCache();
  }
  void TearDown() override {
    // The scripted draws are global too; a die that no round consumed would otherwise be drawn by
    // a later test.
    RandomSource::ForTests::Reset();
    NavalTest::TearDown();
  }

  // The battle of the attacking fleet against the defending one, with the next die set.
  static std::shared_ptr<NavalBattle> Round(const std::shared_ptr<NavalForce>& attacker,
                                            const std::shared_ptr<NavalForce>& defender, int die) {
    // The last argument becomes isStationaryInterception. The die is scripted only after Init, so
    // it is the next draw when ResolveRound starts.
    auto battle = NavalBattle::Init(attacker, defender, false);
    RandomSource::ForTests::ScriptNextDraws({die});
    battle->ResolveRound();
    return battle;
  }
};

// CombatResult returns a pair ordered by size, not by attacker and defender; the caller has to
// know which side is larger. Rolls beyond the table read its end rows: at R2vs1 a -3 gives the
// same K/None as a -1, and at R1vs1 a 12 gives the same None/K2 as an 8.
TEST(NavalBattleTablesTest, TheCombatTableGivesTheLargerForcesResultFirstWithTheRollHeldToItsRows) {
  struct Case {
    BR ratio;
    int roll;
    R larger;
    R smaller;
  };
  // The rolls are dice with the modifier already added, hence values below 1 and above 6. The
  // cells follow no formula: row 4 is None/K at R2vs1 but None/R at R3vs2 and R4vs1, so a changed
  // cell has to be checked by itself.
  const std::vector<Case> cases = {
      {BR::R2vs1, -1, R::K, R::None},  {BR::R3vs2, -1, R::K2, R::None}, {BR::R1vs1, -1, R::C2, R::None},
      {BR::R2vs1, -3, R::K, R::None},  {BR::R1vs1, 0, R::C, R::None},   {BR::R2vs1, 1, R::R, R::D},
      {BR::R3vs2, 2, R::R, R::D},      {BR::R3vs2, 3, R::D, R::R},      {BR::R2vs1, 4, R::None, R::K},
      {BR::R3vs2, 4, R::None, R::R},   {BR::R1vs1, 5, R::D, R::R},      {BR::R3vs2, 6, R::None, R::K},
      {BR::R1vs1, 6, R::None, R::K},   {BR::R2vs1, 7, R::None, R::C},   {BR::R2vs1, 8, R::None, R::C2},
      {BR::R1vs1, 8, R::None, R::K2},  {BR::R1vs1, 12, R::None, R::K2}, {BR::R4vs1, 4, R::None, R::R},
      {BR::R4vs1, -1, R::K2, R::None},
  };
  for (const auto& c : cases) {
    auto [larger, smaller] = NavalBattleTables::CombatResult(c.ratio, c.roll);
    EXPECT_EQ(larger, c.larger) << EnumName(c.ratio) << " " << c.roll;
    EXPECT_EQ(smaller, c.smaller) << EnumName(c.ratio) << " " << c.roll;
  }
}

// AllK and AllC give no damage at any number of steps, since they already take the whole side. For
// the others the count depends on result and steps together: with 3 steps K damages 2 ships, while
// C damages 1.
TEST(NavalBattleTablesTest, TheDamageTableGrowsWithTheStepsAndGivesNothingWithoutSteps) {
  struct Case {
    R result;
    // The index is the number of steps, so each row needs seven entries; the loop below reads them
    // with an unchecked [].
    std::vector<int> bySteps;  // 0 to 6 steps
  };
  const std::vector<Case> cases = {
      {R::C, {0, 1, 1, 1, 1, 2, 2}},    {R::D, {0, 1, 1, 1, 1, 2, 2}},    {R::R, {0, 1, 1, 1, 1, 2, 2}},
      {R::K, {0, 0, 1, 2, 2, 3, 3}},    {R::C2, {0, 0, 0, 1, 2, 2, 2}},   {R::K2, {0, 0, 0, 1, 1, 2, 2}},
      {R::None, {0, 0, 0, 0, 0, 0, 0}}, {R::AllK, {0, 0, 0, 0, 0, 0, 0}}, {R::AllC, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    for (int steps = 0; steps <= 6; ++steps)
      EXPECT_EQ(NavalBattleTables::DamagedNavalUnits(c.result, steps), c.bySteps[steps])
          << EnumName(c.result) << " " << steps;
  // A negative number of steps counts as none, instead of reading before the start of a row.
  EXPECT_EQ(NavalBattleTables::DamagedNavalUnits(R::K, -2), 0);
}

// One die decides for the whole side: 1 and 2 capture everything, 3 and 4 sink everything, 5 and 6
// let it retreat. A -4 reads as 1 and a 9 as 6.
TEST(NavalBattleTablesTest, TheTransportTableCapturesSinksOrLetsRetreatWithTheRollHeldToADie) {
  const std::vector<std::pair<int, R>> cases = {{-4, R::AllC}, {1, R::AllC}, {2, R::AllC}, {3, R::AllK},
                                                {4, R::AllK},  {5, R::R},    {6, R::R},    {9, R::R}};
  for (const auto& [roll, result] : cases) EXPECT_EQ(NavalBattleTables::TransportResult(roll), result) << roll;
}

// Four against two is R2vs1, and morale 3 against 2 gives +1. The six therefore reads row 7,
// None/C: nothing for the larger attackers, C for the French, whose two steps turn C into one
// damaged ship.
TEST_F(NavalBattleTest, FourSquadronsAgainstTwoWithPlusOneAndASixCaptureAndTheAttackersWin) {
  auto english = FleetAtSea(N::EN, S::NorthSea, 4);
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto battle = Round(english, french, 6);
  EXPECT_EQ(battle->ratio, BR::R2vs1);
  EXPECT_TRUE(battle->AttackersAreLargerOrEqual());
  EXPECT_EQ(battle->modifier, 1);
  EXPECT_EQ(battle->attackerResult, R::None);
  EXPECT_EQ(battle->defenderResult, R::C);
  EXPECT_EQ(battle->attackerDamage, 0);
  EXPECT_EQ(battle->defenderDamage, 1);
  EXPECT_EQ(battle->winnerSide, SideType::AntiFrench);
  EXPECT_EQ(battle->attackerMorale, 3);
  EXPECT_EQ(battle->defenderMorale, 2);
  // The two casualties are the ship captured by C and the one damaged, so both kinds of loss
  // count.
  EXPECT_EQ(battle->Casualties(SideType::ProFrench), 2);
}

TEST_F(NavalBattleTest, TwoSquadronsAgainstThreeReadTheTableForTheDefendersWithTheModifierNegated) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 3);
  // French morale 2 against English 3: -1 for the attacker, +1 for the larger defenders; 3 + 1 reads row 4.
  auto battle = Round(french, english, 3);
  // The raw ratio is larger over smaller, 3 / 2, even though the attacker is the smaller side
  // here. Only AttackersAreLargerOrEqual tells who is who.
  EXPECT_NEAR(battle->RawRatio(), 1.5, 1e-9);
  EXPECT_EQ(battle->ratio, BR::R3vs2);
  EXPECT_FALSE(battle->AttackersAreLargerOrEqual());
  // AttackerModifier keeps the attacker's view, while the modifier field holds the value as
  // applied to the roll, seen from the larger side. Mixing them up would read row 2 instead of row
  // 4.
  EXPECT_EQ(battle->AttackerModifier(), -1);
  EXPECT_EQ(battle->modifier, 1);
  // The table's first result belongs to the larger force, so it goes to the defenders here and the
  // second one to the attackers.
  EXPECT_EQ(battle->defenderResult, R::None);
  EXPECT_EQ(battle->attackerResult, R::R);
  // Both sides' damage is read with the smaller force's two steps.
  EXPECT_EQ(battle->attackerDamage, 1);
  EXPECT_EQ(battle->defenderDamage, 0);
  EXPECT_EQ(battle->winnerSide, SideType::AntiFrench);
}

TEST_F(NavalBattleTest, TwoSunkAgainstASideOfOneShipBecomeOne) {
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  // The admiral adds to the modifier but not to the strength. Counted as a ship he would make the
  // odds 2 to 1, where row 8 gives C2 instead of K2.
  english->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
  auto french = FleetAtSea(N::FR, S::NorthSea, 1);
  // Morale +1 and Nelson +1: a six reads row 8 of the even column, K2 for the French.
  auto battle = Round(english, french, 6);
  EXPECT_EQ(battle->attackingLeader->admiralName, AdmiralName::Nelson);
  EXPECT_EQ(battle->modifier, 2);
  // The stored result itself is lowered from K2 to K because the French have a single ship, so
  // later readers of the field see a loss the side can really take.
  EXPECT_EQ(battle->defenderResult, R::K);
  EXPECT_EQ(battle->NbUnitsDestroyed(battle->defenderResult, SideType::ProFrench), 1);
}

// With no squadrons beside its transports the English side is not read on the combat table. The
// die of 3 reads AllK on the transport table, and the side that has the escorts gets no result.
TEST_F(NavalBattleTest, AnUnescortedTransportSideTakesTheTransportTableAndEverySunkShipCountsItsAdmiral) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 0, 2);
  english->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
  auto battle = Round(french, english, 3);
  EXPECT_EQ(battle->SideWithUnescortedTransports(), SideType::AntiFrench);
  EXPECT_EQ(battle->defenderResult, R::AllK);
  EXPECT_EQ(battle->attackerResult, R::None);
  // Nothing is left to damage once every ship is sunk.
  EXPECT_EQ(battle->defenderDamage, 0);
  EXPECT_EQ(battle->winnerSide, SideType::ProFrench);
  EXPECT_EQ(battle->NavalUnitScope(SideType::AntiFrench)->Count(), 2);
  // The scope holds the two transports only, but an all-sunk or all-captured side also loses
  // Nelson: 2 + 1 = 3. Both counters work from the result passed in, which is why AllC can be
  // asked about although the battle ended in AllK.
  EXPECT_EQ(battle->NbUnitsDestroyed(R::AllK, SideType::AntiFrench), 3);
  EXPECT_EQ(battle->NbUnitsCaptured(R::AllC, SideType::AntiFrench), 3);
}

// When both sides are unescorted neither table is used: a die of 1 would read AllC on the
// transport table, yet both results stay None. Without a winner there is no pursuit either.
TEST_F(NavalBattleTest, TransportsOnlyOnBothSidesGiveNoResultAndLeaveTheSequenceWhereItIs) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 0, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 0, 1);
  // A known segment is set first so that the last check can show that ResolveRound did not move
  // the game on.
  SetSegment<NavalCombatSegment>(1220, SideType::ProFrench);
  auto battle = Round(french, english, 1);
  EXPECT_EQ(battle->SideWithUnescortedTransports(), SideType::Both);
  EXPECT_EQ(battle->attackerResult, R::None);
  EXPECT_EQ(battle->defenderResult, R::None);
  EXPECT_EQ(battle->winnerSide, SideType::None);
  EXPECT_FALSE(battle->PursuitAllowed());
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 1220);
}

// The French fleet runs into Brest against an English blockade, once with a winning die and once
// with a losing one. Both passes set hasRunTheBlockade; only the lost one sets
// hasFailedToRunTheBlockade.
TEST_F(NavalBattleTest, ABlockadeRunWonEntersThePortAndOneLostIsMarkedFailed) {
  for (bool runnerWins : {true, false}) {
    GD::ClearNavalBattles();
    auto english = Fleet(N::EN, kBrest, 2);
    auto french = Fleet(N::FR, kBrest, 2);
    // The runner has to start at sea, or its arrival in the port could not be told from never
    // having left.
    french->PlaceAtSea(S::AtlanticOcean);
    auto battle = NavalBattle::Init(english, french, false);
    // The hex and the blockaded side are what make this battle a blockade run. They are set after
    // Init and must be in place before ResolveRound, which moves the winner into the port.
    battle->hexNumber = kBrest;
    battle->blockadedSide = SideType::ProFrench;
    // Even odds and +1: a one reads R/D, the English retreat and the French win; a six gives None/C.
    RandomSource::ForTests::ScriptNextDraws({runnerWins ? 1 : 6});
    battle->ResolveRound();
    EXPECT_EQ(battle->winnerSide == SideType::ProFrench, runnerWins);
    EXPECT_TRUE(french->hasRunTheBlockade);
    EXPECT_EQ(french->hasFailedToRunTheBlockade, !runnerWins);
    EXPECT_EQ(french->hexNumber() == kBrest && !french->AtSea(), runnerWins);
    // The second pass builds new fleets at the same port, so those of the first are released from
    // the battle and then taken out of play.
    english->CleanUpBattleData();
    french->CleanUpBattleData();
    GD::RemoveNavalForceFromPlay(english);
    GD::RemoveNavalForceFromPlay(french);
  }
}

// This form of Init finds the defenders by itself: both English fleets in the North Sea join, the
// one in the Baltic does not. The battle is also registered, as the current one and under the
// lowest number, 1.
TEST_F(NavalBattleTest, InitWithoutADefenderCommitsEveryEnemyFleetInThePlaceAndMarksTheAdmirals) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  english->AddNavalUnit(nelson);
  auto second = FleetAtSea(N::EN, S::NorthSea, 1);
  auto elsewhere = FleetAtSea(N::EN, S::BalticSea, 1);
  auto battle = NavalBattle::Init(french, true);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->number, 1);
  EXPECT_EQ(battle->round, 1);
  EXPECT_EQ(battle->logRound, 1);
  EXPECT_TRUE(battle->isStationaryInterception);
  EXPECT_EQ(battle->seaAreaName, S::NorthSea);
  EXPECT_EQ(battle->hexNumber, 0);
  EXPECT_EQ(battle->DefendingForces().Count(), 2);
  EXPECT_FALSE(battle->IsForceCommitted(*elsewhere));
  EXPECT_EQ(battle->defendingLeader, nelson);
  // The flag is set on the Admiral object shared with the fleet, so it can be seen outside the
  // battle.
  EXPECT_TRUE(nelson->hasFoughtThisCombatPhase);
  EXPECT_EQ(GD::currentNavalBattle(), battle);
  EXPECT_EQ(GD::GetNavalBattle(1), battle);
}

// Battle numbers run from 1 to kMaxBattleNumber and none is reused while its battle is still
// listed. With all taken, Init returns null and writes a log line, so callers have to check the
// pointer.
TEST_F(NavalBattleTest, WithAHundredBattlesUnderWayANewOneIsRefusedAndNoLiveBattleIsReplaced) {
  for (int n = 1; n <= NavalBattle::kMaxBattleNumber; ++n) {
    auto existing = std::make_shared<NavalBattle>();
    existing->number = n;
    GD::AddNavalBattle(existing);
  }
  // Held so that the check after the refusal compares the object itself, not just the number.
  auto first = GD::GetNavalBattle(1);
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = FleetAtSea(N::EN, S::NorthSea, 2);
  EXPECT_EQ(NavalBattle::Init(french, english, false), nullptr);
  EXPECT_TRUE(test_support::LogContains("naval battle numbers are in use"));
  EXPECT_EQ(GD::GetNavalBattle(1), first);
  // A refused battle leaves the fleets uncommitted: -1 means no battle.
  EXPECT_EQ(french->battleNumber, -1);
  EXPECT_EQ(english->battleNumber, -1);
}

TEST_F(NavalBattleTest, TheLossRowsCutTheDamageToTheShipsLeftAndAreKeptPerBattleAndSide) {
  auto english = FleetAtSea(N::EN, S::NorthSea, 4);
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto battle = NavalBattle::Init(english, french, false);
  // K2 sinks both French ships, so the damage of 2 finds no ship left and produces no row of its
  // own. Only the NavalLoss row with value 2 remains.
  battle->defenderResult = R::K2;
  battle->defenderDamage = 2;
  battle->PreComputeLosses(SideType::ProFrench);
  auto rules = GE::GetOrCreate<LossGameEvent>()->rules();
  ASSERT_EQ(rules->size(), 1u);
  EXPECT_EQ((*rules)[0]->ruleType, GameEntityRulesType::NavalLoss);
  EXPECT_EQ((*rules)[0]->value, 2);
  EXPECT_EQ(CountStatus(*french, NavalUnitDamageStatus::Sunk), 2);
  // The key is the battle number followed directly by the side's name, which keeps the two sides
  // of one battle apart.
  EXPECT_EQ(NavalCombatLossSegment::CacheKey(battle->number, SideType::ProFrench), "1ProFrench");
  EXPECT_EQ(NavalCombatLossSegment::ruleSetCache.count("1ProFrench"), 1u);
  // A side with nothing to lose keeps an empty list.
  battle->PreComputeLosses(SideType::AntiFrench);
  // The event shows the rows of the side computed last, so the French row is replaced by the empty
  // list.
  EXPECT_TRUE(GE::GetOrCreate<LossGameEvent>()->rules()->empty());
}

// K sinks one of the five French ships and leaves four, enough for the full damage of 2. The marks
// are already on the ships after PreComputeLosses, before anyone has chosen.
TEST_F(NavalBattleTest, SinkRowsComeBeforeDamageRowsAndBothArePreSelected) {
  auto english = FleetAtSea(N::EN, S::NorthSea, 1);
  auto french = FleetAtSea(N::FR, S::NorthSea, 5);
  auto battle = NavalBattle::Init(french, english, false);
  battle->attackerMorale = 2;
  battle->defenderMorale = 3;
  battle->attackerResult = R::K;
  battle->attackerDamage = 2;
  battle->PreComputeLosses(SideType::ProFrench);
  auto rules = GE::GetOrCreate<LossGameEvent>()->rules();
  ASSERT_EQ(rules->size(), 2u);
  EXPECT_EQ((*rules)[0]->ruleType, GameEntityRulesType::NavalLoss);
  EXPECT_EQ((*rules)[1]->ruleType, GameEntityRulesType::NavalDamage);
  EXPECT_EQ((*rules)[1]->value, 2);
  EXPECT_EQ(CountStatus(*french, NavalUnitDamageStatus::Sunk), 1);
  EXPECT_EQ(CountStatus(*french, NavalUnitDamageStatus::Damaged), 2);
}

// The capture results of the combat and transport tables keep their rows and mark the ships to be
// taken, beside the damage; a sinking result is the contrast. An all-captured or all-sunk side
// counts its admiral among the losses, but only its ships can be chosen.
TEST_F(NavalBattleTest, CaptureResultsKeepTheirRowsAndMarkTheShipsToBeTaken) {
  using RT = GameEntityRulesType;
  // The rows are expected in this order as pairs of type and value; the last three numbers count
  // the marks on the ships.
  struct Case {
    const char* what;
    R result;
    int damage;
    int squadrons, transports;
    bool admiral;
    std::vector<std::pair<RT, int>> rows;
    int captured, sunk, damaged;
  };
  // C2 against one ship is cut to a capture of 1. With Nelson present AllC still gives a single
  // row for the two transports, while AllK adds a NavalLossNelson row after the NavalLoss row.
  const Case cases[] = {
      {"C with a damage", R::C, 1, 3, 0, false, {{RT::NavalCapture, 1}, {RT::NavalDamage, 1}}, 1, 0, 1},
      {"C2 with two damaged", R::C2, 2, 5, 0, false, {{RT::NavalCapture, 2}, {RT::NavalDamage, 2}}, 2, 0, 2},
      {"C2 against one ship", R::C2, 0, 1, 0, false, {{RT::NavalCapture, 1}}, 1, 0, 0},
      {"AllC of transports with their admiral", R::AllC, 0, 0, 2, true, {{RT::NavalCapture, 2}}, 2, 0, 0},
      {"AllK of transports with their admiral",
       R::AllK,
       0,
       0,
       2,
       true,
       {{RT::NavalLoss, 2}, {RT::NavalLossNelson, 3}},
       0,
       2,
       0},
      {"K with a damage", R::K, 1, 3, 0, false, {{RT::NavalLoss, 1}, {RT::NavalDamage, 1}}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    // Each pass starts again with no battles, so its battle gets the same number and the same
    // cache key as the one before. Rows kept from the last case must not be there.
    NavalCombatLossSegment::ResetCache();
    GD::ClearNavalBattles();
    auto french = FleetAtSea(N::FR, S::NorthSea, 6);
    auto english = FleetAtSea(N::EN, S::NorthSea, c.squadrons, c.transports);
    if (c.admiral) english->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
    auto battle = NavalBattle::Init(french, english, false);
    ASSERT_NE(battle, nullptr) << c.what;
    battle->defenderResult = c.result;
    battle->defenderDamage = c.damage;
    battle->PreComputeLosses(SideType::AntiFrench);
    std::vector<std::pair<RT, int>> rows;
    for (const auto& row : *GE::GetOrCreate<LossGameEvent>()->rules()) rows.push_back({row->ruleType, row->value});
    EXPECT_EQ(rows, c.rows) << c.what;
    // Ships to be captured are asked for through UnitsToCapture, whereas sunk and damaged ones are
    // counted by their damage status.
    EXPECT_EQ(int(english->UnitsToCapture().size()), c.captured) << c.what;
    EXPECT_EQ(CountStatus(*english, NavalUnitDamageStatus::Sunk), c.sunk) << c.what;
    EXPECT_EQ(CountStatus(*english, NavalUnitDamageStatus::Damaged), c.damaged) << c.what;
    GD::RemoveNavalForceFromPlay(english);
    GD::RemoveNavalForceFromPlay(french);
  }
}

// The cache is static and does not end with the game data, so InitGameData has to empty it.
// Otherwise battle 7 of a new game would share its key with rows of the old one.
TEST_F(NavalBattleTest, TheLossRuleCacheIsEmptiedWhenTheGameIsReset) {
  NavalCombatLossSegment::ruleSetCache["7ProFrench"] = std::make_shared<GameEntityRulesList>();
  GameData::Instance()->InitGameData();
  EXPECT_TRUE(NavalCombatLossSegment::ruleSetCache.empty());
}

}  // namespace
}  // namespace naval_test
