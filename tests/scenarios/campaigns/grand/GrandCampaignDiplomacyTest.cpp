// The grand campaign's diplomacy: who may be aligned, declared war on or sent an expeditionary
// force, Spain's entry track, Prussia's drift into the war, and the alliance roll's terms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "state/AllianceGameEvent.h"
#include "state/LeaderName.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using grand_test::GrandCampaignRulesTest;
using N = NationType;
using S = SideType;
using G = TheGrandCampaign;

// Puts a running campaign into a chosen state and then asks its rule methods a yes/no or numeric
// question, without playing any segments. The state lives in three places: the string keys in
// campaign->events, the side and counters on the shared Nation objects, and the year, month and
// segment set by At. Table-driven tests walk rows that name a state and the answer expected, and
// tell failing rows apart through SCOPED_TRACE or the streamed names. State carries over from one
// step to the next inside a test, so each step either clears what the last one left or relies on
// it.
class GrandCampaignDiplomacyTest : public GrandCampaignRulesTest {
 public:
  // Adds the war straight to the campaign's list with the status given, so a row can have a
  // finished or running war without playing one. The method has to be public: the case lambdas
  // call it through a reference to this fixture class, and C++ refuses protected access through a
  // base reference from the class TEST_F derives.
  std::shared_ptr<ForeignWar> War(ForeignWarType type, ForeignWarStatus status) {
    auto war = std::make_shared<ForeignWar>(type);
    war->status = status;
    campaign->foreignWars.push_back(war);
    return war;
  }
};

