// Where the signed-in account's refresh token is kept between runs: never the settings file.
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

  // The store of this process; the memory store until another one is installed.
  static CredentialStore& Current();
  // Installs a store (a platform's secure store, or a fake in tests); null goes back to memory.
  static void Install(std::shared_ptr<CredentialStore> store);
};

// Keeps the token for the running process only.
class MemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> RefreshToken() override { return token_; }
  void SetRefreshToken(std::optional<std::string> token) override { token_ = std::move(token); }

 private:
  std::optional<std::string> token_;
};
