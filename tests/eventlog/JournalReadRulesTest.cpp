// Who an entry is meant for and who has been shown it, per way of playing; pruning at a save; the posting of temporary
// messages.
#include "eventlog/JournalFixture.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "sequence/Segment.h"
#include "support/TestNames.h"

using namespace journal_test;

namespace {

// A partial match is enough, so a test can give just the fixed part of a message. One matching
// entry anywhere in the log makes it true, however often or when it was logged.
bool LogHolds(const std::string& part) {
  for (const auto& entry : LogUtil::Entries())
    if (entry.condition.find(part) != std::string::npos) return true;
  return false;
}

// The order matters: ReadCaseName turns a value into an index into its own list of names, so both
// have to change together.
enum class Way { SoloAI, Solo, HotSeat, Online, ComputerAgainstComputer };

// One row: the way of playing, the side the entry is meant for, and then what is expected after a
// single opening of the log.
struct ReadCase {
  Way way;
  SideType entrySide;
  // What opening the log on this device (which plays ProFrench when anyone does) leaves.
  SideType readBy;
  bool shownToProFrench;
  bool shownToAntiFrench;
};

// The parameter serves only the TEST_P below. The TEST_F tests on this fixture call Play with a
// way of their own and must not call GetParam, since no parameter is set for them.
class ReadRulesTest : public JournalTest, public ::testing::WithParamInterface<ReadCase> {
 protected:
  // Gives the turn to ProFrench first, whichever way is played, so the rows differ only in the
  // kind of game and in who is played by the computer.
  void Play(Way way) {
    SetSegment<Segment>(1, SideType::ProFrench);
    switch (way) {
      case Way::SoloAI:
        scenario->gameType = GameType::SoloAI;
        scenario->aiSide = SideType::AntiFrench;
        break;
      case Way::Solo:
        scenario->gameType = GameType::Solo;
        break;
      case Way::HotSeat:
        scenario->gameType = GameType::HotSeat;
        break;
      case Way::Online:
        scenario->gameType = GameType::Online;
        PlayOnline(SideType::ProFrench);
        break;
      case Way::ComputerAgainstComputer:
        // The game type stays as the fixture left it; naming both sides as the computer's is what
        // leaves no human reader.
        scenario->aiSide = SideType::Both;
        break;
    }
  }
};

TEST_P(ReadRulesTest, OpeningTheLogMarksWhatThisDevicesSideMayRead) {
  auto c = GetParam();
  Play(c.way);
  auto entry = std::make_shared<LogEvent>();
  entry->side = c.entrySide;
  GD::AddLogEvent(entry);

  log->MarkLogAsReadByActivePlayer();

  // The recorded reader and the two answers are checked apart because they can differ. Against the
  // computer an entry for both ends with readBySide at ProFrench, yet it counts as shown to
  // AntiFrench too.
  EXPECT_EQ(entry->readBySide, c.readBy);
  EXPECT_EQ(entry->HasBeenDisplayedToSide(SideType::ProFrench), c.shownToProFrench);
  EXPECT_EQ(entry->HasBeenDisplayedToSide(SideType::AntiFrench), c.shownToAntiFrench);
}

std::string ReadCaseName(const ::testing::TestParamInfo<ReadCase>& info) {
  constexpr const char* kWays[] = {"SoloAI", "Solo", "HotSeat", "Online", "ComputerAgainstComputer"};
  // GoogleTest needs distinct names within a suite, so a new row must pair a way with an entry
  // side not used for it yet. SoloAI appears twice, once with Both and once with AntiFrench.
  return test_support::PlainNames(kWays[int(info.param.way)], info.param.entrySide);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadRulesTest,
                         ::testing::Values(
                             // Against the computer, the computer's side counts every read entry as shown.
                             ReadCase{Way::SoloAI, SideType::Both, SideType::ProFrench, true, true},
                             ReadCase{Way::SoloAI, SideType::AntiFrench, SideType::None, false, false},
                             // One person playing both sides reads for both.
                             ReadCase{Way::Solo, SideType::Both, SideType::Both, true, true},
                             ReadCase{Way::Solo, SideType::ProFrench, SideType::Both, true, true},
                             // On a shared device or online, the other side still has to read it.
                             ReadCase{Way::HotSeat, SideType::Both, SideType::ProFrench, true, false},
                             ReadCase{Way::HotSeat, SideType::AntiFrench, SideType::None, false, false},
                             ReadCase{Way::Online, SideType::Both, SideType::ProFrench, true, false},
                             // Nobody on this device plays: nothing is ever marked.
                             ReadCase{Way::ComputerAgainstComputer, SideType::Both, SideType::None, false, false}),
                         ReadCaseName);

// The first reading records ProFrench alone. Passing the turn changes who reads next, and the
// second reading turns the record into Both.
TEST_F(ReadRulesTest, OnASharedDeviceAnEntryForBothIsShownToBothOnceEachSideHasReadIt) {
  Play(Way::HotSeat);
  auto entry = std::make_shared<LogEvent>();
  GD::AddLogEvent(entry);
  log->MarkLogAsReadByActivePlayer();
  SetSegment<Segment>(2, SideType::AntiFrench);
  // Asked after the turn has passed but before the log is opened again: becoming the active side
  // does not by itself count as reading.
  EXPECT_FALSE(entry->HasBeenDisplayedToSide(SideType::AntiFrench));
  log->MarkLogAsReadByActivePlayer();
  EXPECT_EQ(entry->readBySide, SideType::Both);
}

// Here AntiFrench is the computer's side, so an entry addressed to it alone has no reader at all:
// ProFrench is refused because it is not theirs, AntiFrench because nobody sits there.
TEST_F(ReadRulesTest, AComputerSideIsMeantOnlyEntriesForBoth) {
  Play(Way::SoloAI);
  auto own = std::make_shared<LogEvent>();
  own->side = SideType::AntiFrench;
  auto both = std::make_shared<LogEvent>();
  EXPECT_FALSE(own->ShouldBeReadBySide(SideType::AntiFrench));
  EXPECT_TRUE(both->ShouldBeReadBySide(SideType::AntiFrench));
  EXPECT_FALSE(own->ShouldBeReadBySide(SideType::ProFrench));
  // None is no reader, even for an entry meant for both sides.
  EXPECT_FALSE(both->ShouldBeReadBySide(SideType::None));
  // Hiding an entry from the log takes it away from its readers, but being major overrides that.
  // The same entry is asked about twice so that isMajor is the only difference.
  both->visibleInLog = false;
  EXPECT_FALSE(both->ShouldBeReadBySide(SideType::ProFrench));
  both->isMajor = true;
  EXPECT_TRUE(both->ShouldBeReadBySide(SideType::ProFrench));
}

// What is recorded before, who reads now, and what must be recorded afterwards.
struct ReadingCase {
  SideType before;
  SideType reader;
  SideType after;
};

class ReadingTest : public JournalTest, public ::testing::WithParamInterface<ReadingCase> {};

// Works on a bare entry without journal or game, so only the merging of the two sides is tested.
// AntiFrench followed by ProFrench gives Both, and a further reading by ProFrench leaves Both as
// it is.
TEST_P(ReadingTest, AReadingOnlyGrowsTowardsBoth) {
  auto [before, reader, after] = GetParam();
  LogEvent entry;
  entry.readBySide = before;
  entry.ThisHasJustBeenReadByThisSide(reader);
  EXPECT_EQ(entry.readBySide, after);
}

// The first row shows that a reading by None leaves an unread entry unread; the third that the
// same side reading twice does not become Both.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTest,
    ::testing::Values(ReadingCase{SideType::None, SideType::None, SideType::None},
                      ReadingCase{SideType::None, SideType::AntiFrench, SideType::AntiFrench},
                      ReadingCase{SideType::AntiFrench, SideType::AntiFrench, SideType::AntiFrench},
                      ReadingCase{SideType::AntiFrench, SideType::ProFrench, SideType::Both},
                      ReadingCase{SideType::Both, SideType::ProFrench, SideType::Both}),
    [](const auto& info) { return test_support::PlainNames(info.param.before, "ReadBy", info.param.reader); });

