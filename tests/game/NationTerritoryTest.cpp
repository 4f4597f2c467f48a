// Home territories of the country classes: fixed hexes, provinces by start year and by the
// scenario's controllers, lazy rebuilding, and the owner of hexes two nations claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "game/GameData.h"
#include "game/Nations.h"
#include "infra/NSRange.h"
#include "map/HexGrid.h"
#include "scenarios/early/Kosciuszko.h"
#include "state/GD.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

using N = NationType;
using S = SideType;

// The base answers of every hook, with the controllers and Polish states set by the test.
class TerritoryScenario : public TestScenario {
 public:
  // Each hook answers from a public field, so a test can change an answer after the scenario is
  // already in play. A territory built before the change keeps the old answer until it is reset.
  NationType SilesiaController() const override { return silesia; }
  NationType ByalstokController() const override { return byalstok; }
  bool KingdomOfPoland() const override { return kingdom; }
  bool GreaterPoland() const override { return greater; }
  bool IsMagdeburgPartOfPrussia() const override { return magdeburgPrussian; }
  bool IsHollandPartOfFrance() const override { return hollandFrench; }
  bool IsBelgiumPartOfHolland() const override { return belgiumDutch; }

  // These defaults equal the base answers asserted in TheBaseHooksAnswerByStartYear, so an
  // untouched TerritoryScenario differs from a plain TestScenario in nothing but what a test sets.
  NationType silesia = N::PR;
  NationType byalstok = N::PR;
  bool kingdom = false;
  bool greater = false;
  bool magdeburgPrussian = true;
  bool hollandFrench = false;
  bool belgiumDutch = false;
};

// The kingdom hook set through TerritoryScenario leaves Ruthenia out of Poland, while the same
// hook on this class brings it in. That contrast is why the class derives from Kosciuszko instead
// of TestScenario.
class KosciuszkoWithKingdom : public Kosciuszko {
 public:
  bool KingdomOfPoland() const override { return true; }
  // Western Galicia stays Austrian as in 1805, so that only the rising changes the kingdom.
  bool IsWesternGaliciaPartOfAustria() const override { return true; }
};

// 1809 is a year in which the base scenario answers false for Dalmatia, Tirol and Venetia, so a
// true answer here can come from nothing but the tutorial.
class TutorialIn1809 : public TestTutorial {
 public:
  TutorialIn1809() { startYear = 1809; }
};

// Stands for a long hex list in the expected tables: the count shows a missing or extra hex, the
// sum shows one exchanged for another. Order plays no part. Hesse's 3323, 3324, 3423, 3424 would
// give {4, 13494}.
struct Footprint {
  std::size_t count;
  long long sum;
};

// The start value 0LL makes accumulate add in long long; with a plain 0 it would add in int,
// whatever the type of the field that receives the result.
Footprint Of(const std::vector<int>& hexes) { return {hexes.size(), std::accumulate(hexes.begin(), hexes.end(), 0LL)}; }

// True for an empty part. It is not the opposite of ContainsNone: when just some hexes of the part
// are present, both return false.
bool ContainsAll(const std::vector<int>& hexes, const std::vector<int>& part) {
  return std::all_of(part.begin(), part.end(),
                     [&hexes](int hex) { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); });
}

// True for an empty part as well, so a province list passed here has to hold hexes for the check
// to mean anything.
bool ContainsNone(const std::vector<int>& hexes, const std::vector<int>& part) {
  return std::none_of(part.begin(), part.end(),
                      [&hexes](int hex) { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); });
}

class NationTerritoryTest : public GameStateTest {
 protected:
  // Puts a new scenario in the shared game and returns the same object, so the caller can still
  // alter its hooks. Nations already registered keep the territories they have built, which is why
  // tests that play several years reset the game first.
  std::shared_ptr<TerritoryScenario> Play(int startYear) {
    auto scenario = std::make_shared<TerritoryScenario>();
    scenario->startYear = startYear;
    GD::shared()->scenario = scenario;
    return scenario;
  }
  // Returns a copy, so a list taken before a ResetTerritory or a new game stays as it was. Asking
  // also builds the territory if it is still empty.
  static std::vector<int> TerritoryOf(N type) { return GD::GetNation(type)->Territory(); }
};

