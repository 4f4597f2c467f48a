// The alliance window and its dialogs as the object tree draws them: panels, rows built from
// their templates, drawn flags and dice, and a tooltip on every control.
#include "screens/diplomacy/DiplomacyLayout.h"

#include <string>

#include "engine/SceneObjectExtensions.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/diplomacy/DiplomacyDialogs.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

const Color kGold{0.95f, 0.84f, 0.55f, 1};
const Color kPale{0.80f, 0.78f, 0.72f, 1};

// The key is looked up here, while the tree is being built, so the tooltip holds the finished text
// and not the key.
void Tip(SceneObject* object, const std::string& key) { object->AddComponent<UITooltipText>()->text = L::Str(key); }

// A width of 0 leaves the label's preferred size at its default, which suits notes and titles; a
// positive width fixes the column and leaves the height at 0.
UITextLabel* Label(SceneObject* parent, const std::string& name, int size, float width = 0, bool bold = false) {
  auto* label = SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  // A wrapped label keeps its width, so that the rows' columns line up.
  if (width > 0) label->preferredSize = {width, 0};
  return label;
}

// An empty tip means no tooltip component at all. The picture itself is left for the caller or for
// a later refresh to set.
UIImage* Picture(SceneObject* parent, const std::string& name, float width, float height, const std::string& tip) {
  auto object = SceneObject::Create(name, parent);
  auto* image = object->AddComponent<UIImage>();
  image->preferredSize = {width, height};
  if (!tip.empty()) Tip(object.get(), tip);
  return image;
}

// A die starts on face 1 in white, so it has something to draw before a real result is set.
UIDie* Die(SceneObject* parent, const std::string& name, float side, const std::string& tip) {
  auto object = SceneObject::Create(name, parent);
  auto* die = object->AddComponent<UIDie>();
  die->preferredSize = {side, side};
  die->SetFace(1, Color{1, 1, 1, 1});
  if (!tip.empty()) Tip(object.get(), tip);
  return die;
}

// The tip is required here, unlike in Picture and Die. No click is attached: the caller binds one,
// or adds a component or handler of its own to the returned button.
UIButton* Button(SceneObject* parent, const std::string& name, const std::string& captionKey, const std::string& tip,
                 Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->caption = L::Str(captionKey);
  button->fontSize = 16;
  button->preferredSize = size;
  Tip(object.get(), tip);
  return button;
}

// Returns a raw pointer although the local owner ends with the function, so it relies on the
// parent keeping the new child alive. The other helpers here count on the same thing.
SceneObject* Row(SceneObject* parent, const std::string& name, float spacing = 10) {
  auto row = SceneObject::Create(name, parent);
  row->AddComponent<UIHorizontalLayout>()->spacing = spacing;
  return row.get();
}

// A marker: its icon and its text, both explained by the tooltip.
SceneObject* Marker(SceneObject* parent, const std::string& name, const std::string& icon, const std::string& tip,
                    UITextLabel** text, UITextLabel** second = nullptr) {
  // The text label is handed back through the out pointer, which must not be null, while the
  // marker's object is the return value; a caller thus fills two or three fields with one call.
  // The second label is made only when asked for.
  SceneObject* marker = Row(parent, name, 4);
  Picture(marker, "Icon", 26, 26, tip)->picture = icon;
  *text = Label(marker, "Text", 16, 52);
  (*text)->color = kGold;
  Tip(marker, tip);
  if (second) *second = Label(marker, "Date", 16, 80);
  // A marker starts hidden, so a fresh row shows none until its entry switches one on through the
  // stored handle.
  marker->SetActive(false);
  return marker;
}

// Both arguments deduce the same C, so the method must be declared in the receiver's own class: a
// pointer to an inherited method has the base's type and would not compile here.
template <class C>
void Bind(UIButton* button, C* receiver, void (C::*operation)()) {
  BindClick(button, receiver, operation);
}

