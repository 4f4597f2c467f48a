// Items drawn by the SDL back end into a software renderer on a surface: rows of opaque triangles meet
// without gaps or overlaps, order and blending are kept, labels are written.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/sdl/SdlDrawing.h"
#include "view/MapFont.h"

namespace {

using engine::DrawItem;
using engine::Rgba;
using engine::Vec2;

class SoftwareDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  void TearDown() override {
    engine::SetFontSource(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  Rgba At(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // Pixels of the yellow the label tests write in.
  int YellowPixels() const {
    int yellow = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        Rgba c = At(x, y);
        if (c.r > 200 && c.g > 200 && c.b < 60) ++yellow;
      }
    return yellow;
  }

  static DrawItem Triangles(std::vector<Vec2> points, std::vector<Rgba> colors, std::vector<int> indices,
                            bool unordered = false) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->unordered = unordered;
    DrawItem item;
    item.points = std::move(points);
    item.colors = std::move(colors);
    item.indices = std::move(indices);
    item.mesh = mesh;
    return item;
  }

  // A square of one colour, corner to corner, in two triangles.
  static DrawItem Square(float x0, float y0, float x1, float y1, Rgba c) {
    return Triangles({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {c, c, c, c}, {0, 1, 2, 0, 2, 3});
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(SoftwareDrawingTest, TwoTrianglesOfARectangleCoverItsPixelsOnceWithAndWithoutTheSurface) {
  for (bool direct : {true, false}) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    engine::SdlItemDrawer drawer = direct ? engine::SdlItemDrawer(renderer, surface) : engine::SdlItemDrawer(renderer);
    const Rgba red{200, 10, 10, 255}, blue{10, 10, 200, 255};
    // Two halves of the rectangle from (10, 5) to (30, 25) in different colours, sharing the diagonal.
    drawer.Draw({Triangles({{10, 5}, {30, 5}, {30, 25}, {10, 25}}, {red, red, red, blue}, {0, 1, 2}),
                 Triangles({{10, 5}, {30, 5}, {30, 25}, {10, 25}}, {blue, blue, blue, blue}, {0, 2, 3})});
    SDL_RenderFlush(renderer);
    int reds = 0, blues = 0, others = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        Rgba c = At(x, y);
        bool inside = x >= 10 && x < 30 && y >= 5 && y < 25;
        if (c == red)
          ++reds;
        else if (c == blue)
          ++blues;
        else if (!(c == Rgba{0, 0, 0, 255}))
          ++others;
        if (!inside) {
          EXPECT_EQ(c, (Rgba{0, 0, 0, 255})) << x << "," << y << " direct " << direct;
        }
      }
    // Every pixel of the 20 x 20 rectangle is filled, none along the diagonal left out, none outside.
    EXPECT_EQ(reds + blues, 400) << "direct " << direct;
    EXPECT_EQ(others, 0);
    EXPECT_EQ(At(29, 6), red);
    EXPECT_EQ(At(11, 24), blue);
  }
}

TEST_F(SoftwareDrawingTest, LaterTrianglesLieOverEarlierOnesAndTranslucentOnesBlend) {
  engine::SdlItemDrawer drawer(renderer, surface);
  const Rgba green{0, 200, 0, 255}, white{255, 255, 255, 255}, halfWhite{255, 255, 255, 128};
  DrawItem both = Square(0, 0, 20, 20, green);
  // A second square in the same mesh, over the first one's corner.
  for (Vec2 p : std::vector<Vec2>{{10, 10}, {30, 10}, {30, 30}, {10, 30}}) {
    both.points.push_back(p);
    both.colors.push_back(white);
  }
  for (int index : {4, 5, 6, 4, 6, 7}) both.indices.push_back(index);
  drawer.Draw({both, Square(40, 0, 60, 20, green), Square(40, 0, 60, 20, halfWhite)});
  SDL_RenderFlush(renderer);
  EXPECT_EQ(At(5, 5), green);
  EXPECT_EQ(At(15, 15), white);
  Rgba mixed = At(50, 10);
  EXPECT_NEAR(mixed.r, 128, 3);
  EXPECT_NEAR(mixed.g, 227, 3);
}

TEST_F(SoftwareDrawingTest, ALabelIsWrittenAtItsAnchorInItsColourAndKeptForTheNextFrame) {
  auto font = MapFont::Load();
  if (!font) GTEST_SKIP() << "no font file";
  engine::SetFontSource(font);
  engine::SdlItemDrawer drawer(renderer, surface);
  DrawItem label;
  label.kind = engine::DrawItemKind::Text;
  label.text = "Kö";
  label.at = {32, 24};
  label.pixelSize = 15;
  label.color = {255, 255, 0, 255};
  label.anchor = engine::TextAnchor::Center;
  drawer.Draw({label});
  drawer.Draw({label});
  SDL_RenderFlush(renderer);
  EXPECT_EQ(drawer.CachedLabels(), 1u);
  int yellow = 0, left = 0, right = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      Rgba c = At(x, y);
      if (c.r > 200 && c.g > 200 && c.b < 60) {
        ++yellow;
        (x < 32 ? left : right)++;
      }
    }
  EXPECT_GT(yellow, 20);
  // Centred on its anchor: ink on both sides of it.
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  EXPECT_EQ(At(2, 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(SoftwareDrawingTest, ALabelTooLargeToReadIsLeftOutAndTheOthersAreStillWritten) {
  auto font = MapFont::Load();
  if (!font) GTEST_SKIP() << "no font file";
  engine::SetFontSource(font);
  engine::SdlItemDrawer drawer(renderer, surface);
  DrawItem readable;
  readable.kind = engine::DrawItemKind::Text;
  readable.text = "Ulm";
  readable.at = {32, 24};
  readable.pixelSize = 15;
  readable.color = {255, 255, 0, 255};
  readable.anchor = engine::TextAnchor::Center;
  std::vector<DrawItem> items;
  // Text just in front of the camera: a size of millions of pixels, or none that is a number.
  for (float size :
       {2.0e6f, 5000.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    DrawItem huge = readable;
    huge.text = "Vienna, the capital of the Empire";
    huge.pixelSize = size;
    items.push_back(huge);
  }
  items.push_back(readable);
  drawer.Draw(items);
  SDL_RenderFlush(renderer);
  EXPECT_EQ(drawer.CachedLabels(), 1u);
  EXPECT_GT(YellowPixels(), 20);
}

// Text far off the screen is left unmade, however large, and so is text whose letters laid out miss it;
// text whose anchor lies off the screen but whose letters reach into it is still written.
TEST_F(SoftwareDrawingTest, ALabelFarOffTheScreenIsNotMadeAndOneReachingIntoItIsWritten) {
  auto font = MapFont::Load();
  if (!font) GTEST_SKIP() << "no font file";
  engine::SetFontSource(font);
  engine::SdlItemDrawer drawer(renderer, surface);
  DrawItem far;
  far.kind = engine::DrawItemKind::Text;
  far.text = "1";
  far.pixelSize = 900;
  far.color = {255, 255, 0, 255};
  far.anchor = engine::TextAnchor::Center;
  std::vector<DrawItem> items;
  for (Vec2 at : {Vec2{9000, 24}, Vec2{-9000, 24}, Vec2{32, 9000}, Vec2{32, -9000}}) {
    far.at = at;
    items.push_back(far);
  }
  // A counter's figure just in front of the camera: thousands of pixels high, anchored near enough that
  // its letters might reach the screen before they are laid out, and laid out they miss it.
  for (Vec2 at : {Vec2{4000, 24}, Vec2{-3000, 24}, Vec2{32, 2200}, Vec2{32, -2200}}) {
    DrawItem near = far;
    near.pixelSize = 3800;
    near.at = at;
    items.push_back(near);
  }
  drawer.Draw(items);
  EXPECT_TRUE(drawer.Prepare(items, 10));
  EXPECT_EQ(drawer.CachedLabels(), 0u);
  // Anchored by its left end just left of the screen, its letters run into it.
  DrawItem reaching = far;
  reaching.text = "Mmmmmmmm";
  reaching.pixelSize = 15;
  reaching.anchor = engine::TextAnchor::Left;
  reaching.at = {-20, 24};
  drawer.Draw({reaching});
  SDL_RenderFlush(renderer);
  EXPECT_EQ(drawer.CachedLabels(), 1u);
  EXPECT_GT(YellowPixels(), 20);
}

// Under a covering window the labels are made a slice at a time and nothing is drawn; the frame in
// view finds them made.
TEST_F(SoftwareDrawingTest, PreparingMakesTheLabelsWithinItsTimeWithoutDrawingThem) {
  auto font = MapFont::Load();
  if (!font) GTEST_SKIP() << "no font file";
  engine::SetFontSource(font);
  engine::SdlItemDrawer drawer(renderer, surface);
  std::vector<DrawItem> items;
  for (const char* name : {"Ulm", "Jena", "Eylau"}) {
    DrawItem label;
    label.kind = engine::DrawItemKind::Text;
    label.text = name;
    label.at = {32, 24};
    label.pixelSize = 14;
    label.color = {255, 255, 0, 255};
    label.anchor = engine::TextAnchor::Center;
    items.push_back(label);
  }
  // Out of time at once: the first label is the smallest slice.
  EXPECT_FALSE(drawer.Prepare(items, 0));
  EXPECT_EQ(drawer.CachedLabels(), 1u);
  EXPECT_TRUE(drawer.Prepare(items, 10));
  EXPECT_EQ(drawer.CachedLabels(), 3u);
  SDL_RenderFlush(renderer);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(At(x, y), (Rgba{0, 0, 0, 255})) << x << "," << y;
  drawer.Draw(items);
  SDL_RenderFlush(renderer);
  EXPECT_EQ(drawer.CachedLabels(), 3u);
  EXPECT_GT(YellowPixels(), 20);
}

// Drawn in parts over frames, as under a covering window, the items leave the picture that one drawing
// of them leaves, later ones over earlier ones.
TEST_F(SoftwareDrawingTest, ItemsDrawnInPartsLeaveThePictureOfOneDrawing) {
  auto squares = [] {
    std::vector<DrawItem> items;
    for (int i = 0; i < 40; ++i) {
      const float x = float(i % 10) * 5, y = float(i / 10) * 5;
      const Rgba c{std::uint8_t(40 + 5 * i), std::uint8_t(250 - 5 * i), 90, 255};
      // Each square overlaps the one before it, so that the order shows.
      items.push_back(Triangles({{x, y}, {x + 9, y}, {x + 9, y + 9}, {x, y + 9}}, {c, c, c, c}, {0, 1, 2, 0, 2, 3}));
    }
    return items;
  }();
  engine::SdlItemDrawer whole(renderer, surface);
  whole.Draw(squares);
  SDL_RenderFlush(renderer);
  std::vector<Rgba> expected;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) expected.push_back(At(x, y));

  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  engine::SdlItemDrawer parts(renderer, surface);
  // Out of time at once: each call still draws a part, and the next one goes on from it.
  std::size_t first = parts.DrawSome(squares, 0, 0);
  EXPECT_GT(first, 0u);
  EXPECT_LT(first, squares.size());
  int calls = 1;
  while (first < squares.size() && calls < 100) {
    std::size_t next = parts.DrawSome(squares, first, 0);
    ASSERT_GT(next, first);
    first = next;
    ++calls;
  }
  EXPECT_EQ(first, squares.size());
  EXPECT_GT(calls, 1);
  EXPECT_EQ(parts.DrawSome(squares, 0, 10), squares.size());
  SDL_RenderFlush(renderer);
  for (int y = 0, i = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x, ++i) ASSERT_EQ(At(x, y), expected[std::size_t(i)]) << x << "," << y;
}

// A single item may cost a frame's time alone (the first use of a way of drawing): out of time, each
// call draws one item more and no further, so that the frame ends right after such an item.
TEST_F(SoftwareDrawingTest, OutOfTimeTheDrawingInPartsStopsAfterEachItem) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 20; ++i) {
    const float x = float(i % 5) * 10, y = float(i / 5) * 10;
    const Rgba c{200, std::uint8_t(10 * i), 40, 255};
    items.push_back(Triangles({{x, y}, {x + 8, y}, {x + 8, y + 8}, {x, y + 8}}, {c, c, c, c}, {0, 1, 2, 0, 2, 3}));
  }
  engine::SdlItemDrawer drawer(renderer, surface);
  for (std::size_t first = 0; first < items.size(); ++first) {
    ASSERT_EQ(drawer.DrawSome(items, first, 0), first + 1);
    // The item is on the surface when the call returns: its work was done within the call.
    const int x = int(first % 5) * 10 + 4, y = int(first / 5) * 10 + 4;
    const Rgba at = At(x, y);
    EXPECT_EQ(at.r, 200) << first;
    EXPECT_EQ(at.g, std::uint8_t(10 * first)) << first;
  }
}

TEST_F(SoftwareDrawingTest, AFrameBeginningLikeTheLastPutsItsPixelsBackAndDrawsOnlyWhatChanged) {
  engine::SdlItemDrawer drawer(renderer, surface);
  const Rgba black{0, 0, 0, 255}, grey{40, 40, 40, 255}, green{0, 200, 0, 255}, red{200, 0, 0, 255},
      halfWhite{255, 255, 255, 128};
  const DrawItem ground = Square(0, 0, 30, 30, green), over = Square(20, 20, 40, 40, halfWhite),
                 moved = Square(30, 0, 60, 30, green), changed = Square(20, 20, 40, 40, red);
  struct Frame {
    std::vector<DrawItem> items;
    Rgba clear;
    std::size_t putBack;
    // A pixel of the translucent square over the green one, one of the green alone, one outside both.
    Rgba overlap, below, outside;
  };
  const Rgba mixed{128, 228, 128, 255};
  const Frame frames[] = {
      {{ground, over}, black, 0, mixed, green, black},
      // The second frame alike keeps its pixels, the third puts them back instead of blending again.
      {{ground, over}, black, 0, mixed, green, black},
      {{ground, over}, black, 2, mixed, green, black},
      // The end changed: all is drawn, and the beginning that stayed is kept; from then on it is put back
      // and only the end is drawn over it.
      {{ground, changed}, black, 0, red, green, black},
      {{ground, over}, black, 1, mixed, green, black},
      {{ground, changed}, black, 1, red, green, black},
      // The beginning changed: everything is drawn again, and nothing of the old place is left.
      {{moved, changed}, black, 0, red, black, black},
      // A surface cleared otherwise than the kept one was is not covered with the kept pixels.
      {{ground, changed}, grey, 0, red, green, grey},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    SDL_SetRenderDrawColor(renderer, frame.clear.r, frame.clear.g, frame.clear.b, 255);
    SDL_RenderClear(renderer);
    drawer.Draw(frame.items);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(drawer.ItemsPutBack(), frame.putBack) << "frame " << index;
    Rgba overlap = At(25, 25);
    EXPECT_NEAR(overlap.r, frame.overlap.r, 2) << "frame " << index;
    EXPECT_NEAR(overlap.g, frame.overlap.g, 2) << "frame " << index;
    EXPECT_EQ(At(5, 5), frame.below) << "frame " << index;
    EXPECT_EQ(At(62, 46), frame.outside) << "frame " << index;
    ++index;
  }
}

// A mesh drawn through its kept projection is known to the drawer by the kept state's id: unchanged, its
// pixels are put back; recoloured in place, it is drawn again in its new colour.
TEST_F(SoftwareDrawingTest, AKeptMeshIsPutBackWhileItStaysAndDrawnAnewOnceRecolouredInPlace) {
  engine::SdlItemDrawer drawer(renderer, surface);
  engine::Camera camera;
  camera.position = {0, 100, 0};
  camera.pitch = 90;
  camera.width = 64;
  camera.height = 48;
  const Rgba green{0, 200, 0, 255}, red{200, 0, 0, 255};
  auto mesh = std::make_shared<engine::Mesh>();
  for (engine::Vec3 corner : {engine::Vec3{-20, 0, 20}, {20, 0, 20}, {20, 0, -20}, {-20, 0, -20}})
    mesh->AddVertex(corner, green);
  mesh->AddTriangle(0, 1, 2);
  mesh->AddTriangle(0, 2, 3);
  engine::MeshRenderer source;
  engine::KeptProjection kept;
  struct Frame {
    bool recolour;
    std::size_t putBack;
    Rgba centre;
  };
  const Frame frames[] = {{false, 0, green}, {false, 0, green}, {false, 1, green},
                          {true, 0, red},    {false, 0, red},   {false, 1, red}};
  int index = 0;
  for (const Frame& frame : frames) {
    if (frame.recolour) std::fill(mesh->colors.begin(), mesh->colors.end(), red);
    engine::FrameBuilder builder(camera);
    builder.AddMesh(source, mesh, {}, &kept);
    const std::vector<DrawItem> items = builder.Finish();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(items[0].keptId, 0u);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawer.Draw(items);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(drawer.ItemsPutBack(), frame.putBack) << "frame " << index;
    EXPECT_EQ(At(32, 24), frame.centre) << "frame " << index;
    EXPECT_EQ(At(2, 2), (Rgba{0, 0, 0, 255})) << "frame " << index;
    ++index;
  }
  EXPECT_EQ(kept.projected(), 1u);
}

// Asked to clear, the drawer leaves the clearing out when it puts a still frame's pixels back: every
// frame must still be the picture of a surface cleared and drawn in full, whatever was drawn over the
// last one, whatever changed in it, and after frames drawn in parts under a covering window.
TEST_F(SoftwareDrawingTest, AFrameWhoseClearingWasLeftOutIsThePictureOfOneClearedAndDrawnInFull) {
  const Rgba night{24, 28, 36, 255}, grey{40, 40, 40, 255}, green{0, 200, 0, 255}, red{200, 0, 0, 255},
      halfWhite{255, 255, 255, 128};
  const DrawItem ground = Square(0, 0, 30, 30, green), over = Square(20, 20, 40, 40, halfWhite),
                 small = Square(50, 40, 52, 42, red), moved = Square(1, 0, 31, 30, green);
  enum class Between { Nothing, Scribble, DrawnInParts };
  struct Frame {
    std::vector<DrawItem> items;
    Rgba background;
    // What happens to the surface after the frame is drawn: nothing, an interface window drawn over
    // it, or the map drawn a part at a time under a covering window.
    Between after;
    std::size_t putBack;
  };
  const Frame frames[] = {
      {{ground, over}, night, Between::Nothing, 0},
      {{ground, over}, night, Between::Nothing, 0},
      {{ground, over}, night, Between::Scribble, 2},
      {{ground, over}, night, Between::Nothing, 2},
      // Something small added at the end: the beginning is put back, the small square drawn over it.
      {{ground, over, small}, night, Between::Nothing, 2},
      {{ground, over}, night, Between::DrawnInParts, 2},
      {{ground, over}, night, Between::Nothing, 2},
      // The beginning moved by a pixel: drawn in full, kept at the next frame alike, put back after.
      {{moved, over}, night, Between::Nothing, 0},
      {{moved, over}, grey, Between::Nothing, 0},
      {{moved, over}, grey, Between::Nothing, 2},
      // Pixels kept over one ground are not put back for a frame asking for another.
      {{moved, over}, night, Between::Nothing, 0},
      {{moved, over}, night, Between::Nothing, 2},
  };
  for (bool direct : {true, false}) {
    SDL_SetRenderDrawColor(renderer, 90, 0, 90, 255);
    SDL_RenderClear(renderer);
    engine::SdlItemDrawer drawer = direct ? engine::SdlItemDrawer(renderer, surface) : engine::SdlItemDrawer(renderer);
    int index = 0;
    for (const Frame& frame : frames) {
      drawer.Draw(frame.items, frame.background);
      SDL_RenderFlush(renderer);
      EXPECT_EQ(drawer.ItemsPutBack(), direct ? frame.putBack : 0u) << "frame " << index;
      SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
      ASSERT_NE(fresh, nullptr);
      SDL_Renderer* freshRenderer = SDL_CreateSoftwareRenderer(fresh);
      ASSERT_NE(freshRenderer, nullptr);
      {
        engine::SdlItemDrawer full =
            direct ? engine::SdlItemDrawer(freshRenderer, fresh) : engine::SdlItemDrawer(freshRenderer);
        SDL_SetRenderDrawColor(freshRenderer, frame.background.r, frame.background.g, frame.background.b, 255);
        SDL_RenderClear(freshRenderer);
        full.Draw(frame.items);
        SDL_RenderFlush(freshRenderer);
      }
      for (int y = 0; y < 48; ++y) {
        const auto* drawn = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const auto* expected = static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch;
        ASSERT_EQ(std::memcmp(drawn, expected, 64 * 4), 0)
            << "row " << y << " of frame " << index << " direct " << direct;
      }
      SDL_DestroyRenderer(freshRenderer);
      SDL_FreeSurface(fresh);
      if (frame.after == Between::Scribble) {
        SDL_SetRenderDrawColor(renderer, 250, 250, 0, 255);
        const SDL_Rect window{10, 10, 40, 30};
        SDL_RenderFillRect(renderer, &window);
        SDL_RenderFlush(renderer);
      } else if (frame.after == Between::DrawnInParts) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer.DrawSome({moved, small}, 0, 10);
        SDL_RenderFlush(renderer);
      }
      ++index;
    }
  }
}

// The picture a new drawer leaves of the items on a 64 x 48 surface cleared to the background.
std::vector<Uint8> FreshPicture(const std::vector<DrawItem>& items, Rgba background) {
  std::vector<Uint8> pixels;
  SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
  if (!fresh) return pixels;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(fresh)) {
    {
      engine::SdlItemDrawer full(renderer, fresh);
      SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
      SDL_RenderClear(renderer);
      full.Draw(items);
      SDL_RenderFlush(renderer);
    }
    for (int y = 0; y < 48; ++y) {
      const auto* row = static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch;
      pixels.insert(pixels.end(), row, row + 64 * 4);
    }
    SDL_DestroyRenderer(renderer);
  }
  SDL_FreeSurface(fresh);
  return pixels;
}

