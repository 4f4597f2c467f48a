// The grand campaign as a new game shows it: the sides of 1805, the armies, fleets and pools of
// both sides, the held cities, the wars off the map, the set-up zones and the calendar.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "map/SeaArea.h"
#include "scenarios/campaigns/grand/GrandCampaignFixture.h"
#include "units/Admiral.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

using grand_test::GrandCampaignTest;
using N = NationType;
using S = SideType;

// "FR 8 I, FR 4 C": runs of like units in the order they stand.
template <class Units, class TypeOf>
std::string Runs(const Units& units, TypeOf typeOf) {
  std::string text;
  std::string last;
  int count = 0;
  auto flush = [&] {
    if (count == 0) return;
    if (!text.empty()) text += ", ";
    text += last.substr(0, last.find(' ')) + " " + std::to_string(count) + last.substr(last.find(' '));
  };
  for (const auto& unit : units) {
    std::string name = typeOf(unit);
    if (name.empty()) continue;
    if (name != last) {
      flush();
      last = name;
      count = 0;
    }
    ++count;
  }
  flush();
  return text;
}

// "Napo | Napoleon Lannes Ney | FR 8 I, FR 4 C, FR 2 GI" for a force of the set-up.
std::string Describe(const LandForce& force) {
  std::string leaders;
  for (const auto& unit : force.GetLandUnits())
    if (auto leader = AsLeader(unit)) leaders += (leaders.empty() ? "" : " ") + EnumName(leader->leaderName);
  std::string units = Runs(force.GetLandUnits(), [](const LandUnitPtr& unit) -> std::string {
    if (!unit || unit->IsLeaderUnit()) return "";
    return EnumName(unit->nationType()) + " " + EnumName(unit->type());
  });
  return (force.nickName ? *force.nickName : "-") + " | " + (leaders.empty() ? "-" : leaders) + " | " + units;
}

std::string Describe(const NavalForce& fleet) {
  std::string admiral;
  std::string ships = Runs(fleet.GetNavalUnits(), [&admiral](const NavalUnitPtr& ship) -> std::string {
    if (!ship) return "";
    if (ship->IsAdmiral()) {
      admiral = " with " + EnumName(static_cast<const Admiral&>(*ship).admiralName);
      return "";
    }
    return EnumName(ship->nationType()) + " " + EnumName(ship->type());
  });
  return ships + admiral;
}

struct ForceRow {
  const char* place;
  const char* description;
};

TEST_F(GrandCampaignTest, EveryNationStartsOnItsSideOf1805) {
  struct Case {
    N nation;
    S side;
  };
  const Case cases[] = {{N::FR, S::ProFrench},  {N::SP, S::ProFrench},  {N::Ba, S::ProFrench},  {N::Wu, S::ProFrench},
                        {N::It, S::ProFrench},  {N::Sz, S::ProFrench},  {N::Ho, S::ProFrench},  {N::Na, S::ProFrench},
                        {N::EN, S::AntiFrench}, {N::AU, S::AntiFrench}, {N::RU, S::AntiFrench}, {N::Sw, S::AntiFrench},
                        {N::PR, S::Neutral},    {N::Pt, S::Neutral},    {N::He, S::Neutral},    {N::De, S::Neutral},
                        {N::Br, S::Neutral},    {N::Sa, S::Neutral},    {N::Ha, S::Unformed},   {N::Rc, S::Unformed},
                        {N::We, S::Unformed},   {N::Po, S::Unformed},   {N::Pm, S::Unformed},   {N::TU, S::NotInPlay},
                        {N::Bd, S::NotInPlay},  {N::Da, S::NotInPlay},  {N::Ei, S::NotInPlay},  {N::Mn, S::NotInPlay},
                        {N::Us, S::NotInPlay}};
  for (const Case& c : cases) EXPECT_EQ(Of(c.nation)->side, c.side) << EnumName(c.nation);
}

