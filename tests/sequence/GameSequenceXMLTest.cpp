// The <GameSequence> element: its exact text, a round trip, and a damaged element read as outside input.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "sequence/GameSequenceXMLParser.h"
#include "sequence/Segment.h"
#include "support/TurnFixture.h"

namespace {

using test_support::TurnTest;

// Checks the saved form of a sequence in both directions, with the sequence and scenario of the
// TurnTest fixture as the reference. Most tests go through Read, which parses a text into the
// document member and hands its root element and the scenario to the parser. A round trip writes
// the sequence, reads it and writes it again, so a lost attribute shows even where no field is
// compared. The damaged elements are written by hand, and where values are dropped, both the value
// that stands in for them and the log line are checked.
class GameSequenceXMLTest : public TurnTest {
 protected:
  std::shared_ptr<GameSequence> Read(const std::string& text) {
    // The node handed to the parser is a handle into document, so the tree has to stay loaded
    // while Parse works; a second Read in the same test replaces the first tree.
    document.load_string(text.c_str());
    return GameSequenceXMLParser::Parse(document.document_element(), scenario);
  }
  pugi::xml_document document;
};

TEST_F(GameSequenceXMLTest, TheElementIsOneLineWithTwoBlanksBeforeItsEnd) {
  EXPECT_EQ(sequence->ToXML(),
            "<GameSequence month=\"1\" year=\"1805\" segmentNumber=\"0\" "
            "skipActionPhases=\"ProFrench ; 0 -- AntiFrench ; 0 -- \"  />\n");
  GD::shared()->scenario.reset();
  EXPECT_EQ(GameSequence().ToXML(), "<GameSequence month=\"1\" year=\"1789\" segmentNumber=\"0\"  />\n")
      << "no sides, no skip counts";
}

TEST_F(GameSequenceXMLTest, AWrittenSequenceReadsBackTheSame) {
  sequence->month = 7;
  sequence->segmentNumber = 1570;
  sequence->skipActionPhases[SideType::AntiFrench] = 3;
  auto read = Read(sequence->ToXML());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->month, 7);
  EXPECT_EQ(read->year, 1805);
  EXPECT_EQ(read->segmentNumber, 1570);
  EXPECT_EQ(read->skipActionPhases.at(SideType::ProFrench), 0);
  EXPECT_EQ(read->skipActionPhases.at(SideType::AntiFrench), 3);
  EXPECT_EQ(read->segments.size(), 65u) << "the table is built for the game's scenario";
  EXPECT_EQ(read->ToXML(), sequence->ToXML());
  // A refused value would be replaced by a default and logged, so the silent log shows that the
  // writer's own text is accepted whole.
  EXPECT_FALSE(test_support::LogContains("GameSequence element"));
}

// A game saved while the computer's movement phase works in steps goes on at its next step.
TEST_F(GameSequenceXMLTest, TheStepsTheCurrentSegmentHasDoneAreWrittenAndReadBack) {
  sequence->segmentNumber = 1570;
  auto movement = sequence->segments.at(1570);
  movement->StepPerformed(SegmentStepType::General);
  movement->StepPerformed(SegmentStepType::AIMove_SupplyCoverage);
  // This step belongs to a segment other than the current one, so that the text can show it being
  // left out.
  sequence->segments.at(1590)->StepPerformed(SegmentStepType::End);
  const std::string text = sequence->ToXML();
  EXPECT_NE(text.find(" steps=\"General -- AIMove_SupplyCoverage -- \" "), std::string::npos) << text;
  auto read = Read(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->segments.at(1570)->performedSteps, movement->performedSteps);
  EXPECT_TRUE(read->segments.at(1590)->performedSteps.empty()) << "only the current segment's steps are kept";
  EXPECT_EQ(read->ToXML(), text);

  // Of the four entries, "Sleep" names no step and "3" is a number instead of a name, so both are
  // dropped; the second "General" adds nothing, which leaves one step.
  auto damaged = Read(
      "<GameSequence month=\"1\" year=\"1805\" segmentNumber=\"1570\" steps=\"General -- Sleep -- 3 -- General -- \" "
      "/>");
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->segments.at(1570)->performedSteps, std::vector<SegmentStepType>{SegmentStepType::General});
  EXPECT_TRUE(test_support::LogContains("steps step \"Sleep\""));
  EXPECT_TRUE(test_support::LogContains("steps step \"3\"")) << "a step is saved by its name";
}

TEST_F(GameSequenceXMLTest, TheLastMonthPlusOneIsAYearOfAnEndedGame) {
  // The scenario starts in January 1805, and January 1806 is the month after its last. The reader
  // has to accept it, or a finished game would load as a running one.
  auto read = Read("<GameSequence month=\"1\" year=\"1806\" segmentNumber=\"0\" />");
  EXPECT_EQ(read->year, 1806);
  EXPECT_TRUE(read->GameEnds());
}

TEST_F(GameSequenceXMLTest, DamagedValuesAreLoggedAndReadAsTheDefaults) {
  // Entries are split at " -- " and each into side and count at " ; ". One bad entry does not
  // spoil the rest: "AntiFrench ; x" is dropped, yet the later "AntiFrench ; 2" still counts,
  // while ProFrench has only the refused 150 and stays at 0. Segment 1575 has the form of a number
  // but is no key of the table.
  auto read = Read(
      "<GameSequence month=\"13\" year=\"1790\" segmentNumber=\"1575\" skipActionPhases=\"Neutral ; 5 -- ProFrench ; "
      "150 -- Bogus ; 1 -- AntiFrench ; x -- 6 ; 4 -- AntiFrench ; 2 -- nopair -- \" />");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->month, 1);
  EXPECT_EQ(read->year, 1805);
  EXPECT_EQ(read->segmentNumber, 0);
  EXPECT_EQ(read->skipActionPhases.size(), 2u) << "only the sides that play";
  EXPECT_EQ(read->skipActionPhases.at(SideType::ProFrench), 0);
  EXPECT_EQ(read->skipActionPhases.at(SideType::AntiFrench), 2);
  for (const char* dropped :
       {"month \"13\"", "year \"1790\"", "segmentNumber \"1575\"", "side \"Neutral ; 5\"", "count \"ProFrench ; 150\"",
        "side \"Bogus ; 1\"", "count \"AntiFrench ; x\"", "side \"6 ; 4\"", "side \"nopair\""})
    EXPECT_TRUE(test_support::LogContains(dropped)) << dropped;
}

TEST_F(GameSequenceXMLTest, MissingAndUnreadableNumbersKeepTheStartOfTheScenario) {
  // Three ways of having no number: an empty month, a year too large for a 32-bit int, and no
  // segmentNumber at all.
  auto read = Read("<GameSequence month=\"\" year=\"99999999999\" />");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->month, 1);
  EXPECT_EQ(read->year, 1805);
  EXPECT_EQ(read->segmentNumber, 0);
}

// The element's name decides before its attributes do: the month here is a valid one, and the
// result is still null.
TEST_F(GameSequenceXMLTest, AnotherElementIsNotRead) { EXPECT_EQ(Read("<Scenario month=\"3\" />"), nullptr); }

}  // namespace
