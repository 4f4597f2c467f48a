// The grand campaign of 1805-1815, on the map of Europe with the world beyond it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// The class keeps no state of its own: everything the campaign remembers lives in the scenario's
// event flags (the GCG_ keys below, "CONQUERED_" and the like) and in the nations, so a saved
// scenario element is all a loaded game needs. Turns, counts and die rolls kept in the flags are
// read through Scenario::EventValue alone, which bounds what a damaged or hostile save can feed
// into the calendar arithmetic.
class TheGrandCampaign : public HistoricalScenario {
 public:
  // Event keys; their spelling is part of the saved-game format. Most hold the absolute turn the
  // event happened in; the expeditionary-force keys hold "1", GCG_SP_ENTRY "ON" or "OFF",
  // GCG_TILSIT_DIEROLL the modified Tilsit roll, GCG_PRESBURG_VENETIA a turn or "ON".
  static constexpr std::string_view GCG_MADRIDFR = "GCG_MADRIDFR";
  static constexpr std::string_view GCG_LISBONFR = "GCG_LISBONFR";
  static constexpr std::string_view GCG_SP_EXPFORCE = "GCG_SP_EXPFORCE";
  static constexpr std::string_view GCG_AU_EXPFORCE = "GCG_AU_EXPFORCE";
  static constexpr std::string_view GCG_PR_EXPFORCE = "GCG_PR_EXPFORCE";
  static constexpr std::string_view GCG_PR_LIBERATED = "GCG_PR_LIBERATED";
  static constexpr std::string_view GCG_RU_LIBERATED = "GCG_RU_LIBERATED";
  static constexpr std::string_view GCG_TILSIT = "GCG_TILSIT";
  static constexpr std::string_view GCG_TILSIT_DIEROLL = "GCG_TILSIT_DIEROLL";
  static constexpr std::string_view GCG_PO_DUCHY = "GCG_PO_DUCHY";
  static constexpr std::string_view GCG_PO_KINGDOM = "GCG_PO_KINGDOM";
  static constexpr std::string_view GCG_PO_GREATERPOLAND = "GCG_PO_GREATERPOLAND";
  static constexpr std::string_view GCG_PO_NOPOLAND = "GCG_PO_NOPOLAND";
  static constexpr std::string_view GCG_PRESBURG_TIROL = "GCG_PRESBURG_TIROL";
  static constexpr std::string_view GCG_PRESBURG_VENETIA = "GCG_PRESBURG_VENETIA";
  static constexpr std::string_view GCG_SP_ENTRY = "GCG_SP_ENTRY";
  static constexpr std::string_view GCG_AU_AFR = "GCG_AU_AFR";
  static constexpr std::string_view GCG_PR_AFR = "GCG_PR_AFR";
  static constexpr std::string_view GCG_PR_NOALLIANCE = "GCG_PR_NOALLIANCE";
  static constexpr std::string_view GCG_NAPO_EXILE = "GCG_NAPO_EXILE";
  static constexpr std::string_view GCG_NAPO_RETURN = "GCG_NAPO_RETURN";
  static constexpr std::string_view GCG_NAPO_END = "GCG_NAPO_END";
  static constexpr std::string_view GCG_NAPO_FLIGHT = "GCG_NAPO_FLIGHT";
  static constexpr std::string_view GCG_TYPHUS = "GCG_TYPHUS";
  static constexpr std::string_view GCG_VICTORYFR_AUTOMARGINAL_SKIPPED = "GCG_VICTORYFR_AUTOMARGINAL_SKIPPED";

