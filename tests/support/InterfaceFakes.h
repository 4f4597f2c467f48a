// Stand-ins for the interface's counters, counter stacks and hex views, for the channel tests.
#pragma once

#include <memory>
#include <vector>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "forces/LandForce.h"
#include "map/HexCellView.h"

namespace interface_fakes {

// A land force whose side the test chooses.
class SidedForce : public LandForce {
 public:
  explicit SidedForce(SideType side, int units = 1, int hex = 0) : side_(side) {
    for (int i = 0; i < units; ++i) LandUnits->Add(std::make_shared<CombatLandUnit>(LandUnitType::I));
    SetHexNumber(hex);
  }
  SideType GetSide() const override { return side_; }

 private:
  SideType side_;
};

class LandForceCounter : public engine::Component, public ILandForceCounter {
 public:
  explicit LandForceCounter(std::shared_ptr<LandForce> force = nullptr) : force_(std::move(force)) {}
  std::shared_ptr<LandForce> landForce() const override { return force_; }

 private:
  std::shared_ptr<LandForce> force_;
};

class NavalForceCounter : public engine::Component, public INavalForceCounter {
 public:
  std::shared_ptr<NavalForce> navalForce() const override { return nullptr; }
};

class NavalUnitCounter : public engine::Component, public INavalUnitCounter {
 public:
  std::shared_ptr<NavalUnit> navalUnit() const override { return nullptr; }
};

// A land-force counter on its own root object.
inline LandForceCounter* MakeCounter(std::shared_ptr<LandForce> force = nullptr, const char* name = "counter") {
  return engine::SceneObject::Create(name)->AddComponent<LandForceCounter>(std::move(force));
}

class Stack : public IMapPieceStack, public IMapPieceStackContents {
 public:
  void UpdateMapPieceView(bool) override {}
  std::vector<engine::Handle<engine::SceneObject>> MapPieces() const override { return pieces; }
  engine::Handle<engine::SceneObject> TopMapPiece() const override {
    return pieces.empty() ? engine::Handle<engine::SceneObject>() : pieces.front();
  }
  std::vector<engine::Handle<engine::SceneObject>> pieces;
};

class CellView : public NullHexCellView {
 public:
  std::shared_ptr<IMapPieceStack> stack() const override { return stack_; }
  void UpdateStatus(bool) override { ++statusUpdates; }

  // The counters of the hex, top first.
  void Put(std::vector<engine::Handle<engine::SceneObject>> pieces) {
    if (!stack_) stack_ = std::make_shared<Stack>();
    stack_->pieces = std::move(pieces);
  }

  // How many times the cell's overlays were redrawn.
  int statusUpdates = 0;

 private:
  std::shared_ptr<Stack> stack_;
};

// Counts the raises of any list it is added to, and records an order of named raises.
struct Counter {
  int count = 0;
  void Heard() { ++count; }
};

}  // namespace interface_fakes
