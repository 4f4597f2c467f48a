// The campaign of 1806-1807 on the map of Europe: both orders of battle in table order, the
// alignment of October 1806 with its four cities, the calendar and the victory conditions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "units/LandUnit.h"

namespace {

using N = NationType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// SetUp runs before every test, so each one begins with its own freshly started scenario, and what
// one test removes or changes on the map is not carried into the next by this fixture.
class NapoleonApogeeSetUpTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    // The cast gives null when the started scenario is of another type. The assertion after it is
    // fatal, so googletest then skips the test body, which uses apogee without checking it again.
    apogee = std::dynamic_pointer_cast<NapoleonApogee>(Start(ScenarioTitle::NapoleonApogee));
    ASSERT_NE(apogee, nullptr);
  }
  std::shared_ptr<NapoleonApogee> apogee;
};

TEST_F(NapoleonApogeeSetUpTest, BothOrdersOfBattleStandInTableOrder) {
  // Builds the hex number as text from a city name, so the rows hold good whatever number the map
  // gives a city. The one stack that is not looked up by city is written with its number, 3128.
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  // Vectors of strings compare element by element, so the order of the rows, the order of leaders
  // and units within a stack, and the counts must all match. A stack too many fails as surely as
  // one missing.
  EXPECT_EQ(ForcesByHex(), (std::vector<std::string>{
                               at("Mainz") + ": Napoleon, 2 FR I, 2 FR GI",
                               at("Stuttgart") + ": Davout, 5 FR I, 1 FR C",
                               at("Wurzburg") + ": Lannes, 3 FR I, Murat, 4 FR C, 2 Wu I",
                               at("Ratisbon") + ": Soult, 5 FR I, 1 FR C",
                               at("Ulm") + ": Ney, 4 FR I, 1 Ba I",
                               at("Ansbach") + ": Bernadotte, 4 FR I, 1 FR C",
                               at("Florence") + ": Massena, 2 FR I, 1 FR C, 5 Na I",
                               at("Milan") + ": Eugene, 3 FR I, 4 It I, 1 It C",
                               at("Trieste") + ": Marmont, 2 It I",
                               at("Frankfurt") + ": Lambda_FR_A, 4 FR I, 1 Rc I",
                               at("Boulogne") + ": Lambda_FR_B, 5 FR I",
                               at("Amsterdam") + ": Lambda_Ho, 3 Ho I, 1 Ho C",
                               at("Munich") + ": 2 Ba I, 1 Ba C",
                               at("Baden") + ": 1 Rc I",
                               at("Cologne") + ": 1 Rc I",
                               at("Leipzig") + ": Brunswick, 10 PR I, 3 PR C",
                               "3128: Hohenlohe, 4 PR I, 1 PR C, 2 Sa I, Lambda_Sa, 1 Sa C",
                               at("Weimar") + ": Ruchel, 4 PR I, 1 PR C",
                               at("Berlin") + ": Lambda_PR_A, 4 PR I, 1 PR C",
                               at("Posen") + ": Lambda_PR_B, 4 PR I, 1 PR C",
                               at("Breslau") + ": 1 PR I",
                               at("Stettin") + ": 1 PR I",
                               at("Danzig") + ": 1 PR I",
                               at("Thorn") + ": 1 PR I",
                               at("Warsaw") + ": 1 PR I",
                               at("Königsberg") + ": 1 PR I",
                               at("Brunswick") + ": 1 Br I",
                               at("Cassel") + ": 1 He I",
                               at("Stralsund") + ": 2 Sw I",
                               at("Lubeck") + ": 1 Sw I",
                           }));
  // Cities such as Memel, Kovno and Vienna have no row in the table above, so their names are
  // looked up here. EXPECT lets the loop run on, and a single run reports each name that fails.
  for (const char* city : {"Mainz",   "Stuttgart", "Wurzburg",  "Ratisbon",   "Ulm",       "Ansbach",       "Florence",
                           "Milan",   "Trieste",   "Frankfurt", "Boulogne",   "Amsterdam", "Munich",        "Baden",
                           "Cologne", "Leipzig",   "Weimar",    "Berlin",     "Posen",     "Breslau",       "Stettin",
                           "Danzig",  "Thorn",     "Warsaw",    "Königsberg", "Brunswick", "Cassel",        "Stralsund",
                           "Lubeck",  "Dresden",   "Memel",     "Kovno",      "Grodno",    "Brest-Litovsk", "Vienna",
                           "Prague",  "Budapest",  "Hamburg",   "Bremen",     "Hanover",   "Magdeburg",     "Breslau"})
    EXPECT_GT(Hex(city), 0) << city << " is on the map";
  // The nation is checked unit by unit because a stack can mix nations: the one under Lannes holds
  // both FR and Wu units.
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits()) {
      EXPECT_NE(unit->nationType(), N::RU) << "Russia's armies come through the schedule";
      EXPECT_NE(unit->nationType(), N::AU) << "Austria stands aside";
    }
}

