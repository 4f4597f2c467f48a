// Localised texts: the translations reader, look-ups and their missing-key forms, languages, cultures and formats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "support/TestSupport.h"

namespace {

using test_support::LogContains;
using test_support::ReadText;
using test_support::WriteText;

// Gives each test an assets folder of its own inside the test's documents folder and EN as the
// saved language. The manager reads the resource and the saved code when it wakes, so a test
// writes its translations first and only then calls Manager() or L.
class LocalizeManagerTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    // Creating the log hooks the platform's messages, so it has to come before anything a test
    // wants to find with LogContains.
    LogUtil::Instance();
    assets = Documents() + "/assets";
    std::filesystem::create_directories(assets + "/resources");
    engine::SetAssetsFolder(assets);
    LocalizeManager::savedLanguageCode = [] { return std::string("EN"); };
  }
  // The saved-code function and the assets folder are shared by the whole process. Left as they
  // are, the next test would start with this one's language and folder.
  void TearDown() override {
    LocalizeManager::savedLanguageCode = nullptr;
    engine::SetAssetsFolder("");
    PellmoorTest::TearDown();
  }

  // Makes a fixture of tests/fixtures/translations the "Translations" resource.
  void UseTranslations(const std::string& fixture) {
    // An unreadable fixture gives an empty text and fails here. The fatal assertion leaves only
    // this helper, so nothing is written and the calling test goes on with no new resource.
    std::string text = ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/translations/" + fixture);
    ASSERT_FALSE(text.empty()) << fixture;
    WriteText(assets + "/resources/Translations.txt", text);
  }

  LocalizeManager* Manager() { return LocalizeManager::Instance(); }

  std::string assets;
};

TEST_F(LocalizeManagerTest, QuotedCellsKeepSeparatorsAndLineEndsAndDoubledQuotesStandForOne) {
  UseTranslations("quoted.txt");
  struct Case {
    const char* key;
    const char* english;
    const char* french;
  };
  // One table serves both languages: each SetLocale reads the resource again and keeps only the
  // column of the chosen language.
  const Case cases[] = {
      {"Plain", "Plain text", "Texte simple"},
      {"Multi", "First line\nsecond line; still the cell", "Premiere ligne\ndeuxieme"},
      {"Quotes", "He said \"Vive l'Empereur\";", "Il a dit \"Vive\""},
      {"Escaped", "One\nTwo", "Un\nDeux"},
      {"Markup", "<b>Bold</b> and <color=red>red</color>", "<b>Gras</b>"},
      {"After", "quoted", "plain after a quoted cell"},
      {"Trailing", "ends here", "Trailing"},  // no French cell: the key shows
  };
  L::SetLocale(Language::English);
  for (const auto& c : cases) EXPECT_EQ(L::Str(c.key), c.english) << c.key;
  L::SetLocale(Language::French);
  for (const auto& c : cases) EXPECT_EQ(L::Str(c.key), c.french) << c.key;
  // French is still chosen here. Of the seven keys above, Trailing has no French text and is not
  // stored, which leaves six.
  EXPECT_EQ(Manager()->_LocalizedGlobalStrings().size(), 6u);
}

TEST_F(LocalizeManagerTest, CarriageReturnLineEndsReadLikeLineFeeds) {
  UseTranslations("crlf.txt");
  L::SetLocale(Language::English);
  EXPECT_EQ(L::Str("Multi"), "First line\nsecond line");
  EXPECT_EQ(L::Str("Plain"), "Plain text");
  L::SetLocale(Language::French);
  // The line end between the two words survives, but the empty line between them does not, because
  // empty lines are dropped before the quoted cell is put together.
  EXPECT_EQ(L::Str("Multi"), "Premiere\nligne") << "empty lines are skipped, inside a quoted cell too";
}

