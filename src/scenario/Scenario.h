// The rules strategy object of a game: its identity, options and the hooks every rule consults.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "infra/Color.h"
#include "scenario/Option.h"
#include "state/GameType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/ScenarioTitle.h"
#include "state/SideType.h"

class CombatLandUnit;
class LandBattle;
class LandForce;
class HexGrid;
class LandUnit;
class Leader;
class Nation;
class NavalForce;
class NavalUnit;
class Segment;

// Scenario classes override the hooks; the base gives the default answers (those that judge the
// map, units and forces, and the factory, are in scenarios/ScenarioBase.cpp).
class Scenario : public std::enable_shared_from_this<Scenario> {
 public:
  virtual ~Scenario() = default;

  // A new scenario of that title; a plain Scenario for a title without a class of its own.
  static std::shared_ptr<Scenario> BuildScenario(ScenarioTitle name);
  // A new map model for the scenario's map variant.
  std::shared_ptr<HexGrid> Map() const;

  // Dates and sides.
  virtual int StartMonth() const { return startMonth; }
  virtual int StartYear() const { return startYear; }
  virtual int EndMonth() const { return endMonth; }
  virtual int EndYear() const { return endYear; }
  // The sides in set-up order.
  virtual std::vector<SideType> Sides() const { return {SideType::ProFrench, SideType::AntiFrench}; }
  // The side at that position of Sides; None outside the list.
  SideType Side(int order) const;
  virtual NationType MainNationType(SideType side) const {
    return side == SideType::ProFrench ? NationType::FR : NationType::EN;
  }

  // Set-up and lifecycle hooks, called by the game state in this order for a new game.
  virtual void InitAlignment() {}
  virtual void DefineVictoryConditions() {}
  virtual void SetUp(SideType) {}
  virtual void PostSetUp() {}
  // The computer places its side's forces in the set-up segment.
  virtual void AISetUp(SideType) {}
  // Makes this scenario the current scenario of the game state.
  virtual void Reload();
  virtual void UpdateAIStrategy() {}
  // Marks the game's last turn as cleaned up, when the game ends.
  void LastTurnCleanUp() { lastTurnCleanUpDone = true; }
  // The game ended at once on an immediate victory condition.
  virtual bool HasImmediateVictory() const { return false; }

  // Segment hooks. BeforeSegment runs once a queued segment has been announced, before it runs;
  // BeforeNextSegment after the current segment's own, when the sequence moves on.
  virtual void BeforeSegment(Segment&) {}
  virtual void BeforeNextSegment() {}
  // True stops the player's next-phase command with the header and message below.
  virtual bool BlockingWarningBeforeNextSegment() const { return false; }
  virtual std::string BlockingMessageBeforeNextSegment() const { return ""; }
  virtual std::string BlockingHeaderMessageBeforeNextSegment() const { return ""; }
  // The naval segments (interception, naval combat, naval movement, unloading) are in the turn.
  virtual bool IsUsingCampaignNavalRules() const { return false; }

  // Results: the localisation key of the victory level, and the winning side.
  virtual std::string Result() const { return ""; }
  virtual SideType VictoriusSide() const { return SideType::None; }
  virtual bool MayUnitsBeCaptured() const { return false; }

  // Terrain: whether swamps, lakes and clear desert freeze in winter, and whether rivers are in
  // flood (an unbridged river or sea crossing then costs 2 instead of 1).
  virtual bool DoMarshesFreezeInWinter() const { return true; }
  virtual bool IsFlood() const { return false; }
  virtual bool UseForcePool() const { return false; }
  // The reinforcement schedule has an every-month list, and the force pool an events list.
  virtual bool UseEachMonthRReinforcement() const { return false; }
  virtual bool UseEventsForcePoolAddition() const { return false; }

