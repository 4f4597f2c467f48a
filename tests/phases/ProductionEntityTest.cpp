// A producer's entry in the production phase: its points rounded by the die, what it is offered from the pools,
// what a selection costs, lending to the minor groups, what confirming stores and takes from the pools, and the
// production rules.
#include <gtest/gtest.h>

#include <map>

#include "channels/ProductionGameEvent.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "operations/ProductionEntity.h"
#include "persistence/FileManager.h"
#include "phases/ProductionPhase.h"
#include "scenarios/ReinforcementFixture.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace forces_test {
namespace {

// The production hooks the tests set.
class ProductionScenario : public ReinforcementScenario {
 public:
  ProductionScenario() { forcePool = true; }
  ProductionTriple ProductionPoints(NationType nation, const YearMonth&) const override {
    auto found = nationPoints.find(nation);
    return found == nationPoints.end() ? ProductionTriple{} : found->second;
  }
  ProductionTriple ProductionPoints(MinorNationGroupType group, SideType, const YearMonth&) const override {
    auto found = groupPoints.find(group);
    return found == groupPoints.end() ? ProductionTriple{} : found->second;
  }
  bool NoUnitsBuild(NationType nation, SideType) const override { return noBuild.count(nation) > 0; }
  int MaximumSavedProductionPoints(NationType nation, ProductionCityType type) const override {
    auto found = maxSaved.find({nation, type});
    return found == maxSaved.end() ? 0 : found->second;
  }
  std::vector<NationType> NationsWithIndivualProduction(SideType) const override { return ownEntries; }
  std::vector<MinorNationGroupType> MinorNationsGroupsWhichMayUseProductionFromMajorNation(
      NationType nation) const override {
    return nation == lender ? lentGroups : std::vector<MinorNationGroupType>{};
  }
  bool MayBuildKGLWithGermanProduction() const override { return kgl; }
  bool IsUsingSpecialSpanishPortugueseProductionRules() const override { return specialIberian; }

  std::map<NationType, ProductionTriple> nationPoints;
  std::map<MinorNationGroupType, ProductionTriple> groupPoints;
  std::set<NationType> noBuild;
  std::map<std::pair<NationType, ProductionCityType>, int> maxSaved;
  std::vector<NationType> ownEntries;
  NationType lender = NationType::Undefined;
  std::vector<MinorNationGroupType> lentGroups;
  bool kgl = false;
  bool specialIberian = false;
};

class ProductionEntityTest : public ReinforcementTest {
 protected:
  void SetUp() override {
    ReinforcementTest::SetUp();
    production = UseScenario<ProductionScenario>();
    reinf = production;
    sequence->year = 1805;
    sequence->month = 6;
    InProductionSegment(SideType::ProFrench, 1);
  }
  void TearDown() override {
    ProductionSegment::ResetDieRoll();
    ReinforcementTest::TearDown();
  }

  void InProductionSegment(SideType side, int die) {
    SetSegment<ProductionSegment>(side == SideType::ProFrench ? 1540 : 2540, side);
    ProductionSegment::SetDieRoll(die);
  }
  static void Minor(NationType nation, SideType side) { GD::GetNation(nation)->side = side; }
  static void Ships(NavalUnitType type, int quantity, NationType nation = NationType::FR) {
    for (int i = 0; i < quantity; ++i) {
      auto ship = NavalUnit::BuildNavalUnit(type);
      ship->SetNationType(nation);
      GD::AddToForcePool(ship);
    }
    GD::ApplyTempLossAndForcePool();
  }
  static int ShipsInPool() { return GD::NavalForcePool()->Count(); }

