// Which land rows the context menu offers in a game situation, and what their taps do to the game.
#include <gtest/gtest.h>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForceReplay.h"
#include "forces/MoveManagerSingleton.h"
#include "hud/LandCommandsFixture.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "units/Leader.h"

namespace land_commands_test {
namespace {

using U = LandUnitType;
using Names = std::set<std::string>;

// A scenario where any force may mobilise, needing the roll the test sets.
class MobilizingScenario : public test_support::TestScenario {
 public:
  // Permission is given for any force, so whether the row is offered does not hinge on the force a
  // test places.
  bool MayForceMobilize(const LandForce&) const override { return true; }
  int MinimumRollToMobilize(const LandForce&) const override { return neededRoll; }
  int neededRoll = 4;
};

// The units and the leader join before the force is put in play, and callers keep the pointer that
// GD returns.
std::shared_ptr<LandForce> WithNapoleon(int hex) {
  auto force = std::make_shared<LandForce>();
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Napoleon));
  return GD::SetNewForceInPlayInHex(force, hex);
}

// Records a move from startHex to where the force stands now, without moving the force. Passing
// its present hex as the start gives a path that begins and ends at the same place.
void AddReplay(const std::shared_ptr<LandForce>& force, int startHex) {
  auto path = std::make_shared<std::vector<int>>(std::vector<int>{startHex, force->hexNumber()});
  force->Replays().push_back(std::make_shared<LandForceReplay>(force->landUnits(), startHex, force->hexNumber(), path));
}

// Looks the force up again by number, because after an undo the object GD holds need not be the
// one the test kept a pointer to.
std::shared_ptr<LandForce> Reloaded(int number) { return GD::GetForce(number); }

// --- Offered rows ------------------------------------------------------------------------------

TEST_F(LandCommandsTest, OwnForceInItsMovementPhase) {
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::I, U::C, U::Leader});
  EXPECT_EQ(Offered(own), (Names{"Detach", "EndMove", "Flip", "TFName"}));
  // Starting the phase leaves one snapshot. The next record makes two, which is enough for
  // UndoMove, and a third brings UndoAllMoves as well.
  MoveManagerSingleton::StartPhaseSnapshots();
  GD::RecordForceSnapshot();
  EXPECT_EQ(Offered(own), (Names{"Detach", "EndMove", "Flip", "TFName", "UndoMove"}));
  GD::RecordForceSnapshot();
  EXPECT_EQ(Offered(own), (Names{"Detach", "EndMove", "Flip", "TFName", "UndoMove", "UndoAllMoves"}));
}

TEST_F(LandCommandsTest, EnemyForceShowsOnlyWhatNeedsNoSide) {
  InSegment<MovementSegment>(SideType::ProFrench);
  auto enemy = Place(Hex("Munich"), NationType::AU, {U::I, U::I});
  EXPECT_EQ(Offered(enemy), Names{});
  // The level is stored as a positive number and shown as a loss, so 2 becomes " -2" in the
  // caption. The replay row needs a recorded move that ends somewhere other than where it began.
  enemy->demoralizedLevel = 2;
  AddReplay(enemy, Beside(Hex("Munich")));
  EXPECT_EQ(Offered(enemy), (Names{"Demoralized", "ReplayLandMove"}));
  auto* morale = Row<ContextMenuActionDemoralized>();
  EXPECT_EQ(morale->Caption(), L::Str("LandUnit_Morale") + "\n -2");
  // A second opposing force with a recorded move brings the row of every move.
  auto other = Place(Hex("Vienna"), NationType::AU, {U::I});
  AddReplay(other, Beside(Hex("Vienna")));
  EXPECT_EQ(Offered(enemy), (Names{"Demoralized", "ReplayAllLandMoves", "ReplayLandMove"}));
}

TEST_F(LandCommandsTest, OwnMovesAreNeverReplayedAndAMoveBackHomeIsNotUseful) {
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I});
  AddReplay(own, Beside(Hex("Strasbourg")));
  EXPECT_FALSE(Offered(own).contains("ReplayLandMove"));
  auto enemy = Place(Hex("Munich"), NationType::AU, {U::I});
  // Start and end are both Munich, so there is a recorded move but nothing worth showing.
  AddReplay(enemy, Hex("Munich"));
  EXPECT_FALSE(Offered(enemy).contains("ReplayLandMove"));
}

