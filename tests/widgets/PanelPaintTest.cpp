// What a panel and its buttons draw: every shape lies where its panel shows it, none half cut by the panel's edge.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <optional>
#include <string>

#include "screens/MenusTestSupport.h"
#include "support/ImGuiFrame.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

class PanelPaintTest : public menus_test::MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    UINavigation::Instance().ResetForTests();
    frame.emplace();
  }
  void TearDown() override {
    frame.reset();
    MenusTest::TearDown();
  }
  // Paints the tree in a frame of its own, the pointer at that place, and renders it.
  void Paint(engine::SceneObject* root, ImVec2 pointer = ImVec2(-1, -1)) {
    ImGui::EndFrame();
    ImGui::GetIO().MousePos = pointer;
    ImGui::NewFrame();
    // The controls of an earlier paint leave the list of those painted.
    UINavigation::Instance().BeginFrame();
    UIPaintContext context;
    PaintSubtree(root, context);
    ImGui::Render();
  }
  // The shapes drawn last that reach past the clip rectangle they were drawn under by more than
  // the soft fringe of a line: the renderer cuts them there, leaving a piece of a line or a
  // button cut straight.
  std::string CutShapes() const {
    constexpr float kFringe = 1.5f;
    std::string cut;
    ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; data && l < data->CmdListsCount; ++l) {
      const ImDrawList* list = data->CmdLists[l];
      for (const ImDrawCmd& command : list->CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        for (unsigned i = 0; i < command.ElemCount; ++i) {
          const ImVec2& p = list->VtxBuffer[list->IdxBuffer[int(command.IdxOffset + i)]].pos;
          if (p.x < clip.x - kFringe || p.y < clip.y - kFringe || p.x > clip.z + kFringe || p.y > clip.w + kFringe) {
            cut += "\n  " + std::string(list->_OwnerName ? list->_OwnerName : "?") + " (" + std::to_string(p.x) + ", " +
                   std::to_string(p.y) + ") past [" + std::to_string(clip.x) + ", " + std::to_string(clip.y) + " - " +
                   std::to_string(clip.z) + ", " + std::to_string(clip.w) + "]";
            break;
          }
        }
      }
    }
    return cut;
  }
  std::optional<test_support::ImGuiFrame> frame;
};

// A dialog is framed by its window's own border; nothing of it is drawn where its clip would cut it
// to a stray piece of line along one edge.
TEST_F(PanelPaintTest, ACentredDialogDrawsNoFrameItsClipCutsToAPiece) {
  auto dialog = engine::SceneObject::Create("Dialog");
  auto* panel = dialog->AddComponent<UIPanel>();
  panel->centred = true;
  panel->preferredSize = {420, 300};
  // A dialog fits itself to its content in its first frame, unseen; it shows from the second.
  Paint(dialog.get());
  Paint(dialog.get());
  ImDrawData* data = ImGui::GetDrawData();
  ASSERT_TRUE(data && data->CmdListsCount > 0) << "the dialog was not drawn";
  EXPECT_EQ(CutShapes(), "");
}

// A hovered button grows about its centre; the first of a region without margins grows no further than
// the region shows, so that its edge is not cut straight by the region's, and the one below it still
// grows into the gap between them.
TEST_F(PanelPaintTest, AHoveredButtonAtARegionsEdgeGrowsNoFurtherThanTheRegionShows) {
  auto window = engine::SceneObject::Create("Window");
  window->AddComponent<UIPanel>();
  auto region = engine::SceneObject::Create("Region", window.get());
  auto* inner = region->AddComponent<UIPanel>();
  inner->padding = 0;
  inner->preferredSize = {400, 200};
  auto button = [&](const char* name) {
    auto object = engine::SceneObject::Create(name, region.get());
    object->AddComponent<RectTransform>()->localScale = {1.1f, 1.1f, 1};
    auto* made = object->AddComponent<UIButton>();
    made->caption = name;
    made->preferredSize = {300, 44};
    return made;
  };
  UIButton* first = button("First");
  UIButton* second = button("Second");
  auto grown = [](const UIButton* which) -> const UINavigation::Entry* {
    for (const auto& entry : UINavigation::Instance().reachable())
      if (entry.key == which) return &entry;
    return nullptr;
  };
  Paint(window.get());
  ASSERT_GT(first->drawnWidth, 0);
  for (UIButton* hovered : {first, second}) {
    SCOPED_TRACE(hovered->caption);
    ImVec2 middle(hovered->drawnX + hovered->drawnWidth / 2, hovered->drawnY + hovered->drawnHeight / 2);
    Paint(window.get(), middle);
    Paint(window.get(), middle);
    EXPECT_EQ(CutShapes(), "");
    UINavigation::Instance().BeginFrame();
    const UINavigation::Entry* drawn = grown(hovered);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GE(drawn->x0, drawn->shownX0);
    EXPECT_GE(drawn->y0, drawn->shownY0);
  }
  const UINavigation::Entry* below = grown(second);
  ASSERT_NE(below, nullptr);
  EXPECT_LT(below->y0, second->drawnY) << "the button below has room to grow into and did not";
}

}  // namespace