TEST_F(ReadRulesTest, AMajorEntryIsAnnouncedUntilItsSideHasReadIt) {
  Play(Way::HotSeat);
  EXPECT_FALSE(log->AtLeastOneMajorEventToDisplayToside(SideType::ProFrench));
  // Nothing here sets isMajor on the war entry, so the announcement expected below rests on its
  // being major from construction.
  auto war = std::make_shared<WarLogEvent>();
  GD::AddLogEvent(war);
  auto message = std::make_shared<MessageLogEvent>();
  // The message is made major on purpose: after ProFrench has read the log, it is the one thing
  // that could still raise an announcement, and it must not.
  message->isMajor = true;
  log->AddTempMessage(message, false);
  EXPECT_TRUE(log->AtLeastOneMajorEventToDisplayToside(SideType::ProFrench));
  log->MarkLogAsReadByActivePlayer();
  EXPECT_FALSE(log->AtLeastOneMajorEventToDisplayToside(SideType::ProFrench)) << "temporary messages do not count";
  // Only ProFrench has read so far, so the war is still news for the other side.
  EXPECT_TRUE(log->AtLeastOneMajorEventToDisplayToside(SideType::AntiFrench));
}

TEST_F(JournalTest, ASaveWritesEveryEntryThenKeepsTheNewestTwoHundred) {
  std::string written;
  // The sink takes the place of the file and keeps the text in a local captured by reference, so
  // the save has to happen while that local exists.
  FileManager::ForTests::SetSaveSink([&written](const std::string&, const std::string& xml) {
    written = xml;
    return SaveFileResult{};
  });
  for (int i = 0; i < 250; ++i) {
    auto entry = std::make_shared<AttritionLogEvent>();
    // The loss doubles as a serial number, which later tells which entries survived.
    entry->loss = i;
    GD::AddLogEvent(entry);
  }
  GD::Save();
  std::size_t saved = 0;
  // Counts opening tags. The space after the name keeps longer tag names out, and each search
  // starts one character past the last hit.
  for (std::size_t at = written.find("<atle "); at != std::string::npos; at = written.find("<atle ", at + 1)) ++saved;
  // All 250 are in the text although 200 remain in memory, which shows that the pruning comes
  // after the writing.
  EXPECT_EQ(saved, 250u);
  ASSERT_EQ(log->count(), 200);
  // Of the losses 0 to 249 the oldest fifty, 0 to 49, are gone, so the first one left is 50.
  EXPECT_EQ(std::dynamic_pointer_cast<AttritionLogEvent>((*log)[0])->loss, 50);
}