TEST_F(GrandCampaignDiplomacyTest, InSeptember1805OnlyTheCoalitionMayCourtNeutralPrussia) {
  struct Case {
    N nation;
    S bySide;
    bool may;
  };
  // Among these rows Prussia by the coalition is the single true one. It is the positive control:
  // without it, a method that refused everything would pass.
  const std::vector<Case> cases = {
      {N::AU, S::ProFrench, false},  {N::PR, S::ProFrench, false},  {N::PR, S::AntiFrench, true},
      {N::RU, S::ProFrench, false},  {N::SP, S::AntiFrench, false}, {N::De, S::ProFrench, false},
      {N::De, S::AntiFrench, false}, {N::Pt, S::AntiFrench, false}, {N::Pt, S::ProFrench, false},
      {N::Sw, S::ProFrench, false},  {N::EN, S::ProFrench, false},  {N::FR, S::AntiFrench, false},
      {N::Sa, S::ProFrench, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(campaign->MayAttemptToAlign(c.nation, c.bySide), c.may)
        << EnumName(c.nation) << " by " << EnumName(c.bySide);
}

TEST_F(GrandCampaignDiplomacyTest, AlignmentsOpenWithTilsitConquestsAndTheDate) {
  struct Case {
    const char* name;
    // Receives the running test, so that a captureless lambda can reach the fixture's helpers and
    // alter the game that was started for its own row.
    std::function<void(GrandCampaignDiplomacyTest&)> arrange;
    N nation;
    S bySide;
    bool may;
  };
  using T = GrandCampaignDiplomacyTest;
  // Many rows come in pairs that differ in one fact, so the pair shows which fact decides. Austria
  // conquered once gives false and twice gives true, which puts the threshold at two. Keep both
  // halves of a pair when changing a row.
  const std::vector<Case> cases = {
      {"Austria conquered once", [](T& t) { t.Conquered(N::AU, 1); }, N::AU, S::ProFrench, false},
      {"Austria conquered twice", [](T& t) { t.Conquered(N::AU, 2); }, N::AU, S::ProFrench, true},
      {"Austria twice, neutral, troops in the pool",
       [](T& t) {
         // Two conquests alone open Austria to France, as the row above shows, so the refusal here
         // comes from what is added: neutrality together with a unit in the pool.
         t.Conquered(N::AU, 2);
         t.Of(N::AU)->side = S::Neutral;
         GD::AddToForcePool(LandUnit::BuildLandUnit(N::AU, LandUnitType::I));
         // Filling the pool takes both calls, the add and then the apply, and both are made before
         // the question is asked.
         GD::ApplyTempLossAndForcePool();
       },
       N::AU, S::ProFrench, false},
      {"Austria twice, Russia liberated",
       [](T& t) {
         t.Conquered(N::AU, 2);
         // The conquest count is again two, which would allow the alignment. Russia's liberation
         // on top of it closes Austria to France.
         t.Key(G::GCG_RU_LIBERATED, "40");
       },
       N::AU, S::ProFrench, false},
      {"Prussia conquered once, for France", [](T& t) { t.Conquered(N::PR, 1); }, N::PR, S::ProFrench, true},
      {"Prussia conquered, neutral, troops in the pool",
       [](T& t) {
         t.Conquered(N::PR, 1);
         GD::AddToForcePool(LandUnit::BuildLandUnit(N::PR, LandUnitType::C));
         GD::ApplyTempLossAndForcePool();
       },
       N::PR, S::AntiFrench, false},
      {"Prussia with no alliance", [](T& t) { t.Key(G::GCG_PR_NOALLIANCE, "20"); }, N::PR, S::AntiFrench, false},
      {"Prussia after Russia's liberation", [](T& t) { t.Key(G::GCG_RU_LIBERATED, "40"); }, N::PR, S::AntiFrench,
       false},
      {"Russia after Tilsit, by France", [](T& t) { t.Key(G::GCG_TILSIT, "22"); }, N::RU, S::ProFrench, true},
      {"Russia neutral after Tilsit, by France",
       [](T& t) {
         // The Tilsit key alone lets France court Russia, as an earlier row shows. With the side
         // changed to neutral the same key is no longer enough.
         t.Key(G::GCG_TILSIT, "22");
         t.Of(N::RU)->side = S::Neutral;
       },
       N::RU, S::ProFrench, false},
      {"Russia neutral after Tilsit, by the coalition",
       [](T& t) {
         // Same state as the row before, asked by the other side, and the answer flips.
         // Eligibility depends on who asks as well as on the nation.
         t.Key(G::GCG_TILSIT, "22");
         t.Of(N::RU)->side = S::Neutral;
       },
       N::RU, S::AntiFrench, true},
      {"Russia invaded, by France",
       [](T& t) {
         t.Key(G::GCG_TILSIT, "22");
         // The key comes from InvasionKey and not from a literal, so the test follows the campaign
         // if the key's spelling changes. Tilsit is set too, because without it France would be
         // refused anyway and the row would show nothing about the invasion.
         t.Key(Scenario::InvasionKey(N::RU), "80");
       },
       N::RU, S::ProFrench, false},
      {"Russia pro-French and invaded, by the coalition",
       [](T& t) {
         t.Key(G::GCG_TILSIT, "22");
         t.Key(Scenario::InvasionKey(N::RU), "80");
         // Here the invasion opens Russia to the coalition even though it stands on the French
         // side; the next row asks the same with Russia neutral.
         t.Of(N::RU)->side = S::ProFrench;
       },
       N::RU, S::AntiFrench, true},
      {"Russia neutral, invaded, by the coalition",
       [](T& t) {
         t.Key(G::GCG_TILSIT, "22");
         t.Key(Scenario::InvasionKey(N::RU), "80");
         t.Of(N::RU)->side = S::Neutral;
       },
       N::RU, S::AntiFrench, true},
      {"Spain conquered", [](T& t) { t.Conquered(N::SP, 1); }, N::SP, S::AntiFrench, true},
      {"Sweden in December 1811", [](T&) { At(1811, 12, 1100); }, N::Sw, S::ProFrench, false},
      {"Sweden in January 1812", [](T&) { At(1812, 1, 1100); }, N::Sw, S::ProFrench, true},
      {"Sweden after the Russo-Swedish war", [](T& t) { t.War(ForeignWarType::RussoSwedish, ForeignWarStatus::Over); },
       N::Sw, S::ProFrench, true},
      {"Sweden fighting Russia in 1812",
       [](T& t) {
         // The date by itself would allow Sweden, since January 1812 already does. The ongoing war
         // therefore has to override the date, whereas a war that is over opens Sweden even
         // without the date.
         At(1812, 3, 1100);
         t.War(ForeignWarType::RussoSwedish, ForeignWarStatus::Ongoing);
       },
       N::Sw, S::ProFrench, false},
      {"Denmark after Tilsit", [](T& t) { t.Key(G::GCG_TILSIT, "22"); }, N::De, S::ProFrench, true},
      {"Denmark after Tilsit, by the coalition", [](T& t) { t.Key(G::GCG_TILSIT, "22"); }, N::De, S::AntiFrench, false},
      {"Portugal after Tilsit", [](T& t) { t.Key(G::GCG_TILSIT, "22"); }, N::Pt, S::AntiFrench, true},
      {"Portugal with Spain in the coalition", [](T& t) { t.Of(N::SP)->side = S::AntiFrench; }, N::Pt, S::AntiFrench,
       true},
      {"Portugal after Tilsit, by France", [](T& t) { t.Key(G::GCG_TILSIT, "22"); }, N::Pt, S::ProFrench, false},
      {"a nation under timed neutrality",
       [](T& t) {
         t.Key(G::GCG_TILSIT, "22");
         // Denmark after Tilsit is open to France in an earlier row, so the two turns of timed
         // neutrality are what shuts it here.
         t.Of(N::De)->SetTimedNeutrality(2);
       },
       N::De, S::ProFrench, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game for each row, because the arrangements change keys, sides, pools and wars that
    // clearing campaign->events would not all undo.
    StartGame();
    c.arrange(*this);
    EXPECT_EQ(campaign->MayAttemptToAlign(c.nation, c.bySide), c.may);
  }
}

TEST_F(GrandCampaignDiplomacyTest, ASecondAttemptInTheSameAlliancePhaseIsRefused) {
  // Asserting the permission first proves that the refusal below comes from the attempt key and
  // not from some other rule. The expeditionary force is checked in the same way with its own key.
  ASSERT_TRUE(campaign->MayAttemptToAlign(N::PR, S::AntiFrench));
  Key(Scenario::ALLIANCE_ATTEMPTED);
  EXPECT_FALSE(campaign->MayAttemptToAlign(N::PR, S::AntiFrench));
  ASSERT_TRUE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP));
  Key(Scenario::EXPFORCE_ATTEMPTED);
  EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP));
}

