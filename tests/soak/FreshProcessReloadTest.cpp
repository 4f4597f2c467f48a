// A game quit and opened again: a game with the computer on one side or both is played straight to
// the end of its first month, and at a segment of every kind of that month it is saved to a file
// that a new process of this program (one that never ran the game) opens as the saved-games window
// does and plays on to the same end. The save is either written as the segment is about to start or
// the one the game writes itself in the segment, the file a player who quits then finds. Whatever
// the game keeps outside the saved document (a memo, a cache, the computer's memory between
// phases, a process-wide counter) comes back empty in that process, so the two games part where
// the game depends on it: the end document, the calendar, the winner or the dice drawn differ, and
// the failure names the segment saved and the first segment in which the two parted. A child that
// crashes or does not reach the end fails the same way.
//
// The game's dice are not saved (a game read back rolls anew), so where a save is taken the
// straight game and every child that plays through that segment reseed the dice alike.
// PELLMOOR_RELOAD_TRACE=1 also compares the documents before every segment, to find where two
// games part that drew alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "infra/GameEvent.h"
#include "infra/RandomSource.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/AI.h"
#include "state/GD.h"
#include "support/ChildProcess.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

// What the straight game hands a child: the save, where to write its end, the segments at which
// the dice are reseeded, the month after which the game stops and the frames it may take.
constexpr const char* kSaveVariable = "PELLMOOR_RELOAD_SAVE";
constexpr const char* kEndVariable = "PELLMOOR_RELOAD_END";
constexpr const char* kReseedVariable = "PELLMOOR_RELOAD_RESEEDS";
constexpr const char* kLastMonthVariable = "PELLMOOR_RELOAD_LAST_MONTH";
constexpr const char* kFramesVariable = "PELLMOOR_RELOAD_FRAMES";
constexpr const char* kGamesSaveVariable = "PELLMOOR_RELOAD_AT_THE_GAMES_SAVE";
constexpr const char* kChildTest = "FreshProcessReloadChild.DISABLED_OpensTheSaveAndPlaysOnToTheEnd";

// A straight game that takes more frames than this is stuck.
constexpr int kMaxFrames = 8000;
// A sanitized child plays the rest of a month in seconds.
constexpr std::chrono::seconds kChildTime{240};

bool Tracing() {
  const char* text = std::getenv("PELLMOOR_RELOAD_TRACE");
  return text && std::string(text) == "1";
}

std::string Variable(const char* name) {
  const char* text = std::getenv(name);
  return text ? text : "";
}

// "1796-4 segment 1570": a segment of the game, as the reseeds and the traces name it.
std::string SegmentKey() {
  auto sequence = GD::GameSequence();
  return std::to_string(sequence->year) + "-" + std::to_string(sequence->month) + " segment " +
         std::to_string(sequence->segmentNumber);
}

// The months counted from year 0, the calendar both games stop after.
int MonthsNow() { return GD::GameSequence()->year * 12 + GD::GameSequence()->month; }

// The dice from a save on, the same in the straight game and in every child.
void ReseedAt(const std::string& key) { test_support::SeedRandom(std::hash<std::string>{}(key) ^ 0x5EEDF00DULL); }

// Where a game stood before each segment it started: the segment, and the dice (with tracing, a
// hash of the document too).
struct TraceStep {
  std::string key;
  std::uint64_t value = 0;
};

// How a game stood when it stopped; what a child writes to its end file.
struct GameEnd {
  bool ended = false;
  SideType winner = SideType::None;
  int year = 0;
  int month = 0;
  std::uint64_t dice = 0;
  std::vector<TraceStep> trace;
  std::string document;

  std::string ToText() const {
    std::ostringstream out;
    out << ended << ' ' << int(winner) << ' ' << year << ' ' << month << ' ' << dice << ' ' << trace.size() << '\n';
    for (const auto& step : trace) out << step.value << ' ' << step.key << '\n';
    out << document;
    return out.str();
  }
  static std::optional<GameEnd> FromText(const std::string& text) {
    std::istringstream in(text);
    GameEnd end;
    int winner = 0;
    std::size_t steps = 0;
    if (!(in >> end.ended >> winner >> end.year >> end.month >> end.dice >> steps)) return std::nullopt;
    end.winner = SideType(winner);
    end.trace.resize(steps);
    for (auto& step : end.trace) {
      if (!(in >> step.value)) return std::nullopt;
      in.get();
      std::getline(in, step.key);
    }
    if (in.peek() == '\n') in.get();
    end.document.assign(std::istreambuf_iterator<char>(in), {});
    return end;
  }
};

