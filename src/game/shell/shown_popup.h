#pragma once
// The popup of that identifier in the manager's stack, or null: a quiet query for openers that re-use a popup
// which shows already instead of asking for it again (a request for it would bring no window to hear).

#include "engine/core/ref.h"
#include "game/windows/popup_window.h"
#include "game/windows/window_manager.h"

namespace nelva {

inline trelvix::window_manager::PopupWindow* ShownPopup(const trelvix::window_manager::WindowManager& windows,
                                                        const engine::Ref<trelvix::window_manager::WindowIDAsset>& id) {
  for (trelvix::window_manager::PopupWindow* popup : windows.PopupStack) {
    if (popup->WindowId == id) return popup;
  }
  return nullptr;
}

}  // namespace nelva