TEST_F(GrandCampaignDiplomacyTest, AfterNapoleonsFirstExileDiplomacyStops) {
  // March 1812 is late enough for Sweden to be open to France, so both sides have a permission
  // that the exile can take away.
  At(1812, 3, 1100);
  ASSERT_TRUE(campaign->MayAttemptToAlign(N::PR, S::AntiFrench));
  ASSERT_TRUE(campaign->MayAttemptToAlign(N::Sw, S::ProFrench));
  ASSERT_TRUE(campaign->MayDoWNation(N::PR));
  ASSERT_TRUE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP));
  ASSERT_TRUE(campaign->StopOnDiplomacyScreen());
  // The result is optional and may be empty or hold an unrelated reason at this point. The check
  // below tests for empty before dereferencing, and only demands that the reason is not yet the
  // one about Napoleon.
  auto before = campaign->AllianceReasonToNotRoll();
  ASSERT_TRUE(!before || *before != L::Str("Napo"));

  // One conquest of France is all that changes between the two halves of the test. The exile key
  // itself is not set, so the rules must read the conquest.
  Conquered(N::FR, 1);
  EXPECT_FALSE(campaign->MayAttemptToAlign(N::PR, S::AntiFrench));
  EXPECT_FALSE(campaign->MayAttemptToAlign(N::Sw, S::ProFrench));
  EXPECT_FALSE(campaign->MayDoWNation(N::PR));
  EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP));
  EXPECT_FALSE(campaign->StopOnDiplomacyScreen());
  auto reason = campaign->AllianceReasonToNotRoll();
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(*reason, L::Str("Napo"));
  // If the text table were not loaded and L::Str handed back its key, the comparison above would
  // still pass with "Napo" on both sides. This line catches that.
  EXPECT_NE(*reason, "Napo") << "the warning reads as a sentence, not as its key";
}

