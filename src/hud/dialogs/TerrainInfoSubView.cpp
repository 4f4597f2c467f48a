// The terrain legend and its rows.
#include "hud/dialogs/TerrainInfoSubView.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "map/HexConnection.h"
#include "map/HexTerrain.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"

// --- Pictures -------------------------------------------------------------------------------------

namespace {

ImU32 Rgb(float r, float g, float b, float a = 1) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }

// The ground colours of the drawn map, so that the legend matches what the player sees.
ImU32 GroundColor(const std::string& name) {
  if (name == "Lake") return Rgb(0.55f, 0.72f, 0.86f);
  if (name == "HighMountain") return Rgb(0.72f, 0.63f, 0.55f);
  if (name == "LowMountain") return Rgb(0.84f, 0.75f, 0.58f);
  if (name == "Swamp") return Rgb(0.66f, 0.78f, 0.70f);
  if (name == "Forest") return Rgb(0.60f, 0.76f, 0.48f);
  if (name == "Sand") return Rgb(0.94f, 0.86f, 0.62f);
  if (name == "ClearDesert") return Rgb(0.96f, 0.91f, 0.76f);
  // Names without a colour of their own, such as City, Port or the Clear used for hex sides, share
  // this ground.
  return Rgb(0.84f, 0.88f, 0.66f);
}

// Corner i lies at i times 60 degrees, so corner 0 is straight to the right and the hex has flat
// edges at top and bottom. As y grows downward on the screen, the corners run clockwise, the order
// ImGui wants for a filled convex shape.
void Hexagon(ImDrawList* list, ImVec2 c, float r, ImU32 fill, ImU32 edge) {
  ImVec2 points[6];
  for (int i = 0; i < 6; ++i) {
    float angle = 3.14159265f / 3 * float(i);
    points[i] = ImVec2(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
  }
  list->AddConvexPolyFilled(points, 6, fill);
  list->AddPolyline(points, 6, edge, ImDrawFlags_Closed, 1.5f);
}

void DrawLegendPicture(ImDrawList* list, const std::string& name, ImVec2 a, ImVec2 b) {
  ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  // Half the shorter side less 2 for the outline: a 46 by 46 picture gives a radius of 21.
  float r = std::min(b.x - a.x, b.y - a.y) / 2 - 2;
  const ImU32 edge = Rgb(0.3f, 0.25f, 0.2f);
  if (name == "Winter") {
    list->AddRectFilled(a, b, Rgb(0.62f, 0.72f, 0.84f), 6);
    // Three lines through the centre, at 0, 60 and 120 degrees, make a star of six arms.
    for (int i = 0; i < 3; ++i) {
      float angle = 3.14159265f / 3 * float(i);
      ImVec2 d(r * 0.8f * std::cos(angle), r * 0.8f * std::sin(angle));
      list->AddLine(ImVec2(c.x - d.x, c.y - d.y), ImVec2(c.x + d.x, c.y + d.y), IM_COL32_WHITE, 3);
    }
    return;
  }
  if (name == "River" || name == "MountainPass" || name == "Bridge" || name == "SeaCrossing") {
    Hexagon(list, c, r, GroundColor("Clear"), edge);
    // These are the hex's lower left and upper right corners, since 0.5 and 0.87 are the cosine
    // and sine of 60 degrees. The side is thus drawn across the middle of the hex, not along its
    // border.
    ImVec2 p1(c.x - r * 0.5f, c.y + r * 0.87f), p2(c.x + r * 0.5f, c.y - r * 0.87f);
    if (name == "MountainPass") {
      list->AddLine(p1, p2, Rgb(0.48f, 0.34f, 0.2f), 4);
      list->AddCircleFilled(c, r * 0.22f, Rgb(0.96f, 0.94f, 0.88f), 12);
    } else {
      // River and SeaCrossing look the same here; Bridge uses the same line and adds its own
      // stroke.
      list->AddLine(p1, p2, Rgb(0.25f, 0.45f, 0.8f), 4);
      if (name == "Bridge") {
        // At right angles to the river: 0.3 * 0.5 - 0.17 * 0.87 is close to 0. Turning the river
        // line means turning this one as well.
        ImVec2 d(r * 0.3f, r * 0.17f);
        list->AddLine(ImVec2(c.x - d.x, c.y - d.y), ImVec2(c.x + d.x, c.y + d.y), Rgb(0.35f, 0.22f, 0.1f), 6);
      }
    }
    return;
  }
  // The ground comes first and the mark on top. A name that matches no branch below stays a plain
  // hex in its ground colour.
  Hexagon(list, c, r, GroundColor(name), edge);
  if (name == "City" || name == "MajorCity" || name == "Capital") {
    // Fractions of the hex radius: at 21 the dots measure about 4, 6 and 7.5. The capital's ring
    // at half the radius stays clear of its dot at 0.36.
    float size = name == "City" ? 0.2f : name == "MajorCity" ? 0.3f : 0.36f;
    list->AddCircleFilled(c, r * size, Rgb(0.55f, 0.12f, 0.1f), 16);
    if (name == "Capital") list->AddCircle(c, r * 0.5f, Rgb(0.55f, 0.12f, 0.1f), 16, 2);
  } else if (name == "Port") {
    list->AddCircle(c, r * 0.35f, Rgb(0.15f, 0.25f, 0.5f), 16, 3);
  } else if (name == "RiverTail") {
    list->AddLine(c, ImVec2(c.x + r * 0.5f, c.y - r * 0.87f), Rgb(0.25f, 0.45f, 0.8f), 3);
  } else if (name == "Forest") {
    // Each tree is 0.3 of the radius wide and the centres are 0.35 apart, which leaves a thin gap
    // between them.
    for (float dx : {-0.35f, 0.0f, 0.35f})
      list->AddTriangleFilled(ImVec2(c.x + r * dx, c.y - r * 0.35f), ImVec2(c.x + r * (dx + 0.15f), c.y + r * 0.15f),
                              ImVec2(c.x + r * (dx - 0.15f), c.y + r * 0.15f), Rgb(0.16f, 0.38f, 0.18f));
  } else if (name == "LowMountain" || name == "HighMountain") {
    list->AddTriangleFilled(ImVec2(c.x, c.y - r * 0.5f), ImVec2(c.x + r * 0.45f, c.y + r * 0.3f),
                            ImVec2(c.x - r * 0.45f, c.y + r * 0.3f), Rgb(0.48f, 0.34f, 0.2f));
  }
}

}  // namespace

