// The computer's own map of land supply for one side: the worker's tables, its searches, the
// questions the rest of the computer asks of it, and its facade.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ai/AIFlatOrderedMap.h"
#include "ai/AIForceSupplyType.h"
#include "map/HexPairHash.h"
#include "state/NationType.h"
#include "state/SideType.h"

class HexGrid;
class LandForce;
class LandForceGroup;
class LandUnitGroup;
class Nation;

struct NationDepthHash {
  std::size_t operator()(const std::pair<NationType, int>& key) const {
    return MixedHash((std::uint64_t(key.first) << 32) | std::uint32_t(key.second));
  }
};

class AISupplyManagerSingleton {
 public:
  using HexList = std::shared_ptr<std::vector<int>>;
  // What the queries hand out: the stored list itself, for reading. A caller that narrows an answer
  // narrows a copy, so that the model answers the next question the same.
  using ReadOnlyHexList = std::shared_ptr<const std::vector<int>>;
  using PerNation = tsl::ordered_map<NationType, HexList>;
  using PerNationAnd = tsl::ordered_map<std::pair<NationType, int>, HexList, NationDepthHash>;
  using SupplyNeeds = AIFlatOrderedMap<NationType, AIForceSupplyType>;

  static AISupplyManagerSingleton& Instance();

  // The model of no side: a new game or a load must not read the last game's supply.
  void Reset();

  // The build for a side: the sources, the supplied areas and, for a computer side, the area one
  // depot further out.
  void InitSupplySources(SideType side);
  // The hexes join the sources of the nation's major power; the areas grow from them.
  void UpdateSupplySources(NationType nationType, const std::vector<int>& newSources);
  // The supplied hexes of the nation; before any build the model is first built for the nation's
  // side. Empty for a nation without an entry.
  ReadOnlyHexList MainSuppliedHexes(NationType nationType);
  // The main-supplied hexes of the nation from which a depot would feed the hex, cached per
  // (nation, hex) until the next build or update.
  ReadOnlyHexList DirectSupplyingHexes(int hex, NationType nationType);
  void ResetDirecTsupplyHexesCache() { directSupplyingHexes.clear(); }
  void InitVirtualSupply();
  // Spreads the supply of one source through at most 3 movement points into the nation's main
  // area (or, virtually, into its area at that depth); answers the outer-ring hexes it added and
  // kept.
  std::vector<int> ExpandSupplyFrom(int supplySource, NationType nationType, bool virtually, int depth);

  // The questions (AISupplyQueries.cpp).
  int SuppliedCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply);
  int UnsuppliedCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply);
  // A force with a supply unit, or whose combat units are all in the main areas or fed by supply
  // units on the hex; virtual supply never counts here.
  bool IsFullySupplied(const LandForce& force);
  bool IsFullySupplied(const LandForce& force, int atHex);
  // Supplied steps plus half the unsupplied ones, rounded up.
  int RatioCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply);
  SupplyNeeds ForceSupplyNeeded(const LandForceGroup& forces, int hex, bool autoSupply);
  // The same for a caller that already holds the forces' units (forces.LandUnits()).
  SupplyNeeds ForceSupplyNeeded(const LandForceGroup& forces, const LandUnitGroup& units, int hex, bool autoSupply);
  std::vector<std::shared_ptr<LandForce>> ReserveForcesMobilizedToSupplyHex(NationType nationType, int hex);
  bool CanAReserveForceSupplyThisHex(const LandForce& reserveForce, NationType nationType, int hex);
  // Brings every force's supply path up to date, then values each force's hex as a depot: the
  // combat steps of the nation in other stacks whose path runs through it.
  void UpdateSupplyDepotCache();
  int SupplyDepotValue(int hex, NationType nationType) const;

  // Whether a build was made, and with the virtual areas of a computer side; a saved game's model
  // read back restores both.
  bool IsBuilt() const { return built_; }
  bool HasVirtualMaps() const { return virtualMapsExist_; }
  void RestoreBuild(bool built, bool virtualMaps) {
    built_ = built;
    virtualMapsExist_ = virtualMaps;
  }

  SideType side = SideType::None;
  PerNation mainSupplySourcesPerNationType;
  PerNation mainSuppliedHexesPerNationType;
  // Scenario code reads it: an entry means the nation was processed by the last build.
  PerNation mainSuppliedHexesPerNationType_OuterRing;
  // Depth 0 is the very list object of the main maps.
  PerNationAnd virtualSuppliedHexesPerNationType;
  PerNationAnd virtualSuppliedHexesPerNationType_OuterRing;
  PerNationAnd directSupplyingHexes;
  PerNation supplyDepotCache;
  tsl::ordered_map<std::pair<NationType, int>, int, NationDepthHash> supplyDepotValueCache;
  PerNation forceHexes;

 private:
  // What one build or update reads of a cell, asked once: the map, its owners and the forces on it
  // do not change while it runs.
  struct CellFacts {
    std::uint32_t stamp = 0;
    bool enemy = false;
    bool neutralUnits = false;
    bool ownerSideNotInPlay = false;
    // The owner when it is neutral, else Undefined; a hex without an owner counts as not neutral.
    NationType neutralOwner = NationType::Undefined;
    // No force may trace a line into it: no owner, an owner not in play, or hidden.
    bool closed = false;
  };
  // Membership of a stored list, by cell index, kept beside it so that "already there" costs no
  // walk of the list. Built from the list's contents whenever it is missing.
  struct Membership {
    std::weak_ptr<std::vector<int>> list;
    std::vector<std::uint8_t> in;
  };

  void BeginWork();
  const CellFacts& Facts(int index, int hex);
  bool Contains(const HexList& list, int hex);
  void Append(const HexList& list, int hex);
  void Erase(const HexList& list, int hex);
  std::vector<std::uint8_t>& MembershipOf(const HexList& list);
  // The probe force of the nation for this build: one infantry unit, never in play.
  LandForce& Probe(NationType nationType, int hex);
  // The nation the probe counts as, asked once when it was made.
  NationType probeNation_ = NationType::Undefined;
  // The major nation of a nation type, asked once per build or update.
  NationType MajorOf(NationType type);
  // Whether the probe may have supply enter the owner's neutral territory, asked once per expansion.
  bool MayEnterNeutral(LandForce& probe, NationType owner);
  bool MayTraceThroughNeutral(LandForce& probe, NationType owner);
  // Bit s set where the probe, standing on standingHex, may trace from the hex into slot s.
  std::uint8_t SupplyNeighbourMask(LandForce& probe, NationType probeNation, int standingHex, int index, int hex);
  // Cells within MAINSOURCE_MAXDISTANCE air hexes of one of the nation's combat forces; null when
  // the nation has no force hexes (then every hex counts as near).
  const std::vector<std::uint8_t>* NearField(NationType nationType);
  bool IsDepotRestart(int hex, NationType nat) const;
  void AddToSupplied(int hex, NationType nat, bool virtually, int depth);
  // The spread itself, on the facts of the current build or update; the answer is the scratch of
  // the expansion, valid until the next one.
  const std::vector<int>& Expand(int supplySource, NationType nationType, bool virtually, int depth);
  void BeginExpansion();
  int HexOf(int index) const { return hexOf_[std::size_t(index)]; }

  std::shared_ptr<HexGrid> grid_;
  bool built_ = false;
  bool virtualMapsExist_ = false;
  bool frozen_ = false;
  bool flood_ = false;
  std::uint32_t work_ = 0;
  std::uint32_t expansion_ = 0;
  std::uint32_t passStamp_ = 0;
  std::vector<CellFacts> facts_;
  std::vector<int> hexOf_;
  // Scratch of one expansion, reused by the next: costs by cell, their stamps, the frontiers, the
  // cells reached in the order they were first reached, the depots and the result.
  std::vector<int> cost_;
  std::vector<std::uint32_t> costStamp_;
  std::vector<std::uint32_t> depotStamp_;
  std::vector<std::uint32_t> resultStamp_;
  std::vector<int> inNext_;
  std::vector<std::uint32_t> inNextStamp_;
  std::vector<int> frontier_;
  std::vector<int> next_;
  std::vector<int> reached_;
  std::vector<int> result_;
  std::vector<HexList> lowerDepths_;
  std::vector<int> edge_;
  // Scenario answers of the current expansion by owner nation: -1 not asked, else 0 or 1.
  std::vector<std::int8_t> enterNeutral_;
  std::vector<std::int8_t> traceNeutral_;
  tsl::ordered_map<NationType, std::pair<std::shared_ptr<LandForce>, NationType>> probes_;
  std::vector<NationType> majorOf_;
  bool computerSide_ = false;
  tsl::ordered_map<NationType, std::vector<std::uint8_t>> nearFields_;
  std::unordered_map<const std::vector<int>*, Membership> membership_;
};

