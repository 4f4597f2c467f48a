// The loss search judges each combination by counts that follow the units entering and leaving it;
// this compares it, over seeded armies, losses and row sets, with the way it used to judge them:
// every combination marked and every row asked through LossRulesEntity::Validate. The pool it
// searches, read from each unit once, is compared with the pool built over unit groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "forces/LossesFixture.h"
#include "infra/DiceUtil.h"
#include "operations/LandForceLosses.h"
#include "operations/LossRulesEntity.h"
#include "support/TestSupport.h"
#include "units/Leader.h"

namespace forces_test {
namespace {

enum class RowSet { StepsOnly, GuardAndCharge, ColourAndMorale, AttritionCavalry, BattleCavalry, Everything };

struct Trial {
  std::vector<LandUnitPtr> units;
  int loss = 1;
  bool combat = false;
  bool supplied = false;
  RowSet rowSet = RowSet::StepsOnly;
};

class LossSearchComparisonTest : public LossesTest {
 protected:
  Trial Draw(std::mt19937& generator) {
    static const std::vector<LandUnitType> kinds{LandUnitType::I,  LandUnitType::K,  LandUnitType::L, LandUnitType::M,
                                                 LandUnitType::P,  LandUnitType::LB, LandUnitType::C, LandUnitType::CC,
                                                 LandUnitType::CX, LandUnitType::GI, LandUnitType::GC};
    auto below = [&generator](int n) { return int(generator() % unsigned(n)); };
    Trial trial;
    // Small armies walk every combination and draw among equal ones; large ones stop early.
    const int size = below(3) == 0 ? 2 + below(10) : 12 + below(40);
    for (int i = 0; i < size; ++i) {
      LandUnitType kind = kinds[std::size_t(below(int(kinds.size())))];
      NationType nation = below(4) == 0 ? NationType::AU : NationType::FR;
      trial.units.push_back(LandUnit::BuildLandUnit(nation, kind));
    }
    if (below(3) == 0) trial.units.push_back(std::make_shared<Leader>(LeaderName::Lannes));
    if (below(3) == 0) trial.units.push_back(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply));
    trial.loss = 1 + below(12);
    trial.combat = below(2) == 0;
    trial.supplied = below(2) == 0;
    trial.rowSet = RowSet(below(6));
    return trial;
  }

  // The rows of the trial on the loss channel, with the battle or the segment they read.
  void SetUpRows(const Trial& trial) {
    using T = GameEntityRulesType;
    std::vector<GameEntityRulesData> rows{Row(T::LossSteps, trial.loss)};
    auto battle = GuardBattle();
    battle->attackingLeader = std::make_shared<Leader>(LeaderName::Lannes);
    battle->attackerMoraleLoss = 1;
    battle->attackerLoss = 2;
    bool inBattle = true;
    switch (trial.rowSet) {
      case RowSet::StepsOnly:
        inBattle = false;
        break;
      case RowSet::GuardAndCharge:
        rows.push_back(Row(T::CombatLossGuard, 0));
        rows.push_back(Row(T::CombatLossCavalryCharge, 0));
        break;
      case RowSet::ColourAndMorale:
        rows.push_back(Row(T::CombatLossColor, trial.loss));
        rows.push_back(Row(T::CombatLossMorale, trial.loss));
        break;
      case RowSet::AttritionCavalry:
        inBattle = false;
        SetSegment<AttritionSegment>(2505, SideType::ProFrench);
        rows.push_back(Row(T::Cavalry, trial.loss));
        break;
      case RowSet::BattleCavalry:
        rows.push_back(Row(T::Cavalry, trial.loss));
        break;
      case RowSet::Everything:
        for (T type : {T::CombatLossGuard, T::CombatLossCavalryCharge, T::CombatLossColor, T::CombatLossMorale,
                       T::Cavalry, T::UniqueColor})
          rows.push_back(Row(type, trial.loss / 2));
        break;
    }
    SetRows(rows, trial.loss);
    event->SetLandBattle(inBattle ? battle : nullptr);
  }

