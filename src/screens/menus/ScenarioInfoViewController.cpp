// The scenario information window and its widgets.
#include "screens/menus/ScenarioInfoViewController.h"

#include <imgui.h>

#include "channels/TutorialGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "hud/HUDManager.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "persistence/GameHeader.h"
#include "scenario/MapHooks.h"
#include "scenario/OptionHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialScenario.h"
#include "scenario/VictoryConditionType.h"
#include "scenario/VictoryHooks.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/Side.h"
#include "widgets/RichText.h"
#include "widgets/UIFonts.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

// Runs the scenario window, which shows one page at a time as chosen by _Mode. A tab's click goes
// through HUDManager to SetMode, which opens a sub-window for options and modules and otherwise
// stores _Mode and calls UpdateView. UpdateView derives the title, subtitle, tabs and visible
// panel from _Mode and the scenario held by GD, and does nothing without a scenario. The window,
// its side blocks and its result block redraw themselves on being enabled only when the game has
// begun or ended. InitTutorial and OnEndTutorial add and remove the window's tutorial listeners as
// a pair.
bool GameBegunOrEnded() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  return runtime->gameBegan() || runtime->gameEnded();
}

bool GameEnded() {
  auto sequence = GD::GameSequence();
  return sequence && sequence->GameEnds();
}

// A true result also means that the header is not null; SetTitle of the side block and FinalTitle
// use the header without a check of their own because of this.
bool IsOnlineGame() {
  auto header = GD::GameHeader();
  return header && header->gameType == GameType::Online;
}

void ShowObject(engine::SceneObject* object, bool state) {
  if (object) object->SetActive(state);
}

void SetFlag(UIImage* image, SideType side) {
  if (!image) return;
  image->picture = Side::FlagImageName(side);
  image->bundle = "flag";
}

}  // namespace

// --- Widgets.

void ScenarioInfoCommand::Start() {
  // A button wired beforehand wins; otherwise the one on the same object is taken and kept.
  if (!_Button) _Button = Object()->GetComponent<UIButton>();
  if (UIButton* button = _Button.Get()) BindClick(button, this, &ScenarioInfoCommand::OnAction);
}

void ScenarioInfoCommand::OnAction() {
  PlayClickSound();
  // The window is looked up at each click, so without a HUD or a window the click makes its sound
  // and nothing else.
  if (auto* hud = HUDManager::Instance())
    if (auto* window = hud->GetWindow<ScenarioInfoViewController>()) window->SetMode(type);
}

void ScenarioInfoCommand::EnableInteractions(bool state) {
  // _Button may still be unset when this runs before Start, so the button is looked up again here,
  // without being stored.
  if (UIButton* button = _Button ? _Button.Get() : Object()->GetComponent<UIButton>()) button->SetInteractable(state);
}

void ScenarioInfoTextPanel::OnEnable() {
  // The flag keeps one subscription however often the panel is enabled; a second one would run
  // UpdateWording twice for each change of language.
  if (subscribed_) return;
  subscribed_ = true;
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &ScenarioInfoTextPanel::UpdateWording);
}

void ScenarioInfoTextPanel::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto options = GE::Get<OptionGameEvent>())
    options->onLanguageChanged.Remove(this, &ScenarioInfoTextPanel::UpdateWording);
}

void ScenarioInfoTextPanel::OnDestroy() {
  // The listener holds a plain pointer to this panel, so it must be gone before the panel is. If
  // OnDisable has already run, the flag makes this call do nothing.
  OnDisable();
  _Notes = nullptr;
}

void ScenarioInfoInfoPanel::UpdateView() {
  auto scenario = GD::scenario();
  // The text is assigned in either case, so the rules of an earlier scenario do not stay on show
  // when there is no scenario or it has no summary.
  if (UITextLabel* notes = _Notes.Get())
    notes->text = scenario ? hooks::Map(scenario)->SpecialRulesSummary().value_or("") : "";
}

void ScenarioInfoHistoryPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (UITextLabel* notes = _Notes.Get()) notes->text = scenario ? hooks::Core(scenario)->History() : "";
}

void ScenarioInfoNotesPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (UITextLabel* notes = _Notes.Get()) notes->text = scenario ? hooks::Core(scenario)->Notes() : "";
}

void ScenarioInfoVictoryPanel::OnDestroy() {
  _textFirstSide = _textSecondSide = _textDraw = nullptr;
  _ImageFirstSide = _ImageSecondSide = nullptr;
}

void ScenarioInfoVictoryPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  // The two columns follow the scenario's own order of sides, and the texts and flags below use
  // the same pair, so a flag stays with its conditions.
  SideType first = hooks::Core(scenario)->Side(0), second = hooks::Core(scenario)->Side(1);
  if (UITextLabel* text = _textFirstSide.Get()) text->text = hooks::Victory(scenario)->VictoryConditionsText(first);
  if (UITextLabel* text = _textSecondSide.Get()) text->text = hooks::Victory(scenario)->VictoryConditionsText(second);
  SetFlag(_ImageFirstSide.Get(), first);
  SetFlag(_ImageSecondSide.Get(), second);
  if (UITextLabel* draw = _textDraw.Get()) {
    bool hasDraw = hooks::Victory(scenario)->HasVictoryCondition(VictoryConditionType::Draw);
    // The draw text is optional: without a draw condition its label is switched off and its old
    // text left alone. The text itself is asked for under SideType::None, as a draw belongs to
    // neither side.
    draw->Object()->SetActive(hasDraw);
    if (hasDraw) draw->text = hooks::Victory(scenario)->VictoryConditionsText(SideType::None);
  }
}

void ScenarioInfoFinalResult::OnEnable() {
  if (!GameBegunOrEnded()) return;
  UpdateView();
  hasBennInit = true;
}

void ScenarioInfoFinalResult::OnDestroy() { _ImageFirstSide = _ImageSecondSide = _ImageSceal = nullptr; }

void ScenarioInfoFinalResult::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario || !GameEnded()) {
    // Hidden through its images: the block itself stays active so that it is redrawn when shown.
    for (UIImage* image : {_ImageFirstSide.Get(), _ImageSecondSide.Get(), _ImageSceal.Get()})
      if (image) image->Object()->SetActive(false);
    return;
  }
  SideType winner = hooks::Victory(scenario)->VictoriusSide();
  // The winner decides all three images. ProFrench shows the first image and the seal, AntiFrench
  // the second and the seal, and a winner that is neither shows none of them.
  if (UIImage* image = _ImageFirstSide.Get()) image->Object()->SetActive(winner == SideType::ProFrench);
  if (UIImage* image = _ImageSecondSide.Get()) image->Object()->SetActive(winner == SideType::AntiFrench);
  if (UIImage* seal = _ImageSceal.Get()) {
    bool shown = winner == SideType::ProFrench || winner == SideType::AntiFrench;
    seal->Object()->SetActive(shown);
    if (shown) {
      seal->picture = Side::ScealImageName(winner);
      seal->bundle = "miscellaneoussprites";
    }
  }
}

void ScenarioSideInfo::OnEnable() {
  if (GameBegunOrEnded()) UpdateView();
}

void ScenarioSideInfo::OnDestroy() {
  _Name = nullptr;
  _Flag = nullptr;
}

void ScenarioSideInfo::UpdateView() {
  SetTitle();
  UpdateFlag();
}

