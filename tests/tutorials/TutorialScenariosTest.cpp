// The twelve tutorials: who they are, the rules they bend, their supply sources and
// reinforcements, and when their steps start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/BattleReadings.h"
#include "scenario/Reinforcement.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/tutorials/AttritionTutorial.h"
#include "scenarios/tutorials/JoinBattleTutorial.h"
#include "scenarios/tutorials/OverrunTutorial.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using S = ScenarioTitle;

// The cast gives null when the title builds something other than a TutorialScenario, so the table
// tests assert the result before they use it.
std::shared_ptr<TutorialScenario> Build(S title) {
  return std::dynamic_pointer_cast<TutorialScenario>(Scenario::BuildScenario(title));
}

// Builds a force of one FR unit that is never put in play, so a rule hook has to decide from the
// force itself. With a null nickname the field keeps its default, which stands for an ordinary
// force.
std::shared_ptr<LandForce> Nicknamed(const char* nickName) {
  auto force = std::make_shared<LandForce>();
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  if (nickName) force->nickName = std::string(nickName);
  return force;
}

class TutorialScenariosTest : public test_support::GameStateTest {};

TEST_F(TutorialScenariosTest, EachTutorialHasItsTitleDatesPositionAndHeading) {
  struct Case {
    S title;
    int startYear, startMonth, endYear, endMonth;
    TutorialLoadingType loading;
    const char* file;
    const char* heading;
  };
  using LT = TutorialLoadingType;
  // The two LT::New rows expect a file name spelled like the enum value, such as Tutorial_Supply.
  // The ten LT::Xml rows have names of their own that can differ from the title:
  // Tutorial_ForcedMarching goes with ForcedMarchTutorial.
  const Case cases[] = {
      {S::Tutorial_Overrun, 1796, 5, 1796, 6, LT::Xml, "OverrunTutorial", "Tutorial - Overrun"},
      {S::Tutorial_Supply, 1796, 5, 1796, 5, LT::New, "Tutorial_Supply", "Tutorial - Supply"},
      {S::Tutorial_Movement, 1796, 5, 1796, 6, LT::Xml, "MovementTutorial", "Tutorial - Movement"},
      {S::Tutorial_Attrition, 1811, 6, 1814, 4, LT::New, "Tutorial_Attrition", "Tutorial - Attrition"},
      {S::Tutorial_ForcedMarching, 1796, 5, 1796, 6, LT::Xml, "ForcedMarchTutorial", "Tutorial - Forced march"},
      {S::Tutorial_LandAttack, 1796, 5, 1796, 5, LT::Xml, "LandAttackTutorial", "Tutorial - Land attacks"},
      {S::Tutorial_LandCombat, 1796, 5, 1796, 5, LT::Xml, "LandCombatTutorial", "Tutorial - Land combat"},
      {S::Tutorial_Retreat, 1796, 5, 1796, 5, LT::Xml, "RetreatTutorial", "Tutorial - Retreat"},
      {S::Tutorial_JoinBattle, 1796, 5, 1796, 5, LT::Xml, "JoinBattleTutorial", "Tutorial - Joining a battle"},
      {S::Tutorial_Assault, 1796, 5, 1796, 5, LT::Xml, "AssaultTutorial", "Tutorial - Assault"},
      {S::Tutorial_LeaderCasualties, 1796, 5, 1796, 7, LT::Xml, "LeaderCasualtiesTutorial",
       "Tutorial - Leader casualties"},
      {S::Tutorial_Entrenchment, 1796, 5, 1796, 6, LT::Xml, "EntrenchmentTutorial", "Tutorial - Entrenched"},
  };
  // The headings in the table are English, and DisplayTitle follows the locale, so the language is
  // fixed before the loop.
  L::SetLocale(Language::English);
  for (const Case& c : cases) {
    // Names the tutorial in each failure message; without it a failed row could not be told from
    // the other eleven.
    SCOPED_TRACE(EnumName(c.title));
    auto tutorial = Build(c.title);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->title, c.title);
    EXPECT_EQ(tutorial->map, int(MapType::MapEurope));
    // Year and month are folded into one number, so 1796 and 5 become 179605. A month stays below
    // 100, so two different dates can't give the same number.
    EXPECT_EQ(tutorial->startYear * 100 + tutorial->startMonth, c.startYear * 100 + c.startMonth);
    EXPECT_EQ(tutorial->endYear * 100 + tutorial->endMonth, c.endYear * 100 + c.endMonth);
    EXPECT_EQ(tutorial->loadingType, c.loading);
    EXPECT_EQ(tutorial->XmlFileName(), c.file);
    EXPECT_EQ(tutorial->DisplayTitle(), c.heading);
    EXPECT_TRUE(tutorial->QuitAtTheEnd());
    EXPECT_FALSE(tutorial->AllianceInUse());
    EXPECT_TRUE(tutorial->prefabName.empty());
    // Attrition is the one tutorial set in Spain from 1811. The others start in May 1796 and share
    // the Italian picture.
    EXPECT_EQ(tutorial->loadingImageName,
              c.title == S::Tutorial_Attrition ? "ScenLoading_XII_Spain1811-184" : "ScenLoading_I_ItalianCampaign");
  }
}

