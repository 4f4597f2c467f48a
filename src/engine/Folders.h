// The folders the engine gives the game: the user's documents folder and the installed assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The user's documents folder: the XDG documents directory, else $HOME/Documents.
std::string DocumentsFolder();
// Tests point the documents folder at a temporary folder; an empty path restores the default.
void SetDocumentsFolder(std::string path);
// Moves at every SetDocumentsFolder: a caller keeping a path made from the folder makes it again
// only then (the default folder's own inputs, the environment and the user-dirs file, are not
// watched).
unsigned long DocumentsFolderSetting();

// The installed assets folder ("assets" beside the program, else the source tree's).
std::string AssetsFolder();
void SetAssetsFolder(std::string path);

// A built-in text resource by name, from assets/resources ("Translations" reads
// "Translations.txt"); nullopt when there is none.
std::optional<std::string> LoadTextResource(std::string_view name);
// The same from the resources of the given assets folder; reads no setting, so another thread may
// call it with a folder asked for beforehand.
std::optional<std::string> LoadTextResourceIn(const std::string& assetsFolder, std::string_view name);

}  // namespace engine
