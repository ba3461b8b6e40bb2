/*
 * Checks the concrete event types built on the generic game event: that content can find them by
 * name, that look-alike types stay apart, and that arguments reach listeners. Assets and scenes
 * are written as JSON before the game starts, then looked up by name and type. Values travel along
 * two routes: an event raised without arguments sends its own defaults, while a caller component
 * raises its event with the arguments authored on the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "event_test_support.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_value_events.h"
#include "support/test_game.h"

namespace {

using GameEvents_Vector3 = nelva::GameEvents::Vector3GameEvent;
using CustomGameEvents_Vector3 = nelva::CustomGameEvents::Vector3GameEvent;

template <class X>
std::vector<std::string> LabelsOf(const X& event) {
  std::vector<std::string> labels;
  for (std::string_view label : {event.arg0label(), event.arg1label(), event.arg2label(), event.arg3label()}) {
    labels.emplace_back(label);
  }
  return labels;
}

// Checks one event type together with its caller and listener. The component names are derived by
// appending Caller and Listener to the event's full name, so a family registered under a differing
// name fails here. Type infos are compared by address, as there is one per type.
template <class X, class Caller, class Listener>
void ExpectFamily(testing_support::TestGame& game, const std::string& fullName, std::vector<std::string> labels) {
  SCOPED_TRACE(fullName);
  // Content names the event and its components by their full names.
  const engine::TypeInfo* event = engine::TypeRegistry::Find(fullName);
  // A failed ASSERT leaves just this helper; the calling test goes on with the next family.
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event, &engine::TypeOf<X>());
  EXPECT_EQ(engine::TypeRegistry::Find(fullName + "Caller"), &engine::TypeOf<Caller>());
  EXPECT_EQ(engine::TypeRegistry::Find(fullName + "Listener"), &engine::TypeOf<Listener>());

  auto* asset = game.Engine().assets.Create<X>(fullName);
  ASSERT_NE(asset, nullptr);
  // Pads the expected labels with empty strings to the four an event reports: {"position"} becomes
  // {"position", "", "", ""}, and {} means that no argument is labelled.
  labels.resize(4);
  EXPECT_EQ(LabelsOf(*asset), labels);
  EXPECT_TRUE(asset->HasCustomIcon());
  EXPECT_EQ(asset->IconFileName(), "GameEvent Icon");
}

class EventCatalogueTest : public ::testing::Test {
 public:
  // Registers the types before the test body starts the game, because the JSON names them.
  void SetUp() override { event_tests::RegisterTestTypes(); }
  testing_support::TestGame game;
};

TEST_F(EventCatalogueTest, EveryFamilyIsRegisteredUnderItsFullNameWithItsLabels) {
  game.Start();
  using namespace nelva;
  ExpectFamily<BoolGameEvent, BoolGameEventCaller, BoolGameEventListener>(game, "com.ZEK.Common.CustomGameEvents.BoolGameEvent",
                                                                          {});
  ExpectFamily<FloatGameEvent, FloatGameEventCaller, FloatGameEventListener>(
      game, "com.ZEK.Common.CustomGameEvents.FloatGameEvent", {});
  ExpectFamily<IntGameEvent, IntGameEventCaller, IntGameEventListener>(game, "com.ZEK.Common.CustomGameEvents.IntGameEvent", {});
  ExpectFamily<StringGameEvent, StringGameEventCaller, StringGameEventListener>(
      game, "com.ZEK.Common.CustomGameEvents.StringGameEvent", {});
  ExpectFamily<Vector2GameEvent, Vector2GameEventCaller, Vector2GameEventListener>(
      game, "com.ZEK.Common.CustomGameEvents.Vector2GameEvent", {});
  ExpectFamily<CustomGameEvents::Vector3GameEvent, CustomGameEvents::Vector3GameEventCaller,
               CustomGameEvents::Vector3GameEventListener>(game, "com.ZEK.Common.CustomGameEvents.Vector3GameEvent", {});
  ExpectFamily<GameEvents::Vector3GameEvent, GameEvents::Vector3GameEventCaller, GameEvents::Vector3GameEventListener>(
      game, "com.ZEK.GameEvents.Vector3GameEvent", {"position"});
  ExpectFamily<Vector3FloatGameEvent, Vector3FloatGameEventCaller, Vector3FloatGameEventListener>(
      game, "com.ZEK.GameEvents.Vector3FloatGameEvent", {"position", "number"});
  ExpectFamily<TransformGameEvent, TransformGameEventCaller, TransformGameEventListener>(
      game, "com.ZEK.GameEvents.TransformGameEvent", {"target"});
  ExpectFamily<TransformFloatGameEvent, TransformFloatGameEventCaller, TransformFloatGameEventListener>(
      game, "com.ZEK.GameEvents.TransformFloatGameEvent", {"transform", "number"});
  ExpectFamily<TakePhotoGameEvent, TakePhotoGameEventCaller, TakePhotoGameEventListener>(
      game, "com.ZEK.GameEvents.TakePhotoGameEvent", {"photo"});

  // The listener's response list has the event's argument types.
  static_assert(std::is_same_v<TransformFloatGameEventListener::CallbackList,
                               engine::CallbackList<engine::Ref<engine::SceneObject>, float>>);
}

TEST_F(EventCatalogueTest, TheTwoVector3EventsAreDistinct) {
  // Neither type derives from the other, so a pointer to one cannot end up where the other is
  // expected. The handle's setter is held to the same rule.
  static_assert(!std::is_convertible_v<GameEvents_Vector3*, CustomGameEvents_Vector3*>);
  static_assert(!std::is_convertible_v<CustomGameEvents_Vector3*, GameEvents_Vector3*>);
  static_assert(!std::is_invocable_v<decltype(&nelva::CustomGameEvents::Vector3GameEventHandle::Event),
                                     nelva::CustomGameEvents::Vector3GameEventHandle&, engine::Ref<GameEvents_Vector3>>);

  game.Write("assets/events.json", R"([{"$type": "com.ZEK.GameEvents.Vector3GameEvent", "$name": "Placed",
                                        "arg0": [1, 2, 3]}])");
  // The listener belongs to one Vector3 family and the event it names to the other, so the
  // reference must be refused.
  game.Write("scenes/wrong.json", R"({"objects": [{"name": "L", "components": [
    {"$type": "com.ZEK.Common.CustomGameEvents.Vector3GameEventListener", "Event": "Placed"}]}]})");
  // The short name fits the listeners of both families, so it cannot be resolved; content has to
  // use the full name here.
  game.Write("scenes/short.json", R"({"objects": [{"name": "L", "components": [{"$type": "Vector3GameEventListener"}]}]})");
  game.Start();
  EXPECT_EQ(game.Asset<GameEvents_Vector3>("Placed")->Default<0>(), engine::Vector3(1, 2, 3));
  // A lookup with the right name but the wrong type yields null.
  EXPECT_EQ(game.Asset<CustomGameEvents_Vector3>("Placed"), nullptr);
  // A broken scene is logged and not built.
  game.Load("wrong");
  EXPECT_TRUE(game.Logged("Placed", engine::LogLevel::Error));
  game.Load("short");
  EXPECT_TRUE(game.Logged("ambiguous", engine::LogLevel::Error));
  // Both scenes call their object L, so this one lookup shows that neither left an object behind.
  EXPECT_EQ(game.FindObject("L"), nullptr);
}

TEST_F(EventCatalogueTest, AuthoredDefaultsAndCallerArgumentsReachTheListeners) {
  game.Write("assets/events.json", R"([
    {"$type": "Vector3FloatGameEvent", "$name": "Dropped", "arg0": [1, 0, 2], "arg1": 0.5},
    {"$type": "TakePhotoGameEvent", "$name": "Photo"}
  ])");
  // Pivot is listed after the object whose caller refers to it, so references must be resolved
  // independently of the order of objects. The event itself comes from a separate asset file.
  game.Write("scenes/start.json", R"({"objects": [
    {"name": "Turn", "components": [{"$type": "TransformFloatGameEventCaller", "_Event": "Turned", "arg0": "Pivot", "arg1": 90}]},
    {"name": "Pivot"}
  ]})");
  game.Write("assets/turned.json", R"([{"$type": "TransformFloatGameEvent", "$name": "Turned"}])");
  game.Start();
  game.Load("start");

  // One object listens to three event types; the event's argument types select the overload. Two
  // of the overloads write the same number, so its value tells which event was raised last.
  struct Seen : nelva::IGameEventRegisterT<engine::Vector3, float>,
                nelva::IGameEventRegisterT<engine::Ref<engine::Texture>>,
                nelva::IGameEventRegisterT<engine::Ref<engine::SceneObject>, float> {
    void OnEventRaised(nelva::GameEventT<engine::Vector3, float>&, engine::Vector3 p, float n) override {
      position = p;
      number = n;
    }
    void OnEventRaised(nelva::GameEventT<engine::Ref<engine::Texture>>&, engine::Ref<engine::Texture> p) override { photo = p; }
    void OnEventRaised(nelva::GameEventT<engine::Ref<engine::SceneObject>, float>&, engine::Ref<engine::SceneObject> t,
                       float n) override {
      transform = t;
      number = n;
    }
    engine::Vector3 position{0};
    float number = 0;
    engine::Ref<engine::Texture> photo;
    engine::Ref<engine::SceneObject> transform;
  } seen;

  auto* dropped = game.Asset<nelva::Vector3FloatGameEvent>("Dropped");
  dropped->RegisterListener(&seen);
  // Without arguments, the event sends the defaults authored in its asset.
  dropped->Raise();
  EXPECT_EQ(seen.position, engine::Vector3(1, 0, 2));
  EXPECT_FLOAT_EQ(seen.number, 0.5f);

  // A photo is made at run time.
  auto* snapshot = game.Engine().assets.Create<engine::Texture>("Snapshot");
  engine::Image picture;
  picture.width = 2;
  picture.height = 1;
  // Two pixels by one, at four bytes each, make 8 bytes.
  picture.rgba.assign(8, 0);
  picture.rgba[0] = 255;
  snapshot->SetPixels(picture);
  auto* photo = game.Asset<nelva::TakePhotoGameEvent>("Photo");
  EXPECT_FALSE(photo->Default<0>());
  // The asset names no photo, so the default starts out empty. It can be written at run time, and
  // the next raise without arguments sends the new value.
  photo->Default<0>() = snapshot;
  photo->RegisterListener(&seen);
  photo->Raise();
  ASSERT_TRUE(seen.photo);
  EXPECT_EQ(seen.photo->Pixels().rgba.size(), 8u);
  EXPECT_EQ(seen.photo->Pixels().rgba[0], 255);

  game.Asset<nelva::TransformFloatGameEvent>("Turned")->RegisterListener(&seen);
  // The Turned asset has no authored defaults, so both the Pivot object and the 90 must come from
  // the caller. The 90 also replaces the 0.5 left by the first raise.
  game.Find<nelva::TransformFloatGameEventCaller>("Turn")->Raise();
  EXPECT_EQ(seen.transform.Get(), game.FindObject("Pivot"));
  EXPECT_FLOAT_EQ(seen.number, 90);
}

}  // namespace
