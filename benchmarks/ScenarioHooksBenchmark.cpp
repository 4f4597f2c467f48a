// Cost of the scenario hooks the computer opponent and the saved game call often, on the map of
// Europe with about 200 land forces in play: the strength that can reach one hex, the scaling of a
// garrison map of 50 hexes, and the <Scenario> element of a grand-campaign game (with its four
// foreign wars) written and read.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "scenario/Scenario.h"
#include "scenarios/ScenarioXMLParser.h"
#include "support/EuropeGame.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

using benchmark_support::EuropeGame;

// The computer plays the allies in the second year, so that the human French side has turns left.
EuropeGame& Game() {
  static EuropeGame game = [] {
    EuropeGame made(LandUnitType::C);
    GD::scenario()->aiSide = SideType::AntiFrench;
    GD::GameSequence()->year = 1806;
    return made;
  }();
  return game;
}

void BM_SPConcentrationOfOneHex(benchmark::State& state) {
  Game();
  auto scenario = GD::scenario();
  int hex = GD::map()->GetHexFromName("Vienna");
  int turns = int(state.range(0));
  int steps = 0;
  for (auto _ : state) {
    steps = scenario->SPConcentration(SideType::ProFrench, hex, turns, nullptr);
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = steps;
  state.SetLabel("turnOffset " + std::to_string(turns));
}
BENCHMARK(BM_SPConcentrationOfOneHex)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_AIAdjustedGarrisonNeedOf50Hexes(benchmark::State& state) {
  Game();
  auto scenario = GD::scenario();
  const auto& land = GD::map()->AllOnMapHexes();
  tsl::ordered_map<int, int> garrison;
  for (std::size_t i = 0; garrison.size() < 50; ++i) garrison[land[(i * 37) % land.size()]] = 4;
  for (auto _ : state) {
    auto scaled = garrison;
    scenario->AIAdjustedGarrisonNeed(scaled);
    benchmark::DoNotOptimize(scaled);
  }
}
BENCHMARK(BM_AIAdjustedGarrisonNeedOf50Hexes)->Unit(benchmark::kMicrosecond);

// A grand-campaign scenario in play: 100 event flags, strategies, options, dice, alliance data and
// its four foreign wars holding 40 units between them.
std::shared_ptr<Scenario> PlayedGrandCampaign() {
  Game();
  auto scenario = Scenario::BuildScenario(ScenarioTitle::TheGrandCampaign);
  for (int i = 0; i < 100; ++i) scenario->events["GCG_EVENT_" + std::to_string(i)] = std::to_string(1805 + i % 10);
  scenario->aiStrategies = {AIStrategy::Defense, AIStrategy::North, AIStrategy::Alliance};
  scenario->LoadOptionsFromString("CavalryCharge? -- FrenchImperialGuard -- LocalAttrition");
  scenario->allianceZero = 2;
  scenario->SetAllianceDRMUnlimitedCache(1);
  scenario->SetAttritionGlobalDieRoll(4);
  for (int area = 1; area <= 4; ++area) scenario->SetAttritionLocalDieRoll(NationType::FR, area, area);
  scenario->SetSiegeDieRoll(GD::map()->GetHexFromName("Vienna"), 3);
  const struct {
    ForeignWarType type;
    NationType nation;
  } wars[] = {{ForeignWarType::American, NationType::EN},
              {ForeignWarType::TurkoRussian, NationType::RU},
              {ForeignWarType::RussoSwedish, NationType::RU},
              {ForeignWarType::IrishRebellion, NationType::FR}};
  for (const auto& [type, nation] : wars) {
    auto war = std::make_shared<ForeignWar>(type);
    war->status = ForeignWarStatus::Ongoing;
    // Ten units in three stacks of unlike units, so that each war writes several elements.
    war->AddLandUnits(LandUnit::BuildLandUnits(nation, LandUnitType::I, 6));
    war->AddLandUnits(LandUnit::BuildLandUnits(nation, LandUnitType::C, 3));
    war->AddLandUnits(LandUnit::BuildLandUnits(nation, LandUnitType::CX, 1));
    scenario->foreignWars.push_back(war);
  }
  return scenario;
}

void BM_GrandCampaignScenarioWrittenAndRead(benchmark::State& state) {
  auto scenario = PlayedGrandCampaign();
  std::size_t length = 0;
  for (auto _ : state) {
    std::string text = scenario->ToXML();
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    ScenarioXMLParser parser;
    parser.Parse(document.document_element());
    length = text.size();
    benchmark::DoNotOptimize(parser.scenario);
  }
  state.counters["bytes"] = double(length);
  state.SetLabel("100 event flags, options, four wars holding 40 units");
}
BENCHMARK(BM_GrandCampaignScenarioWrittenAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace
