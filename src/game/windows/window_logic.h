#pragma once
// The optional component on a view through which game code hears its window: the hooks are empty here and
// overridden by subclasses. `window` is the window served while it is initialised, null before; it is a record
// of the window manager, which outlives every view.

#include <optional>

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/windows/window_configuration.h"
#include "game/windows/window_enums.h"

namespace nelva::trelvix::window_manager {

class Window;

class WindowLogic : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WindowLogic>& type);

  // Hooks, in slot order.
  virtual void StaticConfigure() {}
  virtual void DynamicConfigure(const WindowConfiguration& configuration) { (void)configuration; }
  virtual void WindowPreShow(Window* window, bool forward) { (void)window, (void)forward; }
  virtual void WindowPreHide(Window* window, bool forward) { (void)window, (void)forward; }
  virtual void WindowAnimationStarted(Window* window, GUIAnimationContext guiAnimationContext) {
    (void)window, (void)guiAnimationContext;
  }
  virtual void WindowAnimationEnded(Window* window, GUIAnimationContext guiAnimationContext) {
    (void)window, (void)guiAnimationContext;
  }
  virtual void WindowShown(Window* window) { (void)window; }
  virtual void WindowHidden(Window* window) { (void)window; }
  virtual void WindowOnForeground(Window* window) { (void)window; }
  virtual void WindowOnBackground(Window* window) { (void)window; }

  void Init(Window* served);
  void SubscribeToWindowEvents(Window* served);
  void UnsubscribeToWindowsEvents(Window* served);
  /// Background and foreground reach `WindowOnBackground` and `WindowOnForeground`.
  void VisibilityChanged(Window* served, WindowVisibility visibility);
  /// Stores it and hands it to `DynamicConfigure`; what that throws is logged and the show goes on.
  void SetConfiguration(const WindowConfiguration& configuration);
  /// Stops what the settings say and unsubscribes.
  void Terminate(Window* served);

  Window* window = nullptr;
  std::optional<WindowConfiguration> Configuration;

 private:
  // Trampolines, so that the tiers call the virtual hooks of subclasses.
  void OnPreShow(Window* served, bool forward) { WindowPreShow(served, forward); }
  void OnPreHide(Window* served, bool forward) { WindowPreHide(served, forward); }
  void OnAnimationStarted(Window* served, GUIAnimationContext context) { WindowAnimationStarted(served, context); }
  void OnAnimationEnded(Window* served, GUIAnimationContext context) { WindowAnimationEnded(served, context); }
  void OnShown(Window* served) { WindowShown(served); }
  void OnHidden(Window* served) { WindowHidden(served); }
};

}  // namespace nelva::trelvix::window_manager
