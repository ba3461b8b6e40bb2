/*
 * Carries out requests to open, change and close screens and popups: a request is checked against
 * the current state, then run, queued or dropped. An accepted window change goes through
 * `SetWindow`, which updates the history, hides the old window, makes the new one current and
 * shows it with the manager subscribed to its events. Those events return as the animation, shown
 * and hidden handlers, which keep the busy state, run the memory checks and replay queued
 * requests. A replay passes through the same request methods again, so it is judged by the state
 * at that moment. `Init` must have succeeded before requests are accepted.
 */
#include "game/windows/window_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger.h"
#include "game/windows/window_manager_settings.h"
#include "game/windows/window_object.h"

namespace nelva::trelvix::window_manager {

namespace {

using Color = Debugger::ColorName;

void Verbose(const std::string& text, Color color = Color::None) { Debugger::LogVerbose<WindowManager>(text, color); }
void Debug(const std::string& text) { Debugger::LogDebug<WindowManager>(text); }
void Info(const std::string& text) { Debugger::LogInfo<WindowManager>(text); }
void Warning(const std::string& text) { Debugger::LogWarning<WindowManager>(text); }
void Error(const std::string& text) { Debugger::LogError<WindowManager>(text); }

const char* const kNotInitialized = "Window manager not in initialized. Please use Init() before navigating.";

// Gives an empty string for null, so that log lines can name `CurrentWindow` or `CurrentPopup`
// before there is one.
std::string Text(const Window* window) { return window ? window->IdText() : std::string(); }

}  // namespace

void WindowManager::Describe(engine::TypeBuilder<WindowManager>& type) {
  // `Init` is bindable so that the start-up's end action can start the manager on its first window.
  type.Base<trelvix::Singleton<WindowManager>>()
      .Field("canvasObject", &WindowManager::canvasObject)
      .Method("Init", &WindowManager::Init);
}

// Raises `OnStateChanged` even when the value stays the same. Listeners receive `IsReady()`, not
// the flag: with a request still queued they get false although the animation has ended.
void WindowManager::IsAnimating(bool value) {
  isAnimating = value;
  OnStateChanged(IsReady());
}

void WindowManager::IsProcessingPopup(bool value) {
  isProcessingPopup = value;
  OnStateChanged(IsReady());
}

// Start.

void WindowManager::Init(engine::Ref<WindowIDAsset> windowToStart) {
  // The failure returns below leave `Initialized` false, so a later call runs the whole start
  // again; after a success, further calls only warn.
  if (Initialized) {
    Warning("Window manager already initialized. Skipping.");
    return;
  }
  WindowManagerSettingsManager::LoadSettings();
  engine::Ref<WindowManagerSettings> settings = WindowManagerSettingsManager::Settings();
  // Without settings the start goes on: the position, both memory policies and the downsample
  // factor keep the values they had.
  if (settings) {
    Owner().SetPosition(settings->initPosition);
    preLoadManagement = settings->preloadManagement;
    unLoadManagement = settings->unloadManagement;
    effectDownsampleFactor = settings->effectDownSampleFactor;
  }
  engine::Engine& engine = engine::Engine::Current();
  database = engine.assets.Find<WindowManagerDatabase>("WindowManagerDatabase");
  if (!database) {
    Error("Database not found please check the path: '" + (settings ? settings->databasePath : std::string()) +
          "' or use Update database in WindowManager menu.");
    return;
  }
  // A canvas object already set, in the scene or by an earlier attempt, is used as it is; the
  // prefab in the database is needed only without one.
  if (!canvasObject) {
    if (!database->canvas) {
      Error("Canvas not found please check the path: '" + (settings ? settings->canvasPath : std::string()) +
            "' or use Update database in WindowManager menu.");
      return;
    }
    canvasObject = engine.Instantiate(*database->canvas, &Owner());
  }
  Canvas = canvasObject->GetComponent<engine::ui::Canvas>();
  if (!Canvas) {
    Error("Canvas not found please check the path: '" + (settings ? settings->canvasPath : std::string()) +
          "' or use Update database in WindowManager menu.");
    return;
  }
  // The records must exist before `SetWindow`, which looks the first window up among them.
  BuildWindows();
  WindowHistory.clear();
  SetWindow(windowToStart, HistoryAction::Add, false);
  // Set after the first window has been handed to `SetWindow`: a `NavigateTo`, `Back` or
  // `Reconfigure` made from an event during that call still gets the not-initialized error.
  Initialized = true;
  CheckWindowsToLoad();
}

// Builds in two passes, records first and graph edges second, because a window may connect to one
// that comes later in the database.
void WindowManager::BuildWindows() {
  windows.clear();
  for (const WindowData& data : database->WindowsData) {
    switch (data.windowType) {
      case WindowType::Popup: windows.push_back(std::make_unique<PopupWindow>(data)); break;
      case WindowType::Navigation: windows.push_back(std::make_unique<NavigationWindow>(data)); break;
      // An unknown type ends the build: the records made so far stay, but no connections are
      // added. The second pass pairs records with data by index, so an entry must not simply be
      // left out.
      default: Error("Window type out of range: " + std::to_string(static_cast<int>(data.windowType))); return;
    }
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    auto* navigation = dynamic_cast<NavigationWindow*>(windows[i].get());
    if (!navigation) continue;
    for (const engine::Ref<WindowIDAsset>& id : database->WindowsData[i].connections) {
      // An identifier that is not found, or that names a popup, gives null here and adds no edge;
      // only navigation windows are joined in the graph.
      if (auto* connected = dynamic_cast<NavigationWindow*>(GetWindow(id))) navigation->AddConnection(connected);
    }
    navigation->ReorderConnectedWindows();
  }
}

// Queries.

Window* WindowManager::GetWindow(const engine::Ref<WindowIDAsset>& windowToFind) {
  // A null identifier matches no record, even one whose own identifier is null. Failure is logged
  // as an error here, so callers need only handle the null result.
  for (const std::unique_ptr<Window>& window : windows) {
    if (windowToFind && window->WindowId == windowToFind) return window.get();
  }
  Error("Window not found in windowId list. Did you added it to the flow chart?");
  return nullptr;
}

Window* WindowManager::GetActiveWindow(const engine::Ref<WindowIDAsset>& windowId) {
  if (CurrentWindow && CurrentWindow->WindowId == windowId) return CurrentWindow;
  // A popup covered by others counts as active too: the whole stack is searched, not just its top.
  for (PopupWindow* popup : PopupStack) {
    if (popup->WindowId == windowId) return popup;
  }
  Warning("There is no active window: " + TextOf(windowId) + ". Returning null.");
  return nullptr;
}

engine::Ref<WindowIDAsset> WindowManager::IsChildOfWindow(engine::SceneObject* childObject) {
  // The top-most ancestor is the root canvas' holder, never a view: the walk stops below it.
  for (engine::SceneObject* at = childObject; at && at->Parent(); at = at->Parent()) {
    // The search starts at the object itself and the nearest marker wins, so an object inside
    // nested marked views belongs to the innermost one. An object with no parent gives null.
    if (WindowObject* marker = at->GetComponent<WindowObject>()) return marker->WindowId();
  }
  return nullptr;
}

// Gives one entry for each history entry, so indices match those of `WindowHistory`. An identifier
// without a navigation record leaves a null in its place, which callers must expect; unlike
// `GetWindow`, this logs nothing.
std::vector<NavigationWindow*> WindowManager::GetWindowHistory() {
  std::vector<NavigationWindow*> history;
  for (const engine::Ref<WindowIDAsset>& id : WindowHistory) {
    NavigationWindow* found = nullptr;
    for (const std::unique_ptr<Window>& window : windows) {
      if (window->WindowId == id) {
        found = dynamic_cast<NavigationWindow*>(window.get());
        break;
      }
    }
    history.push_back(found);
  }
  return history;
}

// Requests.

bool WindowManager::ApplyPriority(NavigationActionPriority priority, const WindowAndNavigationAction& request,
                                  const char* abortText) {
  // The priority matters only while an animation runs or a popup is being prepared. When idle, all
  // three priorities run the request at once.
  if (!IsBusy()) return true;
  switch (priority) {
    case NavigationActionPriority::ExecuteWhenReady: EnqueueNavigationAction(request); return false;
    case NavigationActionPriority::ExecuteIfReady: Warning(abortText); return false;
    // Runs in the middle of a transition. `Back` and the window branch of `NavigateTo` also take
    // this priority as the order to skip animations.
    case NavigationActionPriority::ExecuteImmediate: return true;
  }
  return false;
}

void WindowManager::NavigateTo(engine::Ref<WindowIDAsset> windowId, const std::optional<WindowConfiguration>& configuration,
                               NavigationActionPriority navigationActionPriority, int windowIndex) {
  if (!Initialized) {
    Error(kNotInitialized);
    return;
  }
  Debug("Navigate to: " + TextOf(windowId) + " with priority: " + NameOf(navigationActionPriority));
  Window* window = GetWindow(windowId);
  if (!window) {
    Refuse();
    return;
  }
  const WindowAndNavigationAction request{NavigationAction::NavigateTo,
                                          WindowAndConfiguration{window, configuration, windowIndex}};
  if (auto* popup = dynamic_cast<PopupWindow*>(window)) {
    // The checks for an already open target come before the priority rule, so a pointless request
    // is refused instead of queued. They run again at replay, since the target may have opened in
    // the meantime.
    if (popup == CurrentPopup) {
      Warning("Window manager is already in popup: " + Text(popup) + ". Skipping.");
      Refuse();
      return;
    }
    // A second entry of one popup in the stack would have no meaning: a popup that is open but covered stays where
    // it is.
    if (std::find(PopupStack.begin(), PopupStack.end(), popup) != PopupStack.end()) {
      Warning("Window manager already has the popup: " + Text(popup) + " open under another popup. Skipping.");
      Refuse();
      return;
    }
    if (!ApplyPriority(navigationActionPriority, request, "Window manager not in stable condition. Aborting popup.")) return;
    SetPopup(popup, configuration, windowIndex);
    return;
  }
  // The cast needs no check because `BuildWindows` creates only popup and navigation records, and
  // popups have returned above.
  auto* navigation = static_cast<NavigationWindow*>(window);
  if (navigation == CurrentWindow) {
    Warning("Window manager is already in window: " + Text(navigation) + ". Skipping.");
    Refuse();
    return;
  }
  if (!ApplyPriority(navigationActionPriority, request, "Window manager not in stable condition. Aborting navigation.")) return;
  // The edge is checked after the priority rule, so a queued request is measured against the
  // window that is current at its replay. With A current and busy, requests for B and then C are
  // both queued; once B is shown, C has to be connected to B, not to A.
  if (CurrentWindow && CurrentWindow->IsConnectedTo(navigation)) {
    // With history [B, A], moving to C gives [C, B, A], or just [C] when C is configured to clear
    // the history.
    SetWindow(windowId, navigation->ClearHistory ? HistoryAction::ClearByConfiguration : HistoryAction::Add,
              navigationActionPriority == NavigationActionPriority::ExecuteImmediate);
  } else {
    Error(Text(navigation) + " is not connected to " + Text(CurrentWindow) + ". Is your flow chart correct?");
    Refuse();
  }
}

void WindowManager::Reconfigure(engine::Ref<WindowIDAsset> windowId, const std::optional<WindowConfiguration>& configuration) {
  if (!Initialized) {
    Error(kNotInitialized);
    return;
  }
  // While a popup is current it is the only window that can be reconfigured: a request for the
  // window beneath it is skipped. Nothing here is queued, so a caller that comes too early has to
  // ask again.
  if (CurrentPopup) {
    if (CurrentPopup->WindowId != windowId) {
      Warning("The current popup is: " + Text(CurrentPopup) + " and not " + TextOf(windowId) + " Skipping.");
      return;
    }
    CurrentPopup->ReconfigureView(configuration);
    Info("Reconfiguring popup: " + Text(CurrentPopup));
    return;
  }
  if (!CurrentWindow || CurrentWindow->WindowId != windowId) {
    Warning("The current window is: " + Text(CurrentWindow) + " and not " + TextOf(windowId) + " Skipping.");
    return;
  }
  CurrentWindow->ReconfigureView(configuration);
  Info("Reconfiguring window: " + Text(CurrentWindow));
}

// Window change.

bool WindowManager::EnsureViewLoaded(Window* window) {
  if (!window->IsLoaded()) {
    Info("Window: " + Text(window) + "It's not currently loaded, it will be loaded by demand.");
    LoadWindow(window);
  }
  // Looks at the state again instead of trusting the load, since `LoadWindow` reports no result.
  if (window->IsLoaded()) return true;
  Error("Window: " + Text(window) + " has no view to show. The request is refused.");
  return false;
}

void WindowManager::SetWindow(engine::Ref<WindowIDAsset> windowId, HistoryAction historyAction, bool skipAnimation) {
  Window* found = GetWindow(windowId);
  auto* window = dynamic_cast<NavigationWindow*>(found);
  if (!window) {
    Error("Window " + TextOf(windowId) + " is not a navigation window. Please check the flow chart.");
    Refuse();
    return;
  }
  // Loading comes before any change to the history or to `CurrentWindow`, so a view that cannot be
  // loaded leaves both as `SetWindow` found them.
  if (!EnsureViewLoaded(window)) {
    Refuse();
    return;
  }
  bool forward = true;
  switch (historyAction) {
    case HistoryAction::Add:
      AddToHistory(windowId);
      forward = true;
      break;
    // The history is left alone because the caller has already put the target in front;
    // `BackNavigation` drops the newest entry before it calls.
    case HistoryAction::NoAdd: forward = false; break;
    // Leaves the target as the whole history, as `ClearByConfiguration` does, but counts as a move
    // back: the two differ in the direction passed to the hide and show.
    case HistoryAction::ClearAndAdd:
      WindowHistory.assign(1, windowId);
      forward = false;
      break;
    case HistoryAction::Trim: {
      auto oldest = std::find(WindowHistory.rbegin(), WindowHistory.rend(), windowId);
      // The reverse search finds the oldest entry of the target, and everything newer is erased,
      // which leaves that entry in front. For B in [D, B, C, B, A] the result is [B, A]. If the
      // target is not in the history, nothing is erased.
      if (oldest != WindowHistory.rend()) WindowHistory.erase(WindowHistory.begin(), std::prev(oldest.base()));
      forward = false;
      break;
    }
    case HistoryAction::ClearByConfiguration:
      Info("Cleaning history by " + Text(window) + " window configuration");
      WindowHistory.assign(1, windowId);
      forward = true;
      break;
  }
  NavigationWindow* previous = CurrentWindow;
  if (previous) {
    // An old window without an exit ends its hide at once, and its hidden reaction checks the queue: a request
    // replayed there would see the old window still current and leave two windows on screen. The reaction's
    // checks wait until the new window is current.
    ++changingWindow_;
    previous->Hide(forward, window, skipAnimation);
    --changingWindow_;
  }
  // Must come after the hide, whose events still see the old window as current, and before the
  // show, whose shown reaction runs checks that depend on the new one.
  CurrentWindow = window;
  ShowWindow(window, forward, previous, std::nullopt, skipAnimation);
  // Runs the checks put off during the hide. If the show has already brought a shown reaction,
  // `CheckNavigationQueue` has cleared the flag and they are not run twice. The counter keeps a
  // nested change from running them while an outer hide is still in progress.
  if (queueCheckPending_ && changingWindow_ == 0) {
    queueCheckPending_ = false;
    RunReactionChecks();
  }
}

void WindowManager::AddToHistory(const engine::Ref<WindowIDAsset>& windowId) {
  // Only a repeat of the newest entry is left out. Going from A to B and on to A again gives [A,
  // B, A], so the path walked is kept.
  if (WindowHistory.empty() || WindowHistory.front() != windowId) WindowHistory.insert(WindowHistory.begin(), windowId);
}

void WindowManager::ShowWindow(Window* window, bool forwardContext, Window* referenceWindow,
                               const std::optional<WindowConfiguration>& configuration, bool skipAnimation) {
  if (!window->IsLoaded()) {
    Info("Window: " + Text(window) + "It's not currently loaded, it will be loaded by demand.");
    LoadWindow(window);
  }
  // A window waiting to be unloaded is taken off that list before it is shown; left there, its
  // view could be unloaded while on screen.
  auto queued = std::find(windowsToUnload.begin(), windowsToUnload.end(), window);
  if (queued != windowsToUnload.end()) {
    Debug("Window: " + Text(window) + " will be used, removing from windows to unload.");
    windowsToUnload.erase(queued);
  }
  if (!window->IsLoaded()) {
    Error("Window: " + Text(window) + " has no view to show.");
    return;
  }
  // Subscribing comes before `Show`, so that events raised during the call already reach the
  // manager.
  SubscribeToWindowEvents(window);
  window->Show(0, forwardContext, referenceWindow, configuration, skipAnimation);
  if (dynamic_cast<PopupWindow*>(window)) RestackPopups();
}

void WindowManager::SubscribeToWindowEvents(Window* window) {
  Verbose("Subscribing  to: " + Text(window));
  // A window shown again before it was hidden keeps one subscription.
  UnsubscribeToWindowsEvents(window);
  window->OnPreShowWindowManager.Add({this, &WindowManager::PreShowHandler});
  window->OnPreHideWindowManager.Add({this, &WindowManager::PreHideHandler});
  window->OnAnimationStartWindowManager.Add({this, &WindowManager::AnimationStartHandler});
  window->OnAnimationEndWindowManager.Add({this, &WindowManager::AnimationEndHandler});
  window->OnShowWindowManager.Add({this, &WindowManager::WindowShown});
  window->OnHideWindowManager.Add({this, &WindowManager::WindowHidden});
  window->OnVisibilityChangedWindowManager.Add({this, &WindowManager::VisibilityHandler});
  window->OnPreShowExternal.Add({this, &WindowManager::RaisePreShow});
  window->OnPreHideExternal.Add({this, &WindowManager::RaisePreHide});
  window->OnAnimationStartExternal.Add({this, &WindowManager::RaiseAnimationStart});
  window->OnAnimationEndExternal.Add({this, &WindowManager::RaiseAnimationEnd});
  window->OnVisibilityChangedExternal.Add({this, &WindowManager::RaiseVisibility});
}

void WindowManager::UnsubscribeToWindowsEvents(Window* window) {
  Verbose("Unsubscribing  to: " + Text(window));
  window->OnPreShowWindowManager.Remove({this, &WindowManager::PreShowHandler});
  window->OnPreHideWindowManager.Remove({this, &WindowManager::PreHideHandler});
  window->OnAnimationStartWindowManager.Remove({this, &WindowManager::AnimationStartHandler});
  window->OnAnimationEndWindowManager.Remove({this, &WindowManager::AnimationEndHandler});
  window->OnShowWindowManager.Remove({this, &WindowManager::WindowShown});
  window->OnHideWindowManager.Remove({this, &WindowManager::WindowHidden});
  window->OnVisibilityChangedWindowManager.Remove({this, &WindowManager::VisibilityHandler});
  window->OnPreShowExternal.Remove({this, &WindowManager::RaisePreShow});
  window->OnPreHideExternal.Remove({this, &WindowManager::RaisePreHide});
  window->OnAnimationStartExternal.Remove({this, &WindowManager::RaiseAnimationStart});
  window->OnAnimationEndExternal.Remove({this, &WindowManager::RaiseAnimationEnd});
  window->OnVisibilityChangedExternal.Remove({this, &WindowManager::RaiseVisibility});
}

// The WindowManager tier.

void WindowManager::PreShowHandler(Window* window, bool forward) {
  Debug("Window: " + Text(window) + " OnEnter, forward context: " + (forward ? "True" : "False"));
}

void WindowManager::PreHideHandler(Window* window, bool forward) {
  Debug("Window: " + Text(window) + " OnExit, forward context: " + (forward ? "True" : "False"));
}

void WindowManager::AnimationStartHandler(Window* window, GUIAnimationContext context) {
  Debug(Text(window) + " started animation " + NameOf(context));
  AddWindowInAnimation(window);
}

void WindowManager::AnimationEndHandler(Window* window, GUIAnimationContext context) {
  Debug(Text(window) + " finished animation " + NameOf(context));
  RemoveWindowInAnimation(window);
}

void WindowManager::VisibilityHandler(Window* window, WindowVisibility visibility) {
  Debug("Window visibility changed: " + Text(window) + " " + NameOf(visibility));
}

void WindowManager::AddWindowInAnimation(Window* window) {
  // A window is listed once however many animations it starts, so a single end takes it off the
  // list.
  if (std::find(windowsInAnimation.begin(), windowsInAnimation.end(), window) != windowsInAnimation.end()) {
    Debug(std::string("Window ") + window->TypeName() + " was already in the animation window list");
  } else {
    Debug(std::string("Adding window in animation: ") + window->TypeName());
    windowsInAnimation.push_back(window);
  }
  CheckAnimationState();
}

void WindowManager::RemoveWindowInAnimation(Window* window) {
  auto found = std::find(windowsInAnimation.begin(), windowsInAnimation.end(), window);
  if (found != windowsInAnimation.end()) {
    Debug(std::string("Removing window in animation: ") + window->TypeName());
    windowsInAnimation.erase(found);
  } else {
    Debug(std::string("Window ") + window->TypeName() + " wasn't in animation window list");
  }
  CheckAnimationState();
}

void WindowManager::CheckAnimationState() {
  // A window in its loop animation does not make the manager busy, or an endless idle loop would
  // block the requests. With one window looping and another entering, the result is true until the
  // second one leaves the list.
  isAnimating = std::any_of(windowsInAnimation.begin(), windowsInAnimation.end(),
                            [](const Window* window) { return window->CurrentAnimation != GUIAnimationContext::Loop; });
  // Becoming idle is only announced here; the queue is replayed from the shown and hidden
  // reactions.
  OnStateChanged(IsReady());
}

void WindowManager::WindowShown(Window* window) {
  // The shown reaction runs once for each show: it removes itself here, and `ShowWindow`
  // subscribes it again.
  window->OnShowWindowManager.Remove({this, &WindowManager::WindowShown});
  Debug("Window showed: " + Text(window));
  // Listeners are told before the checks, so they still see this window's state and not that of a
  // replayed request.
  OnWindowShown(window);
  auto* popup = dynamic_cast<PopupWindow*>(window);
  if (popup && popup->IsLoadingWindow) EnqueueCloseAllPopupsByLoadingWindow();
  RunReactionChecks();
}

void WindowManager::WindowHidden(Window* window) {
  window->OnHideWindowManager.Remove({this, &WindowManager::WindowHidden});
  // All subscriptions end with the hide and come back with the next `ShowWindow`. Dropping them
  // before the reload keeps events of the reloading view from the manager.
  UnsubscribeToWindowsEvents(window);
  Debug("Window hided: " + Text(window));
  auto* popup = dynamic_cast<PopupWindow*>(window);
  // Only navigation windows are reloaded at hide; a popup with the same flag is not reloaded here.
  if (!popup && window->ResetAtHide) {
    ReloadWindow(window);
    window->PostReload();
  } else if (popup && popup->IsLoadingWindow) {
    // Requests held for the end of a loading popup are tried here, ahead of the navigation queue,
    // which `RunReactionChecks` looks at afterwards.
    CheckLoadingQueue();
  }
  OnWindowHidden(window);
  RunReactionChecks();
}

void WindowManager::RunReactionChecks() {
  // While the old window is being hidden the new one is not current yet: what the checks keep, load and replay
  // depends on the current window, so they wait until the change has made the new one current.
  if (changingWindow_ > 0) {
    queueCheckPending_ = true;
    return;
  }
  // The queue comes last because a replayed request can change the current window, on which both
  // memory checks depend.
  CheckWindowsToKeepInMemory();
  CheckWindowsToLoad();
  CheckNavigationQueue();
}

// Back.

void WindowManager::Back(bool force, NavigationActionPriority navigationActionPriority) {
  if (!Initialized) {
    Error(kNotInitialized);
    return;
  }
  // A back queued while a popup is on top is meant for that popup: it carries it, so that it does not go back in
  // the graph instead once the popup has closed some other way.
  std::optional<WindowAndConfiguration> meantFor;
  if (!PopupStack.empty()) meantFor = WindowAndConfiguration{PopupStack.front(), std::nullopt, 0};
  if (!ApplyPriority(navigationActionPriority, WindowAndNavigationAction{NavigationAction::Back, meantFor},
                     "Window manager not in stable condition. Aborting back.")) {
    return;
  }
  Debug("Back");
  const bool skip = navigationActionPriority == NavigationActionPriority::ExecuteImmediate;
  // Popups come first: the window beneath cannot go back while the stack holds one.
  if (!PopupStack.empty()) {
    PopupBack(force, skip);
  } else {
    BackNavigation(skip);
  }
}

void WindowManager::PopupBack(bool force, bool skipAnimation) {
  if (PopupStack.empty()) {
    Warning("There are no popup in stack, nothing to close. Skipping.");
    Refuse();
    return;
  }
  PopupWindow* top = PopupStack.front();
  // Force passes over `CanBeDismissed`. Without it, a popup that cannot be dismissed stays open
  // and listeners of `OnBack` are told why.
  if (force) {
    Info("Force closing popup: " + Text(top));
    ClosePopupInternal(top, skipAnimation);
    return;
  }
  if (!top->CanBeDismissed) {
    Info("Current popup can't be dismissed");
    BackEvent(BackResult::PopupCantBeDissmissed, nullptr, top->WindowId);
    Refuse();
    return;
  }
  ClosePopupInternal(top, skipAnimation);
}

// Picks the target from the windows the graph allows as a way back, preferring those already
// visited. `OnBack` is raised before the change, so its listeners still find the old window in
// `CurrentWindow`.
void WindowManager::BackNavigation(bool skipAnimation) {
  NavigationWindow* current = CurrentWindow;
  if (!current) {
    Info("No Window to go back");
    OnBack(BackResult::NavigationCantGoBack, nullptr, nullptr);
    Refuse();
    return;
  }
  if (current->CantGoBack) {
    Info("Current has blocked back action, can't go back.");
    BackEvent(BackResult::NavigationCantGoBack, nullptr, current->WindowId);
    Refuse();
    return;
  }
  const auto immediate = current->GetInmediateBackWindows();
  if (!immediate || immediate->empty()) {
    Info("No Window to go back");
    OnBack(BackResult::NavigationCantGoBack, nullptr, current->WindowId);
    Refuse();
    return;
  }
  std::vector<engine::Ref<WindowIDAsset>> matches;
  // Collects each allowed window once, newest first, so `matches.front()` is the one visited most
  // recently.
  for (const engine::Ref<WindowIDAsset>& id : WindowHistory) {
    if (current->IsBackWindow(id) && std::find(matches.begin(), matches.end(), id) == matches.end()) matches.push_back(id);
  }
  // The newest match is the entry right behind the current one: a plain step back. With history
  // [C, B, A] and B allowed from C, the front is dropped, B is shown and [B, A] remains.
  if (!matches.empty() && WindowHistory.size() >= 2 && matches.front() == WindowHistory[1]) {
    Debug("Going back to last windowId in HistoryAction");
    WindowHistory.erase(WindowHistory.begin());
    const engine::Ref<WindowIDAsset> target = WindowHistory.front();
    BackEvent(BackResult::NavigationBack, current->WindowId, target);
    SetWindow(target, HistoryAction::NoAdd, skipAnimation);
  } else if (!matches.empty()) {
    Debug("Going back using last match in history, jumping in HistoryAction");
    // The newest match lies further back. With [D, C, B, A] and only B allowed from D, C is jumped
    // over and `Trim` leaves [B, A].
    NavigationWindow* target = current->GetBackWindowByHistory(GetWindowHistory());
    const engine::Ref<WindowIDAsset> targetId = target ? target->WindowId : nullptr;
    BackEvent(BackResult::NavigationBack, current->WindowId, targetId);
    SetWindow(targetId, HistoryAction::Trim, skipAnimation);
  } else {
    Debug("Going back using flow chart to a windowId not in HistoryAction");
    // No allowed window was visited, so the graph alone decides and its first back window is
    // taken. The old history does not lead to that window, so it is replaced by the target alone.
    NavigationWindow* target = current->GetBackWindows().front();
    BackEvent(BackResult::NavigationBack, current->WindowId, target->WindowId);
    SetWindow(target->WindowId, HistoryAction::ClearAndAdd, skipAnimation);
  }
}

void WindowManager::BackEvent(BackResult result, engine::Ref<WindowIDAsset> lastWindow,
                              engine::Ref<WindowIDAsset> currentWindow) {
  Verbose(std::string("Back result: ") + NameOf(result) + " Last window: " + TextOf(lastWindow) +
              " Current Window: " + TextOf(currentWindow),
          Color::Black);
  OnBack(result, lastWindow, currentWindow);
}

// The request queue.

void WindowManager::EnqueueNavigationAction(const WindowAndNavigationAction& request) {
  // An empty queue takes any request; the three rules below compare the new request with those
  // already waiting. A request they drop is only logged, and the caller gets no result.
  if (!NavigationQueue.empty()) {
    // Only a navigation equal to the last entry is dropped. Two backs in a row both stay, as each
    // is a step of its own, and so does a navigation repeated after a back.
    if (request.NavigationAction == NavigationAction::NavigateTo && request == NavigationQueue.back()) {
      Warning("Already in navigation queue in last position: " + request.ToString() + " Skipping.");
      return;
    }
    if (NavigationQueue.back().NavigationAction == NavigationAction::NavigateToWithLoading) {
      Warning("There are a navigate to with loading in queue: " + request.ToString() + " Skipping.");
      return;
    }
    for (const WindowAndNavigationAction& queued : NavigationQueue) {
      // The popup a queued back carries is only the one it is meant for: it counts as no payload here.
      if (!queued.WindowAndConfiguration || queued.NavigationAction == NavigationAction::Back) continue;
      // Once a loading popup is waiting, nothing more is queued behind it.
      auto* popup = dynamic_cast<PopupWindow*>(queued.WindowAndConfiguration->Window);
      if (popup && popup->IsLoadingWindow) {
        Warning("There are a navigate to a loading window in queue: " + request.ToString() + " Skipping.");
        return;
      }
    }
  }
  NavigationQueue.push_back(request);
  Info("Added to NavigationQueue: " + request.ToString());
}

void WindowManager::CheckNavigationQueue() {
  // `RunReactionChecks` makes the same test, but a refused replay from the loading queue can call
  // this method directly during a hide.
  if (changingWindow_ > 0) {
    queueCheckPending_ = true;
    return;
  }
  queueCheckPending_ = false;
  if (IsBusy()) {
    Debug("Skipping check navigation queue, not in stable condition.");
    return;
  }
  Debug("Checking navigation queue.");
  if (!NavigationQueue.empty()) {
    // Copied and erased before it runs: processing can add to or replay from this same queue,
    // which would invalidate a reference into the vector. One request is taken per call, and the
    // next waits for a reaction or a refusal.
    const WindowAndNavigationAction request = NavigationQueue.front();
    NavigationQueue.erase(NavigationQueue.begin());
    ProcessNavigationAction(request);
  } else {
    Debug("Navigation queue empty.");
  }
  OnStateChanged(IsReady());
}

void WindowManager::CheckLoadingQueue() {
  if (IsBusy()) {
    Debug("Skipping check loading queue, not in stable condition.");
    return;
  }
  Debug("Checking loading queue.");
  if (!LoadingQueue.empty()) {
    const WindowAndNavigationAction request = LoadingQueue.front();
    LoadingQueue.erase(LoadingQueue.begin());
    ProcessNavigationAction(request);
  } else {
    Debug("Loading queue empty.");
  }
  OnStateChanged(IsReady());
}

void WindowManager::ProcessNavigationAction(const WindowAndNavigationAction& request) {
  // The flag is shared with replays nested inside this one. Saving and clearing it here, and
  // restoring it at the end, keeps a refused inner request from making an accepted outer one look
  // refused.
  const bool wasRefused = requestRefused_;
  requestRefused_ = false;
  const std::optional<WindowAndConfiguration>& payload = request.WindowAndConfiguration;
  Window* window = payload ? payload->Window : nullptr;
  const engine::Ref<WindowIDAsset> id = window ? window->WindowId : nullptr;
  switch (request.NavigationAction) {
    case NavigationAction::NavigateTo:
      Debug("Processing navigation queue: " + request.ToString());
      // `ExecuteWhenReady` here could put the request back at the end of the queue, behind later
      // ones. The queue checks replay only when idle, so `ExecuteIfReady` runs it in its turn.
      NavigateTo(id, payload ? payload->Configuration : std::nullopt, NavigationActionPriority::ExecuteIfReady,
                 payload ? payload->PopupIndex : 0);
      break;
    case NavigationAction::Back: {
      Debug("Processing navigation queue: Back");
      auto* popup = dynamic_cast<PopupWindow*>(window);
      // The popup may have closed by itself since the back was queued. Refusing lets the next
      // request run instead of closing something else.
      if (popup && std::find(PopupStack.begin(), PopupStack.end(), popup) == PopupStack.end()) {
        Info("The popup a queued back was meant for is closed already: " + Text(popup) + ". Skipping.");
        Refuse();
        break;
      }
      if (popup && PopupStack.front() != popup) {
        // A popup opened over it meanwhile; the back was not meant for that one.
        Info("The popup a queued back was meant for is covered by " + Text(PopupStack.front()) + ": " + Text(popup) +
             ". Skipping.");
        Refuse();
        break;
      }
      Back(true, NavigationActionPriority::ExecuteIfReady);
      break;
    }
    case NavigationAction::ClosePopup:
      Debug("Processing navigation queue: " + request.ToString());
      ClosePopup(id, NavigationActionPriority::ExecuteIfReady);
      break;
    case NavigationAction::NavigateToInternal:
      Debug("Processing navigation queue internal: " + request.ToString());
      // The internal form runs even while busy and passes on no configuration or popup index.
      NavigateTo(id, std::nullopt, NavigationActionPriority::ExecuteImmediate, 0);
      break;
    case NavigationAction::ClosePopupInternal:
      Debug("Processing navigation queue internal: " + request.ToString());
      ClosePopup(id, NavigationActionPriority::ExecuteImmediate);
      break;
    case NavigationAction::NavigateToWithLoading: break;
  }
  // A refused replay changes nothing, so no reaction will look at the queue again: the requests behind it run now.
  const bool refused = requestRefused_;
  requestRefused_ = wasRefused;
  // Repeats until a request is accepted or the queue is empty. If B and C wait and B is refused, C
  // is tried at once instead of staying until some later window event.
  if (refused) CheckNavigationQueue();
}

}  // namespace nelva::trelvix::window_manager
