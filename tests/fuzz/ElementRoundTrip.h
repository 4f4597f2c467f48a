// The frame of the round-trip fuzz targets of the saved elements: what a reader takes from any bytes
// is written, read again in a fresh game and written again, and the two texts must be equal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace fuzz_support {

// Sets up the technical log's folder and the map of Europe once per run.
void Initialize();

// Reads the element and answers the text written for what it read; nullopt when it was refused.
using ReadAndWrite = std::function<std::optional<std::string>(const pugi::xml_node& element)>;

// Runs the property on one input whose document element is a `tag` element; aborts when the
// second text differs from the first or when the first does not read back. With atWar, each fresh
// game has France against England and Austria, so that ships and units have sides; the nations'
// own reader starts from no nation in play.
int RoundTrip(const std::uint8_t* data, std::size_t size, const char* tag, const ReadAndWrite& readAndWrite,
              bool atWar = true);

}  // namespace fuzz_support
