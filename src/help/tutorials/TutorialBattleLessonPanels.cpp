// The panel table of the battle lessons: land attack, land combat, retreat, join battle, assault.
#include "help/tutorials/TutorialPanels.h"

const std::vector<TutorialPanelEntry>& TutorialBattleLessonPanels() {
  static const std::vector<TutorialPanelEntry> entries = {};
  return entries;
}