TEST_F(NapoleonApogeeSetUpTest, AnotherSideSetsUpNothing) {
  // The fixture has already placed both armies. Without this removal the final check could not
  // tell whether the two calls below had added anything.
  RemoveAllForces();
  apogee->SetUp(SideType::Neutral);
  // Both is not a shorthand for setting up the two sides in turn: like Neutral, it places no
  // force.
  apogee->SetUp(SideType::Both);
  EXPECT_TRUE(ForcesByHex().empty());
}

TEST_F(NapoleonApogeeSetUpTest, AlignmentAndTheFourCities) {
  struct Row {
    N nation;
    SideType side;
  };
  // Three different states lie outside the two alliances, and the rows keep them apart: AU is
  // Neutral, Ha is Unformed, and EN and SP are NotInPlay.
  const SideType neutral = SideType::Neutral;
  for (const Row& row : std::vector<Row>{{N::FR, PFR},
                                         {N::Ba, PFR},
                                         {N::Wu, PFR},
                                         {N::Rc, PFR},
                                         {N::It, PFR},
                                         {N::Sz, PFR},
                                         {N::Ho, PFR},
                                         {N::Na, PFR},
                                         {N::Po, PFR},
                                         {N::PR, AFR},
                                         {N::RU, AFR},
                                         {N::Sw, AFR},
                                         {N::He, AFR},
                                         {N::Br, AFR},
                                         {N::Sa, AFR},
                                         {N::We, AFR},
                                         {N::AU, neutral},
                                         {N::Ha, SideType::Unformed},
                                         {N::EN, SideType::NotInPlay},
                                         {N::SP, SideType::NotInPlay}})
    EXPECT_EQ(NationOf(row.nation)->side, row.side) << EnumName(row.nation);
  // Control of a city is asked of the map, not derived from a nation's row above. Lubeck goes the
  // other way from these three, in line with the Sw unit that the order of battle puts there.
  for (const char* city : {"Hamburg", "Bremen", "Hanover"}) EXPECT_EQ(Map()->ControllingSide(Hex(city)), PFR) << city;
  EXPECT_EQ(Map()->ControllingSide(Hex("Lubeck")), AFR);
}

TEST_F(NapoleonApogeeSetUpTest, IdentityAndCalendar) {
  EXPECT_TRUE(apogee->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_TRUE(apogee->IsCompatibleWithGameType(GameType::Solo));
  EXPECT_TRUE(apogee->IsCompatibleWithGameType(GameType::Online));
  EXPECT_EQ(apogee->MainNationType(PFR), N::FR);
  EXPECT_EQ(apogee->MainNationType(AFR), N::PR);
  // A side that is neither of the two alliances gets the same answer as AntiFrench, so callers
  // receive a nation here too.
  EXPECT_EQ(apogee->MainNationType(SideType::Neutral), N::PR);
  EXPECT_EQ(apogee->imageName, "ScenImg_V_NapoleonApogee");
  EXPECT_EQ(apogee->loadingImageName, "ScenLoading_V_NapoleonApogee");
  // The history is optional; value_or gives a string to compare even when none is set, where
  // dereferencing an empty optional would be undefined.
  EXPECT_EQ(apogee->history.value_or(""), "Scenario_NapoleonApogee_History");
  struct Month {
    int year;
    int month;
    int turn;
  };
  auto sequence = GD::GameSequence();
  // Turns are months counted from October 1806 as turn 1. January 1807 is 12 + 1 - 10 + 1 = 4, and
  // July 1807 is 12 + 7 - 10 + 1 = 10, so the rows also test the step across the new year.
  for (const Month& m : std::vector<Month>{{1806, 10, 1}, {1806, 12, 3}, {1807, 1, 4}, {1807, 5, 8}, {1807, 7, 10}})
    EXPECT_EQ(sequence->AbsoluteTurn(m.year, m.month), m.turn) << m.year << "-" << m.month;
  // The total equals the turn of July 1807 above, which makes that month the last one played.
  EXPECT_EQ(sequence->TotalNumberOfTurns(), 10);
}

TEST_F(NapoleonApogeeSetUpTest, VictoryConditionsAndTheirTexts) {
  // Only the types are collected, in the order the scenario holds them, so swapping the two
  // conditions fails the comparison.
  std::vector<VictoryConditionType> types;
  for (const auto& condition : apogee->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::DenyAntiFrenchVictory,
                                                      VictoryConditionType::NapoleonApogee_AFR}));
  // The expected text comes from a newly built condition of the same type, so rewording a
  // condition needs no change here.
  EXPECT_EQ(apogee->VictoryConditionsText(PFR),
            VictoryCondition::BuildCondition(VictoryConditionType::DenyAntiFrenchVictory)->DisplayText());
  EXPECT_EQ(apogee->VictoryConditionsText(AFR),
            VictoryCondition::BuildCondition(VictoryConditionType::NapoleonApogee_AFR)->DisplayText());
  // The two comparisons above would still pass if both conditions displayed the same text; this
  // one rules that out.
  EXPECT_NE(apogee->VictoryConditionsText(PFR), apogee->VictoryConditionsText(AFR));
  EXPECT_EQ(apogee->VictoryConditionsText(SideType::Neutral), "");
}

}  // namespace
