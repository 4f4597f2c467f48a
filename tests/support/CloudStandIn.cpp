// The local stand-in of the cloud services, over cpp-httplib.
#include "support/CloudStandIn.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "persistence/UserData.h"
#include "support/StoreRules.h"

namespace test_support {

namespace {
using Json = nlohmann::json;

// A JSON answer with that status.
void Answer(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, "application/json");
}

// Sent for a caller whose failure is set. The handlers check this before they ask the rules, so an
// unknown or expired token gives 401, while a refusal by the rules gives 403 through Denied.
void AnswerUnauthenticated(httplib::Response& response) {
  Answer(response, 401,
         Json{{"error",
               {{"code", 401},
                {"message", "Request had invalid authentication credentials."},
                {"status", "UNAUTHENTICATED"}}}}
             .dump());
}

// The store's documents; routes are patterns, so the brackets of "(default)" stand for themselves.
std::string DocumentsRoute() {
  return "/v1/projects/" + std::string(CloudStandIn::ProjectId) + "/databases/\\(default\\)/documents";
}

Json Error(const std::string& message) { return Json{{"error", {{"code", 400}, {"message", message}}}}; }

// A user in the store's typed JSON, where an integer travels as decimal text: an occurence of 3
// becomes {"integerValue": "3"}. The users' answers are built from it, and the PATCH of a user
// merges its mask into this form.
Json UserFields(const CloudStandIn::UserDocument& user) {
  return Json{{"email", {{"stringValue", user.email}}},
              {"name", {{"stringValue", user.name}}},
              {"occurence", {{"integerValue", std::to_string(user.occurence)}}}};
}

// Recurses through composite filters, all of whose parts must hold. A field filter on "email"
// tests the email and one on any other path tests the name. Texts compare byte by byte, so
// GREATER_THAN_OR_EQUAL "An" together with LESS_THAN "Ao" finds "Anna" but not "anna". An operator
// not listed here matches nobody.
bool Matches(const Json& filter, const CloudStandIn::UserDocument& user) {
  if (filter.contains("compositeFilter")) {
    for (const Json& each : filter["compositeFilter"]["filters"])
      if (!Matches(each, user)) return false;
    return true;
  }
  const Json& field = filter["fieldFilter"];
  std::string path = field["field"]["fieldPath"];
  std::string value = field["value"]["stringValue"];
  std::string have = path == "email" ? user.email : user.name;
  std::string op = field["op"];
  if (op == "EQUAL") return have == value;
  if (op == "GREATER_THAN_OR_EQUAL") return have >= value;
  if (op == "LESS_THAN") return have < value;
  return false;
}

// A typed value's order key: integers as numbers, anything else as its text.
struct Typed {
  // Tells which of number and text holds the value; the other one keeps its default.
  bool integer = false;
  long long number = 0;
  std::string text;
  // False for a field the document lacks, which an empty text alone could not tell from a stored
  // "".
  bool present = false;
};

// Takes one typed value, an object whose single key names its type. {"integerValue": "42"} and
// {"integerValue": 42} both give the number 42, {"stringValue": "open"} gives the text open, and
// {"booleanValue": true} gives the text true through dump. Null or an empty object comes back with
// present false.
Typed TypedOf(const Json& value) {
  Typed typed;
  if (!value.is_object() || value.empty()) return typed;
  typed.present = true;
  if (value.contains("integerValue")) {
    typed.integer = true;
    const Json& number = value["integerValue"];
    // The store writes integers as text, but a test or client may also give a plain JSON number,
    // so both are read.
    typed.number = number.is_string() ? std::stoll(number.get<std::string>()) : number.get<long long>();
    return typed;
  }
  const Json& inner = value.begin().value();
  typed.text = inner.is_string() ? inner.get<std::string>() : inner.dump();
  return typed;
}

// Returns -1, 0 or 1. Two integers compare as numbers, so 9 comes before 10; as texts "10" would
// come first. As soon as one side is not an integer, the texts decide.
int Compare(const Typed& a, const Typed& b) {
  if (a.integer && b.integer) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
  return a.text < b.text ? -1 : a.text > b.text ? 1 : 0;
}

// Decides whether one game's stored fields pass the query's "where". No filter lets every game
// through, and a composite filter needs all its parts, each tested by a further call that may
// itself meet a composite.
bool GameMatches(const Json& filter, const Json& fields) {
  if (filter.is_null()) return true;
  if (filter.contains("compositeFilter")) {
    for (const Json& each : filter["compositeFilter"]["filters"])
      if (!GameMatches(each, fields)) return false;
    return true;
  }
  const Json& field = filter["fieldFilter"];
  std::string path = field["field"]["fieldPath"];
  std::string op = field["op"];
  Typed want = TypedOf(field["value"]);
  // The field is an array whose elements are typed values themselves, so each is read by TypedOf
  // before it is compared. An empty array may come without its "values" key, hence the default.
  if (op == "ARRAY_CONTAINS") {
    if (!fields.contains(path)) return false;
    for (const Json& each : fields[path]["arrayValue"].value("values", Json::array()))
      if (Compare(TypedOf(each), want) == 0) return true;
    return false;
  }
  Typed have = fields.contains(path) ? TypedOf(fields[path]) : Typed{};
  // As the store does, a filter never matches a document that lacks the field.
  if (!have.present) return false;
  // The sign carries all the comparisons below: a stored 5 against a wanted 10 gives -1, which
  // satisfies LESS_THAN and NOT_EQUAL and fails the others.
  int order = Compare(have, want);
  if (op == "EQUAL") return order == 0;
  if (op == "NOT_EQUAL") return order != 0;
  if (op == "GREATER_THAN") return order > 0;
  if (op == "GREATER_THAN_OR_EQUAL") return order >= 0;
  if (op == "LESS_THAN") return order < 0;
  return false;
}

std::string GameDocumentName(const std::string& id) { return "projects/p/databases/(default)/documents/games/" + id; }

// Runs a games query in the order filter, sort, select, and returns the answer's JSON text. The
// list holds pointers into the games map, so the caller must keep mutex_ locked until this
// returns. It does not ask the rules; the runQuery handler does that first.
std::string GamesQuery(const Json& query, const std::map<std::string, CloudStandIn::StoredDocument>& games) {
  std::vector<std::pair<std::string, const CloudStandIn::StoredDocument*>> found;
  for (const auto& [id, document] : games)
    if (GameMatches(query.value("where", Json()), document.fields)) found.emplace_back(id, &document);
  Json orders = query.value("orderBy", Json::array());
  // Stable, so games that tie on every named field keep the map's order, which is the text order
  // of their ids: "game10x" stands before "game2x".
  std::stable_sort(found.begin(), found.end(), [&orders](const auto& a, const auto& b) {
    for (const Json& order : orders) {
      std::string path = order["field"]["fieldPath"];
      Typed ta = a.second->fields.contains(path) ? TypedOf(a.second->fields[path]) : Typed{};
      Typed tb = b.second->fields.contains(path) ? TypedOf(b.second->fields[path]) : Typed{};
      int c = Compare(ta, tb);
      // The first field in which two games differ decides; later orderBy entries only break ties.
      // For DESCENDING the test is turned round, so the larger value goes first.
      if (c == 0) continue;
      return order.value("direction", "ASCENDING") == "DESCENDING" ? c > 0 : c < 0;
    }
    return false;
  });
  Json answer = Json::array();
  for (const auto& [id, document] : found) {
    // A copy, so that narrowing it to the selected fields leaves the stored game as it is.
    Json fields = document->fields;
    if (query.contains("select")) {
      Json selected = Json::object();
      for (const Json& each : query["select"]["fields"]) {
        std::string path = each["fieldPath"];
        // A selected field the game does not have is left out of the answer, not sent as null.
        if (fields.contains(path)) selected[path] = fields[path];
      }
      fields = selected;
    }
    answer.push_back(Json{{"document",
                           {{"name", GameDocumentName(id)},
                            {"fields", fields},
                            {"createTime", document->updateTime},
                            {"updateTime", document->updateTime}}},
                          {"readTime", "2026-01-01T00:00:00Z"}});
  }
  // A query that finds nothing still answers one entry, with a readTime but no "document". A
  // reader of the answer has to look for "document" in an entry and cannot count entries as
  // results.
  if (answer.empty()) answer.push_back(Json{{"readTime", "2026-01-01T00:00:00Z"}});
  return answer.dump();
}

using store_rules::Data;

// What a query's filters say of every document it may return: status equal to a text, and
// playerIds containing ids (top level or inside a composite AND).
store_rules::QueryConstraints ConstraintsOf(const Json& where) {
  // Built for GameList, which judges a query by what its filters promise and not by the games it
  // would find. Whatever is not recognised below adds no constraint, so the rules then see a query
  // that promises less.
  store_rules::QueryConstraints constraints;
  // A lone field filter is wrapped in an array so the loop handles it like the parts of an AND.
  // Any composite other than AND stays wrapped whole; it has no "fieldFilter", so it yields no
  // constraint, since no single branch of an OR holds for every result.
  Json filters = Json::array({where});
  if (where.is_object() && where.contains("compositeFilter") && where["compositeFilter"].value("op", "") == "AND")
    filters = where["compositeFilter"].value("filters", Json::array());
  for (const Json& filter : filters) {
    // Skips a null "where", and also a composite nested inside the AND, whose parts are not looked
    // into.
    if (!filter.is_object() || !filter.contains("fieldFilter")) continue;
    const Json& field = filter["fieldFilter"];
    std::string path = field.value("field", Json::object()).value("fieldPath", "");
    std::string op = field.value("op", "");
    std::string value = field.value("value", Json::object()).value("stringValue", "");
    if (path == "status" && op == "EQUAL") constraints.statusEquals = value;
    if (path == "playerIds" && op == "ARRAY_CONTAINS") constraints.playerIdsContain.push_back(value);
  }
  return constraints;
}

// The document a PATCH leaves: the body alone without a mask; with one, the stored fields with
// each named field taken from the body, or removed when the body leaves it out.
Json Patched(const Json* stored, const Json& body, const std::vector<std::string>& mask) {
  // With stored fields a and b, a body holding only a, and a mask naming both, the result has the
  // new a and no b. The same body without a mask leaves a alone, and with a mask naming only a it
  // keeps the old b.
  if (mask.empty()) return body;
  // Without a stored document a masked PATCH starts from nothing, so the result holds only fields
  // the mask names and the body gives.
  Json fields = stored ? *stored : Json::object();
  for (const auto& path : mask) {
    if (body.contains(path))
      fields[path] = body[path];
    else
      fields.erase(path);
  }
  return fields;
}

// The mask comes as one updateMask.fieldPaths parameter per field, repeated in the query string.
// The parameters are a multimap, so the whole range of equal keys is collected; looking up the
// name once would give a single field. No such parameter gives an empty mask, which Patched takes
// as a full replacement.
std::vector<std::string> MaskOf(const httplib::Request& request) {
  std::vector<std::string> mask;
  for (auto [it, end] = request.params.equal_range("updateMask.fieldPaths"); it != end; ++it)
    mask.push_back(it->second);
  return mask;
}

Json Denied() {
  return Json{
      {"error", {{"code", 403}, {"message", "Missing or insufficient permissions."}, {"status", "PERMISSION_DENIED"}}}};
}

Json Invalid(const std::string& message) {
  return Json{{"error", {{"code", 400}, {"message", message}, {"status", "INVALID_ARGUMENT"}}}};
}

// "2026-03-05T14:07:09.250Z" fills year 126, month 2 and 250 ms after the corrections below. Six
// numbers are enough, so the fraction may be absent; when present it is read as a count of
// milliseconds and so needs three digits. Text with fewer numbers gives the epoch, which makes a
// mail due at once.
std::chrono::system_clock::time_point ParseUTC(const std::string& text) {
  std::tm utc{};
  int millis = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                  &utc.tm_min, &utc.tm_sec, &millis) < 6)
    return {};
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  // timegm reads the fields as UTC; mktime would shift the time by the machine's zone.
  return std::chrono::system_clock::from_time_t(timegm(&utc)) + std::chrono::milliseconds(millis);
}
}  // namespace

