// The faces of counters: what each part asks the canvas for, the symbols and texts a face shows,
// and the drawn counter pictures on both canvases.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "infra/Colors.h"
#include "infra/PrefabManager.h"
#include "support/ImGuiFrame.h"
#include "units/Leader.h"
#include "view/MapFont.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterFaceInputs.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/CountersFixture.h"
#include "widgets/InkContrast.h"
#include "widgets/UIPictures.h"

namespace counters_test {
namespace {

// Reads back what a face asks for, in order.
class RecordingCanvas : public CounterCanvas {
 public:
  // One picture asked for. The rectangle is in fractions of the counter's side, with y growing
  // downwards, so {0, 0, 1, 1} covers the whole counter.
  struct Request {
    std::string bundle, name;
    Color tint;
    CounterRect rect{};
  };
  // One text asked for. Its size is a fraction of the counter's side too, so 0.25 on a counter 80
  // pixels wide means letters of 20 pixels.
  struct Line {
    std::string text;
    Color color;
    CounterRect rect{};
    float size = 0;
  };
  // Keeps the colour and drops the rectangle; the tests tell fills apart by their order alone,
  // with shadow at 0, border at 1 and ground at 2.
  void Fill(const CounterRect&, const Color& color) override { fills.push_back(color); }
  void Picture(const std::string& bundle, const std::string& name, const Color& tint,
               const CounterRect& rect) override {
    pictures.push_back({bundle, name, tint, rect});
  }
  // The alignment and the flag after it are not recorded, so no test on this canvas can tell two
  // faces apart by them.
  void Text(const std::string& text, const Color& color, const CounterRect& rect, float size, CounterTextAlignment,
            bool) override {
    texts.push_back({text, color, rect, size});
  }
  // Joins bundle and name as "land/Counter_Shadow", in the order of the requests. One name is made
  // for each picture, so a position in this list is also a position in pictures.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& request : pictures) names.push_back(request.bundle + "/" + request.name);
    return names;
  }
  // Fills, pictures and texts stand in three lists: order can be checked within a list, but not
  // between a fill and a picture or a picture and a text.
  std::vector<Color> fills;
  std::vector<Request> pictures;
  std::vector<Line> texts;
};

// Colours must agree by the nation's own measure and in alpha to within 1e-4, so a
// half-transparent white does not pass for Colors::White.
bool Same(const Color& a, const Color& b) { return Nation::SameColor(a, b) && std::abs(a.a - b.a) < 1e-4f; }

class CounterFaceTest : public CountersTest {
 protected:
  // A force counter as the game builds it from its template.
  MapPieceForce* Counter(const std::shared_ptr<LandForce>& force) {
    // The force is kept here before the counter is set to it, because a counter whose force has
    // gone draws nothing. A test may therefore pass a temporary force and still have a face to
    // paint.
    inPlay.push_back(force);
    // The counter is made without a parent and handed out as a plain pointer. Tests that make
    // several in a loop destroy each one themselves before the next.
    auto* piece = PM::Get<MapPieceForce>(nullptr);
    piece->Set(force);
    return piece;
  }
  // The object that holds the counter's view is the root a face is painted from. The view must
  // exist, since it is dereferenced unchecked.
  static const engine::SceneObject& Face(MapPieceForce* piece) { return *piece->GetUI()->Object(); }
};

TEST_F(CounterFaceTest, AForceShowsItsSymbolAndStrengthInItsNationsInk) {
  auto force = Force(NationType::FR, LandUnitType::I, 3);
  RecordingCanvas canvas;
  CounterFace::Paint(Face(Counter(force)), canvas);

  const Nation& france = *GD::GetNation(NationType::FR);
  auto names = canvas.Names();
  // The expected picture is taken from the unit itself, so the test follows a change of the unit's
  // symbol but still fails when the face shows another one.
  std::string symbol = "land/" + force->GetLandUnits().front()->Symbol();
  auto at = std::find(names.begin(), names.end(), symbol);
  ASSERT_NE(at, names.end()) << "the unit's own symbol";
  // The distance from the start of names serves as index into pictures, which holds because both
  // lists have the same order and length.
  EXPECT_TRUE(Same(canvas.pictures[std::size_t(at - names.begin())].tint, Colors::White));
  EXPECT_EQ(names.front(), "land/Counter_Shadow");
  EXPECT_EQ(std::count(names.begin(), names.end(), "land/Counter_Warning"), 0) << "nothing to warn of";
  // A picture asked for earlier lies under a later one. A missing flag fails here as well: find
  // then gives end, which does not come before the symbol.
  EXPECT_LT(std::find(names.begin(), names.end(), "land/" + france.Flag()), at) << "the flag, under the symbol";
  auto strength = std::find_if(canvas.texts.begin(), canvas.texts.end(), [](const auto& t) { return t.text == "3"; });
  ASSERT_NE(strength, canvas.texts.end());
  EXPECT_TRUE(Same(strength->color, france.CounterForegroundColor()));
  // This has to stop the test when the count is wrong, because the next two lines index the fills.
  ASSERT_EQ(canvas.fills.size(), 3u) << "shadow, border, ground";
  EXPECT_TRUE(Same(canvas.fills[1], france.CounterForegroundColor()));
  // The ground is the nation's colour passed through CounterGround, not the stored colour itself;
  // the border and the strength use the ink unchanged.
  EXPECT_TRUE(Same(canvas.fills[2], counter_parts::CounterGround(france.CounterBackgroundColor())));
}

// A leader's number stands between his portrait above it and the strength and allowance below it, its
// letters clear of both at every size of the counter, seen from above and on the map's tilt, which
// shortens the rows but not the letters: the number rose into the portrait drawn over it.
TEST_F(CounterFaceTest, TheLeadersNumberReadsBetweenHisPortraitAndTheNumbersBelowAtEverySize) {
  // The check measures real glyphs, so it has no meaning without a font and is skipped rather than
  // failed.
  auto font = MapFont::Load();
  if (!font) GTEST_SKIP() << "no font file";
  auto force = Force(NationType::FR, LandUnitType::I, 2);
  auto leader = std::make_shared<Leader>(LeaderName::Napoleon);
  force->AddLandUnit(leader);
  RecordingCanvas canvas;
  CounterFace::Paint(Face(Counter(force)), canvas);
  const std::string number = std::to_string(leader->LeaderShip());
  // The portrait is the picture drawn in the counter's top-right corner; the number the text under it.
  auto portrait = std::find_if(canvas.pictures.begin(), canvas.pictures.end(),
                               [](const auto& p) { return p.rect.x0 > 0.5f && p.rect.y0 < 0.1f && p.rect.y1 > 0.2f; });
  ASSERT_NE(portrait, canvas.pictures.end()) << "no portrait drawn";
  // The leader's number may equal another number on the face, such as the strength, so the text
  // alone does not identify it; its place in the upper right does.
  auto leadership = std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
    return t.text == number && t.rect.x0 > 0.5f && t.rect.y0 < 0.5f;
  });
  ASSERT_NE(leadership, canvas.texts.end()) << "no leader's number drawn";
  // These point into canvas.texts and stay valid only while nothing more is painted on that
  // canvas, as adding a text could move the others.
  std::vector<const RecordingCanvas::Line*> below;
  // Gathers the other texts that start no higher than the leader's number and reach to the right
  // of its left edge, the ones its letters could run into.
  for (const auto& line : canvas.texts)
    if (&line != &*leadership && line.rect.y0 >= leadership->rect.y0 && line.rect.x1 > leadership->rect.x0)
      below.push_back(&line);
  ASSERT_FALSE(below.empty()) << "the strength and the allowance";

  // The letters' top and bottom on the screen, as the map's canvas sets a line: its size fitted to the
  // rectangle's width, centred on the rectangle's middle, whose height the tilt shortens.
  struct Extent {
    float top, bottom;
  };
  // Works out where a line's glyphs land for a counter of the given side in pixels. A two-letter
  // line of size 0.3 in a rectangle 0.2 wide, at side 100, has 20 pixels of width and wants 2 * 30
  // * 0.6 = 36, so its size shrinks from 30 to about 16.7.
  auto letters = [&font](const RecordingCanvas::Line& line, float side, float tilt) {
    float width = (line.rect.x1 - line.rect.x0) * side;
    float pixels = line.size * side;
    float guess = float(line.text.size()) * pixels * 0.6f;
    if (guess > width) pixels *= width / guess;
    std::vector<engine::GlyphQuad> quads;
    // The size never goes below one pixel, so that the smallest counters still have glyphs to lay
    // out. The quads are measured from the top of the line, which is why top is added to each
    // below.
    engine::Vec2 extent = font->Layout(line.text, std::max(1.0f, pixels), true, false, quads);
    // Only the rectangle's middle is scaled by the tilt; the text's height is not. At side 100 and
    // tilt 0.8 a rectangle centred on 0.5 has its middle at 40 instead of 50, while its letters
    // stay as tall as before.
    float top = tilt * side * (line.rect.y0 + line.rect.y1) / 2 - extent.y / 2;
    // The extent starts inside out. With no quads it stays so, top above any bottom, and the check
    // that top is less than bottom catches it.
    Extent drawn{FLT_MAX, -FLT_MAX};
    for (const auto& quad : quads) drawn = {std::min(drawn.top, top + quad.y0), std::max(drawn.bottom, top + quad.y1)};
    return drawn;
  };
  // Tilt 1 is the view from straight above; 0.8 brings the rows a fifth closer together and leaves
  // the letters less room.
  for (float tilt : {1.0f, 0.8f})
    for (float side : {24.0f, 40.0f, 64.0f, 100.0f, 160.0f}) {
      SCOPED_TRACE("side " + std::to_string(side) + ", tilt " + std::to_string(tilt));
      Extent shown = letters(*leadership, side, tilt);
      ASSERT_LT(shown.top, shown.bottom) << "no letters laid out";
      // The right side is the portrait's lower edge in pixels, under the same tilt as the letters.
      // Both edges may touch but not overlap.
      EXPECT_GE(shown.top, tilt * side * portrait->rect.y1) << "the number's top under the portrait";
      // Each line below is laid out with the same side and tilt, so glyph is compared with glyph
      // and not with the looser rectangles.
      for (const auto* line : below)
        EXPECT_LE(shown.bottom, letters(*line, side, tilt).top) << "the number over " << line->text;
    }
}

