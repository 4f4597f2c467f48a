// The forced march: the choice of the path on the map, the window's rules, and the resolution of the roll.
#include <gtest/gtest.h>

#include <algorithm>

#include "channels/ForcedMarchChoice.h"
#include "channels/LandMoveGameEvent.h"
#include "channels/LossChoice.h"
#include "forces/MoveControllerFixture.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "support/TestSupport.h"

namespace forces_test {
namespace {

class ForcedMarchTest : public MoveControllerTest {
 protected:
  void SetUp() override {
    MoveControllerTest::SetUp();
    grid->defaultMapArea = 2;
    italy = GD::GetNation(NationType::It);
    italy->side = SideType::ProFrench;
  }

  // French cavalry, French Guard cavalry, Italian cavalry and Ney on 606, one point left to each.
  std::shared_ptr<LandForce> Army(int french = 2) {
    // Three nation and kind groups in one force, because each can take a different die modifier
    // and so reach a different result from the same roll.
    auto force =
        Place(606, Join(Join(Units(LandUnitType::C, french), Units(LandUnitType::GC, 1)),
                        Join(Units(LandUnitType::C, 1, NationType::It), {std::make_shared<Leader>(LeaderName::Ney)})));
    force->ExpandMovementAllowance(3, false);
    return force;
  }

  static std::shared_ptr<ForcedMarchingMoveOption> Path(std::vector<int> hexes, int distance) {
    return std::make_shared<ForcedMarchingMoveOption>(std::move(hexes), distance);
  }

  // The attempt as the window or the computer sends it.
  static void Attempt(const std::shared_ptr<LandForce>& force, const std::shared_ptr<ForcedMarchingMoveOption>& path,
                      int roll, bool french, bool guard) {
    // The reset comes first, so that the parts and paths of an earlier march do not mix with this
    // one. The path's distance is sent as the number of extra points tried.
    MoveManagerSingleton::Instance().ResetForceDMarching();
    GE::GetOrCreate<LandMoveGameEvent>()->SendForcedMarchingResult(path->distance, roll, force, path, french, guard);
  }

  // Each force in play as "hex:" and the kinds of its units in name order ("L" a leader, "x" marked destroyed).
  static std::vector<std::string> Stacks() {
    // Kinds are sorted within a force, but the forces keep the order GetForces gives them, so
    // expected lists depend on that order and not on hex numbers.
    std::vector<std::string> stacks;
    for (const auto& force : GD::GetForces(false)) {
      std::vector<std::string> kinds;
      for (const auto& unit : force->GetLandUnits())
        kinds.push_back((IsLeader(unit) ? std::string("L") : EnumName(unit->type())) +
                        (unit->isDestroyed() ? "x" : ""));
      std::sort(kinds.begin(), kinds.end());
      std::string text = std::to_string(force->hexNumber()) + ":";
      for (const auto& kind : kinds) text += " " + kind;
      stacks.push_back(text);
    }
    return stacks;
  }

