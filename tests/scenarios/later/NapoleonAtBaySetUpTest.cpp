// The campaign of 1814 on the map of Europe: both orders of battle with their nicknames, the set-up
// areas of the nicknamed allied armies, the alignment, the identity and every place the rules name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBayFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

// Starts the 1814 campaign through the shared fixture, which holds the scenario in bay, and
// compares the position with tables written out by hand. City names go through Hex, so the
// expected strings follow the map, while a few hexes are pinned as bare numbers. Forces are read
// back as text for the order of battle, counted by side, and then probed with made-up nicknames to
// show how the set-up area and precision are chosen. The last tests cover alignment, calendar and
// place names, which the rest of the scenario relies on.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;

class NapoleonAtBaySetUpTest : public napoleon_at_bay_test::NapoleonAtBayTest {};

// The list compares in sequence, so a force moved in the table fails here even when its hex and
// units are right. Amsterdam shows that the order is not by hex: its French garrison comes
// twelfth, its English force after Metz and Bulow later still. A nickname follows the units in
// quotes, and forces without one end at the last unit.
TEST_F(NapoleonAtBaySetUpTest, BothOrdersOfBattleStandInTableOrder) {
  // Expected entries use the map's own number for a city. The hexes 1317, 2021 and 3023 are
  // written as plain digits instead.
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  EXPECT_EQ(
      ForcesByHex(),
      (std::vector<std::string>{
          at("Paris") + ": Napoleon, 6 FR I, Joseph, 1 FR GI",
          at("Bayonne") + ": Soult, 11 FR I, 2 FR C",
          at("Coblenz") + ": Marmont, 1 FR C, Ney, 2 FR GI",
          at("Strasbourg") + ": Victor, 2 FR I, 1 FR C",
          at("Venice") + ": Eugene, 8 It I, 1 It C",
          at("Rheims") + ": Lambda_FR_F, 2 FR I, 2 FR GI",
          at("Liege") + ": Lambda_FR_G, 2 FR I, 1 FR C",
          at("Antwerp") + ": Lambda_FR_H, 3 FR I",
          "1317: Lambda_FR_I, 6 It I, 1 It C",
          at("Cologne") + ": Jerome, 1 FR I",
          at("Mainz") + ": 3 FR I",
          at("Amsterdam") + ": 2 FR I",
          at("Namur") + ": 1 FR GC",
          at("Brussels") + ": 1 FR I",
          at("Frankfurt") + ": 1 FR I",
          at("Lyon") + ": 1 FR I",
          at("Geneva") + ": 1 FR I",
          at("Neuchatel") + ": 1 FR I",
          at("Wurzburg") + ": 1 FR I",
          at("Milan") + ": 1 It I",
          at("Metz") + ": 1 Po I",
          at("Amsterdam") + ": Lambda_EN, 2 EN I \"Amsterdam2\"",
          at("Zurich") + ": Lambda_AU_A, 9 AU I, Schwarzenberg, 5 AU L, 2 AU C",
          at("Trieste") + ": Hiller, 7 AU I, 3 AU L, 1 AU C",
          at("Ulm") + ": Lambda_AU_B, 4 AU L, 1 AU C",
          at("Baden") + ": Lambda_AU_C, 3 AU L",
          at("Florence") + ": 5 AU L",
          at("Innsbruck") + ": 1 AU I, 1 AU L",
          "2021: 2 AU I",
          "3023: Blucher, 3 PR I, Yorck, 1 PR L \"Coblenz\"",
          at("Amsterdam") + ": Bulow, 3 PR I, 2 PR L, 1 PR C \"Amsterdam1\"",
          at("Munster") + ": Kleist, 1 PR I, 1 PR L, 1 PR C",
          at("Munich") + ": Lambda_PR_A, 2 PR I \"Munich1\"",
          at("Frankfurt") + ": Lambda_RU_A, 5 RU I, 1 RU C, 1 RU CC \"Frankfurt2\"",
          at("Frankfurt") + ": Lambda_PR_B, 2 He I \"Frankfurt1\"",
          at("Munich") + ": Barclay, 2 RU I, Constantine, 4 RU GI, Wittgenstein, 1 RU C, 1 RU GC, 2 RU CC \"Munich2\"",
          at("Frankfurt") + ": Lambda_RU_B, 4 RU I, 1 RU C, 1 RU CC \"Frankfurt3\"",
          at("Munster") + ": Lambda_RU_C, 5 RU I, 2 RU C, 1 RU CC",
          at("Barcelona") + ": Cuesta, 5 SP I, Hill, 4 EN I, 1 SP C",
          at("San Sebastian") + ": Blake, 2 SP I, Wellington, 6 EN I, Beresford, 1 EN C, Lambda_Pt, 6 Pt I",
      }));
}