// French and Austrian counters stand apart at a glance, each in its own colour, and the white figures of the French
// read on their ground; the nations' own colours, which key their forces, stay.
TEST_F(CounterFaceTest, FrenchAndAustrianGroundsDifferInLightnessAndHue) {
  // Paints a tile straight from a force, with no counter built. When the three fills are not there
  // it returns a transparent black, which is neither the blue nor the white asked for below, so
  // the test fails instead of reading past the end.
  auto ground = [this](NationType nation) {
    RecordingCanvas canvas;
    CounterFace::PaintTile(*Force(nation, LandUnitType::I, 1), canvas);
    return canvas.fills.size() == 3 ? canvas.fills[2] : Color(0, 0, 0, 0);
  };
  Color french = ground(NationType::FR), austrian = ground(NationType::AU);
  EXPECT_GE(ContrastRatio(french, austrian), 4.5f);
  EXPECT_GE(ContrastRatio(french, GD::GetNation(NationType::FR)->CounterForegroundColor()), 4.5f);
  // The stored French colour would not pass: its blue is only 0.703 - 0.462 = 0.241 above its red.
  // The ground drawn must be a stronger blue than the colour it is derived from.
  EXPECT_GT(french.b, french.r + 0.3f) << "still a blue";
  EXPECT_TRUE(Same(austrian, Colors::White));
  // Compared exactly, since the stored colour is a key for the nation's forces: the ground may be
  // changed for display, but not by writing to the nation.
  EXPECT_EQ(GD::GetNation(NationType::FR)->CounterBackgroundColor(), Color(0.462f, 0.616f, 0.703f, 1));
}

