// Rich text: the mark-up's runs, text typed by a player shown exactly as typed, lines and links.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "widgets/RichText.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"

namespace {

// Every character is half its size wide: widths in tests are counts of characters.
class HalfWidthMetrics : public RichTextMetrics {
 public:
  // Neither the character nor the flag changes the width, so the expected numbers below follow
  // from character count and size alone; bold text measures the same as plain.
  float Advance(char32_t, bool, float size) const override { return size * 0.5f; }
  float Ascent(float size) const override { return size; }
  // A line is 30 pixels high at size 20 and 60 at size 40, which the heights and the link probes
  // below count on.
  float LineHeight(float size) const override { return size * 1.5f; }
};

// One run written as text|flags, flags from b (bold), i (italic), s (superscript), n (ends a
// line), c (coloured), L=id (link).
std::string Describe(const RichRun& run) {
  // The flags are added in a fixed order, so an expected string must keep it: a bold, coloured
  // link reads "bcL=2516", never "cbL=2516". After the link come z with a size in pixels and %
  // with a relative scale.
  std::string flags;
  if (run.style.bold) flags += "b";
  if (run.style.italic) flags += "i";
  if (run.style.superscript) flags += "s";
  // Only the presence of a colour is recorded, not its value.
  if (run.style.color) flags += "c";
  if (run.lineBreak) flags += "n";
  if (!run.style.link.empty()) flags += "L=" + run.style.link;
  // The casts drop fractions, so the cases use values that come out whole: 30 gives "z30" and a
  // scale of 0.5 gives "%50".
  if (run.style.size) flags += "z" + std::to_string(int(*run.style.size));
  if (run.style.scale != 1) flags += "%" + std::to_string(int(run.style.scale * 100));
  return run.text + "|" + flags;
}

std::vector<std::string> DescribeAll(std::string_view markup) {
  std::vector<std::string> described;
  for (const RichRun& run : RichText::Parse(markup)) described.push_back(Describe(run));
  return described;
}

struct ParseCase {
  const char* name;
  const char* markup;
  // The expected runs in the order of the text, each as Describe writes it; a run without flags
  // still ends in the bar.
  std::vector<std::string> runs;
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

// Whole lists are compared, so a run split in two or an extra empty run fails as surely as a wrong
// style.
TEST_P(RichTextParseTest, MarkupBecomesStyledRuns) { EXPECT_EQ(DescribeAll(GetParam().markup), GetParam().runs); }

// A line break belongs to the run before it, so an empty line becomes a run without text that
// carries only n. A tag or colour the parser does not know stays in the text with its neighbours
// as one run, while a stray closing tag disappears.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParseTest,
    ::testing::Values(ParseCase{"Plain", "Battle of Wagram", {"Battle of Wagram|"}},
                      ParseCase{"Bold", "The <b>Guard</b> attacks", {"The |", "Guard|b", " attacks|"}},
                      ParseCase{"NestedItalicBold", "<i>a<b>b</b></i>c", {"a|i", "b|bi", "c|"}},
                      ParseCase{"JournalLink",
                                "Battle in <color=\"blue\"><b><link=\"2516\">Vienna</link></b></color>.",
                                {"Battle in |", "Vienna|bcL=2516", ".|"}},
                      ParseCase{"UnquotedLink", "<link=NorthSea>North Sea</link>", {"North Sea|L=NorthSea"}},
                      ParseCase{"HexColour", "<color=#FF8000>orange</color>", {"orange|c"}},
                      ParseCase{"Superscript", "Ney<sup>*</sup>", {"Ney|", "*|s"}},
                      ParseCase{"Sizes", "<size=30>big</size><size=50%>small</size>", {"big|z30", "small|%50"}},
                      ParseCase{"LineBreaks", "one\ntwo<br>three", {"one|n", "two|n", "three|"}},
                      ParseCase{"EmptyLine", "a\n\nb", {"a|n", "|n", "b|"}},
                      ParseCase{"UnknownTagShownAsWritten", "<blink>x</blink>", {"<blink>x</blink>|"}},
                      ParseCase{"BadColourShownAsWritten", "<color=\"mauve\">x", {"<color=\"mauve\">x|"}},
                      ParseCase{"LoneAngles", "3 < 4 > 2", {"3 < 4 > 2|"}},
                      ParseCase{"Entities", "&lt;b&gt; &amp; &copy;", {"<b> & &copy;|"}},
                      ParseCase{"StrayClosingTag", "</b>plain", {"plain|"}}),
    [](const auto& info) { return std::string(info.param.name); });

class TypedTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TypedTextTest, TextTypedByAPlayerShowsExactlyAsTyped) {
  std::string typed = GetParam();
  // Escaping the angle brackets alone would not do: a typed "&lt;b&gt;" would then come back as
  // "<b>", so the ampersand has to survive the round trip as well.
  std::string shown = RichText::Escape(typed);
  EXPECT_EQ(RichText::PlainText(shown), typed);
  // The plain text says nothing of styles, so the runs are checked too: typed mark-up must not
  // turn bold, coloured or into a link.
  for (const RichRun& run : RichText::Parse(shown)) {
    EXPECT_FALSE(run.style.bold);
    EXPECT_FALSE(run.style.color.has_value());
    EXPECT_TRUE(run.style.link.empty());
  }
}

