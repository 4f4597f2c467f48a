// The alliance window, its panels and its country rows.
#include "screens/diplomacy/AllianceViewController.h"

#include <imgui.h>

#include <algorithm>

#include "engine/Screen.h"
#include "eventlog/LogEvent.h"
#include "hud/HUDManager.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "scenario/AllianceHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "scenario/TerritoryHooks.h"
#include "scenario/VictoryHooks.h"
#include "scenarios/DiplomacyRules.h"
#include "screens/diplomacy/DiplomacyDialogs.h"
#include "screens/diplomacy/DiplomacyLayout.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/AllianceGameEvent.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "widgets/InkContrast.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/Tooltips.h"
#include "widgets/UIListRows.h"

namespace {

// A null pointer is ignored here and in the helpers below, so callers can pass optional controls
// and markers unchecked. With a SceneObject pointer this plain overload wins over the template.
void SetVisible(engine::SceneObject* object, bool state) {
  if (object) object->SetActive(state);
}
// Works on the object that carries the component, so whatever else sits on that object appears and
// disappears with it.
template <class C>
void SetVisible(C* component, bool state) {
  if (component) SetVisible(component->Object(), state);
}
void SetText(UITextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

// The channel links the country rows to the countries panel: a row raises the refresh flag on it,
// and DiplomacyViewCountriesPanel::UpdateView tests and lowers that flag.
std::shared_ptr<AllianceGameEvent> Channel() { return GE::GetOrCreate<AllianceGameEvent>(); }

// The refresh flag, then the current window's redraw: the rows of other countries follow.
void RefreshDiplomacyAndRedraw() {
  // The flag has to be raised before the redraw. The countries panel returns at once while the
  // flag is down, so the reverse order would leave the old rows standing until some later redraw.
  Channel()->RefreshDiplomacyPanel();
  if (auto* hud = HUDManager::Instance())
    if (auto* window = hud->CurrentWindow()) window->UpdateView();
}

}  // namespace

// Tooltips and dice.

void UITooltipText::Paint(UIPaintContext&) {
  // The hover area belongs to another component: the first UIElement on this object that is not
  // the tooltip text itself. Without such a control there is nothing to point at and painting
  // ends.
  const UIElement* control = nullptr;
  for (const auto& component : Object()->Components())
    if (const auto* element = dynamic_cast<const UIElement*>(component.get()); element && element != this) {
      control = element;
      break;
    }
  if (!control) return;
  // The two corners come from where the control was last drawn. A control of width 0 never counts
  // as hovered, and the rectangle test runs with clipping off, so IsWindowHovered is what ties it
  // to the current window.
  ImVec2 a(control->drawnX, control->drawnY);
  ImVec2 b(a.x + control->drawnWidth, a.y + control->drawnHeight);
  // Over the control and not under another window, nor while another control is held.
  bool hovered =
      !text.empty() && control->drawnWidth > 0 && ImGui::IsWindowHovered() && ImGui::IsMouseHoveringRect(a, b, false);
  auto* tooltip = Object()->GetComponent<UITooltipComponent>();
  // The tooltip component is made at the first hover, so controls that are never pointed at carry
  // none. Once it exists, the code goes on to TrackHover even when not hovered, which is how the
  // tooltip learns that the pointer has left.
  if (!tooltip && !hovered) return;
  if (!tooltip) {
    tooltip = Object()->AddComponent<UITooltipComponent>();
    tooltip->position = TooltipPositionType::Up;
  }
  const auto* rows = tooltip->entries();
  // Painting repeats constantly, so the entry is replaced only when the tooltip does not already
  // hold exactly this one text.
  if (!rows || rows->size() != 1 || rows->front().text != text) {
    tooltip->DeleteEntry(0);
    tooltip->Add(text);
  }
  // ImGui positions are in display units and the tooltip is given engine screen units. With a
  // screen height of 2160 and a display height of 1080 the scale is 2, so a control at x 100 and
  // 50 wide is passed as 200 and 100. The floor of 1 prevents a division by zero when the display
  // has no height.
  float scale = float(engine::Screen::Current().height) / std::max(1.0f, ImGui::GetIO().DisplaySize.y);
  tooltip->TrackHover(hovered, a.x * scale, a.y * scale, control->drawnWidth * scale, control->drawnHeight * scale);
}

void UIDie::SetFace(int value, const ::Color& colour) {
  // Out-of-range values are drawn as the nearest face: 0 becomes "Dice1" and 9 becomes "Dice6". A
  // value of 0 therefore cannot mean "no die" here; callers that need that hide the die's object
  // instead.
  face = std::clamp(value, 1, 6);
  picture = "Dice" + std::to_string(face);
  color = colour;
}

// Mode buttons.

void AllianceCommand::OnEnable() {
  // Enabling can happen many times, but the listener must be added once, or one press would set
  // the mode repeatedly. A found toggle marks the work as done; if none was found, the next
  // enabling tries again.
  if (_Toggle) return;
  _Toggle = Object()->GetComponent<Toggle>();
  if (!_Toggle) return;
  listener_ = _Toggle->AddValueChangedListener([this](bool state) { OnValuechanged(state); });
}

void AllianceCommand::OnDestroy() {
  _Toggle = nullptr;
  window = nullptr;
}

void AllianceCommand::OnValuechanged(bool state) {
  // Only turning on is a press. Turning off ends here, with no sound and no change of mode.
  if (!state) return;
  PlayClickSound();
  if (window) window->SetMode(type);
  // The toggle stands for a mode, not a state: it is ready to be pressed again.
  if (_Toggle) _Toggle->SetIsOnWithoutNotify(false);
}

void AllianceCommand::EnableInteractions(bool state) {
  if (auto* button = Object()->GetComponent<UIButton>()) button->SetInteractable(state);
}

// The alliance die.

int AllianceDRMPanel::DieValue() { return DiplomacyRules::DieValue(); }
::Color AllianceDRMPanel::DieColor() { return DiplomacyRules::DieColor(); }

void AllianceDRMPanel::OnEnable() {
  // The flag keeps repeated enabling from subscribing twice. Unlike the info and effects panels,
  // this one draws itself at its first enabling too.
  if (!subscribed_) GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &AllianceDRMPanel::UpdateWording);
  subscribed_ = true;
  hasBeenInitialized = true;
  UpdateView();
}

