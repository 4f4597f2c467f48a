// Whole games with the computer on both sides, headless: every scenario the computer plays, played
// twice with the same seed, once straight and once saved and read back into a fresh game state
// before every segment; the two games end with the same document. A crash, a segment that waits for
// a person, a reload that writes another document, two games that part or a game that does not end
// fails with the scenario, the seed and the segment.
//
// By default each game plays two months, seeds 1 to 3. PELLMOOR_SOAK_FULL=1 plays every game to
// its end; PELLMOOR_SOAK_SEEDS=N plays seeds 1 to N, and PELLMOOR_SOAK_FIRST_SEED=M starts them at M
// instead of 1 (a long run may take a range of new seeds).
//
// The grand campaign plays from September 1805, saved and read back at the start of every month:
// two months by default, the year to August 1806 with PELLMOOR_SOAK_FULL=1. The final campaign
// plays from May 1812 the same way, to April 1813 with PELLMOOR_SOAK_FULL=1. A long run may read
// the campaigns back before every segment (PELLMOOR_SOAK_EVERY_SEGMENT=1) and play them with
// another seed (PELLMOOR_SOAK_CAMPAIGN_SEED=N); PELLMOOR_SOAK_TRACE=1 names the first segment at
// which two games part.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/RandomSource.h"
#include "scenario/Scenario.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using test_support::ScenarioHarness;

// Months a CI game plays: enough for every kind of segment of both sides to come round.
constexpr int kCIMonths = 2;

int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  const int value = std::atoi(text);
  return value > 0 ? value : fallback;
}

bool FullSoak() { return EnvNumber("PELLMOOR_SOAK_FULL", 0) == 1; }

struct SoakCase {
  ScenarioTitle title;
  int seed;
};

std::string CaseName(const ::testing::TestParamInfo<SoakCase>& info) {
  return EnumName(info.param.title) + "_Seed" + std::to_string(info.param.seed);
}
void PrintTo(const SoakCase& c, std::ostream* out) { *out << EnumName(c.title) << " seed " << c.seed; }

class ComputerSoakTest : public ScenarioHarness, public ::testing::WithParamInterface<SoakCase> {
 protected:
  // How a played game ended: the document it then writes, its forces numbered in order, and where
  // the random streams then stood.
  struct Played {
    std::string document;
    std::uint64_t stream = 0;
    int months = 0;
    int segments = 0;
  };

  // With PELLMOOR_SOAK_TRACE=1 the straight game writes its document before every segment too, and
  // the game read back names the first segment at which the two part. Off by default: a straight
  // game that never writes itself also shows a write that draws a number or changes the game.
  static bool Tracing() { return EnvNumber("PELLMOOR_SOAK_TRACE", 0) == 1; }
  std::vector<std::size_t> straightTrace;
  std::string parted;

