// Writing and reading <AIState>: the tables of the computer's three workers that outlive a segment.
#include "ai/AIStateXML.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "ai/AIBattleManager.h"
#include "ai/AICacheXML.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "forces/LandForceXML.h"
#include "forces/LandForceXMLParser.h"
#include "forces/MoveOption.h"
#include "infra/Constants.h"
#include "infra/NumberText.h"
#include "infra/SeparatedText.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "persistence/XMLParser.h"
#include "scenario/Hedgehog.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/Leader.h"

using xml_attribute::Log;
using xml_attribute::Shown;

namespace {

constexpr char kTag[] = "AIState";
// The largest score the computer works with is a few hundred; a file's score beyond this is damage.
constexpr double MAXSCORE = 1e9;
// Attack rounds of one phase: a scenario allows a dozen at most.
constexpr int MAXROUNDS = 99;
// Combat steps of a garrison, and of what a supply depot feeds.
constexpr int MAXSTEPS = 9999;
// The movement points of an option: an empty stack's allowance is 99999, and an option reached by
// sea keeps the allowance less what it spent.
constexpr int MAXDISTANCE = 999999;
// Every move status flag set at once.
constexpr int ALLMOVESTATUS = 16383;

// Room for one number of the element and the separator after it.
constexpr std::size_t kNumberRoom = 12;

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* PutNumber(char* out, int value) { return std::to_chars(out, out + kNumberRoom, value).ptr; }

char* PutNumbers(char* out, const std::vector<int>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i) out = Put(out, Constants::Separator3);
    out = PutNumber(out, numbers[i]);
  }
  return out;
}

// The element is written at every save and is mostly numbers, which need no escaping: they are
// formatted straight into the text, a whole list in room made once.
void AppendNumber(std::string& text, int value) {
  char buffer[kNumberRoom];
  text.append(buffer, PutNumber(buffer, value));
}

void AppendNumbers(std::string& text, const std::vector<int>& numbers) {
  const std::size_t start = text.size();
  text.resize(start + numbers.size() * kNumberRoom);
  char* end = PutNumbers(text.data() + start, numbers);
  text.resize(std::size_t(end - text.data()));
}

void Open(std::string& text, std::string_view name) {
  text += name;
  text += "=\"";
}

void Close(std::string& text) { text += "\" "; }

void AppendAttribute(std::string& text, std::string_view name, int value) {
  Open(text, name);
  AppendNumber(text, value);
  Close(text);
}

void AppendAttribute(std::string& text, std::string_view name, std::string_view value) {
  Open(text, name);
  text += XmlEscape(value);
  Close(text);
}

// For a text of numbers and separators, which holds nothing to escape.
void AppendPlainAttribute(std::string& text, std::string_view name, std::string_view value) {
  Open(text, name);
  text += value;
  Close(text);
}

void AppendNumbersAttribute(std::string& text, std::string_view name, const std::vector<int>& numbers) {
  Open(text, name);
  AppendNumbers(text, numbers);
  Close(text);
}

void AppendTag(std::string& text, std::string_view tag) {
  text += '<';
  text += tag;
  text += ' ';
}

// "key ; value -- " of a list of pairs.
void AppendPair(std::string& text, int key, std::string_view value) {
  AppendNumber(text, key);
  text += Constants::Separator2;
  text += value;
  text += Constants::Separator;
}

// One move option with its path, in room made once.
void AppendOption(std::string& text, const MoveOption& option) {
  const auto& path = option.HexPath();
  const std::size_t start = text.size();
  text.resize(start + 32 + (3 + path.size()) * kNumberRoom);
  char* out = Put(text.data() + start, "<O h=\"");
  out = PutNumber(out, option.hex);
  out = Put(out, "\" d=\"");
  out = PutNumber(out, option.distance);
  out = Put(out, "\" st=\"");
  out = PutNumber(out, int(option.status));
  out = Put(out, "\" p=\"");
  out = PutNumbers(out, path);
  out = Put(out, "\" />\n");
  text.resize(std::size_t(out - text.data()));
}

// Names forces by their place in the saved list of land forces. A force that has left play (merged
// into another, eliminated) while the tables still hold it is named after them, and written whole
// in the element, as the computer goes on weighing it until its tables are next rebuilt.
class Writer {
 public:
  explicit Writer(const std::vector<std::shared_ptr<LandForce>>& saved) {
    ordinals_.reserve(saved.size());
    placed_.reserve(saved.size());
    for (const auto& force : saved)
      if (force) {
        const int ordinal = int(ordinals_.size()) + 1;
        ordinals_.emplace(force.get(), ordinal);
        placed_.emplace_back(force.get(), ordinal);
      }
  }

