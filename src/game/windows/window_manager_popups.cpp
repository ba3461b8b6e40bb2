// The popup stack of the window manager: opening with its refusals, stack position and draw order, closing,
// loading popups and the capture of the background a popup shows behind itself.

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_manager_helper.h"

namespace nelva::trelvix::window_manager {

namespace {

void Debug(const std::string& text) { Debugger::LogDebug<WindowManager>(text); }
void Info(const std::string& text) { Debugger::LogInfo<WindowManager>(text); }
void Warning(const std::string& text) { Debugger::LogWarning<WindowManager>(text); }
void Error(const std::string& text) { Debugger::LogError<WindowManager>(text); }
std::string Text(const Window* window) { return window ? window->IdText() : std::string(); }

}  // namespace

void WindowManager::ClosePopup(engine::Ref<WindowIDAsset> windowId, NavigationActionPriority navigationActionPriority) {
  if (!Initialized) {
    Error("Window manager not in initialized. Please use Init() before navigating.");
    return;
  }
  auto* popup = dynamic_cast<PopupWindow*>(GetWindow(windowId));
  if (!popup) {
    Warning(TextOf(windowId) + " isn't a popup. Skipping close.");
    Refuse();
    return;
  }
  Debug("Close popup: " + Text(popup) + " with priority: " + NameOf(navigationActionPriority));
  const WindowAndNavigationAction request{NavigationAction::ClosePopup, WindowAndConfiguration{popup, std::nullopt, 0}};
  if (!ApplyPriority(navigationActionPriority, request, "Window manager not in stable condition. Aborting closing popup."))
    return;
  if (std::find(PopupStack.begin(), PopupStack.end(), popup) != PopupStack.end()) {
    ClosePopupInternal(popup, navigationActionPriority == NavigationActionPriority::ExecuteImmediate);
  } else {
    Warning("Popup: " + Text(popup) + " isn't in popup stack. Skipping close.");
    CheckNavigationQueue();
  }
}

void WindowManager::SetPopup(PopupWindow* popup, const std::optional<WindowConfiguration>& configuration, int index) {
  if (CurrentPopup && CurrentPopup->IsLoadingWindow) {
    Warning("You can't stack popups over a loading popup. The popup: " + Text(popup) +
            " cannot be loaded over: " + Text(CurrentPopup));
    CheckNavigationQueue();
    return;
  }
  if (!popup->CanBeShownInWindow(CurrentWindow ? CurrentWindow->WindowId : nullptr)) {
    Info("Popup: " + Text(popup) + " can't be shown in " + Text(CurrentWindow) + " discarding.");
    CheckNavigationQueue();
    return;
  }
  if (popup == CurrentPopup) {
    Info("The popup: " + Text(popup) + " is already shown.");
    Refuse();
    return;
  }
  // A popup whose view cannot be made is refused before anything changes, so that the manager stays ready.
  if (!EnsureViewLoaded(popup)) {
    Refuse();
    return;
  }
  SetWindowVisibility(true);
  AddToPopupStack(popup, index);
  CurrentPopup = popup;
  // On top now; one that was closed while covered still counted as in the background.
  popup->SetVisibility(WindowVisibility::Foreground);
  isProcessingPopup = true;
  StartRoutine(ShowPopup(popup, configuration));
}

void WindowManager::AddToPopupStack(PopupWindow* popup, int index) {
  const int count = static_cast<int>(PopupStack.size());
  if (index < 0 || index > count) {
    index = std::clamp(index, 0, count);
    Warning("Correcting popup index to " + std::to_string(index));
  }
  PopupStack.insert(PopupStack.begin() + index, popup);
}

bool WindowManager::RemoveFromPopupStack(PopupWindow* popup) {
  auto found = std::find(PopupStack.begin(), PopupStack.end(), popup);
  if (found == PopupStack.end()) {
    Error("Popup: " + Text(popup) + " not found in popup stack.");
    return false;
  }
  PopupStack.erase(found);
  CurrentPopup = PopupStack.empty() ? nullptr : PopupStack.front();
  SetWindowVisibility(false);
  return true;
}

void WindowManager::SetWindowVisibility(bool addingPopup) {
  Window* top = CurrentPopup ? static_cast<Window*>(CurrentPopup) : CurrentWindow;
  if (top) top->SetVisibility(addingPopup ? WindowVisibility::Background : WindowVisibility::Foreground);
}

void WindowManager::ClosePopupInternal(PopupWindow* popupWindow, bool skipAnimation) {
  const engine::Ref<WindowIDAsset> left = CurrentPopup ? CurrentPopup->WindowId : nullptr;
  if (!RemoveFromPopupStack(popupWindow)) {
    CheckNavigationQueue();
    return;
  }
  popupWindow->Hide(false, nullptr, skipAnimation);
  Window* top = CurrentPopup ? static_cast<Window*>(CurrentPopup) : CurrentWindow;
  BackEvent(BackResult::PopupBack, left, top ? top->WindowId : nullptr);
}

void WindowManager::EnqueueCloseAllPopupsByLoadingWindow() {
  Info("Enqueue close all popups by loading window");
  std::vector<WindowAndNavigationAction> closes;
  for (PopupWindow* popup : PopupStack) {
    if (popup->IsLoadingWindow) continue;
    Info("Added to popup to close by loading window : " + Text(popup));
    closes.push_back({NavigationAction::ClosePopupInternal, WindowAndConfiguration{popup, std::nullopt, 0}});
  }
  NavigationQueue.insert(NavigationQueue.begin(), closes.begin(), closes.end());
}

void WindowManager::RestackPopups() {
  // Each popup goes right after the one below it, the bottom one right after the current window's view.
  engine::SceneObject* below = CurrentWindow ? CurrentWindow->ViewObject.Get() : nullptr;
  for (auto popup = PopupStack.rbegin(); popup != PopupStack.rend(); ++popup) {
    engine::SceneObject* view = (*popup)->ViewObject.Get();
    if (!view) continue;
    int position = 0;
    if (below && below->Parent() == view->Parent()) {
      position = WindowManagerHelper::GetSiblingIndex(*below);
      // Taking the view out first moves what comes after it up by one.
      if (WindowManagerHelper::GetSiblingIndex(*view) > position) ++position;
    }
    WindowManagerHelper::SetSiblingIndex(*view, position);
    below = view;
  }
}

engine::Routine WindowManager::ShowPopup(PopupWindow* popup, std::optional<WindowConfiguration> configuration) {
  if (!popup->EffectPath.empty()) {
    Debug(Text(popup) + " has background effect.");
    engine::Routine capture = TakeScreenToTexture(popup);
    co_await capture;
  }
  isProcessingPopup = false;
  // Closed at once while it was being prepared: it stays shut, and the requests that waited behind it run.
  if (std::find(PopupStack.begin(), PopupStack.end(), popup) == PopupStack.end()) {
    Info("The popup: " + Text(popup) + " was closed while it was being prepared.");
    CheckNavigationQueue();
    co_return;
  }
  ShowWindow(popup, true, nullptr, configuration, false);
}

// Background capture. The renderer draws every active camera once a frame, each into its target: the effect
// camera is given a render target before the frame ends and read back after it has been drawn. It draws the
// interface over its picture as well, so that the popup shows the screen beneath it, open popups included. The
// new popup is not in it: its view stays inactive until it is shown, after the capture.

engine::Camera* WindowManager::MainCamera() const {
  for (engine::Camera* camera : engine::Engine::Current().FindAll<engine::Camera>()) {
    if (camera->Owner().tag == "MainCamera") return camera;
  }
  return nullptr;
}

engine::Routine WindowManager::TakeScreenToTexture(PopupWindow* popup) {
  if (popup->EffectPath.empty()) co_return;
  Info("Taking screenshot");
  engine::Engine& engine = engine::Engine::Current();
  engine::Template* source = engine.assets.FindTemplate(popup->EffectPath);
  engine::SceneObject* effect = nullptr;
  try {
    effect = source ? engine.Instantiate(*source, &Owner()) : nullptr;
  } catch (const engine::ContentError& error) {
    Error(error.what());
  }
  engine::Camera* camera = effect ? effect->GetComponentInChildren<engine::Camera>() : nullptr;
  if (!camera) {
    // Without its camera there is nothing to capture: the popup shows without a background picture.
    Warning("The background effect of " + Text(popup) + " at '" + popup->EffectPath +
            "' is not an object template with a camera. No background is captured.");
    if (effect) engine.Destroy(effect);
    co_return;
  }
  camera->orthographic = true;
  ConfigureCanvasScreenShoot(camera);
  engine::Renderer* renderer = engine.Service<engine::Renderer>();
  if (renderer) {
    const engine::Screen& screen = engine::Screen::Of(engine);
    const int factor = std::max(1, effectDownsampleFactor);
    engine::RenderTarget* target =
        engine.assets.Create<engine::RenderTarget>("WindowManager capture target " + std::to_string(++captures_));
    target->width = screen.width / factor;
    target->height = screen.height / factor;
    target->depth = true;
    camera->targetTexture = target;
    renderer->RequestFrame();
  } else {
    Info("There is no renderer: the background of " + Text(popup) + " is not captured.");
  }
  engine::EndOfFrame drawn;
  co_await drawn;
  if (renderer) {
    engine::Ref<engine::Texture> picture = ScreenToTexture(camera);
    // A popup closed while its background was taken has ended already: nothing would ever destroy its picture.
    if (std::find(PopupStack.begin(), PopupStack.end(), popup) == PopupStack.end()) {
      if (picture) engine.objects.Remove(picture.Id());
    } else {
      popup->SetRenderedEffect(picture);
    }
  }
  ConfigureCanvasDefault();
  engine.Destroy(effect);
}

engine::Ref<engine::Texture> WindowManager::ScreenToTexture(engine::Camera* camera) {
  engine::Engine& engine = engine::Engine::Current();
  engine::RenderTarget* target = camera->targetTexture.Get();
  if (!target) return nullptr;
  engine::Image image = target->ReadPixels();
  // The capture is opaque: the picture keeps its colours and drops what the camera left transparent.
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  engine::Texture* texture = engine.assets.Create<engine::Texture>("WindowManager capture " + std::to_string(captures_));
  texture->smooth = true;
  texture->SetPixels(std::move(image));
  camera->targetTexture = nullptr;
  engine.objects.Remove(target->Id());
  return texture;
}

void WindowManager::ConfigureCanvasScreenShoot(engine::Camera* effectCamera) {
  if (engine::Camera* main = MainCamera()) {
    effectCamera->orthographicSize = main->orthographicSize;
    effectCamera->Owner().SetPosition(main->Owner().Position());
  }
  // The interface is drawn after the cameras: without this the picture would hold the world alone.
  effectCamera->drawsInterface = true;
}

void WindowManager::ConfigureCanvasDefault() {}

}  // namespace nelva::trelvix::window_manager
