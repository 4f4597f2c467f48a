// A game's life in the game state: new games with their set-up order, loaders, the start of play and saving.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "channels/GameGameEvent.h"
#include "channels/LandMoveGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestNames.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

// Appends a mark to a shared record whenever the list it listens to is raised.
struct Listener {
  // Not owned. The vector must outlive the listener's subscription, and a test may point this at
  // another vector to mix the mark in with other calls.
  std::vector<std::string>* record;
  std::string mark;
  void Heard() { record->push_back(mark); }
};

// Writes the map calls of a new game into a record it does not own, and hands back the grid it was
// given, so code that asks for the map after SetMap finds it.
class RecordingMapView : public NullMapView {
 public:
  explicit RecordingMapView(std::vector<std::string>* record) : record_(record) {}
  std::shared_ptr<HexGrid> map() const override { return map_; }
  void SetMap(std::shared_ptr<HexGrid> map) override {
    record_->push_back("SetMap");
    map_ = std::move(map);
  }
  void ResetMapPieces() override { record_->push_back("ResetMapPieces"); }
  void Create() override { record_->push_back("Create"); }

 private:
  std::vector<std::string>* record_;
  std::shared_ptr<HexGrid> map_;
};

// Prepares a scenario but starts no game, unlike the facade's fixture. A test can still change
// sides, options, header or map view before it calls GD::NewGame.
class GameLifecycleTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    scenario = std::make_shared<TestScenario>();
    scenario->title = ScenarioTitle::Marengo;
    // Subscribed before a game starts, because the grid is announced during NewGame. By default
    // the mark goes to a separate vector, so lists of expected scenario calls stay free of it.
    GE::GetOrCreate<ScenarioLoadEvent>()->onMapGridInitiated.Add(&gridListener, &Listener::Heard);
  }

  // Shares the scenario's own record, so view calls and scenario calls form one list in their true
  // order. Call it before NewGame, or the map steps of the set-up are missed.
  void UseMapView() {
    mapView = std::make_shared<RecordingMapView>(&scenario->calls);
    SceneViews::SetMapView(mapView);
  }

  // Must come before GD::NewGame, which looks at the header to decide on the save slot and on
  // where the options come from. The game name later becomes the name of the file.
  void MakeOnline() {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->gameName = "duel";
    GD::SetGameHeader(header);
  }

  std::shared_ptr<TestScenario> scenario;
  std::shared_ptr<RecordingMapView> mapView;
  // Takes the grid announcements no test asked for. It stands before gridListener, which keeps its
  // address, and so is destroyed after it.
  std::vector<std::string> unheard;
  Listener gridListener{&unheard, "MapGridInitiated"};
};

TEST_F(GameLifecycleTest, NewGameRunsTheSetUpHooksInOrderAndAnnouncesTheGrid) {
  // Redirected into the scenario's record so that the announcement gets its place in the order,
  // here after the last scenario hook.
  gridListener.record = &scenario->calls;
  UseMapView();
  GD::NewGame(scenario);

  // Reload rebuilds the victory conditions, which a saved game does not keep.
  std::vector<std::string> expected{
      "ResetMapPieces",  "SetMap",           "Create",    "InitAlignment", "DefineVictoryConditions",
      "SetUp ProFrench", "SetUp AntiFrench", "PostSetUp", "Reload",        "DefineVictoryConditions",
      "MapGridInitiated"};
  EXPECT_EQ(scenario->calls, expected);
  EXPECT_EQ(GD::scenario(), scenario);
  EXPECT_TRUE(LogContains("side setUp AntiFrench"));
}

TEST_F(GameLifecycleTest, ComputerOpponentStrategyIsUpdatedOnlyInGamesAgainstTheComputer) {
  scenario->gameType = GameType::SoloAI;
  GD::NewGame(scenario);
  // Guards the index size() - 3 below. The record must end with Reload, DefineVictoryConditions,
  // UpdateAIStrategy: the strategy is updated once the victory conditions have been rebuilt.
  ASSERT_GE(scenario->calls.size(), 3u);
  EXPECT_EQ(scenario->calls[scenario->calls.size() - 3], "Reload");
  EXPECT_EQ(scenario->calls.back(), "UpdateAIStrategy");

  auto solo = std::make_shared<TestScenario>();
  GD::NewGame(solo);
  EXPECT_EQ(std::count(solo->calls.begin(), solo->calls.end(), "UpdateAIStrategy"), 0);
}

