// The rules of the reinforcement notification window: the player places each choice of the step in
// turn, page by page, and what was placed is logged as one entry when the placement ends.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

class LandUnitGroup;
class NavalUnitGroup;
class Reinforcement;
class ReinforcementSegment;

// The window shows what arrived on its own and walks the choices, one page each; the counters it
// places are those the HUD's placement bar reports as picked. The undo point and the copy of the
// choices are taken once, when the placement first begins: a window closed and opened again in the
// middle of the placement resumes where it stood and never places a choice twice.
class ReinforcementNotification {
 public:
  using ReinforcementList = std::vector<std::shared_ptr<Reinforcement>>;

  ReinforcementNotification(std::shared_ptr<ReinforcementSegment> segment, ReinforcementList automatic,
                            ReinforcementList choices);

  // The placement begins or resumes: the first time, the undo points of the forces, the pool and the
  // log are recorded; the page is the first one not done (-1 when none is left).
  void GoToChoices();
  bool placementBegun() const { return begun_; }

  // The choice being placed; null once every choice was placed or passed.
  std::shared_ptr<Reinforcement> Current() const;
  // The page being placed, 0-based; -1 once every page is done.
  int ChoicesIndex() const { return choicesIndex_; }
  // The current page takes units off the map rather than placing them.
  bool IsRemovalPage() const;
  bool AllChoicePagesDone() const;
  bool PageDone(int page) const;
  // Records the current page as done or not; the step's flag follows every page.
  void UpdateAllReinforcementPlaced(bool state);
  // To the next page not done after this one, else the first not done, else -1.
  void GoToNextChoicePage();
  // From any later page back to the first.
  void GoToPreviousChoicePage();
  // Leaves the current choice as it is and moves to the next.
  void Next() { GoToNextChoicePage(); }

  // The hexes the current choice may go to this month.
  std::vector<int> Hexes() const;
  // -1: refused (no placement page, a hex the choice does not offer, or nothing valid picked); 0:
  // the choice is placed and the next page comes; above 0: the units of the choice still to place.
  int PlaceAt(int hex);
  // A click on a stack on a removal page; the page is done once the quota is met. Answers whether
  // the quota is still short, or nothing when the click concerns no removal.
  std::optional<bool> SelectForRemoval(const std::shared_ptr<LandUnitGroup>& land,
                                       const std::shared_ptr<NavalUnitGroup>& naval);
  // One log entry of the units placed since the last entry, even when there were none; once every
  // page is done, the step's reinforcements count as placed.
  void EndPlacement();
  // Forces, pool, log and choices go back to where the placement began, and it starts over.
  void GlobalUndo();

  const ReinforcementList& automatic() const { return automatic_; }
  const ReinforcementList& choices() const { return choices_; }

 private:
  void AfterQuotaCheck(bool notFulfilled);
  int FirstPageNotDone(int from) const;

  std::weak_ptr<ReinforcementSegment> segment_;
  ReinforcementList automatic_;
  ReinforcementList choices_;
  ReinforcementList savedChoiceReinforcements_;
  int choicesIndex_ = 0;
  std::map<int, bool> reinforcementPlaced_;
  bool begun_ = false;
  std::vector<std::shared_ptr<LandUnitGroup>> logReinforcements_;
  std::vector<std::shared_ptr<NavalUnitGroup>> logNavalReinforcements_;
};
