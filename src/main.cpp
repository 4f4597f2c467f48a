// The game: opens the window and runs the frame loop until the player quits.
#include <memory>

#include "engine/Engine.h"
#include "engine/PlatformLog.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowMode.h"
#include "hud/InterfaceLayer.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "view/counters/CounterTemplates.h"

int main() {
  engine::PlatformLog::SetConsoleEcho(true);
  // The technical log, the settings and the saves all live in the game folder.
  PathUtil::CreateDir(PathUtil::GameFolder());
  LogUtil::LogMessage("Pellmoor starts");
  auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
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
  CounterTemplates::Register();
  engine::Engine::Instance().Run();
  InterfaceLayer::Uninstall();
  LogUtil::LogMessage("Pellmoor ends");
  engine::Engine::Instance().SetBackend(nullptr);
  return 0;
}
