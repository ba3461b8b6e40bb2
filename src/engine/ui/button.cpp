#include "engine/ui/button.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Component>()
      .Field("interactable", &Button::interactable)
      .Field("pressedScale", &Button::pressedScale)
      .Field("pressSeconds", &Button::pressSeconds)
      .Field("onClick", &Button::onClick)
      .Field("onPressSound", &Button::onPressSound)
      .Method("Click", &Button::Click);
}

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

void Button::OnDisabled() {
  // Only a button caught mid-press has a scale of its own to undo; at rest the scale is whoever else's.
  if (scale_ != 1) Owner().localScale = restingScale_;
  held_ = false;
  scale_ = 1;
}

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
  clicked();
}

void Button::OnPointerDown(PointerEvent&) {
  if (!IsInteractable()) return;
  // The scale to come back to is the one at the press, so that an animated or authored scale is kept.
  if (scale_ == 1) restingScale_ = Owner().localScale;
  held_ = true;
  onPressSound.Invoke();
}

void Button::OnPointerUp(PointerEvent&) { held_ = false; }

void Button::OnPointerClick(PointerEvent&) { Click(); }

void Button::OnFrame() {
  // The motion runs on real time, so that a paused game's menu still answers.
  const float target = held_ ? pressedScale : 1.0f;
  if (scale_ == target) return;
  const float step = (1 - pressedScale) * Engine::Current().time.unscaledDeltaTime / std::max(pressSeconds, 1e-3f);
  scale_ = scale_ < target ? std::min(scale_ + step, target) : std::max(scale_ - step, target);
  Owner().localScale = restingScale_ * scale_;
}

}  // namespace engine::ui
