// The cloud settings and the small builders every online request is made of.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "infra/Enum.h"
#include "online/HttpClient.h"

class CloudUtil {
 public:
  enum class HttpRequestType { POST = 0, GET = 1, PATCH = 2, DELETE = 3 };

  // Member names of the services' answers.
  static constexpr const char* StoreResponseJSON_Document = "document";
  static constexpr const char* StoreResponseJSON_Name = "name";
  static constexpr const char* StoreResponseJSON_Fields = "fields";
  static constexpr const char* StoreResponseJSON_IDToken = "idToken";
  static constexpr const char* StoreResponseJSON_IDToken_Refresh = "id_token";
  static constexpr const char* StoreResponseJSON_RefreshToken = "refreshToken";
  static constexpr const char* StoreResponseJSON_RefreshToken_Refresh = "refresh_token";
  static constexpr const char* StoreResponseJSON_AccountId = "localId";
  static constexpr const char* StoreResponseJSON_AccountId_Refresh = "user_id";
  static constexpr const char* EmailResponseJSON_MessageID = "messageId";
  static constexpr const char* ResponseErrorJSON_Error = "error";
  static constexpr const char* ResponseErrorJSON_Message = "message";

  // The settings of the project this build uses (the beta build has its own).
  static std::string ProjectId();
  static std::string ProjectWebAPIKey();
  static std::string RealtimeDatabaseURL();
  static std::string SignInServiceURL();
  static std::string TokenServiceURL();
  static std::string EmailAPIKey();
  static std::string EmailSender();
  static std::string EmailSenderName();

  // Whether the document store and the sign-in service are set: online play is offered only then.
  static bool IsConfigured();
  static bool IsRealtimeDatabaseConfigured() { return !RealtimeDatabaseURL().empty(); }
  static bool IsEmailConfigured();

  // The project's documents: append "/" and a collection, then "/" and a document id.
  static std::string StoreDatabaseURL();
  // Where structured queries are posted, web API key included.
  static std::string StoreQueryURL();
  // "Authorization" with the signed-in user's id token as it is now.
  static std::map<std::string, std::string> StoreAuthHeader();
  // The e-mail service's key and JSON content headers.
  static std::map<std::string, std::string> EmailAuthHeader();

  // The fields of a document-store payload: inside one object's "fields" with headers, bare
  // without, so that they can be merged into a larger payload.
  static nlohmann::json REST_JSON_Payload(nlohmann::json fields, bool withHeaders);
  // The id of the document an answer (or a query answer's element) describes: the last piece of
  // its resource name, quotes removed; none without such a name.
  static std::optional<std::string> GetDocumentID(const nlohmann::json& answer);
  // Every character but the unreserved ones percent-encoded, for a value inside an address.
  static std::string URLEscaped(const std::string& text);
  // The text of the answer's "error"."message", empty when it has none (or is no JSON).
  static std::string ErrorMessageOf(const std::string& answerText);

  // The text with every secret the game knows of, and every e-mail address, password, token,
  // "Authorization"/"api-key" header and "key=" parameter, blanked out. Every log line and trace
  // of online play passes through it.
  static std::string Redact(const std::string& text);
  // A redacted line of the technical log; a redacted exception after it.
  static void Log(const std::string& line);
  static void LogException(const std::string& what);
  // A redacted line of the developer's console, never of the technical log.
  static void Trace(const std::string& line);

  // Sends one request through the current HTTP client and calls back once, on the main thread:
  // answered with 2xx, the answer's text; otherwise the failure.
  using Completion = std::function<void(std::optional<RequestFailure> failure, const std::string& answer)>;
  static int Send(HttpRequestType method, const std::string& url, const std::map<std::string, std::string>& headers,
                  const std::string& body, Completion completion);
};
PELLMOOR_ENUM_NAMES(CloudUtil::HttpRequestType, POST, GET, PATCH, DELETE);