  // The forces out of play with their units; a unit that also stands in a force written before it
  // (one in play, or an earlier one out of play) is named there, as the very same unit. Only a
  // save with such forces needs to know where the units stand.
  void AppendGone(std::string& text) {
    if (gone_.empty()) return;
    for (const auto& [force, ordinal] : placed_) Place(*force, ordinal);
    for (std::size_t i = 0; i < gone_.size(); ++i) {
      const auto& force = gone_[i];
      const int ordinal = KnownOrdinal(force.get());
      text += "<Gone u=\"";
      const auto units = force->GetLandUnits();
      for (std::size_t u = 0; u < units.size(); ++u) {
        if (u) text += Constants::Separator3;
        auto found = unitPlaces_.find(units[u].get());
        if (found == unitPlaces_.end()) {
          text += '-';
          continue;
        }
        AppendNumber(text, found->second.first);
        text += '.';
        AppendNumber(text, int(found->second.second));
      }
      text += "\" >\n";
      Place(*force, ordinal);
      land_force_xml::AppendXML(*force, text);
      text += "</Gone>\n";
    }
  }

  // 0 for none; a force out of play gets the next place after the forces in play.
  int Ordinal(const std::shared_ptr<LandForce>& force) {
    if (!force) return 0;
    auto found = ordinals_.find(force.get());
    if (found != ordinals_.end()) return found->second;
    gone_.push_back(force);
    return ordinals_.emplace(force.get(), int(ordinals_.size()) + 1).first->second;
  }

  // 0 for a force the saved game does not hold in play or among the forces out of play named so far.
  int KnownOrdinal(const LandForce* force) const {
    auto found = ordinals_.find(force);
    return found == ordinals_.end() ? 0 : found->second;
  }

  // Gives the forces out of play of the group their places, writing nothing.
  void Name(const LandForceGroup& group) {
    for (const auto& force : group) Ordinal(force);
  }

  void AppendForces(std::string& text, const LandForceGroup& group) {
    bool first = true;
    for (const auto& force : group)
      if (int ordinal = Ordinal(force)) {
        if (!first) text += Constants::Separator3;
        first = false;
        AppendNumber(text, ordinal);
      }
  }

  void AppendForcesAttribute(std::string& text, std::string_view name, const LandForceGroup& group) {
    Open(text, name);
    AppendForces(text, group);
    Close(text);
  }

  // "hex ; forces -- " for each hex of the group.
  void AppendSupport(std::string& text, std::string_view name, const SimulatedLandBattle::SupportGroup& support) {
    Open(text, name);
    for (const auto& [hex, group] : support) {
      AppendNumber(text, hex);
      text += Constants::Separator2;
      AppendForces(text, group);
      text += Constants::Separator;
    }
    Close(text);
  }

  void AppendAttack(std::string& text, const char* tag, const SimulatedLandBattle& battle) {
    AppendTag(text, tag);
    AppendAttribute(text, "ah", battle.attackHexNumber);
    AppendAttribute(text, "dh", battle.defenseHexNumber);
    AppendAttribute(text, "as", EnumName(battle.attackerSide));
    AppendForcesAttribute(text, "a", battle.attackingForces);
    AppendForcesAttribute(text, "d", battle.defendingForces);
    if (!battle.attackingSupportGroup.empty()) AppendSupport(text, "asg", battle.attackingSupportGroup);
    if (!battle.defendingSupportGroup.empty()) AppendSupport(text, "dsg", battle.defendingSupportGroup);
    if (!battle.attackingSupply.empty()) {
      std::vector<std::pair<std::string, std::string>> plan;
      for (const auto& [nation, type] : battle.attackingSupply) plan.emplace_back(EnumName(nation), EnumName(type));
      AppendAttribute(text, "sup", separated_text::JoinPairs(plan));
    }
    if (battle.attackingLeader) AppendAttribute(text, "aln", EnumName(battle.attackingLeader->leaderName));
    if (battle.defendingLeader) AppendAttribute(text, "dln", EnumName(battle.defendingLeader->leaderName));
    AppendPlainAttribute(text, "sc", number_text::FormatDouble(battle.computedScore));
    if (battle.isAssault) AppendPlainAttribute(text, "asl", "YES");
    if (battle.isApproximative) AppendPlainAttribute(text, "ap", "YES");
    text += "/>\n";
  }

 private:
  void Place(const LandForce& force, int ordinal) {
    const auto units = force.GetLandUnits();
    for (std::size_t i = 0; i < units.size(); ++i) unitPlaces_.emplace(units[i].get(), std::make_pair(ordinal, i));
  }

  std::unordered_map<const LandForce*, int> ordinals_;
  // The forces in play with their places, whose units a force out of play may share.
  std::vector<std::pair<const LandForce*, int>> placed_;
  std::vector<std::shared_ptr<LandForce>> gone_;
  // Where each unit written so far stands: its force's place and its index there.
  std::unordered_map<const LandUnit*, std::pair<int, std::size_t>> unitPlaces_;
};

