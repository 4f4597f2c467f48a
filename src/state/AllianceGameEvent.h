// The diplomacy panel's refresh flag, polled by the panel and raised by the rules that change alignments.
#pragma once

#include "infra/GameEvent.h"

class AllianceGameEvent : public GameEvent {
 public:
  void RefreshDiplomacyPanel() { refreshDiplomacyPanel = true; }
  // The panel has rebuilt itself.
  void DiplomacyPanelRefreshed() { refreshDiplomacyPanel = false; }
  bool IsDiplomacyPanelToBerefreshed() const { return refreshDiplomacyPanel; }
  // A new game's panel is built fresh.
  void Reset() override { refreshDiplomacyPanel = true; }

  bool refreshDiplomacyPanel = true;
};
