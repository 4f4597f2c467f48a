// Move replays: recording, merging and pruning the moves of a movement phase, and the <LFR> element.
#include "forces/LandForceReplay.h"

#include <algorithm>
#include <utility>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "infra/SeparatedText.h"
#include "state/GD.h"
#include "units/Leader.h"

namespace {

// A replay shows the force as its counter does: its combat units in display order.
LandUnitGroupPtr CombatClones(const LandUnitGroupPtr& landUnits) {
  // Cloned first and filtered second, so the removal works on the clones and the group passed in
  // keeps its non-combat units. A null group gives an empty one.
  auto clones = landUnits ? landUnits->All()->Clone() : std::make_shared<LandUnitGroup>();
  clones->Remove([](const LandUnitPtr& unit) { return !unit->IsCombat(); });
  return clones;
}

}  // namespace

// LandForceReplay.

LandForceReplay::LandForceReplay(const LandUnitGroupPtr& landUnits, int startHex)
    : startHex(startHex), endHex(startHex), units(CombatClones(landUnits)) {}

// A null path is replaced by a fresh empty list, so hexPath points to a list after construction.
LandForceReplay::LandForceReplay(const LandUnitGroupPtr& landUnits, int startHex, int endHex,
                                 std::shared_ptr<std::vector<int>> path)
    : startHex(startHex),
      endHex(endHex),
      hexPath(path ? std::move(path) : std::make_shared<std::vector<int>>()),
      units(CombatClones(landUnits)) {}

void LandForceReplay::PruinUnits() {
  if (!units) units = std::make_shared<LandUnitGroup>();
  units->Remove([](const LandUnitPtr& unit) { return !unit->IsCombat(); });
}

void LandForceReplay::SetLandUnits(const LandUnitGroupPtr& landUnits) { units = CombatClones(landUnits); }

void LandForceReplay::AddLandUnits(const LandUnitGroupPtr& landUnits) {
  if (!units) units = std::make_shared<LandUnitGroup>();
  units->Add(CombatClones(landUnits));
}

void LandForceReplay::CheckHexPath() {
  if (!hexPath) hexPath = std::make_shared<std::vector<int>>();
  auto& path = *hexPath;
  // Searching backwards finds the last visit to the end hex, and base() points just past it, so
  // the erase drops what follows. With endHex 7, {5, 7, 9, 7, 8} becomes {5, 7, 9, 7}. When endHex
  // is absent, base() is begin() and the whole path goes. The cut is made in place, so a force
  // sharing the list sees it too.
  auto end = std::find(path.rbegin(), path.rend(), endHex);
  path.erase(end.base(), path.end());
  // The straight step goes into a new list, not the shared one; from here on, emptying the force's
  // path no longer reaches this replay.
  if (path.size() < 2) hexPath = std::make_shared<std::vector<int>>(std::vector<int>{startHex, endHex});
}

std::shared_ptr<LandForce> LandForceReplay::BuildLandForce() const {
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(units);
  force->SetHexNumber(startHex);
  return force;
}

std::string LandForceReplay::ToXML() const {
  std::string text;
  AppendXML(text);
  return text;
}

void LandForceReplay::AppendXML(std::string& text) const {
  text += "<LFR sh=\"";
  text += std::to_string(startHex);
  text += "\"  eh=\"";
  text += std::to_string(endHex);
  text += "\" ";
  // Without a path the rmhp attribute is left out altogether, not written empty.
  if (hexPath && !hexPath->empty()) {
    text += "rmhp=\"";
    for (std::size_t i = 0; i < hexPath->size(); ++i) {
      if (i > 0) text += Constants::Separator2;
      text += std::to_string((*hexPath)[i]);
    }
    text += "\" ";
  }
  text += ">\n";
  if (units) units->AppendXML(text);
  text += "</LFR>\n";
}

