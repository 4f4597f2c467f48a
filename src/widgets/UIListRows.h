// The rows of an interface list, rebuilt in place: rows already there are reused in order, the
// missing ones made from the list's template, the surplus hidden.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/SceneObject.h"

// The children of `root` that carry a Row, reused in order; answers the `wanted` rows, shown.
template <class Row>
std::vector<Row*> ReuseRows(engine::SceneObject* root, int wanted,
                            const std::function<Row*(engine::SceneObject*)>& make) {
  std::vector<Row*> rows;
  if (!root) return rows;
  std::vector<Row*> existing;
  for (const auto& child : root->Children())
    if (auto* row = child->template GetComponent<Row>()) existing.push_back(row);
  for (int i = 0; i < std::max<int>(wanted, int(existing.size())); ++i) {
    Row* row = i < int(existing.size()) ? existing[std::size_t(i)] : nullptr;
    if (i >= wanted) {
      if (row) row->Object()->SetActive(false);
      continue;
    }
    if (!row && make) row = make(root);
    if (!row) continue;
    row->Object()->SetActive(true);
    rows.push_back(row);
  }
  return rows;
}
