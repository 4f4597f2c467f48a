// Fleet movement: sea areas and coastal hexes within reach, entering hexes, moving, blockades, interception and
// pursuit.
#include <gtest/gtest.h>

#include <functional>

#include "forces/MoveOption.h"
#include "forces/NavalFixture.h"
#include "units/LandUnitGroup.h"

namespace naval_test {
namespace {

// Asks fleets on a small map where they may go, what it costs and whom they may block, intercept
// or pursue. The coast used here runs through hexes 503 to 509 with ports at 505 and 508, and the
// seas form a chain from the North Sea over the Baltic and the Atlantic to the Western
// Mediterranean. Many tests change one condition after another on the same fleet, battle or map,
// so a later expectation rests on the changes before it. Segment, month and battle are game state
// that the rules read, and dice are scripted just before the roll that uses them.
class NavalMovementTest : public NavalTest {
 protected:
  // Copies the map into a list so that the comparison covers the order in which the seas were
  // found as well as their costs.
  static std::vector<std::pair<S, int>> Costs(const tsl::ordered_map<S, int>& costs) {
    std::vector<std::pair<S, int>> rows;
    for (const auto& [sea, cost] : costs) rows.emplace_back(sea, cost);
    return rows;
  }

  // "hex distance status" per option, in the order found.
  static std::vector<std::string> Rows(const tsl::ordered_map<int, std::shared_ptr<MoveOption>>& options) {
    std::vector<std::string> rows;
    for (const auto& [hex, option] : options)
      rows.push_back(std::to_string(hex) + " " + std::to_string(option->distance) + " " + EnumName(option->status));
    return rows;
  }

