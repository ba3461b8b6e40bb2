// The memory policy of the window manager: which views to load ahead and which to keep, the load, unload and
// reload of a view with its canvas override, and the two daemons that spread that work over time.

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger.h"
#include "game/windows/window_manager.h"

namespace nelva::trelvix::window_manager {

namespace {

using Color = Debugger::ColorName;
void Verbose(const std::string& text, Color color = Color::None) { Debugger::LogVerbose<WindowManager>(text, color); }
void Warning(const std::string& text) { Debugger::LogWarning<WindowManager>(text); }
void Error(const std::string& text) { Debugger::LogError<WindowManager>(text); }
// Gives an empty text for null, so that a log line can be built without a check first.
std::string Text(const Window* window) { return window ? window->IdText() : std::string(); }

bool Contains(const std::vector<Window*>& list, const Window* window) {
  return std::find(list.begin(), list.end(), window) != list.end();
}

/// A category outside the enumeration comes only from authored numbers: reported, and nothing is queued.
void OutOfRange(WindowCategory category) {
  Error("Memory policy category out of range: " + std::to_string(static_cast<int>(category)));
}

}  // namespace

// Queues the windows the preload category names, then lets ExecutePreload work the queue off. With
// None, or without a current window where one is needed, nothing is added, but ExecutePreload
// still runs and takes up entries queued earlier. Only a category out of range skips it.
void WindowManager::CheckWindowsToLoad() {
  switch (preLoadManagement.Category) {
    case WindowCategory::None: break;
    case WindowCategory::Specific:
      if (!CurrentWindow) break;
      for (const engine::Ref<WindowIDAsset>& id : CurrentWindow->SpecificPreload) {
        // Empty entries in the authored list are skipped, and an id that matches no window is
        // passed over silently.
        if (!id) continue;
        for (const std::unique_ptr<Window>& window : windows) {
          if (window->WindowId == id) {
            AddWindowToLoadQueue(window.get());
            break;
          }
        }
      }
      break;
    case WindowCategory::Connected:
      if (!CurrentWindow) break;
      for (NavigationWindow* window : CurrentWindow->ConnectedWindows()) AddWindowToLoadQueue(window);
      break;
    case WindowCategory::All:
      for (const std::unique_ptr<Window>& window : windows) AddWindowToLoadQueue(window.get());
      break;
    default: OutOfRange(preLoadManagement.Category); return;
  }
  ExecutePreload();
}

// A delay of -1 means at once: the queue is emptied within this call, newest entry first. With any
// other delay the daemon takes the oldest first. For a queue of A, B, C that is C, B, A here and
// A, B, C in the daemon.
void WindowManager::ExecutePreload() {
  if (preLoadManagement.Delay != -1) {
    StartRoutine(PreLoadDaemon());
    return;
  }
  while (!windowsToLoad.empty()) {
    Window* newest = windowsToLoad.back();
    LoadWindow(newest);
    // A view that cannot be made leaves the queue too (LoadWindow takes it out either way).
    std::erase(windowsToLoad, newest);
  }
}

// Goes through the loaded windows and queues for unloading those the category does not keep;
// active ones are never queued here. All keeps everything, None keeps nothing inactive, and
// Specific and Connected measure against the current window, so without one every inactive window
// is queued.
void WindowManager::CheckWindowsToKeepInMemory() {
  const std::vector<Window*> loaded = windowsLoaded;
  for (Window* window : loaded) {
    if (window->IsActive()) continue;
    switch (unLoadManagement.Category) {
      case WindowCategory::None: AddWindowToUnloadQueue(window); break;
      case WindowCategory::Specific: {
        const bool kept = CurrentWindow && std::find(CurrentWindow->SpecificPreload.begin(), CurrentWindow->SpecificPreload.end(),
                                                     window->WindowId) != CurrentWindow->SpecificPreload.end();
        if (!kept) AddWindowToUnloadQueue(window);
        break;
      }
      case WindowCategory::Connected: {
        // Only a NavigationWindow can be connected to the current window; a window of another kind
        // fails the cast and is queued.
        auto* navigation = dynamic_cast<NavigationWindow*>(window);
        if (!navigation || !CurrentWindow || !CurrentWindow->IsConnectedTo(navigation)) AddWindowToUnloadQueue(window);
        break;
      }
      case WindowCategory::All: break;
      // The category is the same for each window, so this is reached at the first inactive one,
      // before anything was queued. It also leaves out ExecutePostUnoad.
      default: OutOfRange(unLoadManagement.Category); return;
    }
  }
  ExecutePostUnoad();
}

void WindowManager::ExecutePostUnoad() {
  if (unLoadManagement.Delay != -1) {
    StartRoutine(PostUnLoadDaemon());
    return;
  }
  while (!windowsToUnload.empty()) {
    Window* newest = windowsToUnload.back();
    UnLoadWindow(newest);
    // UnLoadWindow returns early for a window that is no longer loaded and leaves it queued.
    // Erasing it here makes the queue shrink on every turn, which is what ends the loop.
    std::erase(windowsToUnload, newest);
  }
}

// `window` must not be null. A window is queued at most once, and not at all while it is loaded.
void WindowManager::AddWindowToLoadQueue(Window* window) {
  if (Contains(windowsToLoad, window) || window->IsLoaded()) {
    Verbose("Window: " + Text(window) + " was already on the load queue or loaded.");
    return;
  }
  windowsToLoad.push_back(window);
}

void WindowManager::AddWindowToUnloadQueue(Window* window) {
  if (Contains(windowsToUnload, window) || !window->IsLoaded()) {
    Verbose("Window: " + Text(window) + " was already on the unload queue.");
    return;
  }
  windowsToUnload.push_back(window);
}

engine::Routine WindowManager::PreLoadDaemon() {
  // One daemon at a time: a second start ends here, and the running one picks up whatever was
  // queued meanwhile. The flag is set before the first wait, so no other start can slip in
  // between.
  if (preLoadDaemonRunning) co_return;
  preLoadDaemonRunning = true;
  while (preLoadDaemonRunning) {
    engine::Seconds wait{preLoadManagement.Delay};
    // The wait comes before the look at the queue, and the delay is read anew each turn. With a
    // delay of 2 and three queued windows, loads come after 2, 4 and 6 seconds if the manager is
    // ready each time, and the daemon ends after 8.
    co_await wait;
    if (!windowsToLoad.empty()) {
      // While the manager is not ready the entry stays in front and is tried again after the next
      // wait.
      if (windowsToLoad.front() && IsReady()) LoadWindow(windowsToLoad.front());
    } else {
      preLoadDaemonRunning = false;
    }
  }
  OnPreloadDaemonCicleFinish();
}

// Runs like PreLoadDaemon, but over the unload queue. `handled` remembers whether any entry was
// passed to UnLoadWindow, because the finishing call is made only then; the preload daemon makes
// its own even after an empty run.
engine::Routine WindowManager::PostUnLoadDaemon() {
  if (postUoadDaemonRunning) co_return;
  postUoadDaemonRunning = true;
  bool handled = false;
  while (postUoadDaemonRunning) {
    engine::Seconds wait{unLoadManagement.Delay};
    co_await wait;
    if (!windowsToUnload.empty()) {
      if (windowsToUnload.front() && IsReady()) {
        UnLoadWindow(windowsToUnload.front());
        handled = true;
      }
    } else {
      postUoadDaemonRunning = false;
    }
  }
  if (handled) OnPostUnloadDaemonCicleFinish();
}

void WindowManager::LoadWindow(Window* window) {
  if (window->IsLoaded()) {
    Verbose("Window: " + Text(window) + " already loaded. Skipping");
    return;
  }
  engine::Engine& engine = engine::Engine::Current();
  engine::Template* source = engine.assets.FindTemplate(window->TemplatePath);
  // The canvas is made only once the view's template is known to exist, so a wrong path does not
  // leave a canvas behind for nothing.
  engine::ui::Canvas* canvas = source ? LoadCanvasOverride(window) : nullptr;
  engine::SceneObject* instance = nullptr;
  try {
    instance = source ? engine.Instantiate(*source, canvas ? &canvas->Owner() : nullptr) : nullptr;
  } catch (const engine::ContentError& error) {
    // A broken template is an authoring fault: it is reported, and the window stays unloaded.
    Error(error.what());
  }
  if (!instance) {
    Error("Window: " + Text(window) + " can't be loaded: the resource at '" + window->TemplatePath +
          "' is not a view template. Check that the template's folder holds no other file of the same name.");
    // Left queued, it would stay the oldest entry and hold back every load behind it.
    auto queued = std::find(windowsToLoad.begin(), windowsToLoad.end(), window);
    if (queued != windowsToLoad.end()) {
      windowsToLoad.erase(queued);
      Verbose("Window: " + Text(window) + " removed from windows to load queue.", Color::Orange);
    }
    return;
  }
  window->Load(instance, canvas);
  // From here on the window is in the list that CheckWindowsToKeepInMemory and
  // UnloadCanvasOverride go through.
  RegisterWindowAsLoaded(window);
  Verbose("Window: " + Text(window) + " loaded.", Color::Maroon);
  auto queued = std::find(windowsToLoad.begin(), windowsToLoad.end(), window);
  if (queued != windowsToLoad.end()) {
    windowsToLoad.erase(queued);
    Verbose("Window: " + Text(window) + " removed from windows to load queue.", Color::Orange);
  }
}

void WindowManager::UnLoadWindow(Window* window) {
  if (!window->IsLoaded()) {
    Warning("Window: " + Text(window) + " wasn't loaded. Skipping");
    return;
  }
  // An active window keeps its view but still leaves the queue below; otherwise it would stay in
  // front and hold back the unloads behind it.
  if (!window->IsActive()) {
    UnloadCanvasOverride(window);
    ObjectDestroyer(window->GetObjectsToDestroy());
    window->UnLoad();
    RegisterWindowAsUnloaded(window);
    Verbose("Window: " + Text(window) + " unloaded.", Color::Maroon);
  }
  auto queued = std::find(windowsToUnload.begin(), windowsToUnload.end(), window);
  if (queued != windowsToUnload.end()) {
    windowsToUnload.erase(queued);
    Verbose("Window: " + Text(window) + " removed from windows to unload queue.", Color::Orange);
  }
}

// Does nothing when the preload category is None. An active window is not unloaded, so LoadWindow
// then skips it as loaded; PostReload is called in either case.
void WindowManager::ReloadWindow(Window* window) {
  if (preLoadManagement.Category == WindowCategory::None) return;
  UnLoadWindow(window);
  LoadWindow(window);
  window->PostReload();
  Verbose("Window: " + Text(window) + " reloaded.", Color::Brown);
}

// Returns the canvas the view is to be placed under: the root canvas when the window names no
// override or the override fails, else one instance per path, shared through `loadedWindowCanvas`.
// A failure is not stored, so the next load tries the path again.
engine::ui::Canvas* WindowManager::LoadCanvasOverride(Window* window) {
  if (window->CanvasPath.empty()) return Canvas.Get();
  auto cached = loadedWindowCanvas.find(window->CanvasPath);
  // An entry whose reference has become empty does not count: a new canvas is made and takes its
  // place in the map.
  if (cached != loadedWindowCanvas.end() && cached->second) return cached->second.Get();
  engine::Engine& engine = engine::Engine::Current();
  engine::Template* source = engine.assets.FindTemplate(window->CanvasPath);
  if (!source) {
    Error("Window: " + Text(window) + " has a canvas override at '" + window->CanvasPath +
          "' that is not a template. The root canvas is used.");
    return Canvas.Get();
  }
  engine::SceneObject* instance = nullptr;
  try {
    instance = engine.Instantiate(*source, &Owner());
  } catch (const engine::ContentError& error) {
    Error(error.what());
    return Canvas.Get();
  }
  engine::ui::Canvas* canvas = instance->GetComponent<engine::ui::Canvas>();
  if (!canvas) {
    Error("Window: " + Text(window) + " has a canvas override at '" + window->CanvasPath +
          "' without a Canvas. The root canvas is used.");
    // Nothing would hold this instance once the root canvas is returned, so it is destroyed here.
    engine.Destroy(instance);
    return Canvas.Get();
  }
  loadedWindowCanvas[window->CanvasPath] = canvas;
  return canvas;
}

void WindowManager::UnloadCanvasOverride(Window* window) {
  if (window->CanvasPath.empty()) return;
  // Two windows may share a canvas override: it is destroyed, with all under it, only with the last of them.
  for (Window* loaded : windowsLoaded) {
    // UnLoadWindow calls this before it takes the window off `windowsLoaded`, so the window has to
    // be left out of the comparison or it would keep its own canvas alive.
    if (loaded != window && loaded->CanvasPath == window->CanvasPath) return;
  }
  auto cached = loadedWindowCanvas.find(window->CanvasPath);
  if (cached == loadedWindowCanvas.end()) return;
  if (engine::ui::Canvas* canvas = cached->second.Get()) engine::Engine::Current().Destroy(&canvas->Owner());
  loadedWindowCanvas.erase(cached);
}

void WindowManager::ObjectDestroyer(const std::vector<engine::Object*>& ObjectsToDestroy) {
  for (engine::Object* object : ObjectsToDestroy) {
    if (object) engine::Engine::Current().Destroy(object);
  }
}

// Keeps the list free of duplicates, so that each loaded window is judged once by the memory
// policy.
void WindowManager::RegisterWindowAsLoaded(Window* window) {
  if (!Contains(windowsLoaded, window)) windowsLoaded.push_back(window);
}

void WindowManager::RegisterWindowAsUnloaded(Window* window) { std::erase(windowsLoaded, window); }

}  // namespace nelva::trelvix::window_manager
