// Times a rule's answer against a flat reference answering the same question on the same fixture.
#pragma once

#include <algorithm>
#include <chrono>

namespace benchmark_support {

// The time per call of real over that of reference, each the best of three runs of at least
// 20 ms after a warm-up call; 0 when the reference took no measurable time.
template <class Real, class Reference>
double TimeRatio(Real&& real, Reference&& reference) {
  auto perCall = [](auto& work) {
    using Clock = std::chrono::steady_clock;
    double best = 0;
    for (int run = 0; run < 3; ++run) {
      long calls = 0;
      auto start = Clock::now();
      double elapsed = 0;
      while (elapsed < 0.02) {
        work();
        ++calls;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      }
      double each = elapsed / double(calls);
      best = run == 0 ? each : std::min(best, each);
    }
    return best;
  };
  real();
  reference();
  double realTime = perCall(real);
  double referenceTime = perCall(reference);
  return referenceTime > 0 ? realTime / referenceTime : 0;
}

}  // namespace benchmark_support