  // Plays the game with both sides to the computer. The failures name the scenario, the seed and
  // the segment.
  Played Play(ScenarioTitle title, bool reload, int seed, bool full) {
    const std::string where = EnumName(title) + " seed " + std::to_string(seed) + (reload ? " read back" : " straight");
    test_support::SeedRandom(std::uint32_t(seed));
    auto scenario = Start(title);
    if (!scenario) {
      ADD_FAILURE() << where << ": no scenario";
      return {};
    }
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::Both;
    auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
    runtime->SendBeginGame();
    const int startMonths = MonthsPlayed();
    int lastStarted = -1;
    std::size_t trace = 0;
    int segments = 0;
    for (int frame = 0; frame < 200000; ++frame) {
      auto sequence = GD::GameSequence();
      if (runtime->gameEnded() || (!full && MonthsPlayed() - startMonths >= kCIMonths))
        return {WithForcesNumberedInOrder(GD::shared()->ToXML(false)), RandomSource::ForTests::Fingerprint(),
                MonthsPlayed() - startMonths, segments};
      if (sequence->scheduledSegmentsCount() == 0) {
        // Delayed calls get their frame; then a segment must be queued again.
        engine::Headless::Step(1);
        if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !runtime->gameEnded()) {
          ADD_FAILURE() << where << ": segment " << GD::GameSequence()->segmentNumber << " waits for a person";
          return {};
        }
        continue;
      }
      const int queued = sequence->segmentNumber;
      if (Tracing() && queued != lastStarted) {
        const std::string at = std::to_string(sequence->year) + "-" + std::to_string(sequence->month) + " segment " +
                               std::to_string(queued);
        if (!reload) {
          straightTrace.push_back(std::hash<std::string>{}(WithForcesNumberedInOrder(GD::shared()->ToXML(false))));
        } else if (parted.empty()) {
          const std::size_t index = trace++;
          const std::size_t hash = std::hash<std::string>{}(WithForcesNumberedInOrder(GD::shared()->ToXML(false)));
          if (index >= straightTrace.size() || straightTrace[index] != hash)
            parted = " (first parted before " + at + ", the " + std::to_string(index + 1) + "th segment)";
        }
      }
      if (reload && queued != lastStarted) {
        std::string written;
        const std::string after = WithForcesNumberedInOrder(SaveAndReload(&written));
        const std::string before = WithForcesNumberedInOrder(written);
        if (after != before) {
          ADD_FAILURE() << where << ": the game read back at segment " << queued << " writes another document"
                        << FirstDifference(before, after);
          return {};
        }
        // The reloaded game is another object: its scenario plays both sides as the saved one did.
        if (GD::scenario()->aiSide != SideType::Both) {
          ADD_FAILURE() << where << ": the computer's sides are lost at segment " << queued;
          return {};
        }
      }
      engine::Headless::Step(1);
      if (queued != lastStarted) ++segments;
      lastStarted = queued;
      if (HasFatalFailure()) return {};
    }
    ADD_FAILURE() << where << ": the game does not end";
    return {};
  }

 public:
  static int MonthsPlayed() {
    auto sequence = GD::GameSequence();
    return sequence->year * 12 + sequence->month;
  }
};

// What the computer plans, surveys and caches in one segment and decides by in a later one is kept
// in the save: the game read back before every segment is the game never saved.
TEST_P(ComputerSoakTest, AGameReadBackBeforeEverySegmentEndsAsTheStraightOne) {
  const auto [title, seed] = GetParam();
  const bool full = FullSoak();
  const Played straight = Play(title, false, seed, full);
  ASSERT_FALSE(HasFailure());
  Restart();
  const Played reloaded = Play(title, true, seed, full);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(straight.document.empty());
  EXPECT_TRUE(reloaded.document == straight.document)
      << EnumName(title) << " seed " << seed << ": the reloaded game and the straight one part" << parted << ":"
      << FirstDifference(straight.document, reloaded.document);
  EXPECT_EQ(reloaded.stream, straight.stream) << "the reloads drew no number and both games drew alike";
  // How far a long run went, for its log.
  if (full) std::printf("%d months, %d segments\n", straight.months, straight.segments);
}

std::vector<SoakCase> Cases() {
  std::vector<SoakCase> cases;
  for (ScenarioTitle title :
       {ScenarioTitle::TheItalianCampaign, ScenarioTitle::Marengo, ScenarioTitle::Austerlitz, ScenarioTitle::Egypt,
        ScenarioTitle::EgyptNaval, ScenarioTitle::Kosciuszko, ScenarioTitle::LaMarseillaise, ScenarioTitle::Waterloo,
        ScenarioTitle::NapoleonAtBay, ScenarioTitle::Wagram, ScenarioTitle::NapoleonApogee, ScenarioTitle::Russia})
    for (int seed = EnvNumber("PELLMOOR_SOAK_FIRST_SEED", 1); seed <= EnvNumber("PELLMOOR_SOAK_SEEDS", 3); ++seed)
      cases.push_back({title, seed});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ComputerScenarios, ComputerSoakTest, ::testing::ValuesIn(Cases()), CaseName);

// A game read back writes the document it was read from, to the byte, once its forces are numbered
// in order; read back again, it writes the very same bytes, numbering and all. Checked at segments
// of every phase of the opening months.
class RewriteSoakTest : public ScenarioHarness, public ::testing::WithParamInterface<ScenarioTitle> {};