  // Loads a land unit on the fleet's first ship, which is enough to bring the rules for fleets
  // with cargo into play. The fleet must have at least one ship.
  static void Carry(const std::shared_ptr<NavalForce>& fleet) {
    (*fleet)[0]->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  }
};

TEST_F(NavalMovementTest, AChainOfSeaAreasIsReachedWithinThePointsLeft) {
  auto fleet = Fleet(N::EN, kPlymouth, 2);
  EXPECT_EQ(fleet->MovementAllowanceRemaining(), 4);
  EXPECT_EQ(
      Costs(fleet->ReachableSeaAreasBySeaMovement()),
      (std::vector<std::pair<S, int>>{{S::NorthSea, 1}, {S::BalticSea, 2}, {S::AtlanticOcean, 3}, {S::WesternMed, 4}}));
  EXPECT_EQ(fleet->SeaAreaPath(S::WesternMed),
            (std::vector<S>{S::NorthSea, S::BalticSea, S::AtlanticOcean, S::WesternMed}));
  // The path is empty when the sea lies beyond the points left; the four points are used up on
  // entering the Western Mediterranean.
  EXPECT_TRUE(fleet->SeaAreaPath(S::EasternMed).empty());
}

TEST_F(NavalMovementTest, AdjacentSeaAreasAreListedWhateverThePointsLeft) {
  auto fleet = Fleet(N::EN, kPlymouth, 2);
  // ExpandMovementAllowance uses points up, it does not add any. All four are gone here, yet the
  // neighbouring sea is still listed at its cost of 1, while the Baltic at 2 is not.
  fleet->ExpandMovementAllowance(4);
  EXPECT_EQ(Costs(fleet->ReachableSeaAreasBySeaMovement()), (std::vector<std::pair<S, int>>{{S::NorthSea, 1}}));
  EXPECT_EQ(fleet->SeaAreaPath(S::NorthSea), (std::vector<S>{S::NorthSea}));
  EXPECT_TRUE(fleet->SeaAreaPath(S::BalticSea).empty());
}

TEST_F(NavalMovementTest, AtSeaTheOwnAreaCostsNothingAndIsNoPartOfAPath) {
  auto fleet = FleetAtSea(N::FR, S::BalticSea, 1);
  // Two of the four points remain, which just reaches the Western Mediterranean by way of the
  // Atlantic.
  fleet->ExpandMovementAllowance(2);
  EXPECT_EQ(
      Costs(fleet->ReachableSeaAreasBySeaMovement()),
      (std::vector<std::pair<S, int>>{{S::BalticSea, 0}, {S::NorthSea, 1}, {S::AtlanticOcean, 1}, {S::WesternMed, 2}}));
  // The starting sea is left out of a path to another sea, but a path to the fleet's own sea names
  // that sea alone.
  EXPECT_EQ(fleet->SeaAreaPath(S::WesternMed), (std::vector<S>{S::AtlanticOcean, S::WesternMed}));
  EXPECT_EQ(fleet->SeaAreaPath(S::BalticSea), (std::vector<S>{S::BalticSea}));
}

TEST_F(NavalMovementTest, AFleetWithCargoKeepsOnlySeasItCouldStillLandFrom) {
  Sea(S::BalticSea)->AddCoastalHex(1001);
  auto fleet = FleetAtSea(N::FR, S::BalticSea, 1);
  // One point is left. The neighbouring seas can still be entered, but nothing would then remain
  // for a landing.
  fleet->ExpandMovementAllowance(3);
  EXPECT_TRUE(fleet->ReachableSeaAreasBySeaMovement().contains(S::BalticSea));
  Carry(fleet);
  // With cargo a sea counts only if the points left on arrival pay for a landing. In the Baltic
  // one point remains, but the coast at 1001 takes two, so even the fleet's own sea drops out.
  EXPECT_TRUE(fleet->ReachableSeaAreasBySeaMovement().empty());
  // A port on the coast takes one point to enter.
  Sea(S::BalticSea)->AddCoastalHex(kBrest);
  EXPECT_EQ(Costs(fleet->ReachableSeaAreasBySeaMovement()), (std::vector<std::pair<S, int>>{{S::BalticSea, 0}}));
}

TEST_F(NavalMovementTest, FromTheSeaPortsCostOnePointAndOtherCoastsTwo) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 1);
  Fleet(N::EN, kPlymouth, 1);
  // With one point left only the two ports qualify. The English fleet in Plymouth does not hide
  // 508 but turns it into a battle.
  fleet->ExpandMovementAllowance(3);
  EXPECT_EQ(Rows(fleet->ReachableCoastalHexesBySeaMovement()),
            (std::vector<std::string>{"505 1 MoveOK", "508 1 Battle"}));
  // Starts again from the full four points, so two are left and the coasts without a port come
  // within reach.
  fleet->ResetMovementAllowance();
  fleet->ExpandMovementAllowance(2);
  EXPECT_EQ(Rows(fleet->ReachableCoastalHexesBySeaMovement()),
            (std::vector<std::string>{"503 2 MoveOK", "504 2 MoveOK", "505 1 MoveOK", "506 2 MoveOK", "507 2 MoveOK",
                                      "508 1 Battle", "509 2 MoveOK"}));
  fleet->ExpandMovementAllowance(2);
  EXPECT_TRUE(fleet->ReachableCoastalHexesBySeaMovement().empty());
}

TEST_F(NavalMovementTest, AlongTheCoastAnEnemyFleetStopsTheSearch) {
  auto fleet = Fleet(N::FR, 503, 1);
  Fleet(N::EN, 506, 1);
  // Hex 507 would cost 4 and so lie within the points, but the search does not go on past the
  // enemy fleet at 506.
  EXPECT_EQ(Rows(fleet->ReachableCoastalHexesBySeaMovement()),
            (std::vector<std::string>{"503 0 MoveOrigin", "504 1 MoveOK", "505 2 MoveOK", "506 3 Battle"}));
  fleet->ExpandMovementAllowance(3);
  EXPECT_EQ(Rows(fleet->ReachableCoastalHexesBySeaMovement()),
            (std::vector<std::string>{"503 0 MoveOrigin", "504 1 MoveOK"}));
}

