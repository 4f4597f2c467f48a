// The scenario harness: a real scenario on its own built-in map, headless, played one segment a frame
// by a scripted driver (scripted dice, scripted moves per side), with the whole game saved and
// reloaded before every segment to show that a reloaded game writes the same document and plays on
// to the same end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Option.h"
#include "scenario/Scenario.h"
#include "scenario/VictoryConditionType.h"
#include "state/SceneViews.h"
#include "state/SideType.h"
#include "support/RecordingViews.h"
#include "support/TestScenario.h"

class LandForce;
class LandUnit;
class HexGrid;

namespace test_support {

// How a scripted game ended.
struct ScriptedEnd {
  bool ended = false;
  SideType winner = SideType::None;
  VictoryConditionType immediateVictory = VictoryConditionType::None;
  // The calendar when the game stopped.
  int year = 0;
  int month = 0;
  // The segment numbers in the order they started.
  std::vector<int> segments;
  // The document the finished game writes.
  std::string document;
  // Save-and-reload round trips done, and those whose reloaded game wrote another document.
  int reloads = 0;
  std::vector<std::string> reloadMismatches;
};

// Success when every reload wrote the document it read; else the segment before which the first
// did not.
::testing::AssertionResult EveryReloadAlike(const ScriptedEnd& end);

class ScenarioHarness : public GameStateTest {
 protected:
  // What a side does in each movement phase of its own, before it ends the phase.
  using MoveScript = std::function<void(int year, int month)>;

  void SetUp() override;

  // A new game of the title on its map of Europe, with exactly these options, both sides played
  // on this device; set up as a new game is (alignment, victory conditions, each side's set-up).
  std::shared_ptr<Scenario> Start(ScenarioTitle title, const std::vector<OptionType>& options = {});
  // Plays the started game to its end (or until maxFrames frames have passed): every phase that
  // waits for a person is ended, a movement phase first running its side's script. With
  // reloadEverySegment, the game is written, cleared and read back before each segment runs.
  ScriptedEnd PlayToEnd(bool reloadEverySegment, int maxFrames = 40000);
  // Writes the game, reads it back into a cleared game state and resumes it; the document the
  // reloaded game writes, which a faithful reload makes equal to the one it read. With written, the
  // document read is handed out too.
  std::string SaveAndReload(std::string* written = nullptr);
  // The document with its land and naval forces numbered 1, 2, ... in document order, as a
  // reloaded game numbers them: a save compares with its reload only up to the gaps that
  // eliminated forces leave in the numbering.
  static std::string WithForcesNumberedInOrder(const std::string& document);
  // The first line where two documents part, for a failure's message.
  static std::string FirstDifference(const std::string& a, const std::string& b);
  // Forgets the game and every process-wide object, as between two tests; the scripts stay.
  void Restart();
  // A new game of the title with the computer on that side, played headless until the calendar
  // shows the month, the person's phases ended as they come and a question answered yes; false
  // when the game stalls.
  bool PlayAgainstTheComputerUntil(ScenarioTitle title, SideType computer, int month, int maxFrames = 6000);
  // One frame of a game against the computer: a phase of a side the computer does not play that
  // waits for its person is ended first, a question answered yes.
  void StepAgainstTheComputer();
  // Every force in play stands on the map and no unit is in two of them.
  static void ExpectSoundBoard();

  // Scripts of the sides' movement phases.
  std::map<SideType, MoveScript> moves;

  // Places and forces by name on the game's map.
  static std::shared_ptr<HexGrid> Map();
  static int Hex(std::string_view place);
  // The first force in play holding the leader, else null.
  static std::shared_ptr<LandForce> ForceOf(LeaderName leader);
  // The forces in play on the hex, in the game's order.
  static std::vector<std::shared_ptr<LandForce>> ForcesAt(int hex);
  // A land hex next to the leader's force with no force on it; the force's own hex when none is
  // free, -1 when the leader is not in play.
  static int EmptyNeighbour(LeaderName leader);
  // A scripted relocation: the force stands on the hex from now on, as after a move.
  static void Relocate(const std::shared_ptr<LandForce>& force, int hex);
  // The force leaves play with its units, counted as losses (and put in the pool where they may).
  static void Eliminate(const std::shared_ptr<LandForce>& force);
  // "FR I" style summary of a force's units in their order: "Bonaparte, Massena, 11 FR I, 1 FR C".
  static std::string Describe(const LandForce& force);

  std::shared_ptr<RecordingHud> hud;
  // The map view that holds the game's map.
  std::shared_ptr<IMapView> mapView;
  int saves = 0;
  std::string lastSavedDocument;

 private:
  void Install();
  ScenarioTitle title_ = ScenarioTitle::None;
  std::vector<OptionType> options_;
};

}  // namespace test_support
