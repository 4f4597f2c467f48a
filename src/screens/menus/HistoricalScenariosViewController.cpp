// The new-game window, its rows, description block and start buttons.
#include "screens/menus/HistoricalScenariosViewController.h"

#include <exception>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "game/GameData.h"
#include "hud/HUDManager.h"
#include "infra/ApplicationChannels.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/Option.h"
#include "scenario/OptionHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialScenario.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/OnlineScreens.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "state/GD.h"
#include "state/Player.h"
#include "state/Side.h"
#include "widgets/IHudOperations.h"
#include "widgets/SoundManager.h"
#include "widgets/UIToolkit.h"

namespace {
// The window a component belongs to: the nearest one among its parents.
template <class T>
T* InParents(engine::SceneObject* object) {
  // The search begins with the object itself, so a component on the same object is found before
  // one on a parent. A null object gives null.
  for (; object; object = object->Parent())
    if (T* found = object->GetComponent<T>()) return found;
  return nullptr;
}

void SetShown(const engine::Handle<engine::SceneObject>& object, bool state) {
  if (object) object->SetActive(state);
}
}  // namespace

// A scenario's own imageName wins; otherwise the name is built from the enum name of its title, so
// a new title needs either an imageName or a picture under the built name.
std::string ScenarioPictures::History(const Scenario& scenario) {
  return hooks::Core(&scenario)->imageName.empty() ? "History_" + EnumName(hooks::Core(&scenario)->title)
                                                   : hooks::Core(&scenario)->imageName;
}

// Same rule as History, with its own field and prefix, so the two pictures of a scenario can be
// overridden independently.
std::string ScenarioPictures::Loading(const Scenario& scenario) {
  return hooks::Core(&scenario)->loadingImageName.empty() ? "Loading_" + EnumName(hooks::Core(&scenario)->title)
                                                          : hooks::Core(&scenario)->loadingImageName;
}

// --- Row ------------------------------------------------------------------------------------------

void UIScenarioEntry::Start() {
  // References that are already set are kept; the missing ones are looked up on the row, where the
  // first label or difficulty block found is taken.
  if (!_Image) _Image = Object()->GetComponent<UIButton>();
  if (!_ScenarioName)
    if (auto labels = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object()); !labels.empty())
      _ScenarioName = labels.front();
  if (!_Difficulty)
    if (auto blocks = engine::SceneObjectExtensions::GetComponentsInChildren<UIScenarioEntryDifficulty>(Object());
        !blocks.empty())
      _Difficulty = blocks.front();
  // clickId_ keeps a second Start from binding the click again, which would report one click
  // twice.
  if (UIButton* button = _Image.Get(); button && !clickId_)
    clickId_ = BindClick(button, this, &UIScenarioEntry::OnSelected);
}

void UIScenarioEntry::OnDestroy() {
  onSelected = nullptr;
  _Scenario.reset();
}

std::string UIScenarioEntry::Title(const Scenario& scenario) {
  std::string title = hooks::Core(&scenario)->DisplayTitle();
  if (dynamic_cast<const TutorialScenario*>(&scenario)) title += " (" + L::Str("Help_Title_Tutorial") + ") ";
  return title;
}

void UIScenarioEntry::Set(std::shared_ptr<Scenario> scenario) {
  _Scenario = std::move(scenario);
  // A null scenario is stored, but the widgets keep showing the previous one.
  if (!_Scenario) return;
  if (UITextLabel* name = _ScenarioName.Get()) name->text = Title(*_Scenario);
  if (UIButton* button = _Image.Get()) button->caption = Title(*_Scenario);
  if (UIScenarioEntryDifficulty* difficulty = _Difficulty.Get()) difficulty->Set(*_Scenario);
}

