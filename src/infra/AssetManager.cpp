// The asset manager: built-in resources, bundle folders, picture files and their caches.
#include "infra/AssetManager.h"

#include <initializer_list>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"
#include "infra/LogUtil.h"

namespace {

// Finds assets by name or path on disk or in the template registry, decodes pictures and hands out
// shared objects. A request usually asks the map of its kind first, then goes to a LoadBuiltIn or
// LoadFromBundle specialisation, or to ReadTexture for a plain picture file. Failures come back as
// null; the picture-file and prefab loaders also set errorMsg_, and ReportMissingOnce keeps a
// missing key to one log line. Templates live in a process-wide list outside the manager, so they
// must be registered before Load or LoadPrefab asks for them.
constexpr std::initializer_list<const char*> kPictureExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::initializer_list<const char*> kSoundExtensions = {".ogg", ".wav", ".mp3"};
constexpr std::initializer_list<const char*> kFontExtensions = {".ttf", ".otf"};
constexpr std::initializer_list<const char*> kTextExtensions = {".txt", ".xml", ".json", ".csv"};

struct TemplateEntry {
  std::string path;
  std::shared_ptr<PrefabTemplate> prefab;
};

// The list is a function-local static, built at the first call, so a registration made during
// static initialisation already finds it constructed.
std::vector<TemplateEntry>& Templates() {
  static std::vector<TemplateEntry> templates;
  return templates;
}

// An asset name stays inside its folder: no absolute name and no step up.
bool IsSafeRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // Two dots are refused anywhere in the name, not only as a path step, so "v1..2" is turned down
  // as well.
  return name.find("..") == std::string_view::npos;
}

std::string LastPart(std::string_view path) {
  // Both kinds of slash count: "ui/icons/flag" gives "flag", and a path without a slash is
  // returned whole.
  auto slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The file of a named asset in a folder: the name as given, else with one of the extensions.
std::optional<std::string> FindAssetFile(const std::string& folder, std::string_view name,
                                         std::initializer_list<const char*> extensions) {
  if (!IsSafeRelativeName(name)) return std::nullopt;
  std::string base = PathUtil::Combine(folder, name);
  // The extensions are tried in list order before the bare name. For pictures, "flag" finds
  // flag.png ahead of flag.jpg, and "flag.png" first tries flag.png.png, flag.png.jpg and
  // flag.png.jpeg, then matches as given.
  for (const char* extension : extensions)
    if (PathUtil::FileExists(base + extension)) return base + extension;
  if (PathUtil::FileExists(base)) return base;
  return std::nullopt;
}

std::string BuiltInFolder() { return PathUtil::Combine(engine::AssetsFolder(), "resources"); }

std::shared_ptr<engine::Texture> DecodePictureFile(const std::string& file, std::string name) {
  auto bytes = PathUtil::ReadFile(file);
  // An unreadable file and one that does not decode both end as null, so callers cannot tell them
  // apart here.
  if (!bytes) return nullptr;
  auto texture = engine::Pictures().Decode(*bytes, engine::TextureFormat::RGBA32);
  if (texture) texture->name = std::move(name);
  return texture;
}

// Only records where the file is; its contents are not opened, so a damaged sound or font still
// yields an asset.
template <class T>
std::shared_ptr<T> NamedFile(std::optional<std::string> file, std::string_view name) {
  if (!file) return nullptr;
  auto asset = std::make_shared<T>();
  asset->name = std::string(name);
  asset->filePath = *file;
  return asset;
}

}  // namespace

// Built-in resources.

template <>
std::shared_ptr<engine::Texture> AssetManager::LoadBuiltIn<engine::Texture>(const std::string& path) {
  auto file = FindAssetFile(BuiltInFolder(), path, kPictureExtensions);
  return file ? DecodePictureFile(*file, LastPart(path)) : nullptr;
}

// Sprites have no map in HasMap, so LoadResource finds none in memory and every request through it
// decodes the picture again into a new texture.
template <>
std::shared_ptr<engine::Sprite> AssetManager::LoadBuiltIn<engine::Sprite>(const std::string& path) {
  return engine::Sprite::Whole(LoadBuiltIn<engine::Texture>(path));
}

template <>
std::shared_ptr<AudioClip> AssetManager::LoadBuiltIn<AudioClip>(const std::string& path) {
  return NamedFile<AudioClip>(FindAssetFile(BuiltInFolder(), path, kSoundExtensions), LastPart(path));
}