TEST_F(NavalMovementTest, EnteringAHex) {
  auto fleet = Fleet(N::FR, 504, 1);
  // The fleet stays at 504 throughout. The check does not ask for adjacency: 507, three hexes
  // along the coast, is accepted further down.
  EXPECT_TRUE(fleet->MayMoveIntoHex(503));
  EXPECT_FALSE(fleet->MayMoveIntoHex(404)) << "not on a coast";
  grid->AddHexConnection(504, 503, HexSideType::River);
  EXPECT_FALSE(fleet->MayMoveIntoHex(503)) << "across a river";
  grid->AddHexConnection(504, 505, HexSideType::LandOnly);
  EXPECT_FALSE(fleet->MayMoveIntoHex(505)) << "across a land-only side";
  // Hexes 506, 509 and 507 are used in turn because the sides from 504 to 503 and 505 are now
  // closed for good.
  naval->blockedHexes = {506};
  EXPECT_FALSE(fleet->MayMoveIntoHex(506)) << "the scenario forbids it";
  grid->AddTerrain(TerrainType::Hidden, 509);
  EXPECT_FALSE(fleet->MayMoveIntoHex(509)) << "hidden";

  england->side = SideType::Neutral;
  EXPECT_FALSE(fleet->MayMoveIntoHex(507)) << "a neutral nation's coast";
  naval->mayEnterNeutral = true;
  EXPECT_TRUE(fleet->MayMoveIntoHex(507));
  // The permission to enter neutral coasts is still on, and it does not help against a nation that
  // is not in play.
  england->side = SideType::NotInPlay;
  EXPECT_FALSE(fleet->MayMoveIntoHex(507)) << "a nation not in play";
}

TEST_F(NavalMovementTest, CargoMayNotLandOnEnemyTroopsUnlessUnescortedTransportsFlee) {
  LandForceOn(N::EN, 503, LandUnitType::I, 1);
  auto fleet = Fleet(N::FR, 504, 1, 1);
  EXPECT_TRUE(fleet->MayMoveIntoHex(503));
  // The same fleet was let in while empty, so the cargo alone makes the difference.
  Carry(fleet);
  EXPECT_FALSE(fleet->MayMoveIntoHex(503));

  auto transports = Fleet(N::FR, 504, 0, 1);
  Carry(transports);
  EXPECT_FALSE(transports->MayMoveIntoHex(503));
  // An enemy fleet in the transports' own hex opens the way for them. The fleet with a squadron
  // shares that hex and carries cargo too, but stays barred.
  Fleet(N::EN, 504, 1);
  EXPECT_TRUE(transports->MayMoveIntoHex(503));
  EXPECT_FALSE(fleet->MayMoveIntoHex(503));
}

TEST_F(NavalMovementTest, NeighboursAreJudgedFromTheHexAskedForAndTheFleetStaysPut) {
  auto fleet = Fleet(N::FR, 503, 1);
  grid->AddHexConnection(506, 507, HexSideType::River);
  // Hex 507 is missing because of the river between it and 506. The fleet stands at 503, so the
  // answer comes from the hex asked for and not from its own position.
  EXPECT_EQ(fleet->AdjacentCoastalHexes(506), (std::vector<int>{505}));
  // Judging from another hex must leave no trace on the fleet.
  EXPECT_EQ(fleet->hexNumber(), 503);
  EXPECT_EQ(fleet->AdjacentLandHexes(504).Count(), 2);
  fleet->PlaceAtSea(S::NorthSea);
  // At sea a fleet has no neighbouring coastal hexes, even when a hex is given.
  EXPECT_TRUE(fleet->AdjacentCoastalHexes(504).empty());
  EXPECT_EQ(fleet->AdjacentSeaAreaNames(), (std::vector<S>{S::BalticSea}));
  fleet->PlaceAtHex(kBrest);
  EXPECT_EQ(fleet->AdjacentSeaAreaNames(), (std::vector<S>{S::NorthSea, S::AtlanticOcean}));
}

