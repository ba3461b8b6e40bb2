#pragma once
// A popup's record with no view, for handing to the window manager's notifications.

#include <memory>

#include "engine/core/ref.h"
#include "game/windows/popup_window.h"
#include "game/windows/window_data.h"
#include "game/windows/window_id_asset.h"

inline std::unique_ptr<nelva::trelvix::window_manager::PopupWindow> PopupRecord(
    nelva::trelvix::window_manager::WindowIDAsset* id) {
  nelva::trelvix::window_manager::WindowData data;
  data.windowId = engine::Ref<nelva::trelvix::window_manager::WindowIDAsset>(id);
  return std::make_unique<nelva::trelvix::window_manager::PopupWindow>(data);
}
