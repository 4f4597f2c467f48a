// One country of the game: its side, standing, counter colours, territory and the registry look-ups.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infra/Color.h"
#include "infra/Watched.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/SideType.h"

namespace engine {
struct Sprite;
}

class LandUnitGroup;
struct NSRange;
class Territory;

// The game holds one Nation per NationType (GD::GetNation builds it on first request); the
// registry's order is the order of first request, and most look-ups scan it backwards. The
// counter background colour is the identity of a major power: minors wearing it are its
// satellites.
class Nation {
 public:
  Nation() = default;
  explicit Nation(SideType startSide) : side(startSide) {}
  virtual ~Nation() = default;

  // A new object of the country class of `type`; types without a country give a plain
  // not-in-play nation whose type reads Undefined.
  static std::shared_ptr<Nation> BuildNation(NationType type);
  // Whether `type` has a country class of its own (Undefined included); Minor, Bd and numbers
  // outside the table have none.
  static bool InCatalogue(NationType type);

  // Identity and display.
  SideType Side() const { return side; }
  NationType nationType() const { return _nationType; }
  std::string DisplayName() const;
  std::string DisplayedAlignment() const;
  ::Color DisplayedAlignmentColor() const;
  ::Color color() const { return CounterBackgroundColor(); }
  bool IsNeutral() const { return side == SideType::Neutral; }
  // A nation not in play counts as at war.
  bool IsAtWar() const { return side != SideType::Neutral; }
  bool IsNotInPlay() const { return side == SideType::NotInPlay; }
  bool IsInPlay() const { return side != SideType::NotInPlay; }
  bool IsUnformed() const { return side == SideType::Unformed; }
  bool IsOccupied() const { return occupiedBy != SideType::None; }
  SideType OccupyingSide() const { return occupiedBy; }

  // What a conquest does to the nation: its surrendering units go to the force pool, it is
  // dissolved, or it is created. The country classes override some of these answers.
  virtual bool NoReplacementInCaseOfconquest() const { return noReplacementInCaseOfconquest; }
  virtual bool UnformInCaseOfconquest() const { return unformInCaseOfconquest; }
  virtual bool FormInCaseOfconquest() const { return false; }
  // A major wears its own colour; a minor wears its patron's (conqueror, else default patron).
  virtual ::Color CounterBackgroundColor() const;
  virtual ::Color SatelliteCounterBackgroundColor() const { return counterBackgroundColor; }
  virtual ::Color CounterForegroundColor() const;
  virtual ::Color SatelliteCounterForegroundColor() const;
  // The colour of a counter whose morale fell to zero in battle.
  virtual ::Color ZeroMoraleDuringBattleColor() const;
  virtual std::string Flag() const;
  // The nation's standard, from the land bundle; never the flag's override.
  std::shared_ptr<engine::Sprite> EtendardSprite() const;
  // The start of the symbol names of the nation's counters.
  virtual std::string Prefix() const;
  virtual void ResetTerritory() {
    if (hexes.empty()) return;
    hexes.clear();
    BumpOwnershipVersion();
  }
  // The side whose player spends the nation's production, and moves its units.
  virtual SideType SideControllingProduction();
  SideType SideControllingMovement() { return SideControllingProduction(); }
  virtual SideType SideControllingProductionWhileNeutral() const { return SideType::None; }
  // The major nation a minor follows when nobody conquered it.
  virtual NationType DefaultAlignedWith() const { return NationType::Undefined; }
  virtual void SetConqueringNation(NationType conqueror) { conqueringNationType = conqueror; }
  // Dissolves the nation: Unformed, no cause of alignment, no conqueror, its units own themselves.
  virtual void Unform(NationType conqueror);
  // Creates the nation: no conqueror, its units own themselves; the side is the country's affair.
  virtual void Form(NationType conqueror);
  // Whether the nation may now be created, or dissolved, for that side.
  virtual bool MayForm(SideType) const { return false; }
  virtual bool MayUnform(SideType) const { return false; }
  // Whether a conquest marks the nation as occupied by the conquering side.
  virtual bool MayBeOccupied() const { return false; }
  virtual std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const;
  // The nation's generic leaders in use: captured ones first, then those in the forces in play.
  std::shared_ptr<LandUnitGroup> UsedUnnamedLeaders() const;
  // The pool less every leader whose name a used generic leader bears, in the pool's order.
  std::shared_ptr<LandUnitGroup> AvailableUnnamedLeaders() const;

