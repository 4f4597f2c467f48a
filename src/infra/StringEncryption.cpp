// Pass-phrase encryption of texts through libcrypto.
#include "infra/StringEncryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace {

// Encrypts a text under a pass phrase with AES-128 in CBC mode and returns it as Base64. The
// encoded bytes are a 16-byte salt, a 16-byte initialization vector and then the ciphertext, so
// Decrypt finds in the text all it needs besides the phrase. Both directions derive the key from
// phrase and salt through DeriveKey. A failing libcrypto call or malformed input gives nullopt,
// never a partial text.
constexpr int kKeySize = 16;
// Serves as the length of the salt and of the vector as well as the cipher's block size.
constexpr int kBlockSize = 16;
// The count is not stored in the output, so changing it makes texts encrypted earlier
// undecryptable.
constexpr int kDerivationIterations = 10000;

using Bytes = std::vector<unsigned char>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

// Reads exactly kBlockSize bytes from salt. The same phrase and salt give the same key, which is
// what lets Decrypt recover it.
std::optional<Bytes> DeriveKey(std::string_view passPhrase, const unsigned char* salt) {
  Bytes key(kKeySize);
  if (PKCS5_PBKDF2_HMAC(passPhrase.data(), int(passPhrase.size()), salt, kBlockSize, kDerivationIterations, EVP_sha1(),
                        kKeySize, key.data()) != 1)
    return std::nullopt;
  return key;
}

std::string ToBase64(const Bytes& bytes) {
  // Four characters for every three bytes begun: 64 bytes give 4 * 22 = 88 characters.
  // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
  text.resize(std::size_t(written));
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  // Blanks and line breaks are refused too, so wrapped Base64 does not pass.
  for (char c : text) {
    bool valid =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
    if (!valid) return std::nullopt;
  }
  std::size_t padding = 0;
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  // Padding may only close the text.
  if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) return std::nullopt;
  Bytes bytes(text.size() / 4 * 3);
  int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (decoded < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as decoded zero bytes. "QQ==" reports 3 bytes, and taking off
  // the padding of 2 leaves the 1 real byte.
  bytes.resize(std::size_t(decoded) - padding);
  return bytes;
}

}  // namespace

std::optional<std::array<std::uint8_t, 16>> StringEncryption::Generate128BitsOfRandomEntropy() {
  std::array<std::uint8_t, 16> bytes{};
  if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) return std::nullopt;
  return bytes;
}

std::optional<std::string> StringEncryption::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  // Both are drawn anew per call, so encrypting the same text twice gives different results.
  auto salt = Generate128BitsOfRandomEntropy();
  auto iv = Generate128BitsOfRandomEntropy();
  if (!salt || !iv) return std::nullopt;
  auto key = DeriveKey(passPhrase, salt->data());
  if (!key) return std::nullopt;

  Bytes out(salt->begin(), salt->end());
  out.insert(out.end(), iv->begin(), iv->end());
  std::size_t header = out.size();
  // CBC padding adds 1 to 16 bytes. A text of 20 bytes gets 32 + 20 + 16 = 68 bytes of room and
  // fills 64, and the resize after encryption cuts the rest.
  out.resize(header + plainText.size() + kBlockSize);

  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int written = 0, last = 0;
  if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key->data(), iv->data()) != 1 ||
      EVP_EncryptUpdate(context.get(), out.data() + header, &written,
                        reinterpret_cast<const unsigned char*>(plainText.data()), int(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + header + written, &last) != 1)
    return std::nullopt;
  out.resize(header + std::size_t(written + last));
  return ToBase64(out);
}

std::optional<std::string> StringEncryption::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  auto bytes = FromBase64(cipherText);
  // Salt, vector and at least one whole block of ciphertext.
  if (!bytes || bytes->size() < 3 * kBlockSize || (bytes->size() - 2 * kBlockSize) % kBlockSize != 0)
    return std::nullopt;
  const unsigned char* salt = bytes->data();
  const unsigned char* iv = salt + kBlockSize;
  const unsigned char* cipher = iv + kBlockSize;
  int cipherSize = int(bytes->size()) - 2 * kBlockSize;
  auto key = DeriveKey(passPhrase, salt);
  if (!key) return std::nullopt;

  // Leaves a spare block, since libcrypto may ask for that much room beyond the input while
  // decrypting.
  std::string plain(std::size_t(cipherSize) + kBlockSize, '\0');
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int written = 0, last = 0;
  auto* target = reinterpret_cast<unsigned char*>(plain.data());
  if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key->data(), iv) != 1 ||
      EVP_DecryptUpdate(context.get(), target, &written, cipher, cipherSize) != 1 ||
      EVP_DecryptFinal_ex(context.get(), target + written, &last) != 1)
    return std::nullopt;
  // Drops the spare room and the padding. An encrypted empty text is one block of padding and
  // comes back as "", not as nullopt.
  plain.resize(std::size_t(written + last));
  return plain;
}
