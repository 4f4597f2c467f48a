// A scene's music.
#include "widgets/SceneMusic.h"

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/ListExtensions.h"
#include "persistence/UserData.h"
#include "scenario/Marches.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "widgets/MusicManager.h"

void SceneMusic::Update() {
  // Runs each frame but acts once: it waits for readyToStart, and init then blocks every later
  // frame.
  if (init || !readyToStart) return;
  GE::GetOrCreate<OptionGameEvent>()->onMusicVolumeChanged.Add(this, &SceneMusic::ResetVolume);
  // OnDestroy may come before the first Update got this far; the flag makes it remove only a
  // handler that was added.
  subscribed_ = true;
  // Applied before the list starts, so that the first march already sounds at the saved volume.
  ResetVolume();
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  // A game that has ended still counts, so its side's music is chosen; before a game begins the
  // side is None.
  SideType side =
      runtime->gameBegan() || runtime->gameEnded() ? GD::SidePlayedByHumanPlayerOnThisDevice() : SideType::None;
  if (auto* music = MusicManager::Instance()) music->PlayList(MusicPlayList(side));
  init = true;
}

void SceneMusic::OnDisable() {
  if (auto* music = MusicManager::Instance()) music->StopPlayList();
}

void SceneMusic::OnDestroy() {
  std::shared_ptr<OptionGameEvent> options;
  // TryGet, unlike GetOrCreate, does not bring the event object into being merely to unsubscribe
  // during teardown.
  if (subscribed_ && GE::TryGet(options)) options->onMusicVolumeChanged.Remove(this, &SceneMusic::ResetVolume);
}

void SceneMusic::ResetVolume() {
  if (auto* music = MusicManager::Instance()) music->Setvolume(UD::shared()->musicVolume);
}

std::vector<std::string> SceneMusic::MusicPlayList(SideType) { return {Marches::kOpening}; }

std::vector<std::string> MainMenuMusic::MusicPlayList(SideType) {
  std::vector<std::string> marches;
  // The opening march is kept out of the shuffle and put in front afterwards, so it comes first
  // and is not repeated later in the list.
  for (const std::string& march : Marches::All())
    if (march != Marches::kOpening) marches.push_back(march);
  ListExtensions::Shuffle(marches);
  marches.insert(marches.begin(), Marches::kOpening);
  return marches;
}

std::vector<std::string> MapSceneMusic::MusicPlayList(SideType side) {
  auto scenario = GD::scenario();
  if (!scenario) return {};
  std::vector<std::string> marches = hooks::Core(scenario)->MusicPlayList(side);
  ListExtensions::Shuffle(marches);
  return marches;
}
