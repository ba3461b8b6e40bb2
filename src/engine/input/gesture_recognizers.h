#pragma once
// The kinds of touch gesture, made with `GestureSet::Create<T>()`. Distances are screen pixels, times seconds
// of real time. The defaults suit a child's fingers on a phone 540 pixels wide.

#include "engine/input/gesture_recognizer.h"

namespace engine {

/// A quick press and release in place, or `numberOfTapsRequired` of them in a row: discrete, it ends at the
/// last release, its focus where the finger lifted. A second finger, a long press or a slide make it fail.
class TapGestureRecognizer final : public GestureRecognizer {
 public:
  int numberOfTapsRequired = 1;
  float thresholdSeconds = 0.45f;  ///< the longest press that is still a tap
  float thresholdPixels = 14;      ///< the farthest a finger may slide
  float sequenceSeconds = 0.35f;   ///< the longest pause between the taps of a row
  float sequencePixels = 40;       ///< the farthest a later tap of a row may be from the first

 protected:
  void Step(std::span<const Touch> touches, double now) override;
  void Restart() override { taps_ = 0; }

 private:
  int taps_ = 0;
  double pressedAt_ = 0, liftedAt_ = 0;
  Vector2 firstTap_{0};
};

/// A finger held still for `minimumDurationSeconds`: begins then, changes as the finger then moves, ends when it
/// lifts. Moving first, lifting early, or more fingers than it tracks make it fail.
class LongPressGestureRecognizer final : public GestureRecognizer {
 public:
  float minimumDurationSeconds = 0.6f;
  float thresholdPixels = 14;  ///< how far the finger may slide before the press counts
  int maximumNumberOfTouchesToTrack = 1;

 protected:
  void Step(std::span<const Touch> touches, double now) override;

 private:
  double pressedAt_ = 0;
};

/// One or more fingers sliding: begins once their middle has moved `thresholdPixels`, then follows it.
class PanGestureRecognizer final : public GestureRecognizer {
 public:
  float thresholdPixels = 12;
  int minimumNumberOfTouches = 1;
  int maximumNumberOfTouches = 2;

 protected:
  void Step(std::span<const Touch> touches, double now) override;

 private:
  Vector2 reference_{0};  ///< where the middle was when the fingers last changed
};

/// Two fingers spreading or closing: `ScaleMultiplier` is the factor of the last step (above 1: spreading).
class ScaleGestureRecognizer final : public GestureRecognizer {
 public:
  float zoomSpeed = 1;        ///< the step's factor is 1 + (distance ratio - 1) * zoomSpeed
  float thresholdPixels = 6;  ///< how much the distance must change before the gesture begins

  float ScaleMultiplier() const { return multiplier_; }

 protected:
  void Step(std::span<const Touch> touches, double now) override;

 private:
  float reference_ = 0, last_ = 0;
  float multiplier_ = 1;
};

/// Two fingers turning about their middle: `RotationRadiansDelta` is the turn of the last step,
/// counter-clockwise positive (screen y is up).
class RotateGestureRecognizer final : public GestureRecognizer {
 public:
  float thresholdDegrees = 3;

  float RotationRadiansDelta() const { return turn_; }
  /// Since it began.
  float RotationRadians() const { return total_; }

 protected:
  void Step(std::span<const Touch> touches, double now) override;

 private:
  float reference_ = 0, last_ = 0;
  float turn_ = 0, total_ = 0;
};

}  // namespace engine
