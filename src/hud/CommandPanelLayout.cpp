// The command panel's column as the game lays it out: the date, the buttons with their icons and badges, the map
// filters, each with its tooltip.
#include <imgui.h>

#include <cmath>

#include "engine/Engine.h"
#include "hud/CommandPanelButtons.h"
#include "infra/ImageUtil.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/RichText.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/Tooltips.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIFonts.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

ImU32 U32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// A ring drawn over the button while it is selected or emphasized; shown and hidden by the button.
class CommandPanelRing : public UIElement {
 public:
  Color color{1, 1, 1, 1};
  float thickness = 3;
  // The ring of a button a tutorial step points at beats, so that the eye finds it.
  bool pulse = false;
  // The ring has no place of its own: it reads the rectangle that the button on the parent object
  // recorded when it was drawn. No parent button, or a recorded width of zero, means there is
  // nothing to frame yet. The foreground list draws above the windows, so the ring may reach past
  // the button's edges without being cut off.
  void Paint(UIPaintContext&) override {
    UIElement* owner = Object()->Parent() ? Object()->Parent()->GetComponent<UIButton>() : nullptr;
    if (!owner || owner->drawnWidth <= 0) return;
    // The sine is moved from -1..1 to 0..1, so one beat lasts 2 * pi / 5, about 1.26 seconds.
    // Without pulse the beat stays 0 and the ring keeps its plain color, 3 pixels outside the
    // button.
    float beat = pulse ? float(0.5 + 0.5 * std::sin(engine::Engine::Instance().Time() * 5.0)) : 0.0f;
    // The beat depends on time alone, so frames are asked for while it runs; otherwise it could
    // stand still until something else caused a redraw.
    if (pulse) engine::Engine::Instance().RequestFrames();
    // At beat 0 the ring stands 3 pixels out with alpha 0.55, at beat 1 it stands 6 pixels out
    // with alpha 1.
    float grow = 3 + 3 * beat;
    Color shown = color;
    if (pulse) shown.a = 0.55f + 0.45f * beat;
    ImVec2 a(owner->drawnX - grow, owner->drawnY - grow);
    ImVec2 b(owner->drawnX + owner->drawnWidth + grow, owner->drawnY + owner->drawnHeight + grow);
    ImGui::GetForegroundDrawList()->AddRect(a, b, U32(shown), 8, 0, thickness);
  }
};

// Builds one command as a child object of the column: the button element, its tooltip, the command
// component and two hidden rings. The object is held by its parent, so the returned pointer is
// good only as long as the column keeps that child.
template <class Button>
Button* AddButton(SceneObject* column, const char* name, const std::string& icon, const std::string& tooltipKey) {
  auto object = SceneObject::Create(name, column);
  auto* button = object->AddComponent<UIButton>();
  button->picture = icon;
  button->preferredSize = {64, 56};
  button->tint = {0.30f, 0.20f, 0.11f, 1};
  UITooltipComponent::AttachTo(button, tooltipKey, TooltipPositionType::Right);
  // The button element has to be on the object before the command joins it:
  // CommandPanelButton::Awake binds its handlers to the button it finds and leaves without binding
  // when there is none.
  auto* command = object->AddComponent<Button>();
  auto selected = SceneObject::Create("Selected", object.get());
  selected->AddComponent<CommandPanelRing>()->color = ImageUtil::colorMainThemeOrange;
  selected->SetActive(false);
  // SetSelected switches this object on and off through the handle; the ring itself holds no
  // selected state.
  command->_SelectedGraphic = selected->GetHandle();
  auto emphasized = SceneObject::Create("Emphasized", object.get());
  auto* ring = emphasized->AddComponent<CommandPanelRing>();
  ring->color = {1, 0.95f, 0.4f, 1};
  ring->thickness = 5;
  ring->pulse = true;
  emphasized->SetActive(false);
  command->_EmphasizedGraphic = emphasized->GetHandle();
  return command;
}

// Notification finds a badge by its place among the children, so the order of creation is the
// index: a count of 2 gives Badge0 for index 0 and Badge1 for index 1. A badge added ahead of
// these would shift every index after it.
void AddBadges(CommandPanelButton* button, int count) {
  for (int i = 0; i < count; ++i) {
    auto badge = SceneObject::Create("Badge" + std::to_string(i), button->Object());
    badge->AddComponent<CommandPanelButtonNotification>();
    badge->SetActive(false);
  }
}

