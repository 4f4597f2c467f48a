// Conquest in the grand campaign: when a nation counts as conquered, what a major's and a minor's
// conquest do, Napoleon's exile from wherever he is, armies abroad, the invasion of occupied powers
// and the Iberian militia and partisans.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "state/ReinforcementRows.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using grand_test::BareGrandCampaign;
using grand_test::GrandCampaignRulesTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;
using U = LandUnitType;
using P = LeaderName;

// Every force is in supply, so that a test of conquest need not lay out supply lines.
class SuppliedCampaign : public BareGrandCampaign {
 public:
  // Answers yes for any force and either colour, so both arguments are ignored.
  bool ForceIsAutomaticallySupplied(const LandForce&, const ::Color&) const override { return true; }
  // Defers to the real rule unless the flag is set, in which case no hex counts as an active
  // production city. This makes a nation with nothing to hold, and an empty list must not be read
  // as everything lost.
  bool IsActiveProductionCity(int hex) const override {
    return !noActiveCities && TheGrandCampaign::IsActiveProductionCity(hex);
  }
  bool noActiveCities = false;
};

// Replaces the base fixture's campaign with the supplied one and deals a fixed line-up of sides.
// The members are public because the lambdas in the case tables reach them through a plain
// reference to this class.
class GrandCampaignConquestTest : public GrandCampaignRulesTest {
 public:
  // Also called by the tests themselves at the top of each loop, to give every case a new
  // campaign, new sides and the same date. `campaign` and `supplied` point to one object, so a
  // flag set through the second is seen by calls through the first.
  void SetUp() override {
    GrandCampaignRulesTest::SetUp();
    supplied = Scenario::Create<SuppliedCampaign>();
    GD::NewGame(supplied);
    campaign = supplied;
    // Dealt after the new game has begun, so that the line-up applies to that game. Tests that
    // need another side for Prussia or Portugal, neutral here, change it afterwards.
    OnSide(S::ProFrench, {N::FR, N::SP, N::Ba, N::It, N::Ho, N::Wu});
    OnSide(S::AntiFrench, {N::EN, N::AU, N::RU, N::Sw});
    OnSide(S::Neutral, {N::PR, N::Pt, N::De, N::Sa});
    // Later expectations count from March 1806; a return one year on, for instance, is looked for
    // in March 1807.
    At(1806, 3, 1805);
  }
  static LandUnitPtr Named(P name) { return std::make_shared<Leader>(name); }
  // Counts instead of stopping at the first match, so that a duplicated Napoleon shows up as 2.
  static int Napoleons(const std::shared_ptr<LandUnitGroup>& group) {
    int count = 0;
    for (const auto& unit : group->ToList())
      if (auto leader = AsLeader(unit); leader && leader->leaderName == P::Napoleon) ++count;
    return count;
  }
  // The injured are held in a list of their own and are added separately. A copy left behind there
  // after the return has been scheduled would raise the total to 2.
  static int NapoleonsEverywhere() {
    int count = Napoleons(GD::GetLandUnitsEverywhere([](const LandUnitPtr&) { return true; }));
    for (const auto& leader : GD::InjuredLeaders())
      if (leader && leader->leaderName == P::Napoleon) ++count;
    return count;
  }
  std::shared_ptr<SuppliedCampaign> supplied;
};

