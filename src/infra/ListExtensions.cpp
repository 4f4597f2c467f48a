// The non-generic list helpers and the draw of the shuffle generator.
#include "infra/ListExtensions.h"

#include <random>

#include "infra/RandomSource.h"

// Starts from the smallest int and takes strictly greater values, so {3, 7, 7} gives 1.
int ListExtensions::IndexOfMax(const std::vector<int>& list) {
  int best = -1;
  int bestValue = kSmallestInt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] > bestValue) {
      bestValue = list[i];
      best = int(i);
    }
  }
  return best;
}

int ListExtensions::RngRange(int low, int highExclusive) {
  // An empty range draws nothing; the distribution includes both ends, hence highExclusive - 1
  // below.
  if (highExclusive <= low) return low;
  std::uniform_int_distribution<int> distribution(low, highExclusive - 1);
  return distribution(RandomSource::ShuffleGenerator());
}
