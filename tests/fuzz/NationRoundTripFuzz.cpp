// The <Nation> reader under any bytes: the nations read, written and read again in a fresh game are written the same.
#include <string_view>

#include "ElementRoundTrip.h"
#include "game/GameData.h"
#include "game/NationXML.h"
#include "state/GD.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_support::RoundTrip(
      data, size, "Nation",
      [](const pugi::xml_node& element) -> std::optional<std::string> {
        // The text written is the <Nations> section, read back as a loaded game reads it.
        NationXMLParser reader;
        if (std::string_view(element.name()) == "Nation") {
          if (!reader.ParseNation(element)) return std::nullopt;
        } else {
          reader.Parse(element);
        }
        return GD::shared()->GetNationsXML();
      },
      false);
}
