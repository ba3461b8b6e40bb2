#pragma once
// Event channels. An event asset keeps its listeners and one stored default per argument; raising it calls every
// listener synchronously, from the last registered to the first. A raise reads the number of listeners once and
// walks the live list by position without copying it, so:
//   - a listener registered during a raise is first called at the next raise;
//   - a listener may unregister itself, or one already called, and the others are still called once;
//   - when listeners removed during a raise leave the next position past the end, that position is passed over.
// An error thrown by a listener ends the raise and reaches the raiser. A raise allocates nothing.
//
// A concrete event is one line over `GameEventOf`, and its companions are named after it:
//
//   class BoolGameEvent : public GameEventOf<BoolGameEvent, bool> {};
//   NELVA_EVENT_COMPANIONS(BoolGameEvent)   // BoolGameEventHandle, BoolGameEventListener, BoolGameEventCaller
//
// and is registered with `RegisterEventFamily<BoolGameEvent>("com.ZEK.Common.CustomGameEvents.BoolGameEvent")`.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

/// Anything that can be raised with its stored defaults.
class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
  virtual void Raise() = 0;
};

class GameEventBase : public ReloadedAsset, public IGameEvent {
 public:
  static void Describe(engine::TypeBuilder<GameEventBase>& type);

  bool HasCustomIcon() const override { return true; }
  std::string IconFileName() const override { return "GameEvent Icon"; }
  /// Raises with the stored defaults; every concrete event overrides it.
  void Raise() override;
  /// The authoring label of argument `index`; empty when it has none.
  virtual std::string_view ArgumentLabel(std::size_t index) const;
};

template <class... A>
class GameEventT;

/// A listener of events with the arguments A...; the event passes itself so that one listener can tell several apart.
template <class... A>
class IGameEventRegisterT {
 public:
  virtual ~IGameEventRegisterT() = default;
  virtual void OnEventRaised(GameEventT<A...>& evt, A... args) = 0;
};

template <class... A>
class GameEventT : public GameEventBase {
 public:
  using Listener = IGameEventRegisterT<A...>;
  using Arguments = std::tuple<A...>;

  static void Describe(engine::TypeBuilder<GameEventT>& type) {
    type.template Base<GameEventBase>();
    DescribeDefaults(type, std::index_sequence_for<A...>{});
  }

  void Raise() override {
    std::apply([this](const A&... defaults) { Dispatch(defaults...); }, defaults_);
  }

  /// Raises with the given arguments; the stored defaults are neither used nor changed.
  template <class... B>
  requires(sizeof...(A) > 0 && sizeof...(B) == sizeof...(A)) void Raise(B&&... args) { Dispatch(std::forward<B>(args)...); }

  void Dispatch(A... args) {
    const std::size_t count = eventListeners.size();
    for (std::size_t i = count; i-- > 0;) {
      if (i >= eventListeners.size()) continue;
      eventListeners[i]->OnEventRaised(*this, args...);
    }
  }

  /// Adds the listener at the end unless it is registered already.
  void RegisterListener(Listener* listener) {
    if (listener && std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end()) {
      eventListeners.push_back(listener);
    }
  }
  void UnregisterListener(Listener* listener) {
    auto found = std::find(eventListeners.begin(), eventListeners.end(), listener);
    if (found != eventListeners.end()) eventListeners.erase(found);
  }
  /// The live list itself.
  std::vector<Listener*>& GetEventListeners() { return eventListeners; }

  template <std::size_t I>
  auto& Default() {
    return std::get<I>(defaults_);
  }

  std::string_view arg0label() const { return ArgumentLabel(0); }
  std::string_view arg1label() const { return ArgumentLabel(1); }
  std::string_view arg2label() const { return ArgumentLabel(2); }
  std::string_view arg3label() const { return ArgumentLabel(3); }

  /// The registered listeners, in registration order; the asset does not own them.
  std::vector<Listener*> eventListeners;

 private:
  template <std::size_t... I>
  static void DescribeDefaults(engine::TypeBuilder<GameEventT>& type, std::index_sequence<I...>) {
    [[maybe_unused]] static const char* const kNames[] = {"arg0", "arg1", "arg2", "arg3", ""};
    (type.Field(
         kNames[I], +[](GameEventT & event) -> auto& { return std::get<I>(event.defaults_); }),
     ...);
  }

  Arguments defaults_{};  ///< arg0 .. arg3: the stored defaults, authored
};

using GameEvent = GameEventT<>;
template <class T0>
using GameEvent1 = GameEventT<T0>;
template <class T0, class T1>
using GameEvent2 = GameEventT<T0, T1>;
template <class T0, class T1, class T2>
using GameEvent3 = GameEventT<T0, T1, T2>;
template <class T0, class T1, class T2, class T3>
using GameEvent4 = GameEventT<T0, T1, T2, T3>;

using IGameEventRegister = IGameEventRegisterT<>;
template <class T0>
using IGameEvent1Register = IGameEventRegisterT<T0>;
template <class T0, class T1>
using IGameEvent2Register = IGameEventRegisterT<T0, T1>;
template <class T0, class T1, class T2>
using IGameEvent3Register = IGameEventRegisterT<T0, T1, T2>;
template <class T0, class T1, class T2, class T3>
using IGameEvent4Register = IGameEventRegisterT<T0, T1, T2, T3>;

/// The base of a concrete event type; `Self` may declare `static constexpr std::array kLabels{...}`.
template <class Self, class... A>
class GameEventOf : public GameEventT<A...> {
 public:
  static void Describe(engine::TypeBuilder<Self>& type) { type.template Base<GameEventT<A...>>(); }

  std::string_view ArgumentLabel(std::size_t index) const override {
    if constexpr (requires { Self::kLabels; }) {
      return index < Self::kLabels.size() ? std::string_view(Self::kLabels[index]) : std::string_view();
    } else {
      return {};
    }
  }
};

}  // namespace nelva