TEST_F(TutorialScenariosTest, RuleHooksLetThePlayerDoOnlyWhatTheLessonNeeds) {
  // Per tutorial: may a plain force move, forced march, merge, detach; may losses be chosen;
  // which sides the player may pick; the order of the half-turns.
  struct Case {
    S title;
    bool move, forcedMarch, merge, detach, chooseLosses, skipFirstAttrition;
    bool proFrench, antiFrench;
    // The table needs just the side that moves first, because the second is checked as its
    // opposite.
    SideType first;
  };
  const SideType P = SideType::ProFrench, A = SideType::AntiFrench;
  // The values hold for a force without a nickname. Overrun therefore has false for a plain move,
  // although its Bonaparte force may move, which a separate test covers. Forced marching is the
  // odd row for sides: the player may take AntiFrench only, and that side also goes first.
  const Case cases[] = {
      {S::Tutorial_Overrun, false, true, false, false, true, true, true, false, P},
      {S::Tutorial_Supply, false, true, false, false, true, true, true, false, P},
      {S::Tutorial_Movement, true, false, true, true, true, true, true, false, P},
      {S::Tutorial_Attrition, false, false, false, false, true, false, true, false, P},
      {S::Tutorial_ForcedMarching, true, true, true, true, false, true, false, true, A},
      {S::Tutorial_LandAttack, true, true, true, true, true, true, true, true, P},
      {S::Tutorial_LandCombat, true, true, true, true, true, true, true, true, P},
      {S::Tutorial_Retreat, true, true, true, true, false, true, true, true, P},
      {S::Tutorial_JoinBattle, true, true, true, true, false, true, true, true, P},
      {S::Tutorial_Assault, true, true, true, true, false, true, true, true, P},
      {S::Tutorial_LeaderCasualties, true, true, true, true, false, true, true, true, P},
      {S::Tutorial_Entrenchment, true, true, true, true, false, true, true, true, P},
  };
  // One force serves the twelve rows. Having no nickname, it gets the general answer of a hook
  // that makes exceptions by nickname.
  auto plain = Nicknamed(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.title));
    auto tutorial = Build(c.title);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->ForceMayMove(*plain), c.move);
    EXPECT_EQ(tutorial->ForceMayForcedMarch(*plain), c.forcedMarch);
    EXPECT_EQ(tutorial->MayForceMerge(*plain), c.merge);
    EXPECT_EQ(tutorial->MayForceDetach(*plain), c.detach);
    EXPECT_EQ(tutorial->MayChooseLosses(), c.chooseLosses);
    EXPECT_EQ(tutorial->SkipAttritionOnFirstTurn(), c.skipFirstAttrition);
    EXPECT_EQ(tutorial->MayPlayerPicksSide(P), c.proFrench);
    EXPECT_EQ(tutorial->MayPlayerPicksSide(A), c.antiFrench);
    // None is refused in each tutorial, even in those that let the player pick either side.
    EXPECT_FALSE(tutorial->MayPlayerPicksSide(SideType::None));
    // An assertion rather than an expectation, because the next two checks index the list.
    ASSERT_EQ(tutorial->Sides().size(), 2u);
    EXPECT_EQ(tutorial->Sides()[0], c.first);
    EXPECT_EQ(tutorial->Sides()[1], Side::Opposite(c.first));
  }
}

TEST_F(TutorialScenariosTest, OnlyBonaparteMovesInTheOverrun) {
  auto tutorial = Build(S::Tutorial_Overrun);
  // The lower-case spelling is among the refused names, so a nickname that merely resembles the
  // constant does not free a force to move.
  for (const char* nick : {"OVERUNNABLE", "CITY", "OUTOFSUPPLY", "CAVALRY", "bonaparte"})
    EXPECT_FALSE(tutorial->ForceMayMove(*Nicknamed(nick))) << nick;
  EXPECT_TRUE(tutorial->ForceMayMove(*Nicknamed(OverrunTutorial::BONAPARTE)));
}

