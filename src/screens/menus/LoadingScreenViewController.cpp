// The loading screen.
#include "screens/menus/LoadingScreenViewController.h"

#include <imgui.h>

#include <algorithm>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "game/GameData.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialScenario.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/MainMenu.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/AI.h"
#include "state/GD.h"
#include "widgets/IHudOperations.h"
#include "widgets/RichText.h"
#include "widgets/UIPainter.h"

namespace {
ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
}  // namespace

void UIFillBar::Paint(UIPaintContext&) {
  float width = preferredSize.x > 0 ? preferredSize.x : std::max(ImGui::GetContentRegionAvail().x, 32.0f);
  float height = preferredSize.y > 0 ? preferredSize.y : 24;
  ImGui::Dummy(ImVec2(width, height));
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  drawnX = a.x, drawnY = a.y, drawnWidth = width, drawnHeight = height;
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(a, b, ToU32(background), 4);
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount > 0) list->AddRectFilled(a, ImVec2(a.x + (b.x - a.x) * amount, b.y), ToU32(fill), 4);
  list->AddRect(a, b, ToU32({0.05f, 0.03f, 0.01f, 1}), 4, 0, 2);
}

void UILoadingPicture::Paint(UIPaintContext& context) {
  ImVec2 room = ImGui::GetContentRegionAvail();
  preferredSize = {std::max(64.0f, room.x), std::max(64.0f, room.y - keepBelow)};
  UIImage::Paint(context);
}

bool LoadingScreenViewController::SwitchesOnlineGames() const {
  return postUnloadType == LoadingScreenPostUnloadType::NextGame ||
         postUnloadType == LoadingScreenPostUnloadType::SameGame;
}

bool LoadingScreenViewController::GameLoaded() const {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  return runtime->gameBegan() || runtime->gameEnded();
}

void LoadingScreenViewController::OnEnable() {
  if (!GE::GetOrCreate<ScenarioLoadEvent>()->unloading() && _Progress) _Progress->SetActive(true);
  StartProcess();
  // Shown over a running game, the screen tears it down; only a switch of online games loads another.
  const bool unloading = GameLoaded() && !SwitchesOnlineGames();
  if (UILocalizedText* title = _Title.Get()) {
    title->key = unloading ? "Unloading_Title" : "Loading_Title";
    title->UpdateWording();
  }
  // The screen hides the whole map, which would otherwise be drawn under it every frame; a map being
  // loaded still has its labels made under the screen, so that its first frame in view is short.
  engine::Engine::Instance().CoverWorld(true, !unloading);
}

void LoadingScreenViewController::OnDisable() { engine::Engine::Instance().CoverWorld(false); }

void LoadingScreenViewController::StartProcess() {
  step = 0;
  loadingOver = false;
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  auto scenario = request->scenario();
  std::shared_ptr<OnlineGame> chosen;
  const auto& turnGames = GM::myTurnGames;
  if (postUnloadType == LoadingScreenPostUnloadType::SameGame) {
    if (auto current = GD::GameHeader())
      for (auto it = turnGames.rbegin(); it != turnGames.rend(); ++it)
        if (*it && (*it)->header && (*it)->header->gameName == current->gameName) {
          chosen = *it;
          break;
        }
  } else if (postUnloadType == LoadingScreenPostUnloadType::NextGame && !turnGames.empty()) {
    chosen = turnGames.back();
  }
  if (SwitchesOnlineGames() && !(chosen && chosen->header)) {
    // Nothing to switch to: the screen leaves the game for the main menu instead of loading
    // a game that was never chosen.
    LogUtil::LogMessage("Loading screen: no online game to switch to, back to the main menu");
    postUnloadType = LoadingScreenPostUnloadType::Main;
  } else if (chosen && chosen->header) {
    GE::Remove<ScenarioLoadEvent>();
    auto next = std::make_shared<ScenarioLoadEvent>(chosen->header);
    GD::Clear();
    GE::Reset();
    GE::Add(next);
    request = next;
    scenario = next->scenario();
  }
  if (!scenario) scenario = GD::scenario();
  if (UIImage* image = _ScenarioImage.Get()) {
    image->bundle = "history";
    image->picture = scenario ? ScenarioPictures::Loading(*scenario) : std::string();
    image->caption = scenario ? hooks::Core(scenario)->DisplayTitle() : std::string();
  }
  Unsubscribe();
  request->onLoadingMapProgress.Add(this, &LoadingScreenViewController::UpdateProgress);
  subscribed_ = true;
  request->SetProgress(0.02f);
}

void LoadingScreenViewController::LateUpdate() {
  if (loadingOver) return;
  engine::Engine::Instance().RequestFrames();
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  if (request->progress() >= 1.0f && step >= minimumSteps) {
    CleanUpLoading();
    return;
  }
  if (step == 1) {
    if (!SwitchesOnlineGames() && GameLoaded()) {
      if (auto hud = IHudOperations::Registered()) hud->HideCommandPanel(true);
    } else {
      InitGame();
    }
  }
  // A frame of the loading has time to spare; the frame the screen lifts in has none.
  if (step == kPrepareGameStartStep && !GameLoaded())
    if (auto* manager = HUDManager::Instance()) manager->PrepareGameStart();
  if (step >= 1 && GameLoaded()) request->SetProgress(float(step) * 0.01f);
  ++step;
  // The screen lifts at the next frame: the map under it is drawn whole in this one.
  if (request->progress() >= 1.0f && step >= minimumSteps) engine::Engine::Instance().AnnounceUncover();
}

