// The scenario base's movement and supply answers that build forces to ask with: the city supply
// sources of a colour or a nation, the main supply sources of a nation, and limited supply sources.
#include <algorithm>
#include <map>
#include <memory>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {
// A force of one infantry unit of the nation, in play nowhere.
std::shared_ptr<LandForce> InfantryOf(NationType nationType, bool dummy) {
  auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nationType, LandUnitType::I));
  force->isDummy = dummy;
  return force;
}

// The dummy force asking for a nation, built once: the questions never change it, and a unit built
// for every question would move the model's facts counter (a new unit takes its nation) and so
// drop every answer kept about the game's forces. Never freed, so that no force outlives the game
// code at exit.
const LandForce& DummyInfantryOf(NationType nationType) {
  static auto* kept = new std::map<NationType, std::shared_ptr<LandForce>>();
  auto& force = (*kept)[nationType];
  if (!force) force = InfantryOf(nationType, true);
  return *force;
}
}  // namespace

bool SupplyHooks::IsCitySupplySource(int hex, const ::Color& color) const {
  return IsCitySupplySource(hex, DummyInfantryOf(Nation::MajorNationTypeFromColor(color)), color, hex);
}

bool SupplyHooks::IsCitySupplySource(int hex, NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  if (!nation) return false;
  const LandForce& force = DummyInfantryOf(nationType);
  return IsCitySupplySource(hex, force, nation->color(), force.hexNumber());
}

std::vector<int> SupplyHooks::MainSupplySources(NationType nationType, int maxDistanceByAir) const {
  std::vector<int> sources;
  auto grid = GD::map();
  auto nation = GD::GetNation(nationType);
  if (!grid || !nation) return sources;
  ::Color color = nation->color();
  auto force = InfantryOf(nationType, false);
  std::vector<int> forceHexes;
  for (const auto& other : GD::GetForces(false)) {
    if (!other) continue;
    for (const auto& unit : other->GetLandUnits())
      if (unit->nationType() == nationType && dynamic_cast<const CombatLandUnit*>(unit.get())) {
        forceHexes.push_back(other->hexNumber());
        break;
      }
  }
  if (forceHexes.empty()) return sources;
  for (int hex : grid->AllOnMapHexes()) {
    if (!IsCitySupplySource(hex, *force, color, hex)) continue;
    bool nearAForce = std::any_of(forceHexes.begin(), forceHexes.end(),
                                  [&](int forceHex) { return grid->AirDistance(hex, forceHex) <= maxDistanceByAir; });
    if (nearAForce && std::find(sources.begin(), sources.end(), hex) == sources.end()) sources.push_back(hex);
  }
  return sources;
}

void SupplyHooks::ConvertSupplyUnitdsToLimitedSupplysources() {
  auto grid = GD::map();
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (!grid || !segment) return;
  SideType side = segment->side;
  grid->ResetLimitedSupplySources(side);
  LandForceGroup noted;
  LandForceGroup holders;
  for (const auto& force : LandForce::Forces(side))
    if (force->SupplyUnits() > 0) holders.Add(force);
  for (int i = holders.Count() - 1; i >= 0; --i) {
    auto force = holders[i];
    int hex = force->hexNumber();
    ::Color color = force->color();
    grid->AddLimitedSupplySource(color, hex, force->SupplyPoints(color));
    for (const auto& other : GD::GetForces(false))
      if (other && grid->LandDistance(other->hexNumber(), hex, 4, nullptr) < 4 &&
          std::find(noted.begin(), noted.end(), other) == noted.end())
        noted.Add(other);
    force->RemoveLandUnits([](const LandUnitPtr& unit) { return dynamic_cast<const SupplyUnit*>(unit.get()); });
    force->CleanUp(true);
  }
  LandForce::GlobalSupplyCheck(noted);
}