// One row of expected hook answers; the flags stand in the order in which the test asserts them.
struct HookYear {
  int year;
  bool dalmatia, tirol, venetia, westernGalicia, finland, grandDuchy;
};

TEST_F(NationTerritoryTest, TheBaseHooksAnswerByStartYear) {
  // The rows surround the years where answers change. Western Galicia, for example, is Austrian up
  // to 1809, not from 1810 to 1812, and again from 1813. Tirol and Dalmatia return in 1814,
  // Venetia a year later.
  const HookYear years[] = {
      {1795, true, true, true, true, true, false},     {1805, true, true, true, true, true, false},
      {1806, false, false, false, true, true, false},  {1808, false, false, false, true, true, true},
      {1809, false, false, false, true, false, true},  {1810, false, false, false, false, false, true},
      {1812, false, false, false, false, false, true}, {1813, false, false, false, true, false, false},
      {1814, true, true, false, true, false, false},   {1815, true, true, true, true, false, false},
  };
  for (const auto& y : years) {
    SCOPED_TRACE(y.year);
    // The scenario is a local object that is not handed to GD; its hooks are called directly, and
    // a new one for each row keeps the years apart.
    TestScenario scenario;
    scenario.startYear = y.year;
    EXPECT_EQ(scenario.DalmatiaPartOfAustria(), y.dalmatia);
    EXPECT_EQ(scenario.IsTirolPartOfAustria(), y.tirol);
    EXPECT_EQ(scenario.IsVenetiaPartOfAustria(), y.venetia);
    EXPECT_EQ(scenario.IsWesternGaliciaPartOfAustria(), y.westernGalicia);
    EXPECT_EQ(scenario.IsFinlandPartofSweden(), y.finland);
    EXPECT_EQ(scenario.GrandDuchyOfPoland(), y.grandDuchy);
  }
  // Against the 1809 row above, the tutorial turns the three Austrian answers to true, while
  // Finland still follows the year.
  TutorialIn1809 tutorial;
  EXPECT_TRUE(tutorial.DalmatiaPartOfAustria());
  EXPECT_TRUE(tutorial.IsTirolPartOfAustria());
  EXPECT_TRUE(tutorial.IsVenetiaPartOfAustria());
  EXPECT_FALSE(tutorial.IsFinlandPartofSweden());

  // No start year is set here, so these are the answers of a scenario as constructed.
  TestScenario base;
  EXPECT_TRUE(base.IsEasternGaliciaPartOfAustria());
  EXPECT_FALSE(base.IsBavariaPartOfAustria() || base.IsItalyPartOfAustria() || base.IsHolyRomanEmpirePartOfAustria());
  EXPECT_TRUE(base.IsMagdeburgPartOfPrussia() && base.IsWestPrussiaPartOfPrussia() && base.IsAnsbachPartOfPrussia());
  EXPECT_FALSE(base.IsBelgiumPartOfHolland() || base.IsHollandPartOfFrance());
  EXPECT_TRUE(base.IsPiedmontPartOfFrance() && base.IsRhinelandPartOfFrance());
  EXPECT_FALSE(base.KingdomOfPoland() || base.GreaterPoland());
  EXPECT_EQ(base.ByalstokController(), N::PR);
  EXPECT_EQ(base.SilesiaController(), N::PR);
  EXPECT_FALSE(base.UseEntry(N::SP));
  // The key is a prefix joined to the enumerator's name with its letter case kept: Ho stays Ho and
  // AU stays AU.
  EXPECT_EQ(Scenario::AnnexedKey(N::Ho), "ANNEXED_Ho");
  EXPECT_EQ(Scenario::ConqueredKey(N::AU), "CONQUERED_AU");
}

// Whole vectors are compared, so order counts too. It is not numeric order: the third list begins
// 2724, 2524.
TEST_F(NationTerritoryTest, SmallTerritoriesHoldTheirHexesInTableOrder) {
  Play(1805);
  EXPECT_EQ(TerritoryOf(N::Br), std::vector<int>{3526});
  EXPECT_EQ(TerritoryOf(N::He), (std::vector<int>{3323, 3324, 3423, 3424}));
  EXPECT_EQ(TerritoryOf(N::Wu), (std::vector<int>{2724, 2524, 2525, 2423, 2424}));
  EXPECT_EQ(TerritoryOf(N::Da), (std::vector<int>{2030, 2031, 1930, 1931, 1932, 1830, 1831, 1731, 1732}));
  EXPECT_EQ(Nation_Sweden::Pomerania(), (std::vector<int>{3929, 3930}));
  EXPECT_EQ(Nation_France::Pyrennees(), (std::vector<int>{1511, 1512, 1513, 1514, 1515, 1516, 1517}));
}

