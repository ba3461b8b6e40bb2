/*
 * Pushes SDL events into the queue and polls the headless window to check how its state reaches
 * the engine. Each test first attaches the engine of its own game to the window. A pushed event
 * shows its effect only after PollEvents, so the tests poll before they check.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/headless_window.h"
#include "support/test_game.h"

namespace {

using testing_support::HeadlessWindow;

/// A window event as SDL would deliver it.
void Push(Uint8 windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
  // value on error. A failed ASSERT leaves only this function, not the test that called it.
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Keeps the callbacks as words in order of arrival, so that one comparison checks both which calls
// came and in what order.
class Recorder : public engine::Object {
 public:
  void Focus(bool focused) { seen.push_back(focused ? "focus" : "blur"); }
  void Pause(bool paused) { seen.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string> seen;
};

TEST(PhoneWindow, FocusAndMinimisingReachTheEngineAndClosingQuits) {
  testing_support::TestGame game;
  engine::Engine& engine = game.Start();
  HeadlessWindow().Attach(engine);
  Recorder* recorder = engine.objects.Add(std::make_unique<Recorder>());
  engine.applicationFocus.Add({recorder, &Recorder::Focus});
  engine.applicationPause.Add({recorder, &Recorder::Pause});

  Push(SDL_WINDOWEVENT_FOCUS_LOST);
  Push(SDL_WINDOWEVENT_MINIMIZED);
  Push(SDL_WINDOWEVENT_RESTORED);
  Push(SDL_WINDOWEVENT_RESTORED);  // un-maximising: no pause was made, so none ends
  Push(SDL_WINDOWEVENT_FOCUS_GAINED);
  int heard = 0;
  HeadlessWindow().SetEventListener([&heard](const SDL_Event& event) { heard += event.type == SDL_WINDOWEVENT; });
  HeadlessWindow().PollEvents();
  // The listener holds `heard` by reference, so it is taken off before that local goes out of
  // scope.
  HeadlessWindow().SetEventListener(nullptr);
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  // The listener hears all five window events, including the second RESTORED, which adds no word
  // to `seen`.
  EXPECT_EQ(heard, 5);

  EXPECT_FALSE(engine.QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  HeadlessWindow().PollEvents();
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace

namespace {

TEST(PhoneWindow, AMinimisedWindowDrawsNothing) {
  testing_support::TestGame game;
  engine::Engine& engine = game.Start();
  HeadlessWindow().Attach(engine);
  engine::Renderer& renderer = HeadlessWindow().Renderer();
  int drawn = 0;
  const int drawer = renderer.AddCanvasDrawer([&drawn](engine::QuadBatch&) { ++drawn; });
  auto requestedFrame = [&] {
    // Asking for a frame each time means that a count that stays at 1 comes from the minimised
    // window and not from a lack of requests.
    renderer.RequestFrame();
    engine.Frame(1.0 / 60.0);
  };

  requestedFrame();
  EXPECT_EQ(drawn, 1);
  Push(SDL_WINDOWEVENT_MINIMIZED);
  HeadlessWindow().PollEvents();
  requestedFrame();
  requestedFrame();
  EXPECT_EQ(drawn, 1);
  Push(SDL_WINDOWEVENT_RESTORED);
  HeadlessWindow().PollEvents();
  requestedFrame();
  EXPECT_EQ(drawn, 2);
  // The drawer captures the local `drawn` by reference and must not outlive this test.
  renderer.RemoveDrawer(drawer);
}

}  // namespace
