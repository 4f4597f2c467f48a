// The tables that only the rulebook draws: forced marching and the naval tables, every figure read from the rules'
// own tables so that the page shows what the game plays.
#include <imgui.h>

#include <string>
#include <vector>

#include "forces/AttritionTable.h"
#include "forces/ForcedMarchingTable.h"
#include "help/RulePages.h"
#include "infra/Enum.h"
#include "infra/LocalizeManager.h"
#include "operations/NavalBattle.h"

namespace {

// Draws each rules table as an ImGui table of the given width. BeginTable opens it, Header and
// Cell fill it row by row, and ImGui::EndTable closes it. The loop counters serve both as printed
// labels and as arguments to the rules' lookups, so loop bounds, column count and header labels
// must change together. When BeginTable returns false the drawing function leaves at once, because
// ImGui allows EndTable only after a begin that returned true.
bool BeginTable(const char* id, int columns, float width) {
  constexpr ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg |
                                    ImGuiTableFlags_SizingStretchSame | ImGuiTableFlags_NoHostExtendX;
  return ImGui::BeginTable(id, columns, flags, ImVec2(width, 0));
}

void Cell(const std::string& text) {
  ImGui::TableNextColumn();
  float avail = ImGui::GetContentRegionAvail().x;
  float textWidth = ImGui::CalcTextSize(text.c_str()).x;
  // Half the spare width goes to the left: 100 available and 40 of text shift the cursor by 30.
  // Text wider than its column keeps the left edge instead of starting outside it.
  if (avail > textWidth) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - textWidth) / 2);
  ImGui::TextUnformatted(text.c_str());
}

// The labels go through Cell rather than ImGui's own header call, so they are centred like the
// figures below them.
void Header(const std::vector<std::string>& labels) {
  ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
  for (const auto& label : labels) Cell(label);
}

std::string ResultLabel(NavalCombatLossType result) {
  return result == NavalCombatLossType::None ? "-" : std::string(EnumName(result));
}

// X.Y: X extra movement points, and a raised star when the march costs steps.
std::string MarchLabel(double result) {
  int points = ForcedMarchingTable::ExtraMP(result);
  int steps = ForcedMarchingTable::StepLosses(result);
  std::string text = std::to_string(points);
  // Two points at the price of one step read "2 (-1)"; without a loss the points stand alone.
  if (steps > 0) text += " (-" + std::to_string(steps) + ")";
  return text;
}

}  // namespace

void DrawForcedMarchingTable(float width) {
  constexpr int kColumns = 3;
  // The extra column holds the roll.
  if (!BeginTable("##forcedMarch", kColumns + 1, width)) return;
  std::vector<std::string> header{L::Str("Table_Roll")};
  for (int extra = 1; extra <= kColumns; ++extra) header.push_back("+" + std::to_string(extra) + " " + L::Str("MP"));
  Header(header);
  for (int roll = 1; roll <= 6; ++roll) {
    ImGui::TableNextRow();
    Cell(std::to_string(roll));
    for (int extra = 1; extra <= kColumns; ++extra) Cell(MarchLabel(ForcedMarchingTable::Result(extra, roll)));
  }
  ImGui::EndTable();
}

void DrawNavalCombatTable(float width) {
  const BattleRatioType ratios[3] = {BattleRatioType::R2vs1, BattleRatioType::R3vs2, BattleRatioType::R1vs1};
  if (!BeginTable("##navalCombat", 4, width)) return;
  Header({L::Str("Table_Roll"), "2:1", "3:2", "1:1"});
  for (int roll = -1; roll <= 8; ++roll) {
    ImGui::TableNextRow();
    // The end rows carry range labels, "-1-" and "8+", but their results are looked up with
    // exactly -1 and 8.
    Cell(roll == -1 ? "-1-" : roll == 8 ? "8+" : std::to_string(roll));
    // The order of ratios must follow the header labels 2:1, 3:2, 1:1, since nothing else ties a
    // column to its ratio.
    for (BattleRatioType ratio : ratios) {
      auto [larger, smaller] = NavalBattleTables::CombatResult(ratio, roll);
      Cell(ResultLabel(larger) + " / " + ResultLabel(smaller));
    }
  }
  ImGui::EndTable();
}

void DrawNavalDamageTable(float width) {
  const NavalCombatLossType results[4] = {NavalCombatLossType::C, NavalCombatLossType::K, NavalCombatLossType::C2,
                                          NavalCombatLossType::K2};
  if (!BeginTable("##navalDamage", 6, width)) return;
  Header({L::Str("Table_Result"), "1", "2", "3", "4", "5+"});
  for (NavalCombatLossType result : results) {
    ImGui::TableNextRow();
    // One row serves three results, and its figures are those looked up for C.
    Cell(result == NavalCombatLossType::C ? "C / D / R" : ResultLabel(result));
    for (int steps = 1; steps <= 5; ++steps) Cell(std::to_string(NavalBattleTables::DamagedNavalUnits(result, steps)));
  }
  ImGui::EndTable();
}

void DrawNavalTransportTable(float width) {
  if (!BeginTable("##navalTransport", 2, width)) return;
  Header({L::Str("Table_Roll"), L::Str("Table_Result")});
  for (int roll = 1; roll <= 6; ++roll) {
    ImGui::TableNextRow();
    Cell(std::to_string(roll));
    Cell(ResultLabel(NavalBattleTables::TransportResult(roll)));
  }
  ImGui::EndTable();
}

void DrawNavalAttritionTable(float width) {
  if (!BeginTable("##navalAttrition", 7, width)) return;
  Header({L::Str("Table_Ships"), "1", "2", "3", "4", "5", "6+"});
  ImGui::TableNextRow();
  Cell(L::Str("Table_Damaged"));
  // The sixth lookup, with 6 ships, fills the "6+" column; with the row label that makes the seven
  // columns declared above.
  for (int ships = 1; ships <= 6; ++ships) Cell(std::to_string(AttritionTable::DamagedNavalUnits(ships)));
  ImGui::EndTable();
}