// Nations whose territory has no condition: the same in every year.
TEST_F(NationTerritoryTest, FixedTerritoriesHaveTheirSizeAndHexes) {
  Play(1805);
  const struct {
    N type;
    Footprint expected;
  } rows[] = {
      {N::De, {35, 149177}},  {N::EN, {64, 214170}}, {N::Ha, {17, 63529}}, {N::Mn, {72, 44619}},
      {N::Na, {41, 43526}},   {N::Pt, {32, 27491}},  {N::Rc, {19, 57856}}, {N::Sa, {16, 51657}},
      {N::SP, {161, 155248}}, {N::Sz, {14, 30412}},  {N::TU, {82, 73835}}, {N::Pm, {13, 22795}},
  };
  for (const auto& row : rows) {
    Footprint got = Of(TerritoryOf(row.type));
    EXPECT_EQ(got.count, row.expected.count) << EnumName(row.type);
    EXPECT_EQ(got.sum, row.expected.sum) << EnumName(row.type);
  }
  // Piedmont's territory is the province list itself, in the same order, which the count and sum
  // in the table could not show.
  EXPECT_EQ(TerritoryOf(N::Pm), Nation_Piedmont::Piedmont().Hexes());
  EXPECT_EQ(Of(Nation_France::SudOuest()).count, 53u);
}

struct YearCase {
  int year;
  N type;
  Footprint expected;
};

TEST_F(NationTerritoryTest, TerritoriesFollowTheStartYear) {
  // The figures balance between nations. From 1805 to 1806 Austria falls from 192 to 156 hexes, a
  // loss of 36; Bavaria gains 11 and Italy 25. The sums agree: 75407 lost, 25993 plus 49414
  // gained. In the same way Poland's 34 hexes of 1809 are the difference between Prussia's 107 and
  // 73, and the 14 it adds in 1810 are those Austria loses. A change to one province should
  // therefore move two rows.
  const YearCase cases[] = {
      {1795, N::AU, {192, 481980}}, {1795, N::PR, {107, 383060}},  {1795, N::Sw, {95, 462786}},
      {1805, N::AU, {192, 481980}}, {1805, N::Ba, {14, 38061}},    {1805, N::It, {23, 39307}},
      {1805, N::FR, {211, 486578}}, {1805, N::RU, {450, 1804510}}, {1805, N::Po, {0, 0}},
      {1806, N::AU, {156, 406573}}, {1806, N::Ba, {25, 64054}},    {1806, N::It, {48, 88721}},
      {1809, N::Po, {34, 117723}},  {1809, N::PR, {73, 265337}},   {1809, N::RU, {466, 1889461}},
      {1809, N::Sw, {79, 377835}},  {1810, N::AU, {142, 363240}},  {1810, N::Po, {48, 161056}},
      {1813, N::AU, {156, 406573}}, {1813, N::Po, {0, 0}},         {1813, N::PR, {107, 383060}},
      {1813, N::Ho, {18, 62357}},   {1813, N::We, {9, 30708}},
  };
  for (const auto& c : cases) {
    // A built territory is kept, so without a fresh game a nation that appears in several rows
    // would answer with the hexes of its first year. The reset comes before Play, so that the
    // scenario goes into the new game object.
    GameData::ResetForTests();
    Play(c.year);
    Footprint got = Of(TerritoryOf(c.type));
    EXPECT_EQ(got.count, c.expected.count) << EnumName(c.type) << " " << c.year;
    EXPECT_EQ(got.sum, c.expected.sum) << EnumName(c.type) << " " << c.year;
  }
}

