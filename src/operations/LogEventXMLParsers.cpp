// The readers of the saved log entries and of the <Logs> and <TempMessages> elements.
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

#include "eventlog/LogEventManager.h"
#include "eventlog/LogEventXMLParser.h"
#include "forces/LandForceXMLParser.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceXMLParser.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "operations/LandBattleXMLParser.h"
#include "operations/NavalBattleXMLParser.h"
#include "units/ForeignWarXMLParser.h"
#include "units/LandUnitGroupXMLParser.h"
#include "units/NavalUnitGroupXMLParser.h"

namespace {

// Wrapping the name in a string_view compares characters; comparing the two char pointers directly
// would compare addresses.
bool Is(const pugi::xml_node& element, std::string_view tag) { return std::string_view(element.name()) == tag; }

// An older save wrote some kinds under their class name.
bool IsOrOlder(const pugi::xml_node& element, std::string_view tag, std::string_view olderTag) {
  // The current tag is tried first, so the log line about an older save appears only when the old
  // name really matched.
  if (Is(element, tag)) return true;
  if (!Is(element, olderTag)) return false;
  LogUtil::LogMessage("Logs element: <" + std::string(olderTag) + "> of an older save read as <" + std::string(tag) +
                      ">");
  return true;
}

int WholeNumber(const pugi::xml_node& element, const char* name) { return xml_attribute::WholeNumber(element, name); }

template <class E>
E Known(const pugi::xml_node& element, const char* name, E fallback) {
  // Callers pass the enumeration's own empty value, such as SideType::None or
  // NationType::Undefined, as the value to fall back on.
  return battle_xml::KnownName(element, name, fallback);
}

// A hex that is not on the map reads as 0, which no link leads anywhere from.
int Hex(const pugi::xml_node& element, const char* name) {
  int hex = WholeNumber(element, name);
  auto grid = GD::map();
  // A 0 already means no hex and passes without a log line. With no map loaded there is nothing to
  // check against, so the number is kept as read.
  if (hex == 0 || !grid || grid->IsHexOnMap(hex)) return hex;
  LogUtil::LogMessage(std::string(element.name()) + " element: hex " + std::to_string(hex) +
                      " is not on the map; 0 kept");
  return 0;
}

// A child with any other tag gives null without being handed to the force parser.
std::shared_ptr<LandForce> LandForceChild(const pugi::xml_node& child) {
  return Is(child, "LF") ? ForceXMLParser::Parse(child, false) : nullptr;
}

// The fleet counterpart of LandForceChild, bound to the NF tag.
std::shared_ptr<NavalForce> NavalForceChild(const pugi::xml_node& child) {
  return Is(child, "NF") ? NavalForceXMLParser::Parse(child, false) : nullptr;
}

// Appends every <LU> child (and, with navalUnits, every <NU> child), up to the bound.
template <class Entry>
void ReadUnits(const pugi::xml_node& element, const std::shared_ptr<LandUnitGroup>& units,
               const std::shared_ptr<NavalUnitGroup>& navalUnits) {
  // One count covers land and naval stacks together, and it rises before a stack is parsed, so
  // unreadable ones use up the bound as well.
  int read = 0;
  for (const auto& child : element.children()) {
    // A null navalUnits makes NU children invisible: they are neither counted nor parsed. Children
    // with other tags are passed over in both cases.
    if (!Is(child, "LU") && !(navalUnits && Is(child, "NU"))) continue;
    // The bound itself is still allowed. If it were 3, the fourth matching child would write the
    // log line and end the reading, and whatever follows it would not be looked at.
    if (++read > LogEventXMLParser<Entry>::MAXUNITELEMENTS) {
      LogUtil::LogMessage(std::string(element.name()) + " element: units beyond " +
                          std::to_string(LogEventXMLParser<Entry>::MAXUNITELEMENTS) + " stacks dropped");
      return;
    }
    // Both parsers are made anew for each child, so a stack read earlier cannot be added a second
    // time.
    LandUnitGroupXMLParser land;
    // Without a land group to fill, the child is not parsed as land units at all, though it has
    // been counted.
    if (units && land.Parse(child, units.get())) units->Add(land.units);
    NavalUnitGroupXMLParser naval;
    // The same child is offered to both parsers when naval units are wanted; each adds its stack
    // only if its own Parse accepts the element.
    if (navalUnits && naval.Parse(child)) navalUnits->Add(naval.units);
  }
}

// The last child of that tag, or none. A later force replaces an earlier one, so only the last is
// worth reading, however many a damaged save repeats.
pugi::xml_node LastChild(const pugi::xml_node& element, const char* tag) {
  // A default xml_node is empty and tests false, which is how callers notice that there was no
  // such child.
  pugi::xml_node last;
  for (const auto& child : element.children(tag)) last = child;
  return last;
}

template <class Entry>
void ReadLandForce(const pugi::xml_node& element, Entry& entry) {
  // With no LF child the entry keeps the force it had. The template asks no more of an entry than
  // a member named force that takes a land force.
  if (auto child = LastChild(element, "LF")) entry.force = LandForceChild(child);
}

// The battle of a battle entry: its last readable child, commanders who have left the map included.
template <class Reader, class Battle>
void ReadBattle(const pugi::xml_node& element, std::shared_ptr<Battle>& battle, std::shared_ptr<Battle> Reader::*read) {
  // The pointer to member tells where a reader leaves its result, since the land and naval readers
  // name that field differently. A child the reader refuses does not disturb a battle found before
  // it.
  for (const auto& child : element.children()) {
    Reader reader;
    if (reader.Parse(child)) battle = reader.*read;
  }
}

template <class Entry>
void ReadNavalForce(const pugi::xml_node& element, Entry& entry) {
  // Same rule as for land forces: repeated NF children cost one parse, that of the last.
  if (auto child = LastChild(element, "NF")) entry.force = NavalForceChild(child);
}

}  // namespace

