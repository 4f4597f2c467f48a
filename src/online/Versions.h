// The entries of the published version table and of the in-app message table.
#pragma once

#include <optional>
#include <string>

// One entry of the version table, keyed by its major version with "-" for ".": "1-4".
struct Version {
  std::string majorKey;
  // Saves of this major version, and of every older one, are obsolete.
  bool isObsolete = false;
  // The lowest app version of this entry's series still up to date for online play.
  std::optional<std::string> minimumVersion;

  // "1.4" for the key "1-4"; none without key.
  std::optional<std::string> GetMajorVersion() const;
  // Piece 0 of the major version as a number: the series the entry belongs to (10 for "10-2").
  std::optional<int> GetRevolutionVersion() const;
};

// One message of the message table, shown at most once per run until the player dismisses it.
class InAppMessage {
 public:
  InAppMessage() = default;
  InAppMessage(std::string key, std::string version, std::string title, std::string text, int depth, bool isRetroactive,
               std::string link)
      : key(std::move(key)),
        version(std::move(version)),
        depth(depth),
        isRetroactive(isRetroactive),
        title(std::move(title)),
        text(std::move(text)),
        link(std::move(link)) {}

  // Whether the message concerns an app of that version: every version at depth 0; otherwise the
  // same first depth pieces, or, retroactive, the same first depth-1 pieces and a later depth-th.
  bool IsRelevantToVersion(const std::string& appVersion) const;

  // The entry's key in the table; also the achievement recorded once the player has seen it.
  std::string key;
  std::string version;
  // How many pieces of the version are compared, 0 to 4.
  int depth = 0;
  bool isRetroactive = false;
  std::string title;
  std::string text;
  // Opened only as an http or https address, by the link handler of the message window.
  std::string link;
};
