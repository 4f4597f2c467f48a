// The cloud settings, request builders, answer readers and the redaction of secrets.
#include "online/CloudUtil.h"

#include <regex>
#include <stdexcept>

#include "engine/DebugConsole.h"
#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "online/CloudServices.h"
#include "persistence/UserData.h"

namespace {
// The result refers to one of the two arguments, so it lives no longer than they do; the callers
// below copy it into the string they return.
const std::string& Pick(const std::string& release, const std::string& beta) {
  return VersionManager::IsBetaVersion() ? beta : release;
}

// Matches the secret exactly, case included. The length check also stops an empty secret, which
// would be found at every position and keep the loop from ending.
void ReplaceAll(std::string& text, const std::string& secret) {
  // Very short values would blank out ordinary words.
  if (secret.size() < 6) return;
  // The search resumes behind the three asterisks just written, so they are never searched again:
  // with the secret "abcdef", "key=abcdef&x" becomes "key=***&x" and the next search starts at 7.
  for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
    text.replace(at, secret.size(), "***");
}
}  // namespace

std::string CloudUtil::ProjectId() {
  auto data = UD::shared();
  return Pick(data->cloudProjectId, data->betaCloudProjectId);
}

std::string CloudUtil::ProjectWebAPIKey() {
  auto data = UD::shared();
  return Pick(data->cloudWebAPIKey, data->betaCloudWebAPIKey);
}

std::string CloudUtil::RealtimeDatabaseURL() {
  auto data = UD::shared();
  return Pick(data->cloudDatabaseURL, data->betaCloudDatabaseURL);
}

// The sign-in, token and e-mail settings have no beta counterpart: both builds read the same
// fields.
std::string CloudUtil::SignInServiceURL() { return UD::shared()->cloudSignInEndpoint; }
std::string CloudUtil::TokenServiceURL() { return UD::shared()->cloudTokenEndpoint; }
std::string CloudUtil::EmailAPIKey() { return UD::shared()->EmailAPIKey(); }
std::string CloudUtil::EmailSender() { return UD::shared()->emailSender; }
std::string CloudUtil::EmailSenderName() { return UD::shared()->emailSenderName; }

// The project id and key are those Pick chooses, so a beta build with only the release values
// filled in counts as not configured.
bool CloudUtil::IsConfigured() {
  auto data = UD::shared();
  return !data->cloudStoreEndpoint.empty() && !data->cloudSignInEndpoint.empty() && !data->cloudTokenEndpoint.empty() &&
         !ProjectId().empty() && !ProjectWebAPIKey().empty();
}

// The sender's name is not required here.
bool CloudUtil::IsEmailConfigured() {
  auto data = UD::shared();
  return !data->cloudEmailEndpoint.empty() && !data->EmailAPIKey().empty() && !data->emailSender.empty();
}

// The endpoint is joined as it is and the path brings its own slash, so the setting should end
// without one.
std::string CloudUtil::StoreDatabaseURL() {
  return UD::shared()->cloudStoreEndpoint + "/v1/projects/" + ProjectId() + "/databases/(default)/documents";
}

// The address already holds its "?", so a further parameter has to be joined with "&".
std::string CloudUtil::StoreQueryURL() { return StoreDatabaseURL() + ":runQuery?key=" + ProjectWebAPIKey(); }

// The token is read at the time of the call. Build the header anew for each request, since a kept
// copy would go on carrying the old token after a change.
std::map<std::string, std::string> CloudUtil::StoreAuthHeader() {
  return {{"Authorization", "Bearer " + UD::shared()->TokenId}};
}

std::map<std::string, std::string> CloudUtil::EmailAuthHeader() {
  return {{"api-key", EmailAPIKey()}, {"content-type", "application/json"}, {"accept", "application/json"}};
}

nlohmann::json CloudUtil::REST_JSON_Payload(nlohmann::json fields, bool withHeaders) {
  if (!withHeaders) return fields;
  // The double braces make an object with one member: {"a":1} becomes {"fields":{"a":1}}.
  return nlohmann::json{{StoreResponseJSON_Fields, std::move(fields)}};
}

std::optional<std::string> CloudUtil::GetDocumentID(const nlohmann::json& answer) {
  if (!answer.is_object()) return std::nullopt;
  const nlohmann::json* described = &answer;
  // A query's element wraps the document in "document", while the answer to a read or a creation
  // is the document itself; both end up in the same pointer.
  if (auto document = answer.find(StoreResponseJSON_Document); document != answer.end()) described = &*document;
  if (!described->is_object()) return std::nullopt;
  auto name = described->find(StoreResponseJSON_Name);
  if (name == described->end() || !name->is_string()) return std::nullopt;
  std::string full = name->get<std::string>();
  // "projects/p/databases/(default)/documents/games/abc" gives "abc". A name without a slash is
  // taken whole, and one that ends in a slash leaves nothing and is turned away below.
  std::string id = full.substr(full.rfind('/') == std::string::npos ? 0 : full.rfind('/') + 1);
  std::erase(id, '"');
  if (id.empty()) return std::nullopt;
  return id;
}

