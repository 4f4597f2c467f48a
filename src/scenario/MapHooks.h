// The scenario's hooks of the map: weather, marked hexes, the at-sea hex, ownership of unclaimed hexes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/ScenarioCore.h"
#include "state/NationType.h"
#include "state/SideType.h"

// What the scenario changes on the map: weather, marked hexes, the at-sea hex and Egypt corner, the
// owner of the hexes no nation claims, and the special rules' text.
class MapHooks : public virtual ScenarioCore {
 public:
  virtual ~MapHooks() = default;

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
  // The owner of a hex that no nation's territory claims: EN for Gibraltar and Malta.
  virtual SideType DefaultOwningSide(int hex) const;
  virtual NationType DefaultOwningNation(int hex) const;
  // The side the map draws as controlling the hex; by city name, the hex of that name.
  virtual SideType DisplayedControllingSide(int hex) const;
  SideType DisplayedControllingSide(std::string_view cityName) const;
  virtual std::optional<std::string> SpecialRulesSummary() const { return std::nullopt; }
};
