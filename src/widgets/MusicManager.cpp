// The music player.
#include "widgets/MusicManager.h"

#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/SoundBundle.h"
#include "persistence/UserData.h"

MusicManager* MusicManager::Instance() { return engine::RememberedComponent<MusicManager>::Find(); }

void MusicManager::ResetForTests() { engine::RememberedComponent<MusicManager>::Forget(); }

void MusicManager::Awake() {
  engine::RememberedComponent<MusicManager>::Register(this);
  // An audio source already on the object is kept; a second one is not added.
  if (!Object()->GetComponent<engine::AudioSource>())
    Object()->AddComponent<engine::AudioSource>(engine::AudioKind::Music);
  GE::GetOrCreate<OptionGameEvent>()->onMusicVolumeChanged.Add(this, &MusicManager::AdjustVolumeFromUserData);
}

void MusicManager::Start() { AdjustVolumeFromUserData(); }

void MusicManager::Update() {
  // A list that is paused or was never started must not advance, though its source is silent too.
  if (!_ActivePlayList || !_CurrentAudioClipBeingPlayedFromList) return;
  auto* source = audioSource();
  if (source && !source->isPlaying()) PlayNextClip();
}

void MusicManager::OnDestroy() {
  std::shared_ptr<OptionGameEvent> options;
  // TryGet instead of GetOrCreate, so that tearing down does not create the event object just to
  // leave it.
  if (GE::TryGet(options)) options->onMusicVolumeChanged.Remove(this, &MusicManager::AdjustVolumeFromUserData);
  _AudioClips.clear();
  _AudioClipsLeftToPlay.clear();
  engine::RememberedComponent<MusicManager>::Unregister(this);
}

void MusicManager::PlayList(std::vector<std::string> audioClipNames) {
  _AudioClips = std::move(audioClipNames);
  // This copy is used up from the front while _AudioClips stays whole for the refill: with {a, b},
  // playing a leaves {b}, playing b leaves nothing, and the next call starts again at a.
  _AudioClipsLeftToPlay = _AudioClips;
  PlayNextClip();
}

void MusicManager::PlayNextClip() {
  if (_AudioClipsLeftToPlay.empty()) _AudioClipsLeftToPlay = _AudioClips;
  if (_AudioClipsLeftToPlay.empty()) return;
  std::string name = _AudioClipsLeftToPlay.front();
  _CurrentAudioClipBeingPlayedFromList = name;
  PlayAudioClip(name, -1);
  _AudioClipsLeftToPlay.erase(_AudioClipsLeftToPlay.begin());
  _ActivePlayList = true;
}

void MusicManager::PausePlayList() {
  if (_CurrentAudioClipBeingPlayedFromList)
    if (auto* source = audioSource()) source->Stop();
  // Without this, Update would take the stopped source for a finished clip and start the next one.
  _ActivePlayList = false;
}

void MusicManager::StopPlayList() {
  // Must come before the reset below: pausing stops the source only while a current clip name is
  // set.
  PausePlayList();
  _AudioClips.clear();
  _AudioClipsLeftToPlay.clear();
  _CurrentAudioClipBeingPlayedFromList.reset();
}

void MusicManager::PlayAudioClip(const std::string& soundName, float duration) {
  this->duration = duration;
  auto cached = clips.find(soundName);
  auto file = cached != clips.end() ? std::optional<std::string>(cached->second) : LoadAudioClip(soundName);
  auto* source = audioSource();
  // With no file for the name, the source keeps whatever clip and state it had.
  if (!file || !source) return;
  source->SetClip(*file);
  if (!source->Play()) SoundBundle::MarkUnplayable(soundName);
}

// The name is ignored: whatever the player is sounding stops. An active play list is not paused by
// this, so the next Update moves on to its next clip.
void MusicManager::StopAudioClip(const std::string&) {
  if (auto* player = Instance())
    if (auto* source = player->audioSource()) source->Stop();
}

std::optional<std::string> MusicManager::LoadAudioClip(const std::string& musicName) {
  return SoundBundle::ClipFile(musicName);
}

void MusicManager::Setvolume(float volume) {
  if (auto* player = Instance())
    if (auto* source = player->audioSource()) source->SetVolume(volume);
}

void MusicManager::AdjustVolumeFromUserData() {
  if (auto* source = audioSource()) source->SetVolume(UD::shared()->musicVolume);
}

engine::AudioSource* MusicManager::audioSource() const {
  return Object() ? Object()->GetComponent<engine::AudioSource>() : nullptr;
}
