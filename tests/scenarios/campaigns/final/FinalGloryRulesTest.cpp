// The final campaign's answers to movement, combat, attrition and supply: neutral Austria and its
// Polish way out, the British sea moves, Davout's command, the French quality of 1813, Russian
// morale at home and the supply sources of each period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/HexGrid.h"
#include "scenarios/campaigns/final/FinalGloryFixture.h"
#include "units/Leader.h"

namespace {

using final_test::AFR;
using final_test::PFR;
using N = NationType;
using U = LandUnitType;

// Each test starts a fresh campaign whose opening forces have been swept off the map, so only the
// units it places can influence an answer. A test sets the calendar, the nations' sides and the
// control of cities, then puts its question straight to the campaign without playing a turn. That
// state is shared within a test: later assertions build on the forces and sides left by earlier
// ones, so statements cannot be reordered freely. Where the campaign should fall back on the
// general rule, the expected value is taken from a plain HistoricalScenario instead of a literal.
class FinalGloryRulesTest : public final_test::FinalGloryTest {
 protected:
  // The order matters: the base set-up places the opening forces, and the sweep has to come after
  // it.
  void SetUp() override {
    FinalGloryTest::SetUp();
    RemoveAllForces();
  }
  // Takes finished units, so leaders and troops can share a force, which the fixture's Units
  // cannot do. Callers keep the force GD hands back and change its flags later.
  static std::shared_ptr<LandForce> With(int hex, std::vector<LandUnitPtr> units) {
    auto force = std::make_shared<LandForce>();
    for (const auto& unit : units) force->AddLandUnit(unit);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  static LandUnitPtr Unit(N nation, U type = U::I) { return LandUnit::BuildLandUnit(nation, type); }
  // Port cities of the map the side controls, in map order.
  static std::vector<int> Ports(SideType side) {
    // The tests compare this list whole with the campaign's answer, so its order counts as well as
    // its content.
    std::vector<int> ports;
    for (int hex : Map()->CityHexes())
      if (Map()->HexHasTerrain(hex, TerrainType::Port) && Map()->ControllingSide(hex) == side) ports.push_back(hex);
    return ports;
  }
  // Two neighbouring hexes of Austria without a city.
  static std::pair<int, int> OpenAustrianNeighbours() {
    // Asking for distance 1 also rules out pairing a hex with itself. When no pair exists both
    // numbers are -1, which the caller must check before placing anything.
    auto austria = GD::GetNation(N::AU);
    auto open = austria->NonCityHexes();
    for (int a : open)
      for (int b : open)
        if (Map()->AirDistance(a, b) == 1) return {a, b};
    return {-1, -1};
  }
};

TEST_F(FinalGloryRulesTest, TheBritishSailTwoStepsAndOneLeaderATurn) {
  At(1814, 2);
  // England is outside the war when the campaign opens, so its side is set before any port can
  // serve it. The two cities given to the allies provide a port to sail from and another to reach.
  GD::GetNation(N::EN)->side = AFR;
  Control("Amsterdam", AFR);
  Control("Antwerp", AFR);
  std::vector<int> ports = Ports(AFR);
  ASSERT_GE(ports.size(), 2u);
  // Two infantry and one leader are exactly the allowance, so this force may still sail. The
  // expected list is every allied port, the one it stands in included.
  auto british = With(ports[0], {Unit(N::EN), Unit(N::EN), std::make_shared<Leader>(LeaderName::Wellington)});
  EXPECT_EQ(campaign->ForceReachHexesByNavalMove(*british), ports);
  // Three steps are too many; so is a second leader.
  auto three = With(ports[1], {Unit(N::EN), Unit(N::EN), Unit(N::EN)});
  EXPECT_TRUE(campaign->ForceReachHexesByNavalMove(*three).empty());
  // Once the first has sailed, only a force with neither combat steps nor leaders may.
  british->hasMovedBySea = true;
  auto one = With(ports[1], {Unit(N::EN)});
  EXPECT_TRUE(campaign->ForceReachHexesByNavalMove(*one).empty());
  auto depot = With(ports[1], {Unit(N::EN, U::Supply)});
  EXPECT_EQ(campaign->ForceReachHexesByNavalMove(*depot), ports);
  // A force that has moved, one outside a port and one of mixed colours stay.
  depot->hasMoved = true;
  EXPECT_TRUE(campaign->ForceReachHexesByNavalMove(*depot).empty());
  // Without this reset the next two refusals would follow from the spent allowance, since both
  // forces contain combat steps, and would say nothing about mixed nations or inland hexes.
  british->hasMovedBySea = false;
  auto mixed = With(ports[1], {Unit(N::EN), Unit(N::RU)});
  EXPECT_TRUE(campaign->ForceReachHexesByNavalMove(*mixed).empty());
  auto inland = With(Hex("Madrid"), {Unit(N::EN)});
  EXPECT_TRUE(campaign->ForceReachHexesByNavalMove(*inland).empty());
}

TEST_F(FinalGloryRulesTest, ThePolesMayStepThroughNeutralAustriaOverOpenCountryOnly) {
  At(1813, 6);
  GD::GetNation(N::AU)->side = SideType::Neutral;
  auto [from, to] = OpenAustrianNeighbours();
  ASSERT_GT(from, 0);
  // Both forces stand in the same hex and ask for the same neighbour, so nationality alone
  // explains the different answers.
  auto poles = With(from, {Unit(N::Po), Unit(N::Po)});
  auto french = With(from, {Unit(N::FR)});
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*poles, to));
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*french, to));
  // The same Polish force is refused a city, which shows that the passage covers open hexes and
  // not Austria as a whole.
  int city = GD::GetNation(N::AU)->CityHexes().front();
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*poles, city));
  // Austria at war: its land is open to all.
  GD::GetNation(N::AU)->side = AFR;
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*french, to));
  // A hex holding neutral troops is closed; a neutral nation's own troops stay home.
  GD::GetNation(N::AU)->side = SideType::Neutral;
  int munich = Hex("Munich");
  int road = Map()->AdjacentLandHexesAsInt(munich).front();
  GD::GetNation(N::Ba)->side = SideType::Neutral;
  auto bavarians = With(munich, {Unit(N::Ba)});
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*french, munich));
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*bavarians, road));
  // Serving another nation, they march with it.
  bavarians->GetLandUnits().front()->expeditionaryForce = N::FR;
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*bavarians, road));
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*french, munich));
}

