#pragma once
// The settings that raise one event with arguments taken from the use's values (see RaiseEventSetting).

#include "engine/core/ref.h"
#include "game/flow/timeline/timeline_game_state.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/flownodes/settings/raise_event_setting.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class GameEventSetting : public RaiseEventSetting<GameEvent> {
 public:
  static void Describe(engine::TypeBuilder<GameEventSetting>& type);
  GameEventSetting();
};

/// Asks for the interface sequence of the identifier in values[1].
class ActivateUISequence : public RaiseEventSetting<IDAssetGameEvent, engine::Ref<IDAsset>> {
 public:
  static void Describe(engine::TypeBuilder<ActivateUISequence>& type);
  ActivateUISequence();
};

/// Points an indicator at the identifier in values[1].
class IndicatorIDSetting : public RaiseEventSetting<IDAssetGameEvent, engine::Ref<IDAsset>> {
 public:
  static void Describe(engine::TypeBuilder<IndicatorIDSetting>& type);
  IndicatorIDSetting();
};

/// A plain game state that is not a timeline game state is raised as none.
class OnGameStateChangeState : public RaiseEventSetting<GameStateGameEvent, engine::Ref<TimelineGameState>> {
 public:
  static void Describe(engine::TypeBuilder<OnGameStateChangeState>& type);
  OnGameStateChangeState();
};

class StepsFTUE : public RaiseEventSetting<FtueStepGameEvent, engine::Ref<FtueStep>> {
 public:
  static void Describe(engine::TypeBuilder<StepsFTUE>& type);
  StepsFTUE();
};

class BoolEventSetting : public RaiseEventSetting<BoolGameEvent, bool> {
 public:
  static void Describe(engine::TypeBuilder<BoolEventSetting>& type);
  BoolEventSetting();
};

class GameItemGameEventSetting : public RaiseEventSetting<GameItemEvtGameEvent, engine::Ref<GameItem>> {
 public:
  static void Describe(engine::TypeBuilder<GameItemGameEventSetting>& type);
  GameItemGameEventSetting();
};

/// An item that is not an outfit is raised as none.
class OutfitAssetSetting : public RaiseEventSetting<GameItemEvtGameEvent, engine::Ref<OutfitGameItem>> {
 public:
  static void Describe(engine::TypeBuilder<OutfitAssetSetting>& type);
  OutfitAssetSetting();
};

class GetTransformEventSetting : public RaiseEventSetting<HotspotGameItemGameEvent, engine::Ref<HotSpotGameItem>> {
 public:
  static void Describe(engine::TypeBuilder<GetTransformEventSetting>& type);
  GetTransformEventSetting();
};

class TLPlaySoundSetting : public RaiseEventSetting<TLPlaySoundGameEvent, engine::Ref<SoundEvent>> {
 public:
  static void Describe(engine::TypeBuilder<TLPlaySoundSetting>& type);
  TLPlaySoundSetting();
};

}  // namespace nelva
