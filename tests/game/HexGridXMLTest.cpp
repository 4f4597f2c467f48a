// The saved <HexGrid> element and its <TKU> token units read into the map, and hostile elements
// that must stay within the map and their bounds.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "state/GD.h"
#include "support/TestSupport.h"
#include "units/HexGridXMLParser.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

using test_support::LogContains;

namespace {

// Feeds hand-written elements to HexGridXMLParser and looks at the control, supply and token
// tables of the installed grid afterwards. A bad entry is dropped on its own and Read still
// answers true; only an element of another name makes it answer false. The lookups turn a missing
// entry into a plain value, so accepted and refused entries can share one comparison. The grid
// lives through a whole test, so cases that read repeatedly empty the table they check before the
// next read.
class HexGridXMLTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = map_test::EuropeSizedGrid();
    Install(grid);
  }
  // Reads the text as the saved game's reader does; whether the reader took the element.
  bool Read(const std::string& text) {
    // EXPECT is used because ASSERT needs a function returning void. The message is cut to 200
    // characters since one test passes a text of several million.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str())) << text.substr(0, 200);
    return HexGridXMLParser().Parse(document.document_element());
  }
  // A hex without an entry answers "(none)", which is no control text, so it cannot be mistaken
  // for a stored side.
  std::string Control(int hex) const {
    auto found = grid->_ControlledHexes.find(hex);
    return found == grid->_ControlledHexes.end() ? "(none)" : found->second;
  }
  // A missing key answers -1, which keeps it apart from a source stored with capacity 0.
  int Capacity(const std::string& key) const {
    auto found = grid->_LimitedSupplySources.find(key);
    return found == grid->_LimitedSupplySources.end() ? -1 : found->second;
  }

  std::shared_ptr<map_test::TestGrid> grid;
};

TEST_F(HexGridXMLTest, ControlAndTokenUnitsReplaceWhatTheMapHeld) {
  // This unit must be gone after the read although the text never mentions hex 2415.
  grid->AddTokenUnit(LandUnit::BuildLandUnits(NationType::RU, LandUnitType::I, 1), 2415);
  // Both lists here end in a separator with nothing after it, or have entries split by it; the
  // trailing one must not count as an entry.
  ASSERT_TRUE(
      Read("<HexGrid name=\"MapEgypt\" control=\"2516 ; AntiFrench -- 3212 ; * -- \">"
           "<TKU h=\"3529\"><LU t=\"I\" n=\"AU\" /><LU t=\"C\" n=\"PR\" /></TKU></HexGrid>"));
  EXPECT_EQ(Control(2516), "AntiFrench");
  EXPECT_EQ(Control(3212), "*");
  EXPECT_EQ(grid->TokenUnitsAtHex(2415)->Count(), 0) << "the token units before are emptied";
  auto tokens = grid->TokenUnitsAtHex(3529);
  ASSERT_EQ(tokens->Count(), 2);
  EXPECT_EQ(tokens->First()->nationType(), NationType::AU);
  EXPECT_EQ((*tokens)[1]->type(), LandUnitType::C);
  EXPECT_EQ(grid->AllTokenUnits()->Count(), 2);
}

