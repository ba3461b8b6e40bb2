#pragma once
// One controller a kind of gesture, each in front of one recogniser of the engine's gesture set. The input
// system makes them in order of `Order` (tap 10, pinch 20, rotation 30, drag 40): first every recogniser, then
// every controller's links to the others, so that a controller may refer to a recogniser made after its own.
//
// A controller's callbacks do nothing while `gestureEnabled` is false. That flag follows the component's
// enabled state and the optional enabling event `OnGestureEnabled`. The event a controller raises is
// `OnGestureRegistered`, read as the controller's own event type. Without one, the controller logs that it
// would raise it; an event of another type is reported once as an error and raises nothing.

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/input/gesture_recognizers.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"

namespace nelva {

class Draggable;
class Touchable;

class GestureControllerBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GestureControllerBase>& type);

  /// Negative, zero or positive as this controller's order is below, equal to or above `other`'s, compared as
  /// unsigned bytes. Throws std::invalid_argument when `other` is not a gesture controller.
  virtual int CompareTo(const engine::Object* other) const;

  virtual std::uint8_t Order() const { return 0; }
  /// Makes the recogniser; the base has none and throws NotImplementedError.
  virtual void CreateGesture();
  /// Links the recogniser to events and to the other controllers; the base throws NotImplementedError.
  virtual void InitGesture();
  virtual engine::GestureRecognizer* GetGesture() const { return nullptr; }
};

template <class T>
class GestureController : public GestureControllerBase {
 public:
  static void Describe(engine::TypeBuilder<GestureController>& type) {
    type.template Base<GestureControllerBase>()
        .Field("OnGestureEnabled", &GestureController::OnGestureEnabled)
        .Field("OnGestureRegistered", &GestureController::OnGestureRegistered)
        .Field("simultaneousExecutionAllowed", &GestureController::simultaneousExecutionAllowed)
        .Field("simultaneousExecutionNotAllowed", &GestureController::simultaneousExecutionNotAllowed)
        .Field("gestureEnabled", &GestureController::gestureEnabled)
        .Method("EnableGesture", &GestureController::EnableGesture);
  }

  std::uint8_t Order() const override { return 0; }
  engine::GestureRecognizer* GetGesture() const override { return recognizer; }

  /// Makes the recogniser in the engine's gesture set, which keeps it as long as it runs.
  void CreateGesture() override {
    recognizer = &engine::Engine::Current().State<engine::GestureSet>().template Create<T>();
    recognizer->stateUpdated.Add({this, &GestureController::StateUpdated});
  }

  /// Listens to the enabling event, then makes the recogniser exclusive with every recogniser of
  /// `simultaneousExecutionNotAllowed` and runs it side by side with every one of `simultaneousExecutionAllowed`.
  void InitGesture() override {
    OnGestureEnabled.AddEventListener({this, &GestureController::EnableGesture});
    if (!recognizer) return;
    for (const engine::Ref<GestureControllerBase>& other : simultaneousExecutionNotAllowed) {
      if (engine::GestureRecognizer* partner = other ? other->GetGesture() : nullptr) {
        recognizer->DisallowSimultaneousExecution(*partner);
      }
    }
    for (const engine::Ref<GestureControllerBase>& other : simultaneousExecutionAllowed) {
      if (engine::GestureRecognizer* partner = other ? other->GetGesture() : nullptr) {
        recognizer->AllowSimultaneousExecution(*partner);
      }
    }
  }

  virtual void GestureCallback(T& gesture) {
    (void)gesture;
    if (gestureEnabled && OnGestureRegistered) OnGestureRegistered->Raise();
  }

  virtual void EnableGesture(bool enable) { gestureEnabled = enable; }

