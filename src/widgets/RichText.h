// Rich text: the mark-up of the game's texts parsed into styled runs, laid out into lines, links found by position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "infra/Color.h"

// The look of one run of text.
struct RichStyle {
  bool bold = false;
  bool italic = false;
  // Unset: the label's own colour.
  std::optional<Color> color;
  // Relative to the label's size; <size=N> gives an absolute size in pixels instead.
  float scale = 1.0f;
  std::optional<float> size;
  bool superscript = false;
  // The id of the enclosing <link>; empty outside links.
  std::string link;

  bool operator==(const RichStyle&) const = default;
};

// Text of one style without line breaks; a run that ends a line has `lineBreak` set.
struct RichRun {
  std::string text;
  RichStyle style;
  bool lineBreak = false;

  bool operator==(const RichRun&) const = default;
};

// What laying out asks of the fonts: the advance of a character and the height of a line.
class RichTextMetrics {
 public:
  virtual ~RichTextMetrics() = default;
  virtual float Advance(char32_t character, bool bold, float size) const = 0;
  // The distance from the top of a line to its baseline.
  virtual float Ascent(float size) const { return size * 0.8f; }
  virtual float LineHeight(float size) const { return size * 1.2f; }
};

// A piece of one run placed on a line: bytes [begin, end) of the run's text.
struct RichPlacedRun {
  std::size_t run = 0;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  float x = 0, y = 0, width = 0, height = 0;
  float size = 0;
};

struct RichLayout {
  std::vector<RichRun> runs;
  std::vector<RichPlacedRun> placed;
  float width = 0;
  float height = 0;
  int lines = 0;

  std::string_view TextOf(const RichPlacedRun& piece) const {
    return std::string_view(runs[piece.run].text).substr(piece.begin, piece.end - piece.begin);
  }
  // The link under a point relative to the layout's top-left corner; empty when none.
  std::string LinkAt(float x, float y) const;
  // The rectangle (x, y, width, height) of the first piece of that link, for tests and focus.
  std::optional<std::vector<float>> LinkRect(std::string_view link) const;
};

class RichText {
 public:
  // Tags: <b>, <i>, <color="name"|#RRGGBB[AA]>, <size=N|N%>, <sup>, <link="id">, their closing
  // forms, and <br>; "\n" breaks lines too. The entities &lt; &gt; &amp; stand for the
  // characters. Anything else, an unknown tag included, is shown as written.
  static std::vector<RichRun> Parse(std::string_view markup);
  // Plain text (typed by a player, or from the cloud) as rich text that shows exactly as typed:
  // no tag of it takes effect.
  static std::string Escape(std::string_view plain);
  // The text without mark-up, line breaks as "\n".
  static std::string PlainText(std::string_view markup);
  // Lines no wider than `wrapWidth` (0: no wrapping), broken after blanks where possible.
  static RichLayout Layout(std::vector<RichRun> runs, float baseSize, float wrapWidth, const RichTextMetrics& metrics);
  static RichLayout Layout(std::string_view markup, float baseSize, float wrapWidth, const RichTextMetrics& metrics) {
    return Layout(Parse(markup), baseSize, wrapWidth, metrics);
  }
  static float SizeOf(const RichStyle& style, float baseSize);
  // The colours that <color="name"> knows.
  static std::optional<Color> NamedColor(std::string_view name);
};
