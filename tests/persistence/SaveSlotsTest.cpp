// Save slots on disk: the next free slot, back-up numbering, the list of saves, duplicates and deletes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "infra/GameEvent.h"
#include "infra/PathUtil.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using test_support::LogContains;
using test_support::ReadText;
using test_support::WriteText;

namespace {

// The handler is a plain function with no place of its own for a result, so the flag sits at file
// scope and keeps its value from one test to the next in the same process. A test that reads it
// has to clear it first.
bool told = false;
void Told() { told = true; }

// The tests work on real files below the folders of the base fixture and compare what FileManager
// reports with what lies on disk. FileManager also remembers things between calls, such as a
// replaced writer and the slot given up for a new game, so the order of calls within a test is
// part of what is tested.
class SaveSlotsTest : public test_support::GameStateTest {
 protected:
  // Puts back the static state a test may have changed, since it outlives the fixture object. A
  // failing writer left in place would break the saves of the next test, and leftover obsolete
  // versions would make its slots count as free. The base class is torn down last.
  void TearDown() override {
    FileManager::ForTests::SetFileWriter(nullptr);
    FileManager::ResetGameState();
    VersionManager::SetObsoleteVersions({});
    GameStateTest::TearDown();
  }

  std::string Solo() const { return GameFolder() + "/Solo"; }
  // The back-ups lie inside the slot's own folder, for example Solo/2/TempSave for slot 2, so
  // removing the slot folder takes them along.
  std::string BackUps(int slot) const { return Solo() + "/" + std::to_string(slot) + "/TempSave"; }

  // A save in the slot whose last write time lies `age` minutes in the past.
  void PutSave(int slot, int age = 0, const std::string& version = "1.0") {
    std::string path = FileManager::PathForSaveSlot(slot);
    // The file is written directly and not through SaveGameData, so the slot gets no back-up and
    // FileManager's memory of a given-up slot is not touched.
    WriteText(path, "<GameData version=\"" + version + "\" nickName=\"game " + std::to_string(slot) + "\" />");
    // Writing sets the time to now, so the age has to be applied afterwards. The order of the list
    // and the choice of the oldest slot depend on this time.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(age));
  }

  // All 99 slots taken, slot n written n minutes ago: slot 99 is the oldest.
  void FillAllSlots() {
    // The number serves as slot and as age in minutes. The tests that call this name slots 99 and
    // 98 directly as the oldest and the next oldest, so they rely on the maximum being 99.
    for (int slot = 1; slot <= FileManager::MaxNumberOfSavedSoloGame; ++slot) PutSave(slot, slot);
  }

