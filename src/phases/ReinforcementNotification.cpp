// The notification window's rules: the pages of the choices, placing at chosen hexes, the removal
// clicks, the undo of the whole placement and the log of what was placed.
#include "phases/ReinforcementNotification.h"

#include <algorithm>

#include "eventlog/ReinforcementLogEvent.h"
#include "map/HexGrid.h"
#include "phases/RemovalQuota.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

// Walks a person through the choices of the reinforcement step. GoToChoices opens the first page
// not done, then PlaceAt or SelectForRemoval acts on it, marks it and moves on, and EndPlacement
// logs what was placed. The segment is held weakly, so a window that outlives it simply stops
// updating its flag. The choices are cloned at construction because placing works on the
// originals, and GlobalUndo needs an untouched set.
ReinforcementNotification::ReinforcementNotification(std::shared_ptr<ReinforcementSegment> segment,
                                                     ReinforcementList automatic, ReinforcementList choices)
    : segment_(segment),
      automatic_(std::move(automatic)),
      choices_(std::move(choices)),
      savedChoiceReinforcements_(Reinforcement::CloneList(choices_)) {}

void ReinforcementNotification::GoToChoices() {
  // The undo calls go back to the first snapshot, so recording again on a reopened window would
  // move the undo point into the middle of the placement.
  if (!begun_) {
    begun_ = true;
    GD::EmptyForceSnapshots();
    GD::RecordForceSnapshot();
    GD::EmptyNavalForceSnapshots();
    GD::RecordNavalForceSnapshot();
    GD::EmptyLandForcePoolSnapshots();
    GD::RecordLandForcePoolSnapshot();
    GD::EmptyLogsSnapshots();
    GD::RecordLogsSnapshot();
  }
  if (choices_.empty()) {
    choicesIndex_ = -1;
    if (auto segment = segment_.lock()) segment->allReinforcementPlaced = true;
    return;
  }
  choicesIndex_ = FirstPageNotDone(0);
}

// Searches one full circle starting with the given page itself. With three pages, from 1, and only
// page 0 open, it tries 1 and 2 and answers 0.
int ReinforcementNotification::FirstPageNotDone(int from) const {
  int n = int(choices_.size());
  for (int i = 0; i < n; ++i) {
    int page = (from + i) % n;
    if (!PageDone(page)) return page;
  }
  return -1;
}

std::shared_ptr<Reinforcement> ReinforcementNotification::Current() const {
  return choicesIndex_ >= 0 && std::size_t(choicesIndex_) < choices_.size() ? choices_[std::size_t(choicesIndex_)]
                                                                            : nullptr;
}

bool ReinforcementNotification::IsRemovalPage() const {
  auto choice = Current();
  return choice && (choice->type == ReinforcementType::Removal || choice->type == ReinforcementType::ForeignWar);
}

bool ReinforcementNotification::PageDone(int page) const {
  // A page without an entry counts as not done, so clearing the map reopens them all.
  auto found = reinforcementPlaced_.find(page);
  return found != reinforcementPlaced_.end() && found->second;
}

bool ReinforcementNotification::AllChoicePagesDone() const {
  // With no choices the loop does not run and the step counts as done.
  for (int page = 0; page < int(choices_.size()); ++page)
    if (!PageDone(page)) return false;
  return true;
}

void ReinforcementNotification::UpdateAllReinforcementPlaced(bool state) {
  if (choicesIndex_ >= 0) reinforcementPlaced_[choicesIndex_] = state;
  if (auto segment = segment_.lock()) segment->allReinforcementPlaced = AllChoicePagesDone();
}

void ReinforcementNotification::GoToNextChoicePage() {
  if (choicesIndex_ < 0) return;
  int n = int(choices_.size());
  // The walk ends on the current page itself: a page not done stays open when it is the last one.
  for (int step = 1; step <= n; ++step) {
    int page = (choicesIndex_ + step) % n;
    if (!PageDone(page)) {
      choicesIndex_ = page;
      return;
    }
  }
  choicesIndex_ = -1;
}