TEST_F(NationTerritoryTest, From1806TirolVenetiaAndDalmatiaLeaveAustria) {
  Play(1806);
  auto austria = TerritoryOf(N::AU);
  // The hexes of N::Da's own territory serve as the list of Dalmatia. In 1806 Italy holds them as
  // well, so two nations have the same hexes in their territories.
  auto dalmatia = TerritoryOf(N::Da);
  EXPECT_TRUE(ContainsNone(austria, Nation_Austria::Tirol().Hexes()));
  EXPECT_TRUE(ContainsNone(austria, Nation_Austria::Venetia().Hexes()));
  EXPECT_TRUE(ContainsNone(austria, dalmatia));
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::Ba), Nation_Austria::Tirol().Hexes()));
  auto italy = TerritoryOf(N::It);
  EXPECT_TRUE(ContainsAll(italy, Nation_Austria::Venetia().Hexes()));
  EXPECT_TRUE(ContainsAll(italy, dalmatia));
}

TEST_F(NationTerritoryTest, ATutorialKeepsAustriaWhole) {
  // Set directly because Play makes nothing but a TerritoryScenario, whose base answers for this
  // year would take the three provinces away.
  GD::shared()->scenario = std::make_shared<TutorialIn1809>();
  auto austria = TerritoryOf(N::AU);
  EXPECT_TRUE(ContainsAll(austria, Nation_Austria::Tirol().Hexes()));
  EXPECT_TRUE(ContainsAll(austria, Nation_Austria::Venetia().Hexes()));
  EXPECT_TRUE(ContainsAll(austria, TerritoryOf(N::Da)));
}

TEST_F(NationTerritoryTest, TheGrandDuchyTakesWesternGaliciaOnlyFrom1810To1812) {
  for (int year : {1809, 1810, 1812}) {
    GameData::ResetForTests();
    Play(year);
    auto galicia = Nation_Poland::WesternGalicia().Hexes();
    // For 1809 both comparisons expect false: Poland lacks at least one hex of the province and
    // Austria has at least one. For 1810 and 1812 both expect true: Poland has the whole province
    // and Austria none of it.
    bool polish = year >= 1810;
    EXPECT_EQ(ContainsAll(TerritoryOf(N::Po), galicia), polish) << year;
    EXPECT_EQ(ContainsNone(TerritoryOf(N::AU), galicia), polish) << year;
  }
}

TEST_F(NationTerritoryTest, FinlandIsSwedishBefore1809AndRussianAfter) {
  // The province list is a copy that does not depend on the game, so it remains usable across the
  // reset below.
  auto finland = Nation_Sweden::Finland().Hexes();
  Play(1808);
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::Sw), finland));
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::RU), finland));
  // Both nations have built their 1808 territories by now; a changed year alone would not move
  // Finland.
  GameData::ResetForTests();
  Play(1809);
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::Sw), finland));
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::RU), finland));
}

TEST_F(NationTerritoryTest, SilesiaGoesToItsController) {
  // The controller is set before any territory is asked for, so the first build already sees it
  // and no reset is needed.
  Play(1805)->silesia = N::AU;
  auto silesia = Nation_Prussia::Silesia().Hexes();
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::AU), silesia));
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::PR), silesia));
  // Ten hexes change hands compared with the 1805 table: Austria goes from 192 to 202, Prussia
  // from 107 to 97.
  EXPECT_EQ(Of(TerritoryOf(N::AU)).count, 202u);
  EXPECT_EQ(Of(TerritoryOf(N::PR)).count, 97u);
}

TEST_F(NationTerritoryTest, ByalstokLeavesPrussiaForRussia) {
  Play(1805)->byalstok = N::RU;
  auto byalstok = Nation_Prussia::Byalstok().Hexes();
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::PR), byalstok));
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::RU), byalstok));
  // Russia's sum in the 1805 table is 1804510, so the hexes gained add 28118.
  EXPECT_EQ(Of(TerritoryOf(N::RU)).sum, 1832628);
}

TEST_F(NationTerritoryTest, TheKingdomOfPolandTakesRutheniaOnlyInThePolishRising) {
  // The kingdom is made from its neighbours' land: Prussia falls from 107 to 65 and Russia from
  // 450 to 398, and the 42 and 52 hexes they lose make up Poland's 94.
  Play(1805)->kingdom = true;
  auto ruthenia = Nation_Poland::Ruthenia().Hexes();
  EXPECT_EQ(Of(TerritoryOf(N::Po)).count, 94u);
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::Po), ruthenia));
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::PR), Nation_Poland::Lithuania().Hexes()));
  EXPECT_EQ(Of(TerritoryOf(N::PR)).count, 65u);
  EXPECT_EQ(Of(TerritoryOf(N::RU)).count, 398u);

  GameData::ResetForTests();
  auto rising = std::make_shared<KosciuszkoWithKingdom>();
  // The same year as the first half, so the figures can be compared: Russia drops from 398 to 335,
  // another 63 hexes.
  rising->startYear = 1805;
  GD::shared()->scenario = rising;
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::Po), ruthenia));
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::RU), ruthenia));
  EXPECT_EQ(Of(TerritoryOf(N::Po)).sum, 550937);
  EXPECT_EQ(Of(TerritoryOf(N::RU)).count, 335u);
}

