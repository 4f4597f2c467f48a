// The layout check on frames built to break one rule each, in a real window: it must name each
// fault, and find none in a sound frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestSupport.h"
#include "ui/LayoutCheck.h"
#include "ui/WindowEvents.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/UIPainter.h"

namespace {

class LayoutCheckTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 720);
    ASSERT_NE(backend, nullptr);
    window = backend.get();
    window_events::UseFrameClock(*window);
    engine::Engine::Instance().SetBackend(std::move(backend));
    ASSERT_TRUE(InterfaceLayer::Install(*window));
    UINavigation::Instance().ResetForTests();
    panel = InterfaceLayer::AddPanel([this] {
      // As the canvas does: the controls registered in the frame before become the reachable ones.
      UINavigation::Instance().BeginFrameOnce();
      if (build) build();
    });
  }
  void TearDown() override {
    if (window) {
      InterfaceLayer::RemovePanel(panel);
      InterfaceLayer::Uninstall();
      engine::Engine::Instance().SetBackend(nullptr);
    }
    UINavigation::Instance().ResetForTests();
    PellmoorTest::TearDown();
  }
  // The faults of a frame that `frame` builds, once the controls of the frame before are known.
  std::vector<std::string> FaultsOf(std::function<void()> frame) {
    build = std::move(frame);
    window_events::Step(3);
    return layout_check::Faults();
  }
  static void Panel(const char* name, ImVec2 at, ImVec2 size) {
    ImGui::SetNextWindowPos(at);
    ImGui::SetNextWindowSize(size);
    ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
  }
  // A button the keyboard can reach, as the painter registers them.
  static void Control(const char* label, ImVec2 at, ImVec2 size) {
    ImGui::SetCursorScreenPos(at);
    ImGui::Button(label, size);
    UINavigation::Instance().Register(
        label, 0, at.x, at.y, at.x + size.x, at.y + size.y, [] {}, false);
  }
  static bool Names(const std::vector<std::string>& faults, const std::string& what) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.find(what) != std::string::npos; });
  }
  static std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
  }

  engine::SdlBackend* window = nullptr;
  int panel = 0;
  std::function<void()> build;
};

TEST_F(LayoutCheckTest, ASoundFrameHasNoFault) {
  auto faults = FaultsOf([] {
    Panel("Sound", {100, 100}, {500, 300});
    ImGui::TextUnformatted("A title that fits");
    Control("Accept", {120, 300}, {120, 40});
    Control("Cancel", {260, 300}, {120, 40});
    ImGui::End();
  });
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(LayoutCheckTest, AWindowRunningOffTheScreenIsFound) {
  auto faults = FaultsOf([] {
    Panel("Off", {1000, 500}, {500, 300});
    ImGui::TextUnformatted("Half of this window lies past the right and bottom edges");
    ImGui::End();
  });
  EXPECT_TRUE(Names(faults, "Off: ") && Names(faults, "outside the window")) << Joined(faults);
}

TEST_F(LayoutCheckTest, ATextTooLongForItsBoxIsFound) {
  auto faults = FaultsOf([] {
    Panel("Narrow", {100, 100}, {500, 300});
    ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::PushClipRect(at, ImVec2(at.x + 60, at.y + 40), true);
    ImGui::TextUnformatted("A caption much wider than its button");
    ImGui::PopClipRect();
    ImGui::End();
  });
  EXPECT_TRUE(Names(faults, "glyphs cut by their box")) << Joined(faults);
}

TEST_F(LayoutCheckTest, TwoControlsOnTopOfEachOtherAreFound) {
  auto faults = FaultsOf([] {
    Panel("Crowded", {100, 100}, {500, 300});
    Control("Accept", {120, 300}, {120, 40});
    Control("Cancel", {150, 310}, {120, 40});
    ImGui::End();
  });
  EXPECT_TRUE(Names(faults, "two controls on top of each other")) << Joined(faults);
}

TEST_F(LayoutCheckTest, ABannerOverAWindowsButtonIsFound) {
  auto faults = FaultsOf([] {
    Panel("Settings", {100, 100}, {500, 300});
    Control("Back", {120, 110}, {120, 40});
    ImGui::End();
    // Drawn after, so above: a strip across the top of the screen.
    Panel("Banner", {0, 90}, {1280, 80});
    ImGui::TextUnformatted("Turn 3");
    ImGui::End();
  });
  EXPECT_TRUE(Names(faults, "lies under Banner")) << Joined(faults);
}

TEST_F(LayoutCheckTest, ABannerOverAWindowsTitleIsFound) {
  auto faults = FaultsOf([] {
    Panel("Settings", {100, 100}, {500, 300});
    ImGui::SetCursorScreenPos({300, 110});
    ImGui::TextUnformatted("Settings");
    Control("Back", {120, 300}, {120, 40});
    ImGui::End();
    Panel("Banner", {250, 100}, {300, 40});
    ImGui::TextUnformatted("Turn 3");
    ImGui::End();
  });
  EXPECT_TRUE(Names(faults, "glyphs under Banner")) << Joined(faults);
  EXPECT_FALSE(Names(faults, "lies under")) << Joined(faults);
}

// Twelve rows in a box 280 pixels high near the bottom of the screen: with a scroll bar the rows out
// of sight wait for it; without one they run past the screen's edge, out of reach.
TEST_F(LayoutCheckTest, RowsOutOfSightOfAListWithABarAreNoFaultButRowsPastTheScreenAre) {
  static const char* const kRows[] = {"Row 1", "Row 2", "Row 3", "Row 4",  "Row 5",  "Row 6",
                                      "Row 7", "Row 8", "Row 9", "Row 10", "Row 11", "Row 12"};
  for (bool bar : {true, false}) {
    auto faults = FaultsOf([bar] {
      Panel("List", {100, 400}, {500, 300});
      ImGui::BeginChild("Rows", ImVec2(480, 280), false, bar ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoScrollbar);
      for (const char* row : kRows) Control(row, ImGui::GetCursorScreenPos(), {400, 40});
      ImGui::EndChild();
      ImGui::End();
    });
    if (bar)
      EXPECT_TRUE(faults.empty()) << Joined(faults);
    else
      EXPECT_TRUE(Names(faults, "lies outside the window")) << Joined(faults);
  }
}

}  // namespace
