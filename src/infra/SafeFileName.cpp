// Turns outside text into one safe file-name component.
#include "infra/SafeFileName.h"

namespace {
constexpr std::size_t kMaxBytes = 180;

bool Refused(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}
}  // namespace

std::string ToSafeFileName(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) out += Refused(c) ? '_' : char(c);
  if (out.size() > kMaxBytes) {
    std::size_t cut = kMaxBytes;
    // Do not split a UTF-8 sequence: back up to the start of the character.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  // Trailing blanks and dots are dropped silently by some file systems, making two names one.
  while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
  if (out.empty()) return "_";
  return out;
}
