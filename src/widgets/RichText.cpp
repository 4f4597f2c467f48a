// Rich text: parsing, escaping and line layout.
#include "widgets/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// Only A to Z change, so the bytes of multi-byte characters pass through untouched, whatever the
// locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The value after "name=" without its quotes; nullopt when the tag is not of that name.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  // A tag that is no longer than the name cannot hold a value. A longer word such as "colorful"
  // passes here but fails below, where "=" must follow the name.
  if (tag.size() <= name.size() || !EqualsNoCase(tag.substr(0, name.size()), name)) return std::nullopt;
  std::string_view rest = Trim(tag.substr(name.size()));
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  rest = Trim(rest.substr(1));
  // Only a matching pair of quotes is removed; the size test keeps a lone quote from counting as
  // both ends.
  if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') && rest.back() == rest.front())
    rest = rest.substr(1, rest.size() - 2);
  return rest;
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "12px" fails. Writing !(value >= 0) also turns away NaN,
  // which value < 0 would let through.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1000) return std::nullopt;
  return value;
}

std::optional<Color> HexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower((unsigned char)c));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  // Every digit is checked before any is used, so the -1 of digit never gets into the sums below.
  for (char c : text)
    if (digit(c) < 0) return std::nullopt;
  auto pair = [&](std::size_t at) { return float(digit(text[at]) * 16 + digit(text[at + 1])) / 255.0f; };
  // Times 17 repeats the digit: f becomes 15 * 17 = 255 and 8 becomes 136, so "#f80" equals
  // "#ff8800".
  auto single = [&](std::size_t at) { return float(digit(text[at]) * 17) / 255.0f; };
  if (text.size() == 3) return Color(single(0), single(1), single(2), 1);
  if (text.size() == 6) return Color(pair(0), pair(2), pair(4), 1);
  if (text.size() == 8) return Color(pair(0), pair(2), pair(4), pair(6));
  return std::nullopt;
}

// The style stacks of an open parse.
struct ParseState {
  // Depth counters are enough for on-or-off styles; colours, sizes and links need stacks, since an
  // end tag must bring back the enclosing value.
  int bold = 0;
  int italic = 0;
  int superscript = 0;
  std::vector<Color> colors;
  std::vector<std::pair<float, bool>> sizes;  // value, absolute
  std::vector<std::string> links;

  RichStyle Style() const {
    RichStyle style;
    style.bold = bold > 0;
    style.italic = italic > 0;
    style.superscript = superscript > 0;
    if (!colors.empty()) style.color = colors.back();
    // Only the innermost size counts and nested ones do not multiply: 50% inside 50% is still a
    // scale of 0.5.
    if (!sizes.empty()) {
      if (sizes.back().second)
        style.size = sizes.back().first;
      else
        style.scale = sizes.back().first;
    }
    if (!links.empty()) style.link = links.back();
    return style;
  }
};

template <class T>
void Pop(std::vector<T>& stack) {
  // An end tag with nothing open is dropped without effect.
  if (!stack.empty()) stack.pop_back();
}

// A recognised tag, read without changing anything, so that an unknown one costs nothing.
struct TagOp {
  enum Kind {
    Bold,
    EndBold,
    Italic,
    EndItalic,
    Sup,
    EndSup,
    ColorOpen,
    EndColor,
    SizeOpen,
    EndSize,
    LinkOpen,
    EndLink,
    Break
  };
  Kind kind = Bold;
  Color color;
  float size = 0;
  bool absolute = false;
  // Points into the markup being parsed, so it holds only as long as that text; Apply copies it
  // into a string.
  std::string_view link;
};

