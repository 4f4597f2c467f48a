// The event-log button redrawing its badge over a log of 300 entries, as every panel refresh does
// (goal: under 50 microseconds per refresh).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "game/GameData.h"
#include "hud/CommandPanelButtons.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/UIToolkit.h"

namespace {

struct EventsButton {
  EventsButton() {
    engine::Headless::Install();
    auto log = std::make_shared<LogEventManager>();
    for (int i = 0; i < 300; ++i) {
      auto entry = std::make_shared<LogEvent>();
      // A third already read, a few kept out of the log: the count walks every entry all the same.
      entry->readBySide = i % 3 == 0 ? SideType::Both : SideType::None;
      entry->visibleInLog = i % 10 != 0;
      log->Add(entry, false);
    }
    GameData::Instance()->SetLogEventManager(log);
    root = engine::SceneObject::Create("Events");
    root->AddComponent<UIButton>();
    engine::SceneObject::Create("Badge", root.get())->AddComponent<CommandPanelButtonNotification>();
    button = root->AddComponent<CommandPanelEvents>();
  }
  std::shared_ptr<engine::SceneObject> root;
  CommandPanelEvents* button = nullptr;
};

void BM_EventLogButtonUpdateView(benchmark::State& state) {
  static EventsButton events;
  for (auto _ : state) events.button->UpdateView();
  state.counters["unread"] = double(events.button->Notification(0)->number());
}
BENCHMARK(BM_EventLogButtonUpdateView);

}  // namespace
