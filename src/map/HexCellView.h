// What the map model reaches of a cell's drawn counterpart in the map view.
#pragma once

#include <memory>
#include <string>

#include "infra/MathUtil.h"
#include "infra/Vector.h"

class HexCell;
class ILandForceCounter;

// The counters drawn on one hex.
class IMapPieceStack {
 public:
  virtual ~IMapPieceStack() = default;
  // Re-stacks the counters; with keepSorting false their order is rewritten.
  virtual void UpdateMapPieceView(bool keepSorting) = 0;
};

// The drawn counterpart of a hex cell; the interface implements it, the cell only refers to it.
class IHexCellView {
 public:
  virtual ~IHexCellView() = default;
  virtual void SetCell(std::weak_ptr<HexCell> cell) = 0;
  // Builds the outline of the cell from its featured sides.
  virtual void InitView() = 0;
  virtual void SetPosition(const Vector3& localPosition) = 0;
  virtual Vector3 localPosition() const = 0;
  virtual Vector3 position() const = 0;
  // The hex-number label; the view's object takes it as its name.
  virtual void SetLabel(const std::string& text) = 0;
  virtual Vector3 size() const = 0;
  virtual void SetUV(const Vector2& coord) = 0;
  virtual void SetDistance(int distance, DirectionType direction) = 0;
  virtual void ClearDistance() = 0;
  virtual void ShowForce(bool state) = 0;
  virtual void ShowNavalForce(bool state) = 0;
  virtual std::shared_ptr<IMapPieceStack> stack() const = 0;
  // Redraws the selection highlight from the cell's select status.
  virtual void UpdateSelectStatus() = 0;
  // Redraws the overlays of the hex from the cell's status (control, supply, tokens, victory
  // markers); with updateWording its tooltip texts are written again too.
  virtual void UpdateStatus(bool updateWording) = 0;
  // The number of the hex drawn; -1 for a view of no hex.
  virtual int hexNumber() const = 0;
  // Puts the counter into the hex's stack.
  virtual void Add(ILandForceCounter& counter) = 0;
};

// A cell view that draws nothing: a hex seen by the rules where no map view exists (the
// computer's games, benchmarks, tests).
class NullHexCellView : public IHexCellView {
 public:
  explicit NullHexCellView(int hex = -1) : hex_(hex) {}
  void SetCell(std::weak_ptr<HexCell>) override {}
  void InitView() override {}
  void SetPosition(const Vector3&) override {}
  Vector3 localPosition() const override { return {}; }
  Vector3 position() const override { return {}; }
  void SetLabel(const std::string&) override {}
  Vector3 size() const override { return {}; }
  void SetUV(const Vector2&) override {}
  void SetDistance(int, DirectionType) override {}
  void ClearDistance() override {}
  void ShowForce(bool) override {}
  void ShowNavalForce(bool) override {}
  std::shared_ptr<IMapPieceStack> stack() const override { return nullptr; }
  void UpdateSelectStatus() override {}
  void UpdateStatus(bool) override {}
  int hexNumber() const override { return hex_; }
  void Add(ILandForceCounter&) override {}

 private:
  int hex_;
};
