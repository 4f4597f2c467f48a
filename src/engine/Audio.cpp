// Sound output of the engine and the device without sound.
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

// Plays each AudioSource through a voice of the one installed device, and provides a silent device
// that records the requests instead. A source creates its voice on first need and replaces it once
// another device is installed, so devices can be swapped while sources exist. The slot for the
// installed device is never empty, because null is turned into a new headless device.
class HeadlessAudioVoice : public AudioVoice {
 public:
  HeadlessAudioVoice(std::shared_ptr<HeadlessAudioDevice> device, AudioKind kind)
      : device_(std::move(device)), kind_(kind) {}

  bool Play(const std::string& filePath) override {
    device_->requests_.push_back({kind_, HeadlessAudioDevice::Action::Play, filePath, 0});
    std::error_code ec;
    auto& bad = device_->undecodable_;
    // The overload with an error code returns false on a failed lookup instead of throwing.
    playing_ =
        std::filesystem::is_regular_file(filePath, ec) && std::find(bad.begin(), bad.end(), filePath) == bad.end();
    // Notes the device's count at the start: a clip begun at 2 reads as finished once FinishClips
    // makes it 3, with no list of voices needed.
    playGeneration_ = device_->finishGeneration_;
    return playing_;
  }
  void Stop() override {
    device_->requests_.push_back({kind_, HeadlessAudioDevice::Action::Stop, {}, 0});
    playing_ = false;
  }
  bool IsPlaying() const override { return playing_ && playGeneration_ == device_->finishGeneration_; }
  void SetVolume(float volume) override {
    device_->requests_.push_back({kind_, HeadlessAudioDevice::Action::Volume, {}, volume});
  }

 private:
  std::shared_ptr<HeadlessAudioDevice> device_;
  AudioKind kind_;
  bool playing_ = false;
  long playGeneration_ = 0;
};

std::unique_ptr<AudioVoice> HeadlessAudioDevice::CreateVoice(AudioKind kind) {
  // shared_from_this needs the device to be owned by a shared_ptr already; the voice then keeps it
  // alive.
  return std::make_unique<HeadlessAudioVoice>(shared_from_this(), kind);
}

std::vector<std::string> HeadlessAudioDevice::Played(AudioKind kind) const {
  std::vector<std::string> played;
  for (const auto& request : requests_)
    if (request.kind == kind && request.action == Action::Play) played.push_back(request.filePath);
  return played;
}

namespace {
std::shared_ptr<AudioDevice>& Installed() {
  static std::shared_ptr<AudioDevice> device = std::make_shared<HeadlessAudioDevice>();
  return device;
}
}  // namespace

AudioDevice& Audio() { return *Installed(); }

void SetAudioDevice(std::shared_ptr<AudioDevice> device) {
  Installed() = device ? std::move(device) : std::make_shared<HeadlessAudioDevice>();
}

HeadlessAudioDevice* HeadlessAudio() { return dynamic_cast<HeadlessAudioDevice*>(Installed().get()); }

AudioVoice* AudioSource::Voice() {
  const auto& device = Installed();
  // A destroyed device locks to null, which never equals the installed one, so its voice is
  // replaced too.
  if (!voice_ || voiceDevice_.lock() != device) {
    voice_ = device->CreateVoice(kind_);
    voiceDevice_ = device;
    // A new voice knows nothing of a volume set earlier on the source, so it is passed on here.
    if (voice_) voice_->SetVolume(volume_);
  }
  return voice_.get();
}

bool AudioSource::Play() {
  if (clip_.empty()) return false;
  auto* voice = Voice();
  return voice && voice->Play(clip_);
}

void AudioSource::Stop() {
  if (auto* voice = Voice()) voice->Stop();
}

bool AudioSource::isPlaying() const {
  // A voice of a device that was replaced plays nothing any more.
  return voice_ && voiceDevice_.lock() == Installed() && voice_->IsPlaying();
}

void AudioSource::SetVolume(float volume) {
  // NaN would pass through clamp unchanged, so it is turned into silence first.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (auto* voice = Voice()) voice->SetVolume(volume_);
}

void AudioSource::OnDestroy() {
  // Avoids Voice(), which could create a new voice only to stop it.
  if (voice_ && voiceDevice_.lock() == Installed()) voice_->Stop();
  voice_.reset();
}

}  // namespace engine
