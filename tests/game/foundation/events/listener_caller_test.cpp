/*
 * Runs the event components from authored JSON: listeners that answer an event while enabled,
 * callers that raise one with arguments of their own, and slots that either raise an event or
 * invoke a callback list. All paths meet in the Target on the object "Log", whose methods write
 * lines such as "log.Int 5" into the fixture's log. An event calls its listeners from the last
 * registered to the first, so Second answers before First, while the callbacks within one Response
 * run in authored order.
 */
#include <gtest/gtest.h>

#include "event_test_support.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/multi_event.h"
#include "support/test_game.h"

namespace {

using event_tests::CallLog;
using event_tests::Target;

/// Holds authored multi-event slots, as sequences and start-up items do.
class MultiHolder : public engine::Component {
 public:
  // These names are the keys the scene text uses under "Slots", so the two have to change
  // together.
  static void Describe(engine::TypeBuilder<MultiHolder>& type) {
    type.Base<engine::Component>()
        .Field("raiseEvent", &MultiHolder::raiseEvent)
        .Field("noEvent", &MultiHolder::noEvent)
        .Field("callList", &MultiHolder::callList)
        .Field("emptyList", &MultiHolder::emptyList);
  }
  nelva::MultiEvent raiseEvent, noEvent, callList, emptyList;
};

// The stored 5 is what a raise without an argument delivers; the caller in the scene carries its
// own 3.
constexpr const char* kEvents = R"([
  {"$type": "IntGameEvent", "$name": "Numbers", "arg0": 5},
  {"$type": "GameEvent", "$name": "Ping"}
])";

// First stands before Second, and the expected lines rely on their registering in that order. The
// slot callList names no _type, yet its callbacks are what runs.
constexpr const char* kScene = R"({"objects": [
  {"name": "Log", "components": [{"$type": "Test.Target", "label": "log"}]},
  {"name": "First", "components": [{"$type": "IntGameEventListener", "description": "first to register",
     "Event": "Numbers", "Response": [{"target": "Log", "method": "Int"}]}]},
  {"name": "Second", "components": [{"$type": "IntGameEventListener",
     "Event": "Numbers", "Response": [{"target": "Log", "method": "Other"}]}]},
  {"name": "PingListener", "components": [{"$type": "GameEventListener",
     "Event": "Ping", "Response": [{"target": "Log", "method": "Plain"}, {"target": "Log", "method": "Int", "arg": 1}]}]},
  {"name": "Caller", "components": [{"$type": "IntGameEventCaller", "_Event": "Numbers", "arg0": 3}]},
  {"name": "PingCaller", "components": [{"$type": "GameEventCaller", "_gameEvent": "Ping"}]},
  {"name": "Slots", "components": [{"$type": "Test.MultiHolder",
     "raiseEvent": {"_type": "GAME_EVENT", "_gevent": "Numbers"},
     "noEvent": {"_type": "GAME_EVENT"},
     "callList": {"_callbacks": [{"target": "Caller", "method": "Raise"}, {"target": "PingCaller", "method": "Raise"}]},
     "emptyList": {"_type": "CALLBACK_LIST"}}]}
]})";

class ListenerCallerTest : public ::testing::Test {
 public:
  void SetUp() override {
    event_tests::RegisterTestTypes();
    // The start scene names this type, so it has to be known before that scene is loaded.
    engine::Register<MultiHolder>("Test.MultiHolder");
    game.Write("assets/events.json", kEvents);
    game.Write("scenes/start.json", kScene);
    game.Write(
        "scenes/orphans.json",
        R"({"objects": [{"name": "Orphan", "components": [{"$type": "IntGameEventListener"}, {"$type": "IntGameEventCaller"}]}]})");
    game.Start();
    game.Load("start");
    // The Target is created by the scene, so it can be given the log only after loading and before
    // the first raise.
    game.Find<Target>("Log")->log = &log;
    numbers = game.Asset<nelva::IntGameEvent>("Numbers");
  }
  // Empties the log as it returns it, so each expectation covers just the calls since the last
  // one.
  CallLog Take() { return std::exchange(log, {}); }