void AllianceDRMPanel::OnDisable() {
  std::shared_ptr<OptionGameEvent> options;
  if (subscribed_ && GE::TryGet(options)) options->onLanguageChanged.Remove(this, &AllianceDRMPanel::UpdateWording);
  subscribed_ = false;
}

void AllianceDRMPanel::OnDestroy() {
  // The subscription holds a pointer to this panel, so it must be gone before the panel is;
  // otherwise a change of language would call a destroyed object. After an earlier disabling
  // subscribed_ is already false and the call removes nothing.
  OnDisable();
  _DRM = _Warning = nullptr;
  _Die = nullptr;
}

void AllianceDRMPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  int d = hooks::Alliance(scenario)->AllianceDRM();
  if (_Die) _Die->SetFace(DieValue(), DieColor());
  SetText(_DRM, DiplomacyRules::ModifierText(d));
  SetVisible(_NoRoll.Get(), DiplomacyRules::NoRoll());
  if (_Warning) {
    // A missing reason and an empty one are treated alike: both fall back to the general chance
    // text, so the label is shown whether or not a roll is possible.
    auto reason = hooks::Alliance(scenario)->AllianceReasonToNotRoll();
    _Warning->text = reason && !reason->empty() ? *reason : L::Str("Alliance_ChanceText");
    SetVisible(_Warning, true);
  }
}

// The info and effects panels.

namespace {

std::string Section(const std::string& key, const std::string& description) {
  return "<b>" + L::Str(key) + "</b>\n" + description + "\n\n";
}

// The panel redraws at every later showing and at every change of language while shown; the
// window draws it the first time.
template <class Panel>
void EnablePanel(Panel* panel, bool& init, bool& subscribed) {
  if (!subscribed) GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(panel, &Panel::UpdateWording);
  subscribed = true;
  // On the first enabling init is still false and nothing is drawn, because the window's
  // UpdateView shows a panel and then updates it itself. From the second enabling on, the panel
  // brings its text up to date here.
  if (init) panel->UpdateView();
  init = true;
}

template <class Panel>
void DisablePanel(Panel* panel, bool& subscribed) {
  std::shared_ptr<OptionGameEvent> options;
  if (subscribed && GE::TryGet(options)) options->onLanguageChanged.Remove(panel, &Panel::UpdateWording);
  subscribed = false;
}

}  // namespace

void AllianceInfoPanel::OnEnable() { EnablePanel(this, hasBeenInit, subscribed_); }
void AllianceInfoPanel::OnDisable() { DisablePanel(this, subscribed_); }

void AllianceInfoPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  // If no label was assigned, the first child that has one is adopted and kept for later calls. If
  // no child has one, _Notes stays null and the final SetText does nothing.
  if (!_Notes)
    for (const auto& child : Object()->Children())
      if (!_Notes) _Notes = child->GetComponent<UITextLabel>();
  std::string text =
      "<b>" + L::Str("Alliance_DieRoll") + "</b>\n" + L::Str("Alliance_Modifiers") + "\n" + L::Str("DRMMax4") + "\n\n";
  // The die roll and victory sections are written for every scenario, while the city and major
  // power sections appear only where the scenario uses those modifiers.
  text += Section("Alliance_Victory", hooks::Alliance(scenario)->AllianceVictoryDescription());
  if (hooks::Alliance(scenario)->AllianceUseCity())
    text += Section("Alliance_City", hooks::Alliance(scenario)->AllianceCityDescription());
  if (hooks::Alliance(scenario)->AllianceUseMajorPower())
    text += Section("Alliance_MajorPower", hooks::Alliance(scenario)->AllianceMajorPowerDescription());
  SetText(_Notes, text);
}

