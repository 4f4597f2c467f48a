// The saved <GameSequence> read through the reader frame: built for the game's current scenario,
// which the saved game reads first.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "game/GameData.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/GameSequenceXMLParser.h"
#include "state/GD.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

// Feeds short XML texts to the sequence reader and checks the object it leaves behind. Read parses
// the text into the fixture's document, so the nodes stay alive while the reader walks them, and
// returns the reader's verdict. The shared scenario has to be set or cleared before Read, because
// the segments depend on it.
class SavedSequenceXMLTest : public GameStateTest {
 protected:
  bool Read(GameSequenceXMLParser& reader, const std::string& text) {
    EXPECT_TRUE(document_.load_string(text.c_str())) << text;
    return reader.Parse(document_.document_element());
  }

 private:
  pugi::xml_document document_;
};

TEST_F(SavedSequenceXMLTest, TheSequenceIsBuiltForTheCurrentScenario) {
  GD::shared()->scenario = Scenario::BuildScenario(ScenarioTitle::Egypt);
  GameSequenceXMLParser reader;
  // The list holds side and number pairs. AntiFrench gets 2 and ProFrench keeps its 0 as a real
  // entry, while the None pair is dropped along with its 3.
  ASSERT_TRUE(Read(reader,
                   "<GameSequence month=\"7\" year=\"1798\" segmentNumber=\"1570\" "
                   "skipActionPhases=\"AntiFrench ; 2 -- None ; 3 -- ProFrench ; 0 -- \" />"));
  auto sequence = reader.gameSequence;
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->month, 7);
  EXPECT_EQ(sequence->year, 1798);
  EXPECT_EQ(sequence->segmentNumber, 1570);
  EXPECT_FALSE(sequence->segments.empty());
  EXPECT_EQ(sequence->skipActionPhases.at(SideType::AntiFrench), 2);
  EXPECT_EQ(sequence->skipActionPhases.at(SideType::ProFrench), 0);
  EXPECT_FALSE(sequence->skipActionPhases.contains(SideType::None));
}

TEST_F(SavedSequenceXMLTest, ASequenceReadBeforeAnyScenarioHasNoSegments) {
  GD::shared()->scenario.reset();
  GameSequenceXMLParser reader;
  ASSERT_TRUE(Read(reader, "<GameSequence month=\"7\" year=\"1798\" segmentNumber=\"0\" />"));
  ASSERT_NE(reader.gameSequence, nullptr);
  EXPECT_TRUE(reader.gameSequence->segments.empty());
  EXPECT_EQ(reader.gameSequence->month, 7);
  EXPECT_EQ(reader.gameSequence->year, 1798);
  EXPECT_TRUE(LogContains("GameSequence element: read without a scenario"));

  // A foreign root element makes Parse return false, and gameSequence stays null instead of
  // holding a half-filled object.
  GameSequenceXMLParser other;
  EXPECT_FALSE(Read(other, "<Scenario title=\"Egypt\" />"));
  EXPECT_EQ(other.gameSequence, nullptr);
}

}  // namespace
