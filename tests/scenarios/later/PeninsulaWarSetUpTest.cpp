// The whole Peninsular War on the map of Europe: both orders of battle and the pool, the area of
// the Valencia garrison, the alignment, the calendar, the victory conditions and the summary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/PeninsulaWar.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using N = NationType;

// "nation type" and count of every pool unit in pool order, runs of alike units joined.
std::vector<std::string> PoolRuns(SideType side) {
  // Only neighbouring units are joined. A kind that turned up again further on would give a second
  // entry, so the result shows the pool's order as well as its numbers.
  std::vector<std::string> runs;
  std::string last;
  int count = 0;
  // Closes the run in hand. The test on count keeps the first change of name, when nothing has
  // been counted yet, from adding an entry, and makes an empty pool give an empty list.
  auto flush = [&] {
    if (count) runs.push_back(std::to_string(count) + " " + last);
  };
  for (const auto& unit : GD::LandForcePool()->ToList()) {
    // The side comes from the unit's nation at this moment. A unit of another side is skipped
    // before last is touched, so it does not split a run that continues after it.
    if (GD::GetSide(unit->nationType()) != side) continue;
    std::string name = EnumName(unit->nationType()) + " " + EnumName(unit->type());
    // When Pt M follows eight Pt I, the strings differ, "8 Pt I" is stored and counting starts
    // again from zero for the new kind.
    if (name != last) {
      flush();
      last = name;
      count = 0;
    }
    ++count;
  }
  // The last run has no following change of name to close it, so without this call the final entry
  // would be lost.
  flush();
  return runs;
}

// Each test gets a freshly started war, already cast to its own class, so a test may change forces
// without affecting the next one.
class PeninsulaWarSetUpTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    // The base fixture is prepared before the scenario starts.
    EarlyScenarioTest::SetUp();
    // The cast gives null if the title starts another class of scenario. The fatal check that
    // follows then keeps the test body from running on a null pointer.
    war = std::dynamic_pointer_cast<PeninsulaWar>(Start(ScenarioTitle::PeninsulaWar));
    ASSERT_NE(war, nullptr);
  }
  std::shared_ptr<PeninsulaWar> war;
};

// Sequence matters here, with the eight French forces first and the seven allied ones after them.
// Valencia appears in both halves, and only its French entry has a nickname.
TEST_F(PeninsulaWarSetUpTest, BothOrdersOfBattleStandInTableOrder) {
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  EXPECT_EQ(ForcesByHex(), (std::vector<std::string>{
                               at("Madrid") + ": Murat, 5 FR I, 1 Po I, 1 FR C",
                               at("Burgos") + ": Bessieres, 3 FR I, 1 Sz I",
                               at("Cordoba") + ": Lambda_FR_A, 2 FR I, 1 Sz I",
                               at("Lisbon") + ": Lambda_FR_B, 4 FR I, 1 FR C",
                               at("Toledo") + ": 3 FR I",
                               at("Valencia") + ": 2 FR I \"Valencia\"",
                               at("Barcelona") + ": 1 FR I, 1 It I",
                               at("Pamplona") + ": 1 FR I",
                               at("Corunna") + ": Blake, 5 SP I, 1 SP C",
                               at("Saragossa") + ": Palafox, 5 SP I, 1 SP C",
                               at("Seville") + ": Castanos, 5 SP I, 1 SP C",
                               at("Ciudad Rodrigo") + ": Cuesta, 2 SP I",
                               at("Valencia") + ": 3 SP I",
                               at("Granada") + ": 2 SP I",
                               at("Gibraltar") + ": 1 EN I",
                           }));
  int french = 0, allied = 0;
  // Forces of any side but the French are counted as allied, so 8 and 7 together also fix the
  // total at 15.
  for (const auto& force : later_war::ForcesInPlay(false)) (force->side() == SideType::ProFrench ? french : allied)++;
  EXPECT_EQ(french, 8);
  EXPECT_EQ(allied, 7);
  EXPECT_EQ(ForcesAt(Hex("Valencia")).size(), 2u);
}

