// Parsing of attribute and resource texts with fallbacks, and the attribute look-up on XML elements.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "infra/Enum.h"
#include "infra/StringExtensions.h"
#include "infra/XmlExtensions.h"

namespace {

// Feeds literal texts to the converters and compares each result with the value read or with the
// fallback that a refused text hands back. Several tests are tables of cases walked by one loop,
// which prints the text on a mismatch. Number reading must not depend on the global locale, so one
// test replaces that locale and a guard object puts it back. The XML test at the end joins both
// halves: the look-up returns empty text for a missing attribute, and the converter turns that
// into the caller's fallback.
enum class Weather { Clear = 0, Rain = 1, Snow = 2 };
// The values are separate bits, so a combination stays distinct from each single name: River |
// Bridge is 1 | 2 = 3, which no enumerator has.
enum class Crossing { None = 0, River = 1, Bridge = 2, Pass = 4 };

}  // namespace

PELLMOOR_ENUM_NAMES(Weather, Clear, Rain, Snow);
PELLMOOR_FLAG_NAMES(Crossing, None, River, Bridge, Pass);
// A scoped enum has no built-in | operator; the expected value River | Bridge in the flag-list
// test needs this one.
PELLMOOR_FLAG_OPERATORS(Crossing)

namespace {

TEST(StringExtensionsTest, ToIntReadsDecimalIntegersAndFallsBackOnAnythingElse) {
  struct Case {
    const char* text;
    int expected;
  };
  // Blanks, tabs and line ends around the number are skipped, but a blank inside it ("4 2")
  // refuses the text. The two ends of the int range are read and one step beyond either gives the
  // fallback instead of wrapping. The lowest int is written as -2147483647 - 1 because 2147483648
  // does not fit an int before the minus is applied.
  const Case cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t-17\n", -17},
      {"+5", 5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", -1},
      {"   ", -1},
      {"4.2", -1},
      {"42abc", -1},
      {"0x10", -1},
      {"2147483648", -1},
      {"-2147483649", -1},
      {"4 2", -1},
      {"--1", -1},
      {"1e3", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtensions::ToInt(c.text, -1), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(StringExtensions::ToInt(std::string("  7 "), -1), 7);
}

TEST(StringExtensionsTest, AnAbsentTextReadsAsZeroOrFalseButAnEmptyOneAsTheFallback) {
  // The pointer is typed so that the call passes a null C string, not a bare nullptr that could
  // also fit other overloads.
  const char* absent = nullptr;
  // Null ignores the fallback for numbers and booleans: 9 is passed and 0 comes back, while the
  // empty text below returns the 9.
  EXPECT_EQ(StringExtensions::ToInt(absent, 9), 0);
  EXPECT_EQ(StringExtensions::ToFloat(absent, 9.5f), 0.0f);
  EXPECT_EQ(StringExtensions::ToDouble(absent, 9.5), 0.0);
  EXPECT_FALSE(StringExtensions::ToBoolean(absent, true));
  EXPECT_EQ(StringExtensions::ToInt("", 9), 9);
  EXPECT_EQ(StringExtensions::ToFloat("", 9.5f), 9.5f);
  EXPECT_EQ(StringExtensions::ToDouble("", 9.5), 9.5);
  EXPECT_TRUE(StringExtensions::ToBoolean("", true));

  const Guid fallback = StringExtensions::ToGuid("00000000-0000-0000-0000-0000000000ff", Guid{});
  // Guid and enum differ from the numbers above: for them a null text does return the fallback.
  EXPECT_EQ(StringExtensions::ToGuid(absent, fallback), fallback);
  EXPECT_EQ(StringExtensions::ToEnum<Weather>(absent, Weather::Snow), Weather::Snow);
}

TEST(StringExtensionsTest, ToFloatAndToDoubleReadDecimalNumbers) {
  struct Case {
    const char* text;
    double expected;
  };
  // The value -9 stands for a refusal and is no accepted result. A comma, trailing letters, the
  // words for not-a-number and infinity, and an overflow such as 1e999 are all refused, so a
  // caller gets a finite number from these texts.
  const Case cases[] = {
      {"1.5", 1.5},   {" -2.25 ", -2.25}, {"3", 3.0},    {"1e3", 1000.0}, {"2.5E-1", 0.25},
      {".5", 0.5},    {"+4", 4.0},        {"", -9.0},    {"1,5", -9.0},   {"abc", -9.0},
      {"1.5x", -9.0}, {"nan", -9.0},      {"inf", -9.0}, {"-inf", -9.0},  {"1e999", -9.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringExtensions::ToDouble(c.text, -9.0), c.expected) << '"' << c.text << '"';
    // Exact comparison works here because 1.5, -2.25, 0.25 and the other accepted values are held
    // exactly in both float and double.
    EXPECT_EQ(StringExtensions::ToFloat(c.text, -9.0f), float(c.expected)) << '"' << c.text << '"';
  }
  // Out of range for single precision only.
  EXPECT_EQ(StringExtensions::ToFloat("1e60", -9.0f), -9.0f);
  // A float ends near 3.4e38 and a double near 1.8e308, so the same text is refused by one reader
  // and read by the other.
  EXPECT_EQ(StringExtensions::ToDouble("1e60", -9.0), 1e60);
}

// A comma as the decimal point and a dot between thousands, as in many European locales.
class CommaDecimalPoint : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 means groups of three digits, so a stream using this facet would
  // print 1000 as 1.000.
  std::string do_grouping() const override { return "\3"; }
};

// Restores the global C++ and C locales at the end of a test.
class LocaleGuard {
 public:
  // setlocale with a null name only asks for the current setting. Its result points to storage
  // that a later setlocale call may overwrite, so the text is copied into a string.
  LocaleGuard() : cpp_(std::locale()), c_(std::setlocale(LC_ALL, nullptr)) {}
  ~LocaleGuard() {
    std::locale::global(cpp_);
    // The C locale is restored last because setting a named global C++ locale also sets the C one.
    std::setlocale(LC_ALL, c_.c_str());
  }

 private:
  std::locale cpp_;
  std::string c_;
};

TEST(StringExtensionsTest, NumbersReadTheSameUnderACommaDecimalLocale) {
  // Must come before the locale is changed: it saves the state at this point, and its destructor
  // also runs when the ASSERT below leaves the test early.
  LocaleGuard guard;
  // The locale takes ownership of the facet and deletes it. The combined locale has no name, so
  // the C library needs its own call below.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  // Where a German locale is installed, the C library's number reading changes too.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // A stream takes the global locale when it is constructed, so the probe has to be built after
  // the change.
  std::ostringstream probe;
  probe << 1.5;
  ASSERT_EQ(probe.str(), "1,5") << "the comma-decimal locale is not in force";

  EXPECT_EQ(StringExtensions::ToFloat("1.5", -1.0f), 1.5f);
  EXPECT_EQ(StringExtensions::ToDouble("-2.25e1", -1.0), -22.5);
  // 0.1 has no exact binary form, so equality demands the same rounding as the compiler's own
  // literal.
  EXPECT_EQ(StringExtensions::ToDouble("0.1", -1.0), 0.1);
  EXPECT_EQ(StringExtensions::ToFloat("1,5", -1.0f), -1.0f);
  // A reader that followed the locale would take this as 1234.5, and the "1.000" below as 1000.
  EXPECT_EQ(StringExtensions::ToDouble("1.234,5", -1.0), -1.0);
  EXPECT_EQ(StringExtensions::ToInt("1000", -1), 1000);
  EXPECT_EQ(StringExtensions::ToInt("1.000", -1), -1);
}

TEST(StringExtensionsTest, ToBooleanReadsTrueOrFalseInAnyCaseOnly) {
  struct Case {
    const char* text;
    bool fallback;
    bool expected;
  };
  // For texts that are read, the fallback is the opposite of the expected value, so returning the
  // fallback would fail. "YES" appears with both fallbacks and follows each, and "0" with true
  // stays true: digits are not booleans.
  const Case cases[] = {
      {"true", false, true},  {"True", false, true},  {"TRUE", false, true},    {"  tRuE \t", false, true},
      {"false", true, false}, {"False", true, false}, {" FALSE ", true, false}, {"YES", false, false},
      {"YES", true, true},    {"1", true, true},      {"0", true, true},        {"truex", false, false},
      {"t", true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringExtensions::ToBoolean(c.text, c.fallback), c.expected) << '"' << c.text << '"' << c.fallback;
}

TEST(StringExtensionsTest, ToGuidReadsThePlainHyphenatedAndEnclosedForms) {
  const Guid none;
  const std::string expected = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const char* accepted[] = {
      "0f8fad5b-d9cb-469f-a165-70867728950e",   "0F8FAD5B-D9CB-469F-A165-70867728950E",
      "0f8fad5bd9cb469fa16570867728950e",       "{0f8fad5b-d9cb-469f-a165-70867728950e}",
      "(0f8fad5b-d9cb-469f-a165-70867728950e)", "{0f8fad5bd9cb469fa16570867728950e}",
  };
  // ToString gives one form, lower case with hyphens, so the six spellings can be compared with a
  // single text.
  for (const char* text : accepted) EXPECT_EQ(StringExtensions::ToGuid(text, none).ToString(), expected) << text;

  // A refused text must return this value; a default Guid would not match it.
  const Guid fallback = StringExtensions::ToGuid("ffffffff-ffff-ffff-ffff-ffffffffffff", none);
  const char* refused[] = {
      "",
      "0f8fad5b-d9cb-469f-a165-70867728950",     // a digit short
      "0f8fad5b-d9cb-469f-a165-70867728950e0",   // a digit more
      "0f8fad5b-d9cb469f-a165-70867728950e-",    // a hyphen out of place
      "0f8fad5g-d9cb-469f-a165-70867728950e",    // not hexadecimal
      "{0f8fad5b-d9cb-469f-a165-70867728950e)",  // unmatched brackets
      "[0f8fad5b-d9cb-469f-a165-70867728950e]",
  };
  for (const char* text : refused) EXPECT_EQ(StringExtensions::ToGuid(text, fallback), fallback) << text;
}

TEST(StringExtensionsTest, ToEnumReadsNamesNumbersAndFlagLists) {
  EXPECT_EQ(StringExtensions::ToEnum<Weather>("Rain", Weather::Clear), Weather::Rain);
  EXPECT_EQ(StringExtensions::ToEnum<Weather>(std::string(" Snow "), Weather::Clear), Weather::Snow);
  // A number is matched by value: 2 is Snow.
  EXPECT_EQ(StringExtensions::ToEnum<Weather>("2", Weather::Clear), Weather::Snow);
  EXPECT_EQ(StringExtensions::ToEnum<Weather>("rain", Weather::Clear), Weather::Clear);
  EXPECT_EQ(StringExtensions::ToEnum<Weather>("", Weather::Rain), Weather::Rain);
  EXPECT_EQ(StringExtensions::ToEnum<Crossing>("River, Bridge", Crossing::None), Crossing::River | Crossing::Bridge);
  // One unknown name refuses the whole list: the result is Pass, not River alone.
  EXPECT_EQ(StringExtensions::ToEnum<Crossing>("River, Ford", Crossing::Pass), Crossing::Pass);
}

TEST(StringExtensionsTest, NullOrEmptyTellsAbsentAndEmptyTextFromText) {
  const char* absent = nullptr;
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(absent));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
  // A blank counts as text here, although ToInt gives the fallback for blanks only.
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
  EXPECT_TRUE(StringExtensions::IsNotNullOrEmpty("x"));
  EXPECT_FALSE(StringExtensions::IsNotNullOrEmpty(absent));
}

TEST(XmlExtensionsTest, AMissingAttributeGivesEmptyTextSoThatTheReadersDefaultApplies) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<Force n=\"12\" name=\"Grande Arm&#233;e\" empty=\"\" /><Bare/>"));
  pugi::xml_node force = document.child("Force");
  EXPECT_EQ(XmlExtensions::GetAttributeByItemName(force, "n"), "12");
  // The character reference is decoded to the UTF-8 bytes C3 A9. The literal is split because a
  // hex escape takes in every hex digit after it, and the final e is one.
  EXPECT_EQ(XmlExtensions::GetAttributeByItemName(force, "name"),
            "Grande Arm\xC3\xA9"
            "e");
  // Attribute names are matched with case: "N" does not find "n".
  EXPECT_EQ(XmlExtensions::GetAttributeByItemName(force, "N"), "");
  EXPECT_EQ(XmlExtensions::GetAttributeByItemName(force, "empty"), "");
  EXPECT_EQ(XmlExtensions::GetAttributeByItemName(document.child("Bare"), "n"), "");

  EXPECT_EQ(StringExtensions::ToInt(XmlExtensions::GetAttributeByItemName(force, "n"), 3), 12);
  // The missing attribute must come back as empty text, not null, since ToInt turns null into 0
  // and the 3 would be lost.
  EXPECT_EQ(StringExtensions::ToInt(XmlExtensions::GetAttributeByItemName(force, "hex"), 3), 3);
  EXPECT_EQ(StringExtensions::ToInt(XmlExtensions::GetAttributeByItemName(force, "empty"), 3), 3);
}

}  // namespace
