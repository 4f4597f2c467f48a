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

  int startHex = -1;
  int endHex = -1;
  std::shared_ptr<std::vector<int>> hexPath = std::make_shared<std::vector<int>>();
  LandUnitGroupPtr units = std::make_shared<LandUnitGroup>();
};
