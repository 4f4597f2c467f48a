// The rulebook's chapters and their factory.
#include "state/Rule.h"

#include "infra/LocalizeManager.h"
#include "state/RuleChapters.h"

namespace {
using S = SceneType;
}  // namespace

// Like every constructor here, this one only fills in the chapter's data: its type in name and its
// pages in scenes, as SceneType values. Of them all, it alone sets isAdvanced.
MultiPlayerAdvancedRule::MultiPlayerAdvancedRule() {
  name = RuleType::Rule_MultiPlayer;
  scenes = {S::Rule2POnline, S::Rule2PJoin, S::Rule2PCreate, S::Rule2PNotification};
  isAdvanced = true;
  // Only this chapter and MobileRule name an image here; they are also the only two that GetRules
  // hands out.
  imgName = "Players.png";
}

MobileRule::MobileRule() {
  name = RuleType::Rule_Mobile;
  scenes = {S::RuleMobileGesturesPage};
  // Set by this chapter alone. GetRules does not read the flag but goes by its own mobile
  // argument, so the two must be kept in agreement by hand.
  mobileOnly = true;
  imgName = "HarnwellOp.png";
}

// AttritionRule lists both of these pages too, so a page does not identify its chapter:
// TableAttritionRulePage belongs to Table_Attrition and to Rule_Attrition.
TableAttritionRule::TableAttritionRule() {
  name = RuleType::Table_Attrition;
  scenes = {S::TableAttritionRulePage, S::TableNavalAttritionRulePage};
}

TableForcedMarchingRule::TableForcedMarchingRule() {
  name = RuleType::Table_ForcedMarching;
  // ForcedMarchingRule repeats this page after its own text page; replacing the table means
  // changing both lists.
  scenes = {S::TableForcedMarchingRulePage};
}

TableLandCombatRule::TableLandCombatRule() {
  name = RuleType::Table_LandCombat;
  // LandAttackRule carries both tables as well, among its own pages.
  scenes = {S::TableLandCombatRulePage, S::TableCombatLossRulePage};
}

TableTerrainEffectsRule::TableTerrainEffectsRule() {
  name = RuleType::Table_TerrainEffects;
  scenes = {S::TableTerrainEffectsRulePage};
}

// One chapter gathers the optional rules: its four pages cover three subjects, as the rear
// manoeuvre takes two.
OptionalRule::OptionalRule() {
  name = RuleType::Rule_Optional;
  scenes = {S::OptionalRearManeuverRulePage, S::OptionalRearManeuverRulePageTwo, S::OptionalCavalryChargeRulePage,
            S::OptionalFrenchImperialGuardRulePage};
}

// Unlike the land combat tables, these pages are listed in this chapter only; NavalBattleRule does
// not repeat them.
TableNavalCombatRule::TableNavalCombatRule() {
  name = RuleType::Table_NavalCombat;
  scenes = {S::TableNavalCombatRulePage, S::TableNavalDamageRulePage, S::TableNavalCombatTransportRulePage};
}

BlockadeRule::BlockadeRule() {
  name = RuleType::Rule_Blockade;
  scenes = {S::BlockadeMainRulePage, S::BlockadeRunRulePage};
}

NelsonRule::NelsonRule() {
  name = RuleType::Rule_Nelson;
  // The same page closes the list of NavalUnitsRule, so it is reached from two chapters.
  scenes = {S::NelsonRulePage};
}

NavalMoveRule::NavalMoveRule() {
  name = RuleType::Rule_NavalMove;
  scenes = {S::NavalMoveMAPage, S::NavalMoveDoPage, S::NavalMoveEndPage};
}

TransportRule::TransportRule() {
  name = RuleType::Rule_Transport;
  scenes = {S::TransportLoadRulePage, S::TransportUnloadRulePage, S::TransportSeeCargoRulePage};
}

NavalBattleRule::NavalBattleRule() {
  name = RuleType::Rule_NavalBattle;
  scenes = {S::NavalBattleTriggerRulePage, S::NavalBattleResolutionRulePage, S::NavalBattleRetreatRulePage,
            S::NavalBattlePursuitRulePage};
}

NavalAttritionRule::NavalAttritionRule() {
  name = RuleType::Rule_NavalAttrition;
  scenes = {S::NavalAttritionRulePage};
}

NavalDamageRule::NavalDamageRule() {
  name = RuleType::Rule_NavalDamage;
  scenes = {S::NavalDamageRulePage, S::NavalCaptureRulePage};
}

