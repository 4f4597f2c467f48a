// Reading <NF>: the place, the flags, the interception settings and the units of a fleet.
#include "forces/NavalForceXMLParser.h"

#include <algorithm>
#include <string>

#include "forces/NavalForce.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "units/NavalUnitGroupXMLParser.h"

using xml_attribute::Flag;
using xml_attribute::LoggedEnumeration;
using xml_attribute::LoggedNumber;
using xml_attribute::Text;

namespace {

// The capture marks of a battle under way: each names a ship of the fleet by its attributes.
void ReadCaptureMarks(const pugi::xml_node& marks, NavalForce& fleet) {
  // Does nothing without a Capture element or without a unit group in the fleet, since there is
  // then nothing to match against.
  if (!marks || !fleet.NavalUnits) return;
  int read = 0;
  for (const auto& child : marks.children("NU")) {
    // The counter moves on for each mark read, even one ignored further down, so with a limit of
    // 200 the 201st mark ends the loop.
    if (read++ == NavalForceXMLParser::kMaxElements) {
      LogUtil::LogMessage("NF element: capture marks beyond " + std::to_string(NavalForceXMLParser::kMaxElements) +
                          " are ignored");
      break;
    }
    NavalUnitGroupXMLParser reader;
    // The unit reader may return a group of several ships, but a mark stands for one ship, so a
    // count other than 1 is refused before First() is taken.
    if (!reader.Parse(child) || !reader.units || reader.units->Count() != 1) {
      LogUtil::LogMessage("NF element: a capture mark that names no single ship is ignored");
      continue;
    }
    // The mark is parsed and written out again, so both sides of the comparison below come from
    // the same writer and not from the raw text of the save.
    const std::string wanted = reader.units->First()->ToXMLWithoutHeaders();
    // Ships already marked are passed over. When two ships have equal attributes, a second equal
    // mark therefore goes on to the second ship instead of naming the first again, and a third
    // finds no match and is logged.
    const auto& marked = fleet.UnitsToCapture();
    NavalUnitPtr match;
    for (const auto& ship : fleet.NavalUnits->ToList())
      if (ship && ship->ToXMLWithoutHeaders() == wanted &&
          std::find(marked.begin(), marked.end(), ship) == marked.end()) {
        match = ship;
        break;
      }
    if (!match) {
      LogUtil::LogMessage("NF element: the capture mark " + wanted + " names no ship of the fleet; ignored");
      continue;
    }
    fleet.MarkToCapture(match);
  }
}

}  // namespace