  std::shared_ptr<Nation> italy;
};

// Three paths lead from 606 to 907: by 706 and 806, by 707 and 806, and by 707 and 807. Each pick
// filters that list, and the window opens only when one path remains.
TEST_F(ForcedMarchTest, PicksOnTheMapNarrowThePathsUntilOneOpensTheWindow) {
  auto force = Army();
  MoveManagerSingleton::StartPhaseSnapshots();
  Drop(force, 907);
  EXPECT_EQ(force->hexNumber(), 606) << "the drop only starts the choice";
  EXPECT_EQ(MoveManager::DestinationHex(), 907);
  auto selector = mapView->selector;
  ASSERT_TRUE(selector->started);
  EXPECT_EQ(selector->prompt, L::Str("ForcedMarching_SelectPath"));
  EXPECT_FALSE(selector->InspectMapPiecesOnMouseOverStacks);
  EXPECT_EQ(hud->Count("ShowCommandPanel false"), 1);
  EXPECT_EQ(mapView->calls.back(), "ShowForcedMarchPaths 3");

  selector->Pick(1111, false);
  EXPECT_EQ(MoveManagerSingleton::Instance().ForcedMarchPaths().size(), 3u) << "a pick off every path is ignored";
  // 806 lies on two of the three paths, so the one by 807 drops out and the choice goes on.
  selector->Pick(806, false);
  EXPECT_EQ(mapView->calls.back(), "ShowForcedMarchPaths 2");
  EXPECT_EQ(selector->starts, 1) << "the running selection goes on";
  // With true the pick rejects the hex instead of asking for it: of the two paths by 806 the one
  // through 706 goes, which leaves 707, 806, 907.
  selector->Pick(706, true);
  ASSERT_EQ(hud->Count("ShowForcedMarchWindow"), 1);
  EXPECT_EQ(hud->forcedMarchForce, force);
  EXPECT_EQ(hud->forcedMarchPath->hexes, (std::vector<int>{707, 806, 907}));
  EXPECT_FALSE(selector->started);
  EXPECT_EQ(hud->Count("ShowCommandPanel true"), 1);
  EXPECT_EQ(mapView->calls.back(), "HideForcedMarchPaths");
  // Opening the window moves nothing; the force leaves 606 only when a roll is resolved.
  EXPECT_EQ(force->hexNumber(), 606);
}

// The window may close in two ways, and which one applies depends on whether the die has been
// rolled: from then on the march can no longer be given up.
TEST_F(ForcedMarchTest, TheWindowOffersTheFrenchModifiersAndSendsTheRollItMade) {
  auto force = Army();
  auto path = Path({707, 806, 907}, 2);
  MoveManagerSingleton::Instance().ResetForceDMarching();
  ForcedMarchChoice choice;
  choice.Set(force, path);
  EXPECT_TRUE(choice.frenchModifierOffered);
  EXPECT_TRUE(choice.guardModifierOffered);
  EXPECT_TRUE(choice.useFrenchModifier);
  EXPECT_FALSE(choice.Send()) << "nothing to send before the roll";
  // One roll is scripted, and the second call to Roll is refused, so it changes nothing about the
  // 2 that is sent.
  test_support::ScriptRolls({2});
  ASSERT_TRUE(choice.Roll());
  EXPECT_FALSE(choice.Roll()) << "one roll a march";
  // Cancel after the roll acts as a send; otherwise a player could look at a bad result and back
  // out of it.
  choice.Cancel();
  EXPECT_TRUE(choice.closed);
  auto channel = GE::GetOrCreate<LandMoveGameEvent>();
  EXPECT_EQ(channel->dieRoll, 2) << "a cancel after the roll sends it";
  EXPECT_EQ(channel->extraMPAttempted, 2);
  EXPECT_TRUE(force->hasForcedMarch);

  auto italians = Place(1001, Units(LandUnitType::C, 2, NationType::It));
  // Set is used again on the same object and must work out the offers afresh: a force of Italian
  // cavalry alone has neither French nor Guard units to modify.
  choice.Set(italians, Path({1001, 1002}, 1));
  EXPECT_FALSE(choice.frenchModifierOffered);
  EXPECT_FALSE(choice.guardModifierOffered);
}

TEST_F(ForcedMarchTest, CancellingBeforeTheRollLeavesTheForceWhereItStands) {
  auto force = Army();
  MoveManagerSingleton::Instance().ResetForceDMarching();
  ForcedMarchChoice choice;
  choice.Set(force, Path({707, 807}, 1));
  choice.Cancel();
  EXPECT_TRUE(choice.closed);
  EXPECT_FALSE(choice.Roll());
  EXPECT_EQ(force->hexNumber(), 606);
  EXPECT_FALSE(force->hasForcedMarch);
  // The channel still holds 0 for the die, which shows that this cancel sent nothing.
  EXPECT_EQ(GE::GetOrCreate<LandMoveGameEvent>()->dieRoll, 0);
}

TEST_F(ForcedMarchTest, DifferentResultsSplitTheForceAndEachPartGoesAsFarAsItsOwnResult) {
  auto force = Army();
  // Rolls of 5 for two points: 0 plain, 1.1 with the French modifier, 2 with the Guard's.
  Attempt(force, Path({707, 806, 907}, 2), 5, true, true);
  // The path has three hexes for two extra points because the point left to the force pays for
  // 707. Each gained point is one hex more: the Italians with 0 stop on 707, the French with 1.1
  // reach 806 and lose a step, and the Guard with 2 reaches 907. Ney goes with the part that
  // marches farthest.
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"707: C", "806: C Cx", "907: GC L"}));
  auto parts = MoveManagerSingleton::Instance().ForcesFM();
  ASSERT_EQ(parts.size(), 3u);
  // The split makes new forces, and each of them must carry the marks of the march, or a part
  // could march again or be taken back. All remember 606 as the hex they came from.
  for (const auto& part : parts) {
    EXPECT_TRUE(part->hasForcedMarch);
    EXPECT_TRUE(part->hasMoved);
    EXPECT_FALSE(part->mayUndoMove);
    EXPECT_EQ(part->previousHexNumber, 606);
  }
  EXPECT_EQ(parts[0]->hexNumber(), 806) << "the French part first";
  // Only the French result has a tenth, so only that part has a loss to settle.
  ASSERT_EQ(hud->Count("ShowLossChoice"), 1);
  auto request = hud->lossChoice;
  // The loss is owed, so the request cannot be dismissed; Cancel below answers false.
  EXPECT_FALSE(request->mayCancel);
  EXPECT_TRUE(request->destroyLosses);
  EXPECT_FALSE(request->globalRules);
  ASSERT_EQ(request->forces->Count(), 1);
  EXPECT_EQ((*request->forces)[0], parts[0]);
  EXPECT_EQ(parts[0]->attrition, 1);
  EXPECT_FALSE(request->Cancel());
  // One cavalry unit was already marked as the loss when the request opened. Validate accepts that
  // choice and the marked unit leaves the force.
  request->Validate();
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"707: C", "806: C", "907: GC L"}));
}

