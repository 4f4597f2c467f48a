// The component that places a tutorial's own screen template under itself when its steps start.
#pragma once

#include "engine/SceneObject.h"

// Carried by the root of a tutorial screen template.
class TutorialPrefab : public engine::Component {};
class TutorialSearchPrefab : public TutorialPrefab {};
class TutorialStrikePrefab : public TutorialPrefab {};

class TutorialPrefabLoader : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // A template was placed for the running tutorial.
  bool loaded = false;

 private:
  void ReactToStart();
  void ReactToEnd();
  bool subscribed_ = false;
  bool awoken_ = false;
};
