// What a counter's face was last painted from: the elements it read with their values, and the
// facts of its entity it showed. A face asked again walks all its parts; comparing these does not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "view/counters/MapPieceComponent.h"

class CounterCanvas;
class GameEntity;
class MapPieceUIBase;
class Nation;

class CounterFaceInputs {
 public:
  // Paints the view's face on the canvas, taking down what it is painted from.
  void Paint(const MapPieceUIBase& view, CounterCanvas& canvas);
  // Whether the face would be painted from just that again: nothing changed in the view's subtree or
  // above it since (a change elsewhere in the tree cannot reach what the face reads), the view shows
  // the same entity, every element read holds the values it held, and the nation, symbol and
  // short text the face showed read the same. False before the first painting.
  bool Same(const MapPieceUIBase& view) const;

  // The record a face being painted reports to; null while none is taken down.
  static CounterFaceInputs* Recording();
  void Read(const CounterImage& image);
  void Read(const CounterText& text);
  // The text element a part found, or none: a part finds it when first asked for it, which does
  // not change the tree.
  void ReadElementOf(const MapPieceComponentText& part);
  // The nation whose colours the face wears (DisplayedNation), none included.
  void ReadNation(const std::shared_ptr<Nation>& nation);
  void ReadSymbol(const std::string& symbol);
  void ReadShortText(const std::string& text);

 private:
  struct Element {
    const CounterImage* image = nullptr;
    const CounterText* text = nullptr;
    std::string bundle, words;
    Color color;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, size = 0;
    CounterTextAlignment alignment = CounterTextAlignment::Center;
    bool bold = false;
    bool Holds() const;
  };
  struct PartElement {
    const MapPieceComponentText* part = nullptr;
    const CounterText* element = nullptr;
  };

  engine::ChangeStamp painted_;
  std::weak_ptr<GameEntity> entity_;
  std::vector<Element> elements_;
  std::vector<PartElement> partElements_;
  bool nationRead_ = false, symbolRead_ = false, shortTextRead_ = false;
  const Nation* nation_ = nullptr;
  std::weak_ptr<Nation> nationHeld_;
  Color foreground_, background_;
  std::string symbol_, shortText_;
};