  TheGrandCampaign() {
    map = int(MapType::MapeuropeWithWorld);
    title = ScenarioTitle::TheGrandCampaign;
    imageName = "ScenImg_GrandCampaign";
    loadingImageName = "ScenLoading_GrandCampaign";
    startYear = 1805;
    startMonth = 9;
    endYear = 1815;
    endMonth = 8;
    history = "Scenario_GrandCampaign_History";
  }
  // The nation catalogue asks it when a neutral Saxony needs a default ally.
  NationType NeutralSaxonyAlignedWith() const override { return NationType::PR; }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::GrandCampaign_PFRDecisiveAutomatic_EN,
          VictoryConditionType::GrandCampaign_PFRDecisiveAutomatic_RU,
          VictoryConditionType::GrandCampaign_PFR_MarginalPossibleAutomatic,
          VictoryConditionType::GrandCampaign_PFR_Marginal, VictoryConditionType::GrandCampaign_AFR_Marginal,
          VictoryConditionType::GrandCampaign_AFR_DecisiveAutomtic, VictoryConditionType::GrandCampaign_AFR_Decisive,
          VictoryConditionType::GrandCampaign_Draw})
      AddVictoryCondition(type);
  }

  // Identity and the moving end (GrandCampaignSetUp.cpp). Twelve months after Napoleon's return
  // the campaign ends; an exile in the last three months ends it at once. Every caller asks
  // afresh, so the end follows the keys as they change and as a saved game brings them back.
  std::string AIDisclaimer() const override;
  int EndMonth() const override;
  int EndYear() const override;
  // The absolute turn of the last month of play.
  int EndAbsoluteTurn() const;
  // Turkey never takes part: its war with Russia is fought off the map.
  void Reload() override;

  // Set-up (GrandCampaignSetUp.cpp).
  void InitAlignment() override;
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  SideType SideHandlingNeutralSetUp(NationType nationType) const override;

  // Alignment (GrandCampaignAlignment.cpp).
  std::string DisplayedAlignment(NationType nationType) const override;
  using Scenario::DisplayedControllingSide;
  // An occupied nation's land is drawn in the occupier's colour, except where the other side
  // holds a city.
  SideType DisplayedControllingSide(int hex) const override;
  void OnAlignmentChange(Nation& nation) override;

  // Territories, annexation and surrender (GrandCampaignTerritories.cpp).
  bool DalmatiaPartOfAustria() const override;
  bool IsTirolPartOfAustria() const override;
  bool IsVenetiaPartOfAustria() const override;
  bool GrandDuchyOfPoland() const override;
  bool KingdomOfPoland() const override;
  bool GreaterPoland() const override;
  bool IsWesternGaliciaPartOfAustria() const override;
  bool IsEasternGaliciaPartOfAustria() const override;
  bool IsMagdeburgPartOfPrussia() const override;
  bool IsHollandPartOfFrance() const override;
  bool IsBelgiumPartOfHolland() const override;
  bool IsPiedmontPartOfFrance() const override;
  bool IsRhinelandPartOfFrance() const override;
  bool IsAnsbachPartOfPrussia() const override;
  bool IsWestPrussiaPartOfPrussia() const override;
  NationType ByalstokController() const override;
  NationType SilesiaController() const override;
  bool IsFinlandPartofSweden() const override;
  // Venetia and Dalmatia leave Austria, or return to it, at the next territory rebuild.
  void FormDalmatia();
  void UnformDalmatia();
  bool MayCountryBeAnnexed(NationType nationType, SideType side) const override;
  void Annex(NationType nationType, SideType side) override;
  bool DoLandUnitsSurrenderUponConquest(NationType nationType) const override;
  bool DoNavalUnitsSurrenderUponConquest(NationType nationType) const override;
  bool NoUnitsBuild(NationType nationType, SideType side) const override;

  // The Polish question, settled with the peace of Tilsit (GrandCampaignPoland.cpp).
  bool PolishQuestionAnswered() const;
  bool NoPoland() const;
  bool MustAnswerPolishQuestionNow() const;
  bool MayNationFormDuchy(NationType nationType) const override;
  bool MayNationBeRelegatedToHistory(NationType nationType) const override;
  bool MayNationFormKingdom(NationType nationType) const override;
  bool MayNationFormGreaterKingdom(NationType nationType) const override;
  void ReleagateToHistory(NationType nationType) override;
  void FormDuchy(NationType nationType) override;
  void FormKingdom(NationType nationType) override;
  void FormGreaterKingdom(NationType nationType) override;

  // Diplomacy, movement, assault and victory
  // Diplomacy and alliance (GrandCampaignDiplomacy.cpp). Once France has been conquered,
  // diplomacy stops: no alignment, declaration of war, expeditionary force or alliance roll.
  bool DiplomacyInUse() const override { return true; }
  bool StopOnDiplomacyScreen() const override;
  bool MayNationAcceptAnExpeditonaryForce(NationType nationType) const override;
  bool MayAttemptToAlign(NationType nationType, SideType bySide) const override;
  bool MayDoWNation(NationType nationType) const override;
  // Spain is the only nation on the entry track.
  bool UseEntry(NationType nationType) const override;
  int AlternateEntryModifier(NationType nationType) const override;
  // Spain's track run down brings it into the war against France, and stops the track for good.
  void OnEntryLevelChange(NationType nationType) override;
  bool DisplayRemainingBuildOnDiplomacyView(NationType nationType) const override;
  bool AllianceMayZeroOccur() const override { return true; }
  bool AllianceMaySevenOccur() const override { return true; }
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  bool AllianceUseMajorPower() const override { return true; }
  // Large battles count for the alliance only once Napoleon has come back.
  bool AllianceUseLargeBattle() const override;
  std::optional<std::string> AllianceReasonToNotRoll() const override;
  std::string AllianceCityDescription() const override;
  std::string AllianceVictoryDescription() const override;
  int AllianceCity(SideType side) const override;
  int AllianceNationBonusForSide(SideType side, NationType nationType) const override;
  // Napoleon's first exile: France's conquest count is 1 or more.
  bool FranceConquered() const;
  // The diplomacy panel rebuilds itself when it is next shown.
  static void RefreshDiplomacyPanel();

  // Movement, assault and victory (GrandCampaignMovement.cpp, GrandCampaignVictory.cpp).
  bool ForceMayEnterNeutralNation(const LandForce& force, NationType nationType) const override;
  // An allied Austrian, Prussian or Spanish army stays put in France's turns until its country is invaded.
  bool ForceMayMove(const LandForce& force) const override;
  // Spanish troops embark only as an expeditionary force.
  bool LandUnitMayMoveBySea(const LandUnit& unit) const override;
  // The first rule that decides ends the test; the base answer comes last.
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool NavalForceMayMoveIntoHex(const NavalForce& fleet, int hex) const override;
  // Gibraltar held by troops and a squadron of its holder can be neither stormed nor besieged.
  bool CityMayBeAssaulted(int hex) const override;
  bool CityMayBeBesieged(int hex) const override;
  std::string VictoryConditionsText(SideType side) const override;

  // Conquest and the force pool (GrandCampaignConquest.cpp). A conquered major makes peace for 24
  // months and sees its armies abroad broken up; a conquered minor passes to its conqueror.
  bool IsNationConquered(NationType nationType) const override;
  bool UseForcePool() const override { return true; }
  bool UseForcePoolAddition() const override { return true; }
  bool UseEventsForcePoolAddition() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  bool MayBuildKGLWithGermanProduction() const override;
  void CheckConquest();
  void RecordConquest(NationType nationType);
  void Conquest(Nation& nation);
  // A walk over the forces cleans the emptied ones up itself once it is over (cleanUp false).
  void PutBackMajorPowerLandForceToForcePool(const std::shared_ptr<LandForce>& force, NationType nationType,
                                             bool cleanUp = true);
  void RemoveMilAndPartFromForcePool(NationType nationType);
  void CheckInvasionAfterOccupation(NationType nationType);
  void AddMilAndPartToForce(NationType nationType);
  // Screen-row sized force-pool entries of the month, with no place of arrival.
  static std::vector<std::shared_ptr<Reinforcement>> BuildForcePoolReinforcement(const YearMonth& ym,
                                                                                 const LandUnitGroup& units);
  static std::vector<std::shared_ptr<Reinforcement>> BuildForcePoolReinforcement(const YearMonth& ym,
                                                                                 const NavalUnitGroup& units);

  // Turn reinforcements (GrandCampaignReinforcements.cpp): every call builds new units.
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  bool UseEachMonthRReinforcement() const override { return true; }

  // Production (GrandCampaignProduction.cpp).
  bool IsUsingCampaignProductionRules() const override { return true; }
  bool IsUsingSpecialSpanishPortugueseProductionRules() const override { return true; }
  bool FollowSpecialProductionRules(NationType nationType) const override;
  bool IsActiveProductionCity(int hex) const override;
  using Scenario::ProductionPoints;
  ProductionTriple ProductionPoints(NationType nationType, const YearMonth& ym) const override;
  ProductionTriple ProductionPoints(MinorNationGroupType group, SideType side, const YearMonth& ym) const override;
  std::vector<NationType> NationsWithIndivualProduction(SideType side) const override;
  std::vector<MinorNationGroupType> MinorNationGroups() const override;
  std::vector<MinorNationGroupType> MinorNationsGroups(SideType side, bool forProduction) const override;
  int MaximumSavedProductionPoints(NationType nationType, ProductionCityType kind) const override;
  bool MayNationLendProductionBySea(NationType nationType) const override { return nationType == NationType::EN; }
  int NbProductionPointsNationMayLendBySea(NationType nationType) const override;
  int NbProductionPointsNationMayReceiveBySea(NationType nationType) const override;
  // The (production, Landwehr, naval) points of the cities the nation's side holds.
  ProductionTriple ProductionCities(NationType nationType) const;
  bool MayNationBuildLandWehr(NationType nationType) const;
  int ProductionDieRollModifier(NationType nationType, const YearMonth& ym) const;

  // Arrival, naval, supply and attrition rules (GrandCampaignArrival.cpp).
  std::vector<int> ReinforcementArrival(const LandUnit& unit, ReinforcementType type) const override;
  std::optional<std::string> ReinforcementArrivalText(NationType, ReinforcementType, LandUnitType) const override;
  // The naval arrival places; no rule of the game asks them.
  std::vector<int> NavalReinforcementArrival(NationType nationType) const;
  static std::string NavalReinforcementArrivalText();
  bool ReinforcementSeparateLeadersFromOtherLandUnits() const override { return true; }
  int MaxReplacementSPPerHex() const override { return 4; }
  using Scenario::MaxReplacementSPPerHex;
  std::optional<std::string> SpecialRulesSummary() const override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  bool MayLeaderBeKilledDuringBattle(LeaderName name) const override { return name != LeaderName::Napoleon; }
  bool IsUsingCampaignNavalRules() const override { return true; }
  void OnNavalUnitDestroyed(const std::shared_ptr<NavalUnit>& ship) override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  bool ForceIsSuppliedAfterNavalMove() const override { return false; }
  bool UseSeaSpupplyTransport() const override { return true; }
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  bool UseOfLimitedSupplyUnits() const override { return true; }
  bool LimitedSupplyUnitsInland() const override { return true; }
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce& force, NationType nationType) const override {
    return ForceMayEnterNeutralNation(force, nationType);
  }
  int ForceGetAttritionBonus(const LandForce& force) const override;
  bool NavalForceMayEnterNeutralNation(const NavalForce& fleet, NationType nationType) const override;
  bool MayUnitsBeCaptured() const override { return true; }

  // Scripted events between segments (GrandCampaignEvents.cpp).
  void BeforeNextSegment() override;
  bool BlockingWarningBeforeNextSegment() const override;
  std::string BlockingMessageBeforeNextSegment() const override;
  std::string BlockingHeaderMessageBeforeNextSegment() const override;
  int NapoleonReturnModifier() const override;
  int EndGameModifier() const override;

 private:
  using Rows = std::vector<std::shared_ptr<Reinforcement>>;
  // The rows TurnReinforcement gathers, in its order.
  void AddForeignWarRows(Rows& list, const YearMonth& ym) const;
  void AddDatedRows(Rows& list, const YearMonth& ym) const;
  void AddProductionRows(Rows& list, const YearMonth& ym) const;
  void AddEventRows(Rows& list) const;
  void AddDynamicRows(Rows& list, const YearMonth& ym, const YearMonth& current) const;
  // The units a war off the map takes are the very units on the map: their owner stays.
  void KeepOwnersOfConqueredNations(Rows& list) const;

  // The rules BeforeNextSegment applies, in the order it applies them (their dice come in that
  // order).
  void RecordInvasionsAndFallenCapitals();
  void BeginTurnEvents(SideType side, bool spanishTrack);
  void AllianceEvents(SideType side, bool spanishTrack);
  void AustrianAndPrussianAlignment(SideType side);
  // True where Napoleon came back from exile in this segment.
  bool NapoleonsExile(SideType side);
  void NapoleonsEnd(SideType side);
  void SpanishEntryFromProduction(const std::shared_ptr<Segment>& segment);
  void AttritionEvents(SideType side);
  void MovementEvents(SideType side, bool spanishTrack);
  void SpanishEntryFromBattles();
  void Typhus();
};
