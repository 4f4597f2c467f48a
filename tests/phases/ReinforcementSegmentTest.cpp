// The reinforcement, removal and begin-turn steps over a test schedule: what arrives at once, what
// goes to the notification window, removals, production, neutral arrivals and the force pool.
#include <gtest/gtest.h>

#include "channels/ProductionGameEvent.h"
#include "engine/SceneObject.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "infra/GameEvent.h"
#include "phases/ReinforcementNotification.h"
#include "scenarios/ReinforcementFixture.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/ForeignWar.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace forces_test {
namespace {

using test_support::ScriptRolls;

// A production entry with the stacks the test selected on it, land first.
class ProducedRow {
 public:
  // The row and its caller share one entry, so stacks pushed through the row land in the same
  // object that Row has already handed to the production event.
  explicit ProducedRow(std::shared_ptr<ProductionEntity> entry) : entry_(std::move(entry)) {}
  // Each stack becomes a piece of its own with the naval slot null; SetNaval fills the other slot.
  // Both append, so a second call adds pieces instead of replacing the first ones.
  void SetLand(const std::vector<std::shared_ptr<LandUnitGroup>>& stacks) {
    for (const auto& stack : stacks) entry_->pieces.push_back({stack, nullptr, true, true});
  }
  void SetNaval(const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks) {
    for (const auto& stack : stacks) entry_->pieces.push_back({nullptr, stack, true, true});
  }

 private:
  std::shared_ptr<ProductionEntity> entry_;
};

// The tests keep one order: set the scenario switches, install a schedule or a production row,
// create the step, run it, then read the result back from the map, the pool, the log or the
// recorded HUD calls.
class ReinforcementSegmentTest : public ReinforcementTest {
 protected:
  // The schedule answers new clones of these on every question.
  void Schedule(std::vector<std::shared_ptr<Reinforcement>> list) {
    // The lambda holds its own copy of the list, so it stays valid after Schedule returns. Because
    // it answers with clones, a test can't find the placed units through the objects it passed in;
    // it has to look on the map, in the step or in what the HUD was given. Entries of another
    // month are left out.
    reinf->schedule = [list](const YearMonth& ym) {
      std::vector<std::shared_ptr<Reinforcement>> fresh;
      for (const auto& item : list)
        if (item->GetYearMonth() == ym) fresh.push_back(item->Clone());
      return fresh;
    };
  }

  std::shared_ptr<ReinforcementSegment> Step(SideType side) {
    return SetSegment<ReinforcementSegment>(side == SideType::ProFrench ? 1550 : 2550, side);
  }

  // The filter keeps the order of the game log and returns the entries themselves, not copies, so
  // a test can compare an entry before and after a later change.
  static std::vector<std::shared_ptr<ReinforcementLogEvent>> Logs() {
    std::vector<std::shared_ptr<ReinforcementLogEvent>> found;
    for (const auto& entry : GD::GetLogEvents())
      if (auto typed = std::dynamic_pointer_cast<ReinforcementLogEvent>(entry)) found.push_back(typed);
    return found;
  }

