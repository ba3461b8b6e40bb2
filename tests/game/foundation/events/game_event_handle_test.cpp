/*
 * Tests the handle through which code adds callbacks to an event. A handle keeps its own list of
 * callbacks and a counter, and registers itself with the event once, however many callbacks it
 * holds. The counter decides when it registers and leaves, and it can differ from the length of
 * the list. The tests raise the event and compare the order of calls in a log shared by the target
 * components.
 */
#include "game/foundation/events/game_event_handle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "event_test_support.h"
#include "game/foundation/events/custom_game_events.h"
#include "support/test_game.h"

namespace {

using event_tests::CallLog;
using event_tests::Target;

class GameEventHandleTest : public ::testing::Test {
 public:
  void SetUp() override {
    event_tests::RegisterTestTypes();
    game.Start();
    event = game.Engine().assets.Create<nelva::IntGameEvent>("Numbers");
    event->Default<0>() = 5;
    a = Make("a");
    b = Make("b");
    // Assigning the field directly registers nothing; a handle joins the event when its first
    // callback is added.
    handle._Event = event;
    other._Event = event;
  }

  Target* Make(const char* label) {
    Target* target = game.Engine().CreateObject(label)->AddComponent<Target>();
    target->label = label;
    target->log = &log;
    return target;
  }
  // Counts how often the handle itself stands in the event's listener list, not how many callbacks
  // it holds.
  std::size_t Registrations(const nelva::IntGameEventHandle& which) const {
    const auto& listeners = event->GetEventListeners();
    return std::count(listeners.begin(), listeners.end(), &which);
  }
  // Clears the log first and leaves it empty, so the result holds the calls of this one raise.
  std::vector<std::string> RaiseAndTake() {
    log.clear();
    event->Raise();
    return std::exchange(log, {});
  }

