// The news feed's reader: recorded feeds, damaged and oversized ones, dates, addresses and the remembered date.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "online/FeedReader.h"
#include "online/OnlineFixture.h"
#include "online/RssReader.h"
#include "online/StoredPreferences.h"

namespace {

using namespace std::chrono;
using online_test::OnlineTest;
using RssReaderTest = OnlineTest;

// Feeds recorded and built texts to RssReader, which turns them into rowNews, and checks the
// bounds on size, nesting, number of posts and text length. ParseDate and FormatDate are tested as
// a pair, because the date of the last post is remembered as text and must read back unchanged.
// The remaining tests cover what FeedReader takes from the settings (address, apps, wording of
// dates) and the StoredPreferences file. Fixture loads a recorded feed from the rss folder of the
// test fixtures.
std::string Fixture(const std::string& name) {
  return test_support::ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/rss/" + name);
}

// Gives the moment in universal time, with no local time zone involved, so expected dates are the
// same on every machine.
FeedDate At(int y, unsigned m, unsigned d, int h, int min, int s = 0) {
  return FeedDate{sys_days{year{y} / month{m} / day{d}}} + hours{h} + minutes{min} + seconds{s};
}

// Title and date go in without escaping. Mark-up in the title thus becomes real nested elements,
// which the nesting tests depend on.
std::string Item(const std::string& title, const std::string& date) {
  return "<item><title>" + title + "</title><pubDate>" + date + "</pubDate></item>";
}

std::string Feed(const std::string& items) { return "<rss version=\"2.0\"><channel>" + items + "</channel></rss>"; }

TEST_F(RssReaderTest, ARecordedFeedGivesItsPostsInDocumentOrderWithAndWithoutEnclosure) {
  RssReader reader(Fixture("app-a.xml"));
  ASSERT_EQ(reader.rowNews.items.size(), 2u);
  const RssItem& first = reader.rowNews.items[0];
  EXPECT_EQ(first.title, "Winter campaign update");
  EXPECT_EQ(first.link, "https://news.example.test/app/1001/view/1");
  EXPECT_EQ(first.guid, "https://news.example.test/app/1001/view/1");
  // Mark-up inside a description is handed on as text, tags included, and is not reduced to its
  // words.
  EXPECT_EQ(first.description, "<p>The <b>winter</b> rules are here.</p>");
  EXPECT_EQ(first.pubDate, At(2024, 3, 5, 16, 0));
  EXPECT_EQ(first.image, "https://pictures.example.test/1001/winter.jpg");
  const RssItem& second = reader.rowNews.items[1];
  EXPECT_EQ(second.title, "Patch notes 1.2");
  EXPECT_EQ(second.description, "Fixes & balance.");
  EXPECT_EQ(second.pubDate, At(2024, 3, 1, 9, 30));
  // A post without an enclosure gets an empty image and is otherwise read like its neighbour.
  EXPECT_EQ(second.image, "");
  // The channel's own texts are not read.
  EXPECT_EQ(reader.rowNews.title, "");
}

TEST_F(RssReaderTest, OfSeveralRssAndChannelElementsTheLastOfEachIsRead) {
  RssReader reader(Fixture("several-rss.xml"));
  ASSERT_EQ(reader.rowNews.items.size(), 2u);
  EXPECT_EQ(reader.rowNews.items[0].title, "Second rss, last channel, one");
  EXPECT_EQ(reader.rowNews.items[0].pubDate, At(2024, 3, 6, 10, 0));
  // A post without a usable date is kept and given the minimum date, so an undated post does not
  // disappear from the list.
  EXPECT_EQ(reader.rowNews.items[1].pubDate, RssReader::MinDate());
  EXPECT_EQ(reader.rowNews.items[1].link, "");
}

// Damaged XML and empty text end in an empty list, not in an exception. The last two texts are
// well formed but have the wrong shape: one has an item outside any channel, the other a channel
// under a root that is not rss.
TEST_F(RssReaderTest, AFeedThatIsNoRssGivesNoPosts) {
  for (const std::string& text :
       {Fixture("invalid.xml"), Fixture("empty-channel.xml"), std::string(), std::string("not xml at all"),
        std::string("<rss><item><title>x</title></item></rss>"),
        std::string("<feed><channel><item/></channel></feed>")})
    EXPECT_TRUE(RssReader(text).rowNews.items.empty()) << text;
}

TEST_F(RssReaderTest, DeclaredEntitiesAreNeverExpandedAndMarkUpStaysText) {
  RssReader reader(Fixture("entities.xml"));
  // The post itself survives. What is refused is the expansion of its entities, not the whole
  // feed.
  ASSERT_EQ(reader.rowNews.items.size(), 1u);
  EXPECT_EQ(reader.rowNews.items[0].title.find("BOOM"), std::string::npos);
  EXPECT_EQ(reader.rowNews.items[0].title.find("root:"), std::string::npos);
  EXPECT_EQ(reader.rowNews.items[0].description, "<script>alert(1)</script>");
}

TEST_F(RssReaderTest, AFeedPastFourMegabytesIsRefusedAndOneBelowIsRead) {
  // Each post is 1,078 bytes long, so fits holds 2,918 of them below 3 MiB. That is far more than
  // the reader keeps, which is why the expected size is MaximumItems and not the number of posts
  // written.
  std::string post = Item(std::string(1000, 'x'), "Tue, 05 Mar 2024 16:00:00 +0000");
  std::string big, fits;
  while (big.size() < 5u * 1024u * 1024u) big += post;
  while (fits.size() + post.size() < 3u * 1024u * 1024u) fits += post;
  EXPECT_TRUE(RssReader(Feed(big)).rowNews.items.empty());
  EXPECT_TRUE(test_support::LogContains("refused"));
  EXPECT_EQ(RssReader(Feed(fits)).rowNews.items.size(), RssReader::MaximumItems);
}

// Markup nested past the bound, anywhere in the feed, refuses the whole feed with one log line;
// nesting up to the bound is read, its text gathered from every level.
TEST_F(RssReaderTest, AFeedNestedPastTheBoundIsRefusedWholeAndOneAtTheBoundIsRead) {
  // Wraps inner in the given number of b elements, so the innermost text lies that many levels
  // below the element it is put in.
  auto nested = [](int levels, const std::string& inner) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += "<b>";
      close += "</b>";
    }
    return open + inner + close;
  };
  std::string dated = "Tue, 05 Mar 2024 16:00:00 +0000";
  // 50,000 levels in a title: some 350 kB, well inside the size bound.
  std::string deep = Feed(Item(nested(50000, "x"), dated) + Item("plain", dated));
  // Makes sure that the refusal below comes from the nesting and not from the size bound.
  ASSERT_LT(deep.size(), RssReader::MaximumFeedBytes);
  // The second post, "plain", is harmless by itself but goes too, since nothing is kept of a feed
  // nested too deeply.
  EXPECT_TRUE(RssReader(deep).rowNews.items.empty());
  EXPECT_TRUE(test_support::LogContains("RssReader: the feed: nests deeper than 64 levels; refused as a whole"));
  // The title is level 4 (rss, channel, item, title): 60 more levels reach the bound, 61 pass it.
  EXPECT_TRUE(RssReader(Feed(Item(nested(61, "x"), dated))).rowNews.items.empty());
  EXPECT_EQ(RssReader(Feed(Item(nested(60, "x"), dated))).rowNews.items.size(), 1u);
  // Title at 4, 59 b elements and one i make exactly 64 levels. The letters lie at different
  // depths, before, inside and after the nesting, and must come out in document order.
  RssReader atBound(Feed(Item("a" + nested(59, "b<i>c</i>") + "d", dated)));
  ASSERT_EQ(atBound.rowNews.items.size(), 1u);
  EXPECT_EQ(atBound.rowNews.items[0].title, "abcd");
}

