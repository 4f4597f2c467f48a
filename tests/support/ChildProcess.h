// This test program started again as a process of its own, for what one process cannot show: a
// game quit and opened again in a program that never ran it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// How a child process ended, and what it wrote.
struct ChildEnd {
  // It exited by itself, with exitCode; else a signal ended it, or it ran past its time.
  bool exited = false;
  int exitCode = -1;
  int signal = 0;
  bool timedOut = false;
  // The last lines of its output, for a failure's message.
  std::string outputTail;

  bool Succeeded() const { return exited && exitCode == 0; }
  // "exit code 1", "signal 6", "still running after 120 s".
  std::string Describe() const;
};

// One run of this very program (/proc/self/exe) limited to the tests of gtestFilter, disabled ones
// included, with the variables added to the environment it inherits; its output goes to the file
// at outputPath. Started at construction; Wait ends it at the latest when its time is up.
class ChildProcess {
 public:
  ChildProcess(const std::string& gtestFilter, const std::vector<std::pair<std::string, std::string>>& environment,
               std::string outputPath);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // A process that could not be started answers at once, with the reason in its output tail.
  ChildEnd Wait(std::chrono::seconds timeout);

 private:
  pid_t pid_ = -1;
  int spawnError_ = 0;
  std::string outputPath_;
};

}  // namespace test_support
