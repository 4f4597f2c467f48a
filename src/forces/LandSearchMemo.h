// The answers that cannot change while one land search runs, kept once asked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "infra/Color.h"
#include "map/HexGrid.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandForce;
class Nation;

// Answers by key: the first few in place, searched in turn, the rest in a table. A search asks of
// a handful of hexes and forces, and a memo is made for every search, so it allocates only past
// that handful. References stay valid for the memo's life.
template <class Key, class Value, std::size_t InPlace>
class FewAnswers {
 public:
  template <class Ask>
  const Value& Get(const Key& key, Ask ask) {
    for (std::size_t i = 0; i < count_; ++i)
      if (inPlace_[i].first == key) return inPlace_[i].second;
    auto found = rest_.find(key);
    if (found != rest_.end()) return found->second;
    Value answer = ask();
    if (count_ < InPlace) {
      inPlace_[count_] = {key, std::move(answer)};
      return inPlace_[count_++].second;
    }
    return rest_.emplace(key, std::move(answer)).first->second;
  }

 private:
  std::array<std::pair<Key, Value>, InPlace> inPlace_{};
  std::size_t count_ = 0;
  std::unordered_map<Key, Value> rest_;
};

// The map, the owner of each hex asked, the side and main nation of each force asked, and the
// season and weather that set move costs. A search owns one and hands it to every rule it asks,
// so that a search run inside another shares the outer one's; a rule asked on its own makes one
// for itself. Nothing a search does changes these answers; a memo kept past the search that made
// it could be wrong.
class LandSearchMemo {
 public:
  LandSearchMemo();
  LandSearchMemo(const LandSearchMemo&) = delete;
  LandSearchMemo& operator=(const LandSearchMemo&) = delete;

  // Distinct for every memo made in the program's run: a table kept past a memo tells by it
  // whether it was filled for this one.
  std::uint64_t Serial() const { return serial_; }
  // The game's map when the memo was made; null without one.
  const std::shared_ptr<HexGrid>& Map() const { return grid_; }
  const std::shared_ptr<Nation>& OwningNation(int hex);
  SideType SideOf(const LandForce& force);
  // Sizes the tables of sides, of supply without a path and of standing forces for that many
  // forces before any is asked, so that a check of every force does not grow them on the way.
  void ExpectForces(std::size_t count);
  // Tells the memo the side of the force (LandForce::side()) before it is asked.
  void KnowSide(const LandForce& force, SideType side);
  NationType NationTypeOf(const LandForce& force);
  // The land move cost between neighbours in the season and weather of the search.
  int LandMoveCost(int fromHex, int toHex);