std::vector<Uint8> Picture(const SDL_Surface* surface) {
  std::vector<Uint8> pixels;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    pixels.insert(pixels.end(), row, row + surface->w * 4);
  }
  return pixels;
}

// The first pixel where two pictures of 64 x 48 differ, as "x,y", or "none".
std::string FirstDifference(const std::vector<Uint8>& drawn, const std::vector<Uint8>& expected) {
  if (drawn.size() != expected.size()) return "size";
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i] != expected[i]) return std::to_string(i / 4 % 64) + "," + std::to_string(i / 4 / 64);
  return "none";
}

// A still frame puts the kept pixels back only where the surface was drawn over since: by the items
// after the kept ones (a label, a square that moves), by another writer who says where, by one who does
// not (a band across the surface), by drawing in parts. Every frame must be the picture of a surface
// cleared and drawn in full.
TEST_F(SoftwareDrawingTest, AStillFrameIsPutBackWhereverTheSurfaceWasDrawnOverSince) {
  auto font = MapFont::Load();
  if (font) engine::SetFontSource(font);
  const Rgba night{24, 28, 36, 255}, green{0, 200, 0, 255}, red{200, 0, 0, 255}, blue{0, 0, 200, 255},
      halfWhite{255, 255, 255, 128};
  const DrawItem ground = Square(0, 0, 30, 30, green), over = Square(20, 20, 40, 40, halfWhite);
  DrawItem label;
  label.kind = engine::DrawItemKind::Text;
  label.text = "Ulm";
  label.at = {48, 12};
  label.pixelSize = 12;
  label.color = {255, 255, 0, 255};
  label.halo = {0, 0, 0, 255};
  DrawItem labelMoved = label;
  labelMoved.at = {44, 36};
  enum class Between { Nothing, ToldDot, UntoldBand, PartsOver };
  struct Frame {
    std::vector<DrawItem> items;
    Between after;
    std::size_t putBack;
  };
  const Frame frames[] = {
      {{ground, over}, Between::Nothing, 0},
      {{ground, over, Square(50, 2, 60, 12, red)}, Between::Nothing, 0},
      // The kept beginning under an end that moves every frame: where the end was is put back.
      {{ground, over, Square(40, 30, 50, 40, red)}, Between::Nothing, 2},
      {{ground, over, Square(2, 36, 12, 46, blue), label}, Between::Nothing, 2},
      {{ground, over, labelMoved}, Between::Nothing, 2},
      {{ground, over}, Between::ToldDot, 2},
      {{ground, over}, Between::UntoldBand, 2},
      {{ground, over}, Between::PartsOver, 2},
      {{ground, over}, Between::Nothing, 2},
      {{ground, over}, Between::Nothing, 2},
  };
  engine::SdlItemDrawer drawer(renderer, surface);
  int index = 0;
  for (const Frame& frame : frames) {
    drawer.Draw(frame.items, night);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(drawer.ItemsPutBack(), frame.putBack) << "frame " << index;
    ASSERT_EQ(FirstDifference(Picture(surface), FreshPicture(frame.items, night)), "none") << "frame " << index;
    if (frame.after == Between::ToldDot) {
      // One pixel, which no row check would be sure to find.
      SDL_SetRenderDrawColor(renderer, 250, 250, 0, 255);
      const SDL_Rect dot{45, 3, 1, 1};
      SDL_RenderFillRect(renderer, &dot);
      SDL_RenderFlush(renderer);
      drawer.DrawnOverBy(dot);
    } else if (frame.after == Between::UntoldBand) {
      SDL_SetRenderDrawColor(renderer, 250, 0, 250, 255);
      const SDL_Rect band{0, 20, 64, 8};
      SDL_RenderFillRect(renderer, &band);
      SDL_RenderFlush(renderer);
    } else if (frame.after == Between::PartsOver) {
      drawer.DrawSome({Square(44, 2, 54, 12, red)}, 0, 10);
      SDL_RenderFlush(renderer);
    }
    ++index;
  }
}