void LoadingScreenViewController::InitGame() {
  LogUtil::LogMessage("Init Game start");
  // The computer's first battle would otherwise read the outcome table in the middle of its first
  // movement phase; it is read beside the loading instead.
  AI::PrefetchBattleCache();
  std::shared_ptr<ScenarioLoadEvent> request;
  if (!GE::TryGet(request)) {
    LogUtil::LogMessage("ScenarioLoadEvent is null");
    return;
  }
  auto header = request->gameHeader();
  if (request->IsNewGame()) {
    GD::NewGame(request->scenario());
  } else if (!header) {
    auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(request->scenario());
    if (tutorial && tutorial->loadingType == TutorialLoadingType::Xml) {
      if (!GD::LoadTutorial(tutorial->title)) LeaveFailedTutorial();
    } else if (request->slot() >= 0) {
      if (!GD::LoadGame(request->slot())) LeaveFailedLoad(SaveName(*request));
    } else {
      LogUtil::LogMessage("Init Game: no scenario, save slot or game header to start");
    }
  } else if (header->gameType == GameType::Online) {
    engine::Handle<engine::SceneObject> alive =
        Object() ? Object()->GetHandle() : engine::Handle<engine::SceneObject>();
    std::string name = SaveName(*request);
    GD::LoadGame_Online(header, [this, alive, name](bool loaded) {
      if (!loaded && alive && !loadingOver) LeaveFailedLoad(name);
    });
  }
  LogUtil::LogMessage("Init Game end");
}

std::string LoadingScreenViewController::SaveName(const ScenarioLoadEvent& request) {
  std::string name;
  if (auto header = request.gameHeader()) {
    name = header->gameName + " (" + ScenarioCore::DisplayTitle(header->scenarioTitle) + ")";
  } else {
    auto summary = request.savedGameSummary();
    auto scenario = summary && summary->GetScenario() ? summary->GetScenario() : request.scenario();
    if (summary && !summary->nickName.empty())
      name = summary->nickName;
    else if (scenario)
      name = hooks::Core(scenario)->DisplayTitle();
    std::string file =
        summary && !summary->fileName.empty() ? summary->fileName : FileManager::SaveNameForSlot(request.slot());
    name = name.empty() ? file : name + " (" + file + ")";
  }
  // The name may come from the player or from the other device: it shows as typed.
  return RichText::Escape(name);
}

void LoadingScreenViewController::LeaveFailedLoad(const std::string& saveName) {
  LogUtil::LogMessage("Init Game: the save cannot be loaded; back to the window it was chosen in");
  loadingOver = true;
  Unsubscribe();
  // The request is spent: nothing later takes it for a game to start.
  std::shared_ptr<ScenarioLoadEvent> request;
  if (GE::TryGet(request)) request->ResetSelection();
  // A switch between online games unloaded the game it left before the next one failed: no game
  // runs any more.
  if (SwitchesOnlineGames()) GE::GetOrCreate<RuntimeGameEvent>()->QuitCurrentGame();
  auto hud = IHudOperations::Registered();
  BaseViewController* back = returnWindow_.Get();
  if ((!back || back == this) && Object() && Object()->Parent()) {
    auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<MainMenuViewController>(Object()->Parent());
    back = menus.empty() ? nullptr : menus.front();
  }
  if (!hud) return;
  if (back) hud->ShowWindow(back);
  hud->ShowMessage(L::Str("LoadSavedGame_ErrorTitle"), L::Str("LoadSavedGame_Error") + "\n" + saveName, nullptr,
                   nullptr, GameMessageBoxIconType::None);
}

void LoadingScreenViewController::CleanUpLoading() {
  loadingOver = true;
  auto hud = IHudOperations::Registered();
  if (!SwitchesOnlineGames() && GameLoaded()) {
    LogUtil::LogMessage("End of map unloading");
    if (hud && Object() && Object()->Parent()) {
      auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<MainMenuViewController>(Object()->Parent());
      if (!menus.empty()) hud->ShowWindow(menus.front());
    }
    GD::Clear();
    GE::Reset();
    // The menu and the map share one scene, so the start-up component is not activated again to
    // say that no game runs any more.
    GE::GetOrCreate<RuntimeGameEvent>()->QuitCurrentGame();
  } else {
    if (auto* manager = HUDManager::Instance())
      manager->ReactToGameStart();
    else if (hud)
      hud->HideCurrentWindow();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    LogUtil::LogMessage("End of map loading");
  }
  Unsubscribe();
}

void LoadingScreenViewController::LeaveFailedTutorial() {
  LogUtil::LogMessage("Init Game: the tutorial position cannot be loaded, back to the main menu");
  loadingOver = true;
  auto hud = IHudOperations::Registered();
  if (hud && Object() && Object()->Parent()) {
    auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<MainMenuViewController>(Object()->Parent());
    if (!menus.empty()) hud->ShowWindow(menus.front());
  }
  Unsubscribe();
  GD::Clear();
  GE::Reset();
  if (hud) hud->ShowMessage(std::nullopt, L::Str("Tutorial_LoadError"), nullptr, nullptr, GameMessageBoxIconType::None);
}

void LoadingScreenViewController::UpdateProgress() {
  if (_Progress) _Progress->SetActive(true);
  std::shared_ptr<ScenarioLoadEvent> request;
  if (UIFillBar* bar = _ProgressImage.Get(); bar && GE::TryGet(request)) bar->fillAmount = request->progress();
}

void LoadingScreenViewController::Unsubscribe() {
  std::shared_ptr<ScenarioLoadEvent> request;
  if (subscribed_ && GE::TryGet(request))
    request->onLoadingMapProgress.Remove(this, &LoadingScreenViewController::UpdateProgress);
  subscribed_ = false;
}

void LoadingScreenViewController::OnDestroy() {
  BaseViewController::OnDestroy();
  Unsubscribe();
  _ScenarioImage = nullptr;
  _ProgressImage = nullptr;
}
