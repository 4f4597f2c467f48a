// The comparer of shots with their kept references: what it must refuse and what it must let pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/TestSupport.h"
#include "ui/ShotReference.h"

namespace {

using shot_reference::Picture;

// Screen and the blank picture share this ground, so the two differ only by the panel and what
// lies on it.
constexpr std::uint8_t kClear[3] = {24, 28, 36};

// A screen as the game draws one: the clear colour, a panel with a title bar, buttons and lines
// of text, at that offset.
void PaintScreen(Picture& picture, int dx, int dy, bool clearFirst) {
  // Corners are clamped to the picture after the offset is added, because Picture::at checks no
  // bounds and a shifted panel could otherwise write outside the pixels.
  auto rect = [&](int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int y = std::max(0, y0 + dy); y < std::min(picture.height, y1 + dy); ++y)
      for (int x = std::max(0, x0 + dx); x < std::min(picture.width, x1 + dx); ++x) {
        std::uint8_t* p = picture.at(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
      }
  };
  // rect adds the offset back, so taking it off here fills the whole picture: with dx = 40 the
  // columns run from -40 + 40 = 0 to 1240 + 40 = 1280.
  if (clearFirst) rect(-dx, -dy, picture.width - dx, picture.height - dy, kClear[0], kClear[1], kClear[2]);
  rect(400, 200, 880, 600, 58, 62, 80);
  rect(400, 200, 880, 236, 120, 90, 40);
  // Each word is two pixels high and fills half the rows of its reduced square, so its red comes
  // out as (230 + 58) / 2 = 144, still far from the bare panel's 58.
  for (int line = 0; line < 12; ++line)
    for (int word = 0; word < 6; ++word)
      rect(420 + word * 70, 260 + line * 22, 470 + word * 70, 262 + line * 22, 230, 230, 230);
  for (int button = 0; button < 3; ++button) rect(430 + button * 150, 540, 560 + button * 150, 580, 90, 110, 150);
}

Picture Screen() {
  Picture picture = Picture::Filled(1280, 800, kClear[0], kClear[1], kClear[2]);
  PaintScreen(picture, 0, 0, true);
  return picture;
}

class ShotReferenceTest : public test_support::PellmoorTest {};

TEST_F(ShotReferenceTest, TheSamePictureMatchesItself) {
  Picture reference = shot_reference::Reduce(Screen());
  EXPECT_EQ(reference.width, 320);
  EXPECT_EQ(reference.height, 200);
  auto difference = shot_reference::Compare(reference, reference);
  EXPECT_TRUE(shot_reference::Matches(difference)) << shot_reference::Describe(difference);
  EXPECT_EQ(difference.meanDifference, 0);
}

TEST_F(ShotReferenceTest, AScreenThatDrawsNothingFails) {
  Picture reference = shot_reference::Reduce(Screen());
  // The panel covers 120 × 100 of the 320 × 200 reduced pixels, 18.75%. Even its plain ground is
  // 44 away from the clear colour in blue, above the tolerance of 24.
  Picture blank = shot_reference::Reduce(Picture::Filled(1280, 800, kClear[0], kClear[1], kClear[2]));
  auto difference = shot_reference::Compare(blank, reference);
  EXPECT_FALSE(shot_reference::Matches(difference)) << shot_reference::Describe(difference);
}

TEST_F(ShotReferenceTest, AScreenDrawnTwiceOffsetFails) {
  Picture reference = shot_reference::Reduce(Screen());
  // The panel painted a second time a little down and to the right, over the first.
  for (auto [dx, dy] : {std::pair{40, 30}, std::pair{8, 0}, std::pair{0, 6}}) {
    // A fresh screen for each offset, so that the second panels do not pile up.
    Picture twice = Screen();
    // Without clearing, the first panel stays visible around the second. For (8, 0) the new strip
    // on the right is only 2 × 100 reduced pixels, 0.31%; the shifted words and buttons carry the
    // share over the 0.5% limit.
    PaintScreen(twice, dx, dy, false);
    auto difference = shot_reference::Compare(shot_reference::Reduce(twice), reference);
    EXPECT_FALSE(shot_reference::Matches(difference))
        << dx << "," << dy << ": " << shot_reference::Describe(difference);
  }
}

TEST_F(ShotReferenceTest, AFewChangedPixelsPass) {
  Picture reference = shot_reference::Reduce(Screen());
  Picture touched = Screen();
  // Scattered pixels of a glyph's edge, and a small blot where a cursor blinks.
  for (int i = 0; i < 60; ++i) {
    // One white pixel on the clear colour lifts its square's mean red from 24 to 38, a step of 14
    // that stays within the tolerance.
    std::uint8_t* p = touched.at((i * 97) % 1280, (i * 53) % 800);
    p[0] = 255, p[1] = 255, p[2] = 255;
  }
  // The blot touches four reduced pixels, so at most 4 of 64000 differ through it.
  for (int y = 300; y < 306; ++y)
    for (int x = 700; x < 706; ++x) touched.at(x, y)[0] = 255;
  auto difference = shot_reference::Compare(shot_reference::Reduce(touched), reference);
  EXPECT_TRUE(shot_reference::Matches(difference)) << shot_reference::Describe(difference);
  // A mean above zero proves that the changes reached the reduced picture and were let pass by the
  // tolerances.
  EXPECT_GT(difference.meanDifference, 0);
}

TEST_F(ShotReferenceTest, PicturesOfAnotherSizeDoNotMatch) {
  Picture reference = shot_reference::Reduce(Screen());
  Picture other = shot_reference::Reduce(Picture::Filled(1920, 1080, kClear[0], kClear[1], kClear[2]));
  // 480 × 270 against 320 × 200: Compare returns before reading a pixel, with sameSize still
  // false.
  EXPECT_FALSE(shot_reference::Matches(shot_reference::Compare(other, reference)));
  EXPECT_FALSE(shot_reference::Matches(shot_reference::Compare(Picture{}, reference)));
}

TEST_F(ShotReferenceTest, AReducedPictureSurvivesItsFile) {
  Picture reference = shot_reference::Reduce(Screen());
  std::string path = Documents() + "/reference.png";
  ASSERT_TRUE(shot_reference::Save(reference, path));
  Picture read = shot_reference::Load(path);
  ASSERT_EQ(read.width, reference.width);
  ASSERT_EQ(read.height, reference.height);
  // PNG is lossless, so every byte must come back, alpha included.
  EXPECT_EQ(read.rgba, reference.rgba);
  EXPECT_TRUE(shot_reference::Load(Documents() + "/none.png").empty());
}

}  // namespace
