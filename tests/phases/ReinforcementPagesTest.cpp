// The notification window's rules on the map of Europe: pages of the choices, the removal quota of a
// click, the log entry of each stop, the undo of the whole placement and the window coming back.
#include <gtest/gtest.h>

#include "eventlog/ReinforcementLogEvent.h"
#include "map/HexGrid.h"
#include "phases/ReinforcementNotification.h"
#include "phases/RemovalQuota.h"
#include "scenarios/ReinforcementFixture.h"
#include "state/GD.h"
#include "units/NavalUnit.h"

namespace forces_test {
namespace {

class ReinforcementPagesTest : public ReinforcementTest {
 protected:
  void SetUp() override {
    ReinforcementTest::SetUp();
    InstallEurope(false);
    paris = GD::map()->GetHexFromName("Paris");
    lyon = GD::map()->GetHexFromName("Lyon");
    vienna = GD::map()->GetHexFromName("Vienna");
    ASSERT_GT(paris, 0);
    ASSERT_GT(lyon, 0);
    ASSERT_GT(vienna, 0);
    step = SetSegment<ReinforcementSegment>(1550, SideType::ProFrench);
    step->allReinforcementPlaced = false;
  }

  std::shared_ptr<Reinforcement> Choice(std::vector<LandUnitPtr> units) const {
    return Arrival({Group(std::move(units))}, {paris, lyon});
  }

  static std::shared_ptr<Reinforcement> RemovalOf(std::vector<LandUnitPtr> records) {
    auto removal = Removal({Group(std::move(records))});
    removal->side = SideType::ProFrench;
    return removal;
  }

  static std::vector<std::shared_ptr<ReinforcementLogEvent>> Logs() {
    std::vector<std::shared_ptr<ReinforcementLogEvent>> found;
    for (const auto& entry : GD::GetLogEvents())
      if (auto typed = std::dynamic_pointer_cast<ReinforcementLogEvent>(entry)) found.push_back(typed);
    return found;
  }

  static int Marked(const std::shared_ptr<LandForce>& force) { return force->landUnits()->DestroyedUnits()->Count(); }

  // The bar picks that many units of the choice's first stack.
  void Pick(const std::shared_ptr<Reinforcement>& choice, int quantity) {
    auto units = choice->stacks[0]->ToList();
    units.resize(std::size_t(quantity));
    bar->land = {Group(units)};
  }