TEST_F(NationTerritoryTest, GreaterPolandAddsRutheniaAndLivonia) {
  Play(1805)->greater = true;
  auto poland = TerritoryOf(N::Po);
  EXPECT_TRUE(ContainsAll(poland, Nation_Poland::Ruthenia().Hexes()));
  EXPECT_TRUE(ContainsAll(poland, Nation_Poland::Livonia().Hexes()));
  // Russia falls from 450 to 315 here, which accounts for 135 of the 177. The other 42 equal the
  // number Prussia gives up in the kingdom test.
  EXPECT_EQ(Of(poland).count, 177u);
  EXPECT_EQ(Of(TerritoryOf(N::RU)).count, 315u);
}

TEST_F(NationTerritoryTest, PrussiaTakesWestphaliaBackWhileTheKingdomIsUnformed) {
  Play(1805);
  auto province = Nation_Prussia::Westphalia().Hexes();
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::PR), province));
  GD::GetNation(N::We)->side = S::Unformed;
  // The check above has already built Prussia's list, and that list is kept, so Westphalia's new
  // side shows after a reset and not before. The province adds four hexes, 107 to 111.
  GD::GetNation(N::PR)->ResetTerritory();
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::PR), province));
  EXPECT_EQ(Of(TerritoryOf(N::PR)).count, 111u);
}

TEST_F(NationTerritoryTest, WestphaliaTakesInHesseBrunswickAndMagdeburgWhenPrussiaLosesIt) {
  auto scenario = Play(1807);
  int magdeburg = GD::map()->GetHexFromName("Magdeburg");
  // The order is part of the expectation: the four hexes of Hesse, then Brunswick's 3526, then
  // four of Westphalia's own. Count and sum match the 1813 row for N::We, {9, 30708}.
  std::vector<int> expected{3323, 3324, 3423, 3424, 3526, 3322, 3421, 3422, 3523};
  EXPECT_EQ(TerritoryOf(N::We), expected);
  EXPECT_TRUE(GD::GetNation(N::PR)->TerritoryContains(magdeburg));

  scenario->magdeburgPrussian = false;
  // Both lists were built above under the old answer. Resetting just one of them would leave
  // Magdeburg with both nations or with neither.
  GD::GetNation(N::We)->ResetTerritory();
  GD::GetNation(N::PR)->ResetTerritory();
  // Magdeburg is expected at the end, after the hexes that do not depend on the hook.
  expected.push_back(magdeburg);
  EXPECT_EQ(TerritoryOf(N::We), expected);
  EXPECT_FALSE(GD::GetNation(N::PR)->TerritoryContains(magdeburg));
}

TEST_F(NationTerritoryTest, TheLowCountriesFollowTheirHooks) {
  auto scenario = Play(1805);
  auto holland = Nation_Holland::Holland().Hexes();
  auto belgium = Nation_Holland::Belgium().Hexes();
  EXPECT_EQ(TerritoryOf(N::Ho), holland);
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::FR), belgium));
  // France's own hexes reach into both provinces: 3317 in Holland, 3216 and 2918 in Belgium.
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::FR), {3318, 3319, 3320, 3321, 3219, 3722}));

  scenario->hollandFrench = true;
  scenario->belgiumDutch = true;
  GD::GetNation(N::FR)->ResetTerritory();
  GD::GetNation(N::Ho)->ResetTerritory();
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::FR), holland));
  // 3216 and 2918 are missing from this list on purpose: they are among France's own hexes and
  // stay French even when Belgium is Dutch.
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::FR), {3217, 3218, 3117, 3017, 2919}));
  // The net effect of both hooks: Holland's hexes come in and Belgium's go out, raising the sum
  // from 486578 by 22218.
  EXPECT_EQ(Of(TerritoryOf(N::FR)).sum, 508796);
  EXPECT_EQ(TerritoryOf(N::Ho), belgium);
}

