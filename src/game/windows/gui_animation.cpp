/*
 * Publishes the fields of a window transition, builds such records and composes the animator name
 * from context and reference window.
 */
#include "game/windows/gui_animation.h"

namespace nelva::trelvix::window_manager {

void GUIAnimation::Describe(engine::TypeBuilder<GUIAnimation>& type) {
  type.Field("animationContext", &GUIAnimation::animationContext)
      .Field("animation", &GUIAnimation::animation)
      .Field("delay", &GUIAnimation::delay)
      .Field("duration", &GUIAnimation::duration)
      .Field("windowId", &GUIAnimation::windowId);
}

// Leaves `delay` at 0 and `windowId` null, which makes a general transition that starts at once.
GUIAnimation::GUIAnimation(GUIAnimationContext context, engine::Ref<engine::AnimationClip> clip, float duration)
    : animationContext(context), animation(clip), duration(duration) {}

// Here the third argument is the delay, while in the shorter constructor it is the duration; both
// are floats, so a mix-up still compiles.
GUIAnimation::GUIAnimation(GUIAnimationContext context, engine::Ref<engine::AnimationClip> clip, float delay, float duration,
                           engine::Ref<WindowIDAsset> windowId)
    : animationContext(context), animation(clip), delay(delay), duration(duration), windowId(windowId) {}

std::string GUIAnimation::GetGUIAnimationName() const { return std::string(NameOf(animationContext)) + "_" + TextOf(windowId); }

}  // namespace nelva::trelvix::window_manager
