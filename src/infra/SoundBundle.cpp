// The sound bundle.
#include "infra/SoundBundle.h"

#include <set>

#include "infra/AssetManager.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"

namespace {
// Resolves sound names to clip files and remembers failures in one process-wide set. ClipFile
// consults that set before it asks the AssetManager, and adds names that yield no clip;
// MarkUnplayable adds names that failed later, at playback. A name stays refused until
// ResetForTests empties the set.
std::set<std::string>& Missing() {
  static std::set<std::string> missing;
  return missing;
}
}  // namespace

std::optional<std::string> SoundBundle::ClipFile(const std::string& name) {
  if (name.empty() || Missing().count(name)) return std::nullopt;
  auto* assets = AssetManager::Instance();
  auto clip = assets ? assets->LoadResourceFromBundle<AudioClip>(
                           PathUtil::Combine(PathUtil::StreamingAssetsPath(), SoundBundleName), name, false)
                     : nullptr;
  // Having no AssetManager instance counts as a missing clip too, and is remembered likewise.
  if (!clip) {
    Missing().insert(name);
    return std::nullopt;
  }
  return clip->filePath;
}

void SoundBundle::MarkUnplayable(const std::string& name) {
  if (Missing().insert(name).second) LogUtil::LogMessage("Sound clip " + name + " cannot be played and is skipped");
}

bool SoundBundle::IsKnownMissing(const std::string& name) { return Missing().count(name) > 0; }

void SoundBundle::ResetForTests() { Missing().clear(); }
