// A list of components queried by predicates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "infra/ListComp.h"

namespace {

// Checks a list of shared pointers that can be searched, filtered and thinned out with predicates.
// Equality is that of the pointers, so two pieces with the same name and steps count as different
// elements. A search or index that finds nothing answers null, and removing an absent element
// changes nothing.
struct Piece {
  std::string name;
  int steps = 0;
};
using PiecePtr = std::shared_ptr<Piece>;

// Passing its own type to the base lets GetAll answer a PieceList, which can be queried again.
class PieceList : public ListComp<PieceList, PiecePtr> {};

PiecePtr MakePiece(const std::string& name, int steps) { return std::make_shared<Piece>(Piece{name, steps}); }

TEST(ListCompTest, AnEmptyListAnswersNothing) {
  PieceList list;
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list.Get([](const PiecePtr&) { return true; }), nullptr);
  EXPECT_FALSE(list.Contains([](const PiecePtr&) { return true; }));
  EXPECT_EQ(list.GetAll([](const PiecePtr&) { return true; }).count(), 0);
  list.Remove(MakePiece("x", 1));
  EXPECT_EQ(list.begin(), list.end());
}

TEST(ListCompTest, IndexerAnswersNullOutsideTheList) {
  PieceList list;
  auto a = MakePiece("a", 1);
  list.Add(a);
  EXPECT_EQ(list[0], a);
  EXPECT_EQ(list[-1], nullptr);
  EXPECT_EQ(list[1], nullptr);
}

TEST(ListCompTest, AddingAnotherListCopiesAllItsElementsInOrder) {
  PieceList source;
  auto a = MakePiece("a", 1), b = MakePiece("b", 2);
  source.Add(a);
  source.Add(b);
  PieceList target;
  target.Add(source);
  ASSERT_EQ(target.count(), 2);
  EXPECT_EQ(target[0], a);
  EXPECT_EQ(target[1], b);
  // Duplicates are not filtered, so a second copy brings the count to 2 + 2 = 4. The lists share
  // the pieces themselves, as only pointers are copied.
  target.Add(source);
  EXPECT_EQ(target.count(), 4);
}

TEST(ListCompTest, RemoveTakesOnlyTheFirstEqualElement) {
  PieceList list;
  auto a = MakePiece("a", 1), b = MakePiece("b", 2);
  list.Add(a);
  list.Add(b);
  list.Add(a);
  // From a, b, a the first a goes, leaving b, a.
  list.Remove(a);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list[0], b);
  EXPECT_EQ(list[1], a);
}

TEST(ListCompTest, RemoveAllVisitsFromTheLastToTheFirst) {
  PieceList list;
  for (int i = 1; i <= 5; ++i) list.Add(MakePiece("p" + std::to_string(i), i));
  std::vector<int> visited;
  // Going backwards, a removal shifts only elements already visited, so none is skipped or tested
  // twice. The odd steps 5, 3 and 1 go, and 2 and 4 keep their order.
  list.RemoveAll([&](const PiecePtr& piece) {
    visited.push_back(piece->steps);
    return piece->steps % 2 == 1;
  });
  EXPECT_EQ(visited, (std::vector<int>{5, 4, 3, 2, 1}));
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list[0]->steps, 2);
  EXPECT_EQ(list[1]->steps, 4);
}

TEST(ListCompTest, QueriesKeepListOrder) {
  PieceList list;
  for (int i = 1; i <= 4; ++i) list.Add(MakePiece("p" + std::to_string(i), i));
  // Matches p2, p3 and p4: GetAll answers the three in list order, Get the first of them.
  auto big = [](const PiecePtr& piece) { return piece->steps >= 2; };
  PieceList all = list.GetAll(big);
  ASSERT_EQ(all.count(), 3);
  EXPECT_EQ(all[0]->name, "p2");
  EXPECT_EQ(all[2]->name, "p4");
  EXPECT_EQ(list.Get(big)->name, "p2");
  EXPECT_EQ(list.Get([](const PiecePtr& piece) { return piece->steps > 9; }), nullptr);
  EXPECT_TRUE(list.Contains(big));
  EXPECT_FALSE(list.Contains([](const PiecePtr& piece) { return piece->steps > 9; }));

  std::string names;
  list.ForEach([&](PiecePtr piece) { names += piece->name; });
  EXPECT_EQ(names, "p1p2p3p4");
  int total = 0;
  for (const auto& piece : list) total += piece->steps;
  EXPECT_EQ(total, 10);
}

}  // namespace
