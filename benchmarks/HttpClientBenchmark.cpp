// The cost of the HTTP client's poll in each frame: with nothing in flight, and with 20 requests waiting.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/HttpTransfers.h"

namespace {

// A listener that takes connections into its backlog and never answers: requests stay in flight.
class SilentListener {
 public:
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(fd_, 64);
    socklen_t size = sizeof(address);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { close(fd_); }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/wait"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

void PollWithNothingInFlight(benchmark::State& state) {
  engine::HttpTransfers::ResetForTests();
  for (auto _ : state) engine::HttpTransfers::Poll();
}
BENCHMARK(PollWithNothingInFlight);

void PollWithTwentyRequestsInFlight(benchmark::State& state) {
  engine::HttpTransfers::ResetForTests();
  SilentListener listener;
  for (int i = 0; i < 20; ++i) {
    engine::HttpTransferRequest request;
    request.method = "POST";
    request.url = listener.Address();
    request.body = "{\"n\":" + std::to_string(i) + "}";
    engine::HttpTransfers::Start(std::move(request), [](engine::HttpTransferResult) {});
  }
  // Connections made and requests written before the measured frames.
  for (int i = 0; i < 50; ++i) engine::HttpTransfers::Poll();
  for (auto _ : state) engine::HttpTransfers::Poll();
  state.counters["inFlight"] = engine::HttpTransfers::InFlight();
  engine::HttpTransfers::ResetForTests();
}
BENCHMARK(PollWithTwentyRequestsInFlight);

}  // namespace
