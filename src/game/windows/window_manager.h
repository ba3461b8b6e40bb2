#pragma once
// The one object through which the game opens screens and popups. Built from the window database at `Init`, it
// moves between navigation windows along the edges of the navigation graph, keeps a history of the windows
// passed (newest first), goes back by rules that combine the history with the graph, stacks popups over the
// current window, and drops, queues or runs at once the requests that arrive while a transition runs or a popup
// is being prepared. It also loads and unloads the views by the two memory policies.
//
// A singleton kept across scene loads; every caller reaches it through `Instance`. It owns the window records for
// the rest of the run, so the raw record pointers it hands out (events, `CurrentWindow`, `PopupStack`) stay
// valid; `CurrentWindow` and `CurrentPopup` are null until there is one. Every refusal is a line through
// `Debugger`; nothing is thrown to callers.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/common/trelvix_singleton.h"
#include "game/windows/memory_management.h"
#include "game/windows/navigation_window.h"
#include "game/windows/popup_window.h"
#include "game/windows/window.h"
#include "game/windows/window_and_navigation_action.h"
#include "game/windows/window_manager_database.h"

namespace nelva::trelvix::window_manager {

class WindowManager : public trelvix::Singleton<WindowManager> {
 public:
  static void Describe(engine::TypeBuilder<WindowManager>& type);

  enum class HistoryAction { Add = 0, NoAdd = 1, ClearAndAdd = 2, Trim = 3, ClearByConfiguration = 4 };
  enum class BackResult { NavigationCantGoBack = 0, NavigationBack = 1, PopupCantBeDissmissed = 2, PopupBack = 3 };

  using WindowManagerStateHandler = engine::Signal<bool>;
  using WindowManagerBackHandler = engine::Signal<BackResult, engine::Ref<WindowIDAsset>, engine::Ref<WindowIDAsset>>;
  using DaemonFinishedHandler = engine::Signal<>;

  // Requests.
  /// Starts once: builds the windows from the database and shows `windowToStart`.
  void Init(engine::Ref<WindowIDAsset> windowToStart);
  void NavigateTo(engine::Ref<WindowIDAsset> windowId, const std::optional<WindowConfiguration>& configuration = std::nullopt,
                  NavigationActionPriority navigationActionPriority = NavigationActionPriority::ExecuteWhenReady,
                  int windowIndex = 0);
  void Back(bool force = false, NavigationActionPriority navigationActionPriority = NavigationActionPriority::ExecuteWhenReady);
  void ClosePopup(engine::Ref<WindowIDAsset> windowId,
                  NavigationActionPriority navigationActionPriority = NavigationActionPriority::ExecuteWhenReady);
  void Reconfigure(engine::Ref<WindowIDAsset> windowId, const std::optional<WindowConfiguration>& configuration);

  // Queries.
  Window* GetWindow(const engine::Ref<WindowIDAsset>& windowToFind);
  Window* GetActiveWindow(const engine::Ref<WindowIDAsset>& windowId);
  engine::Ref<WindowIDAsset> IsChildOfWindow(engine::SceneObject* childObject);
  /// The history as records, newest first; an identifier that names no navigation window gives null.
  std::vector<NavigationWindow*> GetWindowHistory();
  /// Not busy and nothing queued.
  bool IsReady() const { return !IsBusy() && NavigationQueue.empty(); }
  bool IsShowingLoadingWindow() const { return !PopupStack.empty() && PopupStack.front()->IsLoadingWindow; }
  bool IsAnimating() const { return isAnimating; }
  void IsAnimating(bool value);
  bool IsProcessingPopup() const { return isProcessingPopup; }
  void IsProcessingPopup(bool value);
  const std::vector<std::unique_ptr<Window>>& Windows() const { return windows; }

  // Navigation core.
  void SetWindow(engine::Ref<WindowIDAsset> windowId, HistoryAction historyAction, bool skipAnimation);
  void ShowWindow(Window* window, bool forwardContext, Window* referenceWindow,
                  const std::optional<WindowConfiguration>& configuration, bool skipAnimation);
  void AddToHistory(const engine::Ref<WindowIDAsset>& windowId);
  void SubscribeToWindowEvents(Window* window);
  void UnsubscribeToWindowsEvents(Window* window);
  void PopupBack(bool force, bool skipAnimation);
  void BackNavigation(bool skipAnimation);
  void BackEvent(BackResult result, engine::Ref<WindowIDAsset> lastWindow, engine::Ref<WindowIDAsset> currentWindow);
  void EnqueueNavigationAction(const WindowAndNavigationAction& request);
  void CheckNavigationQueue();
  void CheckLoadingQueue();
  void ProcessNavigationAction(const WindowAndNavigationAction& request);

  // Popups.
  void SetPopup(PopupWindow* popup, const std::optional<WindowConfiguration>& configuration, int index);
  void ClosePopupInternal(PopupWindow* popupWindow, bool skipAnimation);
  bool RemoveFromPopupStack(PopupWindow* popup);
  void AddToPopupStack(PopupWindow* popup, int index);
  void SetWindowVisibility(bool addingPopup);
  void EnqueueCloseAllPopupsByLoadingWindow();
  engine::Routine ShowPopup(PopupWindow* popup, std::optional<WindowConfiguration> configuration);
  engine::Routine TakeScreenToTexture(PopupWindow* popup);
  /// The picture that `camera` drew into its target this frame, read back; null without a renderer.
  engine::Ref<engine::Texture> ScreenToTexture(engine::Camera* camera);
  void ConfigureCanvasScreenShoot(engine::Camera* effectCamera);
  void ConfigureCanvasDefault();

