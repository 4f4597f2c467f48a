// The SDL back end's sound: a tone written by the test really plays through SDL2_mixer and reports playing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "infra/SoundBundle.h"
#include "support/TestSupport.h"
#include "widgets/MusicManager.h"

namespace {

// Writes WAV files byte by byte, then plays them through the SDL back end to check what the audio
// sources and the music list report. Each test writes its sounds under the test's own documents
// folder, points the assets folder there, opens a back end and hands it to the engine, whose audio
// device then does the playing. Both set SDL's audio driver before the back end opens, so that no
// sound hardware is needed. The engine, the audio device and the managers are shared by the whole
// process, so TearDown puts them back.
void Put16(std::ofstream& out, std::uint16_t value) { out.put(char(value & 0xff)).put(char(value >> 8)); }
// Low half first, each half low byte first, as WAV requires on any machine: 22050 is 0x5622 and
// goes out as 22 56 00 00.
void Put32(std::ofstream& out, std::uint32_t value) {
  Put16(out, std::uint16_t(value & 0xffff));
  Put16(out, std::uint16_t(value >> 16));
}

// A mono 16-bit PCM WAV file of a 440 Hz tone.
void WriteTone(const std::string& path, double seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = std::uint32_t(rate * seconds);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 36 bytes of headers, then two bytes a sample.
  // Two seconds make 44100 samples, 88200 bytes of data and 88236 here.
  Put32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, rate);
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, samples * 2);
  // The cast through a signed 16-bit value keeps the negative half of the wave as two's
  // complement. A peak of 8000 stays far below the limit of 32767.
  for (std::uint32_t i = 0; i < samples; ++i)
    Put16(out, std::uint16_t(std::int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / rate))));
}

class SdlAudioTest : public test_support::PellmoorTest {
 protected:
  void TearDown() override {
    engine::Engine::ResetForTests();
    engine::SetAudioDevice(nullptr);
    engine::SetAssetsFolder("");
    SoundBundle::ResetForTests();
    MusicManager::ResetForTests();
    PellmoorTest::TearDown();
  }
};

TEST_F(SdlAudioTest, TheWindowsBackEndPlaysAGeneratedToneAsMusicAndAsEffect) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
  // No sound card is needed: SDL's dummy driver consumes the samples in real time.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string sounds = Documents() + "/assets/bundles/sounds";
  test_support::WriteText(sounds + "/Broken.wav", "not a sound");
  WriteTone(sounds + "/Tone.wav", 2.0);
  engine::SetAssetsFolder(Documents() + "/assets");

  auto backend = engine::SdlBackend::Open("Pellmoor", 320, 200);
  ASSERT_NE(backend, nullptr);
  engine::Engine::Instance().SetBackend(std::move(backend));
  // Proves that the engine now answers with the SDL device, so the checks below are not met by
  // some other one.
  ASSERT_NE(dynamic_cast<engine::SdlAudioDevice*>(&engine::Audio()), nullptr);

  auto* music = engine::SceneObject::Create("music")->AddComponent<MusicManager>();
  // The music list takes a bare name, while the effect below takes a full path to the same file.
  music->PlayList({"Tone"});
  auto* effect = engine::SceneObject::Create("effect")->AddComponent<engine::AudioSource>();
  effect->SetClip(sounds + "/Tone.wav");
  ASSERT_TRUE(effect->Play());
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(engine::Engine::Instance().Step());
  EXPECT_TRUE(music->audioSource()->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(std::string(SDL_GetCurrentAudioDriver()), "dummy");

  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  music->StopPlayList();
  EXPECT_FALSE(music->audioSource()->isPlaying());

  // A file SDL cannot decode plays nothing and is reported.
  effect->SetClip(sounds + "/Broken.wav");
  EXPECT_FALSE(effect->Play());
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(SdlAudioTest, TheMusicMovesOnWhenTheToneEnds) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string sounds = Documents() + "/assets/bundles/sounds";
  WriteTone(sounds + "/Short.wav", 0.2);
  engine::SetAssetsFolder(Documents() + "/assets");
  auto backend = engine::SdlBackend::Open("Pellmoor", 320, 200);
  ASSERT_NE(backend, nullptr);
  engine::Engine::Instance().SetBackend(std::move(backend));

  auto* music = engine::SceneObject::Create("music")->AddComponent<MusicManager>();
  music->PlayList({"Short", "Short"});
  ASSERT_TRUE(music->audioSource()->isPlaying());
  // The first entry left the list when it started. Equal names count as separate entries, so one
  // of the two remains.
  ASSERT_EQ(music->audioClipsLeftToPlay().size(), 1u);
  // Within two seconds the first tone has ended and the second was taken from the list.
  Uint64 start = SDL_GetTicks64();
  // The delay lets real time pass, as the 0.2 second tone needs, and the limit keeps a stuck list
  // from hanging the test.
  while (music->audioClipsLeftToPlay().size() == 1u && SDL_GetTicks64() - start < 2000) {
    engine::Engine::Instance().Step();
    SDL_Delay(10);
  }
  EXPECT_TRUE(music->audioClipsLeftToPlay().empty());
  EXPECT_TRUE(music->audioSource()->isPlaying());
}

}  // namespace
