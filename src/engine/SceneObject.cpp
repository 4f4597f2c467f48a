// The engine's retained object tree.
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {

std::uint64_t treeVersion = 0;

void TreeChanged() { ++treeVersion; }

}  // namespace

std::uint64_t TreeVersion() { return treeVersion; }

void SceneObject::Changed() {
  TreeChanged();
  changedAt_ = treeVersion;
  for (SceneObject* o = this; o; o = o->parent_) o->changedBelowAt_ = treeVersion;
}

std::uint64_t SceneObject::LastChangeReaching() const {
  std::uint64_t last = changedBelowAt_;
  for (const SceneObject* o = parent_; o; o = o->parent_) last = std::max(last, o->changedAt_);
  return last;
}

void ChangeStamp::Take(const SceneObject& object) {
  object_ = &object;
  treeAt_ = treeVersion;
  reachingAt_ = object.LastChangeReaching();
}

bool ChangeStamp::Holds(const SceneObject& object) const {
  if (object_ != &object) return false;
  if (treeAt_ == treeVersion) return true;
  if (object.LastChangeReaching() != reachingAt_) return false;
  treeAt_ = treeVersion;
  return true;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_)
    object_->Changed();
  else
    TreeChanged();
  if (object_) object_->RefreshLive();
}

bool Component::IsLive() const { return live_; }

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  TreeChanged();
  // Objects released without Destroy (the end of a test, the end of the process) still let
  // their components unsubscribe.
  if (!destroyed_) {
    for (auto& component : components_) {
      if (component->live_) {
        component->live_ = false;
        component->OnDisable();
      }
      component->OnDestroy();
    }
  }
}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(std::move(name));
  TreeChanged();
  if (parent && !parent->destroyed_) {
    object->parent_ = parent;
    parent->children_.push_back(object);
  } else {
    Engine::Instance().AddRoot(object);
  }
  // Counted again once linked: the first count comes before the parent is set.
  object->Changed();
  return object;
}

bool SceneObject::ActiveInHierarchy() const {
  // Every writer of an active flag, a parent or the destroyed mark counts a change after writing, so
  // an answer given at the current count still holds. Siblings share their parent's answer.
  if (activeAskedAt_ == treeVersion) return activeInHierarchy_;
  const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->ActiveInHierarchy());
  activeInHierarchy_ = active;
  activeAskedAt_ = treeVersion;
  return active;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Changed();
  RefreshLive();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (!child->destroyed_ && child->name_ == name) return child.get();
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_ || parent == this || destroyed_) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  Changed();
  auto self = shared_from_this();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
  } else {
    Engine::Instance().RemoveRoot(this);
  }
  // What the walk has to meet below moves with the object, from the old ancestors to the new.
  const int work = FrameWork();
  if (parent_) parent_->AddFrameWorkBelow(-work);
  parent_ = parent;
  if (parent) parent->AddFrameWorkBelow(work);
  // The count above came before the move: an answer kept since (the root list's callbacks, a
  // container looked for) would hold the old parent.
  Changed();
  if (parent && holdsRenderers_) parent->MarkHoldsRenderers();
  if (parent)
    parent->children_.push_back(self);
  else
    Engine::Instance().AddRoot(self);
  RefreshLive();
}

int SceneObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return int(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_ || destroyed_) return;
  auto& siblings = parent_->children_;
  // An object asked to stay where it is changes nothing: the next frame's walk of the tree and the
  // counters' kept faces, which both hang on the tree's version, stay valid.
  auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  if (found != siblings.end()) {
    const std::size_t from = std::size_t(found - siblings.begin());
    const std::size_t to = index < 0 ? 0 : std::min(std::size_t(index), siblings.size() - 1);
    if (from == to) return;
  }
  Changed();
  auto self = shared_from_this();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
  std::size_t at = index < 0 ? 0 : std::min(std::size_t(index), siblings.size());
  siblings.insert(siblings.begin() + std::ptrdiff_t(at), self);
}

void SceneObject::MarkHoldsRenderers() {
  // An object marked has its ancestors marked: the walk stops at the first one.
  for (SceneObject* o = this; o && !o->holdsRenderers_; o = o->parent_) o->holdsRenderers_ = true;
}

void SceneObject::AddFrameWork(int delta) {
  ownFrameWork_ += delta;
  if (parent_) parent_->AddFrameWorkBelow(delta);
}

void SceneObject::AddFrameWorkBelow(int delta) {
  for (SceneObject* o = this; o; o = o->parent_) o->frameWorkBelow_ += delta;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  Changed();
  if (raw->runsEachFrame_ || raw->starts_) AddFrameWork(1);
  if (raw->AsRenderer()) MarkHoldsRenderers();
  components_.push_back(std::move(component));
  raw->Awake();
  if (!destroyed_ && raw->enabled_ && ActiveInHierarchy()) {
    raw->live_ = true;
    raw->OnEnable();
  }
}

void SceneObject::RefreshLive() {
  // Callbacks may add components, or hide the object they sit on (a button that hides itself
  // when enabled): walk by index and ask again for each component.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    bool live = ActiveInHierarchy() && component->enabled_;
    if (live == component->live_) continue;
    Changed();
    component->live_ = live;
    if (live)
      component->OnEnable();
    else
      component->OnDisable();
  }
  auto children = children_;
  for (auto& child : children) child->RefreshLive();
}

void SceneObject::Destroy(bool atEndOfFrame) {
  if (destroyed_) return;
  if (atEndOfFrame) {
    if (!pendingDestroy_) {
      pendingDestroy_ = true;
      Engine::Instance().QueueDestroy(this);
    }
    return;
  }
  DestroyNow();
}

void SceneObject::DestroyNow() {
  if (destroyed_) return;
  Changed();
  auto self = shared_from_this();
  auto children = children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->DestroyNow();
  for (auto& component : components_) {
    if (component->live_) {
      component->live_ = false;
      component->OnDisable();
    }
    component->OnDestroy();
  }
  destroyed_ = true;
  Changed();
  components_.clear();
  children_.clear();
  // The children took theirs off as they went; what is left is the object's own, and any made since.
  if (parent_) parent_->AddFrameWorkBelow(-FrameWork());
  ownFrameWork_ = 0;
  frameWorkBelow_ = 0;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_ = nullptr;
  } else {
    Engine::Instance().RemoveRoot(this);
  }
  TreeChanged();
}

}  // namespace engine
