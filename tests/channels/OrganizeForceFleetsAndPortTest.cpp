// The organise channel's fleets concerned and its port counter: what stands ashore for loading, and what of it
// leaves the game when the port is cleared.
#include <gtest/gtest.h>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/NavalFixture.h"
#include "units/NavalUnit.h"

namespace naval_test {
namespace {

using Mode = OrganizeTFModeType;

// The channel is built directly for each test, so no mode, fleet or port carries over from one
// test to the next. The base SetUp runs first, before the channel exists.
class OrganizeForceFleetsTest : public NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    channel = std::make_shared<OrganizeForceGameEvent>();
  }
  // The mode goes in first because SetMode forgets the detaching fleet; with the two calls
  // swapped, the channel would answer as if no fleet had been given.
  void Open(Mode mode, const std::shared_ptr<NavalForce>& fleet) {
    channel->SetMode(mode);
    channel->SetDetachingNavalForce(fleet);
  }
  // Fleet numbers come out in the order of the channel's list, so the comparisons check order as
  // well as membership. The list is dereferenced unchecked: with no fleet concerned it must be
  // empty, not null.
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    auto fleets = channel->GetAllNavalForces();
    for (const auto& fleet : *fleets) numbers.push_back(fleet->number);
    return numbers;
  }
  std::shared_ptr<OrganizeForceGameEvent> channel;
};

TEST_F(OrganizeForceFleetsTest, TheFleetsConcernedAreThoseOfTheSideInTheSamePlace) {
  auto detaching = Fleet(N::FR, kBrest, 1);
  auto beside = Fleet(N::FR, kBrest, 2);
  Fleet(N::EN, kBrest, 1);
  Fleet(N::FR, kPlymouth, 1);
  auto atSea = FleetAtSea(N::FR, S::AtlanticOcean, 1);

  Open(Mode::NavalMerge, detaching);
  EXPECT_EQ(Numbers(), (std::vector<int>{detaching->number, beside->number}));
  // Picking up leaves out the detaching fleet itself, whereas the plain merge above lists it first
  // and its neighbour second.
  Open(Mode::NavalMergePickUp, detaching);
  EXPECT_EQ(Numbers(), (std::vector<int>{beside->number}));
  for (Mode mode : {Mode::NavalDetach, Mode::Load, Mode::Unload}) {
    Open(mode, detaching);
    EXPECT_EQ(Numbers(), (std::vector<int>{detaching->number})) << EnumName(mode);
  }
  Open(Mode::Merge, detaching);
  EXPECT_TRUE(Numbers().empty());
  Open(Mode::NavalMerge, nullptr);
  EXPECT_TRUE(Numbers().empty());
  // The fleet at sea has no other fleet beside it, so leaving itself out empties the list.
  Open(Mode::NavalMergePickUp, atSea);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(OrganizeForceFleetsTest, ClearingThePortTakesOutOnlyWhatWasMadeForIt) {
  auto garrison = LandForceOn(N::FR, kBrest, LandUnitType::I, 2);
  auto infantry = garrison->GetLandUnits().front();
  auto port = std::make_shared<NavalDummyUnit>(NavalUnitType::Port);
  port->SetHexNumber(kBrest);
  // The infantry already belongs to the garrison when it is loaded, unlike the supply and
  // production units, which are built on their own and go straight into the port.
  port->AddCargo(infantry);
  auto supply = LandUnit::BuildLandUnit(N::FR, LandUnitType::Supply);
  auto points = LandUnit::BuildLandUnit(N::FR, LandUnitType::Production);
  port->AddCargo(supply);
  port->AddCargo(points);
  // Loading has to give the supply a force; otherwise the null check after the clear would pass
  // without proving any removal.
  ASSERT_NE(supply->FindForce(), nullptr);
  channel->SetPort(port);

  channel->ClearPort();
  EXPECT_EQ(channel->port(), nullptr);
  EXPECT_EQ(supply->FindForce(), nullptr);
  EXPECT_EQ(points->FindForce(), nullptr);
  EXPECT_EQ(infantry->FindForce(), garrison);
  EXPECT_EQ(garrison->Count(), 2);
  // A second clear has no port left to clear.
  channel->ClearPort();
}

}  // namespace
}  // namespace naval_test
