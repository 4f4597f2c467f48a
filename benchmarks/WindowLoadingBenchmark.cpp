// The game in a real window, driven by SDL input as a person drives it and stepped as the game's own
// frame loop steps it (sleeping between the frames nothing asked for): from the start button of the
// new-game window to the first frame where the map takes input, then that map left alone. Goals: the
// loading under 1 s with no frame over 16 ms; idle, under 2% of one core and no frame drawn
// ("idle_drawn"; "idle_frames" also counts the heartbeat frames that update and draw nothing). The
// idle span is PELLMOOR_IDLE_SECONDS (5 by default; the quick run of the test command takes 1).
// Without a display (DISPLAY unset) nothing runs. The window presents in step with the display's
// refresh, so that a frame's wall time ("longest_frame_ms") is at least a refresh (16.7 ms under
// Xvfb); "longest_frame_main_cpu_ms" is the game's own work in its longest frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/sdl/SdlBackend.h"
#include "game/GameData.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "infra/AssetManager.h"
#include "infra/GameEvent.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "scenes/MainMenuScene.h"
#include "screens/eventlog/LogViewController.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/InGameMenuViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/ScenarioTitle.h"
#include "state/SceneViews.h"
#include "view/HexGridView.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

double Seconds(clockid_t clock) {
  timespec at{};
  clock_gettime(clock, &at);
  return double(at.tv_sec) + double(at.tv_nsec) * 1e-9;
}
double Wall() { return Seconds(CLOCK_MONOTONIC); }
// The software renderer may draw on threads of its own: the process's time holds them, the main
// thread's is the game's own work.
double ProcessCpu() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }
double MainCpu() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double IdleSeconds() {
  const char* text = std::getenv("PELLMOOR_IDLE_SECONDS");
  double seconds = text ? std::atof(text) : 5.0;
  return seconds > 0 ? seconds : 5.0;
}

// What a span of frames cost. The frame of the most main-thread work is also placed: its number in
// the span and the loading screen's step and the load's progress (in percent) as it began, which name
// the loading's step that made it.
struct Span {
  double wall = 0, processCpu = 0, mainCpu = 0, longestFrame = 0, longestFrameMainCpu = 0;
  long frames = 0, drawn = 0;
  long longestFrameIndex = -1, longestFrameStep = -1;
  double longestFrameProgress = -1;
  bool reached = false;
};