void UIScenarioEntry::Select(bool state) {
  // A selected row has orange text on brown, an unselected one brown text on a transparent ground.
  // Text and tint must change together, or brown text would end up on brown.
  Color text = state ? ImageUtil::colorMainThemeOrange : ImageUtil::colorMainThemeBrown;
  if (UITextLabel* name = _ScenarioName.Get()) name->color = text;
  if (UIButton* button = _Image.Get()) {
    button->selectedState = state;
    button->tint = state ? ImageUtil::colorMainThemeBrown : ImageUtil::transparentColor();
  }
}

void UIScenarioEntry::OnSelected() {
  // The true asks the window to refresh its list and buttons after the selection, which is how the
  // formerly selected row loses its mark.
  if (onSelected) onSelected(_Scenario, true);
}

// --- Description ------------------------------------------------------------------------------------

void UIScenarioInfos::Set(std::shared_ptr<Scenario> scenario) {
  _Scenario = std::move(scenario);
  if (!_Scenario) return;
  if (UITextLabel* description = _ScenarioDescription.Get()) description->text = hooks::Core(_Scenario)->History();
  // Scenarios that aren't historical get an empty text, so the date of the one shown before
  // doesn't stay behind.
  if (UITextLabel* date = _ScenarioDate.Get())
    date->text = dynamic_cast<const HistoricalScenario*>(_Scenario.get())
                     ? hooks::Core(_Scenario)->StartEndYearMonth() + "\n\n"
                     : "";
  if (UIImage* image = _ScenarioImage.Get()) {
    image->bundle = "history";
    image->picture = ScenarioPictures::History(*_Scenario);
    image->caption = hooks::Core(_Scenario)->DisplayTitle();
  }
}

// --- Start button -----------------------------------------------------------------------------------

void UIButtonStartScenario::Start() {
  // Bind comes first because it may be what finds the button that the click is attached to.
  Bind();
  if (UIButton* button = _Button.Get(); button && !clickId_)
    clickId_ = BindClick(button, this, &UIButtonStartScenario::OnStart);
}

void UIButtonStartScenario::OnDestroy() {
  _Image = nullptr;
  _Label = nullptr;
}

// Can run repeatedly, since it fills in just what is missing. Both Start and SetStartSide call it,
// so a side can be set on a button whose Start hasn't run yet.
void UIButtonStartScenario::Bind() {
  if (!_Button) _Button = Object()->GetComponent<UIButton>();
  // The designed font size is recorded once, before UpdateButtons changes it. Reading it anew each
  // time would take an already reduced size as the upper limit, and the captions could not grow
  // back when a shorter text allows it.
  if (UIButton* button = _Button.Get(); button && captionSize == 0) captionSize = button->fontSize;
  if (!_Image)
    if (auto images = engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(Object()); !images.empty())
      _Image = images.front();
  if (!_Label)
    if (auto labels = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object()); !labels.empty())
      _Label = labels.front();
}

void UIButtonStartScenario::SetStartSide(SideType newSide) {
  Bind();
  side = newSide;
  // The flag goes to a child image if there is one, else to the button itself; the caption below
  // follows the same rule with the label.
  if (UIImage* image = _Image.Get()) {
    image->bundle = "flag";
    image->picture = Side::ButtonStartImageName(side);
  } else if (UIButton* button = _Button.Get()) {
    button->picture = Side::ButtonStartImageName(side);
  }
  std::string text = L::Str(Side::PlaySideTranslationKey(side));
  if (UITextLabel* label = _Label.Get())
    label->text = text;
  else if (UIButton* button = _Button.Get())
    button->caption = text;
}

