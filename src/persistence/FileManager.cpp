// Save slots, save files, their back-up copies and the list of saved games.
#include "persistence/FileManager.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>

#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "infra/SafeFileName.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "state/GD.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* LogFileNameStart = "LogData";
// A scratch folder inside the solo folder. Its name is no number, so the list of saves does not
// take it for a slot.
constexpr const char* SavedDataDirName = "SavedData";
// Every slot file's name ends so; a temporary file of an interrupted write does not.
const std::string SaveFileSuffix = std::string(PathData::GameFileNameStart) + "." + PathData::GameFileNameExt;

std::string SoloFolder() { return PathUtil::Combine(PathUtil::GameFolder(), "Solo"); }
std::string OnlineFolder() { return PathUtil::Combine(PathUtil::GameFolder(), "Online"); }

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// substr stops at the end of the text, so a text shorter than the start simply compares unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A slot given up for a new game, whose old save and back-ups go only once that game's first
// save is on disk.
int& ReclaimedSlot() {
  // 0 stands for no slot given up, as slots begin at 1. NextAvailableSoloGameSlotNumber sets it
  // and the first successful save into that slot clears it.
  static int slot = 0;
  return slot;
}

// Empty unless a test installs one. SaveGameData then hands it the path and the text and leaves
// the disk alone.
FileManager::ForTests::Sink& SaveSink() {
  static FileManager::ForTests::Sink sink;
  return sink;
}

FileManager::ForTests::Writer& FileWriter() {
  static FileManager::ForTests::Writer writer;
  return writer;
}

// Saves, back-ups and slot copies all pass through here, so an installed writer receives each of
// them. Folders are still created on disk.
bool WriteFile(const std::string& path, std::string_view text) {
  if (auto& writer = FileWriter()) return writer(path, text);
  return PathUtil::WriteFileAtomically(path, text);
}

// One more than the highest n of the TempSave-<n>.xml files of a back-up folder, 0 without any.
// Read with readdir: a long campaign leaves thousands of back-ups, listed again at every save.
int NextBackUpNumber(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int next = 0;
  const std::string_view prefix = PathData::TempSaveFilePrefix;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name(entry->d_name);
    if (!StartsWith(name, prefix) || !EndsWith(name, ".xml")) continue;
    // The 4 is the length of ".xml". From TempSave-12.xml this leaves "12", which makes the next
    // number at least 13.
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // Gaps are not filled: with back-ups 0 and 5 the next is 6, so a higher number is a later
    // back-up. A number too large to parse is skipped, and INT32_MAX is kept as it is because
    // adding one would overflow.
    if (auto n = number_text::ParseInt(digits); n && *n >= next) next = *n == INT32_MAX ? *n : *n + 1;
  }
  ::closedir(dir);
  return next;
}

// The file's bytes, read in one go into a buffer of its size.
std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  std::string text(size, '\0');
  in.read(text.data(), std::streamsize(size));
  // The file may have become shorter since its size was asked, so the text is cut to what was
  // really read.
  text.resize(std::size_t(in.gcount()));
  if (in.bad()) return std::nullopt;
  return text;
}

bool IsSlotFolderName(const std::string& name) {
  // The dash is added because ExtractSlotNumber reads the digits before one. Comparing the
  // number's text with the name turns away leading zeros: "07" gives 7, whose text "7" differs.
  int slot = FileManager::ExtractSlotNumber(name + "-");
  return slot >= 1 && slot <= FileManager::MaxNumberOfSavedSoloGame && std::to_string(slot) == name;
}
}  // namespace

std::string FileManager::FileNameStart() { return PathData::GameFileNameStart; }
std::string FileManager::LogfileNameStart() { return LogFileNameStart; }

std::string FileManager::PathForSaveDirectory(GameType type, const std::string& gameName) {
  // An online game gets a folder of its own even with an empty name. Any other game with a name
  // gets one under the solo folder, and without a name the answer is the solo folder itself, in
  // which SlotDirectory places the numbered slots.
  if (type == GameType::Online || !gameName.empty())
    return PathUtil::Combine(type == GameType::Online ? OnlineFolder() : SoloFolder(), ToSafeFileName(gameName));
  return SoloFolder();
}