  // The entry is added to the event before it has any stacks; the returned row fills it
  // afterwards. Every call adds one more entry.
  ProducedRow Row(NationType nation) {
    auto entry = std::make_shared<ProductionEntity>();
    entry->nationType = nation;
    GE::GetOrCreate<ProductionGameEvent>()->AddEntity(entry);
    return ProducedRow(entry);
  }
};

TEST_F(ReinforcementSegmentTest, AMonthWithoutReinforcementsMovesOnWithoutWindowOrLog) {
  Step(SideType::ProFrench)->PlaceAutomaticReinforcement();
  EXPECT_EQ(hud->Count("ShowReinforcementNotification"), 0);
  EXPECT_TRUE(Logs().empty());
}

TEST_F(ReinforcementSegmentTest, APersonsStepPlacesWhatNeedsNoChoiceAndHandsTheChoicesToTheWindow) {
  Place(303, Units(LandUnitType::I, 3));
  auto cavalry = Place(305, Units(LandUnitType::C, 1));
  // One entry for each path: a single stack with a single hex needs no choice, two stacks do, the
  // removal mixes an exact match with a surplus, and the Austrian replacement belongs to the other
  // side.
  Schedule({
      Arrival({Group(Units(LandUnitType::I, 2))}, {505}),
      Arrival({Group(Units(LandUnitType::I, 1)), Group(Units(LandUnitType::C, 1))}, {606}),
      Removal({Group(Join(Units(LandUnitType::I, 1), Units(LandUnitType::C, 1)))}),
      Arrival({Group(Units(LandUnitType::I, 4, NationType::AU))}, {808}, ReinforcementType::Replacement),
  });
  auto step = Step(SideType::ProFrench);

  step->PlaceAutomaticReinforcement();

  // The one-stack arrival came whole; the other side's replacement did not.
  ASSERT_EQ(LandForce::ForcesInHex(505).Count(), 1);
  EXPECT_EQ(LandForce::ForcesInHex(505)[0]->Count(), 2);
  EXPECT_EQ(OnMap(LandUnitType::I, NationType::AU), 0);
  // The cavalry matched the map exactly and went; the infantry had surplus and is a choice.
  EXPECT_EQ(OnMap(LandUnitType::C), 0);
  // Three infantry stood at 303 and two arrived at 505, which gives 5. The infantry owed by the
  // removal is still on the map, because which one goes has not been chosen.
  EXPECT_EQ(OnMap(LandUnitType::I), 5);
  ASSERT_EQ(hud->Count("ShowReinforcementNotification"), 1);
  ASSERT_EQ(hud->notifiedChoices.size(), 2u);
  // The removal comes first in the window although the schedule lists the two-stack arrival before
  // it.
  EXPECT_EQ(hud->notifiedChoices[0]->type, ReinforcementType::Removal);
  // The removal asked for two units. The cavalry is already gone, so the choice has shrunk to the
  // one infantry still owed.
  EXPECT_EQ(hud->notifiedChoices[0]->stacks[0]->Count(), 1);
  EXPECT_EQ(hud->notifiedChoices[1]->stacks.size(), 2u);
  EXPECT_FALSE(step->allReinforcementPlaced);
  EXPECT_TRUE(step->ShouldAskConfirmationBeforeNextSegment());
  // Only the arrival that was placed is logged. The cavalry removed and the two open choices add
  // no entry of this type.
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(Logs()[0]->units->Count(), 2);
}

TEST_F(ReinforcementSegmentTest, TheComputerPlacesATwoStackArrivalAtRandomOneForcePerUnit) {
  reinf->aiSide = SideType::ProFrench;
  Schedule({Arrival({Group(Units(LandUnitType::I, 2)), Group(Units(LandUnitType::C, 1))}, {505, 606})});
  // The results fit one roll for the stack and one for the hex of each unit: 1 takes the infantry,
  // 1 sends the first unit to 505 and 2 sends the second to 606.
  ScriptRolls({1, 1, 2});

  Step(SideType::ProFrench)->PlaceAutomaticReinforcement();

  EXPECT_EQ(OnMap(LandUnitType::I), 2);
  EXPECT_EQ(LandForce::ForcesInHex(505).Count(), 1);
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
  EXPECT_EQ(hud->Count("ShowReinforcementNotification"), 0);
  ASSERT_EQ(Logs().size(), 1u);
  // The two stacks are alternatives, so the entry holds the two infantry and not the cavalry that
  // was passed over.
  EXPECT_EQ(Logs()[0]->units->Count(), 2);
}

// The entry keeps the units as they arrived: the ones on the map march on, and the entry reads the
// same in the game as in its save.
TEST_F(ReinforcementSegmentTest, TheComputersArrivalsAreLoggedAsCopiesOfTheUnitsPlaced) {
  reinf->aiSide = SideType::ProFrench;
  Schedule({Arrival({Group(Units(LandUnitType::I, 2))}, {505})});
  ScriptRolls({1, 1});
  Step(SideType::ProFrench)->PlaceAutomaticReinforcement();
  ASSERT_EQ(Logs().size(), 1u);
  auto log = Logs()[0];
  // The text is taken before the units are touched; comparing it again at the end shows whether a
  // change on the map reaches the entry.
  const std::string logged = log->ToXML();
  LandForceGroup placed = LandForce::ForcesInHex(505);
  // Without a force in the hex the loops below would check nothing and the test would pass for the
  // wrong reason.
  ASSERT_GE(placed.Count(), 1);
  for (const auto& force : placed.ToList())
    for (const auto& unit : force->GetLandUnits()) {
      unit->movementAllowanceUsed = 3;
      // This compares pointers: an entry that shared a unit with the map would change as soon as
      // that unit moved.
      for (const auto& entry : *log->units) EXPECT_NE(entry, unit);
    }
  EXPECT_EQ(log->ToXML(), logged);
}

// The computer's removals are carried out in its own step, the choice part at random.
TEST_F(ReinforcementSegmentTest, TheComputerCarriesOutItsRemovalsChoicePartsIncluded) {
  reinf->aiSide = SideType::ProFrench;
  Place(303, Units(LandUnitType::I, 3));
  Place(305, Units(LandUnitType::C, 1));
  // The cavalry matches the map one for one. Two of the three infantry have to go, which would be
  // a choice for a person; here 3 - 2 = 1 is left without a window.
  Schedule({Removal({Group(Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1)))})});

  Step(SideType::ProFrench)->PlaceAutomaticReinforcement();

  EXPECT_EQ(OnMap(LandUnitType::C), 0);
  EXPECT_EQ(OnMap(LandUnitType::I), 1);
}

