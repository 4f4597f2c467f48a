// Die rolls and random picks with scripted or seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Folders.h"
#include "engine/Pictures.h"
#include "infra/AssetManager.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/RandomSource.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScriptedRollsLeft;
using test_support::ScriptRolls;

// Pins DiceUtil down in two ways: scripted rolls fix the draws in advance so that results can be
// worked out by hand, while free or seeded draws check ranges and repeatability. The number of
// scripted rolls left over shows how many draws a call made, so an untouched script proves that a
// call without dice, faces or items drew nothing. The picture tests at the end build on the same
// fixture and put a loader and an assets folder of their own in place for the length of a test.
class DiceUtilTest : public test_support::PellmoorTest {};

TEST_F(DiceUtilTest, DieWithoutFacesAnswersZeroAndDrawsNothing) {
  ScriptRolls({1});
  EXPECT_EQ(DiceUtil::DX(0), 0);
  EXPECT_EQ(DiceUtil::DX(-3), 0);
  EXPECT_EQ(ScriptedRollsLeft(), 1u);
  // A die with one face has a sure result but still uses up a roll.
  EXPECT_EQ(DiceUtil::DX(1), 1);
  EXPECT_EQ(ScriptedRollsLeft(), 0u);
}

TEST_F(DiceUtilTest, RollsStayWithinTheFacesAndReachBothEnds) {
  for (int faces : {1, 2, 6, 10, 100}) {
    // The start values lie outside the possible rolls, so the first roll replaces both: for 6
    // faces low starts at 7 and high at 0.
    int low = faces + 1, high = 0;
    // The rolls are not scripted here. Even with 100 faces, the chance that 2000 rolls miss a
    // given end is about two in a billion.
    for (int i = 0; i < 2000; ++i) {
      int roll = DiceUtil::DX(faces);
      ASSERT_GE(roll, 1);
      ASSERT_LE(roll, faces);
      low = std::min(low, roll);
      high = std::max(high, roll);
    }
    EXPECT_EQ(low, 1) << faces;
    EXPECT_EQ(high, faces) << faces;
  }
}

TEST_F(DiceUtilTest, NamedDiceRollTheirFaces) {
  ScriptRolls({6, 10, 100});
  EXPECT_EQ(DiceUtil::D6(), 6);
  EXPECT_EQ(DiceUtil::D10(), 10);
  EXPECT_EQ(DiceUtil::D100(), 100);
  // A scripted value outside the die's faces shows that the die asked for the wrong range.
  ScriptRolls({7});
  EXPECT_ANY_THROW(DiceUtil::D6());
}

TEST_F(DiceUtilTest, SumAddsEveryRollAndIsZeroWithoutDiceOrFaces) {
  // One roll is used per die, 2 + 5 + 6 = 13, which empties the script before the two calls that
  // need no roll.
  ScriptRolls({2, 5, 6});
  EXPECT_EQ(DiceUtil::SumDX(6, 3), 13);
  EXPECT_EQ(DiceUtil::SumDX(6, 0), 0);
  EXPECT_EQ(DiceUtil::SumDX(0, 5), 0);
  EXPECT_EQ(ScriptedRollsLeft(), 0u);
}

TEST_F(DiceUtilTest, RandomRoundingRoundsUpWhenTheRollIsWithinTheRemainder) {
  struct Case {
    int total, faces, roll, expected;
  };
  // The result is the quotient rounded down, plus one when the roll is at most the remainder. C++
  // division cuts towards zero and gives -7 / 3 = -2 with remainder -1, so the negative rows fail
  // if the rounding relies on plain / and %.
  const Case cases[] = {
      {7, 3, 1, 3},    // remainder 1: a roll of 1 rounds up
      {7, 3, 2, 2},    // ... any higher roll rounds down
      {6, 3, 1, 2},    // exact quotient never rounds up
      {6, 3, 3, 2},    //
      {0, 6, 1, 0},    //
      {-7, 3, 2, -2},  // floor(-7/3) = -3, remainder 2
      {-7, 3, 3, -3},  //
  };
  for (const auto& c : cases) {
    ScriptRolls({c.roll});
    EXPECT_EQ(DiceUtil::RandomRounding(c.total, c.faces), c.expected)
        << c.total << "/" << c.faces << " roll " << c.roll;
    // The one roll is used even when the division is exact, as in 6/3, so the number of draws does
    // not depend on the total.
    EXPECT_EQ(ScriptedRollsLeft(), 0u);
  }
}

