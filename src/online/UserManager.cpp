// The accounts of online play: sign-up, sign-in, tokens, users documents and nickname searches.
#include <algorithm>
#include <stdexcept>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "online/CloudServices.h"
#include "online/CloudUtil.h"
#include "persistence/UserData.h"
#include "sequence/RuntimeGameEvent.h"

namespace {

using Json = nlohmann::json;
using Method = CloudUtil::HttpRequestType;

// Texts from the player (nicknames, addresses) may hold broken UTF-8: it is replaced, never thrown.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Configured(const std::string& what) {
  if (CloudUtil::IsConfigured()) return true;
  LogUtil::LogMessage(what + " failed: online play is not configured");
  return false;
}

std::string WithKey(const std::string& address) { return address + "?key=" + CloudUtil::ProjectWebAPIKey(); }
std::string SignInURL(const std::string& path) { return WithKey(CloudUtil::SignInServiceURL() + path); }

// A document id that can stand in an address as it is; ids come from the store, which is outside input.
bool IsSafeDocumentId(const std::string& id) {
  return !id.empty() && id.size() <= 128 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// A settings write failing inside a completion is told to the player; the operation goes on.
void SaveSettings() {
  try {
    if (UD::Save() == SaveFileResult::AccessDenied && !UserData::onReadWriteError)
      GE::GetOrCreate<RuntimeGameEvent>()->SendReadWriteError();
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
    GE::GetOrCreate<RuntimeGameEvent>()->SendReadWriteError();
  }
}

// The tokens of a sign-in or refresh answer, and the account they are for (empty when the answer
// does not say).
struct Tokens {
  std::string id;
  std::string refresh;
  std::string account;
};

// The id token and the account id stay in memory; the refresh token goes to the credential store only.
void StoreTokens(const Tokens& tokens) {
  auto data = UD::shared();
  data->SetTokenId(tokens.id);
  data->SetRefreshToken(tokens.refresh);
  if (!tokens.account.empty()) data->AccountId = tokens.account;
  SaveSettings();
}

// The tokens of an answer, under the member names of a sign-in answer or of a refresh answer; none
// when the answer lacks them.
std::optional<Tokens> TokensOf(const std::string& answer, bool refreshForm) {
  auto json = nesting::ParseJson(answer, "The sign-in answer");
  if (!json.is_object()) return std::nullopt;
  auto text = [&json](const char* member) {
    auto found = json.find(member);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  Tokens tokens{
      text(refreshForm ? CloudUtil::StoreResponseJSON_IDToken_Refresh : CloudUtil::StoreResponseJSON_IDToken),
      text(refreshForm ? CloudUtil::StoreResponseJSON_RefreshToken_Refresh : CloudUtil::StoreResponseJSON_RefreshToken),
      text(refreshForm ? CloudUtil::StoreResponseJSON_AccountId_Refresh : CloudUtil::StoreResponseJSON_AccountId)};
  if (tokens.id.empty() || tokens.refresh.empty()) return std::nullopt;
  return tokens;
}

void LogFailure(const std::string& line, const std::optional<RequestFailure>& failure) {
  CloudUtil::Log(line);
  if (failure)
    CloudUtil::LogException("request failed: HTTP " + std::to_string(failure->status) + " " +
                            failure->text.substr(0, 300));
}

// A user from a document of the "users" collection, with its id; null when it is no document.
std::shared_ptr<User> UserOfDocument(const Json& document) {
  if (!document.is_object()) return nullptr;
  auto fields = document.find(CloudUtil::StoreResponseJSON_Fields);
  auto user = User::FromJSON(fields == document.end() ? Json() : *fields);
  user->cloudID = CloudUtil::GetDocumentID(document);
  return user;
}

Json FieldFilter(const std::string& field, const std::string& op, const std::string& value) {
  return Json{{"fieldFilter", {{"field", {{"fieldPath", field}}}, {"op", op}, {"value", {{"stringValue", value}}}}}};
}

Json UsersCollection() { return Json::array({Json{{"collectionId", "users"}, {"allDescendants", false}}}); }

struct RefreshState {
  bool inFlight = false;
  std::vector<PostUserCallback> waiting;
};
RefreshState& Refresh() {
  static RefreshState state;
  return state;
}

void FinishRefresh(UserManagerReturnType code) {
  auto waiting = std::move(Refresh().waiting);
  Refresh() = RefreshState{};
  for (auto& callback : waiting)
    if (callback) callback(code);
}

}  // namespace

// --- mapping and texts ---

UserManagerReturnType UserManager::ErrorTypeFromException(const std::optional<RequestFailure>& error) {
  if (!error) return UserManagerReturnType::ERROR;
  std::string message = CloudUtil::ErrorMessageOf(error->text);
  CloudUtil::Log("request exception message = " + message);
  if (error->status == 403) return UserManagerReturnType::FORBIDDEN;
  if (error->status == 401) {
    UM::LogOut();
    return UserManagerReturnType::UNAUTHENTICATED;
  }
  UserManagerReturnType code = ParseReturnType(message);
  if (code == UserManagerReturnType::ERROR && error->status == 400) return UserManagerReturnType::BADREQUEST;
  return code;
}

UserManagerReturnType UserManager::ParseReturnType(const std::string& message) {
  for (const auto& entry : EnumTraits<UserManagerReturnType>::entries) {
    if (entry.value == UserManagerReturnType::OK) continue;
    if (message.find(entry.name) != std::string::npos) return entry.value;
  }
  return UserManagerReturnType::ERROR;
}

std::string UserManager::ErrorMessage(UserManagerReturnType type) {
  if (type == UserManagerReturnType::TOKEN_EXPIRED || type == UserManagerReturnType::INVALID_ID_TOKEN)
    return L::Str("CloudError_CREDENTIAL_TOO_OLD_LOGIN_AGAIN");
  return L::Str("CloudError_" + EnumName(type));
}

std::string UM::ErrorMessage(UserManagerReturnType type) { return UserManager::ErrorMessage(type); }

// --- users documents ---

std::shared_ptr<User> UserManager::UserOfAnswer(const std::string& answer) {
  return UserOfDocument(nesting::ParseJson(answer, "Error when reading user"));
}

std::optional<std::vector<std::shared_ptr<User>>> UserManager::UsersOfAnswer(const std::string& answer,
                                                                             bool firstOnly) {
  auto json = nesting::ParseJson(answer, "The users query answer");
  if (!json.is_array()) {
    CloudUtil::Log("The users query answer is not a list");
    return std::nullopt;
  }
  if (json.size() > MaximumUsersPerAnswer) {
    CloudUtil::Log("The users query answer lists over " + std::to_string(MaximumUsersPerAnswer) + " users");
    return std::nullopt;
  }
  std::vector<std::shared_ptr<User>> users;
  for (const Json& element : json) {
    // An element without "document" (one holding only a read time) stands for no match.
    if (element.is_object() && element.contains(CloudUtil::StoreResponseJSON_Document)) {
      auto user = UserOfDocument(element[CloudUtil::StoreResponseJSON_Document]);
      if (!user) {
        CloudUtil::Log("The users query answer holds a damaged document");
        return std::nullopt;
      }
      users.push_back(user);
    }
    if (firstOnly) break;
  }
  return users;
}

std::string UserManager::CloudDataBaseURL() { return CloudUtil::StoreDatabaseURL() + CloudCollectionName(); }

void UserManager::GetCloudUser(const std::string& cloudID, GetUserCallback callback) {
  if (!Configured("GetCloudUser")) return callback(nullptr, UserManagerReturnType::ERROR);
  if (!IsSafeDocumentId(cloudID)) {
    CloudUtil::Log("Error when reading user: not a document id");
    return callback(nullptr, UserManagerReturnType::ERROR);
  }
  CloudUtil::Send(Method::GET, WithKey(CloudDataBaseURL() + "/" + cloudID), CloudUtil::StoreAuthHeader(), "",
                  [callback, cloudID](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when reading user", failure);
                      return callback(nullptr, ErrorTypeFromException(failure));
                    }
                    auto user = UserOfAnswer(answer);
                    if (!user) {
                      CloudUtil::Log("Error when reading user: the answer is not a document");
                      return callback(nullptr, UserManagerReturnType::ERROR);
                    }
                    if (!user->cloudID) user->cloudID = cloudID;
                    CloudUtil::Trace("The user was successfully retieved from database");
                    callback(user, UserManagerReturnType::OK);
                  });
}