void UIButtonStartScenario::OnStart() {
  PlayClickSound();
  // Renews the load request from the window's current selection before the scenario is read from
  // it below. The false leaves the loading of option preferences out at this point.
  if (auto* window = InParents<HistoricalScenariosViewController>(Object())) window->RecordSelectedScenario(false);
  auto game = GE::GetOrCreate<GameGameEvent>();
  // A tutorial is made a solo game before the multiplayer state and the game type are read below;
  // later, those reads would still see the mode chosen for another scenario.
  if (std::dynamic_pointer_cast<TutorialScenario>(game->selectedScenario)) game->SetAsSolo();
  auto scenario = GE::GetOrCreate<ScenarioLoadEvent>()->scenario();
  if (!scenario) {
    LogUtil::LogMessage("Start of a game without a scenario");
    return;
  }
  const bool online = GD::IsMultiPlayerGame();
  auto header = GD::GameHeader();
  if (online && header) header->optionsAtRandom = hooks::Core(scenario)->optionsAtRandom;
  GameType type = game->GameType();
  // Random options, the modules on by default and the header's options text.
  hooks::Options(scenario)->PrepareOptionsForNewGame(online ? GameType::Online : type);
  // The opponent takes the second place in the header. A header with a single player is enlarged
  // first, since index 1 would otherwise lie outside the vector; the player at index 0 stays as it
  // is.
  if (online && header && game->selectedOpponent()) {
    if (header->players.size() < 2) header->players.resize(2);
    header->players[1] = game->selectedOpponent();
  }
  hooks::Core(scenario)->gameType = type;
  if (online && header) {
    header->AssignSideToPlayers(*scenario, side, false);
  } else {
    SideType playerSide = side;
    auto sides = hooks::Core(scenario)->Sides();
    // Both and Random name no single side, so one is drawn from the scenario's list. With two
    // sides the die gives 1 or 2, and the subtraction turns that into index 0 or 1. An empty list
    // is excluded, as there would be nothing to draw from.
    if ((side == SideType::Both || side == SideType::Random) && !sides.empty())
      playerSide = sides[std::size_t(DiceUtil::DX(int(sides.size())) - 1)];
    // The computer takes the side opposite the player's; in other modes None leaves it without
    // one. This uses the drawn side and not the button's, so a random start still yields two real
    // opponents.
    hooks::Core(scenario)->aiSide = type == GameType::SoloAI ? Side::Opposite(playerSide) : SideType::None;
  }
  LaunchGame();
}

// Splits by the header and not by the game channel: without an online header the map loads at once
// behind the loading screen, while an online game is first created in the cloud and goes on in
// AfterGameCreate.
void UIButtonStartScenario::LaunchGame() {
  auto header = GD::GameHeader();
  if (!header || header->gameType != GameType::Online) {
    GE::GetOrCreate<ScenarioLoadEvent>()->SendLoadingMap();
    if (auto hud = IHudOperations::Registered()) hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Main);
    return;
  }
  if (!UM::IsLogguedIn()) return ShowError(GameManagerReturnType::NOTLOGGUEDIN);
  // The answer may come after this button is gone, so the callback tests the handle before it
  // touches the object.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  try {
    GM::CreateCloudGame(header, [this, alive](GameManagerReturnType code) {
      if (alive) AfterGameCreate(code);
    });
  } catch (const std::exception& e) {
    // This catches what the call itself throws; a failure reported by the service arrives as a
    // return code in AfterGameCreate. Both end in ShowError.
    LogUtil::LogMessage("error while starting new online game");
    LogUtil::LogException(e);
    ShowError(GameManagerReturnType::ERROR);
  }
}

void UIButtonStartScenario::AfterGameCreate(GameManagerReturnType returnCode) {
  if (returnCode != GameManagerReturnType::OK) return ShowError(returnCode);
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip("SND_Elimination_Leader", -1);
  // The saved-games window, where the new game waits for its opponent, comes with its own issue.
  LogUtil::LogMessage("Online game created: waiting for the opponent");
}

void UIButtonStartScenario::ShowError(GameManagerReturnType returnCode) {
  // The message key is built from the name of the code, for example CloudError_NOTLOGGUEDIN, so a
  // new return code needs a text under its own name.
  ShowMessage(L::Str("OnlineGame_NewGame_Error"), L::Str("CloudError_" + EnumName(returnCode)), nullptr, nullptr,
              GameMessageBoxIconType::None);
}