// The class name ends its first word with a double n while the RuleType value has one; a search
// for either spelling misses the other.
NavalInterceptionnRule::NavalInterceptionnRule() {
  name = RuleType::Rule_NavalInterception;
  scenes = {S::NavalInterceptionRulePage, S::NavalInterceptionSettingsRulePage, S::NavalInterceptionStationaryRulePage};
}

// Spain and Portugal have a production page here besides their own pages in NationRule; a change
// to their rules may touch both chapters.
ProductionRule::ProductionRule() {
  name = RuleType::Rule_Production;
  scenes = {S::ProductionCitiesRulePage,       S::ProductionMinorsRulePage, S::ProductionPointsRulePage,
            S::ProductionPlacementRulePage,    S::ShipBuildingRulePage,     S::ProductionStorageRulePage,
            S::ProductionSpainPortugalRulePage};
}

ConquestRule::ConquestRule() {
  name = RuleType::Rule_Conquest;
  scenes = {S::ConquestMPConditionsPage, S::ConquestMPEffectsPage, S::ConquestMinorEffectsPage};
}

// France has no page in this list, since FranceRule is a chapter of its own, while Poland takes
// five pages here.
NationRule::NationRule() {
  name = RuleType::Rule_Nation;
  scenes = {S::MinorsCreationRulePage, S::SpainRulePage,         S::PortugalRulePage,      S::AustriaRulePage,
            S::PrussiaRulePage,        S::RussiaRulePage,        S::PolandRulePage,        S::PolandNoRulePage,
            S::PolandDuchyRulePage,    S::PolandKingdomRulePage, S::GreaterPolandRulePage, S::HollandRulePage,
            S::EnglandRulePage};
}

// The two alliance pages are SceneType values distinct from the AllianceRulePage and
// AllianceDRMRulePage of AllianceRule, so editing one chapter's list leaves the other as it was.
// Spain's entry pages are here too, not in NationRule.
DiplomacyRule::DiplomacyRule() {
  name = RuleType::Rule_Diplomacy;
  scenes = {S::DiplomacyPoliticalStatusChangeRulePage,
            S::DiplomacyAllianceRulePage,
            S::DiplomacyAllianceDRMRulePage,
            S::SpainEntryRulePage,
            S::SpainEntryRulePage2,
            S::ExpForceRulePage,
            S::ExpForceUnitsRulePage};
}

LeaderCasualtiesRule::LeaderCasualtiesRule() {
  name = RuleType::Rule_LeaderCasualties;
  scenes = {S::LeaderCasualtiesRulePage};
}

ForeignWarRule::ForeignWarRule() {
  name = RuleType::Rule_ForeignWar;
  scenes = {S::ForeignWarAmericanRulePage, S::ForeignWarFinnishRulePage, S::ForeignWarRussoTurkishRulePage,
            S::ForeignWarIrelandRulePage};
}

FranceRule::FranceRule() {
  name = RuleType::Rule_France;
  scenes = {S::FrenchInvasionOfEnglandRulePage, S::NapoleonExileRulePage, S::NapoleonReturnRulePage,
            S::NapoleonRulePage, S::TyphusRulePage};
}

SupplyRule::SupplyRule() {
  name = RuleType::Rule_Supply;
  scenes = {S::SupplyPathRulePage, S::OutOfSupplyRulePage};
}

// Two text pages are followed by the two tables of TableAttritionRule. The naval table therefore
// appears here, while NavalAttritionRule lists only its text page.
AttritionRule::AttritionRule() {
  name = RuleType::Rule_Attrition;
  scenes = {S::AttritionRulePage, S::AttritionLocalRulePage, S::TableAttritionRulePage, S::TableNavalAttritionRulePage};
}

LandMoveRule::LandMoveRule() {
  // The type is plain Rule_Move, without the "Land" of the class name; the naval counterpart is
  // Rule_NavalMove.
  name = RuleType::Rule_Move;
  scenes = {S::LandMoveUnitsRulePage, S::LandMoveForceRulePage, S::LandMoveLimitationRulePage};
}

OverrunRule::OverrunRule() {
  name = RuleType::Rule_Overrun;
  scenes = {S::OverrunRulePage, S::OverrunAfterRulePage};
}

ForcedMarchingRule::ForcedMarchingRule() {
  name = RuleType::Rule_ForcedMarching;
  scenes = {S::ForcedMarchingRulePage, S::TableForcedMarchingRulePage};
}

