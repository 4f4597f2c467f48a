// Reused working space of a search that runs often: one kept instance of the scratch, lent to a
// search at a time, and a fresh one for a search begun while another runs (a rule asked by the
// outer search may search again). The scratch holds a `bool busy`.
#pragma once

#include <memory>

template <class Scratch>
class ScratchLease {
 public:
  ScratchLease() {
    static Scratch shared;
    if (!shared.busy) {
      shared.busy = true;
      held_ = &shared;
    } else {
      own_ = std::make_unique<Scratch>();
      held_ = own_.get();
    }
  }
  ~ScratchLease() {
    if (!own_) held_->busy = false;
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  Scratch& get() { return *held_; }

 private:
  Scratch* held_ = nullptr;
  std::unique_ptr<Scratch> own_;
};