  // The search as it was: the same preparation, then each combination marked and every row validated.
  bool MarkedAndValidated(LandForce& force, int loss, bool combat) {
    event->SetForces(std::make_shared<LandForceGroup>(force.landForceGroup()));
    force.landUnits()->MarkAllUnitsAsDestroyed(false);
    auto pool = force.LossCandidatePool(loss, combat);
    const auto values = force.LossValues();
    const auto rules = event->rules();
    auto allRowsValid = [&rules]() {
      for (const auto& row : *rules)
        if (row && !LossRulesEntity::Validate(*row, nullptr)) return false;
      return true;
    };
    return LandForce::ChooseLossCombination(pool->ToList(), loss, allRowsValid, [&values](const LandUnitPtr& unit) {
      auto found = values.find(unit.get());
      return found != values.end() ? found->second : 0;
    });
  }

  // The candidate pool built over unit groups as it was: loss stacks cut by the group, each kept to
  // its limit, the rows' cavalry and Guard added one by one, and the group sorted by loss value.
  static std::vector<LandUnitPtr> PoolOverGroups(const LandForce& force, int loss, bool combat) {
    auto channel = GE::Get<LossGameEvent>();
    auto battle = channel->landBattle();
    const int morale = battle ? battle->Morale(force.side(), true) : force.Morale(false);
    auto steps = force.GetAllLandUnitsAsGroup([](const LandUnitPtr& unit) { return unit->IsCombat(); });
    int ofMorale = 0;
    for (const auto& unit : *steps)
      if (AsCombat(unit)->Morale() == morale) ++ofMorale;
    const int b = std::min(loss, ofMorale);
    const int other = combat ? loss - (b + 1) / 2 : loss;
    auto pool = std::make_shared<LandUnitGroup>();
    for (const auto& stack : steps->AllStacksGroupingForLossPreComputation()) {
      int limit = loss;
      for (const auto& unit : *stack)
        if (battle && AsCombat(unit)->Morale() != morale) limit = std::max(0, other);
      if (stack->Count() > limit) stack->RemoveLastItemsFromIndex(limit);
      pool->AddUnique(stack);
    }
    for (const auto& unit : force.GetLandUnits()) {
      if (channel->HasRule(GameEntityRulesType::CombatLossCavalryCharge) && unit->IsCavalry()) pool->AddUnique(unit);
    }
    for (const auto& unit : force.GetLandUnits()) {
      if (channel->HasRule(GameEntityRulesType::CombatLossGuard) && unit->nationType() == NationType::FR &&
          unit->type() == LandUnitType::GI)
        pool->AddUnique(unit);
    }
    const auto values = force.LossValues();
    pool->SortByLossValue([&values](const CombatLandUnit& step) { return values.at(&step); });
    return pool->ToList();
  }