TEST_P(RewriteSoakTest, AGameReadBackTwiceWritesTheSameBytes) {
  const ScenarioTitle title = GetParam();
  test_support::SeedRandom(5);
  auto scenario = Start(title);
  ASSERT_NE(scenario, nullptr);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::Both;
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->SendBeginGame();
  const int startMonths = ComputerSoakTest::MonthsPlayed();
  int lastStarted = -1;
  int checked = 0;
  for (int frame = 0; frame < 20000 && !runtime->gameEnded(); ++frame) {
    auto sequence = GD::GameSequence();
    if (ComputerSoakTest::MonthsPlayed() - startMonths >= 2) break;
    if (sequence->scheduledSegmentsCount() == 0) {
      engine::Headless::Step(1);
      continue;
    }
    const int queued = sequence->segmentNumber;
    // Every third segment, so that each kind of segment of both sides comes round.
    if (queued != lastStarted && frame % 3 == 0) {
      const std::string where = EnumName(title) + " " + std::to_string(sequence->year) + "-" +
                                std::to_string(sequence->month) + " segment " + std::to_string(queued);
      std::string first;
      const std::string second = SaveAndReload(&first);
      const std::string third = SaveAndReload();
      ASSERT_FALSE(second.empty()) << where;
      ASSERT_TRUE(WithForcesNumberedInOrder(second) == WithForcesNumberedInOrder(first))
          << where
          << ComputerSoakTest::FirstDifference(WithForcesNumberedInOrder(first), WithForcesNumberedInOrder(second));
      ASSERT_TRUE(third == second) << where << ComputerSoakTest::FirstDifference(second, third);
      ++checked;
    }
    engine::Headless::Step(1);
    lastStarted = queued;
  }
  EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RewriteSoakTest,
                         ::testing::Values(ScenarioTitle::Egypt, ScenarioTitle::Austerlitz, ScenarioTitle::Russia,
                                           ScenarioTitle::NapoleonApogee, ScenarioTitle::TheGrandCampaign),
                         [](const ::testing::TestParamInfo<ScenarioTitle>& info) { return EnumName(info.param); });

class GrandCampaignSoakTest : public ScenarioHarness {
 protected:
  // A month that takes more frames than this is stuck.
  static constexpr int kFramesPerMonth = 5000;
  // The segment at which every month is saved and read back: the pro-French begin turn.
  static constexpr int kMonthStart = 1100;

  // Plays the campaign with the computer on both sides for the months; the document the game then
  // writes, its forces numbered in order. Failures name the month and the segment. A campaign ends
  // in no first year, but a long run of more months may reach its end.
  std::string PlayMonths(int seed, int months, bool reload, ScenarioTitle title = ScenarioTitle::TheGrandCampaign) {
    return Play(seed, months, reload, months > 12, title);
  }

  // Every named leader stands in one place only (the map, the pool, captivity, the injured or the
  // returns to come), and no key has gone since the last month but those the rules take away.
  static std::string BrokenInvariant(std::set<std::string>& keys) {
    std::map<LeaderName, int> places;
    auto count = [&](const LandUnitPtr& unit) {
      if (auto leader = AsLeader(unit); leader && !Leader::IsUnNamed(leader->leaderName)) ++places[leader->leaderName];
    };
    for (const auto& force : GD::GetForces(false))
      for (const auto& unit : force->GetLandUnits()) count(unit);
    for (const auto& group : {GD::LandForcePool(), GD::GetCapturedLandUnits(), GD::DynamicLandReinforcementToCome()})
      if (group)
        for (const auto& unit : group->ToList()) count(unit);
    for (const auto& leader : GD::InjuredLeaders())
      if (leader) ++places[leader->leaderName];
    for (const auto& [name, found] : places)
      if (found > 1) return EnumName(name) + " is in " + std::to_string(found) + " places";
    static const std::set<std::string> removable = {
        std::string(TheGrandCampaign::GCG_TYPHUS),          std::string(TheGrandCampaign::GCG_PR_NOALLIANCE),
        std::string(Scenario::ALLIANCE_ATTEMPTED),          std::string(Scenario::EXPFORCE_ATTEMPTED),
        std::string(TheGrandCampaign::GCG_PRESBURG_TIROL),  std::string(TheGrandCampaign::GCG_PRESBURG_VENETIA),
        std::string(TheGrandCampaign::GCG_PO_DUCHY),        std::string(TheGrandCampaign::GCG_PO_KINGDOM),
        std::string(TheGrandCampaign::GCG_PO_GREATERPOLAND)};
    std::set<std::string> now;
    for (const auto& [key, value] : GD::scenario()->events) now.insert(key);
    for (const auto& key : keys)
      if (!now.contains(key) && !removable.contains(key)) return "the key " + key + " is gone";
    keys = now;
    return "";
  }

