// The runtime, load-request, game, tutorial and application channels.
#include <gtest/gtest.h>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "channels/TutorialGameEvent.h"
#include "eventlog/LogEventManager.h"
#include "game/GameData.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

// Notes its mark on each call, so the size of heard is the number of raises. The tests use one
// recorder per list they watch.
struct Recorder {
  std::vector<std::string> heard;
  std::string mark;
  void Heard() { heard.push_back(mark); }
};

class ChannelsTest : public GameStateTest {};

std::shared_ptr<GameHeader> Header(GameType type, GameStatusType status = GameStatusType::New) {
  auto header = std::make_shared<GameHeader>();
  header->gameType = type;
  header->status = status;
  return header;
}

TEST_F(ChannelsTest, EndOfGameIsHeardWhileTheGameStillCountsAsBegun) {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  // Reads the flag while the list is being raised. Once SendEndGame has returned the flag is
  // already false, so a later look could not tell the order.
  struct FlagReader {
    RuntimeGameEvent* runtime;
    bool beganDuringRaise = false;
    void Read() { beganDuringRaise = runtime->gameBegan(); }
  } reader{runtime.get()};
  runtime->onEndGame.Add(&reader, &FlagReader::Read);
  GE::GetOrCreate<ScenarioLoadEvent>();

  runtime->SendBeginGame();
  runtime->SendEndGame();
  EXPECT_TRUE(reader.beganDuringRaise);
  EXPECT_FALSE(runtime->gameBegan());
  EXPECT_TRUE(runtime->gameEnded());

  // A new beginning does not lower the flag of the earlier end, so both read true at once.
  // QuitCurrentGame clears the two together.
  runtime->SendBeginGame();
  EXPECT_TRUE(runtime->gameBegan());
  EXPECT_TRUE(runtime->gameEnded());
  runtime->QuitCurrentGame();
  EXPECT_FALSE(runtime->gameBegan());
  EXPECT_FALSE(runtime->gameEnded());
}

TEST_F(ChannelsTest, ReadWriteErrorIsLoggedAsErrorAndRaised) {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  Recorder recorder{{}, "error"};
  runtime->onReadWriteError.Add(&recorder, &Recorder::Heard);
  runtime->SendReadWriteError();
  EXPECT_EQ(recorder.heard.size(), 1u);
  ASSERT_FALSE(LogUtil::Entries().empty());
  EXPECT_EQ(LogUtil::Entries().back().condition, "SendReadWriteError");
  EXPECT_EQ(LogUtil::Entries().back().type, engine::LogType::Error);
}

TEST_F(ChannelsTest, EndingAnOnlineGameFinishesItsHeader) {
  GD::SetGameHeader(Header(GameType::Online, GameStatusType::Ongoing));
  GE::GetOrCreate<RuntimeGameEvent>()->SendEndGame();
  EXPECT_EQ(GD::GameHeader()->status, GameStatusType::Finished);
}

struct NewGameCase {
  const char* name;
  bool withHeader;
  GameStatusType status;
  bool withScenario;
  bool preparedTutorial;
  int slot;
  bool expected;
};

TEST_F(ChannelsTest, WhetherARequestIsANewGame) {
  // With a header its status decides here: ongoing is not new, while new is, even with slot 4.
  // Without a header the answer is false for a missing scenario and for a prepared tutorial. Slot
  // -1 stands for no slot; slot 0 already counts as one and makes a plain scenario not new.
  const NewGameCase cases[] = {
      {"ongoing header without slot", true, GameStatusType::Ongoing, true, false, -1, false},
      {"new header with slot", true, GameStatusType::New, true, false, 4, true},
      {"no scenario", false, GameStatusType::New, false, false, -1, false},
      {"prepared tutorial", false, GameStatusType::New, true, true, -1, false},
      {"plain scenario", false, GameStatusType::New, true, false, -1, true},
      {"slot 0", false, GameStatusType::New, true, false, 0, false},
  };
  for (const auto& c : cases) {
    std::shared_ptr<Scenario> scenario;
    if (c.withScenario && c.preparedTutorial) {
      auto tutorial = std::make_shared<TestTutorial>();
      tutorial->loadingType = TutorialLoadingType::Xml;
      scenario = tutorial;
    } else if (c.withScenario) {
      scenario = std::make_shared<TestScenario>();
    }
    ScenarioLoadEvent request(c.slot, scenario, false);
    if (c.withHeader) request.SetGameHeader(Header(GameType::Solo, c.status));
    EXPECT_EQ(request.IsNewGame(), c.expected) << c.name;
  }
}