void TerrainLegendImage::Paint(UIPaintContext& context) {
  if (UIPictures::Exists(picture, bundle)) {
    UIImage::Paint(context);
    return;
  }
  // Each axis falls back to 48 on its own when no size was set for it.
  ImVec2 size(preferredSize.x > 0 ? preferredSize.x : 48, preferredSize.y > 0 ? preferredSize.y : 48);
  // The empty item reserves the space in the layout and must come before the two rectangle calls,
  // which report on the last item submitted.
  ImGui::Dummy(size);
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  drawnX = a.x, drawnY = a.y, drawnWidth = size.x, drawnHeight = size.y;
  // A row without a picture name keeps its space and shows nothing there.
  if (!picture.empty()) DrawLegendPicture(ImGui::GetWindowDrawList(), picture, a, b);
}

// --- Rows -----------------------------------------------------------------------------------------

void TerrainInfoEntity::Awake() {
  // A label set beforehand is kept; otherwise the first one found among the children serves.
  if (!_Text && Object())
    if (auto texts = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object()); !texts.empty())
      _Text = texts.front();
}

void TerrainInfoEntity::OnDestroy() {
  _Image = nullptr;
  _Text = nullptr;
}

// A cost or modifier of 0 or less is left out. With cost 2, modifier 1 and a note, the second line
// holds the cost label and 2, a comma, the modifier label and 1, then a dash and the note.
std::string TerrainInfoEntity::RowText(const std::string& name, int cost, int modifier, const std::string& note) {
  std::string text = name;
  if (cost > 0 || modifier > 0) text += "\n";
  if (cost > 0) text += L::Str("Terrain_LandMoveCost_Short") + " " + std::to_string(cost);
  if (cost > 0 && modifier > 0) text += ", ";
  if (modifier > 0) text += L::Str("Terrain_DRM_Short") + " " + std::to_string(modifier);
  // When neither number was written, no line break has been added yet, so the note brings its own;
  // otherwise it follows the numbers after a dash.
  if (!note.empty()) text += (cost > 0 ? " - " : modifier < 1 ? "\n" : " - ") + note;
  return text;
}

