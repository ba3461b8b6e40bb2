#pragma once
// Marks a view object with the identifier of its window, so that its buttons and the game's popup closers know
// which popup to close. `windowId` may be null on a view that is not a popup.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/windows/window_id_asset.h"

namespace nelva::trelvix::window_manager {

class WindowObject : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WindowObject>& type) {
    type.Base<engine::Component>().Field("windowId", &WindowObject::windowId);
  }

  engine::Ref<WindowIDAsset> WindowId() const { return windowId; }
  void SetWindowId(engine::Ref<WindowIDAsset> id) { windowId = id; }

  engine::Ref<WindowIDAsset> windowId;
};

}  // namespace nelva::trelvix::window_manager