TEST_F(ChannelsTest, RequestHeaderAlsoBecomesTheGameHeaderButSetScenarioLeavesThatOne) {
  auto header = Header(GameType::Online);
  ScenarioLoadEvent request(header, std::make_shared<TestScenario>(), false);
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->gameHeader(), header);
  EXPECT_TRUE(request.IsGameWaitingForOpponent());

  // SetScenario turns the request into a plain one, without header or slot. The game channel holds
  // its own reference and keeps the header that the constructor passed on to it.
  request.SetScenario(std::make_shared<TestScenario>(), false);
  EXPECT_EQ(request.gameHeader(), nullptr);
  EXPECT_EQ(request.slot(), -1);
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->gameHeader(), header);
}

TEST_F(ChannelsTest, RequestFromAHeaderBuildsTheScenarioWithTheHeadersOptions) {
  auto header = Header(GameType::Online);
  header->scenarioTitle = ScenarioTitle::Help;
  header->optionsAtRandom = true;
  // The names are parted by a double dash, and a question mark stays with its option. The unknown
  // name is dropped without spoiling the rest, as the text written back shows.
  header->options = "CavalryCharge? -- LocalAttrition -- Unknown";
  ScenarioLoadEvent request(header);
  ASSERT_NE(request.scenario(), nullptr);
  EXPECT_TRUE(request.scenario()->optionsAtRandom);
  EXPECT_EQ(request.scenario()->OptionsToString(), "CavalryCharge? -- LocalAttrition");

  // The typed empty pointer selects the constructor that takes a header. A missing header then
  // means no scenario rather than a failure.
  ScenarioLoadEvent empty(std::shared_ptr<GameHeader>{});
  EXPECT_EQ(empty.scenario(), nullptr);
}

TEST_F(ChannelsTest, RequestWithPreferredOptionsTakesTheUsersLastChoice) {
  UD::shared()->stickyOptions[ScenarioTitle::Marengo] = {OptionType::Marengo_Moreau};
  auto scenario = std::make_shared<TestScenario>();
  // The title is the key into stickyOptions and the constructor looks it up, so it has to be set
  // before the request is built. The true asks for the preferred options.
  scenario->title = ScenarioTitle::Marengo;
  ScenarioLoadEvent request(scenario, true);
  EXPECT_TRUE(scenario->IsOptionPlayed(OptionType::Marengo_Moreau));
}

TEST_F(ChannelsTest, ProgressIsStoredLoggedAndRaised) {
  ScenarioLoadEvent request;
  Recorder recorder{{}, "progress"};
  request.onLoadingMapProgress.Add(&recorder, &Recorder::Heard);
  // 0.25 has an exact binary form, so the progress can be compared for equality.
  request.SetProgress(0.25f);
  EXPECT_EQ(request.progress(), 0.25f);
  EXPECT_EQ(recorder.heard.size(), 1u);
  EXPECT_TRUE(LogContains("ScenarioLoadEvent, progress=0.25"));
  // Unloading raises its own flag and puts the progress back to 0.
  request.SendUnloadingMap();
  EXPECT_TRUE(request.unloading());
  EXPECT_EQ(request.progress(), 0.0f);
  request.SendMapCreated();
  EXPECT_TRUE(request.mapCreated());
  request.Reset();
  EXPECT_FALSE(request.mapCreated());
  EXPECT_FALSE(request.unloading());
}

struct GameTypeCase {
  const char* name;
  bool withHeader;
  GameType headerType;
  GameType channelType;
  bool withScenario;
  GameType expected;
};

