// Pictures by name: files of the asset bundles, and the pictures the game draws from its data when no file exists.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "infra/Color.h"

struct ImDrawList;

namespace engine {
struct Texture;
}

// A picture drawn from data: flags as bands of the nation's or side's colours, die faces as
// pips, seals and icons as labelled shapes, backgrounds as fills, counter symbols as line figures.
struct DrawnPicture {
  enum class Kind { Flag, Die, Seal, Medal, Icon, Fill, Symbol };
  Kind kind = Kind::Fill;
  // Flags: the bands from left to right.
  std::vector<Color> bands;
  // A thin band along the bottom of a nation's flag for the side it serves; unset for none.
  std::optional<Color> sideBand;
  int pips = 0;
  Color fill{0.2f, 0.2f, 0.2f, 1};
  Color ink{1, 1, 1, 1};
  std::string label;
  // Icons drawn as a figure of their own ("Edit", "Lock", "Clear", "Journal", "Settings"); others
  // show their label. Symbols: the figure of the counter ("Infantry", "Cavalry", "Mixed", ...).
  // Flags and seals of a side: the side's pictogram ("Eagle", "Crown"); a flag of both sides
  // carries one on each half ("Eagle+Crown").
  std::string shape;
  // The largest share of the picture's height a label's letters may take; 0 for no limit beyond
  // the picture's own. A title laid over a wide picture otherwise grows to fill its height.
  float labelHeight = 0;
  // The journal's icons keep their ground and take the tint as the colour of their figure.
  bool tintsInk = false;

  bool operator==(const DrawnPicture&) const = default;
};

// A label of a drawn picture, handed to a drawing that writes its texts itself.
struct DrawnLabel {
  std::string text;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Color ink;
};

class UIPictures {
 public:
  // While set, the labels of drawn pictures are added there rather than drawn (the map writes
  // its texts in its own font, and its lists carry no font texture). Null draws them again.
  static void SetLabelSink(std::vector<DrawnLabel>* sink);
  // The picture drawn for a name without a file: "Lambda_" + nation code (+ "_AFR" or "_PFR"),
  // "HOME_PFR", "HOME_AFR", "HOME_AFRPFR", "Btn_Play_*", "Dice1".."Dice6", seals ("*_Seal_*"),
  // icons ("Icon_*"), the journal's icons ("Event/*"), backgrounds ("*Fond*", "*Background*") and the counter symbols
  // and marks ("Counter_" + one of CounterSymbols() or CounterMarks()). Nullopt for any other name.
  static std::optional<DrawnPicture> Drawn(std::string_view name);
  // The figures a counter's face can show, drawn in the tint over a clear ground.
  static const std::vector<std::string>& CounterSymbols();
  // The frames laid over a counter: its selection and the dashed frame of a move in progress.
  static const std::vector<std::string>& CounterMarks();
  // A file of that name in the bundle, or a picture drawn for the name.
  static bool Exists(const std::string& name, const std::string& bundle);
  // Draws the picture into the rectangle, in pixels from the top-left corner, tinted; nothing
  // for a name that is neither.
  static void Draw(ImDrawList* drawList, const std::string& name, const std::string& bundle, float x0, float y0,
                   float x1, float y1, const Color& tint, bool halfTurn, const std::string& caption = {});
  // Draws a decoded picture that belongs to no bundle (one downloaded), fitted into the rectangle
  // with its proportions kept; false when it cannot be drawn (no renderer, no pixels).
  static bool DrawTexture(ImDrawList* drawList, const std::shared_ptr<engine::Texture>& texture, float x0, float y0,
                          float x1, float y1);
  // Drops the textures made for the renderer (the renderer goes away).
  static void ForgetTextures();
};
