// The campaign of 1813 on the map of Europe: both orders of battle, the garrisons dug in or shut in
// their cities, the set-up areas by whole nickname, the alignment, the calendar and the option.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using N = NationType;

// Starts a new 1813 game before each test, keeps it as the concrete scenario type and reads the
// board back through the helpers of the base fixture. The set-up tests compare what the scenario's
// tables placed with rows of text and per-force flags, then call the scenario's own set-up hooks
// again on forces they move or make up. The other tests ask the scenario and its nations for
// alignment, calendar, options and victory texts. Since the base set-up must run before the game
// is started, a test may take the map, the forces and the scenario pointer as ready.
class StruggleOfNationsSetUpTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    struggle = std::dynamic_pointer_cast<StruggleOfNations>(Start(ScenarioTitle::StruggleOfNations));
    // A fatal failure during set-up makes GoogleTest skip the test body, so the tests below use
    // the pointer without checking it again.
    ASSERT_NE(struggle, nullptr);
  }
  // The land hexes of the map at most that far from the city, by air distance.
  static std::vector<int> Within(const char* city, int distance) {
    // The hexes come out in the map's own order and include the city itself, at distance 0;
    // callers sort them before comparing.
    std::vector<int> hexes;
    for (int hex : Map()->AllOnMapHexes())
      if (Map()->AirDistance(hex, Hex(city)) <= distance) hexes.push_back(hex);
    return hexes;
  }

  std::shared_ptr<StruggleOfNations> struggle;
};

// The whole list is compared as one vector, so the order of the rows counts as much as their
// content. A row stands for one force, not one hex: Thorn appears three times, for the French
// garrison, for Barclay and for a lone Russian unit. Moving an entry within the scenario's tables
// therefore fails here even when the same units end up on the same hexes.
TEST_F(StruggleOfNationsSetUpTest, BothOrdersOfBattleStandInTableOrderWithOneDavout) {
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  EXPECT_EQ(ForcesByHex(),
            (std::vector<std::string>{
                at("Mainz") + ": Napoleon, 1 Po I, 13 FR I, Ney, 2 FR GI, Soult, Bessieres, Marmont, 1 FR GC \"Napo\"",
                at("Hanover") + ": Davout, 4 FR I, 2 FR C \"Davout\"",
                at("Brunswick") + ": Eugene, 1 We I, 8 FR I, Victor, 1 FR GI, 1 FR C",
                at("Munich") + ": Lambda_FR_A, 5 FR I, Lambda_FR_B, 2 It I \"Bavaria\"",
                at("Cracow") + ": Poniatowski, 2 Po I, 1 Po C",
                at("Danzig") + ": 6 FR I",
                at("Florence") + ": Murat, 4 Na I",
                at("Milan") + ": Lambda_FR_C, 2 FR I, 4 It I, 1 It C",
                at("Magdeburg") + ": 1 FR I",
                at("Stettin") + ": 1 FR I",
                at("Thorn") + ": 1 FR I",
                at("Bremen") + ": 3 De I",
                at("Frankfurt") + ": 1 Rc I",
                at("Stuttgart") + ": 3 Wu I",
                at("Neuchatel") + ": 1 Sz I",
                at("Basel") + ": 1 Sz I",
                at("Geneva") + ": 2 Sz I",
                "3228: 2 Sa I",
                at("Munich") + ": Lambda_Ba, 2 Ba I, 1 Ba C",
                at("Dresden") + ": Blucher, 4 PR I, 2 PR C",
                at("Berlin") + ": Bulow, 6 PR I, Kleist, Yorck, 1 PR C \"Berlin\"",
                at("Lubeck") + ": Lambda_PR_A, 2 PR L, 2 He I, 2 RU CC",
                at("Danzig") + ": Lambda_PR_B, 3 PR L \"Danzig\"",
                at("Berlin") + ": 1 PR L",
                at("Stettin") + ": 2 PR L",
                at("Prague") + ": Schwarzenberg, 10 AU I, Lambda_AU_A, Lambda_AU_D, 2 AU C",
                at("Leoben") + ": Hiller, 2 AU I, 2 AU L, Lambda_AU_B, 1 AU C",
                at("Ratisbon") + ": Lambda_AU_C, 5 AU I, 1 AU C \"Austria\"",
                at("Breslau") + ": Tormasov, 3 RU I, Constantine, 2 RU GI, 1 RU GC",
                at("Berlin") + ": Wittgenstein, 2 RU I, 1 RU C, 1 RU CC \"Berlin\"",
                at("Thorn") + ": Barclay, 4 RU I, 1 RU C \"Thorn\"",
                "3036: Lambda_RU_A, 3 RU I, 1 RU C",
                at("Leipzig") + ": Lambda_RU_B, 3 RU I, 1 RU C, 1 RU CC",
                at("Brest-Litovsk") + ": Lambda_RU_C, 2 RU I",
                at("Posen") + ": 1 RU I",
                at("Warsaw") + ": 1 RU I",
                at("Thorn") + ": 1 RU I",
                at("Stralsund") + ": BernadotteSW, 5 Sw I, 1 Sw C",
            }));
  // The expected rows take their numbers from this same lookup, so a city name that gave no real
  // hex could slip into a row unnoticed. Checking each name for a positive number rules that out
  // and names the city at fault.
  for (const char* city :
       {"Mainz",     "Hanover",       "Brunswick", "Munich", "Cracow",    "Danzig",    "Florence",  "Milan",
        "Magdeburg", "Stettin",       "Thorn",     "Bremen", "Frankfurt", "Stuttgart", "Neuchatel", "Basel",
        "Geneva",    "Dresden",       "Berlin",    "Lubeck", "Prague",    "Leoben",    "Ratisbon",  "Breslau",
        "Leipzig",   "Brest-Litovsk", "Posen",     "Warsaw", "Stralsund"})
    EXPECT_GT(Hex(city), 0) << city << " is on the map";
  // Counts units rather than forces, so two counters of the leader inside one force would be found
  // as well. The cast yields null for ordinary units, which the condition passes over.
  int davouts = 0;
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits())
      if (auto leader = std::dynamic_pointer_cast<Leader>(unit); leader && leader->leaderName == LeaderName::Davout)
        ++davouts;
  EXPECT_EQ(davouts, 1) << "a leader is one counter in the game";
}