void UserManager::GetCloudUserByEmail(const std::string& email, GetUserCallback callback) {
  if (!Configured("GetCloudUserByEmail")) return callback(nullptr, UserManagerReturnType::ERROR);
  Json query{{"structuredQuery", {{"from", UsersCollection()}, {"where", FieldFilter("email", "EQUAL", email)}}}};
  CloudUtil::Send(Method::POST, CloudUtil::StoreQueryURL(), CloudUtil::StoreAuthHeader(), Dump(query),
                  [callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when reading user by name ", failure);
                      return callback(nullptr, ErrorTypeFromException(failure));
                    }
                    auto users = UsersOfAnswer(answer, true);
                    if (!users) return callback(nullptr, UserManagerReturnType::ERROR);
                    if (users->empty()) return callback(std::make_shared<User>(), UserManagerReturnType::USER_NOTFOUND);
                    CloudUtil::Trace("The user was successfully retieved from database");
                    callback(users->front(), UserManagerReturnType::OK);
                  });
}

void UserManager::GetCloudUsersByName(const std::string& name, bool exactMatch, GetUsersCallback callback) {
  if (!Configured("GetCloudUsersByName")) return callback({}, UserManagerReturnType::ERROR);
  // Every nickname that starts with the text sorts below the text followed by the last private-use character.
  Json filters = Json::array({FieldFilter("name", exactMatch ? "EQUAL" : "GREATER_THAN_OR_EQUAL", name),
                              FieldFilter("name", "LESS_THAN", name + "\xEF\xA3\xBF")});
  Json query{{"structuredQuery",
              {{"from", UsersCollection()},
               {"where", {{"compositeFilter", {{"op", "AND"}, {"filters", filters}}}}},
               {"orderBy", Json::array({Json{{"field", {{"fieldPath", "name"}}}, {"direction", "ASCENDING"}},
                                        Json{{"field", {{"fieldPath", "occurence"}}}, {"direction", "ASCENDING"}}})}}}};
  CloudUtil::Send(Method::POST, CloudUtil::StoreQueryURL(), CloudUtil::StoreAuthHeader(), Dump(query),
                  [callback, exactMatch](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when reading user by name ", failure);
                      return callback({}, ErrorTypeFromException(failure));
                    }
                    auto users = UsersOfAnswer(answer, false);
                    if (!users) return callback({}, UserManagerReturnType::ERROR);
                    if (users->empty())
                      return callback({}, exactMatch ? UserManagerReturnType::USER_NOTFOUND
                                                     : UserManagerReturnType::USERSEARCH_EMPTY);
                    CloudUtil::Trace("The user was successfully retieved from database");
                    callback(std::move(*users), UserManagerReturnType::OK);
                  });
}