LandCombatLogEventXMLParser::~LandCombatLogEventXMLParser() = default;
NavalCombatLogEventXMLParser::~NavalCombatLogEventXMLParser() = default;

// Readers call this after LogEventXMLParser::ParseEvent has succeeded, because they pass the entry
// by dereferencing _LogEvent. It does no tag check of its own, so the caller must have matched the
// element.
void LandCombatLogEventXMLParser::ParseEvent(const pugi::xml_node& element, LandCombatLogEvent& entry) {
  entry.battleNumber = WholeNumber(element, "bn");
  entry.battleRound = WholeNumber(element, "br");
  entry.isAttacking = xml_attribute::Flag(element, "ia");
}

void NavalCombatLogEventXMLParser::ParseEvent(const pugi::xml_node& element, NavalCombatLogEvent& entry) {
  entry.battleRound = WholeNumber(element, "br");
  entry.isAttacking = xml_attribute::Flag(element, "ia");
  // The writer leaves sa out when there is no sea area, so a missing one is normal and keeps the
  // entry's starting value.
  if (xml_attribute::Present(element, "sa")) entry.sea = Known(element, "sa", SeaAreaName::None);
  // The hex goes through the map check, so a combat entry from a damaged save cannot point off the
  // loaded map.
  entry.hex = Hex(element, "h");
}

// Kinds read from their attributes alone.

bool AdmiralLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  // The pattern of the readers here: the tag is compared first, so a foreign element is refused
  // before the shared part is read. False means the element is not of this kind, and ReadEntry
  // moves on to the next reader.
  if (!Is(element, "adle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->leaderName = Known(element, "ln", AdmiralName::None);
  _LogEvent->leaderStatus = Known(element, "ls", LeaderStatus::None);
  // Months are saved only for an injury; without the attribute the entry's own starting value
  // stays.
  if (xml_attribute::Present(element, "lm")) _LogEvent->months = WholeNumber(element, "lm");
  return true;
}

// Uses the same attribute names as the admiral's entry. The tag decides which list of names ln is
// looked up in.
bool LeaderLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "lle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->leaderName = Known(element, "ln", LeaderName::None);
  _LogEvent->leaderStatus = Known(element, "ls", LeaderStatus::None);
  if (xml_attribute::Present(element, "lm")) _LogEvent->months = WholeNumber(element, "lm");
  return true;
}

