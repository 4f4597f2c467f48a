// The <LFR> reader under any bytes: a replay read, written and read again in a fresh game is written the same.
#include "ElementRoundTrip.h"
#include "forces/LandForceReplay.h"
#include "forces/LandForceXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_support::RoundTrip(data, size, "LFR", [](const pugi::xml_node& element) -> std::optional<std::string> {
    auto replay = LandForceReplayXMLParser::Parse(element);
    if (!replay) return std::nullopt;
    return replay->ToXML();
  });
}
