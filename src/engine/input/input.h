#pragma once
// The touches and keys of one frame, as the game reads them. The platform (the desktop's mouse and keyboard, or
// the script player) feeds events in between frames; at step 1 of a frame the engine turns them into this
// frame's state, so that every reader of one frame sees the same touches.
//
// Positions are pixels of the phone's screen from the bottom left.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0};
  Vector2 deltaPosition{0};  ///< since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

/// Keys that a phone has, or that the desktop stands in for.
enum class Key {
  Back,     ///< the phone's back key (Escape on the desktop)
  Help,     ///< shows the desktop's controls (F1)
  Forward,  ///< walking and turning the phone (W, S, A, D; Q and E lower and raise it; arrows turn it)
  Backward,
  Left,
  Right,
  Down,
  Up,
  TurnLeft,
  TurnRight,
  TurnUp,
  TurnDown,
  Count
};

class Input {
 public:
  // Fed by the platform between frames.
  void PressFinger(int fingerId, Vector2 position);
  void MoveFinger(int fingerId, Vector2 position);
  void ReleaseFinger(int fingerId, Vector2 position);
  void CancelFingers();
  void SetKey(Key key, bool down);
  /// A pinch (positive spreads the fingers) and a twist in degrees, as the desktop's wheel gives them.
  void AddPinch(float amount) { pendingPinch_ += amount; }
  void AddTwist(float degrees) { pendingTwist_ += degrees; }
  /// Where a mouse pointer is, with or without a button down: the wheel's pinch and twist happen about it.
  void SetPointer(Vector2 position) { pendingPointer_ = position; }

  /// Step 1 of a frame: what was fed becomes this frame's state.
  void BeginFrame();

  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int fingerId) const;
  bool GetKey(Key key) const { return keys_[static_cast<int>(key)]; }
  bool GetKeyDown(Key key) const { return keys_[static_cast<int>(key)] && !previousKeys_[static_cast<int>(key)]; }
  bool GetKeyUp(Key key) const { return !keys_[static_cast<int>(key)] && previousKeys_[static_cast<int>(key)]; }
  float Pinch() const { return pinch_; }
  float Twist() const { return twist_; }
  /// Null when the platform has no pointer, or it has not moved yet.
  const Vector2* Pointer() const { return hasPointer_ ? &pointer_ : nullptr; }

 private:
  struct Event {
    enum class Kind { Press, Move, Release, Cancel } kind;
    int fingerId;
    Vector2 position;
  };

  std::vector<Event> pending_;
  std::vector<Touch> touches_;
  bool keys_[static_cast<int>(Key::Count)] = {};
  bool previousKeys_[static_cast<int>(Key::Count)] = {};
  bool pendingKeys_[static_cast<int>(Key::Count)] = {};
  bool pressedSince_[static_cast<int>(Key::Count)] = {};
  float pendingPinch_ = 0, pendingTwist_ = 0, pinch_ = 0, twist_ = 0;
  std::optional<Vector2> pendingPointer_;
  Vector2 pointer_{0};
  bool hasPointer_ = false;
};

}  // namespace engine
