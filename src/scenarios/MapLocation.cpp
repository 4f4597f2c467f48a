// The rules of the map locations: which hexes each kind offers, read from the map, the nations and
// the forces in play.
#include "scenario/MapLocation.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/HudMapSelector.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// Without a sequence this is a default YearMonth, so the callers still get a value to compare
// with.
YearMonth CurrentMonth() {
  auto sequence = GD::GameSequence();
  return sequence ? YearMonth(sequence->year, sequence->month) : YearMonth();
}

// Keeps the order in which hexes were first found; a repeated hex leaves the list unchanged.
void AppendOnce(std::vector<int>& list, int hex) {
  if (std::find(list.begin(), list.end(), hex) == list.end()) list.push_back(hex);
}

// "A, B or C": the words between the last two come from the translations.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name takes the translated word and the earlier ones a comma. With two names the
    // second is already the last, so no comma appears; a single name stands alone.
    if (i > 0) text += i + 1 == names.size() ? " " + L::Str("Or") + " " : ", ";
    text += names[i];
  }
  return text;
}

// One such unit is enough to close the hex to arrivals, whichever side it belongs to.
bool HoldsUnitThatMayNotStack(int hex) {
  for (const auto& force : GD::RegisteredForcesAtHex(hex)) {
    if (!force->landUnits()) continue;
    for (const auto& unit : *force->landUnits())
      if (unit && !unit->MayStack()) return true;
  }
  return false;
}

bool IsBesieged(int hex) {
  auto grid = GD::map();
  return grid && grid->IsHexBesieged(hex);
}

// The count a location offers the player, asked with the month being played.
template <class L>
bool MoreThanOneNow(const L& location, SideType side) {
  // The month passed to HasChoice is not used: the answer is for the current month. The count is
  // of list entries, so in MapLocationColor two forces on one hex already make a choice.
  return location.Hexes(side, CurrentMonth()).size() > 1;
}

}  // namespace

std::string MapLocation::DisplayedText(SideType, const YearMonth&) const {
  return alternativeText && !alternativeText->empty() ? *alternativeText : std::string();
}

// ---- MapLocationHexes ---------------------------------------------------------------------------

MapLocationHexes::MapLocationHexes(const std::string& cityName)
    : MapLocationHexes(std::vector<std::string>{cityName}) {}

// A name the map does not know is logged and dropped, so hexes can be shorter than cityNames and
// positions in the two lists need not match. Without a map, every name ends up in the log.
MapLocationHexes::MapLocationHexes(const std::vector<std::string>& cityNames) {
  auto grid = GD::map();
  for (const auto& name : cityNames) {
    int hex = grid ? grid->GetHexFromName(name) : -1;
    if (hex >= 1)
      hexes.push_back(hex);
    else
      LogUtil::LogMessage("MapLocationHexes: no place named " + name);
  }
}

bool MapLocationHexes::IsInvalidHex(int hex, SideType side) {
  // A siege closes the hex to both sides, the besieged one included.
  if (IsBesieged(hex)) return true;
  SideType enemy = Side::Opposite(side);
  // An enemy force blocks the hex only if it has combat steps; one whose units add up to 0 steps
  // does not.
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force->Count() > 0 && force->side() == enemy && force->CombatSteps(false) > 0) return true;
  auto grid = GD::map();
  // Enemy control closes a hex even when no unit stands there. A neutral side skips this test.
  if (side != SideType::Neutral && grid && grid->ControllingSide(hex) == enemy) return true;
  return HoldsUnitThatMayNotStack(hex);
}

