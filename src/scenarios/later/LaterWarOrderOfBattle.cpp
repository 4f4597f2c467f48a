// Building and placing the later wars' orders of battle.
#include "scenarios/later/LaterWarOrderOfBattle.h"

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace later_war {

// Turns tables of order rows into land forces on the map, and tells whether a leader is free to be
// brought in. PlaceRows hands the rows one by one to PlaceRow, which finds the hex through RowHex,
// builds the units with BuildEntries and gives the new force to GD to put in play. ServingWith and
// OwnedBy return marked copies, so an entry in a table can be marked in place and the two calls
// can be chained. A mark left Undefined does not touch the unit.
StackEntry StackEntry::ServingWith(NationType expeditionary) const {
  StackEntry entry = *this;
  entry.expeditionaryForce = expeditionary;
  return entry;
}

StackEntry StackEntry::OwnedBy(NationType owner) const {
  StackEntry entry = *this;
  entry.owningNation = owner;
  return entry;
}

namespace {

void Mark(const LandUnitPtr& unit, const StackEntry& entry) {
  if (entry.expeditionaryForce != NationType::Undefined) unit->expeditionaryForce = entry.expeditionaryForce;
  if (entry.owningNation != NationType::Undefined) unit->owningNationType = entry.owningNation;
}

}  // namespace

std::shared_ptr<LandUnitGroup> BuildEntries(const std::vector<StackEntry>& entries) {
  auto group = std::make_shared<LandUnitGroup>();
  for (const StackEntry& entry : entries) {
    // A leader's name takes precedence: such an entry yields that one leader whatever its count.
    // An entry with neither a leader nor a positive count adds nothing.
    if (entry.leader != LeaderName::None) {
      LandUnitPtr leader = std::make_shared<Leader>(entry.leader);
      Mark(leader, entry);
      group->Add(leader);
    } else if (entry.count > 0) {
      if (auto units = LandUnit::BuildLandUnits(entry.nation, entry.type, entry.count)) {
        for (const auto& unit : units->ToList()) Mark(unit, entry);
        group->Add(units);
      }
    }
  }
  return group;
}

int RowHex(const OrderRow& row) {
  if (row.place.empty()) return row.hex;
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(row.place) : -1;
}

std::shared_ptr<LandForce> PlaceRow(const OrderRow& row) {
  int hex = RowHex(row);
  // This catches both the -1 of an unknown place and the default -1 of a row that gives neither
  // place nor number.
  if (hex < 1) {
    LogUtil::LogMessage("Order of battle: no hex for the place \"" +
                            (row.place.empty() ? std::to_string(row.hex) : row.place) + "\"; the force is left out",
                        engine::LogType::Error);
    return nullptr;
  }
  auto force = std::make_shared<LandForce>(BuildEntries(row.entries), row.nickName);
  return GD::SetNewForceInPlayInHex(force, hex);
}

std::vector<std::shared_ptr<LandForce>> PlaceRows(const std::vector<OrderRow>& rows) {
  std::vector<std::shared_ptr<LandForce>> placed;
  placed.reserve(rows.size());
  for (const OrderRow& row : rows) placed.push_back(PlaceRow(row));
  return placed;
}

std::vector<std::shared_ptr<LandForce>> ForcesInPlay(bool keepEmptyForces) {
  LandForceGroup forces = GD::GetForces(keepEmptyForces);
  return forces.ToList();
}

bool NowhereInPlay(LeaderName leader, const YearMonth& ym) {
  if (GD::IsLeaderKilled(leader) || GD::FindLeader(leader)) return false;
  auto named = [leader](const LandUnitPtr& unit) {
    auto held = AsLeader(unit.get());
    return held && held->leaderName == leader;
  };
  if (auto everywhere = GD::GetLandUnitsEverywhere(named); everywhere && everywhere->Count() > 0) return false;
  auto sequence = GD::GameSequence();
  const int offset = sequence ? sequence->MonthOffset(ym) : 0;
  // Only the month of his own return is barred: a leader with monthsInjury 3 is refused when the
  // offset of ym is 3, but accepted when it is 1 or 2.
  for (const auto& injured : GD::InjuredLeaders())
    if (injured && injured->leaderName == leader && injured->monthsInjury == offset) return false;
  return true;
}

}  // namespace later_war
