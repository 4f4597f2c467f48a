// The Polish war of 1792 as a new game sets it up: dates, alignment, the forces of both sides, the
// force pool, the monthly schedule with its sentinel month, production and arrival cities.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/KosciuszkoFixture.h"
#include "state/Nation.h"

namespace {

using C = Constants;
using y1792_test::Year1792Test;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// The helpers turn reinforcements and forces into text, so a whole schedule or stack is compared
// at once and a failure prints it readably. Each test starts its own game, because the options and
// the computer's side are handed over before the new game is set up.
class KosciuszkoSetUpTest : public Year1792Test {
 protected:
  // The schedule of the month as text, one line per reinforcement after the base entries.
  static std::vector<std::string> Schedule(const Kosciuszko& scenario, YearMonth ym) {
    std::vector<std::string> lines;
    // Keeps the scenario's order, so the comparisons also fix the order of the entries.
    for (const auto& reinforcement : scenario.TurnReinforcement(ym)) lines.push_back(Describe(*reinforcement));
    return lines;
  }
  // Every name is followed by a space, including the last, which is why the expected texts end in
  // one.
  static std::string Units(const LandForce& force) {
    std::string text;
    for (const auto& unit : *force.landUnits()) {
      // Leaders sit in the same group as the combat units and are told apart by the cast; they are
      // written by name and the others as nation and type.
      if (auto leader = std::dynamic_pointer_cast<Leader>(unit))
        text += EnumName(leader->leaderName) + " ";
      else
        text += EnumName(unit->nationType()) + "-" + EnumName(unit->type()) + " ";
    }
    return text;
  }
};

TEST_F(KosciuszkoSetUpTest, TheLongerGameEndsInJanuary1793) {
  auto plain = Play<Kosciuszko>();
  EXPECT_EQ(plain->EndYear(), 1792);
  EXPECT_EQ(plain->EndMonth(), 12);
  auto longer = Play<Kosciuszko>({OptionType::Kosciuzsko_Longer});
  EXPECT_EQ(longer->EndYear(), 1793);
  EXPECT_EQ(longer->EndMonth(), 1);
  EXPECT_EQ(longer->StartMonth(), 5);
  EXPECT_TRUE(longer->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_TRUE(longer->IsCompatibleWithGameType(GameType::Online));
  EXPECT_FALSE(longer->IsCompatibleWithGameType(GameType::HotSeat));
}

TEST_F(KosciuszkoSetUpTest, PolandAndFranceFaceRussiaUnderPolandsFlag) {
  auto scenario = Play<Kosciuszko>();
  EXPECT_EQ(GD::GetNation(NationType::FR)->side, PFR);
  EXPECT_EQ(GD::GetNation(NationType::Po)->side, PFR);
  EXPECT_EQ(GD::GetNation(NationType::RU)->side, AFR);
  // Austria is only required not to stand on Russia's side.
  EXPECT_NE(GD::GetNation(NationType::AU)->side, AFR);
  EXPECT_EQ(scenario->SpecificControlFlag(PFR), NationType::Po);
  EXPECT_FALSE(scenario->UseSpecificControlFlag(AFR));
  EXPECT_TRUE(GD::GetNation(NationType::Po)->TerritoryContains(Hex(C::City_Warsaw)))
      << "the Kingdom of Poland is Poland's territory";
}

TEST_F(KosciuszkoSetUpTest, EachSideStartsWithItsForcesAndFivePolishInfantryWaitInThePool) {
  Play<Kosciuszko>();
  struct Row {
    std::string_view place;
    std::string units;
  };
  // The texts fix the order within a stack too, leaders before units.
  const std::vector<Row> rows{
      {C::City_Minsk, "Poniatowski Po-I Po-I Po-I Po-I Po-C "},
      {C::City_Pinsk, "Kosciuszko Po-I Po-I "},
      {C::City_Warsaw, "Lambda_Po_A Po-I Po-I Po-C "},
      {C::City_Cracow, "Lambda_Po_B Po-I Po-C "},
      {C::City_Posen, "Lambda_Po_E Po-I "},
      {C::City_Kiev, "Kakhovski Kutuzov Tormasov RU-I RU-I RU-I RU-I RU-I RU-I RU-I RU-I RU-I RU-I RU-C RU-C RU-CC "},
      {C::City_Pskov, "Dolgorukov RU-I RU-I RU-I RU-C "},
      {C::City_StPetersburg, "Lambda_RU_B RU-C RU-GI RU-GI "},
  };
  for (const Row& row : rows) {
    auto forces = ForcesAt(row.place);
    // Fatal, because the next line reads the first force of the list.
    ASSERT_EQ(forces.size(), 1u) << row.place;
    EXPECT_EQ(Units(*forces[0]), row.units) << row.place;
  }
  // The eight rows cover eight of the 13 forces, so the total also guards the five that are not
  // listed.
  EXPECT_EQ(GD::GetForces(false).Count(), 13);
  EXPECT_EQ(InPool(NationType::Po, U::I), 5);
  // The whole pool is as large as its Polish infantry, so it holds nothing else.
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), 5);
}