TEST_F(NapoleonAtBaySetUpTest, TwentyOneFrenchAndNineteenAlliedForcesMeetOnAmsterdamAndFrankfurt) {
  int proFrench = 0, antiFrench = 0;
  // The conditional picks which counter grows, and whatever is not PFR lands in the second one.
  // The exact totals 21 and 19 therefore also fix the number of forces in play at 40.
  for (const auto& force : later_war::ForcesInPlay(false)) (force->GetSide() == PFR ? proFrench : antiFrench) += 1;
  EXPECT_EQ(proFrench, 21);
  EXPECT_EQ(antiFrench, 19);
  for (const char* city : {"Amsterdam", "Frankfurt"}) {
    bool french = false, allied = false;
    for (const auto& force : ForcesAt(Hex(city))) (force->GetSide() == PFR ? french : allied) = true;
    EXPECT_TRUE(french && allied) << city;
  }
  // The areas in the next test are lists of bare numbers around these two hexes, so a renumbered
  // map shows up here first.
  EXPECT_EQ(Hex("Amsterdam"), 3319);
  EXPECT_EQ(Hex("Frankfurt"), 3024);
}

// Area and precision are asked for separately and follow separate tests of the nickname, which is
// why each case carries both expectations.
TEST_F(NapoleonAtBaySetUpTest, SetUpAreasFollowTheNicknameInOrder) {
  const int munich = Hex("Munich");
  // Munich's area is worked out from the map by distance rather than listed. Distance 0 passes the
  // test, so the city itself belongs to it.
  std::vector<int> withinThree;
  for (int hex : Map()->AllOnMapHexes())
    if (Map()->AirDistance(hex, munich) <= 3) withinThree.push_back(hex);
  // Keeps the comparison from passing on a nearly empty list. A full disc of radius three holds 1
  // + 6 + 12 + 18 = 37 hexes, so more than 20 leaves room for hexes lost at an edge.
  ASSERT_GT(withinThree.size(), 20u);
  // The order of these hexes is part of the expectation, because the Amsterdam1 and Amsterdam2
  // cases compare without sorting.
  const std::vector<int> amsterdam = {3318, 3418, 3419, 3320, 3219, 3321};
  const std::vector<int> frankfurt = {3023, 3124, 3125, 3126, 3025, 3026, 2924,
                                      2925, 2926, 3223, 3224, 3225, 2824, 2825};
  const std::vector<int> coblenz = {2924, 3023, 3123, 3124, 3222, 3223};
  struct Case {
    std::optional<std::string> nick;
    std::vector<int> area;
    int precision;
  };
  // Amsterdam and Frankfurt match anywhere in the nickname, so a trailing digit does no harm,
  // while Coblenz must match whole and Coblenz1 gets no area. Case counts, as the lower-case
  // amsterdam shows. MunichAmsterdam takes the Amsterdam hexes yet keeps precision 3, so the
  // precision looks for Munich by itself.
  for (const Case& c : std::vector<Case>{
           {std::string("Amsterdam1"), amsterdam, 0},
           {std::string("Amsterdam2"), amsterdam, 0},
           {std::string("Frankfurt3"), frankfurt, 0},
           // Containment decides before the Munich test: Amsterdam wins.
           {std::string("MunichAmsterdam"), amsterdam, 3},
           {std::string("Munich2"), withinThree, 3},
           {std::string("Coblenz"), coblenz, 0},
           {std::string("Coblenz1"), {}, 0},
           {std::string("amsterdam"), {}, 0},
           {std::nullopt, {}, 0},
       }) {
    // The same nation is passed for each probe, so differences between the results come from the
    // nickname alone.
    auto force = WithNickname(NationType::RU, c.nick);
    const auto area = bay->ForceSetUpHexes(*force);
    // A nickname beginning with Munich is compared after sorting, since the expected list was
    // gathered in the map's own order. The other cases must match hex for hex in sequence.
    if (c.nick && c.nick->find("Munich") == 0)
      EXPECT_EQ(Sorted(area), Sorted(c.area)) << *c.nick;
    else
      EXPECT_EQ(area, c.area) << c.nick.value_or("none");
    EXPECT_EQ(bay->ForceSetUpPrecision(*force), c.precision) << c.nick.value_or("none");
  }
  auto contains = [](const std::vector<int>& hexes, int hex) {
    return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
  };
  // Both cities are held by the two sides at once and are left out of their own areas, whereas
  // Munich is part of its area.
  EXPECT_FALSE(contains(amsterdam, Hex("Amsterdam")));
  EXPECT_FALSE(contains(frankfurt, Hex("Frankfurt")));
  EXPECT_TRUE(contains(withinThree, munich));
  // The Coblenz army stands on the second hex of its area; the city holds the French.
  auto blucher = ForceOf(LeaderName::Blucher);
  ASSERT_NE(blucher, nullptr);
  // Index 1 is 3023, the hex that the order of battle gives Blucher.
  EXPECT_EQ(blucher->hexNumber(), coblenz[1]);
  EXPECT_NE(ForceOf(LeaderName::Marmont), nullptr);
  EXPECT_EQ(ForceOf(LeaderName::Marmont)->hexNumber(), Hex("Coblenz"));
  // Kleist stands at Munster without a nickname, so a force from the real table gets the same
  // empty answer as the probe with none.
  EXPECT_TRUE(bay->ForceSetUpHexes(*ForceOf(LeaderName::Kleist)).empty());
}

