// The names of the game's folders, files, built-in resources and asset bundles.
#pragma once

#include <string>
#include <string_view>

class PathData {
 public:
  // Save files and folders.
  static constexpr const char* GameFileNameStart = "GameData";
  static constexpr const char* GameFileNameExt = "xml";
  static constexpr const char* GameFileDirName = "Pellmoor";
  static std::string GameFileDirName_Solo();
  static std::string GameFileDirName_2POnline();
  static constexpr const char* OnlineGameRestoreFile = "LocalSaveGameData.xml";
  static constexpr const char* TempSaveDirName = "TempSave";
  static constexpr const char* TempSaveFilePrefix = "TempSave-";
  // A slot's folder of journal files is the slot number, a dash and this name.
  static constexpr const char* LogPathName = "LogData";
  static constexpr const char* UserDataFileName = "UserData.xml";
  // The release build has no earlier name; a beta build starts from the release file.
  static constexpr const char* UserDataFileName_Previous = "";
  static constexpr const char* UserDataFileName_BETA = "UserData-beta.xml";
  static constexpr const char* UserDataFileName_BETA_Previous = "UserData.xml";
  static constexpr const char* TechnicalLogFileName = "TechnicalLog.txt";
  static constexpr const char* TechnicalLogPrevioussFileName = "PreviousTechnicalLog.txt";

  // Asset bundles: a bundle's path is the bundle folder joined with its name.
  static std::string AssetBundlesDirectory();
  static constexpr const char* SoundBundleName = "sounds";
  static constexpr const char* BackgroundsAssetBundleName = "backgrounds";
  static constexpr const char* FontsAssetBundleName = "fonts";
  static constexpr const char* RulesAssetBundleName = "rules";
  static constexpr const char* HistoryBundleName = "history";
  static constexpr const char* MiscellaneousSpriteBundleName = "miscellaneoussprites";
  static constexpr const char* ShipBundleName = "ships";
  static constexpr const char* LandBundleName = "land";
  static constexpr const char* GameMapBundleName_Europe = "mapeurope";
  static constexpr const char* GameMapBundleName_Egypt = "mapegypt";
  static constexpr const char* FlagBundleName = "flag";
  static std::string AssetBundlePath(std::string_view bundleName);

  // Built-in resources; their paths always use "/".
  static constexpr const char* GameSpriteDirName = "Sprites";
  static constexpr const char* GameMapDirName = "Map";
  static constexpr const char* MiscellaneousSpriteDirName = "Miscellaneous";
  static constexpr const char* FontsDirName = "Fonts";
  static constexpr const char* RulePagesDirName = "Rules";
  static constexpr const char* TutorialDataDirName = "Tuto/Data";
  static constexpr const char* HistoryDirName = "History";
  static constexpr const char* SoundsDirName = "Sounds";
  static constexpr const char* MusicsDirName = "Musics";
  static constexpr const char* TutorialDirName = "Tuto";
  static constexpr const char* UIDirName = "UI";
  static constexpr const char* DiceDirName = "Dice";
  static constexpr const char* PathToTranslationFile = "Translations";
  static constexpr const char* PathToAIBattleCache = "AIBattleCache";

  static std::string PathToHistory(std::string_view name);
  static std::string PathToSound(std::string_view name);
  static std::string PathToMusics(std::string_view name);
  static std::string PathToTuto(std::string_view name);
  static std::string PathToUI(std::string_view name);
  static std::string PathToRulePages(std::string_view name);
  static std::string PathToFont(std::string_view name);
  static std::string PathToMiscellaneousSprite(std::string_view name);
  static std::string PathToMap(std::string_view name);
  // The sprite of a die face: 4 gives "Sprites/Dice/Dice4".
  static std::string PathToDice(int value);
  static std::string PathToTutorialData(std::string_view xmlFileName);
};