  // Returns the entry names in text order, because a directory is iterated in no fixed order. Text
  // order puts TempSave-10 before TempSave-2, which matters as soon as a test makes more than ten
  // back-ups.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw: a folder that does not exist gives an empty
    // list, and an error while stepping ends the loop.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Keeps the order of the list, so a comparison with the result checks the sorting as well as the
  // slots.
  static std::vector<int> Slots(const std::vector<std::shared_ptr<SavedGameSummary>>& saves) {
    std::vector<int> slots;
    for (const auto& save : saves) slots.push_back(save->slotNumber);
    return slots;
  }
};

TEST_F(SaveSlotsTest, PathsAndSlotNumbersFollowTheFileNames) {
  EXPECT_EQ(FileManager::PathForSaveSlot(7), Solo() + "/7/7-GameData.xml");
  EXPECT_EQ(FileManager::OldPathForSaveSlot(7), GameFolder() + "/7-GameData.xml");
  EXPECT_EQ(FileManager::PrefixSaveNameForSlot(3), "3-GameData");
  EXPECT_EQ(FileManager::PathForMultiPlayerGame(GameType::Online, "duel"),
            GameFolder() + "/Online/duel/duel-GameData.xml");
  EXPECT_EQ(FileManager::PathForOnlineRestoreFile("duel"), GameFolder() + "/Online/duel/LocalSaveGameData.xml");
  // In the old layout the solo saves lay directly in the game folder, so the name plays no part in
  // the path.
  EXPECT_EQ(FileManager::OldPathForSaveDirectory(GameType::Solo, "ignored"), GameFolder());
  EXPECT_EQ(FileManager::PathForMultiPlayerGame(std::shared_ptr<GameHeader>()), "");
  // Only plain digits before the dash count as a slot. A missing number, a letter, a sign, digits
  // followed by a letter and a number too large for a 32-bit int each give -1, which cannot be
  // mistaken for a slot because slots start at 1.
  const std::pair<const char*, int> names[] = {
      {"7-GameData.xml", 7},
      {"12-GameData.xml", 12},
      {"GameData.xml", -1},
      {"x-GameData.xml", -1},
      {"-3-GameData.xml", -1},
      {"3a-GameData.xml", -1},
      {"99999999999-GameData.xml", -1},
  };
  for (const auto& [name, slot] : names) EXPECT_EQ(FileManager::ExtractSlotNumber(name), slot) << name;
}

TEST_F(SaveSlotsTest, NewGamesTakeTheLowestFreeSlot) {
  struct Case {
    std::vector<int> taken;
    int next;
  };
  // A gap is filled before the row is extended: with 1, 2 and 4 taken the answer is 3, not 5, and
  // with 2 and 3 taken it is 1.
  const Case cases[] = {{{}, 1}, {{1}, 2}, {{1, 2}, 3}, {{1, 2, 4}, 3}, {{2, 3}, 1}};
  for (const Case& c : cases) {
    // Without this the saves of the earlier cases would stay on disk; the last case would then
    // find slot 1 taken and could not give 1.
    PathUtil::DeleteDir(Solo(), true);
    for (int slot : c.taken) PutSave(slot);
    EXPECT_EQ(FileManager::NextAvailableSoloGameSlotNumber(), c.next) << c.taken.size();
  }
}

TEST_F(SaveSlotsTest, ThreeNewGamesSaveIntoSlotsOneTwoAndThree) {
  for (int expected : {1, 2, 3}) {
    // The number comes from the saves on disk, so the save at the end of each round is what moves
    // the next round on to a higher slot.
    int slot = FileManager::NextAvailableSoloGameSlotNumber();
    EXPECT_EQ(slot, expected);
    ASSERT_EQ(FileManager::SaveGameData(slot, "<GameData version=\"1.0\" />"), SaveFileResult::Written);
  }
  EXPECT_EQ(Slots(FileManager::ListOfSavedGames(GameType::Solo, false)).size(), 3u);
}

TEST_F(SaveSlotsTest, AnObsoleteSaveLeavesItsSlotFreeAndItsBackUpNumberingGoesOn) {
  PutSave(1);
  // Version 0.9.4 falls under the mark 0.9 set below. The file stays on disk, yet the slot is left
  // out of the list and offered to the next new game.
  PutSave(2, 0, "0.9.4");
  WriteText(BackUps(2) + "/TempSave-0.xml", "old");
  WriteText(BackUps(2) + "/TempSave-1.xml", "old");
  VersionManager::SetObsoleteVersions({"0.9"});
  EXPECT_EQ(Slots(FileManager::ListOfSavedGames(GameType::Solo, false)), std::vector<int>{1});
  int slot = FileManager::NextAvailableSoloGameSlotNumber();
  ASSERT_EQ(slot, 2);
  ASSERT_EQ(FileManager::SaveGameData(slot, "<GameData version=\"1.0\" />"), SaveFileResult::Written);
  // The new game writes over the obsolete save but goes on after back-ups 0 and 1, so its first
  // back-up is number 2. This differs from a slot given up because all are full, where the old
  // back-ups are replaced.
  EXPECT_EQ(Names(BackUps(2)), (std::vector<std::string>{"TempSave-0.xml", "TempSave-1.xml", "TempSave-2.xml"}));
  EXPECT_EQ(ReadText(BackUps(2) + "/TempSave-0.xml"), "old");
}

TEST_F(SaveSlotsTest, ObsoleteMeansTheSameMajorVersionOrAHigherOneMarked) {
  // Only the first two numbers are compared, so the mark 1.2.7 acts as 1.2. It covers 1.2 and
  // 1.2.1 as well as the lower 1.1.9 and 0.9, but not 1.3 or 2.0. A version without a number, such
  // as an empty text or beta, is not obsolete.
  VersionManager::SetObsoleteVersions({"1.2.7"});
  const std::pair<const char*, bool> cases[] = {{"1.2", true},  {"1.2.1", true}, {"1.1.9", true}, {"0.9", true},
                                                {"1.3", false}, {"2.0", false},  {"", false},     {"beta", false}};
  for (const auto& [version, obsolete] : cases)
    EXPECT_EQ(VersionManager::IsGameDataObsolete(version), obsolete) << version;
}

TEST_F(SaveSlotsTest, EverySaveAddsTheNextBackUp) {
  for (int save = 0; save < 5; ++save)
    ASSERT_EQ(FileManager::SaveGameData(4, "<GameData n=\"" + std::to_string(save) + "\" />"), SaveFileResult::Written);
  EXPECT_EQ(Names(BackUps(4)), (std::vector<std::string>{"TempSave-0.xml", "TempSave-1.xml", "TempSave-2.xml",
                                                         "TempSave-3.xml", "TempSave-4.xml"}));
  // A back-up holds the text just saved, not the one it replaced: after the fifth save the newest
  // back-up and the slot file are equal.
  EXPECT_EQ(ReadText(BackUps(4) + "/TempSave-4.xml"), "<GameData n=\"4\" />");
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(4)), "<GameData n=\"4\" />");
}