TEST_F(LandCommandsTest, DeclareCombatWithOneAttackableHexAttacksAtOnce) {
  InSegment<DeclareCombatSegment>(SideType::ProFrench);
  int target = Hex("Munich");
  Place(target, NationType::AU, {U::I, U::I});
  auto own = Place(Beside(target), NationType::FR, {U::I, U::I, U::Leader});
  // With one attackable hex the row commits to it without asking for a pick. This precondition
  // keeps the test from silently turning into the case with several hexes.
  ASSERT_EQ(own->AttackableHexes().size(), 1u);
  EXPECT_EQ(Offered(own), (Names{"Flip", "LandAttack", "TFName"}));
  // The row is still bound to the force by the Offered call just before.
  Row<ContextMenuActionLandAttack>()->OnClick();
  ASSERT_EQ(GD::landBattles().size(), 1u);
  auto battle = own->CommittedBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->defenseHexNumber, target);
  EXPECT_FALSE(mapView->selector->Started());
  EXPECT_EQ(hud->Count("RefreshContextalMenuLand"), 1);
  // Asking again after the attack rebinds the rows, so the cancel row sees the force now that it
  // is committed to a battle.
  EXPECT_TRUE(Offered(own).contains("CancelLandAttack"));
  Row<ContextMenuActionCancelLandAttack>()->OnClick();
  EXPECT_TRUE(GD::landBattles().empty());
}

TEST_F(LandCommandsTest, DeclareCombatWithSeveralHexesPicksAndRefusesAnotherHex) {
  InSegment<DeclareCombatSegment>(SideType::ProFrench);
  int at = Beside(Hex("Munich"));
  auto own = Place(at, NationType::FR, {U::I, U::I, U::Leader});
  Place(Hex("Munich"), NationType::AU, {U::I});
  int second = -1;
  // Looks for a second hex next to the force to hold another enemy. Beside gives -1 once skip
  // exceeds the free neighbours, and the test on hex > 0 drops that value.
  for (int skip = 0; skip < 6 && second < 0; ++skip) {
    int hex = Beside(at, skip);
    if (hex > 0 && hex != Hex("Munich")) second = hex;
  }
  ASSERT_GT(second, 0);
  Place(second, NationType::AU, {U::I});
  auto hexes = own->AttackableHexes();
  // Two targets make the row start the selector instead of opening a battle on the tap.
  ASSERT_EQ(hexes.size(), 2u);
  Bound<ContextMenuActionLandAttack>(own)->OnClick();
  EXPECT_TRUE(mapView->selector->Started());
  EXPECT_TRUE(GD::landBattles().empty());
  // A refused pick leaves the selection running, which is why the next pick works without another
  // tap.
  mapView->selector->Pick(Hex("Strasbourg"), false);
  EXPECT_TRUE(GD::landBattles().empty()) << "a hex the force cannot attack";
  mapView->selector->Pick(second, false);
  ASSERT_EQ(GD::landBattles().size(), 1u);
  EXPECT_EQ(own->CommittedBattle()->defenseHexNumber, second);
  EXPECT_FALSE(mapView->selector->Started());
  // At least one reset is expected rather than an exact number, so further redraws do not break
  // the test.
  EXPECT_GE(std::count(mapView->calls.begin(), mapView->calls.end(), "ResetAllMoveHexes"), 1);
}