TEST_F(NavalMovementTest, OnlyTheFleetMovedLastMayGoOn) {
  auto fleet = Fleet(N::FR, kBrest, 1);
  auto other = Fleet(N::FR, kBrest, 1);
  EXPECT_TRUE(fleet->MayMove());
  EXPECT_TRUE(fleet->Move(504));
  EXPECT_EQ(fleet->hexNumber(), 504);
  // Move alone does not keep the step open. It counts as over until SetLastMoving marks the fleet,
  // which still has points to spend.
  EXPECT_TRUE(fleet->MoveStepOver());
  fleet->SetLastMoving();
  EXPECT_FALSE(fleet->MoveStepOver());
  // Only one fleet can be the last moving; marking the other takes the mark from this one and so
  // ends its move, whatever points it has left.
  other->SetLastMoving();
  EXPECT_FALSE(fleet->lastMoving);
  EXPECT_FALSE(fleet->MayMove());
  EXPECT_FALSE(fleet->Move(503));
  EXPECT_EQ(fleet->hexNumber(), 504);

  fleet->ResetMovementAllowance();
  fleet->ExpandAllMovementAllowance();
  EXPECT_EQ(fleet->MovementAllowanceRemaining(), 0);
  EXPECT_TRUE(fleet->MoveStepOver());

  SetSegment<MovementSegment>(1570, SideType::ProFrench);
  EXPECT_FALSE(other->MayMove()) << "not a naval movement segment";
  auto admiralOnly = Fleet(N::FR, kBrest, 0);
  admiralOnly->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::None));
  // Back in naval movement, so the refusal can only come from the fleet having an admiral but no
  // ships.
  SetSegment<NavalMovementSegment>(1350, SideType::ProFrench);
  EXPECT_FALSE(admiralOnly->MayMove());
}

TEST_F(NavalMovementTest, BlockadeInPortAndRunningIt) {
  auto french = Fleet(N::FR, kBrest, 2);
  EXPECT_FALSE(french->IsBlockadedAtPort(true));
  EXPECT_TRUE(french->AtPort());
  auto english = Fleet(N::EN, kBrest, 2);
  // With true the strengths are compared, and two against two is enough for a blockade. With false
  // the enemy's presence suffices, as the third French ship shows below.
  EXPECT_TRUE(french->IsBlockadedAtPort(true));
  EXPECT_TRUE(english->IsBlockadingAPort(true));
  EXPECT_FALSE(french->IsBlockadingAPort(false)) << "its own side holds the port";
  EXPECT_FALSE(french->CanMove());
  EXPECT_TRUE(french->MayRunTheBlockade());

  // A run that was made lifts the ban on moving but cannot be repeated.
  french->hasRunTheBlockade = true;
  EXPECT_TRUE(french->CanMove());
  EXPECT_FALSE(french->MayRunTheBlockade());
  // The failure outweighs the run: hasRunTheBlockade is still set, yet the fleet is held again.
  french->hasFailedToRunTheBlockade = true;
  EXPECT_FALSE(french->CanMove());
  french->ExpandAllMovementAllowance();
  EXPECT_FALSE(french->MoveStepOver()) << "a failed run never ends the move by itself";

  french->AddNavalUnit(NavalUnit::BuildNavalUnit(N::FR, T::S));
  EXPECT_FALSE(french->IsBlockadedAtPort(true));
  EXPECT_TRUE(french->IsBlockadedAtPort(false));
  EXPECT_FALSE(english->IsBlockadingAPort(true));
  EXPECT_TRUE(english->IsBlockadingAPort(false));

  SetSegment<StationaryInterceptionSegment>(1340, SideType::ProFrench);
  // Brings both fleets to four ships and clears the run flags and spent points, so the blockade
  // holds again and only the segment can refuse the run.
  french->AddNavalUnit(NavalUnit::BuildNavalUnit(N::FR, T::S));
  french->hasRunTheBlockade = french->hasFailedToRunTheBlockade = false;
  french->ResetMovementAllowance();
  english->AddNavalUnit(NavalUnit::BuildNavalUnit(N::EN, T::S));
  english->AddNavalUnit(NavalUnit::BuildNavalUnit(N::EN, T::S));
  EXPECT_TRUE(french->IsBlockadedAtPort(true));
  EXPECT_FALSE(french->MayRunTheBlockade()) << "only in naval movement";
}