void AllianceEffectsPanel::OnEnable() { EnablePanel(this, hasBeenInit, subscribed_); }
void AllianceEffectsPanel::OnDisable() { DisablePanel(this, subscribed_); }

void AllianceEffectsPanel::UpdateView(AllianceCommandType mode) {
  // The mode is remembered because enabling and language changes call UpdateView without an
  // argument and must repeat the text last asked for.
  _Mode = mode;
  auto scenario = GD::scenario();
  // Any mode other than the two effects, or no scenario, leaves this empty and so clears the
  // label. The hooks used here return text keys, which is why their results go through L::Str,
  // unlike the descriptions in the info panel.
  std::string text;
  if (scenario && mode == AllianceCommandType::EffectsZero)
    text = L::Str(hooks::Alliance(scenario)->AllianceOnZeroDescription());
  if (scenario && mode == AllianceCommandType::EffectsSeven)
    text = L::Str(hooks::Alliance(scenario)->AllianceOnSevenDescription());
  SetText(_Notes, text);
}

// The scores.

std::string AllianceViewModifierDataEntry::ScoreText(SideType side, int value) {
  return side == SideType::ProFrench ? "-" + std::to_string(value) : std::to_string(value);
}

void AllianceViewModifierDataEntry::Set(AllianceModifierEntryType type) {
  auto scenario = GD::scenario();
  if (!scenario) return;
  bool used = type == AllianceModifierEntryType::Victory      ? hooks::Alliance(scenario)->AllianceUseVP()
              : type == AllianceModifierEntryType::MajorPower ? hooks::Alliance(scenario)->AllianceUseMajorPower()
                                                              : hooks::Alliance(scenario)->AllianceUseCity();
  // The row decides its own visibility in both directions, so one hidden for an unused modifier
  // comes back when it is set to a used one.
  SetVisible(Object(), used);
  if (!used) return;
  // Looks the score up by side rather than by column, so the flag, the value and the minus sign of
  // a column all follow from the same GD::GetSide index.
  auto value = [&](SideType side) {
    switch (type) {
      case AllianceModifierEntryType::Victory:
        return hooks::Alliance(scenario)->AllianceVP(side);
      case AllianceModifierEntryType::MajorPower:
        return hooks::Alliance(scenario)->AllianceMajorPowers(side);
      case AllianceModifierEntryType::City:
        return hooks::Alliance(scenario)->AllianceCity(side);
    }
    return 0;
  };
  SetText(_Label, L::Str("Alliance_" + EnumName(type)));
  // Each column shows the side whose flag heads it, whichever side the scenario names first.
  SideType first = GD::GetSide(0), second = GD::GetSide(1);
  SetText(_ScoreFirstSide, ScoreText(first, value(first)));
  SetText(_ScoreSecondSide, ScoreText(second, value(second)));
}

void AllianceViewMainPanel::OnEnable() {
  if (hasBeenInit) UpdateView();
  hasBeenInit = true;
}

void AllianceViewMainPanel::OnDestroy() {
  _Flags[0] = _Flags[1] = nullptr;
  _Template = nullptr;
}

void AllianceViewMainPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  for (int i = 0; i < 2; ++i)
    if (_Flags[i]) {
      _Flags[i]->bundle = "flag";
      _Flags[i]->picture = Side::FlagImageName(GD::GetSide(i));
    }
  // The order of these tests is the order of the rows: victory, major powers, cities, whatever the
  // numeric values of the enum. They are the same tests as in the row's Set, so a row requested
  // here does not hide itself.
  std::vector<AllianceModifierEntryType> types;
  if (hooks::Alliance(scenario)->AllianceUseVP()) types.push_back(AllianceModifierEntryType::Victory);
  if (hooks::Alliance(scenario)->AllianceUseMajorPower()) types.push_back(AllianceModifierEntryType::MajorPower);
  if (hooks::Alliance(scenario)->AllianceUseCity()) types.push_back(AllianceModifierEntryType::City);
  auto rows = ReuseRows<AllianceViewModifierDataEntry>(_ListRoot.Get(), int(types.size()), _Template);
  // Stopping at the shorter of the two lists keeps the index valid for both.
  for (std::size_t i = 0; i < rows.size() && i < types.size(); ++i) rows[i]->Set(types[i]);
}

// The countries.

std::shared_ptr<Nation> DiplomacyCountriesEntry::nation() const { return GD::GetNation(nationType); }

void DiplomacyCountriesEntry::Set(NationType type) {
  // The type must be stored first, since UpdateView and nation() read it from the field.
  nationType = type;
  UpdateView();
}

