// Zip archives built here with libzip: the listing, finding, collecting, safe extraction and compression.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/PlatformLog.h"
#include "infra/PathUtil.h"
#include "persistence/ZipUtils.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using test_support::ReadText;
using test_support::WriteText;

namespace {

// One entry for Build to write. A name ending in '/' becomes a directory, and its content and mode
// are then ignored.
struct Entry {
  std::string name;
  std::string content;
  // A Unix file type and mode for the external attributes; 0 leaves the library's.
  std::uint32_t unixMode = 0;
};

class ZipUtilsTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    // The callback captures this fixture and appends to console_, so it has to be removed before
    // the fixture is destroyed.
    listener_ = engine::PlatformLog::AddMessageCallback(
        [this](const std::string& message, const std::string&, engine::LogType) { console_ += message + "\n"; });
  }
  void TearDown() override {
    engine::PlatformLog::RemoveMessageCallback(listener_);
    // Both flags are static in ZipUtils and would carry over into the next test if a test left
    // them set.
    ZipUtils::dryRun_ = false;
    ZipUtils::silent_ = false;
    PellmoorTest::TearDown();
  }

  // Writes the archive into the test's documents folder and returns its full path. The entries
  // keep the order of the list, and an older archive of the same name is truncated.
  std::string Build(const std::string& file, const std::vector<Entry>& entries) {
    std::string path = Documents() + "/" + file;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const Entry& entry : entries) {
      if (!entry.name.empty() && entry.name.back() == '/') {
        // The slash is cut off because zip_dir_add puts one at the end of the name itself.
        zip_dir_add(archive, entry.name.substr(0, entry.name.size() - 1).c_str(), 0);
        continue;
      }
      // libzip reads a buffer source when the archive is closed, not when it is added, and the
      // last argument 0 leaves the memory to the caller. Each content therefore gets a heap copy
      // owned by keep_, whose address stays the same while the vector grows.
      auto* copy = new std::string(entry.content);
      zip_source_t* source = zip_source_buffer(archive, copy->data(), copy->size(), 0);
      keep_.emplace_back(copy);
      zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
      EXPECT_GE(index, 0) << entry.name;
      // A Unix mode sits in the upper 16 bits of the external attributes: a link with mode 0777 is
      // 0xA1FF and is stored as 0xA1FF0000.
      if (entry.unixMode)
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, entry.unixMode << 16);
    }
    // The archive is written here, so keep_ may be cleared only after this call.
    EXPECT_EQ(zip_close(archive), 0);
    keep_.clear();
    return path;
  }

  std::string console_;

 private:
  int listener_ = 0;
  std::vector<std::unique_ptr<std::string>> keep_;
};

TEST_F(ZipUtilsTest, TheListingShowsDirectoriesFilesAndTotals) {
  std::string zip = Build("list.zip", {{"docs/", ""}, {"docs/a.txt", std::string(1000, 'a')}, {"b.txt", "b"}});
  std::string text = ZipUtils::ListZipArchiveContents(zip);
  EXPECT_NE(text.find("\nDirectory docs/"), std::string::npos);
  EXPECT_NE(text.find(ZipUtils::ListingHeader), std::string::npos);
  EXPECT_NE(text.find("\ndocs/a.txt\n"), std::string::npos);
  // Three entries went in, but the total counts files and leaves the directory out.
  EXPECT_NE(text.find("2 entries"), std::string::npos);
  // Sizes, ratio and a locale-free date in the row of the 1000-byte file.
  std::regex row(R"(\n {12}  {7}1000   \d\d% {6,}\d+ \d{4}-\d\d-\d\d \d\d:\d\d:\d\d [0-9a-f ]{8}   )");
  EXPECT_TRUE(std::regex_search(text, row)) << text;
  EXPECT_EQ(text.find("Archive is empty!"), std::string::npos);
  EXPECT_NE(console_.find("2 entries"), std::string::npos);
}

