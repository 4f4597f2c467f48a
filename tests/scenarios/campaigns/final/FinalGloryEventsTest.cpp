// The final campaign's events between segments: the satellites going home at the end of 1812,
// Austria's neutrality and Swedish Pomerania in 1813, the five keys, Saxony, Sweden and the
// Peninsula powers changing sides, Prussia's change with its new army, and victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "game/Nations.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/campaigns/final/FinalGloryFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "units/Leader.h"

namespace {

using final_test::AFR;
using final_test::PFR;
using N = NationType;
using U = LandUnitType;

// Reads the effects of the events from the log, the force pool and the map. The tests either let
// After run a segment of a given date and side, or set the date, move to a segment and call
// BeforeNextSegment themselves.
class FinalGloryEventsTest : public final_test::FinalGloryTest {
 protected:
  // "Nation onside" of every war entry of the log, in order.
  static std::vector<std::string> WarEntries() {
    // The log grows throughout a test, so a later expectation must also list the entries from
    // earlier steps. Entries of other kinds fail the cast and are left out.
    std::vector<std::string> rows;
    for (const auto& entry : GD::logEventManager()->Get())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        rows.push_back(EnumName(war->nationType) + " " + EnumName(war->onside));
    return rows;
  }
  static int PoolCount(N nation) {
    int count = 0;
    auto pool = GD::LandForcePool();
    for (const auto& unit : *pool)
      if (unit->nationType() == nation) ++count;
    return count;
  }
  // Adds one unit for each nation named, so one call raises PoolCount by 1 for a nation listed
  // once.
  static void Pool(std::initializer_list<N> nations) {
    for (N nation : nations) GD::AddToForcePool(LandUnit::BuildLandUnit(nation, U::I));
    GD::ApplyTempLossAndForcePool();
  }
  static std::vector<std::shared_ptr<Leader>> LeadersOnMap() {
    // Holds one entry for each place where a leader is found, not one for each leader, so a leader
    // standing in two forces appears twice and can be caught.
    std::vector<std::shared_ptr<Leader>> leaders;
    for (const auto& force : later_war::ForcesInPlay(false))
      for (const auto& leader : force->Leaders()) leaders.push_back(leader);
    return leaders;
  }
  // The Prussian army's city held by supplied allied troops.
  static std::shared_ptr<LandForce> Liberate(const char* city) {
    // Both parts are needed for Prussia's change: control of the city and allied troops in supply
    // there. The last argument of Place is the supply, which a later test turns off to make Berlin
    // unfit.
    Control(city, AFR);
    return Place(Hex(city), N::RU, 3, true);
  }
};

TEST_F(FinalGloryEventsTest, TheSatellitesLeaveThePoolAndTheWarAtTheEndOf1812ButSaxonyStays) {
  Pool({N::Na, N::Sz, N::Sa, N::Ba, N::Wu, N::Po});
  After<BeginTurnSegment>(1812, 11, PFR);
  EXPECT_EQ(PoolCount(N::Na), 1) << "not before December";
  After<BeginTurnSegment>(1812, 12, PFR);
  // Saxony's unit leaves the pool with the others even though Saxony stays in the war. Clearing
  // the pool and leaving the war are separate steps with different lists of nations.
  for (N gone : {N::Na, N::Sz, N::Sa, N::Ba}) EXPECT_EQ(PoolCount(gone), 0) << EnumName(gone);
  EXPECT_EQ(PoolCount(N::Wu), 1);
  EXPECT_EQ(PoolCount(N::Po), 1);
  // Units come back to the pool through the month's losses; the attrition segment clears them again.
  Pool({N::Ba, N::Sa, N::Wu});
  After<AttritionSegment>(1812, 12, PFR);
  EXPECT_EQ(PoolCount(N::Ba), 0);
  EXPECT_EQ(PoolCount(N::Sa), 0);
  // One unit left from the first filling and one from the second. Württemberg's units are not
  // cleared, so they add up to 2.
  EXPECT_EQ(PoolCount(N::Wu), 2);
  // Up to here only segments of PFR have passed. The nations turn neutral at the coalition's turn
  // start of the same month, so the log must still hold no war entry.
  EXPECT_TRUE(WarEntries().empty());
  After<BeginTurnSegment>(1812, 12, AFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Na Neutral", "Sz Neutral", "Ba Neutral"}));
  for (N gone : {N::Na, N::Sz, N::Ba}) EXPECT_EQ(GD::GetNation(gone)->side, SideType::Neutral) << EnumName(gone);
  EXPECT_EQ(GD::GetNation(N::Sa)->side, PFR);
}

TEST_F(FinalGloryEventsTest, AustriaReturnsToNeutralityAtFrancesTurnStartsFromMarch1813) {
  struct Case {
    int year;
    int month;
    SideType segment;
    SideType austria;
  };
  for (const Case& c : std::vector<Case>{{1813, 2, PFR, PFR},
                                         {1813, 3, AFR, PFR},
                                         {1813, 3, PFR, SideType::Neutral},
                                         {1814, 5, PFR, SideType::Neutral}}) {
    // Austria is put back on France's side before each row, since an earlier row may have made it
    // neutral and the next would then prove nothing.
    GD::GetNation(N::AU)->side = PFR;
    After<BeginTurnSegment>(c.year, c.month, c.segment);
    EXPECT_EQ(GD::GetNation(N::AU)->side, c.austria) << c.year << "-" << c.month << " " << EnumName(c.segment);
  }
  // Four rows ran but two of them changed Austria's side, March 1813 and May 1814 at France's turn
  // start. Rows without a change must not write an entry.
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"AU Neutral", "AU Neutral"}));
  // Allied Austria stays allied.
  GD::GetNation(N::AU)->side = AFR;
  After<BeginTurnSegment>(1813, 8, PFR);
  EXPECT_EQ(GD::GetNation(N::AU)->side, AFR);
}