std::string CloudUtil::URLEscaped(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, so "é" in UTF-8 becomes "%C3%A9" and ":" becomes "%3A". The byte must be
  // unsigned: a negative value is undefined for isalnum and would index outside the hex digits.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The text may also be a transport error that Send passed on, which is no JSON, so the type is
// checked at each level before the next member is looked up.
std::string CloudUtil::ErrorMessageOf(const std::string& answerText) {
  auto answer = nesting::ParseJson(answerText, "An error answer");
  if (!answer.is_object()) return "";
  auto error = answer.find(ResponseErrorJSON_Error);
  if (error == answer.end() || !error->is_object()) return "";
  auto message = error->find(ResponseErrorJSON_Message);
  if (message == error->end() || !message->is_string()) return "";
  return message->get<std::string>();
}

// Known secrets are replaced first by their exact value, wherever they stand; the patterns then
// catch values the settings don't hold, such as a password being sent. The patterns are static
// because building a std::regex is costly and this runs for each log line.
std::string CloudUtil::Redact(const std::string& text) {
  static const std::regex keyParameter(R"(([?&]key=)[^&\s"']*)");
  // The value's pattern steps over escaped characters, so a password containing \" is blanked to
  // its real end and not just to the inner quote.
  static const std::regex secretMember(
      R"re("(password|idToken|id_token|refreshToken|refresh_token|oobCode|access_token)"(\s*:\s*)"(?:[^"\\]|\\.)*")re");
  // The value runs on over spaces up to a quote, comma, brace or line end, so "Authorization:
  // Bearer abc" loses both words after the colon.
  static const std::regex secretHeader(R"(\b(Authorization|api-key)(["']?\s*[:=]\s*["']?)[^"'\r\n,}]*)",
                                       std::regex::icase);
  static const std::regex bearer(R"(\bBearer\s+[^\s"',}]+)", std::regex::icase);
  // A dot is required in the domain: "a@b" is left as it is.
  static const std::regex email(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)+)");
  std::string out = text;
  auto data = UD::shared();
  std::string emailKey = data->EmailAPIKey();
  // The keys of both builds are covered, whichever is running. The list holds pointers, so the
  // e-mail key needs the local variable to stay alive through the loop.
  for (const std::string* secret : {&data->TokenId, &data->cloudWebAPIKey, &data->betaCloudWebAPIKey, &emailKey})
    ReplaceAll(out, *secret);
  out = std::regex_replace(out, keyParameter, "$1***");
  out = std::regex_replace(out, secretMember, "\"$1\"$2\"***\"");
  out = std::regex_replace(out, secretHeader, "$1$2***");
  out = std::regex_replace(out, bearer, "Bearer ***");
  out = std::regex_replace(out, email, "***@***");
  return out;
}

void CloudUtil::Log(const std::string& line) { LogUtil::LogMessage(Redact(line)); }

void CloudUtil::LogException(const std::string& what) { LogUtil::LogException(std::runtime_error(Redact(what))); }

void CloudUtil::Trace(const std::string& line) { engine::DebugConsole::Write(Redact(line)); }

// The body is used for POST and PATCH only; for GET and DELETE it is ignored.
int CloudUtil::Send(HttpRequestType method, const std::string& url, const std::map<std::string, std::string>& headers,
                    const std::string& body, Completion completion) {
  HttpClient::Request request;
  request.method = EnumName(method);
  request.url = url;
  for (const auto& header : headers) request.headers.emplace_back(header);
  if (method == HttpRequestType::POST || method == HttpRequestType::PATCH) {
    bool typed = false;
    // Only these two spellings count as a content type already given. EmailAuthHeader brings the
    // lower-case one, which would otherwise be sent twice.
    for (const auto& [name, value] : headers) typed = typed || name == "content-type" || name == "Content-Type";
    if (!typed) request.headers.emplace_back("Content-Type", "application/json");
    request.body = body;
  }
  return HttpClient::Current().Send(std::move(request),
                                    [completion = std::move(completion)](const HttpClient::Response& r) {
                                      if (!completion) return;
                                      if (r.ok()) return completion(std::nullopt, r.body);
                                      // With an answer from the server the failure carries its
                                      // body, where ErrorMessageOf can find the service's reason;
                                      // without one it carries the client's own error text.
                                      completion(RequestFailure{r.status, r.answered() ? r.body : r.error}, "");
                                    });
}
