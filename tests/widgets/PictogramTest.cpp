// The pictures of the command panel, the map filters, the windows' markers and the journal are drawn figures, never
// letters.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/ImGuiFrame.h"
#include "support/TestSupport.h"
#include "widgets/UIPictograms.h"
#include "widgets/UIPictures.h"

namespace {

class PictogramTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    frame.emplace();
    UIPictures::SetLabelSink(&labels);
  }
  void TearDown() override {
    UIPictures::SetLabelSink(nullptr);
    frame.reset();
    PellmoorTest::TearDown();
  }
  // The vertices the picture adds to a fresh list, its labels going to the sink.
  int Vertices(const std::string& name) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    UIPictures::Draw(&list, name, "", 10, 10, 66, 66, {1, 1, 1, 1}, false);
    return list.VtxBuffer.Size;
  }
  // The rounded ground of a 56-pixel icon alone.
  int GroundVertices() {
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    list.AddRectFilled(ImVec2(10, 10), ImVec2(66, 66), IM_COL32_WHITE, 14);
    return list.VtxBuffer.Size;
  }

  std::optional<test_support::ImGuiFrame> frame;
  std::vector<DrawnLabel> labels;
};

// The buttons of the command panel and the map filters, then the journal's entries.
const std::vector<std::string> kPanel = {
    "Icon_Map",       "Icon_Reinforcements", "Icon_Force_Pool",   "Icon_Alliance", "Icon_Objectives", "Icon_Rule_Book",
    "Icon_Next_Game", "Icon_Land_Forces",    "Icon_Naval_Forces", "Icon_Hex_Grid", "Icon_Countries",  "Icon_Distances"};
// The other icons of the windows: diplomacy's markers and dice, the victory objectives, the scenario options'
// marks and the production cities' tooltips.
const std::vector<std::string> kWindows = {"Icon_Builds",
                                           "Icon_Conquered",
                                           "Icon_Entry",
                                           "Icon_Exile",
                                           "Icon_Invaded",
                                           "Icon_Maybe",
                                           "Icon_Neutrality",
                                           "Icon_NoRoll",
                                           "Icon_Objective",
                                           "Icon_Return",
                                           "Icon_Selected",
                                           "Icon_Tooltip_Prod_All",
                                           "Icon_Tooltip_Prod_Landwehr",
                                           "Icon_Tooltip_Prod_Naval"};
const std::vector<std::string> kJournal = {"Event/TF_Orders_Battle",
                                           "Event/TF_Orders_Join_Battle",
                                           "Event/TF_Orders_Naval_Battle",
                                           "Event/TF_Orders_Guard_Commitment",
                                           "Event/TF_Orders_Cavalry_Charge",
                                           "Event/TF_Orders_Counter_Attack",
                                           "Event/TF_Orders_Rear_Maneuver",
                                           "Event/TF_Orders_Withdraw",
                                           "Event/TF_Orders_Advance_in_Hex",
                                           "Event/TF_Orders_Intercept",
                                           "Event/TF_Orders_Run_The_Blockade",
                                           "Event/TF_Orders_Besiege",
                                           "Event/Surrender",
                                           "Event/Under_Construction2",
                                           "Event/Exchange_Prisoners",
                                           "Event/TimeRule",
                                           "Event/Forum",
                                           "Event/Advanced",
                                           "Event/Icon_Expeditionary_Force",
                                           "Event/Icon_Alignment",
                                           "Event/Icon_Spanish_War_Level",
                                           "Event/ScenImg_III_Marengo"};

TEST_F(PictogramTest, EveryPanelFilterWindowAndJournalPictureIsAFigureWithoutLetters) {
  int ground = GroundVertices();
  for (const auto* names : {&kPanel, &kWindows, &kJournal})
    for (const std::string& name : *names) {
      auto picture = UIPictures::Drawn(name);
      ASSERT_TRUE(picture) << name;
      EXPECT_EQ(picture->kind, DrawnPicture::Kind::Icon) << name;
      EXPECT_FALSE(picture->shape.empty()) << name;
      labels.clear();
      EXPECT_GT(Vertices(name), ground) << name << " draws its ground alone";
      EXPECT_TRUE(labels.empty()) << name << " writes \"" << (labels.empty() ? "" : labels[0].text) << "\"";
    }
}