  static std::vector<int> MarkedPlaces(const LandForce& force) {
    std::vector<int> places;
    const auto units = force.GetLandUnits();
    for (std::size_t i = 0; i < units.size(); ++i)
      if (units[i]->isDestroyed()) places.push_back(int(i));
    return places;
  }
};

TEST_F(LossSearchComparisonTest, CountedRowsChooseTheUnitsThatValidatingEveryCombinationChose) {
  std::mt19937 generator(20261227);
  int found = 0, notFound = 0, smallWalks = 0;
  for (int trialNumber = 0; trialNumber < 48; ++trialNumber) {
    Trial trial = Draw(generator);
    // A unit standing twice (a corrupt stack) counts in both places.
    if (trialNumber % 4 == 3) trial.units.push_back(trial.units.front());
    SetSegment<MovementSegment>(1570, SideType::ProFrench);
    auto force = trial.supplied ? SuppliedAt(503, trial.units) : Place(503, trial.units);
    SetUpRows(trial);
    const std::string label = "trial " + std::to_string(trialNumber) + ", " + std::to_string(trial.units.size()) +
                              " units, loss " + std::to_string(trial.loss) + ", rows " +
                              std::to_string(int(trial.rowSet));

    test_support::SeedRandom(std::uint64_t(trialNumber) + 1);
    const bool before = MarkedAndValidated(*force, trial.loss, trial.combat);
    const std::vector<int> chosenBefore = MarkedPlaces(*force);
    const int drawAfterBefore = DiceUtil::DX(1000000);

    force->landUnits()->MarkAllUnitsAsDestroyed(false);
    test_support::SeedRandom(std::uint64_t(trialNumber) + 1);
    const bool now = force->PreComputeLosses(trial.loss, trial.combat);
    EXPECT_EQ(now, before) << label;
    EXPECT_EQ(MarkedPlaces(*force), chosenBefore) << label;
    // The same dice were drawn, so whatever follows sees the same rolls.
    EXPECT_EQ(DiceUtil::DX(1000000), drawAfterBefore) << label;
    // The rows end as Validate judges the marks left.
    for (const auto& row : *event->rules()) {
      const bool recorded = row->isValid;
      LossRulesEntity::Validate(*row, nullptr);
      EXPECT_EQ(recorded, row->isValid) << label << ", row " << EnumName(row->ruleType);
    }

    (before ? found : notFound)++;
    if (int(force->LossCandidatePool(trial.loss, trial.combat)->Count()) < 15) ++smallWalks;
    GD::RemoveForceFromPlay(force);
  }
  // Both outcomes, and walks that meet the thresholds and draws among equals, were compared.
  EXPECT_GE(found, 20);
  EXPECT_GE(notFound, 3);
  EXPECT_GE(smallWalks, 5);
}

TEST_F(LossSearchComparisonTest, ThePoolReadFromEachUnitOnceIsThePoolBuiltOverUnitGroups) {
  std::mt19937 generator(20261229);
  int withDuplicate = 0, cut = 0;
  for (int trialNumber = 0; trialNumber < 40; ++trialNumber) {
    Trial trial = Draw(generator);
    // A unit standing twice in its force (a corrupt stack) joins the pool once.
    if (trialNumber % 5 == 0) {
      trial.units.push_back(trial.units.front());
      ++withDuplicate;
    }
    SetSegment<MovementSegment>(1570, SideType::ProFrench);
    auto force = trial.supplied ? SuppliedAt(503, trial.units) : Place(503, trial.units);
    SetUpRows(trial);
    const std::string label = "trial " + std::to_string(trialNumber) + ", loss " + std::to_string(trial.loss) +
                              ", rows " + std::to_string(int(trial.rowSet));
    const std::vector<LandUnitPtr> expected = PoolOverGroups(*force, trial.loss, trial.combat);
    EXPECT_EQ(force->LossCandidatePool(trial.loss, trial.combat)->ToList(), expected) << label;
    EXPECT_EQ(force->LossCandidatePool(trial.loss, trial.combat, force->LossValues())->ToList(), expected) << label;
    if (int(expected.size()) < force->CombatSteps(false)) ++cut;
    GD::RemoveForceFromPlay(force);
  }
  EXPECT_GE(withDuplicate, 8);
  // Stacks were cut to their limits in many trials.
  EXPECT_GE(cut, 10);
}

TEST_F(LossSearchComparisonTest, AUnitStandingTwiceCountsTwiceBesideStepsJustLikeIt) {
  // Steps alike share their counts in the search; the infantry standing twice in its force (a
  // corrupt stack) counts as two steps, so only the other infantry and the light infantry make a
  // loss of two.
  std::vector<LandUnitPtr> units;
  for (LandUnitType type : {LandUnitType::I, LandUnitType::I, LandUnitType::K})
    units.push_back(LandUnit::BuildLandUnit(NationType::FR, type));
  units.push_back(units.front());
  auto force = Place(503, units);
  SetRows({Row(GameEntityRulesType::LossSteps, 2)}, 2);
  test_support::SeedRandom(3);
  ASSERT_TRUE(MarkedAndValidated(*force, 2, false));
  const std::vector<int> validated = MarkedPlaces(*force);
  EXPECT_EQ(validated, (std::vector<int>{1, 2}));
  force->landUnits()->MarkAllUnitsAsDestroyed(false);
  test_support::SeedRandom(3);
  ASSERT_TRUE(force->PreComputeLosses(2, false));
  EXPECT_EQ(MarkedPlaces(*force), validated);
}

TEST_F(LossSearchComparisonTest, ASearchReadOnceAndAskedAsRowsFallAwayAnswersAsAFreshSearchEachTime) {
  // As a battle's rows are tried: all of them, then one fewer from the last at a time, down to the
  // steps alone. Dropping the charge and Guard rows takes their units out of the pool.
  std::mt19937 generator(20261230);
  int asks = 0, changed = 0;
  for (int trialNumber = 0; trialNumber < 24; ++trialNumber) {
    Trial trial = Draw(generator);
    trial.rowSet = RowSet::Everything;
    if (trialNumber % 4 == 3) trial.units.push_back(trial.units.front());
    SetSegment<MovementSegment>(1570, SideType::ProFrench);
    auto force = trial.supplied ? SuppliedAt(503, trial.units) : Place(503, trial.units);
    SetUpRows(trial);
    const auto rows = event->rules();
    LandForceLossSearch search(*force);
    std::vector<int> poolBefore;
    while (!rows->empty()) {
      const std::string label = "trial " + std::to_string(trialNumber) + ", loss " + std::to_string(trial.loss) + ", " +
                                std::to_string(rows->size()) + " rows";
      test_support::SeedRandom(std::uint64_t(trialNumber) * 31 + rows->size());
      const bool fresh = force->PreComputeLosses(trial.loss, trial.combat);
      const std::vector<int> freshMarks = MarkedPlaces(*force);
      const int freshDraw = DiceUtil::DX(1000000);
      std::vector<bool> freshRows;
      for (const auto& row : *rows) freshRows.push_back(row->isValid);

      test_support::SeedRandom(std::uint64_t(trialNumber) * 31 + rows->size());
      EXPECT_EQ(search.Mark(trial.loss, trial.combat), fresh) << label;
      EXPECT_EQ(MarkedPlaces(*force), freshMarks) << label;
      EXPECT_EQ(DiceUtil::DX(1000000), freshDraw) << label;
      std::vector<bool> searchRows;
      for (const auto& row : *rows) searchRows.push_back(row->isValid);
      EXPECT_EQ(searchRows, freshRows) << label;

      const auto pool = force->LossCandidatePool(trial.loss, trial.combat)->Count();
      if (!poolBefore.empty() && int(pool) != poolBefore.back()) ++changed;
      poolBefore.push_back(int(pool));
      ++asks;
      rows->pop_back();
    }
    GD::RemoveForceFromPlay(force);
  }
  EXPECT_GE(asks, 100);
  // The pool changed under the search in several trials.
  EXPECT_GE(changed, 5);
}

TEST_F(LossSearchComparisonTest, DroppingTheChargeRowTakesTheChargingCavalryOutOfASearchReadOnce) {
  // Three cavalry alike, a loss of one: the charge row brings all three into the pool, the steps
  // row alone one of them, so the draw among equals differs.
  std::vector<LandUnitPtr> units;
  for (int i = 0; i < 3; ++i) units.push_back(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
  auto force = Place(503, units);
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SetRows({Row(GameEntityRulesType::LossSteps, 1), Row(GameEntityRulesType::CombatLossCavalryCharge, 1)}, 1);
    LandForceLossSearch search(*force);
    ASSERT_TRUE(search.Mark(1, true));
    event->rules()->pop_back();
    test_support::SeedRandom(seed);
    ASSERT_TRUE(force->PreComputeLosses(1, true));
    const std::vector<int> fresh = MarkedPlaces(*force);
    EXPECT_EQ(fresh, (std::vector<int>{0}));
    test_support::SeedRandom(seed);
    ASSERT_TRUE(search.Mark(1, true));
    EXPECT_EQ(MarkedPlaces(*force), fresh) << "seed " << seed;
  }
}

TEST_F(LossSearchComparisonTest, ASearchReadOnceAnswersAsAFreshSearchWhateverLossOrBattleItIsAskedFor) {
  // Stacks of two colours and two arms: the loss limits each stack, and a battle limits the stacks
  // of another morale than its own.
  std::vector<LandUnitPtr> units;
  for (auto [nation, type, count] :
       {std::tuple{NationType::FR, LandUnitType::I, 4}, std::tuple{NationType::FR, LandUnitType::C, 3},
        std::tuple{NationType::AU, LandUnitType::I, 3}, std::tuple{NationType::FR, LandUnitType::GI, 2}})
    for (int i = 0; i < count; ++i) units.push_back(LandUnit::BuildLandUnit(nation, type));
  auto force = Place(503, units);
  struct Ask {
    int loss;
    bool combat;
    bool inBattle;
  };
  const std::vector<Ask> asks{{1, false, false}, {3, false, false}, {3, true, false},  {3, true, true},
                              {2, true, true},   {5, true, true},   {5, false, false}, {1, false, false}};
  SetRows({Row(GameEntityRulesType::LossSteps, 1)}, 1);
  LandForceLossSearch search(*force);
  const auto battle = GuardBattle();
  for (std::size_t i = 0; i < asks.size(); ++i) {
    const Ask& ask = asks[i];
    const std::string label = "ask " + std::to_string(i);
    SetRows({Row(GameEntityRulesType::LossSteps, ask.loss)}, ask.loss);
    event->SetLandBattle(ask.inBattle ? battle : nullptr);
    test_support::SeedRandom(i + 1);
    const bool fresh = force->PreComputeLosses(ask.loss, ask.combat);
    const std::vector<int> freshMarks = MarkedPlaces(*force);
    const int freshDraw = DiceUtil::DX(1000000);
    test_support::SeedRandom(i + 1);
    EXPECT_EQ(search.Mark(ask.loss, ask.combat), fresh) << label;
    EXPECT_EQ(MarkedPlaces(*force), freshMarks) << label;
    EXPECT_EQ(DiceUtil::DX(1000000), freshDraw) << label;
  }
}

// A scenario whose morale hook the test sets, counting how often it is asked.
class MoraleHookScenario : public LossScenario {
 public:
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override {
    ++questions;
    return hook ? hook(unit) : LossScenario::CombatLandUnitDefaultMorale(unit);
  }

