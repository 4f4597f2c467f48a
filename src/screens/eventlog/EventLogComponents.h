// The parts of an event-log row: each receives every entry, shows itself and fills its widgets for
// the kinds it knows, and hides itself otherwise, so that one row serves every kind of entry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/Color.h"
#include "state/LeaderName.h"

class Admiral;
class LandBattle;
class LandForce;
class Leader;
class LogEvent;
class MapPieceUIForce;
class MapPieceUILandUnit;
class MapPieceUILandUnitGroup;
class MapPieceUINavalForce;
class MapPieceUINavalUnit;
class MapPieceUINavalUnitGroup;
class NavalBattle;
class NavalForce;
class UIButton;
class UIImage;
class UITextLabel;
enum class SeaAreaName;
struct LogEventSprite;

class IEventLogComponent : public engine::Component {
 public:
  // A null entry leaves the part as it is.
  virtual void Set(const std::shared_ptr<LogEvent>& logEvent) = 0;

  static std::string BuildGoToHexLink(int hex);
  static std::string BuildGoToSeaLink(SeaAreaName sea);
  // The part's own object shown or hidden.
  void Show(bool state);
  bool isShown() const { return Object() && Object()->ActiveSelf(); }

 protected:
  // The widget, or when unset the first of its type among the part's descendants.
  template <class T>
  T* Find(T*& widget) {
    if (!widget) {
      auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(Object());
      if (!found.empty()) widget = found.front();
    }
    return widget;
  }
};

// The picture an entry's sprite names: its file, a nation's standard or a die face, in its tint.
void ApplySprite(UIImage* image, const LogEventSprite& sprite);
// A die face "Dice1".."Dice6" in the colour; a face outside a die shows nothing.
void ApplyDie(UIImage* image, int face, const ::Color& color);

// Casualty texts of leaders and admirals: "Captured", "Injured (2 Months)", "Killed", or nothing.
std::string CasualtyText(LeaderStatus status, int months);

class EventLogAdmiralComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  MapPieceUINavalUnit* _Piece = nullptr;
  UITextLabel* _Text = nullptr;

 private:
  // The counter view only watches its entity: the part keeps the admiral it drew.
  std::shared_ptr<Admiral> admiral_;
};

class EventLogLeaderComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  MapPieceUILandUnit* _Piece = nullptr;
  UITextLabel* _Text = nullptr;

 private:
  std::shared_ptr<Leader> leader_;
};

// The badge of a battle round: its number, its round and the tint of what happened.
class EventLogBattleAttDefComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  virtual bool IsAttacking() const { return true; }

  UITextLabel* round = nullptr;
  UITextLabel* battleNumber = nullptr;
  UIButton* _Button = nullptr;
  std::shared_ptr<LogEvent> _Event;
  // The badge's tint as last set.
  ::Color tint{1, 1, 1, 1};

 private:
  bool buttonBound_ = false;
};

class EventLogBattleAttComponent : public EventLogBattleAttDefComponent {
 public:
  bool IsAttacking() const override { return true; }
};

class EventLogBattleDefComponent : public EventLogBattleAttDefComponent {
 public:
  bool IsAttacking() const override { return false; }
};

class EventLogCustomIconComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  UIImage* icon = nullptr;
  UIImage* die = nullptr;
};

class EventLogIconComponent : public IEventLogComponent {
 public:
  // The tint of every plain icon but a message's.
  static constexpr ::Color kDarkRed{0.192f, 0.039f, 0.008f, 1};
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override { image_ = nullptr; }

 private:
  UIImage* image_ = nullptr;
};

// The action button of an entry: for a message still editable, the way to edit it.
class EventLogFocusComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  void OnClick();
  UIButton* _Button = nullptr;
  std::shared_ptr<LogEvent> _Event;

 private:
  bool buttonBound_ = false;
};

class EventLogForceComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override { _Piece = nullptr; }
  MapPieceUIForce* _Piece = nullptr;
};

// Kept for row layouts that carry it: no kind shows a force after its message.
class EventLogForcePostComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override { _Piece = nullptr; }
  MapPieceUIForce* _Piece = nullptr;
};