TEST_F(JournalTest, PruningBeyondTheLogEmptiesItAndKeepsTheTemporaryMessages) {
  GD::AddLogEvent(std::make_shared<AllianceLogEvent>());
  log->AddTempMessage(std::make_shared<MessageLogEvent>(), false);
  // The number says how many entries to take away, not how many to keep: five from a journal of
  // one leaves none.
  log->Pruin(5);
  EXPECT_EQ(log->count(), 0);
  EXPECT_EQ(log->TempMessagesCount(), 1);
}

TEST_F(JournalTest, NothingIsRecordedWhileTheComputerTriesItsMoves) {
  {
    // The inner block ends the simulation before the count is taken, so the zero also means that
    // the entry was not merely held back until afterwards.
    SimulationScope simulation;
    GD::AddLogEvent(std::make_shared<AllianceLogEvent>());
  }
  EXPECT_EQ(log->count(), 0);
}

TEST_F(JournalTest, AddingWithSaveStampsTheGameDateAndWithoutKeepsTheEntrysOwn) {
  auto stamped = std::make_shared<LogEvent>();
  stamped->month = 1;
  stamped->year = 1790;
  auto kept = std::make_shared<LogEvent>();
  kept->month = 1;
  kept->year = 1790;
  // Both entries carry January 1790 while the game stands at September 1812, so only the flag
  // given to Add can make them end up different.
  sequence->month = 9;
  sequence->year = 1812;
  log->Add(stamped, true);
  log->Add(kept, false);
  EXPECT_EQ(stamped->month, 9);
  EXPECT_EQ(stamped->year, 1812);
  EXPECT_EQ(kept->month, 1);
  EXPECT_EQ(kept->year, 1790);
}

// Records what is posted; answers with the code given.
class TempMessagesCloud : public ICloudServices {
 public:
  // Reports OK whatever name is asked for and hands over the game field, which is null until a
  // test fills it.
  void GetCloudGame(const std::string&, GetCloudGameCallback callback) override {
    callback(GameManagerReturnType::OK, game);
  }
  // Only counts, so a test can tell that no whole document was sent. The callback is not called.
  void SaveCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback) override { ++wholeDocuments; }
  // Answers before returning, so a test can look at the outcome straight after the call that
  // posted.
  void SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> posted, CloudGameCallback callback) override {
    // The parameter hides the field of the same name, hence the explicit this.
    this->posted.push_back(posted);
    callback(answer);
  }
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void SendTurnNotice(const std::string&, const std::string&) override {}
  void GetMyCloudGames(const std::string&, const std::string&, CloudGameCallback) override {}

  GameManagerReturnType answer = GameManagerReturnType::OK;
  std::vector<std::shared_ptr<OnlineGame>> posted;
  int wholeDocuments = 0;
  std::shared_ptr<OnlineGame> game;
};

