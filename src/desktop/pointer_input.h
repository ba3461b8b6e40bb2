#pragma once
// The simulated phone's fingers and keys: turns the window's mouse and keyboard events into engine::Input.
// Left button = finger 0 (in logical pixels through the window's letterbox), wheel = pinch, Shift + wheel =
// twist, Escape = back, F1 = help, W A S D = walking, Q and E = lowering and raising the phone, arrows and
// right-drag = turning it. Losing the focus lifts every finger and key, so that none stays held.
//
// Lives as long as the engine whose input it feeds; made after it and handed the window's events.

#include <functional>

#include "engine/core/maths.h"
#include "engine/input/input.h"

union SDL_Event;

namespace desktop {

class PhoneWindow;

class PointerInput {
 public:
  /// A mouse position in window coordinates to logical pixels from the bottom left.
  using Mapping = std::function<engine::Vector2(int x, int y)>;

  PointerInput(engine::Input& input, Mapping toLogical);
  PointerInput(engine::Input& input, const PhoneWindow& window);

  void Handle(const SDL_Event& event);

  static constexpr float kPinchPerNotch = 1;
  static constexpr float kTwistPerNotch = 15;  ///< degrees
  static constexpr int kTurnDeadZone = 8;      ///< window pixels a right-drag moves before the phone turns

 private:
  enum Turn { kTurnLeft, kTurnRight, kTurnUp, kTurnDown, kTurns };
  void SetTurn(int turn, bool keyboard, bool down);
  void ReleaseAll();

  engine::Input& input_;
  Mapping toLogical_;
  bool fingerDown_ = false;
  bool turning_ = false;
  int turnStartX_ = 0, turnStartY_ = 0;
  bool keyboardTurn_[kTurns] = {};
  bool dragTurn_[kTurns] = {};
};

}  // namespace desktop
