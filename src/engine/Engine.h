// The frame loop: per-frame Update of live components, delayed calls, end-of-frame destruction, drawing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// What a back end (a real window, or none) does around each frame.
class Backend {
 public:
  virtual ~Backend() = default;
  // Handles pending input; false once the window was closed or quitting was asked for.
  virtual bool PumpEvents() = 0;
  // Seconds since some fixed start; the headless back end advances it by a fixed step per frame.
  virtual double Now() = 0;
  virtual void Draw() = 0;
};

class Engine {
 public:
  static Engine& Instance();
  // Destroys every object and forgets every delayed call and back end (tests).
  static void ResetForTests();

  void SetBackend(std::unique_ptr<Backend> backend);
  Backend* GetBackend() const { return backend_.get(); }

  // One frame: the input of the frame, Update of every live component in tree order, then their
  // LateUpdate, then the due delayed calls, then
  // the destructions asked for during the frame, then drawing. False when the back end quits.
  bool Step();
  // Frames until the back end quits or Quit is called.
  void Run();
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  double Time() const { return time_; }
  double DeltaTime() const { return deltaTime_; }
  long FrameCount() const { return frameCount_; }

  // Runs `call` once, at the first frame at least `delaySeconds` after now (0: the next frame).
  // Returns an id for CancelDelayedCall.
  int DelayedCall(float delaySeconds, std::function<void()> call);
  void CancelDelayedCall(int id);
  std::size_t PendingDelayedCalls() const { return delayed_.size(); }

  // Root objects, in creation order.
  const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
  SceneObject* FindRoot(const std::string& name) const;

  // Called by the drawing code of a back end, between clearing and presenting the frame.
  int AddDrawCallback(std::function<void()> draw);
  void RemoveDrawCallback(int id);
  void RunDrawCallbacks();

 private:
  friend class SceneObject;
  Engine();
  void AddRoot(std::shared_ptr<SceneObject> object);
  void RemoveRoot(SceneObject* object);
  void QueueDestroy(SceneObject* object);
  void UpdateTree(const std::shared_ptr<SceneObject>& object);
  void LateUpdateTree(const std::shared_ptr<SceneObject>& object);

  struct Delayed {
    int id;
    double dueTime;
    long notBeforeFrame;
    std::function<void()> call;
  };

  std::unique_ptr<Backend> backend_;
  std::vector<std::shared_ptr<SceneObject>> roots_;
  std::vector<std::weak_ptr<SceneObject>> pendingDestroy_;
  std::vector<Delayed> delayed_;
  std::vector<std::pair<int, std::function<void()>>> drawCallbacks_;
  int nextId_ = 1;
  double time_ = 0;
  double startTime_ = -1;
  double deltaTime_ = 0;
  long frameCount_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
