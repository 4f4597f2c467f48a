// The frame loop of the engine layer.
#include "engine/Engine.h"

#include <algorithm>
#include <ctime>

#include "engine/HttpTransfers.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"

namespace engine {
namespace {
// Never destroyed at exit: components unsubscribe in OnDestroy, and the channels they reach
// may already be gone during static destruction.
Engine*& InstanceSlot() {
  static Engine* instance = nullptr;
  return instance;
}
}  // namespace

Engine::Engine() = default;

Engine& Engine::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = new Engine();
  return *slot;
}

void Engine::ResetForTests() {
  Input::ResetForTests();
  ScriptedInput::ResetForTests();
  auto& slot = InstanceSlot();
  if (!slot) return;
  auto roots = slot->roots_;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) (*it)->DestroyNow();
  delete slot;
  slot = nullptr;
}

void Engine::SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

bool Engine::Step() { return Step(false); }

namespace {
double ThreadSeconds() {
  timespec at{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
  return double(at.tv_sec) + double(at.tv_nsec) * 1e-9;
}
}  // namespace

double Engine::FrameWorkSeconds() const { return ThreadSeconds() - frameStartWork_; }

bool Engine::Step(bool heartbeat) {
  frameStartWork_ = ThreadSeconds();
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  Input::BeginFrame();
  if (!backend_->PumpEvents()) quitRequested_ = true;
  if (quitRequested_) return false;

  double now = backend_->Now();
  if (startTime_ < 0) startTime_ = now;
  double newTime = now - startTime_;
  deltaTime_ = frameCount_ == 0 ? 0.0 : std::max(0.0, newTime - time_);
  time_ = newTime;

  inFrame_ = true;
  walkedObjects_ = 0;
  auto roots = roots_;
  for (auto& root : roots) UpdateTree(*root);
  roots = roots_;
  for (auto& root : roots) LateUpdateTree(*root);

  bool animated = !tweens_.empty();
  AdvanceTweens();
  bool heardNetwork = HttpTransfers::InFlight() > 0;
  HttpTransfers::Poll();

  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->dueTime <= time_ && it->notBeforeFrame <= frameCount_) {
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& call : due)
    if (call.call && (!call.owned || call.owner)) call.call();

  auto pending = std::move(pendingDestroy_);
  pendingDestroy_.clear();
  for (auto& weak : pending)
    if (auto object = weak.lock()) object->DestroyNow();

  // Asked for during this frame, the frame after it is wanted: the picture is changing.
  bool asked = frameWantedAt_ > frameCount_ || framesWantedUntil_ > time_;
  if (!heartbeat || asked || animated || heardNetwork || !due.empty() || !pending.empty() || !tweens_.empty()) {
    backend_->Draw();
    ++drawnFrames_;
  }
  inFrame_ = false;
  ++frameCount_;
  return !quitRequested_;
}

void Engine::Run() {
  bool heartbeat = false;
  while (Step(heartbeat)) {
    double wait = IdleWait();
    heartbeat = false;
    if (wait <= 0 || !backend_) continue;
    if (backend_->WaitForInput(wait)) {
      RequestFrames();
    } else {
      // Slept the whole wait: the frame is for a delayed call now due, or the heartbeat.
      heartbeat = true;
    }
  }
}

void Engine::RequestFrames(double seconds) {
  framesWantedUntil_ = std::max(framesWantedUntil_, time_ + std::max(0.0, seconds));
  frameWantedAt_ = std::max(frameWantedAt_, inFrame_ ? frameCount_ + 1 : frameCount_);
}

double Engine::IdleWait() const {
  if (frameWantedAt_ >= frameCount_ || framesWantedUntil_ > time_) return 0;
  if (!tweens_.empty() || !pendingDestroy_.empty()) return 0;
  // Answers of the network are handed over in the frame loop: look for them often while any is awaited.
  double wait = HttpTransfers::InFlight() > 0 ? 0.05 : kIdleHeartbeat;
  for (const Delayed& delayed : delayed_) {
    // Due already, it waits only for the next frame.
    if (delayed.dueTime <= time_) return 0;
    wait = std::min(wait, delayed.dueTime - time_);
  }
  return std::max(0.0, wait);
}

