// Audio sources over the headless device: what plays, what is recorded, and voices of a replaced device.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "support/TestSupport.h"

namespace {

// Plays a small file through audio sources and reads the results back from the headless device,
// which records each request. SetUp installs a new device for each test by passing null, so the
// record starts empty, and writes the clip that the sources are pointed at.
class AudioTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    engine::SetAudioDevice(nullptr);
    clip = Documents() + "/tone.wav";
    // Four bytes of text will do: the headless device plays the file without needing any sound in
    // it.
    test_support::WriteText(clip, "RIFF");
  }
  std::string clip;
};

TEST_F(AudioTest, ASourcePlaysAnExistingClipUntilStopped) {
  auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>(engine::AudioKind::Music);
  // Without a clip nothing reaches the device, which is why the list below starts with the absent
  // file. That one fails too, but its path is recorded.
  EXPECT_FALSE(source->Play());
  source->SetClip(Documents() + "/absent.wav");
  EXPECT_FALSE(source->Play());
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(clip);
  EXPECT_TRUE(source->Play());
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  auto* device = engine::HeadlessAudio();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->Played(engine::AudioKind::Music), (std::vector<std::string>{Documents() + "/absent.wav", clip}));
  EXPECT_TRUE(device->Played(engine::AudioKind::Effect).empty());
}

TEST_F(AudioTest, VolumesStayBetweenSilentAndFull) {
  auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
  // NaN compares false with both bounds, so a plain clamp would let it through; it has to end as
  // 0.
  for (auto [asked, kept] :
       std::vector<std::pair<float, float>>{{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}}) {
    source->SetVolume(asked);
    EXPECT_FLOAT_EQ(source->volume(), kept) << asked;
  }
}

TEST_F(AudioTest, AVoiceOfAReplacedDeviceFallsSilentAndTheNextPlayUsesTheNewDevice) {
  auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetVolume(0.5f);
  ASSERT_TRUE(source->Play());
  engine::SetAudioDevice(nullptr);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_TRUE(source->Play());
  // These are the new device's requests only. The first Play went to the old device, so just the
  // second one's volume and play are counted.
  auto& requests = engine::HeadlessAudio()->Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The new voice gets the source's volume before it plays.
  EXPECT_EQ(requests[0].action, engine::HeadlessAudioDevice::Action::Volume);
  EXPECT_FLOAT_EQ(requests[0].volume, 0.5f);
  EXPECT_EQ(requests[1].action, engine::HeadlessAudioDevice::Action::Play);
}

TEST_F(AudioTest, DestroyingTheObjectStopsItsSound) {
  auto object = engine::SceneObject::Create("speaker");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->Play();
  object->Destroy();
  // The source went with its object, so the stop is read from the device and not from the source.
  auto& requests = engine::HeadlessAudio()->Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().action, engine::HeadlessAudioDevice::Action::Stop);
}

}  // namespace
