// The grand campaign's event keys, whose spelling saved games rely on, and how their values are read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "infra/LogUtil.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "support/TestSupport.h"

namespace {

using test_support::PellmoorTest;
using GC = TheGrandCampaign;

class GrandCampaignKeysTest : public PellmoorTest {
 protected:
  int LogLinesNaming(const std::string& key) const {
    int lines = 0;
    for (const auto& entry : LogUtil::Entries())
      if (entry.condition.find(key) != std::string::npos) ++lines;
    return lines;
  }
  TheGrandCampaign campaign;
};

// A renamed key would silently lose that part of every saved campaign.
TEST_F(GrandCampaignKeysTest, EveryKeyIsSpeltAsItsOwnNameAndNoTwoShareOne) {
#define KEY(name) \
  { GC::name, #name }
  struct Case {
    std::string_view key;
    const char* name;
  };
  const Case cases[] = {KEY(GCG_MADRIDFR),
                        KEY(GCG_LISBONFR),
                        KEY(GCG_SP_EXPFORCE),
                        KEY(GCG_AU_EXPFORCE),
                        KEY(GCG_PR_EXPFORCE),
                        KEY(GCG_PR_LIBERATED),
                        KEY(GCG_RU_LIBERATED),
                        KEY(GCG_TILSIT),
                        KEY(GCG_TILSIT_DIEROLL),
                        KEY(GCG_PO_DUCHY),
                        KEY(GCG_PO_KINGDOM),
                        KEY(GCG_PO_GREATERPOLAND),
                        KEY(GCG_PO_NOPOLAND),
                        KEY(GCG_PRESBURG_TIROL),
                        KEY(GCG_PRESBURG_VENETIA),
                        KEY(GCG_SP_ENTRY),
                        KEY(GCG_AU_AFR),
                        KEY(GCG_PR_AFR),
                        KEY(GCG_PR_NOALLIANCE),
                        KEY(GCG_NAPO_EXILE),
                        KEY(GCG_NAPO_RETURN),
                        KEY(GCG_NAPO_END),
                        KEY(GCG_NAPO_FLIGHT),
                        KEY(GCG_TYPHUS),
                        KEY(GCG_VICTORYFR_AUTOMARGINAL_SKIPPED)};
#undef KEY
  std::set<std::string_view> distinct;
  for (const Case& c : cases) {
    EXPECT_EQ(c.key, c.name);
    distinct.insert(c.key);
  }
  EXPECT_EQ(distinct.size(), 25u);
}

// Turns, counts and rolls come from a saved file: whatever text a key holds, the campaign reads a
// whole number from 0 to 1,000, so no date or count computed from it can overflow.
TEST_F(GrandCampaignKeysTest, ATurnCountOrRollOutsideZeroToAThousandReadsAsZeroWithOneLogLine) {
  struct Case {
    const char* text;
    int value;
    int logLines;
  };
  for (const Case& c :
       {Case{"95", 95, 0}, Case{"0", 0, 0}, Case{"1000", 1000, 0}, Case{"1001", 0, 1}, Case{"2147483647", 0, 1},
        Case{"-2147483648", 0, 1}, Case{"x", 0, 1}, Case{"ON", 0, 1}, Case{"", 0, 1}}) {
    LogUtil::ResetForTests();
    campaign.events[std::string(GC::GCG_NAPO_RETURN)] = c.text;
    EXPECT_EQ(campaign.EventValue(GC::GCG_NAPO_RETURN), c.value) << '"' << c.text << '"';
    EXPECT_EQ(LogLinesNaming(std::string(GC::GCG_NAPO_RETURN)), c.logLines) << '"' << c.text << '"';
  }
  LogUtil::ResetForTests();
  campaign.events[Scenario::ConqueredKey(NationType::AU)] = "x";
  EXPECT_EQ(campaign.NbTimesMPConqered(NationType::AU), 0);
  EXPECT_EQ(LogLinesNaming("CONQUERED_AU"), 1);
  EXPECT_EQ(campaign.EventValue(GC::GCG_TILSIT), 0) << "an absent key";
  EXPECT_EQ(LogLinesNaming(std::string(GC::GCG_TILSIT)), 0) << "an absent key is no damage";
}

}  // namespace