TEST_F(GrandCampaignDiplomacyTest, WarMayBeDeclaredOnANeutralOnlyOnceItsTimedNeutralityIsOver) {
  EXPECT_TRUE(campaign->MayDoWNation(N::PR));
  Of(N::PR)->SetTimedNeutrality(3);
  EXPECT_FALSE(campaign->MayDoWNation(N::PR));
  // Setting the counter back to zero ends the neutrality and restores the earlier answer, so the
  // counter alone made the difference.
  Of(N::PR)->SetTimedNeutrality(0);
  EXPECT_TRUE(campaign->MayDoWNation(N::PR));
  EXPECT_FALSE(campaign->MayDoWNation(N::AU)) << "at war already";
}

TEST_F(GrandCampaignDiplomacyTest, SpainJoinsTheEntryTrackInSeptember1807OrEarlierForTheCoalitionOrAfterTilsit) {
  struct Case {
    const char* name;
    int year, month, segment;
    // A null pointer means the key is left unset, which is a different state from a key holding
    // some value. The loop tests the pointer before calling Key.
    const char* tilsit;
    const char* entry;
    int conquests;
    N nation;
    bool uses;
  };
  // The boundary lies inside a month: in August 1807 segment 1100 gives false and 2100 gives true.
  // In the January 1808 rows the date alone would switch the track on, so the "OFF" and conquered
  // rows show that each of these beats the date.
  const std::vector<Case> cases = {
      {"July 1807", 1807, 7, 2100, nullptr, nullptr, 0, N::SP, false},
      {"August 1807, France's half", 1807, 8, 1100, nullptr, nullptr, 0, N::SP, false},
      {"August 1807, the coalition's half", 1807, 8, 2100, nullptr, nullptr, 0, N::SP, true},
      {"September 1807", 1807, 9, 1100, nullptr, nullptr, 0, N::SP, true},
      {"Tilsit settled in June 1807", 1807, 6, 1100, "22", nullptr, 0, N::SP, true},
      {"the track switched on", 1808, 1, 1100, nullptr, "ON", 0, N::SP, true},
      {"the track stopped", 1808, 1, 1100, nullptr, "OFF", 0, N::SP, false},
      {"Spain conquered", 1808, 1, 1100, nullptr, nullptr, 1, N::SP, false},
      {"Prussia", 1808, 1, 1100, "22", nullptr, 0, N::PR, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Tilsit, the entry switch and the conquest count are all stored in campaign->events, so one
    // clear resets every fact a row can set. The date is overwritten by At.
    campaign->events.clear();
    At(c.year, c.month, c.segment);
    if (c.tilsit) Key(G::GCG_TILSIT, c.tilsit);
    if (c.entry) Key(G::GCG_SP_ENTRY, c.entry);
    if (c.conquests) Conquered(N::SP, c.conquests);
    EXPECT_EQ(campaign->UseEntry(c.nation), c.uses);
    // Nation has its own UseEntry, and it must agree with the campaign's answer for the same
    // nation.
    EXPECT_EQ(Of(c.nation)->UseEntry(), c.uses) << "the nation asks the same";
  }
}

TEST_F(GrandCampaignDiplomacyTest, SpainsTrackRunDownBringsItIntoTheWarAgainstFranceForGood) {
  // A date at which the track is in use with no key set, so the test can later check that "OFF"
  // was written by the track running down.
  At(1807, 10, 2100);
  auto spain = Of(N::SP);
  spain->SetEntryLevel(2);
  auto panel = GE::GetOrCreate<AllianceGameEvent>();
  // Marks the panel as up to date first; otherwise a refresh still pending from earlier could make
  // the check after the change pass by itself.
  panel->DiplomacyPanelRefreshed();
  spain->IncreaseEntryLevel(-1);
  EXPECT_TRUE(panel->IsDiplomacyPanelToBerefreshed()) << "every change of the track shows";
  EXPECT_EQ(spain->side, S::ProFrench);
  EXPECT_FALSE(campaign->HasEvent(G::GCG_SP_ENTRY));
  // The level goes 2, 1, 0. At 1 Spain is still pro-French and no key is written; reaching 0
  // changes its side and writes "OFF", after which the track is no longer in use.
  spain->IncreaseEntryLevel(-1);
  EXPECT_EQ(spain->side, S::AntiFrench);
  EXPECT_EQ(campaign->events.at(std::string(G::GCG_SP_ENTRY)), "OFF");
  EXPECT_FALSE(campaign->UseEntry(N::SP));
}

TEST_F(GrandCampaignDiplomacyTest, PrussiasDriftStartsInMay1806OrThreeMonthsAfterAnEarlyAustrianFall) {
  struct Case {
    const char* name;
    int year, month;
    int austrianFall;  // absolute turn, 0 for none
    int expected;
  };
  // Absolute turns count from September 1805 as 1, so May 1806 is 9 and September 1806 is 13,
  // giving 13 - 9 = 4. An Austrian fall on turn 3 moves the start to 6, so April 1806, turn 8,
  // gives 2. Before that start the count from May still applies: January 1806 is turn 5 and gives
  // 5 - 9 = -4. A fall on turn 10 does not delay anything: July 1806 gives 11 - 9 = 2.
  const std::vector<Case> cases = {
      {"April 1806", 1806, 4, 0, -1},
      {"May 1806", 1806, 5, 0, 0},
      {"September 1806", 1806, 9, 0, 4},
      {"Austria fell in November 1805, January 1806", 1806, 1, 3, -4},
      {"Austria fell in November 1805, February 1806", 1806, 2, 3, 0},
      {"Austria fell in November 1805, April 1806", 1806, 4, 3, 2},
      {"Austria fell in June 1806, July 1806", 1806, 7, 10, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    campaign->events.clear();
    At(c.year, c.month, 1100);
    if (c.austrianFall) {
      Conquered(N::AU, 1);
      // The conquest key holds only how often Austria fell. The turn of the fall sits on the
      // nation, so both must be set for the drift to be counted from it.
      Of(N::AU)->lastConqueredAbsoluteTurn = c.austrianFall;
    }
    EXPECT_EQ(campaign->AlternateEntryModifier(N::PR), c.expected);
  }
  // The date is still July 1806 from the last row, where a neutral Prussia would give 2. The two
  // answers of -1 below therefore come from the side and from the conquest.
  Conquered(N::AU, 0);
  Of(N::PR)->side = S::AntiFrench;
  EXPECT_EQ(campaign->AlternateEntryModifier(N::PR), -1) << "at war";
  Of(N::PR)->side = S::Neutral;
  Conquered(N::PR, 1);
  EXPECT_EQ(campaign->AlternateEntryModifier(N::PR), -1) << "conquered";
}

TEST_F(GrandCampaignDiplomacyTest, NeutralAustriaDriftsFromPrussiasLiberation) {
  At(1807, 1, 1100);  // absolute turn 17
  EXPECT_EQ(campaign->AlternateEntryModifier(N::AU), -1);
  Key(G::GCG_PR_LIBERATED, "12");
  EXPECT_EQ(campaign->AlternateEntryModifier(N::AU), -1) << "Austria at war";
  // Austria opens the campaign at war, so it must be made neutral before the liberation counts.
  // The result is then the current turn less the turn stored in the key, 17 - 12 = 5.
  Of(N::AU)->side = S::Neutral;
  EXPECT_EQ(campaign->AlternateEntryModifier(N::AU), 5);
  EXPECT_EQ(campaign->AlternateEntryModifier(N::RU), -1);
}

TEST_F(GrandCampaignDiplomacyTest, ExpeditionaryForcesGoToSpainAndToThePowersOfAGreaterPoland) {
  EXPECT_TRUE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP)) << "pro-French";
  Key(G::GCG_SP_EXPFORCE);
  EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP)) << "one already sent";
  // Removes the key for the force already sent, so that the next two answers depend on Spain's
  // side and on the French troops in Madrid.
  campaign->events.clear();
  Of(N::SP)->side = S::AntiFrench;
  EXPECT_TRUE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP)) << "an uninvaded coalition Spain";
  Place(Hex("Madrid"), N::FR, 2);
  EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(N::SP)) << "invaded";

  for (N power : {N::PR, N::AU}) {
    SCOPED_TRACE(EnumName(power));
    campaign->events.clear();
    Of(power)->side = S::ProFrench;
    EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(power)) << "no greater Poland";
    // For Prussia and Austria the greater Poland key is the condition that opens the door; being
    // France's ally was not enough one line earlier.
    Key(G::GCG_PO_GREATERPOLAND, "30");
    EXPECT_TRUE(campaign->MayNationAcceptAnExpeditonaryForce(power));
    Key(G::GCG_PO_KINGDOM, "30");
    EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(power)) << "the kingdom exists";
    // The kingdom key must go before the next check, or it would explain the refusal and the key
    // for a force already sent would remain untested. The erase further down does the same for the
    // check on the side.
    campaign->events.erase(std::string(G::GCG_PO_KINGDOM));
    Key(power == N::PR ? G::GCG_PR_EXPFORCE : G::GCG_AU_EXPFORCE);
    EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(power)) << "one already sent";
    campaign->events.erase(std::string(power == N::PR ? G::GCG_PR_EXPFORCE : G::GCG_AU_EXPFORCE));
    Of(power)->side = S::AntiFrench;
    EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(power)) << "not France's ally";
  }
  EXPECT_FALSE(campaign->MayNationAcceptAnExpeditonaryForce(N::RU));
}