TEST_F(ForcedMarchTest, EqualResultsKeepTheForceWhole) {
  auto force = Army();
  // A 1 gains the point with or without a modifier.
  Attempt(force, Path({707, 807}, 1), 1, true, true);
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"807: C C C GC L"}));
  // The list holds the very same force object, so no split and rejoin under a new force took
  // place.
  EXPECT_EQ(MoveManagerSingleton::Instance().ForcesFM(), (std::vector<std::shared_ptr<LandForce>>{force}));
  EXPECT_EQ(hud->Count("ShowLossChoice"), 0);
}

TEST_F(ForcedMarchTest, GuardUnitsJoinTheFrenchWhenTheirResultsAgree) {
  auto force = Army(1);
  // Rolls of 4 for two points: 1.1 plain, 2 with either French modifier.
  Attempt(force, Path({707, 806, 907}, 2), 4, true, true);
  // In the two-point column a plain 4 gives 1.1, a French 4 - 1 = 3 gives 2 and a Guard 4 - 2 = 2
  // gives 2. Equal results keep French and Guard together on 907, while the lone Italian unit
  // stops on 806 and is itself the step lost.
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"806: Cx", "907: C GC L"}));
}

TEST_F(ForcedMarchTest, UndoAfterAForcedMarchKeepsTheMarchAndWhatCameBefore) {
  auto force = Army();
  auto other = Place(505, Units(LandUnitType::C, 1));
  MoveManagerSingleton::StartPhaseSnapshots();
  // An ordinary move made earlier in the phase, there to be undone if the march did not bar it.
  Drop(other, 504);
  ASSERT_EQ(other->hexNumber(), 504);
  Attempt(force, Path({707, 807}, 1), 1, false, false);
  auto after = Stacks();
  // A die has been rolled, so the undo reaches neither the march nor the ordinary move before it:
  // 807 and 504 both stay occupied.
  MoveManager::UndoMove(nullptr);
  EXPECT_EQ(Stacks(), after);
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"807: C C C GC L", "504: C"}));
}

TEST_F(ForcedMarchTest, AnAttemptForAForceThatMayNoLongerForceMarchChangesNothing) {
  auto force = Army();
  // The mark of a march already made is enough to have the attempt refused, even though the roll
  // of 1 would succeed.
  force->hasForcedMarch = true;
  Attempt(force, Path({707, 807}, 1), 1, false, false);
  EXPECT_EQ(force->hexNumber(), 606);
  EXPECT_FALSE(force->hasMoved);
}

TEST_F(ForcedMarchTest, TheComputersMarchIsResolvedInsideItsMove) {
  auto computer = std::make_shared<test_support::FakeComputerMovement>();
  ComputerMovement::Install(computer);
  auto force = Army();
  // The computer's options and path are prepared beforehand, since the fake only hands back what
  // it is given.
  computer->options = force->ReachableHexesByLandMovement(true, false, true);
  computer->path = Path({707, 807}, 1);
  test_support::ScriptRolls({1});
  MoveManager::MoveOnMapByAI(force, 807, true);
  // The force has arrived by the time the call returns: no window and no separate send are needed.
  EXPECT_EQ(force->hexNumber(), 807);
  EXPECT_TRUE(force->hasForcedMarch);
}