  // With PELLMOOR_SOAK_TRACE=1 the first game played keeps a hash of its document before every
  // segment, and the second names the first segment at which the two part.
  std::vector<std::size_t> firstTrace;
  int gamesPlayed = 0;
  std::string parted;
  // How far the last game went, for a long run's log: where it ended, if it did.
  int monthsPlayed = 0;
  int segmentsPlayed = 0;
  int reloads = 0;
  std::string endedIn;
  void PrintHowFar() const {
    std::printf("%d months, %d segments, %d reloads%s\n", monthsPlayed, segmentsPlayed, reloads,
                endedIn.empty() ? "" : (", ended in " + endedIn).c_str());
  }

  // With untilTheEnd, plays on until the game ends, and an end is no failure: the game's document
  // then is the answer, and endedIn names the segment.
  std::string Play(int seed, int months, bool reload, bool untilTheEnd,
                   ScenarioTitle title = ScenarioTitle::TheGrandCampaign) {
    std::set<std::string> keys;
    const bool tracing = EnvNumber("PELLMOOR_SOAK_TRACE", 0) == 1;
    const bool recording = ++gamesPlayed == 1;
    std::size_t traced = 0;
    test_support::SeedRandom(std::uint32_t(seed));
    auto scenario = Start(title);
    if (!scenario) {
      ADD_FAILURE() << "no " << EnumName(title);
      return "";
    }
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::Both;
    auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
    runtime->SendBeginGame();
    const int start = MonthsPlayed();
    int month = start;
    int framesThisMonth = 0;
    int lastStarted = -1;
    monthsPlayed = 0;
    segmentsPlayed = 0;
    reloads = 0;
    endedIn.clear();
    while (MonthsPlayed() - start < months) {
      auto sequence = GD::GameSequence();
      const std::string where = std::to_string(sequence->year) + "-" + std::to_string(sequence->month) + " segment " +
                                std::to_string(sequence->segmentNumber);
      if (runtime->gameEnded()) {
        if (untilTheEnd) {
          endedIn = where;
          monthsPlayed = MonthsPlayed() - start;
          return WithForcesNumberedInOrder(GD::shared()->ToXML(false));
        }
        ADD_FAILURE() << "the campaign ended in " << where;
        return "";
      }
      if (MonthsPlayed() != month) {
        month = MonthsPlayed();
        framesThisMonth = 0;
      }
      if (++framesThisMonth > kFramesPerMonth) {
        ADD_FAILURE() << "the month does not end: " << where;
        return "";
      }
      if (sequence->scheduledSegmentsCount() == 0) {
        engine::Headless::Step(1);
        if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !runtime->gameEnded()) {
          ADD_FAILURE() << where << " waits for a person";
          return "";
        }
        continue;
      }
      const int queued = sequence->segmentNumber;
      if (queued == kMonthStart && queued != lastStarted) {
        const std::string broken = BrokenInvariant(keys);
        if (!broken.empty()) {
          ADD_FAILURE() << "in " << where << ", " << broken;
          return "";
        }
      }
      if (reload && (queued == kMonthStart || EverySegment()) && queued != lastStarted) {
        const std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
        const std::string after = WithForcesNumberedInOrder(SaveAndReload());
        if (after != before) {
          ADD_FAILURE() << "read back in " << where << ", the game writes another document"
                        << ComputerSoakTest::FirstDifference(before, after);
          return "";
        }
        ++reloads;
      }
      if (tracing && queued != lastStarted) {
        const std::size_t hash = std::hash<std::string>{}(WithForcesNumberedInOrder(GD::shared()->ToXML(false)));
        if (recording) {
          firstTrace.push_back(hash);
        } else if (parted.empty()) {
          const std::size_t index = traced++;
          if (index >= firstTrace.size() || firstTrace[index] != hash)
            parted = " (first parted before " + where + ", the " + std::to_string(index + 1) + "th segment)";
        }
      }
      engine::Headless::Step(1);
      if (queued != lastStarted) ++segmentsPlayed;
      lastStarted = queued;
      if (HasFatalFailure()) return "";
    }
    monthsPlayed = MonthsPlayed() - start;
    return WithForcesNumberedInOrder(GD::shared()->ToXML(false));
  }

  static int MonthsPlayed() {
    auto sequence = GD::GameSequence();
    return sequence->year * 12 + sequence->month;
  }

  // A long run may read the campaign back before every segment rather than every month
  // (PELLMOOR_SOAK_EVERY_SEGMENT=1), and play another seed (PELLMOOR_SOAK_CAMPAIGN_SEED=N).
  static bool EverySegment() { return EnvNumber("PELLMOOR_SOAK_EVERY_SEGMENT", 0) == 1; }
  static int CampaignSeed(int fallback) { return EnvNumber("PELLMOOR_SOAK_CAMPAIGN_SEED", fallback); }
};