TEST_F(ChannelsTest, GameTypeFallsBackFromHeaderToChannelToScenario) {
  // The first defined type wins, in the order header, channel, scenario. The SoloAI of the third
  // row can come only from the scenario, which has that type in all rows; without a scenario the
  // type stays undefined.
  const GameTypeCase cases[] = {
      {"header", true, GameType::HotSeat, GameType::Solo, true, GameType::HotSeat},
      {"undefined header, channel", true, GameType::Undefined, GameType::Solo, true, GameType::Solo},
      {"undefined header and channel", true, GameType::Undefined, GameType::Undefined, true, GameType::SoloAI},
      {"no header, channel", false, GameType::Undefined, GameType::Online, true, GameType::Online},
      {"nothing", false, GameType::Undefined, GameType::Undefined, false, GameType::Undefined},
  };
  for (const auto& c : cases) {
    GameGameEvent channel;
    if (c.withHeader) channel.SetGameHeader(Header(c.headerType));
    channel.type = c.channelType;
    auto scenario = std::make_shared<TestScenario>();
    scenario->gameType = GameType::SoloAI;
    GD::shared()->scenario = c.withScenario ? scenario : nullptr;
    EXPECT_EQ(channel.GameType(), c.expected) << c.name;
  }
}

TEST_F(ChannelsTest, GameTypeOtherThanOnlineDropsTheHeader) {
  auto channel = GE::GetOrCreate<GameGameEvent>();
  Recorder recorder{{}, "type"};
  channel->onGameTypeSelected.Add(&recorder, &Recorder::Heard);
  channel->SetGameHeader(Header(GameType::Online));
  // Online keeps the header, and the false holds back the raise. Solo with true drops the header
  // and tells the listeners once.
  channel->SetGameType(GameType::Online, false);
  EXPECT_NE(channel->gameHeader(), nullptr);
  EXPECT_TRUE(recorder.heard.empty());
  channel->SetGameType(GameType::Solo, true);
  EXPECT_EQ(channel->gameHeader(), nullptr);
  EXPECT_EQ(recorder.heard.size(), 1u);

  // A reset does not go back to an undefined type: the last selection stays.
  channel->Reset();
  EXPECT_EQ(channel->type, GameType::Solo);
}

TEST_F(ChannelsTest, DeactivatingMultiPlayerInASoloGameOnlyTellsTheDeactivation) {
  auto channel = GE::GetOrCreate<GameGameEvent>();
  Recorder deactivated{{}, "off"};
  Recorder opponent{{}, "opponent"};
  channel->onMultiPlayerDeActivated.Add(&deactivated, &Recorder::Heard);
  channel->onOpponentSelected.Add(&opponent, &Recorder::Heard);
  channel->type = GameType::Solo;
  // The type is Solo and no header is set, so there is no opponent to give up and that list stays
  // silent. With an online header the same call drops it and raises the opponent list too.
  channel->ActivateMultiPlayer(false);
  EXPECT_EQ(deactivated.heard.size(), 1u);
  EXPECT_TRUE(opponent.heard.empty());

  channel->SetGameHeader(Header(GameType::Online));
  channel->ActivateMultiPlayer(false);
  EXPECT_EQ(channel->gameHeader(), nullptr);
  EXPECT_EQ(opponent.heard.size(), 1u);
}

TEST_F(ChannelsTest, SelectingAScenarioIsHeardBeforeItsOptionsChange) {
  auto channel = GE::GetOrCreate<GameGameEvent>();
  UD::shared()->stickyOptions[ScenarioTitle::Austerlitz] = {OptionType::Austerlitz_Shorter};
  auto scenario = std::make_shared<TestScenario>();
  scenario->title = ScenarioTitle::Austerlitz;
  // Starts with an option different from the sticky one, so the text heard tells which set was in
  // place during the raise. CavalryCharge is heard and Austerlitz_Shorter stands afterwards: the
  // sticky set replaces the old one instead of adding to it.
  scenario->SetOptions({OptionType::CavalryCharge});
  struct Watcher {
    std::shared_ptr<TestScenario> scenario;
    std::string optionsHeard;
    void Read() { optionsHeard = scenario->OptionsToString(); }
  } watcher{scenario, ""};
  channel->onScenarioSelected.Add(&watcher, &Watcher::Read);

  channel->SelectScenario(scenario);
  EXPECT_EQ(watcher.optionsHeard, "CavalryCharge");
  EXPECT_EQ(scenario->OptionsToString(), "Austerlitz_Shorter");

  auto header = Header(GameType::Online);
  channel->SetGameHeader(header);
  // Selecting again with a header in place also writes the scenario's options into that header as
  // text.
  channel->SelectScenario(scenario);
  EXPECT_EQ(header->options, "Austerlitz_Shorter");
}

