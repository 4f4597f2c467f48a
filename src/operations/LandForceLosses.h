// The land loss search read once and asked many times, for callers that search one unchanged force
// again and again under other rows.
#pragma once

#include <memory>

class LandForce;

// Reads the force's units once: their kinds, colours, morale, display order, loss values and loss
// stacks. Each Mark then answers as LandForce::PreComputeLosses would, with the same marks and the
// same dice, as long as nothing the reading saw has changed: the units of the force, their
// morale, nations, colours and supply, the force's hex and leaders. Only what the loss channel
// holds (its rows, battle and forces), the loss asked for and the units' marks may change between
// two calls. Keep it no longer than one such stretch: nothing tells it when the rest changes.
class LandForceLossSearch {
 public:
  explicit LandForceLossSearch(LandForce& force);
  ~LandForceLossSearch();
  LandForceLossSearch(const LandForceLossSearch&) = delete;
  LandForceLossSearch& operator=(const LandForceLossSearch&) = delete;

  // LandForce::PreComputeLosses over what was read.
  bool Mark(int lossTotake, bool combat);

 private:
  struct Prepared;
  LandForce& _Force;
  std::unique_ptr<Prepared> _Prepared;
};
