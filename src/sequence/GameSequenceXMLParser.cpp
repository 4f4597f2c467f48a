// Writing and reading <GameSequence>: the calendar, the current segment with its steps done, and the skip counts.
#include "sequence/GameSequenceXMLParser.h"

#include <optional>
#include <string>

#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/SeparatedText.h"
#include "infra/XmlText.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

namespace {

constexpr int MAXSKIPCOUNT = 99;

// Only logs: the default survives because each caller then leaves the field unassigned.
void Dropped(const std::string& what, const std::string& text) {
  LogUtil::LogMessage("GameSequence element: " + what + " \"" + text + "\" is not valid; the default is kept",
                      engine::LogType::Warning);
}

// The attribute as a number within [low, high]; nullopt, logged, otherwise.
std::optional<int> Bounded(const pugi::xml_node& element, const char* name, int low, int high) {
  // An absent attribute reads as empty text. Both bounds are inclusive: with 1 to 12, a month of
  // 12 is returned, while 13 is logged and gives nullopt.
  std::string text = element.attribute(name).as_string();
  std::optional<int> value = number_text::ParseInt(text);
  if (value && *value >= low && *value <= high) return value;
  Dropped(name, text);
  return std::nullopt;
}

}  // namespace

// Parse looks up these same attribute names and insists on the exact EnumName spelling, so a
// rename on one side alone makes saved values fall back to their defaults.
std::string GameSequence::ToXML() const {
  std::string text = "<GameSequence ";
  text += "month=\"" + std::to_string(month) + "\" ";
  text += "year=\"" + std::to_string(year) + "\" ";
  text += "segmentNumber=\"" + std::to_string(segmentNumber) + "\" ";
  if (!skipActionPhases.empty()) {
    std::vector<std::pair<std::string, std::string>> counts;
    for (const auto& [side, count] : skipActionPhases) counts.emplace_back(EnumName(side), std::to_string(count));
    text += "skipActionPhases=\"" + XmlEscape(separated_text::JoinPairs(counts)) + "\" ";
  }
  // A segment saved while it works in steps (the computer's movement phase) resumes at its next step.
  if (auto current = segments.find(segmentNumber);
      current != segments.end() && !current->second->performedSteps.empty()) {
    // Steps are written in the order performed. Number 0 has no table entry, so a save made before
    // the first segment carries none.
    std::vector<std::string> steps;
    for (SegmentStepType step : current->second->performedSteps) steps.push_back(EnumName(step));
    text += "steps=\"" + XmlEscape(separated_text::JoinList(steps)) + "\" ";
  }
  text += " />\n";
  return text;
}

std::shared_ptr<GameSequence> GameSequenceXMLParser::Parse(const pugi::xml_node& element,
                                                           const std::shared_ptr<Scenario>& scenario) {
  if (std::string(element.name()) != "GameSequence") return nullptr;
  if (!scenario) LogUtil::LogMessage("GameSequence element: read without a scenario, the sequence has no segments");
  // Built before anything else is read: its start values are the defaults, and its table and skip
  // sides are what the saved number and sides are checked against.
  auto sequence = std::make_shared<GameSequence>(scenario);
  if (auto month = Bounded(element, "month", 1, 12)) sequence->month = *month;
  if (scenario) {
    // RecordNewTurn moves the calendar on before the end of the game is tested: a scenario ending
    // in December 1815 is saved in January 1816, so EndYear() + 1 has to pass.
    if (auto year = Bounded(element, "year", scenario->StartYear(), scenario->EndYear() + 1)) sequence->year = *year;
  } else if (auto year = number_text::ParseInt(element.attribute("year").as_string())) {
    sequence->year = *year;
  }
  if (auto number = element.attribute("segmentNumber")) {
    std::optional<int> read = number_text::ParseInt(number.as_string());
    // 0 needs its own test because it is no key; with an empty table it is the only number
    // accepted.
    if (read && (*read == 0 || sequence->segments.contains(*read)))
      sequence->segmentNumber = *read;
    else
      Dropped("segmentNumber", number.as_string());
  }
  for (const std::string& item :
       separated_text::Split(element.attribute("skipActionPhases").as_string(), Constants::Separator)) {
    if (item.empty()) continue;
    auto pair = separated_text::SplitPair(item);
    SideType side = pair ? ParseEnum<SideType>(pair->first, SideType::None) : SideType::None;
    // A failed split leaves side at None, so the first test ends the condition before pair is
    // dereferenced. The name comparison must stay last.
    if (side == SideType::None || !sequence->skipActionPhases.contains(side) || EnumName(side) != pair->first) {
      Dropped("skipActionPhases side", item);
      continue;
    }
    std::optional<int> count = number_text::ParseInt(pair->second);
    if (!count || *count < 0 || *count > MAXSKIPCOUNT) {
      Dropped("skipActionPhases count", item);
      continue;
    }
    // A 0 is valid but never stored, so it does not undo an earlier entry: a side listed with 3
    // and then with 0 keeps 3, while 3 and then 5 gives 5.
    if (*count > 0) sequence->skipActionPhases[side] = *count;
  }
  // Looked up only after segmentNumber is settled, since the steps belong to that segment. If the
  // number was dropped or is 0, each listed step is logged and skipped.
  auto current = sequence->segments.find(sequence->segmentNumber);
  for (const std::string& item : separated_text::SplitList(element.attribute("steps").as_string())) {
    SegmentStepType step = ParseEnum<SegmentStepType>(item, SegmentStepType::None);
    if (step == SegmentStepType::None || EnumName(step) != item || current == sequence->segments.end()) {
      Dropped("steps step", item);
      continue;
    }
    current->second->StepPerformed(step);
  }
  return sequence;
}

bool GameSequenceXMLParser::Parse(const pugi::xml_node& element) {
  // Overwrites the previous result even on failure: a wrong element leaves gameSequence null.
  gameSequence = Parse(element, GD::scenario());
  return gameSequence != nullptr;
}
