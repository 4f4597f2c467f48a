// The event hub and callback lists: lookups, registration, removal, reset and raise semantics.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "infra/GameEvent.h"
#include "support/TestSupport.h"

namespace {

// Checks the hub that keeps event objects by class, and the callback lists such events carry.
// Events enter the hub through GetOrCreate or Add and are appended at the end; lookups take the
// first match, removal the last, and both accept derived classes. The hub is one shared object, so
// the counts expected here hold only if each test starts with it empty. Callback lists follow the
// same pattern: they run from front to back, and Remove takes the last equal entry.
struct AlphaEvent : GameEvent {
  int resets = 0;
  CallbackList onChange;
  void Reset() override { ++resets; }
};
struct BetaEvent : GameEvent {};
// Two sibling classes derive from this one, so a lookup or removal by the base class has two
// candidates.
struct RulesEvent : GameEvent {};
struct LossEvent : RulesEvent {};
struct ProductionEvent : RulesEvent {};

class GameEventTest : public test_support::PellmoorTest {};

TEST_F(GameEventTest, GetOrCreateReturnsOneObjectRegisteredAtTheEnd) {
  // BetaEvent goes in first so that finding the other event at index 1 proves it was appended.
  GE::GetOrCreate<BetaEvent>();
  auto first = GE::GetOrCreate<AlphaEvent>();
  auto second = GE::GetOrCreate<AlphaEvent>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(GameEventManager::Instance().count(), 2u);
  EXPECT_EQ(GameEventManager::Instance()[1], first);
}

TEST_F(GameEventTest, AddRefusesASecondObjectOfExactlyTheSameClass) {
  auto registered = std::make_shared<AlphaEvent>();
  auto refused = std::make_shared<AlphaEvent>();
  GE::Add(registered);
  // The second object is dropped without an error, so code that goes on using its own pointer
  // would hold an event that lookups do not return.
  GE::Add(refused);
  EXPECT_EQ(GameEventManager::Instance().Count(), 1u);
  EXPECT_EQ(GE::GetOrCreate<AlphaEvent>(), registered);
}

TEST_F(GameEventTest, LookupsMatchDerivedClassesButRegistrationComparesExactClasses) {
  auto loss = std::make_shared<LossEvent>();
  auto production = std::make_shared<ProductionEvent>();
  GE::Add(loss);
  GE::Add(production);
  EXPECT_EQ(GameEventManager::Instance().Count(), 2u);
  EXPECT_EQ(GE::Get<RulesEvent>(), loss);
  // The derived object satisfies the request, so no plain RulesEvent is created.
  EXPECT_EQ(GE::GetOrCreate<RulesEvent>(), loss);
  EXPECT_EQ(GE::Get<ProductionEvent>(), production);
}

TEST_F(GameEventTest, RemoveUnregistersTheLastMatchingObject) {
  auto loss = std::make_shared<LossEvent>();
  auto production = std::make_shared<ProductionEvent>();
  GE::Add(loss);
  GE::Add(production);
  // Both objects match the base class. Production was added later, so it is the one removed,
  // although Get by the same class returns loss.
  EXPECT_TRUE(GE::Remove<RulesEvent>());
  EXPECT_EQ(GE::Get<RulesEvent>(), loss);
  EXPECT_EQ(GE::Get<ProductionEvent>(), nullptr);
}

TEST_F(GameEventTest, RemoveWithoutMatchReturnsFalseAndTryGetFailsAfterRemoval) {
  GE::GetOrCreate<BetaEvent>();
  EXPECT_FALSE(GE::Remove<AlphaEvent>());
  EXPECT_EQ(GameEventManager::Instance().Count(), 1u);
  GE::GetOrCreate<AlphaEvent>();
  EXPECT_TRUE(GE::Remove<AlphaEvent>());
  std::shared_ptr<AlphaEvent> found;
  EXPECT_FALSE(GE::TryGet(found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(GameEventTest, GetAndTryGetNeverCreate) {
  std::shared_ptr<AlphaEvent> found;
  EXPECT_EQ(GE::Get<AlphaEvent>(), nullptr);
  EXPECT_FALSE(GE::TryGet(found));
  EXPECT_EQ(GameEventManager::Instance().count(), 0u);
}

TEST_F(GameEventTest, IndexerAnswersNothingOutsideTheList) {
  GE::GetOrCreate<AlphaEvent>();
  auto& hub = GameEventManager::Instance();
  EXPECT_EQ(hub[-1], nullptr);
  // The first index past the end, here 1, must answer null just as -1 does.
  EXPECT_EQ(hub[long(hub.count())], nullptr);
  EXPECT_NE(hub[0], nullptr);
}

TEST_F(GameEventTest, ResetResetsEveryChannelAndKeepsSubscriptions) {
  struct Listener {
    int calls = 0;
    void Heard() { ++calls; }
  } listener;
  auto alpha = GE::GetOrCreate<AlphaEvent>();
  alpha->onChange.Add(&listener, &Listener::Heard);
  // AlphaEvent::Reset only counts its calls, so the raise below shows that the hub itself drops no
  // subscriptions.
  GE::Reset();
  EXPECT_EQ(alpha->resets, 1);
  alpha->onChange.Raise();
  EXPECT_EQ(listener.calls, 1);
}

// A receiver that records its calls in a shared journal.
struct Recorder {
  std::string name;
  // Borrowed, like the list below: both must outlive the recorder's use of them.
  std::vector<std::string>* journal;
  // Must be set before HeardAndLeaves or HeardAndInvites runs, since both use it without a null
  // check.
  CallbackList* list = nullptr;
  void Heard() { journal->push_back(name); }
  void HeardAndLeaves() {
    journal->push_back(name);
    list->Remove(this, &Recorder::HeardAndLeaves);
  }
  void HeardAndInvites() {
    journal->push_back(name);
    list->Add(this, &Recorder::Heard);
  }
  // Throws before writing to the journal, so a failing recorder leaves no entry there.
  void Fails() { throw std::runtime_error("listener failed"); }
};

TEST_F(GameEventTest, CallbacksRunInSubscriptionOrderAndDuplicatesRunTwice) {
  std::vector<std::string> journal;
  CallbackList list;
  Recorder a{"a", &journal}, b{"b", &journal};
  list.Add(&a, &Recorder::Heard);
  list.Add(&b, &Recorder::Heard);
  list.Add(&a, &Recorder::Heard);
  list.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));
  // One call removes one entry, here the later a, so the list a, b, a becomes a, b.
  list.Remove(&a, &Recorder::Heard);
  journal.clear();
  list.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GameEventTest, RemovalDropsOnlyTheLastEqualEntry) {
  std::vector<std::string> journal;
  CallbackList list;
  Recorder a{"a", &journal}, b{"b", &journal};
  list.Add(&a, &Recorder::Heard);
  list.Add(&b, &Recorder::Heard);
  list.Add(&a, &Recorder::Heard);
  list.Add(&b, &Recorder::Heard);
  // From a, b, a, b the second a goes, leaving a, b, b. Removing the first one would leave b, a,
  // b.
  list.Remove(&a, &Recorder::Heard);
  list.Remove(&b, &Recorder::HeardAndLeaves);  // another operation of b: not in the list
  list.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(GameEventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  std::vector<std::string> journal;
  CallbackList list;
  Recorder leaver{"leaver", &journal, &list}, inviter{"inviter", &journal, &list};
  list.Add(&leaver, &Recorder::HeardAndLeaves);
  list.Add(&inviter, &Recorder::HeardAndInvites);
  // The entries change while the list is being run. Both recorders are still heard once, and the
  // guest that the inviter adds has to wait.
  list.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"leaver", "inviter"}));
  journal.clear();
  // The two entries are the inviter itself and its guest. This raise adds one more guest, which
  // would be heard in a third.
  list.Raise();
  // The leaver is gone; the guest added during the first raise is heard now.
  EXPECT_EQ(journal, (std::vector<std::string>{"inviter", "inviter"}));
}

TEST_F(GameEventTest, AFailingCallbackReachesTheRaiserAndStopsTheRaise) {
  std::vector<std::string> journal;
  CallbackList list;
  Recorder first{"first", &journal}, failing{"failing", &journal}, last{"last", &journal};
  list.Add(&first, &Recorder::Heard);
  list.Add(&failing, &Recorder::Fails);
  list.Add(&last, &Recorder::Heard);
  // The exception passes through Raise to its caller, and the callbacks after the failing one are
  // not run.
  EXPECT_THROW(list.Raise(), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(GameEventTest, RaisingAnEmptyListDoesNothing) {
  CallbackList list;
  EXPECT_NO_THROW(list.Raise());
  EXPECT_TRUE(list.Empty());
}

}  // namespace
