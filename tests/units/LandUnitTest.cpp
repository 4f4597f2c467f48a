// Land units: the per-kind values, costs, morale, loss values, display order, equality and destruction.
#include <gtest/gtest.h>

#include <typeinfo>

#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = LandUnitType;
using N = NationType;

// Checks what a single land step answers about itself, first through a table of expected values
// per kind and then through tests of one rule at a time. The tests build steps with the fixture's
// Unit, change a field on the step, on the scenario or on the nations and forces held by GD, and
// ask again. Many answers are worked out at the call, so the same object can answer differently
// once that shared state changes. Tests that read losses call GD::ApplyTempLossAndForcePool first.
// A step has no position of its own: home country and supply are read through the force that holds
// it.
struct KindRow {
  T type;
  const char* className;
  // The kind's base value held in the displayOrder field; DisplayOrder() adds the nation, state
  // and morale terms to it.
  int displayOrder;
  int allowance;
  bool movesByItself;
  bool oneHex;
  bool stacks;
  bool stacksAside;
  bool forcedMarch;
  bool leavesHome;
  // Asked of the scenario, not of the unit, unlike the other flags of the row.
  bool forcePool;
  int cargo;
  // A double because L, M and P cost half a point.
  double cost;
  int baseMorale;  // -1: not a combat unit
  const char* displayedType;
};

// French steps (a major nation of morale 2), nothing spent, no scenario rule in force.
const KindRow kKinds[] = {
    {T::None, "CombatLandUnit", 0, 3, false, false, true, false, true, true, true, 0, 0, 0, "None"},
    {T::C, "Cavalry", 30, 4, true, false, true, false, true, true, true, 10, 2, 2, "C"},
    {T::CC, "Cavalry", 30, 4, true, false, true, false, true, true, true, 10, 1, 0, "CC"},
    {T::GC, "Cavalry", 30, 4, true, false, true, false, true, true, true, 10, 3, 3, "GC"},
    {T::CT, "Cavalry", 30, 0, false, false, true, false, true, true, false, 10, 1, 0, "CT"},
    {T::CX, "Cavalry", 30, 4, true, false, true, false, true, true, true, 10, 2, 2, "CX"},
    {T::I, "Infantry", 60, 3, false, false, true, false, true, true, true, 5, 1, 2, "I"},
    {T::K, "Infantry", 60, 3, false, false, true, false, true, true, true, 5, 1, 2, "K"},
    {T::IG, "Infantry", 60, 0, false, false, true, false, true, true, false, 5, 1, 0, "IG"},
    {T::GI, "Infantry", 60, 3, false, false, true, false, true, true, true, 5, 2, 3, "GI"},
    {T::L, "Infantry", 60, 3, false, false, true, false, true, true, true, 5, 0.5, 0, "L"},
    {T::LB, "CombatLandUnit", 0, 3, false, false, true, false, true, true, true, 0, 0, 0, "LB"},
    {T::M, "Infantry", 60, 3, false, false, true, false, true, false, true, 5, 0.5, 0, "M"},
    {T::P, "Infantry", 60, 3, true, true, false, false, false, false, true, 5, 0.5, 0, "P"},
    {T::Leader, "Leader", 10, 10, true, false, true, false, true, true, true, 0, 0, -1, "Leader"},
    {T::Supply, "SupplyUnit", 100, 0, true, false, true, false, false, true, false, 2, 0, -1, "S"},
    {T::Production, "ProductionPointUnit", 0, 0, false, false, true, true, false, true, false, 2, 1, -1, ""},
    {T::Production_Naval, "ProductionPointUnit", 0, 0, false, false, true, true, false, true, false, 2, 1, -1, ""},
    {T::Production_Landwehr, "ProductionPointUnit", 0, 0, false, false, true, true, false, true, false, 2, 1, -1, ""},
    {T::ForeignWarSupport, "ForeignWarSupportUnit", 90, 0, false, false, true, true, false, true, false, 0, 1, -1, ""},
};

class LandUnitTest : public UnitsTest {};

