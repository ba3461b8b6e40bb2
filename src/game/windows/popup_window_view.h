#pragma once
// The component on a popup's view that shows the captured background behind the popup. Added to a popup view
// that lacks one. `background` is the captured picture now shown (null: none), with the colour and the switch
// that the view's background image takes; the capture belongs to the popup record, which destroys it.

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace nelva::trelvix::window_manager {

class PopupWindowView : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PopupWindowView>& type);

  /// Shows `effect` behind the popup; none leaves the background clear (white with alpha 0).
  void Init(engine::Ref<engine::Texture> effect);
  void SetBackground(engine::Ref<engine::Texture> texture);
  void DestroyRenderedEffect(engine::Ref<engine::Texture> texture);

  bool backgroundEffectImage = true;  ///< the view shows a background image; authored false for popups without one
  engine::Ref<engine::Texture> background;
  engine::Color backgroundColor{1, 1, 1, 0};
  bool backgroundEnabled = false;
};

}  // namespace nelva::trelvix::window_manager
