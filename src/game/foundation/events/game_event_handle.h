#pragma once
// A handle: a member of a component that holds an event and code callbacks. It is one listener of its event,
// registered from the addition that finds its count at zero until the removal that brings it back to zero.
// The count counts calls, not distinct callbacks: removing one never added still counts down.
//
//   GameStateGameEventHandle OnGameStateStarted;      // authored: {"OnGameStateStarted": {"_Event": "StateStarted"}}
//   void OnWake() override { OnGameStateStarted.AddEventListener({this, &Me::Show}); }
//   void OnDestroyed() override { OnGameStateStarted.RemoveEventListener({this, &Me::Show}); }

#include <array>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "game/foundation/events/game_event.h"

namespace nelva {

template <class TEvt, class Arguments = typename TEvt::Arguments>
class EventHandle;

template <class TEvt, class... A>
class EventHandle<TEvt, std::tuple<A...>> : public IGameEventRegisterT<A...> {
 public:
  using Callback = engine::Callback<A...>;

  static void Describe(engine::TypeBuilder<EventHandle>& type) { type.Field("_Event", &EventHandle::_Event); }

  EventHandle() = default;
  EventHandle(const EventHandle& other) : _Event(other._Event) {}
  EventHandle& operator=(const EventHandle& other) {
    Dispose();
    _Event = other._Event;
    return *this;
  }
  ~EventHandle() override { Dispose(); }

  void AddEventListener(Callback callback) {
    if (listeners == 0) Init();
    _Execute.push_back(callback);
    KeepLone();
    ++listeners;
  }

  void RemoveEventListener(Callback callback) {
    CanRemoveListener();
    for (auto found = _Execute.rbegin(); found != _Execute.rend(); ++found) {
      if (*found == callback) {
        _Execute.erase(std::next(found).base());
        KeepLone();
        break;
      }
    }
  }

  bool CanRemoveListener() {
    if (listeners > 0) {
      --listeners;
      if (listeners == 0) Dispose();
    }
    return true;
  }

  void Init() {
    if (TEvt* event = _Event.Get()) event->RegisterListener(this);
  }

  void Dispose() {
    if (TEvt* event = _Event.Get()) event->UnregisterListener(this);
    listeners = 0;
  }

  /// Replaces the event; the callbacks stay and are called by the new one.
  void Event(engine::Ref<TEvt> event) {
    Dispose();
    _Event = event;
    Init();
  }

  void OnEventRaised(GameEventT<A...>&, A... args) override {
    // The callbacks run as they were when the raise reached this handle. Most handles hold one callback, kept
    // beside the list and called in place: the call reads all it needs of it first, so that it may change the
    // list or remove itself. The general case stays out of line, since its stack copy and the library call that
    // fills it cost more than the rest of a raise.
    if (lone_) [[likely]] {
      lone_(args...);
    } else if (!_Execute.empty()) {
      CallSnapshot(args...);
    }
  }

  engine::Ref<TEvt> _Event;        ///< the event, authored; may be missing, and then nothing is ever called
  int listeners = 0;               ///< additions minus counted removals
  std::vector<Callback> _Execute;  ///< the callbacks, in the order added, duplicates allowed; changed only here

 private:
  void KeepLone() { lone_ = _Execute.size() == 1 ? _Execute.front() : Callback(); }

  /// Up to four callbacks are copied on the stack, so that a common raise allocates nothing.
  [[gnu::noinline]] void CallSnapshot(A... args) const {
    const std::size_t count = _Execute.size();
    if (count <= 4) {
      std::array<Callback, 4> snapshot;
      std::copy(_Execute.begin(), _Execute.end(), snapshot.begin());
      for (std::size_t i = 0; i < count; ++i) snapshot[i](args...);
    } else {
      const std::vector<Callback> snapshot = _Execute;
      for (const Callback& callback : snapshot) callback(args...);
    }
  }

  Callback lone_;  ///< the only callback, when there is one; empty otherwise
};

using GameEventHandle = EventHandle<GameEvent>;
template <class T0, class TEvt>
using GameEvent1Handle = EventHandle<TEvt>;
template <class T0, class T1, class TEvt>
using GameEvent2Handle = EventHandle<TEvt>;
template <class T0, class T1, class T2, class TEvt>
using GameEvent3Handle = EventHandle<TEvt>;
template <class T0, class T1, class T2, class T3, class TEvt>
using GameEvent4Handle = EventHandle<TEvt>;

}  // namespace nelva