TEST_F(KosciuszkoSetUpTest, WithTheTurkishWarKutuzovArrivesAtKievInJuly) {
  auto scenario = Play<Kosciuszko>({OptionType::Kosciuszko_Turkey});
  auto kiev = ForcesAt(C::City_Kiev);
  ASSERT_EQ(kiev.size(), 1u);
  // The option splits the usual Kiev stack: 4 infantry and 1 cavalry stay, and 6 infantry, 1
  // cavalry and the RU-CC come in July with Kutuzov. Together that is the 10, 2 and 1 of the game
  // without the option.
  EXPECT_EQ(Units(*kiev[0]), "Kakhovski Tormasov RU-I RU-I RU-I RU-I RU-C ");
  auto july = Schedule(*scenario, {1792, 7});
  EXPECT_NE(
      std::find(july.begin(), july.end(), "Scheduled 1792-7: [Kutuzov RU-I RU-I RU-I RU-I RU-I RU-I RU-C RU-CC ]"),
      july.end());
  // Index 1 because the July partisans come first and the production entries follow.
  auto arrival = scenario->TurnReinforcement({1792, 7})[1];
  EXPECT_EQ(arrival->locations->Hexes(AFR, {1792, 7}), std::vector<int>{Hex(C::City_Kiev)});
}

