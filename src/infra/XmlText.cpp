// Escaping of attribute values and texts in the hand-written XML of saved files.
#include "infra/XmlText.h"

namespace {
std::string Escaped(std::string_view text, bool apostrophe) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        if (apostrophe)
          out += "&apos;";
        else
          out += c;
        break;
      default:
        out += c;
    }
  }
  return out;
}
}  // namespace

std::string XmlEscape(std::string_view text) { return Escaped(text, false); }

std::string XmlEscapeWithApostrophe(std::string_view text) { return Escaped(text, true); }
