#pragma once
// The destination popup, opened from the globe's pins: the destination's name and how many of its hotspots have
// been found, and the travel control that asks for the HUD state, once a popup. While it shows, what carries the
// menu-bottom tag is switched off. The manager, the texts, the bar, the tag and the state may be unset.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tags_game_event.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/unlock/ui_game_item.h"

namespace nelva {

class HotSpotsManager;

class UI_Environment : public UI_GameItem<EnvironmentGameItem> {
 public:
  static void Describe(engine::TypeBuilder<UI_Environment>& type);

  void SetItem(engine::Ref<EnvironmentGameItem> environment) override { gameItem = environment; }
  void SetText() override;
  void OnInitializationAborted() override {}
  void OnInitializationFinished() override;
  /// The travel control.
  void ChangeToHUD();

  engine::Ref<TagsGameEvent> OnTagsDeactivationRequest;
  engine::Ref<TagsGameEvent> OnRemoveTagsFromDeactivatedRequest;
  engine::Ref<GameStateBooleanGameEvent> OnEnqueuedGameStateChangeRequest;
  engine::Ref<HotSpotsManager> hotspotsManager;
  engine::Ref<engine::Text> partialText;
  engine::Ref<engine::ui::Image> fill;
  engine::Ref<TagAsset> ARTagUI_Menu_Bottom;
  engine::Ref<GameState> HUD;
  bool twice = false;  ///< the HUD has been asked for

 protected:
  void OnDisabled() override;
};

}  // namespace nelva
