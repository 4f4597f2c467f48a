// Tests of the monthly phases run as segments with scripted dice: attrition (x500, x505), the
// sieges (x800, x805), the alliance roll (x520) and the production die (x540).
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/SiegeLogEvent.h"
#include "forces/AttritionTable.h"
#include "forces/LandForceGroup.h"
#include "forces/LossesFixture.h"
#include "forces/NavalForceGroup.h"
#include "game/GameData.h"
#include "infra/LocalizeManager.h"
#include "persistence/FileManager.h"
#include "scenario/VictoryCondition.h"
#include "sequence/Segment.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"

namespace forces_test {
namespace {

using test_support::ScriptRolls;

constexpr int kCity = 506;

// Scenario whose rules are plain fields, so a test switches one rule by setting a member before it
// runs a segment. The alliance hooks write into `results` instead of changing the game, which lets
// a test check both which hooks ran and in what order.
class MonthlyScenario : public LossScenario {
 public:
  bool IsUsingCampaignNavalRules() const override { return naval; }
  bool SkipAttritionOnFirstTurn() const override { return skipFirstTurn; }
  // The set lists the exceptions: a hex is open to siege unless a test has put it in `refused`, so
  // by default each city may be besieged.
  bool CityMayBeBesieged(int hex) const override { return !refused.contains(hex); }
  bool MayChooseLosses() const override { return chooseLosses; }
  bool AllianceInUse() const override { return alliance; }
  bool DiplomacyInUse() const override { return diplomacy; }
  bool StopOnDiplomacyScreen() const override { return stopOnDiplomacy; }
  // One side at most is favoured. With the default, AntiFrench may roll and ProFrench may not.
  bool AllianceMaySideRoll(SideType side) const override { return side == rollingSide; }
  void AllianceOnZero() override { results.push_back("zero"); }
  void AllianceOnSeven() override { results.push_back("seven"); }
  void AfterAllianceCheck() override { results.push_back("after"); }
  bool UseForcePool() const override { return forcePool; }
  std::vector<NationType> NationsWithIndivualProduction(SideType) const override { return producers; }
  // Nation and month are ignored: whoever asks gets the same points.
  ProductionTriple ProductionPoints(NationType, const YearMonth&) const override { return points; }

  bool naval = false;
  // On by default, so a test that wants attrition in the opening month has to turn it off.
  bool skipFirstTurn = true;
  std::set<int> refused;
  bool chooseLosses = true;
  bool alliance = true;
  bool diplomacy = false;
  bool stopOnDiplomacy = false;
  SideType rollingSide = SideType::AntiFrench;
  std::vector<std::string> results;
  bool forcePool = false;
  std::vector<NationType> producers;
  ProductionTriple points;
};

// A condition of the side that ends the game at once while `holds` is true.
class AutomaticCondition : public VictoryCondition {
 public:
  AutomaticCondition(SideType side, VictoryConditionType type) : VictoryCondition(side, type) {}
  bool GivesAutomaticVictory() const override { return true; }
  // Read afresh on each call, so a test can flip `holds` between two runs of the same segment.
  bool CanBeFulfilled() const override { return holds; }
  std::string Wording() const override { return "Hold the capital"; }
  bool holds = true;
};

// Fixture for the monthly segments. It puts a switchable scenario, a recording HUD and a counting
// save sink in place, then a named city and a fixed month. Tests mostly script the dice, call
// PrepareRun, and where needed PlayerRun for the window and BeforeNextSegment for what happens on
// leaving.
class MonthlyPhasesTest : public LossesTest {
 protected:
  void SetUp() override {
    LossesTest::SetUp();
    monthly = UseScenario<MonthlyScenario>();
    // The base fixture's pointer must name the same scenario object, or its helpers would work on
    // another one than the tests configure.
    losses = monthly;
    // Saves are counted and not written to disk. The sink reports Written, so the saving code
    // takes its success path.
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    hud = std::make_shared<test_support::RecordingHud>();
    SceneViews::SetHud(hud);
    grid->AddTerrain(TerrainType::City, kCity);
    grid->AddNameOnMap(kCity, "Testburg");
    // June is a summer month, which the attrition cases rely on; tests that need winter or the
    // first turn set their own date after this.
    sequence->year = 1805;
    sequence->month = 6;
    // The production die is static and outlives a segment object, so a die left by an earlier test
    // would be taken for one already rolled.
    ProductionSegment::ResetDieRoll();
  }

