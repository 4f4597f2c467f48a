// The grand campaign's production: active cities, points with the month's die, the special
// Iberian rule, minor groups, saving caps and production lent by sea.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "sequence/Segment.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using grand_test::BareGrandCampaign;
using grand_test::GrandCampaignRulesTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;
using U = LandUnitType;
using K = ProductionCityType;

// The tests arrange who controls which cities, fix the production die and compare the points the
// campaign reports. Most measure a starting amount first and check how one change alters it, so
// they do not depend on how many cities the map gives a nation. The fixed die is shared by the
// whole program and outlasts the call that set it. Control of cities, forces in play and event
// keys likewise carry over from one step to the next, which makes the order of the steps matter.
class GrandCampaignProductionTest : public GrandCampaignRulesTest {
 protected:
  // The fixed roll lives outside the game, so without this reset it would carry over into the next
  // test.
  void TearDown() override {
    ProductionSegment::ResetDieRoll();
    GrandCampaignRulesTest::TearDown();
  }
  static void Control(std::string_view city, S side) { GD::map()->GetControl(city, side); }
  // Fixes the die before asking, for the month the game stands at. The roll stays fixed afterwards
  // until another call replaces it.
  ProductionTriple Points(N nation, int die) const {
    ProductionSegment::SetDieRoll(die);
    auto sequence = GD::GameSequence();
    return campaign->ProductionPoints(nation, YearMonth{sequence->year, sequence->month});
  }
};

TEST_F(GrandCampaignProductionTest, TheDieDoublesAtSixAfterItsModifierAndANeutralLosesAPointOnOne) {
  OnSide(S::AntiFrench, {N::PR});
  const ProductionTriple base = campaign->ProductionCities(N::EN);
  // With a base of zero, doubling would prove nothing.
  ASSERT_GT(base.general, 0);
  EXPECT_EQ(Points(N::EN, 6).general, 2 * base.general);
  EXPECT_EQ(Points(N::EN, 6).naval, 2 * base.naval);
  EXPECT_EQ(Points(N::EN, 5), base);
  Control("Lisbon", S::ProFrench);  // England's roll -1
  // The modifier applies before the doubling: 6 - 1 = 5, which leaves the base as it is. A 1
  // becomes 0 and still costs England nothing, because only a neutral loses a point.
  EXPECT_EQ(Points(N::EN, 6), base);
  EXPECT_EQ(Points(N::EN, 1), base);  // at war: no loss

  OnSide(S::Neutral, {N::PR});
  const ProductionTriple prussia = campaign->ProductionCities(N::PR);
  EXPECT_EQ(Points(N::PR, 1).general, std::max(0.0, prussia.general - 1));
  // With its production cities in French hands Prussia has no point to lose on a 1, and the result
  // stops at zero instead of going negative.
  for (int hex : Of(N::PR)->ProductionCityHexes(K::Production)) GD::map()->GetControl(hex, S::ProFrench);
  EXPECT_EQ(Points(N::PR, 1).general, 0);
}

TEST_F(GrandCampaignProductionTest, NapoleonInParisSpursFranceInJanuaryAndJulyOrEveryMonthOnceRussiaIsInvaded) {
  Place(Hex("Paris"), {LandUnitPtr(std::make_shared<Leader>(LeaderName::Napoleon))});
  struct Case {
    int month;
    bool russiaInvaded;
    int modifier;
  };
  // The invasion replaces the calendar rule and is not added to it: January gives 3 before it and
  // 1 after it, not 4.
  for (const Case& c :
       std::vector<Case>{{1, false, 3}, {7, false, 3}, {2, false, 0}, {12, false, 0}, {2, true, 1}, {1, true, 1}}) {
    // The rows share one game, so the key is set or erased each time.
    if (c.russiaInvaded)
      Key(Scenario::InvasionKey(N::RU), "40");
    else
      campaign->events.erase(Scenario::InvasionKey(N::RU));
    EXPECT_EQ(campaign->ProductionDieRollModifier(N::FR, {1807, c.month}), c.modifier) << c.month;
  }
  // Napoleon has to leave Paris before he appears in Lyon. The last row left the invasion key set,
  // so from Paris January would still give 1; the 0 shows that this bonus needs him in Paris too.
  for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
  Place(Hex("Lyon"), {LandUnitPtr(std::make_shared<Leader>(LeaderName::Napoleon))});
  EXPECT_EQ(campaign->ProductionDieRollModifier(N::FR, {1807, 1}), 0);
}