TEST_F(CounterFaceTest, TheSymbolFollowsTheArmsOfTheForce) {
  struct Case {
    std::vector<LandUnitType> units;
    std::string symbol;
    std::string text;
  };
  // The cases fix the choice between arms: foot with horse gives the mixed symbol, while a guard
  // unit beside line infantry gives the guard's and not the mixed one. The text counts the units,
  // so two cavalry units read "2".
  const std::vector<Case> cases = {
      {{LandUnitType::I}, "Counter_Infantry", "1"},
      {{LandUnitType::C, LandUnitType::C}, "Counter_Cavalry", "2"},
      {{LandUnitType::I, LandUnitType::C}, "Counter_Mixed", "2"},
      {{LandUnitType::GI, LandUnitType::I}, "Counter_Guard", "2"},
      {{LandUnitType::Supply}, "Counter_Supply", "1"},
  };
  for (const Case& c : cases) {
    // FrontSymbol and ShortText are asked about the force directly; no counter is built, so no
    // template can put in a picture or text of its own.
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : c.units) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, type));
    EXPECT_EQ(CounterFace::FrontSymbol(*force), c.symbol) << c.symbol;
    EXPECT_EQ(CounterFace::ShortText(*force), c.text) << c.symbol;
  }
}

TEST_F(CounterFaceTest, UnitsShowTheirKindAndFleetsTheirShips) {
  auto infantry = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I);
  EXPECT_EQ(CounterFace::FrontSymbol(*infantry), "Counter_Infantry");
  // A single unit shows the letters of its type where a force shows a number. CC shares the
  // cavalry symbol with C and is told apart only by its text.
  EXPECT_EQ(CounterFace::ShortText(*infantry), "I");
  auto cavalry = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::CC);
  EXPECT_EQ(CounterFace::FrontSymbol(*cavalry), "Counter_Cavalry");
  EXPECT_EQ(CounterFace::ShortText(*cavalry), "CC");
  auto fleet = Fleet();
  EXPECT_EQ(CounterFace::FrontSymbol(*fleet), "Counter_Fleet");
  EXPECT_EQ(CounterFace::ShortText(*fleet), "1");
  auto transport = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::T);
  EXPECT_EQ(CounterFace::FrontSymbol(*transport), "Counter_Transport");
}

TEST_F(CounterFaceTest, TheBackSideHidesTheFrontAndAGoneForceDrawsNothing) {
  auto* piece = Counter(Force());
  // Setting the flag alone is followed by UpdateUI, which brings the face's parts in line with it
  // before the painting.
  piece->GetUI()->backSide = true;
  piece->GetUI()->UpdateUI();
  RecordingCanvas back;
  CounterFace::Paint(Face(piece), back);
  EXPECT_EQ(back.Names(), (std::vector<std::string>{"land/Counter_Shadow"}))
      << "the face's parts stand under the front";
  EXPECT_TRUE(back.texts.empty());

  // The counter itself stays in the scene, so this checks that painting copes with a view whose
  // force has vanished: not even the shadow or the fills are asked for.
  inPlay.clear();  // the undo rebuilt the forces: the counter's force is gone
  RecordingCanvas gone;
  CounterFace::Paint(Face(piece), gone);
  EXPECT_TRUE(gone.pictures.empty());
  EXPECT_TRUE(gone.texts.empty());
  EXPECT_TRUE(gone.fills.empty());
}

TEST_F(CounterFaceTest, ATemplatePictureOrTextWinsOverTheEntitysOwn) {
  // A template of the plain face: the front's own picture and the short name.
  auto object = engine::SceneObject::Create("Plain");
  using Part = CounterPartRow::Part;
  // Each row gives a part, then its left, top, right and bottom edges in fractions of the counter:
  // the front takes the height from 0.1 to 0.6 and the short name the strip from there to 0.9.
  CounterTemplates::BuildParts(
      *object, {{Part::Front, 0.1f, 0.1f, 0.9f, 0.6f, ""}, {Part::ShortName, 0.1f, 0.6f, 0.9f, 0.9f, ""}});
  auto* view = object->AddComponent<MapPieceUIForce>();
  auto force = Force();
  inPlay.push_back(force);
  view->Set(force);
  RecordingCanvas plain;
  CounterFace::Paint(*object, plain);
  // With no picture or text of the template's own, the face falls back on what FrontSymbol and
  // ShortText give for the force.
  EXPECT_EQ(plain.Names(), (std::vector<std::string>{"land/Counter_Infantry"}));
  ASSERT_EQ(plain.texts.size(), 1u);
  EXPECT_EQ(plain.texts[0].text, "1");

  auto fronts = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceComponentFront>(object.get());
  auto names = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceComponentShortName>(object.get());
  ASSERT_FALSE(fronts.empty());
  ASSERT_FALSE(names.empty());
  // The picture is a CounterImage on the same object as the front part. It is renamed after Set,
  // and nothing refreshes the view in between, so the paint below reads this name as it stands.
  fronts.front()->Object()->GetComponent<CounterImage>()->name = "NoSuchPicture";
  names.front()->SetText("XII");
  RecordingCanvas canvas;
  CounterFace::Paint(*object, canvas);
  // The recording canvas takes down a name whether or not such a picture exists, so a made-up one
  // is enough to prove which source wins.
  EXPECT_EQ(canvas.Names(), (std::vector<std::string>{"land/NoSuchPicture"}));
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, "XII");
}

