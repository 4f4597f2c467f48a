// Sound output through SDL2_mixer: music streamed from a file, effects decoded into memory on reserved channels.
#pragma once

#include <memory>

#include "engine/Audio.h"

namespace engine {

class SdlAudioDevice : public AudioDevice, public std::enable_shared_from_this<SdlAudioDevice> {
 public:
  // Opens the audio output; null, with an error in the platform log, when SDL cannot.
  static std::shared_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;

  std::unique_ptr<AudioVoice> CreateVoice(AudioKind kind) override;
  // A mixing channel of its own for one effect voice.
  int ReserveChannel();

 private:
  SdlAudioDevice() = default;
  int reservedChannels_ = 0;
};

}  // namespace engine
