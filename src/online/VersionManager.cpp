// Dotted versions, the published version table and the choice of the in-app message.
#include <algorithm>
#include <charconv>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "online/BuildInfo.h"
#include "online/CloudServices.h"
#include "online/CloudUtil.h"
#include "persistence/UserData.h"

namespace {

// Turns the JSON tables fetched from the realtime database into version entries and in-app
// messages, and answers from them whether the app or a save is out of date. GetAllVersions and
// CheckForInAppMessage each send a GET request and return at once; their callbacks parse the
// answer and store the table or announce one message. The obsolescence checks read only the stored
// table, so they answer false until it has been fetched or set. Version comparisons all rest on
// Piece, which reads one dotted number.
constexpr std::size_t MaximumTableEntries = 200;
// The tables are walked in the order they are written: ties go to the earlier entry.
using Json = nlohmann::ordered_json;

// State shared by the static methods. An empty allVersions also means "not fetched yet", and the
// in-flight flags keep a second request from starting while one is unanswered.
struct VersionState {
  std::vector<Version> allVersions;
  bool versionsInFlight = false;
  bool inAppMessagesChecked = false;
  bool messagesInFlight = false;
  std::string appVersionForTests;
};

VersionState& V() {
  static VersionState state;
  return state;
}

// Skips n dots, then converts the text up to the next dot or the end. The whole piece must be a
// number: "1.4b" gives none for n = 1, as do an empty piece, a missing one and a number too large
// for int. Callers pass n >= 0; a negative n would read piece 0.
std::optional<int> Piece(const std::string& version, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = version.find('.', at);
    if (at == std::string::npos) return std::nullopt;
    ++at;
  }
  std::size_t end = std::min(version.find('.', at), version.size());
  int number = 0;
  auto [stop, error] = std::from_chars(version.data() + at, version.data() + end, number);
  if (error != std::errc() || stop != version.data() + end) return std::nullopt;
  return number;
}

// A member that must be of a kind when present; absent members keep their defaults.
template <class T, class Check>
bool ReadMember(const Json& entry, const char* name, Check isKind, T& out) {
  auto member = entry.find(name);
  // A JSON null counts as absent, so the caller's default stays. False is returned only for a
  // value of the wrong kind.
  if (member == entry.end() || member->is_null()) return true;
  if (!(member.value().*isKind)()) return false;
  out = member->get<T>();
  return true;
}

// The table's entries in table order; none when the answer is damaged (one log line says why).
std::optional<std::vector<std::pair<std::string, const Json*>>> TableEntries(const Json& table, const char* what) {
  if (!table.is_object()) {
    CloudUtil::Log(std::string(what) + ": the answer is not a table");
    return std::nullopt;
  }
  // Exactly 200 entries still pass. A larger table is refused whole, not cut short.
  if (table.size() > MaximumTableEntries) {
    CloudUtil::Log(std::string(what) + ": the table has over " + std::to_string(MaximumTableEntries) + " entries");
    return std::nullopt;
  }
  std::vector<std::pair<std::string, const Json*>> entries;
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (!it.value().is_object()) {
      CloudUtil::Log(std::string(what) + ": the entry " + it.key() + " is not an object");
      return std::nullopt;
    }
    // The pointers lead into the caller's table, so that table must outlive the returned list.
    // Both readers keep it in a local variable for this reason.
    entries.emplace_back(it.key(), &it.value());
  }
  return entries;
}

// One damaged entry rejects the whole answer, so a caller never gets a partial table.
std::optional<std::vector<Version>> ReadVersions(const std::string& text) {
  auto table = nesting::ParseJson<Json>(text, "GetAllVersions");
  auto entries = TableEntries(table, "GetAllVersions");
  if (!entries) return std::nullopt;
  std::vector<Version> versions;
  for (const auto& [key, entry] : *entries) {
    Version version;
    version.majorKey = key;
    std::string minimum;
    // Tells an absent minimum from a text, since ReadMember leaves the string empty in both the
    // absent and the null case. The contains test must come first: operator[] on a const object
    // requires the key to exist.
    bool hasMinimum = entry->contains("minimumVersion") && !(*entry)["minimumVersion"].is_null();
    if (!ReadMember(*entry, "isObsolete", &Json::is_boolean, version.isObsolete) ||
        !ReadMember(*entry, "minimumVersion", &Json::is_string, minimum)) {
      CloudUtil::Log("GetAllVersions: the entry " + key + " has members of the wrong kind");
      return std::nullopt;
    }
    if (hasMinimum) version.minimumVersion = minimum;
    versions.push_back(std::move(version));
  }
  return versions;
}

