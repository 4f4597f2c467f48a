// The map's tween chains: replayed moves with the camera following, the zooms, and the replay controls.
#include "view/AnimationManager.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "forces/LandForce.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "view/counters/MapPiece.h"

namespace {

// Plays map animations as engine tweens and strings them together through completion callbacks.
// Force moves come back as callbacks that stay idle until invoked, each holding the link that
// follows it, whereas the camera glide and the scalings start their tween at once. Tween attaches
// them to one shared owner and lists their ids in the state below; an id leaves the list just
// before its completion runs, and CompleteAll walks that list to finish what is running. Counters,
// forces and scaled targets are held by handle or weak pointer, since they may vanish while a
// chain waits.
struct AnimationState {
  engine::Handle<engine::SceneObject> owner;
  std::vector<int> running;
  bool speedSet = false;
  AnimationSpeed speed = AnimationSpeed::Normal;
};

AnimationState& State() {
  static AnimationState state;
  return state;
}

// The tweens belong to one object of their own, so that a counter destroyed mid-step only ends
// its own part of a chain: the step's setter finds it gone, and the completion runs on.
engine::Handle<engine::SceneObject> Owner() {
  AnimationState& state = State();
  if (!state.owner.Get()) {
    state.owner = engine::SceneObject::Create("Map animations")->GetHandle();
  }
  return state.owner;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float p) { return a + (b - a) * p; }

engine::Handle<engine::SceneObject> HandleOf(MapPieceForce* mp) {
  return mp && mp->Object() ? mp->Object()->GetHandle() : engine::Handle<engine::SceneObject>{};
}

MapPieceForce* CounterOf(const engine::Handle<engine::SceneObject>& handle) {
  engine::SceneObject* object = handle.Get();
  return object ? object->GetComponent<MapPieceForce>() : nullptr;
}

}  // namespace

AnimationSpeed AnimationManager::GetAnimationSpeed() {
  return State().speedSet ? State().speed : AnimationSpeed::Normal;
}

void AnimationManager::SetAnimationSpeedForTests(AnimationSpeed speed) {
  State().speedSet = true;
  State().speed = speed;
}

// The factor multiplies a duration, so a larger one is slower: 2.5 becomes 5 at Slow, 1.25 at Fast
// and 0 at None. A value outside the enum counts as Normal.
float AnimationManager::SpeedFactor(AnimationSpeed speed) {
  switch (speed) {
    case AnimationSpeed::None:
      return 0;
    case AnimationSpeed::Slow:
      return 2;
    case AnimationSpeed::Fast:
      return 0.5f;
    case AnimationSpeed::Normal:
      break;
  }
  return 1;
}

float AnimationManager::ModifiedDuration(float duration) { return SpeedFactor(GetAnimationSpeed()) * duration; }

int AnimationManager::Tween(float duration, std::function<void(float)> step, Callback onComplete) {
  // The completion needs an id that is known only once the engine's call has returned, so both
  // share an int that is filled in afterwards.
  auto id = std::make_shared<int>(0);
  *id = engine::Engine::Instance().Tween(Owner(), duration, std::move(step), [id, onComplete] {
    std::erase(State().running, *id);
    if (onComplete) onComplete();
  });
  State().running.push_back(*id);
  return *id;
}

std::size_t AnimationManager::RunningCount() {
  auto& running = State().running;
  // Drops the ids of tweens the engine no longer runs, for instance one that ended without its
  // completion, before counting.
  std::erase_if(running, [](int id) { return !engine::Engine::Instance().IsTweening(id); });
  return running.size();
}

void AnimationManager::ResetForTests() {
  AnimationState& state = State();
  // Destroyed before the state is cleared, as the handle is lost with it. The speed falls back to
  // Normal as well, and the next Tween creates a new owner.
  if (engine::SceneObject* object = state.owner.Get()) object->Destroy();
  state = AnimationState{};
}

// method is handed to the tween and also returned, so a caller that invokes the result runs it a
// second time. Without a camera the tween still runs, and method comes after the same duration.
AnimationManager::Callback AnimationManager::AnimateCameraPosition(Vector3 targetPos, float duration, Callback method) {
  MapCamera* camera = CM::main();
  // The glide starts from the ground point the camera is centred on, not from the camera itself,
  // so that a tilted camera does not jump at its first step.
  Vector3 start = targetPos;
  if (camera) {
    Vector3 at = camera->position();
    // Height is taken from the target, so the glide stays level. With the camera at z 10 and an
    // offset of 5 it starts at z 15.
    start = {at.x, targetPos.y, at.z + camera->OffsetZDueToCameraAngle()};
  }
  Tween(
      duration,
      [start, targetPos](float p) {
        if (MapCamera* live = CM::main()) live->CenterOn(Lerp(start, targetPos, p));
      },
      method);
  return method;
}