TEST_F(FinalGloryRulesTest, TheRulesOf1812GiveWayToThoseOf1813InMarch) {
  struct Case {
    int year;
    int month;
    int davout;
    bool frenchMarch;
  };
  // February and March 1813 are the two sides of the change. Davout's 15 steps become -1, the
  // answer Ney gets as a leader without a figure of his own, and the 1812 and 1813 switches swap
  // in the same month.
  for (const Case& c :
       std::vector<Case>{{1812, 5, 15, true}, {1813, 2, 15, true}, {1813, 3, -1, false}, {1814, 1, -1, false}}) {
    At(c.year, c.month);
    EXPECT_EQ(campaign->MaximumMovableCombatSteps(LeaderName::Davout), c.davout) << c.year << "-" << c.month;
    EXPECT_EQ(campaign->UseFrenchModifierForForcedMarching(), c.frenchMarch) << c.year << "-" << c.month;
    EXPECT_EQ(campaign->SpecialRussianRulesInUse(), c.frenchMarch);
    EXPECT_EQ(campaign->AllianceRussianRuleInUse(), c.frenchMarch);
    EXPECT_EQ(campaign->Special1813RulesInUse(), !c.frenchMarch);
  }
  EXPECT_EQ(campaign->MaximumMovableCombatSteps(LeaderName::Ney), -1);
}

