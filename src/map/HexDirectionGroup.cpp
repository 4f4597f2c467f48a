// Set operations, equality and the hash of a group of neighbour directions.
#include "map/HexDirectionGroup.h"

#include <algorithm>

namespace {
// Keeps a small set of directions in a vector, in the order they were added. Both constructors and
// the += operators go through Add, which refuses a direction already held; equality and the hash
// both rely on that uniqueness. None may be held and counts as a member, but this range test keeps
// it out of the count of real directions and out of the hash.
bool IsRealDirection(HexDirection direction) { return int(direction) >= 0 && int(direction) < 6; }
}  // namespace

HexDirectionGroup::HexDirectionGroup(std::initializer_list<HexDirection> directions) {
  for (HexDirection direction : directions) Add(direction);
}

HexDirectionGroup::HexDirectionGroup(const std::vector<HexDirection>& directions) {
  for (HexDirection direction : directions) Add(direction);
}

void HexDirectionGroup::Add(HexDirection direction) {
  if (!Contains(direction)) _Directions.push_back(direction);
}

void HexDirectionGroup::Add(const HexDirectionGroup& group) {
  // A copy first, so that adding a group to itself is safe.
  for (HexDirection direction : group.ToList()) Add(direction);
}

void HexDirectionGroup::Remove(HexDirection direction) {
  auto found = std::find(_Directions.begin(), _Directions.end(), direction);
  if (found != _Directions.end()) _Directions.erase(found);
}

void HexDirectionGroup::Remove(const HexDirectionGroup& group) {
  // The copy from ToList matters here too: removing a group from itself would otherwise erase from
  // the vector being walked.
  for (HexDirection direction : group.ToList()) Remove(direction);
}

void HexDirectionGroup::RemoveAt(int index) {
  if (index < 0 || index >= count()) return;
  // Later directions move down one index, so a caller removing by index while walking forward
  // would skip one.
  _Directions.erase(_Directions.begin() + index);
}

HexDirection HexDirectionGroup::Item(int index) const {
  if (index < 0 || index >= count()) return HexDirection::None;
  return _Directions[std::size_t(index)];
}

bool HexDirectionGroup::Contains(HexDirection direction) const {
  return std::find(_Directions.begin(), _Directions.end(), direction) != _Directions.end();
}

int HexDirectionGroup::NumberOfRealDirections() const {
  return int(std::count_if(_Directions.begin(), _Directions.end(),
                           [](HexDirection direction) { return IsRealDirection(direction); }));
}

// It has count 7, 6 real directions and hash 63.
HexDirectionGroup HexDirectionGroup::DummyDirection() {
  return {HexDirection::NE, HexDirection::E,  HexDirection::SE,  HexDirection::SW,
          HexDirection::W,  HexDirection::NW, HexDirection::None};
}

// Not equal to an empty group, since the counts are 1 and 0, although both hash to 0.
HexDirectionGroup HexDirectionGroup::NoDirection() { return {HexDirection::None}; }

HexDirectionGroup& HexDirectionGroup::operator+=(HexDirection direction) {
  Add(direction);
  return *this;
}

HexDirectionGroup& HexDirectionGroup::operator+=(const HexDirectionGroup& group) {
  Add(group);
  return *this;
}

HexDirectionGroup& HexDirectionGroup::operator-=(HexDirection direction) {
  Remove(direction);
  return *this;
}

HexDirectionGroup& HexDirectionGroup::operator-=(const HexDirectionGroup& group) {
  Remove(group);
  return *this;
}

bool HexDirectionGroup::operator==(const HexDirectionGroup& other) const {
  if (this == &other) return true;
  if (count() != other.count()) return false;
  // With equal counts and no duplicates on either side, inclusion one way is enough to prove the
  // sets equal.
  return std::all_of(_Directions.begin(), _Directions.end(),
                     [&other](HexDirection direction) { return other.Contains(direction); });
}

int HexDirectionGroup::GetHashCode() const {
  int hash = 0;
  // As a direction is held at most once, the sum sets separate bits whatever the order: NE and SE
  // give 1 + 4 = 5. The test also keeps the shift amount within 0 to 5.
  for (HexDirection direction : _Directions)
    if (IsRealDirection(direction)) hash += 1 << int(direction);
  return hash;
}