TEST_F(GrandCampaignTest, TheArmiesOfBothSidesStandWhereTheOrderOfBattlePutsThemInItsOrder) {
  const ForceRow rows[] = {
      {"Strasbourg", "Napo | Napoleon Lannes Ney | FR 8 I, FR 4 C, FR 2 GI"},
      {"Metz", "Davout | Davout Soult | FR 12 I, FR 1 C"},
      {"Milan", "- | Massena | FR 3 I, FR 1 C, It 4 I, It 1 C"},
      {"Coblenz", "- | Marmont | FR 3 I, FR 1 C"},
      {"Cologne", "- | Bernadotte | FR 3 I"},
      {"Florence", "- | Lambda_FR_A | FR 4 I"},
      {"Brest", "- | Lambda_FR_B | FR 4 I"},
      {"Amsterdam", "- | Lambda_FR_C | FR 3 I, Ho 3 I, Ho 1 C"},
      {"Hanover", "- | - | FR 1 I"},
      {"Toulon", "- | - | FR 6 I"},
      {"Rochefort", "- | - | FR 4 I"},
      {"Boulogne", "- | - | FR 3 I"},
      {"Wurzburg", "- | Lambda_FR_D | Ba 3 I, Ba 1 C"},
      {"Baden", "- | - | FR 1 I"},
      {"Geneva", "- | - | Sz 1 I"},
      {"Stuttgart", "- | - | Wu 2 I"},
      {"Madrid", "- | Castanos | SP 5 I"},
      {"Corunna", "- | Blake | SP 4 I"},
      {"Cadix", "- | - | SP 4 I"},
      {"Cartagena", "- | La_Romana | SP 4 I"},
      {"Barcelona", "- | - | SP 1 C"},
      {"Ciudad Rodrigo", "- | - | SP 1 C"},
      {"Burgos", "- | - | SP 1 C"},
      {"Copenhagen", "- | - | De 3 I"},
      {nullptr, "Denmark | - | De 2 I, De 1 C"},
      {"Stockholm", "- | Lambda_Sw | Sw 2 I, Sw 1 C"},
      {"Stralsund", "- | - | Sw 2 I"},
      {"Lubeck", "- | - | Sw 1 I"},
      {"Lisbon", "- | Lambda_Pt | Pt 4 I, Pt 1 C"},
      {"London", "- | Lambda_EN | EN 6 I, EN 2 C"},
      {"Gibraltar", "- | - | EN 1 I"},
      {"Brest-Litovsk", "- | Buxhowden Constantine | RU 5 I, RU 1 C, RU 2 GI, RU 1 GC"},
      {"Lublin", "- | Bagration Kutuzov | RU 7 I, RU 1 C"},
      {"Grodno", "- | Bennigsen | RU 3 I, RU 1 C"},
      {"Moscow", "- | Barclay | RU 5 I, RU 1 C"},
      {"St. Petersburg", "- | Lambda_RU_A | RU 5 I, RU 1 C"},
      {"Kiev", "- | Tormasov | RU 5 I, RU 1 CC"},
      {"Ulm", "Ferdinand | Ferdinand Mack | AU 11 I, AU 3 C"},
      {"Venice", "Charles | Charles Hiller | AU 14 I, AU 4 C"},
      {"Innsbruck", "- | John | AU 3 I, AU 1 C"},
      {"Vienna", "- | Lambda_AU_C | AU 2 I"},
      {"Prague", "- | - | AU 1 I"},
      {"Ratisbon", "- | - | AU 1 I"},
      {"Magdeburg", "- | Brunswick Ruchel | PR 10 I, PR 1 C"},
      {"Weimar", "- | Hohenlohe | PR 6 I, PR 1 C"},
      {"Berlin", "- | Lambda_PR_A | PR 1 I"},
      {"Thorn", "- | - | PR 1 I"},
      {"Königsberg", "- | - | PR 1 I"},
      {"Posen", "- | - | PR 1 I"},
      {"Dresden", "- | Lambda_Sa | PR 1 I, Sa 3 I, Sa 1 C"},
      {"Brunswick", "- | - | Br 1 I"},
      {"Cassel", "- | - | He 1 I"},
  };
  std::vector<std::string> expected;
  for (const ForceRow& row : rows) {
    int hex = row.place ? Hex(row.place) : 4024;
    ASSERT_GE(hex, 0) << row.place;
    expected.push_back(std::to_string(hex) + " " + row.description);
  }
  std::vector<std::string> actual;
  for (const auto& force : GD::GetForces(false))
    actual.push_back(std::to_string(force->hexNumber()) + " " + Describe(*force));
  EXPECT_EQ(actual, expected);
}

TEST_F(GrandCampaignTest, TheFleetsLieInTheirPortsAndTwoEnglishSquadronsAtSea) {
  const ForceRow rows[] = {
      {"Amsterdam", "FR 1 S"},
      {"Toulon", "FR 1 S, FR 1 T"},
      {"Brest", "FR 3 S"},
      {"Rochefort", "FR 2 S"},
      {"Boulogne", "FR 1 T"},
      {"Corunna", "SP 2 S, SP 1 T"},
      {"Cadix", "SP 3 S, FR 2 S"},
      {"Cartagena", "SP 1 S"},
      {"Copenhagen", "De 3 S, De 1 T"},
      {"Stockholm", "Sw 1 S, Sw 1 T"},
      {"Lisbon", "Pt 2 S, Pt 1 T"},
      {"London", "EN 1 S with Nelson"},
      {"Plymouth", "EN 2 T"},
      {"Gibraltar", "EN 1 S"},
      {"Amsterdam", "EN 1 S"},
      {"Brest", "EN 3 S"},
      {"Rochefort", "EN 2 S"},
      {"Corunna", "EN 2 S"},
      {"Cartagena", "EN 1 S"},
      {nullptr, "EN 2 S"},
      {"St. Petersburg", "RU 1 S, RU 1 T"},
  };
  std::vector<std::string> expected;
  for (const ForceRow& row : rows)
    expected.push_back((row.place ? std::to_string(Hex(row.place)) : std::string("Atlantic")) + " " + row.description);
  std::vector<std::string> actual;
  for (const auto& fleet : GD::GetNavalForces(false)) {
    std::string where = fleet->seaAreaName == SeaAreaName::AtlanticOcean ? "Atlantic"
                        : fleet->AtSea()                                 ? "elsewhere at sea"
                                                                         : std::to_string(fleet->hexNumber());
    actual.push_back(where + " " + Describe(*fleet));
  }
  EXPECT_EQ(actual, expected);
}