void DiplomacyCountriesEntry::OnDestroy() {
  _Flag = nullptr;
  _CountryName = _Alignment = nullptr;
  _EntryText = _TimedNeutralityText = _ConqueredCount = _ConqueredDate = _RemainingBuildsText = _InvadedText = nullptr;
  _NapoExileDie = _NapoReturnDice[0] = _NapoReturnDice[1] = _ExpForceDie = _AlignDie = nullptr;
  _DoW = _ExpForce = _Annex = _Align = _ReleagateToHistory = _Duchy = _Kingdom = _GreaterKingdom = nullptr;
}

// Redraws the whole row from the current game state. A row can be given another nation through
// Set, so every marker has to be shown or hidden explicitly; one left untouched would still
// describe the previous nation.
void DiplomacyCountriesEntry::UpdateView() {
  auto scenario = GD::scenario();
  auto country = nation();
  if (!scenario || !country) return;
  SideType device = GD::SidePlayedByHumanPlayerOnThisDevice();
  if (_Flag) {
    _Flag->bundle = "land";
    _Flag->picture = country->Flag();
  }
  // One die serves the row: the same face and colour appear beside the alignment button and the
  // expeditionary force button.
  DiplomacyDie die = DiplomacyRules::RowDie(nationType);
  SetText(_CountryName, country->DisplayName());
  if (_Alignment) {
    _Alignment->text = hooks::SetUp(scenario)->DisplayedAlignment(nationType);
    // The alignment's colour is chosen for a light page: on the window's dark ground it is lightened until it reads.
    _Alignment->color = ReadableOn(country->DisplayedAlignmentColor(), AllianceViewController::kGround);
  }
  // The rules decide which actions this device's side may take on the country, and the row only
  // mirrors the answer. An action that is not offered has its button hidden, not greyed out.
  DiplomacyCountryActions actions = DiplomacyRules::CountryActions(nationType, device);
  SetVisible(_Align, actions.align);
  SetVisible(_AlignDie, actions.align);
  if (_AlignDie) _AlignDie->SetFace(die.face, die.color);
  SetVisible(_DoW, actions.declareWar);
  SetVisible(_Annex, actions.annex);
  SetVisible(_ExpForce, actions.expeditionaryForce);
  SetVisible(_ExpForceDie, actions.expeditionaryForce);
  if (_ExpForceDie) _ExpForceDie->SetFace(die.face, die.color);
  SetVisible(_ReleagateToHistory, actions.relegateToHistory);
  SetVisible(_Duchy, actions.duchy);
  SetVisible(_Kingdom, actions.kingdom);
  SetVisible(_GreaterKingdom, actions.greaterKingdom);

  // The marker starts hidden and one of two sources may show it. The country's own entry level
  // comes first; otherwise an alternate modifier is used if it is not negative. An alternate of 0
  // is thus shown as "0", while -1 leaves the marker hidden.
  SetVisible(_Entry.Get(), false);
  if (hooks::Alliance(scenario)->UseEntry(nationType)) {
    SetVisible(_Entry.Get(), true);
    SetText(_EntryText, std::to_string(country->EntryLevel()));
  } else if (int alternate = hooks::Alliance(scenario)->AlternateEntryModifier(nationType); alternate >= 0) {
    SetVisible(_Entry.Get(), true);
    SetText(_EntryText, std::to_string(alternate));
  }
  // The text is written even at zero, but that "0" is not seen because the marker is visible only
  // above zero.
  SetVisible(_TimedNeutrality.Get(), country->TimedNeutrality() > 0);
  SetText(_TimedNeutralityText, std::to_string(country->TimedNeutrality()));
  int conquered = hooks::Core(scenario)->NbTimesMPConqered(nationType);
  SetVisible(_Conquered.Get(), conquered > 0);
  // The date of the last conquest is read only for a nation conquered at least once, and is left
  // blank when there is no game sequence to format it.
  if (conquered > 0) {
    SetText(_ConqueredCount, std::to_string(conquered));
    auto sequence = GD::GameSequence();
    SetText(_ConqueredDate,
            sequence ? sequence->DisplayedAbsoluteYearMonth(country->lastConqueredAbsoluteTurn, false) : "");
  }
  // An invasion is recorded as a scenario event under a key made for the nation. The event's value
  // is what AbsoluteYear turns into the displayed year, so it is read only once the event is known
  // to exist.
  std::string invasion = ScenarioCore::InvasionKey(nationType);
  SetVisible(_Invaded.Get(), hooks::Core(scenario)->HasEvent(invasion));
  if (hooks::Core(scenario)->HasEvent(invasion))
    SetText(_InvadedText,
            std::to_string(hooks::Core(scenario)->AbsoluteYear(hooks::Core(scenario)->EventValue(invasion))));
  bool builds = hooks::Territory(scenario)->DisplayRemainingBuildOnDiplomacyView(nationType);
  SetVisible(_RemainingBuilds.Get(), builds);
  if (builds) {
    // Counts the nation's combat units still in the land pool; empty slots, other nations and
    // other kinds of land unit are passed over. Three combat units and one of another kind give
    // "3", and a missing pool gives "0" with the marker still shown.
    int count = 0;
    if (auto pool = GD::LandForcePool())
      for (const auto& unit : *pool)
        if (unit && unit->nationType() == nationType && std::dynamic_pointer_cast<CombatLandUnit>(unit)) ++count;
    SetText(_RemainingBuildsText, std::to_string(count));
  }

  // Both markers are hidden first, as a row that showed FR earlier may now stand for another
  // nation. The exile marker needs the exile event without the return event and the return marker
  // needs the return event, so the two never appear together.
  SetVisible(_NapoExile.Get(), false);
  SetVisible(_NapoReturn.Get(), false);
  if (nationType == NationType::FR && hooks::Core(scenario)->title == ScenarioTitle::TheGrandCampaign) {
    if (hooks::Core(scenario)->HasEvent("GCG_NAPO_EXILE") && !hooks::Core(scenario)->HasEvent("GCG_NAPO_RETURN")) {
      SetVisible(_NapoExile.Get(), true);
      int face = DiplomacyRules::NapoleonExileDie(hooks::Victory(scenario)->NapoleonReturnModifier());
      // A face of 0 means there is no die to show. It must be tested before SetFace, which would
      // turn the 0 into a 1.
      SetVisible(_NapoExileDie, face > 0);
      if (_NapoExileDie && face > 0) _NapoExileDie->SetFace(face, Side::Color(SideType::ProFrench));
    }
    if (hooks::Core(scenario)->HasEvent("GCG_NAPO_RETURN")) {
      SetVisible(_NapoReturn.Get(), true);
      auto [first, second] = DiplomacyRules::NapoleonReturnDice(hooks::Victory(scenario)->EndGameModifier());
      int faces[2] = {first, second};
      // The dice are judged separately: faces 4 and 0 show the first die with a 4 and hide the
      // second.
      for (int i = 0; i < 2; ++i) {
        SetVisible(_NapoReturnDice[i], faces[i] > 0);
        if (_NapoReturnDice[i] && faces[i] > 0)
          _NapoReturnDice[i]->SetFace(faces[i], Side::Color(SideType::AntiFrench));
      }
    }
  }
}

