// A chapter of the rulebook: its pages in reading order and its display flags, the factory of the chapters, and the
// questions the badges and the example pages ask of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/RuleType.h"

class Rule {
 public:
  virtual ~Rule() = default;

  // The chapter's title; empty for most chapters, whose buttons carry their own caption.
  virtual std::string DisplayName() const { return {}; }
  // The segment under which the chapter's example pages are played; -1 when any segment will do.
  virtual int SegmentNumber() const { return -1; }

  // A new chapter of that identity, fully set up; a plain chapter without pages for None, Rule_ExpForce
  // and any number that names no chapter. Every call builds a fresh object, so no two openings share a
  // page position.
  static std::shared_ptr<Rule> BuildRule(RuleType ruleType);
  // The chapters that count towards a section's badge, each built afresh. `mobile` is the device's class,
  // which the interface knows.
  static std::vector<std::shared_ptr<Rule>> GetRules(RuleModeType mode, bool mobile);

  // 1 while the chapter is unread and may say so, else 0.
  int NotificationValue(bool mobile) const;
  // The unread chapters of a section; only Basics and Advanced are counted.
  static int NotificationValue(RuleModeType mode, bool mobile);
  // The badge of the main menu's rulebook entry: the Basics and Advanced counts together.
  static int GlobalNotificationValue(bool mobile);
  // Records the chapter as read, once, in the user's settings, which are saved and announced.
  void MarkRead() const;

  std::vector<SceneType> scenes;
  int currentPageNumber = 0;
  bool isAdvanced = false;
  bool isSummary = false;
  RuleType name = RuleType::None;
  std::optional<std::string> imgName;
  bool needAGameDataRefreshAtTheBeginning = false;
  bool allowNotification = false;
  bool mobileOnly = false;
  bool desktopOnly = false;
};

// While alive, the running game's sequence answers the current-segment query with the chapter's example
// segment, where the chapter names one and the game is the rulebook's own example game. It is held only
// while a page is built or drawn, so a chapter left open behind a running game never changes that game's
// segment.
class RuleExampleContext {
 public:
  explicit RuleExampleContext(const Rule* rule);
  ~RuleExampleContext();
  RuleExampleContext(const RuleExampleContext&) = delete;
  RuleExampleContext& operator=(const RuleExampleContext&) = delete;

 private:
  int previous_ = 0;
};