TEST_F(TutorialScenariosTest, JoinRollsAreFixedAndOnlyTheEngagedForceMayWithdraw) {
  // JoinBattleShownDie receives a force and a roll but no scenario, so the tutorial must be the
  // current one in GD before the rolls are asked for.
  GD::shared()->scenario = Build(S::Tutorial_JoinBattle);
  struct Case {
    const char* nick;
    bool mayWithdraw;
    // The die shown when a 1 and when a 6 was really rolled. Trying both ends of the die tells a
    // fixed result from one that passes through.
    int shownOnOne, shownOnSix;
  };
  // INVOLVED shows 1 even when 6 was rolled, and FREE shows 6 even when 1 was rolled. MORALE and a
  // force without a nickname keep the roll as it fell, 1 for 1 and 6 for 6.
  const Case cases[] = {
      {JoinBattleTutorial::INVOLVED, true, 1, 1},
      {JoinBattleTutorial::FREE, false, 6, 6},
      {JoinBattleTutorial::MORALE, false, 1, 6},
      {nullptr, false, 1, 6},
  };
  auto scenario = GD::scenario();
  for (const Case& c : cases) {
    auto force = Nicknamed(c.nick);
    // The nickname can be null in the last row, and a null pointer must not reach the trace as a
    // string.
    SCOPED_TRACE(c.nick ? c.nick : "no nickname");
    EXPECT_EQ(scenario->ForceMayWithdrawFromBattle(*force), c.mayWithdraw);
    EXPECT_EQ(JoinBattleShownDie(*force, 1), c.shownOnOne);
    EXPECT_EQ(JoinBattleShownDie(*force, 6), c.shownOnSix);
  }
}

TEST_F(TutorialScenariosTest, LeaderCasualtiesBringReinforcementsInJuneAndJulyOnly) {
  // Started as a real game and read back from GD, so the reinforcements are asked of the scenario
  // in play.
  GD::NewGame(Scenario::BuildScenario(S::Tutorial_LeaderCasualties));
  auto scenario = GD::scenario();
  ASSERT_NE(scenario, nullptr);
  struct Case {
    int year, month;
    std::vector<std::string> stacks;  // place: units, in order
  };
  auto describe = [](const Reinforcement& r) {
    std::string text;
    for (const auto& stack : r.stacks) {
      for (const auto& unit : stack->ToList()) text += EnumName(unit->nationType()) + EnumName(unit->type()) + " ";
    }
    return text;
  };
  // Each string is one reinforcement, so July expects two of them, the AU one first. The months on
  // either side, May and August, must give an empty list.
  const Case cases[] = {
      {1796, 5, {}},
      {1796, 6, {"FRI FRI FRI FRC "}},
      {1796, 7, {"AUI AUI AUI AUI AUC ", "FRI "}},
      {1796, 8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    auto list = scenario->TurnReinforcement(YearMonth(c.year, c.month));
    std::vector<std::string> seen;
    for (const auto& r : list) {
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->type, ReinforcementType::Scheduled);
      seen.push_back(describe(*r));
    }
    // Compares whole vectors, so a missing, additional or reordered reinforcement fails as well as
    // a wrong unit.
    EXPECT_EQ(seen, c.stacks);
  }
}

// The attrition tutorial's supply sources on its own position in Spain.
class AttritionSupplyTest : public test_support::GameStateTest {
 protected:
  // The base set-up runs first and the new game second; tutorial and grid are then taken from GD,
  // so both belong to the game just started. If the cast fails, the fatal assertion keeps the test
  // body from running with a null tutorial.
  void SetUp() override {
    GameStateTest::SetUp();
    GD::NewGame(Scenario::BuildScenario(S::Tutorial_Attrition));
    tutorial = std::dynamic_pointer_cast<AttritionTutorial>(GD::scenario());
    ASSERT_NE(tutorial, nullptr);
    grid = GD::map();
  }
  // Puts the units in play as one new force and returns the force that GD hands back, which is the
  // one to use afterwards. The side is not used for placing: it is checked against the side the
  // placed force reports, so units of the wrong nation show up here.
  std::shared_ptr<LandForce> Place(SideType side, int hex, std::vector<std::shared_ptr<LandUnit>> units) {
    auto force = std::make_shared<LandForce>();
    for (auto& unit : units) force->AddLandUnit(unit);
    auto placed = GD::SetNewForceInPlayInHex(force, hex);
    EXPECT_EQ(placed->GetSide(), side);
    return placed;
  }
  // Asks whether the hex supplies the force, seen from the hex where the force stands. The colour
  // is passed apart from the force, so one force can be asked about under several nations.
  bool Source(int hex, const LandForce& force, NationType colour) const {
    return tutorial->IsCitySupplySource(hex, force, early_scenario::NationColor(colour), force.hexNumber());
  }
  std::shared_ptr<AttritionTutorial> tutorial;
  std::shared_ptr<HexGrid> grid;
};

