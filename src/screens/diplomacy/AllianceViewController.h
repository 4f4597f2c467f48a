// The alliance window: the alliance die and its modifiers, both sides' scores, what a 0 or a 7
// does, and, where the scenario uses diplomacy, every country with the actions the player on this
// device may take on it, and the wars fought off the map.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "infra/Enum.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

class ForeignWar;
class Nation;
class Toggle;

enum class AllianceCommandType {
  Info = 0,
  Main = 1,
  EffectsZero = 2,
  EffectsSeven = 3,
  Countries = 4,
  ForeignWars = 5,
  Treaty = 6,
  Legend = 7
};
PELLMOOR_ENUM_NAMES(AllianceCommandType, Info, Main, EffectsZero, EffectsSeven, Countries, ForeignWars, Treaty, Legend);

enum class AllianceModifierEntryType { City = 0, MajorPower = 1, Victory = 2 };
PELLMOOR_ENUM_NAMES(AllianceModifierEntryType, City, MajorPower, Victory);

// Shows its text in the game's tooltip panel while the pointer is over the control drawn before it
// on its object, placed as every tooltip of the game is: above it unless that covers it or its
// neighbours.
class UITooltipText : public UIElement {
 public:
  std::string text;
  void Paint(UIPaintContext& context) override;
};

// A die face drawn in a colour; hidden with its object.
class UIDie : public UIImage {
 public:
  void SetFace(int face, const ::Color& colour);
  int face = 1;
};

class AllianceViewController;

// A mode button of the window: its toggle turning on sets the window's mode.
class AllianceCommand : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void OnValuechanged(bool state);
  void EnableInteractions(bool state);

  AllianceCommandType type = AllianceCommandType::Main;
  Toggle* _Toggle = nullptr;
  AllianceViewController* window = nullptr;

 private:
  int listener_ = 0;
};

// The global alliance die: its modifier, why no roll may be made, the face and the no-roll marker.
class AllianceDRMPanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateView();
  void UpdateWording() { UpdateView(); }
  static int DieValue();
  static ::Color DieColor();

  UITextLabel* _DRM = nullptr;
  UITextLabel* _Warning = nullptr;
  UIDie* _Die = nullptr;
  engine::Handle<engine::SceneObject> _NoRoll;
  bool hasBeenInitialized = false;

 private:
  bool subscribed_ = false;
};

class AllianceInfoPanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _Notes = nullptr; }
  void UpdateView();
  void UpdateWording() { UpdateView(); }

  UITextLabel* _Notes = nullptr;
  bool hasBeenInit = false;

 private:
  bool subscribed_ = false;
};

class AllianceEffectsPanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _Notes = nullptr; }
  void UpdateView() { UpdateView(_Mode); }
  void UpdateView(AllianceCommandType mode);
  void UpdateWording() { UpdateView(); }

  UITextLabel* _Notes = nullptr;
  AllianceCommandType _Mode = AllianceCommandType::EffectsZero;
  bool hasBeenInit = false;

 private:
  bool subscribed_ = false;
};

// One score row: the label, then the value of the side whose flag heads each column.
class AllianceViewModifierDataEntry : public engine::Component {
 public:
  void Set(AllianceModifierEntryType type);
  void OnDestroy() override { _Label = _ScoreFirstSide = _ScoreSecondSide = nullptr; }
  // A side's score as its column reads it: the pro-French value carries a "-" ("-0" for none).
  static std::string ScoreText(SideType side, int value);

  UITextLabel* _Label = nullptr;
  UITextLabel* _ScoreFirstSide = nullptr;
  UITextLabel* _ScoreSecondSide = nullptr;
};

class AllianceViewMainPanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateView();

  std::function<AllianceViewModifierDataEntry*(engine::SceneObject*)> _Template;
  UIImage* _Flags[2] = {nullptr, nullptr};
  engine::Handle<engine::SceneObject> _ListRoot;
  bool hasBeenInit = false;
};

class DiplomacyCountriesEntry : public engine::Component {
 public:
  void Set(NationType type);
  void UpdateView();
  void OnDestroy() override;
  std::shared_ptr<Nation> nation() const;

  // Actions, each bound to its button.
  void DoW();
  void Align();
  void ExpForce();
  void Annex();
  void ReleagateToHistory();
  void FormDuchy();
  void FormKingdom();
  void FormGreaterKingdom();
  void OnValidateDeclareWarOn(NationType type);
  void AnnexConfirmed();
  void ReleagateToHistoryConfirmed();
  void FormDuchyConfirmed();
  void FormKingdomConfirmed();
  void FormGreaterKingdomConfirmed();
  void OnCancelDelete() {}

