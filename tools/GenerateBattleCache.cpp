// Writes the battle-outcome table the game ships as assets/resources/AIBattleCache.txt:
//   generate_battle_cache OUTPUT SEED
// The file is replaced whole after each defender-morale pass, so that a stopped run leaves the
// last complete pass and never half a row.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "ai/SimulatedLandBattle.h"
#include "game/GameData.h"
#include "infra/PathUtil.h"
#include "infra/RandomSource.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: generate_battle_cache OUTPUT SEED   (SEED: a whole number from 0 to 2^64-1)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  std::string output = argv[1];
  std::string_view seedText = argv[2];
  std::uint64_t seed = 0;
  auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
  if (output.empty() || seedText.empty() || error != std::errc() || end != seedText.data() + seedText.size())
    return Usage();

  RandomSource::ForTests::Seed(seed);
  // The base scenario: no hook of a scenario of its own changes the outcomes.
  GD::Clear();
  auto game = GD::shared();
  game->scenario = std::make_shared<Scenario>();
  game->gameSequence = std::make_shared<GameSequence>(game->scenario);

  bool written = true;
  SimulatedLandBattle::GenerateCachedBattles(SimulatedLandBattle::CacheRanges{}, [&](const std::string& text) {
    if (!PathUtil::WriteFileAtomically(output, text)) written = false;
  });
  if (!written) {
    std::fprintf(stderr, "generate_battle_cache: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
