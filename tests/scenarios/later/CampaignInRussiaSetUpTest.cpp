// The campaign of 1812 on the map of Europe: both orders of battle with their marks and nicknames,
// the set-up areas, the alignment, the cities held from the start and the two plan rolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Each test starts the scenario through Play, which scripts the dice before the game begins
// because the set-up itself rolls them. The tests then read the result from the returned scenario,
// from GD and from the map, so a test that skips Play has no campaign to look at.
class CampaignInRussiaSetUpTest : public early_test::EarlyScenarioTest {
 protected:
  // The list needs two values, one roll for each side's plan. The default 1, 2 gives the plans
  // North and then Center, and suits the tests that don't look at the plans.
  std::shared_ptr<TheCampaignInRussia> Play(std::vector<int> planRolls = {1, 2}) {
    test_support::ScriptRolls(std::move(planRolls));
    auto russia = std::dynamic_pointer_cast<TheCampaignInRussia>(Start(ScenarioTitle::Russia));
    // This is an EXPECT and not an ASSERT because a fatal assertion can't stand in a function that
    // returns a value. On a wrong scenario type the caller therefore goes on with a null pointer.
    EXPECT_NE(russia, nullptr);
    return russia;
  }
  // The city and each on-map hex one step from it.
  static std::vector<int> CityAndNeighbours(const char* city) {
    // The city itself is included, being at distance 0, and the hexes keep the order of
    // AllOnMapHexes. Neighbours off the map are never visited, so a city at the edge would give
    // fewer than seven.
    std::vector<int> hexes;
    for (int hex : Map()->AllOnMapHexes())
      if (Map()->AirDistance(hex, Hex(city)) <= 1) hexes.push_back(hex);
    return hexes;
  }
};

TEST_F(CampaignInRussiaSetUpTest, BothOrdersOfBattleStandInTableOrderWithTheirNicknames) {
  Play();
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  // Comparing whole vectors checks the order of the rows as well as their content. That matters
  // where one hex holds several forces: Thorn has three, led by Ney, Eugene and Murat, and each
  // must keep its own nickname or lack of one.
  EXPECT_EQ(
      ForcesByHex(),
      (std::vector<std::string>{
          at("Dresden") + ": Napoleon, Lambda_FR_A, 2 It I, 1 Na I, 2 Rc I",
          at("Danzig") + ": Davout, 12 FR I, 1 FR C, 2 Rc I, 1 Sz I \"Davout\"",
          at("Thorn") + ": Ney, 5 FR I, 1 FR C, 1 It I, 3 Wu I",
          at("Thorn") + ": Eugene, Lambda_FR_B, 5 Ba I, 4 It I, 1 Pt I, 1 Ba C, 1 Po C \"Thorn2\"",
          at("Thorn") + ": Murat, 4 FR C \"Thorn1\"",
          at("Danzig") + ": Lambda_FR_C, 6 FR I \"Danzig0\"",
          at("Warsaw") +
              ": Poniatowski, 6 Po I, Lambda_FR_D, 3 Sa I, Jerome, 1 Wu C, Lambda_FR_E, 3 Wu I, 1 It C \"Warsaw1\"",
          at("Stettin") + ": Victor, 2 FR I, 1 Po I, 3 Rc I",
          at("Königsberg") + ": Lambda_FR_F, Yorck, 1 Po I, 1 Wu I, 4 PR I, 1 PR C",
          at("Posen") + ": 2 Po I, 1 Rc I, Bessieres, 6 FR GI, 1 FR GC",
          at("Hanover") + ": 1 Wu I",
          at("Lubeck") + ": 2 De I",
          "2940: Schwarzenberg, 5 AU I, 2 AU C",
          at("Vilna") + ": Barclay, Constantine, 3 RU I, 3 RU GI, 1 RU GC \"Vilna1\"",
          at("Brest-Litovsk") + ": Bagration, 8 RU I, 2 RU C, 2 RU CC \"Brest-Litovsk0\"",
          at("Grodno") + ": Docturov, 4 RU I, 1 RU C, 2 RU CC \"Grodno0\"",
          at("Pinsk") + ": Tormasov, 7 RU I, 2 RU C \"Pinsk1\"",
          at("Kovno") + ": Wittgenstein, 4 RU I \"Kovno0\"",
          at("Vilna") + ": Bennigsen, 3 RU I",
          at("Vilna") + ": Lambda_RU_A, 3 RU I, 1 RU C",
          at("Moscow") + ": 2 RU I",
          at("Riga") + ": 2 RU I",
          at("Minsk") + ": 1 RU I",
          at("Kiev") + ": 1 RU I",
          at("Kharkov") + ": 1 RU I",
          at("Vitebsk") + ": 1 RU I",
      }));
  // Every place of both tables is on the map: no row was dropped.
  EXPECT_FALSE(test_support::LogContains("Order of battle"));
  auto forces = later_war::ForcesInPlay(false);
  // The loop starts at 1 to compare each force with the one before it. The strict comparison also
  // rules out two forces sharing a number, so the numbers rise in the order of the tables.
  for (std::size_t i = 1; i < forces.size(); ++i) EXPECT_GT(forces[i]->number, forces[i - 1]->number) << i;
  // Thirteen forces on each side match the 26 rows above, which places every row with the right
  // side as well as on the right hex.
  EXPECT_EQ(std::count_if(forces.begin(), forces.end(), [](const auto& f) { return f->side() == PFR; }), 13);
  EXPECT_EQ(std::count_if(forces.begin(), forces.end(), [](const auto& f) { return f->side() == AFR; }), 13);
}