TEST_F(ZipUtilsTest, AnArchiveWithoutFilesIsEmptyAfterItsDirectories) {
  std::string zip = Build("dirs.zip", {{"only/", ""}});
  std::string text = ZipUtils::ListZipArchiveContents(zip);
  // The whole text is compared, which also shows that no table header is printed when there are no
  // files.
  EXPECT_EQ(text, "\nDirectory only/\nArchive is empty!");
  EXPECT_EQ(ZipUtils::ListZipArchiveContents(Documents() + "/missing.zip"), "");
  EXPECT_NE(console_.find("No such file exists "), std::string::npos);
}

TEST_F(ZipUtilsTest, TheRatioIsThePercentageSavedRoundedHalfToEven) {
  // Packed size, unpacked size, expected percentage. 1 of 8 saves 87.5 and goes up to the even 88,
  // while 3 of 8 saves 62.5 and goes down to the even 62. A file that grew, 120 from 100, gives 0
  // and not -20, and an unpacked size of 0 gives 0 instead of a division by zero.
  const std::tuple<std::int64_t, std::int64_t, int> cases[] = {
      {0, 0, 0}, {10, 0, 0}, {120, 100, 0}, {50, 100, 50}, {1, 3, 67}, {1, 8, 88}, {3, 8, 62}, {0, 5, 100},
  };
  for (const auto& [packed, unpacked, ratio] : cases)
    EXPECT_EQ(ZipUtils::GetCompressionRatio(packed, unpacked), ratio) << packed << "/" << unpacked;
}

TEST_F(ZipUtilsTest, AttributeLettersOnlyForDosAndNtfs) {
  // Each letter has a fixed place and an unset one shows a dash: seven places for system 0,
  // fourteen for system 10. In 0x4001 the bit 0x0001 gives the r and 0x4000 the E. System 3 gives
  // no letters whatever its bits.
  const std::tuple<int, std::uint32_t, const char*> cases[] = {
      {3, 0xFFFF, ""},   {0, 0x04, "----s-d"},           {0, 0x3F, "DVrashd"},
      {0, 0, "-------"}, {10, 0x4001, "--r----E------"}, {10, 0x7F00, "-------EnOCRST"},
  };
  for (const auto& [system, attributes, letters] : cases)
    EXPECT_EQ(ZipUtils::InterpretExternalAttributes(system, attributes), letters) << system << " " << attributes;
}

TEST_F(ZipUtilsTest, FindingMatchesWholeNamesAndDirectoriesWithTheirSlash) {
  // The archive has no directory entry of its own, so "docs" has to be found from the name of the
  // file in it. "docsextra" begins with the same letters and would slip into the results if the
  // slash were not part of the comparison.
  std::string zip = Build("find.zip", {{"docs/a.txt", "alpha"}, {"docsextra/b.txt", "b"}, {"top.txt", "t"}});
  EXPECT_TRUE(ZipUtils::FindFileInZip(zip, "docs/a.txt", false));
  EXPECT_FALSE(ZipUtils::FindFileInZip(zip, "a.txt", false));
  EXPECT_TRUE(ZipUtils::FindDirectoryInZip(zip, "docs"));
  EXPECT_FALSE(ZipUtils::FindDirectoryInZip(zip, "doc"));
  EXPECT_FALSE(ZipUtils::FindFileInZip(Documents() + "/none.zip", "x", false));
  auto files = ZipUtils::GetAllFilesNameInDirectory(zip, "docs", false, false);
  ASSERT_TRUE(files.has_value());
  ASSERT_EQ(files->size(), 1u);
  EXPECT_EQ((*files)[0].fullName, zip + "!/docs/a.txt");
  // An archive that cannot be opened gives no value at all, which a caller can tell apart from an
  // empty list.
  EXPECT_FALSE(ZipUtils::GetAllFilesNameInDirectory(Documents() + "/none.zip", "docs", false, false).has_value());
}

