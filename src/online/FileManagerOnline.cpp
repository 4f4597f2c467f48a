// The file layer's concerns that need online play: the version service and the local copy of a cloud game.
#include <stdexcept>

#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "sequence/RuntimeGameEvent.h"

bool FileManager::IsObsolete(const std::string& appVersion) { return VersionManager::IsGameDataObsolete(appVersion); }

SaveFileResult FileManager::CopyOnlineGameDataLocally(const std::string& gameName, const std::string& gameXmlData,
                                                      const std::string&) {
  SaveFileResult result = SaveFileResult::Failed;
  try {
    result = Write(PathForSaveDirectory(GameType::Online, gameName), PathForOnlineRestoreFile(gameName), gameXmlData);
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
  if (result != SaveFileResult::Written) {
    // Runs inside a cloud callback: the player hears of it, the callback goes on.
    LogUtil::LogMessage("Could not write the local copy of the online game " + gameName);
    GE::GetOrCreate<RuntimeGameEvent>()->SendReadWriteError();
  }
  return result;
}
