// The facades of online play over the installed cloud service.
#include "online/CloudServices.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudUtil.h"
#include "online/GameManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/Side.h"

namespace {
// Forwards each online-play request to the cloud service in force and answers ERROR to a caller
// that left a callback when there is none. The installed pointer is one static shared by GM and
// MM, and GM::Services() chooses between it and the service of the settings anew at each call.
// Requests take one of two paths: straight to the service, or through OnFreshToken, which
// refreshes the sign-in token first. Joining a game chains these steps: refresh, read, checks and
// changes in memory, then a second refresh and a conditional write of the players.
std::shared_ptr<ICloudServices>& InstalledServices() {
  static std::shared_ptr<ICloudServices> services;
  return services;
}

void LogMissingService() { LogUtil::LogMessage("No cloud service is set up"); }
}  // namespace

// Affects requests from now on: one already passed on stays with the service that received it,
// while one still waiting in OnFreshToken goes to the new service.
void GM::Install(std::shared_ptr<ICloudServices> services) { InstalledServices() = std::move(services); }

std::shared_ptr<ICloudServices> GM::Services() {
  // An installed service wins over the settings, even when these are filled in.
  if (auto installed = InstalledServices()) return installed;
  if (!CloudUtil::IsConfigured()) return nullptr;
  // Built on first need and kept for the rest of the run. The settings are still asked before it
  // on each call, so emptying them gives null again although the object exists.
  static auto settings = std::make_shared<CloudGameServices>();
  return settings;
}

// Asking may itself build the service of the settings, since Services() creates it on first use.
bool GM::IsConfigured() { return Services() != nullptr || CloudUtil::IsConfigured(); }