std::string FileManager::OldPathForSaveDirectory(GameType type, const std::string& gameName) {
  if (type == GameType::Online) return PathForSaveDirectory(type, gameName);
  // In the old layout the solo saves lie flat in the game folder, which is where the migration
  // looks for them.
  return PathUtil::GameFolder();
}

std::string FileManager::PrefixSaveNameForSlot(int slotNumber) {
  // ExtractSlotNumber reads the slot back from the digits before this dash, so the two must change
  // together.
  return std::to_string(slotNumber) + "-" + PathData::GameFileNameStart;
}

std::string FileManager::SaveNameForSlot(int slotNumber) {
  return PrefixSaveNameForSlot(slotNumber) + "." + PathData::GameFileNameExt;
}

std::string FileManager::PrefixSaveNameForMultiPlayerGame(const std::string& gameName) {
  // The name is converted in the same way as for the folder, so a title with characters unfit for
  // a file gives a folder and a file that match.
  return ToSafeFileName(gameName) + "-" + PathData::GameFileNameStart;
}

std::string FileManager::SaveNameForMultiPlayerGame(const std::string& gameName) {
  return PrefixSaveNameForMultiPlayerGame(gameName) + "." + PathData::GameFileNameExt;
}

std::string FileManager::SlotDirectory(int slotNumber) {
  return PathUtil::Combine(PathForSaveDirectory(GameType::Solo, ""), std::to_string(slotNumber));
}

std::string FileManager::PathForSaveSlot(int slotNumber) {
  // The slot number appears twice, as the folder and at the head of the file name.
  // ListOfSavedGames rebuilds the same path from the file name alone.
  return PathUtil::Combine(SlotDirectory(slotNumber), SaveNameForSlot(slotNumber));
}

std::string FileManager::OldPathForSaveSlot(int slotNumber) {
  return PathUtil::Combine(PathUtil::GameFolder(), SaveNameForSlot(slotNumber));
}

std::string FileManager::PathForMultiPlayerGame(GameType gameType, const std::string& gameName) {
  return PathUtil::Combine(PathForSaveDirectory(gameType, gameName), SaveNameForMultiPlayerGame(gameName));
}

std::string FileManager::PathForMultiPlayerGame(const std::shared_ptr<GameHeader>& header) {
  return header ? PathForMultiPlayerGame(header->gameType, header->gameName) : std::string();
}

std::string FileManager::PathForBackUpDirectory(const std::shared_ptr<GameHeader>& header) {
  return header ? PathForBackUpDirectory(header->gameType, header->gameName) : std::string();
}

std::string FileManager::PathForBackUpDirectory(GameType gameType, const std::string& gameName) {
  return PathForSaveDirectory(gameType, gameName);
}

std::string FileManager::PathForOnlineRestoreFile(const std::string& gameName) {
  return PathUtil::Combine(PathForSaveDirectory(GameType::Online, gameName), PathData::OnlineGameRestoreFile);
}

// Answers -1 without a dash, with nothing before it, with anything but digits there, or for a
// number too large: "12-x" gives 12 and "-3" gives -1. The range is not checked, so 0 or 500 can
// come back and callers compare with 1 and the maximum themselves.
int FileManager::ExtractSlotNumber(std::string_view saveName) {
  auto dash = saveName.find('-');
  if (dash == std::string_view::npos || dash == 0) return -1;
  std::string_view digits = saveName.substr(0, dash);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return number_text::ParseInt(digits).value_or(-1);
}

