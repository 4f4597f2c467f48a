// The scenario factory over every title, and the catalogue of playable scenarios.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "scenario/Scenario.h"
#include "scenario/TutorialScenario.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "scenarios/early/Austerlitz.h"
#include "scenarios/early/EgyptNavalScenario.h"
#include "scenarios/early/EgyptScenario.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/LaMarseillaise.h"
#include "scenarios/early/Marengo.h"
#include "scenarios/early/TheItalianCampaignIntroductory.h"
#include "scenarios/later/NapoleonApogee.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "scenarios/later/PeninsulaWar.h"
#include "scenarios/later/SpainScenario.h"
#include "scenarios/later/StruggleOfNations.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "scenarios/later/Wagram.h"
#include "scenarios/later/Waterloo.h"
#include "scenarios/tutorials/AssaultTutorial.h"
#include "scenarios/tutorials/AttritionTutorial.h"
#include "scenarios/tutorials/EntrenchmentTutorial.h"
#include "scenarios/tutorials/ForcedMarchingTutorial.h"
#include "scenarios/tutorials/JoinBattleTutorial.h"
#include "scenarios/tutorials/LandAttackTutorial.h"
#include "scenarios/tutorials/LandCombatTutorial.h"
#include "scenarios/tutorials/LeaderCasualtiesTutorial.h"
#include "scenarios/tutorials/MovementTutorial.h"
#include "scenarios/tutorials/OverrunTutorial.h"
#include "scenarios/tutorials/RetreatTutorial.h"
#include "scenarios/tutorials/SupplyTutorial.h"

