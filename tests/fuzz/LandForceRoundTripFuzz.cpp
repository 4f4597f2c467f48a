// The <LF> reader under any bytes: a force read, written and read again in a fresh game is written the same.
#include "ElementRoundTrip.h"
#include "forces/LandForce.h"
#include "forces/LandForceXML.h"
#include "forces/LandForceXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_support::RoundTrip(data, size, "LF", [](const pugi::xml_node& element) -> std::optional<std::string> {
    auto force = ForceXMLParser::Parse(element, false);
    if (!force) return std::nullopt;
    return land_force_xml::ToXML(*force);
  });
}