// Builds the widgets of one country and stores them in the entry, which sits on the row's own
// object and so lives as long as its buttons. No country is known yet: texts, flag and marker
// states are filled in later, and the fixed widths keep the columns aligned between rows.
DiplomacyCountriesEntry* CountryRow(SceneObject* parent) {
  SceneObject* row = Row(parent, "Country", 8);
  auto* entry = row->AddComponent<DiplomacyCountriesEntry>();
  entry->_Flag = Picture(row, "Flag", 48, 32, "Diplomacy_Tooltip_Flag");
  entry->_CountryName = Label(row, "Name", 18, 170, true);
  entry->_Alignment = Label(row, "Alignment", 16, 150);
  entry->_Entry = Marker(row, "Entry", "Icon_Entry", "Diplomacy_Tooltip_Entry", &entry->_EntryText)->GetHandle();
  entry->_TimedNeutrality = Marker(row, "TimedNeutrality", "Icon_Neutrality", "Diplomacy_Tooltip_TimedNeutrality",
                                   &entry->_TimedNeutralityText)
                                ->GetHandle();
  // The one marker with two labels: the count goes through the first out pointer and the date
  // through the second.
  entry->_Conquered = Marker(row, "Conquered", "Icon_Conquered", "Diplomacy_Tooltip_Conquered", &entry->_ConqueredCount,
                             &entry->_ConqueredDate)
                          ->GetHandle();
  entry->_RemainingBuilds =
      Marker(row, "RemainingBuilds", "Icon_Builds", "Diplomacy_Tooltip_RemainingBuilds", &entry->_RemainingBuildsText)
          ->GetHandle();
  entry->_Invaded =
      Marker(row, "Invaded", "Icon_Invaded", "Diplomacy_Tooltip_Invaded", &entry->_InvadedText)->GetHandle();
  // Exile and return show dice where the other markers have a text, so they are put together by
  // hand instead of through Marker. They must keep to its habits: an icon in front, hidden at the
  // start, and a handle stored in the entry.
  SceneObject* exile = Row(row, "NapoExile", 4);
  Picture(exile, "Icon", 26, 26, "Diplomacy_Tooltip_NapoExile")->picture = "Icon_Exile";
  entry->_NapoExileDie = Die(exile, "Die", 26, "Diplomacy_Tooltip_NapoExile");
  exile->SetActive(false);
  entry->_NapoExile = exile->GetHandle();
  SceneObject* back = Row(row, "NapoReturn", 4);
  Picture(back, "Icon", 26, 26, "Diplomacy_Tooltip_NapoReturn")->picture = "Icon_Return";
  entry->_NapoReturnDice[0] = Die(back, "Die1", 26, "Diplomacy_Tooltip_NapoReturn");
  entry->_NapoReturnDice[1] = Die(back, "Die2", 26, "Diplomacy_Tooltip_NapoReturn");
  back->SetActive(false);
  entry->_NapoReturn = back->GetHandle();

  Vector2 size{110, 34};
  entry->_DoW = Button(row, "DoW", "Diplomacy_DoW", "Diplomacy_Tooltip_DoW", size);
  entry->_Align = Button(row, "Align", "Diplomacy_Align", "Diplomacy_Tooltip_Align", size);
  // This die is a child of the button's object and not of the row, so it is hidden together with
  // the button. Its side of 22 stays below the button's height of 34. The expeditionary die is
  // placed the same way.
  entry->_AlignDie = Die(entry->_Align->Object(), "Die", 22, "Diplomacy_Tooltip_AlignDie");
  entry->_ExpForce = Button(row, "ExpForce", "Diplomacy_ExpForce", "Diplomacy_Tooltip_ExpForce", size);
  entry->_ExpForceDie = Die(entry->_ExpForce->Object(), "Die", 22, "Diplomacy_Tooltip_ExpForceDie");
  entry->_Annex = Button(row, "Annex", "Diplomacy_Annex", "Diplomacy_Tooltip_Annex", size);
  entry->_ReleagateToHistory = Button(row, "Relegate", "Diplomacy_Relegate", "Diplomacy_Tooltip_Relegate", {130, 34});
  entry->_Duchy = Button(row, "Duchy", "Diplomacy_Duchy", "Diplomacy_Tooltip_Duchy", size);
  entry->_Kingdom = Button(row, "Kingdom", "Diplomacy_Kingdom", "Diplomacy_Tooltip_Kingdom", size);
  entry->_GreaterKingdom =
      Button(row, "GreaterKingdom", "Diplomacy_GreaterKingdom", "Diplomacy_Tooltip_GreaterKingdom", {150, 34});
  // Each click goes to a method of this row's own entry, so the handlers need no argument to tell
  // which country was meant.
  Bind(entry->_DoW, entry, &DiplomacyCountriesEntry::DoW);
  Bind(entry->_Align, entry, &DiplomacyCountriesEntry::Align);
  Bind(entry->_ExpForce, entry, &DiplomacyCountriesEntry::ExpForce);
  Bind(entry->_Annex, entry, &DiplomacyCountriesEntry::Annex);
  Bind(entry->_ReleagateToHistory, entry, &DiplomacyCountriesEntry::ReleagateToHistory);
  Bind(entry->_Duchy, entry, &DiplomacyCountriesEntry::FormDuchy);
  Bind(entry->_Kingdom, entry, &DiplomacyCountriesEntry::FormKingdom);
  Bind(entry->_GreaterKingdom, entry, &DiplomacyCountriesEntry::FormGreaterKingdom);
  return entry;
}

