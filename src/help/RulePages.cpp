// Rule pages: the page component, the builders of the kinds of page and the example game.
#include "help/RulePages.h"

#include <imgui.h>

#include <algorithm>
#include <exception>
#include <map>
#include <regex>
#include <set>

#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "help/RuleExamplePages.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PrefabManager.h"
#include "map/HexConnection.h"
#include "map/HexTerrain.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "scenarios/DiplomacyRules.h"
#include "screens/diplomacy/DiplomacyDialogs.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RuleTables.h"
#include "widgets/ScreenUtil.h"

namespace {

// Shared by the labels that Label creates and by the text colour that RuleTableElement::Paint
// pushes, so a change here recolours headings, body text and drawn tables together.
const Color kInk{0.20f, 0.13f, 0.07f, 1};

// The fields have different lifetimes: attempted is cleared at each showing, while failureLogged,
// attempts and starter last until ForTests::Reset.
struct ExampleGameState {
  bool attempted = false;
  bool failureLogged = false;
  int attempts = 0;
  std::function<void()> starter;
};

// The state is created at the first call and then stays at one address. Reset assigns over it in
// place, so a reference taken earlier still points to the current state.
ExampleGameState& ExampleGame() {
  static ExampleGameState state;
  return state;
}

bool InAGame() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  return runtime->gameBegan() && !runtime->gameEnded();
}

UITextLabel* Label(engine::SceneObject* parent, const char* name, int size, bool bold) {
  auto* label = engine::SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  label->color = kInk;
  return label;
}

// The page object: heading and text under the page area, the kind's own content added by the builder.
template <class P>
P* NewPage(engine::SceneObject* pageView, SceneType kind) {
  auto object = engine::SceneObject::Create(std::string(EnumName(kind)), pageView);
  auto* page = object->AddComponent<P>();
  // The kind must be set before ComeAlive runs, because RefreshText derives both localisation keys
  // from it.
  page->kind = kind;
  page->_Title = Label(object.get(), "Title", 30, true);
  auto* text = Label(object.get(), "Text", 20, false);
  text->margin = 4;
  object->AddComponent<GoToHexLinkHandler>();
  text->Object()->AddComponent<GoToHexLinkHandler>();
  page->_Text = text;
  return page;
}

RulePage* TextPage(engine::SceneObject* pageView, SceneType kind) { return NewPage<RulePage>(pageView, kind); }

// The draw function is a template argument rather than a captured value, so each table gets an
// ordinary function that fits the plain function pointers of SpecialBuilders.
template <void (*Draw)(float)>
RulePage* DrawnTablePage(engine::SceneObject* pageView, SceneType kind) {
  RulePage* page = NewPage<RulePage>(pageView, kind);
  auto* table = engine::SceneObject::Create("Table", page->Object())->AddComponent<RuleTableElement>();
  table->draw = Draw;
  return page;
}

RulePage* TerrainPage(engine::SceneObject* pageView, SceneType kind) {
  auto* page = NewPage<TableTerrainEffectsRulePage>(pageView, kind);
  auto list = engine::SceneObject::Create("_ListRoot", page->Object());
  auto* grid = list->AddComponent<UIGridLayout>();
  // This is only the starting width. Fill sets the width again at each showing, to 620 on a narrow
  // screen or back to templateCellWidth otherwise.
  grid->cellSize = {page->templateCellWidth, 54};
  grid->spacing = {14, 4};
  // As many columns as the page's width holds: two on a wide screen, one with a narrow screen's wider cells.
  grid->constraint = UIGridLayout::Constraint::Flexible;
  page->_ListRoot = list->GetHandle();
  page->_GridLayout = grid;
  return page;
}

