// The war of 1809 on the map of Europe: both orders of battle with and without the Polish option,
// the set-up areas by whole nickname and their markers, the alignment, the cities marked French at
// the start, identity, options and victory texts, and the sea links of Walcherin that every new and
// loaded game lays and the next game on the map no longer has.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using N = NationType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// No game is started before a test body runs, so wagram stays null until the test itself calls
// Begin. That leaves each test free to choose its options first, and a new test has to call Begin
// before it touches wagram.
class WagramSetUpTest : public early_test::EarlyScenarioTest {
 protected:
  // Start returns the scenario by its general type, and the cast narrows it so that tests can ask
  // the Wagram rules directly. ASSERT_NE may only stand in a function returning void, which is why
  // the scenario is kept in a member instead of being returned.
  void Begin(const std::vector<OptionType>& options = {}) {
    wagram = std::dynamic_pointer_cast<Wagram>(Start(ScenarioTitle::Wagram, options));
    ASSERT_NE(wagram, nullptr);
  }
  // Turns the forces of one side into readable rows in the order in which ForcesInPlay lists them.
  // Comparing two such vectors therefore checks place, contents, nickname and order at once, and a
  // mismatch prints as text. Davout's row, for example, is the number of Ratisbon followed by:
  // Davout, 4 FR I, 6 FR C "Davout".
  static std::vector<std::string> ForcesOfSide(SideType side) {
    std::vector<std::string> rows;
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->side() == side) {
        std::string row = std::to_string(force->hexNumber()) + ": " + Describe(*force);
        // The nickname is written only when there is one, so a force that gains or loses its
        // nickname no longer matches its expected row. Set-up areas hang on the nickname, which
        // makes such a change matter.
        if (force->nickName) row += " \"" + *force->nickName + "\"";
        rows.push_back(row);
      }
    return rows;
  }
  // The two names are passed on in the order given, so a test can ask for the same side from
  // either end.
  static bool Crossing(const char* a, const char* b) {
    return Map()->IsHexConnection(Hex(a), Hex(b), HexSideType::SeaCrossing);
  }

  std::shared_ptr<Wagram> wagram;
};

// The number is looked up by name when the call is made, so expected rows follow the names on the
// map instead of repeating hex numbers.
std::string At(const char* city) { return std::to_string(GD::map()->GetHexFromName(city)); }

// A function and not a constant, because each row asks the map for its hex numbers and so can only
// be built while the map is there. The order of the 26 rows is part of the expectation. Ulm
// appears twice: the nicknamed force comes before Massena's, and the test of the set-up areas
// relies on that order when it indexes the two forces on that hex.
std::vector<std::string> FrenchOrderOfBattle() {
  return {
      At("Paris") + ": Napoleon",
      At("Dresden") + ": Bernadotte, 2 Sa I, 1 Sa C",
      At("Florence") + ": Murat, 4 Na I",
      At("Venice") + ": Eugene, 3 It I, 1 It C",
      At("Warsaw") + ": Poniatowski, 2 Po I, 1 Po C",
      At("Ratisbon") + ": Davout, 4 FR I, 6 FR C \"Davout\"",
      At("Ulm") + ": Lambda_FR_A, 4 FR I \"Ulm\"",
      "1731: Marmont, 3 It I",
      At("Ulm") + ": Massena, 8 FR I",
      At("Strasbourg") + ": 2 FR I, 2 FR GI, 1 FR GC",
      At("Mainz") + ": 1 FR I, 1 FR C",
      At("Stralsund") + ": 1 FR I",
      At("Stettin") + ": 1 FR I",
      At("Thorn") + ": 1 FR I",
      At("Antwerp") + ": 1 FR I",
      At("Hanover") + ": 1 FR I",
      At("Hamburg") + ": 1 FR I",
      At("Bremen") + ": 1 FR I",
      At("Danzig") + ": 1 FR I",
      At("Cassel") + ": Jerome, 3 We I",
      At("Amsterdam") + ": Lambda_Ho, 4 Ho I, 1 Ho C",
      At("Munich") + ": Lambda_FR_B, 5 Ba I, 1 Ba C",
      At("Frankfurt") + ": 1 Rc I, 1 Pt I",
      At("Baden") + ": 1 Rc I",
      At("Lubeck") + ": 1 De I",
      At("Stuttgart") + ": 2 Wu I",
  };
}

