// Tests that the searches (land reachability, forced-march paths, withdrawal options, fleet moves)
// are questions only: on the map of Europe with several forces, each leaves the registries, the
// index of forces by hex and every force exactly as it found them, and asks the scenario about
// each force where it really stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/NavalForce.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "units/NavalUnit.h"

namespace {

// Every hook a search asks about a force notes whether the force stood on its own hex then.
class WatchingScenario : public forces_test::MovementScenario {
 public:
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override {
    Watch(force, "ForceMayMoveIntoHex");
    return MovementScenario::ForceMayMoveIntoHex(force, hex);
  }
  bool ForceMayEnterNeutralNation(const LandForce& force, NationType nation) const override {
    Watch(force, "ForceMayEnterNeutralNation");
    return MovementScenario::ForceMayEnterNeutralNation(force, nation);
  }
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override {
    Watch(force, "ForceReachHexesByNavalMove");
    return MovementScenario::ForceReachHexesByNavalMove(force);
  }
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override {
    Watch(force, "IsCitySupplySource");
    return MovementScenario::IsCitySupplySource(hex, force, color, forceHex);
  }
  bool MayforceRetreatInSameHex(const LandForce& force) const override {
    Watch(force, "MayforceRetreatInSameHex");
    return MovementScenario::MayforceRetreatInSameHex(force);
  }
  bool NavalForceMayMoveIntoHex(const NavalForce& fleet, int hex) const override {
    Watch(fleet, "NavalForceMayMoveIntoHex");
    return MovementScenario::NavalForceMayMoveIntoHex(fleet, hex);
  }

  // The hex of each force as the search began, and the questions asked while it stood elsewhere.
  std::map<const GameEntity*, int> standing;
  mutable std::set<std::string> misplaced;
  mutable int questions = 0;

 private:
  void Watch(const GameEntity& force, const char* hook) const {
    ++questions;
    auto found = standing.find(&force);
    if (found != standing.end() && force.hexNumber() != found->second)
      misplaced.insert(std::string(hook) + " asked with the force on " + std::to_string(force.hexNumber()) +
                       " instead of " + std::to_string(found->second));
  }
};

class ReachabilityLeavesTheGameTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    europe = HexGrid::BuildMap(MapType::MapEurope);
    Install(europe);
    france->hexes.clear();
    austria->hexes.clear();
    paris = europe->GetHexFromName("Paris");
    // A neutral nation within a cavalry move of Paris, whose border the entry test asks about.
    auto neutral = GD::GetNation(NationType::Sz);
    neutral->side = SideType::Neutral;
    std::vector<int> neutralHexes{paris + 3, paris + 4, paris + 103};
    for (int hex : neutralHexes) neutral->AddTerritory(hex);
    for (int hex : europe->AllOnMapHexes())
      if (std::find(neutralHexes.begin(), neutralHexes.end(), hex) == neutralHexes.end())
        (HexGrid::ColumnFromHex(hex) < 29 ? france : austria)->AddTerritory(hex);
    watching = UseScenario<WatchingScenario>();
    // The mover stands between two other French stacks of its hex in the registry, so that a
    // search that took it off its hex and put it back at the end of the hex's list shows.
    Place(paris, Units(LandUnitType::I, 2));
    mover = Place(paris, Join(Units(LandUnitType::C, 3), Units(LandUnitType::I, 1)));
    Place(paris, Units(LandUnitType::I, 1));
    Place(paris + 1, Units(LandUnitType::I, 1, NationType::AU));
    Place(paris + 200, Units(LandUnitType::I, 3, NationType::AU));
    Place(paris - 2, Units(LandUnitType::P, 1));
    Place(paris + 102, Units(LandUnitType::I, 2));
    brest = europe->GetHexFromName("Brest");
    fleet = Fleet(brest, 2);
    Fleet(brest, 1);
  }

  static std::shared_ptr<NavalForce> Fleet(int hex, int squadrons) {
    auto made = std::make_shared<NavalForce>();
    made->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, squadrons));
    return GD::SetNewNavalForceInPlayInHex(made, hex);
  }

  // The registries in order, the index of land forces on every hex where it lists one, and each
  // force's hex, units and flags; objects are told apart by address, so a copy put in place of
  // the original shows.
  static std::vector<std::string> Snapshot() {
    std::vector<std::string> lines;
    auto line = [&lines](auto&&... parts) {
      std::ostringstream text;
      ((text << parts << ' '), ...);
      lines.push_back(text.str());
    };
    // Every hex of the map, so that an entry left behind on a hex no force stands on shows too.
    const std::vector<int>& onMap = GD::map()->AllOnMapHexes();
    std::set<int> hexes(onMap.begin(), onMap.end());
    for (int number : GD::GetForceNumbers()) {
      auto force = GD::GetForce(number);
      line("land", number, force.get());
      if (!force) continue;
      hexes.insert(force->hexNumber());
      line(" at", force->hexNumber(), "previous", force->previousHexNumber, force->hexBeforePlayerMove,
           force->lastKnownHex, "moved", force->hasMoved, force->hasForcedMarch, force->hasMovedBySea,
           force->mayUndoMove, "battle", force->battleNumber, force->hasWithdrawn, "city", force->inCity,
           force->siegeValue, "entrenched", force->entrenchmentHex, "morale", force->demoralizedLevel, "dummy",
           force->isDummy, "retreat", force->preferredRetreatHex, "objective", force->objectiveHex);
      for (const auto& [nation, path] : force->supplyPath) {
        std::ostringstream hexesOnPath;
        for (int hex : path) hexesOnPath << hex << ',';
        line(" supply", EnumName(nation), hexesOnPath.str());
      }
      for (const auto& unit : force->GetLandUnits())
        line(" unit", unit.get(), "used", unit->movementAllowanceUsed, "destroyed", unit->isDestroyed());
    }
    auto game = GameData::Instance();
    for (int hex : hexes) {
      const auto& held = game->RegisteredForcesAtHex(hex);
      if (held.empty()) continue;
      std::ostringstream list;
      for (const auto& force : held) list << force->number << '@' << force.get() << ',';
      line("hex", hex, list.str());
    }
    for (int number : GD::GetNavalForceNumbers()) {
      auto naval = GD::GetNavalForce(number);
      line("naval", number, naval.get());
      if (!naval) continue;
      line(" at", naval->hexNumber(), EnumName(naval->seaAreaName), "moved", naval->hasMoved, naval->lastMoving);
      for (const auto& unit : naval->GetNavalUnits()) line(" ship", unit.get());
    }
    return lines;
  }

  // Runs the search between two snapshots, with every force's hex noted for the scenario.
  template <class Search>
  void ExpectUntouched(const std::string& name, Search search) {
    SCOPED_TRACE(name);
    watching->standing.clear();
    watching->misplaced.clear();
    watching->questions = 0;
    for (const auto& force : GD::GetForces(true)) watching->standing[force.get()] = force->hexNumber();
    for (const auto& naval : GD::GetNavalForces(true)) watching->standing[naval.get()] = naval->hexNumber();
    std::vector<std::string> before = Snapshot();
    search();
    std::vector<std::string> after = Snapshot();
    EXPECT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < std::min(after.size(), before.size()); ++i)
      EXPECT_EQ(after[i], before[i]) << "snapshot line " << i;
    EXPECT_GT(watching->questions, 0) << "the search asked the scenario nothing";
    EXPECT_EQ(watching->misplaced, std::set<std::string>{});
  }

  std::shared_ptr<HexGrid> europe;
  std::shared_ptr<WatchingScenario> watching;
  std::shared_ptr<LandForce> mover;
  std::shared_ptr<NavalForce> fleet;
  int paris = -1;
  int brest = -1;
};

