// The rules strategy object of a game: its identity, dates, per-game data and the hooks every rule consults.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "infra/Color.h"
#include "infra/Watched.h"
#include "scenario/AIStrategy.h"
#include "scenario/Option.h"
#include "scenario/ReinforcementType.h"
#include "scenario/VictoryConditionType.h"
#include "state/GameType.h"
#include "state/LandUnitType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/ScenarioTitle.h"
#include "state/SideType.h"

class CombatLandUnit;
class ForeignWar;
class GameEntityRulesData;
class Hedgehog;
class HexGrid;
class LandBattle;
class LandForce;
class LandForceGroup;
class LandUnit;
class LandUnitGroup;
class Leader;
class MapLocation;
class MoveOption;
class Nation;
class NavalForce;
class NavalUnit;
class NavalUnitGroup;
class Reinforcement;
class Segment;
class VictoryCondition;
class VictoryItem;
struct YearMonth;
namespace pugi {
class xml_node;
}

// One answer of the production hooks: the points of each production kind.
struct ProductionTriple {
  double general = 0;
  double landwehr = 0;
  double naval = 0;
  bool operator==(const ProductionTriple&) const = default;
};

// Scenario classes override the hooks; the base gives the default answers, which are the rules
// of the plain game. Defaults that judge the map, units and forces, the factory, and the victory
// that reads the end of the game are defined above the model (scenarios/ScenarioBase.cpp,
// scenarios/ScenarioFactory.cpp, scenarios/ScenarioVictory.cpp), and so is the alliance rule with
// what a change of sides does to the forces (scenarios/ScenarioAlliance.cpp).
class Scenario : public std::enable_shared_from_this<Scenario> {
 public:
  // Event-flag keys of the diplomacy screen, set to "1" when the player attempts an alignment or
  // an expeditionary force this turn.
  static constexpr std::string_view ALLIANCE_ATTEMPTED = "ALLIANCE_ATTEMPTED";
  static constexpr std::string_view EXPFORCE_ATTEMPTED = "EXPFORCE_ATTEMPTED";
  // Prefixes of the per-nation flags, followed by the nation's name.
  static constexpr std::string_view GCG_CONQUERED = "CONQUERED_";
  static constexpr std::string_view GCG_INVASION = "INVASION_";
  static constexpr std::string_view GCG_ANNEXED = "ANNEXED_";
  // The cached alliance modifier while it is not computed.
  static constexpr int ALLIANCE_NOCACHE = -999;

  virtual ~Scenario() = default;