// Both tables are compared as whole vectors, so an extra force, a missing one or two rows
// exchanged all fail. Forces that share a city, as at Vienna and Leoben, must stay separate and in
// this order.
TEST_F(WagramSetUpTest, BothOrdersOfBattleStandInTableOrder) {
  Begin();
  EXPECT_EQ(ForcesOfSide(PFR), FrenchOrderOfBattle());
  EXPECT_EQ(ForcesOfSide(AFR), (std::vector<std::string>{
                                   At("Vienna") + ": Charles, 25 AU I, Hiller, 4 AU C, Louis \"Charles\"",
                                   At("Leoben") + ": John, 8 AU I, Lambda_AU_K, 6 AU L, 2 AU C \"John\"",
                                   At("Prague") + ": Lambda_AU_B, 9 AU I, Lambda_AU_C, 1 AU C \"Prague\"",
                                   At("Lublin") + ": Ferdinand, 7 AU I, 1 AU C",
                                   At("Vienna") + ": Lambda_AU_D, 2 AU I",
                                   At("Budapest") + ": 3 AU I",
                                   At("Innsbruck") + ": 3 AU L",
                                   At("Leoben") + ": 1 AU L",
                                   At("Olmutz") + ": 1 AU L",
                               }));
  // The 26 French rows and the 9 Austrian ones already make 35, so this total leaves no room for a
  // force of a third side, which ForcesOfSide would not have shown.
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 35u) << "England, Russia and Prussia have nobody on the map";
  // The Portuguese battalion at Frankfurt belongs to France; the Rhine infantry to itself.
  auto frankfurt = ForcesAt(Hex("Frankfurt"));
  // The sizes are asserted, not just expected, because front and the indexing below would read
  // past the end of a shorter list.
  ASSERT_EQ(frankfurt.size(), 1u);
  auto units = frankfurt.front()->GetLandUnits();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]->nationType(), N::Rc);
  // Undefined is what a unit carries when it belongs to its own nation. The Portuguese unit beside
  // it names France as owner instead, while its nationType stays Pt.
  EXPECT_EQ(units[0]->owningNationType, N::Undefined);
  EXPECT_EQ(units[1]->nationType(), N::Pt);
  EXPECT_EQ(units[1]->owningNationType, N::FR);
  // Portugal itself is not in play in this scenario, as the test of the sides shows, yet the stack
  // that holds its battalion must still count as French.
  EXPECT_EQ(frankfurt.front()->side(), PFR);
}

// The option is checked against the unchanged table plus one row, so it may add the Polish
// infantry but neither move nor replace anything else.
TEST_F(WagramSetUpTest, TheDuchyOfWarsawOptionAddsOnePolishInfantryAtPosen) {
  Begin({OptionType::Wagram_Poland});
  auto expected = FrenchOrderOfBattle();
  // Appended at the end because the option's force is expected after all the forces of the table;
  // placing it earlier during set-up would fail the comparison.
  expected.push_back(At("Posen") + ": 1 Po I");
  EXPECT_EQ(ForcesOfSide(PFR), expected);
  EXPECT_EQ(ForcesOfSide(AFR).size(), 9u);
  // The second game must start from a fresh state, or the forces of the first could be counted
  // with its own.
  Restart();
  Begin({OptionType::Wagram_Tyrol});
  // 26 is the length of the table without Posen, so this also shows that the Polish option of the
  // previous game has not carried over.
  EXPECT_EQ(ForcesOfSide(PFR).size(), 26u) << "the Tyrol option places nobody";
}

