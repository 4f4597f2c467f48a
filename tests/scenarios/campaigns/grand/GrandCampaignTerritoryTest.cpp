// The grand campaign's moving end, its territory answers over keys and conquest counts, Dalmatia,
// the annexation of Holland and who surrenders or builds.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "scenarios/campaigns/grand/GrandCampaignFixture.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"

namespace {

using grand_test::GrandCampaignTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;

// Walks the whole event log in stored order and keeps the entries whose dynamic cast to
// ScenarioLogEvent succeeds. Other kinds of entry cast to null and drop out, so the tests below
// can count and index scenario messages whatever else the game has logged.
std::vector<std::shared_ptr<ScenarioLogEvent>> ScenarioLogs() {
  std::vector<std::shared_ptr<ScenarioLogEvent>> logs;
  for (const auto& entry : GD::logEventManager()->Get())
    if (auto scenarioLog = std::dynamic_pointer_cast<ScenarioLogEvent>(entry)) logs.push_back(scenarioLog);
  return logs;
}

// Counts the units in the land force pool one at a time, matching both nation and type. The
// annexation test calls it before and after a change, so what matters there is the difference and
// not the starting stock.
int PoolCount(N nation, LandUnitType type) {
  auto pool = GD::LandForcePool();
  int count = 0;
  for (const auto& unit : *pool)
    if (unit->nationType() == nation && unit->type() == type) ++count;
  return count;
}

// Turn 0 is August 1805 and a turn is a month, so turn 120 is August 1815 and 107 is July 1814 (9
// * 12 - 1). A return puts the end twelve turns later, 95 to 107 and 115 to 127, and outweighs an
// exile recorded beside it. An exile at 118 ends the game on that turn, while one at 117 leaves
// the end at 120, as does a value that is not a number.
TEST_F(GrandCampaignTest, TheEndMovesWithNapoleonsExileAndReturn) {
  struct Case {
    std::optional<std::string> exile;
    std::optional<std::string> napoleonReturn;
    int turn;
    int year;
    int month;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, 120, 1815, 8},
      {std::nullopt, "95", 107, 1814, 7},
      {"90", "95", 107, 1814, 7},
      {"118", std::nullopt, 118, 1815, 6},
      {"117", std::nullopt, 120, 1815, 8},
      {"120", std::nullopt, 120, 1815, 8},
      {std::nullopt, "115", 127, 1816, 3},
      // A damaged save: the turn reads as 0, the end as twelve months after it.
      {std::nullopt, "2147483647", 12, 1806, 8},
      {"x", std::nullopt, 120, 1815, 8},
  };
  for (const Case& c : cases) {
    // The campaign lives through all the cases, so keys from the previous row have to go before
    // the new ones are set. A leftover return would outweigh the exile of the next row.
    campaign->events.clear();
    if (c.exile) Key(GC::GCG_NAPO_EXILE, *c.exile);
    if (c.napoleonReturn) Key(GC::GCG_NAPO_RETURN, *c.napoleonReturn);
    // A missing key prints as a dash, so "90 / 95" in a failure means both keys were set and "- /
    // 95" a return alone.
    std::string label = c.exile.value_or("-") + " / " + c.napoleonReturn.value_or("-");
    EXPECT_EQ(campaign->EndAbsoluteTurn(), c.turn) << label;
    EXPECT_EQ(campaign->EndYear(), c.year) << label;
    EXPECT_EQ(campaign->EndMonth(), c.month) << label;
  }
}

// January 1814 is turn 101, and the current turn counts among those left: 120 - 101 + 1 = 20, then
// 107 - 101 + 1 = 7. The same sequence object answers before and after the key is set, so the
// total has to be worked out from the campaign's keys on each call and not remembered.
TEST_F(GrandCampaignTest, TheCalendarCountsItsTurnsToTheMovingEnd) {
  auto sequence = GD::GameSequence();
  At(1814, 1);
  EXPECT_EQ(sequence->TotalNumberOfTurns(), 120);
  EXPECT_EQ(sequence->TurnsLeft(), 20);
  Key(GC::GCG_NAPO_RETURN, "95");
  EXPECT_EQ(sequence->TotalNumberOfTurns(), 107);
  EXPECT_EQ(sequence->TurnsLeft(), 7);
  // The return at 95 has to be removed first. With it in place the total would stay at 107 and the
  // exile at 118 would not show.
  campaign->events.clear();
  Key(GC::GCG_NAPO_EXILE, "118");
  EXPECT_EQ(sequence->TotalNumberOfTurns(), 118);
}