// The answer is not null even for a damaged file: the error is logged and the summary keeps its
// name, slot and, if known, date. Such a save thus still holds its slot when free slots are
// counted.
std::shared_ptr<SavedGameSummary> FileManager::ExtractSummary(const std::string& fullPath,
                                                              const std::string& fileName) {
  auto summary = std::make_shared<SavedGameSummary>();
  std::error_code ec;
  auto time = fs::last_write_time(fullPath, ec);
  if (!ec) summary->saveDate = time;
  summary->fileName = fileName;
  summary->slotNumber = ExtractSlotNumber(fileName);
  try {
    auto text = ReadWhole(fullPath);
    if (!text) throw std::runtime_error("Cannot read the save " + fullPath);
    // Declared after the text on purpose: in-place parsing leaves the document pointing into that
    // buffer, which therefore has to outlive it.
    pugi::xml_document document;
    // Parsed in place: a listing reads every save whole, and a copy of each would double that.
    pugi::xml_parse_result parsed = document.load_buffer_inplace(text->data(), text->size(), pugi::parse_default);
    if (!parsed) throw std::runtime_error("The save " + fullPath + " is no XML: " + parsed.description());
    GameDataSummaryXMLParser parser;
    parser.summary = summary;
    parser.Parse(document.document_element());
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
  return summary;
}

std::vector<std::shared_ptr<SavedGameSummary>> FileManager::ListOfSavedGames(GameType mode, bool old) {
  // The folder itself, not the per-game folder an empty online name would give.
  std::string folder = mode == GameType::Online ? OnlineFolder() : old ? PathUtil::GameFolder() : SoloFolder();
  // Asking for the list leaves the disk alone: a missing folder simply holds no saves.
  std::vector<std::shared_ptr<SavedGameSummary>> summaries;
  if (!PathUtil::DirExists(folder)) return summaries;
  auto files = PathUtil::GetAllFilesNameFromPath(folder, !old);
  if (!files) return summaries;
  std::set<std::string> taken;
  for (const FileEntry& file : *files) {
    if (!EndsWith(file.name, SaveFileSuffix)) continue;
    std::string fullPath;
    if (old) {
      if (PathUtil::DirName(file.fullName) != folder) continue;
      fullPath = PathUtil::Combine(folder, file.name);
    } else {
      // Only a file lying directly in a slot folder is a save; copies in SavedData are not.
      fs::path parent = fs::path(file.fullName).parent_path();
      if (parent.parent_path() != fs::path(folder) || !IsSlotFolderName(parent.filename().string())) continue;
      fullPath = PathUtil::Combine(folder, std::to_string(ExtractSlotNumber(file.name)), file.name);
    }
    // The path is rebuilt from the file name, so two files found can lead to the same one; the
    // first is listed.
    if (!taken.insert(fullPath).second) continue;
    auto summary = ExtractSummary(fullPath, file.name);
    // A save whose version could not be read stays in the list. An obsolete one is dropped, and
    // since FreeSlots works from this list, its slot then counts as free.
    if (!summary->appVersion.empty() && IsObsolete(summary->appVersion)) {
      LogUtil::LogMessage("Saved game " + fullPath + " of the obsolete version " + summary->appVersion + " left out");
      continue;
    }
    summaries.push_back(std::move(summary));
  }
  // Newest first, with equal dates left in the order they were found. OldestSoloSlotExcept depends
  // on this order.
  std::stable_sort(summaries.begin(), summaries.end(),
                   [](const auto& a, const auto& b) { return a->saveDate > b->saveDate; });
  return summaries;
}

int FileManager::OldestSoloSlotExcept(int excludedSlot) {
  auto saves = ListOfSavedGames(GameType::Solo, false);
  // Walks from the back, where the oldest save is, and passes over numbers outside the slot range.
  // Excluding 0 excludes nothing, as no slot has that number.
  for (auto it = saves.rbegin(); it != saves.rend(); ++it) {
    int slot = (*it)->slotNumber;
    if (slot >= 1 && slot <= MaxNumberOfSavedSoloGame && slot != excludedSlot) return slot;
  }
  return -1;
}

namespace {
// The slots 1 to 99 that no listed save holds, lowest first.
std::vector<int> FreeSlots(const std::vector<std::shared_ptr<SavedGameSummary>>& saves) {
  // One element more than there are slots, so that a slot number is its own index; index 0 stays
  // unused.
  std::vector<bool> used(FileManager::MaxNumberOfSavedSoloGame + 1, false);
  for (const auto& save : saves)
    if (save->slotNumber >= 1 && save->slotNumber <= FileManager::MaxNumberOfSavedSoloGame)
      used[save->slotNumber] = true;
  std::vector<int> free;
  for (int slot = 1; slot <= FileManager::MaxNumberOfSavedSoloGame; ++slot)
    if (!used[slot]) free.push_back(slot);
  return free;
}
}  // namespace

int FileManager::NextAvailableSoloGameSlotNumber() {
  // Forgets a slot offered earlier whose game was not saved. Otherwise a later save there would
  // delete back-ups that still belong to the old game.
  ReclaimedSlot() = 0;
  auto free = FreeSlots(ListOfSavedGames(GameType::Solo, false));
  if (!free.empty()) return free.front();
  int oldest = OldestSoloSlotExcept(0);
  if (oldest < 0) return 1;
  LogUtil::LogMessage("All solo slots are used: the oldest save, slot " + std::to_string(oldest) +
                      ", gives way at the new game's first save");
  // Noted here, not deleted: if the new game is given up before its first save, the old one is
  // still whole.
  ReclaimedSlot() = oldest;
  return oldest;
}

void FileManager::ResetGameState() { ReclaimedSlot() = 0; }

int FileManager::DeleteTheOldiestSavedSoloGame() {
  int oldest = OldestSoloSlotExcept(0);
  if (oldest < 0) return 1;
  // Deletes at once, and also when other slots are free, unlike NextAvailableSoloGameSlotNumber.
  // The slot is returned whether or not the deletion succeeded.
  DeleteSavedSoloGame(oldest);
  return oldest;
}

// Removes a folder with all its contents, so the path must pass every test first: an acceptable
// last name, a real folder, and a place below the solo or online folder. True means that it was
// removed; a missing folder gives false without a log line.
bool FileManager::DeleteGameFolder(const std::string& path) {
  std::error_code ec;
  fs::path target(path);
  // A path ending in a slash has an empty last part and is turned away.
  std::string last = target.filename().string();
  if (last.empty() || last == "." || last == ".." || ToSafeFileName(last) != last) {
    LogUtil::LogMessage("Not deleting " + path + ": its name is not one safe folder name");
    return false;
  }
  // symlink_status does not follow a link, so a link is seen as one and refused instead of leading
  // to its target.
  auto status = fs::symlink_status(target, ec);
  if (ec || !fs::exists(status)) return false;
  if (fs::is_symlink(status) || !fs::is_directory(status)) {
    LogUtil::LogMessage("Not deleting " + path + ": not a folder of the game");
    return false;
  }
  // Resolves links in the folders above as well, so the comparison below works on the real
  // location.
  fs::path canonical = fs::canonical(target, ec);
  if (ec) {
    LogUtil::LogMessage("Not deleting " + path + ": " + ec.message());
    return false;
  }
  bool inside = false;
  for (const std::string& root : {SoloFolder(), OnlineFolder()}) {
    std::error_code rootEc;
    fs::path canonicalRoot = fs::canonical(root, rootEc);
    // A root that does not exist cannot contain the target, and a root itself must not be deleted.
    if (rootEc || canonical == canonicalRoot) continue;
    // Compared part by part, not as text, so that /g/Solo2/5 is not taken to lie in /g/Solo. The
    // target is inside when every part of the root matches and at least one more part follows.
    auto [rootEnd, pathAt] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonical.begin(), canonical.end());
    if (rootEnd == canonicalRoot.end() && pathAt != canonical.end()) inside = true;
  }
  if (!inside) {
    LogUtil::LogMessage("Not deleting " + path + ": it lies outside the game's save folders");
    return false;
  }
  // Deletes the resolved path, the one that was tested, and not the path passed in.
  fs::remove_all(canonical, ec);
  if (ec) LogUtil::LogMessage("Could not delete " + path + ": " + ec.message());
  return !ec;
}