TEST_F(LocalizeManagerTest, AByteOrderMarkAndControlCharactersAtTheStartOfARowAreSkipped) {
  UseTranslations("controls.txt");
  L::SetLocale(Language::English);
  EXPECT_EQ(L::Str("Indented"), "Control characters before the key are no part of it");
  EXPECT_EQ(Manager()->_LocalizedGlobalStrings().size(), 1u);
  // The mark stands in front of the header. Were it kept as part of the first cell, a header of
  // three or more cells would no longer show its KEY cell and would be refused.
  EXPECT_FALSE(LogContains("no header found"));
}

// With two cells there is no doubt which one holds the keys, so the first needs no particular
// name. Longer headers are held to a stricter rule, tested next. Global and local texts come from
// the same resource.
TEST_F(LocalizeManagerTest, AHeaderOfTwoCellsIsAcceptedWhateverItsFirstCell) {
  UseTranslations("two_cell_header.txt");
  L::SetLocale(Language::English);
  EXPECT_EQ(L::Str("Greeting"), "Hello");
  EXPECT_EQ(Manager()->localizedGlobalPath(), "Translations");
  EXPECT_EQ(Manager()->localizedLocalPath(), "Translations");
}

TEST_F(LocalizeManagerTest, ALongerHeaderWithoutKeyIsRejectedAndTheTablesStayAsTheyWere) {
  UseTranslations("two_languages.txt");
  L::SetLocale(Language::French);
  ASSERT_EQ(L::Str("Title"), "Victoire");

  // Only the file changes here; the French table loaded above stays in memory until a load
  // succeeds. Both loaders have to return false without emptying it first.
  UseTranslations("bad_header.txt");
  EXPECT_FALSE(Manager()->LoadGlobalLocalizedStrings());
  EXPECT_FALSE(Manager()->LoadScenarioStrings());
  EXPECT_TRUE(LogContains("LocalizeManager CSV Error : no header found in Translations"));
  EXPECT_EQ(L::Str("Title"), "Victoire");
  EXPECT_EQ(L::Str("Greeting"), "Greeting");
}

// Whether a row counts depends on the chosen column, so the same file gives different keys per
// language: Blank has no English text but reads "Pusty" in Polish, and OnlyEnglish is the reverse.
TEST_F(LocalizeManagerTest, CommentsEmptyKeysAndEmptyTextsAddNothingAndLaterRowsWin) {
  UseTranslations("comments_duplicates.txt");
  L::SetLocale(Language::English);
  const LocalizedTable& table = Manager()->_LocalizedGlobalStrings();
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(L::Str("Victory_Draw"), "A draw");
  EXPECT_EQ(L::Str("OnlyEnglish"), "English only");
  // The two slashes make a row a comment even in the middle of its key, so no key may contain
  // them.
  EXPECT_EQ(L::Str("Old//Key"), "Old//Key");
  EXPECT_EQ(L::Str("Lonely"), "Lonely");
  EXPECT_EQ(L::Str("Blank"), "Blank");
  EXPECT_EQ(table.count(""), 0u);

  L::SetLocale(Language::Polish);
  EXPECT_EQ(L::Str("Victory_Draw"), "Remis!");
  EXPECT_EQ(L::Str("Blank"), "Pusty");
  EXPECT_EQ(L::Str("OnlyEnglish"), "OnlyEnglish") << "a row with an empty text in the chosen column is skipped";
}

struct DamagedTranslationsCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must differ from the other cases.
  const char* name;
  std::string text;
  // Only the middle of the message; the test adds the fixed beginning and the resource's name
  // around it.
  std::string logged;
};

// The fixture already derives from the library's test class, so the parameter comes in through the
// interface alone instead of a second test base.
class DamagedTranslationsTest : public LocalizeManagerTest,
                                public ::testing::WithParamInterface<DamagedTranslationsCase> {};

