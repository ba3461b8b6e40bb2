#pragma once
// The component on a popup's view that shows the captured background behind the popup through a raw image.
// Added to a popup view that lacks one. `backgroundEffectImage` may be authored; when it is not, the first raw
// image under the view is taken, and a view without one shows no background. The capture belongs to the popup
// record, which has it destroyed at the end of the popup's exit.

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/raw_image.h"

namespace nelva::trelvix::window_manager {

class PopupWindowView : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PopupWindowView>& type);

  /// Shows `effect` behind the popup; none leaves the background clear (white with alpha 0).
  void Init(engine::Ref<engine::Texture> effect);
  void SetBackground(engine::Ref<engine::Texture> texture);
  void DestroyRenderedEffect(engine::Ref<engine::Texture> texture);

  engine::Ref<engine::ui::RawImage> backgroundEffectImage;
};

}  // namespace nelva::trelvix::window_manager
