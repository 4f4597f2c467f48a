// One entry of the technical log, against the bare system calls it cannot do without: every entry
// goes to the file with its own write, so that the file holds the run up to a crash.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"

namespace {

// The computer's line for the essential forces of a battle, the most frequent line of its turn.
const std::string kLine = "Forces, Excess SP, Att/def = 6, 4, 12, 2";

void UseBenchmarkFolder() {
  engine::SetDocumentsFolder((std::filesystem::temp_directory_path() / "pellmoor_bench").string());
  std::error_code error;
  std::filesystem::create_directories(PathUtil::GameFolder(), error);
}

// Goal: the bare write below and little more.
void BM_LogMessage(benchmark::State& state) {
  UseBenchmarkFolder();
  LogUtil::LogMessage("log benchmark");
  for (auto _ : state) LogUtil::LogMessage(kLine);
  state.counters["entries"] = double(LogUtil::Entries().size());
}
BENCHMARK(BM_LogMessage)->Unit(benchmark::kMicrosecond);

// The entry's block as the file holds it, appended by one write.
void BM_BareWrite(benchmark::State& state) {
  UseBenchmarkFolder();
  const std::string block = "2026-12-30T17:26:37.123 - " + kLine + "\n\n\n";
  const std::string path = PathUtil::Combine(PathUtil::GameFolder(), "BareWrite.txt");
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) state.SkipWithError("cannot open the file");
  for (auto _ : state) benchmark::DoNotOptimize(::write(fd, block.data(), block.size()));
  if (fd >= 0) ::close(fd);
  std::filesystem::remove(path);
}
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMicrosecond);

// The question whether the open file was taken away.
void BM_BareFstat(benchmark::State& state) {
  UseBenchmarkFolder();
  const std::string path = PathUtil::Combine(PathUtil::GameFolder(), "BareFstat.txt");
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) state.SkipWithError("cannot open the file");
  struct stat status {};
  for (auto _ : state) benchmark::DoNotOptimize(::fstat(fd, &status));
  if (fd >= 0) ::close(fd);
  std::filesystem::remove(path);
}
BENCHMARK(BM_BareFstat)->Unit(benchmark::kMicrosecond);

}  // namespace