std::shared_ptr<Player> PlayerOf(const char* cloudID, SideType side, const char* email) {
  auto player = std::make_shared<Player>();
  // The user is written to at once, so a new Player must come with its user already made.
  player->user->cloudID = cloudID;
  player->user->email = email;
  player->side = side;
  return player;
}

// Both parts matter: the token marks someone as signed in, and the cloud ID is matched against the
// players of the header. Clearing the token is how a test signs out.
void SignIn(const char* cloudID) {
  UD::shared()->TokenId = "token";
  UD::shared()->user->cloudID = cloudID;
}

// Records turn notices as email, a bar and the message. The other calls do nothing and never run
// their callbacks, so a test must not wait for a reply from them.
class Notices : public ICloudServices {
 public:
  void GetCloudGame(const std::string&, GetCloudGameCallback) override {}
  void SaveCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void SendTurnNotice(const std::string& email, const std::string& message) override {
    sent.push_back(email + "|" + message);
  }
  std::vector<std::string> sent;
};

class SurrenderTest : public ChannelsTest {
 protected:
  // The base prepares the game state first; then a game is started and its header installed, with
  // "first" on the pro-French side and "second" on the other. The fixture keeps its own pointer to
  // the notices, so a test can read what the installed service was given.
  void SetUp() override {
    ChannelsTest::SetUp();
    GD::NewGame(std::make_shared<TestScenario>());
    header = Header(GameType::Online, GameStatusType::Ongoing);
    header->gameName = "duel";
    header->players = {PlayerOf("first", SideType::ProFrench, "first@example.org"),
                       PlayerOf("second", SideType::AntiFrench, "second@example.org")};
    GD::SetGameHeader(header);
    notices = std::make_shared<Notices>();
    GM::Install(notices);
  }
  std::shared_ptr<GameHeader> header;
  std::shared_ptr<Notices> notices;
};

TEST_F(SurrenderTest, VictoryGoesToThePlayerWhoDidNotSurrender) {
  // The signed-in player is the one who surrenders: "second" is anti-French, so the pro-French
  // side wins, and the reverse for "first".
  const std::pair<const char*, SideType> cases[] = {{"second", SideType::ProFrench}, {"first", SideType::AntiFrench}};
  for (auto [me, winner] : cases) {
    SignIn(me);
    // Both rows use the same header, so the status goes back to Ongoing. Otherwise Finished from
    // the first row would satisfy the check in the second.
    header->status = GameStatusType::Ongoing;
    GE::GetOrCreate<GameGameEvent>()->EndOnlineGame(true);
    EXPECT_EQ(header->status, GameStatusType::Finished) << me;
    EXPECT_EQ(header->victoriusSide, winner) << me;
    EXPECT_EQ(header->victoryLevel, "Victory_Surrender") << me;
  }
}

TEST_F(SurrenderTest, SurrenderIsLoggedForBothSidesSentToTheOpponentAndSaved) {
  SignIn("second");
  auto channel = GE::GetOrCreate<GameGameEvent>();
  Recorder surrender{{}, "surrender"};
  channel->onSurrender.Add(&surrender, &Recorder::Heard);

  channel->EndOnlineGame(true);

  std::string message = L::Str("The AntiFrench") + L::Str("Log_Surrender");
  auto log = GD::logEventManager();
  ASSERT_EQ(log->count(), 1);
  EXPECT_EQ((*log)[0]->Message(), message);
  EXPECT_EQ((*log)[0]->side, SideType::Both);
  // The entry concerns both sides but is already marked as read by the side that gave up.
  EXPECT_EQ((*log)[0]->readBySide, SideType::AntiFrench);
  EXPECT_EQ(notices->sent, std::vector<std::string>{"first@example.org|" + message});
  EXPECT_EQ(surrender.heard.size(), 1u);
  EXPECT_EQ(UD::shared()->lastGameID_2P, "duel");
}