void DiplomacyCountriesEntry::DoW() {
  PlayClickSound();
  auto country = nation();
  auto* hud = HUDManager::Instance();
  if (!country || !country->IsNeutral() || !hud || !hud->MayChangeTheGame()) return;
  // The nation is copied so that the war confirmed is on the country named in the message, even if
  // the row has since been set to another. The handle tells the callbacks whether the row's object
  // still exists before they use this.
  NationType type = nationType;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  hud->ShowMessage(
      std::string(), L::Str("Diplomacy_Dow_Confirm") + "\n( " + country->DisplayName() + " )",
      [this, alive, type] {
        if (alive) OnValidateDeclareWarOn(type);
      },
      [this, alive] {
        if (alive) OnCancelDelete();
      },
      GameMessageBoxIconType::None);
}

void DiplomacyCountriesEntry::OnValidateDeclareWarOn(NationType type) {
  auto country = GD::GetNation(type);
  // The conditions are tested again because the answer comes later than the question: by then the
  // country may have entered the war or the game may be read-only.
  if (!country || !country->IsNeutral() || GD::ReadOnlyMode()) return;
  SceneViews::PlayAudioClip("SND_Elimination_Leader", -1);
  SideType device = GD::SidePlayedByHumanPlayerOnThisDevice();
  // The attacked country joins the attacker's enemies. If this device plays the anti-French side,
  // the country enters on the pro-French side, and the reverse.
  SideType onSide = Side::Opposite(device);
  country->EnterWarOnSide(onSide, false);
  country->SetAlignmentType(AlignmentType::Invasion);
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = type;
  entry->onside = onSide;
  GD::AddLogEvent(entry);
  // Applies only when the nation this country follows by default is on the attacker's own side.
  // The conquering nation then becomes FR for an anti-French attacker and EN for a pro-French one;
  // in other cases the field is left as it was.
  if (auto patron = GD::GetNation(country->DefaultAlignedWith()); patron && patron->Side() == device)
    country->conqueringNationType = device == SideType::AntiFrench ? NationType::FR : NationType::EN;
  // Saving comes after the state and the log entry are complete, so the saved game holds both. The
  // raised flag makes the countries panel rebuild at its next update, while this row is redrawn at
  // once.
  GD::Save();
  Channel()->RefreshDiplomacyPanel();
  UpdateView();
}

