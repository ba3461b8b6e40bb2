#pragma once
// Clips what is under its object to its rectangle, for drawing and for touches. The clip is the rectangle's
// bounding box on screen, exact for upright widgets (all that the game masks); a turned mask clips to the box
// around it. Its own graphic, if any, is drawn only when `showMaskGraphic` is set, and takes touches either way.

#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Mask : public Component {
 public:
  static void Describe(TypeBuilder<Mask>& type);

  bool showMaskGraphic = true;
};

}  // namespace engine::ui
