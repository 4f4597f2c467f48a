// Tests of the force registry: numbering, leaders already in play, naval forces apart, order and
// the index of forces by hex.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"
#include "forces/NavalForce.h"
#include "map/SeaArea.h"
#include "support/TestSupport.h"
#include "units/NavalUnit.h"

namespace {

using forces_test::ForcesTest;

// Builds on the forces fixture and adds a way to file a force under a given number, where Place
// lets the registry choose one.
class ForceRegistryTest : public ForcesTest {
 protected:
  // A force registered under a chosen number, as a document reader or a test would file it.
  std::shared_ptr<LandForce> Numbered(int number, std::vector<LandUnitPtr> units) {
    // The number has to be set before AddForce, which files the force under it. The force is
    // returned even if the registry refuses it, so a caller can't take the result as proof of
    // registration.
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(units);
    force->number = number;
    GD::shared()->AddForce(force);
    return force;
  }
};

// Gaps are filled before the numbering grows: with 2 and 3 registered the answer is 1, with 1 and
// 3 it is 2, and only an unbroken 1, 2, 3 gives 4.
TEST_F(ForceRegistryTest, TheFirstFreeNumberIsTheLowestNotRegistered) {
  struct Case {
    std::vector<int> registered;
    int expected;
  };
  for (const Case& c : std::vector<Case>{{{}, 1}, {{1, 2, 3}, 4}, {{2, 3}, 1}, {{1, 3}, 2}, {{5}, 1}}) {
    // All cases share one fixture, so the table is emptied to keep numbers of the previous case
    // from counting.
    GD::shared()->_Forces.clear();
    for (int number : c.registered) Numbered(number, Units(LandUnitType::I, 1));
    EXPECT_EQ(GD::DetermineFirstFreeForceNumber(), c.expected);
  }
}

// Losing its units and leaving play are separate steps for a force. Emptied, force 1 disappears
// from the normal list but still occupies its number, so the first free one is 3. Only its removal
// from play frees 1, which the next new force then takes.
TEST_F(ForceRegistryTest, AnEmptyForceKeepsItsNumberButLeavesTheLists) {
  auto first = Place(606, Units(LandUnitType::I, 1));
  auto second = Place(606, Units(LandUnitType::I, 1));
  first->RemoveAllLandUnits();
  EXPECT_EQ(GD::GetForces(false).ToList(), (std::vector<LandForcePtr>{second}));
  // Passing true includes the empty forces; passing false, as above, leaves them out.
  EXPECT_EQ(GD::GetForces(true).Count(), 2);
  EXPECT_EQ(GD::GetForceNumbers(), (std::vector<int>{2}));
  EXPECT_EQ(GD::DetermineFirstFreeForceNumber(), 3);
  GD::RemoveForceFromPlay(first);
  EXPECT_TRUE(first->isDummy);
  EXPECT_EQ(GD::DetermineFirstFreeForceNumber(), 1);
  EXPECT_EQ(GD::SetNewForceInPlay(std::make_shared<LandForce>())->number, 1);
}

// Four units arrive and three remain: the second Ney is dropped, while Lannes and the two infantry
// stay.
TEST_F(ForceRegistryTest, ALeaderAlreadyInPlayIsDroppedFromTheNewForceAndOnlyHe) {
  Place(606, {std::make_shared<Leader>(LeaderName::Ney)});
  auto incoming =
      Place(707, Join({std::make_shared<Leader>(LeaderName::Ney), std::make_shared<Leader>(LeaderName::Lannes)},
                      Units(LandUnitType::I, 2)));
  EXPECT_FALSE(incoming->HasLeader(LeaderName::Ney));
  EXPECT_TRUE(incoming->HasLeader(LeaderName::Lannes));
  EXPECT_EQ(incoming->Count(), 3);
}

// On a clash the first force registered wins. The second is neither filed nor marked as a dummy;
// it simply stays outside the registry, and the log reports the number.
TEST_F(ForceRegistryTest, ANumberInUseIsLoggedAndTheRegisteredForceKept) {
  auto kept = Numbered(3, Units(LandUnitType::I, 1));
  auto intruder = Numbered(3, Units(LandUnitType::C, 1));
  EXPECT_EQ(GD::GetForce(3), kept);
  EXPECT_FALSE(intruder->isDummy);
  EXPECT_TRUE(test_support::LogContains("number 3 is already in use"));
  EXPECT_EQ(GD::GetForces(true).Count(), 1);
}

// The order of the lists is that of registration, not of the numbers.
TEST_F(ForceRegistryTest, ForcesComeBackInTheOrderTheyWereRegistered) {
  auto a = Numbered(7, Units(LandUnitType::I, 1));
  auto b = Numbered(2, Units(LandUnitType::I, 1));
  auto c = Numbered(5, Units(LandUnitType::I, 1));
  EXPECT_EQ(GD::GetForces(false).ToList(), (std::vector<LandForcePtr>{a, b, c}));
  EXPECT_EQ(GD::GetForceNumbers(), (std::vector<int>{7, 2, 5}));
  GD::RemoveForceFromPlay(b);
  auto d = GD::SetNewForceInPlay(std::make_shared<LandForce>(Units(LandUnitType::I, 1).front()));
  // With 7 and 5 still registered the lowest free number is 1, yet the new force comes last in the
  // list, because a low number doesn't move it forward.
  EXPECT_EQ(d->number, 1);
  EXPECT_EQ(GD::GetForces(false).ToList(), (std::vector<LandForcePtr>{a, c, d}));
}

// The numbers the forces bring along are overwritten on entry. With 1 occupied, the force that
// carried 3 becomes 2, which leaves 3 free for the one that carried 7.
TEST_F(ForceRegistryTest, ForcesRenumberedAfreshTakeTheLowestNumbersInTheirOrder) {
  // As after an undo: forces 3 and 7 read back take the lowest free numbers in their order; the
  // empty force that stayed registered keeps 1.
  auto staying = Numbered(1, {});
  auto three = std::make_shared<LandForce>(Units(LandUnitType::I, 1).front());
  three->number = 3;
  auto seven = std::make_shared<LandForce>(Units(LandUnitType::I, 1).front());
  seven->number = 7;
  EXPECT_EQ(GD::SetNewForceInPlay(three)->number, 2);
  EXPECT_EQ(GD::SetNewForceInPlay(seven)->number, 3);
  EXPECT_EQ(staying->number, 1);
}

TEST_F(ForceRegistryTest, NicknamesFindTheFirstNonEmptyForce) {
  auto named = Place(606, Units(LandUnitType::I, 1));
  named->nickName = "Armée d'Italie";
  // Force lookup by nickname skips empty forces, so this name finds nothing although a registered
  // force bears it.
  auto emptyNamed = Place(606, {});
  emptyNamed->nickName = "Reserve";
  auto unnamed = Place(707, Units(LandUnitType::I, 1));
  EXPECT_EQ(GD::GetForce(std::optional<std::string>("Armée d'Italie")), named);
  EXPECT_EQ(GD::GetForce(std::optional<std::string>("Reserve")), nullptr);
  // An absent nickname is a search of its own: it matches the first force without a nickname, not
  // just any force.
  EXPECT_EQ(GD::GetForce(std::optional<std::string>()), unnamed);
}

// Land and naval forces may hold the same number at the same time. Both are 1 here, and removing
// the fleet leaves land force 1 with its unit.
TEST_F(ForceRegistryTest, NavalForcesAreNumberedApart) {
  Place(606, Units(LandUnitType::I, 1));
  auto fleet = GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(), 1001);
  EXPECT_EQ(fleet->number, 1);
  EXPECT_EQ(fleet->hexNumber(), 1001);
  EXPECT_EQ(GD::GetNavalForce(1), fleet);
  EXPECT_EQ(GD::GetForce(1)->Count(), 1);
  EXPECT_EQ(GD::SetNewNavalForceInPlay(std::make_shared<NavalForce>())->number, 2);
  GD::RemoveNavalForceFromPlay(fleet);
  EXPECT_TRUE(fleet->isDummy);
  EXPECT_EQ(GD::GetNavalForce(1), nullptr);
  EXPECT_EQ(GD::GetForce(1)->Count(), 1);
}

// Entering play completes the ships whatever their build status was, shown with one laid down and
// one not started.
TEST_F(ForceRegistryTest, AFleetEnteringPlayHasItsShipsBuiltAndMayBePlacedAtSea) {
  auto fleet = std::make_shared<NavalForce>();
  for (auto status : {NavalUnitBuildStatus::LaidDown, NavalUnitBuildStatus::NotStarted}) {
    auto ship = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S);
    ship->buildStatus = status;
    fleet->AddNavalUnit(ship);
  }
  GD::SetNewNavalForceInPlayAtSea(fleet, SeaAreaName::NorthSea);
  EXPECT_EQ(GD::GetNavalForce(fleet->number), fleet);
  for (const auto& ship : fleet->GetNavalUnits()) EXPECT_EQ(ship->buildStatus, NavalUnitBuildStatus::Completed);
  // At sea the fleet has no hex, which is expressed as 0; its place is given by the sea area.
  EXPECT_EQ(fleet->hexNumber(), 0);
  EXPECT_EQ(fleet->seaAreaName, SeaAreaName::NorthSea);
}

// The copies keep the state at the moment the picture was taken, so the later move to 707 doesn't
// reach the copy on 606. Empty forces are copied as well, and an unknown number gives null.
TEST_F(ForceRegistryTest, APictureHoldsCopiesOfEveryForceByNumber) {
  auto force = Place(606, Units(LandUnitType::I, 2));
  auto empty = Place(606, {});
  GD::TakePictureOfForces();
  force->SetHexNumber(707);
  auto copy = GD::GetClonedForce(force->number);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, force);
  EXPECT_EQ(copy->hexNumber(), 606);
  EXPECT_TRUE(GD::GetClonedForce(empty->number));
  EXPECT_EQ(GD::GetClonedForce(99), nullptr);
}

