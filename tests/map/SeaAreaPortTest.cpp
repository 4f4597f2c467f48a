// Sea areas and ports on a small map: seas of a hex in the map's order, blockades and the controlled ports.
#include <gtest/gtest.h>

#include "forces/NavalForce.h"
#include "map/HexTerrain.h"
#include "map/MapTestSupport.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using T = NavalUnitType;
using N = NationType;

// Brest gets a port and lies in both seas, Plymouth gets a port in the North Sea only, and the
// coast hex gets neither a port nor a name.
constexpr int kBrest = 205;
constexpr int kPlymouth = 305;
constexpr int kCoast = 406;

// The tests compare shared pointers, so they expect the very ports, seas and fleets registered
// here, not equal copies.
class SeaAreaPortTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = std::make_shared<map_test::TestGrid>(10, 10, 101);
    for (int hex : {kBrest, kPlymouth}) grid->AddTerrain({TerrainType::City, TerrainType::Port}, hex);
    // A port holds no hex number at construction, only its name, so the text here must match the
    // name given to the Port below.
    grid->AddNameOnMap(kBrest, "Brest");
    grid->AddNameOnMap(kPlymouth, "Plymouth");
    // The order matters because tests take ports by index: 1 is Brest and 2 is Atlantis, whose
    // name is on no hex.
    grid->ports = {std::make_shared<Port>("Plymouth", 1, 1), std::make_shared<Port>("Brest", 2, 2),
                   std::make_shared<Port>("Atlantis", 3, 3)};
    auto north = std::make_shared<SeaArea>(SeaAreaName::NorthSea, 0, 0);
    north->AddCoastalHex(kBrest);
    north->AddCoastalHex(kPlymouth);
    north->AddCoastalHex(kCoast);
    auto atlantic = std::make_shared<SeaArea>(SeaAreaName::AtlanticOcean, 0, 0);
    atlantic->AddCoastalHex(kBrest);
    grid->seaAreas = {north, atlantic};
    Install(grid);
    france = Major(N::FR, SideType::ProFrench, kBrest);
    england = Major(N::EN, SideType::AntiFrench, kPlymouth);
  }

  // Changes the nation that GD already holds, so the port and sea queries see the side and the
  // territory set here.
  std::shared_ptr<Nation> Major(N type, SideType side, int hex) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->AddTerritory(hex);
    return nation;
  }

  // A fleet in play on the hex: squadrons and transports of the nation.
  static std::shared_ptr<NavalForce> Fleet(N nation, int hex, int squadrons, int transports = 0) {
    // The returned pointer is the one GD hands back, which the blockade test compares with the
    // blockading fleet.
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, T::S, squadrons));
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, T::T, transports));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }

  std::shared_ptr<map_test::TestGrid> grid;
  std::shared_ptr<Nation> france, england;
};

// The second argument is a count, not a last hex: 501 with 3 gives 501 to 503. The row from 502
// then adds only 504, as 502 and 503 are already listed.
TEST(SeaAreaCoastTest, ARowOfZeroAddsNothingAndARowAddsEachHexOnce) {
  SeaArea sea(SeaAreaName::BalticSea, 0, 0);
  sea.AddCoastalRow(501, 0);
  EXPECT_TRUE(sea.coastalHexes.empty());
  sea.AddCoastalRow(501, 3);
  sea.AddCoastalRow(502, 3);
  EXPECT_EQ(sea.coastalHexes, (std::vector<int>{501, 502, 503, 504}));
}

TEST_F(SeaAreaPortTest, SeasOfAHexFollowTheMapsOrder) {
  auto seas = SeaArea::SeasContainingHex(kBrest);
  ASSERT_EQ(seas.size(), 2u);
  EXPECT_EQ(seas[0], grid->seaAreas[0]);
  EXPECT_EQ(SeaArea::SeaNamesContainingHex(kBrest),
            (std::vector<SeaAreaName>{SeaAreaName::NorthSea, SeaAreaName::AtlanticOcean}));
  // Hex 101 is on the grid but on the coast list of no sea, so the answer is an empty list.
  EXPECT_TRUE(SeaArea::SeasContainingHex(101).empty());
  EXPECT_EQ(SeaArea::GetSeaArea(SeaAreaName::None), nullptr);
  EXPECT_EQ(SeaArea::GetSeaArea(SeaAreaName::AtlanticOcean), grid->seaAreas[1]);
}

