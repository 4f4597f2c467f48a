// The cloud service of the settings: the token refresh before each game operation, the user
// document before creating and listing, the invitation, the cancel of the pending turn e-mail,
// the duplicate and the statistics with their one-day cache.
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudUtil.h"
#include "online/GameManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/GD.h"
#include "state/Side.h"

namespace {

// Whatever the refresh answered, the request goes on with the token then stored: an expired
// sign-in surfaces as the request's own UNAUTHENTICATED.
void Prologue(std::function<void()> request) {
  // The request is moved into the callback because the refresh may answer after this function has
  // returned. For the same reason the callers below capture their arguments by value.
  UM::RefreshAuthenticationToken([request = std::move(request)](GameManagerReturnType) { request(); }, false);
}

// Goes on with true once the signed-in user has a users document, making or finding it first.
void WithUserDocument(std::function<void(bool recorded)> next) {
  // A user who already has a cloud id goes on at once, without a request. With no signed-in user
  // there is nothing to record and next gets false. Each path calls next once.
  auto user = UD::GetOnlineUser();
  if (user && user->cloudID && !user->cloudID->empty()) return next(true);
  if (!user) return next(false);
  UM::PostNewOrGetCloudUser(user, [next](std::shared_ptr<User> found, UserManagerReturnType code) {
    // EMAIL_EXISTS counts as success: the document was already there, which is all the callers
    // need.
    if (code != UserManagerReturnType::OK && code != UserManagerReturnType::EMAIL_EXISTS) return next(false);
    // The user found must replace the stored one before the save, or its cloud id would not be
    // kept and the next call would ask the service again.
    if (found) UD::shared()->user = found;
    // A failed save is only logged. The document exists in the cloud all the same, so next still
    // gets true.
    try {
      UD::Save();
    } catch (const std::exception& e) {
      LogUtil::LogException(e);
    }
    next(true);
  });
}

}  // namespace

void CloudGameServices::GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) {
  Prologue([gameID, callback] { GameManager::GetCloudGame(gameID, callback); });
}

void CloudGameServices::SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  Prologue([game, callback] { GameManager::SaveCloudGame(game, callback); });
}

void CloudGameServices::SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  Prologue([game, callback] { GameManager::SaveCloudGameTempMessages(game, callback); });
}

void CloudGameServices::SaveCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  Prologue([game, callback] { GameManager::SaveCloudGameEmailMessageId(game, callback); });
}

// Cancels the pending e-mail, then clears its id in the game and stores that. With nothing to
// cancel, the function returns without calling the callback, so no caller may wait for it.
void CloudGameServices::DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  // Only the player to move cancels: the waiting player's opening leaves the opponent's e-mail alone.
  if (!game || !game->header || !game->header->IsPlayerActiveSide() || game->emailMessageId.empty()) return;
  MessagingManager::CancelMessage(game->emailMessageId);
  // The id is cleared after the cancel, which needs it, and before the save, which is to store the
  // empty id.
  game->emailMessageId.clear();
  Prologue([game, callback] { GameManager::SaveCloudGameEmailMessageId(game, callback); });
}

void CloudGameServices::SendTurnNotice(const std::string& email, const std::string& message) {
  if (email.empty()) return;
  // The notice goes out with the header of the game currently open, not with one given by the
  // caller.
  MessagingManager::SendGameDataToOpponent_Online(GD::GameHeader(), email, message);
}

void CloudGameServices::GetMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                                        CloudGameCallback callback) {
  Prologue([userCloudID, excludedGameID, callback] {
    // Runs the listing for its return code and drops the games. The temporary object serves only
    // to make the call; the callback keeps no reference to it.
    CloudGameServices().ListMyCloudGames(
        userCloudID, excludedGameID, [callback](GameManagerReturnType code, std::vector<std::shared_ptr<OnlineGame>>) {
          if (callback) callback(code);
        });
  });
}

void CloudGameServices::ListMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                                         GetCloudGamesCallback callback) {
  auto user = UD::GetOnlineUser();
  if (!user || !user->cloudID || user->cloudID->empty()) {
    // The document made on the way serves the next read; this one has no id to look for.
    return WithUserDocument([callback](bool) {
      // The answer is USER_NOTRECORDED whether or not the document could be made, so a caller that
      // wants the list has to ask again.
      if (callback) callback(GameManagerReturnType::USER_NOTRECORDED, {});
    });
  }
  GameManager::GetMyCloudGames(userCloudID, excludedGameID, [callback](GameManagerReturnType code, auto games) {
    if (callback) callback(code, std::move(games));
  });
}

void CloudGameServices::ListNewCloudGames(GetCloudGamesCallback callback) {
  // Here the search needs no user id, so it goes on in the same call once the document has been
  // made or found.
  WithUserDocument([callback](bool recorded) {
    if (!recorded) {
      if (callback) callback(GameManagerReturnType::USER_NOTRECORDED, {});
      return;
    }
    GameManager::GetNewCloudGames([callback](GameManagerReturnType code, auto games) {
      if (callback) callback(code, std::move(games));
    });
  });
}

