// The scenario harness: new games of real scenarios on their own map, a scripted driver of the
// segments, and the save-and-reload round trip before every segment.
#include "support/ScenarioHarness.h"

#include <algorithm>
#include <set>

#include "channels/ScenarioLoadEvent.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "persistence/FileManager.h"
#include "phases/NextPhaseCommand.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "sequence/SegmentScheduler.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace test_support {

void ScenarioHarness::SetUp() {
  GameStateTest::SetUp();
  Install();
}

// Runs after the base fixture's SetUp, at the start of a test and again through Restart, so the
// save count, the sink and the views begin afresh with each cleared game state.
void ScenarioHarness::Install() {
  saves = 0;
  lastSavedDocument.clear();
  // The sink takes each save in place of a file: it counts the save, keeps only the newest
  // document and reports success. It captures this, so it may be called only while the fixture
  // lives.
  FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string& document) {
    ++saves;
    lastSavedDocument = document;
    return SaveFileResult::Written;
  });
  hud = std::make_shared<RecordingHud>();
  SceneViews::SetHud(hud);
  // The views are held weakly by the game: the harness keeps the map view alive, so that each new
  // game builds its map for its own scenario.
  mapView = std::make_shared<map_test::GridHolderView>();
  SceneViews::SetMapView(mapView);
  engine::SceneObject::Create("Game")->AddComponent<SegmentScheduler>();
}

void ScenarioHarness::Restart() {
  // The old state has to go before SetUp builds anew. Both calls are virtual, so a derived fixture
  // runs its own versions here as well.
  TearDown();
  SetUp();
}

std::shared_ptr<Scenario> ScenarioHarness::Start(ScenarioTitle title, const std::vector<OptionType>& options) {
  title_ = title;
  options_ = options;
  auto scenario = Scenario::BuildScenario(title);
  // The options go onto the scenario before the load event and NewGame receive it, so both meet it
  // complete.
  scenario->SetOptions(options);
  GE::GetOrCreate<ScenarioLoadEvent>()->SetScenario(scenario, false);
  GD::NewGame(scenario);
  // Hands out the scenario the game state holds, not the local pointer, so that a caller changes
  // the one in play. It may be null, as PlayAgainstTheComputerUntil checks.
  return GD::scenario();
}

std::string ScenarioHarness::SaveAndReload(std::string* written) {
  // This pointer is held across GD::Clear, and the same object then reads back the text it wrote.
  auto game = GD::shared();
  std::string document = game->ToXML(false);
  GD::Clear();
  // A failed load is not fatal to the test: the caller gets an empty document and written stays
  // untouched. In PlayToEnd the empty text counts as a mismatch.
  if (!game->LoadXMLText(document)) {
    ADD_FAILURE() << "the saved game does not load again";
    return "";
  }
  // Written before Resume, so that nothing resuming changes or queues can show up as a difference
  // made by the load.
  std::string rewritten = game->ToXML(false);
  GD::GameSequence()->Resume();
  if (written) *written = std::move(document);
  return rewritten;
}