TEST_F(LandCommandsTest, AttackFromAHexThatLaunchedABattleJoinsItWithoutAPick) {
  InSegment<DeclareCombatSegment>(SideType::ProFrench);
  int target = Hex("Munich");
  Place(target, NationType::AU, {U::I, U::I});
  int at = Beside(target);
  auto first = Place(at, NationType::FR, {U::I, U::I, U::Leader});
  // The first battle is opened directly through LandBattle::Init, so the tap below is the first
  // use of the row and belongs to the second force.
  auto battle = LandBattle::Init(first, target);
  ASSERT_NE(battle, nullptr);
  auto second = Place(at, NationType::FR, {U::I, U::Leader});
  Bound<ContextMenuActionLandAttack>(second)->OnClick();
  EXPECT_FALSE(mapView->selector->Started());
  EXPECT_EQ(GD::landBattles().size(), 1u);
  // Compares the battle objects themselves: the second force must join the existing battle, not
  // open another one against the same hex.
  EXPECT_EQ(second->CommittedBattle(), battle);
}

TEST_F(LandCommandsTest, SetUpOffersNoUndoAndNoReplay) {
  InSegment<SetUpSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::I, U::C, U::Leader});
  auto enemy = Place(Hex("Munich"), NationType::AU, {U::I, U::I});
  AddReplay(enemy, Beside(Hex("Munich")));
  // Three snapshots would bring both undo rows in a movement segment, so their absence here comes
  // from the set-up segment. The enemy's recorded move plays the same part for the replay row.
  for (int i = 0; i < 3; ++i) GD::RecordForceSnapshot();
  EXPECT_EQ(Offered(own), (Names{"Detach", "Flip", "TFName"}));
  EXPECT_EQ(Offered(enemy), Names{});
}

TEST_F(LandCommandsTest, UndoRowsBelongToTheSideWhosePhaseRuns) {
  // The snapshots are plentiful and the force is French, but the running segment is Austria's, and
  // that alone withholds the undo rows.
  InSegment<MovementSegment>(SideType::AntiFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::Leader});
  for (int i = 0; i < 3; ++i) GD::RecordForceSnapshot();
  auto offered = Offered(own);
  EXPECT_FALSE(offered.contains("UndoMove"));
  EXPECT_FALSE(offered.contains("UndoAllMoves"));
}

TEST_F(LandCommandsTest, AWatchingDeviceIsOfferedNoRowThatChangesTheGame) {
  auto watching = std::make_shared<WatchingHud>();
  // Replaces the HUD that GD consults. The recording HUD is put back at the end of the test.
  GD::shared()->SetHUD(watching);
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::I, U::C, U::Leader});
  own->demoralizedLevel = 1;
  for (int i = 0; i < 3; ++i) GD::RecordForceSnapshot();
  // Detach, EndMove and both undo rows drop out because they would alter the game. Flip, the title
  // and the morale row remain.
  EXPECT_EQ(Offered(own), (Names{"Demoralized", "Flip", "TFName"}));
  InSegment<DeclareCombatSegment>(SideType::ProFrench);
  // An enemy next door in the declare combat segment is the setting in which other tests get
  // LandAttack; here the row must stay away.
  Place(Hex("Munich"), NationType::AU, {U::I});
  auto near = Place(Beside(Hex("Munich")), NationType::FR, {U::I, U::Leader});
  EXPECT_EQ(Offered(near), (Names{"Flip", "TFName"}));
  GD::shared()->SetHUD(hud);
}

