// The <LF> element and the <LandForces> list: golden texts, reading rules, a round trip, and damaged or hostile input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <pugixml.hpp>

#include "forces/ForcesFixture.h"
#include "forces/LandForceReplay.h"
#include "forces/LandForceXML.h"
#include "forces/LandForceXMLParser.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;
using N = NationType;
using Path = std::vector<int>;

// The hexes of the saved texts lie far apart, so these tests use a grid of the size of the map
// of Europe.
class LandForceXMLTest : public ForcesTest {
 protected:
  // The base set-up runs first, so that the larger grid installed here is the one in force
  // afterwards. The grid member of this class hides the inherited name, and expectations that read
  // grid use the installed one.
  void SetUp() override {
    ForcesTest::SetUp();
    grid = map_test::EuropeSizedGrid();
    Install(grid);
  }

  // A French force not in play, numbered 12, that moved from 2415 to 2516.
  std::shared_ptr<LandForce> MovedFrenchForce() {
    // The force is never registered, so the number 12 is set by hand and serves only to appear in
    // the text.
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(Units(LandUnitType::I, 1));
    force->number = 12;
    force->SetHexNumber(2516);
    force->previousHexNumber = 2415;
    force->hexBeforePlayerMove = 2415;
    force->hasMoved = true;
    return force;
  }

  // The first element of the text read as a force; document_ keeps the text alive.
  std::shared_ptr<LandForce> Read(const std::string& text, bool putInPlay = false) {
    // ASSERT_TRUE cannot be used in a function that returns a value, so a text that fails to load
    // is reported and parsing is still tried. Each call replaces the text of the one before.
    EXPECT_TRUE(document_.load_string(text.c_str())) << text;
    return ForceXMLParser::Parse(document_.first_child(), putInPlay);
  }

  // Unlike Read, which leaves the force out of play unless asked, the list parser puts its forces
  // in play and gives them numbers.
  std::vector<std::shared_ptr<LandForce>> ReadList(const std::string& text) {
    EXPECT_TRUE(document_.load_string(text.c_str()));
    return ForcesXMLParser::Parse(document_.first_child());
  }

  // The opening tag of a force's element.
  static std::string Opening(const LandForce& force) {
    // Each element starts on a line of its own, so everything before the first line break is the
    // opening tag with all the attributes.
    std::string text = land_force_xml::ToXML(force);
    return text.substr(0, text.find('\n'));
  }

  static void RemoveEveryForce() {
    // Emptying play frees the numbers, so that forces read afterwards are counted from 1 again.
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
  }

  std::shared_ptr<map_test::TestGrid> grid;

 private:
  pugi::xml_document document_;
};

TEST_F(LandForceXMLTest, AMovedForceIsWrittenAsSaved) {
  auto force = MovedFrenchForce();
  // The null path leaves the rmhp attribute out of the LFR element. The units come before the
  // replays inside the force.
  land_force_replay::AddReplay(*force, std::make_shared<LandForceReplay>(force->landUnits(), 2415, 2516, nullptr));
  EXPECT_EQ(land_force_xml::ToXML(*force),
            "<LF n=\"12\"  s=\"ProFrench\"  h=\"2516\"  ph=\"2415\"  hbm=\"2415\"  hm=\"YES\" >\n"
            "<LU t=\"I\" n=\"FR\" q=\"1\" />\n"
            "<LFR sh=\"2415\"  eh=\"2516\" >\n"
            "<LU t=\"I\" n=\"FR\" q=\"1\" />\n"
            "</LFR>\n"
            "</LF>\n");

  // Without optional state only the number, side and three positions are written.
  LandForce plain(LandUnit::BuildLandUnit(N::AU, LandUnitType::I));
  EXPECT_EQ(Opening(plain), "<LF n=\"-1\"  s=\"AntiFrench\"  h=\"0\"  ph=\"-1\"  hbm=\"-1\" >");
}

