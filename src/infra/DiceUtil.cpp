// Die rolls of the game, drawn from the process-wide generator.
#include "infra/DiceUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "infra/AssetManager.h"
#include "infra/LogUtil.h"
#include "infra/PathData.h"
#include "infra/RandomSource.h"

// Turns draws from RandomSource into die rolls, with DX as the only function here that draws.
// Sums, rounding, distinct draws and threshold counts are built on repeated or single calls of it,
// while the probability and the picture lookup use no randomness. The upper bound passed to Range
// is exclusive, hence x + 1.
int DiceUtil::DX(int x) {
  if (x < 1) return 0;
  return RandomSource::Range(1, x + 1);
}

int DiceUtil::SumDX(int face, int dice) {
  if (face < 1 || dice < 1) return 0;
  int sum = 0;
  for (int i = 0; i < dice; ++i) sum += DX(face);
  return sum;
}

int DiceUtil::RandomRounding(int total, int diceFaces) {
  if (diceFaces < 1) {
    LogUtil::LogMessage("DiceUtil.RandomRounding: no die of " + std::to_string(diceFaces) + " faces, answering 0");
    return 0;
  }
  // Floor division, so that a negative total is rounded toward minus infinity like a real division.
  int q = total / diceFaces;
  // Integer division truncates toward zero: -7 / 6 gives -1, lowered here to -2, which leaves r =
  // 5 below.
  if (total % diceFaces != 0 && total < 0) --q;
  int r = total - diceFaces * q;
  // With r = 5 of 6, rolls 1 to 5 round up and 6 rounds down. An exact total has r = 0, which no
  // roll can reach, so it stays unchanged although a die is still rolled.
  return DX(diceFaces) <= r ? q + 1 : q;
}

std::vector<int> DiceUtil::DrawDifferentResultsFromDX(int results, int x) {
  std::vector<int> drawn;
  if (results < 1 || x < 1) return drawn;
  // The loop rejects repeated faces, so without this cap it would never end when results exceeds
  // x.
  int places = std::min(results, x);
  while (int(drawn.size()) < places) {
    int roll = DX(x);
    if (std::find(drawn.begin(), drawn.end(), roll) == drawn.end()) drawn.push_back(roll);
  }
  return drawn;
}

int DiceUtil::DieRollTest(int faces, int dice, int maximum) {
  int count = 0;
  for (int i = 0; i < dice; ++i)
    if (DX(faces) <= maximum) ++count;
  return count;
}

double DiceUtil::Probability2D6(int value) {
  if (value < 2 || value > 12) return 0.0;
  // Of 36 equally likely pairs, 7 has six and each step away from it has one fewer: 4 gives 3 /
  // 36.
  return (6 - std::abs(value - 7)) / 36.0;
}

std::shared_ptr<engine::Sprite> DiceUtil::SpriteD6(int value) {
  return AM::LoadResource<engine::Sprite>(PathData::PathToDice(value));
}
