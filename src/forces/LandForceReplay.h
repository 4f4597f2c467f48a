// A move replay: where a force's combat units began the movement phase, where they ended it and the path they took.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forces/Force.h"
#include "units/LandUnitGroup.h"

class LandForce;

// A replay holds clones of combat units only, so later losses of the live units leave it alone;
// its hex path, on the other hand, is the very list of the force's last move, so that emptying
// the force's path empties the replay's too.
class LandForceReplay : public Force {
 public:
  LandForceReplay() = default;
  // Starts and ends on startHex, with an empty path and clones of the combat units of the group.
  LandForceReplay(const LandUnitGroupPtr& landUnits, int startHex);
  // The path list object is kept, not copied.
  LandForceReplay(const LandUnitGroupPtr& landUnits, int startHex, int endHex, std::shared_ptr<std::vector<int>> path);

  // Drops every unit that is not a combat unit.
  void PruinUnits();
  const LandUnitGroupPtr& LandUnits() const { return units; }
  // Clones of the group's combat units replace the units.
  void SetLandUnits(const LandUnitGroupPtr& landUnits);
  // Clones of the group's combat units are appended.
  void AddLandUnits(const LandUnitGroupPtr& landUnits);

  // Makes the path fit for the animation: cut back to end on the end hex, and a straight step
  // from start to end when fewer than two hexes are left.
  void CheckHexPath();
  // A force not in play on the start hex, holding the replay's own unit objects, for drawing.
  std::shared_ptr<LandForce> BuildLandForce() const;
  // The <LFR> element.
  std::string ToXML() const;
  void AppendXML(std::string& text) const;

  int startHex = -1;
  int endHex = -1;
  std::shared_ptr<std::vector<int>> hexPath = std::make_shared<std::vector<int>>();
  LandUnitGroupPtr units = std::make_shared<LandUnitGroup>();
};

// The replays a land force records over a movement phase.
namespace land_force_replay {

// The replays whose start hex is not the force's hex, which alone are offered for replay.
std::vector<std::shared_ptr<LandForceReplay>> UsefulReplays(const LandForce& force);
void ClearReplays(LandForce& force);
// Every force in play.
void GlobalClearReplays();
void AddReplay(LandForce& force, const std::shared_ptr<LandForceReplay>& replay);
void AddReplays(LandForce& force, const std::vector<std::shared_ptr<LandForceReplay>>& list);
// One replay of the force's combat units, starting and ending on its hex.
void InitReplay(LandForce& force);
// One replay of the force's combat units taking over the mover's move of this phase.
void InitReplay(LandForce& force, const LandForce& mover);
// A force holding exactly one replay: it now ends on the force's hex, along its last move's path.
void UpdateReplayAfterMovement(LandForce& force);
// One replay per pair of start and end hexes.
void MergeReplays(LandForce& force);
// Drops the replays that did not move or hold no units.
void PruinReplays(LandForce& force);
// Empties the path list in place, so the replay sharing it loses its path too.
void ResetReplayMoveHexPath(LandForce& force);
// Every force in play.
void ResetAllReplayMoveHexPaths();
void SetReplayMoveHexPath(LandForce& force, std::shared_ptr<std::vector<int>> path);
// A force with a single replay gives it its units.
void UpdateReplayLandUnits(LandForce& force);
// Cavalry before infantry; the order among the rest is not kept.
std::vector<LandUnitPtr> SortedLandUnits(const LandForce& force);
int CompareLandUnitDesc(const LandUnitPtr& a, const LandUnitPtr& b);

}  // namespace land_force_replay
