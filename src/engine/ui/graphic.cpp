/*
 * Registers the fields that graphics share and finds the rectangle they draw in, which is looked
 * up afresh on each call rather than cached.
 */
#include "engine/ui/graphic.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Component>()
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);
}

RectTransform* Graphic::Transform() const { return Owner().GetComponent<RectTransform>(); }

}  // namespace engine::ui
