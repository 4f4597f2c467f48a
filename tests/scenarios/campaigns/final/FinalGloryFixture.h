// A new final campaign on the map of Europe through the scenario harness, and what its tests
// share: the calendar and segment set, the keys, forces placed and read as text, the month's
// schedule with city names, and the translation table emptied.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Folders.h"
#include "infra/LocalizeManager.h"
#include "scenario/MapLocation.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace final_test {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

class FinalGloryTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    StartCampaign();
  }
  void TearDown() override {
    if (!emptyAssets.empty()) {
      engine::SetAssetsFolder("");
      L::SetLocale(Language::English);
    }
    EarlyScenarioTest::TearDown();
  }

  // The set-up draws nothing: no computer plan is chosen for a campaign the computer does not play.
  void StartCampaign(const std::vector<OptionType>& options = {}) {
    campaign = std::dynamic_pointer_cast<TheFinalGlory>(Start(ScenarioTitle::FinalGlory, options));
    ASSERT_EQ(test_support::ScriptedRollsLeft(), 0u);
    ASSERT_NE(campaign, nullptr);
  }

  // The month and the segment (1xxx for the pro-French half of the turn, 2xxx for the other).
  static void At(int year, int month, int segment = 1100) {
    auto sequence = GD::GameSequence();
    sequence->year = year;
    sequence->month = month;
    sequence->segmentNumber = segment;
  }
  // The side's segment of that kind as the current one (false when the table has none).
  template <class S>
  static bool AtSegment(SideType side) {
    auto sequence = GD::GameSequence();
    for (int number : sequence->template GetSegmentNumbers<S>())
      if (sequence->segments.at(number)->side == side) {
        sequence->segmentNumber = number;
        return true;
      }
    return false;
  }
  // The hook run after the side's segment of that kind in the month.
  template <class S>
  void After(int year, int month, SideType side) {
    GD::GameSequence()->year = year;
    GD::GameSequence()->month = month;
    ASSERT_TRUE(AtSegment<S>(side));
    campaign->BeforeNextSegment();
  }
  void Key(std::string_view key, std::string value) { campaign->events[std::string(key)] = std::move(value); }
  int Turn(int year, int month) const { return GameSequence::AbsoluteTurn(*campaign, year, month); }
  static void Sides(SideType side, std::initializer_list<NationType> nations) {
    for (NationType type : nations) GD::GetNation(type)->side = side;
  }
  static std::shared_ptr<LandForce> Units(int hex,
                                          std::vector<std::pair<int, std::pair<NationType, LandUnitType>>> parts) {
    auto force = std::make_shared<LandForce>();
    for (const auto& [count, unit] : parts)
      for (int i = 0; i < count; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(unit.first, unit.second));
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  // The month's schedule as "Type Side [stack] at places", each hex by its place name where the map
  // names it; France's partisan location reads "at partisans".
  std::vector<std::string> Schedule(int year, int month) const {
    std::vector<std::string> rows;
    YearMonth ym(year, month);
    for (const auto& reinforcement : campaign->TurnReinforcement(ym)) {
      std::string row = EnumName(reinforcement->type) + " " + EnumName(reinforcement->side);
      for (std::size_t i = 0; i < reinforcement->stacks.size(); ++i) {
        LandForce holder;
        holder.AddLandUnits(reinforcement->stacks[i]);
        row += std::string(i ? " or [" : " [") + Describe(holder) + "]";
      }
      if (dynamic_cast<const MapLocationPartisan*>(reinforcement->locations.get()))
        row += " at partisans";
      else
        row = WithPlaceNames(row + " at" + LocationText(*reinforcement, ym));
      rows.push_back(row);
    }
    return rows;
  }
  // " at 1234 5678" made " at Name Name" for the hexes the map names.
  static std::string WithPlaceNames(const std::string& row) {
    auto at = row.rfind(" at");
    if (at == std::string::npos) return row;
    std::string out = row.substr(0, at + 3);
    std::string rest = row.substr(at + 3);
    std::size_t start = 0;
    while (start < rest.size()) {
      std::size_t end = rest.find(' ', start + 1);
      std::string word = rest.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
      bool number = !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
      std::string name = number ? Map()->GetNameAtHex(std::stoi(word)) : "";
      out += " " + (name.empty() ? word : name);
      if (end == std::string::npos) break;
      start = end;
    }
    return out;
  }

  // From here on every key reads as itself.
  void EmptyTranslationTable() {
    emptyAssets = Documents() + "/empty-assets";
    std::filesystem::create_directories(emptyAssets + "/resources");
    test_support::WriteText(emptyAssets + "/resources/Translations.txt", "KEY;English\nUnused_Key;Unused\n");
    engine::SetAssetsFolder(emptyAssets);
    L::SetLocale(Language::English);
    ASSERT_EQ(L::Str("Scenario_FinalGlory_Alliance"), "Scenario_FinalGlory_Alliance");
  }

  std::shared_ptr<TheFinalGlory> campaign;
  std::string emptyAssets;
};

}  // namespace final_test
