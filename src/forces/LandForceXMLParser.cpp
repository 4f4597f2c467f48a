// Reading <LF>, <LFR> and <LandForces>: a land force's state, supply tables, move path, units and replays.
#include "forces/LandForceXMLParser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "units/LandUnitGroupXMLParser.h"
#include "units/Leader.h"

using xml_attribute::Flag;
using xml_attribute::Log;
using xml_attribute::Shown;
using xml_attribute::Text;

namespace {

// The number of the attribute; the fallback when it is absent or, with a log line, unreadable.
int Number(const char* tag, const pugi::xml_node& element, const char* name, int fallback) {
  return xml_attribute::LoggedNumber(element, tag, name, fallback);
}

// Clamps the value into low..high and leaves a log line only when that changed it: a "dl" of 7
// with the range 0 to 3 comes back as 3, logged as "dl 7 read as 3".
int Bounded(const char* tag, const char* name, int value, int low, int high) {
  int bounded = std::clamp(value, low, high);
  if (bounded != value)
    Log(tag, std::string(name) + " " + std::to_string(value) + " read as " + std::to_string(bounded));
  return bounded;
}

// With no map loaded there is nothing to check against, so any number passes; otherwise the grid
// must have a cell for it.
bool RealHex(int hex) {
  auto grid = GD::map();
  return !grid || grid->HexWithNumber(hex) != nullptr;
}

// A position is a hex of the map, the map's off-map hex (where a force that never moved came
// from) or 0 (not set); anything else reads as 0.
int Position(const char* tag, const pugi::xml_node& element, const char* name) {
  int hex = Number(tag, element, name, 0);
  auto grid = GD::map();
  // Zero and the off-map hex are let through before the grid is asked for a cell, so neither
  // depends on having one.
  if (hex == 0 || (grid && hex == grid->outOfMapMinimalHex) || RealHex(hex)) return hex;
  Log(tag, std::string(name) + " " + std::to_string(hex) + " is not a hex of the map");
  return 0;
}

// A hex of the map, else the fallback.
int MapHex(const char* tag, const pugi::xml_node& element, const char* name, int fallback) {
  int hex = Number(tag, element, name, fallback);
  // The fallback is returned unchecked, so an absent attribute with a fallback such as -1 leaves
  // no log line about a missing hex.
  if (hex == fallback || RealHex(hex)) return hex;
  Log(tag, std::string(name) + " " + std::to_string(hex) + " is not a hex of the map");
  return fallback;
}

// The non-empty pieces between separators, at most `most` of them.
std::vector<std::string_view> Pieces(const char* tag, const char* name, std::string_view text,
                                     std::string_view separator, int most) {
  // The pieces are views into the caller's text, which must outlive them; callers that loop over
  // the pieces therefore hold the attribute in a named string.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // The bound includes text.size() so that a text ending in a separator gives one last empty
  // piece, which is skipped. The writer can leave such a trailing separator in "lss".
  while (start <= text.size()) {
    std::size_t next = text.find(separator, start);
    std::string_view piece = text.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
    if (!piece.empty()) {
      // The limit is tested only when a further non-empty piece turns up, so a list of exactly
      // `most` entries is read whole without a log line.
      if (int(pieces.size()) == most) {
        Log(tag, std::string(name) + ": entries beyond " + std::to_string(most) + " are ignored");
        break;
      }
      pieces.push_back(piece);
    }
    if (next == std::string_view::npos) break;
    start = next + separator.size();
  }
  return pieces;
}

// The hexes of a path; pieces that are not numbers or not hexes of the map are dropped.
std::vector<int> Hexes(const char* tag, const char* name, std::string_view text, std::string_view separator) {
  std::vector<int> hexes;
  for (auto piece : Pieces(tag, name, text, separator, ForceXMLParser::kMaxPathHexes)) {
    // A dropped piece closes the gap: if 12 and 14 are hexes of the map, the pieces 12, x, 14 give
    // the path 12, 14. Whether the hexes left are neighbours is not checked here.
    auto hex = number_text::ParseInt(piece);
    if (hex && RealHex(*hex)) {
      hexes.push_back(*hex);
      continue;
    }
    Log(tag, std::string(name) + ": " + Shown(piece) + " is not a hex of the map and is dropped");
  }
  return hexes;
}

// Serves both <LF> and <LFR>, which use the same attribute name. An absent or wholly unreadable
// path gives an empty vector, not a null pointer.
std::shared_ptr<std::vector<int>> MovePath(const char* tag, const pugi::xml_node& element) {
  return std::make_shared<std::vector<int>>(Hexes(tag, "rmhp", Text(element, "rmhp"), Constants::Separator2));
}

// A nation by name or number; unknown ones read as Undefined.
NationType NationNamed(const char* tag, const char* name, std::string_view text) {
  // Undefined is both the fallback and a name that may be written, so the text itself is compared
  // before the nation is reported as unknown.
  NationType type = xml_attribute::KnownValue(text, NationType::Undefined);
  if (type != NationType::Undefined || text == EnumName(NationType::Undefined)) return type;
  Log(tag, std::string(name) + ": nation " + Shown(text) + " is unknown and reads as Undefined");
  return NationType::Undefined;
}

// A key and its value around the first " ; "; nullopt, with a log line, when there is none.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(const char* tag, const char* name,
                                                                      std::string_view entry) {
  // Only the first separator splits the entry; later ones stay in the value, where the number or
  // path reader has to deal with them.
  std::size_t at = entry.find(Constants::Separator2);
  if (at == std::string_view::npos) {
    Log(tag, std::string(name) + ": entry " + Shown(entry) + " has no value and is ignored");
    return std::nullopt;
  }
  return std::pair{entry.substr(0, at), entry.substr(at + Constants::Separator2.size())};
}