// The routes are registered before the server listens, and the port is bound before the thread
// starts, so Address is right from then on. The wait at the end lets a test send its first
// request, or stop the server, as soon as it has the object.
CloudStandIn::CloudStandIn() : server_(std::make_unique<httplib::Server>()) {
  Routes();
  // One request per connection: a kept connection would hold the stop for its whole idle timeout.
  server_->set_keep_alive_max_count(1);
  // The system picks a free port, so several of these servers can run side by side in parallel
  // test processes.
  port_ = server_->bind_to_any_port("127.0.0.1");
  // The thread uses this object until listen_after_bind returns, which is why the destructor has
  // to stop the server and join before the members go.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stop makes listen_after_bind return, so the join can end. After Refuse the thread is already
// joined and no longer joinable. A std::thread destroyed while still joinable would end the
// program.
CloudStandIn::~CloudStandIn() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string CloudStandIn::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Points the shared user data at this server, for both the plain and the beta settings. All
// services share one address and are told apart by path alone. The settings outlive this object,
// so a test that makes another server must call Configure on that one too, as its port differs.
void CloudStandIn::Configure() const {
  auto data = UD::shared();
  data->cloudStoreEndpoint = Address();
  data->cloudSignInEndpoint = Address();
  data->cloudTokenEndpoint = Address();
  data->cloudProjectId = data->betaCloudProjectId = ProjectId;
  data->cloudWebAPIKey = data->betaCloudWebAPIKey = WebAPIKey;
  data->cloudDatabaseURL = data->betaCloudDatabaseURL = Address() + "/";
  data->cloudEmailEndpoint = Address();
  data->SetEmailAPIKey(EmailKey);
  data->emailSender = EmailSender;
  data->emailSenderName = "Pellmoor";
}

// Queues a ready answer for the next request whose path contains pathPart; Intercept uses it once
// and drops it. Two answers queued for the same part are given in the order they were added. A
// short part may catch more than meant: "games" matches the path of every single game as well.
void CloudStandIn::AnswerOnce(const std::string& pathPart, int status, std::string body) {
  std::lock_guard lock(mutex_);
  once_.push_back({pathPart, {status, std::move(body)}});
}

// From here on connections fail, as with no network. What was recorded and stored can still be
// read, but nothing here starts the server again.
void CloudStandIn::Refuse() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

// The uid stays empty until the first tokens are made, when BindUid looks for a user document with
// this email. So AddUser may come before or after this call, as long as it comes before the
// sign-in.
void CloudStandIn::AddAccount(const std::string& email, const std::string& password) {
  std::lock_guard lock(mutex_);
  accounts_[email] = Account{email, password, ""};
}

// The ids come from the counter that also numbers accounts, games, tokens and mails, so they
// depend on what was made before. Tests should use the returned id and not assume one.
std::string CloudStandIn::AddUser(const UserDocument& user) {
  std::lock_guard lock(mutex_);
  std::string id = "user" + std::to_string(nextId_++);
  users_[id] = user;
  return id;
}

// The name goes without its ending: "versions" is served as /versions.json. The text is sent as
// given, unparsed, so a test can also serve broken JSON.
void CloudStandIn::SetTable(const std::string& name, std::string json) {
  std::lock_guard lock(mutex_);
  tables_[name] = std::move(json);
}

// Gives a copy taken under the lock, since the server's threads may add requests while the test
// reads. The other readers of stored state do the same.
std::vector<CloudStandIn::Heard> CloudStandIn::HeardRequests() const {
  std::lock_guard lock(mutex_);
  return heard_;
}

std::map<std::string, CloudStandIn::UserDocument> CloudStandIn::Users() const {
  std::lock_guard lock(mutex_);
  return users_;
}

std::string CloudStandIn::LastRefreshToken() const {
  std::lock_guard lock(mutex_);
  return lastRefresh_;
}

// The caller must hold mutex_. The pointer leads into the map and is valid until that account is
// erased, as happens when its address changes.
CloudStandIn::Account* CloudStandIn::AccountOf(const std::string& email) {
  auto found = accounts_.find(email);
  return found == accounts_.end() ? nullptr : &found->second;
}

// Gives the account the id of a user document with its email, so uid and document id agree: a
// document user7 makes the uid user7. A document whose id another account already has is passed
// over, and with none left a new id is made. A uid once set never changes here. Needs mutex_ held.
void CloudStandIn::BindUid(Account& account) {
  if (!account.uid.empty()) return;
  auto bound = [this](const std::string& id) {
    return std::any_of(accounts_.begin(), accounts_.end(), [&id](const auto& entry) { return entry.second.uid == id; });
  };
  for (const auto& [id, user] : users_)
    if (user.email == account.email && !bound(id)) {
      account.uid = id;
      return;
    }
  account.uid = "user" + std::to_string(nextId_++);
}

// Makes a new pair of tokens for the account and returns the answer's JSON text. It takes no lock
// itself: the handlers already hold mutex_, and locking it twice would deadlock. Tokens made
// earlier stay in their maps, so a new sign-in does not end an older one. An email without an
// account gives "{}".
std::string CloudStandIn::NewTokens(const std::string& email, bool refreshForm) {
  Account* account = AccountOf(email);
  if (!account) return "{}";
  BindUid(*account);
  int n = nextId_++;
  std::string id = "idtok-" + std::to_string(n) + "-secret";
  std::string refresh = "refreshtok-" + std::to_string(n) + "-secret";
  refreshTokens_[refresh] = account->uid;
  lastRefresh_ = refresh;
  // Stamped by the shifted clock, the same one CallerOf compares against, so AdvanceClock can make
  // this token expire without any waiting.
  idTokens_[id] = IdToken{account->uid, email, std::chrono::system_clock::now() + clockOffset_};
  std::string lifetime = std::to_string(tokenLifetime_.count());
  // The two services name the same facts differently: the token service writes id_token and
  // expires_in, the account service idToken and expiresIn. In both, the lifetime is sent as text.
  if (refreshForm)
    return Json{{"id_token", id},
                {"refresh_token", refresh},
                {"expires_in", lifetime},
                {"token_type", "Bearer"},
                {"user_id", account->uid}}
        .dump();
  return Json{
      {"idToken", id}, {"refreshToken", refresh}, {"email", email}, {"expiresIn", lifetime}, {"localId", account->uid}}
      .dump();
}

// The time the rules are given, shifted by AdvanceClock. Called with mutex_ held; Now takes that
// lock itself and so cannot be used inside a handler.
std::int64_t CloudStandIn::NowMillis() const {
  auto now = std::chrono::system_clock::now() + clockOffset_;
  return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

// Has three outcomes: no token gives a caller without uid and without failure, an unknown or
// expired token gives failure 401, and a good one gives the uid and email it was issued for. The
// email is the one from that moment, even if the account has since moved to another address. Needs
// mutex_ held.
CloudStandIn::Caller CloudStandIn::CallerOf(const httplib::Request& request) const {
  std::string token = request.get_header_value("Authorization");
  if (token.rfind("Bearer", 0) == 0) token.erase(0, 6);
  while (!token.empty() && token.front() == ' ') token.erase(0, 1);
  // No token is no caller: the rules decide.
  if (token.empty()) return {};
  auto found = idTokens_.find(token);
  // A token issued at 12:00 with a lifetime of 3600 s is still good at 13:00:00 and fails after
  // that. The lifetime is read here and not kept with the token.
  if (found == idTokens_.end() ||
      std::chrono::system_clock::now() + clockOffset_ > found->second.issued + tokenLifetime_)
    return Caller{std::nullopt, "", 401};
  return Caller{found->second.uid, found->second.email, 0};
}

// Every request is recorded, and a scripted answer wins over the services' own.
CloudStandIn::Handler CloudStandIn::Recorded(Handler handler) {
  // Intercept locks mutex_ and releases it on return, before the handler runs and locks it again.
  // Holding it across both would deadlock, as the mutex is not recursive.
  return [this, handler](const httplib::Request& request, httplib::Response& response) {
    if (!Intercept(request, response)) handler(request, response);
  };
}

store_rules::Request CloudStandIn::RulesRequest(const Caller& caller) const {
  return store_rules::Request{caller.uid, caller.email, NowMillis()};
}

// Returns true when it has answered and the handler must not run. The order matters: the request
// is recorded first, so refused ones are heard too; then a scripted answer is looked for, so it
// wins even over a bad key; only then is the key checked.
bool CloudStandIn::Intercept(const httplib::Request& request, httplib::Response& response) {
  std::lock_guard lock(mutex_);
  Heard heard{request.method, request.path, "", {}, request.body};
  // Each parameter ends in "&", the last one too: a=1 and b=2 give "a=1&b=2&". Tests that search
  // the text can rely on that ending.
  for (const auto& [name, value] : request.params) heard.query += name + "=" + value + "&";
  for (const auto& [name, value] : request.headers) heard.headers[name] = value;
  heard_.push_back(heard);
  for (auto it = once_.begin(); it != once_.end(); ++it) {
    if (request.path.find(it->first) == std::string::npos) continue;
    response.status = it->second.first;
    response.set_content(it->second.second, "application/json");
    once_.erase(it);
    return true;
  }
  // Only paths that begin with /v1/ need the key parameter. The mail service checks a header of
  // its own, and the tables ask for no key.
  if (request.path.rfind("/v1/", 0) != 0) return false;
  if (!request.has_param("key")) {
    response.status = 403;
    response.set_content(
        Json{{"error",
              {{"code", 403}, {"message", "The request is missing a valid API key."}, {"status", "PERMISSION_DENIED"}}}}
            .dump(),
        "application/json");
    return true;
  }
  // A wrong key is an invalid argument, 400, while an absent one above is a refusal, 403, so a
  // client can tell the two apart.
  if (request.get_param_value("key") != WebAPIKey) {
    response.status = 400;
    response.set_content(Invalid("API key not valid. Please pass a valid API key.").dump(), "application/json");
    return true;
  }
  return false;
}

// Registers the accounts, tokens, users, queries and tables here, and the rest through GameRoutes
// and EmailRoutes. Runs once, from the constructor. Every handler has to go through Recorded, or
// its requests would be neither heard nor open to scripted answers.
void CloudStandIn::Routes() {
  auto post = [&](const std::string& pattern, httplib::Server::Handler handler) {
    server_->Post(pattern, Recorded(std::move(handler)));
  };
  auto get = [&](const std::string& pattern, httplib::Server::Handler handler) {
    server_->Get(pattern, Recorded(std::move(handler)));
  };
  auto patch = [&](const std::string& pattern, httplib::Server::Handler handler) {
    server_->Patch(pattern, Recorded(std::move(handler)));
  };

  post("/v1/accounts:signUp", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    std::string email = body.value("email", "");
    if (accounts_.contains(email)) return Answer(response, 400, Error("EMAIL_EXISTS").dump());
    if (body.value("password", "").size() < 6)
      return Answer(response, 400, Error("WEAK_PASSWORD : Password should be at least 6 characters").dump());
    // The uid is left empty on purpose: NewTokens binds it on the next line, to a user document
    // with this email if there is one.
    accounts_[email] = Account{email, body.value("password", ""), ""};
    Answer(response, 200, NewTokens(email, false));
  });
  post("/v1/accounts:signInWithPassword", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    std::string email = body.value("email", "");
    if (!accounts_.contains(email)) return Answer(response, 400, Error("EMAIL_NOT_FOUND").dump());
    if (accounts_[email].password != body.value("password", ""))
      return Answer(response, 400, Error("INVALID_PASSWORD").dump());
    Answer(response, 200, NewTokens(email, false));
  });
  post("/v1/accounts:update", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    auto token = idTokens_.find(body.value("idToken", ""));
    if (token == idTokens_.end()) return Answer(response, 400, Error("INVALID_ID_TOKEN").dump());
    // The address the token was issued under. After a change of address an older token still names
    // the former one, which no longer has an account, and gets USER_NOT_FOUND.
    std::string before = token->second.email;
    std::string email = body.value("email", before);
    Account* account = AccountOf(before);
    if (!account) return Answer(response, 400, Error("USER_NOT_FOUND").dump());
    if (email != before) {
      if (accounts_.contains(email)) return Answer(response, 400, Error("EMAIL_EXISTS").dump());
      // The account keeps its id, and with it its users document, under its new address.
      Account moved = *account;
      moved.email = email;
      // The account pointer dies with this entry, which is why the account was copied before the
      // erase.
      accounts_.erase(before);
      accounts_[email] = moved;
    }
    // Comes after the move, so email is the account's present key whether or not the address
    // changed.
    if (body.contains("password")) accounts_[email].password = body.value("password", "");
    // New tokens are needed, not just polite: those held so far carry the old address when it
    // changed.
    Answer(response, 200, NewTokens(email, false));
  });
  // Touches no shared state, so it needs no lock. No mail is made; a test sees the request itself
  // through HeardRequests.
  post("/v1/accounts:sendOobCode", [](const httplib::Request&, httplib::Response& response) {
    Answer(response, 200, Json{{"email", "sent"}}.dump());
  });
  post("/v1/token", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    auto found = refreshTokens_.find(body.value("refresh_token", ""));
    if (found == refreshTokens_.end()) return Answer(response, 400, Error("INVALID_REFRESH_TOKEN").dump());
    // Searched by uid and not by email, so a refresh token still works after its account has moved
    // to a new address. The token is not used up by this and may be sent again.
    auto account = std::find_if(accounts_.begin(), accounts_.end(),
                                [&found](const auto& entry) { return entry.second.uid == found->second; });
    if (account == accounts_.end()) return Answer(response, 400, Error("USER_NOT_FOUND").dump());
    Answer(response, 200, NewTokens(account->first, true));
  });

  const std::string documents = DocumentsRoute();
  std::string users = documents + "/users";
  // The checks run in a fixed order: token (401), values (400), an id already taken (409), rules
  // (403). Nothing is stored until all have passed, though a generated id is used up even when the
  // write is refused.
  post(users, [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Caller caller = CallerOf(request);
    if (caller.failure) return AnswerUnauthenticated(response);
    Json fields = Json::parse(request.body, nullptr, false).value("fields", Json::object());
    auto incoming = store_rules::FromFields(fields);
    if (!incoming) return Answer(response, 400, Invalid("Invalid value in the document").dump());
    std::string id =
        request.has_param("documentId") ? request.get_param_value("documentId") : "user" + std::to_string(nextId_++);
    if (users_.contains(id)) return Answer(response, 409, Error("ALREADY_EXISTS: Document already exists").dump());
    if (!store_rules::UserWrite(RulesRequest(caller), id, *incoming)) return Answer(response, 403, Denied().dump());
    users_[id] = UserDocument{incoming->value("email", ""), incoming->value("name", ""),
                              int(incoming->value("occurence", std::int64_t(0)))};
    Answer(response, 200,
           Json{{"name", "projects/p/databases/(default)/documents/users/" + id}, {"fields", fields}}.dump());
  });
  get(users + "/([A-Za-z0-9_-]+)", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Caller caller = CallerOf(request);
    if (caller.failure) return AnswerUnauthenticated(response);
    // Asked before the lookup, so a caller who may not read gets 403 whether or not the user
    // exists.
    if (!store_rules::UserRead(RulesRequest(caller))) return Answer(response, 403, Denied().dump());
    auto found = users_.find(request.matches[1]);
    if (found == users_.end()) return Answer(response, 404, Error("NOT_FOUND").dump());
    Answer(response, 200,
           Json{{"name", "projects/p/databases/(default)/documents/users/" + found->first},
                {"fields", UserFields(found->second)}}
               .dump());
  });
  // The rules judge the whole document as it would be after the PATCH, not only the fields sent.
  // With Ann and occurence 2 stored, and a mask naming only name with the value Bea, they see Bea
  // and 2. An id not yet stored is created.
  patch(users + "/([A-Za-z0-9_-]+)", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Caller caller = CallerOf(request);
    if (caller.failure) return AnswerUnauthenticated(response);
    std::string id = request.matches[1];
    auto found = users_.find(id);
    Json stored = found == users_.end() ? Json::object() : UserFields(found->second);
    Json fields = Patched(found == users_.end() ? nullptr : &stored,
                          Json::parse(request.body, nullptr, false).value("fields", Json::object()), MaskOf(request));
    auto incoming = store_rules::FromFields(fields);
    if (!incoming) return Answer(response, 400, Invalid("Invalid value in the document").dump());
    if (!store_rules::UserWrite(RulesRequest(caller), id, *incoming)) return Answer(response, 403, Denied().dump());
    UserDocument& user = users_[id];
    user = UserDocument{incoming->value("email", ""), incoming->value("name", ""),
                        int(incoming->value("occurence", std::int64_t(0)))};
    Answer(response, 200, Json{{"name", "users/" + id}, {"fields", UserFields(user)}}.dump());
  });
  // Serves both collections, chosen by the first entry of "from". An absent or unknown collection
  // is refused with 403, as the rules would refuse it.
  post(documents + ":runQuery", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Caller caller = CallerOf(request);
    if (caller.failure) return AnswerUnauthenticated(response);
    Json query = Json::parse(request.body, nullptr, false).value("structuredQuery", Json::object());
    Json from = query.value("from", Json::array());
    std::string collection = from.is_array() && !from.empty() ? from[0].value("collectionId", "") : "";
    if (collection == "games") {
      // The store never filters by the rules: a query is refused unless every document its
      // filters allow may be read.
      if (!store_rules::GameList(RulesRequest(caller), ConstraintsOf(query.value("where", Json()))))
        return Answer(response, 403, Denied().dump());
      return Answer(response, 200, GamesQuery(query, games_));
    }
    if (collection != "users" || !store_rules::UserRead(RulesRequest(caller)))
      return Answer(response, 403, Denied().dump());
    std::vector<std::pair<std::string, UserDocument>> found;
    for (const auto& [id, user] : users_)
      if (Matches(query.value("where", Json()), user)) found.emplace_back(id, user);
    // The order is fixed: by name, then by occurence, so Ann 1, Ann 2, Bea 1. The query's own
    // orderBy is not read for users.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
      return std::tie(a.second.name, a.second.occurence) < std::tie(b.second.name, b.second.occurence);
    });
    Json answer = Json::array();
    for (const auto& [id, user] : found)
      answer.push_back(
          Json{{"document",
                {{"name", "projects/p/databases/(default)/documents/users/" + id}, {"fields", UserFields(user)}}},
               {"readTime", "2026-01-01T00:00:00Z"}});
    if (answer.empty()) answer.push_back(Json{{"readTime", "2026-01-01T00:00:00Z"}});
    Answer(response, 200, answer.dump());
  });
  GameRoutes();
  EmailRoutes();
  get("/(versions|messages)\\.json", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    auto found = tables_.find(request.matches[1]);
    // A table no test has set answers the JSON value null with status 200, as a realtime database
    // does for an empty path, and not a 404.
    Answer(response, 200, found == tables_.end() ? "null" : found->second);
  });
}

