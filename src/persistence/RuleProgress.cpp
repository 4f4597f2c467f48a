// The user's side of the rulebook's chapters: read marks, unread counts and the example segment of an open page.
#include "persistence/UserData.h"
#include "state/Rule.h"

int Rule::NotificationValue(bool mobile) const {
  if (!allowNotification) return 0;
  if (UD::shared()->AchievementDone(std::string(EnumName(name)))) return 0;
  if (mobileOnly && !mobile) return 0;
  if (desktopOnly && mobile) return 0;
  return 1;
}

int Rule::NotificationValue(RuleModeType mode, bool mobile) {
  if (mode != RuleModeType::Basics && mode != RuleModeType::Advanced) return 0;
  int count = 0;
  for (const auto& rule : GetRules(mode, mobile)) count += rule->NotificationValue(mobile);
  return count;
}

int Rule::GlobalNotificationValue(bool mobile) {
  return NotificationValue(RuleModeType::Basics, mobile) + NotificationValue(RuleModeType::Advanced, mobile);
}

void Rule::MarkRead() const {
  // A chapter without identity (no pages, nothing to have read) leaves no mark named "None".
  if (name == RuleType::None) return;
  UD::AddAchievementAndSave(std::string(EnumName(name)));
}

RuleExampleContext::RuleExampleContext(const Rule* rule) : previous_(UD::shared()->currentRule) {
  int segment = rule ? rule->SegmentNumber() : -1;
  UD::shared()->currentRule = segment > 0 ? segment : 0;
}

RuleExampleContext::~RuleExampleContext() { UD::shared()->currentRule = previous_; }