// A group is a coloured band with a flag and title, and under it an empty list object for its
// countries. The heading is a child of the band, so that it is drawn on the band's ground.
DiplomacyCountryGroupEntity* GroupRow(SceneObject* parent) {
  auto group = SceneObject::Create("Group", parent);
  auto* entity = group->AddComponent<DiplomacyCountryGroupEntity>();
  auto* band = SceneObject::Create("Band", group.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 40;
  SceneObject* heading = Row(band->Object(), "Heading", 10);
  entity->_Flag = Picture(heading, "Flag", 48, 32, "Diplomacy_Tooltip_GroupFlag");
  entity->_Title = Label(heading, "Title", 20, 400, true);
  entity->_Title->color = kGold;
  auto list = SceneObject::Create("Countries", group.get());
  entity->_ListRoot = list->GetHandle();
  // No country row is built here. The group keeps this function and can call it with a root
  // whenever it needs one more row; it captures nothing, so it stays valid after GroupRow has
  // returned.
  entity->_RowTemplate = [](SceneObject* root) { return CountryRow(root); };
  return entity;
}

// The widths 320, 90 and 90 and the spacing of 20 are matched by the row of side flags in the main
// panel. Change them in both places, or the flags no longer stand over their scores.
AllianceViewModifierDataEntry* ScoreRow(SceneObject* parent) {
  SceneObject* row = Row(parent, "Score", 20);
  auto* entry = row->AddComponent<AllianceViewModifierDataEntry>();
  entry->_Label = Label(row, "Label", 20, 320);
  entry->_ScoreFirstSide = Label(row, "First", 22, 90, true);
  entry->_ScoreSecondSide = Label(row, "Second", 22, 90, true);
  Tip(row, "Alliance_Tooltip_Score");
  return entry;
}

// A war is a heading with both flags, title and status, above a grid for the counters of its
// units. The grid's object is kept as the list root, so counters added to it are laid out without
// further work.
ForeignWarEntity* WarRow(SceneObject* parent) {
  auto object = SceneObject::Create("War", parent);
  auto* war = object->AddComponent<ForeignWarEntity>();
  SceneObject* heading = Row(object.get(), "Heading", 10);
  war->_Flag1 = Picture(heading, "Flag1", 48, 32, "Diplomacy_Tooltip_WarFlag");
  war->_Flag2 = Picture(heading, "Flag2", 48, 32, "Diplomacy_Tooltip_WarFlag");
  war->_Title = Label(heading, "Title", 20, 420, true);
  war->_Status = Label(heading, "Status", 18, 300);
  auto counters = SceneObject::Create("Counters", object.get());
  auto* grid = counters->AddComponent<UIGridLayout>();
  // Each cell is 8 larger than a counter, which leaves a gap between neighbours. With 14 columns,
  // the fifteenth counter begins the second line.
  grid->cellSize = {DiplomacyLayout::kCounterSide + 8, DiplomacyLayout::kCounterSide + 8};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 14;
  war->_ListRoot = counters->GetHandle();
  return war;
}

// Button, toggle and command share one object. Its name and its tooltip key are both formed from
// the enum's name, so a new command type also needs an "Alliance_Tooltip_" text; the caption's key
// is passed separately.
AllianceCommand* ModeButton(SceneObject* parent, AllianceViewController* window, AllianceCommandType type,
                            const std::string& key) {
  auto object = SceneObject::Create("Command" + EnumName(type), parent);
  auto* button = object->AddComponent<UIButton>();
  button->caption = L::Str(key);
  button->fontSize = 17;
  button->preferredSize = {150, 38};
  Tip(object.get(), "Alliance_Tooltip_" + EnumName(type));
  auto* toggle = object->AddComponent<Toggle>();
  auto* command = object->AddComponent<AllianceCommand>();
  command->type = type;
  command->window = window;
  // A click always switches the toggle on and never off, so pressing the current mode again does
  // not leave the window without one. The captured pointer is to a component on the button's own
  // object.
  button->onClick.Add([toggle] { toggle->SetIsOn(true); });
  return command;
}

// The panel's object starts inactive, so all panels can be built side by side under the window
// without showing at once. The caller names the panel type, as nothing in the arguments gives it.
template <class Panel>
Panel* PanelObject(SceneObject* parent, const std::string& name) {
  auto object = SceneObject::Create(name, parent);
  auto* panel = object->AddComponent<Panel>();
  object->SetActive(false);
  return panel;
}

}  // namespace