// Each pass either steps a frame for a queued segment or, with nothing queued, acts for the person
// whose phase it is. maxFrames therefore bounds passes, not frames stepped. Running out of them
// adds no failure; the result just has ended false unless the game is over by then.
ScriptedEnd ScenarioHarness::PlayToEnd(bool reloadEverySegment, int maxFrames) {
  ScriptedEnd end;
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->SendBeginGame();
  int lastStarted = -1;
  for (int frame = 0; frame < maxFrames; ++frame) {
    // Fetched anew in each pass, since a reload may have put another sequence in place.
    auto sequence = GD::GameSequence();
    if (sequence->scheduledSegmentsCount() > 0) {
      // Copied before the step, which may already move segmentNumber on to the next segment.
      int queued = sequence->segmentNumber;
      // A segment that queues itself again keeps its progress within the phase outside the saved
      // game (as a reloaded movement phase saves and starts anew), so the game is reloaded only
      // between two segments: the queued one has not run yet and the saved game resumes there.
      if (reloadEverySegment && !runtime->gameEnded() && queued != lastStarted) {
        std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
        std::string after = WithForcesNumberedInOrder(SaveAndReload());
        ++end.reloads;
        if (after != before) {
          // A mismatch is only noted; play goes on from the reloaded game.
          end.reloadMismatches.push_back(std::to_string(queued));
        }
      }
      engine::Headless::Step(1);
      end.segments.push_back(queued);
      lastStarted = queued;
      continue;
    }
    // Tested only once nothing is queued, so segments still waiting when the game ends are run
    // first, without reloads.
    if (runtime->gameEnded()) break;
    // The phase waits for the person of its side.
    auto segment = sequence->CurrentSegment();
    if (std::dynamic_pointer_cast<MovementSegment>(segment)) {
      auto script = moves.find(segment->side);
      if (script != moves.end() && script->second) script->second(sequence->year, sequence->month);
    }
    NextPhaseCommand::GoToNextPhase();
    hud->Confirm();
    if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !runtime->gameEnded()) {
      // Nothing moved on: step once so that delayed calls run, and stop a driver that is stuck.
      engine::Headless::Step(1);
      // Stuck means that even after the extra frame the sequence stands on the segment that ran
      // last. If the number has moved on with nothing queued yet, the next pass tries again.
      if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !runtime->gameEnded() &&
          GD::GameSequence()->segmentNumber == lastStarted) {
        ADD_FAILURE() << "the game waits in segment " << lastStarted << " and the next-phase command does nothing";
        break;
      }
    }
  }
  auto scenario = GD::scenario();
  end.ended = runtime->gameEnded();
  end.winner = scenario ? scenario->VictoriusSide() : SideType::None;
  end.immediateVictory = scenario ? scenario->immediateVictoryConditionType : VictoryConditionType::None;
  end.year = GD::GameSequence()->year;
  end.month = GD::GameSequence()->month;
  end.document = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
  return end;
}

// Works line by line and changes only a force's opening tag, so land forces numbered 3 and 7
// become 1 and 2. Numbers on other lines stay as they are.
std::string ScenarioHarness::WithForcesNumberedInOrder(const std::string& document) {
  std::string result;
  result.reserve(document.size());
  int land = 0, naval = 0;
  std::size_t start = 0;
  while (start < document.size()) {
    std::size_t end = document.find('\n', start);
    // A last line without a newline ends at the last character, so the copy takes it whole and
    // start then reaches the size, which ends the loop.
    if (end == std::string::npos) end = document.size() - 1;
    std::string line = document.substr(start, end - start + 1);
    for (auto [prefix, counter] : {std::pair<const char*, int*>{"<LF n=\"", &land}, {"<NF n=\"", &naval}}) {
      // Matches at position 0 only: the tag must open its line, with n as its first attribute.
      if (line.rfind(prefix, 0) != 0) continue;
      std::size_t from = std::string_view(prefix).size();
      std::size_t to = line.find('"', from);
      if (to != std::string::npos) line.replace(from, to - from, std::to_string(++*counter));
    }
    result += line;
    start = end + 1;
  }
  return result;
}

// Meant for documents known to differ: two equal ones also get the message about length, as do
// "a\nb" and "a", whose shared lines agree.
std::string ScenarioHarness::FirstDifference(const std::string& a, const std::string& b) {
  std::size_t start = 0;
  while (start < a.size() && start < b.size()) {
    const std::size_t endA = a.find('\n', start);
    const std::size_t endB = b.find('\n', start);
    // Without a further newline endA is npos, and the count is still larger than what is left, so
    // substr takes the rest.
    const std::string lineA = a.substr(start, endA - start);
    const std::string lineB = b.substr(start, endB - start);
    if (lineA != lineB) return "\n  before: " + lineA.substr(0, 300) + "\n  after:  " + lineB.substr(0, 300);
    if (endA == std::string::npos || endB == std::string::npos) break;
    start = endA + 1;
  }
  return "\n  the documents differ in length";
}

std::shared_ptr<HexGrid> ScenarioHarness::Map() { return GD::map(); }

int ScenarioHarness::Hex(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(place) : -1;
}

std::shared_ptr<LandForce> ScenarioHarness::ForceOf(LeaderName leader) {
  // Named so that it outlives the loop, should ToList hand out a reference into it.
  auto forces = GD::GetForces(false);
  for (const auto& force : forces.ToList())
    if (force->HasLeader(leader)) return force;
  return nullptr;
}

std::vector<std::shared_ptr<LandForce>> ScenarioHarness::ForcesAt(int hex) {
  std::vector<std::shared_ptr<LandForce>> found;
  auto forces = GD::GetForces(false);
  for (const auto& force : forces.ToList())
    if (force->hexNumber() == hex) found.push_back(force);
  return found;
}

