// The grand campaign's answers to the months' reinforcement question: the January additions to the
// force pool, cut into screen rows; the every-month and events rows; returns of the month.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "infra/LocalizeManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "support/TestSupport.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using grand_test::GrandCampaignRulesTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;
using U = LandUnitType;
using P = LeaderName;
using RT = ReinforcementType;
using Entries = std::vector<std::shared_ptr<Reinforcement>>;
constexpr YearMonth kEachMonth = GameSequence::GAMESEQUENCE_EACHMONTH;
constexpr YearMonth kEvents = GameSequence::GAMESEQUENCE_EVENTSYEARMONTH;

// "NAT TYPE" -> count over every unit and ship of the entries of that type; leaders count as
// "NAT Leader" and, for the named ones, by name too.
std::map<std::string, int> Counts(const Entries& entries, RT type) {
  std::map<std::string, int> counts;
  for (const auto& entry : entries) {
    if (entry->type != type) continue;
    for (const auto& stack : entry->stacks)
      for (const auto& unit : stack->ToList()) {
        ++counts[EnumName(unit->nationType()) + " " + EnumName(unit->type())];
        if (auto leader = AsLeader(unit)) ++counts[EnumName(leader->leaderName)];
      }
    for (const auto& stack : entry->navalStacks)
      for (const auto& ship : stack->ToList())
        ++counts[EnumName(ship->nationType()) + " ship " + EnumName(ship->type())];
  }
  return counts;
}

// The same counts from a row as the rules' table writes it: "n NAT T" for units, "NAT S"/"NAT T"
// after a bar for ships, a leader's name otherwise.
std::map<std::string, int> Expected(const std::string& land, const std::string& ships = "") {
  std::map<std::string, int> counts;
  std::stringstream items(land);
  std::string item;
  while (std::getline(items, item, ',')) {
    std::stringstream words(item);
    std::string first, nation, type;
    words >> first;
    if (words >> nation >> type) {
      counts[nation + " " + type] += std::stoi(first);
    } else {
      P name = ParseEnum(first, P::None);
      EXPECT_NE(name, P::None) << first;
      ++counts[EnumName(Leader::GetNationType(name)) + " Leader"];
      ++counts[first];
    }
  }
  std::stringstream fleet(ships);
  while (std::getline(fleet, item, ',')) {
    std::stringstream words(item);
    std::string nation, type;
    words >> nation >> type;
    ++counts[nation + " ship " + type];
  }
  return counts;
}

class GrandCampaignReinforcementsTest : public GrandCampaignRulesTest {
 protected:
  void TearDown() override {
    engine::Screen::ResetForTests();
    GrandCampaignRulesTest::TearDown();
  }
  static std::vector<std::string> Texts(const Entries& entries) {
    std::vector<std::string> texts;
    for (const auto& entry : entries) texts.push_back(entry->locations->alternativeText.value_or(""));
    return texts;
  }
};

