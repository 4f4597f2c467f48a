// The organise-force window's state: per-side counters and picks, the modes, the hex organised and the forces
// concerned.
#include <gtest/gtest.h>

#include "channels/OrganizeForceGameEvent.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "state/GD.h"
#include "support/InterfaceFakes.h"
#include "support/TestNames.h"
#include "support/TestScenario.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

using namespace interface_fakes;
using Mode = OrganizeTFModeType;

namespace {

// Records the order in which named lists were raised.
struct Journal {
  // Names are appended as the handlers run, so comparing the whole vector checks the order, the
  // number of calls and the absence of any other subscribed event.
  std::vector<std::string> heard;
  void LeftChanged() { heard.push_back("leftChanged"); }
  void RightChanged() { heard.push_back("rightChanged"); }
  void LeftValue() { heard.push_back("leftValue"); }
  void LeftNew() { heard.push_back("leftNew"); }
  void TransferLeft() { heard.push_back("transferLeft"); }
  void OwnUpdate() { heard.push_back("ownUpdate"); }
  void RulesUpdate() { heard.push_back("rulesUpdate"); }
};

class OrganizeForceGameEventTest : public test_support::GameStateTest {
 protected:
  // The channel comes from the GE registry instead of being built here. Four left and right events
  // are subscribed for every test; the transfer and update handlers of the journal are left for a
  // test to add itself.
  void SetUp() override {
    GameStateTest::SetUp();
    channel = GE::GetOrCreate<OrganizeForceGameEvent>();
    channel->onSelectedForceLeftChange.Add(&journal, &Journal::LeftChanged);
    channel->onSelectedForceRightChange.Add(&journal, &Journal::RightChanged);
    channel->onLandUnitFromLeftValueChanged.Add(&journal, &Journal::LeftValue);
    channel->onNewSelectionLeft.Add(&journal, &Journal::LeftNew);
  }
  std::shared_ptr<OrganizeForceGameEvent> channel;
  Journal journal;
};

// Each call makes a distinct group, so two picks made this way count as two entries. A test that
// wants to remove a pick has to keep the pointer.
std::shared_ptr<LandUnitGroup> Group() { return std::make_shared<LandUnitGroup>(); }

TEST_F(OrganizeForceGameEventTest, TheCounterAlreadyOnASideChangesNothingAndAnotherDropsOnlyThatSidesPicks) {
  auto* left = MakeCounter();
  auto* other = MakeCounter();
  channel->SetLeftForce(left);
  channel->AddTransferLandUnitFromLeft(Group());
  channel->AddTransferLandUnitFromRight(Group());
  // The picks made during the setup have already been written to the journal, so it is emptied to
  // leave just what the next calls raise.
  journal.heard.clear();

  // Setting the same counter again has to stop before the picks are dropped; otherwise refreshing
  // a selection would lose the player's choice on that side.
  channel->SetLeftForce(left);
  EXPECT_TRUE(journal.heard.empty());
  EXPECT_EQ(channel->selectedLandUnitsFromLeft()->size(), 1u);

  channel->SetLeftForce(other);
  // The left picks are dropped here without a leftValue entry, so a listener learns of it through
  // the change of counter alone.
  EXPECT_EQ(journal.heard, std::vector<std::string>{"leftChanged"});
  EXPECT_EQ(channel->selectedForceLeft(), other);
  EXPECT_TRUE(channel->selectedLandUnitsFromLeft()->empty());
  EXPECT_EQ(channel->selectedLandUnitsFromRight()->size(), 1u);
}

TEST_F(OrganizeForceGameEventTest, ClearForcesLeavesNoCountersAndNoPicksAndRaisesNothing) {
  channel->SetLeftForce(MakeCounter());
  channel->SetRightNavalForce(engine::SceneObject::Create("fleet")->AddComponent<NavalForceCounter>());
  channel->SetLeftNavalUnit(engine::SceneObject::Create("ship")->AddComponent<NavalUnitCounter>());
  channel->AddTransferLandUnitFromLeft(Group());
  channel->AddTransferNavalUnitFromRight(std::make_shared<NavalUnitGroup>());
  // Setting the counters and picking units raise events of their own; without this reset the
  // emptiness check below would fail on the setup.
  journal.heard.clear();

  channel->ClearForces();

  EXPECT_TRUE(journal.heard.empty());
  EXPECT_EQ(channel->selectedForceLeft(), nullptr);
  EXPECT_EQ(channel->selectedNavalForceRight(), nullptr);
  EXPECT_EQ(channel->selectedNavalUnitLeft(), nullptr);
  // After a clear the lists that had picks exist and are empty, which differs from the null list
  // of a side that never picked.
  EXPECT_TRUE(channel->selectedLandUnitsFromLeft()->empty());
  EXPECT_TRUE(channel->selectedNavalUnitsFromRight()->empty());
}

TEST_F(OrganizeForceGameEventTest, OnlyTheFirstPickOfAListAnnouncesANewSelection) {
  auto first = Group();
  channel->AddTransferLandUnitFromLeft(first);
  channel->AddTransferLandUnitFromLeft(Group());
  // The first pick raises the value change and then the new selection; the second finds one group
  // already in the list and raises the value change alone.
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"leftValue", "leftNew", "leftValue"}));

  // The naval list of the side is counted on its own, and announces on the land-named list.
  journal.heard.clear();
  // The left land list already holds two groups, yet this still counts as a first pick because the
  // naval list was empty.
  channel->AddTransferNavalUnitFromLeft(std::make_shared<NavalUnitGroup>());
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"leftValue", "leftNew"}));

  journal.heard.clear();
  channel->RemoveTransferLandUnitFromLeft(first);
  // The second removal finds nothing to take out but still raises the value change, so a listener
  // may be called with the list unchanged. One of the two groups remains.
  channel->RemoveTransferLandUnitFromLeft(first);
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"leftValue", "leftValue"}));
  EXPECT_EQ(channel->selectedLandUnitsFromLeft()->size(), 1u);
}