TEST_F(LandForceXMLTest, TheListAttributesFollowASingleBlank) {
  auto force = MovedFrenchForce();
  force->SetSupplyPath({2516, 2415, 2314}, N::FR);
  force->SetSupplyPath({3022}, N::AU);
  // The 7 does not reach the text. The order written is the number of hexes in the path less one:
  // three hexes give 2, one hex gives 0 and an empty path gives -1.
  force->SetSupplyOrder(7, N::FR);
  force->SetSupplyOrder(0, N::AU);
  force->useLimitedsupplySource[N::FR] = true;
  force->objectiveHex = 3022;
  land_force_replay::SetReplayMoveHexPath(*force, std::make_shared<Path>(Path{2415, 2516}));
  // The supply order written is the one the traced path gives; the limited sources are visited
  // by the supply-order keys and a separator follows each name but the last key's.
  EXPECT_EQ(Opening(*force),
            "<LF n=\"12\"  s=\"ProFrench\"  h=\"2516\"  ph=\"2415\"  hbm=\"2415\"  hm=\"YES\" "
            "sp=\"FR ; 2516,2415,2314 -- AU ; 3022\" so=\"FR ; 2 -- AU ; 0\" lss=\"FR -- \"  oh=\"3022\" "
            "rmhp=\"2415 ; 2516\" >");

  // An entry set to false stays in the map but is treated as absent. AU is the last supply-order
  // key, so no separator follows its name, unlike "FR -- " above.
  force->useLimitedsupplySource[N::FR] = false;
  force->useLimitedsupplySource[N::AU] = true;
  EXPECT_NE(Opening(*force).find("so=\"FR ; 2 -- AU ; 0\" lss=\"AU\"  oh="), std::string::npos);
  force->useLimitedsupplySource[N::AU] = false;
  EXPECT_EQ(Opening(*force).find("lss="), std::string::npos);
  // A nation traced and not supplied is written with an empty hex list.
  force->SetSupplyPath({}, N::AU);
  EXPECT_NE(Opening(*force).find("sp=\"FR ; 2516,2415,2314 -- AU ; \" so=\"FR ; 2 -- AU ; -1\""), std::string::npos);
}

TEST_F(LandForceXMLTest, EveryStateAttributeInItsPlaceAndBackAgain) {
  // The force is put in play and gets the number 1, so the text can be compared whole once it is
  // read back into an empty game.
  auto force = GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(), 1010);
  force->AddLandUnits(Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1)));
  force->previousHexNumber = 1009;
  force->hexBeforePlayerMove = 1008;
  // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
  // after \xA9 would be one. The quotes, angle brackets and ampersand are there to be escaped in
  // the attribute.
  force->nickName =
      "Arm\xC3\xA9"
      "e \"du\" <Nord> & co";
  force->hasMoved = force->hasMovedBySea = force->hasForcedMarch = true;
  force->outOfsupplyAtTheStartOfTheMovementPhase = force->inCity = force->hasMobilized = true;
  force->demoralizedLevel = 2;
  force->firstIntoBattle = true;
  force->battleNumber = 4;
  force->hasWithdrawn = force->hasAdvancedAfterCombat = force->hasAttemptedToJoinBattle = true;
  force->hasAttemptedAPincerAttack = force->hasAttemptedAPincerAttackWithSucess = true;
  // The entrenchment is on the force's own hex; on any other it would not be written.
  force->Entrench(1010);
  force->siegeValue = 3;
  force->willGetDoubleAttrition = true;
  force->attrition = 2.1;
  std::string text = land_force_xml::ToXML(*force);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "<LF n=\"1\"  s=\"ProFrench\"  h=\"1010\"  ph=\"1009\"  hbm=\"1008\"  "
            "nm=\"Arm\xC3\xA9"
            "e &quot;du&quot; &lt;Nord&gt; &amp; co\"  hm=\"YES\"  sm=\"YES\"  hfm=\"YES\"  "
            "ooss=\"YES\"  ic=\"YES\"  hmb=\"YES\"  dl=\"2\"  fib=\"YES\"  bn=\"4\"  hw=\"YES\"  ha=\"YES\"  "
            "hajb=\"YES\"  hapa=\"YES\"  hapaws=\"YES\"  eh=\"1010\"  sv=\"3\"  wgda=\"YES\"  a=\"2.1\" >");

  // The number 1 must be free again, or the force read back would get another number and the texts
  // would differ.
  RemoveEveryForce();
  auto read = Read(text, true);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->nickName, force->nickName);
  // Comparing the whole text checks every attribute written above at once, along with the units.
  EXPECT_EQ(land_force_xml::ToXML(*read), text);
  // The battle number 4 is kept, but no such battle is registered, so looking it up gives null.
  EXPECT_EQ(read->CommittedBattle(), nullptr);
  EXPECT_TRUE(read->IsEntrenched());
  EXPECT_TRUE(read->cavalryAttrition());
}