TEST_F(CampaignInRussiaSetUpTest, ContingentsServeFranceAndThePortugueseBelongToIt) {
  Play();
  // Per unit of a force: nation, then "+FR" for a unit serving France and "@FR" for one France owns.
  auto marks = [](const std::shared_ptr<LandForce>& force) {
    // A Prussian serving France reads "PR+FR", a Portuguese unit owned by France "Pt@FR", and a
    // unit without a mark just its nation. The two marks are tested separately, so a unit carrying
    // both would show both.
    std::string text;
    for (const auto& unit : force->GetLandUnits()) {
      text += (text.empty() ? "" : " ") + EnumName(unit->nationType());
      if (unit->expeditionaryForce != NationType::Undefined) text += "+" + EnumName(unit->expeditionaryForce);
      if (unit->owningNationType != NationType::Undefined) text += "@" + EnumName(unit->owningNationType);
    }
    return text;
  };
  auto yorck = ForceOf(LeaderName::Yorck);
  ASSERT_NE(yorck, nullptr);
  // Nine entries for Lambda_FR_F, Yorck, one Po, one Wu, four PR infantry and one PR cavalry. The
  // leader Yorck carries the mark like his troops, while the Po and Wu units in the same force
  // have none.
  EXPECT_EQ(marks(yorck), "FR PR+FR Po Wu PR+FR PR+FR PR+FR PR+FR PR+FR");
  auto austrians = ForcesAt(2940);
  ASSERT_EQ(austrians.size(), 1u);
  EXPECT_EQ(marks(austrians[0]), "AU+FR AU+FR AU+FR AU+FR AU+FR AU+FR AU+FR AU+FR");
  EXPECT_EQ(austrians[0]->side(), PFR);
  auto eugene = ForceOf(LeaderName::Eugene);
  ASSERT_NE(eugene, nullptr);
  // The single Pt unit is owned by France instead of serving it, the only "@" in the order of
  // battle. The Ba, It and Po units around it stay unmarked.
  EXPECT_EQ(marks(eugene), "FR FR Ba Ba Ba Ba Ba It It It It Pt@FR Ba Po");
  // Portugal itself is at war with France.
  EXPECT_EQ(GD::GetNation(NationType::Pt)->side, AFR);
  EXPECT_EQ(eugene->side(), PFR);
  // Nobody else carries a mark.
  for (const auto& force : later_war::ForcesInPlay(false)) {
    // The three forces checked above are skipped by comparing pointers, so they must be the same
    // objects that ForcesInPlay returns.
    if (force == yorck || force == austrians[0] || force == eugene) continue;
    for (const auto& unit : force->GetLandUnits()) {
      EXPECT_EQ(unit->expeditionaryForce, NationType::Undefined) << Describe(*force);
      EXPECT_EQ(unit->owningNationType, NationType::Undefined) << Describe(*force);
    }
  }
}

