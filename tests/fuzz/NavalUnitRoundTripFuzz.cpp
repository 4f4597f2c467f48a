// The <NU> reader under any bytes: ships and their cargo read, written and read again in a fresh game are written the
// same.
#include <memory>
#include <string_view>

#include "ElementRoundTrip.h"
#include "units/NavalUnitGroupXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_support::RoundTrip(data, size, "NU", [](const pugi::xml_node& element) -> std::optional<std::string> {
    auto units = std::make_shared<NavalUnitGroup>();
    bool one = std::string_view(element.name()) == "NU";
    for (pugi::xml_node child = one ? element : element.first_child(); child; child = child.next_sibling()) {
      NavalUnitGroupXMLParser reader;
      if (reader.Parse(child)) units->Add(reader.units);
      if (one) break;
    }
    if (one && units->Count() == 0) return std::nullopt;
    return "<Units>" + units->ToXML() + "</Units>";
  });
}