  static std::shared_ptr<ProductionEntity> Nation(NationType nation) {
    auto entry = std::make_shared<ProductionEntity>();
    entry->Set(nation);
    return entry;
  }
  static std::shared_ptr<ProductionEntity> Group(MinorNationGroupType group) {
    auto entry = std::make_shared<ProductionEntity>();
    entry->Set(group);
    return entry;
  }
  // "2C 1I": the first unit's type and the unit count of each offered land stack, in display order.
  static std::string Offered(const ProductionEntity& entry) {
    std::string text;
    for (const auto* piece : entry.LandPieces()) {
      if (!text.empty()) text += " ";
      auto first = piece->land->First();
      text += std::to_string(piece->land->Count()) + EnumName(first->type());
      if (first->replacingToken) text += "*";
    }
    return text;
  }
  static int OfferedCount(const ProductionEntity& entry, LandUnitType type) {
    int count = 0;
    for (const auto* piece : entry.LandPieces())
      for (const auto& unit : *piece->land) count += unit->type() == type ? 1 : 0;
    return count;
  }
  static int LandIndex(const ProductionEntity& entry, LandUnitType type, NationType nation = NationType::Undefined) {
    auto pieces = entry.LandPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      auto first = pieces[i]->land->First();
      if (first->type() == type && (nation == NationType::Undefined || first->nationType() == nation)) return int(i);
    }
    return -1;
  }
  static void Select(ProductionEntity& entry, LandUnitType type, NationType nation = NationType::Undefined) {
    int index = LandIndex(entry, type, nation);
    ASSERT_GE(index, 0) << EnumName(type) << " is not offered: " << Offered(entry);
    ASSERT_TRUE(entry.OnLandUnitsSelected(index));
  }

  std::shared_ptr<ProductionScenario> production;
};

// --- Points ---------------------------------------------------------------------------------------

TEST_F(ProductionEntityTest, TheDieRoundsTheTenthsUpWhenTheyReachItInDoublePrecision) {
  for (int die = 1; die <= 6; ++die) {
    EXPECT_EQ(ProductionEntity::RoundWithDie(2.5, die), die <= 5 ? 3 : 2) << "die " << die;
    // 0.4 x 10 is 3.999... in double precision: a 4 does not round it up.
    EXPECT_EQ(ProductionEntity::RoundWithDie(3.4, die), die <= 3 ? 4 : 3) << "die " << die;
    EXPECT_EQ(ProductionEntity::RoundWithDie(2.0, die), 2) << "die " << die;
    EXPECT_EQ(ProductionEntity::RoundWithDie(0.0, die), 0) << "die " << die;
  }
}

TEST_F(ProductionEntityTest, TheSegmentsDieRoundsEveryPointKindAndStoredPointsAreAdded) {
  production->nationPoints[NationType::FR] = {2.5, 3.4, 1.5};
  GD::SaveProduction({NationType::FR, ProductionCityType::Naval}, 2, false, false);
  GD::SaveProduction({NationType::FR, ProductionCityType::Production}, 1, false, false);
  struct Case {
    int die;
    ProductionTriple expected;
  };
  for (const auto& c : {Case{3, {4, 4, 4}}, Case{5, {4, 3, 4}}, Case{6, {3, 3, 3}}}) {
    ProductionSegment::SetDieRoll(c.die);
    auto entry = Nation(NationType::FR);
    EXPECT_EQ(entry->die, c.die);
    EXPECT_EQ(entry->InitialProductionPoints(), c.expected) << "die " << c.die;
  }
}

TEST_F(ProductionEntityTest, OutsideTheProductionSegmentEachRebuildRollsAFreshDie) {
  production->nationPoints[NationType::FR] = {2.5, 0, 0};
  SetSegment<MovementSegment>(1570, SideType::ProFrench);
  ProductionSegment::SetDieRoll(6);
  test_support::ScriptRolls({2, 6});
  auto entry = Nation(NationType::FR);
  EXPECT_EQ(entry->die, 2);
  EXPECT_EQ(entry->InitialProductionPoints().general, 3);
  entry->Set(NationType::FR);
  EXPECT_EQ(entry->die, 6);
  EXPECT_EQ(entry->InitialProductionPoints().general, 2);
}

TEST_F(ProductionEntityTest, ALandwehrStackIsChargedToLandwehrWhileAnyRemainEvenPastZero) {
  production->nationPoints[NationType::FR] = {2, 1, 0};
  auto entry = Nation(NationType::FR);
  // A landwehr of half a point, then a stack of two costing one: the second finds half a point left.
  auto landwehr = [](int count) { return std::make_shared<LandUnitGroup>(Units(LandUnitType::L, count)); };
  entry->pieces = {{landwehr(1), nullptr, true, true}, {landwehr(2), nullptr, true, true}};

  EXPECT_EQ(entry->RemainingProductionPoints(), (ProductionTriple{2, -0.5, 0}));
  // Landwehr stacks count as general spending.
  EXPECT_EQ(entry->SpentProductionPoints(), (ProductionTriple{1.5, 0, 0}));
  auto budget = ProductionRules::BudgetRule();
  EXPECT_TRUE(ProductionRules::Validate(*budget, nullptr, {entry})) << "general points cover the landwehr";
  // With no landwehr left, a landwehr stack is charged to general points.
  entry->initialProductionPoints.landwehr = 0;
  EXPECT_EQ(entry->RemainingProductionPoints(), (ProductionTriple{0.5, 0, 0}));
}

