// Forces and fleets written, read back in a fresh game state and written again give the same text:
// stacks of ordinary play on the map of Europe, and hostile elements once they are read with a log line.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "forces/ForcesFixture.h"
#include "forces/LandForceXML.h"
#include "forces/LandForceXMLParser.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceXMLParser.h"
#include "state/GD.h"
#include "support/TestSupport.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

using test_support::LogContains;

namespace {

using N = NationType;
using T = LandUnitType;

constexpr int kParis = 2516;

class SavedForcesRoundTripTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    europe = InstallEurope(false);
    ASSERT_NE(europe->HexWithNumber(kParis), nullptr);
    GD::GetNation(N::EN)->side = SideType::AntiFrench;
  }

  pugi::xml_node Element(const std::string& text) {
    EXPECT_TRUE(document_.load_string(text.c_str())) << text;
    return document_.document_element();
  }

  // The text of the force read from the text, read and written once more; empty when it is not read.
  std::string LandAgain(const std::string& text) {
    auto force = ForceXMLParser::Parse(Element(text), false);
    return force ? land_force_xml::ToXML(*force) : std::string();
  }
  std::string NavalAgain(const std::string& text) {
    auto fleet = NavalForceXMLParser::Parse(Element(text), false);
    return fleet ? fleet->ToXML() : std::string();
  }

  std::shared_ptr<HexGrid> europe;

 private:
  pugi::xml_document document_;
};

TEST_F(SavedForcesRoundTripTest, StacksOfEqualDisplayOrderKeepTheirPlacesOverReloads) {
  // Twenty French infantry of which ten have moved: two stacks of one display order.
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(Units(T::I, 20));
  force->SetHexNumber(kParis);
  for (int i = 0; i < 10; ++i) (*force->LandUnits)[std::size_t(i)]->movementAllowanceUsed = 2;
  std::string first = land_force_xml::ToXML(*force);
  ASSERT_NE(first.find("mau=\"2\" q=\"10\""), std::string::npos) << first;
  std::string text = first;
  for (int reload = 0; reload < 3; ++reload) {
    text = LandAgain(text);
    EXPECT_EQ(text, first) << "reload " << reload;
  }

  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(N::EN, NavalUnitType::S, 20));
  for (int i = 10; i < 20; ++i) (*fleet->navalUnits())[std::size_t(i)]->movementAllowanceUsed = 1;
  fleet->PlaceAtHex(kParis);
  std::string naval = fleet->ToXML();
  EXPECT_EQ(NavalAgain(naval), naval);
  EXPECT_EQ(NavalAgain(NavalAgain(naval)), naval);
}

// A game saved between a naval battle's result and the confirmed losses keeps the ships the winner
// takes: marks on two of three ships, one of them among ships alike, come back on ships alike.
TEST_F(SavedForcesRoundTripTest, ShipsMarkedToBeCapturedStayMarkedOverAReload) {
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::S, 2));
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::T, 1));
  fleet->PlaceAtHex(kParis);
  for (const auto& ship : fleet->navalUnits()->ToList())
    if (ship->type() == NavalUnitType::T || fleet->UnitsToCapture().empty()) fleet->MarkToCapture(ship);
  ASSERT_EQ(fleet->UnitsToCapture().size(), 2u);
  const std::string text = fleet->ToXML();

  auto read = NavalForceXMLParser::Parse(Element(text), false);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->UnitsToCapture().size(), 2u);
  int warships = 0, transports = 0;
  for (const auto& ship : read->UnitsToCapture()) {
    EXPECT_TRUE(read->navalUnits()->Contains(ship));
    warships += ship->type() == NavalUnitType::S;
    transports += ship->type() == NavalUnitType::T;
  }
  EXPECT_EQ(warships, 1);
  EXPECT_EQ(transports, 1);
  EXPECT_EQ(read->ToXML(), text);

  // A save without marks reads none; a mark naming no ship of the fleet, or a ship already marked,
  // is left out with a line in the technical log.
  const struct Case {
    const char* element;
    std::size_t marks;
    const char* logged;
  } cases[] = {
      {"<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"1\" /></NF>", 0, nullptr},
      {"<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"1\" /><Capture><NU t=\"S\" n=\"EN\" q=\"1\" /></Capture></NF>", 0,
       "names no ship of the fleet"},
      {"<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"1\" /><Capture><NU t=\"S\" n=\"FR\" q=\"1\" /><NU t=\"S\" "
       "n=\"FR\" q=\"1\" /></Capture></NF>",
       1, "names no ship of the fleet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto fleetRead = NavalForceXMLParser::Parse(Element(c.element), false);
    ASSERT_NE(fleetRead, nullptr);
    EXPECT_EQ(fleetRead->UnitsToCapture().size(), c.marks);
    if (c.logged) {
      EXPECT_TRUE(LogContains(c.logged));
    }
  }
}

TEST_F(SavedForcesRoundTripTest, AStackLargerThanAnElementTakesIsWrittenAsSeveral) {
  const struct Case {
    int units;
    const char* quantities;
  } cases[] = {{100, "100"}, {101, "100 1"}, {250, "100 100 50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(Units(T::I, c.units));
    force->SetHexNumber(kParis);
    std::string text = land_force_xml::ToXML(*force);
    std::string quantities;
    pugi::xml_document written;
    ASSERT_TRUE(written.load_string(text.c_str()));
    for (auto unit : written.first_child().children("LU"))
      quantities += (quantities.empty() ? "" : " ") + std::string(unit.attribute("q").value());
    EXPECT_EQ(quantities, c.quantities);
    auto read = ForceXMLParser::Parse(Element(text), false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Count(), c.units);
    EXPECT_EQ(land_force_xml::ToXML(*read), text);

    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::T, c.units));
    fleet->PlaceAtHex(kParis);
    auto fleetRead = NavalForceXMLParser::Parse(Element(fleet->ToXML()), false);
    ASSERT_NE(fleetRead, nullptr);
    EXPECT_EQ(fleetRead->Count(), c.units);
    EXPECT_EQ(fleetRead->ToXML(), fleet->ToXML());
  }
}

