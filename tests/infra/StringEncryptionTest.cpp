// Pass-phrase encryption of texts: the salt, vector and ciphertext layout and the key derivation.
#include <gtest/gtest.h>

#include <string>

#include "infra/StringEncryption.h"

namespace {

// Made with another tool: PBKDF2-HMAC-SHA1 x10000 of "correct horse" over the salt 00..0f gives the
// AES-128 key; the vector is 10..1f; the text is "Austerlitz, 2 décembre 1805" in UTF-8.
const char* kForeignCipherText =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh+qQlJz2tPc2a6391ctMIWMi9apfuQnV8DbzkxqAqUFrw==";
const char* kForeignPlainText =
    "Austerlitz, 2 d\xC3\xA9"
    "cembre 1805";

TEST(StringEncryptionTest, DecryptsTextMadeByAnotherToolOfTheSameScheme) {
  EXPECT_EQ(StringEncryption::Decrypt(kForeignCipherText, "correct horse"), kForeignPlainText);
}

TEST(StringEncryptionTest, EncryptedTextDecryptsBackAndIsFreshEachTime) {
  const std::string plain = "Marengo; 14 juin 1800 \xE2\x80\x94 \"victoire\"";
  auto first = StringEncryption::Encrypt(plain, "pass");
  auto second = StringEncryption::Encrypt(plain, "pass");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second) << "salt and vector must be fresh for every text";
  EXPECT_EQ(StringEncryption::Decrypt(*first, "pass"), plain);
  EXPECT_EQ(StringEncryption::Decrypt(*second, "pass"), plain);
  // 16 bytes of salt, 16 of vector and the 36 bytes padded to three blocks, in Base64.
  EXPECT_EQ(first->size(), std::size_t((16 + 16 + 48 + 2) / 3 * 4));

  auto empty = StringEncryption::Encrypt("", "pass");
  ASSERT_TRUE(empty);
  EXPECT_EQ(StringEncryption::Decrypt(*empty, "pass"), "");
}

TEST(StringEncryptionTest, DamagedTextOrAWrongPassPhraseGivesNoText) {
  EXPECT_EQ(StringEncryption::Decrypt(kForeignCipherText, "wrong horse"), std::nullopt);
  const char* damaged[] = {
      "",
      "not base64 at all!",
      "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",      // salt and vector only
      "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh+qQlJz",  // a partial block
      "AAEC=wQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh+qQlJz2tPc2a6391ctMIWMi9apfuQnV8DbzkxqAqUFrw==",
  };
  for (const char* text : damaged) EXPECT_EQ(StringEncryption::Decrypt(text, "correct horse"), std::nullopt) << text;
}

TEST(StringEncryptionTest, RandomEntropyGivesSixteenFreshBytes) {
  auto a = StringEncryption::Generate128BitsOfRandomEntropy();
  auto b = StringEncryption::Generate128BitsOfRandomEntropy();
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
}

}  // namespace