std::optional<std::vector<std::shared_ptr<InAppMessage>>> ReadMessages(const std::string& text) {
  auto table = nesting::ParseJson<Json>(text, "CheckForInAppMessage");
  auto entries = TableEntries(table, "CheckForInAppMessage");
  if (!entries) return std::nullopt;
  std::vector<std::shared_ptr<InAppMessage>> messages;
  for (const auto& [key, entry] : *entries) {
    auto message = std::make_shared<InAppMessage>();
    message->key = key;
    bool read = ReadMember(*entry, "version", &Json::is_string, message->version) &&
                ReadMember(*entry, "depth", &Json::is_number_integer, message->depth) &&
                ReadMember(*entry, "isRetroactive", &Json::is_boolean, message->isRetroactive) &&
                ReadMember(*entry, "title", &Json::is_string, message->title) &&
                ReadMember(*entry, "text", &Json::is_string, message->text) &&
                ReadMember(*entry, "link", &Json::is_string, message->link);
    if (!read) {
      CloudUtil::Log("CheckForInAppMessage: the message " + key + " has members of the wrong kind");
      return std::nullopt;
    }
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace

std::optional<std::string> Version::GetMajorVersion() const {
  if (majorKey.empty()) return std::nullopt;
  std::string major = majorKey;
  std::replace(major.begin(), major.end(), '-', '.');
  return major;
}

// The dashes must become dots first, because Piece splits at dots only: "10-2" read directly would
// give none instead of 10.
std::optional<int> Version::GetRevolutionVersion() const {
  auto major = GetMajorVersion();
  if (!major) return std::nullopt;
  return Piece(*major, 0);
}

bool InAppMessage::IsRelevantToVersion(const std::string& appVersion) const {
  if (depth == 0) return true;
  // A damaged depth concerns nobody rather than everybody.
  if (depth < 0 || depth > 4) return false;
  if (!isRetroactive) return VersionManager::CompareVersions(appVersion, version, depth) == 0;
  return VersionManager::CompareVersions(appVersion, version, depth - 1) == 0 &&
         VersionManager::CompareVersions(appVersion, version, depth) > 0;
}

std::string VersionManager::AppVersion() {
  return V().appVersionForTests.empty() ? std::string(PELLMOOR_APP_VERSION) : V().appVersionForTests;
}

std::string VersionManager::ProductName() { return PELLMOOR_PRODUCT_NAME; }

bool VersionManager::IsBetaVersion() { return ProductName().find("BETA") != std::string::npos; }

std::string VersionManager::AppVersionVariant(bool useSuffix) {
  return AppVersion() + (useSuffix && IsBetaVersion() ? "-BETA" : "");
}

std::string VersionManager::DisplayedVersionString() { return "v " + AppVersionVariant(true); }

int VersionManager::VersionPartialNumber(const std::string& version, int n) {
  if (n < 0) {
    LogUtil::LogMessage("VersionPartialNumber exception. Version, pos=" + version + "," + std::to_string(n));
    return 0;
  }
  return Piece(version, n).value_or(0);
}

std::string VersionManager::MajorVersion(const std::string& version) {
  return std::to_string(VersionPartialNumber(version, 0)) + "." + std::to_string(VersionPartialNumber(version, 1));
}

std::string VersionManager::RevolutionVersion(const std::string& version) {
  return std::to_string(VersionPartialNumber(version, 0));
}

// The first differing piece decides, compared as a number: 1.10 is later than 1.9. A depth outside
// 1 to 4 gives 0, the same result as equality; IsRelevantToVersion relies on this when it passes
// depth 0.
int VersionManager::CompareVersions(const std::string& vA, const std::string& vB, int depth) {
  if (depth < 1 || depth > 4) return 0;
  for (int n = 0; n < depth; ++n) {
    int a = VersionPartialNumber(vA, n);
    int b = VersionPartialNumber(vB, n);
    if (a != b) return a > b ? 1 : -1;
  }
  return 0;
}

// App 1.4.2 against minimum 1.4.10 is obsolete, since 2 < 10 at the third piece. An equal version
// is not, nor is any version when no minimum is given.
bool VersionManager::IsAppVersionObsolete(const std::optional<std::string>& minimumVersion, int depth) {
  if (!minimumVersion || depth < 0) return false;
  std::string app = AppVersion();
  for (int n = 0; n < std::min(depth, 4); ++n) {
    int mine = VersionPartialNumber(app, n);
    int least = VersionPartialNumber(*minimumVersion, n);
    if (mine != least) return mine < least;
  }
  return false;
}

// Only entries whose key starts with the app's own first number count: app 1.4.2 ignores the
// minimum of "2-0". An entry without a readable series never equals the number and is passed over.
bool VersionManager::IsAppVersionObsolete() {
  int series = VersionPartialNumber(AppVersion(), 0);
  for (const Version& entry : V().allVersions)
    if (entry.GetRevolutionVersion() == series && IsAppVersionObsolete(entry.minimumVersion, 4)) return true;
  return false;
}

// A save of 1.3.7 is cut to "1.3" and is obsolete if "1-4" is marked, because 1.3 <= 1.4; a save
// of 1.5.0 is not. The minimum versions play no part here.
bool VersionManager::IsGameDataObsolete(const std::string& dataVersion) {
  // A text that is no version at all tells nothing about its age: the save stays listed.
  if (!Piece(dataVersion, 0)) return false;
  std::string major = MajorVersion(dataVersion);
  for (const Version& entry : V().allVersions) {
    auto entryMajor = entry.GetMajorVersion();
    if (entry.isObsolete && entryMajor && CompareVersions(major, *entryMajor, 2) <= 0) return true;
  }
  return false;
}

// Only a strictly later version replaces the current best, which keeps the earlier entry on a tie.
// Returns null for an empty list.
std::shared_ptr<InAppMessage> VersionManager::MostRecentInAppMessage(
    const std::vector<std::shared_ptr<InAppMessage>>& messages) {
  std::shared_ptr<InAppMessage> best;
  for (const auto& message : messages) {
    if (!message) continue;
    // The first message is taken as it stands, so that one of version 0.0.0.0 can be shown too.
    if (!best || CompareVersions(message->version, best->version, 4) > 0) best = message;
  }
  return best;
}

void VersionManager::GetAllVersions() {
  VersionState& state = V();
  if (!state.allVersions.empty() || state.versionsInFlight) return;
  if (!CloudUtil::IsRealtimeDatabaseConfigured()) {
    LogUtil::LogMessage("GetAllVersions: online play is not configured");
    return;
  }
  std::string url = CloudUtil::RealtimeDatabaseURL() + "versions" + ".json";
  CloudUtil::Log("GetAllVersions RestURL :" + url);
  // Set before Send, because the callback clears it: set afterwards, it would stay true if the
  // answer arrived before Send returned, and block every later fetch.
  state.versionsInFlight = true;
  CloudUtil::Send(CloudUtil::HttpRequestType::GET, url, {}, "",
                  [](std::optional<RequestFailure> failure, const std::string& answer) {
                    V().versionsInFlight = false;
                    if (failure) {
                      CloudUtil::LogException("GetAllVersions failed: HTTP " + std::to_string(failure->status) + " " +
                                              failure->text.substr(0, 200));
                      return;
                    }
                    // A damaged answer leaves the table as it was. While the table stays empty, a
                    // later call may ask again.
                    if (auto versions = ReadVersions(answer)) V().allVersions = std::move(*versions);
                  });
}

void VersionManager::CheckForInAppMessage() {
  VersionState& state = V();
  if (state.inAppMessagesChecked || state.messagesInFlight) return;
  if (!CloudUtil::IsRealtimeDatabaseConfigured()) {
    LogUtil::LogMessage("CheckForInAppMessage: online play is not configured");
    return;
  }
  state.messagesInFlight = true;
  std::string url = CloudUtil::RealtimeDatabaseURL() + "messages" + ".json";
  CloudUtil::Send(CloudUtil::HttpRequestType::GET, url, {}, "",
                  [](std::optional<RequestFailure> failure, const std::string& answer) {
                    V().messagesInFlight = false;
                    if (failure) {
                      CloudUtil::LogException("CheckForInAppMessage failed: HTTP " + std::to_string(failure->status) +
                                              " " + failure->text.substr(0, 200));
                      return;
                    }
                    auto messages = ReadMessages(answer);
                    if (!messages) return;
                    // Filtering comes before choosing, so a newer message that is irrelevant or
                    // already recorded as an achievement cannot hide an older one still due.
                    std::vector<std::shared_ptr<InAppMessage>> kept;
                    std::string app = AppVersion();
                    for (auto& message : *messages)
                      if (message->IsRelevantToVersion(app) && !UD::AchievementDone(message->key))
                        kept.push_back(message);
                    if (auto chosen = MostRecentInAppMessage(kept))
                      GE::GetOrCreate<UserGameEvent>()->NewMessage(chosen);
                    // Reached also when no message was chosen, which ends the checks for this run.
                    // A failed request or a damaged answer returns earlier and leaves a later call
                    // free to retry.
                    V().inAppMessagesChecked = true;
                  });
}

// Refers to the live table: setting a new one, a fetched answer or a reset invalidates references
// to its elements.
const std::vector<Version>& VersionManager::AllVersions() { return V().allVersions; }

// A non-empty table also makes GetAllVersions return without a request.
void VersionManager::SetAllVersions(std::vector<Version> versions) { V().allVersions = std::move(versions); }

// Each version is cut to its first two pieces and written as a key: "1.4.2" becomes "1-4" and "7"
// becomes "7-0". The previous table is replaced, not extended.
void VersionManager::SetObsoleteVersions(std::vector<std::string> versions) {
  std::vector<Version> table;
  for (const std::string& version : versions) {
    std::string key = MajorVersion(version);
    std::replace(key.begin(), key.end(), '.', '-');
    table.push_back(Version{key, true, std::nullopt});
  }
  SetAllVersions(std::move(table));
}

bool VersionManager::InAppMessagesChecked() { return V().inAppMessagesChecked; }

void VersionManager::SetAppVersionForTests(std::string version) { V().appVersionForTests = std::move(version); }

void VersionManager::ResetForTests() { V() = VersionState{}; }
