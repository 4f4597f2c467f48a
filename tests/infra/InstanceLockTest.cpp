// One copy of the game at a time on a game folder: a second copy, in another process, finds the
// folder held, and the folder is free again once the first ends, however it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "infra/InstanceLock.h"
#include "support/TestSupport.h"

namespace {

class InstanceLockTest : public test_support::PellmoorTest {
 protected:
  std::string Folder() const { return Documents() + "/Pellmoor"; }

  void SetUp() override {
    PellmoorTest::SetUp();
    std::filesystem::create_directories(Folder());
  }

  // What a copy of the game started in another process finds: its lock state as exit code.
  int StateInAnotherProcess() const {
    pid_t child = ::fork();
    if (child == 0) {
      auto lock = InstanceLock::Acquire(Folder());
      ::_exit(int(lock->state()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(InstanceLockTest, ASecondCopyFindsTheFolderHeldUntilTheFirstLetsGo) {
  auto first = InstanceLock::Acquire(Folder());
  ASSERT_TRUE(first->Held());
  EXPECT_EQ(StateInAnotherProcess(), int(InstanceLock::State::HeldElsewhere));
  // A second attempt in the same process is no second holder either.
  EXPECT_EQ(InstanceLock::Acquire(Folder())->state(), InstanceLock::State::HeldElsewhere);
  first.reset();
  EXPECT_EQ(StateInAnotherProcess(), int(InstanceLock::State::Acquired));
}

TEST_F(InstanceLockTest, ACopyThatCrashesWhileHoldingTheFolderLeavesItFree) {
  pid_t child = ::fork();
  if (child == 0) {
    auto lock = InstanceLock::Acquire(Folder());
    if (!lock->Held()) ::_exit(1);
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/" + InstanceLock::FileName));
  EXPECT_TRUE(InstanceLock::Acquire(Folder())->Held());
}

TEST_F(InstanceLockTest, ALinkAtTheLockFilesNameIsNotFollowedAndTheGameRunsUnlocked) {
  std::string outside = Documents() + "/outside.lock";
  test_support::WriteText(outside, "not the game's");
  std::filesystem::create_symlink(outside, Folder() + "/" + InstanceLock::FileName);
  auto lock = InstanceLock::Acquire(Folder());
  EXPECT_EQ(lock->state(), InstanceLock::State::Unavailable);
  EXPECT_EQ(test_support::ReadText(outside), "not the game's");
}

}  // namespace