// The names asked for here have to match those AlignCountryLogEvent::ToXML writes. A nation or
// side that cannot be matched becomes Undefined or None instead of refusing the entry.
bool AlignCountryLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "acle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->nationType = Known(element, "nt", NationType::Undefined);
  _LogEvent->success = xml_attribute::Flag(element, "s");
  _LogEvent->rollingSide = Known(element, "rs", SideType::None);
  _LogEvent->dieRoll = WholeNumber(element, "dr");
  _LogEvent->modifier = WholeNumber(element, "drm");
  return true;
}

bool AllianceLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "ale") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->rollingSide = Known(element, "rs", SideType::None);
  _LogEvent->dieRoll = WholeNumber(element, "dr");
  _LogEvent->modifier = WholeNumber(element, "drm");
  return true;
}

bool AttritionLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "atle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->rollingSide = Known(element, "rs", SideType::None);
  _LogEvent->dieRoll = WholeNumber(element, "dr");
  // The loss has the short name l, which is easily confused with the ls and lm of leader entries.
  _LogEvent->loss = WholeNumber(element, "l");
  return true;
}

bool CavalryChargeLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "ccle") || !LogEventXMLParser::ParseEvent(element)) return false;
  // The call is qualified because this class has a ParseEvent of its own; the qualified one takes
  // the entry as well and fills in the shared combat fields.
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  _LogEvent->performedBySde = Known(element, "pbs", SideType::None);
  return true;
}

bool CitySurrenderLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "csle") || !LogEventXMLParser::ParseEvent(element)) return false;
  // The city is kept as text and not looked up here, so a name unknown to the map still gives an
  // entry.
  _LogEvent->cityName = xml_attribute::Text(element, "cn");
  return true;
}

bool ConquestLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "cqle") || !LogEventXMLParser::ParseEvent(element)) return false;
  // The nation is under n here and in war entries, but under nt in alignment and scenario entries.
  _LogEvent->nationType = Known(element, "n", NationType::Undefined);
  return true;
}

bool CounterAttackLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "cale") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  return true;
}

bool DeclineCombatLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "dcle") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  return true;
}

// This kind is recognised by its class name and has nothing of its own to read beyond the shared
// part.
bool EnemyTurnLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  return Is(element, "EnemyTurnLogEvent") && LogEventXMLParser::ParseEvent(element);
}

bool ForeignWarLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "fwle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->dieRoll1 = WholeNumber(element, "dr1");
  // A missing dr2 means there was no second roll, as the writer stores it only above 0.
  if (xml_attribute::Present(element, "dr2")) _LogEvent->dieRoll2 = WholeNumber(element, "dr2");
  _LogEvent->reason = xml_attribute::Text(element, "r");
  return true;
}

// The first <ForeignWar> child is the war as it stood; an entry without one holds no war.
bool ForeignWarLogEventXMLParser::Parse(const pugi::xml_node& element) {
  // Parse is what ReadEntry's readers call. It lets ParseEvent handle tag and attributes, then
  // adds the children; kinds without children have no Parse of their own here.
  if (!ParseEvent(element)) return false;
  for (const auto& child : element.children()) {
    ForeignWarXMLParser reader;
    // A child that is no readable war is passed over, so stray nodes ahead of the war do no harm.
    if (!reader.Parse(child)) continue;
    _LogEvent->war = reader.war;
    // Stopping here makes the first war count, the opposite of ReadBattle, where the last one
    // does.
    break;
  }
  return true;
}

bool FrenchImperialGuardLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "figle") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  return true;
}

bool LendLeaseLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "llle") || !LogEventXMLParser::ParseEvent(element)) return false;
  // Giver and receiver are looked up separately, so one unknown name leaves the other nation and
  // the points intact.
  _LogEvent->givingNation = Known(element, "gn", NationType::Undefined);
  _LogEvent->receivingNation = Known(element, "rn", NationType::Undefined);
  _LogEvent->pts = WholeNumber(element, "p");
  return true;
}

