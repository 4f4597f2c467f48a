// Chains of tweens on the map: the camera gliding to a hex, counters sliding hex by hex along their
// paths one after the other, pictures and objects swelling and shrinking, and the replay controls.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/Vector.h"

class LandForce;
class MapPieceForce;

// How fast the map's animations play, as the user chose.
enum class AnimationSpeed { None = 0, Slow = 1, Normal = 2, Fast = 3 };
PELLMOOR_ENUM_NAMES(AnimationSpeed, None, Slow, Normal, Fast);

// A local scale, as the zoom operations read and write it.
struct Scaled {
  Vector3 localScale{1, 1, 1};
};

// Every operation takes or returns a completion callback without arguments: a chain is built back
// to front and started by invoking its first callback.
class AnimationManager {
 public:
  using Callback = std::function<void()>;
  // Each counter with its hex path (first the start hex), in the order they are to move.
  using CounterPaths = std::vector<std::pair<MapPieceForce*, std::vector<int>>>;

  static constexpr float DEFAULT_ZOOM = 2.0f;
  static constexpr float DEFAULT_DURATION = 2.5f;
  static constexpr float SHORT_DURATION = 1.0f;
  static constexpr float LONGER_DURATION = 4.0f;
  // Counters replayed together are shifted by this much per place on both horizontal axes.
  static constexpr float STEP_INTERVAL = 2.0f;

  // The moves of the counters one after the other, the one at place i shifted by 2 × i, then method.
  static Callback AnimateForcesMove(const CounterPaths& mpHexPath, const std::shared_ptr<LandForce>& forceAfter,
                                    Callback method);
  // One counter along its path; method itself for a missing counter or a path of fewer than two hexes.
  static Callback AnimateForceMove(MapPieceForce* mpForce, const std::vector<int>& replayMoveHexPath, int offset,
                                   Callback method);
  // One hex step of one counter.
  static Callback PlayAnimateForceMoveOnMap(MapPieceForce* mp, int startHex, int destinationHex, int offset,
                                            Callback method);
  // Glides the map camera to centre on the point; returns method, which runs at the end.
  static Callback AnimateCameraPosition(Vector3 targetPos, float duration, Callback method);
  static float ModifiedDuration(float duration);
  static float SpeedFactor(AnimationSpeed speed);

  // The user's animation speed: the settings answer Normal; tests may choose another.
  static AnimationSpeed GetAnimationSpeed();
  static void SetAnimationSpeedForTests(AnimationSpeed speed);

  // Picture (x, y) and object (x, z) scaling.
  static void AnimationZoom(const std::shared_ptr<Scaled>& img, Callback method, float zoom, float duration);
  static void AnimationUnzoom(const std::shared_ptr<Scaled>& img, Callback method, float zoom, float duration);
  static void AnimationZoom(const std::shared_ptr<Scaled>& img, Callback method);
  static void AnimationUnzoom(const std::shared_ptr<Scaled>& img, Callback method);
  static void AnimationZoom(const std::shared_ptr<Scaled>& img);
  static void AnimationUnzoom(const std::shared_ptr<Scaled>& img);
  static void AnimationZoom(const std::shared_ptr<Scaled>& transform, float zoom, float duration, Callback method);
  static void AnimationUnzoom(const std::shared_ptr<Scaled>& transform, float zoom, float duration, Callback method);
  static Vector3 GetImageScale(const Scaled& img) { return img.localScale; }
  static void SetImageScale(Scaled& img, Vector3 scale) { img.localScale = scale; }
  static Vector3 GetScale(const Scaled& transform) { return transform.localScale; }
  static void SetScale(Scaled& transform, Vector3 scale) { transform.localScale = scale; }

  // Complete every running map animation at once, completions included (which may start the next
  // link of a chain).
  static void StopReplay();
  static void ReloadReplay();
  // False in a tutorial scenario.
  static bool ShouldReplayAnimation();
  static void RecordReplayBaseline() {}
  static void ReplayAnimations(Callback) {}
  static void AfterReplayAnimations() {}

  // The map animations running now.
  static std::size_t RunningCount();
  // Forgets the object the tweens belong to (a new game, a test).
  static void ResetForTests();

 private:
  static void CompleteAll(const char* failure);
  static int Tween(float duration, std::function<void(float)> step, Callback onComplete);
  static void ScaleTween(const std::shared_ptr<Scaled>& target, Vector3 to, float duration, Callback method);
};