TEST_F(FinalGloryEventsTest, SwedishPomeraniaIsClearedForTheSwedesInMarch1813) {
  EXPECT_EQ(TheFinalGlory::SwedishPomerania(), Nation_Sweden::Pomerania());
  // Clears the starting forces, so the check for empty hexes below depends on the two forces
  // placed here.
  RemoveAllForces();
  int stralsund = Hex("Stralsund");
  auto french = Place(stralsund, N::FR, 2);
  auto other = Place(Nation_Sweden::Pomerania().back(), N::Po, 1);
  After<BeginTurnSegment>(1813, 3, PFR);
  EXPECT_EQ(french->hexNumber(), stralsund) << "the coalition's turn start only";
  After<BeginTurnSegment>(1813, 3, AFR);
  for (int hex : Nation_Sweden::Pomerania()) EXPECT_TRUE(ForcesAt(hex).empty()) << hex;
  // The troops are not moved elsewhere: both forces end without a combat step, the Polish one as
  // well as the French.
  EXPECT_EQ(french->NonDestroyedCombatSteps(), 0);
  EXPECT_EQ(other->NonDestroyedCombatSteps(), 0);
}

TEST_F(FinalGloryEventsTest, TheKeysRecordTheTurnOnceAndNeverMove) {
  RemoveAllForces();
  const int april = Turn(1814, 4);
  At(1814, 4);
  // The date alone is not enough, because the events read the side from the current segment.
  // AtSegment must find one before BeforeNextSegment can do anything.
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  // A leader alone on French soil invades nothing.
  auto scout = std::make_shared<LandForce>();
  scout->AddLandUnit(std::make_shared<Leader>(LeaderName::Blucher));
  GD::SetNewForceInPlayInHex(scout, Hex("Paris"));
  campaign->BeforeNextSegment();
  EXPECT_FALSE(campaign->HasEvent(TheFinalGlory::NAPOLEONATBAY_FRANCE));
  Place(Hex("Lyon"), N::RU, 1);
  Control("Warsaw", AFR);
  campaign->BeforeNextSegment();
  // The value of a key is the number of the turn written as text, so the date of the event can be
  // read back later.
  EXPECT_EQ(campaign->events[std::string(TheFinalGlory::NAPOLEONATBAY_FRANCE)], std::to_string(april));
  EXPECT_EQ(campaign->events[std::string(TheFinalGlory::POLAND_CONQUERED)], std::to_string(april));
  // Lyon and Warsaw are still in allied hands in June, so the reason for the key holds again. It
  // must keep the April turn all the same, as it marks the first time.
  At(1814, 6);
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  campaign->BeforeNextSegment();
  EXPECT_EQ(campaign->events[std::string(TheFinalGlory::NAPOLEONATBAY_FRANCE)], std::to_string(april));
}