TEST_F(ProductionEntityTest, ShipsBeyondTheNavalPointsTakeTheDeficitFromGeneralPoints) {
  production->nationPoints[NationType::FR] = {5, 0, 2};
  Ships(NavalUnitType::S, 1);
  Ships(NavalUnitType::T, 1);
  auto entry = Nation(NationType::FR);
  ASSERT_EQ(entry->NavalPieces().size(), 2u);
  ASSERT_TRUE(entry->OnNavalUnitsSelected(0));
  EXPECT_EQ(entry->RemainingProductionPoints(), (ProductionTriple{5, 0, 0}));
  ASSERT_TRUE(entry->OnNavalUnitsSelected(1));
  EXPECT_EQ(entry->RemainingProductionPoints(), (ProductionTriple{3, 0, 0}));
  EXPECT_EQ(entry->SpentProductionPoints(), (ProductionTriple{0, 0, 4}));
  // A repair of the nation is naval spending too.
  entry->navalRepairPoints = 1;
  EXPECT_EQ(entry->RemainingProductionPoints(), (ProductionTriple{2, 0, 0}));
  EXPECT_EQ(entry->SpentProductionPoints().naval, 5);
}

TEST_F(ProductionEntityTest, AMajorLendsAMinorGroupItsGeneralShortfall) {
  Minor(NationType::Ba, SideType::ProFrench);
  Minor(NationType::Wu, SideType::ProFrench);
  production->lender = NationType::FR;
  production->lentGroups = {MinorNationGroupType::German};
  production->nationPoints[NationType::FR] = {4, 0, 0};
  production->groupPoints[MinorNationGroupType::German] = {1, 0, 0};
  FillPool(LandUnitType::I, 1, NationType::Ba);
  FillPool(LandUnitType::I, 1, NationType::Wu);
  ProductionPhase::Refresh({NationType::FR}, {MinorNationGroupType::German});
  auto channel = GE::GetOrCreate<ProductionGameEvent>();
  auto german = (*channel->productionEntities())[1];
  Select(*german, LandUnitType::I, NationType::Ba);
  Select(*german, LandUnitType::I, NationType::Wu);

  ProductionPhase::Refresh({NationType::FR}, {MinorNationGroupType::German});

  auto france = (*channel->productionEntities())[0];
  ASSERT_EQ((*channel->productionEntities())[1], german) << "entries are reused by position";
  EXPECT_EQ(german->RemainingProductionPoints().general, -1);
  EXPECT_EQ(german->extraProductionPoints, (ProductionTriple{1, 0, 0}));
  EXPECT_EQ(france->extraProductionPoints, (ProductionTriple{-1, 0, 0}));
  EXPECT_TRUE((*channel->rules())[0]->isValid) << "the lent point balances the group";
  EXPECT_TRUE(france->Set(NationType::FR)) << "a lender has something to offer";
}

// --- What is offered ------------------------------------------------------------------------------

TEST_F(ProductionEntityTest, OfEachKindOnlyAsManyAsThePointsPayForAreOffered) {
  struct Case {
    const char* name;
    ProductionTriple points;
    int infantry, landwehr;
  };
  FillPool(LandUnitType::I, 4);
  FillPool(LandUnitType::L, 3);
  for (const auto& c : std::vector<Case>{{"plenty", {9, 2, 0}, 4, 3},
                                         {"two infantry, no landwehr", {2, 0, 0}, 2, 0},
                                         {"two landwehr for a point", {0, 1, 0}, 0, 2},
                                         {"nothing", {0, 0, 0}, 0, 0}}) {
    production->nationPoints[NationType::FR] = c.points;
    auto entry = Nation(NationType::FR);
    EXPECT_EQ(OfferedCount(*entry, LandUnitType::I), c.infantry) << c.name;
    EXPECT_EQ(OfferedCount(*entry, LandUnitType::L), c.landwehr) << c.name;
  }
}