void ScenarioSideInfo::SetTitle() {
  UITextLabel* name = _Name.Get();
  if (!name) return;
  auto scenario = GD::scenario();
  if (!scenario) {
    name->text.clear();
    return;
  }
  // Offline there are no player names to show. In a Solo game both blocks get the "me" wording; in
  // a SoloAI game just the block whose side the human plays on this device does, and the other
  // gets the AI wording. Other offline types leave the text as it was.
  if (!IsOnlineGame()) {
    if (hooks::Core(scenario)->gameType == GameType::Solo)
      name->text = L::Str("GameMode_Solo_Me");
    else if (hooks::Core(scenario)->gameType == GameType::SoloAI)
      name->text = L::Str(side == GD::SidePlayedByHumanPlayerOnThisDevice() ? "GameMode_Solo_Me" : "GameMode_AI_AI");
    return;
  }
  auto player = GD::GameHeader()->GetPlayerBySide(side);
  // A player's name is shown as typed, never read as mark-up.
  name->text = player ? RichText::Escape(player->name().value_or("")) : std::string();
}

void ScenarioSideInfo::UpdateFlag() {
  if (!_Flag) {
    // Without a wired flag the first image found among the children is taken and remembered, so
    // the order of the images in the block matters.
    auto images = engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(Object());
    if (!images.empty()) _Flag = images.front();
  }
  UIImage* flag = _Flag.Get();
  if (!flag) return;
  // A failure here is logged and goes no further: UpdateView of the window runs through the side
  // blocks in a loop, and an exception would keep the remaining ones from being redrawn.
  try {
    SetFlag(flag, side);
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
}

void ScenarioInfoDataEntry::SetText(const std::string& text) {
  if (UITextLabel* label = _Label.Get()) label->text = text;
}

void ScenarioInfoMap::GotoMap() {
  PlayClickSound();
  if (auto* hud = HUDManager::Instance()) hud->HideCurrentWindow();
}

void ScenarioInfoMap::EnableInteractions(bool state) {
  if (UIButton* button = _Button.Get()) button->SetInteractable(state);
}

// --- The window.

void ScenarioInfoViewController::InitData() {
  BaseViewController::InitData();
  _Mode = ScenarioInfoCommandType::Info;
}

void ScenarioInfoViewController::OnEnable() {
  if (GameBegunOrEnded()) UpdateView();
}

void ScenarioInfoViewController::OnDestroy() {
  // The tutorial event holds listeners that point to this window, so they are removed before the
  // base class finishes the destruction.
  if (tutorialSubscribed_) OnEndTutorial();
  BaseViewController::OnDestroy();
}

void ScenarioInfoViewController::SetMode(ScenarioInfoCommandType mode) {
  auto* hud = HUDManager::Instance();
  // Options and modules open over the current page. _Mode is left alone, so that page is still the
  // chosen one when the sub-window closes.
  if (mode == ScenarioInfoCommandType::Options) {
    if (hud) hud->ShowSubWindow<ScenarioOptionViewController>(nullptr, nullptr, true);
    return;
  }
  if (mode == ScenarioInfoCommandType::Modules) {
    if (hud) hud->ShowSubWindow<ScenarioModuleViewController>(nullptr, nullptr, true);
    return;
  }
  // Changing the page closes open sub-windows first. _Mode has to be set before UpdateView, which
  // reads everything it shows from it.
  if (hud) hud->HideAllSubWindows();
  _Mode = mode;
  UpdateView();
}

std::string ScenarioInfoViewController::FinalTitle() {
  auto scenario = GD::scenario();
  if (!scenario) return "";
  std::string winner = Side::VictoryTitle(hooks::Victory(scenario)->VictoriusSide());
  auto header = GD::GameHeader();
  // The header is read only after IsOnlineGame() has returned true, as it may be null otherwise. A
  // surrender adds its wording in brackets after the winner's title and colours the whole; other
  // endings give the plain title.
  if (IsOnlineGame() && header->victoryLevel == "Victory_Surrender")
    return "<color=\"blue\"><b>" + winner + " (" + L::Str("OnlineGame_Surrender") + ")</b></color>";
  return winner;
}

void ScenarioInfoViewController::SetTitle() {
  UITextLabel* title = _Title.Get();
  if (!title) return;
  switch (_Mode) {
    case ScenarioInfoCommandType::Info:
      title->text = L::Str("Scenario_SpecialRules");
      break;
    case ScenarioInfoCommandType::HistoricalNotes:
      title->text = L::Str("Scenario_Info_History");
      break;
    case ScenarioInfoCommandType::DesignersNotes:
      title->text = L::Str("Scenario_Info_Notes");
      break;
    case ScenarioInfoCommandType::VictoryConditions:
      title->text = GameEnded() ? FinalTitle() : L::Str("Victory_Conditions");
      break;
    // SetMode does not store the options or modules mode, so this covers a mode without a page of
    // its own.
    default:
      title->text.clear();
  }
}

void ScenarioInfoViewController::SetSubTitle() {
  UITextLabel* subtitle = _SubTitle.Get();
  auto scenario = GD::scenario();
  if (!subtitle || !scenario) return;
  subtitle->text = hooks::Core(scenario)->DisplayTitle();
  // The period is added on the rules and victory pages; the history and notes pages carry the
  // scenario's title alone.
  if (_Mode == ScenarioInfoCommandType::Info || _Mode == ScenarioInfoCommandType::VictoryConditions)
    subtitle->text += ", " + L::Str(hooks::Core(scenario)->StartEndYearMonth());
}

void ScenarioInfoTabGap::Paint(UIPaintContext&) {
  UIButton* tab = _Tab.Get();
  if (!tab) return;
  // The tab's own measure: its caption, or the text its key gives while it was never shown.
  std::string caption = tab->caption;
  if (caption.empty())
    if (auto* text = tab->Object()->GetComponent<UILocalizedText>()) caption = L::Str(text->key);
  static const ImGuiRichTextMetrics metrics;
  RichLayout layout = RichText::Layout("<b>" + caption + "</b>", float(tab->fontSize), 0, metrics);
  // The room is the bold caption plus 36 across and 16 down: a caption of 100 by 20 takes 136 by
  // 36. A preferred width or height above zero replaces its own direction only. These numbers must
  // follow the tab's, or the bar shifts when the page changes.
  ImVec2 size(tab->preferredSize.x > 0 ? tab->preferredSize.x : layout.width + 36,
              tab->preferredSize.y > 0 ? tab->preferredSize.y : layout.height + 16);
  ImGui::Dummy(size);
  // ImGui reports the rectangle of the last item, so this has to come straight after the Dummy.
  drawnX = ImGui::GetItemRectMin().x, drawnY = ImGui::GetItemRectMin().y;
  drawnWidth = size.x, drawnHeight = size.y;
}

void ScenarioInfoViewController::SetButtons() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  auto show = [](const InterfaceRef<ScenarioInfoCommand>& command, bool state) {
    ScenarioInfoCommand* c = command.Get();
    if (!c) return;
    c->Object()->SetActive(state);
    // Each call switches the gap off, so page has to call show first and only then switch the gap
    // on. In the other order the room of the current tab would be lost.
    if (c->_Gap) c->_Gap->SetActive(false);
  };
  using T = ScenarioInfoCommandType;
  // The tab of the page shown is hidden, its room kept: the bar does not shift under the pointer.
  auto page = [&show](const InterfaceRef<ScenarioInfoCommand>& command, bool offered, bool current) {
    show(command, offered && !current);
    if (ScenarioInfoCommand* c = command.Get(); c && c->_Gap) c->_Gap->SetActive(offered && current);
  };
  page(_InfoCommand, true, _Mode == T::Info);
  // Without notes the tab is not offered, and neither it nor its gap appears, even if the notes
  // page is the current one.
  page(_NotesCommand, !hooks::Core(scenario)->Notes().empty(), _Mode == T::DesignersNotes);
  page(_HistoricalCommand, true, _Mode == T::HistoricalNotes);
  page(_VictoryCommand, true, _Mode == T::VictoryConditions);
  // This runs after the page calls and overrides them: for a tutorial the history tab goes
  // together with its gap, so no empty room is left in the bar.
  if (std::dynamic_pointer_cast<TutorialScenario>(scenario)) {
    show(_HistoricalCommand, false);
    show(_OptionCommand, false);
    show(_ModuleCommand, false);
  } else {
    show(_OptionCommand, hooks::Options(scenario)->AreOptionsAvailableForThisScenario());
    show(_ModuleCommand, true);
  }
}