TEST_F(FinalGloryRulesTest, OnlyTheGuardIsSparedAttritionFrom1813) {
  int hex = Hex("Leipzig");
  // A French leader does not spoil the bonus of a pure guard force. In the next two forces one
  // line infantry, or guards of another nation, bring it down to 0.
  auto guard = With(hex, {Unit(N::FR, U::GI), Unit(N::FR, U::GC), std::make_shared<Leader>(LeaderName::Ney)});
  auto line = With(hex, {Unit(N::FR, U::GI), Unit(N::FR)});
  auto russianGuard = With(hex, {Unit(N::RU, U::GI)});
  At(1813, 3);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*guard), -1);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*line), 0);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*russianGuard), 0);
  At(1813, 2);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*guard), HistoricalScenario().ForceGetAttritionBonus(*guard));
}

TEST_F(FinalGloryRulesTest, SupplyThroughNeutralAustriaIsForAustrianTroopsAlone) {
  int hex = Hex("Prague");
  // Ney is French, yet the force still passes as Austrian: the leader is not held against it,
  // while the Russian infantry in the mixed force is.
  auto austrians = With(hex, {Unit(N::AU), std::make_shared<Leader>(LeaderName::Ney)});
  auto mixed = With(hex, {Unit(N::AU), Unit(N::RU)});
  EXPECT_TRUE(campaign->ForceMayTraceSupplyThroughNeutralNation(*austrians, N::AU));
  EXPECT_FALSE(campaign->ForceMayTraceSupplyThroughNeutralNation(*mixed, N::AU));
  // The bar concerns supply through Austria alone. The same mixed force may trace through another
  // nation and may even enter Austria.
  EXPECT_TRUE(campaign->ForceMayTraceSupplyThroughNeutralNation(*mixed, N::Sw));
  EXPECT_TRUE(campaign->ForceMayEnterNeutralNation(*mixed, N::AU));
}

TEST_F(FinalGloryRulesTest, NoAttackOnLeadersAloneNeutralTroopsOrNeutralAustria) {
  At(1813, 6);
  GD::GetNation(N::AU)->side = SideType::Neutral;
  int target = Hex("Dresden");
  auto attacker = With(Map()->AdjacentLandHexesAsInt(target).front(), {Unit(N::RU), Unit(N::RU)});
  With(target, {std::make_shared<Leader>(LeaderName::Ney)});
  EXPECT_FALSE(campaign->ForceMayAttack(*attacker, target));
  GD::GetNation(N::Sa)->side = SideType::Neutral;
  With(target, {Unit(N::Sa)});
  EXPECT_FALSE(campaign->ForceMayAttack(*attacker, target)) << "neutral Saxons are no enemy";
  // One French infantry makes the hex a lawful target, so the two refusals before it came from who
  // stood there and not from the attacker or the place.
  With(target, {Unit(N::FR)});
  EXPECT_TRUE(campaign->ForceMayAttack(*attacker, target));
  int vienna = Hex("Vienna");
  With(vienna, {Unit(N::FR)});
  EXPECT_FALSE(campaign->ForceMayAttack(*attacker, vienna));
}

TEST_F(FinalGloryRulesTest, RussiansStandFirmAtHomeExceptTheCossacks) {
  int moscow = Hex("Moscow");
  // A check on the map data: the case below needs Moscow to lie in this area, and a changed map
  // would fail here rather than in the morale figures.
  ASSERT_EQ(Map()->GetMapArea(moscow), 4);
  auto home = With(moscow, {Unit(N::RU), Unit(N::RU, U::CC)});
  auto abroad = With(Hex("Dresden"), {Unit(N::RU)});
  // The index must point at a combat unit. For a leader the cast would give null, which is
  // dereferenced on the next line.
  auto morale = [&](const std::shared_ptr<LandForce>& force, std::size_t i) {
    auto unit = std::dynamic_pointer_cast<CombatLandUnit>(force->GetLandUnits()[i]);
    return campaign->CombatLandUnitDefaultMorale(*unit);
  };
  auto base = [&](const std::shared_ptr<LandForce>& force, std::size_t i) {
    auto unit = std::dynamic_pointer_cast<CombatLandUnit>(force->GetLandUnits()[i]);
    return HistoricalScenario().CombatLandUnitDefaultMorale(*unit);
  };
  At(1814, 1);
  // The infantry in Moscow gets a fixed 3. The Cossacks in the same force and the infantry in
  // Dresden keep the general value, so nation, type and place must all fit.
  EXPECT_EQ(morale(home, 0), 3);
  EXPECT_EQ(morale(home, 1), base(home, 1));
  EXPECT_EQ(morale(abroad, 0), base(abroad, 0));
}

