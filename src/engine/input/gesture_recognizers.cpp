/*
 * Turns followed fingers into taps, long presses, pans, pinches and twists, each a state machine
 * advanced by `Step`. Each `Step` calls `Follow` before it looks at the state, so that fingers are
 * tracked until they lift even after a failure; otherwise the base class could not return the
 * recogniser to Possible. The scale factor and the turn describe one step only: they are reset
 * early in `Step` and set again just before `Change` calls the listeners.
 */
#include "engine/input/gesture_recognizers.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Touches down at all, followed or not: a press that more fingers join is no longer one finger's gesture.
int FingersOnScreen(std::span<const Touch> touches) {
  return static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
  }));
}

// Brings the difference of two angles back to the shorter way round: from 170 to -170 degrees the
// raw difference is -340, which becomes 20.
float Wrapped(float radians) {
  while (radians > glm::pi<float>()) radians -= glm::two_pi<float>();
  while (radians < -glm::pi<float>()) radians += glm::two_pi<float>();
  return radians;
}

}  // namespace

void TapGestureRecognizer::Step(std::span<const Touch> touches, double now) {
  bool began, lifted, cancelled;
  Follow(touches, 2, began, lifted, cancelled);
  if (State() != GestureState::Possible) return;  // failed: waits for the fingers to lift
  if (began) {
    // A press too late or too far from the row's first tap starts a new row.
    const Vector2 at = Fingers().back().start;
    if (taps_ > 0 && (now - liftedAt_ > sequenceSeconds || glm::distance(at, firstTap_) > sequencePixels)) taps_ = 0;
    pressedAt_ = now;
  }
  if (cancelled || TouchCount() > 1 || FingersOnScreen(touches) > 1) {
    Finish(GestureState::Failed);
    return;
  }
  if (Fingers().empty()) {
    // Between the taps of a row the state stays Possible, so `taps_` survives with no finger down.
    // Too long a pause fails the row, and the next step clears it through `Restart`.
    if (taps_ > 0 && now - liftedAt_ > sequenceSeconds) Finish(GestureState::Failed);
    return;
  }
  const Finger& finger = Fingers().front();
  // Tested before the release is, so a press let go after 0.5 seconds fails against the default
  // limit of 0.45.
  if (glm::distance(finger.position, finger.start) > thresholdPixels || now - pressedAt_ > thresholdSeconds) {
    Finish(GestureState::Failed);
    return;
  }
  if (!lifted) return;
  if (taps_ == 0) firstTap_ = finger.position;
  ++taps_;
  liftedAt_ = now;
  if (taps_ < numberOfTapsRequired) {
    SetFocus(finger.position);
    return;
  }
  taps_ = 0;
  Recognise(finger.position);
}

void LongPressGestureRecognizer::Step(std::span<const Touch> touches, double now) {
  bool began, lifted, cancelled;
  Follow(touches, maximumNumberOfTouchesToTrack, began, lifted, cancelled);
  // A further finger does not restart the clock; the press is timed from the first.
  if (began && TouchCount() == 1) pressedAt_ = now;
  const bool crowded = FingersOnScreen(touches) > maximumNumberOfTouchesToTrack;
  switch (State()) {
    case GestureState::Possible: {
      if (Fingers().empty()) return;
      const Finger& finger = Fingers().front();
      if (lifted || cancelled || crowded || glm::distance(finger.position, finger.start) > thresholdPixels) {
        Finish(GestureState::Failed);
      } else if (now - pressedAt_ >= minimumDurationSeconds) {
        Begin(Middle());
      }
      return;
    }
    case GestureState::Began:
    case GestureState::Changed:
      if (cancelled) {
        Finish(GestureState::Cancelled);
      } else if (lifted || crowded) {
        // The lifting finger still counts in `Middle`, so the gesture ends where it was let go.
        SetFocus(Middle());
        Finish(GestureState::Ended);
      } else if (Middle() != Focus()) {
        SetFocus(Middle());
        Change();
      }
      return;
    default: return;
  }
}