// Makes a filter in one of two shapes. Unnamed, the toggle goes straight into the parent, as the
// grid of the column needs it; named, a horizontal row is put between them and holds the toggle
// and then its label.
template <class Filter>
void AddFilter(SceneObject* parent, const char* name, const std::string& icon, const std::string& tooltipKey,
               const FilterLayout& layout) {
  SceneObject* row = parent;
  if (layout.named) {
    row = SceneObject::Create(std::string(name) + "Row", parent).get();
    row->AddComponent<UIHorizontalLayout>()->spacing = 14;
  }
  auto object = SceneObject::Create(name, row);
  object->AddComponent<Toggle>();
  auto* graphic = object->AddComponent<UIToggleGraphic>();
  graphic->onPicture = icon;
  // Both states show the same picture, so the picture alone does not tell on from off.
  graphic->offPicture = icon;
  graphic->preferredSize = {layout.size, layout.size};
  UITooltipComponent::AttachTo(graphic, tooltipKey, layout.tooltipSide);
  object->AddComponent<Filter>();
  if (!layout.named) return;
  auto* label = SceneObject::Create("Name", row)->AddComponent<UITextLabel>();
  label->fontSize = 22;
  label->margin = 10;
  // The key is built from the object name: FilterHex looks up FilterHex_Name. Renaming the object
  // therefore also changes the text it asks for.
  label->Object()->AddComponent<UILocalizedText>()->key = std::string(name) + "_Name";
}

}  // namespace

void CommandPanelDateBlock::Paint(UIPaintContext& context) {
  // The caption is emptied for the base paint and put back right after, so the button is drawn
  // without it while the field keeps its text for other readers.
  std::string saved = caption;
  caption.clear();
  UIButton::Paint(context);
  caption = std::move(saved);
  auto* infos = Object()->GetComponent<CommandPanelScenarioInfos>();
  if (!infos) return;
  ImDrawList* list = ImGui::GetWindowDrawList();
  // An inset of 2 pixels on each side leaves a rim of the base button visible: a block of 64 by 56
  // gets a background of 60 by 52.
  ImVec2 a(drawnX + 2, drawnY + 2), b(drawnX + drawnWidth - 2, drawnY + drawnHeight - 2);
  UIImage* background = infos->_BackgroundImg.Get();
  // The season is read from the picture name set on the hidden background image, which is not
  // itself drawn here. Without that image the block falls back to the look for clear weather.
  bool winter = background && background->picture == infos->_SpriteWinter;
  // Clear weather: a warm parchment; winter: snow over a cold sky.
  if (winter) {
    list->AddRectFilledMultiColor(a, b, U32({0.80f, 0.87f, 0.95f, 1}), U32({0.80f, 0.87f, 0.95f, 1}), U32({1, 1, 1, 1}),
                                  U32({1, 1, 1, 1}));
    // The flakes at 0.15 and 0.4 of the width sit at a fifth of the height, those at 0.7 and 0.88
    // at three quarters, which leaves the middle free for the text.
    for (float fx : {0.15f, 0.4f, 0.7f, 0.88f})
      list->AddCircleFilled(ImVec2(a.x + (b.x - a.x) * fx, a.y + (b.y - a.y) * (fx < 0.5f ? 0.2f : 0.75f)), 2,
                            IM_COL32(255, 255, 255, 255));
  } else {
    list->AddRectFilled(a, b, U32({0.28f, 0.16f, 0.08f, 1}), 5);
  }
  static const ImGuiRichTextMetrics metrics;
  float y = a.y + 4;
  // A missing or empty label is skipped before y moves on, so the year takes the month's place
  // when there is no month.
  for (UITextLabel* label : {infos->_Month.Get(), infos->_Year.Get()}) {
    if (!label || label->text.empty()) continue;
    // Escaping keeps characters of the label from being read as markup inside the bold tags.
    RichLayout text = RichText::Layout("<b>" + RichText::Escape(label->text) + "</b>", 18, 0, metrics);
    // Centers the line: a text 40 wide in a background 60 wide starts 10 pixels in.
    DrawRichText(list, text, a.x + (b.x - a.x - text.width) / 2, y, label->color, 1);
    y += text.height + 2;
  }
}

