// The online statistics sub-window: players and games counted over the recent period, and the most played scenarios.
#pragma once

#include <memory>
#include <string>

#include "infra/InterfaceRef.h"
#include "widgets/SubWindowViewController.h"

class OnlineGameStatisticsCache;
class UITextLabel;

class StatisticsViewController : public SubWindowViewController {
 public:
  // The scenarios from this position of the most-played order go to the right column.
  static constexpr std::size_t LeftScenarios = 5;

  void OnEnableView() override;
  void OnDisable() override;
  void OnDestroy() override;

  void UpdateData();
  void DisplayResults(std::shared_ptr<OnlineGameStatisticsCache> stats);
  void OnLogOut() { Hide(true); }

  struct Columns {
    std::string left;
    std::string right;
  };
  // The two column texts, as plain text.
  static Columns Layout(const OnlineGameStatisticsCache& stats);
  static std::string SubTitle();

  InterfaceRef<UITextLabel> subTitle, textLeft, textRight;

 private:
  int request_ = 0;
  bool listening_ = false;
};
