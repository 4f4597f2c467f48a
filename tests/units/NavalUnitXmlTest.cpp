// The <NU> element: the written text, the reader's defaults and bounds, cargo on single-unit elements.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "units/Admiral.h"
#include "units/NavalUnitGroupXMLParser.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = NavalUnitType;
using N = NationType;

// Sets up a non-winter month, so a transport has its full room of 10 unless a test changes the
// month.
class NavalUnitXmlTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    GD::shared()->gameSequence = std::make_shared<GameSequence>();
    GD::shared()->gameSequence->month = 5;
  }
  // The units of one element text; null when the reader does not recognise it.
  static NavalUnitGroupPtr Read(const std::string& text) {
    // Nodes in pugixml are handles into their document, so parsing has to finish while it is in
    // scope. The units are returned through a shared pointer and outlive it.
    pugi::xml_document document;
    // A non-fatal check is used because the fatal ASSERT form cannot stand in a function that
    // returns a value.
    EXPECT_TRUE(document.load_string(text.c_str()));
    NavalUnitGroupXMLParser parser;
    if (!parser.Parse(document.first_child())) return nullptr;
    return parser.units;
  }
};

TEST_F(NavalUnitXmlTest, EveryAttributeInItsOrder) {
  auto ship = NavalUnit::BuildNavalUnit(N::SP, T::S);
  ship->owningNationType = N::FR;
  ship->movementAllowanceUsed = 2;
  ship->Damage();
  // With no earlier status to record, the dsb attribute is left out of the text.
  ship->damageStatusBeforeCasualty = NavalUnitDamageStatus::None;
  // The quantity comes from the argument, not from the ship: a single unit writes q="3" because it
  // stands for a stack of three like ones.
  EXPECT_EQ(ship->ToXML(3),
            "<NU t=\"S\" n=\"SP\" on=\"FR\" mau=\"2\" ds=\"Damaged\" q=\"3\" bs=\"Completed\" ></NU>\n");

  Admiral nelson(AdmiralName::Nelson);
  nelson.status = LeaderStatus::Injured;
  nelson.monthsInjury = 2;
  nelson.hasFoughtThisCombatPhase = true;
  // An admiral writes his name, status, months and fought flag, and has no q even though 1 was
  // passed.
  EXPECT_EQ(nelson.ToXML(1),
            "<NU t=\"Admiral\" n=\"EN\" ln=\"Nelson\" s=\"Injured\" mi=\"2\" hf=\"YES\" bs=\"NotStarted\" ></NU>\n");
}

TEST_F(NavalUnitXmlTest, ALoadedShipWritesItsCargo) {
  auto transport = NavalUnit::BuildNavalUnit(N::EN, T::T);
  transport->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::I));
  // The cargo stands between the tags, and movement and damage are left out because nothing was
  // used and nothing was hit.
  EXPECT_EQ(transport->ToXML(1),
            "<NU t=\"T\" n=\"EN\" q=\"1\" bs=\"Completed\" >\n" + transport->cargo->ToXML() + "</NU>\n");
  // Needed because the comparison above takes its expected text from the same cargo call and would
  // also pass if that gave an empty string.
  EXPECT_NE(transport->cargo->ToXML().find("<LU "), std::string::npos);
}

TEST_F(NavalUnitXmlTest, ReaderCases) {
  struct Case {
    std::string text;
    bool recognised;
    int count;
  };
  // A missing, unreadable or negative quantity gives a recognised element with no units, and a
  // huge one is cut to the maximum. An unknown type, the type None or another tag is not
  // recognised at all. With an admiral's name the result is one unit, whatever q says.
  const Case cases[] = {
      {"<NU t=\"S\" n=\"EN\" q=\"2\" />", true, 2},
      {"<NU t=\"S\" n=\"EN\" />", true, 0},
      {"<NU t=\"S\" q=\"abc\" />", true, 0},
      {"<NU t=\"S\" q=\"-4\" />", true, 0},
      {"<NU t=\"S\" q=\"100000\" />", true, NavalUnitGroupXMLParser::kMaxQuantity},
      {"<NU t=\"None\" q=\"2\" />", false, 0},
      {"<NU t=\"Galley\" q=\"2\" />", false, 0},
      {"<LU t=\"S\" q=\"2\" />", false, 0},
      {"<NU t=\"S\" ln=\"Nelson\" q=\"3\" />", true, 1},
  };
  for (const auto& c : cases) {
    auto units = Read(c.text);
    // Null and an empty group mean different things here, so recognition is checked before the
    // count.
    ASSERT_EQ(units != nullptr, c.recognised) << c.text;
    if (units) {
      EXPECT_EQ(units->Count(), c.count) << c.text;
    }
  }
}