// A segment the straight game was saved before.
struct SavePoint {
  std::string key;
  std::string kind;
  std::string path;
  // Where the straight game's trace stands at it.
  std::size_t traced = 0;
  int frame = 0;
};

// The straight game and the games read back play, reseed and end alike.
class FreshProcessGame : public ScenarioHarness {
 protected:
  // With atTheGamesSave, the dice are reseeded as the game saves itself for the first time in a
  // segment of the list, where the saved game is taken; else as the segment starts. The game's
  // saves are handed to firstSave first, one a segment: a save there is what a player who quits
  // then finds on opening the game again.
  void Reseeding(bool atTheGamesSave, std::function<void(const std::string& document)> firstSave = {}) {
    reseedAtTheGamesSave = atTheGamesSave;
    onFirstSave = std::move(firstSave);
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string& document) {
      ++saves;
      lastSavedDocument = document;
      if (!savedInThisSegment) {
        savedInThisSegment = true;
        if (onFirstSave) onFirstSave(document);
        if (reseedAtTheGamesSave && Listed(currentKey)) ReseedAt(currentKey);
      }
      return SaveFileResult::Written;
    });
  }
  bool Listed(const std::string& key) const { return std::find(reseeds.begin(), reseeds.end(), key) != reseeds.end(); }

  // Plays frames until the calendar passes the last month or the game ends; each segment that
  // starts is traced, and seen first (before it runs and before the trace's entry) by atStart.
  // False when the frames run out first.
  bool PlayUntilTheEnd(int lastMonth, int frames, std::vector<TraceStep>& trace,
                       const std::function<void(const std::string& key)>& atStart) {
    auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
    int lastStarted = -1;
    for (int frame = 0; frame < frames; ++frame) {
      if (runtime->gameEnded() || MonthsNow() > lastMonth) return true;
      auto sequence = GD::GameSequence();
      if (sequence->scheduledSegmentsCount() > 0 && sequence->segmentNumber != lastStarted) {
        lastStarted = sequence->segmentNumber;
        const std::string key = SegmentKey();
        currentKey = key;
        savedInThisSegment = false;
        atStart(key);
        // A battle's segments come round again each round: each time, they reseed.
        if (!reseedAtTheGamesSave && Listed(key)) ReseedAt(key);
        std::uint64_t value = RandomSource::ForTests::Fingerprint();
        if (Tracing()) value ^= std::hash<std::string>{}(Document());
        trace.push_back({key, value});
      }
      StepAgainstTheComputer();
      if (::testing::Test::HasFatalFailure()) return false;
      ++framesPlayed;
    }
    return runtime->gameEnded() || MonthsNow() > lastMonth;
  }

  // The game's document as a save writes it: a game read back keeps the version of the program
  // that saved it, which a new game leaves unset until its first save.
  static std::string Document() { return WithForcesNumberedInOrder(GD::shared()->ToXML(true)); }

  static GameEnd EndNow() {
    GameEnd end;
    end.ended = GE::GetOrCreate<RuntimeGameEvent>()->gameEnded();
    if (auto scenario = GD::scenario()) end.winner = scenario->VictoriusSide();
    end.year = GD::GameSequence()->year;
    end.month = GD::GameSequence()->month;
    end.dice = RandomSource::ForTests::Fingerprint();
    end.document = Document();
    return end;
  }

  int framesPlayed = 0;
  // The segments at which the dice are reseeded.
  std::vector<std::string> reseeds;

 private:
  bool reseedAtTheGamesSave = false;
  std::function<void(const std::string&)> onFirstSave;
  std::string currentKey;
  bool savedInThisSegment = false;
};

struct ReloadCase {
  ScenarioTitle title;
  SideType computer;
  int seed;
  // The saved game is the one the game writes itself in the segment, else one written as the
  // segment is about to start.
  bool gamesOwnSave;
};

std::string CaseName(const ::testing::TestParamInfo<ReloadCase>& info) {
  return EnumName(info.param.title) + "_" + EnumName(info.param.computer) +
         (info.param.gamesOwnSave ? "_GamesOwnSave" : "_SavedBetweenSegments");
}
void PrintTo(const ReloadCase& c, std::ostream* out) {
  *out << EnumName(c.title) << ", the computer " << EnumName(c.computer) << ", seed " << c.seed
       << (c.gamesOwnSave ? ", the game's own save" : ", saved between segments");
}

