// The asset manager AM: pictures, sounds, fonts, data and templates by name, cached per kind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Pictures.h"
#include "engine/SceneObject.h"
#include "infra/PathUtil.h"
#include "infra/SceneSingleton.h"

// A sound file that the audio player plays by path.
struct AudioClip {
  std::string name;
  std::string filePath;
};

// A font file that the interface's text renderer loads.
struct FontAsset {
  std::string name;
  std::string filePath;
};

// What a built-in resource path yields to `Load`: a template or a data asset.
class ResourceObject {
 public:
  virtual ~ResourceObject() = default;
  std::string name;
};

// A text resource read whole.
class DataAsset : public ResourceObject {
 public:
  std::string text;
};

// A scene-object template: a factory of fresh copies. Templates are found by the one component
// kind that their copies carry.
class PrefabTemplate : public ResourceObject {
 public:
  std::type_index componentType = typeid(void);
  // Builds a copy under `parent` (a root object when null); null when it cannot.
  std::function<engine::SceneObject*(engine::SceneObject* parent)> make;

  // A template whose copies are objects named `name` carrying a T, first shaped by `build`.
  template <class T>
  static std::shared_ptr<PrefabTemplate> Of(std::string name, std::function<void(engine::SceneObject&)> build = {}) {
    auto made = std::make_shared<PrefabTemplate>();
    made->name = name;
    made->componentType = typeid(T);
    made->make = [name, build](engine::SceneObject* parent) {
      auto object = engine::SceneObject::Create(name, parent);
      if (build) build(*object);
      if (!object->GetComponent<T>()) object->AddComponent<T>();
      return object.get();
    };
    return made;
  }
};

// An opened asset bundle: a folder of asset files named after their assets.
struct AssetBundle {
  std::string path;
};

class AssetManager;

// Reads a picture file one step per frame, and stores the texture under its path. It ends at
// its first step, because a local file is read at once; a routine that has ended stays ended.
class TextureLoadRoutine {
 public:
  TextureLoadRoutine(AssetManager* manager, std::string path);
  // Runs the next step; false once the routine has ended.
  bool MoveNext();

 private:
  engine::Handle<engine::SceneObject> managerObject_;
  AssetManager* manager_;
  std::string path_;
  bool ended_ = false;
};

class AssetManager : public SceneSingleton<AssetManager> {
 public:
  template <class T>
  using AssetMap = std::optional<std::unordered_map<std::string, std::shared_ptr<T>>>;

  // The resource of kind T at a built-in path (below assets/resources); the cache of T's kind
  // answers first unless `forceLoad`. Nothing is stored.
  template <class T>
  std::shared_ptr<T> LoadResource(std::string_view path, bool forceLoad) {
    if (path.empty()) return nullptr;
    if (!forceLoad)
      if (auto cached = LoadResourceFromMemory<T>(path)) return cached;
    auto loaded = LoadBuiltIn<T>(std::string(path));
    if (!loaded) ReportMissingOnce(std::string(path), "AssetManager: no built-in resource " + std::string(path));
    return loaded;
  }

  // The asset of kind T named `assetName` in the bundle folder `bundlePath`. A bundle is opened
  // once and kept; a failed open is tried again at the next request. The asset is kept under
  // the bundle path joined with its name only when `cache`.
  template <class T>
  std::shared_ptr<T> LoadResourceFromBundle(std::string_view bundlePath, std::string_view assetName, bool cache) {
    std::string key = PathUtil::Combine(bundlePath, assetName);
    if (auto cached = LoadResourceFromMemory<T>(key)) return cached;
    auto bundle = OpenBundle(std::string(bundlePath));
    if (!bundle) return nullptr;
    auto asset = LoadFromBundle<T>(*bundle, assetName);
    if (!asset) {
      ReportMissingOnce(key, "AssetManager: no asset " + std::string(assetName) + " in bundle " + bundle->path);
      return nullptr;
    }
    if (cache) CacheResourceToMemory<T>(key, asset);
    return asset;
  }

