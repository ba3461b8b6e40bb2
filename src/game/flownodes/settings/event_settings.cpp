/*
 * Defines settings that each tie one game event type to the value it is raised with. A Describe
 * names the RaiseEventSetting base with these types, and the constructor gives that base the
 * matching parameters: the event asset first, then the value, if there is one. The classes add no
 * behaviour here, so a new one needs just these two parts.
 */
#include "game/flownodes/settings/event_settings.h"

#include "engine/content/describe.h"

namespace nelva {

void GameEventSetting::Describe(engine::TypeBuilder<GameEventSetting>& type) { type.Base<RaiseEventSetting<GameEvent>>(); }
// This event carries no value, so the base takes the event type alone and the list has a single
// entry.
GameEventSetting::GameEventSetting() : RaiseEventSetting({AssetParameter("GameEvent", "GameEvent")}) {}

// The template arguments must be those of the class's real base, and the constructor's list must
// follow them in order: a changed value type has to be changed in all three places.
void ActivateUISequence::Describe(engine::TypeBuilder<ActivateUISequence>& type) {
  type.Base<RaiseEventSetting<IDAssetGameEvent, engine::Ref<IDAsset>>>();
}
ActivateUISequence::ActivateUISequence()
    : RaiseEventSetting({AssetParameter("IDAssetGameEvent", "IDAssetGameEvent"), AssetParameter("IDAsset", "IDAsset")}) {}

void IndicatorIDSetting::Describe(engine::TypeBuilder<IndicatorIDSetting>& type) {
  type.Base<RaiseEventSetting<IDAssetGameEvent, engine::Ref<IDAsset>>>();
}
// Differs from ActivateUISequence only in the second string of the value's parameter, Indicator in
// place of IDAsset; the first string stays the asset's type name.
IndicatorIDSetting::IndicatorIDSetting()
    : RaiseEventSetting({AssetParameter("IDAssetGameEvent", "IDAssetGameEvent"), AssetParameter("IDAsset", "Indicator")}) {}

void OnGameStateChangeState::Describe(engine::TypeBuilder<OnGameStateChangeState>& type) {
  type.Base<RaiseEventSetting<GameStateGameEvent, engine::Ref<TimelineGameState>>>();
}
OnGameStateChangeState::OnGameStateChangeState()
    : RaiseEventSetting({AssetParameter("GameStateGameEvent", "GameStateGameEvent"),
                         AssetParameter("TimelineGameState", "TimelineGameState")}) {}

void StepsFTUE::Describe(engine::TypeBuilder<StepsFTUE>& type) {
  type.Base<RaiseEventSetting<FtueStepGameEvent, engine::Ref<FtueStep>>>();
}
StepsFTUE::StepsFTUE()
    : RaiseEventSetting({AssetParameter("FtueStepGameEvent", "FtueStepGameEvent"), AssetParameter("FtueStep", "FtueStep")}) {}

void BoolEventSetting::Describe(engine::TypeBuilder<BoolEventSetting>& type) {
  type.Base<RaiseEventSetting<BoolGameEvent, bool>>();
}
// The value is a plain bool and not an asset, hence ValueParameter with a VarType that agrees with
// the bool in the base.
BoolEventSetting::BoolEventSetting()
    : RaiseEventSetting({AssetParameter("BoolGameEvent", "BoolGameEvent"), ValueParameter(VarType::BOOL, "Value")}) {}

void GameItemGameEventSetting::Describe(engine::TypeBuilder<GameItemGameEventSetting>& type) {
  type.Base<RaiseEventSetting<GameItemEvtGameEvent, engine::Ref<GameItem>>>();
}
GameItemGameEventSetting::GameItemGameEventSetting()
    : RaiseEventSetting(
          {AssetParameter("GameItemEvtGameEvent", "GameItemEvtGameEvent"), AssetParameter("GameItem", "GameItem")}) {}

// Shares its event type with GameItemGameEventSetting but narrows the value to OutfitGameItem, in
// the base and in the parameter alike.
void OutfitAssetSetting::Describe(engine::TypeBuilder<OutfitAssetSetting>& type) {
  type.Base<RaiseEventSetting<GameItemEvtGameEvent, engine::Ref<OutfitGameItem>>>();
}
OutfitAssetSetting::OutfitAssetSetting()
    : RaiseEventSetting(
          {AssetParameter("GameItemEvtGameEvent", "GameItemEvtGameEvent"), AssetParameter("OutfitGameItem", "OutfitGameItem")}) {}

void GetTransformEventSetting::Describe(engine::TypeBuilder<GetTransformEventSetting>& type) {
  type.Base<RaiseEventSetting<HotspotGameItemGameEvent, engine::Ref<HotSpotGameItem>>>();
}
// The event type is spelled Hotspot and the item type HotSpot; each string keeps the case of its
// own C++ type.
GetTransformEventSetting::GetTransformEventSetting()
    : RaiseEventSetting({AssetParameter("HotspotGameItemGameEvent", "HotspotGameItemGameEvent"),
                         AssetParameter("HotSpotGameItem", "HotSpot")}) {}

void TLPlaySoundSetting::Describe(engine::TypeBuilder<TLPlaySoundSetting>& type) {
  type.Base<RaiseEventSetting<TLPlaySoundGameEvent, engine::Ref<SoundEvent>>>();
}
// The sound is passed as a reference to a SoundEvent asset, so both entries are asset parameters.
TLPlaySoundSetting::TLPlaySoundSetting()
    : RaiseEventSetting(
          {AssetParameter("TLPlaySoundGameEvent", "TLPlaySoundGameEvent"), AssetParameter("SoundEvent", "SoundEvent")}) {}

}  // namespace nelva
