// Tests of who plays which side on this device, read-only mode and the full display of pieces.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"

namespace {

using forces_test::ForcesTest;
using SideT = SideType;

// The tests change movement, sequence and the header step by step and ask GD again after each
// change, so the order of the statements within a test matters.
class PlayersTest : public ForcesTest {
 protected:
  // An online game of this device's signed-in user, who plays the French.
  std::shared_ptr<GameHeader> OnlineGame(SideType activeSide) {
    // The token and the cloudID stand for a signed-in user. The token is part of what makes the
    // game playable: clearing it later turns the game read-only even on the player's own turn.
    UD::shared()->TokenId = "token";
    UD::shared()->user->cloudID = "me";
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->status = GameStatusType::Ongoing;
    header->activeSide = activeSide;
    // The id "me" equals the user's cloudID set above, which ties this device to ProFrench. The
    // player "them" is the opponent on another device.
    for (auto [id, side] :
         {std::pair<const char*, SideType>{"me", SideType::ProFrench}, {"them", SideType::AntiFrench}}) {
      auto player = std::make_shared<Player>();
      player->user->cloudID = id;
      player->side = side;
      header->players.push_back(player);
    }
    // The test keeps the same header object that GD was given, so changing activeSide or status on
    // it afterwards changes what GD answers.
    GD::SetGameHeader(header);
    return header;
  }
};

TEST_F(PlayersTest, WhoPlaysEachSideFollowsTheComputerSide) {
  struct Case {
    SideType aiSide;
    SideType side;
    bool human, computer;
  };
  // A side is the computer's when it equals aiSide or when aiSide is Both. It is a human's when it
  // is a real side that is not the computer's. So None belongs to nobody while the computer plays
  // AntiFrench, but counts as the computer's when aiSide is None too.
  std::vector<Case> cases{
      {SideT::AntiFrench, SideT::ProFrench, true, false},
      {SideT::AntiFrench, SideT::AntiFrench, false, true},
      {SideT::AntiFrench, SideT::None, false, false},
      {SideT::Both, SideT::ProFrench, false, true},
      {SideT::Both, SideT::AntiFrench, false, true},
      {SideT::Both, SideT::None, false, true},
      {SideT::None, SideT::ProFrench, true, false},
      {SideT::None, SideT::AntiFrench, true, false},
      {SideT::None, SideT::None, false, true},
  };
  for (const Case& c : cases) {
    movement->aiSide = c.aiSide;
    EXPECT_EQ(GD::IsSidePlayedByHuman(c.side), c.human) << EnumName(c.aiSide) << " " << EnumName(c.side);
    EXPECT_EQ(GD::IsSidePlayedByComputer(c.side), c.computer) << EnumName(c.aiSide) << " " << EnumName(c.side);
  }
}

TEST_F(PlayersTest, TheSideOnThisDeviceIsTheComputerSideOppositeOrTheSegmentSide) {
  movement->aiSide = SideType::AntiFrench;
  EXPECT_EQ(GD::SidePlayedByHumanPlayerOnThisDevice(), SideType::ProFrench);
  EXPECT_EQ(GD::OppositeSideToTheHumanPlayerOnThisDevice(), SideType::AntiFrench);
  movement->aiSide = SideType::Both;
  EXPECT_EQ(GD::SidePlayedByHumanPlayerOnThisDevice(), SideType::None);
  // Two players on one device: the side of the segment being played.
  movement->aiSide = SideType::None;
  // With no computer side, neither side is fixed to the device, so the answer follows whichever
  // segment is current.
  SetSegment<MovementSegment>(2570, SideType::AntiFrench);
  EXPECT_EQ(GD::SidePlayedByHumanPlayerOnThisDevice(), SideType::AntiFrench);
}

TEST_F(PlayersTest, AGameTheComputerPlaysForBothSidesIsNeverReadOnly) {
  movement->aiSide = SideType::Both;
  EXPECT_FALSE(GD::ReadOnlyMode());
  sequence->year = 1820;
  EXPECT_FALSE(GD::ReadOnlyMode());
  // The year stays at 1820 from the step before, so the change from false to true comes from
  // aiSide alone.
  movement->aiSide = SideType::None;
  EXPECT_TRUE(GD::ReadOnlyMode());
}

TEST_F(PlayersTest, AnOnlineGameIsReadOnlyOutsideThePlayerTurn) {
  auto header = OnlineGame(SideType::AntiFrench);
  EXPECT_TRUE(GD::IsMultiPlayerGame());
  EXPECT_TRUE(GD::IsSidePlayedByHuman(SideType::AntiFrench));
  // In a local game the table above gives None to the computer when aiSide is None or Both. An
  // online game has two human players, and None is not the computer's.
  EXPECT_FALSE(GD::IsSidePlayedByComputer(SideType::None));
  EXPECT_EQ(GD::SidePlayedByHumanPlayerOnThisDevice(), SideType::ProFrench);
  EXPECT_TRUE(GD::ReadOnlyMode());
  header->activeSide = SideType::ProFrench;
  EXPECT_FALSE(GD::ReadOnlyMode());
  header->status = GameStatusType::Finished;
  EXPECT_TRUE(GD::ReadOnlyMode());
  // The status goes back to Ongoing first, so that the cleared token is the one thing left that
  // can make the game read-only.
  header->status = GameStatusType::Ongoing;
  UD::shared()->TokenId.clear();
  EXPECT_TRUE(GD::ReadOnlyMode());
}

TEST_F(PlayersTest, EnemyPiecesShowInFullInBattleRoundsOfTheirKindAndAfterTheGame) {
  movement->aiSide = SideType::AntiFrench;
  // The computer plays AntiFrench here, so the Austrian force is the enemy of the player on this
  // device and the French one is his own.
  LandForce austrian(Units(LandUnitType::I, 1, NationType::AU).front());
  LandForce french(Units(LandUnitType::I, 1).front());
  EXPECT_TRUE(GD::shared()->IsFriendlyDisplay(french));
  EXPECT_FALSE(GD::shared()->IsFriendlyDisplay(austrian));
  EXPECT_FALSE(GD::shared()->IsFriendlyDisplay(*austrian.LandUnits->First()));
  SetSegment<BattleRoundSegment>(1600, SideType::ProFrench);
  EXPECT_TRUE(GD::shared()->IsFriendlyDisplay(austrian));
  // The force is a land force, so a naval battle round hides it again although the land battle
  // round before it showed it.
  SetSegment<NavalBattleRoundSegment>(1300, SideType::ProFrench);
  EXPECT_FALSE(GD::shared()->IsFriendlyDisplay(austrian));
  // Without segments no battle round can reveal the force, which leaves the year set below as the
  // cause of the last answer.
  sequence->segments.clear();
  EXPECT_FALSE(GD::shared()->IsFriendlyDisplay(austrian));
  sequence->year = 1820;
  EXPECT_TRUE(GD::shared()->IsFriendlyDisplay(austrian));
}

TEST_F(PlayersTest, TheSideOfANationIsKnownOnceItsObjectExists) {
  EXPECT_EQ(GD::GetSide(NationType::AU), SideType::AntiFrench);
  // Asking for a nation that has no object gives None and does not fail.
  EXPECT_EQ(GD::GetSide(NationType::TU), SideType::None);
}

}  // namespace
