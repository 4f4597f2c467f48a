// The counters under a held synchronisation: each is made, moved and painted once, as the hold ends
// or before the view is read, and the piles, the hexes' marks, the Tab order and the game's rolls are
// those that following every change at once would leave.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "infra/DiceUtil.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "support/TestSupport.h"
#include "view/HexGridViewFixture.h"

namespace view_test {
namespace {

// One change of a script: the force (by its index) goes to the hex (by its index), enters play (1),
// leaves it (-1) or neither (0), and asks for its counter.
struct Change {
  int force;
  int hex;
  int enters;
  bool refreshWholeUI;
};

struct Script {
  const char* name;
  std::vector<Change> changes;
};

// What the map shows: every pile of the script's hexes (force numbers, as the pile holds them), each
// hex's force mark, and the Tab order; and the game's rolls made between the changes.
struct Shown {
  std::vector<std::vector<int>> piles;
  std::vector<bool> marked;
  std::vector<int> tabOrder;
  std::vector<int> rolls;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  for (std::size_t i = 0; i < shown.piles.size(); ++i) {
    *out << "hex " << i << (shown.marked[i] ? " marked [" : " [");
    for (int number : shown.piles[i]) *out << " " << number;
    *out << " ] ";
  }
  *out << "tab [";
  for (int number : shown.tabOrder) *out << " " << number;
  *out << " ] rolls [";
  for (int roll : shown.rolls) *out << " " << roll;
  *out << " ]";
}

class HeldSynchronizationTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    UseEurope();
    hexes = {Hex("Paris"), Hex("Lyon"), Hex("Dijon")};
    // Three forces on Paris, two waiting off the map to enter; of two units each, so that painting a
    // counter picks one of them: the game's rolls show that no pick moves the game's dice.
    for (int i = 0; i < 5; ++i) forces.push_back(ForceAt(hexes[0], NationType::FR, 2));
    for (int i = 3; i < 5; ++i) forces[std::size_t(i)]->isDummy = true;
  }

  // Every force back where it began, and its counter with it.
  void Restart() {
    for (std::size_t i = 0; i < forces.size(); ++i) {
      forces[i]->SetHexNumber(hexes[0]);
      forces[i]->isDummy = i >= 3;
    }
    ForceDisplayManager::RebuildAll();
  }

  void Play(const Script& script, bool held) {
    test_support::SeedRandom(1796);
    rolls.clear();
    std::optional<HeldForceDisplay> hold;
    if (held) hold.emplace();
    for (const Change& change : script.changes) {
      rolls.push_back(DiceUtil::DX(1000));
      auto& force = forces[std::size_t(change.force)];
      force->SetHexNumber(hexes[std::size_t(change.hex)]);
      if (change.enters != 0) force->isDummy = change.enters < 0;
      ForceDisplayManager::Synchronize(force, change.refreshWholeUI);
    }
    if (!held) return;
    EXPECT_GT(view->pendingSynchronizations(), 0u) << script.name << ": the hold put nothing off";
    hold.reset();
    EXPECT_EQ(view->pendingSynchronizations(), 0u) << script.name;
  }

  Shown Show() {
    Shown shown;
    for (int hex : hexes) {
      std::vector<int> pile;
      if (MapPieceStack* stack = Cell(hex)->pieceStack())
        for (int i = 0; i < stack->count(); ++i)
          if (auto* piece = dynamic_cast<MapPieceForce*>((*stack)[i]); piece && piece->Get())
            pile.push_back(piece->Get()->number);
      shown.piles.push_back(pile);
      shown.marked.push_back(GD::map()->HexWithNumber(hex)->HasStatus(CellStatusType::LandForce));
    }
    for (const auto& handle : view->visitedMapPieces())
      if (auto* object = handle.Get())
        if (auto* piece = object->GetComponent<MapPieceForce>(); piece && piece->Get())
          shown.tabOrder.push_back(piece->Get()->number);
    shown.rolls = rolls;
    shown.rolls.push_back(DiceUtil::DX(1000));
    return shown;
  }

  std::vector<int> rolls;
  std::vector<int> hexes;
  std::vector<std::shared_ptr<LandForce>> forces;
};

TEST_F(HeldSynchronizationTest, TheMapAfterAHoldIsTheMapOfEveryChangeFollowedAtOnce) {
  const std::vector<Script> scripts = {
      {"a counter asked for again goes back on top", {{0, 0, 0, true}, {1, 0, 0, false}, {0, 0, 0, false}}},
      {"forces cross hexes and come back",
       {{0, 1, 0, true}, {1, 1, 0, true}, {0, 2, 0, true}, {2, 1, 0, false}, {0, 1, 0, true}, {1, 0, 0, true}}},
      {"new counters are visited as their forces first asked",
       {{3, 1, 1, true}, {4, 1, 1, true}, {3, 1, 0, false}, {0, 1, 0, true}}},
      {"a force leaves play and one comes back",
       {{0, 1, 0, true}, {0, 1, -1, true}, {3, 2, 1, true}, {1, 2, -1, true}, {1, 2, 1, true}, {2, 2, 0, true}}},
  };
  for (const Script& script : scripts) {
    Restart();
    Play(script, false);
    const Shown atOnce = Show();
    Restart();
    Play(script, true);
    EXPECT_EQ(Show(), atOnce) << script.name;
  }
  // The scripts do reorder the piles: the first puts its first force last in Paris's pile again.
  Restart();
  const std::vector<int> before = Show().piles[0];
  Play(scripts[0], true);
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(Show().piles[0], (std::vector<int>{before[2], before[1], before[0]}));
}

