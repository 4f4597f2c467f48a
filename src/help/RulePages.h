// Rule pages: the page component, the builders of every kind of page a chapter lists, the tables the pages draw
// and the example game that the pages need.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "infra/InterfaceRef.h"
#include "map/TerrainType.h"
#include "state/NationType.h"
#include "state/Rule.h"
#include "widgets/UIToolkit.h"

class ExpForceSizeEntity;
class LandUnitGroup;
class UIGridLayout;

// The rulebook's example game: a game of the Help scenario started when the game state holds none.
// One attempt per showing of the rulebook, shared by the section buttons and the pages, so a game that
// cannot start is logged once instead of being retried every frame.
class RuleExampleGame {
 public:
  // A new showing of the rulebook window: the next Ensure may try again.
  static void NewShowing();
  // Starts the Help game unless a scenario is loaded or this showing already tried.
  static void Ensure();

  struct ForTests {
    // Replaces the start of the Help game (null: the real one); the attempts are counted either way.
    static void SetStarter(std::function<void()> starter);
    static int Attempts();
    static void Reset();
  };
};

// One page of a chapter: a heading over its text, and what its kind adds below. A page object is built
// once for its kind and reused each time the kind is shown again.
class RulePage : public UIElement {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  // The page's example segment is seen only while the page is drawn.
  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  // When the game state holds no scenario, starts the rulebook's example game.
  virtual void InitScenario();
  // The creation hook: the example game, then the page's own content once.
  void ComeAlive();
  // Fills the content that needs game data; runs once per page object.
  virtual void InitForces() { hasBeenInitialized = true; }
  // Refreshed at each showing: place names link to the map only while a game is played.
  void RefreshText();

  // The page text with its place links kept in a game, or made plain bold text outside one.
  static std::string PageText(const std::string& markup, bool inAGame);

  SceneType kind = SceneType::MainMenuScene;
  bool hasBeenInitialized = false;
  InterfaceRef<UITextLabel> _Title;
  InterfaceRef<UITextLabel> _Text;

 private:
  std::optional<RuleExampleContext> example_;
};

// The terrain effects table: one legend row per terrain and per hex side with a legend, refilled at each
// showing over the rows already under the list root.
class TableTerrainEffectsRulePage : public RulePage {
 public:
  static constexpr float kNarrowCellWidth = 620;

  void OnEnable() override;
  void Fill();
  std::vector<TerrainType> GetTerrainTypes() const;
  std::vector<HexSideType> GetHexSideTypes() const;

  engine::Handle<engine::SceneObject> _ListRoot;
  InterfaceRef<UIGridLayout> _GridLayout;
  // The template's cell width, which a wide screen keeps.
  float templateCellWidth = 460;
};

// The expeditionary-force size table: one row per result band with the units such a force brings.
class ExpForceUnitsRulePage : public RulePage {
 public:
  void InitForces() override;
  // Fills the row of a band (0: "7+", 1: "3-6", 2: "2-"); nothing when the page has no such row.
  void FillTable(int index);
  std::vector<ExpForceSizeEntity*> Rows() const;

  NationType nationType = NationType::PR;
};

// A page that draws one of the game's tables below its text.
class RuleTableElement : public UIElement {
 public:
  void Paint(UIPaintContext& context) override;
  std::function<void(float width)> draw;
};

// The builders of the pages, one per kind that a chapter lists.
class RulePages {
 public:
  using Builder = std::function<RulePage*(engine::SceneObject* pageView)>;
  // The builder of a kind; null for a kind that no chapter lists and that has no examples.
  static const Builder* BuilderOf(SceneType kind);
  // The page of that kind under the page area, built and brought alive. A kind without builder gives a
  // page with its heading over an empty area, logged once per kind.
  static RulePage* Build(SceneType kind, engine::SceneObject* pageView);
  // The localisation keys of a kind's heading and text.
  static std::string TitleKey(SceneType kind);
  static std::string TextKey(SceneType kind);
};

// The tables of the rules that only the rulebook draws; the land tables are shared with the battle screens.
void DrawForcedMarchingTable(float width);
void DrawNavalCombatTable(float width);
void DrawNavalDamageTable(float width);
void DrawNavalTransportTable(float width);
void DrawNavalAttritionTable(float width);
