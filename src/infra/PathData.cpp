// Resource paths join with "/" whatever the platform; folders on disk use the path-combine rule.
#include "infra/PathData.h"

#include "infra/PathUtil.h"

namespace {
// Builds the paths that the game uses to find its resources and folders. Resource joins parts with
// "/" and checks nothing, so an empty last name leaves a closing slash, as in "Sounds/". Folder
// and bundle paths go through PathUtil::Combine instead, which has its own rules for empty and
// absolute parts. Nothing here touches the disk.
std::string Resource(std::initializer_list<std::string_view> parts) {
  std::string path;
  for (std::string_view part : parts) {
    if (!path.empty()) path += '/';
    path += part;
  }
  return path;
}
}  // namespace

// The result is the relative path "Pellmoor/Solo"; unlike PathUtil::GameFolder, it has no
// documents folder in front.
std::string PathData::GameFileDirName_Solo() { return PathUtil::Combine(GameFileDirName, "Solo"); }
std::string PathData::GameFileDirName_2POnline() { return PathUtil::Combine(GameFileDirName, "Online"); }

std::string PathData::AssetBundlesDirectory() { return PathUtil::StreamingAssetsPath(); }
// A bundle name that starts with "/" would replace the bundle folder, by the rule of Combine.
std::string PathData::AssetBundlePath(std::string_view bundleName) {
  return PathUtil::Combine(AssetBundlesDirectory(), bundleName);
}

std::string PathData::PathToHistory(std::string_view name) {
  return Resource({GameSpriteDirName, HistoryDirName, name});
}
std::string PathData::PathToSound(std::string_view name) { return Resource({SoundsDirName, name}); }
std::string PathData::PathToMusics(std::string_view name) { return Resource({MusicsDirName, name}); }
std::string PathData::PathToTuto(std::string_view name) { return Resource({TutorialDirName, name}); }
std::string PathData::PathToUI(std::string_view name) { return Resource({UIDirName, name}); }
std::string PathData::PathToRulePages(std::string_view name) { return Resource({RulePagesDirName, name}); }
std::string PathData::PathToFont(std::string_view name) { return Resource({FontsDirName, name}); }
std::string PathData::PathToMiscellaneousSprite(std::string_view name) {
  return Resource({GameSpriteDirName, MiscellaneousSpriteDirName, name});
}
std::string PathData::PathToMap(std::string_view name) { return Resource({GameSpriteDirName, GameMapDirName, name}); }
std::string PathData::PathToDice(int value) {
  return Resource({GameSpriteDirName, DiceDirName, std::string("Dice") + std::to_string(value)});
}
// The folder constant already holds a slash, so "a.xml" gives "Tuto/Data/a.xml".
std::string PathData::PathToTutorialData(std::string_view xmlFileName) {
  return Resource({TutorialDataDirName, xmlFileName});
}