// The selection frame stays unasked until the counter is selected; the registry draws it and the
// dashed frame of the unit counters.
TEST_F(CounterFaceTest, ASelectedCounterAsksForItsDrawnFrame) {
  auto* piece = Counter(Force(NationType::FR, LandUnitType::I, 3));
  // Paints anew on a fresh canvas at each call, so that every check sees the selection as it is
  // then and no requests from an earlier paint.
  auto names = [&] {
    RecordingCanvas canvas;
    CounterFace::Paint(Face(piece), canvas);
    return canvas.Names();
  };
  auto asks = [&](const std::string& name) {
    auto all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
  };
  EXPECT_FALSE(asks("land/Counter_Selection"));
  piece->GetUI()->SetSelected(true);
  EXPECT_TRUE(asks("land/Counter_Selection"));
  piece->GetUI()->SetSelected(false);
  // Deselecting must take the frame away again, not only keep it from being added twice.
  EXPECT_FALSE(asks("land/Counter_Selection"));
  // The face asks for a mark by its name with "Counter_" in front, and the registry answers with
  // the shape without it. The check before the dereference matters because an unknown name gives
  // an empty answer.
  for (const std::string& mark : UIPictures::CounterMarks()) {
    auto drawn = UIPictures::Drawn("Counter_" + mark);
    ASSERT_TRUE(drawn) << mark;
    EXPECT_EQ(drawn->shape, mark);
  }
}

TEST(CounterPictures, EveryCounterSymbolIsDrawnAndOthersAreUnknown) {
  for (const std::string& figure : UIPictures::CounterSymbols()) {
    auto drawn = UIPictures::Drawn("Counter_" + figure);
    ASSERT_TRUE(drawn) << figure;
    EXPECT_EQ(drawn->kind, DrawnPicture::Kind::Symbol);
    EXPECT_EQ(drawn->shape, figure);
  }
  // Three ways to miss: the prefix with a figure that is not known, the prefix with nothing after
  // it, and a name without the prefix.
  EXPECT_FALSE(UIPictures::Drawn("Counter_Artillery"));
  EXPECT_FALSE(UIPictures::Drawn("Counter_"));
  EXPECT_FALSE(UIPictures::Drawn("Shadow"));
}

// An ImGui context of its own, with a built font atlas, as the game's interface has.
class ImGuiCanvasTest : public CounterFaceTest {
 protected:
  // The base fixture is set up first and the ImGui frame opened last; TearDown goes the other way
  // round, so the frame never outlives what the base fixture provides.
  void SetUp() override {
    CounterFaceTest::SetUp();
    frame.emplace();
  }
  void TearDown() override {
    frame.reset();
    CounterFaceTest::TearDown();
  }
  // Optional so that the frame begins in SetUp and ends in TearDown, rather than with the fixture
  // object's own construction and destruction.
  std::optional<test_support::ImGuiFrame> frame;
};

TEST_F(ImGuiCanvasTest, APictureOnTheMapHasTheToolkitsColoursOfItsShapesReadThroughFloats) {
  // Straight down over the counter, which then fills the rectangle between its corners' points.
  engine::Camera camera;
  camera.width = 800;
  camera.height = 600;
  camera.position = {0, 40, 0};
  camera.pitch = 90;
  // The map's canvas needs a renderer as the source of its items. This one emits nothing, so the
  // builder holds only what the canvas itself puts in.
  struct Source : engine::Renderer {
    void Emit(const engine::Camera&, engine::FrameBuilder&) const override {}
  } source;
  const CounterRect rect{0.1f, 0.2f, 0.9f, 0.8f};
  const float tile = 10;
  // A translucent tint, so that the shapes' smoothed edges bring many alphas.
  const Color tint(0.9f, 0.35f, 0.05f, 0.6f);
  engine::FrameBuilder own(camera);
  {
    // The canvas lives in a block of its own and is gone before the builder's items are taken by
    // Finish.
    MapCounterCanvas canvas(camera, own, source, {0, 0, 0}, tile);
    canvas.Picture("land", "Counter_Infantry", tint, rect);
  }
  const std::vector<engine::DrawItem> items = own.Finish();
  // Turns a fraction of the counter into a screen point. With a tile of 10, the corner (0.1, 0.2)
  // is 4 west and 3 north of the centre. The screen's y is taken from the height because ImGui
  // counts downwards from the top.
  auto corner = [&](float x, float y) {
    auto p = camera.WorldToScreenPoint({(x - 0.5f) * tile, 0, (0.5f - y) * tile});
    return engine::Vec2{p->x, float(camera.height) - p->y};
  };
  const engine::Vec2 p = corner(rect.x0, rect.y0), q = corner(rect.x1, rect.y1);
  // This list belongs to no ImGui window, so the reset, clip rectangle and font texture that a
  // window would have set up are pushed by hand before drawing.
  ImDrawList list(ImGui::GetDrawListSharedData());
  list._ResetForNewFrame();
  list.PushClipRectFullScreen();
  list.PushTextureID(ImGui::GetIO().Fonts->TexID);
  // The corners are sorted by min and max, so the rectangle is upright whichever way the camera
  // lays them out.
  UIPictures::Draw(&list, "Counter_Infantry", "land", std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                   std::max(p.y, q.y), tint, false);
  ASSERT_GT(list.VtxBuffer.Size, 0);
  const auto shapes = std::find_if(
      items.begin(), items.end(), [](const engine::DrawItem& item) { return item.kind == engine::DrawItemKind::Mesh; });
  ASSERT_NE(shapes, items.end());
  // The sizes must match before the loop, which uses one index for the vertices of both lists.
  ASSERT_EQ(shapes->colors.size(), std::size_t(list.VtxBuffer.Size));
  std::size_t alphas = 0;
  for (int i = 0; i < list.VtxBuffer.Size; ++i) {
    // ImGui packs a colour into bytes. Taking it back to floats and then into Rgba is the expected
    // path, and the comparison is exact, so a canvas rounding differently by a single step fails.
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(list.VtxBuffer[i].col);
    EXPECT_EQ(shapes->colors[std::size_t(i)], engine::Rgba::FromFloats(c.x, c.y, c.z, c.w)) << "vertex " << i;
    EXPECT_EQ(shapes->points[std::size_t(i)], (engine::Vec2{list.VtxBuffer[i].pos.x, list.VtxBuffer[i].pos.y}));
    // Counts the vertices whose alpha differs from the first one's. Were there none, the
    // comparison above would have tried a single alpha only.
    if (shapes->colors[std::size_t(i)].a != shapes->colors[0].a) ++alphas;
  }
  EXPECT_GT(alphas, 0u) << "the edges are smoothed";
}