// The area and the precision are two separate answers and are checked side by side. Davout has a
// list of hexes with precision 0, Ulm a list with precision 2, and Charles a whole circle with
// precision 4, so neither value can be derived from the other.
TEST_F(WagramSetUpTest, SetUpAreasAndMarkersFollowTheWholeNickname) {
  Begin();
  std::vector<int> charles;
  // The expected area of Charles is computed, not listed: every hex on the map at an air distance
  // of at most 4 from Vienna, with Vienna itself at distance 0 included.
  for (int hex : Map()->AllOnMapHexes())
    if (Map()->AirDistance(hex, Hex("Vienna")) <= 4) charles.push_back(hex);
  // Sorted because only membership matters for the circle. The same is done to the scenario's
  // answer below, so that both sides of the comparison have one order.
  std::sort(charles.begin(), charles.end());
  struct Case {
    std::optional<std::string> nick;
    std::vector<int> hexes;
    int precision;
  };
  // The first five rows are the known nicknames, whose hexes are compared in the order listed, the
  // city first. The last five must all give an empty list and precision 0: a known name with
  // something added, a known name in lower case, a city that is no nickname, an empty nickname and
  // none at all. A match by prefix or without regard to case would fail here.
  for (const Case& c : std::vector<Case>{
           {"Davout", {Hex("Ratisbon"), 2826, 2726, 2727, 2625, 2626, 2526, 2527}, 0},
           {"Ulm", {Hex("Ulm"), 2825, 2726, 2625, 2626, 2526}, 2},
           {"Charles", charles, 4},
           {"John",
            {Hex("Leoben"), 2430, 2431, 2432, 2330, 2331, 2332, 2333, 2230, 2232, 2233, 2131, 2132, 2133, 2031, 2032},
            0},
           {"Prague",
            {Hex("Prague"), 3028, 3029, 3030, 3031, 2928, 2929, 2931, 2932, 2828, 2829, 2830, 2831, 2729, 2730, 2731},
            0},
           {"Charles1", {}, 0},
           {"ulm", {}, 0},
           {"Vienna", {}, 0},
           {"", {}, 0},
           {std::nullopt, {}, 0},
       }) {
    // Every probe is a French force, even for the Austrian nicknames, so the answer has to come
    // from the nickname alone and not from the nation.
    auto hexes = wagram->ForceSetUpHexes(*WithNickname(NationType::FR, c.nick));
    if (c.nick == "Charles") std::sort(hexes.begin(), hexes.end());
    EXPECT_EQ(hexes, c.hexes) << c.nick.value_or("(none)");
    EXPECT_EQ(wagram->ForceSetUpPrecision(*WithNickname(NationType::FR, c.nick)), c.precision)
        << c.nick.value_or("(none)");
  }
  // Guards the computed circle itself. Four full rings and their centre hold 1 + 6 + 12 + 18 + 24
  // = 61 hexes, of which those off the map drop out. Were the circle empty or tiny, the comparison
  // above would prove little.
  EXPECT_GT(charles.size(), 40u) << "four rings of land around Vienna";
  // Of the two forces on Ulm only the nicknamed one may be shifted; Massena stays.
  auto ulm = ForcesAt(Hex("Ulm"));
  ASSERT_EQ(ulm.size(), 2u);
  // Index 0 is the nicknamed force and index 1 is Massena's, following the order of the set-up.
  // Standing on the same hex must not lend Massena the area of his neighbour.
  EXPECT_FALSE(wagram->ForceSetUpHexes(*ulm[0]).empty());
  EXPECT_EQ(wagram->ForceSetUpPrecision(*ulm[0]), 2);
  EXPECT_TRUE(wagram->ForceSetUpHexes(*ulm[1]).empty());
  EXPECT_EQ(wagram->ForceSetUpPrecision(*ulm[1]), 0);
  // From here the question goes to the forces of the real set-up, which shows that they carry the
  // nicknames the rule looks for.
  EXPECT_EQ(wagram->ForceSetUpPrecision(*ForceOf(LeaderName::Charles)), 4);
  EXPECT_EQ(wagram->ForceSetUpPrecision(*ForceOf(LeaderName::Davout)), 0);
}

