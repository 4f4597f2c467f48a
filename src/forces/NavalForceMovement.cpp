// Fleet movement: whether a fleet may move, where it can reach by sea and by which sea areas, blockades, interception
// and pursuit.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "map/HexCell.h"
#include "map/HexConnection.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "state/ForceDisplayManager.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/Admiral.h"

using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;

namespace {

// The entry cost of a sea area of the map; null for a name the map does not list, which no
// search enters.
std::shared_ptr<SeaArea> MapSea(SeaAreaName name) {
  return name == SeaAreaName::None ? nullptr : SeaArea::GetSeaArea(name);
}

bool IsPortHex(int hex) {
  auto grid = GD::map();
  return grid && grid->HexHasTerrain(hex, TerrainType::Port);
}

bool EnemyFleetOn(SideType side, int hex) {
  return NavalForce::NavalForcesInHex(Side::Opposite(side), hex, false).Count() > 0;
}

// Squadron steps of the side's fleets on the hex; the fleet counts even when it is not in play.
int OwnSquadronsThere(const NavalForce& fleet) {
  auto own = NavalForce::NavalForcesInHex(fleet.side(), fleet.hexNumber(), false);
  int steps = own.SquadronSteps();
  // Adding the fleet only when the hex list lacks it avoids counting it twice. With 3 steps
  // listed, of which the fleet holds 2, the answer is 3; if the fleet is not listed, its 2 are
  // added and the answer is 5.
  if (!own.Contains(&fleet)) steps += fleet.SquadronSteps();
  return steps;
}

int EnemySquadronsThere(const NavalForce& fleet) {
  return NavalForce::NavalForcesInHex(Side::Opposite(fleet.side()), fleet.hexNumber(), false).SquadronSteps();
}

bool IsNeutralNation(const NavalForce& fleet) {
  auto nation = fleet.nation();
  return nation && nation->IsNeutral();
}

}  // namespace

// Moving.

void NavalForce::SetLastMoving() {
  // The mark is cleared on the other fleets first, so that one fleet at a time carries it.
  // MoveStepOver relies on this to end the move of a fleet once another has taken over.
  ResetLastMoving();
  lastMoving = true;
}

void NavalForce::ResetLastMoving() {
  for (const auto& fleet : GD::GetNavalForces(true))
    if (fleet) fleet->lastMoving = false;
}

bool NavalForce::Move(int destinationHex) {
  // MayMove judges the fleet, not the destination, so the caller must pick a hex the fleet can
  // reach. Position and hasMoved are set before the display and the scenario hook run, so both see
  // the finished move.
  if (!MayMove()) return false;
  SetHexNumber(destinationHex);
  hasMoved = true;
  NavalForceDisplayManager::Synchronize(weak_from_this().lock(), true);
  if (auto scenario = GD::scenario()) hooks::Movement(scenario)->OnNavalForceDidMove(*this);
  return true;
}

bool NavalForce::CanMove() const {
  if (GD::ReadOnlyMode()) return false;
  if (!CurrentSegmentIs<NavalMovementSegment, SetUpSegment>()) return false;
  if (Count() == 0) return false;
  // A blockaded fleet stays in port unless it has run the blockade without failing. The blockade
  // is judged by strength here, so a fleet with more squadron steps on its hex than the enemy
  // leaves without a run.
  return !IsBlockadedAtPort(true) || (hasRunTheBlockade && !hasFailedToRunTheBlockade);
}

bool NavalForce::MoveStepOver() const {
  if (hasFailedToRunTheBlockade) return false;
  // A fleet that has moved may go on only while it still holds the lastMoving mark. With 2 points
  // left it is finished as soon as another fleet takes the mark; a fleet that has not moved yet is
  // bound by its allowance alone.
  return MovementAllowanceRemaining() < 1 || (hasMoved && !lastMoving);
}

bool NavalForce::MayMove(bool) const {
  auto segment = CurrentSegment();
  // During its own side's set-up a fleet is placed freely, so this answer comes before the
  // blockade, unit and allowance tests.
  if (segment && std::dynamic_pointer_cast<SetUpSegment>(segment) && segment->side == side()) return true;
  if (!CanMove()) return false;
  auto units = GetNavalUnits();
  if (std::none_of(units.begin(), units.end(), [](const NavalUnitPtr& unit) { return unit->MayMoveByItself(); }))
    return false;
  return !MoveStepOver();
}

