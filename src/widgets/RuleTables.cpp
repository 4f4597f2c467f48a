// Drawing of the rule tables: every figure is asked of the core's tables, the column bounds
// included, so a change of the rules shows here without a second copy of the numbers.
#include "widgets/RuleTables.h"

#include <imgui.h>

#include <array>
#include <string>
#include <vector>

#include "forces/AttritionTable.h"
#include "infra/Enum.h"
#include "infra/LocalizeManager.h"
#include "operations/BattleReadings.h"
#include "operations/LandBattleTables.h"

namespace {

// The order here is the column order of the land combat table. Header and cells both loop over
// this array, so a ratio added or moved here stays aligned in both.
constexpr std::array<BattleRatioType, 4> kRatios{BattleRatioType::R4vs1, BattleRatioType::R2vs1, BattleRatioType::R3vs2,
                                                 BattleRatioType::R1vs1};
// Row order of the combat loss table. The same letters make up the rows that Bands compares, so a
// letter left out here would neither be drawn nor split a band of strengths.
constexpr std::array<CombatLossType, 5> kLetters{CombatLossType::OneOrZero, CombatLossType::L, CombatLossType::D1,
                                                 CombatLossType::D2, CombatLossType::D3};
// Far past the last column of either table: both end in "or more".
constexpr int kScanLimit = 60;

// Two results get a written form of their own; the others show their enumerator's name, so D1
// reads "D1".
std::string LetterLabel(CombatLossType type) {
  if (type == CombatLossType::None) return "-";
  if (type == CombatLossType::OneOrZero) return "1/0";
  return EnumName(type);
}

// A band of a size scale whose row of figures stays the same from `first` to `last`.
struct Band {
  int first = 0;
  int last = 0;  // -1: no upper bound
};

// Walks the sizes upward and opens a new band whenever the row differs from the one before. If
// sizes 1 and 2 give equal rows and 3 onwards another, the bands are 1-2 and 3+. Only neighbours
// are compared, so a row that returns later gets a band of its own.
template <typename RowOf>
std::vector<Band> Bands(int from, RowOf rowOf) {
  std::vector<Band> bands;
  auto previous = rowOf(from);
  bands.push_back({from, from});
  for (int size = from + 1; size <= kScanLimit; ++size) {
    auto row = rowOf(size);
    if (row == previous) {
      bands.back().last = size;
    } else {
      bands.push_back({size, size});
      previous = row;
    }
  }
  // The scan stops at kScanLimit, but the last row holds for larger sizes too, so its band is left
  // open. This holds only while the tables stop changing before that limit.
  bands.back().last = -1;
  return bands;
}

// The open band must be tested first, since its `last` of -1 is a marker and not a size. {7, -1}
// gives "7+", {3, 3} gives "3" and {4, 6} gives "4-6".
std::string BandLabel(const Band& band) {
  if (band.last < 0) return std::to_string(band.first) + "+";
  if (band.last == band.first) return std::to_string(band.first);
  return std::to_string(band.first) + "-" + std::to_string(band.last);
}

// An attrition value X.1 costs X steps, one of them cavalry when the force has any.
std::string AttritionLabel(double value) {
  int steps = int(value);
  std::string text = std::to_string(steps);
  // The fraction is compared with half a tenth because a value such as 2.1 has no exact binary
  // form. 2.1 leaves about 0.1 and gives "2C"; 2.0 leaves nothing and gives "2".
  if (value - steps > 0.05) text += "C";
  return text;
}

// ImGui wants EndTable only after a BeginTable that returned true, so on false the callers return
// at once, which also leaves out the notes below the table.
bool BeginRuleTable(const char* id, int columns, float width) {
  constexpr ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg |
                                    ImGuiTableFlags_SizingStretchSame | ImGuiTableFlags_NoHostExtendX;
  return ImGui::BeginTable(id, columns, flags, ImVec2(width, 0));
}

void CenteredCell(const std::string& text) {
  float avail = ImGui::GetContentRegionAvail().x;
  float textWidth = ImGui::CalcTextSize(text.c_str()).x;
  // Text wider than the cell keeps the cursor at the left edge; centring it would push its start
  // out of the cell.
  if (avail > textWidth) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - textWidth) / 2);
  ImGui::TextUnformatted(text.c_str());
}