// Reads what the writer wrote, within bounds: hexes of the map, forces of the document.
class Reader {
 public:
  explicit Reader(const std::vector<std::shared_ptr<LandForce>>& forces) : forces_(forces), grid_(GD::map()) {}

  // A force out of play that the tables name after the forces in play; its units that stand in a
  // force read before it are those very units.
  void AddGone(const pugi::xml_node& element) {
    auto lf = element.child("LF");
    std::shared_ptr<LandForce> force;
    if (lf && gone_.Take()) force = ForceXMLParser::Parse(lf, false);
    if (!force) {
      Log(element.name(), "no force; the place is kept empty");
      forces_.push_back(nullptr);
      return;
    }
    force->number = xml_attribute::WholeNumber(lf, "n", -1);
    auto units = force->GetLandUnits();
    auto places = separated_text::SplitCompositeKey(xml_attribute::Text(element, "u"));
    for (std::size_t i = 0; i < units.size() && i < places.size(); ++i)
      if (auto same = UnitAt(places[i])) units[i] = same;
    force->RemoveAllLandUnits();
    force->AddLandUnits(units);
    forces_.push_back(force);
  }

  // The unit of a "force.index" place; null for "-" and for a place that holds none.
  std::shared_ptr<LandUnit> UnitAt(std::string_view place) const {
    auto dot = place.find('.');
    if (dot == std::string_view::npos) return nullptr;
    auto ordinal = number_text::ParseInt(place.substr(0, dot));
    auto index = number_text::ParseInt(place.substr(dot + 1));
    if (!ordinal || !index || *ordinal < 1 || *ordinal > int(forces_.size()) || *index < 0) return nullptr;
    const auto& force = forces_[std::size_t(*ordinal - 1)];
    if (!force) return nullptr;
    auto units = force->GetLandUnits();
    return *index < int(units.size()) ? units[std::size_t(*index)] : nullptr;
  }

  // A leader of the forces read, in play first: the very unit a table names.
  std::shared_ptr<Leader> FindLeader(LeaderName name) const {
    if (auto onMap = GD::FindLeader(name)) return onMap;
    for (const auto& force : forces_)
      if (force)
        for (const auto& unit : force->GetLandUnits())
          if (auto leader = std::dynamic_pointer_cast<Leader>(unit); leader && leader->leaderName == name)
            return leader;
    return nullptr;
  }

  // The numbers of a "," list, each taken from the element's allowance; null when the attribute
  // is absent (a list that was null), logged pieces that are no number dropped.
  std::optional<std::vector<int>> NumberList(const pugi::xml_node& element, const char* name) {
    auto attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    return NumberList(element.name(), name, attribute.as_string());
  }

