// The music player stepped frame by frame: the play list's order and loop, pauses, missing clips, volumes, scene music.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "widgets/MusicManager.h"
#include "widgets/SceneMusic.h"
#include "widgets/SoundTestSupport.h"

namespace {

using engine::AudioKind;

// Drives the music player one frame at a time against a headless audio device that logs each clip
// it is asked to play. PlayList starts its first clip at once; after that, the player looks for
// the next clip in the frame after the current one has ended, and goes back to the first name
// after the last. Clips that are missing or cannot be played cost a frame and are passed over from
// then on. The last tests cover the lists made for the menu and the map, and the scene component
// that starts and stops the player.
class MusicManagerTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // Clip returns the name under which the device logs the clip, while the player itself goes by
    // the bare name. Hence Played() is compared with a, b and c, and currentAudioClip with
    // "MarchA".
    a = Clip("MarchA");
    b = Clip("MarchB");
    c = Clip("MarchC");
    player = engine::SceneObject::Create("music")->AddComponent<MusicManager>();
  }
  std::vector<std::string> Played() { return Device().Played(AudioKind::Music); }
  // The clip playing ends, and the next frame runs.
  void EndClip() {
    // Ending the clip starts nothing by itself; the player notices it in the frame that follows.
    Device().FinishClips();
    engine::Headless::Step(1);
  }
  std::string a, b, c;
  MusicManager* player = nullptr;
};

TEST_F(MusicManagerTest, APlayListOfThreeNamesPlaysThemInOrderAndStartsAgain) {
  EXPECT_EQ(MusicManager::Instance(), player);
  player->PlayList({"MarchA", "MarchB", "MarchC"});
  // The clip is still playing, so thirty frames must not start another.
  engine::Headless::Step(30);
  EXPECT_EQ(Played(), std::vector<std::string>{a});
  EndClip();
  EndClip();
  EndClip();
  EXPECT_EQ(Played(), (std::vector<std::string>{a, b, c, a}));
  EXPECT_EQ(player->currentAudioClip(), "MarchA");
  EXPECT_TRUE(player->activePlayList());
}

TEST_F(MusicManagerTest, AnEmptyPlayListStaysQuietAndInactive) {
  player->PlayList({});
  engine::Headless::Step(10);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(player->activePlayList());
  EXPECT_FALSE(player->currentAudioClip().has_value());
}