  // Land units and leaders.
  // The unit's morale; by default its base morale.
  virtual int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const;
  // A value of 0 or more replaces the unit's own loss value for the computer opponent.
  virtual double AILossValue(const LandUnit&, bool /*useMorale*/) const { return -1; }
  // The leader's leadership; by default his printed leadership.
  virtual int LeaderMorale(const Leader& leader) const;
  // Above 0, overrides the combat steps the leader may move with.
  virtual int MaximumMovableCombatSteps(LeaderName) const { return -1; }
  virtual bool MayLeaderBeInjuredDuringBattle(LeaderName) const { return true; }
  virtual bool MayLeaderBeKilledDuringBattle(LeaderName) const { return true; }
  virtual bool LandUnitMayMoveBySea(const LandUnit&) const { return true; }
  // By default the unit's own answer.
  virtual bool MayLandUnitGoToForcePool(const LandUnit& unit) const;
  // A notice that the unit was destroyed.
  virtual void OnLandUnitDestroyed(const std::shared_ptr<LandUnit>&) {}
  virtual bool FollowSpecialProductionRules(NationType) const { return false; }
  virtual bool IsUsingSpecialSpanishPortugueseProductionRules() const { return false; }
  virtual bool IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() const { return true; }
  virtual bool GreaterPoland() const { return false; }

  // Naval units.
  virtual bool DoubleTransportCapacity() const { return false; }
  // By default the unit's own answer.
  virtual bool MayNavalUnitGoToForcePool(const NavalUnit& unit) const;
  // A notice that the ship was sunk and left its fleet.
  virtual void OnNavalUnitDestroyed(const std::shared_ptr<NavalUnit>&) {}

  // Fleets. Each hook receives the fleet concerned.
  virtual bool NavalForceMayEnterNeutralNation(const NavalForce&, NationType) const { return false; }
  virtual bool NavalForceMayMoveIntoHex(const NavalForce&, int /*hex*/) const { return true; }
  // Production lent by sea: whether the nation may, and how many points.
  virtual bool MayNationLendProductionBySea(NationType) const { return false; }
  virtual int NbProductionPointsNationMayLendBySea(NationType) const { return 0; }
  virtual bool MayNavalForceDetach(const NavalForce&) const { return true; }
  // Told after a fleet moved onto a hex.
  virtual void OnNavalForceDidMove(NavalForce&) {}
  // By default only a fleet at sea suffers attrition.
  virtual bool MayNavalForceSufferAttrition(const NavalForce& fleet) const;
  // Told for each fleet a detach put in play.
  virtual void OnForceDidDetach(NavalForce&) {}

  // Nations and their territories.
  // The event keys of a nation's annexation and conquest: "ANNEXED_" or "CONQUERED_" and its name.
  static std::string AnnexedKey(NationType nationType);
  static std::string ConqueredKey(NationType nationType);
  // Whether the scenario runs the diplomatic entry track for that nation.
  virtual bool UseEntry(NationType) const { return false; }
  virtual void OnEntryLevelChange(NationType) {}
  // Told after a nation entered the war (once the set-up is done) or reverted to neutrality: the
  // nation's territory is rebuilt and its side takes back the empty hexes of it.
  virtual void OnAlignmentChange(Nation& nation);
  // Which provinces belong to whom in the scenario's year.
  virtual bool DalmatiaPartOfAustria() const;
  virtual bool IsTirolPartOfAustria() const;
  virtual bool IsVenetiaPartOfAustria() const;
  virtual bool IsWesternGaliciaPartOfAustria() const;
  virtual bool IsEasternGaliciaPartOfAustria() const { return true; }
  virtual bool IsBavariaPartOfAustria() const { return false; }
  virtual bool IsItalyPartOfAustria() const { return false; }
  virtual bool IsHolyRomanEmpirePartOfAustria() const { return false; }
  virtual bool IsMagdeburgPartOfPrussia() const { return true; }
  virtual bool IsWestPrussiaPartOfPrussia() const { return true; }
  // Ansbach and Bayreuth.
  virtual bool IsAnsbachPartOfPrussia() const { return true; }
  virtual bool IsBelgiumPartOfHolland() const { return false; }
  virtual bool IsHollandPartOfFrance() const { return false; }
  virtual bool IsPiedmontPartOfFrance() const { return true; }
  virtual bool IsRhinelandPartOfFrance() const { return true; }
  virtual bool IsFinlandPartofSweden() const { return StartYear() < 1809; }
  // Whether the Grand Duchy of Warsaw, or the Kingdom of Poland, exists.
  virtual bool GrandDuchyOfPoland() const { return StartYear() > 1807 && StartYear() < 1813; }
  virtual bool KingdomOfPoland() const { return false; }
  // The Polish rising is played: Poland has its generic leaders, its kingdom takes in Ruthenia.
  virtual bool PolishRisingPlayed() const { return false; }
  // The nation a neutral Saxony is aligned with.
  virtual NationType NeutralSaxonyAlignedWith() const { return NationType::FR; }
  // The nation holding Byalstok, and Silesia.
  virtual NationType ByalstokController() const { return NationType::PR; }
  virtual NationType SilesiaController() const { return NationType::PR; }