// Reads three lists: "sp" with a path per nation, "so" with an order per nation, and "lss" with
// bare nation names. Separator stands between entries, Separator2 between a nation and its value,
// and Separator3 between the hexes of a path. A bad entry is skipped by itself and the rest of its
// list is still read.
void ReadSupply(const pugi::xml_node& element, LandForce& force) {
  constexpr const char* tag = "LF";
  const int most = ForceXMLParser::kMaxListEntries;
  std::string paths = Text(element, "sp");
  for (auto entry : Pieces(tag, "sp", paths, Constants::Separator, most)) {
    auto pair = KeyValue(tag, "sp", entry);
    if (!pair) continue;
    NationType type = NationNamed(tag, "sp", pair->first);
    // If the text held something but every hex was dropped, no path is set for the nation, so
    // damaged text is not taken for a path written empty.
    std::vector<int> hexes = Hexes(tag, "sp", pair->second, Constants::Separator3);
    // A nation traced without a path is written with an empty list; it reads back as such.
    if (!hexes.empty() || pair->second.find_first_not_of(' ') == std::string::npos)
      force.SetSupplyPath(std::move(hexes), type);
  }
  std::string orders = Text(element, "so");
  for (auto entry : Pieces(tag, "so", orders, Constants::Separator, most)) {
    auto pair = KeyValue(tag, "so", entry);
    if (!pair) continue;
    NationType type = NationNamed(tag, "so", pair->first);
    auto order = number_text::ParseInt(pair->second);
    if (!order) {
      Log(tag, "so: order " + Shown(pair->second) + " is not a number and is ignored");
      continue;
    }
    force.SetSupplyOrder(Bounded(tag, "so", *order, -1, 9999), type);
  }
  // The writer names only nations whose flag is true, so a name found here sets its flag and the
  // flags of other nations are left untouched.
  std::string limited = Text(element, "lss");
  for (auto name : Pieces(tag, "lss", limited, Constants::Separator, most))
    force.useLimitedsupplySource[NationNamed(tag, "lss", name)] = true;
}

// Attrition is written as its whole part, a full stop and a tenths digit.
double Attrition(const pugi::xml_node& element) {
  std::string text = Text(element, "a");
  if (text.empty()) return 0;
  std::size_t stop = text.find('.');
  auto whole = number_text::ParseInt(std::string_view(text).substr(0, stop));
  // Tenths start at 0 so that a text without a full stop, such as "3", reads as 3.0.
  std::optional<int> tenths = 0;
  if (stop != std::string::npos) tenths = number_text::ParseInt(std::string_view(text).substr(stop + 1));
  if (!whole || !tenths) {
    Log("LF", "a " + Shown(text) + " is not an attrition and reads as 0");
    return 0;
  }
  // Both parts are bounded separately: "3.5" gives 3.5, "120.5" gives 99.5, and "3.25" gives 3.9
  // because 25 is cut to 9.
  return Bounded("LF", "a", *whole, 0, 99) + Bounded("LF", "a", *tenths, 0, 9) / 10.0;
}

