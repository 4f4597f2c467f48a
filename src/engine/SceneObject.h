// The engine's retained object tree: scene objects with children, components and an active flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class Renderer;

// Counts the changes to what the collection of a frame walks: objects made, moved, reordered,
// shown, hidden or destroyed, components added, enabled or disabled. While it stays the same, the
// live renderers and their order are those of the last count.
std::uint64_t TreeVersion();

class Component;

// An answer kept about an object that reads only its subtree and the objects above it (a container
// looked for, a face painted): it holds while no change reached the object since it was taken,
// whatever changed elsewhere in the tree.
class ChangeStamp {
 public:
  void Take(const SceneObject& object);
  bool Holds(const SceneObject& object) const;
  void Forget() { object_ = nullptr; }

 private:
  const SceneObject* object_ = nullptr;
  // The tree's count the stamp was last found holding at: until it moves, nothing is walked.
  mutable std::uint64_t treeAt_ = 0;
  std::uint64_t reachingAt_ = 0;
};

// Whether a component type does anything in the frame's walk of the tree: an Update or LateUpdate
// of its own, or a Start to run at its first frame. The walk passes by objects holding no such
// component, so a type's frame hooks must be its overrides of these (read from the type, never told).
template <class T>
constexpr bool kRunsEachFrame = !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
                                !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
constexpr bool kStarts = !std::is_same_v<decltype(&T::Start), void (Component::*)()>;

// Behaviour attached to a scene object. The engine calls Update once per frame while the
// component is enabled and its object is active in the hierarchy.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Called once, right after the component was added.
  virtual void Awake() {}
  // Called when the component becomes live (added to an active object, or its object activated).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  // Called once per frame after every component's Update (cameras that follow what the frame moved).
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  // Called once when the application begins to quit, before objects are torn down.
  virtual void OnApplicationQuit() {}

  SceneObject* Object() const { return object_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsLive() const;
  // The component as what a frame draws, found without a cast; null for all but renderers.
  virtual const Renderer* AsRenderer() const { return nullptr; }

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool live_ = false;
  // What the frame's walk has to meet this component for (kRunsEachFrame, kStarts of its type).
  bool runsEachFrame_ = false;
  bool starts_ = false;
};

// A handle that answers "none" once its object is destroyed; it never keeps the object alive.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(const std::shared_ptr<T>& target) : target_(target) {}  // NOLINT: handles convert freely
  T* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  bool operator==(const Handle& other) const {
    return !target_.owner_before(other.target_) && !other.target_.owner_before(target_);
  }
  // True when this handle once named an object that is now destroyed.
  bool IsDestroyed() const;

 private:
  std::weak_ptr<T> target_;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // A new object under `parent`, or a root object of the engine when parent is null.
  static std::shared_ptr<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and under active ancestors; the answer is kept while the tree stands.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // The first direct child with this name, or null.
  SceneObject* FindChild(std::string_view name) const;
  // Moves the object under a new parent (null: a root), keeping it alive.
  void SetParent(SceneObject* parent);
  // The position among the parent's children (0 for a root); moving it changes the drawing order.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Whether a renderer was ever added to the object or to one below it: the collection of a frame
  // passes by the many objects that draw nothing.
  bool HoldsRenderers() const { return holdsRenderers_; }
  // The tree's count at the last change that can alter what is read at or below the object: one
  // within its subtree, or one of an object above it (its flags, its components, its parent).
  // A change elsewhere (a tooltip shown over the map) leaves it as it was.
  std::uint64_t LastChangeReaching() const;
  // The same for the subtree alone, which is all a walk down from the object meets.
  std::uint64_t LastChangeBelow() const { return changedBelowAt_; }

  // Destroys the object, its children and components now, or at the end of the frame.
  void Destroy(bool atEndOfFrame = false);
  bool IsDestroyed() const { return destroyed_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  Handle<SceneObject> GetHandle() { return Handle<SceneObject>(shared_from_this()); }

 private:
  friend class Engine;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> component);
  // Counts a change of the components the frame's walk has to meet on this object (its own), and
  // of the objects below a parent that hold any (each ancestor's).
  void AddFrameWork(int delta);
  void AddFrameWorkBelow(int delta);
  int FrameWork() const { return ownFrameWork_ + frameWorkBelow_; }
  void RefreshLive();
  void DestroyNow();
  void MarkHoldsRenderers();
  // Counts a change of this object, and in its ancestors' subtrees.
  void Changed();

  std::string name_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  bool holdsRenderers_ = false;
  // The last answer of ActiveInHierarchy and the tree's count it was given at: every frame asks it
  // of each element of each counter, and a walk to the root for each is most of a still frame's cost.
  mutable bool activeInHierarchy_ = false;
  mutable std::uint64_t activeAskedAt_ = ~std::uint64_t{0};
  // The components that the frame's walk has to meet (an Update or LateUpdate, or a Start not run
  // yet) on this object and on all below it: a map holds tens of thousands of objects, a few dozen
  // of which do anything in a frame.
  int ownFrameWork_ = 0;
  int frameWorkBelow_ = 0;
  // The tree's count at the last change of the object itself, and at the last one at or below it.
  std::uint64_t changedAt_ = 0;
  std::uint64_t changedBelowAt_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Handle<T>::Get() const {
  auto locked = target_.lock();
  if (!locked) return nullptr;
  if constexpr (std::is_base_of_v<SceneObject, T>) {
    if (locked->IsDestroyed()) return nullptr;
  }
  return locked.get();
}

template <class T>
bool Handle<T>::IsDestroyed() const {
  bool empty = !target_.owner_before(std::weak_ptr<T>{}) && !std::weak_ptr<T>{}.owner_before(target_);
  return !empty && Get() == nullptr;
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Component* base = raw;
  base->runsEachFrame_ = kRunsEachFrame<T>;
  base->starts_ = kStarts<T>;
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  return nullptr;
}

}  // namespace engine
