/*
 * Adds the reaction's callback list to the fields of its base; the reaction itself is inline in
 * the header.
 */
#include "game/foundation/flow/callback_on_game_state_event.h"

#include "engine/content/describe.h"

namespace nelva {

void CallbackOnGameStateEvent::Describe(engine::TypeBuilder<CallbackOnGameStateEvent>& type) {
  type.Base<ReactToGameStateEvent>().Field("OnGameStateEventReaction", &CallbackOnGameStateEvent::OnGameStateEventReaction);
}

}  // namespace nelva
