#pragma once
// A canvas: the root of a tree of widgets that is laid out and drawn together. A canvas with no canvas above it
// is a root canvas: its rectangle is the phone's screen in logical pixels, so that its widgets' world positions
// are their screen positions. A canvas under another draws in place, unless it overrides sorting and then draws
// by its own sorting order among the root canvases (a popup above the window under it). Canvases with a higher
// sorting order draw later and take touches first.
//
// The canvas needs a RectTransform on its object. Layout and drawing are the running engine's user-interface
// system's work (ui_system.h); a canvas only takes part in them while it is active and enabled.

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  int sortingOrder = 0;
  bool overrideSorting = false;  ///< for a canvas under another: draw by its own sorting order

  /// No enabled canvas above it.
  bool IsRoot() const;
  /// Has the next update lay out its tree again, whatever changed (for a change that layout cannot see).
  void SetLayoutDirty() { layoutDirty_ = true; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  friend class UiSystem;
  std::uint64_t layoutHash_ = 0;
  bool layoutDirty_ = true;
};

/// Lays out every canvas of the running engine now, whether or not anything changed, so that rectangles read
/// right after are final (a list measuring its items before it scrolls to one).
void ForceUpdateCanvases();

}  // namespace engine::ui