  // Collects the log entries of one type in log order. The log grows through a whole test, so
  // looped cases look at the last entry or compare sizes before and after.
  template <class E>
  static std::vector<std::shared_ptr<E>> Entries() {
    std::vector<std::shared_ptr<E>> found;
    for (const auto& entry : GD::GetLogEvents())
      if (auto typed = std::dynamic_pointer_cast<E>(entry)) found.push_back(typed);
    return found;
  }

  // A French garrison in the city with that siege value, shut in by a supplied Austrian army.
  std::shared_ptr<LandForce> BesiegedGarrison(int siegeValue, int hex = kCity) {
    auto garrison = Place(hex, Units(LandUnitType::I, 2));
    // Standing in the hex is not enough: the flag puts the force inside the city, while the
    // Austrian army placed below stays outside it and can besiege.
    garrison->inCity = true;
    garrison->siegeValue = siegeValue;
    auto army = Place(hex, Units(LandUnitType::I, 5, NationType::AU));
    army->SetSupplyPath({1012}, NationType::AU);
    return garrison;
  }

  std::shared_ptr<MonthlyScenario> monthly;
  std::shared_ptr<test_support::RecordingHud> hud;
  int saves = 0;
};

// Attrition --------------------------------------------------------------------------------------

TEST_F(MonthlyPhasesTest, TheAttritionRollStoresTheGlobalDieAndNoLocalDiceWithoutTheOption) {
  // A leftover local die of 3 is planted so that the check for 0 proves the roll segment clears
  // old dice, not just that none were set.
  monthly->SetAttritionLocalDieRoll(NationType::FR, 2, 3);
  auto segment = SetSegment<AttritionRollSegment>(1500, SideType::ProFrench);
  // Just one die is scripted. None left over shows the global die was rolled.
  ScriptRolls({4});
  // False means there is nothing to wait for, so the sequence may go on at once.
  EXPECT_FALSE(segment->PrepareRun());
  EXPECT_EQ(monthly->GetAttritionGlobalDieRoll(), 4);
  EXPECT_EQ(monthly->GetAttritionLocalDieRoll(NationType::FR, 2), 0) << "the last month's dice are gone";
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
}

TEST_F(MonthlyPhasesTest, LocalAttritionRollsPerMajorNationThenPerAreaOneToFour) {
  monthly->SetOptions({OptionType::LocalAttrition});
  auto segment = SetSegment<AttritionRollSegment>(1500, SideType::ProFrench);
  // The global die, then four areas for each major in registry order.
  ScriptRolls({6, 1, 2, 3, 4, 5, 6, 1, 2});
  EXPECT_FALSE(segment->PrepareRun());
  EXPECT_EQ(monthly->GetAttritionGlobalDieRoll(), 6);
  // The expected majors are gathered in the order of AllNations, because the dice are handed out
  // in that order. A change of registry order would move the numbers to other nations.
  std::vector<NationType> majors;
  for (const auto& nation : GD::AllNations())
    if (nation->isMajor && nation->IsInPlay()) majors.push_back(nation->nationType());
  ASSERT_EQ(majors.size(), 2u);
  // The first of the nine dice, 6, is the global one. The next four, 1 to 4, fall to the first
  // major and the last four, 5, 6, 1, 2, to the second.
  const std::vector<int> expected[] = {{1, 2, 3, 4}, {5, 6, 1, 2}};
  for (std::size_t n = 0; n < majors.size(); ++n)
    for (int area = 1; area <= 4; ++area)
      EXPECT_EQ(monthly->GetAttritionLocalDieRoll(majors[n], area), expected[n][std::size_t(area - 1)])
          << EnumName(majors[n]) << " area " << area;
  // Areas run from 1 to 4, so area 5 has no die and reads as 0.
  EXPECT_EQ(monthly->GetAttritionLocalDieRoll(NationType::FR, 5), 0);
}

// A 25-unit French force supplied at home in summer (modifier -1 with a bonus of 0); the sizes and
// faces of the table rows, run through the segment for a computer side.
TEST_F(MonthlyPhasesTest, TheSegmentChecksEveryForceOfItsSideAgainstTheGlobalDie) {
  struct Case {
    int units;
    int face;
    int loss;
  };
  // With 25 units, faces 1, 3 and 6 cost 1, 2 and 4 units. Two units lose nothing even on a 6,
  // which covers the case where the segment need not stop.
  const Case cases[] = {{2, 6, 0}, {25, 1, 1}, {25, 6, 4}, {25, 3, 2}};
  for (const Case& c : cases) {
    // Forces of the previous case must go first; a survivor would be checked as well and add a
    // second entry to the log.
    for (const auto& force : GD::GetForces(false)) GD::RemoveForceFromPlay(force);
    auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
    auto force = SuppliedAt(503, Units(LandUnitType::I, c.units));
    auto enemy = Place(509, Units(LandUnitType::I, 25, NationType::AU));
    monthly->SetAttritionGlobalDieRoll(c.face);
    // A force that loses nothing is logged too, so the log has to grow by exactly one in each
    // case, including the one with a loss of 0.
    const int before = int(GD::GetLogEvents().size());
    // The return value tells whether the segment has losses to settle, not whether a check was
    // made.
    EXPECT_EQ(segment->PrepareRun(), c.loss > 0) << c.units << " units, face " << c.face;
    EXPECT_EQ(force->attritionLoss(), c.loss) << c.units << " units, face " << c.face;
    EXPECT_EQ(enemy->attritionLoss(), 0) << "the other side is not checked";
    auto entries = Entries<AttritionLogEvent>();
    ASSERT_EQ(int(GD::GetLogEvents().size()), before + 1);
    EXPECT_EQ(entries.back()->dieRoll, c.face);
    EXPECT_EQ(entries.back()->loss, c.loss);
    EXPECT_EQ(entries.back()->rollingSide, SideType::ProFrench);
    // The computer keeps the pre-computed losses, which leave on leaving the segment.
    segment->BeforeNextSegment();
    // For 25 units on a face of 6, 25 - 4 leaves 21. Up to this point the loss was only marked on
    // the force.
    EXPECT_EQ(force->Count(), c.units - c.loss);
  }
}

TEST_F(MonthlyPhasesTest, ABesiegedTwelveUnitForceInJanuaryReadsColumnSixOnAFaceOfTwo) {
  // Month, map area and siege each bear on the table column, so all three are set before the force
  // is checked.
  sequence->year = 1806;
  sequence->month = 1;
  grid->defaultMapArea = 4;
  auto garrison = Place(509, Units(LandUnitType::I, 12));
  garrison->inCity = true;
  garrison->siegeValue = 1;
  Place(509, Units(LandUnitType::I, 3, NationType::AU));
  // Guards the setup: if the garrison did not count as besieged, the loss below would come from
  // another column and mislead.
  ASSERT_TRUE(garrison->IsBesieged());
  monthly->SetAttritionGlobalDieRoll(2);
  auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
  EXPECT_TRUE(segment->PrepareRun());
  EXPECT_EQ(garrison->attritionLoss(), 3);
}

// A force whose main nation has no local roll in its area (no major wears its colour, or the
// area was not rolled) is spared.
TEST_F(MonthlyPhasesTest, LocalAttritionUsesTheNationsAreaDieSparesForcesWithoutOneAndLogsNothing) {
  monthly->SetOptions({OptionType::LocalAttrition});
  grid->defaultMapArea = 2;
  // Hex 510 is the one exception to the default area, so the two equal forces differ only in
  // whether their area has a die.
  grid->_MapAreasPerHex = std::map<int, int>{{510, 3}};
  auto inAreaTwo = Place(509, Units(LandUnitType::I, 25));
  auto inAreaThree = Place(510, Units(LandUnitType::I, 25));
  // The global face is deliberately far from the local 6, so a loss read from the wrong die would
  // show.
  monthly->SetAttritionGlobalDieRoll(1);
  monthly->SetAttritionLocalDieRoll(NationType::FR, 2, 6);
  auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
  EXPECT_TRUE(segment->PrepareRun());
  // Away from home in area 2, bonus 0: face 6 of the 21+ row, not the global face 1.
  EXPECT_EQ(inAreaTwo->attritionLoss(), 5);
  EXPECT_EQ(inAreaThree->attritionLoss(), 0) << "no local die for France in area 3";
  EXPECT_TRUE(Entries<AttritionLogEvent>().empty());
}

TEST_F(MonthlyPhasesTest, TheFirstTurnIsSkippedAfterTheSaveTheRegroupAndTheControlCheck) {
  sequence->year = monthly->StartYear();
  sequence->month = monthly->StartMonth();
  ASSERT_TRUE(sequence->IsFirstTurn());
  auto a = Place(509, Units(LandUnitType::I, 12));
  // Two forces of one side share the hex so that the regroup has something to merge, and the first
  // is demoralized so that its recovery can be seen.
  auto b = Place(509, Units(LandUnitType::I, 12));
  a->Demoralize(2);
  // A face of 6 would cost a merged force of 24 units something, so a loss of 0 below can only
  // come from the skip.
  monthly->SetAttritionGlobalDieRoll(6);
  auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
  EXPECT_FALSE(segment->PrepareRun());
  // The result is false, yet the save has been made: the skip comes after the preparatory steps,
  // not before them.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(LandForce::ForcesInHex(SideType::ProFrench, 509, false).Count(), 1) << "merged into one force";
  for (const auto& force : GD::GetForces(false)) {
    EXPECT_FALSE(force->IsDemoralized());
    EXPECT_EQ(force->attritionLoss(), 0);
  }
  EXPECT_TRUE(Entries<AttritionLogEvent>().empty());

  // The same segment is run again in the same month with just this switch changed, and now the
  // merged force does take losses.
  monthly->skipFirstTurn = false;
  EXPECT_TRUE(segment->PrepareRun()) << "a scenario may keep attrition on its first turn";
}

TEST_F(MonthlyPhasesTest, APersonChoosesLossesInTheWindowOnlyWhenThereAreAny) {
  auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
  // Leaving the attrition segment needs a following one to queue; this entry is what raises the
  // scheduled count by one below.
  sequence->segments[1520] = std::make_shared<AllianceSegment>(SideType::ProFrench);
  // Two units are too few to lose any on a 6, so PlayerRun finds no loss to choose and moves on
  // without a window.
  auto force = Place(509, Units(LandUnitType::I, 2));
  monthly->SetAttritionGlobalDieRoll(6);
  EXPECT_FALSE(segment->PrepareRun());
  const int queued = sequence->scheduledSegmentsCount();
  segment->PlayerRun();
  EXPECT_EQ(hud->Count("ShowLossChoice"), 0);
  EXPECT_EQ(sequence->scheduledSegmentsCount(), queued + 1) << "the sequence ran on";

  // A second force of 25 units does take losses. The small one stays on the map to show that it is
  // left out of the choice.
  auto large = Place(510, Units(LandUnitType::I, 25));
  EXPECT_TRUE(segment->PrepareRun());
  segment->PlayerRun();
  ASSERT_EQ(hud->Count("ShowLossChoice"), 1);
  ASSERT_TRUE(hud->lossChoice);
  // These losses are compulsory, so the window offers no way out. They are also not destroyed by
  // the window itself, since they leave the force later.
  EXPECT_FALSE(hud->lossChoice->mayCancel);
  EXPECT_FALSE(hud->lossChoice->destroyLosses);
  EXPECT_FALSE(hud->lossChoice->globalRules);
  ASSERT_EQ(hud->lossChoice->forces->Count(), 1);
  EXPECT_EQ((*hud->lossChoice->forces)[0], large);
  EXPECT_EQ(segment->RuleSet().size(), 1u) << "the steps row; no cavalry in the force";
  // Confirming only closes the window. The units go in BeforeNextSegment, where the force away
  // from home drops from 25 to 20.
  hud->lossChoice->Validate();
  EXPECT_EQ(hud->Count("HideCurrentWindow"), 1);
  segment->BeforeNextSegment();
  EXPECT_EQ(large->Count(), 20);
  EXPECT_EQ(force->Count(), 2);
}

TEST_F(MonthlyPhasesTest, NavalAttritionOnlyOnASixThenAFiveOrSix) {
  monthly->naval = true;
  struct Case {
    std::vector<int> rolls;  // the global die, then the fleet's die when it is rolled
    bool checked;
  };
  // A global 5 stops the check before any fleet die. After a global 6 the fleet's own die decides:
  // 4 spares it, 5 and 6 do not.
  const Case cases[] = {{{5}, false}, {{6, 4}, false}, {{6, 5}, true}, {{6, 6}, true}};
  for (const Case& c : cases) {
    // Fleets from earlier cases would each ask for a die and use up the script, so the sea is
    // cleared first.
    for (const auto& fleet : GD::GetNavalForces(false)) GD::RemoveNavalForceFromPlay(fleet);
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 5));
    GD::SetNewNavalForceInPlayAtSea(fleet, SeaAreaName::AtlanticOcean);
    monthly->SetAttritionGlobalDieRoll(c.rolls[0]);
    auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
    // The fleet's die is scripted only where one is due, and none may be left over. That shows a 6
    // leads to the second roll.
    if (c.rolls.size() > 1) ScriptRolls({c.rolls[1]});
    EXPECT_EQ(segment->PrepareRun(), c.checked) << c.rolls[0];
    EXPECT_EQ(fleet->attrition > 0, c.checked) << c.rolls[0];
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
    // An entry is written for a spared fleet as well, with a loss of 0.
    EXPECT_EQ(Entries<AttritionLogEvent>().back()->loss, c.checked ? fleet->attrition : 0);
  }
}

