// The Polish question at Tilsit: when it must be answered, what the Tilsit roll offers, and what
// each answer records, hands out and logs, in its own order.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "scenarios/campaigns/grand/GrandCampaignFixture.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using grand_test::GrandCampaignTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;
// The tests bring the campaign to the moment of the treaty, ask which answers are open, then give
// one and inspect what it left behind. An answer writes event keys, log entries, sides, map
// control and the pool of units, all of it state of the running game. Tests that only ask
// questions can therefore clear the event keys between rows, while the test that gives all four
// answers begins a new game for each. Pool counts are compared as differences, so they must be
// read after the new game starts and before the answer.
constexpr int ProFrenchAlliance = 1520;
// The leading digit tells the two sides' halves of the turn apart; the remaining digits name the
// same alliance step in both.
constexpr int AntiFrenchAlliance = 2520;

class GrandCampaignPolandTest : public GrandCampaignTest {
 protected:
  // The ProFrench alliance segment of June 1807, Austria and Prussia beaten once each.
  void AtTilsit() {
    // Event keys from an earlier row are left alone here, so a caller that reuses a game has to
    // clear them first.
    At(1807, 6, ProFrenchAlliance);
    Conquered(N::AU, 1);
    Conquered(N::PR, 1);
  }
  // The major log entries in order: a scenario entry's key, or "war <nation> <side>".
  static std::vector<std::string> Log() {
    // Entries of other kinds are left out. Order and repetition are kept, so comparing the whole
    // list also catches an entry logged twice or too early.
    std::vector<std::string> lines;
    for (const auto& entry : GD::logEventManager()->Get()) {
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        lines.push_back("war " + EnumName(war->nationType) + " " + EnumName(war->onside));
      else if (auto said = std::dynamic_pointer_cast<ScenarioLogEvent>(entry))
        lines.push_back(said->RawMessage());
    }
    return lines;
  }
  // Counts units, not their strength, and passes over leaders before the type is compared.
  static int Pool(N nation, LandUnitType type) {
    auto pool = GD::LandForcePool();
    int count = 0;
    for (const auto& unit : *pool)
      if (!unit->IsLeaderUnit() && unit->nationType() == nation && unit->type() == type) ++count;
    return count;
  }
  static bool PoolHasLeader(LeaderName name) {
    auto pool = GD::LandForcePool();
    // A unit that is no leader gives a null pointer from AsLeader and is skipped before its name
    // is read.
    for (const auto& unit : *pool)
      if (auto leader = AsLeader(unit); leader && leader->leaderName == name) return true;
    return false;
  }
};

TEST_F(GrandCampaignPolandTest, TheQuestionIsPutAtTheFrenchAllianceSegmentOnceAustriaAndPrussiaFell) {
  struct Case {
    int segment;
    int austria;
    int prussia;
    bool tilsit;
    bool must;
  };
  // The first row is the one that works, and most others change one thing in it: the side's half,
  // the segment, one missing conquest, or a treaty already made. The row with 2 and 3 conquests
  // shows that one defeat is a minimum, not an exact count.
  const Case cases[] = {{ProFrenchAlliance, 1, 1, false, true},
                        {AntiFrenchAlliance, 1, 1, false, false},
                        {1570, 1, 1, false, false},
                        {ProFrenchAlliance, 0, 1, false, false},
                        {ProFrenchAlliance, 1, 0, false, false},
                        {ProFrenchAlliance, 2, 3, false, true},
                        {ProFrenchAlliance, 1, 1, true, false}};
  for (const Case& c : cases) {
    // Clearing must come before the setup, since conquest counts are kept among the events and
    // would be wiped with the rest.
    campaign->events.clear();
    At(1807, 6, c.segment);
    Conquered(N::AU, c.austria);
    Conquered(N::PR, c.prussia);
    if (c.tilsit) Key(GC::GCG_TILSIT, "21");
    std::string label = std::to_string(c.segment) + " AU x" + std::to_string(c.austria) + " PR x" +
                        std::to_string(c.prussia) + (c.tilsit ? " after Tilsit" : "");
    // Having to answer, forming the duchy and giving up Poland all open and close together, so one
    // expected value serves the three.
    EXPECT_EQ(campaign->MustAnswerPolishQuestionNow(), c.must) << label;
    EXPECT_EQ(campaign->MayNationFormDuchy(N::Po), c.must) << label;
    EXPECT_EQ(campaign->MayNationBeRelegatedToHistory(N::Po), c.must) << label;
  }
  AtTilsit();
  EXPECT_FALSE(campaign->MayNationFormDuchy(N::PR)) << "only Poland";
  Key(GC::GCG_PO_DUCHY, "20");
  EXPECT_FALSE(campaign->MayNationFormDuchy(N::Po)) << "already answered";
}