TEST_F(LandCommandsTest, GrandCampaignOffersNapoleonsFlightOnceAndItStandsAgainstUndo) {
  StartGame(std::make_shared<TheGrandCampaign>());
  // Must follow StartGame, whose new sequence would otherwise discard this segment.
  InSegment<MovementSegment>(SideType::ProFrench);
  auto army = WithNapoleon(Hex("Strasbourg"));
  EXPECT_TRUE(Offered(army).contains("FlightToParis"));
  MoveManagerSingleton::StartPhaseSnapshots();
  GD::RecordForceSnapshot();
  ASSERT_EQ(GD::shared()->forceSnapshotsCount(), 2);
  // Read before the tap, since the flight stores the turn as text under its event key and the test
  // compares the two.
  int turn = GD::GameSequence()->AbsoluteTurn();
  Row<ContextMenuActionFlightToParis>()->OnClick();
  EXPECT_EQ(GD::scenario()->events.at("GCG_NAPO_FLIGHT"), std::to_string(turn));
  EXPECT_FALSE(army->HasLeader(LeaderName::Napoleon));
  auto paris = GD::LocatedForcesFromSideAtHexNumber(SideType::ProFrench, Hex("Paris"));
  ASSERT_EQ(paris.Count(), 1);
  EXPECT_TRUE(paris[0]->HasLeader(LeaderName::Napoleon));
  // The flight brings the count from 2 down to 1. One snapshot is the state after the flight, so
  // there is nothing earlier to go back to.
  EXPECT_EQ(GD::shared()->forceSnapshotsCount(), 1);
  // No undo is offered, and one forced through puts nobody back.
  EXPECT_FALSE(Offered(army).contains("UndoMove"));
  // Calls the undo past the menu, to show that the game state itself resists it and not merely the
  // row.
  MoveManager::UndoMove(army);
  auto after = GD::LocatedForcesFromSideAtHexNumber(SideType::ProFrench, Hex("Paris"));
  ASSERT_EQ(after.Count(), 1);
  EXPECT_TRUE(after[0]->HasLeader(LeaderName::Napoleon));
  // Goes through every force in play, because Napoleon now belongs to a different force from the
  // one that offered the flight.
  for (const auto& force : GD::GetForces(false)) EXPECT_FALSE(Offered(force).contains("FlightToParis"));
}

TEST_F(LandCommandsTest, FlightWithoutParisOnTheMapLeavesNapoleonWithHisArmy) {
  StartGame(std::make_shared<TheGrandCampaign>());
  InSegment<MovementSegment>(SideType::ProFrench);
  auto army = WithNapoleon(Hex("Strasbourg"));
  // Bound while the full map is still in place; the empty grid is swapped in just for the tap.
  Bound<ContextMenuActionFlightToParis>(army);
  mapView->SetMap(std::make_shared<HexGrid>());
  Row<ContextMenuActionFlightToParis>()->OnClick();
  // The real map returns before the checks, so they describe the outcome of the tap and not the
  // empty grid.
  mapView->SetMap(EuropeMap());
  EXPECT_TRUE(army->HasLeader(LeaderName::Napoleon));
  EXPECT_FALSE(GD::scenario()->events.contains("GCG_NAPO_FLIGHT"));
  // One force means that no separate force was formed for Napoleon before the flight was given up.
  EXPECT_EQ(GD::GetForces(false).Count(), 1);
}

TEST_F(LandCommandsTest, MobilisingStandsAgainstUndo) {
  StartGame(std::make_shared<MobilizingScenario>());
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::I});
  MoveManagerSingleton::StartPhaseSnapshots();
  GD::RecordForceSnapshot();
  auto* row = Bound<ContextMenuActionMobilize>(own);
  ASSERT_TRUE(row->offered());
  EXPECT_TRUE(row->die.shown);
  // The face shown is the roll the scenario asks for, 4 by default in MobilizingScenario.
  EXPECT_EQ(row->die.face, 4);
  row->OnClick();
  EXPECT_TRUE(own->hasMobilized);
  // As with the flight, the snapshots shrink from 2 to 1, so the undo that follows cannot restore
  // the state before mobilising.
  EXPECT_EQ(GD::shared()->forceSnapshotsCount(), 1);
  MoveManager::UndoMove(own);
  // The checks use the force as GD holds it after the undo; the pointer from before might still
  // show the old object.
  auto again = Reloaded(own->number);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->hasMobilized);
  EXPECT_FALSE(Bound<ContextMenuActionMobilize>(again)->offered());
}

TEST_F(LandCommandsTest, DisbandingPartisansStandsAgainstUndo) {
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::P});
  MoveManagerSingleton::StartPhaseSnapshots();
  GD::RecordForceSnapshot();
  auto* row = Bound<ContextMenuActionDisband>(own);
  ASSERT_TRUE(row->offered());
  row->OnClick();
  // Two units were placed and the tap removes one, leaving the other in the same force.
  EXPECT_EQ(own->Count(), 1);
  EXPECT_EQ(GD::shared()->forceSnapshotsCount(), 1);
  MoveManager::UndoMove(own);
  int partisans = 0;
  // Counts over all forces in play, since an undo that brought the unit back could put it in a
  // force object other than the one held here.
  for (const auto& force : GD::GetForces(false))
    for (const auto& unit : force->GetLandUnits()) partisans += unit->type() == U::P ? 1 : 0;
  EXPECT_EQ(partisans, 0);
}

