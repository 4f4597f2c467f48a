// The small application channels: the signed-in user, the screen's safe area and changed settings.
#pragma once

#include <memory>

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"
#include "infra/Vector.h"

class InAppMessage;

class UserGameEvent : public GameEvent {
 public:
  void Login() { onLogin.Raise(); }
  void Logout() { onLogout.Raise(); }
  void GoToProfile() { onGoToProfile.Raise(); }
  void UpdateProfile() { onProfileUpdated.Raise(); }
  void GoToStats() { onGoToStats.Raise(); }
  void UpdateAchievement() { onAchievement.Raise(); }
  void NewMessage(std::shared_ptr<InAppMessage> message);

  // The last in-app message received.
  std::shared_ptr<InAppMessage> message() const { return _Message; }

  CallbackList onLogin, onLogout, onGoToProfile, onProfileUpdated, onGoToStats, onAchievement, onNewMessage;

 private:
  std::shared_ptr<InAppMessage> _Message;
};

// The anchor offsets the safe-area fitter last applied, in fractions of the screen.
class SafeAreaGameEvent : public GameEvent {
 public:
  void SendOffset(Vector2 anchorMinOffset, Vector2 anchorMaxOffset);

  Vector2 anchorMinOffset() const { return _AnchorMinOffset; }
  Vector2 anchorMaxOffset() const { return _AnchorMaxOffset; }

  CallbackList onSafeAreaApplied;

 private:
  Vector2 _AnchorMinOffset;
  Vector2 _AnchorMaxOffset;
};

// Listeners read the new values from the user settings.
class OptionGameEvent : public GameEvent {
 public:
  void SetNewLanguage() { onLanguageChanged.Raise(); }
  // Fonts are re-applied by the same listeners as a language change.
  void SetNoHandFont() { onLanguageChanged.Raise(); }
  void ApplyResolution() { onResolutionChanged.Raise(); }
  void SetMusicVolume() { onMusicVolumeChanged.Raise(); }
  void SetSoundsVolume() { onSoundsVolumeChanged.Raise(); }
  void SetMapEffects() { onMapEffectsChanged.Raise(); }

  CallbackList onLanguageChanged, onResolutionChanged, onSoundsVolumeChanged, onMusicVolumeChanged, onMapEffectsChanged;
};
