/*
 * Follows fingers, keeps each gesture's state and shares the touches out among recognisers.
 * `GestureSet::Update` withholds captured fingers, then calls `Run` on each recogniser in turn;
 * `Run` wraps the derived class's `Step`, which reads fingers through `Follow` and moves the state
 * through `Begin`, `Recognise`, `Change` or `Finish`. Those go through `SetState`, which tells the
 * listeners at once. Fingers that lift stay in `fingers_` until the step is over, with `lifted_`
 * naming them meanwhile.
 */
#include "engine/input/gesture_recognizer.h"

#include <algorithm>

#include "engine/input/pointer_targets.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

bool Over(GestureState state) {
  return state == GestureState::Ended || state == GestureState::Cancelled || state == GestureState::Failed;
}

}  // namespace

void GestureRecognizer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) return;
  // The fingers it followed are forgotten: enabled again, it starts with the next finger that goes down.
  fingers_.clear();
  // Listeners hear of the cancellation; the return to Possible after it is silent.
  if (Running()) SetState(GestureState::Cancelled);
  state_ = GestureState::Possible;
  Restart();
}

void GestureRecognizer::DisallowSimultaneousExecution(GestureRecognizer& other) {
  if (&other == this || !RunsWith(other)) return;
  exclusive_.push_back(&other);
  other.exclusive_.push_back(this);
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
  std::erase(exclusive_, &other);
  std::erase(other.exclusive_, this);
}

bool GestureRecognizer::RunsWith(const GestureRecognizer& other) const {
  return std::find(exclusive_.begin(), exclusive_.end(), &other) == exclusive_.end();
}

// Only a touch in its Began phase is taken up, so a finger refused because `maximum` were already
// followed is not picked up later in the same press. One that lifts in this step still fills a
// place.
void GestureRecognizer::Follow(std::span<const Touch> touches, int maximum, bool& began, bool& lifted, bool& cancelled) {
  began = lifted = cancelled = false;
  for (const Touch& touch : touches) {
    auto followed =
        std::find_if(fingers_.begin(), fingers_.end(), [&touch](const Finger& finger) { return finger.id == touch.fingerId; });
    if (followed == fingers_.end()) {
      if (touch.phase == TouchPhase::Began && static_cast<int>(fingers_.size()) < maximum) {
        fingers_.push_back({touch.fingerId, touch.position, touch.position});
        began = true;
      }
      continue;
    }
    followed->position = touch.position;
    // Lifted fingers still count for this step (their last position is where the gesture ends); they are
    // dropped after it.
    if (touch.phase == TouchPhase::Ended) {
      lifted = true;
      lifted_.push_back(touch.fingerId);
    } else if (touch.phase == TouchPhase::Canceled) {
      cancelled = true;
      lifted_.push_back(touch.fingerId);
    }
  }
}

Vector2 GestureRecognizer::Middle() const {
  if (fingers_.empty()) return focus_;
  Vector2 sum{0};
  for (const Finger& finger : fingers_) sum += finger.position;
  return sum / static_cast<float>(fingers_.size());
}

// With fingers at x 100 and 200 and the second lifting, this gives 100 where `Middle` gives 150.
// When none stays down the old focus is returned, which also avoids dividing by zero.
Vector2 GestureRecognizer::MiddleDown() const {
  Vector2 sum{0};
  int count = 0;
  for (const Finger& finger : fingers_) {
    if (std::find(lifted_.begin(), lifted_.end(), finger.id) != lifted_.end()) continue;
    sum += finger.position;
    ++count;
  }
  return count ? sum / static_cast<float>(count) : focus_;
}

// Never passes through Began, so `Running` stays false and it blocks no partner.
void GestureRecognizer::Recognise(Vector2 focus) {
  if (set_ && set_->Blocked(*this)) {
    SetState(GestureState::Failed);
    return;
  }
  startFocus_ = focus_ = focus;
  SetState(GestureState::Ended);
}

bool GestureRecognizer::Begin(Vector2 focus) {
  if (set_ && set_->Blocked(*this)) {
    SetState(GestureState::Failed);
    return false;
  }
  startFocus_ = focus_ = focus;
  delta_ = {0, 0};
  SetState(GestureState::Began);
  return true;
}

void GestureRecognizer::Change() { SetState(GestureState::Changed); }

void GestureRecognizer::Finish(GestureState state) { SetState(state); }

void GestureRecognizer::SetFocus(Vector2 focus) {
  delta_ = focus - focus_;
  focus_ = focus;
}

void GestureRecognizer::SetState(GestureState state) {
  state_ = state;
  stateUpdated(*this);
}

void GestureRecognizer::Run(std::span<const Touch> touches, double now) {
  if (!enabled_) return;
  // The reset waits for the step after the last finger lifted, so the final state stays readable
  // until then. A gesture that is over while fingers are still down cannot start again before they
  // all lift.
  if (Over(state_) && fingers_.empty()) {
    state_ = GestureState::Possible;
    Restart();
  }
  delta_ = {0, 0};
  lifted_.clear();
  Step(touches, now);
  std::erase_if(fingers_,
                [this](const Finger& finger) { return std::find(lifted_.begin(), lifted_.end(), finger.id) != lifted_.end(); });
}

GestureSet::GestureSet() = default;
GestureSet::~GestureSet() = default;

void GestureSet::Adopt(std::unique_ptr<GestureRecognizer> recognizer) {
  recognizer->set_ = this;
  recognizers_.push_back(std::move(recognizer));
}

// Recognisers step one after another, so when two exclusive ones qualify in the same frame, the
// one made first begins and the other fails.
bool GestureSet::Blocked(const GestureRecognizer& recognizer) const {
  for (const auto& other : recognizers_) {
    if (other.get() != &recognizer && other->Running() && !recognizer.RunsWith(*other)) return true;
  }
  return false;
}

// A hit test that was set replaces the engine's pointer targets; with neither, nothing is hit and
// the finger passes through.
bool GestureSet::Captures(Vector2 point) const {
  SceneObject* object = nullptr;
  if (hitTest_) {
    object = hitTest_(point);
  } else if (Engine::Running()) {
    object = Engine::Current().State<PointerTargetList>().Hit(point);
  }
  if (!object) return false;
  if (captureRule_) {
    if (const std::optional<bool> decided = captureRule_(*object)) return *decided;
  }
  return true;
}

void GestureSet::Update(std::span<const Touch> touches, double now) {
  seen_.clear();
  for (const Touch& touch : touches) {
    const auto captured = std::find(captured_.begin(), captured_.end(), touch.fingerId);
    if (captured != captured_.end()) {
      // The lifting touch is withheld too, and its id is dropped so that a later press with it is
      // judged afresh.
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) captured_.erase(captured);
      continue;
    }
    if (touch.phase == TouchPhase::Began && Captures(touch.position)) {
      captured_.push_back(touch.fingerId);
      continue;
    }
    seen_.push_back(touch);
  }
  // A recogniser may add others from its callbacks: those step from the next frame on.
  const std::size_t count = recognizers_.size();
  // Indexing stays valid when a callback makes the vector grow; iterators would not.
  for (std::size_t i = 0; i < count; ++i) recognizers_[i]->Run(seen_, now);
}

}  // namespace engine
