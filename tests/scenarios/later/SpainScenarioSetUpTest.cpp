// The war of 1811 on the map of Europe: both orders of battle and pools, the set-up areas by whole
// nickname read from the positions of the moment, the identity and the first months.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/PeninsulaWar.h"
#include "scenarios/later/SpainScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using N = NationType;
using U = LandUnitType;

// Starts the 1811 war afresh for each test and offers helpers that read the forces in play
// directly. Set-up areas here are mostly computed from where other forces stand, so several tests
// work out the expected hexes independently, move a force with Relocate and ask again. Nicknamed
// finds the force to ask about, and OthersWhere rebuilds the list it should get.
class SpainScenarioSetUpTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    // Another class behind the title would make the cast null, and the fatal check below stops the
    // test before its body uses the pointer.
    spain = std::dynamic_pointer_cast<SpainScenario>(Start(ScenarioTitle::Spain));
    ASSERT_NE(spain, nullptr);
  }
  // Nicknames are not unique: six partisans are called Spain and four forces Portugal. The first
  // in the game's order is returned, so Spain gives the partisan on 1108 and Portugal the one on
  // 1302. With no match the result is null, which callers must check.
  static std::shared_ptr<LandForce> Nicknamed(const char* nick) {
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->nickName == std::string(nick)) return force;
    return nullptr;
  }
  static int PoolOf(SideType side) {
    int count = 0;
    // Units are counted by the present side of their nation, so the result follows the alignment
    // and takes no account of a unit's owner.
    for (const auto& unit : GD::LandForcePool()->ToList()) count += GD::GetSide(unit->nationType()) == side ? 1 : 0;
    return count;
  }
  // The hexes of the other forces in play that pass the test, one per force, in the game's order.
  template <class Test>
  static std::vector<int> OthersWhere(const LandForce& asked, Test test) {
    // A hex is added once for each matching force and never merged, so two forces in one city give
    // two entries. Callers rely on this to check duplicates as well as order.
    std::vector<int> hexes;
    // The force being asked about is told apart by its address, because hex and nickname may be
    // shared with others.
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force.get() != &asked && test(*force)) hexes.push_back(force->hexNumber());
    return hexes;
  }
  std::shared_ptr<SpainScenario> spain;
};

