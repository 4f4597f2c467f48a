// The reader of the <ForeignWar> element, inside <Scenario> and inside a foreign-war journal entry.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "persistence/XMLParser.h"
#include "units/ForeignWar.h"

// A saved game comes from outside: the type and status must be known names, the months left are
// held to the preparation's length and escalation to 0 and above, the unit elements are bounded,
// and each value corrected or dropped leaves one line in the technical log.
class ForeignWarXMLParser : public XMLParser {
 public:
  // Unit elements one war may hold: far more than a war ever commits.
  static constexpr int kMaxElements = 200;

  // False when the element is not a <ForeignWar>; otherwise `war` is the war read.
  bool Parse(const pugi::xml_node& element) override;

  std::shared_ptr<ForeignWar> war;
};