TEST_F(GrandCampaignReinforcementsTest, EachJanuaryRowAddsItsUnitsToThePoolAndNoOtherMonthDoes) {
  struct Row {
    YearMonth ym;
    const char* land;
    const char* ships;
  };
  const std::vector<Row> rows = {
      {{1806, 1},
       "Eugene, Murat, Lambda_FR_E, 1 EN I, 1 EN K, Uxbridge, 1 SP I, 1 PR I, Lambda_PR_B, 1 AU I, 6 RU I, 1 RU C, "
       "Lambda_Ho, 1 Ho C, 1 It I, 1 Na I, 1 Sz I, 1 We I, 1 Wu I, 1 Pt I",
       "FR S, EN S"},
      {{1807, 1},
       "Bessieres, Victor, Lambda_FR_F, 1 FR GC, 1 EN I, 1 EN K, Moore, 1 SP I, 1 PR I, Blucher, 1 AU I, Lambda_AU_F, "
       "Lambda_AU_C, Lambda_AU_D, Lambda_AU_E, Lambda_RU_B, 6 RU I, 1 RU C, 1 Ba I, 1 Wu I, 1 Ho I, 1 Pt I, 1 It I, "
       "1 Na I, 1 Sz I, 1 We I, 1 Rc I, 1 Po I",
       "FR S, EN T"},
      {{1808, 1},
       "Jerome, Joseph, Lambda_FR_G, 1 FR GI, 3 EN I, 1 EN C, Wellington, Beresford, Hill, 1 SP I, 1 PR I, "
       "Lambda_PR_C, 1 AU I, 1 Ba I, 1 Wu I, 1 Ho I, 1 Pt I, 1 It I, 1 Na I, 1 Sz I, 1 Rc I, 1 Po I",
       "FR S, EN S"},
      {{1809, 1},
       "1 FR I, 1 EN I, 1 SP I, 1 PR I, 1 AU I, Lambda_AU_H, Lambda_AU_A, Louis, Lambda_RU_C, 5 RU I, 1 RU GI, 1 Ba I, "
       "1 Wu I, 1 Ho I, 1 Pt I, 1 It I, 1 Na I, 1 Sz I, 1 Rc I, 1 Po I",
       "EN T"},
      {{1810, 1},
       "1 FR I, 1 EN I, 1 SP I, 1 PR I, 1 AU I, Schwarzenberg, Lambda_AU_B, Bellegarde, Docturov, 1 Ho I, 1 Pt I, "
       "1 Na I, 1 Po I, 1 Sz I, 1 Rc I",
       "EN S"},
      {{1810, 8}, "BernadotteSW", ""},
      {{1811, 1}, "1 FR I, 1 EN I, 1 SP I, 1 PR I, Yorck, Bulow, 1 AU I, 1 Ho I, 1 Rc I, 1 Na I, 1 Po I", ""},
      {{1812, 1},
       "Lambda_FR_H, 4 FR GI, 1 EN I, 1 SP I, 1 PR I, Kleist, 1 AU I, Tormasov, Wittgenstein, 1 RU I, 1 Ho I, 1 Rc I, "
       "1 Na C, 1 Po I",
       ""},
      {{1813, 1}, "Lambda_FR_I, 3 FR GI, 1 EN I, 1 SP I, 1 PR I, 1 AU I, 1 RU GI, 1 Po I", ""},
      {{1814, 1}, "3 FR I, 1 EN I, 1 SP I, 1 PR I, 1 AU I, 1 Po I", ""},
      {{1806, 2}, "", ""},
      {{1810, 7}, "", ""},
      {{1815, 1}, "", ""},
  };
  for (const Row& row : rows) {
    Entries entries = campaign->TurnReinforcement(row.ym);
    EXPECT_EQ(Counts(entries, RT::ForcePool), Expected(row.land, row.ships)) << row.ym.year << "-" << row.ym.month;
    for (const auto& entry : entries)
      if (entry->type == RT::ForcePool) {
        EXPECT_EQ(entry->year, row.ym.year);
        EXPECT_EQ(entry->month, row.ym.month);
        EXPECT_TRUE(entry->locations->Hexes(S::ProFrench, row.ym).empty());
      }
  }
}

TEST_F(GrandCampaignReinforcementsTest, January1806IsCutIntoRowsAsWideAsTheScreensRows) {
  struct Case {
    int width, height;
    std::vector<int> landRows;
  };
  // Twenty stacks of land units (the six Russian infantry make one), then one row of two ships.
  for (const Case& c : std::vector<Case>{{1920, 1080, {14, 6}}, {1024, 768, {11, 9}}}) {
    engine::ScreenInfo screen;
    screen.width = c.width;
    screen.height = c.height;
    engine::Screen::SetForTests(screen);
    std::vector<int> land;
    int shipRows = 0;
    for (const auto& entry : campaign->TurnReinforcement({1806, 1})) {
      if (entry->type != RT::ForcePool) continue;
      if (entry->IsNaval())
        ++shipRows;
      else
        land.push_back(int(entry->stacks.size()));
    }
    EXPECT_EQ(land, c.landRows) << c.width;
    EXPECT_EQ(shipRows, 1) << c.width;
  }
}