// Two states are told apart: an entrenched force stands in the open with siege value 0, while a
// shut-in one has inCity set and siege value 1. Magdeburg is the plain case with neither, the
// table above placing no opposing force on its hex.
TEST_F(StruggleOfNationsSetUpTest, GarrisonsStartEntrenchedOrShutInTheirCities) {
  struct Row {
    std::string where;
    std::shared_ptr<LandForce> force;
    bool entrenched;
    bool inCity;
    int siege;
  };
  // Danzig, Stettin and Thorn hold forces of both sides, so the garrison has to be picked by side
  // and not by position. The last return spells out the pointer type because both returns of the
  // lambda must deduce to the same type; its null result is caught by the assertion in the loop.
  auto french = [](const char* city) {
    for (const auto& force : ForcesAt(Hex(city)))
      if (force->side() == SideType::ProFrench) return force;
    return std::shared_ptr<LandForce>();
  };
  for (const Row& r : std::vector<Row>{
           {"Danzig", french("Danzig"), true, false, 0},
           {"3228", ForcesAt(3228).front(), true, false, 0},
           {"Stettin", french("Stettin"), false, true, 1},
           {"Thorn", french("Thorn"), false, true, 1},
           {"Magdeburg", french("Magdeburg"), false, false, 0},
       }) {
    ASSERT_NE(r.force, nullptr) << r.where;
    EXPECT_EQ(r.force->IsEntrenched(), r.entrenched) << r.where;
    EXPECT_EQ(r.force->inCity, r.inCity) << r.where;
    EXPECT_EQ(r.force->siegeValue, r.siege) << r.where;
  }
  // The Prussian landwehr before Danzig digs in wherever in its area it was put.
  auto landwehr = ForceOf(LeaderName::Lambda_PR_B);
  // An unset nickname compares unequal to any string, so this one condition covers a missing
  // force, a missing nickname and a wrong one.
  ASSERT_TRUE(landwehr && landwehr->nickName == std::string("Danzig"));
  EXPECT_TRUE(landwehr->IsEntrenched()) << "entrenched where placed at the start";
  // Entrenchment is bound to a hex: moving the force to 3937, another hex of its area, ends it.
  // The post-set-up hook then records the hex where the force now stands, which is how a player's
  // choice within the area still leaves the landwehr dug in.
  Relocate(landwehr, 3937);
  EXPECT_FALSE(landwehr->IsEntrenched());
  struggle->ForcePostSetUp(*landwehr);
  EXPECT_EQ(landwehr->entrenchmentHex, 3937);
  EXPECT_TRUE(landwehr->IsEntrenched());
  // Barclay's force carries the nickname "Thorn" and is put on a hex of that area, so the hook is
  // seen to go by the nickname and not to entrench whatever was placed by area.
  auto barclay = ForceOf(LeaderName::Barclay);
  Relocate(barclay, 3736);
  struggle->ForcePostSetUp(*barclay);
  EXPECT_FALSE(barclay->IsEntrenched()) << "only the \"Danzig\" force";
}

