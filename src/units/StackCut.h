// Cutting groups of units into stacks of like units, and a compact stack of equal units into the
// pieces shown for organising and for losses.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// The first piece holds `q` units when the whole stack is `q`, else one unit; later pieces take the
// sizes `stackSize` gives for what is left, except that `q` units are cut off together as soon as
// they no longer fit beside the next piece. A `q` below 1 cuts by size alone.
template <class Group, class StackSizeFn>
void CutStack(const Group& stack, int q, StackSizeFn stackSize, std::vector<std::shared_ptr<Group>>& result) {
  int size = stack.Count();
  int r = size;
  int taken = 0;
  auto take = [&](int n) {
    auto piece = std::make_shared<Group>();
    for (int i = 0; i < n && taken < size; ++i) piece->Add(stack[taken++]);
    result.push_back(piece);
    r -= n;
  };
  bool done = q < 1;
  if (q == size && q >= 1) {
    take(q);
    done = true;
  } else {
    take(1);
  }
  while (r >= 1) {
    int s = stackSize(r + 1);
    if (done) {
      take(s);
    } else if (q + s > r) {
      take(q);
      done = true;
    } else {
      take(s);
    }
  }
}

// Groups the units, taken in display order, into the first stack whose first unit `joins` accepts.
template <class Group, class Joins>
std::vector<std::shared_ptr<Group>> CutInto(const Group& group, const Joins& joins) {
  std::vector<std::shared_ptr<Group>> stacks;
  auto sorted = group.All();
  for (const auto& unit : *sorted) {
    auto stack = std::find_if(stacks.begin(), stacks.end(),
                              [&](const std::shared_ptr<Group>& candidate) { return joins(candidate->First(), unit); });
    if (stack != stacks.end())
      (*stack)->Add(unit);
    else
      stacks.push_back(std::make_shared<Group>(unit));
  }
  return stacks;
}

// The first n units of the list that are not yet selected, as a new group; they count as selected
// from then on.
template <class Group, class Ptr>
std::shared_ptr<Group> TakeSubGroup(const std::vector<Ptr>& units, int n, std::vector<Ptr>& alreadySelected) {
  auto group = std::make_shared<Group>();
  for (const auto& unit : units) {
    if (group->Count() >= n) break;
    if (std::find(alreadySelected.begin(), alreadySelected.end(), unit) != alreadySelected.end()) continue;
    group->Add(unit);
    alreadySelected.push_back(unit);
  }
  return group;
}
