#pragma once
// The records of the request queue: a window with its configuration and stack position, and one queued request
// (its kind and its payload: for Back, the popup that was on top when it was asked for, if any). Compared and hashed by value;
// the payload's window is a record of the window manager. `WindowIdAndNavigationQueueAction` pairs an identifier with a queue
// action; nothing uses it.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "game/windows/window_configuration.h"
#include "game/windows/window_enums.h"
#include "game/windows/window_id_asset.h"

namespace nelva::trelvix::window_manager {

class Window;

struct WindowAndConfiguration {
  /// The same record and equal configurations (both none counts as equal); `PopupIndex` is not compared.
  friend bool operator==(const WindowAndConfiguration& a, const WindowAndConfiguration& b) {
    return a.Window == b.Window && a.Configuration == b.Configuration;
  }
  std::size_t Hash() const;

  window_manager::Window* Window = nullptr;
  std::optional<WindowConfiguration> Configuration;
  int PopupIndex = 0;
};

struct WindowAndNavigationAction {
  friend bool operator==(const WindowAndNavigationAction& a, const WindowAndNavigationAction& b) {
    return a.NavigationAction == b.NavigationAction && a.WindowAndConfiguration == b.WindowAndConfiguration;
  }
  std::size_t Hash() const;
  /// The text of queue logs.
  std::string ToString() const;

  window_manager::NavigationAction NavigationAction = window_manager::NavigationAction::NavigateTo;
  std::optional<window_manager::WindowAndConfiguration> WindowAndConfiguration;  ///< Back: the popup it is meant for
};

struct WindowIdAndNavigationQueueAction {
  engine::Ref<WindowIDAsset> WindowId;
  NavigationQueueAction QueueAction = NavigationQueueAction::Discard;
};

}  // namespace nelva::trelvix::window_manager