TEST_F(NavalUnitXmlTest, ReaderAppliesStatesAndDefaults) {
  // The nation is left out on purpose: the reader then falls back to France. Every state must
  // reach both ships, not just the first.
  auto ships = Read("<NU t=\"T\" on=\"SP\" mau=\"3\" ds=\"Sunk\" dsb=\"Damaged\" q=\"2\" bs=\"LaidDown\" />");
  ASSERT_EQ(ships->Count(), 2);
  for (const auto& ship : *ships) {
    EXPECT_EQ(ship->nationType(), N::FR);
    EXPECT_EQ(ship->owningNationType, N::SP);
    EXPECT_EQ(ship->movementAllowanceUsed, 3);
    EXPECT_EQ(ship->damageStatus, NavalUnitDamageStatus::Sunk);
    EXPECT_EQ(ship->damageStatusBeforeCasualty, NavalUnitDamageStatus::Damaged);
    EXPECT_EQ(ship->buildStatus, NavalUnitBuildStatus::LaidDown);
  }
  // An unknown word must not make the element fail; each state falls back on its own.
  auto unknown = Read("<NU t=\"S\" ds=\"Burning\" bs=\"Floating\" q=\"1\" />");
  EXPECT_EQ(unknown->First()->damageStatus, NavalUnitDamageStatus::None);
  // None is never written, so an unknown build state keeps the one the ship is built with.
  EXPECT_EQ(unknown->First()->buildStatus, Read("<NU t=\"S\" q=\"1\" />")->First()->buildStatus);
  EXPECT_NE(unknown->First()->buildStatus, NavalUnitBuildStatus::None);

  // The name decides over the other attributes: t="S" and n="FR" are set aside and an English
  // admiral comes out. The damage status is not applied to him, and he is created although q is
  // missing.
  auto nelson = std::dynamic_pointer_cast<Admiral>(
      Read("<NU t=\"S\" n=\"FR\" ln=\"Nelson\" s=\"Injured\" mi=\"4\" hf=\"YES\" ds=\"Sunk\" />")->First());
  ASSERT_NE(nelson, nullptr);
  EXPECT_EQ(nelson->nationType(), N::EN);
  EXPECT_EQ(nelson->status, LeaderStatus::Injured);
  EXPECT_EQ(nelson->monthsInjury, 4);
  EXPECT_TRUE(nelson->hasFoughtThisCombatPhase);
  EXPECT_EQ(nelson->damageStatus, NavalUnitDamageStatus::None);
}

TEST_F(NavalUnitXmlTest, CargoIsReadOnlyOnASingleShipAndWithinItsRoom) {
  // Two infantry at 5 each exactly fill the 10 of a transport.
  auto single = Read("<NU t=\"T\" n=\"EN\" q=\"1\"><LU t=\"I\" n=\"EN\" q=\"2\" /></NU>");
  ASSERT_EQ(single->Count(), 1);
  EXPECT_EQ(single->First()->cargo->Count(), 2);

  // With two ships it would be unclear whose cargo it is, so it is dropped and logged while both
  // ships are still read.
  auto pair = Read("<NU t=\"T\" n=\"EN\" q=\"2\"><LU t=\"I\" n=\"EN\" q=\"1\" /></NU>");
  ASSERT_EQ(pair->Count(), 2);
  EXPECT_FALSE(pair->HasCargo());
  EXPECT_TRUE(test_support::LogContains("cargo of an element of 2 units is ignored"));

  auto overloaded =
      Read("<NU t=\"T\" n=\"EN\" q=\"1\"><LU t=\"C\" n=\"EN\" q=\"1\" /><LU t=\"I\" n=\"EN\" q=\"1\" /></NU>");
  // The C takes all 10, so the infantry after it is refused and logged. What was loaded first
  // stays aboard.
  EXPECT_EQ(overloaded->First()->CargoValue(), 10);
  EXPECT_TRUE(test_support::LogContains("cargo beyond the capacity of a T is refused"));

  // A cargo loaded before winter is still read in winter.
  GD::shared()->gameSequence->month = 12;
  auto winter = Read("<NU t=\"T\" n=\"EN\" q=\"1\"><LU t=\"C\" n=\"EN\" q=\"1\" /></NU>");
  EXPECT_EQ(winter->First()->CargoValue(), 10);
}

TEST_F(NavalUnitXmlTest, AGroupWrittenAndReadBackIsTheSame) {
  NavalUnitGroup group;
  // The group mixes a stack of two, ships that differ by cargo or movement used, and an admiral,
  // so that both merging and splitting are put to the test.
  group.Add(NavalUnit::BuildNavalUnit(N::EN, T::S), 2);
  auto loaded = NavalUnit::BuildNavalUnit(N::EN, T::T);
  loaded->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::C));
  group.Add(loaded);
  group.Add(NavalUnit::BuildNavalUnit(N::EN, T::T));
  auto tired = NavalUnit::BuildNavalUnit(N::EN, T::S);
  tired->movementAllowanceUsed = 3;
  group.Add(tired);
  group.Add(std::make_shared<Admiral>(AdmiralName::Nelson));

  std::string text = group.ToXML();
  pugi::xml_document document;
  // The group's text is a row of elements without a common parent; the wrapper supplies one to
  // loop over.
  ASSERT_TRUE(document.load_string(("<NF>" + text + "</NF>").c_str()));
  NavalUnitGroup read;
  int elements = 0;
  for (const auto& child : document.first_child().children()) {
    // A new parser for each element keeps the units of one element apart from those of the next.
    NavalUnitGroupXMLParser parser;
    ASSERT_TRUE(parser.Parse(child));
    read.Add(parser.units);
    ++elements;
  }
  // Two transports of one nation, one loaded, give two elements; the tired squadron its own.
  EXPECT_EQ(elements, 5);
  // Comparing the written text covers order, quantities and attributes in one go. The cargo value
  // then confirms that the C, worth 10, really came back aboard.
  EXPECT_EQ(read.ToXML(), text);
  EXPECT_EQ(read.CargoValue(), 10);
}

}  // namespace