TEST_F(GrandCampaignReinforcementsTest, ALeaderInPlayOrDueIsNotAddedAgainButAKilledOneComesBack) {
  auto tormasovs = [this] { return Counts(campaign->TurnReinforcement({1812, 1}), RT::ForcePool)["Tormasov"]; };
  EXPECT_EQ(tormasovs(), 1);
  auto kiev = Place(Hex("Kiev"), {LandUnitPtr(std::make_shared<Leader>(P::Tormasov))});
  EXPECT_EQ(tormasovs(), 0);
  EXPECT_TRUE(test_support::LogContains("Tormasov"));
  GD::RemoveForceFromPlay(kiev);
  auto due = std::make_shared<LandUnitGroup>();
  due->Add(LandUnitPtr(std::make_shared<Leader>(P::Tormasov)));
  GD::AddDynamicLandReinforcement({1808, 4}, due);
  EXPECT_EQ(tormasovs(), 0);
  GD::RemoveLandDynamicReinforcement({1808, 4}, due);
  GD::InjureLeader(P::Tormasov, 3);
  EXPECT_EQ(tormasovs(), 0);
  GD::RemoveInjuredLeader(P::Tormasov);
  GD::KillLeader(P::Tormasov);
  EXPECT_EQ(tormasovs(), 1);
}

TEST_F(GrandCampaignReinforcementsTest, BernadottesSwedishCommandComesOnlyWhileHeLives) {
  EXPECT_EQ(Counts(campaign->TurnReinforcement({1810, 8}), RT::ForcePool)["BernadotteSW"], 1);
  GD::KillLeader(P::Bernadotte);
  EXPECT_TRUE(Counts(campaign->TurnReinforcement({1810, 8}), RT::ForcePool).empty());
}

TEST_F(GrandCampaignReinforcementsTest, EveryCallBuildsNewUnits) {
  auto first = campaign->TurnReinforcement({1806, 1});
  auto second = campaign->TurnReinforcement({1806, 1});
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first[0]->stacks[0]->First(), second[0]->stacks[0]->First());
  first[0]->stacks[0]->Empty();
  EXPECT_GT(campaign->TurnReinforcement({1806, 1})[0]->stacks[0]->Count(), 0);
}

TEST_F(GrandCampaignReinforcementsTest, ForeignWarsTakeTheirTroopsOnlyInTheCurrentMonth) {
  At(1806, 1, 1550);
  auto war = std::make_shared<ForeignWar>(ForeignWarType::TurkoRussian);
  war->status = ForeignWarStatus::JustStarted;
  campaign->foreignWars.push_back(war);
  auto types = [](const Entries& entries) {
    std::vector<RT> list;
    for (const auto& entry : entries) list.push_back(entry->type);
    return list;
  };
  std::vector<RT> now = types(campaign->TurnReinforcement({1806, 1}));
  ASSERT_FALSE(now.empty());
  EXPECT_EQ(now.front(), RT::ForeignWar);
  EXPECT_EQ(now.back(), RT::ForcePool);
  At(1805, 11, 1550);
  std::vector<RT> later = types(campaign->TurnReinforcement({1806, 1}));
  EXPECT_EQ(std::count(later.begin(), later.end(), RT::ForeignWar), 0);
  EXPECT_EQ(later.size(), now.size() - std::size_t(std::count(now.begin(), now.end(), RT::ForeignWar)));
}

