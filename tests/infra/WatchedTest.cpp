// The counter of the model's watched facts: a change moves it, a change made while setting up
// quietly does not, however the quiet scopes nest.
#include <gtest/gtest.h>

#include "infra/Watched.h"

namespace {

TEST(ModelFactsTest, AChangeMovesTheCountButNotDuringAQuietSetUp) {
  Watched<int> value{1};
  const auto start = ModelFacts::Version();
  value = 2;
  EXPECT_EQ(ModelFacts::Version(), start + 1);
  value = 2;
  EXPECT_EQ(ModelFacts::Version(), start + 1) << "the same value is no change";
  {
    ModelFacts::QuietSetUp quiet;
    value = 3;
    {
      ModelFacts::QuietSetUp nested;
      value = 4;
    }
    value = 5;
    EXPECT_EQ(ModelFacts::Version(), start + 1);
  }
  value = 6;
  EXPECT_EQ(ModelFacts::Version(), start + 2);
  EXPECT_EQ(value.get(), 6);
}

}  // namespace
