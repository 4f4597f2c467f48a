// The saved force pools, prisoners and dynamic reinforcements: read into the game, written with
// the unit-group writers and read back, and damaged or hostile elements.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "game/GameData.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "units/UnitPoolXMLParser.h"

using namespace test_support;

namespace {

using N = NationType;

// These tests hand single elements to the readers of GameData, or straight to the parser classes,
// and check what arrives. A reader returns whether the element was its own, not whether its
// content was good; bad content shows in the log and in what is left out. Pools and prisoners are
// replaced by each read, while dynamic reinforcements are added to their month. The unit text
// mostly comes from the groups' own ToXML, so writer and reader are tested against each other, and
// the last tests check the bounds on units and elements.
class SavedPoolsXMLTest : public GameStateTest {
 protected:
  void SetUp() override {
    // The base set-up runs first and the scenario is put on the shared game after it. This
    // scenario does not allow units to be captured, which the test of the captured leader relies
    // on.
    GameStateTest::SetUp();
    GD::shared()->scenario = std::make_shared<TestScenario>();
  }
  // The document's root element; the document stays alive with the fixture.
  pugi::xml_node Element(const std::string& text) {
    // A pugi node is only a handle into its document. Each call loads document_ anew and
    // invalidates the nodes handed out before, so a node must be used up before the next call. A
    // text that does not parse is recorded as a failure, but the test goes on.
    EXPECT_TRUE(document_.load_string(text.c_str())) << text;
    return document_.document_element();
  }
  static std::shared_ptr<GameData> Game() { return GameData::Instance(); }

  // A mixed land group: French infantry, an Austrian cavalry stack owned by France, a named
  // leader and two destroyed Prussian infantry.
  static std::shared_ptr<LandUnitGroup> LandUnits() {
    // The group comes to 3 + 2 + 1 + 2 = 8 units, and each part carries something a plain type and
    // count would lose: an owner other than the unit's nation, a leader's name, and the destroyed
    // mark.
    auto units = LandUnit::BuildLandUnits(N::FR, LandUnitType::I, 3);
    auto cavalry = LandUnit::BuildLandUnits(N::AU, LandUnitType::C, 2);
    for (const auto& unit : *cavalry) unit->owningNationType = N::FR;
    units->Add(cavalry);
    units->Add(std::make_shared<Leader>(LeaderName::Augereau));
    auto destroyed = LandUnit::BuildLandUnits(N::PR, LandUnitType::I, 2);
    // The mark is set before these two join the group; set afterwards on the whole group, it would
    // cover the other six units as well.
    destroyed->MarkAllUnitsAsDestroyed(true);
    units->Add(destroyed);
    return units;
  }

  // Two damaged English squadrons and a French transport being built.
  static std::shared_ptr<NavalUnitGroup> NavalUnits() {
    auto ships = NavalUnit::BuildNavalUnits(N::EN, NavalUnitType::S, 2);
    // The damage is set on the two squadrons before the transport is added, so the group holds
    // ships in different states and the writer cannot put them all under one.
    for (const auto& ship : *ships) ship->damageStatus = NavalUnitDamageStatus::Damaged;
    auto transport = NavalUnit::BuildNavalUnits(N::FR, NavalUnitType::T, 1);
    transport->First()->buildStatus = NavalUnitBuildStatus::LaidDown;
    ships->Add(transport);
    return ships;
  }