std::optional<TagOp> ReadTag(std::string_view tag) {
  tag = Trim(tag);
  TagOp op;
  auto simple = [&](TagOp::Kind kind) {
    op.kind = kind;
    return std::optional<TagOp>(op);
  };
  if (EqualsNoCase(tag, "b")) return simple(TagOp::Bold);
  if (EqualsNoCase(tag, "/b")) return simple(TagOp::EndBold);
  if (EqualsNoCase(tag, "i")) return simple(TagOp::Italic);
  if (EqualsNoCase(tag, "/i")) return simple(TagOp::EndItalic);
  if (EqualsNoCase(tag, "sup")) return simple(TagOp::Sup);
  if (EqualsNoCase(tag, "/sup")) return simple(TagOp::EndSup);
  if (EqualsNoCase(tag, "/color")) return simple(TagOp::EndColor);
  if (EqualsNoCase(tag, "/size")) return simple(TagOp::EndSize);
  if (EqualsNoCase(tag, "/link")) return simple(TagOp::EndLink);
  if (EqualsNoCase(tag, "br") || EqualsNoCase(tag, "br/") || EqualsNoCase(tag, "br /")) return simple(TagOp::Break);
  if (auto value = Attribute(tag, "color")) {
    auto color = value->starts_with('#') ? HexColor(*value) : RichText::NamedColor(*value);
    // An unknown colour makes the whole tag unrecognised, and Parse then shows it as ordinary
    // text.
    if (!color) return std::nullopt;
    op.kind = TagOp::ColorOpen;
    op.color = *color;
    return op;
  }
  if (auto value = Attribute(tag, "size")) {
    bool percent = value->ends_with('%');
    auto number = ParseFloat(percent ? value->substr(0, value->size() - 1) : *value);
    if (!number) return std::nullopt;
    op.kind = TagOp::SizeOpen;
    // "150%" becomes a scale of 1.5 on the base size, while "24" is stored as the size itself.
    op.size = percent ? *number / 100.0f : *number;
    op.absolute = !percent;
    return op;
  }
  if (auto value = Attribute(tag, "link")) {
    op.kind = TagOp::LinkOpen;
    op.link = *value;
    return op;
  }
  return std::nullopt;
}

void Apply(const TagOp& op, ParseState& state) {
  switch (op.kind) {
    case TagOp::Bold:
      ++state.bold;
      break;
    case TagOp::EndBold:
      // Stops at zero; a stray end tag would otherwise cancel the next opening one.
      state.bold = std::max(0, state.bold - 1);
      break;
    case TagOp::Italic:
      ++state.italic;
      break;
    case TagOp::EndItalic:
      state.italic = std::max(0, state.italic - 1);
      break;
    case TagOp::Sup:
      ++state.superscript;
      break;
    case TagOp::EndSup:
      state.superscript = std::max(0, state.superscript - 1);
      break;
    case TagOp::ColorOpen:
      state.colors.push_back(op.color);
      break;
    case TagOp::EndColor:
      Pop(state.colors);
      break;
    case TagOp::SizeOpen:
      state.sizes.emplace_back(op.size, op.absolute);
      break;
    case TagOp::EndSize:
      Pop(state.sizes);
      break;
    case TagOp::LinkOpen:
      state.links.emplace_back(op.link);
      break;
    case TagOp::EndLink:
      Pop(state.links);
      break;
    // Parse handles a break itself, because it ends a run and leaves the style as it is.
    case TagOp::Break:
      break;
  }
}

// The code point at `at` and the position after it; a byte that starts no valid sequence
// counts as one character of its own.
char32_t Decode(std::string_view text, std::size_t at, std::size_t& next) {
  unsigned char c = (unsigned char)text[at];
  // The leading bits give the sequence length: 110 is two bytes, 1110 three, 11110 four. A
  // continuation byte in the lead position gives 0.
  int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // The length test also keeps a sequence cut off at the end of the text from being read past it.
  if (length == 0 || at + std::size_t(length) > text.size()) {
    next = at + 1;
    return 0xFFFD;
  }
  // The mask strips the length bits of the lead byte. For C3 A9: C3 & 1F = 3, then 3 shifted by
  // six bits, with 29 joined on, gives E9.
  char32_t value = length == 1 ? c : c & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char more = (unsigned char)text[at + std::size_t(i)];
    if ((more >> 6) != 2) {
      // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh on
      // the next call.
      next = at + 1;
      return 0xFFFD;
    }
    value = (value << 6) | (more & 0x3F);
  }
  next = at + std::size_t(length);
  return value;
}

}  // namespace

