// The HUD's notices of windows, menus and interface modes; each operation raises one list.
#pragma once

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

class HUDGameEvent : public GameEvent {
 public:
  // The actions allowed while a tutorial blocks the interface changed.
  void SendAuthorizationUpdated() { onAuthorizationUpdated.Raise(); }
  // A full-screen window was shown or hidden.
  void SendShowOrHideView() { onShowOrHideView.Raise(); }
  // A dialog was shown or hidden.
  void SendShowOrHideSubView() { onShowOrHideSubView.Raise(); }
  void SendShowOrHideMapSelector() { onShowOrHideMapSelector.Raise(); }
  void SendMapFilter() { onMapFilter.Raise(); }
  void SendViewPrefabLoaded() { onViewPrefabLoaded.Raise(); }
  void SendHUDCommandPanelEnabled() { onHUDCommandPanelEnabled.Raise(); }
  void SendBattleStart() { onBattleStart.Raise(); }
  void SendBattleEnd() { onBattleEnd.Raise(); }
  void SentContextMenuUpdated() { onContextMenuUpdated.Raise(); }
  void SendContextMenuSupplyPath() { onContextMenuSupplyPath.Raise(); }
  void SendLossChoiceViewControllerModeChanged() { onLossChoiceViewControllerModeChanged.Raise(); }
  void SendForcedMarchingDieRoll() { onForcedMarchingDieRoll.Raise(); }
  void SendJoinBattleDieRoll() { onJoinBattleDieRoll.Raise(); }
  void SendNextPhase() { onNextPhase.Raise(); }

  CallbackList onAuthorizationUpdated, onShowOrHideView, onShowOrHideSubView, onShowOrHideMapSelector, onMapFilter,
      onViewPrefabLoaded, onHUDCommandPanelEnabled, onBattleStart, onBattleEnd, onContextMenuUpdated,
      onContextMenuSupplyPath, onLossChoiceViewControllerModeChanged, onForcedMarchingDieRoll, onJoinBattleDieRoll,
      onNextPhase;
};
