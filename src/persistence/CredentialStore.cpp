// The process-wide credential store, and the desktop's Secret Service behind it when one answers.
#include "persistence/CredentialStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "infra/LogUtil.h"

namespace {

// Returns a reference so that Current and Install change the same pointer. It starts null, which
// Current takes as the sign to choose a store.
std::shared_ptr<CredentialStore>& Installed() {
  static std::shared_ptr<CredentialStore> store;
  return store;
}

// How long the session bus may take to connect, and then to answer, before the memory store is taken.
constexpr int BusWaitMilliseconds = 500;
constexpr const char* SecretServiceName = "org.freedesktop.secrets";

const SecretSchema* TokenSchema() {
  // The schema is built once and stays alive for the library's calls. The value-initialised
  // attribute entries after the first have a null name, which ends the list. Stored secrets are
  // matched by the schema name and the kind, so changing either string would leave earlier ones
  // unfound.
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "org.pellmoor.Account";
    made.flags = SECRET_SCHEMA_NONE;
    made.attributes[0].name = "kind";
    made.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return made;
  }();
  return &schema;
}

// Both secrets share one schema, and this attribute alone keeps them apart.
constexpr const char* TokenKind = "refreshToken";
constexpr const char* EmailKeyKind = "emailAPIKey";

// Errors are logged by what failed only: a message of the service never carries the token, but
// nothing of the call's arguments is written either.
void LogSecretError(const char* what, GError* error) {
  LogUtil::LogMessage(std::string("Credential store: ") + what + " failed" +
                      (error && error->message ? std::string(": ") + error->message : std::string()));
  // Frees the error, so a caller must not touch its own pointer after this call. A null error is
  // accepted.
  g_clear_error(&error);
}

// Overrides all four accessors, so the key field of the base class is not used here. Each secret
// pairs its kind with its own memory copy, which Store fills and Lookup falls back on.
class SecretServiceCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> RefreshToken() override { return Lookup(TokenKind, "the refresh token", token_); }
  void SetRefreshToken(std::optional<std::string> token) override {
    Store(TokenKind, "the refresh token", "Pellmoor account", token, token_);
  }
  std::optional<std::string> EmailAPIKey() override { return Lookup(EmailKeyKind, "the e-mail key", emailKey_); }
  void SetEmailAPIKey(std::optional<std::string> key) override {
    Store(EmailKeyKind, "the e-mail key", "Pellmoor e-mail service", key, emailKey_);
  }

 private:
  static std::optional<std::string> Lookup(const char* kind, const std::string& what,
                                           const std::optional<std::string>& fallback) {
    GError* error = nullptr;
    // Blocks until the service replies. The null after the kind ends the variable list of
    // attributes.
    gchar* secret = secret_password_lookup_sync(TokenSchema(), nullptr, &error, "kind", kind, nullptr);
    if (error) {
      LogSecretError(("reading " + what).c_str(), error);
      // An error means that the service could not be asked, so the value last set in this run is
      // used.
      return fallback;
    }
    // Neither an error nor a secret means that the service holds no entry of this kind.
    if (!secret) return std::nullopt;
    // Copied first, because freeing the password also wipes its memory.
    std::string value(secret);
    secret_password_free(secret);
    return value;
  }

  static void Store(const char* kind, const std::string& what, const char* label,
                    const std::optional<std::string>& value, std::optional<std::string>& fallback) {
    GError* error = nullptr;
    // Kept in memory as well, so that a keyring that refuses still serves this run.
    fallback = value;
    if (value) {
      // An item with the same attributes is replaced, so there is one entry for each kind. The
      // label is what a keyring program shows the user.
      secret_password_store_sync(TokenSchema(), SECRET_COLLECTION_DEFAULT, label, value->c_str(), nullptr, &error,
                                 "kind", kind, nullptr);
      if (error) LogSecretError(("storing " + what).c_str(), error);
    } else {
      // Finding nothing to clear is no error and is not logged.
      secret_password_clear_sync(TokenSchema(), nullptr, &error, "kind", kind, nullptr);
      if (error) LogSecretError(("clearing " + what).c_str(), error);
    }
  }

  std::optional<std::string> token_;
  std::optional<std::string> emailKey_;
};

// The session bus address as the desktop gives it, without starting a bus of our own.
std::string SessionBusAddress() {
  // A variable that is set but empty counts as unset. Failing that, the usual socket is tried: a
  // runtime folder of /run/user/1000 gives unix:path=/run/user/1000/bus. An empty answer means no
  // bus.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    std::error_code ec;
    std::string socket = std::string(runtime) + "/bus";
    if (std::filesystem::exists(socket, ec)) {
      // Characters with a meaning in a bus address have to be escaped. The result belongs to us
      // and is freed once copied.
      gchar* escaped = g_dbus_address_escape_value(socket.c_str());
      std::string address = std::string("unix:path=") + escaped;
      g_free(escaped);
      return address;
    }
  }
  return {};
}