void FileManager::DeleteSavedSoloGame(int slotNumber) {
  if (slotNumber < 1 || slotNumber > MaxNumberOfSavedSoloGame) {
    LogUtil::LogMessage("No solo slot " + std::to_string(slotNumber) + " to delete");
    return;
  }
  if (ListOfSavedGames(GameType::Solo, false).empty()) return;
  // The slot is being emptied on request, so no save has to give way there any more.
  if (ReclaimedSlot() == slotNumber) ReclaimedSlot() = 0;
  DeleteGameFolder(SlotDirectory(slotNumber));
}

void FileManager::DeleteOnlineArchive(const std::shared_ptr<GameHeader>& gameHeader) {
  // An empty online name would still yield a folder path, so it is refused before any path is
  // built.
  if (!gameHeader || gameHeader->gameType != GameType::Online || gameHeader->gameName.empty()) {
    LogUtil::LogMessage("DeleteOnlineArchive: no online game named; nothing deleted");
    return;
  }
  DeleteGameFolder(PathForSaveDirectory(GameType::Online, gameHeader->gameName));
}

// Copies the save file of a slot, without its back-ups. When migrating, the source is the old flat
// file and the target the same slot number; otherwise the target is the lowest free slot or, with
// none free, the oldest other save. Answers the source's summary carrying the target's number, or
// null when nothing was copied.
std::shared_ptr<SavedGameSummary> FileManager::DuplicateSavedSoloGame(int slotNumber, bool migrate) {
  auto saves = ListOfSavedGames(GameType::Solo, migrate);
  auto found = std::find_if(saves.begin(), saves.end(), [&](const auto& s) { return s->slotNumber == slotNumber; });
  if (found == saves.end() || slotNumber < 1 || slotNumber > MaxNumberOfSavedSoloGame) return nullptr;
  PathUtil::CreateDir(SlotDirectory(slotNumber));
  std::string source = migrate ? OldPathForSaveSlot(slotNumber) : PathForSaveSlot(slotNumber);
  int target = slotNumber;
  bool replacing = false;
  if (!migrate) {
    auto free = FreeSlots(ListOfSavedGames(GameType::Solo, false));
    if (!free.empty()) {
      target = free.front();
    } else {
      // The source slot is excluded, so that a copy cannot overwrite its own original.
      target = OldestSoloSlotExcept(slotNumber);
      replacing = true;
      if (target < 0) {
        LogUtil::LogMessage("No slot can take a copy of slot " + std::to_string(slotNumber));
        return nullptr;
      }
    }
  }
  std::string targetFolder = SlotDirectory(target);
  std::string targetFile = PathForSaveSlot(target);
  PathUtil::CreateDir(targetFolder);
  // The list can miss a file that exists, as it does for an obsolete save, and a migration can
  // meet a save already in the new layout. The copy gives up rather than overwrite either.
  if (!replacing && PathUtil::FileExists(targetFile)) {
    LogUtil::LogException(
        std::runtime_error("Cannot copy slot " + std::to_string(slotNumber) + ": " + targetFile + " already exists"));
    return nullptr;
  }
  auto text = PathUtil::ReadFile(source);
  if (!text || !WriteFile(targetFile, *text)) {
    LogUtil::LogException(std::runtime_error("Cannot copy " + source + " to " + targetFile));
    return nullptr;
  }
  if (replacing) {
    // The given-up save's back-ups belong to the game the copy replaced.
    LogUtil::LogMessage("All solo slots are used: the copy of slot " + std::to_string(slotNumber) +
                        " replaced the oldest save, slot " + std::to_string(target));
    // Done after the copy is written: a failed write returned above and leaves the old back-ups in
    // place.
    DeleteGameFolder(PathUtil::Combine(targetFolder, PathData::TempSaveDirName));
    // The slot now holds the copy. Were it still marked, the next save there would delete the
    // copy's back-ups.
    if (ReclaimedSlot() == target) ReclaimedSlot() = 0;
  }
  return (*found)->Clone(target);
}