std::map<std::string, CloudStandIn::StoredDocument> CloudStandIn::Games() const {
  std::lock_guard lock(mutex_);
  return games_;
}

std::optional<CloudStandIn::StoredDocument> CloudStandIn::Game(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto found = games_.find(id);
  if (found == games_.end()) return std::nullopt;
  return found->second;
}

void CloudStandIn::PutGame(const std::string& id, Json fields) {
  std::lock_guard lock(mutex_);
  games_[id] = StoredDocument{std::move(fields), NextUpdateTime()};
}

void CloudStandIn::PutStats(Json fields) {
  std::lock_guard lock(mutex_);
  stats_ = StoredDocument{std::move(fields), NextUpdateTime()};
}

std::optional<CloudStandIn::StoredDocument> CloudStandIn::Stats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

// The first match in the order of the ids, or an empty text when no user document has this email.
// An account alone is not enough; it is the documents that are searched.
std::string CloudStandIn::CloudIdOf(const std::string& email) const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, user] : users_)
    if (user.email == email) return id;
  return "";
}

std::chrono::system_clock::time_point CloudStandIn::Now() const {
  std::lock_guard lock(mutex_);
  return std::chrono::system_clock::now() + clockOffset_;
}

// Adds to earlier shifts: 30 and then 40 minutes make 70. It moves the age of tokens, the time the
// rules see and the mails that are due, all at once, but not the stored update times, which come
// from a counter.
void CloudStandIn::AdvanceClock(std::chrono::minutes by) {
  std::lock_guard lock(mutex_);
  clockOffset_ += by;
}

