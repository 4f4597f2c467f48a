// The game: opens the window, lays out the menu scene and runs the frame loop until the player quits.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/PlatformLog.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowMode.h"
#include "infra/InstanceLock.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "scenes/MainMenuScene.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/UIButtonActions.h"

int main() {
  engine::PlatformLog::SetConsoleEcho(true);
  // A beta build keeps its settings apart from the released game's.
  FileManager::productName = VersionManager::ProductName();
  // The technical log, the settings and the saves all live in the game folder.
  PathUtil::CreateDir(PathUtil::GameFolder());
  // Two copies on one folder would write over each other's saves, settings and log: a second copy
  // says so and ends before it touches anything there, the technical log included.
  auto lock = InstanceLock::Acquire(PathUtil::GameFolder());
  if (lock->state() == InstanceLock::State::HeldElsewhere) {
    std::string text = LocalizeManager::DeviceText("Game_AlreadyRunning");
    std::fprintf(stderr, "%s\n", text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, VersionManager::ProductName().c_str(), text.c_str(), nullptr);
    return 2;
  }
  LogUtil::LogMessage("Pellmoor starts " + VersionManager::DisplayedVersionString());
  // Only this copy writes in the folder now: what an interrupted write left behind goes.
  if (int removed = PathUtil::RemoveLeftoverTemporaryFiles(PathUtil::GameFolder()))
    LogUtil::LogMessage("Removed " + std::to_string(removed) + " unfinished writes from the game folder");
  auto backend = engine::SdlBackend::Open(VersionManager::ProductName(), 1280, 800);
  if (!backend) {
    LogUtil::LogMessage("The window could not be opened", engine::LogType::Error);
    return 1;
  }
  engine::SdlBackend* window = backend.get();
  // The window takes the screen mode of the user settings from the moment they are read.
  engine::InstallSdlWindowMode(window->Window());
  engine::Engine::Instance().SetBackend(std::move(backend));
  if (!InterfaceLayer::Install(*window))
    LogUtil::LogMessage("The interface toolkit could not start", engine::LogType::Error);
  // The map's font is not needed before a map is shown: it is made in the frame after the menu's first,
  // so that the menu shows without waiting for it.
  engine::Engine::Instance().DelayedCall(0, [] {
    engine::Engine::Instance().DelayedCall(0, [] {
      if (!MapFont::Install()) LogUtil::LogMessage("The map font could not be loaded", engine::LogType::Error);
    });
  });
  CounterTemplates::Register();
  UIButtonQuitCurrentGame::RegisterAsQuitCurrentGame();
  // The scene's objects belong to the engine, which tears them down when the loop ends.
  MainMenuScene::Build();
  engine::Engine::Instance().Run();
  InterfaceLayer::Uninstall();
  LogUtil::LogMessage("Pellmoor ends");
  engine::Engine::Instance().SetBackend(nullptr);
  return 0;
}
