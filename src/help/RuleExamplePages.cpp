// The example pages: finding their counters, handing the examples to them, and the two type legends. What each
// page builds is in RuleExampleTables.cpp.
#include "help/RuleExamplePages.h"

#include <imgui.h>

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

namespace {

// A line of counters, set in by the page text's margin so that counters and words share one left edge.
class ExampleCounterLine : public UIHorizontalLayout {
 public:
  // Moves the cursor before the base class paints, so the whole line shifts by kIndent and the
  // spacing between its counters is untouched.
  void Paint(UIPaintContext& context) override {
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + kIndent);
    UIHorizontalLayout::Paint(context);
  }
  static constexpr float kIndent = 4;
};

template <class View>
std::vector<View*> Found(const RuleExamplePage& page) {
  return engine::SceneObjectExtensions::GetComponentsInChildren<View>(page.Object());
}

// The counters of the piles' top units are the piles' own parts, not counters of the page.
template <class View>
std::vector<View*> OwnCounters(const RuleExamplePage& page) {
  // Without this filter the counter inside a pile would take an example meant for the page's next
  // counter, and the later ones would all slip by one. Only the direct parent is looked at; a
  // counter with no parent is kept.
  std::vector<View*> found = Found<View>(page);
  std::erase_if(found, [](View* view) {
    engine::SceneObject* parent = view->Object()->Parent();
    return parent &&
           (parent->GetComponent<MapPieceUILandUnitGroup>() || parent->GetComponent<MapPieceUINavalUnitGroup>());
  });
  return found;
}

// Hands the entity to the next unused counter and moves the index on. A null entity uses up no
// counter, and an example beyond the last counter is not shown: with three counters, a call at
// index 3 returns null and changes nothing.
template <class View, class Entity>
View* Give(std::vector<View*>& views, std::size_t& next, const std::shared_ptr<Entity>& entity) {
  if (!entity || next >= views.size()) return nullptr;
  View* view = views[next++];
  view->Set(entity);
  view->SetSize(RuleExamplePages::kCounterSide);
  return view;
}

// Returns null if no counter can be made from the template. The side is given twice: preferredSize
// is set on the added UICounterFace, SetSize acts on the counter itself.
template <class View>
View* NewCounter(engine::SceneObject* line) {
  View* view = PM::Get<View>(line);
  if (!view) return nullptr;
  view->Object()->template AddComponent<UICounterFace>()->preferredSize = {RuleExamplePages::kCounterSide,
                                                                           RuleExamplePages::kCounterSide};
  view->SetSize(RuleExamplePages::kCounterSide);
  return view;
}

}  // namespace

// --- Handing examples to counters -----------------------------------------------------------------

void ExampleCounters::Force(const std::shared_ptr<LandForce>& force) {
  // The page holds a shared pointer to the example, so it outlives the builder that made it. It is
  // stored even when no counter is left to show it.
  page_.examples.push_back(force);
  // Next gives a reference to the running index of this kind, which Give advances. Each kind
  // counts apart, so builders may mix forces and ships freely, but within a kind the order of
  // calls decides which counter gets which example.
  Give(page_.landForces, Next(ExampleCounterKind::Force), force);
}

void ExampleCounters::Fleet(const std::shared_ptr<NavalForce>& fleet) {
  page_.examples.push_back(fleet);
  Give(page_.navalForces, Next(ExampleCounterKind::NavalForce), fleet);
}

void ExampleCounters::Unit(const std::shared_ptr<LandUnit>& unit) {
  page_.examples.push_back(unit);
  Give(page_.landUnits, Next(ExampleCounterKind::LandUnit), unit);
}

void ExampleCounters::Stack(const std::shared_ptr<LandUnitGroup>& stack) {
  // A pile copies the units of the stack into a group of its own, which keeps them alive.
  Give(page_.units, Next(ExampleCounterKind::LandUnitGroup), stack);
}

void ExampleCounters::Ship(const std::shared_ptr<NavalUnit>& ship) {
  page_.examples.push_back(ship);
  Give(page_.navalUnits, Next(ExampleCounterKind::NavalUnit), ship);
}

void ExampleCounters::ShipStack(const std::shared_ptr<NavalUnitGroup>& stack) {
  // As with Stack, the group is not added to the page's examples.
  Give(page_.navalUnitGroups, Next(ExampleCounterKind::NavalUnitGroup), stack);
}

// --- The page -------------------------------------------------------------------------------------

