// The game's font for text drawn on the map: its glyphs baked once into an atlas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Drawing.h"

struct ImFontAtlas;
struct ImFont;

class MapFont : public engine::FontSource {
 public:
  // The font of the fonts bundle, else the system's, with its bold and oblique faces where they exist
  // beside it; null when no font file is found.
  static std::shared_ptr<MapFont> Load();
  // Loads the font and makes it the engine's (once; later calls keep it); false without a font.
  static bool Install();
  ~MapFont() override;

  const engine::FontAtlas& Atlas() const override { return atlas_; }
  engine::Vec2 Layout(std::string_view text, float pixelSize, bool bold, bool italic,
                      std::vector<engine::GlyphQuad>& quads) const override;
  bool HasItalic() const override { return hasItalic_; }

 private:
  MapFont();
  struct Face {
    ImFont* font = nullptr;
    float size = 0;
  };
  const Face* Pick(float pixelSize, bool bold, bool italic) const;

  std::unique_ptr<ImFontAtlas> fonts_;
  std::vector<Face> regular_, bold_, italic_;
  engine::FontAtlas atlas_;
  bool hasItalic_ = false;
};
