// The nation, owner, colour and side answers of every entity.
#include "state/GameEntity.h"

#include "state/GD.h"
#include "state/Nation.h"

// Colour, side and production go by the owning nation when one is set, looked up in GD on each
// call, so a change of owner shows at once.
std::shared_ptr<Nation> GameEntity::nation() const { return GD::GetNation(_NationType); }

std::shared_ptr<Nation> GameEntity::owningNation() const { return GD::GetNation(owningNationType); }

NationType GameEntity::EffectiveNationType() const {
  // The fallback is the virtual nationType(), so an override counts here, while the base nation()
  // reads the field.
  return owningNationType != NationType::Undefined ? owningNationType : nationType();
}

std::shared_ptr<Nation> GameEntity::ProductionNation() const { return GD::GetNation(EffectiveNationType()); }

::Color GameEntity::Color() const {
  if (owningNationType != NationType::Undefined) return GD::GetNation(owningNationType)->CounterBackgroundColor();
  return nation()->CounterBackgroundColor();
}

// Color() prefers the owner, so an owned entity is matched by its owner's colour.
NationType GameEntity::majorNationType() const { return Nation::MajorNationTypeFromColor(Color()); }

SideType GameEntity::GetSide() const {
  if (owningNationType != NationType::Undefined) return GD::GetNation(owningNationType)->side;
  return nation()->side;
}