// A retreat that stopped short of its end (its losses still to be chosen, or no hex to go to)
// leaves the hex the force prefers; its next retreat goes there, in a game read back as in one
// played on.
TEST_F(LandForceXMLTest, APreferredRetreatHexOutlivesTheSave) {
  auto force = MovedFrenchForce();
  force->preferredRetreatHex = 2314;
  const std::string text = land_force_xml::ToXML(*force);
  // The closing bracket is part of the searched text, so this checks the place after hm as well as
  // the value.
  EXPECT_NE(text.find(" hm=\"YES\"  prh=\"2314\" >"), std::string::npos) << text;
  auto read = Read(text);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->preferredRetreatHex, 2314);

  // No preference, no attribute; a save without one reads as none.
  force->ClearPreferredReteatHex();
  EXPECT_EQ(Opening(*force).find("prh="), std::string::npos);
  read = Read(land_force_xml::ToXML(*force));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->preferredRetreatHex, -1);
}

TEST_F(LandForceXMLTest, AttritionIsWrittenWithOneDecimal) {
  struct Case {
    double attrition;
    std::string written;
  };
  // The whole part and the decimal are checked separately: 3.0 has steps and no cavalry loss, 0.1
  // has a cavalry loss without whole steps, and 4.2 shows that the decimal need not be 1. For zero
  // the attribute is not written at all.
  const Case cases[] = {{2.0, "2.0"}, {2.1, "2.1"}, {3.0, "3.0"}, {4.2, "4.2"}, {0.1, "0.1"}, {0, ""}};
  for (const auto& c : cases) {
    auto force = MovedFrenchForce();
    // Without cavalry in the force cavalryAttrition would be false for any value, and the last
    // expectation of the loop would fail for 2.1.
    force->AddLandUnits(Units(LandUnitType::C, 1));
    force->attrition = c.attrition;
    std::string opening = Opening(*force);
    std::size_t at = opening.find(" a=\"");
    if (c.written.empty()) {
      EXPECT_EQ(at, std::string::npos) << c.attrition;
      continue;
    }
    // The bracket after the value also shows that this is the last attribute of the tag.
    EXPECT_NE(opening.find(" a=\"" + c.written + "\" >"), std::string::npos) << opening;
    auto read = Read(land_force_xml::ToXML(*force));
    EXPECT_DOUBLE_EQ(read->attrition, c.attrition);
    // The expected answer comes from the written text: a last digit other than 0 means that
    // cavalry suffers.
    EXPECT_EQ(read->cavalryAttrition(), c.written.back() != '0') << c.attrition;
  }
}

TEST_F(LandForceXMLTest, AStaleEntrenchmentIsNotSaved) {
  auto force = MovedFrenchForce();
  // The force stands on 2516 but is entrenched on 2415, which it has left. Such a hex is dropped
  // on writing, so it reads back as the grid's mark for none.
  force->Entrench(2415);
  EXPECT_EQ(Opening(*force).find("eh="), std::string::npos);
  auto read = Read(land_force_xml::ToXML(*force));
  EXPECT_FALSE(read->IsEntrenched());
  EXPECT_EQ(read->entrenchmentHex, grid->outOfMapMinimalHex);
}