  std::function<int(const CombatLandUnit&)> hook;
  mutable int questions = 0;
};

// The morale hooks read the step's nation and type, the nation holding it, and the force it stands
// in (the force's leaders, its hex); the search asks the hook once per kind of step of a force in
// play, and must still find what asking every step finds.
class MoraleHookLossTest : public LossSearchComparisonTest {
 protected:
  void SetUp() override {
    LossSearchComparisonTest::SetUp();
    scenario = UseScenario<MoraleHookScenario>();
    SetRows({Row(GameEntityRulesType::LossSteps, 3)}, 3);
  }

  static std::vector<LandUnitPtr> Army(bool withNapoleon) {
    std::vector<LandUnitPtr> units;
    for (LandUnitType type : {LandUnitType::I, LandUnitType::C, LandUnitType::LB, LandUnitType::GI})
      for (NationType nation : {NationType::FR, NationType::RU})
        for (int i = 0; i < 2; ++i) units.push_back(LandUnit::BuildLandUnit(nation, type));
    // Two steps alike but for the nation holding them.
    auto held = LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 2, NationType::AU);
    for (const auto& unit : *held) units.push_back(unit);
    if (withNapoleon) units.push_back(std::make_shared<Leader>(LeaderName::Napoleon));
    return units;
  }