  // One log line per list, however many of its pieces are dropped.
  std::vector<int> NumberList(const char* tag, const char* name, std::string_view text) {
    std::vector<int> numbers;
    int dropped = 0;
    std::string_view first;
    static_assert(Constants::Separator3.size() == 1);
    constexpr char kComma = Constants::Separator3.front();
    // A number is read where its piece starts; only a piece that is no number is looked for its end.
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
      if (!budget_.Take()) break;
      int number = 0;
      auto read = std::from_chars(at, end, number);
      if (read.ec == std::errc() && (read.ptr == end || *read.ptr == kComma)) {
        numbers.push_back(number);
        at = read.ptr == end ? end : read.ptr + 1;
        continue;
      }
      const char* comma = std::find(at, end, kComma);
      if (dropped++ == 0) first = std::string_view(at, std::size_t(comma - at));
      at = comma == end ? end : comma + 1;
    }
    if (dropped > 0)
      Log(tag, std::string(name) + " " + Shown(first) + " is not a number; dropped" +
                   (dropped > 1 ? " with " + std::to_string(dropped - 1) + " more" : std::string()));
    return numbers;
  }

  // A cell of the map or one of its off-map numbers.
  bool IsHex(int hex) const {
    if (hex == LandBattle::kOutOfMapHex) return true;
    return grid_ && (grid_->IndexOfHex(hex) >= 0 || hex == grid_->outOfMapMinimalHex);
  }

  std::vector<int> KeepHexes(const char* tag, const char* name, std::vector<int> hexes) const {
    int dropped = 0;
    int first = 0;
    std::erase_if(hexes, [&](int hex) {
      if (IsHex(hex)) return false;
      if (dropped++ == 0) first = hex;
      return true;
    });
    if (dropped > 0)
      Log(tag, std::string(name) + " hex " + std::to_string(first) + " is no hex of the map; dropped" +
                   (dropped > 1 ? " with " + std::to_string(dropped - 1) + " more" : std::string()));
    return hexes;
  }

  std::optional<std::vector<int>> Hexes(const pugi::xml_node& element, const char* name) {
    auto numbers = NumberList(element, name);
    if (!numbers) return std::nullopt;
    return KeepHexes(element.name(), name, std::move(*numbers));
  }

  std::shared_ptr<std::vector<int>> HexList(const pugi::xml_node& element, const char* name) {
    auto hexes = Hexes(element, name);
    return hexes ? std::make_shared<std::vector<int>>(std::move(*hexes)) : nullptr;
  }

  // The hex of one attribute; nullopt, logged, when it is none.
  std::optional<int> Hex(const pugi::xml_node& element, const char* name) {
    std::string text = xml_attribute::Text(element, name);
    auto hex = number_text::ParseInt(text);
    if (hex && IsHex(*hex)) return hex;
    Log(element.name(), std::string(name) + " " + Shown(text) + " is no hex of the map; the entry is dropped");
    return std::nullopt;
  }

  std::shared_ptr<LandForce> Force(const char* tag, const char* name, int ordinal) const {
    if (ordinal >= 1 && ordinal <= int(forces_.size()) && forces_[std::size_t(ordinal - 1)])
      return forces_[std::size_t(ordinal - 1)];
    Log(tag, std::string(name) + " names force " + std::to_string(ordinal) + ", which the document lacks; dropped");
    return nullptr;
  }

  LandForceGroup ForcesOf(const char* tag, const char* name, std::string_view text) {
    LandForceGroup group;
    int dropped = 0;
    int first = 0;
    for (int ordinal : NumberList(tag, name, text)) {
      if (ordinal >= 1 && ordinal <= int(forces_.size()) && forces_[std::size_t(ordinal - 1)]) {
        group.Add(forces_[std::size_t(ordinal - 1)]);
      } else if (dropped++ == 0) {
        first = ordinal;
      }
    }
    if (dropped > 0)
      Log(tag, std::string(name) + " names force " + std::to_string(first) + ", which the document lacks; dropped" +
                   (dropped > 1 ? " with " + std::to_string(dropped - 1) + " more" : std::string()));
    return group;
  }

  LandForceGroup Forces(const pugi::xml_node& element, const char* name) {
    return ForcesOf(element.name(), name, xml_attribute::Text(element, name));
  }

  std::shared_ptr<LandForce> OneForce(const pugi::xml_node& element, const char* name) {
    auto ordinal = number_text::ParseInt(xml_attribute::Text(element, name));
    return Force(element.name(), name, ordinal.value_or(0));
  }

  std::optional<double> Score(const pugi::xml_node& element, const char* name) {
    return Score(element.name(), name, xml_attribute::Text(element, name));
  }

  std::optional<double> Score(const char* tag, const char* name, std::string_view text) {
    auto value = number_text::ParseDouble(text);
    if (value && std::abs(*value) <= MAXSCORE) return value;
    Log(tag, std::string(name) + " " + Shown(text) + " is no score; the entry is dropped");
    return std::nullopt;
  }

  int Bounded(const pugi::xml_node& element, const char* name, int low, int high, int fallback) {
    return xml_attribute::LoggedNumber(element, element.name(), name, fallback, low, high);
  }

  template <class E>
  E Name(const pugi::xml_node& element, const char* name, E fallback) {
    return xml_attribute::LoggedEnumeration(element, element.name(), name, fallback);
  }

  SimulatedLandBattle::SupportGroup Support(const pugi::xml_node& element, const char* name) {
    SimulatedLandBattle::SupportGroup support;
    for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, name))) {
      auto pair = separated_text::SplitPair(entry);
      auto hex = pair ? number_text::ParseInt(pair->first) : std::nullopt;
      if (!hex || !IsHex(*hex) || !budget_.Take()) {
        Log(element.name(), std::string(name) + " entry " + Shown(entry) + " is dropped");
        continue;
      }
      support[*hex] = ForcesOf(element.name(), name, pair->second);
    }
    return support;
  }

  // A leader on the map, else one made by name, as the battle keeps the leaders it picked.
  std::shared_ptr<Leader> Commander(const pugi::xml_node& element, const char* name) {
    auto leaderName = Name(element, name, LeaderName::None);
    if (leaderName == LeaderName::None) return nullptr;
    if (auto known = FindLeader(leaderName)) return known;
    return std::make_shared<Leader>(leaderName);
  }

  std::shared_ptr<SimulatedLandBattle> Attack(const pugi::xml_node& element) {
    auto attackHex = Hex(element, "ah");
    auto defenseHex = Hex(element, "dh");
    if (!attackHex || !defenseHex || !budget_.Take()) return nullptr;
    SimulatedLandBattle::SupplyPlan supply;
    for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "sup"))) {
      auto pair = separated_text::SplitPair(entry);
      auto nation = pair ? xml_attribute::KnownValue(pair->first, NationType::Undefined) : NationType::Undefined;
      auto type =
          pair ? xml_attribute::KnownValue(pair->second, AIForceSupplyType::Undefined) : AIForceSupplyType::Undefined;
      if (nation == NationType::Undefined || !pair || EnumName(type) != pair->second) {
        Log(element.name(), "sup entry " + Shown(entry) + " is dropped");
        continue;
      }
      supply[nation] = type;
    }
    auto battle = std::make_shared<SimulatedLandBattle>(
        Forces(element, "a"), Forces(element, "d"), *attackHex, *defenseHex, Name(element, "as", SideType::None),
        std::move(supply), Support(element, "asg"), Support(element, "dsg"));
    battle->AssignLeader(Commander(element, "aln"), true);
    battle->AssignLeader(Commander(element, "dln"), false);
    battle->computedScore = Score(element, "sc").value_or(0);
    battle->isAssault = xml_attribute::Flag(element, "asl");
    battle->isApproximative = xml_attribute::Flag(element, "ap");
    return battle;
  }

  bool TakeNumbers(int count) { return budget_.Take(count) == count; }

 private:
  std::vector<std::shared_ptr<LandForce>> forces_;
  std::shared_ptr<HexGrid> grid_;
  xml_attribute::Allowance budget_{kTag, "numbers", AIStateXML::MAXNUMBERS};
  xml_attribute::Allowance gone_{kTag, "forces out of play", ForcesXMLParser::kMaxForces};
};

