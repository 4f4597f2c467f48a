// The journal's temporary messages posted to the cloud game while the opponent is to play.
#include "eventlog/LogEventManager.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "state/GD.h"

// A failed post is only logged: the messages stay in the list and go with the next save.
void LogEventManager::PostTempMessages() {
  auto game = std::make_shared<OnlineGame>();
  game->header = GD::GameHeader();
  game->tempMessages = TempMessgesToXML();
  GM::SaveCloudGameTempMessages(game, [](GameManagerReturnType returnType) {
    if (returnType != GameManagerReturnType::OK)
      LogUtil::LogMessage("Error while saving Online game temp messages :" + EnumName(returnType));
  });
}
