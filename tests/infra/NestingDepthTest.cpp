// The nesting bound of outside text: JSON and XML up to 64 levels are read, deeper text is refused
// whole with one log line, and measuring never recurses with the input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>

#include "infra/NestingDepth.h"
#include "support/TestSupport.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Levels of arrays and objects in turn around a number: [{"a":[{"a":1}]}] is four.
std::string JsonOf(int levels) {
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += i % 2 ? "{\"a\":" : "[";
    close = (i % 2 ? "}" : "]") + close;
  }
  return open + "1" + close;
}

std::string XmlOf(int levels) {
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += "<e>";
    close += "</e>";
  }
  return open + "text" + close;
}

class NestingDepthTest : public test_support::PellmoorTest {};

TEST_F(NestingDepthTest, JsonToTheBoundIsReadAndDeeperIsRefusedWholeWithOneLogLine) {
  struct Case {
    int levels;
    bool read;
  } cases[] = {{0, true}, {1, true}, {63, true}, {64, true}, {65, false}, {100000, false}};
  for (const auto& c : cases) {
    std::size_t logged = test_support::LoggedMessages().size();
    Json value = nesting::ParseJson(JsonOf(c.levels), "the answer");
    OrderedJson ordered = nesting::ParseJson<OrderedJson>(JsonOf(c.levels), "the answer");
    EXPECT_EQ(!value.is_discarded(), c.read) << c.levels;
    EXPECT_EQ(!ordered.is_discarded(), c.read) << c.levels;
    EXPECT_EQ(test_support::LoggedMessages().size(), logged + (c.read ? 0 : 2)) << c.levels;
    if (c.read) {
      EXPECT_EQ(value.dump(), JsonOf(c.levels)) << c.levels;
    }
  }
  EXPECT_TRUE(test_support::LogContains("the answer: nests deeper than 64 levels; refused as a whole"));
  // Text that is no JSON is discarded too, without that line.
  std::size_t logged = test_support::LoggedMessages().size();
  EXPECT_TRUE(nesting::ParseJson("{\"a\":", "broken").is_discarded());
  EXPECT_TRUE(nesting::ParseJson("", "empty").is_discarded());
  EXPECT_EQ(test_support::LoggedMessages().size(), logged);
}

TEST_F(NestingDepthTest, AValueIsMeasuredWithoutRecursion) {
  EXPECT_FALSE(nesting::IsJsonTooDeep(Json(1)));
  EXPECT_FALSE(nesting::IsJsonTooDeep(Json::parse(JsonOf(64))));
  EXPECT_TRUE(nesting::IsJsonTooDeep(Json::parse(JsonOf(65))));
  // Wide is not deep: many siblings at one level.
  Json wide = Json::array();
  for (int i = 0; i < 10000; ++i) wide.push_back(Json::array({i}));
  EXPECT_FALSE(nesting::IsJsonTooDeep(wide));
  // Parsing keeps its own stack and freeing is flat: a value far past the bound is built and
  // measured without a crash, though copying or writing it would recurse per level.
  EXPECT_TRUE(nesting::IsJsonTooDeep(Json::parse(JsonOf(100000))));
}

TEST_F(NestingDepthTest, XmlElementsAreCountedToTheBoundWithoutRecursion) {
  struct Case {
    int levels;
    bool tooDeep;
  } cases[] = {{1, false}, {64, false}, {65, true}, {100000, true}};
  for (const auto& c : cases) {
    pugi::xml_document document;
    std::string text = XmlOf(c.levels);
    ASSERT_TRUE(document.load_string(text.c_str())) << c.levels;
    EXPECT_EQ(nesting::IsXmlTooDeep(document), c.tooDeep) << c.levels;
  }
  // The depth is counted below the node given, and siblings after a deep branch are still walked.
  pugi::xml_document document;
  std::string text = "<root><a><b/></a>" + XmlOf(64) + "</root>";
  ASSERT_TRUE(document.load_string(text.c_str()));
  EXPECT_TRUE(nesting::IsXmlTooDeep(document));
  EXPECT_FALSE(nesting::IsXmlTooDeep(document.document_element()));
  pugi::xml_document empty;
  EXPECT_FALSE(nesting::IsXmlTooDeep(empty));
}

}  // namespace
