/*
 * Binds components to events through the tuple of argument types that an event class exposes as
 * `Arguments`. The primary templates are only declared; their partial specialisations unpack the
 * tuple, so naming the event class is enough to get a matching callback list or argument set. An
 * event holds a plain pointer to its listener, which is why enabling and disabling must act on the
 * same event, while a caller registers nowhere.
 */
#pragma once
// Listener components, registered while enabled, forward every raise to an authored callback list; caller
// components raise a configured event with their own configured arguments when their `Raise` is called.

#include <string>
#include <tuple>

#include "engine/content/describe.h"
#include "engine/core/callback.h"
#include "engine/core/errors.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_event.h"

namespace nelva {

class GameEventListenerBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameEventListenerBase>& type);
  engine::SceneObject& GetSceneObject() const { return Owner(); }

  std::string description;  ///< a developer note
};

class GameEventCallerBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameEventCallerBase>& type);

  std::string description;  ///< a developer note
};

// Being noreturn, it lets its callers dereference the event straight after the test.
[[noreturn]] void ThrowMissingEvent(const engine::Object& where);

template <class TEvt, class Arguments = typename TEvt::Arguments>
class EventListener;

// Matches when the event's `Arguments` is a std::tuple. An event over a Vector3 and a float gives
// a Response that takes those two, in that order.
template <class TEvt, class... A>
class EventListener<TEvt, std::tuple<A...>> : public GameEventListenerBase, public IGameEventRegisterT<A...> {
 public:
  using CallbackList = engine::CallbackList<A...>;

  static void Describe(engine::TypeBuilder<EventListener>& type) {
    type.template Base<GameEventListenerBase>().Field("Event", &EventListener::Event).Field("Response", &EventListener::Response);
  }

  void OnEventRaised(GameEventT<A...>&, A... args) override { Response.Invoke(args...); }
  /// Kept for the shape of the listener; a listener component has no code callback.
  engine::Callback<A...> GetExecute() const { return {}; }

  // Must still refer to the same event when the component is disabled: OnDisabled unregisters from
  // whatever is set by then, and the earlier event would keep its pointer to this listener.
  engine::Ref<TEvt> Event;
  CallbackList Response;

 protected:
  void OnEnabled() override {
    if (!Event) ThrowMissingEvent(*this);
    // Registering again while already in the list adds no second entry, so one raise still gives
    // one call.
    Event->RegisterListener(this);
  }
  void OnDisabled() override {
    if (!Event) ThrowMissingEvent(*this);
    Event->UnregisterListener(this);
  }
};

template <class TEvt, class Arguments = typename TEvt::Arguments>
class EventCaller;

template <class TEvt, class... A>
class EventCaller<TEvt, std::tuple<A...>> : public GameEventCallerBase {
 public:
  static void Describe(engine::TypeBuilder<EventCaller>& type) {
    type.template Base<GameEventCallerBase>().Field("_Event", &EventCaller::_Event).Method("Raise", &EventCaller::Raise);
    DescribeArguments(type, std::index_sequence_for<A...>{});
  }

  void Raise() {
    if (!_Event) ThrowMissingEvent(*this);
    // Spreads the tuple into one argument list and goes straight to Dispatch, so the defaults
    // stored in the event asset are not read.
    std::apply([this](const A&... args) { _Event->Dispatch(args...); }, arguments_);
  }

  template <std::size_t I>
  auto& Argument() {
    return std::get<I>(arguments_);
  }

  engine::Ref<TEvt> _Event;

 private:
  template <std::size_t... I>
  static void DescribeArguments(engine::TypeBuilder<EventCaller>& type, std::index_sequence<I...>) {
    // Indexed by argument position: two arguments use I = 0, 1 and so become the fields arg0 and
    // arg1. With no arguments the fold below expands to nothing and the table goes unused.
    [[maybe_unused]] static const char* const kNames[] = {"arg0", "arg1", "arg2", "arg3", ""};
    (type.Field(
         kNames[I], +[](EventCaller & caller) -> auto& { return std::get<I>(caller.arguments_); }),
     ...);
  }

  // Value-initialised, so a numeric argument that nobody authors is zero.
  std::tuple<A...> arguments_{};  ///< arg0 .. arg3: the caller's own arguments, authored
};

using GameEventListener = EventListener<GameEvent>;

/// Raises a plain event; unlike the typed callers it derives from the engine's component.
class GameEventCaller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameEventCaller>& type);
  void Raise();

  engine::Ref<GameEvent> _gameEvent;
};

// The T parameters of these aliases have no effect; the argument types come from TEvt alone.
template <class T0, class TEvt>
using GameEvent1Caller = EventCaller<TEvt>;
template <class T0, class T1, class TEvt>
using GameEvent2Caller = EventCaller<TEvt>;
template <class T0, class T1, class T2, class TEvt>
using GameEvent3Caller = EventCaller<TEvt>;
template <class T0, class T1, class T2, class T3, class TEvt>
using GameEvent4Caller = EventCaller<TEvt>;
// TCallbacks is ignored as well: the callback list type follows from the event.
template <class T0, class TEvt, class TCallbacks>
using GameEvent1Listener = EventListener<TEvt>;
template <class T0, class T1, class TEvt, class TCallbacks>
using GameEvent2Listener = EventListener<TEvt>;
template <class T0, class T1, class T2, class TEvt, class TCallbacks>
using GameEvent3Listener = EventListener<TEvt>;
template <class T0, class T1, class T2, class T3, class TEvt, class TCallbacks>
using GameEvent4Listener = EventListener<TEvt>;

}  // namespace nelva
