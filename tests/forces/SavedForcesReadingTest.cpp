// Reading land forces and fleets back from a saved game: attrition as written, ships' build states
// once the fleet is in play, and unknown names or numbers from a hostile file.
#include <gtest/gtest.h>

#include <optional>
#include <pugixml.hpp>
#include <string>

#include "forces/ForcesFixture.h"
#include "forces/LandForceXML.h"
#include "forces/LandForceXMLParser.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceXMLParser.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroupXMLParser.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "units/NavalUnitGroupXMLParser.h"

using test_support::LogContains;

namespace {

using N = NationType;

// Fixture that parses XML snippets against an installed map, because the readers check hex numbers
// against the grid in play.
class SavedForcesReadingTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    grid = map_test::EuropeSizedGrid();
    Install(grid);
  }
  // All snippets share one document, and loading the next one discards the previous tree. A
  // returned node must therefore be used up before Element is called again. Malformed text fails
  // the test but does not stop it.
  pugi::xml_node Element(const std::string& text) {
    EXPECT_TRUE(document_.load_string(text.c_str())) << text;
    return document_.document_element();
  }

  // Kept as the test grid type, since a test needs its off-map hex number.
  std::shared_ptr<map_test::TestGrid> grid;

 private:
  // Owns the tree behind the nodes that Element hands out, so it has to live as long as they are
  // in use.
  pugi::xml_document document_;
};

// An "h" attribute as a damaged file may hold it; none leaves the attribute out.
struct PlaceCase {
  const char* name;
  // An empty string and no value are different cases: the first writes h="", the second writes no
  // attribute.
  std::optional<std::string> h;
};

// Builds only the start of an element: tag LF with h "abc" gives <LF h="abc" followed by rest. The
// rest must therefore begin with a space or the closing bracket and complete the element. The
// value is inserted without escaping.
std::string WithPlace(const std::string& tag, const PlaceCase& place, const std::string& rest) {
  return "<" + tag + (place.h ? " h=\"" + *place.h + "\"" : std::string()) + rest;
}

// Each bad place is read next to a good force on 2516, so the test shows that one refused force
// does not cost the others. The good force has one unit and the bad one three.
TEST_F(SavedForcesReadingTest, AForceOnAPlaceTheMapLacksIsRefusedAndNeverStandsAtHexZero) {
  // (-1 is this grid's off-map hex.)
  const PlaceCase places[] = {{"zero", "0"},   {"below zero", "-7"}, {"beyond the map", "999999"},
                              {"text", "abc"}, {"empty", ""},        {"absent", std::nullopt}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    auto forces = ForcesXMLParser::Parse(Element("<LandForces><LF h=\"2516\"><LU t=\"I\" n=\"FR\" /></LF>" +
                                                 WithPlace("LF", place, "><LU t=\"I\" n=\"FR\" q=\"3\" /></LF>") +
                                                 "</LandForces>"));
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_EQ(forces[0]->hexNumber(), 2516);
    // Checks the game state as well as the returned list: the refused force must not have been
    // registered on its way out.
    ASSERT_EQ(GD::GetForces(false).Count(), 1);
    EXPECT_TRUE(LogContains(", which the map lacks, is refused"));
    // The reader puts forces in play, so without this the next place would find two forces instead
    // of one.
    GD::RemoveAllForcesAndTheirUnits();
  }
  // The off-map hex is where a force waits before it is placed.
  auto waiting = ForcesXMLParser::Parse(Element("<LandForces><LF h=\"" + std::to_string(grid->outOfMapMinimalHex) +
                                                "\"><LU t=\"I\" n=\"FR\" /></LF></LandForces>"));
  // Here -1 is accepted although -7 was refused above: only the grid's own off-map number is
  // exempt.
  EXPECT_EQ(waiting.size(), 1u);
}

// The rules for fleets differ from those for land forces: 0 is valid and means at sea, while -1 is
// refused.
TEST_F(SavedForcesReadingTest, AFleetOnAPlaceTheMapLacksIsRefusedAndAFleetAtSeaIsNot) {
  const PlaceCase places[] = {
      {"minus one", "-1"}, {"beyond the map", "999999"}, {"text", "abc"}, {"empty", ""}, {"absent", std::nullopt}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    auto fleets = NavalForcesXMLParser::Parse(
        Element("<NavalForces><NF s=\"AntiFrench\" h=\"2516\"><NU t=\"S\" n=\"EN\" /></NF>" +
                WithPlace("NF", place, " s=\"AntiFrench\"><NU t=\"S\" n=\"EN\" q=\"3\" /></NF>") + "</NavalForces>"));
    ASSERT_EQ(fleets.size(), 1u);
    EXPECT_EQ(fleets[0]->hexNumber(), 2516);
    EXPECT_TRUE(LogContains("NF element: the fleet on hex "));
  }
  auto atSea = NavalForcesXMLParser::Parse(
      Element("<NavalForces><NF s=\"AntiFrench\" h=\"0\"><NU t=\"S\" n=\"EN\" /></NF></NavalForces>"));
  ASSERT_EQ(atSea.size(), 1u) << "0 is the place of a fleet at sea";
  EXPECT_EQ(atSea[0]->hexNumber(), NavalForce::kAtSeaHex);
}

