/*
 * A request ends in one of three ways: `Init` with the window, a direct `NavigateTo`, or a place
 * in this instance's queue, which a routine drains. `ChangeWindow` picks the way, whether it is
 * reached through the event or through the method described to the engine. The event listener
 * lasts from wake to destruction.
 */
#include "game/shell/entry/windows_manager_controller.h"

#include "engine/scene/engine.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowIDAsset;
using trelvix::window_manager::WindowManager;

namespace {

void Open(WindowManager& manager, engine::Ref<WindowIDAsset> window) {
  manager.NavigateTo(window, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

}  // namespace

void WindowsManagerController::Describe(engine::TypeBuilder<WindowsManagerController>& type) {
  type.Base<engine::Component>()
      .Field("OnChangeWindowRequest", &WindowsManagerController::OnChangeWindowRequest)
      .Method("ChangeWindow", &WindowsManagerController::ChangeWindow);
}

WindowsManagerController::Shared& WindowsManagerController::Flags() { return engine::Engine::Current().State<Shared>(); }

void WindowsManagerController::OnWake() {
  OnChangeWindowRequest.AddEventListener({this, &WindowsManagerController::ChangeWindow});
}

void WindowsManagerController::OnDestroyed() {
  OnChangeWindowRequest.RemoveEventListener({this, &WindowsManagerController::ChangeWindow});
}

void WindowsManagerController::ChangeWindow(engine::Ref<WindowIDAsset> window) {
  engine::Ref<WindowManager> manager = WindowManager::Instance();
  // Without a manager the request is dropped before the flag is touched, so the next request still
  // counts as the first.
  if (!manager) return;
  Shared& flags = Flags();
  if (!flags.windowManagerInitiaited) {
    flags.windowManagerInitiaited = true;
    if (!manager->Initialized) {
      // `Init` takes the window itself, so no navigation follows.
      manager->Init(window);
      return;
    }
  }
  if (manager->IsReady()) {
    Open(*manager, window);
    return;
  }
  windowsQueue.push_back(window);
  if (!flags.waitingUntilReady) StartRoutine(WaitUnitlIsReadyToNavigateTo());
}

engine::Routine WindowsManagerController::WaitUnitlIsReadyToNavigateTo() {
  Flags().waitingUntilReady = true;
  while (!windowsQueue.empty()) {
    // The window leaves the queue before the wait; requests queued meanwhile go to the back and
    // are met by this same loop.
    const engine::Ref<WindowIDAsset> window = windowsQueue.front();
    windowsQueue.pop_front();
    while (WindowManager::Instance() && !WindowManager::Instance()->IsReady()) co_await engine::NextFrame{};
    // The manager is fetched again because frames may have passed; if it has gone, this window is
    // dropped.
    if (engine::Ref<WindowManager> manager = WindowManager::Instance()) Open(*manager, window);
  }
  Flags().waitingUntilReady = false;
}

}  // namespace nelva