bool NavalForce::MayMoveIntoHex(int hex) const { return MayMoveIntoHex(hexNumber(), hex); }

bool NavalForce::MayMoveIntoHex(int fromHex, int hex) const {
  auto grid = GD::map();
  if (!grid) return false;
  auto owner = grid->OwningNation(hex);
  if (!owner || owner->IsNotInPlay()) return false;
  auto scenario = GD::scenario();
  // A neutral nation's coast is closed to other nations' fleets unless the scenario hook opens it.
  // Without a scenario there is no hook to ask, and the coast stays closed.
  if (owner->nationType() != nationType() && owner->IsNeutral() &&
      !(scenario && hooks::Movement(scenario)->NavalForceMayEnterNeutralNation(*this, owner->nationType())))
    return false;
  if (grid->HexHasTerrain(hex, TerrainType::Hidden)) return false;
  if (!grid->HasCoastalHex(hex)) return false;
  if (grid->IsHexConnection(fromHex, hex, HexSideType::LandOnly) ||
      grid->IsHexConnection(fromHex, hex, HexSideType::River))
    return false;
  if (scenario && !hooks::Movement(scenario)->NavalForceMayMoveIntoHex(*this, hex)) return false;
  // Unescorted transports caught by enemy squadrons where they stand (their sea area and the hex
  // moved from) may always try to slip away.
  if (TransportSteps() > 0 && SquadronSteps() == 0) {
    for (const auto& fleet : GD::GetNavalForces(false))
      if (fleet && fleet->side() == Side::Opposite(side()) && fleet->SquadronSteps() > 0 &&
          fleet->seaAreaName == seaAreaName && fleet->hexNumber() == fromHex)
        return true;
  }
  // Only a loaded fleet is kept out by land forces of another side; an empty one may enter their
  // hex.
  if (!HasCargo()) return true;
  for (const auto& force : LandForce::ForcesInHex(hex))
    if (force && force->Count() > 0 && force->side() != side()) return false;
  return true;
}

std::vector<int> NavalForce::AdjacentCoastalHexes(int hexNumber) const {
  std::vector<int> hexes;
  if (AtSea()) return hexes;
  HexCellGroup cells = AdjacentLandHexes(hexNumber);
  for (int i = 0; i < cells.Count(); ++i)
    if (auto cell = cells[i]) hexes.push_back(cell->hexNumber);
  return hexes;
}

HexCellGroup NavalForce::AdjacentLandHexes(int hexNumber) const {
  std::vector<std::shared_ptr<HexCell>> kept;
  auto grid = GD::map();
  auto cell = grid ? grid->HexWithNumber(hexNumber) : nullptr;
  if (!cell) return HexCellGroup(kept);
  auto neighbors = cell->GetNeighbors();
  // Each neighbour is tested from the given hex, not from where the fleet stands, so a search can
  // ask about hexes further along its route.
  for (const auto& neighbor : neighbors)
    if (neighbor && MayMoveIntoHex(hexNumber, neighbor->hexNumber)) kept.push_back(neighbor);
  return HexCellGroup(kept);
}

std::vector<SeaAreaName> NavalForce::AdjacentSeaAreaNames() const {
  if (AtSea()) {
    auto sea = MapSea(seaAreaName);
    return sea ? sea->neighbors : std::vector<SeaAreaName>{};
  }
  // From a coastal hex the first sea areas open to the fleet are those touching the hex; at sea
  // they are the neighbours of its present area.
  return SeaArea::SeaNamesContainingHex(hexNumber());
}

