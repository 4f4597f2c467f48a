// The later wars' order-of-battle rows on the map of Europe: leaders and units in the listed order
// with their marks, nicknames, places by name or number, and rows whose place the map lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using later_war::OrderRow;
using later_war::StackEntry;

// Turns order-of-battle rows into forces on the Russian campaign's map and checks what lands
// where. SetUp empties the map after the scenario starts, so the forces counted later come from
// the rows alone. A row names its place, or leaves the name empty and gives a hex number; its
// entries become leaders and units in the same order. Results line up with the rows, with a null
// pointer and one log message for a row that finds no hex.
class LaterWarOrderOfBattleTest : public test_support::ScenarioHarness {
 protected:
  void SetUp() override {
    ScenarioHarness::SetUp();
    Start(ScenarioTitle::Russia);
    for (const auto& force : later_war::ForcesInPlay(true)) GD::RemoveForceFromPlay(force);
  }
  // "nation/expeditionary/owner" of each unit, in force order.
  static std::string Marks(const LandForce& force) {
    std::string text;
    for (const auto& unit : force.GetLandUnits())
      text += (text.empty() ? "" : " ") + EnumName(unit->nationType()) + "/" + EnumName(unit->expeditionaryForce) +
              "/" + EnumName(unit->owningNationType);
    return text;
  }
};

TEST_F(LaterWarOrderOfBattleTest, RowsBuildTheirForcesInListedOrderWithMarksAndNicknames) {
  struct Case {
    OrderRow row;
    std::string hexPlace;  // empty: the row's hex number
    std::string units;
    std::string marks;
    std::optional<std::string> nickName;
  };
  const NationType FR = NationType::FR;
  // The rows cover a place by name with leaders between units, a place by number with units
  // serving another nation, and a unit owned by another nation between two unmarked ones. The last
  // shows that OwnedBy marks its own entry and not its neighbours.
  std::vector<Case> cases{
      {{"Warsaw",
        -1,
        {LeaderName::Poniatowski,
         {2, NationType::Po, LandUnitType::I},
         LeaderName::Lambda_FR_D,
         {1, NationType::Sa, LandUnitType::I}},
        std::string("Warsaw") + "1"},
       "Warsaw",
       "Poniatowski, 2 Po I, Lambda_FR_D, 1 Sa I",
       "Po/Undefined/Undefined Po/Undefined/Undefined Po/Undefined/Undefined FR/Undefined/Undefined "
       "Sa/Undefined/Undefined",
       "Warsaw1"},
      {{"",
        2940,
        {StackEntry(LeaderName::Schwarzenberg).ServingWith(FR),
         StackEntry(2, NationType::AU, LandUnitType::I).ServingWith(FR)},
        std::nullopt},
       "",
       "Schwarzenberg, 2 AU I",
       "AU/FR/Undefined AU/FR/Undefined AU/FR/Undefined",
       std::nullopt},
      {{"Königsberg",
        -1,
        {{1, NationType::Ba, LandUnitType::I},
         StackEntry(1, NationType::Pt, LandUnitType::I).OwnedBy(FR),
         {1, NationType::Ba, LandUnitType::C}},
        std::string("Thorn2")},
       "Königsberg",
       "1 Ba I, 1 Pt I, 1 Ba C",
       "Ba/Undefined/Undefined Pt/Undefined/FR Ba/Undefined/Undefined",
       "Thorn2"},
  };
  std::vector<OrderRow> rows;
  for (const Case& c : cases) rows.push_back(c.row);
  auto placed = later_war::PlaceRows(rows);
  ASSERT_EQ(placed.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    ASSERT_NE(placed[i], nullptr) << i;
    EXPECT_EQ(placed[i]->hexNumber(), c.hexPlace.empty() ? c.row.hex : Hex(c.hexPlace)) << i;
    EXPECT_EQ(Describe(*placed[i]), c.units) << i;
    EXPECT_EQ(Marks(*placed[i]), c.marks) << i;
    EXPECT_EQ(placed[i]->nickName, c.nickName) << i;
    // The first force has no predecessor to compare with. Numbers must rise but need not be
    // consecutive.
    if (i > 0) {
      EXPECT_GT(placed[i]->number, placed[i - 1]->number) << "table order gives increasing numbers";
    }
  }
  // One force for each row also shows that nothing from the scenario's own setup was left in play.
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), cases.size());
}

