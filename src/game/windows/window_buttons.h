#pragma once
// The three button components of windows: go back, close the popup they sit on, and open a window. Each calls the
// window manager directly with `ExecuteWhenReady`; pressed through an `InputCallback` they obey the input lock.
// `windowObject` and `windowToNavigate` are authored; a missing one makes the press a logged no-op.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_object.h"

namespace nelva::trelvix::window_manager {

class BackComponent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BackComponent>& type);
  void Back();

  bool forceBack = false;
};

class ClosePopupComponent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ClosePopupComponent>& type);
  void ClosePopup();

  engine::Ref<WindowObject> windowObject;
};

class NavigateToComponent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NavigateToComponent>& type);
  void NavigateTo();

  engine::Ref<WindowIDAsset> windowToNavigate;
};

}  // namespace nelva::trelvix::window_manager