tsl::ordered_map<SeaAreaName, int> NavalForce::ReachableSeaAreasBySeaMovement() const {
  const int remaining = MovementAllowanceRemaining();
  tsl::ordered_map<SeaAreaName, int> costs;
  std::vector<SeaAreaName> frontier;
  if (AtSea()) {
    costs[seaAreaName] = 0;
    frontier.push_back(seaAreaName);
  }
  for (SeaAreaName name : AdjacentSeaAreaNames()) {
    auto sea = MapSea(name);
    if (!sea) continue;
    auto found = costs.find(name);
    if (found == costs.end() || sea->mouvementPoints < found->second) costs[name] = sea->mouvementPoints;
    if (std::find(frontier.begin(), frontier.end(), name) == frontier.end()) frontier.push_back(name);
  }
  // A sea area joins a wave only when its cost fell, so the waves end.
  while (!frontier.empty()) {
    std::vector<SeaAreaName> next;
    for (SeaAreaName name : frontier) {
      auto sea = MapSea(name);
      if (!sea) continue;
      for (SeaAreaName neighborName : sea->neighbors) {
        auto neighbor = MapSea(neighborName);
        if (!neighbor) continue;
        int cost = costs[name] + neighbor->mouvementPoints;
        // The cost is the sum of the entry costs along the route. With 4 points left, an area of
        // cost 1 followed by one of cost 2 comes to 3 and is kept; a further area of cost 2 would
        // make 5 and is skipped.
        if (cost > remaining) continue;
        auto found = costs.find(neighborName);
        if (found == costs.end() || cost < found->second) {
          costs[neighborName] = cost;
          if (std::find(next.begin(), next.end(), neighborName) == next.end()) next.push_back(neighborName);
        }
        next.erase(std::remove(next.begin(), next.end(), name), next.end());
      }
    }
    frontier = std::move(next);
  }
  // A fleet that carries something is offered only sea areas from which it can still land: 1 point
  // for a port, 2 for another coastal hex. With an allowance of 5, an area costing 3 allows
  // either, one costing 4 needs an open port hex, and one costing 5 is dropped.
  if (CargoLeaderValue() + CargoValue() <= 0) return costs;
  tsl::ordered_map<SeaAreaName, int> landing;
  for (const auto& [name, cost] : costs) {
    auto sea = MapSea(name);
    if (!sea) continue;
    // A copy, because clang before 16 refuses a structured binding inside a lambda.
    int spent = cost;
    bool mayLand = std::any_of(sea->coastalHexes.begin(), sea->coastalHexes.end(), [&](int hex) {
      return MayMoveIntoHex(hex) && ((remaining >= spent + 1 && IsPortHex(hex)) || remaining >= spent + 2);
    });
    if (mayLand) landing[name] = cost;
  }
  return landing;
}

std::vector<SeaAreaName> NavalForce::SeaAreaPath(SeaAreaName destination) const {
  struct Path {
    std::vector<SeaAreaName> seas;
    int cost = 0;
  };
  const int remaining = MovementAllowanceRemaining();
  tsl::ordered_map<SeaAreaName, Path> best;
  std::vector<Path> wave;
  auto record = [&best](const Path& path) {
    auto found = best.find(path.seas.back());
    if (found != best.end() && found->second.cost <= path.cost) return false;
    best[path.seas.back()] = path;
    return true;
  };
  // At sea the path begins with the fleet's present area at no cost, so asking for that area
  // returns its name alone. From a coastal hex the path begins with the first area entered.
  if (AtSea()) {
    Path own{{seaAreaName}, 0};
    record(own);
    wave.push_back(own);
  }
  for (SeaAreaName name : AdjacentSeaAreaNames()) {
    auto sea = MapSea(name);
    if (!sea) continue;
    Path start{{name}, sea->mouvementPoints};
    if (record(start)) wave.push_back(start);
  }
  // Only a path that became the best one to its sea area is carried on, so the waves end; a
  // path that merely equals the best one never replaces it, so the first found wins.
  while (!wave.empty()) {
    std::vector<Path> next;
    for (const auto& path : wave) {
      if (path.seas.back() == destination && path.seas.size() > 1) continue;
      auto last = MapSea(path.seas.back());
      if (!last) continue;
      for (SeaAreaName neighborName : last->neighbors) {
        auto neighbor = MapSea(neighborName);
        if (!neighbor || path.cost + neighbor->mouvementPoints > remaining) continue;
        Path extended = path;
        extended.seas.push_back(neighborName);
        extended.cost += neighbor->mouvementPoints;
        // A path that reaches the destination is recorded but not extended, while the others run
        // on, because a route through more areas can be cheaper. For a destination of cost 1,
        // going through one area of cost 3 totals 4, but through two areas of cost 1 totals 3.
        if (record(extended) && neighborName != destination) next.push_back(extended);
      }
    }
    wave = std::move(next);
  }
  auto found = best.find(destination);
  return found == best.end() ? std::vector<SeaAreaName>{} : found->second.seas;
}

