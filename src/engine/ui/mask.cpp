/*
 * Registers the mask's one field with the type description, on top of Component's.
 */
#include "engine/ui/mask.h"

#include "engine/content/describe.h"

namespace engine::ui {

void Mask::Describe(TypeBuilder<Mask>& type) { type.Base<Component>().Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine::ui
