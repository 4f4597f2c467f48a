// The fixture of the fleet tests: a small grid with a chain of sea areas, French and English ports, a running game and
// helpers that put fleets in play.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "map/HexConnection.h"
#include "map/HexTerrain.h"
#include "map/MapTestSupport.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/GameEntityRulesData.h"
#include "state/Nation.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"

namespace naval_test {

using T = NavalUnitType;
using N = NationType;
using S = SeaAreaName;

// The fleet hooks of the scenario, each one settable.
class NavalScenario : public map_test::TerrainScenario {
 public:
  bool NavalForceMayEnterNeutralNation(const NavalForce&, NationType) const override { return mayEnterNeutral; }
  bool NavalForceMayMoveIntoHex(const NavalForce&, int hex) const override { return !blockedHexes.contains(hex); }
  void OnForceDidDetach(NavalForce& fleet) override { detached.push_back(fleet.number); }
  bool MayNationLendProductionBySea(NationType nation) const override { return lendingNations.contains(nation); }
  int NbProductionPointsNationMayLendBySea(NationType) const override { return pointsToLend; }

  bool mayEnterNeutral = false;
  std::set<int> blockedHexes;
  std::vector<int> detached;
  std::set<NationType> lendingNations;
  int pointsToLend = 0;
};

// A 12 x 11 grid from hex 101. France owns columns 1 to 6, England 7 to 12; Denmark (neutral)
// owns hex 1101. Row 5 is a coast: Brest (505, French port) and Plymouth (508, English port)
// lie on it. The sea areas form a chain North Sea - Baltic - Atlantic - Western Med - Eastern
// Med, each costing 1; the North Sea's coast is 503 to 509, the Atlantic's Brest alone.
class NavalTest : public map_test::MapTest {
 protected:
  static constexpr int kBrest = 505;
  static constexpr int kPlymouth = 508;

  void SetUp() override {
    MapTest::SetUp();
    grid = std::make_shared<map_test::TestGrid>(12, 11, 101);
    for (int hex : {kBrest, kPlymouth}) grid->AddTerrain({TerrainType::City, TerrainType::Port}, hex);
    grid->AddNameOnMap(kBrest, "Brest");
    grid->AddNameOnMap(kPlymouth, "Plymouth");
    grid->ports = {std::make_shared<Port>("Brest", 1, 1), std::make_shared<Port>("Plymouth", 2, 2)};
    const std::vector<S> chain{S::NorthSea, S::BalticSea, S::AtlanticOcean, S::WesternMed, S::EasternMed};
    for (S name : chain) grid->seaAreas.push_back(std::make_shared<SeaArea>(name, 0, 0));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      grid->seaAreas[i]->AddNeighbor(chain[i + 1]);
      grid->seaAreas[i + 1]->AddNeighbor(chain[i]);
    }
    grid->seaAreas[0]->AddCoastalRow(503, 7);
    grid->seaAreas[2]->AddCoastalHex(kBrest);
    Install(grid);
    naval = std::make_shared<NavalScenario>();
    scenario = naval;
    GameData::Instance()->scenario = naval;
    france = Major(N::FR, SideType::ProFrench, {0, 0, 1, 1}, 1, 6);
    england = Major(N::EN, SideType::AntiFrench, {1, 0, 0, 1}, 7, 12);
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    SetSegment<NavalMovementSegment>(1350, SideType::ProFrench);
  }

  std::shared_ptr<Nation> Major(N type, SideType side, ::Color color, int firstColumn, int lastColumn) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    for (int row = 1; row <= 11; ++row)
      for (int column = firstColumn; column <= lastColumn; ++column) nation->AddTerritory(row * 100 + column);
    return nation;
  }

  static std::shared_ptr<SeaArea> Sea(S name) { return SeaArea::GetSeaArea(name); }

  // A fleet in play on the hex with squadrons and transports of the nation.
  static std::shared_ptr<NavalForce> Fleet(N nation, int hex, int squadrons, int transports = 0) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, T::S, squadrons));
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, T::T, transports));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }

  static std::shared_ptr<NavalForce> FleetAtSea(N nation, S sea, int squadrons, int transports = 0) {
    auto fleet = Fleet(nation, NavalForce::kAtSeaHex, squadrons, transports);
    fleet->PlaceAtSea(sea);
    return fleet;
  }

  static std::shared_ptr<LandForce> LandForceOn(N nation, int hex, LandUnitType type, int quantity) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < quantity; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  // The rows on the loss channel.
  static std::shared_ptr<LossGameEvent> SetRows(const std::vector<GameEntityRulesData>& rows) {
    auto event = GE::GetOrCreate<LossGameEvent>();
    event->Clear();
    auto list = std::make_shared<GameEntityRulesList>();
    for (const auto& row : rows) list->push_back(std::make_shared<GameEntityRulesData>(row));
    event->SetRules(list);
    return event;
  }

  static GameEntityRulesData Row(GameEntityRulesType type, int value) { return {type, EnumName(type), false, value}; }

  static int CountStatus(const NavalForce& fleet, NavalUnitDamageStatus status) {
    int n = 0;
    for (const auto& unit : fleet.GetNavalUnits())
      if (unit->damageStatus == status) ++n;
    return n;
  }

  std::shared_ptr<map_test::TestGrid> grid;
  std::shared_ptr<NavalScenario> naval;
  std::shared_ptr<Nation> france;
  std::shared_ptr<Nation> england;
};

}  // namespace naval_test
