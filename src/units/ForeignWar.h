// A war fought off the map that draws units of the nations on the map away from it, with the
// monthly status machine that starts, runs and ends it. The grand campaign keeps one of each type.
//
// The war's own state, its units and its saved form live in units/ForeignWar.cpp; the monthly step,
// its end and the units it sends back, which ask the scenario, the nations and the map, live in
// scenarios/ForeignWarRules.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"

class ForeignWarLogEvent;
class LandUnit;
class LandUnitGroup;
class NavalUnit;
class NavalUnitGroup;
class Reinforcement;

enum class ForeignWarStatus { Peace = 0, JustStarted = 1, InPreparation = 2, Ongoing = 3, JustEnded = 4, Over = 5 };
PELLMOOR_ENUM_NAMES(ForeignWarStatus, Peace, JustStarted, InPreparation, Ongoing, JustEnded, Over);

class ForeignWar {
 public:
  explicit ForeignWar(ForeignWarType type);

  // The months an Irish rebellion is prepared for before it ends on its own.
  static constexpr int kPreparationTurns = 12;
  // A start or end roll of at least this much succeeds.
  static constexpr int kRollToSucceed = 12;

  ForeignWarType type;
  ForeignWarStatus status = ForeignWarStatus::Peace;
  int remainingTurns = 0;
  // Never below 0.
  int escalation = 0;

  // The committed groups themselves: the war owns them.
  const std::shared_ptr<LandUnitGroup>& CommittedLandUnits() const { return committedLandUnits; }
  const std::shared_ptr<NavalUnitGroup>& CommittedNavalUnits() const { return committedNavalUnits; }

  void AddLandUnit(const std::shared_ptr<LandUnit>& unit);
  void AddLandUnits(const std::shared_ptr<LandUnitGroup>& group);
  void RemoveLandUnit(const std::shared_ptr<LandUnit>& unit);
  void RemoveLandUnits(const std::shared_ptr<LandUnitGroup>& group);
  void AddNavalUnit(const std::shared_ptr<NavalUnit>& unit);
  void AddNavalUnits(const std::shared_ptr<NavalUnitGroup>& group);
  void RemoveNavalUnit(const std::shared_ptr<NavalUnit>& unit);
  void RemoveNavalUnits(const std::shared_ptr<NavalUnitGroup>& group);

  // Same type, status and counters, with copies of the committed units.
  std::shared_ptr<ForeignWar> Clone() const;

  // Only the war between Turkey and Russia returns to peace after it ends.
  bool MayReOccur() const { return type == ForeignWarType::TurkoRussian; }
  std::string DisplayedText() const;
  std::string DisplayedStatus() const;
  NationType MajorNationInvolved() const;
  NationType OtherNationInvolved() const;
  bool MayNationSupportTheWarWithProduction(NationType nationType) const;

  // New unit objects on each call.
  std::shared_ptr<LandUnitGroup> RequiredLandUnits() const;
  std::shared_ptr<NavalUnitGroup> RequiredNavalUnits() const;

  void Prepare();
  void Start();
  void End(int dieRoll1, int dieRoll2, const std::string& reason);
  void Escalate();
  void FreeUnits();
  void CleanAtEnd();
  std::shared_ptr<ForeignWarLogEvent> AddLogEvent(int dieRoll1, int dieRoll2, const std::string& reason,
                                                  bool isMajor) const;

  // The month's step at the end of the turn; nothing outside the end-of-turn segment.
  void UpdateStatus();
  // In the month after the war has ended: its committed units back on the map, or to the force
  // pool where their side has no place for them this month.
  std::vector<std::shared_ptr<Reinforcement>> ReinforcementAtEnd() const;

  std::string ToXML() const;

  int MaxEscalation() const { return 0; }
  bool MayEscalate() const { return escalation < MaxEscalation() && status == ForeignWarStatus::Ongoing; }

 private:
  void StartRoll();
  void EndRoll();
  void CountDown();

  std::shared_ptr<LandUnitGroup> committedLandUnits;
  std::shared_ptr<NavalUnitGroup> committedNavalUnits;
};
