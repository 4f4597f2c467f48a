// The user settings file: its exact text, reading it back, the setters and what they announce.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/Folders.h"
#include "engine/WindowMode.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "persistence/CredentialStore.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "support/InterfaceFakes.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"

namespace {

// The settings take a language only when the translations have its column: these carry English
// and French.
class UserDataTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    std::string assets = Documents() + "/assets";
    std::filesystem::create_directories(assets + "/resources");
    // The first row names the languages, so FR is known in these tests, and codes such as DE and
    // JP have no column.
    test_support::WriteText(assets + "/resources/Translations.txt", "KEY;English;French\nGreeting;Hello;Bonjour\n");
    engine::SetAssetsFolder(assets);
  }
  void TearDown() override {
    // The assets folder is a global setting and points into this test's documents, so it is
    // cleared before the base class is torn down.
    engine::SetAssetsFolder("");
    GameStateTest::TearDown();
  }
};
using test_support::ReadText;
using test_support::WriteText;

std::string SettingsPath() { return FileManager::PathForUserData(); }

// A settings file with these attributes on its root, read by a fresh process.
std::shared_ptr<UserData> LoadedFrom(const std::string& text) {
  // Drops the shared settings so that the call to UD::shared below loads the file anew. Without it
  // the values of an earlier load would be returned and the new text never read.
  UD::ResetForTests();
  // Before the first load the folder may not exist yet, and the text could not be written.
  std::filesystem::create_directories(std::filesystem::path(SettingsPath()).parent_path());
  WriteText(SettingsPath(), text);
  return UD::shared();
}

std::shared_ptr<UserData> LoadedWithRoot(const std::string& attributes, const std::string& children = "") {
  return LoadedFrom("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<UserData " + attributes + " >" + children +
                    "</UserData>");
}

TEST_F(UserDataTest, TheFirstUseWritesTheDefaultSettingsFileExactly) {
  // The call is made for its side effect: with no settings file on disk, the first use writes one
  // with the defaults.
  UD::shared();
  std::string golden = ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/settings/UserData-defaults.xml");
  // Two empty texts would compare as equal, so a golden file without content must not let the test
  // pass.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadText(SettingsPath()), golden);
}

TEST_F(UserDataTest, ASetterRewritesTheFileAndAReloadGivesTheSameValues) {
  interface_fakes::Counter sounds, language;
  GE::GetOrCreate<OptionGameEvent>()->onSoundsVolumeChanged.Add(&sounds, &interface_fakes::Counter::Heard);
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(&language, &interface_fakes::Counter::Heard);
  auto data = UD::shared();
  // Loading may announce the volume as well, so the count after loading is the base, and the
  // setter has to add exactly one.
  int soundsAtLoad = sounds.count;
  data->SetSoundsVolume(0.25f);
  EXPECT_EQ(sounds.count, soundsAtLoad + 1);
  EXPECT_NE(ReadText(SettingsPath()).find("soundsVolume=\"0.25\" "), std::string::npos);
  data->SetLanguage("FR");
  data->SetResolution(1280, 720, false, 60);
  // Ampersand, quotes and angle brackets have to be escaped in an attribute, and the accented
  // letter checks that text outside ASCII survives.
  data->SetUserName("Ney & \"Murat\" <l'aîné>");
  data->SetNoHandFont(true);
  data->SetLocalAttrition(true);
  data->AddAchievementAndSave("Marengo");
  // A game that is played and a game that is created go into separate lists, which are checked
  // apart below.
  data->PlayOnlineGame("g1");
  data->CreateOnlineGame("g2");
  UD::RecordOptionsPreferences(ScenarioTitle::Austerlitz, {OptionType::Austerlitz_Shorter, OptionType::CavalryCharge});
  auto player = std::make_shared<Player>();
  player->side = SideType::AntiFrench;
  player->archived = true;
  player->user->email = "k@x";
  player->user->name = "Kutuzov";
  player->user->cloudID = "c7";
  player->user->occurence = 2;
  data->AddPlayer(player);
  // The text is taken now because the next load drops the shared settings and puts a file in their
  // place.
  std::string written = ReadText(SettingsPath());

  auto again = LoadedFrom(written);
  EXPECT_EQ(again->language, "FR");
  EXPECT_EQ(again->screenWidth, 1280);
  EXPECT_EQ(again->screenHeight, 720);
  EXPECT_EQ(again->screenRefreshRate, 60);
  EXPECT_FALSE(again->fullScreen);
  EXPECT_EQ(again->userName, "Ney & \"Murat\" <l'aîné>");
  EXPECT_FLOAT_EQ(again->soundsVolume, 0.25f);
  EXPECT_TRUE(again->noHandFont);
  EXPECT_TRUE(again->localAttrition);
  EXPECT_EQ(again->achievements, std::vector<std::string>{"Marengo"});
  EXPECT_EQ(again->onlineGameIDs, std::vector<std::string>{"g1"});
  EXPECT_EQ(again->newOnlineGameIDs, std::vector<std::string>{"g2"});
  EXPECT_EQ(again->GetOptionsPreferences(ScenarioTitle::Austerlitz),
            (std::vector<OptionType>{OptionType::Austerlitz_Shorter, OptionType::CavalryCharge}));
  auto known = again->GetPlayer(std::string("c7"));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->side, SideType::AntiFrench);
  EXPECT_TRUE(known->archived);
  EXPECT_EQ(known->user->name, "Kutuzov");
  EXPECT_EQ(known->user->occurence, 2);
  // Writing what was read and reading it again changes nothing more.
  std::string rewritten = again->ToXML();
  // A second pass has to give the same text. A value that changed its form on the way, such as a
  // number or an escaped name, would show up here.
  EXPECT_EQ(LoadedFrom(rewritten)->ToXML(), rewritten);
}

