// The final campaign's identity and new game: the 1812 set-up of the Russian campaign, its
// alignment and the cities held from the start, the calendar, the options, and the statics of the
// 1812 and 1813 scenarios answering through this campaign's hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"
#include "scenarios/campaigns/final/FinalGloryFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "scenarios/later/TheCampaignInRussia.h"

namespace {

using final_test::AFR;
using final_test::PFR;
using N = NationType;

// Adds nothing to the inherited fixture. The tests read campaign and the map without starting a
// game, so they depend on the base class having the campaign already in play when a body begins.
class FinalGlorySetUpTest : public final_test::FinalGloryTest {};

TEST_F(FinalGlorySetUpTest, TheCampaignNamesItsDatesPicturesAndTexts) {
  EXPECT_EQ(campaign->map, 0);
  EXPECT_EQ(campaign->title, ScenarioTitle::FinalGlory);
  EXPECT_EQ(campaign->imageName, "ScenImg_XIII_FinalGloryCampaign");
  EXPECT_EQ(campaign->loadingImageName, "ScenLoading_XIII_FinalGloryCampaign");
  EXPECT_EQ(campaign->history, std::optional<std::string>("Scenario_FinalGlory_History"));
  EXPECT_EQ(campaign->allianceRollStart_Year, 1812);
  EXPECT_EQ(campaign->allianceRollStart_Month, 11);
  // Vectors compare element by element, so the order of the four nations is checked as well as
  // their presence.
  EXPECT_EQ(campaign->minorNationTypesWhichWillBecomeNutral, (std::vector<N>{N::Na, N::Sz, N::Sa, N::Ba}));
  EXPECT_EQ(campaign->AIDisclaimer(), L::Str("Scenario_IA_Campaign"));
  // A key without a text comes back as the key itself, so the check above would also hold for an
  // untranslated key. This one proves that a text was found.
  EXPECT_NE(campaign->AIDisclaimer(), "Scenario_IA_Campaign");
  EXPECT_TRUE(campaign->IsCompatibleWithGameType(GameType::Solo));
  EXPECT_TRUE(campaign->IsCompatibleWithGameType(GameType::Online));
  EXPECT_FALSE(campaign->IsCompatibleWithGameType(GameType::SoloAI));
  // May 1812 is the first of 32 months.
  auto sequence = GD::GameSequence();
  EXPECT_EQ(sequence->year, 1812);
  EXPECT_EQ(sequence->month, 5);
  EXPECT_EQ(sequence->AbsoluteTurn(), 1);
  EXPECT_EQ(campaign->AbsoluteTurnEnd(), 32);
  // Worked out from turn 1 in May 1812: that year fills turns 1 to 8, 1813 takes 9 to 20 and 1814
  // takes 21 to 32, so December 1814 is the last turn.
  EXPECT_EQ(Turn(1814, 12), 32);
  // The keys are spelt as their names.
  EXPECT_EQ(TheFinalGlory::NAPOLEONATBAY_FRANCE, "NAPOLEONATBAY_FRANCE");
  EXPECT_EQ(TheFinalGlory::NAPOLEONATBAY_AMSTERDAM, "NAPOLEONATBAY_AMSTERDAM");
  EXPECT_EQ(TheFinalGlory::NAPOLEONATBAY_ANTWERP, "NAPOLEONATBAY_ANTWERP");
  EXPECT_EQ(TheFinalGlory::NAPOLEONATBAY_BRUSSELS, "NAPOLEONATBAY_BRUSSELS");
  EXPECT_EQ(TheFinalGlory::POLAND_CONQUERED, "POLAND_CONQUERED");
}

TEST_F(FinalGlorySetUpTest, TheOptionsAreTheBaseOnesAndSoult) {
  auto options = campaign->AvailableOptions();
  auto base = HistoricalScenario().AvailableOptions();
  // Stops the test on a mismatch. Past this point the list holds at least one entry, which
  // std::prev on the next line needs.
  ASSERT_EQ(options.size(), base.size() + 1);
  auto last = std::prev(options.end());
  EXPECT_EQ(last->first, OptionType::StruggleOfNations_Soult);
  ASSERT_NE(last->second, nullptr);
  EXPECT_EQ(last->second->name, OptionType::StruggleOfNations_Soult);
  // The size alone would not notice a base option exchanged for another, so each base key is
  // looked up by itself.
  for (const auto& [type, option] : base) EXPECT_TRUE(options.contains(type)) << EnumName(type);
}

// Takes a snapshot of the game in play, starts the Russian campaign in its place and compares the
// two. Forces and sides are kept as strings, so the first snapshot stays valid after the restart.
TEST_F(FinalGlorySetUpTest, TheNewGameStandsAsTheCampaignInRussiaWithTheSameRolls) {
  std::vector<std::string> ours = ForcesByHex();
  std::vector<std::string> sides;
  for (const auto& nation : GD::AllNations())
    sides.push_back(EnumName(nation->nationType()) + " " + EnumName(nation->side));
  Restart();
  // The rolls have to be scripted before Start, because the set-up is what uses them. With other
  // rolls the two listings might differ for reasons that have nothing to do with the campaign.
  test_support::ScriptRolls({1, 2});
  Start(ScenarioTitle::Russia);
  EXPECT_EQ(ours, ForcesByHex());
  // Guards the index on the next line, and fixes the number of entries so that two equally empty
  // listings cannot pass as a match.
  ASSERT_EQ(ours.size(), 26u);
  EXPECT_EQ(ours[0], std::to_string(Hex("Dresden")) + ": Napoleon, Lambda_FR_A, 2 It I, 1 Na I, 2 Rc I");
  std::vector<std::string> theirs;
  for (const auto& nation : GD::AllNations())
    theirs.push_back(EnumName(nation->nationType()) + " " + EnumName(nation->side));
  EXPECT_EQ(sides, theirs);
}

TEST_F(FinalGlorySetUpTest, TheAlignmentIsThatOf1812) {
  struct Row {
    N nation;
    SideType side;
  };
  // Of the seventeen rows, Russia and Pt stand against France, Sw is neutral and the other
  // fourteen are on the French side.
  for (const Row& row : std::vector<Row>{{N::FR, PFR},
                                         {N::PR, PFR},
                                         {N::AU, PFR},
                                         {N::RU, AFR},
                                         {N::Ba, PFR},
                                         {N::Wu, PFR},
                                         {N::Rc, PFR},
                                         {N::It, PFR},
                                         {N::Sz, PFR},
                                         {N::Ho, PFR},
                                         {N::Na, PFR},
                                         {N::Po, PFR},
                                         {N::De, PFR},
                                         {N::Sa, PFR},
                                         {N::We, PFR},
                                         {N::Pt, AFR},
                                         {N::Sw, SideType::Neutral}})
    EXPECT_EQ(GD::GetNation(row.nation)->side, row.side) << EnumName(row.nation);
  for (N unformed : {N::Ha, N::Br, N::He}) {
    auto nation = GD::GetNation(unformed);
    // A nation not yet formed may be absent altogether or present but marked as unformed. Both are
    // accepted, and the null test comes first so that IsUnformed is not called on a missing
    // nation.
    EXPECT_TRUE(!nation || nation->IsUnformed()) << EnumName(unformed);
  }
}

TEST_F(FinalGlorySetUpTest, EveryCityFranceHoldsAtTheStartIsMarkedAsHeldFromTheStart) {
  int marked = 0;
  for (int hex : Map()->CityHexes()) {
    bool held = Map()->ControllingSide(hex) == PFR;
    // Checked both ways: a city France holds must carry the mark, and a city it does not hold must
    // not.
    EXPECT_EQ(Map()->HasHexBeenInitallyControlled(hex, PFR), held) << Map()->GetNameAtHex(hex);
    marked += held;
  }
  // If France held no city and none were marked, every comparison in the loop would still agree.
  // The lower bound rules that out.
  EXPECT_GT(marked, 20);
  EXPECT_TRUE(Map()->HasHexBeenInitallyControlled(Hex("Dresden"), PFR));
  EXPECT_FALSE(Map()->HasHexBeenInitallyControlled(Hex("Moscow"), PFR));
}

TEST_F(FinalGlorySetUpTest, TheSetUpAreasAreThoseOfTheRussianCampaign) {
  for (const char* nick : {"Warsaw1", "Danzig0", "Vilna1", "Thorn2", "Davout", ""}) {
    LandForce force;
    force.nickName = std::string(nick);
    EXPECT_EQ(campaign->ForceSetUpHexes(force), TheCampaignInRussia::ForceSetUpHexesScenario(force)) << nick;
    EXPECT_EQ(campaign->ForceSetUpPrecision(force), TheCampaignInRussia::ForceSetUpPrecisionScenario(force)) << nick;
  }
  LandForce warsaw;
  warsaw.nickName = std::string("Warsaw1");
  // The loop only shows that the campaign agrees with the static functions, which would also be
  // true if both were wrong. These two checks fix the actual result for one nickname: seven hexes
  // and a precision of 1.
  EXPECT_EQ(campaign->ForceSetUpHexes(warsaw).size(), 7u);
  EXPECT_EQ(campaign->ForceSetUpPrecision(warsaw), 1);
}

// The alliance results of each period are those of its own scenario, called through this one.
TEST_F(FinalGlorySetUpTest, TheAllianceResultsOf1812And1813RunThroughTheCampaignsHooks) {
  At(1812, 11);
  std::size_t atLemberg = ForcesAt(Hex("Lemberg")).size();
  campaign->AllianceOnZero();
  // Counted against the number taken before the call, so forces already at Lemberg do not matter.
  // As an ASSERT it also guarantees that back() below has an element to return.
  ASSERT_EQ(ForcesAt(Hex("Lemberg")).size(), atLemberg + 1);
  EXPECT_EQ(Describe(*ForcesAt(Hex("Lemberg")).back()), "1 AU I");
  campaign->allianceSeven = 1;
  // Napoleon must be in play beforehand, otherwise the null result after the seven would prove
  // nothing.
  ASSERT_NE(GD::FindLeader(LeaderName::Napoleon), nullptr);
  campaign->AllianceOnSeven();
  EXPECT_EQ(GD::FindLeader(LeaderName::Napoleon), nullptr);
  // 1813: a zero brings Bavaria, Switzerland and Naples in for France; a first seven Sweden and Austria against it.
  At(1813, 4);
  // Bavaria, Switzerland and Naples start the game on the French side and would pass the check
  // below without any call. Setting all five to neutral first means that their later sides come
  // from the hooks.
  for (N nation : {N::Ba, N::Sz, N::Na, N::Sw, N::AU}) GD::GetNation(nation)->side = SideType::Neutral;
  campaign->AllianceOnZero();
  for (N nation : {N::Ba, N::Sz, N::Na}) EXPECT_EQ(GD::GetNation(nation)->side, PFR) << EnumName(nation);
  // Set again so that the 1813 call also counts as a first seven, whatever the 1812 half left in
  // the counter.
  campaign->allianceSeven = 1;
  campaign->AllianceOnSeven();
  EXPECT_EQ(GD::GetNation(N::Sw)->side, AFR);
  EXPECT_EQ(GD::GetNation(N::AU)->side, AFR);
}

TEST_F(FinalGlorySetUpTest, AllianceCitiesAndTheLeashFollowTheirScenariosStatics) {
  At(1812, 11);
  EXPECT_EQ(campaign->AllianceCity(PFR), TheCampaignInRussia::AllianceCityScenario(PFR));
  EXPECT_EQ(campaign->AllianceCity(AFR), TheCampaignInRussia::AllianceCityScenario(AFR));
  Control("Smolensk", PFR);
  // Asked again after Smolensk changes hands, so the agreement is tested in a second position on
  // the map and not just at the start.
  EXPECT_EQ(campaign->AllianceCity(PFR), TheCampaignInRussia::AllianceCityScenario(PFR));
  At(1813, 4);
  EXPECT_EQ(campaign->AllianceCity(AFR), StruggleOfNations::AllianceCityScenario(AFR));
  Control("Berlin", PFR);
  // Only a lower bound: the campaign may give France more than the 1813 scenario does, but not
  // less.
  EXPECT_GE(campaign->AllianceCity(PFR), StruggleOfNations::AllianceCityScenario(PFR));
  // The Prussian corps may not march deep into Russia while Prussia sides with France.
  int memel = Hex("Memel");
  // Collects the hexes exactly 8 from Memel that hold no neutral units, since a neutral presence
  // could be a reason of its own to refuse the move.
  std::vector<int> line;
  for (int hex : Map()->AllOnMapHexes())
    if (Map()->AirDistance(hex, memel) == 8 && !Map()->HexContainsNeutralUnits(hex)) line.push_back(hex);
  ASSERT_FALSE(line.empty());
  // Looks for a hex at distance 7 that touches the first one collected, so the move tested is a
  // single step from 7 to 8. The loop does not stop at a match, so the last one found is used, and
  // -1 means there was none.
  int near = -1;
  for (int hex : Map()->AllOnMapHexes())
    if (Map()->AirDistance(hex, memel) == 7 && Map()->AirDistance(hex, line[0]) == 1) near = hex;
  ASSERT_GT(near, 0);
  RemoveAllForces();
  auto prussians = Place(near, N::PR, 2);
  GD::GetNation(N::PR)->side = PFR;
  EXPECT_EQ(campaign->ForceMayMoveIntoHex(*prussians, line[0]),
            TheCampaignInRussia::ForceMayMoveIntoHexCode(*prussians, line[0]));
  // Agreement with the static function is not enough, so the refusal itself is checked. The same
  // force and hex are allowed below once Prussia has changed sides, which leaves the side as the
  // deciding factor.
  EXPECT_FALSE(TheCampaignInRussia::ForceMayMoveIntoHexCode(*prussians, line[0]));
  GD::GetNation(N::PR)->side = AFR;
  EXPECT_TRUE(TheCampaignInRussia::ForceMayMoveIntoHexCode(*prussians, line[0]));
}

}  // namespace