// A neutral nation's arrival comes once a month, in the step of the side producing for it, or of
// the first side to play when no side does.
TEST_F(ReinforcementSegmentTest, ANeutralArrivalIsPlacedOnlyInTheStepOfItsProducingSide) {
  struct Case {
    NationType nation;
    SideType placing;
  };
  // Spain is produced by the anti-French side while neutral; Bavaria by no side.
  for (const auto& c : {Case{NationType::SP, SideType::AntiFrench}, Case{NationType::Ba, SideType::ProFrench}}) {
    // The units of the previous case must be gone, and the nation is set to neutral by hand so
    // that the case does not depend on the side it starts on.
    GD::RemoveAllForcesAndTheirUnits();
    GD::GetNation(c.nation)->side = SideType::Neutral;
    Schedule({Arrival({Group(Units(LandUnitType::I, 2, c.nation))}, {909})});

    // The side that must not place goes first, on the same schedule. If the arrival simply went to
    // whichever step asked first, the count of 0 would fail here.
    Step(Side::Opposite(c.placing))->PlaceAutomaticReinforcement();
    EXPECT_EQ(OnMap(LandUnitType::I, c.nation), 0) << EnumName(c.nation);
    Step(c.placing)->PlaceAutomaticReinforcement();
    EXPECT_EQ(OnMap(LandUnitType::I, c.nation), 2) << EnumName(c.nation);
  }
}

TEST_F(ReinforcementSegmentTest, ReplacementsOfferedThisMonthAreConsumedWhetherPlacedOrNot) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 3);
  // One stack would be placed at once in a single hex; the second hex is what turns it into a
  // choice for the window.
  Schedule({Arrival({Group(Units(LandUnitType::I, 2))}, {505, 606}, ReinforcementType::Replacement)});
  auto step = Step(SideType::ProFrench);
  step->PlaceAutomaticReinforcement();
  ASSERT_EQ(hud->notifiedChoices.size(), 1u);

  // The step is left with the offer unused. The two units offered still leave the pool, 3 - 2 = 1,
  // and none of them reaches the map.
  step->BeforeNextSegment();

  EXPECT_EQ(OnMap(LandUnitType::I), 0);
  EXPECT_EQ(InPool(LandUnitType::I), 1);
  EXPECT_TRUE(step->allReinforcementPlaced);
}

TEST_F(ReinforcementSegmentTest, LeavingTheStepTakesEveryRemovalChoiceOfTheSideFromThePool) {
  reinf->forcePool = true;
  FillPool(LandUnitType::I, 5);
  Place(303, Units(LandUnitType::I, 3));
  // Two are owed and three stand on the map, so the whole removal stays a choice.
  Schedule({Removal({Group(Units(LandUnitType::I, 2))})});
  auto step = Step(SideType::ProFrench);
  step->PlaceAutomaticReinforcement();
  ASSERT_EQ(step->choiceReinforcement.size(), 1u);
  EXPECT_TRUE(step->ShouldAskConfirmationBeforeNextSegment());
  // This stands for the person agreeing to leave with the choice still open, so it comes before
  // the step is closed.
  step->AfterConfirmation();

  step->BeforeNextSegment();

  // The debt is paid from the pool, 5 - 2 = 3, while the three units on the map stay.
  EXPECT_EQ(InPool(LandUnitType::I), 3);
  EXPECT_EQ(OnMap(LandUnitType::I), 3);
}