void CommandPanelLayout::Build(SceneObject* column) {
  auto dateObject = SceneObject::Create("ScenarioInfos", column);
  SceneObject* date = dateObject.get();
  auto* block = date->AddComponent<CommandPanelDateBlock>();
  block->preferredSize = {64, 56};
  UITooltipComponent::AttachTo(block, "CommandPanel_ScenarioInfos_Tooltip", TooltipPositionType::Right);
  auto* infos = date->AddComponent<CommandPanelScenarioInfos>();
  // The texts and the background are drawn by the block: their objects stay out of the button's corner.
  auto parts = SceneObject::Create("Parts", date);
  // These objects only carry data. CommandPanelDateBlock::Paint reads their text, colors and
  // picture name, which works while they are inactive.
  parts->SetActive(false);
  infos->_Month = SceneObject::Create("Month", parts.get())->AddComponent<UITextLabel>();
  infos->_Year = SceneObject::Create("Year", parts.get())->AddComponent<UITextLabel>();
  infos->_BackgroundImg = SceneObject::Create("Background", parts.get())->AddComponent<UIImage>();
  auto selected = SceneObject::Create("Selected", date);
  selected->AddComponent<CommandPanelRing>()->color = ImageUtil::colorMainThemeOrange;
  selected->SetActive(false);
  infos->_SelectedGraphic = selected->GetHandle();

  auto* map = AddButton<CommandPanelMap>(column, "Map", "Icon_Map", "CommandPanel_Map_Tooltip");
  AddBadges(map, 2);
  auto* next = AddButton<CommandPanelNextPhase>(column, "NextPhase", "", "CommandPanel_NextPhase_Tooltip");
  next->Object()->GetComponent<UIButton>()->tint = {0.55f, 0.16f, 0.12f, 1};
  // The symbol sits in the button's corner: it fills while the computer works through a segment.
  auto* symbol = SceneObject::Create("PhaseSymbol", next->Object())->AddComponent<CommandPanelPhaseSymbol>();
  symbol->preferredSize = {26, 26};
  next->_ImagePlayerPhase = symbol;
  // The sign on this button is text: the two bytes are the UTF-8 form of U+00BB, the double right
  // angle mark.
  next->Object()->GetComponent<UIButton>()->caption = "\xC2\xBB";
  next->Object()->GetComponent<UIButton>()->fontSize = 40;
  AddBadges(AddButton<CommandPanelEvents>(column, "Events", "Icon_Journal", "CommandPanel_Events_Tooltip"), 1);
  AddButton<CommandPanelReinforcement>(column, "Reinforcement", "Icon_Reinforcements",
                                       "CommandPanel_Reinforcement_Tooltip");
  AddButton<CommandPanelForcePool>(column, "ForcePool", "Icon_Force_Pool", "CommandPanel_ForcePool_Tooltip");
  auto* alliance =
      AddButton<CommandPanelAlliance>(column, "Alliance", "Icon_Alliance", "CommandPanel_Alliance_Tooltip");
  auto* dice = SceneObject::Create("Dice", alliance->Object())->AddComponent<UIImage>();
  dice->preferredSize = {30, 30};
  alliance->_Dice = dice;
  auto* objectives =
      AddButton<CommandPanelObjectives>(column, "Objectives", "Icon_Objectives", "CommandPanel_Objectives_Tooltip");
  objectives->_ShowView = objectives->Object()->AddComponent<UIButtonActionShowView>();
  AddBadges(objectives, 1);
  AddBadges(AddButton<CommandPanelRules>(column, "Rules", "Icon_Rule_Book", "CommandPanel_Rules_Tooltip"), 1);
  // Built like its neighbors but left inactive, so the column opens without it until something
  // activates the object.
  AddButton<CommandPanelNextGame>(column, "NextGame", "Icon_Next_Game", "CommandPanel_NextGame_Tooltip")
      ->Object()
      ->SetActive(false);
  auto* options = AddButton<CommandPanelOptions>(column, "Options", "Icon_Settings", "CommandPanel_Options_Tooltip");
  AddBadges(options, 1);

  auto filters = SceneObject::Create("Filters", column);
  auto* grid = filters->AddComponent<UIGridLayout>();
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  // Two filters a row: with every button of the column shown, the filters still fit a screen 800 high.
  grid->constraintCount = 2;
  // Five filters in two columns make three rows: 2 * 30 + 3 = 63 wide, just inside the 64 of the
  // buttons, and 3 * 30 + 2 * 4 = 98 high.
  grid->cellSize = {30, 30};
  grid->spacing = {3, 4};
  BuildFilters(filters.get(), {30, TooltipPositionType::Right, false});
}

// Size, tooltip side and the choice of names come from the layout, so the same five toggles can be
// built under another parent in another shape.
void CommandPanelLayout::BuildFilters(SceneObject* parent, const FilterLayout& layout) {
  AddFilter<CommandPanelFilterForce>(parent, "FilterForce", "Icon_Land_Forces", "CommandPanel_FilterForce_Tooltip",
                                     layout);
  AddFilter<CommandPanelFilterNavalForce>(parent, "FilterNavalForce", "Icon_Naval_Forces",
                                          "CommandPanel_FilterNavalForce_Tooltip", layout);
  AddFilter<CommandPanelFilterHex>(parent, "FilterHex", "Icon_Hex_Grid", "CommandPanel_FilterHex_Tooltip", layout);
  AddFilter<CommandPanelFilterCountry>(parent, "FilterCountry", "Icon_Countries", "CommandPanel_FilterCountry_Tooltip",
                                       layout);
  AddFilter<CommandPanelFilterDistance>(parent, "FilterDistance", "Icon_Distances",
                                        "CommandPanel_FilterDistance_Tooltip", layout);
}
