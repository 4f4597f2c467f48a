// What happens between the segments of a Peninsular month: Madrid raises a militia, the Rhenish
// and Swiss troops go home at the end of 1813, supply carts become tokens on the map and then
// limited sources, and the English supply of the month waits at sea.
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

constexpr SideType AFR = SideType::AntiFrench;

template <class T>
bool Left(const std::shared_ptr<Segment>& segment, SideType side = SideType::None) {
  return std::dynamic_pointer_cast<T>(segment) && (side == SideType::None || segment->side == side);
}

void Redraw(const std::shared_ptr<LandForce>& force) {
  if (auto display = SceneViews::LandForceDisplay(); display && force) display->Synchronize(force, true);
}

// One Spanish militia unit of the pool joins the defenders of Madrid.
void FreeMilitia() {
  auto grid = GD::map();
  if (!grid) return;
  int madrid = grid->GetHexFromName("Madrid");
  if (madrid < 1) return;
  LandForceGroup defenders = LandForce::ForcesInHex(AFR, madrid, false);
  if (defenders.CombatSteps(false) < 1 || defenders.Count() < 1) return;
  auto pool = GD::LandForcePoolUncloned();
  if (!pool) return;
  LandUnitPtr militia;
  for (const auto& unit : *pool)
    if (unit && unit->type() == LandUnitType::M && unit->nationType() == NationType::SP) {
      militia = unit;
      break;
    }
  if (!militia) return;
  // The very unit leaves the pool, so it never stands on the map and in the pool at once.
  pool->RemoveUnit(militia, false);
  auto force = defenders.ToList().front();
  force->AddLandUnit(militia);
  Redraw(force);
  LandForce::GlobalSupplyCheck(madrid);
}

// Only the force's supply and other tokens become map tokens: soldiers and leaders stay in play.
void TokensToMap(SideType side) {
  auto grid = GD::map();
  if (!grid) return;
  std::vector<std::shared_ptr<LandForce>> holders;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->side() == side &&
        force->GetAllLandUnitsAsGroup([](const LandUnitPtr& u) { return u && u->IsToken(); })->Count() > 0)
      holders.push_back(force);
  for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
    const auto& force = *it;
    auto tokens = force->GetAllLandUnitsAsGroup([](const LandUnitPtr& u) { return u && u->IsToken(); });
    int hex = force->hexNumber();
    force->RemoveLandUnits(tokens);
    grid->AddTokenUnit(tokens, hex);
    if (force->Count() == 0) {
      if (auto display = SceneViews::LandForceDisplay()) display->Remove(force);
      GD::RemoveForceFromPlay(force);
    } else {
      Redraw(force);
    }
  }
}

void EnglishSupplyAtSea() {
  auto supply = LandUnit::BuildLandUnits(NationType::EN, LandUnitType::Supply, 5);
  if (!supply) return;
  auto force =
      GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(supply, std::nullopt), IbericaScenario::kAtSeaHex);
  Redraw(force);
}

}  // namespace

void IbericaScenario::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (segment) {
    if (Left<AttritionSegment>(segment, AFR)) FreeMilitia();
    if (Left<AttritionSegment>(segment) && sequence->year == 1813 && sequence->month == 12)
      GD::RemoveFromForcePool([](const LandUnitPtr& unit) {
        return unit && (unit->nationType() == NationType::Rc || unit->nationType() == NationType::Sz);
      });
    if (Left<ReinforcementSegment>(segment)) TokensToMap(segment->side);
  }
  if (auto view = SceneViews::MapView()) view->UpdateTokenUnits();
  if (!segment) return;
  if (Left<MovementSegment>(segment)) ConvertSupplyUnitdsToLimitedSupplysources();
  if (Left<RemovalSegment>(segment, AFR)) EnglishSupplyAtSea();
}