std::optional<Color> RichText::NamedColor(std::string_view name) {
  static const std::pair<const char*, Color> colors[] = {
      {"black", {0, 0, 0, 1}},           {"blue", {0.36f, 0.62f, 1.0f, 1}}, {"green", {0.2f, 0.8f, 0.3f, 1}},
      {"orange", {1.0f, 0.6f, 0.1f, 1}}, {"purple", {0.7f, 0.4f, 0.9f, 1}}, {"red", {1.0f, 0.3f, 0.25f, 1}},
      {"white", {1, 1, 1, 1}},           {"yellow", {1.0f, 0.9f, 0.2f, 1}}, {"grey", {0.6f, 0.6f, 0.6f, 1}}};
  for (const auto& [known, color] : colors)
    if (EqualsNoCase(name, known)) return color;
  return std::nullopt;
}

// One pass over the markup: a plain stretch is copied, then the character that stopped it is
// treated as a tag, an entity or a line end. A run is closed when the style changes or a line
// ends, so each run has one style. What is not recognised stays in the text as written.
std::vector<RichRun> RichText::Parse(std::string_view markup) {
  std::vector<RichRun> runs;
  runs.reserve(8);
  ParseState state;
  RichRun current;
  // The style of the text being gathered is made only when a tag changes it.
  auto restyle = [&] {
    RichStyle style = state.Style();
    // A tag that changes nothing visible, such as bold inside bold, does not split the run.
    if (style == current.style) return;
    // With no text gathered yet the run is simply restyled, so adjacent tags leave no empty runs
    // behind.
    if (!current.text.empty()) {
      runs.push_back(std::move(current));
      current = RichRun{};
    }
    current.style = std::move(style);
  };
  auto breakLine = [&] {
    current.lineBreak = true;
    // Copied before the move, because the next line carries on in the same style. The run is
    // pushed even when empty, which is how a blank line between two breaks survives.
    RichStyle style = current.style;
    runs.push_back(std::move(current));
    current = RichRun{};
    current.style = std::move(style);
  };
  for (std::size_t i = 0; i < markup.size();) {
    // A carriage return also ends the stretch, and the last step of the loop then skips it, so
    // "\r\n" makes one break.
    std::size_t next = i;
    while (next < markup.size() && markup[next] != '<' && markup[next] != '&' && markup[next] != '\n' &&
           markup[next] != '\r')
      ++next;
    current.text.append(markup.substr(i, next - i));
    i = next;
    if (i >= markup.size()) break;
    char c = markup[i];
    if (c == '<') {
      // A tag ends at the first '>' with no '<' before it.
      std::size_t close = i + 1;
      while (close < markup.size() && markup[close] != '>' && markup[close] != '<') ++close;
      if (close < markup.size() && markup[close] == '>')
        if (auto op = ReadTag(markup.substr(i + 1, close - i - 1))) {
          if (op->kind == TagOp::Break) {
            breakLine();
          } else {
            Apply(*op, state);
            restyle();
          }
          i = close + 1;
          continue;
        }
      // Only this one character becomes text; scanning resumes right after it, so a real tag
      // further on is still found.
      current.text += '<';
      ++i;
      continue;
    }
    if (c == '&') {
      static const std::pair<std::string_view, char> entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
      bool decoded = false;
      for (const auto& [entity, character] : entities)
        if (markup.substr(i, entity.size()) == entity) {
          current.text += character;
          // Moving past the entity means it is decoded once: "&amp;lt;" comes out as "&lt;", not
          // as a bracket.
          i += entity.size();
          decoded = true;
          break;
        }
      if (!decoded) {
        current.text += '&';
        ++i;
      }
      continue;
    }
    if (c == '\n') breakLine();
    ++i;
  }
  if (!current.text.empty()) runs.push_back(std::move(current));
  return runs;
}

std::string RichText::Escape(std::string_view plain) {
  std::string escaped;
  escaped.reserve(plain.size() + 8);
  // A closing bracket needs no escape, since without an opening one it is plain text to Parse. The
  // ampersand does, or text that already looks like an entity would be decoded.
  for (char c : plain) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else
      escaped += c;
  }
  return escaped;
}

