#pragma once
// A button: a press shrinks it a little and lifts it back when the finger lets go, and raises the press-sound
// hook; a click (press and release on it, no drag) calls its authored callbacks and then the code signal.
// A button that is not interactable, or under a canvas group that is not, takes no presses.

#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  bool interactable = true;
  float pressedScale = 0.92f;  ///< of its own scale, while held
  float pressSeconds = 0.06f;  ///< to shrink, or to grow back
  CallbackList<> onClick;
  CallbackList<> onPressSound;  ///< when a finger goes down on it, for the sound of the press
  Signal<> clicked;             ///< for code, after onClick

  /// Interactable itself and under no group that is not.
  bool IsInteractable() const;
  /// Clicks it as a finger would (for the keyboard and for code).
  void Click();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

  /// 1 at rest, pressedScale fully pressed.
  float PressScale() const { return scale_; }

 protected:
  void OnDisabled() override;
  void OnFrame() override;

 private:
  Vector3 restingScale_{1};
  float scale_ = 1;
  bool held_ = false;
};

}  // namespace engine::ui