TEST_F(SurrenderTest, NobodySignedInMatchesNoPlayer) {
  // Without a token no player is matched, and the active side counts as the one on this device.
  // The anti-French side is therefore the one that surrenders, and victory goes to the pro-French.
  UD::shared()->TokenId.clear();
  auto channel = GE::GetOrCreate<GameGameEvent>();
  header->activeSide = SideType::AntiFrench;
  EXPECT_EQ(channel->SidePlayedByHumanPlayerOnThisDevice(), SideType::AntiFrench);
  channel->EndOnlineGame(true);
  EXPECT_EQ(header->victoriusSide, SideType::ProFrench);
}

TEST_F(SurrenderTest, SignedInPlayerPlaysHisOwnSideAndTheOpponentGetsTheTurnNotice) {
  SignIn("second");
  // The other side is to move, yet the device answers with the side of the signed-in player. The
  // notice goes to the first player, whose turn it is.
  header->activeSide = SideType::ProFrench;
  auto channel = GE::GetOrCreate<GameGameEvent>();
  EXPECT_EQ(channel->SidePlayedByHumanPlayerOnThisDevice(), SideType::AntiFrench);
  EXPECT_EQ(channel->OpponentEmail(), "first@example.org");
  channel->OpponentToPlay();
  EXPECT_EQ(notices->sent, std::vector<std::string>{"first@example.org|"});
}

TEST_F(SurrenderTest, GameEndedByTheScenarioTakesItsResult) {
  auto scenario = std::dynamic_pointer_cast<TestScenario>(GD::scenario());
  scenario->result = "Victory_Marginal";
  scenario->victoriusSide = SideType::AntiFrench;
  // With false nobody surrenders: level and winner come from the scenario, and no surrender is
  // logged.
  GE::GetOrCreate<GameGameEvent>()->EndOnlineGame(false);
  EXPECT_EQ(header->victoryLevel, "Victory_Marginal");
  EXPECT_EQ(header->victoriusSide, SideType::AntiFrench);
  EXPECT_EQ(GD::logEventManager()->count(), 0);
}

TEST_F(ChannelsTest, OpponentEmailWithoutHeaderIsEmpty) {
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->OpponentEmail(), "");
}

// Collects marks from two channels, tutorial and runtime, in one list, because the tests are about
// the order between them. Separate recorders would show how often a list was raised but not which
// came first.
class TutorialChannelTest : public ChannelsTest {
 protected:
  void SetUp() override {
    ChannelsTest::SetUp();
    tutorial = GE::GetOrCreate<TutorialGameEvent>();
    runtime = GE::GetOrCreate<RuntimeGameEvent>();
    tutorial->onStart.Add(&start, &Mark::Heard);
    tutorial->onNextStep.Add(this, &TutorialChannelTest::StepHeard);
    tutorial->onEnd.Add(&end, &Mark::Heard);
    runtime->onEndGame.Add(&gameEnd, &Mark::Heard);
  }
  // Reads the index during the raise, so the mark also proves that the step had moved on before
  // the listeners were told.
  void StepHeard() { sequence.push_back("step " + std::to_string(tutorial->currentStepIndex())); }

  // Appends its mark to the one sequence all the lists of a test share.
  struct Mark {
    std::vector<std::string>* sequence;
    std::string mark;
    void Heard() { sequence->push_back(mark); }
  };

  std::vector<std::string> sequence;
  std::shared_ptr<TutorialGameEvent> tutorial;
  std::shared_ptr<RuntimeGameEvent> runtime;
  Mark start{&sequence, "start"}, end{&sequence, "end"}, gameEnd{&sequence, "game end"};
};

TEST_F(TutorialChannelTest, ThreeStepsAreWalkedThroughAndTheEndEndsTheGameFirst) {
  tutorial->SetScenario(std::make_shared<TestTutorial>(3));
  tutorial->Start();
  EXPECT_EQ(sequence, (std::vector<std::string>{"start", "step 0"}));
  EXPECT_TRUE(tutorial->isActive());
  EXPECT_NE(tutorial->GetCurrentStep(), nullptr);
  // The first two calls reach steps 1 and 2. The third finds no step left and ends the tutorial:
  // the runtime's end of game is heard before the tutorial's own end.
  tutorial->NextStep();
  tutorial->NextStep();
  tutorial->NextStep();
  EXPECT_EQ(sequence, (std::vector<std::string>{"start", "step 0", "step 1", "step 2", "game end", "end"}));
  EXPECT_FALSE(tutorial->isActive());
  EXPECT_FALSE(tutorial->didStart());
  EXPECT_EQ(tutorial->GetCurrentStep(), nullptr);
}

