// The sound bundle: clip files by name, with the names found to have no playable clip remembered.
#pragma once

#include <optional>
#include <string>

class SoundBundle {
 public:
  static constexpr const char* SoundBundleName = "sounds";

  // The file of the clip of that name in the bundle; nullopt when there is none, or when the
  // name was found missing or unplayable before. Remembering them keeps a play list whose
  // clips are absent from searching the folder on every frame.
  static std::optional<std::string> ClipFile(const std::string& name);
  // The back end could not play the clip: it is not tried again.
  static void MarkUnplayable(const std::string& name);
  static bool IsKnownMissing(const std::string& name);
  static void ResetForTests();
};