// Which Polish state exists, as the keys say.
enum class Poland { Unanswered, None, Duchy, Kingdom, Greater };

// Austria's defeats count for Galicia once a Polish state exists. Two defeats cost it the western
// part under a duchy, and both parts under a kingdom or a greater Poland. With no Poland, or with
// the question open, two defeats change nothing. Silesia moves under a greater Poland alone: to
// Austria after one defeat, to Poland after two or more.
TEST_F(GrandCampaignTest, GaliciaSilesiaAndBialystokFollowPolandAndAustriasDefeats) {
  struct Case {
    Poland poland;
    int austriaConquered;
    bool westernGalicia;
    bool easternGalicia;
    N silesia;
    N bialystok;
  };
  const Case cases[] = {
      {Poland::Unanswered, 0, true, true, N::PR, N::PR}, {Poland::Duchy, 1, true, true, N::PR, N::RU},
      {Poland::Duchy, 2, false, true, N::PR, N::RU},     {Poland::Kingdom, 2, false, false, N::PR, N::Po},
      {Poland::Kingdom, 1, true, true, N::PR, N::Po},    {Poland::None, 2, true, true, N::PR, N::PR},
      {Poland::Greater, 1, true, true, N::AU, N::Po},    {Poland::Greater, 2, false, false, N::Po, N::Po},
      {Poland::Greater, 3, false, false, N::Po, N::Po},  {Poland::Unanswered, 2, true, true, N::PR, N::PR},
  };
  // Unanswered has no entry here because it means that no key is set. Looking it up with at()
  // would throw, which is why the loop tests for it before calling Key.
  const std::map<Poland, std::string_view> keys = {{Poland::None, GC::GCG_PO_NOPOLAND},
                                                   {Poland::Duchy, GC::GCG_PO_DUCHY},
                                                   {Poland::Kingdom, GC::GCG_PO_KINGDOM},
                                                   {Poland::Greater, GC::GCG_PO_GREATERPOLAND}};
  for (const Case& c : cases) {
    campaign->events.clear();
    if (c.poland != Poland::Unanswered) Key(keys.at(c.poland), "20");
    Conquered(N::AU, c.austriaConquered);
    // The state is printed as its position in the enum, so "2 after 1" reads as the duchy after
    // one Austrian defeat.
    std::string label = std::to_string(int(c.poland)) + " after " + std::to_string(c.austriaConquered);
    EXPECT_EQ(campaign->IsWesternGaliciaPartOfAustria(), c.westernGalicia) << label;
    EXPECT_EQ(campaign->IsEasternGaliciaPartOfAustria(), c.easternGalicia) << label;
    EXPECT_EQ(campaign->SilesiaController(), c.silesia) << label;
    EXPECT_EQ(campaign->ByalstokController(), c.bialystok) << label;
    EXPECT_EQ(campaign->GrandDuchyOfPoland(), c.poland == Poland::Duchy) << label;
    EXPECT_EQ(campaign->KingdomOfPoland(), c.poland == Poland::Kingdom) << label;
    EXPECT_EQ(campaign->GreaterPoland(), c.poland == Poland::Greater) << label;
    // Of the five states just the greater Poland takes West Prussia, so one comparison covers the
    // rows and the table needs no column for it.
    EXPECT_EQ(campaign->IsWestPrussiaPartOfPrussia(), c.poland != Poland::Greater) << label;
    EXPECT_EQ(campaign->PolishQuestionAnswered(), c.poland != Poland::Unanswered) << label;
    // Deciding against a Polish state is an answer too. For Poland::None both this and
    // PolishQuestionAnswered are true, while an unanswered question makes both false.
    EXPECT_EQ(campaign->NoPoland(), c.poland == Poland::None) << label;
  }
}