// The game's window, its menu scene and the folder of its settings, made for one measurement and torn
// down after it, so that each starts from a game just launched.
class Game {
 public:
  Game() {
    const double wall = Wall(), main = MainCpu();
    std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-window-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "Pellmoor");
    engine::SetDocumentsFolder(folder_.string());
    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
    if (!backend) return;
    window_ = backend.get();
    engine::Engine::Instance().SetBackend(std::move(backend));
    if (!InterfaceLayer::Install(*window_)) return;
    // As the game does, the map's font is made in the frame after the menu's first.
    engine::Engine::Instance().DelayedCall(
        0, [this] { engine::Engine::Instance().DelayedCall(0, [this] { fontMade_ = MapFont::Install(); }); });
    CounterTemplates::Register();
    UINavigation::Instance().ResetForTests();
    UIButtonQuitCurrentGame::RegisterAsQuitCurrentGame();
    scene = MainMenuScene::Build();
    // Start-up ends with the menu's first frame drawn.
    ready_ = Run(1.0, [] { return true; }).frames > 0;
    startUp.wall = Wall() - wall;
    startUp.mainCpu = MainCpu() - main;
    if (ready_) Run(1.0, [] { return false; });
    ready_ = ready_ && fontMade_;
  }
  ~Game() {
    if (window_) {
      InterfaceLayer::Uninstall();
      engine::SetFontSource(nullptr);
      engine::Engine::Instance().SetBackend(nullptr);
    }
    AssetManager::ResetForTests();
    GameData::ResetForTests();
    UD::ResetForTests();
    SceneViews::ResetForTests();
    engine::Engine::ResetForTests();
    GameEventManager::ResetForTests();
    engine::SetDocumentsFolder("");
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  bool ready() const { return ready_; }

  // Frames as the game's loop makes them, until `done` holds after a frame or `limit` seconds pass.
  Span Run(double limit, const std::function<bool()>& done) {
    const LoadingScreenViewController* loadingScreen = scene.loading;
    auto& engine = engine::Engine::Instance();
    Span span;
    double wall = Wall(), process = ProcessCpu(), main = MainCpu();
    long first = engine.FrameCount(), firstDrawn = engine.DrawnFrames();
    // The sleep the last frame allows comes first, so that a span of nothing draws nothing; the
    // rest is the game's own loop.
    for (;;) {
      double wait = std::min(engine.IdleWait(), limit - (Wall() - wall));
      bool heartbeat = false;
      if (wait > 0) {
        if (engine.GetBackend()->WaitForInput(wait))
          engine.RequestFrames();
        else
          heartbeat = true;
      }
      if (Wall() - wall >= limit) break;
      const auto request = GE::Get<ScenarioLoadEvent>();
      const double progress = request ? 100.0 * request->progress() : -1;
      const long step = loadingScreen ? long(loadingScreen->step) : -1;
      double at = Wall(), atCpu = MainCpu();
      if (!engine.Step(heartbeat)) break;
      span.longestFrame = std::max(span.longestFrame, Wall() - at);
      if (MainCpu() - atCpu > span.longestFrameMainCpu) {
        span.longestFrameMainCpu = MainCpu() - atCpu;
        span.longestFrameIndex = engine.FrameCount() - first - 1;
        span.longestFrameStep = step;
        span.longestFrameProgress = progress;
      }
      if (done()) {
        span.reached = true;
        break;
      }
    }
    span.wall = Wall() - wall;
    span.processCpu = ProcessCpu() - process;
    span.mainCpu = MainCpu() - main;
    span.frames = engine.FrameCount() - first;
    span.drawn = engine.DrawnFrames() - firstDrawn;
    return span;
  }
  // The frames that the last input asked for run out, then nobody touches the game.
  Span Idle(Span* settling = nullptr) {
    Span settled = Run(engine::SdlBackend::kFramesAfterInput + 0.2, [] { return false; });
    if (settling) *settling = settled;
    return Run(IdleSeconds(), [] { return false; });
  }
  void Frames(int count) {
    Run(10, [&] { return --count <= 0; });
  }

  void Push(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = SDL_Scancode(button);
      event.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(button));
      event.key.windowID = SDL_GetWindowID(window_->Window());
    } else {
      event.button.button = button;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = pointerX_;
      event.button.y = pointerY_;
      event.button.windowID = SDL_GetWindowID(window_->Window());
    }
    SDL_PushEvent(&event);
  }
  void Key(SDL_Scancode key) {
    Push(SDL_KEYDOWN, Uint8(key));
    Frames(2);
    Push(SDL_KEYUP, Uint8(key));
    Frames(2);
  }
  // The pointer rests on the button and presses it; the release is left to the caller, who may time it.
  bool PressOn(UIButton* button) {
    if (!button || button->drawnWidth <= 0) return false;
    pointerX_ = int(button->drawnX + button->drawnWidth / 2);
    pointerY_ = int(button->drawnY + button->drawnHeight / 2);
    SDL_WarpMouseInWindow(window_->Window(), pointerX_, pointerY_);
    Frames(3);
    Push(SDL_MOUSEBUTTONDOWN);
    Frames(2);
    return true;
  }
  bool Click(UIButton* button) {
    if (!PressOn(button)) return false;
    Push(SDL_MOUSEBUTTONUP);
    Frames(2);
    return true;
  }
  // Tab until the button has the focus, then Enter: the row may lie below the visible part of the list.
  bool Focus(UIButton* button) {
    for (int i = 0; i < 80 && !UINavigation::Instance().IsFocused(button); ++i) Key(SDL_SCANCODE_TAB);
    if (!UINavigation::Instance().IsFocused(button)) return false;
    Key(SDL_SCANCODE_RETURN);
    return true;
  }

  // The main menu, the new-game window, the scenario, one player on both sides: the start button pressed,
  // not yet released.
  std::string UpToTheStart(ScenarioTitle title) {
    auto* newGame = scene.mainMenu->_NewGameButton ? scene.mainMenu->_NewGameButton->GetComponent<UIButton>() : nullptr;
    if (!Click(newGame) || !scene.newGame->isVisible()) return "the new-game window did not open";
    UIScenarioEntry* row = nullptr;
    for (auto* entry : scene.newGame->Rows())
      if (entry->_Scenario && entry->_Scenario->title == title) row = entry;
    if (!row || !Focus(row->_Image.Get()) || scene.newGame->selectedScenario() != row->_Scenario)
      return "the scenario could not be chosen";
    auto* mode = scene.newGame->_ButtonGameMode ? scene.newGame->_ButtonGameMode->GetComponent<UIButton>() : nullptr;
    if (!Click(mode) || !scene.gameMode->isVisible()) return "the game-mode window did not open";
    if (!Click(scene.gameMode->buttonSolo.Get())) return "one player could not be chosen";
    if (scene.newGame->_Sides.size() < 4 || !scene.newGame->_Sides[3]->Object()->ActiveSelf())
      return "the start button is not offered";
    if (!PressOn(scene.newGame->_Sides[3]->_Button.Get())) return "the start button was not drawn";
    return "";
  }
  void ReleaseThePress() { Push(SDL_MOUSEBUTTONUP); }
  // From the start button's release to the first frame where the map takes input; a fault, or "".
  std::string StartToTheMap(ScenarioTitle title, Span& loading) {
    if (!ready_) return "the window could not be opened";
    std::string fault = UpToTheStart(title);
    if (!fault.empty()) return fault;
    ReleaseThePress();
    loading = Run(30.0, [&] { return MapTakesInput(); });
    return loading.reached ? "" : "the map never took input";
  }

  // Whatever the game's first phase opened is put away with Escape, then the journal is opened from
  // the command panel, as a person opens it.
  bool OpenTheEventLog() {
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      Key(SDL_SCANCODE_ESCAPE);
      Frames(3);
    }
    auto* events = scene.hud->_CommandPanel.Get()->GetCommandPanelButton<CommandPanelEvents>();
    if (!events || !Click(events->Object()->GetComponent<UIButton>())) return false;
    Frames(5);
    return scene.hud->CurrentWindow() && scene.hud->CurrentWindow() == scene.hud->GetWindow<LogViewController>();
  }

  // Escape until the game's menu shows, as a person leaving the game does.
  InGameMenuViewController* OpenTheGameMenu() {
    auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<InGameMenuViewController>(scene.hud->Object());
    InGameMenuViewController* menu = menus.empty() ? nullptr : menus.front();
    for (int i = 0; i < 8 && menu && !menu->isVisible(); ++i) {
      Key(SDL_SCANCODE_ESCAPE);
      Frames(3);
    }
    return menu && menu->isVisible() ? menu : nullptr;
  }
  // From the release of the game menu's button that leaves the game to the first frame of the main
  // menu; a fault, or "".
  std::string LeaveTheGame(Span& leaving) {
    InGameMenuViewController* menu = OpenTheGameMenu();
    if (!menu) return "the game's menu did not open";
    auto* object = menu->Object()->FindChild("QuitToMenu");
    if (!PressOn(object ? object->GetComponent<UIButton>() : nullptr)) return "the button that leaves was not drawn";
    ReleaseThePress();
    leaving = Run(60.0, [&] { return scene.mainMenu->isVisible() && !scene.loading->isVisible(); });
    if (!leaving.reached) return "the main menu never came back";
    return GD::scenario() ? "the game was not cleared" : "";
  }

  // The game begun, its loading screen gone, its map built and the segments before the player's phase run.
  bool MapTakesInput() const {
    if (!GE::GetOrCreate<RuntimeGameEvent>()->gameBegan() || scene.loading->isVisible()) return false;
    auto* map = dynamic_cast<HexGridView*>(GD::mapView().get());
    auto sequence = GD::GameSequence();
    return map && map->hexCellsCreated() && sequence && sequence->scheduledSegmentsCount() == 0;
  }

  MainMenuScene scene;
  // From before the window opens to the end of the main menu's first frame.
  Span startUp;

 private:
  std::filesystem::path folder_;
  engine::SdlBackend* window_ = nullptr;
  bool ready_ = false;
  bool fontMade_ = false;
  int pointerX_ = 0, pointerY_ = 0;
};