  std::shared_ptr<MoraleHookScenario> scenario;
};

struct MoraleHookCase {
  const char* name;
  std::function<int(const CombatLandUnit&)> hook;
};

TEST_F(MoraleHookLossTest, StepsAskedOncePerKindGetTheMoraleEachStepIsGiven) {
  const int quiet = 600, russian = 503;
  const std::vector<MoraleHookCase> cases{
      {"by nation and type",
       [](const CombatLandUnit& unit) {
         if (unit.nationType() == NationType::FR) return unit.type() == LandUnitType::LB ? 2 : 1;
         return unit.BaseMorale();
       }},
      {"by the nation holding the step",
       [](const CombatLandUnit& unit) { return unit.owningNationType != NationType::Undefined ? 3 : 0; }},
      {"by the force's leaders",
       [](const CombatLandUnit& unit) {
         auto force = unit.FindForce();
         const bool led = force && force->HasLeader(LeaderName::Napoleon);
         if (unit.nationType() == NationType::FR && unit.type() == LandUnitType::I) return led ? 3 : 1;
         return unit.BaseMorale();
       }},
      {"by the force's hex",
       [russian](const CombatLandUnit& unit) {
         auto force = unit.FindForce();
         if (unit.nationType() == NationType::RU && force && force->hexNumber() == russian) return 3;
         return unit.BaseMorale();
       }},
  };
  for (const auto& hookCase : cases) {
    scenario->hook = hookCase.hook;
    // One force on each hex, led and not: the hook's answers for one kind differ between them.
    auto led = Place(quiet, Army(true));
    auto unled = Place(russian, Army(false));
    for (const auto& force : {led, unled}) {
      const std::vector<LandUnitPtr> expected = PoolOverGroups(*force, 3, false);
      const auto values = force->LossValues();
      scenario->questions = 0;
      EXPECT_EQ(force->LossCandidatePool(3, false, values)->ToList(), expected) << hookCase.name;
      // Nine kinds: four types of two nations, and the held infantry.
      EXPECT_EQ(scenario->questions, 9) << hookCase.name;
      EXPECT_EQ(force->LossCandidatePool(3, false)->ToList(), expected) << hookCase.name;
    }
    // A search of a force not in play asks each step: its steps stand in forces in play that the
    // hooks read, one led and one not.
    // Taken by turns, so that steps of one kind from the two forces stand side by side.
    std::vector<LandUnitPtr> mixed;
    const auto ledUnits = led->GetLandUnits(), unledUnits = unled->GetLandUnits();
    for (std::size_t i = 0; i < std::max(ledUnits.size(), unledUnits.size()); ++i)
      for (const auto* units : {&ledUnits, &unledUnits})
        if (i < units->size() && (*units)[i]->IsCombat()) mixed.push_back((*units)[i]);
    LandForce apart;
    for (const auto& unit : mixed) apart.AddLandUnit(unit);
    EXPECT_EQ(apart.LossCandidatePool(3, false)->ToList(), PoolOverGroups(apart, 3, false)) << hookCase.name;
    // The loss values it chooses by are each step's own as well.
    test_support::SeedRandom(7);
    const bool validated = MarkedAndValidated(apart, 3, false);
    const std::vector<int> chosen = MarkedPlaces(apart);
    apart.landUnits()->MarkAllUnitsAsDestroyed(false);
    test_support::SeedRandom(7);
    EXPECT_EQ(apart.PreComputeLosses(3, false), validated) << hookCase.name;
    EXPECT_EQ(MarkedPlaces(apart), chosen) << hookCase.name;
    apart.landUnits()->MarkAllUnitsAsDestroyed(false);
    GD::RemoveForceFromPlay(led);
    GD::RemoveForceFromPlay(unled);
  }
}