// The supply trace asks each hex's owner and whose home it is. Once Warsaw falls, the duchy and
// Western Galicia answer at once as a game read back builds them from the key: Prussian and
// Austrian, Polish nowhere.
TEST_F(FinalGloryEventsTest, WarsawsFallRedrawsTheTerritoriesAsAGameReadBackDrawsThem) {
  At(1812, 8);
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  // The duchy with Western Galicia, while Poland holds them.
  const std::vector<int> duchy = Nation_Poland::GrandDuchyOfWarsaw().Hexes();
  ASSERT_FALSE(duchy.empty());
  // Each row gives the hex, its owner or a dash, and whether it is home to Prussia or Austria.
  // Nations and map are fetched anew at each call, since the reload in between would leave stored
  // ones out of date.
  auto answers = [&duchy] {
    const ::Color prussian = GD::GetNation(N::PR)->color();
    const ::Color austrian = GD::GetNation(N::AU)->color();
    std::vector<std::string> rows;
    for (int hex : duchy) {
      auto owner = Map()->OwningNation(hex);
      rows.push_back(std::to_string(hex) + " " + (owner ? EnumName(owner->nationType()) : std::string("-")) +
                     (Nation::HomeTerritoryByColorContains(prussian, hex) ? " PR home" : "") +
                     (Nation::HomeTerritoryByColorContains(austrian, hex) ? " AU home" : ""));
    }
    return rows;
  };
  const int warsaw = Hex("Warsaw");
  // Shows that the city starts out Polish, so the Prussian answer further down is a real change.
  ASSERT_EQ(EnumName(Map()->OwningNation(warsaw)->nationType()), EnumName(N::Po));
  Control("Warsaw", AFR);
  campaign->BeforeNextSegment();
  ASSERT_TRUE(campaign->HasEvent(TheFinalGlory::POLAND_CONQUERED));
  const std::vector<std::string> played = answers();
  EXPECT_EQ(EnumName(Map()->OwningNation(warsaw)->nationType()), EnumName(N::PR));
  for (int hex : Nation_Poland::WesternGalicia().Hexes())
    EXPECT_EQ(EnumName(Map()->OwningNation(hex)->nationType()), EnumName(N::AU)) << hex;
  // The space before Po ties the search to the owner's place in the row, which follows the hex
  // number.
  EXPECT_TRUE(std::none_of(played.begin(), played.end(),
                           [](const std::string& row) { return row.find(" Po") != std::string::npos; }));
  SaveAndReload();
  // In play the territories are redrawn, while after a reload they are built from the recorded
  // key. Equal rows mean that both ways lead to the same owners and homes on every hex of the
  // duchy.
  EXPECT_EQ(answers(), played);
}