bool MessageLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  // Both spellings are accepted, but the rest of the reading is the same, so an older message
  // differs only in its tag and the log line it causes.
  if (!IsOrOlder(element, "mle", "MessageLogEvent") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->sendingSide = Known(element, "sendingSide", SideType::None);
  // The other device's input field holds the limit, but what it sends is outside input.
  std::string text = _LogEvent->RawMessage();
  // HoldToLimit works on the local copy and reports whether it had to shorten it; a message within
  // the limit leaves the entry untouched.
  if (MessageLogEvent::HoldToLimit(text)) {
    // Logged before SetMessage, while the entry still holds the full text; afterwards both sizes
    // would be those of the shortened one.
    LogUtil::LogMessage("MessageLogEvent: a message of " + std::to_string(_LogEvent->RawMessage().size()) +
                        " bytes was cut to " + std::to_string(text.size()));
    _LogEvent->SetMessage(text);
  }
  return true;
}

bool ScenarioLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!IsOrOlder(element, "sle", "ScenarioLogEvent") || !LogEventXMLParser::ParseEvent(element)) return false;
  // Each of the four attributes is tested first because the writer leaves out unset ones. A
  // scenario event with no rolls therefore keeps the starting values of its fields.
  if (xml_attribute::Present(element, "nt")) _LogEvent->nationType = Known(element, "nt", NationType::Undefined);
  if (xml_attribute::Present(element, "dr1")) _LogEvent->dieRoll1 = WholeNumber(element, "dr1");
  if (xml_attribute::Present(element, "dr2")) _LogEvent->dieRoll2 = WholeNumber(element, "dr2");
  if (xml_attribute::Present(element, "drm")) _LogEvent->drm = WholeNumber(element, "drm");
  return true;
}

bool SiegeLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "sile") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->cityName = xml_attribute::Text(element, "cn");
  // The three values after this are asked for whether or not the siege is broken, although a
  // broken one is saved without them. Code using the entry should look at broken before it reads
  // the roll.
  _LogEvent->broken = xml_attribute::Flag(element, "b");
  _LogEvent->rollingSide = Known(element, "rs", SideType::None);
  _LogEvent->dieRoll = WholeNumber(element, "dr");
  _LogEvent->siegeValue = WholeNumber(element, "sv");
  return true;
}

bool SurrenderLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!IsOrOlder(element, "sule", "SurrenderLogEvent") || !LogEventXMLParser::ParseEvent(element)) return false;
  // The attribute has its long name in this kind, as sendingSide has in messages, and both are
  // also read from the older tags.
  _LogEvent->surrenderedSide = Known(element, "surrenderedSide", SideType::None);
  return true;
}

bool WarLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "wle") || !LogEventXMLParser::ParseEvent(element)) return false;
  // The side is under os here, not under the rs used for a rolling side.
  _LogEvent->onside = Known(element, "os", SideType::None);
  _LogEvent->nationType = Known(element, "n", NationType::Undefined);
  return true;
}

// Kinds that hold forces, units or a battle.

bool AdvanceAfterCombatLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "aacle") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  return true;
}

bool AdvanceAfterCombatLogEventXMLParser::Parse(const pugi::xml_node& element) {
  // The children are touched only once the element is known to be this kind, so offering it to the
  // wrong reader costs little more than a comparison of tags.
  if (!ParseEvent(element)) return false;
  ReadLandForce(element, *_LogEvent);
  return true;
}

bool JoinBattleLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "jble") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  // The flag s is absent when the attempt failed, because the writer stores only true flags.
  _LogEvent->success = xml_attribute::Flag(element, "s");
  return true;
}

bool JoinBattleLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadLandForce(element, *_LogEvent);
  return true;
}

bool PincerAttackLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "pale") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  _LogEvent->success = xml_attribute::Flag(element, "s");
  return true;
}

bool PincerAttackLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  // An entry without a force is still accepted; it simply holds none.
  ReadLandForce(element, *_LogEvent);
  return true;
}

