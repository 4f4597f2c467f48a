// The one way every reader of the game's XML files reads attributes and lists.
#include <gtest/gtest.h>

#include "persistence/XMLParser.h"
#include "state/SideType.h"

namespace {

// The node handed back is a handle into the document, so the caller's document has to outlive it.
// A text that does not parse is recorded as a failure but does not stop the test.
pugi::xml_node Element(pugi::xml_document& document, const char* text) {
  EXPECT_TRUE(document.load_string(text));
  return document.document_element();
}

TEST(XMLParserTest, FlagsAreTrueOnlyForTextThatIsThere) {
  pugi::xml_document document;
  auto element = Element(document, R"(<E yes="YES" empty="" other="no" />)");
  EXPECT_TRUE(xml_attribute::Flag(element, "yes"));
  EXPECT_TRUE(xml_attribute::Flag(element, "other"));
  EXPECT_FALSE(xml_attribute::Flag(element, "empty"));
  EXPECT_FALSE(xml_attribute::Flag(element, "absent"));
  EXPECT_FALSE(xml_attribute::Flag(element, "YES"));  // names are exact
}

TEST(XMLParserTest, WholeNumbersTakeSignAndBlanksAndFallBackOnAnythingElse) {
  // 99 is the fallback handed to the reader. 2147483647 is the largest int and is read; one more
  // no longer fits and gives 99. The smallest int is written as a subtraction because 2147483648
  // is not an int literal that could be negated.
  const std::pair<const char*, int> cases[] = {
      {" 7 ", 7},
      {"-3", -3},
      {"+4", 4},
      {"12x", 99},
      {"", 99},
      {"x", 99},
      {"2147483647", 2147483647},
      {"2147483648", 99},
      {"1.5", 99},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, expected] : cases) {
    pugi::xml_document document;
    auto element = document.append_child("E");
    // Set directly instead of parsed from markup, so the reader gets the blanks and signs exactly
    // as the table has them.
    element.append_attribute("n") = text;
    EXPECT_EQ(xml_attribute::WholeNumber(element, "n", 99), expected) << '"' << text << '"';
  }
}

TEST(XMLParserTest, EnumerationsReadByNameOrByDecimalValue) {
  const std::pair<const char*, SideType> cases[] = {
      {"AntiFrench", SideType::AntiFrench},
      {"6", SideType::AntiFrench},
      {"antifrench", SideType::Neutral},
      {"", SideType::Neutral},
      {"77", SideType::Neutral},
  };
  for (const auto& [text, expected] : cases) {
    pugi::xml_document document;
    auto element = document.append_child("E");
    element.append_attribute("s") = text;
    EXPECT_EQ(xml_attribute::Enumeration(element, "s", SideType::Neutral), expected) << '"' << text << '"';
  }
}

TEST(XMLParserTest, ListEntriesWithoutTheirKeySeparatorAreSkipped) {
  std::vector<std::pair<std::string, std::string>> read;
  // Entries end at "--" and split at ";". "B" has no ";" and yields no pair, and the blank after
  // the last "--" adds none either.
  for (const auto& entry : xml_attribute::ListEntries("A ; 1 -- B -- C ; 3 -- "))
    if (auto pair = xml_attribute::KeyAndValue(entry)) read.push_back(*pair);
  EXPECT_EQ(read, (std::vector<std::pair<std::string, std::string>>{{"A", "1"}, {"C", "3"}}));
  // Two commas in a row keep an empty item, so positions in the list do not shift.
  EXPECT_EQ(xml_attribute::Items("a,b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(XMLParserTest, TheBaseReaderAcceptsEveryElement) {
  pugi::xml_document document;
  XMLParser parser;
  EXPECT_TRUE(parser.Parse(Element(document, "<Anything />")));
}

}  // namespace