TEST_F(GrandCampaignDiplomacyTest, RemainingBuildIsShownForAnUnalliedPowerConqueredOnceOrTwice) {
  struct Case {
    N nation;
    S side;
    int conquests;
    bool shown;
  };
  // The upper limit differs by nation: Prussia is shown at one conquest and no longer at two,
  // Austria at one and two but not at three, and Russia not even at one. Standing with the
  // coalition hides the figure at counts that would otherwise show it.
  const std::vector<Case> cases = {
      {N::PR, S::Neutral, 0, false},    {N::PR, S::Neutral, 1, true},  {N::PR, S::ProFrench, 1, true},
      {N::PR, S::AntiFrench, 1, false}, {N::PR, S::Neutral, 2, false}, {N::AU, S::Neutral, 1, true},
      {N::AU, S::ProFrench, 2, true},   {N::AU, S::Neutral, 3, false}, {N::AU, S::AntiFrench, 2, false},
      {N::RU, S::Neutral, 1, false},
  };
  for (const auto& c : cases) {
    Of(c.nation)->side = c.side;
    // Each row sets both the side and the count, and a count of 0 erases the key, so no row
    // inherits from the one before.
    Conquered(c.nation, c.conquests);
    EXPECT_EQ(campaign->DisplayRemainingBuildOnDiplomacyView(c.nation), c.shown)
        << EnumName(c.nation) << " " << EnumName(c.side) << " conquered " << c.conquests;
  }
}

