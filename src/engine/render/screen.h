#pragma once
// The phone's screen as the game sees it: its size in logical pixels (the canvas that cameras and the user
// interface draw on), whatever the size of the window that shows it. Class-wide state of the running engine,
// set by the platform at start-up and when the phone turns.

namespace engine {

class Engine;

struct Screen {
  int width = 540;
  int height = 960;
  /// Window pixels per logical pixel where the canvas is shown, so that what is drawn as pictures (texts) can be
  /// made at the size it is seen at and stay sharp in a large window.
  float pixelScale = 1;

  /// The running engine's screen.
  static Screen& Of(Engine& engine);
};

}  // namespace engine
