// The choice of the credential store: the desktop's Secret Service only when one answers, else memory, quickly and
// quietly.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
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
  // An empty optional removes the variable for the scope, which is different from setting it to an
  // empty string.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string at once, because the buffer getenv returns may change
    // or vanish when the environment is modified.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // A variable that was absent is removed again rather than left empty. Nested scopes undo in
  // reverse order, as locals are destroyed last first.
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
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
    // The structure was zeroed and the copy stops one byte short of the end, so the path is always
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // The steps run in order and stop at the first failure. Listening is enough for a client to
    // connect, since the kernel completes connections into the backlog without any accept call.
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(fd_, 4) == 0;
  }
  ~SilentSocket() {
    if (fd_ >= 0) close(fd_);
    // Closing a Unix socket leaves its file behind, so the path is removed separately.
    unlink(path_.c_str());
  }
  bool bound() const { return bound_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool bound_ = false;
};

// A session bus of the test's own, where the test holds the name of the Secret Service without
// serving it: a keyring that is there but refuses every request.
class RefusingSecretService {
 public:
  // Each step returns early on failure and leaves ready() false, so the test can skip instead of
  // fail. The daemon forks into the background, which lets pclose return while the bus keeps
  // running; its printed pid is then the only handle for stopping it.
  RefusingSecretService() {
    FILE* started = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
    if (!started) return;
    char address[512] = {}, pid[32] = {};
    // Address and pid arrive on separate lines in that order. If the program is missing, the shell
    // prints nothing to this pipe and the first read fails.
    bool read = std::fgets(address, sizeof address, started) && std::fgets(pid, sizeof pid, started);
    pclose(started);
    if (!read) return;
    address_ = address;
    while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
    pid_ = std::atoi(pid);
    GError* error = nullptr;
    connection_ =
        g_dbus_connection_new_for_address_sync(address_.c_str(),
                                               GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                               nullptr, nullptr, &error);
    // GLib expects the error pointer to be null when a call starts, so it is cleared before being
    // reused for the next call.
    g_clear_error(&error);
    if (!connection_) return;
    // 4: do not queue; 1 in the reply: the test owns the name now.
    GVariant* reply = g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", "org.freedesktop.secrets", 4u),
                                                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
    g_clear_error(&error);
    if (!reply) return;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    owned_ = result == 1;
  }
  ~RefusingSecretService() {
    if (connection_) {
      g_dbus_connection_close_sync(connection_, nullptr, nullptr);
      g_object_unref(connection_);
    }
    // The guard matters: the pid stays 0 if startup failed or the text was no number, and kill
    // with 0 would signal the test's own process group.
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  bool ready() const { return owned_; }
  const std::string& address() const { return address_; }

 private:
  std::string address_;
  int pid_ = 0;
  GDBusConnection* connection_ = nullptr;
  bool owned_ = false;
};

class CredentialStoreTest : public test_support::PellmoorTest {};

int StoreLogLines() {
  int lines = 0;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test;
  // each match adds 1.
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
  // With no bus address set, GLib may look for a bus in the runtime directory. Removing the
  // variable keeps the developer's real desktop session out of the test.
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
  for (const auto& [what, address] : buses) {
    SCOPED_TRACE(what);
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", address);
    // The log keeps growing through the loop, so the test compares the count before and after
    // rather than expecting a total of one.
    int before = StoreLogLines();
    auto store = CredentialStore::PlatformStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(std::dynamic_pointer_cast<MemoryCredentialStore>(store));
    EXPECT_EQ(StoreLogLines(), before + 1);
    EXPECT_TRUE(test_support::LogContains("kept for this run only"));
  }
}

TEST_F(CredentialStoreTest, ASecretServiceOnTheBusIsTakenAndARefusingOneStillServesThisRun) {
  RefusingSecretService service;
  if (!service.ready()) GTEST_SKIP() << "dbus-daemon is not installed here";
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
  ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", service.address());
  auto store = CredentialStore::PlatformStore();
  ASSERT_TRUE(store);
  EXPECT_FALSE(std::dynamic_pointer_cast<MemoryCredentialStore>(store));
  EXPECT_TRUE(test_support::LogContains("the desktop's Secret Service keeps the refresh token"));
  store->SetRefreshToken("t-secret-9");
  // The service refused to store the token, yet the value reads back, so the store must also hold
  // it for the running process.
  EXPECT_EQ(store->RefreshToken(), std::optional<std::string>("t-secret-9"));
  EXPECT_TRUE(test_support::LogContains("Credential store: storing the refresh token failed"));
  store->SetRefreshToken(std::nullopt);
  EXPECT_FALSE(store->RefreshToken());
  // Tokens must not reach the log, not even in the message about the failed write.
  for (const auto& line : test_support::LoggedMessages()) EXPECT_EQ(line.find("t-secret-9"), std::string::npos);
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
  // Puts a token in the current store first; otherwise an empty result after the installation
  // would prove nothing.
  CredentialStore::Current().SetRefreshToken("t-2");
  CredentialStore::Install(nullptr);
  EXPECT_FALSE(CredentialStore::Current().RefreshToken());
  for (const auto& line : test_support::LoggedMessages()) EXPECT_EQ(line.find("t-2"), std::string::npos);
}

}  // namespace
