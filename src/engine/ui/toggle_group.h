#pragma once
// Toggles of which at most one is on (a choice of outfit colour). With `allowSwitchOff` false, the one that is
// on cannot be switched off by a click; another must be chosen. Toggles join it while they are enabled.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& type);

  bool allowSwitchOff = false;

  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  /// Called by a toggle that was turned on: the others go off.
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  /// The first toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