TEST_F(PictogramTest, NoTwoButtonsOfThePanelShareAFigure) {
  std::set<std::string> shapes;
  for (const std::string& name : kPanel) shapes.insert(UIPictures::Drawn(name)->shape);
  EXPECT_EQ(shapes.size(), kPanel.size());
  // The journal tells a battle from one joined, and from one at sea.
  std::set<std::string> battles;
  for (const char* name : {"Event/TF_Orders_Battle", "Event/TF_Orders_Join_Battle", "Event/TF_Orders_Naval_Battle"})
    battles.insert(UIPictures::Drawn(name)->shape);
  EXPECT_EQ(battles.size(), 3u);
  // Each window's icons differ from one another, and a tick from a maybe and from a cross.
  std::set<std::string> marks;
  for (const std::string& name : kWindows) marks.insert(UIPictures::Drawn(name)->shape);
  EXPECT_EQ(marks.size(), kWindows.size());
  std::set<std::string> options;
  for (const char* name : {"Icon_Selected", "Icon_Maybe", "Icon_Clear"}) options.insert(UIPictures::Drawn(name)->shape);
  EXPECT_EQ(options.size(), 3u);
}

TEST_F(PictogramTest, APictureWithoutAFigureStillShowsItsLabel) {
  labels.clear();
  Vertices("Icon_Unheard_Of");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "UO");
}

// The start buttons' flags and the objectives' seals tell the side by its figure, the French eagle or
// the coalition's crown, and write none of the game's own codes ("PFR", "AFR", "Both").
TEST_F(PictogramTest, TheSidesFlagsAndSealsShowTheSidesFigureAndNoCode) {
  struct Case {
    const char* name;
    const char* shape;
  };
  const Case cases[] = {{"Btn_Play_PFR", "Eagle"},
                        {"Btn_Play_AFR", "Crown"},
                        {"Btn_Play_Both", "Eagle+Crown"},
                        {"PFR_Seal_Victory", "Eagle"},
                        {"AFR_Seal_Victory", "Crown"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto picture = UIPictures::Drawn(test.name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->shape, test.shape);
    labels.clear();
    int drawn = Vertices(test.name);
    EXPECT_TRUE(labels.empty()) << "writes \"" << (labels.empty() ? "" : labels[0].text) << "\"";
    EXPECT_GT(drawn, 0);
  }
  // The eagle and the crown are figures of their own, each drawn.
  for (const char* shape : {"Eagle", "Crown"}) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    EXPECT_TRUE(DrawPictogram(&list, shape, ImVec2(0, 0), ImVec2(40, 40), IM_COL32_WHITE, IM_COL32_BLACK)) << shape;
    EXPECT_GT(list.VtxBuffer.Size, 0) << shape;
  }
  // A side left to chance keeps its question mark.
  labels.clear();
  Vertices("Btn_Play_Random");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "?");
}

// The letters of a list drawn into, between two counts of its vertices: those that take their colour from
// the font's glyphs rather than its white pixel.
struct TextExtent {
  float top = 1e9f, bottom = -1e9f;
};
TextExtent TextBetween(const ImDrawList& list, int from) {
  TextExtent extent;
  ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  for (int i = from; i < list.VtxBuffer.Size; ++i) {
    const ImDrawVert& v = list.VtxBuffer[i];
    if (v.uv.x == white.x && v.uv.y == white.y) continue;
    extent.top = std::min(extent.top, v.pos.y);
    extent.bottom = std::max(extent.bottom, v.pos.y);
  }
  return extent;
}

// A scenario's picture carries its title in letters of one measure, whether the name is short or long: a
// short name is not grown to the picture's height, up against its top edge.
TEST_F(PictogramTest, AScenariosTitleOnItsPictureStaysSmallAndClearOfTheTopWhateverItsLength) {
  UIPictures::SetLabelSink(nullptr);
  struct Size {
    float width, height;
  };
  for (Size size : {Size{558, 198}, Size{1222, 627}, Size{700, 120}}) {
    for (const char* name : {"History_Marengo", "ScenImg_III_Marengo", "History_Ulm"}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(int(size.width)) + " x " +
                   std::to_string(int(size.height)));
      ImDrawList list(ImGui::GetDrawListSharedData());
      list._ResetForNewFrame();
      list.PushClipRectFullScreen();
      UIPictures::Draw(&list, name, "history", 0, 0, size.width, size.height, {1, 1, 1, 1}, false);
      TextExtent text = TextBetween(list, 0);
      ASSERT_LT(text.top, text.bottom) << "no title drawn";
      EXPECT_LE(text.bottom - text.top, size.height * 0.25f);
      EXPECT_GE(text.top, size.height * 0.3f);
    }
  }
}

}  // namespace