void TerrainInfoEntity::Set(TerrainType terrain) {
  std::string text =
      RowText(HexTerrain::TerrainName(terrain), HexTerrain::LandMoveCost(terrain, true),
              HexTerrain::LandBattleModifier(terrain, true), HexTerrain::TerrainLegendNote(terrain).value_or(""));
  if (UITextLabel* label = _Text.Get()) label->text = text;
  // The enum name is both the file name looked up in the bundle and the name the drawing code
  // compares with, so renaming an enum value changes the picture found.
  SetImage(EnumName(terrain));
}

void TerrainInfoEntity::Set(HexSideType hexside) {
  std::string text =
      RowText(HexConnection::HexConnectionName(hexside), HexConnection::LandMoveCost(hexside),
              HexConnection::LandBattleModifier(hexside), HexConnection::TerrainLegendNote(hexside).value_or(""));
  if (UITextLabel* label = _Text.Get()) label->text = text;
  SetImage(EnumName(hexside));
}

void TerrainInfoEntity::Set(WeatherType weather) {
  // Clear weather has no row. The legend leaves it out of its count, so this case serves direct
  // callers, and it switches the whole row off.
  if (weather == WeatherType::Clear) {
    if (Object()) Object()->SetActive(false);
    return;
  }
  std::string name = EnumName(weather);
  if (UITextLabel* label = _Text.Get())
    label->text = L::Str("Weather") + ": " + L::Str("Weather_" + name) + "\n" + L::Str("Weather_" + name + "_Effects");
  SetImage(name);
}

void TerrainInfoEntity::FitWidth(float width) {
  UITextLabel* label = _Text.Get();
  if (!label) return;
  UIImage* image = _Image.Get();
  auto* layout = Object() ? Object()->GetComponent<UIHorizontalLayout>() : nullptr;
  float taken = (image ? image->preferredSize.x : 0) + (layout ? layout->spacing : 0);
  // A column of 370 with a 46 wide picture and a gap of 12 leaves 312 for the text. The floor of
  // 40 keeps the width positive when the column is narrower than its picture.
  label->preferredSize.x = std::max(40.0f, width - taken);
}

void TerrainInfoEntity::SetImage(const std::string& name) {
  UIImage* image = _Image.Get();
  if (!image) return;
  image->picture = name;
  image->bundle = TerrainInfoSubView::kBundle;
}

TerrainInfoEntity* TerrainInfoEntity::Build(engine::SceneObject* parent) {
  auto row = engine::SceneObject::Create("TerrainInfoEntity", parent);
  row->AddComponent<UIHorizontalLayout>()->spacing = 12;
  // A legend image rather than a plain one, so that the row still has a picture when the bundle
  // lacks the file.
  auto* image = engine::SceneObject::Create("Image", row.get())->AddComponent<TerrainLegendImage>();
  image->preferredSize = {46, 46};
  auto* text = engine::SceneObject::Create("Text", row.get())->AddComponent<UITextLabel>();
  text->fontSize = 16;
  text->color = ImageUtil::colorMainThemeBrown;
  auto* entity = row->AddComponent<TerrainInfoEntity>();
  entity->_Image = image;
  entity->_Text = text;
  return entity;
}

// --- The legend -----------------------------------------------------------------------------------

WeatherType TerrainInfoSubView::GetWeather() const {
  auto sequence = GD::GameSequence();
  // Winter and Clear are the two results here; without a game sequence the weather counts as
  // clear.
  return sequence && sequence->IsWinter() ? WeatherType::Winter : WeatherType::Clear;
}

std::vector<TerrainType> TerrainInfoSubView::GetTerrainTypes() const {
  return hex < 1 ? HexTerrain::AllTerrainsWithLegend() : HexTerrain::GetTerrain(hex, true);
}