TEST_F(MusicManagerTest, APausedListPlaysNothingUntilANewListStartsFromItsFirstName) {
  player->PlayList({"MarchA", "MarchB"});
  player->PausePlayList();
  EXPECT_FALSE(player->audioSource()->isPlaying());
  engine::Headless::Step(10);
  EXPECT_EQ(Played(), std::vector<std::string>{a});
  // A name leaves this list when its clip starts, so only the second one is left.
  EXPECT_EQ(player->audioClipsLeftToPlay(), std::vector<std::string>{"MarchB"});

  player->PlayList({"MarchC", "MarchA"});
  // No step has run: the new list starts at once, and MarchB from the old one is dropped.
  EXPECT_EQ(Played(), (std::vector<std::string>{a, c}));
  player->StopPlayList();
  EXPECT_TRUE(player->audioClips().empty());
  EXPECT_FALSE(player->currentAudioClip().has_value());
  engine::Headless::Step(5);
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(MusicManagerTest, AMissingClipIsPassedOverAndNotLookedForAgain) {
  player->PlayList({"Gone", "MarchA"});
  EXPECT_TRUE(Played().empty());
  // The missing first name used up the start, so MarchA begins one frame later.
  engine::Headless::Step(1);
  EXPECT_EQ(Played(), std::vector<std::string>{a});
  // Even once a file of that name appears, the name stays known as missing for this run.
  Clip("Gone");
  EndClip();
  // The list has come round to its first name, which is current although nothing sounds; the next
  // frame moves on to MarchA.
  EXPECT_EQ(player->currentAudioClip(), "Gone");
  engine::Headless::Step(1);
  EXPECT_EQ(Played(), (std::vector<std::string>{a, a}));
  EXPECT_TRUE(SoundBundle::IsKnownMissing("Gone"));
}

TEST_F(MusicManagerTest, AClipTheBackEndCannotPlayIsNotTriedAgain) {
  Device().SetUndecodable(b);
  player->PlayList({"MarchA", "MarchB"});
  EndClip();
  engine::Headless::Step(1);
  EndClip();
  engine::Headless::Step(1);
  // The device is asked for b once. After the first a ends, b fails and the next frame plays a;
  // when that ends, b is skipped without a request and a follows again.
  EXPECT_EQ(Played(), (std::vector<std::string>{a, b, a, a}));
  EXPECT_TRUE(test_support::LogContains("MarchB"));
}

TEST_F(MusicManagerTest, TheMusicVolumeFollowsTheSettingsAtOnce) {
  UD::shared()->musicVolume = 0.25f;
  // No event has been sent yet; the frame alone brings the setting to the audio source.
  engine::Headless::Step(1);
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.25f);
  player->PlayList({"MarchA"});
  UD::shared()->musicVolume = 0.0f;
  // With the event no frame is needed, and the last request shows that the device was told as
  // well.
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

TEST_F(MusicManagerTest, WithoutAPlayerInTheSceneThereIsNoInstance) {
  player->Object()->Destroy();
  EXPECT_EQ(MusicManager::Instance(), nullptr);
  // A static call has to cope with there being no player; the test passes if it returns.
  MusicManager::StopAudioClip("MarchA");
}

TEST_F(MusicManagerTest, TheMainMenuAlwaysOpensWithTheSameMarchAndShufflesTheOthers) {
  MainMenuMusic music;
  auto first = music.MusicPlayList(SideType::None);
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(first.front(), "LaVictoireEstEnNous");
  // A set drops duplicates, so 32 entries mean that no name comes twice.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 32u);
  auto second = music.MusicPlayList(SideType::None);
  EXPECT_EQ(second.front(), "LaVictoireEstEnNous");
  // The other 31 names can be ordered in so many ways that two equal shuffles are practically
  // ruled out.
  EXPECT_NE(first, second);
}

// A scenario with marches of its own for each side.
class SideMarchesScenario : public Scenario {
 public:
  // Only the AntiFrench side gets its own names; other sides use the base class's list.
  std::vector<std::string> MusicPlayList(SideType side) const override {
    if (side == SideType::AntiFrench) return {"PreobrajenskyMarch", "GromPobedy", "KolSlavenAndCalls"};
    return Scenario::MusicPlayList(side);
  }
};

TEST_F(MusicManagerTest, TheMapPlaysTheScenariosMarchesForTheSideInAnOrderDrawnAnew) {
  GameData::ResetForTests();
  MapSceneMusic music;
  EXPECT_TRUE(music.MusicPlayList(SideType::ProFrench).empty()) << "no scenario, no music";

  auto scenario = std::make_shared<SideMarchesScenario>();
  GD::SetScenario(scenario);
  auto sorted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  };
  for (SideType side : {SideType::ProFrench, SideType::AntiFrench})
    EXPECT_EQ(sorted(music.MusicPlayList(side)), sorted(scenario->MusicPlayList(side))) << EnumName(side);
  // The order is compared for ProFrench only: the three names of the other side would come out in
  // the same order about once in six draws.
  auto first = music.MusicPlayList(SideType::ProFrench);
  auto second = music.MusicPlayList(SideType::ProFrench);
  EXPECT_NE(first, second);
  EXPECT_NE(first, scenario->MusicPlayList(SideType::ProFrench)) << "shuffled, not the scenario's order";
  // The scenario is held in shared game data and would otherwise still be there for the next test.
  GameData::ResetForTests();
}

TEST_F(MusicManagerTest, TheScenariosMarchesAreTheMainMenusWithoutAPrefix) {
  Scenario scenario;
  auto marches = scenario.MusicPlayList(SideType::None);
  ASSERT_EQ(marches.size(), 32u);
  EXPECT_EQ(marches.front(), "DepartGrenadier");
  EXPECT_EQ(marches.back(), "VeillonsSalutEmpire");
  for (const auto& name : marches) EXPECT_EQ(name.find('_'), std::string::npos) << name;
  auto menu = MainMenuMusic().MusicPlayList(SideType::None);
  // The menu shuffles its list and the scenario does not, so they are compared as sets.
  EXPECT_EQ(std::set<std::string>(marches.begin(), marches.end()), std::set<std::string>(menu.begin(), menu.end()));
}

TEST_F(MusicManagerTest, ASceneStartsItsMusicOnItsFirstFrameAndStopsItWhenDisabled) {
  Clip("LaVictoireEstEnNous");
  auto scene = engine::SceneObject::Create("scene");
  auto* music = scene->AddComponent<SceneMusic>();
  EXPECT_TRUE(Played().empty());
  // Adding the component plays nothing; the music starts with the first frame.
  engine::Headless::Step(1);
  EXPECT_TRUE(music->init);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_NE(Played()[0].find("LaVictoireEstEnNous"), std::string::npos);
  engine::Headless::Step(3);
  // The start happens once, so later frames do not begin the march again.
  EXPECT_EQ(Played().size(), 1u);

  UD::shared()->musicVolume = 0.75f;
  GE::GetOrCreate<OptionGameEvent>()->SetMusicVolume();
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.75f);

  // Disabling the scene's component also ends the list in the player, which lives on another
  // object and would otherwise play on.
  music->SetEnabled(false);
  EXPECT_FALSE(player->activePlayList());
  EXPECT_FALSE(player->audioSource()->isPlaying());
}

}  // namespace
