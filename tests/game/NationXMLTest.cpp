// The saved <Nations> section: exact text of each <Nation> element, and reading it back, damaged
// documents included.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/GameData.h"
#include "game/NationXML.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

using N = NationType;
using S = SideType;

// Runs the entry track for Spain only.
class EntryScenario : public TestScenario {
 public:
  // The el attribute hangs on this answer: in the write cases SP at level 13 is saved with
  // el="13", while Sw at level 4 is saved without el.
  bool UseEntry(NationType type) const override { return type == N::SP; }
};

class NationXMLTest : public GameStateTest {
 protected:
  // The base set-up runs first, then its scenario is replaced, so a test that resets the game and
  // still needs Spain's entry track must install EntryScenario again.
  void SetUp() override {
    GameStateTest::SetUp();
    GD::shared()->scenario = std::make_shared<EntryScenario>();
  }
  // Reads the document into the game's nations as a loaded game does.
  static void Load(const std::string& text) {
    // The parsed nodes are handles into this local document, so ParseNation has to finish with
    // them before the function returns. A failed ASSERT here leaves Load but not the calling test,
    // whose later checks would still run.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    GD::shared()->ParseNation(document.document_element());
  }
  // Sets the side by plain assignment on the object the registry holds, so no rule of going to war
  // or changing side runs. The returned pointer stays usable for further fields and for checks
  // after a Load.
  static std::shared_ptr<Nation> Nation_(N type, S side) {
    auto nation = GD::GetNation(type);
    nation->side = side;
    return nation;
  }
};

// PR is registered but out of play, so it must leave no trace between FR and EN. The comparison
// covers the whole text, including the line break after each element and the space before the
// closing slash.
TEST_F(NationXMLTest, OnlyTheNationsInPlayAreWrittenInRegistryOrder) {
  Nation_(N::FR, S::ProFrench);
  Nation_(N::PR, S::NotInPlay);
  Nation_(N::EN, S::AntiFrench);
  Nation_(N::AU, S::Neutral);
  EXPECT_EQ(GD::shared()->GetNationsXML(),
            "<Nations>\n"
            "<Nation t=\"FR\" s=\"ProFrench\" />\n"
            "<Nation t=\"EN\" s=\"AntiFrench\" />\n"
            "<Nation t=\"AU\" s=\"Neutral\" />\n"
            "</Nations>\n");
}

TEST_F(NationXMLTest, ANationWithoutAnyoneInPlayWritesAnEmptySection) {
  // Asking for France is enough to register it, with NotInPlay as its starting side. The section
  // tags are still written around nothing.
  GD::GetNation(N::FR);
  EXPECT_EQ(GD::shared()->GetNationsXML(), "<Nations>\n</Nations>\n");
}

// The fields from side to conqueror are assigned to the nation as they stand, and expected is the
// full element including its line break.
struct WriteCase {
  const char* name;
  N type;
  S side;
  S occupiedBy;
  AlignmentType alignment;
  int entryLevel;
  int timedNeutrality;
  int ppReceived;
  int lastConquered;
  N conqueror;
  const char* expected;
};