// The face is the needed roll clamped to 1 to 6, and the die is crossed when the need is above 6.
// A need of 0 shows an uncrossed 1, because any roll meets it; 7 and 9 both show a crossed 6. No
// game is needed, hence a plain TEST.
TEST(ContextMenuRowDieTest, FacesOutsideOneToSixAreClamped) {
  struct Case {
    int needed;
    int face;
    bool crossed;
  };
  for (const Case& c : {Case{-2, 1, false}, Case{0, 1, false}, Case{1, 1, false}, Case{4, 4, false}, Case{6, 6, false},
                        Case{7, 6, true}, Case{9, 6, true}}) {
    auto die = ContextMenuRowDie::For(c.needed, {1, 0, 0, 1});
    EXPECT_TRUE(die.shown);
    EXPECT_EQ(die.face, c.face) << c.needed;
    EXPECT_EQ(die.noFaceSucceeds, c.crossed) << c.needed;
  }
}

TEST_F(LandCommandsTest, ARollThatNeedsASevenShowsACrossedDie) {
  auto scenario = std::make_shared<MobilizingScenario>();
  // Set before the game starts and the row is bound, so the die is drawn from the new value.
  scenario->neededRoll = 7;
  StartGame(scenario);
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I});
  auto* row = Bound<ContextMenuActionMobilize>(own);
  // The row stays on offer even though no face of the die can succeed; the crossed die is what
  // tells the player.
  ASSERT_TRUE(row->offered());
  EXPECT_TRUE(row->die.noFaceSucceeds);
  EXPECT_EQ(row->die.face, 6);
}

// --- Organisation ------------------------------------------------------------------------------

TEST_F(LandCommandsTest, OrganizeOpenersSetTheDetachingForceAfterTheMode) {
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I, U::I, U::Leader});
  // The channel is one shared object that keeps its values between taps. The null force after the
  // merge therefore shows that the row cleared what the detach had set.
  auto channel = GE::GetOrCreate<OrganizeForceGameEvent>();
  Bound<ContextMenuActionDetach>(own)->OnClick();
  EXPECT_EQ(channel->mode(), OrganizeTFModeType::Detach);
  EXPECT_EQ(channel->detachingForce(), own);
  Bound<ContextMenuActionMerge>(own)->OnClick();
  EXPECT_EQ(channel->mode(), OrganizeTFModeType::Merge);
  EXPECT_EQ(channel->detachingForce(), nullptr);
}

TEST_F(LandCommandsTest, CityRowMergesIntoTheCityOrDetachesALoneForce) {
  InSegment<MovementSegment>(SideType::ProFrench);
  int city = Hex("Strasbourg");
  auto alone = Place(city, NationType::FR, {U::I, U::I});
  auto channel = GE::GetOrCreate<OrganizeForceGameEvent>();
  // With nobody of the side inside the city the row opens a detach and passes the force along.
  Bound<ContextMenuActionCity>(alone)->OnClick();
  EXPECT_EQ(channel->mode(), OrganizeTFModeType::CityDetach);
  EXPECT_EQ(channel->detachingForce(), alone);
  auto inside = Place(city, NationType::FR, {U::I});
  // The flag alone moves the second force into the city, as both stand in the same hex. The same
  // row on the same force then opens a merge.
  inside->inCity = true;
  Bound<ContextMenuActionCity>(alone)->OnClick();
  EXPECT_EQ(channel->mode(), OrganizeTFModeType::CityMerge);
  EXPECT_EQ(channel->detachingForce(), nullptr);
}

// --- Battle rows -------------------------------------------------------------------------------

struct FieldBattle {
  // The battle may be null when LandBattle::Init declines. Battle() returns a value, so it cannot
  // use the fatal ASSERT macros, and each test checks the pointer itself.
  std::shared_ptr<LandForce> attacker, defender;
  std::shared_ptr<LandBattle> battle;
};