tsl::ordered_map<int, std::shared_ptr<MoveOption>> NavalForce::ReachableCoastalHexesBySeaMovement() const {
  const int remaining = MovementAllowanceRemaining();
  tsl::ordered_map<int, std::shared_ptr<MoveOption>> options;
  auto statusOn = [this](int hex) {
    return EnemyFleetOn(side(), hex) ? CellMoveStatusType::Battle : CellMoveStatusType::MoveOK;
  };
  if (AtSea()) {
    auto sea = MapSea(seaAreaName);
    if (!sea) return options;
    for (int hex : sea->coastalHexes) {
      if (options.count(hex) > 0 || !MayMoveIntoHex(hex)) continue;
      int distance = 0;
      // Landing from the sea is a single step: a port takes 1 point, another coastal hex 2. With 1
      // point left only ports are offered, and with none left nothing is.
      if (remaining > 0 && IsPortHex(hex))
        distance = 1;
      else if (remaining >= 2)
        distance = 2;
      else
        continue;
      options[hex] = std::make_shared<MoveOption>(hex, distance, statusOn(hex));
    }
    return options;
  }
  // The origin enters at distance 0, so no route back to it can be shorter and it keeps its own
  // status.
  options[hexNumber()] = std::make_shared<MoveOption>(hexNumber(), 0, CellMoveStatusType::MoveOrigin);
  std::vector<int> wave{hexNumber()};
  while (!wave.empty()) {
    std::vector<int> next;
    for (int hex : wave) {
      if (!MayMoveIntoHex(hex)) continue;
      for (int neighbor : AdjacentCoastalHexes(hex)) {
        int distance = options[hex]->distance + 1;
        if (distance > remaining) continue;
        auto found = options.find(neighbor);
        if (found == options.end() || distance < found.value()->distance) {
          CellMoveStatusType status = statusOn(neighbor);
          options[neighbor] = std::make_shared<MoveOption>(neighbor, distance, status);
          // A hex with an enemy fleet is offered as a battle but not searched beyond, so the fleet
          // cannot pass through it. Hexes behind it appear only if another route reaches them
          // within the allowance, at 1 point per hex.
          if (status != CellMoveStatusType::Battle && std::find(next.begin(), next.end(), neighbor) == next.end())
            next.push_back(neighbor);
        }
        next.erase(std::remove(next.begin(), next.end(), hex), next.end());
      }
    }
    wave = std::move(next);
  }
  return options;
}

// Blockade.

bool NavalForce::IsBlockadedAtPort(bool countShips) const {
  if (!AtPort()) return false;
  int enemy = EnemySquadronsThere(*this);
  if (!countShips) return enemy >= 1;
  // Equal strength still blockades: 3 enemy steps hold 3 own steps in port, but not 4. The test
  // for at least one enemy step keeps an empty sea from blockading a fleet without squadrons,
  // where 0 against 0 would otherwise pass.
  return enemy >= 1 && enemy >= OwnSquadronsThere(*this);
}

bool NavalForce::IsBlockadingAPort(bool countShips) const {
  if (AtSea() || !Port::GetPortAtHex(hexNumber())) return false;
  auto grid = GD::map();
  // A port controlled by the fleet's own side is home, not a target, so lying there is no
  // blockade.
  if (grid && grid->ControllingSide(hexNumber()) == side()) return false;
  int own = OwnSquadronsThere(*this);
  return countShips ? own >= EnemySquadronsThere(*this) : own >= 1;
}

bool NavalForce::MayRunTheBlockade() const {
  // Either flag closes the matter, so a fleet gets one attempt, made before it moves. CanMove
  // reads the same flags to decide whether the fleet may then leave.
  return !hasMoved && !hasRunTheBlockade && !hasFailedToRunTheBlockade && IsBlockadedAtPort(true) &&
         CurrentSegmentIs<NavalMovementSegment>();
}

// Interception and pursuit.

