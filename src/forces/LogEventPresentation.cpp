// How log entries present themselves: their messages with map links, their icons, die faces and tints.
#include <cstdlib>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/SiegeLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

namespace {

// The id is what a click has to resolve and the text is what the player reads. The Build functions
// below pass a hex number, or a sea area's enum name, as the id. Both strings go into the markup
// unescaped, so neither may contain a quote or an angle bracket.
std::string Link(const std::string& id, const std::string& text) {
  return "<color=\"blue\"><b><link=\"" + id + "\">" + text + "</link></b></color>";
}

// Falls back to the bare enum name when the game state has no such nation, so a message can still
// be built.
std::string NationName(NationType type) {
  auto nation = GD::GetNation(type);
  return nation ? nation->DisplayName() : EnumName(type);
}

// " - 2 = 1, " for a roll of 3 with -2; a modifier of 0 gives " - 0" alone.
std::string ModifierText(int dieRoll, int modifier, bool closingComma) {
  // The sign is written by hand in both branches, so the negative case needs the absolute value;
  // otherwise -2 would read " - -2". A roll of 3 with +1 gives " + 1 = 4".
  std::string text = modifier < 1 ? " - " + std::to_string(std::abs(modifier)) : " + " + std::to_string(modifier);
  // The comma belongs to the total, so a modifier of 0 drops it along with the sum. Callers pass
  // true when the outcome text follows directly and false when a bracket does.
  if (modifier != 0) text += " = " + std::to_string(dieRoll + modifier) + (closingComma ? ", " : "");
  return text;
}

// Fills the roll and the tint of the rolling side, leaving the image name empty and the nation
// Undefined. Standard below does the reverse: a nation, with a roll of 0.
LogEventSprite DieFace(int dieRoll, SideType rollingSide) {
  return {{}, NationType::Undefined, dieRoll, Side::Color(rollingSide)};
}

LogEventSprite Standard(NationType type) { return {{}, type, 0, Colors::White}; }

// Shared by the alignment, expeditionary force and reinforcement entries, so that all three switch
// together. With no scenario loaded the answer is false and the hooks are not asked.
bool UsesCampaignProductionDie() {
  auto scenario = GD::scenario();
  return scenario && hooks::Reinforcements(scenario)->IsUsingCampaignProductionRules();
}

// Reads the hex when the message is built, so the link leads to where the force stands now, not to
// where it stood when the event was logged. A null force leaves the message without a link.
std::string ForceHexLink(const std::shared_ptr<LandForce>& force) {
  return force ? LogEvent::BuildGoToHexLink(force->hexNumber()) : std::string();
}

// A named sea area wins over the hex, which is used only when the sea is None.
std::string SeaOrHexLink(SeaAreaName sea, int hex) {
  return sea != SeaAreaName::None ? LogEvent::BuildGoToSeaLink(sea) : LogEvent::BuildGoToHexLink(hex);
}

}  // namespace

// The link id stays the raw hex number even when the map supplies a different location text for
// display. Without a map, hex 1204 shows as plain "1204".
std::string LogEvent::BuildGoToHexLink(int hex) {
  auto grid = GD::map();
  return Link(std::to_string(hex), grid ? grid->DisplayedLocation(hex) : std::to_string(hex));
}

// The city name is both the lookup key and the visible text. Without a map the id becomes -1, but
// the name is still shown.
std::string LogEvent::BuildGoToCityLink(const std::string& cityName) {
  auto grid = GD::map();
  return Link(std::to_string(grid ? grid->GetHexFromName(cityName) : -1), cityName);
}

// Here the id is the enum name, not a number, so whatever follows the link must tell the two forms
// apart. The same name is the localization key, so renaming an enumerator changes both the link
// and the text lookup.
std::string LogEvent::BuildGoToSeaLink(SeaAreaName sea) { return Link(EnumName(sea), L::Str(EnumName(sea))); }

// Messages.

std::string AdvanceAfterCombatLogEvent::Message() const {
  return "   " + L::Str("Log_AdvanceAfterCombat") + "  " + ForceHexLink(force);
}

std::string AlignCountryLogEvent::Message() const {
  return ModifierText(dieRoll, modifier, true) + L::Str(success ? "Diplomacy_Align_OK" : "Diplomacy_Align_KO") + " ( " +
         NationName(nationType) + " )";
}