TEST_F(GrandCampaignTest, ThePoolHoldsBothSidesAdditionsCommitted) {
  std::map<std::string, int> counts;
  auto pool = GD::LandForcePool();
  for (const auto& unit : *pool) ++counts[EnumName(unit->nationType()) + " " + EnumName(unit->type())];
  const std::map<std::string, int> expected = {{"FR I", 29}, {"FR C", 4}, {"Na I", 4},  {"We I", 3}, {"We C", 1},
                                               {"Po I", 3},  {"Po C", 3}, {"Rc I", 1},  {"Ba I", 1}, {"EN L", 1},
                                               {"EN M", 5},  {"EN K", 1}, {"PR I", 12}, {"PR C", 7}, {"AU I", 20},
                                               {"RU I", 21}, {"RU C", 2}, {"RU CC", 5}, {"Ha L", 3}};
  EXPECT_EQ(counts, expected);
}

TEST_F(GrandCampaignTest, EightCitiesStartHeldAcrossTheLinesAndFourWarsOffTheMapExistOnce) {
  for (const char* city : {"Hamburg", "Bremen", "Hanover", "Baden"})
    EXPECT_EQ(GD::map()->ControllingSide(city), S::ProFrench) << city;
  for (const char* city : {"Trieste", "Munich", "Lubeck", "Frankfurt"})
    EXPECT_EQ(GD::map()->ControllingSide(city), S::AntiFrench) << city;
  std::vector<ForeignWarType> wars;
  for (const auto& war : campaign->foreignWars) wars.push_back(war->type);
  EXPECT_EQ(wars, (std::vector<ForeignWarType>{ForeignWarType::American, ForeignWarType::TurkoRussian,
                                               ForeignWarType::RussoSwedish, ForeignWarType::IrishRebellion}));
  EXPECT_TRUE(campaign->events.empty());
}

TEST_F(GrandCampaignTest, September1805IsTurnOneOfAHundredAndTwenty) {
  auto sequence = GD::GameSequence();
  EXPECT_EQ(sequence->AbsoluteTurn(), 1);
  EXPECT_EQ(sequence->AbsoluteTurn(1815, 8), 120);
  EXPECT_EQ(campaign->EndAbsoluteTurn(), 120);
  EXPECT_EQ(campaign->EndYear(), 1815);
  EXPECT_EQ(campaign->EndMonth(), 8);
  EXPECT_EQ(campaign->map, int(MapType::MapeuropeWithWorld));
  EXPECT_EQ(campaign->imageName, "ScenImg_GrandCampaign");
  EXPECT_EQ(campaign->loadingImageName, "ScenLoading_GrandCampaign");
  EXPECT_EQ(campaign->history, "Scenario_GrandCampaign_History");
  EXPECT_FALSE(campaign->notes.has_value());
}

TEST_F(GrandCampaignTest, TheNamedArmiesSetUpAroundTheirCitiesAndOthersNowhere) {
  auto grid = GD::map();
  auto byNick = [](const char* nick) {
    LandForce force;
    force.nickName = nick;
    return force;
  };
  struct Case {
    const char* nick;
    std::vector<int> hexes;
    int precision;
  };
  const Case cases[] = {
      {"Napo", grid->LandHexesWithinRange(0, 1, Hex("Strasbourg")), 1},
      {"Davout", grid->LandHexesWithinRange(0, 1, Hex("Metz")), 1},
      {"Charles", grid->LandHexesWithinRange(0, 1, Hex("Venice")), 1},
      {"Ferdinand", {2624, 2625, 2525, 2424}, 0},
      {"Denmark", {3823, 3924, 4024}, 0},
      {"Spain", Of(N::SP)->Territory(), 0},
      {"Soult", {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(campaign->ForceSetUpHexes(byNick(c.nick)), c.hexes) << c.nick;
    EXPECT_EQ(campaign->ForceSetUpPrecision(byNick(c.nick)), c.precision) << c.nick;
  }
  EXPECT_EQ(cases[0].hexes.size(), 7u) << "Strasbourg and the six hexes around it";
  EXPECT_TRUE(campaign->ForceSetUpHexes(LandForce()).empty()) << "a force without a nickname";
  EXPECT_EQ(campaign->SideHandlingNeutralSetUp(N::FR), S::ProFrench);
  EXPECT_EQ(campaign->SideHandlingNeutralSetUp(N::PR), S::None);
}

}  // namespace
