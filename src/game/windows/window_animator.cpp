/*
 * Carries a transition from `Play` to the end listeners. `Play` records it in `guiAnimation` and
 * starts it, directly or through the `DelayedStart` routine. A clip event later reads the recorded
 * duration to decide whether the transition ends there; `ExecuteLogic` then switches the animator
 * off and tells the listeners. `PlayAnimation` records nothing, so calling it directly leaves
 * `guiAnimation` as it was.
 */
#include "game/windows/window_animator.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/foundation/debug/debugger.h"

namespace nelva::trelvix::window_manager {

void WindowAnimator::Describe(engine::TypeBuilder<WindowAnimator>& type) {
  type.Base<engine::Component>()
      .Method("TweenStarted", &WindowAnimator::TweenStarted)
      .Method("TweenEnded", &WindowAnimator::TweenEnded)
      .Method("ExecuteLogic", &WindowAnimator::ExecuteLogic);
}

void WindowAnimator::OnWake() {
  // Set even when the lookup finds nothing, so `HasAnimator` does not search and log again at each
  // call.
  looked_ = true;
  animator = Owner().GetComponent<engine::Animator>();
  if (!animator) Debugger::LogError<WindowAnimator>("There are no animator attached to this window.");
}

bool WindowAnimator::HasAnimator() {
  // A component added to an inactive view wakes only at its show; the animator is looked up at first use then.
  if (!looked_) OnWake();
  return static_cast<bool>(animator);
}

void WindowAnimator::Play(GUIAnimationContext currentAnimation, GUIAnimation animationToPlay) {
  // A delay of -0.5 becomes 0 and starts at once; 0.3 goes through the routine.
  animationToPlay.delay = std::max(0.0f, animationToPlay.delay);
  guiAnimation = animationToPlay;
  if (animationToPlay.delay == 0) {
    PlayAnimation(currentAnimation, guiAnimation, false);
  } else {
    StartRoutine(DelayedStart(currentAnimation, guiAnimation));
  }
}

void WindowAnimator::PlayAnimation(GUIAnimationContext currentAnimation, const GUIAnimation& animationToPlay,
                                   bool setStateImmediate) {
  (void)currentAnimation;
  if (!HasAnimator()) {
    Debugger::LogDebug<WindowAnimator>(std::string("There is no animator to play the animation: ") +
                                       NameOf(animationToPlay.animationContext));
    return;
  }
  // The end of the previous transition disabled the animator, so it has to be switched on again
  // first.
  animator->SetEnabled(true);
  if (setStateImmediate) {
    animator->Play(animationToPlay.GetGUIAnimationName());
  } else {
    animator->SetTrigger(animationToPlay.GetGUIAnimationName());
  }
  animator->Update(0);
}

// The transition is taken by value because the routine resumes after `Play` has returned.
engine::Routine WindowAnimator::DelayedStart(GUIAnimationContext currentAnimation, GUIAnimation transition) {
  const std::string context = NameOf(transition.animationContext);
  if (HasAnimator()) {
    animator->SetTrigger(transition.GetGUIAnimationName());
    animator->Update(0);
    // Speed 0 holds the transition's first frame until the delay has passed.
    animator->speed = 0;
  }
  Debugger::LogVerbose<WindowAnimator>("Waiting delay started animation: " + context);
  engine::Seconds wait{transition.delay};
  co_await wait;
  Debugger::LogVerbose<WindowAnimator>("Waiting delay ended animation: " + context);
  if (HasAnimator()) animator->speed = 1;
  PlayAnimation(currentAnimation, transition, true);
}

// Speed goes back to 1 here because a routine stopped during its wait never reaches its own reset,
// and the view would stay frozen.
void WindowAnimator::CancelDelayedStart() {
  // The delayed start is the only routine this component starts.
  StopAllRoutines();
  if (animator) animator->speed = 1;
}

// A negative duration, say -1, ends the transition at the clip's start event; 0 or 0.4 leaves it
// to `TweenEnded`. With no listener, neither event disables the animator.
void WindowAnimator::TweenStarted() {
  if (guiAnimation.duration < 0 && !OnAnimationEnd.empty()) ExecuteLogic();
}

void WindowAnimator::TweenEnded() {
  if (guiAnimation.duration >= 0 && !OnAnimationEnd.empty()) ExecuteLogic();
}

void WindowAnimator::ExecuteLogic() {
  // Disabled before the listeners run: one that starts the next transition from its callback
  // enables the animator again, and disabling it afterwards would stop that transition.
  if (animator) animator->SetEnabled(false);
  RaiseAnimationEnd();
}

engine::Routine WindowAnimator::LogicDelay() {
  if (animator) animator->SetEnabled(false);
  engine::EndOfFrame wait;
  co_await wait;
  RaiseAnimationEnd();
}

void WindowAnimator::SampleAnimationEnd(GUIAnimation animation) {
  if (!HasAnimator()) return;
  animator->Play(animation.GetGUIAnimationName(), 0, 1.0f);
  animator->Update(0);
}

void WindowAnimator::AddAnimationEndListener(IWindowAnimationEndListener* listener) {
  if (std::find(OnAnimationEnd.begin(), OnAnimationEnd.end(), listener) == OnAnimationEnd.end()) {
    OnAnimationEnd.push_back(listener);
  }
}

void WindowAnimator::RemoveAnimationEndListener(IWindowAnimationEndListener* listener) { std::erase(OnAnimationEnd, listener); }

void WindowAnimator::RaiseAnimationEnd() {
  // A listener unsubscribes itself when it hears the end.
  const std::vector<IWindowAnimationEndListener*> listeners = OnAnimationEnd;
  // Copied because a listener may call `Play`, which overwrites `guiAnimation` while later
  // listeners still have to hear which transition ended.
  const GUIAnimation ended = guiAnimation;
  for (IWindowAnimationEndListener* listener : listeners) listener->AnimationEnded(ended);
}

}  // namespace nelva::trelvix::window_manager