  // The land steps out of a hex (HexGrid::LandSteps): the map's part of "may a force enter",
  // shared by every force a search or a check asks about. The map's steps are made current on the
  // first request of the memo; none for a hex without a cell.
  const HexGrid::LandSteps& StepsOf(int hex);
  const HexGrid::LandSteps& StepsOfIndex(int index);
  // The stamp of the map's steps once they are current (HexGrid::LandSteps::stamp): steps copied
  // under one stamp hold while it stays. 0 without a cell.
  std::uint64_t StepsStamp();
  // The array index of the hex's cell; -1 for none.
  int IndexOf(int hex) const { return grid_ ? grid_->IndexOfHex(hex) : -1; }
  int CellCount() const { return grid_ ? grid_->hexCount() : 0; }
  // Whether an all-sea side joins the hex of the cell at that index to some hex, itself included
  // (HexGrid::IsHexConnection with AllSea); true for an index without a cell. Without one, no
  // pair of hexes with this one in it has such a side. The table is kept with the map's steps.
  bool AllSeaLinked(int index) {
    // Kept in the header once the table is made: every trace asks it.
    if (MarksHold(index)) return (cellMarks_[std::size_t(index)] & kAllSeaLinked) != 0;
    return AskAllSeaLinked(index);
  }
  // Whether the cell at that index holds a major city or a capital (city_sources::HoldsSupplyCity),
  // from the same table; false for an index without a cell. A trace asks it of the force's own
  // cell, whose object the search would otherwise bring in from memory for that one answer.
  bool HoldsSupplyCity(int index) {
    if (MarksHold(index)) return (cellMarks_[std::size_t(index)] & kSupplyCity) != 0;
    return AskHoldsSupplyCity(index);
  }
  // Nation::MajorNationTypeFromColor, asked once per colour: no nation changes colour while a
  // search or a check runs.
  NationType MajorNationTypeOf(const ::Color& color) {
    // The traces of a colour ask for it one after another.
    for (const auto& [known, type] : majorTypes_)
      if (known == color) return type;
    return AskMajorNationTypeOf(color);
  }
  // Whether the hex holds neutral units (HexGrid::HexContainsNeutralUnits) and whether any force
  // is registered on it, asked once per hex: no force moves while a search or a check runs.
  bool HoldsNeutralUnits(int hex) { return HoldsNeutralUnits(hex, IndexOf(hex)); }
  bool HoldsForces(int hex) { return HoldsForces(hex, IndexOf(hex)); }
  // The same for a hex whose array index the caller knows.
  bool HoldsNeutralUnits(int hex, int index);
  // Kept in the header: a trace asks it of nearly every hex it meets.
  [[gnu::always_inline]] bool HoldsForces(int hex, int index) {
    if (index >= 0 && std::size_t(index) < forces_.size() && forces_[std::size_t(index)] != 0)
      return forces_[std::size_t(index)] == 2;
    return AskHoldsForces(hex, index);
  }
  // HoldsForces's answers by array index, for a trace that asks of many cells: 0 not asked yet,
  // 1 no force, 2 forces; one entry for each cell of the map (CellCount()), for the memo's life.
  // Null without a cell.
  const signed char* ForcesByCell() { return forces_.empty() ? AskForcesByCell() : forces_.data(); }
  // A force registered on a hex, with what no trace changes read once: its side, whether it holds
  // units, stands in a city, in a besieged position, is besieged; on request, the live combat
  // steps of the colour and the supply without a path of the nation last asked.
  struct StandingForce {
    const LandForce* force = nullptr;
    SideType side = SideType::None;
    bool live = false;
    bool inCity = false;
    bool besiegedPosition = false;
    bool besieged = false;
    bool stepsKnown = false;
    ::Color stepsColor;
    int steps = 0;
    NationType withoutPathOf = NationType::Undefined;
    bool withoutPath = false;
    // Its position in the list of forces given to KnowAllStanding; -1 for none.
    int inPlayAt = -1;
  };
  using StandingForces = std::span<StandingForce>;
  // The forces registered on the hex of the cell at that index (GD::RegisteredForcesAtHex) in
  // registry order, read once per memo (for a hex without a cell, on every call); valid until the
  // next call.
  StandingForces StandingOn(int hex, int index) {
    // Kept in the header for a cell already read: the depot tests ask it of hexes the trace met.
    if (index >= 0 && std::size_t(index) < forces_.size()) {
      if (forces_[std::size_t(index)] == 1) return {};
      if (forces_[std::size_t(index)] == 2) {
        const StandingSpan& span = standingAt_[std::size_t(index)];
        return StandingForces(standing_).subspan(span.first, span.count);
      }
    }
    return ReadStandingOn(hex, index);
  }
  // Reads the forces standing on every cell at once, for a check that has read each force in play
  // (GD::GetForces(false), in registry order) as it walked them: read[i] is the entry of inPlay[i],
  // which stands on hexes[i], or an entry with a null force where the walk read none. The forces of
  // the registry left are read here. A memo that has read some cell already is left as it is.
  void KnowAllStanding(std::span<const std::shared_ptr<LandForce>> inPlay, std::span<const StandingForce> read,
                       std::span<const int> hexes);
  // The entry of a force standing on a hex, told whether it holds units and, if so, its side.
  static StandingForce StandingEntryOf(const LandForce& force, bool live, SideType side);
  // StandingOn for a cell that ForcesByCell says holds forces (2).
  StandingForces StandingOnCell(int index) {
    const StandingSpan& span = standingAt_[std::size_t(index)];
    return StandingForces(standing_).subspan(span.first, span.count);
  }
  // LandForce::CombatSteps(color, true) of a standing force, kept for one colour at a time.
  int LiveSteps(StandingForce& standing, const ::Color& color);
  // SuppliedWithoutPath of a standing force, kept for one nation at a time.
  bool SuppliedWithoutPath(StandingForce& standing, NationType type);
  // Its answer where the memo holds it already (no rule is asked); -1 where it does not.
  int KnownSuppliedWithoutPath(const StandingForce& standing, NationType type) const;
  // Whether forces of the side stand on the hex outside their city, or (outsideCity false) not
  // in a besieged position.
  bool SideStandsOn(int hex, int index, SideType side, bool outsideCity) {
    // Kept in the header and answered from the sides read with the cell's forces: a trace asks it
    // of every hex holding forces that it expands.
    if (index >= 0 && std::size_t(index) < forces_.size() && unsigned(side) < 32) {
      if (forces_[std::size_t(index)] == 1) return false;
      if (forces_[std::size_t(index)] == 2) {
        const StandingSpan& span = standingAt_[std::size_t(index)];
        return (((outsideCity ? span.outsideCity : span.unbesieged) >> unsigned(side)) & 1u) != 0;
      }
    }
    return AskSideStandsOn(hex, index, side, outsideCity);
  }

