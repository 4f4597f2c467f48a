// The mark-up of translated texts, file-path escaping and small text formatting.
#include <gtest/gtest.h>

#include "infra/TextParserUtil.h"

namespace {

// Runs texts through the mark-up replacement, the colour and sign helpers and the path escaping,
// and compares whole results. The mark-up test shows what the replacements do, while the table
// test pins the entries behind them by position.
TEST(TextParserUtilTest, ParseTurnsMarkupIntoRichTextTags) {
  struct Case {
    std::string in, out;
  };
  // The section sign (C2 A7) and {n} both give a line break. A colour name that is not known
  // leaves its opening and closing marks in the text.
  const Case cases[] = {
      {"{b}Paris{/b}", "<b>Paris</b>"},
      {"{i}x{/i}", "<i>x</i>"},
      {"one\xC2\xA7two\xC2\xA7three", "one\ntwo\nthree"},
      {"a{n}b{n}", "a\nb\n"},
      {"{red}Austria{/red}", "<color=red>Austria</color>"},
      {"{lightblue}sea{/lightblue}", "<color=lightblue>sea</color>"},
      {"{darkblue}x{/darkblue}", "<color=darkblue>x</color>"},
      {"{pink}not a colour{/pink}", "{pink}not a colour{/pink}"},
      {"", ""},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextParserUtil::Parse(c.in), c.out) << c.in;
}

TEST(TextParserUtilTest, TheMarkupTableHoldsItsEntriesInOrder) {
  const auto& table = TextParserUtil::specialChars();
  // Six general entries come first, then 20 opening and 20 closing colour marks, 46 in all. The
  // size is asserted because the indexing below needs it.
  ASSERT_EQ(table.size(), 6u + 20u + 20u);
  EXPECT_EQ(table[0].first, "\xC2\xA7");
  EXPECT_EQ(table[1].first, "{n}");
  EXPECT_EQ(table[6].first, "{red}");
  EXPECT_EQ(table[25].first, "{lightblue}");
  // Closing marks start at 6 + 20 = 26.
  EXPECT_EQ(table[26].first, "{/red}");
  EXPECT_EQ(table[26].second, "</color>");
}

TEST(TextParserUtilTest, ToColorAndDeltaStrings) {
  EXPECT_EQ(TextParserUtil::ToColor("Win", TextColorType::red), "<color=red>Win</color>");
  EXPECT_EQ(TextParserUtil::ToColor("x", TextColorType::lightblue), "<color=lightblue>x</color>");
  EXPECT_EQ(TextParserUtil::IntToDeltaString(3), "+3");
  EXPECT_EQ(TextParserUtil::IntToDeltaString(1), "+1");
  // Zero carries no sign.
  EXPECT_EQ(TextParserUtil::IntToDeltaString(0), "0");
  EXPECT_EQ(TextParserUtil::IntToDeltaString(-2), "-2");
}

TEST(TextParserUtilTest, EscapeFilePathUsesWindows1252Codes) {
  struct Case {
    std::string in, out;
  };
  // Backslashes become slashes, while blanks and percent signs pass unchanged. Escaped letters use
  // one Windows-1252 byte, so Ž (U+017D) becomes %8E; the characters marked as kept retain their
  // UTF-8 bytes.
  const Case cases[] = {
      {"C:\\Saves\\caf\xC3\xA9.xml", "C:/Saves/caf%E9.xml"},
      {"a b", "a b"},
      {"100%", "100%"},
      {"#<>{}|^~[]`;?@=&$", "%23%3C%3E%7B%7D%7C%5E%7E%5B%5D%60%3B%3F%40%3D%26%24"},
      {"\xC5\xBD\xC5\xBE\xC5\xB8", "%8E%9E%9F"},                                  // Ž ž Ÿ
      {"\xC2\xA1\xC2\xAA\xC2\xAB\xC2\xBF", "%A1%AA\xC2\xAB\xC2\xBF"},             // ¡ ª escaped, « ¿ kept
      {"\xC3\x80\xC3\x96\xC3\x97\xC3\x98\xC3\x99", "%C0%D6\xC3\x97\xC3\x98%D9"},  // × and Ø kept
      {"\xC3\xB6\xC3\xB7\xC3\xB8\xC3\xB9\xC3\xBF", "%F6\xC3\xB7\xC3\xB8%F9%FF"},  // ÷ and ø kept
  };
  for (const auto& c : cases) EXPECT_EQ(TextParserUtil::EscapeFilePath(c.in), c.out) << c.in;
}

}  // namespace