void CloudStandIn::ResetClock() {
  std::lock_guard lock(mutex_);
  clockOffset_ = std::chrono::minutes(0);
}

std::vector<CloudStandIn::Mail> CloudStandIn::Mails() const {
  std::lock_guard lock(mutex_);
  return mails_;
}

std::vector<CloudStandIn::Mail> CloudStandIn::Delivered() const {
  // Taken before the lock, because Now locks the same mutex; the other way round this would wait
  // for itself for ever.
  auto now = Now();
  std::lock_guard lock(mutex_);
  std::vector<Mail> delivered;
  // A mail without a scheduled time has the epoch here and so counts as delivered at once.
  for (const auto& mail : mails_)
    if (!mail.cancelled && mail.scheduledAt <= now) delivered.push_back(mail);
  return delivered;
}

std::string CloudStandIn::NextUpdateTime() {
  // Distinct and increasing, as the store's microsecond times are.
  char text[40];
  // The first write gives .000001Z and the 42nd .000042Z. The time is only a mark that changes
  // with each write and has no link to the clock. Callers hold mutex_, which keeps two writes from
  // getting the same number.
  std::snprintf(text, sizeof text, "2026-01-01T00:00:00.%06lldZ", ++writes_);
  return text;
}

// Also applies to tokens already issued, since CallerOf adds the present lifetime to their time of
// issue. The expiry a client was told at sign-in does not change with it.
void CloudStandIn::SetTokenLifetime(std::chrono::seconds lifetime) {
  std::lock_guard lock(mutex_);
  tokenLifetime_ = lifetime;
}