TEST_F(NavalMovementTest, ConditionalInterceptionWindow) {
  struct Case {
    int interceptorSquadrons, squadrons, transports;
    bool intercepts;
  };
  // Odds of 1.5 and 2 fall inside the window, 0.5 and 3 outside. Two squadrons against three
  // transports without escort also intercept.
  const Case cases[] = {{3, 2, 0, true}, {6, 2, 0, false}, {1, 2, 0, false}, {2, 0, 3, true}, {4, 2, 0, true}};
  for (const auto& c : cases) {
    // Fleets of the previous case would otherwise stay on in the same sea.
    for (const auto& fleet : GD::GetNavalForces(true)) GD::RemoveNavalForceFromPlay(fleet);
    auto interceptor = FleetAtSea(N::FR, S::NorthSea, c.interceptorSquadrons);
    auto moving = FleetAtSea(N::EN, S::NorthSea, c.squadrons, c.transports);
    EXPECT_EQ(interceptor->MayInterceptDuringNavalMove(*moving), c.intercepts)
        << c.interceptorSquadrons << " against " << c.squadrons << "+" << c.transports;
  }
}

TEST_F(NavalMovementTest, InterceptionNeedsModeSeaEnemyAndSegment) {
  auto interceptor = Fleet(N::FR, kBrest, 6);
  auto moving = FleetAtSea(N::EN, S::AtlanticOcean, 2);
  EXPECT_FALSE(interceptor->MayInterceptDuringNavalMove(*moving)) << "odds 3 above the window";
  // Mode Always skips the odds window, so the same six against two now intercept.
  interceptor->navalInterceptionMode = NavalInterceptionMode::Always;
  EXPECT_TRUE(interceptor->MayInterceptDuringNavalMove(*moving)) << "from a port on the moving fleet's sea";
  // Brest touches the North Sea and the Atlantic but not the Baltic, so from port the fleet covers
  // those two seas only.
  moving->PlaceAtSea(S::BalticSea);
  EXPECT_FALSE(interceptor->MayInterceptDuringNavalMove(*moving));
  moving->PlaceAtSea(S::NorthSea);
  EXPECT_TRUE(interceptor->MayInterceptDuringNavalMove(*moving));
  EXPECT_FALSE(FleetAtSea(N::FR, S::NorthSea, 1)->MayInterceptDuringNavalMove(*FleetAtSea(N::FR, S::NorthSea, 1)));
  interceptor->hasIntercepted = true;
  EXPECT_FALSE(interceptor->MayInterceptDuringNavalMove(*moving));
  interceptor->hasIntercepted = false;
  interceptor->navalInterceptionMode = NavalInterceptionMode::Never;
  EXPECT_FALSE(interceptor->MayIntercept(false));

  // A stationary interception ignores the mode but needs an enemy in its own sea.
  SetSegment<StationaryInterceptionSegment>(1340, SideType::ProFrench);
  EXPECT_FALSE(interceptor->MayIntercept(false));
  EXPECT_FALSE(interceptor->MayIntercept(true)) << "not at sea";
  // The enemy is still in the North Sea, so being at sea is not enough; both fleets have to share
  // the sea. The mode is still Never at this point.
  interceptor->PlaceAtSea(S::AtlanticOcean);
  EXPECT_FALSE(interceptor->MayIntercept(true));
  interceptor->PlaceAtSea(S::NorthSea);
  EXPECT_TRUE(interceptor->MayIntercept(true));
}

