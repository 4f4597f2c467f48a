// The settings window: its layout, its two panels and its way back.
#include "screens/menus/SettingsViewController.h"

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "sequence/RuntimeGameEvent.h"
#include "widgets/IHudOperations.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// Each language is named in itself, so that a player who cannot read the current one finds theirs.
const char* LanguageName(const std::string& code) {
  // The names are UTF-8 bytes. This literal is split because a hex escape takes every hex digit
  // after it, and the "a" that follows would become part of the escape.
  if (code == "FR")
    return "Fran\xC3\xA7"
           "ais";
  if (code == "SP") return "Espa\xC3\xB1ol";
  if (code == "IT") return "Italiano";
  if (code == "PL") return "Polski";
  if (code == "CN") return "\xE4\xB8\xAD\xE6\x96\x87";
  if (code == "JP") return "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
  // Serves "EN" and any code not listed above.
  return "English";
}

// The codes of the languages the translations hold, each once, English when they name none.
std::vector<std::string> LanguageCodes() {
  std::vector<std::string> codes;
  if (const auto& languages = L::availableLanguages())
    for (Language language : *languages) {
      std::string code = LocalizeManager::CodeFromLanguage(language);
      // Several languages may share one code; the first keeps its place and the others are
      // dropped, so no selector appears twice.
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
  // Without this the language row would be empty.
  if (codes.empty()) codes.push_back("EN");
  return codes;
}

// A null key leaves the label without UILocalizedText, so its text is then up to the caller. The
// parent keeps the new object, which is why a plain pointer can be returned.
UITextLabel* Label(SceneObject* parent, const char* name, const char* key, float width) {
  auto object = SceneObject::Create(name, parent);
  auto* label = object->AddComponent<UITextLabel>();
  label->preferredSize = {width, 40};
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  return label;
}

// A row: the setting's name, then its control. A selector sits on its row, so that a selector
// that hides itself takes its name with it.
SceneObject* Row(SceneObject* panel, const char* name, const char* key) {
  auto row = SceneObject::Create(name, panel);
  row->AddComponent<UIHorizontalLayout>()->spacing = 16;
  Label(row.get(), "Label", key, 320);
  return row.get();
}

// At the selector's creation its toggle does not exist yet; the child follows at once, still
// before the window is first shown. The slider and input versions below keep the same order.
template <class Selector>
Selector* ToggleSelector(SceneObject* panel, const char* name, const char* key) {
  SceneObject* row = Row(panel, name, key);
  auto* selector = row->AddComponent<Selector>();
  auto toggleObject = SceneObject::Create("_Toggle", row);
  toggleObject->AddComponent<Toggle>();
  toggleObject->AddComponent<UIToggleGraphic>()->preferredSize = {40, 40};
  return selector;
}

template <class Selector>
Selector* SliderSelector(SceneObject* panel, const char* name, const char* key) {
  SceneObject* row = Row(panel, name, key);
  auto* selector = row->AddComponent<Selector>();
  SceneObject::Create("_Slider", row)->AddComponent<UISlider>()->preferredSize = {420, 36};
  return selector;
}

template <class Selector>
Selector* InputSelector(SceneObject* panel, const char* name, const char* key) {
  SceneObject* row = Row(panel, name, key);
  auto* selector = row->AddComponent<Selector>();
  auto* input = SceneObject::Create("_Input", row)->AddComponent<UIInputField>();
  input->preferredSize = {480, 40};
  return selector;
}

// Only builds the button. Its click is bound at the end of Build(), once there is a controller to
// call.
UIButton* TabButton(SceneObject* parent, const char* name, const char* key) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {300, 46};
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

// The language row differs from the others: it holds one selector for each code, each on its own
// object with its own toggle, instead of one selector on the row.
void BuildGeneralPanel(SceneObject* panel) {
  SceneObject* languages = Row(panel, "Language", "Settings_Language");
  auto list = SceneObject::Create("Languages", languages);
  list->AddComponent<UIHorizontalLayout>()->spacing = 14;
  for (const std::string& code : LanguageCodes()) {
    auto object = SceneObject::Create("Language_" + code, list.get());
    object->AddComponent<UILanguageSelector>()->_LanguageCode = code;
    auto toggle = SceneObject::Create("_Toggle", object.get());
    toggle->AddComponent<Toggle>();
    // A fixed caption, not a translation key, so it stays the same whatever language is chosen.
    toggle->AddComponent<UIToggleGraphic>()->caption = LanguageName(code);
  }
  SliderSelector<UIMusicVolume>(panel, "MusicVolume", "Settings_MusicVolume");
  SliderSelector<UISoundsVolume>(panel, "SoundsVolume", "Settings_SoundsVolume");
  ToggleSelector<UIFullScreenSelector>(panel, "FullScreen", "Settings_FullScreen");
  SceneObject* resolution = Row(panel, "Resolution", "Settings_Resolution");
  resolution->AddComponent<UIResolutionSelector>();
  SceneObject::Create("_Dropdown", resolution)->AddComponent<UIDropdown>()->preferredSize = {260, 36};
  ToggleSelector<UIMapEffectsSelector>(panel, "MapEffects", "Settings_MapEffects");
  ToggleSelector<UINoHandFontSelector>(panel, "HandFont", "Settings_HandFont");
  ToggleSelector<UITooltipSelector>(panel, "Tooltips", "Settings_Tooltips");
  ToggleSelector<UIRangeSelector>(panel, "RangeSimulator", "Settings_RangeSimulator");
  auto version = SceneObject::Create("Version", panel);
  version->AddComponent<UIGameVersion>();
  auto* text = SceneObject::Create("Text", version.get())->AddComponent<UITextLabel>();
  text->fontSize = 16;
  text->color = {0.75f, 0.73f, 0.68f, 1};
}

void BuildMultiPanel(SceneObject* panel) {
  InputSelector<UIEmailSelector>(panel, "Email", "Settings_Email");
  InputSelector<UINameSelector>(panel, "Name", "Settings_Name");
}

}  // namespace