TEST_F(ProductionEntityTest, ShortOfACavalrysCostOneCavalryIsOfferedAsAToken) {
  FillPool(LandUnitType::C, 2);
  production->nationPoints[NationType::FR] = {1, 0, 0};
  EXPECT_EQ(Offered(*Nation(NationType::FR)), "1CT");

  // With a cavalry bought, the token stands for the next one back from the end.
  production->nationPoints[NationType::FR] = {3, 0, 0};
  auto entry = Nation(NationType::FR);
  ASSERT_EQ(Offered(*entry), "1C");
  Select(*entry, LandUnitType::C);
  entry->Set(NationType::FR);
  EXPECT_EQ(Offered(*entry), "1C 1CT");
  EXPECT_EQ(entry->SelectedLandUnits()->Count(), 1) << "the selection stays on its position";
  EXPECT_EQ(entry->SelectedLandUnits()->First()->type(), LandUnitType::C);
}

TEST_F(ProductionEntityTest, ACavalryTokenOnTheMapOffersACavalryThatReplacesIt) {
  production->nationPoints[NationType::FR] = {4, 0, 0};
  Place(303, Units(LandUnitType::CT, 1));
  auto entry = Nation(NationType::FR);
  EXPECT_EQ(Offered(*entry), "1C*");
}

TEST_F(ProductionEntityTest, TheLegionIsBuiltWithGermanProductionOnlyWhereTheScenarioAllows) {
  Minor(NationType::Ba, SideType::AntiFrench);
  production->groupPoints[MinorNationGroupType::German] = {3, 0, 0};
  production->nationPoints[NationType::EN] = {3, 0, 0};
  FillPool(LandUnitType::K, 1, NationType::EN);
  GD::GetNation(NationType::EN)->side = SideType::AntiFrench;
  InProductionSegment(SideType::AntiFrench, 1);
  EXPECT_EQ(Offered(*Group(MinorNationGroupType::German)), "");
  production->kgl = true;
  EXPECT_EQ(Offered(*Group(MinorNationGroupType::German)), "1K");
  EXPECT_EQ(Offered(*Nation(NationType::EN)), "") << "England never builds the legion itself";
  InProductionSegment(SideType::ProFrench, 1);
  EXPECT_EQ(Offered(*Group(MinorNationGroupType::German)), "") << "only for the anti-French side";
}

TEST_F(ProductionEntityTest, ANationThatBuildsNothingStillOffersWarSupportAndNavalTokens) {
  GD::GetNation(NationType::RU)->side = SideType::ProFrench;
  GD::GetNation(NationType::RU)->isMajor = true;
  Minor(NationType::Sw, SideType::ProFrench);
  production->noBuild = {NationType::RU, NationType::Sw};
  production->nationPoints[NationType::RU] = {5, 0, 0};
  production->nationPoints[NationType::Sw] = {3.7, 0, 0};
  production->maxSaved[{NationType::Sw, ProductionCityType::Naval}] = 2;
  FillPool(LandUnitType::I, 2, NationType::RU);
  FillPool(LandUnitType::I, 2, NationType::Sw);
  auto war = std::make_shared<ForeignWar>(ForeignWarType::TurkoRussian);
  war->status = ForeignWarStatus::Ongoing;
  auto peace = std::make_shared<ForeignWar>(ForeignWarType::RussoSwedish);
  production->foreignWars = {war, peace};

  auto russia = Nation(NationType::RU);
  EXPECT_EQ(Offered(*russia), "1ForeignWarSupport");
  auto support = std::dynamic_pointer_cast<ForeignWarSupportUnit>(russia->LandPieces()[0]->land->First());
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->foreignWarType, ForeignWarType::TurkoRussian);
  EXPECT_EQ(OfferedCount(*Nation(NationType::Sw), LandUnitType::Production_Naval), 2) << "as many as it may store";
  EXPECT_EQ(OfferedCount(*Nation(NationType::Sw), LandUnitType::I), 0);
}

TEST_F(ProductionEntityTest, AGroupsHeadingIsTheFlagOfItsOnlyMemberElseItsName) {
  Minor(NationType::Ba, SideType::ProFrench);
  Minor(NationType::Wu, SideType::ProFrench);
  auto both = Group(MinorNationGroupType::German);
  EXPECT_TRUE(both->flag.empty());
  EXPECT_EQ(both->groupText, Nation::MinorNationGroupDisplayedText(MinorNationGroupType::German));
  // A member with an entry of its own is left to it.
  production->ownEntries = {NationType::Wu};
  auto one = Group(MinorNationGroupType::German);
  EXPECT_EQ(one->minorNations, std::vector<NationType>{NationType::Ba});
  EXPECT_EQ(one->flag, GD::GetNation(NationType::Ba)->Flag());
}