TEST_F(TutorialChannelTest, TutorialWithoutStepsEndsAtOnce) {
  tutorial->SetScenario(std::make_shared<TestTutorial>(0));
  // With no steps there is no start mark. Start goes straight to the end, in the same order as a
  // tutorial walked through: the game first, then the tutorial.
  tutorial->Start();
  EXPECT_EQ(sequence, (std::vector<std::string>{"game end", "end"}));
  EXPECT_TRUE(LogContains("TutorialGameEvent ends because scenario null or without steps"));
}

TEST_F(TutorialChannelTest, NextStepOnAnInactiveTutorialOnlyLogs) {
  tutorial->SetScenario(std::make_shared<TestTutorial>(2));
  // Counting from here shows that the call leaves exactly one log entry. The sequence stays empty
  // and the index stays at -1, the value for no current step.
  std::size_t before = LogUtil::Entries().size();
  tutorial->NextStep();
  EXPECT_TRUE(sequence.empty());
  EXPECT_EQ(tutorial->currentStepIndex(), -1);
  ASSERT_EQ(LogUtil::Entries().size(), before + 1);
  EXPECT_EQ(LogUtil::Entries().back().condition, "TutorialGameEvent Next Step");
}

TEST_F(TutorialChannelTest, ResetForgetsTheTutorial) {
  tutorial->SetScenario(std::make_shared<TestTutorial>(2));
  tutorial->Start();
  // The reset comes while step 0 is running. It also forgets the scenario, so the tutorial may not
  // simply be started again.
  GE::Reset();
  EXPECT_FALSE(tutorial->isActive());
  EXPECT_EQ(tutorial->currentStepIndex(), -1);
  EXPECT_FALSE(tutorial->MayStart());
}

TEST_F(ChannelsTest, SafeAreaOffsetsAreStoredBeforeTheRaiseAndLoggedAfter) {
  auto safeArea = GE::GetOrCreate<SafeAreaGameEvent>();
  struct Reader {
    SafeAreaGameEvent* channel;
    float minXHeard = -1;
    std::size_t logSizeHeard = 0;
    // Takes down the log size in the middle of the raise. If it still equals the size before the
    // call, the log line was written after the listeners ran.
    void Read() {
      minXHeard = channel->anchorMinOffset().x;
      logSizeHeard = LogUtil::Entries().size();
    }
  } reader{safeArea.get()};
  safeArea->onSafeAreaApplied.Add(&reader, &Reader::Read);
  std::size_t before = LogUtil::Entries().size();

  safeArea->SendOffset(Vector2(0.05f, 0.1f), Vector2(0.95f, 0.9f));

  EXPECT_EQ(reader.minXHeard, 0.05f);
  EXPECT_EQ(reader.logSizeHeard, before);
  EXPECT_EQ(LogUtil::Entries().back().condition, "SafeAreaApplied anchorMinMaxX:0.05,0.95");
  EXPECT_EQ(safeArea->anchorMaxOffset(), Vector2(0.95f, 0.9f));
}

TEST_F(ChannelsTest, SettingsChannelRaisesTheListOfEachChange) {
  auto options = GE::GetOrCreate<OptionGameEvent>();
  Recorder language{{}, "language"};
  Recorder music{{}, "music"};
  options->onLanguageChanged.Add(&language, &Recorder::Heard);
  options->onMusicVolumeChanged.Add(&music, &Recorder::Heard);
  options->SetNewLanguage();
  options->SetNoHandFont();
  options->SetMusicVolume();
  // The language list hears two of the four changes, the new language and the hand font. The sound
  // volume does not reach the music list, which stays at one.
  options->SetSoundsVolume();
  EXPECT_EQ(language.heard.size(), 2u);
  EXPECT_EQ(music.heard.size(), 1u);
}

}  // namespace
