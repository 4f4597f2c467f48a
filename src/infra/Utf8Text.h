// Cutting UTF-8 text to a limit in bytes without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the longest start of the text that holds at most `limit` bytes and ends between two
// characters: a byte 10xxxxxx continues the character begun before it.
inline std::size_t Utf8CutPoint(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}
