// A set of hex numbers kept in the order added: a nation's home region or a named province.
#pragma once

#include <vector>

#include "infra/NSRange.h"

class Territory {
 public:
  Territory() = default;

  // A copy of the hexes, in the order added.
  std::vector<int> Hexes() const { return hexes; }
  void Reset() { hexes.clear(); }
  bool ContainsHex(int hex) const;

  // Each hex is kept once, at the place where it was first added.
  void Add(int hexNumber);
  void Add(const std::vector<int>& hexNumbers);
  // The run's hexes, first to last; a run shorter than one hex adds nothing.
  void Add(const NSRange& range);

  void Remove(int hexNumber);
  void Remove(const std::vector<int>& hexNumbers);
  void Remove(const NSRange& range);

 private:
  std::vector<int> hexes;
};