TEST_F(GameLifecycleTest, SetUpFollowsTheScenariosOrderOfSides) {
  // The reverse of the order seen in the first test, so a set-up with a fixed order of sides would
  // fail here.
  scenario->sides = {SideType::AntiFrench, SideType::ProFrench};
  GD::NewGame(scenario);
  // No map view records here and the listener writes elsewhere, so the list starts at
  // InitAlignment and has neither map steps nor the grid event.
  std::vector<std::string> expected{
      "InitAlignment", "DefineVictoryConditions", "SetUp AntiFrench", "SetUp ProFrench", "PostSetUp",
      "Reload",        "DefineVictoryConditions"};
  EXPECT_EQ(scenario->calls, expected);
}

TEST_F(GameLifecycleTest, DummyScenarioSendsNoGridEvent) {
  std::vector<std::string> heard;
  gridListener.record = &heard;
  scenario->isDummy = true;
  GD::NewGame(scenario);
  EXPECT_TRUE(heard.empty());
  // Reload is next to last, with the rebuilt victory conditions after it. The dummy scenario thus
  // runs the normal set-up to its end and lacks only the announcement.
  EXPECT_EQ(scenario->calls[scenario->calls.size() - 2], "Reload");
}

TEST_F(GameLifecycleTest, RulebookScenarioCreatesNoMapElementsAndNoGridEvent) {
  std::vector<std::string> heard;
  gridListener.record = &heard;
  UseMapView();
  // The fixture's scenario is never started here. Its record serves only the map view, so a
  // "Create" found there could come from nowhere else.
  GD::NewGame(std::make_shared<HelpScenario>());
  EXPECT_EQ(std::count(scenario->calls.begin(), scenario->calls.end(), "Create"), 0);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(GD::shared()->IsHelpGame());
}

TEST_F(GameLifecycleTest, EmptyingTheGameBuildsTheCatalogueOfPlayableScenariosAnew) {
  GD::shared()->InitGameData();
  auto first = GD::shared()->Scenarios();
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(first.front()->title, ScenarioTitle::Kosciuszko);
  EXPECT_EQ(first.back()->title, ScenarioTitle::TheGrandCampaign);
  GD::shared()->InitGameData();
  ASSERT_EQ(GD::shared()->Scenarios().size(), 16u);
  // Compares the objects, not their titles: a catalogue that kept its old scenarios would pass the
  // size check above but fail here.
  EXPECT_NE(GD::shared()->Scenarios().front(), first.front());
}

TEST_F(GameLifecycleTest, SoloGameTakesTheLowestFreeSlot) {
  GD::NewGame(scenario);
  EXPECT_EQ(GD::shared()->saveSlot1P, 1);

  // A slot counts as taken when its file exists. With files for 1, 2 and 4 the lowest gap is 3,
  // not 5.
  for (int slot : {1, 2, 4}) WriteText(FileManager::PathForSaveSlot(slot), "<GameData />");
  GD::NewGame(std::make_shared<TestScenario>());
  EXPECT_EQ(GD::shared()->saveSlot1P, 3);
}

TEST_F(GameLifecycleTest, OnlineGameKeepsNoSoloSlotAndTakesItsOptionsFromTheHeader) {
  MakeOnline();
  // The options stand in one text, parted by " -- ". The question mark after the first is the mark
  // of an option still to be confirmed, which NewGame has to clear.
  GD::GameHeader()->options = "CavalryCharge? -- FrenchImperialGuard";
  GD::NewGame(scenario);
  EXPECT_EQ(GD::shared()->saveSlot1P, 0);
  // Confirming on the joining device keeps plain options and clears their marks.
  ASSERT_TRUE(scenario->IsOptionPlayed(OptionType::CavalryCharge));
  // The lookup with at() throws for an option that is missing, so the ASSERT before it must hold
  // first.
  EXPECT_FALSE(scenario->options.at(OptionType::CavalryCharge)->toBeConfirmed);
  EXPECT_TRUE(scenario->IsOptionPlayed(OptionType::FrenchImperialGuard));
}