// A drawing of a single pixel nobody told of falls between the rows checked in one frame, but not
// between those of eight frames in turn.
TEST_F(SoftwareDrawingTest, AnUntoldDotIsCoveredWithinEightStillFrames) {
  const Rgba night{24, 28, 36, 255}, green{0, 200, 0, 255};
  const std::vector<DrawItem> items = {Square(0, 0, 30, 30, green)};
  for (int row : {0, 5, 11, 47}) {
    engine::SdlItemDrawer drawer(renderer, surface);
    for (int i = 0; i < 3; ++i) drawer.Draw(items, night);
    ASSERT_EQ(drawer.ItemsPutBack(), 1u);
    SDL_SetRenderDrawColor(renderer, 250, 250, 0, 255);
    SDL_RenderDrawPoint(renderer, 40, row);
    SDL_RenderFlush(renderer);
    int frames = 0;
    while (frames < 8 && !(At(40, row) == night)) {
      drawer.Draw(items, night);
      SDL_RenderFlush(renderer);
      ++frames;
    }
    EXPECT_EQ(At(40, row), night) << "row " << row;
    EXPECT_EQ(FirstDifference(Picture(surface), FreshPicture(items, night)), "none") << "row " << row;
  }
}

TEST(PixelBlendTest, TheQuickBlendOfByteChannelsGivesThePixelsOfTheBlendByMasks) {
  // Every 32-bit layout of byte channels, with alpha or without, and one whose channels are not bytes.
  const struct {
    Uint32 format;
    bool byBytes;
  } formats[] = {
      {SDL_PIXELFORMAT_RGBA32, true},   {SDL_PIXELFORMAT_ARGB8888, true}, {SDL_PIXELFORMAT_BGRA8888, true},
      {SDL_PIXELFORMAT_ABGR8888, true}, {SDL_PIXELFORMAT_RGBX8888, true}, {SDL_PIXELFORMAT_XRGB8888, true},
      {SDL_PIXELFORMAT_BGRX8888, true}, {SDL_PIXELFORMAT_XBGR8888, true}, {SDL_PIXELFORMAT_ARGB2101010, false}};
  // Rows long and short, so that the many-at-a-time part and the rest both run; every byte value under
  // the colours, and alphas from the faintest to the strongest.
  std::vector<Uint32> ground(293);
  Uint32 seed = 12345;
  for (Uint32& pixel : ground) {
    seed = seed * 1664525u + 1013904223u;
    pixel = seed;
  }
  for (std::size_t i = 0; i < 256; ++i) ground[i] = Uint32(i) * 0x01010101u;
  for (const auto& [id, byBytes] : formats) {
    SDL_PixelFormat* format = SDL_AllocFormat(id);
    ASSERT_NE(format, nullptr);
    for (Rgba color : {Rgba{255, 255, 255, 1}, Rgba{0, 0, 0, 254}, Rgba{200, 30, 90, 128}, Rgba{17, 250, 3, 77},
                       Rgba{255, 0, 128, 200}}) {
      const engine::PixelBlend blend(*format, color);
      EXPECT_EQ(blend.byBytes(), byBytes) << SDL_GetPixelFormatName(id);
      for (int count : {293, 16, 5, 1}) {
        std::vector<Uint32> quick(ground.begin(), ground.begin() + count), masks = quick;
        blend.Over(quick.data(), count);
        blend.OverByMasks(masks.data(), count);
        ASSERT_EQ(quick, masks) << SDL_GetPixelFormatName(id) << " alpha " << int(color.a) << " count " << count;
      }
    }
    SDL_FreeFormat(format);
  }
}