bool NavalForce::MayIntercept(bool stationary) const {
  if (IsNeutralNation(*this) || hasIntercepted) return false;
  bool inSegment =
      stationary ? CurrentSegmentIs<StationaryInterceptionSegment>() : CurrentSegmentIs<NavalMovementSegment>();
  if (!inSegment) return false;
  if (!HasCombatShips() || IsBlockadedAtPort(true) || IsBlockadingAPort(true)) return false;
  // During naval movement only the mode Never rules a fleet out at this point;
  // MayInterceptDuringNavalMove weighs the other modes against the actual target. Stationary
  // interception ignores the mode and instead needs a fleet of the opposing side in the same sea
  // area.
  if (!stationary) return navalInterceptionMode != NavalInterceptionMode::Never;
  if (!AtSea()) return false;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->side() != side() && fleet->side() != SideType::Neutral && fleet->AtSea() &&
        fleet->seaAreaName == seaAreaName)
      return true;
  return false;
}

bool NavalForce::MayInterceptDuringNavalMove(const NavalForce& movingForce) const {
  if (!MayIntercept(false)) return false;
  if (side() == movingForce.side() || side() == SideType::Neutral || movingForce.side() == SideType::Neutral)
    return false;
  if (IsNeutralNation(*this) || IsNeutralNation(movingForce)) return false;
  if (!movingForce.AtSea() || movingForce.Steps() < 1) return false;
  // A fleet on a coastal hex can intercept in any sea area touching that hex, a fleet at sea only
  // in its own.
  auto seas = AtSea() ? std::vector<SeaAreaName>{seaAreaName} : SeaArea::SeaNamesContainingHex(hexNumber());
  if (std::find(seas.begin(), seas.end(), movingForce.seaAreaName) == seas.end()) return false;
  if (navalInterceptionMode == NavalInterceptionMode::Always) return true;
  if (navalInterceptionMode != NavalInterceptionMode::Conditional) return false;
  // The earlier check for at least one step keeps this divisor above zero: a target without
  // squadrons must then have transports.
  int targetSteps = movingForce.SquadronSteps() > 0 ? movingForce.SquadronSteps() : movingForce.TransportSteps();
  int odds = SquadronSteps() / targetSteps;
  if (odds > RatioValue(navalInterceptionMaxRatio)) return false;
  // Against transports alone only the maximum ratio applies. Against squadrons the odds, rounded
  // down, must reach the minimum as well: 7 steps against 2 count as 3, and 1 against 2 counts as
  // 0.
  if (movingForce.SquadronSteps() == 0) return true;
  return odds >= RatioValue(navalInterceptionMinRatio);
}

int NavalForce::InterceptionModifier(SeaAreaName sea) const {
  int modifier = 0;
  // The sea area's modifier and the bonus for already being there apply only outside a naval
  // battle; the admiral and winter count in both cases.
  if (!GD::currentNavalBattle()) {
    if (auto area = MapSea(sea)) modifier += area->interceptionModifier;
    if (AtSea() && seaAreaName == sea) modifier += 1;
  }
  std::vector<std::shared_ptr<Admiral>> admirals;
  for (const auto& unit : GetNavalUnits())
    if (auto admiral = std::dynamic_pointer_cast<Admiral>(unit)) admirals.push_back(admiral);
  // The admiral is drawn at random, so a fleet with several of differing leadership can get a
  // different modifier on each call.
  if (auto best = DiceUtil::RandomItemFromCollection(admirals)) modifier += best->LeaderShip();
  auto sequence = GD::GameSequence();
  if (sequence && sequence->IsWinter()) modifier -= 1;
  return modifier;
}

// A modifier of 2 asks for a 3 or more, and one of 5 gives 0, which is raised to 1. There is no
// upper limit: a modifier of -2 asks for 7, beyond a six-sided die.
int NavalForce::MinimumRollToIntercept(SeaAreaName sea) const { return std::max(1, 5 - InterceptionModifier(sea)); }

bool NavalForce::RollToIntercept(SeaAreaName sea) const {
  // The minimum is worked out once, before the die is thrown, so one draw of the admiral settles
  // the whole attempt.
  int minimum = MinimumRollToIntercept(sea);
  return DiceUtil::D6() >= minimum;
}
