// The SHA-1 digest of a text, in lower-case hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SHA1HashingStringExtensions {
 public:
  // 40 lower-case hexadecimal digits of the digest of the text's ASCII bytes, where every
  // character outside ASCII counts as the byte of "?"; nullopt for an absent text.
  static std::optional<std::string> GetSHA1Hash(std::string_view data);
  static std::optional<std::string> GetSHA1Hash(const char* data) {
    if (!data) return std::nullopt;
    return GetSHA1Hash(std::string_view(data));
  }
};