// Id tokens go on working until they expire; only the next refresh fails, with
// INVALID_REFRESH_TOKEN. To see a client signed out, a test also has to let its id token expire.
void CloudStandIn::RevokeRefreshTokens() {
  std::lock_guard lock(mutex_);
  refreshTokens_.clear();
}

// Makes the next count PATCHes of games whose path contains pathPart wait for one another, so that
// clients truly write at the same moment. Must be set before those writes are sent; a count of 0
// holds nothing.
void CloudStandIn::HoldWrites(const std::string& pathPart, int count) {
  std::lock_guard lock(mutex_);
  heldPath_ = pathPart;
  heldCount_ = count;
  heldArrived_ = 0;
}

// Must be called without mutex_ held, as it locks it itself. With a count of 2, the first write
// waits and the second sets heldCount_ to 0 and wakes it; both then go on, in either order, and
// later writes pass freely.
void CloudStandIn::WaitForHeldWrites(const httplib::Request& request) {
  std::unique_lock lock(mutex_);
  if (heldCount_ == 0 || request.path.find(heldPath_) == std::string::npos) return;
  int count = heldCount_;
  if (++heldArrived_ >= count) {
    heldCount_ = 0;
    held_.notify_all();
    return;
  }
  // Waiting releases the mutex, without which the other write could never arrive. After 5 seconds
  // the write goes on alone, so a test whose second write never comes fails by its own checks and
  // does not hang. The condition guards against waking for no reason.
  held_.wait_for(lock, std::chrono::seconds(5), [this] { return heldCount_ == 0; });
}