TEST_F(ZipUtilsTest, ShowingAnEntryWritesItsTextUnderASafeNameInTheGameFolder) {
  // Only the last part of an entry's name is used for the file written. For "x/.." that part is
  // "..", which would name the parent folder, so "_" takes its place.
  std::string zip = Build("show.zip", {{"notes/read me.txt", "hello"}, {"x/..", "dots"}});
  EXPECT_TRUE(ZipUtils::FindFileInZip(zip, "notes/read me.txt", true));
  EXPECT_EQ(ReadText(GameFolder() + "/read me.txt"), "hello");
  EXPECT_NE(console_.find(">> GetContent >> " + zip + " : notes/read me.txt\nhello<< GetContent <<"),
            std::string::npos);
  EXPECT_TRUE(ZipUtils::FindFileInZip(zip, "x/..", true));
  EXPECT_EQ(ReadText(GameFolder() + "/_"), "dots");
}

TEST_F(ZipUtilsTest, ExtractionWritesFilesWithTheirDatesAndAnEntryMatchedTwiceTwice) {
  std::string zip = Build("ex.zip", {{"docs/", ""}, {"docs/a.txt", "alpha"}, {"other/b.txt", "beta"}});
  std::string target = Documents() + "/out";
  ASSERT_TRUE(ZipUtils::DecompressArchiveFile(zip, "", target));
  EXPECT_EQ(ReadText(target + "/docs/a.txt"), "alpha");
  EXPECT_EQ(ReadText(target + "/other/b.txt"), "beta");
  // Changing the file first shows that the next extraction really replaces it and does not merely
  // leave the old text.
  WriteText(target + "/docs/a.txt", "changed");
  // The names are matched as prefixes, so "docs/a" selects docs/a.txt although it is no directory.
  // The file matches both prefixes and is written for each, which makes the count 2 with a single
  // file on disk.
  ASSERT_TRUE(ZipUtils::DecompressArchiveDirectories(zip, {"docs/", "docs/a"}, target));
  EXPECT_EQ(ReadText(target + "/docs/a.txt"), "alpha");
  EXPECT_NE(console_.find("already exists.  Overwrite "), std::string::npos);
  EXPECT_NE(console_.find("decompressedFilesCount=2"), std::string::npos);
}

TEST_F(ZipUtilsTest, ADryRunWritesNoFile) {
  std::string zip = Build("dry.zip", {{"d/a.txt", "alpha"}});
  ZipUtils::dryRun_ = true;
  std::string target = Documents() + "/dry";
  ASSERT_TRUE(ZipUtils::DecompressArchiveFile(zip, "", target));
  EXPECT_FALSE(PathUtil::FileExists(target + "/d/a.txt"));
  // A dry run still creates the directories and logs the target name; it is just the file itself
  // that is held back.
  EXPECT_TRUE(PathUtil::DirExists(target + "/d"));
  EXPECT_NE(console_.find("targetName=" + target + "/d/a.txt"), std::string::npos);
}

TEST_F(ZipUtilsTest, HostileEntriesAreRefusedAndTheOthersStillExtracted) {
  // The first two climb out of the target, directly and by way of a folder: "a/../../evil2" comes
  // down to "../evil2". The third is an absolute path. The link and the fifo are known by the file
  // type in their mode, and big.bin is one byte over the limit. The plain ok.txt comes last, so it
  // is reached only if a refusal does not end the run.
  std::string zip = Build("evil.zip", {
                                          {"../evil", "up"},
                                          {"a/../../evil2", "up"},
                                          {"/tmp/pellmoor-zip-test-evil", "root"},
                                          {"link", "/etc/passwd", S_IFLNK | 0777},
                                          {"fifo", "", S_IFIFO | 0644},
                                          {"big.bin", std::string(ZipUtils::MAXENTRYBYTES + 1, '\0')},
                                          {"ok.txt", "fine"},
                                      });
  // The target lies one level below "box", so that an entry climbing one step lands in a folder
  // the test can search afterwards.
  std::string target = Documents() + "/box/target";
  ASSERT_TRUE(ZipUtils::DecompressArchiveFile(zip, "", target));
  EXPECT_EQ(ReadText(target + "/ok.txt"), "fine");
  EXPECT_FALSE(fs::exists(Documents() + "/box/evil"));
  EXPECT_FALSE(fs::exists(Documents() + "/evil2"));
  EXPECT_FALSE(fs::exists(Documents() + "/box/evil2"));
  EXPECT_FALSE(fs::exists("/tmp/pellmoor-zip-test-evil"));
  // fs::exists on the path would follow a link and report on what it points to; symlink_status
  // looks at the link itself.
  EXPECT_FALSE(fs::exists(fs::symlink_status(target + "/link")));
  EXPECT_FALSE(fs::exists(target + "/fifo"));
  EXPECT_FALSE(fs::exists(target + "/big.bin"));
  std::vector<std::string> written;
  // Walking the whole box also finds leftovers not named above, such as a folder "a" made on the
  // way to evil2. The order of such a walk is unspecified, hence the sort.
  for (const auto& entry : fs::recursive_directory_iterator(Documents() + "/box"))
    written.push_back(entry.path().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{target, target + "/ok.txt"}));
}