TEST_F(LandForceXMLTest, ReadingRules) {
  // Absent attributes give the reading defaults.
  auto bare = Read("<LF n=\"4\"><LU t=\"I\" n=\"FR\" q=\"2\" /></LF>");
  // The saved number 4 is not taken over, because a force read outside play has none.
  EXPECT_EQ(bare->number, -1);
  EXPECT_EQ(bare->hexNumber(), 0);
  // Absent positions read as 0, unlike in a newly built force, whose previous hex and hex before
  // the move are -1.
  EXPECT_EQ(bare->previousHexNumber, 0);
  EXPECT_EQ(bare->hexBeforePlayerMove, 0);
  EXPECT_EQ(bare->battleNumber, -1);
  EXPECT_EQ(bare->objectiveHex, -1);
  EXPECT_EQ(bare->preferredRetreatHex, -1);
  EXPECT_EQ(bare->siegeValue, 0);
  EXPECT_EQ(bare->entrenchmentHex, grid->outOfMapMinimalHex);
  // A missing name reads as an empty string, not as an empty optional.
  EXPECT_EQ(bare->nickName, std::optional<std::string>(""));
  EXPECT_FALSE(bare->hasMoved);
  // One LU element with q="2" becomes two units.
  EXPECT_EQ(bare->Count(), 2);
  EXPECT_TRUE(bare->replayMoveHexPath->empty());

  // A flag is set by any value, even NO; only an empty or absent one reads false.
  EXPECT_TRUE(Read("<LF hm=\"NO\" />")->hasMoved);
  EXPECT_FALSE(Read("<LF hm=\"\" />")->hasMoved);
  // The level is held to the same limit of 3 as in play.
  EXPECT_EQ(Read("<LF dl=\"5\" />")->demoralizedLevel, 3);

  // Nations are separated by " -- " and a nation from its value by " ; ". The lss list ends with a
  // separator, as the writer leaves it, and the empty piece after it must not become a second
  // nation.
  auto supply =
      Read("<LF sp=\"FR ;  -- AU ; 3022,3023\" so=\"FR ; -1 -- AU ; 1\" lss=\"AU -- \" rmhp=\"2415 ; 2516\" />");
  // A nation traced without a path is written with an empty list and reads back as one.
  ASSERT_TRUE(supply->supplyPath.contains(N::FR));
  EXPECT_TRUE(supply->supplyPath.at(N::FR).empty());
  EXPECT_EQ(supply->supplyPath.at(N::AU), (Path{3022, 3023}));
  EXPECT_EQ(supply->supplyOrder.at(N::FR), -1);
  EXPECT_EQ(supply->SupplyOrder(N::AU), 1);
  EXPECT_EQ(supply->useLimitedsupplySource.size(), 1u);
  EXPECT_TRUE(supply->useLimitedsupplySource.at(N::AU));
  EXPECT_EQ(*supply->replayMoveHexPath, (Path{2415, 2516}));

  // An element with another name is not a force and gives null.
  EXPECT_EQ(Read("<NF h=\"2516\" />"), nullptr);
}

TEST_F(LandForceXMLTest, AReplayReadBackWithItsDefaults) {
  // The first replay lacks a start hex and a path, and reads as start 0 with an empty list. Its
  // leader is dropped on reading, so the count of 2 is the cavalry alone.
  auto read = Read(
      "<LF h=\"2516\"><LU t=\"I\" n=\"FR\" q=\"1\" />"
      "<LFR eh=\"2516\"><LU t=\"Leader\" n=\"FR\" ln=\"Massena\" /><LU t=\"C\" n=\"FR\" q=\"2\" /></LFR>"
      "<LFR sh=\"2415\" eh=\"2516\" rmhp=\"2415 ; 2516\" /></LF>");
  ASSERT_EQ(read->replays.size(), 2u);
  const auto& first = *read->replays[0];
  EXPECT_EQ(first.startHex, 0);
  EXPECT_EQ(first.endHex, 2516);
  EXPECT_TRUE(first.hexPath->empty());
  EXPECT_EQ(first.units->Count(), 2);
  EXPECT_EQ(first.units->NbLeaders(), 0);
  EXPECT_EQ(*read->replays[1]->hexPath, (Path{2415, 2516}));
  // The force stands on 2516, while the replays start on 0 and 2415, so both are offered.
  EXPECT_EQ(land_force_replay::UsefulReplays(*read).size(), 2u);
}