TEST_F(MonthlyPhasesTest, AnAIScoreLeavingAttritionAtZeroDoesNotDisturbTheSegment) {
  auto force = SuppliedAt(503, Units(LandUnitType::I, 25));
  monthly->SetAttritionGlobalDieRoll(6);
  auto segment = SetSegment<AttritionSegment>(1505, SideType::ProFrench);
  ASSERT_TRUE(segment->PrepareRun());
  // Scoring changes the force's `attrition` field as a side effect and leaves it at 0 here,
  // although PrepareRun had already marked units as lost.
  AttritionTable::AIScore(*force, 0, false);
  EXPECT_EQ(force->attrition, 0);
  segment->BeforeNextSegment();
  // The removal follows the marks and not the field: 25 units less the 4 marked gives 21, where
  // trusting the field would have kept all 25.
  EXPECT_EQ(force->Count(), 21) << "the marked units are the loss";
}

// Sieges -----------------------------------------------------------------------------------------

TEST_F(MonthlyPhasesTest, SiegeValuesClimbToFiveOverTheBesiegersHalfTurns) {
  auto garrison = BesiegedGarrison(0);
  garrison->siegeValue = 0;
  // Two old rolls are planted. The city's 2 must be replaced by the new 6, while the other hex has
  // no siege and must keep its 3.
  monthly->SetSiegeDieRoll(kCity, 2);
  monthly->SetSiegeDieRoll(1012, 3);
  std::vector<int> values;
  for (int half = 0; half < 6; ++half) {
    auto roll = SetSegment<SiegeRollSegment>(2800, SideType::AntiFrench);
    // One garrison is besieged, so one die is needed per run. The roll segment only stores it and
    // raises the siege value; the surrender is settled by the siege segment.
    ScriptRolls({6});
    EXPECT_FALSE(roll->PrepareRun());
    values.push_back(garrison->siegeValue);
    EXPECT_EQ(monthly->GetSiegeDieRoll(kCity), 6);
  }
  // Starting from 0, the value rises by one on each run and stops at 5, so the sixth run repeats
  // it.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(monthly->GetSiegeDieRoll(1012), 3) << "a roll of a hex not rolled again is kept";
}

