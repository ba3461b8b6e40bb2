#include "engine/scene/register_engine_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/describe.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterEngineTypes() {
  Register<Text>("Engine.UI.Text");
  Register<Font>("Engine.UI.Font");
  Register<Animator>("Engine.Animation.Animator");
  Register<AnimatorController>("Engine.Animation.AnimatorController");
  Register<AnimationClip>("Engine.Animation.AnimationClip");
}

}  // namespace engine