namespace {
// The children a walk of the tree goes on to are those an object had once its own components had
// run, held alive for the walk: a component may add, move or destroy objects anywhere. One list for
// the whole walk, each object's children laid above its parent's, spares two allocations per object
// per frame, and a map holds tens of thousands of objects.
std::vector<std::shared_ptr<SceneObject>>& WalkList() {
  static std::vector<std::shared_ptr<SceneObject>> list;
  return list;
}

// An object's children laid on the walk's list, taken off again however the walk below them ends.
class WalkedChildren {
 public:
  explicit WalkedChildren(const std::vector<std::shared_ptr<SceneObject>>& children)
      : list_(WalkList()), first_(list_.size()) {
    list_.insert(list_.end(), children.begin(), children.end());
    end_ = list_.size();
  }
  ~WalkedChildren() { list_.erase(list_.begin() + std::ptrdiff_t(first_), list_.end()); }
  WalkedChildren(const WalkedChildren&) = delete;
  WalkedChildren& operator=(const WalkedChildren&) = delete;

  std::size_t Count() const { return end_ - first_; }
  // By place, not by reference: the walk below a child lays more on the list, which may move it.
  SceneObject& operator[](std::size_t i) const { return *list_[first_ + i]; }

 private:
  std::vector<std::shared_ptr<SceneObject>>& list_;
  std::size_t first_;
  std::size_t end_;
};
}  // namespace

// An object with nothing below it to run (no Update, LateUpdate or Start yet to run, as counted when
// they are met) is passed by: walked, it would only call the empty hooks. Asked as each object is
// reached, so that what a component adds or moves ahead of the walk is met as before.
void Engine::UpdateTree(SceneObject& object) {
  if (object.destroyed_ || !object.activeSelf_ || object.FrameWork() == 0) return;
  ++walkedObjects_;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    if (!component->live_) continue;
    if (!component->started_) {
      component->started_ = true;
      if (component->starts_ && !component->runsEachFrame_) object.AddFrameWork(-1);
      component->Start();
      if (object.destroyed_) return;
      if (!component->live_) continue;
    }
    component->Update();
    if (object.destroyed_) return;
  }
  if (object.children_.empty() || object.frameWorkBelow_ == 0) return;
  WalkedChildren children(object.children_);
  for (std::size_t i = 0; i < children.Count(); ++i) UpdateTree(children[i]);
}

void Engine::LateUpdateTree(SceneObject& object) {
  if (object.destroyed_ || !object.activeSelf_ || object.FrameWork() == 0) return;
  ++walkedObjects_;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    // A component added during this frame's updates waits for its Start in the next frame.
    if (!component->live_ || !component->started_) continue;
    component->LateUpdate();
    if (object.destroyed_) return;
  }
  if (object.children_.empty() || object.frameWorkBelow_ == 0) return;
  WalkedChildren children(object.children_);
  for (std::size_t i = 0; i < children.Count(); ++i) LateUpdateTree(children[i]);
}

int Engine::DelayedCall(float delaySeconds, std::function<void()> call) {
  int id = nextId_++;
  // Asked for during a frame, "the next frame" is the following one; between frames, the coming one.
  long firstFrame = inFrame_ ? frameCount_ + 1 : frameCount_;
  Delayed delayed;
  delayed.id = id;
  delayed.dueTime = time_ + std::max(0.0f, delaySeconds);
  delayed.notBeforeFrame = firstFrame;
  delayed.call = std::move(call);
  delayed_.push_back(std::move(delayed));
  return id;
}

void Engine::CancelDelayedCall(int id) {
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [id](const Delayed& d) { return d.id == id; }),
                 delayed_.end());
}