RulePage* SizeTablePage(engine::SceneObject* pageView, SceneType kind) {
  auto* page = NewPage<ExpForceUnitsRulePage>(pageView, kind);
  // The creation order matters: FillTable picks a row by its position among the page's children,
  // so row 0 must be the one for "7+", row 1 for "3-6" and row 2 for "2-".
  for (int index = 0; index < 3; ++index) {
    auto row = engine::SceneObject::Create("Size" + std::to_string(index), page->Object());
    row->AddComponent<UIHorizontalLayout>()->spacing = 16;
    auto* size = row->AddComponent<ExpForceSizeEntity>();
    size->_Text = Label(row.get(), "Text", 24, true);
    size->_Text->preferredSize = {110, 0};
    size->_Text->wrap = false;
    auto units = engine::SceneObject::Create("Units", row.get());
    auto* cells = units->AddComponent<UIGridLayout>();
    cells->cellSize = {72, 72};
    cells->constraint = UIGridLayout::Constraint::FixedColumnCount;
    // Units wrap after ten cells, so a force of 23 would take three lines of 10, 10 and 3.
    cells->constraintCount = 10;
    size->_Units = units->GetHandle();
  }
  return page;
}

// A page of example counters: its text, the legend of types on the two description pages, and the counters of
// its template below.
RulePage* ExamplePage(engine::SceneObject* pageView, SceneType kind) {
  auto* page = NewPage<RuleExamplePage>(pageView, kind);
  // May be null for a kind without examples. The page then keeps its heading, text and possible
  // legend but gets no counters.
  const ExamplePageDefinition* definition = RuleExamplePages::Of(kind);
  // The legend is created before the counters are added, so it comes ahead of them among the
  // page's children.
  if (kind == SceneType::RuleLandUnitsDescriptionPage || kind == SceneType::RuleNavalUnitsDescriptionPage) {
    UITextLabel* legend = Label(page->Object(), "textType", 20, false);
    legend->margin = 4;
    legend->wrap = false;
    page->textType = legend;
  }
  if (definition) {
    page->builder = definition->builder;
    RuleExamplePages::AddCounters(*page, definition->slots);
  }
  return page;
}

using KindBuilder = RulePage* (*)(engine::SceneObject*, SceneType);

// The kinds whose page adds more than its text.
const std::map<SceneType, KindBuilder>& SpecialBuilders() {
  using S = SceneType;
  static const std::map<SceneType, KindBuilder> builders{
      {S::TableTerrainEffectsRulePage, &TerrainPage},
      {S::ExpForceUnitsRulePage, &SizeTablePage},
      {S::TableLandCombatRulePage, &DrawnTablePage<&DrawLandCombatTable>},
      {S::TableCombatLossRulePage, &DrawnTablePage<&DrawCombatLossTable>},
      {S::TableAttritionRulePage, &DrawnTablePage<&DrawAttritionTable>},
      {S::TableForcedMarchingRulePage, &DrawnTablePage<&DrawForcedMarchingTable>},
      {S::TableNavalCombatRulePage, &DrawnTablePage<&DrawNavalCombatTable>},
      {S::TableNavalDamageRulePage, &DrawnTablePage<&DrawNavalDamageTable>},
      {S::TableNavalCombatTransportRulePage, &DrawnTablePage<&DrawNavalTransportTable>},
      {S::TableNavalAttritionRulePage, &DrawnTablePage<&DrawNavalAttritionTable>},
  };
  return builders;
}