TEST_F(FinalGloryEventsTest, AmsterdamAndAntwerpInOneSegmentRecordBothAndBringEnglandAndHollandInOnce) {
  At(1814, 2);
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  // Both nations start neutral, so that their side afterwards shows whether the event brought them
  // in.
  for (N nation : {N::EN, N::Ho}) GD::GetNation(nation)->side = SideType::Neutral;
  Control("Amsterdam", AFR);
  Control("Antwerp", AFR);
  campaign->BeforeNextSegment();
  const std::string turn = std::to_string(Turn(1814, 2));
  EXPECT_EQ(campaign->events[std::string(TheFinalGlory::NAPOLEONATBAY_AMSTERDAM)], turn);
  EXPECT_EQ(campaign->events[std::string(TheFinalGlory::NAPOLEONATBAY_ANTWERP)], turn);
  EXPECT_FALSE(campaign->HasEvent(TheFinalGlory::NAPOLEONATBAY_BRUSSELS));
  EXPECT_EQ(GD::GetNation(N::EN)->side, AFR);
  EXPECT_EQ(GD::GetNation(N::Ho)->side, AFR);
  // Nothing new recorded: nobody is brought in again.
  GD::GetNation(N::Ho)->side = SideType::Neutral;
  campaign->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(N::Ho)->side, SideType::Neutral);
  // Brussels later brings them in once more.
  Control("Brussels", AFR);
  campaign->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(N::Ho)->side, AFR);
}

TEST_F(FinalGloryEventsTest, SaxonyJoinsTheCoalitionWithPrussiaAndBothItsCitiesLost) {
  struct Case {
    int month;
    SideType prussia;
    SideType dresden;
    SideType leipzig;
    bool alliance;
    SideType saxony;
  };
  // Each of the first four rows misses one requirement: the month, Prussia's side, Leipzig, or the
  // alliance segment. The last row meets them all and is the one in which Saxony changes sides.
  for (const Case& c : std::vector<Case>{{2, AFR, AFR, AFR, true, PFR},
                                         {4, PFR, AFR, AFR, true, PFR},
                                         {4, AFR, AFR, PFR, true, PFR},
                                         {4, AFR, AFR, AFR, false, PFR},
                                         {4, AFR, AFR, AFR, true, AFR}}) {
    // Both sides are set again for every row, so the result of one row does not reach the next.
    GD::GetNation(N::Sa)->side = PFR;
    GD::GetNation(N::PR)->side = c.prussia;
    // Set directly: a city held from the start is not retaken through the control rule.
    Map()->SetControl(Hex("Dresden"), EnumName(c.dresden));
    Map()->SetControl(Hex("Leipzig"), EnumName(c.leipzig));
    At(1813, c.month);
    ASSERT_TRUE(c.alliance ? AtSegment<AllianceSegment>(PFR) : AtSegment<MovementSegment>(PFR));
    campaign->BeforeNextSegment();
    EXPECT_EQ(GD::GetNation(N::Sa)->side, c.saxony) << c.month << EnumName(c.prussia) << EnumName(c.leipzig);
  }
}

TEST_F(FinalGloryEventsTest, SwedenAndThePeninsulaPowersComeInOnTheirDates) {
  struct Case {
    int year;
    int month;
    SideType side;
    bool alliance;
    bool sweden;
    bool peninsula;
  };
  // Sweden needs the coalition's alliance segment of May 1813. In January 1814 that same segment
  // no longer brings it in. The Peninsula powers need France's alliance segment of January 1814,
  // and neither the coalition's nor a movement segment will do.
  for (const Case& c : std::vector<Case>{{1813, 4, AFR, true, false, false},
                                         {1813, 5, PFR, true, false, false},
                                         {1813, 5, AFR, false, false, false},
                                         {1813, 5, AFR, true, true, false},
                                         {1814, 1, AFR, true, false, false},
                                         {1814, 1, PFR, false, false, false},
                                         {1814, 1, PFR, true, false, true}}) {
    // All four powers go back to neutral before each row, otherwise Sweden would still be allied
    // in the rows after the one that brings it in.
    for (N nation : {N::Sw, N::EN, N::SP, N::Pt}) GD::GetNation(nation)->side = SideType::Neutral;
    At(c.year, c.month);
    ASSERT_TRUE(c.alliance ? AtSegment<AllianceSegment>(c.side) : AtSegment<MovementSegment>(c.side));
    campaign->BeforeNextSegment();
    std::string label = std::to_string(c.year) + "-" + std::to_string(c.month) + " " + EnumName(c.side);
    EXPECT_EQ(GD::GetNation(N::Sw)->side == AFR, c.sweden) << label;
    for (N nation : {N::EN, N::SP, N::Pt}) EXPECT_EQ(GD::GetNation(nation)->side == AFR, c.peninsula) << label;
  }
  // The reinforcement segment of January 1814 brings them in too.
  for (N nation : {N::EN, N::SP, N::Pt}) GD::GetNation(nation)->side = SideType::Neutral;
  After<ReinforcementSegment>(1814, 1, PFR);
  for (N nation : {N::EN, N::SP, N::Pt}) EXPECT_EQ(GD::GetNation(nation)->side, AFR) << EnumName(nation);
}

