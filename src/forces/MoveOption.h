// The result records of the reachability searches: one reachable hex, and one forced-march path.
#pragma once

#include <memory>
#include <vector>

#include "map/HexGridTypes.h"

// A hex a force can reach: what it costs, what the force would do there and the hexes it walks.
class MoveOption {
 public:
  // The map's off-map hex, reached by no move.
  MoveOption();
  MoveOption(int hexNumber, int distanceValue, CellMoveStatusType statusValue)
      : hex(hexNumber), distance(distanceValue), status(statusValue) {}
  MoveOption(int hexNumber, int distanceValue, CellMoveStatusType statusValue, std::vector<int> path)
      : hex(hexNumber), distance(distanceValue), status(statusValue), hexPath(std::move(path)) {}

  void AppendHex(int hexNumber) { hexPath.push_back(hexNumber); }
  void AppendHexPath(const std::vector<int>& hexes) { hexPath.insert(hexPath.end(), hexes.begin(), hexes.end()); }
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
  // From the start hex to `hex`.
  std::vector<int> hexPath;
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
