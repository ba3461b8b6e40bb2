#pragma once
// The rectangle of a widget within its parent's rectangle: anchors (fractions of the parent's rectangle that the
// widget's corners follow), a pivot (the fraction of its own rectangle that sits at its object's origin), the
// pivot's offset from the anchors, and the size beyond what the anchors give. It writes its scene object's local
// position, so that on the root canvas a widget's world position is its screen position in pixels.
//
// A component like any other; its object is the widget. Layout groups and fitters drive these fields.
// A parent without a RectTransform counts as an empty rectangle at its origin.

#include <glm/mat4x4.hpp>

#include <array>
#include <limits>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class RectTransform : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 anchoredPosition{0};  ///< of the pivot from the anchors' reference point, in pixels
  Vector2 sizeDelta{100};       ///< the size minus the part that the anchors span

  /// Its rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const;
  Vector2 Size() const { return {LocalRect().width, LocalRect().height}; }
  /// The rectangle that it would have and the local position of its pivot inside a parent rectangle.
  Rect RectIn(const Rect& parent) const;
  Vector2 PivotPositionIn(const Rect& parent) const;

  /// Set a field and move the object at once, so that bounds read right after see the change.
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 size);
  /// Sets the size on one axis (0: x, 1: y) by changing sizeDelta, keeping the anchors.
  void SetSize(int axis, float size);

  /// The world positions of its corners: bottom left, bottom right, top right, top left.
  std::array<Vector3, 4> WorldCorners() const;
  /// The bounding box of its corners in world x and y: on the root canvas, pixels of the screen.
  Rect ScreenRect() const;
  /// The bounding box of its rectangle in the local space of `space`.
  Rect BoundsIn(const RectTransform& space) const;
  /// The rectangle of the parent's RectTransform (empty at the origin when there is none).
  Rect ParentRect() const;
  RectTransform* ParentTransform() const;

  /// Writes the object's local position from the parent's rectangle. Someone else's change to the local
  /// position since the last write is kept, as a change of `anchoredPosition`.
  void Place(const Rect& parent) { Place(parent, Owner()); }
  /// The same, for a caller that holds the object already (the layout check, for every widget in every frame).
  void Place(const Rect& parent, SceneObject& owner);

  /// What the last layout pass measured.
  const LayoutSizes& MeasuredSizes() const { return measured_; }
  void SetMeasuredSizes(const LayoutSizes& sizes) { measured_ = sizes; }

 private:
  Vector2 written_{std::numeric_limits<float>::quiet_NaN()};
  LayoutSizes measured_;
};

/// The object's transform relative to its parent, and to the world (scale included).
glm::mat4 LocalMatrix(const SceneObject& object);
glm::mat4 WorldMatrixOf(const SceneObject& object);
/// The bounding box of `rect` taken through `matrix`, in x and y.
Rect TransformedBounds(const glm::mat4& matrix, const Rect& rect);

}  // namespace engine::ui