TEST_F(SaveSlotsTest, AGapOrAStrayFileNeverMakesABackUpOverwriteAnother) {
  for (int save = 0; save < 5; ++save) FileManager::SaveGameData(4, "save " + std::to_string(save));
  // Four back-ups remain, numbered 0, 2, 3 and 4. Counting them would give 4 as the next number
  // and overwrite an existing back-up; the expected number is 5, one past the highest.
  ASSERT_TRUE(PathUtil::DeleteFile(BackUps(4) + "/TempSave-1.xml"));
  WriteText(BackUps(4) + "/notes.txt", "stray");
  // Asking for the path writes nothing, so the save that follows still gets the same number 5.
  EXPECT_EQ(FileManager::SaveDataPhaseBackUpFilePath(4, "", GameType::Solo), BackUps(4) + "/TempSave-5.xml");
  FileManager::SaveGameData(4, "save 5");
  EXPECT_EQ(ReadText(BackUps(4) + "/TempSave-4.xml"), "save 4");
  EXPECT_EQ(ReadText(BackUps(4) + "/TempSave-5.xml"), "save 5");
}

TEST_F(SaveSlotsTest, TheListIsNewestFirstAndKeepsACorruptFile) {
  PutSave(1, 30);
  PutSave(2, 10);
  // The text breaks off inside an attribute and cannot be parsed. The save is listed all the same,
  // with its slot, file name and date, while version and scenario stay empty.
  WriteText(FileManager::PathForSaveSlot(3), "<GameData version=");
  // Twenty minutes puts the corrupt file between slot 2 at ten and slot 1 at thirty, so the
  // expected order 2, 3, 1 shows that its date counts like that of a readable save.
  fs::last_write_time(FileManager::PathForSaveSlot(3), fs::file_time_type::clock::now() - std::chrono::minutes(20));
  auto saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  ASSERT_EQ(Slots(saves), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(saves[0]->nickName, "game 2");
  EXPECT_EQ(saves[0]->appVersion, "1.0");
  EXPECT_EQ(saves[1]->fileName, "3-GameData.xml");
  EXPECT_EQ(saves[1]->appVersion, "");
  EXPECT_EQ(saves[1]->scenario, nullptr);
  EXPECT_NE(saves[1]->saveDate, fs::file_time_type{});
}

TEST_F(SaveSlotsTest, ASlotFileInAnotherSlotsFolderIsLookedForInItsOwn) {
  // The slot number is taken from the file name, 7, and the text is then looked for at slot 7's
  // own path. Nothing lies there yet, so the entry has a file name but no nickname.
  WriteText(Solo() + "/3/7-GameData.xml", "<GameData version=\"1.0\" nickName=\"stray\" />");
  auto saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  ASSERT_EQ(Slots(saves), std::vector<int>{7});
  EXPECT_EQ(saves[0]->nickName, "");
  EXPECT_EQ(saves[0]->fileName, "7-GameData.xml");
  // Now two files on disk carry the number 7. The list must still hold one entry, filled from the
  // file in slot 7's own folder.
  PutSave(7);
  saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  ASSERT_EQ(Slots(saves), std::vector<int>{7});
  EXPECT_EQ(saves[0]->nickName, "game 7");
}

TEST_F(SaveSlotsTest, ScratchCopiesBackUpsAndUnfinishedWritesAreNotListed) {
  PutSave(3);
  WriteText(GameFolder() + "/3-GameData.xml", "<GameData />");
  // The name 13-GameData.xml contains 3-GameData.xml, so a search for the bare text would also
  // pick up slot 13 when slot 3 is asked for.
  WriteText(GameFolder() + "/13-GameData.xml", "<GameData />");
  std::string scratch = FileManager::FolderWithSavedDataForGameSlot(3);
  EXPECT_EQ(scratch, Solo() + "/SavedData");
  EXPECT_EQ(Names(scratch), std::vector<std::string>{"3-GameData.xml"});
  WriteText(Solo() + "/3/3-GameData.xml.tmp", "half");
  FileManager::SaveGameData(3, "<GameData />");
  // By now the solo folder also holds the scratch copy in SavedData, the .tmp file and a back-up.
  // Slot 3 must appear once and none of these as a save of its own.
  EXPECT_EQ(Slots(FileManager::ListOfSavedGames(GameType::Solo, false)), std::vector<int>{3});
}

TEST_F(SaveSlotsTest, ALinkAtTheOldTemporaryNameOfASaveIsNotWrittenThroughAndTheSlotStaysAFile) {
  PutSave(3);
  std::string outside = Documents() + "/outside.xml";
  WriteText(outside, "not the game's");
  // Opening this name for writing would follow the link and change the file outside, and renaming
  // the link into place would turn the slot file itself into a link. The checks below rule out
  // both.
  fs::create_symlink(outside, FileManager::PathForSaveSlot(3) + ".tmp");

  ASSERT_EQ(FileManager::SaveGameData(3, "<GameData version=\"2.0\" />"), SaveFileResult::Written);

  EXPECT_EQ(ReadText(outside), "not the game's");
  EXPECT_FALSE(fs::is_symlink(FileManager::PathForSaveSlot(3)));
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(3)), "<GameData version=\"2.0\" />");
  EXPECT_EQ(Names(BackUps(3)), std::vector<std::string>{"TempSave-0.xml"});
}

