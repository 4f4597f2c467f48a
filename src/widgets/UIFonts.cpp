// The interface's fonts and the drawing of rich text.
#include "widgets/UIFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "infra/PathUtil.h"
#include "widgets/FontAdapter.h"

namespace {

// Two sizes per weight: small text stays sharp, titles are not blown up from small glyphs.
constexpr float kSmall = 20;
constexpr float kLarge = 40;

// Index 0 holds the font at kSmall, index 1 at kLarge. The atlas owns the fonts, so these pointers
// must be forgotten when it goes.
struct FontSet {
  ImFont* regular[2] = {nullptr, nullptr};
  ImFont* bold[2] = {nullptr, nullptr};
  bool loaded = false;
};

FontSet& Fonts() {
  static FontSet fonts;
  return fonts;
}

const ImWchar* GlyphRanges() {
  // Latin with its extensions (the names of Europe's places and people), dashes, quotes, the
  // ellipsis and the euro sign.
  static const ImWchar ranges[] = {0x0020, 0x024F, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};
  // The list holds pairs of first and last character, ended by 0. It is static because ImGui keeps
  // the pointer and reads it when the atlas is built.
  return ranges;
}

}  // namespace

std::string UIFonts::BoldFileFor(const std::string& regularFile) {
  const std::string suffix = ".ttf";
  // A bare ".ttf" or another ending such as ".otf" gives an empty name, which Load treats as no
  // bold file.
  if (regularFile.size() <= suffix.size() || !regularFile.ends_with(suffix)) return {};
  return regularFile.substr(0, regularFile.size() - suffix.size()) + "-Bold" + suffix;
}

bool UIFonts::Load(ImFontAtlas& atlas) {
  Forget();
  auto plain = FontAdapter::LoadFont(FontAdapter::PlainFontName);
  if (!plain || !PathUtil::FileExists(plain->filePath)) return false;
  std::string boldFile = BoldFileFor(plain->filePath);
  // The regular file then serves both weights: bold text still appears, but no heavier.
  if (boldFile.empty() || !PathUtil::FileExists(boldFile)) boldFile = plain->filePath;
  FontSet& fonts = Fonts();
  float sizes[2] = {kSmall, kLarge};
  for (int i = 0; i < 2; ++i) {
    fonts.regular[i] = atlas.AddFontFromFileTTF(plain->filePath.c_str(), sizes[i], nullptr, GlyphRanges());
    fonts.bold[i] = atlas.AddFontFromFileTTF(boldFile.c_str(), sizes[i], nullptr, GlyphRanges());
  }
  // All four fonts must load; otherwise Font ignores the whole set, so it cannot return a null
  // entry from it.
  fonts.loaded = fonts.regular[0] && fonts.regular[1] && fonts.bold[0] && fonts.bold[1];
  return fonts.loaded;
}

bool UIFonts::Loaded() { return Fonts().loaded; }

void UIFonts::Forget() { Fonts() = {}; }

ImFont* UIFonts::Font(bool bold, float size) {
  FontSet& fonts = Fonts();
  // ImGui::GetFont needs a context; without one the result is null, and the metrics below fall
  // back to estimates.
  if (!fonts.loaded) return ImGui::GetCurrentContext() ? ImGui::GetFont() : nullptr;
  // The switch lies at (20 + 40) / 2 = 30: size 30 takes the small font, 31 the large one.
  int index = size > (kSmall + kLarge) / 2 ? 1 : 0;
  return bold ? fonts.bold[index] : fonts.regular[index];
}

float ImGuiRichTextMetrics::Advance(char32_t character, bool bold, float size) const {
  ImFont* font = UIFonts::Font(bold, size);
  if (!font) return size * 0.5f;
  // Characters above 0xFFFF are measured as the replacement character, since ImWchar has 16 bits
  // by default.
  ImWchar glyph = character <= 0xFFFF ? ImWchar(character) : ImWchar(0xFFFD);
  // The advance is stored for the font's own size: 10 at size 20 becomes 8 at size 16.
  return font->GetCharAdvance(glyph) * size / font->FontSize;
}

float ImGuiRichTextMetrics::Ascent(float size) const {
  ImFont* font = UIFonts::Font(false, size);
  return font ? font->Ascent * size / font->FontSize : size * 0.8f;
}

// Rounds up to whole pixels: size 18 gives 22.5, so 23.
float ImGuiRichTextMetrics::LineHeight(float size) const { return std::ceil(size * 1.25f); }

void DrawRichText(ImDrawList* list, const RichLayout& layout, float x, float y, const Color& color, float alpha) {
  static const Color linkColor{0.45f, 0.70f, 1.0f, 1};
  for (const RichPlacedRun& piece : layout.placed) {
    const RichRun& run = layout.runs[piece.run];
    std::string_view text = layout.TextOf(piece);
    const RichStyle& style = run.style;
    // A run's own colour wins, then the link colour, then the caller's.
    Color c = style.color ? *style.color : !style.link.empty() ? linkColor : color;
    ImU32 ink = ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
    ImFont* font = UIFonts::Font(style.bold, piece.size);
    if (!font) continue;
    ImVec2 at(x + piece.x, y + piece.y);
    // AddText appends vertices, so this count marks where the piece begins and the slant leaves
    // earlier text alone.
    int firstVertex = list->VtxBuffer.Size;
    list->AddText(font, piece.size, at, ink, text.data(), text.data() + text.size());
    if (style.italic) {
      // No oblique face ships with the fonts: slant the glyphs about their baseline.
      float baseline = at.y + font->Ascent * piece.size / font->FontSize;
      // A vertex 10 pixels above the baseline moves 2 to the right; one below it moves left.
      for (int i = firstVertex; i < list->VtxBuffer.Size; ++i)
        list->VtxBuffer[i].pos.x += (baseline - list->VtxBuffer[i].pos.y) * 0.2f;
    }
    if (!style.link.empty()) {
      // At size 20 the line lies 21 pixels below the top of the piece.
      float underline = at.y + piece.size * 1.05f;
      list->AddLine(ImVec2(at.x, underline), ImVec2(at.x + piece.width, underline), ink, 1.0f);
    }
  }
}
