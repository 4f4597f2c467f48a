// The loss rule check: whether the units marked as lost satisfy one row of a loss checklist.
#pragma once

#include <memory>
#include <vector>

#include "infra/Color.h"
#include "state/GameEntityRulesData.h"
#include "state/SideType.h"

class CombatLandUnit;
class LandBattle;
class LandForceGroup;
class LandUnit;
class LossGameEvent;
class NavalBattle;
class NavalForceGroup;

// What a loss window hands the check: the forces it shows, which replace the loss channel's forces
// when set. Null groups mean "use the channel's".
class ILossRulesHandler {
 public:
  virtual ~ILossRulesHandler() = default;
  virtual std::shared_ptr<LandForceGroup> landForces() const = 0;
  virtual std::shared_ptr<NavalForceGroup> navalForces() const = 0;
  // The losses its forces take, when they are not the loss channel's: a fleet's own attrition
  // beside land forces' losses. Negative: the channel's.
  virtual int lossToTake() const { return -1; }
};

// The same check binds the player's window, the automatic loss choice and the computer: it reads
// only the row, the handler's groups, the loss channel, the loss marks of the units, the battles'
// figures and the current segment, and writes only the row's isValid, so that trial marks may be
// checked again and again.
class LossRulesEntity {
 public:
  // Judges the row against the units currently marked, writes isValid and answers it, whether or
  // not a game is running: the automatic loss choice asks it outside any screen.
  static bool Validate(GameEntityRulesData& data, const ILossRulesHandler* handler);
};

// What the land rows read of the units marked as lost: counts of the combat units marked.
struct LandLossCounts {
  int steps = 0;
  // Of the colour of the side's battle leader.
  int inColor = 0;
  // Of the side's battle morale.
  int ofMorale = 0;
  int cavalry = 0;
  int guards = 0;

  LandLossCounts& operator+=(const LandLossCounts& other);
  LandLossCounts& operator-=(const LandLossCounts& other);
  bool operator==(const LandLossCounts&) const = default;
};

// The rows of a checklist as tests over those counts, bound once to what the check reads besides
// the marks (the groups, the loss channel, the battles, the segment, the ships): a search that
// marks and unmarks units keeps the counts itself and asks the rows without walking the forces
// again. Its answers are Validate's as long as nothing but the land marks changes meanwhile.
class CountedLossRows {
 public:
  // Bound to the handler's groups, else the channel's; the rows come with Add.
  explicit CountedLossRows(const ILossRulesHandler* handler);
  // Bound to that channel's groups, with the side of its first land force known to the caller; only
  // a battle's rows read it.
  CountedLossRows(const LossGameEvent& loss, SideType side);
  // The row is judged with the others from now on and written by Record; it must outlive this.
  void Add(GameEntityRulesData& row);

  // What marking that unit adds to the counts: nothing unless it is a combat unit of the bound
  // forces, once for each place it stands in there.
  LandLossCounts Of(const LandUnit& unit) const;
  // The same for a combat unit of the bound forces whose colour and morale were read already,
  // standing in that many places there.
  LandLossCounts Of(const CombatLandUnit& step, const ::Color& color, int morale, int places) const;
  // What the counts of one step depend on besides the step itself: rows of equal bindings give
  // every step the same counts.
  struct StepBinding {
    bool hasLeaderColor = false;
    ::Color leaderColor{};
    bool hasMorale = false;
    int morale = 0;
    bool operator==(const StepBinding&) const = default;
  };
  StepBinding Binding() const { return {_HasLeaderColor, _LeaderColor, _HasMorale, _Morale}; }
  // The counts of the units marked now.
  LandLossCounts Marked() const;
  // Every row holds for those counts.
  bool AllHold(const LandLossCounts& counts) const;
  // Writes each row's isValid as Validate would for those counts.
  void Record(const LandLossCounts& counts) const;

 private:
  enum class Test { Always, Never, Steps, InColor, OfMorale, Cavalry, Guard };
  struct Bound {
    GameEntityRulesData* row = nullptr;
    Test test = Test::Always;
    int value = 0;
  };

  static bool Holds(const Bound& bound, const LandLossCounts& counts);
  // What the rows read of the channel besides the forces, once the side is known.
  void BindBattles(const LossGameEvent* loss);

  SideType _Side = SideType::None;
  int _LossToTake = 0;
  bool _HasLeaderColor = false;
  ::Color _LeaderColor{};
  bool _HasMorale = false;
  int _Morale = 0;
  // The cavalry row asks for a cavalry step in a battle that cost the side morale and more than one step.
  bool _CavalryDueInBattle = false;
  std::shared_ptr<LandForceGroup> _LandForces;
  std::shared_ptr<NavalForceGroup> _NavalForces;
  std::shared_ptr<LandBattle> _LandBattle;
  std::shared_ptr<NavalBattle> _NavalBattle;
  // The combat units of the bound forces, one entry per place a unit stands in; and by address.
  // Gathered when first asked for: a search that reads its units' shares itself never needs them.
  void GatherMembers() const;
  mutable bool _MembersGathered = false;
  mutable std::vector<const CombatLandUnit*> _Members;
  mutable std::vector<const LandUnit*> _MembersByAddress;
  std::vector<Bound> _Rows;
};
