#pragma once
// Touch gestures: recognisers that turn the touches of each frame into taps, long presses, pans, pinches and
// twists, and the set that feeds them. Pure logic over touches; the platform hands the set each frame's touches
// (the desktop adds two fingers around the pointer while the wheel turns).
//
// A recogniser goes Possible -> Began -> Changed ... -> Ended (or Cancelled), or Possible -> Failed; a discrete
// one (a tap) goes straight from Possible to Ended. Every change of state, and every Changed step, calls
// `stateUpdated`. A recogniser is back to Possible once the fingers it followed are all lifted.
//
// Recognisers run side by side unless two are made exclusive: then neither begins while the other runs.
// A finger that goes down on an object that captures it (an interface element, by default) is never seen.
//
// The set owns its recognisers and lives as long as the running engine (`Engine::State<GestureSet>()`).

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"

namespace engine {

class GestureSet;
class SceneObject;

/// The values are the flags a recogniser package traditionally uses, so that authored masks read the same.
enum class GestureState { Possible = 1, Began = 2, Changed = 4, Ended = 8, Cancelled = 16, Failed = 32 };

class GestureRecognizer {
 public:
  virtual ~GestureRecognizer() = default;
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  GestureState State() const { return state_; }
  bool Running() const { return state_ == GestureState::Began || state_ == GestureState::Changed; }
  /// Where the followed fingers are (their middle), where they were when the gesture began, and how far the
  /// middle moved in the last step; screen pixels from the bottom left.
  Vector2 Focus() const { return focus_; }
  Vector2 StartFocus() const { return startFocus_; }
  Vector2 Delta() const { return delta_; }
  float DeltaX() const { return delta_.x; }
  float DeltaY() const { return delta_.y; }
  /// The fingers it follows now.
  int TouchCount() const { return static_cast<int>(fingers_.size()); }
  /// The id of followed finger `index` (in the order they went down), -1 when there is none. A finger that
  /// lifts is still followed during the callbacks of the step in which it lifts, so a tap can tell its finger.
  int FingerId(int index = 0) const {
    return index >= 0 && index < TouchCount() ? fingers_[static_cast<std::size_t>(index)].id : -1;
  }

  /// A disabled recogniser forgets its fingers and sees none until enabled again.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  /// Neither of the two begins while the other runs; Allow undoes it. Both are symmetric.
  void DisallowSimultaneousExecution(GestureRecognizer& other);
  void AllowSimultaneousExecution(GestureRecognizer& other);
  bool RunsWith(const GestureRecognizer& other) const;

  Signal<GestureRecognizer&> stateUpdated;

 protected:
  GestureRecognizer() = default;

  struct Finger {
    int id;
    Vector2 position, start;
  };
  /// One frame: `touches` are the uncaptured touches of this frame, `now` seconds of real time.
  virtual void Step(std::span<const Touch> touches, double now) = 0;
  /// Called when the last followed finger lifts and the recogniser goes back to Possible.
  virtual void Restart() {}

  /// Follows new fingers (up to `maximum`) and moves the followed ones; returns whether any was new, lifted or
  /// cancelled, through `began`, `lifted` and `cancelled`.
  void Follow(std::span<const Touch> touches, int maximum, bool& began, bool& lifted, bool& cancelled);
  const std::vector<Finger>& Fingers() const { return fingers_; }
  /// The followed fingers that lift in this step, and those that stay down.
  int Lifting() const { return static_cast<int>(lifted_.size()); }
  int Down() const { return TouchCount() - Lifting(); }
  /// The middle of the followed fingers, with those that lift in this step or without them.
  Vector2 Middle() const;
  Vector2 MiddleDown() const;
  /// Begins when no exclusive partner runs; fails otherwise. Returns whether it began.
  bool Begin(Vector2 focus);
  /// A discrete gesture: ends at once at `focus` when no exclusive partner runs, fails otherwise.
  void Recognise(Vector2 focus);
  void Change();
  void Finish(GestureState state);
  void SetFocus(Vector2 focus);
  /// Moves the focus without a delta, when fingers come or go and their middle jumps.
  void Rebase(Vector2 focus) { focus_ = focus; }

 private:
  friend class GestureSet;
  void Run(std::span<const Touch> touches, double now);
  void SetState(GestureState state);

  GestureSet* set_ = nullptr;
  GestureState state_ = GestureState::Possible;
  bool enabled_ = true;
  std::vector<Finger> fingers_;
  std::vector<int> lifted_;  ///< fingers already lifted this frame
  Vector2 focus_{0}, startFocus_{0}, delta_{0};
  std::vector<const GestureRecognizer*> exclusive_;
};

class GestureSet {
 public:
  GestureSet();
  ~GestureSet();

  /// Makes a recogniser that lives as long as the set.
  template <class T>
  T& Create() {
    auto made = std::make_unique<T>();
    T& recognizer = *made;
    Adopt(std::move(made));
    return recognizer;
  }

  /// Decides whether a finger that goes down on `object` is kept from the recognisers: true captures it, false
  /// lets it through to the world behind, nothing leaves it to the default (which captures).
  using CaptureRule = std::function<std::optional<bool>(const SceneObject& object)>;
  void SetCaptureRule(CaptureRule rule) { captureRule_ = std::move(rule); }
  /// What lies under a screen point (null: nothing, the world); by default the running engine's pointer targets.
  using HitTest = std::function<SceneObject*(Vector2 point)>;
  void SetHitTest(HitTest hit) { hitTest_ = std::move(hit); }

  /// One frame's touches, `now` in seconds of real time. Recognisers step in the order made.
  void Update(std::span<const Touch> touches, double now);

  /// Whether some recogniser exclusive with `recognizer` runs now.
  bool Blocked(const GestureRecognizer& recognizer) const;

 private:
  void Adopt(std::unique_ptr<GestureRecognizer> recognizer);
  bool Captures(Vector2 point) const;

  std::vector<std::unique_ptr<GestureRecognizer>> recognizers_;
  std::vector<int> captured_;  ///< fingers kept from the recognisers until they lift
  std::vector<Touch> seen_;    ///< this frame's uncaptured touches, kept for its memory
  CaptureRule captureRule_;
  HitTest hitTest_;
};

}  // namespace engine