TEST_F(RssReaderTest, PostsPastFiveHundredAreDroppedAndTextsCutAtTwoThousandCharacters) {
  std::string items;
  // The posts are numbered 0 to 502. The first 500 stay, so the last one kept is "post 499".
  for (int i = 0; i < 503; ++i) items += Item("post " + std::to_string(i), "");
  RssReader many(Feed(items));
  ASSERT_EQ(many.rowNews.items.size(), 500u);
  EXPECT_EQ(many.rowNews.items.back().title, "post 499");

  // Two-byte characters: the cut counts characters and never splits one.
  std::string accents;
  // Each é takes two bytes in UTF-8, so 2,100 of them cut to 2,000 characters leave 4,000 bytes. A
  // cut that counted bytes would leave half as many.
  for (int i = 0; i < 2100; ++i) accents += "é";
  RssReader longTitle(Feed(Item(accents, "")));
  ASSERT_EQ(longTitle.rowNews.items.size(), 1u);
  EXPECT_EQ(longTitle.rowNews.items[0].title.size(), 2u * RssReader::MaximumTextLength);
  // This has 2,001 characters, the last two being two bytes long. The cut keeps one é whole, for
  // 2,001 bytes, where stopping at byte 2,000 would split it.
  EXPECT_EQ(RssReader::Cut(std::string(1999, 'a') + "éé"), std::string(1999, 'a') + "é");
  EXPECT_EQ(RssReader::Cut("short"), "short");
}

