// The forced-march, HUD, battle and diplomacy channels: values stored before the raise, flags across a new game.
#include <gtest/gtest.h>

#include "channels/BattleGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "channels/LandMoveGameEvent.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "state/AllianceGameEvent.h"
#include "support/TestSupport.h"

namespace {

class BattleAndMoveChannelsTest : public test_support::PellmoorTest {};

// What a listener of the forced-march channel reads while it is told.
struct ForcedMarchListener {
  std::shared_ptr<LandMoveGameEvent> channel;
  // The starting -1 matches neither the sent values nor the 0 after a reset, so a listener that
  // was never called cannot pass for one that was.
  int roll = -1, extra = -1;
  bool french = false, guard = false;
  std::shared_ptr<LandForce> force;
  // The raise hands over no arguments, so the listener reads the channel's fields. It sees the new
  // attempt only if they are stored before the raise.
  void Heard() {
    roll = channel->dieRoll;
    extra = channel->extraMPAttempted;
    french = channel->useFrenchModifier;
    guard = channel->useFrenchGuardModifier;
    force = channel->force;
  }
};

TEST_F(BattleAndMoveChannelsTest, AForcedMarchAttemptIsStoredBeforeTheListenersHearIt) {
  auto channel = GE::GetOrCreate<LandMoveGameEvent>();
  ForcedMarchListener listener;
  listener.channel = channel;
  channel->onForcedMarchingAttempted.Add(&listener, &ForcedMarchListener::Heard);
  auto force = std::make_shared<LandForce>();

  // The extra movement comes first and the roll second. Different numbers, and one flag true with
  // the other false, make a swapped pair show.
  channel->SendForcedMarchingResult(2, 5, force, nullptr, true, false);

  EXPECT_EQ(listener.roll, 5);
  EXPECT_EQ(listener.extra, 2);
  EXPECT_TRUE(listener.french);
  EXPECT_FALSE(listener.guard);
  EXPECT_EQ(listener.force, force);

  // The reset clears the channel in place: the pointer taken earlier still leads to the same
  // object, now emptied.
  GE::Reset();
  EXPECT_EQ(channel->force, nullptr);
  EXPECT_EQ(channel->dieRoll, 0);
  EXPECT_EQ(channel->extraMPAttempted, 0);
  EXPECT_FALSE(channel->useFrenchModifier);
}

TEST_F(BattleAndMoveChannelsTest, TheDiplomacyPanelIsToBeRefreshedOnANewChannelAndAfterAReset) {
  auto channel = GE::GetOrCreate<AllianceGameEvent>();
  EXPECT_TRUE(channel->IsDiplomacyPanelToBerefreshed());
  channel->DiplomacyPanelRefreshed();
  EXPECT_FALSE(channel->IsDiplomacyPanelToBerefreshed());
  channel->RefreshDiplomacyPanel();
  EXPECT_TRUE(channel->IsDiplomacyPanelToBerefreshed());
  // The flag is lowered again first, so that the reset alone can be what raises it.
  channel->DiplomacyPanelRefreshed();
  GE::Reset();
  EXPECT_TRUE(channel->IsDiplomacyPanelToBerefreshed());
}

struct Heard {
  int count = 0;
  void Hear() { ++count; }
};

TEST_F(BattleAndMoveChannelsTest, EachNoticeRaisesItsOwnListOnly) {
  auto hud = GE::GetOrCreate<HUDGameEvent>();
  auto battle = GE::GetOrCreate<BattleGameEvent>();
  Heard contextMenu, supplyPath, withdrawal, siege;
  hud->onContextMenuUpdated.Add(&contextMenu, &Heard::Hear);
  hud->onContextMenuSupplyPath.Add(&supplyPath, &Heard::Hear);
  battle->onWithdrawal.Add(&withdrawal, &Heard::Hear);
  battle->onLaySiege.Add(&siege, &Heard::Hear);

  // One notice on the HUD channel and two on the battle channel: the lists not called must stay at
  // 0, and both withdrawals must be heard rather than merged into one.
  hud->SentContextMenuUpdated();
  battle->SendWithdrawal();
  battle->SendWithdrawal();

  EXPECT_EQ(contextMenu.count, 1);
  EXPECT_EQ(supplyPath.count, 0);
  EXPECT_EQ(withdrawal.count, 2);
  EXPECT_EQ(siege.count, 0);
}

TEST_F(BattleAndMoveChannelsTest, AClosedBattleWindowsPanelsReadAsNone) {
  auto channel = GE::GetOrCreate<NavalBattleGameEvent>();
  auto window = engine::SceneObject::Create("window");
  auto attacker = engine::SceneObject::Create("attacker", window.get());
  channel->attackSide = attacker->GetHandle();
  ASSERT_EQ(channel->attackSide.Get(), attacker.get());
  // Destroying the window takes its child with it. The test still holds the attacker by a shared
  // pointer, so the handle turns empty because the object was destroyed, not because its memory
  // was released.
  window->Destroy();
  EXPECT_FALSE(channel->attackSide);
  EXPECT_FALSE(channel->defendSide);
}

}  // namespace