std::string RichText::PlainText(std::string_view markup) {
  std::string plain;
  for (const RichRun& run : Parse(markup)) {
    plain += run.text;
    if (run.lineBreak) plain += '\n';
  }
  return plain;
}

float RichText::SizeOf(const RichStyle& style, float baseSize) {
  // An absolute size ignores the base. With base 20 and a scale of 1.5 the text is 30, and as a
  // superscript 19.5.
  float size = style.size ? *style.size : baseSize * style.scale;
  return style.superscript ? size * 0.65f : size;
}

namespace {

// Cuts runs into placed pieces, line by line. Pieces wait in line_ with only x and width known; y
// and height are set in FinishLine, because a later, taller piece can still lower the shared
// baseline. Between Open and Close, open_ is the piece being measured and is not yet in line_.
class LineBuilder {
 public:
  LineBuilder(RichLayout& layout, float baseSize, float wrapWidth, const RichTextMetrics& metrics)
      : layout_(layout), baseSize_(baseSize), wrapWidth_(wrapWidth), metrics_(metrics) {}

  void AddRun(std::size_t runIndex) {
    const RichRun& run = layout_.runs[runIndex];
    float size = RichText::SizeOf(run.style, baseSize_);
    std::string_view text = run.text;
    Open(runIndex, 0, size);
    for (std::size_t at = 0; at < text.size();) {
      std::size_t next = at;
      char32_t character = Decode(text, at, next);
      float advance = metrics_.Advance(character, run.style.bold, size);
      // A space does not wrap but hangs over the edge. The test on x_ lets a character wider than
      // the whole line stand on it, instead of leaving an empty line before it. A wrap width of
      // zero or less turns wrapping off.
      if (wrapWidth_ > 0 && x_ + advance > wrapWidth_ && x_ > 0 && character != U' ') Wrap(runIndex, at, size);
      x_ += advance;
      // line_.size() is the index the open piece will get when closed. The offset and x lie after
      // the space, so the space stays on the upper line.
      if (character == U' ') breakPoint_ = Break{line_.size(), std::uint32_t(next), x_, true};
      at = next;
    }
    Close(std::uint32_t(text.size()));
    if (run.lineBreak) FinishLine();
  }

  void Finish() {
    // Text that ends in a line break has an empty line_ here and gets no extra line.
    if (!line_.empty()) FinishLine();
    layout_.height = top_;
  }

 private:
  struct Break {
    std::size_t piece = 0;
    std::uint32_t offset = 0;
    float x = 0;
    bool valid = false;
  };

  void Open(std::size_t run, std::uint32_t begin, float size) {
    open_ = RichPlacedRun{run, begin, begin, x_, 0, 0, 0, size};
  }
  void Close(std::uint32_t end) {
    open_.end = end;
    open_.width = x_ - open_.x;
    // Pieces without bytes are dropped, for instance when a wrap falls exactly at the start of a
    // run.
    if (open_.end > open_.begin) line_.push_back(open_);
  }

  // The line is full before byte `at` of the run: it ends after its last blank, or here.
  void Wrap(std::size_t runIndex, std::size_t at, float size) {
    // Closing comes first, so that the break point's index can refer to the piece just measured.
    Close(std::uint32_t(at));
    std::vector<RichPlacedRun> moved;
    // Without a blank on the line nothing is carried over: shift stays x_, and the word is cut at
    // this character.
    float shift = x_;
    if (breakPoint_.valid && breakPoint_.piece < line_.size()) {
      shift = breakPoint_.x;
      RichPlacedRun& split = line_[breakPoint_.piece];
      // With characters 10 wide and a width of 50, "ab cdef" overflows at e. The break is at
      // offset 3, x 30, so the piece of bytes 0 to 5 is split: "ab " keeps width 30, and "cd"
      // moves down with width 20.
      if (breakPoint_.offset < split.end) {
        RichPlacedRun rest = split;
        rest.begin = breakPoint_.offset;
        rest.x = breakPoint_.x;
        rest.width = split.x + split.width - breakPoint_.x;
        moved.push_back(rest);
        split.end = breakPoint_.offset;
        split.width = breakPoint_.x - split.x;
      }
      // Later pieces belong to the same unbroken word, which may span several runs, and move down
      // with it.
      moved.insert(moved.end(), line_.begin() + std::ptrdiff_t(breakPoint_.piece) + 1, line_.end());
      line_.resize(breakPoint_.piece + 1);
      if (line_.back().end <= line_.back().begin) line_.pop_back();
    }
    // Taken before FinishLine, which sets x_ back to 0. In the example 50 - 30 = 20, where e then
    // continues after "cd".
    float carried = x_ - shift;
    FinishLine();
    for (RichPlacedRun& piece : moved) piece.x -= shift;
    line_ = std::move(moved);
    x_ = carried;
    Open(runIndex, std::uint32_t(at), size);
  }

