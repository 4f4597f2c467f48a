// The effect player: its stop timer, one effect cutting another, its volume, and the effects volume of other sources.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/Headless.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "widgets/SoundManager.h"
#include "widgets/SoundTestSupport.h"

namespace {

using engine::AudioKind;

// Drives a fresh SoundManager against the headless audio device, stepping frames by hand and
// reading results from its audio source and the device's list of played files. SoundTest::SetUp
// has to run first, as it points the assets folder at the test's own directory and resets the
// shared sound state; the two clip files are then written before the player is created. The device
// reports full paths, so those returned by Clip are kept for comparison.
class SoundManagerTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    click = Clip("SND_UI_Click1");
    dice = Clip("battle_dice");
    player = engine::SceneObject::Create("sounds")->AddComponent<SoundManager>();
    engine::Headless::Step(1);
  }
  std::string click, dice;
  SoundManager* player = nullptr;
};

TEST_F(SoundManagerTest, AnEffectOfFiveSecondsStopsFiveSecondsLater) {
  double start = engine::Engine::Instance().Time();
  player->PlayAudioClip("SND_UI_Click1", 5);
  ASSERT_TRUE(player->audioSource()->isPlaying());
  // The ten-second limit ends the loop if the stop never comes, so the test fails on the bounds
  // below and does not hang.
  while (player->audioSource()->isPlaying() && engine::Engine::Instance().Time() - start < 10)
    engine::Headless::Step(1);
  double elapsed = engine::Engine::Instance().Time() - start;
  EXPECT_GE(elapsed, 5.0 - 1e-4);
  // The stop falls on a frame, so up to two sixtieths of a second are allowed: it must come before
  // about 5.033.
  EXPECT_LT(elapsed, 5.0 + 2.0 / 60.0);
  EXPECT_FLOAT_EQ(player->duration, -1);
  EXPECT_FLOAT_EQ(player->timeStart, 0);
}

TEST_F(SoundManagerTest, AnEffectWithoutDurationPlaysToItsEnd) {
  player->PlayAudioClip("SND_UI_Click1", -1);
  engine::Headless::Step(600);
  EXPECT_TRUE(player->audioSource()->isPlaying());
  Device().FinishClips();
  EXPECT_FALSE(player->audioSource()->isPlaying());
}

TEST_F(SoundManagerTest, ASecondEffectCutsTheFirst) {
  player->PlayAudioClip("SND_UI_Click1", -1);
  player->PlayAudioClip("battle_dice", -1);
  EXPECT_EQ(Device().Played(AudioKind::Effect), (std::vector<std::string>{click, dice}));
  EXPECT_EQ(player->audioSource()->clip(), dice);
  EXPECT_TRUE(player->audioSource()->isPlaying());
  // Stopping goes by the bare name, although the source's clip is the full path.
  player->StopAudioClip("battle_dice");
  EXPECT_FALSE(player->audioSource()->isPlaying());
}

TEST_F(SoundManagerTest, AMissingEffectPlaysNothingAndRaisesNothing) {
  player->PlayAudioClip("SND_Nowhere", 5);
  EXPECT_TRUE(Device().Played(AudioKind::Effect).empty());
  EXPECT_FALSE(player->audioSource()->isPlaying());
}

TEST_F(SoundManagerTest, TheEffectsVolumeFollowsTheSettingsAndReachesOtherSources) {
  UD::shared()->soundsVolume = 0.3f;
  GE::GetOrCreate<OptionGameEvent>()->SetSoundsVolume();
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.3f);
  GE::GetOrCreate<OptionGameEvent>()->SetMusicVolume();
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.3f);

  auto widget = engine::SceneObject::Create("widget");
  auto hidden = engine::SceneObject::Create("speaker", widget.get());
  hidden->SetActive(false);
  auto* own = hidden->AddComponent<engine::AudioSource>();
  // Both objects are off when the control is added, so the source keeps 1.0; activating the widget
  // brings 0.3 even to the speaker, which is still inactive itself.
  widget->SetActive(false);
  widget->AddComponent<FXSoundControl>();
  EXPECT_FLOAT_EQ(own->volume(), 1.0f);
  widget->SetActive(true);
  EXPECT_FLOAT_EQ(own->volume(), 0.3f);
}

}  // namespace