// The scenario gives two kinds of area: circles around a city, whose radius is also the precision,
// and fixed hex lists with precision 0. A nickname it does not know gives no hexes and precision
// 0.
TEST_F(StruggleOfNationsSetUpTest, SetUpAreasFollowTheWholeNickname) {
  struct Case {
    std::optional<std::string> nick;
    std::vector<int> hexes;
    int precision;
  };
  // "Napoleon", "Napo1" and "Berlin1" would pass a match on the first letters, and "napo" one that
  // ignores case; all must come back empty. An empty nickname and none at all are separate cases,
  // as the field is optional.
  for (const Case& c : std::vector<Case>{
           {"Napo", Sorted(Within("Mainz", 2)), 2},
           {"Davout", Sorted(Within("Hanover", 1)), 1},
           {"Bavaria", {2525, 2526, 2625, 2626, 2627, 2726, 2727}, 0},
           {"Danzig", {4035, 3935, 3937, 3835, 3836}, 0},
           {"Thorn", {3736, 3735, 3634, 3636, 3535, 3536}, 0},
           {"Berlin", Sorted(Within("Berlin", 1)), 1},
           {"Austria", {2528, 2628, 2928}, 0},
           {"Napoleon", {}, 0},
           {"Napo1", {}, 0},
           {"napo", {}, 0},
           {"Berlin1", {}, 0},
           {"", {}, 0},
           {std::nullopt, {}, 0},
       }) {
    auto force = WithNickname(NationType::FR, c.nick);
    auto hexes = struggle->ForceSetUpHexes(*force);
    // Fixed lists are compared in the order the scenario gives them, so reordering one fails the
    // test. Circles are sorted on both sides because their order is only that of the search.
    bool fixed = c.nick == "Bavaria" || c.nick == "Danzig" || c.nick == "Thorn" || c.nick == "Austria";
    EXPECT_EQ(fixed ? hexes : Sorted(hexes), c.hexes) << c.nick.value_or("(none)");
    EXPECT_EQ(struggle->ForceSetUpPrecision(*force), c.precision) << c.nick.value_or("(none)");
  }
  // 1 hex for the city, 6 in the first ring and 12 in the second make 19; a circle cut by the
  // map's edge would hold fewer.
  EXPECT_EQ(Within("Mainz", 2).size(), 19u) << "Mainz and two rings around it";
  // The areas before Danzig and Thorn leave the garrisoned cities out; Königsberg is among them.
  auto danzig = struggle->ForceSetUpHexes(*WithNickname(NationType::FR, "Danzig"));
  auto thorn = struggle->ForceSetUpHexes(*WithNickname(NationType::FR, "Thorn"));
  EXPECT_EQ(Hex("Danzig"), 3936);
  EXPECT_EQ(Hex("Thorn"), 3635);
  EXPECT_EQ(Hex("Königsberg"), 3937);
  // The city hex lies amid the listed ones, so it is easily added by mistake when a list is
  // edited.
  EXPECT_EQ(std::count(danzig.begin(), danzig.end(), 3936), 0);
  EXPECT_EQ(std::count(thorn.begin(), thorn.end(), 3635), 0);
  // These lists are written as bare numbers, with no city lookup behind them, so each number is
  // checked against the map.
  for (const auto& list : {danzig, thorn, struggle->ForceSetUpHexes(*WithNickname(NationType::FR, "Bavaria"))})
    for (int hex : list) EXPECT_TRUE(Map()->IsHexOnMap(hex)) << hex;
}

