#pragma once
// A switch: a click flips `isOn` (unless its group forbids switching the last one off), shows its graphic only
// while on, and reports the new value to its authored callbacks and then to the code signal. In a group, turning
// one on turns the others off. The graphic and the group may be null.

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Component, public PointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool isOn = false;
  bool interactable = true;
  Ref<Graphic> graphic;  ///< shown while on (a tick)
  Ref<ToggleGroup> group;
  CallbackList<bool> onValueChanged;
  Signal<bool> valueChanged;

  bool IsInteractable() const;
  /// Sets the value and, when it changed, tells the listeners and the group.
  void SetIsOn(bool on);
  /// Sets the value quietly (restoring a saved state).
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowGraphic();
};

}  // namespace engine::ui