TEST_F(HexGridXMLTest, ControlTextsAreTakenOnlyOnHexesOfTheMapWithASide) {
  struct Case {
    const char* entry;
    int hex;
    const char* control;
  };
  // The names are matched with their case, and a number such as 6 is not taken for a side. The "x"
  // case looks at hex 0, where text that failed to turn into a number could otherwise land.
  const Case cases[] = {
      {"2516 ; ProFrench**", 2516, "ProFrench**"},
      {"2516 ; Neutral", 2516, "Neutral"},
      {"99999 ; AntiFrench", 99999, "(none)"},
      {"0 ; AntiFrench", 0, "(none)"},
      {"2516 ; Nobody", 2516, "(none)"},
      {"2516 ; antifrench", 2516, "(none)"},
      {"2516 ; 6", 2516, "(none)"},
      {"2516 ; ", 2516, "(none)"},
      {"2516", 2516, "(none)"},
      {"x ; AntiFrench", 0, "(none)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Starting from an empty table lets the size check below count this case's entry alone.
    grid->_ControlledHexes.clear();
    ASSERT_TRUE(Read(std::string("<HexGrid control=\"") + c.entry + "\" />"));
    EXPECT_EQ(Control(c.hex), c.control);
    EXPECT_LE(grid->_ControlledHexes.size(), 1u);
  }
  EXPECT_TRUE(LogContains("HexGrid element: control entry \"99999 ; AntiFrench\" is not on a hex of the map"));
  EXPECT_TRUE(LogContains("HexGrid element: control entry \"2516 ; Nobody\" names no side"));
}

TEST_F(HexGridXMLTest, LimitedSupplySourcesAddUpAndStayOnTheMap) {
  ASSERT_TRUE(Read("<HexGrid lss=\"FR2516 ; 3 -- \" />"));
  // Capacities add up across reads and within one list, but the negative entry takes nothing away:
  // 3 + 3 = 6, where counting -2 would give 4.
  ASSERT_TRUE(Read("<HexGrid lss=\"FR2516 ; 3 -- FR2516 ; -2 -- \" />"));
  EXPECT_EQ(Capacity("FR2516"), 6);

  struct Case {
    const char* entry;
    const char* key;
    int capacity;
  };
  // 99999999999 does not fit a 32-bit int and the entry is refused, while 2000000000 fits and is
  // cut to kMaxCapacity. The leading zero in AU03022 is refused too, so hex 3022 does not gain a
  // second key.
  const Case cases[] = {
      {"AU3022 ; 2", "AU3022", 2},
      {"AU3022 ; 99999999999", "AU3022", -1},
      {"AU3022 ; 2000000000", "AU3022", HexGridXMLParser::kMaxCapacity},
      {"AU99999 ; 2", "AU99999", -1},
      {"Xx3022 ; 2", "Xx3022", -1},
      {"3022 ; 2", "3022", -1},
      {"AU ; 2", "AU", -1},
      {"AU03022 ; 2", "AU03022", -1},
      {"AU3022", "AU3022", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Without this the 2 stored by the first case would remain, and the refused entry after it
    // would find 2 instead of -1.
    grid->ResetLimitedSupplySources();
    ASSERT_TRUE(Read(std::string("<HexGrid lss=\"") + c.entry + "\" />"));
    EXPECT_EQ(Capacity(c.key), c.capacity);
    EXPECT_LE(grid->_LimitedSupplySources.size(), 1u);
  }
}

TEST_F(HexGridXMLTest, ATokenHexOffTheMapIsSkipped) {
  // Hex too large, hex missing, hex negative, then a good one: only the last element's unit may
  // arrive.
  ASSERT_TRUE(
      Read("<HexGrid><TKU h=\"99999\"><LU t=\"I\" n=\"AU\" /></TKU><TKU><LU t=\"I\" n=\"AU\" /></TKU>"
           "<TKU h=\"-200\"><LU t=\"I\" n=\"AU\" /></TKU><TKU h=\"2516\"><LU t=\"I\" n=\"FR\" /></TKU></HexGrid>"));
  EXPECT_EQ(grid->AllTokenUnits()->Count(), 1);
  EXPECT_EQ(grid->TokenUnitsAtHex(2516)->Count(), 1);
  EXPECT_TRUE(LogContains("TKU element: h \"99999\" is not a hex of the map"));

  // Used alone, the token reader starts on outOfMapMinimalHex and stays there for a refused hex.
  // Parse still answers true, so a caller must look at hex or units to learn that nothing was
  // read.
  TokenUnitXMLParser reader;
  EXPECT_EQ(reader.hex, grid->outOfMapMinimalHex);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<TKU h=\"99999\"><LU t=\"I\" n=\"AU\" /></TKU>"));
  EXPECT_TRUE(reader.Parse(document.document_element()));
  EXPECT_EQ(reader.hex, grid->outOfMapMinimalHex);
  EXPECT_EQ(reader.units->Count(), 0);
}

TEST_F(HexGridXMLTest, HostileListsAndTokensStayWithinTheirBounds) {
  std::string control;
  std::string lss;
  for (int i = 0; i < 3000; ++i) {
    // Gives 101, 201 up to 5001 for the first fifty, then 102, 202 and so on. The numbers repeat
    // only from i = 2500, so the first 2000 entries are all different and the tables can fill
    // exactly to their bound.
    int hex = 101 + (i % 50) * 100 + i / 50 % 50;
    control += std::to_string(hex) + " ; AntiFrench -- ";
    lss += "FR" + std::to_string(hex) + " ; 1 -- ";
  }
  std::string text = "<HexGrid control=\"" + control + "\" lss=\"" + lss + "\">";
  // Two of these quantities already add up to more than a 32-bit int holds, so the total has to be
  // bounded while the elements are read.
  for (int i = 0; i < 100000; ++i) text += "<TKU h=\"2516\"><LU t=\"I\" n=\"FR\" q=\"2000000000\" /></TKU>";
  text += "</HexGrid>";
  ASSERT_TRUE(Read(text));
  EXPECT_EQ(grid->_ControlledHexes.size(), 2000u);
  EXPECT_EQ(grid->_LimitedSupplySources.size(), 2000u);
  EXPECT_EQ(grid->AllTokenUnits()->Count(), HexGridXMLParser::kMaxTokenUnits);
  EXPECT_TRUE(LogContains("HexGrid element: control entries beyond 2000 are ignored"));
  EXPECT_TRUE(LogContains("HexGrid element: lss entries beyond 2000 are ignored"));
  EXPECT_TRUE(LogContains("TKU elements beyond"));

  // Many small token elements stop at the element bound.
  std::string many = "<HexGrid>";
  // With one unit in each element, the unit count equals the number of elements taken. This works
  // only while kMaxTokenElements is at most 1000 and not above kMaxTokenUnits; raising it further
  // means a longer loop here.
  for (int i = 0; i < 1000; ++i) many += "<TKU h=\"2516\"><LU t=\"I\" n=\"FR\" /></TKU>";
  many += "</HexGrid>";
  ASSERT_TRUE(Read(many));
  EXPECT_EQ(grid->AllTokenUnits()->Count(), HexGridXMLParser::kMaxTokenElements);
}

TEST_F(HexGridXMLTest, OnlyAHexGridElementIsRead) {
  // Still being there at the end shows that a refused element leaves the map alone, since an
  // accepted one would have emptied the token units.
  grid->AddTokenUnit(LandUnit::BuildLandUnits(NationType::RU, LandUnitType::I, 1), 2415);
  EXPECT_FALSE(Read("<hexgrid control=\"2516 ; AntiFrench\" />"));
  EXPECT_FALSE(Read("<Nations control=\"2516 ; AntiFrench\"><TKU h=\"2516\" /></Nations>"));
  EXPECT_EQ(Control(2516), "(none)");
  EXPECT_EQ(grid->TokenUnitsAtHex(2415)->Count(), 1);
}

}  // namespace