bool Is(const pugi::xml_node& element, std::string_view tag) { return std::string_view(element.name()) == tag; }

// --- The move worker: planned attacks, committed forces, move options, garrisons, hedgehogs.

void AppendMoveWorker(Writer& writer, std::string& text) {
  auto& worker = AIMoveManagerSingleton::Instance();
  for (const auto& battle : worker.landAttacks)
    if (battle) writer.AppendAttack(text, "Attack", *battle);
  if (worker.committedForcesToBattle.Count() > 0 || worker.enemyCommittedForcesToBattle.Count() > 0) {
    // The enemy's forces out of play are named first, as saves have always named them.
    writer.Name(worker.enemyCommittedForcesToBattle);
    AppendTag(text, "Committed");
    writer.AppendForcesAttribute(text, "f", worker.committedForcesToBattle);
    writer.AppendForcesAttribute(text, "e", worker.enemyCommittedForcesToBattle);
    text += "/>\n";
  }
  // Forces that shared one list when it was made keep sharing it: a path added for one is seen by all.
  std::unordered_map<const MoveOptionList*, int> lists;
  for (const auto& [force, options] : worker.moveHexesPerForce) {
    const int ordinal = writer.Ordinal(force);
    if (!ordinal) continue;
    auto known = lists.find(options.get());
    const bool first = options && known == lists.end();
    const int id = !options ? 0 : first ? int(lists.size()) + 1 : known->second;
    if (first) lists.emplace(options.get(), id);
    AppendTag(text, "MoveOptions");
    AppendAttribute(text, "f", ordinal);
    AppendAttribute(text, "l", id);
    if (!first) {
      text += "/>\n";
      continue;
    }
    text += ">\n";
    for (const auto& option : *options)
      if (option) AppendOption(text, *option);
    text += "</MoveOptions>\n";
  }
  text += ai_cache_xml::HedgehogsXML("Hedgehog", worker.hedgehogs);
}

void ReadMoveOptions(const pugi::xml_node& element, Reader& reader, std::unordered_map<int, MoveOptionListPtr>& lists) {
  auto force = reader.OneForce(element, "f");
  const int id = xml_attribute::WholeNumber(element, "l", -1);
  if (!force || id < 0) return;
  auto& worker = AIMoveManagerSingleton::Instance();
  if (id == 0) {
    worker.moveHexesPerForce[force] = nullptr;
    return;
  }
  auto& list = lists[id];
  if (!list) {
    list = std::make_shared<MoveOptionList>();
    for (const auto& child : element.children("O")) {
      auto hex = reader.Hex(child, "h");
      auto path = reader.Hexes(child, "p");
      if (!hex || !reader.TakeNumbers(3)) continue;
      auto option = std::make_shared<MoveOption>(*hex, reader.Bounded(child, "d", -MAXDISTANCE, MAXDISTANCE, 0),
                                                 CellMoveStatusType(reader.Bounded(child, "st", 0, ALLMOVESTATUS, 0)));
      if (path) option->SetHexPath(std::move(*path));
      list->push_back(std::move(option));
    }
  }
  worker.moveHexesPerForce[force] = list;
}

// --- The battle worker: the attack survey and the scores it keeps.

// Gives the forces out of play that the battle worker's tables hold their places: saves have
// always numbered these before those of the move worker, whose tables are written first.
void NameBattleWorkerForces(Writer& writer) {
  auto& worker = AIBattleManagerSingleton::Instance();
  for (const auto& [hexes, group] : worker.potentialAttackDefenseHexes) writer.Name(group);
  for (const auto& [hex, group] : worker.potentialAttackedHexes) writer.Name(group);
  for (const auto& [hex, groups] : worker.threatenedHexes) {
    writer.Name(groups.second);
    writer.Name(groups.first);
  }
}

