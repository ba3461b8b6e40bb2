#pragma once
// A scroll view: dragging inside its viewport moves its content; let go, the content glides on and slows down
// (inertia), and springs back if it was pulled past an edge (elastic) or never goes past one (clamped). The
// normalised position is 0 with the content's left or bottom edge at the viewport's, 1 with its right or top
// edge there. The viewport may be null (the scroll view's own rectangle is then the view); without content it
// does nothing. Moves in late frame hooks, on real time.

#include <array>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };
constexpr std::array<EnumName, 3> EnumNames(MovementType) { return {{{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}}}; }

class ScrollRect : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<ScrollRect>& type);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  ///< seconds, roughly, that the spring takes to bring the content back
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< of the velocity left after a second
  CallbackList<Vector2> onValueChanged;
  Signal<Vector2> valueChanged;  ///< for code, after onValueChanged

  /// x and y, each 0 to 1 within the bounds (beyond them while pulled elastically).
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetAxisPosition(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetAxisPosition(1, value); }

  /// Pixels a second of the content.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2{0}; }
  bool Dragging() const { return dragging_; }

  /// The viewport, or its own rectangle.
  RectTransform* View() const;
  /// The content's bounds in the view's space, grown to the view's size where it is smaller.
  Rect ContentBounds() const;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnEnabled() override;
  void OnLateFrame() override;

 private:
  void SetAxisPosition(int axis, float value);
  void Report();
  /// How far the content must move to be inside the bounds after moving by `delta`.
  Vector2 Offset(Vector2 delta) const;
  Vector2 LocalPoint(Vector2 screen) const;
  void SetContentPosition(Vector2 position);

  Vector2 velocity_{0};
  Vector2 pointerStart_{0};
  Vector2 contentStart_{0};
  Vector2 previousPosition_{0};
  Vector2 lastReported_{0};
  bool reported_ = false;
  bool dragging_ = false;
};

}  // namespace engine::ui
