// The chapter classes of the rulebook, one per RuleType but Rule_ExpForce; each only sets its pages and flags.
#pragma once

#include <string>

#include "state/Rule.h"

// Each chapter is a Rule with its own constructor and no data of its own, so code holding a
// shared_ptr to Rule can use every chapter alike and read its pages and flags from the inherited
// fields. Behaviour varies through two virtual questions only: a few chapters override the title
// or the example segment, and the rest keep the base answers, an empty string and -1. The segment
// answer matters to RuleExampleContext, which takes the chapter while a page is built or drawn.
class MultiPlayerAdvancedRule : public Rule {
 public:
  MultiPlayerAdvancedRule();
};
class MobileRule : public Rule {
 public:
  MobileRule();
  // Replaces the empty base title, which most chapters keep.
  std::string DisplayName() const override;
};
class TableAttritionRule : public Rule {
 public:
  TableAttritionRule();
};
class TableForcedMarchingRule : public Rule {
 public:
  TableForcedMarchingRule();
};
class TableLandCombatRule : public Rule {
 public:
  TableLandCombatRule();
};
class TableTerrainEffectsRule : public Rule {
 public:
  TableTerrainEffectsRule();
};
class OptionalRule : public Rule {
 public:
  OptionalRule();
};
class TableNavalCombatRule : public Rule {
 public:
  TableNavalCombatRule();
};
class BlockadeRule : public Rule {
 public:
  BlockadeRule();
};
class NelsonRule : public Rule {
 public:
  NelsonRule();
};
class NavalMoveRule : public Rule {
 public:
  NavalMoveRule();
  // Replaces the base answer of -1, so the example pages are played under segment 1350 rather than
  // under whichever segment the example game is in.
  int SegmentNumber() const override { return 1350; }
};
class TransportRule : public Rule {
 public:
  TransportRule();
  // The number is a literal of this class, not shared with NavalMoveRule or NavalBattleRule:
  // changing one leaves the other two as they are.
  int SegmentNumber() const override { return 1350; }
};
class NavalBattleRule : public Rule {
 public:
  NavalBattleRule();
  int SegmentNumber() const override { return 1350; }
};
// No segment override from here on, so these chapters answer -1 and their examples accept any
// segment.
class NavalAttritionRule : public Rule {
 public:
  NavalAttritionRule();
};
class NavalDamageRule : public Rule {
 public:
  NavalDamageRule();
};
class NavalInterceptionnRule : public Rule {
 public:
  NavalInterceptionnRule();
};
class ProductionRule : public Rule {
 public:
  ProductionRule();
};
class ConquestRule : public Rule {
 public:
  ConquestRule();
};
class NationRule : public Rule {
 public:
  NationRule();
};
class DiplomacyRule : public Rule {
 public:
  DiplomacyRule();
};
class LeaderCasualtiesRule : public Rule {
 public:
  LeaderCasualtiesRule();
};
class ForeignWarRule : public Rule {
 public:
  ForeignWarRule();
};
class FranceRule : public Rule {
 public:
  FranceRule();
};
class SupplyRule : public Rule {
 public:
  SupplyRule();
};
class AttritionRule : public Rule {
 public:
  AttritionRule();
};
class LandMoveRule : public Rule {
 public:
  LandMoveRule();
};
class OverrunRule : public Rule {
 public:
  OverrunRule();
};
class ForcedMarchingRule : public Rule {
 public:
  ForcedMarchingRule();
};
class LandAttackRule : public Rule {
 public:
  LandAttackRule();
};
class RetreatAdvanceRule : public Rule {
 public:
  RetreatAdvanceRule();
};
class JoinBattleRule : public Rule {
 public:
  JoinBattleRule();
};
class EntranchmentRule : public Rule {
 public:
  EntranchmentRule();
};
class AssaultSiegeRule : public Rule {
 public:
  AssaultSiegeRule();
};
class LandUnitsRule : public Rule {
 public:
  LandUnitsRule();
  // The other chapter with a title of its own; NavalUnitsRule below keeps the empty one.
  std::string DisplayName() const override;
};
class NavalUnitsRule : public Rule {
 public:
  NavalUnitsRule();
};
class PrisonRule : public Rule {
 public:
  PrisonRule();
};
class OverseasSupplyRule : public Rule {
 public:
  OverseasSupplyRule();
};
class MapRule : public Rule {
 public:
  MapRule();
};
class AllianceRule : public Rule {
 public:
  AllianceRule();
};