class AISupplyManager {
 public:
  // Air distance in hexes from a nation's combat force within which its main sources lie.
  static constexpr int MAINSOURCE_MAXDISTANCE = 6;

  static void InitSupplySources(SideType side) { I().InitSupplySources(side); }
  static void UpdateSupplySources(NationType nationType, const std::vector<int>& newSources) {
    I().UpdateSupplySources(nationType, newSources);
  }
  static AISupplyManagerSingleton::ReadOnlyHexList MainSuppliedHexes(NationType nationType) {
    return I().MainSuppliedHexes(nationType);
  }
  static AISupplyManagerSingleton::ReadOnlyHexList DirectSupplyingHexes(int hex, NationType nationType) {
    return I().DirectSupplyingHexes(hex, nationType);
  }
  static int SuppliedCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply) {
    return I().SuppliedCombatSteps(units, hex, useVirtualSupply);
  }
  static int UnsuppliedCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply) {
    return I().UnsuppliedCombatSteps(units, hex, useVirtualSupply);
  }
  static bool IsFullySupplied(const LandForce& force) { return I().IsFullySupplied(force); }
  static bool IsFullySupplied(const LandForce& force, int atHex) { return I().IsFullySupplied(force, atHex); }
  static int RatioCombatSteps(const LandUnitGroup& units, int hex, bool useVirtualSupply) {
    return I().RatioCombatSteps(units, hex, useVirtualSupply);
  }
  static AISupplyManagerSingleton::SupplyNeeds ForceSupplyNeeded(const LandForceGroup& forces, int hex,
                                                                 bool autoSupply) {
    return I().ForceSupplyNeeded(forces, hex, autoSupply);
  }
  static AISupplyManagerSingleton::SupplyNeeds ForceSupplyNeeded(const LandForceGroup& forces,
                                                                 const LandUnitGroup& units, int hex, bool autoSupply) {
    return I().ForceSupplyNeeded(forces, units, hex, autoSupply);
  }
  static std::vector<std::shared_ptr<LandForce>> ReserveForcesMobilizedToSupplyHex(NationType nationType, int hex) {
    return I().ReserveForcesMobilizedToSupplyHex(nationType, hex);
  }
  static void UpdateSupplyDepotCache() { I().UpdateSupplyDepotCache(); }
  static int SupplyDepotValue(int hex, NationType nationType) { return I().SupplyDepotValue(hex, nationType); }

 private:
  static AISupplyManagerSingleton& I() { return AISupplyManagerSingleton::Instance(); }
};
