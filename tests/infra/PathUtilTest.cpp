// Paths and quiet file operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"
#include "infra/PathUtil.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadText;
using test_support::WriteText;

// Tries path joining and splitting first, then listing, copying, deleting and writing on real
// files below Documents(). Most tests build a small tree, call PathUtil and read the disk back, so
// what is checked is the state left behind as well as the result. Failures come back as false,
// nullopt or a WriteResult, and callers have to look at them because no exception is expected. The
// last tests are about links and temporary files: a write replaces the file at its own path and
// touches nothing that a link points at.
class PathUtilTest : public test_support::PellmoorTest {};

struct CombineCase {
  std::vector<std::string> parts;
  std::string expected;
};

TEST_F(PathUtilTest, CombineJoinsWithOneSeparatorAndLetsAnAbsolutePartWin) {
  // An empty part adds no separator: "a" with "" stays "a", and "" with "b" gives "b". A later
  // part that starts with a slash drops what came before it.
  const CombineCase cases[] = {
      {{"a", "b", "c"}, "a/b/c"}, {{"a/", "b"}, "a/b"}, {{"a", "/b"}, "/b"},
      {{"a", ""}, "a"},           {{"a"}, "a"},         {{"", "b"}, "b"},
  };
  for (const auto& c : cases) {
    std::string result;
    // The call is picked by the number of parts, so a row must hold one to three; with another
    // number the result would stay empty.
    if (c.parts.size() == 1) result = PathUtil::Combine(c.parts[0]);
    if (c.parts.size() == 2) result = PathUtil::Combine(c.parts[0], c.parts[1]);
    if (c.parts.size() == 3) result = PathUtil::Combine(c.parts[0], c.parts[1], c.parts[2]);
    EXPECT_EQ(result, c.expected);
  }
}

TEST_F(PathUtilTest, TheGameFolderLiesBelowTheDocumentsFolder) {
  EXPECT_EQ(PathUtil::MyDocuments(), Documents());
  EXPECT_EQ(PathUtil::GameFolder(), Documents() + "/Pellmoor");
}

TEST_F(PathUtilTest, DirNameAndFileName) {
  // With true the whole parent path comes back, with false only the name of its last folder:
  // "/x/y" against "y".
  EXPECT_EQ(PathUtil::DirName("/x/y/z.txt", true), "/x/y");
  EXPECT_EQ(PathUtil::DirName("/x/y/z.txt", false), "y");
  EXPECT_EQ(PathUtil::FileName("/x/y/z.txt"), "z.txt");
}

TEST_F(PathUtilTest, DirIsEmptyCountsFilesOnly) {
  std::string dir = Documents() + "/only-subfolders";
  fs::create_directories(dir + "/sub");
  EXPECT_TRUE(PathUtil::DirIsEmpty(dir));
  WriteText(dir + "/file.txt", "x");
  EXPECT_FALSE(PathUtil::DirIsEmpty(dir));
  // A missing folder does not count as empty, so false alone does not prove that there are files.
  EXPECT_FALSE(PathUtil::DirIsEmpty(Documents() + "/missing"));
}