// No closing comma, because the bracketed label follows the total: a roll of 3 with +1 starts " +
// 1 = 4 (".
std::string AllianceLogEvent::Message() const {
  return ModifierText(dieRoll, modifier, false) + " (" + L::Str("Log_AllianceDieRoll") + ")";
}

std::string AttritionLogEvent::Message() const { return L::Str("Log_Attrition") + " (" + std::to_string(loss) + ")"; }

std::string CavalryChargeLogEvent::Message() const {
  return L::Str("ScenarioOption_CavalryCharge") + " (" + EnumName(performedBySde) + ")";
}

std::string CitySurrenderLogEvent::Message() const {
  return L::Str("Log_CitySurrender") + " ( " + BuildGoToCityLink(cityName) + " )";
}

std::string ConquestLogEvent::Message() const { return NationName(nationType) + " " + L::Str("Log_Conquest"); }

std::string CounterAttackLogEvent::Message() const { return L::Str("Log_CounterAttack"); }
std::string DeclineCombatLogEvent::Message() const { return L::Str("Log_DeclineCombat"); }
std::string FrenchImperialGuardLogEvent::Message() const { return L::Str("Log_FrenchImperialGuard"); }

std::string ExpForceLogEvent::Message() const {
  return ModifierText(dieRoll, modifier, true) +
         L::Str(success ? "Diplomacy_ExpForce_Log" : "Diplomacy_ExpForce_Log_KO");
}

std::string InterceptionLogEvent::Message() const {
  return " " + L::Str(success ? "Log_Interception_OK" : "Log_Interception_KO") + ", " + SeaOrHexLink(sea, hex);
}

std::string JoinBattleLogEvent::Message() const { return "   " + L::Str(success ? "JoinBattle_OK" : "JoinBattle_KO"); }

std::string NavalWithdrawLogEvent::Message() const {
  // Surrender is tested first, since that message carries no location.
  if (surrender) return " " + L::Str("Log_NavalSurrender");
  // A fleet that still exists gives its current hex; the hex stored in the event is only the
  // fallback for a null force.
  return " " + L::Str("Log_Withdraw") + "  " + BuildGoToHexLink(force ? force->hexNumber() : hex);
}

std::string OverrunLogEvent::Message() const { return L::Str("Log_Overrun") + "  " + BuildGoToHexLink(hex); }

std::string PincerAttackLogEvent::Message() const {
  return "   " + L::Str(success ? "Log_PincerAttack_OK" : "Log_PincerAttack_KO");
}

std::string PursuitLogEvent::Message() const {
  return " " + L::Str(success ? "Log_Pursuit_OK" : "Log_Pursuit_KO") + " " + SeaOrHexLink(sea, hex);
}

std::string RunTheBlockadeLogEvent::Message() const {
  return "   " + L::Str(success ? "Log_RunTheBlockade_OK" : "Log_RunTheBlockade_KO") + " " + BuildGoToHexLink(hex);
}

std::string SiegeLogEvent::Message() const {
  // A broken siege overrides the die. Otherwise the city holds only on a roll above the siege
  // value: with a value of 3, a roll of 4 holds and a roll of 3 surrenders.
  const char* key = broken ? "Siege_Broken" : (siegeValue < dieRoll ? "Siege_Hold" : "Siege_Surrender");
  return L::Str(key) + " (" + BuildGoToCityLink(cityName) + ")";
}

std::string WarLogEvent::Message() const {
  std::string text = NationName(nationType) + " ";
  // A side outside these four leaves just the nation's name and a trailing space.
  switch (onside) {
    case SideType::ProFrench:
      return text + L::Str("Log_War_Pro");
    case SideType::AntiFrench:
      return text + L::Str("Log_War_Anti");
    case SideType::Neutral:
      return text + L::Str("Log_Neutral");
    case SideType::Unformed:
      return text + L::Str("Log_War_Unformed");
    default:
      return text;
  }
}

std::string WithdrawLogEvent::Message() const { return " " + L::Str("Log_Withdraw") + "  " + ForceHexLink(force); }

