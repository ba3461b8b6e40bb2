#pragma once
// An authored action that either invokes a callback list or raises an event asset with its stored defaults.

#include "engine/core/ref.h"
#include "engine/scene/callback_list.h"
#include "game/foundation/events/game_event.h"

namespace nelva {

enum class MultiEventType { CALLBACK_LIST = 0, GAME_EVENT = 1 };
constexpr std::array<engine::EnumName, 2> EnumNames(MultiEventType) { return {{{"CALLBACK_LIST", 0}, {"GAME_EVENT", 1}}}; }

class MultiEvent {
 public:
  static void Describe(engine::TypeBuilder<MultiEvent>& type);

  void Execute() const;

  MultiEventType Type() const { return _type; }
  const engine::CallbackList<>& Callbacks() const { return _callbacks; }
  engine::Ref<GameEventBase> Gevent() const { return _gevent; }

  MultiEventType _type = MultiEventType::CALLBACK_LIST;
  engine::CallbackList<> _callbacks;
  engine::Ref<GameEventBase> _gevent;  ///< may be missing
};

}  // namespace nelva