TEST_F(SavedForcesRoundTripTest, AReaderPutsNoForceInPlayFromAPortPlaceholder) {
  std::string text = NavalAgain(
      "<NF h=\"2516\"><NU t=\"Port\" n=\"FR\" q=\"1\"><LU t=\"I\" n=\"FR\" q=\"2\" /></NU>"
      "<NU t=\"T\" n=\"FR\" q=\"1\" /></NF>");
  EXPECT_TRUE(LogContains("NU element: the port placeholder is not a unit and is refused"));
  EXPECT_EQ(GD::GetForces(true).Count(), 0);
  EXPECT_EQ(text.find("Port"), std::string::npos) << text;
  EXPECT_NE(text.find("<NU t=\"T\" n=\"FR\" q=\"1\""), std::string::npos) << text;
  EXPECT_EQ(NavalAgain(text), text);
}

// Each hostile element loads with a log line, and what it loaded then survives a reload.
TEST_F(SavedForcesRoundTripTest, HostileUnitElementsAreRefusedOrCorrectedAndThenRoundTrip) {
  const struct Case {
    const char* element;
    bool naval;
    const char* logged;
    int units;
  } cases[] = {
      {"<LF h=\"2516\"><LU t=\"Leader\" n=\"AU\" q=\"2\" /><LU t=\"I\" n=\"AU\" q=\"2\" /></LF>", false,
       "LU element: leaders without a known name are read as generic leaders of AU (2)", 4},
      {"<LF h=\"2516\"><LU t=\"Leader\" n=\"FR\" ln=\"Nobody\" /><LU t=\"C\" n=\"FR\" q=\"1\" /></LF>", false,
       "LU element: leaders without a known name are read as generic leaders of FR (1)", 2},
      {"<NF h=\"2516\"><NU t=\"Admiral\" n=\"EN\" q=\"3\" /><NU t=\"S\" n=\"EN\" q=\"2\" /></NF>", true,
       "NU element: an admiral without a known name is refused", 2},
      {"<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"2\" bs=\"Sunk\" /></NF>", true, "NU element: bs \"Sunk\" is unknown",
       2},
      {"<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"1\" /><NU t=\"S\" n=\"EN\" q=\"2\" /><NU t=\"T\" n=\"FR\" q=\"1\" />"
       "</NF>",
       true, "NF element: ships of EN, of another side than the fleet, are refused", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto fleet = c.naval ? NavalForceXMLParser::Parse(Element(c.element), false) : nullptr;
    auto force = c.naval ? nullptr : ForceXMLParser::Parse(Element(c.element), false);
    ASSERT_TRUE(fleet || force);
    EXPECT_TRUE(LogContains(c.logged));
    EXPECT_EQ(fleet ? fleet->Count() : force->Count(), c.units);
    std::string text = fleet ? fleet->ToXML() : land_force_xml::ToXML(*force);
    EXPECT_EQ(c.naval ? NavalAgain(text) : LandAgain(text), text);
  }
}

TEST_F(SavedForcesRoundTripTest, AShipWithAnUnwrittenBuildStateKeepsTheStateItIsBuiltWith) {
  auto plain = NavalForceXMLParser::Parse(Element("<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"1\" /></NF>"), false);
  ASSERT_NE(plain, nullptr);
  for (const char* build : {"None", "Xx", "0"}) {
    SCOPED_TRACE(build);
    auto fleet = NavalForceXMLParser::Parse(
        Element(std::string("<NF h=\"2516\"><NU t=\"S\" n=\"FR\" q=\"1\" bs=\"") + build + "\" /></NF>"), false);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->navalUnits()->First()->buildStatus, plain->navalUnits()->First()->buildStatus);
    EXPECT_EQ(fleet->ToXML(), plain->ToXML());
  }
}

}  // namespace

TEST_F(SavedForcesRoundTripTest, ANameOfCharactersNoDocumentHoldsIsReadAsTheSaveWouldKeepIt) {
  // A lenient parser hands over control characters that the writer must drop: the name read is
  // already the one the save keeps, so the fleet or force written twice is written the same.
  const struct Case {
    const char* element;
    bool naval;
    const char* name;
  } cases[] = {
      {"<NF h=\"2516\" nm=\"\x14\x14\"><NU t=\"S\" n=\"EN\" q=\"2\" /></NF>", true, ""},
      {"<NF h=\"2516\" nm=\"Channel\x01 Fleet\"><NU t=\"S\" n=\"EN\" q=\"2\" /></NF>", true, "Channel Fleet"},
      {"<LF h=\"2516\" nm=\"\x02"
       "Armee\"><LU t=\"I\" n=\"FR\" q=\"2\" /></LF>",
       false, "Armee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto fleet = c.naval ? NavalForceXMLParser::Parse(Element(c.element), false) : nullptr;
    auto force = c.naval ? nullptr : ForceXMLParser::Parse(Element(c.element), false);
    ASSERT_TRUE(fleet || force);
    std::optional<std::string> name = fleet ? fleet->nickName : force->nickName;
    EXPECT_EQ(name.value_or(""), c.name);
    std::string text = fleet ? fleet->ToXML() : land_force_xml::ToXML(*force);
    EXPECT_EQ(c.naval ? NavalAgain(text) : LandAgain(text), text);
  }
}
