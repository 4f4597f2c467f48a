// Reading <ForeignWar>: type, status, the months left, escalation and the committed units.
#include "units/ForeignWarXMLParser.h"

#include <limits>
#include <string_view>

#include "units/LandUnitGroupXMLParser.h"
#include "units/NavalUnitGroupXMLParser.h"

// Builds the war from its attributes, then adds the units of each LU and NU child in the order
// they stand. Missing counters become 0, and the months left are held between 0 and 12. Clearing
// the war first keeps a reused parser from handing back its previous one.
bool ForeignWarXMLParser::Parse(const pugi::xml_node& element) {
  constexpr const char* tag = "ForeignWar";
  war = nullptr;
  if (std::string_view(element.name()) != tag) return false;
  using namespace xml_attribute;
  war = std::make_shared<ForeignWar>(LoggedEnumeration(element, tag, "t", ForeignWarType::None));
  war->status = LoggedEnumeration(element, tag, "s", ForeignWarStatus::Peace);
  war->remainingTurns = LoggedNumber(element, tag, "rt", 0, 0, ForeignWar::kPreparationTurns);
  war->escalation = LoggedNumber(element, tag, "esc", 0, 0, std::numeric_limits<int>::max());
  Allowance elements(tag, "unit elements", kMaxElements);
  for (const auto& child : element.children()) {
    std::string_view name = child.name();
    if (name != "LU" && name != "NU") continue;
    // Children of other names are passed over earlier and use up none of the 200.
    if (elements.Take() == 0) break;
    if (name == "LU") {
      LandUnitGroupXMLParser reader;
      // An element its reader refuses adds nothing, and the war still counts as read.
      if (reader.Parse(child, war->CommittedLandUnits().get())) war->AddLandUnits(reader.units);
    } else {
      NavalUnitGroupXMLParser reader;
      if (reader.Parse(child)) war->AddNavalUnits(reader.units);
    }
  }
  return true;
}
