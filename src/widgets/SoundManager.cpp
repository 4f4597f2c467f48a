// The effect player.
#include "widgets/SoundManager.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/SoundBundle.h"
#include "persistence/UserData.h"
#include "state/SceneViews.h"

namespace {
// The rules play their sounds through the core's slot; it reaches whichever player the scene has.
class SceneSoundEffects : public ISoundEffects {
 public:
  void PlayAudioClip(const std::string& name, float duration) override {
    // The player is looked up at each call, so a sound asked for while no player exists is
    // dropped.
    if (auto* player = SoundManager::Instance()) player->PlayAudioClip(name, duration);
  }
};
}  // namespace

SoundManager* SoundManager::Instance() { return engine::RememberedComponent<SoundManager>::Find(); }

void SoundManager::ResetForTests() { engine::RememberedComponent<SoundManager>::Forget(); }

void SoundManager::Awake() {
  engine::RememberedComponent<SoundManager>::Register(this);
  // A source already on the object is kept; otherwise one is added, so that audioSource() has
  // something to find.
  if (!Object()->GetComponent<engine::AudioSource>())
    Object()->AddComponent<engine::AudioSource>(engine::AudioKind::Effect);
  GE::GetOrCreate<OptionGameEvent>()->onSoundsVolumeChanged.Add(this, &SoundManager::AdjustVolumeFromUserData);
  // One adapter serves every player that awakes. It holds no pointer to a player, so it can
  // outlive this one.
  static const auto effects = std::make_shared<SceneSoundEffects>();
  SceneViews::SetSoundEffects(effects);
}

// The event reports only later changes, so the saved volume has to be applied once at the start.
void SoundManager::Start() { AdjustVolumeFromUserData(); }

void SoundManager::Update() {
  // A duration of zero or less sets no limit. With a duration of 2 begun at time 10, the clip is
  // stopped on the first frame at 12 or later.
  if (duration > 0 && float(engine::Engine::Instance().Time()) - timeStart >= duration) StopAudioClip();
}

void SoundManager::OnDestroy() {
  std::shared_ptr<OptionGameEvent> options;
  if (GE::TryGet(options)) options->onSoundsVolumeChanged.Remove(this, &SoundManager::AdjustVolumeFromUserData);
  engine::RememberedComponent<SoundManager>::Unregister(this);
}

// There is a single source, so a new clip takes the place of the one before. The file comes from
// `clips` when the name is known there, else from the bundle; without a file or a source nothing
// is started.
void SoundManager::PlayAudioClip(const std::string& soundName, float duration) {
  this->duration = duration;
  timeStart = float(engine::Engine::Instance().Time());
  playingSound = soundName;
  auto cached = clips.find(soundName);
  auto file = cached != clips.end() ? std::optional<std::string>(cached->second) : LoadAudioClip(soundName);
  auto* source = audioSource();
  if (!file || !source) return;
  source->SetClip(*file);
  // A clip that has a file but fails to play is reported to the bundle under its name.
  if (!source->Play()) SoundBundle::MarkUnplayable(soundName);
}

// Works on the registered player and does nothing when there is none. The duration of -1 switches
// off the time check in Update, which would otherwise stop the source again every frame.
void SoundManager::StopAudioClip() {
  if (auto* player = Instance()) {
    if (auto* source = player->audioSource()) source->Stop();
    player->duration = -1;
    player->timeStart = 0;
    player->playingSound.clear();
  }
}

std::optional<std::string> SoundManager::LoadAudioClip(const std::string& musicName) {
  return SoundBundle::ClipFile(musicName);
}

void SoundManager::Setvolume(float volume) {
  if (auto* source = audioSource()) source->SetVolume(volume);
}

void SoundManager::AdjustVolumeFromUserData() {
  if (auto* source = audioSource()) source->SetVolume(UD::shared()->soundsVolume);
}

// Null without an object or a source on it, so callers test the result before use.
engine::AudioSource* SoundManager::audioSource() const {
  return Object() ? Object()->GetComponent<engine::AudioSource>() : nullptr;
}

void FXSoundControl::OnEnable() {
  auto sources = engine::SceneObjectExtensions::GetComponentsInChildren<engine::AudioSource>(Object());
  // Only the first source found among the children gets the effects volume, read anew at each
  // enabling.
  if (!sources.empty()) sources.front()->SetVolume(UD::shared()->soundsVolume);
}