TEST_F(UserDataTest, TheLocalisationReadsTheSavedLanguage) {
  auto data = LoadedWithRoot("language=\"FR\" screenWidth=\"800\" screenHeight=\"600\"");
  ASSERT_TRUE(LocalizeManager::savedLanguageCode);
  EXPECT_EQ(LocalizeManager::savedLanguageCode(), "FR");
  // The localisation asks the live settings through savedLanguageCode, so the new code is seen at
  // once and without a reload.
  data->SetLanguage("DE");
  EXPECT_EQ(LocalizeManager::savedLanguageCode(), "DE");
  EXPECT_TRUE(test_support::LogContains("User Data - sendLanguage=DE"));
}

TEST_F(UserDataTest, AttributesLeftOutReadAsTheFileConventionSays) {
  // A missing attribute is not the same as a default: switches read as off and volumes as 0. The
  // range simulator is on when left out, the last game is -1, and an empty name or language
  // becomes me and EN.
  auto data = LoadedWithRoot("language=\"\" userName=\"\" screenWidth=\"800\" screenHeight=\"600\"");
  EXPECT_FALSE(data->toolTips);
  EXPECT_FALSE(data->fullScreen);
  EXPECT_FLOAT_EQ(data->soundsVolume, 0.0f);
  EXPECT_FLOAT_EQ(data->musicVolume, 0.0f);
  EXPECT_EQ(data->userName, "me");
  EXPECT_EQ(data->language, "EN");
  EXPECT_TRUE(data->rangeSimulator);
  EXPECT_EQ(data->lastGameID_1P, -1);
}

// One damaged value: the attributes as found in the file, a check of the value after loading, and
// the piece of text the rewritten file must contain.
struct RepairCase {
  std::string attributes;
  std::function<bool(const UserData&)> read;
  std::string written;
};