TEST_F(ReinforcementSegmentTest, TheWindowPlacesAChoiceAndLogsItOnceWhenThePlacementEnds) {
  Schedule({Arrival({Group(Units(LandUnitType::I, 2)), Group(Units(LandUnitType::C, 1))}, {505})});
  auto step = Step(SideType::ProFrench);
  step->PlaceAutomaticReinforcement();
  // The window is built from the two lists the step passed to the HUD, as they were recorded
  // there.
  ReinforcementNotification window(step, hud->notifiedAutomatic, hud->notifiedChoices);
  auto choice = window.Current();
  ASSERT_NE(choice, nullptr);

  // The stack is picked by taking it from the choice itself; an equal stack built by the test
  // would be a different object.
  bar->land = {choice->stacks[1]};
  EXPECT_EQ(window.PlaceAt(606), -1);  // not a hex of the choice
  EXPECT_EQ(window.PlaceAt(505), 0);
  // Placing the cavalry settles the whole choice: the infantry stack was its alternative and is
  // not offered again.
  EXPECT_EQ(window.Current(), nullptr);
  // The log waits for EndPlacement, so the placement at 606 that was refused and the one at 505
  // that worked lead to a single entry.
  EXPECT_TRUE(Logs().empty());
  window.EndPlacement();

  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(Logs()[0]->units->Count(), 1);
  EXPECT_EQ(Logs()[0]->rollingSide, SideType::ProFrench);
  EXPECT_EQ(OnMap(LandUnitType::C), 1);
  EXPECT_TRUE(step->allReinforcementPlaced);
}

// Production ---------------------------------------------------------------------------------------

TEST_F(ReinforcementSegmentTest, CountersOfOneNationArriveTogetherAndLeadersApartOnlyWhenTheScenarioSaysSo) {
  reinf->forcePool = true;
  Row(NationType::FR)
      .SetLand({Group(Units(LandUnitType::I, 1)), Group(Units(LandUnitType::C, 1)),
                Group({std::make_shared<Leader>(LeaderName::Ney)})});
  auto step = Step(SideType::ProFrench);

  auto together = step->GenerateProduction();
  ASSERT_EQ(together.size(), 1u);
  // Three pieces of one counter each are merged into one stack of 1 + 1 + 1 = 3.
  EXPECT_EQ(together[0]->stacks[0]->Count(), 3);
  EXPECT_EQ(together[0]->type, ReinforcementType::Replacement);
  EXPECT_EQ(together[0]->side, SideType::ProFrench);

  // The second call works on the same row, so generating the production does not use up the
  // selected pieces.
  reinf->separateLeaders = true;
  auto apart = step->GenerateProduction();
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_EQ(apart[1]->stacks[0]->Count(), 1);
  auto location = std::dynamic_pointer_cast<MapLocationProductionHexes>(apart[1]->locations);
  ASSERT_NE(location, nullptr);
  // The leader arriving apart is not held to the SP limit of the production hexes.
  EXPECT_FALSE(location->useSPLimit);
}

TEST_F(ReinforcementSegmentTest, ProducedSupportUnitsGoEachToTheWarTheyWereBoughtForAndArriveNowhere) {
  reinf->forcePool = true;
  auto swedish = std::make_shared<ForeignWar>(ForeignWarType::RussoSwedish);
  auto turkish = std::make_shared<ForeignWar>(ForeignWarType::TurkoRussian);
  reinf->foreignWars = {swedish, turkish};
  // The unit is returned as a LandUnit so that it fits into an ordinary stack; the war it belongs
  // to travels in its own field.
  auto support = [](ForeignWarType war) {
    auto unit = std::make_shared<ForeignWarSupportUnit>();
    unit->foreignWarType = war;
    return std::static_pointer_cast<LandUnit>(unit);
  };
  Row(NationType::FR)
      .SetLand({Group({support(ForeignWarType::RussoSwedish)}), Group({support(ForeignWarType::TurkoRussian)}),
                Group({support(ForeignWarType::TurkoRussian)})});

  EXPECT_TRUE(Step(SideType::ProFrench)->GenerateProduction().empty());
  // The three units are split by that field, one to the first war and two to the second, and none
  // is left over to arrive.
  EXPECT_EQ(swedish->CommittedLandUnits()->Count(), 1);
  EXPECT_EQ(turkish->CommittedLandUnits()->Count(), 2);
}

TEST_F(ReinforcementSegmentTest, NothingIsProducedWithoutAForcePool) {
  // A stack is selected as in the other production tests; what differs is that forcePool is not
  // switched on.
  Row(NationType::FR).SetLand({Group(Units(LandUnitType::I, 2))});
  EXPECT_TRUE(Step(SideType::ProFrench)->GenerateProduction().empty());
}

