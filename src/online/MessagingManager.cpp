// The turn e-mails: scheduled sends, cancels, the game e-mail's subject and the reminder limit.
#include <cstdio>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "online/CloudUtil.h"
#include "online/GameManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"

namespace {

using Json = nlohmann::ordered_json;

// Sends POST to this address, and CancelMessage appends a message id to it for its DELETE, so a
// change here moves both.
std::string EmailEndpoint() { return UD::shared()->cloudEmailEndpoint + "/v3/smtp/email"; }

// When each reminder of this run was asked for, by receiver and subject (which names the game's scenario).
std::map<std::string, std::int64_t>& RemindersSent() {
  // Built on the first call and handed out by reference, so the limit check, the erase after a
  // failed send and ResetForTests all work on one map. It lives in memory only.
  static std::map<std::string, std::int64_t> sent;
  return sent;
}

}  // namespace

// The result is UTC with milliseconds: 1700000000123 ms after the epoch gives
// "2023-11-14T22:13:20.123Z". The fraction is computed apart because time_t holds whole seconds.
std::string MessagingManager::ScheduledAt(std::chrono::system_clock::time_point time) {
  auto seconds = std::chrono::system_clock::to_time_t(time);
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  // gmtime_r fills this local struct instead of a buffer shared by the whole process. tm_year
  // counts from 1900 and tm_mon from 0, hence the corrections below.
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis < 0 ? millis + 1000 : millis));
  return text;
}

// The current time is a parameter, so the body depends on no clock. The mail is scheduled
// EMAIL_DELAY_MINUTES after it, which leaves a while in which CancelMessage can still stop it.
std::string MessagingManager::SendPayLoad(const SimpleEmail& email, std::chrono::system_clock::time_point now) {
  Json body{{"to", Json::array({Json{{"email", email.receiverAddress}}})},
            {"sender", {{"name", email.senderName}, {"email", email.senderAddress}}},
            {"subject", email.subject},
            {"textContent", email.body},
            {"scheduledAt", ScheduledAt(now + std::chrono::minutes(EMAIL_DELAY_MINUTES))}};
  // A name or text typed by a player is only ever a JSON string, broken UTF-8 included.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// In seconds: 2 * 86400 * 5 = 864000, or ten days, and 345600, or four days, for a beta version.
std::int64_t MessagingManager::ReminderIntervalSeconds() {
  return std::int64_t(2) * 86400 * (VersionManager::IsBetaVersion() ? 2 : 5);
}

void MessagingManager::ResetForTests() { RemindersSent().clear(); }

// On the two early refusals the callback runs before this method returns; otherwise it runs from
// the handler given to Send. Callers must be ready for both.
void MessagingManager::SendSimpleEmail_ByAPI(const SimpleEmail& email, SendEmailCallback callback) {
  if (!CloudUtil::IsEmailConfigured()) {
    LogUtil::LogMessage("SendSimpleEmail failed: the e-mail service is not configured");
    return callback(std::nullopt, MessageManagerReturnType::ERROR);
  }
  std::string reminderKey;
  // A reminder is known only by its body being exactly ReminderText. Other mails leave the key
  // empty and are not limited.
  if (email.body == ReminderText) {
    reminderKey = email.receiverAddress + "\n" + email.subject;
    std::int64_t now = std::time(nullptr);
    auto sent = RemindersSent().find(reminderKey);
    // With an interval of 864000, a repeat after 863999 seconds is refused and one after 864000
    // goes out.
    if (sent != RemindersSent().end() && now - sent->second < ReminderIntervalSeconds()) {
      CloudUtil::Log("A second reminder for the same game inside the reminder interval is refused");
      return callback(std::nullopt, MessageManagerReturnType::ERROR);
    }
    // Recorded before the request leaves, so a second reminder asked for while the first is under
    // way is refused too. The handler below takes the entry out again if the request fails.
    RemindersSent()[reminderKey] = now;
  }
  CloudUtil::Trace("Send email=" + email.receiverAddress);
  // The handler holds its own copies of the callback and the key, since `email` is only a
  // reference and may be gone when the answer comes.
  CloudUtil::Send(CloudUtil::HttpRequestType::POST, EmailEndpoint(), CloudUtil::EmailAuthHeader(),
                  SendPayLoad(email, std::chrono::system_clock::now()),
                  [callback, reminderKey](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      // A reminder that did not leave may be asked for again.
                      if (!reminderKey.empty()) RemindersSent().erase(reminderKey);
                      MessageManagerReturnType code = ErrorTypeFromException(failure);
                      CloudUtil::Log("Error while sending an email:");
                      CloudUtil::LogException("HTTP " + std::to_string(failure->status) + " " +
                                              failure->text.substr(0, 300) + " " + EnumName(code));
                      return callback(std::nullopt, code);
                    }
                    auto json = nesting::ParseJson(answer, "Error while sending an email:");
                    auto id = json.is_object() ? json.find(CloudUtil::EmailResponseJSON_MessageID) : json.end();
                    // Without a string id there is nothing CancelMessage could use later, so the
                    // caller gets ERROR. The reminder stays recorded here, as the request itself
                    // did not fail.
                    if (!json.is_object() || id == json.end() || !id->is_string())
                      return callback(std::nullopt, MessageManagerReturnType::ERROR);
                    callback(id->get<std::string>(), MessageManagerReturnType::OK);
                  });
}

