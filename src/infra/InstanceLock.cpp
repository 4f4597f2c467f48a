// The one-copy-at-a-time lock of the game folder.
#include "infra/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/PlatformLog.h"
#include "infra/PathUtil.h"

// Only the platform's log is written: the technical log file belongs to the copy that holds the
// folder, and a second copy must not start it over.
std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& folder) {
  std::string path = PathUtil::Combine(folder, FileName);
  // Never through a link: the lock file is the folder's own.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::PlatformLog::Warning("The lock file " + path + " cannot be opened (" + std::strerror(errno) +
                                 "); the game runs without it");
    return std::unique_ptr<InstanceLock>(new InstanceLock(State::Unavailable, -1, path));
  }
  int taken;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken == 0) return std::unique_ptr<InstanceLock>(new InstanceLock(State::Acquired, fd, path));
  int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) {
    engine::PlatformLog::Warning("Another copy of the game is running on " + folder);
    return std::unique_ptr<InstanceLock>(new InstanceLock(State::HeldElsewhere, -1, path));
  }
  engine::PlatformLog::Warning("The lock file " + path + " cannot be locked (" + std::strerror(error) +
                               "); the game runs without it");
  return std::unique_ptr<InstanceLock>(new InstanceLock(State::Unavailable, -1, path));
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}
