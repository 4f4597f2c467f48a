// Pictures by name, from files or drawn from data.
#include "widgets/UIPictures.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

#include "infra/AssetManager.h"
#include "infra/Colors.h"
#include "infra/Enum.h"
#include "infra/ImageUtil.h"
#include "infra/PathUtil.h"
#include "state/AdmiralName.h"
#include "state/LeaderName.h"
#include "state/Nation.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPictograms.h"

namespace {

// Nations are built once for their colours: asking the game's registry would add them to it.
const Nation* NationOf(NationType type) {
  // The static map owns what BuildNation returned and no entry is removed, so the raw pointer
  // handed out stays valid between calls. A null entry, as operator[] makes it for a new key, is
  // what triggers the building.
  static std::map<NationType, std::shared_ptr<Nation>> built;
  auto& nation = built[type];
  if (!nation) nation = Nation::BuildNation(type);
  return nation.get();
}

// Each side borrows the counter ground of one nation, FR for the pro-French and EN for the others.
// Flags, ribbons, seals and scenario pictures all ask here, so a side keeps one colour throughout.
Color SideColor(bool proFrench) {
  return NationOf(proFrench ? NationType::FR : NationType::EN)->counterBackgroundColor;
}

// Scales the three colour channels and leaves alpha alone, so a darkened colour is as opaque as
// before. A factor of 0.5 turns (0.8, 0.4, 0.2) into (0.4, 0.2, 0.1).
Color Darker(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Takes the first character of the first two words, with '_' and ' ' as separators: "Rule_Book"
// gives "RB" and "Land_Forces_Total" gives "LF". Repeated separators add nothing, and an empty
// text gives an empty label, which DrawLabel skips.
std::string Initials(std::string_view words) {
  std::string label;
  bool start = true;
  for (char c : words) {
    if (c == '_' || c == ' ') {
      start = true;
      continue;
    }
    if (start && label.size() < 2) label += c;
    start = false;
  }
  return label;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The colour a mark is printed in; marks that their part tints are white.
Color MarkInk(const std::string& mark) {
  // ToU32 later multiplies this ink by the caller's tint, so a mark that falls through to white
  // takes the tint's colour exactly, while a coloured mark is only shaded by it.
  if (mark == "Selection") return Colors::Gold;
  if (mark == "Shadow") return Color(0, 0, 0, 0.43f);
  if (mark == "Warning") return ImageUtil::colorMainThemeOrange;
  if (mark == "OutOfSupply" || mark == "Destroyed") return Color(0.86f, 0.1f, 0.1f, 1);
  if (mark == "OutOfSupplyAtStart" || mark == "DamagedBeforeCasualty") return Color(1, 0.62f, 0.1f, 1);
  if (mark == "Damaged") return Color(0.95f, 0.45f, 0.05f, 1);
  if (mark == "Entrenched") return Color(0.55f, 0.36f, 0.16f, 1);
  if (mark == "Siege" || mark == "Blockaded") return Color(0.85f, 0.85f, 0.85f, 1);
  if (mark == "Cargo" || mark == "CargoFull") return Color(0.78f, 0.6f, 0.34f, 1);
  if (mark == "Admiral") return Colors::Gold;
  if (mark == "Status") return Color(0.1f, 0.1f, 0.1f, 0.8f);
  return Colors::White;
}
// The figure of a unit's own picture name: nation prefix, arm and era ("FR_Infantry_Republican",
// "AU_Guard_Cavalry"), supply, production points and ships with their damage.
std::optional<std::string> UnitSymbolShape(std::string_view name) {
  // These whole names must be answered before the prefix rule below. "PP_Landwehr" would otherwise
  // pass as a two-letter nation "PP" with the arm "Landwehr" and come out as a unit box instead of
  // a coin.
  if (name == "Supply" || name == "SupplySmall") return "Supply";
  if (name == "Port") return "Port";
  if (name == "PP_Landwehr" || name == "PP_NavalOnly" || name == "PP_AnyKind") return std::string(name);
  if (name == "Invest_BP_ForeignWar") return "ForeignWar";
  for (std::string_view ship : {"War_Ship", "Transport_Ship"}) {
    // The part after the ship's name has to be empty or a known damage suffix: "War_Ship" gives
    // "Fleet" and "Transport_Ship_Sunk" gives "Transport_Sunk". DrawUnitSymbol splits the suffix
    // off again to find the hull, so the two must agree on its spelling.
    if (!name.starts_with(ship)) continue;
    std::string_view rest = name.substr(ship.size());
    std::string figure = ship == "War_Ship" ? "Fleet" : "Transport";
    if (rest.empty()) return figure;
    if (rest == "_Damaged" || rest == "_Sunk") return figure + std::string(rest);
    return std::nullopt;
  }
  auto cut = name.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  // The prefix is the nation's letters ("FRA", "AU", "Po").
  std::string_view code = name.substr(0, cut);
  // The length and letter test keeps unrelated names with an underscore from being read as units.
  // The cast matters because std::isalpha is undefined for a negative char, which a non-ASCII byte
  // can be.
  if (code.size() < 2 || code.size() > 4 ||
      !std::all_of(code.begin(), code.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  std::string_view rest = name.substr(cut + 1);
  // Longer words first: "Guard_Cavalry" before "Guard".
  for (std::string_view word :
       {"Guard_Cavalry", "Infantry", "Cavalry", "Guard", "Militia", "Landwehr", "Partisan", "Garrison", "Cossacks"}) {
    // What follows the arm must be nothing or a known era. "FR_Infantry_Republican" leaves
    // "_Republican" and yields "Infantry", since the figure doesn't depend on the era; an unknown
    // ending goes on to the next word and finally to no figure.
    if (!rest.starts_with(word)) continue;
    std::string_view era = rest.substr(word.size());
    if (!era.empty() && era != "_Republican" && era != "_1792") continue;
    return word == "Guard_Cavalry" ? std::string("GuardCavalry") : std::string(word);
  }
  return std::nullopt;
}

// Leaders and admirals by name, and the portrait of a leader without one ("Default"): a medallion
// with the initial of the name.
std::optional<DrawnPicture> PortraitOf(std::string_view name) {
  // ParseEnum gets None as its fallback, so the parsed value is turned back into text and compared
  // with the name: an unknown name comes back as "None" and doesn't match. The name "None" itself
  // does match, which is why it is refused separately below.
  std::string key(name);
  bool leader = name == "Default" || name == "Kellerman_Jr" || name == "Bernadotte" ||
                EnumName(ParseEnum<LeaderName>(key, LeaderName::None)) == key;
  // Leaders are tried first, so a name present in both enums gets the leader's medallion.
  bool admiral = !leader && EnumName(ParseEnum<AdmiralName>(key, AdmiralName::None)) == key;
  if ((!leader && !admiral) || key == "None") return std::nullopt;
  DrawnPicture picture;
  picture.kind = DrawnPicture::Kind::Seal;
  picture.shape = admiral ? "Admiral" : "Leader";
  picture.fill = admiral ? Color(0.12f, 0.2f, 0.38f, 1) : Color(0.36f, 0.24f, 0.1f, 1);
  picture.ink = Colors::Gold;
  // The letter is what the seal shows when DrawPictogram has no pictogram for the shape. The
  // nameless portrait gets a question mark instead of the "D" of "Default".
  picture.label = name == "Default" ? "?" : std::string(name.substr(0, 1));
  return picture;
}
}  // namespace

// Turns a name into a description only: kind, colours, label and shape, with no sizes in pixels.
// The tests run from top to bottom and the first match decides, so a new rule has to stand above
// any broader one that would catch its names. An empty result means that the name has no drawn
// picture, and Exists relies on that.
std::optional<DrawnPicture> UIPictures::Drawn(std::string_view name) {
  DrawnPicture picture;
  if (name.starts_with("Lambda_")) {
    std::string_view code = name.substr(7);
    // An ending for the side is cut off before the nation is parsed. "Lambda_FR_PFR" leaves the
    // code "FR" and sets the pro-French colour as a strip along the flag's foot; without an ending
    // the strip stays unset and the flag fills the whole height.
    std::optional<Color> side;
    if (code.ends_with("_AFR")) side = SideColor(false), code.remove_suffix(4);
    if (code.ends_with("_PFR")) side = SideColor(true), code.remove_suffix(4);
    NationType type = ParseEnum<NationType>(std::string(code), NationType::Undefined);
    // The name of the parsed value must equal the code, so a text that parses to some nation
    // without being its exact name draws no flag. Undefined doubles as the fallback of the parse
    // and is refused with Minor.
    if (type == NationType::Undefined || type == NationType::Minor || EnumName(type) != code) return std::nullopt;
    const Nation* nation = NationOf(type);
    picture.kind = DrawnPicture::Kind::Flag;
    Color ground = nation->counterBackgroundColor;
    Color mark = nation->counterForegroundColor;
    // A flag whose two colours nearly match would read as one field.
    if (Nation::SameColor(ground, mark)) mark = Darker(ground, 0.5f);
    // The ground stands on both sides of the mark, which puts the mark's band in the middle, where
    // DrawDrawn sets the label and picks the ink to contrast with it.
    picture.bands = {ground, mark, ground};
    picture.sideBand = side;
    picture.label = std::string(code);
    return picture;
  }
  // The underscore after "Play" matters: "Btn_Player_Solo" and its kin don't match this prefix and
  // go on to the game modes further down.
  if (name == "HOME_PFR" || name == "HOME_AFR" || name == "HOME_AFRPFR" || name.starts_with("Btn_Play_")) {
    picture.kind = DrawnPicture::Kind::Flag;
    bool pro = name == "HOME_PFR" || name == "Btn_Play_PFR";
    bool anti = name == "HOME_AFR" || name == "Btn_Play_AFR";
    if (pro)
      picture.bands = {SideColor(true), Colors::White, SideColor(true)};
    else if (anti)
      picture.bands = {SideColor(false), Colors::White, SideColor(false)};
    else
      picture.bands = {SideColor(true), SideColor(false)};
    // The start buttons show whose side is taken: the French eagle, the crown of the coalition,
    // both for both, a question for a side left to chance.
    if (name.starts_with("Btn_Play_")) {
      // Label and shape are alternatives here. The '+' in "Eagle+Crown" is a separator that
      // DrawDrawn splits at, giving each pictogram its own half; the flag of both sides has two
      // bands, so each half has its own colour behind it.
      if (name == "Btn_Play_Random")
        picture.label = "?";
      else
        picture.shape = pro ? "Eagle" : anti ? "Crown" : "Eagle+Crown";
    }
    return picture;
  }
  // Exactly one digit from 1 to 6 may follow, so "Dice3" gives three pips while "Dice0" and
  // "Dice12" are refused. This check is what keeps the pips inside the table of spots that
  // DrawDrawn indexes with them.
  if (name.starts_with("Dice") && name.size() == 5 && name[4] >= '1' && name[4] <= '6') {
    picture.kind = DrawnPicture::Kind::Die;
    picture.pips = name[4] - '0';
    picture.fill = Colors::White;
    picture.ink = {0.1f, 0.1f, 0.1f, 1};
    return picture;
  }
  if (name.starts_with("Victory_Medal_")) {
    // The winner's medal: a gold disc with a star, hung from a ribbon in the side's colour.
    picture.kind = DrawnPicture::Kind::Medal;
    // Only the ending "AFR" selects the coalition's colour; a medal with another ending hangs from
    // the pro-French ribbon.
    picture.fill = SideColor(!name.ends_with("AFR"));
    picture.ink = Colors::Gold;
    return picture;
  }
  // The test looks anywhere in the name, so it also catches longer names built around "_Seal". A
  // seal that starts with neither side's letters takes the French colour and carries its initials
  // instead of a pictogram.
  if (Contains(name, "_Seal")) {
    picture.kind = DrawnPicture::Kind::Seal;
    bool anti = name.starts_with("AFR");
    picture.fill = Darker(SideColor(!anti), 0.85f);
    picture.ink = Colors::White;
    if (anti)
      picture.shape = "Crown";
    else if (name.starts_with("PFR"))
      picture.shape = "Eagle";
    else
      picture.label = Initials(name);
    return picture;
  }
  if (name.starts_with("Event/")) {
    // Every entry of the journal names its picture; the row parts show a part only when its
    // picture exists, so each name is answered, editable messages by a pen.
    std::string_view what = name.substr(6);
    picture.kind = DrawnPicture::Kind::Icon;
    picture.fill = {0.93f, 0.88f, 0.76f, 1};
    picture.ink = ImageUtil::colorMainThemeBrown;
    // The tint of such a picture recolours the drawing and leaves the parchment as it is; the Icon
    // case of DrawDrawn carries that out.
    picture.tintsInk = true;
    // The common prefix of orders is skipped so that their initials differ:
    // "TF_Orders_Join_Battle" becomes "JB", where the full name would give "TO". EventPictogram
    // still receives the full name. The initials show only when no shape is found.
    picture.label = Initials(what.starts_with("TF_Orders_") ? what.substr(10) : what);
    picture.shape = EventPictogram(what);
    // These two assignments come last because they replace whatever EventPictogram answered. The
    // prefixes exclude each other, as "MessageReadOnly_" has no underscore right after "Message".
    if (what.starts_with("Message_")) picture.shape = "Edit";
    if (what.starts_with("MessageReadOnly_")) picture.shape = "Journal";
    return picture;
  }
  if (name.starts_with("Icon_")) {
    picture.kind = DrawnPicture::Kind::Icon;
    std::string_view what = name.substr(5);
    picture.fill = ImageUtil::colorMainThemeOrange;
    picture.ink = ImageUtil::colorMainThemeBrown;
    // The label is the last resort of an icon: DrawDrawn writes it only if the shape is still
    // empty after the two look-ups below.
    picture.label = what == "Warning" ? "!" : what == "Info" ? "i" : what == "Error" ? "x" : Initials(what);
    // These are the names that DrawFigure has a branch for. A name added here without a branch
    // there, and unknown to DrawPictogram too, would show an empty plate, because a set shape
    // suppresses the label.
    for (const char* figure : {"Edit", "Lock", "Clear", "Journal", "Settings", "Launch", "Wait", "Limit", "Arrow"})
      if (what == figure) picture.shape = figure;
    if (picture.shape.empty()) picture.shape = IconPictogram(what);
    return picture;
  }
  if (name.starts_with("Counter_")) {
    std::string_view what = name.substr(8);
    // Symbols are matched before marks, and both get a transparent fill because the counter
    // beneath shows through. A unit symbol is white to take the tint of its counter, while a mark
    // brings its colour from MarkInk.
    for (const std::string& figure : CounterSymbols())
      if (what == figure) {
        picture.kind = DrawnPicture::Kind::Symbol;
        picture.fill = Color(0, 0, 0, 0);
        picture.ink = Colors::White;
        picture.shape = figure;
        return picture;
      }
    for (const std::string& mark : CounterMarks())
      if (what == mark) {
        picture.kind = DrawnPicture::Kind::Symbol;
        picture.fill = Color(0, 0, 0, 0);
        picture.ink = MarkInk(mark);
        picture.shape = mark;
        return picture;
      }
    // An unknown counter name ends here instead of trying the rules below, so Exists answers no
    // unless a file supplies the picture.
    return std::nullopt;
  }
  // Unit names share no common prefix, so they are tried only after the prefixed families above.
  // Names that merely look similar come back empty and go on to the portraits.
  if (auto symbol = UnitSymbolShape(name)) {
    picture.kind = DrawnPicture::Kind::Symbol;
    picture.fill = Color(0, 0, 0, 0);
    picture.ink = Colors::White;
    picture.shape = *symbol;
    return picture;
  }
  if (auto portrait = PortraitOf(name)) return portrait;
  if (name.starts_with("Btn_Player_") || name == "Btn_GameType") {
    // The game modes: one player, against the computer, two at one device, two online.
    picture.kind = DrawnPicture::Kind::Icon;
    picture.fill = ImageUtil::colorMainThemeOrange;
    picture.ink = ImageUtil::colorMainThemeBrown;
    picture.label = name == "Btn_Player_Solo"        ? "1"
                    : name == "Btn_Player_vs_AI"     ? "AI"
                    : name == "Btn_Player_Hot_Seat"  ? "1+1"
                    : name == "Btn_Player_vs_Player" ? "2"
                                                     : "?";
    return picture;
  }
  // Both prefixes end in an underscore, as do the two tested next, so the searches for '_' below
  // find one whenever this branch is entered.
  bool numbered = name.starts_with("ScenImg_") || name.starts_with("ScenLoading_");
  if (name.starts_with("History_") || name.starts_with("Loading_") || numbered) {
    // A scenario's picture: the two sides' colours either side of a field carrying its name; a
    // numbered picture key ("ScenImg_VIII_Title") carries the name after its number.
    picture.kind = DrawnPicture::Kind::Flag;
    picture.bands = {SideColor(true), Color(0.93f, 0.87f, 0.72f, 1), SideColor(false)};
    // A numbered key is cut at its last underscore and the others at their first:
    // "ScenImg_VIII_Title" gives "Title", while "History_Some_Name" gives "Some_Name".
    picture.label = std::string(name.substr((numbered ? name.rfind('_') : name.find('_')) + 1));
    // A short name is set as large as a long one, not grown to the picture's full height.
    picture.labelHeight = 0.16f;
    return picture;
  }
  // These words may stand anywhere in a name, so the test is last; "Icon_Background" has already
  // become an icon by then. The fill colour is the top of the gradient and the ink its bottom.
  if (Contains(name, "Fond") || Contains(name, "Background")) {
    picture.kind = DrawnPicture::Kind::Fill;
    picture.fill = ImageUtil::darkBlueColor();
    picture.ink = ImageUtil::colorMainThemeBrown;
    return picture;
  }
  return std::nullopt;
}

// The names that may follow "Counter_" for a mark. Each has a branch in DrawMarkSymbol; a name
// added here alone would be reported by Exists but leave nothing on the screen. Colours other than
// white are set in MarkInk.
const std::vector<std::string>& UIPictures::CounterMarks() {
  static const std::vector<std::string> marks = {"Selection",
                                                 "Dashed",
                                                 "Shadow",
                                                 "Warning",
                                                 "LightTop",
                                                 "LightMiddle",
                                                 "LightBottom",
                                                 "Battle",
                                                 "Entrenched",
                                                 "OutOfSupply",
                                                 "OutOfSupplyAtStart",
                                                 "Siege",
                                                 "Blockaded",
                                                 "Cargo",
                                                 "CargoFull",
                                                 "Damaged",
                                                 "DamagedBeforeCasualty",
                                                 "Destroyed",
                                                 "SetUp",
                                                 "Expeditionary",
                                                 "ExpeditionaryLeadership",
                                                 "Admiral",
                                                 "Demoralized",
                                                 "Status",
                                                 "Stamp",
                                                 "Ground",
                                                 "Besieging"};
  return marks;
}

// The counterpart of CounterMarks for unit figures, each drawn by DrawUnitSymbol. That function
// knows more shapes than these, such as "Garrison", which are reached through the units' own names
// and not through "Counter_".
const std::vector<std::string>& UIPictures::CounterSymbols() {
  static const std::vector<std::string> symbols = {"Infantry", "Cavalry", "Mixed",     "Guard", "Leader",
                                                   "Supply",   "Fleet",   "Transport", "Token"};
  return symbols;
}

namespace {

// The picture holds the pixels loaded from a file, and the texture is the renderer's copy, made
// when the picture is first drawn. The flag records that the file was looked for, which a null
// picture alone can't tell.
struct TextureEntry {
  std::shared_ptr<engine::Texture> picture;
  SDL_Texture* texture = nullptr;
  bool looked = false;
};

// Keyed by bundle and name. FileOf hands out references into this map and callers hold them while
// drawing, which works because std::map doesn't move its entries when others are inserted.
std::map<std::string, TextureEntry>& Textures() {
  static std::map<std::string, TextureEntry> textures;
  return textures;
}

TextureEntry& FileOf(const std::string& name, const std::string& bundle) {
  TextureEntry& entry = Textures()[bundle + "/" + name];
  if (!entry.looked) {
    // Set before the load, so a picture without a file costs one search and not one per frame. The
    // answer stands until ForgetTextures empties the table. An empty bundle skips the disk and
    // leaves only the drawn picture.
    entry.looked = true;
    if (!bundle.empty()) {
      std::string folder = PathUtil::Combine(PathUtil::StreamingAssetsPath(), bundle);
      entry.picture = AM::LoadResourceFromBundle<engine::Texture>(folder, name, false);
    }
  }
  return entry;
}

// Multiplies channel by channel, alpha included, so a white opaque tint changes nothing and a tint
// alpha of 0.5 halves the picture's opacity.
ImU32 ToU32(const Color& c, const Color& tint) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a));
}

// Returns a reference to the one static pointer, so SetLabelSink can assign through it and
// DrawLabel can read it. The vector belongs to the caller and must outlive its use here; null
// switches back to drawing.
std::vector<DrawnLabel>*& LabelSink() {
  static std::vector<DrawnLabel>* sink = nullptr;
  return sink;
}

void DrawLabel(ImDrawList* list, const std::string& label, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 halo = 0,
               float largest = 0) {
  if (label.empty()) return;
  // With a sink set, the text, its rectangle and its ink are recorded and nothing is drawn. The
  // return comes before the font is touched, so collecting labels needs no font.
  if (auto* sink = LabelSink()) {
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(ink);
    sink->push_back({label, a.x, a.y, b.x, b.y, Color(c.x, c.y, c.z, c.w)});
    return;
  }
  // A character is taken as 0.62 of the size wide, and the smaller of height and fitted width is
  // used at 60 percent. "FR" in 100 by 50 gives min(50, 100 / 1.24) * 0.6 = 30; ten characters
  // there give 100 / 6.2 * 0.6, about 9.7. The lower bound of 1 stops a single letter from
  // outgrowing the width.
  float size = std::min(b.y - a.y, (b.x - a.x) / std::max<float>(1, float(label.size()) * 0.62f)) * 0.6f;
  if (largest > 0) size = std::min(size, largest);
  ImFont* font = UIFonts::Font(true, size);
  if (!font) font = ImGui::GetFont();
  ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0, label.c_str());
  ImVec2 at((a.x + b.x - extent.x) / 2, (a.y + b.y - extent.y) / 2);
  // The halo is the same text set one pixel off in five directions. It has to go into the list
  // before the ink, since later entries cover earlier ones. Zero, the default, means no halo.
  if (halo)
    for (ImVec2 offset : {ImVec2(-1, 0), ImVec2(1, 0), ImVec2(0, -1), ImVec2(0, 1), ImVec2(1, 1)})
      list->AddText(font, size, ImVec2(at.x + offset.x, at.y + offset.y), halo, label.c_str());
  list->AddText(font, size, at, ink, label.c_str());
}

// Weights the channels by how bright they look. Full green gives 0.587 and counts as light, full
// blue gives 0.114 and counts as dark, and DrawDrawn splits at 0.5 to choose white or black ink.
float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Maps fractions of the rectangle to pixels, (0, 0) being a and (1, 1) being b, with y growing
// downwards. The figures below are written in these fractions, so they stretch with their
// rectangle.
ImVec2 Lerp(ImVec2 a, ImVec2 b, float x, float y) { return ImVec2(a.x + (b.x - a.x) * x, a.y + (b.y - a.y) * y); }

// The figures of the common icons, in the icon's ink, inside its rectangle.
void DrawFigure(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 paper) {
  float w = b.x - a.x, h = b.y - a.y;
  // Strokes scale with the shorter side but stay at least 1.5 pixels, so small icons don't lose
  // their lines. Details in the paper colour are drawn over the ink and pass for holes, so paper
  // has to match the ground beneath.
  float line = std::max(1.5f, std::min(w, h) * 0.09f);
  auto at = [&](float x, float y) { return Lerp(a, b, x, y); };
  if (shape == "Edit") {
    list->AddQuadFilled(at(0.30f, 0.82f), at(0.18f, 0.70f), at(0.66f, 0.22f), at(0.78f, 0.34f), ink);
    list->AddTriangleFilled(at(0.18f, 0.70f), at(0.30f, 0.82f), at(0.14f, 0.86f), ink);
    list->AddLine(at(0.58f, 0.30f), at(0.70f, 0.42f), paper, line * 0.7f);
  } else if (shape == "Lock") {
    list->AddRectFilled(at(0.22f, 0.46f), at(0.78f, 0.84f), ink, w * 0.06f);
    // Angles run clockwise on the screen because y points down, so the arc from pi to two pi is
    // the upper half: the shackle above the lock's body. PathStroke draws the collected points and
    // empties the path for the next user.
    list->PathArcTo(at(0.5f, 0.46f), w * 0.2f, 3.14159f, 6.28318f, 16);
    list->PathStroke(ink, 0, line);
    list->AddCircleFilled(at(0.5f, 0.62f), w * 0.06f, paper, 12);
  } else if (shape == "Clear") {
    list->AddLine(at(0.28f, 0.28f), at(0.72f, 0.72f), ink, line * 1.3f);
    list->AddLine(at(0.72f, 0.28f), at(0.28f, 0.72f), ink, line * 1.3f);
  } else if (shape == "Journal") {
    list->AddQuadFilled(at(0.16f, 0.26f), at(0.48f, 0.32f), at(0.48f, 0.80f), at(0.16f, 0.74f), ink);
    list->AddQuadFilled(at(0.52f, 0.32f), at(0.84f, 0.26f), at(0.84f, 0.74f), at(0.52f, 0.80f), ink);
    for (float y : {0.42f, 0.52f, 0.62f}) {
      list->AddLine(at(0.22f, y), at(0.42f, y + 0.03f), paper, line * 0.5f);
      list->AddLine(at(0.58f, y + 0.03f), at(0.78f, y), paper, line * 0.5f);
    }
  } else if (shape == "Launch") {
    // Play: a triangle pointing onwards.
    list->AddTriangleFilled(at(0.32f, 0.22f), at(0.80f, 0.50f), at(0.32f, 0.78f), ink);
  } else if (shape == "Wait") {
    // An hourglass.
    list->AddLine(at(0.26f, 0.20f), at(0.74f, 0.20f), ink, line);
    list->AddLine(at(0.26f, 0.80f), at(0.74f, 0.80f), ink, line);
    list->AddTriangleFilled(at(0.30f, 0.24f), at(0.70f, 0.24f), at(0.50f, 0.50f), ink);
    list->AddTriangleFilled(at(0.50f, 0.50f), at(0.70f, 0.76f), at(0.30f, 0.76f), ink);
  } else if (shape == "Limit") {
    // No entry: a ring crossed by a bar.
    list->AddCircle(at(0.5f, 0.5f), std::min(w, h) * 0.3f, ink, 24, line);
    list->AddLine(at(0.29f, 0.71f), at(0.71f, 0.29f), ink, line);
  } else if (shape == "Arrow") {
    list->AddLine(at(0.12f, 0.5f), at(0.7f, 0.5f), ink, line * 1.4f);
    list->AddTriangleFilled(at(0.9f, 0.5f), at(0.6f, 0.28f), at(0.6f, 0.72f), ink);
  } else if (shape == "Settings") {
    ImVec2 centre = at(0.5f, 0.5f);
    float radius = std::min(w, h) * 0.26f;
    // Eight teeth, 45 degrees (0.785398) apart, each a quad along dir with its width along the
    // perpendicular side. They start at 0.9 of the radius, inside the disc drawn next, so no gap
    // shows at their roots. In a square of 100 the radius is 26 and the teeth end at 37.7.
    for (int tooth = 0; tooth < 8; ++tooth) {
      float angle = float(tooth) * 0.785398f;
      ImVec2 dir(std::cos(angle), std::sin(angle)), side(-dir.y, dir.x);
      float inner = radius * 0.9f, outer = radius * 1.45f, half = radius * 0.28f;
      list->AddQuadFilled(ImVec2(centre.x + dir.x * inner + side.x * half, centre.y + dir.y * inner + side.y * half),
                          ImVec2(centre.x + dir.x * outer + side.x * half, centre.y + dir.y * outer + side.y * half),
                          ImVec2(centre.x + dir.x * outer - side.x * half, centre.y + dir.y * outer - side.y * half),
                          ImVec2(centre.x + dir.x * inner - side.x * half, centre.y + dir.y * inner - side.y * half),
                          ink);
    }
    list->AddCircleFilled(centre, radius, ink, 24);
    list->AddCircleFilled(centre, radius * 0.42f, paper, 16);
  }
}

// Ten points, 36 degrees apart, alternate between the outer radius and 0.42 of it. The first lies
// at minus 90 degrees, so one tip points straight up.
void Star(ImDrawList* list, ImVec2 centre, float outer, ImU32 ink) {
  ImVec2 points[10];
  for (int i = 0; i < 10; ++i) {
    float radius = i % 2 ? outer * 0.42f : outer;
    float angle = -1.5708f + float(i) * 0.628318f;
    points[i] = ImVec2(centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
  }
  // Concave: one triangle from the centre to each edge.
  for (int i = 0; i < 10; ++i) list->AddTriangleFilled(centre, points[i], points[(i + 1) % 10], ink);
}

// Declared ahead because DrawUnitSymbol draws a damaged ship's hull through it, while its body
// calls DrawUnitSymbol in turn.
void DrawSymbol(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 outline);

// The unit figures of a counter's face: the box of a formation with the mark of its arm, crossed
// lines for foot, one diagonal for horse; a star for a commander, a hull for ships. False for a
// shape that is no unit's.
bool DrawUnitSymbol(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 outline) {
  float w = b.x - a.x, h = b.y - a.y;
  float line = std::max(1.0f, std::min(w, h) * 0.07f);
  auto at = [&](float x, float y) { return Lerp(a, b, x, y); };
  // The formation box leaves room above and below itself, which the figures use for a star, a
  // lance head, wheels or a letter. Cross and diagonal run between its corners, so changing these
  // two points moves them all together.
  ImVec2 boxA = at(0.12f, 0.22f), boxB = at(0.88f, 0.78f);
  auto box = [&] { list->AddRect(boxA, boxB, ink, 0, 0, line); };
  auto cross = [&] {
    list->AddLine(boxA, boxB, ink, line);
    list->AddLine(ImVec2(boxA.x, boxB.y), ImVec2(boxB.x, boxA.y), ink, line);
  };
  auto diagonal = [&] { list->AddLine(ImVec2(boxA.x, boxB.y), ImVec2(boxB.x, boxA.y), ink, line); };
  if (shape == "Infantry") {
    box();
    cross();
  } else if (shape == "Cavalry") {
    box();
    diagonal();
  } else if (shape == "Mixed") {
    // Foot and horse together: the cross with a bar across the box's middle.
    box();
    cross();
    list->AddLine(at(0.12f, 0.5f), at(0.88f, 0.5f), ink, line);
  } else if (shape == "Guard") {
    box();
    cross();
    // The filled band lies along the top edge of the box and sets the guard apart from plain
    // infantry, with the star in the space above it. GuardCavalry repeats the same two pieces over
    // a diagonal.
    list->AddRectFilled(at(0.12f, 0.22f), at(0.88f, 0.32f), ink);
    Star(list, at(0.5f, 0.12f), std::min(w, h) * 0.1f, ink);
  } else if (shape == "Leader") {
    Star(list, at(0.5f, 0.5f), std::min(w, h) * 0.36f, ink);
  } else if (shape == "Supply") {
    box();
    list->AddLine(at(0.12f, 0.64f), at(0.88f, 0.64f), ink, line);
    list->AddCircleFilled(at(0.32f, 0.86f), std::min(w, h) * 0.07f, ink, 12);
    list->AddCircleFilled(at(0.68f, 0.86f), std::min(w, h) * 0.07f, ink, 12);
  } else if (shape == "Fleet" || shape == "Transport") {
    list->AddQuadFilled(at(0.08f, 0.62f), at(0.92f, 0.62f), at(0.76f, 0.82f), at(0.24f, 0.82f), ink);
    list->AddLine(at(0.5f, 0.62f), at(0.5f, 0.14f), ink, line);
    if (shape == "Fleet") {
      list->AddTriangleFilled(at(0.54f, 0.16f), at(0.54f, 0.56f), at(0.84f, 0.56f), ink);
      list->AddTriangleFilled(at(0.46f, 0.24f), at(0.46f, 0.56f), at(0.2f, 0.56f), ink);
    } else {
      list->AddRectFilled(at(0.58f, 0.42f), at(0.84f, 0.6f), ink);
      list->AddRectFilled(at(0.16f, 0.42f), at(0.42f, 0.6f), ink);
    }
  } else if (shape == "Token") {
    list->AddCircle(at(0.5f, 0.5f), std::min(w, h) * 0.3f, ink, 24, line);
  } else if (shape == "Militia" || shape == "Landwehr" || shape == "Partisan") {
    // Foot of a lesser kind: the infantry cross with the letter of its kind under the box.
    box();
    cross();
    // The letter is the first of the shape's name, M, L or P, set in the strip below the box. The
    // outline colour serves as its halo to keep it readable over the counter.
    DrawLabel(list, shape.substr(0, 1), at(0.3f, 0.78f), at(0.7f, 1.0f), ink, outline);
  } else if (shape == "Garrison") {
    // Foot bound to its fortress: the cross over a crenellated base.
    box();
    cross();
    // The teeth reach down to 0.92 and the base starts at 0.88, so they overlap and read as one
    // wall.
    for (float x : {0.12f, 0.36f, 0.6f}) list->AddRectFilled(at(x, 0.8f), at(x + 0.16f, 0.92f), ink);
    list->AddRectFilled(at(0.12f, 0.88f), at(0.88f, 0.96f), ink);
  } else if (shape == "Cossacks") {
    // Light horse: the diagonal with a lance head above the box.
    box();
    diagonal();
    list->AddLine(at(0.5f, 0.02f), at(0.5f, 0.22f), ink, line);
    list->AddTriangleFilled(at(0.42f, 0.1f), at(0.58f, 0.1f), at(0.5f, 0.0f), ink);
  } else if (shape == "GuardCavalry") {
    box();
    diagonal();
    list->AddRectFilled(at(0.12f, 0.22f), at(0.88f, 0.32f), ink);
    Star(list, at(0.5f, 0.12f), std::min(w, h) * 0.1f, ink);
  } else if (shape.starts_with("PP_")) {
    // Production points: a coin with the letter of what they may build.
    list->AddCircle(at(0.5f, 0.5f), std::min(w, h) * 0.36f, ink, 24, line);
    std::string letter = shape == "PP_Landwehr" ? "L" : shape == "PP_NavalOnly" ? "N" : "P";
    DrawLabel(list, letter, at(0.25f, 0.25f), at(0.75f, 0.75f), ink);
  } else if (shape == "ForeignWar") {
    list->AddCircle(at(0.5f, 0.5f), std::min(w, h) * 0.36f, ink, 24, line);
    DrawLabel(list, "FW", at(0.22f, 0.25f), at(0.78f, 0.75f), ink);
  } else if (shape.ends_with("_Damaged") || shape.ends_with("_Sunk")) {
    // "Fleet_Sunk" is cut at its underscore to "Fleet", which has no suffix, so the call below
    // goes one level deep and ends.
    std::string hull = shape.substr(0, shape.find('_'));
    // The mask leaves the colour bits as they are and turns an opaque alpha of 255 into 150, so
    // the hull looks faded beneath the full-strength cross or crack that follows.
    DrawSymbol(list, hull, a, b, ink & IM_COL32(255, 255, 255, 150), outline);
    if (shape.ends_with("_Sunk")) {
      list->AddLine(at(0.15f, 0.15f), at(0.85f, 0.85f), ink, line * 1.4f);
      list->AddLine(at(0.85f, 0.15f), at(0.15f, 0.85f), ink, line * 1.4f);
    } else {
      // The temporary vector lives until the end of the whole statement, so the pointer from
      // data() is good for the call, and AddPolyline uses the points before it returns.
      list->AddPolyline(std::vector<ImVec2>{at(0.3f, 0.1f), at(0.45f, 0.4f), at(0.35f, 0.55f), at(0.55f, 0.9f)}.data(),
                        4, ink, 0, line);
    }
  } else {
    // False is the signal for DrawSymbol to try the marks. "Port" takes that way: it is named
    // among the units but drawn as an anchor by DrawMarkSymbol.
    return false;
  }
  return true;
}

// The marks of a counter's state and the map's and windows' own signs.
void DrawMarkSymbol(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 outline) {
  float w = b.x - a.x, h = b.y - a.y;
  // A stroke is never thinner than one pixel. A shape without a branch below draws nothing, and
  // unlike DrawUnitSymbol this function doesn't report it.
  float line = std::max(1.0f, std::min(w, h) * 0.07f);
  auto at = [&](float x, float y) { return Lerp(a, b, x, y); };
  if (shape == "Shadow") {
    list->AddRectFilled(a, b, ink);
  } else if (shape == "Warning") {
    list->AddTriangleFilled(at(0.5f, 0.04f), at(0.96f, 0.92f), at(0.04f, 0.92f), ink);
    list->AddTriangle(at(0.5f, 0.04f), at(0.96f, 0.92f), at(0.04f, 0.92f), outline, line * 0.6f);
    DrawLabel(list, "!", at(0.3f, 0.35f), at(0.7f, 0.9f), outline);
  } else if (shape == "LightTop" || shape == "LightMiddle" || shape == "LightBottom" || shape == "Demoralized") {
    float radius = std::min(w, h) * 0.42f;
    list->AddCircleFilled(at(0.5f, 0.5f), radius, ink, 20);
    list->AddCircle(at(0.5f, 0.5f), radius, outline, 20, std::max(1.0f, line * 0.6f));
  } else if (shape == "Battle") {
    // Square corners: the map's own lists have no table of arcs.
    list->AddRectFilled(a, b, ink);
    list->AddRect(a, b, outline, 0, 0, std::max(1.0f, line * 0.6f));
  } else if (shape == "Entrenched") {
    // An earthwork: a bank with its teeth towards the enemy.
    list->AddRectFilled(at(0.05f, 0.6f), at(0.95f, 0.9f), ink);
    // Four teeth of 0.225 each cover 0.9 of the width, from 0.05 to 0.95, exactly the length of
    // the bank beneath them.
    for (int i = 0; i < 4; ++i) {
      float x = 0.05f + 0.225f * float(i);
      list->AddTriangleFilled(at(x, 0.6f), at(x + 0.225f, 0.6f), at(x + 0.1125f, 0.2f), ink);
    }
    list->AddRect(at(0.05f, 0.6f), at(0.95f, 0.9f), outline, 0, 0, std::max(1.0f, line * 0.5f));
  } else if (shape == "OutOfSupply" || shape == "OutOfSupplyAtStart") {
    float radius = std::min(w, h) * 0.4f;
    list->AddCircleFilled(at(0.5f, 0.5f), radius, IM_COL32(255, 255, 255, 230), 20);
    list->AddCircle(at(0.5f, 0.5f), radius, ink, 20, line * 1.3f);
    list->AddLine(at(0.22f, 0.78f), at(0.78f, 0.22f), ink, line * 1.3f);
    if (shape == "OutOfSupplyAtStart") DrawLabel(list, "S", at(0.3f, 0.25f), at(0.7f, 0.75f), outline);
  } else if (shape == "Siege") {
    // A tower with its battlements.
    list->AddRectFilled(at(0.25f, 0.35f), at(0.75f, 0.95f), ink);
    for (float x : {0.25f, 0.43f, 0.61f}) list->AddRectFilled(at(x, 0.15f), at(x + 0.14f, 0.35f), ink);
    list->AddRectFilled(at(0.43f, 0.65f), at(0.57f, 0.95f), outline);
  } else if (shape == "Blockaded") {
    // A port closed by a chain.
    list->AddRectFilled(at(0.1f, 0.2f), at(0.3f, 0.8f), ink);
    list->AddRectFilled(at(0.7f, 0.2f), at(0.9f, 0.8f), ink);
    // The links are centred at 0.35, 0.45, 0.55 and 0.65, evenly between the inner edges of the
    // two posts at 0.3 and 0.7.
    for (int i = 0; i < 4; ++i) {
      float x = 0.3f + 0.1f * float(i);
      list->AddCircle(at(x + 0.05f, 0.5f), std::min(w, h) * 0.06f, ink, 10, line * 0.7f);
    }
  } else if (shape == "Cargo" || shape == "CargoFull") {
    // A crate, half or wholly filled.
    list->AddRect(at(0.15f, 0.25f), at(0.85f, 0.85f), ink, 0, 0, line);
    // The crate is 0.6 high, from 0.25 to 0.85. Starting the load at 0.55 fills 0.3 of that, which
    // is half, and starting at 0.25 fills it to the brim.
    float top = shape == "CargoFull" ? 0.25f : 0.55f;
    list->AddRectFilled(at(0.15f, top), at(0.85f, 0.85f), ink);
  } else if (shape == "Damaged" || shape == "DamagedBeforeCasualty") {
    std::vector<ImVec2> crack = {at(0.2f, 0.1f), at(0.45f, 0.38f), at(0.32f, 0.52f), at(0.6f, 0.9f)};
    list->AddPolyline(crack.data(), int(crack.size()), ink, 0, line * 1.6f);
    if (shape == "DamagedBeforeCasualty") list->AddCircle(at(0.5f, 0.5f), std::min(w, h) * 0.45f, ink, 20, line);
  } else if (shape == "Destroyed") {
    list->AddLine(at(0.1f, 0.1f), at(0.9f, 0.9f), ink, line * 2);
    list->AddLine(at(0.9f, 0.1f), at(0.1f, 0.9f), ink, line * 2);
  } else if (shape == "SetUp") {
    ImVec2 points[6];
    // Six corners, 60 degrees (1.0472) apart, make a hexagon. They pass through at(), so it
    // stretches with a rectangle that isn't square, and the closed flag below joins the last
    // corner to the first.
    for (int i = 0; i < 6; ++i) {
      float angle = float(i) * 1.0472f;
      points[i] = at(0.5f + 0.45f * std::cos(angle), 0.5f + 0.45f * std::sin(angle));
    }
    list->AddConvexPolyFilled(points, 6, ink);
    list->AddPolyline(points, 6, outline, ImDrawFlags_Closed, std::max(1.0f, line * 0.6f));
  } else if (shape == "Expeditionary" || shape == "ExpeditionaryLeadership") {
    // A pennant; the commander's has a star on it.
    list->AddLine(at(0.2f, 0.05f), at(0.2f, 0.95f), outline, line);
    list->AddTriangleFilled(at(0.22f, 0.08f), at(0.92f, 0.3f), at(0.22f, 0.52f), ink);
    if (shape == "ExpeditionaryLeadership") Star(list, at(0.45f, 0.3f), std::min(w, h) * 0.12f, outline);
  } else if (shape == "Admiral" || shape == "Port") {
    // An anchor.
    list->AddLine(at(0.5f, 0.15f), at(0.5f, 0.85f), ink, line);
    list->AddLine(at(0.32f, 0.3f), at(0.68f, 0.3f), ink, line);
    list->AddCircle(at(0.5f, 0.12f), std::min(w, h) * 0.06f, ink, 10, line * 0.7f);
    // With y pointing down, the angles from 0.3 to 2.84 trace the lower part of the circle, evenly
    // on both sides since 2.84 is about pi less 0.3. This makes the anchor's arms.
    list->PathArcTo(at(0.5f, 0.6f), std::min(w, h) * 0.28f, 0.3f, 2.84f, 12);
    list->PathStroke(ink, 0, line);
  } else if (shape == "Status") {
    list->AddRectFilled(a, b, ink);
  } else if (shape == "Ground") {
    list->AddRectFilled(a, b, ink);
  } else if (shape == "Besieging") {
    // The tower drawn in outline, ringed by the lines of the besiegers.
    list->AddRect(at(0.3f, 0.35f), at(0.7f, 0.85f), ink, 0, 0, line);
    for (float x : {0.3f, 0.44f, 0.58f}) list->AddRectFilled(at(x, 0.2f), at(x + 0.12f, 0.35f), ink);
    list->AddCircle(at(0.5f, 0.55f), std::min(w, h) * 0.46f, ink, 24, line * 0.8f);
  } else if (shape == "Stamp") {
    list->AddCircle(at(0.5f, 0.5f), std::min(w, h) * 0.42f, ink, 20, line);
  } else if (shape == "Selection") {
    list->AddRect(a, b, ink, 0, 0, line * 1.5f);
  } else if (shape == "Dashed") {
    // Eight dashes a side, so the frame reads as dashed at every size.
    auto dashes = [&](ImVec2 from, ImVec2 to) {
      for (int i = 0; i < 8; ++i) {
        // Each step of an eighth is drawn for its first half: on a side of 80 pixels that is 5
        // pixels of line and 5 of gap.
        float t0 = float(i) / 8.0f, t1 = t0 + 0.5f / 8.0f;
        list->AddLine(ImVec2(from.x + (to.x - from.x) * t0, from.y + (to.y - from.y) * t0),
                      ImVec2(from.x + (to.x - from.x) * t1, from.y + (to.y - from.y) * t1), ink, line);
      }
    };
    // The four sides follow one another around the frame, so each corner begins a dash.
    dashes(a, ImVec2(b.x, a.y));
    dashes(ImVec2(b.x, a.y), b);
    dashes(b, ImVec2(a.x, b.y));
    dashes(ImVec2(a.x, b.y), a);
  }
}

// Unit figures take precedence over marks. The two sets of names must stay apart, since a mark
// named like a unit figure would never be reached.
void DrawSymbol(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 outline) {
  if (!DrawUnitSymbol(list, shape, a, b, ink, outline)) DrawMarkSymbol(list, shape, a, b, ink, outline);
}

void DrawDrawn(ImDrawList* list, const DrawnPicture& picture, ImVec2 a, ImVec2 b, const Color& tint) {
  float w = b.x - a.x, h = b.y - a.y;
  // The outline takes only the alpha of the tint, so it fades together with the picture but keeps
  // its near-black colour under a coloured tint.
  ImU32 outline = ToU32({0.05f, 0.05f, 0.05f, 0.9f}, {1, 1, 1, tint.a});
  switch (picture.kind) {
    case DrawnPicture::Kind::Flag: {
      // A side strip takes the lowest 18 percent of the flag. Bands, label and pictograms are then
      // measured to this new bottom, so they stay clear of the strip.
      float bottom = picture.sideBand ? b.y - h * 0.18f : b.y;
      for (std::size_t i = 0; i < picture.bands.size(); ++i) {
        float x0 = a.x + w * float(i) / float(picture.bands.size());
        float x1 = a.x + w * float(i + 1) / float(picture.bands.size());
        list->AddRectFilled(ImVec2(x0, a.y), ImVec2(x1, bottom), ToU32(picture.bands[i], tint));
      }
      if (picture.sideBand) list->AddRectFilled(ImVec2(a.x, bottom), b, ToU32(*picture.sideBand, tint));
      list->AddRect(a, b, outline, 0, 0, 1.5f);
      // Labels and pictograms take the colour that stands out from the band behind them.
      auto inkOn = [&](const Color& behind) {
        return Luminance(behind) < 0.5f ? Color(1, 1, 1, 1) : Color(0.08f, 0.08f, 0.08f, 1);
      };
      if (!picture.label.empty()) {
        // Integer division picks the middle band of three and the second of two. A flag must have
        // at least one band, here and in the pictogram part below; Drawn gives it two or three.
        const Color& behind = picture.bands[picture.bands.size() / 2];
        bool dark = Luminance(behind) < 0.5f;
        Color halo = dark ? Color(0, 0, 0, 0.7f) : Color(1, 1, 1, 0.7f);
        float largest = picture.labelHeight > 0 ? h * picture.labelHeight : 0;
        DrawLabel(list, picture.label, a, ImVec2(b.x, bottom), ToU32(inkOn(behind), tint), ToU32(halo, tint), largest);
      }
      if (!picture.shape.empty()) {
        // One pictogram in the middle, or one on each half of a flag of both sides, each in a square.
        std::vector<std::string> shapes;
        // For "Eagle+Crown" the first round finds '+' at 5 and takes "Eagle", and the second
        // starts at 6 and takes "Crown". When no '+' is left, the length is huge and substr stops
        // at the end of the text, so a single name passes through whole.
        for (std::size_t from = 0;;) {
          std::size_t plus = picture.shape.find('+', from);
          shapes.push_back(picture.shape.substr(from, plus - from));
          if (plus == std::string::npos) break;
          from = plus + 1;
        }
        float part = w / float(shapes.size());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
          float side = std::min(part, bottom - a.y) * (shapes.size() > 1 ? 0.96f : 0.8f);
          ImVec2 centre(a.x + part * (float(i) + 0.5f), (a.y + bottom) / 2);
          // Finds the band under the pictogram's centre. With two halves the centres lie at 0.25
          // and 0.75 of the width, giving 0.5 and 1.5 and so bands 0 and 1. The min keeps rounding
          // at the right edge from stepping past the last band.
          std::size_t band =
              std::min(picture.bands.size() - 1, std::size_t((centre.x - a.x) / w * picture.bands.size()));
          Color ink = inkOn(picture.bands[band]);
          DrawPictogram(list, shapes[i], ImVec2(centre.x - side / 2, centre.y - side / 2),
                        ImVec2(centre.x + side / 2, centre.y + side / 2), ToU32(ink, tint),
                        ToU32(picture.bands[band], tint));
        }
      }
      break;
    }
    case DrawnPicture::Kind::Die: {
      // Square corners: a siege die is drawn into the map's own lists too, which have no table of arcs.
      list->AddRectFilled(a, b, ToU32(picture.fill, tint));
      list->AddRect(a, b, outline, 0, 0, 1.5f);
      // Indexed by the number of pips, with an empty row for zero so the count can be used
      // directly. Places as fractions of the die; a row's unused places are zero, and the loop
      // below stops before them.
      static const float spots[7][6][2] = {
          {},
          {{0.5f, 0.5f}},
          {{0.25f, 0.25f}, {0.75f, 0.75f}},
          {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}},
          {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
          {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
          {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.75f}}};
      float radius = std::min(w, h) * 0.09f;
      for (int i = 0; i < picture.pips; ++i)
        list->AddCircleFilled(ImVec2(a.x + w * spots[picture.pips][i][0], a.y + h * spots[picture.pips][i][1]), radius,
                              ToU32(picture.ink, {1, 1, 1, tint.a}), 16);
      break;
    }
    case DrawnPicture::Kind::Seal: {
      ImVec2 centre((a.x + b.x) / 2, (a.y + b.y) / 2);
      float radius = std::min(w, h) / 2;
      list->AddCircleFilled(centre, radius, ToU32(picture.fill, tint), 32);
      list->AddCircle(centre, radius * 0.82f, ToU32(picture.ink, tint), 32, 2.0f);
      // A pictogram that was drawn leaves the switch at this break. With no shape, or one that
      // DrawPictogram doesn't know, the label is written in the middle instead, so the two don't
      // overlap.
      if (!picture.shape.empty() &&
          DrawPictogram(list, picture.shape, ImVec2(centre.x - radius * 0.6f, centre.y - radius * 0.6f),
                        ImVec2(centre.x + radius * 0.6f, centre.y + radius * 0.6f), ToU32(picture.ink, tint),
                        ToU32(picture.fill, tint)))
        break;
      DrawLabel(list, picture.label, ImVec2(centre.x - radius * 0.6f, centre.y - radius * 0.5f),
                ImVec2(centre.x + radius * 0.6f, centre.y + radius * 0.5f), ToU32(picture.ink, tint));
      break;
    }
    case DrawnPicture::Kind::Medal: {
      float radius = std::min(w, h) * 0.3f;
      // The disc hangs 4 percent above the lower edge. In a square of 100 the radius is 30 and the
      // centre lies at 100 - 30 - 4 = 66.
      ImVec2 centre((a.x + b.x) / 2, b.y - radius - h * 0.04f);
      // Two tails of ribbon from the top edge, crossing down to the disc.
      ImU32 ribbon = ToU32(picture.fill, tint), stripe = ToU32({1, 1, 1, 1}, tint);
      float top = a.y + h * 0.04f, tail = w * 0.16f;
      // The sign mirrors one tail into the other. Each starts at the top on its own side and
      // reaches past the centre line at its lower end, so the two cross. They end inside the disc,
      // which is drawn afterwards and hides their ends.
      for (float side : {-1.0f, 1.0f}) {
        ImVec2 q[4] = {ImVec2(centre.x + side * tail * 2.1f, top), ImVec2(centre.x + side * tail * 0.9f, top),
                       ImVec2(centre.x - side * tail * 0.4f, centre.y - radius * 0.6f),
                       ImVec2(centre.x + side * tail * 0.8f, centre.y - radius * 0.6f)};
        list->AddQuadFilled(q[0], q[1], q[2], q[3], ribbon);
        ImVec2 m0((q[0].x + q[1].x) / 2, top), m1((q[2].x + q[3].x) / 2, q[2].y);
        list->AddLine(m0, m1, stripe, std::max(1.5f, tail * 0.22f));
      }
      ImU32 gold = ToU32(picture.ink, tint);
      list->AddCircleFilled(centre, radius, gold, 40);
      list->AddCircle(centre, radius * 0.86f, ToU32(Darker(picture.ink, 0.7f), tint), 40,
                      std::max(1.5f, radius * 0.05f));
      Star(list, centre, radius * 0.62f, ToU32(Darker(picture.ink, 0.55f), tint));
      list->AddCircle(centre, radius, outline, 40, 1.5f);
      break;
    }
    case DrawnPicture::Kind::Icon: {
      float rounding = std::min(w, h) * 0.25f;
      const Color white(1, 1, 1, 1);
      // A white tint means that no tint was asked for, so the picture keeps its own ink. Any other
      // tint replaces the ink outright, because multiplying it into the brown would only darken
      // it, and the plate keeps its fill.
      bool inkTint = picture.tintsInk && !(tint == white);
      ImU32 fill = ToU32(picture.fill, picture.tintsInk ? white : tint);
      ImU32 ink = inkTint ? ToU32(tint, white) : ToU32(picture.ink, picture.tintsInk ? white : tint);
      list->AddRectFilled(a, b, fill, rounding);
      if (picture.shape.empty())
        DrawLabel(list, picture.label, a, b, ink);
      else if (!DrawPictogram(list, picture.shape, a, b, ink, fill))
        DrawFigure(list, picture.shape, a, b, ink, fill);
      break;
    }
    case DrawnPicture::Kind::Symbol:
      DrawSymbol(list, picture.shape, a, b, ToU32(picture.ink, tint), outline);
      break;
    case DrawnPicture::Kind::Fill:
      // The colours go clockwise from the upper left corner, so the fill is at the top, the ink at
      // the bottom, and the blend runs downwards.
      list->AddRectFilledMultiColor(a, b, ToU32(picture.fill, tint), ToU32(picture.fill, tint),
                                    ToU32(picture.ink, tint), ToU32(picture.ink, tint));
      break;
  }
}

}  // namespace

