// The settings' selectors: each reads its field of the user settings when it becomes active and writes it through its
// setter.
#include <SDL.h>

#include <algorithm>
#include <set>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "widgets/ScreenUtil.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIToolkit.h"

namespace {
// Shows or hides the selector's own object.
void ShowSelector(engine::Component* selector, bool state) {
  // Nothing is called when the object already has the wanted state, so the selectors that come
  // here from their own OnEnable don't set an active object active again.
  if (selector && selector->Object() && selector->Object()->ActiveSelf() != state) selector->Object()->SetActive(state);
}

// The listener lives in the toggle and keeps the selector as a plain pointer. The handle of the
// selector's object is tested first, so a change heard after that object is gone never reaches the
// pointer. Call it once per selector, behind NeedsBinding, or one click would be handled twice.
template <class S>
void BindToggle(S* selector, Toggle* toggle) {
  engine::Handle<engine::SceneObject> alive = selector->Object()->GetHandle();
  toggle->AddValueChangedListener([selector, alive](bool state) {
    if (alive) selector->OnValuechanged(state);
  });
}

// Typing only raises the flag; the text is stored on submit. `editing` points into the selector
// itself, so it needs the same handle test as the selector before it is written.
template <class S>
void BindInput(S* selector, UIInputField* input, bool* editing) {
  engine::Handle<engine::SceneObject> alive = selector->Object()->GetHandle();
  input->onValueChanged.Add([alive, editing](const std::string&) {
    if (alive) *editing = true;
  });
  input->onSubmit.Add([selector, alive](const std::string& text) {
    if (alive) selector->OnEndEdit(text);
  });
}
}  // namespace

// --- E-mail and name -----------------------------------------------------------------------------

// Editing ends with Enter, or when the panel holding the input goes away with an edit pending.
void UIEmailSelector::OnEnable() {
  // The listeners are bound on the first enable only, while the text is read again from the
  // settings on every one.
  if (NeedsBinding()) BindInput(this, control(), &editing_);
  editing_ = false;
  if (UIInputField* input = control()) input->SetText(UD::shared()->email);
}

void UIEmailSelector::OnDisable() {
  // Text typed without Enter is stored here when the panel goes away. After Enter the flag is
  // already down, so the same text isn't stored a second time.
  if (editing_ && control()) OnEndEdit(control()->text);
}

void UIEmailSelector::OnEndEdit(const std::string& text) {
  // Lowered before the setter, so that a disable arriving while it runs finds no edit pending.
  editing_ = false;
  UD::shared()->SetEmail(text);
}

void UINameSelector::OnEnable() {
  if (NeedsBinding()) BindInput(this, control(), &editing_);
  editing_ = false;
  if (UIInputField* input = control()) input->SetText(UD::shared()->userName);
}

void UINameSelector::OnDisable() {
  // The same rule as for the e-mail: only an edit that was not submitted is stored on the way out.
  if (editing_ && control()) OnEndEdit(control()->text);
}

void UINameSelector::OnEndEdit(const std::string& text) {
  editing_ = false;
  UD::shared()->SetUserName(text);
}

// --- Language --------------------------------------------------------------------------------------

void UILanguageSelector::OnEnable() {
  if (NeedsBinding()) BindToggle(this, control());
  InitLanguageList();
  // The other toggles of the list follow a language chosen on one of them.
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &UILanguageSelector::InitLanguageList);
  // Remembered so that OnDisable removes only a listener that was added.
  subscribed_ = true;
}

void UILanguageSelector::OnDisable() {
  std::shared_ptr<OptionGameEvent> options;
  // The channel is only looked up, not created: without one there is nothing to leave.
  if (subscribed_ && GE::TryGet(options))
    options->onLanguageChanged.Remove(this, &UILanguageSelector::InitLanguageList);
  subscribed_ = false;
}

void UILanguageSelector::InitLanguageList() {
  // With "EN" here and "FR" as the current language the toggle goes off. A notifying setter would
  // bring that change back into OnValuechanged, whose off branch calls this method again.
  if (Toggle* toggle = control()) toggle->SetIsOnWithoutNotify(_LanguageCode == L::LanguageCodeFromLocale());
}

void UILanguageSelector::OnValuechanged(bool state) {
  if (!state) {
    // Nothing is stored; the current language's toggle stays on, as a language is always chosen.
    InitLanguageList();
    return;
  }
  // Only a toggle switched on gets this far, so a refused switch-off makes no click sound.
  UD::shared()->SetLanguage(_LanguageCode);
  PlayClickSound();
}

// --- Volumes ---------------------------------------------------------------------------------------

