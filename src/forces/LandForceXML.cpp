// Writing the <LF> element of a land force for saved games, undo snapshots and log entries.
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

std::string LandForce::ToXML() const {
  std::string text = "<LF";
  text += Attribute("n", std::to_string(number));
  text += Attribute("s", EnumName(side()));
  text += Attribute("h", std::to_string(hexNumber()));
  text += Attribute("ph", std::to_string(previousHexNumber));
  text += Attribute("hbm", std::to_string(hexBeforePlayerMove));
  if (nickName && !nickName->empty()) text += Attribute("nm", *nickName);
  if (hasMoved) text += Attribute("hm", "YES");
  if (hasMovedBySea) text += Attribute("sm", "YES");
  if (hasForcedMarch) text += Attribute("hfm", "YES");
  if (outOfsupplyAtTheStartOfTheMovementPhase) text += Attribute("ooss", "YES");
  if (inCity) text += Attribute("ic", "YES");
  if (hasMobilized) text += Attribute("hmb", "YES");
  if (demoralizedLevel > 0) text += Attribute("dl", std::to_string(demoralizedLevel));
  if (firstIntoBattle) text += Attribute("fib", "YES");
  if (battleNumber > 0) text += Attribute("bn", std::to_string(battleNumber));
  if (hasWithdrawn) text += Attribute("hw", "YES");
  if (hasAdvancedAfterCombat) text += Attribute("ha", "YES");
  if (hasAttemptedToJoinBattle) text += Attribute("hajb", "YES");
  if (hasAttemptedAPincerAttack) text += Attribute("hapa", "YES");
  if (hasAttemptedAPincerAttackWithSucess) text += Attribute("hapaws", "YES");
  // Only a current entrenchment is kept: a mark left on another hex is stale.
  if (entrenchmentHex > 0 && entrenchmentHex == hexNumber()) text += Attribute("eh", std::to_string(entrenchmentHex));
  if (siegeValue > 0) text += Attribute("sv", std::to_string(siegeValue));
  if (willGetDoubleAttrition) text += Attribute("wgda", "YES");
  if (attrition > 0) text += Attribute("a", AttritionText(attrition));

  if (!supplyPath.empty()) {
    std::string value;
    std::size_t i = 0;
    for (const auto& [type, path] : supplyPath) {
      value += EnumName(type) + std::string(Constants::Separator2) +
               separated_text::JoinNumbers(path, Constants::Separator3);
      if (++i < supplyPath.size()) value += Constants::Separator;
    }
    text += ListAttribute("sp", value);
  }
  if (!supplyOrder.empty()) {
    std::string value;
    std::size_t i = 0;
    for (const auto& [type, order] : supplyOrder) {
      value += EnumName(type) + std::string(Constants::Separator2) + std::to_string(SupplyOrder(type));
      if (++i < supplyOrder.size()) value += Constants::Separator;
    }
    text += ListAttribute("so", value);
  }
  // The limited-source flags are visited by the keys of the supply-order table, and a separator
  // follows every name unless its key is that table's last, so the value may end with one.
  std::string limited;
  std::size_t i = 0;
  for (const auto& [type, order] : supplyOrder) {
    ++i;
    auto flag = useLimitedsupplySource.find(type);
    if (flag == useLimitedsupplySource.end() || !flag->second) continue;
    limited += EnumName(type);
    if (i < supplyOrder.size()) limited += Constants::Separator;
  }
  if (!limited.empty()) text += ListAttribute("lss", limited);

  if (objectiveHex > 0) text += Attribute("oh", std::to_string(objectiveHex));
  if (replayMoveHexPath && !replayMoveHexPath->empty())
    text += ListAttribute("rmhp", separated_text::JoinNumbers(*replayMoveHexPath, Constants::Separator2));
  text += ">\n";

  if (LandUnits) text += LandUnits->ToXML();
  for (const auto& replay : replays)
    if (replay) text += replay->ToXML();
  return text + "</LF>\n";
}
