// The interface's fonts in the toolkit: DejaVu Sans regular and bold at two sizes, and rich text measured and drawn
// with them.
#pragma once

#include "infra/Color.h"
#include "widgets/RichText.h"

struct ImFont;
struct ImDrawList;
struct ImFontAtlas;

class UIFonts {
 public:
  // Adds the fonts to the atlas (the font of the bundle, else the system's); false when no
  // font file is found, and the toolkit's own font is used.
  static bool Load(ImFontAtlas& atlas);
  static bool Loaded();
  static void Forget();
  // The font that draws text of that weight and size best.
  static ImFont* Font(bool bold, float size);
  // The bold file beside a regular one ("DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf").
  static std::string BoldFileFor(const std::string& regularFile);
};

// Advances of the loaded fonts; the atlas must be built.
class ImGuiRichTextMetrics : public RichTextMetrics {
 public:
  float Advance(char32_t character, bool bold, float size) const override;
  float Ascent(float size) const override;
  float LineHeight(float size) const override;
};

// Draws a laid-out text with its top-left corner at (x, y) in screen pixels. Links without a
// colour of their own are drawn blue and underlined.
void DrawRichText(ImDrawList* drawList, const RichLayout& layout, float x, float y, const Color& color, float alpha);