void UserManager::PostNewCloudUser(std::shared_ptr<User> user, GetUserCallback callback) {
  if (!Configured("PostNewCloudUser")) return callback(user, UserManagerReturnType::ERROR);
  if (user->name.empty()) user->name = "DUMMY";
  // The store's rules know an account by its id: its users document is made under that id.
  std::string url = WithKey(CloudDataBaseURL());
  if (const std::string& account = UD::shared()->AccountId; IsSafeDocumentId(account)) url += "&documentId=" + account;
  CloudUtil::Send(Method::POST, url, CloudUtil::StoreAuthHeader(), user->REST_PostPayLoad(true),
                  [user, callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    std::optional<std::string> id;
                    if (!failure) id = CloudUtil::GetDocumentID(nesting::ParseJson(answer, "The new users document"));
                    if (!id) {
                      LogFailure("Error when recording new user in the users collection", failure);
                      if (failure) ErrorTypeFromException(failure);
                      SaveSettings();
                      return callback(user, UserManagerReturnType::USER_NOTRECORDED);
                    }
                    CloudUtil::Log("The user was successfully uploaded to the database");
                    user->cloudID = id;
                    SaveSettings();
                    callback(user, UserManagerReturnType::OK);
                  });
}

void UserManager::UpdateCloudUser(std::shared_ptr<User> user, PostUserCallback callback) {
  if (!Configured("UpdateCloudUser")) return callback(UserManagerReturnType::ERROR);
  if (!user || !user->cloudID || !IsSafeDocumentId(*user->cloudID)) {
    CloudUtil::Log("Error when updating user in the users collection: the user has no document");
    return callback(UserManagerReturnType::USER_NOTRECORDED);
  }
  std::string url = WithKey(CloudDataBaseURL() + "/" + *user->cloudID) + "&" + User::REST_PATCH_FullQueryParameters();
  std::string body = user->REST_PostPayLoad(true);
  CloudUtil::Trace("UpdateCloudUser req=" + url);
  CloudUtil::Trace("UpdateCloudUser payLoad=" + body);
  CloudUtil::Send(Method::PATCH, url, CloudUtil::StoreAuthHeader(), body,
                  [callback](std::optional<RequestFailure> failure, const std::string&) {
                    if (failure) {
                      LogFailure("Error when updating user in the users collection", failure);
                      return callback(ErrorTypeFromException(failure));
                    }
                    CloudUtil::Log("The user was successfully updated to the database");
                    callback(UserManagerReturnType::OK);
                  });
}

