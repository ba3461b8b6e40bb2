/*
 * Sets up the tutorial guidance events as raise settings: each constructor hands the base an
 * ordered parameter list, the event first and then one entry for each type in the base's
 * `Read...`. The inherited `EnterExecutionRange` casts values[0] to the event and passes values[1]
 * on as arguments in that same order, so the list here and the template arguments in the header
 * must change together. Each `Describe` repeats the same base instantiation.
 */
#include "game/flownodes/settings/guidance_settings.h"

#include "engine/content/describe.h"

namespace nelva {

void OnInteractionStateChangedEvtSetting::Describe(engine::TypeBuilder<OnInteractionStateChangedEvtSetting>& type) {
  type.Base<RaiseEventSetting<OnInteractionStateChangedGameEvent, engine::Ref<InteractionStateIdAsset>>>();
}
OnInteractionStateChangedEvtSetting::OnInteractionStateChangedEvtSetting()
    : RaiseEventSetting({AssetParameter("OnInteractionStateChangedGameEvent", "GameEvent"),
                         AssetParameter("InteractionStateIdAsset", "InteractionStateIdAsset")}) {}

void OnDialogueConfigEvtSetting::Describe(engine::TypeBuilder<OnDialogueConfigEvtSetting>& type) {
  type.Base<RaiseEventSetting<OnDialogueConfigGameEvent, std::string, engine::Ref<DialogueDataAsset>,
                              engine::Ref<DialogueSettingsAsset>>>();
}
// The text key is read from values[1], the data asset from values[2] and the settings asset from
// values[3]. A missing value does not stop the raise: the listeners then get empty text or a null
// reference.
OnDialogueConfigEvtSetting::OnDialogueConfigEvtSetting()
    : RaiseEventSetting({AssetParameter("OnDialogueConfigGameEvent", "GameEvent"), ValueParameter(VarType::STRING, "TextKey"),
                         AssetParameter("DialogueDataAsset", "DialogueDataAsset"),
                         AssetParameter("DialogueSettingsAsset", "DialogueSettingsAsset")}) {}

void OnDialogueRequestBoxOutSetting::Describe(engine::TypeBuilder<OnDialogueRequestBoxOutSetting>& type) {
  type.Base<RaiseEventSetting<OnDialogueRequestBoxOutGameEvent, int>>();
}
// The int keeps its place because the event's `Raise` takes one; a use without values[1] raises
// with 0.
OnDialogueRequestBoxOutSetting::OnDialogueRequestBoxOutSetting()
    : RaiseEventSetting(
          {AssetParameter("OnDialogueRequestBoxOutGameEvent", "GameEvent"), ValueParameter(VarType::INT, "not used")}) {}

void AnalyticsFTUESmallStepEventSetting::Describe(engine::TypeBuilder<AnalyticsFTUESmallStepEventSetting>& type) {
  type.Base<RaiseEventSetting<FTUESmallStepAnalyticGameEvent, engine::Ref<NVFTUESmallStep>>>();
}
AnalyticsFTUESmallStepEventSetting::AnalyticsFTUESmallStepEventSetting()
    : RaiseEventSetting({AssetParameter("FTUESmallStepAnalyticGameEvent"), AssetParameter("NVFTUESmallStep")}) {}

}  // namespace nelva
