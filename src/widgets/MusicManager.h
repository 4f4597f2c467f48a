// The music player: one march at a time from a play list that advances by itself, frame by frame.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/SceneObject.h"

// A scene component with the music audio source on its own object. The play list plays its
// names in order and starts again with the first after the last.
class MusicManager : public engine::Component {
 public:
  // The cached player, else the first live one in the scene; null when the scene has none.
  static MusicManager* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Plays the list from its first name.
  void PlayList(std::vector<std::string> audioClipNames);
  void PlayNextClip();
  // The audio stops; the lists stay, but there is no resume: only PlayList starts again.
  void PausePlayList();
  void StopPlayList();
  void PlayAudioClip(const std::string& soundName, float duration);
  static void StopAudioClip(const std::string& soundName);
  // The clip file of that name in the sound bundle; nullopt when there is none.
  static std::optional<std::string> LoadAudioClip(const std::string& musicName);
  void Setvolume(float volume);
  void AdjustVolumeFromUserData();

  // The audio source on the player's object, looked up at each use; null when missing.
  engine::AudioSource* audioSource() const;

  const std::vector<std::string>& audioClips() const { return _AudioClips; }
  const std::vector<std::string>& audioClipsLeftToPlay() const { return _AudioClipsLeftToPlay; }
  const std::optional<std::string>& currentAudioClip() const { return _CurrentAudioClipBeingPlayedFromList; }
  bool activePlayList() const { return _ActivePlayList; }

  static void ResetForTests();

  // Clip files by name that a caller put in; a name found here is not looked up in the bundle.
  std::map<std::string, std::string> clips;
  float duration = -1;

 private:
  std::vector<std::string> _AudioClips;
  std::vector<std::string> _AudioClipsLeftToPlay;
  std::optional<std::string> _CurrentAudioClipBeingPlayedFromList;
  bool _ActivePlayList = false;
};
