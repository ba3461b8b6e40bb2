#pragma once
// The raise settings of the tutorial's guidance: the dialogue box's line and slide-out requests, interaction-state
// changes and the tutorial's small analytics steps.

#include <string>

#include "engine/core/ref.h"
#include "game/flow/tutorial/nv_ftue_small_step.h"
#include "game/flownodes/dialogue/dialogue_events.h"
#include "game/flownodes/interaction/interaction_state_events.h"
#include "game/flownodes/settings/raise_event_setting.h"

namespace nelva {

class OnInteractionStateChangedEvtSetting
    : public RaiseEventSetting<OnInteractionStateChangedGameEvent, engine::Ref<InteractionStateIdAsset>> {
 public:
  static void Describe(engine::TypeBuilder<OnInteractionStateChangedEvtSetting>& type);
  OnInteractionStateChangedEvtSetting();
};

/// Shows the line of the text key in values[1], said by values[2], in a box set up by values[3].
class OnDialogueConfigEvtSetting : public RaiseEventSetting<OnDialogueConfigGameEvent, std::string,
                                                            engine::Ref<DialogueDataAsset>, engine::Ref<DialogueSettingsAsset>> {
 public:
  static void Describe(engine::TypeBuilder<OnDialogueConfigEvtSetting>& type);
  OnDialogueConfigEvtSetting();
};

/// Slides the dialogue box out; the int in values[1] is passed on and read by no box.
class OnDialogueRequestBoxOutSetting : public RaiseEventSetting<OnDialogueRequestBoxOutGameEvent, int> {
 public:
  static void Describe(engine::TypeBuilder<OnDialogueRequestBoxOutSetting>& type);
  OnDialogueRequestBoxOutSetting();
};

class AnalyticsFTUESmallStepEventSetting
    : public RaiseEventSetting<FTUESmallStepAnalyticGameEvent, engine::Ref<NVFTUESmallStep>> {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsFTUESmallStepEventSetting>& type);
  AnalyticsFTUESmallStepEventSetting();
};

}  // namespace nelva