AnimationManager::Callback AnimationManager::PlayAnimateForceMoveOnMap(MapPieceForce* mp, int startHex,
                                                                       int destinationHex, int offset,
                                                                       Callback method) {
  if (!mp || !mp->Get()) return method;
  auto counter = HandleOf(mp);
  return [counter, startHex, destinationHex, offset, method] {
    MapPieceForce* piece = CounterOf(counter);
    auto force = piece ? piece->Get() : nullptr;
    auto map = GD::map();
    // The counter or the map may have gone since the chain was built; method then runs at once, so
    // the later links still play.
    if (!piece || !force || !map) {
      if (method) method();
      return;
    }
    // The grid's point frame runs opposite to the map's axes, so own hex minus a hex is where that
    // hex lies from the counter's stack.
    Vector2 f = map->CenterPointFromHex(force->hexNumber());
    Vector2 s = map->CenterPointFromHex(startHex);
    Vector2 d = map->CenterPointFromHex(destinationHex);
    float shift = STEP_INTERVAL * float(offset);
    // Offsets are relative to the force's own hex. With its centre at x 100, the start hex at 90,
    // the destination at 95 and place 1 (shift 2), x runs from 12 to 7; a step into the own hex
    // ends at the bare shift.
    piece->SetPositionOffset(f.x - s.x + shift, 0, f.y - s.y + shift);
    engine::Vec3 from = piece->GetLocalPositionOffset();
    Vector3 start{from.x, from.y, from.z};
    Vector3 target{f.x - d.x + shift, 0, f.y - d.y + shift};
    Tween(
        ModifiedDuration(SHORT_DURATION),
        [counter, start, target](float p) {
          Vector3 at = Lerp(start, target, p);
          if (MapPieceForce* live = CounterOf(counter)) live->SetPositionOffset(at.x, at.y, at.z);
        },
        method);
  };
}

AnimationManager::Callback AnimationManager::AnimateForceMove(MapPieceForce* mpForce,
                                                              const std::vector<int>& replayMoveHexPath, int offset,
                                                              Callback method) {
  if (!mpForce || !mpForce->Get() || replayMoveHexPath.size() < 2) return method;
  auto force = mpForce->Get();
  // Copied, so that the emphasis can be taken off by number even if the force is gone by then.
  const int number = force->number;
  Callback next = [number, method] {
    ForceDisplayManager::SetEmphasize(number, false);
    if (method) method();
  };
  // Wraps from the last step to the first: for {5, 6, 7}, 6 to 7 is built around the closing link,
  // then 5 to 6 around that. k stops at 1, so the unsigned counter never passes below 0.
  for (std::size_t k = replayMoveHexPath.size() - 1; k >= 1; --k)
    next = PlayAnimateForceMoveOnMap(mpForce, replayMoveHexPath[k - 1], replayMoveHexPath[k], offset, next);
  auto map = GD::map();
  auto cell = map ? map->HexWithNumber(force->hexNumber()) : nullptr;
  if (!cell) return next;
  std::weak_ptr<LandForce> weak = force;
  std::weak_ptr<HexCell> weakCell = cell;
  return [weak, weakCell, number, next] {
    auto cellNow = weakCell.lock();
    auto view = cellNow ? cellNow->GetOrCreateView() : nullptr;
    // next runs even if the force has expired, otherwise the rest of the chain would never play.
    Callback arrived = [weak, number, next] {
      if (auto moving = weak.lock()) {
        ForceDisplayManager::SetOnTop(moving);
        ForceDisplayManager::SetEmphasize(number, true);
        SceneViews::PlayAudioClip(moving->MovementSoundClipName(), -1);
      }
      next();
    };
    if (!view) return arrived();
    AnimateCameraPosition(view->position(), ModifiedDuration(SHORT_DURATION), arrived);
  };
}