  // Memory policy.
  void CheckWindowsToLoad();
  void CheckWindowsToKeepInMemory();
  void LoadWindow(Window* window);
  void UnLoadWindow(Window* window);
  void ReloadWindow(Window* window);
  void AddWindowToLoadQueue(Window* window);
  void AddWindowToUnloadQueue(Window* window);
  void ExecutePreload();
  void ExecutePostUnoad();
  engine::Routine PreLoadDaemon();
  engine::Routine PostUnLoadDaemon();
  engine::ui::Canvas* LoadCanvasOverride(Window* window);
  void UnloadCanvasOverride(Window* window);
  void ObjectDestroyer(const std::vector<engine::Object*>& ObjectsToDestroy);
  void RegisterWindowAsLoaded(Window* window);
  void RegisterWindowAsUnloaded(Window* window);

  bool Initialized = false;
  engine::Ref<engine::SceneObject> canvasObject;  ///< may be set in the scene; else instantiated at start
  engine::Ref<engine::ui::Canvas> Canvas;         ///< the root canvas, on `canvasObject`
  engine::Ref<WindowManagerDatabase> database;
  std::vector<std::unique_ptr<Window>> windows;  ///< every record, in database order
  NavigationWindow* CurrentWindow = nullptr;
  std::vector<engine::Ref<WindowIDAsset>> WindowHistory;  ///< newest first
  PopupWindow* CurrentPopup = nullptr;
  std::vector<PopupWindow*> PopupStack;  ///< index 0 on top
  std::vector<WindowAndNavigationAction> NavigationQueue;
  std::vector<WindowAndNavigationAction> LoadingQueue;
  bool isAnimating = false;
  bool isProcessingPopup = false;
  int effectDownsampleFactor = 1;
  std::vector<Window*> windowsInAnimation;
  MemoryManagement preLoadManagement;
  MemoryManagement unLoadManagement;
  std::vector<Window*> windowsLoaded;
  std::vector<Window*> windowsToLoad;
  std::vector<Window*> windowsToUnload;
  std::map<std::string, engine::Ref<engine::ui::Canvas>> loadedWindowCanvas;

  Window::LogicHandler OnWindowPreShow, OnWindowPreHide;
  Window::AnimationHandler OnWindowAnimationStart, OnWindowAnimationEnd;
  Window::ViewHandler OnWindowShown, OnWindowHidden;
  Window::VisibilityHandler OnVisibilityChanged;
  WindowManagerStateHandler OnStateChanged;
  WindowManagerBackHandler OnBack;
  DaemonFinishedHandler OnPreloadDaemonCicleFinish, OnPostUnloadDaemonCicleFinish;

  bool preLoadDaemonRunning = false;
  bool postUoadDaemonRunning = false;

 private:
  bool IsBusy() const { return isAnimating || isProcessingPopup; }
  /// The priority rule: true when the request runs now; otherwise it has been queued or dropped.
  bool ApplyPriority(NavigationActionPriority priority, const WindowAndNavigationAction& request, const char* abortText);
  /// A request refused with no change of state; a replayed one has the queue examined again.
  void Refuse() { requestRefused_ = true; }
  /// Loads a window's view ahead of a change, so that a view that cannot be loaded refuses the change.
  bool EnsureViewLoaded(Window* window);
  void BuildWindows();
  void AddWindowInAnimation(Window* window);
  void RemoveWindowInAnimation(Window* window);
  void CheckAnimationState();
  /// The memory checks and the queue check that follow a shown or hidden reaction.
  void RunReactionChecks();
  void RestackPopups();
  engine::Camera* MainCamera() const;

  // The WindowManager tier.
  void PreShowHandler(Window* window, bool forward);
  void PreHideHandler(Window* window, bool forward);
  void AnimationStartHandler(Window* window, GUIAnimationContext context);
  void AnimationEndHandler(Window* window, GUIAnimationContext context);
  void WindowShown(Window* window);
  void WindowHidden(Window* window);
  void VisibilityHandler(Window* window, WindowVisibility visibility);
  // The External tier, re-raised as the public events.
  void RaisePreShow(Window* window, bool forward) { OnWindowPreShow(window, forward); }
  void RaisePreHide(Window* window, bool forward) { OnWindowPreHide(window, forward); }
  void RaiseAnimationStart(Window* window, GUIAnimationContext context) { OnWindowAnimationStart(window, context); }
  void RaiseAnimationEnd(Window* window, GUIAnimationContext context) { OnWindowAnimationEnd(window, context); }
  void RaiseVisibility(Window* window, WindowVisibility visibility) { OnVisibilityChanged(window, visibility); }

  bool requestRefused_ = false;
  /// While the old window is being hidden the new one is not current yet: queue checks wait until it is.
  int changingWindow_ = 0;
  bool queueCheckPending_ = false;
  int captures_ = 0;
};

constexpr std::array<engine::EnumName, 4> EnumNames(WindowManager::BackResult) {
  return {{{"NavigationCantGoBack", 0}, {"NavigationBack", 1}, {"PopupCantBeDissmissed", 2}, {"PopupBack", 3}}};
}
constexpr std::array<engine::EnumName, 5> EnumNames(WindowManager::HistoryAction) {
  return {{{"Add", 0}, {"NoAdd", 1}, {"ClearAndAdd", 2}, {"Trim", 3}, {"ClearByConfiguration", 4}}};
}

}  // namespace nelva::trelvix::window_manager