TEST_F(SaveSlotsTest, DuplicatingCopiesIntoTheLowestFreeSlot) {
  PutSave(1);
  PutSave(5);
  auto copy = FileManager::DuplicateSavedSoloGame(5, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->slotNumber, 2);
  EXPECT_EQ(copy->nickName, "game 5");
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(2)), ReadText(FileManager::PathForSaveSlot(5)));
  // Slot 9 has no save, so there is nothing to copy. The call gives null and must not leave an
  // empty slot folder behind.
  EXPECT_EQ(FileManager::DuplicateSavedSoloGame(9, false), nullptr);
  EXPECT_FALSE(PathUtil::DirExists(Solo() + "/9"));
}

TEST_F(SaveSlotsTest, DuplicatingNeverWritesOverAFileLyingInTheFreeSlot) {
  PutSave(1);
  // Slot 2 counts as free because its version is obsolete, but a file still lies there. Unlike
  // SaveGameData, the duplicate refuses to overwrite it and gives null, and it does not move on to
  // slot 3.
  PutSave(2, 0, "0.5");
  VersionManager::SetObsoleteVersions({"0.5"});
  EXPECT_EQ(FileManager::DuplicateSavedSoloGame(1, false), nullptr);
  EXPECT_NE(ReadText(FileManager::PathForSaveSlot(2)).find("0.5"), std::string::npos);
}

