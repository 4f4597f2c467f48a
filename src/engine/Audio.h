// Sound output of the engine: audio sources on scene objects over the back end's voices, one clip at a time each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

// Music streams one long clip; an effect plays a short clip held in memory.
enum class AudioKind { Music, Effect };

// One voice of the back end: it plays one clip file at a time.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  // Starts the file from its beginning, cutting what was playing; false when the back end
  // cannot open or decode it (nothing plays then).
  virtual bool Play(const std::string& filePath) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // 0 (silent) to 1.
  virtual void SetVolume(float volume) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::unique_ptr<AudioVoice> CreateVoice(AudioKind kind) = 0;
};

// The device without sound output: it plays nothing and records what it was asked.
class HeadlessAudioDevice : public AudioDevice, public std::enable_shared_from_this<HeadlessAudioDevice> {
 public:
  enum class Action { Play, Stop, Volume };
  struct Request {
    AudioKind kind;
    Action action;
    std::string filePath;
    float volume = 0;
  };

  std::unique_ptr<AudioVoice> CreateVoice(AudioKind kind) override;
  const std::vector<Request>& Requests() const { return requests_; }
  // The files asked to play on voices of that kind, in order.
  std::vector<std::string> Played(AudioKind kind) const;
  // A headless clip plays until it is stopped or the test ends it here, on every voice.
  void FinishClips() { ++finishGeneration_; }
  // Files that exist are played; these fail as a file the back end cannot decode would.
  void SetUndecodable(const std::string& filePath) { undecodable_.push_back(filePath); }

 private:
  friend class HeadlessAudioVoice;
  std::vector<Request> requests_;
  std::vector<std::string> undecodable_;
  long finishGeneration_ = 0;
};

// The installed device: the headless one until a back end installs another.
AudioDevice& Audio();
// Null goes back to a new headless device.
void SetAudioDevice(std::shared_ptr<AudioDevice> device);
// The installed device when it is the headless one, else null (tests).
HeadlessAudioDevice* HeadlessAudio();

// The audio source of a scene object: one clip, played on a voice of the installed device.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioKind kind = AudioKind::Effect) : kind_(kind) {}

  AudioKind kind() const { return kind_; }
  // The file of the clip to play.
  void SetClip(std::string filePath) { clip_ = std::move(filePath); }
  const std::string& clip() const { return clip_; }
  // False when there is no clip or the device cannot play it.
  bool Play();
  void Stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float volume);

  void OnDestroy() override;

 private:
  AudioVoice* Voice();

  AudioKind kind_;
  std::string clip_;
  float volume_ = 1.0f;
  std::unique_ptr<AudioVoice> voice_;
  // The device the voice was made by: a voice of a replaced device is dropped.
  std::weak_ptr<AudioDevice> voiceDevice_;
};

}  // namespace engine