TEST_F(DiceUtilTest, RandomRoundingWithoutFacesAnswersZeroInsteadOfDividingByZero) {
  ScriptRolls({1});
  EXPECT_EQ(DiceUtil::RandomRounding(7, 0), 0);
  // The unused roll shows that the check for missing faces comes before the draw.
  EXPECT_EQ(ScriptedRollsLeft(), 1u);
  EXPECT_TRUE(test_support::LogContains("RandomRounding"));
}

TEST_F(DiceUtilTest, DifferentResultsRerollRepeatsAndStopAtTheFaces) {
  // 3 is kept, the second 3 is rerolled, 1 is kept, then 3 and 1 are rerolled and 2 is kept: six
  // rolls for three results, returned in the order they were drawn.
  ScriptRolls({3, 3, 1, 3, 1, 2});
  EXPECT_EQ(DiceUtil::DrawDifferentResultsFromDX(3, 6), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(ScriptedRollsLeft(), 0u);

  // Only six different results exist, so the request for ten has to be cut to six, or the
  // rerolling would not end. The order is left to chance, hence the sort before comparing.
  std::vector<int> all = DiceUtil::DrawDifferentResultsFromDX(10, 6);
  ASSERT_EQ(all.size(), 6u);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));

  EXPECT_EQ(DiceUtil::DrawDifferentResultsFromDX(2, 1), (std::vector<int>{1}));
  EXPECT_TRUE(DiceUtil::DrawDifferentResultsFromDX(0, 6).empty());
  EXPECT_TRUE(DiceUtil::DrawDifferentResultsFromDX(3, 0).empty());
}

TEST_F(DiceUtilTest, DieRollTestCountsRollsAtOrBelowTheMaximum) {
  // Of the four rolls, 1 and 3 are at most 3 and count; 4 and 6 do not.
  ScriptRolls({1, 4, 3, 6});
  EXPECT_EQ(DiceUtil::DieRollTest(6, 4, 3), 2);
  // With free rolls these results are still certain: a maximum of 6 lets every roll of a six-sided
  // die count, and a maximum of 0 none.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(DiceUtil::DieRollTest(6, 3, 6), 3);
    EXPECT_EQ(DiceUtil::DieRollTest(6, 3, 0), 0);
  }
}

TEST_F(DiceUtilTest, TwoDiceProbabilitiesFollowTheTriangle) {
  // The number of ways, out of 36, to throw each total from 2 to 12. Index 0 stands for total 2,
  // so a 7 reads index 5 and gives 6/36.
  const double expected[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
  for (int value = 2; value <= 12; ++value)
    EXPECT_DOUBLE_EQ(DiceUtil::Probability2D6(value), expected[value - 2] / 36.0) << value;
  EXPECT_EQ(DiceUtil::Probability2D6(1), 0.0);
  EXPECT_EQ(DiceUtil::Probability2D6(13), 0.0);
  EXPECT_EQ(DiceUtil::Probability2D6(-7), 0.0);
}

TEST_F(DiceUtilTest, RandomItemsAreDrawnWithoutRepetitionAndLeaveTheCollection) {
  const std::vector<std::string> collection{"a", "b", "c", "d"};
  ScriptRolls({2, 3, 1});  // b from (a b c d), then d from (a c d), then a from (a c)
  // Rolls are positions counted from 1 among the items still left, which is why 3 means d once b
  // is gone.
  EXPECT_EQ(DiceUtil::RandomItemsFromCollection(3, collection), (std::vector<std::string>{"b", "d", "a"}));
  EXPECT_EQ(collection.size(), 4u);

  const std::vector<int> three{7, 8, 9};
  // Asking for more items than there are gives each item once, in random order.
  std::vector<int> drawn = DiceUtil::RandomItemsFromCollection(5, three);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, three);

  ScriptRolls({1});
  EXPECT_TRUE(DiceUtil::RandomItemsFromCollection(0, three).empty());
  EXPECT_TRUE(DiceUtil::RandomItemsFromCollection(3, std::vector<int>{}).empty());
  EXPECT_EQ(ScriptedRollsLeft(), 1u);
}