TEST_F(SaveSlotsTest, DeletingRemovesTheSlotFolderAndNothingWithoutSaves) {
  PutSave(2);
  WriteText(BackUps(2) + "/TempSave-0.xml", "b");
  PutSave(3);
  FileManager::DeleteSavedSoloGame(2);
  EXPECT_FALSE(PathUtil::DirExists(Solo() + "/2"));
  EXPECT_TRUE(PathUtil::FileExists(FileManager::PathForSaveSlot(3)));
  PathUtil::DeleteDir(Solo(), true);
  // A slot folder without a save file is left alone by the delete, so files of another kind in it
  // survive.
  WriteText(Solo() + "/4/notes.txt", "kept");
  FileManager::DeleteSavedSoloGame(4);
  EXPECT_TRUE(PathUtil::FileExists(Solo() + "/4/notes.txt"));
}

TEST_F(SaveSlotsTest, WithAllSlotsTakenANewGameDeletesNothingUntilItsFirstSave) {
  FillAllSlots();
  WriteText(BackUps(99) + "/TempSave-0.xml", "old back-up");
  WriteText(BackUps(99) + "/TempSave-1.xml", "old back-up");
  // With no free slot the oldest one is offered, here 99. The call only remembers that this slot
  // is given up; the old save and its two back-ups must still be there, since the player may leave
  // before saving.
  int slot = FileManager::NextAvailableSoloGameSlotNumber();
  ASSERT_EQ(slot, 99);
  EXPECT_NE(ReadText(FileManager::PathForSaveSlot(99)).find("game 99"), std::string::npos);
  EXPECT_EQ(Names(BackUps(99)).size(), 2u);
  ASSERT_EQ(FileManager::SaveGameData(slot, "<GameData nickName=\"new\" />"), SaveFileResult::Written);
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(99)), "<GameData nickName=\"new\" />");
  // The first save replaces the old game's back-ups, so the numbering starts again at 0 and not at
  // 2.
  EXPECT_EQ(Names(BackUps(99)), std::vector<std::string>{"TempSave-0.xml"});
  EXPECT_EQ(ReadText(BackUps(99) + "/TempSave-0.xml"), "<GameData nickName=\"new\" />");
  // Later saves of the same game keep their back-ups.
  FileManager::SaveGameData(slot, "second");
  // The slot is given up only once: the second save adds back-up 1 beside back-up 0 and clears
  // nothing.
  EXPECT_EQ(Names(BackUps(99)).size(), 2u);
}

TEST_F(SaveSlotsTest, AFailedFirstSaveLeavesTheOldSaveAndItsBackUpsWhole) {
  FillAllSlots();
  WriteText(BackUps(99) + "/TempSave-0.xml", "old back-up");
  std::string old = ReadText(FileManager::PathForSaveSlot(99));
  int slot = FileManager::NextAvailableSoloGameSlotNumber();
  // This writer reports failure for every file. The old save and back-up must come through
  // unchanged, so nothing may be removed before the new text has been written.
  FileManager::ForTests::SetFileWriter([](const std::string&, std::string_view) { return false; });
  EXPECT_NE(FileManager::SaveGameData(slot, "<GameData nickName=\"new\" />"), SaveFileResult::Written);
  FileManager::ForTests::SetFileWriter(nullptr);
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(99)), old);
  EXPECT_EQ(ReadText(BackUps(99) + "/TempSave-0.xml"), "old back-up");
  // The next attempt that succeeds still replaces the given-up save's back-ups.
  ASSERT_EQ(FileManager::SaveGameData(slot, "new"), SaveFileResult::Written);
  // The failed attempt did not use up the memory of the given-up slot, so the old back-up is
  // replaced now and number 0 holds the new text.
  EXPECT_EQ(Names(BackUps(99)), std::vector<std::string>{"TempSave-0.xml"});
  EXPECT_EQ(ReadText(BackUps(99) + "/TempSave-0.xml"), "new");
}

TEST_F(SaveSlotsTest, LoadingAGameForgetsTheSlotGivenUpForANewOne) {
  FillAllSlots();
  WriteText(BackUps(99) + "/TempSave-0.xml", "old back-up");
  // The number is not needed here; the call is made for its side effect of marking slot 99 as
  // given up.
  FileManager::NextAvailableSoloGameSlotNumber();
  // After the reset slot 99 is an ordinary slot again. The save below belongs to the old game, so
  // its back-up joins the existing one as number 1.
  FileManager::ResetGameState();
  FileManager::SaveGameData(99, "old game saved again");
  EXPECT_EQ(Names(BackUps(99)), (std::vector<std::string>{"TempSave-0.xml", "TempSave-1.xml"}));
}