// Checks the creator, fills the second seat, then runs token refresh, user document, creation and
// invitation in that order. Each step starts in the callback of the one before, and the first
// failure ends the chain with its code.
void CloudGameServices::CreateCloudGame(std::shared_ptr<GameHeader> header, CloudGameCallback callback) {
  auto answer = [callback](GameManagerReturnType code) {
    if (callback) callback(code);
  };
  auto creator = header ? header->GetCreatorPlayer() : nullptr;
  // Checked before any request is sent: a creator without a cloud id gets ERROR and nothing is
  // stored.
  if (!creator || !creator->cloudID() || creator->cloudID()->empty()) {
    LogUtil::LogMessage("attempt to create a game without player ID");
    return answer(GameManagerReturnType::ERROR);
  }
  // A game for any opponent keeps its second seat open as a player without an id, which the
  // joining player takes.
  if (header->players.size() < 2) header->players.resize(2);
  if (!header->players[1]) {
    auto seat = std::make_shared<Player>();
    SideType side = creator->side;
    // A creator on ProFrench gets an opponent on AntiFrench and the reverse. Any other side has no
    // opposite to take, so the seat copies the creator's value.
    seat->side = side == SideType::ProFrench || side == SideType::AntiFrench ? Side::Opposite(side) : side;
    header->players[1] = seat;
  }
  Prologue([header, answer] {
    WithUserDocument([header, answer](bool recorded) {
      if (!recorded) return answer(GameManagerReturnType::USER_NOTRECORDED);
      GameManager::CreateCloudGame(
          header, [header, answer](GameManagerReturnType code, std::shared_ptr<OnlineGame> created) {
            if (code != GameManagerReturnType::OK || !created) return answer(code);
            // The name is read from the created game, since it is the store that assigns it. The
            // reference stays valid because created is held throughout this callback.
            const std::string& id = created->header->gameName;
            UD::SetLastGame2P(id);
            UD::PlayOnlineGame(id);
            auto opponent = header->GetFirstOpponent();
            // An open seat has no cloud id, so a game for any opponent sends no invitation;
            // neither does one whose opponent has no e-mail address.
            if (opponent && opponent->cloudID() && !opponent->cloudID()->empty() && opponent->email() &&
                !opponent->email()->empty()) {
              auto user = UD::GetOnlineUser();
              // The invitation's id goes on the document just made, whose name the store gave.
              MessagingManager::SendGameDataToOpponent_Online(
                  created->header, *opponent->email(),
                  L::Str("OnlineGame_Invited_Long") + " " + (user ? user->name : std::string()));
            }
            // Success means that the game exists. The outcome of the invitation is not waited for
            // and does not change the code.
            answer(GameManagerReturnType::OK);
          });
    });
  });
}

void CloudGameServices::DeleteCloudGame(const std::string& gameName, CloudGameCallback callback) {
  GameManager::DeleteCloudGame(gameName, std::move(callback));
}

void CloudGameServices::SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  GameManager::SaveCloudGamePlayers(std::move(game), std::move(callback));
}

void CloudGameServices::SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  GameManager::SaveCloudGameReminder(std::move(game), std::move(callback));
}

// Creates a new document from the header first, then saves the whole game into it. Two steps are
// needed because the copy's name is known only once it has been created.
void CloudGameServices::DuplicateCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  auto answer = [callback](GameManagerReturnType code) {
    if (callback) callback(code);
  };
  if (!game || !game->header) return answer(GameManagerReturnType::ERROR);
  GameManager::CreateCloudGame(game->header,
                               [game, answer](GameManagerReturnType code, std::shared_ptr<OnlineGame> created) {
                                 if (code != GameManagerReturnType::OK || !created) return answer(code);
                                 UD::SetLastGame2P(created->header->gameName);
                                 // This changes the caller's own object: from here on the game
                                 // passed in bears the name of the copy. It must happen before the
                                 // save, which is meant for the copy and not for the game it came
                                 // from.
                                 game->header->gameName = created->header->gameName;
                                 GameManager::SaveCloudGame(game, answer);
                               });
}

void CloudGameServices::SendSimpleEmail(const SimpleEmail& email,
                                        std::function<void(MessageManagerReturnType)> callback) {
  // The optional string of the answer is dropped; the caller learns only the code.
  MessagingManager::SendSimpleEmail_ByAPI(email, [callback](std::optional<std::string>, MessageManagerReturnType code) {
    if (callback) callback(code);
  });
}

// Tries the stored cache first and counts anew only when it is expired or absent. The callback is
// called without a check, so it must not be empty.
void CloudGameServices::GetStatistics(GetStatisticsCacheCallback callback) {
  Prologue([callback] {
    GameManager::ReadStatisticsCache(
        [callback](GameManagerReturnType code, std::shared_ptr<OnlineGameStatisticsCache> cache) {
          if (code == GameManagerReturnType::OK && cache) {
            cache->ComputeDataSynthesis();
            return callback(GameManagerReturnType::OK, cache);
          }
          // Any other code, such as a refused sign-in, goes straight to the caller: the full count
          // is not tried after such an error.
          if (code != GameManagerReturnType::EXPIRED_CACHE && code != GameManagerReturnType::CACHE_NOTFOUND)
            return callback(code, nullptr);
          GameManager::GetStatistics(
              [callback](GameManagerReturnType counted, std::shared_ptr<OnlineGameStatistics> stats) {
                if (counted != GameManagerReturnType::OK || !stats) return callback(counted, nullptr);
                // The synthesis is computed before the conversion, so that the statistics are
                // complete when ToCache reads them.
                stats->ComputeDataSynthesis();
                auto fresh = stats->ToCache();
                // The caller is answered before the cache is written and does not wait for it. The
                // save has an empty callback: should it fail, the caller still has its figures and
                // a later call can count again.
                callback(GameManagerReturnType::OK, fresh);
                GameManager::SaveStatisticsCache(fresh, {});
              });
        });
  });
}