std::vector<int> MapLocationHexes::Hexes(SideType side, const YearMonth& yearMonth) const {
  std::vector<int> result;
  YearMonth now = CurrentMonth();
  // The hexes are tested only for the current month or the every-month value. For another month
  // the list is returned as written, repeats included, since the present position says nothing
  // about that month.
  bool tested = yearMonth == GameSequence::GAMESEQUENCE_EACHMONTH || yearMonth == now;
  auto scenario = GD::scenario();
  for (int hex : hexes) {
    if (!tested) {
      result.push_back(hex);
      continue;
    }
    if (!IsInvalidHex(hex, side)) {
      AppendOnce(result, hex);
      continue;
    }
    // From here the hex is blocked and the scenario decides: the side forfeits it, keeps it in
    // spite of the block, or has it replaced by the nearest city. Forfeiting is tested first and
    // wins over the other two; without a scenario the hex is dropped.
    if (!scenario || scenario->ForFeitReinforcement(side)) continue;
    if (!scenario->NearestCityReinforcement(side)) {
      AppendOnce(result, hex);
      continue;
    }
    auto grid = GD::map();
    if (!grid) continue;
    int bestHex = grid->outOfMapMinimalHex;
    int bestDistance = 99999;
    for (int city : grid->CityHexes()) {
      // A replacement must be controlled by the side itself, not merely free of the enemy, and
      // must pass the same tests as the hex it replaces.
      if (city == hex || grid->ControllingSide(city) != side || IsInvalidHex(city, side)) continue;
      int distance = grid->AirDistance(hex, city);
      if (distance < bestDistance) {
        bestHex = city;
        bestDistance = distance;
      } else if (distance == bestDistance && DiceUtil::DX(2) == 1) {
        bestHex = city;
      }
    }
    // Adds nothing when no city qualified and the starting value is below 1. Two blocked hexes
    // that lead to the same city give it once.
    if (bestHex >= 1) AppendOnce(result, bestHex);
  }
  return result;
}

// Without a map the hex numbers stand in for the names, so the text still shows one entry per hex.
std::string MapLocationHexes::JoinedPlaceNames(const std::vector<int>& hexList) {
  auto grid = GD::map();
  std::vector<std::string> names;
  for (int hex : hexList) names.push_back(grid ? grid->DisplayedLocation(hex) : std::to_string(hex));
  return JoinNames(names);
}

// A text set by the scenario replaces the names completely. Otherwise the names are those of the
// hexes on offer, so a blocked city can appear under the name of its replacement.
std::string MapLocationHexes::DisplayedText(SideType side, const YearMonth& yearMonth) const {
  if (alternativeText && !alternativeText->empty()) return *alternativeText;
  return JoinedPlaceNames(Hexes(side, yearMonth));
}

// ---- Ports and production -----------------------------------------------------------------------

MapLocationPortHexes::MapLocationPortHexes(NationType nationType) {
  // Takes the ports controlled by the nation's side, which can lie outside the nation itself. The
  // list is fixed at construction and does not follow later changes of control.
  auto grid = GD::map();
  auto nation = GD::GetNation(nationType);
  if (grid && nation)
    for (int port : grid->PortHexes())
      if (grid->ControllingSide(port) == nation->side) hexes.push_back(port);
  alternativeText = L::Str("Map_Location_Port");
}

// Tests only stacking and sieges, whatever side asks; control was settled when the list was built.
std::vector<int> MapLocationPortHexes::Hexes(SideType, const YearMonth&) const {
  std::vector<int> result;
  for (int hex : hexes)
    if (!HoldsUnitThatMayNotStack(hex) && !IsBesieged(hex)) result.push_back(hex);
  return result;
}

std::vector<int> MapLocationProductionHexes::Hexes(SideType, const YearMonth&) const {
  std::vector<int> result;
  auto scenario = GD::scenario();
  // Stays 0 when there is no HUD or no selector, and then any hex with room for at least 1 SP
  // passes the limit.
  int selected = 0;
  if (auto hud = GD::hud())
    if (auto selector = hud->HUDMapSelector()) selected = selector->SelectedSP();
  for (int hex : hexes) {
    if (useSPLimit && scenario) {
      int room = scenario->MaxReplacementSPPerHex(hex);
      // The hex must take the whole selection: with 3 SP selected a room of 2 is refused and a
      // room of 3 accepted. The test against 1 is needed because a room of 0 would otherwise pass
      // when nothing is selected.
      if (room < 1 || room < selected) continue;
    }
    if (HoldsUnitThatMayNotStack(hex) || IsBesieged(hex)) continue;
    result.push_back(hex);
  }
  return result;
}

// ---- Colour, national cities, partisans, leader -------------------------------------------------

std::string MapLocationColor::DisplayedText(SideType, const YearMonth&) const { return L::Str("Map_Location_SPColor"); }
bool MapLocationColor::HasChoice(SideType side, const YearMonth&) const { return MoreThanOneNow(*this, side); }