TEST_F(PathUtilTest, ListingAMissingFolderGivesNullAndOneWarning) {
  std::vector<std::string> warnings;
  // The callback holds a reference to the local list, so it has to be removed before the test
  // returns. That is why the removal stands ahead of the first ASSERT, which would leave the
  // function early.
  int id =
      engine::PlatformLog::AddMessageCallback([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
      });
  EXPECT_FALSE(PathUtil::GetAllFilesNameFromPath(Documents() + "/missing", false).has_value());
  engine::PlatformLog::RemoveMessageCallback(id);
  ASSERT_EQ(warnings.size(), 1u);
  // Finding the text at position 0 makes this a test of the prefix only; what follows it is left
  // open.
  EXPECT_EQ(warnings[0].rfind("[System Util - getAllFilesNameFromDir] Erreur : ", 0), 0u);

  fs::create_directories(Documents() + "/empty");
  // An existing folder without files gives a list of size 0 rather than nullopt, which lets a
  // caller tell it from a missing one.
  auto empty = PathUtil::GetAllFilesNameFromPath(Documents() + "/empty", false);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST_F(PathUtilTest, ListingMatchesThePatternAndOptionallyDescends) {
  WriteText(Documents() + "/saves/1-game.xml", "a");
  WriteText(Documents() + "/saves/2-game.txt", "b");
  WriteText(Documents() + "/saves/deeper/3-game.xml", "c");
  // Without descending, only 1-game.xml fits: 2-game.txt has another ending and 3-game.xml lies a
  // level lower.
  auto flat = PathUtil::GetAllFilesNameFromPath(Documents() + "/saves", "*.xml", false);
  ASSERT_TRUE(flat);
  ASSERT_EQ(flat->size(), 1u);
  EXPECT_EQ((*flat)[0].name, "1-game.xml");
  // The question mark stands for one character, so 1-game.xml and deeper/3-game.xml match, which
  // makes two.
  auto deep = PathUtil::GetAllFilesNameFromPath(Documents() + "/saves", "?-game.xml", true);
  ASSERT_TRUE(deep);
  EXPECT_EQ(deep->size(), 2u);
  auto dirs = PathUtil::GetAllDirNameFromPath(Documents() + "/saves");
  ASSERT_TRUE(dirs);
  ASSERT_EQ(dirs->size(), 1u);
  EXPECT_EQ((*dirs)[0].name, "deeper");
}

TEST_F(PathUtilTest, CopyFileReplacesOnlyWhenForced) {
  std::string source = Documents() + "/a.txt", dest = Documents() + "/b.txt";
  WriteText(source, "new");
  WriteText(dest, "old");
  EXPECT_FALSE(PathUtil::CopyFile(source, dest, false));
  EXPECT_EQ(ReadText(dest), "old");
  EXPECT_TRUE(PathUtil::CopyFile(source, dest, true));
  EXPECT_EQ(ReadText(dest), "new");
  // Forcing allows replacing the target but does not help when the source is absent.
  EXPECT_FALSE(PathUtil::CopyFile(Documents() + "/missing.txt", dest, true));
}

TEST_F(PathUtilTest, CopyDirCopiesSubfoldersAndHonoursOverwrite) {
  WriteText(Documents() + "/src/top.txt", "top");
  WriteText(Documents() + "/src/sub/inner.txt", "inner");
  WriteText(Documents() + "/dst/top.txt", "kept");
  // This call descends but neither overwrites nor clears the target: the existing top.txt keeps
  // its text while sub/inner.txt is added.
  PathUtil::CopyDir(Documents() + "/src", Documents() + "/dst", true, false, false);
  EXPECT_EQ(ReadText(Documents() + "/dst/top.txt"), "kept");
  EXPECT_EQ(ReadText(Documents() + "/dst/sub/inner.txt"), "inner");
  // Now without descending and with both later flags set. The sub folder left by the first call
  // disappears, so the target is cleared, and top.txt arrives with the source's text.
  PathUtil::CopyDir(Documents() + "/src", Documents() + "/dst", false, true, true);
  EXPECT_EQ(ReadText(Documents() + "/dst/top.txt"), "top");
  EXPECT_FALSE(fs::exists(Documents() + "/dst/sub"));
}

TEST_F(PathUtilTest, FolderOperationsAreQuietOnFailure) {
  std::string file = Documents() + "/plain.txt";
  WriteText(file, "x");
  // A plain file cannot be a parent folder, so this creation is bound to fail, and the failure
  // must not surface as an exception.
  EXPECT_NO_THROW(PathUtil::CreateDir(file + "/below-a-file"));
  EXPECT_FALSE(PathUtil::DirExists(file + "/below-a-file"));
  EXPECT_NO_THROW(PathUtil::DeleteDir(Documents() + "/missing", true));
  fs::create_directories(Documents() + "/full/sub");
  // With false a folder that still has something in it is kept; here sub holds it in place.
  PathUtil::DeleteDir(Documents() + "/full", false);
  EXPECT_TRUE(PathUtil::DirExists(Documents() + "/full"));
  // Emptying takes the contents, subfolders included, and keeps the folder itself.
  PathUtil::EmptyDir(Documents() + "/full");
  EXPECT_TRUE(PathUtil::DirExists(Documents() + "/full"));
  EXPECT_FALSE(PathUtil::DirExists(Documents() + "/full/sub"));
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared
  // with a list. Names with a leading dot are included, which lets a stray temporary file show up.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(PathUtilTest, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  fs::create_directories(Documents() + "/game");
  std::string path = Documents() + "/game/settings.xml";
  // The old text is longer on purpose: writing over it in place without truncating would leave
  // "new content that is longer".
  WriteText(path, "old content that is longer");
  EXPECT_TRUE(PathUtil::WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(NamesIn(Documents() + "/game"), std::vector<std::string>{"settings.xml"});
  EXPECT_FALSE(PathUtil::WriteFileAtomically(Documents() + "/missing/settings.xml", "x"));
  EXPECT_EQ(PathUtil::ReadFile(Documents() + "/missing.xml"), std::nullopt);
}

TEST_F(PathUtilTest, ALinkAtTheOldTemporaryNameIsNeitherWrittenThroughNorTakenForTheFile) {
  fs::create_directories(Documents() + "/game");
  std::string path = Documents() + "/game/3-GameData.xml";
  std::string outside = Documents() + "/outside.txt";
  WriteText(path, "the old save");
  WriteText(outside, "not the game's");
  // The link sits at the path plus ".tmp". A write that opened this fixed name would follow the
  // link and change outside.txt, and a rename afterwards would put the link in the save's place.
  fs::create_symlink(outside, path + ".tmp");

  EXPECT_EQ(PathUtil::WriteFileSafely(path, "the new save"), PathUtil::WriteResult::Written);

  EXPECT_EQ(ReadText(outside), "not the game's");
  EXPECT_FALSE(fs::is_symlink(path)) << "the save stays a file of its own";
  EXPECT_EQ(ReadText(path), "the new save");
  EXPECT_TRUE(fs::is_symlink(path + ".tmp")) << "the link is left as it was";
  EXPECT_EQ(NamesIn(Documents() + "/game"), (std::vector<std::string>{"3-GameData.xml", "3-GameData.xml.tmp"}));
}

TEST_F(PathUtilTest, ALinkedTargetIsReplacedByAFileAndWhatItPointedAtIsLeftAlone) {
  std::string path = Documents() + "/settings.xml";
  std::string outside = Documents() + "/elsewhere.xml";
  WriteText(outside, "elsewhere");
  // Opening this path for writing would follow the link; the checks below demand that the link
  // itself is replaced.
  fs::create_symlink(outside, path);
  EXPECT_EQ(PathUtil::WriteFileSafely(path, "settings"), PathUtil::WriteResult::Written);
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(ReadText(path), "settings");
  EXPECT_EQ(ReadText(outside), "elsewhere");
}

TEST_F(PathUtilTest, AFolderThatRefusesWritingIsAccessDeniedAndAMissingOneAFailure) {
  EXPECT_EQ(PathUtil::WriteFileSafely(Documents() + "/missing/settings.xml", "x"), PathUtil::WriteResult::Failed);
  // Permission bits do not hold root back, so the denied case cannot be produced there. The
  // missing folder is tested above this line and is therefore covered for root too.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  std::string folder = Documents() + "/locked";
  fs::create_directories(folder);
  // Reading and entering stay allowed, but creating a file needs write permission on the folder.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(PathUtil::WriteFileSafely(folder + "/settings.xml", "x"), PathUtil::WriteResult::AccessDenied);
  // Write permission comes back before the last check, so that the folder's entries can be removed
  // again even if that check fails.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(NamesIn(folder).empty());
}

TEST_F(PathUtilTest, LeftoverTemporaryFilesGoAndLinksAndOtherFilesStay) {
  std::string game = Documents() + "/Pellmoor";
  std::string slot = game + "/Solo/3";
  fs::create_directories(slot + "/TempSave");
  fs::create_directories(Documents() + "/outside");
  WriteText(Documents() + "/outside/kept.tmp", "outside the game");
  WriteText(Documents() + "/outside.tmp", "outside the game");
  WriteText(slot + "/3-GameData.xml", "save");
  WriteText(slot + "/TempSave/TempSave-0.xml", "back-up");
  WriteText(slot + "/3-GameData.xml.tmp", "half of an older write");
  WriteText(slot + "/TempSave/.TempSave-1.xml.0123456789abcdef.tmp", "half of a write");
  WriteText(game + "/.UserData.xml.fedcba9876543210.tmp", "half of the settings");
  // Both links carry or lead to a .tmp name outside the game folder: the first tests that a link
  // is not removed, the second that a linked folder is not entered.
  fs::create_symlink(Documents() + "/outside.tmp", game + "/linked.tmp");
  fs::create_directory_symlink(Documents() + "/outside", game + "/Solo/linked");

  // The three are 3-GameData.xml.tmp, the dotted file in TempSave and the dotted one directly in
  // the game folder. They lie at different depths, so the search must descend through real
  // folders.
  EXPECT_EQ(PathUtil::RemoveLeftoverTemporaryFiles(game), 3);

  EXPECT_EQ(NamesIn(slot), (std::vector<std::string>{"3-GameData.xml", "TempSave"}));
  EXPECT_EQ(NamesIn(slot + "/TempSave"), std::vector<std::string>{"TempSave-0.xml"});
  EXPECT_TRUE(fs::is_symlink(game + "/linked.tmp"));
  EXPECT_EQ(ReadText(Documents() + "/outside.tmp"), "outside the game");
  EXPECT_EQ(ReadText(Documents() + "/outside/kept.tmp"), "outside the game");
  EXPECT_EQ(PathUtil::RemoveLeftoverTemporaryFiles(Documents() + "/missing"), 0);
}

}  // namespace