TEST_F(HeldSynchronizationTest, AReadWithinAHoldFindsTheCounterWhereItsForceNowStands) {
  Restart();
  HeldForceDisplay hold;
  forces[0]->SetHexNumber(hexes[1]);
  ForceDisplayManager::Synchronize(forces[0], true);
  forces[3]->isDummy = false;
  ForceDisplayManager::Synchronize(forces[3], true);
  ASSERT_EQ(view->pendingSynchronizations(), 2u);
  // What the pointer over Lyon would find, and the counters Tab would step through.
  MapPieceForce* moved = view->GetMapPiece(forces[0]);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(view->pendingSynchronizations(), 0u);
  EXPECT_EQ(moved->HexCellView(), Cell(hexes[1]));
  EXPECT_EQ(view->visitedMapPieces().size(), 4u);
  EXPECT_EQ(Cell(hexes[0])->pieceStack()->count(), 3);
}

TEST_F(HeldSynchronizationTest, TheViewsOtherRequestsFollowTheForcesFirst) {
  Restart();
  {
    // A counter put on top within a hold is put on top of the pile its force now stands in.
    HeldForceDisplay hold;
    forces[0]->SetHexNumber(hexes[1]);
    ForceDisplayManager::Synchronize(forces[0], true);
    forces[1]->SetHexNumber(hexes[1]);
    ForceDisplayManager::Synchronize(forces[1], true);
    ForceDisplayManager::SetOnTop(forces[0]);
    EXPECT_EQ(view->pendingSynchronizations(), 0u);
  }
  EXPECT_EQ(Cell(hexes[1])->GetTop(), view->GetMapPiece(forces[0]));
  {
    // A counter taken off within a hold is not made again by the request put off before it.
    HeldForceDisplay hold;
    ForceDisplayManager::Synchronize(forces[2], true);
    ForceDisplayManager::Remove(forces[2]);
  }
  EXPECT_EQ(view->mapPiecesByForceNumber().count(forces[2]->number), 0u);
  EXPECT_EQ(Cell(hexes[0])->pieceStack()->count(), 0);
}

TEST_F(HeldSynchronizationTest, HoldsNestAndAViewGoneMeanwhileIsLetGoOfNothing) {
  Restart();
  {
    HeldForceDisplay outer;
    {
      HeldForceDisplay inner;
      forces[0]->SetHexNumber(hexes[2]);
      ForceDisplayManager::Synchronize(forces[0], true);
    }
    EXPECT_EQ(view->pendingSynchronizations(), 1u) << "the outer hold still holds";
  }
  EXPECT_EQ(view->pendingSynchronizations(), 0u);
  EXPECT_EQ(view->GetMapPiece(forces[0])->HexCellView(), Cell(hexes[2]));

  auto hold = std::make_unique<HeldForceDisplay>();
  ForceDisplayManager::Synchronize(forces[1], true);
  view->Object()->Destroy();
  engine::Headless::Step();
  hold.reset();
  EXPECT_EQ(SceneViews::LandForceDisplay(), nullptr);
}

// The set-up segment places both sides' forces at random, checks supply, and when the computer sets
// up, leaves the segment at once and cleans every force up: one request after another for the same
// counters, followed once as the segment's run ends.
class SetUpRunScenario : public MapViewScenario {
 public:
  // Called as the segment is left, after every force was cleaned up.
  void PostSetUp() override {
    pendingAtPostSetUp = view ? int(view->pendingSynchronizations()) : -1;
    MapViewScenario::PostSetUp();
  }
  HexGridView* view = nullptr;
  int pendingAtPostSetUp = -1;
};

TEST_F(HeldSynchronizationTest, ASetUpSegmentsRunLeavesEachCounterOnItsNewHex) {
  auto setUp = std::make_shared<SetUpRunScenario>();
  setUp->aiSide = SideType::ProFrench;
  setUp->view = view;
  setUp->setUpHexes = {hexes[1]};
  GameData::Instance()->scenario = setUp;
  sequence->year = setUp->startYear;
  sequence->month = setUp->startMonth;
  SetSegment<SetUpSegment>(SideType::ProFrench);
  ASSERT_EQ(hooks::Core(setUp.get())->Side(0), SideType::ProFrench);
  Restart();
  sequence->ScheduleSegment(sequence->segments.at(1));
  sequence->RunNextScheduledSegment();
  EXPECT_GT(setUp->pendingAtPostSetUp, 0) << "the clean-up's requests were put off to the segment's end";
  EXPECT_EQ(view->pendingSynchronizations(), 0u);
  EXPECT_EQ(Cell(hexes[0])->pieceStack()->count(), 0);
  ASSERT_NE(Cell(hexes[1])->pieceStack(), nullptr);
  EXPECT_EQ(Cell(hexes[1])->pieceStack()->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view->GetMapPiece(forces[std::size_t(i)])->HexCellView(), Cell(hexes[1]));
  EXPECT_FALSE(GD::map()->HexWithNumber(hexes[0])->HasStatus(CellStatusType::LandForce));
  EXPECT_TRUE(GD::map()->HexWithNumber(hexes[1])->HasStatus(CellStatusType::LandForce));
}

}  // namespace
}  // namespace view_test