// The rows pin where each value starts to count. Timed neutrality is written from 0 upwards, so -1
// and -5 vanish but 0 gives tn="0". The last conquest is written from 1, so 0 and -1 vanish.
// Points received are left out only at 0, so -3 is kept. None and Undefined are not written.
TEST_F(NationXMLTest, EachAttributeIsWrittenOnlyWhenItCarriesState) {
  const WriteCase cases[] = {
      {"defaults", N::Sw, S::Neutral, S::None, AlignmentType::None, 13, -1, 0, -1, N::Undefined,
       "<Nation t=\"Sw\" s=\"Neutral\" />\n"},
      {"every attribute", N::SP, S::AntiFrench, S::ProFrench, AlignmentType::Invasion, 4, 24, -3, 17, N::EN,
       "<Nation t=\"SP\" s=\"AntiFrench\" ob=\"ProFrench\" at=\"Invasion\" el=\"4\" tn=\"24\" ppr=\"-3\" lcat=\"17\" "
       "cnt=\"EN\" />\n"},
      {"entry level kept only with an entry track", N::Sw, S::ProFrench, S::None, AlignmentType::Diplomacy, 4, 0, 2, 1,
       N::FR, "<Nation t=\"Sw\" s=\"ProFrench\" at=\"Diplomacy\" tn=\"0\" ppr=\"2\" lcat=\"1\" cnt=\"FR\" />\n"},
      {"spain at its start", N::SP, S::Neutral, S::None, AlignmentType::None, 13, -1, 0, 0, N::Undefined,
       "<Nation t=\"SP\" s=\"Neutral\" el=\"13\" />\n"},
      {"values that mean none", N::Ho, S::Unformed, S::None, AlignmentType::None, 13, -5, 0, 0, N::Undefined,
       "<Nation t=\"Ho\" s=\"Unformed\" />\n"},
  };
  // Sw and SP each occur twice and the game is not reset between rows, so every field is assigned
  // in each round. A field left out here would carry its value over from the earlier row.
  for (const auto& c : cases) {
    auto nation = Nation_(c.type, c.side);
    nation->occupiedBy = c.occupiedBy;
    nation->alignmentType = c.alignment;
    nation->entryLevel = c.entryLevel;
    nation->timedNeutrality = c.timedNeutrality;
    nation->ppReceived = c.ppReceived;
    nation->lastConqueredAbsoluteTurn = c.lastConquered;
    nation->conqueringNationType = c.conqueror;
    EXPECT_EQ(nation->ToXML(), c.expected) << c.name;
  }
}

TEST_F(NationXMLTest, ASavedSectionReadsBackIntoTheSameNations) {
  auto spain = Nation_(N::SP, S::AntiFrench);
  spain->occupiedBy = S::ProFrench;
  spain->alignmentType = AlignmentType::Invasion;
  // Zero is the edge for these two fields: it must be written, because an absent attribute would
  // come back as 13 for the entry level and -1 for the timed neutrality.
  spain->entryLevel = 0;
  spain->timedNeutrality = 0;
  spain->ppReceived = -2;
  spain->lastConqueredAbsoluteTurn = 30;
  spain->conqueringNationType = N::FR;
  Nation_(N::FR, S::ProFrench);
  Nation_(N::Ho, S::Unformed)->conqueringNationType = N::FR;
  std::string saved = GD::shared()->GetNationsXML();

  // Starting from a fresh game makes sure the values checked below come out of the saved text and
  // not from the objects filled above. The entry scenario is set again because the closing
  // comparison expects Spain's el attribute.
  GameData::ResetForTests();
  GD::shared()->scenario = std::make_shared<EntryScenario>();
  Load(saved);
  auto loaded = GD::GetNation(N::SP);
  EXPECT_EQ(loaded->side, S::AntiFrench);
  EXPECT_EQ(loaded->occupiedBy, S::ProFrench);
  EXPECT_EQ(loaded->alignmentType, AlignmentType::Invasion);
  EXPECT_EQ(loaded->entryLevel, 0);
  EXPECT_EQ(loaded->timedNeutrality, 0);
  EXPECT_EQ(loaded->ppReceived, -2);
  EXPECT_EQ(loaded->lastConqueredAbsoluteTurn, 30);
  EXPECT_EQ(loaded->conqueringNationType, N::FR);
  EXPECT_EQ(GD::GetNation(N::Ho)->side, S::Unformed);
  // Saving once more and comparing the text also covers what is not checked field by field, such
  // as the conqueror of Ho.
  EXPECT_EQ(GD::shared()->GetNationsXML(), saved);
}

// Saving is not lossless for these fields. Sw has no entry track, so level 5 is dropped and reads
// back as 13; a last conquest of 0 and a timed neutrality of -4 are not written either and both
// return as -1.
TEST_F(NationXMLTest, ValuesNotWrittenComeBackAsTheDefaults) {
  auto sweden = Nation_(N::Sw, S::ProFrench);
  sweden->entryLevel = 5;
  sweden->lastConqueredAbsoluteTurn = 0;
  sweden->timedNeutrality = -4;
  std::string saved = GD::shared()->GetNationsXML();
  GameData::ResetForTests();
  Load(saved);
  auto loaded = GD::GetNation(N::Sw);
  EXPECT_EQ(loaded->entryLevel, 13);
  EXPECT_EQ(loaded->lastConqueredAbsoluteTurn, -1);
  EXPECT_EQ(loaded->timedNeutrality, -1);
}

