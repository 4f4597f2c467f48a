// Die rolls and random picks: every roll of the game comes from the one global generator.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

class DiceUtil {
 public:
  // One roll of an x-sided die, 1..x; 0 without drawing when x < 1.
  static int DX(int x);
  static int D6() { return DX(6); }
  static int D10() { return DX(10); }
  static int D100() { return DX(100); }
  // The total of `dice` rolls of a face-sided die; 0 when either is below 1.
  static int SumDX(int face, int dice);
  // total / diceFaces rounded up with probability (remainder / diceFaces), else down.
  static int RandomRounding(int total, int diceFaces);
  // min(results, x) distinct faces of an x-sided die in the order drawn; empty when either is below 1.
  static std::vector<int> DrawDifferentResultsFromDX(int results, int x);
  // How many of `dice` rolls of a faces-sided die came out at or below `maximum`.
  static int DieRollTest(int faces, int dice, int maximum);
  // The chance that two six-sided dice total `value`.
  static double Probability2D6(int value);
  // The die-face picture shown beside a roll: the built-in picture "Sprites/Dice/Dice<value>".
  static std::shared_ptr<engine::Sprite> SpriteD6(int value);

  // Up to `items` entries drawn without repetition, in the order drawn; `collection` is unchanged.
  template <class T>
  static std::vector<T> RandomItemsFromCollection(int items, const std::vector<T>& collection) {
    std::vector<T> rest = collection;
    std::vector<T> result;
    int draws = std::min(items, int(rest.size()));
    for (int n = 0; n < draws && !rest.empty(); ++n) {
      int i = DX(int(rest.size()));
      result.push_back(rest[i - 1]);
      rest.erase(rest.begin() + (i - 1));
    }
    return result;
  }

  // One entry drawn at random; the kind's default (null, 0) for an empty collection, without drawing.
  template <class T>
  static T RandomItemFromCollection(const std::vector<T>& collection) {
    if (collection.empty()) return T{};
    return collection[DX(int(collection.size())) - 1];
  }
};
