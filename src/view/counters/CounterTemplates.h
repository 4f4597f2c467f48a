// The counter templates, built in code: which parts each kind of counter carries and where, one
// table per kind, registered for the template manager.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"

// One part of a counter's template: the part, its element and its rectangle in fractions of the
// counter's side (x right, y down).
struct CounterPartRow {
  enum class Part { Front, Back, Selection, Dashed, Shadow, Warning, ShortName };
  Part part;
  float x0, y0, x1, y1;
  // The picture the element asks for; empty for a text element or a part that names its picture
  // from the entity.
  std::string picture;
};

class CounterTemplates {
 public:
  static const std::vector<CounterPartRow>& LandForceParts();
  static const std::vector<CounterPartRow>& NavalForceParts();
  static const std::vector<CounterPartRow>& LandUnitParts();
  static const std::vector<CounterPartRow>& NavalUnitParts();
  // How many levels a pile of like units shows.
  static constexpr int PileLevels = 3;

  // Builds the parts of the table under the counter's object.
  static void BuildParts(engine::SceneObject& counter, const std::vector<CounterPartRow>& rows);
  // Registers the map pieces, the six counter views and the pile views once; later calls do nothing.
  static void Register();
};