  testing_support::TestGame game;
  CallLog log;
  nelva::IntGameEvent* numbers = nullptr;
};

TEST_F(ListenerCallerTest, ListenersAreRegisteredWhileEnabledAndReEnablingMovesToTheEnd) {
  numbers->Raise();
  EXPECT_EQ(Take(), (CallLog{"log.Other 5", "log.Int 5"}));

  auto* first = game.Find<nelva::IntGameEventListener>("First");
  // Disabling takes First out of the event's list. Enabling it again appends it after Second, and
  // since the walk starts at the end, "log.Int 7" now comes first.
  first->SetEnabled(false);
  numbers->Raise(6);
  EXPECT_EQ(Take(), (CallLog{"log.Other 6"}));
  first->SetEnabled(true);
  numbers->Raise(7);
  EXPECT_EQ(Take(), (CallLog{"log.Int 7", "log.Other 7"}));

  game.Engine().Destroy(game.FindObject("Second"));
  // A frame runs between the destroy request and the next raise; after it, Second has left the
  // list.
  game.Frame();
  numbers->Raise(8);
  EXPECT_EQ(Take(), (CallLog{"log.Int 8"}));
  EXPECT_EQ(numbers->GetEventListeners().size(), 1u);
}

TEST_F(ListenerCallerTest, CallersRaiseWithTheirOwnArguments) {
  game.Find<nelva::IntGameEventCaller>("Caller")->Raise();
  EXPECT_EQ(Take(), (CallLog{"log.Other 3", "log.Int 3"}));
  // The 3 was passed for that raise only and did not replace the stored default.
  EXPECT_EQ(numbers->Default<0>(), 5);

  game.Find<nelva::GameEventCaller>("PingCaller")->Raise();
  EXPECT_EQ(Take(), (CallLog{"log.Plain", "log.Int 1"}));
}

TEST_F(ListenerCallerTest, WithoutAnEventListenersFailWhenEnabledAndDisabledAndCallersWhenRaised) {
  // Additive loading keeps the start scene open, so its two listeners are still there to be
  // counted at the end.
  game.Load("orphans", engine::LoadSceneMode::Additive);
  // The enable hook failed while the scene loaded; the engine logged it and went on.
  EXPECT_TRUE(game.Logged("Orphan", engine::LogLevel::Exception));
  auto* orphan = game.Find<nelva::IntGameEventListener>("Orphan");
  // Loading has already logged errors, so the test measures the one that disabling adds.
  const int before = game.Errors();
  orphan->SetEnabled(false);
  EXPECT_EQ(game.Errors(), before + 1);
  EXPECT_THROW(game.Find<nelva::IntGameEventCaller>("Orphan")->Raise(), engine::NullReferenceError);
  // The failed listener entered no list: only First and Second are registered with Numbers.
  EXPECT_EQ(numbers->GetEventListeners().size(), 2u);
}

TEST_F(ListenerCallerTest, MultiEventsRaiseTheirEventOrInvokeTheirList) {
  const MultiHolder& slots = *game.Find<MultiHolder>("Slots");
  EXPECT_EQ(slots.emptyList.Type(), nelva::MultiEventType::CALLBACK_LIST);
  EXPECT_FALSE(slots.noEvent.Gevent());

  // A slot set to raise an event but given none, and a list without callbacks, both do nothing and
  // throw nothing.
  slots.noEvent.Execute();
  slots.emptyList.Execute();
  EXPECT_TRUE(Take().empty());

  slots.raiseEvent.Execute();
  EXPECT_EQ(Take(), (CallLog{"log.Other 5", "log.Int 5"}));
  slots.callList.Execute();  // binds the callers' Raise by name
  EXPECT_EQ(Take(), (CallLog{"log.Other 3", "log.Int 3", "log.Plain", "log.Int 1"}));
}

}  // namespace
