// Save slots and save files: where each game is written, its back-up copies, the list of saves and the next free slot.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameType.h"

class GameHeader;
class SavedGameSummary;

// The outcome of writing a game to disk.
enum class SaveFileResult { Written, AccessDenied, Failed };

class FileManager {
 public:
  static constexpr int MaxNumberOfSavedSoloGame = 99;

  static std::string FileNameStart();
  static std::string LogfileNameStart();

  // Documents/Pellmoor/Solo, or Pellmoor/Online/<game> for an online game or a named game; the
  // name is first reduced to one safe file-name component.
  static std::string PathForSaveDirectory(GameType type, const std::string& gameName);
  // The layout before slot folders: the game folder itself for local games.
  static std::string OldPathForSaveDirectory(GameType type, const std::string& gameName);
  static std::string PrefixSaveNameForSlot(int slotNumber);
  static std::string SaveNameForSlot(int slotNumber);
  static std::string PrefixSaveNameForMultiPlayerGame(const std::string& gameName);
  static std::string SaveNameForMultiPlayerGame(const std::string& gameName);
  static std::string PathForSaveSlot(int slotNumber);
  static std::string OldPathForSaveSlot(int slotNumber);
  static std::string PathForMultiPlayerGame(GameType gameType, const std::string& gameName);
  // Empty for a null header.
  static std::string PathForMultiPlayerGame(const std::shared_ptr<GameHeader>& header);
  static std::string PathForBackUpDirectory(const std::shared_ptr<GameHeader>& header);
  static std::string PathForBackUpDirectory(GameType gameType, const std::string& gameName);
  static std::string PathForOnlineRestoreFile(const std::string& gameName);
  // The number before the first "-" of a save's file name; -1 when there is none.
  static int ExtractSlotNumber(std::string_view saveName);

  // The product name of this build; one whose name holds "BETA" keeps settings of its own.
  static inline std::string productName = "Pellmoor";
  static std::string UserDataFileName();
  // The user settings file in the game folder; a beta build first copies the release file once.
  static std::string PathForUserData();
  static std::string PathForTechnicalLog();
  static std::string PathForTechnicalLogPrevious();
  // Every byte outside the unreserved characters of a URL percent-encoded, a blank as "%20".
  static std::string MyEscapeURL(std::string_view url);

  // The summary of one save file; a file that cannot be read gives date, name and slot only.
  static std::shared_ptr<SavedGameSummary> ExtractSummary(const std::string& fullPath, const std::string& fileName);
  // The saves of a game type, newest first; saves of an obsolete version are left out, files
  // that cannot be read are kept. `old` lists the flat layout before slot folders.
  static std::vector<std::shared_ptr<SavedGameSummary>> ListOfSavedGames(GameType mode, bool old);
  // The lowest of slots 1 to 99 without a save. When all are taken, the slot of the oldest save,
  // which is not deleted: the new game's first successful save replaces it and its back-ups.
  static int NextAvailableSoloGameSlotNumber();
  // Deletes the oldest solo save with its back-ups and answers its slot (1 without saves).
  static int DeleteTheOldiestSavedSoloGame();
  // Deletes a solo slot's folder with its back-ups; nothing when there are no saves at all.
  static void DeleteSavedSoloGame(int slotNumber);
  // Deletes the local folder of an online game; nothing for a local or unnamed game.
  static void DeleteOnlineArchive(const std::shared_ptr<GameHeader>& gameHeader);
  // Copies a solo save into the next free slot (or, migrating, from the flat layout into its own
  // slot folder); null when the slot holds no listed save or the copy failed. The source is never
  // the save given up to make room.
  static std::shared_ptr<SavedGameSummary> DuplicateSavedSoloGame(int slotNumber, bool migrate);
  // Writes the game to its save file (the slot's, or the online game's named by the current
  // game header) and to a new numbered back-up copy.
  static SaveFileResult SaveGameData(int slotNumber, const std::string& xmlData);
  // The back-up folder of a slot or of a named game, created when missing.
  static std::string SaveDataBackUpDocDirectory(int slotNumber, const std::string& gameName, GameType gameType);
  // TempSave-<highest back-up number + 1>.xml in the back-up folder, TempSave-0.xml in an empty one.
  static std::string SaveDataPhaseBackUpFilePath(int slotNumber, const std::string& gameName, GameType gameType);
  // Writes an online game's document to its local restore file; a failure is logged and raises
  // the read/write-error event.
  static SaveFileResult CopyOnlineGameDataLocally(const std::string& gameName, const std::string& gameXmlData,
                                                  const std::string& playersXmlData);
  // Moves the solo saves of the flat layout into slot folders. Nothing runs it at start-up.
  static void MigrateFromOldtoNewFileSystem();
  static void DeleteMigratedSavedSoloGame();
  // Solo/SavedData, emptied and filled with the slot's files of the flat layout.
  static std::string FolderWithSavedDataForGameSlot(int slotNumber);

  // Forgets a slot given up for a new game that has not been saved yet (a game started or loaded).
  static void ResetGameState();

  struct ForTests {
    // Receives each game SaveGameData would write, with the save file's path, in place of the
    // disk (tests and benchmarks that play many segments); null writes to the disk again.
    using Sink = std::function<SaveFileResult(const std::string& path, const std::string& xmlData)>;
    static void SetSaveSink(Sink sink);
    // Writes each save, back-up and copy in place of the atomic file writer; null restores it.
    using Writer = std::function<bool(const std::string& path, std::string_view text)>;
    static void SetFileWriter(Writer writer);
  };

 private:
  static std::string SlotDirectory(int slotNumber);
  static SaveFileResult Write(const std::string& folder, const std::string& path, const std::string& text);
  // Whether the version service calls saves of this version obsolete.
  static bool IsObsolete(const std::string& appVersion);
  // Removes a folder with its content only when it lies directly in the Solo or Online folder.
  static bool DeleteGameFolder(const std::string& path);
  static int OldestSoloSlotExcept(int excludedSlot);
};
