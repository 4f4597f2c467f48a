// Where the signed-in account's refresh token and the e-mail service's key are kept between runs: never the
// settings file.
#pragma once

#include <memory>
#include <optional>
#include <string>

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual std::optional<std::string> RefreshToken() = 0;
  // None clears the token.
  virtual void SetRefreshToken(std::optional<std::string> token) = 0;
  // The e-mail service's key, a secret like the token: never in the settings file. A store that
  // keeps no key of its own holds it for the running process.
  virtual std::optional<std::string> EmailAPIKey() { return emailKey_; }
  // None clears the key.
  virtual void SetEmailAPIKey(std::optional<std::string> key) { emailKey_ = std::move(key); }

  // The store of this process: until another one is installed, the one PlatformStore chooses
  // at the first use.
  static CredentialStore& Current();
  // Installs a store (a fake in tests); null installs a memory store.
  static void Install(std::shared_ptr<CredentialStore> store);
  // The desktop's Secret Service when one answers on the session bus within a short wait, else a
  // memory store (the user signs in again next run); one log line says which.
  static std::shared_ptr<CredentialStore> PlatformStore();

 private:
  std::optional<std::string> emailKey_;
};

// Keeps the token for the running process only.
class MemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> RefreshToken() override { return token_; }
  void SetRefreshToken(std::optional<std::string> token) override { token_ = std::move(token); }

 private:
  std::optional<std::string> token_;
};