  // Map and cities.
  // The hex where the scenario's forces at sea stand; -1 for none.
  virtual int AtSeaHex() const { return -1; }
  // The map of Europe keeps the at-sea hex of the campaign of 1800 on the map.
  virtual bool KeepAtSeaHexOnMap() const { return false; }
  // The map opens its Egypt corner (only a map variant with Egypt has terrain there).
  virtual bool OpensEgyptCorner() const { return false; }
  // The owner of a hex that no nation's territory claims: EN for Gibraltar and Malta.
  virtual NationType DefaultOwningNation(int hex) const;
  // The side of that default owner; None when there is none.
  virtual SideType DefaultOwningSide(int hex) const;
  virtual bool IsActiveProductionCity(int /*hex*/) const { return true; }
  // Told when a side takes control of the hex, so that neutral units standing there can leave.
  virtual void ExpellNeutralUnitsFromTerritory(int /*hex*/, SideType /*grabbingSide*/) {}

  // Land movement. Each hook receives the moving force.
  virtual bool ForceMayMove(const LandForce&) const { return true; }
  virtual bool ForceMayMoveIntoHex(const LandForce& force, int /*hex*/) const { return ForceMayMove(force); }
  // The hexes, of those the reachability search found, that stay allowed.
  virtual std::vector<int> ForceMayMoveIntoHexes_LateCheck(const LandForce&, const std::vector<int>& hexes) const {
    return hexes;
  }
  virtual bool ForceMayForcedMarch(const LandForce&) const { return true; }
  virtual bool ForceMayEnterNeutralNation(const LandForce&, NationType) const { return false; }
  // May a force that moved by sea still move or force-march by land.
  virtual bool MayForceLandMoveAfterNavalMove(const LandForce&) const { return false; }
  // The hexes the force may reach by a naval move this phase.
  virtual std::vector<int> ForceReachHexesByNavalMove(const LandForce&) const { return {}; }
  // The hexes where the force may be set up.
  virtual std::vector<int> ForceSetUpHexes(const LandForce&) const { return {}; }
  virtual bool MayOverrun() const { return true; }
  // May that side take the city in the hex; a yes makes the hex an overrun and the overrun free.
  virtual bool MayOccupyCity(SideType /*occupyingSide*/, int /*hex*/) const { return false; }
  // Told after a land force moved; by default the force's computer objective is cleared once reached.
  virtual void OnForceDidMove(LandForce& force);
  // The side that places a neutral nation's units during set-up.
  virtual SideType SideHandlingNeutralSetUp(NationType) const { return SideType::None; }
  virtual bool MayForceEntrench(const LandForce&) const { return true; }
  // The leader who must lead his side in that battle; None when the usual choice stands.
  virtual LeaderName PrevailingLeaderInBattle(const LandBattle&) const { return LeaderName::None; }
  // The hexes the force may attack from the sea.
  virtual std::vector<int> AmphibiousLandingHexes(const LandForce&) const { return {}; }
  virtual bool ForceMayAttack(const LandForce&, int /*hex*/) const { return true; }
  virtual bool ForceMayJoinBattle(const LandForce&, const LandBattle&) const { return true; }
  virtual bool ForceMayWithdrawFromBattle(const LandForce&) const { return true; }
  virtual bool MayForceWithdrawBySea(const LandForce&) const { return false; }

