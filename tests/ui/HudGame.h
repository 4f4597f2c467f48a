// The game of a window test begun under the HUD: its sequence and map view put in place, the
// counters' templates registered, the HUD built and the game begun. Each test sets up its own
// sequence and step before, and places its forces after.
#pragma once

#include <memory>

#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "scenes/HUDScene.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "view/counters/CounterTemplates.h"

namespace window_test {

inline HUDManager* BeginTheGameUnderTheHud(std::shared_ptr<GameSequence> sequence,
                                           const std::shared_ptr<IMapView>& view, std::shared_ptr<HexGrid> map) {
  GD::shared()->gameSequence = std::move(sequence);
  view->SetMap(std::move(map));
  SceneViews::SetMapView(view);
  CounterTemplates::Register();
  HUDManager* hud = HUDScene::Build();
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  return hud;
}

}  // namespace window_test
