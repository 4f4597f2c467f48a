// A nation's standard comes from the land bundle under the nation's own name.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Folders.h"
#include "engine/Pictures.h"
#include "infra/AssetManager.h"
#include "infra/LogUtil.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"

namespace {

// Any bytes make a picture, so that the test is about where the standard is looked for.
struct AnyBytesLoader : engine::PictureLoader {
  std::shared_ptr<engine::Texture> Decode(std::string_view bytes, engine::TextureFormat format) override {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = int(bytes.size());
    texture->height = 1;
    texture->format = format;
    return texture;
  }
};

class NationStandardTest : public test_support::GameStateTest {
 protected:
  void TearDown() override {
    engine::SetAssetsFolder("");
    engine::SetPictureLoader(nullptr);
    GameStateTest::TearDown();
  }
};

TEST_F(NationStandardTest, TheStandardIsTheLandBundlePictureOfTheNationsName) {
  std::string land = Documents() + "/assets/bundles/land";
  std::filesystem::create_directories(land);
  std::filesystem::copy_file(std::string(PELLMOOR_TEST_FIXTURES) + "/bundles/alpha/Flag.png", land + "/Lambda_FR.png");
  engine::SetAssetsFolder(Documents() + "/assets");
  engine::SetPictureLoader(std::make_shared<AnyBytesLoader>());
  LogUtil::Instance();
  ASSERT_NE(AssetManager::Instance(), nullptr);
  auto scenario = std::make_shared<test_support::TestScenario>();
  GD::NewGame(scenario);
  EXPECT_NE(GD::GetNation(NationType::FR)->EtendardSprite(), nullptr);
  EXPECT_EQ(GD::GetNation(NationType::AU)->EtendardSprite(), nullptr);
}

}  // namespace