 private:
  pugi::xml_document document_;
};

TEST_F(SavedPoolsXMLTest, PoolsAndPrisonersWrittenAndReadBackAreEqual) {
  auto land = LandUnits();
  auto naval = NavalUnits();

  // The group's ToXML gives only the unit elements, so the enclosing pool element is added here by
  // hand.
  ASSERT_TRUE(Game()->ParseLandForcePool(Element("<LandForcePool>" + land->ToXML() + "</LandForcePool>")));
  EXPECT_TRUE(*Game()->landForcePool == *land) << Game()->landForcePool->ToXML();
  EXPECT_EQ(Game()->landForcePool->ToXML(), land->ToXML());

  ASSERT_TRUE(Game()->ParseCaptured(Element("<Captured>" + land->ToXML() + "</Captured>")));
  EXPECT_TRUE(*Game()->capturedLandUnits == *land);
  // Unlike the pools' ToXML, this writer adds the enclosing element and a line break itself.
  EXPECT_EQ(Game()->GetCapturedLandUnitsXML(), "<Captured>" + land->ToXML() + "</Captured>\n");

  ASSERT_TRUE(Game()->ParseNavalForcePool(Element("<NavalForcePool>" + naval->ToXML() + "</NavalForcePool>")));
  EXPECT_TRUE(*Game()->navalForcePool == *naval) << Game()->navalForcePool->ToXML();
  EXPECT_EQ(Game()->navalForcePool->ToXML(), naval->ToXML());
  // Counts the ships by state directly, so the check does not depend on what the groups'
  // comparison covers: of the three ships only the transport was laid down.
  EXPECT_EQ(Game()
                ->navalForcePool
                ->GetAll([](const NavalUnitPtr& ship) { return ship->buildStatus == NavalUnitBuildStatus::LaidDown; })
                ->Count(),
            1);
}

// A scenario without rules for captured units still sees leaders taken in battle; the save keeps
// them, so that a generic leader taken is not handed out again in a game read back. Without
// prisoners such a save writes no element, as before.
TEST_F(SavedPoolsXMLTest, ALeaderTakenWhereUnitsAreNotCapturedIsSaved) {
  // States the condition the test stands on. If the scenario allowed captures, the leader would be
  // saved under the ordinary rules and the test would show nothing.
  ASSERT_FALSE(GD::scenario()->MayUnitsBeCaptured());
  EXPECT_EQ(Game()->ToXML(false).find("<Captured>"), std::string::npos);

  GD::CaptureLandUnit(std::make_shared<Leader>(LeaderName::Lambda_FR_A));
  const std::string document = Game()->ToXML(false);
  const std::size_t from = document.find("<Captured>");
  ASSERT_NE(from, std::string::npos);
  const std::size_t to = document.find("</Captured>", from);
  ASSERT_NE(to, std::string::npos);
  // Cuts out the element with its end tag. The length is the distance from the start tag to the
  // end tag plus the end tag itself, so the piece parses as a document of its own.
  const std::string element = document.substr(from, to + std::string("</Captured>").size() - from);

  // An empty group takes the place of the one holding the leader, so the leader found afterwards
  // must have come from the text.
  Game()->capturedLandUnits = std::make_shared<LandUnitGroup>();
  ASSERT_TRUE(Game()->ParseCaptured(Element(element)));
  ASSERT_EQ(Game()->capturedLandUnits->Count(), 1);
  auto leader = AsLeader(Game()->capturedLandUnits->First());
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->leaderName, LeaderName::Lambda_FR_A);
}

TEST_F(SavedPoolsXMLTest, APoolReadReplacesTheOneBefore) {
  // Four Russian units are put in first. Had the reader added to the pool, the count would be 6
  // and the first unit Russian, not 2 and French.
  Game()->landForcePool->Add(LandUnit::BuildLandUnits(N::RU, LandUnitType::I, 4));
  ASSERT_TRUE(Game()->ParseLandForcePool(Element("<LandForcePool><LU t=\"C\" n=\"FR\" q=\"2\" /></LandForcePool>")));
  ASSERT_EQ(Game()->landForcePool->Count(), 2);
  EXPECT_EQ(Game()->landForcePool->First()->nationType(), N::FR);
  EXPECT_EQ(Game()->landForcePool->First()->type(), LandUnitType::C);
}

