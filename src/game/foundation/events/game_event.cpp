/*
 * Supplies the fallbacks of the event base: the default raise throws, and the default argument
 * label is empty.
 */
#include "game/foundation/events/game_event.h"

namespace nelva {

void GameEventBase::Describe(engine::TypeBuilder<GameEventBase>& type) { type.Base<ReloadedAsset>(); }

void GameEventBase::Raise() { throw engine::NotImplementedError("GameEventBase.Raise: a concrete event must override it"); }

std::string_view GameEventBase::ArgumentLabel(std::size_t) const { return {}; }

}  // namespace nelva