// Walks kKinds and builds a fresh French step for each row, so no row sees changes made for
// another. The trace names the kind in a failure message.
TEST_F(LandUnitTest, EveryKindAnswersItsOwnValues) {
  // A kind added to the enumeration without a row stops the test here instead of going unchecked.
  ASSERT_EQ(std::size(kKinds), EnumCount<T>());
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(EnumName(row.type));
    LandUnitPtr unit = Unit(row.type);
    EXPECT_EQ(unit->type(), row.type);
    EXPECT_EQ(unit->name(), row.className);
    EXPECT_EQ(unit->nationType(), N::FR);
    EXPECT_EQ(unit->displayOrder, row.displayOrder);
    EXPECT_EQ(unit->MovementAllowance(), row.allowance);
    EXPECT_EQ(unit->MayMoveByItself(), row.movesByItself);
    EXPECT_EQ(unit->OneHexMovement(), row.oneHex);
    EXPECT_EQ(unit->MayStack(), row.stacks);
    EXPECT_EQ(unit->StacksAside(), row.stacksAside);
    EXPECT_EQ(unit->MayForcedMarch(), row.forcedMarch);
    EXPECT_EQ(unit->MayLeaveHomeCountry(), row.leavesHome);
    EXPECT_EQ(scenario->MayLandUnitGoToForcePool(*unit), row.forcePool);
    EXPECT_EQ(unit->CargoValue(), row.cargo);
    EXPECT_DOUBLE_EQ(unit->ProductionCost(), row.cost);
    EXPECT_EQ(unit->DisplayedType(), row.displayedType);
    // CT is the one kind that may not go by sea, so the rule stands here rather than as a column
    // of the table.
    EXPECT_EQ(unit->mayBeTransportedBySea, row.type != T::CT);
    // C alone names a token kind it replaces. The opposite direction, CT to C, is checked through
    // ReplacedByType in the cavalry cost test.
    EXPECT_EQ(unit->replacingTokenType, row.type == T::C ? T::CT : T::None);
    auto combat = std::dynamic_pointer_cast<CombatLandUnit>(unit);
    // The sign of baseMorale says which class to expect. Zero still means a combat unit, as for CC
    // or L; -1 means the cast must give null.
    EXPECT_EQ(combat != nullptr, row.baseMorale >= 0);
    if (combat) {
      EXPECT_EQ(combat->BaseMorale(), row.baseMorale);
    }
  }
}

// A token built without a kind has display order 150, while one built through Unit(T::Production)
// has 0 in kKinds. The two ways of building are therefore not interchangeable where units are
// sorted.
TEST_F(LandUnitTest, ProductionTokenBuiltWithoutKindIsForAnyUseAndDrawnLast) {
  ProductionPointUnit token;
  EXPECT_EQ(token.type(), T::Production);
  EXPECT_EQ(token.displayOrder, 150);
  EXPECT_EQ(token.ProductionType(), ProductionCityType::Production);
  EXPECT_EQ(ProductionPointUnit(T::Production_Landwehr).ProductionType(), ProductionCityType::Landwehr);
  EXPECT_EQ(ProductionPointUnit(T::Production_Naval).ProductionType(), ProductionCityType::Naval);
}

// The limit for a forced march is a remainder of zero, not one point left. An infantry step with
// allowance 3 may still march after spending 3, but not after spending 4, when the remainder is
// -1.
TEST_F(LandUnitTest, ForcedMarchNeedsPointsLeftAndEndMoveExhaustsThem) {
  LandUnitPtr infantry = Unit(T::I);
  infantry->ExpandMovementAllowance(3);
  EXPECT_TRUE(infantry->MayForcedMarch());
  EXPECT_EQ(infantry->MovementAllowanceRemaining(), 0);
  infantry->ExpandMovementAllowance(1);
  EXPECT_FALSE(infantry->MayForcedMarch());
  infantry->EndMove();
  // EndMove sets the points spent to 99 and does not add to the 4 already spent: 3 - 99 is -96,
  // where adding would have given 3 - 103.
  EXPECT_EQ(infantry->MovementAllowanceRemaining(), 3 - 99);
  infantry->ResetMovementAllowance();
  EXPECT_EQ(infantry->MovementAllowanceRemaining(), 3);
}

// The usual cost of 2 is halved to 1 while replacingToken is set. ReplacedByType answers from the
// token's side, so C itself gives None and CT gives C.
TEST_F(LandUnitTest, CavalryReplacingATokenCostsHalf) {
  auto cavalry = Unit(T::C);
  cavalry->replacingToken = true;
  EXPECT_DOUBLE_EQ(cavalry->ProductionCost(), 1);
  EXPECT_EQ(cavalry->ReplacedByType(), T::None);
  EXPECT_EQ(Unit(T::CT)->ReplacedByType(), T::C);
}