// A side's list is null until its first pick, so removing and clearing must both cope with a
// missing list, and neither creates one nor raises an event. Code reading the picks has to allow
// for null as well as empty.
TEST_F(OrganizeForceGameEventTest, RemovingFromASideThatNeverPickedDoesNothing) {
  channel->RemoveTransferLandUnitFromLeft(Group());
  channel->ClearTransferUnitsFromLeft();
  EXPECT_TRUE(journal.heard.empty());
  EXPECT_EQ(channel->selectedLandUnitsFromLeft(), nullptr);
}

TEST_F(OrganizeForceGameEventTest, ATransferIsAnnouncedWhileThePicksAreStillThere) {
  // The listener notes the size of the list at the moment it is called. It starts at 0, so a final
  // value of 2 shows both that the event was raised and that the picks had not yet been dropped.
  // Clearing before raising would leave listeners nothing to move.
  struct Mover {
    std::shared_ptr<OrganizeForceGameEvent> channel;
    std::size_t seen = 0;
    void Heard() { seen = channel->selectedLandUnitsFromLeft()->size(); }
  } mover{channel};
  channel->onTransferFromLeft.Add(&mover, &Mover::Heard);
  channel->AddTransferLandUnitFromLeft(Group());
  channel->AddTransferLandUnitFromLeft(Group());

  channel->ConfirmTransfertFromLeft();

  EXPECT_EQ(mover.seen, 2u);
  EXPECT_TRUE(channel->selectedLandUnitsFromLeft()->empty());
}

TEST_F(OrganizeForceGameEventTest, FinalizeTransferRaisesTheOwnUpdateAndSendUpdateTheInheritedOne) {
  channel->onUpdate.Add(&journal, &Journal::OwnUpdate);
  // The channel declares an onUpdate of its own that hides the inherited one, so the base class
  // must be named to reach the other list. A listener added to the wrong one hears nothing from
  // the call it is waiting for.
  channel->GameEntityRulesGameEvent::onUpdate.Add(&journal, &Journal::RulesUpdate);
  channel->FinalizeTransfer();
  channel->SendUpdate();
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"ownUpdate", "rulesUpdate"}));
}

// One row of the mode table. In each row below exactly one of land, naval and loadOrUnload is
// true, so the three queries split the modes without overlap.
struct ModeCase {
  Mode mode;
  bool keepsDetachingForce, land, naval, loadOrUnload;
};