TEST_F(GameLifecycleTest, SoloGameRecordsItsOptionsAsPreferencesUnlessDrawnAtRandom) {
  scenario->SetOptions({OptionType::Marengo_Charles});
  GD::NewGame(scenario);
  EXPECT_EQ(UD::GetOptionsPreferences(ScenarioTitle::Marengo), std::vector<OptionType>{OptionType::Marengo_Charles});

  auto random = std::make_shared<TestScenario>();
  // Another title than the first game's, because preferences are kept per title and Marengo
  // already has some from the lines above.
  random->title = ScenarioTitle::Austerlitz;
  random->optionsAtRandom = true;
  random->SetOptions({OptionType::Austerlitz_Longer});
  GD::NewGame(random);
  EXPECT_TRUE(UD::GetOptionsPreferences(ScenarioTitle::Austerlitz).empty());
}

TEST_F(GameLifecycleTest, NewGameEmptiesWhatThePreviousGameLeft) {
  GD::NewGame(scenario);
  // The first game is given something in each place checked below: a nation asked for, a force
  // snapshot and a nickname.
  GD::GetNation(NationType::FR);
  GD::shared()->_ForcesSnapshots.push_back("<LandForces />");
  GD::shared()->nickName = "old";
  std::vector<std::string> viewCalls;
  auto view = std::make_shared<RecordingMapView>(&viewCalls);
  // Installed between the two games, so its record holds the calls of the second one alone.
  SceneViews::SetMapView(view);
  GD::NewGame(std::make_shared<TestScenario>());
  EXPECT_TRUE(GD::AllNations().empty());
  EXPECT_TRUE(GD::shared()->_ForcesSnapshots.empty());
  EXPECT_FALSE(GD::shared()->nickName.has_value());
  EXPECT_EQ(viewCalls, (std::vector<std::string>{"ResetMapPieces", "SetMap", "Create"}));
}

// Pairs the slot of the load request with the call the sequence must get: -1 asks for a new game
// and leads to Run, while slot 3 is a saved game and leads to Resume.
class BeginGameTest : public GameLifecycleTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(BeginGameTest, ListenersHearTheBeginningBeforeTheSequenceRunsOrResumes) {
  auto [slot, expectedCall] = GetParam();
  GD::NewGame(scenario);
  std::vector<std::string> record;
  // Replaced after NewGame, which installs a sequence of its own and would overwrite this one.
  GD::shared()->gameSequence = std::make_shared<RecordingSequence>(&record);
  // The fixture has already created a load event. It is removed so that the state finds the
  // request with this case's slot when play begins.
  GE::Remove<ScenarioLoadEvent>();
  GE::Add(std::make_shared<ScenarioLoadEvent>(slot, scenario, false));
  // Listener and sequence write into the same vector, so the check below covers their order:
  // screens hear of the beginning before a segment runs.
  Listener began{&record, "onBeginGame"};
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->onBeginGame.Add(&began, &Listener::Heard);

  runtime->SendBeginGame();

  EXPECT_EQ(record, (std::vector<std::string>{"onBeginGame", expectedCall}));
  EXPECT_TRUE(runtime->gameBegan());
}

INSTANTIATE_TEST_SUITE_P(NewAndLoaded, BeginGameTest,
                         ::testing::Values(std::make_pair(-1, "Run"), std::make_pair(3, "Resume")),
                         [](const auto& info) { return test_support::PlainName(info.param.second); });

TEST_F(GameLifecycleTest, BeginningWithoutALoadRequestOnlyLogs) {
  GD::NewGame(scenario);
  std::vector<std::string> record;
  GD::shared()->gameSequence = std::make_shared<RecordingSequence>(&record);
  // With no request the state cannot tell a new game from a loaded one, so it neither runs nor
  // resumes the sequence and just leaves a line in the log.
  GE::Remove<ScenarioLoadEvent>();
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  EXPECT_TRUE(record.empty());
  EXPECT_TRUE(LogContains("GD OnGameBegin - Null"));
}