TEST_F(MonthlyPhasesTest, AGarrisonSurrendersWhenItsSiegeValueReachesTheRoll) {
  struct Case {
    int siegeValue;
    int roll;
    bool surrenders;
  };
  // The garrison surrenders when the roll is not above its siege value: 3 against 3 falls, 4
  // against 3 holds. At the top value of 5 a 6 still saves it.
  const Case cases[] = {{3, 1, true},  {3, 2, true},  {3, 3, true}, {3, 4, false},
                        {3, 5, false}, {3, 6, false}, {5, 5, true}, {5, 6, false}};
  for (const Case& c : cases) {
    // Without this, a garrison that held in an earlier case would be besieged still and be
    // resolved a second time.
    for (const auto& force : GD::GetForces(false)) GD::RemoveForceFromPlay(force);
    auto garrison = BesiegedGarrison(c.siegeValue);
    monthly->SetSiegeDieRoll(kCity, c.roll);
    // The log is not cleared between cases, so the new entry is found by comparing sizes.
    const auto before = Entries<SiegeLogEvent>().size();
    auto segment = SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
    EXPECT_TRUE(segment->PrepareRun());
    auto entries = Entries<SiegeLogEvent>();
    ASSERT_EQ(entries.size(), before + 1) << "one entry per resolved siege";
    EXPECT_EQ(entries.back()->dieRoll, c.roll);
    EXPECT_EQ(entries.back()->siegeValue, c.siegeValue);
    EXPECT_EQ(entries.back()->rollingSide, SideType::AntiFrench);
    EXPECT_EQ(entries.back()->cityName, "Testburg");
    // The text ends with a link built from the city's name, which is why SetUp has to name the
    // hex.
    EXPECT_EQ(entries.back()->Message(), L::Str(c.surrenders ? "Siege_Surrender" : "Siege_Hold") + " (" +
                                             LogEvent::BuildGoToCityLink("Testburg") + ")");
    // A surrendered garrison may be out of play or merely empty; either counts as gone.
    EXPECT_EQ(garrison->IsInPlay() && garrison->Count() > 0, !c.surrenders)
        << "value " << c.siegeValue << " roll " << c.roll;
    ASSERT_EQ(segment->besiegedForces->Count(), 1);
  }
}

