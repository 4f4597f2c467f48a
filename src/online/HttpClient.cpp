// The game's HTTP client over libcurl's multi interface.
#include "online/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "infra/LogUtil.h"

namespace {

struct Transfer {
  int id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  HttpClient::Response response;
  HttpClient::Callback callback;
};

struct State {
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  int nextId = 1;
  bool polling = false;
};

State& S() {
  static State state;
  return state;
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  std::string& body = transfer->response.body;
  if (body.size() < HttpClient::MaximumResponseBytes)
    body.append(data, std::min(bytes, HttpClient::MaximumResponseBytes - body.size()));
  return bytes;
}

void Release(Transfer& transfer) {
  if (S().multi && transfer.easy) curl_multi_remove_handle(S().multi, transfer.easy);
  if (transfer.easy) curl_easy_cleanup(transfer.easy);
  if (transfer.headers) curl_slist_free_all(transfer.headers);
  transfer.easy = nullptr;
  transfer.headers = nullptr;
}

// Polls at every frame while something is pending, through the engine's delayed calls.
void KeepPolling() {
  State& state = S();
  if (state.polling || state.transfers.empty()) return;
  state.polling = true;
  engine::Engine::Instance().DelayedCall(0, [] {
    S().polling = false;
    HttpClient::Poll();
    KeepPolling();
  });
}

}  // namespace

bool HttpClient::IsWebAddress(const std::string& url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() <= scheme.size()) continue;
    bool same = std::equal(scheme.begin(), scheme.end(), url.begin(),
                           [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (same) return true;
  }
  return false;
}

int HttpClient::Post(const std::string& url, std::string body, const std::string& contentType, Callback callback) {
  State& state = S();
  if (!IsWebAddress(url)) {
    LogUtil::LogMessage("HttpClient: not a web address, nothing sent");
    if (callback) callback(Response{0, {}, "not a web address"});
    return 0;
  }
  if (!state.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state.multi = curl_multi_init();
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = state.nextId++;
  transfer->easy = curl_easy_init();
  transfer->body = std::move(body);
  transfer->callback = std::move(callback);
  if (!state.multi || !transfer->easy) {
    Release(*transfer);
    if (transfer->callback) transfer->callback(Response{0, {}, "the HTTP client could not start"});
    return 0;
  }
  CURL* easy = transfer->easy;
  transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  // No wait for a "100 Continue" that many servers never send before a larger body.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer->body.size()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, TimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  int id = transfer->id;
  curl_multi_add_handle(state.multi, easy);
  state.transfers.emplace(easy, std::move(transfer));
  KeepPolling();
  return id;
}

void HttpClient::Poll() {
  State& state = S();
  if (!state.multi) return;
  int running = 0;
  curl_multi_perform(state.multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = state.transfers.find(message->easy_handle);
    if (found == state.transfers.end()) continue;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    state.transfers.erase(found);
    if (message->data.result == CURLE_OK) {
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
    } else {
      transfer->response.error = curl_easy_strerror(message->data.result);
    }
    Release(*transfer);
    // The callback may post again: the multi handle's messages are read afresh each turn.
    if (transfer->callback) transfer->callback(transfer->response);
  }
}

int HttpClient::Pending() { return int(S().transfers.size()); }

void HttpClient::ResetForTests() {
  State& state = S();
  for (auto& [easy, transfer] : state.transfers) Release(*transfer);
  state.transfers.clear();
  state.polling = false;
}
