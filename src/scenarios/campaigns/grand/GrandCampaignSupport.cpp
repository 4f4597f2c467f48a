/*
 * Answers small questions about the running game by reading the global game data afresh on each
 * call, so nothing is remembered between calls. Lookups that find no sequence, map or nation fall
 * back to a fixed neutral answer instead of failing. Both step counts share one walk over the
 * registered forces and differ only in the counting function they pass in; the invasion test
 * builds on the first of them.
 */
#include "scenarios/campaigns/grand/GrandCampaignSupport.h"

#include <unordered_set>
#include <vector>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace grand_campaign {

int Now() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn(0) : 0;
}

int Hex(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(place) : -1;
}

SideType ControllerOf(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->ControllingSide(place) : SideType::None;
}

::Color FrenchColor() {
  auto france = GD::GetNation(NationType::FR);
  return france ? france->color() : ::Color{};
}

namespace {
// Walks the forces standing on the nation's land, read from the map's owner table: a territory
// belongs to one nation only, and the table answers without copying the territory.
template <class Count>
int OnTerritory(SideType side, NationType nationType, Count count) {
  auto grid = GD::map();
  if (!grid || !GD::GetNation(nationType)) return 0;
  int steps = 0;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0 || force->side() != side) continue;
    auto owner = grid->OwningNation(force->hexNumber());
    // A force on a hex without an owner adds nothing, whichever nation is asked about.
    if (owner && owner->nationType() == nationType) steps += count(*force);
  }
  return steps;
}
}  // namespace

bool IsInvaded(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  if (!nation) return false;
  SideType invader = Side::Opposite(nation->side);
  // Only the two warring sides can invade; a nation whose opposite side is neither of them is
  // reported as not invaded without counting.
  if (invader != SideType::ProFrench && invader != SideType::AntiFrench) return false;
  return StepsOnTerritory(invader, nationType) > 0;
}

int StepsOnTerritory(SideType side, NationType nationType) {
  return OnTerritory(side, nationType, [](const LandForce& force) { return force.CombatSteps(false); });
}

int FrenchStepsOnTerritory(SideType side, NationType nationType) {
  ::Color french = FrenchColor();
  return OnTerritory(side, nationType, [&](const LandForce& force) { return force.CombatSteps(french, false); });
}

// Ownership outranks nationality: a unit of nation A owned by B belongs to B alone, and its own
// nation counts only while the owner is Undefined.
bool BelongsTo(const LandUnit& unit, NationType nationType) {
  return unit.owningNationType == nationType ||
         (unit.owningNationType == NationType::Undefined && unit.nationType() == nationType);
}

bool IsNamed(const std::shared_ptr<LandUnit>& unit, LeaderName name) {
  auto leader = AsLeader(unit);
  return leader && leader->leaderName == name;
}

std::shared_ptr<ScenarioLogEvent> Entry(const std::string& message, NationType nationType, bool major) {
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = nationType;
  entry->isMajor = major;
  entry->SetMessage(message);
  return entry;
}

}  // namespace grand_campaign
