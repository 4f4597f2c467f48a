// Where the settings and the technical log live, the beta copy of the settings, and URL escaping.
#include <gtest/gtest.h>

#include <filesystem>

#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "persistence/FileManager.h"
#include "support/TestSupport.h"

namespace {

// Checks which paths the program uses for its settings, logs and resources, and how text is
// escaped for a URL. FileManager::productName decides between the release and the beta settings
// file, and asking for the beta path can also create that file by copying. The name is static, so
// the fixture puts the release name back after each test, failed or not; otherwise later tests
// would be given the beta path.
class PathsTest : public test_support::PellmoorTest {
 protected:
  void TearDown() override {
    FileManager::productName = "Pellmoor";
    PellmoorTest::TearDown();
  }
};

TEST_F(PathsTest, AReleaseBuildAsksForTheSettingsPathWithoutCreatingTheFile) {
  std::string path = FileManager::PathForUserData();
  EXPECT_EQ(path, GameFolder() + "/UserData.xml");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The release file has to exist before the first call, because that call makes the copy.
TEST_F(PathsTest, ABetaBuildCopiesTheReleaseSettingsOnceAndLeavesThemAlone) {
  test_support::WriteText(GameFolder() + "/UserData.xml", "release");
  FileManager::productName = "Pellmoor BETA";
  std::string path = FileManager::PathForUserData();
  EXPECT_EQ(path, GameFolder() + "/UserData-beta.xml");
  EXPECT_EQ(test_support::ReadText(path), "release");
  // Both files are changed after the copy, each to its own text, so a second copy in either
  // direction would show up in the checks below.
  test_support::WriteText(path, "beta");
  test_support::WriteText(GameFolder() + "/UserData.xml", "release changed");
  EXPECT_EQ(FileManager::PathForUserData(), path);
  EXPECT_EQ(test_support::ReadText(path), "beta");
  EXPECT_EQ(test_support::ReadText(GameFolder() + "/UserData.xml"), "release changed");
}

TEST_F(PathsTest, TheTechnicalLogsLieInTheGameFolder) {
  EXPECT_EQ(FileManager::PathForTechnicalLog(), GameFolder() + "/TechnicalLog.txt");
  EXPECT_EQ(FileManager::PathForTechnicalLogPrevious(), GameFolder() + "/PreviousTechnicalLog.txt");
}

// Escaping works byte by byte with upper-case hex digits, so é, two bytes in UTF-8, becomes
// %C3%A9. A space becomes %20 and not a plus sign. Dots are kept while slashes are escaped, which
// turns "../x" into "..%2Fx".
TEST_F(PathsTest, EscapingKeepsOnlyUnreservedCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"Az09-_.~", "Az09-_.~"}, {"a b", "a%20b"}, {"a+b&c=d/e?", "a%2Bb%26c%3Dd%2Fe%3F"},
      {"../x", "..%2Fx"},       {"é", "%C3%A9"},  {"", ""},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(FileManager::MyEscapeURL(text), escaped) << text;
}

// Sprite, sound and tutorial paths are relative, whereas the bundle path starts at the streaming
// assets folder.
TEST_F(PathsTest, ResourcePathsUseSlashes) {
  EXPECT_EQ(PathData::PathToDice(6), "Sprites/Dice/Dice6");
  EXPECT_EQ(PathData::PathToMap("Icon"), "Sprites/Map/Icon");
  EXPECT_EQ(PathData::PathToHistory("h"), "Sprites/History/h");
  EXPECT_EQ(PathData::PathToMiscellaneousSprite("m"), "Sprites/Miscellaneous/m");
  EXPECT_EQ(PathData::PathToSound("s"), "Sounds/s");
  EXPECT_EQ(PathData::PathToTutorialData("t.xml"), "Tuto/Data/t.xml");
  EXPECT_EQ(PathData::AssetBundlePath(PathData::LandBundleName), PathUtil::StreamingAssetsPath() + "/land");
}

}  // namespace
