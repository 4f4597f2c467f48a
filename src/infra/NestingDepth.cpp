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
  // Down to the first child, else on to the next sibling, else up until a parent has one.
  pugi::xml_node current = node.first_child();
  int depth = 1;
  while (current) {
    if (current.type() == pugi::node_element && depth > MaximumDepth) return true;
    if (pugi::xml_node child = current.first_child()) {
      current = child;
      ++depth;
      continue;
    }
    while (current != node && !current.next_sibling()) {
      current = current.parent();
      --depth;
    }
    if (current == node) break;
    current = current.next_sibling();
  }
  return false;
}

}  // namespace nesting
