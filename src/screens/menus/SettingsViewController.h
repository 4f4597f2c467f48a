// The settings window: its general and play-by-e-mail panels and the selectors that read and write the user settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "widgets/BaseViewController.h"
#include "widgets/WindowKinds.h"

class Toggle;
class UIButton;
class UIDropdown;
class UIInputField;
class UIPanel;
class UISlider;
class UITextLabel;

enum class SettingsCommandType { General = 0, MultiPlayer = 1 };
PELLMOOR_ENUM_NAMES(SettingsCommandType, General, MultiPlayer);

class SettingsViewController : public BaseViewController, public SettingsWindowKind {
 public:
  // The window with both panels and every selector under `parent`, hidden.
  static SettingsViewController* Build(engine::SceneObject* parent);
  // Shows the window through the HUD's window stack, or by itself without a HUD.
  static void Open(SettingsViewController* window);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetMode(SettingsCommandType mode);
  void DisplayGeneral();
  void Display2P();
  void UpdateView() override;
  void SetTitle();
  // In a game it closes as any window; outside one it goes back to the main menu.
  void OnEscape() override;

  SettingsCommandType _Mode = SettingsCommandType::General;
  InterfaceRef<UIPanel> _BackgroundImage;
  InterfaceRef<UITextLabel> _Title;
  InterfaceRef<UIButton> _ButtonGeneral;
  InterfaceRef<UIButton> _ButtonMulti;
  engine::Handle<engine::SceneObject> _PanelGeneral;
  engine::Handle<engine::SceneObject> _PanelMulti;
  // What the main menu does to come back in its home mode; without it the window only closes.
  std::function<void()> onMainMenu;

  static constexpr const char* BackgroundPicture = "UI_Fond_OptionsMenu";
};

// A selector that finds its control among its own children the first time it needs it.
template <class Control>
class UISettingSelector : public engine::Component {
 public:
  void OnDestroy() override { control_ = nullptr; }
  Control* control() {
    if (!control_) {
      auto found = engine::SceneObjectExtensions::GetComponentsInChildren<Control>(Object());
      if (!found.empty()) control_ = found.front();
    }
    return control_.Get();
  }

 protected:
  // True once: the first time the selector is enabled with its control, to bind its changes.
  bool NeedsBinding() {
    if (bound_ || !control()) return false;
    bound_ = true;
    return true;
  }

 private:
  InterfaceRef<Control> control_;
  bool bound_ = false;
};

class UIEmailSelector : public UISettingSelector<UIInputField> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // Stores the input's text and saves the settings.
  void OnEndEdit(const std::string& text);

 private:
  bool editing_ = false;
};

class UINameSelector : public UISettingSelector<UIInputField> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnEndEdit(const std::string& text);

 private:
  bool editing_ = false;
};

// One toggle of the language list, for the language of its code.
class UILanguageSelector : public UISettingSelector<Toggle> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The toggle is on exactly when its code is the current language's; nothing is announced.
  void InitLanguageList();
  void OnValuechanged(bool state);

  std::string _LanguageCode = "EN";

 private:
  bool subscribed_ = false;
};

class UIMusicVolume : public UISettingSelector<UISlider> {
 public:
  void OnEnable() override;
  void InitValue();
  void OnValueChanged(float value);

  bool initialized = false;
};

class UISoundsVolume : public UISettingSelector<UISlider> {
 public:
  void OnEnable() override;
  void InitValue();
  void OnValueChanged(float value);

  bool initialized = false;
};

class UIFullScreenSelector : public UISettingSelector<Toggle> {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnValuechanged(bool state);
};

// A mode the display offers.
struct ScreenMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  bool operator==(const ScreenMode&) const = default;
};

class UIResolutionSelector : public UISettingSelector<UIDropdown> {
 public:
  static constexpr int minimumResolutionWdith = 1000;

  void Awake() override;
  void OnEnable() override { InitList(); }

  // The modes offered: those at least 1000 pixels wide, one per label, the first met of each;
  // when none is that wide, the widest single mode; nothing without modes.
  std::vector<ScreenMode> Resolutions();
  static std::vector<ScreenMode> Resolutions(const std::vector<ScreenMode>& displayModes);
  static std::string ResolutionToString(const ScreenMode& mode);
  // Fills the list and shows the stored resolution chosen (the last entry when it is not offered).
  void InitList();
  void OnValueChanged(int index);

  // Every mode the display reports, as last read.
  std::vector<ScreenMode> _Resolutions;
  int _LastIndex = -1;

  // The display's modes; the SDL display's unless replaced (tests).
  static std::vector<ScreenMode> DisplayModes();
  static inline std::function<std::vector<ScreenMode>()> displayModesForTests;
};

class UIMapEffectsSelector : public UISettingSelector<Toggle> {
 public:
  void OnEnable() override;
  void InitValue();
  void OnValuechanged(bool state);
};

// The toggle is on while the hand-written font is used.
class UINoHandFontSelector : public UISettingSelector<Toggle> {
 public:
  void OnEnable() override;
  void InitValue();
  void OnValuechanged(bool state);
};

class UITooltipSelector : public UISettingSelector<Toggle> {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnValuechanged(bool state);
};

class UIRangeSelector : public UISettingSelector<Toggle> {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnValuechanged(bool state);
};

class UIGameVersion : public UISettingSelector<UITextLabel> {
 public:
  void OnEnable() override;
};