TEST_F(NavalMovementTest, InterceptionModifierAndMinimumRoll) {
  auto fleet = FleetAtSea(N::EN, S::NorthSea, 2);
  fleet->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
  sequence->month = 12;
  EXPECT_EQ(fleet->InterceptionModifier(S::NorthSea), 1);
  // A modifier of 1 gives a minimum of 4 in the fleet's own sea. Reaching into the neighbouring
  // Baltic takes one more.
  EXPECT_EQ(fleet->MinimumRollToIntercept(S::NorthSea), 4);
  EXPECT_EQ(fleet->MinimumRollToIntercept(S::BalticSea), 5);
  sequence->month = 6;
  Sea(S::NorthSea)->interceptionModifier = 3;
  // The 5 is made up of 3 from the sea, 1 from the admiral and 1 that December did not give. It
  // would push the minimum down to 0, but the minimum stops at 1.
  EXPECT_EQ(fleet->InterceptionModifier(S::NorthSea), 5);
  EXPECT_EQ(fleet->MinimumRollToIntercept(S::NorthSea), 1);
  GameData::Instance()->currentNavalBattle = std::make_shared<NavalBattle>();
  EXPECT_EQ(fleet->InterceptionModifier(S::NorthSea), 1) << "only the admiral counts during a battle";
}

TEST_F(NavalMovementTest, TheInterceptionRollNeedsTheMinimum) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  // Fixes the threshold first, so that the scripted 4 and 3 are known to lie exactly on it and
  // just below it.
  ASSERT_EQ(fleet->MinimumRollToIntercept(S::NorthSea), 4);
  test_support::ScriptRolls({4});
  EXPECT_TRUE(fleet->RollToIntercept(S::NorthSea));
  test_support::ScriptRolls({3});
  EXPECT_FALSE(fleet->RollToIntercept(S::NorthSea));
}

TEST_F(NavalMovementTest, OnlyTheWinnerPursuesAfterTheDice) {
  auto battle = std::make_shared<NavalBattle>();
  battle->number = 2;
  battle->winnerSide = SideType::AntiFrench;
  battle->diceRolled = true;
  GD::AddNavalBattle(battle);
  auto winner = FleetAtSea(N::EN, S::NorthSea, 2);
  auto loser = FleetAtSea(N::FR, S::NorthSea, 2);
  // Ties both fleets to the battle, whose winner, dice and pursuit fields the following checks
  // read.
  winner->StartBattle(*battle);
  loser->StartBattle(*battle);
  EXPECT_TRUE(winner->CanPursue());
  EXPECT_FALSE(loser->CanPursue());
  EXPECT_FALSE(winner->MayPursue()) << "not a pursuit segment";
  // CanPursue looks at the battle alone, while MayPursue also wants a pursuit segment of the
  // fleet's own side. The French segment further down is therefore refused.
  SetSegment<PursuitSegment>(1270, SideType::AntiFrench);
  EXPECT_TRUE(winner->MayPursue());
  SetSegment<PursuitSegment>(1260, SideType::ProFrench);
  EXPECT_FALSE(winner->MayPursue());

  battle->diceRolled = false;
  EXPECT_FALSE(winner->CanPursue());
  // Each block restores the previous field before it changes the next, so that one cause at a time
  // forbids the pursuit.
  battle->diceRolled = true;
  battle->pursuingSide = SideType::AntiFrench;
  EXPECT_FALSE(winner->CanPursue());
  battle->pursuingSide = SideType::None;
  battle->pursuitFailed = true;
  EXPECT_FALSE(winner->CanPursue());

  battle->pursuitFailed = false;
  test_support::ScriptRolls({4});
  EXPECT_TRUE(winner->RollToPursue());
  EXPECT_TRUE(battle->pursuitAttempted);
  EXPECT_FALSE(battle->pursuitFailed);
  EXPECT_EQ(battle->pursuingSide, SideType::AntiFrench);
  // The pursuing side is still set from the success before; the failed roll has to clear it as
  // well as mark the pursuit as failed.
  test_support::ScriptRolls({3});
  EXPECT_FALSE(winner->RollToPursue());
  EXPECT_TRUE(battle->pursuitFailed);
  EXPECT_EQ(battle->pursuingSide, SideType::None);
}

// Loading and unloading.

