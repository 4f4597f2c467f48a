// The fixture of the force tests: a small clear grid laid out like the map of Europe, France and
// Austria in play on its western and eastern halves, a scenario whose movement hooks the tests set,
// a movement segment, and helpers that put forces in play.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "game/GameData.h"
#include "map/MapTestSupport.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace forces_test {

// Every movement hook of the base scenario, each one settable.
class MovementScenario : public map_test::TerrainScenario {
 public:
  bool ForceMayMove(const LandForce&) const override { return mayMove; }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override {
    ++entryQuestions;
    return !blockedHexes.contains(hex) && ForceMayMove(force);
  }
  std::vector<int> ForceMayMoveIntoHexes_LateCheck(const LandForce&, const std::vector<int>& hexes) const override {
    if (!lateAllowed) return hexes;
    std::vector<int> kept;
    for (int hex : hexes)
      if (lateAllowed->contains(hex)) kept.push_back(hex);
    return kept;
  }
  bool ForceMayForcedMarch(const LandForce&) const override { return mayForcedMarch; }
  bool ForceMustForcedMarch(const LandForce&) const override { return mustForcedMarch; }
  int ForcedMarchDRM(const LandForce&) const override { return forcedMarchDRM; }
  bool ForceMayEnterNeutralNation(const LandForce&, NationType) const override { return mayEnterNeutral; }
  bool MayForceLandMoveAfterNavalMove(const LandForce&) const override { return landMoveAfterNaval; }
  std::vector<int> ForceReachHexesByNavalMove(const LandForce&) const override { return bySea; }
  std::vector<int> ForceSetUpHexes(const LandForce&) const override { return setUpHexes; }
  bool MayOverrun() const override { return mayOverrun; }
  bool MayOccupyCity(SideType, int hex) const override { return occupiableCities.contains(hex); }
  SideType SideHandlingNeutralSetUp(NationType) const override { return neutralSetUpSide; }
  bool MayForceEntrench(const LandForce&) const override { return mayEntrench; }
  LeaderName PrevailingLeaderInBattle(const LandBattle&) const override { return prevailing; }
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override {
    auto found = morales.find(unit.type());
    return found == morales.end() ? Scenario::CombatLandUnitDefaultMorale(unit) : found->second;
  }

  bool mayMove = true;
  std::set<int> blockedHexes;
  std::optional<std::set<int>> lateAllowed;
  bool mayForcedMarch = true;
  bool mustForcedMarch = false;
  int forcedMarchDRM = 0;
  bool mayEnterNeutral = false;
  bool landMoveAfterNaval = false;
  std::vector<int> bySea;
  std::vector<int> setUpHexes;
  bool mayOverrun = true;
  std::set<int> occupiableCities;
  SideType neutralSetUpSide = SideType::None;
  bool mayEntrench = true;
  LeaderName prevailing = LeaderName::None;
  mutable int entryQuestions = 0;
  // Morale by unit kind, in place of the units' own.
  std::map<LandUnitType, int> morales;
};

// Rows 1 to 11 and columns 1 to 12 from hex 101; an odd number of rows gives the rows the
// neighbours of the map of Europe: an even row's north-east neighbour is one column east.
class ForcesTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = std::make_shared<map_test::TestGrid>(12, 11, 101);
    Install(grid);
    // An empty game on the grid: registries, pools and nations; the calendar is given back to it.
    GD::Clear();
    GameData::Instance()->gameSequence = sequence;
    UseScenario<MovementScenario>();
    france = Major(NationType::FR, SideType::ProFrench, {0, 0, 1, 1}, 1, 1, 6);
    austria = Major(NationType::AU, SideType::AntiFrench, {1, 1, 0, 1}, 2, 7, 12);
    SetSegment<MovementSegment>(1570, SideType::ProFrench);
  }

  // Makes a new scenario of that kind the game's: its hooks answer the rules from now on.
  template <class S>
  std::shared_ptr<S> UseScenario() {
    auto made = std::make_shared<S>();
    movement = made;
    scenario = made;
    GameData::Instance()->scenario = made;
    return made;
  }

  // A major nation in play owning the columns from firstColumn to lastColumn of every row.
  std::shared_ptr<Nation> Major(NationType type, SideType side, ::Color color, int order, int firstColumn,
                                int lastColumn) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    nation->displayOrder = order;
    for (int row = 1; row <= 11; ++row)
      for (int column = firstColumn; column <= lastColumn; ++column) nation->AddTerritory(row * 100 + column);
    return nation;
  }

  static std::vector<LandUnitPtr> Units(LandUnitType type, int quantity, NationType nation = NationType::FR) {
    std::vector<LandUnitPtr> units;
    for (int i = 0; i < quantity; ++i) units.push_back(LandUnit::BuildLandUnit(nation, type));
    return units;
  }

  static std::vector<LandUnitPtr> Join(std::vector<LandUnitPtr> a, const std::vector<LandUnitPtr>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  // A force put in play on the hex with the units.
  template <class F = LandForce>
  std::shared_ptr<F> Place(int hex, const std::vector<LandUnitPtr>& units) {
    auto force = std::make_shared<F>();
    for (const auto& unit : units) force->AddLandUnit(unit);
    GD::SetNewForceInPlayInHex(force, hex);
    return force;
  }

  // "hex distance status path", the form the option tables are written in.
  static std::string Row(const MoveOption& option) {
    std::string text =
        std::to_string(option.hex) + " " + std::to_string(option.distance) + " " + EnumName(option.status);
    for (int hex : option.HexPath()) text += " " + std::to_string(hex);
    return text;
  }

  // The map of Europe as the game's map, with France and Austria emptied of their hexes; with
  // split, France holds the columns west of 29 and Austria the rest.
  std::shared_ptr<HexGrid> InstallEurope(bool split) {
    auto europe = HexGrid::BuildMap(MapType::MapEurope);
    Install(europe);
    france->hexes.clear();
    austria->hexes.clear();
    if (split) SplitEurope(*europe);
    return europe;
  }

  // A new game under the scenario on the installed map of Europe, France holding the columns west
  // of the 29th and Austria the rest.
  void NewGameOfTwoNations(HexGrid& europe, std::shared_ptr<Scenario> played) {
    GD::Clear();
    GameData::Instance()->gameSequence = sequence;
    GameData::Instance()->scenario = std::move(played);
    france = Major(NationType::FR, SideType::ProFrench, {0, 0, 1, 1}, 1, 1, 6);
    austria = Major(NationType::AU, SideType::AntiFrench, {1, 1, 0, 1}, 2, 7, 12);
    france->hexes.clear();
    austria->hexes.clear();
    SplitEurope(europe);
  }

  void SplitEurope(HexGrid& europe) {
    for (int hex : europe.AllOnMapHexes()) (HexGrid::ColumnFromHex(hex) < 29 ? france : austria)->AddTerritory(hex);
  }

  static std::vector<std::string> Rows(const std::vector<std::shared_ptr<MoveOption>>& options) {
    std::vector<std::string> rows;
    for (const auto& option : options) rows.push_back(Row(*option));
    return rows;
  }

  std::shared_ptr<MovementScenario> movement;
  std::shared_ptr<map_test::TestGrid> grid;
  std::shared_ptr<Nation> france;
  std::shared_ptr<Nation> austria;
};

}  // namespace forces_test
