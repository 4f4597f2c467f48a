// The step panels of the HUD: the docked look, building them from the table, the stand-in panel.
#include "help/tutorials/TutorialPanels.h"

#include <imgui.h>

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "hud/HUDManager.h"
#include "infra/ImageUtil.h"
#include "infra/LogUtil.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialGameEvent.h"
#include "state/GD.h"
#include "widgets/Tooltips.h"
#include "widgets/UIFonts.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"

namespace {

using engine::SceneObject;

constexpr float kTitleSize = 22;
// The title is centred in this band: text 22 high leaves (40 - 22) / 2 = 9 above and below.
constexpr float kTitleBand = 40;
const Color kGround{0.12f, 0.10f, 0.08f, 0.94f};
const Color kBorder{0.89f, 0.58f, 0.05f, 0.95f};
const Color kTitleColour{0.97f, 0.88f, 0.62f, 1};

ImU32 U32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Without a scenario the title is empty; Paint then draws the band with no text in it.
std::string TutorialTitle() {
  auto scenario = GD::scenario();
  return scenario ? hooks::Core(scenario)->DisplayTitle() : std::string();
}

}  // namespace

// --- The docked frame -----------------------------------------------------------------------------

void TutorialPanelFrame::Paint(UIPaintContext& context) {
  title = TutorialTitle();
  ImGuiIO& io = ImGui::GetIO();
  float left = 0;
  if (HUDManager* hud = HUDManager::Instance(); hud && hud->IsCommandPanelVisible()) left = hud->CommandPanelWidth();
  float room = std::max(0.0f, io.DisplaySize.x - left);
  // The panel keeps 24 free in the room beside the command panel but never plans for less than
  // 200. On a 1280 display with a 280 command panel, room is 1000 and shown is at most 976; with a
  // room of 180 it is at most 200.
  float shown = std::min(width, std::max(200.0f, room - 24));
  // A full window keeps its heading at the top: the panel then waits at the bottom.
  bool windowOpen = HUDManager::Instance() && HUDManager::Instance()->CurrentWindow();
  // The pivot (0.5, 1) makes the position name the window's bottom centre, so top becomes the gap
  // from the lower edge. The other branch pivots on the top centre.
  if (windowOpen)
    ImGui::SetNextWindowPos(ImVec2(left + room / 2, io.DisplaySize.y - top), ImGuiCond_Always, ImVec2(0.5f, 1));
  else
    ImGui::SetNextWindowPos(ImVec2(left + room / 2, top), ImGuiCond_Always, ImVec2(0.5f, 0));
  // Equal minimum and maximum widths fix the width, while the height follows the content up to 60%
  // of the display, 648 on a display 1080 high.
  ImGui::SetNextWindowSizeConstraints(ImVec2(shown, 0), ImVec2(shown, io.DisplaySize.y * 0.6f));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(kGround.r, kGround.g, kGround.b, kGround.a));
  // EndPaint pops three style variables and one colour by count, so a push added or removed here
  // must change the numbers there.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(18, 12));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(10, 10));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 8.0f);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                           ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize |
                           ImGuiWindowFlags_NoFocusOnAppearing;
  // The address gives each frame its own ImGui window; two frames with one id would draw into the
  // same window.
  std::string id = "##tutorialpanel" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  ImGui::Begin(id.c_str(), nullptr, flags);
  // Tells EndPaint that there is a window to end and styles to pop.
  began_ = true;
  ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + kTitleBand), U32(ImageUtil::colorMainThemeBrown), 8,
                      ImDrawFlags_RoundCornersTop);
  draw->AddRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), U32(kBorder), 8, 0, 2);
  if (!title.empty()) {
    ImFont* font = UIFonts::Font(true, kTitleSize);
    // With no title font loaded, ImGui's current font and size are used for both measuring and
    // drawing, so the title stays centred.
    float fontSize = font ? kTitleSize : ImGui::GetFontSize();
    ImVec2 extent =
        font ? font->CalcTextSizeA(fontSize, FLT_MAX, 0, title.c_str()) : ImGui::CalcTextSize(title.c_str());
    draw->AddText(font, fontSize, ImVec2(pos.x + (size.x - extent.x) / 2, pos.y + (kTitleBand - extent.y) / 2),
                  U32(kTitleColour), title.c_str());
  }
  // Reserves the band's space in the layout, since the draw-list calls above don't move the
  // cursor. 36 is the padding of 18 on both sides: a panel 600 wide gets a spacer of 564.
  ImGui::Dummy(ImVec2(shown - 36, kTitleBand - 6));
  // The context describes this panel while its children paint, and EndPaint puts the outer
  // rectangle back. There is one set of saved values, so each Paint needs its EndPaint before the
  // next.
  savedX_ = context.panelX;
  savedY_ = context.panelY;
  savedWidth_ = context.panelWidth;
  savedHeight_ = context.panelHeight;
  context.panelX = pos.x;
  context.panelY = pos.y;
  context.panelWidth = size.x;
  context.panelHeight = size.y;
  ++context.windowDepth;
}