// Lives on the stack of ConnectWithin, which does not return before the callback has set done, so
// the callback's pointer stays valid.
struct Connecting {
  GDBusConnection* bus = nullptr;
  bool done = false;
};

// Connects within the wait or not at all: a bus that accepts the socket but never answers must not
// hold the start of the game.
GDBusConnection* ConnectWithin(const std::string& address, int milliseconds) {
  // A private context made the thread's default receives the callback. The loop below therefore
  // runs none of the main context's other work while it waits.
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  GCancellable* cancellable = g_cancellable_new();
  Connecting connecting;
  g_dbus_connection_new_for_address(
      address.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancellable,
      [](GObject*, GAsyncResult* result, gpointer data) {
        auto* state = static_cast<Connecting*>(data);
        GError* error = nullptr;
        state->bus = g_dbus_connection_new_for_address_finish(result, &error);
        g_clear_error(&error);
        // Set on failure too, with bus left null; otherwise the loop would not end.
        state->done = true;
      },
      &connecting);
  GSource* timeout = g_timeout_source_new(guint(milliseconds));
  g_source_set_callback(
      timeout,
      [](gpointer data) -> gboolean {
        // Cancelling does not stop the loop by itself. It makes the connection attempt finish with
        // an error, and that callback sets done.
        g_cancellable_cancel(static_cast<GCancellable*>(data));
        return G_SOURCE_REMOVE;
      },
      cancellable, nullptr);
  g_source_attach(timeout, context);
  while (!connecting.done) g_main_context_iteration(context, TRUE);
  // Destroyed before the cancellable is released, because the source holds a bare pointer to it.
  g_source_destroy(timeout);
  g_source_unref(timeout);
  g_object_unref(cancellable);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  // The caller owns the connection, or gets null after a failure or timeout.
  return connecting.bus;
}

// The method decides both the argument sent and how the reply is read, so replyType must agree
// with it: "(b)" for NameHasOwner, "(as)" for a method that lists names. A failed call counts as
// not known.
bool BusKnowsName(GDBusConnection* bus, const char* method, const char* replyType, const char* name) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
      std::string_view(method) == "NameHasOwner" ? g_variant_new("(s)", name) : nullptr, G_VARIANT_TYPE(replyType),
      G_DBUS_CALL_FLAGS_NONE, BusWaitMilliseconds, nullptr, &error);
  g_clear_error(&error);
  if (!reply) return false;
  bool known = false;
  if (std::string_view(method) == "NameHasOwner") {
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    known = owned;
  } else {
    GVariantIter* names = nullptr;
    g_variant_get(reply, "(as)", &names);
    // The "&s" format borrows each string from the reply instead of copying it, so the reply is
    // released after the loop.
    const gchar* each = nullptr;
    while (!known && g_variant_iter_next(names, "&s", &each)) known = std::string_view(each) == name;
    g_variant_iter_free(names);
  }
  g_variant_unref(reply);
  return known;
}

bool SecretServiceAnswers() {
  std::string address = SessionBusAddress();
  if (address.empty()) return false;
  GDBusConnection* bus = ConnectWithin(address, BusWaitMilliseconds);
  if (!bus) return false;
  // A service that is not running but can be started by the bus counts as well. Connecting and the
  // two calls each have their own wait, so the whole check can take about 1500 milliseconds.
  bool answers = BusKnowsName(bus, "NameHasOwner", "(b)", SecretServiceName) ||
                 BusKnowsName(bus, "ListActivatableNames", "(as)", SecretServiceName);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return answers;
}

}  // namespace

std::shared_ptr<CredentialStore> CredentialStore::PlatformStore() {
  if (SecretServiceAnswers()) {
    LogUtil::LogMessage("Credential store: the desktop's Secret Service keeps the refresh token");
    return std::make_shared<SecretServiceCredentialStore>();
  }
  LogUtil::LogMessage("Credential store: no Secret Service answers; the refresh token is kept for this run only");
  return std::make_shared<MemoryCredentialStore>();
}

CredentialStore& CredentialStore::Current() {
  auto& store = Installed();
  // The first use may block while the bus is asked; later calls reuse the choice. The reference
  // returned is good until Install puts another store in place.
  if (!store) store = PlatformStore();
  return *store;
}

void CredentialStore::Install(std::shared_ptr<CredentialStore> store) {
  // Null becomes a memory store, since an empty pointer would make Current choose the platform's
  // store again.
  Installed() = store ? std::move(store) : std::make_shared<MemoryCredentialStore>();
}