// Shared path of the irreversible actions: ask first, then run the given member function if the
// player agrees. The button methods therefore change nothing themselves; the work is in the
// matching Confirmed methods.
void DiplomacyCountriesEntry::Confirm(const std::string& textKey, void (DiplomacyCountriesEntry::*onConfirmed)(),
                                      bool withSound) {
  if (withSound) PlayClickSound();
  auto country = nation();
  auto* hud = HUDManager::Instance();
  // A watching device is offered none of these; a stale button changes nothing either.
  if (!country || !hud || !hud->MayChangeTheGame()) return;
  // The message can outlive the row, so both callbacks check this handle before touching the row
  // through this.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  hud->ShowMessage(
      country->DisplayName(), L::Str(textKey) + "\n" + L::Str("ActionNonReversible"),
      [this, alive, onConfirmed] {
        if (alive) (this->*onConfirmed)();
      },
      [this, alive] {
        if (alive) OnCancelDelete();
      },
      GameMessageBoxIconType::None);
}

void DiplomacyCountriesEntry::AfterIrreversible(bool refreshAll) {
  // The change is saved before redrawing. A full refresh is for changes that can show in other
  // countries' rows; without it only this row is redrawn and the refresh flag stays as it was.
  GD::Save();
  if (refreshAll)
    RefreshDiplomacyAndRedraw();
  else
    UpdateView();
}

namespace {
bool MayChange() {
  // Without a HUD the answer is no. The Confirmed methods ask again although Confirm already did,
  // because the right to change the game may have ended while the message was open.
  auto* hud = HUDManager::Instance();
  return hud && hud->MayChangeTheGame();
}
}  // namespace

void DiplomacyCountriesEntry::Align() {
  PlayClickSound();
  auto* hud = HUDManager::Instance();
  if (!hud || !MayChange()) return;
  if (auto* dialog = hud->GetSubWindow<AlignCountrySubWindow>()) {
    // The dialog is given the nation and this device's side before it is shown, so it opens on
    // this row's country.
    dialog->Set(nationType, GD::SidePlayedByHumanPlayerOnThisDevice());
    hud->ShowSubWindow(dialog, true);
  }
}

void DiplomacyCountriesEntry::ExpForce() {
  PlayClickSound();
  auto* hud = HUDManager::Instance();
  if (!hud || !MayChange()) return;
  if (auto* dialog = hud->GetSubWindow<ExpForceSubWindow>()) {
    dialog->Set(nationType);
    hud->ShowSubWindow(dialog, true);
  }
  UpdateView();
}

void DiplomacyCountriesEntry::Annex() {
  Confirm("Diplomacy_Annex_Confirm", &DiplomacyCountriesEntry::AnnexConfirmed, true);
}
void DiplomacyCountriesEntry::ReleagateToHistory() {
  Confirm("Diplomacy_Relegate_Confirm", &DiplomacyCountriesEntry::ReleagateToHistoryConfirmed, true);
}
void DiplomacyCountriesEntry::FormDuchy() {
  Confirm("Diplomacy_Duchy_Confirm", &DiplomacyCountriesEntry::FormDuchyConfirmed, false);
}
void DiplomacyCountriesEntry::FormKingdom() {
  Confirm("Diplomacy_Kingdom_Confirm", &DiplomacyCountriesEntry::FormKingdomConfirmed, false);
}
void DiplomacyCountriesEntry::FormGreaterKingdom() {
  Confirm("Diplomacy_GreaterPoland_Confirm", &DiplomacyCountriesEntry::FormGreaterKingdomConfirmed, false);
}

void DiplomacyCountriesEntry::AnnexConfirmed() {
  auto scenario = GD::scenario();
  if (!scenario || !MayChange()) return;
  hooks::Territory(scenario)->Annex(nationType, GD::SidePlayedByHumanPlayerOnThisDevice());
  // An annexation redraws this row alone, whereas relegation and the formations below pass true
  // and have the whole panel rebuilt.
  AfterIrreversible(false);
}

void DiplomacyCountriesEntry::ReleagateToHistoryConfirmed() {
  auto scenario = GD::scenario();
  if (!scenario || !MayChange()) return;
  hooks::Territory(scenario)->ReleagateToHistory(nationType);
  AfterIrreversible(true);
}

void DiplomacyCountriesEntry::FormDuchyConfirmed() {
  auto scenario = GD::scenario();
  if (!scenario || !MayChange()) return;
  hooks::Territory(scenario)->FormDuchy(nationType);
  AfterIrreversible(true);
}

void DiplomacyCountriesEntry::FormKingdomConfirmed() {
  auto scenario = GD::scenario();
  if (!scenario || !MayChange()) return;
  hooks::Territory(scenario)->FormKingdom(nationType);
  AfterIrreversible(true);
}

void DiplomacyCountriesEntry::FormGreaterKingdomConfirmed() {
  auto scenario = GD::scenario();
  if (!scenario || !MayChange()) return;
  hooks::Territory(scenario)->FormGreaterKingdom(nationType);
  AfterIrreversible(true);
}

