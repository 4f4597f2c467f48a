// The two rows that replay the opponent's land moves of the turn on the map.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "hud/commands/ContextMenuLandRows.h"

class MapPieceForce;

// While a replay runs, the replayed forces' real counters are hidden and a temporary counter per
// recorded move slides from its start hex along its path. A stop or restart cuts the running chain:
// its links are bound to the replay they were built for, and address counters by handle.
class ContextMenuReplayRow : public ContextMenuLandRow {
 public:
  using Counters = std::vector<std::pair<engine::Handle<engine::SceneObject>, std::vector<int>>>;

  void OnClick() override;
  void OnStartSelector();
  void OnStopSelector();
  // The restart: fresh counters, animated again.
  void OnGlobalUndoSelector();
  void OnDestroy() override;

  // The forces replayed now, each with its temporary counters, in the order they were added.
  const std::vector<std::pair<std::shared_ptr<LandForce>, Counters>>& Replayed() const { return replayed_; }
  // The live temporary counters of the running replay.
  std::vector<MapPieceForce*> TemporaryCounters() const;
  // A force is replayed when it has a useful replay and belongs to the opponent or to no side.
  static bool IsReplayable(const LandForce& force);

 protected:
  bool ChangesTheGame() const override { return false; }
  bool ReplayAllowedNow() const;
  // The forces the tap replays.
  virtual std::vector<std::shared_ptr<LandForce>> ForcesToReplay() const = 0;
  // The clear step shows the real counters again (the all-forces row does).
  virtual bool ShowsRealCountersOnClear() const = 0;

 private:
  void Build();
  void Clear();
  void Animate();
  std::function<void()> Guarded(std::function<void()> next) const;

  std::vector<std::pair<std::shared_ptr<LandForce>, Counters>> replayed_;
  // The forces drawn on the temporary counters, kept while their counters live.
  std::vector<std::shared_ptr<LandForce>> drawn_;
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

class ContextMenuActionReplayLandMove : public ContextMenuReplayRow {
 public:
  std::shared_ptr<LandForce> forceAfter;

 protected:
  bool Offered(LandForce& force) const override;
  void Prepare(LandForce& force, bool offered) override;
  std::vector<std::shared_ptr<LandForce>> ForcesToReplay() const override;
  bool ShowsRealCountersOnClear() const override { return false; }
};

class ContextMenuActionReplayAllLandMoves : public ContextMenuReplayRow {
 public:
  std::vector<std::shared_ptr<LandForce>> forcesAfter;

 protected:
  bool Offered(LandForce& force) const override;
  void Prepare(LandForce& force, bool offered) override;
  std::vector<std::shared_ptr<LandForce>> ForcesToReplay() const override { return forcesAfter; }
  bool ShowsRealCountersOnClear() const override { return true; }

 private:
  static std::vector<std::shared_ptr<LandForce>> ReplayableForces();
};