  // The cached value of kind T under `path`; null for a kind without a cache.
  template <class T>
  std::shared_ptr<T> LoadResourceFromMemory(std::string_view path) {
    if constexpr (HasMap<T>()) {
      auto& map = MapOf<T>();
      if (path.empty() || !map) return nullptr;
      auto found = map->find(std::string(path));
      if (found == map->end()) return nullptr;
      return std::dynamic_pointer_cast<T>(found->second);
    } else {
      return nullptr;
    }
  }

  // Stores the value in the cache of T's kind (replacing an earlier entry); nothing for an empty
  // path or a kind without a cache (sprites among them).
  template <class T>
  void CacheResourceToMemory(std::string_view path, std::shared_ptr<T> resource) {
    if constexpr (HasMap<T>()) {
      if (path.empty()) return;
      auto& map = MapOf<T>();
      if (!map) map.emplace();
      (*map)[std::string(path)] = std::move(resource);
    }
  }

  bool HasTexture(std::string_view path) const;
  // A texture read from a picture file, for a cursor: ARGB pixels, always cached.
  std::shared_ptr<engine::Texture> LoadCursor(const std::string& path, bool forceLoadFromFile);
  // A texture read from a picture file, named after the file; cached unless `noCache`.
  std::shared_ptr<engine::Texture> LoadTexture(const std::string& path, bool forceLoadFromFile, bool noCache);
  void ClearTextures() { _Textures.reset(); }
  void ClearAudioClips() { _Sounds.reset(); }
  // A sprite over the whole texture of a picture file, pivot at its centre; a sprite made
  // earlier for the path is answered even when `forceLoadFromFile`.
  std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path, bool forceLoadFromFile);

  // The object at a built-in resource path (a registered template, else a text resource), kept
  // under its path; the kept one answers first unless `forceLoadFromFile`.
  std::shared_ptr<ResourceObject> Load(const std::string& path, bool forceLoadFromFile);
  template <class T>
  std::shared_ptr<T> LoadDataAsset(const std::string& path, bool forceLoadFromFile) {
    return std::dynamic_pointer_cast<T>(Load(path, forceLoadFromFile));
  }
  // A copy of the template at `path` under `parent` (a root object when null); null when there is
  // no template there or it cannot be copied.
  engine::SceneObject* LoadPrefab(const std::string& path, engine::SceneObject* parent, bool forceLoadFromFile);
  template <class T>
  T* LoadPrefab(const std::string& path, engine::SceneObject* parent, bool forceLoadFromFile) {
    engine::SceneObject* copy = LoadPrefab(path, parent, forceLoadFromFile);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* LoadPrefab(const std::string& path, bool forceLoadFromFile) {
    return LoadPrefab<T>(path, nullptr, forceLoadFromFile);
  }

  TextureLoadRoutine LoadTextureCoroutine(const std::string& path) { return TextureLoadRoutine(this, path); }

  // Nothing for an empty path or a null clip.
  void AddAudioClip(const std::string& path, std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> GetAudioClip(const std::string& path);

  // The text of the last failure of LoadCursor, LoadTexture, LoadSprite, Load, LoadPrefab or the
  // texture routine; empty after a success of the first three.
  const std::string& errorMsg() const { return errorMsg_; }

  // The built-in templates, by resource path, in registration order. The interface registers its
  // templates once at start-up.
  static void RegisterTemplate(const std::string& path, std::shared_ptr<PrefabTemplate> prefab);
  static std::shared_ptr<PrefabTemplate> BuiltInTemplate(const std::string& path);
  // The templates whose path lies below the built-in folder (at any depth), in registration order.
  static std::vector<std::shared_ptr<PrefabTemplate>> BuiltInTemplates(const std::string& folder);
  static void ClearTemplatesForTests();

 private:
  friend class TextureLoadRoutine;

  template <class T>
  static constexpr bool HasMap() {
    return std::is_same_v<T, FontAsset> || std::is_same_v<T, engine::Texture> || std::is_same_v<T, AudioClip> ||
           std::is_same_v<T, DataAsset> || std::is_same_v<T, PrefabTemplate> || std::is_same_v<T, AssetBundle>;
  }
  template <class T>
  auto& MapOf() {
    if constexpr (std::is_same_v<T, FontAsset>) return _Fonts;
    if constexpr (std::is_same_v<T, engine::Texture>) return _Textures;
    if constexpr (std::is_same_v<T, AudioClip>) return _Sounds;
    if constexpr (std::is_same_v<T, DataAsset>) return _SO;
    if constexpr (std::is_same_v<T, PrefabTemplate>) return _Prefabs;
    if constexpr (std::is_same_v<T, AssetBundle>) return _AssetBundles;
  }

  // Per-kind readers of built-in resources and of bundle folders.
  template <class T>
  std::shared_ptr<T> LoadBuiltIn(const std::string& path);
  template <class T>
  std::shared_ptr<T> LoadFromBundle(const AssetBundle& bundle, std::string_view assetName);

  std::shared_ptr<AssetBundle> OpenBundle(const std::string& bundlePath);
  std::shared_ptr<engine::Texture> ReadTexture(const std::string& path, engine::TextureFormat format, bool named,
                                               const char* kind, const char* emptyMessage, bool cache,
                                               bool forceLoadFromFile);
  // Writes a line to the technical log the first time a key is found missing.
  void ReportMissingOnce(const std::string& key, const std::string& message);

  AssetMap<FontAsset> _Fonts;
  AssetMap<engine::Texture> _Textures;
  AssetMap<AudioClip> _Sounds;
  AssetMap<ResourceObject> _Prefabs;
  AssetMap<DataAsset> _SO;
  AssetMap<engine::Sprite> _Sprites;
  AssetMap<AssetBundle> _AssetBundles;
  std::string errorMsg_;
  std::set<std::string> reportedMissing_;
};

template <>
std::shared_ptr<engine::Texture> AssetManager::LoadBuiltIn<engine::Texture>(const std::string& path);
template <>
std::shared_ptr<engine::Sprite> AssetManager::LoadBuiltIn<engine::Sprite>(const std::string& path);
template <>
std::shared_ptr<AudioClip> AssetManager::LoadBuiltIn<AudioClip>(const std::string& path);
template <>
std::shared_ptr<FontAsset> AssetManager::LoadBuiltIn<FontAsset>(const std::string& path);
template <>
std::shared_ptr<DataAsset> AssetManager::LoadBuiltIn<DataAsset>(const std::string& path);
template <>
std::shared_ptr<PrefabTemplate> AssetManager::LoadBuiltIn<PrefabTemplate>(const std::string& path);

template <>
std::shared_ptr<engine::Texture> AssetManager::LoadFromBundle<engine::Texture>(const AssetBundle& bundle,
                                                                               std::string_view assetName);
template <>
std::shared_ptr<engine::Sprite> AssetManager::LoadFromBundle<engine::Sprite>(const AssetBundle& bundle,
                                                                             std::string_view assetName);
template <>
std::shared_ptr<AudioClip> AssetManager::LoadFromBundle<AudioClip>(const AssetBundle& bundle,
                                                                   std::string_view assetName);
template <>
std::shared_ptr<FontAsset> AssetManager::LoadFromBundle<FontAsset>(const AssetBundle& bundle,
                                                                   std::string_view assetName);
template <>
std::shared_ptr<DataAsset> AssetManager::LoadFromBundle<DataAsset>(const AssetBundle& bundle,
                                                                   std::string_view assetName);
template <>
std::shared_ptr<PrefabTemplate> AssetManager::LoadFromBundle<PrefabTemplate>(const AssetBundle& bundle,
                                                                             std::string_view assetName);

// The static facade over the one AssetManager; every call answers none during shutdown.
class AM {
 public:
  template <class T>
  static std::shared_ptr<T> LoadResource(std::string_view path) {
    AssetManager* manager = AssetManager::Instance();
    return manager ? manager->LoadResource<T>(path, false) : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> LoadResourceFromBundle(std::string_view bundlePath, std::string_view assetName,
                                                   bool cache) {
    AssetManager* manager = AssetManager::Instance();
    return manager ? manager->LoadResourceFromBundle<T>(bundlePath, assetName, cache) : nullptr;
  }
  static bool hadError() {
    AssetManager* manager = AssetManager::Instance();
    return manager && !manager->errorMsg().empty();
  }
};
