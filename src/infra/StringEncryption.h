// Pass-phrase encryption of texts: AES-128-CBC under a PBKDF2 key, carried as Base64 text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The pass phrase always comes from the caller; none is built into the program.
class StringEncryption {
 public:
  // Base64 of a fresh 16-byte salt, a fresh 16-byte initialisation vector and the ciphertext of
  // the text's UTF-8 bytes (PKCS#7 padding), under the 16-byte key that PBKDF2-HMAC-SHA1 with
  // 10000 iterations derives from the pass phrase and the salt. nullopt when the platform's
  // cryptographic source or cipher fails.
  static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view passPhrase);
  // The text back; nullopt for text that is no such Base64 form, or that does not decrypt under
  // this pass phrase.
  static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);
  // 16 bytes from the platform's cryptographic random source; nullopt when it has none to give.
  static std::optional<std::array<std::uint8_t, 16>> Generate128BitsOfRandomEntropy();
};
