// The effect player: one sound effect at a time over the music, stopped after its duration when one is given.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "engine/SceneObject.h"

class SoundManager : public engine::Component {
 public:
  // The cached player, else the first live one in the scene; null when the scene has none.
  static SoundManager* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // A new effect cuts the one playing. A duration above 0 stops it after that many seconds;
  // -1 plays it to its end.
  void PlayAudioClip(const std::string& soundName, float duration);
  void StopAudioClip();
  void StopAudioClip(const std::string&) { StopAudioClip(); }
  static std::optional<std::string> LoadAudioClip(const std::string& musicName);
  void Setvolume(float volume);
  void AdjustVolumeFromUserData();

  engine::AudioSource* audioSource() const;

  static void ResetForTests();

  std::map<std::string, std::string> clips;
  float duration = -1;
  // The name of the last effect started and not stopped since (it may have ended on its own).
  std::string playingSound;
  // The engine time at which the current effect started.
  float timeStart = 0;
};

// Gives the effects volume to the first audio source on its object or below it, for an
// interface object that plays sounds of its own.
class FXSoundControl : public engine::Component {
 public:
  void OnEnable() override;
};