TEST_F(ImGuiCanvasTest, KnownPicturesDrawShapesAndUnknownOnesNothing) {
  ImDrawList list(ImGui::GetDrawListSharedData());
  list._ResetForNewFrame();
  list.PushClipRectFullScreen();
  // The tile runs from 10 to 90 in both directions: a corner at (10, 10) and a side of 80.
  ImGuiCounterCanvas canvas(&list, 10, 10, 80);
  canvas.Picture("land", "NoSuchPicture", Color(1, 1, 1, 1), {0, 0, 1, 1});
  EXPECT_EQ(list.VtxBuffer.Size, 0);
  canvas.Picture("land", "Counter_Infantry", Color(1, 0, 0, 1), {0, 0, 1, 1});
  ASSERT_GT(list.VtxBuffer.Size, 0);
  // Smoothed edges add transparent fringes of the same colour.
  int opaque = 0;
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    // The mask leaves out alpha, so fringe vertices pass as long as they keep the tint's red;
    // white fringes would show as a pale outline.
    EXPECT_EQ(vertex.col & IM_COL32(255, 255, 255, 0), IM_COL32(255, 0, 0, 0)) << "drawn in the tint";
    opaque += (vertex.col & IM_COL32_A_MASK) == IM_COL32_A_MASK ? 1 : 0;
  }
  EXPECT_GT(opaque, 0);
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    // One pixel of room on either side of 10 and 90, for the smoothed edges that reach just beyond
    // the shape.
    EXPECT_GE(vertex.pos.x, 9.0f);
    EXPECT_LE(vertex.pos.x, 91.0f);
  }
}

TEST_F(ImGuiCanvasTest, OnTheMapAFaceIsMeshesAndTextsInsideItsTile) {
  auto* piece = Counter(Force(NationType::FR, LandUnitType::C, 2));
  engine::Camera camera;
  camera.width = 800, camera.height = 600;
  camera.position = {0, 40, 0};
  // This local builder hides the fixture's frame of the same name; the ImGui frame stays open
  // behind it.
  engine::FrameBuilder frame(camera);
  piece->layer()->Emit(camera, frame);
  auto items = frame.Finish();
  int symbols = 0;
  bool strength = false;
  auto centre = camera.WorldToScreenPoint({0, 0, 0});
  ASSERT_TRUE(centre);
  for (const auto& item : items) {
    if (item.kind == engine::DrawItemKind::Text && item.text == "2") {
      strength = true;
      EXPECT_GT(item.pixelSize, 1.0f);
      // 300 is half the camera's height of 600. The counter is centred in the view, so a larger y
      // lies in its lower half.
      EXPECT_GT(item.at.y, 300.0f) << "the strength stands below the symbol";
    }
    // Pictures come as Mesh items that carry their own points and name no shared mesh; items that
    // do name one are not counted.
    if (item.kind == engine::DrawItemKind::Mesh && !item.mesh) ++symbols;
  }
  EXPECT_TRUE(strength);
  // The shadow, the flag, the cavalry symbol and the warning at least: every picture is drawn.
  EXPECT_GE(symbols, 4);
}

// A face drawn again in the next frame shows what changed on it and follows the camera.
TEST_F(ImGuiCanvasTest, AFaceDrawnAgainShowsItsChangedPartsAndFollowsTheCamera) {
  auto* piece = Counter(Force(NationType::FR, LandUnitType::C, 2));
  engine::Camera camera;
  camera.width = 800, camera.height = 600;
  camera.position = {0, 40, 0};
  // Each call uses a new builder, while the counter's layer and the camera stay the same. What a
  // second call reuses can only come from what the layer has kept.
  auto emit = [&] {
    engine::FrameBuilder frame(camera);
    piece->layer()->Emit(camera, frame);
    return frame.Finish();
  };
  // Gives the x of the strength's text, or -1 when no such text is drawn, which the check for a
  // value above 0 below picks up.
  auto strengthAt = [](const std::vector<engine::DrawItem>& items) {
    for (const auto& item : items)
      if (item.kind == engine::DrawItemKind::Text && item.text == "2") return item.at.x;
    return -1.0f;
  };
  auto first = emit(), again = emit();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(again.size(), first.size());
  // Points and texts are compared one by one, because equal counts alone would also hold for a
  // face drawn in another place.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].points, first[i].points) << i;
    EXPECT_EQ(again[i].text, first[i].text) << i;
  }
  piece->GetUI()->SetSelected(true);
  auto selected = emit();
  EXPECT_GT(selected.size(), first.size()) << "the selection frame is drawn in the next frame";
  camera.position.x += 5;
  auto moved = emit();
  ASSERT_GT(strengthAt(selected), 0.0f);
  EXPECT_LT(strengthAt(moved), strengthAt(selected)) << "a camera moved east shows the face further west";
  // The toolkit takes its settings at its frames: a face drawn before them is drawn again after.
  auto shapePoints = [](const std::vector<engine::DrawItem>& items) {
    std::size_t points = 0;
    for (const auto& item : items)
      if (item.kind == engine::DrawItemKind::Mesh && !item.mesh) points += item.points.size();
    return points;
  };
  // The fixture's frame is open, so it has to end before a new one begins; the new one is left
  // open for the fixture to close. ImGui hands these style settings to its draw lists in NewFrame,
  // not when they are written.
  ImGui::EndFrame();
  ImGui::GetStyle().AntiAliasedFill = false;
  ImGui::GetStyle().AntiAliasedLines = false;
  ImGui::NewFrame();
  // The counter is still selected and the camera has not moved since the last frame, so the
  // smoothing is the only difference between the two counts.
  EXPECT_LT(shapePoints(emit()), shapePoints(moved)) << "without smoothed edges the shapes have fewer points";
}

