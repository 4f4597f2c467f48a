// Escaping of attribute values and texts in the hand-written XML of saved files.
#pragma once

#include <string>
#include <string_view>

// `&`, `<`, `>` and `"` become entities, line feed, tab and carriage return character references;
// the other control characters are dropped and every other character is kept.
std::string XmlEscape(std::string_view text);
// The same, with the apostrophe also as an entity, so that either attribute quoting reads it back.
std::string XmlEscapeWithApostrophe(std::string_view text);
// The text without the characters a document cannot hold (the control characters other than line
// feed, tab and carriage return): what a text read from a lenient parser becomes once saved.
std::string XmlSavable(std::string_view text);