template <>
std::shared_ptr<FontAsset> AssetManager::LoadBuiltIn<FontAsset>(const std::string& path) {
  return NamedFile<FontAsset>(FindAssetFile(BuiltInFolder(), path, kFontExtensions), LastPart(path));
}

// Text goes through the engine's own resource reader instead of FindAssetFile, so the name check
// and extension lists above play no part here.
template <>
std::shared_ptr<DataAsset> AssetManager::LoadBuiltIn<DataAsset>(const std::string& path) {
  auto text = engine::LoadTextResource(path);
  if (!text) return nullptr;
  auto asset = std::make_shared<DataAsset>();
  asset->name = LastPart(path);
  asset->text = std::move(*text);
  return asset;
}

// Hands out the registered template itself, not a copy; a change made to it is seen by every
// holder.
template <>
std::shared_ptr<PrefabTemplate> AssetManager::LoadBuiltIn<PrefabTemplate>(const std::string& path) {
  return BuiltInTemplate(path);
}

// Bundle folders.

template <>
std::shared_ptr<engine::Texture> AssetManager::LoadFromBundle<engine::Texture>(const AssetBundle& bundle,
                                                                               std::string_view assetName) {
  auto file = FindAssetFile(bundle.path, assetName, kPictureExtensions);
  // A bundle asset keeps the full requested name, folders included, where a built-in one is named
  // by its last part only.
  return file ? DecodePictureFile(*file, std::string(assetName)) : nullptr;
}

template <>
std::shared_ptr<engine::Sprite> AssetManager::LoadFromBundle<engine::Sprite>(const AssetBundle& bundle,
                                                                             std::string_view assetName) {
  return engine::Sprite::Whole(LoadFromBundle<engine::Texture>(bundle, assetName));
}

template <>
std::shared_ptr<AudioClip> AssetManager::LoadFromBundle<AudioClip>(const AssetBundle& bundle,
                                                                   std::string_view assetName) {
  return NamedFile<AudioClip>(FindAssetFile(bundle.path, assetName, kSoundExtensions), assetName);
}

template <>
std::shared_ptr<FontAsset> AssetManager::LoadFromBundle<FontAsset>(const AssetBundle& bundle,
                                                                   std::string_view assetName) {
  return NamedFile<FontAsset>(FindAssetFile(bundle.path, assetName, kFontExtensions), assetName);
}

template <>
std::shared_ptr<DataAsset> AssetManager::LoadFromBundle<DataAsset>(const AssetBundle& bundle,
                                                                   std::string_view assetName) {
  auto file = FindAssetFile(bundle.path, assetName, kTextExtensions);
  auto text = file ? PathUtil::ReadFile(*file) : std::nullopt;
  if (!text) return nullptr;
  auto asset = std::make_shared<DataAsset>();
  asset->name = std::string(assetName);
  asset->text = std::move(*text);
  return asset;
}

// Templates are factories registered in code; a bundle folder holds none.
template <>
std::shared_ptr<PrefabTemplate> AssetManager::LoadFromBundle<PrefabTemplate>(const AssetBundle&, std::string_view) {
  return nullptr;
}