// For a reminder this text is also part of the key in RemindersSent, so anything that alters it,
// such as a new display name, starts a new interval. Without an online user it ends after the last
// dash.
std::string MessagingManager::Subject(const GameHeader& header) {
  auto user = UD::GetOnlineUser();
  return std::string("Pellmoor") + (VersionManager::IsBetaVersion() ? " (BETA)" : "") + " - " +
         EnumName(header.scenarioTitle) + " - " + (user ? user->DisplayName() : std::string());
}

void MessagingManager::SendGameDataToOpponent_Online(std::shared_ptr<GameHeader> header, const std::string& recipient,
                                                     const std::string& message) {
  // Without a header there is no subject and no game to save the id to, so nothing is sent.
  if (!header) return;
  SimpleEmail email;
  email.senderAddress = CloudUtil::EmailSender();
  email.senderName = CloudUtil::EmailSenderName();
  email.receiverAddress = recipient;
  email.subject = Subject(*header);
  // An empty message becomes the localized turn text. A caller passing ReminderText here comes
  // under the reminder limit.
  email.body = message.empty() ? L::Str("OnlineGame_YourTurnToPlay") : message;
  // The handler shares ownership of the header, which keeps it alive until the answer arrives.
  SendSimpleEmail_ByAPI(email, [header](std::optional<std::string> messageId, MessageManagerReturnType) {
    CloudUtil::Log("SendGameDataToOpponent_Online, email message id = " + messageId.value_or(""));
    // Only a name the store gave can address a document: a game named on this device has none yet.
    if (!OnlineGame::IsDocumentId(header->gameName)) {
      CloudUtil::Log("The e-mail id is not stored: the game has no cloud document");
      return;
    }
    auto game = std::make_shared<OnlineGame>();
    game->header = header;
    game->emailMessageId = messageId.value_or("");
    // The save waits for the token refresh to finish and then runs whatever its result. The
    // captured pointer keeps the record alive until then.
    UM::RefreshAuthenticationToken(
        [game](GameManagerReturnType) { GameManager::SaveCloudGameEmailMessageId(game, {}); }, false);
  });
}

void MessagingManager::CancelMessage(const std::string& messageId) {
  // An empty id stands for no pending mail, so there is nothing to cancel.
  if (messageId.empty()) return;
  if (!CloudUtil::IsEmailConfigured()) {
    LogUtil::LogMessage("CancelMessage failed: the e-mail service is not configured");
    return;
  }
  // The id becomes one segment of the path; unescaped, a "/" or "?" in it would change the
  // address.
  std::string url = EmailEndpoint() + "/" + CloudUtil::URLEscaped(messageId);
  CloudUtil::Trace("Cancel email=" + url);
  HttpClient::Request request;
  request.method = "DELETE";
  request.url = url;
  for (const auto& header : CloudUtil::EmailAuthHeader()) request.headers.emplace_back(header);
  HttpClient::Current().Send(std::move(request), [messageId](const HttpClient::Response& response) {
    if (response.ok()) {
      // Only 204 confirms the cancel; another successful status is logged with a question mark and
      // not treated as an error.
      if (response.status == 204)
        CloudUtil::Log("Email was succesfully cancelled 204");
      else
        CloudUtil::Log("Email cancelled ? status code = " + std::to_string(response.status));
      return;
    }
    // Wrapped as a RequestFailure so that ErrorTypeFromException can sort it, as for a failed
    // send. If the server never answered, the transport's error text takes the place of the body.
    std::optional<RequestFailure> failure =
        RequestFailure{response.status, response.answered() ? response.body : response.error};
    CloudUtil::Log("Error when cancelling an email: " + messageId);
    CloudUtil::LogException("HTTP " + std::to_string(response.status) + " " + failure->text.substr(0, 300) + " " +
                            EnumName(ErrorTypeFromException(failure)));
  });
}

// Sorts by HTTP status alone. An absent failure gives ERROR, not OK, so call it only once a
// request is known to have failed.
MessageManagerReturnType MessagingManager::ErrorTypeFromException(const std::optional<RequestFailure>& error) {
  if (!error) return MessageManagerReturnType::ERROR;
  switch (error->status) {
    case 201:
    case 202:
      return MessageManagerReturnType::OK;
    case 204:
      return MessageManagerReturnType::MESSAGE_CANCELLED;
    case 404:
      return MessageManagerReturnType::MESSAGE_NOTFOUND;
    default:
      return MessageManagerReturnType::ERROR;
  }
}

// The enum member's name is part of the text key, as in "CloudError_MESSAGE_NOTFOUND": renaming a
// member means renaming its localized text.
std::string MessagingManager::ErrorMessage(MessageManagerReturnType type) {
  return L::Str("CloudError_" + EnumName(type));
}
