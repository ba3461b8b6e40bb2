#pragma once
// Tagged controls: instead of hiding their object they turn their control's interactable state on and off, so
// the control stays in view, greyed out while unusable. The control is authored or, when empty, found on the
// component's own object on first use; without one the flag is kept and nothing changes on screen.
// A selectable control is any control with an interactable state: a button or a toggle.

#include "engine/core/ref.h"
#include "game/items/tags/tags_component.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace nelva {

class ButtonTagsComponent : public TagsComponent {
 public:
  static void Describe(engine::TypeBuilder<ButtonTagsComponent>& type);

  bool Usable() const override;
  void Usable(bool value) override;
  virtual bool IsReady();

  engine::Ref<engine::ui::Button> button;
};

class SelectableTagsComponent : public TagsComponent {
 public:
  static void Describe(engine::TypeBuilder<SelectableTagsComponent>& type);

  bool Usable() const override;
  void Usable(bool value) override;
  virtual bool IsReady();

  engine::Ref<engine::Component> selectable;  ///< a button or a toggle
};

}  // namespace nelva