// The order matters: the hidden window, then its elements, then the controller that looks them up,
// then the clicks. The underscored names of the title, tabs and panels must match those in
// Awake(); a name changed on one side only leaves an empty reference, which later code silently
// skips.
SettingsViewController* SettingsViewController::Build(SceneObject* parent) {
  auto window = SceneObject::Create("SettingsWindow", parent);
  // Hidden from the start, so that its selectors first hear of it when it opens.
  window->SetActive(false);
  window->AddComponent<RectTransform>();
  window->AddComponent<UIPanel>()->padding = 28;

  // Room above for the step banner, which a game keeps over its windows.
  auto* room = SceneObject::Create("BannerRoom", window.get())->AddComponent<UIBackground>();
  // Fully transparent, so only its height has an effect.
  room->color = {0, 0, 0, 0};
  room->height = 40;
  auto titleBg = SceneObject::Create("TitleBg", window.get());
  auto* band = titleBg->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 54;
  // Gets no text here: it depends on the tab shown, and SetTitle() writes it when the window
  // opens.
  auto* title = SceneObject::Create("_Title", titleBg.get())->AddComponent<UITextLabel>();
  title->bold = true;
  title->fontSize = 30;
  title->margin = 10;
  title->alignment = UITextAlignment::Centre;

  auto tabs = SceneObject::Create("Tabs", window.get());
  tabs->AddComponent<UIHorizontalLayout>()->spacing = 16;
  UIButton* general = TabButton(tabs.get(), "_ButtonGeneral", "Settings_General");
  UIButton* multi = TabButton(tabs.get(), "_ButtonMulti", "OnlineGame_PlayByEmail_Title");
  // Unlike the two tabs, this button is not looked up in Awake(), so UpdateView() never hides it.
  UIButton* back = TabButton(tabs.get(), "Back", "Settings_Back");

  auto generalPanel = SceneObject::Create("_PanelGeneral", window.get());
  BuildGeneralPanel(generalPanel.get());
  auto multiPanel = SceneObject::Create("_PanelMulti", window.get());
  BuildMultiPanel(multiPanel.get());

  // The controller comes last: at its creation it finds the layout's elements among its children.
  auto* controller = window->AddComponent<SettingsViewController>();
  // The window covers the whole screen, the command panel's column too; in a game the panel comes
  // back when the window closes.
  controller->_HideCommandPanel = true;
  // Back has no handler of its own: it runs OnEscape(), which decides where to return.
  BindClick(general, controller, &SettingsViewController::DisplayGeneral);
  BindClick(multi, controller, &SettingsViewController::Display2P);
  BindClick(back, controller, &SettingsViewController::OnEscape);
  return controller;
}

// A null window is ignored. With a HUD registered the window opens through it, otherwise by
// itself; OnEscape() has a matching way to close for each.
void SettingsViewController::Open(SettingsViewController* window) {
  if (!window) return;
  if (auto hud = IHudOperations::Registered())
    hud->ShowWindow(window);
  else
    window->Show(false);
}

