// The saved elements of the log entries: their own attributes and the forces, units and battles they hold.
#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/SiegeLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "forces/LandForceTypes.h"
#include "forces/LandForceXML.h"
#include "forces/NavalForce.h"
#include "map/SeaArea.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

namespace {

// Numbers are written in decimal whatever their value, zero and negatives included; a caller that
// wants a number left out has to test it first.
std::string Number(const char* name, int value) { return LogEvent::Attribute(name, std::to_string(value)); }

// A false flag leaves no attribute behind, so in a saved entry a missing flag stands for false.
std::string Yes(const char* name, bool value) { return value ? LogEvent::Attribute(name, "YES") : std::string(); }

// Enumerations are saved as the text EnumName gives, not as their number. The readers look that
// text up again, so a change of spelling there also changes what older saves can match.
template <class E>
std::string Name(const char* name, E value) {
  // The name reaches the file through the same Attribute call as numbers and free text, so every
  // attribute built by these helpers has one form.
  return LogEvent::Attribute(name, EnumName(value));
}

// An entry whose force, fleet, battle or units went missing is written without them.
template <class T>
std::string Held(const std::shared_ptr<T>& held) {
  // A null pointer gives empty text, which lets callers join several held objects with + and no
  // tests of their own.
  return held ? held->ToXML() : std::string();
}

// A land force's element has its writer apart from the class.
std::string Held(const std::shared_ptr<LandForce>& held) { return held ? land_force_xml::ToXML(*held) : std::string(); }

// Months are kept only for an injury.
std::string Fate(LeaderStatus status, int months) {
  // An injured leader with 2 months gets both ls and lm. With 0 months, or with any other status,
  // only ls is written and the reader leaves the entry's months untouched.
  std::string text = Name("ls", status);
  if (months > 0 && status == LeaderStatus::Injured) text += Number("lm", months);
  return text;
}

}  // namespace

// Land combat kinds put these first and add their own attributes behind them.
// LandCombatLogEventXMLParser::ParseEvent reads the same three names, so a renamed one has to
// change in both places.
std::string LandCombatLogEvent::CombatAttributes() const {
  return Number("bn", battleNumber) + Number("br", battleRound) + Yes("ia", isAttacking);
}

// Unlike the land version this carries no battle number, but it adds the place: the sea area when
// there is one, and the hex in every case, even when it is 0.
std::string NavalCombatLogEvent::CombatAttributes() const {
  std::string text = Number("br", battleRound) + Yes("ia", isAttacking);
  if (sea != SeaAreaName::None) text += Name("sa", sea);
  return text + Number("h", hex);
}

std::string AdmiralLogEvent::ToXML() const {
  return Element("adle", Name("ln", leaderName) + Fate(leaderStatus, months), false, {});
}

std::string LeaderLogEvent::ToXML() const {
  return Element("lle", Name("ln", leaderName) + Fate(leaderStatus, months), false, {});
}

std::string AdvanceAfterCombatLogEvent::ToXML() const {
  return Element("aacle", CombatAttributes(), true, Held(force));
}

// The modifier is written even when it is 0, unlike in ScenarioLogEvent, because the reader of
// this kind asks for drm without testing that it is there.
std::string AlignCountryLogEvent::ToXML() const {
  return Element("acle",
                 Name("nt", nationType) + Yes("s", success) + Name("rs", rollingSide) + Number("dr", dieRoll) +
                     Number("drm", modifier),
                 true, {});
}

std::string AllianceLogEvent::ToXML() const {
  return Element("ale", Name("rs", rollingSide) + Number("dr", dieRoll) + Number("drm", modifier), false, {});
}

std::string AttritionLogEvent::ToXML() const {
  return Element("atle", Name("rs", rollingSide) + Number("dr", dieRoll) + Number("l", loss), false, {});
}

std::string CavalryChargeLogEvent::ToXML() const {
  return Element("ccle", CombatAttributes() + Name("pbs", performedBySde), true, {});
}

std::string CitySurrenderLogEvent::ToXML() const { return Element("csle", Attribute("cn", cityName), false, {}); }

std::string ConquestLogEvent::ToXML() const { return Element("cqle", Name("n", nationType), false, {}); }

std::string CounterAttackLogEvent::ToXML() const { return Element("cale", CombatAttributes(), true, {}); }

std::string DeclineCombatLogEvent::ToXML() const { return Element("dcle", CombatAttributes(), true, {}); }

// The flag is spelled out as success here, where the other kinds write s; the reader expects the
// long form for this element only.
std::string ExpForceLogEvent::ToXML() const {
  return Element("efle",
                 Name("rs", rollingSide) + Number("dr", dieRoll) + Number("drm", modifier) + Yes("success", success),
                 true, Held(units));
}

