/*
 * Turns a clip's entry into one act on a scene object found through a registry. Each clip's Fill
 * copies its authored references into a record, and the mixer's EnterClipPlayMode reads that
 * record, not the clip, by input index. ActOnce then decides whether to act and hands back the
 * registry, which the mixer asks to run the action, to give the object to switch, or to give the
 * handler whose trigger is fired. The record's firstFrameExecuted flag is what limits it to one
 * act.
 */
#include "game/flow/timeline/scene_action_ref_tracks.h"

#include "game/flow/timeline/anim_scene_action_reference_handler.h"

namespace nelva {
namespace {

/// The registry that holds the record's identifier, or null; marks the record as having acted on its entry.
SceneActionReferenceListAsset* ActOnce(SceneActionRefExecuterTimelineBehaviour& record) {
  if (record.firstFrameExecuted) return nullptr;
  // Set before the lookup, so the first entry uses up the record's one chance even when nothing is
  // found: a handler registered after that is not acted on at a later entry of the same record.
  record.firstFrameExecuted = true;
  SceneActionReferenceListAsset* list = record.sceneActionRefList.Get();
  // List and identifier are tested for null before Exists is asked, and Exists must hold because
  // the registry's operations throw on an unregistered identifier. A caller can thus use a
  // non-null result with this record's identifier without testing again.
  return list && record.sceneActionRefID && list->Exists(record.sceneActionRefID) ? list : nullptr;
}

}  // namespace

void SceneActionRefExecuterTimelineClip::Describe(engine::TypeBuilder<SceneActionRefExecuterTimelineClip>& type) {
  type.Base<BaseTimelineClip<SceneActionRefExecuterTimelineBehaviour>>()
      .Field("sceneActionRefID", &SceneActionRefExecuterTimelineClip::sceneActionRefID)
      .Field("sceneActionRefList", &SceneActionRefExecuterTimelineClip::sceneActionRefList)
      .Field("active", &SceneActionRefExecuterTimelineClip::active);
}

void SceneActionRefExecuterTimelineClip::Fill(SceneActionRefExecuterTimelineBehaviour& record, const engine::TimelineClip&,
                                              engine::TimelinePlayer&) {
  record.sceneActionRefID = sceneActionRefID;
  record.sceneActionRefList = sceneActionRefList;
}

void SceneActionRefExecuterTimelineMixerBehaviour::EnterClipPlayMode(int index, const Frame&, Controller&) {
  SceneActionRefExecuterTimelineBehaviour& record = GetInput(index);
  if (SceneActionReferenceListAsset* list = ActOnce(record)) list->Execute(record.sceneActionRefID);
}

void SceneActionRefExecuterTimelineTrack::Describe(engine::TypeBuilder<SceneActionRefExecuterTimelineTrack>& type) {
  type.Base<BaseTimelineTrack<SceneActionRefExecuterTimelineClip, SceneActionRefExecuterTimelineMixerBehaviour,
                              SceneActionRefExecuterTimelineBehaviour>>();
}

void SceneActionRefActiveTimelineClip::Describe(engine::TypeBuilder<SceneActionRefActiveTimelineClip>& type) {
  type.Base<BaseTimelineClip<SceneActionRefActiveTimelineBehaviour>>()
      .Field("sceneActionRefID", &SceneActionRefActiveTimelineClip::sceneActionRefID)
      .Field("sceneActionRefList", &SceneActionRefActiveTimelineClip::sceneActionRefList)
      .Field("active", &SceneActionRefActiveTimelineClip::active);
}

void SceneActionRefActiveTimelineClip::Fill(SceneActionRefActiveTimelineBehaviour& record, const engine::TimelineClip&,
                                            engine::TimelinePlayer&) {
  record.sceneActionRefID = sceneActionRefID;
  record.sceneActionRefList = sceneActionRefList;
  record.active = active;
}

void SceneActionRefActiveTimelineMixerBehaviour::EnterClipPlayMode(int index, const Frame&, Controller&) {
  SceneActionRefActiveTimelineBehaviour& record = GetInput(index);
  if (SceneActionReferenceListAsset* list = ActOnce(record)) {
    // The handler may give no object: nothing is switched then, though the record still counts as
    // having acted. With active false the object is switched off on entry, and this mixer
    // overrides nothing that would switch it back when the clip is left.
    if (engine::SceneObject* object = list->GetSceneObject(record.sceneActionRefID).Get()) object->SetActive(record.active);
  }
}

void SceneActionRefActiveTimelineTrack::Describe(engine::TypeBuilder<SceneActionRefActiveTimelineTrack>& type) {
  type.Base<BaseTimelineTrack<SceneActionRefActiveTimelineClip, SceneActionRefActiveTimelineMixerBehaviour,
                              SceneActionRefActiveTimelineBehaviour>>();
}

void AnimSceneActionReferenceTimelineClip::Describe(engine::TypeBuilder<AnimSceneActionReferenceTimelineClip>& type) {
  type.Base<BaseTimelineClip<AnimSceneActionReferenceTimelineBehaviour>>()
      .Field("sceneActionRefID", &AnimSceneActionReferenceTimelineClip::sceneActionRefID)
      .Field("sceneActionRefList", &AnimSceneActionReferenceTimelineClip::sceneActionRefList)
      .Field("trigger", &AnimSceneActionReferenceTimelineClip::trigger);
}

void AnimSceneActionReferenceTimelineClip::Fill(AnimSceneActionReferenceTimelineBehaviour& record, const engine::TimelineClip&,
                                                engine::TimelinePlayer&) {
  record.sceneActionRefID = sceneActionRefID;
  record.sceneActionRefList = sceneActionRefList;
  record.trigger = trigger;
}

void AnimSceneActionReferenceTimelineMixerBehaviour::EnterClipPlayMode(int index, const Frame&, Controller&) {
  AnimSceneActionReferenceTimelineBehaviour& record = GetInput(index);
  SceneActionReferenceListAsset* list = ActOnce(record);
  if (!list) return;
  // Exists only tells that some handler is registered, so the lookup asks for the animator kind
  // and its result is tested. The handler is called directly because the registry's own Execute
  // has no way to pass the trigger.
  if (auto handler = list->GetInstance<AnimSceneActionReferenceHandler>(record.sceneActionRefID)) {
    handler->Execute(record.trigger);
  }
}

void AnimSceneActionReferenceTimelineTrack::Describe(engine::TypeBuilder<AnimSceneActionReferenceTimelineTrack>& type) {
  type.Base<BaseTimelineTrack<AnimSceneActionReferenceTimelineClip, AnimSceneActionReferenceTimelineMixerBehaviour,
                              AnimSceneActionReferenceTimelineBehaviour>>();
}

}  // namespace nelva