void DiplomacyCountryGroupEntity::Set(MinorNationGroupType groupType) {
  group = groupType;
  // Here None does not mean an empty group: it selects the major nations, with their own title and
  // list.
  bool majors = groupType == MinorNationGroupType::None;
  SetText(_Title, majors ? L::Str("MajorNations") : Nation::MinorNationGroupDisplayedText(groupType));
  std::vector<NationType> nations =
      majors ? Nation::MajorNationsTypesInPlay() : Nation::MinorNationGroup(groupType, true);
  // A group with no nations hides its whole block, title included, and shows again once it has
  // some.
  SetVisible(Object(), !nations.empty());
  auto rows = ReuseRows<DiplomacyCountriesEntry>(_ListRoot.Get(), int(nations.size()), _RowTemplate);
  for (std::size_t i = 0; i < rows.size() && i < nations.size(); ++i) rows[i]->Set(nations[i]);
  // Stays None for the major nations and for a minor group that is not fully on one side; the flag
  // is then hidden, whatever picture it was given.
  SideType aligned = SideType::None;
  if (!majors && Nation::IsMinorGroupStateFullyAligned(groupType, SideType::ProFrench))
    aligned = SideType::ProFrench;
  else if (!majors && Nation::IsMinorGroupStateFullyAligned(groupType, SideType::AntiFrench))
    aligned = SideType::AntiFrench;
  if (_Flag) {
    _Flag->bundle = "flag";
    _Flag->picture = Side::FlagImageName(aligned);
  }
  SetVisible(_Flag, aligned != SideType::None);
}

void DiplomacyViewCountriesPanel::OnEnable() {
  if (hasBeenInit) UpdateView();
  hasBeenInit = true;
}

void DiplomacyViewCountriesPanel::UpdateView() {
  auto channel = Channel();
  // Rebuilding every group is skipped unless a change asked for it, so moving between modes does
  // not recreate unchanged rows. Code that alters a country must raise the flag for the change to
  // appear here.
  if (!channel->IsDiplomacyPanelToBerefreshed()) return;
  // Lowered before the rows are built, so a request made during the building is kept for the next
  // update.
  channel->DiplomacyPanelRefreshed();
  auto scenario = GD::scenario();
  if (!scenario) return;
  // The leading None puts the major nations at the top; the scenario's minor groups follow in the
  // order it gives them.
  std::vector<MinorNationGroupType> groups{MinorNationGroupType::None};
  for (MinorNationGroupType group : hooks::Reinforcements(scenario)->MinorNationGroups()) groups.push_back(group);
  auto rows = ReuseRows<DiplomacyCountryGroupEntity>(_ListRoot.Get(), int(groups.size()), _Template);
  for (std::size_t i = 0; i < rows.size() && i < groups.size(); ++i) rows[i]->Set(groups[i]);
}

// The foreign wars.

void ForeignWarEntity::OnDestroy() {
  _Title = _Status = nullptr;
  _Flag1 = _Flag2 = nullptr;
}

void ForeignWarEntity::Set(const std::shared_ptr<ForeignWar>& shown) {
  // Kept as a weak pointer, so the row does not keep a war alive after the scenario drops it.
  war = shown;
  if (!shown) return;
  SetText(_Title, shown->DisplayedText());
  SetText(_Status, shown->DisplayedStatus());
  if (auto major = GD::GetNation(shown->MajorNationInvolved()); major && _Flag1) {
    _Flag1->bundle = "land";
    _Flag1->picture = major->Flag();
  }
  if (auto other = GD::GetNation(shown->OtherNationInvolved()); other && _Flag2) {
    _Flag2->bundle = "land";
    _Flag2->picture = other->Flag();
  }
  // A war at peace or over keeps its row with title and status, but both stack lists stay empty,
  // so no committed units are passed on for display.
  bool finished = shown->status == ForeignWarStatus::Peace || shown->status == ForeignWarStatus::Over;
  std::vector<std::shared_ptr<LandUnitGroup>> land;
  std::vector<std::shared_ptr<NavalUnitGroup>> naval;
  if (!finished && shown->CommittedLandUnits()) land = shown->CommittedLandUnits()->AllStacks();
  if (!finished && shown->CommittedNavalUnits()) naval = shown->CommittedNavalUnits()->AllStacks();
  shownCounters = DiplomacyLayout::ShowStacks(_ListRoot.Get(), land, naval);
}

void DiplomacyViewForeignWarPanel::OnEnable() {
  if (hasBeenInit) UpdateView();
  hasBeenInit = true;
}

void DiplomacyViewForeignWarPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  auto rows = ReuseRows<ForeignWarEntity>(_ListRoot.Get(), int(hooks::Core(scenario)->foreignWars.size()), _Template);
  // Row i shows war i. The index is valid because the rows were requested for exactly the number
  // of wars in this list.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->Set(hooks::Core(scenario)->foreignWars[i]);
}