TEST_F(SaveSlotsTest, DuplicatingTheOldestWhenFullReplacesTheNextOldestAndKeepsTheSource) {
  FillAllSlots();
  WriteText(BackUps(98) + "/TempSave-0.xml", "back-up of 98");
  std::string source = ReadText(FileManager::PathForSaveSlot(99));
  auto copy = FileManager::DuplicateSavedSoloGame(99, false);
  ASSERT_NE(copy, nullptr);
  // Slot 99 is the oldest but also the source, so it cannot be the one given up; the next oldest,
  // 98, is replaced together with its back-ups.
  EXPECT_EQ(copy->slotNumber, 98);
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(99)), source);
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(98)), source);
  EXPECT_FALSE(PathUtil::FileExists(BackUps(98) + "/TempSave-0.xml"));
}

TEST_F(SaveSlotsTest, AFailedCopyWhenFullLosesNoSave) {
  FillAllSlots();
  std::string replaced = ReadText(FileManager::PathForSaveSlot(98));
  FileManager::ForTests::SetFileWriter([](const std::string&, std::string_view) { return false; });
  EXPECT_EQ(FileManager::DuplicateSavedSoloGame(99, false), nullptr);
  FileManager::ForTests::SetFileWriter(nullptr);
  EXPECT_EQ(ReadText(FileManager::PathForSaveSlot(98)), replaced);
  // All 99 saves are still listed, so slot 98 was not emptied before the copy failed.
  EXPECT_EQ(FileManager::ListOfSavedGames(GameType::Solo, false).size(), 99u);
}

TEST_F(SaveSlotsTest, MigrationMovesFlatSavesIntoTheirSlotFolders) {
  WriteText(GameFolder() + "/3-GameData.xml", "<GameData version=\"1.0\" nickName=\"flat\" />");
  // The second file shares the slot's prefix 3-GameData and has to leave the flat folder too,
  // while UserData.xml has no slot number and stays.
  WriteText(GameFolder() + "/3-GameData-extra.xml", "x");
  WriteText(GameFolder() + "/UserData.xml", "<UserData />");
  FileManager::MigrateFromOldtoNewFileSystem();
  EXPECT_NE(ReadText(FileManager::PathForSaveSlot(3)).find("flat"), std::string::npos);
  EXPECT_FALSE(PathUtil::FileExists(GameFolder() + "/3-GameData.xml"));
  EXPECT_FALSE(PathUtil::FileExists(GameFolder() + "/3-GameData-extra.xml"));
  EXPECT_TRUE(PathUtil::FileExists(GameFolder() + "/UserData.xml"));
}

TEST_F(SaveSlotsTest, OnlineNamesStayInsideTheOnlineFolder) {
  const std::string online = GameFolder() + "/Online";
  WriteText(GameFolder() + "/keep.txt", "keep");
  WriteText(Solo() + "/1/1-GameData.xml", "<GameData />");
  WriteText(Documents() + "/outside/x/file.txt", "outside");
  // These names would lead out of the Online folder, name the folder itself, add a level, or
  // exceed the 255 characters that common file systems allow for one name. Each must map to a
  // folder directly below Online.
  const std::string names[] = {"", ".", "..", "../x", "a/b", std::string(300, 'n')};
  for (const std::string& name : names) {
    std::string folder = FileManager::PathForSaveDirectory(GameType::Online, name);
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(online)) << name;
    EXPECT_EQ(fs::path(FileManager::PathForMultiPlayerGame(GameType::Online, name)).parent_path(), fs::path(folder));
    EXPECT_EQ(fs::path(FileManager::PathForOnlineRestoreFile(name)).parent_path(), fs::path(folder));
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->gameName = name;
    // The delete runs on every one of these names, and the three files around the Online folder
    // are checked after each round, so the message shows which name did harm.
    FileManager::DeleteOnlineArchive(header);
    EXPECT_EQ(ReadText(GameFolder() + "/keep.txt"), "keep") << name;
    EXPECT_TRUE(PathUtil::FileExists(Solo() + "/1/1-GameData.xml")) << name;
    EXPECT_TRUE(PathUtil::FileExists(Documents() + "/outside/x/file.txt")) << name;
  }
  EXPECT_TRUE(LogContains("DeleteOnlineArchive: no online game named; nothing deleted"));
}

