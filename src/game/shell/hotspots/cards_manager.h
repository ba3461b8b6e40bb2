#pragma once
// The environment cards guide: a paging scroll of hotspot cards that opens on the page of the destination chosen
// last and shows the full hotspot popup of a card (`CardConfig`) that is pressed, or, when it was opened to show one
// hotspot, of that hotspot once its entry animation ends (`ReceiveAnimCallback`). It hides itself when created and
// hears its four events from then to its destruction. Each opening of the full popup hears the window manager from
// before its request until the popup itself comes.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/paging_scroll.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"
#include "game/world/environment/backgrounds_config.h"
#include "game/world/objects/hot_spots_config.h"
#include "game/world/sound/sound_evt_caller.h"

namespace nelva {

class CardsManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CardsManager>& type);

  void ShowPopUp(std::string id);
  void EnableGuide();
  void HandleOnClickCard(std::string id);
  void HandleOnBackgroundChosen(std::string name);
  void HandleOnBackgroundUnloaded() {}
  void ReceiveAnimCallback();
  void ReceiveOutCallback() {}
  void HandleInstanceOnOnWindowPreShow(trelvix::window_manager::Window* window, bool forward);

  engine::Ref<HotSpotsConfig> m_Config;
  engine::Ref<BackgroundsConfig> m_BackgroundsConfig;
  StringGameEventHandle onShowPopUp;
  StringGameEventHandle onBackgroundChosen;
  StringGameEventHandle onClickCard;
  GameEventHandle onBackgroundUnloaded;
  engine::Ref<engine::ui::PagingScroll> m_PagingScroll;
  engine::Ref<SoundEvtCaller> soundEvtCaller;
  engine::Ref<trelvix::window_manager::WindowIDAsset> descriptionPopup;
  bool showPopUp = false;
  std::string currentId;  ///< the hotspot whose popup opens next
  int currentPage = 0;
  bool firstTime = true;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void OpenDescription();
};

/// One card of the environment cards guide: its control asks the guide for its hotspot's popup.
class CardConfig : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CardConfig>& type);

  void ShowPopUp();
  void SetId(std::string newId) { id = std::move(newId); }

  engine::Ref<StringGameEvent> showPopUp;
  std::string id;
};

}  // namespace nelva