// A unique leader stands in one force only; a second copy from a damaged file is dropped.
void DropLeadersAlreadyInPlay(LandForce& force) {
  for (const auto& leader : force.Leaders()) {
    if (Leader::IsUnNamed(leader->leaderName)) continue;
    for (const auto& other : GD::GetForces(false)) {
      // The force has already entered play when this runs, so it must skip itself; otherwise its
      // own leaders could be found in it and dropped. The force read later loses the leader, and
      // the one already holding it keeps it.
      if (other.get() == &force || !other->HasLeader(leader->leaderName)) continue;
      Log("LF", "leader " + EnumName(leader->leaderName) + " already stands in force " + std::to_string(other->number) +
                    " and is dropped");
      force.RemoveLandUnit(leader);
      break;
    }
  }
}

// The common reader behind both parsers; callers check the element's name first. Order matters:
// the hex is tested, the state is read, the force enters play, then units and replays are added
// and the result is tidied. With putInPlay the result may be null, or a force without units that
// has already left play, so callers must check Count() as well.
std::shared_ptr<LandForce> ReadForce(const pugi::xml_node& element, bool putInPlay) {
  constexpr const char* tag = "LF";
  if (putInPlay) {
    auto grid = GD::map();
    // This must come before Position reads "h", which would turn an unknown hex into 0 and hide
    // the damage. Without a map the test is skipped.
    if (grid && !ForceXMLParser::StandsOnTheMap(element, *grid)) {
      Log(tag, "force " + Shown(Text(element, "n")) + " on hex " + Shown(Text(element, "h")) +
                   ", which the map lacks, is refused");
      return nullptr;
    }
  }
  auto force = std::make_shared<LandForce>();
  force->SetHexNumber(Position(tag, element, "h"));
  force->previousHexNumber = Position(tag, element, "ph");
  force->hexBeforePlayerMove = Position(tag, element, "hbm");
  force->hasMoved = Flag(element, "hm");
  force->hasMovedBySea = Flag(element, "sm");
  force->hasForcedMarch = Flag(element, "hfm");
  force->outOfsupplyAtTheStartOfTheMovementPhase = Flag(element, "ooss");
  force->inCity = Flag(element, "ic");
  force->hasMobilized = Flag(element, "hmb");
  force->Demoralize(Bounded(tag, "dl", Number(tag, element, "dl", 0), 0, 3));
  // Only a positive number can name a battle; whether it does is for the battle table to say.
  int battle = Number(tag, element, "bn", -1);
  force->battleNumber = battle > 0 ? battle : -1;
  force->firstIntoBattle = Flag(element, "fib");
  force->siegeValue = Bounded(tag, "sv", Number(tag, element, "sv", 0), 0, 5);
  auto grid = GD::map();
  // An absent or unknown "eh" reads as the off-map hex, or -1 when no map is loaded. The two hexes
  // after it fall back to -1, which the writer leaves out because it writes only positive ones.
  int offMap = grid ? grid->outOfMapMinimalHex : -1;
  force->entrenchmentHex = MapHex(tag, element, "eh", offMap);
  force->objectiveHex = MapHex(tag, element, "oh", -1);
  force->preferredRetreatHex = MapHex(tag, element, "prh", -1);
  force->nickName = XmlSavable(Text(element, "nm"));
  force->hasWithdrawn = Flag(element, "hw");
  force->hasAdvancedAfterCombat = Flag(element, "ha");
  force->hasAttemptedToJoinBattle = Flag(element, "hajb");
  force->hasAttemptedAPincerAttack = Flag(element, "hapa");
  force->hasAttemptedAPincerAttackWithSucess = Flag(element, "hapaws");
  force->willGetDoubleAttrition = Flag(element, "wgda");
  force->attrition = Attrition(element);
  ReadSupply(element, *force);
  land_force_replay::SetReplayMoveHexPath(*force, MovePath(tag, element));

  // Entering play waits until the hex is set, because forces in play are looked up by the hex they
  // stand on.
  if (putInPlay) GD::SetNewForceInPlay(force);

  // Counts only children the unit reader accepted, so unrelated elements do not use up the limit.
  // The two flags keep each warning to one line, while the loop runs on because replays and units
  // may come in any order.
  int elements = 0;
  bool replaysCut = false;
  bool unitsCut = false;
  for (const auto& child : element.children()) {
    if (std::string_view(child.name()) == "LFR") {
      if (int(force->replays.size()) < ForceXMLParser::kMaxReplays) {
        land_force_replay::AddReplay(*force, LandForceReplayXMLParser::Parse(child));
      } else if (!replaysCut) {
        Log(tag, "replays beyond " + std::to_string(ForceXMLParser::kMaxReplays) + " are ignored");
        replaysCut = true;
      }
      continue;
    }
    if (elements == ForceXMLParser::kMaxElements) {
      if (!unitsCut) Log(tag, "units beyond " + std::to_string(ForceXMLParser::kMaxElements) + " elements are ignored");
      unitsCut = true;
      continue;
    }
    // A new reader for each child, so that units gathered from one element are not added again
    // with the next.
    LandUnitGroupXMLParser reader;
    if (!reader.Parse(child, force->landUnits().get())) continue;
    ++elements;
    force->AddLandUnits(reader.units);
  }
  if (putInPlay) {
    // Leaders are dropped before the count is taken, since this can empty the force: one made up
    // of a single duplicated leader ends with a count of 0 and leaves play.
    DropLeadersAlreadyInPlay(*force);
    // Forces without units are never saved; one read from a damaged file would hold its number
    // with nothing to clean it up.
    if (force->Count() == 0) {
      Log(tag, "force without units leaves play");
      GD::RemoveForceFromPlay(force);
    }
  }
  return force;
}

}  // namespace