void ReportIdle(benchmark::State& state, const Span& idle) {
  state.counters["idle_cpu_pct"] = 100 * idle.processCpu / idle.wall;
  state.counters["idle_main_cpu_pct"] = 100 * idle.mainCpu / idle.wall;
  state.counters["idle_frames"] = double(idle.frames);
  state.counters["idle_drawn"] = double(idle.drawn);
}

// The game's own start: the window, the interface, the fonts, the menu scene and its first frame. Goal:
// under 0.3 s of the game's thread.
void BM_StartUpToTheMainMenu(benchmark::State& state) {
  Span startUp;
  for (auto _ : state) {
    Game game;
    if (!game.ready()) {
      state.SkipWithError("the window could not be opened");
      return;
    }
    startUp = game.startUp;
    state.SetIterationTime(startUp.wall);
  }
  state.counters["start_wall_ms"] = 1e3 * startUp.wall;
  state.counters["start_main_cpu_ms"] = 1e3 * startUp.mainCpu;
}

void BM_IdleAtTheMainMenu(benchmark::State& state) {
  Span idle;
  for (auto _ : state) {
    Game game;
    if (!game.ready()) {
      state.SkipWithError("the window could not be opened");
      return;
    }
    idle = game.Idle();
    state.SetIterationTime(idle.wall);
  }
  ReportIdle(state, idle);
}