class FreshProcessReloadTest : public FreshProcessGame, public ::testing::WithParamInterface<ReloadCase> {
 protected:
  // The kinds of phase saved before, each at its first segment of the first month for a side the
  // computer plays (the end of the month belongs to no side); a kind of battle only while a battle
  // is fought.
  static bool Wanted(const Segment& segment) {
    static const std::vector<std::string> kinds = {
        "BeginTurnSegment",  "NavalMovementSegment", "AttritionRollSegment", "AttritionSegment",    "AllianceSegment",
        "ProductionSegment", "ReinforcementSegment", "MovementSegment",      "DeclareCombatSegment"};
    static const std::vector<std::string> battles = {"LandCombatSegment", "CombatLossSegment",
                                                     "VoluntaryWithdrawalSegment", "SiegeRollSegment"};
    const std::string kind = segment.ClassName();
    if (kind == "EndOfTurnSegment") return true;
    if (!GD::IsSidePlayedByComputer(segment.side)) return false;
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return true;
    return std::find(battles.begin(), battles.end(), kind) != battles.end() && !GD::landBattles().empty();
  }

  // Where a child's trace first leaves the straight one's from the save on, else "".
  static std::string FirstParting(const std::vector<TraceStep>& straight, std::size_t from,
                                  const std::vector<TraceStep>& child) {
    for (std::size_t i = 0; i < child.size(); ++i) {
      if (from + i >= straight.size()) return "; the game read back starts more segments, from " + child[i].key;
      const TraceStep& mine = straight[from + i];
      if (mine.key != child[i].key)
        return "; the game read back starts " + child[i].key + " where the straight one starts " + mine.key;
      // The saved segment's own entry is taken before the straight game saves itself; a later one
      // that differs names the segment that ran before it, in which the two games part.
      if (i > 0 && mine.value != child[i].value)
        return "; the two first part in " + straight[from + i - 1].key + ", segment " + std::to_string(i) +
               " from the save, and stand apart before " + mine.key +
               (Tracing() ? "" : " (PELLMOOR_RELOAD_TRACE=1 compares the documents there too)");
    }
    return "";
  }
};