// Two things must hold together for Prussia to lose the city: the duchy key or the no-Poland key,
// and a formed Westphalia. The rows break one at a time. A kingdom or a greater Poland leaves
// Magdeburg Prussian even with Westphalia on the French side.
TEST_F(GrandCampaignTest, MagdeburgIsWestphalianAfterADuchyOrNoPolandOnlyWhileWestphaliaIsFormed) {
  struct Case {
    std::optional<std::string_view> key;
    S westphalia;
    bool prussian;
  };
  const Case cases[] = {
      {std::nullopt, S::ProFrench, true},
      {GC::GCG_PO_DUCHY, S::Unformed, true},
      {GC::GCG_PO_DUCHY, S::ProFrench, false},
      {GC::GCG_PO_NOPOLAND, S::ProFrench, false},
      {GC::GCG_PO_NOPOLAND, S::Unformed, true},
      {GC::GCG_PO_KINGDOM, S::ProFrench, true},
      {GC::GCG_PO_GREATERPOLAND, S::ProFrench, true},
  };
  for (const Case& c : cases) {
    campaign->events.clear();
    if (c.key) Key(*c.key, "20");
    // Clearing the events does not undo a nation's side, so it is set in each row, including those
    // where it should make no difference.
    Of(N::We)->side = c.westphalia;
    EXPECT_EQ(campaign->IsMagdeburgPartOfPrussia(), c.prussian)
        << std::string(c.key.value_or("unanswered")) << " " << EnumName(c.westphalia);
  }
}

// Belgium goes to Holland in two ways: France has been conquered, or an annexed Holland stands on
// the anti-French side. An anti-French Holland without the annexation key gets nothing. Piedmont
// and the Rhineland share one column because both depend on France's conquest count alone here.
TEST_F(GrandCampaignTest, HollandAndBelgiumFollowTheAnnexationHollandsSideAndFrancesDefeat) {
  struct Case {
    S holland;
    bool annexed;
    int franceConquered;
    bool hollandInFrance;
    bool belgiumInHolland;
    bool piedmontAndRhinelandFrench;
  };
  const Case cases[] = {
      {S::ProFrench, false, 0, false, false, true}, {S::ProFrench, true, 0, true, false, true},
      {S::AntiFrench, true, 0, false, true, true},  {S::AntiFrench, false, 0, false, false, true},
      {S::AntiFrench, true, 1, true, true, false},  {S::ProFrench, false, 1, false, true, false},
      {S::Unformed, true, 0, true, false, true},
  };
  for (const Case& c : cases) {
    campaign->events.clear();
    Of(N::Ho)->side = c.holland;
    // The key is written directly and not through Annex, which would also unform Holland and so
    // overwrite the side the row has just chosen.
    if (c.annexed) Key(Scenario::AnnexedKey(N::Ho), "55");
    Conquered(N::FR, c.franceConquered);
    std::string label =
        EnumName(c.holland) + (c.annexed ? " annexed" : "") + " FR x" + std::to_string(c.franceConquered);
    EXPECT_EQ(campaign->IsHollandPartOfFrance(), c.hollandInFrance) << label;
    EXPECT_EQ(campaign->IsBelgiumPartOfHolland(), c.belgiumInHolland) << label;
    EXPECT_EQ(campaign->IsPiedmontPartOfFrance(), c.piedmontAndRhinelandFrench) << label;
    EXPECT_EQ(campaign->IsRhinelandPartOfFrance(), c.piedmontAndRhinelandFrench) << label;
  }
}

// The keys pile up through the test, so each step also shows what the earlier ones left alone:
// losing Tirol keeps Venetia Austrian. Dalmatia has no key of its own and goes with Venetia's.
TEST_F(GrandCampaignTest, TreatyKeysTakeTirolVenetiaDalmatiaAndAnsbach) {
  EXPECT_TRUE(campaign->IsTirolPartOfAustria());
  EXPECT_TRUE(campaign->IsVenetiaPartOfAustria());
  EXPECT_TRUE(campaign->DalmatiaPartOfAustria());
  EXPECT_TRUE(campaign->IsAnsbachPartOfPrussia());
  Key(GC::GCG_PRESBURG_TIROL, "4");
  EXPECT_FALSE(campaign->IsTirolPartOfAustria());
  EXPECT_TRUE(campaign->IsVenetiaPartOfAustria());
  // This value is no turn number and still counts. The territory answers depend on the key being
  // present, whatever its value.
  Key(GC::GCG_PRESBURG_VENETIA, "ON");
  EXPECT_FALSE(campaign->IsVenetiaPartOfAustria());
  EXPECT_FALSE(campaign->DalmatiaPartOfAustria());
  Key(GC::GCG_TILSIT, "22");
  EXPECT_FALSE(campaign->IsAnsbachPartOfPrussia());
}