TEST_F(GrandCampaignConquestTest, ANationIsConqueredWhenTheEnemyHoldsWhatItMustHold) {
  // `arrange` receives the fixture after its reset and changes only what the case is about.
  struct Case {
    const char* name;
    std::function<void(GrandCampaignConquestTest&)> arrange;
    N nation;
    bool conquered;
  };
  const std::vector<Case> cases = {
      {"a supplied coalition force in Paris conquers France", [](auto& t) { t.Place(t.Hex("Paris"), N::EN, 1); }, N::FR,
       true},
      {"France with no coalition force in Paris", [](auto&) {}, N::FR, false},
      {"France with a French army in Paris only", [](auto& t) { t.Place(t.Hex("Paris"), N::FR, 3); }, N::FR, false},
      {"England with every city held",
       [](auto& t) {
         // England has to lose every city, so each city hex in its territory gets both French
         // control and a French garrison.
         for (int hex : t.Of(N::EN)->Territory())
           if (GD::map()->HasCity(hex)) {
             GD::map()->GetControl(hex, S::ProFrench);
             t.Place(hex, N::FR, 1);
           }
       },
       N::EN, true},
      {"England with one city left to it",
       [](auto& t) {
         // The first city found is left alone. Which one it is does not matter: a single city
         // still in English hands is enough to prevent conquest.
         bool first = true;
         for (int hex : t.Of(N::EN)->Territory())
           if (GD::map()->HasCity(hex)) {
             if (first) {
               first = false;
               continue;
             }
             GD::map()->GetControl(hex, S::ProFrench);
             t.Place(hex, N::FR, 1);
           }
       },
       N::EN, false},
      {"a neutral Prussia with its cities taken",
       [](auto& t) {
         // Even with all its capitals taken, a neutral country has no enemy side that could
         // conquer it.
         for (int hex : t.Of(N::PR)->CapitalCities()) {
           GD::map()->GetControl(hex, S::ProFrench);
           t.Place(hex, N::FR, 1);
         }
       },
       N::PR, false},
      {"Bavaria with nothing to hold", [](auto& t) { t.supplied->noActiveCities = true; }, N::Ba, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange(*this);
    // Supply has to be worked out after the forces are placed and before the question is put,
    // since the conquest rule looks at supplied forces.
    LandForce::GlobalSupplyCheck();
    EXPECT_EQ(campaign->IsNationConquered(c.nation), c.conquered) << c.name;
  }
}

TEST_F(GrandCampaignConquestTest, AustriasFirstConquestImposesPresburgAndItsSecondDoesNot) {
  campaign->Conquest(*Of(N::AU));
  EXPECT_EQ(campaign->EventValue(GC::GCG_PRESBURG_TIROL), 7);  // March 1806
  // The first conquest has several effects at once: both treaty events, two Italian infantry in
  // the pool, a count of 1 and a neutrality of 24.
  EXPECT_TRUE(campaign->HasEvent(GC::GCG_PRESBURG_VENETIA));
  EXPECT_EQ(PoolCount(N::It, U::I), 2);
  EXPECT_EQ(campaign->NbTimesMPConqered(N::AU), 1);
  EXPECT_EQ(Of(N::AU)->side, S::Neutral);
  EXPECT_EQ(Of(N::AU)->TimedNeutrality(), 24);

  // Erasing the event lets a second imposition show, and putting Austria back on the coalition
  // side undoes the neutrality left by the first conquest. The Italian infantry must then stay at
  // 2, not rise to 4, while the conquest count still goes up.
  campaign->events.erase(std::string(GC::GCG_PRESBURG_TIROL));
  Of(N::AU)->side = S::AntiFrench;
  campaign->Conquest(*Of(N::AU));
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_PRESBURG_TIROL));
  EXPECT_EQ(PoolCount(N::It, U::I), 2);
  EXPECT_EQ(campaign->NbTimesMPConqered(N::AU), 2);
}

