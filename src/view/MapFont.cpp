// The game's font for text drawn on the map.
#include "view/MapFont.h"

#include <imgui.h>

#include <cmath>
#include <cstring>

#include "infra/PathUtil.h"
#include "widgets/FontAdapter.h"
#include "widgets/UIFonts.h"

namespace {

// Latin with its extensions: the map's names are European.
const ImWchar* GlyphRanges() {
  // ImGui reads the ranges as inclusive pairs ended by a zero and keeps only the pointer until the
  // atlas is built, so the array has to be static. U+FFFD is baked because Layout puts it in place
  // of characters beyond 16 bits.
  static const ImWchar ranges[] = {0x0020, 0x024F, 0x2010, 0x2027, 0xFFFD, 0xFFFD, 0};
  return ranges;
}

// "Sans.ttf" gives "Sans-Oblique.ttf"; a name with another ending, or nothing before ".ttf", gives
// an empty string. Whether the file exists is left to Load to check.
std::string ObliqueFileFor(const std::string& regularFile) {
  const std::string suffix = ".ttf";
  if (regularFile.size() <= suffix.size() || !regularFile.ends_with(suffix)) return {};
  return regularFile.substr(0, regularFile.size() - suffix.size()) + "-Oblique" + suffix;
}

}  // namespace

MapFont::MapFont() : fonts_(std::make_unique<ImFontAtlas>()) {}

MapFont::~MapFont() = default;

std::shared_ptr<MapFont> MapFont::Load() {
  auto plain = FontAdapter::LoadFont(FontAdapter::PlainFontName);
  if (!plain || !PathUtil::FileExists(plain->filePath)) return nullptr;
  std::string boldFile = UIFonts::BoldFileFor(plain->filePath);
  // A missing bold file falls back to the regular one, so bold_ is filled either way. A missing
  // oblique file leaves italic_ empty, and Pick then uses regular_.
  if (boldFile.empty() || !PathUtil::FileExists(boldFile)) boldFile = plain->filePath;
  std::string obliqueFile = ObliqueFileFor(plain->filePath);
  std::shared_ptr<MapFont> font(new MapFont());
  font->hasItalic_ = !obliqueFile.empty() && PathUtil::FileExists(obliqueFile);
  // Baked near the sizes the map asks for, so that glyphs are scaled little.
  for (float size : {12.0f, 15.0f, 19.0f, 25.0f}) {
    // The sizes must be added in ascending order, since Pick takes the first one that is large
    // enough.
    font->regular_.push_back(
        {font->fonts_->AddFontFromFileTTF(plain->filePath.c_str(), size, nullptr, GlyphRanges()), size});
    font->bold_.push_back({font->fonts_->AddFontFromFileTTF(boldFile.c_str(), size, nullptr, GlyphRanges()), size});
    if (font->hasItalic_)
      font->italic_.push_back(
          {font->fonts_->AddFontFromFileTTF(obliqueFile.c_str(), size, nullptr, GlyphRanges()), size});
  }
  for (const auto* faces : {&font->regular_, &font->bold_, &font->italic_})
    for (const Face& face : *faces)
      if (!face.font) return nullptr;
  if (!font->fonts_->Build()) return nullptr;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // The pixels belong to the ImGui atlas, so they are copied, four bytes each. fonts_ still has to
  // live as long as this object, because the faces point to fonts inside it.
  font->fonts_->GetTexDataAsRGBA32(&pixels, &width, &height);
  if (!pixels || width <= 0 || height <= 0) return nullptr;
  font->atlas_.width = width;
  font->atlas_.height = height;
  font->atlas_.pixels.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
  return font;
}

bool MapFont::Install() {
  // A MapFont already in place is kept; a font source of another type, or none, is replaced.
  if (dynamic_cast<MapFont*>(engine::Fonts())) return true;
  auto font = Load();
  if (!font) return false;
  engine::SetFontSource(font);
  return true;
}

// Takes the smallest baked size that is at most half a pixel too small: 15.4 uses 15, 15.6 uses
// 19, and 40 uses the largest, 25. Bold wins when both bold and italic are asked for.
const MapFont::Face* MapFont::Pick(float pixelSize, bool bold, bool italic) const {
  const std::vector<Face>& faces = bold ? bold_ : italic && hasItalic_ ? italic_ : regular_;
  if (faces.empty()) return nullptr;
  for (const Face& face : faces)
    if (face.size >= pixelSize - 0.5f) return &face;
  return &faces.back();
}

engine::Vec2 MapFont::Layout(std::string_view text, float pixelSize, bool bold, bool italic,
                             std::vector<engine::GlyphQuad>& quads) const {
  const Face* face = Pick(pixelSize, bold, italic);
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!face || !(pixelSize > 0)) return {};
  // For 16 pixels Pick returns the 19 face, so its glyphs shrink by 16/19, about 0.84.
  float scale = pixelSize / face->font->FontSize;
  float x = 0;
  for (char32_t character : engine::DecodeUtf8(text)) {
    // Line breaks take no room: the text is laid out as one line.
    if (character == '\n' || character == '\r') continue;
    ImWchar wide = character <= 0xFFFF ? ImWchar(character) : ImWchar(0xFFFD);
    const ImFontGlyph* glyph = face->font->FindGlyph(wide);
    if (!glyph) continue;
    // A glyph without a picture, such as a space, adds no quad but still moves the pen.
    if (glyph->Visible)
      quads.push_back({x + glyph->X0 * scale, glyph->Y0 * scale, x + glyph->X1 * scale, glyph->Y1 * scale, glyph->U0,
                       glyph->V0, glyph->U1, glyph->V1});
    x += glyph->AdvanceX * scale;
  }
  return {std::ceil(x), std::ceil(face->font->FontSize * scale)};
}