// Without a war there is nothing to say, whatever the reason.
std::string ForeignWarLogEvent::Text() const {
  if (!war) return {};
  std::string text;
  // There is no default branch, so a new status must be given its text here; until then the entry
  // would show only its reason. The two ended states deliberately share one text.
  switch (war->status) {
    case ForeignWarStatus::Peace:
      text = L::Str("Log_ForeignWar_NotStarted");
      break;
    case ForeignWarStatus::JustStarted:
      text = L::Str("Log_ForeignWar_Started");
      break;
    case ForeignWarStatus::InPreparation:
      text = L::Str("Log_ForeignWar_InPreparation");
      break;
    case ForeignWarStatus::Ongoing:
      text = L::Str("Log_ForeignWar_Ongoing");
      break;
    case ForeignWarStatus::JustEnded:
    case ForeignWarStatus::Over:
      text = L::Str("Log_ForeignWar_Ended");
      break;
  }
  // The reason is a localization key, not finished text, and is added after whichever status text
  // was chosen.
  if (!reason.empty()) text += " (" + L::Str(reason) + ")";
  return text;
}

std::string LendLeaseLogEvent::Text() const { return L::Str("Log_LendLease") + " (" + std::to_string(pts) + ")"; }

// Icons and tints.

::Color LandCombatLogEvent::IconColor() const { return Colors::Cyan; }
::Color JoinBattleLogEvent::IconColor() const { return Colors::Lime; }
::Color PincerAttackLogEvent::IconColor() const { return Colors::Lime; }
::Color WithdrawLogEvent::IconColor() const { return ImageUtil::colorMainThemeOrange; }
::Color AdvanceAfterCombatLogEvent::IconColor() const {
  // A null force takes the Lime branch, because the null test guards the read of the flag.
  return force && force->firstIntoBattle ? Colors::Cyan : Colors::Lime;
}
::Color NavalCombatLogEvent::IconColor() const { return Colors::Cyan; }
::Color NavalWithdrawLogEvent::IconColor() const { return ImageUtil::colorMainThemeOrange; }

// Only the image name is given, relative to the Event folder; the other sprite members keep their
// defaults. The die is a separate sprite, offered through the two methods below.
LogEventSprite AlignCountryLogEvent::CustomizeSprite() const { return {"Event/" + imageName}; }
bool AlignCountryLogEvent::UseDieSprite() const { return UsesCampaignProductionDie(); }
LogEventSprite AlignCountryLogEvent::CustomizeDieSprite() const { return DieFace(dieRoll, rollingSide); }

LogEventSprite ExpForceLogEvent::CustomizeSprite() const { return {"Event/" + imageName}; }
bool ExpForceLogEvent::UseDieSprite() const { return UsesCampaignProductionDie(); }
LogEventSprite ExpForceLogEvent::CustomizeDieSprite() const { return DieFace(dieRoll, rollingSide); }

LogEventSprite ReinforcementLogEvent::CustomizeSprite() const { return {"Event/" + imageName}; }
bool ReinforcementLogEvent::UseDieSprite() const { return UsesCampaignProductionDie(); }
LogEventSprite ReinforcementLogEvent::CustomizeDieSprite() const { return DieFace(dieRoll, rollingSide); }

// For these three kinds the die face is the main sprite itself, so it does not depend on the
// scenario's production rules.
LogEventSprite AllianceLogEvent::CustomizeSprite() const { return DieFace(dieRoll, rollingSide); }
LogEventSprite AttritionLogEvent::CustomizeSprite() const { return DieFace(dieRoll, rollingSide); }
LogEventSprite SiegeLogEvent::CustomizeSprite() const { return DieFace(dieRoll, rollingSide); }

LogEventSprite ConquestLogEvent::CustomizeSprite() const { return Standard(nationType); }
LogEventSprite WarLogEvent::CustomizeSprite() const { return Standard(nationType); }
LogEventSprite ScenarioLogEvent::CustomizeSprite() const { return Standard(nationType); }

// The kinds that hold units start with empty groups, so that a reader or a creator only appends.

ExpForceLogEvent::ExpForceLogEvent() : units(std::make_shared<LandUnitGroup>()) {
  // CustomizeSprite puts the folder in front, giving "Event/Icon_Expeditionary_Force"; the name
  // here must therefore stay without a path.
  imageName = "Icon_Expeditionary_Force";
}

LandUnitLossLogEvent::LandUnitLossLogEvent() : units(std::make_shared<LandUnitGroup>()) {}

PrisonerExchangeLogEvent::PrisonerExchangeLogEvent() : units(std::make_shared<LandUnitGroup>()) {
  imageName = "Exchange_Prisoners";
}

// Land and naval units are kept in two separate groups, and both exist from the start even when an
// entry brings only one kind.
ReinforcementLogEvent::ReinforcementLogEvent()
    : units(std::make_shared<LandUnitGroup>()), navalUnits(std::make_shared<NavalUnitGroup>()) {
  imageName = "Under_Construction2";
}