  // Whether the force is in supply in the nation's colour whatever its path
  // (LandForce::IsSuppliedWithoutPath), asked once per force and nation: no unit, nation or
  // scenario rule changes while a search or a check runs.
  bool SuppliedWithoutPath(const LandForce& force, NationType type);
  // Per cell, whether its city supplies forces of the side (dummy or not) in the colour while they
  // stand elsewhere, or while they stand on it: 0 unknown, 1 no, 2 yes. Null where the scenario's
  // rule reads more of a force, or without a map.
  [[gnu::always_inline]] signed char* CitySources(SideType side, bool dummy, const ::Color& color,
                                                  bool standingOn = false) {
    // Kept in the header: every trace asks for two of them, the same as the trace before.
    const std::size_t last = lastCitySource_[standingOn ? 1 : 0];
    if (last < citySources_.size()) {
      const CitySourceAnswers& kept = citySources_[last];
      if (kept.side == side && kept.dummy == dummy && kept.standingOn == standingOn && kept.color == color)
        return citySources_[last].cells.data();
    }
    return AskCitySources(side, dummy, color, standingOn);
  }

  // Which of these forces hold live combat steps of which nation colour (by colour, then force),
  // as a supply check found them for the loop it runs over the same forces; empty until then.
  std::vector<const LandForce*> stepHolders;
  std::vector<::Color> stepColors;
  std::vector<char> holdsSteps;
  // The nation of each of them (LandForce::nationType), when the check read it; else empty.
  std::vector<NationType> stepNations;
  // Given by a check that has just emptied the supply tables of all of them, so that none holds a
  // path: by force, the major nation that ranks it (Nation::MajorNationType of its nation) and its
  // supply order of that nation, read as the tables were emptied. Null otherwise; the loop over
  // them takes it.
  const std::vector<std::pair<NationType, int>>* emptiedRanking = nullptr;
  // While the loop over the forces given to KnowAllStanding, in that order, traces a colour: by
  // position, whether each force holds live steps of the colour and whether it is out of supply in
  // the colour's nation as the traces so far have left it; null otherwise. A depot test reads a
  // standing force's place in supply from them (StandingForce::inPlayAt) without the force.
  struct LoopSupply {
    const char* holds = nullptr;
    const char* out = nullptr;
    std::size_t count = 0;
  };
  LoopSupply loopSupply;
  // For a standing force holding live steps of the loop's colour, from loopSupply: 1 where it is in
  // supply in the colour's nation, 0 where it holds no path and its supply without one is known to
  // be none; -1 where the tables cannot tell.
  int LoopInSupply(const StandingForce& standing) const {
    if (!loopSupply.out || standing.inPlayAt < 0 || std::size_t(standing.inPlayAt) >= loopSupply.count) return -1;
    const std::size_t at = std::size_t(standing.inPlayAt);
    if (!loopSupply.holds[at]) return -1;
    return loopSupply.out[at] ? 0 : 1;
  }
  // Given by the same check for that loop to fill: whether each force holds a path of each
  // colour's major nation (by colour, then force) as the loop left them; emptied by a loop that
  // cannot tell.
  std::vector<char>* pathsHeld = nullptr;