struct DateCase {
  const char* text;
  FeedDate expected;
};

TEST_F(RssReaderTest, DatesCarryNumericOffsetsOrUniversalZonesAndAnythingElseIsTheMinimumDate) {
  const FeedDate min = RssReader::MinDate();
  // Weekday and seconds may be missing, blanks around the text are ignored, and zone names match
  // in any case. The offset is subtracted to reach universal time: 23:30 at -0130 is 01:00 on the
  // next day. A date is refused as a whole for a day that does not exist, hour 24, a two-digit
  // year, an offset of three digits, a zone such as EST or anything after the zone.
  const DateCase cases[] = {
      {"Tue, 05 Mar 2024 16:00:00 +0000", At(2024, 3, 5, 16, 0)},
      {"Tue, 05 Mar 2024 16:00:00 GMT", At(2024, 3, 5, 16, 0)},
      {"Tue, 05 Mar 2024 16:00:00 UT", At(2024, 3, 5, 16, 0)},
      {"Tue, 05 Mar 2024 16:00:00 Z", At(2024, 3, 5, 16, 0)},
      {"Tue, 05 Mar 2024 16:00:00 +01:00", At(2024, 3, 5, 15, 0)},
      {"Tue, 05 Mar 2024 16:00:00 -0500", At(2024, 3, 5, 21, 0)},
      {"Tue, 05 Mar 2024 23:30:00 -0130", At(2024, 3, 6, 1, 0)},
      {"5 Mar 2024 16:00 +0000", At(2024, 3, 5, 16, 0)},
      {"  Thu, 29 Feb 2024 00:00:59 gmt  ", At(2024, 2, 29, 0, 0, 59)},
      {"garbage", min},
      {"", min},
      {"Tue, 05 Mar 2024 16:00:00", min},
      {"Tue, 05 Mar 2024 16:00:00 EST", min},
      {"Tue, 05 Mar 2024 16:00:00 +000", min},
      {"Tue, 30 Feb 2024 16:00:00 +0000", min},
      {"Tue, 05 Mar 2024 24:00:00 +0000", min},
      {"Tue, 05 Mar 2024 16:60:00 +0000", min},
      {"Xyz, 05 Mar 2024 16:00:00 +0000", min},
      {"Tue 05 Mar 2024 16:00:00 +0000", min},
      {"Tue, 05 Mars 2024 16:00:00 +0000", min},
      {"Tue, 05 Mar 24 16:00:00 +0000", min},
      {"Tue, 05 Mar 2024 16:00:00 +0000 trailing", min},
  };
  for (const auto& c : cases) EXPECT_EQ(RssReader::ParseDate(c.text), c.expected) << c.text;
}

TEST_F(RssReaderTest, TheWrittenDateIsReadBackTheSame) {
  // Dates are written in universal time with a weekday, two-digit fields and a numeric offset,
  // which is a form ParseDate accepts.
  EXPECT_EQ(RssReader::FormatDate(At(2024, 3, 5, 16, 0, 7)), "Tue, 05 Mar 2024 16:00:07 +0000");
  for (FeedDate date : {At(2024, 3, 5, 16, 0, 7), At(1999, 12, 31, 23, 59, 59), RssReader::MinDate()})
    EXPECT_EQ(RssReader::ParseDate(RssReader::FormatDate(date)), date) << RssReader::FormatDate(date);
}