// The seventeen French forces come first, then the nineteen allied ones. Forces that share a hex
// keep separate entries: the generals nicknamed SPINF stand at Badajoz beside the force of
// Castanos, and the two French stacks at Seville are listed apart.
TEST_F(SpainScenarioSetUpTest, BothOrdersOfBattleStandInTableOrder) {
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  EXPECT_EQ(ForcesByHex(), (std::vector<std::string>{
                               at("Ciudad Rodrigo") + ": Marmont, Ney, 8 FR I, 1 FR C",
                               at("Burgos") + ": Bessieres, 5 FR I, 1 FR C",
                               at("Badajoz") + ": Soult, 4 FR I, 1 FR C",
                               at("Madrid") + ": Lambda_FR_A, Joseph, 4 FR I, 1 Rc I, 1 SP I",
                               at("Seville") + ": Victor, 2 FR I",
                               at("San Sebastian") + ": Lambda_FR_B, 4 FR I",
                               at("Barcelona") + ": Lambda_FR_C, 2 FR I, 1 It I",
                               at("Toledo") + ": 2 FR I",
                               at("Cordoba") + ": 2 FR I",
                               at("Baylen") + ": 2 FR I",
                               at("Granada") + ": 2 FR I, 1 Rc I",
                               at("Pamplona") + ": 1 FR I, 1 Na I",
                               at("Saragossa") + ": 1 FR I, 1 It I",
                               at("Talavera") + ": 1 FR I, 1 Rc I",
                               at("Seville") + ": 1 Po I",
                               "1510: Lambda_FR_D, Lambda_FR_E, 2 FR I, 1 FR C \"FF\"",
                               "1410: 1 It C \"FSF\"",
                               at("Badajoz") + ": Blake, Beresford, Castanos, 2 SP I, 2 EN I \"Castanos\"",
                               at("Corunna") + ": 2 SP I, 1 SP M",
                               at("Valencia") + ": 2 SP I, 1 SP M",
                               at("Cadix") + ": Lambda_EN, 1 SP I, 1 SP M, 1 EN I",
                               at("Cartagena") + ": 1 SP I, 1 SP M",
                               at("Badajoz") + ": Palafox, Cuesta \"SPINF\"",
                               "1108: 1 SP P \"Spain\"",
                               "1109: 1 SP P \"Spain\"",
                               "1110: 1 SP P \"Spain\"",
                               "1111: 1 SP P \"Spain\"",
                               "1112: 1 SP P \"Spain\"",
                               "1113: 1 SP P \"Spain\"",
                               at("Ciudad Rodrigo") + ": Wellington, 5 EN I, 2 Pt I, 1 Pt C \"Wellington\"",
                               at("Lisbon") + ": Hill, 1 SP I",
                               at("Gibraltar") + ": 1 EN I",
                               "1302: 1 Pt P \"Portugal\"",
                               "1303: 1 Pt P \"Portugal\"",
                               "1304: 1 Pt P \"Portugal\"",
                               at("Lisbon") + ": 6 Pt M \"Portugal\"",
                           }));
  int french = 0, allied = 0;
  for (const auto& force : later_war::ForcesInPlay(false)) (force->side() == SideType::ProFrench ? french : allied)++;
  EXPECT_EQ(french, 17);
  EXPECT_EQ(allied, 19);
  // The three are Soult's French, the force nicknamed Castanos and the generals of SPINF, so both
  // sides share the hex.
  EXPECT_EQ(ForcesAt(Hex("Badajoz")).size(), 3u);
  EXPECT_EQ(ForcesAt(Hex("Seville")).size(), 2u);
  auto madrid = ForceOf(LeaderName::Joseph);
  ASSERT_NE(madrid, nullptr);
  // The last unit of the stack is its 1 SP I. Its nation is Spain but its owner is France, a
  // difference the SPINF area depends on later.
  EXPECT_EQ(madrid->GetLandUnits().back()->owningNationType, N::FR) << "the Spaniard in Madrid serves France";
}

TEST_F(SpainScenarioSetUpTest, PoolsOfSeventeenAndTwentyNine) {
  EXPECT_EQ(PoolOf(SideType::ProFrench), 17);
  EXPECT_EQ(PoolOf(SideType::AntiFrench), 29);
  // The two sides give 17 + 29 = 46, which leaves no unit in the pool for a nation outside both
  // camps.
  EXPECT_EQ(GD::LandForcePool()->Count(), 46);
}