TEST_F(SavedPoolsXMLTest, EachReaderTakesOnlyItsOwnElement) {
  struct Case {
    const char* text;
    bool captured, landPool, navalPool, dynamicLand, dynamicNaval;
  };
  // Each of the first five rows belongs to exactly one reader. The last two belong to none:
  // element names are matched with their case, and units inside an unknown element do not make it
  // a pool.
  const Case cases[] = {
      {"<Captured />", true, false, false, false, false},
      {"<LandForcePool />", false, true, false, false, false},
      {"<NavalForcePool />", false, false, true, false, false},
      {"<DynamicLandReinforcement y=\"1799\" m=\"3\" />", false, false, false, true, false},
      {"<DynamicNavalReinforcement y=\"1805\" m=\"10\" />", false, false, false, false, true},
      {"<landforcepool />", false, false, false, false, false},
      {"<Other><LU t=\"I\" n=\"FR\" /></Other>", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto node = Element(c.text);
    // The same node goes to all five readers in turn, so a reader that took a neighbour's element
    // would show up in that row.
    EXPECT_EQ(Game()->ParseCaptured(node), c.captured);
    EXPECT_EQ(Game()->ParseLandForcePool(node), c.landPool);
    EXPECT_EQ(Game()->ParseNavalForcePool(node), c.navalPool);
    EXPECT_EQ(Game()->ParseDynamicLandReinforcement(node), c.dynamicLand);
    EXPECT_EQ(Game()->ParseDynamicNavalReinforcement(node), c.dynamicNaval);
  }
  EXPECT_EQ(Game()->landForcePool->Count(), 0);
  EXPECT_TRUE(Game()->dynamicLandReinforcements.empty()) << "a month without units adds no month";
}

TEST_F(SavedPoolsXMLTest, UnitElementsAreReadAsEverywhereElseAndOthersSkipped) {
  // Hanoverian infantry comes back as landwehr; an unknown kind and a stray element are skipped.
  ASSERT_TRUE(Game()->ParseLandForcePool(
      Element("<LandForcePool><LU t=\"I\" n=\"Ha\" q=\"2\" /><LU t=\"Z\" n=\"FR\" />text<NU t=\"S\" n=\"EN\" q=\"1\" />"
              "<LU t=\"I\" n=\"PR\" q=\"2\" /></LandForcePool>")));
  auto pool = Game()->landForcePool;
  // 2 Hanoverian and 2 Prussian units make 4. The unknown kind, the loose text and the naval
  // element add nothing and do not stop the reading, so the Prussians follow at index 2.
  ASSERT_EQ(pool->Count(), 4);
  EXPECT_EQ((*pool)[0]->type(), LandUnitType::L);
  EXPECT_EQ((*pool)[0]->nationType(), N::Ha);
  EXPECT_EQ((*pool)[2]->type(), LandUnitType::I);
  EXPECT_EQ((*pool)[2]->nationType(), N::PR);
  EXPECT_TRUE(LogContains("LU element: t \"Z\" is unknown"));
}

TEST_F(SavedPoolsXMLTest, MonthsOfDynamicReinforcementsAreMerged) {
  Game()->AddDynamicLandReinforcement(YearMonth(1799, 3), LandUnit::BuildLandUnits(N::AU, LandUnitType::I, 1));
  ASSERT_TRUE(Game()->ParseDynamicLandReinforcement(Element(
      "<DynamicLandReinforcement y=\"1799\" m=\"3\"><LU t=\"C\" n=\"FR\" q=\"2\" /></DynamicLandReinforcement>")));
  ASSERT_TRUE(Game()->ParseDynamicLandReinforcement(
      Element("<DynamicLandReinforcement y=\"1799\" m=\"4\"><LU t=\"I\" n=\"FR\" /></DynamicLandReinforcement>")));
  ASSERT_TRUE(Game()->ParseDynamicNavalReinforcement(Element(
      "<DynamicNavalReinforcement y=\"1805\" m=\"10\"><NU t=\"S\" n=\"EN\" q=\"3\" /></DynamicNavalReinforcement>")));

  EXPECT_EQ(Game()->dynamicLandReinforcements.size(), 2u);
  // March had one Austrian unit before the document was read. The two French cavalry are put
  // behind it, giving 3 with the Austrian still first and cavalry at index 2, while April is kept
  // as a month of its own.
  auto march = Game()->DynamicLandReinforcement(YearMonth(1799, 3));
  ASSERT_EQ(march->Count(), 3);
  EXPECT_EQ(march->First()->nationType(), N::AU);
  EXPECT_EQ((*march)[2]->type(), LandUnitType::C);
  EXPECT_EQ(Game()->DynamicLandReinforcement(YearMonth(1799, 4))->Count(), 1);
  EXPECT_EQ(Game()->DynamicNavalReinforcement(YearMonth(1805, 10))->Count(), 3);
}

TEST_F(SavedPoolsXMLTest, AMonthWrittenAndReadBackIsEqual) {
  auto land = LandUnits();
  auto naval = NavalUnits();
  DynamicLandReinforcementXMLParser landReader;
  // The parser is used on its own here: it keeps the month in ym and the units in units, and the
  // game is not touched. Year 1666 with month 6 reads as the constant GAMESEQUENCE_EACHMONTH.
  ASSERT_TRUE(landReader.Parse(
      Element("<DynamicLandReinforcement y=\"1666\" m=\"6\">" + land->ToXML() + "</DynamicLandReinforcement>")));
  EXPECT_EQ(landReader.ym, GameSequence::GAMESEQUENCE_EACHMONTH);
  EXPECT_TRUE(*landReader.units == *land);

  DynamicNavalReinforcementXMLParser navalReader;
  ASSERT_TRUE(navalReader.Parse(
      Element("<DynamicNavalReinforcement y=\"1805\" m=\"10\">" + naval->ToXML() + "</DynamicNavalReinforcement>")));
  EXPECT_EQ(navalReader.ym, YearMonth(1805, 10));
  EXPECT_TRUE(*navalReader.units == *naval);
}

TEST_F(SavedPoolsXMLTest, AMonthThatIsNoMonthBringsNoUnits) {
  struct Case {
    const char* attributes;
    const char* logged;
  };
  // The cases go just past both ends of the range, leave the month out, give it as a word, and
  // give a year that does not fit in 32 bits, which the log reports as not being a number.
  const Case cases[] = {
      {"y=\"1799\" m=\"13\"", "is no month"},
      {"y=\"1799\" m=\"0\"", "is no month"},
      {"y=\"99999999999\" m=\"3\"", "y \"99999999999\" is not a number"},
      {"y=\"1799\"", "is no month"},
      {"y=\"1799\" m=\"March\"", "m \"March\" is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    // The result is still true, because the element has the reader's name. Only its units are
    // dropped, which the empty table after the loop confirms.
    ASSERT_TRUE(Game()->ParseDynamicLandReinforcement(Element(std::string("<DynamicLandReinforcement ") + c.attributes +
                                                              "><LU t=\"I\" n=\"FR\" /></DynamicLandReinforcement>")));
    EXPECT_TRUE(LogContains(c.logged));
  }
  EXPECT_TRUE(Game()->dynamicLandReinforcements.empty());
}

TEST_F(SavedPoolsXMLTest, APoolHoldsAtMostItsBoundWhateverTheQuantities) {
  std::string units;
  // One quantity of 2000000000 still fits in a 32-bit int, but two of them added together do not.
  // The bound therefore has to be applied while reading and not to a total worked out first.
  for (int i = 0; i < 60; ++i) units += "<LU t=\"I\" n=\"FR\" q=\"2000000000\" />";
  ASSERT_TRUE(Game()->ParseLandForcePool(Element("<LandForcePool>" + units + "</LandForcePool>")));
  // The count must be exactly the bound: what fits is kept and only the surplus is ignored, and
  // the element as a whole is still accepted.
  EXPECT_EQ(Game()->landForcePool->Count(), LandForcePoolXMLParser::kMaxUnits);
  EXPECT_TRUE(LogContains("LandForcePool element: units beyond 5000 are ignored"));

  ASSERT_TRUE(Game()->ParseCaptured(Element("<Captured>" + units + "</Captured>")));
  EXPECT_EQ(Game()->capturedLandUnits->Count(), CapturedXMLParser::kMaxUnits);

  std::string ships;
  for (int i = 0; i < 60; ++i) ships += "<NU t=\"S\" n=\"EN\" q=\"2000000000\" />";
  DynamicNavalReinforcementXMLParser month;
  ASSERT_TRUE(
      month.Parse(Element("<DynamicNavalReinforcement y=\"1805\" m=\"10\">" + ships + "</DynamicNavalReinforcement>")));
  EXPECT_EQ(month.units->Count(), DynamicNavalReinforcementXMLParser::kMaxUnits);
}

TEST_F(SavedPoolsXMLTest, DynamicReinforcementElementsBeyondTheirBoundAreIgnored) {
  const int most = GameData::MAXDYNAMICREINFORCEMENTELEMENTS;
  for (int i = 0; i < most + 5; ++i) {
    // Gives every element a month of its own: 0 becomes January 1700, 12 January 1701 and 404
    // September 1733. Elements that shared a month would be merged, and the size of the table
    // would no longer tell how many were accepted.
    int year = 1700 + i / 12;
    int month = 1 + i % 12;
    std::string text = "<DynamicLandReinforcement y=\"" + std::to_string(year) + "\" m=\"" + std::to_string(month) +
                       "\"><LU t=\"I\" n=\"FR\" /></DynamicLandReinforcement>";
    // The five elements beyond the bound are reported as taken like the others, so the caller does
    // not see them as unknown; they just bring no units.
    ASSERT_TRUE(Game()->ParseDynamicLandReinforcement(Element(text)));
  }
  EXPECT_EQ(int(Game()->dynamicLandReinforcements.size()), most);
  EXPECT_TRUE(Game()->ParseDynamicNavalReinforcement(Element(
      "<DynamicNavalReinforcement y=\"1805\" m=\"10\"><NU t=\"S\" n=\"EN\" q=\"1\" /></DynamicNavalReinforcement>")));
  EXPECT_TRUE(Game()->dynamicNavalReinforcements.empty()) << "the bound counts land and naval elements together";
  EXPECT_TRUE(LogContains("elements beyond 400 are ignored"));

  // A game emptied for the next load starts counting again.
  Game()->InitGameData();
  EXPECT_TRUE(Game()->ParseDynamicNavalReinforcement(Element(
      "<DynamicNavalReinforcement y=\"1805\" m=\"10\"><NU t=\"S\" n=\"EN\" q=\"1\" /></DynamicNavalReinforcement>")));
  EXPECT_EQ(Game()->dynamicNavalReinforcements.size(), 1u);
}

}  // namespace