TEST_F(GameLifecycleTest, BeginningANewOnlineGameStartsItsHeaderAndSavesAtOnce) {
  MakeOnline();
  GD::NewGame(scenario);
  GE::Remove<ScenarioLoadEvent>();
  // An online request carries the header in place of a slot number. It is the same header the game
  // holds, so starting the game changes the request's status too.
  GE::Add(std::make_shared<ScenarioLoadEvent>(GD::GameHeader(), scenario, false));
  std::vector<std::string> record;
  GD::shared()->gameSequence = std::make_shared<RecordingSequence>(&record);

  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();

  EXPECT_EQ(GD::GameHeader()->status, GameStatusType::Ongoing);
  // The test never calls Save: beginning the game writes the file, under the header's name.
  EXPECT_TRUE(PathUtil::FileExists(FileManager::PathForMultiPlayerGame(GameType::Online, "duel")));
  // The header is already ongoing when the state asks the request, so the sequence resumes at
  // segment 0, which continues like a run from the beginning.
  EXPECT_EQ(record, std::vector<std::string>{"Resume"});
}

// The order matters to SaveModeName, which uses the value as an index into its list of names.
enum class SaveMode { Simulation, Rulebook, Tutorial };

class SaveSuppressedTest : public GameLifecycleTest, public ::testing::WithParamInterface<SaveMode> {};

TEST_P(SaveSuppressedTest, WritesNeitherTheGameNorTheUserSettings) {
  GD::NewGame(scenario);
  // The slot is read while the game is still an ordinary one, so the path checked below is where a
  // normal save would have gone.
  int slot = GD::shared()->saveSlot1P;
  switch (GetParam()) {
    case SaveMode::Simulation:
      GD::StartSimulationMode();
      break;
    case SaveMode::Rulebook:
      // The scenario is swapped inside the running game rather than by a new game, so the slot
      // stays as it was and only the kind of scenario can hold back the save.
      GD::shared()->scenario = std::make_shared<HelpScenario>();
      break;
    case SaveMode::Tutorial:
      GD::shared()->scenario = std::make_shared<TestTutorial>();
      break;
  }
  GD::Save();
  EXPECT_FALSE(PathUtil::FileExists(FileManager::PathForSaveSlot(slot)));
  // Not even the folder may appear, so the save has to be refused before a path is prepared.
  EXPECT_FALSE(PathUtil::DirExists(PathUtil::Combine(GameFolder(), "Solo")));
  // -1 stands for no solo game recorded yet; a normal save would have put the slot number here.
  EXPECT_EQ(UD::shared()->lastGameID_1P, -1);
}

