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
      // Attribute normalisation would read these back as blanks; the references keep them.
      case '\n':
        out += "&#10;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        // Other control characters have no place in an XML document, not even as references.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}
}  // namespace

std::string XmlEscape(std::string_view text) { return Escaped(text, false); }

std::string XmlEscapeWithApostrophe(std::string_view text) { return Escaped(text, true); }

std::string XmlSavable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t' || c == '\r') out += c;
  return out;
}
