// The <NF> reader under any bytes: a fleet read, written and read again in a fresh game is written the same.
#include "ElementRoundTrip.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_support::RoundTrip(data, size, "NF", [](const pugi::xml_node& element) -> std::optional<std::string> {
    auto fleet = NavalForceXMLParser::Parse(element, false);
    if (!fleet) return std::nullopt;
    return fleet->ToXML();
  });
}
