// Hot-seat games of the two scenarios of 1792 played to their last turn by scripted drivers, once
// straight through and once saved and reloaded before every segment, to the same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "infra/Constants.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/LaMarseillaise.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using C = Constants;
using test_support::ScenarioHarness;
using test_support::ScriptedEnd;

class ScriptedGame1792Test : public ScenarioHarness {
 protected:
  // Plays the title with the options twice from the same seed, straight and reloading, after the
  // scripts were set by arrange.
  std::pair<ScriptedEnd, ScriptedEnd> Twice(ScenarioTitle title, const std::vector<OptionType>& options,
                                            const std::function<void()>& arrange) {
    test_support::SeedRandom(17);
    Start(title, options);
    arrange();
    auto plain = PlayToEnd(false);
    Restart();
    test_support::SeedRandom(17);
    Start(title, options);
    arrange();
    auto reloaded = PlayToEnd(true);
    return {plain, reloaded};
  }
  // The document with the unit lines of each land force sorted: a reloaded force reads its units
  // back run by run, so units that arrive later may join it in another order than in the game that
  // was never reloaded, with the same units.
  static std::string UnitsInAnyOrder(const std::string& document) {
    std::istringstream in(document);
    std::string line, out;
    std::vector<std::string> units;
    bool inForce = false;
    while (std::getline(in, line)) {
      if (line.rfind("<LF ", 0) == 0) {
        inForce = true;
      } else if (inForce && line == "</LF>") {
        std::sort(units.begin(), units.end());
        for (const auto& unit : units) out += unit + "\n";
        units.clear();
        inForce = false;
      } else if (inForce) {
        units.push_back(line);
        continue;
      }
      out += line + "\n";
    }
    return out;
  }
  static void ExpectSameEnd(const ScriptedEnd& plain, const ScriptedEnd& reloaded, bool unitOrderMayDiffer = false) {
    EXPECT_TRUE(plain.ended);
    EXPECT_TRUE(reloaded.ended);
    EXPECT_GT(reloaded.reloads, 100);
    EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
    EXPECT_EQ(reloaded.segments, plain.segments);
    EXPECT_EQ(reloaded.winner, plain.winner);
    if (unitOrderMayDiffer)
      EXPECT_EQ(UnitsInAnyOrder(reloaded.document), UnitsInAnyOrder(plain.document));
    else
      EXPECT_EQ(reloaded.document, plain.document);
  }
};

TEST_F(ScriptedGame1792Test, KosciuszkoLongerGameReachesJanuary1793TheSameWayWhenReloadedAtEverySegment) {
  auto arrange = [this] {
    // Poland mobilises at Warsaw and Cracow in its first movement; Russia marches on Vilna in August.
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year != 1792 || month != 5) return;
      for (std::string_view city : {C::City_Warsaw, C::City_Cracow})
        for (const auto& force : ForcesAt(Hex(city)))
          if (force->MayMobilize()) force->Mobilize();
    };
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year != 1792 || month != 8) return;
      auto riga = ForceOf(LeaderName::Kreczetnikow);
      if (riga) Relocate(riga, Hex(C::City_Vilna));
    };
  };
  auto [plain, reloaded] = Twice(ScenarioTitle::Kosciuszko, {OptionType::Kosciuzsko_Longer}, arrange);
  EXPECT_EQ(plain.year, 1793);
  EXPECT_EQ(plain.month, 2) << "the last month played is January 1793";
  EXPECT_NE(plain.winner, SideType::None);
  ExpectSameEnd(plain, reloaded, true);
}

TEST_F(ScriptedGame1792Test, LaMarseillaiseReachesDecemberTheSameWayWhenReloadedAtEverySegment) {
  auto arrange = [this] {
    // Brunswick attacks Verdun in June; Dumouriez comes up there in September.
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year == 1792 && month == 6)
        if (auto brunswick = ForceOf(LeaderName::Brunswick)) Relocate(brunswick, Hex(C::City_Verdun));
    };
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year == 1792 && month == 9)
        if (auto rheims = ForceOf(LeaderName::Dumouriez)) Relocate(rheims, Hex(C::City_Verdun));
    };
  };
  auto [plain, reloaded] = Twice(ScenarioTitle::LaMarseillaise, {}, arrange);
  EXPECT_EQ(plain.year, 1793);
  EXPECT_EQ(plain.month, 1);
  EXPECT_NE(plain.winner, SideType::None);
  ExpectSameEnd(plain, reloaded);
}

}  // namespace