void AppendBattleWorker(Writer& writer, std::string& text) {
  auto& worker = AIBattleManagerSingleton::Instance();
  for (const auto& [hexes, group] : worker.potentialAttackDefenseHexes) {
    AppendTag(text, "AttackFrom");
    AppendAttribute(text, "x", hexes.first);
    AppendAttribute(text, "y", hexes.second);
    writer.AppendForcesAttribute(text, "f", group);
    text += "/>\n";
  }
  for (const auto& [hex, group] : worker.potentialAttackedHexes) {
    AppendTag(text, "Attacked");
    AppendAttribute(text, "y", hex);
    writer.AppendForcesAttribute(text, "f", group);
    text += "/>\n";
  }
  for (const auto& [hex, groups] : worker.threatenedHexes) {
    AppendTag(text, "Threatened");
    AppendAttribute(text, "h", hex);
    writer.AppendForcesAttribute(text, "a", groups.first);
    writer.AppendForcesAttribute(text, "d", groups.second);
    text += "/>\n";
  }
  for (const auto& [key, hexes] : worker.attackableHexesCache) {
    AppendTag(text, "Attackable");
    AppendAttribute(text, "h", key.first);
    AppendAttribute(text, "s", EnumName(key.second));
    AppendNumbersAttribute(text, "y", hexes);
    text += "/>\n";
  }
  // A side surveyed without a score still says that a survey was made.
  for (const auto& [side, scores] : worker.bestAttackScorePerEnemyForce) {
    AppendTag(text, "Scores");
    AppendAttribute(text, "s", EnumName(side));
    Open(text, "v");
    for (const auto& [force, score] : scores)
      // The placeholders of empty hexes are keys no later search asks again.
      if (int ordinal = writer.KnownOrdinal(force.get())) AppendPair(text, ordinal, number_text::FormatDouble(score));
    Close(text);
    text += "/>\n";
  }
  for (const auto& [hex, score] : worker.threatScorePerHex) {
    AppendTag(text, "Threat");
    AppendAttribute(text, "h", hex);
    AppendPlainAttribute(text, "v", number_text::FormatDouble(score));
    text += "/>\n";
  }
}

void ReadScores(const pugi::xml_node& element, Reader& reader) {
  const SideType side = reader.Name(element, "s", SideType::None);
  if (side != SideType::ProFrench && side != SideType::AntiFrench) return;
  auto& scores = AIBattleManagerSingleton::Instance().BestAttackScorePerEnemyForce(side);
  for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "v"))) {
    auto pair = separated_text::SplitPair(entry);
    auto ordinal = pair ? number_text::ParseInt(pair->first) : std::nullopt;
    auto score = pair ? reader.Score(element.name(), "v", pair->second) : std::nullopt;
    auto force = ordinal ? reader.Force(element.name(), "v", *ordinal) : nullptr;
    if (force && score && reader.TakeNumbers(2)) scores[force] = *score;
  }
}

// --- The supply worker: its model of the side's supply as last built and updated.

void AppendHexList(std::string& text, const std::shared_ptr<std::vector<int>>& list) {
  if (list) AppendNumbersAttribute(text, "h", *list);
}

void AppendSupplyWorker(std::string& text) {
  auto& worker = AISupplyManagerSingleton::Instance();
  if (!worker.IsBuilt()) return;
  AppendTag(text, "Supply");
  AppendAttribute(text, "s", EnumName(worker.side));
  if (worker.HasVirtualMaps()) AppendPlainAttribute(text, "v", "YES");
  text += ">\n";
  auto perNation = [&text](const char* tag, const AISupplyManagerSingleton::PerNation& table) {
    for (const auto& [nation, list] : table) {
      AppendTag(text, tag);
      AppendAttribute(text, "n", EnumName(nation));
      AppendHexList(text, list);
      text += "/>\n";
    }
  };
  perNation("Sources", worker.mainSupplySourcesPerNationType);
  perNation("Supplied", worker.mainSuppliedHexesPerNationType);
  perNation("Ring", worker.mainSuppliedHexesPerNationType_OuterRing);
  // Depth 0 of the virtual areas is the main area itself, which every later update grows.
  auto virtualAreas = [&text](const char* tag, const AISupplyManagerSingleton::PerNationAnd& table,
                              const AISupplyManagerSingleton::PerNation& main) {
    for (const auto& [key, list] : table) {
      AppendTag(text, tag);
      AppendAttribute(text, "n", EnumName(key.first));
      AppendAttribute(text, "d", key.second);
      auto same = main.find(key.first);
      if (list && same != main.end() && same->second == list)
        AppendPlainAttribute(text, "m", "YES");
      else
        AppendHexList(text, list);
      text += "/>\n";
    }
  };
  virtualAreas("Virtual", worker.virtualSuppliedHexesPerNationType, worker.mainSuppliedHexesPerNationType);
  virtualAreas("VirtualRing", worker.virtualSuppliedHexesPerNationType_OuterRing,
               worker.mainSuppliedHexesPerNationType_OuterRing);
  for (const auto& [key, list] : worker.directSupplyingHexes) {
    AppendTag(text, "Direct");
    AppendAttribute(text, "n", EnumName(key.first));
    AppendAttribute(text, "x", key.second);
    AppendHexList(text, list);
    text += "/>\n";
  }
  perNation("Depots", worker.supplyDepotCache);
  for (const auto& [key, value] : worker.supplyDepotValueCache) {
    AppendTag(text, "DepotValue");
    AppendAttribute(text, "n", EnumName(key.first));
    AppendAttribute(text, "x", key.second);
    AppendAttribute(text, "v", value);
    text += "/>\n";
  }
  perNation("ForceHexes", worker.forceHexes);
  text += "</Supply>\n";
}