void UIMusicVolume::OnEnable() {
  if (NeedsBinding()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    // The same handle guard as in BindToggle, written out because a slider reports a float.
    control()->onValueChanged.Add([this, alive](float value) {
      if (alive) OnValueChanged(value);
    });
  }
  // The stored volume is loaded once; later enables leave the slider where it stands.
  if (!initialized) InitValue();
}

void UIMusicVolume::InitValue() {
  if (UISlider* slider = control()) {
    // Set silently, so that loading doesn't write the volume back to the settings. The slider
    // clamps what it gets: in its default range of 0 to 1, a stored 1.2 shows as 1.
    slider->SetValueWithoutNotify(UD::shared()->musicVolume);
    // Set only when a slider was found, so a selector without one tries again at its next enable.
    initialized = true;
  }
}

// Reached only for a value that differs from the last one, since the slider drops equal values.
void UIMusicVolume::OnValueChanged(float value) { UD::shared()->SetMusicVolume(value); }

void UISoundsVolume::OnEnable() {
  if (NeedsBinding()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    control()->onValueChanged.Add([this, alive](float value) {
      if (alive) OnValueChanged(value);
    });
  }
  // As for the music, the slider is filled from the settings only until this has succeeded once.
  if (!initialized) InitValue();
}

void UISoundsVolume::InitValue() {
  if (UISlider* slider = control()) {
    slider->SetValueWithoutNotify(UD::shared()->soundsVolume);
    initialized = true;
  }
}

void UISoundsVolume::OnValueChanged(float value) { UD::shared()->SetSoundsVolume(value); }

// --- Full screen and resolution -------------------------------------------------------------------

void UIFullScreenSelector::Awake() {
  if (ScreenUtil::IsMobile()) ShowSelector(this, false);
}

void UIFullScreenSelector::OnEnable() {
  if (NeedsBinding()) BindToggle(this, control());
  if (Toggle* toggle = control()) toggle->SetIsOnWithoutNotify(UD::shared()->fullScreen);
}

void UIFullScreenSelector::OnValuechanged(bool state) {
  PlayClickSound();
  auto settings = UD::shared();
  settings->SetFullScreen(state);
  // Saved after the setter, so that what is saved already holds the new state.
  settings->Save();
}

// The refresh rate is left out, so 1920 x 1080 at 60 and at 144 Hz share one label and count as
// one entry in Resolutions.
std::string UIResolutionSelector::ResolutionToString(const ScreenMode& mode) {
  return std::to_string(mode.width) + " x " + std::to_string(mode.height);
}

// The display's order is kept. 800x600, 1920x1080 at 60, 1920x1080 at 144 and 1280x720 give
// 1920x1080 at 60, then 1280x720. With just 640x480 and 800x600 the result is 800x600 alone.
std::vector<ScreenMode> UIResolutionSelector::Resolutions(const std::vector<ScreenMode>& displayModes) {
  std::vector<ScreenMode> taken;
  std::set<std::string> labels;
  const ScreenMode* widest = nullptr;
  for (const ScreenMode& mode : displayModes) {
    std::string label = ResolutionToString(mode);
    if (labels.contains(label)) continue;
    if (mode.width >= minimumResolutionWdith) {
      taken.push_back(mode);
      labels.insert(label);
    }
    // Points into `displayModes`, which stays unchanged here. A skipped duplicate can't be wider
    // than the mode that took its label, so no candidate is lost.
    if (!widest || mode.width > widest->width) widest = &mode;
  }
  if (!widest) return {};
  // The same limit as in the loop, 1000 or more, so `taken` holds at least the widest mode here.
  if (widest->width > minimumResolutionWdith - 1) return taken;
  return {*widest};
}

std::vector<ScreenMode> UIResolutionSelector::DisplayModes() {
  if (displayModesForTests) return displayModesForTests();
  std::vector<ScreenMode> modes;
  // SDL can't list modes before its video part is started; the list is then empty.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return modes;
  // The game's window opens on the first display.
  int display = 0;
  int count = SDL_GetNumDisplayModes(display);
  // SDL reports a failure as a negative count, which leaves the loop unentered.
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
  }
  return modes;
}

std::vector<ScreenMode> UIResolutionSelector::Resolutions() {
  // The unfiltered modes are kept in the field; callers get the filtered list, whose indices
  // differ.
  _Resolutions = DisplayModes();
  return Resolutions(_Resolutions);
}

void UIResolutionSelector::Awake() {
  if (ScreenUtil::IsMobile()) ShowSelector(this, false);
}