void CloudStandIn::GameRoutes() {
  auto documentAnswer = [](const std::string& id, const StoredDocument& document) {
    return Json{{"name", GameDocumentName(id)},
                {"fields", document.fields},
                {"createTime", document.updateTime},
                {"updateTime", document.updateTime}}
        .dump();
  };
  const std::string documents = DocumentsRoute();
  std::string games = documents + "/games";
  server_->Post(games, Recorded([this, documentAnswer](const httplib::Request& request, httplib::Response& response) {
                  std::lock_guard lock(mutex_);
                  Caller caller = CallerOf(request);
                  if (caller.failure) return AnswerUnauthenticated(response);
                  Json fields = Json::parse(request.body, nullptr, false).value("fields", Json::object());
                  auto incoming = store_rules::FromFields(fields);
                  if (!incoming) return Answer(response, 400, Invalid("Invalid value in the document").dump());
                  if (!store_rules::GameCreate(RulesRequest(caller), *incoming))
                    return Answer(response, 403, Denied().dump());
                  std::string id = "game" + std::to_string(nextId_++) + "x";
                  games_[id] = StoredDocument{fields, NextUpdateTime()};
                  Answer(response, 200, documentAnswer(id, games_[id]));
                }));
  server_->Get(games + "/([A-Za-z0-9_-]+)",
               Recorded([this, documentAnswer](const httplib::Request& request, httplib::Response& response) {
                 std::lock_guard lock(mutex_);
                 Caller caller = CallerOf(request);
                 if (caller.failure) return AnswerUnauthenticated(response);
                 auto found = games_.find(request.matches[1]);
                 // Stays empty when there is no such game, which the rules can tell from a game
                 // without fields. Stored fields that cannot be converted count as an empty game,
                 // not as an absent one.
                 std::optional<Data> resource;
                 if (found != games_.end())
                   resource = store_rules::FromFields(found->second.fields, true).value_or(Data());
                 // The rules decide before existence is told: only a caller they allow to read
                 // learns by the 404 below that the game is not there.
                 if (!store_rules::GameGet(RulesRequest(caller), resource))
                   return Answer(response, 403, Denied().dump());
                 if (found == games_.end()) return Answer(response, 404, Error("NOT_FOUND").dump());
                 Answer(response, 200, documentAnswer(found->first, found->second));
               }));
  server_->Patch(games + "/([A-Za-z0-9_-]+)",
                 Recorded([this, documentAnswer](const httplib::Request& request, httplib::Response& response) {
                   // Before the lock below, since a write that waited with mutex_ held would keep
                   // out the very write it waits for.
                   WaitForHeldWrites(request);
                   std::lock_guard lock(mutex_);
                   Caller caller = CallerOf(request);
                   if (caller.failure) return AnswerUnauthenticated(response);
                   std::string id = request.matches[1];
                   Json body = Json::parse(request.body, nullptr, false).value("fields", Json::object());
                   auto found = games_.find(id);
                   StoredDocument* stored = found == games_.end() ? nullptr : &found->second;
                   // The guard against lost updates. Two clients read a game at .000005Z; the
                   // first write moves it on to .000006Z, and the second, still naming .000005Z,
                   // gets FAILED_PRECONDITION and has to read again. The times are compared as
                   // texts, so a client must send back exactly what it was given. Naming a time
                   // for a game that does not exist fails as well.
                   if (request.has_param("currentDocument.updateTime") &&
                       (!stored || stored->updateTime != request.get_param_value("currentDocument.updateTime")))
                     return Answer(response, 400,
                                   Json{{"error",
                                         {{"code", 400},
                                          {"message", "FAILED_PRECONDITION: the document was written since"},
                                          {"status", "FAILED_PRECONDITION"}}}}
                                       .dump());
                   Json fields = Patched(stored ? &stored->fields : nullptr, body, MaskOf(request));
                   auto incoming = store_rules::FromFields(fields);
                   if (!incoming) return Answer(response, 400, Invalid("Invalid value in the document").dump());
                   // A PATCH of a document that does not exist creates it.
                   bool allowed =
                       stored ? store_rules::GameUpdate(RulesRequest(caller),
                                                        store_rules::FromFields(stored->fields, true).value_or(Data()),
                                                        *incoming)
                              : store_rules::GameCreate(RulesRequest(caller), *incoming);
                   if (!allowed) return Answer(response, 403, Denied().dump());
                   // Reached only when the rules allow it; the lookup creates the entry if the
                   // game is new. The new update time makes every earlier read of this game out of
                   // date.
                   StoredDocument& document = games_[id];
                   document.fields = fields;
                   document.updateTime = NextUpdateTime();
                   Answer(response, 200, documentAnswer(id, document));
                 }));
  server_->Delete(games + "/([A-Za-z0-9_-]+)",
                  Recorded([this](const httplib::Request& request, httplib::Response& response) {
                    std::lock_guard lock(mutex_);
                    Caller caller = CallerOf(request);
                    if (caller.failure) return AnswerUnauthenticated(response);
                    auto found = games_.find(request.matches[1]);
                    std::optional<Data> resource;
                    if (found != games_.end())
                      resource = store_rules::FromFields(found->second.fields, true).value_or(Data());
                    if (!store_rules::GameDelete(RulesRequest(caller), resource))
                      return Answer(response, 403, Denied().dump());
                    // Deleting a game that is not there answers 200 like any other, provided the
                    // rules allow it, so a repeated delete does no harm.
                    if (found != games_.end()) games_.erase(found);
                    Answer(response, 200, "{}");
                  }));
  std::string stats = documents + "/stats/([A-Za-z0-9_-]+)";
  server_->Get(
      stats, Recorded([this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        Caller caller = CallerOf(request);
        if (caller.failure) return AnswerUnauthenticated(response);
        if (!store_rules::StatsRead(RulesRequest(caller))) return Answer(response, 403, Denied().dump());
        // Only "main" can be read. Any other name gives the same 404 as a "main" never written.
        if (!stats_ || request.matches[1] != "main") return Answer(response, 404, Error("NOT_FOUND").dump());
        Answer(
            response, 200,
            Json{{"name", "projects/p/databases/(default)/documents/stats/main"}, {"fields", stats_->fields}}.dump());
      }));
  server_->Patch(stats, Recorded([this](const httplib::Request& request, httplib::Response& response) {
                   std::lock_guard lock(mutex_);
                   Caller caller = CallerOf(request);
                   if (caller.failure) return AnswerUnauthenticated(response);
                   std::string document = request.matches[1];
                   // Only "main" has stored fields to merge into; under another name the PATCH
                   // starts from nothing, and the rules are given that name to judge.
                   Json fields = Patched(stats_ && document == "main" ? &stats_->fields : nullptr,
                                         Json::parse(request.body, nullptr, false).value("fields", Json::object()),
                                         MaskOf(request));
                   auto incoming = store_rules::FromFields(fields);
                   if (!incoming) return Answer(response, 400, Invalid("Invalid value in the document").dump());
                   std::optional<Data> resource;
                   if (stats_ && document == "main")
                     resource = store_rules::FromFields(stats_->fields, true).value_or(Data());
                   if (!store_rules::StatsWrite(RulesRequest(caller), document, resource, *incoming))
                     return Answer(response, 403, Denied().dump());
                   stats_ = StoredDocument{fields, NextUpdateTime()};
                   Answer(response, 200, Json{{"name", "stats/main"}, {"fields", stats_->fields}}.dump());
                 }));
}

