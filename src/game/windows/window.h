#pragma once
// The run-time record of one window, built from its database record by the window manager and owned by it for
// the rest of the run. While loaded it holds the view object instantiated from its template (null while
// unloaded), the canvas the view hangs under, the view's rectangle (null when its template gives none) and the
// view's optional logic component (null when the view has none). It shows and hides its view, picks and plays its transitions
// through the view's `WindowAnimator`, and raises its nineteen callbacks in three tiers, always in the order WindowManager,
// Logic, External.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/debug/debugger.h"
#include "game/windows/gui_animation.h"
#include "game/windows/window_configuration.h"
#include "game/windows/window_data.h"
#include "game/windows/window_enums.h"
#include "game/windows/window_id_asset.h"

namespace nelva::trelvix::window_manager {

class WindowAnimator;
class WindowLogic;

/// What hears the end of a transition from a `WindowAnimator`: the window that plays it.
class IWindowAnimationEndListener {
 public:
  virtual ~IWindowAnimationEndListener() = default;
  virtual void AnimationEnded(const GUIAnimation& animation) = 0;
};

class Window : public IWindowAnimationEndListener {
 public:
  using WindowVisibility = window_manager::WindowVisibility;

  using LogicHandler = engine::Signal<Window*, bool>;
  using AnimationHandler = engine::Signal<Window*, GUIAnimationContext>;
  using ViewHandler = engine::Signal<Window*>;
  using VisibilityHandler = engine::Signal<Window*, WindowVisibility>;

  explicit Window(const WindowData& data);
  ~Window() override = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The record's type name, as logs print it.
  virtual const char* TypeName() const { return "Trelvix.WindowManager.Window"; }
  std::string IdText() const { return TextOf(WindowId); }

  bool IsLoaded() const { return static_cast<bool>(ViewObject); }
  bool IsActive() const { return IsLoaded() && ViewObject->ActiveSelf(); }

  // Virtual operations, in slot order.
  /// Forgets the view and its components (they are destroyed by the caller).
  virtual void UnLoad();
  /// What unloading destroys: the components first, the view object last. Entries may be null.
  virtual std::vector<engine::Object*> GetObjectsToDestroy();
  virtual void CheckComponents();
  virtual void InitComponents();
  virtual void TerminateComponents();

  /// Attaches a freshly instantiated view under `canvas` and leaves it inactive.
  void Load(engine::SceneObject* windowInstance, engine::ui::Canvas* canvas);
  /// Deactivates the view, makes it its parent's first child and stretches it again.
  void PostReload();
  /// Stretches the view over its parent.
  void ResetPosition();
  void Show(int siblignIndex, bool forwardContext, Window* referenceWindow,
            const std::optional<WindowConfiguration>& configuration, bool skipAnimation);
  /// The third argument, when true, skips the exit transition.
  void Hide(bool forwardContext, Window* referenceWindow, bool playAnimation);
  void ReconfigureView(const std::optional<WindowConfiguration>& windowConfiguration);
  /// Raises the visibility callbacks only on a change.
  void SetVisibility(WindowVisibility visibility);

  /// A logic of type T (a proper subtype of `WindowLogic`), or null with a warning.
  template <class T>
  T* GetWindowComponent();
  /// The logic when its exact type is T, or null with a warning.
  template <class T>
  T* GetWindowLogic();

  /// The transition of `context` to play for `referenceWindow` (null: the general one); null when there is none.
  const GUIAnimation* GetAnimationOfContext(GUIAnimationContext context, Window* referenceWindow);
  void PlayAnimation(GUIAnimationContext context, Window* referenceWindow, bool skipAnimation);
  /// The end of a transition heard from the animator.
  void AnimationEnded(const GUIAnimation& animation) override;
  void EndPointAnimation(GUIAnimationContext context);

  std::string TemplatePath;
  std::string CanvasPath;
  engine::Ref<WindowIDAsset> WindowId;
  std::vector<GUIAnimation> Animations;
  bool ResetAtHide = false;
  GUIAnimationContext CurrentAnimation = GUIAnimationContext::None;
  engine::Ref<engine::SceneObject> ViewObject;  ///< null while unloaded
  engine::Ref<engine::ui::Canvas> Canvas;       ///< the canvas the view hangs under
  engine::Ref<WindowLogic> windowLogic;         ///< null when the view has none
  WindowVisibility Visibility = WindowVisibility::Foreground;
  engine::Ref<WindowAnimator> windowAnimator;       ///< added to the view on first use
  engine::Ref<engine::ui::RectTransform> viewRect;  ///< null when the view template has none

  LogicHandler OnPreShowWindowManager, OnPreHideWindowManager, OnPreShowLogic, OnPreHideLogic, OnPreShowExternal,
      OnPreHideExternal;
  AnimationHandler OnAnimationStartWindowManager, OnAnimationEndWindowManager, OnAnimationStartLogic, OnAnimationEndLogic,
      OnAnimationStartExternal, OnAnimationEndExternal;
  ViewHandler OnShowWindowManager, OnHideWindowManager, OnShowLogic, OnHideLogic;
  VisibilityHandler OnVisibilityChangedWindowManager, OnVisibilityChangedLogic, OnVisibilityChangedExternal;

 protected:
  template <class Sender = Window>
  static void Info(const std::string& text) {
    Debugger::LogInfo<Sender>(text);
  }

 private:
  /// Ends a transition that is cut short by a skipped one: its end is reported, and its own end point does not run.
  /// False when none was running.
  bool InterruptAnimation();
  WindowAnimator* FindOrAddAnimator();
};

}  // namespace nelva::trelvix::window_manager

#include "game/windows/window_logic.h"

namespace nelva::trelvix::window_manager {

template <class T>
T* Window::GetWindowComponent() {
  if constexpr (std::is_base_of_v<WindowLogic, T> && !std::is_same_v<WindowLogic, T>) {
    return GetWindowLogic<T>();
  } else {
    Debugger::LogWarning<Window>("Window: " + IdText() + " has no component of type " + engine::TypeOf<T>().name +
                                 ". Returning null.");
    return nullptr;
  }
}

template <class T>
T* Window::GetWindowLogic() {
  WindowLogic* logic = windowLogic.Get();
  if (!logic) {
    Debugger::LogWarning<Window>("Window: " + IdText() + " has no window logic attached to it. Returning null.");
    return nullptr;
  }
  if (typeid(*logic) == typeid(T)) return static_cast<T*>(logic);
  Debugger::LogWarning<Window>("Window: " + IdText() + " has no window logic of type " + engine::TypeOf<T>().name +
                               ". Returning null.");
  return nullptr;
}

}  // namespace nelva::trelvix::window_manager