// Loads a good French table, swaps the file for a damaged one and forces a reload by changing the
// language. A load must finish its checks before it replaces anything, otherwise the player would
// be left with half a table.
TEST_P(DamagedTranslationsTest, IsRefusedWholeWithALineNamedAndTheTextsInUseStay) {
  UseTranslations("two_languages.txt");
  L::SetLocale(Language::French);
  ASSERT_EQ(L::Str("Title"), "Victoire");
  WriteText(assets + "/resources/Translations.txt", GetParam().text);

  // This reload is the one that is refused. The language asked for is English, yet the look-ups
  // below still answer in French because the old table was kept.
  L::SetLocale(Language::English);

  EXPECT_TRUE(LogContains("LocalizeManager CSV Error : " + GetParam().logged + " in Translations"))
      << "expected: " << GetParam().logged;
  EXPECT_EQ(L::Str("Title"), "Victoire") << "the texts in use stay";
  EXPECT_EQ(L::Str("Menu_Play"), "Jouer");
  // In most cases a sound Greeting row stands before the damaged one. Its key showing as itself
  // proves that rows read before the fault were not taken over either.
  EXPECT_EQ(L::Str("Greeting"), "Greeting");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedTranslationsTest,
    ::testing::Values(
        DamagedTranslationsCase{"ARowWithMoreCells", "KEY;English;French\nGreeting;Hello;Salut\nTitle;Vic;to;ry\n",
                                "line 3 has 4 cells where the header has 3"},
        DamagedTranslationsCase{"ARowWithFewerCells", "KEY;English;French\nGreeting;Hello;Salut\nTitle;Victory\n",
                                "line 3 has 2 cells where the header has 3"},
        DamagedTranslationsCase{"ACutFile", "KEY;English;French\nGreeting;Hello;Salut\nTitle;Vic",
                                "line 3 has 2 cells where the header has 3"},
        DamagedTranslationsCase{"LinesCountedAcrossBlankAndWindowsLineEnds",
                                "KEY;English\r\n\r\n// comment\r\nGreeting;Hello\r\nTitle;Vic;tory\r\n",
                                "line 5 has 3 cells where the header has 2"},
        DamagedTranslationsCase{
            "AQuoteNeverClosed",
            "KEY;English;French\nGreeting;Hello;Salut\nTitle;\"Victory;Victoire\nMenu_Play;Play;Jouer\n",
            "the quote opened on line 3 is never closed"},
        DamagedTranslationsCase{"AHeaderAlone", "KEY;English;French\n",
                                "no row after the header on line 1 holds a text"},
        DamagedTranslationsCase{"RowsWithoutText", "KEY;English;French\n// texts to come\nGreeting;;\n;Hello;Salut\n",
                                "no row after the header on line 1 holds a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizeManagerTest, TheDeviceTextIsReadWithoutTheManagerOrTheTechnicalLog) {
  UseTranslations("two_languages.txt");
  const char* saved = std::getenv("LC_ALL");
  // Copied into a string because the pointer from getenv may no longer hold the old value once
  // setenv has run.
  std::string savedValue = saved ? saved : "";
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  // Taken before the first DeviceText call and compared after the last, so a single entry written
  // by any of them, the unknown key included, fails the test.
  std::size_t logged = LogUtil::Entries().size();
  EXPECT_EQ(LocalizeManager::DeviceText("Title"), "Victoire");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(LocalizeManager::DeviceText("Title"), "Victory") << "a language without a column reads header cell one";
  EXPECT_EQ(LocalizeManager::DeviceText("Unknown_Key"), "Unknown_Key");
  EXPECT_EQ(LogUtil::Entries().size(), logged);
  if (saved)
    setenv("LC_ALL", savedValue.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

// The fallback changes the texts only: the current language stays Polish while the table is filled
// from the first language column, here French. Code that needs the language of the texts on screen
// can't rely on currentLocale() alone.
TEST_F(LocalizeManagerTest, ALanguageWithoutAColumnReadsTheLanguageOfHeaderCellOne) {
  UseTranslations("languages.txt");
  L::SetLocale(Language::Polish);
  EXPECT_EQ(L::currentLocale(), Language::Polish);
  EXPECT_EQ(L::Str("Greeting"), "Bonjour");
  L::SetLocale(Language::German);
  EXPECT_EQ(L::Str("Greeting"), "Guten Tag");
  L::SetLocale(Language::French);
  EXPECT_EQ(L::Str("Greeting"), "Bonjour") << "the first column of a language is taken";
}

TEST_F(LocalizeManagerTest, AvailableLanguagesComeFromTheFirstGoodHeaderInOrderWithoutRepeats) {
  UseTranslations("languages.txt");
  // Called for its effect: the manager wakes, finds the list not yet filled, logs that and fills
  // it from the header.
  Manager();
  EXPECT_TRUE(LogContains("available languages is null"));
  ASSERT_TRUE(L::availableLanguages().has_value());
  EXPECT_EQ(*L::availableLanguages(), (std::vector<Language>{Language::French, Language::English, Language::German}))
      << "an unknown name counts as English";

  UseTranslations("two_languages.txt");
  L::SetLocale(Language::English);
  // The new resource has fewer languages, but a reload does not replace the list.
  // ShiftCurrentLocale therefore goes on walking the languages of the first good header.
  EXPECT_EQ(L::availableLanguages()->size(), 3u) << "filled once and then kept";
}

TEST_F(LocalizeManagerTest, WithoutAnyLanguageColumnTheResourceIsRefused) {
  UseTranslations("no_language.txt");
  Manager();
  EXPECT_TRUE(LogContains("LocalizeManager CSV Error : no language found in Translations"));
  // The list stays without a value rather than becoming an empty list, so a caller has to test for
  // it before reading.
  EXPECT_FALSE(L::availableLanguages().has_value());
  EXPECT_EQ(L::Str("Greeting"), "Greeting");
}

TEST_F(LocalizeManagerTest, WithoutTheResourceEveryKeyShowsAsItself) {
  EXPECT_EQ(L::Str("Victory_Draw"), "Victory_Draw");
  // An absent resource is reported in the same words as one with a bad header, so this message
  // alone does not tell the two apart.
  EXPECT_TRUE(LogContains("LocalizeManager CSV Error : no header found in Translations"));
  EXPECT_TRUE(Manager()->_LocalizedGlobalStrings().empty());
}

// Two kinds of miss look different on purpose of the look-up: a null or empty key has nothing to
// show and gives the fixed form with empty brackets, while a key that is merely not in the table
// shows as itself.
TEST_F(LocalizeManagerTest, AnAbsentOrEmptyKeyShowsTheMissingKeyForm) {
  UseTranslations("two_languages.txt");
  const char* absent = nullptr;
  EXPECT_EQ(L::Str(absent), "#MissingKey# ()");
  EXPECT_EQ(L::Str(""), "#MissingKey# ()");
  EXPECT_EQ(L::Str(std::string()), "#MissingKey# ()");
  EXPECT_EQ(L::Str("Unknown_Key"), "Unknown_Key");
  EXPECT_EQ(L::Str(std::string("Title")), "Victory");
}

TEST_F(LocalizeManagerTest, LanguageCodesReadBothWaysWithEnglishForEverythingElse) {
  struct Case {
    const char* code;
    Language language;
    const char* codeBack;
  };
  // Codes match in capitals only, so "fr" falls to English like "XX" and the empty code.
  const Case cases[] = {
      {"FR", Language::French, "FR"},  {"CN", Language::ChineseSimplified, "CN"}, {"JP", Language::Japanese, "JP"},
      {"SP", Language::Spanish, "SP"}, {"IT", Language::Italian, "IT"},           {"PL", Language::Polish, "PL"},
      {"EN", Language::English, "EN"}, {"XX", Language::English, "EN"},           {"fr", Language::English, "EN"},
      {"", Language::English, "EN"},
  };
  UseTranslations("two_languages.txt");
  for (const auto& c : cases) {
    L::SetLocaleFromLanguage(c.code);
    EXPECT_EQ(L::currentLocale(), c.language) << c.code;
    EXPECT_EQ(L::LanguageCodeFromLocale(), c.codeBack) << c.code;
  }
  // A language without a code of its own is written as EN. German therefore does not survive the
  // way to a code and back: it returns as English.
  EXPECT_EQ(LocalizeManager::CodeFromLanguage(Language::German), "EN");
  EXPECT_EQ(LocalizeManager::CodeFromLanguage(Language::ChineseTraditional), "EN");
}

TEST_F(LocalizeManagerTest, TheSavedLanguageCodeChoosesTheLanguageOnWaking) {
  UseTranslations("two_languages.txt");
  // Has to be replaced before the first use of L, since the code is read while the manager wakes.
  LocalizeManager::savedLanguageCode = [] { return std::string("FR"); };
  EXPECT_EQ(L::currentLocale(), Language::French);
  EXPECT_EQ(L::Str("Menu_Play"), "Jouer");
  // The line shows the language held before the saved code is applied, which is why it names
  // Afrikaans although French is in force afterwards.
  EXPECT_TRUE(LogContains("LocalizedManager currentLocale=Afrikaans"));
}

TEST_F(LocalizeManagerTest, TheManagerIsFoundAgainAfterTheOneFoundBeforeWasDestroyed) {
  UseTranslations("two_languages.txt");
  LocalizeManager* first = Manager();
  EXPECT_EQ(Manager(), first);
  // The manager found earlier is remembered, so Instance() has to notice that it is gone. It then
  // takes the one placed in the scene instead of returning the old pointer.
  first->Object()->Destroy();
  auto placed = engine::SceneObject::Create("Localisation");
  auto* inScene = placed->AddComponent<LocalizeManager>();
  EXPECT_EQ(Manager(), inScene);
  EXPECT_EQ(L::Str("Title"), "Victory");
}

// The list is French, English, German. With false the shift goes forward: French to English, then
// German, then round to French. With true it goes back, from French round to German.
TEST_F(LocalizeManagerTest, ShiftCurrentLocaleGoesRoundTheAvailableLanguages) {
  UseTranslations("languages.txt");
  L::SetLocale(Language::French);
  Manager()->ShiftCurrentLocale(false);
  EXPECT_EQ(L::currentLocale(), Language::English);
  EXPECT_EQ(L::Str("Greeting"), "Hello") << "the tables follow the shift";
  Manager()->ShiftCurrentLocale(false);
  Manager()->ShiftCurrentLocale(false);
  EXPECT_EQ(L::currentLocale(), Language::French);
  Manager()->ShiftCurrentLocale(true);
  EXPECT_EQ(L::currentLocale(), Language::German);

  L::SetLocale(Language::Polish);
  Manager()->ShiftCurrentLocale(false);
  EXPECT_EQ(L::currentLocale(), Language::Polish) << "a language outside the list does not move";
}

TEST_F(LocalizeManagerTest, ShiftCurrentLocaleDoesNothingWithOneLanguage) {
  UseTranslations("two_cell_header.txt");
  L::SetLocale(Language::English);
  Manager()->ShiftCurrentLocale(true);
  EXPECT_EQ(L::currentLocale(), Language::English);
}

TEST_F(LocalizeManagerTest, CulturesAreNamedByLanguageNumberAndKeptPerLanguage) {
  struct Case {
    int number;
    const char* name;
  };
  // The last three numbers lie outside the named cultures and give an empty name instead of
  // failing.
  const Case cases[] = {{0, "af-ZA"},    {1, "ar"},       {10, "en-GB"}, {14, "fr-FR"}, {26, "nb-NO"}, {31, "sr"},
                        {40, "zh-Hans"}, {41, "zh-Hant"}, {42, ""},      {43, ""},      {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(LocalizeManager::CultureName(c.number), c.name) << c.number;

  UseTranslations("two_languages.txt");
  L::SetLocale(Language::French);
  const Culture* french = Manager()->currentCulture();
  ASSERT_NE(french, nullptr);
  EXPECT_EQ(french->name, "fr-FR");
  // The same pointer comes back on the second call, so the culture is made once and kept. Hindi
  // has none, and callers must expect null.
  EXPECT_EQ(Manager()->currentCulture(), french);
  L::SetLocale(Language::Hindi);
  EXPECT_EQ(Manager()->currentCulture(), nullptr);
}

TEST_F(LocalizeManagerTest, NumbersAreFormattedInTheInvariantCulture) {
  struct IntCase {
    int number;
    const char* n0;
    const char* k;
  };
  // The short form divides by 1000 and drops the rest: 1999 gives 1K and 1234567 gives 1,234K.
  // Below 1000, and for every negative number here, it equals the full form. The smallest int is
  // written as a difference because 2147483648 does not fit an int.
  const IntCase cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1,000", "1K"},
      {1999, "1,999", "1K"},
      {25300, "25,300", "25K"},
      {1234567, "1,234,567", "1,234K"},
      {-5000, "-5,000", "-5,000"},
      {-2147483647 - 1, "-2,147,483,648", "-2,147,483,648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizeManager::FormatLocalNumber(c.number), c.n0) << c.number;
    EXPECT_EQ(LocalizeManager::FormatLocalNumberThousand2K(c.number), c.k) << c.number;
  }
  // The unsigned value needs its own path: taken as an int it would usually turn into -1.
  EXPECT_EQ(LocalizeManager::FormatLocalNumber(4294967295u), "4,294,967,295");
  EXPECT_EQ(LocalizeManager::FormatLocalNumberThousand2K(4294967295u), "4,294,967K");
  EXPECT_EQ(LocalizeManager::FormatLocalNumberThousand2K(999u), "999");

  struct RealCase {
    double number;
    const char* n2;
  };
  // Rounding may carry into a new group, as 999.999 becomes 1,000.00.
  const RealCase reals[] = {{0.0, "0.00"},          {1.5, "1.50"},
                            {1234.567, "1,234.57"}, {-9876543.21, "-9,876,543.21"},
                            {0.004, "0.00"},        {999.999, "1,000.00"}};
  for (const auto& c : reals) EXPECT_EQ(LocalizeManager::FormatLocalNumber(c.number), c.n2) << c.number;
}

TEST_F(LocalizeManagerTest, FirstCharToUpperAndRmSpaceTidyTexts) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Trims, raises the first character and lowers all others, by character and not by byte, so
  // accented, Cyrillic and Polish letters change too. The last literals are cut before D and d
  // because a hex escape would swallow those letters as further digits.
  const Case upper[] = {{"  paris  ", "Paris"},
                        {"ST. PETERSBURG", "St. petersburg"},
                        {"", ""},
                        {"x", "X"},
                        {"\xC3\xA9LAN \xC3\x89", "\xC3\x89lan \xC3\xA9"},  // élan É
                        {"\xD0\xBC\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90",
                         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},  // мОСКВА
                        {"\xC5\x82\xC3\x93"
                         "D\xC5\xB9",
                         "\xC5\x81\xC3\xB3"
                         "d\xC5\xBA"}};  // łÓDŹ
  for (const auto& c : upper) EXPECT_EQ(LocalizeManager::FirstCharToUpper(c.in), c.out) << c.in;

  // Underscores become spaces before the ends are trimmed: "_a__b_" turns into " a  b " and then
  // "a  b". Inner runs of spaces are kept.
  const Case spaces[] = {{"Grande_Armee", "Grande Armee"}, {"_a__b_", "a  b"}, {"", ""}, {"  x ", "x"}};
  for (const auto& c : spaces) EXPECT_EQ(LocalizeManager::RmSpace(c.in), c.out) << c.in;
}

TEST_F(LocalizeManagerTest, TheCharacterSetHoldsEachCharacterOfTheTextsOnceInOrderOfAppearance) {
  WriteText(assets + "/resources/Translations.txt",
            "KEY;English;French\nA;ab ba;\xC3\xA9t\xC3\xA9\nB;c\\na;caf\xC3\xA9 \xE2\x80\x94 ok\n");
  const std::string path = Documents() + "/chars.txt";
  // Building the set also switches the current language, which is not put back afterwards.
  ASSERT_TRUE(L::BuildCharSetForLanguage("FR", path));
  EXPECT_EQ(L::currentLocale(), Language::French);
  // From "été" come é and t, then "café — ok" adds c, a, f, the dash, o and k; the second é is
  // known already. Spaces and line breaks are left out, so the English texts give just abc.
  EXPECT_EQ(ReadText(path),
            "\xC3\xA9t"
            "caf\xE2\x80\x94ok");
  ASSERT_TRUE(L::BuildCharSetForLanguage("EN", path));
  EXPECT_EQ(ReadText(path), "abc");
}

TEST_F(LocalizeManagerTest, TheDeviceLanguageComesFromTheLocaleSettings) {
  struct Case {
    const char* locale;
    Language language;
  };
  // The encoding after the dot plays no part, and the region decides only between the two Chinese
  // scripts here. The plain C locale counts as English, but an unrecognised language gives
  // Unknown, not English.
  const Case cases[] = {
      {"fr_FR.UTF-8", Language::French},
      {"de_CH", Language::German},
      {"zh_CN.UTF-8", Language::ChineseSimplified},
      {"zh_TW", Language::ChineseTraditional},
      {"nb_NO", Language::Norwegian},
      {"pt_BR", Language::Portuguese},
      {"C", Language::English},
      {"C.UTF-8", Language::English},
      {"tlh_XX", Language::Unknown},
  };
  const char* saved = std::getenv("LC_ALL");
  std::string savedValue = saved ? saved : "";
  for (const auto& c : cases) {
    setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(LocalizeManager::DeviceLanguage(), c.language) << c.locale;
  }
  if (saved)
    setenv("LC_ALL", savedValue.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

// The shipped resource: every row that is not a comment gives exactly one key.
TEST_F(LocalizeManagerTest, TheShippedTranslationsReadRowForRow) {
  // Leaves the fixture's folder before the manager wakes, so that the shipped resource is the one
  // read.
  engine::SetAssetsFolder("");
  std::optional<std::string> shipped = engine::LoadTextResource("Translations");
  ASSERT_TRUE(shipped.has_value());
  EXPECT_EQ(LocalizeManager::CheckTranslationRows(LocalizeManager::ReadTranslationRows(*shipped)), std::nullopt);
  std::size_t rows = 0;
  for (const auto& row : LocalizeManager::ReadRows(*shipped))
    if (row.front().find("//") == std::string::npos) ++rows;
  L::SetLocale(Language::English);
  // The header is among the counted rows, hence one less. The equality also requires that no key
  // appears twice and that each row has an English text, since either would make the table
  // smaller.
  EXPECT_EQ(Manager()->_LocalizedGlobalStrings().size(), rows - 1);
  EXPECT_EQ(L::Str("Victory_Draw"), "Draw");
  // The two texts are joined with nothing between them, so the space before "surrendered" has to
  // be part of one of the texts.
  EXPECT_EQ(L::Str("The AntiFrench") + L::Str("Log_Surrender"), "The Coalition surrendered.");
  EXPECT_EQ(L::Str("Month_Short_3"), "Mar");
  EXPECT_EQ(L::Str("Nation_Wu"), "W\xC3\xBCrttemberg");
  EXPECT_NE(L::Str("ReadWriteError_Text"), "ReadWriteError_Text");
}

}  // namespace