TEST_F(ProductionEntityTest, ATapOnAMissingOrEmptyStackIsIgnored) {
  production->nationPoints[NationType::FR] = {2, 0, 0};
  FillPool(LandUnitType::I, 1);
  auto entry = Nation(NationType::FR);
  EXPECT_FALSE(entry->OnLandUnitsSelected(1));
  EXPECT_FALSE(entry->OnLandUnitsSelected(-1));
  EXPECT_FALSE(entry->OnNavalUnitsSelected(0));
  entry->LandPieces()[0]->land->Clear();
  EXPECT_FALSE(entry->OnLandUnitsSelected(0));
  EXPECT_TRUE(entry->SelectedLandMapPieces().empty());
}

// --- Confirmation ---------------------------------------------------------------------------------

TEST_F(ProductionEntityTest, UnspentPointsOfAMajorAreStoredByWhatTheScenarioLetsItKeep) {
  struct Case {
    const char* name;
    int maxGeneral, maxNaval;
    ProductionTriple points;
    int storedGeneral, storedNaval;
  };
  for (const auto& c : std::vector<Case>{
           {"general may be kept", 3, 4, {5, 0, 2}, 3, 2},
           {"general goes to the naval store", 0, 4, {3, 0, 2}, 0, 4},
           {"no store for either", 0, 0, {3, 0, 2}, 0, 0},
           {"less than a point keeps nothing", 0, 4, {0, 0, 1}, 0, 1},
       }) {
    GD::SaveProduction({NationType::FR, ProductionCityType::Production}, 0, false, false);
    GD::SaveProduction({NationType::FR, ProductionCityType::Naval}, 0, false, false);
    production->maxSaved[{NationType::FR, ProductionCityType::Production}] = c.maxGeneral;
    production->maxSaved[{NationType::FR, ProductionCityType::Naval}] = c.maxNaval;
    production->nationPoints[NationType::FR] = c.points;
    Nation(NationType::FR)->SaveUnsuedProduction();
    EXPECT_EQ(GD::SavedProductionPoints(NationType::FR, ProductionCityType::Production), c.storedGeneral) << c.name;
    EXPECT_EQ(GD::SavedProductionPoints(NationType::FR, ProductionCityType::Naval), c.storedNaval) << c.name;
  }
}

TEST_F(ProductionEntityTest, AnOverspentEntryStoresNoDebtAndMinorsStoreNothing) {
  production->maxSaved[{NationType::FR, ProductionCityType::Production}] = 5;
  production->nationPoints[NationType::FR] = {0, 0, 0};
  auto entry = Nation(NationType::FR);
  entry->UpdateProductionPoints({-2, 0, 0});
  entry->initialProductionPoints.general = -1;
  entry->SaveUnsuedProduction();
  EXPECT_EQ(GD::SavedProductionPoints(NationType::FR, ProductionCityType::Production), 0);

  Minor(NationType::Sw, SideType::ProFrench);
  production->nationPoints[NationType::Sw] = {4, 0, 3};
  production->maxSaved[{NationType::Sw, ProductionCityType::Production}] = 5;
  production->maxSaved[{NationType::Sw, ProductionCityType::Naval}] = 5;
  Nation(NationType::Sw)->SaveUnsuedProduction();
  EXPECT_EQ(GD::SavedProductionPoints(NationType::Sw, ProductionCityType::Production), 0);
  EXPECT_EQ(GD::SavedProductionPoints(NationType::Sw, ProductionCityType::Naval), 0);
}

