// The fixture of the early scenarios' tests: a scenario started on the map of Europe through the
// scenario harness, with the forces, the month's reinforcements and the calendar read as text.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/ScenarioHarness.h"
#include "support/SegmentSupport.h"
#include "units/LandUnitGroup.h"

namespace early_test {

class EarlyScenarioTest : public test_support::ScenarioHarness {
 protected:
  // "hex: units" of every force in play, in the game's order.
  static std::vector<std::string> ForcesByHex() {
    std::vector<std::string> rows;
    auto forces = GD::GetForces(false);
    for (const auto& force : forces.ToList()) {
      std::string row = std::to_string(force->hexNumber()) + ": " + Describe(*force);
      if (force->nickName) row += " \"" + *force->nickName + "\"";
      rows.push_back(row);
    }
    return rows;
  }

  // "Type Side [stack] or [stack] at hexes" of each reinforcement of the month, in list order.
  static std::vector<std::string> Reinforcements(int year, int month) {
    std::vector<std::string> rows;
    YearMonth ym(year, month);
    for (const auto& reinforcement : GD::scenario()->TurnReinforcement(ym)) {
      std::string row = EnumName(reinforcement->type) + " " + EnumName(reinforcement->side);
      for (std::size_t i = 0; i < reinforcement->stacks.size(); ++i) {
        LandForce holder;
        holder.AddLandUnits(reinforcement->stacks[i]);
        row += std::string(i ? " or [" : " [") + Describe(holder) + "]";
      }
      row += " at" + LocationText(*reinforcement, ym);
      rows.push_back(row);
    }
    return rows;
  }

  static std::string LocationText(const Reinforcement& reinforcement, const YearMonth& ym) {
    const MapLocation* location = reinforcement.locations.get();
    if (!location) return " nothing";
    if (dynamic_cast<const MapLocationNone*>(location)) return " none";
    if (dynamic_cast<const MapLocationColor*>(location)) return " colour";
    if (auto leader = dynamic_cast<const MapLocationWithLeader*>(location))
      return " leader " + EnumName(leader->leaderName);
    std::string text;
    if (auto hexes = dynamic_cast<const MapLocationHexes*>(location))
      for (int hex : hexes->hexes) text += " " + std::to_string(hex);
    else
      for (int hex : location->Hexes(reinforcement.side, ym)) text += " " + std::to_string(hex);
    return text;
  }

  // The current segment becomes the first of class T of the side; false when the table has none.
  template <class T>
  static bool AtSegment(SideType side) {
    return test_support::AtSegment<T>(side);
  }
  static void SetMonth(int year, int month) {
    GD::GameSequence()->year = year;
    GD::GameSequence()->month = month;
  }
  static void Control(std::string_view place, SideType side) { Map()->GetControl(Hex(place), side); }
  static void Control(int hex, SideType side) { Map()->GetControl(hex, side); }
  // A force of the nation's infantry (or of that type) on the hex; supplied when asked.
  static std::shared_ptr<LandForce> Place(int hex, NationType nation, int steps, bool supplied = false,
                                          LandUnitType type = LandUnitType::I) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < steps; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    GD::SetNewForceInPlayInHex(force, hex);
    if (supplied) force->SetSupplyPath({hex}, nation);
    return force;
  }
  static void RemoveAllForces() {
    auto forces = GD::GetForces(false);
    for (const auto& force : forces.ToList()) GD::RemoveForceFromPlay(force);
  }
  static std::shared_ptr<Nation> NationOf(NationType type) { return GD::GetNation(type); }
  // A one-unit force of the nation, off the map, with that nickname or none.
  static std::shared_ptr<LandForce> WithNickname(NationType nation, std::optional<std::string> nick) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    force->nickName = std::move(nick);
    return force;
  }
  static std::vector<int> Sorted(std::vector<int> hexes) {
    std::sort(hexes.begin(), hexes.end());
    return hexes;
  }
};

}  // namespace early_test