 private:
  std::uint64_t serial_;
  std::shared_ptr<HexGrid> grid_;
  FewAnswers<int, std::shared_ptr<Nation>, 16> owners_;
  // Apart, as a search asks the side of many forces but the nation of the moving one alone.
  // Open addressing by force, grown to stay at most half full: a check asks the side of every
  // force it meets, many times over. A null force is free.
  struct SideAnswer {
    const LandForce* force = nullptr;
    SideType side = SideType::None;
  };
  std::vector<SideAnswer> sides_;
  std::size_t sideCount_ = 0;
  FewAnswers<const LandForce*, NationType, 2> nations_;
  void KnowWeather();
  bool AskHoldsForces(int hex, int index);
  // Per array index: 0 unknown, 1 no, 2 yes.
  std::vector<signed char> neutralUnits_;
  std::vector<signed char> forces_;
  // Per array index read into forces_ (2), where the cell's standing forces begin and how many.
  struct StandingSpan {
    std::uint32_t first;
    std::uint32_t count;
    // Bit s: a live force of the side numbered s stands outside its city; not in a besieged
    // position.
    std::uint32_t outsideCity;
    std::uint32_t unbesieged;
  };
  std::unique_ptr<StandingSpan[]> standingAt_;
  int registryReads_ = 0;
  std::vector<StandingForce> standing_;
  std::vector<StandingForce> outside_;
  void ReadStanding(int hex, std::vector<StandingForce>& into);
  StandingForce ReadStandingForce(const LandForce& force);
  // The cell's span and its sides' marks, from the entries placed in standing_.
  void MarkSides(StandingSpan& span) const;
  StandingForces ReadStandingOn(int hex, int index);
  bool AskSideStandsOn(int hex, int index, SideType side, bool outsideCity);
  void ReadStanding(int hex, int index);
  void KnowCellsWithForces();
  // Sizes the tables by cell for the map's cells, once.
  void SizeCellTables();
  const signed char* AskForcesByCell();
  // Open addressing by force and nation, grown to stay at most half full; a null force is free.
  struct SupplyAnswer {
    const LandForce* force = nullptr;
    NationType type = NationType::Undefined;
    bool supplied = false;
  };
  std::vector<SupplyAnswer> suppliedWithoutPath_;
  std::size_t suppliedCount_ = 0;
  // LandForce::IsSuppliedWithoutPath with the nations of nationsAsked_ (LandForceSupply.cpp).
  bool AskSuppliedWithoutPath(const LandForce& force, NationType type);
  FewAnswers<NationType, std::shared_ptr<Nation>, 8> nationsAsked_;
  struct CitySourceAnswers {
    SideType side = SideType::None;
    bool dummy = false;
    ::Color color;
    bool standingOn = false;
    std::vector<signed char> cells;
  };
  // A check asks for a colour or two of each side.
  std::vector<CitySourceAnswers> citySources_;
  signed char* AskCitySources(SideType side, bool dummy, const ::Color& color, bool standingOn);
  // The entries of citySources_ asked last, for a force's own hex and for the others: a trace asks
  // one of each, and the traces of a colour the same ones again and again.
  std::array<std::size_t, 2> lastCitySource_{};
  std::vector<std::pair<::Color, NationType>> majorTypes_;
  NationType AskMajorNationTypeOf(const ::Color& color);
  // Per cell, kAllSeaLinked and kSupplyCity.
  static constexpr char kAllSeaLinked = 1;
  static constexpr char kSupplyCity = 2;
  std::vector<char> cellMarks_;
  bool MarksHold(int index) const {
    return index >= 0 && std::size_t(index) < cellMarks_.size() && cellMarks_.size() == std::size_t(CellCount());
  }
  // Makes cellMarks_ current for the index's cell; false for an index without one.
  bool KnowCellMarks(int index);
  bool AskAllSeaLinked(int index);
  bool AskHoldsSupplyCity(int index);
  // 0 not asked, 1 not shareable, 2 shareable.
  signed char citySourcesShared_ = 0;
  bool stepsPrepared_ = false;
  bool weatherKnown_ = false;
  bool frozen_ = false;
  bool flood_ = false;
};

// HexGrid::IsConfirmedSupplyDepot with the memo's forces of the hex, for an asker of that side that
// stands on another hex and draws on no limited source of the nation, whose supply order of the
// nation is askerOrder (null for none).
bool ConfirmedSupplyDepotOn(int hex, int index, const LandForce& force, SideType side, const ::Color& color,
                            NationType type, bool ignoreWithdrawingforcesFromSameBattle, bool useMaxmimumSupplyOrder,
                            LandSearchMemo& memo, const int* askerOrder);