void ReadSupply(const pugi::xml_node& element, Reader& reader) {
  auto& worker = AISupplyManagerSingleton::Instance();
  worker.side = reader.Name(element, "s", SideType::None);
  for (const auto& child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const NationType nation = reader.Name(child, "n", NationType::Undefined);
    if (nation == NationType::Undefined) {
      Log(child.name(), "the entry names no nation; dropped");
      continue;
    }
    if (Is(child, "Sources")) {
      worker.mainSupplySourcesPerNationType[nation] = reader.HexList(child, "h");
    } else if (Is(child, "Supplied")) {
      worker.mainSuppliedHexesPerNationType[nation] = reader.HexList(child, "h");
    } else if (Is(child, "Ring")) {
      worker.mainSuppliedHexesPerNationType_OuterRing[nation] = reader.HexList(child, "h");
    } else if (Is(child, "Virtual") || Is(child, "VirtualRing")) {
      const bool ring = Is(child, "VirtualRing");
      const int depth = reader.Bounded(child, "d", 0, 9, 0);
      auto& main = ring ? worker.mainSuppliedHexesPerNationType_OuterRing : worker.mainSuppliedHexesPerNationType;
      auto& table =
          ring ? worker.virtualSuppliedHexesPerNationType_OuterRing : worker.virtualSuppliedHexesPerNationType;
      auto same = main.find(nation);
      table[{nation, depth}] =
          xml_attribute::Flag(child, "m") && same != main.end() ? same->second : reader.HexList(child, "h");
    } else if (Is(child, "Direct")) {
      if (auto hex = reader.Hex(child, "x")) worker.directSupplyingHexes[{nation, *hex}] = reader.HexList(child, "h");
    } else if (Is(child, "Depots")) {
      worker.supplyDepotCache[nation] = reader.HexList(child, "h");
    } else if (Is(child, "DepotValue")) {
      if (auto hex = reader.Hex(child, "x"); hex && reader.TakeNumbers(2))
        worker.supplyDepotValueCache[{nation, *hex}] = reader.Bounded(child, "v", 0, MAXSTEPS, 0);
    } else if (Is(child, "ForceHexes")) {
      worker.forceHexes[nation] = reader.HexList(child, "h");
    } else {
      Log("Supply", "the child " + Shown(child.name()) + " is unknown; skipped");
    }
  }
  worker.RestoreBuild(true, xml_attribute::Flag(element, "v"));
}

}  // namespace

std::string AIStateXML::ToXML(const std::vector<std::shared_ptr<LandForce>>& savedForces) {
  Writer writer(savedForces);
  auto& moves = AIMoveManagerSingleton::Instance();
  auto& battles = AIBattleManagerSingleton::Instance();
  // The tables name the forces out of play as they go; these are written first, so that a reader
  // knows every force before it is named.
  std::string tables;
  NameBattleWorkerForces(writer);
  AppendMoveWorker(writer, tables);
  AppendBattleWorker(writer, tables);
  AppendSupplyWorker(tables);
  if (auto scenario = GD::scenario())
    if (const std::string caches = scenario->AICachesToXML(); !caches.empty()) {
      tables += "<ScenarioCaches>\n";
      tables += caches;
      tables += "</ScenarioCaches>\n";
    }

  std::string text;
  text.reserve(tables.size() + 4096);
  AppendTag(text, "AIState");
  AppendAttribute(text, "s", EnumName(moves.side));
  AppendAttribute(text, "r", AIMoveManager::round);
  if (battles.globalThreatScore != 0)
    AppendPlainAttribute(text, "gts", number_text::FormatDouble(battles.globalThreatScore));
  if (!moves.garrisonNeeds.empty()) {
    Open(text, "gn");
    for (const auto& [hex, steps] : moves.garrisonNeeds) {
      AppendNumber(text, hex);
      text += Constants::Separator2;
      AppendNumber(text, steps);
      text += Constants::Separator;
    }
    Close(text);
  }
  // The hexes the attack rounds attack from and on, which the leaders' step reads.
  if (!moves.landAttackHexes.empty()) AppendNumbersAttribute(text, "lah", moves.landAttackHexes);
  if (!moves.landAttackedHexes.empty()) AppendNumbersAttribute(text, "ldh", moves.landAttackedHexes);
  auto sequence = GD::GameSequence();
  if (auto recorded = moves.moveSegment.lock(); recorded && sequence && recorded == sequence->CurrentSegment())
    AppendPlainAttribute(text, "ms", "YES");
  text += ">\n";
  writer.AppendGone(text);
  text += tables;
  text += "</AIState>\n";
  return text;
}