// The dates at the ends of what the reader accepts fall outside four-digit years in universal
// time; remembered, each must read back, or the post would count as new at every start.
TEST_F(RssReaderTest, EveryDateTheReaderAcceptsIsWrittenSoThatItReadsBack) {
  // 23:30 at -0100 on the last day of 9999 is 00:30 on 1 January 10000 in universal time, and
  // midnight at +2359 on the first day of year 0 falls in the year before it. Neither can be
  // written with four year digits and +0000.
  const char* edges[] = {"Fri, 31 Dec 9999 23:30:00 -0100", "Fri, 31 Dec 9999 23:59:59 -2359",
                         "Fri, 31 Dec 9999 23:59:59 +0000", "Sat, 01 Jan 0000 00:00:00 +2359",
                         "Sat, 01 Jan 0000 00:00:00 +0000", "Mon, 01 Jan 0001 00:00:00 +0000"};
  for (const char* text : edges) {
    FeedDate date = RssReader::ParseDate(text);
    std::string written = RssReader::FormatDate(date);
    EXPECT_EQ(RssReader::ParseDate(written), date) << text << " written " << written;
  }
  // The writer moves to another offset to stay within four digits: 00:30 universal time less 23
  // hours 59 minutes is 00:31 on 31 December 9999.
  EXPECT_EQ(RssReader::FormatDate(RssReader::ParseDate("Fri, 31 Dec 9999 23:30:00 -0100")),
            "Fri, 31 Dec 9999 00:31:00 -2359");
  // Unreadable texts also give the minimum date, so this shows that the comparison above is
  // between real dates.
  EXPECT_NE(RssReader::ParseDate("Fri, 31 Dec 9999 23:30:00 -0100"), RssReader::MinDate());
  // A stored date read back at the next start is not newer than the post it came from.
  StoredPreferences::SetString("Morvane.FeedReader.LastItemDate",
                               RssReader::FormatDate(RssReader::ParseDate("Fri, 31 Dec 9999 23:30:00 -0100")));
  auto stored = StoredPreferences::GetString("Morvane.FeedReader.LastItemDate");
  // The optional is dereferenced below, so the test has to stop here if nothing was stored.
  ASSERT_TRUE(stored);
  EXPECT_EQ(RssReader::ParseDate(*stored), RssReader::ParseDate("Fri, 31 Dec 9999 23:30:00 -0100"));
}

struct UrlCase {
  Language language;
  const char* query;
};

TEST_F(RssReaderTest, TheFeedAddressCarriesTheAppAndTheLanguage) {
  // The endpoint ends in a slash, yet the expected addresses have one slash before "feeds": the
  // join must not double it.
  UD::shared()->newsFeedEndpoint = "http://127.0.0.1:8080/";
  // French alone carries the l parameter as well. German has no code of its own here and gets EN,
  // the same as English.
  const UrlCase cases[] = {{Language::French, "?cc=FR&l=french"},
                           {Language::Italian, "?cc=IT"},
                           {Language::German, "?cc=EN"},
                           {Language::English, "?cc=EN"},
                           {Language::Spanish, "?cc=SP"}};
  for (const auto& c : cases)
    EXPECT_EQ(FeedReader::GetRssUrl(1001, c.language),
              std::string("http://127.0.0.1:8080/feeds/news/app/1001/") + c.query)
        << EnumName(c.language);
}

TEST_F(RssReaderTest, WithoutSettingsThereIsNoFeedAddressAndNoApp) {
  EXPECT_EQ(UD::shared()->newsFeedEndpoint, "");
  EXPECT_EQ(UD::shared()->newsFeedApps, "");
  EXPECT_EQ(FeedReader::GetRssUrl(1001, Language::English), "");
  EXPECT_TRUE(FeedReader::ConfiguredApps().empty());
  EXPECT_FALSE(FeedReader::IsConfigured());
  // An endpoint without apps is not enough. The feed counts as configured once both settings are
  // filled.
  UD::shared()->newsFeedEndpoint = "https://store.example.test";
  EXPECT_FALSE(FeedReader::IsConfigured());
  UD::shared()->newsFeedApps = "1001|First";
  EXPECT_TRUE(FeedReader::IsConfigured());
}

TEST_F(RssReaderTest, TheAppsOfTheSettingsAreReadInOrderAndBadEntriesSkipped) {
  // An entry reads id, name, picture, separated by bars, and the last two may be missing, so
  // "3003" stays with empty texts. Entries whose id is not a number are skipped, as is 4294967296,
  // which is one more than 32 bits can hold. Blanks around the parts are trimmed.
  auto apps = FeedReader::ParseApps(" 1001|First app|Pic_First ; x12|Bad ; ;2002|Second; 4294967296|Too big;3003");
  ASSERT_EQ(apps.size(), 3u);
  EXPECT_EQ(apps[0], (AppInfo{"First app", 1001, "Pic_First"}));
  EXPECT_EQ(apps[1], (AppInfo{"Second", 2002, ""}));
  EXPECT_EQ(apps[2], (AppInfo{"", 3003, ""}));
  EXPECT_TRUE(test_support::LogContains("without a valid id"));
  std::string many;
  // All twenty entries are valid, so it is the bound on the number of apps that shortens the list.
  for (int i = 1; i <= 20; ++i) many += std::to_string(i) + "|app;";
  EXPECT_EQ(FeedReader::ParseApps(many).size(), FeedReader::MaximumApps);
}