// Four pages belong to this chapter alone; the combat and loss tables are shared with
// TableLandCombatRule.
LandAttackRule::LandAttackRule() {
  name = RuleType::Rule_LandAttack;
  scenes = {S::LandAttacksRulePage,     S::LandCombatRulePage, S::TableLandCombatRulePage,
            S::TableCombatLossRulePage, S::AutoLossesRulePage, S::CounterAttackRulePage};
}

RetreatAdvanceRule::RetreatAdvanceRule() {
  name = RuleType::Rule_RetreatAdvance;
  scenes = {S::RetreatRulePage, S::AdvanceAfterCombatRulePage};
}

JoinBattleRule::JoinBattleRule() {
  name = RuleType::Rule_JoinBattle;
  scenes = {S::JoinBattleRulePage, S::JoinBattleOutcomeRulePage};
}

EntranchmentRule::EntranchmentRule() {
  // The type is spelled differently from the class, so look for both when tracing this chapter.
  name = RuleType::Rule_Entrenchment;
  scenes = {S::EntrenchmentRulePage};
}

AssaultSiegeRule::AssaultSiegeRule() {
  name = RuleType::Rule_AssaultSiege;
  scenes = {S::AssaultRulePage, S::SiegeRulePage};
}

LandUnitsRule::LandUnitsRule() {
  name = RuleType::Rule_LandUnits;
  scenes = {S::RuleLandUnitsDescriptionPage, S::RuleLandUnitTypesPage, S::LandForceRulePage};
}

NavalUnitsRule::NavalUnitsRule() {
  name = RuleType::Rule_NavalUnits;
  scenes = {S::RuleNavalUnitsDescriptionPage, S::NelsonRulePage};
}

PrisonRule::PrisonRule() {
  name = RuleType::Rule_Prison;
  scenes = {S::PrisonRulePage};
}

OverseasSupplyRule::OverseasSupplyRule() {
  name = RuleType::Rule_OverseasSupply;
  scenes = {S::OverseasSupplyRulePage};
}

MapRule::MapRule() {
  name = RuleType::Rule_Map;
  // The terrain table is the one TableTerrainEffectsRule holds as its single page.
  scenes = {S::TerritoryRulePage, S::ControlRulePage, S::TableTerrainEffectsRulePage};
}

AllianceRule::AllianceRule() {
  name = RuleType::Rule_Alliance;
  scenes = {S::AllianceRulePage, S::AllianceDRMRulePage};
}

// The key happens to equal the name of the chapter's RuleType value, but it is a literal: renaming
// the value would not change the text looked up.
std::string LandUnitsRule::DisplayName() const { return L::Str("Rule_LandUnits"); }
// Here the key differs from the type's name, Rule_Mobile, so it cannot be derived from the type.
std::string MobileRule::DisplayName() const { return L::Str("MobileGestures_Title"); }