// The handover waits for the last status. JustEnded still leaves Finland Swedish, and Over is the
// one status that takes it away.
TEST_F(GrandCampaignTest, FinlandIsSwedishUntilTheRussoSwedishWarIsOver) {
  auto war = campaign->ForeignWar(ForeignWarType::RussoSwedish);
  ASSERT_TRUE(war);
  for (auto [status, swedish] :
       {std::pair{ForeignWarStatus::Peace, true}, std::pair{ForeignWarStatus::InPreparation, true},
        std::pair{ForeignWarStatus::Ongoing, true}, std::pair{ForeignWarStatus::JustEnded, true},
        std::pair{ForeignWarStatus::Over, false}}) {
    // The change is made on the campaign's own war object, so the next question sees it without
    // any further call.
    war->status = status;
    EXPECT_EQ(campaign->IsFinlandPartofSweden(), swedish) << EnumName(status);
  }
  // With no war to look up the answer must fall back to Swedish, the same as for a war that has
  // not finished.
  campaign->foreignWars.clear();
  EXPECT_TRUE(campaign->IsFinlandPartofSweden()) << "no such war";
}

// Forming Dalmatia writes "ON" when the Venetia key is missing but leaves an existing value alone,
// so the turn of a defeat survives. Unforming erases the key whatever it held, and since Venetia
// hangs on the same key, that province becomes Austrian again as well.
TEST_F(GrandCampaignTest, DalmatiaFormedKeepsAnAustrianDefeatsDateAndUnformedGivesItBack) {
  At(1807, 3);
  campaign->FormDalmatia();
  EXPECT_EQ(campaign->events.at(std::string(GC::GCG_PRESBURG_VENETIA)), "ON");
  Key(GC::GCG_PRESBURG_VENETIA, "5");
  campaign->FormDalmatia();
  EXPECT_EQ(campaign->events.at(std::string(GC::GCG_PRESBURG_VENETIA)), "5");
  campaign->UnformDalmatia();
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_PRESBURG_VENETIA));
  EXPECT_TRUE(campaign->IsVenetiaPartOfAustria());
  auto logs = ScenarioLogs();
  // Both calls to FormDalmatia log, including the second, which found the key already there; the
  // third entry comes from unforming. The count is asserted first because the loop picks the
  // expected message by position.
  ASSERT_EQ(logs.size(), 3u);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    EXPECT_EQ(logs[i]->RawMessage(),
              i < 2 ? "Scenario_GrandCampaign_Log_DalmatiaFormed" : "Scenario_GrandCampaign_Log_DalmatiaUnformed");
    EXPECT_EQ(logs[i]->nationType, N::It);
    EXPECT_EQ(logs[i]->side, S::Both);
    EXPECT_TRUE(logs[i]->isMajor);
  }
}

// The second row satisfies every condition and the others spoil one each: the year, the asking
// side, the nation, Holland's own side or an unconquered France. A wrong answer therefore points
// at a single condition.
TEST_F(GrandCampaignTest, HollandMayBeAnnexedFrom1810WhileFranceHoldsItsThreeCities) {
  // The cities are taken once before the loop and not touched inside it, so no row can be refused
  // on their account.
  for (const char* city : {"Brussels", "Amsterdam", "Antwerp"}) GD::map()->GetControl(city, S::ProFrench);
  struct Case {
    int year;
    N nation;
    S side;
    S holland;
    int franceConquered;
    bool may;
  };
  const Case cases[] = {
      {1809, N::Ho, S::ProFrench, S::ProFrench, 0, false},  {1810, N::Ho, S::ProFrench, S::ProFrench, 0, true},
      {1810, N::Ho, S::AntiFrench, S::ProFrench, 0, false}, {1810, N::Ba, S::ProFrench, S::ProFrench, 0, false},
      {1810, N::Ho, S::ProFrench, S::AntiFrench, 0, false}, {1812, N::Ho, S::ProFrench, S::ProFrench, 1, false},
  };
  for (const Case& c : cases) {
    At(c.year, 1);
    Of(N::Ho)->side = c.holland;
    Conquered(N::FR, c.franceConquered);
    EXPECT_EQ(campaign->MayCountryBeAnnexed(c.nation, c.side), c.may) << c.year << " " << EnumName(c.nation);
  }
  // The last row left the year at 1812 and France conquered once. Without putting these back, the
  // refusal below would prove nothing about Antwerp.
  At(1810, 1);
  Of(N::Ho)->side = S::ProFrench;
  Conquered(N::FR, 0);
  GD::map()->GetControl("Antwerp", S::AntiFrench);
  EXPECT_FALSE(campaign->MayCountryBeAnnexed(N::Ho, S::ProFrench)) << "Antwerp lost";
}