// --- sign-in state ---

bool UM::IsLogguedIn() { return !UD::shared()->TokenId.empty(); }

bool UM::DidLogguedBefore() {
  auto token = UD::shared()->RefreshToken();
  return token && !token->empty();
}

void UM::LogOut() {
  auto data = UD::shared();
  data->SetTokenId("");
  data->AccountId.clear();
  data->SetRefreshToken(std::nullopt);
  SaveSettings();
  GE::GetOrCreate<UserGameEvent>()->Logout();
}

void UM::SignUpByEmail(const std::string& email, const std::string& password, std::shared_ptr<User> user,
                       GetUserCallback callback) {
  if (!user) user = std::make_shared<User>();
  if (!Configured("SignUpByEmail")) return callback(user, UserManagerReturnType::ERROR);
  std::string url = SignInURL("/v1/accounts:signUp");
  CloudUtil::Trace("SignUpByEmail req=" + url);
  Json body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
  CloudUtil::Send(Method::POST, url, {}, Dump(body),
                  [email, user, callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    auto tokens = failure ? std::nullopt : TokensOf(answer, false);
                    if (!tokens) {
                      LogFailure("Error during SignUp by email", failure);
                      return callback(
                          user, failure ? UserManager::ErrorTypeFromException(failure) : UserManagerReturnType::ERROR);
                    }
                    CloudUtil::Log("SignUp by email OK = " + email);
                    StoreTokens(*tokens);
                    auto data = UD::shared();
                    auto signedIn = std::make_shared<User>();
                    signedIn->email = email;
                    signedIn->name = user->name;
                    data->user = signedIn;
                    SaveSettings();
                    UserManager::GetCloudUsersByName(
                        signedIn->name, true,
                        [signedIn, callback](std::vector<std::shared_ptr<User>> users, UserManagerReturnType code) {
                          if (code != UserManagerReturnType::OK && code != UserManagerReturnType::USER_NOTFOUND) {
                            CloudUtil::Log("Could not check for double nickname");
                            users.clear();
                          }
                          if (!users.empty()) {
                            CloudUtil::Log("USERNAME_EXISTS");
                            // The first free number: the walk stops at the first gap, else it is the count.
                            std::stable_sort(users.begin(), users.end(),
                                             [](const auto& a, const auto& b) { return a->occurence < b->occurence; });
                            int counter = 0;
                            for (const auto& other : users) {
                              if (other->occurence > counter) break;
                              ++counter;
                            }
                            signedIn->occurence = counter;
                            SaveSettings();
                          }
                          UserManager::PostNewCloudUser(signedIn, callback);
                        });
                  });
}