namespace {

using T = ScenarioTitle;

// The base a scenario class is built on, most specific first.
std::string BaseKind(const Scenario& scenario) {
  // The first cast that succeeds names the kind, so the order of these tests decides the answer. A
  // class that also derives from a later base in the list is still reported under the earlier one;
  // with HistoricalScenario tested first, any class derived from it would come back as
  // "Historical". A pointer dynamic_cast yields null on a mismatch instead of throwing, which lets
  // the scenario fall through to "plain".
  if (dynamic_cast<const EgyptianScenario*>(&scenario)) return "Egyptian";
  if (dynamic_cast<const IbericaScenario*>(&scenario)) return "Iberica";
  if (dynamic_cast<const HistoricalScenario*>(&scenario)) return "Historical";
  if (dynamic_cast<const TutorialScenario*>(&scenario)) return "Tutorial";
  if (dynamic_cast<const HelpScenario*>(&scenario)) return "Help";
  return "plain";
}

// What one title is expected to build. The class is held as a std::type_index because
// std::type_info cannot be copied into a vector, while the index can be stored and compared. The
// base is the text that BaseKind returns, so a new kind there needs the same spelling here.
struct Row {
  ScenarioTitle title;
  std::type_index cls;
  int startYear, startMonth, endYear, endMonth;
  int map;
  std::string base;
};

// Walks one table that pairs a title with its expected class, dates, map and base. A title that
// has no class of its own appears with typeid(Scenario) and "plain", as None and FullCampaign do.
TEST(ScenarioFactoryTest, EachTitleBuildsItsClassWithItsDatesMapAndBase) {
  // A row reads title, class, start year and month, end year and month, map, base. Egypt, for
  // instance, runs from month 7 of 1798 to month 10 of 1799 on map 1 and counts as "Egyptian".
  const std::vector<Row> rows = {
      {T::None, typeid(Scenario), 1805, 1, 1815, 12, 0, "plain"},
      {T::Help, typeid(HelpScenario), 1805, 1, 1815, 12, 0, "Help"},
      {T::Egypt, typeid(EgyptScenario), 1798, 7, 1799, 10, 1, "Egyptian"},
      {T::TheItalianCampaign, typeid(TheItalianCampaignIntroductory), 1796, 5, 1796, 9, 0, "Historical"},
      {T::Marengo, typeid(Marengo), 1800, 4, 1801, 1, 0, "Historical"},
      {T::Austerlitz, typeid(Austerlitz), 1805, 8, 1805, 12, 0, "Historical"},
      {T::NapoleonApogee, typeid(NapoleonApogee), 1806, 10, 1807, 7, 0, "Historical"},
      {T::Wagram, typeid(Wagram), 1809, 3, 1809, 10, 0, "Historical"},
      {T::Russia, typeid(TheCampaignInRussia), 1812, 5, 1812, 12, 0, "Historical"},
      {T::StruggleOfNations, typeid(StruggleOfNations), 1813, 4, 1813, 12, 0, "Historical"},
      {T::NapoleonAtBay, typeid(NapoleonAtBay), 1814, 1, 1814, 5, 0, "Historical"},
      {T::Waterloo, typeid(Waterloo), 1815, 6, 1815, 12, 0, "Historical"},
      {T::PeninsulaWar, typeid(PeninsulaWar), 1808, 5, 1814, 4, 0, "Iberica"},
      {T::Spain, typeid(SpainScenario), 1811, 6, 1814, 4, 0, "Iberica"},
      {T::FinalGlory, typeid(TheFinalGlory), 1812, 5, 1814, 12, 0, "Historical"},
      {T::FullCampaign, typeid(Scenario), 1805, 1, 1815, 12, 0, "plain"},
      {T::Tutorial_Overrun, typeid(OverrunTutorial), 1796, 5, 1796, 6, 0, "Tutorial"},
      {T::Tutorial_Supply, typeid(SupplyTutorial), 1796, 5, 1796, 5, 0, "Tutorial"},
      {T::Tutorial_Movement, typeid(MovementTutorial), 1796, 5, 1796, 6, 0, "Tutorial"},
      {T::Tutorial_Attrition, typeid(AttritionTutorial), 1811, 6, 1814, 4, 0, "Tutorial"},
      {T::Tutorial_ForcedMarching, typeid(ForcedMarchingTutorial), 1796, 5, 1796, 6, 0, "Tutorial"},
      {T::Tutorial_LandAttack, typeid(LandAttackTutorial), 1796, 5, 1796, 5, 0, "Tutorial"},
      {T::Tutorial_LandCombat, typeid(LandCombatTutorial), 1796, 5, 1796, 5, 0, "Tutorial"},
      {T::Tutorial_Retreat, typeid(RetreatTutorial), 1796, 5, 1796, 5, 0, "Tutorial"},
      {T::Tutorial_JoinBattle, typeid(JoinBattleTutorial), 1796, 5, 1796, 5, 0, "Tutorial"},
      {T::Tutorial_Assault, typeid(AssaultTutorial), 1796, 5, 1796, 5, 0, "Tutorial"},
      {T::Tutorial_LeaderCasualties, typeid(LeaderCasualtiesTutorial), 1796, 5, 1796, 7, 0, "Tutorial"},
      {T::Tutorial_Entrenchment, typeid(EntrenchmentTutorial), 1796, 5, 1796, 6, 0, "Tutorial"},
      {T::EgyptNaval, typeid(EgyptNavalScenario), 1798, 6, 1799, 10, 1, "Egyptian"},
      {T::TheGrandCampaign, typeid(TheGrandCampaign), 1805, 9, 1815, 8, 2, "Historical"},
      {T::Kosciuszko, typeid(Kosciuszko), 1792, 5, 1792, 12, 0, "Historical"},
      {T::LaMarseillaise, typeid(LaMarseillaise), 1792, 4, 1792, 12, 0, "Historical"},
  };
  // The loop checks just the titles it finds in the table, so a forgotten row would pass unnoticed
  // without this count. A new title needs its row and a higher number here.
  ASSERT_EQ(rows.size(), 32u) << "one row per title";
  for (const Row& row : rows) {
    // All the rows share one test body, so the title's name goes with each check to tell which row
    // failed.
    const std::string name = EnumName(row.title);
    auto scenario = Scenario::BuildScenario(row.title);
    // This is an ASSERT because the lines below dereference the pointer. It leaves the whole test,
    // so the rows after a null scenario are not checked.
    ASSERT_NE(scenario, nullptr) << name;
    // typeid on the dereferenced pointer gives the class of the object itself, not of the
    // pointer's declared type. A class derived from the expected one would therefore fail.
    EXPECT_EQ(std::type_index(typeid(*scenario)), row.cls) << name;
    // A title without a class of its own leaves the base's title.
    bool ownClass = row.cls != std::type_index(typeid(Scenario));
    // For FullCampaign the class is Scenario, ownClass is false and the expected title is Help,
    // not FullCampaign. Code that reads the title back from a built scenario cannot tell such a
    // title from Help.
    EXPECT_EQ(scenario->title, ownClass ? row.title : T::Help) << name;
    EXPECT_EQ(scenario->StartYear(), row.startYear) << name;
    EXPECT_EQ(scenario->StartMonth(), row.startMonth) << name;
    EXPECT_EQ(scenario->EndYear(), row.endYear) << name;
    EXPECT_EQ(scenario->EndMonth(), row.endMonth) << name;
    EXPECT_EQ(scenario->map, row.map) << name;
    EXPECT_EQ(BaseKind(*scenario), row.base) << name;
    // Three of the kinds count as historical: Spain, whose base is "Iberica", must answer true
    // just as Marengo does. The "Help" and "plain" rows must answer false both here and in the
    // tutorial check.
    EXPECT_EQ(Scenario::IsHistorical(scenario.get()),
              row.base == "Historical" || row.base == "Egyptian" || row.base == "Iberica")
        << name;
    EXPECT_EQ(Scenario::IsTutorial(scenario.get()), row.base == "Tutorial") << name;
  }
}

TEST(ScenarioFactoryTest, AValueOutsideTheTitlesBuildsAPlainScenario) {
  // 99 lies beyond the thirty-two values that the tests here walk through. The factory answers
  // with a usable object instead of null, so callers get a scenario even for a number that names
  // no title.
  auto scenario = Scenario::BuildScenario(ScenarioTitle(99));
  ASSERT_NE(scenario, nullptr);
  EXPECT_EQ(std::type_index(typeid(*scenario)), std::type_index(typeid(Scenario)));
  // Vector equality compares positions too, so the pro-French side has to come first.
  EXPECT_EQ(scenario->Sides(), (std::vector<SideType>{SideType::ProFrench, SideType::AntiFrench}));
}

TEST(ScenarioFactoryTest, EveryBuiltScenarioHoldsAllianceVictoryPointsForEachOfItsSides) {
  // The values 0 to 31 are as many as the rows of the table above. A title added after them needs
  // this bound raised.
  for (int value = 0; value <= 31; ++value) {
    auto scenario = Scenario::BuildScenario(ScenarioTitle(value));
    std::vector<SideType> keys;
    // The sides are collected in the order in which allianceVP yields them and then compared with
    // Sides() as a vector. A missing side, an extra one or a different order fails, and the points
    // must start at 0.
    for (const auto& [side, points] : scenario->allianceVP) {
      keys.push_back(side);
      EXPECT_EQ(points, 0);
    }
    EXPECT_EQ(keys, scenario->Sides()) << EnumName(ScenarioTitle(value));
  }
}

// The alliance-roll window keeps its stated default even where the scenario ends earlier; a
// scenario that opens the window later changes its start only.
TEST(ScenarioFactoryTest, AScenarioEndingBeforeTheDefaultKeepsTheDefaultAllianceWindow) {
  // Austerlitz ends in month 12 of 1805, yet its window still closes in month 12 of 1815, ten
  // years later. The end of the window therefore says nothing about how long a scenario lasts.
  auto austerlitz = Scenario::BuildScenario(T::Austerlitz);
  EXPECT_EQ(austerlitz->EndYear(), 1805);
  EXPECT_EQ(austerlitz->allianceRollStart_Year, 1805);
  EXPECT_EQ(austerlitz->allianceRollStart_Month, 1);
  EXPECT_EQ(austerlitz->allianceRollEnd_Year, 1815);
  EXPECT_EQ(austerlitz->allianceRollEnd_Month, 12);
  // Marengo is played from month 4 of 1800 to month 1 of 1801 and its window opens in month 11 of
  // 1800, so the two overlap in the last three months of play.
  auto marengo = Scenario::BuildScenario(T::Marengo);
  EXPECT_EQ(marengo->EndYear(), 1801);
  EXPECT_EQ(marengo->allianceRollStart_Year, 1800);
  EXPECT_EQ(marengo->allianceRollStart_Month, 11);
  EXPECT_EQ(marengo->allianceRollEnd_Year, 1815);
  EXPECT_EQ(marengo->allianceRollEnd_Month, 12);
}

// Sixteen of the thirty-two titles are left out: None, Help, FullCampaign, LaMarseillaise and the
// twelve tutorials. The factory still builds all of them when asked by title.
TEST(ScenarioFactoryTest, TheCatalogueListsTheSixteenPlayableScenariosInTheirOrder) {
  auto catalogue = Scenario::ListOfScenariosAvailabaleToThePlayer();
  std::vector<ScenarioTitle> titles;
  for (const auto& scenario : catalogue) titles.push_back(scenario->title);
  // The order is part of what is checked and does not simply follow the start dates: EgyptNaval
  // begins in 1798 but stands fifteenth.
  const std::vector<ScenarioTitle> expected{T::Kosciuszko,
                                            T::TheItalianCampaign,
                                            T::Egypt,
                                            T::Marengo,
                                            T::Austerlitz,
                                            T::NapoleonApogee,
                                            T::Wagram,
                                            T::Russia,
                                            T::StruggleOfNations,
                                            T::NapoleonAtBay,
                                            T::Waterloo,
                                            T::PeninsulaWar,
                                            T::Spain,
                                            T::FinalGlory,
                                            T::EgyptNaval,
                                            T::TheGrandCampaign};
  EXPECT_EQ(titles, expected);

  // Each call builds every entry anew.
  auto again = Scenario::ListOfScenariosAvailabaleToThePlayer();
  // The loop below indexes both lists with one counter, so equal lengths must be certain before it
  // runs.
  ASSERT_EQ(again.size(), catalogue.size());
  // Pointers are compared, not contents. The first catalogue is still alive here, so none of its
  // addresses can have been reused for the second.
  for (std::size_t i = 0; i < catalogue.size(); ++i) EXPECT_NE(again[i], catalogue[i]);
  // A set drops repeated pointers, so equal sizes prove that no two entries of one catalogue share
  // an object.
  std::set<Scenario*> distinct;
  for (const auto& scenario : catalogue) distinct.insert(scenario.get());
  EXPECT_EQ(distinct.size(), catalogue.size());
}

}  // namespace
