// Move options: the forced-march depth an option needs, status flags, look-ups, and the paths' hex tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/MoveOption.h"

namespace forces_test {
namespace {

using S = CellMoveStatusType;

// An added Overrun flag leaves the depth alone: ForcedMarch2 with Overrun still needs 2, just as
// ForcedMarch2 would without it.
TEST(MoveOptionTest, TheDepthAnOptionNeedsFollowsItsForcedMarchFlag) {
  struct Case {
    S status;
    int extraMPNeeded;
    bool required;
  };
  for (const Case& c : {Case{S::MoveOK, 0, false}, Case{S::Overrun, 0, false}, Case{S::ForcedMarch1, 1, true},
                        Case{S::ForcedMarch2 | S::Overrun, 2, true}, Case{S::ForcedMarch3, 3, true},
                        Case{S::ForcedMarch1 | S::Overrun, 1, true}}) {
    MoveOption option(707, 2, c.status);
    EXPECT_EQ(option.ExtraMPNeeded(), c.extraMPNeeded) << EnumName(c.status);
    EXPECT_EQ(option.RequiredForcedMarching(), c.required) << EnumName(c.status);
  }
  // HasMoveStatus wants every flag it is asked about. Overrun with MoveOK fails here because
  // MoveOK is missing, and None asks for nothing, so it passes.
  MoveOption both(707, 2, S::ForcedMarch2 | S::Overrun);
  EXPECT_TRUE(both.HasMoveStatus(S::Overrun));
  EXPECT_FALSE(both.HasMoveStatus(S::Overrun | S::MoveOK));
  EXPECT_TRUE(both.HasMoveStatus(S::None));
  EXPECT_FALSE(MoveOption(707, 2, S::ForcedMarch3).IsCompatibleWithForcedMarching(2));
}

TEST(MoveOptionTest, LookUpsTakeTheFirstOptionOfAHexAndListHexesInOrder) {
  auto first = std::make_shared<MoveOption>(707, 1, S::MoveOK);
  auto second = std::make_shared<MoveOption>(707, 3, S::ForcedMarch1);
  auto other = std::make_shared<MoveOption>(808, 2, S::MoveOK);
  // The list is deliberately out of hex order and holds 707 twice. Hexes must neither sort nor
  // drop duplicates, and GetOption must stop at the option of distance 1.
  std::vector<std::shared_ptr<MoveOption>> options{other, first, second};
  EXPECT_EQ(MoveOption::GetOption(options, 707), first);
  EXPECT_EQ(MoveOption::GetOption(options, 909), nullptr);
  EXPECT_FALSE(MoveOption::ContainsHexNumber(options, 909));
  EXPECT_EQ(MoveOption::Hexes(options), (std::vector<int>{808, 707, 707}));
  EXPECT_TRUE(MoveOption::Hexes({}).empty());
}

TEST(MoveOptionTest, APathHoldsASelectionWhenItPassesEveryPickedHex) {
  ForcedMarchingMoveOption path({707, 806, 907}, 2);
  EXPECT_FALSE(path.isValid);
  // An empty selection rules out no path, while a single picked hex off the path, such as 706, is
  // enough to fail it.
  EXPECT_TRUE(path.ContainsHexes({}));
  EXPECT_TRUE(path.ContainsHexes({806, 907}));
  EXPECT_FALSE(path.ContainsHexes({806, 706}));
  EXPECT_TRUE(path.ContainsHex(707));
  auto copy = path.Clone();
  copy->AddHex(1007);
  EXPECT_EQ(path.hexes.size(), 3u) << "a clone copies the hexes";
  EXPECT_EQ(copy->distance, 2);
}

// A trail of five entries: 2514 the start, 2515 and 2614 entered from it, 2615 from 2515, and
// 2715 from 2615 though entered before it.
MovePathTrail FiveHexTrail() {
  // The second argument of Add is the index of the entry the hex was entered from, and the start
  // names itself. Entry 3 names entry 4 before that one exists, so Add has to accept an index that
  // is still to be filled.
  MovePathTrail trail;
  trail.Add(2514, 0);
  trail.Add(2515, 0);
  trail.Add(2614, 0);
  trail.Add(2715, 4);
  trail.Add(2615, 1);
  return trail;
}

TEST(MovePathTrailTest, APathRunsFromTheStartThroughTheEntriesItCameFrom) {
  const MovePathTrail trail = FiveHexTrail();
  EXPECT_EQ(trail.PathTo(0), (std::vector<int>{2514}));
  EXPECT_EQ(trail.PathTo(2), (std::vector<int>{2514, 2614}));
  // Walked backwards by index, 3 leads to 4, then 1, then 0; the result is then given from the
  // start onwards. Index 5 is one past the last entry and yields an empty path, as does -1.
  EXPECT_EQ(trail.PathTo(3), (std::vector<int>{2514, 2515, 2615, 2715}));
  EXPECT_TRUE(trail.PathTo(5).empty());
  EXPECT_TRUE(trail.PathTo(-1).empty());
}

TEST(MovePathTrailTest, ALoopInTheTrailEndsTheWalkInsteadOfHanging) {
  MovePathTrail trail;
  trail.Add(2514, 0);
  // Entries 1 and 2 name each other, so following them never arrives at entry 0. The walk must be
  // bounded by the size of the trail, and the path must still begin at the start hex.
  trail.Add(2515, 2);
  trail.Add(2516, 1);
  const std::vector<int> path = trail.PathTo(2);
  EXPECT_LE(path.size(), 4u);
  EXPECT_EQ(path.front(), 2514);
}

TEST(MovePathTrailTest, ACopiedOptionKeepsItsPathOnceTheTrailIsGone) {
  auto trail = std::make_unique<MovePathTrail>(FiveHexTrail());
  MoveOption option(2715, 3, S::MoveOK, *trail, 3);
  MoveOption copy(option);
  MoveOption assigned;
  assigned = option;
  // Both the copy constructor and the assignment are exercised before the trail is destroyed, and
  // the paths are read only afterwards. A copy that kept just a reference to the trail would read
  // freed memory here.
  trail.reset();
  EXPECT_EQ(copy.HexPath(), (std::vector<int>{2514, 2515, 2615, 2715}));
  EXPECT_EQ(assigned.HexPath(), copy.HexPath());
  EXPECT_EQ(copy.hex, 2715);
  EXPECT_EQ(copy.distance, 3);
}

TEST(MovePathTrailTest, ASetPathReplacesTheTrailsWay) {
  const MovePathTrail trail = FiveHexTrail();
  MoveOption option(2715, 3, S::MoveOK, trail, 3);
  // The trail would give four hexes by way of 2515 and 2615; once a path is set, the trail is no
  // longer consulted.
  option.SetHexPath({2514, 2715});
  EXPECT_EQ(option.HexPath(), (std::vector<int>{2514, 2715}));
}

class DefaultMoveOptionTest : public ForcesTest {};

TEST_F(DefaultMoveOptionTest, ADefaultOptionLiesOffTheMapAndMovesNowhere) {
  MoveOption option;
  EXPECT_EQ(option.hex, grid->outOfMapMinimalHex);
  EXPECT_EQ(option.status, S::NoMove);
  EXPECT_EQ(option.distance, 0);
  EXPECT_TRUE(option.HexPath().empty());
}

}  // namespace
}  // namespace forces_test