void UIButtonStartScenario::ShowMessage(std::optional<std::string> title, const std::string& message,
                                        std::function<void()> onValidate, std::function<void()> onCancel,
                                        GameMessageBoxIconType icon) {
  // With no HUD registered the message is dropped, and neither callback is called from here.
  if (auto hud = IHudOperations::Registered())
    hud->ShowMessage(std::move(title), message, std::move(onValidate), std::move(onCancel), icon);
}

// --- Window -----------------------------------------------------------------------------------------

const char* HistoricalScenariosViewController::GameModeTextKey(GameType type) {
  // Undefined, which UpdateButtons sets when a scenario rules out the current mode, falls to the
  // default and shows the general wording. GameModePicture does the same for the icon.
  switch (type) {
    case GameType::Solo:
      return "GameMode_Solo";
    case GameType::SoloAI:
      return "GameMode_AI";
    case GameType::HotSeat:
      return "GameMode_HotSeat";
    case GameType::Online:
      return "GameMode_2P";
    default:
      return "GameMode";
  }
}

const char* HistoricalScenariosViewController::GameModePicture(GameType type) {
  switch (type) {
    case GameType::Solo:
      return "Btn_Player_Solo";
    case GameType::SoloAI:
      return "Btn_Player_vs_AI";
    case GameType::HotSeat:
      return "Btn_Player_Hot_Seat";
    case GameType::Online:
      return "Btn_Player_vs_Player";
    default:
      return "Btn_GameType";
  }
}

void HistoricalScenariosViewController::Awake() { _HideCommandPanel = true; }

void HistoricalScenariosViewController::Start() {
  if (UIImage* background = _BackgroundImage.Get()) {
    background->bundle = "backgrounds";
    background->picture = BackgroundName;
  }
  Subscribe();
}

void HistoricalScenariosViewController::OnEnable() { UpdateView(); }

void HistoricalScenariosViewController::OnDestroy() {
  BaseViewController::OnDestroy();
  Unsubscribe();
  _SelectedScenario.reset();
  _Sides.clear();
  rowTemplate = nullptr;
}

// Clearing scenarioListLoaded makes the next FillList destroy the present rows and build new ones
// instead of reusing them.
void HistoricalScenariosViewController::InitData() {
  BaseViewController::InitData();
  hasBennInitialized = false;
  scenarioListLoaded = false;
  _SelectedScenario.reset();
}

// The flag makes a second call harmless. Whatever is added here must also be removed in
// Unsubscribe with the same method, or the channel would keep calling a destroyed window.
void HistoricalScenariosViewController::Subscribe() {
  if (subscribed_) return;
  using H = HistoricalScenariosViewController;
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &H::UpdateWording);
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->onMultiPlayerActivated.Add(this, &H::Activate2P);
  game->onMultiPlayerDeActivated.Add(this, &H::DeActivate2P);
  game->onTooManyOnlineGamesStarted.Add(this, &H::OnlineGamesLimitReached);
  game->onGameTypeSelected.Add(this, &H::GameTypeSelected);
  game->onOpponentSelected.Add(this, &H::OpponentSelected);
  auto user = GE::GetOrCreate<UserGameEvent>();
  // Logging out refreshes the whole view because FillList also updates the user panel, which
  // depends on the sign-in.
  user->onLogout.Add(this, &H::UpdateView);
  user->onGoToProfile.Add(this, &H::GotoProfile);
  user->onGoToStats.Add(this, &H::GotoStats);
  subscribed_ = true;
}

