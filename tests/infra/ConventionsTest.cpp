// The shared conventions: enum names, locale-free numbers, XML escaping and safe file names.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <pugixml.hpp>

#include "infra/Enum.h"
#include "infra/NumberText.h"
#include "infra/SafeFileName.h"
#include "infra/XmlText.h"

// Covers four text conventions: enum names, numbers, XML escaping and file names. The two enums
// here are registered with the naming macros so that EnumName and ParseEnum run on small known
// values, one plain enum with gaps and one made of flags. Many cases are tables of input and
// expected text, and several results are read back to prove a round trip. The test of real numbers
// swaps the global locale and puts it back before it ends.
enum class TestSide { None = 0, ProFrench = 5, AntiFrench = 6, Both = 7 };
PELLMOOR_ENUM_NAMES(TestSide, None, ProFrench, AntiFrench, Both);

// Each member is a single bit, so a combination is the sum of its members, as in 1 + 4096 = 4097.
enum class TestTerrain : int { Clear = 1, Forest = 2, Swamp = 16, Port = 4096 };
PELLMOOR_FLAG_NAMES(TestTerrain, Clear, Forest, Swamp, Port);
// A scoped enum has no built-in | operator; the combinations below need this line.
PELLMOOR_FLAG_OPERATORS(TestTerrain)

