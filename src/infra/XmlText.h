// Escaping of attribute values and texts in the hand-written XML of saved files.
#pragma once

#include <string>
#include <string_view>

// `&`, `<`, `>` and `"` become entities; every other character is kept.
std::string XmlEscape(std::string_view text);