TEST_F(GrandCampaignPolandTest, TheTilsitRollOffersTheKingdomOnSixToEightAndTheGreaterKingdomFromNine) {
  struct Case {
    std::optional<std::string> roll;
    bool kingdom;
    bool greater;
  };
  // The rows sit on the edges: 5 is too low, 6 and 8 bound the kingdom, and 9 begins the greater
  // one. The offers exclude each other, so a 9 no longer allows the plain kingdom. A missing or
  // unreadable roll counts as zero and offers neither.
  const Case cases[] = {{std::nullopt, false, false}, {"5", false, false}, {"6", true, false}, {"8", true, false},
                        {"9", false, true},           {"12", false, true}, {"x", false, false}};
  for (const Case& c : cases) {
    campaign->events.clear();
    AtTilsit();
    if (c.roll) Key(GC::GCG_TILSIT_DIEROLL, *c.roll);
    std::string label = c.roll.value_or("no roll");
    // The duchy and no Poland do not depend on the roll, so France has an answer even with the
    // lowest one.
    EXPECT_TRUE(campaign->MayNationFormDuchy(N::Po)) << label;
    EXPECT_TRUE(campaign->MayNationBeRelegatedToHistory(N::Po)) << label;
    EXPECT_EQ(campaign->MayNationFormKingdom(N::Po), c.kingdom) << label;
    EXPECT_EQ(campaign->MayNationFormGreaterKingdom(N::Po), c.greater) << label;
  }
  // A 7 would offer the kingdom in the French segment, so the refusal below is due to the segment
  // alone.
  Key(GC::GCG_TILSIT_DIEROLL, "7");
  At(1807, 6, AntiFrenchAlliance);
  EXPECT_FALSE(campaign->MayNationFormKingdom(N::Po)) << "not outside the French alliance segment";
}

// The Polish and Russian infantry and the Prussian Landwehr are increases over the pool before the
// answer, while the partisans are the full count afterwards. The leaders listed must be present,
// but others may be there too. The log has to match entry for entry.
struct AnswerCase {
  const char* name;
  std::function<void(TheGrandCampaign&)> answer;
  std::string_view key;
  std::vector<std::string> log;
  S poland;
  int polishInfantry;
  int polishPartisans;
  int russianInfantry;
  int prussianLandwehr;
  std::vector<LeaderName> leaders;
  bool magdeburgFrench;
};