TEST_F(FinalGloryRulesTest, StralsundFeedsTheRussiansFromMayToJuly1813) {
  int stralsund = Hex("Stralsund");
  Control(stralsund, AFR);
  auto russians = With(Map()->AdjacentLandHexesAsInt(stralsund).front(), {Unit(N::RU)});
  auto red = GD::GetNation(N::RU)->color();
  // April and August lie just outside the period, so the expected answers run false, true, true,
  // true, false.
  for (int month : {4, 5, 6, 7, 8}) {
    At(1813, month);
    EXPECT_EQ(campaign->IsCitySupplySource(stralsund, *russians, red, russians->hexNumber()), month >= 5 && month <= 7)
        << month;
  }
  // Held by the enemy, it feeds nobody.
  At(1813, 6);
  Control(stralsund, PFR);
  EXPECT_FALSE(campaign->IsCitySupplySource(stralsund, *russians, red, russians->hexNumber()));
}

TEST_F(FinalGloryRulesTest, SupplySourcesOf1812AndOf1814) {
  auto french = GD::GetNation(N::FR)->color();
  auto red = GD::GetNation(N::RU)->color();
  int dresden = Hex("Dresden");
  auto grande = With(dresden, {Unit(N::FR)});
  At(1812, 8);
  // France's depots of the start; not Moscow, taken.
  EXPECT_TRUE(campaign->IsCitySupplySource(dresden, *grande, french, dresden));
  // Control alone does not make a captured city a French source in 1812.
  Control("Moscow", PFR);
  EXPECT_FALSE(campaign->IsCitySupplySource(Hex("Moscow"), *grande, french, dresden));
  auto russians = With(Hex("Kiev"), {Unit(N::RU)});
  EXPECT_TRUE(campaign->IsCitySupplySource(Hex("Kiev"), *russians, red, Hex("Kiev")));
  // An enemy not shut in on the city cuts it off.
  With(dresden, {Unit(N::RU)});
  EXPECT_FALSE(campaign->IsCitySupplySource(dresden, *grande, french, dresden));
  // From 1814 the English draw on any coastal city of their side.
  GD::GetNation(N::EN)->side = AFR;
  auto english = GD::GetNation(N::EN)->color();
  // Major cities, capitals and occupied cities are passed over so that the answer turns on the
  // coast. The loop does not stop at a match, so the last fitting city is used; -1 means none was
  // found.
  int coastal = -1;
  for (int hex : Map()->CityHexes())
    // The English stand beside the city, so it needs a land neighbour.
    if (Map()->HasCoastalHex(hex) && Map()->ControllingSide(hex) == AFR && !Map()->HasMajorOrCapitalCity(hex) &&
        ForcesAt(hex).empty() && !Map()->AdjacentLandHexesAsInt(hex).empty())
      coastal = hex;
  ASSERT_GT(coastal, 0);
  auto redcoats = With(Map()->AdjacentLandHexesAsInt(coastal).front(), {Unit(N::EN)});
  At(1813, 12);
  // The December answer is stored before the calendar moves. City, force and side stay the same,
  // so the new year alone turns false into true.
  bool before = campaign->IsCitySupplySource(coastal, *redcoats, english, redcoats->hexNumber());
  At(1814, 1);
  EXPECT_TRUE(campaign->IsCitySupplySource(coastal, *redcoats, english, redcoats->hexNumber()));
  EXPECT_FALSE(before);
}

}  // namespace