// No naming function is given, so the cases are numbered; the strings hold characters that a test
// name may not.
INSTANTIATE_TEST_SUITE_P(Typed, TypedTextTest,
                         ::testing::Values("<link=\"2516\">Vienna</link>", "<b>bold</b> claim", "&lt;b&gt;",
                                           "Fish & chips", "<color=red>", "a<br>b", "&amp;amp;", "<", ""));

TEST(RichTextLayoutTest, LinesBreakAfterBlanksWithinTheWidth) {
  HalfWidthMetrics metrics;
  // 20 pixels a character at size 40: a width of 200 holds 10 characters.
  RichLayout layout = RichText::Layout("Marshal <b>Ney</b> crosses the Elbe", 40, 200, metrics);
  std::vector<std::string> lines;
  // No line starts at -1, so the first piece opens a line before lines.back() is used. Pieces with
  // the same top are joined, as a bold word and the plain blank after it are two pieces of one
  // line.
  float lastY = -1;
  for (const RichPlacedRun& piece : layout.placed) {
    if (piece.y != lastY) lines.emplace_back();
    lastY = piece.y;
    lines.back() += layout.TextOf(piece);
  }
  // "Marshal Ney", "Ney crosses" and "crosses the" are 11 characters each, 220 pixels, and so
  // break; "the Elbe" is 8, 160 pixels, and stays together. The blank remains at the end of the
  // line it closes.
  EXPECT_EQ(lines, (std::vector<std::string>{"Marshal ", "Ney ", "crosses ", "the Elbe"}));
  EXPECT_EQ(layout.lines, 4);
  EXPECT_FLOAT_EQ(layout.height, 4 * 60);
  EXPECT_LE(layout.width, 200);
}

TEST(RichTextLayoutTest, AWordLongerThanTheLineIsBrokenWhereItOverflows) {
  HalfWidthMetrics metrics;
  RichLayout layout = RichText::Layout("Constantinople", 20, 50, metrics);
  // Five characters of 10 pixels fill the 50, so the 14 letters fall into "Const", "antin" and
  // "ople". The count is asserted first because the pieces are then read by index, one to a line.
  ASSERT_EQ(layout.lines, 3);
  EXPECT_EQ(layout.TextOf(layout.placed[0]), "Const");
  EXPECT_EQ(layout.TextOf(layout.placed[2]), "ople");
}

TEST(RichTextLayoutTest, ALinkIsFoundUnderItsOwnTextOnly) {
  HalfWidthMetrics metrics;
  // A width of 0 sets no limit, so the whole text stays on one line.
  RichLayout layout = RichText::Layout("Go to <link=\"2516\">Vienna</link> now", 20, 0, metrics);
  // "Go to " is 6 characters of 10 pixels; "Vienna" spans 60 to 120.
  struct Probe {
    float x, y;
    const char* link;
  };
  // The line is 30 pixels high, so 29 still hits the link and 31 lies below it. 55 falls in the
  // blank before the word and 125 in the one after; an empty id means no link there.
  for (Probe probe :
       {Probe{65, 10, "2516"}, Probe{119, 29, "2516"}, Probe{55, 10, ""}, Probe{125, 10, ""}, Probe{65, 31, ""}})
    EXPECT_EQ(layout.LinkAt(probe.x, probe.y), probe.link) << probe.x << "," << probe.y;
  auto rect = layout.LinkRect("2516");
  ASSERT_TRUE(rect);
  // The first element is the left edge and the third the width, not the right edge, which would be
  // 120.
  EXPECT_FLOAT_EQ((*rect)[0], 60);
  EXPECT_FLOAT_EQ((*rect)[2], 60);
}

