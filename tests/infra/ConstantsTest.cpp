// The shared constants and the separated lists that saved files hold.
#include <gtest/gtest.h>

#include <set>

#include "infra/Constants.h"
#include "infra/SeparatedText.h"
#include "support/TestSupport.h"

namespace {

using namespace separated_text;

// Fixes the text form of separated lists together with the constants behind it. Plain lists and
// pairs put " -- " after every entry, pairs set " ; " between key and value, and composite keys
// join their parts with a comma; what is joined is split again to prove the round trip. Option
// lists differ, with the separator only between entries and a "?" after options to confirm.
class SeparatedTextTest : public test_support::PellmoorTest {};

TEST_F(SeparatedTextTest, ListsCarryASeparatorAfterEveryEntryAndReadBack) {
  EXPECT_EQ(JoinList({"A"}), "A -- ");
  EXPECT_EQ(JoinList({"A", "B"}), "A -- B -- ");
  EXPECT_EQ(JoinList({}), "");
  // Blanks and commas inside an entry survive because a list is split at the whole " -- " text.
  // The empty list has to come back with no entries, not with one empty entry.
  for (const std::vector<std::string>& entries :
       {std::vector<std::string>{"A"}, {"A", "B", "C"}, {}, {"with blank", "x,y"}})
    EXPECT_EQ(SplitList(JoinList(entries)), entries);
}

TEST_F(SeparatedTextTest, DictionariesAndCompositeKeysRoundTrip) {
  std::vector<std::pair<std::string, std::string>> pairs = {{"A", "3"}, {"B", "1"}};
  EXPECT_EQ(JoinPairs(pairs), "A ; 3 -- B ; 1 -- ");
  EXPECT_EQ(SplitPairs(JoinPairs(pairs)), pairs);
  std::string key = JoinCompositeKey({"FR", "Production"});
  EXPECT_EQ(JoinPairs({{key, "2"}}), "FR,Production ; 2 -- ");
  // Reading goes from the outside in: the pair is split first, then its key. The comma in the key
  // does not clash with either of the outer separators.
  auto read = SplitPairs("FR,Production ; 2 -- ");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(SplitCompositeKey(read[0].first), (std::vector<std::string>{"FR", "Production"}));
}

TEST_F(SeparatedTextTest, AMalformedEntryIsSkippedWithALogLineAndTheRestIsRead) {
  // "broken" has no " ; " and so gives no key and value. Its neighbours keep their order, and the
  // log names the dropped entry.
  auto read = SplitPairs("A ; 1 -- broken -- B ; 2 -- ");
  EXPECT_EQ(read, (std::vector<std::pair<std::string, std::string>>{{"A", "1"}, {"B", "2"}}));
  EXPECT_TRUE(test_support::LogContains("broken"));
}

TEST_F(SeparatedTextTest, OptionListsHaveNoTrailingSeparatorAndMarkOptionsToConfirm) {
  std::vector<OptionEntry> options = {{"CavalryCharge", true}, {"LocalAttrition", false}};
  EXPECT_EQ(JoinOptions(options), "CavalryCharge? -- LocalAttrition");
  EXPECT_EQ(SplitOptions(JoinOptions(options)), options);
  EXPECT_EQ(JoinOptions({}), "");
  // Empty text means no options, not one option with an empty name.
  EXPECT_TRUE(SplitOptions("").empty());
}

TEST(ConstantsTest, SeparatorTextsAndLimits) {
  // The blanks belong to the separators, so a plain hyphen as in "Brest-Litovsk" does not split an
  // entry.
  EXPECT_EQ(Constants::Separator, " -- ");
  EXPECT_EQ(Constants::Separator2, " ; ");
  EXPECT_EQ(Constants::Separator3, ",");
  EXPECT_EQ(Constants::OptionToBeConfirmed, "?");
  EXPECT_EQ(Constants::INFINITE, 99999);
  EXPECT_EQ(Constants::File_MaxNumberOfSavedGames, 99);
  EXPECT_EQ(Constants::Victory_Overwhelming, "Victory_Overwhelming");
}

TEST(ConstantsTest, CityNamesAreUniqueAndSpelledAsTheMapKnowsThem) {
  EXPECT_EQ(Constants::AllCities.size(), 147u);
  // A set drops duplicates, so equal sizes prove that no name occurs twice.
  std::set<std::string_view> unique(Constants::AllCities.begin(), Constants::AllCities.end());
  EXPECT_EQ(unique.size(), Constants::AllCities.size());
  // The accented letter is spelled as its two UTF-8 bytes, so the check does not depend on how
  // this source is encoded.
  EXPECT_EQ(Constants::City_Konigsberg, "K\xC3\xB6nigsberg");
  EXPECT_EQ(Constants::City_StPetersburg, "St. Petersburg");
  EXPECT_EQ(Constants::City_BrestLitovsk, "Brest-Litovsk");
  EXPECT_EQ(Constants::City_ElArish, "El Arish");
  EXPECT_EQ(Constants::City_Paris, "Paris");
  EXPECT_EQ(Constants::AllCities.front(), "Brest");
  EXPECT_EQ(Constants::AllCities.back(), "Malta");
}

}  // namespace