// The order matters: refusals first, then the place and the settings, then the entry into play,
// the units, and last the capture marks, which need the ships.
std::shared_ptr<NavalForce> NavalForceXMLParser::Parse(const pugi::xml_node& element, bool putInPlay) {
  if (std::string(element.name()) != "NF") return nullptr;
  auto grid = GD::map();
  // Tested before a fleet exists, so a refusal leaves nothing in play to take back.
  if (putInPlay && grid && !IsOnTheMap(element, *grid)) {
    LogUtil::LogMessage("NF element: the fleet on hex " + xml_attribute::Shown(Text(element, "h")) +
                        ", which the map lacks, is refused");
    return nullptr;
  }
  auto fleet = std::make_shared<NavalForce>();

  int hex = LoggedNumber(element, "NF", "h", 0);
  // A fleet that is not put in play has skipped the refusal above, so a hex the map lacks turns
  // into 0 here, and the sea area is then read as for any fleet at sea.
  if (hex != NavalForce::kAtSeaHex && grid && !grid->HexWithNumber(hex)) {
    LogUtil::LogMessage("NF element: hex " + Text(element, "h") + " is not on the map; the fleet is read at sea");
    hex = NavalForce::kAtSeaHex;
  }
  SeaAreaName seaAreaName = LoggedEnumeration(element, "NF", "san", SeaAreaName::None);
  if (hex == NavalForce::kAtSeaHex) {
    // A sea area this map lacks is no place the fleet could stand in; none is made up for it.
    if (seaAreaName != SeaAreaName::None && !SeaArea::GetSeaArea(seaAreaName)) {
      LogUtil::LogMessage("NF element: the sea area " + EnumName(seaAreaName) + " is not on the map; read as None");
      seaAreaName = SeaAreaName::None;
    }
    fleet->PlaceAtSea(seaAreaName);
  } else {
    // The sea area is written only for a fleet at sea, whose hex is 0.
    if (seaAreaName != SeaAreaName::None)
      LogUtil::LogMessage("NF element: the sea area of a fleet on hex " + std::to_string(hex) + " is ignored");
    fleet->PlaceAtHex(hex);
  }
  fleet->hexBeforePlayerMove = LoggedNumber(element, "NF", "hbm", 0);
  // A name the save cannot hold would come back shorter, or not at all.
  std::string nick = XmlSavable(Text(element, "nm"));
  // An empty name leaves the nickname the fleet was constructed with.
  if (!nick.empty()) fleet->nickName = nick;
  fleet->hasMoved = Flag(element, "hm");
  fleet->lastMoving = Flag(element, "lm");
  fleet->battleNumber = LoggedNumber(element, "NF", "bn", -1);
  fleet->hasWithdrawn = Flag(element, "hw");
  fleet->hasRunTheBlockade = Flag(element, "hrb");
  fleet->hasFailedToRunTheBlockade = Flag(element, "hfrb");
  fleet->hasIntercepted = Flag(element, "hi");
  fleet->navalInterceptionMode = LoggedEnumeration(element, "NF", "nim", NavalInterceptionMode::Never);
  fleet->navalInterceptionMinRatio = LoggedEnumeration(element, "NF", "niminr", NavalRatioType::R1vs1);
  fleet->navalInterceptionMaxRatio = LoggedEnumeration(element, "NF", "nimaxr", NavalRatioType::R2vs1);
  fleet->navalInterception_ExtendRatioAgainstWeakTarget = Flag(element, "nier");
  fleet->navalInterceptionPriority = LoggedEnumeration(element, "NF", "nip", NavalInterceptionPriorityType::Medium);
  // The last two arguments bound the attrition to 0 to 99; the other numbers of the element are
  // given no range here.
  fleet->attrition = LoggedNumber(element, "NF", "att", 0, 0, 99);

  // The fleet goes into play while still empty; its units and capture marks are added to the same
  // object afterwards.
  if (putInPlay) GD::SetNewNavalForceInPlay(fleet);

  int elements = 0;
  for (const auto& child : element.children()) {
    // Only children the unit reader accepts are counted, including a group refused below for its
    // side. The test comes before the reading, so once 200 are counted the next child of whatever
    // kind ends the loop.
    if (elements == kMaxElements) {
      LogUtil::LogMessage("NF element: units beyond " + std::to_string(kMaxElements) + " elements are ignored");
      break;
    }
    NavalUnitGroupXMLParser reader;
    if (!reader.Parse(child)) continue;
    ++elements;
    // A fleet takes its side from its first ship and the writer reorders the ships, so ships of
    // another side would change the fleet's side on reload.
    if (fleet->Count() > 0 && reader.units->Count() > 0 && reader.units->First()->GetSide() != fleet->GetSide()) {
      LogUtil::LogMessage("NF element: ships of " + EnumName(reader.units->First()->nationType()) +
                          ", of another side than the fleet, are refused");
      continue;
    }
    fleet->AddNavalUnits(reader.units);
  }
  // Must follow the loop above, because each mark is matched against the ships the fleet already
  // holds. Without a Capture child pugixml returns a null node, on which the function returns at
  // once.
  ReadCaptureMarks(element.child("Capture"), *fleet);
  return fleet;
}

bool NavalForceXMLParser::IsOnTheMap(const pugi::xml_node& element, const HexGrid& grid) {
  // An "h" that does not parse as a number counts as off the map, so a fleet to be put in play is
  // refused for it and does not fall back to the sea.
  auto hex = number_text::ParseInt(Text(element, "h"));
  return hex && (*hex == NavalForce::kAtSeaHex || grid.HexWithNumber(*hex) != nullptr);
}

std::vector<std::shared_ptr<NavalForce>> NavalForcesXMLParser::Parse(const pugi::xml_node& list) {
  std::vector<std::shared_ptr<NavalForce>> fleets;
  for (const auto& child : list.children("NF")) {
    // The limit counts the fleets kept, not the elements seen, so refused fleets use up none of
    // the 500 places.
    if (int(fleets.size()) == kMaxFleets) {
      LogUtil::LogMessage("NavalForces: fleets beyond " + std::to_string(kMaxFleets) + " are ignored");
      break;
    }
    if (auto fleet = NavalForceXMLParser::Parse(child, true)) fleets.push_back(fleet);
  }
  return fleets;
}