TEST_F(RssReaderTest, TheFeedSettingsAreWrittenAndReadBackWithTheSettingsFile) {
  auto settings = UD::shared();
  settings->newsFeedEndpoint = "https://store.example.test";
  // The ampersand and the quotation marks would break the XML attribute if they were written
  // unescaped.
  settings->newsFeedApps = "1001|First & \"best\"|Pic;2002|Second";
  std::string xml = settings->ToXML();
  EXPECT_NE(xml.find("newsFeedEndpoint=\"https://store.example.test\""), std::string::npos);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(xml.c_str()));
  // Reading into a separate UserData proves that the values come from the XML and not from the
  // shared settings.
  UserData read;
  ASSERT_TRUE(read.Parse(document.document_element()));
  EXPECT_EQ(read.newsFeedEndpoint, settings->newsFeedEndpoint);
  EXPECT_EQ(read.newsFeedApps, settings->newsFeedApps);
  // Empty settings are left out of the file altogether. The search text is the common start of
  // both attribute names, so one check covers the two.
  settings->newsFeedEndpoint.clear();
  settings->newsFeedApps.clear();
  EXPECT_EQ(settings->ToXML().find("newsFeed"), std::string::npos);
}

struct LongDateCase {
  Language language;
  const char* expected;
};

TEST_F(RssReaderTest, TheLongDateFollowsTheLanguage) {
  // The moment is 23:59 in universal time and must stay on 5 March, whatever the local zone. Dutch
  // has no wording of its own here and gets the English form.
  const LongDateCase cases[] = {
      {Language::English, "05 March 2024"},        {Language::French, "mardi 5 mars 2024"},
      {Language::Italian, "martedì 5 marzo 2024"}, {Language::Spanish, "martes, 5 de marzo de 2024"},
      {Language::Polish, "wtorek, 5 marca 2024"},  {Language::German, "Dienstag, 5. März 2024"},
      {Language::Japanese, "2024年3月5日"},        {Language::Dutch, "05 March 2024"}};
  for (const auto& c : cases)
    EXPECT_EQ(FeedReader::LongDate(At(2024, 3, 5, 23, 59), c.language), c.expected) << EnumName(c.language);
}

TEST_F(RssReaderTest, StoredPreferencesKeepTheirValuesAcrossReadsAndADamagedFileReadsEmpty) {
  // A key never stored gives nullopt, which a caller can tell apart from a stored empty text.
  EXPECT_EQ(StoredPreferences::GetString("FeedReader.LastItemDate"), std::nullopt);
  ASSERT_TRUE(StoredPreferences::SetString("FeedReader.LastItemDate", "Tue, 05 Mar 2024 16:00:00 +0000"));
  ASSERT_TRUE(StoredPreferences::SetString("Other", "a \"quoted\" <value> & more"));
  // Setting a key again replaces its value and leaves the other key untouched, special characters
  // included.
  ASSERT_TRUE(StoredPreferences::SetString("FeedReader.LastItemDate", "Wed, 06 Mar 2024 16:00:00 +0000"));
  EXPECT_EQ(StoredPreferences::GetString("FeedReader.LastItemDate"), "Wed, 06 Mar 2024 16:00:00 +0000");
  EXPECT_EQ(StoredPreferences::GetString("Other"), "a \"quoted\" <value> & more");
  EXPECT_EQ(StoredPreferences::Path(), GameFolder() + "/" + StoredPreferences::FileName);

  // The file breaks off inside an attribute. Reading then finds no value instead of failing, and
  // the next SetString succeeds and leaves a file that can be read again.
  test_support::WriteText(StoredPreferences::Path(), "<Preferences><Preference key=\"x\" value=");
  EXPECT_EQ(StoredPreferences::GetString("FeedReader.LastItemDate"), std::nullopt);
  ASSERT_TRUE(StoredPreferences::SetString("FeedReader.LastItemDate", "again"));
  EXPECT_EQ(StoredPreferences::GetString("FeedReader.LastItemDate"), "again");
}

}  // namespace
