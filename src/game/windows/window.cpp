/*
 * Takes a window's view through loading, showing, hiding and unloading. `Show` and `Hide` raise
 * their pre-callbacks and hand a context to `PlayAnimation`, which either starts a clip or goes
 * straight to `EndPointAnimation`; a started clip gets there later through `AnimationEnded`.
 * `CurrentAnimation` ties these together: it names the transition or loop in progress, and decides
 * whether there is something to interrupt and whether the loop may start. `Load` has to come
 * before `Show`, since it sets the view, its rectangle and its logic.
 */
#include "game/windows/window.h"

#include "engine/scene/engine.h"
#include "game/windows/window_animator.h"
#include "game/windows/window_logic.h"
#include "game/windows/window_manager_helper.h"

namespace nelva::trelvix::window_manager {

namespace {

// The contexts that must reach an end point even when no clip plays. A loop is not among them, so
// a missing loop does nothing.
bool EndsAtEndPoint(GUIAnimationContext context) {
  return context == GUIAnimationContext::Entry || context == GUIAnimationContext::Exit ||
         context == GUIAnimationContext::EntryReturning || context == GUIAnimationContext::ExitReturning;
}

}  // namespace

Window::Window(const WindowData& data)
    : TemplatePath(data.templatePath),
      CanvasPath(data.canvasPath),
      WindowId(data.windowId),
      Animations(data.animations),
      ResetAtHide(data.resetAtHide) {}

// `GetObjectsToDestroy` reads both references, so its list has to be taken before this call.
void Window::UnLoad() {
  windowLogic = nullptr;
  ViewObject = nullptr;
}

std::vector<engine::Object*> Window::GetObjectsToDestroy() { return {windowLogic.Get(), ViewObject.Get()}; }

// Needs a non-null `ViewObject`; `Load` sets it first.
void Window::CheckComponents() {
  windowLogic = ViewObject->GetComponent<WindowLogic>();
  if (!windowLogic) Info(IdText() + " hasn't a WindowLogic component attached to it.");
}

// Runs at each `Show`, before the view is configured and activated; `TerminateComponents` is its
// counterpart at the end point of an exit.
void Window::InitComponents() {
  Debugger::LogVerbose<Window>("Initializing components: " + IdText());
  if (WindowLogic* logic = windowLogic.Get()) logic->Init(this);
}

void Window::TerminateComponents() {
  Debugger::LogVerbose<Window>("Terminating components: " + IdText());
  if (WindowLogic* logic = windowLogic.Get()) logic->Terminate(this);
}

// `windowInstance` must not be null. With a null `canvas` the view keeps the parent it has.
void Window::Load(engine::SceneObject* windowInstance, engine::ui::Canvas* canvas) {
  ViewObject = windowInstance;
  Canvas = canvas;
  viewRect = windowInstance->GetComponent<engine::ui::RectTransform>();
  if (!viewRect) Debugger::LogError<Window>("The view template of " + IdText() + " has no RectTransform.");
  windowInstance->SetName(IdText());
  if (canvas) windowInstance->SetParent(&canvas->Owner(), false);
  // After the parenting, because the index counts among the children of the new parent.
  WindowManagerHelper::SetSiblingIndex(*windowInstance, 0);
  ResetPosition();
  CheckComponents();
  windowInstance->SetActive(false);
}

void Window::PostReload() {
  engine::SceneObject* view = ViewObject.Get();
  if (!view) return;
  view->SetActive(false);
  WindowManagerHelper::SetSiblingIndex(*view, 0);
  ResetPosition();
}

// Also run at the end of an exit, where it clears any offset or scale the transition left on the
// view. Does nothing when the view has no rectangle.
void Window::ResetPosition() {
  engine::ui::RectTransform* rect = viewRect.Get();
  if (!rect) return;
  // Stretched over the parent: anchors at its corners, no offsets.
  rect->Owner().localPosition = engine::Vector3(0);
  rect->anchorMin = engine::Vector2(0, 0);
  rect->anchorMax = engine::Vector2(1, 1);
  rect->sizeDelta = engine::Vector2(0);
  rect->SetAnchoredPosition(engine::Vector2(0));
  rect->Owner().localScale = engine::Vector3(1);
}

void Window::Show(int siblignIndex, bool forwardContext, Window* referenceWindow,
                  const std::optional<WindowConfiguration>& configuration, bool skipAnimation) {
  Debugger::LogVerbose<Window>("Executing show logic: " + IdText());
  InitComponents();
  if (engine::SceneObject* view = ViewObject.Get()) WindowManagerHelper::SetSiblingIndex(*view, siblignIndex);
  // Configured before activation, so that the view is already set up when it becomes active.
  if (windowLogic) ReconfigureView(configuration);
  if (engine::SceneObject* view = ViewObject.Get()) view->SetActive(true);
  OnPreShowWindowManager(this, forwardContext);
  OnPreShowLogic(this, forwardContext);
  OnPreShowExternal(this, forwardContext);
  // Going back prefers the returning transition and falls back to the plain entry when there is
  // none for this reference window.
  const bool returning = !forwardContext && GetAnimationOfContext(GUIAnimationContext::EntryReturning, referenceWindow);
  const GUIAnimationContext entry = returning ? GUIAnimationContext::EntryReturning : GUIAnimationContext::Entry;
  // A skipped entry cuts short a transition that is still running (an exit, say): ended here, the exit's clip can
  // no longer end it later and hide the window just shown. The view is put in the pose its entry ends in.
  if (skipAnimation && InterruptAnimation()) {
    const GUIAnimation* shown = GetAnimationOfContext(entry, referenceWindow);
    WindowAnimator* animator = windowAnimator.Get();
    if (shown && animator && animator->HasAnimator()) {
      animator->SampleAnimationEnd(*shown);
      // Disabled after sampling, so that the animator does not move the view out of the end pose.
      animator->animator->SetEnabled(false);
    }
  }
  // When skipped, or without a clip, the end point runs inside this call and the show callbacks
  // are raised before `Show` returns.
  PlayAnimation(entry, referenceWindow, skipAnimation);
}

// The pre-hide callbacks go out before the view is deactivated. Without a clip to play, the whole
// hide, up to `OnHideWindowManager`, is done when this returns.
void Window::Hide(bool forwardContext, Window* referenceWindow, bool playAnimation) {
  Debugger::LogVerbose<Window>("Executing hide logic: " + IdText());
  OnPreHideWindowManager(this, forwardContext);
  OnPreHideLogic(this, forwardContext);
  OnPreHideExternal(this, forwardContext);
  // A skipped exit cuts short a transition that is still running (an entry, say): it is ended here, or the window
  // would count as animating for ever, since its view is deactivated before the clip can report its end.
  if (playAnimation) InterruptAnimation();
  const bool returning = !forwardContext && GetAnimationOfContext(GUIAnimationContext::ExitReturning, referenceWindow);
  PlayAnimation(returning ? GUIAnimationContext::ExitReturning : GUIAnimationContext::Exit, referenceWindow, playAnimation);
}

// A loop does not count as a transition: it has no end to report and is left running.
bool Window::InterruptAnimation() {
  if (CurrentAnimation == GUIAnimationContext::None || CurrentAnimation == GUIAnimationContext::Loop) return false;
  const GUIAnimationContext interrupted = CurrentAnimation;
  if (WindowAnimator* animator = windowAnimator.Get()) {
    animator->RemoveAnimationEndListener(this);
    // A start still waiting for its delay would otherwise play the clip after its end was
    // reported.
    animator->CancelDelayedStart();
  }
  // Cleared before the callbacks, so handlers find no transition in progress, and one they start
  // is not wiped afterwards.
  CurrentAnimation = GUIAnimationContext::None;
  OnAnimationEndWindowManager(this, interrupted);
  OnAnimationEndLogic(this, interrupted);
  OnAnimationEndExternal(this, interrupted);
  return true;
}

void Window::ReconfigureView(const std::optional<WindowConfiguration>& windowConfiguration) {
  WindowLogic* logic = windowLogic.Get();
  if (!logic) return;
  // The static part goes first, so that the configuration of this show is applied on top of it.
  logic->StaticConfigure();
  if (windowConfiguration) logic->SetConfiguration(*windowConfiguration);
}

void Window::SetVisibility(WindowVisibility visibility) {
  if (visibility == Visibility) return;
  // Stored before the callbacks: handlers read the new value, and one that sets the same value
  // again returns at once. The field starts as `Foreground`, so a first change to that raises
  // nothing.
  Visibility = visibility;
  OnVisibilityChangedWindowManager(this, visibility);
  OnVisibilityChangedLogic(this, visibility);
  OnVisibilityChangedExternal(this, visibility);
}

// Without a reference window the first entry listed for the context is taken. With one, an entry
// naming that window beats an entry naming none: given entries for A and for no window, A gets its
// own and B the general one. Null when neither fits, or when the first entry of the context has no
// clip. The result points into `Animations` and holds while that list is unchanged.
const GUIAnimation* Window::GetAnimationOfContext(GUIAnimationContext context, Window* referenceWindow) {
  const GUIAnimation* first = nullptr;
  for (const GUIAnimation& animation : Animations) {
    if (animation.animationContext == context) {
      first = &animation;
      break;
    }
  }
  if (!first) return nullptr;
  if (!first->animation) {
    Debugger::LogWarning<Window>(IdText() + " has an context with context " + NameOf(context) +
                                 " but doesn't have any animation attached. Ignoring animation context.");
    return nullptr;
  }
  if (!referenceWindow) return first;
  const GUIAnimation* variant = nullptr;
  const GUIAnimation* general = nullptr;
  // No early exit, so among several fitting entries the last one counts.
  for (const GUIAnimation& animation : Animations) {
    if (animation.animationContext != context) continue;
    if (animation.windowId && animation.windowId == referenceWindow->WindowId) variant = &animation;
    if (!animation.windowId) general = &animation;
  }
  return variant ? variant : general;
}

// Reached when there is a transition to play, so a view without any gets no animator added here.
// The result is kept in `windowAnimator`, which the interrupting and ending code reads without
// searching.
WindowAnimator* Window::FindOrAddAnimator() {
  engine::SceneObject* view = ViewObject.Get();
  if (!view) return nullptr;
  WindowAnimator* animator = view->GetComponent<WindowAnimator>();
  if (!animator) animator = view->AddComponent<WindowAnimator>();
  windowAnimator = animator;
  return animator;
}

void Window::PlayAnimation(GUIAnimationContext context, Window* referenceWindow, bool skipAnimation) {
  const GUIAnimation* transition = GetAnimationOfContext(context, referenceWindow);
  WindowAnimator* animator = transition && !skipAnimation ? FindOrAddAnimator() : nullptr;
  // A view without an animator would wait for an end that never comes: its transitions count as missing (the
  // fault was logged when the animator component woke).
  if (animator && animator->HasAnimator()) {
    // A copy, so that the steps below do not depend on the entry staying in place in `Animations`.
    const GUIAnimation playing = *transition;
    // A loop registers no listener, so it brings no call to `AnimationEnded`.
    if (context != GUIAnimationContext::Loop) animator->AddAnimationEndListener(this);
    // `Play` is given the context in progress until now, hence the field changes after it.
    animator->Play(CurrentAnimation, playing);
    CurrentAnimation = playing.animationContext;
    OnAnimationStartWindowManager(this, context);
    OnAnimationStartLogic(this, context);
    OnAnimationStartExternal(this, context);
  } else if (EndsAtEndPoint(context)) {
    EndPointAnimation(context);
  }
}

// The end callbacks still see the ending transition in `CurrentAnimation`, unlike those raised by
// `InterruptAnimation`.
void Window::AnimationEnded(const GUIAnimation& animation) {
  if (WindowAnimator* animator = windowAnimator.Get()) animator->RemoveAnimationEndListener(this);
  const GUIAnimationContext context = animation.animationContext;
  OnAnimationEndWindowManager(this, context);
  OnAnimationEndLogic(this, context);
  OnAnimationEndExternal(this, context);
  // Must precede the end point, which starts the loop only when no animation is in progress.
  CurrentAnimation = GUIAnimationContext::None;
  EndPointAnimation(context);
}

// On exit the logic hears of the hide before it is terminated, and the view is deactivated before
// its pose is reset, so the jump is not seen. `OnHideWindowManager` comes last, when the view is
// inactive and ready for another show.
void Window::EndPointAnimation(GUIAnimationContext context) {
  switch (context) {
    case GUIAnimationContext::Exit:
    case GUIAnimationContext::ExitReturning:
      OnHideLogic(this);
      TerminateComponents();
      if (engine::SceneObject* view = ViewObject.Get()) view->SetActive(false);
      ResetPosition();
      OnHideWindowManager(this);
      break;
    case GUIAnimationContext::Entry:
    case GUIAnimationContext::EntryReturning:
      OnShowWindowManager(this);
      OnShowLogic(this);
      // A show handler may have started another transition, such as a hide; the loop must not
      // replace it.
      if (CurrentAnimation == GUIAnimationContext::None) PlayAnimation(GUIAnimationContext::Loop, nullptr, false);
      break;
    default: break;
  }
}

}  // namespace nelva::trelvix::window_manager