TEST_F(ZipUtilsTest, ExtractionDoesNotFollowALinkAlreadyInTheTarget) {
  std::string zip = Build("through.zip", {{"inside/x.txt", "x"}});
  std::string target = Documents() + "/t";
  fs::create_directories(target);
  fs::create_directories(Documents() + "/elsewhere");
  // The archive's entry is harmless by name; the folder "inside" on disk is what leads out of the
  // target. The result of the call is left open, as the rule tested is that nothing arrives in
  // "elsewhere".
  fs::create_directory_symlink(Documents() + "/elsewhere", target + "/inside");
  ZipUtils::DecompressArchiveFile(zip, "", target);
  EXPECT_FALSE(fs::exists(Documents() + "/elsewhere/x.txt"));
}

TEST_F(ZipUtilsTest, CompressingKeepsRelativeNamesFilesFirstAndEncryptsWithAes) {
  std::string folder = Documents() + "/src";
  // The nested file is written first, yet a.txt must come first in the archive: the files of a
  // folder go before those of its subfolders. Names are relative to the folder, without "src/".
  WriteText(folder + "/sub/b.txt", "beta");
  WriteText(folder + "/a.txt", std::string(500, 'a'));
  std::string zip = Documents() + "/packed.zip";
  ASSERT_TRUE(ZipUtils::CompressDirectory(zip, folder, std::string("secret")));
  int error = 0;
  zip_t* archive = zip_open(zip.c_str(), ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  ASSERT_EQ(zip_get_num_entries(archive, 0), 2);
  EXPECT_STREQ(zip_get_name(archive, 0, 0), "a.txt");
  EXPECT_STREQ(zip_get_name(archive, 1, 0), "sub/b.txt");
  zip_stat_t stat;
  ASSERT_EQ(zip_stat_index(archive, 1, 0, &stat), 0);
  EXPECT_EQ(stat.encryption_method, ZIP_EM_AES_256);
  // No default password is set on the archive, so a plain open has to fail for an encrypted entry.
  EXPECT_EQ(zip_fopen_index(archive, 1, 0), nullptr);
  zip_file_t* file = zip_fopen_index_encrypted(archive, 1, 0, "secret");
  ASSERT_NE(file, nullptr);
  // Filled with zeros so that the four bytes read are already a terminated string for the
  // comparison.
  char text[16] = {};
  EXPECT_EQ(zip_fread(file, text, sizeof text), 4);
  EXPECT_STREQ(text, "beta");
  zip_fclose(file);
  // Closes the archive without writing anything back, as it was opened just for reading.
  zip_discard(archive);

  std::string plain = Documents() + "/plain.zip";
  // The same folder with a slash at its end must give the same relative names, which the paths
  // after unpacking confirm.
  ASSERT_TRUE(ZipUtils::CompressDirectory(plain, folder + "/", std::nullopt));
  ASSERT_TRUE(ZipUtils::DecompressArchiveFile(plain, "", Documents() + "/back"));
  EXPECT_EQ(ReadText(Documents() + "/back/sub/b.txt"), "beta");
  EXPECT_EQ(ReadText(Documents() + "/back/a.txt"), std::string(500, 'a'));
  // Neither the folder to pack nor the one to hold the archive exists, and the answer is false.
  EXPECT_FALSE(ZipUtils::CompressDirectory(Documents() + "/no/such/dir/x.zip", Documents() + "/none", std::nullopt));
}

}  // namespace
