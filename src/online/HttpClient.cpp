// The HTTP client of online play over the engine's libcurl transfers.
#include "online/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/HttpTransfers.h"
#include "infra/LogUtil.h"

namespace {

// Carries requests to the engine's transfers through one shared, replaceable client. Post checks
// the address, then sends through Current(), which builds the libcurl client on first use and
// again after a null Install. That client moves the request into a transfer and hands its result
// back as a Response.
class CurlHttpClient : public HttpClient {
 public:
  int Send(Request request, Callback callback) override {
    engine::HttpTransferRequest transfer;
    transfer.method = std::move(request.method);
    transfer.url = std::move(request.url);
    transfer.headers = std::move(request.headers);
    transfer.body = std::move(request.body);
    return engine::HttpTransfers::Start(
        std::move(transfer), [callback = std::move(callback)](engine::HttpTransferResult result) {
          // Calling an empty std::function would throw, so a request without a callback ends here.
          if (!callback) return;
          callback(Response{result.status, std::move(result.body), std::move(result.error)});
        });
  }
  int InFlight() const override { return engine::HttpTransfers::InFlight(); }
};

std::shared_ptr<HttpClient>& Installed() {
  static std::shared_ptr<HttpClient> client;
  return client;
}

}  // namespace

HttpClient& HttpClient::Current() {
  auto& client = Installed();
  if (!client) client = std::make_shared<CurlHttpClient>();
  // The reference owns nothing; a later Install can destroy the client behind it, so don't keep
  // it.
  return *client;
}

void HttpClient::Install(std::shared_ptr<HttpClient> client) { Installed() = std::move(client); }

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
  if (!IsWebAddress(url)) {
    LogUtil::LogMessage("HttpClient: not a web address, nothing sent");
    // Runs before Post returns, so the caller doesn't have the id yet.
    if (callback) callback(Response{0, {}, "not a web address"});
    return 0;
  }
  Request request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", contentType}};
  request.body = std::move(body);
  return Current().Send(std::move(request), std::move(callback));
}

void HttpClient::ResetForTests() {
  engine::HttpTransfers::ResetForTests();
  Installed() = nullptr;
}
