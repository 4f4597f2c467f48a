// Writing the <LF> element of a land force for saved games, undo snapshots and log entries.
#include "forces/LandForceXML.h"

#include <cmath>

#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "infra/Constants.h"
#include "infra/SeparatedText.h"
#include "infra/XmlText.h"

namespace {

// Saved games expect two blanks between most attributes: each is written with a blank before and
// after its value, while the list attributes come with the trailing blank only.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + XmlEscape(value) + "\" ";
}

std::string ListAttribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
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
  std::string text = "<LF";
  text += Attribute("n", std::to_string(force.number));
  text += Attribute("s", EnumName(force.side()));
  text += Attribute("h", std::to_string(force.hexNumber()));
  text += Attribute("ph", std::to_string(force.previousHexNumber));
  text += Attribute("hbm", std::to_string(force.hexBeforePlayerMove));
  if (force.nickName && !force.nickName->empty()) text += Attribute("nm", *force.nickName);
  if (force.hasMoved) text += Attribute("hm", "YES");
  if (force.hasMovedBySea) text += Attribute("sm", "YES");
  if (force.hasForcedMarch) text += Attribute("hfm", "YES");
  if (force.outOfsupplyAtTheStartOfTheMovementPhase) text += Attribute("ooss", "YES");
  if (force.inCity) text += Attribute("ic", "YES");
  if (force.hasMobilized) text += Attribute("hmb", "YES");
  if (force.demoralizedLevel > 0) text += Attribute("dl", std::to_string(force.demoralizedLevel));
  if (force.firstIntoBattle) text += Attribute("fib", "YES");
  if (force.battleNumber > 0) text += Attribute("bn", std::to_string(force.battleNumber));
  if (force.hasWithdrawn) text += Attribute("hw", "YES");
  if (force.hasAdvancedAfterCombat) text += Attribute("ha", "YES");
  if (force.hasAttemptedToJoinBattle) text += Attribute("hajb", "YES");
  if (force.hasAttemptedAPincerAttack) text += Attribute("hapa", "YES");
  if (force.hasAttemptedAPincerAttackWithSucess) text += Attribute("hapaws", "YES");
  // Only a current entrenchment is kept: a mark left on another hex is stale.
  if (force.entrenchmentHex > 0 && force.entrenchmentHex == force.hexNumber())
    text += Attribute("eh", std::to_string(force.entrenchmentHex));
  if (force.siegeValue > 0) text += Attribute("sv", std::to_string(force.siegeValue));
  if (force.willGetDoubleAttrition) text += Attribute("wgda", "YES");
  if (force.attrition > 0) text += Attribute("a", AttritionText(force.attrition));

  if (!force.supplyPath.empty()) {
    std::string value;
    std::size_t i = 0;
    for (const auto& [type, path] : force.supplyPath) {
      value += EnumName(type) + std::string(Constants::Separator2) +
               separated_text::JoinNumbers(path, Constants::Separator3);
      if (++i < force.supplyPath.size()) value += Constants::Separator;
    }
    text += ListAttribute("sp", value);
  }
  if (!force.supplyOrder.empty()) {
    std::string value;
    std::size_t i = 0;
    for (const auto& [type, order] : force.supplyOrder) {
      value += EnumName(type) + std::string(Constants::Separator2) + std::to_string(force.SupplyOrder(type));
      if (++i < force.supplyOrder.size()) value += Constants::Separator;
    }
    text += ListAttribute("so", value);
  }
  // The limited-source flags are visited by the keys of the supply-order table, and a separator
  // follows every name unless its key is that table's last, so the value may end with one.
  std::string limited;
  std::size_t i = 0;
  for (const auto& [type, order] : force.supplyOrder) {
    ++i;
    auto flag = force.useLimitedsupplySource.find(type);
    if (flag == force.useLimitedsupplySource.end() || !flag->second) continue;
    limited += EnumName(type);
    if (i < force.supplyOrder.size()) limited += Constants::Separator;
  }
  if (!limited.empty()) text += ListAttribute("lss", limited);

  if (force.objectiveHex > 0) text += Attribute("oh", std::to_string(force.objectiveHex));
  if (force.replayMoveHexPath && !force.replayMoveHexPath->empty())
    text += ListAttribute("rmhp", separated_text::JoinNumbers(*force.replayMoveHexPath, Constants::Separator2));
  text += ">\n";

  if (force.LandUnits) text += force.LandUnits->ToXML();
  for (const auto& replay : force.replays)
    if (replay) text += replay->ToXML();
  return text + "</LF>\n";
}

}  // namespace land_force_xml