// Compares the complete schedule of chosen months, with and without the Turkish option and with
// the computer on either side.
TEST_F(KosciuszkoSetUpTest, TheScheduleOfEveryMonthAndOfTheSentinel) {
  const std::string partisans = "Scheduled 1792-7: [Po-P Po-P ]";
  const std::string kutuzov = "Scheduled 1792-7: [Kutuzov RU-I RU-I RU-I RU-I RU-I RU-I RU-C RU-CC ]";
  // Two markers for the Polish side and four for the Russian match the 2 and 4 production points
  // checked further down.
  auto production = [](int year, int month) {
    std::string ym = std::to_string(year) + "-" + std::to_string(month) + ":";
    return std::vector<std::string>{"Production " + ym + " [FR-Production FR-Production ]",
                                    "Production " + ym + " [RU-Production RU-Production RU-Production RU-Production ]"};
  };
  // Builds the entry expected while the pool has no partisans; for month 9 and quantity 1 it gives
  // "PotentialReplacement 1792-9: [Po-P ]".
  auto replacement = [](int month, int quantity) {
    std::string units;
    for (int i = 0; i < quantity; ++i) units += "Po-P ";
    return "PotentialReplacement 1792-" + std::to_string(month) + ": [" + units + "]";
  };
  struct Case {
    bool turkey;
    SideType ai;
    YearMonth ym;
    std::vector<std::string> expected;
  };
  // Takes the first list by value and appends to that copy. The scenario's own entries go in front
  // of the production, as the schedule returns them.
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // May has nothing, and production runs from June. Partisans come in July and a replacement of
  // two in the later months of 1792 tried here, but only one when the computer plays the Polish
  // side. January 1793 has production alone, even without the longer-game option. The sentinel
  // month shows up in the texts as 1666-6.
  const std::vector<Case> cases{
      {false, SideType::None, {1792, 5}, {}},
      {false, SideType::None, {1792, 6}, production(1792, 6)},
      {false, SideType::None, {1792, 7}, join({partisans}, production(1792, 7))},
      {true, SideType::None, {1792, 7}, join({partisans, kutuzov}, production(1792, 7))},
      {false, SideType::None, {1792, 8}, join({replacement(8, 2)}, production(1792, 8))},
      {true, SideType::None, {1792, 12}, join({replacement(12, 2)}, production(1792, 12))},
      {false, PFR, {1792, 9}, join({replacement(9, 1)}, production(1792, 9))},
      {false, AFR, {1792, 9}, join({replacement(9, 2)}, production(1792, 9))},
      {false, SideType::None, {1793, 1}, production(1793, 1)},
      {false,
       SideType::None,
       GameSequence::GAMESEQUENCE_EACHMONTH,
       {"Scheduled 1666-6: [Po-I ]", "Scheduled 1666-6: [Po-I ]", "Scheduled 1666-6: [RU-I ]",
        "Scheduled 1666-6: [RU-I RU-I ]", "Scheduled 1666-6: [RU-I ]", "Scheduled 1666-6: [RU-I RU-I ]",
        "Scheduled 1666-6: [RU-I ]"}},
  };
  for (const Case& c : cases) {
    std::vector<OptionType> options;
    if (c.turkey) options.push_back(OptionType::Kosciuszko_Turkey);
    auto scenario = Play<Kosciuszko>(options, c.ai);
    EXPECT_EQ(Schedule(*scenario, c.ym), c.expected)
        << c.ym.year << "-" << c.ym.month << " turkey " << c.turkey << " computer " << EnumName(c.ai);
  }
}

TEST_F(KosciuszkoSetUpTest, TheEachMonthEntriesArriveAtTheirCitiesAndPartisansInPolishCountry) {
  auto scenario = Play<Kosciuszko>();
  auto each = scenario->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH);
  // Fatal, because the entries are matched by index with the seven cities below.
  ASSERT_EQ(each.size(), 7u);
  // Listed in the order of the sentinel month's entries: two Polish ones, then five Russian.
  const std::vector<std::string_view> cities{C::City_Warsaw, C::City_Cracow, C::City_StPetersburg, C::City_Moscow,
                                             C::City_Kiev,   C::City_Riga,   C::City_Smolensk};
  for (std::size_t i = 0; i < each.size(); ++i)
    EXPECT_EQ(each[i]->locations->Hexes(each[i]->side, {1792, 6}), std::vector<int>{Hex(cities[i])}) << cities[i];
  Control(C::City_Warsaw, AFR);
  EXPECT_TRUE(each[0]->locations->Hexes(PFR, {1792, 5}).empty()) << "a Russian-held Warsaw is dropped, not replaced";

  // The partisans are the first entry of July, ahead of the production.
  auto partisans = scenario->TurnReinforcement({1792, 7})[0];
  auto hexes = partisans->locations->Hexes(PFR, {1792, 7});
  // With an empty list the loop below would pass without checking a hex.
  ASSERT_FALSE(hexes.empty());
  for (int hex : hexes) {
    EXPECT_TRUE(GD::GetNation(NationType::Po)->TerritoryContains(hex));
    // Partisans may appear only where no force of either side stands.
    EXPECT_TRUE(ForcesAt(hex).empty()) << hex;
  }
}

