// The lock that lets one copy of the game at a time use a game folder.
#pragma once

#include <memory>
#include <string>

// Held for the life of the process on a file of the game folder (an flock on it). The system lets
// go of it when the process ends, however it ends, so that a crash never leaves the folder locked.
class InstanceLock {
 public:
  enum class State {
    // This process holds the folder.
    Acquired,
    // Another running copy holds it.
    HeldElsewhere,
    // The lock file could not be opened (a folder the user may not write): the game runs unlocked.
    Unavailable
  };

  // The name of the lock file inside the folder.
  static constexpr const char* FileName = "Pellmoor.lock";

  // Tries once, without waiting, to take the folder's lock.
  static std::unique_ptr<InstanceLock> Acquire(const std::string& folder);

  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  bool Held() const { return state_ == State::Acquired; }
  const std::string& path() const { return path_; }

 private:
  InstanceLock(State state, int fd, std::string path) : state_(state), fd_(fd), path_(std::move(path)) {}

  State state_;
  int fd_;
  std::string path_;
};