TEST_F(AttritionSupplyTest, TheSeaHexSuppliesTheEnglishWhoeverHoldsIt) {
  auto english = Place(SideType::AntiFrench, grid->GetHexFromName("Gibraltar"),
                       {LandUnit::BuildLandUnit(NationType::EN, LandUnitType::I)});
  // If the English side held the sea hex, the next check could pass through ordinary control. This
  // assertion rules that out.
  ASSERT_NE(grid->ControllingSide(AttritionTutorial::kAtSeaHex), SideType::AntiFrench);
  EXPECT_TRUE(Source(AttritionTutorial::kAtSeaHex, *english, NationType::EN));
  // The same English force is refused under the Spanish colour, so the colour decides here, not
  // the nation of the units.
  EXPECT_FALSE(Source(AttritionTutorial::kAtSeaHex, *english, NationType::SP));
  EXPECT_TRUE(Source(grid->GetHexFromName("Gibraltar"), *english, NationType::EN));
}

TEST_F(AttritionSupplyTest, FrenchSourcesAreBayonneAndToulouseOnly) {
  int madrid = grid->GetHexFromName("Madrid");
  auto french = LandForce::ForcesInHex(SideType::ProFrench, madrid, false);
  // The starting position must have a force here, since front() on an empty list is undefined.
  ASSERT_FALSE(french.ToList().empty());
  const auto& force = *french.ToList().front();
  // Held by the French, and still no source of theirs.
  grid->GetControl(madrid, SideType::ProFrench);
  // GetControl hands the hex to the given side rather than reading who holds it. The assertion
  // confirms this, so the refusal that follows can't be put down to a lack of control.
  ASSERT_EQ(grid->ControllingSide(madrid), SideType::ProFrench);
  EXPECT_FALSE(Source(madrid, force, NationType::FR));
  for (const char* place : {"Bayonne", "Toulouse"}) {
    int hex = grid->GetHexFromName(place);
    // Control is checked, not set: the starting position is expected to give both cities to the
    // French.
    ASSERT_EQ(grid->ControllingSide(hex), SideType::ProFrench) << place;
    EXPECT_TRUE(Source(hex, force, NationType::FR)) << place;
  }
}

TEST_F(AttritionSupplyTest, ASpanishCitySuppliesWhileOnlyFrenchLeadersStandInIt) {
  int valencia = grid->GetHexFromName("Valencia");
  auto spanish = LandForce::ForcesInHex(SideType::AntiFrench, valencia, false);
  ASSERT_FALSE(spanish.ToList().empty());
  const auto& force = *spanish.ToList().front();
  // The starting state that the rest builds on. Each placement below adds to the one before, so
  // the order of the steps is part of the test.
  ASSERT_EQ(grid->ControllingSide(valencia), SideType::AntiFrench);
  EXPECT_TRUE(Source(valencia, force, NationType::SP));
  // A force made up of a leader alone enters the city, and the source must stay open.
  Place(SideType::ProFrench, valencia, {std::make_shared<Leader>(LeaderName::Lambda_FR)});
  EXPECT_TRUE(Source(valencia, force, NationType::SP));
  // Kept in a variable because the same unit is destroyed later, after it has been placed.
  auto infantry = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
  Place(SideType::ProFrench, valencia, {infantry});
  EXPECT_FALSE(Source(valencia, force, NationType::SP));
  // A destroyed unit still counts.
  infantry->Destroy(true);
  EXPECT_FALSE(Source(valencia, force, NationType::SP));
  // The English colour is supplied from Portuguese cities, not Spanish ones.
  EXPECT_FALSE(Source(valencia, force, NationType::EN));
}