TEST_F(MoraleHookLossTest, AnswersAreNotKeptFromOneSearchToTheNext) {
  // The force's leader decides the infantry's morale, and so which steps the loss takes first.
  scenario->hook = [](const CombatLandUnit& unit) {
    auto force = unit.FindForce();
    if (unit.type() != LandUnitType::I) return 2;
    return force && force->HasLeader(LeaderName::Napoleon) ? 3 : 1;
  };
  std::vector<LandUnitPtr> units;
  for (LandUnitType type : {LandUnitType::I, LandUnitType::I, LandUnitType::C, LandUnitType::C})
    units.push_back(LandUnit::BuildLandUnit(NationType::FR, type));
  auto force = Place(600, units);
  SetRows({Row(GameEntityRulesType::LossSteps, 2)}, 2);
  auto marked = [&units]() {
    std::vector<bool> marks;
    for (const auto& unit : units) marks.push_back(unit->isDestroyed());
    return marks;
  };
  ASSERT_TRUE(force->PreComputeLosses(2, false));
  EXPECT_EQ(marked(), (std::vector<bool>{true, true, false, false}));
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Napoleon));
  ASSERT_TRUE(force->PreComputeLosses(2, false));
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, true, true}));
}

}  // namespace
}  // namespace forces_test

namespace forces_test {
namespace {

// What the search saw: the units it marked, and the next draw after it.
struct SearchOutcome {
  bool found = false;
  std::vector<const LandUnit*> marked;
  int nextDraw = 0;
  bool operator==(const SearchOutcome&) const = default;
};

class KeptLossReadingTest;

struct KeptReadingCase {
  const char* name;
  std::vector<std::tuple<NationType, LandUnitType>> army;
  int loss;
  // The force is placed supplied in France's colour, or out of supply.
  bool supplied;
  // The write, given the force, its units and the units the search marked before it.
  std::function<void(KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>&)>
      write;
  // What the game holds before the force is placed, when it is more than the fixture's.
  std::function<void(KeptLossReadingTest&)> prepare = {};
};

// The units a search of a force in play reads are read again only when something they were read
// from changed: each writer of what the reading holds is followed by a search that must answer as
// the search that marks every combination and validates every row, and as something else than
// before the write, so that a reading kept past the write would be caught.
class KeptLossReadingTest : public MoraleHookLossTest, public ::testing::WithParamInterface<KeptReadingCase> {
 public:
  using MoraleHookLossTest::austria;
  using MoraleHookLossTest::france;
  using MoraleHookLossTest::scenario;

