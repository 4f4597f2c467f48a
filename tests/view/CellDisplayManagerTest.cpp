// The highlight a move or retreat status calls for, and the colours of the highlights.
#include <gtest/gtest.h>

#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "map/CellDisplayManager.h"

namespace {

using M = CellMoveStatusType;
using S = CellSelectStatusType;

// Checks how move and retreat statuses, which can be combined as flags, become one highlight, and
// which colour each highlight is drawn in. A move status is matched as a whole value, so MoveOK
// gives LightOK but MoveOK with City gives None. Overrun is the exception and gives Option
// whatever flags come with it in these cases.
TEST(CellDisplayManagerTest, OnlySingleMoveStatusesColourAHexAndAnOverrunAlways) {
  struct Case {
    M status;
    S expected;
  };
  const Case cases[] = {
      {M::MoveOK, S::LightOK},
      {M::BySea, S::LightOK},
      {M::ForcedMarch1, S::ForcedMarch1},
      {M::ForcedMarch2, S::ForcedMarch2},
      {M::ForcedMarch3, S::ForcedMarch3},
      {M::MoveError, S::LightError},
      {M::MoveErrorProhibited, S::LightError},
      {M::Battle, S::Battle},
      {M::Overrun, S::Option},
      {M::Overrun | M::City | M::MoveOK, S::Option},
      {M::MoveOK | M::City, S::None},
      {M::ForcedMarch1 | M::ForcedMarch2, S::None},
      {M::MoveOrigin, S::None},
      {M::None, S::None},
  };
  // The status is printed as a number on failure, since every case shares this one line.
  for (const Case& c : cases) EXPECT_EQ(CellDisplayManager::Move2SelectStatus(c.status), c.expected) << int(c.status);
}

TEST(CellDisplayManagerTest, RetreatStatusesMapToTheirHighlights) {
  using R = CellRetreatStatusType;
  EXPECT_EQ(CellDisplayManager::Retreat2SelectStatus(R::OK), S::LightOK);
  EXPECT_EQ(CellDisplayManager::Retreat2SelectStatus(R::EnemyHex), S::Loss);
  EXPECT_EQ(CellDisplayManager::Retreat2SelectStatus(R::City), S::Option);
  EXPECT_EQ(CellDisplayManager::Retreat2SelectStatus(R::CityOverstacking), S::Warning);
  EXPECT_EQ(CellDisplayManager::Retreat2SelectStatus(R::Eliminated), S::None);
  // OK and City each have a highlight alone, yet together they equal neither and give None.
  EXPECT_EQ(CellDisplayManager::Retreat2SelectStatus(R::OK | R::City), S::None);
}

TEST(CellDisplayManagerTest, EachHighlightHasItsColourAndUnknownOnesAreTransparent) {
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::Battle), ImageUtil::colorBlueBattleMovement);
  // Action and Battle share one colour, so the two highlights cannot be told apart by it.
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::Action), ImageUtil::colorBlueBattleMovement);
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::Focus), ImageUtil::colorSelectFocus);
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::LightOK), ImageUtil::colorSelectLightOK);
  // Loss borrows the colour of the third forced march.
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::Loss), ImageUtil::colorForcedMarch3);
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::CountrySideProFR), ImageUtil::colorCountrySide1);
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::CountrySideAntiFR), ImageUtil::colorCountrySide2);
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::CountryNeutral), ImageUtil::colorCountryNeutral);
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S::None), Colors::Clear);
  // The cast makes a value with no colour of its own, which must come out as transparent as None
  // does.
  EXPECT_EQ(CellDisplayManager::CellInnerColor(S(21)), Colors::Clear);
}

TEST(CellDisplayManagerTest, HasMoveStatusWantsEveryFlag) {
  EXPECT_TRUE(CellDisplayManager::HasMoveStatus(M::MoveOK | M::City, M::City));
  // The two sides share MoveOK, but City is missing from the first, so a test for just one common
  // flag would wrongly give true.
  EXPECT_FALSE(CellDisplayManager::HasMoveStatus(M::MoveOK, M::MoveOK | M::City));
}

}  // namespace