void GM::GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) {
  // The callback is moved only on the path that returns, so it is still intact for the ERROR
  // answer below. The local pointer keeps the service alive during the call even if another is
  // installed meanwhile.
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
  // Goes out on the current token and answers a code alone; the overload without an excluded game
  // refreshes the token first and hands back the list.
  if (auto services = Services()) return services->GetMyCloudGames(userCloudID, excludedGameID, std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}

void GM::RefreshMyOnlineGames(const std::string& excludedGameID) {
  auto user = UD::GetOnlineUser();
  // With no signed-in user or no cloud id the request is still made, with an empty id.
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
  // There is no completion to answer here, so without a service the log line is the only trace.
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

// --- The saved-games window's requests.

namespace {
// Runs the request on a fresh sign-in token, whatever the refresh answered; without a service the
// request is not made and `missing` answers instead.
void OnFreshToken(std::function<void(ICloudServices&)> request, std::function<void()> missing) {
  // Checked before the refresh, so that no token is requested for nothing; `missing` then runs
  // before this function returns.
  if (!GM::Services()) {
    LogMissingService();
    if (missing) missing();
    return;
  }
  // The lambda's parameter type selects the UM overload meant for cloud games; its code is
  // deliberately left unread.
  UM::RefreshAuthenticationToken(
      [request = std::move(request), missing = std::move(missing)](GameManagerReturnType) {
        // Looked up again because the service may have been replaced or removed while the refresh
        // ran. The reference given to `request` is only guaranteed for that call, so a request
        // must not keep it.
        if (auto services = GM::Services())
          request(*services);
        else if (missing)
          missing();
      },
      false);
}

void Answer(const CloudGameCallback& callback, GameManagerReturnType code) {
  if (callback) callback(code);
}
}  // namespace

void GM::GetNewCloudGames(GetCloudGamesCallback callback) {
  OnFreshToken([callback](ICloudServices& services) { services.ListNewCloudGames(callback); },
               [callback] {
                 if (callback) callback(GameManagerReturnType::ERROR, {});
               });
}

void GM::GetMyCloudGames(const std::string& userCloudID, GetCloudGamesCallback callback) {
  // The empty text stands for no excluded game.
  OnFreshToken(
      [userCloudID, callback](ICloudServices& services) { services.ListMyCloudGames(userCloudID, "", callback); },
      [callback] {
        if (callback) callback(GameManagerReturnType::ERROR, {});
      });
}

void GM::JoinCloudGame(std::shared_ptr<GameHeader> header, GetCloudGameCallback callback) {
  auto fail = [callback](GameManagerReturnType code) {
    if (callback) callback(code, nullptr);
  };
  // Answers at once, before any token refresh.
  if (!header) return fail(GameManagerReturnType::GAME_NOTFOUND);
  OnFreshToken(
      [header, callback, fail](ICloudServices& services) {
        // Only the name is taken from the caller's header; status, players and sides come from
        // this new read, as the listed copy may be out of date.
        services.GetCloudGame(
            header->gameName, [callback, fail](GameManagerReturnType code, std::shared_ptr<OnlineGame> game) {
              // Every account may read a game waiting for its opponent, only its players one that
              // began: a listed game that may no longer be read has been taken.
              if (code == GameManagerReturnType::FORBIDDEN) return fail(GameManagerReturnType::GAME_STARTED);
              if (code != GameManagerReturnType::OK) return fail(code);
              if (!game || !game->header) return fail(GameManagerReturnType::GAME_NOTFOUND);
              if (game->header->status != GameStatusType::New) return fail(GameManagerReturnType::GAME_STARTED);
              auto joined = game->header;
              // Guards the access to players[1] below, which would be out of range with fewer than
              // two entries.
              if (joined->players.size() < 2) {
                LogUtil::LogMessage("Join online game: the game has no second seat");
                return fail(GameManagerReturnType::ERROR);
              }
              auto me = UD::ThisPlayer(GameType::Online);
              if (!me || !me->cloudID() || me->cloudID()->empty()) return fail(GameManagerReturnType::NOTLOGGUEDIN);
              auto& seat = joined->players[1];
              // A null seat counts as open, just like one whose player has no cloud id or an empty
              // one.
              auto seated = seat ? seat->cloudID() : std::nullopt;
              // The second seat is open, or kept for this user by the creator's invitation.
              if (seated && !seated->empty() && *seated != *me->cloudID())
                return fail(GameManagerReturnType::GAME_STARTED);
              LogUtil::LogMessage("Join online game");
              // The seat's side must be copied before the next line replaces its player.
              me->side = seat ? seat->side : SideType::None;
              seat = me;
              auto creator = joined->GetCreatorPlayer();
              SideType creatorSide = creator ? creator->side : SideType::None;
              // A creator without a fixed side leaves the sides to the scenario's assignment; if
              // the scenario cannot be built, the joiner keeps the side copied from the seat. A
              // creator with a fixed side gives the joiner the opposite one, whatever the seat
              // held.
              if (creatorSide == SideType::Both || creatorSide == SideType::Random || creatorSide == SideType::None) {
                if (auto scenario = Scenario::BuildScenario(joined->scenarioTitle))
                  joined->AssignSideToPlayers(*scenario, SideType::Both, true);
              } else {
                me->side = Side::Opposite(creatorSide);
              }
              // Joining writes the players alone, which the store's rules let a joiner write, and
              // only while nobody else took the seat since the read: of two joiners, one wins.
              game->onlyIfUnchanged = true;
              GM::SaveCloudGamePlayers(game, [callback, game](GameManagerReturnType saved) {
                // The flag has to stay set until the answer, because the write leaves only after
                // another token refresh. Clearing it on success and failure alike keeps later
                // saves of this object unconditional.
                game->onlyIfUnchanged = false;
                // After a failed save the game in memory already holds the new player, so null is
                // handed out instead of it.
                if (callback) callback(saved, saved == GameManagerReturnType::OK ? game : nullptr);
              });
            });
      },
      [fail] { fail(GameManagerReturnType::ERROR); });
}

void GM::DeleteCloudGame(const std::string& gameName, CloudGameCallback callback) {
  OnFreshToken([gameName, callback](ICloudServices& services) { services.DeleteCloudGame(gameName, callback); },
               [callback] { Answer(callback, GameManagerReturnType::ERROR); });
}

void GM::SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  OnFreshToken([game, callback](ICloudServices& services) { services.SaveCloudGamePlayers(game, callback); },
               [callback] { Answer(callback, GameManagerReturnType::ERROR); });
}

void GM::SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  OnFreshToken([game, callback](ICloudServices& services) { services.SaveCloudGameReminder(game, callback); },
               [callback] { Answer(callback, GameManagerReturnType::ERROR); });
}

void GM::DuplicateCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  OnFreshToken([game, callback](ICloudServices& services) { services.DuplicateCloudGame(game, callback); },
               [callback] { Answer(callback, GameManagerReturnType::ERROR); });
}

std::string GM::ErrorMessage(GameManagerReturnType code) { return GameManager::ErrorMessage(code); }

void GM::SaveCloudGameEmailMessageId(const std::string& messageId, CloudGameCallback callback) {
  auto header = GD::GameHeader();
  if (!header) {
    LogUtil::LogMessage("Error when saving game mail message id: no game is open");
    if (callback) callback(GameManagerReturnType::ERROR);
    return;
  }
  // Carries just the current header and the message id, the other fields keeping their defaults,
  // so it must not be passed to a request that saves the whole game.
  auto game = std::make_shared<OnlineGame>();
  game->header = header;
  game->emailMessageId = messageId;
  if (auto services = Services()) return services->SaveCloudGameEmailMessageId(game, std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR);
}

void GM::GetStatistics(GetStatisticsCacheCallback callback) {
  if (auto services = Services()) return services->GetStatistics(std::move(callback));
  LogMissingService();
  if (callback) callback(GameManagerReturnType::ERROR, nullptr);
}

void MM::SendSimpleEmail(const SimpleEmail& email, std::function<void(MessageManagerReturnType)> completion) {
  if (auto services = GM::Services()) return services->SendSimpleEmail(email, std::move(completion));
  LogMissingService();
  if (completion) completion(MessageManagerReturnType::ERROR);
}
