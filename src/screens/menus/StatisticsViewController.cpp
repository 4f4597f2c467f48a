// The online statistics sub-window.
#include "screens/menus/StatisticsViewController.h"

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "online/CloudServices.h"
#include "online/GameManager.h"
#include "online/OnlineGameStatistics.h"
#include "scenario/ScenarioCore.h"
#include "widgets/RichText.h"
#include "widgets/UIToolkit.h"

namespace {

// Fills the statistics sub-window from an answer that arrives later. Enabling the view subscribes
// to the logout, writes the subtitle and asks for the figures; the reply goes through Layout, and
// its plain text is escaped into the two labels. UpdateData and OnDisable both raise the shared
// request counter, so a reply to an older request is dropped. Upper changes just the letters a to
// z and leaves other bytes, such as those of accented letters, as they are.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

}  // namespace

void StatisticsViewController::OnEnableView() {
  // The view can be enabled again without a disable between; the flag keeps the logout listener
  // single.
  if (!listening_) {
    GE::GetOrCreate<UserGameEvent>()->onLogout.Add(this, &StatisticsViewController::OnLogOut);
    listening_ = true;
  }
  if (UITextLabel* label = subTitle.Get()) label->text = RichText::Escape(SubTitle());
  UpdateData();
}

void StatisticsViewController::OnDisable() {
  // Makes any reply still under way out of date.
  ++request_;
  if (listening_)
    if (auto user = GE::Get<UserGameEvent>()) user->onLogout.Remove(this, &StatisticsViewController::OnLogOut);
  listening_ = false;
}

void StatisticsViewController::OnDestroy() {
  // Harmless after an earlier disable: the flag is down, so no listener is removed twice.
  OnDisable();
  SubWindowViewController::OnDestroy();
}

void StatisticsViewController::UpdateData() {
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  const int request = ++request_;
  GM::GetStatistics(
      [this, alive, request](GameManagerReturnType code, std::shared_ptr<OnlineGameStatisticsCache> stats) {
        // The handle comes first, as the other tests read members. If request 1 is pending when
        // request 2 starts, the reply to 1 is ignored.
        if (!alive || request != request_ || !isVisible()) return;
        if (code == GameManagerReturnType::OK && stats) DisplayResults(stats);
      });
}

std::string StatisticsViewController::SubTitle() {
  return Upper(L::Str("Stats_Period")) + ": " + std::to_string(GameManager::OutdatedThresholdDays_Games()) + " - " +
         Upper(L::Str("Stats_Update"));
}

StatisticsViewController::Columns StatisticsViewController::Layout(const OnlineGameStatisticsCache& stats) {
  Columns columns;
  columns.left = L::Str("Stats_ActivePlayers") + ": " + std::to_string(stats.players) + "\n" +
                 L::Str("Stats_NewGames") + ": " + std::to_string(stats.newGames) + "\n" +
                 L::Str("Stats_OngoingGames") + ": " + std::to_string(stats.ongoingGames) + "\n\n";
  for (std::size_t i = 0; i < stats.orderedPlayedScenarios.size(); ++i) {
    ScenarioTitle title = stats.orderedPlayedScenarios[i];
    auto count = stats.playedScenarios.find(title);
    // A title without a count gets no line but keeps its position: if the third is missing, the
    // left column has four lines and the sixth title still goes right.
    if (count == stats.playedScenarios.end()) continue;
    std::string line = ScenarioCore::DisplayTitle(title) + ": " + std::to_string(count->second) + "\n";
    (i < LeftScenarios ? columns.left : columns.right) += line;
  }
  return columns;
}

void StatisticsViewController::DisplayResults(std::shared_ptr<OnlineGameStatisticsCache> stats) {
  if (!stats) return;
  Columns columns = Layout(*stats);
  if (UITextLabel* left = textLeft.Get()) left->text = RichText::Escape(columns.left);
  if (UITextLabel* right = textRight.Get()) right->text = RichText::Escape(columns.right);
}