// One builder for every kind that some chapter lists; the kinds no chapter lists have none.
const std::map<SceneType, RulePages::Builder>& Builders() {
  // The map is filled once, at the first lookup, and never changed afterwards. BuilderOf relies on
  // that when it hands out pointers to the stored builders.
  static const std::map<SceneType, RulePages::Builder> builders = [] {
    std::map<SceneType, RulePages::Builder> all;
    // The bounds are chapter values cast to RuleType. A chapter numbered above 40 would not be
    // walked, and its pages without examples would fall to the heading-only path of Build unless
    // the bound is raised.
    for (int value = 1; value <= 40; ++value) {
      auto chapter = Rule::BuildRule(RuleType(value));
      for (SceneType kind : chapter->scenes) {
        auto special = SpecialBuilders().find(kind);
        KindBuilder build = special != SpecialBuilders().end() ? special->second : &TextPage;
        // Examples win over the special builders: a kind found in both gets ExamplePage, so this
        // check has to come after the map lookup.
        if (RuleExamplePages::Of(kind)) build = &ExamplePage;
        // Where several chapters list the same kind, emplace keeps the first entry. Nothing is
        // lost, since the choice of builder depends on the kind alone. Both captures are by value
        // because they are locals of the loop.
        all.emplace(kind, [build, kind](engine::SceneObject* pageView) { return build(pageView, kind); });
      }
    }
    // An example page that no chapter lists yet is still built with its counters.
    for (const ExamplePageDefinition& example : RuleExamplePages::All()) {
      SceneType kind = example.kind;
      // Has no effect for a kind the chapters already registered, so this pass only fills gaps.
      all.emplace(kind, [kind](engine::SceneObject* pageView) { return ExamplePage(pageView, kind); });
    }
    return all;
  }();
  return builders;
}

}  // namespace

// --- The example game -----------------------------------------------------------------------------

void RuleExampleGame::NewShowing() { ExampleGame().attempted = false; }

// Cheap to call repeatedly: it returns at once when a scenario is loaded or this showing has
// already had its attempt.
void RuleExampleGame::Ensure() {
  ExampleGameState& state = ExampleGame();
  if (GD::scenario() || state.attempted) return;
  // Set before the start, so an attempt that throws still counts, and a call to Ensure made during
  // the start returns instead of starting a second game.
  state.attempted = true;
  ++state.attempts;
  try {
    if (state.starter)
      state.starter();
    else
      GD::NewGame(Scenario::BuildScenario(ScenarioTitle::Help));
  } catch (const std::exception& e) {
    // A standard exception ends here and the page is still built, without a game. Exceptions not
    // derived from std::exception pass on to the caller.
    LogUtil::LogException(e);
  }
  // Success is judged by the scenario being present, not by the lack of an exception, so a starter
  // that returns without loading anything also counts as a failure.
  if (GD::scenario() || state.failureLogged) return;
  // NewShowing leaves this flag alone. If the start throws in two showings, the exception is
  // logged twice but the warning below only once.
  state.failureLogged = true;
  LogUtil::LogMessage("Rulebook: the example game could not be started; the pages show no examples",
                      engine::LogType::Warning);
}

void RuleExampleGame::ForTests::SetStarter(std::function<void()> starter) {
  ExampleGame().starter = std::move(starter);
}
int RuleExampleGame::ForTests::Attempts() { return ExampleGame().attempts; }
// Drops the replacement starter along with the counters, so a test has to call SetStarter after
// Reset, not before.
void RuleExampleGame::ForTests::Reset() { ExampleGame() = ExampleGameState(); }

// --- Pages ----------------------------------------------------------------------------------------

void RulePage::InitScenario() { RuleExampleGame::Ensure(); }

// The example context is a local that lasts for the whole call, so the game start, the forces and
// the text all run under it. The scenario comes before InitForces because that step may read game
// data.
void RulePage::ComeAlive() {
  RuleExampleContext example(UD::shared()->openRule.get());
  InitScenario();
  // InitForces itself has to set hasBeenInitialized. An override that does not would run again at
  // the next ComeAlive.
  if (!hasBeenInitialized) InitForces();
  RefreshText();
}

void RulePage::OnEnable() { RefreshText(); }

// Also releases the example context, in case the page is destroyed between Paint and EndPaint.
void RulePage::OnDestroy() {
  _Title = nullptr;
  _Text = nullptr;
  example_.reset();
}