class OrganizeModeTest : public OrganizeForceGameEventTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OrganizeModeTest, SetModeKeepsTheDetachingForceOnlyInDetachModesAndAlwaysForgetsTheFleet) {
  const auto& c = GetParam();
  // Both the force and the fleet are set before the mode, since what is under test is what SetMode
  // throws away. Callers that want a detaching fleet must therefore set it after the mode.
  channel->SetDetachingForce(std::make_shared<SidedForce>(SideType::ProFrench));
  channel->SetDetachingNavalForce(std::make_shared<NavalForce>());
  channel->SetMode(c.mode);
  EXPECT_EQ(channel->mode(), c.mode);
  EXPECT_EQ(channel->detachingForce() != nullptr, c.keepsDetachingForce);
  EXPECT_EQ(channel->detachingNavalForce(), nullptr);
  EXPECT_EQ(channel->IsLand(), c.land);
  EXPECT_EQ(channel->IsNaval(), c.naval);
  EXPECT_EQ(channel->IsLoadOrUnload(), c.loadOrUnload);
}

// The detaching force survives in Detach, CityDetach and SiegeDetach. NavalDetach is not among
// them despite its name: its row expects the force gone, IsNaval true and IsLand false. The last
// argument turns the mode into the name of the test case.
INSTANTIATE_TEST_SUITE_P(Modes, OrganizeModeTest,
                         ::testing::Values(ModeCase{Mode::Merge, false, true, false, false},
                                           ModeCase{Mode::Detach, true, true, false, false},
                                           ModeCase{Mode::CityDetach, true, true, false, false},
                                           ModeCase{Mode::CityMerge, false, true, false, false},
                                           ModeCase{Mode::SiegeDetach, true, true, false, false},
                                           ModeCase{Mode::Production, false, true, false, false},
                                           ModeCase{Mode::NavalDetach, false, false, true, false},
                                           ModeCase{Mode::NavalMerge, false, false, true, false},
                                           ModeCase{Mode::NavalMergePickUp, false, false, true, false},
                                           ModeCase{Mode::Load, false, false, false, true},
                                           ModeCase{Mode::Unload, false, false, false, true}),
                         [](const auto& info) { return test_support::PlainName(info.param.mode); });

TEST_F(OrganizeForceGameEventTest, ChangingTheStackingDropsThePicksOfBothSides) {
  channel->AddTransferLandUnitFromLeft(Group());
  channel->AddTransferLandUnitFromRight(Group());
  channel->SetStackingMode(OrganizeForceStackingType::Single);
  EXPECT_EQ(channel->stackingType(), OrganizeForceStackingType::Single);
  EXPECT_TRUE(channel->selectedLandUnitsFromLeft()->empty());
  EXPECT_TRUE(channel->selectedLandUnitsFromRight()->empty());
}

// The besieger stands on 2517 but carries battle number 7, and the battle registered under 7 is
// defended on 2618. The channel must follow the number to the battle and answer 2618, not the hex
// of the force.
TEST_F(OrganizeForceGameEventTest, TheHexOfASiegeDetachmentIsItsBattlesDefenceHex) {
  auto battle = std::make_shared<LandBattle>();
  battle->number = 7;
  battle->defenseHexNumber = 2618;
  GD::AddLandBattle(battle);
  auto besieger = std::make_shared<SidedForce>(SideType::ProFrench, 1, 2517);
  besieger->battleNumber = 7;
  channel->SetMode(Mode::SiegeDetach);
  channel->SetDetachingForce(besieger);
  EXPECT_EQ(channel->HexNumber(), 2618);
}

TEST_F(OrganizeForceGameEventTest, TheHexFallsThroughToTheDetachingForceThenTheCounters) {
  auto left = MakeCounter(std::make_shared<SidedForce>(SideType::ProFrench, 1, 1010));
  auto right = MakeCounter(std::make_shared<SidedForce>(SideType::ProFrench, 1, 2020));
  auto detaching = std::make_shared<SidedForce>(SideType::ProFrench, 1, 3030);

  // With no force and no counter set, the answer is -1, which stands for no hex.
  EXPECT_EQ(channel->HexNumber(), -1);
  channel->SetMode(Mode::SiegeDetach);
  // Not committed to any battle: the siege mode takes the right counter first.
  channel->SetDetachingForce(detaching);
  channel->SetLeftForce(left);
  channel->SetRightForce(right);
  // Three hexes are on offer: 1010 on the left, 2020 on the right and 3030 for the detaching
  // force. The right counter wins here, and once it is taken away the left one answers, still
  // ahead of 3030.
  EXPECT_EQ(channel->HexNumber(), 2020);
  channel->SetRightForce(nullptr);
  EXPECT_EQ(channel->HexNumber(), 1010);

  channel->SetMode(Mode::Detach);
  channel->SetDetachingForce(detaching);
  // In plain Detach the order is reversed: the detaching force answers with 3030 although the left
  // counter on 1010 is still set.
  EXPECT_EQ(channel->HexNumber(), 3030);

  // Switching to Merge forgets the detaching force, so 3030 is out of play and the counters decide
  // again.
  channel->SetMode(Mode::Merge);
  channel->SetLeftForce(nullptr);
  channel->SetRightForce(right);
  EXPECT_EQ(channel->HexNumber(), 2020);
  // The channel was never told to drop this counter, so HexNumber has to notice that its object is
  // destroyed and treat it as absent, giving -1 instead of 2020.
  right->Object()->Destroy();
  EXPECT_EQ(channel->HexNumber(), -1);
}