// The areas are of two kinds. FF, FSF and SPINF follow the stacks on the map and change when these
// move, while Castanos and Wellington have fixed lists of hexes.
TEST_F(SpainScenarioSetUpTest, SetUpAreasByWholeNicknameFromThePositionsOfTheMoment) {
  auto ff = Nicknamed("FF");
  auto fsf = Nicknamed("FSF");
  auto spinf = Nicknamed("SPINF");
  auto wellington = Nicknamed("Wellington");
  auto castanos = Nicknamed("Castanos");
  ASSERT_TRUE(ff && fsf && spinf && wellington && castanos);
  auto spainLand = NationOf(N::SP);
  auto pfr = [](const LandForce& force) { return force.side() == SideType::ProFrench; };
  // FF may join another French force that stands on Spanish territory. The expected list is
  // rebuilt with the same order and the same repeats, so a result that was sorted or stripped of
  // duplicates would fail.
  EXPECT_EQ(spain->ForceSetUpHexes(*ff), OthersWhere(*ff, [&](const LandForce& f) {
              return pfr(f) && spainLand->TerritoryContains(f.hexNumber());
            }));
  auto ffHexes = spain->ForceSetUpHexes(*ff);
  // FF itself stands on 1510 and is pro-French, so without leaving out the asking force its own
  // hex could appear.
  EXPECT_EQ(std::count(ffHexes.begin(), ffHexes.end(), 1510), 0) << "not through itself";
  // Victor and the Polish infantry both stand at Seville, and each adds the city once.
  EXPECT_EQ(std::count(ffHexes.begin(), ffHexes.end(), Hex("Seville")), 2) << "one entry per force";
  auto fsfHexes = spain->ForceSetUpHexes(*fsf);
  EXPECT_EQ(fsfHexes, (std::vector<int>{Hex("Madrid"), Hex("Barcelona"), Hex("Granada"), Hex("Pamplona"),
                                        Hex("Saragossa"), Hex("Talavera"), Hex("Seville")}))
      << "the stacks holding a minor nation's unit, French-only stacks left out";
  EXPECT_EQ(spain->ForceSetUpHexes(*castanos), (std::vector<int>{603, 703, 803}));
  auto wellingtonHexes = spain->ForceSetUpHexes(*wellington);
  // The last hex, 803, is also the last one of the Castanos list, so the two armies can meet
  // there.
  EXPECT_EQ(wellingtonHexes, (std::vector<int>{1004, 1104, 1105, 1204, 803}));
  EXPECT_EQ(wellingtonHexes.back(), spain->ForceSetUpHexes(*castanos).back());
  auto spinfHexes = spain->ForceSetUpHexes(*spinf);
  EXPECT_EQ(spinfHexes, (std::vector<int>{Hex("Badajoz"), Hex("Corunna"), Hex("Valencia"), Hex("Cadix"),
                                          Hex("Cartagena"), Hex("Lisbon")}))
      << "the Spanish infantry of the allies; the French-owned Spaniard in Madrid is on the other side";
  // The generals see no stack through themselves: Castanos's force leaves, Badajoz goes.
  Relocate(castanos, 803);
  auto after = spain->ForceSetUpHexes(*spinf);
  // The list keeps the order of the forces, not of the hexes, so the moved army still comes first
  // and 803 takes the place that Badajoz had.
  EXPECT_EQ(after.front(), 803);
  // Soult and the generals are still at Badajoz, but one is French and the others are the force
  // that asks, so nothing there qualifies any longer.
  EXPECT_EQ(std::count(after.begin(), after.end(), Hex("Badajoz")), 0);
  for (const auto& list : {wellingtonHexes, spain->ForceSetUpHexes(*castanos)})
    for (int hex : list) EXPECT_TRUE(Map()->IsHexOnMap(hex)) << hex;
  for (const auto& force : later_war::ForcesInPlay(false)) EXPECT_EQ(spain->ForceSetUpPrecision(*force), 0);
  auto plain = std::make_shared<LandForce>();
  // Spain1 begins with a known nickname and still gets no area, so a match on part of the name is
  // not enough. The same force is then asked again with no nickname at all.
  plain->nickName = "Spain1";
  EXPECT_TRUE(spain->ForceSetUpHexes(*plain).empty());
  plain->nickName.reset();
  EXPECT_TRUE(spain->ForceSetUpHexes(*plain).empty());
}

TEST_F(SpainScenarioSetUpTest, PartisansTakeOnlyHexesNoOtherForceHolds) {
  auto partisan = Nicknamed("Spain");
  auto portuguese = Nicknamed("Portugal");
  // Both pointers are dereferenced from here on, and a lookup by nickname may come back null.
  ASSERT_TRUE(partisan && portuguese);
  std::vector<int> occupied;
  for (const auto& force : later_war::ForcesInPlay(false)) occupied.push_back(force->hexNumber());
  // Works out the answer the slow way, walking the nation's territory in its own order and
  // dropping each hex where another force stands. Forces of both sides block a hex. The asking
  // force does not, so its present hex stays in the list.
  auto free = [&](const LandForce& asked, N nation) {
    std::vector<int> hexes;
    for (int hex : NationOf(nation)->Territory()) {
      bool taken = false;
      for (const auto& force : later_war::ForcesInPlay(false))
        taken = taken || (force.get() != &asked && force->hexNumber() == hex);
      if (!taken) hexes.push_back(hex);
    }
    return hexes;
  };
  auto spanish = spain->ForceSetUpHexes(*partisan);
  EXPECT_EQ(spanish, free(*partisan, N::SP));
  EXPECT_TRUE(std::find(spanish.begin(), spanish.end(), partisan->hexNumber()) != spanish.end())
      << "its own hex stays free for it";
  // Madrid is closed by a French stack and 1109 by a fellow partisan, so friend and enemy block
  // alike.
  EXPECT_TRUE(std::find(spanish.begin(), spanish.end(), Hex("Madrid")) == spanish.end());
  EXPECT_TRUE(std::find(spanish.begin(), spanish.end(), 1109) == spanish.end()) << "another partisan stands there";
  EXPECT_EQ(spain->ForceSetUpHexes(*portuguese), free(*portuguese, N::Pt));
  // Placed somewhere, the partisan closes that hex to the next one.
  int target = spanish.back();
  Relocate(partisan, target);
  // The next partisan is fetched by its hex, since a search by nickname would return the first one
  // again.
  auto other = ForcesAt(1109).front();
  auto seen = spain->ForceSetUpHexes(*other);
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), target) == seen.end());
  // Two changes follow from the single move: the goal closes and 1108 opens. An area remembered
  // from before the move would fail both checks.
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), 1108) != seen.end()) << "left empty by the first partisan";
}