std::vector<HexSideType> TerrainInfoSubView::GetHexSideTypes() const {
  return hex < 1 ? HexConnection::AllHexsidesWithLegend() : HexConnection::GetHexsidesWithLegend(hex);
}

// Needs the final number of rows. The anchors are computed first, because a centred panel takes
// its size from them, and the columns then take theirs from the panel.
void TerrainInfoSubView::AdjustAnchors(int itemsCount) {
  if (!Object()) return;
  auto* rect = Object()->GetComponent<RectTransform>();
  if (!rect) rect = Object()->AddComponent<RectTransform>();
  SetAnchors(*rect, itemsCount);
  // The toolkit draws a dialog over its backdrop only centred: it takes the anchored box's size.
  if (auto* panel = Object()->GetComponent<UIPanel>(); panel && panel->centred) {
    engine::ScreenInfo screen = engine::Screen::Current();
    panel->preferredSize = {(rect->anchorMax.x - rect->anchorMin.x) * float(screen.width),
                            (rect->anchorMax.y - rect->anchorMin.y) * float(screen.height)};
    // The padding is taken off on both sides, since the grid lies inside it.
    FitColumns(panel->preferredSize.x - 2 * panel->padding);
  }
}

void TerrainInfoSubView::FitColumns(float innerWidth) {
  engine::SceneObject* root = _ListRoot.Get();
  auto* grid = root ? root->GetComponent<UIGridLayout>() : nullptr;
  if (!grid || innerWidth <= 0) return;
  // The notes wrap inside their column: a row is its picture, the gap and the text, and the three
  // columns with their gaps take the dialog's inner width and no more.
  int columns = std::max(1, grid->constraintCount);
  // With 3 columns and gaps of 12, an inner width of 1134 gives (1134 - 24) / 3 = 370 a column.
  // Below an inner width of 384 the floor of 120 decides.
  grid->cellSize.x = std::max(120.0f, (innerWidth - float(columns - 1) * grid->spacing.x) / float(columns));
  for (TerrainInfoEntity* row : Rows()) row->FitWidth(grid->cellSize.x);
}

void TerrainInfoSubView::SetAnchors(RectTransform& anchors, int itemsCount) {
  RectTransform* rect = &anchors;
  // Above six entries the size no longer depends on the count: the full parent on a mobile device,
  // a fixed wide box elsewhere.
  if (itemsCount > 6) {
    if (ScreenUtil::IsMobile()) {
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
    } else {
      rect->anchorMin = {0.07f, 0.15f};
      rect->anchorMax = {0.97f, 0.85f};
    }
    return;
  }
  // k is half the height, growing by 0.15 for each pair of entries. Dividing by 2.0 lets an odd
  // count round up: 5 entries count as 3 pairs, so k is (0.45 + 0.3) / 2 = 0.375 and the box runs
  // from 0.125 to 0.875. On a phone it starts 0.1 lower and ends 0.1 higher.
  float k = (float(std::ceil(itemsCount / 2.0)) * 0.15f + 0.3f) / 2;
  if (ScreenUtil::GetDeviceType() == DeviceScreenType::Phone) {
    rect->anchorMin = {0.07f, std::max(0.0f, 0.4f - k)};
    rect->anchorMax = {0.97f, std::min(1.0f, 0.6f + k)};
  } else {
    rect->anchorMin = {0.07f, 0.5f - k};
    rect->anchorMax = {0.97f, 0.5f + k};
  }
}

std::vector<TerrainInfoEntity*> TerrainInfoSubView::Rows() const {
  std::vector<TerrainInfoEntity*> rows;
  engine::SceneObject* root = _ListRoot.Get();
  if (!root) return rows;
  for (const auto& child : root->Children())
    if (auto* row = child->GetComponent<TerrainInfoEntity>()) rows.push_back(row);
  return rows;
}