TEST_F(LandForceXMLTest, TheListRoundTripClosesUpTheNumbers) {
  auto first = GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(), 2516);
  first->AddLandUnits(Join(Units(LandUnitType::I, 3), {std::make_shared<Leader>(LeaderName::Massena)}));
  // This force takes the number 2 and is removed before saving, which leaves 1 and 3 in the text.
  auto gap = GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(), 2517);
  gap->AddLandUnits(Units(LandUnitType::C, 1));
  auto last = GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(), 3022);
  last->AddLandUnits(Units(LandUnitType::I, 2, N::AU));
  for (const auto& force : {first, last}) {
    int from = force->hexNumber();
    force->hexBeforePlayerMove = from;
    // The replay must be started before the hex changes, so that it holds the old position, and
    // updated only after the new hex and path are set. For the last force that gives a start of
    // 3022 and an end of 3122.
    land_force_replay::InitReplay(*force);
    force->previousHexNumber = from;
    force->SetHexNumber(from + 100);
    force->hasMoved = true;
    land_force_replay::SetReplayMoveHexPath(*force, std::make_shared<Path>(Path{from, from + 100}));
    land_force_replay::UpdateReplayAfterMovement(*force);
    force->SetSupplyPath({from + 100}, force->nationType());
    force->SetSupplyOrder(0, force->nationType());
  }
  // The angle brackets in the name check that the text stays well-formed when it is written into
  // an attribute.
  last->nickName =
      "Arm\xC3\xA9"
      "e de <Boh\xC3\xAA"
      "me>";
  GD::RemoveForceFromPlay(gap);
  std::string saved = GameData::Instance()->GetLandForcesXML();
  // Searching backwards from position 0 can match only at the very beginning, so this asks whether
  // the text starts this way.
  ASSERT_EQ(saved.rfind("<LandForces>\n<LF n=\"1\" ", 0), 0u);
  ASSERT_NE(saved.find("<LF n=\"3\" "), std::string::npos);

  // If the old forces stayed in play, their numbers would be taken, and Massena would be refused
  // as the leader of another force.
  RemoveEveryForce();
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(saved.c_str()));
  auto read = ForcesXMLParser::Parse(document.first_child());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->number, 1);
  EXPECT_EQ(read[1]->number, 2);
  EXPECT_EQ(GD::GetForce(2), read[1]);
  EXPECT_EQ(land_force_xml::ToXML(*read[0]), land_force_xml::ToXML(*first));
  // The number is the only permitted difference, so it is changed from 3 to 2 in the expected text
  // and everything else must match. The 5 is the length of the piece replaced, from the n to the
  // closing quote.
  std::string renumbered = land_force_xml::ToXML(*last);
  renumbered.replace(renumbered.find("n=\"3\""), 5, "n=\"2\"");
  EXPECT_EQ(land_force_xml::ToXML(*read[1]), renumbered);
  EXPECT_EQ(read[1]->nickName, last->nickName);
  EXPECT_TRUE(read[0]->HasLeader(LeaderName::Massena));
  EXPECT_EQ(read[1]->replays[0]->startHex, 3022);
  // The three infantry are counted; Massena is in the force but not in its replay.
  EXPECT_EQ(read[0]->replays[0]->units->Count(), 3);
}

TEST_F(LandForceXMLTest, SavedNumbersThreeAndSevenComeBackAsOneAndTwo) {
  // The Other and Force elements are skipped, the second although its content looks like a force.
  // Those two LF elements that remain get the numbers 1 and 2 in the order of the text, whatever
  // was saved.
  auto read = ReadList(
      "<LandForces><LF n=\"3\" h=\"2516\"><LU t=\"I\" n=\"FR\" /></LF><Other />"
      "<Force n=\"5\" h=\"2415\"><LU t=\"I\" n=\"AU\" /></Force>"
      "<LF n=\"7\" h=\"3022\"><LU t=\"I\" n=\"AU\" /></LF></LandForces>");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->number, 1);
  EXPECT_EQ(read[0]->hexNumber(), 2516);
  EXPECT_EQ(read[1]->number, 2);
  EXPECT_EQ(read[1]->hexNumber(), 3022);
  EXPECT_EQ(GD::GetForceNumbers(), (std::vector<int>{1, 2}));
}

TEST_F(LandForceXMLTest, AForceReadForALogEntryStaysOutOfPlay) {
  // The saved 3 is dropped, and no number is used up in play.
  auto read = Read("<LF n=\"3\" h=\"2516\"><LU t=\"I\" n=\"FR\" /></LF>", false);
  EXPECT_EQ(read->number, -1);
  EXPECT_FALSE(read->IsInPlay());
  EXPECT_TRUE(GD::GetForceNumbers().empty());
}