TEST_F(LandUnitTest, SpanishAndPortugueseStepsCostMoreUnderTheirRule) {
  scenario->spanishCosts = true;
  struct Row {
    T type;
    bool replacing;
    double cost;
  } rows[] = {{T::C, false, 12}, {T::C, true, 6},   {T::GC, false, 12}, {T::CT, false, 6},
              {T::I, false, 6},  {T::GI, false, 6}, {T::M, false, 4},   {T::Production, false, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(EnumName(row.type));
    auto unit = Unit(row.type, N::SP);
    unit->replacingToken = row.replacing;
    EXPECT_DOUBLE_EQ(unit->ProductionCost(), row.cost);
  }
  // An owned step, or a step of another nation, pays the usual cost.
  auto owned = Unit(T::I, N::SP);
  // Being owned by another nation is enough to take a Spanish step out of the rule, although its
  // own nation stays SP.
  owned->owningNationType = N::FR;
  EXPECT_DOUBLE_EQ(owned->ProductionCost(), 1);
  EXPECT_DOUBLE_EQ(Unit(T::I, N::AU)->ProductionCost(), 1);
  // Only once invaded when the scenario says so.
  scenario->onlyIfInvaded = true;
  // spanishCosts is still on here, but nothing in this test marks Spain as invaded, so the price
  // falls back to 1.
  EXPECT_DOUBLE_EQ(Unit(T::I, N::SP)->ProductionCost(), 1);
}

// Morale is worked out at each call from the scenario and the nation. The Polish step is built
// once and rises from 1 to 2 when greaterPoland is switched on, without being rebuilt.
TEST_F(LandUnitTest, MoraleFollowsNationAndConquest) {
  auto austrian = Unit(T::I, N::AU);
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(austrian)->Morale(), 1);
  auto pole = std::static_pointer_cast<CombatLandUnit>(Unit(T::I, N::Po));
  EXPECT_EQ(pole->Morale(), 1);
  scenario->greaterPoland = true;
  EXPECT_EQ(pole->Morale(), 2);

  // A nation conquered by a power it does not side with loses one, never below 0.
  Minor(N::Ba, N::AU, SideType::ProFrench)->conqueringNationType = N::FR;
  // Guard infantry drops from 3 to 2 through the conquest. The L step on the next line already has
  // base morale 0 and must stay there rather than reach -1.
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(Unit(T::GI, N::Ba))->Morale(), 2);
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(Unit(T::L, N::Ba))->Morale(), 0);
  Minor(N::Sa, N::AU, SideType::ProFrench)->conqueringNationType = N::FR;
  // Sa is set up with the same arguments and the same conqueror as Ba, yet keeps 3. The loss thus
  // depends on which nation it is, not on side and conqueror alone.
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(Unit(T::GI, N::Sa))->Morale(), 3);
  Minor(N::He, N::FR, SideType::ProFrench)->conqueringNationType = N::FR;
  // Here the nation given as second argument to Minor is the conqueror itself, and no morale is
  // lost.
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(Unit(T::GI, N::He))->Morale(), 3);
}

// The value is asked again after each change. A step out of supply is worth 50 less, 2010 becoming
// 1960, and that flag belongs to the force, which is why the infantry has to be placed first.
TEST_F(LandUnitTest, LossValueAddsMoraleCavalryGuardMajorNeutralAndSupply) {
  auto infantry = std::static_pointer_cast<CombatLandUnit>(Unit(T::I));
  auto force = Place(1, 1010, {infantry});
  EXPECT_EQ(infantry->LossValue(), 2010);
  force->outOfSupply = true;
  EXPECT_EQ(infantry->LossValue(), 1960);
  // This step stands in no force, so LossValue must also work for a unit that is not on the map.
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(Unit(T::GC))->LossValue(), 3610);

  auto swiss = GD::GetNation(N::Sz);
  swiss->side = SideType::Neutral;
  // Neutrality is set on the shared nation before the step is built; the deduction of 800 leaves
  // 200.
  EXPECT_EQ(std::static_pointer_cast<CombatLandUnit>(Unit(T::I, N::Sz))->LossValue(), 1000 - 800);
}

