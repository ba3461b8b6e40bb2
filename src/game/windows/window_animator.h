#pragma once
// Drives a view's animator for its window's transitions: sets the trigger (or plays the state) named after the
// transition, holds the first frame through a start delay, and reports the end of the transition when the clip's
// animation event `TweenStarted` or `TweenEnded` fires, whichever the transition's duration picks. Added to a view
// on first need. `animator` is null when the view has none (an authoring fault, logged when it wakes). The end
// listeners are window records of the window manager, which outlive every view.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/windows/gui_animation.h"
#include "game/windows/window.h"

namespace nelva::trelvix::window_manager {

class WindowAnimator : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WindowAnimator>& type);

  /// Clamps the delay to 0 or more (written back), then starts at once or after the delay.
  void Play(GUIAnimationContext currentAnimation, GUIAnimation animationToPlay);
  void PlayAnimation(GUIAnimationContext currentAnimation, const GUIAnimation& animationToPlay, bool setStateImmediate);
  /// Animation events of the transition clips, at their start and at their end.
  void TweenStarted();
  void TweenEnded();
  /// Disables the animator, which leaves the view in its final pose, and reports the end.
  void ExecuteLogic();
  engine::Routine LogicDelay();
  void SampleAnimationEnd(GUIAnimation animation);

  /// `OnAnimationEnd`: a listener is added once however often it is added.
  void AddAnimationEndListener(IWindowAnimationEndListener* listener);
  void RemoveAnimationEndListener(IWindowAnimationEndListener* listener);
  bool HasAnimator();
  /// Drops a transition still waiting its delay: it will not start, and the animator plays at speed 1 again.
  void CancelDelayedStart();

  GUIAnimation guiAnimation;  ///< the transition now playing
  engine::Ref<engine::Animator> animator;
  std::vector<IWindowAnimationEndListener*> OnAnimationEnd;

 protected:
  void OnWake() override;

 private:
  engine::Routine DelayedStart(GUIAnimationContext currentAnimation, GUIAnimation transition);
  void RaiseAnimationEnd();
  bool looked_ = false;
};

}  // namespace nelva::trelvix::window_manager
