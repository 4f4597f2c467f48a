// The new-game window's switch to a two-player online game, and the menus' button shown on desktop computers only.
#pragma once

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class Toggle;

// Turning it on prepares the online game's header with this device's player first and an open
// second seat, and switches two-player online play on.
class UIButtonNew2POnlineGame : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnValuechanged(bool state);
  void Activate2P();
  void DeActivate2P();
  void OnLogOut();
  // The header of the new online game, or the limit event when the settings hold too many
  // online games; true when the header was made.
  static bool PrepareOnlineGame();

  InterfaceRef<::Toggle> Toggle;

 private:
  void Listen(bool state);
  bool listening_ = false;
  int toggleListener_ = 0;
};

// Shown unless the device is a mobile one; what it opens is bound where it is laid out.
class UIButtonOtherGames : public engine::Component {
 public:
  void OnEnable() override;
};