// The expected sums keep their terms apart: 60 is the base value of infantry, 1000 comes with the
// French nation, 200 goes with an untouched step and 2 is the morale taken off. That makes 1258
// for the first check.
TEST_F(LandUnitTest, DisplayOrderRanksNationStateAndMorale) {
  auto infantry = Unit(T::I);
  EXPECT_EQ(infantry->DisplayOrder(), 60 + 1000 + 200 - 2);
  infantry->destroyed = true;
  // A destroyed step loses the 200, giving 1058.
  EXPECT_EQ(infantry->DisplayOrder(), 60 + 1000 - 2);
  infantry->moved = true;
  // The destroyed flag is still set, so the 100 shows that moved takes precedence over it: 1158.
  EXPECT_EQ(infantry->DisplayOrder(), 60 + 1000 + 100 - 2);

  Minor(N::Ba, N::AU, SideType::AntiFrench);
  // An L step has morale 0, so nothing is taken off at the end and the sum is 3660.
  EXPECT_EQ(Unit(T::L, N::Ba)->DisplayOrder(), 60 + 3000 + 400 + 200);
  Minor(N::Ho, N::Undefined, SideType::AntiFrench);
  // With Undefined in place of AU as second argument of Minor, the nation term grows and the step
  // ranks at 10660.
  EXPECT_EQ(Unit(T::L, N::Ho)->DisplayOrder(), 60 + 10400 + 200);

  auto napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
  // For a leader the last term is leadership, 3 for Napoleon. Redeployed leaders lead with 0, so
  // the order then rises from 1207 to 1210.
  EXPECT_EQ(napoleon->DisplayOrder(), 10 + 1000 + 200 - 3);
  napoleon->SetStatus(LeaderStatus::Redeployed);
  EXPECT_EQ(napoleon->DisplayOrder(), 10 + 1000 + 200);
}

// Equal compares what the step is, not how it has been used this turn. Two steps with different
// points spent may therefore count as equal, and code that must keep those points apart needs a
// finer comparison.
TEST_F(LandUnitTest, EqualityIgnoresPointsSpentAndExpeditionButNotState) {
  auto a = Unit(T::I);
  auto b = Unit(T::I);
  b->movementAllowanceUsed = 2;
  b->expeditionaryForce = N::EN;
  EXPECT_TRUE(LandUnit::Equal(a, b));
  // Two null pointers are equal, while null against a unit is not.
  EXPECT_TRUE(LandUnit::Equal(nullptr, nullptr));
  EXPECT_FALSE(LandUnit::Equal(a, nullptr));

  // Changes one field of a fresh step and compares it with the untouched one, so a difference can
  // come from that field alone. Here a must stay unmodified for this to hold.
  auto differs = [&](auto change) {
    auto c = Unit(T::I);
    change(*c);
    return !LandUnit::Equal(a, c);
  };
  EXPECT_TRUE(differs([](LandUnit& u) { u.destroyed = true; }));
  EXPECT_TRUE(differs([](LandUnit& u) { u.replacingToken = true; }));
  EXPECT_TRUE(differs([](LandUnit& u) { u.owningNationType = N::EN; }));
  EXPECT_TRUE(differs([](LandUnit& u) { u.SetNationType(N::EN); }));
  // Same kind, another class.
  EXPECT_FALSE(LandUnit::Equal(std::make_shared<CombatLandUnit>(T::I), a));
  // Leaders share one kind, so the name has to enter the comparison. Two separate generic leaders
  // of the same name are equal.
  EXPECT_FALSE(LandUnit::Equal(std::make_shared<Leader>(LeaderName::Ney), std::make_shared<Leader>(LeaderName::Soult)));
  EXPECT_TRUE(LandUnit::Equal(std::make_shared<Leader>(LeaderName::Lambda_FR),
                              std::make_shared<Leader>(LeaderName::Lambda_FR)));
}

// Sets every copied field to a value other than the one a new step starts with, so that a field
// forgotten by Clone shows up.
TEST_F(LandUnitTest, CloneCopiesTheStepButNotTheTokenReplacement) {
  auto unit = Unit(T::C, N::AU);
  unit->owningNationType = N::EN;
  unit->expeditionaryForce = N::RU;
  unit->moved = true;
  unit->movementAllowanceUsed = 3;
  unit->destroyed = true;
  unit->replacingToken = true;
  unit->foreignWarType = ForeignWarType::American;
  auto clone = unit->Clone();
  ASSERT_NE(clone, unit);
  // The pointer type does not reveal the class; a clone built as a plain base object would lose
  // the cavalry overrides.
  EXPECT_TRUE(dynamic_cast<Cavalry*>(clone.get()));
  EXPECT_EQ(clone->nationType(), N::AU);
  EXPECT_EQ(clone->owningNationType, N::EN);
  EXPECT_EQ(clone->expeditionaryForce, N::RU);
  EXPECT_TRUE(clone->moved);
  EXPECT_EQ(clone->movementAllowanceUsed, 3);
  EXPECT_TRUE(clone->destroyed);
  EXPECT_EQ(clone->foreignWarType, ForeignWarType::American);
  // The replacement mark belongs to the original step, so the clone does not inherit the halved
  // cost that goes with it.
  EXPECT_FALSE(clone->replacingToken);
}