// Can be called again for another hex: the rows are refilled in place, so what an earlier call
// showed is overwritten or hidden.
void TerrainInfoSubView::Set(int hexNumber) {
  hex = hexNumber;
  if (UITextLabel* title = _Title.Get())
    title->text = hex < 1 ? L::Str("Legend") : L::Str("Hex") + " " + std::to_string(hex);
  WeatherType weather = GetWeather();
  std::vector<TerrainType> terrains = GetTerrainTypes();
  std::vector<HexSideType> hexsides = GetHexSideTypes();
  int weatherRows = weather != WeatherType::Clear ? 1 : 0;
  int n = weatherRows + int(terrains.size()) + int(hexsides.size());
  if (engine::SceneObject* root = _ListRoot.Get()) {
    std::vector<TerrainInfoEntity*> rows = Rows();
    // With 7 rows present and 4 needed, the last 3 are hidden; with 7 present and 9 needed, 2 are
    // added.
    int count = std::max(n, int(rows.size()));
    for (int i = 0; i < count; ++i) {
      TerrainInfoEntity* row = i < int(rows.size()) ? rows[i] : nullptr;
      if (!row) {
        // The prefab pool is asked first, and a row is built by hand when it gives none.
        row = PM::Get<TerrainInfoEntity>(root);
        if (!row) row = TerrainInfoEntity::Build(root);
      }
      if (i >= n) {
        row->Object()->SetActive(false);
        continue;
      }
      // Switched on before it is filled, as a reused row may have been hidden by an earlier,
      // longer legend.
      row->Object()->SetActive(true);
      // The index runs through weather, terrains and hex sides in turn. In winter with 2 terrains
      // and 3 hex sides, row 0 is the weather, rows 1 and 2 are terrains 0 and 1, and rows 3 to 5
      // are hex sides 0 to 2.
      if (i < weatherRows)
        row->Set(weather);
      else if (i < weatherRows + int(terrains.size()))
        row->Set(terrains[i - weatherRows]);
      else
        row->Set(hexsides[i - weatherRows - int(terrains.size())]);
    }
  }
  // After the rows exist, so that new ones are fitted to the columns too.
  AdjustAnchors(n);
  bool mobile = ScreenUtil::IsMobile();
  // Both buttons close the legend; the device decides which of them is seen.
  if (UIButton* pc = closeButtonPC.Get()) pc->Object()->SetActive(!mobile);
  if (UIButton* phone = closeButtonMobile.Get()) phone->Object()->SetActive(mobile);
}

void TerrainInfoSubView::OnDestroy() {
  _ListRoot = {};
  _Title = nullptr;
  closeButtonPC = nullptr;
  closeButtonMobile = nullptr;
  SubWindowViewController::OnDestroy();
}

TerrainInfoSubView* TerrainInfoSubView::Build(engine::SceneObject* parent) {
  auto legend = engine::SceneObject::Create("TerrainInfoSubView", parent);
  legend->AddComponent<RectTransform>();
  auto* panel = legend->AddComponent<UIPanel>();
  panel->modal = true;
  panel->centred = true;
  panel->background = {0.93f, 0.89f, 0.79f, 0.98f};
  auto* band = engine::SceneObject::Create("TitleBg", legend.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 46;
  auto* title = engine::SceneObject::Create("Title", band->Object())->AddComponent<UITextLabel>();
  title->alignment = UITextAlignment::Centre;
  title->bold = true;
  title->fontSize = 24;
  title->margin = 10;
  auto list = engine::SceneObject::Create("List", legend.get());
  auto* grid = list->AddComponent<UIGridLayout>();
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  // A starting size: the width is replaced when FitColumns runs, while the height of 62 stays.
  grid->cellSize = {370, 62};
  grid->spacing = {12, 6};
  auto buttons = engine::SceneObject::Create("Buttons", legend.get());
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  // Attached before the loop, because the buttons bind their clicks to it.
  auto* controller = legend->AddComponent<TerrainInfoSubView>();
  for (const char* name : {"ClosePC", "CloseMobile"}) {
    auto close = engine::SceneObject::Create(name, buttons.get());
    auto* button = close->AddComponent<UIButton>();
    button->preferredSize = {220, 50};
    close->AddComponent<UILocalizedText>()->key = "Close";
    BindClick(button, controller, &TerrainInfoSubView::CloseLegend);
    (std::string(name) == "ClosePC" ? controller->closeButtonPC : controller->closeButtonMobile) = button;
  }
  controller->_ListRoot = list->GetHandle();
  controller->_Title = title;
  legend->SetActive(false);
  return controller;
}