TEST_F(FinalGloryEventsTest, PrussiaChangesSidesAtBerlinWithANewArmyOnTheCity) {
  At(1813, 3);
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  // Kept so that the new army can be told apart from the liberators, who stand on the same hex.
  auto allies = Liberate("Berlin");
  // Not while a French garrison holds out in the city.
  auto garrison = Place(Hex("Berlin"), N::FR, 1);
  garrison->inCity = true;
  campaign->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(N::PR)->side, PFR);
  // Nothing else changes between the two calls, so it was the garrison inside the city that held
  // Prussia back.
  GD::RemoveForceFromPlay(garrison);
  campaign->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(N::PR)->side, AFR);
  EXPECT_EQ(WarEntries(), std::vector<std::string>{"PR AntiFrench"});
  std::shared_ptr<LandForce> army;
  for (const auto& force : ForcesAt(Hex("Berlin")))
    if (force != allies) army = force;
  ASSERT_NE(army, nullptr);
  // Yorck stands with his corps of 1812 at Königsberg and stays there.
  EXPECT_EQ(Describe(*army), "10 PR I, Lambda_PR_C, Blucher, Bulow, Kleist, 3 PR C, 8 PR L");
  EXPECT_EQ(army->side(), AFR);
  // The new army is in supply from the start, and its path is the city itself, with no other hex
  // in it.
  EXPECT_EQ(army->supplyPath[N::PR], std::vector<int>{Hex("Berlin")});
  // Once allied, Prussia changes nothing more.
  campaign->BeforeNextSegment();
  EXPECT_EQ(WarEntries().size(), 1u);
}

TEST_F(FinalGloryEventsTest, KonigsbergServesWhenBerlinDoesNot) {
  At(1813, 2);
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  // Berlin is held but its allied troops are out of supply.
  Control("Berlin", AFR);
  // The same troops as in a liberated city but without supply, so supply is the one thing that
  // rules Berlin out and sends the choice on to Königsberg.
  Place(Hex("Berlin"), N::RU, 3, false);
  for (const auto& force : ForcesAt(Hex("Königsberg"))) GD::RemoveForceFromPlay(force);
  Liberate("Königsberg");
  campaign->BeforeNextSegment();
  EXPECT_EQ(GD::GetNation(N::PR)->side, AFR);
  // The force placed above is still alone at Berlin, so no second army was set up there.
  EXPECT_EQ(ForcesAt(Hex("Berlin")).size(), 1u);
  auto army = ForceOf(LeaderName::Blucher);
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->hexNumber(), Hex("Königsberg"));
  // Yorck's corps left with the forces removed: he joins the new army.
  EXPECT_EQ(Describe(*army), "10 PR I, Lambda_PR_C, Blucher, Bulow, Kleist, 3 PR C, 8 PR L, Yorck");
  EXPECT_EQ(army->supplyPath[N::PR], std::vector<int>{Hex("Königsberg")});
}