void HistoricalScenariosViewController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  using H = HistoricalScenariosViewController;
  std::shared_ptr<OptionGameEvent> options;
  // TryGet leaves out a channel that no longer exists, so there is nothing to remove from it.
  if (GE::TryGet(options)) options->onLanguageChanged.Remove(this, &H::UpdateWording);
  std::shared_ptr<GameGameEvent> game;
  if (GE::TryGet(game)) {
    game->onMultiPlayerActivated.Remove(this, &H::Activate2P);
    game->onMultiPlayerDeActivated.Remove(this, &H::DeActivate2P);
    game->onTooManyOnlineGamesStarted.Remove(this, &H::OnlineGamesLimitReached);
    game->onGameTypeSelected.Remove(this, &H::GameTypeSelected);
    game->onOpponentSelected.Remove(this, &H::OpponentSelected);
  }
  std::shared_ptr<UserGameEvent> user;
  if (GE::TryGet(user)) {
    user->onLogout.Remove(this, &H::UpdateView);
    user->onGoToProfile.Remove(this, &H::GotoProfile);
    user->onGoToStats.Remove(this, &H::GotoStats);
  }
}

void HistoricalScenariosViewController::UpdateView() {
  // An exception from a scenario or a row is logged here and doesn't reach the caller.
  // UpdateButtons is then skipped, so the buttons may keep their previous state until the next
  // update.
  try {
    FillList();
    UpdateButtons();
  } catch (const std::exception& e) {
    LogUtil::LogMessage("Exception in list of scenarios updateView");
    LogUtil::LogException(e);
  }
}

void HistoricalScenariosViewController::UpdateWording() {
  GE::GetOrCreate<ScenarioLoadEvent>()->ResetSelection();
  UpdateView();
}

// Rows come in the order of the container's children, which FillList matches by index with the
// scenarios. Destroyed rows that are still listed among the children are left out.
std::vector<UIScenarioEntry*> HistoricalScenariosViewController::Rows() const {
  std::vector<UIScenarioEntry*> rows;
  engine::SceneObject* container = _ListRoot ? _ListRoot.Get() : Object();
  if (!container) return rows;
  for (const auto& child : container->Children())
    if (auto* row = child->GetComponent<UIScenarioEntry>(); row && !child->IsDestroyed()) rows.push_back(row);
  return rows;
}

void HistoricalScenariosViewController::FillList() {
  SetUserInfo();
  engine::SceneObject* container = _ListRoot ? _ListRoot.Get() : Object();
  if (!container) return;
  if (!scenarioListLoaded) Reset();
  auto rows = Rows();
  // Read once before the loop, although selecting the first row below replaces the request. The
  // local copy stays null in that case, so the rows after the first are marked as not chosen.
  auto request = GE::GetOrCreate<ScenarioLoadEvent>()->scenario();
  const auto& scenarios = GD::shared()->Scenarios();
  using H = HistoricalScenariosViewController;
  for (std::size_t i = 0; i < scenarios.size(); ++i) {
    // Existing rows are reused by index: with three rows and five scenarios, rows 0 to 2 are
    // refilled and the last two come from rowTemplate. On a first fill none are reused, as Reset
    // has just destroyed them.
    UIScenarioEntry* row = scenarioListLoaded && i < rows.size() ? rows[i] : nullptr;
    if (!row && rowTemplate) row = rowTemplate(container);
    if (!row) continue;
    row->Set(scenarios[i]);
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    row->onSelected = [this, alive](std::shared_ptr<Scenario> scenario, bool updateView) {
      if (alive) H::OnScenarioSelected(std::move(scenario), updateView);
    };
    // With a request, its scenario decides which row is marked. Without one, the first scenario
    // becomes the selection in the other branch.
    if (request || i != 0) {
      // The request's scenario object is the window's own once the window recorded it; after a
      // refill of the list the same title stands for it.
      bool chosen = request && (request == scenarios[i] || request->title == scenarios[i]->title);
      row->Select(chosen);
      // The window goes on with the request's object and not the list's, which keeps the options
      // already set on it. This also restores the selection after InitData has cleared it.
      if (chosen) _SelectedScenario = request;
    } else {
      // The false matters: this call comes from within a fill, and true would start another
      // UpdateView before the loop has finished.
      OnScenarioSelected(scenarios[i], false);
      row->Select(true);
      UpdateButtons();
    }
  }
  // Set after the loop, so a fill broken off by an exception counts as not loaded and the next one
  // starts over with a Reset.
  scenarioListLoaded = true;
}

