// One scheduled change of a side's order of battle in one month: arrivals, replacements,
// production, removals and ships entering the naval force pool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenario/ReinforcementType.h"
#include "state/AdmiralName.h"
#include "state/LandUnitType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandUnit;
class LandUnitGroup;
class MapLocation;
class NavalUnit;
class NavalUnitGroup;
struct YearMonth;

// Schedules are code: a scenario builds new reinforcements each time it is asked, so one lives only
// as long as its caller. More than one stack means alternative compositions, of which exactly one
// arrives. The stacks of a removal are records of the units to take away, marked destroyed; after
// a split they list the very units on the map. The data and questions are in
// scenarios/Reinforcement.cpp, placement and removal in scenarios/ReinforcementPlacement.cpp.
class Reinforcement : public std::enable_shared_from_this<Reinforcement> {
 public:
  using Ptr = std::shared_ptr<Reinforcement>;

  Reinforcement();
  virtual ~Reinforcement() = default;

  // Factories; the side is that of the first stack, so units of a neutral nation give Neutral.
  static Ptr Schedule(int year, int month, std::vector<std::shared_ptr<LandUnitGroup>> stacks,
                      std::shared_ptr<MapLocation> locations, ReinforcementType type);
  static Ptr Schedule(int year, int month, std::vector<std::shared_ptr<NavalUnitGroup>> stacks,
                      std::shared_ptr<MapLocation> locations, ReinforcementType type);
  // Ships entering the naval force pool: a port location without hex.
  static Ptr ScheduleForcePool(const YearMonth& ym, std::vector<std::shared_ptr<NavalUnitGroup>> stacks);
  // One stack of new units at one hex, at a city, or at any of several cities.
  static Ptr Schedule(int year, int month, NationType nationType, LandUnitType unitType, int quantity, int hex,
                      ReinforcementType type);
  static Ptr Schedule(int year, int month, NationType nationType, LandUnitType unitType, int quantity,
                      const std::string& cityName, ReinforcementType type);
  static Ptr Schedule(int year, int month, NationType nationType, LandUnitType unitType, int quantity,
                      const std::vector<std::string>& cityNames, ReinforcementType type);
  // Removals mark their records destroyed, without a loss.
  void SetType(ReinforcementType value);

  bool IsNaval() const { return !navalStacks.empty(); }
  bool IsLand() const { return !IsNaval(); }
  YearMonth GetYearMonth() const;
  // Shares the location; clones every stack and unit.
  virtual Ptr Clone() const;
  static std::vector<Ptr> CloneList(const std::vector<Ptr>& reinforcements);
  // Whether it is listed: a reinforcement of another month always is, one of this month only when
  // its location offers a place; a removal always may.
  bool MayArrive() const;
  bool HasChoice() const;
  bool HasChoiceOnComposition() const;
  // New lists; the argument is left as it was.
  static std::vector<Ptr> ValidReinforcements(const std::vector<Ptr>& reinf);
  static std::vector<Ptr> ValidForcePoolReinforcements(const std::vector<Ptr>& reinf);
  // Cuts a removal of the side at its step into what goes at once (left in this reinforcement, as
  // the very units on the map) and what the player must choose (the returned part; null if none).
  Ptr SplitRemovalReinforcement();
  Ptr SplitRemovalNavalReinforcement();

  // Placement and removal.
  // A reinforcement without choice: arrives, goes to the pools or is removed. The result reports
  // what arrived (a clone) or the placeholders the player must still choose; null for nothing.
  Ptr PlaceAutomaticallyOnMap();
  // One stack drawn at random, one new force per unit at a random hex of the location. Null when
  // nothing could arrive; `placedLand`/`placedNaval` then hold the units that arrived.
  Ptr PlaceAtRandomOnMap();
  // The counters picked in the HUD's placement bar go to the hex: -1 refused, 0 all placed, else
  // the number of units still to place.
  int PlaceOnMapAt(int hex, std::vector<std::shared_ptr<LandUnitGroup>>& logReinforcements,
                   std::vector<std::shared_ptr<NavalUnitGroup>>& logNavalReinforcements);
  // Arriving units marked to replace a token take the place of one such token in the hex.
  static void RemoveTokenFromMap(int hex, const LandUnitGroup& group);
  // Takes this month's replacement from the force pool or the loss records.
  void ConsumeReplacements();
  static void RemoveLeader(LeaderName leaderName);
  static void RemoveAdmiral(AdmiralName admiralName);
  // Destroys one like unit on the map at random, without a loss.
  static void RemoveLandUnit(const std::shared_ptr<LandUnit>& unit);
  // Sinks one like ship at random; the damage status it had, 0 when none was sunk.
  static int RemoveNavalUnit(const std::shared_ptr<NavalUnit>& unit);
  static void DeployLeader(LeaderName leaderName);
  static void DeployAdmiral(AdmiralName admiralName);

  // While one lives, land arrivals placed automatically or at random leave their supply to its
  // end, which traces and propagates supply once from every hex reached: a step placing many
  // arrivals pays for one trace instead of one per unit.
  class SupplyBatch {
   public:
    SupplyBatch();
    ~SupplyBatch();
    SupplyBatch(const SupplyBatch&) = delete;
    SupplyBatch& operator=(const SupplyBatch&) = delete;

   private:
    bool outer_ = false;
  };

  ReinforcementType type = ReinforcementType::Scheduled;
  std::vector<std::shared_ptr<LandUnitGroup>> stacks;
  std::vector<std::shared_ptr<NavalUnitGroup>> navalStacks;
  std::shared_ptr<MapLocation> locations;
  int year = 1789;
  int month = 1;
  SideType side = SideType::None;
  ForeignWarType foreignWarType = ForeignWarType::None;

  // What the last PlaceAtRandomOnMap put on the map, for the caller's log; not copied by Clone.
  std::shared_ptr<LandUnitGroup> placedLand;
  std::shared_ptr<NavalUnitGroup> placedNaval;
};