TEST_F(ProductionEntityTest, ConfirmingTakesTheBoughtUnitsFromThePoolsATokenForItsCavalryAndStoresTokens) {
  // One point: the cavalry is offered as a token, and one of the two infantry.
  production->nationPoints[NationType::FR] = {1, 0, 2};
  FillPool(LandUnitType::I, 2);
  FillPool(LandUnitType::C, 1);
  Ships(NavalUnitType::S, 2);
  auto france = Nation(NationType::FR);
  ASSERT_EQ(OfferedCount(*france, LandUnitType::CT), 1);
  ASSERT_EQ(OfferedCount(*france, LandUnitType::I), 1);
  Select(*france, LandUnitType::CT);
  Select(*france, LandUnitType::I);
  ASSERT_EQ(france->NavalPieces().size(), 1u) << "the naval points pay for one ship";
  ASSERT_TRUE(france->OnNavalUnitsSelected(0));
  france->RemoveProductionFromForcePool();
  EXPECT_EQ(InPool(LandUnitType::I), 1);
  EXPECT_EQ(InPool(LandUnitType::C), 0) << "the token stood for a cavalry of the pool";
  EXPECT_EQ(ShipsInPool(), 1) << "one ship bought, one left";

  Minor(NationType::Sw, SideType::ProFrench);
  production->nationPoints[NationType::Sw] = {2, 0, 0};
  production->maxSaved[{NationType::Sw, ProductionCityType::Naval}] = 3;
  auto sweden = Nation(NationType::Sw);
  ASSERT_EQ(OfferedCount(*sweden, LandUnitType::Production_Naval), 2);
  for (std::size_t i = 0; i < sweden->LandPieces().size(); ++i) ASSERT_TRUE(sweden->OnLandUnitsSelected(int(i)));
  sweden->RemoveProductionFromForcePool();
  EXPECT_EQ(GD::SavedProductionPoints(NationType::Sw, ProductionCityType::Naval), 2);
  EXPECT_TRUE(sweden->SelectedLandMapPieces().empty()) << "a stored token does not arrive";
}

// --- Rules ----------------------------------------------------------------------------------------

std::vector<GameEntityRulesType> Types(const ProductionEntity& entry) {
  std::vector<GameEntityRulesType> types;
  for (const auto& rule : *entry.rules) types.push_back(rule->ruleType);
  return types;
}

TEST_F(ProductionEntityTest, EachEntryGetsTheRulesOfItsScenarioAndNation) {
  using T = GameEntityRulesType;
  production->title = ScenarioTitle::TheGrandCampaign;
  GD::GetNation(NationType::EN)->side = SideType::ProFrench;
  struct Case {
    NationType nation;
    std::vector<T> rules;
  };
  for (const auto& c : std::vector<Case>{
           {NationType::EN, {T::ProductionSPLimit_EN, T::ProductionStorage_EN}},
           {NationType::FR, {T::ProductionSPLimit_FR, T::ProductionStorage_FR}},
           {NationType::RU, {T::ProductionStorage_RU}},
           {NationType::SP, {T::ProductionStorage_SP}},
           {NationType::AU, {T::ProductionStorage}},
       })
    EXPECT_EQ(Types(*Nation(c.nation)), c.rules) << EnumName(c.nation);
  EXPECT_EQ(Nation(NationType::RU)->rules->at(0)->textKey, Nation(NationType::FR)->rules->at(1)->textKey)
      << "Russia reads France's storage text";
  EXPECT_TRUE(Nation(NationType::FR)->rules->at(1)->isWarning);

  // Two Baltic nations produced for this device's side.
  production->ownEntries = {NationType::Sw, NationType::De};
  EXPECT_EQ(Types(*Nation(NationType::Sw)), (std::vector<T>{T::Production_Baltic, T::ProductionStorage}));
  production->ownEntries = {NationType::Sw};
  EXPECT_EQ(Types(*Nation(NationType::Sw)), std::vector<T>{T::ProductionStorage});

  production->title = ScenarioTitle::Help;
  EXPECT_EQ(Types(*Nation(NationType::EN)), std::vector<T>{T::ProductionStorage});
}

TEST_F(ProductionEntityTest, TheSpanishMilitaryPartAsksForMilitiaAndPartisansFirstOnceSpainIsInvaded) {
  using T = GameEntityRulesType;
  production->specialIberian = true;
  Minor(NationType::SP, SideType::AntiFrench);
  production->nationPoints[NationType::SP] = {20, 0, 0};
  FillPool(LandUnitType::P, 1, NationType::SP);
  FillPool(LandUnitType::I, 1, NationType::SP);
  InProductionSegment(SideType::AntiFrench, 1);
  EXPECT_EQ(Types(*Nation(NationType::SP)), std::vector<T>{T::ProductionStorage}) << "not invaded";

  // French infantry in Spain.
  GD::GetNation(NationType::SP)->AddTerritory(505);
  Place(505, Units(LandUnitType::I, 2));
  auto spain = Nation(NationType::SP);
  ASSERT_EQ(Types(*spain), (std::vector<T>{T::ProductionSpPtMilPart, T::ProductionStorage}));
  auto& rule = *spain->rules->at(0);
  Select(*spain, LandUnitType::I);
  EXPECT_FALSE(ProductionRules::Validate(rule, spain.get(), {spain})) << "partisans left behind";
  Select(*spain, LandUnitType::P);
  EXPECT_TRUE(ProductionRules::Validate(rule, spain.get(), {spain}));
}