// Attrition is written with one decimal, so 1 becomes "1.0". The extra cavalry loss has no
// expectation in the text itself: it is false for the whole number 1 and true for 2.1 and 10.5.
TEST_F(SavedForcesReadingTest, AttritionIsReadBackAsWritten) {
  struct Case {
    double attrition;
    const char* written;
    bool extraCavalryLoss;
  };
  const Case cases[] = {{1, "1.0", false}, {2.1, "2.1", true}, {10.5, "10.5", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(Units(LandUnitType::C, 2));
    force->SetHexNumber(2516);
    force->attrition = c.attrition;
    std::string text = land_force_xml::ToXML(*force);
    EXPECT_NE(text.find(std::string(" a=\"") + c.written + "\""), std::string::npos) << text;
    auto read = ForceXMLParser::Parse(Element(text), false);
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->attrition, c.attrition);
    EXPECT_EQ(read->cavalryAttrition(), c.extraCavalryLoss);
    // Writing the force again must give the identical text, which also covers what the checks
    // above do not name.
    EXPECT_EQ(land_force_xml::ToXML(*read), text);
  }
}

// The true passed to the reader puts the fleet in play, which gives it number 1. That step must
// not overwrite a build state read from the file.
TEST_F(SavedForcesReadingTest, AShipLaidDownKeepsItsStateInAFleetPutInPlay) {
  auto fleet = NavalForceXMLParser::Parse(
      Element("<NF s=\"AntiFrench\" h=\"2516\" hbm=\"2516\" nip=\"Medium\">"
              "<NU t=\"S\" n=\"EN\" q=\"2\" bs=\"LaidDown\" /><NU t=\"S\" n=\"EN\" q=\"1\" /></NF>"),
      true);
  ASSERT_NE(fleet, nullptr);
  EXPECT_EQ(fleet->number, 1);
  // The element with quantity 2 becomes two ships, each with its own LaidDown state, ahead of the
  // third ship, which names no state and is Completed.
  ASSERT_EQ(fleet->navalUnits()->Count(), 3);
  EXPECT_EQ((*fleet->navalUnits())[0]->buildStatus, NavalUnitBuildStatus::LaidDown);
  EXPECT_EQ((*fleet->navalUnits())[1]->buildStatus, NavalUnitBuildStatus::LaidDown);
  EXPECT_EQ((*fleet->navalUnits())[2]->buildStatus, NavalUnitBuildStatus::Completed);
}