TEST_F(GrandCampaignProductionTest, FranceCountsParisOnceAtMostThreeOtherMajorCitiesAndOneNavalPoint) {
  for (int hex : Of(N::FR)->MajorCities()) GD::map()->GetControl(hex, S::ProFrench);
  Control("Toulon", S::ProFrench);
  Control("Antwerp", S::ProFrench);
  ProductionTriple all = campaign->ProductionCities(N::FR);
  // The list of major cities includes Paris, hence the minus one. With five of them the result is
  // 1 + min(3, 4) = 4, with three it is 1 + 2 = 3.
  EXPECT_EQ(all.general, 1 + std::min(3, int(Of(N::FR)->MajorCities().size()) - 1));
  EXPECT_EQ(all.naval, 1);
  Control("Paris", S::AntiFrench);
  // Paris stands outside the cap of three, so its loss always costs a point and no spare city
  // fills the gap.
  EXPECT_EQ(campaign->ProductionCities(N::FR).general, all.general - 1);
  Control("Toulon", S::AntiFrench);
  // Either port is enough for the single naval point, so it goes only when both are lost.
  EXPECT_EQ(campaign->ProductionCities(N::FR).naval, 1);
  Control("Antwerp", S::AntiFrench);
  EXPECT_EQ(campaign->ProductionCities(N::FR).naval, 0);
}

TEST_F(GrandCampaignProductionTest, AnInvadedSpainProducesByItsFreeCitiesMadridCountingSix) {
  OnSide(S::AntiFrench, {N::SP});
  for (int hex : Of(N::SP)->CityHexes()) GD::map()->GetControl(hex, S::AntiFrench);
  // These troops make the invasion that switches Spain to its special rule. Presence alone does
  // not silence a city: Barcelona counts until control changes too.
  auto invaders = Place(Hex("Barcelona"), N::FR, 2);  // Barcelona still Spain's: it counts
  ASSERT_TRUE(campaign->FollowSpecialProductionRules(N::SP));
  const double free = Points(N::SP, 6).general;
  EXPECT_EQ(Points(N::SP, 1).general, free);  // no die roll
  EXPECT_EQ(Points(N::SP, 6).landwehr + Points(N::SP, 6).naval, 0);
  Control("Barcelona", S::ProFrench);
  // Barcelona's worth is measured, not assumed, and reused in the sums below.
  const double barcelona = free - Points(N::SP, 6).general;
  EXPECT_GE(barcelona, 1);
  Control("Madrid", S::ProFrench);  // taken, but free of pro-French troops: it still counts
  EXPECT_EQ(Points(N::SP, 6).general, free - barcelona);
  // Madrid's 6 points go only now, when the city is both taken and occupied.
  Place(Hex("Madrid"), N::FR, 1);
  EXPECT_EQ(Points(N::SP, 6).general, free - barcelona - 6);
  // The force in Madrid keeps Spain invaded. Barcelona is still under French control but empty, so
  // it counts again and only Madrid's 6 are missing.
  GD::RemoveForceFromPlay(invaders);
  EXPECT_EQ(Points(N::SP, 6).general, free - 6);
}

