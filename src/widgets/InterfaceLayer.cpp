// Dear ImGui over the SDL back end.
#include "widgets/InterfaceLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/sdl/SdlBackend.h"
#include "widgets/FontAdapter.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPictures.h"

namespace {

struct LayerState {
  engine::SdlBackend* backend = nullptr;
  int drawCallback = 0;
  int eventListener = 0;
  int nextPanel = 1;
  std::vector<std::pair<int, std::function<void()>>> panels;
  // The sorting order of each panel id; panels without one are of order 0.
  std::vector<std::pair<int, int>> orders;
  float scale = 1;
};

LayerState& State() {
  static LayerState state;
  return state;
}

// Whether a shown window of the toolkit covers the point, given from the bottom-left corner.
bool WindowCovers(engine::Vec2 point) {
  ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context) return false;
  float scale = State().scale;
  ImVec2 at(point.x / scale, ImGui::GetIO().DisplaySize.y - point.y / scale);
  for (ImGuiWindow* window : context->Windows)
    if (window->WasActive && !window->Hidden && window->Rect().Contains(at)) return true;
  return false;
}

// The map asks the input layer, not the toolkit, whether the pointer or a finger is over the interface.
void ShareCaptureFlags() {
  engine::Input::SetPointerOverInterface(ImGui::GetIO().WantCaptureMouse);
  engine::Input::SetTypingInInterface(ImGui::GetIO().WantTextInput);
  const auto& touches = engine::Input::Touches();
  for (std::size_t i = 0; i < touches.size(); ++i)
    engine::Input::SetTouchOverInterface(i, WindowCovers(touches[i].position));
}

void DrawFrame() {
  LayerState& state = State();
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The toolkit lays out in units of the interface, drawn grown onto the window's pixels; the
  // pointer comes back from pixels to units.
  ImGuiIO& io = ImGui::GetIO();
  state.scale = InterfaceLayer::ScaleFor(io.DisplaySize.x, io.DisplaySize.y);
  if (state.scale != 1) {
    io.DisplaySize = ImVec2(io.DisplaySize.x / state.scale, io.DisplaySize.y / state.scale);
    if (ImGui::IsMousePosValid(&io.MousePos))
      io.MousePos = ImVec2(io.MousePos.x / state.scale, io.MousePos.y / state.scale);
  }
  // The toolkit's delays and fades (a tooltip's wait, a hovered button's glow) run on the frames'
  // clock, as the tweens do, not on a clock of their own.
  if (double delta = engine::Engine::Instance().DeltaTime(); delta > 0) ImGui::GetIO().DeltaTime = float(delta);
  ImGui::NewFrame();
  ShareCaptureFlags();
  auto panels = state.panels;
  for (auto& [id, build] : panels) build();
  ImGui::Render();
  // The renderer grows the units to pixels, clip rectangles included, for the toolkit's frame only:
  // the map is drawn in pixels.
  SDL_Renderer* renderer = state.backend ? state.backend->Renderer() : nullptr;
  if (renderer && state.scale != 1) SDL_RenderSetScale(renderer, state.scale, state.scale);
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  if (renderer && state.scale != 1) SDL_RenderSetScale(renderer, 1, 1);
}

}  // namespace

bool InterfaceLayer::Install(engine::SdlBackend& backend) {
  LayerState& state = State();
  if (state.backend) return true;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // window layout is ours, not a file beside the program
  ImGui::StyleColorsDark();
  // The game's fonts come first, so that the first of them is the toolkit's default.
  UIFonts::Load(*ImGui::GetIO().Fonts);
  if (!ImGui_ImplSDL2_InitForSDLRenderer(backend.Window())) return false;
  if (!ImGui_ImplSDLRenderer_Init(backend.Renderer())) return false;
  state.backend = &backend;
  FontAdapter::ReadUserSettings();
  state.eventListener = backend.AddEventListener([](const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); });
  state.drawCallback = engine::Engine::Instance().AddDrawCallback(DrawFrame);
  return true;
}

void InterfaceLayer::Uninstall() {
  LayerState& state = State();
  if (!state.backend) return;
  engine::Engine::Instance().RemoveDrawCallback(state.drawCallback);
  UIPictures::ForgetTextures();
  UIFonts::Forget();
  state.backend->RemoveEventListener(state.eventListener);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  engine::Input::SetPointerOverInterface(false);
  state = LayerState{};
}

int InterfaceLayer::AddPanel(std::function<void()> build) { return AddPanel(std::move(build), 0); }

int InterfaceLayer::AddPanel(std::function<void()> build, int sortingOrder) {
  LayerState& state = State();
  int id = state.nextPanel++;
  auto orderOf = [&state](int panel) {
    for (const auto& [known, order] : state.orders)
      if (known == panel) return order;
    return 0;
  };
  // After every panel of the same or a lower order, so that later panels of an order stay above.
  auto at = std::find_if(state.panels.begin(), state.panels.end(),
                         [&](const auto& p) { return orderOf(p.first) > sortingOrder; });
  state.panels.insert(at, {id, std::move(build)});
  state.orders.emplace_back(id, sortingOrder);
  return id;
}

SDL_Renderer* InterfaceLayer::Renderer() { return State().backend ? State().backend->Renderer() : nullptr; }

float InterfaceLayer::Scale() { return State().scale; }

void InterfaceLayer::SetScaleForTests(float scale) { State().scale = scale > 0 ? scale : 1; }

float InterfaceLayer::ScaleFor(float width, float height) {
  constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;
  if (!(width > 0) || !(height > 0)) return 1;
  float scale = std::sqrt(width / kReferenceWidth * (height / kReferenceHeight));
  // Smaller windows keep the layouts' own sizes: shrunk, their texts would no longer read.
  return std::isfinite(scale) ? std::max(1.0f, scale) : 1.0f;
}

void InterfaceLayer::RemovePanel(int id) {
  auto& panels = State().panels;
  panels.erase(std::remove_if(panels.begin(), panels.end(), [id](const auto& p) { return p.first == id; }),
               panels.end());
  std::erase_if(State().orders, [id](const auto& o) { return o.first == id; });
}
