// Platform helpers: resource URL forms, random yes/no draws and SHA-1 hashing.
#include <gtest/gtest.h>

#include "infra/SystemUtil.h"
#include "support/TestSupport.h"

namespace {

// Checks the platform helpers against fixed digests and paths, and the random ones in two ways.
// Loops test limits that must hold for whatever is drawn, while scripted rolls fix the draw where
// a single value decides the answer.
class SystemUtilTest : public test_support::PellmoorTest {};

TEST_F(SystemUtilTest, HashGivesThePublishedSha1DigestsInUpperCase) {
  struct Case {
    std::string text, digest;
  };
  // The second text is 56 bytes long. With the padding byte and the 8-byte length it passes 64, so
  // it needs a second SHA-1 block.
  const Case cases[] = {
      {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
      {"The quick brown fox jumps over the lazy dog", "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
      // The UTF-8 bytes of an e with acute accent (C3 A9).
      {"\xC3\xA9", "BF15BE717AC1B080B4F1C456692825891FF5073D"},
  };
  for (const auto& c : cases) {
    // value_or turns a missing hash into a plain mismatch instead of reading an empty optional.
    EXPECT_EQ(SystemUtil::Hash(c.text).value_or(""), c.digest) << c.text;
  }
  EXPECT_EQ(SystemUtil::Hash(std::string(1000000, 'a')).value_or(""), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
  // Empty input yields no hash at all, not the digest of zero bytes.
  EXPECT_EQ(SystemUtil::Hash(""), std::nullopt);
}

TEST_F(SystemUtilTest, HashOfTextOutsideAsciiUsesItsUtf8Bytes) {
  auto hash = SystemUtil::Hash("K\xC3\xB6nigsberg");
  ASSERT_TRUE(hash);
  EXPECT_EQ(hash->size(), 40u);
  // Were the letter replaced by a question mark before hashing, both digests would be equal.
  EXPECT_NE(*hash, SystemUtil::Hash("K?nigsberg"));
  EXPECT_EQ(hash->find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST_F(SystemUtilTest, ShouldBeDoneAtTheLimits) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(SystemUtil::ShouldBeDone(0));
    EXPECT_TRUE(SystemUtil::ShouldBeDone(100));
    EXPECT_FALSE(SystemUtil::ShouldBeDone(-1));
  }
}

TEST_F(SystemUtilTest, ShouldBeDoneComparesADrawFromOneToAHundred) {
  // With a chance of 30, a draw of 30 succeeds and 31 fails, so the limit itself is included.
  test_support::ScriptRolls({30, 31});
  EXPECT_TRUE(SystemUtil::ShouldBeDone(30));
  EXPECT_FALSE(SystemUtil::ShouldBeDone(30));
  // Two calls used up two rolls: each call draws once.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
}

TEST_F(SystemUtilTest, RandomRangeIncludesBothEnds) {
  bool sawLow = false, sawHigh = false;
  // With three equally likely values, 500 draws practically cannot miss an end.
  for (int i = 0; i < 500; ++i) {
    int v = SystemUtil::RandomRange(1, 3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    sawLow |= v == 1;
    sawHigh |= v == 3;
    int ex = SystemUtil::RandomRangeMaxEx(1, 3);
    ASSERT_GE(ex, 1);
    ASSERT_LE(ex, 2);
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST_F(SystemUtilTest, ResourcePathForms) {
  EXPECT_EQ(SystemUtil::Path2AndroidPath("/data/app.apk"), "jar:file:///data/app.apk");
  EXPECT_EQ(SystemUtil::Path2AndroidPath(SystemUtil::Path2AndroidPath("/data")), SystemUtil::Path2AndroidPath("/data"));
  EXPECT_EQ(SystemUtil::CombineResourcesPath("a", "b"), "a/b");
  EXPECT_EQ(SystemUtil::CombineResourcesPath("a", "b", "c"), "a/b/c");
  // An empty part keeps its separator, hence the double slash.
  EXPECT_EQ(SystemUtil::CombineResourcesPath("a", "b", "", "d"), "a/b//d");
  // An exclamation mark separates the archive from the path inside it. The accented letter becomes
  // the single code E9, not its two UTF-8 bytes, and the blank stays.
  EXPECT_EQ(SystemUtil::RessourceFilePath2WWW("/data/app.apk/Caf\xC3\xA9 #1"), "jar:file:///data/app.apk!/Caf%E9 %231");
  EXPECT_TRUE(SystemUtil::IsMetaFile("picture.png.meta"));
  EXPECT_FALSE(SystemUtil::IsMetaFile("picture.png"));
}

}  // namespace