TEST_F(JournalTest, ATemporaryMessagePostsTheMessageFieldAloneAndStaysWhenThePostFails) {
  auto cloud = std::make_shared<TempMessagesCloud>();
  // A refusal stands in for a failing post; the message must survive it in the journal and the
  // code must be named in the log.
  cloud->answer = GameManagerReturnType::FORBIDDEN;
  GM::Install(cloud);
  PlayOnline(SideType::ProFrench);
  auto message = std::make_shared<MessageLogEvent>();
  message->SetMessage("wait & see");
  GD::AddTempMessage(message);

  ASSERT_EQ(cloud->posted.size(), 1u);
  EXPECT_EQ(cloud->wholeDocuments, 0);
  // The posted game carries the messages and the header but no game data, so a message cannot
  // overwrite the stored position.
  EXPECT_TRUE(cloud->posted[0]->data.empty());
  // The journal is written out again after the failed post, and the equality holds because the
  // message is still in it.
  EXPECT_EQ(cloud->posted[0]->tempMessages, log->TempMessgesToXML());
  EXPECT_EQ(cloud->posted[0]->header, GD::GameHeader());
  EXPECT_TRUE(message->isTemp);
  EXPECT_EQ(log->TempMessagesCount(), 1);
  EXPECT_TRUE(LogHolds("Error while saving Online game temp messages :FORBIDDEN"));
}

// No service is installed here, and that case ends as a refused post does: the message is kept and
// the line names ERROR.
TEST_F(JournalTest, WithoutACloudServiceATemporaryMessageStaysAndTheFailureIsLogged) {
  GD::AddTempMessage(std::make_shared<MessageLogEvent>());
  EXPECT_EQ(log->TempMessagesCount(), 1);
  EXPECT_TRUE(LogHolds("Error while saving Online game temp messages :ERROR"));
}

TEST_F(JournalTest, ALoadedOnlineGameHandsItsTemporaryMessagesToTheJournal) {
  auto cloud = std::make_shared<TempMessagesCloud>();
  GM::Install(cloud);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->gameName = "g";
  cloud->game = std::make_shared<OnlineGame>();
  // The current game's own document is used as the stored one, so the load has a complete text to
  // work on.
  cloud->game->data = GameData::Instance()->ToXML(false);
  cloud->game->tempMessages = "<TempMessages><mle side=\"Both\" msg=\"hello\" m=\"2\" y=\"1800\" /></TempMessages>";
  ASSERT_TRUE(GameData::Instance()->LoadSavedGame_Online(header));
  // The journal is asked for again after the load instead of using the fixture's pointer.
  auto loaded = GD::logEventManager();
  // This decides where the message goes: on a device that may only look on, it stays temporary
  // instead of becoming a log entry.
  ASSERT_TRUE(GD::ReadOnlyMode()) << "nobody is signed in on this device";
  ASSERT_EQ(loaded->TempMessagesCount(), 1);
  EXPECT_EQ(loaded->Get()[0]->RawMessage(), "hello");
  EXPECT_EQ(cloud->posted.size(), 0u) << "a message read is not posted again";

  // The text breaks off inside a tag. Only the log line is checked, not what the load returns.
  cloud->game->tempMessages = "<TempMessages><mle";
  GameData::Instance()->LoadSavedGame_Online(header);
  EXPECT_TRUE(LogHolds("Error while parsing temp messages"));
}

TEST_F(JournalTest, TemporaryMessagesBeyondTwoHundredAreDropped) {
  std::string text = "<TempMessages>";
  for (int i = 0; i < 250; ++i) text += "<mle side=\"Both\" />";
  text += "</TempMessages>";
  pugi::xml_document document;
  document.load_string(text.c_str());
  log->SetTempMessages(document.document_element());
  // The sum is compared because messages read may become log entries or stay temporary, depending
  // on whether this device may play; the limit holds for both together.
  EXPECT_EQ(log->count() + log->TempMessagesCount(), LogEventManager::MAXREADTEMPMESSAGES);
  EXPECT_TRUE(LogHolds("messages beyond 200 dropped"));
}

}  // namespace

namespace {

TEST_F(JournalTest, TheLogFolderOfASlotLiesInTheGameFolderAndIsMadeOnlyWhenAsked) {
  // Asking without creating still returns the full path, and the slot number is the start of the
  // folder's name.
  std::string path = LogEventManager::GetOrCreateLogDir(3, false);
  EXPECT_EQ(path, PathUtil::Combine(PathUtil::MyDocuments(), "Pellmoor", "3-LogData"));
  EXPECT_FALSE(PathUtil::DirExists(path));
  // Creating must not change the path, so callers may ask first and create later.
  EXPECT_EQ(LogEventManager::GetOrCreateLogDir(3, true), path);
  EXPECT_TRUE(PathUtil::DirExists(path));
}

}  // namespace