TEST_F(GrandCampaignProductionTest, SomeCitiesProduceOnlyForOneNationOrOneSideOfAustriasFirstDefeat) {
  struct Case {
    const char* city;
    std::function<void(GrandCampaignProductionTest&)> arrange;
    bool active;
  };
  // Austria's first defeat works in opposite directions: Munich starts to produce and Wurzburg
  // stops. Milan depends on Italy not being neutral, and Kiev falls silent while the Turkish war
  // is under way.
  const std::vector<Case> cases = {
      {"Innsbruck", [](auto&) {}, true},  // Austria's, a Landwehr city: not while Austria may not raise Landwehr
      {"Munich", [](auto&) {}, false},
      {"Munich", [](auto& t) { t.Conquered(N::AU, 1); }, true},
      {"Wurzburg", [](auto&) {}, true},
      {"Wurzburg", [](auto& t) { t.Conquered(N::AU, 1); }, false},
      {"Brussels", [](auto&) {}, false},
      {"Turin", [](auto&) {}, false},
      {"Milan", [](auto&) {}, true},
      {"Milan", [](auto&) { OnSide(S::Neutral, {N::It}); }, false},
      {"Kiev", [](auto&) {}, true},
      {"Kiev",
       [](auto& t) {
         auto war = std::make_shared<ForeignWar>(ForeignWarType::TurkoRussian);
         war->status = ForeignWarStatus::Ongoing;
         t.campaign->foreignWars.push_back(war);
       },
       false},
  };
  for (const Case& c : cases) {
    StartGame();
    c.arrange(*this);
    bool expected = c.active;
    // Innsbruck is compared with the Landwehr rule itself, so the value in its row is not used.
    if (std::string(c.city) == "Innsbruck") expected = campaign->MayNationBuildLandWehr(N::AU);
    EXPECT_EQ(campaign->IsActiveProductionCity(Hex(c.city)), expected) << c.city;
  }
  // The two dates mark the threshold: June 1808 is the first of them at which Innsbruck produces,
  // and a month earlier it does not.
  At(1808, 6, 1540);
  EXPECT_TRUE(campaign->IsActiveProductionCity(Hex("Innsbruck")));
  At(1808, 5, 1540);
  EXPECT_FALSE(campaign->IsActiveProductionCity(Hex("Innsbruck")));
}

TEST_F(GrandCampaignProductionTest, SavingCapsFollowTheNationAndSpainsInvasion) {
  struct Case {
    N nation;
    int production, landwehr, naval;
  };
  // England alone may save general points, and no nation here saves Landwehr. Austria and Bavaria
  // save nothing at all.
  for (const Case& c : std::vector<Case>{{N::EN, 5, 0, 5},
                                         {N::FR, 0, 0, 5},
                                         {N::RU, 0, 0, 5},
                                         {N::Sw, 0, 0, 5},
                                         {N::De, 0, 0, 5},
                                         {N::SP, 0, 0, 5},
                                         {N::Pt, 0, 0, 5},
                                         {N::AU, 0, 0, 0},
                                         {N::Ba, 0, 0, 0}}) {
    EXPECT_EQ(campaign->MaximumSavedProductionPoints(c.nation, K::Production), c.production) << EnumName(c.nation);
    EXPECT_EQ(campaign->MaximumSavedProductionPoints(c.nation, K::Landwehr), c.landwehr) << EnumName(c.nation);
    EXPECT_EQ(campaign->MaximumSavedProductionPoints(c.nation, K::Naval), c.naval) << EnumName(c.nation);
  }
  // One English unit in Madrid is enough to lift Spain's naval cap from 5 to 30.
  Place(Hex("Madrid"), N::EN, 1);
  EXPECT_EQ(campaign->MaximumSavedProductionPoints(N::SP, K::Naval), 30);
}

// A campaign whose nations produce a fixed fraction of a point this month.
class FractionalCampaign : public BareGrandCampaign {
 public:
  using TheGrandCampaign::ProductionPoints;
  // Ignores nation, month and die, so the tests can feed in exact fractions. Declaring this
  // overload would hide the base's one for minor groups, which the using line keeps visible.
  ProductionTriple ProductionPoints(NationType, const YearMonth&) const override { return {monthly, 0, 0}; }
  double monthly = 0;
};