// The mail service has its own key header and its own shape of errors, with a text as code. A mail
// is never sent: it is kept with its due time, and Delivered works out from the clock which ones
// have gone out.
void CloudStandIn::EmailRoutes() {
  server_->Post(
      "/v3/smtp/email", Recorded([this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        if (request.get_header_value("api-key") != EmailKey)
          return Answer(response, 401, Json{{"code", "unauthorized"}, {"message", "Key not found"}}.dump());
        Json body = Json::parse(request.body, nullptr, false);
        // A body that is not valid JSON parses to a discarded value, which is no object, so it is
        // answered here with 400 as well.
        if (!body.is_object() || !body.contains("to") || !body["to"].is_array() || body["to"].empty())
          return Answer(response, 400, Json{{"code", "invalid_parameter"}, {"message", "to is missing"}}.dump());
        Mail mail;
        mail.id = "<" + std::to_string(nextId_++) + ".standin@smtp-relay.test>";
        // Only the first recipient is kept; further ones are accepted but not recorded.
        mail.to = body["to"][0].value("email", "");
        mail.senderName = body["sender"].value("name", "");
        mail.subject = body.value("subject", "");
        mail.text = body.value("textContent", "");
        mail.scheduledAt = ParseUTC(body.value("scheduledAt", ""));
        mails_.push_back(mail);
        Answer(response, 201, Json{{"messageId", mail.id}}.dump());
      }));
  server_->Delete(
      "/v3/smtp/email/(.+)", Recorded([this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        auto now = std::chrono::system_clock::now() + clockOffset_;
        for (auto& mail : mails_) {
          if (mail.id != request.matches[1]) continue;
          // A mail already cancelled or already due cannot be called back and gets the 404 below.
          // Ids are unique, so there is no need to look further. The time is worked out above
          // without Now, which would lock mutex_ a second time.
          if (mail.cancelled || mail.scheduledAt <= now) break;
          mail.cancelled = true;
          response.status = 204;
          return;
        }
        Answer(response, 404, Json{{"code", "document_not_found"}, {"message", "Scheduled email not found"}}.dump());
      }));
}

}  // namespace test_support