// The counterpart of the schedule test: there the pool has no partisans and the August entry is
// only potential, while here two wait in the pool and it becomes a replacement holding both.
TEST_F(KosciuszkoSetUpTest, PartisansInThePoolMakeTheMonthlyEntryARealReplacement) {
  auto scenario = Play<Kosciuszko>();
  SetMonth(1792, 8);
  // The added units are followed by the apply call before the schedule is read, as wherever these
  // tests fill the pool.
  GD::AddToForcePool(LandUnit::BuildLandUnits(NationType::Po, U::P, 2));
  GD::ApplyTempLossAndForcePool();
  auto entry = scenario->TurnReinforcement({1792, 8})[0];
  EXPECT_EQ(entry->type, ReinforcementType::Replacement);
  EXPECT_EQ(entry->stacks.at(0)->Count(), 2);
}

TEST_F(KosciuszkoSetUpTest, ProductionPointsStartInJuneForPolandAndRussiaOnly) {
  auto scenario = Play<Kosciuszko>({OptionType::Kosciuzsko_Longer});
  struct Case {
    NationType nation;
    YearMonth ym;
    double points;
  };
  // May gives nothing. From June Poland has 2 points and Russia 4, still so in January 1793 of the
  // longer game. France has none although it is on Poland's side.
  for (const Case& c : std::vector<Case>{{NationType::Po, {1792, 5}, 0},
                                         {NationType::RU, {1792, 5}, 0},
                                         {NationType::Po, {1792, 6}, 2},
                                         {NationType::RU, {1792, 6}, 4},
                                         {NationType::Po, {1793, 1}, 2},
                                         {NationType::RU, {1793, 1}, 4},
                                         {NationType::FR, {1792, 8}, 0}}) {
    // Only the first number of the triple is ever filled; the other two must stay zero.
    auto triple = scenario->ProductionPoints(c.nation, c.ym);
    EXPECT_EQ(triple, (ProductionTriple{c.points, 0, 0})) << EnumName(c.nation) << " " << c.ym.month;
  }
  EXPECT_EQ(scenario->NationsWithIndivualProduction(AFR), std::vector<NationType>{NationType::RU});
  EXPECT_EQ(scenario->NationsWithIndivualProduction(PFR), std::vector<NationType>{NationType::Po});
}

TEST_F(KosciuszkoSetUpTest, ProducedUnitsArriveOnlyAtCitiesTheirSideHolds) {
  auto scenario = Play<Kosciuszko>();
  // These units are never placed on the map and only tell the scenario which nation and type is
  // asked about.
  auto polish = LandUnit::BuildLandUnit(NationType::Po, U::I);
  auto russian = LandUnit::BuildLandUnit(NationType::RU, U::I);
  // The lists are compared in order, so Cracow before Warsaw is part of the expectation.
  EXPECT_EQ(scenario->ReinforcementArrival(*polish, ReinforcementType::Replacement),
            (std::vector<int>{Hex(C::City_Cracow), Hex(C::City_Warsaw)}));
  EXPECT_EQ(scenario->ReinforcementArrival(*russian, ReinforcementType::Scheduled),
            (std::vector<int>{Hex(C::City_Kiev), Hex(C::City_Smolensk), Hex(C::City_Riga), Hex(C::City_StPetersburg),
                              Hex(C::City_Moscow)}));
  // The Polish cities are lost one after the other, so the list shrinks from two to one to none,
  // with no other city taking their place.
  Control(C::City_Cracow, AFR);
  EXPECT_EQ(scenario->ReinforcementArrival(*polish, ReinforcementType::Replacement),
            std::vector<int>{Hex(C::City_Warsaw)});
  Control(C::City_Warsaw, AFR);
  EXPECT_TRUE(scenario->ReinforcementArrival(*polish, ReinforcementType::Replacement).empty());
  EXPECT_FALSE(scenario->MayLandUnitBeProduced(*LandUnit::BuildLandUnit(NationType::Po, U::P)));
  // Both Polish cities are lost by now, yet the infantry may still be produced: being allowed to
  // build a unit does not depend on having a place for it to arrive.
  EXPECT_TRUE(scenario->MayLandUnitBeProduced(*polish));
  EXPECT_TRUE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(NationType::RU, U::GI)));
}

}  // namespace