TEST_F(GrandCampaignConquestTest, NapoleonGoesIntoExileFromWhereverHeIsAndComesBackOnceAYearLater) {
  // `scheduled` is both the number of Napoleons due back and the number that may exist anywhere
  // afterwards.
  struct Case {
    const char* where;
    std::function<void(GrandCampaignConquestTest&)> put;
    int scheduled;
  };
  const std::vector<Case> cases = {
      {"on the map",
       [](auto& t) {
         t.Place(t.Hex("Lyon"), {Named(P::Napoleon), LandUnit::BuildLandUnit(N::FR, U::I)});
       },
       1},
      {"injured", [](auto&) { GD::InjureLeader(P::Napoleon, 2); }, 1},
      {"captured", [](auto&) { GD::CaptureLandUnit(Named(P::Napoleon)); }, 1},
      {"in the pool",
       [](auto&) {
         // The pool takes up the addition through the call that follows, so it must come before
         // the conquest for him to be found there.
         GD::AddToForcePool(Named(P::Napoleon));
         GD::ApplyTempLossAndForcePool();
       },
       1},
      {"nowhere", [](auto&) {}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    c.put(*this);
    campaign->Conquest(*Of(N::FR));
    // Twelve months after the fixture's date.
    const YearMonth due{1807, 3};
    EXPECT_EQ(Napoleons(GD::DynamicLandReinforcement(due)), c.scheduled) << c.where;
    // He must leave the place he was in: one scheduled and one left behind would make 2. When he
    // was nowhere to begin with, none may be invented.
    EXPECT_EQ(NapoleonsEverywhere(), c.scheduled) << c.where;
    EXPECT_EQ(GD::CapturedLeaders().size(), 0u) << c.where;
    // The log line is expected only in the case without a Napoleon, and must be absent from the
    // other four.
    EXPECT_EQ(test_support::LogContains("no return is scheduled"), c.scheduled == 0) << c.where;
    EXPECT_TRUE(campaign->HasEvent(GC::GCG_NAPO_EXILE)) << c.where;
    // The political settlement does not depend on where he was found. Spain and Sweden turn
    // neutral, while Holland changes sides outright.
    EXPECT_EQ(Of(N::SP)->side, S::Neutral) << c.where;
    EXPECT_EQ(Of(N::SP)->TimedNeutrality(), 24) << c.where;
    EXPECT_EQ(Of(N::Ho)->side, S::AntiFrench) << c.where;
    EXPECT_EQ(Of(N::Pm)->side, S::AntiFrench) << c.where;
    EXPECT_EQ(Of(N::Sw)->side, S::Neutral) << c.where;
  }
}

TEST_F(GrandCampaignConquestTest, ASecondConquestOfFranceSendsNobodyIntoExile) {
  // An exile event already on record is what marks this conquest as a later one.
  Key(GC::GCG_NAPO_EXILE, "3");
  Key(GC::GCG_NAPO_RETURN, "14");
  Key(GC::GCG_TYPHUS, "5");
  Place(Hex("Lyon"), {Named(P::Napoleon)});
  campaign->Conquest(*Of(N::FR));
  // The value must still be the "3" set above, which shows that the event was not written afresh.
  // Spain and Holland also keep their side, so the settlement of the first conquest is not
  // repeated.
  EXPECT_EQ(campaign->events.at(std::string(GC::GCG_NAPO_EXILE)), "3");
  EXPECT_TRUE(campaign->HasEvent(GC::GCG_TYPHUS));
  EXPECT_EQ(Napoleons(GD::DynamicLandReinforcement({1807, 3})), 0);
  EXPECT_EQ(Of(N::SP)->side, S::ProFrench);
  EXPECT_EQ(Of(N::Ho)->side, S::ProFrench);
}

TEST_F(GrandCampaignConquestTest, AMinorGoesToTheNationWithMostTroopsInItsCitiesATieByACoin) {
  // Wurttemberg, France's ally, taken by Austrians and Russians in equal numbers at Stuttgart.
  struct Case {
    const char* name;
    int austrians, russians;
    std::vector<int> rolls;
    N conqueror;
  };
  // With 3 against 2 or 1 against 2 the larger army decides. At 2 against 2 the first roll does: a
  // 1 picks the later nation, Russia, and a 2 the first, Austria.
  const std::vector<Case> cases = {
      {"more Austrians", 3, 2, {1}, N::AU},
      {"more Russians", 1, 2, {1}, N::RU},
      {"a tie, the coin for the later", 2, 2, {1, 1}, N::RU},
      {"a tie, the coin for the first", 2, 2, {2, 1}, N::AU},
      {"nobody there", 0, 0, {1}, N::Undefined},
  };
  for (const Case& c : cases) {
    SetUp();
    int stuttgart = Hex("Stuttgart");
    // A count of zero places nothing, so the last case has no force at Stuttgart at all.
    if (c.austrians) Place(stuttgart, N::AU, c.austrians);
    if (c.russians) Place(stuttgart, N::RU, c.russians);
    // The rolls must be queued before the conquest, which draws on them.
    test_support::ScriptRolls(c.rolls);
    campaign->Conquest(*Of(N::Wu));
    EXPECT_EQ(Of(N::Wu)->conqueringNationType, c.conqueror) << c.name;
    // The side changes in every case, even when nobody stands in the city and the conqueror stays
    // undefined.
    EXPECT_EQ(Of(N::Wu)->side, S::AntiFrench) << c.name;
  }
}

TEST_F(GrandCampaignConquestTest, PortugalConqueredByFranceKeepsItsArmyUnderEnglishColours) {
  // The fixture leaves Portugal neutral, so it first has to join the coalition.
  OnSide(S::AntiFrench, {N::Pt});
  auto army = Place(Hex("Lisbon"), N::Pt, 3);
  test_support::ScriptRolls({1});
  campaign->Conquest(*Of(N::Pt));
  // Checked first, because the loop below would pass without testing anything on an emptied force.
  // The three units stay in the same force and only their owner changes.
  ASSERT_EQ(army->landUnits()->Count(), 3);
  for (const auto& unit : army->landUnits()->ToList()) EXPECT_EQ(unit->owningNationType, N::EN);
}

TEST_F(GrandCampaignConquestTest, ArmiesAbroadLoseTheirTroopsForGoodAndTheirLeadersGoToACapital) {
  // Prussia's two capitals, by die face.
  const std::vector<int> capitals = Of(N::PR)->CapitalCities();
  // The list was copied out before the games are reset, and its length is asserted because a die
  // face is used as an index into it below.
  ASSERT_EQ(capitals.size(), 2u);
  for (int face : {1, 2}) {
    SetUp();
    OnSide(S::AntiFrench, {N::PR});
    auto abroad = Place(Hex("Dresden"), {Named(P::Blucher), LandUnit::BuildLandUnit(N::PR, U::I),
                                         LandUnit::BuildLandUnit(N::PR, U::I), LandUnit::BuildLandUnit(N::RU, U::I)});
    test_support::ScriptRolls({face});
    campaign->PutBackMajorPowerLandForceToForcePool(abroad, N::PR);
    // Four units went in; the leader and the two Prussian infantry leave, and the Russian stays
    // with the force.
    EXPECT_EQ(abroad->landUnits()->Count(), 1) << face;
    auto blucher = GD::FindLeader(P::Blucher);
    ASSERT_TRUE(blucher) << face;
    // Face 1 sends him to the first capital and face 2 to the second, hence the face minus one.
    EXPECT_EQ(blucher->FindForce()->hexNumber(), capitals[std::size_t(face - 1)]) << face;
    // The infantry are not in the pool either, so they cannot be raised again.
    EXPECT_EQ(PoolCount(N::PR, U::I), 0) << face;
  }
}

TEST_F(GrandCampaignConquestTest, AConqueredPowersArmyAbroadLeavesPlayAfterTheWalk) {
  OnSide(S::AntiFrench, {N::PR});
  auto abroad = Place(Hex("Dresden"),
                      {Named(P::Blucher), LandUnit::BuildLandUnit(N::PR, U::I), LandUnit::BuildLandUnit(N::PR, U::C)});
  // A bystander of another nation, to show that only the conquered power's force is taken out of
  // play.
  auto other = Place(Hex("Leipzig"), N::RU, 2);
  campaign->Conquest(*Of(N::PR));
  // With all its units gone, the force must be unregistered as well, not left on the map empty.
  // The local pointer keeps the object alive, so its number can still be read.
  EXPECT_EQ(GD::GetForce(abroad->number), nullptr);
  EXPECT_EQ(GD::GetForce(other->number), other);
  auto prussians = GD::GetLandUnitsEverywhere(
      [](const LandUnitPtr& unit) { return unit->nationType() == N::PR && unit->IsCombat(); });
  // The filter admits combat units only, so the leader, who outlives the conquest, is not counted.
  EXPECT_EQ(prussians->Count(), 0);
  EXPECT_EQ(Of(N::PR)->side, S::Neutral);
  EXPECT_EQ(Of(N::PR)->OccupyingSide(), S::ProFrench);
  EXPECT_EQ(Of(N::PR)->TimedNeutrality(), 24);
}

TEST_F(GrandCampaignConquestTest, AnOccupiedPowerIsDrawnIntoTheWarByInvadersAndLeavesItWithThem) {
  auto prussia = Of(N::PR);
  prussia->SetOccupyingSide(S::ProFrench);
  auto invaders = Place(Hex("Berlin"), N::RU, 2);
  campaign->CheckInvasionAfterOccupation(N::PR);
  // Invaded by Russians while under French occupation, Prussia fights on the occupier's side, and
  // the alignment records that an invasion is the reason.
  EXPECT_EQ(prussia->side, S::ProFrench);
  EXPECT_EQ(prussia->alignmentType, AlignmentType::Invasion);
  // Once the last invader is gone, the same check turns Prussia neutral again.
  GD::RemoveForceFromPlay(invaders);
  campaign->CheckInvasionAfterOccupation(N::PR);
  EXPECT_EQ(prussia->side, S::Neutral);

  // The same invasion is repeated with this event set, and now the check leaves Prussia neutral.
  Key(GC::GCG_RU_LIBERATED, "40");
  Place(Hex("Berlin"), N::RU, 2);
  campaign->CheckInvasionAfterOccupation(N::PR);
  EXPECT_EQ(prussia->side, S::Neutral);
}

TEST_F(GrandCampaignConquestTest, AnInvadedSpainGetsItsIrregularsMadeUpAndPalafoxAndCuestaOnce) {
  Place(Hex("Madrid"), N::EN, 2);  // Spain, France's ally, invaded by the English.
  ASSERT_TRUE(Of(N::SP)->HasBeenInvaded());
  // Two points are saved beforehand so that the grant shows as an addition: 2 + 10 = 12.
  GD::SaveProduction({N::SP, ProductionCityType::Naval}, 2, false, false);
  campaign->AddMilAndPartToForce(N::SP);
  EXPECT_EQ(PoolCount(N::SP, U::M), 10);
  EXPECT_EQ(PoolCount(N::SP, U::P), 6);
  EXPECT_EQ(GD::SavedProductionPoints(N::SP, ProductionCityType::Naval), 12);
  // Counts the two leaders wherever they are, including the pool and captivity, so a second copy
  // of either would push the result above 2.
  auto leaders = [] {
    int count = 0;
    for (const auto& unit : GD::GetLandUnitsEverywhere([](const LandUnitPtr&) { return true; })->ToList())
      if (auto leader = AsLeader(unit); leader && (leader->leaderName == P::Palafox || leader->leaderName == P::Cuesta))
        ++count;
    return count;
  };
  EXPECT_EQ(leaders(), 2);

  // Bought onto the map, captured and killed, they never come again.
  auto pool = GD::LandForcePoolUncloned();
  LandUnitPtr palafox, cuesta;
  for (const auto& unit : pool->ToList())
    if (auto leader = AsLeader(unit)) (leader->leaderName == P::Palafox ? palafox : cuesta) = unit;
  // Both leaders are taken out of the pool before being placed on the map; otherwise each would
  // exist twice and the count would be off for a reason unrelated to the rule.
  GD::RemoveFromForcePool(palafox);
  GD::RemoveFromForcePool(cuesta);
  GD::ApplyTempLossAndForcePool();
  auto bought = Place(Hex("Seville"), {palafox, cuesta});
  // The call may be repeated while the invasion lasts. Leaders already on the map are not added
  // again.
  campaign->AddMilAndPartToForce(N::SP);
  EXPECT_EQ(leaders(), 2);
  bought->RemoveLandUnit(palafox);
  GD::CaptureLandUnit(palafox);
  bought->RemoveLandUnit(cuesta);
  GD::KillLeader(P::Cuesta);
  // Run twice, to show that neither captivity nor death reopens the way for them. Militia are made
  // up to 10 rather than increased by 10, and the naval points stay at 12.
  campaign->AddMilAndPartToForce(N::SP);
  campaign->AddMilAndPartToForce(N::SP);
  EXPECT_EQ(leaders(), 1);  // Palafox in captivity; Cuesta dead
  EXPECT_EQ(PoolCount(N::SP, U::M), 10);
  EXPECT_EQ(GD::SavedProductionPoints(N::SP, ProductionCityType::Naval), 12);
}

TEST_F(GrandCampaignConquestTest, SpanishIrregularsEnterThePoolOnlyWhileSpainIsInvaded) {
  auto militia = LandUnit::BuildLandUnit(N::SP, U::M);
  auto infantry = LandUnit::BuildLandUnit(N::SP, U::I);
  // Spain is not invaded at this point, so militia are refused while ordinary infantry are let in.
  // One English unit in Madrid is enough to change the answer for the militia.
  EXPECT_FALSE(campaign->MayLandUnitGoToForcePool(*militia));
  EXPECT_TRUE(campaign->MayLandUnitGoToForcePool(*infantry));
  Place(Hex("Madrid"), N::EN, 1);
  EXPECT_TRUE(campaign->MayLandUnitGoToForcePool(*militia));
}

TEST_F(GrandCampaignConquestTest, ANoLongerInvadedPortugalLosesItsIrregularsAndMostOfItsSavedShips) {
  // Militia and infantry go in together, so that the clearing can be seen to take the irregulars
  // and spare the regular unit.
  GD::AddToForcePool(LandUnit::BuildLandUnits(N::Pt, U::M, 2));
  GD::AddToForcePool(LandUnit::BuildLandUnits(N::Pt, U::I, 1));
  GD::ApplyTempLossAndForcePool();
  GD::SaveProduction({N::Pt, ProductionCityType::Naval}, 13, false, false);
  campaign->AddMilAndPartToForce(N::Pt);
  EXPECT_EQ(PoolCount(N::Pt, U::M), 0);
  EXPECT_EQ(PoolCount(N::Pt, U::I), 1);
  // Of the 13 points saved, 2 remain.
  EXPECT_EQ(GD::SavedProductionPoints(N::Pt, ProductionCityType::Naval), 2);
}

// A plain test without the fixture, since the row counts depend on nothing but the aspect ratio
// and a flag.
TEST(GrandCampaignRowsTest, RowsFollowTheScreensShape) {
  struct Case {
    float aspect;
    int land, ships;
  };
  // The shapes run from 4:3 to 3.6, well beyond 21:9 (about 2.33). Between those last two the land
  // count still grows from 17 to 20, but the ships stay at 11.
  for (const Case& c :
       std::vector<Case>{{16.f / 9.f, 14, 10}, {4.f / 3.f, 11, 9}, {21.f / 9.f, 17, 11}, {3.6f, 20, 11}}) {
    EXPECT_EQ(reinforcement_rows::LandStacks(c.aspect, false), c.land) << c.aspect;
    // Setting the flag costs exactly one land stack at each shape, for example 13 instead of 14 at
    // 16:9.
    EXPECT_EQ(reinforcement_rows::LandStacks(c.aspect, true), c.land - 1) << c.aspect;
    EXPECT_EQ(reinforcement_rows::NavalStacks(c.aspect), c.ships) << c.aspect;
  }
}

}  // namespace