bool WithdrawLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "wile") || !LogEventXMLParser::ParseEvent(element)) return false;
  LandCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  return true;
}

bool WithdrawLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadLandForce(element, *_LogEvent);
  return true;
}

bool OverrunLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "ole") || !LogEventXMLParser::ParseEvent(element)) return false;
  // An overrun has no combat attributes, so the hex is the only place it records.
  _LogEvent->hex = Hex(element, "h");
  return true;
}

bool OverrunLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  // The first force overran, the last one (of any after it) was overrun.
  auto first = element.child("LF");
  // The writer leaves out missing forces, so an entry with none is valid and still goes into the
  // log.
  if (!first) return true;
  _LogEvent->overruningForce = LandForceChild(first);
  // Nodes compare by identity. With a single LF child, first and last are the same node and the
  // overrun force stays unset, instead of one force filling both roles. With three children the
  // middle one is never parsed.
  if (auto last = LastChild(element, "LF"); last != first) _LogEvent->overrunForce = LandForceChild(last);
  return true;
}

bool NavalWithdrawLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "nwile") || !LogEventXMLParser::ParseEvent(element)) return false;
  // The naval helper also reads the sea area and the hex, so this reader adds only the surrender
  // flag.
  NavalCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  _LogEvent->surrender = xml_attribute::Flag(element, "su");
  return true;
}

bool NavalWithdrawLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadNavalForce(element, *_LogEvent);
  return true;
}

bool PursuitLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "pule") || !LogEventXMLParser::ParseEvent(element)) return false;
  // A pursuit is a naval kind although its tag resembles the land ones, so it uses the naval
  // helper here and ReadNavalForce in Parse.
  NavalCombatLogEventXMLParser::ParseEvent(element, *_LogEvent);
  _LogEvent->success = xml_attribute::Flag(element, "s");
  return true;
}

bool PursuitLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadNavalForce(element, *_LogEvent);
  return true;
}

// Reads its hex itself because it is no combat kind: it has no round and no attacking flag to
// share with the naval helper.
bool RunTheBlockadeLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "rtble") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->success = xml_attribute::Flag(element, "s");
  _LogEvent->hex = Hex(element, "h");
  return true;
}

bool RunTheBlockadeLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadNavalForce(element, *_LogEvent);
  return true;
}

bool InterceptionLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "intle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->success = xml_attribute::Flag(element, "s");
  if (xml_attribute::Present(element, "sa")) _LogEvent->sea = Known(element, "sa", SeaAreaName::None);
  // Sea and hex are independent: an interception may name both, and a missing sea area does not
  // stop the hex from being read.
  _LogEvent->hex = Hex(element, "h");
  return true;
}

// The first fleet intercepted, the second was intercepted; any further one is dropped unread.
bool InterceptionLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  int fleets = 0;
  // Asking for NF children by tag keeps other nodes out of the count, so position among the fleets
  // alone decides the role.
  for (const auto& child : element.children("NF")) {
    // The third fleet triggers the one log line and ends the loop, so a save repeating hundreds of
    // fleets costs two parses.
    if (++fleets > 2) {
      LogUtil::LogMessage("intle element: fleets after the second dropped; an interception holds two");
      break;
    }
    (fleets == 1 ? _LogEvent->interceptingForce : _LogEvent->interceptedForce) = NavalForceChild(child);
  }
  return true;
}

bool ExpForceLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "efle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->rollingSide = Known(element, "rs", SideType::None);
  _LogEvent->dieRoll = WholeNumber(element, "dr");
  _LogEvent->modifier = WholeNumber(element, "drm");
  // This element uses the long name success; asking for s would find nothing.
  _LogEvent->success = xml_attribute::Flag(element, "success");
  return true;
}

bool ExpForceLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  // The entry type has to be spelled out, as it appears in no parameter. It selects the bound on
  // units for this kind, and the null says that no naval units are expected.
  ReadUnits<ExpForceLogEvent>(element, _LogEvent->units, nullptr);
  return true;
}