TEST_F(ReinforcementSegmentTest, AShipProducedFromNotStartedIsLaidDownAndScheduledItsProductionTimeLater) {
  reinf->forcePool = true;
  auto ship = NavalUnit::BuildNavalUnit(NavalUnitType::S);
  ship->SetNationType(NationType::FR);
  GD::AddToForcePool(ship);
  GD::ApplyTempLossAndForcePool();
  ship->buildStatus = NavalUnitBuildStatus::NotStarted;
  Row(NationType::FR).SetNaval({std::make_shared<NavalUnitGroup>(ship)});
  ScriptRolls({1, 1, 2});  // three dice for a ship laid down: four months

  auto produced = Step(SideType::ProFrench)->GenerateProduction();

  ASSERT_EQ(produced.size(), 1u);
  EXPECT_EQ(produced[0]->type, ReinforcementType::ForcePool);
  EXPECT_EQ(ship->buildStatus, NavalUnitBuildStatus::LaidDown);
  // The ship waits under October 1805, the month reached by adding the four months of 1 + 1 + 2 to
  // the current one.
  EXPECT_TRUE(GD::DynamicNavalReinforcement({1805, 10})->Contains(ship));
  // The confirmation of the purchase took it out of the pool, not the arrival.
  EXPECT_EQ(GD::NavalForcePool()->Count(), 1);
}

// Removal step -----------------------------------------------------------------------------------

TEST_F(ReinforcementSegmentTest, TheRemovalStepDestroysWhatTheSideStillOwesAtRandom) {
  struct Case {
    const char* name;
    int owed;
    int alreadyTaken;
    int standing;
    int destroyedAfter;
  };
  // In the first case 2 are owed and 1 is taken, so one more goes and the total is 2. In the
  // second 3 are owed but only 1 stands, so the total stops at 1.
  std::vector<Case> cases = {
      {"one already taken, three standing", 2, 1, 3, 2},
      {"only one standing", 3, 0, 1, 1},
  };
  for (const auto& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    auto force = Place(303, Units(LandUnitType::I, c.alreadyTaken + c.standing));
    // These losses happen before the step exists; the step has to count them against what is owed.
    for (int i = 0; i < c.alreadyTaken; ++i) force->GetLandUnits()[std::size_t(i)]->Destroy(false);
    // Two compositions make it a removal with a choice.
    Schedule({Removal({Group(Units(LandUnitType::I, c.owed)), Group(Units(LandUnitType::C, 1))})});
    auto removal = SetSegment<RemovalSegment>(1560, SideType::ProFrench);

    removal->BeforeNextSegment();

    // The total includes the units destroyed before the step, which is why destroyedAfter is not
    // just the work of the step.
    int destroyed = c.alreadyTaken + c.standing - OnMap(LandUnitType::I);
    EXPECT_EQ(destroyed, c.destroyedAfter) << c.name;
  }
}

TEST_F(ReinforcementSegmentTest, TheRemovalStepFlagsForcesOutOfSupplyAndClearsPointsReceivedBySea) {
  auto cut = Place(303, Units(LandUnitType::I, 1));
  france->SetProductionPointReceived(4);
  auto removal = SetSegment<RemovalSegment>(1560, SideType::ProFrench);

  // The step has no phase to run, yet its work is still done: the supply flags and the cleared
  // points come from BeforeNextSegment.
  EXPECT_FALSE(removal->PrepareRun());
  removal->BeforeNextSegment();

  EXPECT_EQ(france->ProductionPointReceived(), 0);
  EXPECT_GE(saves, 1);
  EXPECT_TRUE(cut->outOfsupplyAtTheStartOfTheMovementPhase);
  EXPECT_EQ(cut->hexBeforePlayerMove, 303);
}

// Begin turn -------------------------------------------------------------------------------------

TEST_F(ReinforcementSegmentTest, TheFirstBeginTurnOfTheMonthAddsTheForcePoolEntries) {
  reinf->forcePool = true;
  Schedule({Arrival({Group(Units(LandUnitType::I, 2))}, {}, ReinforcementType::ForcePool),
            Arrival({Group(Units(LandUnitType::C, 1))}, {505})});

  // The begin-turn step of the second side is run first, so an empty pool shows that the side
  // decides and not the order of the calls.
  SetSegment<BeginTurnSegment>(2100, SideType::AntiFrench)->ForcePoolAddition();
  EXPECT_EQ(InPool(LandUnitType::I), 0);
  SetSegment<BeginTurnSegment>(1100, SideType::ProFrench)->ForcePoolAddition();

  EXPECT_EQ(InPool(LandUnitType::I), 2);
  // The cavalry is an ordinary arrival; the begin-turn step leaves it to the reinforcement step.
  EXPECT_EQ(OnMap(LandUnitType::C), 0);
}

}  // namespace
}  // namespace forces_test
