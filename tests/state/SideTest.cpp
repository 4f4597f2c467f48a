// The side tables: opposites, main nations, colours and the names that show a side.
#include <gtest/gtest.h>

#include "game/GameData.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

using S = SideType;

// Checks the lookups that turn a side into its opposite, its main nation, its colour and its
// picture names or text keys. The plain lookups are compared with tables, row by row. The main
// nation tests first fill the game state through Major, then change a side or the scenario's
// choice and ask again, so the order of steps within a test matters.
class SideTest : public GameStateTest {
 protected:
  std::shared_ptr<Nation> Major(NationType type, SideType side, Color color) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    return nation;
  }
};

TEST_F(SideTest, OppositeSwapsTheTwoSidesAndNoneWithBoth) {
  // Two calls do not lead back from every side: Neutral gives None, and None gives Both. The cast
  // numbers must fall to None as well.
  const std::pair<S, S> table[] = {{S::None, S::Both},     {S::ProFrench, S::AntiFrench}, {S::AntiFrench, S::ProFrench},
                                   {S::Both, S::None},     {S::Neutral, S::None},         {S::NotInPlay, S::None},
                                   {S::Unformed, S::None}, {S::Random, S::None},          {S(3), S::None},
                                   {S(42), S::None}};
  for (auto [side, opposite] : table) EXPECT_EQ(Side::Opposite(side), opposite) << EnumName(side);
  EXPECT_EQ(Side::Opposite(Side::Opposite(S::ProFrench)), S::ProFrench);
}

// One row of expected answers for a side; the braces fill it by position, so the member order must
// match the table.
struct NamesCase {
  S side;
  const char* flag;
  const char* button;
  const char* play;
  const char* medal;
  const char* seal;
};

TEST_F(SideTest, PictureNamesAndKeysBySide) {
  // Both and Random share one flag picture but have a button and a play key of their own.
  const NamesCase table[] = {
      {S::ProFrench, "HOME_PFR", "Btn_Play_PFR", "Play_PFR", "PFR_Medal_Victory", "PFR_Seal_Victory"},
      {S::AntiFrench, "HOME_AFR", "Btn_Play_AFR", "Play_AFR", "AFR_Medal_Victory", "AFR_Seal_Victory"},
      {S::Both, "HOME_AFRPFR", "Btn_Play_Both", "Play_Both", "", ""},
      {S::Random, "HOME_AFRPFR", "Btn_Play_Random", "Play_Random", "", ""},
      {S::Neutral, "", "", "", "", ""},
      {S::None, "", "", "", "", ""},
  };
  for (const auto& row : table) {
    EXPECT_EQ(Side::FlagImageName(row.side), row.flag) << EnumName(row.side);
    EXPECT_EQ(Side::ButtonStartImageName(row.side), row.button) << EnumName(row.side);
    EXPECT_EQ(Side::PlaySideTranslationKey(row.side), row.play) << EnumName(row.side);
    EXPECT_EQ(Side::MedalImageName(row.side), row.medal) << EnumName(row.side);
    EXPECT_EQ(Side::ScealImageName(row.side), row.seal) << EnumName(row.side);
  }
}

TEST_F(SideTest, TextKeysOfASide) {
  EXPECT_EQ(Side::TranslationKey_The(S::ProFrench), "The ProFrench");
  EXPECT_EQ(Side::TranslationKey_The(S::AntiFrench), "The AntiFrench");
  // Compared through L::Str, so the check does not depend on the wording of the loaded texts.
  EXPECT_EQ(Side::VictoryTitle(S::ProFrench), L::Str("Victory_French"));
  EXPECT_EQ(Side::VictoryTitle(S::AntiFrench), L::Str("Victory_AntiFrench"));
  EXPECT_EQ(Side::VictoryTitle(S::Both), L::Str("Victory_Draw"));
}

TEST_F(SideTest, SideWithoutMajorHasAFreshUndefinedMainNationOutsideTheGame) {
  Major(NationType::FR, S::ProFrench, Colors::Blue);
  // France is the only major and stands on the other side, yet the answer is still a nation that
  // can be dereferenced.
  auto main = Side::MainNation(S::AntiFrench);
  EXPECT_EQ(main->nationType(), NationType::Undefined);
  // Still only France: asking for the main nation must not add the placeholder to the game's
  // nations.
  EXPECT_EQ(GD::AllNations().size(), 1u);
  EXPECT_EQ(Side::Color(S::Neutral), Colors::White);
}

TEST_F(SideTest, MainNationIsTheScenariosWhenItIsAMajorOfTheSideElseTheFirstMajor) {
  // Kept in a typed pointer so that antiFrenchMain can be changed after the state has received the
  // scenario.
  auto scenario = std::make_shared<TestScenario>();
  GD::shared()->scenario = scenario;
  Major(NationType::AU, S::AntiFrench, Colors::White);
  Major(NationType::RU, S::AntiFrench, Colors::Green);
  auto england = Major(NationType::EN, S::AntiFrench, Colors::Red);
  // England was set up last, so the scenario's choice decides here and not the order.
  EXPECT_EQ(Side::MainNation(S::AntiFrench), england);
  EXPECT_EQ(Side::Color(S::AntiFrench), Colors::Red);

  // With England off the side the scenario's choice no longer counts, and Austria is taken ahead
  // of Russia.
  england->side = S::Neutral;
  EXPECT_EQ(Side::MainNation(S::AntiFrench)->nationType(), NationType::AU);

  scenario->antiFrenchMain = NationType::RU;
  EXPECT_EQ(Side::MainNation(S::AntiFrench)->nationType(), NationType::RU);
  // Austria and Russia; England is neutral by now.
  EXPECT_EQ(Side::Nations(S::AntiFrench).size(), 2u);
}

TEST_F(SideTest, MainNationWithoutScenarioIsFranceOrEngland) {
  // Austria comes first, so merely taking the first major would fail this test.
  Major(NationType::AU, S::ProFrench, Colors::White);
  auto france = Major(NationType::FR, S::ProFrench, Colors::Blue);
  EXPECT_EQ(Side::MainNation(S::ProFrench), france);
}

}  // namespace