TEST_F(AttritionSupplyTest, NoMoveMergeOrDetachForEitherSide) {
  auto inPlay = GD::GetForces(false);
  for (const auto& force : inPlay.ToList()) {
    EXPECT_FALSE(tutorial->ForceMayMove(*force));
    EXPECT_FALSE(tutorial->MayForceMerge(*force));
    EXPECT_FALSE(tutorial->MayForceDetach(*force));
  }
  // Guards the loop above, which would pass without checking anything if no force were in play. At
  // least ten forces on each side show that the position was really set up.
  EXPECT_GE(LandForce::Forces(SideType::AntiFrench).ToList().size(), 10u);
  EXPECT_GE(LandForce::Forces(SideType::ProFrench).ToList().size(), 10u);
}

// The start of the steps at the segments the turn sequence hands out, in the order of its table.
class TutorialStartTest : public test_support::GameStateTest {
 protected:
  // Hands every segment of the tutorial's table to its hook, in table order, for two turns;
  // the number of starts raised and the segment number of the first.
  struct Run {
    int starts = 0;
    // Stays -1 when no start is raised, which can't be mistaken for a segment number.
    int firstAt = -1;
  };
  // Makes the tutorial current, builds its turn sequence and passes each segment to BeforeSegment
  // while a listener counts the starts. The walk covers two turns, so segments of the start class
  // come round again and a second start would be counted. The channel is left as it is at the end,
  // so a test can look at the running tutorial or walk again without a reset.
  Run Walk(const std::shared_ptr<TutorialScenario>& tutorial) {
    GD::shared()->scenario = tutorial;
    auto sequence = std::make_shared<GameSequence>(tutorial);
    Run run;
    auto channel = GE::GetOrCreate<TutorialGameEvent>();
    int current = -1;
    struct Counter {
      Run* run;
      int* current;
      void Started() {
        // The post-increment compares the old count, so the segment number is kept for the first
        // start and left alone by later ones.
        if (run->starts++ == 0) run->firstAt = *current;
      }
    } counter{&run, &current};
    channel->onStart.Add(&counter, &Counter::Started);
    for (int turn = 0; turn < 2; ++turn)
      for (const auto& [number, segment] : sequence->segments) {
        // Noted before the hook runs, because the start is raised inside BeforeSegment and the
        // listener reads this number at that moment.
        current = number;
        tutorial->BeforeSegment(segment);
      }
    // The counter and the values it points to are locals, while the channel lives on after the
    // call. Left registered, the listener would be called on a dead object at the next start.
    channel->onStart.Remove(&counter, &Counter::Started);
    return run;
  }
};

TEST_F(TutorialStartTest, StepsStartOnceAtTheFirstSegmentOfTheStartClass) {
  struct Case {
    S title;
    int firstAt;
  };
  // City shelter at 1610 and 1620, withdrawal at 1670 to 1710, begin turn at 1100 and 2100.
  const Case cases[] = {
      {S::Tutorial_Assault, 1610},        {S::Tutorial_Retreat, 1670},          {S::Tutorial_JoinBattle, 1670},
      {S::Tutorial_Attrition, 1100},      {S::Tutorial_Supply, 1100},           {S::Tutorial_Movement, 1570},
      {S::Tutorial_Overrun, 1570},        {S::Tutorial_LandAttack, 1590},       {S::Tutorial_LandCombat, 1590},
      {S::Tutorial_ForcedMarching, 1570}, {S::Tutorial_LeaderCasualties, 1570}, {S::Tutorial_Entrenchment, 1570},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.title));
    // The channel of the previous row is still running at its first step. The reset drops it, so
    // each tutorial begins with a fresh channel.
    GE::Reset();
    auto tutorial = Build(c.title);
    Run run = Walk(tutorial);
    EXPECT_EQ(run.starts, 1);
    EXPECT_EQ(run.firstAt, c.firstAt);
    auto channel = GE::GetOrCreate<TutorialGameEvent>();
    EXPECT_TRUE(channel->isActive());
    EXPECT_TRUE(channel->didStart());
    EXPECT_EQ(channel->currentStepIndex(), 0);
    ASSERT_NE(channel->GetCurrentStep(), nullptr);
    // Compares the step itself, not its text: the channel must hand out the very object that
    // stands in the tutorial's list.
    EXPECT_EQ(channel->GetCurrentStep(), tutorial->tutorialSteps.front());
  }
}

