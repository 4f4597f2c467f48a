// The victory screen as the object tree draws it: the ground, the title band, the tabs, the score
// table under the two side flags, the conditions, the seal, and a tooltip on every control.
#include <imgui.h>

#include <algorithm>

#include "hud/dialogs/DecisionWidgets.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/menus/SurrenderButton.h"
#include "screens/victory/VictoryViewController.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"

namespace {

using engine::SceneObject;

// Shared by the title, the rule above the totals and the total row's texts, so a change here
// recolours them together.
const Color kGold{0.95f, 0.84f, 0.55f, 1};
// The gap beside the flags, the label of each score row and the total's label all take this width.
// With the 110 wide score cells and a row spacing of 0, the first score starts at 520 and the
// second at 630.
constexpr float kLabelWidth = 520;
constexpr float kScoreWidth = 110;

void Tip(SceneObject* object, const std::string& key) { object->AddComponent<UITooltipText>()->text = L::Str(key); }

// A width of 0 leaves the preferred size untouched, as the title needs; a positive width fixes
// only the width and passes 0 for the height.
UITextLabel* Label(SceneObject* parent, const std::string& name, int size, float width, bool bold) {
  auto* label = SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  // The columns of every row line up on the widths of the heading.
  if (width > 0) label->preferredSize = {width, 0};
  return label;
}

// A score in its column: the cell keeps the column's width when the score is hidden, so that the
// other side's score stays under its own flag.
UITextLabel* ScoreLabel(SceneObject* parent, const std::string& name, int size, const std::string& tip) {
  // The spacer and the label are siblings inside the cell, so a score has to be hidden through the
  // label's own object; hiding the cell would take the spacer away too and shift the columns after
  // it.
  auto cell = SceneObject::Create(name + "Cell", parent);
  cell->AddComponent<UIColumnGroup>()->spacing = 0;
  SceneObject::Create("Width", cell.get())->AddComponent<UIImage>()->preferredSize = {kScoreWidth, 1};
  auto* label = Label(cell.get(), name, size, kScoreWidth, true);
  label->alignment = UITextAlignment::Centre;
  Tip(label->Object(), tip);
  return label;
}

// The image gets its size and tooltip but no picture name; the caller sets that, as ScoreRow does
// for the objective icon.
UIImage* Picture(SceneObject* parent, const std::string& name, float width, float height, const std::string& tip) {
  auto object = SceneObject::Create(name, parent);
  auto* image = object->AddComponent<UIImage>();
  image->preferredSize = {width, height};
  Tip(object.get(), tip);
  return image;
}

// The local handle ends with the function and only a plain pointer is returned, so callers rely on
// the tree under the parent to keep the row alive. Column works the same way.
SceneObject* Row(SceneObject* parent, const std::string& name, float spacing) {
  auto row = SceneObject::Create(name, parent);
  row->AddComponent<UIHorizontalLayout>()->spacing = spacing;
  return row.get();
}

SceneObject* Column(SceneObject* parent, const std::string& name, float spacing) {
  auto column = SceneObject::Create(name, parent);
  column->AddComponent<UIColumnGroup>()->spacing = spacing;
  return column.get();
}

// Builds one line of the score table and stores each part in the entry, without any label text or
// score values. The children are created in column order, left to right, and must match the order
// in the flag row and the total row.
VictoryViewScoreDataEntry* ScoreRow(SceneObject* parent) {
  SceneObject* row = Row(parent, "Item", 0);
  auto* entry = row->AddComponent<VictoryViewScoreDataEntry>();
  entry->_Label = Label(row, "Label", 24, kLabelWidth, false);
  Tip(entry->_Label->Object(), "Victory_Tooltip_Item");
  entry->_ScoreFirstSide = ScoreLabel(row, "First", 26, "Victory_Tooltip_ScoreFirstSide");
  entry->_ScoreSecondSide = ScoreLabel(row, "Second", 26, "Victory_Tooltip_ScoreSecondSide");
  entry->_Objective = Picture(row, "Objective", 28, 28, "Victory_Tooltip_Objective");
  entry->_Objective->picture = "Icon_Objective";
  return entry;
}

VictoryViewInfoDataEntry* InfoRow(SceneObject* parent) {
  auto object = SceneObject::Create("Condition", parent);
  auto* entry = object->AddComponent<VictoryViewInfoDataEntry>();
  entry->Label = Label(object.get(), "Text", 20, 1000, false);
  entry->Label->margin = 6;
  return entry;
}

// Button, toggle and command share one object. The tooltip key is made from the type's name, so a
// new command type also needs its own "Victory_Tooltip_Tab" text. The command is appended to the
// window's list, which therefore follows the order of the calls in Build.
VictoryCommand* Tab(SceneObject* parent, VictoryViewController* window, VictoryCommandType type,
                    const std::string& key) {
  auto* button = DecisionWidgets::TippedButton(parent, "Command" + EnumName(type), key,
                                               "Victory_Tooltip_Tab" + EnumName(type), {220, 42});
  button->fontSize = 18;
  SceneObject* object = button->Object();
  auto* toggle = object->AddComponent<Toggle>();
  auto* command = object->AddComponent<VictoryCommand>();
  command->type = type;
  // A click switches the toggle on and never flips it, so clicking the tab that is already chosen
  // does not turn it off.
  button->onClick.Add([toggle] { toggle->SetIsOn(true); });
  window->commands.push_back(command);
  return command;
}

// Alpha is forced to 1 and nothing is clamped; the factors used here are all below 1, so they can
// only darken.
Color Scaled(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, 1}; }
// The colour's own alpha is ignored in favour of the argument, which lets one colour serve for
// both ends of a fade.
ImU32 U32(const Color& c, float alpha) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, alpha)); }

}  // namespace