// The vector isn't copied or owned. The caller must pass null before it goes away, or the next
// label would be written into freed memory.
void UIPictures::SetLabelSink(std::vector<DrawnLabel>* sink) { LabelSink() = sink; }

bool UIPictures::Exists(const std::string& name, const std::string& bundle) {
  if (name.empty()) return false;
  // Either source is enough. The look-up may load the file, but no renderer texture is made, so
  // this can be asked before there is a renderer. The result of the load is kept for Draw.
  return FileOf(name, bundle).picture != nullptr || Drawn(name).has_value();
}

void UIPictures::Draw(ImDrawList* list, const std::string& name, const std::string& bundle, float x0, float y0,
                      float x1, float y1, const Color& tint, bool halfTurn, const std::string& caption) {
  if (name.empty() || !list) return;
  TextureEntry& file = FileOf(name, bundle);
  ImVec2 a(x0, y0), b(x1, y1);
  // A file takes precedence over the drawn picture of the same name. If its texture can't be made,
  // for instance without a renderer, the code goes on to the drawn one.
  if (file.picture) {
    SDL_Renderer* renderer = InterfaceLayer::Renderer();
    // The texture is made once and kept in the entry. While it is still missing, each call tries
    // again, so a picture first asked for before the renderer existed appears later.
    if (!file.texture && renderer && file.picture->native)
      file.texture = SDL_CreateTextureFromSurface(renderer, static_cast<SDL_Surface*>(file.picture->native.get()));
    if (file.texture) {
      // Swapping the two texture corners puts the picture's lower right at the upper left, which
      // is a turn by 180 degrees. It applies to pictures from files only.
      ImVec2 uv0 = halfTurn ? ImVec2(1, 1) : ImVec2(0, 0);
      ImVec2 uv1 = halfTurn ? ImVec2(0, 0) : ImVec2(1, 1);
      list->AddImage(file.texture, a, b, uv0, uv1, ToU32({1, 1, 1, 1}, tint));
      return;
    }
  }
  if (auto drawn = Drawn(name)) {
    // The caption replaces the label of this one copy, so other uses of the name keep theirs. It
    // shows only where the kind writes its label; a picture from a file returned above without it.
    if (!caption.empty()) drawn->label = caption;
    DrawDrawn(list, *drawn, a, b, tint);
  }
}