AnimationManager::Callback AnimationManager::AnimateForcesMove(const CounterPaths& mpHexPath,
                                                               const std::shared_ptr<LandForce>& forceAfter,
                                                               Callback method) {
  Callback chain = [method] {
    if (method) method();
  };
  if (!forceAfter || mpHexPath.empty()) return chain;
  // For three counters i takes 2, 1, 0, so counter 0 ends up outermost and moves first. A missing
  // counter hands the chain back unchanged and is skipped.
  for (std::size_t i = mpHexPath.size(); i-- > 0;)
    chain = AnimateForceMove(mpHexPath[i].first, mpHexPath[i].second, int(i), chain);
  return chain;
}

// Starts from the scale at the time of the call. With no target nothing is started and method is
// not called.
void AnimationManager::ScaleTween(const std::shared_ptr<Scaled>& target, Vector3 to, float duration, Callback method) {
  if (!target) return;
  Vector3 from = target->localScale;
  std::weak_ptr<Scaled> scaled = target;
  Tween(
      duration,
      [scaled, from, to](float p) {
        if (auto live = scaled.lock()) live->localScale = Lerp(from, to, p);
      },
      method);
}

void AnimationManager::AnimationZoom(const std::shared_ptr<Scaled>& img, Callback method, float zoom, float duration) {
  if (!img) return;
  Vector3 s = img->localScale;
  ScaleTween(img, {s.x * zoom, s.y * zoom, 1}, duration, std::move(method));
}

// Divides the current scale, so the former size returns only once the zoom has ended: with zoom 2,
// a picture at 2 goes to 1, but one caught halfway at 1.5 goes to 0.75. zoom must not be 0.
void AnimationManager::AnimationUnzoom(const std::shared_ptr<Scaled>& img, Callback method, float zoom,
                                       float duration) {
  if (!img) return;
  Vector3 s = img->localScale;
  ScaleTween(img, {s.x / zoom, s.y / zoom, 1}, duration, std::move(method));
}

void AnimationManager::AnimationZoom(const std::shared_ptr<Scaled>& img, Callback method) {
  AnimationZoom(img, std::move(method), DEFAULT_ZOOM, ModifiedDuration(DEFAULT_DURATION));
}

void AnimationManager::AnimationUnzoom(const std::shared_ptr<Scaled>& img, Callback method) {
  AnimationUnzoom(img, std::move(method), DEFAULT_ZOOM, ModifiedDuration(DEFAULT_DURATION));
}

void AnimationManager::AnimationZoom(const std::shared_ptr<Scaled>& img) {
  AnimationZoom(img, [] {});
}

void AnimationManager::AnimationUnzoom(const std::shared_ptr<Scaled>& img) {
  AnimationUnzoom(img, [] {});
}

// The place of method in the argument list picks this overload; it scales x and z and sets y to 1,
// where the picture version sets z to 1.
void AnimationManager::AnimationZoom(const std::shared_ptr<Scaled>& transform, float zoom, float duration,
                                     Callback method) {
  if (!transform) return;
  Vector3 s = transform->localScale;
  ScaleTween(transform, {s.x * zoom, 1, s.z * zoom}, duration, std::move(method));
}

void AnimationManager::AnimationUnzoom(const std::shared_ptr<Scaled>& transform, float zoom, float duration,
                                       Callback method) {
  if (!transform) return;
  Vector3 s = transform->localScale;
  ScaleTween(transform, {s.x / zoom, 1, s.z / zoom}, duration, std::move(method));
}

// An exception from the sound or from a completion is logged and ends the loop; tweens not yet
// reached are not completed by this call.
void AnimationManager::CompleteAll(const char* failure) {
  try {
    SceneViews::PlayAudioClip("SND_UI_Click1", -1);
    // Only the tweens running now: a completion may start the next link of its chain, which then plays.
    std::vector<int> now = State().running;
    // Runs over the copy, because a completion erases its id from the running list and may append
    // another, which would invalidate iterators into it.
    for (int id : now) engine::Engine::Instance().StopTween(id, true);
  } catch (const std::exception& e) {
    LogUtil::LogMessage(failure);
    LogUtil::LogException(e);
  }
}

void AnimationManager::StopReplay() { CompleteAll("Exception stop Replays"); }

void AnimationManager::ReloadReplay() { CompleteAll("Exception reload Replays"); }

bool AnimationManager::ShouldReplayAnimation() {
  auto scenario = GD::scenario();
  return !ScenarioCore::IsTutorial(hooks::Core(scenario));
}
