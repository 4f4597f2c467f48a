// The campaign of 1815 on the map of Europe: both orders of battle with their nicknames, the set-up
// areas of Napoleon's army and the Austrians before Florence, the alignment, the scenario's answers
// on the map's political areas, and every place its rules name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/WaterlooFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;

class WaterlooSetUpTest : public waterloo_test::WaterlooTest {};

TEST_F(WaterlooSetUpTest, BothOrdersOfBattleStandInTableOrder) {
  // Turns a city name into its hex number as text, so the expected rows name cities; the Austrian
  // force nicknamed "Florence" is the one row given by number, hex 1527.
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  // The two vectors are compared whole, so a missing, extra, merged or reordered force fails. Each
  // force prints its own row, which is why Paris and Geneva appear twice. The first 13 rows are
  // the pro-French side, ending with Murat, and the 14 from Munich to Mainz are its enemies.
  EXPECT_EQ(
      ForcesByHex(),
      (std::vector<std::string>{
          at("Paris") + ": Napoleon, 6 FR I, Soult, 3 FR GI, Ney, 1 FR GC \"Paris\"",
          at("Lille") + ": Lambda_FR_A, 4 FR I",
          at("Metz") + ": Lambda_FR_B, 3 FR I",
          at("Lyon") + ": Lambda_FR_C, 4 FR I, 1 FR C",
          at("Strasbourg") + ": Lambda_FR_D, 4 FR I, 1 FR C",
          at("Amiens") + ": 5 FR I, Jerome",
          at("Rheims") + ": 4 FR C",
          at("Tours") + ": 2 FR I",
          at("Geneva") + ": 2 FR I",
          at("Marseilles") + ": 1 FR I",
          at("Paris") + ": Davout",
          at("Geneva") + ": 1 Sz I",
          at("Florence") + ": Murat, 8 Na I, 1 Na C",
          at("Munich") + ": Schwarzenberg, 10 AU I, Ferdinand, 10 AU L, 4 AU C",
          at("Milan") + ": Bellegarde, 8 AU I, 2 AU L, 2 AU C",
          at("Zurich") + ": Lambda_AU_A, 7 AU L, 1 AU C",
          at("Ulm") + ": Lambda_AU_B, 7 AU L, 1 AU C",
          "1527: Lambda_AU_C, 4 AU I, 1 AU C \"Florence\"",
          at("Baden") + ": 1 AU I",
          at("Stuttgart") + ": 1 AU I",
          at("Wurzburg") + ": 1 AU I",
          at("Brussels") + ": Wellington, 5 EN I, Uxbridge, 1 EN K, 2 EN L, 2 EN C, 5 Ho I, 1 Ho C, 1 Br I, Brunswick",
          at("Antwerp") + ": 2 EN I, 1 EN L",
          at("Namur") + ": Blucher, 9 PR I, Lambda_PR_A, 6 PR L, Lambda_PR_B, 2 PR C",
          at("Liege") + ": Bulow, 3 PR I, 2 PR L, 1 PR C",
          at("Coblenz") + ": Kleist, 3 PR I, 2 PR L, 1 PR C",
          at("Mainz") + ": Hohenlohe, 3 He I",
      }));
}

TEST_F(WaterlooSetUpTest, SidesCountThirteenAndFourteenForcesWithTheDutchOnlyAtBrussels) {
  int proFrench = 0, antiFrench = 0;
  // Whatever is not pro-French is counted as anti-French, so a force with a wrong third side would
  // show up in the second total rather than vanish.
  for (const auto& force : later_war::ForcesInPlay(false)) {
    (force->GetSide() == PFR ? proFrench : antiFrench) += 1;
    bool dutch = force->landForceGroup().LandUnitCountByNation(N::Ho) > 0;
    // The equality works both ways: Dutch units outside Brussels fail, and so does a force at
    // Brussels without them.
    EXPECT_EQ(dutch, force->hexNumber() == Hex("Brussels")) << Describe(*force);
  }
  EXPECT_EQ(proFrench, 13);
  EXPECT_EQ(antiFrench, 14);
  // Napoleon and Davout are two separate forces in Paris, as are the French and the Swiss infantry
  // in Geneva; merging either pair would leave one.
  EXPECT_EQ(ForcesAt(Hex("Paris")).size(), 2u);
  EXPECT_EQ(ForcesAt(Hex("Geneva")).size(), 2u);
  // Neither the set-up nor the game's start marks a city or draws a plan.
  EXPECT_TRUE(waterloo->aiStrategies.empty());
}