SaveFileResult FileManager::Write(const std::string& folder, const std::string& path, const std::string& text) {
  PathUtil::CreateDir(folder);
  if (WriteFile(path, text)) return SaveFileResult::Written;
  // A folder that exists but refuses writing is the access-denied case the player is told about.
  if (PathUtil::DirExists(folder) && ::access(folder.c_str(), W_OK) != 0) return SaveFileResult::AccessDenied;
  return SaveFileResult::Failed;
}

void FileManager::ForTests::SetSaveSink(Sink sink) { SaveSink() = std::move(sink); }
void FileManager::ForTests::SetFileWriter(Writer writer) { FileWriter() = std::move(writer); }

std::string FileManager::SaveDataBackUpDocDirectory(int slotNumber, const std::string& gameName, GameType gameType) {
  // A solo game is placed by its slot even if it has a name; another game without a name falls
  // back to the slot as well. Asking for the folder also creates it.
  std::string folder = gameType != GameType::Solo && !gameName.empty() ? PathForSaveDirectory(gameType, gameName)
                                                                       : SlotDirectory(slotNumber);
  std::string backUps = PathUtil::Combine(folder, PathData::TempSaveDirName);
  if (!PathUtil::DirExists(backUps)) PathUtil::CreateDir(backUps);
  return backUps;
}