  // Side and alignment. Entering the war takes a major's satellites at war along silently; after
  // the set-up the scenario is told. Reverting to neutrality hands the nation's cities back to it
  // and always tells the scenario.
  void EnterWarOnSide(SideType newSide, bool log);
  void RevertToNeutrality(bool log);
  void RemoveFromPlay() { side = SideType::NotInPlay; }
  void SetSide(SideType newSide) { side = newSide; }
  void SetAlignmentType(AlignmentType type) { alignmentType = type; }
  void ResetAlignmentType() { alignmentType = AlignmentType::None; }
  // Every nation of the registry out of play: the scenarios' alignment set-up starts here.
  static void ResetAlignment();
  // Sets the side of each listed nation, in order; no log entry and no scenario notice.
  static void AddNationsToSide(const std::vector<NationType>& nationTypes, SideType newSide);
  // France, Switzerland, Holland, Bavaria, Italy and Naples pro-French; Austria and England
  // anti-French; the others keep their side.
  static void ResetAlignmentAsOnMap();

  // The nation's units: those whose own nation is this one, on the map and in the force pools.
  void AlignAllLandUnits(NationType owner);
  void AlignAllNavalUnits(NationType owner);
  void ResetAllLandUnitsAlignment() { AlignAllLandUnits(NationType::Undefined); }
  // Takes the nation's land units out of their forces (a unit in no force is left alone), into
  // the force pool when asked, and cleans the forces up.
  void DestroyAllLandUnitsFromMap(bool AddToForcePool);
  void RemoveAllUnitsFromForcePool();

  // The diplomatic entry track. IncreaseEntryLevel keeps it within 0 to 12 and tells the scenario;
  // SetEntryLevel stores any value.
  void InitEntryLevel() { entryLevel = maxEntryLevel; }
  int EntryLevel() const { return entryLevel; }
  void SetEntryLevel(int level) { entryLevel = level; }
  void IncreaseEntryLevel(int delta);
  // Whether the scenario runs the entry track for this nation.
  bool UseEntry() const;
  // Turns of enforced neutrality left; -1 for none.
  int TimedNeutrality() const { return timedNeutrality; }
  void SetTimedNeutrality(int value) { timedNeutrality = value; }
  void ResetTimedNeutrality() { timedNeutrality = -1; }
  void DecreaseTimedNeutrality() { --timedNeutrality; }
  int ProductionPointReceived() const { return ppReceived; }
  void SetProductionPointReceived(int pts) { ppReceived = pts; }
  void SetOccupyingSide(SideType occupier) { occupiedBy = occupier; }
  void Liberate() { occupiedBy = SideType::None; }

  // The saved <Nation> element, line end included.
  std::string ToXML() const;

  // Territory: built lazily by ResetTerritory on first use; a territory that builds empty is
  // rebuilt on every call. Returned lists are copies.
  std::vector<int> Territory();
  // Whether the territory, built if need be, holds the hex; the owner scans ask this per hex
  // without copying the territory.
  bool TerritoryContains(int hex);
  // Whether the territory holds the hex as it stands (it is not built for this).
  bool ContainsHex(int hex) const;
  void AddTerritory(const std::vector<int>& hexNumbers);
  void AddTerritory(int hexNumber);
  void AddTerritory(const NSRange& range);
  void RemoveTerritory(const std::vector<int>& hexNumbers);
  void RemoveTerritory(int hexNumber);
  void RemoveTerritory(const NSRange& range);
  // The territory's hexes with a city, and those without, in territory order.
  std::vector<int> CityHexes();
  std::vector<int> NonCityHexes();
  virtual std::vector<int> FlagHexes() { return NonCityHexes(); }
  std::vector<int> PortHexes();
  // The map's major cities and capitals, resp. capitals, that this nation owns.
  std::vector<int> MajorCities() const;
  std::vector<int> CapitalCities() const;
  // The cities whose loss makes the nation capitulate: its production cities, then its other
  // capitals.
  virtual std::vector<int> CapitulationCityHexes();
  // Where an expeditionary force of the nation may be placed: the capitals its side controls,
  // shuffled, then its production cities its side controls, shuffled (a hex may come twice).
  std::vector<int> ExpForceCityHexes();
  // The side takes control of every hex of the territory where no enemy stands.
  void TakeControlOverTerritory(SideType newOwner);
  static void TakeControlOverTerritory(const ::Territory& territory, SideType newOwner);
  // Whether enemy land forces with combat steps stand in the territory.
  bool HasBeenInvaded();
  // The territories of the formed nations in play wearing that colour, in registry order.
  static std::vector<int> HomeTerritoryByColor(const ::Color& color);
  // Whether that list holds the hex, each territory built as the list would build it.
  static bool HomeTerritoryByColorContains(const ::Color& color, int hex);
  // The city hexes of the game's map owned by this nation whose active production city is of
  // that kind; none while the nation is unformed.
  virtual std::vector<int> ProductionCityHexes(ProductionCityType type);
  // The three kinds, Production, Landwehr then Naval, each hex once.
  std::vector<int> ProductionCityHexes();