// The window.

void AllianceViewController::OnEnable() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // The window draws itself on enabling only once a game has begun or ended; before that there is
  // nothing to show.
  if (GE::TryGet(runtime) && (runtime->gameBegan() || runtime->gameEnded())) UpdateView();
}

void AllianceViewController::OnDestroy() {
  _Title = _SubTitle = nullptr;
  _MainPanel = nullptr;
  _InfoPanel = nullptr;
  _EffectsPanel = nullptr;
  _CountriesPanel = nullptr;
  _ForeignWarsPanel = nullptr;
  _CountriesLegendPanel = nullptr;
  _DRMPanel = nullptr;
  _MainCommand = _InfoCommand = _EffectsCommand0 = _EffectsCommand7 = _CountriesCommand = _ForeignWarsCommand =
      _CountriesLegendCommand = nullptr;
  BaseViewController::OnDestroy();
}

void AllianceViewController::SetMode(AllianceCommandType newMode) {
  _Mode = newMode;
  UpdateView();
}

void AllianceViewController::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  using M = AllianceCommandType;
  bool diplomacy = hooks::Alliance(scenario)->DiplomacyInUse();
  // Countries is the starting mode, so a scenario without diplomacy would open on a page it does
  // not use. Writing Main back into _Mode keeps the subtitle, buttons, panels and mode() in
  // agreement.
  if (!diplomacy && _Mode == M::Countries) _Mode = M::Main;
  SetText(_Title, L::Str("Alliance"));
  std::string subtitle;
  switch (_Mode) {
    case M::Info:
      subtitle = L::Str("Modfifiers");
      break;
    case M::EffectsZero:
      subtitle = L::Str("Alliance_Zero");
      break;
    case M::EffectsSeven:
      subtitle = L::Str("Alliance_Seven");
      break;
    case M::Countries:
      subtitle = L::Str("Diplomacy_Countries");
      break;
    case M::ForeignWars:
      subtitle = L::Str("ForeignWars");
      break;
    case M::Legend:
      subtitle = L::Str("Legend");
      break;
    case M::Main:
    case M::Treaty:
      break;
  }
  SetText(_SubTitle, subtitle);
  // In legend mode the other buttons are hidden and the countries button remains as the way back.
  // Elsewhere the button of the current mode is hidden. In Main without diplomacy, where a 0 can
  // occur but a 7 cannot, the info and zero buttons are shown.
  bool legend = _Mode == M::Legend;
  SetVisible(_InfoCommand, _Mode != M::Info && !legend);
  SetVisible(_MainCommand, _Mode != M::Main && !legend);
  SetVisible(_EffectsCommand0,
             _Mode != M::EffectsZero && !legend && hooks::Alliance(scenario)->AllianceMayZeroOccur() && !diplomacy);
  SetVisible(_EffectsCommand7,
             _Mode != M::EffectsSeven && !legend && hooks::Alliance(scenario)->AllianceMaySevenOccur() && !diplomacy);
  SetVisible(_CountriesCommand, _Mode != M::Countries && diplomacy);
  SetVisible(_ForeignWarsCommand, _Mode != M::ForeignWars && !legend && diplomacy);
  SetVisible(_CountriesLegendCommand, _Mode == M::Countries && diplomacy);

  // Panels are switched before the chosen one is updated below, because a panel's first enabling
  // draws nothing and relies on that update. The conditions exclude one another, so at most one of
  // these panels is visible.
  SetVisible(_InfoPanel, _Mode == M::Info);
  SetVisible(_MainPanel, _Mode == M::Main);
  SetVisible(_EffectsPanel, _Mode == M::EffectsZero || _Mode == M::EffectsSeven);
  SetVisible(_CountriesPanel, _Mode == M::Countries);
  SetVisible(_ForeignWarsPanel, _Mode == M::ForeignWars);
  SetVisible(_CountriesLegendPanel, _Mode == M::Legend);
  switch (_Mode) {
    case M::Info:
      if (_InfoPanel) _InfoPanel->UpdateView();
      break;
    case M::Main:
      if (_MainPanel) _MainPanel->UpdateView();
      break;
    case M::EffectsZero:
    case M::EffectsSeven:
      // One panel serves both effects modes, so it has to be told which text to show.
      if (_EffectsPanel) _EffectsPanel->UpdateView(_Mode);
      break;
    case M::Countries:
      if (_CountriesPanel) _CountriesPanel->UpdateView();
      break;
    case M::ForeignWars:
      if (_ForeignWarsPanel) _ForeignWarsPanel->UpdateView();
      break;
    case M::Legend:
      if (_CountriesLegendPanel) _CountriesLegendPanel->UpdateView();
      break;
    case M::Treaty:
      break;
  }
}

void HUDManager::ShowAllianceWindow() { ShowWindow<AllianceViewController>(); }