  SearchOutcome Search(LandForce& force, int loss) {
    test_support::SeedRandom(11);
    SearchOutcome outcome;
    outcome.found = force.PreComputeLosses(loss, false);
    outcome.marked = MarkedUnits(force);
    outcome.nextDraw = DiceUtil::DX(1000000);
    return outcome;
  }

  SearchOutcome Validated(LandForce& force, int loss) {
    force.landUnits()->MarkAllUnitsAsDestroyed(false);
    test_support::SeedRandom(11);
    SearchOutcome outcome;
    outcome.found = MarkedAndValidated(force, loss, false);
    outcome.marked = MarkedUnits(force);
    outcome.nextDraw = DiceUtil::DX(1000000);
    return outcome;
  }

  static std::vector<const LandUnit*> MarkedUnits(const LandForce& force) {
    std::vector<const LandUnit*> marked;
    for (const auto& unit : force.GetLandUnits())
      if (unit->isDestroyed()) marked.push_back(unit.get());
    return marked;
  }

  // The nation of the first unit of the army that the search did not mark.
  static std::shared_ptr<Nation> NationNotTaken(const std::vector<LandUnitPtr>& units,
                                                const std::vector<const LandUnit*>& taken) {
    for (const auto& unit : units)
      if (std::find(taken.begin(), taken.end(), unit.get()) == taken.end()) return unit->nation();
    return nullptr;
  }
};

TEST_P(KeptLossReadingTest, ASearchAfterTheWriteAnswersAsAFreshOne) {
  const KeptReadingCase& writer = GetParam();
  if (writer.prepare) writer.prepare(*this);
  std::vector<LandUnitPtr> units;
  for (auto [nation, type] : writer.army) units.push_back(LandUnit::BuildLandUnit(nation, type));
  auto force = writer.supplied ? SuppliedAt(503, units) : Place(503, units);
  SetRows({Row(GameEntityRulesType::LossSteps, writer.loss)}, writer.loss);
  // Twice, so that the second search runs over the reading the first one kept.
  Search(*force, writer.loss);
  const SearchOutcome before = Search(*force, writer.loss);
  ASSERT_TRUE(before.found);

  writer.write(*this, *force, units, before.marked);
  const SearchOutcome kept = Search(*force, writer.loss);
  const SearchOutcome fresh = Validated(*force, writer.loss);
  EXPECT_EQ(kept, fresh);
  EXPECT_NE(fresh, before);
  // Rows and marks stay as the search left them for a search that reads nothing new.
  const SearchOutcome again = Search(*force, writer.loss);
  EXPECT_EQ(again, fresh);
}

using NT = NationType;
using UT = LandUnitType;

const std::vector<KeptReadingCase> kKeptReadingCases{
    {"AStepJoinsTheForce",
     {{NT::FR, UT::I}, {NT::FR, UT::I}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce& force, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>&) {
       force.AddLandUnit(LandUnit::BuildLandUnit(NT::FR, UT::L));
     }},
    {"AStepLeavesTheForce",
     {{NT::FR, UT::I}, {NT::FR, UT::L}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce& force, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       force.RemoveLandUnit(units[1]);
     }},
    {"TheForcesUnitsChangePlaces",
     {{NT::FR, UT::I}, {NT::FR, UT::I}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce& force, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       force.RemoveLandUnit(units[0]);
       force.AddLandUnit(units[0]);
     }},
    {"ANewStepStandsWhereADroppedOneStood",
     {{NT::FR, UT::I}, {NT::FR, UT::L}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce& force, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       // The light infantry freed, the new step of its class may be made in its memory.
       force.RemoveLandUnit(units[1]);
       units[1].reset();
       units[1] = LandUnit::BuildLandUnit(NT::FR, UT::I);
       force.AddLandUnit(units[1]);
     }},
    {"AStepsDisplayOrderIsWritten",
     {{NT::FR, UT::I}, {NT::FR, UT::I}, {NT::FR, UT::I}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       units[2]->displayOrder = 5;
     }},
    {"AStepsDefaultsAreSetAgain",
     {{NT::FR, UT::I}, {NT::FR, UT::I}, {NT::FR, UT::I}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       units[2]->SetDefaultValues();
     }},
    {"AStepsNationChanges",
     {{NT::FR, UT::I}, {NT::FR, UT::I}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       units[1]->SetNationType(NT::AU);
     }},
    {"AStepIsHeldByAnotherNation",
     {{NT::FR, UT::I}, {NT::FR, UT::I}},
     1,
     true,
     [](KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>&) {
       units[1]->owningNationType = NT::AU;
     }},
    {"ANationsDisplayOrderIsWritten",
     {{NT::FR, UT::L}, {NT::AU, UT::L}},
     1,
     false,
     [](KeptLossReadingTest& test, LandForce&, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>&) {
       std::swap(test.france->displayOrder, test.austria->displayOrder);
     }},
    {"ANationsStandingChanges",
     {{NT::FR, UT::L}, {NT::AU, UT::L}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>& taken) {
       KeptLossReadingTest::NationNotTaken(units, taken)->isMajor = false;
     }},
    {"ANationLeavesTheWar",
     {{NT::FR, UT::L}, {NT::AU, UT::L}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce&, std::vector<LandUnitPtr>& units, const std::vector<const LandUnit*>& taken) {
       KeptLossReadingTest::NationNotTaken(units, taken)->side = SideType::Neutral;
     }},
    {"ANationsColourChanges",
     {{NT::FR, UT::L}, {NT::FR, UT::L}, {NT::AU, UT::L}},
     1,
     true,
     // Worn in France's colour, the Austrian step is supplied and stacks with the French ones after
     // them; in a colour of its own it is out of supply, so the cheapest step.
     [](KeptLossReadingTest& test, LandForce&, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>&) {
       test.austria->counterBackgroundColor = ::Color{0.2f, 0.3f, 0.9f, 1};
     },
     [](KeptLossReadingTest& test) {
       test.austria->counterBackgroundColor = test.france->counterBackgroundColor.get();
     }},
    {"ANationIsConquered",
     {{NT::FR, UT::I}, {NT::AU, UT::I}},
     1,
     false,
     [](KeptLossReadingTest& test, LandForce&, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>&) {
       test.france->conqueringNationType = NT::EN;
     }},
    {"TheScenariosMoraleHookAnswersOtherwise",
     {{NT::FR, UT::I}, {NT::FR, UT::L}},
     1,
     false,
     [](KeptLossReadingTest& test, LandForce&, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>&) {
       test.scenario->hook = [](const CombatLandUnit& unit) { return unit.type() == UT::L ? 3 : unit.BaseMorale(); };
     }},
    {"TheSupplyOfAColourChanges",
     {{NT::FR, UT::L}, {NT::AU, UT::L}},
     1,
     false,
     [](KeptLossReadingTest&, LandForce& force, std::vector<LandUnitPtr>&, const std::vector<const LandUnit*>& taken) {
       // The step taken becomes the dearer one.
       force.SetSupplyPath({503}, taken.front()->nationType());
     }},
};

INSTANTIATE_TEST_SUITE_P(Writers, KeptLossReadingTest, ::testing::ValuesIn(kKeptReadingCases),
                         [](const ::testing::TestParamInfo<KeptReadingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace forces_test