// Two nations stand outside both camps in different ways: We is Unformed and TU is NotInPlay. The
// states are distinct values, so neither may be replaced by the other.
TEST_F(NapoleonAtBaySetUpTest, NationsStandOnTheirSidesOf1814) {
  struct Case {
    N nation;
    SideType side;
  };
  for (const Case& c : std::vector<Case>{
           {N::FR, PFR},
           {N::It, PFR},
           {N::Sz, PFR},
           {N::Po, PFR},
           {N::AU, AFR},
           {N::EN, AFR},
           {N::SP, AFR},
           {N::RU, AFR},
           {N::PR, AFR},
           {N::Ha, AFR},
           {N::He, AFR},
           {N::Br, AFR},
           {N::Ba, AFR},
           {N::Wu, AFR},
           {N::Rc, AFR},
           {N::Na, AFR},
           {N::Sw, AFR},
           {N::Sa, AFR},
           {N::Pt, AFR},
           {N::Ho, AFR},
           {N::De, AFR},
           {N::We, SideType::Unformed},
           {N::TU, SideType::NotInPlay},
       })
    EXPECT_EQ(NationOf(c.nation)->side, c.side) << EnumName(c.nation);
  // Hanover's second entry changes nothing.
  const SideType before = NationOf(N::Ha)->side;
  // Ha is already on this side from the set-up, so the call repeats an entry into the war and must
  // leave the side as it was.
  NationOf(N::Ha)->EnterWarOnSide(AFR, false);
  EXPECT_EQ(NationOf(N::Ha)->side, before);
}

TEST_F(NapoleonAtBaySetUpTest, IdentityAndGameTypes) {
  EXPECT_EQ(bay->imageName, "ScenImg_IX_NapoleonAtBay");
  EXPECT_EQ(bay->loadingImageName, "ScenLoading_IX_NapoleonAtBay");
  EXPECT_EQ(bay->history, std::optional<std::string>("Scenario_NapoleonAtBay_History"));
  EXPECT_FALSE(bay->notes.has_value());
  EXPECT_EQ(bay->AbsoluteTurnEnd(), 5);
  // Absolute turns count from January 1814 as turn 1, so May is turn 5 and agrees with the end
  // turn checked above.
  for (int month = 1; month <= 5; ++month) {
    SetMonth(1814, month);
    EXPECT_EQ(GD::GameSequence()->AbsoluteTurn(), month) << month;
  }
  EXPECT_FALSE(bay->AllianceInUse());
  for (GameType type : {GameType::Solo, GameType::SoloAI, GameType::Online})
    EXPECT_TRUE(bay->IsCompatibleWithGameType(type)) << EnumName(type);
  const std::size_t before = later_war::ForcesInPlay(false).size();
  // The forces were placed when the scenario started. Calling this for the neutral side must add
  // none, hence the count taken before and after.
  bay->SetUp(SideType::Neutral);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), before);
}

TEST_F(NapoleonAtBaySetUpTest, EveryPlaceTheScenarioNamesIsOnTheMap) {
  // The names from London to Ansbach hold no force at the start, so the order of battle would not
  // reveal a misspelling among them.
  for (const char* place :
       {"Paris",     "Bayonne",       "Coblenz",   "Strasbourg", "Venice",    "Rheims",   "Liege",
        "Antwerp",   "Cologne",       "Mainz",     "Amsterdam",  "Namur",     "Brussels", "Frankfurt",
        "Lyon",      "Geneva",        "Neuchatel", "Wurzburg",   "Milan",     "Metz",     "Zurich",
        "Trieste",   "Ulm",           "Baden",     "Florence",   "Innsbruck", "Munster",  "Munich",
        "Barcelona", "San Sebastian", "London",    "Bremen",     "Hamburg",   "Toulouse", "Nevers",
        "Bordeaux",  "Amiens",        "Tours",     "Le Havre",   "Verdun",    "Ansbach"})
    EXPECT_GT(Hex(place), 0) << place;
  // These hexes are known by number alone, so no name lookup can vouch for them. Some are starting
  // hexes, such as 2021, and some belong to set-up areas, such as 3320 and 2824.
  for (int hex : {1317, 2021, 3023, 3320, 3321, 3219, 1511, 1512, 1516, 1517, 1617, 1913, 2524, 3222, 2924, 2824})
    EXPECT_TRUE(Map()->IsHexOnMap(hex)) << hex;
  // Ties the compiled constant to the map's data, which could otherwise drift apart unnoticed.
  EXPECT_EQ(Hex("Paris"), NapoleonAtBay::PARIS_HEX);
}

}  // namespace