int ScenarioHarness::EmptyNeighbour(LeaderName leader) {
  auto force = ForceOf(leader);
  if (!force) return -1;
  // Takes the first free hex in the order the force lists them. ForcesAt looks at no side, so a
  // friendly force blocks a hex as an enemy does.
  for (int hex : force->AdjacentLandHexesAsInt(false, false))
    if (ForcesAt(hex).empty()) return hex;
  return force->hexNumber();
}

void ScenarioHarness::Relocate(const std::shared_ptr<LandForce>& force, int hex) {
  // A null force is ignored, so the result of ForceOf can be passed straight in.
  if (!force) return;
  force->SetHexNumber(hex);
}

void ScenarioHarness::Eliminate(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  // Only combat units are destroyed; the others go out of play with the force. Destroyed units are
  // cleared after the loop, not while the list is walked.
  for (const auto& unit : force->GetLandUnits())
    if (unit->IsCombat()) unit->Destroy(true);
  force->RemoveDestroyedUnits();
  GD::RemoveForceFromPlay(force);
}

std::string ScenarioHarness::Describe(const LandForce& force) {
  std::vector<std::pair<std::string, int>> parts;
  for (const auto& unit : force.GetLandUnits()) {
    std::string name;
    if (auto leader = std::dynamic_pointer_cast<Leader>(unit))
      name = EnumName(leader->leaderName);
    else
      name = EnumName(unit->nationType()) + " " + EnumName(unit->type());
    if (!parts.empty() && parts.back().first == name && !std::dynamic_pointer_cast<Leader>(unit))
      ++parts.back().second;
    else
      parts.emplace_back(name, 1);
  }
  std::string text;
  for (const auto& [name, count] : parts) {
    if (!text.empty()) text += ", ";
    // The space between nation and type marks a troop entry, which gets its count; a name without
    // one is printed bare.
    text += (name.find(' ') != std::string::npos ? std::to_string(count) + " " : std::string()) + name;
  }
  return text;
}

bool ScenarioHarness::PlayAgainstTheComputerUntil(ScenarioTitle title, SideType computer, int month, int maxFrames) {
  auto scenario = Start(title);
  if (!scenario) return false;
  // Set before SendBeginGame, so that the computer already has its side when play begins.
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = computer;
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  for (int frame = 0; frame < maxFrames; ++frame) {
    auto sequence = GD::GameSequence();
    // Only the month is compared, and before the first step: asking for the month the scenario
    // starts in succeeds at once, whatever the year.
    if (sequence->month == month) return true;
    if (sequence->scheduledSegmentsCount() == 0) {
      NextPhaseCommand::GoToNextPhase();
      if (hud) hud->Confirm();
    }
    engine::Headless::Step(1);
    if (::testing::Test::HasFatalFailure()) return false;
  }
  return false;
}

void ScenarioHarness::StepAgainstTheComputer() {
  auto sequence = GD::GameSequence();
  if (sequence->scheduledSegmentsCount() == 0) {
    // A computer's phase with nothing queued waits for a delayed call of its own, which the frame runs.
    auto segment = sequence->CurrentSegment();
    if (segment && !GD::IsSidePlayedByComputer(segment->side)) {
      NextPhaseCommand::GoToNextPhase();
      if (hud) hud->Confirm();
    }
  }
  // Runs in every case, so one call is one frame whether or not a phase was ended.
  engine::Headless::Step(1);
}

void ScenarioHarness::ExpectSoundBoard() {
  std::set<const LandUnit*> seen;
  auto forces = GD::GetForces(false);
  for (const auto& force : forces.ToList()) {
    // EXPECT rather than ASSERT, so one bad force does not hide the next.
    EXPECT_GE(force->hexNumber(), 1) << Describe(*force);
    // Units are told apart by address; a second insert of the same one fails and names the force
    // where it turned up again.
    for (const auto& unit : force->GetLandUnits()) EXPECT_TRUE(seen.insert(unit.get()).second) << Describe(*force);
  }
}

::testing::AssertionResult EveryReloadAlike(const ScriptedEnd& end) {
  if (end.reloadMismatches.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << end.reloadMismatches.size() << " reloads wrote another document, the first "
                                       << "before segment " << end.reloadMismatches.front();
}

}  // namespace test_support
