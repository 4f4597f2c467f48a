// What core asks of the interface's quit-current-game button: its reaction to the end of a tutorial.
#pragma once

#include <memory>

// The quit button's reaction to the end of a tutorial: leaves the game when the tutorial asks to.
// The interface registers its implementation in SceneViews.
class IQuitCurrentGame {
 public:
  virtual ~IQuitCurrentGame() = default;
  virtual void ReactToEndTutorial() = 0;
};