TEST(PixelBlendTest, ByMasksAChannelIsTheColourLaidOverByItsAlphaRoundedAndAlphaIsKept) {
  SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(format, nullptr);
  Uint32 pixel = SDL_MapRGBA(format, 100, 0, 255, 7);
  engine::PixelBlend(*format, Rgba{200, 255, 0, 64}).OverByMasks(&pixel, 1);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, format, &r, &g, &b, &a);
  // (100 * 191 + 200 * 64 + 127) / 255, (0 * 191 + 255 * 64 + 127) / 255, (255 * 191 + 127) / 255.
  EXPECT_EQ(int(r), 125);
  EXPECT_EQ(int(g), 64);
  EXPECT_EQ(int(b), 191);
  EXPECT_EQ(int(a), 7);
  SDL_FreeFormat(format);
}

TEST_F(SoftwareDrawingTest, AMeshOfTrianglesInAnyOrderIsWrittenColourByColourAsTheRendererDrawsIt) {
  // Triangles of two colours over one another, against the mesh's word, and one of many colours: the
  // colours go in the order they first come, each in the order of its triangles, after the many-coloured.
  const Rgba red{200, 10, 10, 255}, blue{10, 10, 200, 255}, green{10, 200, 10, 255};
  const std::vector<Vec2> points{{2, 2}, {40, 4}, {10, 40}, {30, 2}, {60, 30}, {5, 30}, {20, 1}, {50, 45}, {1, 20}};
  const std::vector<Rgba> colors{red, red, red, blue, blue, blue, green, red, blue};
  const std::vector<int> indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 4, 2, 3, 1, 8};
  std::vector<std::vector<Uint8>> pictures;
  for (bool direct : {true, false}) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    engine::SdlItemDrawer drawer = direct ? engine::SdlItemDrawer(renderer, surface) : engine::SdlItemDrawer(renderer);
    drawer.Draw({Triangles(points, colors, indices, true), Square(8, 8, 16, 16, green)});
    SDL_RenderFlush(renderer);
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    pictures.emplace_back(bytes, bytes + std::size_t(surface->pitch) * std::size_t(surface->h));
  }
  EXPECT_TRUE(pictures[0] == pictures[1]);
  // Blue, the second colour, lies over the red triangles, over the one that comes after it too.
  EXPECT_EQ(At(32, 10), blue);
  EXPECT_EQ(At(40, 25), blue);
  EXPECT_EQ(At(12, 12), green);
}

}  // namespace
