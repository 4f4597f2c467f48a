// The nesting bound of outside text: the walk over XML trees and the log line of a refusal.
#include "infra/NestingDepth.h"

#include "infra/LogUtil.h"

namespace nesting {

void LogTooDeep(std::string_view what) {
  LogUtil::LogMessage(
      std::string(what) + ": nests deeper than " + std::to_string(MaximumDepth) + " levels; refused as a whole",
      engine::LogType::Warning);
}

bool IsXmlTooDeep(const pugi::xml_node& node) {
  bool tooDeep = false;
  WalkBelow(node, [&tooDeep](const pugi::xml_node& current, int level) {
    tooDeep = current.type() == pugi::node_element && level > MaximumDepth;
    return tooDeep ? Walk::Stop : Walk::Descend;
  });
  return tooDeep;
}

}  // namespace nesting