// Only the start of the name counts, and case matters: "EndGame_PFR_Defeat" gives ProFrench, while
// "CMN_Background_Score_in_Game" gives None.
SideType VictoryBackgroundPicture::WinnerOf(const std::string& name) {
  if (name.starts_with("EndGame_PFR")) return SideType::ProFrench;
  if (name.starts_with("EndGame_AFR")) return SideType::AntiFrench;
  return SideType::None;
}

// Draws the picture in the usual way unless its name tells a winner and the bundle has no such
// picture; then a ground is painted from the colours of the winning side's main nation.
void VictoryBackgroundPicture::Paint(UIPaintContext& context) {
  SideType winner = WinnerOf(picture);
  if (winner == SideType::None || UIPictures::Exists(picture, bundle)) {
    UIImage::Paint(context);
    return;
  }
  ImDrawList* list = ImGui::GetWindowDrawList();
  float x0 = context.panelX, y0 = context.panelY;
  float x1 = x0 + context.panelWidth, y1 = y0 + context.panelHeight;
  // This path never reaches UIImage::Paint, so the drawn rectangle is recorded here.
  drawnX = x0, drawnY = y0, drawnWidth = x1 - x0, drawnHeight = y1 - y0;
  auto nation = Side::MainNation(winner);
  Color ground = nation->CounterBackgroundColor();
  Color mark = nation->CounterForegroundColor();
  // With two equal colours the glow at the foot would not stand out, so the second becomes the
  // first at half strength: a channel of 0.8 gives 0.4.
  if (Nation::SameColor(ground, mark)) mark = Scaled(ground, 0.5f);
  // The winner's colour fading into the dark, the darker for the side that lost; the texts above
  // stay light on it.
  bool defeat = picture.ends_with("_Defeat");
  // For a channel of 0.8 the top edge is 0.32 on a defeat and 0.6 otherwise; the bottom edge is
  // 0.096 in both cases.
  ImU32 top = U32(Scaled(ground, defeat ? 0.4f : 0.75f), 1);
  ImU32 bottom = U32(Scaled(ground, 0.12f), 1);
  // The false makes this rectangle replace the current clip instead of being cut by it, so the
  // whole panel can be painted. It needs the matching pop below.
  list->PushClipRect(ImVec2(x0, y0), ImVec2(x1, y1), false);
  // ImGui takes the corners as upper left, upper right, lower right, lower left, so this order
  // fades from top to bottom.
  list->AddRectFilledMultiColor(ImVec2(x0, y0), ImVec2(x1, y1), top, top, bottom, bottom);
  // The foot of the ground rises in the winner's second colour, clear of the table above.
  float foot = y1 - (y1 - y0) * 0.3f;
  // Same colour as the glow but with alpha 0, so the fade starts without a visible edge. On a
  // panel 1000 high it begins 700 down.
  ImU32 clear = U32(mark, 0);
  ImU32 glow = U32(mark, defeat ? 0.12f : 0.22f);
  list->AddRectFilledMultiColor(ImVec2(x0, foot), ImVec2(x1, y1), clear, clear, glow, glow);
  list->PopClipRect();
}

