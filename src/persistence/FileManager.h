// Save slots and save files: where each game is written, its back-up copies and the next free slot.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "state/GameType.h"

// The outcome of writing a game to disk.
enum class SaveFileResult { Written, AccessDenied, Failed };

class FileManager {
 public:
  static constexpr int MaxNumberOfSavedSoloGame = 99;

  // Documents/Pellmoor/Solo, or Pellmoor/Online/<game> for an online game or a named game.
  static std::string PathForSaveDirectory(GameType type, const std::string& gameName);
  static std::string SaveNameForSlot(int slotNumber);
  static std::string PathForSaveSlot(int slotNumber);
  static std::string PathForMultiPlayerGame(GameType gameType, const std::string& gameName);
  static std::string PathForOnlineRestoreFile(const std::string& gameName);
  // The product name of this build; one whose name holds "BETA" keeps settings of its own.
  static inline std::string productName = "Pellmoor";
  static std::string UserDataFileName();
  // The user settings file in the game folder; a beta build first copies the release file once.
  static std::string PathForUserData();
  static std::string PathForTechnicalLog();
  static std::string PathForTechnicalLogPrevious();
  // Every byte outside the unreserved characters of a URL percent-encoded, a blank as "%20".
  static std::string MyEscapeURL(std::string_view url);

  // The lowest of slots 1 to 99 without a save; when all are taken, the oldest save is
  // deleted and its slot answered.
  static int NextAvailableSoloGameSlotNumber();
  // Writes the game to its save file (the slot's, or the online game's named by the current
  // game header) and to a new numbered back-up copy.
  static SaveFileResult SaveGameData(int slotNumber, const std::string& xmlData);
  // Writes an online game's document to its local restore file.
  static SaveFileResult CopyOnlineGameDataLocally(const std::string& gameName, const std::string& gameXmlData,
                                                  const std::string& playersXmlData);

  struct ForTests {
    // Receives each game SaveGameData would write, with the save file's path, in place of the
    // disk (tests and benchmarks that play many segments); null writes to the disk again.
    using Sink = std::function<SaveFileResult(const std::string& path, const std::string& xmlData)>;
    static void SetSaveSink(Sink sink);
  };

 private:
  static std::string SlotDirectory(int slotNumber);
  static SaveFileResult Write(const std::string& folder, const std::string& path, const std::string& text);
};