TEST_F(PeninsulaWarSetUpTest, OnlyTheAlliesHaveAPoolAndPortugalStandsInIt) {
  // The pool keeps its units by nation and type.
  EXPECT_EQ(PoolRuns(SideType::AntiFrench),
            (std::vector<std::string>{"1 Pt C", "8 Pt I", "6 Pt M", "3 Pt P", "10 SP M", "6 SP P"}));
  // The allied runs add up to 1 + 8 + 6 + 3 + 10 + 6 = 34. As that is the whole pool, no unit of a
  // third side can be hidden in it.
  EXPECT_EQ(GD::LandForcePool()->Count(), 34);
  EXPECT_TRUE(PoolRuns(SideType::ProFrench).empty());
  // PoolRuns sorts units by their nation's side, so the Portuguese runs above depend on this
  // alignment.
  EXPECT_EQ(GD::GetSide(N::Pt), SideType::AntiFrench);
  for (const auto& force : later_war::ForcesInPlay(false))
    EXPECT_EQ(force->landForceGroup().LandUnitCountByNation(N::Pt), 0) << "no Portuguese force on the map";
}

TEST_F(PeninsulaWarSetUpTest, OnlyTheValenciaGarrisonChoosesItsHex) {
  // The comparison is unsorted, so the order of these thirteen hexes is part of what the scenario
  // promises.
  const std::vector<int> area{1012, 1013, 1014, 912, 913, 914, 811, 812, 712, 713, 714, 612, 613};
  for (const auto& force : later_war::ForcesInPlay(false)) {
    // An unset nickname compares unequal to the string. The Spanish force in the same city
    // therefore gets no area, which shows that the choice hangs on the nickname and not on the
    // hex.
    bool valencia = force->nickName == std::string("Valencia");
    EXPECT_EQ(war->ForceSetUpHexes(*force), valencia ? area : std::vector<int>{}) << Describe(*force);
    // The garrison too has precision 0, although it has an area to choose from.
    EXPECT_EQ(war->ForceSetUpPrecision(*force), 0);
  }
  for (int hex : area) EXPECT_TRUE(Map()->IsHexOnMap(hex)) << hex;
  // A bare force that was never placed will do, because the answer wanted here depends on the
  // nickname.
  auto other = std::make_shared<LandForce>();
  other->nickName = "valencia";
  EXPECT_TRUE(war->ForceSetUpHexes(*other).empty()) << "the whole nickname, case included";
}

// Portugal is allied although it has no force on the map, and the minor nations listed side with
// France. Austria, Russia and Prussia must read None, which is neither camp.
TEST_F(PeninsulaWarSetUpTest, AlignmentOfThePeninsula) {
  struct Case {
    N nation;
    SideType side;
  };
  for (const Case& c :
       std::vector<Case>{{N::FR, SideType::ProFrench},  {N::SP, SideType::AntiFrench}, {N::EN, SideType::AntiFrench},
                         {N::Pt, SideType::AntiFrench}, {N::Ba, SideType::ProFrench},  {N::Wu, SideType::ProFrench},
                         {N::Rc, SideType::ProFrench},  {N::It, SideType::ProFrench},  {N::Na, SideType::ProFrench},
                         {N::Sw, SideType::ProFrench},  {N::Sa, SideType::ProFrench},  {N::Sz, SideType::ProFrench},
                         {N::Ho, SideType::ProFrench},  {N::He, SideType::ProFrench},  {N::We, SideType::ProFrench},
                         {N::Br, SideType::ProFrench},  {N::Po, SideType::ProFrench},  {N::AU, SideType::None},
                         {N::RU, SideType::None},       {N::PR, SideType::None}})
    EXPECT_EQ(GD::GetSide(c.nation), c.side) << EnumName(c.nation);
}