  UIImage* _Flag = nullptr;
  UITextLabel* _CountryName = nullptr;
  UITextLabel* _Alignment = nullptr;
  // The state markers: each an object holding its text (the conquered marker: count and date).
  engine::Handle<engine::SceneObject> _Entry, _TimedNeutrality, _Conquered, _RemainingBuilds, _Invaded;
  UITextLabel* _EntryText = nullptr;
  UITextLabel* _TimedNeutralityText = nullptr;
  UITextLabel* _ConqueredCount = nullptr;
  UITextLabel* _ConqueredDate = nullptr;
  UITextLabel* _RemainingBuildsText = nullptr;
  UITextLabel* _InvadedText = nullptr;
  engine::Handle<engine::SceneObject> _NapoExile, _NapoReturn;
  UIDie* _NapoExileDie = nullptr;
  UIDie* _NapoReturnDice[2] = {nullptr, nullptr};
  UIButton* _DoW = nullptr;
  UIButton* _ExpForce = nullptr;
  UIDie* _ExpForceDie = nullptr;
  UIButton* _Annex = nullptr;
  UIButton* _Align = nullptr;
  UIDie* _AlignDie = nullptr;
  UIButton* _ReleagateToHistory = nullptr;
  UIButton* _Duchy = nullptr;
  UIButton* _Kingdom = nullptr;
  UIButton* _GreaterKingdom = nullptr;
  NationType nationType = NationType::Undefined;

 private:
  // Each formation saves at once, then has the whole panel rebuilt.
  void AfterIrreversible(bool refreshAll);
  void Confirm(const std::string& textKey, void (DiplomacyCountriesEntry::*onConfirmed)(), bool withSound);
};

class DiplomacyCountryGroupEntity : public engine::Component {
 public:
  void Set(MinorNationGroupType groupType);
  void OnDestroy() override { _Title = nullptr, _Flag = nullptr; }

  std::function<DiplomacyCountriesEntry*(engine::SceneObject*)> _RowTemplate;
  engine::Handle<engine::SceneObject> _ListRoot;
  UITextLabel* _Title = nullptr;
  UIImage* _Flag = nullptr;
  MinorNationGroupType group = MinorNationGroupType::None;
};

class DiplomacyViewCountriesPanel : public engine::Component {
 public:
  void OnEnable() override;
  void UpdateView();

  std::function<DiplomacyCountryGroupEntity*(engine::SceneObject*)> _Template;
  engine::Handle<engine::SceneObject> _ListRoot;
  bool hasBeenInit = false;
};

class ForeignWarEntity : public engine::Component {
 public:
  void Set(const std::shared_ptr<ForeignWar>& war);
  void OnDestroy() override;

  engine::Handle<engine::SceneObject> _ListRoot;
  UITextLabel* _Title = nullptr;
  UITextLabel* _Status = nullptr;
  UIImage* _Flag1 = nullptr;
  UIImage* _Flag2 = nullptr;
  std::weak_ptr<ForeignWar> war;
  // The counter views shown, land stacks first.
  int shownCounters = 0;
};

class DiplomacyViewForeignWarPanel : public engine::Component {
 public:
  void OnEnable() override;
  void UpdateView();

  std::function<ForeignWarEntity*(engine::SceneObject*)> _Template;
  engine::Handle<engine::SceneObject> _ListRoot;
  bool hasBeenInit = false;
};

class DiplomacyViewCountriesLegendPanel : public engine::Component {
 public:
  void UpdateView() {}
};

class AllianceViewController : public ClassicViewController, public AllianceWindowKind {
 public:
  // The window's dark ground, which its texts must stand out from.
  static constexpr Color kGround{0.10f, 0.09f, 0.08f, 0.97f};
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateView() override;
  void SetMode(AllianceCommandType mode);
  AllianceCommandType mode() const { return _Mode; }

  // Builds the window under the HUD's window stack, hidden.
  static AllianceViewController* Build(engine::SceneObject* windows);

  UITextLabel* _Title = nullptr;
  UITextLabel* _SubTitle = nullptr;
  AllianceViewMainPanel* _MainPanel = nullptr;
  AllianceInfoPanel* _InfoPanel = nullptr;
  AllianceEffectsPanel* _EffectsPanel = nullptr;
  DiplomacyViewCountriesPanel* _CountriesPanel = nullptr;
  DiplomacyViewForeignWarPanel* _ForeignWarsPanel = nullptr;
  DiplomacyViewCountriesLegendPanel* _CountriesLegendPanel = nullptr;
  AllianceDRMPanel* _DRMPanel = nullptr;
  AllianceCommand* _MainCommand = nullptr;
  AllianceCommand* _InfoCommand = nullptr;
  AllianceCommand* _EffectsCommand0 = nullptr;
  AllianceCommand* _EffectsCommand7 = nullptr;
  AllianceCommand* _CountriesCommand = nullptr;
  AllianceCommand* _ForeignWarsCommand = nullptr;
  AllianceCommand* _CountriesLegendCommand = nullptr;
  AllianceCommandType _Mode = AllianceCommandType::Countries;
};
