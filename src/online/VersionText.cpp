// The version texts of the build: the version saves carry and the one the player is shown.
#include "BuildInfo.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"

std::string VersionManager::AppVersion() { return PELLMOOR_APP_VERSION; }

std::string VersionManager::DisplayedVersionString() {
  return std::string("v ") + PELLMOOR_APP_VERSION + PELLMOOR_VERSION_SUFFIX;
}

bool VersionManager::IsBetaVersion() { return FileManager::productName.find("BETA") != std::string::npos; }
