// The SHA-1 digest of a text through libcrypto.
#include "infra/SHA1HashingStringExtensions.h"

#include <openssl/evp.h>

#include <memory>

std::optional<std::string> SHA1HashingStringExtensions::GetSHA1Hash(std::string_view data) {
  // The text is UTF-8: every character outside ASCII (one lead byte and its continuation bytes)
  // becomes a single "?".
  std::string ascii;
  ascii.reserve(data.size());
  for (char c : data) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      ascii += c;
    else if ((byte & 0xC0) != 0x80)
      ascii += '?';
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), ascii.data(), ascii.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
    return std::nullopt;
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += digits[digest[i] >> 4];
    hex += digits[digest[i] & 15];
  }
  return hex;
}