std::string FileManager::SaveDataPhaseBackUpFilePath(int slotNumber, const std::string& gameName, GameType gameType) {
  std::string folder = SaveDataBackUpDocDirectory(slotNumber, gameName, gameType);
  // The number is taken from the files on disk at each call, so two calls with no write between
  // them give the same path.
  return PathUtil::Combine(folder, PathData::TempSaveFilePrefix + std::to_string(NextBackUpNumber(folder)) + ".xml");
}

// Writes the save first and then a numbered back-up with the same text. If the save fails, no
// back-up is made. After that the answer is the back-up's result, so anything but Written can also
// come with a save that is already on disk.
SaveFileResult FileManager::SaveGameData(int slotNumber, const std::string& xmlData) {
  auto header = GD::GameHeader();
  // Without a header, or for any type but Online, the save goes to the numbered slot.
  bool online = header && header->gameType == GameType::Online;
  std::string folder = online ? PathForSaveDirectory(header->gameType, header->gameName) : SlotDirectory(slotNumber);
  std::string file = online ? PathForMultiPlayerGame(header->gameType, header->gameName) : PathForSaveSlot(slotNumber);
  if (auto& sink = SaveSink()) return sink(file, xmlData);
  SaveFileResult result = Write(folder, file, xmlData);
  if (result != SaveFileResult::Written) return result;
  if (!online && slotNumber == ReclaimedSlot()) {
    // The save given up for this game is replaced now: its back-ups go with it.
    ReclaimedSlot() = 0;
    // Must come before the back-up path below is asked for. Otherwise the new game's first back-up
    // would take a number after the old ones and be deleted together with them.
    DeleteGameFolder(PathUtil::Combine(folder, PathData::TempSaveDirName));
  }
  std::string backUp = online ? SaveDataPhaseBackUpFilePath(slotNumber, header->gameName, header->gameType)
                              : SaveDataPhaseBackUpFilePath(slotNumber, "", GameType::Solo);
  return Write(PathUtil::DirName(backUp), backUp, xmlData);
}

void FileManager::MigrateFromOldtoNewFileSystem() {
  auto files = PathUtil::GetAllFilesNameFromPath(PathUtil::GameFolder(), false);
  if (files) {
    for (const FileEntry& file : *files) {
      if (!EndsWith(file.name, SaveFileSuffix)) continue;
      auto summary = ExtractSummary(file.fullName, file.name);
      // A file without a usable slot number has no slot folder to go to and is passed over.
      if (summary->slotNumber < 1 || summary->slotNumber > MaxNumberOfSavedSoloGame) continue;
      DuplicateSavedSoloGame(summary->slotNumber, true);
    }
  }
  DeleteMigratedSavedSoloGame();
}

