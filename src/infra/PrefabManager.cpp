// The template manager.
#include "infra/PrefabManager.h"

namespace {

// Hands out copies of built-in templates chosen by the component they carry. Find loads the
// registry on first need, takes the first match in list order, and otherwise asks for one built-in
// template by path. GetComponent has the chosen template make its copy and then searches that copy
// for the named component.
const char* const kAutoLoadFolder = "AutoLoadPrefabs";

bool IsNamed(std::type_index type, const std::string& className) {
  return engine::SimpleTypeName(type) == className || engine::QualifiedTypeName(type) == className;
}

}  // namespace

void PrefabManager::LoadResourcePrefabs() {
  auto found = AssetManager::BuiltInTemplates(kAutoLoadFolder);
  if (found.empty()) return;
  _Prefabs = std::move(found);
}

std::shared_ptr<PrefabTemplate> PrefabManager::Find(std::type_index type, const std::string& className,
                                                    const std::string& fallbackPath) {
  if (!_Prefabs) LoadResourcePrefabs();
  if (_Prefabs)
    for (const auto& prefab : *_Prefabs) {
      bool carries = className.empty() ? prefab->componentType == type : IsNamed(prefab->componentType, className);
      if (carries) return prefab;
    }
  return AssetManager::BuiltInTemplate(fallbackPath);
}

engine::Component* PrefabManager::GetComponent(const std::string& templateClass, const std::string& fullPath,
                                               engine::SceneObject* parent) {
  if (templateClass.empty()) return nullptr;
  // The type is a mere filler here: a non-empty class name makes Find compare names and ignore it.
  auto prefab = Find(typeid(void), templateClass, fullPath);
  engine::SceneObject* copy = prefab && prefab->make ? prefab->make(parent) : nullptr;
  if (!copy) return nullptr;
  for (const auto& component : copy->Components()) {
    // Components are held by base class; typeid on the dereferenced object gives the run-time
    // class.
    const auto& made = *component;
    if (IsNamed(typeid(made), templateClass)) return component.get();
  }
  return nullptr;
}