// Either label may be missing: Build clears _Text for a kind without builder, and OnDestroy clears
// both.
void RulePage::RefreshText() {
  if (UITextLabel* title = _Title.Get()) title->text = L::Str(RulePages::TitleKey(kind));
  if (UITextLabel* text = _Text.Get()) text->text = PageText(L::Str(RulePages::TextKey(kind)), InAGame());
}

std::string RulePage::PageText(const std::string& markup, bool inAGame) {
  static const std::regex links(R"(<link="[^"]*">|</link>)");
  // Only the opening and closing link tags are cut. The linked words and any other markup around
  // them stay.
  if (!inAGame) return std::regex_replace(markup, links, "");
  // The toolkit's pale link blue is lost on the page's parchment: links take a dark red ink.
  static const std::regex opening(R"((<link="[^"]*">))");
  static const std::regex closing("</link>");
  // The colour opens just after the link opens and closes just before the link closes, so the two
  // tags stay properly nested.
  return std::regex_replace(std::regex_replace(markup, opening, "$1<color=#8B2E10>"), closing, "</color></link>");
}

// Opens the context that EndPaint closes, so it spans whatever is drawn between the two calls. If
// one is still held, emplace destroys it before building the new one.
void RulePage::Paint(UIPaintContext&) { example_.emplace(UD::shared()->openRule.get()); }

void RulePage::EndPaint(UIPaintContext&) { example_.reset(); }

void RuleTableElement::Paint(UIPaintContext&) {
  if (!draw) return;
  // A preferred width of zero or less means the table takes all the width left in the current
  // ImGui region.
  float width = preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x;
  // The tables stand on the page's parchment: dark ink, and rows a shade darker than the page.
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(kInk.r, kInk.g, kInk.b, 1));
  ImGui::PushStyleColor(ImGuiCol_TableHeaderBg, ImVec4(0.80f, 0.70f, 0.52f, 1));
  ImGui::PushStyleColor(ImGuiCol_TableRowBg, ImVec4(0.90f, 0.85f, 0.72f, 1));
  ImGui::PushStyleColor(ImGuiCol_TableRowBgAlt, ImVec4(0.86f, 0.80f, 0.66f, 1));
  ImGui::PushStyleColor(ImGuiCol_TableBorderStrong, ImVec4(0.45f, 0.32f, 0.18f, 1));
  ImGui::PushStyleColor(ImGuiCol_TableBorderLight, ImVec4(0.60f, 0.48f, 0.32f, 1));
  draw(width);
  // The count must equal the six pushes above. ImGui's colour stack is shared, so a mismatch would
  // upset whatever is drawn afterwards.
  ImGui::PopStyleColor(6);
}

// --- The terrain effects table --------------------------------------------------------------------

std::vector<TerrainType> TableTerrainEffectsRulePage::GetTerrainTypes() const {
  return HexTerrain::AllTerrainsWithLegend();
}

std::vector<HexSideType> TableTerrainEffectsRulePage::GetHexSideTypes() const {
  return HexConnection::AllHexsidesWithLegend();
}

void TableTerrainEffectsRulePage::OnEnable() {
  RulePage::OnEnable();
  Fill();
}

