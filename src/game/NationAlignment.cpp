// How nations change their place in the war: sides, formation, their units, production control
// and the entry track.
#include <algorithm>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "map/HexGrid.h"
#include "scenario/AllianceHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

namespace {
// Changes a nation's side, formation and entry level, and passes the news on in a fixed order: the
// fields first, then the log entry, then the scenario's alliance hook, then the map view. The hook
// and the view therefore already see the new state. ResetAlignment and AddNationsToSide write the
// side directly, without satellites, log or hook. Form and Unform are the base steps that country
// classes extend, and both clear the owner of the nation's units through the two align methods.
void LogWar(NationType nationType, SideType onside) {
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->onside = onside;
  entry->nationType = nationType;
  GD::AddLogEvent(entry);
}
}  // namespace

void Nation::EnterWarOnSide(SideType newSide, bool log) {
  if (isMajor) {
    // The satellites are those of the major's present side, taken before anything changes.
    for (const auto& satellite : Satellites()) {
      SideType current = satellite->side;
      // A satellite outside the war stays there when its major changes side. Satellites already in
      // the war follow, whichever side they were on.
      if (current == SideType::Neutral || current == SideType::NotInPlay || current == SideType::Unformed) continue;
      satellite->side = newSide;
    }
  }
  side = newSide;
  if (log) LogWar(_nationType, newSide);
  auto sequence = GD::GameSequence();
  auto scenario = GD::scenario();
  // During set-up the sides are still being laid out, so the hook waits for SetUpDone.
  // RevertToNeutrality calls it without that test.
  if (scenario && sequence && sequence->SetUpDone()) hooks::Alliance(scenario)->OnAlignmentChange(*this);
  if (auto view = GD::mapView()) view->OnAlignmentChanged();
}

void Nation::RevertToNeutrality(bool log) {
  side = SideType::Neutral;
  alignmentType = AlignmentType::None;
  conqueringNationType = NationType::Undefined;
  // The cities go back to the nation whoever holds them.
  if (auto grid = GD::map())
    for (int hex : CityHexes()) grid->GetControl(hex, SideType::Neutral);
  if (log) LogWar(_nationType, SideType::Neutral);
  if (auto scenario = GD::scenario()) hooks::Alliance(scenario)->OnAlignmentChange(*this);
  if (auto view = GD::mapView()) view->OnAlignmentChanged();
}

void Nation::ResetAlignment() {
  for (const auto& nation : GD::AllNations()) nation->side = SideType::NotInPlay;
}

void Nation::AddNationsToSide(const std::vector<NationType>& nationTypes, SideType newSide) {
  for (NationType type : nationTypes) GD::GetNation(type)->side = newSide;
}

void Nation::ResetAlignmentAsOnMap() {
  using N = NationType;
  // Nations not named in these two lists keep the side they had, so a caller that wants a blank
  // table runs ResetAlignment first.
  AddNationsToSide({N::FR, N::Sz, N::Ho, N::Ba, N::It, N::Na}, SideType::ProFrench);
  AddNationsToSide({N::AU, N::EN}, SideType::AntiFrench);
}

// The conqueror is unused here but is part of the call, because Nation_Westphalia hands it on to
// the states that replace it.
void Nation::Unform(NationType) {
  side = SideType::Unformed;
  alignmentType = AlignmentType::None;
  conqueringNationType = NationType::Undefined;
  AlignAllLandUnits(NationType::Undefined);
  AlignAllNavalUnits(NationType::Undefined);
}

// The side is left as it was. A country's own Form calls this first and then EnterWarOnSide, which
// sets the side.
void Nation::Form(NationType) {
  conqueringNationType = NationType::Undefined;
  AlignAllLandUnits(NationType::Undefined);
  AlignAllNavalUnits(NationType::Undefined);
}

void Nation::AlignAllLandUnits(NationType owner) {
  // Matches on nationType, the unit's own nation, and changes just owningNationType, so a later
  // call still finds the same units.
  auto align = [this, owner](const LandUnitGroup& units) {
    for (const auto& unit : units)
      if (unit && unit->nationType() == _nationType) unit->owningNationType = owner;
  };
  for (const auto& force : GD::GetForces(false))
    if (force->LandUnits) align(*force->LandUnits);
  if (auto pool = GD::shared()->landForcePool) align(*pool);
}

void Nation::AlignAllNavalUnits(NationType owner) {
  auto align = [this, owner](const NavalUnitGroup& units) {
    for (const auto& unit : units)
      if (unit && unit->nationType() == _nationType) unit->owningNationType = owner;
  };
  for (const auto& force : GD::GetNavalForces(false))
    if (force->NavalUnits) align(*force->NavalUnits);
  if (auto pool = GD::shared()->navalForcePool) align(*pool);
}

void Nation::DestroyAllLandUnitsFromMap(bool AddToForcePool) {
  // The units are gathered first because RemoveLandUnit changes the very groups this loop walks
  // through.
  std::vector<LandUnitPtr> units;
  for (const auto& force : GD::GetForces(false))
    for (const auto& unit : *force->LandUnits)
      if (unit && unit->nationType() == _nationType) units.push_back(unit);
  std::vector<std::shared_ptr<LandForce>> touched;
  for (const auto& unit : units) {
    auto force = unit->FindForce();
    if (!force) continue;
    force->RemoveLandUnit(unit);
    // Clean-up waits until the last unit is out, and a force that lost several units is listed
    // once, so it is cleaned once.
    if (std::find(touched.begin(), touched.end(), force) == touched.end()) touched.push_back(force);
    if (AddToForcePool) GD::AddToForcePool(unit);
  }
  for (const auto& force : touched) force->CleanUp(true);
  GD::ApplyTempLossAndForcePool();
}

void Nation::RemoveAllUnitsFromForcePool() {
  auto pool = GD::shared()->landForcePool;
  if (!pool) return;
  pool->Remove([this](const LandUnitPtr& unit) { return unit && unit->nationType() == _nationType; });
}

SideType Nation::SideControllingProduction() {
  return side == SideType::Neutral ? SideControllingProductionWhileNeutral() : side;
}

void Nation::IncreaseEntryLevel(int delta) {
  // A zero delta leaves even a starting level of 13 untouched and does not call the hook.
  if (delta == 0) return;
  // The track tops out at 12 for every nation, also those that start it at 13.
  long long level = static_cast<long long>(entryLevel) + delta;
  // The sum is taken in 64 bits so that a large delta cannot overflow before the clamp. Level 11
  // with +3 gives 12, level 2 with -5 gives 0, and level 13 with -1 gives 12.
  entryLevel = int(std::clamp(level, 0LL, 12LL));
  if (auto scenario = GD::scenario()) hooks::Alliance(scenario)->OnEntryLevelChange(_nationType);
}

bool Nation::UseEntry() const {
  auto scenario = GD::scenario();
  return scenario && hooks::Alliance(scenario)->UseEntry(_nationType);
}
