// The choice of the credential store: the desktop's Secret Service only when one answers, else memory, quickly and
// quietly.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "persistence/CredentialStore.h"
#include "support/TestSupport.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A socket that takes connections into its backlog and never says a word: a bus that hangs.
class SilentSocket {
 public:
  explicit SilentSocket(const std::string& path) : path_(path) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(fd_, 4) == 0;
  }
  ~SilentSocket() {
    if (fd_ >= 0) close(fd_);
    unlink(path_.c_str());
  }
  bool bound() const { return bound_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool bound_ = false;
};

class CredentialStoreTest : public test_support::PellmoorTest {};

int StoreLogLines() {
  int lines = 0;
  for (const auto& line : test_support::LoggedMessages()) lines += line.rfind("Credential store:", 0) == 0;
  return lines;
}

TEST_F(CredentialStoreTest, WithoutASecretServiceTheTokenIsKeptInMemoryWithOneLogLine) {
  std::string silent = Documents() + "/silent-bus";
  SilentSocket socket(silent);
  ASSERT_TRUE(socket.bound());
  const std::pair<const char*, std::optional<std::string>> buses[] = {
      {"no session bus at all", std::nullopt},
      {"a bus address where nothing listens", "unix:path=" + Documents() + "/no-bus-here"},
      {"a bus that accepts and never answers", "unix:path=" + silent},
      {"an address that is no address", "nonsense"},
  };
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
  for (const auto& [what, address] : buses) {
    SCOPED_TRACE(what);
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", address);
    int before = StoreLogLines();
    auto store = CredentialStore::PlatformStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(std::dynamic_pointer_cast<MemoryCredentialStore>(store));
    EXPECT_EQ(StoreLogLines(), before + 1);
    EXPECT_TRUE(test_support::LogContains("kept for this run only"));
  }
}

TEST_F(CredentialStoreTest, TheMemoryStoreKeepsAndClearsTheToken) {
  MemoryCredentialStore store;
  EXPECT_FALSE(store.RefreshToken());
  store.SetRefreshToken("t-1");
  EXPECT_EQ(store.RefreshToken(), std::optional<std::string>("t-1"));
  store.SetRefreshToken(std::nullopt);
  EXPECT_FALSE(store.RefreshToken());
}

TEST_F(CredentialStoreTest, InstallingNoStoreGoesBackToAnEmptyMemoryStore) {
  CredentialStore::Current().SetRefreshToken("t-2");
  CredentialStore::Install(nullptr);
  EXPECT_FALSE(CredentialStore::Current().RefreshToken());
  for (const auto& line : test_support::LoggedMessages()) EXPECT_EQ(line.find("t-2"), std::string::npos);
}

}  // namespace