void FileManager::DeleteMigratedSavedSoloGame() {
  std::string folder = PathUtil::GameFolder();
  // The list leaves out obsolete saves, so their files stay in the game folder.
  for (const auto& summary : ListOfSavedGames(GameType::Solo, true)) {
    auto files = PathUtil::GetAllFilesNameFromPath(folder, PrefixSaveNameForSlot(summary->slotNumber) + "*.xml", false);
    if (!files) continue;
    for (const FileEntry& file : *files) PathUtil::DeleteFile(file.fullName);
  }
}

std::string FileManager::FolderWithSavedDataForGameSlot(int slotNumber) {
  // The solo folder has to exist first, because DeleteGameFolder accepts a target only below an
  // existing save folder.
  PathUtil::CreateDir(SoloFolder());
  std::string scratch = PathUtil::Combine(SoloFolder(), SavedDataDirName);
  // Emptied at every call, so files collected for another slot do not linger. The folder returned
  // therefore holds its contents only until the next call.
  DeleteGameFolder(scratch);
  PathUtil::CreateDir(scratch);
  // Starts with, so that slot 3 does not collect the files of slot 13.
  std::string prefix = PrefixSaveNameForSlot(slotNumber);
  if (auto files = PathUtil::GetAllFilesNameFromPath(PathUtil::GameFolder(), false))
    for (const FileEntry& file : *files)
      if (StartsWith(file.name, prefix))
        PathUtil::CopyFile(file.fullName, PathUtil::Combine(scratch, file.name), false);
  return scratch;
}

namespace {
bool IsBeta() { return FileManager::productName.find("BETA") != std::string::npos; }
}  // namespace

std::string FileManager::UserDataFileName() {
  return IsBeta() ? PathData::UserDataFileName_BETA : PathData::UserDataFileName;
}

std::string FileManager::PathForUserData() {
  std::string folder = PathUtil::GameFolder();
  std::string current = PathUtil::Combine(folder, UserDataFileName());
  // Once the current file exists, the previous one is no longer consulted.
  if (PathUtil::FileExists(current)) return current;
  std::string previous = IsBeta() ? PathData::UserDataFileName_BETA_Previous : PathData::UserDataFileName_Previous;
  // A copy that fails leaves the settings at their defaults, which is no reason to stop.
  if (!previous.empty()) {
    std::string previousPath = PathUtil::Combine(folder, previous);
    // Copied, not moved, so the previous file remains. The current path is returned whatever
    // happens, so the caller may be given a file that does not exist yet.
    if (PathUtil::FileExists(previousPath)) PathUtil::CopyFile(previousPath, current, false);
  }
  return current;
}

std::string FileManager::PathForTechnicalLog() {
  return PathUtil::Combine(PathUtil::GameFolder(), PathData::TechnicalLogFileName);
}

std::string FileManager::PathForTechnicalLogPrevious() {
  return PathUtil::Combine(PathUtil::GameFolder(), PathData::TechnicalLogPrevioussFileName);
}

// Escapes byte by byte all but the characters RFC 3986 leaves unreserved: a space becomes %20 and
// the two UTF-8 bytes of é become %C3%A9. Slashes and colons are escaped too, so pass one part of
// an address, not a whole one.
std::string FileManager::MyEscapeURL(std::string_view url) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string escaped;
  // Unsigned, because a byte above 127 could otherwise be negative and the shift below would index
  // outside the table.
  for (unsigned char c : url) {
    bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letterOrDigit || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += char(c);
    } else {
      escaped += '%';
      // The upper four bits come first, then the lower four: a slash, 0x2F, gives "2" and "F".
      escaped += Hex[c >> 4];
      escaped += Hex[c & 15];
    }
  }
  return escaped;
}