TEST_F(UserDataTest, AValueTheGameCannotTakeReadsAsItsDefaultAndIsWrittenSoAtOnce) {
  // The cases cover text that is no number, numbers outside the range and languages without a
  // column. A last game of 0 or 250 is outside the slots 1 to 99 and becomes -1. A bad width also
  // discards the good height 768, because the size falls back as a pair to 1920 by 1080.
  const RepairCase cases[] = {
      {"language=\"-999999999999\"", [](const UserData& d) { return d.language == "EN"; }, "language=\"EN\" "},
      {"language=\"DE\"", [](const UserData& d) { return d.language == "EN"; }, "language=\"EN\" "},
      {"language=\"JP\"", [](const UserData& d) { return d.language == "EN"; }, "language=\"EN\" "},
      {"lastGameID_1P=\"250\"", [](const UserData& d) { return d.lastGameID_1P == -1; }, "lastGameID_1P=\"-1\" "},
      {"lastGameID_1P=\"0\"", [](const UserData& d) { return d.lastGameID_1P == -1; }, "lastGameID_1P=\"-1\" "},
      {"lastGameID_1P=\"abc\"", [](const UserData& d) { return d.lastGameID_1P == -1; }, "lastGameID_1P=\"-1\" "},
      {"screenWidth=\"100000\" screenHeight=\"768\"",
       [](const UserData& d) { return d.screenWidth == 1920 && d.screenHeight == 1080; }, "screenWidth=\"1920\" "},
      {"screenrefreshRate=\"99999\"", [](const UserData& d) { return d.screenRefreshRate == 0; },
       "screenrefreshRate=\"0\" "},
      {"soundsVolume=\"loud\"", [](const UserData& d) { return d.soundsVolume == 0.0f; }, "soundsVolume=\"0\" "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    const std::string original = "<UserData " + c.attributes + " musicVolume=\"0.5\" ></UserData>";
    auto data = LoadedFrom(original);
    EXPECT_TRUE(c.read(*data));
    std::string written = ReadText(SettingsPath());
    // Loading alone repairs the file; no setter is called in between.
    EXPECT_NE(written, original) << "the damage does not stay in the file";
    EXPECT_NE(written.find(c.written), std::string::npos) << written;
    // The repaired text must need no further repair, otherwise the settings would change at every
    // start.
    EXPECT_EQ(LoadedFrom(written)->ToXML(), written) << "what was written reads back the same";
  }
  EXPECT_TRUE(test_support::LogContains("language \"-999999999999\" is none of the translations; read as EN"));
}

TEST_F(UserDataTest, ALanguageOfTheTranslationsAndASaveSlotAreKeptAndTheFileLeftAlone) {
  // Many attributes are missing here, but the ones present are all acceptable. Missing attributes
  // alone do not cause a rewrite, so the file must stay the same to the letter.
  const std::string original =
      "<UserData language=\"FR\" lastGameID_1P=\"12\" screenWidth=\"1024\" "
      "screenHeight=\"768\" soundsVolume=\"0.25\" ></UserData>";
  auto data = LoadedFrom(original);
  EXPECT_EQ(data->language, "FR");
  EXPECT_EQ(data->lastGameID_1P, 12);
  EXPECT_EQ(ReadText(SettingsPath()), original);
}

// The attributes and the four numbers expected from them. An attribute left out of the text still
// has an expected value.
struct NumberCase {
  std::string attributes;
  int width, height, refreshRate;
  float sounds;
};

TEST_F(UserDataTest, NumbersAreReadLocaleFreeAndBadOnesFallBack) {
  // A comma is read as a decimal point, so 0,75 gives 0.75, and spaces around a number are
  // ignored. A volume is held between 0 and 1, so 7 becomes 1 and -1 becomes 0, while a word gives
  // 0. Digits followed by a letter, zero, a missing width and a number too large for an int all
  // bring the size back to 1920 by 1080.
  const NumberCase cases[] = {
      {"screenWidth=\"1024\" screenHeight=\"768\" soundsVolume=\"0,75\"", 1024, 768, 0, 0.75f},
      {"screenWidth=\" 1024 \" screenHeight=\"768\" soundsVolume=\"0.3\" screenrefreshRate=\"60\"", 1024, 768, 60,
       0.3f},
      {"screenWidth=\"0\" screenHeight=\"768\" soundsVolume=\"7\" screenrefreshRate=\"-5\"", 1920, 1080, 0, 1.0f},
      {"screenWidth=\"12x\" screenHeight=\"768\" soundsVolume=\"-1\"", 1920, 1080, 0, 0.0f},
      {"screenHeight=\"768\" soundsVolume=\"loud\"", 1920, 1080, 0, 0.0f},
      {"screenWidth=\"99999999999\" screenHeight=\"768\"", 1920, 1080, 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    auto data = LoadedWithRoot(c.attributes);
    EXPECT_EQ(data->screenWidth, c.width);
    EXPECT_EQ(data->screenHeight, c.height);
    EXPECT_EQ(data->screenRefreshRate, c.refreshRate);
    EXPECT_FLOAT_EQ(data->soundsVolume, c.sounds);
  }
  EXPECT_TRUE(test_support::LogContains("read as 1920 by 1080"));
}

TEST_F(UserDataTest, FullScreenResetsTheRefreshRate) {
  auto data = LoadedWithRoot("screenWidth=\"1024\" screenHeight=\"768\" screenrefreshRate=\"60\"");
  EXPECT_EQ(data->screenRefreshRate, 60);
  // A refresh rate belongs to a windowed size chosen earlier, so switching to full screen sets it
  // to 0.
  data->SetFullScreen(true);
  EXPECT_EQ(data->screenRefreshRate, 0);
  EXPECT_TRUE(data->fullScreen);
}

TEST_F(UserDataTest, TheScreenModeGoesToTheWindowAtThirtyFramesASecond) {
  interface_fakes::Counter applied;
  // The listener has to be in place before the load, because loading already applies the mode and
  // announces it once.
  GE::GetOrCreate<OptionGameEvent>()->onResolutionChanged.Add(&applied, &interface_fakes::Counter::Heard);
  auto data = LoadedWithRoot("screenWidth=\"1280\" screenHeight=\"720\" screenrefreshRate=\"75\"");
  EXPECT_EQ(engine::WindowModes::TargetFrameRate(), UserData::FramesPerSecond);
  EXPECT_EQ(UserData::FramesPerSecond, 30);
  ASSERT_FALSE(engine::WindowModes::Requested().empty());
  EXPECT_EQ(engine::WindowModes::Requested().back(), (engine::WindowMode{1280, 720, false, 75}));
  EXPECT_EQ(applied.count, 1);

  // The steps build on one another: the first keeps the size 1280 by 720 from the file and only
  // drops the rate of 75. The last passes a size and a rate that cannot be used and gets 1920 by
  // 1080 with rate 0, still in full screen.
  const std::pair<std::function<void()>, engine::WindowMode> changes[] = {
      {[&] { data->SetFullScreen(true); }, {1280, 720, true, 0}},
      {[&] { data->SetResolution(1024, 768, false, 60); }, {1024, 768, false, 60}},
      {[&] { data->SetResolution(0, -5, true, -1); }, {1920, 1080, true, 0}},
  };
  int count = applied.count;
  for (const auto& [change, mode] : changes) {
    change();
    EXPECT_EQ(engine::WindowModes::Requested().back(), mode);
    // The count goes up by one per step, so a change that was announced twice, or not at all,
    // fails at the step where it happens.
    EXPECT_EQ(applied.count, ++count);
  }
}

TEST_F(UserDataTest, AFirstFileThatCannotBeWrittenStopsTheLoadBeforeAnythingIsApplied) {
  interface_fakes::Counter applied;
  GE::GetOrCreate<OptionGameEvent>()->onResolutionChanged.Add(&applied, &interface_fakes::Counter::Heard);
  int raised = 0;
  UserData::onReadWriteError = [&raised] { ++raised; };
  // With no file on disk the first use tries to write the defaults, and this writer refuses. The
  // load stops there: one error is raised, no mode reaches the window, yet the settings count as
  // loaded.
  UserData::ForTests::SetWriter([](const std::string&, const std::string&) { return SaveFileResult::AccessDenied; });
  auto data = UD::shared();
  // The handler refers to a local variable, so it must be taken off before the test returns.
  UserData::onReadWriteError = nullptr;
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(applied.count, 0);
  EXPECT_TRUE(engine::WindowModes::Requested().empty());
  EXPECT_TRUE(data->hasBeenLoaded);
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(UserDataTest, OnlineIdsReadBackExactlyAndTwentyDistinctGamesAreAllowed) {
  // The separator also follows the last id, and it must not yield an empty third entry.
  auto data = LoadedWithRoot("onlineGames=\"a -- b -- \"");
  EXPECT_EQ(data->onlineGameIDs, (std::vector<std::string>{"a", "b"}));
  data->onlineGameIDs.clear();
  for (int i = 0; i < 20; ++i) data->PlayOnlineGame("g" + std::to_string(i));
  data->CreateOnlineGame("g0");  // the same game in both lists counts once
  EXPECT_FALSE(data->LimitOfOnlineGamesReached()) << "twenty games";
  // The limit counts distinct ids over both lists. Twenty are still allowed, and g20 is the
  // twenty-first.
  data->CreateOnlineGame("g20");
  EXPECT_TRUE(data->LimitOfOnlineGamesReached()) << "the twenty-first";
  // The id was added through CreateOnlineGame, so leaving has to clear it from the list of created
  // games as well.
  data->LeaveOnlineGame("g20");
  EXPECT_FALSE(data->LimitOfOnlineGamesReached());
}

TEST_F(UserDataTest, OptionsAreRememberedPerScenarioAndGameScopeOnesForAll) {
  auto data = UD::shared();
  // Austerlitz_Shorter is remembered for its scenario alone, while CavalryCharge holds for the
  // whole game and therefore turns up for Marengo too, where nothing was recorded.
  UD::RecordOptionsPreferences(ScenarioTitle::Austerlitz, {OptionType::Austerlitz_Shorter, OptionType::CavalryCharge});
  EXPECT_EQ(UD::GetOptionsPreferences(ScenarioTitle::Austerlitz),
            (std::vector<OptionType>{OptionType::Austerlitz_Shorter, OptionType::CavalryCharge}));
  EXPECT_EQ(UD::GetOptionsPreferences(ScenarioTitle::Marengo), std::vector<OptionType>{OptionType::CavalryCharge});
  // An empty choice for Marengo switches CavalryCharge off for every scenario, but it leaves
  // Austerlitz_Shorter in place for Austerlitz.
  UD::RecordOptionsPreferences(ScenarioTitle::Marengo, {});
  EXPECT_TRUE(UD::GetOptionsPreferences(ScenarioTitle::Marengo).empty());
  EXPECT_EQ(UD::GetOptionsPreferences(ScenarioTitle::Austerlitz),
            std::vector<OptionType>{OptionType::Austerlitz_Shorter});
}

TEST_F(UserDataTest, PlayersAreKnownByCloudIdFirstAndByEmailInTheOlderForm) {
  auto data =
      LoadedWithRoot("screenWidth=\"800\" screenHeight=\"600\"",
                     "<Player side=\"ProFrench\" ><User email=\"a@x\" name=\"First\" cloudID=\"c1\" /></Player>"
                     "<Player side=\"AntiFrench\" ><User email=\"b@x\" name=\"Second\" cloudID=\"c1\" /></Player>"
                     "<Player side=\"Nowhere\" email=\"old@x\" name=\"Old\" />");
  // Both players with a User element carry the cloud id c1, and the first one read is kept. The
  // third has the older form with its data on the Player element and no cloud id, so it is found
  // by email, and its unknown side reads as None.
  ASSERT_EQ(data->playersByCloudID.size(), 1u);
  EXPECT_EQ(data->GetPlayer(std::string("c1"))->user->name, "First");
  auto old = data->GetPlayer(std::string("old@x"));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->user->name, "Old");
  EXPECT_EQ(old->side, SideType::None);
  data->DeletePlayer("old@x");
  EXPECT_FALSE(data->GetPlayer(std::string("old@x")));
  EXPECT_EQ(ReadText(SettingsPath()).find("old@x"), std::string::npos);
}

// The copies "<file>.<n>.bad" kept beside the settings file, by number.
std::map<int, std::string> KeptCopies() {
  std::map<int, std::string> copies;
  // The numbers are tried one by one up to 20, and gaps are allowed, since older copies are
  // removed while the numbers go on. A test that made more damaged files would need a higher
  // bound.
  for (int n = 1; n <= 20; ++n)
    if (std::string copy = SettingsPath() + "." + std::to_string(n) + ".bad"; std::filesystem::exists(copy))
      copies[n] = ReadText(copy);
  return copies;
}

TEST_F(UserDataTest, EachBadFileIsKeptAsideAsACopyOfItsOwnAndTheDefaultsWritten) {
  // The first text is no XML at all; the second is well formed but has the wrong root, so its
  // language must not be taken over.
  const std::string texts[] = {"not xml <<", "<Other language=\"FR\" />"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    auto data = LoadedFrom(text);
    EXPECT_EQ(data->language, "EN");
    EXPECT_NE(ReadText(SettingsPath()).find("<UserData "), std::string::npos);
  }
  // The second damaged file does not take the place of the first.
  EXPECT_EQ(KeptCopies(), (std::map<int, std::string>{{1, texts[0]}, {2, texts[1]}}));
  EXPECT_TRUE(test_support::LogContains("kept as " + SettingsPath() + ".2.bad"));
}

TEST_F(UserDataTest, TheLatestFiveDamagedCopiesAreKept) {
  // A copy of an older layout and a file of another name are left alone.
  WriteText(SettingsPath() + ".bad", "older copy");
  for (int i = 1; i <= 7; ++i) LoadedFrom("damaged " + std::to_string(i) + " <<");
  std::map<int, std::string> expected;
  // Seven damaged files leave numbers 3 to 7. The two oldest copies go, and the numbers are not
  // used again, so a higher number means a later file.
  for (int i = 3; i <= 7; ++i) expected[i] = "damaged " + std::to_string(i) + " <<";
  EXPECT_EQ(KeptCopies(), expected);
  EXPECT_EQ(ReadText(SettingsPath() + ".bad"), "older copy");
}

TEST_F(UserDataTest, AnOversizedFileIsNotParsed) {
  // The email alone is as long as the limit, so the whole file exceeds it. The language FR is well
  // formed but must not be read, and the file is put aside like a damaged one.
  auto data = LoadedWithRoot("language=\"FR\" email=\"" + std::string(UserData::MaximumFileSize, 'x') + "\"");
  EXPECT_EQ(data->language, "EN");
  EXPECT_EQ(KeptCopies().size(), 1u);
}

TEST_F(UserDataTest, ListsAreCutAtTheirBounds) {
  std::string ids;
  // This gives 150 ids, more than one list may hold; the load keeps 100 of them and logs the cut.
  for (int i = 0; i < 150; ++i) ids += "g" + std::to_string(i) + " -- ";
  auto data = LoadedWithRoot("onlineGames=\"" + ids + "\"");
  EXPECT_EQ(data->onlineGameIDs.size(), UserData::MaximumIdsPerList);
  EXPECT_TRUE(test_support::LogContains("cut to 100"));
}

// Records what reaches the store, as a platform's secure store would keep it.
struct FakeCredentialStore : CredentialStore {
  std::optional<std::string> RefreshToken() override { return token; }
  void SetRefreshToken(std::optional<std::string> value) override {
    token = std::move(value);
    ++writes;
  }
  std::optional<std::string> token;
  // Counts each call, including one that clears the token, so a test can tell a single hand-over
  // from a repeated one.
  int writes = 0;
};

TEST_F(UserDataTest, AnOlderFileLosesItsRefreshTokenAtOnce) {
  // A fresh process with an older file, and the platform's store behind it.
  std::filesystem::create_directories(std::filesystem::path(SettingsPath()).parent_path());
  WriteText(SettingsPath(),
            "<UserData screenWidth=\"800\" screenHeight=\"600\" refreshToken=\"secret-42\" ></UserData>");
  UD::ResetForTests();
  auto store = std::make_shared<FakeCredentialStore>();
  // The store has to be installed before the settings load, because the load is what moves the
  // token out of the file and into the store.
  CredentialStore::Install(store);
  auto data = UD::shared();
  CredentialStore::Install(nullptr);
  EXPECT_EQ(store->token, std::optional<std::string>("secret-42"));
  EXPECT_EQ(store->writes, 1);
  EXPECT_EQ(ReadText(SettingsPath()).find("secret-42"), std::string::npos);
  // The token must not appear in the log either, so every logged line is searched.
  for (const auto& line : test_support::LoggedMessages()) EXPECT_EQ(line.find("secret-42"), std::string::npos);
}

TEST_F(UserDataTest, ANewRefreshTokenGoesToTheStoreAndNeverToTheFile) {
  auto store = std::make_shared<FakeCredentialStore>();
  CredentialStore::Install(store);
  auto data = UD::shared();
  data->SetRefreshToken("secret-43");
  EXPECT_EQ(data->RefreshToken(), std::optional<std::string>("secret-43"));
  EXPECT_EQ(ReadText(SettingsPath()).find("secret-43"), std::string::npos);
  // An empty value clears the token in the store and leaves no earlier one behind.
  data->SetRefreshToken(std::nullopt);
  EXPECT_FALSE(store->token);
  CredentialStore::Install(nullptr);
  for (const auto& line : test_support::LoggedMessages()) EXPECT_EQ(line.find("secret-43"), std::string::npos);
}

TEST_F(UserDataTest, AFailedWriteLeavesTheOldFileWholeAndReportsAccessDenied) {
  // The first use writes the file while the normal writer is still in place, so there is an old
  // file to compare with later.
  auto data = UD::shared();
  std::string before = ReadText(SettingsPath());
  int raised = 0;
  UserData::onReadWriteError = [&raised] { ++raised; };
  UserData::ForTests::SetWriter([](const std::string&, const std::string&) { return SaveFileResult::AccessDenied; });
  // The field is set directly because a setter would save by itself, and the result of the save
  // could not be checked here.
  data->soundsVolume = 0.1f;
  EXPECT_EQ(data->Save(), SaveFileResult::AccessDenied);
  UserData::ForTests::SetWriter([](const std::string&, const std::string&) { return SaveFileResult::Failed; });
  EXPECT_EQ(data->Save(), SaveFileResult::Failed);
  UserData::onReadWriteError = nullptr;
  // Two saves failed but the handler ran once: it is called for a denied access and not for
  // another failure, which is only logged.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(ReadText(SettingsPath()), before);
  EXPECT_TRUE(test_support::LogContains("User Data Load UnauthorizedAccessException"));
  EXPECT_TRUE(test_support::LogContains("User Data Save failure"));
}

TEST_F(UserDataTest, AnAchievementIsRecordedAndAnnouncedOnlyTheFirstTime) {
  interface_fakes::Counter announced;
  GE::GetOrCreate<UserGameEvent>()->onAchievement.Add(&announced, &interface_fakes::Counter::Heard);
  EXPECT_FALSE(UD::AchievementDone("Marengo"));
  UD::AddAchievementAndSave("Marengo");
  UD::AddAchievementAndSave("Rule_Conquest");
  // The text is taken before Marengo is added again, so it shows the list as the first two
  // additions left it.
  std::string written = ReadText(SettingsPath());
  UD::AddAchievementAndSave("Marengo");
  EXPECT_TRUE(UD::AchievementDone("Marengo"));
  EXPECT_EQ(UD::shared()->achievements, (std::vector<std::string>{"Marengo", "Rule_Conquest"}));
  // Three additions were made but two were announced, because the repeated one is neither stored
  // nor announced.
  EXPECT_EQ(announced.count, 2);
  EXPECT_NE(written.find("Achievements=\"Marengo -- Rule_Conquest -- \" "), std::string::npos);
}

}  // namespace