TEST_F(SpainScenarioSetUpTest, IdentityAndTheSharedRules) {
  EXPECT_EQ(spain->imageName, "ScenImg_XII_Spain1811-1814");
  EXPECT_EQ(spain->loadingImageName, "ScenLoading_XII_Spain1811-184");
  EXPECT_EQ(spain->history, std::optional<std::string>("Scenario_Spain_History"));
  EXPECT_EQ(spain->notes, std::nullopt);
  // Folding gives 1811 * 100 + 6 = 181106 for June 1811, and the end is April 1814.
  EXPECT_EQ(spain->StartYear() * 100 + spain->StartMonth(), 181106);
  EXPECT_EQ(spain->EndYear() * 100 + spain->EndMonth(), 181404);
  EXPECT_EQ(spain->AtSeaHex(), 1805);
  EXPECT_EQ(spain->AIDisclaimer(), L::Str("Scenario_IA_Spain"));
  EXPECT_FALSE(spain->IsCompatibleWithGameType(GameType::SoloAI));
  // The summary is compared with the text of the whole war, so a change to the shared rules
  // reaches both scenarios together.
  EXPECT_EQ(spain->SpecialRulesSummary(), std::optional<std::string>(PeninsulaWar::SpecialRulesSummaryText()));
  std::vector<VictoryConditionType> types;
  for (const auto& condition : spain->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{
                       VictoryConditionType::PeninsulaWar_PFR, VictoryConditionType::PeninsulaWar_AutoPFR,
                       VictoryConditionType::PeninsulaWar_AutoAFR, VictoryConditionType::Draw}));
  EXPECT_EQ(GD::GetSide(N::Pt), SideType::AntiFrench);
  // The Polish stack at Seville depends on this side, both for the count of French forces and for
  // the FSF area.
  EXPECT_EQ(GD::GetSide(N::Po), SideType::ProFrench);
  // Supply and withdrawal are the whole war's.
  auto english = ForceOf(LeaderName::Wellington);
  // The sea hex must serve as a source for the English although Wellington's force stands inland
  // at Ciudad Rodrigo.
  EXPECT_TRUE(spain->IsCitySupplySource(IbericaScenario::kAtSeaHex, *english, early_scenario::NationColor(N::EN),
                                        english->hexNumber()));
  // What matters is that both calls agree for the same force, whatever the answer is, so the
  // withdrawal rule cannot split in two.
  EXPECT_EQ(spain->MayForceWithdrawBySea(*english), PeninsulaWar::MayForceWithdrawBySeaCode(*english));
}

TEST_F(SpainScenarioSetUpTest, NothingArrivesBeforeJulyButTheMonthsProduction) {
  auto june = spain->TurnReinforcement({1811, 6});
  // An empty June would pass as well, since the loop demands only that whatever arrives is
  // production.
  for (const auto& entry : june) EXPECT_EQ(entry->type, ReinforcementType::Production);
  auto july = spain->TurnReinforcement({1811, 7});
  // The first entry is read next, so an empty July has to stop the test here.
  ASSERT_FALSE(july.empty());
  EXPECT_EQ(july[0]->type, ReinforcementType::Scheduled);
  // A bare force serves as a container, so that Describe can turn the arriving stack into the same
  // text as the orders of battle. The result also shows that no leader comes with the four
  // infantry.
  LandForce holder;
  holder.AddLandUnits(july[0]->stacks[0]);
  EXPECT_EQ(Describe(holder), "4 FR I");
}

}  // namespace
