// A land unit group's kept facts against a fresh computation after every writer that changes one:
// the unit list's writers, the units' nations and expeditions, the nations, the leaders'
// leadership, the registry, the scenario and the game.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = LandUnitType;
using N = NationType;
using L = LeaderName;

// Leadership that the scenario derives from its own state, as a real scenario may; and a patron
// for the minor nation below that follows the scenario object.
class MoraleScenario : public UnitsScenario {
 public:
  // A leader absent from the map falls back to his printed leadership. Writing to the map changes
  // this answer without any call on the leader or the scenario.
  int LeaderMorale(const Leader& leader) const override {
    auto found = morale.find(leader.leaderName);
    return found != morale.end() ? found->second : leader.PrintedLeaderShip();
  }
  std::map<LeaderName, int> morale;
  NationType patronOfMinors = N::FR;
};

class ScenarioPatronNation : public Nation {
 public:
  explicit ScenarioPatronNation(NationType type) : Nation(type) {}
  // The scenario is asked on each call, so the answer can change while the nation itself is
  // untouched. With no current scenario, or one of another class, the cast gives null and the
  // answer is Undefined.
  NationType DefaultAlignedWith() const override {
    auto* scenario = dynamic_cast<const MoraleScenario*>(GD::CurrentScenario());
    return scenario ? scenario->patronOfMinors : N::Undefined;
  }
};

// The main nation is compared as a pointer, so a new object for the same nation counts as a
// difference. A fact added to DerivedFacts must be added here too, or its going stale would pass
// unnoticed.
bool SameFacts(const LandUnitGroup::DerivedFacts& a, const LandUnitGroup::DerivedFacts& b) {
  return a.mainNation == b.mainNation && a.expeditionaryForce == b.expeditionaryForce && a.side == b.side &&
         a.supplyUnits == b.supplyUnits && a.combatNationTypes == b.combatNationTypes && a.unitColors == b.unitColors &&
         a.combatColors == b.combatColors;
}

// Text for failure messages. It leaves out the combat nations and combat colours, so two
// descriptions can read alike although SameFacts tells them apart. A missing main nation is
// written as Undefined.
std::string Describe(const LandUnitGroup::DerivedFacts& facts) {
  std::string text = "main " + EnumName(facts.mainNation ? facts.mainNation->nationType() : N::Undefined) + ", side " +
                     EnumName(facts.side) + ", expedition " + EnumName(facts.expeditionaryForce) + ", supply " +
                     std::to_string(facts.supplyUnits) + ", colours";
  for (const auto& color : facts.unitColors)
    text += " " + std::to_string(int(color.r)) + std::to_string(int(color.g)) + std::to_string(int(color.b));
  return text;
}

class LandUnitGroupFactsTest : public UnitsTest {
 protected:
  // The fixed seed makes the shuffle and the random removals repeat from run to run. Since each
  // step must change a fact, another seed, or an extra random draw before those steps, may make
  // one of them fail.
  void SetUp() override {
    UnitsTest::SetUp();
    test_support::SeedRandom(7);
    InstallScenario();
    SetUpNations();
  }

  // Puts a new scenario object in place that carries over the previous one's leadership and
  // patron, so the swap alone alters no answer and the caller then changes what it wants. The
  // first call has nothing to copy and starts Ney at 3, Wellington at 1 and the patron at France.
  void InstallScenario() {
    auto next = std::make_shared<MoraleScenario>();
    next->morale = morale ? morale->morale : std::map<LeaderName, int>{{L::Ney, 3}, {L::Wellington, 1}};
    next->patronOfMinors = morale ? morale->patronOfMinors : N::FR;
    morale = next;
    scenario = next;
    GD::shared()->scenario = next;
  }

  // The majors and a minor whose patron the scenario decides; Russia wears a colour of its own.
  void SetUpNations() {
    Major(N::RU, SideType::AntiFrench, {0, 1, 0, 1}, 4);
    auto minor = std::make_shared<ScenarioPatronNation>(N::Ba);
    minor->side = SideType::ProFrench;
    GD::shared()->SetNation(minor);
  }

  // Sets the order on the unit it was given and hands the same unit back, so that building and
  // ordering fit in one expression.
  static LandUnitPtr Ordered(LandUnitPtr unit, int displayOrder) {
    unit->displayOrder = displayOrder;
    return unit;
  }

  // The same object as the fixture's `scenario` and the game's, held by its own class so that
  // steps can write its leadership and patron. InstallScenario reads the old values through it
  // before replacing it.
  std::shared_ptr<MoraleScenario> morale;
};

