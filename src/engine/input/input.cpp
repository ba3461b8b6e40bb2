/*
 * Gathers input as it arrives and turns it into one steady state per frame. The finger calls only
 * queue events in `pending_`, and `SetKey` only notes the key; `BeginFrame` ages last frame's
 * touches, applies the queue in order and keeps back what must wait a frame. Keys, pinch, twist
 * and pointer are taken over in the same call.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::PressFinger(int fingerId, Vector2 position) { pending_.push_back({Event::Kind::Press, fingerId, position}); }
void Input::MoveFinger(int fingerId, Vector2 position) { pending_.push_back({Event::Kind::Move, fingerId, position}); }
void Input::ReleaseFinger(int fingerId, Vector2 position) { pending_.push_back({Event::Kind::Release, fingerId, position}); }
void Input::CancelFingers() { pending_.push_back({Event::Kind::Cancel, 0, {}}); }

void Input::SetKey(Key key, bool down) {
  const int index = static_cast<int>(key);
  pendingKeys_[index] = down;
  // A press and release between two frames still counts as a press in the next frame.
  if (down) pressedSince_[index] = true;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the others stand still unless an event moves them.
  std::erase_if(touches_,
                [](const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0, 0};
  }
  // One phase a finger a frame: a press and a release fed between two frames are seen over two frames.
  std::vector<Event> later;
  for (const Event& event : pending_) {
    // Looked up anew for each event, since adding a touch may move the vector's storage.
    Touch* touch = nullptr;
    for (Touch& candidate : touches_) {
      if (candidate.fingerId == event.fingerId) touch = &candidate;
    }
    // True for a touch that began, ended or was cancelled in this frame. A press, move and release
    // fed together give Began now; the move and release both apply next frame, which shows Ended.
    const bool changedThisFrame = touch && touch->phase != TouchPhase::Stationary && touch->phase != TouchPhase::Moved;
    switch (event.kind) {
      case Event::Kind::Press:
        if (touch) {
          // The finger's old touch must go first: a held finger's release and new press fed
          // together show Ended now and Began next frame.
          later.push_back(event);
        } else {
          touches_.push_back({event.fingerId, event.position, {0, 0}, TouchPhase::Began, 1});
        }
        break;
      case Event::Kind::Move:
        if (!touch || changedThisFrame) {
          if (touch) later.push_back(event);
        } else {
          // Moves within a frame add up: 10 to 14 to 20 gives a delta of 10.
          touch->deltaPosition += event.position - touch->position;
          touch->position = event.position;
          touch->phase = TouchPhase::Moved;
        }
        break;
      case Event::Kind::Release:
        if (!touch) break;
        if (changedThisFrame) {
          later.push_back(event);
        } else {
          touch->deltaPosition += event.position - touch->position;
          touch->position = event.position;
          touch->phase = TouchPhase::Ended;
        }
        break;
      case Event::Kind::Cancel:
        for (Touch& each : touches_) each.phase = TouchPhase::Canceled;
        break;
    }
  }
  pending_ = std::move(later);

  std::copy(std::begin(keys_), std::end(keys_), std::begin(previousKeys_));
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    keys_[i] = pendingKeys_[i] || pressedSince_[i];
    pressedSince_[i] = false;
  }
  // Taken and zeroed, so each amount lasts one frame; the pointer below keeps its last position
  // until a new one comes.
  pinch_ = std::exchange(pendingPinch_, 0.0f);
  twist_ = std::exchange(pendingTwist_, 0.0f);
  if (pendingPointer_) {
    pointer_ = *std::exchange(pendingPointer_, std::nullopt);
    hasPointer_ = true;
  }
}

}  // namespace engine
