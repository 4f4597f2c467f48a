// The facades of online play over the installed cloud service.
#include "online/CloudServices.h"

#include <optional>
#include <utility>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "online/CloudUtil.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/GD.h"

namespace {
std::shared_ptr<ICloudServices>& InstalledServices() {
  static std::shared_ptr<ICloudServices> services;
  return services;
}

void LogMissingService() { LogUtil::LogMessage("No cloud service is set up"); }
}  // namespace

void GM::Install(std::shared_ptr<ICloudServices> services) { InstalledServices() = std::move(services); }

std::shared_ptr<ICloudServices> GM::Services() { return InstalledServices(); }

bool GM::IsConfigured() { return Services() != nullptr || CloudUtil::IsConfigured(); }

void GM::GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) {
  if (auto services = Services()) return services->GetCloudGame(gameID, std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR, nullptr);
}

void GM::SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  if (auto services = Services()) return services->SaveCloudGame(std::move(game), std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}

void GM::SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  if (auto services = Services()) return services->SaveCloudGameTempMessages(std::move(game), std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}

void GM::DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  if (auto services = Services()) return services->DeleteCloudGameEmailMessageId(std::move(game), std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}

void GM::GetMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                         CloudGameCallback callback) {
  if (auto services = Services()) return services->GetMyCloudGames(userCloudID, excludedGameID, std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}

void GM::RefreshMyOnlineGames(const std::string& excludedGameID) {
  auto user = UD::GetOnlineUser();
  std::string me = user && user->cloudID ? *user->cloudID : "";
  GetMyCloudGames(me, excludedGameID, [](GameManagerReturnType returnType) {
    if (returnType != GameManagerReturnType::OK)
      LogUtil::LogMessage("Error while updating my games after passign the hand " + EnumName(returnType));
  });
}

void MM::SendGameDataToOpponentByEmail(const std::optional<std::string>& email, const std::string& message) {
  if (!email) return;
  auto header = GD::GameHeader();
  if (!header || !header->IsMultiPlayerGame()) return;
  if (auto services = GM::Services())
    services->SendTurnNotice(*email, message);
  else
    LogMissingService();
}

void GM::CreateCloudGame(std::shared_ptr<GameHeader> header, CloudGameCallback callback) {
  if (auto services = Services()) return services->CreateCloudGame(std::move(header), std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}
