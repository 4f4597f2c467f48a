// The row of icons of the major events the local player has not seen yet, and the window showing one of them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class LogEvent;

// One icon: drawn after the kind of its entry; a tap opens the entry.
class UIInGameEvent : public UIElement {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent);
  void Show(bool state);
  void OnSelected();
  const std::shared_ptr<LogEvent>& logEvent() const { return _LogEvent; }
  // Whether the entry asks to be opened without a tap.
  bool WantsAutoOpen() const;

  void Paint(UIPaintContext& context) override;

  std::function<void(const std::shared_ptr<LogEvent>&)> onSelected;

 private:
  std::shared_ptr<LogEvent> _LogEvent;
  bool hasPicture_ = false;
};

// The window that shows one entry; closing it shows the next entry waiting to be seen.
class UIInGameEventWindow : public engine::Component {
 public:
  void Show(bool state);
  bool isOpen() const { return Object() && Object()->ActiveSelf(); }
  // Opens the window on the entry and marks it read by the side played on this device.
  void Set(const std::shared_ptr<LogEvent>& logEvent);
  const std::shared_ptr<LogEvent>& shown() const { return shown_; }

  InterfaceRef<UITextLabel> _Title;
  InterfaceRef<UITextLabel> _Message;
  std::function<void()> onClosed;

 private:
  std::shared_ptr<LogEvent> shown_;
};

class HUDInGameEvents : public UIElement {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The entries meant for the side played on this device, major and not yet shown, in log order.
  std::vector<std::shared_ptr<LogEvent>> Events() const;
  void UpdateView();
  // A tap on an icon: the window shows that entry.
  void OnSelectEvent(const std::shared_ptr<LogEvent>& ev);
  void HideCurrentWindow();
  bool isVisible() const;
  UIInGameEventWindow* window() const { return _WindowPrefab.Get(); }
  std::vector<UIInGameEvent*> icons() const;

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  engine::Handle<engine::SceneObject> _ListRoot;
  InterfaceRef<UIInGameEventWindow> _WindowPrefab;

 private:
  void OnWindowClosed();
  UIInGameEvent* NewIcon();

  // Entries that open by themselves, waiting for the window to close.
  std::vector<std::shared_ptr<LogEvent>> waiting_;
  bool subscribedToPlayerPhase_ = false;
  bool subscribed_ = false;
  bool began_ = false;
};