TEST_F(LaterWarOrderOfBattleTest, ARowWithoutAHexOnTheMapIsLoggedAndLeftOut) {
  struct Case {
    OrderRow row;
    std::string logged;
  };
  // Names must match in spelling, so "konigsberg" without its umlaut and capital is not found.
  // With an empty name the message quotes the hex number instead, and both 0 and -1 count as no
  // hex.
  std::vector<Case> cases{
      {{"Atlantis", -1, {{3, NationType::RU, LandUnitType::I}}, std::nullopt}, "\"Atlantis\""},
      {{"konigsberg", -1, {{1, NationType::PR, LandUnitType::I}}, std::nullopt}, "\"konigsberg\""},
      {{"", 0, {{1, NationType::RU, LandUnitType::I}}, std::nullopt}, "\"0\""},
      {{"", -1, {{1, NationType::RU, LandUnitType::I}}, std::nullopt}, "\"-1\""},
  };
  for (const Case& c : cases) {
    // The log keeps messages from earlier rows, so the test looks for exactly one more and then
    // reads the last.
    std::size_t before = test_support::LoggedMessages().size();
    EXPECT_EQ(later_war::PlaceRow(c.row), nullptr) << c.logged;
    auto messages = test_support::LoggedMessages();
    // This has to stop the test on failure, because back() on an empty list is undefined.
    ASSERT_EQ(messages.size(), before + 1) << c.logged;
    EXPECT_NE(messages.back().find(c.logged), std::string::npos) << messages.back();
  }
  EXPECT_TRUE(later_war::ForcesInPlay(true).empty());
  // A good row after the bad ones still lands.
  auto placed = later_war::PlaceRows({{"Vilna", -1, {{1, NationType::RU, LandUnitType::I}}, std::nullopt},
                                      {"Atlantis", -1, {{1, NationType::RU, LandUnitType::I}}, std::nullopt}});
  // A failed row keeps its slot as a null pointer, so index i of the result still belongs to row
  // i.
  ASSERT_EQ(placed.size(), 2u);
  ASSERT_NE(placed[0], nullptr);
  EXPECT_EQ(placed[0]->hexNumber(), Hex("Vilna"));
  EXPECT_EQ(placed[1], nullptr);
}

TEST_F(LaterWarOrderOfBattleTest, AWalkOverTheForcesOutlivesForcesLeavingAndEnteringPlay) {
  auto rows = std::vector<OrderRow>{{"Vilna", -1, {{1, NationType::RU, LandUnitType::I}}, std::string("a")},
                                    {"Riga", -1, {{2, NationType::RU, LandUnitType::I}}, std::string("b")},
                                    {"Minsk", -1, {{3, NationType::RU, LandUnitType::I}}, std::string("c")}};
  later_war::PlaceRows(rows);
  std::vector<std::string> visited;
  // ForcesInPlay hands out a list of its own, so removing a force does not upset the loop and the
  // new stacks in Kiev are not visited. Walking the live collection would risk both.
  for (const auto& force : later_war::ForcesInPlay(false)) {
    // Each step takes the whole stack out and puts a new one in: the walk still sees its own forces.
    for (const auto& unit : force->GetLandUnits()) unit->Destroy(false);
    force->CleanUp(false);
    later_war::PlaceRow({"Kiev", -1, {{1, NationType::RU, LandUnitType::C}}, std::nullopt});
    // The emptied force is still held by the list, so its nickname and its count of 0 can be read
    // after it has left play.
    visited.push_back(*force->nickName + " " + std::to_string(force->Count()));
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"a 0", "b 0", "c 0"}));
  auto left = later_war::ForcesInPlay(false);
  // The three emptied forces are gone, and the three new ones stay separate although they share a
  // hex.
  ASSERT_EQ(left.size(), 3u);
  for (const auto& force : left) EXPECT_EQ(force->hexNumber(), Hex("Kiev"));
}

}  // namespace