TEST_F(CampaignInRussiaSetUpTest, SetUpAreasAndPrecisionsFollowTheNickname) {
  Play();
  struct Case {
    // An absent nickname and an empty one are separate cases, and both must give no area and
    // precision 0.
    std::optional<std::string> nick;
    std::vector<int> area;
    int precision;
  };
  std::vector<int> warsaw = CityAndNeighbours("Warsaw");
  // Area and precision are read from the text independently. "Thorn" without a digit gives the
  // city alone and precision 0, "Thorn1" and "Thorn2" both give the city with its neighbours and
  // precision 1. "Danzig0" and "Danzig2" share one fixed list and differ only in precision, and
  // "Moscow1" has precision 1 although it gives no area.
  std::vector<Case> cases{
      {std::nullopt, {}, 0},
      {std::string(), {}, 0},
      {"Davout", {}, 0},
      {"Warsaw1", warsaw, 1},
      {"Thorn2", CityAndNeighbours("Thorn"), 1},
      {"Thorn1", CityAndNeighbours("Thorn"), 1},
      {"Thorn", {Hex("Thorn")}, 0},
      {"Danzig0", {4035, 3935, 3936, 3835, 3836}, 0},
      {"Danzig2", {4035, 3935, 3936, 3835, 3836}, 1},
      {"Vilna1", CityAndNeighbours("Vilna"), 1},
      {"Pinsk1", CityAndNeighbours("Pinsk"), 1},
      {"Brest-Litovsk0", {3341, 3240, 3241, 3141}, 0},
      {"Kovno0", {3941, 3942, 3841, 3842, 3742}, 0},
      {"Grodno0", {3641, 3541, 3542, 3441}, 0},
      // The first place found decides, whatever the order in the text.
      {"VilnaWarsaw1", warsaw, 1},
      {"GrodnoDanzig", {4035, 3935, 3936, 3835, 3836}, 0},
      // Case counts; an unknown place gives nothing.
      {"warsaw1", {}, 1},
      {"Moscow1", {}, 1},
  };
  auto scenario = GD::scenario();
  for (const Case& c : cases) {
    // Russian names such as "Vilna1" are tried on an FR force as well, which shows that the area
    // follows from the nickname and not from the nation.
    auto force = WithNickname(NationType::FR, c.nick);
    std::string label = c.nick.value_or("(none)");
    auto area = scenario->ForceSetUpHexes(*force);
    // The city-centred areas come in the map's own order, the fixed lists in theirs.
    bool fixed = label.find("Danzig") != std::string::npos || label.find("Brest") != std::string::npos ||
                 label.find("Kovno") != std::string::npos || label.find("Grodno") != std::string::npos;
    // The fixed lists must match in order too. The other areas are sorted on both sides first, so
    // that only their content counts.
    EXPECT_EQ(fixed ? area : Sorted(area), fixed ? c.area : Sorted(c.area)) << label;
    EXPECT_EQ(scenario->ForceSetUpPrecision(*force), c.precision) << label;
  }
  // Seven is the city and its six neighbours, so the expected Warsaw area is a full ring and not
  // one cut short by the map's edge.
  EXPECT_EQ(warsaw.size(), 7u);
  // Each fixed list holds its own city.
  for (const char* city : {"Danzig", "Brest-Litovsk", "Kovno", "Grodno"}) {
    auto area = scenario->ForceSetUpHexes(*WithNickname(NationType::FR, std::string(city) + "0"));
    EXPECT_NE(std::find(area.begin(), area.end(), Hex(city)), area.end()) << city;
  }
}

TEST_F(CampaignInRussiaSetUpTest, NationsTakeTheirSidesOf1812) {
  Play();
  struct Case {
    NationType nation;
    SideType side;
  };
  using N = NationType;
  // The table covers four outcomes besides the Russian side: allied to France, neutral, not yet
  // formed and not in play. Pt counts as AntiFrench here even though one of its units marches with
  // Eugene.
  for (const Case& c : std::vector<Case>{{N::FR, PFR},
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
                                         {N::Pt, AFR},
                                         {N::De, PFR},
                                         {N::Sa, PFR},
                                         {N::We, PFR},
                                         {N::Sw, SideType::Neutral},
                                         {N::Ha, SideType::Unformed},
                                         {N::Br, SideType::Unformed},
                                         {N::He, SideType::Unformed},
                                         {N::EN, SideType::NotInPlay},
                                         {N::SP, SideType::NotInPlay},
                                         {N::TU, SideType::NotInPlay}})
    EXPECT_EQ(GD::GetNation(c.nation)->side, c.side) << EnumName(c.nation);
  auto scenario = GD::scenario();
  EXPECT_EQ(scenario->MainNationType(PFR), N::FR);
  EXPECT_EQ(scenario->MainNationType(AFR), N::RU);
  // Neutral has no main nation of its own and falls to RU, the same answer as for the AntiFrench
  // side.
  EXPECT_EQ(scenario->MainNationType(SideType::Neutral), N::RU);
}