std::string SaveModeName(const ::testing::TestParamInfo<SaveMode>& info) {
  constexpr const char* kModes[] = {"Simulation", "Rulebook", "Tutorial"};
  return kModes[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveSuppressedTest,
                         ::testing::Values(SaveMode::Simulation, SaveMode::Rulebook, SaveMode::Tutorial), SaveModeName);

TEST_F(GameLifecycleTest, SaveWritesTheSlotAndANumberedBackUpAndRecordsTheLastGame) {
  GD::NewGame(scenario);
  GD::Save();
  // The second save writes the same slot file again but adds a back-up with the next number, so
  // TempSave-0 and TempSave-1 both exist.
  GD::Save();
  std::string slotFolder = PathUtil::Combine(GameFolder(), "Solo", "1");
  EXPECT_TRUE(PathUtil::FileExists(PathUtil::Combine(slotFolder, "1-GameData.xml")));
  EXPECT_TRUE(PathUtil::FileExists(PathUtil::Combine(slotFolder, "TempSave", "TempSave-0.xml")));
  EXPECT_TRUE(PathUtil::FileExists(PathUtil::Combine(slotFolder, "TempSave", "TempSave-1.xml")));
  EXPECT_EQ(UD::shared()->lastGameID_1P, 1);
  // A solo save records only the solo game; the entry for two players stays without a value.
  EXPECT_FALSE(UD::shared()->lastGameID_2P.has_value());
}

TEST_F(GameLifecycleTest, RefusedSaveFolderRaisesTheReadWriteErrorAndStillRecordsTheLastGame) {
  // The test relies on folder permissions to make the write fail, and they do not bind the
  // superuser.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  GD::NewGame(scenario);
  std::string slotFolder = PathUtil::Combine(GameFolder(), "Solo", "1");
  std::filesystem::create_directories(slotFolder);
  // Read and execute without write: the folder can be entered and listed, but no file can be
  // created in it.
  std::filesystem::permissions(slotFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::vector<std::string> heard;
  Listener error{&heard, "error"};
  GE::GetOrCreate<RuntimeGameEvent>()->onReadWriteError.Add(&error, &Listener::Heard);

  GD::Save();

  // Given back before the checks, so the folder can be cleared away however they turn out.
  std::filesystem::permissions(slotFolder, std::filesystem::perms::owner_all);
  EXPECT_EQ(heard, std::vector<std::string>{"error"});
  EXPECT_TRUE(LogContains("Error while saving gamedata"));
  // The last game is recorded although its file was not written; the failure does not cut short
  // the rest of the save.
  EXPECT_EQ(UD::shared()->lastGameID_1P, 1);
}

TEST_F(GameLifecycleTest, SimulationModeSurvivesEmptyingButNotAFailureInsideItsScope) {
  GD::StartSimulationMode();
  // Emptying the game leaves the mode alone, so code that clears the state within a simulation
  // stays in it until EndSimulationMode is called.
  GD::Clear();
  EXPECT_TRUE(GD::IsInSimulationMode());
  GD::EndSimulationMode();

  try {
    SimulationScope simulation;
    EXPECT_TRUE(GD::IsInSimulationMode());
    // Leaves the block by an exception on purpose. The scope ends the mode in its destructor,
    // which runs before the handler, so a failed trial cannot leave the game in simulation.
    throw std::runtime_error("a failed trial move");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(GD::IsInSimulationMode());
}

TEST_F(GameLifecycleTest, WithoutASequenceTheGameAnswersOneStoredEmptySequence) {
  auto first = GD::GameSequence();
  EXPECT_EQ(first->year, 1789);
  EXPECT_EQ(first->month, 1);
  EXPECT_TRUE(first->segments.empty());
  // Written through the first pointer and read back through a new call, which shows that the empty
  // sequence is stored and not made afresh for each answer.
  first->segmentNumber = 1570;
  EXPECT_EQ(GD::GameSequence(), first) << "the same object on every call";
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 1570);
  first->Run();
  EXPECT_EQ(first->scheduledSegmentsCount(), 0) << "nothing to run in an empty table";

  GD::NewGame(scenario);
  EXPECT_NE(GD::GameSequence(), first);
  EXPECT_EQ(GD::GameSequence()->segments.size(), 65u);
  GD::Clear();
  // The test still holds the first sequence, so its address cannot be used again and a different
  // pointer does mean a different object.
  EXPECT_NE(GD::GameSequence(), first) << "a new game state starts with a new empty sequence";
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 0);
}

TEST_F(GameLifecycleTest, TheSavedGameCarriesTheCalendarAndTheCurrentSegment) {
  // Set before NewGame, since the sequence takes its first year from the scenario. The saved text
  // must therefore read 1805, with the month changed by hand to 3.
  scenario->startYear = 1805;
  scenario->endYear = 1806;
  GD::NewGame(scenario);
  auto played = GD::GameSequence();
  played->month = 3;
  played->segmentNumber = 1570;
  std::string text = GD::shared()->ToXML(false);
  // The search text fixes the order of the attributes and the spaces between them, so a change to
  // how the sequence is written shows up here.
  EXPECT_NE(text.find("<GameSequence month=\"3\" year=\"1805\" segmentNumber=\"1570\" "), std::string::npos) << text;

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(text.c_str()));
  // Dropped before loading, so the month and segment read afterwards can come only from the
  // document. The old object lives on in the test for the comparison.
  GD::shared()->gameSequence.reset();
  GD::shared()->LoadXML(document.document_element());
  auto read = GD::GameSequence();
  EXPECT_NE(read, played);
  EXPECT_EQ(read->month, 3);
  EXPECT_EQ(read->segmentNumber, 1570);
  // The sequence serves the scenario read from the document, which replaced the game's.
  EXPECT_EQ(read->Scenario(), GD::scenario());
  EXPECT_EQ(GD::scenario()->title, ScenarioTitle::Marengo);
}