void HistoricalScenariosViewController::Reset() {
  engine::SceneObject* container = _ListRoot ? _ListRoot.Get() : Object();
  if (!container) return;
  std::vector<engine::SceneObject*> rows;
  // The rows are gathered first and destroyed afterwards, so the list of children isn't changed
  // while it is being walked.
  for (const auto& child : container->Children())
    if (child->GetComponent<UIScenarioEntry>()) rows.push_back(child.get());
  for (auto* row : rows) row->Destroy();
}

void HistoricalScenariosViewController::OnScenarioSelected(std::shared_ptr<Scenario> scenario, bool updateView) {
  // The description block is looked up on first use. Without one the method returns before
  // anything is selected or recorded.
  if (!_ScenarioInfos) {
    auto blocks = engine::SceneObjectExtensions::GetComponentsInChildren<UIScenarioInfos>(Object());
    if (blocks.empty()) return;
    _ScenarioInfos = blocks.front();
  }
  // Must precede the calls below: SetGameModeChoices and RecordSelectedScenario both work on this
  // field and not on the argument.
  _SelectedScenario = scenario;
  _ScenarioInfos->Set(scenario);
  SetGameModeChoices();
  GE::GetOrCreate<GameGameEvent>()->SelectScenario(scenario);
  RecordSelectedScenario(true);
  // Comes last, because FillList looks for the request that RecordSelectedScenario has just made;
  // without it the list would fall back to the first scenario.
  if (updateView) UpdateView();
}

void HistoricalScenariosViewController::SetGameModeChoices() {
  // The order must match _GameModeChoices, since both are read with the same index: entry 0 stands
  // for online, 1 for solo and 2 for the computer opponent. A fourth choice would need a fourth
  // type here.
  const GameType types[3] = {GameType::Online, GameType::Solo, GameType::SoloAI};
  for (std::size_t i = 0; i < _GameModeChoices.size(); ++i)
    SetShown(_GameModeChoices[i],
             _SelectedScenario && hooks::Core(_SelectedScenario)->IsCompatibleWithGameType(types[i]));
}

void HistoricalScenariosViewController::RecordSelectedScenario(bool loadOptionsPreferences) {
  // Removing the channel first gives a new one without anything left from an earlier request. Code
  // that still holds the old channel won't see the new scenario and has to fetch the channel
  // again.
  GE::Remove<ScenarioLoadEvent>();
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  request->SetScenario(_SelectedScenario, loadOptionsPreferences);
  if (!_SelectedScenario) return;
  // Modules that are on by default join the options unless an entry of that name exists already,
  // so an entry set earlier is not overwritten.
  for (const auto& module : hooks::Options(_SelectedScenario)->AvailableFeatureModules())
    if (module->SelectedBydefault() && !hooks::Core(_SelectedScenario)->options.contains(module->name))
      hooks::Core(_SelectedScenario)->options[module->name] = module;
}

void HistoricalScenariosViewController::CollectStartButtons() {
  // The position in this list gives a button its role in UpdateButtons, so the order of the start
  // buttons in the scene must be kept.
  _Sides.clear();
  for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonStartScenario>(Object()))
    _Sides.emplace_back(button);
}

