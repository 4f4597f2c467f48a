// The victory condition factory: the class, side, automatic and fallback marks and wording of
// every type, the types it builds nothing for, the saved names, and the conditions the scenarios
// list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "infra/Enum.h"
#include "infra/LocalizeManager.h"
#include "scenario/Scenario.h"
#include "scenarios/VictoryConditions.h"
#include "support/TestScenario.h"

namespace {

using T = VictoryConditionType;
using S = SideType;

// One row holds all that is expected of a condition built from its type. The rows are data for a
// single test, so a new condition type needs a row here and not a test of its own.
struct Row {
  T type;
  // A type_info object cannot be copied, so the row keeps a type_index, which wraps it and can be
  // stored in a vector and compared.
  std::type_index condition;
  S side;
  // This is compared with GivesAutomaticVictory(), and the next field with CheckLast(). No row
  // sets both: a condition here is automatic, a fallback, or neither.
  bool automatic;
  bool fallback;
  // The row keeps the key and not the text, so the test looks up the wording itself and holds for
  // whatever language is loaded.
  std::string key;
  // What an empty game adds to the key's text: its score or count.
  std::string addition;
};

// The opening brings the bracket that the function closes, because conditions differ in what
// stands before it. Score(" (", 0) gives a blank, the bracket, the localised label, ": 0" and the
// closing bracket, while Kosciuszko_PFR opens after two line breaks.
std::string Score(const std::string& opening, int points) {
  return opening + L::Str("Victory_CurrentScore") + ": " + std::to_string(points) + ")";
}

// With no map every count is 0, and the Polish points hold only the +2 of the alliance results.
std::vector<Row> Table() {
  // The rows must stand in the order of the enum's values without a gap, starting at 1, because
  // the test takes a row's position as its type. A type inserted in the middle of the enum needs
  // its row at the same place.
  auto of = [](const std::type_info& info) { return std::type_index(info); };
  return {
      {T::DenyAntiFrenchVictory, of(typeid(VictoryCondition_DenyAntiFrenchVictory)), S::ProFrench, false, true,
       "Scenario_Victory_DenyAntiFrenchVictory", ""},
      {T::DenyProFrenchVictory, of(typeid(VictoryCondition_DenyProFrenchVictory)), S::AntiFrench, false, true,
       "Scenario_Victory_DenyProFrenchVictory", ""},
      {T::Egypt_PFRDecisive, of(typeid(VictoryCondition_Egypt_PFRDecisive)), S::ProFrench, false, false,
       "Scenario_Egypt_Reinforcement_Victory_PFRDecisive", ""},
      {T::Egypt_PFRMarginal, of(typeid(VictoryCondition_Egypt_PFRMarginal)), S::ProFrench, false, false,
       "Scenario_Egypt_Reinforcement_Victory_PFRMarginal", ""},
      {T::EgyptNaval_PFRDecisive, of(typeid(VictoryCondition_EgyptNaval_PFRDecisive)), S::ProFrench, false, false,
       "Scenario_EgyptNaval_Victory_PFRDecisive", ""},
      {T::EgyptNaval_PFRMarginal, of(typeid(VictoryCondition_EgyptNaval_PFRMarginal)), S::ProFrench, false, false,
       "Scenario_EgyptNaval_Victory_PFRMarginal", ""},
      {T::Egypt_Draw, of(typeid(VictoryCondition_Egypt_Draw)), S::None, false, true, "Scenario_Victory_Draw",
       Score(" (", 0)},
      {T::Egypt_AFRDecisive, of(typeid(VictoryCondition_Egypt_AFRDecisive)), S::AntiFrench, false, false,
       "Scenario_Egypt_Reinforcement_Victory_AFRDecisive", ""},
      {T::Egypt_AFRMarginal, of(typeid(VictoryCondition_Egypt_AFRMarginal)), S::AntiFrench, false, false,
       "Scenario_Egypt_Reinforcement_Victory_AFRMarginal", ""},
      {T::FinalGlory_Russia, of(typeid(VictoryCondition_FinalGlory_Russia)), S::ProFrench, true, false,
       "Scenario_FinalGlory_Victory_Russia", ""},
      {T::FinalGlory_Paris, of(typeid(VictoryCondition_FinalGlory_Paris)), S::ProFrench, false, false,
       "Scenario_FinalGlory_Victory_Paris", ""},
      {T::GrandCampaign_PFRDecisiveAutomatic_EN, of(typeid(VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_EN)),
       S::ProFrench, true, false, "Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_EN", ""},
      {T::GrandCampaign_PFRDecisiveAutomatic_RU, of(typeid(VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_RU)),
       S::ProFrench, true, false, "Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_RU", " [ 0 ]"},
      {T::GrandCampaign_PFR_MarginalPossibleAutomatic,
       of(typeid(VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic)), S::ProFrench, true, false,
       "Scenario_GrandCampaign_Victory_FR_MarginalPossibleAutomatic", " [ 0 ]"},
      {T::GrandCampaign_PFR_Marginal, of(typeid(VictoryCondition_GrandCampaign_Victory_FR_Marginal)), S::ProFrench,
       false, false, "Scenario_GrandCampaign_Victory_FR_Marginal", " [ 0 ]"},
      {T::GrandCampaign_Draw, of(typeid(VictoryCondition_GrandCampaign_Draw)), S::None, true, false,
       "Scenario_GrandCampaign_Victory_Draw", ""},
      {T::GrandCampaign_AFR_Marginal, of(typeid(VictoryCondition_GrandCampaign_Victory_AFR_Marginal)), S::AntiFrench,
       false, false, "Scenario_GrandCampaign_Victory_EN_Marginal", " [ 0 ]"},
      {T::GrandCampaign_AFR_Decisive, of(typeid(VictoryCondition_GrandCampaign_AFRDecisive)), S::AntiFrench, false,
       true, "Scenario_GrandCampaign_Victory_EN_Decisive", ""},
      {T::GrandCampaign_AFR_DecisiveAutomtic, of(typeid(VictoryCondition_GrandCampaign_AFRDecisiveAutomatic)),
       S::AntiFrench, true, false, "Scenario_GrandCampaign_Victory_EN_DecisiveAutomatic", ""},
      {T::Kosciuszko_AFR_Partition, of(typeid(VictoryCondition_Kosciuszko_AFR_Partition)), S::AntiFrench, true, false,
       "Scenario_Kosciuszko_Victory_AFR_Partition", ""},
      {T::Kosciuszko_AFR_Warsaw, of(typeid(VictoryCondition_Kosciuszko_AFR_Warsaw)), S::AntiFrench, true, false,
       "Scenario_Kosciuszko_Victory_AFR_Warsaw", ""},
      {T::Kosciuszko_PFR, of(typeid(VictoryCondition_Kosciuszko_PFR)), S::ProFrench, false, false,
       "Scenario_Kosciuszko_Victory_PFR", Score("\n\n(", 2)},
      {T::Marengo_AustriaNeutral, of(typeid(VictoryCondition_Marengo_AustriaNeutral)), S::ProFrench, true, false,
       "Scenario_Marengo_Victory_AustriaNeutral", ""},
      {T::Marengo_ViennaBudapest, of(typeid(VictoryCondition_Marengo_ViennaBudapest)), S::ProFrench, true, false,
       "Scenario_Marengo_Victory_ViennaBudapest", ""},
      {T::Marengo_NorthernItaly, of(typeid(VictoryCondition_Marengo_NorthernItaly)), S::ProFrench, true, false,
       "Scenario_Marengo_Victory_NorthernItaly", ""},
      {T::Marengo_France, of(typeid(VictoryCondition_Marengo_France)), S::AntiFrench, true, false,
       "Scenario_Marengo_Victory_France", ""},
      {T::TheItalianCampaign_France, of(typeid(VictoryCondition_TheItalianCampaign_France)), S::ProFrench, true, false,
       "Scenario_TheItalianCampaign_Victory_France", ""},
      {T::Austerlitz_Vienna, of(typeid(VictoryCondition_Austerlitz_Vienna)), S::ProFrench, false, false,
       "Scenario_Austerlitz_Victory_Vienna", ""},
      {T::NapoleonApogee_AFR, of(typeid(VictoryCondition_NapoleonApogee_AFR)), S::AntiFrench, false, false,
       "Scenario_NapoleonApogee_Victory_AFR", ""},
      {T::Wagram_PFR, of(typeid(VictoryCondition_Wagram_PFR)), S::ProFrench, false, false,
       "Scenario_Wagram_Victory_PFR", ""},
      {T::Russia_AFR, of(typeid(VictoryCondition_Russia_AFR)), S::AntiFrench, false, false,
       "Scenario_Russia_Victory_AFR", ""},
      {T::Russia_PFR, of(typeid(VictoryCondition_Russia_PFR)), S::ProFrench, false, false,
       "Scenario_Russia_Victory_PFR", ""},
      {T::StruggleOfNations_PFR, of(typeid(VictoryCondition_StruggleOfNations_PFR)), S::ProFrench, false, false,
       "Scenario_StruggleOfNations_Victory_PFR", ""},
      {T::NapoleonAtBay_AFR, of(typeid(VictoryCondition_NapoleonAtBay_AFR)), S::AntiFrench, false, false,
       "Scenario_NapoleonAtBay_Victory_AFR", ""},
      {T::Waterloo_AFR, of(typeid(VictoryCondition_Waterloo_AFR)), S::AntiFrench, true, false,
       "Scenario_Waterloo_Victory_AFR", ""},
      {T::PeninsulaWar_AutoPFR, of(typeid(VictoryCondition_PeninsulaWar_AutoPFR)), S::ProFrench, true, false,
       "Scenario_PeninsulaWar_Victory_AutoPFR", ""},
      {T::PeninsulaWar_AutoAFR, of(typeid(VictoryCondition_PeninsulaWar_AutoAFR)), S::AntiFrench, true, false,
       "Scenario_PeninsulaWar_Victory_AutoAFR", ""},
      {T::PeninsulaWar_PFR, of(typeid(VictoryCondition_PeninsulaWar_PFR)), S::ProFrench, false, false,
       "Scenario_PeninsulaWar_Victory_PFR", ""},
      {T::Draw, of(typeid(VictoryCondition_Draw)), S::None, false, true, "Scenario_Victory_Draw", ""},
      {T::Paris, of(typeid(VictoryCondition_Paris)), S::AntiFrench, false, false, "Victory_Paris", ""},
      {T::Vienna, of(typeid(VictoryCondition_Vienna)), S::ProFrench, false, false, "Victory_Vienna", ""},
      {T::LaMarseillaise, of(typeid(VictoryCondition_LaMarseillaise)), S::ProFrench, false, false,
       "Scenario_LaMarseillaise_Victory_City", Score(" (", 0)},
  };
}

using VictoryConditionFactoryTest = test_support::GameStateTest;

// The class, side, marks and wording are checked on a condition built straight from its type, with
// no scenario listing it. The counts in the wording are therefore those of the empty game that the
// table assumes.
TEST_F(VictoryConditionFactoryTest, EveryTypeBuildsItsOwnClassWithItsSideMarksAndWording) {
  const std::vector<Row> table = Table();
  // Together with the check of each position, the size proves that the values 1 to 42 all occur
  // once. Without it a type missing at the end of the table would go unnoticed.
  ASSERT_EQ(table.size(), 42u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Row& row = table[i];
    // The row at index 0 must have the value 1, the row at index 41 the value 42. A mismatch stops
    // the test here, since every later message would otherwise speak of the wrong type.
    ASSERT_EQ(int(row.type), int(i) + 1) << "the table follows the values";
    auto condition = VictoryCondition::BuildCondition(row.type);
    ASSERT_NE(condition, nullptr) << EnumName(row.type);
    // The pointer is dereferenced so that typeid gives the class of the object built. Applied to
    // the pointer itself it would give the pointer's type, the same for all rows.
    EXPECT_EQ(std::type_index(typeid(*condition)), row.condition) << EnumName(row.type);
    EXPECT_EQ(condition->type, row.type);
    EXPECT_EQ(condition->side, row.side) << EnumName(row.type);
    EXPECT_EQ(condition->GivesAutomaticVictory(), row.automatic) << EnumName(row.type);
    EXPECT_EQ(condition->CheckLast(), row.fallback) << EnumName(row.type);
    // The wording is the localised text followed directly by the addition, so the addition carries
    // its own leading blank or line breaks. For GrandCampaign_PFR_Marginal it is the text and then
    // " [ 0 ]".
    EXPECT_EQ(condition->Wording(), L::Str(row.key) + row.addition) << EnumName(row.type);
  }
}

TEST_F(VictoryConditionFactoryTest, NoneAndValuesOutsideTheTableBuildNothing) {
  // The values 0 and 43 lie just outside the table's 1 to 42, and -1 and 1000 lie further off. The
  // factory answers them with null and no exception, so a caller with a type from elsewhere has to
  // check the result.
  for (int value : {0, 43, -1, 1000}) EXPECT_EQ(VictoryCondition::BuildCondition(T(value)), nullptr) << value;
}

// The enumerator's name is also the text in a save. Renaming it would change what is written and
// make saves with the present spelling read as None, which is what the last line shows for the
// other spelling.
TEST_F(VictoryConditionFactoryTest, TheMisspelledNameOfNineteenIsReadAndWrittenAsItStands) {
  EXPECT_EQ(EnumName(T::GrandCampaign_AFR_DecisiveAutomtic), "GrandCampaign_AFR_DecisiveAutomtic");
  EXPECT_EQ(ParseEnum<T>("GrandCampaign_AFR_DecisiveAutomtic", T::None), T::GrandCampaign_AFR_DecisiveAutomtic);
  EXPECT_EQ(ParseEnum<T>("GrandCampaign_AFR_DecisiveAutomatic", T::None), T::None);
}

TEST_F(VictoryConditionFactoryTest, OnlyTheGrandCampaignsMarginalAutomaticVictoryOffersToPlayOn) {
  // All the types are asked, not just the one that offers a choice, so a new class that overrides
  // one of these three methods by accident is noticed.
  for (int value = 1; value <= 42; ++value) {
    auto condition = VictoryCondition::BuildCondition(T(value));
    bool offers = T(value) == T::GrandCampaign_PFR_MarginalPossibleAutomatic;
    EXPECT_EQ(condition->PlayerMayChooseToGoBeyongAutomaticVictory(), offers) << value;
    // The question and the event name belong together with the offer: where there is no offer,
    // both are empty strings. A caller can thus ask any condition without knowing its class.
    EXPECT_EQ(condition->ConfirmationMessageToGoBeyongAutomaticVictory(),
              offers ? L::Str("Scenario_GrandCampaign_Victory_FR_MarginalPossibleAutomatic_Question") : "")
        << value;
    // For the one condition that offers the choice, this is the name of the scenario event that
    // goes with playing on.
    EXPECT_EQ(condition->ScenarioEventToGoBeyongAutomaticVictory(), offers ? "GCG_VICTORYFR_AUTOMARGINAL_SKIPPED" : "")
        << value;
  }
}

// A condition can come from a scenario's list or from the factory, given its type alone. This test
// holds the two together for every title, so a condition restored from its saved type acts for the
// same side and with the same class as the one listed.
TEST_F(VictoryConditionFactoryTest, EveryListedConditionIsTheClassAndSideItsTypeBuilds) {
  std::set<ScenarioTitle> listingTheDraw;
  for (ScenarioTitle title : EnumValues<ScenarioTitle>()) {
    auto scenario = Scenario::BuildScenario(title);
    // The list is filled by this call, so it has to come before the loop; otherwise there might be
    // nothing to compare.
    scenario->DefineVictoryConditions();
    for (const auto& listed : scenario->victoryConditions) {
      // The type carried by the listed condition is the only thing passed on. If a class were
      // listed under another's type, the class built here would differ from it.
      auto built = VictoryCondition::BuildCondition(listed->type);
      EXPECT_EQ(std::type_index(typeid(*built)), std::type_index(typeid(*listed))) << EnumName(title);
      EXPECT_EQ(built->side, listed->side) << EnumName(title);
    }
    // Titles are gathered in a set, so the comparison at the end does not depend on the order of
    // the enum. It fails both when a scenario gains the draw and when one loses it.
    if (scenario->HasVictoryCondition(T::Draw)) listingTheDraw.insert(title);
  }
  // Four classes: the two Egypt scenarios, the Peninsular War's base and the campaign in Russia.
  EXPECT_EQ(listingTheDraw,
            (std::set<ScenarioTitle>{ScenarioTitle::Egypt, ScenarioTitle::EgyptNaval, ScenarioTitle::PeninsulaWar,
                                     ScenarioTitle::Spain, ScenarioTitle::Russia}));
}

// Defining the conditions twice must give the same list as defining them once. Wagram has two
// conditions, so a second call that only appended would leave four.
TEST_F(VictoryConditionFactoryTest, AScenarioAddsItsConditionsAfresh) {
  auto scenario = Scenario::BuildScenario(ScenarioTitle::Wagram);
  scenario->DefineVictoryConditions();
  scenario->DefineVictoryConditions();
  // The size is asserted before the contents, since HasVictoryCondition would also answer true for
  // a condition listed twice.
  ASSERT_EQ(scenario->victoryConditions.size(), 2u);
  EXPECT_TRUE(scenario->HasVictoryCondition(T::Wagram_PFR));
  EXPECT_FALSE(scenario->HasVictoryCondition(T::Draw));
  // The factory returns null for None, and that null must not enter the list. Code that goes
  // through the list, such as the loop over listed conditions in the test above, uses each entry
  // without a check.
  scenario->AddVictoryCondition(T::None);
  EXPECT_EQ(scenario->victoryConditions.size(), 2u) << "nothing is built for None";
}

}  // namespace
