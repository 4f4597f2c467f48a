// Helpers over the object tree.
#include "engine/SceneObjectExtensions.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Engine.h"

namespace engine {

std::string QualifiedTypeName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(std::type_index type) {
  std::string name = QualifiedTypeName(type);
  // Template arguments may hold "::" of their own; the class's own namespaces end before any "<".
  auto end = name.find('<');
  auto colon = name.rfind("::", end == std::string::npos ? std::string::npos : end);
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void TransformExtensions::DestroyChilds(SceneObject* self) {
  if (!self) return;
  auto children = self->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy(true);
}

void TransformExtensions::DestroyImmediateChilds(SceneObject* self) {
  if (!self) return;
  auto children = self->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy(false);
}

SceneObject* SceneObjectExtensions::GetOrAddChild(SceneObject* parentGo, std::string_view childName) {
  if (!parentGo || parentGo->IsDestroyed()) return nullptr;
  if (SceneObject* found = parentGo->FindChild(childName)) return found;
  return SceneObject::Create(std::string(childName), parentGo).get();
}

bool SceneObjectExtensions::Destroy(SceneObject* self, bool destroyNextFrame) {
  if (!self || self->IsDestroyed()) return false;
  self->Destroy(destroyNextFrame);
  return true;
}

std::vector<std::shared_ptr<SceneObject>> SceneObjectExtensions::Roots() { return Engine::Instance().Roots(); }

namespace {
void CollectObjects(const std::shared_ptr<SceneObject>& object, std::vector<std::shared_ptr<SceneObject>>& objects) {
  objects.push_back(object);
  for (const auto& child : object->Children()) CollectObjects(child, objects);
}
}  // namespace

void SceneObjectExtensions::NotifyApplicationQuit() {
  // The objects are held while they are told, and each is asked again whether it still lives,
  // because a component may destroy others when it hears of the quit.
  std::vector<std::shared_ptr<SceneObject>> objects;
  for (const auto& root : Roots()) CollectObjects(root, objects);
  for (const auto& object : objects)
    for (std::size_t i = 0; !object->IsDestroyed() && i < object->Components().size(); ++i)
      object->Components()[i]->OnApplicationQuit();
}

}  // namespace engine
