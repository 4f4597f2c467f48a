// libcurl's multi interface behind the engine's web requests.
#include "engine/HttpTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace engine {

namespace {

// Carries web requests from Start to their completion without blocking. Start checks a request,
// sets up a curl easy handle and files its Transfer under that handle; each Poll lets curl move
// the data, with Receive collecting the answer, and then takes out the finished transfers.
// Requests that fail the checks wait in a separate list, so their completions also run from Poll
// and never inside Start. All of it shares one State without a lock, so the calls belong on one
// thread.
struct Transfer {
  int id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
  HttpTransferResult result;
  HttpTransfers::Completion completion;
};

// The multi handle is made by the first Start that passes the checks and is kept afterwards, so
// connections can be reused. The map owns each running Transfer; its key is the handle by which
// curl reports the end.
struct State {
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<std::pair<HttpTransfers::Completion, HttpTransferResult>> refused;
  int nextId = 1;
};

State& S() {
  static State state;
  return state;
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  std::string& body = transfer->result.body;
  // An answer of exactly the maximum size still passes; one byte more stops it. The flag is kept
  // because curl reports the abort only as a failed write, and Poll needs it to name the real
  // cause.
  if (body.size() + bytes > HttpTransfers::MaximumAnswerBytes) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  body.append(data, bytes);
  return bytes;
}

// Frees what the Transfer's destructor does not: the curl handle and the header list. The handle
// must leave the multi handle before it is cleaned up. Clearing the pointers makes a second call
// harmless.
void Release(Transfer& transfer) {
  if (S().multi && transfer.easy) curl_multi_remove_handle(S().multi, transfer.easy);
  if (transfer.easy) curl_easy_cleanup(transfer.easy);
  if (transfer.headers) curl_slist_free_all(transfer.headers);
  transfer.easy = nullptr;
  transfer.headers = nullptr;
}

// A refusal uses up an id like any other request, so the caller can treat both alike.
int Refuse(HttpTransfers::Completion completion, std::string why) {
  State& state = S();
  HttpTransferResult result;
  result.error = std::move(why);
  state.refused.emplace_back(std::move(completion), std::move(result));
  return state.nextId++;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  // Any address of 127.0.0.0/8, written as four decimal numbers.
  if (host.rfind("127.", 0) != 0) return false;
  // Digits and three dots are required so that a name such as 127.example.com is not taken for an
  // address.
  int dots = 0;
  for (char c : host) {
    if (c == '.')
      ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  return dots == 3;
}

}  // namespace

bool HttpTransfers::MayReach(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return false;
  bool allowed = false;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    std::string s = Lower(scheme);
    allowed = s == "https" || (s == "http" && IsLoopbackHost(Lower(host)));
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(parsed);
  return allowed;
}

int HttpTransfers::Start(HttpTransferRequest request, Completion completion) {
  State& state = S();
  const std::string& method = request.method;
  if (method != "GET" && method != "POST" && method != "PATCH" && method != "DELETE")
    return Refuse(std::move(completion), "unknown method");
  if (!MayReach(request.url)) return Refuse(std::move(completion), "address not allowed");
  if (!state.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state.multi = curl_multi_init();
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  // Release is needed here because one of the two handles may exist even though the other could
  // not be made.
  if (!state.multi || !transfer->easy) {
    Release(*transfer);
    return Refuse(std::move(completion), "the HTTP client could not start");
  }
  transfer->id = state.nextId++;
  // curl does not copy the data given as CURLOPT_POSTFIELDS, so the body must sit in the
  // heap-allocated Transfer before its address is handed over, and stay unchanged until the
  // transfer ends.
  transfer->body = std::move(request.body);
  transfer->completion = std::move(completion);
  for (const auto& [name, value] : request.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  // No wait for a "100 Continue" that many servers never send before a larger body.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");

  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // MayReach has checked only this URL, so a redirect is not followed: the caller gets the 3xx
  // status as the answer.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, TotalTimeoutSeconds);
  // Lets curl give up early when the server announces too large a size; Receive counts the bytes
  // that really arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaximumAnswerBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  if (method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else {
    // Setting the post fields makes curl send a POST, so PATCH and DELETE replace the method word.
    // POST and PATCH send even an empty body, DELETE only a filled one. The explicit size lets a
    // body contain zero bytes.
    if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "DELETE" || !transfer->body.empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer->body.size()));
    }
  }
  int id = transfer->id;
  curl_multi_add_handle(state.multi, easy);
  state.transfers.emplace(easy, std::move(transfer));
  return id;
}

void HttpTransfers::Poll() {
  State& state = S();
  if (state.transfers.empty() && state.refused.empty()) return;
  // Taking the refusals out first means that one added by a completion below waits for the next
  // Poll.
  std::vector<std::pair<Completion, HttpTransferResult>> done = std::move(state.refused);
  state.refused.clear();
  if (state.multi && !state.transfers.empty()) {
    int running = 0;
    curl_multi_perform(state.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto found = state.transfers.find(message->easy_handle);
      if (found == state.transfers.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      state.transfers.erase(found);
      HttpTransferResult& result = transfer->result;
      // The message must be read before Release, because curl drops it once the handle is removed.
      if (message->data.result == CURLE_OK) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.status);
      } else {
        result.status = 0;
        // A partly received body is thrown away, so a failed request never passes on half an
        // answer.
        result.body.clear();
        result.error = transfer->tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED
                           ? std::string("answer too large")
                           : std::string(curl_easy_strerror(message->data.result));
      }
      Release(*transfer);
      done.emplace_back(std::move(transfer->completion), std::move(result));
    }
  }
  // Completions may start new requests: they run once the multi handle is no longer being read.
  for (auto& [completion, result] : done)
    if (completion) completion(std::move(result));
}

// A finished request has left both containers before its completion runs, so it is not counted
// from inside it.
int HttpTransfers::InFlight() { return int(S().transfers.size() + S().refused.size()); }

void HttpTransfers::ResetForTests() {
  State& state = S();
  // The transfers must be released while the multi handle still exists. The next id is not reset.
  for (auto& [easy, transfer] : state.transfers) Release(*transfer);
  state.transfers.clear();
  state.refused.clear();
  // Connections kept for reuse go too, so that no test talks to the previous test's server.
  if (state.multi) curl_multi_cleanup(state.multi);
  state.multi = nullptr;
}

}  // namespace engine
