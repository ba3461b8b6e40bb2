#pragma once
// A control that opens the guide on a chosen tab (the HUD's guide button, a popup's way into the guide). It hears
// the window manager from its request until the guide shows, once however often it is pressed, and then pages
// the guide, closes the popup it was asked to close and tells whoever listens.

#include "engine/core/ref.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class UI_TravelGuide_Opener : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_TravelGuide_Opener>& type);

  void OpenTravelGuide();
  void HandleOnWindowPreShow(trelvix::window_manager::Window* window);

  engine::Ref<GameEvent> OnTabOpened;  ///< may be unset
  engine::CallbackList<> OnTravelGuideOpened;
  int TravelGuideIdx = 0;
  engine::Ref<trelvix::window_manager::WindowIDAsset> travelGuide;
  engine::Ref<trelvix::window_manager::WindowIDAsset> currentpopup;  ///< may be unset

 protected:
  void OnDestroyed() override;
};

}  // namespace nelva
