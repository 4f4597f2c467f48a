// Every text key the campaigns' sources quote has an English text in the translation resource.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kRoot = std::filesystem::path(PELLMOOR_TEST_FIXTURES) / ".." / "..";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The keys a source quotes: the argument of every L::Str, and every literal of the campaigns'
// own key families, which the log entries and the diplomacy texts carry until they are shown.
std::set<std::string> QuotedKeys(const std::string& source) {
  static const std::regex localised(R"re(L::Str\(\s*"([^"]+)")re");
  static const std::regex family(R"re("((?:Scenario|Rule)_[A-Za-z0-9_]+)")re");
  std::set<std::string> keys;
  for (const std::regex* pattern : {&localised, &family})
    for (std::sregex_iterator match(source.begin(), source.end(), *pattern), end; match != end; ++match)
      keys.insert((*match)[1].str());
  return keys;
}

std::set<std::string> TranslatedKeys() {
  std::set<std::string> keys;
  std::ifstream in(kRoot / "assets" / "resources" / "Translations.txt");
  for (std::string line; std::getline(in, line);) {
    auto separator = line.find(';');
    if (separator != std::string::npos && separator + 1 < line.size()) keys.insert(line.substr(0, separator));
  }
  return keys;
}

TEST(CampaignTextsTest, TheScanFindsKeysInCallsAndInTheKeyFamiliesOnly) {
  const std::string sample = R"(text = L::Str("Napo"); Log("Scenario_X_Log_A", N::It);
      L::Str( "Rule_Y" ); events["GCG_TILSIT"] = "ON"; image = "ScenImg_X"; auto s = "Scenario_";)";
  EXPECT_EQ(QuotedKeys(sample), (std::set<std::string>{"Napo", "Rule_Y", "Scenario_X_Log_A"}));
}

TEST(CampaignTextsTest, EveryKeyQuotedUnderTheCampaignsHasAnEnglishText) {
  const std::set<std::string> translated = TranslatedKeys();
  ASSERT_GT(translated.size(), 500u) << "the translation resource was not read";
  std::set<std::string> quoted;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "src" / "scenarios" / "campaigns")) {
    if (!entry.is_regular_file()) continue;
    auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    for (const std::string& key : QuotedKeys(ReadAll(entry.path()))) {
      quoted.insert(key);
      EXPECT_TRUE(translated.contains(key)) << key << " quoted in " << entry.path().filename() << " has no text";
    }
  }
  EXPECT_GE(quoted.size(), 14u) << "the campaigns' sources were not scanned";
}

}  // namespace