void ReinforcementNotification::GoToPreviousChoicePage() {
  if (choicesIndex_ > 0) choicesIndex_ = 0;
}

std::vector<int> ReinforcementNotification::Hexes() const {
  auto choice = Current();
  auto sequence = GD::GameSequence();
  if (!choice || !choice->locations || !sequence) return {};
  return choice->locations->Hexes(choice->side, YearMonth(sequence->year, sequence->month));
}

int ReinforcementNotification::PlaceAt(int hex) {
  auto choice = Current();
  if (!choice || IsRemovalPage()) return -1;
  auto offered = Hexes();
  // The hex is checked against the current offer again, so a click elsewhere changes nothing.
  if (std::find(offered.begin(), offered.end(), hex) == offered.end()) return -1;
  int result = choice->PlaceOnMapAt(hex, logReinforcements_, logNavalReinforcements_);
  // A partial placement, say 2 units left, keeps the page open and current for the next click.
  if (result == 0) {
    UpdateAllReinforcementPlaced(true);
    GoToNextChoicePage();
  }
  return result;
}

std::optional<bool> ReinforcementNotification::SelectForRemoval(const std::shared_ptr<LandUnitGroup>& land,
                                                                const std::shared_ptr<NavalUnitGroup>& naval) {
  auto choice = Current();
  if (!choice || !IsRemovalPage()) return std::nullopt;
  // Empty means that neither click concerned this removal, which differs from a quota that is met
  // (false).
  std::optional<bool> notFulfilled;
  if (land) notFulfilled = RemovalQuota::SelectLand(*choice, land);
  if (naval)
    if (auto navalShort = RemovalQuota::SelectNaval(*choice, naval))
      notFulfilled = *navalShort || (notFulfilled && *notFulfilled);
  if (!notFulfilled) return std::nullopt;
  AfterQuotaCheck(*notFulfilled);
  return notFulfilled;
}

void ReinforcementNotification::AfterQuotaCheck(bool notFulfilled) {
  // A take-back may undo a page already met: it is open again until the quota is.
  UpdateAllReinforcementPlaced(!notFulfilled);
  if (!notFulfilled) GoToNextChoicePage();
}

void ReinforcementNotification::EndPlacement() {
  auto segment = segment_.lock();
  auto log = std::make_shared<ReinforcementLogEvent>();
  log->rollingSide = segment ? segment->side : SideType::None;
  // The active side takes precedence; the segment's side stands only when there is no sequence.
  if (auto sequence = GD::GameSequence()) log->rollingSide = sequence->ActiveSide();
  log->dieRoll = ProductionSegment::DieRoll();
  log->side = SideType::Both;
  // Clones, so that later moves and losses of the placed units do not alter the entry.
  for (const auto& group : logReinforcements_) log->units->Add(group->Clone());
  for (const auto& group : logNavalReinforcements_) log->navalUnits->Add(group->Clone());
  GD::AddLogEvent(log);
  // Emptied so that a second call logs only what was placed after this one.
  logReinforcements_.clear();
  logNavalReinforcements_.clear();
  if (segment && AllChoicePagesDone()) segment->allReinforcementPlaced = true;
}

void ReinforcementNotification::GlobalUndo() {
  GD::RestoreForcesFromFirstSnapshot();
  GD::RestoreNavalForcesFromFirstSnapshot();
  GD::RestoreLandForcePoolFromFirstSnapshot();
  GD::RestoreLogsFromFirstSnapshot();
  // Cloned once more, because the new round changes these objects and a second undo needs the
  // saved set intact.
  choices_ = Reinforcement::CloneList(savedChoiceReinforcements_);
  reinforcementPlaced_.clear();
  logReinforcements_.clear();
  logNavalReinforcements_.clear();
  if (auto grid = GD::map()) grid->ResetReplacementsPerHex();
  if (auto segment = segment_.lock()) segment->allReinforcementPlaced = choices_.empty();
  // The placement still counts as begun, so GoToChoices records no new snapshots after an undo.
  choicesIndex_ = choices_.empty() ? -1 : 0;
}