void UM::LoginByEmail(const std::string& email, const std::string& password, PostUserCallback callback) {
  if (!Configured("LoginByEmail")) return callback(UserManagerReturnType::ERROR);
  Json body{{"email", email}, {"password", password}, {"returnSecureToken", true}};
  CloudUtil::Send(
      Method::POST, SignInURL("/v1/accounts:signInWithPassword"), {}, Dump(body),
      [email, callback](std::optional<RequestFailure> failure, const std::string& answer) {
        auto tokens = failure ? std::nullopt : TokensOf(answer, false);
        if (!tokens) {
          LogFailure("Error during login", failure);
          return callback(failure ? UserManager::ErrorTypeFromException(failure) : UserManagerReturnType::ERROR);
        }
        auto data = UD::shared();
        data->user->email = email;
        StoreTokens(*tokens);
        CloudUtil::Log("Login OK");
        if (!data->user->cloudID || data->user->cloudID->empty()) {
          return UM::PostNewOrGetCloudUser(
              data->user, [callback](std::shared_ptr<User> user, UserManagerReturnType code) {
                if (code != UserManagerReturnType::OK && code != UserManagerReturnType::EMAIL_EXISTS)
                  return callback(UserManagerReturnType::USER_NOTRECORDED);
                UD::shared()->user = user;
                SaveSettings();
                callback(UserManagerReturnType::OK);
              });
        }
        UserManager::GetCloudUserByEmail(email, [callback](std::shared_ptr<User> user, UserManagerReturnType code) {
          if (code == UserManagerReturnType::OK) {
            UD::shared()->user = user;
            SaveSettings();
          } else {
            CloudUtil::Log("Could not download user profile");
          }
          callback(code);
        });
      });
}

void UM::PostNewOrGetCloudUser(std::shared_ptr<User> user, GetUserCallback callback) {
  if (!user || user->email.empty()) return callback(user, UserManagerReturnType::MISSING_EMAIL);
  UserManager::GetCloudUserByEmail(user->email, [user, callback](std::shared_ptr<User>, UserManagerReturnType code) {
    if (code == UserManagerReturnType::USER_NOTFOUND) return UserManager::PostNewCloudUser(user, callback);
    if (code == UserManagerReturnType::OK) return callback(user, UserManagerReturnType::EMAIL_EXISTS);
    callback(user, code);
  });
}

void UM::RefreshAuthenticationToken(PostUserCallback callback, bool refreshProfile) {
  RefreshState& state = Refresh();
  if (state.inFlight) {
    state.waiting.push_back(std::move(callback));
    return;
  }
  if (!Configured("RefreshAuthenticationToken")) {
    if (callback) callback(UserManagerReturnType::ERROR);
    return;
  }
  auto token = UD::shared()->RefreshToken();
  if (!token || token->empty()) {
    LogUtil::LogMessage("RefreshAuthenticationToken failed: no refresh token");
    if (callback) callback(UserManagerReturnType::ERROR);
    return;
  }
  state.inFlight = true;
  state.waiting.push_back(std::move(callback));
  Json body{{"grant_type", "refresh_token"}, {"refresh_token", *token}};
  CloudUtil::Send(
      Method::POST, WithKey(CloudUtil::TokenServiceURL() + "/v1/token"), {}, Dump(body),
      [refreshProfile](std::optional<RequestFailure> failure, const std::string& answer) {
        auto tokens = failure ? std::nullopt : TokensOf(answer, true);
        if (!tokens) {
          LogFailure("Error during token refresh", failure);
          CloudUtil::Log("error while refreshing auth token");
          return FinishRefresh(failure ? UserManager::ErrorTypeFromException(failure) : UserManagerReturnType::ERROR);
        }
        StoreTokens(*tokens);
        auto user = UD::shared()->user;
        if (!refreshProfile && user && user->cloudID && !user->cloudID->empty())
          return FinishRefresh(UserManagerReturnType::OK);
        CloudUtil::Log("Refreshing auth token OK");
        UserManager::GetCloudUserByEmail(user ? user->email : "",
                                         [](std::shared_ptr<User> found, UserManagerReturnType code) {
                                           if (code == UserManagerReturnType::OK) {
                                             UD::shared()->user = found;
                                             SaveSettings();
                                           } else {
                                             CloudUtil::Log("Could not download user profile");
                                           }
                                           FinishRefresh(code);
                                         });
      });
}

void UM::RefreshAuthenticationToken(std::function<void(GameManagerReturnType)> callback, bool refreshProfile) {
  RefreshAuthenticationToken(
      [callback = std::move(callback)](UserManagerReturnType code) {
        if (callback) callback(ParseEnum<GameManagerReturnType>(EnumName(code), GameManagerReturnType::ERROR));
      },
      refreshProfile);
}

