// The map scene's listener of the map-effects setting.
#include "view/MapEffects.h"

#include "infra/ApplicationChannels.h"

void MapEffects::OnEnable() {
  GE::GetOrCreate<OptionGameEvent>()->onMapEffectsChanged.Add(this, &MapEffects::UpdateMap);
}

void MapEffects::OnDisable() {
  GE::GetOrCreate<OptionGameEvent>()->onMapEffectsChanged.Remove(this, &MapEffects::UpdateMap);
}
