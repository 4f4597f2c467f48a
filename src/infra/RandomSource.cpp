// The process-wide random generators and their test-only controls.
#include "infra/RandomSource.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace {

// Supplies the random numbers of the whole process from three separate 64-bit Mersenne Twisters,
// created and seeded together when State is first called. Integer draws go through Draw, which
// serves a queued test value before touching the generator; real draws and shuffles know no
// script. Because each purpose has its own stream, drawing from one leaves the positions of the
// others unchanged.
std::uint64_t SystemSeed() {
  std::random_device device;
  return (std::uint64_t(device()) << 32) ^ device();
}

struct Generators {
  std::mt19937_64 global{SystemSeed()};
  std::mt19937_64 shuffle{SystemSeed()};
  std::mt19937_64 cosmetic{SystemSeed()};
  std::deque<int> script;
  std::deque<int> cosmeticScript;
};

Generators& State() {
  static Generators generators;
  return generators;
}

}  // namespace

namespace {

// A scripted value is removed before it is checked, so one that throws is used up as well. For
// Range(1, 7) a scripted 6 is returned, while a scripted 7 throws.
int Draw(std::mt19937_64& generator, std::deque<int>& script, int low, int highExclusive) {
  if (!script.empty()) {
    int value = script.front();
    script.pop_front();
    if (value < low || value >= highExclusive)
      throw std::logic_error("scripted draw " + std::to_string(value) + " outside [" + std::to_string(low) + ", " +
                             std::to_string(highExclusive) + ")");
    return value;
  }
  // Returns without advancing the generator, and keeps the distribution from getting an upper
  // bound below its lower one.
  if (highExclusive <= low) return low;
  std::uniform_int_distribution<int> distribution(low, highExclusive - 1);
  return distribution(generator);
}

}  // namespace

int RandomSource::Range(int low, int highExclusive) {
  Generators& g = State();
  return Draw(g.global, g.script, low, highExclusive);
}

int RandomSource::CosmeticRange(int low, int highExclusive) {
  Generators& g = State();
  return Draw(g.cosmetic, g.cosmeticScript, low, highExclusive);
}

float RandomSource::RangeInclusive(float low, float high) {
  // Written as a negation so that a NaN bound also ends here.
  if (!(high > low)) return low;
  std::uniform_real_distribution<double> distribution(0.0, 1.0);
  double t = distribution(State().global);
  float value = float(low + (high - low) * t);
  // Rounding to float can land just above the upper bound.
  return value > high ? high : value;
}

std::mt19937_64& RandomSource::ShuffleGenerator() { return State().shuffle; }

void RandomSource::ForTests::Seed(std::uint64_t seed) {
  State().global.seed(seed);
  // Different masks give the streams different starting points from one seed.
  State().shuffle.seed(seed ^ 0x9E3779B97F4A7C15ULL);
  State().cosmetic.seed(seed ^ 0xC2B2AE3D27D4EB4FULL);
}

void RandomSource::ForTests::ScriptNextDraws(std::vector<int> values) {
  for (int v : values) State().script.push_back(v);
}

std::size_t RandomSource::ForTests::ScriptedDrawsLeft() { return State().script.size(); }

std::uint64_t RandomSource::ForTests::Fingerprint() {
  // Draws from copies, so the real generators stay where they are.
  std::mt19937_64 global = State().global;
  std::mt19937_64 shuffle = State().shuffle;
  return global() ^ (shuffle() * 0x9E3779B97F4A7C15ULL);
}

void RandomSource::ForTests::ScriptNextCosmeticDraws(std::vector<int> values) {
  for (int v : values) State().cosmeticScript.push_back(v);
}

std::size_t RandomSource::ForTests::ScriptedCosmeticDrawsLeft() { return State().cosmeticScript.size(); }

void RandomSource::ForTests::Reset() {
  State().script.clear();
  State().cosmeticScript.clear();
  State().global.seed(SystemSeed());
  State().shuffle.seed(SystemSeed());
  State().cosmetic.seed(SystemSeed());
}