namespace {

TEST(EnumTest, NamesAreTheMemberNames) {
  EXPECT_EQ(EnumName(TestSide::ProFrench), "ProFrench");
  EXPECT_EQ(EnumName(TestSide(42)), "42");
  EXPECT_EQ(EnumName(TestTerrain::Clear | TestTerrain::Port), "4097") << "a combination has no name of its own";
  EXPECT_EQ(EnumName(TestTerrain::Port), "Port");
  // Counts the registered members, not the span of values from 0 to 7.
  EXPECT_EQ(EnumCount<TestSide>(), 4u);
  EXPECT_EQ(EnumValues<TestSide>().back(), TestSide::Both);
}

TEST(EnumTest, ParsingTakesNamesNumbersAndCommaJoinedNames) {
  struct Case {
    std::string text;
    int expected;
  };
  // Blanks round a name are ignored, and a number is taken even when no member has it, as with -1.
  // Wrong case, empty text and unknown names give the fallback None. The joined pair is 5 | 6 = 7.
  const Case cases[] = {
      {"AntiFrench", 6}, {" Both ", 7}, {"5", 5},      {"-1", -1},
      {"antifrench", 0}, {"", 0},       {"Nobody", 0}, {"ProFrench,AntiFrench", 7},  // the union of the numbers
  };
  for (const auto& c : cases) EXPECT_EQ(int(ParseEnum(c.text, TestSide::None)), c.expected) << c.text;
  // The fallback Port is not part of the expected value, so a failed parse cannot pass as a
  // success.
  EXPECT_EQ(ParseEnum("Clear, Swamp", TestTerrain::Port), TestTerrain::Clear | TestTerrain::Swamp);
  EXPECT_EQ(ParseEnum("17", TestTerrain::Port), TestTerrain::Clear | TestTerrain::Swamp);
  // The combination is written as "18", since it has no name, and the number path of ParseEnum
  // reads it back.
  EXPECT_EQ(ParseEnum(EnumName(TestTerrain::Forest | TestTerrain::Swamp), TestTerrain::Port),
            TestTerrain::Forest | TestTerrain::Swamp);
  // One unknown name rejects the whole text; Clear is not kept on its own.
  EXPECT_EQ(ParseEnum("Clear, Mud", TestTerrain::Port), TestTerrain::Port);
  EXPECT_TRUE(HasAllFlags(TestTerrain::Clear | TestTerrain::Swamp, TestTerrain::Swamp));
  EXPECT_FALSE(HasAllFlags(TestTerrain::Clear, TestTerrain::Clear | TestTerrain::Swamp));
}

TEST(NumberTextTest, IntegersAcceptBlanksAndSignAndRefuseTheRest) {
  using number_text::ParseInt;
  EXPECT_EQ(ParseInt(" 42 "), 42);
  EXPECT_EQ(ParseInt("+7"), 7);
  // Written as a subtraction because 2147483648 does not fit an int literal. The same magnitude
  // without the sign is one too large and is refused, not wrapped.
  EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(ParseInt("4.5"), std::nullopt);
  EXPECT_EQ(ParseInt(""), std::nullopt);
  EXPECT_EQ(ParseInt("-"), std::nullopt);
  EXPECT_EQ(number_text::ParseIntOr("x", -9), -9);
}

TEST(NumberTextTest, RealsIgnoreACommaDecimalLocale) {
  // The call returns the locale that was active, which is kept for restoring it below.
  std::locale previous = std::locale::global(std::locale::classic());
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale takes ownership of the facet, so it is not deleted here.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(number_text::ParseFloat("0.75"), 0.75f);
  EXPECT_EQ(number_text::ParseDouble(" -1.5e2 "), -150.0);
  // The whole text must be a number; reading just the leading 0 would hide the wrong decimal sign.
  EXPECT_EQ(number_text::ParseFloat("0,75"), std::nullopt);
  EXPECT_EQ(number_text::ParseFloat("nan"), std::nullopt);
  EXPECT_EQ(number_text::FormatFloat(0.1f), "0.1");
  EXPECT_EQ(number_text::FormatFixed(2.5, 2), "2.50");
  // The global locale is shared by the whole process, so later tests would otherwise run with the
  // comma.
  std::locale::global(previous);
  for (float v : {0.1f, 1.0f / 3.0f, 1e-7f, 123456.789f})
    EXPECT_EQ(number_text::ParseFloat(number_text::FormatFloat(v)), v);
}

TEST(XmlTextTest, EscapesTheFourSpecialCharacters) {
  EXPECT_EQ(XmlEscape("Ney & \"Murat\" <b>"), "Ney &amp; &quot;Murat&quot; &lt;b&gt;");
  EXPECT_EQ(XmlEscape("Paris"), "Paris");
}

TEST(XmlTextTest, LineBreaksAndTabsSurviveAnAttributeAndOtherControlCharactersAreDropped) {
  struct Case {
    std::string in, written, read;
  };
  // XML parsers turn raw line breaks in attributes into blanks, hence the numeric references. The
  // literals break off after \xA9 because the following e would be read as another hex digit.
  // Explicit lengths carry null characters into the input: the 7 takes in the literal's
  // terminator, which is dropped like the other control characters, while 0x7F stays.
  const Case cases[] = {
      {"Grande\nArm\xC3\xA9"
       "e",
       "Grande&#10;Arm\xC3\xA9"
       "e",
       "Grande\nArm\xC3\xA9"
       "e"},
      {"a\tb\r\nc", "a&#9;b&#13;&#10;c", "a\tb\r\nc"},
      {std::string("x\x01y\x1Fz\x7F", 7), "xyz\x7F", "xyz\x7F"},
      {std::string("\0&", 2), "&amp;", "&"},
  };
  for (const auto& c : cases) {
    std::string written = XmlEscape(c.in);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(XmlEscapeWithApostrophe(c.in), c.written);
    pugi::xml_document document;
    // The same text is placed in an attribute and in an element, so both contexts are read back.
    ASSERT_TRUE(document.load_string(("<F nm=\"" + written + "\">" + written + "</F>").c_str())) << written;
    EXPECT_EQ(std::string(document.first_child().attribute("nm").value()), c.read);
    EXPECT_EQ(std::string(document.first_child().text().get()), c.read);
  }
}

TEST(XmlTextTest, TheApostropheStaysUnlessAskedFor) {
  EXPECT_EQ(XmlEscape("d'Erlon"), "d'Erlon");
  EXPECT_EQ(XmlEscapeWithApostrophe("d'Erlon & \"Ney\" <b>"), "d&apos;Erlon &amp; &quot;Ney&quot; &lt;b&gt;");
}

TEST(SafeFileNameTest, OutsideTextBecomesOneNameComponent) {
  struct Case {
    std::string in, out;
  };
  // Path separators and reserved characters become "_", while dots inside a name stay. Trailing
  // dots and blanks are cut, and a name that is empty or only dots becomes "_". UTF-8 bytes pass
  // unchanged.
  const Case cases[] = {
      {"My game", "My game"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"..", "_"},
      {".", "_"},
      {"", "_"},
      {"a\\b:c*d?e", "a_b_c_d_e"},
      {"name. ", "name"},
      {"K\xC3\xB6nigsberg", "K\xC3\xB6nigsberg"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToSafeFileName(c.in), c.out) << c.in;
  std::string longName(300, 'x');
  // A cut at 180 bytes keeps indexes 0 to 179 and would end on the first half of this character,
  // so the result is one byte shorter.
  longName[179] = '\xC3';
  longName[180] = '\xB6';
  std::string safe = ToSafeFileName(longName);
  EXPECT_LE(safe.size(), 180u);
  EXPECT_EQ(safe.size(), 179u);  // the two-byte character at the cut is dropped whole
}

}  // namespace
