// The rules of the reinforcement notification window: the player places each choice of the step in
// turn, and what was placed is logged as one entry when the placement ends.
#pragma once

#include <memory>
#include <vector>

class LandUnitGroup;
class NavalUnitGroup;
class Reinforcement;
class ReinforcementSegment;

// The window shows what arrived on its own and walks the choices; the counters it places are those
// the HUD's placement bar reports as picked.
class ReinforcementNotification {
 public:
  using ReinforcementList = std::vector<std::shared_ptr<Reinforcement>>;

  ReinforcementNotification(std::shared_ptr<ReinforcementSegment> segment, ReinforcementList automatic,
                            ReinforcementList choices);

  // The choice being placed; null once every choice was placed or passed.
  std::shared_ptr<Reinforcement> Current() const;
  // The hexes the current choice may go to this month.
  std::vector<int> Hexes() const;
  // -1: refused (a hex the choice does not offer, or nothing valid picked); 0: the choice is placed
  // and the next one comes; above 0: the units of the choice still to place.
  int PlaceAt(int hex);
  // Leaves the current choice as it is and moves to the next.
  void Next();
  // One log entry of everything placed since the last end; once no choice is left, the step's
  // reinforcements count as placed.
  void EndPlacement();

  const ReinforcementList& automatic() const { return automatic_; }
  const ReinforcementList& choices() const { return choices_; }

 private:
  std::weak_ptr<ReinforcementSegment> segment_;
  ReinforcementList automatic_;
  ReinforcementList choices_;
  std::size_t current_ = 0;
  std::vector<std::shared_ptr<LandUnitGroup>> logReinforcements_;
  std::vector<std::shared_ptr<NavalUnitGroup>> logNavalReinforcements_;
};