TEST_F(GrandCampaignReinforcementsTest, PrussianLandwehrIsOfferedTwoAtATimeUpToItsLimit) {
  OnSide(S::AntiFrench, {N::PR});
  Conquered(N::PR, 1);
  auto landwehr = [this](N nation) {
    int units = 0;
    for (const auto& entry : campaign->TurnReinforcement(kEachMonth))
      if (entry->type == RT::ForcePool)
        for (const auto& unit : entry->stacks[0]->ToList())
          if (unit->nationType() == nation && unit->type() == U::L) ++units;
    return units;
  };
  struct Case {
    int raised, offered;
  };
  int raised = 0;
  for (const Case& c : std::vector<Case>{{0, 2}, {28, 2}, {29, 1}, {30, 0}}) {
    GD::AddToForcePool(LandUnit::BuildLandUnits(N::PR, U::L, c.raised - raised));
    GD::ApplyTempLossAndForcePool();
    raised = c.raised;
    EXPECT_EQ(landwehr(N::PR), c.offered) << c.raised;
  }
  EXPECT_EQ(landwehr(N::AU), 0);
  At(1808, 6, 1550);
  EXPECT_EQ(landwehr(N::AU), 1);
}

TEST_F(GrandCampaignReinforcementsTest, TheEveryMonthRowShowsWhatCitiesYieldAndWhatIsSaved) {
  GD::SaveProduction({N::EN, ProductionCityType::Production}, 3, false, false);
  Entries entries = campaign->TurnReinforcement(kEachMonth);
  std::map<std::string, int> saved;
  bool production = false;
  for (const auto& entry : entries) {
    if (entry->type != RT::Production) continue;
    EXPECT_EQ(entry->year, kEachMonth.year);
    if (entry->locations->alternativeText == L::Str("Step_Production_SavedPts"))
      for (const auto& unit : entry->stacks[0]->ToList()) ++saved[EnumName(unit->nationType())];
    if (entry->locations->alternativeText == ProductionPointUnit::DisplayInfo(U::Production)) production = true;
  }
  EXPECT_TRUE(production);
  EXPECT_EQ(saved, (std::map<std::string, int>{{"EN", 3}}));
}

TEST_F(GrandCampaignReinforcementsTest, TheEventsRowLosesEachEntryAsItsEventHappens) {
  auto texts = [this] { return Texts(campaign->TurnReinforcement(kEvents)); };
  const std::vector<std::string> all = {
      "Scenario_GrandCampaign_Rules_Invasion_SP",    "Scenario_GrandCampaign_Rules_Invasion_Pt",
      "Scenario_GrandCampaign_Rules_Invasion_FR",    "Scenario_GrandCampaign_Tilsit_After",
      "Scenario_GrandCampaign_Rules_Invasion_EN",    "Scenario_GrandCampaign_Rules_MadridFR",
      "Scenario_GrandCampaign_Rules_LisbonFR",       "Scenario_GrandCampaign_Rules_Landwehr_AU",
      "Scenario_GrandCampaign_Rules_Landwehr_PR",    "Scenario_GrandCampaign_Rules_Poland_Duchy",
      "Scenario_GrandCampaign_Rules_Poland_Kingdom", "Scenario_GrandCampaign_Rules_Poland_Greater",
      "Scenario_GrandCampaign_Rules_Creation_Da",    "Scenario_GrandCampaign_Rules_Sweden",
      "Scenario_GrandCampaign_Rules_Annex_Ho",       "Scenario_GrandCampaign_Rules_Annex_Ho"};
  std::vector<std::string> translated;
  for (const auto& key : all) translated.push_back(L::Str(key));
  EXPECT_EQ(texts(), translated);

  for (N nation : {N::SP, N::Pt, N::FR, N::EN}) Key(Scenario::InvasionKey(nation), "10");
  for (auto key : {GC::GCG_MADRIDFR, GC::GCG_LISBONFR, GC::GCG_PRESBURG_VENETIA, GC::GCG_TILSIT, GC::GCG_PO_DUCHY})
    Key(key, "10");
  Key(Scenario::AnnexedKey(N::Ho), "10");
  // After Tilsit, Sweden's entry stays while Sweden is not on the coalition's side.
  OnSide(S::Neutral, {N::Sw});
  EXPECT_EQ(texts(), (std::vector<std::string>{L::Str("Scenario_GrandCampaign_Rules_Landwehr_AU"),
                                               L::Str("Scenario_GrandCampaign_Rules_Landwehr_PR"),
                                               L::Str("Scenario_GrandCampaign_Rules_Sweden")}));
  OnSide(S::AntiFrench, {N::Sw});
  EXPECT_EQ(texts().size(), 2u);
  for (const auto& entry : campaign->TurnReinforcement(kEvents)) {
    EXPECT_EQ(entry->type, RT::ForcePool);
    EXPECT_EQ(entry->year, kEvents.year);
  }
}