bool LandUnitLossLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "lulle") || !LogEventXMLParser::ParseEvent(element)) return false;
  // A cause that cannot be matched becomes None, so the lost units are still read and shown.
  _LogEvent->cause = Known(element, "c", LandUnitLossCause::None);
  return true;
}

bool LandUnitLossLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadUnits<LandUnitLossLogEvent>(element, _LogEvent->units, nullptr);
  return true;
}

// There are no attributes of its own; the exchanged units are the whole content, and Parse reads
// them.
bool PrisonerExchangeLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  return Is(element, "pele") && LogEventXMLParser::ParseEvent(element);
}

bool PrisonerExchangeLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  ReadUnits<PrisonerExchangeLogEvent>(element, _LogEvent->units, nullptr);
  return true;
}

bool ReinforcementLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  if (!Is(element, "rle") || !LogEventXMLParser::ParseEvent(element)) return false;
  _LogEvent->rollingSide = Known(element, "rs", SideType::None);
  _LogEvent->dieRoll = WholeNumber(element, "dr");
  return true;
}

bool ReinforcementLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  // This is the one kind that passes a naval group, so LU and NU children are both read and share
  // a single bound.
  ReadUnits<ReinforcementLogEvent>(element, _LogEvent->units, _LogEvent->navalUnits);
  return true;
}

bool LandBattleLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  return Is(element, "lble") && LogEventXMLParser::ParseEvent(element);
}

bool LandBattleLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  // The reader type is given explicitly and the member pointer must belong to it, so a mismatch
  // between the two fails to compile.
  ReadBattle<LandBattleXMLParser>(element, _LogEvent->landBattle, &LandBattleXMLParser::landBattle);
  return true;
}

bool NavalBattleLogEventXMLParser::ParseEvent(const pugi::xml_node& element) {
  return Is(element, "nble") && LogEventXMLParser::ParseEvent(element);
}

bool NavalBattleLogEventXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseEvent(element)) return false;
  // The entry calls its field battle and the reader calls its own navalBattle; the member pointer
  // bridges the two.
  ReadBattle<NavalBattleXMLParser>(element, _LogEvent->battle, &NavalBattleXMLParser::navalBattle);
  return true;
}

// The journal's two saved lists.