// Each rule type's test over a few entries: France buying ships, England with points left.
TEST_F(ProductionEntityTest, EveryRuleTypeFailsExactlyWhenItsLimitIsPassed) {
  using T = GameEntityRulesType;
  GD::GetNation(NationType::EN)->side = SideType::ProFrench;
  production->nationPoints[NationType::FR] = {3, 0, 6};
  production->nationPoints[NationType::EN] = {6, 0, 0};
  Ships(NavalUnitType::S, 3);
  FillPool(LandUnitType::I, 3, NationType::EN);
  auto france = Nation(NationType::FR);
  auto england = Nation(NationType::EN);
  ProductionEntities entries{france, england};
  auto check = [&](T type, const ProductionEntity* holder) {
    GameEntityRulesData rule(type, "", false, 0);
    return ProductionRules::Validate(rule, holder, entries);
  };

  // Nothing bought: England keeps 6 general points, France 6 naval points.
  EXPECT_FALSE(check(T::ProductionStorage_EN, nullptr));
  EXPECT_FALSE(check(T::ProductionStorage_FR, nullptr));
  EXPECT_TRUE(check(T::ProductionSPLimit_FR, nullptr));
  EXPECT_FALSE(check(T::ProductionStorage, england.get())) << "affordable infantry left unbought";
  EXPECT_TRUE(check(T::ProductionStorage, nullptr)) << "no entry";
  EXPECT_TRUE(check(T::ProductionStorage_RU, nullptr)) << "no Russian entry";

  // France buys its three ships: 6 naval points spent.
  for (std::size_t i = 0; i < france->NavalPieces().size(); ++i) ASSERT_TRUE(france->OnNavalUnitsSelected(int(i)));
  ASSERT_EQ(france->SelectedNavalUnits()->Count(), 3);
  EXPECT_FALSE(check(T::ProductionSPLimit_FR, nullptr));
  EXPECT_TRUE(check(T::ProductionStorage_FR, nullptr));
  EXPECT_TRUE(check(T::ProductionBudget, nullptr));
  // England buys its infantry: 3 general points spent, 3 left.
  for (std::size_t i = 0; i < england->LandPieces().size(); ++i) ASSERT_TRUE(england->OnLandUnitsSelected(int(i)));
  EXPECT_TRUE(check(T::ProductionStorage_EN, nullptr));
  EXPECT_FALSE(check(T::ProductionSPLimit_EN, nullptr)) << "more than 2 general points";
  EXPECT_TRUE(check(T::ProductionStorage, england.get()));
  EXPECT_TRUE(check(T::None, nullptr));

  // A ship bought past the naval and general points breaks the budget.
  france->initialProductionPoints = {0, 0, 2};
  EXPECT_FALSE(check(T::ProductionBudget, nullptr));
}

TEST_F(ProductionEntityTest, TwoBalticOrWesternNationsMayNotBothSpendInOnePhase) {
  using T = GameEntityRulesType;
  for (auto nation : {NationType::Sw, NationType::De, NationType::Ho, NationType::Pt}) {
    Minor(nation, SideType::ProFrench);
    production->nationPoints[nation] = {2, 0, 0};
    FillPool(LandUnitType::I, 1, nation);
  }
  auto sweden = Nation(NationType::Sw);
  auto denmark = Nation(NationType::De);
  auto holland = Nation(NationType::Ho);
  ProductionEntities entries{sweden, denmark, holland};
  auto check = [&](T type) {
    GameEntityRulesData rule(type, "", false, 0);
    return ProductionRules::Validate(rule, sweden.get(), entries);
  };
  Select(*sweden, LandUnitType::I);
  Select(*holland, LandUnitType::I);
  EXPECT_TRUE(check(T::Production_Baltic));
  EXPECT_TRUE(check(T::Production_Western)) << "Portugal has no entry";
  Select(*denmark, LandUnitType::I);
  EXPECT_FALSE(check(T::Production_Baltic));
}

