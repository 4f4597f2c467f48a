// The result records of the reachability searches: one reachable hex, and one forced-march path.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "map/HexGridTypes.h"

class MoveOption;

// The hexes one reachability search entered, each with the entry it was reached from, the first
// entry its start: the options of the search share it and make their path when one is asked for.
class MovePathTrail {
 public:
  void Clear() { steps_.clear(); }
  void Reserve(std::size_t count) { steps_.reserve(count); }
  // `from` is the index of an earlier entry; the start's own is ignored.
  void Add(int hex, int from) { steps_.emplace_back(hex, from); }
  // The hexes from the start to the entry's hex.
  std::vector<int> PathTo(int entry) const;

 private:
  std::vector<std::pair<int, int>> steps_;
};

// A hex a force can reach: what it costs, what the force would do there and the hexes it walks.
class MoveOption {
 public:
  // The map's off-map hex, reached by no move.
  MoveOption();
  MoveOption(int hexNumber, int distanceValue, CellMoveStatusType statusValue)
      : hex(hexNumber), distance(distanceValue), status(statusValue) {}
  MoveOption(int hexNumber, int distanceValue, CellMoveStatusType statusValue, std::vector<int> path)
      : hex(hexNumber), distance(distanceValue), status(statusValue), hexPath_(std::move(path)) {}
  // An option of a search whose path is the trail's way to the entry; the trail must outlive the
  // option, and a copy of the option holds its path itself.
  MoveOption(int hexNumber, int distanceValue, CellMoveStatusType statusValue, const MovePathTrail& trail, int entry)
      : hex(hexNumber), distance(distanceValue), status(statusValue), trail_(&trail), entry_(entry) {}
  MoveOption(const MoveOption& other)
      : hex(other.hex), distance(other.distance), status(other.status), hexPath_(other.HexPath()) {}
  MoveOption& operator=(const MoveOption& other) {
    if (this == &other) return *this;
    hex = other.hex;
    distance = other.distance;
    status = other.status;
    hexPath_ = other.HexPath();
    trail_ = nullptr;
    return *this;
  }

  // From the start hex to `hex`.
  const std::vector<int>& HexPath() const {
    if (trail_) {
      hexPath_ = trail_->PathTo(entry_);
      trail_ = nullptr;
    }
    return hexPath_;
  }
  void SetHexPath(std::vector<int> path) {
    hexPath_ = std::move(path);
    trail_ = nullptr;
  }
  void AddMoveStatus(CellMoveStatusType flags) { status |= flags; }
  // Every given flag is set.
  bool HasMoveStatus(CellMoveStatusType flags) const { return HasAllFlags(status, flags); }
  // ForcedMarch1 needs a depth of 1 or more, ForcedMarch2 of 2 or more, ForcedMarch3 exactly 3;
  // any other option suits every depth.
  bool IsCompatibleWithForcedMarching(int depth) const;
  // The fewest extra movement points (0 to 3) with which the option is reached; -1 for none.
  int ExtraMPNeeded() const;
  bool RequiredForcedMarching() const { return ExtraMPNeeded() > 0; }

  // The first option of the list on that hex, or null.
  static std::shared_ptr<MoveOption> GetOption(const std::vector<std::shared_ptr<MoveOption>>& options, int hexNumber);
  static bool ContainsHexNumber(const std::vector<std::shared_ptr<MoveOption>>& options, int hexNumber);
  // The hexes of the options, in list order.
  static std::vector<int> Hexes(const std::vector<std::shared_ptr<MoveOption>>& options);

  int hex = 0;
  // Movement points spent to reach the hex.
  int distance = 0;
  CellMoveStatusType status = CellMoveStatusType::NoMove;

 private:
  // Made from the trail on the first request.
  mutable std::vector<int> hexPath_;
  mutable const MovePathTrail* trail_ = nullptr;
  int entry_ = 0;
};

// A candidate forced-march path: the hexes from its start to the destination and the extra
// movement points it needs.
class ForcedMarchingMoveOption {
 public:
  ForcedMarchingMoveOption() = default;
  ForcedMarchingMoveOption(std::vector<int> hexList, int distanceValue)
      : hexes(std::move(hexList)), distance(distanceValue) {}

  std::shared_ptr<ForcedMarchingMoveOption> Clone() const { return std::make_shared<ForcedMarchingMoveOption>(*this); }
  void AddHex(int hex) { hexes.push_back(hex); }
  bool ContainsHex(int hex) const;
  // Every hex of the selection lies on the path; an empty selection always does.
  bool ContainsHexes(const std::vector<int>& selectedHexes) const;

  std::vector<int> hexes;
  int distance = 0;
  bool isValid = false;
};