TEST(RichTextLayoutTest, ASuperscriptIsSmallerAndRaised) {
  HalfWidthMetrics metrics;
  RichLayout layout = RichText::Layout("Ney<sup>*</sup>", 20, 0, metrics);
  ASSERT_EQ(layout.placed.size(), 2u);
  // The superscript takes 0.65 of the size around it: 13 from 20.
  EXPECT_FLOAT_EQ(layout.placed[1].size, 13);
  // Its baseline (top plus its ascent) lies above the line's.
  EXPECT_LT(layout.placed[1].y + 13, layout.placed[0].y + 20);
  // It starts straight after the three 10-pixel letters of "Ney".
  EXPECT_FLOAT_EQ(layout.placed[1].x, 30);
}

class LinkLabelTest : public test_support::PellmoorTest {};

TEST_F(LinkLabelTest, AClickedLinkReachesTheLabelsListenersWithItsId) {
  auto* label = engine::SceneObject::Create("Label")->AddComponent<UITextLabel>();
  std::vector<std::string> heard;
  label->onLinkClicked.Add([&](const std::string& id) { heard.push_back(id); });
  label->OnLinkClicked("2516");
  // An empty id, which LinkAt gives where there is no link, must not reach the listeners.
  label->OnLinkClicked("");
  EXPECT_EQ(heard, std::vector<std::string>{"2516"});
}

// For a name that is not drawn, only the name and the flag count; the other values are fillers
// that the test does not read.
struct PictureCase {
  const char* name;
  bool drawn;
  DrawnPicture::Kind kind;
  int bands;
  int pips;
  const char* label;
};

// The fixture is already a gtest test class, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second test base.
class DrawnPictureTest : public test_support::PellmoorTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DrawnPictureTest, PicturesWithoutFilesAreDrawnFromData) {
  auto picture = UIPictures::Drawn(GetParam().name);
  ASSERT_EQ(picture.has_value(), GetParam().drawn);
  // Exists has to agree with Drawn: a picture made from data counts as present although it has no
  // file.
  EXPECT_EQ(UIPictures::Exists(GetParam().name, "flag"), GetParam().drawn);
  // Without a picture there is nothing more to compare, and the lines below would read an empty
  // optional.
  if (!picture) return;
  EXPECT_EQ(picture->kind, GetParam().kind);
  EXPECT_EQ(int(picture->bands.size()), GetParam().bands);
  EXPECT_EQ(picture->pips, GetParam().pips);
  EXPECT_EQ(picture->label, GetParam().label);
}

using K = DrawnPicture::Kind;
// The names alone decide the picture: "Dice4" gives a die of 4 pips, while "Dice7" gives none. A
// side's suffix does not enter the label, so "Lambda_Ho_AFR" is labelled "Ho".
INSTANTIATE_TEST_SUITE_P(
    Names, DrawnPictureTest,
    ::testing::Values(
        PictureCase{"Lambda_FR", true, K::Flag, 3, 0, "FR"}, PictureCase{"Lambda_Ho_AFR", true, K::Flag, 3, 0, "Ho"},
        PictureCase{"Lambda_Zz", false, K::Fill, 0, 0, ""}, PictureCase{"Lambda_Minor", false, K::Fill, 0, 0, ""},
        PictureCase{"HOME_PFR", true, K::Flag, 3, 0, ""}, PictureCase{"HOME_AFRPFR", true, K::Flag, 2, 0, ""},
        PictureCase{"Btn_Play_Random", true, K::Flag, 2, 0, "?"}, PictureCase{"Dice4", true, K::Die, 0, 4, ""},
        PictureCase{"Dice7", false, K::Fill, 0, 0, ""}, PictureCase{"AFR_Seal_Victory", true, K::Seal, 0, 0, ""},
        PictureCase{"Icon_Warning", true, K::Icon, 0, 0, "!"},
        PictureCase{"UI_Fond_OptionsMenu", true, K::Fill, 0, 0, ""},
        PictureCase{"Main_Load_Background", true, K::Fill, 0, 0, ""}, PictureCase{"Unknown", false, K::Fill, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnFlagTest, ANationsFlagWearsItsCounterColoursAndTheSideItServes) {
  auto france = UIPictures::Drawn("Lambda_FR");
  auto holland = UIPictures::Drawn("Lambda_Ho_AFR");
  auto england = UIPictures::Drawn("Lambda_EN");
  // All three are read through below, so a missing one must end the test here.
  ASSERT_TRUE(france && holland && england);
  EXPECT_EQ(france->bands[0], Color(0.462f, 0.616f, 0.703f, 1));
  // A name without a side's suffix has no side band; with "_AFR" the band takes the first colour
  // of England's flag.
  EXPECT_FALSE(france->sideBand);
  ASSERT_TRUE(holland->sideBand);
  EXPECT_EQ(*holland->sideBand, england->bands[0]);
}

}  // namespace