TEST_F(WagramSetUpTest, NationsTakeTheirSidesOf1809) {
  Begin();
  struct Case {
    N nation;
    SideType side;
  };
  std::vector<Case> cases{
      {N::AU, AFR}, {N::EN, AFR}, {N::RU, SideType::Neutral}, {N::PR, SideType::Neutral}, {N::Sw, SideType::Neutral}};
  // The cases are grouped by the side they share, so a nation that changes sides is moved from one
  // list to another. Unformed and NotInPlay are kept apart because they are different states, even
  // though neither nation fights for a side.
  for (N ally : {N::FR, N::Ba, N::Wu, N::Rc, N::It, N::Sz, N::Ho, N::Na, N::De, N::Po, N::Sa, N::We})
    cases.push_back({ally, PFR});
  for (N gone : {N::He, N::Br, N::Ha, N::Pm}) cases.push_back({gone, SideType::Unformed});
  for (N out : {N::SP, N::Pt, N::TU, N::Da}) cases.push_back({out, SideType::NotInPlay});
  for (const Case& c : cases) EXPECT_EQ(GD::GetNation(c.nation)->side, c.side) << EnumName(c.nation);
  EXPECT_EQ(wagram->MainNationType(PFR), N::FR);
  EXPECT_EQ(wagram->MainNationType(AFR), N::AU);
  // The neutral side has no power of its own here and is answered with Austria, the same as the
  // coalition.
  EXPECT_EQ(wagram->MainNationType(SideType::Neutral), N::AU);
}

// The marks are taken from who holds a city once the forces stand. Danzig and Amsterdam show that
// allied and garrisoned places count as well as Paris, while neutral Berlin and enemy Vienna do
// not.
TEST_F(WagramSetUpTest, CitiesHeldByFranceAfterTheSetUpAreMarkedSo) {
  Begin();
  for (const char* city : {"Paris", "Dresden", "Munich", "Amsterdam", "Danzig"})
    EXPECT_TRUE(Map()->HasHexBeenInitallyControlled(Hex(city), PFR)) << city;
  for (const char* city : {"Vienna", "Prague", "Berlin", "London"})
    EXPECT_FALSE(Map()->HasHexBeenInitallyControlled(Hex(city), PFR)) << city;
  // A side that places nothing still marks the cities France holds then.
  ASSERT_TRUE(ForcesAt(Hex("Cracow")).empty());
  // Cracow is empty and unmarked at this point, so the mark found at the end can only stem from
  // the steps that follow.
  EXPECT_FALSE(Map()->HasHexBeenInitallyControlled(Hex("Cracow"), PFR));
  Relocate(ForceOf(LeaderName::Massena), Hex("Cracow"));
  std::size_t before = later_war::ForcesInPlay(false).size();
  // SetUp is called a second time, for a side without any forces. The count of forces must stay
  // the same, which shows that the marks are renewed without placing the armies again.
  wagram->SetUp(SideType::Neutral);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), before);
  EXPECT_TRUE(Map()->HasHexBeenInitallyControlled(Hex("Cracow"), PFR));
}