TEST_F(GrandCampaignDiplomacyTest, LargeBattlesCountForTheAllianceOnlyAfterNapoleonsReturn) {
  EXPECT_FALSE(campaign->AllianceUseLargeBattle());
  // The exile key alone must not be enough; the return key set next is what turns the rule on.
  Key(G::GCG_NAPO_EXILE, "60");
  EXPECT_FALSE(campaign->AllianceUseLargeBattle());
  Key(G::GCG_NAPO_RETURN, "70");
  EXPECT_TRUE(campaign->AllianceUseLargeBattle());
  EXPECT_EQ(campaign->AllianceVictoryDescription(),
            L::Str("Rule_Diplomacy_Alignment_DRM_Napo") + "\n" + L::Str("Rule_Diplomacy_Alignment_DRM_LargeBattle"));
  EXPECT_EQ(campaign->AllianceCityDescription(),
            L::Str("Rule_Diplomacy_Alignment_DRM_City") + "\n" + L::Str("Rule_Diplomacy_Alignment_DRM_City_AFR"));
}

TEST_F(GrandCampaignDiplomacyTest, AllianceCitiesCountFrancesGreatCitiesAndTheOtherPowersProductionCities) {
  auto grid = GD::map();
  // Every city held by its owner's side: nobody holds an enemy's city.
  for (const auto& nation : Nation::MajorNationsInPlay())
    for (int hex : nation->CityHexes()) grid->GetControl(hex, nation->side);
  ASSERT_EQ(campaign->AllianceCity(S::AntiFrench), 0);
  ASSERT_EQ(campaign->AllianceCity(S::ProFrench), 0);

  auto france = Of(N::FR);
  auto majors = france->MajorCities();
  ASSERT_FALSE(majors.empty());
  grid->GetControl(majors.front(), S::AntiFrench);
  // Looks for a French city outside the major ones. The -1 stays if there is none, and the
  // assertion then stops the test before an invalid hex is used.
  int minorFrenchCity = -1;
  for (int hex : france->CityHexes())
    if (std::find(majors.begin(), majors.end(), hex) == majors.end()) minorFrenchCity = hex;
  ASSERT_GT(minorFrenchCity, 0);
  grid->GetControl(minorFrenchCity, S::AntiFrench);
  // Two French cities are now in coalition hands, one major and one not, and the count is 1.
  EXPECT_EQ(campaign->AllianceCity(S::AntiFrench), 1) << "France counts its great cities only";

  auto austrian = Of(N::AU)->ProductionCityHexes();
  ASSERT_GE(austrian.size(), 2u);
  grid->GetControl(austrian[0], S::ProFrench);
  grid->GetControl(austrian[1], S::ProFrench);
  auto prussian = Of(N::PR)->ProductionCityHexes();
  ASSERT_FALSE(prussian.empty());
  grid->GetControl(prussian.front(), S::ProFrench);
  // Three cities have changed hands, two Austrian and one Prussian. Prussia is neutral, so the
  // count stays at 2.
  EXPECT_EQ(campaign->AllianceCity(S::ProFrench), 2) << "a neutral's cities do not count";
}