TEST_F(TutorialStartTest, OnlyTheTwoCodeSetUpsLogTheLoadingOfTheirSteps) {
  // Movement comes last on purpose of the check: it must not show the message that the two titles
  // before it do log.
  for (S title : {S::Tutorial_Attrition, S::Tutorial_Supply, S::Tutorial_Movement}) {
    // The base fixture is taken down and set up again between titles, so a message logged for one
    // title is not found when the next is checked.
    test_support::PellmoorTest::TearDown();
    test_support::PellmoorTest::SetUp();
    Walk(Build(title));
    EXPECT_EQ(test_support::LogContains("Load tutorial steps"), title != S::Tutorial_Movement) << EnumName(title);
  }
}

TEST_F(TutorialStartTest, ASecondTutorialStartsAfterTheFirstEndedOrWasLeft) {
  Walk(Build(S::Tutorial_LandCombat));
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  // Played to its end: Next past the last step.
  for (int i = 0; i < 9; ++i) channel->NextStep();
  // Land combat has nine steps and starts at index 0. Eight calls reach index 8, the last step,
  // and the ninth goes past it and ends the tutorial.
  EXPECT_FALSE(channel->isActive());
  EXPECT_EQ(Walk(Build(S::Tutorial_Movement)).starts, 1);
  // No reset came between the two tutorials, so this is the same channel, back at its first step.
  EXPECT_EQ(channel->currentStepIndex(), 0);
  // Left early: the game is left and the hub reset.
  GE::Reset();
  EXPECT_EQ(Walk(Build(S::Tutorial_Overrun)).starts, 1);
  // The channel is fetched anew because the hub was reset since the variable above was filled.
  EXPECT_EQ(GE::GetOrCreate<TutorialGameEvent>()->GetCurrentStep()->stepID, TutorialStepType::Overrun_Intro);
}

TEST_F(TutorialStartTest, NextStepWithoutARunningTutorialChangesNothing) {
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  int nexts = 0;
  struct Counter {
    int* n;
    void Next() { ++*n; }
  } counter{&nexts};
  channel->onNextStep.Add(&counter, &Counter::Next);
  channel->NextStep();
  // -1 is the index of a channel that has not started. The call must neither move it to 0 nor
  // raise the event.
  EXPECT_EQ(channel->currentStepIndex(), -1);
  EXPECT_FALSE(channel->isActive());
  EXPECT_EQ(nexts, 0);
  channel->onNextStep.Remove(&counter, &Counter::Next);
}

// A tutorial whose script is empty.
class EmptyOverrun : public OverrunTutorial {
 public:
  // Replaces the script with an empty list, so the ordinary start path runs and finds no step to
  // show.
  void LoadTutorialSteps() override { tutorialSteps = {}; }
};

TEST_F(TutorialStartTest, AnEmptyStepListEndsAtOnce) {
  auto tutorial = std::make_shared<EmptyOverrun>();
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  int ends = 0;
  struct Counter {
    int* n;
    void End() { ++*n; }
  } counter{&ends};
  // Registered before the segment is handed over, because the end is raised within that same call.
  channel->onEnd.Add(&counter, &Counter::End);
  GD::shared()->scenario = tutorial;
  // A movement segment is what starts the overrun tutorial, so one made by hand is enough and no
  // turn sequence is needed.
  tutorial->BeforeSegment(std::make_shared<MovementSegment>(SideType::ProFrench));
  channel->onEnd.Remove(&counter, &Counter::End);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(channel->isActive());
  EXPECT_TRUE(test_support::LogContains("TutorialGameEvent ends because scenario null or without steps"));
}

TEST_F(TutorialStartTest, ALanguageChangeShowsAtTheNextStart) {
  L::SetLocale(Language::English);
  auto tutorial = Build(S::Tutorial_Movement);
  Walk(tutorial);
  // A copy, so that the later comparison is with the English text even if the list is rebuilt.
  std::string first = tutorial->tutorialSteps.front()->text;
  EXPECT_EQ(first, L::Str("Tutorial_Movement_Blue"));
  L::SetLocale(Language::French);
  // The running tutorial keeps its texts; a segment of the start class does not reload them.
  Walk(tutorial);
  // The channel is still active after the first walk, so the second one loads nothing and the
  // English text remains.
  EXPECT_EQ(tutorial->tutorialSteps.front()->text, first);
  GE::Reset();
  Walk(tutorial);
  // After the reset the steps are loaded again. The key is looked up while French is in force, so
  // the step must now carry the French text.
  EXPECT_EQ(tutorial->tutorialSteps.front()->text, L::Str("Tutorial_Movement_Blue"));
  // The locale is shared static state, so the test puts back the language it began with.
  L::SetLocale(Language::English);
}

}  // namespace
