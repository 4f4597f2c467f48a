// Where a reinforcement may be placed: fixed hexes, ports, national cities, partisan country, the
// hexes of a colour or of a leader, sea areas, anywhere, or nowhere (removals, off-map arrivals).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infra/Color.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

enum class SeaAreaName;
struct YearMonth;

// Every question takes the asking side and the month of arrival; most kinds ignore one or both.
// Texts are localisation keys resolved when asked. The rules behind the members live with the
// map and the forces they read (scenarios/MapLocation.cpp).
class MapLocation {
 public:
  MapLocation() = default;
  explicit MapLocation(std::string text) : alternativeText(std::move(text)) {}
  virtual ~MapLocation() = default;

  // What the player reads of where the units arrive.
  virtual std::string DisplayedText(SideType side, const YearMonth& yearMonth) const;
  // More than one place is offered, so the player must choose.
  virtual bool HasChoice(SideType, const YearMonth&) const { return false; }
  // The hexes a unit may be placed in; a new list on every call.
  virtual std::vector<int> Hexes(SideType, const YearMonth&) const { return {}; }
  virtual bool AtLeastOneLocation(SideType side, const YearMonth& yearMonth) const {
    return !Hexes(side, yearMonth).empty();
  }

  // Replaces the generated description when neither absent nor empty.
  std::optional<std::string> alternativeText;
};

// A fixed list of hexes, tested against the situation only in the month being played.
class MapLocationHexes : public MapLocation {
 public:
  MapLocationHexes() = default;
  explicit MapLocationHexes(std::vector<int> hexList) : hexes(std::move(hexList)) {}
  MapLocationHexes(std::vector<int> hexList, std::string text) : hexes(std::move(hexList)) {
    alternativeText = std::move(text);
  }
  // A name the map does not know adds no hex.
  explicit MapLocationHexes(const std::string& cityName);
  explicit MapLocationHexes(const std::vector<std::string>& cityNames);

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;
  bool HasChoice(SideType side, const YearMonth& yearMonth) const override { return Hexes(side, yearMonth).size() > 1; }
  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;
  // Besieged, held by enemy combat steps, controlled by the enemy (unless the side is neutral), or
  // holding a unit that may not stack.
  static bool IsInvalidHex(int hex, SideType side);

  std::vector<int> hexes;

 protected:
  // The stored hexes as the display text names them.
  static std::string JoinedPlaceNames(const std::vector<int>& hexList);
};

// Ports, fixed when the location is built; a blocked or besieged port is not offered.
class MapLocationPortHexes : public MapLocationHexes {
 public:
  using MapLocationHexes::MapLocationHexes;
  // Every port of the map that the nation's side controls now, in map order.
  explicit MapLocationPortHexes(NationType nationType);

  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;
  // The stored ports count, even when none may be used now.
  bool AtLeastOneLocation(SideType, const YearMonth&) const override { return !hexes.empty(); }
};

// The hexes where produced units arrive, each with room for replacements.
class MapLocationProductionHexes : public MapLocationHexes {
 public:
  using MapLocationHexes::MapLocationHexes;

  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;

  // Limits a hex to the replacement strength the scenario allows there; off for leaders.
  bool useSPLimit = true;
};

// The hexes of the supplied forces holding combat units of one counter colour.
class MapLocationColor : public MapLocation {
 public:
  explicit MapLocationColor(::Color counterColor) : color(counterColor) {}

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;
  bool HasChoice(SideType side, const YearMonth& yearMonth) const override;
  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;

  ::Color color;
};

// The cities of a nation's territory that the asking side controls and that are not besieged.
class MapLocationNationalCity : public MapLocation {
 public:
  explicit MapLocationNationalCity(NationType type) : nationType(type) {}

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;
  bool HasChoice(SideType side, const YearMonth& yearMonth) const override;
  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;

  NationType nationType;
};

// The empty mountains, forests and cities of a nation's home territory.
class MapLocationPartisan : public MapLocation {
 public:
  explicit MapLocationPartisan(NationType type) : nationType(type) {}

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;
  bool HasChoice(SideType side, const YearMonth& yearMonth) const override;
  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;

  NationType nationType;
};

// The hex of the force holding the named leader, unless that hex is besieged.
class MapLocationWithLeader : public MapLocation {
 public:
  MapLocationWithLeader() = default;
  explicit MapLocationWithLeader(LeaderName name) : leaderName(name) {}

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;
  std::vector<int> Hexes(SideType side, const YearMonth& yearMonth) const override;

  LeaderName leaderName = LeaderName::None;
};

// Fleets put to sea in a sea area; no hex.
class MapLocationSeaArea : public MapLocation {
 public:
  MapLocationSeaArea() = default;
  explicit MapLocationSeaArea(SeaAreaName sea) : seas{sea} {}
  explicit MapLocationSeaArea(std::vector<SeaAreaName> seaList) : seas(std::move(seaList)) {}
  MapLocationSeaArea(std::vector<SeaAreaName> seaList, std::string text) : seas(std::move(seaList)) {
    alternativeText = std::move(text);
  }

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;
  bool HasChoice(SideType, const YearMonth&) const override { return seas.size() > 1; }
  bool AtLeastOneLocation(SideType, const YearMonth&) const override { return !seas.empty(); }

  std::vector<SeaAreaName> seas;
};

// Every hex on the map, taken when the location is built.
class MapLocationAnywhere : public MapLocation {
 public:
  MapLocationAnywhere();

  std::string DisplayedText(SideType, const YearMonth&) const override { return ""; }
  bool HasChoice(SideType, const YearMonth&) const override { return true; }
  std::vector<int> Hexes(SideType, const YearMonth&) const override { return hexes; }
  bool AtLeastOneLocation(SideType, const YearMonth&) const override { return !hexes.empty(); }

  std::vector<int> hexes;
};

// Units taken off the map: no hex; while the map selector runs, the player is told to pick them.
class MapLocationRemoval : public MapLocation {
 public:
  MapLocationRemoval() = default;
  explicit MapLocationRemoval(std::string text) : MapLocation(std::move(text)) {}

  std::string DisplayedText(SideType side, const YearMonth& yearMonth) const override;

  std::vector<int> hexes;
};

// No place at all.
class MapLocationNone : public MapLocation {
 public:
  std::string DisplayedText(SideType, const YearMonth&) const override { return ""; }

  std::vector<int> hexes;
};
