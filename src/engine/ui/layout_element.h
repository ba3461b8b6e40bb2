#pragma once
// Overrides the sizes that layout groups read for its widget (any value of 0 or more replaces what its image or
// text would ask for), or takes the widget out of its parent's layout altogether.

#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class LayoutElement : public Component, public LayoutSource {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  bool ignoreLayout = false;  ///< its parent's layout group leaves it where it is
  // Pixels; flexible ones are shares of spare room. Below 0: not overridden.
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  /// Replaces the values that it sets; the layout pass calls it after every other source of the widget.
  void AddLayoutSizes(LayoutSizes& sizes) const override;
  void HashLayout(LayoutHash& hash) const override;
};

}  // namespace engine::ui