void HistoricalScenariosViewController::UpdateButtons() {
  auto game = GE::GetOrCreate<GameGameEvent>();
  if (!_SelectedScenario) return;
  const bool tutorial = std::dynamic_pointer_cast<TutorialScenario>(_SelectedScenario) != nullptr;
  if (tutorial) {
    SetShown(_ButtonOptions, false);
    SetShown(_ButtonModules, false);
  } else {
    SetShown(_ButtonOptions, hooks::Options(_SelectedScenario)->AreOptionsAvailableForThisScenario());
    SetShown(_ButtonModules, !hooks::Options(_SelectedScenario)->AvailableFeatureModules().empty());
    // A mode the new scenario doesn't allow is reset to Undefined, which hides the start buttons
    // below until a mode is chosen. The false suppresses the notification, to which this window is
    // itself subscribed.
    if (!hooks::Core(_SelectedScenario)->IsCompatibleWithGameType(game->GameType()))
      game->SetGameType(GameType::Undefined, false);
    SetShown(_ButtonGameMode, true);
  }
  SetShown(_Online2P, !tutorial && GM::IsConfigured() &&
                          hooks::Core(_SelectedScenario)->IsCompatibleWithGameType(GameType::Online));
  // Read after the possible reset above, so that the text, the picture and the start buttons agree
  // on the mode.
  GameType type = game->GameType();
  if (UITextLabel* text = _GameModeText.Get()) text->text = L::Str(GameModeTextKey(type));
  if (UIImage* image = _GameModeImage.Get()) {
    image->bundle = "miscellaneoussprites";
    image->picture = GameModePicture(type);
  }
  // A mode button without its own text and picture shows them as its caption and picture.
  if (UIButton* button = _ButtonGameMode ? _ButtonGameMode->GetComponent<UIButton>() : nullptr) {
    if (!_GameModeText) button->caption = L::Str(GameModeTextKey(type));
    if (!_GameModeImage) button->picture = GameModePicture(type);
  }
  CollectStartButtons();
  auto sides = hooks::Core(_SelectedScenario)->Sides();
  // A scenario with fewer than two sides gives None for the missing place instead of an index
  // outside the list.
  auto sideAt = [&sides](std::size_t i) { return i < sides.size() ? sides[i] : SideType::None; };
  for (std::size_t i = 0; i < _Sides.size(); ++i) {
    UIButtonStartScenario* button = _Sides[i].Get();
    if (!button) continue;
    // Places 0 and 1 take the scenario's first two sides, place 2 the random start and place 3
    // both sides, which is for solo play. In solo mode the first three keep their old side, as
    // they are hidden below.
    if (type == GameType::Solo) {
      if (i == 3) button->SetStartSide(SideType::Both);
    } else if (i == 0) {
      button->SetStartSide(sideAt(0));
    } else if (i == 1) {
      button->SetStartSide(sideAt(1));
    } else if (i == 2) {
      button->SetStartSide(SideType::Random);
    }
  }
  for (std::size_t i = 0; i < _Sides.size(); ++i) {
    UIButtonStartScenario* button = _Sides[i].Get();
    if (!button) continue;
    // Sides are assigned in the loop before because MayPlayerPicksSide is asked about the button's
    // side. In solo mode just place 3 can show; against the computer it is hidden, and places 0 to
    // 2 show as far as the scenario permits their side.
    bool shown = type != GameType::Undefined && hooks::Core(_SelectedScenario)->MayPlayerPicksSide(button->side);
    if (i < 3 && type == GameType::Solo) shown = false;
    if (i == 3) shown = shown && type == GameType::Solo;
    button->Object()->SetActive(shown);
  }
  // The start buttons are a row of like buttons: their captions share one size, the largest at
  // which the longest fits beside its flag with room to spare at either side.
  constexpr float kCaptionRoom = 10;
  // Zero means nothing measured yet. Measuring has to follow the steps above, since it depends on
  // the captions and on which buttons are active.
  int size = 0;
  for (const auto& handle : _Sides)
    if (UIButtonStartScenario* start = handle.Get(); start && start->Object()->ActiveSelf())
      if (UIButton* button = start->_Button.Get()) {
        // Measured from the recorded caption size, not the current one. If three buttons allow 20,
        // 16 and 18, all get 16. Hidden buttons aren't measured, so a long caption nobody sees
        // doesn't shrink the others.
        int fitting = button->FittingFontSize(start->captionSize, kCaptionRoom);
        size = size == 0 ? fitting : std::min(size, fitting);
      }
  // Hidden buttons receive the size too. If no button was active, size is still 0 and the fonts
  // stay untouched.
  for (const auto& handle : _Sides)
    if (UIButtonStartScenario* start = handle.Get())
      if (UIButton* button = start->_Button.Get(); button && size > 0) button->fontSize = size;
}