// Builds the whole window once, hidden, and wires its parts into the controller's fields. Lists
// stay empty: their panels receive a root and a function that makes a row. The order of creation
// is the order of the children under the window, from the banner's room down to the legend.
AllianceViewController* AllianceViewController::Build(SceneObject* windows) {
  auto object = SceneObject::Create("Alliance", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = AllianceViewController::kGround;
  auto* window = object->AddComponent<AllianceViewController>();
  // Room above for the step banner, which stays over the windows: the band starts below it.
  auto* room = SceneObject::Create("BannerRoom", object.get())->AddComponent<UIBackground>();
  // Fully transparent: this object takes up 50 of height and draws nothing.
  room->color = {0, 0, 0, 0};
  room->height = 50;
  auto* band = SceneObject::Create("TitleBand", object.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 56;
  SceneObject* titles = Row(band->Object(), "Titles", 30);
  window->_Title = Label(titles, "Title", 30, 260, true);
  window->_Title->color = kGold;
  window->_SubTitle = Label(titles, "SubTitle", 24, 500);

  // The alliance die stands above every panel: it refreshes itself whenever it is shown.
  SceneObject* drm = Row(object.get(), "DRM", 12);
  auto* die = drm->AddComponent<AllianceDRMPanel>();
  window->_DRMPanel = die;
  die->_Die = Die(drm, "Die", 44, "Alliance_Tooltip_Die");
  die->_DRM = Label(drm, "Modifier", 30, 70, true);
  Tip(die->_DRM->Object(), "Alliance_Tooltip_DRM");
  // The icon has the same 44 by 44 as the die beside it, so the row keeps its height whichever of
  // the two is shown.
  auto noRoll = SceneObject::Create("NoRoll", drm);
  auto* noRollImage = noRoll->AddComponent<UIImage>();
  noRollImage->picture = "Icon_NoRoll";
  noRollImage->preferredSize = {44, 44};
  Tip(noRoll.get(), "Alliance_Tooltip_NoRoll");
  die->_NoRoll = noRoll->GetHandle();
  die->_Warning = Label(drm, "Warning", 18, 900);
  die->_Warning->color = kPale;
  Tip(die->_Warning->Object(), "Alliance_Tooltip_Warning");

  SceneObject* commands = Row(object.get(), "Commands", 8);
  // Seven commands serve six panels, because the zero and seven effects share one. Every button is
  // given the window, through which its command can reach the panels stored further down.
  window->_MainCommand = ModeButton(commands, window, AllianceCommandType::Main, "Alliance_Main");
  window->_InfoCommand = ModeButton(commands, window, AllianceCommandType::Info, "Modfifiers");
  window->_EffectsCommand0 = ModeButton(commands, window, AllianceCommandType::EffectsZero, "Alliance_Zero");
  window->_EffectsCommand7 = ModeButton(commands, window, AllianceCommandType::EffectsSeven, "Alliance_Seven");
  window->_CountriesCommand = ModeButton(commands, window, AllianceCommandType::Countries, "Diplomacy_Countries");
  window->_ForeignWarsCommand = ModeButton(commands, window, AllianceCommandType::ForeignWars, "ForeignWars");
  window->_CountriesLegendCommand = ModeButton(commands, window, AllianceCommandType::Legend, "Legend");

  auto* main = PanelObject<AllianceViewMainPanel>(object.get(), "MainPanel");
  SceneObject* flags = Row(main->Object(), "Flags", 20);
  // An empty label as wide as the score rows' label column. With the spacing of 20 the first flag
  // begins at 320 + 20 = 340 and the second at 340 + 90 + 20 = 450, just where ScoreRow puts its
  // two score columns.
  Label(flags, "Gap", 20, 320);
  main->_Flags[0] = Picture(flags, "FirstSide", 90, 56, "Alliance_Tooltip_FirstSide");
  main->_Flags[1] = Picture(flags, "SecondSide", 90, 56, "Alliance_Tooltip_SecondSide");
  main->_ListRoot = SceneObject::Create("Rows", main->Object())->GetHandle();
  main->_Template = [](SceneObject* root) { return ScoreRow(root); };
  window->_MainPanel = main;

  auto* info = PanelObject<AllianceInfoPanel>(object.get(), "InfoPanel");
  info->_Notes = Label(info->Object(), "Notes", 19);
  window->_InfoPanel = info;
  // One panel and one notes label for both effects commands; which text it holds has to be set
  // when a command is chosen.
  auto* effects = PanelObject<AllianceEffectsPanel>(object.get(), "EffectsPanel");
  effects->_Notes = Label(effects->Object(), "Notes", 19);
  window->_EffectsPanel = effects;

  auto* countries = PanelObject<DiplomacyViewCountriesPanel>(object.get(), "CountriesPanel");
  countries->_ListRoot = SceneObject::Create("Groups", countries->Object())->GetHandle();
  // Templates nest here: the panel makes groups with GroupRow, and each group in turn makes its
  // countries with CountryRow.
  countries->_Template = [](SceneObject* root) { return GroupRow(root); };
  window->_CountriesPanel = countries;

  auto* wars = PanelObject<DiplomacyViewForeignWarPanel>(object.get(), "ForeignWarsPanel");
  wars->_ListRoot = SceneObject::Create("Wars", wars->Object())->GetHandle();
  wars->_Template = [](SceneObject* root) { return WarRow(root); };
  window->_ForeignWarsPanel = wars;

  auto* legend = PanelObject<DiplomacyViewCountriesLegendPanel>(object.get(), "LegendPanel");
  struct Line {
    const char* icon;
    const char* key;
  };
  // The legend is fixed, so it is filled here and needs no refresh. Each key serves as object
  // name, tooltip and visible text, and it is the same key the markers in CountryRow use, so both
  // explain a marker in the same words. A new or renamed marker icon must be changed in both
  // places.
  for (const Line& line :
       {Line{"Icon_Entry", "Diplomacy_Tooltip_Entry"}, Line{"Icon_Neutrality", "Diplomacy_Tooltip_TimedNeutrality"},
        Line{"Icon_Conquered", "Diplomacy_Tooltip_Conquered"}, Line{"Icon_Builds", "Diplomacy_Tooltip_RemainingBuilds"},
        Line{"Icon_Invaded", "Diplomacy_Tooltip_Invaded"}, Line{"Icon_Exile", "Diplomacy_Tooltip_NapoExile"},
        Line{"Icon_Return", "Diplomacy_Tooltip_NapoReturn"}}) {
    SceneObject* row = Row(legend->Object(), line.key, 12);
    Picture(row, "Icon", 30, 30, line.key)->picture = line.icon;
    Label(row, "Text", 19, 900)->text = L::Str(line.key);
  }
  window->_CountriesLegendPanel = legend;
  object->SetActive(false);
  return window;
}

// The dialogs.

namespace {

// Makes the frame both dialogs share: a centred modal panel of fixed width with a title band. The
// controller is put on the panel's own object, so Object() of the returned window is the dialog's
// root, and what callers add under it follows the title.
template <class Window>
Window* Dialog(SceneObject* parent, const std::string& name, const std::string& titleKey, float width) {
  auto object = SceneObject::Create(name, parent);
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {width, 0};
  auto* band = SceneObject::Create("TitleBand", object.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 46;
  auto* title = Label(band->Object(), "Title", 24, 0, true);
  title->alignment = UITextAlignment::Centre;
  title->color = kGold;
  title->text = L::Str(titleKey);
  return object->AddComponent<Window>();
}

// Writes the two buttons straight into the dialog's fields, so neither pointer may be null. No
// click is bound here as in the country rows; the buttons carry UIButtonValidate and
// UIButtonCancel to mark their roles.
void Buttons(SceneObject* parent, UIButton** ok, UIButton** cancel) {
  SceneObject* row = Row(parent, "Buttons", 20);
  row->GetComponent<UIHorizontalLayout>()->centred = true;
  *ok = Button(row, "OK", "OK", "Diplomacy_Tooltip_Confirm", {180, 46});
  (*ok)->Object()->AddComponent<UIButtonValidate>();
  *cancel = Button(row, "Cancel", "Cancel", "Diplomacy_Tooltip_Cancel", {180, 46});
  (*cancel)->Object()->AddComponent<UIButtonCancel>();
}

}  // namespace

// Builds both dialogs once and leaves them hidden. Nothing here depends on a country: the dialogs'
// Set methods fill in the nation and reset the roll, so the same objects serve for every request.
void DiplomacyLayout::BuildDialogs(SceneObject* subWindows) {
  auto* align = Dialog<AlignCountrySubWindow>(subWindows, "AlignCountry", "Diplomacy_Align_Title", 640);
  SceneObject* heading = Row(align->Object(), "Heading", 14);
  align->Flag = Picture(heading, "Flag", 72, 48, "Diplomacy_Tooltip_Flag");
  align->Subtitle = Label(heading, "Subtitle", 20, 500);
  auto proba = SceneObject::Create("Proba", align->Object());
  align->PanelProba = proba->GetHandle();
  // The table hangs under the dialog itself and not under PanelProba or PanelResult, which
  // UpdateView swaps. It therefore stays in view after the roll, when FillTable hides the faces
  // that did not come up.
  SceneObject* table = Row(align->Object(), "Table", 14);
  for (int face = 1; face <= 6; ++face) {
    // The cell's group keeps its die above its outcome.
    SceneObject* cell = Row(table, "Face" + std::to_string(face), 0);
    auto stack = SceneObject::Create("Stack", cell);
    auto* die = Die(stack.get(), "Die", 60, "Diplomacy_Tooltip_AlignCell");
    die->SetFace(face, Color{1, 1, 1, 1});
    auto* text = Label(stack.get(), "Outcome", 26, 60, true);
    text->alignment = UITextAlignment::Centre;
    // Face 1 goes to index 0 and face 6 to index 5, the same shift FillTable uses. The die takes
    // the place of the cell's image, so the side's colour that FillTable sets lands on the die.
    align->Table[std::size_t(face - 1)] = {cell->GetHandle(), text, die};
  }
  auto result = SceneObject::Create("Result", align->Object());
  align->PanelResult = result->GetHandle();
  align->TextResult = Label(result.get(), "Text", 26, 0, true);
  align->TextResult->alignment = UITextAlignment::Centre;
  align->TextResult->color = kGold;
  // Hidden to agree with mode 0, the stage in which the dialog starts.
  result->SetActive(false);
  align->TextWarning = Label(align->Object(), "Warning", 17);
  align->TextWarning->color = kPale;
  Buttons(align->Object(), &align->ButtonOK, &align->ButtonCancel);
  align->Object()->SetActive(false);

  auto* force = Dialog<ExpForceSubWindow>(subWindows, "ExpForce", "Diplomacy_ExpForce_Title", 1000);
  force->Subtitle = Label(force->Object(), "Subtitle", 20);
  // Row 0 is the size labelled "7+", row 1 "3-6" and row 2 "2-". The index must stay equal to the
  // strength the rules expect, because ExpForceSubWindow::FillTable passes it on as such.
  for (int index = 0; index < 3; ++index) {
    SceneObject* row = Row(force->Object(), "Size" + std::to_string(index), 16);
    auto* size = row->AddComponent<ExpForceSizeEntity>();
    size->_Text = Label(row, "Text", 24, 130, true);
    size->_Text->color = kGold;
    Tip(size->_Text->Object(), "Diplomacy_Tooltip_ExpForceSize");
    auto units = SceneObject::Create("Units", row);
    // Twelve counters fit on a line and the thirteenth starts the next. The label before the grid
    // has a fixed width of 130, so the grids of the three sizes begin at the same place.
    auto* cells = units->AddComponent<UIGridLayout>();
    cells->cellSize = {kCounterSide + 8, kCounterSide + 8};
    cells->constraint = UIGridLayout::Constraint::FixedColumnCount;
    cells->constraintCount = 12;
    size->_Units = units->GetHandle();
    force->sizes[std::size_t(index)] = size;
  }
  force->TextWarning = Label(force->Object(), "Warning", 17);
  force->TextWarning->color = kPale;
  // This warning is set once, here, because ExpForceSubWindow::UpdateView does not write it; the
  // alignment dialog sets its own at each update.
  force->TextWarning->text = L::Str("NoCancel");
  Buttons(force->Object(), &force->ButtonOK, &force->ButtonCancel);
  force->Object()->SetActive(false);
}

namespace {

// Shows one counter for each stack and reuses the views already under the root. With three views
// and five stacks, two more are fetched; with three views and two stacks, the third is hidden and
// kept for a later call. Returns how many counters are shown.
template <class View, class Group>
int ShowViews(SceneObject* root, const std::vector<std::shared_ptr<Group>>& stacks) {
  auto views = engine::SceneObjectExtensions::GetComponentsInChildren<View>(root);
  int shown = 0;
  for (std::size_t i = 0; i < std::max(stacks.size(), views.size()); ++i) {
    View* view = i < views.size() ? views[i] : nullptr;
    // Past the end of the stacks there is nothing to show. The continue also keeps stacks[i] below
    // from being read out of range.
    if (view && i >= stacks.size()) {
      view->Object()->SetActive(false);
      continue;
    }
    if (!view) view = PM::Get<View>(root);
    // When no view can be had the stack is skipped and not counted, so the result may be smaller
    // than the number of stacks.
    if (!view) continue;
    // A reused view already has its face, so the component is added just once per view.
    if (!view->Object()->template GetComponent<UICounterFace>())
      view->Object()->template AddComponent<UICounterFace>()->preferredSize = {DiplomacyLayout::kCounterSide,
                                                                               DiplomacyLayout::kCounterSide};
    // Needed for reused views too, since an earlier call with fewer stacks may have hidden them.
    view->Object()->SetActive(true);
    view->Set(stacks[i]);
    view->SetSize(DiplomacyLayout::kCounterSide);
    ++shown;
  }
  return shown;
}

}  // namespace

// Land and naval counters are looked up by their own view type, so the two lists can share a root
// without taking each other's views. An empty list hides the counters of its kind. A null root
// shows nothing and gives 0.
int DiplomacyLayout::ShowStacks(SceneObject* root, const std::vector<std::shared_ptr<LandUnitGroup>>& land,
                                const std::vector<std::shared_ptr<NavalUnitGroup>>& naval) {
  if (!root) return 0;
  return ShowViews<MapPieceUILandUnitGroup>(root, land) + ShowViews<MapPieceUINavalUnitGroup>(root, naval);
}