// The steps run in sequence on one group, each starting from what the former ones left, so moving
// or dropping one can leave a later step with nothing to change.
TEST_F(LandUnitGroupFactsTest, KeptFactsEqualAFreshComputationAfterEveryWriter) {
  auto ney = std::make_shared<Leader>(L::Ney);
  auto wellington = std::make_shared<Leader>(L::Wellington);
  auto french = Ordered(Unit(T::I), 5);
  auto english = Ordered(Unit(T::I, N::EN), 1);
  // One French and one English infantry make a tie for the leaders to settle. Ney starts ahead by
  // 3 to 1, and the first step lifts Wellington to 4.
  auto group = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{french, english, ney, wellington});
  auto russians = LandUnit::BuildLandUnits(N::RU, T::C, 2);
  auto austrian = Ordered(Unit(T::I, N::AU), 3);
  auto supply = Unit(T::Supply, N::EN);
  auto bavarian = Unit(T::I, N::Ba);
  // Every unit a step adds or names is built here: building one moves the watched facts, which
  // would hide a writer that forgets the list's stamp.
  auto extraEnglish = Unit(T::I, N::EN);
  auto austrianGroup = LandUnit::BuildLandUnits(N::AU, T::I, 1);
  auto russianCavalry = Unit(T::C, N::RU);
  auto likeRussianCavalry = Unit(T::C, N::RU);
  auto likeFrench = LandUnit::BuildLandUnits(N::FR, T::I, 1);
  auto secondBavarian = Unit(T::I, N::Ba);
  auto russianInfantry = LandUnit::BuildLandUnits(N::RU, T::I, 2);
  auto frenchCavalry = LandUnit::BuildLandUnits(N::FR, T::C, 2);
  std::shared_ptr<GameData> oldGame;

  // Each step changes at least one kept fact, so that a writer whose change goes unseen fails.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"the tie's best leader gains leadership in the scenario's state", [&] { morale->morale[L::Wellington] = 4; }},
      {"the best leader redeployed", [&] { wellington->status = LeaderStatus::Redeployed; }},
      {"the leader back", [&] { wellington->status = LeaderStatus::None; }},
      {"a scenario where the other leader leads",
       [&] {
         // Wellington's 4 is copied into the new scenario, so Ney needs the 5 set next to pass
         // him.
         InstallScenario();
         morale->morale[L::Ney] = 5;
       }},
      {"a unit added", [&] { group->Add(extraEnglish); }},
      {"a group added", [&] { group->Add(russians); }},
      {"a list added", [&] { group->Add(std::vector<LandUnitPtr>{supply}); }},
      {"units like one added", [&] { group->Add(french, 2); }},
      {"a unit inserted", [&] { group->AddAtIndex(austrian, 1); }},
      {"a unit added once", [&] { group->AddUnique(bavarian); }},
      {"a group added once", [&] { group->AddUnique(austrianGroup); }},
      {"joined by the operator", [&] { group = group + russianCavalry; }},
      {"sorted by display order", [&] { group->SortByDisplayOrder(); }},
      {"sorted by a comparer",
       [&] {
         // Answers 1 when the first unit's nation has the lower enum value, -1 when it has the
         // higher, and 0 for the same nation.
         group->Sort([](const LandUnitPtr& a, const LandUnitPtr& b) {
           return int(a->nationType()) < int(b->nationType())   ? 1
                  : int(a->nationType()) > int(b->nationType()) ? -1
                                                                : 0;
         });
       }},
      {"sorted by loss value", [&] { group->SortByLossValue(); }},
      {"sorted by given loss values",
       [&] { group->SortByLossValue([](const CombatLandUnit& unit) { return -int(unit.nationType()); }); }},
      {"shuffled", [&] { group->Shuffle(); }},
      {"a unit removed", [&] { group->Remove(supply); }},
      {"a unit removed by object", [&] { group->RemoveUnit(austrian, false); }},
      {"a similar unit removed", [&] { group->RemoveUnit(likeRussianCavalry, true); }},
      {"a group's units removed", [&] { group->Remove(russians); }},
      {"units removed by likeness", [&] { group->RemoveGroup(likeFrench); }},
      {"removed by the operator", [&] { group = group - bavarian; }},
      {"a position removed", [&] { group->RemoveAt(0); }},
      {"units removed by a test",
       [&] {
         // Remove is also called with a unit and with a group in these steps; wrapping the lambda
         // in Predicate states which form is meant.
         group->Remove(LandUnitGroup::Predicate([](const LandUnitPtr& unit) { return unit->nationType() == N::AU; }));
       }},
      {"a unit's nation changed", [&] { (*group)[0]->SetNationType(N::RU); }},
      {"an owner set on a unit", [&] { (*group)[0]->owningNationType = N::AU; }},
      {"an expeditionary nation set", [&] { (*group)[1]->expeditionaryForce = N::RU; }},
      {"the expeditionary nation removed", [&] { group->RemoveExpeditionaryForce(); }},
      {"a nation's colour changed",
       [&] {
         // Written on the nation, not through the group, so the group's list has no part in this
         // change.
         GD::GetNation(N::EN)->counterBackgroundColor = ::Color{1, 0, 1, 1};
       }},
      {"a nation's side changed", [&] { GD::GetNation(N::EN)->side = SideType::ProFrench; }},
      {"a Bavarian step joins", [&] { group->Add(secondBavarian); }},
      {"the scenario's patron of the minor changes with the scenario object",
       [&] {
         // The Bavarian who joined in the step before gives the patron something to act on. The
         // new scenario starts with the copied patron, France, and is then turned to Austria.
         InstallScenario();
         morale->patronOfMinors = N::AU;
       }},
      {"a nation object replaced in the registry",
       [&] {
         std::shared_ptr<TestNation> england;
         {
           // Set up unseen, so that only the registry tells of the new object.
           ModelFacts::QuietSetUp quiet;
           england = std::make_shared<TestNation>(N::EN);
           england->isMajor = true;
           england->side = SideType::ProFrench;
           // Differs from the colour given to the former English object, while the side is the one
           // that object already had, so the side adds nothing to this step's change.
           england->counterBackgroundColor = ::Color{1, 0, 0, 1};
           england->displayOrder = 2;
         }
         // Must stay outside the block above: `quiet` ends with it, and this call has to be
         // noticed.
         GD::shared()->SetNation(england);
       }},
      {"units destroyed and cleaned",
       [&] {
         (*group)[0]->DestroyWithoutRecordingLoss(true);
         group->CleanDestroyedUnits();
       }},
      {"the last units from a position removed", [&] { group->RemoveLastItemsFromIndex(group->Count() - 2); }},
      {"units removed at random", [&] { group->RemoveUnitsAtRandom(1); }},
      {"a unit removed at random in place", [&] { group->RemoveItemsAtRandom(1); }},
      {"the units of another group copied in", [&] { *group = *russianInfantry; }},
      {"a new game",
       [&] {
         // Holding the old game keeps it alive through the reset, so the new one cannot come to
         // lie at the same address and be mistaken for it.
         oldGame = GD::shared();
         GameData::ResetForTests();
         // Here the quiet lasts to the end of the step, covering the scenario and both nations, so
         // their set-up cannot stand in for noticing the new game itself.
         ModelFacts::QuietSetUp quiet;
         InstallScenario();
         // The group holds the Russian infantry copied in one step earlier, and French cavalry
         // joins two steps later, so these two nations are the ones registered again.
         Major(N::FR, SideType::ProFrench, {0, 0, 1, 1}, 1);
         Major(N::RU, SideType::AntiFrench, {0, 1, 0, 1}, 4);
       }},
      {"everything removed", [&] { group->RemoveAll(); }},
      {"units back", [&] { group->Add(frenchCavalry); }},
      {"emptied", [&] { group->Empty(); }},
  };

  // Asking once before the first step gives the group an answer to keep; otherwise that step could
  // not show a stale one.
  LandUnitGroup::DerivedFacts before = group->Facts();
  for (const auto& [name, change] : steps) {
    SCOPED_TRACE(name);
    change();
    // Computed directly from the group's present state, as the measure for what Facts answers
    // below.
    const LandUnitGroup::DerivedFacts fresh = group->ComputeFacts();
    EXPECT_FALSE(SameFacts(fresh, before)) << "the step changes no fact: " << Describe(fresh);
    // The first ask catches a kept answer that missed the change, the second a wrong one stored
    // while answering the first.
    for (int ask = 0; ask < 2; ++ask)
      EXPECT_TRUE(SameFacts(group->Facts(), fresh)) << (ask == 0 ? "first ask: " : "asked again: ")
                                                    << Describe(group->Facts()) << " instead of " << Describe(fresh);
    EXPECT_EQ(group->MainNation(), fresh.mainNation);
    EXPECT_EQ(group->CombatStepsColors(), fresh.combatColors);
    // Each step is measured against the one before it, not against the start, so a step that
    // undoes another, such as the leader coming back, still counts as a change.
    before = fresh;
  }
}

// A group whose tie is broken by its only leader keeps no leadership to compare: its answer is the
// same whatever his leadership.
TEST_F(LandUnitGroupFactsTest, OneLeaderBreaksATieWhateverHisLeadership) {
  auto wellington = std::make_shared<Leader>(L::Wellington);
  auto group = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{Unit(T::I), Unit(T::I, N::EN), wellington});
  // Asked before the loop, so that an answer has already been given when the leadership starts to
  // change.
  EXPECT_EQ(group->MainNation()->nationType(), N::EN);
  // Zero is included to show that even a leader without any leadership settles the tie, and 6 that
  // a high value changes nothing.
  for (int leadership : {0, 1, 6}) {
    morale->morale[L::Wellington] = leadership;
    EXPECT_EQ(group->MainNation()->nationType(), N::EN) << leadership;
    EXPECT_TRUE(SameFacts(group->Facts(), group->ComputeFacts())) << leadership;
  }
}

}  // namespace