TEST_F(FinalGloryEventsTest, TheNewPrussianArmyNeverPutsALeaderOnTheMapTwice) {
  At(1813, 4);
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  // Puts Blucher on the map before the event, in a Russian force away from Berlin. The new army
  // wants him too and has to go without him.
  auto elsewhere = Place(Hex("Breslau"), N::RU, 1);
  elsewhere->AddLandUnit(std::make_shared<Leader>(LeaderName::Blucher));
  Liberate("Berlin");
  campaign->BeforeNextSegment();
  ASSERT_EQ(GD::GetNation(N::PR)->side, AFR);
  EXPECT_TRUE(test_support::LogContains("Blucher is already on the map"));
  std::vector<std::string> names;
  for (const auto& leader : LeadersOnMap()) names.push_back(EnumName(leader->leaderName));
  // Equal names become neighbours once sorted, and adjacent_find returns the end only if no name
  // occurs twice. That covers every leader on the map, not just the two counted below.
  auto sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a leader stands twice";
  EXPECT_EQ(std::count(names.begin(), names.end(), "Yorck"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Blucher"), 1);
  // The leader already in play stays where he is. He is not moved over to the new army, which is
  // set up without him.
  EXPECT_EQ(ForceOf(LeaderName::Blucher)->hexNumber(), Hex("Breslau"));
}

// With no segment to read the side from, the events wait.
TEST_F(FinalGloryEventsTest, NothingHappensWithoutACurrentSegmentOrBeforeTheSetUpIsDone) {
  // Warsaw is in allied hands throughout the test, so the reason for the key is there from the
  // beginning and the segment alone decides whether it is recorded.
  Control("Warsaw", AFR);
  At(1813, 5);
  // A number past the end of the sequence leaves no current segment, which the next line makes
  // sure of before the events are run.
  GD::GameSequence()->segmentNumber = 99999;
  ASSERT_EQ(GD::GameSequence()->CurrentSegment(), nullptr);
  campaign->BeforeNextSegment();
  EXPECT_FALSE(campaign->HasEvent(TheFinalGlory::POLAND_CONQUERED));
  At(1812, 5);
  // The set-up may belong to France or to no side. Either will do, as the point is that the set-up
  // is still going on.
  ASSERT_TRUE(AtSegment<SetUpSegment>(PFR) || AtSegment<SetUpSegment>(SideType::None));
  campaign->BeforeNextSegment();
  EXPECT_FALSE(campaign->HasEvent(TheFinalGlory::POLAND_CONQUERED));
  At(1813, 5);
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  campaign->BeforeNextSegment();
  // The position has not changed since the first call. That the key appears now shows that the two
  // earlier calls held the event back and did not miss the fall of Warsaw.
  EXPECT_TRUE(campaign->HasEvent(TheFinalGlory::POLAND_CONQUERED));
}

TEST_F(FinalGloryEventsTest, VictoryConditionsComeInTheirOrderWithTheirTexts) {
  std::vector<VictoryConditionType> types;
  for (const auto& condition : campaign->victoryConditions) types.push_back(condition->type);
  // The order matters because a winner is looked for along this list. The fallback for France
  // comes last, after the two conditions that can hold on their own.
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::FinalGlory_Paris,
                                                      VictoryConditionType::FinalGlory_Russia,
                                                      VictoryConditionType::DenyProFrenchVictory}));
  auto text = [](VictoryConditionType type) { return VictoryCondition::BuildCondition(type)->DisplayText(); };
  // The text for a side does not follow the list: Russia comes before Paris here, with a blank
  // line between them, although Paris is listed first.
  EXPECT_EQ(campaign->VictoryConditionsText(PFR),
            text(VictoryConditionType::FinalGlory_Russia) + "\n\n" + text(VictoryConditionType::FinalGlory_Paris));
  EXPECT_EQ(campaign->VictoryConditionsText(AFR), text(VictoryConditionType::DenyProFrenchVictory));
  // Guards the comparisons above, which would also succeed if the texts of the conditions were
  // empty.
  EXPECT_FALSE(text(VictoryConditionType::FinalGlory_Paris).empty());
}

}  // namespace