TEST_F(CampaignInRussiaSetUpTest, IdentityGameTypesAndRollWindow) {
  auto russia = Play();
  EXPECT_EQ(russia->imageName, "ScenImg_VII_CampaignInRussia");
  EXPECT_EQ(russia->loadingImageName, "ScenLoading_VII_CampaignInRussia");
  EXPECT_EQ(russia->history, std::optional<std::string>("Scenario_Russia_History"));
  EXPECT_EQ(russia->notes, std::nullopt);
  // Year and month are joined into one number so that a single comparison covers both: 1812 * 100
  // + 11 = 181211.
  EXPECT_EQ(russia->allianceRollStart_Year * 100 + russia->allianceRollStart_Month, 181211);
  EXPECT_EQ(TheCampaignInRussia::AISTRATEGY_SWITCHTURN, 6);
  EXPECT_TRUE(russia->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_TRUE(russia->IsCompatibleWithGameType(GameType::Solo));
  EXPECT_TRUE(russia->IsCompatibleWithGameType(GameType::Online));
  EXPECT_FALSE(russia->IsCompatibleWithGameType(GameType::HotSeat));
}

TEST_F(CampaignInRussiaSetUpTest, CitiesHeldByFranceAtTheStartAreMarkedSo) {
  Play();
  struct Case {
    const char* city;
    bool marked;
  };
  // The four marked cities each hold a ProFrench force in the order of battle, and the three
  // unmarked ones a Russian force.
  for (const Case& c : std::vector<Case>{{"Dresden", true},
                                         {"Warsaw", true},
                                         {"Danzig", true},
                                         {"Königsberg", true},
                                         {"Vilna", false},
                                         {"Moscow", false},
                                         {"Riga", false}})
    EXPECT_EQ(Map()->HasHexBeenInitallyControlled(Hex(c.city), PFR), c.marked) << c.city;
}

TEST_F(CampaignInRussiaSetUpTest, EachSideRollsForOnePlanOfTheComputer) {
  struct Case {
    std::vector<int> rolls;
    std::vector<AIStrategy> plans;
  };
  // A roll of 1 stands for North and 2 for Center, and the plans keep the order of the rolls: 2, 1
  // gives Center, North. Two equal rolls leave one entry and not the same plan twice.
  for (const Case& c : std::vector<Case>{{{1, 1}, {AIStrategy::North}},
                                         {{1, 2}, {AIStrategy::North, AIStrategy::Center}},
                                         {{2, 1}, {AIStrategy::Center, AIStrategy::North}},
                                         {{2, 2}, {AIStrategy::Center}}}) {
    // Each pair of rolls needs a fresh game, since the plans are drawn during the start.
    Restart();
    auto russia = Play(c.rolls);
    // With no scripted roll left, the start has used both, even where the second one adds no plan.
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << c.rolls[0] << c.rolls[1];
    EXPECT_EQ(russia->aiStrategies, c.plans) << c.rolls[0] << c.rolls[1];
  }
}

TEST_F(CampaignInRussiaSetUpTest, ALoadedGameRunsNeitherTheSetUpNorItsRolls) {
  auto russia = Play({2, 2});
  std::size_t forces = later_war::ForcesInPlay(false).size();
  // These rolls are bait. If loading ran the set-up again it would use them up and turn the plan
  // from Center into North, so the two checks on rolls and plans below would both fail.
  test_support::ScriptRolls({1, 1});
  SaveAndReload();
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 2u);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), forces);
  EXPECT_EQ(GD::scenario()->aiStrategies, (std::vector<AIStrategy>{AIStrategy::Center}));
  // The nicknames come back with the forces, and with them the areas.
  auto danzig = ForcesAt(Hex("Danzig"));
  // Danzig holds Davout's force and the one nicknamed "Danzig0", in that order. The count is an
  // ASSERT because the lines below index the second force.
  ASSERT_EQ(danzig.size(), 2u);
  EXPECT_EQ(danzig[1]->nickName, std::optional<std::string>("Danzig0"));
  EXPECT_EQ(GD::scenario()->ForceSetUpHexes(*danzig[1]).size(), 5u);
  EXPECT_TRUE(Map()->HasHexBeenInitallyControlled(Hex("Warsaw"), PFR));
  // The two unused rolls are cleared so that they don't stay queued after this test.
  test_support::ScriptRolls({});
}

}  // namespace
