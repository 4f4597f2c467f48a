// The saved <HexGrid> element as written, and written back after the grid's reader took it.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "units/HexGridXMLParser.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

// Compares the text the grid writes with the exact characters expected, then empties the tables,
// passes that text to HexGridXMLParser and checks what the grid holds or writes next. SetUp
// installs the grid before anything is read, because Parse is handed only the element and has to
// reach the grid through that installation. The tests look at the same grid through their own
// pointer.
class HexGridSaveElementTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = map_test::EuropeSizedGrid();
    Install(grid);
  }
  // Empties the tables as a new game does, then reads the text back into them.
  void ReadBack(const std::string& text) {
    // Token units are not emptied here, so the reader itself has to replace them.
    grid->_ControlledHexes.clear();
    grid->ResetLimitedSupplySources();
    pugi::xml_document document;
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(document.load_string(text.c_str())) << text;
    ASSERT_TRUE(HexGridXMLParser().Parse(document.document_element()));
  }
  std::shared_ptr<map_test::TestGrid> grid;
};

TEST_F(HexGridSaveElementTest, AnEmptyGridWritesItsNameOnly) {
  grid->mapType = MapType::MapEurope;
  EXPECT_EQ(grid->ToXML(), "<HexGrid name=\"MapEurope\" >\n</HexGrid>\n");
  ReadBack(grid->ToXML());
  EXPECT_TRUE(grid->_ControlledHexes.empty());
  EXPECT_TRUE(grid->_LimitedSupplySources.empty());
  EXPECT_TRUE(grid->AllTokenUnits()->Count() == 0);
}

TEST_F(HexGridSaveElementTest, EntriesKeepTheirOrderWithNoSeparatorAfterTheLast) {
  grid->mapType = MapType::MapEurope;
  // The hexes go in descending, and FR comes before AU below, so tables sorted by key would write
  // a different text.
  grid->SetControl(3212, "ProFrench**");
  grid->SetControl(2516, "*");
  grid->SetControl(2415, "AntiFrench");
  grid->AddLimitedSupplySource("FR2516", 0);
  grid->AddLimitedSupplySource("AU3212", 4);
  std::string text = grid->ToXML();
  EXPECT_EQ(text,
            "<HexGrid name=\"MapEurope\" control=\"3212 ; ProFrench** -- 2516 ; * -- 2415 ; AntiFrench\" "
            "lss=\"FR2516 ; 0 -- AU3212 ; 4\" >\n</HexGrid>\n");
  ReadBack(text);
  EXPECT_EQ(grid->ToXML(), text);
}

TEST_F(HexGridSaveElementTest, TokenUnitsOnOneLineAndAnEmptiedHexVanishes) {
  grid->mapType = MapType::MapEurope;
  grid->AddTokenUnit(LandUnit::BuildLandUnits(NationType::AU, LandUnitType::I, 2), 3529);
  grid->AddTokenUnit(LandUnit::BuildLandUnit(NationType::PR, LandUnitType::C), 3529);
  auto lone = LandUnit::BuildLandUnit(NationType::RU, LandUnitType::I);
  grid->AddTokenUnit(lone, 2415);
  // The hex keeps an empty group after this, which is written as a TKU with nothing inside.
  grid->RemoveTokenUnit(lone, 2415);
  std::string text = grid->ToXML();
  auto stacks = grid->TokenUnitsAtHex(3529)->ToXML();
  EXPECT_EQ(text, "<HexGrid name=\"MapEurope\" >\n<TKU h=\"3529\" >" + stacks +
                      "</TKU><TKU h=\"2415\" ></TKU>\n"
                      "</HexGrid>\n");
  ReadBack(text);
  // Two AU and one PR unit make 3. The grid still held them while reading, so 6 would mean the
  // reader added instead of replacing.
  EXPECT_EQ(grid->TokenUnitsAtHex(3529)->Count(), 3);
  EXPECT_EQ(grid->_TokenUnits.count(2415), 0u) << "an emptied hex is not kept";
  EXPECT_EQ(grid->ToXML(), "<HexGrid name=\"MapEurope\" >\n<TKU h=\"3529\" >" + stacks + "</TKU>\n</HexGrid>\n");
}

}  // namespace
