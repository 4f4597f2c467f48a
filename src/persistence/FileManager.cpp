// Save slots, save files and their back-up copies.
#include "persistence/FileManager.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "infra/LogUtil.h"
#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "infra/SafeFileName.h"
#include "persistence/GameHeader.h"
#include "state/GD.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* GameFileNameStart = "GameData";
constexpr const char* GameFileNameExt = "xml";
constexpr const char* OnlineGameRestoreFile = "LocalSaveGameData.xml";
constexpr const char* TempSaveDirName = "TempSave";
constexpr const char* TempSaveFilePrefix = "TempSave-";

std::string SoloFolder() { return PathUtil::Combine(PathUtil::GameFolder(), "Solo"); }
std::string OnlineFolder() { return PathUtil::Combine(PathUtil::GameFolder(), "Online"); }

// The slot's file's last write time, or nullopt when the slot holds no save.
std::optional<fs::file_time_type> SlotWriteTime(int slot) {
  std::error_code ec;
  auto time = fs::last_write_time(FileManager::PathForSaveSlot(slot), ec);
  if (ec) return std::nullopt;
  return time;
}

int CountFiles(const std::string& folder) {
  std::error_code ec;
  int count = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) ++count;
  return count;
}
}  // namespace

std::string FileManager::PathForSaveDirectory(GameType type, const std::string& gameName) {
  if (type == GameType::Online || !gameName.empty())
    return PathUtil::Combine(type == GameType::Online ? OnlineFolder() : SoloFolder(), ToSafeFileName(gameName));
  return SoloFolder();
}

std::string FileManager::SaveNameForSlot(int slotNumber) {
  return std::to_string(slotNumber) + "-" + GameFileNameStart + "." + GameFileNameExt;
}

std::string FileManager::SlotDirectory(int slotNumber) {
  return PathUtil::Combine(PathForSaveDirectory(GameType::Solo, ""), std::to_string(slotNumber));
}

std::string FileManager::PathForSaveSlot(int slotNumber) {
  return PathUtil::Combine(SlotDirectory(slotNumber), SaveNameForSlot(slotNumber));
}

std::string FileManager::PathForMultiPlayerGame(GameType gameType, const std::string& gameName) {
  return PathUtil::Combine(PathForSaveDirectory(gameType, gameName),
                           ToSafeFileName(gameName) + "-" + GameFileNameStart + "." + GameFileNameExt);
}

std::string FileManager::PathForOnlineRestoreFile(const std::string& gameName) {
  return PathUtil::Combine(PathForSaveDirectory(GameType::Online, gameName), OnlineGameRestoreFile);
}

int FileManager::NextAvailableSoloGameSlotNumber() {
  int oldestSlot = -1;
  std::optional<fs::file_time_type> oldest;
  for (int slot = 1; slot <= MaxNumberOfSavedSoloGame; ++slot) {
    auto time = SlotWriteTime(slot);
    if (!time) return slot;
    if (!oldest || *time < *oldest) {
      oldest = time;
      oldestSlot = slot;
    }
  }
  LogUtil::LogMessage("All solo slots are used: deleting the oldest save, slot " + std::to_string(oldestSlot));
  PathUtil::DeleteDir(SlotDirectory(oldestSlot), true);
  return oldestSlot;
}

SaveFileResult FileManager::Write(const std::string& folder, const std::string& path, const std::string& text) {
  PathUtil::CreateDir(folder);
  if (PathUtil::WriteFileAtomically(path, text)) return SaveFileResult::Written;
  // A folder that exists but refuses writing is the access-denied case the player is told about.
  if (PathUtil::DirExists(folder) && ::access(folder.c_str(), W_OK) != 0) return SaveFileResult::AccessDenied;
  return SaveFileResult::Failed;
}

namespace {
FileManager::ForTests::Sink& SaveSink() {
  static FileManager::ForTests::Sink sink;
  return sink;
}
}  // namespace

void FileManager::ForTests::SetSaveSink(Sink sink) { SaveSink() = std::move(sink); }

SaveFileResult FileManager::SaveGameData(int slotNumber, const std::string& xmlData) {
  auto header = GD::GameHeader();
  bool online = header && header->gameType == GameType::Online;
  std::string folder = online ? PathForSaveDirectory(header->gameType, header->gameName) : SlotDirectory(slotNumber);
  std::string file = online ? PathForMultiPlayerGame(header->gameType, header->gameName) : PathForSaveSlot(slotNumber);
  if (auto& sink = SaveSink()) return sink(file, xmlData);
  SaveFileResult result = Write(folder, file, xmlData);
  if (result != SaveFileResult::Written) return result;
  std::string backUpFolder = PathUtil::Combine(folder, TempSaveDirName);
  PathUtil::CreateDir(backUpFolder);
  std::string backUp =
      PathUtil::Combine(backUpFolder, TempSaveFilePrefix + std::to_string(CountFiles(backUpFolder)) + ".xml");
  return Write(backUpFolder, backUp, xmlData);
}

SaveFileResult FileManager::CopyOnlineGameDataLocally(const std::string& gameName, const std::string& gameXmlData,
                                                      const std::string&) {
  return Write(PathForSaveDirectory(GameType::Online, gameName), PathForOnlineRestoreFile(gameName), gameXmlData);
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
  if (PathUtil::FileExists(current)) return current;
  std::string previous = IsBeta() ? PathData::UserDataFileName_BETA_Previous : PathData::UserDataFileName_Previous;
  // A copy that fails leaves the settings at their defaults, which is no reason to stop.
  if (!previous.empty()) {
    std::string previousPath = PathUtil::Combine(folder, previous);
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

std::string FileManager::MyEscapeURL(std::string_view url) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string escaped;
  for (unsigned char c : url) {
    bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letterOrDigit || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += char(c);
    } else {
      escaped += '%';
      escaped += Hex[c >> 4];
      escaped += Hex[c & 15];
    }
  }
  return escaped;
}
