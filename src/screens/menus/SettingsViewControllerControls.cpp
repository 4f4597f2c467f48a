// The settings' slider and drop-down list.
#include "screens/menus/SettingsViewControllerControls.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"

namespace {

const ImVec4 kFrame(0.25f, 0.29f, 0.36f, 1);
const ImVec4 kFrameHovered(0.35f, 0.40f, 0.48f, 1);
const ImVec4 kAccent(0.89f, 0.58f, 0.05f, 1);
const ImVec4 kText(0.95f, 0.93f, 0.88f, 1);

// A change made while the tree is painted reaches the listeners at the next frame, so that what
// they do (saving, resizing the window) never runs under the walk.
void AfterPaint(engine::Component* component, std::function<void()> call) {
  if (!component || !component->Object()) return;
  engine::Engine::Instance().DelayedCall(component->Object()->GetHandle(), "control", 0, std::move(call));
}

// -1 for Page Up, 1 for Page Down, 0 for neither, while the control has the focus.
int PageKeys(const void* control) {
  if (!UINavigation::Instance().IsFocused(control)) return 0;
  if (ImGui::IsKeyPressed(SDL_SCANCODE_PAGEUP, true)) return -1;
  if (ImGui::IsKeyPressed(SDL_SCANCODE_PAGEDOWN, true)) return 1;
  return 0;
}

void PushControlStyle() {
  ImGui::PushStyleColor(ImGuiCol_FrameBg, kFrame);
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, kFrameHovered);
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, kFrameHovered);
  ImGui::PushStyleColor(ImGuiCol_SliderGrab, kAccent);
  ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, kAccent);
  ImGui::PushStyleColor(ImGuiCol_Text, kText);
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ImVec4(0.16f, 0.19f, 0.24f, 1));
  ImGui::PushStyleColor(ImGuiCol_Header, kFrameHovered);
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ImVec4(0.45f, 0.50f, 0.58f, 1));
  ImGui::PushStyleColor(ImGuiCol_Button, kFrame);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kFrameHovered);
}
constexpr int kControlColours = 11;

}  // namespace

float UISlider::Clamped(float value) const {
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  if (std::isnan(value)) return low;
  return std::clamp(value, low, high);
}

void UISlider::SetValueWithoutNotify(float value) { value_ = Clamped(value); }

void UISlider::SetValue(float value) {
  float clamped = Clamped(value);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

void UISlider::Step(int steps) { SetValue(value_ + float(steps) * (maxValue - minValue) / 10.0f); }

void UISlider::Paint(UIPaintContext& context) {
  float width = preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x;
  float height = preferredSize.y > 0 ? preferredSize.y : 34;
  ImFont* font = UIFonts::Font(false, 18);
  if (font) ImGui::PushFont(font);
  PushControlStyle();
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, std::max(2.0f, (height - ImGui::GetFontSize()) / 2)));
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, 18);
  ImGui::SetNextItemWidth(width);
  float shown = value_;
  int percent = int(std::lround((maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0) * 100));
  // The toolkit reads the text as a format: the percent sign is doubled, and the value is not
  // rounded to what the text shows.
  std::string label = std::to_string(percent) + " %%";
  bool changed = ImGui::SliderFloat("##slider", &shown, minValue, maxValue, label.c_str(),
                                    ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(kControlColours);
  if (font) ImGui::PopFont();
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  drawnX = a.x, drawnY = a.y, drawnWidth = b.x - a.x, drawnHeight = b.y - a.y;
  if (ImGui::IsItemActivated()) UINavigation::Instance().Focus(this, 0, false);
  if (changed) AfterPaint(this, [this, shown] { SetValue(shown); });
  if (int step = PageKeys(this)) AfterPaint(this, [this, step] { Step(-step); });
  if (UINavigation::Instance().Register(
          this, 0, a.x, a.y, b.x, b.y, [] {}, context.modal))
    DrawFocusRing(a, b);
}

void UIDropdown::SetValue(int index) {
  if (index == value_) return;
  value_ = index;
  onValueChanged.Invoke(value_);
}

void UIDropdown::Step(int steps) {
  if (options.empty()) return;
  SetValue(std::clamp(value_ + steps, 0, int(options.size()) - 1));
}

void UIDropdown::Paint(UIPaintContext& context) {
  float width = preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x;
  float height = preferredSize.y > 0 ? preferredSize.y : 34;
  ImFont* font = UIFonts::Font(false, 18);
  if (font) ImGui::PushFont(font);
  PushControlStyle();
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, std::max(2.0f, (height - ImGui::GetFontSize()) / 2)));
  ImGui::SetNextItemWidth(width);
  bool valid = value_ >= 0 && value_ < int(options.size());
  int chosen = -1;
  // The entries are drawn as raw text, not as toolkit labels: a label hides what follows "##" in
  // it, and an entry may be a nickname typed by a player.
  auto raw = [](ImDrawList* list, const std::string& text, ImVec2 at) {
    list->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size());
  };
  // The preview belongs to the window of the closed list, not to the entries' pop-up.
  ImDrawList* frame = ImGui::GetWindowDrawList();
  bool open = ImGui::BeginCombo("##dropdown", "");
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  if (valid) {
    ImVec2 padding = ImGui::GetStyle().FramePadding;
    frame->PushClipRect(a, ImVec2(b.x - (b.y - a.y), b.y), true);
    raw(frame, options[std::size_t(value_)], ImVec2(a.x + padding.x, a.y + padding.y));
    frame->PopClipRect();
  }
  if (open) {
    for (std::size_t i = 0; i < options.size(); ++i) {
      ImGui::PushID(int(i));
      if (ImGui::Selectable("##entry", int(i) == value_, 0, ImVec2(0, ImGui::GetTextLineHeight()))) chosen = int(i);
      raw(ImGui::GetWindowDrawList(), options[i], ImGui::GetItemRectMin());
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(kControlColours);
  if (font) ImGui::PopFont();
  drawnX = a.x, drawnY = a.y, drawnWidth = b.x - a.x, drawnHeight = b.y - a.y;
  if (chosen >= 0) {
    UINavigation::Instance().Focus(this, 0, false);
    AfterPaint(this, [this, chosen] { SetValue(chosen); });
  }
  if (int step = PageKeys(this)) AfterPaint(this, [this, step] { Step(step); });
  if (UINavigation::Instance().Register(
          this, 0, a.x, a.y, b.x, b.y, [] {}, context.modal))
    DrawFocusRing(a, b);
}