TEST_F(GrandCampaignReinforcementsTest, DynamicReturnsArriveThisMonthTheFrenchAtParisDuringTheExile) {
  At(1806, 3, 1550);
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(LandUnit::BuildLandUnit(N::FR, U::I));
  group->Add(LandUnit::BuildLandUnit(N::AU, U::I));
  GD::AddDynamicLandReinforcement({1806, 9}, group);
  auto scheduled = [this] {
    Entries list;
    for (const auto& entry : campaign->TurnReinforcement({1806, 9}))
      if (entry->type == RT::Scheduled) list.push_back(entry);
    return list;
  };
  Entries entries = scheduled();
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& entry : entries) {
    EXPECT_EQ(entry->year, 1806);
    EXPECT_EQ(entry->month, 3);
  }
  EXPECT_NE(std::dynamic_pointer_cast<MapLocationProductionHexes>(entries[0]->locations), nullptr);
  Key(GC::GCG_NAPO_EXILE, "5");
  entries = scheduled();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->stacks[0]->First()->nationType(), N::FR);
  EXPECT_EQ(std::dynamic_pointer_cast<MapLocationHexes>(entries[0]->locations)->Hexes(S::ProFrench, {1806, 3}),
            std::vector<int>{Hex("Paris")});
  EXPECT_NE(std::dynamic_pointer_cast<MapLocationProductionHexes>(entries[1]->locations), nullptr);
}

TEST_F(GrandCampaignReinforcementsTest, ShipsStillOnTheSlipsGoToThePool) {
  At(1806, 3, 1550);
  auto ships = std::make_shared<NavalUnitGroup>();
  ships->Add(NavalUnit::BuildNavalUnit(N::EN, NavalUnitType::S));
  auto laidDown = NavalUnit::BuildNavalUnit(N::EN, NavalUnitType::T);
  laidDown->buildStatus = NavalUnitBuildStatus::LaidDown;
  ships->Add(laidDown);
  ships->Add(NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::S));
  GD::AddDynamicNavalReinforcement({1806, 5}, ships);
  std::vector<std::pair<RT, int>> found;
  for (const auto& entry : campaign->TurnReinforcement({1806, 5}))
    if (entry->IsNaval()) found.emplace_back(entry->type, entry->navalStacks[0]->Count());
  EXPECT_EQ(found, (std::vector<std::pair<RT, int>>{{RT::Scheduled, 1}, {RT::ForcePool, 2}}));
}

TEST_F(GrandCampaignReinforcementsTest, ReturningUnitsOfAConqueredNationServeItsDefaultAlly) {
  At(1806, 3, 1550);
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(LandUnit::BuildLandUnit(N::It, U::I));
  group->Add(LandUnit::BuildLandUnit(N::AU, U::I));
  GD::AddDynamicLandReinforcement({1806, 3}, group);
  Of(N::It)->SetConqueringNation(N::AU);
  Of(N::AU)->SetConqueringNation(N::FR);
  std::map<N, N> owners;
  for (const auto& entry : campaign->TurnReinforcement({1806, 3}))
    for (const auto& stack : entry->stacks)
      for (const auto& unit : stack->ToList()) owners[unit->nationType()] = unit->owningNationType;
  EXPECT_EQ(owners[N::It], N::FR);
  EXPECT_EQ(owners[N::AU], N::Undefined);
  Of(N::It)->SetConqueringNation(N::FR);
  for (const auto& entry : campaign->TurnReinforcement({1806, 3}))
    for (const auto& stack : entry->stacks)
      for (const auto& unit : stack->ToList())
        if (unit->nationType() == N::It) {
          EXPECT_EQ(unit->owningNationType, N::Undefined);
        }
}

}  // namespace
