// Every localisation key the campaigns quote in their sources has an English text in the
// translation resource: a key without one would show as the key itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace {

const std::string kRoot = std::string(PELLMOOR_TEST_FIXTURES) + "/../..";

// Collects the part before the first semicolon of each line, leaving out comment lines and lines
// without a semicolon.
std::set<std::string> TranslatedKeys() {
  std::set<std::string> keys;
  std::istringstream lines(test_support::ReadText(kRoot + "/assets/resources/Translations.txt"));
  for (std::string line; std::getline(lines, line);) {
    auto separator = line.find(';');
    if (separator == std::string::npos || line.starts_with("//")) continue;
    // A key with nothing after its semicolon is left out: "Napo;" has size 5 and its separator at
    // 4, and 5 > 5 fails.
    if (line.size() > separator + 1) keys.insert(line.substr(0, separator));
  }
  return keys;
}

TEST(CampaignTextsTest, EveryKeyQuotedUnderTheCampaignsHasAnEnglishText) {
  // Finds only literals passed directly to L::Str, not keys held in a variable. The re delimiter
  // is needed because the pattern itself contains a bracket followed by a quote.
  const std::regex quoted(R"re(L::Str\("([^"]+)"\))re");
  auto translated = TranslatedKeys();
  ASSERT_TRUE(translated.contains("Napo")) << "the resource was read";
  int quotes = 0;
  std::error_code error;
  // With the error argument a directory that cannot be opened gives an empty walk instead of an
  // exception, hence the two checks after the loop.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot + "/src/scenarios/campaigns", error)) {
    if (!entry.is_regular_file()) continue;
    std::string source = test_support::ReadText(entry.path().string());
    for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) {
      ++quotes;
      EXPECT_TRUE(translated.contains((*it)[1].str())) << (*it)[1].str() << " in " << entry.path().filename();
    }
  }
  EXPECT_FALSE(error) << error.message();
  EXPECT_GT(quotes, 0) << "the sources were read";
}

}  // namespace
