#pragma once
// A category tab of the preset screens: one object shown while selected, another while not, and a button whose
// interactable flag it forwards. Any of the three may be null and is then left alone.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace nelva {

class PresetCategoryButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PresetCategoryButton>& type);

  bool Interactable() const;
  void Interactable(bool value);
  /// Shows `_on` when selected and `_off` otherwise.
  void SetActive(bool b);

  engine::Ref<engine::SceneObject> _on;
  engine::Ref<engine::SceneObject> _off;
  engine::Ref<engine::ui::Button> _btn;
};

}  // namespace nelva