// The expected set-up area of "Paris" is worked out from map distances, while that of "Florence"
// is a fixed list of six hexes.
TEST_F(WaterlooSetUpTest, SetUpAreasFollowTheWholeNickname) {
  const int paris = Hex("Paris");
  std::vector<int> withinTwo;
  for (int hex : Map()->AllOnMapHexes())
    if (Map()->AirDistance(hex, paris) <= 2) withinTwo.push_back(hex);
  // A hex and its six neighbours make seven, so more than seven shows that the search reached the
  // second ring and that the Paris case compares a real area.
  ASSERT_GT(withinTwo.size(), 7u);
  struct Case {
    std::optional<std::string> nick;
    std::vector<int> area;
    int precision;
  };
  // "Paris2" rules out matching on the beginning of a nickname and "florence" rules out ignoring
  // case. Both must answer like a force with no nickname: no hexes and precision 0.
  for (const Case& c : std::vector<Case>{
           {std::string("Paris"), withinTwo, 2},
           {std::string("Florence"), {1327, 1328, 1426, 1428, 1527, 1528}, 0},
           {std::string("Paris2"), {}, 0},
           {std::string("florence"), {}, 0},
           {std::nullopt, {}, 0},
       }) {
    // Each case uses an Austrian force, even "Paris", so the answer has to come from the nickname
    // and not from the nation.
    auto force = WithNickname(NationType::AU, c.nick);
    // Both sides are sorted because withinTwo follows the order of the map's hex list; the order
    // of the Florence hexes is checked separately below.
    EXPECT_EQ(Sorted(waterloo->ForceSetUpHexes(*force)), Sorted(c.area)) << c.nick.value_or("none");
    EXPECT_EQ(waterloo->ForceSetUpPrecision(*force), c.precision) << c.nick.value_or("none");
  }
  EXPECT_EQ(waterloo->ForceSetUpHexes(*WithNickname(NationType::AU, std::string("Florence"))),
            (std::vector<int>{1527, 1528, 1426, 1428, 1327, 1328}))
      << "in the listed order";
  // The Neapolitans in the city of Florence carry no nickname: they start where they stand.
  auto murat = ForceOf(LeaderName::Murat);
  // Stops the test here if Murat's force is not found, since the next line dereferences the
  // pointer.
  ASSERT_NE(murat, nullptr);
  EXPECT_TRUE(waterloo->ForceSetUpHexes(*murat).empty());
}

TEST_F(WaterlooSetUpTest, NationsStandOnTheirSidesOf1815) {
  struct Case {
    N nation;
    SideType side;
  };
  // Unformed and NotInPlay are different answers: N::We must report the first, while Spain, N::Po
  // and N::TU must report the second.
  for (const Case& c : std::vector<Case>{
           {N::FR, PFR},
           {N::Na, PFR},
           {N::Sz, PFR},
           {N::AU, AFR},
           {N::EN, AFR},
           {N::RU, AFR},
           {N::PR, AFR},
           {N::Ha, AFR},
           {N::He, AFR},
           {N::Br, AFR},
           {N::Ba, AFR},
           {N::Wu, AFR},
           {N::Rc, AFR},
           {N::It, AFR},
           {N::Sw, AFR},
           {N::Sa, AFR},
           {N::Pt, AFR},
           {N::Ho, AFR},
           {N::We, SideType::Unformed},
           {N::SP, SideType::NotInPlay},
           {N::Po, SideType::NotInPlay},
           {N::TU, SideType::NotInPlay},
       })
    EXPECT_EQ(NationOf(c.nation)->side, c.side) << EnumName(c.nation);
  EXPECT_TRUE(waterloo->IsBelgiumPartOfHolland());
  EXPECT_FALSE(waterloo->IsRhinelandPartOfFrance());
  // The two flags must also agree with the territories the nations hold: Brussels counts as Dutch,
  // and Coblenz, in the Rhineland, does not count as French.
  EXPECT_TRUE(NationOf(N::Ho)->TerritoryContains(Hex("Brussels")));
  EXPECT_FALSE(NationOf(N::FR)->TerritoryContains(Hex("Coblenz")));
}

