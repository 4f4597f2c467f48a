// Clock texts, quote escaping, parity, significant digits and Unix time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "infra/ConvertUtil.h"

namespace {

// Runs the small conversion helpers for clock texts, quotes, parity, digits and Unix time, mostly
// through tables of input and expected result. The helpers are static calls whose results follow
// from their arguments, apart from the time stamp, which reads the system clock and is therefore
// compared with a tolerance.
TEST(ConvertUtilTest, TimeIsWrittenAsMinutesAndSeconds) {
  struct Case {
    float time;
    const char* expected;
  };
  // Fractions are cut, not rounded, so 59.5 stays at 00:59. There is no hour field: 3725 = 62 * 60
  // + 5 gives 62:05.
  const Case cases[] = {
      {0, "00:00"}, {75.4f, "01:15"}, {600, "10:00"}, {3725, "62:05"}, {9.99f, "00:09"}, {59.5f, "00:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertUtil::TimeToString(c.time), c.expected) << c.time;
}

TEST(ConvertUtilTest, TimeThatIsNotANumberShowsAsZero) {
  // Converting NaN to an integer is undefined in C++, so it has to be caught before any such step.
  EXPECT_EQ(ConvertUtil::TimeToString(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

TEST(ConvertUtilTest, QuoteEscapingOfCloudPayloads) {
  EXPECT_EQ(ConvertUtil::RemoveEscapedStrings("say \"hi\""), "say hi");
  EXPECT_EQ(ConvertUtil::DoubleEscapedStrings("a=\"1\""), "a=\\\"1\\\"");
  // Without the C++ escaping the input is a, three backslashes, a quote and b; the backslashes
  // vanish and the quote stays.
  EXPECT_EQ(ConvertUtil::UnDoubleEscapeStrings("a\\\\\\\"b"), "a\"b");
  // Four backslashes in a row shrink to one, while the pair before x is left alone.
  EXPECT_EQ(ConvertUtil::UnDoubleEscapeStrings("\\\\x\\\\\\\\"), "\\\\x\\");
}

TEST(ConvertUtilTest, QuotedXmlComesBackAsPlainXml) {
  // Quotes directly before a tag opens or after it closes are dropped, those round the attribute
  // value stay, and the vertical tab becomes a line break.
  const std::string quoted = "\"<GameHeader a=\"1\">\n\"<Player/>\v</GameHeader>\"";
  EXPECT_EQ(ConvertUtil::RemoveEscapedStringsXML(quoted), "<GameHeader a=\"1\">\n<Player/>\n</GameHeader>");
  EXPECT_EQ(ConvertUtil::RemoveEscapedStringsXML("x=\"2\""), "x=\"2\"");
}

TEST(ConvertUtilTest, SmallTextForms) {
  EXPECT_EQ(ConvertUtil::AddXMLTags("<GameData/>"), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><GameData/>");
  EXPECT_EQ(ConvertUtil::BOOLToString(true), "YES");
  EXPECT_EQ(ConvertUtil::BOOLToString(false), "NO");
  EXPECT_DOUBLE_EQ(ConvertUtil::DegreesToRadians(180), 3.141592653589793);
  EXPECT_DOUBLE_EQ(ConvertUtil::DegreesToRadians(-90), -1.5707963267948966);
}

TEST(ConvertUtilTest, ParityFollowsTheLowestBit) {
  struct Case {
    int x;
    bool even;
  };
  // In C++ -3 % 2 is -1, so an odd test that compares the remainder with 1 would miss negative
  // numbers.
  const Case cases[] = {{0, true}, {1, false}, {2, true}, {-3, false}, {-4, true}, {-2147483647 - 1, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertUtil::IsEven(c.x), c.even) << c.x;
    EXPECT_EQ(ConvertUtil::IsOdd(c.x), !c.even) << c.x;
  }
}

TEST(ConvertUtilTest, SignificantDigitsTurnTheRestToZeros) {
  struct Case {
    int value, significatifs, expected;
  };
  // Digits are cut, not rounded: 99 with 1 gives 90. A minus sign uses up one place, so -1234 with
  // 2 keeps "-1" and gives -1000, and with 1 nothing is left but 0. A count of zero, below zero or
  // beyond the length leaves the value unchanged.
  const Case cases[] = {
      {12345, 2, 12000}, {3212, 2, 3200}, {601, 1, 600}, {5, 1, 5},      {5135, 2, 5100},
      {-1234, 2, -1000}, {-1234, 1, 0},   {123, 0, 123}, {123, -2, 123}, {123, 3, 123},
      {123, 9, 123},     {2516, 2, 2500}, {101, 1, 100}, {99, 1, 90},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConvertUtil::ArrSignificatifSignificatifs(c.value, c.significatifs), c.expected)
        << c.value << " with " << c.significatifs;
}

TEST(ConvertUtilTest, UnixTimeIsWholeSecondsSince1970) {
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  std::int64_t stamp = ConvertUtil::UTSTimeStamp();
  // The clock is read twice and may pass a second boundary in between.
  EXPECT_LE(std::abs(stamp - now.count()), 2);
  EXPECT_GT(stamp, 1700000000);  // after November 2023
  EXPECT_EQ(ConvertUtil::DaysToUTS(30), 2592000);
  // 30000 * 86400 = 2592000000 exceeds the largest 32-bit int, 2147483647, so the product must be
  // formed in 64 bits.
  EXPECT_EQ(ConvertUtil::DaysToUTS(30000), 2592000000LL);  // beyond 32 bits
}

}  // namespace
