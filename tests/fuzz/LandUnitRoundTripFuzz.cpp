// The <LU> reader under any bytes: a stack read, written and read again in a fresh game is written the same.
#include <memory>
#include <string_view>

#include "ElementRoundTrip.h"
#include "units/LandUnitGroupXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_support::RoundTrip(data, size, "LU", [](const pugi::xml_node& element) -> std::optional<std::string> {
    // The text written may hold several elements, read as one holder's units.
    auto units = std::make_shared<LandUnitGroup>();
    bool one = std::string_view(element.name()) == "LU";
    for (pugi::xml_node child = one ? element : element.first_child(); child; child = child.next_sibling()) {
      LandUnitGroupXMLParser reader;
      if (reader.Parse(child, units.get())) units->Add(reader.units);
      if (one) break;
    }
    if (one && units->Count() == 0) return std::nullopt;
    return "<Units>" + units->ToXML() + "</Units>";
  });
}