// Annex does its work in one go: it stores the current turn under Holland's key, unforms the
// nation, clears its units from the map, fills both force pools and logs one message for the
// French side. A call for the other side must leave no trace, or the real one after it would be
// judged on a changed state.
TEST_F(GrandCampaignTest, AnnexingHollandReplacesItsArmyOnceAndUnformsIt) {
  At(1810, 2);
  const int turn = GD::GameSequence()->AbsoluteTurn();
  // Taken before the annexation because the pool may already hold French infantry. The three added
  // units are checked against this number.
  const int frenchInfantry = PoolCount(N::FR, LandUnitType::I);
  campaign->Annex(N::Ho, S::AntiFrench);
  EXPECT_FALSE(campaign->HasEvent(Scenario::AnnexedKey(N::Ho))) << "only France annexes";
  campaign->Annex(N::Ho, S::ProFrench);
  EXPECT_EQ(campaign->events.at(Scenario::AnnexedKey(N::Ho)), std::to_string(turn));
  EXPECT_EQ(Of(N::Ho)->side, S::Unformed);
  EXPECT_EQ(PoolCount(N::FR, LandUnitType::I), frenchInfantry + 3);
  // These are totals for the Dutch pool and not increases, ten units over the four types.
  for (auto [type, count] : {std::pair{LandUnitType::M, 1}, std::pair{LandUnitType::L, 2},
                             std::pair{LandUnitType::I, 5}, std::pair{LandUnitType::C, 2}})
    EXPECT_EQ(PoolCount(N::Ho, type), count) << EnumName(type);
  for (const auto& force : GD::GetForces(false))
    for (const auto& unit : force->GetLandUnits()) EXPECT_NE(unit->nationType(), N::Ho) << "Dutch units left the map";
  auto logs = ScenarioLogs();
  // One entry after two calls also shows that the refused anti-French attempt logged nothing.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]->RawMessage(), "Scenario_GrandCampaign_Log_Holland_Annexed");
  EXPECT_EQ(logs[0]->readBySide, S::ProFrench);

  // Holland is already annexed and unformed by now. Were the work repeated, French infantry would
  // stand at six above the start and a second message would appear.
  campaign->Annex(N::Ho, S::ProFrench);
  EXPECT_EQ(PoolCount(N::FR, LandUnitType::I), frenchInfantry + 3) << "a second annexation does nothing";
  EXPECT_EQ(PoolCount(N::Ho, LandUnitType::I), 5);
  EXPECT_EQ(ScenarioLogs().size(), 1u);
}

// Armies and fleets are asked about separately because the answers can differ: Italy and Poland
// keep their land units but give up their ships, whereas Portugal keeps both. Bavaria, Denmark and
// Sweden stand for the ordinary minors that lose both.
TEST_F(GrandCampaignTest, MajorsItalyPolandAndPortugalFightOnAfterAConquestOtherMinorsSurrender) {
  struct Case {
    N nation;
    bool landSurrenders;
    bool fleetSurrenders;
  };
  const Case cases[] = {{N::FR, false, false}, {N::AU, false, false}, {N::It, false, true}, {N::Po, false, true},
                        {N::Pt, false, false}, {N::Ba, true, true},   {N::De, true, true},  {N::Sw, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(campaign->DoLandUnitsSurrenderUponConquest(c.nation), c.landSurrenders) << EnumName(c.nation);
    EXPECT_EQ(campaign->DoNavalUnitsSurrenderUponConquest(c.nation), c.fleetSurrenders) << EnumName(c.nation);
  }
  // The ban depends on the side as well as the nation. Both states build normally for France and
  // nothing for the coalition, while Bavaria may build there.
  for (N nation : {N::Po, N::It}) {
    EXPECT_TRUE(campaign->NoUnitsBuild(nation, S::AntiFrench)) << EnumName(nation);
    EXPECT_FALSE(campaign->NoUnitsBuild(nation, S::ProFrench)) << EnumName(nation);
  }
  EXPECT_FALSE(campaign->NoUnitsBuild(N::Ba, S::AntiFrench));
}

}  // namespace
