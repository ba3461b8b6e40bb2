/*
 * Holds a timeline at a clip's end as long as the clip's registry is empty; the clip hands its
 * registry to a record, which the mixer reads.
 */
#include "game/items/characters/scene_action_wait_init_track.h"

namespace nelva {

void SceneActionWaitInitClip::Describe(engine::TypeBuilder<SceneActionWaitInitClip>& type) {
  type.Base<BaseTimelineClip<SceneActionWaitInitBehaviour>>().Field("sceneActionRefList",
                                                                    &SceneActionWaitInitClip::sceneActionRefList);
}

void SceneActionWaitInitClip::Fill(SceneActionWaitInitBehaviour& record, const engine::TimelineClip&, engine::TimelinePlayer&) {
  record.sceneActionRefList = sceneActionRefList;
}

bool SceneActionWaitInitMixerBehaviour::DoPauseClipOnEnd() {
  // A negative index means that no clip is selected, and is caught before `GetInput` uses it.
  if (selectedIndex < 0) return false;
  const SceneActionReferenceListAsset* list = GetInput(selectedIndex).sceneActionRefList.Get();
  // The count is read anew at each call, so the first entry ends the hold.
  return list && list->Count() == 0;
}

void SceneActionWaitInitTrack::Describe(engine::TypeBuilder<SceneActionWaitInitTrack>& type) {
  type.Base<BaseTimelineTrack<SceneActionWaitInitClip, SceneActionWaitInitMixerBehaviour, SceneActionWaitInitBehaviour>>();
}

}  // namespace nelva