// One entry per force, so a hex holding two such forces comes twice.
std::vector<int> MapLocationColor::Hexes(SideType, const YearMonth&) const {
  std::vector<int> result;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0) continue;
    // The force needs steps of this colour and supply for that same colour; supply for another
    // colour in the stack does not count.
    if (force->CombatSteps(color, false) > 0 && force->IsSupplied(color)) result.push_back(force->hexNumber());
  }
  return result;
}

std::string MapLocationNationalCity::DisplayedText(SideType, const YearMonth&) const {
  return L::Str("Map_Location_NationalCity");
}
bool MapLocationNationalCity::HasChoice(SideType side, const YearMonth&) const { return MoreThanOneNow(*this, side); }

// Looks only at the nation's own cities but asks who controls them now, so a captured city is
// offered to the side that holds it.
std::vector<int> MapLocationNationalCity::Hexes(SideType side, const YearMonth&) const {
  std::vector<int> result;
  auto nation = GD::GetNation(nationType);
  auto grid = GD::map();
  if (!nation || !grid) return result;
  for (int hex : nation->CityHexes())
    if (grid->ControllingSide(hex) == side && !IsBesieged(hex)) result.push_back(hex);
  return result;
}

std::string MapLocationPartisan::DisplayedText(SideType, const YearMonth&) const {
  return L::Str("Map_Location_Partisan");
}
bool MapLocationPartisan::HasChoice(SideType side, const YearMonth&) const { return MoreThanOneNow(*this, side); }

std::vector<int> MapLocationPartisan::Hexes(SideType, const YearMonth&) const {
  std::vector<int> result;
  auto nation = GD::GetNation(nationType);
  auto grid = GD::map();
  if (!nation || !grid) return result;
  for (int hex : nation->Territory()) {
    // High or low mountains, forest or a city qualify, and one of them is enough; other hexes of
    // the territory are left out.
    bool country = grid->HexHasTerrain(hex, TerrainType::HighMountain) ||
                   grid->HexHasTerrain(hex, TerrainType::LowMountain) ||
                   grid->HexHasTerrain(hex, TerrainType::Forest) || grid->HasCity(hex);
    if (!country) continue;
    bool occupied = false;
    // A force of any side occupies the hex, a friendly one too, but a registered force with no
    // units left does not.
    for (const auto& force : GD::RegisteredForcesAtHex(hex)) occupied = occupied || force->Count() > 0;
    if (!occupied) result.push_back(hex);
  }
  return result;
}

// The leader's name is written as the enumeration has it, in every language.
std::string MapLocationWithLeader::DisplayedText(SideType, const YearMonth&) const {
  return L::Str("With") + " " + EnumName(leaderName);
}

// Gives at most one hex, that of the force the leader is with. The list is empty while he is not
// found, belongs to no force or is besieged.
std::vector<int> MapLocationWithLeader::Hexes(SideType, const YearMonth&) const {
  auto leader = GD::FindLeader(leaderName);
  if (!leader) return {};
  auto force = leader->FindForce();
  if (!force || IsBesieged(force->hexNumber())) return {};
  return {force->hexNumber()};
}

// ---- Seas, anywhere, removal --------------------------------------------------------------------

std::string MapLocationSeaArea::DisplayedText(SideType side, const YearMonth& yearMonth) const {
  if (alternativeText && !alternativeText->empty()) return MapLocation::DisplayedText(side, yearMonth);
  std::vector<std::string> names;
  for (auto sea : seas) {
    auto area = SeaArea::GetSeaArea(sea);
    // A sea without an area on record still appears, under its enumeration name, so the list of
    // names stays complete.
    names.push_back(area ? area->DisplayedName() : EnumName(sea));
  }
  return JoinNames(names);
}

MapLocationAnywhere::MapLocationAnywhere() {
  // Copies the on-map hexes once, at construction; without a map the location offers none.
  if (auto grid = GD::map()) hexes = grid->AllOnMapHexes();
}

std::string MapLocationRemoval::DisplayedText(SideType side, const YearMonth& yearMonth) const {
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  // The request to select replaces even a text set by the scenario, but only while a selection is
  // running; otherwise the base text is shown, which may be empty.
  if (selector && selector->Started())
    return L::Str("Map_Location_Removal") + ". " + L::Str("Map_Location_Removal_Select");
  return MapLocation::DisplayedText(side, yearMonth);
}