TEST_F(MonthlyPhasesTest, AGarrisonWithNoStoredRollIsNotResolved) {
  auto garrison = BesiegedGarrison(3);
  // Stored rolls read as 0 when missing. A plain comparison of 0 with the siege value of 3 would
  // make the garrison surrender, so the segment has to tell the two apart.
  monthly->ResetSiegeDieRoll();
  auto segment = SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
  EXPECT_FALSE(segment->PrepareRun());
  EXPECT_TRUE(garrison->IsInPlay());
  EXPECT_EQ(garrison->Count(), 2) << "a missing roll is no roll of 0";
  EXPECT_TRUE(Entries<SiegeLogEvent>().empty());
  EXPECT_TRUE(test_support::LogContains("no siege roll stored"));
}

TEST_F(MonthlyPhasesTest, ACityThatMayNotBeBesiegedGetsNoRollAndNoResolution) {
  monthly->refused.insert(kCity);
  auto garrison = BesiegedGarrison(3);
  auto roll = SetSegment<SiegeRollSegment>(2800, SideType::AntiFrench);
  // No die is scripted, as the refused city must not ask for one. Its stored roll stays at 0.
  EXPECT_FALSE(roll->PrepareRun());
  EXPECT_EQ(monthly->GetSiegeDieRoll(kCity), 0);
  // A roll of 1 against a value of 3 would normally bring the city down, so the garrison's
  // survival can only be due to the refusal.
  monthly->SetSiegeDieRoll(kCity, 1);
  auto segment = SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
  EXPECT_FALSE(segment->PrepareRun());
  EXPECT_TRUE(garrison->IsInPlay());
  for (const auto& entry : Entries<SiegeLogEvent>()) EXPECT_TRUE(entry->broken) << "only the army's broken siege";
}

