// The local stand-in of the cloud services, over cpp-httplib.
#include "support/CloudStandIn.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "persistence/UserData.h"

namespace test_support {

namespace {
using Json = nlohmann::json;

Json Error(const std::string& message) { return Json{{"error", {{"code", 400}, {"message", message}}}}; }

Json UserFields(const CloudStandIn::UserDocument& user) {
  return Json{{"email", {{"stringValue", user.email}}},
              {"name", {{"stringValue", user.name}}},
              {"occurence", {{"integerValue", std::to_string(user.occurence)}}}};
}

std::string FieldText(const Json& fields, const char* name) {
  if (!fields.contains(name) || !fields[name].is_object() || fields[name].empty()) return "";
  const Json& value = fields[name].begin().value();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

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
}  // namespace

CloudStandIn::CloudStandIn() : server_(std::make_unique<httplib::Server>()) {
  Routes();
  // One request per connection: a kept connection would hold the stop for its whole idle timeout.
  server_->set_keep_alive_max_count(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CloudStandIn::~CloudStandIn() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string CloudStandIn::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

void CloudStandIn::Configure() const {
  auto data = UD::shared();
  data->cloudStoreEndpoint = Address();
  data->cloudSignInEndpoint = Address();
  data->cloudTokenEndpoint = Address();
  data->cloudProjectId = data->betaCloudProjectId = ProjectId;
  data->cloudWebAPIKey = data->betaCloudWebAPIKey = WebAPIKey;
  data->cloudDatabaseURL = data->betaCloudDatabaseURL = Address() + "/";
}

void CloudStandIn::AnswerOnce(const std::string& pathPart, int status, std::string body) {
  std::lock_guard lock(mutex_);
  once_.push_back({pathPart, {status, std::move(body)}});
}

void CloudStandIn::Refuse() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void CloudStandIn::AddAccount(const std::string& email, const std::string& password) {
  std::lock_guard lock(mutex_);
  accounts_[email] = Account{email, password};
}

std::string CloudStandIn::AddUser(const UserDocument& user) {
  std::lock_guard lock(mutex_);
  std::string id = "user" + std::to_string(nextId_++);
  users_[id] = user;
  return id;
}

void CloudStandIn::SetTable(const std::string& name, std::string json) {
  std::lock_guard lock(mutex_);
  tables_[name] = std::move(json);
}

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

std::string CloudStandIn::NewTokens(const std::string& email, bool refreshForm) {
  int n = nextId_++;
  std::string id = "idtok-" + std::to_string(n) + "-secret";
  std::string refresh = "refreshtok-" + std::to_string(n) + "-secret";
  refreshTokens_[refresh] = email;
  lastRefresh_ = refresh;
  if (refreshForm) return Json{{"id_token", id}, {"refresh_token", refresh}, {"expires_in", "3600"}}.dump();
  return Json{{"idToken", id}, {"refreshToken", refresh}, {"email", email}}.dump();
}

bool CloudStandIn::Intercept(const httplib::Request& request, httplib::Response& response) {
  std::lock_guard lock(mutex_);
  Heard heard{request.method, request.path, "", {}, request.body};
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
  if (!request.has_param("key") && request.path.rfind("/v1/", 0) == 0) {
    response.status = 403;
    response.set_content(Error("PERMISSION_DENIED: no key").dump(), "application/json");
    return true;
  }
  return false;
}

void CloudStandIn::Routes() {
  auto json = [](httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
  };
  // Every request is recorded, and a scripted answer wins over the services' own.
  auto heard = [this](httplib::Server::Handler handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
      if (!Intercept(request, response)) handler(request, response);
    };
  };
  auto post = [&](const std::string& pattern, httplib::Server::Handler handler) {
    server_->Post(pattern, heard(std::move(handler)));
  };
  auto get = [&](const std::string& pattern, httplib::Server::Handler handler) {
    server_->Get(pattern, heard(std::move(handler)));
  };
  auto patch = [&](const std::string& pattern, httplib::Server::Handler handler) {
    server_->Patch(pattern, heard(std::move(handler)));
  };

  post("/v1/accounts:signUp", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    std::string email = body.value("email", "");
    if (accounts_.contains(email)) return json(response, 400, Error("EMAIL_EXISTS").dump());
    if (body.value("password", "").size() < 6)
      return json(response, 400, Error("WEAK_PASSWORD : Password should be at least 6 characters").dump());
    accounts_[email] = Account{email, body.value("password", "")};
    json(response, 200, NewTokens(email, false));
  });
  post("/v1/accounts:signInWithPassword", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    std::string email = body.value("email", "");
    if (!accounts_.contains(email)) return json(response, 400, Error("EMAIL_NOT_FOUND").dump());
    if (accounts_[email].password != body.value("password", ""))
      return json(response, 400, Error("INVALID_PASSWORD").dump());
    json(response, 200, NewTokens(email, false));
  });
  post("/v1/accounts:update", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    json(response, 200, NewTokens(body.value("email", ""), false));
  });
  post("/v1/accounts:sendOobCode", [json](const httplib::Request&, httplib::Response& response) {
    json(response, 200, Json{{"email", "sent"}}.dump());
  });
  post("/v1/token", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json body = Json::parse(request.body, nullptr, false);
    auto found = refreshTokens_.find(body.value("refresh_token", ""));
    if (found == refreshTokens_.end()) return json(response, 400, Error("INVALID_REFRESH_TOKEN").dump());
    json(response, 200, NewTokens(found->second, true));
  });

  // Routes are patterns: the brackets of "(default)" stand for themselves.
  std::string documents = "/v1/projects/" + std::string(ProjectId) + "/databases/\\(default\\)/documents";
  std::string users = documents + "/users";
  post(users, [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json fields = Json::parse(request.body, nullptr, false)["fields"];
    UserDocument user{FieldText(fields, "email"), FieldText(fields, "name"),
                      std::stoi("0" + FieldText(fields, "occurence"))};
    std::string id = "user" + std::to_string(nextId_++);
    users_[id] = user;
    json(response, 200,
         Json{{"name", "projects/p/databases/(default)/documents/users/" + id}, {"fields", fields}}.dump());
  });
  get(users + "/([A-Za-z0-9_-]+)", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    auto found = users_.find(request.matches[1]);
    if (found == users_.end()) return json(response, 404, Error("NOT_FOUND").dump());
    json(response, 200,
         Json{{"name", "projects/p/databases/(default)/documents/users/" + found->first},
              {"fields", UserFields(found->second)}}
             .dump());
  });
  patch(users + "/([A-Za-z0-9_-]+)", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json fields = Json::parse(request.body, nullptr, false)["fields"];
    UserDocument& user = users_[request.matches[1]];
    // Only the fields the mask names change.
    std::vector<std::string> masked;
    for (auto [it, end] = request.params.equal_range("updateMask.fieldPaths"); it != end; ++it)
      masked.push_back(it->second);
    auto named = [&](const char* field) { return std::find(masked.begin(), masked.end(), field) != masked.end(); };
    if (named("email")) user.email = FieldText(fields, "email");
    if (named("name")) user.name = FieldText(fields, "name");
    if (named("occurence")) user.occurence = std::stoi("0" + FieldText(fields, "occurence"));
    json(response, 200,
         Json{{"name", "users/" + std::string(request.matches[1])}, {"fields", UserFields(user)}}.dump());
  });
  post(documents + ":runQuery", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    Json query = Json::parse(request.body, nullptr, false)["structuredQuery"];
    std::vector<std::pair<std::string, UserDocument>> found;
    for (const auto& [id, user] : users_)
      if (Matches(query["where"], user)) found.emplace_back(id, user);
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
    json(response, 200, answer.dump());
  });
  get("/(versions|messages)\\.json", [this, json](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    auto found = tables_.find(request.matches[1]);
    json(response, 200, found == tables_.end() ? "null" : found->second);
  });
}

}  // namespace test_support