TEST_F(DiceUtilTest, RandomItemTakesTheRolledPositionAndEmptyDrawsNothing) {
  auto first = std::make_shared<int>(1);
  auto second = std::make_shared<int>(2);
  ScriptRolls({2});
  EXPECT_EQ(DiceUtil::RandomItemFromCollection(std::vector{first, second}), second);

  ScriptRolls({1});
  EXPECT_EQ(DiceUtil::RandomItemFromCollection(std::vector<std::shared_ptr<int>>{}), nullptr);
  // An empty collection answers the default value of its element type, so for numbers a 0 may also
  // be a real item. Callers that need to tell the two apart must check for emptiness themselves.
  EXPECT_EQ(DiceUtil::RandomItemFromCollection(std::vector<int>{}), 0);
  EXPECT_EQ(ScriptedRollsLeft(), 1u);
}

TEST_F(DiceUtilTest, SeededGeneratorRepeatsTheSameRolls) {
  test_support::SeedRandom(99);
  std::vector<int> once;
  for (int i = 0; i < 10; ++i) once.push_back(DiceUtil::D6());
  test_support::SeedRandom(99);
  std::vector<int> again;
  for (int i = 0; i < 10; ++i) again.push_back(DiceUtil::D6());
  EXPECT_EQ(once, again);
}

// The soak tests tell two games that drew alike by the place of the generators in their streams.
TEST_F(DiceUtilTest, TheStreamsFingerprintMovesWithEveryDrawAndOnlyThen) {
  test_support::SeedRandom(99);
  const auto start = RandomSource::ForTests::Fingerprint();
  EXPECT_EQ(RandomSource::ForTests::Fingerprint(), start) << "asking draws nothing";
  DiceUtil::D6();
  const auto afterRoll = RandomSource::ForTests::Fingerprint();
  EXPECT_NE(afterRoll, start);
  // Shuffles draw from a generator separate from the dice, so the fingerprint has to cover both.
  // The comparison is with the value after the roll, to show the shuffle's own effect.
  std::vector<int> list{1, 2, 3};
  ListExtensions::Shuffle(list);
  EXPECT_NE(RandomSource::ForTests::Fingerprint(), afterRoll) << "a shuffle moves its own stream";
  // Both generators have moved by now, so the first fingerprint comes back only if seeding resets
  // the two of them.
  test_support::SeedRandom(99);
  EXPECT_EQ(RandomSource::ForTests::Fingerprint(), start);
}

// Answers a small texture for any bytes, as a back end that draws would.
class AnyPictureLoader : public engine::PictureLoader {
 public:
  // The bytes are ignored, so a test can write any text as a picture file. The sprite test relies
  // on the width of 32.
  std::shared_ptr<engine::Texture> Decode(std::string_view, engine::TextureFormat) override {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 32;
    texture->height = 32;
    return texture;
  }
};

// The assets folder and picture loader are set outside the fixture object and would outlast it, so
// what SetUp installs TearDown takes back.
class DiceSpriteTest : public DiceUtilTest {
 protected:
  void SetUp() override {
    // The base is set up first and torn down last, so this fixture's own steps run inside the
    // base's.
    DiceUtilTest::SetUp();
    AssetManager::ResetForTests();
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetPictureLoader(std::make_shared<AnyPictureLoader>());
  }
  void TearDown() override {
    engine::SetPictureLoader(nullptr);
    engine::SetAssetsFolder("");
    AssetManager::ResetForTests();
    DiceUtilTest::TearDown();
  }
};

TEST_F(DiceSpriteTest, DieFaceIsTheBuiltInPictureNamedAfterTheValue) {
  // The file lies under resources in the assets folder, and its name ends in the die's value. The
  // texture is then named after the file without its extension.
  test_support::WriteText(Documents() + "/assets/resources/Sprites/Dice/Dice4.png", "picture bytes");
  auto sprite = DiceUtil::SpriteD6(4);
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->texture, nullptr);
  EXPECT_EQ(sprite->texture->name, "Dice4");
  EXPECT_EQ(sprite->width, 32.0f);
}

TEST_F(DiceSpriteTest, MissingDieFaceIsNoPicture) {
  // No file was written for this value, so the answer is null and the log names the picture that
  // was looked for.
  EXPECT_EQ(DiceUtil::SpriteD6(5), nullptr);
  EXPECT_TRUE(test_support::LogContains("Sprites/Dice/Dice5"));
}

}  // namespace
