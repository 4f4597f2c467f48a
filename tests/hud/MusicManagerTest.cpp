// The music player stepped frame by frame: the play list's order and loop, pauses, missing clips, volumes, scene music.
#include <gtest/gtest.h>

#include <set>

#include "engine/headless/Headless.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "hud/MusicManager.h"
#include "hud/SceneMusic.h"
#include "hud/SoundTestSupport.h"

namespace {

using engine::AudioKind;

class MusicManagerTest : public sound_test::SoundTest {
 protected:
  // Clip() returns the string under which the device reports the clip, and that is what Played()
  // is compared with. PlayList() takes the bare names, so a, b and c are not interchangeable with
  // them.
  void SetUp() override {
    SoundTest::SetUp();
    a = Clip("Wexo_A");
    b = Clip("Wexo_B");
    c = Clip("Wexo_C");
    player = engine::SceneObject::Create("music")->AddComponent<MusicManager>();
  }
  // This is a history of what the device was asked to play, not what is sounding now. It keeps its
  // entries after a pause or a stop, so tests look for it not growing.
  std::vector<std::string> Played() { return Device().Played(AudioKind::Music); }
  // The clip playing ends, and the next frame runs.
  void EndClip() {
    Device().FinishClips();
    engine::Headless::Step(1);
  }
  std::string a, b, c;
  MusicManager* player = nullptr;
};

TEST_F(MusicManagerTest, APlayListOfThreeNamesPlaysThemInOrderAndStartsAgain) {
  EXPECT_EQ(MusicManager::Instance(), player);
  player->PlayList({"Wexo_A", "Wexo_B", "Wexo_C"});
  // Thirty frames with the clip still playing leave one entry, so the player neither restarts nor
  // skips a clip that has not ended. The three ends that follow give b, c and then a again, four
  // entries in total.
  engine::Headless::Step(30);
  EXPECT_EQ(Played(), std::vector<std::string>{a});
  EndClip();
  EndClip();
  EndClip();
  EXPECT_EQ(Played(), (std::vector<std::string>{a, b, c, a}));
  EXPECT_EQ(player->currentAudioClip(), "Wexo_A");
  EXPECT_TRUE(player->activePlayList());
}

// An empty list has no first name to start from. The player must stay inactive and report no
// current clip, also over the following frames.
TEST_F(MusicManagerTest, AnEmptyPlayListStaysQuietAndInactive) {
  player->PlayList({});
  engine::Headless::Step(10);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(player->activePlayList());
  EXPECT_FALSE(player->currentAudioClip().has_value());
}

TEST_F(MusicManagerTest, APausedListPlaysNothingUntilANewListStartsFromItsFirstName) {
  player->PlayList({"Wexo_A", "Wexo_B"});
  player->PausePlayList();
  EXPECT_FALSE(player->audioSource()->isPlaying());
  // While paused the source is not playing, which could look like a clip that has ended. Ten
  // frames must still not move the list on to Wexo_B, which stays in the list of clips left.
  engine::Headless::Step(10);
  EXPECT_EQ(Played(), std::vector<std::string>{a});
  EXPECT_EQ(player->audioClipsLeftToPlay(), std::vector<std::string>{"Wexo_B"});

  player->PlayList({"Wexo_C", "Wexo_A"});
  // No frame has run since PlayList, so a new list starts its first clip within the call itself.
  // Nothing is left of the paused list: Wexo_C follows a, not Wexo_B.
  EXPECT_EQ(Played(), (std::vector<std::string>{a, c}));
  player->StopPlayList();
  EXPECT_TRUE(player->audioClips().empty());
  EXPECT_FALSE(player->currentAudioClip().has_value());
  engine::Headless::Step(5);
  EXPECT_EQ(Played().size(), 2u);
}

// A missing name costs one frame. PlayList plays nothing for Wexo_Gone, and the next frame goes on
// to Wexo_A. After the wrap the same happens again: Wexo_Gone becomes the current clip in silence,
// and one more frame brings Wexo_A.
TEST_F(MusicManagerTest, AMissingClipIsPassedOverAndNotLookedForAgain) {
  player->PlayList({"Wexo_Gone", "Wexo_A"});
  EXPECT_TRUE(Played().empty());
  engine::Headless::Step(1);
  EXPECT_EQ(Played(), std::vector<std::string>{a});
  // Even once a file of that name appears, the name stays known as missing for this run.
  Clip("Wexo_Gone");
  EndClip();
  EXPECT_EQ(player->currentAudioClip(), "Wexo_Gone");
  engine::Headless::Step(1);
  EXPECT_EQ(Played(), (std::vector<std::string>{a, a}));
  EXPECT_TRUE(SoundBundle::IsKnownMissing("Wexo_Gone"));
}

// On the first lap the device is asked for b once, fails, and Wexo_A follows. On the second lap b
// is passed over without a request, so the record reads a, b, a, a and not a, b, a, b, a.
TEST_F(MusicManagerTest, AClipTheBackEndCannotPlayIsNotTriedAgain) {
  Device().SetUndecodable(b);
  player->PlayList({"Wexo_A", "Wexo_B"});
  EndClip();
  engine::Headless::Step(1);
  EndClip();
  engine::Headless::Step(1);
  EXPECT_EQ(Played(), (std::vector<std::string>{a, b, a, a}));
  EXPECT_TRUE(test_support::LogContains("Wexo_B"));
}

TEST_F(MusicManagerTest, TheMusicVolumeFollowsTheSettingsAtOnce) {
  UD::shared()->musicVolume = 0.25f;
  engine::Headless::Step(1);
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.25f);
  player->PlayList({"Wexo_A"});
  UD::shared()->musicVolume = 0.0f;
  // The event is what carries the new value to the source here: no frame runs between this call
  // and the check. Reading the last request as well shows that the change reached the device and
  // not just the source's own field.
  GE::GetOrCreate<OptionGameEvent>()->SetMusicVolume();
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.0f);
  auto& requests = Device().Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().action, engine::HeadlessAudioDevice::Action::Volume);
  EXPECT_FLOAT_EQ(requests.back().volume, 0.0f);
  // The effects volume is not the music's.
  GE::GetOrCreate<OptionGameEvent>()->SetSoundsVolume();
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.0f);
}