// The second argument, when 1, leaves the event log open over the still map.
void BM_StartToTheMapThenIdle(benchmark::State& state) {
  const auto title = ScenarioTitle(state.range(0));
  const bool eventLog = state.range(1) == 1;
  Span loading, settling, idle;
  for (auto _ : state) {
    Game game;
    std::string fault = game.StartToTheMap(title, loading);
    if (fault.empty() && eventLog && !game.OpenTheEventLog()) fault = "the event log did not open";
    if (!fault.empty()) {
      state.SkipWithError(fault.c_str());
      return;
    }
    state.SetIterationTime(loading.wall);
    idle = game.Idle(&settling);
  }
  state.counters["load_wall_ms"] = 1e3 * loading.wall;
  state.counters["load_cpu_ms"] = 1e3 * loading.processCpu;
  state.counters["load_main_cpu_ms"] = 1e3 * loading.mainCpu;
  state.counters["longest_frame_ms"] = 1e3 * loading.longestFrame;
  state.counters["longest_frame_main_cpu_ms"] = 1e3 * loading.longestFrameMainCpu;
  state.counters["longest_frame_index"] = double(loading.longestFrameIndex);
  state.counters["longest_frame_loading_step"] = double(loading.longestFrameStep);
  state.counters["longest_frame_progress_pct"] = loading.longestFrameProgress;
  // What the first frames on the map cost, once it takes input: the player waits on them too.
  state.counters["after_longest_frame_main_cpu_ms"] = 1e3 * settling.longestFrameMainCpu;
  state.counters["load_frames"] = double(loading.frames);
  ReportIdle(state, idle);
  state.SetLabel(Scenario::DisplayTitle(title) + (eventLog ? ", event log open" : ""));
}

// Leaving a game from its menu for the main menu: the loading screen counts its frames up to a full
// bar, then clears the game.
void BM_LeaveTheGame(benchmark::State& state) {
  const auto title = ScenarioTitle(state.range(0));
  Span loading, leaving;
  for (auto _ : state) {
    Game game;
    std::string fault = game.StartToTheMap(title, loading);
    if (fault.empty()) {
      game.Idle();
      fault = game.LeaveTheGame(leaving);
    }
    if (!fault.empty()) {
      state.SkipWithError(fault.c_str());
      return;
    }
    state.SetIterationTime(leaving.wall);
  }
  state.counters["leave_wall_ms"] = 1e3 * leaving.wall;
  state.counters["leave_main_cpu_ms"] = 1e3 * leaving.mainCpu;
  state.counters["leave_cpu_ms"] = 1e3 * leaving.processCpu;
  state.counters["leave_frames"] = double(leaving.frames);
  state.counters["longest_frame_ms"] = 1e3 * leaving.longestFrame;
  state.counters["longest_frame_main_cpu_ms"] = 1e3 * leaving.longestFrameMainCpu;
  state.SetLabel(Scenario::DisplayTitle(title));
}

// Registered only where a window can open: under Xvfb, as the test command runs the benchmarks.
const bool registered = [] {
  if (!std::getenv("DISPLAY")) return false;
  benchmark::RegisterBenchmark("BM_StartUpToTheMainMenu", BM_StartUpToTheMainMenu)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(3);
  benchmark::RegisterBenchmark("BM_IdleAtTheMainMenu", BM_IdleAtTheMainMenu)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  // Every scenario of the new-game window, as a person may start any of them.
  auto* toTheMap = benchmark::RegisterBenchmark("BM_StartToTheMapThenIdle", BM_StartToTheMapThenIdle);
  for (const auto& scenario : Scenario::ListOfScenariosAvailabaleToThePlayer())
    toTheMap->Args({int(scenario->title), 0});
  toTheMap->Args({int(ScenarioTitle::Marengo), 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("BM_LeaveTheGame", BM_LeaveTheGame)
      ->Arg(int(ScenarioTitle::Marengo))
      ->Arg(int(ScenarioTitle::TheGrandCampaign))
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  return true;
}();

}  // namespace