// Neutral, Unformed and NotInPlay are three distinct answers, and confusing them would not show in
// the order of battle. The last check separates a nation's side from that of a force: Poland is
// Unformed, yet Poniatowski's Polish units count as ProFrench.
TEST_F(StruggleOfNationsSetUpTest, AlignmentOf1813) {
  struct Case {
    N nation;
    SideType side;
  };
  for (const Case& c : std::vector<Case>{
           {N::FR, SideType::ProFrench}, {N::PR, SideType::AntiFrench}, {N::RU, SideType::AntiFrench},
           {N::AU, SideType::Neutral},   {N::Ba, SideType::Neutral},    {N::Na, SideType::Neutral},
           {N::Sa, SideType::Neutral},   {N::Sw, SideType::Neutral},    {N::Sz, SideType::Neutral},
           {N::Ha, SideType::Unformed},  {N::He, SideType::Unformed},   {N::Br, SideType::Unformed},
           {N::Po, SideType::Unformed},  {N::Pm, SideType::Unformed},   {N::Wu, SideType::ProFrench},
           {N::Rc, SideType::ProFrench}, {N::It, SideType::ProFrench},  {N::Ho, SideType::ProFrench},
           {N::We, SideType::ProFrench}, {N::De, SideType::ProFrench},  {N::EN, SideType::NotInPlay},
           {N::SP, SideType::NotInPlay}, {N::TU, SideType::NotInPlay},
       })
    EXPECT_EQ(GD::GetNation(c.nation)->side, c.side) << EnumName(c.nation);
  // Polish units serve France although Poland is not formed.
  EXPECT_EQ(ForceOf(LeaderName::Poniatowski)->side(), SideType::ProFrench);
}

TEST_F(StruggleOfNationsSetUpTest, IdentityCalendarVictoryAndOption) {
  EXPECT_EQ(struggle->StartMonth(), 4);
  EXPECT_EQ(struggle->EndMonth(), 12);
  EXPECT_EQ(struggle->EndYear(), 1813);
  EXPECT_EQ(struggle->imageName, "ScenImg_VIII_StruggleOfNations");
  EXPECT_EQ(struggle->loadingImageName, "ScenLoading_VIII_StruggleOfNations");
  EXPECT_EQ(struggle->history, "Scenario_StruggleOfNations_History");
  EXPECT_EQ(struggle->AIDisclaimer(), L::Str("Scenario_IA_Work"));
  EXPECT_NE(L::Str("Scenario_StruggleOfNations_History"), "Scenario_StruggleOfNations_History") << "a text exists";
  EXPECT_FALSE(struggle->IsCompatibleWithGameType(GameType::SoloAI));
  auto options = struggle->AvailableOptions();
  // The expected count is taken from a plain historical scenario, so an option added there for its
  // heirs too needs no change here; this scenario must offer exactly one more.
  auto base = HistoricalScenario().AvailableOptions();
  EXPECT_EQ(options.size(), base.size() + 1);
  EXPECT_TRUE(options.contains(OptionType::StruggleOfNations_Soult));
  // The order of the conditions is part of the check: the denial of a ProFrench victory comes
  // first.
  std::vector<VictoryConditionType> types;
  for (const auto& condition : struggle->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::DenyProFrenchVictory,
                                                      VictoryConditionType::StruggleOfNations_PFR}));
  EXPECT_EQ(struggle->VictoryConditionsText(SideType::AntiFrench),
            VictoryCondition::BuildCondition(VictoryConditionType::DenyProFrenchVictory)->DisplayText());
  EXPECT_EQ(struggle->VictoryConditionsText(SideType::ProFrench),
            VictoryCondition::BuildCondition(VictoryConditionType::StruggleOfNations_PFR)->DisplayText());
  // If both conditions had the same text, the two checks above would also pass with the sides
  // swapped.
  EXPECT_NE(struggle->VictoryConditionsText(SideType::ProFrench),
            struggle->VictoryConditionsText(SideType::AntiFrench));
  EXPECT_EQ(struggle->VictoryConditionsText(SideType::Neutral), "");
}

}  // namespace
