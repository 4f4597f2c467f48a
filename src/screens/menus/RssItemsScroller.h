// The news panel's list: every post a row of one height, only the rows in sight made and drawn.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "screens/menus/RssItemView.h"
#include "widgets/UIToolkit.h"

class RssItemsScroller : public UIElement {
 public:
  // Every row has this height.
  float cellHeight = 230;
  std::vector<std::shared_ptr<RssItemViewData>> items;

  // Replaces the items by a copy of the list.
  void SetItems(const std::vector<std::shared_ptr<RssItemViewData>>& list);
  // Shows the items again, scrolled to the top.
  void UpdateDisplay();
  int GetNumberOfCells() const { return int(items.size()); }
  float GetCellViewSize(int index) const;
  // The row for the item at that index in this frame: a row not yet used in the frame, the one
  // that last showed that item when there is one, else a new row; null for an index out of range.
  RssItemView* GetCellView(int index);
  // A new frame of rows: every row may be given again.
  void BeginCells();
  // The rows made so far, drawn or not.
  int RowCount() const { return int(rows_.size()); }
  // Scrolls by that many pixels at the next paint (the wheel's steps come through the toolkit).
  void ScrollBy(float pixels) { pendingScroll_ += pixels; }
  float ScrollY() const { return scrollY_; }

  void Paint(UIPaintContext& context) override;
  bool PaintsChildren() const override { return false; }

 private:
  struct Row {
    engine::Handle<engine::SceneObject> object;
    RssItemView* view = nullptr;
    bool used = false;
  };
  std::vector<Row> rows_;
  bool scrollToTop_ = false;
  float pendingScroll_ = 0;
  float scrollY_ = 0;
};