  int paris = 0, lyon = 0, vienna = 0;
  std::shared_ptr<ReinforcementSegment> step;
};

TEST_F(ReinforcementPagesTest, PlacingAllUnitsOfAPageOpensTheNextAndPartOfThemKeepsIt) {
  ReinforcementNotification window(step, {}, {Choice(Units(LandUnitType::I, 3)), Choice(Units(LandUnitType::C, 1))});
  window.GoToChoices();
  ASSERT_EQ(window.ChoicesIndex(), 0);

  Pick(window.Current(), 1);
  EXPECT_EQ(window.PlaceAt(vienna), -1);  // not a hex of the page
  EXPECT_EQ(window.PlaceAt(paris), 2);
  EXPECT_EQ(window.ChoicesIndex(), 0);
  EXPECT_FALSE(step->allReinforcementPlaced);

  Pick(window.Current(), 2);
  EXPECT_EQ(window.PlaceAt(lyon), 0);
  EXPECT_EQ(window.ChoicesIndex(), 1);
  EXPECT_TRUE(window.PageDone(0));
  EXPECT_FALSE(step->allReinforcementPlaced);

  Pick(window.Current(), 1);
  EXPECT_EQ(window.PlaceAt(paris), 0);
  EXPECT_EQ(window.ChoicesIndex(), -1);
  EXPECT_EQ(window.Current(), nullptr);
  EXPECT_TRUE(step->allReinforcementPlaced);
  EXPECT_EQ(OnMap(LandUnitType::I), 3);
  EXPECT_EQ(OnMap(LandUnitType::C), 1);
}

TEST_F(ReinforcementPagesTest, WithoutChoicesThePlacementEndsAtOnceAndTheStepCountsAsPlaced) {
  ReinforcementNotification window(step, {}, {});
  window.GoToChoices();
  EXPECT_EQ(window.ChoicesIndex(), -1);
  EXPECT_TRUE(window.AllChoicePagesDone());
  EXPECT_TRUE(step->allReinforcementPlaced);
}

TEST_F(ReinforcementPagesTest, EachStopLogsOneEntryOfTheUnitsPlacedSinceTheLastOneEvenWhenNoneWas) {
  ReinforcementNotification window(step, {}, {Choice(Units(LandUnitType::I, 2))});
  window.GoToChoices();
  window.EndPlacement();
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(Logs()[0]->units->Count(), 0);
  EXPECT_EQ(Logs()[0]->side, SideType::Both);

  window.GoToChoices();
  Pick(window.Current(), 1);
  ASSERT_EQ(window.PlaceAt(paris), 1);
  window.EndPlacement();
  window.GoToChoices();
  Pick(window.Current(), 1);
  ASSERT_EQ(window.PlaceAt(lyon), 0);
  window.EndPlacement();

  auto logs = Logs();
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_EQ(logs[1]->units->Count(), 1);
  EXPECT_EQ(logs[2]->units->Count(), 1);
  EXPECT_EQ(logs[2]->rollingSide, SideType::ProFrench);
}

TEST_F(ReinforcementPagesTest, TheGlobalUndoRestartsAtTheFirstPageWithForcesAndChoicesAsTheyWere) {
  Place(vienna, Units(LandUnitType::I, 1));
  ReinforcementNotification window(step, {}, {Choice(Units(LandUnitType::I, 2)), Choice(Units(LandUnitType::C, 1))});
  window.GoToChoices();
  Pick(window.Current(), 2);
  ASSERT_EQ(window.PlaceAt(paris), 0);
  ASSERT_EQ(window.ChoicesIndex(), 1);
  ASSERT_EQ(OnMap(LandUnitType::I), 3);

  window.GlobalUndo();
  window.GoToChoices();

  EXPECT_EQ(window.ChoicesIndex(), 0);
  EXPECT_FALSE(window.PageDone(0));
  EXPECT_EQ(OnMap(LandUnitType::I), 1);
  ASSERT_EQ(window.choices().size(), 2u);
  EXPECT_EQ(window.Current()->stacks[0]->Count(), 2);
  // The undo can be taken again after a second placement.
  Pick(window.Current(), 2);
  ASSERT_EQ(window.PlaceAt(lyon), 0);
  window.GlobalUndo();
  EXPECT_EQ(OnMap(LandUnitType::I), 1);
  EXPECT_EQ(window.choices()[0]->stacks[0]->Count(), 2);
}

// A window opened over the map in mid-placement closes again: the notice resumes at the first page
// still open, the undo point stays the one of the placement's start and no unit arrives twice.
TEST_F(ReinforcementPagesTest, ReenteringThePlacementResumesAtTheFirstOpenPageAndPlacesNothingTwice) {
  ReinforcementNotification window(step, {}, {Choice(Units(LandUnitType::I, 1)), Choice(Units(LandUnitType::C, 1))});
  window.GoToChoices();
  Pick(window.Current(), 1);
  ASSERT_EQ(window.PlaceAt(paris), 0);
  window.EndPlacement();

  window.GoToChoices();
  EXPECT_EQ(window.ChoicesIndex(), 1);
  EXPECT_EQ(window.Current()->stacks[0]->First()->type(), LandUnitType::C);
  bar->land = {Group(Units(LandUnitType::I, 1))};
  EXPECT_EQ(window.PlaceAt(paris), -1);
  EXPECT_EQ(OnMap(LandUnitType::I), 1);

  window.GlobalUndo();
  EXPECT_EQ(OnMap(LandUnitType::I), 0);  // back to before the first page, not to the re-entry
}

// One click on a stack of the map against a removal, as a table: the records asked for, the stacks
// on the map (marks already on them), the stack clicked, and what is marked afterwards.
struct QuotaCase {
  const char* name;
  std::vector<std::pair<LandUnitType, int>> records;
  std::vector<std::pair<LandUnitType, int>> stacks;  // one force per entry
  std::vector<int> alreadyMarked;                    // per force
  int clicked;
  std::vector<int> marked;  // per force, after the click
  bool fulfilled;
};

TEST_F(ReinforcementPagesTest, AClickMarksWhatTheGroupsLikeTheStackStillLack) {
  const std::vector<QuotaCase> cases = {
      {"like units", {{LandUnitType::I, 2}}, {{LandUnitType::I, 3}}, {0}, 0, {2}, true},
      {"short stack", {{LandUnitType::I, 3}}, {{LandUnitType::I, 2}}, {0}, 0, {2}, false},
      {"other kind", {{LandUnitType::C, 1}}, {{LandUnitType::I, 2}}, {0}, 0, {0}, false},
      {"credit of marks elsewhere",
       {{LandUnitType::I, 3}},
       {{LandUnitType::I, 2}, {LandUnitType::I, 3}},
       {2, 0},
       1,
       {2, 1},
       true},
      {"generic second pass", {{LandUnitType::None, 2}}, {{LandUnitType::C, 3}}, {0}, 0, {2}, true},
      {"typed then generic",
       {{LandUnitType::I, 1}, {LandUnitType::None, 2}},
       {{LandUnitType::I, 4}},
       {0},
       0,
       {3},
       true},
      {"typed credit leaves the generic short",
       {{LandUnitType::I, 1}, {LandUnitType::None, 2}},
       {{LandUnitType::I, 1}, {LandUnitType::I, 1}},
       {1, 0},
       1,
       {1, 1},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GD::RemoveAllForcesAndTheirUnits();
    std::vector<LandUnitPtr> records;
    for (auto [type, n] : c.records) {
      auto units = Units(type, n);
      records.insert(records.end(), units.begin(), units.end());
    }
    auto removal = RemovalOf(records);
    std::vector<std::shared_ptr<LandForce>> forces;
    int hexes[] = {paris, lyon, vienna};
    for (std::size_t i = 0; i < c.stacks.size(); ++i) {
      auto force = Place(hexes[i], Units(c.stacks[i].first, c.stacks[i].second));
      for (int k = 0; k < c.alreadyMarked[i]; ++k) (*force->landUnits())[k]->DestroyWithoutRecordingLoss(true);
      forces.push_back(force);
    }

    auto result = RemovalQuota::SelectLand(*removal, forces[std::size_t(c.clicked)]->landUnits());

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, !c.fulfilled);
    for (std::size_t i = 0; i < forces.size(); ++i) EXPECT_EQ(Marked(forces[i]), c.marked[i]) << "force " << i;
  }
}

TEST_F(ReinforcementPagesTest, AStackClickedTwiceOnARemovalPageIsMarkedThenTakenBack) {
  auto force = Place(paris, Units(LandUnitType::I, 2));
  auto removal = RemovalOf(Units(LandUnitType::I, 2));
  removal->type = ReinforcementType::ForeignWar;
  removal->foreignWarType = ForeignWarType::RussoSwedish;
  ReinforcementNotification window(step, {}, {removal, Choice(Units(LandUnitType::C, 1))});
  window.GoToChoices();
  ASSERT_TRUE(window.IsRemovalPage());
  EXPECT_EQ(window.PlaceAt(paris), -1);  // a removal page places nothing

  auto first = window.SelectForRemoval(force->landUnits(), nullptr);
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(*first);
  EXPECT_EQ(Marked(force), 2);
  EXPECT_EQ((*force->landUnits())[0]->foreignWarType, ForeignWarType::RussoSwedish);
  EXPECT_EQ(window.ChoicesIndex(), 1);

  // Back on the removal page, the same stack clicked again loses its marks and the page reopens.
  window.GoToPreviousChoicePage();
  auto second = window.SelectForRemoval(force->landUnits(), nullptr);
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(*second);
  EXPECT_EQ(Marked(force), 0);
  EXPECT_EQ((*force->landUnits())[0]->foreignWarType, ForeignWarType::None);
  EXPECT_FALSE(window.PageDone(0));
  EXPECT_EQ(window.ChoicesIndex(), 0);
}

TEST_F(ReinforcementPagesTest, AClickOnAnEmptyStackOrOutsideARemovalPageDoesNothing) {
  auto force = Place(paris, Units(LandUnitType::I, 2));
  auto removal = RemovalOf(Units(LandUnitType::I, 1));
  EXPECT_FALSE(RemovalQuota::SelectLand(*removal, std::make_shared<LandUnitGroup>()).has_value());
  EXPECT_FALSE(RemovalQuota::SelectLand(*removal, nullptr).has_value());
  EXPECT_FALSE(RemovalQuota::SelectNaval(*removal, std::make_shared<NavalUnitGroup>()).has_value());
  auto arrival = Choice(Units(LandUnitType::I, 1));
  EXPECT_FALSE(RemovalQuota::SelectLand(*arrival, force->landUnits()).has_value());

  ReinforcementNotification window(step, {}, {arrival});
  window.GoToChoices();
  EXPECT_FALSE(window.SelectForRemoval(force->landUnits(), nullptr).has_value());
  EXPECT_EQ(Marked(force), 0);
}

}  // namespace
}  // namespace forces_test