TEST_F(OrganizeForceGameEventTest, MergeTakesTheNonEmptyForcesOfThePlayedSideOnTheSelectedHexInStackOrder) {
  // The expected list depends on the device's human player holding this side; with the other side,
  // the enemy force would be the one kept.
  ASSERT_EQ(GD::SidePlayedByHumanPlayerOnThisDevice(), SideType::ProFrench);
  auto first = std::make_shared<SidedForce>(SideType::ProFrench);
  auto empty = std::make_shared<SidedForce>(SideType::ProFrench, 0);
  auto enemy = std::make_shared<SidedForce>(SideType::AntiFrench);
  auto second = std::make_shared<SidedForce>(SideType::ProFrench);
  auto cell = std::make_shared<CellView>();
  auto marker = engine::SceneObject::Create("not a force counter");
  // The stack runs first, empty, marker, enemy, second. The marker has no force counter and must
  // be passed over without being dereferenced, the empty force and the enemy are filtered out, and
  // the remaining two keep their stack order.
  cell->Put({MakeCounter(first)->Object()->GetHandle(), MakeCounter(empty)->Object()->GetHandle(), marker->GetHandle(),
             MakeCounter(enemy)->Object()->GetHandle(), MakeCounter(second)->Object()->GetHandle()});

  channel->SetMode(Mode::Merge);
  // No cell has been selected yet; the result is an empty list, not null.
  EXPECT_EQ(channel->GetAllForces()->Count(), 0);

  GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetCurrentCell(cell);
  auto forces = channel->GetAllForces();
  ASSERT_EQ(forces->Count(), 2);
  EXPECT_EQ((*forces)[0], first);
  EXPECT_EQ((*forces)[1], second);

  // The other modes take the detaching force alone.
  channel->SetMode(Mode::Detach);
  // The mode change leaves no detaching force, so the list is empty even though a cell with
  // mergeable forces is still selected.
  EXPECT_EQ(channel->GetAllForces()->Count(), 0);
  // The enemy force, filtered out of the merge above, is returned here: outside Merge the
  // detaching force is taken as given, without the side filter.
  channel->SetDetachingForce(enemy);
  forces = channel->GetAllForces();
  ASSERT_EQ(forces->Count(), 1);
  EXPECT_EQ((*forces)[0], enemy);
}

// Both forces share side, size and hex, and differ just in the battle number. The one tied to
// battle 3 is left out of the list, so being on the selected hex and on the played side is not
// enough to merge.
TEST_F(OrganizeForceGameEventTest, MergeLeavesOutTheForcesThatMayNotMerge) {
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  // The battle is registered so that the number 3 given to the committed force refers to a real
  // battle.
  GD::AddLandBattle(battle);
  auto free = std::make_shared<SidedForce>(SideType::ProFrench, 1, 1010);
  auto committed = std::make_shared<SidedForce>(SideType::ProFrench, 1, 1010);
  GD::SetNewForceInPlayInHex(free, 1010);
  GD::SetNewForceInPlayInHex(committed, 1010);
  committed->battleNumber = 3;
  auto cell = std::make_shared<CellView>();
  cell->Put({MakeCounter(free)->Object()->GetHandle(), MakeCounter(committed)->Object()->GetHandle()});
  channel->SetMode(Mode::Merge);
  GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetCurrentCell(cell);

  auto forces = channel->GetAllForces();
  ASSERT_EQ(forces->Count(), 1);
  EXPECT_EQ((*forces)[0], free);
}

}  // namespace