TEST_F(LandUnitTest, FactoriesBuildTheClassOfTheKind) {
  auto units = LandUnit::BuildLandUnits(N::AU, T::GI, 3, N::EN);
  ASSERT_EQ(units->Count(), 3);
  for (const auto& unit : *units) {
    EXPECT_TRUE(dynamic_cast<Infantry*>(unit.get()));
    EXPECT_EQ(unit->nationType(), N::AU);
    EXPECT_EQ(unit->owningNationType, N::EN);
  }
  // A count of zero gives an empty group, not a null pointer, so callers can loop over the result
  // directly.
  EXPECT_EQ(LandUnit::BuildLandUnits(N::AU, T::GI, 0)->Count(), 0);
  auto leader = std::dynamic_pointer_cast<Leader>(LandUnit::BuildLandUnit(T::Leader));
  ASSERT_TRUE(leader);
  // The kind alone cannot say which leader is meant, so the generic Lambda is built.
  EXPECT_EQ(leader->leaderName, LeaderName::Lambda);
  // Building from an existing unit keeps the leader's name, which building from its kind would
  // lose.
  auto ney = LandUnit::BuildLandUnit(LandUnitPtr(std::make_shared<Leader>(LeaderName::Ney)));
  EXPECT_EQ(std::static_pointer_cast<Leader>(ney)->leaderName, LeaderName::Ney);
  // Order counts as well as content: GC stands before CC, the reverse of kKinds. CT is in the
  // list, while IG, LB, Supply and the production kinds are not.
  EXPECT_EQ(LandUnit::NonTokenLandUnitTypes(),
            (std::vector<T>{T::C, T::GC, T::CC, T::CT, T::I, T::K, T::GI, T::L, T::M, T::P, T::Leader}));
}

// Earlier settings are left in place at each step, which proves the precedence. At the end the
// owner is still FR, yet the expeditionary nation EN makes the step AntiFrench.
TEST_F(LandUnitTest, SideFollowsExpeditionThenOwnerThenNation) {
  auto unit = Unit(T::I, N::AU);
  EXPECT_EQ(unit->GetSide(), SideType::AntiFrench);
  unit->owningNationType = N::FR;
  EXPECT_EQ(unit->GetSide(), SideType::ProFrench);
  unit->expeditionaryForce = N::EN;
  EXPECT_EQ(unit->GetSide(), SideType::AntiFrench);
}

// FindForce gives null for a step in no force, and such a step counts as being at home. Moving the
// force to hex 1010 changes the step's answer without touching the step.
TEST_F(LandUnitTest, FindForceAndHomeCountryLookAtTheForcesInPlay) {
  auto unit = Unit(T::I);
  EXPECT_EQ(unit->FindForce(), nullptr);
  EXPECT_TRUE(unit->InHomeCountry());
  GD::GetNation(N::FR)->AddTerritory(1010);
  auto force = Place(4, 2020, {Unit(T::C), unit});
  EXPECT_EQ(unit->FindForce(), force);
  EXPECT_FALSE(unit->InHomeCountry());
  force->SetHexNumber(1010);
  EXPECT_TRUE(unit->InHomeCountry());

  unit->movementAllowanceUsed = 2;
  // Leaving the map also clears the points spent; the cavalry step stays behind in the force.
  unit->RemoveFromMap();
  EXPECT_EQ(unit->movementAllowanceUsed, 0);
  EXPECT_EQ(force->Count(), 1);
  EXPECT_EQ(unit->FindForce(), nullptr);
}