  void FinishLine() {
    float ascent = metrics_.Ascent(baseSize_);
    float height = line_.empty() ? metrics_.LineHeight(baseSize_) : 0;
    for (const RichPlacedRun& piece : line_) {
      // Superscripts do not count, so a raised figure does not push the lines apart.
      if (layout_.runs[piece.run].style.superscript) continue;
      ascent = std::max(ascent, metrics_.Ascent(piece.size));
      height = std::max(height, metrics_.LineHeight(piece.size));
    }
    // Reached with a height of 0 when the line holds only superscripts; it then gets the height of
    // base-size text.
    if (height == 0) height = metrics_.LineHeight(baseSize_);
    float width = 0;
    for (RichPlacedRun& piece : line_) {
      // Puts all pieces on one baseline: beside an ascent of 16, a piece with an ascent of 8
      // starts 8 lower.
      piece.y = top_ + ascent - metrics_.Ascent(piece.size);
      // A superscript sits half its size above the baseline's own text.
      if (layout_.runs[piece.run].style.superscript) piece.y -= piece.size * 0.5f;
      piece.height = metrics_.LineHeight(piece.size);
      width = std::max(width, piece.x + piece.width);
      layout_.placed.push_back(piece);
    }
    layout_.width = std::max(layout_.width, width);
    top_ += height;
    ++layout_.lines;
    line_.clear();
    x_ = 0;
    // The old break point indexes pieces that are now gone from line_, so it must not outlive the
    // line.
    breakPoint_ = Break{};
  }

  RichLayout& layout_;
  float baseSize_;
  float wrapWidth_;
  // Held by reference, like the layout, so both must outlive the builder.
  const RichTextMetrics& metrics_;
  std::vector<RichPlacedRun> line_;
  RichPlacedRun open_;
  Break breakPoint_;
  float x_ = 0;
  float top_ = 0;
};

}  // namespace

RichLayout RichText::Layout(std::vector<RichRun> runs, float baseSize, float wrapWidth,
                            const RichTextMetrics& metrics) {
  RichLayout layout;
  // The runs must be in place before building starts, because pieces refer to them by index and
  // copy no text.
  layout.runs = std::move(runs);
  layout.placed.reserve(layout.runs.size() + 4);
  LineBuilder builder(layout, baseSize, wrapWidth, metrics);
  for (std::size_t i = 0; i < layout.runs.size(); ++i) builder.AddRun(i);
  builder.Finish();
  return layout;
}

std::string RichLayout::LinkAt(float x, float y) const {
  for (const RichPlacedRun& piece : placed) {
    const std::string& link = runs[piece.run].style.link;
    if (link.empty()) continue;
    // Right and bottom edges are excluded, so a point on the border of two adjoining pieces
    // belongs to just one.
    if (x >= piece.x && x < piece.x + piece.width && y >= piece.y && y < piece.y + piece.height) return link;
  }
  return {};
}

std::optional<std::vector<float>> RichLayout::LinkRect(std::string_view link) const {
  for (const RichPlacedRun& piece : placed)
    if (runs[piece.run].style.link == link) return std::vector<float>{piece.x, piece.y, piece.width, piece.height};
  return std::nullopt;
}
