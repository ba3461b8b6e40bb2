#pragma once
// The simulated phone's screen: an SDL window with an OpenGL ES 3 context (or, headless, SDL's offscreen
// driver, which needs no display), the renderer on that context, and the canvas that the game draws into. The
// canvas has the phone's logical size, drawn at the window's pixel size times the fit, and is shown in the
// window letterboxed. Made before the engine and destroyed after it, since the engine's textures live on its
// context.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "desktop/letterbox.h"
#include "engine/core/maths.h"
#include "engine/render/image.h"

union SDL_Event;

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace desktop {

/// There is no display, no GL driver, or only an older GL: the reason, to be shown as it is.
class GraphicsUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PhoneWindow {
 public:
  struct Settings {
    int width = 540;  ///< the phone's logical size, and the window's first size
    int height = 960;
    bool headless = false;
    std::string title = "Nelva Skyvale";
  };

  /// Throws GraphicsUnavailable.
  explicit PhoneWindow(const Settings& settings);
  ~PhoneWindow();
  PhoneWindow(const PhoneWindow&) = delete;
  PhoneWindow& operator=(const PhoneWindow&) = delete;

  engine::Renderer& Renderer();
  bool Headless() const;

  /// Gives the engine its screen size and renderer and has it draw at step 5 of every frame: always when
  /// shown, headless only when a frame was asked for (Renderer::RequestFrame), and never while minimised.
  void Attach(engine::Engine& engine);
  /// Handles the window's pending events: focus and minimising reach the running engine as focus and pause,
  /// closing the window asks it to quit. Every event is then handed to the listener, if any (input).
  void PollEvents();
  void SetEventListener(std::function<void(const SDL_Event&)> listener);
  /// Shows the last frame drawn, letterboxed. Headless it does nothing.
  void Present();

  /// The running engine's current frame at logical size, drawn now for the purpose.
  engine::Image Screenshot();

  /// Where the canvas sits in the window now.
  Letterbox Fit() const;
  /// A mouse position in window coordinates to logical pixels from the bottom left.
  engine::Vector2 MouseToLogical(int x, int y) const;

 private:
  struct State;
  void DrawCanvas();
  std::unique_ptr<State> state_;
};

}  // namespace desktop
