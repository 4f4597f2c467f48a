// An ImGui context of its own for the headless drawing tests of the interface folders: a built font atlas and an
// open frame, as the game's interface has while it paints.
#pragma once

#include <imgui.h>

namespace test_support {

class ImGuiFrame {
 public:
  ImGuiFrame() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Tests run side by side in one folder: a settings file read at the first frame and written at
    // the context's end would be raced for by all of them, and one may read another's half-written file.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(800, 600);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::NewFrame();
  }
  ~ImGuiFrame() {
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }
  ImGuiFrame(const ImGuiFrame&) = delete;
  ImGuiFrame& operator=(const ImGuiFrame&) = delete;

 private:
  ImGuiContext* context_;
};

}  // namespace test_support
