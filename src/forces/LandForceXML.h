// The writer of the <LF> element of a land force, for saved games, undo snapshots and log entries;
// its reader is in LandForceXMLParser.h.
#pragma once

#include <string>

class LandForce;

namespace land_force_xml {

// The <LF> element: the force's state, its unit stacks and its replays.
std::string ToXML(const LandForce& force);
// The same element appended to `text`, for writers that reuse one buffer.
void AppendXML(const LandForce& force, std::string& text);

}  // namespace land_force_xml