bool AIStateXML::Parse(const pugi::xml_node& element, const std::vector<std::shared_ptr<LandForce>>& readForces) {
  if (!Is(element, kTag)) return false;
  Reader reader(readForces);
  auto& moves = AIMoveManagerSingleton::Instance();
  auto& battles = AIBattleManagerSingleton::Instance();
  moves.side = reader.Name(element, "s", SideType::None);
  AIMoveManager::round = reader.Bounded(element, "r", 0, MAXROUNDS, 0);
  if (xml_attribute::Present(element, "gts")) battles.globalThreatScore = reader.Score(element, "gts").value_or(0);
  for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "gn"))) {
    auto pair = separated_text::SplitPair(entry);
    auto hex = number_text::ParseInt(pair ? std::string_view(pair->first) : std::string_view());
    auto steps = number_text::ParseInt(pair ? std::string_view(pair->second) : std::string_view());
    if (!hex || !reader.IsHex(*hex) || !steps || *steps < 0 || *steps > MAXSTEPS || !reader.TakeNumbers(2)) {
      Log(kTag, "gn entry " + Shown(entry) + " is dropped");
      continue;
    }
    moves.garrisonNeeds[*hex] = *steps;
  }
  if (auto hexes = reader.Hexes(element, "lah")) moves.landAttackHexes = std::move(*hexes);
  if (auto hexes = reader.Hexes(element, "ldh")) moves.landAttackedHexes = std::move(*hexes);
  if (xml_attribute::Flag(element, "ms"))
    if (auto sequence = GD::GameSequence()) moves.moveSegment = sequence->CurrentSegment();

  std::unordered_map<int, MoveOptionListPtr> lists;
  for (const auto& child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    if (Is(child, "Gone")) {
      reader.AddGone(child);
    } else if (Is(child, "Attack")) {
      if (auto battle = reader.Attack(child)) moves.landAttacks.push_back(battle);
    } else if (Is(child, "Committed")) {
      moves.committedForcesToBattle = reader.Forces(child, "f");
      moves.enemyCommittedForcesToBattle = reader.Forces(child, "e");
    } else if (Is(child, "MoveOptions")) {
      ReadMoveOptions(child, reader, lists);
    } else if (Is(child, "Hedgehog")) {
      moves.hedgehogs.push_back(ai_cache_xml::ReadHedgehog(child));
    } else if (Is(child, "ScenarioCaches")) {
      if (auto scenario = GD::scenario())
        for (const auto& cache : child.children())
          if (cache.type() == pugi::node_element) scenario->ReadAICaches(cache);
    } else if (Is(child, "AttackFrom")) {
      auto x = reader.Hex(child, "x");
      auto y = reader.Hex(child, "y");
      if (x && y) battles.potentialAttackDefenseHexes[{*x, *y}] = reader.Forces(child, "f");
    } else if (Is(child, "Attacked")) {
      if (auto y = reader.Hex(child, "y")) battles.potentialAttackedHexes[*y] = reader.Forces(child, "f");
    } else if (Is(child, "Threatened")) {
      if (auto hex = reader.Hex(child, "h"))
        battles.threatenedHexes[*hex] = {reader.Forces(child, "a"), reader.Forces(child, "d")};
    } else if (Is(child, "Attackable")) {
      auto hex = reader.Hex(child, "h");
      const SideType side = reader.Name(child, "s", SideType::None);
      auto hexes = reader.Hexes(child, "y");
      if (hex && hexes) battles.attackableHexesCache[{*hex, side}] = std::move(*hexes);
    } else if (Is(child, "Scores")) {
      ReadScores(child, reader);
    } else if (Is(child, "Threat")) {
      auto hex = reader.Hex(child, "h");
      auto score = reader.Score(child, "v");
      if (hex && score) battles.threatScorePerHex[*hex] = *score;
    } else if (Is(child, "Supply")) {
      ReadSupply(child, reader);
    } else {
      Log(kTag, "the child " + Shown(child.name()) + " is unknown; skipped");
    }
  }
  return true;
}