class LandBattleRowsTest : public LandCommandsTest {
 protected:
  // Austria attacks a French force in the open beside Munich.
  FieldBattle Battle() {
    FieldBattle b;
    // The hex is chosen while it is still free; once the defender stands there, Beside would pass
    // over it.
    int hex = Beside(Hex("Munich"));
    b.defender = Place(hex, NationType::FR, {U::I, U::I, U::C});
    b.attacker = Place(Hex("Munich"), NationType::AU, {U::I, U::I, U::Leader});
    b.battle = LandBattle::Init(b.attacker, hex);
    return b;
  }
};

TEST_F(LandBattleRowsTest, TheCavalryChargeToggleTappedTwiceLeavesTheBattleAsItWas) {
  auto scenario = std::make_shared<test_support::TestScenario>();
  // The option is entered by its key with a null value.
  scenario->options[OptionType::CavalryCharge] = nullptr;
  StartGame(scenario);
  auto b = Battle();
  ASSERT_NE(b.battle, nullptr);
  auto* toggle = Bound<ContextMenuActionCavalryCharge>(b.defender);
  // This is a copy, so it keeps the list as it was before the first tap for the comparison after
  // the second.
  auto before = b.battle->cavalryCharge;
  toggle->OnClick();
  // One tap must add the side exactly once. The second tap has to remove that entry again, leaving
  // no duplicate behind.
  EXPECT_EQ(std::count(b.battle->cavalryCharge.begin(), b.battle->cavalryCharge.end(), SideType::ProFrench), 1);
  EXPECT_TRUE(toggle->ToggleState());
  toggle->OnClick();
  EXPECT_EQ(b.battle->cavalryCharge, before);
  EXPECT_FALSE(toggle->ToggleState());
}

TEST_F(LandBattleRowsTest, CancelCounterAttackIsForTheCounterAttackingSideInItsOwnStep) {
  auto b = Battle();
  ASSERT_NE(b.battle, nullptr);
  InSegment<CounterAttackSegment>(SideType::ProFrench);
  EXPECT_FALSE(Offered(b.defender).contains("CancelCounterAttack"));
  // The segment and the force stay the same as in the check before, so the flag is what brings the
  // row.
  b.battle->counterAttack = true;
  EXPECT_TRUE(Offered(b.defender).contains("CancelCounterAttack"));
  InSegment<CounterAttackSegment>(SideType::AntiFrench);
  EXPECT_FALSE(Offered(b.defender).contains("CancelCounterAttack"));
  auto lone = Place(Hex("Strasbourg"), NationType::FR, {U::I});
  // Goes back to the French step, so the lone force is refused for having no battle and not for
  // the side whose step it is.
  InSegment<CounterAttackSegment>(SideType::ProFrench);
  EXPECT_FALSE(Offered(lone).contains("CancelCounterAttack"));
}

TEST_F(LandBattleRowsTest, VoluntaryWithdrawalOffersTheWithdrawalAndHandsItToTheMoveController) {
  auto b = Battle();
  ASSERT_NE(b.battle, nullptr);
  // Init opens the battle without a fight, so the test marks the round as fought itself.
  b.battle->combatOccuredThisRound = true;
  InSegment<VoluntaryWithdrawalSegment>(SideType::ProFrench);
  auto offered = Offered(b.defender);
  EXPECT_TRUE(offered.contains("Withdraw")) << offered.size();
  EXPECT_TRUE(offered.contains("LandBattleResult"));
  Row<ContextMenuActionWithdraw>()->OnClick();
  // Exactly one call, without the "BySea" wording, shows that the row leaves the retreat to the
  // installed controller and asks for it by land.
  ASSERT_EQ(mover->calls.size(), 1u);
  EXPECT_EQ(mover->calls.front(),
            "Retreat " + std::to_string(b.defender->hexNumber()) + " " + std::to_string(b.defender->number));
}

