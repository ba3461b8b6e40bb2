/*
 * Registers a step's fields by name for the engine's type description, the run-time state beside
 * the authored settings; the names given here match the members exactly.
 */
#include "game/foundation/flow/sequence_item.h"

#include "engine/content/describe.h"

namespace nelva {

void SequenceItem::Describe(engine::TypeBuilder<SequenceItem>& type) {
  type.Field("_state", &SequenceItem::_state)
      .Field("_description", &SequenceItem::_description)
      .Field("_active", &SequenceItem::_active)
      .Field("_autocomplete", &SequenceItem::_autocomplete)
      .Field("_waitBefore", &SequenceItem::_waitBefore)
      .Field("_waitAfter", &SequenceItem::_waitAfter)
      .Field("_event", &SequenceItem::_event);
}

}  // namespace nelva
