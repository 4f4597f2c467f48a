// The news panel's virtualised list.
#include "screens/menus/RssItemsScroller.h"

#include <imgui.h>

#include <algorithm>

// Shows a long list of posts with few rows, by handing the same rows to other posts as the list
// scrolls. Each Paint frees the rows through BeginCells, then asks GetCellView for the indexes the
// clipper reports as visible. After SetItems, UpdateDisplay has to be called for the list to start
// again at the top with its rows initialised afresh.
void RssItemsScroller::SetItems(const std::vector<std::shared_ptr<RssItemViewData>>& list) { items = list; }

void RssItemsScroller::UpdateDisplay() {
  scrollToTop_ = true;
  pendingScroll_ = 0;
  // Rows keep no post they showed, so that each is initialised again with the new list.
  for (Row& row : rows_)
    if (row.object) row.view->Init(nullptr);
}

float RssItemsScroller::GetCellViewSize(int) const { return cellHeight; }

void RssItemsScroller::BeginCells() {
  // A row whose scene object is gone would leave its view pointer dangling, so it is dropped
  // before rows are handed out.
  std::erase_if(rows_, [](const Row& row) { return !row.object; });
  for (Row& row : rows_) row.used = false;
}

RssItemView* RssItemsScroller::GetCellView(int index) {
  if (index < 0 || index >= GetNumberOfCells()) return nullptr;
  const std::shared_ptr<RssItemViewData>& data = items[std::size_t(index)];
  Row* chosen = nullptr;
  for (Row& row : rows_) {
    if (row.used || !row.object) continue;
    if (row.view->item == data) {
      chosen = &row;
      break;
    }
    // The first free row is a fallback; the search goes on for one that already holds this post,
    // which needs no new Init and keeps its picture or listener.
    if (!chosen) chosen = &row;
  }
  if (!chosen) {
    auto object = engine::SceneObject::Create("Row", Object());
    Row row;
    row.view = object->AddComponent<RssItemView>();
    row.object = object->GetHandle();
    rows_.push_back(row);
    chosen = &rows_.back();
  }
  chosen->used = true;
  chosen->view->height = GetCellViewSize(index);
  if (chosen->view->item != data) chosen->view->Init(data);
  return chosen->view;
}

void RssItemsScroller::Paint(UIPaintContext& context) {
  ImVec2 avail = ImGui::GetContentRegionAvail();
  ImVec2 size(preferredSize.x > 0 ? preferredSize.x : avail.x, preferredSize.y > 0 ? preferredSize.y : avail.y);
  ImVec2 origin = ImGui::GetCursorScreenPos();
  drawnX = origin.x, drawnY = origin.y, drawnWidth = size.x, drawnHeight = size.y;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::BeginChild("##rssItems", size, false, ImGuiWindowFlags_None);
  // The clipper steps by the row height alone.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  if (scrollToTop_) {
    ImGui::SetScrollY(0);
    scrollToTop_ = false;
  } else if (pendingScroll_ != 0) {
    // The upper bound is the height of the whole list, 10 rows of 230 making 2300; ImGui itself
    // stops at the last full view.
    ImGui::SetScrollY(std::clamp(ImGui::GetScrollY() + pendingScroll_, 0.0f, GetNumberOfCells() * cellHeight));
    pendingScroll_ = 0;
  }
  BeginCells();
  ImGuiListClipper clipper;
  clipper.Begin(GetNumberOfCells(), cellHeight);
  while (clipper.Step())
    for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index)
      if (RssItemView* row = GetCellView(index)) row->Paint(context);
  clipper.End();
  scrollY_ = ImGui::GetScrollY();
  ImGui::PopStyleVar();
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
}