  // Moves on every change of a territory and of the registry (a nation built, replaced or the
  // registry cleared): the map's owner table rebuilds when it moves. Side changes need no bump,
  // the table compares each nation's side itself, as the tests and the loader assign it directly.
  static std::uint64_t OwnershipVersion() { return ownershipVersion_; }
  static void BumpOwnershipVersion() { ++ownershipVersion_; }

  // What answers derived from the nations were worked out under: the watched facts, the registry,
  // the game and its scenario. Current while none of them moved.
  struct DerivedKeys {
    std::uint64_t facts = 0;
    std::uint64_t registry = 0;
    const void* game = nullptr;
    const void* scenario = nullptr;
    bool Current() const;
    void Take();
  };

  // Registry look-ups. The filtered ones scan from the last nation to the first, so their
  // results come in reverse registry order.
  static std::vector<std::shared_ptr<Nation>> AllNations();
  static std::vector<std::shared_ptr<Nation>> AllNations(const std::function<bool(const Nation&)>& predicate);
  static std::vector<NationType> AllNationsType(const std::function<bool(const Nation&)>& predicate);
  static std::vector<std::shared_ptr<Nation>> AllNationsInPlay();
  static std::vector<std::shared_ptr<Nation>> MajorNationsInPlay();
  static std::vector<NationType> MajorNationsTypesInPlay();
  static std::vector<NationType> MajorNationsTypesInPlay(SideType side);
  // The majors that act: neither out of play nor neutral.
  static std::vector<NationType> ActionMajorNationsTypes();
  static std::vector<NationType> ActionMajorNationsTypes(SideType side);
  // The colours of MajorNationsInPlay, kept until a nation or the registry changes: a caller that
  // changes a nation while it walks them takes a copy first.
  static const std::vector<::Color>& NationsColors();
  static std::vector<std::shared_ptr<Nation>> Satellites(NationType majorNationType);
  std::vector<std::shared_ptr<Nation>> Satellites() const { return Satellites(_nationType); }
  bool IsSatelliteOf(NationType majorNationType) const;
  // How a force or a controlled hex is attributed to a major power.
  static NationType MajorNationTypeFromColor(const ::Color& color);
  static NationType MajorNationType(NationType type);

  static std::vector<NationType> MinorNationGroup(MinorNationGroupType type, bool alliance);
  static std::vector<NationType> MinorNationGroup(MinorNationGroupType type, SideType side);
  static bool MinorNationsGroupContains(MinorNationGroupType groupType, NationType type, SideType side);
  static bool IsMinorGroupStateFullyAligned(MinorNationGroupType groupType, SideType side);
  static std::string MinorNationGroupDisplayedText(MinorNationGroupType type);

  // Counter colours match when their squared RGBA distance is below 1e-10.
  static bool SameColor(const ::Color& a, const ::Color& b);

  // The fields that derived answers about forces and colours read are watched (infra/Watched.h).
  Watched<SideType> side{SideType::NotInPlay};
  Watched<bool> isMajor{false};
  int displayOrder = 99999;
  AlignmentType alignmentType = AlignmentType::None;
  int lastConqueredAbsoluteTurn = -1;
  Watched<NationType> conqueringNationType{NationType::Undefined};
  bool isFightingTillLastCity = false;
  bool noReplacementInCaseOfconquest = false;
  bool unformInCaseOfconquest = false;
  SideType occupiedBy = SideType::None;
  int maxEntryLevel = 13;
  int entryLevel = 13;
  int timedNeutrality = -1;
  int ppReceived = 0;
  Watched<::Color> counterBackgroundColor{::Color{1, 1, 1, 1}};
  ::Color counterForegroundColor{0, 0, 0, 1};
  std::vector<int> hexes;

 protected:
  // Country classes set their type in their constructors.
  explicit Nation(NationType type) : _nationType(type) {}
  NationType _nationType = NationType::Undefined;

 private:
  NationType Patron() const;

  static inline std::uint64_t ownershipVersion_ = 0;

  mutable DerivedKeys satelliteColorKeys_;
  mutable ::Color satelliteColor_{};
};
