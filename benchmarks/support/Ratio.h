// Times a rule's answer against a flat reference answering the same question on the same fixture.
#pragma once

#include <chrono>

namespace benchmark_support {

// The time of `rounds` calls of real over the time of as many calls of reference, after one
// warm-up call of each; 0 when the reference took no measurable time.
template <class Real, class Reference>
double TimeRatio(Real&& real, Reference&& reference, int rounds) {
  auto time = [rounds](auto& work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  real();
  reference();
  double realTime = time(real);
  double referenceTime = time(reference);
  return referenceTime > 0 ? realTime / referenceTime : 0;
}

}  // namespace benchmark_support