TEST_F(NationTerritoryTest, AnsbachAndBayreuthArePrussianUnlessTheScenarioSaysOtherwise) {
  Play(1805);
  int ansbach = GD::map()->GetHexFromName("Ansbach");
  int bayreuth = GD::map()->GetHexFromName("Bayreuth");
  // Stops the test if the name lookup gave -1, a number that would pass the ContainsNone check
  // below without proving anything.
  ASSERT_NE(ansbach, -1);
  EXPECT_TRUE(ContainsAll(TerritoryOf(N::PR), {ansbach, bayreuth}));
  EXPECT_TRUE(ContainsNone(TerritoryOf(N::Ba), {ansbach, bayreuth}));
}

TEST_F(NationTerritoryTest, WithoutAScenarioTheBaseAnswersOf1805Apply) {
  // Play is not called. The sum equals Austria's 1805 row, and Poland is empty as in that row.
  EXPECT_EQ(Of(TerritoryOf(N::AU)).sum, 481980);
  EXPECT_TRUE(TerritoryOf(N::Po).empty());
}

TEST_F(NationTerritoryTest, AnEmptyTerritoryIsRebuiltOnEveryCallAndABuiltOneIsKept) {
  auto scenario = Play(1805);
  auto poland = GD::GetNation(N::Po);
  auto austria = GD::GetNation(N::AU);
  // An empty list doubles as the mark of a territory not yet built, so this call leaves Poland
  // ready to be built again on the next one.
  EXPECT_TRUE(poland->Territory().empty());
  std::size_t austrian = austria->Territory().size();

  // The Grand Duchy appears with the year; Austria keeps the territory it built until it is reset.
  scenario->startYear = 1810;
  // Poland reaches the 48 hexes of the 1810 row without a reset, while Austria still shows its
  // 1805 size.
  EXPECT_EQ(poland->Territory().size(), 48u);
  EXPECT_EQ(austria->Territory().size(), austrian);
  austria->ResetTerritory();
  EXPECT_EQ(austria->Territory().size(), 142u);
  EXPECT_TRUE(GD::GetNation(N::Ei)->Territory().empty());
  EXPECT_TRUE(GD::GetNation(N::Us)->Territory().empty());
}

TEST_F(NationTerritoryTest, AContainsTestDoesNotBuildTheTerritoryButTheOwnerScanDoes) {
  Play(1805);
  auto hesse = GD::GetNation(N::He);
  // The order of these three checks matters. ContainsHex looks at the list as it stands, still
  // empty here; TerritoryContains builds it first; after that ContainsHex finds the same hex.
  EXPECT_FALSE(hesse->ContainsHex(3424));
  EXPECT_TRUE(hesse->TerritoryContains(3424));
  EXPECT_TRUE(hesse->ContainsHex(3424));
  EXPECT_FALSE(hesse->TerritoryContains(3425));
}