  // Declared before the handles and therefore destroyed after them: a handle unregisters from its
  // event when it goes away, so the event must still exist then.
  testing_support::TestGame game;
  nelva::IntGameEvent* event = nullptr;
  CallLog log;
  Target* a = nullptr;
  Target* b = nullptr;
  nelva::IntGameEventHandle handle, other;
};

TEST_F(GameEventHandleTest, OneRegistrationCallsEveryCallbackInTheOrderAdded) {
  handle.AddEventListener({a, &Target::Int});
  handle.AddEventListener({b, &Target::Int});
  handle.AddEventListener({a, &Target::Int});  // the same callback twice is called twice
  EXPECT_EQ(Registrations(handle), 1u);
  EXPECT_EQ(handle.listeners, 3);
  EXPECT_EQ(RaiseAndTake(), (CallLog{"a.Int 5", "b.Int 5", "a.Int 5"}));

  handle.RemoveEventListener({a, &Target::Int});  // the last occurrence goes
  EXPECT_EQ(Registrations(handle), 1u);
  // Removing the first occurrence instead would have left b before a.
  EXPECT_EQ(RaiseAndTake(), (CallLog{"a.Int 5", "b.Int 5"}));
}

TEST_F(GameEventHandleTest, TheHandleWhoseFirstCallbackCameLastRunsFirst) {
  handle.AddEventListener({a, &Target::Int});
  other.AddEventListener({b, &Target::Int});
  handle.AddEventListener({a, &Target::Other});  // joins its handle's place, not the end
  // The event calls its listeners from the last registered to the first, but a handle runs its own
  // callbacks in the order added.
  EXPECT_EQ(RaiseAndTake(), (CallLog{"b.Int 5", "a.Int 5", "a.Other 5"}));

  // Removing the only callback unregisters; adding again registers at the end, so it then runs first.
  other.RemoveEventListener({b, &Target::Int});
  EXPECT_EQ(Registrations(other), 0u);
  EXPECT_EQ(RaiseAndTake(), (CallLog{"a.Int 5", "a.Other 5"}));
  handle.RemoveEventListener({a, &Target::Int});
  handle.RemoveEventListener({a, &Target::Other});
  handle.AddEventListener({a, &Target::Int});
  other.AddEventListener({b, &Target::Int});
  EXPECT_EQ(RaiseAndTake(), (CallLog{"b.Int 5", "a.Int 5"}));
}

TEST_F(GameEventHandleTest, TheCountCountsCallsNotCallbacks) {
  handle.AddEventListener({a, &Target::Int});
  handle.RemoveEventListener({b, &Target::Int});  // never added: still counts down, and the handle leaves
  EXPECT_EQ(handle.listeners, 0);
  EXPECT_EQ(Registrations(handle), 0u);
  // The counter went from 1 to 0 although b was not in the list, so a's callback stays stored in a
  // handle that is no longer registered.
  EXPECT_EQ(handle._Execute.size(), 1u);
  EXPECT_TRUE(RaiseAndTake().empty());

  handle.RemoveEventListener({a, &Target::Int});  // at zero: the count stays and nothing unregisters
  EXPECT_EQ(handle.listeners, 0);
  EXPECT_TRUE(handle._Execute.empty());

  // A leftover callback is called again once a later addition has registered the handle.
  handle.AddEventListener({a, &Target::Int});
  handle.RemoveEventListener({b, &Target::Int});
  handle.AddEventListener({b, &Target::Int});
  // The calls took the counter to 1, 0 and 1 again, while the list holds both callbacks, the
  // leftover a and the new b.
  EXPECT_EQ(handle.listeners, 1);
  EXPECT_EQ(RaiseAndTake(), (CallLog{"a.Int 5", "b.Int 5"}));
}

TEST_F(GameEventHandleTest, WithoutAnEventItCountsAndStoresButNeverRegisters) {
  nelva::IntGameEventHandle empty;
  empty.AddEventListener({a, &Target::Int});
  EXPECT_EQ(empty.listeners, 1);
  EXPECT_TRUE(event->GetEventListeners().empty());

  // Setting the event moves the registration and keeps the callbacks.
  handle.AddEventListener({a, &Target::Int});
  nelva::IntGameEvent* second = game.Engine().assets.Create<nelva::IntGameEvent>("Second");
  // The setter, unlike the plain assignment in SetUp, takes the handle off the old event and puts
  // it on the new one.
  handle.Event(second);
  EXPECT_EQ(Registrations(handle), 0u);
  ASSERT_EQ(second->GetEventListeners().size(), 1u);
  second->Raise(2);
  EXPECT_EQ(log, (CallLog{"a.Int 2"}));
  static_assert(!std::is_invocable_v<decltype(&nelva::IntGameEventHandle::Event), nelva::IntGameEventHandle&,
                                     engine::Ref<nelva::FloatGameEvent>>,
                "a handle takes only its own event type");
}

TEST_F(GameEventHandleTest, CallbacksMayChangeTheirHandleDuringARaiseAndGoneOwnersAreSkipped) {
  handle.AddEventListener({a, &Target::Int});
  handle.AddEventListener({b, &Target::Int});
  // The callbacks run as they stood when the raise reached the handle.
  a->during = [this] {
    a->during = nullptr;
    handle.RemoveEventListener({b, &Target::Int});
    handle.AddEventListener({a, &Target::Other});
  };
  // The first raise still calls b, removed while it ran, and not yet the newly added a.Other; the
  // second raise sees both changes.
  EXPECT_EQ(RaiseAndTake(), (CallLog{"a.Int 5", "b.Int 5"}));
  EXPECT_EQ(RaiseAndTake(), (CallLog{"a.Int 5", "a.Other 5"}));

  game.Engine().Destroy(&a->Owner());
  game.Frame();
  // Both callbacks left in the handle belong to a, so nothing is called once its owner is gone.
  EXPECT_TRUE(RaiseAndTake().empty());

  // A lone callback is called in place: it may grow its handle's list (moving it) and remove itself.
  other.AddEventListener({b, &Target::Int});
  b->during = [this] {
    b->during = nullptr;
    for (int i = 0; i < 16; ++i) other.AddEventListener({b, &Target::Other});
    other.RemoveEventListener({b, &Target::Int});
  };
  EXPECT_EQ(RaiseAndTake(), (CallLog{"b.Int 5"}));
  // One callback plus 16 added, less the one that removed itself; none of the 16 ran during that
  // raise.
  EXPECT_EQ(other._Execute.size(), 16u);
}

TEST_F(GameEventHandleTest, AHandleGoingAwayUnregistersItself) {
  {
    nelva::IntGameEventHandle local;
    local._Event = event;
    local.AddEventListener({a, &Target::Int});
    EXPECT_EQ(event->GetEventListeners().size(), 1u);
  }
  EXPECT_TRUE(event->GetEventListeners().empty());
  EXPECT_TRUE(RaiseAndTake().empty());
}

TEST_F(GameEventHandleTest, APlainEventHasAHandleWithoutArguments) {
  nelva::GameEvent* plain = game.Engine().assets.Create<nelva::GameEvent>("Plain");
  nelva::GameEventHandle plainHandle;
  plainHandle._Event = plain;
  plainHandle.AddEventListener({a, &Target::Plain});
  plain->Raise();
  EXPECT_EQ(log, (CallLog{"a.Plain"}));
}

TEST_F(GameEventHandleTest, ARaiseThroughHandlesAllocatesNothing) {
  for (Target* target : {a, b}) {
    handle.AddEventListener({target, &Target::Int});
    other.AddEventListener({target, &Target::Int});
  }
  // Without a log the targets store no entries. They still build their text, but "Int 99" at the
  // longest fits the small-string buffer of the common standard libraries and needs no heap.
  a->log = b->log = nullptr;
  // The counter also includes the allocations of the set-up, so just the difference counts.
  const std::size_t before = event_tests::Allocations();
  for (int i = 0; i < 100; ++i) event->Raise(i);
  EXPECT_EQ(event_tests::Allocations() - before, 0u);
}

}  // namespace
