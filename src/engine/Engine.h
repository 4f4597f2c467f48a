// The frame loop: per-frame Update of live components, delayed calls, end-of-frame destruction, drawing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

// What a back end (a real window, or none) does around each frame.
class Backend {
 public:
  virtual ~Backend() = default;
  // Handles pending input; false once the window was closed or quitting was asked for.
  virtual bool PumpEvents() = 0;
  // Seconds since some fixed start; the headless back end advances it by a fixed step per frame.
  virtual double Now() = 0;
  virtual void Draw() = 0;
  // Sleeps until input arrives or `seconds` pass, whichever is first; true when input arrived. A
  // back end without a window never sleeps: its frames are stepped by whoever drives it.
  virtual bool WaitForInput(double seconds) {
    (void)seconds;
    return false;
  }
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
  // One frame as Run makes them: a heartbeat frame (one that nothing woke the loop for) draws only
  // when something in it needs the picture redrawn.
  bool Step(bool heartbeat);
  // Frames until the back end quits or Quit is called. Between frames that nothing asked for, the
  // loop sleeps until input, the next delayed call or a slow heartbeat for what polls in Update. A
  // heartbeat frame draws only when something in it asked for frames, animated, ran a delayed call,
  // destroyed an object or heard the network: a still window is not drawn again.
  void Run();
  // Keeps frames coming for `seconds` of game time from now: whatever animates outside a tween
  // or a delayed call asks here for the frames it needs (0: the next frame).
  void RequestFrames(double seconds = 0);
  // How long the loop may sleep after this frame before the next; 0 when a frame is wanted at once.
  double IdleWait() const;
  // The longest sleep between frames, so that what polls in Update (the next piece of music) is late by at
  // most this; what changes the picture in such a frame asks for frames, or it is not drawn.
  static constexpr double kIdleHeartbeat = 1.5;
  // Frames the back end drew, of all the frames stepped.
  long DrawnFrames() const { return drawnFrames_; }
  // The objects whose components the last frame's two walks of the tree ran (Update, then
  // LateUpdate): those with such work on them or below them, not the whole tree.
  long WalkedObjects() const { return walkedObjects_; }
  // A window over the whole screen hides the map: while covered, a frame draws none of the scene's own
  // items, only the interface over them. With `prepare`, the back end still makes the hidden items'
  // pictures that are slow to make (labels), a slice of them a frame, so that the first frame in view
  // finds them made.
  void CoverWorld(bool covered, bool prepare = false) {
    worldCovered_ = covered;
    prepareCoveredWorld_ = covered && prepare;
  }
  bool WorldCovered() const { return worldCovered_; }
  bool PrepareCoveredWorld() const { return prepareCoveredWorld_; }
  // The covering window lifts in the next frame: this frame draws the hidden map whole under it, in
  // one batch as that frame will, when the map is being prepared. Asked for during the frame.
  void AnnounceUncover() { uncoverAnnouncedAt_ = frameCount_; }
  bool UncoverAnnounced() const { return worldCovered_ && uncoverAnnouncedAt_ == frameCount_; }
  // The processor time this thread has spent in the frame being made, in seconds: what a frame's
  // optional work (preparing a covered map) may take is what its own work left of its budget.
  double FrameWorkSeconds() const;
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
  // A delayed call of an object's operation by name: dropped unrun once the object is destroyed.
  int DelayedCall(const Handle<SceneObject>& owner, std::string name, float delaySeconds, std::function<void()> call);
  // Cancels the object's pending calls of that name; every one of the object's when name is empty.
  void CancelDelayedCalls(const SceneObject* owner, const std::string& name = "");
  bool IsDelayedCallPending(const SceneObject* owner, const std::string& name) const;

  // A tween of an object over game time: step hears the progress from 0 to 1 once per frame, at
  // the end of the frame's updates, and onComplete runs after the step at 1. It stops, unrun,
  // once its object is destroyed. Returns an id for StopTween.
  int Tween(const Handle<SceneObject>& owner, float durationSeconds, std::function<void(float)> step,
            std::function<void()> onComplete = nullptr);
  // Stops the tween; with complete, first jumps to its end (step at 1, then onComplete).
  void StopTween(int id, bool complete = false);
  bool IsTweening(int id) const;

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
  void UpdateTree(SceneObject& object);
  void LateUpdateTree(SceneObject& object);

  struct Delayed {
    int id;
    double dueTime;
    long notBeforeFrame;
    std::function<void()> call;
    // For a call of an object's operation: its object, its name.
    bool owned = false;
    Handle<SceneObject> owner;
    const SceneObject* ownerKey = nullptr;
    std::string name;
  };
  struct Tweening {
    int id;
    Handle<SceneObject> owner;
    double start;
    double duration;
    std::function<void(float)> step;
    std::function<void()> onComplete;
  };
  void AdvanceTweens();

  std::unique_ptr<Backend> backend_;
  std::vector<std::shared_ptr<SceneObject>> roots_;
  std::vector<std::weak_ptr<SceneObject>> pendingDestroy_;
  std::vector<Delayed> delayed_;
  std::vector<Tweening> tweens_;
  std::vector<std::pair<int, std::function<void()>>> drawCallbacks_;
  int nextId_ = 1;
  double time_ = 0;
  double startTime_ = -1;
  double frameStartWork_ = 0;
  double deltaTime_ = 0;
  long frameCount_ = 0;
  long drawnFrames_ = 0;
  long walkedObjects_ = 0;
  bool quitRequested_ = false;
  bool worldCovered_ = false;
  bool prepareCoveredWorld_ = false;
  long uncoverAnnouncedAt_ = -1;
  bool inFrame_ = false;
  // Frames are wanted until this game time; a request between frames wants the coming one.
  double framesWantedUntil_ = -1;
  long frameWantedAt_ = -1;
};

}  // namespace engine