TEST_F(SaveSlotsTest, DeletingAnOnlineArchiveRemovesOnlyThatGame) {
  ASSERT_EQ(FileManager::CopyOnlineGameDataLocally("duel", "<GameData />", "players"), SaveFileResult::Written);
  ASSERT_EQ(FileManager::CopyOnlineGameDataLocally("other", "<GameData />", ""), SaveFileResult::Written);
  EXPECT_EQ(ReadText(FileManager::PathForOnlineRestoreFile("duel")), "<GameData />");
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->gameName = "duel";
  FileManager::DeleteOnlineArchive(header);
  EXPECT_FALSE(PathUtil::DirExists(GameFolder() + "/Online/duel"));
  EXPECT_TRUE(PathUtil::FileExists(FileManager::PathForOnlineRestoreFile("other")));
  // A local header names a slot folder, never an online game's.
  PutSave(5);
  header->gameType = GameType::Solo;
  header->gameName = "5";
  FileManager::DeleteOnlineArchive(header);
  EXPECT_TRUE(PathUtil::FileExists(FileManager::PathForSaveSlot(5)));
}

TEST_F(SaveSlotsTest, AFolderLinkedFromInsideIsNotFollowedByADelete) {
  WriteText(Documents() + "/elsewhere/precious.txt", "precious");
  fs::create_directories(GameFolder() + "/Online");
  // A recursive delete that followed this link would empty the folder it points to. The file there
  // has to survive.
  fs::create_directory_symlink(Documents() + "/elsewhere", GameFolder() + "/Online/linked");
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->gameName = "linked";
  FileManager::DeleteOnlineArchive(header);
  EXPECT_EQ(ReadText(Documents() + "/elsewhere/precious.txt"), "precious");
}

TEST_F(SaveSlotsTest, AFailedOnlineCopyIsLoggedAndToldToThePlayer) {
  // The flag may still be set from earlier use in the same process.
  told = false;
  auto event = GE::GetOrCreate<RuntimeGameEvent>();
  event->onReadWriteError.Add(&Told);
  FileManager::ForTests::SetFileWriter([](const std::string&, std::string_view) { return false; });
  EXPECT_NE(FileManager::CopyOnlineGameDataLocally("duel", "<GameData />", ""), SaveFileResult::Written);
  EXPECT_TRUE(told);
  EXPECT_TRUE(LogContains("Could not write the local copy of the online game duel"));
  // The event is obtained from a shared registry, so the handler is taken off again instead of
  // staying on for other users of the event.
  event->onReadWriteError.Remove(&Told);
}

TEST_F(SaveSlotsTest, RenamingASaveFromTheListKeepsTheVersionItWasWrittenWith) {
  WriteText(FileManager::PathForSaveSlot(7),
            "<?xml version=\"1.0\" ?>\n<GameData version=\"0.9\" nickName=\"old\" >\n<Scenario title=\"Marengo\" />\n"
            "</GameData>\n");
  auto saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  ASSERT_EQ(saves.size(), 1u);
  saves[0]->nickName = "Ney & Soult";
  ASSERT_TRUE(GD::AddNickName(*saves[0]));
  std::string text = ReadText(FileManager::PathForSaveSlot(7));
  // Only the nickname may change. Writing the current version here would make an old save look
  // newer and change whether it counts as obsolete.
  EXPECT_NE(text.find("version=\"0.9\""), std::string::npos) << text;
  EXPECT_NE(text.find("nickName=\"Ney &amp; Soult\""), std::string::npos) << text;

  // Slot 8 has no file, so there is nothing to rename: the call gives false and must not create a
  // save that holds only a name.
  SavedGameSummary missing;
  missing.slotNumber = 8;
  missing.nickName = "ghost";
  EXPECT_FALSE(GD::AddNickName(missing));
  EXPECT_FALSE(PathUtil::FileExists(FileManager::PathForSaveSlot(8)));
}

}  // namespace