void PanGestureRecognizer::Step(std::span<const Touch> touches, double) {
  bool began, lifted, cancelled;
  Follow(touches, maximumNumberOfTouches, began, lifted, cancelled);
  const Vector2 middle = MiddleDown();
  if (!Running()) {
    if (State() != GestureState::Possible) return;
    // Measuring afresh when a finger comes or goes keeps the jump of the middle from counting as
    // movement.
    if (began || lifted) reference_ = middle;
    if (Down() < minimumNumberOfTouches || cancelled) return;
    // Begins at the old middle and then moves, so the distance spent on the threshold is not lost:
    // x 100 to 113 exceeds the default 12, and the first Changed step has a delta of 13.
    if (glm::distance(middle, reference_) > thresholdPixels && Begin(reference_)) {
      SetFocus(middle);
      Change();
    }
    return;
  }
  if (cancelled) {
    Finish(GestureState::Cancelled);
  } else if (Down() < minimumNumberOfTouches) {
    SetFocus(Middle());
    Finish(GestureState::Ended);
  } else if (began || lifted) {
    Rebase(middle);  // a finger came or went: the middle jumps, the pan does not
  } else if (middle != Focus()) {
    SetFocus(middle);
    Change();
  }
}

void ScaleGestureRecognizer::Step(std::span<const Touch> touches, double) {
  bool began, lifted, cancelled;
  Follow(touches, 2, began, lifted, cancelled);
  const bool two = TouchCount() == 2;
  // Kept to at least 1 because the distance is later a divisor.
  const float distance = two ? std::max(1.0f, glm::distance(Fingers()[0].position, Fingers()[1].position)) : 0.0f;
  multiplier_ = 1;
  if (began && two) reference_ = last_ = distance;
  if (!Running()) {
    if (State() != GestureState::Possible || !two || Lifting() || cancelled) return;
    // Going from 100 pixels apart to 107 exceeds the default 6: listeners hear Began with a factor
    // of 1, then Changed with 1.07 at a `zoomSpeed` of 1.
    if (std::abs(distance - reference_) > thresholdPixels && Begin(Middle())) {
      // The movement that crossed the threshold counts, so that a wheel's first notch is not lost.
      multiplier_ = 1 + (distance / reference_ - 1) * zoomSpeed;
      last_ = distance;
      Change();
    }
    return;
  }
  if (cancelled) {
    Finish(GestureState::Cancelled);
  } else if (!two || Lifting()) {
    SetFocus(Middle());
    Finish(GestureState::Ended);
  } else if (distance != last_) {
    // The ratio is to the last distance, not the first: 100 to 150 at a `zoomSpeed` of 0.5 gives
    // 1.25.
    multiplier_ = 1 + (distance / last_ - 1) * zoomSpeed;
    last_ = distance;
    SetFocus(Middle());
    Change();
  }
}

void RotateGestureRecognizer::Step(std::span<const Touch> touches, double) {
  bool began, lifted, cancelled;
  Follow(touches, 2, began, lifted, cancelled);
  const bool two = TouchCount() == 2;
  const Vector2 line = two ? Fingers()[1].position - Fingers()[0].position : Vector2(0);
  const float angle = two ? std::atan2(line.y, line.x) : 0.0f;
  turn_ = 0;
  if (began && two) {
    reference_ = last_ = angle;
    total_ = 0;
  }
  if (!Running()) {
    if (State() != GestureState::Possible || !two || Lifting() || cancelled) return;
    const float turned = Wrapped(angle - reference_);
    if (std::abs(turned) > glm::radians(thresholdDegrees) && Begin(Middle())) {
      // Set after `Begin`, so Began reports no turn and the first Changed reports all of it.
      turn_ = total_ = turned;
      last_ = angle;
      Change();
    }
    return;
  }
  if (cancelled) {
    Finish(GestureState::Cancelled);
  } else if (!two || Lifting()) {
    SetFocus(Middle());
    Finish(GestureState::Ended);
  } else if (angle != last_) {
    turn_ = Wrapped(angle - last_);
    // Summing wrapped steps lets the total pass half a turn, which a wrapped angle from
    // `reference_` could not show.
    total_ += turn_;
    last_ = angle;
    SetFocus(Middle());
    Change();
  }
}

}  // namespace engine