TEST_F(WagramSetUpTest, IdentityCalendarOptionsAndVictory) {
  Begin();
  EXPECT_EQ(wagram->title, ScenarioTitle::Wagram);
  EXPECT_EQ(wagram->imageName, "ScenImg_VI_Wagram");
  EXPECT_EQ(wagram->loadingImageName, "ScenLoading_VI_Wagram");
  EXPECT_EQ(wagram->history, "Scenario_Wagram_History");
  EXPECT_EQ(wagram->Notes(), "");
  EXPECT_NE(L::Str("Scenario_Wagram_History"), "Scenario_Wagram_History") << "a text exists";
  EXPECT_EQ(wagram->AIDisclaimer(), L::Str("Scenario_IA_Work"));
  // Year and month are joined into one number, so 180903 is March 1809. March to October inclusive
  // gives 10 - 3 + 1 = 8 turns, the value that AbsoluteTurnEnd has to agree with.
  EXPECT_EQ(wagram->StartYear() * 100 + wagram->StartMonth(), 180903);
  EXPECT_EQ(wagram->EndYear() * 100 + wagram->EndMonth(), 180910);
  EXPECT_EQ(wagram->AbsoluteTurnEnd(), 8);
  for (auto [type, offered] : std::vector<std::pair<GameType, bool>>{
           {GameType::Solo, true}, {GameType::Online, true}, {GameType::SoloAI, true}, {GameType::HotSeat, false}})
    EXPECT_EQ(wagram->IsCompatibleWithGameType(type), offered) << EnumName(type);
  auto options = wagram->AvailableOptions();
  std::vector<OptionType> names;
  for (const auto& [type, option] : options) names.push_back(type);
  std::vector<OptionType> expected;
  // The inherited options are read from the base scenario instead of being listed, so adding one
  // there does not break this test. The comparison does require the two options of Wagram to
  // follow them when the container is walked.
  for (const auto& [type, option] : HistoricalScenario().AvailableOptions()) expected.push_back(type);
  expected.push_back(OptionType::Wagram_Poland);
  expected.push_back(OptionType::Wagram_Tyrol);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(options.at(OptionType::Wagram_Poland)->advantagingSide, PFR);
  EXPECT_EQ(options.at(OptionType::Wagram_Tyrol)->advantagingSide, AFR);
  std::vector<VictoryConditionType> types;
  for (const auto& condition : wagram->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::DenyProFrenchVictory,
                                                      VictoryConditionType::Wagram_PFR}));
  // The expected texts are built from the condition types, so a change of wording does not matter,
  // only which condition belongs to which side. The inequality further down rules out that both
  // sides fall back on one common text.
  EXPECT_EQ(wagram->VictoryConditionsText(AFR),
            VictoryCondition::BuildCondition(VictoryConditionType::DenyProFrenchVictory)->DisplayText());
  EXPECT_EQ(wagram->VictoryConditionsText(PFR),
            VictoryCondition::BuildCondition(VictoryConditionType::Wagram_PFR)->DisplayText());
  EXPECT_NE(wagram->VictoryConditionsText(PFR), wagram->VictoryConditionsText(AFR));
  EXPECT_EQ(wagram->VictoryConditionsText(SideType::Neutral), "");
}

TEST_F(WagramSetUpTest, EveryNewAndLoadedGameLinksWalcherinToTheDutchCoastOnce) {
  Begin();
  // The numbers are fixed here because later checks use 3317 and 3319 directly.
  EXPECT_EQ(Hex("Walcherin"), 3317);
  EXPECT_EQ(Hex("Amsterdam"), 3319);
  EXPECT_EQ(Hex("Antwerp"), 3218);
  EXPECT_TRUE(Crossing("Walcherin", "Amsterdam"));
  EXPECT_TRUE(Crossing("Amsterdam", "Walcherin")) << "a side is the same either way";
  EXPECT_TRUE(Crossing("Walcherin", "Antwerp"));
  // Counted with both links already laid. It is the reference for the rest of the test: unchanged
  // after another reload or a load, and two lower once the map has been reset.
  auto sides = Map()->GetHexConnections().size();
  wagram->Reload();
  EXPECT_EQ(Map()->GetHexConnections().size(), sides) << "a second reload records nothing new";
  // This compares the whole value of the side and does not just ask for the crossing, so any other
  // kind recorded on it would fail.
  EXPECT_EQ(Map()->GetHexConnection(3317, 3319), HexSideType::SeaCrossing);

  SaveAndReload();
  EXPECT_TRUE(Crossing("Walcherin", "Amsterdam")) << "after a load";
  EXPECT_TRUE(Crossing("Walcherin", "Antwerp"));
  EXPECT_EQ(Map()->GetHexConnections().size(), sides);

  // The next game on the same map model starts from the map's own sides.
  Map()->InitData();
  EXPECT_FALSE(Crossing("Walcherin", "Amsterdam"));
  EXPECT_FALSE(Crossing("Walcherin", "Antwerp"));
  // Each link counts as one entry although it can be asked from both ends, hence two fewer for two
  // links.
  EXPECT_EQ(Map()->GetHexConnections().size(), sides - 2);

  // Another scenario on the same map must not inherit the crossings, which belong to Wagram alone.
  Start(ScenarioTitle::Waterloo);
  EXPECT_FALSE(Crossing("Walcherin", "Amsterdam")) << "a Waterloo game started next";
  EXPECT_FALSE(Crossing("Walcherin", "Antwerp"));
}