TEST_F(GameLifecycleTest, ANewGameStateLeavesNothingOfThePreviousGameToRunOrRead) {
  GD::NewGame(scenario);
  auto previous = GD::GameSequence();
  previous->Run();
  // Makes sure there is something to cancel; otherwise the count of 0 after emptying would prove
  // nothing.
  ASSERT_EQ(previous->scheduledSegmentsCount(), 1);
  auto force = std::make_shared<LandForce>();
  // The loss and move events live in GE and not in the game state, yet they hold forces and
  // battles of the old game. Emptying the state has to reach them as well.
  auto loss = GE::GetOrCreate<LossGameEvent>();
  loss->SetForces(std::make_shared<LandForceGroup>(std::vector<std::shared_ptr<LandForce>>{force}));
  loss->SetLandBattle(std::make_shared<LandBattle>());
  loss->lossToTake = 3;
  auto forcedMarch = GE::GetOrCreate<LandMoveGameEvent>();
  forcedMarch->SendForcedMarchingResult(2, 5, force, nullptr, true, false);

  GD::shared()->InitGameData();
  EXPECT_EQ(previous->scheduledSegmentsCount(), 0) << "no segment of the old game is left to run";
  EXPECT_NE(GD::GameSequence(), previous);
  EXPECT_EQ(GD::GameSequence()->scheduledSegmentsCount(), 0);
  // Read through the pointers taken before the emptying, so the events must be cleared in place.
  // Merely dropping them from GE would leave these values standing.
  EXPECT_EQ(loss->forces(), nullptr);
  EXPECT_EQ(loss->landBattle(), nullptr);
  EXPECT_EQ(loss->lossToTake, 0);
  EXPECT_EQ(forcedMarch->force, nullptr);
  EXPECT_EQ(forcedMarch->dieRoll, 0);
}

TEST_F(GameLifecycleTest, ComputerGameNeedsAScenarioPlayedAgainstTheComputer) {
  // Asked before any game exists: without a scenario the answer is false and not an error.
  EXPECT_FALSE(GD::IsAIGame());
  scenario->gameType = GameType::SoloAI;
  GD::shared()->scenario = scenario;
  EXPECT_TRUE(GD::IsAIGame());
}

TEST_F(GameLifecycleTest, LoadingATutorialForATitleWithoutTutorialChangesNothing) {
  GD::NewGame(scenario);
  // The title is checked before anything is replaced, so the scenario and the save slot of the
  // running game both survive the refusal.
  EXPECT_FALSE(GD::LoadTutorial(ScenarioTitle::Marengo));
  EXPECT_EQ(GD::scenario(), scenario);
  EXPECT_EQ(GD::shared()->saveSlot1P, 1);
}

TEST_F(GameLifecycleTest, SoloLoadReadsTheSlotOrAnswersFalse) {
  // Slot 7 has no file yet. The load answers false and names the file it looked for in the log.
  EXPECT_FALSE(GD::LoadGame(7));
  EXPECT_TRUE(LogContains("7-GameData.xml"));

  WriteText(FileManager::PathForSaveSlot(7),
            "<?xml version=\"1.0\" ?>\n<GameData version=\"0.9\" nickName=\"A &amp; B\" >\n"
            "<Scenario title=\"Marengo\" />\n</GameData>\n");
  EXPECT_TRUE(GD::LoadGame(7));
  EXPECT_EQ(GD::shared()->saveSlot1P, 7);
  EXPECT_EQ(GD::GameDataVersion(), "0.9");
  EXPECT_EQ(GD::shared()->nickName, "A & B");

  // A save that cannot be read leaves the game in memory as it was: the file is checked first.
  WriteText(FileManager::PathForSaveSlot(8), "<GameData version=");
  // Kept as a pointer, so the later check fails even if an equal scenario were put in its place.
  auto before = GD::scenario();
  EXPECT_FALSE(GD::LoadGame(8));
  EXPECT_EQ(GD::GameDataVersion(), "0.9");
  EXPECT_EQ(GD::scenario(), before);
  // Still 7 and not 8: the slot changes only when the load succeeds, so the next save goes to the
  // game really in memory.
  EXPECT_EQ(GD::shared()->saveSlot1P, 7);
  EXPECT_EQ(GD::shared()->nickName, "A & B");
  EXPECT_TRUE(LogContains("8-GameData.xml is no XML; the game in memory is left as it was"));
}

TEST_F(GameLifecycleTest, RenamingInGameSavesTheNicknameEscaped) {
  GD::NewGame(scenario);
  // Saves by itself, as the test makes no call to Save. The name has an ampersand and quotes
  // because, unescaped, they would break the attribute they are written into.
  GD::AddNickNameInGame("Ney & \"Soult\"");
  auto text = ReadText(FileManager::PathForSaveSlot(1));
  EXPECT_NE(text.find("nickName=\"Ney &amp; &quot;Soult&quot;\" "), std::string::npos) << text;
}

