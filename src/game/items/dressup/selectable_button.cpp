/*
 * Holds one selected flag and calls the matching callback list when `SetEnable` changes it.
 */
#include "game/items/dressup/selectable_button.h"

#include "engine/content/describe.h"

namespace nelva {

void SelectableButton::Describe(engine::TypeBuilder<SelectableButton>& type) {
  type.Base<engine::Component>()
      .Field("_onSelected", &SelectableButton::_onSelected)
      .Field("_onDeselected", &SelectableButton::_onDeselected)
      .Field("_selected", &SelectableButton::_selected)
      .Method("SetEnable", &SelectableButton::SetEnable);
}

void SelectableButton::SetEnable(bool on) {
  if (on == _selected) return;
  // Stored before the call, so a callback that reads `Selected` sees the new state, and one that
  // sets the same state again returns early.
  _selected = on;
  if (on) {
    _onSelected.Invoke();
  } else {
    _onDeselected.Invoke();
  }
}

}  // namespace nelva
