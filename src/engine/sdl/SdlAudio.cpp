// Sound output through SDL2_mixer.
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/PlatformLog.h"

namespace engine {
namespace {

// Plays music and effects through one shared mixer device. Each voice holds a shared pointer to
// the device, so the mixer closes only after the voices have freed their sounds. Music voices take
// turns on the single stream, with playingMusic naming the current owner, while each effect voice
// keeps one channel from construction on. Volumes are clamped to 0..1 and scaled to the mixer's
// range, so 0.5 becomes 64 of 128.
int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL2_mixer has one music stream: the voice that started the music last owns it.
Mix_Music* playingMusic = nullptr;

class SdlMusicVoice : public AudioVoice {
 public:
  explicit SdlMusicVoice(std::shared_ptr<SdlAudioDevice> device) : device_(std::move(device)) {}
  ~SdlMusicVoice() override {
    Stop();
    if (music_) Mix_FreeMusic(music_);
  }

  bool Play(const std::string& filePath) override {
    Stop();
    // If the load below fails, music_ becomes null, so the freed music is not freed again later.
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(filePath.c_str());
    if (!music_) {
      PlatformLog::Warning("Music " + filePath + " cannot be played: " + Mix_GetError());
      return false;
    }
    Mix_VolumeMusic(MixerVolume(volume_));
    // Played once: the game's play list moves on when it ends.
    if (Mix_PlayMusic(music_, 1) != 0) {
      PlatformLog::Warning("Music " + filePath + " cannot be played: " + Mix_GetError());
      return false;
    }
    playingMusic = music_;
    return true;
  }
  void Stop() override {
    // Another voice may have taken the stream since; halting it then would silence that voice.
    if (music_ && playingMusic == music_) {
      Mix_HaltMusic();
      playingMusic = nullptr;
    }
  }
  // playingMusic stays set when a track ends by itself, so the mixer is asked too.
  bool IsPlaying() const override { return music_ && playingMusic == music_ && Mix_PlayingMusic() != 0; }
  void SetVolume(float volume) override {
    volume_ = volume;
    if (music_ && playingMusic == music_) Mix_VolumeMusic(MixerVolume(volume_));
  }

 private:
  std::shared_ptr<SdlAudioDevice> device_;
  Mix_Music* music_ = nullptr;
  float volume_ = 1.0f;
};

class SdlEffectVoice : public AudioVoice {
 public:
  // device_ is declared before channel_ and so is set first; the parameter is already moved from
  // when the channel is reserved.
  explicit SdlEffectVoice(std::shared_ptr<SdlAudioDevice> device)
      : device_(std::move(device)), channel_(device_->ReserveChannel()) {}
  ~SdlEffectVoice() override {
    Stop();
    if (chunk_) Mix_FreeChunk(chunk_);
  }

  bool Play(const std::string& filePath) override {
    Stop();
    // The channel plays straight from the chunk's memory, hence the Stop before this.
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = Mix_LoadWAV(filePath.c_str());
    if (!chunk_) {
      PlatformLog::Warning("Sound " + filePath + " cannot be played: " + Mix_GetError());
      return false;
    }
    Mix_Volume(channel_, MixerVolume(volume_));
    // The 0 counts repeats, so the effect sounds once; Mix_PlayMusic counts plays instead.
    if (Mix_PlayChannel(channel_, chunk_, 0) < 0) {
      PlatformLog::Warning("Sound " + filePath + " cannot be played: " + Mix_GetError());
      return false;
    }
    return true;
  }
  void Stop() override { Mix_HaltChannel(channel_); }
  bool IsPlaying() const override { return Mix_Playing(channel_) != 0; }
  void SetVolume(float volume) override {
    volume_ = volume;
    Mix_Volume(channel_, MixerVolume(volume_));
  }

 private:
  std::shared_ptr<SdlAudioDevice> device_;
  int channel_;
  Mix_Chunk* chunk_ = nullptr;
  float volume_ = 1.0f;
};

}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlatformLog::Error(std::string("SDL could not start audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    PlatformLog::Error(std::string("SDL could not open the audio output: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Without the Ogg decoder only WAV clips play; that is worth a line, not a failure.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    PlatformLog::Warning(std::string("SDL cannot decode Ogg music: ") + Mix_GetError());
  // Shared ownership must exist before CreateVoice, which calls shared_from_this.
  return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  playingMusic = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioVoice> SdlAudioDevice::CreateVoice(AudioKind kind) {
  if (kind == AudioKind::Music) return std::make_unique<SdlMusicVoice>(shared_from_this());
  return std::make_unique<SdlEffectVoice>(shared_from_this());
}

int SdlAudioDevice::ReserveChannel() {
  int channel = reservedChannels_++;
  // An argument of -1 only asks for the current count. With 8 channels allocated, the ninth voice
  // gets channel 8 and the count grows to 9. Numbers are not handed back when a voice goes away.
  if (Mix_AllocateChannels(-1) < reservedChannels_) Mix_AllocateChannels(reservedChannels_);
  Mix_ReserveChannels(reservedChannels_);
  return channel;
}

}  // namespace engine