TEST_F(GrandCampaignPolandTest, EachAnswerRecordsTilsitMakesPeaceInTheEastAndActsInItsOwnOrder) {
  const std::string peace = "war RU Neutral";
  // The order of the log differs: giving up Poland is logged before Russia's peace, the three
  // Polish states after it. Only the two kingdoms bring in Russian infantry and Prussian Landwehr,
  // and only the two lesser answers hand Magdeburg to France.
  const AnswerCase cases[] = {
      {"no Poland",
       [](TheGrandCampaign& c) { c.ReleagateToHistory(N::Po); },
       GC::GCG_PO_NOPOLAND,
       {"Scenario_GrandCampaign_Log_Poland_No", peace},
       S::Unformed,
       0,
       0,
       0,
       0,
       {},
       true},
      {"duchy",
       [](TheGrandCampaign& c) { c.FormDuchy(N::Po); },
       GC::GCG_PO_DUCHY,
       {peace, "Scenario_GrandCampaign_Log_Poland_Duchy"},
       S::ProFrench,
       4,
       0,
       0,
       0,
       {LeaderName::Poniatowski},
       true},
      {"kingdom",
       [](TheGrandCampaign& c) { c.FormKingdom(N::Po); },
       GC::GCG_PO_KINGDOM,
       {peace, "Scenario_GrandCampaign_Log_Poland_Kingdom"},
       S::ProFrench,
       8,
       1,
       4,
       6,
       {LeaderName::Poniatowski},
       false},
      {"greater",
       [](TheGrandCampaign& c) { c.FormGreaterKingdom(N::Po); },
       GC::GCG_PO_GREATERPOLAND,
       {peace, "Scenario_GrandCampaign_Log_Poland_Greater"},
       S::ProFrench,
       10,
       2,
       4,
       6,
       {LeaderName::Kosciuszko, LeaderName::Poniatowski, LeaderName::Gneisenau},
       false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's campaign is replaced together with the game, so later calls through it reach
    // the campaign being played.
    GD::NewGame(campaign = Scenario::Create<TheGrandCampaign>());
    RemoveAllForces();
    AtTilsit();
    // The turn is read before the answer because both event keys must hold it as text.
    const int turn = GD::GameSequence()->AbsoluteTurn();
    const int englishInfantry = Pool(N::EN, LandUnitType::I);
    const int polishInfantry = Pool(N::Po, LandUnitType::I);
    const int russianInfantry = Pool(N::RU, LandUnitType::I);
    const int prussianLandwehr = Pool(N::PR, LandUnitType::L);
    // Magdeburg starts out neutral, so French control afterwards can only come from the answer.
    GD::map()->GetControl("Magdeburg", S::Neutral);
    c.answer(*campaign);

    EXPECT_EQ(campaign->events.at(std::string(c.key)), std::to_string(turn));
    EXPECT_EQ(campaign->events.at(std::string(GC::GCG_TILSIT)), std::to_string(turn));
    EXPECT_TRUE(campaign->PolishQuestionAnswered());
    EXPECT_FALSE(campaign->MustAnswerPolishQuestionNow());
    EXPECT_EQ(Log(), c.log);
    EXPECT_EQ(Of(N::PR)->side, S::Neutral);
    EXPECT_EQ(Of(N::RU)->side, S::Neutral);
    EXPECT_EQ(Of(N::RU)->TimedNeutrality(), 24);
    EXPECT_EQ(Of(N::Po)->side, c.poland);
    EXPECT_EQ(Pool(N::EN, LandUnitType::I), englishInfantry + 4) << "England's troops after Tilsit";
    EXPECT_EQ(Pool(N::Po, LandUnitType::I), polishInfantry + c.polishInfantry);
    EXPECT_EQ(Pool(N::Po, LandUnitType::P), c.polishPartisans);
    EXPECT_EQ(Pool(N::RU, LandUnitType::I), russianInfantry + c.russianInfantry);
    // The greater kingdom is the one row with 2 partisans, so that count singles it out: Russia
    // gains 4 GI units there and none elsewhere.
    EXPECT_EQ(Pool(N::RU, LandUnitType::GI), c.polishPartisans == 2 ? 4 : 0);
    EXPECT_EQ(Pool(N::PR, LandUnitType::L), prussianLandwehr + c.prussianLandwehr);
    for (LeaderName leader : c.leaders) EXPECT_TRUE(PoolHasLeader(leader)) << EnumName(leader);
    EXPECT_EQ(GD::map()->ControllingSide("Magdeburg") == S::ProFrench, c.magdeburgFrench);
    EXPECT_FALSE(campaign->IsAnsbachPartOfPrussia());
  }
}

TEST_F(GrandCampaignPolandTest, AnAnswerForAnotherNationStillMakesTheTreatyButRecordsNoPolishState) {
  RemoveAllForces();
  AtTilsit();
  // The nation passed in decides only whether a Polish state is recorded. With Prussia instead of
  // Poland the Tilsit key is written all the same.
  campaign->ReleagateToHistory(N::PR);
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_PO_NOPOLAND));
  EXPECT_TRUE(campaign->HasEvent(GC::GCG_TILSIT));
}

TEST_F(GrandCampaignPolandTest, AnswersExpelTheCoalitionFromPrussiaAndFromPolandUnderAKingdom) {
  RemoveAllForces();
  AtTilsit();
  // Austria is put on the coalition's side so that its two forces are among those the treaty
  // expels.
  Of(N::AU)->side = S::AntiFrench;
  auto inPrussia = Place(Hex("Berlin"), N::AU, 2);
  auto inPoland = Place(Hex("Warsaw"), N::AU, 2);
  campaign->FormKingdom(N::Po);
  // The force is looked up by its old number and compared by identity, so the check holds whatever
  // the lookup returns for a force that has left play.
  EXPECT_NE(GD::GetForce(inPrussia->number), inPrussia) << "sent away from Prussia";
  EXPECT_NE(GD::GetForce(inPoland->number), inPoland) << "sent away from the kingdom";
  // France took the Polish land before the coalition left it: the city then held stays theirs.
  EXPECT_EQ(GD::map()->ControllingSide("Warsaw"), S::AntiFrench);
  // Posen had no coalition force in it and passes to France, unlike Warsaw.
  EXPECT_EQ(GD::map()->ControllingSide("Posen"), S::ProFrench);
}

}  // namespace
