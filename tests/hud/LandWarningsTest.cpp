// The warning lines under a land force's rows: their texts, their order and the reuse of lines.
#include <gtest/gtest.h>

#include "hud/LandCommandsFixture.h"
#include "hud/commands/ContextMenuLandWarnings.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "units/Leader.h"

namespace land_commands_test {
namespace {

using U = LandUnitType;

class AllianceScenario : public test_support::TestScenario {
 public:
  bool AllianceInUse() const override { return true; }
};

class LandWarningsTest : public LandCommandsTest {
 protected:
  // The base SetUp creates the rows and a plain game; the second StartGame then replaces that game
  // with one where alliances are in use. The block is built last, under the existing rows object.
  void SetUp() override {
    LandCommandsTest::SetUp();
    StartGame(std::make_shared<AllianceScenario>());
    block = ContextMenuLandWarnings::Build(rows.get());
  }
  // Austria attacks the French force beside Munich; the round has been fought.
  std::shared_ptr<LandBattle> Battle(const std::shared_ptr<LandForce>& defender) {
    // The defender must already stand beside Munich. The result is null if Init declines, so
    // callers check it before going on.
    Place(Hex("Munich"), NationType::AU, {U::I, U::I, U::Leader});
    auto attacker = GD::LocatedForcesFromSideAtHexNumber(SideType::AntiFrench, Hex("Munich"))[0];
    auto battle = LandBattle::Init(attacker, defender->hexNumber());
    if (battle) battle->combatOccuredThisRound = true;
    return battle;
  }
  // Gives the position of a line in display order, or -1. The whole text must match, so a line
  // with a value appended, such as "(3)", is not found this way.
  std::ptrdiff_t At(const std::string& key) const {
    auto found = std::find(block->warnings.begin(), block->warnings.end(), L::Str(key));
    return found == block->warnings.end() ? -1 : found - block->warnings.begin();
  }
  std::vector<std::string> VictoryLines() const {
    std::vector<std::string> lines;
    for (const auto& text : block->warnings)
      if (text.rfind(L::Str("Force_Warning_Victory"), 0) == 0) lines.push_back(text);
    return lines;
  }
  int ShownLines() const {
    int shown = 0;
    // Counts active lines, because surplus ones stay in the list and are merely switched off.
    for (auto* line : block->Lines()) shown += line->Object()->ActiveSelf() ? 1 : 0;
    return shown;
  }

  // Not owned: the block lives in the object tree under rows and is gone once TearDown releases
  // it.
  ContextMenuLandWarnings* block = nullptr;
};

TEST_F(LandWarningsTest, AForceFirstIntoBattleThatMustWithdrawHearsOfTheEndBeforeTheWithdrawal) {
  auto defender = Place(Beside(Hex("Munich")), NationType::FR, {U::I, U::I});
  auto battle = Battle(defender);
  ASSERT_NE(battle, nullptr);
  defender->firstIntoBattle = true;
  defender->demoralizedLevel = 9;
  InSegment<VoluntaryWithdrawalSegment>(SideType::ProFrench);
  ASSERT_TRUE(defender->MayWithDrawFromBattle());
  block->Set(defender);
  // Both lines must be present before their order is compared. A missing first line would give -1
  // and pass the comparison by accident.
  ASSERT_GE(At("Force_Warning_EndBattle"), 0);
  ASSERT_GE(At("Force_Warning_MandatoryWithdraw"), 0);
  EXPECT_LT(At("Force_Warning_EndBattle"), At("Force_Warning_MandatoryWithdraw"));
  EXPECT_TRUE(block->isVisible());
  // In the mandatory withdrawal itself the line is not repeated.
  InSegment<MandatoryWithdrawalSegment>(SideType::ProFrench);
  block->Set(defender);
  // The battle and the force are unchanged, so the segment alone removes this line while the end
  // of battle line stays.
  EXPECT_EQ(At("Force_Warning_MandatoryWithdraw"), -1);
  EXPECT_GE(At("Force_Warning_EndBattle"), 0);
}

TEST_F(LandWarningsTest, NapoleonsLargeStackBringsTheAllianceValuePlusOne) {
  int hex = Beside(Hex("Munich"));
  auto defender = std::make_shared<LandForce>();
  for (int i = 0; i < 4; ++i) defender->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, U::I));
  defender->AddLandUnit(std::make_shared<Leader>(LeaderName::Napoleon));
  // Keeps the force that GD returns, as the battle and the block must work with the one in play.
  defender = GD::SetNewForceInPlayInHex(defender, hex);
  auto battle = Battle(defender);
  ASSERT_NE(battle, nullptr);
  InSegment<VoluntaryWithdrawalSegment>(SideType::ProFrench);
  battle->AddLargeStack(hex, SideType::ProFrench);
  battle->SetNapoleonHex(hex);
  block->Set(defender);
  // With Napoleon at the large stack's hex there is one line, worth 3. Moving him off with -1
  // leaves the stack, and the same line drops to 1.
  EXPECT_EQ(VictoryLines(), std::vector<std::string>{L::Str("Force_Warning_Victory") + "(3)"});
  battle->SetNapoleonHex(-1);
  block->Set(defender);
  EXPECT_EQ(VictoryLines(), std::vector<std::string>{L::Str("Force_Warning_Victory") + "(1)"});
}

TEST_F(LandWarningsTest, LinesAreReusedAndTheSurplusHidden) {
  block->ShowWarnings({"a", "b"});
  EXPECT_EQ(block->Lines().size(), 2u);
  block->ShowWarnings({"1", "2", "3", "4", "5"});
  EXPECT_EQ(block->Lines().size(), 5u);
  EXPECT_EQ(ShownLines(), 5);
  block->ShowWarnings({"only"});
  // Going from five texts to one keeps all five line objects and hides four, so the next longer
  // list can use them again.
  EXPECT_EQ(block->Lines().size(), 5u);
  EXPECT_EQ(ShownLines(), 1);
  EXPECT_EQ(block->Lines().front()->_Text->text, "only");
  EXPECT_TRUE(block->isVisible());
  // An empty list hides the whole block and not just its lines.
  block->ShowWarnings({});
  EXPECT_FALSE(block->isVisible());
}

TEST_F(LandWarningsTest, AForceOfTheOtherSideOrNoForceHidesTheBlock) {
  InSegment<MovementSegment>(SideType::AntiFrench);
  // Makes the block visible first, so that hiding it is the work of Set. The same is done again
  // before the null force.
  block->ShowWarnings({"shown"});
  auto enemy = Place(Hex("Munich"), NationType::AU, {U::I});
  // A morale loss gives the force something to warn about, and the running segment is its own
  // side's. It is hidden because it belongs to the computer's side.
  enemy->demoralizedLevel = 3;
  block->Set(enemy);
  EXPECT_FALSE(block->isVisible());
  block->ShowWarnings({"shown"});
  block->Set(std::shared_ptr<LandForce>());
  EXPECT_FALSE(block->isVisible());
}

}  // namespace
}  // namespace land_commands_test
