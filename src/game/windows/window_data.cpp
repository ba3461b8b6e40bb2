/*
 * Registers the fields of an authored window under their names and offers a constructor that fills
 * them all. It holds data only: neither part checks a value or acts on it.
 */
#include "game/windows/window_data.h"

namespace nelva::trelvix::window_manager {

// Each string names its field to the content system, so renaming a member need not change the
// string, while changing a string parts the field from content stored under the old name. A new
// member has to be added here as well as to the struct and the constructor.
void WindowData::Describe(engine::TypeBuilder<WindowData>& type) {
  type.Field("windowType", &WindowData::windowType)
      .Field("templatePath", &WindowData::templatePath)
      .Field("windowId", &WindowData::windowId)
      .Field("animations", &WindowData::animations)
      .Field("connections", &WindowData::connections)
      .Field("level", &WindowData::level)
      .Field("cantGoBack", &WindowData::cantGoBack)
      .Field("clearHistory", &WindowData::clearHistory)
      .Field("resetAtHide", &WindowData::resetAtHide)
      .Field("specificPreload", &WindowData::specificPreload)
      .Field("priority", &WindowData::priority)
      .Field("isLoadingWindow", &WindowData::isLoadingWindow)
      .Field("canBeDismissed", &WindowData::canBeDismissed)
      .Field("allowedWindows", &WindowData::allowedWindows)
      .Field("forbiddenWindows", &WindowData::forbiddenWindows)
      .Field("NavigationQueueAction", &WindowData::NavigationQueueAction)
      .Field("canvasPath", &WindowData::canvasPath)
      .Field("effect", &WindowData::effect);
}

// Values are stored as given, a null `windowId` or a negative `level` included. Neighbours of one
// type, such as the three flags after `level`, the allowed and forbidden lists, or the two closing
// texts, can be swapped in a call without a compile error. The enum type is written with its
// namespace because the member `NavigationQueueAction` hides it inside the struct.
WindowData::WindowData(WindowType windowType, std::string templatePath, engine::Ref<WindowIDAsset> windowId,
                       std::vector<GUIAnimation> animations, std::vector<engine::Ref<WindowIDAsset>> connections, int level,
                       bool cantGoBack, bool clearHistory, bool resetAtHide,
                       std::vector<engine::Ref<WindowIDAsset>> specificPreload, int priority, bool isLoadingWindow,
                       bool canBeDismissed, std::vector<engine::Ref<WindowIDAsset>> allowedWindows,
                       std::vector<engine::Ref<WindowIDAsset>> forbiddenWindows,
                       window_manager::NavigationQueueAction navigationQueueAction, std::string canvasPath, std::string effect)
    : windowType(windowType),
      templatePath(std::move(templatePath)),
      windowId(windowId),
      animations(std::move(animations)),
      connections(std::move(connections)),
      level(level),
      cantGoBack(cantGoBack),
      clearHistory(clearHistory),
      resetAtHide(resetAtHide),
      specificPreload(std::move(specificPreload)),
      priority(priority),
      isLoadingWindow(isLoadingWindow),
      canBeDismissed(canBeDismissed),
      allowedWindows(std::move(allowedWindows)),
      forbiddenWindows(std::move(forbiddenWindows)),
      NavigationQueueAction(navigationQueueAction),
      canvasPath(std::move(canvasPath)),
      effect(std::move(effect)) {}

}  // namespace nelva::trelvix::window_manager