TEST_F(GrandCampaignProductionTest, ANationTakesInAtMostTwoLentPointsRoundedHalvesToEvenAndOneAfterTilsit) {
  auto fractional = Scenario::Create<FractionalCampaign>();
  // The running game now belongs to this campaign, so the questions below go to it and not to the
  // fixture's own.
  GD::NewGame(fractional);
  OnSide(S::AntiFrench, {N::AU, N::RU});
  OnSide(S::ProFrench, {N::FR});
  struct Case {
    double monthly;
    int received;
  };
  // A half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The cap comes
  // after rounding, so 3.5 becomes 4 and then 2.
  for (const Case& c : std::vector<Case>{{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 2}, {1.4, 1}, {0, 0}}) {
    fractional->monthly = c.monthly;
    EXPECT_EQ(fractional->NbProductionPointsNationMayReceiveBySea(N::AU), c.received) << c.monthly;
  }
  fractional->monthly = 0.5;
  EXPECT_EQ(fractional->NbProductionPointsNationMayReceiveBySea(N::FR), 0);
  fractional->events[std::string(GC::GCG_TILSIT)] = "20";
  // The same 0.5 gave Austria nothing before the treaty, so the one point no longer comes from
  // rounding the month's production.
  EXPECT_EQ(fractional->NbProductionPointsNationMayReceiveBySea(N::AU), 1);
  // Russia after a Polish answer waits a few years.
  fractional->events[std::string(GC::GCG_PO_DUCHY)] = "20";
  At(1809, 3, 1540);
  EXPECT_EQ(fractional->NbProductionPointsNationMayReceiveBySea(N::RU), 0);
  At(1810, 1, 1540);
  EXPECT_EQ(fractional->NbProductionPointsNationMayReceiveBySea(N::RU), 1);
}

TEST_F(GrandCampaignProductionTest, EnglandLendsAtMostTwoSavedPointsLessWhatIsAlreadyUnderWay) {
  EXPECT_EQ(campaign->NbProductionPointsNationMayLendBySea(N::EN), 0);
  // Five points are saved, yet the limit of 2 holds.
  GD::SaveProduction({N::EN, K::Production}, 5, false, false);
  EXPECT_EQ(campaign->NbProductionPointsNationMayLendBySea(N::EN), 2);
  Place(Hex("Lisbon"), {LandUnit::BuildLandUnit(N::EN, U::Production)});
  EXPECT_EQ(campaign->NbProductionPointsNationMayLendBySea(N::EN), 1);
  // Three production units are now on the map, one more than the limit, and the remainder stops at
  // zero instead of becoming -1.
  Place(Hex("Oporto"), {LandUnit::BuildLandUnit(N::EN, U::Production), LandUnit::BuildLandUnit(N::EN, U::Production)});
  EXPECT_EQ(campaign->NbProductionPointsNationMayLendBySea(N::EN), 0);
  EXPECT_EQ(campaign->NbProductionPointsNationMayLendBySea(N::RU), 0);
}

TEST_F(GrandCampaignProductionTest, AMinorGroupProducesItsBestMembersCountNotTheirSum) {
  using G = MinorNationGroupType;
  // Italy, Naples and Switzerland each hold their one production city.
  OnSide(S::ProFrench, {N::Na, N::Sz});
  for (N member : {N::It, N::Na, N::Sz})
    for (int hex : Of(member)->ProductionCityHexes(K::Production)) GD::map()->GetControl(hex, S::ProFrench);
  ProductionSegment::SetDieRoll(3);
  // Each of the three members has its city and brings 1 point, so a sum would give 3. A 3 on the
  // die changes nothing.
  EXPECT_EQ(campaign->ProductionPoints(G::Italian, S::ProFrench, {1806, 2}).general, 1);
  ProductionSegment::SetDieRoll(6);
  // The six doubles the best member's single point, giving 2 and not 6.
  EXPECT_EQ(campaign->ProductionPoints(G::Italian, S::ProFrench, {1806, 2}).general, 2);
  EXPECT_EQ(campaign->ProductionPoints(G::Italian, S::AntiFrench, {1806, 2}).general, 0);
}

}  // namespace