  // Land supply.
  // The force's units of that colour are in supply whatever the map.
  virtual bool ForceIsAutomaticallySupplied(const LandForce&, const ::Color&) const { return false; }
  // A force that moved by sea this phase is in supply.
  virtual bool ForceIsSuppliedAfterNavalMove() const { return false; }
  // A major city or capital controlled by the force's side, owned by a major nation (a neutral
  // one only of that colour), in a home territory of that colour, and free of unbesieged enemy
  // combat steps unless the force itself stands there.
  virtual bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color) const;
  virtual bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType) const { return false; }
  virtual bool UseOfLimitedSupplyUnits() const { return false; }
  // Whether a limited source supplies within a range, or only the force standing on it.
  virtual bool LimitedSupplyUnitsInland() const { return false; }

  // Sieges and withdrawal.
  // False: no siege is kept up at the city of that hex.
  virtual bool CityMayBeBesieged(int /*hex*/) const { return true; }
  // True makes the force's own hex one of its withdrawal options.
  virtual bool MayforceRetreatInSameHex(const LandForce&) const { return false; }

  // Attrition.
  virtual bool MayForceSufferAttrition(const LandForce&) const { return true; }
  // True adds a second roll to the force's attrition.
  virtual bool MayForceSufferDoubleAttrition(const LandForce&, int /*dieRoll*/) const { return false; }
  // The scenario's term of the attrition die modifier; by default -1 for a force whose combat
  // units all wear France's colour (or that has none), else 0.
  virtual int ForceGetAttritionBonus(const LandForce& force) const;
  // The combat steps the computer leaves as garrison on the hex: its entry in aiGarrisonNeeds, else 0.
  int AIGarrisonNeedAtHex(int hex) const;

  // Merging and detaching stacks.
  virtual bool MayForceMerge(const LandForce&) const { return true; }
  virtual bool MayForceDetach(const LandForce&) const { return true; }
  // Told of each force that a split has just put in play.
  virtual void OnForceDidDetach(LandForce&) {}
  virtual bool AIForceMayDetachSupplyDepot(const LandForce&) const { return true; }
  // The number of units the computer leaves behind as a supply depot.
  virtual int AISupplyDepotSize(SideType) const { return 1; }
  // False keeps the cavalry of a computer stack in it.
  virtual bool AIForceMayDetachCavalry(const LandForce&) const { return true; }
  // The combat steps from which the computer also splits a stack that acts as a supply depot.
  virtual int AIAttritonThreshold() const { return 6; }

  // Mobilisation: whether the stack may mobilise, the lowest die face that succeeds, and the roll
  // with its effect, which the scenarios that offer it carry out.
  virtual bool MayForceMobilize(const LandForce&) const { return false; }
  virtual int MinimumRollToMobilize(const LandForce&) const { return 6; }
  virtual void Mobilize(LandForce&) {}

  // Options.
  bool IsOptionPlayed(OptionType type) const { return options.contains(type); }
  std::vector<OptionType> GetOptionNames() const;
  void ResetOptions() { options.clear(); }
  // Replaces the options by new ones of the given types.
  void SetOptions(const std::vector<OptionType>& optionTypes);
  // Adds the options named in an options string; "?" marks one awaiting confirmation.
  void LoadOptionsFromString(std::string_view list);
  // The option names joined by " -- ", "?" behind each awaiting confirmation.
  std::string OptionsToString() const;
  // In an online game on the joining device: confirms the awaited options and drops those
  // that do not stay.
  void ConfirmOptions(GameType type);

  int startYear = 1805;
  int startMonth = 1;
  int endYear = 1815;
  int endMonth = 12;
  // The map variant handed to the map factory.
  int map = 0;
  ScenarioTitle title = ScenarioTitle::Help;
  GameType gameType = GameType::Solo;
  // The side played by the computer; None for no computer opponent.
  SideType aiSide = SideType::None;
  // No real game behind it (the rulebook's scenario).
  bool isDummy = false;
  bool lastTurnCleanUpDone = false;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> options;
  bool optionsAtRandom = false;
  // Scenario event flags, saved with the scenario.
  tsl::ordered_map<std::string, std::string> events;
  // The computer's garrison need by hex.
  tsl::ordered_map<int, int> aiGarrisonNeeds;
};

// The rulebook's scenario: its examples are shown on the map, no game is played.
class HelpScenario : public Scenario {
 public:
  HelpScenario() {
    title = ScenarioTitle::Help;
    isDummy = true;
  }
};