namespace {
// The first object of that name below the object, in tree order.
SceneObject* FindNamed(SceneObject* object, std::string_view name) {
  // Goes depth first: a child's whole subtree is searched before its next sibling, and the
  // starting object itself is not tested. "_Title" is found below "TitleBg" before the tabs are
  // reached. A repeated name such as "_Toggle" would give only its first bearer.
  if (!object) return nullptr;
  for (const auto& child : object->Children()) {
    if (child->Name() == name) return child.get();
    if (SceneObject* found = FindNamed(child.get(), name)) return found;
  }
  return nullptr;
}

// A reference that is already set is kept. It stays empty when the name is not found or the object
// has no such component.
template <class T>
void FindElement(SceneObject* root, InterfaceRef<T>& element, std::string_view name) {
  if (element) return;
  if (SceneObject* found = FindNamed(root, name)) element = found->GetComponent<T>();
}
}  // namespace

void SettingsViewController::Awake() {
  InitData();
  if (!_BackgroundImage) _BackgroundImage = Object()->GetComponent<UIPanel>();
  FindElement(Object(), _Title, "_Title");
  FindElement(Object(), _ButtonGeneral, "_ButtonGeneral");
  FindElement(Object(), _ButtonMulti, "_ButtonMulti");
  // The panels are held as object handles, not components, so FindElement() does not fit them.
  if (!_PanelGeneral)
    if (SceneObject* found = FindNamed(Object(), "_PanelGeneral")) _PanelGeneral = found->GetHandle();
  if (!_PanelMulti)
    if (SceneObject* found = FindNamed(Object(), "_PanelMulti")) _PanelMulti = found->GetHandle();
  if (UIPanel* background = _BackgroundImage.Get()) background->backgroundPicture = BackgroundPicture;
}

// Each opening starts on the general tab. SetMode() also rewrites the title, which picks up a
// language changed while the window was closed and not listening.
void SettingsViewController::OnEnable() {
  SetMode(SettingsCommandType::General);
  // An open window shows a new language at once.
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &SettingsViewController::SetTitle);
}

// Undoes the subscription of OnEnable(), so that reopening does not add a second one. TryGet
// avoids creating the channel just to leave it.
void SettingsViewController::OnDisable() {
  std::shared_ptr<OptionGameEvent> options;
  if (GE::TryGet(options)) options->onLanguageChanged.Remove(this, &SettingsViewController::SetTitle);
}

// Makes no sound, because OnEnable() uses it too; the click belongs to the two Display methods
// that the tabs call.
void SettingsViewController::SetMode(SettingsCommandType mode) {
  _Mode = mode;
  UpdateView();
}

void SettingsViewController::DisplayGeneral() {
  PlayClickSound();
  SetMode(SettingsCommandType::General);
}

void SettingsViewController::Display2P() {
  PlayClickSound();
  SetMode(SettingsCommandType::MultiPlayer);
}

// Also the listener for a language change, so it works from _Mode alone. The title cannot carry
// one fixed key as the tab buttons do, since its key changes with the tab.
void SettingsViewController::SetTitle() {
  if (UITextLabel* title = _Title.Get())
    title->text = L::Str(_Mode == SettingsCommandType::General ? "Settings" : "OnlineGame_PlayByEmail_Title");
}

// A tab's button is hidden while its panel shows. In General mode the general panel is on and its
// button off, while the multiplayer panel is off and its button on.
void SettingsViewController::UpdateView() {
  SetTitle();
  bool general = _Mode == SettingsCommandType::General;
  if (SceneObject* panel = _PanelGeneral.Get()) panel->SetActive(general);
  if (SceneObject* panel = _PanelMulti.Get()) panel->SetActive(_Mode == SettingsCommandType::MultiPlayer);
  if (UIButton* button = _ButtonGeneral.Get()) button->Object()->SetActive(!general);
  if (UIButton* button = _ButtonMulti.Get()) button->Object()->SetActive(_Mode != SettingsCommandType::MultiPlayer);
}

// During a game or after its end the base class handles the way back, and the steps below are
// skipped. Elsewhere onMainMenu comes first if it is set, then the HUD, and last the window hides
// itself.
void SettingsViewController::OnEscape() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // TryGet keeps this question from creating a runtime channel when no game has made one.
  if (GE::TryGet(runtime) && (runtime->gameBegan() || runtime->gameEnded())) {
    BaseViewController::OnEscape();
    return;
  }
  PlayClickSound();
  if (onMainMenu) {
    onMainMenu();
  } else if (auto hud = IHudOperations::Registered()) {
    hud->HideCurrentWindow();
  } else {
    Hide(false);
  }
}