TEST_F(LandForceXMLTest, DamagedValuesFallBackWithALogLine) {
  // Each case gives the attributes to read, a check of the force that results, and a piece of the
  // log line. An empty piece means that the log is not examined.
  struct Case {
    std::string attributes;
    std::function<bool(const LandForce&)> check;
    std::string logged;
  };
  // Three kinds of repair are covered. A value that cannot be used falls back to the default of
  // its attribute; a number out of range moves to the nearest limit, as 40 becomes 5 for sv; in a
  // list only the bad entry is dropped. In "2.15" the digits after the point are read as the
  // number 15 and limited to 9, which gives 2.9.
  const Case cases[] = {
      {"h=\"99999\"", [](const LandForce& f) { return f.hexNumber() == 0; }, "h 99999 is not a hex of the map"},
      {"h=\"x\" ph=\"-7\"", [](const LandForce& f) { return f.hexNumber() == 0 && f.previousHexNumber == 0; },
       "ph -7 is not a hex of the map"},
      {"eh=\"6000\"", [this](const LandForce& f) { return f.entrenchmentHex == grid->outOfMapMinimalHex; },
       "eh 6000 is not a hex of the map"},
      {"oh=\"-3\"", [](const LandForce& f) { return f.objectiveHex == -1; }, "oh -3 is not a hex of the map"},
      {"prh=\"99999\"", [](const LandForce& f) { return f.preferredRetreatHex == -1; },
       "prh 99999 is not a hex of the map"},
      {"bn=\"abc\"", [](const LandForce& f) { return f.battleNumber == -1; }, "bn \"abc\" is not a number"},
      {"bn=\"-5\"", [](const LandForce& f) { return f.battleNumber == -1; }, ""},
      {"bn=\"7\"", [](const LandForce& f) { return f.battleNumber == 7 && !f.CommittedBattle(); }, ""},
      {"sv=\"40\"", [](const LandForce& f) { return f.siegeValue == 5; }, "sv 40 read as 5"},
      {"dl=\"-4\"", [](const LandForce& f) { return f.demoralizedLevel == 0; }, "dl -4 read as 0"},
      {"a=\"x.y\"", [](const LandForce& f) { return f.attrition == 0; }, "is not an attrition"},
      {"a=\"2.15\"", [](const LandForce& f) { return std::abs(f.attrition - 2.9) < 1e-9; }, "a 15 read as 9"},
      {"a=\"-3.0\"", [](const LandForce& f) { return f.attrition == 0; }, "a -3 read as 0"},
      {"sp=\"XX ; 2516 -- FR ; 2516,99999,z,2415\"",
       [](const LandForce& f) {
         // The unknown nation keeps its hex under Undefined, while 99999 and "z" drop out of the
         // French list and the hexes around them stay in order.
         return f.supplyPath.at(N::Undefined) == Path{2516} && f.supplyPath.at(N::FR) == Path{2516, 2415};
       },
       "nation \"XX\" is unknown and reads as Undefined"},
      {"sp=\"FR 2516\"", [](const LandForce& f) { return f.supplyPath.empty(); }, "has no value and is ignored"},
      {"so=\"FR ; zz -- AU ; 99999999\"",
       [](const LandForce& f) { return !f.supplyOrder.contains(N::FR) && f.supplyOrder.at(N::AU) == 9999; },
       "so: order \"zz\" is not a number"},
      {"lss=\"Foo\"", [](const LandForce& f) { return f.useLimitedsupplySource.at(N::Undefined); },
       "nation \"Foo\" is unknown"},
      // A nation by its decimal value, as every enumeration of a saved game.
      {"lss=\"" + std::to_string(int(N::AU)) + "\"",
       [](const LandForce& f) {
         // The size is checked too, so the number must have been read as Austria and not added
         // under Undefined as well.
         return f.useLimitedsupplySource.size() == 1 && f.useLimitedsupplySource.contains(N::AU);
       },
       ""},
      {"rmhp=\"2415 ; 99999 ;  ; 2516\"",
       [](const LandForce& f) {
         // The entry off the map and the blank one disappear without leaving a gap.
         return *f.replayMoveHexPath == Path{2415, 2516};
       },
       "rmhp: \"99999\" is not a hex of the map"},
  };
  for (const auto& c : cases) {
    // One infantry is added to every case, so that the force has units whatever becomes of its
    // attributes.
    auto read = Read("<LF " + c.attributes + "><LU t=\"I\" n=\"FR\" /></LF>");
    ASSERT_NE(read, nullptr) << c.attributes;
    EXPECT_TRUE(c.check(*read)) << c.attributes;
    if (!c.logged.empty()) {
      EXPECT_TRUE(test_support::LogContains(c.logged)) << c.attributes;
    }
  }
}

