// The facades of online play over the installed cloud service.
#include "online/CloudServices.h"

#include <optional>
#include <string_view>
#include <utility>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "online/BuildInfo.h"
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

bool UM::IsLogguedIn() { return !UD::shared()->TokenId.empty(); }

bool UM::DidLogguedBefore() {
  auto token = UD::shared()->RefreshToken();
  return token && !token->empty();
}

void UM::RefreshAuthenticationToken(std::function<void(GameManagerReturnType)> callback, bool refreshProfile) {
  (void)refreshProfile;
  auto token = UD::shared()->RefreshToken();
  auto services = GM::Services();
  if (!services || !token || token->empty()) {
    if (!services) LogMissingService();
    LogUtil::LogMessage("RefreshAuthenticationToken failed: no service or no refresh token");
    if (callback) callback(GameManagerReturnType::ERROR);
    return;
  }
  services->RefreshAuthenticationToken(*token, [callback](GameManagerReturnType code, std::string idToken) {
    if (code == GameManagerReturnType::OK && !idToken.empty())
      UD::shared()->SetTokenId(std::move(idToken));
    else
      LogUtil::LogMessage("RefreshAuthenticationToken failed: " + EnumName(code));
    if (callback) callback(code);
  });
}

void UM::LogOut() {
  auto data = UD::shared();
  data->SetTokenId("");
  data->SetRefreshToken(std::nullopt);
  GE::GetOrCreate<UserGameEvent>()->Logout();
}

std::string VersionManager::AppVersion() { return PELLMOOR_APP_VERSION; }

std::string VersionManager::ProductName() { return PELLMOOR_PRODUCT_NAME; }

bool VersionManager::IsBetaVersion() { return ProductName().find("BETA") != std::string::npos; }

std::string VersionManager::DisplayedVersionString() { return "v " + AppVersion() + (IsBetaVersion() ? " beta" : ""); }

namespace {
std::vector<std::string>& ObsoleteVersions() {
  static std::vector<std::string> versions;
  return versions;
}

// The first two numbers of a version text ("1.2.3" gives 1 and 2, "2" gives 2 and 0); nullopt
// when it does not start with a number.
std::optional<std::pair<int, int>> MajorVersion(std::string_view version) {
  int parts[2] = {0, 0};
  std::size_t at = 0;
  for (int i = 0; i < 2; ++i) {
    std::size_t end = version.find('.', at);
    std::string_view piece = version.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    auto number = number_text::ParseInt(piece);
    if (!number) {
      if (i == 0) return std::nullopt;
      break;
    }
    parts[i] = *number;
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return std::make_pair(parts[0], parts[1]);
}
}  // namespace

bool VersionManager::IsGameDataObsolete(const std::string& version) {
  auto major = MajorVersion(version);
  if (!major) return false;
  for (const std::string& obsolete : ObsoleteVersions())
    if (auto marked = MajorVersion(obsolete); marked && *marked >= *major) return true;
  return false;
}

void VersionManager::SetObsoleteVersions(std::vector<std::string> versions) {
  ObsoleteVersions() = std::move(versions);
}

namespace {
struct OncePerRun {
  bool versionsRead = false;
  bool messageChecked = false;
};
OncePerRun& Once() {
  static OncePerRun once;
  return once;
}
}  // namespace

void VersionManager::GetAllVersions() {
  if (Once().versionsRead) return;
  Once().versionsRead = true;
  auto services = GM::Services();
  if (!services) {
    LogMissingService();
    return;
  }
  services->GetAllVersions([](GameManagerReturnType code, std::vector<std::string> obsolete) {
    if (code == GameManagerReturnType::OK)
      SetObsoleteVersions(std::move(obsolete));
    else
      LogUtil::LogMessage("GetAllVersions failed: " + EnumName(code));
  });
}

void VersionManager::CheckForInAppMessage() {
  if (Once().messageChecked) return;
  Once().messageChecked = true;
  auto services = GM::Services();
  if (!services) {
    LogMissingService();
    return;
  }
  services->GetInAppMessage([](GameManagerReturnType code, std::shared_ptr<InAppMessage> message) {
    if (code != GameManagerReturnType::OK) {
      LogUtil::LogMessage("CheckForInAppMessage failed: " + EnumName(code));
      return;
    }
    if (message) GE::GetOrCreate<UserGameEvent>()->NewMessage(std::move(message));
  });
}

void VersionManager::ResetForTests() { Once() = {}; }