namespace {

// Renderer textures of downloaded pictures, by the picture they were made from. An entry whose
// picture is gone is dropped at the next look-up that finds it, or when the table has grown.
struct LooseTexture {
  // Weak, so that this table doesn't keep a downloaded picture alive once its users have let it
  // go.
  std::weak_ptr<engine::Texture> picture;
  SDL_Texture* texture = nullptr;
};

// The address serves only as a key and isn't followed. It can be reused after a picture is freed,
// so the weak pointer in the entry decides whether the texture still belongs to it.
std::map<const engine::Texture*, LooseTexture>& LooseTextures() {
  static std::map<const engine::Texture*, LooseTexture> textures;
  return textures;
}

// Destroys the texture before its entry goes, since the entry holds the only record of it. The
// loop continues from the iterator that erase returns, because the erased one is no longer valid.
void DropExpiredLooseTextures() {
  auto& table = LooseTextures();
  for (auto it = table.begin(); it != table.end();) {
    if (it->second.picture.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = table.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

bool UIPictures::DrawTexture(ImDrawList* list, const std::shared_ptr<engine::Texture>& picture, float x0, float y0,
                             float x1, float y1) {
  // The size check also protects the divisions below from a zero width or height. False tells the
  // caller that nothing was put in the list.
  if (!list || !picture || !picture->native || picture->width <= 0 || picture->height <= 0) return false;
  SDL_Renderer* renderer = InterfaceLayer::Renderer();
  if (!renderer) return false;
  auto& table = LooseTextures();
  LooseTexture& entry = table[picture.get()];
  // The same address may now hold another picture than the one the texture was made from.
  if (entry.picture.lock() != picture) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    // Recorded before the texture is made, so a failed conversion is remembered as a null texture
    // and isn't repeated each frame while the same picture lives.
    entry.picture = picture;
    entry.texture = SDL_CreateTextureFromSurface(renderer, static_cast<SDL_Surface*>(picture->native.get()));
    // Sweeping only after a new texture was made, and only above 256 entries, keeps ordinary
    // frames free of it. The current entry survives because the caller's shared pointer keeps its
    // picture alive.
    if (table.size() > 256) DropExpiredLooseTextures();
  }
  SDL_Texture* texture = table[picture.get()].texture;
  if (!texture) return false;
  // The smaller ratio fits the whole picture without distortion. A picture of 200 by 100 in a
  // square of 100 gets min(0.5, 1) = 0.5, becomes 100 by 50, and is centred with 25 pixels free
  // above and below.
  float scale = std::min((x1 - x0) / float(picture->width), (y1 - y0) / float(picture->height));
  float width = picture->width * scale, height = picture->height * scale;
  float left = x0 + (x1 - x0 - width) / 2, top = y0 + (y1 - y0 - height) / 2;
  list->AddImage(texture, ImVec2(left, top), ImVec2(left + width, top + height));
  return true;
}

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it
// and they can't be destroyed a second time. It must also not fall between filling a draw list and
// rendering it, as the list still refers to the textures.
void UIPictures::ForgetTextures() {
  for (auto& [key, entry] : Textures())
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  // Clearing the table drops the remembered searches as well as the pictures, so the next use of a
  // name looks for its file again and builds a new texture for the current renderer.
  Textures().clear();
  for (auto& [key, entry] : LooseTextures())
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  LooseTextures().clear();
}