TEST_F(MonthlyPhasesTest, TheActiveSidesOwnGarrisonIsNeverRolledForNorResolved) {
  auto garrison = BesiegedGarrison(3);
  // The French garrison is besieged, but it is the French half-turn: a siege is rolled for and
  // resolved in the besieger's half.
  auto roll = SetSegment<SiegeRollSegment>(1800, SideType::ProFrench);
  EXPECT_FALSE(roll->PrepareRun());
  EXPECT_EQ(monthly->GetSiegeDieRoll(kCity), 0);
  // Planted by hand as a roll that would succeed, to show that the siege segment checks the side
  // itself and does not rely on the roll segment having skipped the city.
  monthly->SetSiegeDieRoll(kCity, 1);
  auto segment = SetSegment<SiegeSegment>(1805, SideType::ProFrench);
  EXPECT_FALSE(segment->PrepareRun());
  EXPECT_TRUE(garrison->IsInPlay());
}

TEST_F(MonthlyPhasesTest, ThePersonSeesTheSiegeWindowOnlyWhenSomethingWasResolved) {
  auto segment = SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
  EXPECT_FALSE(segment->PrepareRun()) << "nothing besieged: the segment runs on";

  auto garrison = BesiegedGarrison(2);
  // A 6 against a value of 2 leaves the garrison standing. The window opens all the same, because
  // a siege that holds has been resolved too.
  monthly->SetSiegeDieRoll(kCity, 6);
  ASSERT_TRUE(segment->PrepareRun());
  segment->PlayerRun();
  ASSERT_EQ(hud->Count("ShowSiegeWindow"), 1);
  ASSERT_EQ(hud->siegeForces->Count(), 1);
  EXPECT_EQ((*hud->siegeForces)[0], garrison);
}

TEST_F(MonthlyPhasesTest, TheSiegeSegmentTestsTheAutomaticVictoryOfBothSidesAndOfNoSide) {
  // None stands for a condition that belongs to neither side; it has to end the game just as the
  // others do.
  const SideType sides[] = {SideType::ProFrench, SideType::AntiFrench, SideType::None};
  for (SideType winner : sides) {
    monthly->victoryConditions.clear();
    // The victory found in the previous pass is stored in the scenario, so it is cleared or the
    // check before `holds` turns true would fail.
    monthly->immediateVictoryConditionType = VictoryConditionType::None;
    auto condition = std::make_shared<AutomaticCondition>(winner, VictoryConditionType::Marengo_France);
    // The first run has the condition in place but unfulfilled, so the victory seen after the
    // second run comes from its fulfilment alone.
    condition->holds = false;
    monthly->victoryConditions.push_back(condition);
    auto segment = SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
    segment->PrepareRun();
    EXPECT_FALSE(monthly->HasImmediateVictory()) << EnumName(winner);
    condition->holds = true;
    segment->PrepareRun();
    EXPECT_EQ(monthly->immediateVictoryConditionType, VictoryConditionType::Marengo_France) << EnumName(winner);
  }
}