TEST_F(GrandCampaignDiplomacyTest, AllianceBonusesFollowBernadottePolandHanoverAndTheSeaLoans) {
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::Sw), 0);
  Place(Hex("Stockholm"), {std::make_shared<Leader>(LeaderName::BernadotteSW)});
  // Bernadotte in Stockholm gives the same bonus to both sides, so the leader's presence counts
  // and not who is asking.
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::ProFrench, N::Sw), 1);
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::Sw), 1);

  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::PR), 0);
  auto hanover = Of(N::Ha);
  hanover->side = S::AntiFrench;
  // Hanover weighs on Prussia as England's satellite, so that tie is checked first; without it the
  // -2 below would have no cause.
  ASSERT_TRUE(hanover->IsSatelliteOf(N::EN));
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::PR), -2);
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::AU), 0) << "Hanover weighs on Prussia only";
  // Takes Hanover out again before Poland is tested, since its -2 would otherwise be mixed into
  // Prussia's expected 1.
  hanover->side = S::Unformed;
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::PR), 0);

  Key(G::GCG_PO_KINGDOM, "24");
  for (N power : {N::AU, N::PR, N::RU}) EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, power), 1);
  // Still 1 because Bernadotte has remained in Stockholm since the start of the test; a Polish
  // bonus would have made it 2.
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::Sw), 1) << "Poland does not move Sweden";
  campaign->events.clear();
  Key(G::GCG_PO_GREATERPOLAND, "24");
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::RU), 1);

  Of(N::RU)->SetProductionPointReceived(3);
  // The points received add to the Polish bonus: 1 + 3 = 4. The French side gets 0 for the same
  // nation in the same state.
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::AntiFrench, N::RU), 4);
  EXPECT_EQ(campaign->AllianceNationBonusForSide(S::ProFrench, N::RU), 0) << "France's bonus is nothing";
}

}  // namespace
