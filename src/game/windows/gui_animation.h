#pragma once
// One transition of a window: when it plays, its clip (only its presence is tested: the animator plays states by
// name), its start delay, its duration (whose sign picks the animation event that ends it) and the reference
// window it is a variant for (null: the general transition). A plain authored record.

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "game/windows/window_enums.h"
#include "game/windows/window_id_asset.h"

namespace nelva::trelvix::window_manager {

struct GUIAnimation {
  static void Describe(engine::TypeBuilder<GUIAnimation>& type);

  GUIAnimation() = default;
  GUIAnimation(GUIAnimationContext context, engine::Ref<engine::AnimationClip> clip, float duration);
  GUIAnimation(GUIAnimationContext context, engine::Ref<engine::AnimationClip> clip, float delay, float duration,
               engine::Ref<WindowIDAsset> windowId);

  /// "{context}_{reference window}": the animator's trigger and state; "Entry_" for a general entry.
  std::string GetGUIAnimationName() const;

  GUIAnimationContext animationContext = GUIAnimationContext::Entry;
  engine::Ref<engine::AnimationClip> animation;
  float delay = 0;  ///< seconds; clamped to 0 or more when played
  float duration = 0;
  engine::Ref<WindowIDAsset> windowId;
};

}  // namespace nelva::trelvix::window_manager
