// What the tests of France's last defence, 1814 and 1815, share: a new game of the scenario on the
// map of Europe, the current segment set by kind and side, the month's schedule, the scenario's
// event flags and the computer's defence zones read as text and hexes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "scenario/Hedgehog.h"
#include "scenarios/early/EarlyScenarioFixture.h"

namespace late_defence_test {

class LateDefenceTest : public early_test::EarlyScenarioTest {
 protected:
  // The current segment becomes the first one of that kind and side.
  template <typename T>
  static void At(SideType side) {
    ASSERT_TRUE(AtSegment<T>(side)) << "no such segment";
  }
  // "Type Side [stack] at place" of each reinforcement of the month; partisans arrive "at partisans".
  static std::vector<std::string> Schedule(int year, int month) {
    std::vector<std::string> rows;
    for (const auto& reinforcement : GD::scenario()->TurnReinforcement(YearMonth(year, month))) {
      LandForce holder;
      holder.AddLandUnits(reinforcement->stacks.front());
      std::string where = " at partisans";
      if (auto hexes = dynamic_cast<const MapLocationHexes*>(reinforcement->locations.get()))
        where = " at " + std::to_string(hexes->hexes.empty() ? -1 : hexes->hexes.front());
      rows.push_back(EnumName(reinforcement->type) + " " + EnumName(reinforcement->side) + " [" + Describe(holder) +
                     "]" + where);
    }
    return rows;
  }
  // The scenario's event flag, "unset" before it is raised.
  static std::string Flag(const char* key) {
    const auto& events = GD::scenario()->events;
    auto found = events.find(key);
    return found == events.end() ? "unset" : found->second;
  }
  // The hexes of each of the computer's defence zones.
  static std::vector<std::vector<int>> Zones() {
    std::vector<std::vector<int>> zones;
    for (const auto& zone : GD::scenario()->Hedgehogs()) zones.push_back(zone->AllHexes());
    return zones;
  }
  static std::vector<int> H(std::initializer_list<const char*> places) {
    std::vector<int> hexes;
    for (const char* place : places) hexes.push_back(Hex(place));
    return hexes;
  }
};

}  // namespace late_defence_test