// The war's copy follows the line break.
std::string ForeignWarLogEvent::ToXML() const {
  // The first roll is written even when it is 0. A second roll of 0 or less counts as not made and
  // is left out, so the reader keeps the entry's own starting value.
  std::string attributes = Number("dr1", dieRoll1);
  if (dieRoll2 > 0) attributes += Number("dr2", dieRoll2);
  if (!reason.empty()) attributes += Attribute("r", reason);
  return Element("fwle", attributes, true, "\n" + Held(war));
}

std::string FrenchImperialGuardLogEvent::ToXML() const { return Element("figle", CombatAttributes(), true, {}); }

// The two fleets carry no mark of their role. The reader tells them apart by position alone, so
// the intercepting fleet has to be written first.
std::string InterceptionLogEvent::ToXML() const {
  std::string attributes = Yes("s", success);
  if (sea != SeaAreaName::None) attributes += Name("sa", sea);
  attributes += Number("h", hex);
  return Element("intle", attributes, true, Held(interceptingForce) + Held(interceptedForce));
}

std::string JoinBattleLogEvent::ToXML() const {
  return Element("jble", CombatAttributes() + Yes("s", success), true, Held(force));
}

std::string LandBattleLogEvent::ToXML() const { return Element("lble", {}, true, Held(landBattle)); }

// A line break follows the closed element, outside it, so it is no part of the entry's content.
std::string LandUnitLossLogEvent::ToXML() const { return Element("lulle", Name("c", cause), true, Held(units)) + "\n"; }

// The content is a lone line break; both nations and the points travel in the attributes.
std::string LendLeaseLogEvent::ToXML() const {
  return Element("llle", Name("gn", givingNation) + Name("rn", receivingNation) + Number("p", pts), true, "\n");
}

std::string MessageLogEvent::ToXML() const { return Element("mle", Name("sendingSide", sendingSide), false, {}); }

std::string NavalBattleLogEvent::ToXML() const { return Element("nble", {}, true, Held(battle)); }

// The surrender flag is su, not the s that stands for success in the neighbouring kinds.
std::string NavalWithdrawLogEvent::ToXML() const {
  return Element("nwile", CombatAttributes() + Yes("su", surrender), true, Held(force));
}

// Order carries the meaning here too: the reader takes the first LF child as the force that
// overran and the last one as the force that was overrun.
std::string OverrunLogEvent::ToXML() const {
  return Element("ole", Number("h", hex), true, Held(overruningForce) + Held(overrunForce));
}

std::string PincerAttackLogEvent::ToXML() const {
  return Element("pale", CombatAttributes() + Yes("s", success), true, Held(force));
}

std::string PrisonerExchangeLogEvent::ToXML() const { return Element("pele", {}, true, Held(units)); }

std::string PursuitLogEvent::ToXML() const {
  return Element("pule", CombatAttributes() + Yes("s", success), true, Held(force));
}

// Land units come before naval ones, but the reader sorts the children by their tags, so this
// order is not binding.
std::string ReinforcementLogEvent::ToXML() const {
  return Element("rle", Name("rs", rollingSide) + Number("dr", dieRoll), true, Held(units) + Held(navalUnits));
}

std::string RunTheBlockadeLogEvent::ToXML() const {
  return Element("rtble", Yes("s", success) + Number("h", hex), true, Held(force));
}

// Each attribute is left out at its unset value. The rolls need to be above 0, while the modifier
// only has to differ from 0: a drm of -1 is written, a drm of 0 is not.
std::string ScenarioLogEvent::ToXML() const {
  std::string attributes;
  if (nationType != NationType::Undefined) attributes += Name("nt", nationType);
  if (dieRoll1 > 0) attributes += Number("dr1", dieRoll1);
  if (dieRoll2 > 0) attributes += Number("dr2", dieRoll2);
  if (drm != 0) attributes += Number("drm", drm);
  return Element("sle", attributes, false, {});
}

// A broken siege stores just the city and the flag b. Otherwise the side, roll and siege value are
// stored and b is absent, so the two forms never mix in one element.
std::string SiegeLogEvent::ToXML() const {
  std::string attributes = Attribute("cn", cityName);
  if (broken)
    attributes += Yes("b", true);
  else
    attributes += Name("rs", rollingSide) + Number("dr", dieRoll) + Number("sv", siegeValue);
  return Element("sile", attributes, false, {});
}

std::string SurrenderLogEvent::ToXML() const {
  return Element("sule", Name("surrenderedSide", surrenderedSide), false, {});
}

std::string WarLogEvent::ToXML() const { return Element("wle", Name("os", onside) + Name("n", nationType), false, {}); }

// Everything this kind adds to the shared combat attributes is the force itself, which the reader
// picks up as the last LF child.
std::string WithdrawLogEvent::ToXML() const { return Element("wile", CombatAttributes(), true, Held(force)); }