// The contains test of a large territory answers from a set of its hexes: every writer of the
// territory, and a nation made again at the old address, must change the answers it gives.
TEST_F(NationTerritoryTest, TheContainsTestOfALargeTerritoryFollowsEveryWriter) {
  Play(1805);
  auto austria = GD::GetNation(N::AU);
  // Keeps the test on a large territory; with a smaller one the checks below could pass without
  // touching the set.
  ASSERT_GT(austria->Territory().size(), 32u);
  // A copy, because the probes and the later expectations need the list as first built while the
  // writers change the live one.
  const std::vector<int> built = austria->Territory();
  // The middle by position in the list, not by value. The other probes lie outside the built list:
  // one and 500 above the highest hex, one below the lowest, and far + 1 for the swap.
  const int inside = built[built.size() / 2];
  const int outside = *std::max_element(built.begin(), built.end()) + 1;
  const int far = *std::max_element(built.begin(), built.end()) + 500;
  const int low = *std::min_element(built.begin(), built.end()) - 1;
  const int swappedOut = built.front();
  const int swappedIn = far + 1;
  // Takes ContainsHex as the reference and asks both tests about each probe, present or absent. A
  // set left over from before a write shows up as a disagreement on the hex that was written.
  auto agrees = [&] {
    for (int hex : {inside, outside, far, low, swappedOut, swappedIn, built.back(), 0, -1})
      if (austria->TerritoryContains(hex) != austria->ContainsHex(hex)) return false;
    return true;
  };
  // These questions come before the first writer so that an answer has already been given from the
  // built territory and could go stale.
  EXPECT_TRUE(austria->TerritoryContains(inside));
  EXPECT_FALSE(austria->TerritoryContains(outside));
  struct Writer {
    const char* name;
    std::function<void()> write;
  };
  // The writers run in order and build on each other, so that each has something to change: the
  // second removal takes out hexes added before it, the added range puts back the single hex
  // removed earlier, and the removed range takes out low. Moving one may turn another into a write
  // that changes nothing.
  const std::vector<Writer> writers{
      {"add one hex", [&] { austria->AddTerritory(outside); }},
      {"add a list",
       [&] {
         // The type is spelled out to make these two separate hexes; NSRange{far, low} would mean
         // a start and a length.
         austria->AddTerritory(std::vector<int>{far, low});
       }},
      {"remove one hex", [&] { austria->RemoveTerritory(inside); }},
      {"remove a list",
       [&] {
         austria->RemoveTerritory(std::vector<int>{far, outside});
       }},
      {"add a range",
       [&] {
         // The second number is a length: this covers inside and inside + 1.
         austria->AddTerritory(NSRange{inside, 2});
       }},
      {"remove a range",
       [&] {
         austria->RemoveTerritory(NSRange{low, 1});
       }},
      // The same count in the same buffer: only the version tells the change.
      {"swap a hex for another",
       [&] {
         // No question is asked between the two writes, so the list is seen next with its old size
         // and a different member.
         austria->RemoveTerritory(swappedOut);
         austria->AddTerritory(swappedIn);
       }},
      {"reset", [&] { austria->ResetTerritory(); }},
  };
  for (const Writer& writer : writers) {
    writer.write();
    EXPECT_TRUE(agrees()) << writer.name;
  }
  // After the reset the territory is as first built, so inside is a member and the hexes added by
  // the writers are gone.
  EXPECT_TRUE(austria->TerritoryContains(inside));
  EXPECT_FALSE(austria->TerritoryContains(outside));
  EXPECT_FALSE(austria->TerritoryContains(far));
}

TEST_F(NationTerritoryTest, ANewGameAsksTheTerritoriesOfItsOwnNations) {
  Play(1805);
  const int vienna = GD::map()->GetHexFromName("Vienna");
  ASSERT_TRUE(GD::GetNation(N::AU)->TerritoryContains(vienna));
  // Marks the old nation's territory. Without the removal, an answer carried over from the
  // previous game would look the same as a correct one.
  GD::GetNation(N::AU)->RemoveTerritory(vienna);
  EXPECT_FALSE(GD::GetNation(N::AU)->TerritoryContains(vienna));
  // The registry made again: Austria's territory is built afresh with Vienna in it.
  GD::Clear();
  Play(1805);
  EXPECT_TRUE(GD::GetNation(N::AU)->TerritoryContains(vienna));
}

// Cassel lies in Hesse and in Westphalia: the formed one owns it, whichever came first.
TEST_F(NationTerritoryTest, AHexTwoNationsClaimBelongsToTheFormedOne) {
  Play(1807);
  auto grid = GD::map();
  int cassel = grid->GetHexFromName("Cassel");
  // Hesse is requested before Westphalia, and the registry keeps the order of first request; the
  // case with both formed depends on that.
  auto hesse = GD::GetNation(N::He);
  auto westphalia = GD::GetNation(N::We);

  // The sides alone change between the cases below. Both territories keep Cassel throughout, so
  // the owner is decided by who is formed and in play.
  hesse->side = S::Unformed;
  westphalia->side = S::ProFrench;
  EXPECT_EQ(grid->OwningNation(cassel), westphalia);
  EXPECT_EQ(grid->OwningSide(cassel), S::ProFrench);

  hesse->side = S::AntiFrench;
  westphalia->side = S::Unformed;
  EXPECT_EQ(grid->OwningNation(cassel), hesse);

  // Both formed: the first in the registry.
  westphalia->side = S::ProFrench;
  EXPECT_EQ(grid->OwningNation(cassel), hesse);

  // A nation out of play owns nothing.
  hesse->side = S::NotInPlay;
  EXPECT_EQ(grid->OwningNation(cassel), westphalia);
}

}  // namespace