std::shared_ptr<AssetBundle> AssetManager::OpenBundle(const std::string& bundlePath) {
  if (auto bundle = LoadResourceFromMemory<AssetBundle>(bundlePath)) return bundle;
  if (bundlePath.empty() || !PathUtil::DirExists(bundlePath)) {
    ReportMissingOnce(bundlePath, "AssetManager: no asset bundle at " + bundlePath);
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->path = bundlePath;
  // Only a successful open is stored. A folder that appears later is therefore found by the next
  // request, although its absence was logged once.
  CacheResourceToMemory<AssetBundle>(bundlePath, bundle);
  return bundle;
}

void AssetManager::ReportMissingOnce(const std::string& key, const std::string& message) {
  // insert().second is true only for a new key. Bundle paths, asset keys and picture paths share
  // this one set, so a second, different failure under the same key is not logged.
  if (reportedMissing_.insert(key).second) LogUtil::LogMessage(message, engine::LogType::Warning);
}

// Picture files.

bool AssetManager::HasTexture(std::string_view path) const {
  // Looks only in memory: a picture that exists on disk but has not been cached gives false.
  if (path.empty() || !_Textures) return false;
  return _Textures->count(std::string(path)) > 0;
}

std::shared_ptr<engine::Texture> AssetManager::ReadTexture(const std::string& path, engine::TextureFormat format,
                                                           bool named, const char* kind, const char* emptyMessage,
                                                           bool cache, bool forceLoadFromFile) {
  errorMsg_.clear();
  if (path.empty()) {
    errorMsg_ = emptyMessage;
    return nullptr;
  }
  // The key is the path alone, shared by cursors and textures. On a hit, the format and naming
  // asked for here have no effect, because they apply only when the file is decoded.
  if (!forceLoadFromFile)
    if (auto cached = LoadResourceFromMemory<engine::Texture>(path)) return cached;
  if (cache && !_Textures) _Textures.emplace();
  errorMsg_.clear();
  auto bytes = PathUtil::FileExists(path) ? PathUtil::ReadFile(path) : std::nullopt;
  if (!bytes) {
    errorMsg_ = std::string("[") + kind + "] " + (named ? "Texture" : "Cursor") + " Not Found : " + path;
    // The log line appears once per path, but errorMsg_ is set at each failure, so callers can
    // rely on it for repeated attempts.
    ReportMissingOnce(path, errorMsg_);
    return nullptr;
  }
  auto texture = engine::Pictures().Decode(*bytes, format);
  if (!texture) {
    // A file that is no picture is a failure too, not an empty texture.
    errorMsg_ = std::string("[") + kind + "] " + (named ? "Texture" : "Cursor") + " could not be decoded : " + path;
    ReportMissingOnce(path, errorMsg_);
    return nullptr;
  }
  if (named) texture->name = LastPart(path);
  // Reached only after a successful decode, so a forced reload that fails leaves the earlier
  // cached texture in place.
  if (cache) CacheResourceToMemory<engine::Texture>(path, texture);
  return texture;
}

std::shared_ptr<engine::Texture> AssetManager::LoadCursor(const std::string& path, bool forceLoadFromFile) {
  return ReadTexture(path, engine::TextureFormat::ARGB32, false, "loadCursor", "[loadCursor] Cursor path is empty.",
                     true, forceLoadFromFile);
}

std::shared_ptr<engine::Texture> AssetManager::LoadTexture(const std::string& path, bool forceLoadFromFile,
                                                           bool noCache) {
  // noCache stops only the storing; a texture already cached under the path is still returned
  // unless forceLoadFromFile is set.
  return ReadTexture(path, engine::TextureFormat::RGBA32, true, "loadTexture", "[loadTexture] Texture path is empty.",
                     !noCache, forceLoadFromFile);
}

std::shared_ptr<engine::Sprite> AssetManager::LoadSprite(const std::string& path, bool forceLoadFromFile) {
  if (_Sprites) {
    auto found = _Sprites->find(path);
    if (found != _Sprites->end()) return found->second;
  }
  // The texture is loaded with noCache, so it does not enter _Textures; the sprite made from it is
  // what gets kept. ClearTextures therefore leaves the sprites in _Sprites alone.
  auto texture = LoadTexture(path, forceLoadFromFile, true);
  if (!errorMsg_.empty() || !texture) return nullptr;
  auto sprite = engine::Sprite::Whole(texture);
  if (!_Sprites) _Sprites.emplace();
  (*_Sprites)[path] = sprite;
  return sprite;
}

// Templates and data assets.

std::shared_ptr<ResourceObject> AssetManager::Load(const std::string& path, bool forceLoadFromFile) {
  errorMsg_.clear();
  if (path.empty()) {
    errorMsg_ = "[loadPrefab] Prefab path is empty";
    return nullptr;
  }
  std::shared_ptr<ResourceObject> object;
  if (!forceLoadFromFile && _Prefabs) {
    auto found = _Prefabs->find(path);
    if (found != _Prefabs->end()) object = found->second;
  }
  // A registered template wins over a text resource at the same path. Both kinds are kept in
  // _Prefabs, which is why that map holds the common base ResourceObject.
  if (!object) object = BuiltInTemplate(path);
  if (!object) object = LoadBuiltIn<DataAsset>(path);
  if (!object) {
    errorMsg_ = "[loadPrefab] Prefab path invalid : " + path;
    ReportMissingOnce(path, errorMsg_);
    return nullptr;
  }
  if (!_Prefabs) _Prefabs.emplace();
  (*_Prefabs)[path] = object;
  errorMsg_.clear();
  return object;
}

engine::SceneObject* AssetManager::LoadPrefab(const std::string& path, engine::SceneObject* parent,
                                              bool forceLoadFromFile) {
  auto object = Load(path, forceLoadFromFile);
  if (!object) return nullptr;
  auto prefab = std::dynamic_pointer_cast<PrefabTemplate>(object);
  // A path that leads to a data asset passes Load but fails this cast, and so ends in the copy
  // error below rather than the invalid path one.
  engine::SceneObject* copy = prefab && prefab->make ? prefab->make(parent) : nullptr;
  if (!copy) {
    errorMsg_ = "[loadPrefab] Prefab could not be copied : " + path;
    return nullptr;
  }
  return copy;
}

// Sounds.

void AssetManager::AddAudioClip(const std::string& path, std::shared_ptr<AudioClip> clip) {
  if (path.empty() || !clip) return;
  CacheResourceToMemory<AudioClip>(path, std::move(clip));
}

std::shared_ptr<AudioClip> AssetManager::GetAudioClip(const std::string& path) {
  if (!_Sounds) _Sounds.emplace();
  if (path.empty()) return nullptr;
  // Answers only clips already in memory and never searches the disk; the caller must have added
  // or cached the clip first.
  return LoadResourceFromMemory<AudioClip>(path);
}

// The template registry.

void AssetManager::RegisterTemplate(const std::string& path, std::shared_ptr<PrefabTemplate> prefab) {
  if (path.empty() || !prefab) return;
  for (auto& entry : Templates())
    if (entry.path == path) {
      // Registering a path again swaps the template in place, so it keeps its original position in
      // the registration order and the path stays unique.
      entry.prefab = std::move(prefab);
      return;
    }
  Templates().push_back(TemplateEntry{path, std::move(prefab)});
}

std::shared_ptr<PrefabTemplate> AssetManager::BuiltInTemplate(const std::string& path) {
  for (const auto& entry : Templates())
    if (entry.path == path) return entry.prefab;
  return nullptr;
}

std::vector<std::shared_ptr<PrefabTemplate>> AssetManager::BuiltInTemplates(const std::string& folder) {
  std::vector<std::shared_ptr<PrefabTemplate>> found;
  // The added slash limits the match to whole folder names: "ui" matches "ui/menu/box" but not
  // "uikit/box".
  std::string prefix = folder + "/";
  for (const auto& entry : Templates())
    if (entry.path.compare(0, prefix.size(), prefix) == 0) found.push_back(entry.prefab);
  return found;
}

void AssetManager::ClearTemplatesForTests() { Templates().clear(); }

// The texture routine.

TextureLoadRoutine::TextureLoadRoutine(AssetManager* manager, std::string path)
    : manager_(manager), path_(std::move(path)) {
  // With no manager, or one without a scene object, the handle stays unset and the first step ends
  // before manager_ is used.
  if (manager_ && manager_->Object()) managerObject_ = manager_->Object()->GetHandle();
}

bool TextureLoadRoutine::MoveNext() {
  if (ended_) return false;
  // Set before any work, so whichever way the step leaves, a further call does nothing.
  ended_ = true;
  if (!managerObject_) return false;
  // The local file is read at once, so the request is done at the first step and the waiting
  // time limit is never reached.
  std::string error;
  std::shared_ptr<engine::Texture> texture;
  auto bytes = PathUtil::FileExists(path_) ? PathUtil::ReadFile(path_) : std::nullopt;
  if (!bytes)
    error = "Cannot read file://" + path_;
  else if (!(texture = engine::Pictures().Decode(*bytes, engine::TextureFormat::RGBA32)))
    error = "Cannot decode the picture";
  if (error.empty()) {
    texture->name = LastPart(path_);
    // Stores without looking in the cache first, so running the routine for a cached path replaces
    // that entry with a freshly decoded texture.
    manager_->CacheResourceToMemory<engine::Texture>(path_, texture);
    return false;
  }
  manager_->errorMsg_ = "Loading failed (" + error + ") for image " + path_;
  engine::PlatformLog::Error(manager_->errorMsg_);
  return false;
}