void ScenarioInfoViewController::UpdateView() {
  if (!GD::scenario()) return;
  SetTitle();
  SetSubTitle();
  SetButtons();
  using T = ScenarioInfoCommandType;
  // Switches a panel on or off and tells whether it is now shown, so just the visible panel has
  // its text rebuilt. A missing panel gives false, which also keeps the calls below from using a
  // null reference.
  auto panel = [this](engine::Component* component, T shownIn) {
    if (!component) return false;
    bool shown = _Mode == shownIn;
    ShowObject(component->Object(), shown);
    return shown;
  };
  if (panel(_InfoPanel.Get(), T::Info)) _InfoPanel->UpdateView();
  if (panel(_HistoryPanel.Get(), T::HistoricalNotes)) _HistoryPanel->UpdateView();
  if (panel(_NotesPanel.Get(), T::DesignersNotes)) _NotesPanel->UpdateView();
  if (panel(_VictoryPanel.Get(), T::VictoryConditions)) _VictoryPanel->UpdateView();
  for (auto* result : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioInfoFinalResult>(Object())) {
    // The result belongs to the victory page of a finished game; on the other pages, or while the
    // game still runs, its block is switched off.
    bool shown = GameEnded() && _Mode == T::VictoryConditions;
    result->Object()->SetActive(shown);
    if (shown) result->UpdateView();
  }
  // The side blocks do not depend on the page, so they are refreshed whichever one is shown.
  for (auto* block : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioSideInfo>(Object()))
    block->UpdateView();
}

