// The lower-case SHA-1 digest of a text's ASCII bytes.
#include <gtest/gtest.h>

#include "infra/SHA1HashingStringExtensions.h"

namespace {

// Compares digests of ASCII text with known values, then shows what happens to other characters
// and to a null pointer. Characters outside ASCII are replaced before hashing, so different texts
// can share a digest.
TEST(SHA1HashingStringExtensionsTest, DigestsMatchTheStandardVectorsInLowerCase) {
  struct Case {
    const char* text;
    const char* digest;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
  };
  for (const auto& c : cases) EXPECT_EQ(SHA1HashingStringExtensions::GetSHA1Hash(c.text), c.digest) << c.text;
}

TEST(SHA1HashingStringExtensionsTest, EachCharacterOutsideAsciiCountsAsOneQuestionMark) {
  // "é" is two bytes in UTF-8 and "€" three; each is one "?".
  EXPECT_EQ(SHA1HashingStringExtensions::GetSHA1Hash("\xC3\xA9"), "5bab61eb53176449e25c2c82f172b82cb13ffb9d");
  // What is hashed is "a?b?", four bytes for the seven given. The literal is split because a "b"
  // straight after \xAC would be read as part of the hex escape.
  EXPECT_EQ(SHA1HashingStringExtensions::GetSHA1Hash("a\xE2\x82\xAC"
                                                     "b\xC3\xA9"),
            "4e7100f8a0514d9d580631ffab968028de25c71a");
  EXPECT_EQ(SHA1HashingStringExtensions::GetSHA1Hash("\xC3\xA9"), SHA1HashingStringExtensions::GetSHA1Hash("?"));
}

TEST(SHA1HashingStringExtensionsTest, AnAbsentTextHasNoDigest) {
  // Null gives nullopt, while the empty text above has a digest.
  const char* absent = nullptr;
  EXPECT_EQ(SHA1HashingStringExtensions::GetSHA1Hash(absent), std::nullopt);
}

}  // namespace
