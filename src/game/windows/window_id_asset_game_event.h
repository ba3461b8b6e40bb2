#pragma once
// The event that carries a window identifier: window requests and back requests between graph settings, the
// window-request controller and the back-key components. Its companions are the caller, handle and listener.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/events/event_family.h"
#include "game/windows/window_id_asset.h"

namespace nelva::GameEvents {

class WindowIDAssetGameEvent : public GameEventOf<WindowIDAssetGameEvent, engine::Ref<trelvix::window_manager::WindowIDAsset>> {
 public:
  static constexpr std::array kLabels{"window"};
};
NELVA_EVENT_COMPANIONS(WindowIDAssetGameEvent)

}  // namespace nelva::GameEvents