void ScenarioInfoViewController::InitTutorial() {
  auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(GD::scenario());
  auto event = GE::GetOrCreate<TutorialGameEvent>();
  // Outside a tutorial, or once it has started, nothing happens, so calling this again does not
  // restart it.
  if (!tutorial || event->didStart()) return;
  event->SetScenario(tutorial);
  // The listeners are added before Start so that they are in place when the tutorial begins, and
  // the flag keeps them from being added twice.
  if (!tutorialSubscribed_) {
    tutorialSubscribed_ = true;
    event->onStart.Add(this, &ScenarioInfoViewController::OnStartTutorial);
    event->onEnd.Add(this, &ScenarioInfoViewController::OnEndTutorial);
  }
  event->Start();
}

void ScenarioInfoViewController::OnEndTutorial() {
  // This is reached both from the tutorial's end and from OnDestroy; the flag makes sure the
  // listeners are removed once.
  if (tutorialSubscribed_) {
    tutorialSubscribed_ = false;
    if (auto event = GE::Get<TutorialGameEvent>()) {
      event->onStart.Remove(this, &ScenarioInfoViewController::OnStartTutorial);
      event->onEnd.Remove(this, &ScenarioInfoViewController::OnEndTutorial);
    }
  }
  LockBottomMenu(false);
}

void ScenarioInfoViewController::LockBottomMenu(bool state) {
  for (auto* command : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioInfoCommand>(Object()))
    command->EnableInteractions(state);
}

void HUDManager::ShowScenarioInformation() {
  auto* window = GetWindow<ScenarioInfoViewController>();
  if (!window) return;
  // The window opens on the rules page whichever page it was left on. SetMode comes before
  // ShowWindow, so the content is up to date when the window appears, and it draws even when the
  // game has not begun, unlike OnEnable.
  window->SetMode(ScenarioInfoCommandType::Info);
  ShowWindow(window);
}