TEST_F(NavalMovementTest, LoadingNeedsTheNavalMovementStepPointsLeftAndAPlaceAshore) {
  auto fleet = Fleet(N::FR, kBrest, 1, 1);
  EXPECT_TRUE(fleet->MayLoad());
  fleet->ExpandMovementAllowance(fleet->MovementAllowanceRemaining());
  EXPECT_FALSE(fleet->MayLoad()) << "no movement left";
  auto atSea = FleetAtSea(N::FR, S::NorthSea, 1, 1);
  EXPECT_FALSE(atSea->MayLoad()) << "at sea";
  // A fresh fleet in port with its points unspent, so that only the segment is left as a reason to
  // refuse.
  auto other = Fleet(N::FR, kBrest, 1, 1);
  SetSegment<MovementSegment>(1570, SideType::ProFrench);
  EXPECT_FALSE(other->MayLoad()) << "not the naval movement step";
}

TEST_F(NavalMovementTest, ProductionIsLoadedByAnEnglishColouredTransportInAPortOfItsNationAndSide) {
  naval->lendingNations = {N::EN};
  naval->pointsToLend = 2;
  auto fleet = Fleet(N::EN, kPlymouth, 0, 1);
  EXPECT_TRUE(fleet->MayLoadProduction());

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // Each row spoils one condition of a state that allows loading. The lambdas capture by
  // reference, so they act on the fleet newly built for their row and not on the first one.
  const Case cases[] = {
      {"the nation may not lend", [&] { naval->lendingNations.clear(); }},
      {"no points to lend", [&] { naval->pointsToLend = 0; }},
      {"not in port", [&] { fleet->PlaceAtSea(S::NorthSea); }},
      {"a port of another nation", [&] { fleet->SetHexNumber(kBrest); }},
      {"a port its side holds but another nation owns",
       [&] {
         // Gives the side control of Brest, as the AtPort check confirms. The refusal then comes
         // from the port's owner and not from a missing port.
         grid->GetControl(kBrest, SideType::AntiFrench);
         fleet->SetHexNumber(kBrest);
         EXPECT_TRUE(fleet->AtPort());
       }},
      {"squadrons only",
       [&] {
         // Exchanges the transport for a squadron in the same port, which leaves no ship able to
         // take production.
         fleet->RemoveNavalUnits(fleet->GetNavalUnits());
         fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(N::EN, T::S, 1));
       }},
  };
  for (const auto& c : cases) {
    // Restores lending, points and fleet before every row, as the one before has changed one of
    // them.
    naval->lendingNations = {N::EN};
    naval->pointsToLend = 2;
    GD::RemoveNavalForceFromPlay(fleet);
    fleet = Fleet(N::EN, kPlymouth, 0, 1);
    c.change();
    EXPECT_FALSE(fleet->MayLoadProduction()) << c.name;
  }
}

TEST_F(NavalMovementTest, UnloadingNeedsCargoAHexAshoreAndNoEnemyTroopsThere) {
  auto fleet = Fleet(N::FR, kBrest, 0, 1);
  EXPECT_FALSE(fleet->MayUnload()) << "nothing carried";
  fleet->GetNavalUnits().front()->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  EXPECT_TRUE(fleet->MayUnload());
  // Loaded where it stood at the start of the move: loading stays the action offered.
  fleet->hexBeforePlayerMove = kBrest;
  EXPECT_FALSE(fleet->DisplayUnloadActionRatherLoadAction());
  // Only the remembered starting hex changes, the fleet stays in Brest. Cargo that came from
  // elsewhere makes unloading the action on offer.
  fleet->hexBeforePlayerMove = kPlymouth;
  EXPECT_TRUE(fleet->DisplayUnloadActionRatherLoadAction()) << "nobody waits ashore";
  LandForceOn(N::FR, kBrest, LandUnitType::C, 20);
  EXPECT_FALSE(fleet->DisplayUnloadActionRatherLoadAction()) << "more waits ashore than the ships can take";
  // The cargo is still aboard and the fleet still in port; unloading was allowed in that state
  // before the enemy troops arrived.
  LandForceOn(N::EN, kBrest, LandUnitType::I, 1);
  EXPECT_FALSE(fleet->MayUnload()) << "enemy troops on the hex";
}

}  // namespace
}  // namespace naval_test
