#pragma once
// One window of the authored database: which record it builds, where its view and canvas templates are, its
// transitions, its edges in the navigation graph and, for popups, where it may open. Fields in authored order.

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "game/windows/gui_animation.h"
#include "game/windows/window_enums.h"
#include "game/windows/window_id_asset.h"

namespace nelva::trelvix::window_manager {

struct WindowData {
  static void Describe(engine::TypeBuilder<WindowData>& type);

  WindowData() = default;
  /// Every value in field order, for tooling.
  WindowData(WindowType windowType, std::string templatePath, engine::Ref<WindowIDAsset> windowId,
             std::vector<GUIAnimation> animations, std::vector<engine::Ref<WindowIDAsset>> connections, int level,
             bool cantGoBack, bool clearHistory, bool resetAtHide, std::vector<engine::Ref<WindowIDAsset>> specificPreload,
             int priority, bool isLoadingWindow, bool canBeDismissed, std::vector<engine::Ref<WindowIDAsset>> allowedWindows,
             std::vector<engine::Ref<WindowIDAsset>> forbiddenWindows,
             window_manager::NavigationQueueAction navigationQueueAction, std::string canvasPath, std::string effect);

  WindowType windowType = WindowType::Navigation;
  std::string templatePath;  ///< the view template
  engine::Ref<WindowIDAsset> windowId;
  std::vector<GUIAnimation> animations;
  std::vector<engine::Ref<WindowIDAsset>> connections;  ///< navigation windows reachable from this one
  int level = 0;                                        ///< depth in the graph: tells forward edges from back edges
  bool cantGoBack = false;
  bool clearHistory = false;
  bool resetAtHide = false;
  std::vector<engine::Ref<WindowIDAsset>> specificPreload;
  int priority = 0;  ///< stored, never consulted
  bool isLoadingWindow = false;
  bool canBeDismissed = false;
  std::vector<engine::Ref<WindowIDAsset>> allowedWindows;
  std::vector<engine::Ref<WindowIDAsset>> forbiddenWindows;
  window_manager::NavigationQueueAction NavigationQueueAction = window_manager::NavigationQueueAction::Discard;
  std::string canvasPath;  ///< a canvas template; empty: the root canvas
  std::string effect;      ///< the background-effect camera template of a popup; empty: no capture
};

}  // namespace nelva::trelvix::window_manager