  BoolGameEventHandle OnGestureEnabled;            ///< optional: switches the gesture on and off
  engine::Ref<GameEventBase> OnGestureRegistered;  ///< raised for each recognised gesture
  std::vector<engine::Ref<GestureControllerBase>> simultaneousExecutionAllowed;
  std::vector<engine::Ref<GestureControllerBase>> simultaneousExecutionNotAllowed;
  T* recognizer = nullptr;  ///< made by CreateGesture; owned by the gesture set
  bool gestureEnabled = true;

 protected:
  void OnEnabled() override { EnableGesture(true); }
  void OnDisabled() override { EnableGesture(false); }
  void OnDestroyed() override {
    OnGestureEnabled.RemoveEventListener({this, &GestureController::EnableGesture});
    // The set outlives the controller: its recogniser is switched off so that it never holds back a partner.
    if (recognizer) recognizer->SetEnabled(false);
  }

  /// The controller's event as type E; null when none is set or it is of another type. An event of another type
  /// is a wiring mistake: the first gesture that meets it logs an error naming both types.
  template <class E>
  E* Registered() {
    GameEventBase* set = OnGestureRegistered.Get();
    auto* event = dynamic_cast<E*>(set);
    if (set && !event && !wrongEventReported_) {
      wrongEventReported_ = true;
      engine::Log::Error("{}: OnGestureRegistered is {} of type {}, but this controller raises a {}", DebugName(), set->Name(),
                         set->Type() ? set->Type()->name : engine::Demangle(typeid(*set)), engine::TypeOf<E>().name);
    }
    return event;
  }

 private:
  void StateUpdated(engine::GestureRecognizer& gesture) { GestureCallback(static_cast<T&>(gesture)); }

  bool wrongEventReported_ = false;
};

/// A tap: raises the tap event with its position and whether a ray from the main camera hit `touchableLayer`
/// (false without a hit, and the event is still raised), then touches the touchables of the hit object.
class TapGestureController : public GestureController<engine::TapGestureRecognizer> {
 public:
  static void Describe(engine::TypeBuilder<TapGestureController>& type);

  std::uint8_t Order() const override { return 10; }
  void GestureCallback(engine::TapGestureRecognizer& gesture) override;

  float rayCastDistance = 200;
  std::uint32_t touchableLayer = engine::kAllLayers;  ///< a layer mask
  bool byPassUI = false;                              ///< ignores a tap whose finger went down on the interface

 private:
  std::vector<engine::Ref<Touchable>> touched_;  ///< reused by every tap
};

/// A pinch: one event a step, with its focus and the step's scale factor.
class PinchGestureController : public GestureController<engine::ScaleGestureRecognizer> {
 public:
  static void Describe(engine::TypeBuilder<PinchGestureController>& type);

  std::uint8_t Order() const override { return 20; }
  void InitGesture() override;
  void GestureCallback(engine::ScaleGestureRecognizer& gesture) override;
};

/// A two-finger twist: one event a step, with its focus and the step's turn in degrees.
class RotationGestureController : public GestureController<engine::RotateGestureRecognizer> {
 public:
  static void Describe(engine::TypeBuilder<RotationGestureController>& type);

  std::uint8_t Order() const override { return 30; }
  void GestureCallback(engine::RotateGestureRecognizer& gesture) override;
};

/// A one-finger long press: collects the draggables under it when it begins, raises the long-press event on its
/// begin, steps and end, and calls the collected draggables at each of them; the end lets them go.
class DragGestureController : public GestureController<engine::LongPressGestureRecognizer> {
 public:
  static void Describe(engine::TypeBuilder<DragGestureController>& type);

  std::uint8_t Order() const override { return 40; }
  void InitGesture() override;
  void GestureCallback(engine::LongPressGestureRecognizer& gesture) override;

  float rayCastDistance = 200;
  std::uint32_t draggableLayer = engine::kAllLayers;  ///< a layer mask
  float minimumDurationSeconds = 0.1f;
  std::vector<engine::Ref<Draggable>> draggables;  ///< the targets of the running drag
};

}  // namespace nelva