// The operations below run on a fresh token; they go on whatever the refresh answered.

void UM::SendPasswordReset(const std::string& email, PostUserCallback callback) {
  if (!Configured("SendPasswordReset")) return callback(UserManagerReturnType::ERROR);
  std::map<std::string, std::string> headers;
  if (!UD::GetLanguage().empty()) headers["X-Firebase-Locale"] = UD::GetLanguage();
  Json body{{"requestType", "PASSWORD_RESET"}, {"email", email}, {"returnSecureToken", true}};
  CloudUtil::Send(Method::POST, SignInURL("/v1/accounts:sendOobCode"), headers, Dump(body),
                  [callback](std::optional<RequestFailure> failure, const std::string&) {
                    if (failure) {
                      LogFailure("Error during Sent password reset", failure);
                      return callback(UserManager::ErrorTypeFromException(failure));
                    }
                    CloudUtil::Log("Sent password reset OK");
                    callback(UserManagerReturnType::OK);
                  });
}

void UM::ChangePassword(const std::string& password, PostUserCallback callback) {
  if (!Configured("ChangePassword")) return callback(UserManagerReturnType::ERROR);
  RefreshAuthenticationToken(
      [password, callback](UserManagerReturnType) {
        Json body{{"idToken", UD::shared()->TokenId}, {"password", password}, {"returnSecureToken", true}};
        CloudUtil::Send(Method::POST, SignInURL("/v1/accounts:update"), {}, Dump(body),
                        [callback](std::optional<RequestFailure> failure, const std::string& answer) {
                          if (failure) {
                            LogFailure("Error during changePassword", failure);
                            return callback(UserManager::ErrorTypeFromException(failure));
                          }
                          if (auto tokens = TokensOf(answer, false)) StoreTokens(*tokens);
                          CloudUtil::Log("ChangePassword OK");
                          callback(UserManagerReturnType::OK);
                        });
      },
      false);
}

void UM::ChangeEmail(const std::string& email, PostUserCallback callback) {
  if (!Configured("ChangeEmail")) return callback(UserManagerReturnType::ERROR);
  RefreshAuthenticationToken(
      [email, callback](UserManagerReturnType) {
        Json body{{"idToken", UD::shared()->TokenId}, {"email", email}, {"returnSecureToken", true}};
        CloudUtil::Send(Method::POST, SignInURL("/v1/accounts:update"), {}, Dump(body),
                        [email, callback](std::optional<RequestFailure> failure, const std::string& answer) {
                          if (failure) {
                            LogFailure("Error during changeEmail", failure);
                            return callback(UserManager::ErrorTypeFromException(failure));
                          }
                          auto data = UD::shared();
                          data->user->email = email;
                          if (auto tokens = TokensOf(answer, false))
                            StoreTokens(*tokens);
                          else
                            SaveSettings();
                          CloudUtil::Log("ChangeEmail OK");
                          UserManager::UpdateCloudUser(data->user, callback);
                        });
      },
      false);
}

void UM::GetCloudUser(const std::string& cloudID, GetUserCallback callback) {
  UserManager::GetCloudUser(cloudID, std::move(callback));
}

void UM::GetCloudUserByEmail(const std::string& email, GetUserCallback callback) {
  UserManager::GetCloudUserByEmail(email, std::move(callback));
}

void UM::GetCloudUsersByName(const std::string& name, GetUsersCallback callback) {
  UserManager::GetCloudUsersByName(name, true, std::move(callback));
}

void UM::SearchCloudUsersByName(const std::string& searchString, GetUsersCallback callback) {
  if (!Configured("SearchCloudUsersByName")) return callback({}, UserManagerReturnType::ERROR);
  RefreshAuthenticationToken(
      [searchString, callback](UserManagerReturnType) {
        UserManager::GetCloudUsersByName(searchString, false, callback);
      },
      false);
}

void UM::UpdateCloudUser(std::shared_ptr<User> user, PostUserCallback callback) {
  if (!Configured("UpdateCloudUser")) return callback(UserManagerReturnType::ERROR);
  RefreshAuthenticationToken([user, callback](UserManagerReturnType) { UserManager::UpdateCloudUser(user, callback); },
                             false);
}

void UM::ResetForTests() { Refresh() = RefreshState{}; }
