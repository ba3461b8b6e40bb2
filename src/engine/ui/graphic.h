#pragma once
// The base of what a canvas draws: a tint, a material, and whether touches stop on it. The canvas drawer walks
// the widgets and asks each enabled graphic on an active object for its geometry in its own rectangle; the
// event system's raycast stops on graphics that are raycast targets. One graphic an object. The material may be
// null (the sprite shader).

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class RectTransform;
class UiPainter;

class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color color{1};
  bool raycastTarget = true;
  Ref<Material> material;

  /// The rectangle of its object; null when the object has none, and then nothing is drawn.
  RectTransform* Transform() const;
  /// Adds its geometry for `rect`, its rectangle in its own space.
  virtual void Populate(UiPainter& painter, const Rect& rect) = 0;
};

}  // namespace engine::ui