TEST_F(SeaAreaPortTest, PortsFindTheirHexThroughTheirName) {
  EXPECT_EQ(grid->ports[1]->hexNumber(), kBrest);
  // A name that the map does not carry gives -1 instead of a hex number.
  EXPECT_EQ(grid->ports[2]->hexNumber(), -1);
  EXPECT_EQ(Port::GetPortAtHex(kBrest), grid->ports[1]);
  EXPECT_EQ(Port::GetPortAtHex(kCoast), nullptr);
  EXPECT_EQ(grid->ports[1]->ControllingSide(), SideType::ProFrench);
}

// Equal squadrons are enough to blockade, so 1 against 1 holds and 1 against 2 does not.
// Transports alone close a port without defenders, but a single own squadron keeps it open against
// two of them.
TEST_F(SeaAreaPortTest, BlockadeStrength) {
  struct Case {
    int enemySquadrons;
    int enemyTransports;
    int ownSquadrons;
    bool blockaded;
  };
  const Case cases[] = {
      {1, 0, 1, true}, {1, 0, 2, false}, {0, 2, 0, true}, {0, 2, 1, false}, {0, 0, 0, false}, {2, 0, 0, true},
  };
  auto brest = Port::GetPortAtHex(kBrest);
  for (const auto& c : cases) {
    // Fleets of the previous case would otherwise still stand in the port and count in this one.
    for (const auto& fleet : GD::GetNavalForces(true)) GD::RemoveNavalForceFromPlay(fleet);
    std::shared_ptr<NavalForce> enemy;
    if (c.enemySquadrons + c.enemyTransports > 0) enemy = Fleet(N::EN, kBrest, c.enemySquadrons, c.enemyTransports);
    if (c.ownSquadrons > 0) Fleet(N::FR, kBrest, c.ownSquadrons);
    EXPECT_EQ(brest->BlockadedBy(), c.blockaded ? enemy : nullptr)
        << c.enemySquadrons << "+" << c.enemyTransports << " against " << c.ownSquadrons;
    EXPECT_EQ(brest->IsBlockaded(), c.blockaded);
  }
}

TEST_F(SeaAreaPortTest, FleetsAtSeaNeverBlockade) {
  // Three squadrons on the hex of an undefended port would blockade it, so the move to sea alone
  // accounts for the result.
  auto fleet = Fleet(N::EN, kBrest, 3);
  fleet->PlaceAtSea(SeaAreaName::NorthSea);
  EXPECT_FALSE(Port::GetPortAtHex(kBrest)->IsBlockaded());
}

TEST_F(SeaAreaPortTest, ControlledPortsLeaveOutBlockadedPorts) {
  auto north = SeaArea::GetSeaArea(SeaAreaName::NorthSea);
  EXPECT_EQ(north->ControlledPorts(SideType::ProFrench), (std::vector<int>{kBrest}));
  EXPECT_EQ(north->ControlledPorts(SideType::AntiFrench), (std::vector<int>{kPlymouth}));
  // The overload taking a hex joins the lists of every sea touching it without removing
  // duplicates, so Brest appears once for the North Sea and once for the Atlantic.
  EXPECT_EQ(SeaArea::ControlledPorts(kBrest, SideType::ProFrench), (std::vector<int>{kBrest, kBrest}));
  // The Baltic is not among the seas of this grid, and asking for it gives an empty list.
  EXPECT_TRUE(SeaArea::ControlledPorts(SeaAreaName::BalticSea, SideType::ProFrench).empty());

  // One squadron against none blockades Brest, which removes it from both of its seas, whether
  // asked through the object or by the sea's name.
  Fleet(N::EN, kBrest, 1);
  EXPECT_TRUE(north->ControlledPorts(SideType::ProFrench).empty());
  EXPECT_TRUE(SeaArea::ControlledPorts(SeaAreaName::AtlanticOcean, SideType::ProFrench).empty());
}

TEST_F(SeaAreaPortTest, AFleetAtSeaOrOnTheCoastBordersTheSea) {
  auto atlantic = SeaArea::GetSeaArea(SeaAreaName::AtlanticOcean);
  NavalForce fleet;
  fleet.PlaceAtSea(SeaAreaName::AtlanticOcean);
  EXPECT_TRUE(atlantic->IsNavalForceAtSeaOrBorderingIt(fleet));
  fleet.PlaceAtHex(kBrest);
  EXPECT_TRUE(atlantic->IsNavalForceAtSeaOrBorderingIt(fleet));
  // Plymouth is coastal to the North Sea only, so a fleet there does not border the Atlantic.
  fleet.PlaceAtHex(kPlymouth);
  EXPECT_FALSE(atlantic->IsNavalForceAtSeaOrBorderingIt(fleet));
  // The name comes from the translations by the key "Sea_" and the area's name.
  EXPECT_EQ(atlantic->DisplayedName(), "Atlantic Ocean");
}

}  // namespace