TEST_F(WaterlooSetUpTest, IdentityAndGameTypes) {
  EXPECT_EQ(waterloo->imageName, "ScenImg_X_Waterloo");
  EXPECT_EQ(waterloo->loadingImageName, "ScenLoading_X_Waterloo");
  EXPECT_EQ(waterloo->history, std::optional<std::string>("Scenario_Waterloo_History"));
  EXPECT_EQ(waterloo->notes, std::optional<std::string>("Scenario_Waterloo_Notes"));
  EXPECT_EQ(waterloo->AbsoluteTurnEnd(), 7);
  // Turn 1 is June 1815, turn 7 December.
  for (int month = 6; month <= 12; ++month) {
    SetMonth(1815, month);
    // June gives 6 - 5 = 1 and December 12 - 5 = 7, which is the last turn checked above.
    EXPECT_EQ(GD::GameSequence()->AbsoluteTurn(), month - 5) << month;
  }
  EXPECT_FALSE(waterloo->AllianceInUse());
  for (GameType type : {GameType::Solo, GameType::SoloAI, GameType::Online})
    EXPECT_TRUE(waterloo->IsCompatibleWithGameType(type)) << EnumName(type);
  // The fixture has already placed the armies, so the count is taken first and compared
  // afterwards: calling SetUp for the neutral side must not add or remove a force.
  const std::size_t before = later_war::ForcesInPlay(false).size();
  waterloo->SetUp(SideType::Neutral);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), before);
}

TEST_F(WaterlooSetUpTest, EveryPlaceTheScenarioNamesIsOnTheMap) {
  // The list goes beyond the cities where forces start, for example London and Bremen. A misspelt
  // name would fail here by not giving a positive hex number.
  for (const char* place :
       {"Paris",      "Lille",    "Metz",   "Lyon",     "Strasbourg", "Amiens",    "Rheims", "Tours",     "Geneva",
        "Marseilles", "Florence", "Munich", "Milan",    "Zurich",     "Ulm",       "Baden",  "Stuttgart", "Wurzburg",
        "Brussels",   "Antwerp",  "Namur",  "Liege",    "Coblenz",    "Mainz",     "London", "Munster",   "Frankfurt",
        "Verdun",     "Le Havre", "Nevers", "Boulogne", "Amsterdam",  "Cherbourg", "Calais", "Bremen",    "Genoa"})
    EXPECT_GT(Hex(place), 0) << place;
  // These hexes are known by number alone, so they are checked against the map directly. The first
  // six are the "Florence" set-up area.
  for (int hex : {1527, 1528, 1426, 1428, 1327, 1328, 2516, 2717, 2918, 3118, 3119, 2615, 2616, 2515,
                  2517, 2415, 2417, 2617, 2817, 2519, 2618, 2518, 2620, 2520, 2619, 2720, 2819})
    EXPECT_TRUE(Map()->IsHexOnMap(hex)) << hex;
  // The constant and the name lookup must lead to the same hex, or rules using one would disagree
  // with rules using the other.
  EXPECT_EQ(Hex("Paris"), Waterloo::PARIS_HEX);
}

}  // namespace
