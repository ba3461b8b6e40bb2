/*
 * Checks how an event asset calls its listeners: in which order, with which argument, and what
 * happens when the list changes, a listener throws or raises overlap. The fixture starts a game,
 * creates one int event with a stored default of 5 and hands the same log to each recorder, so a
 * line such as "Y 5" shows who was called, when and with what. A recorder writes its line before
 * it runs its `during` hook, and through that hook the tests act from inside a raise.
 */
#include "game/foundation/events/game_event.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "event_test_support.h"
#include "game/foundation/events/custom_game_events.h"
#include "support/test_game.h"

namespace {

using event_tests::CallLog;
using IntRecorder = event_tests::Recorder<int>;

class GameEventTest : public ::testing::Test {
 public:
  void SetUp() override {
    event_tests::RegisterTestTypes();
    game.Start();
    event = game.Engine().assets.Create<nelva::IntGameEvent>("Numbers");
    // With 5 stored, a log line ending in 5 marks a raise without an argument; raises that pass a
    // value use others, such as 7 or 9.
    event->Default<0>() = 5;
  }

  /// Listeners W, X, Y, Z, registered in that order.
  void RegisterAll() {
    for (IntRecorder* listener : {&w, &x, &y, &z}) event->RegisterListener(listener);
  }

  testing_support::TestGame game;
  nelva::IntGameEvent* event = nullptr;
  // Has to stand before the recorders, which take it in their initialisers: members are built in
  // declaration order.
  CallLog log;
  IntRecorder w{"W", log}, x{"X", log}, y{"Y", log}, z{"Z", log}, extra{"N", log};
};

TEST_F(GameEventTest, CallsFromLastRegisteredToFirstOncePerListener) {
  event->Raise();  // nobody listens: nothing happens
  event->RegisterListener(&w);
  event->RegisterListener(&x);
  event->RegisterListener(&y);
  event->RegisterListener(&x);  // already registered: stays where it was
  event->UnregisterListener(&z);
  event->RegisterListener(nullptr);
  // W, X and Y remain: the second X adds no entry, Z was not in the list, and null is ignored.
  EXPECT_EQ(event->GetEventListeners().size(), 3u);

  event->Raise();
  EXPECT_EQ(log, (CallLog{"Y 5", "X 5", "W 5"}));
  EXPECT_EQ(y.lastEvent, event);

  log.clear();
  event->UnregisterListener(&x);
  event->Raise(7);
  EXPECT_EQ(log, (CallLog{"Y 7", "W 7"}));
  EXPECT_EQ(event->Default<0>(), 5) << "raising with an argument leaves the stored default alone";
}

TEST_F(GameEventTest, GenericCodeRaisesWithTheStoredDefaults) {
  event->RegisterListener(&w);
  // The interface knows no argument types, so the value can only come from the event itself.
  nelva::IGameEvent& generic = *event;
  generic.Raise();
  EXPECT_EQ(log, (CallLog{"W 5"}));

  nelva::GameEventBase& base = *game.Engine().assets.Create<nelva::GameEventBase>("Abstract");
  EXPECT_THROW(base.Raise(), engine::NotImplementedError);
}

// What the listeners do to the list while a raise walks it. The list is walked by position without a copy, so the
// order below follows from the positions alone.
TEST_F(GameEventTest, ListChangesDuringARaiseFollowThePositions) {
  struct Case {
    const char* what;
    std::function<void(GameEventTest&)> arrange;  // after W, X, Y, Z have registered
    // The first raise runs with the hook set, the second with it cleared, so `second` shows the
    // order in which the first left the list.
    CallLog first, second;                        // two raises in a row
  };
  // Positions run from 0 for W to 3 for Z, and the walk goes 3, 2, 1, 0. When Z removes X, Y
  // slides to 1 and Z to 2, so position 2 calls Z again before Y and W.
  const std::vector<Case> cases = {
      {"a listener registered during the raise is first called at the next one",
       [](GameEventTest& t) { t.x.during = [&t] { t.event->RegisterListener(&t.extra); }; },
       {"Z 5", "Y 5", "X 5", "W 5"},
       {"N 5", "Z 5", "Y 5", "X 5", "W 5"}},
      {"a listener that unregisters itself: the others are still called once",
       [](GameEventTest& t) { t.y.during = [&t] { t.event->UnregisterListener(&t.y); }; },
       {"Z 5", "Y 5", "X 5", "W 5"},
       {"Z 5", "X 5", "W 5"}},
      {"unregistering one already called changes nothing for the rest",
       [](GameEventTest& t) { t.y.during = [&t] { t.event->UnregisterListener(&t.z); }; },
       {"Z 5", "Y 5", "X 5", "W 5"},
       {"Y 5", "X 5", "W 5"}},
      {"Z removes X, not yet called: the next position holds Z again",
       [](GameEventTest& t) { t.z.during = [&t] { t.event->UnregisterListener(&t.x); }; },
       {"Z 5", "Z 5", "Y 5", "W 5"},
       {"Z 5", "Y 5", "W 5"}},
      {"removals that leave the next positions past the end pass over them",
       [](GameEventTest& t) {
         // Only Z is left, now at position 0: positions 2 and 1 are past the end, and position 0
         // calls Z a second time.
         t.z.during = [&t] {
           for (IntRecorder* gone : {&t.w, &t.x, &t.y}) t.event->UnregisterListener(gone);
         };
       },
       {"Z 5", "Z 5"},
       {"Z 5"}},
      {"a listener removed and registered again during the raise moves to the end",
       [](GameEventTest& t) {
         // At position 2 the list turns from W X Y Z into X Y Z W. Position 1 now holds Y, which
         // is called again, and position 0 holds X; W, at position 3, is missed until the next
         // raise.
         t.y.during = [&t] {
           t.event->UnregisterListener(&t.w);
           t.event->RegisterListener(&t.w);
         };
       },
       {"Z 5", "Y 5", "Y 5", "X 5"},
       {"W 5", "Z 5", "Y 5", "X 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops what the last case left, `extra` included; a recorder still in the list would keep its
    // old position when registered again.
    event->GetEventListeners().clear();
    for (IntRecorder* listener : {&w, &x, &y, &z}) listener->during = nullptr;
    RegisterAll();
    c.arrange(*this);
    log.clear();
    event->Raise();
    EXPECT_EQ(log, c.first);
    for (IntRecorder* listener : {&w, &x, &y, &z}) listener->during = nullptr;
    log.clear();
    event->Raise();
    EXPECT_EQ(log, c.second);
  }
}

TEST_F(GameEventTest, AThrowingListenerEndsTheRaiseAndReachesTheRaiser) {
  RegisterAll();
  y.during = [] { throw std::runtime_error("broken listener"); };
  EXPECT_THROW(event->Raise(), std::runtime_error);
  EXPECT_EQ(log, (CallLog{"Z 5", "Y 5"})) << "listeners registered before the thrower are not called";
  EXPECT_EQ(event->GetEventListeners().size(), 4u);
}

TEST_F(GameEventTest, ANestedRaiseRunsToItsEndBeforeTheOuterGoesOn) {
  RegisterAll();
  bool inner = false;
  y.during = [&] {
    // The inner raise calls Y too, so without this flag the raises would nest without end.
    if (inner) return;
    inner = true;
    event->Raise(9);
  };
  event->Raise();
  EXPECT_EQ(log, (CallLog{"Z 5", "Y 5", "Z 9", "Y 9", "X 9", "W 9", "X 5", "W 5"}));
}

TEST_F(GameEventTest, ARaiseAllocatesNothing) {
  nelva::StringGameEvent* text = game.Engine().assets.Create<nelva::StringGameEvent>("Text");
  CallLog unused;
  struct Quiet : nelva::IGameEventRegisterT<int>, nelva::IGameEventRegisterT<std::string> {
    void OnEventRaised(nelva::GameEventT<int>&, int value) override { sum += value; }
    void OnEventRaised(nelva::GameEventT<std::string>&, std::string value) override { sum += value.size(); }
    std::size_t sum = 0;
  } quiet[8];
  // Registering may grow the lists, so it is done before the count is taken.
  for (Quiet& listener : quiet) {
    event->RegisterListener(&listener);
    text->RegisterListener(&listener);
  }
  // Listeners take the string by value; one this short fits inside the string object, so copying
  // it needs no heap memory.
  text->Default<0>() = "short";
  const std::size_t before = event_tests::Allocations();
  for (int i = 0; i < 100; ++i) {
    event->Raise();
    event->Raise(i);
    text->Raise();
  }
  EXPECT_EQ(event_tests::Allocations() - before, 0u);
  std::vector<int> probe(4);
  EXPECT_GT(event_tests::Allocations() - before, 0u) << "the count itself works";
  // 100 stored fives give 500, the values 0 to 99 give 4950, and 100 strings of length 5 give 500.
  EXPECT_EQ(quiet[0].sum, 100u * 5 + 4950 + 100 * 5);
}

}  // namespace
