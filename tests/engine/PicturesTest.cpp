// The picture loader of the engine: the headless one, installing another, and sprites over textures.
#include <gtest/gtest.h>

#include "engine/Pictures.h"
#include "engine/headless/HeadlessPictures.h"

namespace {

// Checks which loader engine::Pictures() hands requests to, and what a sprite made over a whole
// texture covers. FixedLoader answers a texture whose width is the byte count, so a result shows
// that the installed loader saw the bytes. SetPictureLoader changes state shared by the whole
// process, so the test that installs a loader puts null back before it ends.
struct FixedLoader : engine::PictureLoader {
  std::shared_ptr<engine::Texture> Decode(std::string_view bytes, engine::TextureFormat format) override {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = int(bytes.size());
    texture->height = 2;
    texture->format = format;
    return texture;
  }
};

TEST(PicturesTest, TheHeadlessLoaderRecordsTheRequestAndAnswersNone) {
  engine::HeadlessPictureLoader loader;
  // The hex escape ends at P, which is no hex digit, so the text is one byte, three letters and
  // four dots: the 8 bytes expected below.
  EXPECT_EQ(loader.Decode("\x89PNG....", engine::TextureFormat::ARGB32), nullptr);
  ASSERT_EQ(loader.Requests().size(), 1u);
  EXPECT_EQ(loader.Requests()[0].byteCount, 8u);
  EXPECT_EQ(loader.Requests()[0].format, engine::TextureFormat::ARGB32);
}

TEST(PicturesTest, AnInstalledLoaderServesUntilNoneIsInstalledAgain) {
  EXPECT_EQ(engine::Pictures().Decode("abc", engine::TextureFormat::RGBA32), nullptr);
  engine::SetPictureLoader(std::make_shared<FixedLoader>());
  auto texture = engine::Pictures().Decode("abc", engine::TextureFormat::RGBA32);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 3);
  // Without this the installed loader would keep serving later tests in the same process.
  engine::SetPictureLoader(nullptr);
  EXPECT_EQ(engine::Pictures().Decode("abc", engine::TextureFormat::RGBA32), nullptr);
}

TEST(PicturesTest, AWholeSpriteCoversTheTextureWithItsPivotAtTheCentre) {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = 64;
  texture->height = 32;
  auto sprite = engine::Sprite::Whole(texture);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->x, 0);
  EXPECT_EQ(sprite->y, 0);
  EXPECT_EQ(sprite->width, 64);
  EXPECT_EQ(sprite->height, 32);
  // The pivot is a fraction of the size, not a pixel: 0.5 of 64 by 32 is the point 32, 16.
  EXPECT_EQ(sprite->pivotX, 0.5f);
  EXPECT_EQ(sprite->pivotY, 0.5f);
  EXPECT_EQ(engine::Sprite::Whole(nullptr), nullptr);
}

}  // namespace