namespace {

using EntryReader = std::function<std::shared_ptr<LogEvent>(const pugi::xml_node&)>;

// Wraps a reader class in a function, so readers with different entry types can stand in one list.
template <class Reader>
EntryReader Offer() {
  return [](const pugi::xml_node& element) -> std::shared_ptr<LogEvent> {
    // A new reader for each element keeps entries apart: two elements of one kind must not end up
    // sharing an entry. Get is called only after Parse has accepted the element.
    Reader reader;
    return reader.Parse(element) ? reader.Get() : nullptr;
  };
}

// Tags are distinct: the order only decides how many readers look at an element.
const std::vector<EntryReader>& Readers() {
  // Built on the first call and kept for the rest of the run. A new kind of entry has to be added
  // here, or its elements are reported as no log entry and skipped.
  static const std::vector<EntryReader> readers = {
      Offer<AllianceLogEventXMLParser>(),         Offer<AlignCountryLogEventXMLParser>(),
      Offer<AdmiralLogEventXMLParser>(),          Offer<AdvanceAfterCombatLogEventXMLParser>(),
      Offer<AttritionLogEventXMLParser>(),        Offer<CavalryChargeLogEventXMLParser>(),
      Offer<CitySurrenderLogEventXMLParser>(),    Offer<ConquestLogEventXMLParser>(),
      Offer<CounterAttackLogEventXMLParser>(),    Offer<DeclineCombatLogEventXMLParser>(),
      Offer<EnemyTurnLogEventXMLParser>(),        Offer<ExpForceLogEventXMLParser>(),
      Offer<ForeignWarLogEventXMLParser>(),       Offer<FrenchImperialGuardLogEventXMLParser>(),
      Offer<InterceptionLogEventXMLParser>(),     Offer<JoinBattleLogEventXMLParser>(),
      Offer<LandUnitLossLogEventXMLParser>(),     Offer<LandBattleLogEventXMLParser>(),
      Offer<LeaderLogEventXMLParser>(),           Offer<LendLeaseLogEventXMLParser>(),
      Offer<MessageLogEventXMLParser>(),          Offer<NavalBattleLogEventXMLParser>(),
      Offer<OverrunLogEventXMLParser>(),          Offer<PincerAttackLogEventXMLParser>(),
      Offer<PrisonerExchangeLogEventXMLParser>(), Offer<PursuitLogEventXMLParser>(),
      Offer<ReinforcementLogEventXMLParser>(),    Offer<RunTheBlockadeLogEventXMLParser>(),
      Offer<ScenarioLogEventXMLParser>(),         Offer<SiegeLogEventXMLParser>(),
      Offer<SurrenderLogEventXMLParser>(),        Offer<WarLogEventXMLParser>(),
      Offer<WithdrawLogEventXMLParser>(),         Offer<NavalWithdrawLogEventXMLParser>(),
  };
  return readers;
}

// The entry the first reader accepting the element makes; null when none does. One damaged entry
// is dropped with a log line, and the entries after it are still read.
std::shared_ptr<LogEvent> ReadEntry(const pugi::xml_node& element) {
  // The try surrounds the whole search, so an exception ends it for this element. As tags are
  // distinct, no later reader could have accepted the element anyway.
  try {
    for (const auto& reader : Readers())
      if (auto found = reader(element)) return found;
    // Reached only when every reader has refused the element. Unlike the case below, this points
    // to an unknown tag and not to damaged content.
    LogUtil::LogMessage(std::string("Logs element: <") + element.name() + "> is no log entry; skipped");
  } catch (const std::exception& e) {
    // The tag is logged before the exception, so the log shows which element the exception belongs
    // to.
    LogUtil::LogMessage(std::string("Logs element: <") + element.name() + "> dropped");
    LogUtil::LogException(e);
  }
  return nullptr;
}

}  // namespace

void LogEventManager::ParseEventLog(const pugi::xml_node& element) {
  // An element with another name leaves the log as it is, so callers may offer any node.
  if (!Is(element, "Logs")) return;
  int read = 0;
  for (const auto& child : element.children()) {
    // Text and comments between the entries are children too; without this test each would be
    // reported as an unknown entry.
    if (child.type() != pugi::node_element) continue;
    // Tested before reading, so once the log has taken MAXREADLOGS entries the next element ends
    // the loop without being parsed.
    if (read >= MAXREADLOGS) {
      LogUtil::LogMessage("Logs element: entries beyond " + std::to_string(MAXREADLOGS) + " dropped");
      return;
    }
    auto entry = ReadEntry(child);
    // Skipped and damaged elements do not count, so they take no room from good entries further
    // on.
    if (!entry) continue;
    ++read;
    // Entries are added one by one in document order, so those before a stop at the bound are
    // kept.
    Add(entry, false);
  }
}

void LogEventManager::ParseTempMessagesEventLog(const pugi::xml_node& element) {
  if (!Is(element, "TempMessages")) return;
  int read = 0;
  // Asked once before the loop, so one list is not split between the two destinations.
  bool readOnly = GD::ReadOnlyMode();
  for (const auto& child : element.children()) {
    MessageLogEventXMLParser reader;
    // Only messages belong in this list. Other children are passed over without a log line, unlike
    // in ParseEventLog.
    if (!reader.Parse(child)) continue;
    // Counted after parsing, so only readable messages use up the bound. The first one beyond it
    // has been parsed already, but it is dropped and ends the loop.
    if (++read > MAXREADTEMPMESSAGES) {
      LogUtil::LogMessage("TempMessages element: messages beyond " + std::to_string(MAXREADTEMPMESSAGES) + " dropped");
      return;
    }
    // In read-only mode the messages go to the temporary list instead of being added to the log
    // itself.
    if (readOnly)
      AddTempMessage(reader.Get(), false);
    else
      Add(reader.Get(), false);
  }
}