// Reads the two end hexes, the path and the units of one recorded move. Here "eh" is the end hex,
// while on an <LF> the same name holds the entrenchment.
std::shared_ptr<LandForceReplay> LandForceReplayXMLParser::Parse(const pugi::xml_node& element) {
  constexpr const char* tag = "LFR";
  if (std::string_view(element.name()) != "LFR") return nullptr;
  auto replay = std::make_shared<LandForceReplay>();
  replay->startHex = Position(tag, element, "sh");
  replay->endHex = Position(tag, element, "eh");
  replay->hexPath = MovePath(tag, element);
  int elements = 0;
  for (const auto& child : element.children()) {
    LandUnitGroupXMLParser reader;
    if (!reader.Parse(child)) continue;
    // Tested after the child has parsed, so only a further readable unit element brings the
    // warning. The loop can stop here, as a replay has nothing else to read from its children.
    if (elements == kMaxElements) {
      Log(tag, "units beyond " + std::to_string(kMaxElements) + " elements are ignored");
      break;
    }
    ++elements;
    replay->AddLandUnits(reader.units);
  }
  return replay;
}

bool ForceXMLParser::StandsOnTheMap(const pugi::xml_node& element, const HexGrid& grid) {
  // Stricter than Position: an absent or unreadable "h" fails instead of reading as 0, and 0
  // itself passes only if the grid knows such a hex.
  auto hex = number_text::ParseInt(Text(element, "h"));
  return hex && (*hex == grid.outOfMapMinimalHex || grid.HexWithNumber(*hex) != nullptr);
}

std::shared_ptr<LandForce> ForceXMLParser::Parse(const pugi::xml_node& element, bool putInPlay) {
  if (std::string_view(element.name()) != "LF") return nullptr;
  return ReadForce(element, putInPlay);
}

std::vector<std::shared_ptr<LandForce>> ForcesXMLParser::Parse(const pugi::xml_node& list) {
  std::vector<std::shared_ptr<LandForce>> forces;
  int elements = 0;
  for (const auto& child : list.children()) {
    if (std::string_view(child.name()) != "LF") continue;
    // The count rises for each <LF>, refused and empty ones included: the first 1000 are read, and
    // the 1001st leaves the log line and ends the loop.
    if (elements++ == kMaxForces) {
      LogUtil::LogMessage("LandForces: forces beyond " + std::to_string(kMaxForces) + " are ignored");
      break;
    }
    auto force = ReadForce(child, true);
    // Refused forces come back null, and those without units have already left play, so neither
    // may reach the caller's list.
    if (force && force->Count() > 0) forces.push_back(force);
  }
  return forces;
}