// The instance must be gone as soon as its object is destroyed. StopAudioClip is static and can be
// called without a player; the test passes if that call simply returns.
TEST_F(MusicManagerTest, WithoutAPlayerInTheSceneThereIsNoInstance) {
  player->Object()->Destroy();
  EXPECT_EQ(MusicManager::Instance(), nullptr);
  MusicManager::StopAudioClip("Wexo_A");
}

TEST_F(MusicManagerTest, TheMainMenuAlwaysOpensWithTheSameMarchAndShufflesTheOthers) {
  MainMenuMusic music;
  auto first = music.MusicPlayList(SideType::None);
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(first.front(), "Wexo_LaVictoireEstEnNous");
  // As a set, the 32 names are still 32, so the list holds no duplicates.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 32u);
  auto second = music.MusicPlayList(SideType::None);
  EXPECT_EQ(second.front(), "Wexo_LaVictoireEstEnNous");
  // The first name is fixed, so the two lists can differ in the order of the other 31. A chance
  // repeat of that order is 1 in 31 factorial, small enough to rely on.
  EXPECT_NE(first, second);
}

TEST_F(MusicManagerTest, ASceneStartsItsMusicOnItsFirstFrameAndStopsItWhenDisabled) {
  // The clip must exist for the device; a missing one would be passed over and the first entry of
  // Played() would not be this march.
  Clip("Wexo_LaVictoireEstEnNous");
  auto scene = engine::SceneObject::Create("scene");
  auto* music = scene->AddComponent<SceneMusic>();
  EXPECT_TRUE(Played().empty());
  engine::Headless::Step(1);
  EXPECT_TRUE(music->init);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_NE(Played()[0].find("Wexo_LaVictoireEstEnNous"), std::string::npos);
  // More frames must not start the music again: the start belongs to the first frame, after which
  // init is set.
  engine::Headless::Step(3);
  EXPECT_EQ(Played().size(), 1u);

  UD::shared()->musicVolume = 0.75f;
  GE::GetOrCreate<OptionGameEvent>()->SetMusicVolume();
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.75f);

  // Disabling the component is enough to end the list and silence the source; the scene object
  // need not be destroyed.
  music->SetEnabled(false);
  EXPECT_FALSE(player->activePlayList());
  EXPECT_FALSE(player->audioSource()->isPlaying());
}

}  // namespace