// The overrun belongs to the end of the path, so it must wait for the roll. A 6 gains no extra
// point: the force stops on 707 and the Austrian unit on 807 survives. A 1 gains all the points
// tried: the force enters 807 and no enemy is left there.
TEST_F(ForcedMarchTest, AnOverrunAtTheEndOfAMarchHappensOnlyWhenThePartsGetThere) {
  struct Case {
    int roll;
    int hex;
    int enemies;
  };
  for (const Case& c : {Case{6, 707, 1}, Case{1, 807, 0}}) {
    // Both cases use the same hexes, so the army and the enemy of the first must be gone before
    // the second is set up.
    GD::RemoveAllForcesAndTheirUnits();
    auto computer = std::make_shared<test_support::FakeComputerMovement>();
    ComputerMovement::Install(computer);
    auto force = Army();
    Place(807, Units(LandUnitType::I, 1, NationType::AU));
    computer->options = force->ReachableHexesByLandMovement(true, false, true);
    auto option = MoveOption::GetOption(computer->options, 807);
    ASSERT_TRUE(option);
    // Both flags are asked for at once: the hex must be an overrun that also needs a forced march.
    ASSERT_TRUE(option->HasMoveStatus(CellMoveStatusType::Overrun | CellMoveStatusType::ForcedMarch2));
    auto paths = grid->ForcedMarchingPaths(*force, 807, false);
    ASSERT_FALSE(paths.empty());
    computer->path = paths.front();
    test_support::ScriptRolls({c.roll});
    MoveManager::MoveOnMapByAI(force, 807, true);
    EXPECT_EQ(force->hexNumber(), c.hex) << "roll " << c.roll;
    EXPECT_EQ(LandForce::ForcesInHex(SideType::AntiFrench, 807, false).Count(), c.enemies) << "roll " << c.roll;
  }
}

TEST_F(ForcedMarchTest, ANewGameFindsNoneOfTheLastGamesMarch) {
  auto force = Army();
  // The choice is left open on purpose, with several paths and no window, so that the new game has
  // something to clear.
  Drop(force, 907);
  ASSERT_EQ(MoveManagerSingleton::Instance().ForceFM(), force);
  ASSERT_FALSE(MoveManagerSingleton::Instance().ForcedMarchPaths().empty());
  GameData::Instance()->InitGameData();
  EXPECT_EQ(MoveManagerSingleton::Instance().ForceFM(), nullptr);
  EXPECT_TRUE(MoveManagerSingleton::Instance().ForcedMarchPaths().empty());
  EXPECT_TRUE(MoveManagerSingleton::Instance().ForcesFM().empty());
  EXPECT_EQ(MoveManager::DestinationHex(), -1);
  auto channel = GE::GetOrCreate<LandMoveGameEvent>();
  // The channel's path is emptied but not null, so code reading its hexes after a reset needs no
  // null check.
  ASSERT_TRUE(channel->forcedMarchingPath);
  EXPECT_TRUE(channel->forcedMarchingPath->hexes.empty());
  EXPECT_EQ(channel->force, nullptr);

  // The second game: the same map and rules, a new army.
  GameData::Instance()->gameSequence = sequence;
  GameData::Instance()->scenario = movement;
  france = Major(NationType::FR, SideType::ProFrench, {0, 0, 1, 1}, 1, 1, 6);
  austria = Major(NationType::AU, SideType::AntiFrench, {1, 1, 0, 1}, 2, 7, 12);
  // Italy is looked up again instead of using the member filled in SetUp, so that the side is set
  // on the nation the new game knows.
  GD::GetNation(NationType::It)->side = SideType::ProFrench;
  auto second = Army();
  Drop(second, 807);
  // From 606 only 707 touches 807, so the window opens straight from the drop without a selection.
  // The count of 1 also shows that the first game's drop opened none.
  ASSERT_EQ(hud->Count("ShowForcedMarchWindow"), 1) << "the one path to 807, none of the first game's";
  EXPECT_EQ(hud->forcedMarchForce, second);
  EXPECT_EQ(hud->forcedMarchPath->hexes, (std::vector<int>{707, 807}));
}

}  // namespace
}  // namespace forces_test
