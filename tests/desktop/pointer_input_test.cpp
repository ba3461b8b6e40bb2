/*
 * Feeds hand-made SDL events to a desktop::PointerInput and checks what engine::Input reports once
 * the next frame has begun. The left button and motion come out as touches, keys as engine keys,
 * and a drag with the right button as turn keys. The first two tests use a bare Input and a lambda
 * that maps window to logical coordinates. The last one sends its events through SDL's queue and
 * the headless window to a button on a canvas. Events go in first, then BeginFrame or a game frame
 * runs, and then the result is read.
 */
#include "desktop/pointer_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/render/headless_window.h"
#include "engine/scene/engine.h"
#include "engine/scene/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/test_game.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

// SDL_Event is a union whose motion and button members lay out x and y differently, so the
// coordinates must go into the member that belongs to the type. For motion the button argument is
// ignored, and callers pass 0.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// Fills in just the keycode. The zeroed repeat field makes the event a first press, not an
// auto-repeat.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  return event;
}

TEST(PointerInput, TheLeftButtonIsAFingerInLogicalPixels) {
  engine::Input input;
  // A window twice the logical size: y flips and halves.
  desktop::PointerInput pointer(input, [](int x, int y) { return Vector2{x / 2.0f, 960 - y / 2.0f}; });
  // Window (100, 200) maps to x = 100 / 2 = 50 and y = 960 - 200 / 2 = 860.
  pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].position, (Vector2{50, 860}));
  // A move of 40 window pixels is 20 logical ones, from x 50 to x 70.
  pointer.Handle(Mouse(SDL_MOUSEMOTION, 0, 140, 200));
  input.BeginFrame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.Touches()[0].deltaPosition, (Vector2{20, 0}));
  // The pointer is known too, for the wheel's pinch about it.
  ASSERT_TRUE(input.Pointer());
  EXPECT_EQ(*input.Pointer(), (Vector2{70, 860}));
  pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 140, 200));
  input.BeginFrame();
  // A finger that was lifted stays in the list for the frame of its release, so index 0 is still
  // valid here.
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);

  // Losing the focus cancels a finger held down, and lets go of the keys.
  pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  pointer.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(Key::Forward));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No button-up or key-up event follows, so this event alone has to end both the touch and the
  // held key.
  pointer.Handle(focus);
  input.BeginFrame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(input.GetKey(Key::Forward));
}

TEST(PointerInput, KeysAndTheRightDragTurnThePhone) {
  engine::Input input;
  desktop::PointerInput pointer(input, [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; });
  const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_F1, Key::Help},       {SDLK_a, Key::Left},
                                              {SDLK_d, Key::Right},     {SDLK_q, Key::Down},        {SDLK_e, Key::Up},
                                              {SDLK_s, Key::Backward},  {SDLK_LEFT, Key::TurnLeft}, {SDLK_DOWN, Key::TurnDown}};
  // Each key is let go before the next goes down, so GetKeyDown sees a new press every time.
  for (const auto& [sym, key] : keys) {
    pointer.Handle(KeyEvent(SDL_KEYDOWN, sym));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(key)) << static_cast<int>(key);
    pointer.Handle(KeyEvent(SDL_KEYUP, sym));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(key)) << static_cast<int>(key);
  }

  pointer.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300));
  // Four pixels from the press at (300, 300), too little to count as a turn.
  pointer.Handle(Mouse(SDL_MOUSEMOTION, 0, 304, 300));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::TurnRight));  // within the dead zone
  // Now 40 to the right of the press and 40 above it, as window y grows downwards. Both axes are
  // past the dead zone, so two turn keys are held at once.
  pointer.Handle(Mouse(SDL_MOUSEMOTION, 0, 340, 260));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(Key::TurnRight));
  EXPECT_TRUE(input.GetKey(Key::TurnUp));
  EXPECT_FALSE(input.GetKey(Key::TurnLeft));
  // An arrow held across the end of the drag stays held.
  pointer.Handle(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT));
  // TurnRight now has two holders, the drag and the arrow key. Ending the drag must drop TurnUp,
  // which nothing else holds, but not TurnRight.
  pointer.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 340, 260));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(Key::TurnRight));
  EXPECT_FALSE(input.GetKey(Key::TurnUp));
  // The right button turns the view without ever putting a finger on the screen.
  EXPECT_EQ(input.TouchCount(), 0);
}

// Counts how often the button's clicked event calls it.
class Clicks : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Clicks>& type) { type.Base<engine::Component>(); }
  void Count() { ++count; }
  int count = 0;
};

TEST(PointerInput, AClickInTheWindowPressesAButtonOnTheScreen) {
  using namespace engine::ui;
  engine::RegisterEngineTypes();
  testing_support::TestGame game;
  game.Write("scenes/empty.json", R"({"objects": []})");
  engine::Engine& engine = game.Start();
  game.Load("empty");
  testing_support::HeadlessWindow().Attach(engine);
  desktop::PointerInput pointer(engine.input, testing_support::HeadlessWindow());
  // The window keeps a listener that refers to the local pointer, so it has to be taken off before
  // the test returns.
  testing_support::HeadlessWindow().SetEventListener([&pointer](const SDL_Event& event) { pointer.Handle(event); });

  engine::SceneObject* root = engine.CreateObject("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  engine.CreateObject("EventSystem")->AddComponent<EventSystem>();
  // A button in the top left quarter of the screen.
  engine::SceneObject* object = engine.CreateObject("Button", root);
  auto* rect = object->AddComponent<RectTransform>();
  // Anchors and pivot all sit in the top left corner, since y runs upwards here. The button
  // therefore hangs right and down from that corner by its size.
  rect->anchorMin = rect->anchorMax = {0, 1};
  rect->pivot = {0, 1};
  rect->sizeDelta = {270, 480};
  object->AddComponent<Image>();
  auto* clicks = engine.CreateObject("Clicks")->AddComponent<Clicks>();
  object->AddComponent<Button>()->clicked.Add({clicks, &Clicks::Count});
  game.Frame();

  const desktop::Letterbox box = testing_support::HeadlessWindow().Fit();
  // An ASSERT inside a lambda returns from the lambda alone, so a failed push is reported and the
  // test goes on.
  auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
  // Window coordinates run from the top left: a point near the window's top left is on the button.
  const int x = box.width / 10, y = box.height / 10;
  // Press and release are each pushed, polled and followed by a frame, so the interface sees them
  // in separate frames. With a box of 540 by 960 the point would be (54, 96).
  push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
  testing_support::HeadlessWindow().PollEvents();
  game.Frame();
  push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
  testing_support::HeadlessWindow().PollEvents();
  game.Frame();
  EXPECT_EQ(clicks->count, 1);
  // Near the bottom right: not on it.
  push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, box.width - x, box.height - y));
  testing_support::HeadlessWindow().PollEvents();
  game.Frame();
  push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, box.width - x, box.height - y));
  testing_support::HeadlessWindow().PollEvents();
  game.Frame();
  EXPECT_EQ(clicks->count, 1);
  testing_support::HeadlessWindow().SetEventListener(nullptr);
}

}  // namespace