// A cloud that answers at once with a prepared game.
class FakeCloud : public ICloudServices {
 public:
  // Calls back before it returns, so a load has run to its end when the loader comes back and a
  // test can check the result on the next line. The answer and the game are whatever the test has
  // set.
  void GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) override {
    asked = gameID;
    callback(answer, game);
  }
  void SaveCloudGame(std::shared_ptr<OnlineGame> saved, CloudGameCallback callback) override {
    savedData = saved->data;
    callback(GameManagerReturnType::OK);
  }
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback callback) override {
    // Counted because the message may be deleted only after a game was read; the failure tests
    // expect 0.
    ++deletedEmails;
    callback(GameManagerReturnType::OK);
  }
  void SendTurnNotice(const std::string& email, const std::string& message) override {
    notices.push_back(email + "|" + message);
  }
  // Never calls back, so code waiting for the list of games would hear nothing.
  void GetMyCloudGames(const std::string&, const std::string&, CloudGameCallback) override {}

  GameManagerReturnType answer = GameManagerReturnType::OK;
  // Exists from the start, so a test need only fill in its data; an empty one goes with an error
  // answer.
  std::shared_ptr<OnlineGame> game = std::make_shared<OnlineGame>();
  std::string asked;
  std::string savedData;
  int deletedEmails = 0;
  std::vector<std::string> notices;
};

TEST_F(GameLifecycleTest, OnlineLoadReadsTheDownloadedGame) {
  auto cloud = std::make_shared<FakeCloud>();
  cloud->game->data = "<GameData version=\"2.1\" >\n<Scenario title=\"Marengo\" />\n</GameData>\n";
  GM::Install(cloud);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->gameName = "cloud-42";

  EXPECT_TRUE(GD::LoadGame_Online(header));

  // The cloud is asked by the header's game name, and that header becomes the game's own once the
  // load succeeds.
  EXPECT_EQ(cloud->asked, "cloud-42");
  EXPECT_EQ(GD::GameHeader(), header);
  EXPECT_EQ(GD::GameDataVersion(), "2.1");
  EXPECT_EQ(cloud->deletedEmails, 1);
  EXPECT_TRUE(LogContains("Online game loaded"));
}

TEST_F(GameLifecycleTest, OnlineLoadFailuresAreLogged) {
  // Without a header there is nothing to ask the cloud for: the only case here that answers false.
  EXPECT_FALSE(GD::LoadGame_Online(nullptr));

  auto cloud = std::make_shared<FakeCloud>();
  GM::Install(cloud);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  cloud->answer = GameManagerReturnType::GAME_NOTFOUND;
  // True means only that the download was asked for, so the failure has to be looked for in the
  // log.
  EXPECT_TRUE(GD::LoadGame_Online(header));
  EXPECT_TRUE(LogContains("Error while loading online game"));

  cloud->answer = GameManagerReturnType::OK;
  cloud->game->data = "<GameData";
  EXPECT_TRUE(GD::LoadGame_Online(header));
  EXPECT_TRUE(LogContains("Error while parsing online game"));
  EXPECT_EQ(cloud->deletedEmails, 0);
}

TEST_F(GameLifecycleTest, AnOnlineGameThatCannotBeReadLeavesTheGameInMemoryAsItWas) {
  GD::NewGame(scenario);
  GD::shared()->nickName = "in memory";
  const auto header = GD::GameHeader();
  // The whole game as text. Comparing it after each failed load shows a change in any part that is
  // saved, and the header is compared on its own.
  const std::string before = GD::shared()->ToXML(false);
  auto cloud = std::make_shared<FakeCloud>();
  GM::Install(cloud);
  auto online = std::make_shared<GameHeader>();
  online->gameType = GameType::Online;
  online->gameName = "cloud-7";
  // Two ways to fail: the first text lacks its closing tag and is no XML; the second is well
  // formed, but its land battle has the hex -3. Both carry the nickname "cloud", which must not
  // reach the game in memory.
  for (const char* data : {"<GameData nickName=\"cloud\" ><Scenario title=\"Marengo\" />",
                           "<GameData nickName=\"cloud\" ><Scenario title=\"Marengo\" /><LandBattles><LB n=\"1\" "
                           "dh=\"-3\" ah=\"2415\" /></LandBattles></GameData>"}) {
    SCOPED_TRACE(data);
    cloud->game->data = data;
    std::vector<bool> reported;
    EXPECT_TRUE(GD::LoadGame_Online(online, [&reported](bool loaded) { reported.push_back(loaded); }));
    // Compared as a whole list, so the callback has to come exactly once; a second report would
    // fail as a missing one does.
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_EQ(GD::shared()->ToXML(false), before);
    EXPECT_EQ(GD::GameHeader(), header);
  }
  EXPECT_TRUE(LogContains("The online game cloud-7 cannot be loaded: land battle"));
}

