// The documents folder, the assets folder and built-in text resources.
#include "engine/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Works out the documents and assets folders afresh on each call and reads text resources from the
// latter. A path given through a setter wins; without one, the documents folder comes from the
// user-dirs file or the home folder, and the assets folder is looked for near the running program.
// The overrides and the setting counter are function-local statics with no lock, whereas
// LoadTextResourceIn works from its arguments alone.
std::string& DocumentsOverride() {
  static std::string path;
  return path;
}

unsigned long& DocumentsSetting() {
  static unsigned long setting = 0;
  return setting;
}

std::string& AssetsOverride() {
  static std::string path;
  return path;
}

// Reads XDG_DOCUMENTS_DIR from the user-dirs file, expanding $HOME.
std::string XdgDocumentsDir(const std::string& home) {
  std::string configHome;
  if (const char* xdgConfig = std::getenv("XDG_CONFIG_HOME"); xdgConfig && *xdgConfig)
    configHome = xdgConfig;
  else
    configHome = home + "/.config";
  std::ifstream in(configHome + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    // With home /home/u, the value "$HOME/Papers" loses its quotes and becomes /home/u/Papers. A
    // value that is still not absolute is passed over, and the search goes on to the later lines.
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

}  // namespace

std::string DocumentsFolder() {
  if (!DocumentsOverride().empty()) return DocumentsOverride();
  const char* homeEnv = std::getenv("HOME");
  std::string home = homeEnv && *homeEnv ? homeEnv : "/tmp";
  std::string xdg = XdgDocumentsDir(home);
  if (!xdg.empty()) return xdg;
  return home + "/Documents";
}

void SetDocumentsFolder(std::string path) {
  DocumentsOverride() = std::move(path);
  // Counts up even when the path is the same as before.
  ++DocumentsSetting();
}

unsigned long DocumentsFolderSetting() { return DocumentsSetting(); }

std::string AssetsFolder() {
  if (!AssetsOverride().empty()) return AssetsOverride();
  std::error_code ec;
  std::string exeDir = ExecutableFolder();
  if (!exeDir.empty()) {
    for (const char* candidate : {"assets", "../assets", "../../assets"}) {
      fs::path p = fs::path(exeDir) / candidate;
      // A candidate counts only if it holds a resources folder. A program in /opt/g/bin without
      // assets of its own finds /opt/g/assets through the second candidate.
      if (fs::is_directory(p / "resources", ec)) return fs::weakly_canonical(p, ec).string();
    }
  }
#ifdef PELLMOOR_SOURCE_ASSETS
  return PELLMOOR_SOURCE_ASSETS;
#else
  return "assets";
#endif
}

void SetAssetsFolder(std::string path) { AssetsOverride() = std::move(path); }

std::optional<std::string> LoadTextResource(std::string_view name) { return LoadTextResourceIn(AssetsFolder(), name); }

std::optional<std::string> LoadTextResourceIn(const std::string& assetsFolder, std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return std::nullopt;
  fs::path base = fs::path(assetsFolder) / "resources";
  std::error_code ec;
  // The order decides when several files share a name: .txt wins over .csv. The empty extension
  // comes last and serves names that bring their own, such as table.csv.
  for (const char* extension : {".txt", ".csv", ".xml", ""}) {
    fs::path file = base / (std::string(name) + extension);
    if (!fs::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace engine