TEST_F(MonthlyPhasesTest, LeavingTheSiegeSegmentResetsTheAllianceCache) {
  // A recognisable value is planted in the cache; reading anything else afterwards shows that
  // leaving the segment dropped it.
  monthly->SetAllianceDRMUnlimitedCache(3);
  auto segment = SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
  segment->BeforeNextSegment();
  monthly->alliance = true;
  EXPECT_NE(monthly->AllianceDRMUnlimited(), 3) << "the modifier is computed afresh";
}

// Alliance ---------------------------------------------------------------------------------------

TEST_F(MonthlyPhasesTest, TheAllianceTotalTriggersTheZeroAndSevenResultsWithTheClampedModifier) {
  struct Case {
    int modifier;
    int die;
    int usedModifier;
    std::vector<std::string> results;
  };
  // The modifier is clamped before it is added. With -6 it becomes -4, so a die of 4 totals 0 and
  // a die of 5 totals 1; unclamped, the 4 would give -2. At the other end 3 + 4 reaches 7, while 3
  // + 3 triggers nothing.
  const Case cases[] = {
      {3, 4, 3, {"seven"}}, {3, 3, 3, {}}, {-6, 4, -4, {"zero"}}, {-6, 5, -4, {}}, {-1, 1, -1, {"zero"}},
  };
  for (const Case& c : cases) {
    monthly->results.clear();
    // The hooks' record and both counters add up over runs, so each case starts them from zero.
    monthly->allianceZero = monthly->allianceSeven = 0;
    monthly->SetAllianceDRMUnlimitedCache(c.modifier);
    auto segment = SetSegment<AllianceSegment>(2520, SideType::AntiFrench);
    ScriptRolls({c.die});
    segment->Roll();
    auto entries = Entries<AllianceLogEvent>();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()->dieRoll, c.die);
    EXPECT_EQ(entries.back()->modifier, c.usedModifier);
    EXPECT_EQ(entries.back()->rollingSide, SideType::AntiFrench);
    EXPECT_EQ(monthly->results, c.results) << c.modifier << " + " << c.die;
    // A result raises its counter by one and leaves the other alone; a total in between leaves
    // both at 0.
    EXPECT_EQ(monthly->allianceZero, c.results == std::vector<std::string>{"zero"} ? 1 : 0);
    EXPECT_EQ(monthly->allianceSeven, c.results == std::vector<std::string>{"seven"} ? 1 : 0);
  }
}

TEST_F(MonthlyPhasesTest, TheSideNotFavouredAndAScenarioWithoutTheRuleDoNotRoll) {
  // The rule is on here, but the favoured side is AntiFrench, so ProFrench is turned away. The
  // second half of the test favours the right side and switches the rule off instead.
  auto segment = SetSegment<AllianceSegment>(1520, SideType::ProFrench);
  segment->Roll();
  monthly->alliance = false;
  segment = SetSegment<AllianceSegment>(2520, SideType::AntiFrench);
  EXPECT_FALSE(segment->PrepareRun()) << "passes in one frame";
  // Roll alone does not save; the single save comes from PrepareRun, which makes it even when
  // there is nothing to roll.
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(Entries<AllianceLogEvent>().empty());
  // The hook for the end of the check still runs once, although no roll was made.
  EXPECT_EQ(monthly->results, std::vector<std::string>{"after"});
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
}

TEST_F(MonthlyPhasesTest, DiplomacyStopsOnTheAllianceWindowForAPerson) {
  monthly->diplomacy = true;
  // Diplomacy alone replaces the die; this second switch is what makes the segment wait for a
  // person.
  monthly->stopOnDiplomacy = true;
  auto segment = SetSegment<AllianceSegment>(2520, SideType::AntiFrench);
  EXPECT_TRUE(segment->PrepareRun());
  EXPECT_TRUE(Entries<AllianceLogEvent>().empty()) << "diplomacy replaces the roll";
  segment->PlayerRun();
  EXPECT_EQ(hud->Count("ShowAllianceWindow"), 1);
}