// The loader answers at once that the download was asked for; whether the game could be read is
// told only once it arrived and was read.
TEST_F(GameLifecycleTest, TheOnlineLoaderReportsTheReadOnlyAfterReadingIt) {
  auto cloud = std::make_shared<FakeCloud>();
  GM::Install(cloud);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  std::vector<bool> reported;
  auto report = [&reported](bool loaded) { reported.push_back(loaded); };
  std::string deep;
  // All opening tags come first and the closing ones after, which nests 20000 levels deep in
  // well-formed XML. Only the limit of 64 levels can be the reason to refuse it.
  for (int i = 0; i < 20000; ++i) deep += "<Nation>";
  for (int i = 0; i < 20000; ++i) deep += "</Nation>";
  struct Case {
    GameManagerReturnType answer;
    std::string data;
    bool loaded;
  } cases[] = {
      {GameManagerReturnType::GAME_NOTFOUND, "", false},
      {GameManagerReturnType::OK, "<GameData", false},
      {GameManagerReturnType::OK, "<GameData nickName=\"x\" ><Nations></Nations></GameData>", false},
      {GameManagerReturnType::OK, "<GameData nickName=\"x\" ><Scenario title=\"Marengo\" /></GameData>", true},
      // Nested past the bound: refused before the game's readers walk it.
      {GameManagerReturnType::OK, "<GameData nickName=\"x\" ><Scenario title=\"Marengo\" />" + deep + "</GameData>",
       false},
  };
  // Only the fourth text loads. The third is well formed too but has no Scenario, so sound XML
  // alone is not enough.
  for (const auto& c : cases) {
    // Each case starts with no game: a failed load leaves the game in memory as it was, so one
    // loaded by the case before would stand where this case expects none.
    GD::shared()->InitGameData();
    GD::shared()->SetGameHeader(nullptr);
    cloud->answer = c.answer;
    cloud->game->data = c.data;
    // The report lambda adds to this same vector for every case, so an answer left from the last
    // one would make the list too long.
    reported.clear();
    EXPECT_TRUE(GD::shared()->LoadSavedGame_Online(header, report)) << c.data;
    ASSERT_EQ(reported, std::vector<bool>{c.loaded}) << c.data;
    EXPECT_EQ(GD::scenario() != nullptr, c.loaded) << c.data;
    EXPECT_EQ(GD::shared()->nickName.has_value(), c.loaded) << c.data;
    // A game that could not be read leaves no header behind to be saved under.
    EXPECT_EQ(GD::GameHeader() == header, c.loaded) << c.data;
    // Follows from the header: when the load fails and the header is gone, the state no longer
    // counts as a game of several players.
    EXPECT_EQ(GD::IsMultiPlayerGame(), c.loaded) << c.data;
  }
  EXPECT_TRUE(LogContains("Error while parsing online game: nests deeper than 64 levels"));
}

TEST_F(GameLifecycleTest, OnlineSaveStoresTheCloudGameAndRemembersTheOpponent) {
  auto cloud = std::make_shared<FakeCloud>();
  GM::Install(cloud);
  MakeOnline();
  auto opponent = std::make_shared<Player>();
  opponent->user->cloudID = "rival";
  opponent->side = SideType::AntiFrench;
  // The opponent has to be in the header before the save, which goes through its players to
  // remember them by cloud ID.
  GD::GameHeader()->players.push_back(opponent);
  GD::NewGame(scenario);

  GD::Save();

  EXPECT_NE(cloud->savedData.find("<GameData "), std::string::npos);
  EXPECT_EQ(UD::shared()->playersByCloudID.count("rival"), 1u);
  // An online game is remembered by name in the entry for two players, and the solo entry keeps
  // its -1.
  EXPECT_EQ(UD::shared()->lastGameID_2P, "duel");
  EXPECT_EQ(UD::shared()->lastGameID_1P, -1);
}

}  // namespace