// Without the captured flag, the step is marked destroyed but stays in its force, and the loss
// goes to its nation.
TEST_F(LandUnitTest, SurrenderIsCaptureWhenTheScenarioTakesPrisonersElseALoss) {
  auto unit = Unit(T::I);
  auto force = Place(1, 1010, {unit});
  unit->Surrender();
  EXPECT_TRUE(unit->destroyed);
  EXPECT_EQ(force->Count(), 1);
  GD::ApplyTempLossAndForcePool();
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::I), 1);

  scenario->captured = true;
  auto prisoner = Unit(T::C);
  // Starts as destroyed so that Surrender has a mark to clear: an ordinary prisoner is not a
  // destroyed step.
  prisoner->destroyed = true;
  force->LandUnits->Add(prisoner);
  prisoner->Surrender();
  // A second surrender must not enter the same step twice; the count of prisoners stays at 1.
  prisoner->Surrender();
  EXPECT_FALSE(prisoner->destroyed);
  EXPECT_FALSE(force->LandUnits->Contains(prisoner));
  EXPECT_EQ(GD::shared()->capturedLandUnits->Count(), 1);
}

TEST_F(LandUnitTest, LossOfAnOwnedStepCountsForTheOwnerAndLeadersAreNeverCounted) {
  auto owned = Unit(T::I, N::Ba);
  owned->owningNationType = N::FR;
  owned->Destroy(LandUnitLossCause::Battle);
  std::make_shared<Leader>(LeaderName::Ney)->Destroy(true);
  // With false the destruction leaves no loss behind, hence the 0 for FR cavalry below.
  Unit(T::C)->Destroy(false);
  GD::ApplyTempLossAndForcePool();
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::I), 1);
  EXPECT_EQ(GD::GetLandLosses(N::Ba, T::I), 0);
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::C), 0);
  // The key joins nation and kind with a comma, and the nation is the owner FR, not Ba.
  EXPECT_TRUE(GD::shared()->landUnitsLost.count("FR,I"));
}

TEST_F(LandUnitTest, CounterPicturesCarryPrefixKindAndEra) {
  struct Row {
    T type;
    N nation;
    int startYear;
    const char* symbol;
  } rows[] = {
      {T::C, N::FR, 1796, "FRA_Cavalry_1792"},
      {T::C, N::FR, 1805, "FRA_Cavalry"},
      {T::CC, N::RU, 1805, "RUS_Cossacks"},
      {T::GC, N::FR, 1805, "FRA_Guard_Cavalry"},
      {T::I, N::FR, 1796, "FRA_Infantry_Republican"},
      {T::I, N::RU, 1799, "RUS_Infantry_1792"},
      {T::I, N::AU, 1796, "AUS_Infantry"},
      {T::K, N::FR, 1796, "FRA_Infantry"},
      {T::M, N::EN, 1805, "GBR_Landwehr"},
      {T::M, N::SP, 1805, "SPA_Militia"},
      {T::IG, N::AU, 1805, "AUS_Garrison"},
      {T::GI, N::FR, 1805, "FRA_Guard"},
      {T::P, N::Po, 1796, "FRA_Partisan"},
      {T::P, N::SP, 1809, "SPA_Partisan"},
      {T::L, N::PR, 1813, "PRU_Landwehr"},
      {T::Supply, N::FR, 1805, "Supply"},
      {T::Production_Landwehr, N::FR, 1805, "PP_Landwehr"},
      {T::Production_Naval, N::FR, 1805, "PP_NavalOnly"},
      {T::Production, N::FR, 1805, "PP_AnyKind"},
      {T::ForeignWarSupport, N::FR, 1805, "Invest_BP_ForeignWar"},
      {T::None, N::FR, 1805, ""},
      {T::LB, N::FR, 1805, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol);
    // Symbol reads the start year from the scenario, so it has to be set before the unit is asked.
    scenario->startYear = row.startYear;
    EXPECT_EQ(Unit(row.type, row.nation)->Symbol(), row.symbol);
  }
  scenario->startYear = 1796;
  auto satellite = Unit(T::I, N::Minor);
  satellite->owningNationType = N::FR;
  EXPECT_EQ(satellite->Symbol(), "FRA_Infantry");
  auto replacing = Unit(T::GC);
  replacing->replacingToken = true;
  // While it replaces a token, the guard step shows the plain cavalry picture, without the 1792
  // ending that C has in 1796.
  EXPECT_EQ(replacing->Symbol(), "FRA_Cavalry");
  EXPECT_EQ(ProductionPointUnit::Symbol(ProductionCityType::None), "PP_AnyKind");
}

}  // namespace
