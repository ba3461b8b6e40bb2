#pragma once
// A button with two states that calls its authored lists only when its state changes: a category tab, or the
// card of the outfit being worn. Starts unselected.

#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace nelva {

class SelectableButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SelectableButton>& type);

  /// Selects or unselects; setting the state it has already calls nothing.
  void SetEnable(bool on);
  bool Selected() const { return _selected; }

  engine::CallbackList<> _onSelected;
  engine::CallbackList<> _onDeselected;
  bool _selected = false;
};

}  // namespace nelva