namespace land_force_replay {

// The start is compared with the force's present hex, not with the replay's endHex. The result
// shares the replay objects with the force.
std::vector<std::shared_ptr<LandForceReplay>> UsefulReplays(const LandForce& force) {
  std::vector<std::shared_ptr<LandForceReplay>> useful;
  for (const auto& replay : force.replays)
    if (replay && replay->startHex != force.hexNumber()) useful.push_back(replay);
  return useful;
}

void ClearReplays(LandForce& force) { force.replays.clear(); }

void GlobalClearReplays() {
  for (const auto& force : GD::GetForces(false)) ClearReplays(*force);
}

void AddReplay(LandForce& force, const std::shared_ptr<LandForceReplay>& replay) {
  if (replay) force.replays.push_back(replay);
}

// The list must not be the force's own replays: AddReplay appends to that vector, which would
// invalidate this loop.
void AddReplays(LandForce& force, const std::vector<std::shared_ptr<LandForceReplay>>& list) {
  for (const auto& replay : list) AddReplay(force, replay);
}

void InitReplay(LandForce& force) {
  force.replays.clear();
  force.replays.push_back(std::make_shared<LandForceReplay>(force.LandUnits, force.hexNumber()));
}

// Units come from the force, hexes and path from the mover. The path list stays shared with the
// mover, so clearing the mover's path in place empties this one.
void InitReplay(LandForce& force, const LandForce& mover) {
  force.replays.clear();
  force.replays.push_back(std::make_shared<LandForceReplay>(force.LandUnits, mover.hexBeforePlayerMove,
                                                            mover.hexNumber(), mover.replayMoveHexPath));
}

// With no replay or several, nothing changes. The start hex stays as it was recorded.
void UpdateReplayAfterMovement(LandForce& force) {
  if (force.replays.size() != 1 || !force.replays.front()) return;
  force.replays.front()->endHex = force.hexNumber();
  force.replays.front()->hexPath = force.replayMoveHexPath;
}

// Groups keep the order in which their hex pairs first appear: 10-12, 10-14, 10-12 gives two
// replays, the first holding the units of both 10-12 entries.
void MergeReplays(LandForce& force) {
  struct Merged {
    int startHex;
    int endHex;
    LandUnitGroupPtr units = std::make_shared<LandUnitGroup>();
    std::shared_ptr<std::vector<int>> path;
  };
  std::vector<Merged> groups;
  for (const auto& replay : force.replays) {
    if (!replay) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Merged& merged) {
      return merged.startHex == replay->startHex && merged.endHex == replay->endHex;
    });
    if (group == groups.end()) {
      groups.push_back({replay->startHex, replay->endHex, std::make_shared<LandUnitGroup>(), replay->hexPath});
      // push_back may have moved the vector's storage, so the iterator is taken anew.
      group = std::prev(groups.end());
    }
    group->units->Add(replay->units);
    // The latest non-empty path wins; an empty one does not displace a path already found.
    if (replay->hexPath && !replay->hexPath->empty()) {
      group->path = replay->hexPath;
    }
  }
  force.replays.clear();
  for (const auto& group : groups)
    force.replays.push_back(std::make_shared<LandForceReplay>(group.units, group.startHex, group.endHex, group.path));
}

void PruinReplays(LandForce& force) {
  // Walking from the back, an erase shifts only entries already checked. The signed index lets an
  // empty list start at -1 and skip the loop.
  for (int i = int(force.replays.size()) - 1; i >= 0; --i) {
    const auto& replay = force.replays[i];
    if (!replay || replay->startHex == replay->endHex || !replay->units || replay->units->Count() == 0)
      force.replays.erase(force.replays.begin() + i);
  }
}

void ResetReplayMoveHexPath(LandForce& force) { force.replayMoveHexPath->clear(); }

void ResetAllReplayMoveHexPaths() {
  for (const auto& force : GD::GetForces(false)) ResetReplayMoveHexPath(*force);
}

void SetReplayMoveHexPath(LandForce& force, std::shared_ptr<std::vector<int>> path) {
  // A null path is stored as an empty list because ResetReplayMoveHexPath dereferences the
  // pointer. Replays holding the former list keep it.
  force.replayMoveHexPath = path ? std::move(path) : std::make_shared<std::vector<int>>();
}

int CompareLandUnitDesc(const LandUnitPtr& a, const LandUnitPtr& b) {
  bool aCavalry = a->IsCavalry();
  bool bCavalry = b->IsCavalry();
  bool aInfantry = a->IsInfantry();
  bool bInfantry = b->IsInfantry();
  if (aCavalry && bInfantry) return -1;
  if (aInfantry && bCavalry) return 1;
  return 0;
}

std::vector<LandUnitPtr> SortedLandUnits(const LandForce& force) {
  // The comparer ties a leader with both cavalry and infantry, so it is no strict weak order and
  // cannot drive a sort by itself; ranking cavalry first and infantry last honours every answer
  // it does give.
  auto rank = [](const LandUnitPtr& unit) {
    if (unit->IsCavalry()) return 0;
    if (unit->IsInfantry()) return 2;
    return 1;
  };
  // Sorting is done on a local list, and being stable it keeps the order within a rank: infantry
  // A, leader L, cavalry C, infantry B becomes C, L, A, B.
  std::vector<LandUnitPtr> sorted = force.GetLandUnits();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const LandUnitPtr& a, const LandUnitPtr& b) { return rank(a) < rank(b); });
  return sorted;
}

// Fresh clones replace the units while hexes and path stay. With several replays nothing is
// updated.
void UpdateReplayLandUnits(LandForce& force) {
  if (force.replays.size() == 1 && force.replays.front()) force.replays.front()->SetLandUnits(force.LandUnits);
}

}  // namespace land_force_replay