TEST_F(LandBattleRowsTest, ASingleAdvanceHexStillAsksForAPick) {
  auto b = Battle();
  ASSERT_NE(b.battle, nullptr);
  auto* row = Row<ContextMenuActionAdvanceAfterCombat>();
  // The force and the options are assigned directly, without Set, so the test decides which hexes
  // may be taken.
  row->_Force = b.attacker;
  row->options = {b.defender->hexNumber()};
  row->OnClick();
  // Unlike declaring an attack, a single option does not act on the tap. The controller hears
  // nothing until the player picks that very hex.
  EXPECT_TRUE(mapView->selector->Started());
  EXPECT_TRUE(mover->calls.empty());
  mapView->selector->Pick(Hex("Strasbourg"), false);
  EXPECT_TRUE(mover->calls.empty());
  mapView->selector->Pick(b.defender->hexNumber(), false);
  ASSERT_EQ(mover->calls.size(), 1u);
  EXPECT_EQ(mover->calls.front(),
            "Advance " + std::to_string(b.attacker->number) + " " + std::to_string(b.defender->hexNumber()));
  EXPECT_FALSE(mapView->selector->Started());
}

TEST_F(LandBattleRowsTest, JoinPickingAcceptsTheAttackHexOfABattleAndRefusesOtherHexes) {
  auto b = Battle();
  ASSERT_NE(b.battle, nullptr);
  auto* row = Row<ContextMenuActionJoinLandBattle>();
  row->_Force = b.defender;
  // Empties the selector first, so that finding it started below can only be the work of
  // StartPicking.
  mapView->selector->Clear();
  // The pick accepts a battle's defence hex, else its attack hex.
  row->StartPicking();
  EXPECT_TRUE(mapView->selector->Started());
  // Strasbourg belongs to neither end of the battle, so the pick is refused and the selection goes
  // on.
  mapView->selector->Pick(Hex("Strasbourg"), false);
  EXPECT_TRUE(mapView->selector->Started());
  mapView->selector->Pick(b.battle->attackHexNumber, false);
  EXPECT_FALSE(mapView->selector->Started());
}

TEST_F(LandCommandsTest, SupplyPathDrawsTheStoredPathAndTheForceHexWithoutChangingIt) {
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I});
  std::vector<int> stored{Hex("Paris"), Hex("Nancy")};
  own->SetSupplyPath(stored, NationType::FR);
  auto paths = ContextMenuActionSupplyPath::PathsToDraw(*own);
  ASSERT_EQ(paths.size(), 1u);
  // The force's own hex is added at the end of the drawn path: Paris, Nancy, then Strasbourg.
  EXPECT_EQ(paths.front(), (std::vector<int>{Hex("Paris"), Hex("Nancy"), Hex("Strasbourg")}));
  EXPECT_EQ(own->supplyPath.at(NationType::FR), stored);
  // If the hex were appended to the stored path itself, this second call would return Strasbourg
  // twice.
  EXPECT_EQ(ContextMenuActionSupplyPath::PathsToDraw(*own), paths);
}

TEST_F(LandCommandsTest, TitleRowNamesTheLeaderOnTheCounterAndThePlace) {
  InSegment<MovementSegment>(SideType::ProFrench);
  auto own = Place(Hex("Strasbourg"), NationType::FR, {U::I});
  auto* title = Bound<ContextMenuActionTFName>(own);
  ASSERT_TRUE(title->offered());
  std::string place = GD::map()->GetNameAtHex(Hex("Strasbourg"));
  EXPECT_NE(title->Caption().find(place), std::string::npos) << title->Caption();
  auto army = WithNapoleon(Hex("Metz"));
  // The same row is bound to a second force, and its caption must follow.
  title->Set(army);
  // Both forces are French, so the nation name taken from the first one serves here. A force with
  // a leader on its counter is titled by him and not by its nation.
  EXPECT_EQ(title->Caption().find(own->MainNation()->DisplayName()), std::string::npos);
  EXPECT_NE(title->Caption().find(army->LeaderOnCounter()->DisplayedName()), std::string::npos);
}

}  // namespace
}  // namespace land_commands_test