// What a face was painted from reads otherwise after every change that makes it paint otherwise; after
// none, it reads the same, and painted again it reads the same once more.
TEST_F(CounterFaceTest, WhatAFaceWasPaintedFromReadsOtherwiseWhenItWouldPaintOtherwise) {
  // One change to a counter already painted, and whether the next paint should come out
  // differently because of it.
  struct Case {
    const char* change;
    // Whether the face then paints otherwise.
    bool paintsOtherwise;
    std::function<void(MapPieceForce& piece, LandForce& force)> apply;
  };
  const std::vector<Case> cases = {
      {"nothing", false, [](auto&, auto&) {}},
      {"the strength shown is rewritten", true,
       [](MapPieceForce& piece, LandForce& force) {
         force.AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
         piece.UpdateView();
       }},
      {"a picture is tinted", true,
       [](MapPieceForce& piece, auto&) {
         // Only the first named picture on an active object is tinted: an unnamed or hidden one is
         // not drawn, and tinting it would change nothing.
         for (auto* picture :
              engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(piece.GetUI()->Object()))
           if (!picture->name.empty() && picture->Object()->ActiveInHierarchy()) {
             picture->tint = Color(0.5f, 0.1f, 0.1f, 1);
             break;
           }
       }},
      {"the nation's ink changes", true,
       [](MapPieceForce&, LandForce& force) { force.nation()->counterForegroundColor = Color(0.9f, 0.8f, 0.1f, 1); }},
      {"the counter is selected", true, [](MapPieceForce& piece, auto&) { piece.GetUI()->SetSelected(true); }},
      {"the counter is shown from its back", true, [](MapPieceForce& piece, auto&) { piece.GetUI()->Flip(); }},
  };
  // Flattens a recording into strings that can be compared as a whole. Rectangles, text sizes and
  // alpha do not enter, so a case has to change a name, a text or a colour to count as painted
  // otherwise.
  auto calls = [](const RecordingCanvas& canvas) {
    std::vector<std::string> all = canvas.Names();
    for (const auto& line : canvas.texts) all.push_back("text " + line.text);
    for (const auto& request : canvas.pictures)
      all.push_back(request.name + " " + std::to_string(request.tint.r) + std::to_string(request.tint.g));
    for (const Color& fill : canvas.fills)
      all.push_back("fill " + std::to_string(fill.r) + std::to_string(fill.g) + std::to_string(fill.b));
    for (const auto& line : canvas.texts) all.push_back(std::to_string(line.color.r) + std::to_string(line.color.g));
    return all;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto force = Force(NationType::FR, LandUnitType::C, 2);
    auto* piece = Counter(force);
    // A copy, because the ink belongs to the nation and not to the counter. Without putting it
    // back at the end, the next case would start from the yellow one.
    const Color ink = force->nation()->counterForegroundColor;
    CounterFaceInputs inputs;
    // Inputs that have never painted must not claim a match, or a face would be skipped at its
    // first drawing.
    EXPECT_FALSE(inputs.Same(*piece->GetUI())) << "nothing was painted yet";
    RecordingCanvas first;
    inputs.Paint(*piece->GetUI(), first);
    EXPECT_TRUE(inputs.Same(*piece->GetUI()));
    c.apply(*piece, *force);
    // Read before anything is painted again, so the answer concerns the change alone.
    const bool same = inputs.Same(*piece->GetUI());
    RecordingCanvas anew;
    // Making and destroying an object changes the tree, so the paint below cannot lean on answers
    // kept about it from before.
    engine::SceneObject::Create("Scratch")->Destroy();
    CounterFace::Paint(*piece->GetUI(), anew);
    EXPECT_EQ(calls(anew) != calls(first), c.paintsOtherwise);
    // Checked in both directions: an answer that was always "changed" would fail the first case,
    // and one that was always "same" would fail the rest.
    EXPECT_EQ(same, !c.paintsOtherwise);
    RecordingCanvas again;
    // Painting through the inputs must give what the direct paint gives and must also take in the
    // new state, which the next check confirms.
    inputs.Paint(*piece->GetUI(), again);
    EXPECT_EQ(calls(again), calls(anew));
    EXPECT_TRUE(inputs.Same(*piece->GetUI()));
    GD::GetNation(NationType::FR)->counterForegroundColor = ink;
    piece->Object()->Destroy();
  }
}

