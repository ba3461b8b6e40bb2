/*
 * Adds a log write to the inherited raise, after the base call returns.
 */
#include "game/items/catalogue/game_item_evt_game_event.h"

#include "engine/core/log.h"

namespace nelva {

void GameItemEvtGameEvent::Raise() {
  GameEventOf::Raise();
  engine::Log::Write(engine::LogLevel::Info, "");
}

}  // namespace nelva