TEST_F(MonthlyPhasesTest, AnAutomaticVictoryOnLeavingTheAllianceSegmentQueuesTheFinalSegment) {
  const SideType sides[] = {SideType::ProFrench, SideType::AntiFrench, SideType::None};
  for (SideType winner : sides) {
    monthly->victoryConditions.clear();
    monthly->immediateVictoryConditionType = VictoryConditionType::None;
    monthly->victoryConditions.push_back(
        std::make_shared<AutomaticCondition>(winner, VictoryConditionType::Marengo_France));
    // Each winner gets a fresh sequence, so nothing queued by the previous pass can be counted. It
    // must also be the one held by GameData, where the segments look it up.
    auto table = std::make_shared<GameSequence>(monthly);
    table->year = 1805;
    table->month = 6;
    // The sequence is set down on the alliance segment, so Run leaves it and reaches the victory
    // check.
    table->segmentNumber = 1520;
    GameData::Instance()->gameSequence = table;
    table->Run();
    // One queued segment, and that the final one, means the production segment was not queued
    // beside it.
    ASSERT_EQ(table->scheduledSegmentsCount(), 1) << EnumName(winner);
    EXPECT_EQ(table->ScheduledSegments().front(), table->finalSegment) << EnumName(winner);
  }
  // The counterpart without any condition shows that the final segment above was due to the
  // victory and not to leaving 1520 as such.
  monthly->victoryConditions.clear();
  monthly->immediateVictoryConditionType = VictoryConditionType::None;
  auto table = std::make_shared<GameSequence>(monthly);
  table->year = 1805;
  table->month = 6;
  table->segmentNumber = 1520;
  GameData::Instance()->gameSequence = table;
  table->Run();
  EXPECT_EQ(table->segmentNumber, 1540) << "no victory: the production segment follows";
}

// Production -------------------------------------------------------------------------------------

TEST_F(MonthlyPhasesTest, TheProductionDieIsKeptUntilTheAllianceSegmentClearsIt) {
  auto production = SetSegment<ProductionSegment>(1540, SideType::ProFrench);
  ScriptRolls({4});
  EXPECT_FALSE(production->PrepareRun()) << "no force pool";
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ProductionSegment::DieRoll(), 4);
  // A second die is offered and must stay unused: a die already above 0 is kept, so reloading a
  // game cannot change the month's production.
  ScriptRolls({2});
  production->PrepareRun();
  EXPECT_EQ(ProductionSegment::DieRoll(), 4) << "resumed after a save: the same die";
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);

  // The die is cleared on leaving an alliance segment, even one of the other side, so the next
  // production rolls anew.
  SetSegment<AllianceSegment>(2520, SideType::AntiFrench)->BeforeNextSegment();
  EXPECT_EQ(ProductionSegment::DieRoll(), 0);
}

// The die lives outside the game data object, so starting or loading a game has to reset it
// explicitly; each half plants a 4 first to prove it.
TEST_F(MonthlyPhasesTest, ANewGameAndALoadedSaveWithoutADieStartFromZero) {
  ProductionSegment::SetDieRoll(4);
  GameData::Instance()->InitGameData();
  EXPECT_EQ(ProductionSegment::DieRoll(), 0);

  ProductionSegment::SetDieRoll(4);
  pugi::xml_document document;
  auto root = document.append_child("GameData");
  // The save holds a scenario title and no die, so loading has to fall back to 0 instead of
  // keeping the planted 4.
  root.append_child("Scenario").append_attribute("title").set_value("Marengo");
  ASSERT_TRUE(GameData::Instance()->LoadXML(root));
  EXPECT_EQ(ProductionSegment::DieRoll(), 0);
}

TEST_F(MonthlyPhasesTest, TheProductionWindowOpensOnlyWithPoolUnitsAndPoints) {
  monthly->forcePool = true;
  monthly->producers = {NationType::FR};
  auto production = SetSegment<ProductionSegment>(1540, SideType::ProFrench);
  // There are points now but no units to buy. The next check turns this round, with units in the
  // pool and no points.
  monthly->points = {2, 0, 0};
  EXPECT_FALSE(production->PrepareRun()) << "an empty pool";

  GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  GD::ApplyTempLossAndForcePool();
  monthly->points = {};
  EXPECT_FALSE(production->PrepareRun()) << "no points this month";
  // One point in the third place alone is enough, so the segment must look at all three and not
  // just the first.
  monthly->points = {0, 0, 1};
  EXPECT_TRUE(production->PrepareRun());

  production->PlayerRun();
  EXPECT_EQ(hud->Count("ShowProductionWindow"), 1);
  // The window is given the scenario's producing nations.
  EXPECT_EQ(hud->productionNations, std::vector<NationType>{NationType::FR});
}

}  // namespace
}  // namespace forces_test
