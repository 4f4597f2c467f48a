// The process-wide credential store.
#include "persistence/CredentialStore.h"

namespace {
std::shared_ptr<CredentialStore>& Installed() {
  static std::shared_ptr<CredentialStore> store = std::make_shared<MemoryCredentialStore>();
  return store;
}
}  // namespace

CredentialStore& CredentialStore::Current() { return *Installed(); }

void CredentialStore::Install(std::shared_ptr<CredentialStore> store) {
  Installed() = store ? std::move(store) : std::make_shared<MemoryCredentialStore>();
}