TEST_P(FreshProcessReloadTest, AGameReadBackInANewProcessAtAnySegmentEndsAsTheOneNeverSaved) {
  const ReloadCase c = GetParam();
  test_support::SeedRandom(std::uint64_t(c.seed));
  auto scenario = Start(c.title);
  ASSERT_NE(scenario, nullptr);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = c.computer;
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  const int lastMonth = MonthsNow();

  std::vector<SavePoint> points;
  std::vector<std::string> kindsSaved;
  std::vector<TraceStep> trace;
  // In the game's own save, the point waits for the segment's first save.
  std::optional<SavePoint> pending;
  auto keep = [&](SavePoint point, const std::string& document) {
    test_support::WriteText(point.path, document);
    reseeds.push_back(point.key);
    points.push_back(std::move(point));
  };
  Reseeding(c.gamesOwnSave, [&](const std::string& document) {
    if (pending) keep(*pending, document);
    pending.reset();
  });
  const bool reachedTheEnd = PlayUntilTheEnd(lastMonth, kMaxFrames, trace, [&](const std::string& key) {
    // A segment that did not save itself leaves its kind to a later one.
    if (pending) kindsSaved.erase(std::find(kindsSaved.begin(), kindsSaved.end(), pending->kind));
    pending.reset();
    auto segment = GD::GameSequence()->CurrentSegment();
    if (!segment || !Wanted(*segment)) return;
    const std::string kind = segment->ClassName() + " of " + EnumName(segment->side);
    if (std::find(kindsSaved.begin(), kindsSaved.end(), kind) != kindsSaved.end()) return;
    kindsSaved.push_back(kind);
    SavePoint point{key, kind, Documents() + "/save-" + std::to_string(points.size()) + ".xml", trace.size(),
                    framesPlayed};
    if (c.gamesOwnSave)
      pending = point;
    else
      keep(point, GD::shared()->ToXML(false));
  });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(reachedTheEnd) << "the straight game does not reach the end of its first month";
  GameEnd straight = EndNow();
  straight.trace = std::move(trace);
  ASSERT_GE(points.size(), 6u) << "too few kinds of phase came round to be saved";
  std::string reseedList;
  for (const auto& key : reseeds) reseedList += key + ",";
  // The children take the game's saves again.
  Reseeding(false);

  for (const auto& point : points) {
    const std::string where = point.key + " (" + point.kind + ")";
    const std::string endPath = point.path + ".end";
    // The frames the straight game took from the save on, and room for a segment that queues
    // itself once more or less in one of the two.
    const int frames = framesPlayed - point.frame + 50;
    test_support::ChildProcess child(kChildTest,
                                     {{kSaveVariable, point.path},
                                      {kEndVariable, endPath},
                                      {kReseedVariable, reseedList},
                                      {kLastMonthVariable, std::to_string(lastMonth)},
                                      {kFramesVariable, std::to_string(frames)},
                                      {kGamesSaveVariable, c.gamesOwnSave ? "1" : "0"}},
                                     point.path + ".log");
    const test_support::ChildEnd run = child.Wait(kChildTime);
    if (!run.Succeeded()) {
      ADD_FAILURE() << "saved before " << where << ", the new process ends with " << run.Describe() << ":"
                    << run.outputTail;
      continue;
    }
    const auto end = GameEnd::FromText(test_support::ReadText(endPath));
    if (!end) {
      ADD_FAILURE() << "saved before " << where << ", the new process writes no end:" << run.outputTail;
      continue;
    }
    SCOPED_TRACE("saved before " + where + FirstParting(straight.trace, point.traced, end->trace));
    EXPECT_EQ(end->ended, straight.ended);
    EXPECT_EQ(end->winner, straight.winner);
    EXPECT_EQ(end->year * 100 + end->month, straight.year * 100 + straight.month);
    EXPECT_TRUE(end->document == straight.document)
        << "the game read back ends with another document" << FirstDifference(straight.document, end->document);
    EXPECT_EQ(end->dice, straight.dice) << "the game read back draws other dice";
    EXPECT_EQ(end->trace.size(), straight.trace.size() - point.traced) << "the game read back starts other segments";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FreshProcessReloadTest,
                         ::testing::Values(ReloadCase{ScenarioTitle::TheItalianCampaign, SideType::Both, 3, false},
                                           ReloadCase{ScenarioTitle::NapoleonAtBay, SideType::ProFrench, 4, true}),
                         CaseName);

// The other half, run by the test above in a process of its own, never by itself.
class FreshProcessReloadChild : public FreshProcessGame {};

TEST_F(FreshProcessReloadChild, DISABLED_OpensTheSaveAndPlaysOnToTheEnd) {
  const std::string savePath = Variable(kSaveVariable);
  if (savePath.empty()) GTEST_SKIP() << "started by FreshProcessReloadTest only";
  std::istringstream list(Variable(kReseedVariable));
  for (std::string key; std::getline(list, key, ',');) reseeds.push_back(key);
  const std::string save = test_support::ReadText(savePath);
  ASSERT_FALSE(save.empty()) << "no save at " << savePath;

  // As the program starts, then opens a solo save from the saved-games window and the loading
  // screen.
  UD::shared();
  constexpr int kSlot = 1;
  test_support::WriteText(FileManager::PathForSaveSlot(kSlot), save);
  GE::Remove<ScenarioLoadEvent>();
  GE::Add(std::make_shared<ScenarioLoadEvent>(kSlot, nullptr, false));
  AI::PrefetchBattleCache();
  ASSERT_TRUE(GD::LoadGame(kSlot)) << "the save does not load";
  // The saved game was taken where the straight game reseeded.
  const bool atTheGamesSave = Variable(kGamesSaveVariable) == "1";
  Reseeding(atTheGamesSave);
  if (atTheGamesSave) ReseedAt(SegmentKey());
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();

  GameEnd end;
  const bool reachedTheEnd =
      PlayUntilTheEnd(std::atoi(Variable(kLastMonthVariable).c_str()), std::atoi(Variable(kFramesVariable).c_str()),
                      end.trace, [](const std::string&) {});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(reachedTheEnd) << "the game read back does not reach the straight game's end";
  std::vector<TraceStep> trace = std::move(end.trace);
  end = EndNow();
  end.trace = std::move(trace);
  test_support::WriteText(Variable(kEndVariable), end.ToText());
}

}  // namespace