  // A new scenario of the class the title names, initialised on the finished object; a plain
  // Scenario for None, FullCampaign and any title without a class of its own.
  static std::shared_ptr<Scenario> BuildScenario(ScenarioTitle name);
  // Builds a scenario class and runs on it what depends on its own hooks (its sides), which a
  // base constructor would not see.
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    auto scenario = std::make_shared<T>(std::forward<Args>(args)...);
    scenario->InitAfterConstruction();
    return scenario;
  }
  void InitAfterConstruction();
  // The playable scenarios, newly built, in the order the scenario screens show them.
  static std::vector<std::shared_ptr<Scenario>> ListOfScenariosAvailabaleToThePlayer();
  // The localised "Scenario_" + the title's name.
  static std::string DisplayTitle(ScenarioTitle title);
  // A new map model for the scenario's map variant.
  std::shared_ptr<HexGrid> Map() const;

  // 1. Identity, dates and texts.
  virtual std::string History() const;
  // Empty when the scenario has no notes (the notes button is shown only with text).
  virtual std::string Notes() const;
  virtual int StartMonth() const { return startMonth; }
  virtual int EndMonth() const { return endMonth; }
  virtual int StartYear() const { return startYear; }
  virtual int EndYear() const { return endYear; }
  // The sides in set-up order; the first plays the 1xxx segments.
  virtual std::vector<SideType> Sides() const { return {SideType::ProFrench, SideType::AntiFrench}; }
  // True shows the flag of SpecificControlFlag on the side's city control markers.
  virtual bool UseSpecificControlFlag(SideType) const { return false; }
  virtual NationType SpecificControlFlag(SideType) const { return NationType::Undefined; }
  virtual bool IsCompatibleWithGameType(GameType type) const {
    return type == GameType::Solo || type == GameType::Online;
  }
  virtual bool MayPlayerPicksSide(SideType side) const { return side != SideType::None; }
  virtual std::string DisplayTitle() const { return DisplayTitle(title); }
  // A warning about the computer opponent's play, shown by the game-mode window.
  virtual std::string AIDisclaimer() const { return ""; }
  // Makes this the current scenario of the game state and rebuilds the victory conditions,
  // which are not saved.
  virtual void Reload();

  // 2. Set-up and alignment.
  virtual void PostSetUp();
  virtual void AISetUp(SideType) {}
  // The game ended at once on an immediate victory condition.
  bool HasImmediateVictory() const { return immediateVictoryConditionType != VictoryConditionType::None; }
  // The side that places the units of that neutral nation during set-up.
  virtual SideType SideHandlingNeutralSetUp(NationType) const { return SideType::None; }
  // Every nation out of play, then France alone on the pro-French side.
  virtual void InitAlignment();
  virtual NationType MainNationType(SideType side) const {
    return side == SideType::ProFrench ? NationType::FR : NationType::EN;
  }
  // The alignment text of the diplomacy view's country row.
  virtual std::string DisplayedAlignment(NationType nationType) const;

  // 3. Territories by date, nation forms and conquest.
  virtual bool DalmatiaPartOfAustria() const;
  virtual bool IsTirolPartOfAustria() const;
  virtual bool IsVenetiaPartOfAustria() const;
  // Whether the Grand Duchy of Warsaw, or the Kingdom of Poland, exists.
  virtual bool GrandDuchyOfPoland() const { return StartYear() > 1807 && StartYear() < 1813; }
  virtual bool KingdomOfPoland() const { return false; }
  virtual bool GreaterPoland() const { return false; }
  virtual bool IsWesternGaliciaPartOfAustria() const;
  virtual bool IsEasternGaliciaPartOfAustria() const { return true; }
  virtual bool IsMagdeburgPartOfPrussia() const { return true; }
  virtual bool IsBelgiumPartOfHolland() const { return false; }
  virtual bool IsHollandPartOfFrance() const { return false; }
  virtual bool IsPiedmontPartOfFrance() const { return true; }
  virtual bool IsRhinelandPartOfFrance() const { return true; }
  virtual bool IsBavariaPartOfAustria() const { return false; }
  virtual bool IsItalyPartOfAustria() const { return false; }
  virtual bool IsHolyRomanEmpirePartOfAustria() const { return false; }
  virtual bool IsWestPrussiaPartOfPrussia() const { return true; }
  // Ansbach and Bayreuth.
  virtual bool IsAnsbachPartOfPrussia() const { return true; }
  // The nation holding Byalstok, and Silesia.
  virtual NationType ByalstokController() const { return NationType::PR; }
  virtual NationType SilesiaController() const { return NationType::PR; }
  virtual bool IsFinlandPartofSweden() const { return StartYear() < 1809; }
  // The diplomacy view offers a button for each "may" that answers true; confirming it calls
  // the matching operation.
  virtual bool MayNationFormDuchy(NationType) const { return false; }
  virtual bool MayNationFormKingdom(NationType) const { return false; }
  virtual bool MayNationFormGreaterKingdom(NationType) const { return false; }
  virtual bool MayNationBeRelegatedToHistory(NationType) const { return false; }
  virtual void ReleagateToHistory(NationType) {}
  virtual void FormDuchy(NationType) {}
  virtual void FormKingdom(NationType) {}
  virtual void FormGreaterKingdom(NationType) {}
  // Told when a side takes control of a hex where the enemy has no combat steps: every neutral
  // unit there leaves, and so does each leader left without combat steps of his colour; leaders
  // and combat units come back as reinforcements next turn (scenarios/ScenarioTerritoryHooks.cpp).
  virtual void ExpellNeutralUnitsFromTerritory(int hex, SideType grabbingSide);
  // Takes the units of grabbingSide's enemy off the hex (or the hexes) and reschedules their
  // leaders and combat units the given number of turns ahead (0: this month).
  virtual void ExpellEnemyUnitsFromTerritory(int hex, SideType grabbingSide, int turns);
  virtual void ExpellEnemyUnitsFromTerritory(const std::vector<int>& territory, SideType grabbingSide, int turns);
  // The land units and ships on the hex that are neither of nor owned by the hex's owning nation
  // leave; leaders, combat units and ships are rescheduled.
  void ExpellForeingUnitsFromOwnTerritory(int hex, int turns);
  // The nation's land units standing in its own territory leave, leaders and combat units
  // rescheduled; its units abroad stay.
  void PutAllNationalUnitsAsReinforcement(NationType nationType, int turns);
  // The nation's militia and partisans are destroyed wherever they stand, without counting as
  // losses, and go to the force pool where they may.
  void DisbandAllPartisansAndMLilitias(NationType nationType);
  virtual bool IsNationConquered(NationType) const { return false; }
  virtual bool MayCountryBeAnnexed(NationType, SideType) const { return false; }
  virtual void Annex(NationType, SideType) {}
  virtual bool DoLandUnitsSurrenderUponConquest(NationType) const { return true; }
  virtual bool DoNavalUnitsSurrenderUponConquest(NationType) const { return true; }
  // True: the nation builds no units for that side.
  virtual bool NoUnitsBuild(NationType, SideType) const { return false; }
  virtual bool DisplayRemainingBuildOnDiplomacyView(NationType) const { return false; }
  // The Polish rising is played: Poland has its generic leaders, its kingdom takes in Ruthenia.
  virtual bool PolishRisingPlayed() const { return false; }
  // The nation a neutral Saxony is aligned with.
  virtual NationType NeutralSaxonyAlignedWith() const { return NationType::FR; }

  // 4. Computer opponent.
  // True: the player's supply checks use the computer's supply cache.
  virtual bool UseAISupplyCacheForPlayerMovement(SideType) const { return false; }
  // The number of units the computer leaves behind as a supply depot.
  virtual int AISupplyDepotSize(SideType) const { return 1; }
  virtual bool AIEveryManCounts() const { return false; }
  // May cavalry alone go for cities.
  virtual bool AICavalryCityGrabbing() const { return true; }
  virtual int AICityValue(int /*hex*/, SideType /*grabbingSide*/, bool /*siege*/) const { return 0; }
  // Combat steps the computer keeps as garrison, by hex.
  virtual tsl::ordered_map<int, int> AIGarrisonNeeds() const { return {}; }
  virtual std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const { return {}; }
  virtual void AIMobilize() {}
  virtual int MaxLandAttacks() const { return 6; }
  // 1.0 while the computer defends, else 0.15.
  virtual double AIAttackThreshold() const;
  virtual double AIAttackThreshold(const LandBattle& battle) const;
  virtual double AISecondAttackThreshold(SideType) const { return 0.3; }
  virtual double AILeaderMoveMinorScore(const Leader&, int /*hex*/) const { return 0; }
  virtual double AILeaderMoveMajorScore(const Leader&, int /*hex*/) const { return 0; }
  virtual bool AILeaderMoveUseReinforcement() const { return true; }
  virtual bool AILeaderMoveUseReinforcement(int /*arrivalHex*/) const { return true; }
  // -1 for none.
  virtual int AILeaderStrategicMoveDestination(const Leader&) const { return -1; }
  virtual bool AILeaderCacheEffectsOnBattle(const Leader&) const { return true; }
  virtual bool AIMayLeadersMove() const { return true; }
  virtual bool AIMayLeaderMove(const Leader&) const { return true; }
  virtual bool AIMayForcesMove() const { return true; }
  virtual bool AIMayForceMove(const LandForce&) const { return true; }
  virtual double AIStrategicMoveScore(const LandForce&, int /*hex*/) const { return 0; }
  virtual double AIAttritionWeight(SideType) const { return 1; }
  virtual void AIScriptedMoves() {}
  // One of the stacks drawn at random; null when it has none.
  virtual std::shared_ptr<LandUnitGroup> AIChooseReinforcementStack(const Reinforcement& reinforcement) const;

  // 5. Alliance and diplomacy (scenarios/ScenarioAlliance.cpp). The side the alliance modifier
  // favours rolls in its alliance segment: the anti-French side on a positive modifier when a
  // seven may occur, the pro-French side on a negative one when a zero may; never on the first
  // turn, nor outside the scenario's roll window.
  virtual bool AllianceMaySideRoll(SideType side) const;
  // Why no side rolls this turn; none when one may.
  virtual std::optional<std::string> AllianceReasonToNotRoll() const;
  virtual bool AlliancePhaseDeleted() const { return false; }
  virtual bool AllianceMayZeroOccur() const { return false; }
  virtual std::string AllianceOnZeroDescription() const { return ""; }
  virtual void AllianceOnZero() {}
  virtual bool AllianceMaySevenOccur() const { return false; }
  virtual std::string AllianceOnSevenDescription() const { return ""; }
  virtual void AllianceOnSeven() {}
  virtual void AfterAllianceCheck() {}
  // The points the anti-French side gains for a battle won where Napoleon stood.
  virtual int AllianceVPNapoleon() const { return 2; }
  // Each battle hex won adds one alliance point to the winner.
  virtual bool AllianceUseLargeBattle() const { return true; }
  virtual std::string AllianceVictoryDescription() const;
  virtual int AllianceCity(SideType) const { return 0; }
  virtual std::string AllianceCityDescription() const { return ""; }
  virtual int AIAllianceVPCity(SideType, int /*hex*/) const { return 0; }
  virtual bool DiplomacyInUse() const { return false; }
  virtual bool StopOnDiplomacyScreen() const { return false; }
  virtual bool MayNationAcceptAnExpeditonaryForce(NationType) const { return false; }
  virtual bool MayAttemptToAlign(NationType, SideType /*bySide*/) const { return false; }
  // A declaration of war on a neutral nation whose timed neutrality has run out.
  virtual bool MayDoWNation(NationType nationType) const;
  // Whether the scenario runs the diplomatic entry track for that nation.
  virtual bool UseEntry(NationType) const { return false; }
  // -1 for none.
  virtual int AlternateEntryModifier(NationType) const { return -1; }
  virtual void OnEntryLevelChange(NationType) {}
  virtual bool AllianceInUse() const { return false; }
  virtual bool AllianceUseCity() const { return false; }
  virtual bool AllianceUseVP() const { return true; }
  virtual bool AllianceUseMajorPower() const { return false; }
  virtual int AllianceNationBonusForSide(SideType, NationType) const { return 0; }
  // Told after a nation entered the war (once the set-up is done) or reverted to neutrality: the
  // nation's territory is rebuilt, its side takes back the empty hexes of it, and the forces of
  // both sides that now share a hex are split apart.
  virtual void OnAlignmentChange(Nation& nation);
  virtual double AIAllianceVictoryMaxValue(SideType) const { return 1; }
  // How much more the favoured side's alliance result is worth to the computer than its
  // enemy's, once the modifier moved by increase.
  virtual double AIAllianceVictoryMulitplier(SideType favoringSide, int increase) const;

  // The alliance modifier: positive favours the anti-French side. The unlimited one is cached
  // until ResetAllianceCache; the other is it bounded to -4..+4.
  int AllianceDRM() const { return AllianceDRM(AllianceDRMUnlimited()); }
  static int AllianceDRM(int modifier);
  int AllianceDRMUnlimited() const;
  // The side's alliance points, 0 when it has none.
  int AllianceVP(SideType side) const;
  void AllianceVPIncrease(SideType side, int value);
  // The major powers of the side, and the scenario's minor-nation groups wholly aligned with it.
  int AllianceMajorPowers(SideType side) const;
  std::string AllianceMajorPowerDescription() const;
  // The nation's side takes the hexes of its rebuilt territory that no force of another side holds.
  void RestoreNationControlOverEmptyTerritory(Nation& nation);
  // Splits the stacks and fleets holding units of the nation by colour, regroups each side, and
  // makes the weaker of two sides sharing a hex retreat (leaders left alone redeploy).
  void SplitForcesAfterAlignmentChange(Nation& nation);
  // The computer's worth of an alliance result at a modifier relative to the favoured side: 0
  // when that side's result cannot occur or the modifier is outside -2..8.
  double AIAllianceVictoryValue(SideType favoringSide, int relativeModifier) const;
  int AIAllianceVictoryRelativeModifier(SideType increaseTowardSide, int increase) const;

  // 6. Movement, naval moves, supply, attrition, set-up of forces, morale, the computer's
  // withdrawal choices and the definition of the victory conditions.
  // Above 0, overrides the combat steps the leader may move with.
  virtual int MaximumMovableCombatSteps(LeaderName) const { return -1; }
  virtual bool ForceMayMoveIntoHex(const LandForce& force, int /*hex*/) const { return ForceMayMove(force); }
  // Told around one reachability search of the force: answers that read only the other forces may
  // be kept for its length.
  virtual void BeginForceSearch(const LandForce&) const {}
  virtual void EndForceSearch() const {}
  // The same question asked by a supply trace.
  virtual bool ForceMayMoveIntoHexForSupplyCheck(const LandForce& force, int hex) const {
    return ForceMayMoveIntoHex(force, hex);
  }
  // True warns of the scenario's movement limits in the map context menu.
  virtual bool HasConstraintsOnMovement(const LandForce&) const { return false; }
  // The hexes, of those the reachability search found, that stay allowed.
  virtual std::vector<int> ForceMayMoveIntoHexes_LateCheck(const LandForce&, const std::vector<int>& hexes) const {
    return hexes;
  }
  virtual bool ForceMayMove(const LandForce&) const { return true; }
  virtual bool LandUnitMayMoveBySea(const LandUnit&) const { return true; }
  virtual bool ForceMustForcedMarch(const LandForce&) const { return false; }
  virtual bool ForceMayForcedMarch(const LandForce&) const { return true; }
  virtual int ForcedMarchDRM(const LandForce&) const { return 0; }
  virtual bool ForceMayAttack(const LandForce&, int /*hex*/) const { return true; }
  // True makes the force's own hex one of its withdrawal options.
  virtual bool MayforceRetreatInSameHex(const LandForce&) const { return false; }
  virtual bool ForceMayEnterNeutralNation(const LandForce&, NationType) const { return false; }
  virtual bool NavalForceMayMoveIntoHex(const NavalForce&, int /*hex*/) const { return true; }
  // False keeps the cavalry of a computer stack in it.
  virtual bool AIForceMayDetachCavalry(const LandForce&) const { return true; }
  virtual bool AIForceMayDetachSupplyDepot(const LandForce&) const { return true; }
  // Computer forces on the same hex share one reachability search.
  virtual bool AIReuseReachableHexesByLandMovementBetweenForcesOnTheSameHex() const { return true; }
  virtual bool MayOverrun() const { return true; }
  // May that side take the city in the hex; a yes makes the hex an overrun and the overrun free.
  virtual bool MayOccupyCity(SideType /*occupyingSide*/, int /*hex*/) const { return false; }
  virtual void OccupyCity(int /*hex*/) {}
  virtual bool NavalForceMayEnterNeutralNation(const NavalForce&, NationType) const { return false; }
  // The hexes the force may reach by a naval move this phase.
  virtual std::vector<int> ForceReachHexesByNavalMove(const LandForce&) const { return {}; }
  // The hexes the force may attack from the sea.
  virtual std::vector<int> AmphibiousLandingHexes(const LandForce&) const { return {}; }
  // The naval segments are in the turn only under these rules.
  virtual bool IsUsingCampaignNavalRules() const { return false; }
  virtual bool MayNavalForceDetach(const NavalForce&) const { return true; }
  // May a force that moved by sea still move or force-march by land.
  virtual bool MayForceLandMoveAfterNavalMove(const LandForce&) const { return false; }
  virtual bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType) const { return false; }
  // The force's units of that colour are in supply whatever the map.
  virtual bool ForceIsAutomaticallySupplied(const LandForce&, const ::Color&) const { return false; }
  // By default every city hex shows the supply-source marker.
  virtual bool HexDisplayedAsSupplySource(int hex, const ::Color& color) const;
  // A force that moved by sea this phase is in supply.
  virtual bool ForceIsSuppliedAfterNavalMove() const { return false; }
  virtual bool UseSeaSpupplyTransport() const { return false; }
  virtual double MaxSupplyDepotScore(int /*hex*/) const { return 2; }
  // Captured instead of destroyed when they surrender.
  virtual bool MayUnitsBeCaptured() const { return false; }
  // The scenario's term of the attrition die modifier; by default -1 for a force whose combat
  // units all wear France's colour (or that has none), else 0.
  virtual int ForceGetAttritionBonus(const LandForce& force) const;
  // No attrition in the first turn.
  virtual bool SkipAttritionOnFirstTurn() const { return true; }
  virtual bool MayForceSufferAttrition(const LandForce&) const { return true; }
  // True adds a second roll to the force's attrition.
  virtual bool MayForceSufferDoubleAttrition(const LandForce&, int /*dieRoll*/) const { return false; }
  // By default only a fleet at sea suffers attrition.
  virtual bool MayNavalForceSufferAttrition(const NavalForce& fleet) const;
  // The forced-march window offers the French modifier only when true.
  virtual bool UseFrenchModifierForForcedMarching() const { return true; }
  virtual void SetUp(SideType) {}
  // The hexes where the force may be set up.
  virtual std::vector<int> ForceSetUpHexes(const LandForce&) const { return {}; }
  virtual int ForceSetUpPrecision(const LandForce&) const { return 0; }
  virtual void ForcePostSetUp(LandForce&) {}
  // Told after a land force moved; by default the force's computer objective is cleared once reached.
  virtual void OnForceDidMove(LandForce& force);
  // Told of each force that a split has just put in play.
  virtual void OnForceDidDetach(LandForce&) {}
  virtual void OnUndoMove() {}
  // Told after a fleet moved onto a hex.
  virtual void OnNavalForceDidMove(NavalForce&) {}
  // Told for each fleet a detach put in play.
  virtual void OnForceDidDetach(NavalForce&) {}
  virtual bool MayForceMerge(const LandForce&) const { return true; }
  virtual bool MayForceDetach(const LandForce&) const { return true; }
  // The unit's morale; by default its base morale.
  virtual int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const;
  // The leader's leadership; by default his printed leadership.
  virtual int LeaderMorale(const Leader& leader) const;
  virtual bool MayForceEntrench(const LandForce&) const { return true; }
  virtual bool MayForceWithdrawBySea(const LandForce&) const { return false; }
  virtual std::vector<std::shared_ptr<MoveOption>> ForceWithdrawalOptionsBySea(const LandForce&) const { return {}; }
  // Mobilisation: whether the stack may mobilise, the roll's effect, which the scenarios that
  // offer it carry out, and the lowest die face that succeeds.
  virtual bool MayForceMobilize(const LandForce&) const { return false; }
  virtual void Mobilize(LandForce&) {}
  virtual int MinimumRollToMobilize(const LandForce&) const { return 6; }
  virtual int ForceCombatModifier(const LandForce&) const { return 0; }
  virtual void OnForceDidRetreat(LandForce&) {}
  virtual void OnForceEliminatedDuringCombat(LandForce&) {}
  // The computer's forces of the battle advance after combat, or split to lessen attrition.
  virtual void AIAdvanceAfterCombat(const LandBattle* battle);
  // The combat steps from which the computer splits a stack, even one that acts as a supply
  // depot, rather than advance with it.
  virtual int AIAttritonThreshold() const { return 6; }
  // Every force of the hexes of the computer's forces in the battle retreats by land.
  virtual void AIWithdrawal(const LandBattle& battle);
  virtual double AIVolontaryWithdrawThreshold(const LandBattle&) const { return 0; }
  // Whether the city in the hex supplies: the city for a force of the major nation of that
  // colour standing on it; for the force and colour; for a force of that nation.
  virtual bool IsCitySupplySource(int hex, const ::Color& color) const;
  // A major city or capital controlled by the force's side, owned by a major nation (a neutral
  // one only of that colour), in a home territory of that colour, and free of unbesieged enemy
  // combat steps unless the force itself stands there: on forceHex, its own hex unless given (a
  // withdrawal asks for the hexes it measures from).
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color) const;
  virtual bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const;
  virtual bool IsCitySupplySource(int hex, NationType nationType) const;
  // The city hexes that supply the nation, within maxDistanceByAir of one of its forces with
  // combat units; in map order. The computer's supply model starts from them.
  std::vector<int> MainSupplySources(NationType nationType, int maxDistanceByAir) const;
  // The current segment's side: each of its forces with supply units becomes a limited supply
  // source of its colour and loses those units; the forces around re-trace their supply.
  void ConvertSupplyUnitdsToLimitedSupplysources();
  virtual bool UseOfLimitedSupplyUnits() const { return false; }
  // Whether a limited source supplies within a range, or only the force standing on it.
  virtual bool LimitedSupplyUnitsInland() const { return false; }
  virtual bool IsOccuringOnDifficultMapParea() const { return false; }
  // Rivers in flood: an unbridged river or sea crossing costs 2 instead of 1.
  virtual bool IsFlood() const { return false; }
  // Whether swamps, lakes and clear desert freeze in winter.
  virtual bool DoMarshesFreezeInWinter() const { return true; }
  // Hexes the map view marks with a star.
  virtual std::vector<int> HexesToEmphasize() const { return {}; }
  // The hex where the scenario's forces at sea stand; -1 for none.
  virtual int AtSeaHex() const { return -1; }
  // The map of Europe keeps the at-sea hex of the campaign of 1800 on the map.
  virtual bool KeepAtSeaHexOnMap() const { return false; }
  // The map opens its Egypt corner (only a map variant with Egypt has terrain there).
  virtual bool OpensEgyptCorner() const { return false; }
  // Rebuilds victoryConditions; a scenario adds its own after calling the base.
  virtual void DefineVictoryConditions() { victoryConditions.clear(); }
  virtual int EndGameModifier() const { return 0; }
  // The modifier of Napoleon's return from exile; below 0 it shows as a die on France's row.
  virtual int NapoleonReturnModifier() const { return 0; }

  // 7. Victory points.
  // A new list of the scenario's sources of victory points each time it is asked.
  virtual std::vector<std::shared_ptr<VictoryItem>> VictoryItems() const { return {}; }
  // The side's victory conditions as the scenario information shows them; None for the draw.
  virtual std::string VictoryConditionsText(SideType) const { return ""; }
  // The localisation key of the victory level: an ended online game's stored level, else
  // "Victory_Overwhelming" when the lowest score is under 1 or at most half the highest, else
  // "Victory_Draw".
  virtual std::string Result() const;
  // The winner: an ended online game's stored winner; the side of the condition that ended the
  // game at once; None while the game goes on; then the first side condition that holds, else
  // the first fallback condition's side.
  virtual SideType VictoriusSide() const;

  // 8. Segment hooks: before each segment runs, and after the current segment's own when the
  // sequence moves on.
  virtual void BeforeSegment(const std::shared_ptr<Segment>& /*segment*/) {}
  virtual void BeforeNextSegment() {}
  // Rows the movement and city-shelter segments append to their own rule lists.
  virtual std::vector<std::shared_ptr<GameEntityRulesData>> RuleSet() const { return {}; }
  // True stops the next-phase command with a message box of the two texts below.
  virtual bool BlockingWarningBeforeNextSegment() const { return false; }
  virtual std::string BlockingMessageBeforeNextSegment() const { return ""; }
  virtual std::string BlockingHeaderMessageBeforeNextSegment() const { return ""; }

  // 9. Force pool, production and reinforcements.
  virtual bool UseForcePool() const { return false; }
  virtual bool UseForcePoolAddition() const { return false; }
  virtual bool UseEventsForcePoolAddition() const { return false; }
  // By default the unit's own answer.
  virtual bool MayLandUnitGoToForcePool(const LandUnit& unit) const;
  virtual bool MayNavalUnitGoToForcePool(const NavalUnit& unit) const;
  virtual bool IsUsingSpecialSpanishPortugueseProductionRules() const { return false; }
  virtual bool IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() const { return true; }
  virtual bool IsUsingCampaignProductionRules() const { return false; }
  virtual bool UseReplacement() const { return false; }
  virtual bool MayLandUnitBeProduced(const LandUnit&) const { return true; }
  virtual bool IsActiveProductionCity(int /*hex*/) const { return true; }
  // The points of the nation, or of the minor-nation group for the side, in that month.
  virtual ProductionTriple ProductionPoints(NationType, const YearMonth&) const { return {}; }
  virtual ProductionTriple ProductionPoints(MinorNationGroupType, SideType, const YearMonth&) const { return {}; }
  // The same for the game's current month.
  ProductionTriple ProductionPoints(NationType nationType) const;
  ProductionTriple ProductionPoints(MinorNationGroupType minorGroup, SideType side) const;
  virtual std::vector<NationType> NationsWithIndivualProduction(SideType) const { return {}; }
  virtual std::vector<MinorNationGroupType> MinorNationGroups() const { return {}; }
  virtual std::vector<MinorNationGroupType> MinorNationsGroups(SideType, bool /*forProduction*/) const { return {}; }
  virtual std::vector<MinorNationGroupType> MinorNationsGroupsWhichMayUseProductionFromMajorNation(NationType) const {
    return {};
  }
  virtual bool FollowSpecialProductionRules(NationType) const { return false; }
  virtual int MaximumSavedProductionPoints(NationType, ProductionCityType) const { return 0; }
  virtual bool MayNationLendProductionBySea(NationType) const { return false; }
  virtual int NbProductionPointsNationMayLendBySea(NationType) const { return 0; }
  virtual int NbProductionPointsNationMayReceiveBySea(NationType) const { return 0; }
  virtual bool MayBuildKGLWithGermanProduction() const { return false; }
  // The reinforcement button of the command panel.
  virtual bool UseReinforcement() const { return true; }
  virtual bool UseEachMonthRReinforcement() const { return false; }
  virtual int MaxReplacementSPPerHex() const { return 2; }
  // What is left of the cap in the hex after this turn's replacements there.
  virtual int MaxReplacementSPPerHex(int hex) const;
  // A new list of new reinforcements for the month each time it is asked; the base lists the
  // injured leaders and admirals whose injury ends in that month.
  virtual std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const;
  // A random hex of the reinforcement's location in its month; 0 for none.
  virtual int DefaultReinforcementLocation(const Reinforcement& reinforcement) const;
  // An arrival hex that is no longer valid is dropped, or replaced by the nearest valid city.
  virtual bool ForFeitReinforcement(SideType) const { return true; }
  virtual bool NearestCityReinforcement(SideType) const { return false; }
  // Arrival hexes, and their text, of a produced unit or of a kind of unit of the nation.
  virtual std::vector<int> ReinforcementArrival(const LandUnit&, ReinforcementType) const { return {}; }
  virtual std::optional<std::string> ReinforcementArrivalText(NationType, ReinforcementType, LandUnitType) const {
    return std::nullopt;
  }
  virtual std::vector<int> ReinforcementArrival(NationType, ReinforcementType, LandUnitType) const { return {}; }
  virtual void OnReinforcementArrival(const LandUnitGroup& /*units*/, int /*hex*/) {}
  virtual void OnReinforcementArrival(const NavalUnitGroup& /*units*/, int /*hex*/) {}
  // Produced leaders arrive as reinforcements of their own.
  virtual bool ReinforcementSeparateLeadersFromOtherLandUnits() const { return false; }

  // 9b. What scenario schedules call on the force pool, production and reinforcements
  // (scenarios/ScenarioReinforcementHooks.cpp).
  // The first major nation in play that may lend production to the group; Undefined when none.
  NationType MajorNationTypeWhichMayLendProductionToAMinorGroup(MinorNationGroupType minorGroup) const;
  bool MayNationLendProduction(NationType nationType) const;
  // Drops the unnamed leaders a nation has no more of, counting from the last reinforcement back;
  // a null count starts from nothing, a shared one carries the use across several months.
  static void CleanReinforcementForUnavailabaleLambdaLeaders(
      const std::vector<std::shared_ptr<Reinforcement>>& reinforcements,
      std::map<NationType, int>* unnamedLeadersPerNation);
  void AddReinforcement(std::shared_ptr<Reinforcement> reinforcement);
  void AddReinforcements(const std::vector<std::shared_ptr<Reinforcement>>& renf);
  // Up to `quantity` units of the nation and type for the month, projected from the pool (or the
  // losses) as they are now; a PotentialReplacement when nothing is left for that month. A
  // forcedOffset of 0 or more stands for the months from now.
  std::shared_ptr<Reinforcement> ScheduleReplacement(SideType side, const YearMonth& ym, NationType nationType,
                                                     LandUnitType unitType, int quantity,
                                                     std::shared_ptr<MapLocation> location,
                                                     int forcedOffset = -1) const;

  // 10. Options.
  // New options of the three rules every scenario offers.
  virtual tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const;
  virtual tsl::ordered_map<OptionType, std::shared_ptr<Option>> MandatoryOptions() const { return {}; }

  // 11. Ownership of hexes, and the special rules' text.
  // The owner of a hex that no nation's territory claims: EN for Gibraltar and Malta.
  virtual SideType DefaultOwningSide(int hex) const;
  virtual NationType DefaultOwningNation(int hex) const;
  // The side the map draws as controlling the hex; by city name, the hex of that name.
  virtual SideType DisplayedControllingSide(int hex) const;
  SideType DisplayedControllingSide(std::string_view cityName) const;
  virtual std::optional<std::string> SpecialRulesSummary() const { return std::nullopt; }

  // 12. Battles, losses and leaders.
  virtual void BeforeBattle(LandBattle&) {}
  virtual void AfterBattle(LandBattle&) {}
  // The leader who must lead his side in that battle; None when the usual choice stands.
  virtual LeaderName PrevailingLeaderInBattle(const LandBattle&) const { return LeaderName::None; }
  virtual bool CityMayBeAssaulted(int /*hex*/) const { return true; }
  // False: no siege is kept up at the city of that hex.
  virtual bool CityMayBeBesieged(int /*hex*/) const { return true; }
  // Taken off the attacker's die modifier in an assault on the city.
  virtual int CityAssaultDefenderDRM(int /*hex*/) const { return 0; }
  virtual bool ForceMayJoinBattle(const LandForce&, const LandBattle&) const { return true; }
  virtual int ForceJoinBattleModifier(const LandForce&) const { return 0; }
  virtual bool ForceMayWithdrawFromBattle(const LandForce&) const { return true; }
  // The cap on the odds before they are classed.
  virtual double HighestRatio() const { return 4.0; }
  virtual int SideBattleDRM(SideType) const { return 0; }
  virtual bool SideHasCavalrySuperiority(SideType) const { return false; }
  // A value of 0 or more replaces the unit's own loss value for the computer opponent.
  virtual double AILossValue(const LandUnit&, bool /*useMorale*/) const { return -1; }
  // The fraction taken off the side's expected losses in the computer's simulated battle.
  virtual double AISideLossReduction(const LandBattle&, SideType) const { return 0; }
  // Whether a person chooses the units that take losses, or they are taken automatically.
  virtual bool MayChooseLosses() const { return true; }
  // The same for the combat losses of a round, which the automatic-losses option also takes.
  bool MayChooseCombatLosses() const { return MayChooseLosses() && !IsOptionPlayed(OptionType::AutoLosses); }
  // A notice that the unit was destroyed.
  virtual void OnLandUnitDestroyed(const std::shared_ptr<LandUnit>&) {}
  // A notice that the ship was sunk and left its fleet.
  virtual void OnNavalUnitDestroyed(const std::shared_ptr<NavalUnit>&) {}
  virtual bool MayLeaderAttackHex(const Leader&, int /*hex*/) const { return true; }
  // Taken off every step loss of the side read from the loss table.
  virtual int SideLossReduction(const LandBattle&, SideType) const { return 0; }
  virtual bool MayLeaderBeKilledDuringBattle(LeaderName) const { return true; }
  virtual bool MayLeaderBeInjuredDuringBattle(LeaderName) const { return true; }
  virtual bool DoubleTransportCapacity() const { return false; }

  // 13. Computer opponent, strategic level.
  // Recomputes aiStrategies at the start of every turn; by default the computer follows none.
  virtual void UpdateAIStrategy() { aiStrategies.clear(); }
  virtual double AIStrategicMove_TooFarRatio(const LandForce&) const { return 3; }
  virtual std::vector<int> AIStrategicMove_DestinationHexes(const LandForce&) const { return {}; }
  // 200 on the destination itself, else 100 less the distance and a roll of DX(2).
  virtual double AIStrategicMoveObjectiveScore(const LandForce& force, int hex, int distance) const;
  virtual void AIBeforeReserveMove() {}
  virtual std::vector<std::shared_ptr<Reinforcement>> AIGenerateProduction() { return {}; }
  // Strength points the computer expects to raise by production, per production city and nation.
  virtual std::map<std::pair<int, NationType>, int> AIPotentialSPFromProduction() const { return {}; }

  // 14. Music: the map scene's play list for the side played on the device.
  virtual std::vector<std::string> MusicPlayList(SideType side) const;

  // Sides, the computer side and the calendar.
  // The side at that position of Sides; None outside the list.
  SideType Side(int order) const;
  void AssignAISide(SideType side) { aiSide = side; }
  std::vector<AIStrategy>& AIStrategies() { return aiStrategies; }
  // StartYear and StartMonth as decimal text.
  std::string Year() const { return std::to_string(StartYear()); }
  std::string MonthNumber() const { return std::to_string(StartMonth()); }
  // "Jan 1805 - Dec 1815", the months in their localised short names.
  std::string StartEndYearMonth() const;
  // The turn of the last month of play, counted from 1 at the start; it reads the end fields,
  // not the end hooks.
  int AbsoluteTurnEnd() const { return (endYear - StartYear()) * 12 + endMonth - StartMonth() + 1; }
  // The calendar month and year of an absolute turn (1 is the start month).
  int AbsoluteMonth(int absoluteTurn) const;
  int AbsoluteYear(int absoluteTurn) const;
  // Whether the scenario is of those kinds; false for none.
  static bool IsHistorical(const Scenario* scenario);
  static bool IsTutorial(const Scenario* scenario);

  // Event flags of nations: "CONQUERED_", "INVASION_" or "ANNEXED_" and the nation's name.
  static std::string ConqueredKey(NationType nationType);
  static std::string InvasionKey(NationType nationType);
  static std::string AnnexedKey(NationType nationType);
  // The first war of that type in `foreignWars`, or null; defined with the wars in scenarios/ForeignWarRules.cpp.
  std::shared_ptr<::ForeignWar> ForeignWar(ForeignWarType type) const;
  // How many times the major power was conquered; 0 without a readable flag.
  int NbTimesMPConqered(NationType nationType) const;
  // The number an event flag holds: a whole number from 0 to 1,000. A missing flag reads 0; any
  // other text (not a number, out of range) reads 0 with a line in the technical log.
  int EventValue(std::string_view key) const;
  bool HasEvent(std::string_view key) const;

  // The combat steps the computer leaves as garrison on the hex: its entry in the computer's table
  // of the phase, which an empty table first takes from AIGarrisonNeeds; else 0. By city name, the
  // hex of it.
  int AIGarrisonNeedAtHex(int hex) const;
  int AIGarrisonNeedAtHex(std::string_view cityName) const;

  // Computer opponent: the strategy list, the garrison scaling, the reserve move and the
  // strength estimates (scenarios/ScenarioAIHooks.cpp).
  // Adds the strategy once and drops its opposite (Attack and Defense, North and South, Draw and Win).
  void AddAIStrategy(AIStrategy strategy);
  void RemoveAIStrategy(AIStrategy strategy);
  bool AIHasStrategy(AIStrategy strategy) const;
  // The strategy that adding this one removes; None when it has no opposite.
  static AIStrategy OppositeAIStrategy(AIStrategy strategy);
  bool AILeaderStrategicMove(const Leader& leader) const { return AILeaderStrategicMoveDestination(leader) > 0; }
  // Each entry scaled by the one-hex rule below; unchanged on the game's first turn.
  void AIAdjustedGarrisonNeed(tsl::ordered_map<int, int>& garrison) const;
  // The garrison the hex needs while the human side can still threaten it: 0 without turns left
  // or without a human leader or cavalry within reach, the whole value under a real threat,
  // else 0 on the last turn and half (rounded down) before it.
  int AIAdjustedGarrisonNeed(int hex, int value) const;
  // The hexes of the human side's forces with a leader or cavalry, and the rule above with them.
  static std::vector<int> HumanRaiderHexes();
  int AdjustedGarrisonNeed(int hex, int value, const std::vector<int>& raiders) const;
  // A scenario that keeps more of its city-value work between questions drops it here too.
  virtual void ResetAICityValueCache() { aiCityValueCache.clear(); }
  // Such work, for the saved game: its answers stay until the computer clears them, so a game read
  // back must find those it had found. The elements go inside the computer's saved tables.
  virtual std::string AICachesToXML() const { return ""; }
  virtual void ReadAICaches(const pugi::xml_node& /*element*/) {}
  void ResetHedgehogCache() { hedgehogCache.reset(); }
  // Moves one reserve force towards the best of its strategic destinations.
  void AIStrategicMove(const std::shared_ptr<LandForce>& force);
  // The side's land forces, but excludeForce, that would reach the hex within turnOffset turns.
  LandForceGroup ForcesAbleToReachObjectiveOnTime(SideType side, int hex, int turnOffset,
                                                  const LandForce* excludeForce) const;
  // Their combat steps, a fifth more (halves to even) on a hex the side controls.
  int SPConcentration(SideType side, int hex, int turnOffset, const LandForce* excludeForce) const;
  // Whether the side can still gather enough strength at the city named obj within turnsleft
  // turns (the side's turns left when 0 or beyond them).
  bool MaySideGrabObjective(SideType side, std::string_view obj, int turnsleft) const;

  // Options.
  bool IsOptionPlayed(OptionType type) const { return options.contains(type); }
  std::vector<OptionType> GetOptionNames() const;
  void ResetOptions() { options.clear(); }
  // Replaces the options by new ones of the given types; a missing list keeps them.
  void SetOptions(const std::vector<OptionType>& optionTypes);
  void SetOptions(const std::optional<std::vector<OptionType>>& optionTypes);
  bool IsOptionToBeConfirmed(OptionType type) const;
  bool AreOptionsAvailableForThisScenario() const { return !AvailableOptions().empty(); }
  // New objects of the visible feature modules offered with every scenario.
  std::vector<std::shared_ptr<Option>> AvailableFeatureModules() const;
  // What the start of a game does to the options (scenarios/ScenarioOptions.cpp): options drawn
  // at random when asked for, each module ticked by default added (awaiting confirmation online),
  // and online the options string put into the game header.
  void PrepareOptionsForNewGame(GameType type);
  // The player ticked (or unticked) the option's row: it is added (or removed), then told.
  void TickOption(const std::shared_ptr<Option>& option, bool state, GameType type);
  // Adds the options named in an options string; "?" marks one awaiting confirmation.
  void LoadOptionsFromString(std::string_view list);
  // The option names joined by " -- ", "?" behind each awaiting confirmation.
  std::string OptionsToString() const;
  // In an online game on the joining device: confirms the awaited options and drops those
  // that do not stay.
  void ConfirmOptions(GameType type);
  // The saved <Scenario> element with its children, every value escaped (scenarios/ScenarioXML.cpp).
  std::string ToXML() const;

  // The dice of this half-turn: 0 when not rolled.
  void SetSiegeDieRoll(int hex, int dieRoll) { siegeDieRolls[hex] = dieRoll; }
  int GetSiegeDieRoll(int hex) const;
  void SetAttritionGlobalDieRoll(int dieRoll) { attritionGlobalDieRoll = dieRoll; }
  int GetAttritionGlobalDieRoll() const { return attritionGlobalDieRoll; }
  void SetAttritionLocalDieRoll(NationType nationType, int mapArea, int dieRoll) {
    attritionLocalDieRolls[{nationType, mapArea}] = dieRoll;
  }
  int GetAttritionLocalDieRoll(NationType nationType, int mapArea) const;

  // The first of the side's automatic conditions that holds ends the game at once: its type is
  // kept and the game saved. None checks the conditions of no side.
  void CheckAutomaticVictory(SideType side);
  // Appends the condition the factory builds for the type; a scenario's definition of its
  // conditions adds them in the order they are judged.
  void AddVictoryCondition(VictoryConditionType type);
  bool HasVictoryCondition(VictoryConditionType type) const;
  // The sum of the side's applicable item scores, the halves rounded to the even neighbour.
  int TotalVPForSide(SideType side) const;
  // Marks the last turn as cleaned up when the game ends; no rule reads the mark.
  void LastTurnCleanUp() { lastTurnCleanUpDone = true; }

  // Resets.
  void ResetAllianceData();
  void ResetAIStrategy() { aiStrategies.clear(); }
  void ResetAttritionDieRoll();
  void ResetSiegeDieRoll() { siegeDieRolls.clear(); }
  void ResetAllianceCache() { allianceDRMUnlimitedCache = ALLIANCE_NOCACHE; }
  void SetAllianceDRMUnlimitedCache(int value) { allianceDRMUnlimitedCache = value; }

  int startYear = 1805;
  int startMonth = 1;
  int endYear = 1815;
  int endMonth = 12;
  // The map variant handed to the map factory: 0 Europe, 1 with Egypt, 2 with the world.
  int map = 0;
  ScenarioTitle title = ScenarioTitle::Help;
  // Localisation keys of the historical introduction and of the designer's notes.
  std::optional<std::string> history;
  std::optional<std::string> notes;
  // Picture keys of the scenario lists and of the loading screen.
  std::string imageName;
  std::string loadingImageName;
  GameType gameType = GameType::Solo;
  // The side played by the computer; None for no computer opponent.
  SideType aiSide = SideType::None;
  std::vector<AIStrategy> aiStrategies;
  // The computer divides its search radii, counted in hexes, by it.
  int baseHexMP = 1;
  // No real game behind it (the rulebook's scenario).
  bool isDummy = false;
  bool lastTurnCleanUpDone = false;
  // The condition that ended the game at once, if any.
  VictoryConditionType immediateVictoryConditionType = VictoryConditionType::None;
  std::vector<std::shared_ptr<VictoryCondition>> victoryConditions;
  std::vector<std::shared_ptr<Reinforcement>> reinforcements;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> options;
  bool optionsAtRandom = false;
  // One entry per side of Sides once built.
  tsl::ordered_map<SideType, int> allianceVP;
  // 0 while the alliance roll's 0 and 7 events have not occurred.
  int allianceZero = 0;
  int allianceSeven = 0;
  // The alliance-roll window; a scenario class sets its own.
  int allianceRollStart_Year = 1805;
  int allianceRollStart_Month = 1;
  int allianceRollEnd_Year = 1815;
  int allianceRollEnd_Month = 12;
  // A memo of AllianceDRMUnlimited, which a question may fill.
  mutable int allianceDRMUnlimitedCache = ALLIANCE_NOCACHE;
  // The wars off the map, in the order their month's steps run.
  std::vector<std::shared_ptr<::ForeignWar>> foreignWars;
  int attritionGlobalDieRoll = 0;
  struct NationAreaHash {
    std::size_t operator()(const std::pair<NationType, int>& key) const noexcept {
      return std::hash<long long>()((static_cast<long long>(key.first) << 32) ^ key.second);
    }
  };
  // By nation and map area.
  tsl::ordered_map<std::pair<NationType, int>, int, NationAreaHash> attritionLocalDieRolls;
  // By besieged hex.
  tsl::ordered_map<int, int> siegeDieRolls;
  // Scenario event flags, saved with the scenario; some nations' alignment reads them.
  WatchedTable<tsl::ordered_map<std::string, std::string>> events;
  // Caches of the scenario classes' AICityValue, by hex, grabbing side and siege, and Hedgehogs.
  std::map<std::tuple<int, SideType, bool>, int> aiCityValueCache;
  std::optional<std::vector<std::shared_ptr<Hedgehog>>> hedgehogCache;
  // The hexes of Gibraltar and Malta on the map they were looked up on (names do not change
  // during a game, ownership questions are frequent).
  struct DefaultOwnedPlaces {
    std::weak_ptr<const HexGrid> grid;
    std::vector<int> hexes;
  };
  mutable DefaultOwnedPlaces defaultOwnedPlaces;
};

// The base of every historical scenario and campaign; it adds no rule.
class HistoricalScenario : public Scenario {
 public:
  HistoricalScenario() { map = 0; }
};

// The rulebook's scenario: its examples are shown on the map, no game is played.
class HelpScenario : public Scenario {
 public:
  HelpScenario() {
    isDummy = true;
    map = 0;
    title = ScenarioTitle::Help;
  }
  bool IsUsingCampaignNavalRules() const override { return true; }
};
