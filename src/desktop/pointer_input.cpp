/*
 * Feeds SDL events into engine::Input as fingers, gestures and keys, with Handle as the single way
 * in. Finger and pointer positions pass through toLogical_, while a right-drag is measured in raw
 * window pixels. Turning has two sources, the arrow keys and the right-drag; each keeps its own
 * held state and SetTurn merges them into one engine key. Losing the focus clears both the
 * engine's input and the state kept here, so the two stay in step.
 */
#include "desktop/pointer_input.h"

#include <SDL.h>

#include "desktop/phone_window.h"

namespace desktop {
namespace {

// Indexed by the Turn enum and by what TurnOf returns, so the order left, right, up, down must
// stay the same in all three.
constexpr engine::Key kTurnKeys[] = {engine::Key::TurnLeft, engine::Key::TurnRight, engine::Key::TurnUp, engine::Key::TurnDown};

/// The phone key of a keyboard key that is not a turn; Count when none.
engine::Key KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return engine::Key::Back;
    case SDLK_F1: return engine::Key::Help;
    case SDLK_w: return engine::Key::Forward;
    case SDLK_s: return engine::Key::Backward;
    case SDLK_a: return engine::Key::Left;
    case SDLK_d: return engine::Key::Right;
    case SDLK_q: return engine::Key::Down;
    case SDLK_e: return engine::Key::Up;
    default: return engine::Key::Count;
  }
}

// Returns an index into kTurnKeys, or -1 for a key that is no arrow. Arrows are kept out of KeyOf
// because they must be merged with the right-drag.
int TurnOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return 0;
    case SDLK_RIGHT: return 1;
    case SDLK_UP: return 2;
    case SDLK_DOWN: return 3;
    default: return -1;
  }
}

}  // namespace

PointerInput::PointerInput(engine::Input& input, Mapping toLogical) : input_(input), toLogical_(std::move(toLogical)) {}

// The mapping holds a reference to the window, which must therefore outlive this object.
PointerInput::PointerInput(engine::Input& input, const PhoneWindow& window)
    : PointerInput(input, [&window](int x, int y) { return window.MouseToLogical(x, y); }) {}

// The engine key stays down while either source holds it: with the left arrow held, ending a left
// drag leaves TurnLeft pressed.
void PointerInput::SetTurn(int turn, bool keyboard, bool down) {
  (keyboard ? keyboardTurn_ : dragTurn_)[turn] = down;
  input_.SetKey(kTurnKeys[turn], keyboardTurn_[turn] || dragTurn_[turn]);
}

// The loop lifts the turn keys along with the others, so both turn arrays can be cleared directly
// without going through SetTurn.
void PointerInput::ReleaseAll() {
  if (fingerDown_) input_.CancelFingers();
  fingerDown_ = false;
  turning_ = false;
  for (int key = 0; key < static_cast<int>(engine::Key::Count); ++key) input_.SetKey(static_cast<engine::Key>(key), false);
  for (int turn = 0; turn < kTurns; ++turn) keyboardTurn_[turn] = dragTurn_[turn] = false;
}

void PointerInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        input_.PressFinger(0, toLogical_(event.button.x, event.button.y));
        fingerDown_ = true;
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        turning_ = true;
        turnStartX_ = event.button.x;
        turnStartY_ = event.button.y;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // After ReleaseAll has cancelled the finger, the late button-up finds fingerDown_ false and
      // is ignored.
      if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
        input_.ReleaseFinger(0, toLogical_(event.button.x, event.button.y));
        fingerDown_ = false;
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        turning_ = false;
        for (int turn = 0; turn < kTurns; ++turn) SetTurn(turn, false, false);
      }
      break;
    case SDL_MOUSEMOTION:
      input_.SetPointer(toLogical_(event.motion.x, event.motion.y));
      if (fingerDown_) input_.MoveFinger(0, toLogical_(event.motion.x, event.motion.y));
      if (turning_) {
        // A right-drag is a stick: the phone turns towards where the mouse is from where the drag began.
        const int dx = event.motion.x - turnStartX_, dy = event.motion.y - turnStartY_;
        // With a dead zone of 8, dx = -9 turns left and dx = -8 does not. Each motion sets all
        // four directions anew, so moving back towards the start releases them, and a diagonal
        // drag holds two at once.
        SetTurn(kTurnLeft, false, dx < -kTurnDeadZone);
        SetTurn(kTurnRight, false, dx > kTurnDeadZone);
        SetTurn(kTurnUp, false, dy < -kTurnDeadZone);
        SetTurn(kTurnDown, false, dy > kTurnDeadZone);
      }
      break;
    case SDL_MOUSEWHEEL: {
      const float notches = static_cast<float>(event.wheel.y);
      if (SDL_GetModState() & KMOD_SHIFT)
        input_.AddTwist(notches * kTwistPerNotch);
      else
        input_.AddPinch(notches * kPinchPerNotch);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends repeated key-downs; only the first press and the release change anything.
      if (event.key.repeat) break;
      const bool down = event.type == SDL_KEYDOWN;
      if (const int turn = TurnOf(event.key.keysym.sym); turn >= 0) {
        SetTurn(turn, true, down);
      } else if (const engine::Key key = KeyOf(event.key.keysym.sym); key != engine::Key::Count) {
        input_.SetKey(key, down);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default: break;
  }
}

}  // namespace desktop
