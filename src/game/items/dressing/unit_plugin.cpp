/*
 * Stores the unit before notifying the subclass, so an `OnSetData` override can already read it
 * through `Unit()`.
 */
#include "game/items/dressing/unit_plugin.h"

#include "engine/content/describe.h"
#include "game/items/dressing/unit.h"

namespace nelva {

void UnitPlugin::Describe(engine::TypeBuilder<UnitPlugin>& type) {
  type.Base<engine::Component>().Field("_unit", &UnitPlugin::_unit);
}

void UnitPlugin::SetData(engine::Ref<nelva::Unit> unit) {
  _unit = unit;
  OnSetData();
}

}  // namespace nelva