// What a face was painted from hangs on changes that reach the counter's view: one in its subtree
// (a picture hidden, disabled or taken away) is seen, one elsewhere in the tree (a tooltip shown
// over the map) is not.
TEST_F(CounterFaceTest, AFaceIsAskedAgainForAChangeInItsSubtreeAndNotForOneElsewhere) {
  // Finds a picture that is really on show, so that losing it changes the face. The view's own
  // object is left out: hiding, moving or destroying it would do so to the whole face rather than
  // to one part.
  auto shownPicture = [](MapPieceForce& piece) -> CounterImage* {
    for (auto* picture : engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(piece.GetUI()->Object()))
      if (!picture->name.empty() && picture->Enabled() && picture->Object()->ActiveInHierarchy() &&
          picture->Object() != piece.GetUI()->Object())
        return picture;
    return nullptr;
  };
  struct Case {
    const char* change;
    bool reaches;
    std::function<void(MapPieceForce& piece, CounterImage& picture, engine::SceneObject& elsewhere)> apply;
  };
  const std::vector<Case> cases = {
      {"an object hidden elsewhere", false, [](auto&, auto&, engine::SceneObject& e) { e.SetActive(false); }},
      {"an object made elsewhere", false,
       [](auto&, auto&, engine::SceneObject& e) { engine::SceneObject::Create("Row", &e); }},
      {"a picture's object hidden", true, [](auto&, CounterImage& p, auto&) { p.Object()->SetActive(false); }},
      {"a picture disabled", true, [](auto&, CounterImage& p, auto&) { p.SetEnabled(false); }},
      {"a picture taken out of the counter", true,
       [](auto&, CounterImage& p, engine::SceneObject& e) { p.Object()->SetParent(&e); }},
      {"a picture destroyed", true, [](auto&, CounterImage& p, auto&) { p.Object()->Destroy(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto force = Force(NationType::FR, LandUnitType::C, 2);
    auto* piece = Counter(force);
    // A separate root with no parent, so what happens to it or under it stays outside the
    // counter's subtree.
    auto elsewhere = engine::SceneObject::Create("Tooltip");
    CounterImage* picture = shownPicture(*piece);
    ASSERT_NE(picture, nullptr);
    CounterFaceInputs inputs;
    RecordingCanvas first;
    inputs.Paint(*piece->GetUI(), first);
    ASSERT_TRUE(inputs.Same(*piece->GetUI()));
    // After the last case the picture no longer exists, so nothing below may use the pointer.
    c.apply(*piece, *picture, *elsewhere);
    // The cases elsewhere matter as much as the others: if every change in the tree counted, a
    // tooltip would have all faces painted again.
    EXPECT_EQ(inputs.Same(*piece->GetUI()), !c.reaches);
    RecordingCanvas anew;
    CounterFace::Paint(*piece->GetUI(), anew);
    // Each change that reaches the face paints it otherwise: a kept face would be a stale one.
    EXPECT_EQ(anew.Names() != first.Names(), c.reaches);
    elsewhere->Destroy();
    piece->Object()->Destroy();
  }
}

// A face whose template gives neither symbol nor text shows the symbol and the strength its units
// give: they read otherwise as soon as the units change, with no refresh of the counter.
TEST_F(CounterFaceTest, WhatABareFaceWasPaintedFromFollowsItsUnits) {
  auto force = Force(NationType::FR, LandUnitType::C, 2);
  inPlay.push_back(force);
  auto counter = engine::SceneObject::Create("Bare counter");
  auto* view = counter->AddComponent<MapPieceUIForce>();
  // The parts are hung under the view before Set is called. Child(0) and Child(1) below rely on
  // the order of creation: front first, then name.
  engine::SceneObject::Create("Front", counter.get())->AddComponent<MapPieceComponentFront>();
  counter->Child(0)->AddComponent<CounterImage>();
  auto* name = engine::SceneObject::Create("Name", counter.get())->AddComponent<MapPieceComponentShortName>();
  counter->Child(1)->AddComponent<CounterText>();
  view->Set(force);
  name->SetText("");
  CounterFaceInputs inputs;
  RecordingCanvas first;
  inputs.Paint(*view, first);
  ASSERT_EQ(first.Names(), std::vector<std::string>{"land/Counter_Cavalry"});
  ASSERT_EQ(first.texts.size(), 1u);
  EXPECT_EQ(first.texts[0].text, "2");
  EXPECT_TRUE(inputs.Same(*view));
  // UpdateView is left out on purpose: the inputs have to notice the third unit by reading the
  // force itself.
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
  EXPECT_FALSE(inputs.Same(*view)) << "the strength the units give";
  RecordingCanvas stronger;
  inputs.Paint(*view, stronger);
  ASSERT_EQ(stronger.texts.size(), 1u);
  EXPECT_EQ(stronger.texts[0].text, "3");
  EXPECT_TRUE(inputs.Same(*view));
  // One cavalry unit leaves and one of infantry joins, so the count stays 3 - 1 + 1 = 3. The text
  // is unchanged and only the symbol can give the change away.
  force->RemoveLandUnit(force->GetLandUnits().front());
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  EXPECT_FALSE(inputs.Same(*view)) << "the symbol the arms give";
  RecordingCanvas mixed;
  inputs.Paint(*view, mixed);
  EXPECT_EQ(mixed.Names(), std::vector<std::string>{"land/Counter_Mixed"});
  EXPECT_EQ(mixed.texts[0].text, "3");
  EXPECT_TRUE(inputs.Same(*view));
  name->SetText("Corps");
  EXPECT_FALSE(inputs.Same(*view)) << "a text of its own";
  counter->Destroy();
}

// A counter that changes between two frames, each made in the room of the last, shows the change in
// the second: its items are those of a frame made anew, and those of its face painted anew once
// every answer kept about the tree is given up.
TEST_F(ImGuiCanvasTest, ACounterChangedBetweenFramesIsDrawnAsAFrameMadeAnew) {
  struct Case {
    const char* change;
    // Whether the second frame differs from the first, and whether its texts do.
    bool shows, textsChange;
    std::function<void(MapPieceForce& piece, LandForce& force)> apply;
  };
  // Builds a change that hides something, collects a whole frame in that state and then shows it
  // again. The end state equals the start, so the last frame must match the first although the one
  // between did not.
  auto frameBetween = [](auto hide, auto show) {
    return [hide, show](MapPieceForce& piece, LandForce& force) {
      hide(piece, force);
      std::vector<engine::DrawItem> between;
      engine::CollectFrame(engine::MainCamera(), between);
      show(piece, force);
    };
  };
  // The first object of the face whose parts stand below it, which is no part itself.
  auto partsHolder = [](MapPieceForce& piece) -> engine::SceneObject* {
    for (const auto& child : piece.GetUI()->Object()->Children())
      if (child->ChildCount() > 0) return child.get();
    return nullptr;
  };
  const std::vector<Case> cases = {
      {"nothing", false, false, [](auto&, auto&) {}},
      {"a unit joins", true, true,
       [](MapPieceForce& piece, LandForce& force) {
         force.AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
         piece.UpdateView();
       }},
      {"a unit leaves", true, true,
       [](MapPieceForce& piece, LandForce& force) {
         force.RemoveLandUnit(force.GetLandUnits().front());
         piece.UpdateView();
       }},
      {"a step of another arm is lost", true, true,
       [](MapPieceForce& piece, LandForce& force) {
         // Cavalry alone again after a frame of cavalry and foot: the symbol goes back.
         auto foot = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
         // Two cavalry units and one of foot make a mixed 3. Then the foot and one cavalry unit
         // go, leaving a single one: the cavalry symbol returns, but the strength now reads 1
         // instead of 2, so the frame still differs from the first.
         force.AddLandUnit(foot);
         piece.UpdateView();
         std::vector<engine::DrawItem> between;
         engine::CollectFrame(engine::MainCamera(), between);
         force.RemoveLandUnit(foot);
         force.RemoveLandUnit(force.GetLandUnits().front());
         piece.UpdateView();
       }},
      {"the force's mark of no supply is hidden", true, false,
       [](MapPieceForce& piece, LandForce& force) {
         force.hideOutOfSupply = true;
         piece.UpdateView();
       }},
      {"the force changes nation", true, true,
       [](MapPieceForce& piece, LandForce& force) {
         // The units carry a nation of their own, so they are changed along with the force;
         // changing the force alone would leave the two at odds.
         for (const auto& unit : force.GetLandUnits()) unit->SetNationType(NationType::AU);
         force.SetNationType(NationType::AU);
         piece.UpdateView();
       }},
      {"the nation's colours change", true, false,
       [](MapPieceForce& piece, LandForce& force) {
         auto nation = force.nation();
         ASSERT_TRUE(nation);
         nation->counterBackgroundColor = Color(0.2f, 0.6f, 0.3f, 1);
         piece.UpdateView();
       }},
      {"the counter is selected", true, false, [](MapPieceForce& piece, auto&) { piece.GetUI()->SetSelected(true); }},
      {"the counter moved", true, false, [](MapPieceForce& piece, auto&) { piece.SetPositionOffset(1.5f); }},
      {"the camera zooms out", true, false, [](auto&, auto&) { engine::MainCamera().position.y = 90; }},
      {"the counter is hidden for a frame", false, false,
       frameBetween([](MapPieceForce& piece, auto&) { piece.Object()->SetActive(false); },
                    [](MapPieceForce& piece, auto&) { piece.Object()->SetActive(true); })},
      {"a part's parent is made inactive", true, true,
       [partsHolder](MapPieceForce& piece, auto&) {
         engine::SceneObject* holder = partsHolder(piece);
         ASSERT_NE(holder, nullptr);
         holder->SetActive(false);
       }},
      {"a part's parent is made inactive for a frame", false, false,
       frameBetween([partsHolder](MapPieceForce& piece, auto&) { partsHolder(piece)->SetActive(false); },
                    [partsHolder](MapPieceForce& piece, auto&) { partsHolder(piece)->SetActive(true); })},
  };
  // Collects the texts in drawing order, so a change of order counts as a change too.
  auto shown = [](const std::vector<engine::DrawItem>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items)
      if (item.kind == engine::DrawItemKind::Text) texts.push_back(item.text);
    return texts;
  };
  // Compares what is visible of the items. keptId is not among it, because this function also
  // compares against a face painted into a separate builder; the loop over the collected frames
  // checks keptId itself.
  auto sameItems = [](const std::vector<engine::DrawItem>& a, const std::vector<engine::DrawItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].kind != b[i].kind || a[i].points != b[i].points || a[i].colors != b[i].colors ||
          a[i].indices != b[i].indices || a[i].text != b[i].text || !(a[i].at == b[i].at) ||
          a[i].pixelSize != b[i].pixelSize || !(a[i].color == b[i].color))
        return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto force = Force(NationType::FR, LandUnitType::C, 2);
    auto* piece = Counter(force);
    // The ground is the nation's, shared by every case, and is put back at the end of the loop.
    const Color ground = force->nation()->counterBackgroundColor;
    // The main camera is shared as well, and one case moves it up to 90, so each case starts by
    // placing it anew.
    engine::MainCamera().width = 800;
    engine::MainCamera().height = 600;
    engine::MainCamera().position = {0, 40, 0};
    engine::MainCamera().pitch = 90;
    std::vector<engine::DrawItem> items;
    engine::CollectFrame(engine::MainCamera(), items);
    // The second collection goes into the same vector, so the frame taken as the first was already
    // made in the room of another.
    engine::CollectFrame(engine::MainCamera(), items);
    const std::vector<std::string> before = shown(items);
    const std::vector<engine::DrawItem> first = items;
    ASSERT_FALSE(items.empty());
    c.apply(*piece, *force);
    // Reuses the vector, and with it whatever the last frame left in its items; a field not
    // written anew would show up against the fresh frame below.
    engine::CollectFrame(engine::MainCamera(), items);
    const std::vector<engine::DrawItem> fresh = engine::CollectFrame(engine::MainCamera());
    ASSERT_EQ(items.size(), fresh.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].kind, fresh[i].kind) << " item " << i;
      EXPECT_EQ(items[i].points, fresh[i].points) << " item " << i;
      EXPECT_EQ(items[i].colors, fresh[i].colors) << " item " << i;
      EXPECT_EQ(items[i].indices, fresh[i].indices) << " item " << i;
      EXPECT_EQ(items[i].text, fresh[i].text) << " item " << i;
      EXPECT_EQ(items[i].at, fresh[i].at) << " item " << i;
      EXPECT_EQ(items[i].keptId, fresh[i].keptId) << " item " << i;
    }
    EXPECT_EQ(!sameItems(items, first), c.shows);
    // An object made and destroyed changes the tree: nothing kept about it is taken for the face
    // painted anew, straight into a builder of its own.
    engine::SceneObject::Create("Scratch")->Destroy();
    engine::FrameBuilder own(engine::MainCamera());
    {
      // The offset is added to the map position because one case moves the counter by it; without
      // it the face painted anew would stand 1.5 away from the one in the frame.
      MapCounterCanvas canvas(engine::MainCamera(), own, *piece->layer(),
                              piece->mapPosition() + piece->GetLocalPositionOffset(), MapPieceLayer::TileSize);
      CounterFace::Paint(*piece->GetUI(), canvas);
    }
    EXPECT_TRUE(sameItems(items, own.Finish())) << "the frame shows the face as painted anew";
    // The strength and the labels shown follow the units and the nation at once.
    EXPECT_EQ(shown(items) != before, c.textsChange);
    GD::GetNation(NationType::FR)->counterBackgroundColor = ground;
    // A collected frame takes in the whole scene, while the builder above holds one face. A
    // counter left over from this case would add its items to the next and break the comparison.
    piece->Object()->Destroy();
  }
}

}  // namespace
}  // namespace counters_test