// The pointer is taken before the load and read after it, so the nation is changed in place. Side
// and conqueror are reset when their attributes are absent, but the other fields keep old values,
// which is why a load into a used game can differ from one into a fresh game.
TEST_F(NationXMLTest, AMissingSidePutsTheNationOutOfPlayAndAMissingConquerorClearsIt) {
  auto bavaria = Nation_(N::Ba, S::ProFrench);
  bavaria->conqueringNationType = N::AU;
  bavaria->timedNeutrality = 6;
  bavaria->occupiedBy = S::AntiFrench;
  Load("<Nations><Nation t=\"Ba\" /></Nations>");
  EXPECT_EQ(bavaria->side, S::NotInPlay);
  EXPECT_EQ(bavaria->conqueringNationType, N::Undefined);
  // Attributes that are absent leave the rest as it was.
  EXPECT_EQ(bavaria->timedNeutrality, 6);
  EXPECT_EQ(bavaria->occupiedBy, S::AntiFrench);
}

// Everything after selected is the state expected once element has been read into a fresh game.
struct ReadCase {
  const char* element;
  N selected;
  S side;
  S occupiedBy;
  AlignmentType alignment;
  int entryLevel;
  int timedNeutrality;
  int ppReceived;
  int lastConquered;
  N conqueror;
};

// Enumerations are accepted by name or number: ob="5" gives ProFrench and cnt="13" gives FR, while
// s="42" falls back to NotInPlay. Text that is no whole number reads as 0, so "1e3" gives 0 and
// not 1, and so does a number too big for an int. Readable numbers are then held to their range:
// el 99 becomes 13 and -3 becomes 0, while tn -9 and lcat -20 become -1.
TEST_F(NationXMLTest, DamagedValuesFallBackAndNumbersStayInTheirRange) {
  const ReadCase cases[] = {
      {"<Nation t=\"Pt\" s=\"Nobody\" ob=\"Nobody\" at=\"Bribe\" cnt=\"Nobody\" />", N::Pt, S::NotInPlay, S::None,
       AlignmentType::None, 13, -1, 0, -1, N::Undefined},
      {"<Nation t=\"Wu\" s=\"42\" ob=\"5\" at=\"1\" cnt=\"13\" />", N::Wu, S::NotInPlay, S::ProFrench,
       AlignmentType::Invasion, 13, -1, 0, -1, N::FR},
      {"<Nation t=\"Sz\" s=\"Neutral\" el=\"twelve\" tn=\"x\" ppr=\"1e3\" lcat=\"--\" />", N::Sz, S::Neutral, S::None,
       AlignmentType::None, 0, 0, 0, 0, N::Undefined},
      {"<Nation t=\"Sa\" s=\"ProFrench\" el=\"99\" tn=\"-9\" ppr=\"99999999999\" lcat=\"-20\" />", N::Sa, S::ProFrench,
       S::None, AlignmentType::None, 13, -1, 0, -1, N::Undefined},
      {"<Nation t=\"De\" s=\"ProFrench\" el=\"-3\" tn=\"2147483647\" ppr=\"-7\" lcat=\"12\" />", N::De, S::ProFrench,
       S::None, AlignmentType::None, 0, 2147483647, -7, 12, N::Undefined},
  };
  for (const auto& c : cases) {
    // The rows rely on defaults for absent attributes, and those hold only in a fresh game because
    // reading leaves such fields alone.
    GameData::ResetForTests();
    Load(std::string("<Nations>") + c.element + "</Nations>");
    auto nation = GD::GetNation(c.selected);
    SCOPED_TRACE(c.element);
    EXPECT_EQ(nation->side, c.side);
    EXPECT_EQ(nation->occupiedBy, c.occupiedBy);
    EXPECT_EQ(nation->alignmentType, c.alignment);
    EXPECT_EQ(nation->entryLevel, c.entryLevel);
    EXPECT_EQ(nation->timedNeutrality, c.timedNeutrality);
    EXPECT_EQ(nation->ppReceived, c.ppReceived);
    EXPECT_EQ(nation->lastConqueredAbsoluteTurn, c.lastConquered);
    EXPECT_EQ(nation->conqueringNationType, c.conqueror);
  }
}

