// The event-log window: the entries of the side on this device, newest first, in a list that keeps
// only the rows in sight and that the player may zoom; one row hands its entry to its parts.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Vector.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

class IEventLogComponent;
class LogEvent;
class UIButton;

// A box of the row's layout: its children in a column, or side by side, at least `width` wide.
class EventLogCell : public UIElement {
 public:
  bool horizontal = false;
  float spacing = 6;
  float width = 0;

  void Paint(UIPaintContext& context) override;
  void BeforeChild(UIPaintContext& context, int index) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  float startX_ = 0;
};

// One row of the list: it hands its entry to every part, in the order they were found.
class EventLogViewEntity : public UIElement {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  void Set(const std::shared_ptr<LogEvent>& logEvent);
  // Sets the entry again, so that every text is written in the current language.
  void UpdateWording();
  // Draws the row's widgets that many times their designed size.
  void ApplyScale(float scale);
  // The parts of the row as the template built them.
  const std::vector<IEventLogComponent*>& components() const { return _Components; }
  // A row of every part, under the parent.
  static EventLogViewEntity* Build(engine::SceneObject* parent);

  std::vector<IEventLogComponent*> _Components;
  std::shared_ptr<LogEvent> _LogEvent;
  float height = 100;

 private:
  struct Base {
    Vector2 size;
    int fontSize = 0;
    float width = 0;
  };
  std::map<const void*, Base> bases_;
  float scale_ = 1;
  float startY_ = 0;
  bool subscribed_ = false;
};

// The list's data and its zoom.
class LogItemsScroller : public UIElement {
 public:
  float cellHeight = 100;
  std::vector<std::shared_ptr<LogEvent>> items;
  float minimumScale = 1;
  float initialScale = 1;
  float maximumScale = 1.9f;
  float scaleIncrement = 0.15f;
  Vector3 scale{1, 1, 1};

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // A copy of the list; none leaves the list empty.
  void Set(const std::vector<std::shared_ptr<LogEvent>>* list);
  // Every row filled again from the start of the list, the content back at its place.
  void UpdateDisplay();
  // One step of the pinch: ZoomIn 0, ZoomOut 1, anything else nothing.
  void Zoom(int direction);
  int GetNumberOfCells() const { return int(items.size()); }
  float GetCellViewSize(int) const { return cellHeight * scale.x; }
  // A row not yet given in this frame, the one that showed that entry when there is one, filled
  // with the entry; null outside the list.
  EventLogViewEntity* GetCellView(int dataIndex);
  // A new frame of rows: every row may be given again.
  void BeginCells();
  int RowCount() const { return int(rows_.size()); }
  // The rows made so far, shown or not.
  std::vector<EventLogViewEntity*> Rows() const;
  void ScrollBy(float pixels) { pendingScroll_ += pixels; }
  float ScrollY() const { return scrollY_; }
  // The zoomed content: the child "Container".
  engine::SceneObject* Container() const;

  void Paint(UIPaintContext& context) override;
  bool PaintsChildren() const override { return false; }

  // The template of a row; rows are built like it.
  EventLogViewEntity* rowTemplate = nullptr;

 private:
  struct Row {
    engine::Handle<engine::SceneObject> object;
    EventLogViewEntity* view = nullptr;
    bool used = false;
  };
  std::vector<Row> rows_;
  bool scrollToTop_ = false;
  float pendingScroll_ = 0;
  float scrollY_ = 0;
};

class LogViewController : public ClassicViewController, public LogWindowKind {
 public:
  // The HUD's log window; else the first one in the scene; null when there is none.
  static LogViewController* Find();
  static LogViewController* Build(engine::SceneObject* windows);

  void OnEnable() override;
  void OnDestroy() override;
  void UpdateView() override;

  // The list filled with the entries of the side on this device, newest first. A failure is
  // logged and leaves the list as it was.
  void UpdateLogs();
  void MarkLogAsRead();
  // Opens the message dialog to write a new message.
  void WriteMessage();

  UIButton* _MessageButton = nullptr;
  LogItemsScroller* _EventList = nullptr;
};