// Two counters with an arrow between them: who did it to whom.
template <class View, class Force>
class EventLogToFromComponent : public IEventLogComponent {
 public:
  void OnDestroy() override {
    _Pieces.clear();
    _Arrow = nullptr;
  }
  std::vector<View*> _Pieces;
  UIImage* _Arrow = nullptr;

 protected:
  void Fill(const std::shared_ptr<Force>& from, const std::shared_ptr<Force>& to);
};

class EventLogForceToFromComponent : public EventLogToFromComponent<MapPieceUIForce, LandForce> {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
};

class EventLogNavalForceComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override { _Piece = nullptr; }
  MapPieceUINavalForce* _Piece = nullptr;
};

class EventLogNavalForceToFromComponent : public EventLogToFromComponent<MapPieceUINavalForce, NavalForce> {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
};

class EventLogForeignWarComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  UITextLabel* foreignWar = nullptr;
  UITextLabel* conditions = nullptr;
  UIImage* _Flag1 = nullptr;
  UIImage* _Flag2 = nullptr;
  UIImage* _Die1 = nullptr;
  UIImage* _Die2 = nullptr;
};

class EventLogLendLeaseComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  UITextLabel* text = nullptr;
  UIImage* _Flag1 = nullptr;
  UIImage* _Flag2 = nullptr;
};

class EventLogHourComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override { _Text = nullptr; }
  UITextLabel* _Text = nullptr;
};

// The round of a land battle: where, at what odds, the dice, the flags and each side's losses.
class EventLogLandBattleComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  // The colour of the battle's dice: the larger side's leader, else one of its forces' main
  // colours drawn by a die, else the side's own colour.
  static ::Color DiceColor(const LandBattle& battle);
  // "-3 SP, -1 Morale", or the no-loss text.
  static std::string LossText(const LandBattle& battle, int sideIndex);

  UITextLabel* landBattle = nullptr;
  UITextLabel* conditions = nullptr;
  UIImage* _Flag1 = nullptr;
  UIImage* _Flag2 = nullptr;
  UITextLabel* lossesSide1 = nullptr;
  UITextLabel* lossesSide2 = nullptr;
  UIImage* _Die1 = nullptr;
  UIImage* _Die2 = nullptr;
  std::shared_ptr<LandBattle> battle;
};

class EventLogNavalBattleComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  static ::Color DiceColor(const NavalBattle& battle);

  UITextLabel* navalBattle = nullptr;
  UITextLabel* conditions = nullptr;
  UIImage* _Flag1 = nullptr;
  UIImage* _Flag2 = nullptr;
  UITextLabel* lossesSide1 = nullptr;
  UITextLabel* lossesSide2 = nullptr;
  UIImage* _Die1 = nullptr;
  std::shared_ptr<NavalBattle> battle;
};

// The units of a reinforcement or a prisoner exchange, one counter per stack; a row with more
// stacks than views takes more from the shared pool of interface pieces.
class EventLogLandUnitsComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  int _UnitSize = 80;

 protected:
  template <class View, class Group>
  void FillStacks(const std::vector<std::shared_ptr<Group>>& stacks);
};

// Holds the place of an expeditionary force's units without drawing them.
class EventLogLandUnitsEndComponent : public EventLogLandUnitsComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
};

// The message of an entry. A player's message shows exactly as typed: its mark-up is never obeyed.
class EventLogMessageFullComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override { _Text = nullptr; }
  UITextLabel* _Text = nullptr;

 protected:
  void Write(const std::shared_ptr<LogEvent>& logEvent, const std::string& message);
};

class EventLogMessageComponent : public EventLogMessageFullComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
};

// Kept for row layouts that carry it: nothing is ever written after a message.
class EventLogMessagePlusComponent : public EventLogMessageFullComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
};

class EventLogScenarioComponent : public IEventLogComponent {
 public:
  void Set(const std::shared_ptr<LogEvent>& logEvent) override;
  void OnDestroy() override;
  UIImage* _Die1 = nullptr;
  UIImage* _Die2 = nullptr;
  UITextLabel* drm = nullptr;
};