TEST_F(NationXMLTest, AnElementNamingNoNationOfTheGameIsRefused) {
  // Minor and Bd by name and by number, a number outside the table and an unknown name.
  const char* types[] = {"Minor", "1", "Bd", "4", "99", "Xx", ""};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    GameData::ResetForTests();
    Nation_(N::FR, S::ProFrench);
    // This snapshot holds France alone; comparing with it afterwards shows that the refused
    // element altered no nation in play.
    std::string before = GD::shared()->GetNationsXML();
    Load(std::string("<Nations><Nation t=\"") + type + "\" s=\"AntiFrench\" /></Nations>");
    EXPECT_TRUE(LogContains("Nation element: t \"" + std::string(type) + "\" is not a nation of the game"));
    // The count comes before the next question, since GetNation can itself register a nation.
    // Looking at Undefined then shows that the refused element was not applied to that nation as a
    // fallback.
    EXPECT_EQ(GD::AllNations().size(), 1u);
    EXPECT_EQ(GD::GetNation(N::Undefined)->side, S::NotInPlay);
    EXPECT_EQ(GD::shared()->GetNationsXML(), before);
  }
}

// Undefined is a valid target when it is named outright, which sets it apart from a type that
// cannot be resolved and is refused.
TEST_F(NationXMLTest, TheUndefinedNationIsReadByNameAndNumber) {
  for (const char* type : {"Undefined", "0"}) {
    GameData::ResetForTests();
    Load(std::string("<Nations><Nation t=\"") + type + "\" s=\"Neutral\" /></Nations>");
    EXPECT_EQ(GD::GetNation(N::Undefined)->side, S::Neutral) << type;
  }
}

TEST_F(NationXMLTest, OnlyNationElementsInsideANationsElementAreRead) {
  Load(
      "<Nations>\n  text <Other t=\"FR\" s=\"ProFrench\" /><!-- note --><Nation t=\"RU\" s=\"AntiFrench\" />\n"
      "</Nations>");
  EXPECT_EQ(GD::GetNation(N::RU)->side, S::AntiFrench);
  EXPECT_EQ(GD::GetNation(N::FR)->side, S::NotInPlay);

  // The root must be Nations: a bare Nation element or one under another parent is passed over,
  // and TU stays out of play.
  Load("<Nation t=\"TU\" s=\"ProFrench\" />");
  Load("<Forces><Nation t=\"TU\" s=\"ProFrench\" /></Forces>");
  EXPECT_EQ(GD::GetNation(N::TU)->side, S::NotInPlay);

  pugi::xml_document document;
  document.load_string("<Nations><Nation t=\"PR\" s=\"Neutral\" /><Other /></Nations>");
  NationXMLParser parser;
  // Parse answers true although one child is not a Nation, so its result does not vouch for each
  // child. ParseNation judges a single element, and accepts one that has already been read.
  EXPECT_TRUE(parser.Parse(document.document_element()));
  EXPECT_TRUE(parser.ParseNation(document.document_element().first_child()));
  EXPECT_FALSE(parser.ParseNation(document.document_element().last_child()));
  EXPECT_EQ(GD::GetNation(N::PR)->side, S::Neutral);
}

// Loading does not clear the registry first: a nation the section does not mention keeps its side
// and its place.
TEST_F(NationXMLTest, AnEmptyNationsElementChangesNothing) {
  auto france = Nation_(N::FR, S::ProFrench);
  Load("<Nations></Nations>");
  EXPECT_EQ(france->side, S::ProFrench);
  EXPECT_EQ(GD::AllNations().size(), 1u);
}

}  // namespace
