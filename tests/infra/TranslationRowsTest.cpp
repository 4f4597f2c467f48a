// The English table against the sources: every key the game asks for by a literal has one row,
// and so has every key it builds from a prefix and a name of a small known set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "infra/LocalizeManager.h"
#include "map/SeaArea.h"
#include "map/TerrainType.h"
#include "online/CloudServices.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/ScenarioTitle.h"
#include "units/ForeignWar.h"
#include "units/NavalUnit.h"

namespace {

const std::string& Root() {
  static const std::string root = std::string(PELLMOOR_TEST_FIXTURES) + "/../..";
  return root;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The keys of the table, each with the number of its rows, read as the game reads them.
std::map<std::string, int> Rows() {
  std::map<std::string, int> rows;
  auto cells = LocalizeManager::ReadRows(ReadFile(Root() + "/assets/resources/Translations.txt"));
  for (std::size_t r = 1; r < cells.size(); ++r) {
    const std::string& key = cells[r].front();
    if (key.empty() || key.find("//") != std::string::npos) continue;
    if (cells[r].size() > 1 && !cells[r][1].empty()) ++rows[key];
  }
  return rows;
}

template <NamedEnum E>
std::vector<std::string> NamesOf(std::set<std::string> left = {}) {
  std::vector<std::string> names;
  for (const auto& entry : EnumTraits<E>::entries)
    if (!left.contains(std::string(entry.name))) names.emplace_back(entry.name);
  return names;
}

// The prefixes joined to a name at run time, each with the names the game joins to it. A prefix
// found in the sources but missing here fails the test, so that a new one is looked at.
std::map<std::string, std::vector<std::string>> JoinedKeys() {
  std::vector<std::string> months;
  for (int m = 1; m <= 12; ++m) months.push_back(std::to_string(m));
  auto terrain = NamesOf<TerrainType>();
  for (const auto& side : NamesOf<HexSideType>()) terrain.push_back(side);
  auto wars = NamesOf<ForeignWarType>();
  for (const auto& status : NamesOf<ForeignWarStatus>()) wars.push_back(status);
  // Tutorials show their own titles, and the help pseudo-scenario is never named.
  std::vector<std::string> scenarios;
  for (const auto& name : NamesOf<ScenarioTitle>({"None", "Help"}))
    if (!name.starts_with("Tutorial_")) scenarios.push_back(name);
  return {
      {"Nation_", NamesOf<NationType>()},
      {"MinorGroup_", NamesOf<MinorNationGroupType>()},
      {"Terrain_", terrain},
      {"Sea_", NamesOf<SeaAreaName>({"None"})},
      {"ForeignWar_", wars},
      {"Month_Short_", months},
      {"Month_Long_", months},
      // A leader's window and a port are described by other rows.
      {"LandUnit_Type_", NamesOf<LandUnitType>({"None", "Leader"})},
      {"NavalUnit_Type_", NamesOf<NavalUnitType>({"None", "Port"})},
      {"Scenario_", scenarios},
      {"CloudError_", NamesOf<GameManagerReturnType>()},
      // The score rows of the alliance window.
      {"Alliance_", {"City", "MajorPower", "Victory"}},
      // The weather row of the terrain legend: the weather's name, then its effects.
      {"Weather_",
       {"Clear", "Winter", "Cold", "Poor", "Wet", "Winter_Effects", "Cold_Effects", "Poor_Effects", "Wet_Effects"}},
  };
}

const std::regex& KeyLiteral() {
  static const std::regex key(R"re("([A-Za-z][A-Za-z0-9_]*)")re");
  return key;
}

// The argument text of every L::Str call: every literal in it is a key or a prefix, ternary
// branches included.
std::vector<std::string> StrArguments(const std::string& source) {
  std::vector<std::string> arguments;
  const std::string call = "L::Str(";
  for (auto at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
    std::size_t from = at + call.size(), i = from;
    int depth = 1;
    bool quoted = false;
    for (; i < source.size() && depth > 0; ++i) {
      char c = source[i];
      if (quoted) {
        if (c == '\\')
          ++i;
        else if (c == '"')
          quoted = false;
      } else if (c == '"') {
        quoted = true;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        --depth;
      }
    }
    arguments.push_back(source.substr(from, i - from));
  }
  return arguments;
}

struct Found {
  std::vector<std::string> keys;
  std::set<std::string> prefixes;
};

// The keys a source file asks for: through L::Str, and through the helpers and tables that pass
// a key on to it.
Found KeysOf(const std::filesystem::path& file, const std::string& source) {
  // Each pattern runs only on a file that holds its anchor: the scan covers the whole tree.
  struct PassedOn {
    const char* anchor;
    std::regex pattern;
  };
  static const std::vector<PassedOn> passedOn = {
      {"With", std::regex(R"re(\b(?:WithFigure|WithCount|WithScore)\(\s*"([A-Za-z][A-Za-z0-9_]*)")re")},
      {"auto s = [", std::regex(R"re(\bs\(\s*"([A-Za-z][A-Za-z0-9_]*)")re")},
      {"PELLMOOR_OPTION_CLASS",
       std::regex(R"re(PELLMOOR_OPTION_CLASS\(\s*\w+\s*,\s*\w+\s*,\s*"([A-Za-z][A-Za-z0-9_]*)")re")},
      {"PELLMOOR_OPTION_CLASS",
       std::regex(R"re(PELLMOOR_OPTION_CLASS\(\s*\w+\s*,\s*\w+\s*,\s*"[^"]*"\s*,\s*"([A-Za-z][A-Za-z0-9_]*)")re")},
      {"Key = ", std::regex(R"re((?:displayNameKey|descriptionKey) = "([A-Za-z][A-Za-z0-9_]*)")re")},
      {"reason = ", std::regex(R"re(\breason = "([A-Za-z][A-Za-z0-9_]*)")re")},
      {"End(", std::regex(R"re(\bEnd\([^;]*?"([A-Za-z][A-Za-z0-9_]*)"\))re")},
      {"key = ", std::regex(R"re(\bkey = "([A-Za-z][A-Za-z0-9_]*)")re")},
      {"AddLine(text,", std::regex(R"re(AddLine\(text,\s*"([A-Za-z][A-Za-z0-9_]*)")re")},
      {"Lines({", std::regex(R"re(Lines\(\{[^}]*?\s*"([A-Za-z][A-Za-z0-9_]*)")re")},
  };
  static const std::regex keyChoice(R"re(const char\* key = ([^;]*);)re");
  static const std::regex retreatKey(R"re(RetreatKey\(\) const override \{ return "([A-Za-z][A-Za-z0-9_]*)")re");
  // Inside the information rows of a counter every such literal is a key.
  static const std::regex listed(R"re("([A-Z][A-Za-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9])")re");

  Found found;
  auto literals = [&](const std::string& text) {
    for (std::sregex_iterator it(text.begin(), text.end(), KeyLiteral()), end; it != end; ++it) {
      std::string key = (*it)[1];
      if (key.ends_with("_"))
        found.prefixes.insert(key);
      else
        found.keys.push_back(key);
    }
  };
  for (const auto& argument : StrArguments(source)) literals(argument);
  for (const auto& [anchor, re] : passedOn) {
    if (source.find(anchor) == std::string::npos) continue;
    for (std::sregex_iterator it(source.begin(), source.end(), re), end; it != end; ++it)
      found.keys.push_back((*it)[1]);
  }
  if (source.find("const char* key = ") != std::string::npos)
    for (std::sregex_iterator it(source.begin(), source.end(), keyChoice), end; it != end; ++it) literals((*it)[1]);
  if (source.find("RetreatKey()") != std::string::npos)
    for (std::sregex_iterator it(source.begin(), source.end(), retreatKey), end; it != end; ++it) {
      found.keys.push_back((*it)[1]);
      found.keys.push_back(std::string((*it)[1]) + "_Details");
    }
  if (file.filename() == "UnitInfoWindows.cpp")
    for (std::sregex_iterator it(source.begin(), source.end(), listed), end; it != end; ++it)
      found.keys.push_back((*it)[1]);
  return found;
}

TEST(TranslationRows, NoKeyHasTwoRows) {
  auto rows = Rows();
  ASSERT_GT(rows.size(), 500u);
  std::vector<std::string> twice;
  for (const auto& [key, count] : rows)
    if (count > 1) twice.push_back(key);
  EXPECT_TRUE(twice.empty()) << ::testing::PrintToString(twice);
}

TEST(TranslationRows, EveryKeyLiteralOfTheSourcesHasARow) {
  auto rows = Rows();
  auto joined = JoinedKeys();
  std::vector<std::string> missing, unlistedPrefixes;
  std::set<std::string> prefixesSeen;
  int seen = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(Root() + "/src")) {
    auto extension = file.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    Found found = KeysOf(file.path(), ReadFile(file.path()));
    for (const auto& key : found.keys) {
      ++seen;
      if (!rows.contains(key)) missing.push_back(file.path().filename().string() + ": " + key);
    }
    for (const auto& prefix : found.prefixes) {
      prefixesSeen.insert(prefix);
      if (!joined.contains(prefix)) unlistedPrefixes.push_back(file.path().filename().string() + ": " + prefix);
    }
  }
  EXPECT_GT(seen, 400);
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_TRUE(unlistedPrefixes.empty()) << ::testing::PrintToString(unlistedPrefixes);
  // A listed prefix that no source uses any more would hide a stale list.
  for (const auto& [prefix, names] : joined) EXPECT_TRUE(prefixesSeen.contains(prefix)) << prefix;
}

TEST(TranslationRows, EveryKeyBuiltFromAKnownSetOfNamesHasARow) {
  auto rows = Rows();
  std::vector<std::string> missing;
  for (const auto& [prefix, names] : JoinedKeys())
    for (const auto& name : names)
      if (!rows.contains(prefix + name)) missing.push_back(prefix + name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The scan itself: a key hidden in a ternary, a helper or an option table is found, and a
// prefix is told apart from a key.
TEST(TranslationRows, TheScanFindsKeysPassedOnAndPrefixes) {
  std::string source = R"src(
    return L::Str(success ? "Log_Yes" : "Log_No") + " (" + L::Str("Nation_" + EnumName(n)) + ")";
    rules->push_back(Row(T::Morale, WithFigure("CombatLoss_X", figure), n));
    PELLMOOR_OPTION_CLASS(Option_A, Option, "Option_A_Name", "Option_A_Description");
    const char* key = broken ? "Siege_A" : (value < roll ? "Siege_B" : "Siege_C");
    std::string RetreatKey() const override { return "Step_Away"; }
    L::Str(RetreatKey() + "_Details");
  )src";
  Found found = KeysOf("Any.cpp", source);
  std::set<std::string> keys(found.keys.begin(), found.keys.end());
  EXPECT_EQ(keys, (std::set<std::string>{"Log_Yes", "Log_No", "CombatLoss_X", "Option_A_Name", "Option_A_Description",
                                         "Siege_A", "Siege_B", "Siege_C", "Step_Away", "Step_Away_Details"}));
  EXPECT_EQ(found.prefixes, std::set<std::string>{"Nation_"});
}

}  // namespace
