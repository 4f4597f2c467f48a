// A sound bundle of clip files made by the test, the headless audio device and fresh sound players.
#pragma once

#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "infra/SoundBundle.h"
#include "persistence/UserData.h"
#include "support/TestSupport.h"
#include "widgets/MusicManager.h"
#include "widgets/SoundManager.h"

namespace sound_test {

class SoundTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetAudioDevice(nullptr);
    SoundBundle::ResetForTests();
    MusicManager::ResetForTests();
    SoundManager::ResetForTests();
    UD::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::ResetForTests();
    engine::SetAssetsFolder("");
    SoundBundle::ResetForTests();
    MusicManager::ResetForTests();
    SoundManager::ResetForTests();
    UD::ResetForTests();
    PellmoorTest::TearDown();
  }
  // Puts a clip file of that name in the sound bundle and answers its path.
  std::string Clip(const std::string& name) {
    std::string path = Documents() + "/assets/bundles/sounds/" + name + ".wav";
    test_support::WriteText(path, "RIFF");
    return path;
  }
  engine::HeadlessAudioDevice& Device() { return *engine::HeadlessAudio(); }
};

}  // namespace sound_test