void HistoricalScenariosViewController::SetUserInfo() {
  // Both conditions are needed: a signed-in user sees no panel while an offline mode is chosen.
  // FillList and the multiplayer handlers call this to keep it current.
  SetShown(_UserPanel, GE::GetOrCreate<GameGameEvent>()->GameType() == GameType::Online && UM::IsLogguedIn());
}

void HistoricalScenariosViewController::DisplayOptions() {
  PlayClickSound();
  // The saved-game summary is cleared before the window opens, so the options shown belong to the
  // new game's request. DisplayModules does the same.
  GE::GetOrCreate<ScenarioLoadEvent>()->SetSavedGameSummary(nullptr);
  if (auto* hud = HUDManager::Instance()) hud->ShowSubWindow<ScenarioOptionViewController>(nullptr, nullptr, true);
}

void HistoricalScenariosViewController::DisplayModules() {
  PlayClickSound();
  GE::GetOrCreate<ScenarioLoadEvent>()->SetSavedGameSummary(nullptr);
  if (auto* hud = HUDManager::Instance()) hud->ShowSubWindow<ScenarioModuleViewController>(nullptr, nullptr, true);
}

void HistoricalScenariosViewController::DisplayGameTyeChoice() {
  PlayClickSound();
  if (auto* hud = HUDManager::Instance()) hud->ShowSubWindow<GameModeSubwindow>(nullptr, nullptr, true);
}

void HistoricalScenariosViewController::Activate2P() {
  // The event comes over a shared channel, so a window that isn't visible ignores it and opens
  // nothing over another screen.
  if (!isVisible()) return;
  // Choosing an opponent needs a signed-in user; otherwise the sign-in window comes first and
  // AfterLogin takes over once it reports back.
  if (UM::IsLogguedIn())
    OnlineScreens::ShowFindOpponent();
  else
    GotoLogin();
  SetUserInfo();
  UpdateButtons();
}

void HistoricalScenariosViewController::DeActivate2P() {
  SetUserInfo();
  // The user panel follows the change even while the window is hidden; the buttons wait, as
  // OnEnable refreshes them through UpdateView.
  if (isVisible()) UpdateButtons();
}

void HistoricalScenariosViewController::GotoLogin() {
  LogUtil::LogMessage("GotoLogin() start");
  // The sign-in may end after this window is destroyed, so the callback holds a handle and tests
  // it before calling AfterLogin.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  OnlineScreens::ShowLogin([this, alive] {
    if (alive) AfterLogin();
  });
}

void HistoricalScenariosViewController::GotoProfile() {
  // The request arrives over the user channel, so just the visible window answers it; GotoStats
  // follows the same rule.
  if (isVisible()) OnlineScreens::ShowProfile();
}

void HistoricalScenariosViewController::GotoStats() {
  if (isVisible()) OnlineScreens::ShowStatistics();
}

void HistoricalScenariosViewController::OnlineGamesLimitReached() {
  if (auto hud = IHudOperations::Registered())
    hud->ShowMessage(std::string(), L::Str("OnlineGame_TooManyGames"), nullptr, nullptr, GameMessageBoxIconType::None);
}

void HistoricalScenariosViewController::GoToMainMenu() {
  PlayClickSound();
  auto hud = IHudOperations::Registered();
  if (!hud || !Object() || !Object()->Parent()) return;
  // The main menu is searched for under this window's parent, so the two must share that part of
  // the scene. If none is found, the current window stays.
  auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<MainMenuViewController>(Object()->Parent());
  if (!menus.empty()) hud->ShowWindow(menus.front());
}
