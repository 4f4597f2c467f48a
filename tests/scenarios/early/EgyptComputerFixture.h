// The fixture of the Egypt computer opponent's tests: an empty board of the land scenario, the
// computer on the side the test names, the cities held as the test sets them, and the computer's
// tables of the last phase forgotten.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "scenario/AIStrategy.h"
#include "scenarios/early/EgyptFixture.h"
#include "scenarios/early/EgyptScenario.h"

namespace egypt_test {

class EgyptComputerTest : public EgyptTest {
 protected:
  static constexpr SideType PFR = SideType::ProFrench;
  static constexpr SideType AFR = SideType::AntiFrench;
  static constexpr NationType FR = NationType::FR;
  static constexpr NationType Mn = NationType::Mn;
  static constexpr NationType TU = NationType::TU;
  static constexpr LandUnitType C = LandUnitType::C;

  void SetUp() override {
    EgyptTest::SetUp();
    scenario = Empty<EgyptScenario>();
    AIMoveManager::SetGarrisonNeeds({});
    AIMoveManager::LandAttacks().clear();
  }
  void TearDown() override {
    AIBattleManagerSingleton::Instance().Reset();
    AIMoveManager::SetGarrisonNeeds({});
    AIMoveManager::LandAttacks().clear();
    EgyptTest::TearDown();
  }

  // The computer plays the side with exactly these strategies.
  void Computer(SideType side, std::initializer_list<AIStrategy> strategies = {}) {
    scenario->AssignAISide(side);
    scenario->AIStrategies().assign(strategies.begin(), strategies.end());
  }
  bool Has(AIStrategy strategy) const { return scenario->AIHasStrategy(strategy); }

  static void Hold(SideType side, std::initializer_list<std::string_view> places) {
    for (std::string_view place : places) Control(place, side);
  }
  // Every city the Egypt hooks name, French.
  static void AllFrench() {
    Hold(PFR, {"Cairo", "Alexandria", "Damietta", "El Arish", "Aswan", "Kosseir", "Asyut", "Beni Suef", "Girga",
               "Dendara", "Gaza", "Jaffa", "Jerusalem", "Acre", "Rosetta"});
  }
  // The computer's garrison table; -1 for a hex without an entry.
  int Need(std::string_view place) const {
    auto needs = scenario->AIGarrisonNeeds();
    auto found = needs.find(Hex(place));
    return found == needs.end() ? -1 : found->second;
  }
  // A human force with a leader next to the place, which the computer sees as a real threat.
  static void Threaten(std::string_view place, SideType human) {
    const int hex = Hex(place);
    Put(hex, human == PFR ? FR : Mn, 1, {human == PFR ? LeaderName::Lannes : LeaderName::Ibrahim},
        human == PFR ? LandUnitType::I : C);
    AIBattleManagerSingleton::Instance().threatScorePerHex[hex] = 1.0;
  }

  std::shared_ptr<EgyptScenario> scenario;
};

}  // namespace egypt_test