TEST_F(ReachabilityLeavesTheGameTest, LandReachabilityAtEveryAllowanceChangesNothing) {
  // Cavalry moves 4: 2 spent leaves 2, and a forced march adds 3 to the full 4.
  struct Case {
    int spent;
    bool forcedMarch;
    bool onlyOneHex;
  };
  for (const Case& c : std::vector<Case>{{2, false, false}, {0, false, false}, {0, true, false}, {0, false, true}}) {
    mover->ResetMovementAllowance();
    mover->ExpandMovementAllowance(c.spent, false);
    std::size_t found = 0;
    ExpectUntouched(
        "spent " + std::to_string(c.spent) + (c.forcedMarch ? " forced" : "") + (c.onlyOneHex ? " one hex" : ""),
        [&] { found = mover->ReachableHexesByLandMovement(c.forcedMarch, c.onlyOneHex).size(); });
    EXPECT_GT(found, 0u);
  }
}

TEST_F(ReachabilityLeavesTheGameTest, ForcedMarchPathsChangeNothing) {
  mover->ExpandMovementAllowance(1, false);
  int destination = -1;
  for (const auto& option : mover->ReachableHexesByLandMovement(true, false))
    if (option->HasMoveStatus(CellMoveStatusType::ForcedMarch2)) destination = option->hex;
  ASSERT_GT(destination, 0);
  std::size_t paths = 0;
  ExpectUntouched("to a hex beyond the allowance",
                  [&] { paths = europe->ForcedMarchingPaths(*mover, destination, false).size(); });
  EXPECT_GT(paths, 0u);
  ExpectUntouched("from the origin", [&] { europe->ForcedMarchingPaths(*mover, destination, true); });
}

TEST_F(ReachabilityLeavesTheGameTest, WithdrawalOptionsChangeNothingButTheForcesOwnCaches) {
  ExpectUntouched("first ring", [&] { mover->WithdrawalOptions(); });
  // With the first ring vacated in a battle the second ring is measured hex by hex for supply.
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  GD::AddLandBattle(battle);
  for (int hex : europe->LandHexesWithinRange(1, 1, paris)) battle->AddVacatedHex(hex, SideType::ProFrench);
  mover->ClearCache();
  std::size_t options = 0;
  ExpectUntouched("second ring", [&] { options = mover->WithdrawalOptions().size(); });
  EXPECT_GT(options, 0u);
}

TEST_F(ReachabilityLeavesTheGameTest, FleetSearchesChangeNothing) {
  std::size_t hexes = 0;
  ExpectUntouched("along the coast", [&] { hexes = fleet->ReachableCoastalHexesBySeaMovement().size(); });
  EXPECT_GT(hexes, 1u);
  ExpectUntouched("sea areas and a neighbouring coast", [&] {
    fleet->ReachableSeaAreasBySeaMovement();
    fleet->AdjacentCoastalHexes(brest + 1);
  });
}

}  // namespace