void TutorialPanelFrame::EndPaint(UIPaintContext& context) {
  // Without a matching Paint, ending here would unbalance ImGui's window and style stacks.
  if (!began_) return;
  began_ = false;
  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
  --context.windowDepth;
  context.panelX = savedX_;
  context.panelY = savedY_;
  context.panelWidth = savedWidth_;
  context.panelHeight = savedHeight_;
}

// --- The stand-in ---------------------------------------------------------------------------------

// The panels hear each announcement in tree order and the stand-in comes last, so a step that a
// panel serves has shown it by now.
void TutorialFallbackPanel::OnNextTutorialStep() {
  auto step = CurrentStep();
  bool served = false;
  if (step && Object() && Object()->Parent())
    for (const auto& sibling : Object()->Parent()->Children())
      if (sibling.get() != Object() && sibling->ActiveSelf()) served = true;
  if (!step || served) {
    Hide();
    return;
  }
  // The insertion succeeds only the first time a kind is met, so the message is logged once per
  // kind.
  if (logged_.insert(step->stepID).second)
    LogUtil::LogMessage("No tutorial panel serves the step kind " + EnumName(step->stepID) +
                        ": a plain panel shows it");
  // This panel has no kind of its own. It borrows the current step's for the base call and returns
  // to None, so it isn't tied to that step afterwards.
  _stepID = step->stepID;
  TutorialBaseComponent::OnNextTutorialStep();
  _stepID = TutorialStepType::None;
}

// Only a Next button can end a step that no panel watches.
void TutorialFallbackPanel::ShowHideButtonNext() { ShowNext(true); }

// --- Building -------------------------------------------------------------------------------------

std::vector<TutorialPanelEntry> TutorialPanels::Entries() {
  std::vector<TutorialPanelEntry> entries = TutorialMapLessonPanels();
  const auto& battles = TutorialBattleLessonPanels();
  entries.insert(entries.end(), battles.begin(), battles.end());
  return entries;
}

// Builds the frame, the text and the Next button that the panels share; the caller adds the
// component that drives them. The result is a bare pointer, so the parent has to keep the object
// alive.
SceneObject* TutorialPanels::BuildPanelObject(SceneObject* parent, const std::string& name) {
  auto panel = SceneObject::Create(name, parent);
  panel->AddComponent<TutorialPanelFrame>();
  auto* text = SceneObject::Create("Text", panel.get())->AddComponent<UITextLabel>();
  text->fontSize = 20;
  text->margin = 4;
  auto row = SceneObject::Create("Buttons", panel.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  auto next = SceneObject::Create("Next", row.get());
  auto* button = next->AddComponent<UIButton>();
  button->preferredSize = {180, 44};
  button->tint = {0.30f, 0.20f, 0.11f, 1};
  next->AddComponent<UILocalizedText>()->key = "Tutorial_Next";
  UITooltipComponent::AttachTo(button, "Tutorial_Next_Tooltip", TooltipPositionType::Down);
  panel->SetActive(false);
  return panel.get();
}

std::vector<TutorialStepType> TutorialPanels::PlainKinds(const std::vector<TutorialPanelEntry>& entries) {
  std::vector<TutorialStepType> kinds;
  // None marks no step, so it gets no plain panel even when no row names it.
  for (TutorialStepType kind : EnumValues<TutorialStepType>())
    if (kind != TutorialStepType::None &&
        std::none_of(entries.begin(), entries.end(), [kind](const auto& entry) { return entry.kind == kind; }))
      kinds.push_back(kind);
  return kinds;
}

SceneObject* TutorialPanels::Build(SceneObject* hud) {
  std::vector<TutorialPanelEntry> entries = Entries();
  return Build(hud, entries, PlainKinds(entries));
}

SceneObject* TutorialPanels::Build(SceneObject* hud, const std::vector<TutorialPanelEntry>& entries,
                                   const std::vector<TutorialStepType>& plainKinds) {
  auto holder = SceneObject::Create("TutorialPanels", hud);
  for (const TutorialPanelEntry& entry : entries) {
    SceneObject* object = BuildPanelObject(holder.get(), "Tutorial_" + EnumName(entry.kind));
    // The kind is set after the component is made; until then the panel isn't bound to its step.
    entry.make(object)->_stepID = entry.kind;
  }
  for (TutorialStepType kind : plainKinds) {
    SceneObject* object = BuildPanelObject(holder.get(), "Tutorial_" + EnumName(kind));
    object->AddComponent<TutorialBaseComponent>()->_stepID = kind;
  }
  BuildPanelObject(holder.get(), "Tutorial_Unserved")->AddComponent<TutorialFallbackPanel>();
  return holder.get();
}