// By default the first two months, which bring round every segment of both sides and the first
// battles on the Danube; PELLMOOR_SOAK_FULL=1 plays the whole year, and a long run may ask for
// other months (PELLMOOR_SOAK_GRAND_MONTHS=N, up to the campaign's end).
int GrandCampaignMonths() {
  return EnvNumber("PELLMOOR_SOAK_GRAND_MONTHS", EnvNumber("PELLMOOR_SOAK_FULL", 0) == 1 ? 12 : 2);
}

TEST_F(GrandCampaignSoakTest, TheComputerPlaysTheCampaignsFirstYearReadBackEveryMonth) {
  EXPECT_FALSE(PlayMonths(CampaignSeed(7), GrandCampaignMonths(), true).empty());
}

// The whole campaign, read back every month, to its end: outside the default run (the CTest label
// grand_campaign_end, in the Long configuration: ctest -C Long -L grand_campaign_end).
TEST_F(GrandCampaignSoakTest, DISABLED_TheComputerPlaysTheCampaignToItsEnd) {
  const auto start = std::chrono::steady_clock::now();
  const std::string end = Play(CampaignSeed(7), 12 * 11, true, true);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  EXPECT_FALSE(end.empty());
  std::printf("The campaign %s after %lld s\n", endedIn.empty() ? "did not end" : ("ended in " + endedIn).c_str(),
              static_cast<long long>(seconds.count()));
}

// A save keeps the order of every force's units, which decides the steps the computer detaches
// (a garrison, a cavalry screen): read back each month, the campaign plays on as if never saved.
TEST_F(GrandCampaignSoakTest, AGameReadBackEveryMonthEndsTheYearAsAStraightGameOfTheSameSeed) {
  // One month by default: the two games played side by side stay within the run's time.
  const int months = EnvNumber("PELLMOOR_SOAK_FULL", 0) == 1 ? GrandCampaignMonths() : 1;
  const std::string reloaded = PlayMonths(CampaignSeed(7), months, true);
  ASSERT_FALSE(HasFailure());
  if (EnvNumber("PELLMOOR_SOAK_FULL", 0) == 1) PrintHowFar();
  Restart();
  const std::string straight = PlayMonths(CampaignSeed(7), months, false);
  ASSERT_FALSE(HasFailure());
  EXPECT_FALSE(reloaded.empty());
  EXPECT_TRUE(reloaded == straight) << "the reloaded game and the straight one part" << parted << ":"
                                    << ComputerSoakTest::FirstDifference(straight, reloaded);
}

// The final campaign from its set-up of May 1812 the same way; by default its first months,
// PELLMOOR_SOAK_FULL=1 the year to April 1813, through the satellites' desertion of December 1812
// and the change of rules of March 1813; PELLMOOR_SOAK_FINAL_MONTHS=N other months, to the end.
class FinalGlorySoakTest : public GrandCampaignSoakTest {};

TEST_F(FinalGlorySoakTest, AGameReadBackEveryMonthEndsItsMonthsAsAStraightGameOfTheSameSeed) {
  const int months = EnvNumber("PELLMOOR_SOAK_FINAL_MONTHS", EnvNumber("PELLMOOR_SOAK_FULL", 0) == 1 ? 12 : 2);
  const std::string reloaded = PlayMonths(CampaignSeed(11), months, true, ScenarioTitle::FinalGlory);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(reloaded.empty());
  if (EnvNumber("PELLMOOR_SOAK_FULL", 0) == 1) PrintHowFar();
  Restart();
  const std::string straight = PlayMonths(CampaignSeed(11), months, false, ScenarioTitle::FinalGlory);
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(reloaded == straight) << "the reloaded game and the straight one part" << parted << ":"
                                    << ComputerSoakTest::FirstDifference(straight, reloaded);
}

}  // namespace