void UIResolutionSelector::InitList() {
  UIDropdown* dropdown = control();
  if (!dropdown) return;
  if (NeedsBinding()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    dropdown->onValueChanged.Add([this, alive](int index) {
      if (alive) OnValueChanged(index);
    });
  }
  std::vector<ScreenMode> offered = Resolutions();
  // AddOptions appends, so without clearing first each enable would repeat the entries.
  dropdown->ClearOptions();
  std::vector<std::string> labels;
  for (const ScreenMode& mode : offered) labels.push_back(ResolutionToString(mode));
  dropdown->AddOptions(labels);
  auto settings = UD::shared();
  // With three entries the fallback is index 2. An empty list gives 0, which the drop-down paints
  // as nothing chosen.
  int selected = offered.empty() ? 0 : int(offered.size()) - 1;
  for (std::size_t i = 0; i < offered.size(); ++i)
    if (offered[i].width == settings->screenWidth && offered[i].height == settings->screenHeight) {
      selected = int(i);
      break;
    }
  // Silent, so that opening the window never changes the resolution, even when the fallback entry
  // is shown.
  dropdown->SetValueWithoutNotify(selected);
}

void UIResolutionSelector::OnValueChanged(int index) {
  _LastIndex = index;
  // The index counts in this filtered list, in the order InitList used for the labels. The modes
  // are read again, so the range check below also covers a list that has become shorter.
  std::vector<ScreenMode> offered = Resolutions();
  if (index < 0 || index >= int(offered.size())) return;
  const ScreenMode& mode = offered[std::size_t(index)];
  auto settings = UD::shared();
  // The stored full-screen state is passed along unchanged; the refresh rate is that of the first
  // mode met with this label.
  settings->SetResolution(mode.width, mode.height, settings->fullScreen, mode.refreshRate);
}

// --- Map effects, hand-written font, tooltips, range simulator ---------------------------------------

void UIMapEffectsSelector::OnEnable() {
  if (NeedsBinding()) BindToggle(this, control());
  InitValue();
}

void UIMapEffectsSelector::InitValue() {
  // Checked at every enable, as this selector has no Awake of its own.
  if (ScreenUtil::IsMobile()) ShowSelector(this, false);
  if (Toggle* toggle = control()) toggle->SetIsOnWithoutNotify(UD::shared()->mapEffects);
}

void UIMapEffectsSelector::OnValuechanged(bool state) {
  auto settings = UD::shared();
  settings->SetMapEffects(state);
  settings->Save();
  PlayClickSound();
}

void UINoHandFontSelector::OnEnable() {
  if (NeedsBinding()) BindToggle(this, control());
  InitValue();
}

void UINoHandFontSelector::InitValue() {
  // The setting is the opposite of the toggle: a stored false shows it on, and OnValuechanged
  // turns the state round again before storing it.
  if (Toggle* toggle = control()) toggle->SetIsOnWithoutNotify(!UD::shared()->noHandFont);
  ShowSelector(this, !ScreenUtil::IsMobile());
}

void UINoHandFontSelector::OnValuechanged(bool state) {
  auto settings = UD::shared();
  settings->SetNoHandFont(!state);
  settings->Save();
  PlayClickSound();
}

void UITooltipSelector::Awake() {
  if (ScreenUtil::IsMobile()) ShowSelector(this, false);
}

void UITooltipSelector::OnEnable() {
  if (NeedsBinding()) BindToggle(this, control());
  if (Toggle* toggle = control()) toggle->SetIsOnWithoutNotify(UD::shared()->toolTips);
}

void UITooltipSelector::OnValuechanged(bool state) {
  PlayClickSound();
  auto settings = UD::shared();
  // This field is assigned directly; the Save that follows stores it.
  settings->toolTips = state;
  settings->Save();
}

// The reverse of the other selectors: this one shows on mobile and hides elsewhere.
void UIRangeSelector::Awake() { ShowSelector(this, ScreenUtil::IsMobile()); }

void UIRangeSelector::OnEnable() {
  if (NeedsBinding()) BindToggle(this, control());
  if (Toggle* toggle = control()) toggle->SetIsOnWithoutNotify(UD::shared()->rangeSimulator);
}

void UIRangeSelector::OnValuechanged(bool state) {
  PlayClickSound();
  auto settings = UD::shared();
  settings->SetRange(state);
  settings->Save();
}

// --- Version -----------------------------------------------------------------------------------------

void UIGameVersion::OnEnable() {
  LogUtil::LogMessage("App product name =" + FileManager::productName);
  // The text is set at each enable; without a label among the children only the log line is
  // written.
  if (UITextLabel* label = control()) label->text = VersionManager::DisplayedVersionString();
}
