/*
 * Drives a frame's animator from two events that share the `focus` flag. A focus event stores the
 * flag, and a found event shows the object and picks the trigger by it. The frame therefore
 * animates in only if the focus was reported before the find. After waking, nothing in this class
 * hides the object again; losing focus only fires the out trigger.
 */
#include "game/world/objects/frame_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void FrameBehaviour::Describe(engine::TypeBuilder<FrameBehaviour>& type) {
  type.Base<engine::Component>()
      .Field("OnCollectibleFocused", &FrameBehaviour::OnCollectibleFocused)
      .Field("OnCollectibleFound", &FrameBehaviour::OnCollectibleFound)
      .Field("animator", &FrameBehaviour::animator)
      .Field("inTrigger", &FrameBehaviour::inTrigger)
      .Field("outTrigger", &FrameBehaviour::outTrigger)
      .Field("focus", &FrameBehaviour::focus);
}

void FrameBehaviour::OnWake() {
  OnCollectibleFocused.AddEventListener({this, &FrameBehaviour::HandleFocus});
  OnCollectibleFound.AddEventListener({this, &FrameBehaviour::HandleFound});
  Owner().SetActive(false);
}

void FrameBehaviour::OnDestroyed() {
  OnCollectibleFocused.RemoveEventListener({this, &FrameBehaviour::HandleFocus});
  OnCollectibleFound.RemoveEventListener({this, &FrameBehaviour::HandleFound});
}

void FrameBehaviour::HandleFocus(bool focused) {
  focus = focused;
  // Gaining focus fires nothing by itself; the in trigger waits for the next HandleFound.
  if (engine::Animator* live = animator.Get(); live && !focused) live->SetTrigger(outTrigger);
}

void FrameBehaviour::HandleFound(bool unlocked) {
  // Comes before the animator test, so a frame without an animator still appears.
  Owner().SetActive(true);
  engine::Animator* live = animator.Get();
  if (!live) return;
  // Set before the trigger, so that the animation it starts already sees the right value.
  live->SetBool("unlocked", unlocked);
  live->SetTrigger(focus ? inTrigger : outTrigger);
}

}  // namespace nelva