// Creates the whole tree once, hands the window pointers to its parts, and returns it inactive.
// Creation order matters, as it sets both the painting order and the layout order.
VictoryViewController* VictoryViewController::Build(SceneObject* windows) {
  auto object = SceneObject::Create("Victory", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.10f, 0.09f, 0.08f, 0.97f};
  auto* window = object->AddComponent<VictoryViewController>();

  // The ground first, so that everything else is painted over it.
  auto ground = SceneObject::Create("Background", object.get());
  ground->AddComponent<RectTransform>();
  auto* picture = ground->AddComponent<VictoryBackgroundPicture>();
  // This name tells no winner, so Paint takes the ordinary picture path until another name is set.
  picture->picture = "CMN_Background_Score_in_Game";
  picture->bundle = "miscellaneoussprites";
  auto* background = ground->AddComponent<VictoryViewBackground>();
  background->_ImgBg = picture;
  window->_Background = background;

  // Room above the title for the banner of the step, which stays over the windows.
  SceneObject::Create("BannerRoom", object.get())->AddComponent<UIImage>()->preferredSize = {1, 58};
  auto* band = SceneObject::Create("TitleBand", object.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 56;
  SceneObject* titles = Row(band->Object(), "Titles", 30);
  window->_Title = Label(titles, "Title", 30, 0, true);
  window->_Title->color = kGold;
  window->_Title->wrap = false;
  window->_Title->margin = 9;
  window->_SubTitle = Label(titles, "SubTitle", 24, 500, false);
  // Starts hidden; setting its text alone will not show it, the object has to be activated as
  // well.
  window->_SubTitle->Object()->SetActive(false);

  // Nothing in this game fills a page of losses, so it has no tab.
  SceneObject* tabs = Row(object.get(), "Commands", 10);
  Tab(tabs, window, VictoryCommandType::Score, "Victory_Tab_Score");
  Tab(tabs, window, VictoryCommandType::Info, "Victory_Conditions");
  // Giving up is offered in an online game only, and asks first.
  Tab(tabs, window, VictoryCommandType::Surrender, "OnlineGame_Surrender")->Object()->AddComponent<SurrenderButton>();

  SceneObject* body = Row(object.get(), "Body", 60);

  SceneObject* scoreObject = Column(body, "ScorePanel", 8);
  auto* score = scoreObject->AddComponent<VictoryViewScorePanel>();
  SceneObject* flags = Row(scoreObject, "Flags", 0);
  // An empty label as wide as the row labels pushes the flags over the score columns.
  Label(flags, "Gap", 20, kLabelWidth, false);
  for (int i = 0; i < 2; ++i) {
    // Each flag stands centred over its column.
    SceneObject* cell = Row(flags, i == 0 ? "FirstSideCell" : "SecondSideCell", 0);
    Label(cell, "Left", 10, 10, false);
    // Index 0 is the first side and 1 the second, matching the two score columns below.
    score->_Flags[i] = Picture(cell, i == 0 ? "FirstSide" : "SecondSide", 90, 56,
                               i == 0 ? "Victory_Tooltip_FirstSide" : "Victory_Tooltip_SecondSide");
  }
  // Rows made from the template go under this column, which stands between the flags and the rule,
  // so the total stays beneath them however many there are.
  score->_ListRoot = Column(scoreObject, "Rows", 10)->GetHandle();
  score->_Template = [](SceneObject* root) { return ScoreRow(root); };
  auto* rule = SceneObject::Create("Rule", scoreObject)->AddComponent<UIBackground>();
  rule->color = kGold;
  rule->height = 2;
  SceneObject* totalRow = Row(scoreObject, "Total", 0);
  auto* total = totalRow->AddComponent<VictoryViewScoreTotal>();
  total->Label = Label(totalRow, "Label", 26, kLabelWidth, true);
  total->Label->color = kGold;
  Tip(total->Label->Object(), "Victory_Tooltip_Total");
  total->_ScoreFirstSide = ScoreLabel(totalRow, "First", 30, "Victory_Tooltip_TotalFirstSide");
  total->_ScoreFirstSide->color = kGold;
  total->_ScoreSecondSide = ScoreLabel(totalRow, "Second", 30, "Victory_Tooltip_TotalSecondSide");
  total->_ScoreSecondSide->color = kGold;
  score->_Total = total;
  window->_ScorePanel = score;

  SceneObject* infoObject = Column(body, "InfoPanel", 10);
  auto* info = infoObject->AddComponent<VictoryViewInfoPanel>();
  info->_ListRoot = Column(infoObject, "Rows", 12)->GetHandle();
  info->_Template = [](SceneObject* root) { return InfoRow(root); };
  // Of the three panels in the body only the score panel starts active, matching the first tab.
  infoObject->SetActive(false);
  window->_InfoPanel = info;

  auto losses = SceneObject::Create("LossesPanel", body);
  window->_LossesPanel = losses->AddComponent<VictoryViewLossesPanel>();
  losses->SetActive(false);

  // A sibling of the panels and not a child of one, so switching a panel off leaves the medal
  // alone.
  SceneObject* medalBackground = Column(body, "MedalBackground", 0);
  window->_MedalBackground = medalBackground->GetHandle();
  SceneObject* medalObject = Column(medalBackground, "Medal", 0);
  auto* medal = medalObject->AddComponent<VictoryViewMedal>();
  medal->_ImgBg1 = Picture(medalObject, "Medal", 220, 200, "Victory_Tooltip_Medal");
  // The medal starts hidden and the seal shown; neither has a picture name yet.
  medal->_ImgBg1->Object()->SetActive(false);
  medal->_ImgBg2 = Picture(medalObject, "Seal", 220, 220, "Victory_Tooltip_Seal");
  window->_Medal = medal;

  // Runs once the panels, templates and commands are all wired, so it can rely on them; moving it
  // up would let it meet null pointers or an incomplete command list.
  window->InitData();
  object->SetActive(false);
  return window;
}