// Lists terrains first and hex sides after them, reusing existing rows. With 12 terrains, 5 hex
// sides and 20 rows already present, rows 0 to 11 show terrains, row 12 shows hex side 0 (12 -
// 12), row 16 the last one, and rows 17 to 19 are hidden.
void TableTerrainEffectsRulePage::Fill() {
  engine::SceneObject* root = _ListRoot.Get();
  if (!root) return;
  std::vector<TerrainType> terrains = GetTerrainTypes();
  std::vector<HexSideType> hexsides = GetHexSideTypes();
  int rows = int(terrains.size() + hexsides.size());
  // Fixed before the loop, since new rows raise the child count. Taking the larger number lets the
  // loop also reach leftover rows that must be hidden.
  int count = std::max(rows, int(root->ChildCount()));
  UIGridLayout* grid = _GridLayout.Get();
  if (!grid) grid = root->GetComponent<UIGridLayout>();
  if (grid) grid->cellSize.x = ScreenUtil::IsNarrowScreen() ? kNarrowCellWidth : templateCellWidth;
  for (int i = 0; i < count; ++i) {
    TerrainInfoEntity* row = nullptr;
    if (i < int(root->ChildCount())) {
      row = root->Child(std::size_t(i))->GetComponent<TerrainInfoEntity>();
      if (!row) continue;
    } else {
      row = PM::Get<TerrainInfoEntity>(root);
      // Falls back to a row built in code when the prefab manager supplies none.
      if (!row) row = TerrainInfoEntity::Build(root);
    }
    if (i >= rows) {
      row->Object()->SetActive(false);
      continue;
    }
    if (i < int(terrains.size()))
      row->Set(terrains[std::size_t(i)]);
    else
      row->Set(hexsides[std::size_t(i) - terrains.size()]);
    if (grid) row->FitWidth(grid->cellSize.x);
    // Needed for reused rows, which an earlier and shorter fill may have hidden.
    row->Object()->SetActive(true);
  }
}

// --- The expeditionary-force size table -----------------------------------------------------------

std::vector<ExpForceSizeEntity*> ExpForceUnitsRulePage::Rows() const {
  return engine::SceneObjectExtensions::GetComponentsInChildren<ExpForceSizeEntity>(Object());
}

void ExpForceUnitsRulePage::InitForces() {
  for (int index = 0; index < 3; ++index) FillTable(index);
  // This override replaces the base version, so it has to set the flag itself.
  hasBeenInitialized = true;
}

void ExpForceUnitsRulePage::FillTable(int index) {
  std::vector<ExpForceSizeEntity*> rows = Rows();
  // With only two rows on the page, index 2 fails the test (2 < 3) and nothing is filled.
  if (index < 0 || int(rows.size()) < index + 1) return;
  static const char* kBands[3] = {"7+", "3-6", "2-"};
  ExpForceSizeEntity* row = rows[std::size_t(index)];
  row->Object()->SetActive(true);
  // The same index selects the label and the units, so kBands must keep the order that
  // ExpedtionaryForceUnits uses for its first argument.
  row->Set(kBands[index], DiplomacyRules::ExpedtionaryForceUnits(index, nationType));
}

// --- The builders ---------------------------------------------------------------------------------

const RulePages::Builder* RulePages::BuilderOf(SceneType kind) {
  auto found = Builders().find(kind);
  return found == Builders().end() ? nullptr : &found->second;
}

// Returns null only when there is no page area. With or without a builder, the page goes through
// ComeAlive before it is returned, so builders must not call it themselves.
RulePage* RulePages::Build(SceneType kind, engine::SceneObject* pageView) {
  if (!pageView) return nullptr;
  RulePage* page = nullptr;
  if (const Builder* builder = BuilderOf(kind)) {
    page = (*builder)(pageView);
  } else {
    static std::set<SceneType> logged;
    // The insertion succeeds only the first time a kind is seen, which limits the warning to one
    // per kind for the whole run.
    if (logged.insert(kind).second)
      LogUtil::LogMessage("Rulebook: no page for " + std::string(EnumName(kind)) + "; its heading stands alone",
                          engine::LogType::Warning);
    page = NewPage<RulePage>(pageView, kind);
    // NewPage always adds a text label. It is removed and its reference cleared before ComeAlive,
    // so that RefreshText fills the heading alone.
    if (UITextLabel* text = page->_Text.Get()) text->Object()->Destroy();
    page->_Text = nullptr;
  }
  page->ComeAlive();
  return page;
}

std::string RulePages::TitleKey(SceneType kind) { return std::string(EnumName(kind)) + "_Title"; }
std::string RulePages::TextKey(SceneType kind) { return std::string(EnumName(kind)) + "_Text"; }