// Builds a new chapter on each call, so callers never share one through this factory. For each
// type with a case, the result's name equals the type asked for, because the constructor sets it:
// Rule_Move gives a LandMoveRule whose name is Rule_Move. A new chapter needs its constructor and
// a case here.
std::shared_ptr<Rule> Rule::BuildRule(RuleType ruleType) {
  // Held as the base type so that each case can assign its own class; the caller reaches overrides
  // such as DisplayName only if they are virtual in Rule.
  std::shared_ptr<Rule> rule;
  switch (ruleType) {
    case RuleType::Rule_MultiPlayer:
      rule = std::make_shared<MultiPlayerAdvancedRule>();
      // Each case must end here: falling through would replace the chapter just built with the
      // next one.
      break;
    case RuleType::Rule_Mobile:
      rule = std::make_shared<MobileRule>();
      break;
    case RuleType::Table_Attrition:
      rule = std::make_shared<TableAttritionRule>();
      break;
    case RuleType::Table_ForcedMarching:
      rule = std::make_shared<TableForcedMarchingRule>();
      break;
    case RuleType::Table_LandCombat:
      rule = std::make_shared<TableLandCombatRule>();
      break;
    case RuleType::Table_TerrainEffects:
      rule = std::make_shared<TableTerrainEffectsRule>();
      break;
    case RuleType::Rule_Optional:
      rule = std::make_shared<OptionalRule>();
      break;
    case RuleType::Table_NavalCombat:
      rule = std::make_shared<TableNavalCombatRule>();
      break;
    case RuleType::Rule_Blockade:
      rule = std::make_shared<BlockadeRule>();
      break;
    case RuleType::Rule_Nelson:
      rule = std::make_shared<NelsonRule>();
      break;
    case RuleType::Rule_NavalMove:
      rule = std::make_shared<NavalMoveRule>();
      break;
    case RuleType::Rule_Transport:
      rule = std::make_shared<TransportRule>();
      break;
    case RuleType::Rule_NavalBattle:
      rule = std::make_shared<NavalBattleRule>();
      break;
    case RuleType::Rule_NavalAttrition:
      rule = std::make_shared<NavalAttritionRule>();
      break;
    case RuleType::Rule_NavalDamage:
      rule = std::make_shared<NavalDamageRule>();
      break;
    case RuleType::Rule_NavalInterception:
      rule = std::make_shared<NavalInterceptionnRule>();
      break;
    case RuleType::Rule_Production:
      rule = std::make_shared<ProductionRule>();
      break;
    case RuleType::Rule_Conquest:
      rule = std::make_shared<ConquestRule>();
      break;
    case RuleType::Rule_Nation:
      rule = std::make_shared<NationRule>();
      break;
    case RuleType::Rule_Diplomacy:
      rule = std::make_shared<DiplomacyRule>();
      break;
    case RuleType::Rule_LeaderCasualties:
      rule = std::make_shared<LeaderCasualtiesRule>();
      break;
    case RuleType::Rule_ForeignWar:
      rule = std::make_shared<ForeignWarRule>();
      break;
    case RuleType::Rule_France:
      rule = std::make_shared<FranceRule>();
      break;
    case RuleType::Rule_Supply:
      rule = std::make_shared<SupplyRule>();
      break;
    case RuleType::Rule_Attrition:
      rule = std::make_shared<AttritionRule>();
      break;
    case RuleType::Rule_Move:
      rule = std::make_shared<LandMoveRule>();
      break;
    case RuleType::Rule_Overrun:
      rule = std::make_shared<OverrunRule>();
      break;
    case RuleType::Rule_ForcedMarching:
      rule = std::make_shared<ForcedMarchingRule>();
      break;
    case RuleType::Rule_LandAttack:
      rule = std::make_shared<LandAttackRule>();
      break;
    case RuleType::Rule_RetreatAdvance:
      rule = std::make_shared<RetreatAdvanceRule>();
      break;
    case RuleType::Rule_JoinBattle:
      rule = std::make_shared<JoinBattleRule>();
      break;
    case RuleType::Rule_Entrenchment:
      rule = std::make_shared<EntranchmentRule>();
      break;
    case RuleType::Rule_AssaultSiege:
      rule = std::make_shared<AssaultSiegeRule>();
      break;
    case RuleType::Rule_LandUnits:
      rule = std::make_shared<LandUnitsRule>();
      break;
    case RuleType::Rule_NavalUnits:
      rule = std::make_shared<NavalUnitsRule>();
      break;
    case RuleType::Rule_Prison:
      rule = std::make_shared<PrisonRule>();
      break;
    case RuleType::Rule_OverseasSupply:
      rule = std::make_shared<OverseasSupplyRule>();
      break;
    case RuleType::Rule_Map:
      rule = std::make_shared<MapRule>();
      break;
    case RuleType::Rule_Alliance:
      rule = std::make_shared<AllianceRule>();
      break;
    // A type without a case gets a plain Rule instead of null, with no name or pages set here. A
    // forgotten case thus shows up as a blank chapter, not as a failure.
    default:
      rule = std::make_shared<Rule>();
      break;
  }
  return rule;
}

// Lists the chapters for a mode, freshly built on each call. No mode returns more than one, and an
// empty list is a normal answer that callers must expect.
std::vector<std::shared_ptr<Rule>> Rule::GetRules(RuleModeType mode, bool mobile) {
  switch (mode) {
    case RuleModeType::Basics:
      // The basics hold only the gestures chapter: with mobile true the list has one entry, with
      // false none.
      if (mobile) return {BuildRule(RuleType::Rule_Mobile)};
      return {};
    // Both modes give the same single chapter, whatever the mobile argument says.
    case RuleModeType::Advanced:
    case RuleModeType::Global:
      return {BuildRule(RuleType::Rule_MultiPlayer)};
    // Other modes yield no chapters, so a mode added to the enumeration stays empty until it gets
    // a case.
    default:
      return {};
  }
}
