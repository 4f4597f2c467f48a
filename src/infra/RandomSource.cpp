// The process-wide random generators and their test-only controls.
#include "infra/RandomSource.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace {

std::uint64_t SystemSeed() {
  std::random_device device;
  return (std::uint64_t(device()) << 32) ^ device();
}

struct Generators {
  std::mt19937_64 global{SystemSeed()};
  std::mt19937_64 shuffle{SystemSeed()};
  std::deque<int> script;
};

Generators& State() {
  static Generators generators;
  return generators;
}

}  // namespace

int RandomSource::Range(int low, int highExclusive) {
  Generators& g = State();
  if (!g.script.empty()) {
    int value = g.script.front();
    g.script.pop_front();
    if (value < low || value >= highExclusive)
      throw std::logic_error("scripted draw " + std::to_string(value) + " outside [" + std::to_string(low) + ", " +
                             std::to_string(highExclusive) + ")");
    return value;
  }
  if (highExclusive <= low) return low;
  std::uniform_int_distribution<int> distribution(low, highExclusive - 1);
  return distribution(g.global);
}

float RandomSource::RangeInclusive(float low, float high) {
  if (!(high > low)) return low;
  std::uniform_real_distribution<double> distribution(0.0, 1.0);
  double t = distribution(State().global);
  float value = float(low + (high - low) * t);
  return value > high ? high : value;
}

std::mt19937_64& RandomSource::ShuffleGenerator() { return State().shuffle; }

void RandomSource::ForTests::Seed(std::uint64_t seed) {
  State().global.seed(seed);
  State().shuffle.seed(seed ^ 0x9E3779B97F4A7C15ULL);
}

void RandomSource::ForTests::ScriptNextDraws(std::vector<int> values) {
  for (int v : values) State().script.push_back(v);
}

std::size_t RandomSource::ForTests::ScriptedDrawsLeft() { return State().script.size(); }

void RandomSource::ForTests::Reset() {
  State().script.clear();
  State().global.seed(SystemSeed());
  State().shuffle.seed(SystemSeed());
}