TEST_F(ProductionEntityTest, AFailingStorageWarningAsksButDoesNotBlock) {
  production->nationPoints[NationType::FR] = {1, 0, 0};
  FillPool(LandUnitType::I, 1);
  ProductionPhase::Refresh({NationType::FR}, {});
  auto france = GE::GetOrCreate<ProductionGameEvent>()->ProductionEntity(NationType::FR);
  ASSERT_NE(france, nullptr);
  ASSERT_EQ(france->rules->size(), 1u);
  EXPECT_FALSE(france->rules->at(0)->isValid);
  EXPECT_TRUE(ProductionPhase::StorageWarningFails());
  EXPECT_TRUE(ProductionPhase::AllValid());
  Select(*france, LandUnitType::I);
  ProductionPhase::Refresh({NationType::FR}, {});
  EXPECT_FALSE(ProductionPhase::StorageWarningFails());
}

}  // namespace
}  // namespace forces_test

namespace forces_test {
namespace {

// A phase played through: the production segment saves as it starts, the player buys and confirms, the
// reinforcement segment brings the purchase in with no save in between, and the save from before the purchase
// offers the same purchase with the same die.
TEST_F(ProductionEntityTest, APurchaseArrivesWithNoSaveBetweenAndTheLastSaveReplaysIt) {
  std::string lastSave;
  int written = 0;
  FileManager::ForTests::SetSaveSink([&](const std::string&, const std::string& xml) {
    lastSave = xml;
    ++written;
    return SaveFileResult::Written;
  });
  production->nationPoints[NationType::FR] = {2.5, 0, 0};
  production->arrival = {505};
  production->ownEntries = {NationType::FR};
  FillPool(LandUnitType::I, 2);
  ProductionSegment::ResetDieRoll();
  auto segment = SetSegment<ProductionSegment>(1540, SideType::ProFrench);
  test_support::ScriptRolls({5});
  ASSERT_TRUE(segment->PrepareRun());
  ASSERT_EQ(written, 1) << "the segment saves as it starts";
  ASSERT_EQ(ProductionSegment::DieRoll(), 5);
  auto channel = GE::GetOrCreate<ProductionGameEvent>();
  channel->Clear();
  ProductionPhase::Refresh({NationType::FR}, {});
  auto france = channel->ProductionEntity(NationType::FR);
  ASSERT_EQ(france->InitialProductionPoints().general, 3) << "2.5 rounds up on a 5";
  ASSERT_EQ(OfferedCount(*france, LandUnitType::I), 2);
  for (std::size_t i = 0; i < france->LandPieces().size(); ++i) ASSERT_TRUE(france->OnLandUnitsSelected(int(i)));
  ProductionPhase::Refresh({NationType::FR}, {});
  ASSERT_TRUE(ProductionPhase::AllValid());
  ProductionPhase::AfterConfirmation();
  EXPECT_EQ(InPool(LandUnitType::I), 0);

  auto arrival = SetSegment<ReinforcementSegment>(1550, SideType::ProFrench);
  ASSERT_TRUE(arrival->PrepareRun());
  arrival->PlaceAutomaticReinforcement();
  EXPECT_EQ(OnMap(LandUnitType::I), 2) << "the bought infantry arrived";
  EXPECT_EQ(written, 1) << "no save between the confirmation and the arrival";

  // Reloading the save from before the purchase: the pool and the die are as they were.
  auto scenario = production;
  ProductionSegment::SetDieRoll(1);
  ASSERT_TRUE(GD::shared()->LoadXMLText(lastSave));
  GameData::Instance()->scenario = scenario;
  EXPECT_EQ(ProductionSegment::DieRoll(), 5);
  EXPECT_EQ(InPool(LandUnitType::I), 2);
  SetSegment<ProductionSegment>(1540, SideType::ProFrench);
  GE::GetOrCreate<ProductionGameEvent>()->Clear();
  ProductionPhase::Refresh({NationType::FR}, {});
  auto again = GE::GetOrCreate<ProductionGameEvent>()->ProductionEntity(NationType::FR);
  EXPECT_EQ(again->InitialProductionPoints().general, 3);
  EXPECT_EQ(OfferedCount(*again, LandUnitType::I), 2);
}

}  // namespace
}  // namespace forces_test
