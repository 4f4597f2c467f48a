// One phase step of a game turn, for one side.
#pragma once

#include "state/SideType.h"

class Segment {
 public:
  virtual ~Segment() = default;
  // The side whose phase the segment is.
  SideType side = SideType::None;
};

// The alliance roll of a side: while it runs, an owner's retaking of a city is reported but not
// written.
class AllianceSegment : public Segment {};

// The segment kinds the force rules test for; a rule that asks whether the current segment is one
// of them also accepts the kinds derived from it.
// The placement of a side's forces before the first turn (segments 40 and 50).
class SetUpSegment : public Segment {};
class MovementSegment : public Segment {};
class DeclareCombatSegment : public Segment {};
// The base of the land battle-round segments.
class BattleRoundSegment : public Segment {};
class JoinBattleSegment : public BattleRoundSegment {};
class NavalBattleRoundSegment : public Segment {};
class CityShelterSegment : public BattleRoundSegment {};
class LandCombatSegment : public BattleRoundSegment {};
class CombatLossSegment : public BattleRoundSegment {};
class VoluntaryWithdrawalSegment : public BattleRoundSegment {};
class CounterAttackSegment : public BattleRoundSegment {};
class MandatoryWithdrawalSegment : public BattleRoundSegment {};
class EndOfBattleRoundSegment : public BattleRoundSegment {};
class SiegeRollSegment : public Segment {};
class SiegeSegment : public Segment {};
class AttritionSegment : public Segment {};
class BeginTurnSegment : public Segment {};
class ReinforcementSegment : public Segment {};
class RemovalSegment : public Segment {};
class NavalMovementSegment : public Segment {};
class StationaryInterceptionSegment : public Segment {};
class UnloadSegment : public Segment {};
class NavalCombatLossSegment : public NavalBattleRoundSegment {};
class PursuitSegment : public NavalBattleRoundSegment {};
class NavalRetreatSegment : public NavalBattleRoundSegment {};
class StartOfBattleRoundSegment : public BattleRoundSegment {};
class NavalCombatSegment : public NavalBattleRoundSegment {};
class EndOfNavalBattleSegment : public NavalBattleRoundSegment {};