// An unknown name never drops the force or fleet: each field falls back to a default and leaves a
// line in the log.
TEST_F(SavedForcesReadingTest, UnknownNamesReadAsTheirDefaultsWithALogLine) {
  auto force = ForceXMLParser::Parse(Element("<LF h=\"2516\" sp=\"Xx ; 2516\" lss=\"Qq\">"
                                             "<LU t=\"I\" n=\"Atlantis\" on=\"Nowhere\" ef=\"Elsewhere\" q=\"2\" />"
                                             "<LU t=\"Leader\" ln=\"Nobody\" n=\"AU\" />"
                                             "<LU t=\"Leader\" ln=\"Augereau\" s=\"Asleep\" /></LF>"),
                                     false);
  ASSERT_NE(force, nullptr);
  // The leader without a known name is a generic leader of his element's nation.
  ASSERT_EQ(force->Count(), 4);
  EXPECT_EQ(force->landUnits()->First()->nationType(), N::FR);
  EXPECT_EQ(force->landUnits()->First()->owningNationType, N::Undefined);
  ASSERT_EQ(force->Leaders().size(), 2u);
  EXPECT_EQ(force->Leaders()[0]->nationType(), N::AU);
  // The supply path of the unknown nation "Xx" is not lost but filed under Undefined.
  EXPECT_TRUE(force->supplyPath.contains(N::Undefined));
  EXPECT_TRUE(force->useLimitedsupplySource.contains(N::Undefined));

  auto fleet = NavalForceXMLParser::Parse(
      Element("<NF h=\"2516\" san=\"Ocean\" nim=\"Sometimes\" nip=\"Urgent\" niminr=\"R9\" nimaxr=\"R0\">"
              "<NU t=\"S\" n=\"Atlantis\" on=\"Nowhere\" ds=\"Burning\" bs=\"Floating\" dsb=\"Rusty\" q=\"3\" />"
              "<NU t=\"S\" ln=\"Drake\" s=\"Asleep\" q=\"1\" /></NF>"),
      false);
  ASSERT_NE(fleet, nullptr);
  EXPECT_EQ(fleet->navalInterceptionMode, NavalInterceptionMode::Never);
  EXPECT_EQ(fleet->navalInterceptionPriority, NavalInterceptionPriorityType::Medium);
  EXPECT_EQ(fleet->navalInterceptionMinRatio, NavalRatioType::R1vs1);
  EXPECT_EQ(fleet->navalInterceptionMaxRatio, NavalRatioType::R2vs1);
  // Three ships from the first element and one from the second: the unknown leader name "Drake"
  // does not cost the ship that carries it.
  EXPECT_EQ(fleet->navalUnits()->Count(), 4);

  // These are fragments to be found within the log, so several stop before the end of the logged
  // line.
  const char* logged[] = {
      "LU element: n \"Atlantis\" is unknown; read as FR",
      "LU element: on \"Nowhere\" is unknown; read as Undefined",
      "LU element: ef \"Elsewhere\" is unknown",
      "LU element: ln \"Nobody\" is unknown",
      "LU element: leaders without a known name are read as generic leaders of AU (1)",
      "LU element: s \"Asleep\" is unknown",
      "LF element: sp: nation \"Xx\" is unknown",
      "NF element: san \"Ocean\" is unknown",
      "NF element: nim \"Sometimes\" is unknown; read as Never",
      "NF element: nip \"Urgent\" is unknown",
      "NF element: niminr \"R9\" is unknown",
      "NF element: nimaxr \"R0\" is unknown",
      "NU element: n \"Atlantis\" is unknown",
      "NU element: ds \"Burning\" is unknown",
      "NU element: bs \"Floating\" is unknown",
      "NU element: dsb \"Rusty\" is unknown",
      "NU element: ln \"Drake\" is unknown",
  };
  for (const char* line : logged) EXPECT_TRUE(LogContains(line)) << line;
}

// Two kinds of excess are told apart. 2000000000 still fits a 32-bit int and is cut to the field's
// limit; 99999999999 does not fit, counts as no number at all and gives the field's default.
TEST_F(SavedForcesReadingTest, HugeQuantitiesAndNumbersStayWithinTheirBounds) {
  auto force = ForceXMLParser::Parse(
      Element("<LF h=\"99999\" dl=\"99999999999\" sv=\"2000000000\"><LU t=\"I\" n=\"FR\" q=\"2000000000\" /></LF>"),
      false);
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(force->Count(), LandUnitGroupXMLParser::kMaxQuantity);
  // Read singly, a force on an unknown hex is kept at 0 with a log line, whereas the reader of the
  // whole list refuses it.
  EXPECT_EQ(force->hexNumber(), 0);
  EXPECT_EQ(force->demoralizedLevel, 0);
  // The siege value 2000000000 is brought down to 5.
  EXPECT_EQ(force->siegeValue, 5);
  EXPECT_TRUE(LogContains("LF element: h 99999 is not a hex of the map"));
  EXPECT_TRUE(LogContains("LF element: dl \"99999999999\" is not a number"));
  EXPECT_TRUE(LogContains("LU element: quantity 2000000000 cut to 100"));

  auto fleet = NavalForceXMLParser::Parse(
      Element("<NF h=\"2516\" att=\"2000000000\" bn=\"99999999999\"><NU t=\"T\" n=\"FR\" q=\"2000000000\" />"
              "<NU t=\"S\" n=\"FR\" q=\"99999999999\" /></NF>"),
      false);
  ASSERT_NE(fleet, nullptr);
  // The transports alone fill the total: their quantity is cut to the limit, and the unreadable
  // quantity of the second element is read as 0 and adds no ship.
  EXPECT_EQ(fleet->navalUnits()->Count(), NavalUnitGroupXMLParser::kMaxQuantity);
  EXPECT_EQ(fleet->attrition, 99);
  EXPECT_EQ(fleet->battleNumber, -1);
  EXPECT_TRUE(LogContains("NF element: att 2000000000 read as 99"));
  EXPECT_TRUE(LogContains("NF element: bn \"99999999999\" is not a number; read as -1"));
  EXPECT_TRUE(LogContains("NU element: q \"99999999999\" is not a number; read as 0"));
}

}  // namespace
