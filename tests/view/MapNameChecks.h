// What a frame's draw list shows of the places' names: where their glyphs lie, and whether a counter
// drawn after a name covers it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Drawing.h"

namespace map_names {

struct Box {
  float x0, y0, x1, y1;
  bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
// A place's name as the map or a plate beside counters draws it (a port's box has a label of its own).
inline bool IsPlaceName(const engine::DrawItem& item) {
  return item.objectName == "Names" || item.objectName == "Names Minor" || item.objectName == "City name plates";
}
// The boxes of the text's glyphs where the back end draws them.
inline std::vector<Box> GlyphBoxes(const engine::DrawItem& text) {
  std::vector<engine::GlyphQuad> quads;
  engine::Vec2 size = engine::Fonts()->Layout(text.text, text.pixelSize, text.bold, text.italic, quads);
  float dx = text.anchor == engine::TextAnchor::Left    ? 0
             : text.anchor == engine::TextAnchor::Right ? -size.x
                                                        : -size.x / 2;
  float dy = text.anchor == engine::TextAnchor::Top      ? 0
             : text.anchor == engine::TextAnchor::Bottom ? -size.y
                                                         : -size.y / 2;
  std::vector<Box> boxes;
  for (const auto& q : quads)
    if (q.x1 > q.x0 && q.y1 > q.y0)
      boxes.push_back({text.at.x + dx + q.x0, text.at.y + dy + q.y0, text.at.x + dx + q.x1, text.at.y + dy + q.y1});
  return boxes;
}
// Where the frame draws the place's name: the index of its one text item, or -1 when it is drawn
// not once; a fault is added for every glyph outside the window or under a counter's tile drawn
// after it.
inline int CheckName(const std::vector<engine::DrawItem>& items, const std::string& name, const std::string& where) {
  int found = -1, count = 0;
  for (int i = 0; i < int(items.size()); ++i) {
    const engine::DrawItem& item = items[std::size_t(i)];
    if (item.kind == engine::DrawItemKind::Text && item.text == name && IsPlaceName(item)) found = i, ++count;
  }
  EXPECT_EQ(count, 1) << name << " " << where;
  if (count != 1) return -1;
  const auto glyphs = GlyphBoxes(items[std::size_t(found)]);
  EXPECT_FALSE(glyphs.empty()) << name << " " << where;
  const Box window{0, 0, float(engine::MainCamera().width), float(engine::MainCamera().height)};
  for (const Box& g : glyphs)
    if (g.x0 < window.x0 || g.y0 < window.y0 || g.x1 > window.x1 || g.y1 > window.y1) {
      ADD_FAILURE() << name << " " << where << ": a glyph at " << g.x0 << "," << g.y0 << " lies outside the window";
      break;
    }
  for (std::size_t i = std::size_t(found) + 1; i < items.size(); ++i) {
    const engine::DrawItem& item = items[i];
    if (item.kind != engine::DrawItemKind::Mesh || !item.mesh || item.mesh->name != "Counter" || item.points.empty())
      continue;
    Box tile{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : item.points)
      tile = {std::min(tile.x0, p.x), std::min(tile.y0, p.y), std::max(tile.x1, p.x), std::max(tile.y1, p.y)};
    for (const Box& g : glyphs)
      if (g.Meets(tile)) {
        ADD_FAILURE() << name << " " << where << ": a counter drawn after the name covers its glyph at " << g.x0 << ","
                      << g.y0;
        return found;
      }
  }
  return found;
}
// The items drawn after the place's name (its map label, found at `name`) that lie across one of
// its glyphs, by the names of their objects; the map's other names and the counters' layers, held
// by CheckName, are left out.
inline std::vector<std::string> DrawnAcross(const std::vector<engine::DrawItem>& items, int name) {
  std::vector<std::string> across;
  const auto glyphs = GlyphBoxes(items[std::size_t(name)]);
  for (std::size_t i = std::size_t(name) + 1; i < items.size(); ++i) {
    const engine::DrawItem& item = items[i];
    if (IsPlaceName(item) || item.objectName == "Layer") continue;
    std::vector<Box> boxes;
    if (item.kind == engine::DrawItemKind::Text) {
      boxes = GlyphBoxes(item);
    } else if (!item.points.empty()) {
      Box box{1e9f, 1e9f, -1e9f, -1e9f};
      for (const auto& p : item.points)
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
      boxes.push_back(box);
    }
    bool meets = false;
    for (const Box& b : boxes)
      for (const Box& g : glyphs) meets = meets || g.Meets(b);
    if (meets) across.push_back(item.objectName + (item.mesh ? "/" + item.mesh->name : "") + " '" + item.text + "'");
  }
  return across;
}
inline bool HexNumberDrawn(const std::vector<engine::DrawItem>& items, int hex) {
  return std::any_of(items.begin(), items.end(), [&](const engine::DrawItem& item) {
    return item.kind == engine::DrawItemKind::Text && item.objectName == "Label" && item.text == std::to_string(hex);
  });
}

}  // namespace map_names
