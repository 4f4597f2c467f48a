// How deep outside text (cloud answers, feeds) may nest, and readers that refuse deeper text before
// anything recurses over it: the JSON library copies, compares and writes values recursively.
#pragma once

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nesting {

// Arrays and objects inside one another, or elements inside elements, that a reader of outside
// text accepts; the game's own documents nest a handful of levels.
inline constexpr int MaximumDepth = 64;

// One log line: the text `what` names was refused as a whole for its nesting.
void LogTooDeep(std::string_view what);

// Whether a value nests deeper than MaximumDepth (an empty array is one level), found without
// recursion, so that a value built elsewhere can be checked before it is copied or written.
template <class J>
bool IsJsonTooDeep(const J& value) {
  std::vector<std::pair<const J*, int>> pending{{&value, 1}};
  while (!pending.empty()) {
    auto [current, depth] = pending.back();
    pending.pop_back();
    if (!current->is_structured()) continue;
    if (depth > MaximumDepth) return true;
    for (const auto& child : *current)
      if (child.is_structured()) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

// Text read as JSON; a discarded value when it is no JSON, or when it nests deeper than
// MaximumDepth (then with one log line naming `what`). The parser keeps its own stack, and the
// value it gives back nests no deeper than the bound, so nothing the text holds drives a
// recursion deeper than that.
template <class J = nlohmann::json>
J ParseJson(std::string_view text, std::string_view what) {
  bool tooDeep = false;
  typename J::parser_callback_t bound = [&tooDeep](int depth, typename J::parse_event_t event, J&) {
    bool opens = event == J::parse_event_t::object_start || event == J::parse_event_t::array_start;
    // The depth an opening event reports is that of its parent: level MaximumDepth + 1 opens at MaximumDepth.
    if (opens && depth >= MaximumDepth) tooDeep = true;
    return !tooDeep;
  };
  J value = J::parse(text.begin(), text.end(), bound, false);
  if (!tooDeep) return value;
  LogTooDeep(what);
  return J(J::value_t::discarded);
}

// What a walk over an XML tree does after a node: go down into its children, pass over them, or end.
enum class Walk { Descend, Over, Stop };

// Visits the nodes below `node` in document order, each with its level (a child is level one),
// without recursion, so that no text drives the stack; `visit(current, level)` answers a Walk.
template <class Visit>
void WalkBelow(const pugi::xml_node& node, Visit visit) {
  pugi::xml_node current = node.first_child();
  int level = 1;
  while (current) {
    const Walk next = visit(current, level);
    if (next == Walk::Stop) return;
    if (next == Walk::Descend)
      if (pugi::xml_node child = current.first_child()) {
        current = child;
        ++level;
        continue;
      }
    // On to the next sibling, else up until a parent has one.
    while (current != node && !current.next_sibling()) {
      current = current.parent();
      --level;
    }
    if (current == node) return;
    current = current.next_sibling();
  }
}

// Whether the elements below a node (a document's root element is level one) nest deeper than
// MaximumDepth, found by walking the tree without recursion.
bool IsXmlTooDeep(const pugi::xml_node& node);

}  // namespace nesting
