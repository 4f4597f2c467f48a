// This test program started again as a process of its own, its output kept in a file.
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <thread>

// Runs this test program again with a gtest filter, keeps its output in a file and reports how it
// ended. The constructor starts the child at once, Wait polls until it ends or its time is up, and
// ChildEnd::Describe puts the result into words. They share pid_, which is positive only while a
// child remains to be reaped; the destructor kills and reaps one that Wait has not.
extern char** environ;

namespace test_support {

namespace {

// The inherited environment with the variables set, each replacing an inherited one of its name.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& added) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    // The "=" is part of the match, so adding A replaces A=1 but keeps AB=1.
    for (const auto& [name, value] : added) replaced = replaced || text.rfind(name + "=", 0) == 0;
    if (!replaced) entries.push_back(text);
  }
  for (const auto& [name, value] : added) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the caller's strings, which must outlive them unchanged; the closing null
// marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string LastLines(const std::string& path, std::size_t count) {
  std::ifstream in(path);
  std::deque<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
    if (lines.size() > count) lines.pop_front();
  }
  std::string tail;
  for (const auto& line : lines) tail += "\n    " + line;
  return tail;
}

}  // namespace

std::string ChildEnd::Describe() const {
  if (timedOut) return "still running when its time was up";
  if (exited) return "exit code " + std::to_string(exitCode);
  return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

ChildProcess::ChildProcess(const std::string& gtestFilter,
                           const std::vector<std::pair<std::string, std::string>>& environment, std::string outputPath)
    : outputPath_(std::move(outputPath)) {
  // The last flag lets the filter pick a DISABLED_ test, which an ordinary run skips.
  std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + gtestFilter,
                                        "--gtest_also_run_disabled_tests"};
  std::vector<std::string> variables = ChildEnvironment(environment);
  auto argv = Pointers(arguments);
  auto envp = Pointers(variables);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: stderr then shares stdout's file and offset, so neither overwrites the
  // other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // posix_spawn returns the error number itself, which Wait later turns into text.
  spawnError_ = posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError_ != 0) pid_ = -1;
}

ChildProcess::~ChildProcess() {
  // A pid of -1 would make kill signal every process it may reach.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

ChildEnd ChildProcess::Wait(std::chrono::seconds timeout) {
  ChildEnd end;
  if (pid_ <= 0) {
    end.outputTail = std::string("\n    cannot start: ") + std::strerror(spawnError_);
    return end;
  }
  const auto giveUp = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the child runs. Asking before the time check means a child that has
    // just ended is reported by its own end, even with a timeout of zero.
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (done < 0) {
      end.outputTail = std::string("\n    lost: ") + std::strerror(errno);
      pid_ = -1;
      return end;
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      end.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The child is reaped and the system may reuse its number, so the destructor must not signal it.
  pid_ = -1;
  if (!end.timedOut && WIFEXITED(status)) {
    end.exited = true;
    end.exitCode = WEXITSTATUS(status);
  } else if (!end.timedOut && WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  }
  end.outputTail = LastLines(outputPath_, 40);
  return end;
}

}  // namespace test_support