TEST_F(LandForceXMLTest, HugeListsAreCutShort) {
  std::string path;
  // The separator goes before every entry but the first, so the list neither begins nor ends with
  // one.
  for (int i = 0; i < 20000; ++i) path += (i ? " ; " : "") + std::to_string(2516);
  std::string supply;
  for (int i = 0; i < 5000; ++i) supply += "FR ; 2516 -- ";
  std::string units;
  // The limit is on elements, not on units: each element kept still brings its full 100 steps,
  // which is why the expected count is kMaxElements times 100.
  for (int i = 0; i < 1000; ++i) units += "<LU t=\"I\" n=\"FR\" q=\"100\" />";
  std::string replays = "<LFR sh=\"2415\" eh=\"2516\" rmhp=\"" + path + "\" />";
  // With the long one above this makes 151 replays. The long one comes first, so that it is among
  // those kept and its own path can be checked against the limit.
  for (int i = 0; i < 150; ++i) replays += "<LFR sh=\"2415\" eh=\"2516\" />";
  auto read = Read("<LF h=\"2516\" rmhp=\"" + path + "\" sp=\"" + supply + "\">" + units + replays + "</LF>");
  EXPECT_EQ(int(read->replayMoveHexPath->size()), ForceXMLParser::kMaxPathHexes);
  EXPECT_EQ(read->Count(), ForceXMLParser::kMaxElements * 100);
  ASSERT_EQ(int(read->replays.size()), ForceXMLParser::kMaxReplays);
  EXPECT_EQ(int(read->replays[0]->hexPath->size()), ForceXMLParser::kMaxPathHexes);
  EXPECT_TRUE(test_support::LogContains("rmhp: entries beyond"));
  EXPECT_TRUE(test_support::LogContains("sp: entries beyond"));
  EXPECT_TRUE(test_support::LogContains("units beyond"));
  EXPECT_TRUE(test_support::LogContains("replays beyond"));

  std::string list = "<LandForces>";
  // Five more forces than allowed are written, each with a unit, so that the limit is the only
  // reason for dropping them.
  for (int i = 0; i < ForcesXMLParser::kMaxForces + 5; ++i) list += "<LF h=\"2516\"><LU t=\"I\" n=\"FR\" /></LF>";
  EXPECT_EQ(int(ReadList(list + "</LandForces>").size()), ForcesXMLParser::kMaxForces);
  EXPECT_TRUE(test_support::LogContains("LandForces: forces beyond"));
}

TEST_F(LandForceXMLTest, AForceWithoutUnitsOrWithAnotherForcesLeaderIsNotKept) {
  // The second force has only a unit of unknown type and ends up without units. The third names
  // Massena, who already stands in the first, but it has cavalry as well and so is kept without
  // him.
  auto read = ReadList(
      "<LandForces><LF h=\"2516\"><LU t=\"Leader\" n=\"FR\" ln=\"Massena\" /><LU t=\"I\" n=\"FR\" /></LF>"
      "<LF h=\"2517\"><LU t=\"Unknown\" n=\"FR\" /></LF>"
      "<LF h=\"2518\"><LU t=\"Leader\" n=\"FR\" ln=\"Massena\" /><LU t=\"C\" n=\"FR\" /></LF></LandForces>");
  ASSERT_EQ(read.size(), 2u);
  // The number 2 goes to the force on 2518, so the one dropped before it leaves no gap.
  EXPECT_EQ(read[1]->number, 2);
  EXPECT_EQ(read[1]->hexNumber(), 2518);
  EXPECT_TRUE(read[0]->HasLeader(LeaderName::Massena));
  EXPECT_FALSE(read[1]->HasLeader(LeaderName::Massena));
  EXPECT_EQ(GD::GetForces(true).Count(), 2);
  EXPECT_TRUE(test_support::LogContains("leader Massena already stands in force 1"));
  EXPECT_TRUE(test_support::LogContains("force without units leaves play"));
}

}  // namespace
