// The panel table of the lessons on the map: attrition, supply, movement, forced march, overrun,
// entrenchment, leader casualties, and the rules panel.
#include "help/tutorials/TutorialPanels.h"

const std::vector<TutorialPanelEntry>& TutorialMapLessonPanels() {
  static const std::vector<TutorialPanelEntry> entries = {};
  return entries;
}