TEST_F(PeninsulaWarSetUpTest, IdentityCalendarAndTexts) {
  EXPECT_EQ(war->imageName, "ScenImg_XI_PeninsulaWar");
  EXPECT_EQ(war->loadingImageName, "ScenLoading_XI_PeninsularWar");
  EXPECT_EQ(war->history, std::optional<std::string>("Scenario_PeninsulaWar_History"));
  EXPECT_EQ(war->notes, std::nullopt);
  // Year and month are folded into one number, so 1808 * 100 + 5 gives 180805 for May 1808 and a
  // failure prints both at once.
  EXPECT_EQ(war->StartYear() * 100 + war->StartMonth(), 180805);
  EXPECT_EQ(war->EndYear() * 100 + war->EndMonth(), 181404);
  EXPECT_EQ(war->AtSeaHex(), 1805);
  // The hex to emphasize is the same 1805 as the one at sea, and it is the single entry.
  EXPECT_EQ(war->HexesToEmphasize(), std::vector<int>{1805});
  EXPECT_FALSE(war->AllianceInUse());
  EXPECT_TRUE(war->IsCompatibleWithGameType(GameType::Solo));
  EXPECT_TRUE(war->IsCompatibleWithGameType(GameType::Online));
  // The computer opponent alone is refused, and the disclaimer checked next is the text that goes
  // with this.
  EXPECT_FALSE(war->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_EQ(war->AIDisclaimer(), L::Str("Scenario_IA_Spain"));
  // A lookup that hands back the key counts as a missing text. The equality above would not notice
  // that, since both of its sides would hold the key.
  EXPECT_NE(L::Str("Scenario_IA_Spain"), "Scenario_IA_Spain") << "the warning has an English text";
}

TEST_F(PeninsulaWarSetUpTest, VictoryConditionsInOrderWithTheirTexts) {
  std::vector<VictoryConditionType> types;
  for (const auto& condition : war->victoryConditions) types.push_back(condition->type);
  // The stored order differs from the order of the displayed text: PFR comes before AutoPFR here,
  // while the French text further down puts the automatic victory first.
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{
                       VictoryConditionType::PeninsulaWar_PFR, VictoryConditionType::PeninsulaWar_AutoPFR,
                       VictoryConditionType::PeninsulaWar_AutoAFR, VictoryConditionType::Draw}));
  // Builds a new condition from its type, so the expected wording comes from the condition itself
  // and need not be copied into the test.
  auto text = [](VictoryConditionType type) { return VictoryCondition::BuildCondition(type)->DisplayText(); };
  EXPECT_EQ(war->VictoryConditionsText(SideType::AntiFrench), text(VictoryConditionType::PeninsulaWar_AutoAFR));
  // The two French conditions are parted by a blank line, the automatic one leading.
  EXPECT_EQ(war->VictoryConditionsText(SideType::ProFrench),
            text(VictoryConditionType::PeninsulaWar_AutoPFR) + "\n\n" + text(VictoryConditionType::PeninsulaWar_PFR));
  EXPECT_EQ(war->VictoryConditionsText(SideType::None), text(VictoryConditionType::Draw));
  // Rules out the case where the allied comparison passes because both texts are empty.
  EXPECT_FALSE(text(VictoryConditionType::PeninsulaWar_AutoAFR).empty());
}

TEST_F(PeninsulaWarSetUpTest, TheSummaryJoinsFiveBoldSections) {
  auto K = [](const char* key) { return L::Str(key); };
  // A section is a bold heading, a line break, its body and a blank line, and the last one keeps
  // its blank line too. Replacements is the exception with two bodies, the shared description
  // followed by this war's own addition. The Gibraltar heading comes from the war's own keys, the
  // other four from shared ones.
  std::string expected =
      "<b>" + K("Scenario_SpecialRules_Supply") + "</b>\n" + K("Scenario_PeninsulaWar_SpecialRules_Supply") +
      "\n\n<b>" + K("Scenario_SpecialRules_MovementRestriction") + "</b>\n" +
      K("Scenario_PeninsulaWar_SpecialRules_Movement") + "\n\n<b>" + K("Scenario_PeninsulaWar_SpecialRules_Gibraltar") +
      "</b>\n" + K("Scenario_PeninsulaWar_SpecialRules_Gibraltar_Description") + "\n\n<b>" +
      K("Scenario_SpecialRules_Replacements") + "</b>\n" + K("Scenario_SpecialRules_Replacements_Description") + "\n" +
      K("Scenario_PeninsulaWar_SpecialRules_Replacement") + "\n\n<b>" + K("Scenario_SpecialRules_Withdrawal") +
      "</b>\n" + K("Scenario_PeninsulaWar_SpecialRules_Withdrawal") + "\n\n";
  EXPECT_EQ(war->SpecialRulesSummary(), std::optional<std::string>(expected));
  // The expected summary uses the same lookup as the scenario, so a missing text would appear as
  // its key on both sides and still match. These keys are therefore checked one by one.
  for (const char* key : {"Scenario_PeninsulaWar_SpecialRules_Supply", "Scenario_PeninsulaWar_SpecialRules_Movement",
                          "Scenario_PeninsulaWar_SpecialRules_Gibraltar_Description",
                          "Scenario_PeninsulaWar_SpecialRules_Withdrawal", "Scenario_PeninsulaWar_History"})
    EXPECT_NE(L::Str(key), key) << key << " has an English text";
}

}  // namespace
