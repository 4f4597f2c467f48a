// The country classes: constants, names, patrons and colours, production control, conquest
// answers, unnamed leaders and the static lists of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>

#include "forces/LandForce.h"
#include "game/GameData.h"
#include "game/Nations.h"
#include "infra/Colors.h"
#include "map/HexGrid.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "scenarios/early/Kosciuszko.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace test_support;

namespace {

using N = NationType;
using S = SideType;
using L = LeaderName;

const Color kBlack{0, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

class NationCatalogueTest : public GameStateTest {
 protected:
  // Installs a plain scenario with that start year. It has to run before BuildNation where the
  // constructor depends on the year, as Piedmont's does. The scenario is returned so that a test
  // can set its events later.
  std::shared_ptr<TestScenario> Play(int startYear) {
    auto scenario = std::make_shared<TestScenario>();
    scenario->startYear = startYear;
    GD::shared()->scenario = scenario;
    return scenario;
  }
  // Reduces a group to its leader names, in order, so that it can be compared with a list. The
  // cast is unchecked: the group may hold nothing but leaders.
  static std::vector<L> Names(const std::shared_ptr<LandUnitGroup>& group) {
    std::vector<L> names;
    for (const auto& unit : *group) names.push_back(std::static_pointer_cast<Leader>(unit)->leaderName);
    return names;
  }
};

// The values a nation has straight after it is built. Prefix and flag come from methods, the
// others from fields.
struct ConstantsRow {
  N type;
  bool major;
  int displayOrder;
  Color background;
  Color foreground;
  const char* prefix;
  const char* flag;
};

// No scenario is installed here, so these are the values without a start year; Piedmont is
// therefore a minor. The display orders 1 to 7 go to FR, EN, AU, RU, PR, SP and TU, while Mn is a
// major that keeps 99999.
TEST_F(NationCatalogueTest, EveryCountryHasItsConstantsNamesAndFlag) {
  const Color def = kWhite;
  const ConstantsRow rows[] = {
      {N::Undefined, false, 99999, def, kBlack, "U", ""},
      {N::AU, true, 3, kWhite, kBlack, "AUS", "Lambda_AU"},
      {N::Ba, false, 99999, def, kBlack, "BAV", "Lambda_Ba"},
      {N::Br, false, 99999, def, kBlack, "BRU", "Lambda_Br"},
      {N::Da, false, 99999, def, kBlack, "DAL", "Lambda_It"},
      {N::De, false, 99999, def, kBlack, "DEN", "Lambda_De"},
      {N::Ei, false, 99999, def, kBlack, "Ei", "Lambda_Ei"},
      {N::Ha, false, 99999, def, kBlack, "HAN", "Lambda_Ha"},
      {N::He, false, 99999, def, kBlack, "HES", "Lambda_He"},
      {N::Ho, false, 99999, def, kBlack, "HOL", "Lambda_Ho"},
      {N::EN, true, 2, Color(0.906f, 0.488f, 0.392f, 1), kWhite, "GBR", "Lambda_EN"},
      {N::FR, true, 1, Color(0.462f, 0.616f, 0.703f, 1), kWhite, "FRA", "Lambda_FR"},
      {N::It, false, 99999, def, kBlack, "ITA", "Lambda_It"},
      {N::Na, false, 99999, def, kBlack, "NAP", "Lambda_Na_PFR"},
      {N::Mn, true, 99999, Colors::Yellow, kBlack, "EGY", "Lambda_Mn"},
      {N::Pm, false, 99999, def, kBlack, "PIE", "Lambda_Pm"},
      {N::Po, false, 99999, def, kBlack, "POL", "Lambda_Po"},
      {N::Pt, false, 99999, def, kBlack, "POR", "Lambda_Pt"},
      {N::PR, true, 5, Color(0.804f, 0.804f, 0.791f, 1), kBlack, "PRU", "Lambda_PR"},
      {N::Rc, false, 99999, def, kBlack, "RHI", "Lambda_Rc"},
      {N::RU, true, 4, Color(0.593f, 0.643f, 0.548f, 1), kWhite, "RUS", "Lambda_RU"},
      {N::Sa, false, 99999, def, kBlack, "SAX", "Lambda_Sa"},
      {N::SP, true, 6, Color(0.98f, 0.8f, 0.176f, 1), kBlack, "SPA", "Lambda_SP"},
      {N::Sw, false, 99999, def, kBlack, "SWE", "Lambda_Sw"},
      {N::Sz, false, 99999, def, kBlack, "SWZ", "Lambda_Sz"},
      {N::TU, true, 7, Color(0.931f, 0.622f, 0.24f, 1), kBlack, "TUR", "Lambda_TU"},
      {N::Us, false, 99999, def, kBlack, "Us", "Lambda_Us"},
      {N::We, false, 99999, def, kBlack, "WES", "Lambda_We"},
      {N::Wu, false, 99999, def, kBlack, "WUR", "Lambda_Wu"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.type));
    auto nation = Nation::BuildNation(row.type);
    EXPECT_EQ(nation->nationType(), row.type);
    // The side also settles the flags: a nation that is NotInPlay shows Holland's plain flag and
    // the Lambda_Na_PFR one for Naples.
    EXPECT_EQ(nation->side, S::NotInPlay);
    EXPECT_EQ(nation->isMajor, row.major);
    EXPECT_EQ(nation->displayOrder, row.displayOrder);
    EXPECT_EQ(nation->counterBackgroundColor, row.background);
    EXPECT_EQ(nation->counterForegroundColor, row.foreground);
    EXPECT_EQ(nation->Prefix(), row.prefix);
    EXPECT_EQ(nation->Flag(), row.flag);
  }
}

// Two separate conquest answers are checked. The five states in the first loop get no replacements
// and are unformed, whereas Poland is unformed but does not refuse replacements, so neither answer
// may be derived from the other.
TEST_F(NationCatalogueTest, ConquestAndCampaignFlagsOfTheConstructors) {
  for (N type : {N::Br, N::Ha, N::He, N::Rc, N::We}) {
    auto nation = Nation::BuildNation(type);
    EXPECT_TRUE(nation->NoReplacementInCaseOfconquest()) << EnumName(type);
    EXPECT_TRUE(nation->UnformInCaseOfconquest()) << EnumName(type);
  }
  auto poland = Nation::BuildNation(N::Po);
  EXPECT_FALSE(poland->NoReplacementInCaseOfconquest());
  EXPECT_TRUE(poland->UnformInCaseOfconquest());
  for (N type : {N::EN, N::Pt, N::SP}) EXPECT_TRUE(Nation::BuildNation(type)->isFightingTillLastCity) << EnumName(type);
  EXPECT_FALSE(Nation::BuildNation(N::FR)->isFightingTillLastCity);
  auto spain = Nation::BuildNation(N::SP);
  EXPECT_EQ(spain->maxEntryLevel, 12);
  // Spain is built one step above its own maximum of 12. InitEntryLevel brings the level down to
  // 12, so code that reads it before that call sees 13.
  EXPECT_EQ(spain->entryLevel, 13);
  spain->InitEntryLevel();
  EXPECT_EQ(spain->EntryLevel(), 12);
  EXPECT_TRUE(spain->MayBeOccupied());
  EXPECT_TRUE(Nation::BuildNation(N::PR)->MayBeOccupied());
  EXPECT_FALSE(Nation::BuildNation(N::AU)->MayBeOccupied());
}

// The flag is looked up from the current side at each call, so the same object changes flag with
// its side. The special suffix falls on opposite sides: Holland has it when anti-French, Naples
// when pro-French.
TEST_F(NationCatalogueTest, FlagsOfHollandAndNaplesFollowTheirSide) {
  auto holland = Nation::BuildNation(N::Ho);
  auto naples = Nation::BuildNation(N::Na);
  holland->side = S::AntiFrench;
  naples->side = S::AntiFrench;
  EXPECT_EQ(holland->Flag(), "Lambda_Ho_AFR");
  EXPECT_EQ(naples->Flag(), "Lambda_Na");
  holland->side = S::ProFrench;
  naples->side = S::ProFrench;
  EXPECT_EQ(holland->Flag(), "Lambda_Ho");
  EXPECT_EQ(naples->Flag(), "Lambda_Na_PFR");
}

// The start year is read when Piedmont is built, so the scenario has to be in place first. 1795 is
// the last year as a major and 1796 the first as a minor, which makes these two years the edge to
// keep.
TEST_F(NationCatalogueTest, PiedmontIsAPinkMajorUntil1795AndAMinorInAustriasColoursAfter) {
  Play(1795);
  auto early = Nation::BuildNation(N::Pm);
  EXPECT_TRUE(early->isMajor);
  EXPECT_EQ(early->CounterBackgroundColor(), Colors::Pink);
  EXPECT_EQ(early->CounterForegroundColor(), kBlack);

  Play(1796);
  auto later = Nation::BuildNation(N::Pm);
  EXPECT_FALSE(later->isMajor);
  EXPECT_EQ(later->DefaultAlignedWith(), N::AU);
  // White is Austria's background, taken over from the patron, but the yellow foreground is
  // Piedmont's own, as Austria's is black.
  EXPECT_EQ(later->CounterBackgroundColor(), kWhite);
  EXPECT_EQ(later->CounterForegroundColor(), Colors::Yellow);
}

// The constructor has to cope with having no scenario at all. With no year to read it takes the
// later form, a minor on white.
TEST_F(NationCatalogueTest, PiedmontBuiltWithoutAScenarioIsAMinor) {
  ASSERT_EQ(GD::scenario(), nullptr);
  auto piedmont = Nation::BuildNation(N::Pm);
  EXPECT_FALSE(piedmont->isMajor);
  EXPECT_EQ(piedmont->counterBackgroundColor, kWhite);
}

// The side is put on the nation before the question is asked. A patron of Undefined means that the
// nation follows nobody.
struct PatronRow {
  N type;
  S side;
  N patron;
};

// Some patrons depend on the side and some do not. Portugal follows France when pro-French and
// England otherwise, and Sweden turns from France to Russia when neutral, but Naples follows
// France even when anti-French. Austria, a major, has no patron.
TEST_F(NationCatalogueTest, DefaultPatronsFollowTheTable) {
  Play(1805);
  const PatronRow rows[] = {
      {N::Ba, S::ProFrench, N::FR},         {N::Br, S::AntiFrench, N::PR}, {N::Da, S::ProFrench, N::FR},
      {N::De, S::Neutral, N::FR},           {N::He, S::AntiFrench, N::PR}, {N::It, S::ProFrench, N::FR},
      {N::Na, S::AntiFrench, N::FR},        {N::Pm, S::AntiFrench, N::AU}, {N::Po, S::ProFrench, N::FR},
      {N::Pt, S::ProFrench, N::FR},         {N::Pt, S::AntiFrench, N::EN}, {N::Pt, S::Neutral, N::EN},
      {N::Rc, S::ProFrench, N::FR},         {N::Sa, S::AntiFrench, N::PR}, {N::Sa, S::Neutral, N::FR},
      {N::Sa, S::ProFrench, N::FR},         {N::Sw, S::ProFrench, N::FR},  {N::Sw, S::Neutral, N::RU},
      {N::Sz, S::Neutral, N::FR},           {N::We, S::ProFrench, N::FR},  {N::Wu, S::ProFrench, N::FR},
      {N::Ho, S::AntiFrench, N::EN},        {N::Ho, S::ProFrench, N::FR},  {N::Ei, S::Neutral, N::Undefined},
      {N::AU, S::AntiFrench, N::Undefined},
  };
  for (const auto& row : rows) {
    auto nation = GD::GetNation(row.type);
    // Several rows reuse the same nation, so the patron must be worked out from the side at the
    // time of the call and not remembered.
    nation->side = row.side;
    EXPECT_EQ(nation->DefaultAlignedWith(), row.patron) << EnumName(row.type) << " " << EnumName(row.side);
  }
}

// Hanover's patron depends on another nation's side. While Prussia is neutral it is England, and
// once Prussia is anti-French it is Prussia, though Hanover itself has not changed. Colour, major
// nation and satellite status must all switch together.
TEST_F(NationCatalogueTest, HanoverFollowsPrussiaOnceItFightsTheFrenchAndChangesColour) {
  Play(1805);
  auto hanover = GD::GetNation(N::Ha);
  auto england = GD::GetNation(N::EN);
  auto prussia = GD::GetNation(N::PR);
  hanover->side = S::AntiFrench;
  england->side = S::AntiFrench;
  prussia->side = S::Neutral;
  EXPECT_EQ(hanover->DefaultAlignedWith(), N::EN);
  EXPECT_EQ(hanover->CounterBackgroundColor(), england->counterBackgroundColor);
  EXPECT_EQ(Nation::MajorNationType(N::Ha), N::EN);

  prussia->side = S::AntiFrench;
  EXPECT_EQ(hanover->DefaultAlignedWith(), N::PR);
  EXPECT_EQ(hanover->CounterBackgroundColor(), prussia->counterBackgroundColor);
  // The background is borrowed from Prussia but the foreground is not: Prussia's is black,
  // Hanover's yellow.
  EXPECT_EQ(hanover->CounterForegroundColor(), Colors::Yellow);
  EXPECT_EQ(Nation::MajorNationType(N::Ha), N::PR);
  EXPECT_TRUE(hanover->IsSatelliteOf(N::PR));
}

// In the table above, neutral Saxony follows France under the plain scenario; the Grand Campaign
// makes it Prussia. The exception covers the neutral state, and a pro-French Saxony still follows
// France.
TEST_F(NationCatalogueTest, NeutralSaxonyFollowsPrussiaInTheGrandCampaign) {
  GD::shared()->scenario = std::make_shared<TheGrandCampaign>();
  auto saxony = GD::GetNation(N::Sa);
  saxony->side = S::Neutral;
  EXPECT_EQ(saxony->DefaultAlignedWith(), N::PR);
  saxony->side = S::ProFrench;
  EXPECT_EQ(saxony->DefaultAlignedWith(), N::FR);
}

// Once the annexation event is set, the answers depend on the side. Pro-French Holland gets no
// replacements and is not unformed, anti-French Holland is unformed, and an unformed one is
// formed. Without the event all three answers are no.
TEST_F(NationCatalogueTest, AnnexedHollandFollowsEnglandAndAnswersConquestByItsState) {
  auto scenario = Play(1805);
  auto holland = GD::GetNation(N::Ho);
  holland->side = S::ProFrench;
  EXPECT_FALSE(holland->NoReplacementInCaseOfconquest());
  EXPECT_FALSE(holland->UnformInCaseOfconquest());
  EXPECT_FALSE(holland->FormInCaseOfconquest());

  scenario->events["ANNEXED_Ho"] = "ON";
  // Holland is still pro-French here and would follow France by the table, so the annexation
  // overrides the side.
  EXPECT_EQ(holland->DefaultAlignedWith(), N::EN);
  EXPECT_TRUE(holland->NoReplacementInCaseOfconquest());
  EXPECT_FALSE(holland->UnformInCaseOfconquest());
  holland->side = S::AntiFrench;
  EXPECT_TRUE(holland->UnformInCaseOfconquest());
  EXPECT_FALSE(holland->FormInCaseOfconquest());
  holland->side = S::Unformed;
  EXPECT_TRUE(holland->FormInCaseOfconquest());

  // The fields still count without the key.
  scenario->events.clear();
  holland->side = S::ProFrench;
  holland->noReplacementInCaseOfconquest = true;
  // The event and the stored field are alternatives, either of which gives a yes. Pro-French
  // Holland was not unformed under the event, but with the field set it is.
  holland->unformInCaseOfconquest = true;
  EXPECT_TRUE(holland->NoReplacementInCaseOfconquest());
  EXPECT_TRUE(holland->UnformInCaseOfconquest());
}

// Portugal puts its default patron in place of the conqueror it is given. Pro-French and conquered
// by Russia it records France; anti-French and conquered by France it records England. Bavaria
// shows the usual case, in which the given nation is stored.
TEST_F(NationCatalogueTest, PortugalConqueredByAnyoneTakesItsDefaultPatron) {
  Play(1805);
  auto portugal = GD::GetNation(N::Pt);
  portugal->side = S::ProFrench;
  portugal->SetConqueringNation(N::RU);
  EXPECT_EQ(portugal->conqueringNationType, N::FR);
  portugal->side = S::AntiFrench;
  portugal->SetConqueringNation(N::FR);
  EXPECT_EQ(portugal->conqueringNationType, N::EN);
  auto bavaria = GD::GetNation(N::Ba);
  bavaria->SetConqueringNation(N::AU);
  EXPECT_EQ(bavaria->conqueringNationType, N::AU);
}

// Puts a force of `steps` combat units of a nation on a hex.
void PlaceForce(int number, N nation, int hex, int steps) {
  auto force = std::make_shared<LandForce>();
  force->number = number;
  force->SetHexNumber(hex);
  for (int i = 0; i < steps; ++i) {
    auto unit = std::make_shared<CombatLandUnit>();
    unit->SetNationType(nation);
    force->LandUnits->Add(unit);
  }
  GD::shared()->_Forces.insert({number, force});
}

// With no enemy on their soil both countries answer AntiFrench for production and movement,
// whatever their side, even ProFrench. An enemy force inside a pro-French Austria is what hands
// its production to the French side.
TEST_F(NationCatalogueTest, AustriaAndPrussiaProduceForTheCoalitionUnlessInvadedWhileProFrench) {
  Play(1805);
  GD::GetNation(N::FR)->side = S::ProFrench;
  // England has to be at war with the French side; otherwise its force in Austria would be no
  // invader.
  GD::GetNation(N::EN)->side = S::AntiFrench;
  for (N type : {N::AU, N::PR}) {
    auto nation = GD::GetNation(type);
    for (S side : {S::Neutral, S::AntiFrench, S::ProFrench}) {
      nation->side = side;
      EXPECT_EQ(nation->SideControllingProduction(), S::AntiFrench) << EnumName(type) << " " << EnumName(side);
      EXPECT_EQ(nation->SideControllingMovement(), S::AntiFrench);
    }
  }
  // An English force in Vienna invades a pro-French Austria.
  auto austria = GD::GetNation(N::AU);
  austria->side = S::ProFrench;
  // The first hex of Austria's territory serves as the place, and a single unit is enough to count
  // as an invasion.
  PlaceForce(1, N::EN, austria->Territory().front(), 1);
  EXPECT_EQ(austria->SideControllingProduction(), S::ProFrench);
}

// A neutral nation may still have a side that runs its production: France's goes to the French
// side, that of Russia, Spain and Turkey to the coalition, and Bavaria and England have none. Once
// pro-French, all six produce for the French side, unlike Austria and Prussia above.
TEST_F(NationCatalogueTest, ProductionWhileNeutralGoesToTheTableSide) {
  Play(1805);
  const struct {
    N type;
    S whileNeutral;
  } rows[] = {{N::FR, S::ProFrench},  {N::RU, S::AntiFrench}, {N::SP, S::AntiFrench},
              {N::TU, S::AntiFrench}, {N::Ba, S::None},       {N::EN, S::None}};
  for (const auto& row : rows) {
    auto nation = GD::GetNation(row.type);
    nation->side = S::Neutral;
    EXPECT_EQ(nation->SideControllingProduction(), row.whileNeutral) << EnumName(row.type);
    nation->side = S::ProFrench;
    EXPECT_EQ(nation->SideControllingProduction(), S::ProFrench) << EnumName(row.type);
  }
}

// Russia is here for contrast, to show that cyan belongs to Turkey and is not the colour for
// everyone.
TEST_F(NationCatalogueTest, TurkeyMarksZeroMoraleInCyan) {
  EXPECT_EQ(Nation::BuildNation(N::TU)->ZeroMoraleDuringBattleColor(), Colors::Cyan);
  EXPECT_EQ(Nation::BuildNation(N::RU)->ZeroMoraleDuringBattleColor(), Color(0.894f, 0.584f, 0.047f, 1));
}

// The lists are compared whole, so order counts as well as content. Order matters to the callers
// too: the list of available leaders is this pool without those in use. Poland and Bavaria have an
// empty pool, not a null one.
TEST_F(NationCatalogueTest, UnnamedLeaderPoolsListTheGenericLeadersInOrder) {
  Play(1805);
  const struct {
    N type;
    std::vector<L> leaders;
  } rows[] = {
      {N::AU,
       {L::Lambda_AU_A, L::Lambda_AU_B, L::Lambda_AU_C, L::Lambda_AU_D, L::Lambda_AU_E, L::Lambda_AU_F, L::Lambda_AU_G,
        L::Lambda_AU_H, L::Lambda_AU_I, L::Lambda_AU_J, L::Lambda_AU_K}},
      {N::EN, {L::Lambda_EN}},
      {N::FR,
       {L::Lambda_FR_A, L::Lambda_FR_B, L::Lambda_FR_C, L::Lambda_FR_D, L::Lambda_FR_E, L::Lambda_FR_F, L::Lambda_FR_G,
        L::Lambda_FR_H, L::Lambda_FR_I}},
      {N::Ho, {L::Lambda_Ho}},
      {N::Pt, {L::Lambda_Pt}},
      {N::PR, {L::Lambda_PR_A, L::Lambda_PR_B, L::Lambda_PR_C, L::Lambda_PR_D}},
      {N::RU, {L::Lambda_RU_A, L::Lambda_RU_B, L::Lambda_RU_C}},
      {N::Sa, {L::Lambda_Sa}},
      {N::SP, {L::Lambda_SP_A, L::Lambda_SP_B}},
      {N::Sw, {L::Lambda_Sw}},
      {N::TU, {L::Lambda_TU_A, L::Lambda_TU_B, L::Lambda_TU_C}},
      {N::Po, {}},
      {N::Ba, {}},
  };
  for (const auto& row : rows) {
    auto nation = GD::GetNation(row.type);
    auto pool = nation->UnnamedLeadersPool();
    EXPECT_EQ(Names(pool), row.leaders) << EnumName(row.type);
    // Each call builds new leaders of the nation.
    if (pool->Count() > 0) {
      // Shared pointers compare by address, so this proves that two calls give different objects.
      // Whether a leader is in use can therefore not be found by comparing pointers; the name has
      // to serve. The count is tested first because an empty pool has no first leader.
      EXPECT_NE(pool->First(), nation->UnnamedLeadersPool()->First());
      EXPECT_EQ(pool->First()->nationType(), row.type);
    }
  }
}

// The scenario itself makes the difference: under the plain scenario of 1805 the Polish pool is
// empty, and here it holds the five leaders A to E.
TEST_F(NationCatalogueTest, PolandHasItsGenericLeadersOnlyInThePolishRising) {
  GD::shared()->scenario = std::make_shared<Kosciuszko>();
  EXPECT_EQ(Names(GD::GetNation(N::Po)->UnnamedLeadersPool()),
            (std::vector<L>{L::Lambda_Po_A, L::Lambda_Po_B, L::Lambda_Po_C, L::Lambda_Po_D, L::Lambda_Po_E}));
}

// Both limits are static and need no nation object, but Prussia's depends on the events of the
// current scenario.
TEST_F(NationCatalogueTest, LandwehrLimits) {
  auto scenario = Play(1805);
  EXPECT_EQ(Nation_Austria::LandwehrLimit(), 28);
  EXPECT_EQ(Nation_Prussia::LandwehrLimit(), 30);
  for (const char* key : {"GCG_PO_KINGDOM", "GCG_PO_GREATERPOLAND"}) {
    // Clearing first leaves one key set at a time, which shows that either of them alone lifts the
    // limit from 30 to 36.
    scenario->events.clear();
    scenario->events[key] = "ON";
    EXPECT_EQ(Nation_Prussia::LandwehrLimit(), 36) << key;
  }
}

// The whole sequence is compared, so Dover must come first and the others keep their places. Ports
// are looked up by name, the remaining hexes are fixed numbers.
TEST_F(NationCatalogueTest, TheChannelLandingZoneStartsAtDover) {
  Play(1805);
  auto grid = GD::map();
  auto zone = Nation_England::ChannelLandingZone();
  std::vector<int> expected{grid->GetHexFromName("Dover"),
                            3009,
                            3010,
                            3012,
                            3013,
                            grid->GetHexFromName("Plymouth"),
                            grid->GetHexFromName("Portsmouth"),
                            grid->GetHexFromName("Yarmouth"),
                            3113,
                            3213,
                            3314,
                            3315};
  EXPECT_EQ(zone, expected);
  // A name the map did not know would give the same wrong value in both lists and the comparison
  // would still hold, so the zone is also checked for -1.
  EXPECT_EQ(std::count(zone.begin(), zone.end(), -1), 0);
}

// Counts a production city as active unless it is Kiev.
class KievInactive : public TestScenario {
 public:
  // Any hex other than the stored one counts as active, so the scenario removes one city from
  // production and leaves the rest alone.
  bool IsActiveProductionCity(int hex) const override { return hex != kiev; }
  // Until a test stores the real hex, -1 matches no place on the map and every city counts as
  // active.
  int kiev = -1;
};

// Kiev has to be on the list exactly once in both situations: when it is already there as a
// production city, and when it is not and has to be added.
TEST_F(NationCatalogueTest, RussiaCapitulatesOnTheLossOfKievOnce) {
  auto scenario = Play(1805);
  GD::GetNation(N::RU)->side = S::AntiFrench;
  auto russia = GD::GetNation(N::RU);
  int kiev = GD::map()->GetHexFromName("Kiev");
  auto cities = russia->CapitulationCityHexes();
  // Kiev is a production city under this scenario, so adding it without looking would make the
  // count 2.
  EXPECT_EQ(std::count(cities.begin(), cities.end(), kiev), 1);
  EXPECT_FALSE(cities.empty());

  // Kiev is listed even when it does not count as a production city.
  auto inactive = std::make_shared<KievInactive>();
  inactive->kiev = kiev;
  GD::shared()->scenario = inactive;
  auto withoutKiev = russia->ProductionCityHexes();
  // Makes sure that the new scenario really takes Kiev out of the production cities; otherwise the
  // check that follows would only repeat the first half.
  ASSERT_EQ(std::count(withoutKiev.begin(), withoutKiev.end(), kiev), 0);
  cities = russia->CapitulationCityHexes();
  // Kiev stands last because it is added after the production cities.
  EXPECT_EQ(cities.back(), kiev);
  EXPECT_EQ(std::count(cities.begin(), cities.end(), kiev), 1);
}

}  // namespace