void RuleExamplePage::InitForces() {
  // Building a unit or a force asks the game for its nations and its map's off-map hex: without a game the
  // page stays unbuilt, and shows its text alone.
  if (!GD::scenario()) return;
  // The lists must be filled before the builder runs, because Give picks counters from them by
  // index. Counters added to the page later would not be found.
  landForces = OwnCounters<MapPieceUIForce>(*this);
  navalForces = OwnCounters<MapPieceUINavalForce>(*this);
  landUnits = OwnCounters<MapPieceUILandUnit>(*this);
  units = OwnCounters<MapPieceUILandUnitGroup>(*this);
  navalUnits = OwnCounters<MapPieceUINavalUnit>(*this);
  navalUnitGroups = OwnCounters<MapPieceUINavalUnitGroup>(*this);
  // A page without this label skips the legend and still gets its counters filled.
  if (UITextLabel* legend = textType.Get()) {
    if (kind == SceneType::RuleLandUnitsDescriptionPage) legend->text = RuleExamplePages::UnitTypesLegend();
    if (kind == SceneType::RuleNavalUnitsDescriptionPage) legend->text = RuleExamplePages::ShipTypesLegend();
  }
  if (builder) {
    ExampleCounters counters(*this);
    builder(counters);
  }
  // Set last, and not reached by the early return above, so a page first shown without a game is
  // tried again by OnEnable.
  hasBeenInitialized = true;
}

void RuleExamplePage::OnEnable() {
  RulePage::OnEnable();
  // Builds at the first showing that finds a game; later showings keep the examples already made.
  // A page with no builder is not initialised from here.
  if (builder && !hasBeenInitialized && GD::scenario()) InitForces();
}

void RuleExamplePage::OnDestroy() {
  // The lists hold plain pointers to counters, so they are emptied before the base class is
  // destroyed. The examples are released after the lists of counters that show them.
  landForces.clear();
  navalForces.clear();
  landUnits.clear();
  units.clear();
  navalUnits.clear();
  navalUnitGroups.clear();
  examples.clear();
  textType = nullptr;
  RulePage::OnDestroy();
}

// --- Templates and legends ------------------------------------------------------------------------

const ExamplePageDefinition* RuleExamplePages::Of(SceneType kind) {
  const auto& all = All();
  auto found =
      std::find_if(all.begin(), all.end(), [kind](const ExamplePageDefinition& page) { return page.kind == kind; });
  // The pointer leads into the table returned by All, so that table has to outlive its users. Null
  // means that the kind has no example page, and callers must test for it.
  return found == all.end() ? nullptr : &*found;
}

void RuleExamplePages::AddCounters(RuleExamplePage& page, const std::vector<ExampleCounterSlot>& slots) {
  // The templates have to be registered before NewCounter asks PM for them.
  CounterTemplates::Register();
  auto area = engine::SceneObject::Create("Counters", page.Object());
  std::vector<engine::SceneObject*> lines;
  for (const ExampleCounterSlot& slot : slots) {
    while (int(lines.size()) <= slot.line) {
      auto line = engine::SceneObject::Create("Line" + std::to_string(lines.size()), area.get());
      line->AddComponent<ExampleCounterLine>()->spacing = 14;
      // The list keeps bare pointers, so the lines rely on their parent object to stay alive.
      lines.push_back(line.get());
    }
    engine::SceneObject* line = lines[std::size_t(std::max(slot.line, 0))];
    // There is no default case: a new kind needs its own case here, a list on the page filled in
    // InitForces, and a method of ExampleCounters.
    switch (slot.kind) {
      case ExampleCounterKind::Force:
        NewCounter<MapPieceUIForce>(line);
        break;
      case ExampleCounterKind::NavalForce:
        NewCounter<MapPieceUINavalForce>(line);
        break;
      case ExampleCounterKind::LandUnit:
        NewCounter<MapPieceUILandUnit>(line);
        break;
      case ExampleCounterKind::LandUnitGroup:
        NewCounter<MapPieceUILandUnitGroup>(line);
        break;
      case ExampleCounterKind::NavalUnit:
        NewCounter<MapPieceUINavalUnit>(line);
        break;
      case ExampleCounterKind::NavalUnitGroup:
        NewCounter<MapPieceUINavalUnitGroup>(line);
        break;
    }
  }
}

std::string RuleExamplePages::UnitTypesLegend() {
  // The prefixes' spacing lines the names up in the page's font.
  static const std::pair<const char*, const char*> kTypes[] = {
      {"I   ", "I"}, {"GI  ", "GI"}, {"L  ", "L"},   {"M  ", "M"},   {"P  ", "P"},
      {"K  ", "K"},  {"C   ", "C"},  {"GC  ", "GC"}, {"CC  ", "CC"}, {"CT  ", "CT"}};
  std::string text = L::Str("LandUnit_Type") + "\n";
  // The second text completes the translation key, while the first is only shown: "GI" looks up
  // LandUnit_Type_GI and prints it after "GI" and two blanks. The blanks must stay out of the key.
  for (const auto& [prefix, type] : kTypes) text += prefix + L::Str(std::string("LandUnit_Type_") + type) + "\n";
  return text;
}

std::string RuleExamplePages::ShipTypesLegend() {
  // Unlike the land legend, this one has no heading line and does not end in a line break.
  return "S    " + L::Str("NavalUnit_Type_S") + "\n" + "T   " + L::Str("NavalUnit_Type_T");
}
