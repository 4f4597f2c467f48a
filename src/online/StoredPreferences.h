// The small key-value store that outlives a run: remembered marks of the interface, not settings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Kept as "Preferences.xml" in the game folder, apart from the settings file, so that a mark the
// interface writes often never rewrites the user's settings. Every call reads or writes the file
// at once; a missing or damaged file reads as empty.
class StoredPreferences {
 public:
  static constexpr const char* FileName = "Preferences.xml";
  // A file past these bounds is read no further.
  static constexpr std::size_t MaximumFileSize = 64 * 1024;
  static constexpr std::size_t MaximumEntries = 100;
  static constexpr std::size_t MaximumValueLength = 1000;

  static std::optional<std::string> GetString(const std::string& key);
  // False when the file could not be written (logged).
  static bool SetString(const std::string& key, const std::string& value);
  static std::string Path();
};