// The number of labels must equal the column count given to BeginRuleTable: TableNextColumn moves
// on to a new row once the last column is passed.
void HeaderRow(const std::vector<std::string>& labels) {
  ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
  for (const auto& label : labels) {
    ImGui::TableNextColumn();
    CenteredCell(label);
  }
}

}  // namespace

void DrawLandCombatTable(float width) {
  // The localized text is passed as an argument, not as the format, so a percent sign in it is
  // printed as it stands.
  ImGui::TextWrapped("%s", L::Str("Table_LandCombat").c_str());
  // One column more than there are ratios, for the roll at the left.
  if (!BeginRuleTable("##landCombat", int(kRatios.size()) + 1, width)) return;
  std::vector<std::string> header{L::Str("Table_Roll")};
  for (auto ratio : kRatios) header.push_back(RatioText(ratio));
  HeaderRow(header);
  for (int roll = 2; roll <= 12; ++roll) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    CenteredCell(std::to_string(roll));
    for (auto ratio : kRatios) {
      auto result = LandBattleTables::CombatResult(ratio, roll);
      ImGui::TableNextColumn();
      CenteredCell(LetterLabel(result[0]) + " / " + LetterLabel(result[1]));
    }
  }
  ImGui::EndTable();
  ImGui::TextWrapped("%s", L::Str("Table_LandCombat_Notes").c_str());
}

void DrawCombatLossTable(float width) {
  // The losses of all letters at one strength. A band therefore ends as soon as the loss of any
  // single letter changes.
  auto rowOf = [](int strength) {
    std::vector<int> row;
    for (auto letter : kLetters) row.push_back(LandBattleTables::CombatLoss(nullptr, SideType::None, letter, strength));
    return row;
  };
  const std::vector<Band> bands = Bands(1, rowOf);
  ImGui::TextWrapped("%s", L::Str("Table_CombatLoss").c_str());
  // Two columns beyond the bands: the letter at the left and the morale loss at the right, which
  // does not depend on strength.
  if (!BeginRuleTable("##combatLoss", int(bands.size()) + 2, width)) return;
  std::vector<std::string> header{L::Str("Table_Result")};
  for (const auto& band : bands) header.push_back(BandLabel(band));
  header.push_back(L::Str("LandUnit_Morale"));
  HeaderRow(header);
  for (auto letter : kLetters) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    CenteredCell(LetterLabel(letter));
    for (const auto& band : bands) {
      ImGui::TableNextColumn();
      // The first strength can stand for the whole band, because Bands joined only strengths with
      // equal losses for every letter.
      CenteredCell(std::to_string(LandBattleTables::CombatLoss(nullptr, SideType::None, letter, band.first)));
    }
    ImGui::TableNextColumn();
    int morale = LandBattleTables::MoraleLoss(letter);
    // A loss is written with a minus sign, so 1 shows as "-1"; a lone dash means no morale is
    // lost.
    CenteredCell(morale > 0 ? "-" + std::to_string(morale) : "-");
  }
  ImGui::EndTable();
  ImGui::TextWrapped("%s", L::Str("Table_CombatLoss_Notes").c_str());
}

void DrawAttritionTable(float width) {
  auto rowOf = [](int size) {
    std::vector<double> row;
    for (int face = 1; face <= 6; ++face) row.push_back(AttritionTable::TableValue(size, face));
    return row;
  };
  // Sizes start at 0 here, while the strengths of the combat loss table start at 1. The bands
  // become rows instead of columns, so their number does not affect the column count.
  const std::vector<Band> bands = Bands(0, rowOf);
  ImGui::TextWrapped("%s", L::Str("Table_Attrition").c_str());
  // Seven columns: the size band and the six die faces.
  if (!BeginRuleTable("##attrition", 7, width)) return;
  std::vector<std::string> header{L::Str("Table_Size")};
  for (int face = 1; face <= 6; ++face) header.push_back(std::to_string(face));
  HeaderRow(header);
  for (const auto& band : bands) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    CenteredCell(BandLabel(band));
    for (int face = 1; face <= 6; ++face) {
      ImGui::TableNextColumn();
      CenteredCell(AttritionLabel(AttritionTable::TableValue(band.first, face)));
    }
  }
  ImGui::EndTable();
  ImGui::TextWrapped("%s", L::Str("Table_Attrition_Notes").c_str());
}
