// Counts every allocation of the benchmark program, for benchmarks whose goal is none per call.
// It replaces the global operator new, so a program includes it from one source file only.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchmark_support {

inline std::atomic<long> allocations{0};

}  // namespace benchmark_support

// Out of line, so that the compiler does not pair the inlined free with the new of each call site.
__attribute__((noinline)) void* operator new(std::size_t size) {
  benchmark_support::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