SceneObject* Engine::FindRoot(const std::string& name) const {
  for (const auto& root : roots_)
    if (!root->IsDestroyed() && root->Name() == name) return root.get();
  return nullptr;
}

int Engine::AddDrawCallback(std::function<void()> draw) {
  int id = nextId_++;
  drawCallbacks_.emplace_back(id, std::move(draw));
  return id;
}

void Engine::RemoveDrawCallback(int id) {
  drawCallbacks_.erase(std::remove_if(drawCallbacks_.begin(), drawCallbacks_.end(),
                                      [id](const auto& entry) { return entry.first == id; }),
                       drawCallbacks_.end());
}

void Engine::RunDrawCallbacks() {
  auto callbacks = drawCallbacks_;
  for (auto& [id, draw] : callbacks)
    if (draw) draw();
}

void Engine::AddRoot(std::shared_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

void Engine::RemoveRoot(SceneObject* object) {
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; }),
               roots_.end());
}

void Engine::QueueDestroy(SceneObject* object) { pendingDestroy_.push_back(object->weak_from_this()); }

int Engine::DelayedCall(const Handle<SceneObject>& owner, std::string name, float delaySeconds,
                        std::function<void()> call) {
  SceneObject* object = owner.Get();
  if (!object) return 0;
  int id = DelayedCall(delaySeconds, std::move(call));
  Delayed& added = delayed_.back();
  added.owned = true;
  added.owner = owner;
  added.ownerKey = object;
  added.name = std::move(name);
  return id;
}

void Engine::CancelDelayedCalls(const SceneObject* owner, const std::string& name) {
  std::erase_if(delayed_, [owner, &name](const Delayed& d) {
    return d.owned && d.ownerKey == owner && (name.empty() || d.name == name);
  });
}

bool Engine::IsDelayedCallPending(const SceneObject* owner, const std::string& name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [owner, &name](const Delayed& d) {
    return d.owned && d.ownerKey == owner && d.name == name && d.owner;
  });
}

int Engine::Tween(const Handle<SceneObject>& owner, float durationSeconds, std::function<void(float)> step,
                  std::function<void()> onComplete) {
  if (!owner) return 0;
  int id = nextId_++;
  tweens_.push_back(
      Tweening{id, owner, time_, std::max(0.0, double(durationSeconds)), std::move(step), std::move(onComplete)});
  return id;
}

void Engine::StopTween(int id, bool complete) {
  auto found = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tweening& t) { return t.id == id; });
  if (found == tweens_.end()) return;
  Tweening stopped = std::move(*found);
  tweens_.erase(found);
  if (!complete || !stopped.owner) return;
  if (stopped.step) stopped.step(1.0f);
  if (stopped.onComplete && stopped.owner) stopped.onComplete();
}

bool Engine::IsTweening(int id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tweening& t) { return t.id == id && t.owner; });
}

void Engine::AdvanceTweens() {
  std::erase_if(tweens_, [](const Tweening& t) { return !t.owner; });
  // A step may start or stop tweens: work on the ids of this frame.
  std::vector<int> ids;
  for (const auto& t : tweens_) ids.push_back(t.id);
  for (int id : ids) {
    auto found = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tweening& t) { return t.id == id; });
    if (found == tweens_.end() || !found->owner) continue;
    double progress = found->duration <= 0 ? 1.0 : std::clamp((time_ - found->start) / found->duration, 0.0, 1.0);
    // Frame times add up in binary fractions: a hair short of the end is the end.
    if (progress > 1.0 - 1e-6) progress = 1.0;
    auto step = found->step;
    Handle<SceneObject> owner = found->owner;
    if (step) step(float(progress));
    if (progress < 1.0) continue;
    found = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tweening& t) { return t.id == id; });
    if (found == tweens_.end()) continue;
    auto onComplete = std::move(found->onComplete);
    tweens_.erase(found);
    if (onComplete && owner) onComplete();
  }
}

}  // namespace engine
