// Writing the <LF> element of a land force for saved games, undo snapshots and log entries.
#include "forces/LandForceXML.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "infra/Constants.h"
#include "infra/XmlText.h"

namespace {

// The value as XmlEscape writes it; most values need no escape and are copied as they are.
void AppendEscaped(std::string& text, std::string_view value) {
  for (char c : value)
    if (c == '&' || c == '<' || c == '>' || c == '"' || static_cast<unsigned char>(c) < 0x20) {
      text += XmlEscape(value);
      return;
    }
  text += value;
}

// Saved games expect two blanks between most attributes: each is written with a blank before and
// after its value, while the list attributes come with the trailing blank only.
void Attribute(std::string& text, const char* name, std::string_view value) {
  text += ' ';
  text += name;
  text += "=\"";
  AppendEscaped(text, value);
  text += "\" ";
}

void Attribute(std::string& text, const char* name, long long value) { Attribute(text, name, std::to_string(value)); }

void ListAttribute(std::string& text, const char* name, std::string_view value) {
  text += name;
  text += "=\"";
  AppendEscaped(text, value);
  text += "\" ";
}

void AppendNumbers(std::string& text, const std::vector<int>& numbers, std::string_view separator) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(numbers[i]);
  }
}

// Attrition is whole or carries one decimal, which marks a further cavalry step.
std::string AttritionText(double attrition) {
  double whole = std::floor(attrition);
  int tenths = int(std::nearbyint((attrition - whole) * 10));
  if (tenths >= 10) {
    whole += 1;
    tenths = 0;
  }
  return std::to_string((long long)whole) + "." + std::to_string(tenths);
}

}  // namespace

namespace land_force_xml {

std::string ToXML(const LandForce& force) {
  std::string text;
  AppendXML(force, text);
  return text;
}

void AppendXML(const LandForce& force, std::string& text) {
  text += "<LF";
  Attribute(text, "n", force.number);
  Attribute(text, "s", EnumName(force.side()));
  Attribute(text, "h", force.hexNumber());
  Attribute(text, "ph", force.previousHexNumber);
  Attribute(text, "hbm", force.hexBeforePlayerMove);
  if (force.nickName && !force.nickName->empty()) Attribute(text, "nm", *force.nickName);
  if (force.hasMoved) Attribute(text, "hm", "YES");
  if (force.hasMovedBySea) Attribute(text, "sm", "YES");
  if (force.hasForcedMarch) Attribute(text, "hfm", "YES");
  if (force.outOfsupplyAtTheStartOfTheMovementPhase) Attribute(text, "ooss", "YES");
  if (force.inCity) Attribute(text, "ic", "YES");
  if (force.hasMobilized) Attribute(text, "hmb", "YES");
  if (force.demoralizedLevel > 0) Attribute(text, "dl", force.demoralizedLevel);
  if (force.firstIntoBattle) Attribute(text, "fib", "YES");
  if (force.battleNumber > 0) Attribute(text, "bn", force.battleNumber);
  if (force.hasWithdrawn) Attribute(text, "hw", "YES");
  if (force.hasAdvancedAfterCombat) Attribute(text, "ha", "YES");
  if (force.hasAttemptedToJoinBattle) Attribute(text, "hajb", "YES");
  if (force.hasAttemptedAPincerAttack) Attribute(text, "hapa", "YES");
  if (force.hasAttemptedAPincerAttackWithSucess) Attribute(text, "hapaws", "YES");
  // Only a current entrenchment is kept: a mark left on another hex is stale.
  if (force.entrenchmentHex > 0 && force.entrenchmentHex == force.hexNumber())
    Attribute(text, "eh", force.entrenchmentHex);
  if (force.siegeValue > 0) Attribute(text, "sv", force.siegeValue);
  if (force.willGetDoubleAttrition) Attribute(text, "wgda", "YES");
  if (force.attrition > 0) Attribute(text, "a", AttritionText(force.attrition));

  // The list values are gathered in a buffer kept between calls, then escaped as one value.
  thread_local std::string value;
  if (!force.supplyPath.empty()) {
    value.clear();
    std::size_t i = 0;
    for (const auto& [type, path] : force.supplyPath) {
      value += EnumName(type);
      value += Constants::Separator2;
      AppendNumbers(value, path, Constants::Separator3);
      if (++i < force.supplyPath.size()) value += Constants::Separator;
    }
    ListAttribute(text, "sp", value);
  }
  if (!force.supplyOrder.empty()) {
    value.clear();
    std::size_t i = 0;
    for (const auto& [type, order] : force.supplyOrder) {
      value += EnumName(type);
      value += Constants::Separator2;
      value += std::to_string(force.SupplyOrder(type));
      if (++i < force.supplyOrder.size()) value += Constants::Separator;
    }
    ListAttribute(text, "so", value);
  }
  // The limited-source flags are visited by the keys of the supply-order table, and a separator
  // follows every name unless its key is that table's last, so the value may end with one.
  value.clear();
  std::size_t i = 0;
  for (const auto& [type, order] : force.supplyOrder) {
    ++i;
    auto flag = force.useLimitedsupplySource.find(type);
    if (flag == force.useLimitedsupplySource.end() || !flag->second) continue;
    value += EnumName(type);
    if (i < force.supplyOrder.size()) value += Constants::Separator;
  }
  if (!value.empty()) ListAttribute(text, "lss", value);

  if (force.objectiveHex > 0) Attribute(text, "oh", force.objectiveHex);
  // A retreat that did not run to its end leaves its preferred hex for the force's next one.
  if (force.preferredRetreatHex > 0) Attribute(text, "prh", force.preferredRetreatHex);
  if (force.replayMoveHexPath && !force.replayMoveHexPath->empty()) {
    value.clear();
    AppendNumbers(value, *force.replayMoveHexPath, Constants::Separator2);
    ListAttribute(text, "rmhp", value);
  }
  text += ">\n";

  if (force.LandUnits) force.LandUnits->AppendXML(text);
  for (const auto& replay : force.replays)
    if (replay) replay->AppendXML(text);
  text += "</LF>\n";
}

}  // namespace land_force_xml