// A force that had units is emptied and becomes a dummy, while one that was already empty stays
// registered under its number.
TEST_F(ForceRegistryTest, RemovingAllForcesTakesTheirUnitsAndLeavesEmptyForces) {
  auto a = Place(606, Units(LandUnitType::I, 2));
  auto empty = Place(606, {});
  GD::RemoveAllForcesAndTheirUnits();
  EXPECT_EQ(a->Count(), 0);
  EXPECT_TRUE(a->isDummy);
  EXPECT_EQ(GD::GetForce(empty->number), empty);
}

// The lookup by hex must match the table even when a force got there without AddForce, and it must
// also follow later moves.
TEST_F(ForceRegistryTest, TheHexIndexFollowsForcesFiledBehindItsBack) {
  auto placed = Place(606, Units(LandUnitType::I, 1));
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
  // A force filed straight into the table, as older tests do, is still found.
  auto filed = std::make_shared<LandForce>(Units(LandUnitType::I, 1).front());
  // Number and hex are set by hand because inserting into the table directly skips the steps that
  // would assign them.
  filed->number = 9;
  filed->SetHexNumber(606);
  GD::shared()->_Forces.insert({9, filed});
  EXPECT_EQ(LandForce::ForcesInHex(606).ToList(), (std::vector<LandForcePtr>{placed, filed}));
  // Moving the force after the index has been read checks that the new hex finds it without any
  // further registration.
  filed->SetHexNumber(505);
  EXPECT_EQ(LandForce::ForcesInHex(505).ToList(), (std::vector<LandForcePtr>{filed}));
  // Starting the game data afresh must also empty the index, or the force placed on 606 would
  // still be found.
  GD::shared()->InitGameData();
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 0);
}

// Both forces stand on the same hex, so the side alone keeps the Austrian one out of the result.
TEST_F(ForceRegistryTest, LocatedForcesAreTheSideForcesSeenOnTheHex) {
  auto french = Place(606, Units(LandUnitType::I, 1));
  Place(606, Units(LandUnitType::I, 1, NationType::AU));
  EXPECT_EQ(GD::LocatedForcesFromSideAtHexNumber(SideType::ProFrench, 606).ToList(),
            (std::vector<LandForcePtr>{french}));
}

}  // namespace