TEST_F(WagramSetUpTest, ASideLaidOverAnExistingOneGivesItBackAsItWas) {
  Begin();
  auto grid = Map();
  int a = Hex("Mainz");
  // Any land neighbour will do, since the test compares with whatever lies on that side beforehand
  // and assumes no particular kind.
  int b = grid->AdjacentLandHexesAsInt(a).front();
  HexSideType before = grid->GetHexConnection(a, b);
  // The side is laid twice, the second time from the other end and with another kind. The reset
  // has to return the value from before the first change; remembering the value before the latest
  // one would bring back the sea crossing instead.
  grid->AddGameHexConnection(a, b, HexSideType::SeaCrossing);
  grid->AddGameHexConnection(b, a, HexSideType::MountainPass);
  EXPECT_TRUE(grid->IsHexConnection(a, b, HexSideType::SeaCrossing | HexSideType::MountainPass));
  grid->InitData();
  EXPECT_EQ(grid->GetHexConnection(a, b), before);
}

TEST_F(WagramSetUpTest, APlaceTheMapLacksLaysNoSideAndIsLogged) {
  Begin();
  // Taken while both links are in place, so after the reset the map holds two fewer, and the
  // reload must leave it at that number.
  auto sides = Map()->GetHexConnections().size();
  Map()->InitData();
  // The island under another spelling: Walcherin is no longer a name of the map.
  Map()->AddNameOnMap(3317, "Walcheren");
  ASSERT_EQ(Hex("Walcherin"), -1);
  // Messages from earlier steps stay in the log, so the new ones are found by starting at this
  // count.
  std::size_t before = test_support::LoggedMessages().size();
  wagram->Reload();
  EXPECT_EQ(Map()->GetHexConnections().size(), sides - 2);
  auto messages = test_support::LoggedMessages();
  // Asserted because the next line indexes the first new message, which belongs to Amsterdam, the
  // first link tried.
  ASSERT_EQ(messages.size(), before + 2) << "one line per missing link";
  EXPECT_NE(messages[before].find("no sea crossing from Walcherin to Amsterdam"), std::string::npos)
      << messages[before];
  // -1 is what the lookup returned for the missing name. Such a number, or 0, must answer plainly
  // that there is no crossing.
  for (int hex : {-1, 0}) EXPECT_FALSE(Map()->IsHexConnection(hex, 3319, HexSideType::SeaCrossing));
}

TEST_F(WagramSetUpTest, ThePlacesOfTheRulesLieOnTheMap) {
  Begin();
  // An unknown name yields a number that is not on the map, so a misspelt place is reported here
  // by name instead of showing up as a rule that has no effect.
  for (const char* place :
       {"Paris",     "Dresden",   "Florence",  "Venice", "Warsaw",    "Ratisbon", "Ulm",       "Strasbourg",
        "Mainz",     "Stralsund", "Stettin",   "Thorn",  "Antwerp",   "Hanover",  "Hamburg",   "Bremen",
        "Danzig",    "Cassel",    "Amsterdam", "Munich", "Frankfurt", "Baden",    "Lubeck",    "Stuttgart",
        "Posen",     "Vienna",    "Leoben",    "Prague", "Lublin",    "Budapest", "Innsbruck", "Olmutz",
        "Brunswick", "Berlin",    "Milan",     "Cracow", "Walcherin", "London",   "Grodno"})
    EXPECT_TRUE(Map()->IsHexOnMap(Hex(place))) << place;
  // 1731 is where Marmont stands in the French table, given by number there as well.
  for (int hex : {1731, 3144, 3043, 2944, 2844, 2745}) EXPECT_TRUE(Map()->IsHexOnMap(hex)) << hex;
  // The supply sources of the rules other than the island are cities.
  for (const char* city : {"Antwerp", "Amsterdam", "Thorn", "Innsbruck"})
    EXPECT_TRUE(Map()->HasCity(Hex(city))) << city;
}

}  // namespace
